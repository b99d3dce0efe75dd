// The stock summary ("/stock-summary"): per product at the current location, the opening quantity,
// what came in and went out (in all, by purchases, sales and stock journals) and the closing
// quantity of a period, as the server works them out; paged on the client. Opening asks for nothing.
// Only the latest request is applied; a failed one leaves the rows shown.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/product_model.h"
#include "app/data/models/stock_summary_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// The large layout's columns (the closing quantity fourth among the numbers) and the small one's
// (the closing quantity last).
QList<GridColumn> stockSummaryColumns();
QList<GridColumn> stockSummaryMobileColumns();
GridRow stockSummaryRow(const QList<GridColumn>& columns, const StockSummaryModel& record, qsizetype index);

class StockSummaryController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;
    std::function<void(StockSummaryController*)> openFilterPanel;

    TextController fromDateController;
    TextController toDateController;
    Rx<QString> dateLabel;
    TextController productSearchController;
    FocusNode productSearchFocus;
    Rx<ProductModel> selectedProduct;
    // The summaries listed: with a product chosen, only its own.
    RxList<StockSummaryModel> stockSummaries;
    ListGridState grid;  // tableColumns: the columns of the layout shown (the rows are `stockSummaries`)
    QList<GridColumn> mobileTableColumns;

    void onInit() override;
    void getTableHead();
    QList<GridColumn> getTableHeadMobile();
    // The layout's columns.
    void useColumns(bool small);
    // "location=<current>", then "from", "to" and "product" when set.
    QueryParams getPayLoad() const;
    QCoro::Task<> getReports();
    // The panel's "Reset": no dates and no product; nothing is asked, the rows stay.
    void resetHandler();
    void openFilterMenuHandler();
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();

private:
    quint64 m_load = 0;
};

}  // namespace kemora
