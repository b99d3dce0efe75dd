/*
 * Shows the reminders as a grid on wide windows and as cards on narrow ones; remindersSection
 * hands both builders to a ResponsiveWidget. Both views read the controller's reminders list and
 * send the user's actions back to the controller, so neither keeps reminders of its own. In the
 * grid, painters set on the controller's columns draw the avatars and the action chip,
 * watchActionClicks turns a click in the chip's column into a menu, and a new sort or filter goes
 * to the controller, which reloads.
 */
#include "app/modules/crm/kit/views/reminders_section.h"

#include "app/helpers/avathar_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/controllers/reminders_controller.h"
#include "app/modules/crm/kit/views/crm_list_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/action_chip.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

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

namespace kemora::crm_kit {

namespace {

// popup() returns at once and the actions run later, so they hold their own copy of the id and a
// weak pointer to the controller. The menu deletes itself on closing. The point is in the anchor's
// coordinates and is turned into a screen position here.
void rowMenu(QPointer<RemindersController> c, const QString& id, QWidget* anchor, const QPoint& at) {
    auto* menu = new QMenu(anchor);
    menu->setObjectName(QStringLiteral("reminderActionMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Edit"), menu, [c, id] {
        if (c) c->editReminder(id);
    });
    menu->addAction(QStringLiteral("Delete"), menu, [c, id] {
        if (c) c->askDelete(id);
    });
    menu->popup(anchor->mapToGlobal(at));
}

// Listens to the column with the key "action" only. The reminder's id is read from the "id" cell
// of the same row, whose position is looked up at the moment of the click, so tableColumns must
// hold a column with that key.
void watchActionClicks(ListGrid* list, QPointer<RemindersController> c) {
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [c](const RowTap& tap) {
            const QString id = tap.cell.index.siblingAtColumn(columnIndex(c->grid.tableColumns, QStringLiteral("id")))
                                   .data()
                                   .toString();
            rowMenu(c, id, tap.cell.view->viewport(), tap.pos());
            return true;
        });
}

// Draws one round badge per user from the left, 20 wide with a gap of 2: in a cell that starts at
// x = 100 they stand at 106, 128 and 150. Without users nothing is drawn. The painter is the
// caller's, so its font, pen and brush are put back at the end.
void drawAvatars(QPainter& p, const QRect& cell, const QList<UserModel>& users) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(8);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    int x = cell.left() + 6;
    const QList<QColor>& colors = AvatharHelper::colors();
    for (const UserModel& u : users) {
        const QString name = u.name.value_or(QString());
        const QRect badge(x, cell.center().y() - 10, 20, 20);
        p.setPen(Qt::NoPen);
        // The name picks the colour, so a user looks the same in all rows: a hash of 17 over 5
        // colours gives index 2. The remainder is taken unsigned, which keeps the index from going
        // negative. The list of colours must not be empty, or this divides by zero.
        p.setBrush(colors.at(int(qHash(name) % uint(colors.size()))));
        p.drawEllipse(badge);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, AvatharHelper::initials(name));
        x += 22;
    }
    p.restore();
}

// c is read directly while the page is built and must be live; the callbacks use the weak pointer
// instead, as they can fire later.
QWidget* largeList(RemindersController* c, QWidget* parent) {
    QPointer<RemindersController> controller(c);
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("RemindersLargeView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 16, 20, 10);
    auto* head = new QHBoxLayout;
    head->addWidget(new CustomText(QStringLiteral("Reminders"), {.size = 18, .weight = 600}, page), 1);
    auto* refresh = new RefreshButton(
        [controller] {
            if (controller) controller->reload();
        },
        false, page);
    refresh->setObjectName(QStringLiteral("refreshReminders"));
    head->addWidget(refresh);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [controller] {
                                          if (controller) controller->addReminder();
                                      },
                                  .title = QStringLiteral("Add Reminder"),
                                  .icon = IconKind::add,
                                  .gap = 5},
                                 page);
    add->setObjectName(QStringLiteral("addReminder"));
    head->addWidget(add);
    addExportButtons(
        head,
        [controller] {
            if (controller) fire(controller->exportToPdf());
        },
        [controller] {
            if (controller) fire(controller->exportToCsv());
        },
        page);
    column->addLayout(head);
    // This changes the controller's own columns by reference and has to come before the model and
    // the grid are built from them. Building the view again just sets the two painters anew.
    for (GridColumn& col : c->grid.tableColumns) {
        if (col.key == QLatin1String("toUsers"))
            col.painter = [controller](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // The users are looked up by the row's id when the cell is painted; the cell's own
                // value is ignored.
                if (controller) drawAvatars(p, cell, controller->reminderById(row.id).toUsers);
            };
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
                paintActionChip(p, cell);
            };
    }
    // Rows are numbered from 1: the record at index 0 is passed to reminderRow as 1. With the
    // controller gone, the converter gives an empty row.
    auto* rows = new RecordTableModel<ReminderModel>(
        c->grid.tableColumns,
        [controller](const ReminderModel& r, qsizetype i) {
            return controller ? controller->reminderRow(r, int(i) + 1) : GridRow();
        },
        page);
    rows->bind(c->reminders);
    auto* grid = new ListGrid(c->grid,
                              {.variant = ListGridVariant::allRows,
                               .grid = {.style = {.borderRadius = 10, .rowHeight = 50}, .filterRow = true},
                               .rows = rows},
                              page);
    grid->setObjectName(QStringLiteral("RemindersTable"));
    watchActionClicks(grid, controller);
    // Sorting reloads; new column filters reload from the first page, clearing them once more.
    const auto watch = [controller](DataGrid* g) {
        if (!g) return;
        // stateChanged doesn't say what has changed, so the last sort is remembered to tell the
        // cases apart. It sits behind a shared pointer because the lambda has to update it from
        // one signal to the next.
        auto last = std::make_shared<std::optional<GridSort>>(g->sort());
        QObject::connect(g, &DataGrid::stateChanged, g, [controller, g, last] {
            if (!controller) return;
            // The new sort is stored before the reload, so a stateChanged sent during the reload
            // compares equal and isn't taken for another sort. The return keeps a mere sort change
            // away from gridFiltersChanged; a state change with the same sort goes there.
            if (g->sort() != *last) {
                *last = g->sort();
                controller->reload();
                return;
            }
            controller->gridFiltersChanged(g->filters());
        });
    };
    // Covers the grid that exists now, if there is one, and those announced later by gridBuilt.
    // Each call remembers a sort of its own, starting from the one the grid has at that time.
    watch(grid->grid());
    QObject::connect(grid, &ListGrid::gridBuilt, grid, watch);
    // The pager is given as a builder, and its figures are read from the controller when that
    // builder runs. reminders and totalPages are passed along as the fields the pager depends on.
    addGridAndPager(column, page, grid, c, c->isLoading,
                    {.loadingName = QStringLiteral("remindersLoading"),
                     .pager =
                         [controller, page] {
                             auto* p = new PaginationWidgetV2(
                                 pagingFigures(*controller),
                                 [controller](int pageNo, int limit) {
                                     if (controller) controller->getDataPagination(pageNo, limit);
                                 },
                                 true, page);
                             p->setObjectName(QStringLiteral("remindersPager"));
                             return p;
                         },
                     .pagerFields = {&c->reminders, &c->totalPages}});
    return page;
}

