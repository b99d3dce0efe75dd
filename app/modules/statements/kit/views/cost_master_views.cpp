/*
 * Builds the list screen and the form screen of a cost master. The list screen switches between a
 * paged grid and a column of cards; both take their rows from the model that options.rows makes
 * and ask the controller's getData for a reload. In the grid, a painted "Action" button and a tap
 * watcher work as a pair, while the cards are real widgets rebuilt whenever the model signals a
 * change. The form screen uses one builder for both widths and leaves saving to onSave.
 */
#include "app/modules/statements/kit/views/cost_master_views.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/statements/kit/controllers/cost_master_list.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::statements_kit {

namespace {

// The button in the "action" column is only painted, so clicks have to be recognised from the cell
// tapped. The columns are fetched through a callback, which reads the controller's current list
// when it is called.
void watchRowMenuTaps(ListGrid* list, CostMasterList* c, std::function<void(const QString&, bool)> onEdit) {
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [onEdit](const RowTap& tap) {
            QTableView* view = tap.cell.view;
            const QModelIndex index = tap.cell.index;
            const QString id = tap.row.id;
            // Rows without an id have no record to edit; the painter in largeList leaves their
            // cell blank for the same reason.
            if (id.isEmpty()) return true;
            auto* menu = new QMenu(view);
            menu->setObjectName(QStringLiteral("costRowMenu"));
            // A new menu is made for each tap. Without this attribute closed menus would pile up
            // as children of the table view until the view itself was destroyed.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            auto edit = onEdit;
            // The true asks for a reload after the form closes. The callback and the id are copied
            // because popup() returns at once and the choice comes later.
            menu->addAction(QStringLiteral("Edit"), menu, [edit, id] { edit(id, true); });
            // visualRect is in viewport coordinates, so the mapping goes through the viewport;
            // mapping from the view itself would put the menu off by the size of the headers.
            menu->popup(view->viewport()->mapToGlobal(view->visualRect(index).bottomLeft()));
            return true;
        });
}

