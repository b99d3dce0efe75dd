// The bundle entry, reached by its route name alone.
#include "app/modules/repairs/add_jobsheet_bundle/bindings/add_jobsheet_bundle_binding.h"
#include "app/modules/repairs/add_jobsheet_bundle/views/add_jobsheet_bundle_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_jobsheet_bundle {

// Ties the path to its binding and its page builder. The lambda builds the view only when it is
// called, and askingBeforeLeaving wraps the finished page, so the guard covers all of it.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-jobsheet-bundle"),
                   {.bind = &AddJobsheetBundleBinding::dependencies,
                    .page = [] { return askingBeforeLeaving(addJobsheetBundleView()); }});
}

}  // namespace kemora::add_jobsheet_bundle
