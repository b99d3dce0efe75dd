// The purchase form: its page, and the controller's hooks filled with this module's sheet and
// page (the payment step) and with the navigator's closing of them.
#include "app/modules/add_purchase/bindings/add_purchase_binding.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/modules/add_purchase/views/add_variation_lines_view.h"
#include "app/modules/add_purchase/views/purchase_payment_views.h"
#include "app/modules/add_purchase/views/select_variation_purchase_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/export/excel_import.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/responsive_widget.h"

#include <QPointer>

namespace kemora::add_purchase {

namespace {

// The batch-wise entry in a sheet as large as the window; a cancel gives back the batches the line had.
QCoro::Task<std::optional<QList<ProductVariationModel>>> openPurchaseBatchEntry(
    QPointer<AddPurchaseController> c, ProductModel product, QList<ProductVariationModel> have, bool entry,
    QList<product_variation_model::PriceGroupLines> groups) {
    Navigator* nav = Navigator::instance();
    if (!c || !nav) co_return have;
    c->batchEntry.load(product, have, entry, groups, c->staticProductLine.value("quantity"),
                       c->staticProductLine.value("unitMrp"), c->staticProductLine.value("unitPrice"));
    DialogOptions o;
    o.dismissible = false;
    o.bottomSheet = true;
    o.margins = QMargins();
    QPointer<QWidget> host(nav->host());
    // Small windows get the cards and sheet, a dialog that nothing outside it closes.
    const bool small = host && ResponsiveWidget::isSmallScreen(host);
    if (small) o.bottomSheet = false;
    const NavResult result = co_await nav->showDialog(
        [c, product, host, small]() -> QWidget* {
            auto close = [](const QVariantList& answer) {
                if (Navigator* n = Navigator::instance()) n->back(answer);
            };
            QWidget* view = small ? static_cast<QWidget*>(new AddVariationLinesView(&c->batchEntry, product, close))
                                  : new SelectVariationPurchaseView(&c->batchEntry, product, close);
            if (host) view->setMinimumSize(host->size());
            return view;
        },
        o);
    if (!c) co_return std::nullopt;
    const QVariantList answer = result ? result->toList() : QVariantList{};
    if (answer.size() != 2 || answer.at(0).toBool()) {
        c->batchEntry.resetVariationDependencies();
        co_return have;
    }
    co_return answer.at(1).value<QList<ProductVariationModel>>();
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
                           c->selectVariationHandler = [c](ProductModel p, QList<ProductVariationModel> have, bool entry,
                                                           QList<product_variation_model::PriceGroupLines> groups) {
                               return openPurchaseBatchEntry(c, std::move(p), std::move(have), entry, std::move(groups));
                           };
                       }
                       return view;
                   }});
}

}  // namespace kemora::add_purchase
