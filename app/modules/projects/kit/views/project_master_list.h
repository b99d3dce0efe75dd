// The stage and stage-group lists: a bar with the title, refresh and "New" (a "+" on small windows),
// the loading indicator or the grid paged, filtered and sorted here with its "Show:" choice; a row's
// edit icon opens the form. Rows have no delete: no request deletes a stage or a stage group.
#pragma once

#include "app/helpers/route_arguments_helper.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/rx.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/grid_model.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace kemora {
class GridModel;
class ListGridState;
struct GridColumn;
}  // namespace kemora

namespace kemora::projects_kit {

struct MasterListOptions {
    QString title;  // "Project Stages", "Stage Groups"
    QString name;   // the page's object name
    std::function<void()> onRefresh;
    std::function<void()> onNew;
    std::function<void(const QString& id)> onEdit;
    // The grid's model over the controller's records, under the columns as drawn (owned by `parent`).
    std::function<GridModel*(const QList<GridColumn>& columns, QObject* parent)> rows;
};

QWidget* masterListView(ListGridState& grid, QObject* owner, MasterListOptions options);

// Opens a master's form at `route` with its arguments (route, editing, the record, the reload the
// form calls when it closes); no record: a new one.
void openMasterForm(const QString& route, const QVariant& record, RouteCallback reload);

// The master list of a controller that holds its records (`records`), finds one by id (`find`),
// loads them (`getData()`) and keeps the grid's columns (`grid`): "New" and a row's edit icon open
// `formRoute`, whose closing loads the list again.
template <class Controller, class Record>
struct ControllerMasterList {
    QString title;
    QString name;
    QString formRoute;
    RxList<Record> Controller::*records;
    const Record* (Controller::*find)(const QString& id) const;
    GridRow (*row)(const QList<GridColumn>& columns, const Record& record, int position);
};

template <class Controller, class Record>
QWidget* controllerMasterListView(Controller* c, ControllerMasterList<Controller, Record> list) {
    QPointer<Controller> self(c);
    const auto open = [self, route = list.formRoute](const Record* record) {
        if (!self) return;
        openMasterForm(route, record ? QVariant::fromValue(*record) : QVariant(), [self] {
            if (!self) return;
            auto task = self->getData();
            Q_UNUSED(task);
        });
    };
    const auto records = list.records;
    const auto row = list.row;
    return masterListView(c->grid, c,
                          {.title = list.title,
                           .name = list.name,
                           .onRefresh =
                               [self] {
                                   if (self) fire(self->getData());
                               },
                           .onNew = [open] { open(nullptr); },
                           .onEdit =
                               [self, open, find = list.find](const QString& id) {
                                   if (self) open(((*self).*find)(id));
                               },
                           .rows = [c, records, row](const QList<GridColumn>& columns, QObject* parent) -> GridModel* {
                               // Numbered in the order of the answer.
                               return recordRows(
                                   columns, c->*records,
                                   [row](const QList<GridColumn>& cols, const Record& r, qsizetype i) {
                                       return row(cols, r, int(i) + 1);
                                   },
                                   parent);
                           }});
}

}  // namespace kemora::projects_kit
