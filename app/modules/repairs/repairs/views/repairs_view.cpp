/*
 * Builds the repair desk's landing page: a top bar with search and actions over three sections,
 * the dashboard, the job sheet list and the settings tiles. The session's RepairsController holds
 * the state; widgets call its handlers and redraw through subscriptions to its values, so nothing
 * here waits for a load. RepairsView makes the bar and starts the first loads, landing() stacks
 * the sections and builds the menu, and the filter and tabs editor open as side dialogues. Much of
 * the layout depends on width, which small event filters watch through resize events.
 */
#include "app/modules/repairs/repairs/views/repairs_view.h"

#include <QJsonArray>
#include "app/data/api/api_path.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/helpers/status_color.h"
#include "app/modules/repairs/kit/views/job_sheet_filters.h"
#include "app/modules/repairs/kit/views/repair_dialogs.h"
#include "app/modules/repairs/kit/widgets/job_sheet_card.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/buttons.h"
#include "app/widgets/chart_area.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/landing_side_menu.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QButtonGroup>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace kemora::repairs {

namespace {

// Opens a named route, or does nothing while there is no navigator. The task that pushNamed()
// returns is dropped, so callers go on at once and never learn what the opened page returned.
void openRoute(const QString& route, const QVariant& arguments = {}) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route, arguments);
        Q_UNUSED(task);
    }
}

// The business logo of the bar: a tap opens the shell's drawer, except on large windows, which show
// the side menu beside the shell's pages.
class DeskLogo : public QLabel {
public:
    DeskLogo() { setObjectName(QStringLiteral("repairLogo")); }

protected:
    // The tap counts when the button is released over the logo; pressing and then dragging away
    // cancels it. On a large window the release does nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (rect().contains(event->position().toPoint()) && !ResponsiveWidget::isLargeScreen(this))
            shellBelowPages()->openDrawer();
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        setCursor(ResponsiveWidget::isLargeScreen(this) ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
};

}  // namespace

// Opens the filter panel over the controller's own inputs: the fields are bound to its text
// controllers, so what is typed stays there when the panel closes and is shown again at the next
// opening. The two callbacks at the end apply the filter and reset it.
void openJobSheetFilter(RepairsController* controller) {
    QPointer<RepairsController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* outer) {
                // Eleven fields are taller than most windows: they scroll, at their own heights.
                const ScrollingColumn pane = scrollingColumn();
                pane.scroll->setObjectName(QStringLiteral("jobSheetFilterScroll"));
                QVBoxLayout* column = pane.column;
                column->setContentsMargins(0, 0, 6, 0);
                column->setSpacing(12);
                // At 1000 to 1 the scroll area gets practically the whole height: of 700 spare
                // pixels less than one goes to the panel's own stretch.
                outer->addWidget(pane.scroll, 1000);  // the panel adds a stretch of 1 after it
                column->addWidget(repairs_kit::jobSheetNoFilter(&c->jobSheetNoController));
                column->addWidget(
                    repairs_kit::customerFilter(&c->customerNameController, &c->customerIdController, c.data()));
                // A date range: its caption shows both days, or nothing while one is missing.
                const auto range = [column, c](const QString& title, TextController* from, TextController* to,
                                               const char* name) {
                    repairs_kit::dateRangeFilter(column, repairs_kit::cardLabel(QString(), 13, 500), title, from, to,
                                                 QString::fromLatin1(name), c.data());
                };
                range(QStringLiteral("Added On: "), &c->createdFromController, &c->createdToController,
                      "filterAddedOn");
                column->addWidget(dividerLine());
                // The models are those of the device chosen when the dialog opened.
                const QString openedDevice = c->deviceIdController.text.value();
                repairs_kit::deviceFilters(
                    column, &c->deviceNameController, &c->deviceIdController, &c->deviceModelNameController,
                    &c->deviceModelIdController,
                    [openedDevice] {
                        // The device id is captured as a copy, so this query does not read the
                        // controller and keeps its value while the dialog is open.
                        QueryParams q;
                        q.add(QStringLiteral("device"), openedDevice);
                        return q;
                    },
                    c.data());
                column->addWidget(dividerLine());
                column->addWidget(repairs_kit::statusFilter(&c->statusController, c.data()));
                range(QStringLiteral("Date (Status): "), &c->statusFromController, &c->statusToController,
                      "filterStatusDate");
                column->addWidget(dividerLine());
                repairs_kit::staffFilters(
                    column,
                    {&c->servicerNameController, &c->servicerIdController, &c->addedByNameController,
                     &c->addedByIdController, &c->advisorNameController, &c->advisorIdController},
                    c.data());
                // Room for the last pickers to open their lists above the foot.
                column->addSpacing(300);
            },
            [c] {
                if (!c) return;
                auto task = c->filterHandler(false);
                Q_UNUSED(task);
            },
            [c] {
                if (!c) return;
                // Reset clears every input, then loads the selected tab.
                auto reset = c->filterHandler(true);
                Q_UNUSED(reset);
                auto task = c->getJobsheetsHandler();
                Q_UNUSED(task);
            });
    });
}

