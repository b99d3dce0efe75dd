// The DSEP report ("/dsep-report"): what the server computes for a period at the location current
// when the screen opened: one line per kind of voucher (its side, values and cash and bank amounts)
// and one per payment account. Opening loads today's report; only the latest answer is shown, and
// every load ends with the loading mark down, whatever the answer.
#pragma once

#include "app/data/models/dsep_report_data_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class QueryParams;

// A line of the main table (the primary table's `line`).
GridRow dsepPrimaryRow(const QList<GridColumn>& columns, const dsep_report_data_model::PrimaryTable& line);

class DsepReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding that makes this controller: the filter panel.
    std::function<void(DsepReportController*)> openFilterPanel;

    Rx<bool> isLoading{false};
    TextController fromDateController;
    TextController toDateController;
    RxList<MultiSelectItem> selectedLocations;
    Rx<DsepReportDataModel> reportData;
    // The report's primary lines, as the main table lists them.
    RxList<dsep_report_data_model::PrimaryTable> primaryLines;
    ListGridState grid;  // the main table's columns (its rows are `primaryLines`, through the view's model)

    void onInit() override;
    // Refuses without both dates ("Please select a date"); else loads.
    QCoro::Task<> getReports();
    QCoro::Task<> getReport();
    QueryParams getPayLoad() const;
    void getPrimaryTableHead();
    void openFilterMenuHandler() {
        Q_ASSERT(openFilterPanel);
        if (openFilterPanel) openFilterPanel(this);
    }
    // The "Difference" cell: debit less credit, two decimals, zero shown as "0.00".
    static QString differenceText(const dsep_report_data_model::PaymentAccount& account);

private:
    quint64 m_load = 0;
};

}  // namespace kemora
