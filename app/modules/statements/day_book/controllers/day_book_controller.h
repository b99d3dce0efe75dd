// The day book ("/day-book"): every accounting entry the server reports for a period and a set of
// locations, one grid row each, paged on the client with the settlement columns totalled over the
// page shown. Opened on today and the current location. Only the latest load is applied; a load the
// filter stops (no dates, no location) leaves the rows shown and the loading mark down.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>
#include <optional>

namespace kemora {

QList<GridColumn> dayBookColumns();
GridRow dayBookRow(const QList<GridColumn>& columns, const LedgerAioItemModel& entry, qsizetype index);

class DayBookController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding that makes this controller: the PDF export dialog and the filter panel.
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;
    std::function<void(DayBookController*)> openFilterPanel;

    Rx<QString> dateLabel;
    TextController fromDateController;
    TextController toDateController;
    RxList<LedgerAioItemModel> dayBookEntries;
    RxList<MultiSelectItem> selectedLocations;
    QDateTime createdAt;
    ListGridState grid;  // the columns; tableLoading is the screen's loading mark (the rows are `dayBookEntries`)

    void onInit() override;
    QCoro::Task<> getReports();
    QueryParams reportQuery() const;
    void getTableHead();
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();
    void openFilterMenuHandler();
    QCoro::Task<> resetFilters();
    // The route and arguments a row's voucher number opens, or nothing.
    static std::optional<std::pair<QString, QVariant>> voucherRoute(const QString& id, const QString& type);
    void handleVoucherNoOnClick(const QString& id, const QString& type);

private:
    quint64 m_load = 0;
};

}  // namespace kemora
