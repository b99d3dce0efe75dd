/*
 * Loads the purchases of a product and period and turns them into the rows the grid and the
 * exports use. Data moves one way: the reply fills `purchases`, the product's lines become
 * `categorisedLines`, and those are grouped into `groupedItems`. Each step reads the one before,
 * so they must run in that order. A counter lets only the latest load write its result.
 */
#include "app/modules/reports/product_purchase_report/controllers/product_purchase_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QLocale>
#include <QPointer>

namespace kemora {

// Makes one row of texts from a purchase line; missing values become 0 or an empty text. The
// supplier goes into `customer`, the record's field for the other party. With the sku "AB" and the
// variations "AB-1" and "AB-2", `sku` reads "AB (AB-1,AB-2)".
ProductLineRecord purchaseLineRecord(const PurchaseModel& purchase, const purchase_model::ItemLine& line) {
    const auto fixed = [](double v) { return QString::number(v, 'f', 2); };
    const double qty = line.qty.value_or(0);
    QStringList subSkus;
    for (const ProductVariationModel& v : line.variations.value_or(QList<ProductVariationModel>()))
        subSkus << v.subSku.value_or(QString());
    ProductLineRecord r;
    r.itemName = line.product ? line.product->name.value_or(QString()) : QString();
    r.sku = (line.product ? line.product->sku.value_or(QString()) : QString()) + QStringLiteral(" (") +
            subSkus.join(QLatin1Char(',')) + QLatin1Char(')');
    r.customer = purchase.supplier ? purchase.supplier->name.value_or(QString()) : QString();
    r.invoiceNo = purchase.voucherNo.value_or(QString());
    r.location = productReportLocation(purchase.location.value_or(QString()));
    // Shown in local time; the C locale keeps the text the same whatever the user's language.
    r.date = purchase.purchaseDate
                 ? QLocale::c().toString(purchase.purchaseDate->toLocalTime(), QStringLiteral("dd-MM-yyyy h:mm AP"))
                 : QString();
    r.qty = shortestNumberText(qty);
    r.unitPrice = fixed(line.unitPriceIncTax.value_or(0));
    r.unitMrp = fixed(line.unitMrp.value_or(0));
    // Totals are multiplied from the unrounded prices and rounded only as text. A quantity of 3 at
    // 100 without tax and 118 with it gives "300.00" here and "354.00" as the grand total; the tax
    // is the line's own figure, not their difference.
    r.taxableValue = fixed(qty * line.unitPriceExcTax.value_or(0));
    r.tax = fixed(line.itemTax.value_or(0));
    r.grandTotal = fixed(qty * line.unitPriceIncTax.value_or(0));
    return r;
}

void ProductPurchaseReportController::onInit() {
    grid.heldRowCount = [this] { return categorisedLines.size(); };
    getTableHead();
}

void ProductPurchaseReportController::getTableHead() {
    grid.tableColumns = productLineColumns(true);
}

// The dates are checked before the counter moves, so a refused call leaves a running load
// undisturbed.
QCoro::Task<> ProductPurchaseReportController::getReports() {
    if (fromDateController.text().isEmpty() || toDateController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select date"));
        co_return;
    }
    // The controller may be destroyed during the wait, so `self` is tested before any member is
    // read.
    QPointer<ProductPurchaseReportController> self(this);
    const quint64 load = ++m_load;
    isLoading = true;
    std::optional<QList<PurchaseModel>> list =
        co_await ReportsServices::getPurchases({.from = fromDateController.text(),
                                                .to = toDateController.text(),
                                                .productId = selectedProduct().id.value_or(QString())});
    // If load 2 starts while load 1 waits, load 1 finds the counter at 2 and leaves. It doesn't
    // clear `isLoading`, because load 2 is still running.
    if (!self || load != m_load) co_return;
    // Without a list the earlier rows stay; the loading state ends either way, and only after new
    // rows are in place.
    if (list) {
        purchases.clear();
        // A purchase with no return flag counts as an ordinary one.
        for (PurchaseModel& p : *list)
            if (!p.isPurchaseReturn.value_or(false)) purchases.append(std::move(p));
        getCategorised();
    }
    isLoading = false;
}

// A purchase can hold lines of several products, so its lines are filtered again here: lines for
// A, B and A give two rows when A is selected.
void ProductPurchaseReportController::getCategorised() {
    const QString product = selectedProduct().id.value_or(QString());
    QList<ProductLineRecord> records;
    for (const PurchaseModel& p : purchases)
        for (const purchase_model::ItemLine& line : p.itemLines.value_or(QList<purchase_model::ItemLine>())) {
            const QString id = line.product ? line.product->id.value_or(QString()) : QString();
            if (id == product) records.append(purchaseLineRecord(p, line));
        }
    // Assigned in one go, so a half-built list is never held.
    categorisedLines.assign(std::move(records));
    getGruped();
}

void ProductPurchaseReportController::getGruped() {
    groupedItems.set(groupProductLines(categorisedLines.value()));
}

// A missing panel function stops a debug build; in a release build the call does nothing.
void ProductPurchaseReportController::openFilterMenuHandler() {
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

QCoro::Task<> ProductPurchaseReportController::resetHandler() {
    selectedProduct.set(ProductModel{});
    productController.clear();
    fromDateController.clear();
    toDateController.clear();
    co_await getReports();
}

QString ProductPurchaseReportController::exportTitle() const {
    return productController.text() + QStringLiteral(" Purchase Report");
}

// Takes the rows from the grid's state, not from the loaded list, and the totals from its current
// columns. With no session the business name is empty.
QCoro::Task<> ProductPurchaseReportController::exportToCsv() {
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(exportTitle(), grid.gridState(), footerTotalFields(grid.tableColumns),
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

QCoro::Task<> ProductPurchaseReportController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(exportTitle(), grid.gridState());
}

}  // namespace kemora