// Builds the list section: a header with the quick tabs, the cards and the pager. small is fixed
// by the landing layout and decides where the tabs go and whether there is a floating button. The
// number of card columns is worked out apart from it, from the section's real width at each
// redraw.
QWidget* jobSheetListView(RepairsController* c, bool small) {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("jobSheetList"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(15, 10, 15, 0);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    QLabel* title = repairs_kit::cardLabel(c->getJobSheetLabel(), 18, 600);
    header->addWidget(title);
    auto* tabs = new QWidget;
    tabs->setObjectName(QStringLiteral("quickTabs"));
    auto* tabsRow = new QHBoxLayout(tabs);
    tabsRow->setContentsMargins(0, 0, 0, 0);
    tabsRow->setSpacing(6);
    auto* group = new QButtonGroup(tabs);
    group->setExclusive(true);
    // The button's id in the group is its position in the tabs list, so a clicked id can go to
    // selectTab() as it is.
    for (int i = 0; i < c->jobsheetsQuickAccessTabsList.size(); ++i) {
        auto* tab = new QPushButton(c->jobsheetsQuickAccessTabsList.at(i));
        tab->setObjectName(QStringLiteral("jobSheetTab"));
        tab->setCheckable(true);
        tab->setChecked(i == c->quickTabIndex.value());
        tab->setCursor(Qt::PointingHandCursor);
        tab->setStyleSheet(
            QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 16px; padding: 5px 12px; }"
                           "QPushButton:checked { background: %1; color: white; font-weight: 600; }")
                .arg(ThemeHelper::primaryColor().name()));
        group->addButton(tab, i);
        tabsRow->addWidget(tab);
    }
    QPointer<RepairsController> guard(c);
    // idClicked comes from a user's click and not from setChecked(). That is why the subscription
    // below can tick a tab without selecting it a second time.
    QObject::connect(group, &QButtonGroup::idClicked, tabs, [guard](int i) {
        if (!guard) return;
        auto task = guard->selectTab(i);
        Q_UNUSED(task);
    });
    // Follows an index changed from elsewhere. An index without a button, say 5 when there are
    // four tabs, finds none and leaves the selection alone.
    c->quickTabIndex.subscribe(tabs, [group, guard] {
        if (QAbstractButton* b = group->button(guard ? guard->quickTabIndex.value() : 0)) b->setChecked(true);
    });
    // The tabs scroll sideways when they do not fit: the height is fixed at 48 and the vertical
    // bar is off.
    auto* tabsScroll = new QScrollArea;
    tabsScroll->setFrameShape(QFrame::NoFrame);
    tabsScroll->setWidget(tabs);
    tabsScroll->setWidgetResizable(true);
    tabsScroll->setFixedHeight(48);
    tabsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Narrow: the tabs take a row of their own under the title, scrolled to the selected one.
    if (!small)
        header->addWidget(tabsScroll, 1);
    else
        header->addStretch();
    auto* refresh = new QToolButton;
    refresh->setObjectName(QStringLiteral("refreshJobSheets"));
    refresh->setToolTip(QStringLiteral("Refresh"));
    refresh->setIcon(makeIcon(IconKind::refresh, ThemeHelper::primaryColor(), 20));
    // The same call as the filter panel's apply action, so a refresh here goes through the filter
    // handler; the refresh in the page's top bar calls getJobsheetsHandler() instead.
    QObject::connect(refresh, &QToolButton::clicked, refresh, [guard] {
        if (!guard) return;
        auto task = guard->filterHandler(false);
        Q_UNUSED(task);
    });
    header->addWidget(refresh);
    auto* filter = new QPushButton(QStringLiteral("Filter"));
    filter->setObjectName(QStringLiteral("jobSheetFilter"));
    filter->setIcon(makeIcon(IconKind::filter, ThemeHelper::primaryColor(), 16));
    QObject::connect(filter, &QPushButton::clicked, filter, [guard] {
        if (guard) openJobSheetFilter(guard.data());
    });
    header->addWidget(filter);
    column->addLayout(header);
    if (small) {
        column->addWidget(tabsScroll);
        QPointer<QScrollArea> scroller(tabsScroll);
        // Scrolls the selected tab into view with 10 pixels to spare at its sides. It runs on a
        // change of the index, and once through the event queue, because the tabs have no final
        // positions while this function is still building them.
        const auto reveal = [scroller, group, guard] {
            if (!scroller || !guard) return;
            if (QAbstractButton* b = group->button(guard->quickTabIndex.value()))
                scroller->ensureWidgetVisible(b, 10, 0);
        };
        c->quickTabIndex.subscribe(tabsScroll, reveal);
        QMetaObject::invokeMethod(tabsScroll, reveal, Qt::QueuedConnection);
    }

    auto* host = new QVBoxLayout;
    column->addLayout(host, 1);
    // redraw is copied into two subscriptions, so the current body and pager sit behind shared
    // pointers: whichever copy runs sees the widget that the last one put in. The QPointers turn
    // null when a widget is destroyed elsewhere.
    auto shown = std::make_shared<QPointer<QWidget>>();
    auto* pagerHost = new QVBoxLayout;
    column->addLayout(pagerHost);
    auto pager = std::make_shared<QPointer<QWidget>>();
    const auto redraw = [section, host, shown, guard, pagerHost, pager] {
        RepairsController* c = guard.data();
        if (!c) return;
        // While a load runs the loading body replaces the cards, and the pager stays as it was,
        // because the return comes before the pager's part.
        if (c->isLoading.value()) {
            showCardBody(host, *shown, true, {});
            return;
        }
        const bool small = section->width() < ResponsiveWidget::mediumFrom;
        const int columns = small ? 1 : (section->width() >= ResponsiveWidget::largeFrom ? 3 : 2);
        // The width left for one card: 30 is the section's left and right margin (15 each) and 20
        // is the gap set on the grid below. A section of 1000 in two columns gives (1000 - 30 -
        // 20) / 2 = 475. A change to the margins or the gap has to be made here too.
        const int cardWidth = (section->width() - 30 - (columns - 1) * 20) / columns;
        // A page may hold thousands of job sheets: only the cards in view are built, each as high
        // as its wrapped texts need.
        const auto sheets = std::make_shared<const QList<JobSheetModel>>(c->jobSheetsList.value());
        showCardBody(host, *shown, false, [guard, sheets, small, columns, cardWidth] {
            auto* grid = new LazyCardGrid(columns, 0, 15);
            grid->setObjectName(QStringLiteral("jobSheetCards"));
            grid->setColumnSpacing(20);
            grid->setCards(
                int(sheets->size()), [guard, sheets, small, cardWidth](int index, QWidget* canvas) -> QWidget* {
                    // Without a controller no card can be made, since its actions need one; the
                    // grid gets a null pointer for that index.
                    return guard ? repairs_kit::jobSheetCard(guard.data(), sheets->at(index), small, cardWidth, canvas)
                                 : nullptr;
                });
            return grid;
        });
        // The pager is made anew with the figures of this page. The old one goes at once, so that
        // two never stand in the row together; on the first draw the pointer is null, and deleting
        // null does nothing.
        delete pager->data();
        auto* pages = new PaginationWidget(pagingFigures(*c), [guard](qint64 page, int size) {
            if (!guard) return;
            auto task = guard->getData(int(page), size);
            Q_UNUSED(task);
        });
        pages->setObjectName(QStringLiteral("jobSheetPager"));
        // It takes its small form on a narrow window; it must not hold the window wide before that.
        pages->setSizePolicy(QSizePolicy::Ignored, pages->sizePolicy().verticalPolicy());
        pagerHost->addWidget(pages);
        *pager = pages;
    };
    // Both values lead to the same redraw, so a load that changes the flag and the list draws more
    // than once. The call after them draws the state the controller already holds, without waiting
    // for a change.
    c->jobSheetsList.subscribe(section, redraw);
    c->isLoading.subscribe(section, redraw);
    redraw();
    auto* gated = new PermissionCheckerView(
        {QStringLiteral("View All JobSheets"), QStringLiteral("View Own JobSheets")}, section);
    if (!small) return gated;
    // Small: a round add button floats over the section, for those denied the list as well.
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("jobSheetListSmall"));
    auto* box = new QVBoxLayout(holder);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(gated);
    auto* fab = new QToolButton(holder);
    fab->setObjectName(QStringLiteral("jobSheetAddFab"));
    fab->setToolTip(QStringLiteral("Add New"));
    fab->setAccessibleName(QStringLiteral("Add New"));
    fab->setIcon(makeIcon(IconKind::add, QColor(Qt::white), 26));
    fab->setIconSize(QSize(26, 26));
    fab->setFixedSize(56, 56);
    fab->setCursor(Qt::PointingHandCursor);
    fab->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 28px; }")
                           .arg(ThemeHelper::primaryColor().name()));
    QObject::connect(fab, &QToolButton::clicked, fab, [] { openRoute(QStringLiteral("/add-job-sheet")); });
    // Keeps the button in the lower right corner of the holder. The button belongs to no layout,
    // so nothing else would place it; the filter is a child of the holder and ends with it.
    struct Float : QObject {
        QWidget* button;
        Float(QWidget* owner, QWidget* b) : QObject(owner), button(b) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Resize) {
                auto* w = static_cast<QWidget*>(o);
                // Clear of the pager along the foot.
                button->move(w->width() - button->width() - 16, w->height() - button->height() - 70);
                // The button shares the holder with the list, and must stay the upper one of the
                // two to be seen and clicked.
                button->raise();
            }
            // False lets the event go on to the holder, which still has to lay out the list.
            return false;
        }
    };
    holder->installEventFilter(new Float(holder, fab));
    return holder;
}

