// The stage and stage-group lists: a bar with the title, refresh and "New" (a "+" on small windows),
// the loading indicator or the grid paged, filtered and sorted here with its "Show:" choice; a row's
// edit icon opens the form. Rows have no delete: no request deletes a stage or a stage group.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace kemora {
class GridModel;
class ListGridState;
struct GridColumn;
}

namespace kemora::projects_kit {

struct MasterListOptions {
    QString title;    // "Project Stages", "Stage Groups"
    QString name;     // the page's object name
    std::function<void()> onRefresh;
    std::function<void()> onNew;
    std::function<void(const QString& id)> onEdit;
    // The grid's model over the controller's records, under the columns as drawn (owned by `parent`).
    std::function<GridModel*(const QList<GridColumn>& columns, QObject* parent)> rows;
};

QWidget* masterListView(ListGridState& grid, QObject* owner, MasterListOptions options);

}  // namespace kemora::projects_kit
