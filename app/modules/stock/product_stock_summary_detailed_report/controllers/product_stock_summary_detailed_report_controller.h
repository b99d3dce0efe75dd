// The stock movement report ("/product-stock-summary-detailed-report"): every voucher that moved
// stock over a period at the chosen locations, optionally of one product, with its quantities in and
// out and its unit price, totalled over the rows the grid's filters keep. Opening asks for nothing:
// the period is today until the user asks. Only the latest request is applied; a failed one leaves
// the rows shown.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/media_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>

namespace kemora {

QList<GridColumn> stockMovementColumns();
// Movement number `index` from 0: its date, "-" without a voucher number or account, "N/A" without a type.
GridRow stockMovementRow(const QList<GridColumn>& columns, const StockMovementLedgerItemModel& movement,
                         qsizetype index);

class ProductStockSummaryDetailedReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    std::function<void(ProductStockSummaryDetailedReportController*)> openFilterPanel;

    Rx<bool> isLoading{false};
    Rx<QString> dateLabel;
    QDateTime created;
    TextController fromController;
    TextController toController;
    TextController productController;
    FocusNode productFocusNode;
    Rx<ProductModel> selectedProduct;
    RxList<MultiSelectItem> selectedLocations;
    RxList<StockMovementLedgerItemModel> movements;
    ListGridState grid;  // the eight columns (the rows are `movements`, through the view's model)

    // The columns; today in both dates; the current location. Nothing is asked.
    void onInit() override;
    void getTableHead();
    // "from", "to" (when set), "product" (when chosen), then always "location" (the ids joined by ",").
    QueryParams getPayLoad() const;
    QCoro::Task<> getReports();
    void openFilterMenuHandler();

private:
    quint64 m_load = 0;
};

}  // namespace kemora
