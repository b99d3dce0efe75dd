// "/add-spares", and the desk's spares form, batch chooser and out-of-stock question filled with
// the views. The page opened by name carries no job sheet: its save is refused by the services.
#include "app/modules/repairs/add_spares/bindings/add_spares_binding.h"
#include "app/modules/repairs/add_spares/views/add_spares_view.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::add_spares {

namespace {

QCoro::Task<bool> askOutOfStock(QString question) {
    const NavResult answer = co_await ConfirmationHelper::confirmationPopup(
        question,
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    co_return answer && answer->toBool();
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    RepairsController::openSparesForm = [](bool asBottomSheet, JobSheetModel copy) {
        return openAddSparesForm(asBottomSheet, std::move(copy));
    };
    AddSparesController::chooseBatch = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
    AddSparesController::confirmOutOfStock = &askOutOfStock;
    routes.addPage(QStringLiteral("/add-spares"), {.bind = &AddSparesBinding::dependencies, .page = [] {
                                                       PageScaffold frame =
                                                           makePageScaffold(QStringLiteral("Add Spares"));
                                                       frame.page->setObjectName(QStringLiteral("addSparesPage"));
                                                       frame.body->setContentsMargins(0, 0, 0, 0);
                                                       frame.body->addWidget(addSparesView(), 1);
                                                       return askingBeforeLeaving(frame.page);
                                                   }});
}

}  // namespace kemora::add_spares