QWidget* largeList(CostMasterList* c, const CostListOptions& o) {
    QPointer<CostMasterList> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("CostListLargeScreen"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 8, 16, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(o.title, {.size = 16, .weight = 500}));
    bar->addStretch(1);
    auto* refresh = new RefreshButton(
        [self] {
            // Reloads from 0 but keeps the limit the controller currently has.
            if (self) self->getData(0, self->limit());
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    if (o.onCategories) {
        auto* categories = new IconButtonV2({.bgColor = Qt::transparent,
                                             .onTap = o.onCategories,
                                             .title = QStringLiteral("Categories"),
                                             .icon = IconKind::add,
                                             .gap = 4,
                                             .showBorder = true});
        categories->setObjectName(QStringLiteral("categoriesButton"));
        bar->addWidget(categories);
    }
    auto* add = new IconButtonV2({.bgColor = Qt::transparent,
                                  .onTap = o.onNew,
                                  .title = o.newLabel,
                                  .icon = IconKind::add,
                                  .gap = 4,
                                  .showBorder = true});
    add->setObjectName(QStringLiteral("newButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    // The columns belong to the controller and are changed in place, before the grid is built over
    // them. Since they can outlive this view, the painter captures nothing from it, and building
    // the layout again simply sets the painter anew.
    for (GridColumn& col : c->grid.tableColumns)
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                if (row.id.isEmpty()) return;
                // The button is the cell less 10 at each side and 6 above and below, so a cell of
                // 100 by 40 gives a button of 80 by 28.
                const QRect button = cell.adjusted(10, 6, -10, -6);
                paintRounded(p, button, 6, withOpacity(ThemeHelper::primaryColor(), 0.12), Qt::transparent, 0);
                p.setPen(ThemeHelper::primaryColor());
                p.setFont(appFont(12, 500));
                // "Action" and the chevron of its menu, centred together.
                const int chevron = 14, gap = 4;
                const int textWidth = p.fontMetrics().horizontalAdvance(QStringLiteral("Action"));
                // Text, gap and chevron are centred as one group. With a text 40 wide the group is
                // 40 + 4 + 14 = 58, so for a centre at x 60 the text starts at 31 and the chevron
                // at 31 + 40 + 4 = 75.
                const int left = button.center().x() - (textWidth + gap + chevron) / 2;
                p.drawText(QRect(left, button.top(), textWidth, button.height()), Qt::AlignCenter,
                           QStringLiteral("Action"));
                // The icon is asked for at the device's pixel ratio so that it stays sharp on
                // scaled displays; 1.0 stands in when the painter has no device.
                const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
                p.drawPixmap(QRect(left + textWidth + gap, button.center().y() - chevron / 2, chevron, chevron),
                             iconPixmap(IconKind::chevronDown, ThemeHelper::primaryColor(), chevron, dpr));
            };
    // The footer depends on whether a sort or filter is applied, and counts as hidden once the
    // controller is gone. The row model is made with view as its parent, so it goes away with this
    // layout.
    auto* list = new ListGrid(
        c->grid, {.variant = ListGridVariant::serverPaging,
                  .grid = {.filterRow = true, .footerShown = [self] { return self && self->isSortOrFilterApplied(); }},
                  .rows = o.rows(view),
                  .onServerStateChanged = sortAndFiltersTo(self)});
    list->setObjectName(QStringLiteral("costGrid"));
    watchRowMenuTaps(list, c, o.onEdit);
    column->addWidget(list, 1);
    column->addWidget(listPagerSlot(c, QString(), nullptr));
    return view;
}

QWidget* smallList(CostMasterList* c, const CostListOptions& o) {
    QPointer<CostMasterList> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("CostListSmallScreen"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(12, 8, 12, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(o.title, {.size = 16, .weight = 500}), 1);
    auto* refresh = new RefreshButtonMobile([self] {
        if (self) self->getData(0, self->limit());
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    if (o.onCategories) {
        auto* categories = new AppBarButtonMobile(IconKind::folder, o.onCategories);
        categories->setObjectName(QStringLiteral("categoriesButton"));
        bar->addWidget(categories);
    }
    column->addLayout(bar);
    // The body is shared because show is copied into several signal connections that outlive this
    // function; each copy keeps it alive.
    auto body = std::make_shared<SwapBody>();
    body->place(column);
    // Added after the body so that it sits beneath the cards. The floating button below also uses
    // its top edge as a reference.
    QWidget* pager = listPagerSlot(c, QString(), nullptr);
    column->addWidget(pager);
    GridModel* rows = o.rows(view);
    // Rebuilds all the cards from the rows the model holds at that moment. The scroll area is new
    // each time too, so the list is back at its top after a rebuild. Once the controller is gone
    // the body is only cleared.
    auto show = [self, body, o, rows] {
        if (!self) return body->clear();
        const ScrollingColumn pane = scrollingColumnToFill();
        auto* scroll = pane.scroll;
        auto* inner = pane.body;
        auto* cards = pane.column;
        cards->setSpacing(10);
        for (const GridRow& row : rows->heldRows()) {
            auto* card = new QFrame;
            card->setObjectName(QStringLiteral("costCard"));
            card->setStyleSheet(QStringLiteral("#costCard{border:1px solid rgba(128,128,128,50);border-radius:10px;}"));
            auto* v = new QVBoxLayout(card);
            auto* top = new QHBoxLayout;
            // Cells are addressed by position, so the name is found through its column key. This
            // relies on the model's cells being in the order of the controller's tableColumns.
            const int nameAt = columnIndex(self->grid.tableColumns, QStringLiteral("name"));
            top->addWidget(
                new CustomText(row.cells.value(nameAt).toString(), {.size = 15, .weight = 500, .maxLines = 2}), 1);
            // The id is copied because the sheet is opened after this loop, and the row it refers
            // to, are gone.
            const QString id = row.id;
            auto edit = o.onEdit;
            // The sheet offers "Edit" only: nothing on the server deletes a category or a centre.
            auto* more = new IconButtonV2({.bgColor = Qt::transparent,
                                           .onTap =
                                               [edit, id] {
                                                   customBottomSheetMobile([edit, id] {
                                                       return sheetOptionTiles({QStringLiteral("Edit")},
                                                                               {IconKind::edit}, {[edit, id] {
                                                                                   // The false tells onEdit not to reload afterwards,
                                                                                   // unlike the grid's menu; the cards pick up a saved
                                                                                   // record from the model's signals.
                                                                                   if (edit) edit(id, false);
                                                                               }});
                                                   });
                                               },
                                           .icon = IconKind::more,
                                           .showBorder = true});
            more->setObjectName(QStringLiteral("costCardMore"));
            more->setToolTip(QStringLiteral("More"));
            top->addWidget(more);
            v->addLayout(top);
            v->addWidget(dividerLine());
            if (o.cardLines)
                for (const auto& [label, value] : o.cardLines(id)) {
                    auto* line = new QHBoxLayout;
                    line->addWidget(new CustomText(label, {.size = 12}));
                    line->addStretch(1);
                    // The match is on the exact label, colon included. A line labelled
                    // "Description:" is drawn grey at weight 400, and other lines in the ink
                    // colour at 500.
                    const bool described = label == QLatin1String("Description:");
                    line->addWidget(new CustomText(value, {.size = 12,
                                                           .color = described ? QColor(Qt::gray) : inkColor(),
                                                           .weight = described ? 400 : 500}));
                    v->addLayout(line);
                }
            cards->addWidget(card);
        }
        // The stretch takes up the spare height, so a few cards stay at the top instead of
        // spreading out.
        cards->addStretch(1);
        scroll->setWidget(inner);
        body->showWidget(scroll);
    };
    // The cards follow the list: a new page, and a record the form saved.
    QObject::connect(rows, &QAbstractItemModel::modelReset, view, show);
    // Passing view as the context ends these connections with the layout, so show cannot run for
    // cards whose view has been destroyed.
    QObject::connect(rows, &QAbstractItemModel::dataChanged, view, show);
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, view, show);
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, view, show);
    // The signals report only later changes, so the rows already in the model are drawn here.
    show();
    // The round "+" floats at the foot of the list, above the pager.
    auto* fab = new QToolButton(view);
    fab->setObjectName(QStringLiteral("newButton"));
    fab->setToolTip(o.newLabel);
    fab->setAccessibleName(o.newLabel);
    fab->setIcon(makeIcon(IconKind::add, QColor(Qt::white), 26));
    fab->setIconSize(QSize(26, 26));
    // The fixed size and the 28 pixel radius in the style belong together: half of 56 makes the
    // button a circle.
    fab->setFixedSize(56, 56);
    fab->setCursor(Qt::PointingHandCursor);
    fab->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 28px; }")
                           .arg(ThemeHelper::primaryColor().name()));
    QObject::connect(fab, &QToolButton::clicked, fab, [onNew = o.onNew] {
        if (onNew) onNew();
    });
    // The button is a child of view but in none of its layouts, since a layout would not let it
    // overlap the cards. This filter positions it by hand whenever a watched widget changes.
    struct Float : QObject {
        QWidget* button;
        QPointer<QWidget> pager;
        Float(QWidget* owner, QWidget* b, QWidget* p) : QObject(owner), button(b), pager(p) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::Move ||
                e->type() == QEvent::LayoutRequest) {
                QWidget* w = button->parentWidget();
                // Positions are in view's coordinates, which suits the pager because it sits
                // directly in view's layout. For a view of 400 by 700 with the pager's top at 650,
                // the button goes to x 400 - 56 - 16 = 328 and y 650 - 56 - 12 = 582; with the
                // pager hidden, y is 700 - 56 - 12 = 632.
                const int foot = pager && pager->isVisible() ? pager->geometry().top() : w->height();
                button->move(w->width() - button->width() - 16, foot - button->height() - 12);
                // Keeps the button above its siblings, which would otherwise cover it if stacked
                // later.
                button->raise();
            }
            // Returning true would swallow the event, and view and pager still need their own
            // resize and layout handling.
            return false;
        }
    };
    auto* floating = new Float(view, fab, pager);
    // Both widgets are watched because either can move the foot: view when the window is resized,
    // the pager when it appears or shifts. The filter is owned by view, the parent of the button
    // it moves.
    view->installEventFilter(floating);
    pager->installEventFilter(floating);
    return view;
}

}  // namespace

