/*
 * Shows the projects list as a paged grid on large windows and as scrolling cards on small ones,
 * with a filter panel at the side. Both layouts and the panel work on one ProjectsViewController
 * from the registry: taps and buttons call its handlers or push a route, and the widgets redraw
 * from its observable values. Callbacks that may run later mostly hold the controller through a
 * QPointer and do nothing once it is gone. In the large layout the columns have to be fitted and
 * given their painters before the model is made from them.
 */
#include "app/modules/projects/kit/views/projects_view_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/projects/kit/bindings/projects_view_binding.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::projects_kit {

namespace {

// Marks editing and deleting in the grid, and the Edit button and end date on the cards.
const QColor kOrange = QColor::fromRgba(0xFFF6761A);

// The first call registers the controller with session scope; later calls find that same one, so
// page, search and filters outlast the view that showed them for as long as the registration
// stands.
ProjectsViewController* projects() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<ProjectsViewController>())
        return r.put<ProjectsViewController>(&ProjectsViewBinding::build, Scope::Session);
    return r.find<ProjectsViewController>();
}

// An invalid QVariant, the default, means the route is pushed without arguments. That is how
// "/add-project" is opened for a new project, while openEdit passes it a list. Without a navigator
// nothing happens.
void push(const QString& route, QVariant arguments = {}) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = arguments.isValid() ? nav->pushNamed(route, arguments) : nav->pushNamed(route);
        Q_UNUSED(task);
    }
}

void openDetail(const QString& id) {
    push(QStringLiteral("/project-detail"), QVariantList{id});
}

// The project form, editing: its closing returns the list to page 0, 25 rows (search and filters kept).
void openEdit(ProjectsViewController* c, const QString& id) {
    // The record is looked up by id at the moment of the tap, so an id the controller does not
    // know, or a null controller, opens nothing.
    const ProjectModel* p = c ? c->project(id) : nullptr;
    if (!p) return;
    QPointer<ProjectsViewController> self(c);
    // Declared as std::function<void()> and not auto, because QVariant stores the exact type:
    // whoever unpacks the argument has to ask for this one, and a bare lambda's type could not be
    // named there.
    const std::function<void()> reload = [self] {
        if (!self) return;
        auto task = self->filterHandler();
        Q_UNUSED(task);
    };
    // The arguments go by position: the editing flag, a copy of the project, then the reload
    // callback. The copy keeps the form independent of the list, whose records may be replaced
    // while the form is open.
    push(QStringLiteral("/add-project"), QVariantList{true, QVariant::fromValue(*p), QVariant::fromValue(reload)});
}

// Only looks up the name to go with the id; the deletion itself is left to the controller's
// handler. A project without a name is passed with an empty one.
void askDelete(ProjectsViewController* c, const QString& id) {
    const ProjectModel* p = c ? c->project(id) : nullptr;
    if (!p) return;
    c->deleteProjectHandler(id, p->name.value_or(QString()));
}

// The "•••" cell: View, Edit and Delete side by side; the name cell opens the detail.
void watchRowTaps(ListGrid* list, ProjectsViewController* c) {
    // The controller is captured as a plain pointer here, unlike in the button callbacks; it is
    // also handed to RowTaps as the second argument. The columns are read through it when asked
    // for, so the current ones are used.
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("name"), QStringLiteral("action")},
        [c](const RowTap& tap) {
            const QString id = tap.row.id;
            if (tap.key == QLatin1String("name")) {
                openDetail(id);
                return true;
            }
            // The cell is split into three equal parts from the left: 0 is View, 1 is Edit and the
            // rest Delete. The order has to match the icons painted in largeView, otherwise a tap
            // on one icon would run another's action.
            const int third = tap.slot(3);
            if (third == 0)
                openDetail(id);
            else if (third == 1)
                openEdit(c, id);
            else
                askDelete(c, id);
            return true;
        });
}

