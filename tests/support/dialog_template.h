// The library's dialog templates read back from QUIBRA.DLL or the manager's
// module beside it (US English), and
// compared with the form each must have, control by control in tab order.
#pragma once

#include <windows.h>
#include <string>
#include <vector>

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// A dialog template as QUIBRA.DLL holds it (US English).
struct TemplateControl {
    int         id;
    std::string className;  // a predefined class by name, which compares without case
    std::string text;       // "#108" for a resource number
    int         x, y, width, height;
    DWORD       style;
};
struct DialogTemplate {
    DWORD       style = 0;
    DWORD       extendedStyle = 0;
    int         x = 0, y = 0, width = 0, height = 0;
    std::string menu, className, caption, font;
    int         pointSize = 0;
    std::vector<TemplateControl> controls;
};
// A dialog of the library as its template must read: at 0,0 in 8-point
// "MS Sans Serif", of the standard class, without menu or extended style.
DialogTemplate LibraryDialog(DWORD style, int width, int height, const char* caption);
// False when the template is missing or not a plain DLGTEMPLATE.
bool ReadDialogTemplate(int templateId, DialogTemplate& result);
// Compares a template with its expected form, control by control in order.
void ExpectTemplate(int templateId, const DialogTemplate& expected);

