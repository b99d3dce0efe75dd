// The product-wise purchase report ("/product-purchase-report"): for one product and a period, each
// line of that product in the purchases (returns left out), listed page by page on the client and
// grouped by SKU text. The twin of the sales report, whose line record, grouping and columns it shares.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/modules/reports/kit/controllers/product_sales_report_controller.h"

namespace kemora {

ProductLineRecord purchaseLineRecord(const PurchaseModel& purchase, const purchase_model::ItemLine& line);

class ProductPurchaseReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;
    std::function<void(ProductPurchaseReportController*)> openFilterPanel;
    static QStringList viewNames() { return ProductSalesReportController::viewNames(); }

    Rx<bool> isLoading{false};
    TextController fromDateController;
    TextController toDateController;
    Rx<QString> dateLabel;
    Rx<int> selectedViewIndex{0};
    Rx<ProductModel> selectedProduct;
    QList<PurchaseModel> purchases;
    RxList<ProductLineRecord> categorisedLines;
    Rx<QList<ProductLineGroup>> groupedItems;
    FocusNode productFocusNode;
    TextController productController;
    ListGridState grid;  // the columns and page size (the rows are `categorisedLines`, paged by the grid)

    void onInit() override;
    void getTableHead();
    QCoro::Task<> getReports();
    void getCategorised();
    void getGruped();
    void openFilterMenuHandler();
    // The panel's reset: no product and no dates, then a load (which asks for the dates).
    QCoro::Task<> resetHandler();
    QString exportTitle() const;
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();

private:
    quint64 m_load = 0;
};

}  // namespace kemora