// Opens the editor for the quick tabs. It works on a copy of the controller's list: removing,
// adding and dragging change the copy, the save action passes it to saveTabs(), and cancelling
// simply drops it.
void showTabsEditor(RepairsController* c) {
    QPointer<RepairsController> guard(c);
    openFilterSideDialogue(
        [guard]() -> QWidget* {
            auto edit = std::make_shared<JobsListTabsEdit>();
            if (guard) edit->tabsList = guard->jobsheetsQuickAccessTabsList;
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            auto* list = new QListWidget;
            list->setObjectName(QStringLiteral("tabsEditorList"));
            list->setDragDropMode(QAbstractItemView::InternalMove);
            list->setDefaultDropAction(Qt::MoveAction);
            list->setSpacing(3);
            list->setStyleSheet(QStringLiteral("QListWidget::item { background: %1; border-radius: 6px; }")
                                    .arg(withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
            auto redraw = std::make_shared<std::function<void()>>();
            *redraw = [list, edit, redraw] {
                // The rows are rebuilt from the working copy after an add or a remove. A drag
                // works the other way round: the list changes first and the copy is read back from
                // it.
                list->clear();
                for (const QString& name : edit->tabsList) {
                    auto* item = new QListWidgetItem(list);
                    // The item itself has no text, since the row widget draws the name. The name
                    // is kept as item data so that the order can be read back after a drag.
                    item->setData(Qt::UserRole, name);
                    auto* row = new QWidget;
                    auto* line = new QHBoxLayout(row);
                    line->setContentsMargins(6, 2, 6, 2);
                    auto* remove = new QToolButton;
                    remove->setObjectName(QStringLiteral("removeTab"));
                    remove->setAccessibleName(QStringLiteral("Remove ") + name);
                    remove->setIcon(makeIcon(IconKind::remove, QColor(0xE5, 0x39, 0x35), 18));
                    remove->setAutoRaise(true);
                    std::weak_ptr<std::function<void()>> again = redraw;
                    QObject::connect(remove, &QToolButton::clicked, list, [edit, name, again] {
                        edit->itemRemoveHandler(name);
                        // The rebuild is queued because it clears the list, and the button being
                        // clicked sits in one of those rows; its click is finished first.
                        if (auto r = again.lock())
                            QMetaObject::invokeMethod(
                                qApp, [r] { (*r)(); }, Qt::QueuedConnection);
                    });
                    line->addWidget(remove);
                    line->addWidget(new QLabel(name), 1);
                    // An item does not take its size from the widget set on it, and this one has
                    // no text to measure, so the height of 40 is given by hand.
                    item->setSizeHint(QSize(0, 40));
                    list->setItemWidget(item, row);
                }
            };
            // A drop reorders the list: the working copy follows the rows' order.
            QObject::connect(list->model(), &QAbstractItemModel::rowsMoved, list, [list, edit] {
                // The whole order is read again, not just the moved row: with A, B, C and C
                // dragged to the top the copy becomes C, A, B.
                QStringList order;
                for (int i = 0; i < list->count(); ++i) order << list->item(i)->data(Qt::UserRole).toString();
                edit->tabsList = order;
            });
            (*redraw)();
            column->addWidget(list, 1);
            auto* addRow = new QHBoxLayout;
            auto* choice =
                new CustomDropDownList(QStringLiteral("Select Tab"), dropDownItems(JobsListTabsEdit::offered()),
                                       [edit](const QString& v, FocusNode*) { edit->selectedTab = v; });
            choice->setObjectName(QStringLiteral("selectTab"));
            addRow->addWidget(choice, 1);
            auto* add = new QToolButton;
            add->setObjectName(QStringLiteral("addTab"));
            add->setAccessibleName(QStringLiteral("Add"));
            add->setIcon(makeIcon(IconKind::add, QColor(0xF6, 0x76, 0x1A), 24));
            QObject::connect(add, &QToolButton::clicked, list, [edit, redraw] {
                // The handler answers with the reason for a refusal, or an empty string when the
                // tab was added. After a refusal the message is shown and the rows stay as they
                // are.
                const QString refused = edit->addItemHandler();
                if (!refused.isEmpty()) {
                    snackbarV2(AlertType::error, refused);
                    return;
                }
                (*redraw)();
            });
            addRow->addWidget(add);
            column->addLayout(addRow);
            auto* panel = new SideDialogueWrapper(QStringLiteral("Job Sheets List Tabs"), body,
                                                  [guard, edit] {
                                                      // Without a controller there is nothing to save to,
                                                      // but the editor still closes.
                                                      if (guard) guard->saveTabs(edit->tabsList);
                                                      if (Navigator* nav = Navigator::instance()) nav->back();
                                                  },
                                                  {.onCancel = [] {
                                                      if (Navigator* nav = Navigator::instance()) nav->back();
                                                  }});
            panel->setObjectName(QStringLiteral("tabsEditor"));
            return panel;
        },
        false);
}

namespace {

// Puts a widget on a rounded background and takes it in as a child. The name becomes both the
// object name and the style's selector, so the background applies to this frame and not to frames
// inside it; it must therefore be usable as a style sheet id.
QWidget* roundedPanel(QWidget* child, const char* name) {
    auto* panel = new QFrame;
    panel->setObjectName(QString::fromLatin1(name));
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 10px; }")
                             .arg(panel->objectName(),
                                  (getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name()));
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(12, 10, 12, 10);
    box->addWidget(child);
    return panel;
}

// The pie's place while the figures load: a progress ring in its middle.
QWidget* pieLoading(int height) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("pieLoading"));
    box->setMinimumHeight(height);
    auto* centre = new QVBoxLayout(box);
    auto* ring = new Spinner(36, 3.5, box);
    ring->setColor(ThemeHelper::primaryColor());
    centre->addWidget(ring, 0, Qt::AlignCenter);
    return box;
}

// A centred message for a chart or list without data. The minimum height keeps the place about as
// tall as the content it stands for, so the page does not jump when figures arrive.
QLabel* emptyText(const QString& text, const char* name, int height) {
    QLabel* l = repairs_kit::cardLabel(text, 14);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(height);
    return l;
}

