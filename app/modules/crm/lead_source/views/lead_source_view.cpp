/*
 * Shows the controller's sources as a grid or as cards and sends switch presses back to it. In the
 * grid the switch is no widget: a column painter draws it and a click on that column's cell is
 * matched to a source by id. The cards use real toggle widgets and are rebuilt when the data
 * changes. Both forms read the on/off state from the controller and hand presses to
 * statusChangeHandler, so neither keeps a state of its own.
 */
#include "app/modules/crm/lead_source/views/lead_source_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/lead_source/controllers/lead_source_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::lead_source {

namespace {

// The switch's place in its cell.
QRect switchRect(const QRect& cell) {
    // Half of 36 × 20 is taken off the centre. A cell 100 wide starting at 0 has its centre at 49,
    // so the switch covers 31 to 66.
    return {cell.center().x() - 18, cell.center().y() - 10, 36, 20};
}

void paintSwitch(QPainter& p, const QRect& box, bool on, bool enabled) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor track = on ? ThemeHelper::primaryColor() : QColor::fromRgba(0xFFD5D4D4u);
    if (!enabled) track.setAlphaF(0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(box), box.height() / 2.0, box.height() / 2.0);
    p.setBrush(Qt::white);
    const int d = box.height() - 4;
    // QRect::right() is the last pixel inside the box, hence the extra 1. For a 36 × 20 box at 0
    // the knob is 16 wide and covers 18 to 33 when on, 2 to 17 when off, with 2 pixels free at
    // either end.
    p.drawEllipse(QRect(on ? box.right() - d - 1 : box.left() + 2, box.top() + 2, d, d));
    p.restore();
}

QWidget* largeView(LeadSourceController* c, QWidget* parent) {
    QPointer<LeadSourceController> controller(c);
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("LeadSourceLargeView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 12, 20, 10);
    QList<GridColumn> columns = c->grid.tableColumns;
    // The controller's columns know nothing of painting, so the switch is added to a copy here. It
    // looks up the state at paint time, which is why a changed state needs a repaint but no new
    // row.
    for (GridColumn& col : columns)
        if (col.key == QLatin1String("isActive"))
            col.painter = [controller](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                if (!controller || row.id.isEmpty()) return;
                paintSwitch(p, switchRect(cell), controller->isActive(row.id), controller->settingsLoaded.value());
            };
    // Stored back before the ListGrid below is made from c->grid, so that the grid state and the
    // row model have the same columns.
    c->grid.tableColumns = columns;
    auto* rows = new RecordTableModel<LeadSourceModel>(
        columns,
        [controller](const LeadSourceModel& s, qsizetype i) {
            // The model counts from 0, the serial number from 1.
            return controller ? controller->sourceRow(s, int(i) + 1) : GridRow();
        },
        page);
    rows->bind(c->leadSources);
    auto* list = new ListGrid(
        c->grid,
        {.variant = ListGridVariant::allRows, .grid = {.style = {.borderRadius = 10}, .filterRow = true}, .rows = rows},
        page);
    list->setObjectName(QStringLiteral("LeadSourceTable"));
    column->addWidget(list, 1);
    // A click on a row's switch turns it.
    const int statusColumn = columnIndex(columns, QStringLiteral("isActive"));
    // Connects the views of all three panes, skipping those that do not exist. The view is the
    // context of its connection, so the connection ends with the view.
    const auto hook = [controller, list, statusColumn](DataGrid* grid) {
        if (!grid) return;
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
            QTableView* view = grid->view(pane);
            if (!view) continue;
            QObject::connect(view, &QAbstractItemView::clicked, view,
                             [controller, grid, statusColumn](const QModelIndex& index) {
                                 if (!controller || !index.isValid() || index.column() != statusColumn) return;
                                 // The grid can be filtered and sorted, so a shown row's number
                                 // need not be its place in leadSources; the id finds the source.
                                 const GridRow row = grid->shown()->shownRow(index.row());
                                 for (const LeadSourceModel& s : controller->leadSources)
                                     if (s.id.value_or(QString()) == row.id) {
                                         controller->statusChangeHandler(s);
                                         return;
                                     }
                             });
        }
        Q_UNUSED(list);
    };
    // Covers a grid that is already there, a null one being ignored; the connection below covers
    // those built later.
    hook(list->grid());
    QObject::connect(list, &ListGrid::gridBuilt, list, hook);
    const auto repaint = [list] {
        if (!list->grid()) return;
        // The rows stay the same when only the settings change, so the painter must be made to run
        // again. The viewport is updated because that is where a table view draws its cells.
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* view = list->grid()->view(pane)) view->viewport()->update();
    };
    c->crmSettings.subscribe(page, repaint);
    c->settingsLoaded.subscribe(page, repaint);
    auto* pagerBox = new QVBoxLayout;
    column->addLayout(pagerBox);
    // Makes a new pager from the current figures, as PaginationFigures is a plain set of values
    // that does not follow the controller.
    const auto pager = [controller, pagerBox, page] {
        retireLayoutContents(pagerBox);
        if (!controller) return;
        PaginationFigures f{.from = controller->from.value(),
                            .to = controller->to.value(),
                            .totalDocs = controller->totalDocs.value(),
                            .pageNo = controller->pageNo.value(),
                            .limit = QString::number(controller->limit.value()),
                            .totalPages = controller->totalPages.value()};
        auto* p = new PaginationWidgetV2(
            f,
            [controller](int pageNo, int limit) {
                if (controller) controller->getPageData(pageNo, limit);
            },
            false, page);
        p->setObjectName(QStringLiteral("leadSourcePager"));
        pagerBox->addWidget(p);
    };
    pager();
    c->totalDocs.subscribe(page, pager);
    c->limit.subscribe(page, pager);
    return page;
}

