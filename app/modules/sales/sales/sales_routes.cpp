// The sales card list, top-level and in the shell. The controller is the session's: the top-level
// page shows the list as it stands, each opening in the shell reloads it without conditions (and
// empties the panel, so it never shows a condition that is not in force). The question before a
// delete of any sale list is the shared confirmation, kept open while a refused delete is shown.
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/sales/bindings/sales_binding.h"
#include "app/modules/sales/sales/views/sales_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"

#include <memory>

namespace kemora::sales {

namespace {

QCoro::Task<> runYes(documents_kit::document_actions::YesAction onYes, bool closeAnyway, OwnerId dialog,
                     std::shared_ptr<bool> busy) {
    if (*busy) co_return;  // a second "Yes" while the first is running deletes nothing more
    *busy = true;
    const bool done = co_await onYes();
    *busy = false;
    if (done || closeAnyway)
        if (Navigator* nav = Navigator::instance()) nav->closeEntry(dialog);
}

void askBeforeDelete(QString message, documents_kit::document_actions::YesAction onYes, bool closeAnyway) {
    auto busy = std::make_shared<bool>(false);
    auto dialog = std::make_shared<OwnerId>(0);
    auto task = ConfirmationHelper::confirmationPopup(
        std::move(message), [onYes, closeAnyway, dialog, busy] { fire(runYes(onYes, closeAnyway, *dialog, busy)); },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        });
    if (Navigator* nav = Navigator::instance()) *dialog = nav->topId();
    Q_UNUSED(task);
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    documents_kit::document_actions::confirm = askBeforeDelete;
    routes.addPage(QStringLiteral("/sales"),
                   {.bind = &SalesBinding::dependencies, .page = [] { return new SalesView(true); }});
    routes.addInShellPage(QStringLiteral("/sales"),
                          {.open = [] { lookUpAndStart<SalesController>([](auto* c) { c->filterHandler(true); }); },
                           .page = [] { return new SalesView; }});
}

}  // namespace kemora::sales