// One status with its count, in the colour that belongs to the status name. The pie looks its
// colours up in the same way, so a card and its section match.
QWidget* statusCard(const DashBordStatusModel& s, bool small) {
    const QColor color = repairs_kit::repair_helpers::getIndicatorColor(s.name);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("repairStatusCard"));
    QColor face = color;
    face.setAlphaF(0.1);
    // The face is the same colour at a tenth of its opacity, and has to be written with HexArgb:
    // the plain name() used for the border leaves the alpha out, which would paint the card solid.
    card->setStyleSheet(
        QStringLiteral("QFrame#repairStatusCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(face.name(QColor::HexArgb), color.name())
            .arg(small ? 12 : 8));
    card->setFixedHeight(100);
    auto* box = new QVBoxLayout(card);
    box->addWidget(repairs_kit::cardLabel(s.name, small ? 15 : 17, 500, color));
    QLabel* count = repairs_kit::cardLabel(s.count, 25, 500, color);
    count->setObjectName(QStringLiteral("statusCount"));
    box->addWidget(count);
    return card;
}

// The area chart of recent entries, or a message when there is no job sheet data. Both come in a
// panel with the same name and minimum height, so the dashboard can place either one.
QWidget* lineChart(RepairsController* c, int height) {
    if (c->jobSheetData.isEmpty())
        return roundedPanel(emptyText(QStringLiteral("No job sheet data available"), "noJobSheetData", height),
                            "linePanel");
    plugins::AreaChartSpec spec;
    spec.objectName = QStringLiteral("repairLineChart");
    spec.spline = true;
    spec.points = c->getSpots();
    // In this mode the coordinates are fractions of the painted shape, so 0 to 1 runs from its
    // left edge to its right edge whatever the chart's size. The line uses the same two colours at
    // full strength, the area below it at 0.3.
    QLinearGradient fill(0, 0, 1, 0);
    fill.setCoordinateMode(QGradient::ObjectBoundingMode);
    QColor from = ThemeHelper::primaryColor(), to = QColor::fromRgba(0xFF3BCF88);
    from.setAlphaF(0.3);
    to.setAlphaF(0.3);
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    spec.fill = fill;
    QLinearGradient stroke(0, 0, 1, 0);
    stroke.setCoordinateMode(QGradient::ObjectBoundingMode);
    stroke.setColorAt(0, ThemeHelper::primaryColor());
    stroke.setColorAt(1, QColor::fromRgba(0xFF3BCF88));
    QPen pen(QBrush(stroke), 4);
    pen.setCapStyle(Qt::RoundCap);
    spec.areaPen = pen;
    const double top = c->maxYAxisValue.value();
    // Were the step 5 and the largest count 12, the axis would end at 5 * ceil(12 / 5) = 15; a
    // count of 10 ends it at 10. With a top of 0 the axis shows six steps, as a range from 0 to 0
    // could not be drawn.
    const double step = RepairsController::gridSpacing(top);
    // The top is the first whole step at or above the largest count, so the top line is labelled.
    spec.y.max = top > 0 ? step * std::ceil(top / step) : 6 * step;
    spec.y.tickInterval = step;
    spec.y.labelFormat = QStringLiteral("%.0f");
    // Positions on this axis count from 1, so the first label stands at 1 and the last at the
    // number of points. The range set below relies on that.
    for (int k = 1; k <= spec.points.size(); ++k) spec.x.labels.append({c->bottomTitle(k), double(k)});
    // Half a day of room on each side: a label stands centred on its day, and the first and last
    // would otherwise stick out of the chart and be cut.
    spec.x.min = 0.5;
    // Seven points give a range of 0.5 to 7.5. The lower limit of two keeps some width on the axis
    // for a single point, which gets 0.5 to 2.5.
    spec.x.max = double(std::max<qsizetype>(2, spec.points.size())) + 0.5;
    QColor grid = ThemeHelper::primaryColor();
    grid.setAlphaF(0.1);
    // Both axes get the same faint grid and label style; the label colour follows the theme, since
    // one colour would be unreadable on the other background.
    for (plugins::ChartAxisSpec* axis : {&spec.x, &spec.y}) {
        axis->gridColor = grid;
        axis->labelsFont = appFont(12, 500);
        axis->labelsColor = getThemeStatus() ? QColor(Qt::black) : QColor(Qt::white);
    }
    QWidget* view = makeAreaChart(spec);
    view->setMinimumWidth(0);
    // The chart's own size hint is ignored across, so that it shrinks with the page instead of
    // keeping it wide.
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* block = new QWidget;
    auto* box = new QVBoxLayout(block);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(repairs_kit::cardLabel(QStringLiteral("Entries (Last 7 Days)"), 16, 600));
    box->addWidget(view, 1);
    block->setMinimumHeight(height);
    return roundedPanel(block, "linePanel");
}

// The large layout titles the pie with the business's own word for a status; the small one keeps
// "Status Wise".
QWidget* pieChart(RepairsController* c, int height, bool small) {
    // The title is placed before the check for data, so the panel keeps it in both cases. The
    // empty message takes 40 off the height to leave room for that title.
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = repairs_kit::cardLabel(
        small ? QStringLiteral("Status Wise") : c->getStatusLabel() + QStringLiteral(" Wise"), 16, 600);
    title->setObjectName(QStringLiteral("pieTitle"));
    column->addWidget(title);
    if (c->percentageWiseList.isEmpty()) {
        column->addWidget(emptyText(QStringLiteral("No Status Data Available"), "noStatusData", height - 40));
        return roundedPanel(block, "piePanel");
    }
    plugins::PieChartSpec pie;
    pie.objectName = QStringLiteral("repairPieChart");
    pie.seriesName = QStringLiteral("repairPie");
    pie.labelFont = appFont(14, 500);
    pie.highlightedLabelFont = appFont(25, 500);
    auto* legend = new QVBoxLayout;
    legend->addStretch();
    // One pass builds both the sections and the legend, which keeps their colours together. Their
    // counts can differ: shares of 40, 0 and 60 give two sections and three legend entries.
    for (const auto& [name, value] : c->percentageWiseList.value()) {
        const double share = RepairsController::shareOf(value);
        const QColor color = repairs_kit::repair_helpers::getIndicatorColor(name);
        // A status at 0 % has no section; its legend entry stays.
        if (share > 0) pie.sections.append({RepairsController::pieTitle(share), share, color, true});
        auto* entry = new QHBoxLayout;
        auto* swatch = new QFrame;
        swatch->setFixedSize(16, 16);
        swatch->setStyleSheet(QStringLiteral("background: %1;").arg(color.name()));
        entry->addWidget(swatch);
        entry->addSpacing(4);
        QLabel* text = repairs_kit::cardLabel(name, 16);
        text->setObjectName(QStringLiteral("pieLegend"));
        text->setWordWrap(false);
        entry->addWidget(text, 1);
        legend->addLayout(entry);
    }
    // The section under the pointer grows; the view is known once made.
    auto made = std::make_shared<QPointer<QWidget>>();
    // The callback is part of the spec and so must exist before the chart does. It reads the
    // pointer when the mouse moves, by which time the line after makePieChart() has filled it. The
    // section number counts drawn sections, so it is not a row of the legend.
    pie.hovered = [made](int section) { highlightPieSection(*made, section); };
    QWidget* view = makePieChart(pie);
    *made = view;
    view->setMinimumSize(140, 160);
    auto* row = new QHBoxLayout;
    row->addWidget(view, 1);
    row->addLayout(legend);
    row->addSpacing(28);
    column->addLayout(row, 1);
    block->setMinimumHeight(height);
    return roundedPanel(block, "piePanel");
}