// The options are copied into both builders, as a layout can be built after this call has
// returned. Each layout draws options.title in its own bar.
QWidget* costListView(CostMasterList* list, CostListOptions options) {
    QPointer<CostMasterList> c(list);
    PageScaffold frame = makePageScaffold(QString());
    frame.body->addWidget(new ResponsiveWidget([c, options]() -> QWidget* { return largeList(c, options); }, {},
                                               [c, options]() -> QWidget* { return smallList(c, options); }),
                          1);
    return frame.page;
}

QWidget* costFormView(CostFormOptions o) {
    PageScaffold frame = makePageScaffold(o.title);
    // Called once per layout with its own widgets, but both use the caller's two text controllers,
    // so those must outlive the page.
    auto form = [o](bool compact) -> QWidget* {
        auto* box = new QWidget;
        auto* grid = new QGridLayout(box);
        auto* name = new CustomInputFormField(
            {.controller = o.name, .hintText = o.nameTitle, .autofocus = true, .required = false});
        name->setObjectName(QStringLiteral("nameField"));
        auto* description = new CustomInputFormField(
            {.controller = o.description, .hintText = QStringLiteral("Description"), .required = false});
        description->setObjectName(QStringLiteral("descriptionField"));
        QList<QWidget*> slots{new FormChildWithTitle(o.nameTitle, name, {.isRequired = true}),
                              new FormChildWithTitle(QStringLiteral("Description"), description)};
        // In the wide form an empty widget takes the third column when there is no third field, so
        // name and description do not stretch across its place. The compact form stacks its fields
        // and needs no filler.
        if (o.thirdField)
            slots << new FormChildWithTitle(QStringLiteral("Parent Category"), o.thirdField(), {.isRequired = true});
        else if (!compact)
            slots << new QWidget;
        // The slot number is the row in the compact form and the column in the wide one: slot 2
        // goes to row 2, column 0 or to row 0, column 2.
        for (int i = 0; i < slots.size(); ++i)
            compact ? grid->addWidget(slots[i], i, 0) : grid->addWidget(slots[i], 0, i);
        auto* outer = new QWidget;
        auto* v = new QVBoxLayout(outer);
        v->addWidget(new ContainerWrapper(box, {.title = o.cardTitle, .subtitle = o.cardSubtitle}));
        v->addStretch(1);
        if (compact)
            v->addWidget(new ActionButtonsSmallScreen(o.onSave, [] { guardedBack(); }));
        else {
            // Both widths cancel through guardedBack instead of closing the page directly, so the
            // leave guard applies either way.
            auto* buttons = new QHBoxLayout;
            buttons->addStretch(1);
            auto* cancel = new CancelButton(guardedBack, QStringLiteral("Cancel"), {.width = 200, .height = 45});
            cancel->setObjectName(QStringLiteral("cancelButton"));
            auto* save = new SaveButton(QStringLiteral("Save"), o.onSave, {.width = 200, .height = 45});
            save->setObjectName(QStringLiteral("saveButton"));
            buttons->addWidget(cancel);
            buttons->addWidget(save);
            v->addLayout(buttons);
        }
        return outer;
    };
    frame.body->addWidget(new ResponsiveWidget([form] { return form(false); }, {}, [form] { return form(true); }), 1);
    return frame.page;
}

}  // namespace kemora::statements_kit
