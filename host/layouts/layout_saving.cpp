// Saving the desktop into a profile's layouts.
#include "layout_saving.h"

#include "layout_capture.h"
#include "layout_store.h"

// Reads a profile's whole list of layouts, puts the newly captured one into it and writes the
// whole list back.
void PutLayoutInPlace(std::vector<Layout>& layouts, Layout layout)
{
    for (Layout& kept : layouts) {
        if (lstrcmpiW(kept.name.c_str(), layout.name.c_str()) != 0)
            continue;
        layout.hotKey = kept.hotKey;
        layout.withMonitors = kept.withMonitors;
        kept = layout;
        return;
    }
    layouts.push_back(layout);
}

bool SaveLayout(const char* profile, const std::wstring& name, Layout& saved)
{
    std::vector<Layout> layouts = ReadLayouts(profile);
    PutLayoutInPlace(layouts, CaptureLayout(name));
    // Never null here: the layout of this name was put in just above, and both functions compare
    // names alike.
    saved = *FindLayout(layouts, name);
    const bool written = WriteLayouts(profile, layouts);
    // Told even when writing failed, since WriteLayouts deletes the old layouts first and the
    // stored ones may have changed anyway.
    TellLayoutsChanged();
    return written;
}
