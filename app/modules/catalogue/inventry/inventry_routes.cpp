// The product list, in the shell and above it (the More page's "All Products"). Its controller is the
// session's, so opening reloads the products with a grid that starts without sort and column filters.
#include "app/modules/catalogue/inventry/bindings/inventry_binding.h"
#include "app/modules/catalogue/inventry/views/inventry_view.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::inventry {

namespace {

void reload() {
    lookUpAndStart<InventryController>([](auto* c) {
        c->forgetGridView();
        c->getProducts();
    });
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    // Above the shell the list sits under a bar with the way back.
    routes.addPage(QStringLiteral("/inventry"), {.bind =
                                                     [] {
                                                         InventryBinding::dependencies();
                                                         reload();
                                                     },
                                                 .page =
                                                     [] {
                                                         PageScaffold frame = makePageScaffold(QString());
                                                         frame.body->addWidget(new InventryView, 1);
                                                         return frame.page;
                                                     }});
    routes.addInShellPage(QStringLiteral("/inventry"), {.open =
                                                            [] {
                                                                InventryBinding::dependencies();
                                                                reload();
                                                            },
                                                        .page = [] { return new InventryView; }});
}

}  // namespace kemora::inventry
