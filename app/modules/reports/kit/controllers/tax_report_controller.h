// The frame the tax reports stand on: the period and customer filters, the load of the period's
// sales, the grid's columns and state, the two kinds of Reset and the two exports. Each report
// gives its title, the sales type it asks for, its extra query keys and its columns.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/account_model.h"
#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>

namespace kemora {

class TaxReportController : public Controller {
    Q_OBJECT
public:
    // What Reset does: restore today's period and keep the rows shown, or empty the period and load.
    enum class ResetKind { restoreToday, clearAndReload };

    using Controller::Controller;

    // Set by the binding that makes this controller: the grid's PDF export, and this report's filter panel (a widget).
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    std::function<void(TaxReportController*)> filterPanel;

    Rx<int> dateLabel{0};  // bumped after each period choice, so the panel's date line redraws
    Rx<bool> isLoading{false};
    TextController fromDateController;  // "dd-MM-yyyy"
    TextController toDateController;
    RxList<SaleModel> salesList;  // the server's last answer
    QDateTime currentDate;        // when the screen opened: the default period is that day
    ListGridState grid;           // columns, and the live grid's state for footers and exports
    FocusNode customerFocusNode;
    TextController customerController;
    Rx<AccountModel> selectedCustomer;

    // The seven keys a workbook totals, wherever they are columns of the grid.
    static QStringList totalKeys();

    // Today's period, then a load.
    void onInit() override;
    // Loads the sales of the filters as they stand. Only the latest request's answer is applied and
    // only it ends the loading; a failed one leaves the list as it was.
    QCoro::Task<> getReports();
    // A period picked in the panel: both dates, then the date line redrawn; nothing is loaded.
    void setPeriod(const QString& from, const QString& to);
    // "(from to to)" once both dates are set, else "".
    QString dateRangeText() const;
    // The panel's Reset, as the report's kind says.
    QCoro::Task<> reset();
    // Today's period and no customer; the rows shown stay until the next Filter.
    virtual void resetHandler();
    void openFilterMenuHandler() {
        if (filterPanel) filterPanel(this);
    }
    // The grid as shown, to a workbook titled as the report, with the totals of `totalKeys`.
    QCoro::Task<> exportToCsv();
    // The grid as shown, to the A4 grid report.
    virtual QCoro::Task<> exportToPdf();
    // What "Export to Excel" of a small window writes: the workbook unless a report says otherwise.
    virtual QCoro::Task<> exportSmallExcel() { return exportToCsv(); }

    virtual QString title() const = 0;
    // The title over the screen; the export title unless a report has its own.
    virtual QString screenTitle(bool small) const {
        Q_UNUSED(small);
        return title();
    }
    // The small window's title in the plain app-bar style instead of the report's own.
    virtual bool plainSmallTitle() const { return false; }
    virtual QString salesType() const { return QStringLiteral("Sales"); }
    virtual QueryParams extraQuery() const { return {}; }
    virtual ResetKind resetKind() const { return ResetKind::restoreToday; }
    // The report's columns for a window size; the small one is the large one unless a report has its own.
    virtual QList<GridColumn> tableHead() const = 0;
    virtual QList<GridColumn> tableHeadMobile() const { return tableHead(); }
    // Makes the columns of a window size the grid's.
    void getTableHead(bool mobile);

protected:
    // A new answer: reports that derive their rows from the sales rebuild them here (off the
    // window's thread where the work grows with the answer).
    virtual QCoro::Task<> setData() { co_return; }
    // A load starts: reports with derived rows empty them here.
    virtual void clearDerived() {}

private:
    quint64 m_load = 0;
};

// A column of the tax reports: widths as shares of the window (minimum and start) or in pixels.
struct TaxColumn {
    const char* key;
    const char* title;
    GridColumnKind kind = GridColumnKind::text;
    QString format;
    GridWidth width{150, false};
    GridWidth minWidth{80, false};
    GridFrozen frozen = GridFrozen::none;
    bool sum = false;
    bool totalLabel = false;
};
GridColumn taxColumn(const TaxColumn& c);

}  // namespace kemora
