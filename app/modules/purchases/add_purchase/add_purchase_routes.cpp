// The purchase form: its page, and the controller's hooks filled with this module's sheet and
// page (the payment step) and with the navigator's closing of them.
#include "app/modules/purchases/add_purchase/bindings/add_purchase_binding.h"
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/add_purchase/views/purchase_payment_views.h"
#include "app/modules/purchases/kit/views/select_variation_purchase_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/export/excel_import.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/responsive_widget.h"

#include <QPointer>

namespace kemora::add_purchase {

namespace {

// The batch-wise entry over the form's `batchEntry`, loaded with the entry row's figures.
QCoro::Task<std::optional<QList<ProductVariationModel>>> openFormBatchEntry(
    QPointer<AddPurchaseController> c, ProductModel product, QList<ProductVariationModel> have, bool entry,
    QList<product_variation_model::PriceGroupLines> groups) {
    if (!c) co_return have;
    c->batchEntry.load(product, have, entry, groups, c->staticProductLine.value("quantity"),
                       c->staticProductLine.value("unitMrp"), c->entryRowKeptSellingPrice(product));
    co_return co_await purchases_kit::openPurchaseBatchEntry(c.data(), &c->batchEntry, std::move(product),
                                                             std::move(have));
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    AddPurchaseController::isSmallWindow = [] {
        Navigator* nav = Navigator::instance();
        return nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
    };
    AddPurchaseController::openPaymentSheet = [](AddPurchaseController*) {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        DialogOptions o;
        o.dismissible = false;
        o.bottomSheet = true;
        o.margins = QMargins();
        // As large as the window.
        QPointer<QWidget> host(nav->host());
        auto task = nav->showDialog(
            [host] {
                auto* sheet = new PurchasePaymentLinesView;
                if (host) sheet->setMinimumSize(host->size());
                return sheet;
            },
            o);
        Q_UNUSED(task);
    };
    AddPurchaseController::openPaymentPage = [](AddPurchaseController*) {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->push([] { return new AddPurchasePaymentView; });
            Q_UNUSED(task);
        }
    };
    // The save starts from the payment sheet or page, or from the form itself (nothing to close).
    AddPurchaseController::closeTop = [] {
        Navigator* nav = Navigator::instance();
        if (!nav || !nav->currentWidget()) return;
        QWidget* top = nav->currentWidget();
        if (top->findChild<PurchasePaymentLinesView*>() || qobject_cast<AddPurchasePaymentView*>(top) ||
            top->findChild<AddPurchasePaymentView*>())
            nav->back();
    };
    AddPurchaseController::closeForm = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->currentName() == QLatin1String("/add-purchase")) nav->back(true);
    };
    AddPurchaseController::pickSpreadsheet = [] { return convertPickedSpreadsheet(); };
    // The camera: a batch's value in the batch views, a product's SKU on the search page.
    PurchaseBatchEntry::scanCode = [] { return scanBarcodeHelper(); };
    routes.addPage(QStringLiteral("/add-purchase"),
                   {.bind = &AddPurchaseBinding::dependencies, .page = [] {
                        auto* view = new AddPurchaseView;
                        Registry& r = Registry::instance();
                        if (r.isRegistered<AddPurchaseController>()) {
                            QPointer<AddPurchaseController> c(r.find<AddPurchaseController>());
                            c->selectVariationHandler = [c](ProductModel p, QList<ProductVariationModel> have,
                                                            bool entry,
                                                            QList<product_variation_model::PriceGroupLines> groups) {
                                return openFormBatchEntry(c, std::move(p), std::move(have), entry, std::move(groups));
                            };
                        }
                        return view;
                    }});
}

}  // namespace kemora::add_purchase