// One servicer with a row per status. The object has no fixed set of keys: whatever is neither the
// id nor the name is taken as a status and its count. A QJsonObject runs in key order, so the rows
// come sorted by status name.
QWidget* servicerCard(const QJsonObject& item, bool small) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("servicerCard"));
    card->setStyleSheet(QStringLiteral("QFrame#servicerCard { background: %1; border-radius: 10px; }")
                            .arg((getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name()));
    auto* box = new QVBoxLayout(card);
    auto* head = new QHBoxLayout;
    auto* badge = new QLabel;
    badge->setPixmap(iconPixmap(IconKind::user, ThemeHelper::primaryColor(), small ? 16 : 22));
    head->addWidget(badge);
    QLabel* name = repairs_kit::cardLabel(item.value(QStringLiteral("servicer")).toString(), small ? 15 : 17, 500);
    name->setObjectName(QStringLiteral("servicerName"));
    head->addWidget(name, 1);
    box->addLayout(head);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    box->addWidget(line);
    for (auto it = item.begin(); it != item.end(); ++it) {
        if (it.key() == QLatin1String("servicerId") || it.key() == QLatin1String("servicer")) continue;
        auto* row = new QHBoxLayout;
        QLabel* key = repairs_kit::cardLabel(it.key(), 15);
        key->setObjectName(QStringLiteral("servicerStatus"));
        row->addWidget(key, 1);
        // Counts are accepted as text or as numbers: "5" and 5 both show as 5. A value that is
        // neither, such as null, shows as 0.
        QLabel* value = repairs_kit::cardLabel(
            it.value().isString() ? it.value().toString() : QString::number(it.value().toDouble()), 15);
        value->setObjectName(QStringLiteral("servicerCount"));
        value->setFixedWidth(50);
        value->setAlignment(Qt::AlignCenter);
        row->addWidget(value);
        box->addLayout(row);
    }
    // Cards in one grid row are equally high; the stretch keeps the rows of a shorter one at its
    // top.
    box->addStretch();
    return card;
}

}  // namespace

// The dashboard page. Its content is rebuilt as a whole by redraw, which runs when
// dashboardRevision changes and when the page moves into another width class. SwapBody holds the
// current content and gives redraw a column to fill.
QWidget* repairDashboardView(RepairsController* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("repairDashboard"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto body = std::make_shared<SwapBody>();
    body->place(column);
    QPointer<RepairsController> guard(c);
    const auto redraw = [page, body, guard] {
        RepairsController* c = guard.data();
        if (!c) return;
        const int width = page->width();
        const bool small = width < ResponsiveWidget::mediumFrom;
        // The three classes here must use the same limits as the Width filter below: that filter
        // decides when to redraw, this code decides what is drawn. With different limits a resize
        // could leave a layout meant for another width.
        const bool medium = !small && width < ResponsiveWidget::largeFrom - 270;
        // The charts take their heights from the window and not from the page, whose own height
        // grows with its content; 768 stands in when there is no window.
        const int windowHeight = page->window() ? page->window()->height() : 768;
        QVBoxLayout* box = body->showColumn(small ? 10 : 20);
        box->parentWidget()->setContentsMargins(small ? 10 : 20, small ? 10 : 20, small ? 10 : 20, small ? 10 : 20);
        // Status cards.
        auto* cards = new QWidget;
        cards->setObjectName(QStringLiteral("statusCards"));
        auto* grid = new QGridLayout(cards);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(10);
        const int columns = small ? 2 : (medium ? 3 : 5);
        const QList<DashBordStatusModel>& statuses = c->statusWiseList.value();
        if (small && statuses.isEmpty())
            grid->addWidget(emptyText(QStringLiteral("No Data's Available"), "noStatusCards", 60), 0, 0);
        // Cards fill the grid row by row: with three columns the card at index 4 lands in row 1,
        // column 1.
        for (int i = 0; i < statuses.size(); ++i)
            grid->addWidget(statusCard(statuses.at(i), small), i / columns, i % columns);
        // Equal stretch on all used columns keeps the cards the same width when there are fewer of
        // them than columns.
        for (int col = 0; col < columns; ++col) grid->setColumnStretch(col, 1);
        box->addWidget(cards);
        // The charts: line and pie side by side, or one above the other.
        QWidget* line =
            c->dashboardData.size() >= 4 || small
                ? lineChart(c, windowHeight / 2)
                : roundedPanel(emptyText(QStringLiteral("No sales data available"), "noSalesData", windowHeight / 2),
                               "linePanel");
        // Until the figures have loaded the pie's place shows the progress ring, not the "no data"
        // message. A window 1000 high gives a pie of 1000 / 2.5 = 400 on wide pages; on small ones
        // 840 / 2.8 = 300.
        QWidget* pie = c->dashboardLoaded.value() ? pieChart(c, int(windowHeight / (small ? 2.8 : 2.5)), small)
                                                  : roundedPanel(pieLoading(int(windowHeight / 2.5)), "piePanel");
        if (small) {
            box->addWidget(pie);
            box->addWidget(line);
        } else {
            auto* row = new QHBoxLayout;
            row->setSpacing(20);
            row->addWidget(line, 2);
            row->addWidget(pie, 1);
            box->addLayout(row);
        }
        // Servicer cards, for a user who sees every job sheet.
        const SessionState* session = SessionState::current();
        // Without a session the permission cannot be checked, so the servicer cards stay out.
        if (session && session->handlePermissionCheck({QStringLiteral("View All JobSheets")})) {
            auto* staff = new QWidget;
            staff->setObjectName(QStringLiteral("servicerCards"));
            auto* staffGrid = new QGridLayout(staff);
            staffGrid->setContentsMargins(0, 0, 0, 0);
            staffGrid->setSpacing(10);
            const int staffColumns = small ? 2 : 4;
            // A missing or differently typed "staffWise" turns into an empty array, so the loop
            // adds no card.
            const QJsonArray items = c->dashboardData.value(QStringLiteral("staffWise")).toArray();
            for (int i = 0; i < items.size(); ++i)
                staffGrid->addWidget(servicerCard(items.at(i).toObject(), small), i / staffColumns, i % staffColumns);
            for (int col = 0; col < staffColumns; ++col) staffGrid->setColumnStretch(col, 1);
            box->addWidget(staff);
        }
        box->addStretch();
    };
    // New figures redraw the page at its current width; the width filter below handles the other
    // cause of a redraw.
    c->dashboardRevision.subscribe(page, redraw);
    // Drawn for the width it is given: once laid out, and when its width class changes.
    struct Width : QObject {
        std::function<void()> redraw;
        // No class is -1, so the first resize always counts as a change and makes the first draw.
        // This is why redraw is not called by hand here, where the page has no real width yet.
        int shown = -1;
        Width(QObject* owner, std::function<void()> r) : QObject(owner), redraw(std::move(r)) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Resize) {
                const int w = static_cast<QWidget*>(o)->width();
                const int cls = w < ResponsiveWidget::mediumFrom ? 0 : (w < ResponsiveWidget::largeFrom - 270 ? 1 : 2);
                if (cls != shown) {
                    // The class is stored before the redraw, so a further resize within the same
                    // class that arrives meanwhile does not start another one.
                    shown = cls;
                    redraw();
                }
            }
            return false;
        }
    };
    page->installEventFilter(new Width(page, redraw));
    return new PermissionCheckerView({QStringLiteral("View Repair Dashboard")}, page);
}