// The builder makes a whole new pager from the controller's current figures each time it is
// called. The list after it names the six observables the builder reads, so a further figure shown
// in the pager belongs in both places.
QWidget* pager(ProjectsViewController* c) {
    QPointer<ProjectsViewController> self(c);
    return pagerSlot(
        [self]() -> QWidget* {
            if (!self) return new QWidget;
            auto* p = new PaginationWidgetV2({.from = self->firstRecord(),
                                              .to = self->lastRecord(),
                                              .totalDocs = self->totalRecords(),
                                              .pageNo = self->pageNumber(),
                                              .limit = QString::number(self->pageSize()),
                                              .totalPages = self->totalPages()},
                                             [self](int page, int limit) {
                                                 // Checked again because the pager can outlive the
                                                 // builder's own check: a page may be chosen long
                                                 // after it was made.
                                                 if (!self) return;
                                                 auto task = self->getDataByPage(page, limit);
                                                 Q_UNUSED(task);
                                             });
            p->setObjectName(QStringLiteral("projectsPager"));
            return p;
        },
        {&c->firstRecord, &c->lastRecord, &c->totalRecords, &c->pageNumber, &c->pageSize, &c->totalPages}, nullptr);
}

// With `toFirstPage` the list starts again through filterHandler, otherwise getData loads it. The
// large bar passes false, as its pager shows where the user is; the small bar and the filter panel
// pass true.
void refresh(ProjectsViewController* c, bool toFirstPage) {
    if (!c) return;
    auto task = toFirstPage ? c->filterHandler() : c->getData();
    Q_UNUSED(task);
}

