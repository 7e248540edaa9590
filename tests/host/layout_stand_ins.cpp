// Stand-ins for the host's layouts while the dialog's tests run alone: the
// profile's layouts kept in memory, a capture of two windows, and a bring
// back that records the layout it was asked for.
#include <string>
#include <vector>

#include "host/layouts/layout_bring_back.h"
#include "host/layouts/layout_capture.h"
#include "host/layouts/layout_store.h"
#include "host/layouts/monitor_layouts.h"

std::vector<Layout> standInLayouts;
std::vector<std::wstring> broughtBack;

std::vector<Layout> ReadLayouts(const char*) { return standInLayouts; }
bool WriteLayouts(const char*, const std::vector<Layout>& layouts)
{
    standInLayouts = layouts;
    return true;
}
const Layout* FindLayout(const std::vector<Layout>& layouts, const std::wstring& name)
{
    for (const Layout& layout : layouts) {
        if (lstrcmpiW(layout.name.c_str(), name.c_str()) == 0)
            return &layout;
    }
    return nullptr;
}
void TellLayoutsChanged() {}
Layout CaptureLayout(const std::wstring& name)
{
    Layout layout;
    layout.name = name;
    layout.windows.resize(2);
    return layout;
}
std::vector<LayoutMonitor> MonitorSetNow() { return {}; }
bool SameMonitorSet(const std::vector<LayoutMonitor>&, const std::vector<LayoutMonitor>&) { return true; }
BringBackReport BringBackLayout(const Layout& layout)
{
    broughtBack.push_back(layout.name);
    BringBackReport report;
    report.message = "Brought back.";
    return report;
}
