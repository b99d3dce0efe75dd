// The price groups, in the shell and above it (under a bar with the way back). The initial services
// register the controller, so opening leaves that one in place.
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/catalogue/price_groups/bindings/price_groups_binding.h"
#include "app/modules/catalogue/price_groups/views/price_groups_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::price_groups {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/price-groups"), {.bind = [] { PriceGroupsBinding::dependencies(); },
                                                     .page =
                                                         [] {
                                                             PageScaffold frame = makePageScaffold(QString());
                                                             frame.body->addWidget(new PriceGroupsView, 1);
                                                             return frame.page;
                                                         }});
    routes.addInShellPage(QStringLiteral("/price-groups"), {.open = [] { PriceGroupsBinding::dependencies(); },
                                                            .page = [] { return new PriceGroupsView; }});
}

}  // namespace kemora::price_groups
