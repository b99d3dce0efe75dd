// The product history ("/product-report"): every sale, purchase (with their returns), stock journal
// and voucher that the server finds at the current location for a product, a search text ("Search
// IMEI / SN / Note / Sub-SKU") and a period, a card each. Opening asks for nothing. Only the latest
// request is applied; a failed or unreadable answer empties the list and ends the load.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/product_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// The small cards' item grid: ID and PID hidden, S.No, SKU, Item, Qty, Price, Tax, Amount.
QList<GridColumn> productReportColumns();
// name, " ", then "\n<first>: <value>" with attributes, " ", then ", <second>: <value>" with exactly two.
QString productReportItemText(const ledger_aio_item_model::ItemLine& line);
// "id" when a product is chosen, "search" when typed, "from" and "to" only with both dates.
QueryParams productReportQuery(const QString& productId, const QString& search, const QString& from, const QString& to);

class ProductReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    std::function<void(ProductReportController*)> openFilterPanel;

    Rx<bool> isScrolledToEnd{false};
    Rx<QString> dateRangeLabel;
    Rx<bool> isLoading{false};
    TextController fromDateController;
    TextController toDateController;
    Rx<ProductModel> selectedProduct;
    QList<GridColumn> tableColumns;
    FocusNode productFocusNode;
    TextController productController;
    TextController searchController;
    RxList<LedgerAioItemModel> reportItems;

    void onInit() override;
    void getTableHead();
    QCoro::Task<> getReport();
    // The grid rows of a record's item lines.
    QList<GridRow> getRowData(const LedgerAioItemModel& record) const;
    // No dates, no product, no texts; nothing is asked and the records stay.
    QCoro::Task<> resetHandler();
    void openFilterMenuHandler();

private:
    quint64 m_load = 0;
};

}  // namespace kemora
