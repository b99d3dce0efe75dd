// The developers' test page.
#include "app/modules/shell/testing/bindings/testing_binding.h"
#include "app/modules/shell/testing/views/testing_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::testing {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/testing"),
                   {.bind = &TestingBinding::dependencies, .page = [] { return new TestingView; }});
}

}  // namespace kemora::testing
