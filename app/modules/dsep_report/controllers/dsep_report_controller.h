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

class DsepReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Filled by the module's routes file: the filter panel.
    static inline std::function<void(DsepReportController*)> openFilterPanel;

    Rx<bool> isLoading{false};
    TextController fromDateController;
    TextController toDateController;
    RxList<MultiSelectItem> selectedLocations;
    Rx<DsepReportDataModel> reportData;
    ListGridState grid;  // the main table

    void onInit() override;
    // Refuses without both dates ("Please select a date"); else loads.
    QCoro::Task<> getReports();
    QCoro::Task<> getReport();
    QueryParams getPayLoad() const;
    void getPrimaryTableHead();
    void getTableRow();
    void openFilterMenuHandler() {
        if (openFilterPanel) openFilterPanel(this);
    }
    // The "Difference" cell: debit less credit, two decimals, zero shown as "0.00".
    static QString differenceText(const dsep_report_data_model::PaymentAccount& account);

private:
    quint64 m_load = 0;
};

}  // namespace kemora
