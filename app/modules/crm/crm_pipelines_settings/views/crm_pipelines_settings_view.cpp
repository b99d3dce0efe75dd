/*
 * Builds the pipelines settings page around one controller taken from the Registry. A
 * ResponsiveWidget chooses between a wide layout, with a grid and pager, and a narrow one, with a
 * column of cards. Both send refresh, create, status changes and the row actions to that same
 * controller. Data comes back through its observable fields: a change of the pipeline list refills
 * the cards, and a change of the total or the page limit rebuilds the pager. Callbacks that can
 * run later hold the controller in a QPointer and test it first.
 */
#include "app/modules/crm/crm_pipelines_settings/views/crm_pipelines_settings_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/crm_pipelines_settings/bindings/crm_pipelines_settings_binding.h"
#include "app/modules/crm/kit/controllers/create_pipeline_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/action_chip.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::crm_pipelines_settings {

namespace {

// The key goes through shownIcon() first, and a result other than the two tested falls back to the
// folder. The form's iconOf() uses the same mapping, so both must change together or the list
// shows another icon than the one picked.
IconKind pipelineIcon(const QString& key) {
    const QString shown = CreatePipelineController::shownIcon(key);
    if (shown == QLatin1String("coins")) return IconKind::cash;
    if (shown == QLatin1String("chartLine")) return IconKind::chart;
    return IconKind::folder;
}

// The form controller is made from the page controller's pipelineForm, and the callback passed to
// it reloads the list. The callback tests c again because the page controller may be gone by the
// time it runs.
void createPipeline(QPointer<CrmPipelinesSettingsController> c) {
    if (!c) return;
    CreatePipelineController::fresh(c->pipelineForm)->addPipeLineHandler([c] {
        if (c) fire(c->getData());
    });
}

// Shared by the grid and the cards. The point is in the anchor's own coordinates: the grid passes
// its viewport with the click position, a card passes its button with a point at the button's
// lower edge.
void actionMenu(QPointer<CrmPipelinesSettingsController> c, const QString& id, QWidget* anchor, const QPoint& at) {
    auto* menu = new QMenu(anchor);
    menu->setObjectName(QStringLiteral("pipelineActionMenu"));
    // popup() returns at once, so the menu cannot live on the stack; it is on the heap and deletes
    // itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList actions = CrmPipelinesSettingsController::pipelineActions();
    for (int i = 0; i < actions.size(); ++i)
        menu->addAction(actions.at(i), menu, [c, i, id] {
            // An action is known to the controller by its position alone, so the order of
            // pipelineActions() and the cases in runAction() must stay in step.
            if (c) c->runAction(i, id);
        });
    menu->popup(anchor->mapToGlobal(at));
}

// The switch of the "Status" column and the "Action ▾" chip: drawn in their cells, run on a click.
void watchCellClicks(ListGrid* list, QPointer<CrmPipelinesSettingsController> c) {
    // Taps are watched for these two column keys, so in the handler a key other than "isActive"
    // can only be "action".
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("isActive"), QStringLiteral("action")},
        [c](const RowTap& tap) {
            const QList<GridColumn>& columns = c->grid.tableColumns;
            // The tapped cell holds the switch or chip value, not the record's id, so the id is
            // read from the "id" column of the same row. That column must stay in tableColumns
            // even though nobody clicks it.
            const QString id =
                tap.cell.index.siblingAtColumn(columnIndex(columns, QStringLiteral("id"))).data().toString();
            if (tap.key == QLatin1String("isActive"))
                fire(c->statusChangeHandler(id));
            else
                actionMenu(c, id, tap.cell.view->viewport(), tap.pos());
            return true;
        });
}

// Draws a 36 by 20 track centred in the cell with a 16 wide knob, 2 from the edge on either side.
// With the centre at x = 100 the track runs from 82 to 118; the knob covers 100 to 116 when on and
// 84 to 100 when off.
void drawSwitch(QPainter& p, const QRect& cell, bool on) {
    // The painter is shared with the rest of the grid's drawing, so pen, brush and render hint are
    // put back at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(cell.center().x() - 18, cell.center().y() - 10, 36, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? ThemeHelper::primaryColor() : QColor(0xC8, 0xC8, 0xC8));
    p.drawRoundedRect(track, 10, 10);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(on ? track.right() - 18 : track.left() + 2, track.top() + 2, 16, 16));
    p.restore();
}