// The settings section: a scrolling page of tiles. Most open a route; "List Tabs" asks the
// controller for the tabs editor, and "Custom Fields" passes arguments to its route. The tiles are
// made once and Flow moves them between grid cells as the width changes.
QWidget* repairSettingsView(RepairsController* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("repairSettings"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    const ScrollingColumn pane = scrollingColumn({.horizontalBar = Qt::ScrollBarAlwaysOff});
    auto* scroll = pane.scroll;
    column->addWidget(scroll);
    auto* inner = pane.body;
    auto* box = pane.column;
    box->addWidget(repairs_kit::cardLabel(QStringLiteral("Features & Options"), 18, 600));
    box->addSpacing(20);

    struct Tile {
        const char* caption;
        IconKind icon;
        QRgb color;
        std::function<void()> onTap;
    };
    QPointer<RepairsController> guard(c);
    // Makes a tap handler for a route name. It keeps the bare pointer, so it must be given string
    // literals, which last as long as the program.
    const auto route = [](const char* name) { return [name] { openRoute(QString::fromLatin1(name)); }; };
    const QList<Tile> tiles = {
        {"Spare Orders", IconKind::box, 0xFF207979, route("/spare-request-manage")},
        {"Devices", IconKind::box, 0xFF207979, route("/repair-devices")},
        {"Models", IconKind::phone, 0xFFA00B0B, route("/repair-device-models")},
        {"Complaints", IconKind::chat, 0xFF9A2F7F, route("/repair-complaints")},
        {"Conditions", IconKind::chat, 0xFF5A49B9, route("/repair-conditions")},
        {"Status", IconKind::swap, 0xFFFFAE00, route("/repair-status")},
        {"Check List", IconKind::check, 0xFF825DBD, route("/repair-check-list")},
        {"Notification", IconKind::bell, 0xFF12A900, route("/repair-notification-settings")},
        {"Features & Options", IconKind::settings, 0xFF2055FF, route("/repair-form-settings")},
        {"List Tabs", IconKind::table, 0xFF2055FF,
         [guard] {
             // The controller opens the editor through its openTabsEditor callback, which
             // RepairsView fills with showTabsEditor().
             if (guard) guard->handleJobsheetsListTabSettings();
         }},
        {"Accessories", IconKind::grid, 0xFFFF3C94, route("/repair-accessories")},
        {"Custom Fields", IconKind::document, 0xFFA941FF,
         [] {
             // The route's arguments are a list of two: the route itself, then the kind of
             // document whose fields are edited.
             openRoute(QStringLiteral("/custom-field-settings"),
                       QVariantList{QStringLiteral("/custom-field-settings"), QStringLiteral("jobSheet")});
         }},
    };
    auto* grid = new QGridLayout;
    auto* holder = new QWidget;
    holder->setLayout(grid);
    box->addWidget(holder);
    box->addStretch();
    QList<QWidget*> buttons;
    for (const Tile& t : tiles) {
        auto* b = new SettingsButtonV2(QString::fromUtf8(t.caption), t.icon, QColor::fromRgba(t.color), t.onTap);
        b->setObjectName(QStringLiteral("repairSettingsTile"));
        b->setAccessibleName(QString::fromUtf8(t.caption));
        buttons << b;
    }
    // The tiles flow in rows that fit the page (two columns on a small window).
    struct Flow : QObject {
        QGridLayout* grid;
        QList<QWidget*> tiles;
        int columns = 0;
        Flow(QWidget* owner, QGridLayout* g, QList<QWidget*> t) : QObject(owner), grid(g), tiles(std::move(t)) {}
        void lay(int width) {
            const bool small = width < ResponsiveWidget::mediumFrom;
            const int spacing = small ? 10 : 20;
            const int tileWidth = tiles.isEmpty() ? 1 : tiles.first()->sizeHint().width();
            // The number of tiles that fit, with one gap fewer than tiles, hence the spacing added
            // to the width. For 1000 pixels, tiles of 180 and gaps of 20 this is 1020 / 200 = 5,
            // and 5 * 180 + 4 * 20 = 980 does fit. A page narrower than one tile still gets one
            // column.
            const int n = small ? 2 : std::max(1, (width + spacing) / (tileWidth + spacing));
            if (n == columns) return;
            columns = n;
            grid->setSpacing(spacing);
            // Takes the tiles out of their cells without deleting them, so they can be added again
            // at their new places.
            for (QWidget* t : tiles) grid->removeWidget(t);
            // Small: two cells sharing the width, each tile filling its cell; else tiles at their size.
            for (QWidget* t : tiles) {
                t->setSizePolicy(small ? QSizePolicy::Ignored : QSizePolicy::Fixed, QSizePolicy::Fixed);
                if (small)
                    t->setMaximumWidth(QWIDGETSIZE_MAX), t->setMinimumWidth(0);
                else
                    t->setFixedSize(t->sizeHint());
            }
            for (int i = 0; i < tiles.size(); ++i)
                if (small)
                    grid->addWidget(tiles[i], i / n, i % n);
                else
                    grid->addWidget(tiles[i], i / n, i % n, Qt::AlignLeft | Qt::AlignTop);
            // On a small page the two used columns share the width equally, and the other
            // stretches are set back to 0.
            for (int col = 0; col < 12; ++col) grid->setColumnStretch(col, small && col < n ? 1 : 0);
            // The column after the last tile takes the spare width, so the tiles stay together on
            // the left: with n = 5 they fill columns 0 to 4 and column 5 stretches.
            if (!small) grid->setColumnStretch(n, 1);
        }
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Resize) lay(static_cast<QWidget*>(o)->width() - 20);
            return false;
        }
    };
    auto* flow = new Flow(holder, grid, buttons);
    // A first arrangement for an assumed width. The buttons were made without a parent, and adding
    // them to the grid is what gives them one; the real width comes with the first resize of the
    // page's body.
    flow->lay(800);
    inner->installEventFilter(flow);
    return new PermissionCheckerView({QStringLiteral("Repair Settings")}, page);
}