QWidget* sourceCard(QPointer<LeadSourceController> c, const LeadSourceModel& source, QWidget* parent) {
    QFrame* card = makeListCard(QStringLiteral("leadSourceCard"), parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    column->addWidget(new CustomText(source.title.value_or(QString()), {.size = 16, .weight = 500}, card));
    column->addWidget(
        new CustomText(source.description.value_or(QString()), {.size = 12, .color = QColor(Qt::gray)}, card));
    column->addWidget(dividerLine());
    auto* row = new QHBoxLayout;
    row->addWidget(new CustomText(QStringLiteral("Status"), {.size = 13}, card), 1);
    const QString id = source.id.value_or(QString());
    // The handler runs long after this call, when the reference into the controller's list may no
    // longer hold, so it keeps its own copy.
    const LeadSourceModel copy = source;
    auto* toggle = new CustomToggleButtonV2(
        c->isActive(id),
        [c, copy](bool) {
            if (c) c->statusChangeHandler(copy);
        },
        {}, card);
    toggle->setObjectName(QStringLiteral("leadSourceSwitch"));
    // Turning settingsLoaded on rebuilds the cards, and that enables the switches.
    toggle->setEnabled(c->settingsLoaded.value());
    row->addWidget(toggle);
    column->addLayout(row);
    return card;
}

QWidget* smallView(LeadSourceController* c, QWidget* parent) {
    QPointer<LeadSourceController> controller(c);
    const CardColumn list = makeCardColumn(QStringLiteral("LeadSourceSmallView"), QString(), parent);
    QScrollArea* scroll = list.scroll;
    QWidget* body = list.body;
    QVBoxLayout* cards = list.cards;
    // Builds every card anew, since a card reads its source and switch state only once, when it is
    // made.
    const auto fill = [controller, cards, body] {
        retireLayoutContents(cards);
        if (!controller) return;
        for (const LeadSourceModel& s : controller->leadSources) cards->addWidget(sourceCard(controller, s, body));
    };
    fill();
    // The subscriptions are tied to the scroll area, the widget that holds the cards being
    // refilled.
    c->leadSources.subscribe(scroll, fill);
    c->crmSettings.subscribe(scroll, fill);
    c->settingsLoaded.subscribe(scroll, fill);
    return scroll;
}

}  // namespace

LeadSourceView::LeadSourceView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LeadSourceView"));
    Registry& r = Registry::instance();
    // Needed before find for a view made without the route's binding; after the binding it changes
    // nothing.
    r.lazyPutIfMissing<LeadSourceController>();
    LeadSourceController* c = r.find<LeadSourceController>();
    PageScaffold s = makePageScaffold(QStringLiteral("Lead Sources"), this);
    s.body->addWidget(
        new ResponsiveWidget([c] { return largeView(c, nullptr); }, {}, [c] { return smallView(c, nullptr); }, s.page),
        1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(s.page);
}

}  // namespace kemora::lead_source
