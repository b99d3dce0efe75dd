// The product-wise sales report ("/product-sales-report"): for one product and a period, each line
// of that product in the sales (returns left out), listed and grouped by SKU text. Opening asks for
// nothing; both dates are needed. The pager's figures come from the rows: the answer is the whole
// report, paged here. Only the latest request is applied; a failed one leaves the report shown.
// The purchase twin (product_purchase_report) shares the line record, grouping and columns.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// One document line of the chosen product, as the report shows it (every value a text).
struct ProductLineRecord {
    QString id;  // the sale's (none for a purchase)
    QString itemName, sku, customer, invoiceNo, location, date;
    QString qty, unitPrice, unitMrp, taxableValue, tax, grandTotal;
};
// One SKU's lines added up: the latest line's item name, the quantities and the totals.
struct ProductLineGroup {
    QString sku;
    QString itemName;
    double qty = 0;
    double grandTotal = 0;
};

// The shortest decimal text, a whole number with one decimal (2 → "2.0", 2.5 → "2.5").
QString shortestNumberText(double value);
// The name of the session's location of that id, else "N/A".
QString productReportLocation(const QString& locationId);
ProductLineRecord saleLineRecord(const SaleModel& sale, const sale_model::ItemLine& line);
// The groups of the records by SKU text, in the order each first occurs.
QList<ProductLineGroup> groupProductLines(const QList<ProductLineRecord>& records);
// The thirteen columns; `purchase`: the location 15 wide and the total centred in its cell.
QList<GridColumn> productLineColumns(bool purchase);
GridRow productLineRow(const QList<GridColumn>& columns, const ProductLineRecord& record, qsizetype index);

class ProductSalesReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;
    std::function<void(ProductSalesReportController*)> openFilterPanel;
    static QStringList viewNames() { return {QStringLiteral("All Products"), QStringLiteral("Grouped")}; }

    Rx<bool> isLoading{false};
    TextController fromDateController;
    TextController toDateController;
    Rx<QString> dateLabel;
    Rx<int> selectedViewIndex{0};
    Rx<int> pageNo{0};
    Rx<int> limit{25};
    Rx<qint64> pageFrom{0};
    Rx<qint64> pageTo{0};
    Rx<qint64> totalDocs{0};
    Rx<qint64> totalPages{0};
    Rx<ProductModel> selectedProduct;
    QList<SaleModel> sales;
    RxList<ProductLineRecord> categorisedLines;
    Rx<QList<ProductLineGroup>> groupedItems;
    FocusNode productFocusNode;
    TextController productController;
    // The lines of the page shown, the first being line `pageFirst` of `categorisedLines`.
    RxList<ProductLineRecord> pageLines;
    qsizetype pageFirst = 0;
    ListGridState grid;  // the columns (the rows are `pageLines`, through the view's model)

    void onInit() override;
    void getTableHead();
    // "pageNo", "limit", then the grid's sort and filters.
    QueryParams getPayLoad() const;
    QCoro::Task<> getReports();
    // Another page or page size of the rows held.
    void getData(int page, int pageLimit);
    void getCategorised();
    void getGruped();
    // The page of the lines held; its figures from their count.
    void showPage();
    void openFilterMenuHandler();
    // No product and no dates, then a load (which asks for the dates).
    QCoro::Task<> resetHandler();
    QString exportTitle() const;
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();
    // A row's sale opens in its detail.
    void openSale(const GridRow& row);

private:
    quint64 m_load = 0;
};

}  // namespace kemora
