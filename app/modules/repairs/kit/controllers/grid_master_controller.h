// The frame of the repair masters that show a locally paged grid (complaints, conditions, check
// lists, accessories, device models): the whole list loaded with one call into the member's record
// list, which the page's grid shows through its model (numbered in list order) and pages, filters
// and sorts itself. A member gives its list call, its data columns, its records' count, a record's
// row (`rowOf`) and its delete call; the frame gives the load, the confirmed delete in its two
// variants and the page-size choice.
//
// The list changes only through a load: dialogs edit a copy of a record, and a successful save
// reloads the list, so a cancelled dialog leaves every list as it was.
#pragma once

#include "app/modules/repairs/kit/controllers/busy_count.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class GridMasterController : public Controller {
    Q_OBJECT
public:
    // How a delete reloads: A awaits the reload and shows the member's message; B shows "Success",
    // starts the reload without waiting and clears the loading flag 500 ms after the answer.
    enum class DeleteVariant { awaitedReload, quickReload };

    // Asks "Are you sure you want to delete this item?"; true for "Yes". The master's page sets it
    // (repairs_kit::gridMasterPage) with the confirmation dialog; unset, nothing is deleted.
    std::function<QCoro::Task<bool>(QString message)> confirmDelete;

    using Controller::Controller;

    // The grid: columns and the page size (the rows are the member's records, through the page's
    // model); `grid.tableLoading` is the page's loading flag
    // (the list frame shows the loading card while it is on and a new grid at page 1 after).
    ListGridState grid;
    Rx<bool>& isLoading = grid.tableLoading;

    void onInit() override;
    // Loads the whole list; a failure keeps the list and rows as they were.
    QCoro::Task<bool> getData();
    void getTableHead();
    // The confirmed delete of the record with that id (empty when it has none). True when deleted.
    QCoro::Task<bool> removeHandler(QString id);

    // The data columns' fixed parts: "ID", "S/n" before them and "•••" after.
    static QList<GridColumn> frameColumns(const QList<GridColumn>& dataColumns,
                                          const QString& actionTitle = QStringLiteral("•••"));

protected:
    // The member's start-up checklist line (empty: none), list call (true when a list came and was
    // kept), data columns, number of records held, delete call and its variant and message.
    virtual QString startupName() const { return {}; }
    virtual QCoro::Task<bool> loadList() = 0;
    virtual QList<GridColumn> dataColumns() const = 0;
    virtual qsizetype heldCount() const = 0;
    virtual QCoro::Task<bool> deleteCall(QString id);
    virtual DeleteVariant deleteVariant() const { return DeleteVariant::quickReload; }
    virtual QString deletedMessage() const { return QStringLiteral("Success"); }
    // Whether onInit loads at once (check lists, accessories, device models) or the page asks.
    virtual bool loadsOnInit() const { return false; }

private:
    BusyCount busy{isLoading};  // loads and deletes running; the loading flag is on while any runs
};

}  // namespace kemora