QWidget* largeView(ProjectsViewController* c, bool topLevel) {
    QPointer<ProjectsViewController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("ProjectViewLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 8);
    auto* bar = new QHBoxLayout;
    // The back button appears only when the page stands on its own, not when it is placed inside
    // another one.
    if (topLevel) {
        auto* back = new IconButtonV2(
            {.bgColor = Qt::transparent, .onTap = [] { navigatorBack(); }, .icon = IconKind::chevronLeft});
        back->setObjectName(QStringLiteral("back"));
        bar->addWidget(back);
    }
    bar->addWidget(new CustomText(QStringLiteral("Projects"), {.size = 17, .weight = 600}));
    bar->addStretch(1);
    auto* again = new RefreshButton([self] { refresh(self, false); }, false);
    again->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(again);
    auto* filter = new IconButtonV2({.bgColor = Qt::transparent,
                                     .onTap =
                                         [self] {
                                             if (self) openProjectsFilter(self);
                                         },
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 4,
                                     .showBorder = true});
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filter);
    auto* add = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                  .onTap = [] { push(QStringLiteral("/add-project")); },
                                  .title = QStringLiteral("New"),
                                  .icon = IconKind::add,
                                  .gap = 4});
    add->setObjectName(QStringLiteral("newProjectButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    // The shares are of the window; the area's side list and margins take the rest.
    fitPercentWidths(c->grid.tableColumns, 78);
    // The painters are put on the controller's own columns, so they are set anew on each build of
    // this layout. They capture nothing and therefore hold no pointer to a view that may be gone.
    for (GridColumn& col : c->grid.tableColumns) {
        if (col.key == QLatin1String("name"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
                // The name is underlined in the primary colour to look like a link, since a tap on
                // it opens the detail.
                QFont f = p.font();
                f.setUnderline(true);
                p.setFont(f);
                p.setPen(ThemeHelper::primaryColor());
                p.drawText(cell.adjusted(8, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, value.toString());
            };
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // A row without an id has no project to act on, so its cell stays empty.
                if (row.id.isEmpty()) return;
                const int s = 18;
                // The pixmaps are made for the screen's pixel ratio, otherwise the icons would
                // look blurred on high-density displays. A painter without a device counts as 1.
                const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
                // View, Edit, Delete, in the order watchRowTaps expects.
                const QList<std::pair<IconKind, QColor>> icons{{IconKind::zoom, ThemeHelper::primaryColor()},
                                                               {IconKind::edit, kOrange},
                                                               {IconKind::remove, kOrange}};
                for (int i = 0; i < 3; ++i) {
                    // Centres each icon in its third of the cell, at 1/6, 3/6 and 5/6 of the
                    // width. In a cell 120 wide starting at 0 the centres are 20, 60 and 100, so
                    // the 18 pixel icons start at 11, 51 and 91.
                    const int x = cell.left() + cell.width() * (2 * i + 1) / 6 - s / 2;
                    p.drawPixmap(QRect(x, cell.center().y() - s / 2, s, s),
                                 iconPixmap(icons[i].first, icons[i].second, s, ratio));
                }
            };
    }
    // The row builder captures its own copy of the columns at this point, so changes made to the
    // grid's columns afterwards do not reach it. That is why the widths and painters come first.
    auto* rows = new RecordTableModel<ProjectModel>(
        c->grid.tableColumns,
        [columns = c->grid.tableColumns](const ProjectModel& p) { return projectRow(columns, p); }, view);
    // The model follows the controller's list from here on, so a reload needs no call from this
    // view.
    rows->bind(c->projects);
    // All rows are shown because the controller holds just the loaded page; moving between pages
    // is the work of the pager under the grid, which asks the controller for another one.
    auto* list =
        new ListGrid(c->grid, {.variant = ListGridVariant::allRows, .grid = {.filterRow = true}, .rows = rows});
    list->setObjectName(QStringLiteral("projectsGrid"));
    watchRowTaps(list, c);
    column->addWidget(list, 1);
    column->addWidget(pager(c));
    return view;
}

// A filled chip: white text on `colour`.
QWidget* chip(const QString& text, const QColor& colour, const char* name) {
    // An empty text becomes "-", so that a project without a status or priority still shows a chip
    // of readable size.
    auto* label = new CustomText(text.isEmpty() ? QStringLiteral("-") : text,
                                 {.size = 11, .color = QColor(Qt::white), .weight = 500});
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(
        QStringLiteral("padding:2px 10px;border-radius:8px;background:%1;").arg(colour.name(QColor::HexArgb)));
    return label;
}

// A caption at the left and its chip at the right.
QHBoxLayout* chipLine(const QString& caption, QWidget* chipWidget) {
    auto* line = new QHBoxLayout;
    line->addWidget(new CustomText(caption, {.size = 12}));
    line->addStretch(1);
    line->addWidget(chipWidget);
    return line;
}

QWidget* projectCard(ProjectsViewController* c, const ProjectModel& p) {
    QPointer<ProjectsViewController> self(c);
    // The buttons capture the id by value and not `p`, which is a reference into the controller's
    // list and may be gone after a reload. openEdit then looks the record up afresh.
    const QString id = p.id.value_or(QString());
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("projectCard"));
    // The selector limits the border to the card; without it the labels and buttons inside could
    // take it too.
    card->setStyleSheet(QStringLiteral("#projectCard{border:1px solid rgba(128,128,128,60);border-radius:10px;}"));
    auto* v = new QVBoxLayout(card);
    v->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->addWidget(new CustomText(p.name.value_or(QString()), {.size = 15, .weight = 600, .maxLines = 2}), 1);
    auto* view = new IconButtonV2({.bgColor = Qt::transparent,
                                   .titleColor = ThemeHelper::primaryColor(),
                                   .onTap = [id] { openDetail(id); },
                                   .title = QStringLiteral("View"),
                                   .showBorder = true});
    view->setObjectName(QStringLiteral("viewProjectButton"));
    auto* edit = new IconButtonV2({.bgColor = Qt::transparent,
                                   .titleColor = kOrange,
                                   .onTap = [self, id] { openEdit(self, id); },
                                   .title = QStringLiteral("Edit"),
                                   .showBorder = true});
    edit->setObjectName(QStringLiteral("editProjectButton"));
    top->addWidget(view);
    top->addWidget(edit);
    v->addLayout(top);
    // Two steps can be missing here: the customer itself, or its name. Either way the line shows
    // its caption with nothing after it, and the same goes for the staff below.
    const QString customer = p.customer ? p.customer->name.value_or(QString()) : QString();
    const QString staff = p.assignedStaff ? p.assignedStaff->name.value_or(QString()) : QString();
    v->addWidget(new CustomText(QStringLiteral("Client Name:   ") + customer, {.size = 12}));
    v->addWidget(new CustomText(QStringLiteral("Team:   ") + staff, {.size = 12}));
    // The priority 10 pixels under the status.
    auto* chips = new QVBoxLayout;
    chips->setSpacing(10);
    chips->addLayout(chipLine(QStringLiteral("Status:"),
                              chip(p.status.value_or(QString()), ThemeHelper::primaryColor(), "statusChip")));
    chips->addLayout(chipLine(QStringLiteral("Priority:"), chip(p.priority.value_or(QString()),
                                                                QColor::fromRgba(palette::kSuccess), "priorityChip")));
    v->addLayout(chips);
    // A project without an end date shows the caption alone.
    const QString end = p.endDate ? p.endDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
    auto* deadEnd =
        new CustomText(QStringLiteral("Dead-End: ") + end, {.size = 12, .color = kOrange, .align = Qt::AlignCenter});
    deadEnd->setObjectName(QStringLiteral("deadEnd"));
    v->addWidget(deadEnd);
    return card;
}

// Keeps `button` at the bottom right of `page`, over its content.
class BottomRightCorner : public QObject {
public:
    // Being a child of the page, this object is deleted with it, so the plain page pointer stays
    // valid. The button is held through a QPointer because it may be deleted earlier.
    BottomRightCorner(QWidget* page, QWidget* button) : QObject(page), m_page(page), m_button(button) {
        page->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // Show is handled as well as Resize, so the button is in place when the page first appears
        // and not only after a change of size.
        if ((e->type() == QEvent::Resize || e->type() == QEvent::Show) && m_button) {
            // The button is in no layout, so nothing else gives it a size; its hint is used. On a
            // page of 400 by 700 a 50 by 50 button lands at 330, 630, which leaves 20 pixels to
            // each edge.
            const QSize s = m_button->sizeHint();
            m_button->setGeometry(m_page->width() - s.width() - 20, m_page->height() - s.height() - 20, s.width(),
                                  s.height());
            // Siblings cover the same area, so the button is brought to the front each time it is
            // placed.
            m_button->raise();
        }
        // The event is only observed; returning false lets the page handle it as usual.
        return false;
    }

private:
    QWidget* m_page;
    QPointer<QWidget> m_button;
};

QWidget* smallView(ProjectsViewController* c, bool topLevel) {
    QPointer<ProjectsViewController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("ProjectsViewMobileView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(12, 8, 12, 8);
    auto* bar = new QHBoxLayout;
    if (topLevel) {
        auto* back = new IconButtonV2(
            {.bgColor = Qt::transparent, .onTap = [] { navigatorBack(); }, .icon = IconKind::chevronLeft});
        back->setObjectName(QStringLiteral("back"));
        bar->addWidget(back);
    }
    bar->addWidget(new CustomText(QStringLiteral("Projects"), {.size = 16, .weight = 600}), 1);
    // Starts again from the first page, since this layout gives no other way back to it.
    auto* again = new RefreshButtonMobile([self] { refresh(self, true); });
    again->setObjectName(QStringLiteral("refreshButton"));
    auto* filter = new AppBarButtonMobile(IconKind::filter, [self] {
        if (self) openProjectsFilter(self);
    });
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(again);
    bar->addWidget(filter);
    column->addLayout(bar);
    // No pager here: the cards of the loaded page scroll.
    auto body = std::make_shared<SwapBody>();
    body->place(column);
    // The floating "+": a new project.
    auto* add = new RoundedIconButton(IconKind::add,
                                      {.circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 22,
                                       .padding = 14,
                                       .onTap = [] { push(QStringLiteral("/add-project")); },
                                       .tooltip = QStringLiteral("New Project")},
                                      view);
    // Has the same object name as the "New" button of the large layout, although it is another
    // kind of widget.
    add->setObjectName(QStringLiteral("newProjectButton"));
    new BottomRightCorner(view, add);
    // Draws one of three states: nothing once the controller is gone, the loading indicator, or
    // the cards. The cards are built from scratch each time, so they carry no state from one load
    // to the next.
    auto show = [self, body] {
        if (!self) return body->clear();
        if (self->loading()) return body->showLoading();
        const ScrollingColumn pane = scrollingColumnToFill();
        auto* scroll = pane.scroll;
        auto* inner = pane.body;
        auto* cards = pane.column;
        cards->setSpacing(10);
        for (const ProjectModel& p : self->projects.value()) cards->addWidget(projectCard(self, p));
        // Takes up the spare height, so a few cards stay at the top and keep their own height.
        cards->addStretch(1);
        scroll->setWidget(inner);
        body->showWidget(scroll);
    };
    // Only `loading` is watched, not the list itself. The cards are therefore redrawn when a load
    // ends, and the projects have to be in place before `loading` turns false; a change to the
    // list alone would not show.
    c->loading.subscribe(view, show);
    // Draws the present state at once, as the projects may have been loaded before this view was
    // built.
    show();
    return view;
}

}  // namespace

// `topLevel` is passed on to both layouts, where it adds the back button. The builders check the
// controller each time they run and return an empty widget if it is gone.
QWidget* projectsView(bool topLevel) {
    ProjectsViewController* c = projects();
    QPointer<ProjectsViewController> self(c);
    auto* lists = new ResponsiveWidget(
        [self, topLevel]() -> QWidget* { return self ? largeView(self, topLevel) : new QWidget; }, {},
        [self, topLevel]() -> QWidget* { return self ? smallView(self, topLevel) : new QWidget; });
    // The permission check wraps both layouts, so it applies whatever the window's size.
    auto* gate = new PermissionCheckerView({QStringLiteral("View All Projects")}, lists, false);
    gate->setObjectName(QStringLiteral("ProjectsViewView"));
    return gate;
}

void openProjectsFilter(ProjectsViewController* controller) {
    QPointer<ProjectsViewController> c(controller);
    // The panel is built by a callback, so its fields take the controller's values at the time it
    // is built.
    openFilterSideDialogue([c]() -> QWidget* {
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                // The field edits the controller's own search text directly, so there is no value
                // to copy back when the filter is applied.
                auto* search = new CustomInputFormField(
                    {.controller = &c->searchText, .hintText = QStringLiteral("Search.."), .required = false});
                search->setObjectName(QStringLiteral("filterSearch"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Search"), search));
                column->addWidget(dividerLine());
                // A choice is written to the controller straight away, but this panel asks for the
                // list only through the callbacks at the end. Status and priority work the same
                // way.
                auto* status = new CustomDropDownList(QStringLiteral("Select Status"),
                                                      dropDownItems(ProjectsViewController::statuses),
                                                      [c](const QString& v, FocusNode*) {
                                                          if (c) c->statusFilter.set(v);
                                                      });
                // Shows the filter already in force, so that opening the panel again does not look
                // like a reset.
                status->setValue(c->statusFilter.value());
                status->setObjectName(QStringLiteral("filterStatus"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Status"), status));
                auto* priority = new CustomDropDownList(QStringLiteral("Select Priority"),
                                                        dropDownItems(ProjectsViewController::priorities),
                                                        [c](const QString& v, FocusNode*) {
                                                            if (c) c->priorityFilter.set(v);
                                                        });
                priority->setValue(c->priorityFilter.value());
                priority->setObjectName(QStringLiteral("filterPriority"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Priority"), priority));
            },
            [c] { refresh(c, true); },
            [c] {
                if (!c) return;
                auto task = c->resetFilterHandler();
                Q_UNUSED(task);
            });
    });
}

}  // namespace kemora::projects_kit
