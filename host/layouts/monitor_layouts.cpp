// The layouts that come back with their monitors.
#include "monitor_layouts.h"

#include "layout_capture.h"
#include "layout_store.h"

std::vector<const Layout*> LayoutsTiedTo(const std::vector<Layout>& layouts,
                                         const std::vector<LayoutMonitor>& monitors)
{
    std::vector<const Layout*> tied;
    for (const Layout& layout : layouts) {
        if (layout.withMonitors && !layout.monitors.empty() && SameMonitorSet(layout.monitors, monitors))
            tied.push_back(&layout);
    }
    return tied;
}

std::vector<BringBackReport> BringBackTiedLayouts(const char* profile, const std::vector<LayoutMonitor>& monitors)
{
    const std::vector<Layout> layouts = ReadLayouts(profile);
    std::vector<BringBackReport> reports;
    for (const Layout* layout : LayoutsTiedTo(layouts, monitors))
        reports.push_back(BringBackLayout(*layout));
    return reports;
}
