/*
 * Builds a master list page in two layouts and opens the form behind it. masterListView prepares
 * the grid's columns once, then hands ResponsiveWidget a builder for each layout; both draw over
 * the same ListGridState, so settings made up front reach whichever layout is shown. Records,
 * reloading and editing come in through the callbacks in the options.
 */
#include "app/modules/projects/kit/views/project_master_list.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/action_chip.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::projects_kit {

namespace {

// The columns are handed over as a function, so they are read from the grid when asked for and not
// frozen here. The state is captured by reference and has to outlive the list.
void watchEditTaps(ListGrid* list, ListGridState& grid, std::function<void(const QString&)> onEdit) {
    new RowTaps(
        list, nullptr, [&grid] { return grid.tableColumns; }, {QStringLiteral("action")},
        [onEdit](const RowTap& tap) {
            // A row without an id is ignored, matching the painter in masterListView, which draws
            // no icon for it.
            if (!tap.row.id.isEmpty() && onEdit) onEdit(tap.row.id);
            return true;
        });
}

// Both layouts use the same child object names; only the view's own name tells them apart: a page
// named X gives XSmallScreenView or XLargeScreenView.
QWidget* layoutFor(ListGridState& grid, QObject* owner, const MasterListOptions& o, bool small) {
    auto* view = new QWidget;
    view->setObjectName(o.name + (small ? QStringLiteral("SmallScreenView") : QStringLiteral("LargeScreenView")));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(small ? 12 : 16, 8, small ? 12 : 16, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(o.title, {.size = small ? 16.0 : 17.0, .weight = 600}), 1);
    QWidget* refresh = nullptr;
    if (small) {
        refresh = new RefreshButtonMobile(o.onRefresh);
    } else {
        // "Refresh" with its icon, bordered like "New".
        refresh = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                    .onTap = o.onRefresh,
                                    .title = QStringLiteral("Refresh"),
                                    .icon = IconKind::refresh,
                                    .gap = 4,
                                    .showBorder = true});
    }
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    QWidget* add =
        small ? static_cast<QWidget*>(new AppBarButtonMobile(IconKind::add, o.onNew))
              : static_cast<QWidget*>(new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                                        .onTap = o.onNew,
                                                        .title = QStringLiteral("New"),
                                                        .icon = IconKind::addCircle,
                                                        .gap = 4,
                                                        .showBorder = true}));
    add->setObjectName(QStringLiteral("newButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    // The model is made from the columns as they stand now, with widths and painter already set by
    // masterListView. `view` is its parent, so it goes with this layout.
    auto* list = new ListGrid(grid, {.variant = ListGridVariant::localPaging,
                                     .grid = {.filterRow = true},
                                     .rows = o.rows(grid.tableColumns, view)});
    list->setObjectName(QStringLiteral("masterGrid"));
    watchEditTaps(list, grid, o.onEdit);
    column->addWidget(list, 1);
    Q_UNUSED(owner);
    return view;
}

}  // namespace

QWidget* masterListView(ListGridState& grid, QObject* owner, MasterListOptions o) {
    // Widths and painters are written into the grid state itself, before the builders below are
    // handed over, because the models take their columns from it.
    fitPercentWidths(grid.tableColumns, 90);
    for (GridColumn& col : grid.tableColumns)
        if (col.key == QLatin1String("action")) {
            col.columnMenu = false;
            // The edit icon alone: no request deletes these records.
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                if (!row.id.isEmpty()) paintCellEditIcon(p, cell, ThemeHelper::primaryColor());
            };
        }
    PageScaffold frame = makePageScaffold(QString());
    frame.page->setObjectName(o.name);
    // The builders can run after this call has returned, so they hold a plain pointer to the state
    // and check the owner instead. That works only while `grid` lives as long as `owner`, as it
    // does when it is the owner's member. With the owner gone they return an empty widget.
    ListGridState* state = &grid;
    QPointer<QObject> alive(owner);
    frame.body->addWidget(
        new ResponsiveWidget(
            [state, alive, o]() -> QWidget* { return alive ? layoutFor(*state, alive, o, false) : new QWidget; }, {},
            [state, alive, o]() -> QWidget* { return alive ? layoutFor(*state, alive, o, true) : new QWidget; }),
        1);
    return frame.page;
}

void openMasterForm(const QString& route, const QVariant& record, RouteCallback reload) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // The editing flag is derived from the record, so the two cannot disagree: an invalid QVariant
    // gives false, a valid one true.
    auto task = nav->pushNamed(route, QVariantList{route, record.isValid(), record, QVariant::fromValue(reload)});
    Q_UNUSED(task);
}

}  // namespace kemora::projects_kit