// One line of a card: the label takes the spare width and so pushes the value to the right edge.
// The layout moves value into this row, whatever parent it was created with.
QWidget* detail(IconKind icon, const QString& label, QWidget* value, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* glyph = new QLabel(row);
    glyph->setPixmap(iconPixmap(icon, QColor(Qt::gray), 14, row->devicePixelRatioF()));
    line->addWidget(glyph);
    line->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}, row), 1);
    line->addWidget(value);
    return row;
}

// Builds the card from the reminder as it is now; a missing title or description becomes an empty
// text. The card offers editing only, while deleting is in the grid's row menu.
QWidget* reminderCard(QPointer<RemindersController> c, const ReminderModel& r, QWidget* parent) {
    QFrame* card = makeListCard(QStringLiteral("reminderCard"), parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    auto* top = new QHBoxLayout;
    top->addWidget(new RoundedIconButton(
        IconKind::bell,
        {.iconColor = Qt::white, .circleColor = ThemeHelper::primaryColor(), .iconSize = 16, .padding = 8}, card));
    auto* titles = new QVBoxLayout;
    auto* title = new CustomText(r.title.value_or(QString()), {.size = 14, .weight = 500}, card);
    title->setObjectName(QStringLiteral("reminderCardTitle"));
    titles->addWidget(title);
    titles->addWidget(new CustomText(r.description.value_or(QString()), {.size = 12}, card));
    top->addLayout(titles, 1);
    // Copied, because the edit button lives on after the reference r may have ended.
    const QString id = r.id.value_or(QString());
    auto* edit = new RoundedIconButton(IconKind::edit,
                                       {.iconColor = inkColor(),
                                        .circleColor = Qt::transparent,
                                        .iconSize = 15,
                                        .padding = 6,
                                        .onTap =
                                            [c, id] {
                                                if (c) c->editReminder(id);
                                            }},
                                       card);
    edit->setObjectName(QStringLiteral("editReminder"));
    top->addWidget(edit);
    column->addLayout(top);
    column->addWidget(dividerLine());
    auto* date = new CustomText(RemindersController::dateText(r), {.size = 13, .weight = 500}, card);
    date->setObjectName(QStringLiteral("reminderCardDate"));
    column->addWidget(detail(IconKind::calendar, QStringLiteral(" Date"), date, card));
    auto* time = new CustomText(RemindersController::timeText(r), {.size = 13, .weight = 500}, card);
    time->setObjectName(QStringLiteral("reminderCardTime"));
    column->addWidget(detail(IconKind::clock, QStringLiteral(" Time"), time, card));
    auto* people = new QWidget(card);
    auto* avatars = new QHBoxLayout(people);
    avatars->setContentsMargins(0, 0, 0, 0);
    avatars->setSpacing(2);
    for (const UserModel& u : r.toUsers)
        avatars->addWidget(getAvatharFillColor(u.name.value_or(QString()), 20, 8, std::nullopt, people));
    column->addWidget(detail(IconKind::user, QStringLiteral(" Assigned To"), people, card));
    return card;
}

// The list is named by a member pointer and the cards come from reminderCard, so its parameters, a
// weak controller, the record and the parent, have to fit what cardList calls.
QWidget* smallList(RemindersController* c, QWidget* parent) {
    return cardList(QStringLiteral("RemindersSmallView"), QStringLiteral("Reminders"), c,
                    &RemindersController::reminders, &reminderCard, parent);
}

}  // namespace

// The builders hold c as a plain pointer, so the controller has to outlive the section. The middle
// builder is left empty: the grid and the cards are the only layouts given. Both are built without
// a parent, for ResponsiveWidget to place.
QWidget* remindersSection(RemindersController* c, QWidget* parent) {
    return new ResponsiveWidget([c] { return largeList(c, nullptr); }, {}, [c] { return smallList(c, nullptr); },
                                parent);
}

}  // namespace kemora::crm_kit