QWidget* pipelineGrid(CrmPipelinesSettingsController* c, QWidget* parent) {
    QPointer<CrmPipelinesSettingsController> controller(c);
    // A reference, not a copy: the painters below are written into the controller's own column
    // list. Building the layout again simply replaces them with equal ones.
    QList<GridColumn>& columns = c->grid.tableColumns;
    // The painters have to be in place before the columns go to the table model and the ListGrid
    // further down.
    for (GridColumn& col : columns) {
        if (col.key == QLatin1String("isActive"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
                drawSwitch(p, cell, value.toBool());
            };
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
                paintActionChip(p, cell);
            };
        if (col.key == QLatin1String("name"))
            col.painter = [controller](QPainter& p, const QRect& cell, const QVariant& value, const GridRow& row) {
                if (!controller) return;
                // The cell's value carries just the name, so the icon is looked up through the
                // row's id. If no pipeline with an id comes back, the cell is left unpainted.
                const PipeLineModel pipeline = controller->pipelineById(row.id);
                if (!pipeline.id) return;
                p.save();
                // The icon takes x offsets 8 to 28 in the cell and the text starts at 36, which
                // leaves a gap of 8 between them.
                const QRect icon(cell.left() + 8, cell.center().y() - 10, 20, 20);
                p.drawPixmap(
                    icon, iconPixmap(pipelineIcon(pipeline.icon.value_or(QString())), ThemeHelper::primaryColor(), 20));
                // White text when getThemeStatus() is false, a dark blue otherwise.
                p.setPen((!getThemeStatus()) ? QColor(Qt::white) : QColor::fromRgba(0xFF071524u));
                p.drawText(cell.adjusted(36, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, value.toString());
                p.restore();
            };
    }
    auto* rows = new RecordTableModel<PipeLineModel>(
        columns,
        [controller](const PipeLineModel& p, qsizetype i) {
            // The model counts rows from 0 while rowOf() gets a number counted from 1, so the
            // first record is passed as 1. Without a controller the row is empty.
            return controller ? controller->rowOf(p, int(i) + 1) : GridRow();
        },
        parent);
    // The model is bound to the observable list itself, which is why the wide layout has no refill
    // step of its own like the one for the cards.
    rows->bind(c->pipelines);
    auto* list = new ListGrid(c->grid,
                              {.variant = ListGridVariant::allRows,
                               .grid = {.style = {.borderRadius = 10, .rowHeight = 50}, .filterRow = true},
                               .rows = rows},
                              parent);
    list->setObjectName(QStringLiteral("PipelineTable"));
    watchCellClicks(list, controller);
    return list;
}

// Builds one card from the record as it is now. Missing optional fields become empty text, and a
// missing active flag counts as off.
QWidget* pipelineCard(const PipeLineModel& p, QPointer<CrmPipelinesSettingsController> c, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("pipelineCard"));
    // The selector limits the border to the card; a plain rule would also be inherited by the
    // labels inside. HexArgb keeps the alpha part, which QColor::name() drops by default.
    card->setStyleSheet(QStringLiteral("#pipelineCard { border: 1px solid %1; border-radius: 8px; }")
                            .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 8, 10);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(card);
    icon->setPixmap(iconPixmap(pipelineIcon(p.icon.value_or(QString())), ThemeHelper::primaryColor(), 20,
                               card->devicePixelRatioF()));
    head->addWidget(icon);
    auto* name = new CustomText(p.name.value_or(QString()), {.size = 14, .weight = 600}, card);
    name->setObjectName(QStringLiteral("pipelineCardName"));
    head->addWidget(name, 1);
    // Copied out because p is a reference into the controller's list, while the menu and switch
    // callbacks run long after this function has returned.
    const QString id = p.id.value_or(QString());
    auto* more = new RoundedIconButton(IconKind::more,
                                       {.iconColor = QColor(Qt::gray),
                                        .circleColor = QColor(Qt::transparent),
                                        .iconSize = 18,
                                        .padding = 4,
                                        .tooltip = QStringLiteral("Actions")},
                                       card);
    more->setObjectName(QStringLiteral("pipelineCardMenu"));
    QObject::connect(more, &QAbstractButton::clicked, more,
                     [c, id, more] { actionMenu(c, id, more, QPoint(0, more->height())); });
    head->addWidget(more);
    column->addLayout(head);
    column->addWidget(dividerLine());
    column->addWidget(
        new CustomText(QStringLiteral("Singular Name: ") + p.singularName.value_or(QString()), {.size = 13}, card));
    column->addWidget(
        new CustomText(QStringLiteral("Plural Name: ") + p.pluralName.value_or(QString()), {.size = 13}, card));
    auto* status = new QHBoxLayout;
    status->addWidget(new CustomText(QStringLiteral("Status"), {.size = 13}, card));
    status->addStretch(1);
    auto* toggle = new CustomToggleButtonV2(
        p.isActive.value_or(false),
        [c, id](bool) {
            // The new switch position is ignored: the controller gets only the id, as it does from
            // a click in the grid, and works out the new state itself.
            if (c) fire(c->statusChangeHandler(id));
        },
        {}, card);
    toggle->setObjectName(QStringLiteral("pipelineStatus"));
    status->addWidget(toggle);
    column->addLayout(status);
    return card;
}