namespace {

// The landing: a side menu (large and medium) or a bottom bar (small) over the sections.
QWidget* landing(RepairsController* c, bool small) {
    auto* root = new QWidget;
    auto* stack = new QStackedLayout;
    QPointer<RepairsController> guard(c);
    // The business's own word for a job sheet in the plural, made by adding an "s"; it is read
    // once, when the layout is built.
    const QString sheets = c->getJobSheetLabel() + QStringLiteral("s");
    struct Entry {
        QString title;
        IconKind icon;
        int index;  // the landing index it shows; -1: a route
        QString route;
        const char* name;
    };
    // An entry either shows a section by its landing index or opens a route, marked by -1. Route
    // entries are never the selected one, as no landing index equals -1 in the sections below.
    QList<Entry> entries = {
        {QStringLiteral("Dashboard"), IconKind::chart, 0, {}, "menuDashboard"},
        {sheets, IconKind::document, 1, {}, "menuJobSheets"},
        {QStringLiteral("Reports"), IconKind::table, -1, QStringLiteral("/repair-reports"), "menuReports"}};
    if (!small)
        entries << Entry{QStringLiteral("Spare Orders"), IconKind::box, -1, QStringLiteral("/spare-request-manage"),
                         "menuSpareOrders"};
    entries << Entry{small ? QStringLiteral("Other") : QStringLiteral("Settings"),
                     IconKind::settings,
                     small ? 3 : 4,
                     {},
                     "menuSettings"};
    // The stack numbers its pages 0, 1, 2, while landing indexes have gaps: the settings are index
    // 3 on a small window and 4 on a wide one, and page 2 in both. Indexes are looked up here and
    // never given to the stack directly.
    QHash<int, int> pageOf;  // landing index -> stack page
    pageOf.insert(0, stack->addWidget(repairDashboardView(c)));
    pageOf.insert(1, stack->addWidget(jobSheetListView(c, small)));
    pageOf.insert(small ? 3 : 4, stack->addWidget(repairSettingsView(c)));
    // Settings on a small window is "Other" (3); the large index 4 has no small section.
    const auto shownIndex = [small](int index) { return small && index == 4 ? 3 : (!small && index == 3 ? 4 : index); };

    auto* menuHost = new QWidget;
    auto* menuBox = small ? static_cast<QBoxLayout*>(new QHBoxLayout(menuHost)) : new QVBoxLayout(menuHost);
    menuBox->setContentsMargins(0, 0, 0, 0);
    // Shows the section for the current index and builds the menu anew, so that the selected entry
    // is right. The lambda copies what it needs, entries and page numbers included, because it
    // runs from a subscription long after landing() has returned.
    const auto rebuildMenu = [=]() {
        RepairsController* c = guard.data();
        if (!c) return;
        const int current = shownIndex(c->landingTabIndex.value());
        if (pageOf.contains(current)) stack->setCurrentIndex(pageOf.value(current));
        // A tap on a menu item changes the index and so reaches this line from inside that item's
        // own click. The old items therefore go to the delayed delete and are not destroyed on the
        // spot.
        deleteLayoutRowsLater(menuBox);
        QList<QWidget*> items;
        for (const Entry& e : entries) {
            // Each handler has its own copy of the entry, as the items outlive the loop.
            auto tap = [guard, e] {
                if (!guard) return;
                if (e.index < 0) {
                    openRoute(e.route);
                    return;
                }
                // The dashboard is loaded again each time it is opened.
                if (e.index == 0) {
                    auto task = guard->getDashboardData();
                    Q_UNUSED(task);
                }
                // Setting the index is enough: the subscription below switches the section and
                // redraws the menu.
                guard->landingTabIndex.set(e.index);
            };
            if (small) {
                // The bottom bar: each entry's icon over its caption, the selected one in the primary colour.
                const QColor ink =
                    e.index == current ? ThemeHelper::primaryColor() : ThemeHelper::getCommenBorderColor().darker(220);
                auto* item = new QToolButton;
                item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                item->setText(e.title);
                item->setIcon(makeIcon(e.icon, ink, 22));
                item->setIconSize(QSize(22, 22));
                item->setCheckable(true);
                item->setChecked(e.index == current);
                item->setAutoRaise(true);
                // With no width of their own and the equal stretch given below, the four entries
                // share the bar evenly: about 100 pixels each in a bar of 400, however long their
                // captions are.
                item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
                item->setFixedHeight(58);
                item->setStyleSheet(
                    QStringLiteral("QToolButton { border: none; color: %1; font-weight: %2; } QToolButton:checked { "
                                   "background: transparent; }")
                        .arg(ink.name(), e.index == current ? QStringLiteral("600") : QStringLiteral("400")));
                QObject::connect(item, &QToolButton::clicked, item, tap);
                item->setObjectName(QString::fromLatin1(e.name));
                item->setAccessibleName(e.title);
                items << item;
                continue;
            }
            auto* item = new CustomSideMenuItem(e.title, e.icon, tap, e.index == current, true);
            item->setObjectName(QString::fromLatin1(e.name));
            item->setAccessibleName(e.title);
            items << item;
        }
        if (small) {
            for (QWidget* w : items) menuBox->addWidget(w, 1);
        } else {
            auto* bar = new CustomSideNavigationBar(items, true);
            menuBox->addWidget(bar);
        }
    };
    c->landingTabIndex.subscribe(root, rebuildMenu);
    // A landing index of a section not built here comes back to the job sheets.
    if (!pageOf.contains(shownIndex(c->landingTabIndex.value()))) c->landingTabIndex.set(1);
    // Called in any case: when the index needed no correction, no change has been announced and
    // the menu is still empty.
    rebuildMenu();

    // The sections were added to a layout without a widget; setLayout() gives them this one as
    // their parent.
    auto* sections = new QWidget;
    sections->setLayout(stack);
    // The wide layout must not hold the window wide: the switch to the narrow one follows the width.
    sections->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (small) {
        auto* column = new QVBoxLayout(root);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(sections, 1);
        menuHost->setObjectName(QStringLiteral("repairBottomBar"));
        column->addWidget(menuHost);
    } else {
        auto* row = new QHBoxLayout(root);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(menuHost);
        row->addWidget(sections, 1);
    }
    return root;
}

}  // namespace

