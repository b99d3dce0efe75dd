// The home page, top-level and in the shell.
#include "app/modules/shell/home/bindings/home_binding.h"
#include "app/modules/shell/home/views/home_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::home {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/home"), {.bind = &HomeBinding::dependencies, .page = [] { return new HomeView; }});
    routes.addInShellPage(QStringLiteral("/home"), {.page = [] { return new HomeView; }});
}

}  // namespace kemora::home