// Both layouts share the scaffold and the refresh button. The wide branch returns early, so
// everything after it belongs to the small layout.
QWidget* settingsLayout(CrmPipelinesSettingsController* c, bool small) {
    QPointer<CrmPipelinesSettingsController> controller(c);
    PageScaffold s = makePageScaffold(QStringLiteral("Pipelines"));
    s.page->setObjectName(small ? QStringLiteral("CrmPipelinesSettingsSmallView")
                                : QStringLiteral("CrmPipelinesSettingsLargeView"));
    auto* refresh = new RefreshButtonMobile(
        [controller] {
            if (controller) fire(controller->getData());
        },
        s.page);
    refresh->setObjectName(QStringLiteral("refreshPipelines"));
    s.actions->addWidget(refresh);
    if (!small) {
        auto* create = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                         .titleColor = QColor(Qt::white),
                                         .iconColor = QColor(Qt::white),
                                         .onTap = [controller] { createPipeline(controller); },
                                         .title = QStringLiteral("Create Pipeline"),
                                         .icon = IconKind::add,
                                         .gap = 6},
                                        s.page);
        create->setObjectName(QStringLiteral("createPipeline"));
        s.actions->addWidget(create);
        auto* host = new QWidget(s.page);
        auto* column = new QVBoxLayout(host);
        column->setContentsMargins(12, 8, 12, 8);
        column->addWidget(pipelineGrid(c, host), 1);
        auto* pagerBox = new QVBoxLayout;
        column->addLayout(pagerBox);
        // The pager takes its figures when it is built, so a change means a new widget: the old
        // one is retired first, or two would stand below each other.
        const auto pager = [controller, pagerBox, host] {
            retireLayoutRows(pagerBox);
            if (!controller) return;
            auto* p = new PaginationWidgetV2(
                pagingFigures(*controller),
                [controller](int page, int limit) {
                    if (controller) controller->getPageData(page, limit);
                },
                false, host);
            p->setObjectName(QStringLiteral("pipelinesPager"));
            pagerBox->addWidget(p);
        };
        // Called once directly so the pager is there from the start, then again on each change of
        // the total or the limit.
        pager();
        c->totalDocs.subscribe(host, pager);
        c->limit.subscribe(host, pager);
        s.body->addWidget(host, 1);
        return s.page;
    }
    const FabCardColumn column = addFabCardColumn(s.body, s.page,
                                                  {.onAdd = [controller] { createPipeline(controller); },
                                                   .tooltip = QStringLiteral("Create Pipeline"),
                                                   .objectName = QStringLiteral("createPipelineFab"),
                                                   .rowMargins = QMargins(0, 0, 16, 12)});
    QVBoxLayout* cards = column.cards;
    QWidget* list = column.list;
    // All cards are replaced rather than updated one by one, so order, additions and removals need
    // no separate handling. The retiring comes before the controller test, so a vanished
    // controller leaves an empty column instead of cards that do nothing.
    const auto fill = [cards, list, controller] {
        retireLayoutRows(cards);
        if (!controller) return;
        for (const PipeLineModel& p : controller->pipelines) cards->addWidget(pipelineCard(p, controller, list));
    };
    fill();
    c->pipelines.subscribe(list, fill);
    return s.page;
}

}  // namespace

CrmPipelinesSettingsView::CrmPipelinesSettingsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CrmPipelinesSettingsView"));
    Registry& r = Registry::instance();
    // The builder has to be registered before find() asks for the controller. An existing
    // registration is kept, so the page also works when the route's binding has already run.
    r.lazyPutIfMissing<CrmPipelinesSettingsController>(&CrmPipelinesSettingsBinding::build);
    CrmPipelinesSettingsController* c = r.find<CrmPipelinesSettingsController>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The first builder gives the wide layout and the last the small one. Both capture the same
    // controller, so changing the width swaps the widgets but not the data behind them.
    column->addWidget(new ResponsiveWidget([c] { return settingsLayout(c, false); }, {},
                                           [c] { return settingsLayout(c, true); }, this));
}

}  // namespace kemora::crm_pipelines_settings
