// The purchase-return form: its page, the batch-wise entry opened over the form's `batchEntry`, and
// the controller's closing hooks filled with the navigator's.
#include "app/modules/purchases/add_purchase_return/bindings/add_purchase_return_binding.h"
#include "app/modules/purchases/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/purchases/kit/controllers/purchase_batch_entry.h"
#include "app/modules/purchases/kit/views/select_variation_purchase_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/picker_helpers.h"

#include <QPointer>

namespace kemora::add_purchase_return {

namespace {

const QString kReturnPage = QStringLiteral("/add-purchase-return");

// The batch-wise entry over the return's `batchEntry`, starting from the entry row's figures.
QCoro::Task<std::optional<QList<ProductVariationModel>>> openReturnBatchEntry(QPointer<AddPurchaseReturnController> c,
                                                                              ProductModel product,
                                                                              QList<ProductVariationModel> have,
                                                                              bool entry) {
    if (!c) co_return have;
    c->batchEntry.load(product, have, entry, {}, c->staticProductLine.value("quantity"),
                       c->staticProductLine.value("unitMrp"), c->entryRowKeptSellingPrice(product));
    co_return co_await purchases_kit::openPurchaseBatchEntry(c.data(), &c->batchEntry, std::move(product),
                                                             std::move(have));
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    // A save starts from the form or from the small layout's confirm sheet: the sheet goes first.
    AddPurchaseReturnController::closeTop = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->isDialogOnTop()) nav->back();
    };
    AddPurchaseReturnController::closeForm = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->currentName() == kReturnPage) nav->back(true);
    };
    PurchaseBatchEntry::scanCode = [] { return scanBarcodeHelper(); };
    routes.addPage(kReturnPage, {.bind = &AddPurchaseReturnBinding::dependencies, .page = [] {
                                     auto* view = new AddPurchaseReturnView;
                                     Registry& r = Registry::instance();
                                     if (r.isRegistered<AddPurchaseReturnController>()) {
                                         QPointer<AddPurchaseReturnController> c(r.find<AddPurchaseReturnController>());
                                         c->selectVariationHandler =
                                             [c](ProductModel p, QList<ProductVariationModel> have, bool entry) {
                                                 return openReturnBatchEntry(c, std::move(p), std::move(have), entry);
                                             };
                                     }
                                     return view;
                                 }});
}

}  // namespace kemora::add_purchase_return