// Builds the bar for both widths at once and lets NarrowSwaps show the part that fits, while
// ResponsiveWidget chooses between the two landings below it. The controller comes from the
// session, so its filters, tab and landing index are still there when the page is opened again.
RepairsView::RepairsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("repairsView"));
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairsController>(Scope::Session);
    RepairsController* c = r.find<RepairsController>();
    // The session's desk controller has the tabs editor of this page (unless a test put its own in).
    if (!c->openTabsEditor) c->openTabsEditor = showTabsEditor;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(c->getRepairLabel(), this);
    column->addWidget(s.page);
    QPointer<RepairsController> guard(c);
    // The bar's layout is reached through the actions layout nested in it, and the title by its
    // object name. This relies on the scaffold's structure: the actions must sit in a horizontal
    // layout that also holds the "pageTitle" label, as both are used below without a check.
    auto* bar = qobject_cast<QHBoxLayout*>(s.actions->parent());
    QLabel* title = s.page->findChild<QLabel*>(QStringLiteral("pageTitle"));
    // From medium windows on, the bar's title row: the business logo, a divider, the search box.
    auto* wide = new QWidget;
    wide->setObjectName(QStringLiteral("repairBarRow"));
    auto* row = new QHBoxLayout(wide);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* logo = new DeskLogo;
    logo->setFixedSize(100, 40);
    logo->setAlignment(Qt::AlignCenter);
    // Without a signed-in user state, or without a logo path in its settings, the path is an empty
    // string.
    UserstateController* state = Registry::instance().findIfRegistered<UserstateController>();
    const QImage image =
        SettingsHelper::getBusinessLogo(state ? state->settingsModel.value().logoPath.value_or(QString()) : QString());
    // The logo is fitted into 100 x 40 with its proportions kept: an image of 400 x 100 becomes
    // 100 x 25, a square one 40 x 40. With no image the label stays empty but keeps its size and
    // its tap.
    if (!image.isNull())
        logo->setPixmap(QPixmap::fromImage(image.scaled(100, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    row->addWidget(logo);
    row->addSpacing(80);
    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("repairBarDivider"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedWidth(1);
    divider->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(appBarLineColor().name(QColor::HexArgb)));
    row->addWidget(divider);
    auto* gap = new QWidget;
    gap->setFixedWidth(10);
    row->addWidget(gap);
    auto* search = new QLineEdit;
    search->setObjectName(QStringLiteral("repairSearch"));
    search->setPlaceholderText(QStringLiteral("Search here..."));
    // The search text lives in the controller, so a page opened again shows what was typed before.
    search->setText(c->globalSearchController.text.value());
    search->setFixedHeight(40);
    search->setMinimumWidth(120);
    search->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 6px; padding: 0 8px; }")
                              .arg(ThemeHelper::getCommenBorderColor().name()));
    QAction* filterIcon =
        search->addAction(makeIcon(IconKind::filter, ThemeHelper::primaryColor(), 18), QLineEdit::TrailingPosition);
    filterIcon->setObjectName(QStringLiteral("repairSearchFilter"));
    filterIcon->setToolTip(QStringLiteral("Filter"));
    QObject::connect(filterIcon, &QAction::triggered, search, [guard] {
        if (guard) openJobSheetFilter(guard.data());
    });
    // The search runs on Enter only, not while typing.
    QObject::connect(search, &QLineEdit::textEdited, search, [guard](const QString& t) {
        // The text is stored at each edit so that globalSearch(), which is given no text, can find
        // it in the controller when Enter is pressed.
        if (guard) guard->globalSearchController.setText(t);
    });
    QObject::connect(search, &QLineEdit::returnPressed, search, [guard] {
        if (!guard) return;
        auto task = guard->globalSearch();
        Q_UNUSED(task);
    });
    row->addWidget(search, 3);
    auto* filler = new QWidget;
    filler->setObjectName(QStringLiteral("repairBarFiller"));
    filler->setMinimumWidth(0);
    row->addWidget(filler, 1);
    // No part of the wide bar holds the window wide: a narrow window swaps it out before it could.
    wide->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The wide row goes right after the title. Title and row take turns in that place: NarrowSwaps
    // hides the one while it shows the other.
    bar->insertWidget(bar->indexOf(title) + 1, wide, 1);
    // Loads the job sheets and the dashboard side by side; the second does not wait for the first.
    // Both refresh buttons, wide and small, use it.
    const auto reload = [guard] {
        if (!guard) return;
        auto task = guard->getJobsheetsHandler();
        Q_UNUSED(task);
        auto dashboard = guard->getDashboardData();
        Q_UNUSED(dashboard);
    };
    auto* refresh = new AppBarButton(QStringLiteral("Refresh"), IconKind::refresh, reload);
    refresh->setObjectName(QStringLiteral("repairRefresh"));
    s.actions->addWidget(refresh);
    // "Add New" starts a fresh intake; a long press opens the form as it was left.
    auto* addNew = new AppBarButton(
        QStringLiteral("Add New"), IconKind::add,
        [guard] {
            // The reset comes before the route opens, so the form starts with cleared values.
            if (guard) guard->resetHandler();
            openRoute(QStringLiteral("/add-job-sheet"));
        },
        [] { openRoute(QStringLiteral("/add-job-sheet")); });
    addNew->setObjectName(QStringLiteral("repairAddNew"));
    addNew->setAccessibleName(QStringLiteral("Add New"));
    s.actions->addWidget(addNew);
    // A minimum of one pixel replaces the buttons' own minimum width, which would otherwise keep
    // the window from becoming narrow enough for the switch.
    for (QWidget* b : {static_cast<QWidget*>(refresh), static_cast<QWidget*>(addNew)}) b->setMinimumWidth(1);
    auto* account = new AccountButtonLarge({.width = 32, .height = 32}, shellBelowPages());
    account->setObjectName(QStringLiteral("repairAccount"));
    s.actions->addWidget(account);
    // A narrow window: the repair caption as the title, the small refresh and account buttons.
    auto* smallRefresh = new AppBarButtonMobile(IconKind::refresh, reload);
    smallRefresh->setObjectName(QStringLiteral("repairRefreshSmall"));
    smallRefresh->setToolTip(QStringLiteral("Refresh"));
    s.actions->addWidget(smallRefresh);
    auto* smallAccount = new AccountButtonMobile(shellBelowPages());
    smallAccount->setObjectName(QStringLiteral("repairAccountSmall"));
    s.actions->addWidget(smallAccount);
    struct NarrowSwaps : QObject {
        QList<QWidget*> wide, narrow;
        NarrowSwaps(QObject* owner, QList<QWidget*> w, QList<QWidget*> n)
            : QObject(owner), wide(std::move(w)), narrow(std::move(n)) {}
        // On each resize of the page one list is shown and the other hidden, so a widget must be
        // in just one of them. The title is on the narrow side, since the logo and search take its
        // place on wider windows.
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Resize) {
                const int width = static_cast<QWidget*>(o)->width();
                const bool isWide = width >= ResponsiveWidget::mediumFrom;
                for (QWidget* w : wide) w->setVisible(isWide);
                for (QWidget* w : narrow) w->setVisible(!isWide);
                // The gap after the divider: 10 on medium windows, 5 % of the width on large ones;
                // large windows give the search three quarters of the row, an empty filler the rest.
                const bool large = width >= ResponsiveWidget::largeFrom;
                // A page 1600 wide gets a gap of 1600 / 20 = 80.
                if (gap) gap->setFixedWidth(large ? width / 20 : 10);
                if (filler) filler->setVisible(large);
            }
            return false;
        }
        QPointer<QWidget> gap, filler;
    };
    auto* swaps = new NarrowSwaps(this, {wide, refresh, addNew, account}, {title, smallRefresh, smallAccount});
    // Both pointers are set before the filter is installed, so that the first resize already finds
    // them.
    swaps->gap = gap;
    swaps->filler = filler;
    installEventFilter(swaps);
    // The two landings are built from the same controller. Section and selected tab are kept there
    // and not in the widgets, so they survive a switch between the layouts.
    auto* layouts = new ResponsiveWidget([c] { return landing(c, false); }, {}, [c] { return landing(c, true); });
    // No layout holds the window wide: the switch picks the one the width allows.
    layouts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    s.body->addWidget(layouts, 1);
    // The first loads start once the page is put together. Neither is awaited: the sections
    // subscribe to the controller's values and draw the results when they arrive.
    auto task = c->getJobsheetsHandler();
    Q_UNUSED(task);
    auto dashboard = c->getDashboardData();
    Q_UNUSED(dashboard);
}

}  // namespace kemora::repairs
