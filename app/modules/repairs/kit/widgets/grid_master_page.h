// The page of a repair master shown in the locally paged grid: the bar (title, refresh, "Add New"
// and the member's own buttons; a floating "+" on small windows), the list frame over the
// controller's grid state, and the row actions ("•••": delete and edit, or edit first).
#pragma once

#include "app/platform/rx.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/page_scaffold.h"

#include <QCoro/QCoroTask>

#include <QWidget>
#include <functional>

class QHBoxLayout;

namespace kemora {
class GridMasterController;
}

namespace kemora::repairs_kit {

// The grid's model over the controller's records, under the columns as drawn (owned by `parent`).
using MasterRows = std::function<GridModel*(const QList<GridColumn>& columns, QObject* parent)>;

// A master's records numbered from 1 in list order, each row made by `T::rowOf`-like `row`.
template <class T>
MasterRows masterRows(const RxList<T>& list, GridRow (*row)(const QList<GridColumn>&, const T&, int)) {
    return [&list, row](const QList<GridColumn>& columns, QObject* parent) -> GridModel* {
        return recordRows(
            columns, list,
            [row](const QList<GridColumn>& cols, const T& r, qsizetype i) { return row(cols, r, int(i) + 1); }, parent);
    };
}

struct GridMasterPageOptions {
    MasterRows rows;
    QString title;
    QString objectName;    // of the page, for tests and the walk
    bool refresh = false;  // a refresh button in the bar
    QString addLabel = QStringLiteral("Add New");
    bool borderedAdd = false;  // the bar's "Add New" outlined in the primary colour instead of filled
    std::function<void()> onAdd;
    std::function<void(const QString& id)> onEdit;
    std::function<void(const QString& id)> onDelete;  // none: no delete button
    bool editFirst = false;
    std::function<void(QHBoxLayout* bar, bool small)> moreActions;  // put before "Add New"
    DataGridOptions grid;
    std::function<void(DataGrid*)> onGridBuilt;
    bool spinnerWhileLoading = false;  // a centred progress indicator in place of the loading card
};

QWidget* gridMasterPage(GridMasterController* c, GridMasterPageOptions options);

// A master page's "Add New": on a wide window the bar's button (`label`, "addNewButton"), on a small
// one a floating "+" (`label` its tip, "addNewFab") at the right under the body.
void addNewBarButton(const PageScaffold& s, const std::function<void()>& onAdd, const QString& label,
                     bool bordered = false);
void addNewFabRow(const PageScaffold& s, const std::function<void()>& onAdd, const QString& label);

// The two round buttons of an action cell (the left or the right one).
QRect actionCircle(const QRect& cell, bool left);

}  // namespace kemora::repairs_kit

namespace kemora::repairs_kit {

// The question itself: "Yes" gives true.
std::function<QCoro::Task<bool>(QString message)> deleteQuestion();

// "Cancel" of a form over the page: `onLeave` (a reset, say), then the form closes; nothing is sent.
// With text typed in the form the navigator asks first, as for every dialog.
void cancelForm(std::function<void()> onLeave = {});

// Runs `save`; when it reports true and the dialog it was started from is still on top, closes it.
void saveAndClose(std::function<QCoro::Task<bool>()> save);

}  // namespace kemora::repairs_kit
