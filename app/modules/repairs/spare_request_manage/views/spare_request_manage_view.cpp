/*
 * Builds the "Spare Orders" page in two layouts over one controller: a grid whose action buttons
 * are painted into cells, and a column of cards with real buttons and a pager. Both take their
 * actions from getActionButtons and hand a tap to sparePartsStatusUpdateHandler, which opens the
 * dialog and reloads after a change. In the grid, painting and hit testing share
 * actionButtonRects, so they have to be given the same cell and the same actions. Widgets hold the
 * controller through guarded pointers, and redraws follow its selectedStatusIndex and isLoading
 * values.
 */
#include "app/modules/repairs/spare_request_manage/views/spare_request_manage_view.h"

#include "app/helpers/repair_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/spare_request_manage/bindings/spare_request_manage_binding.h"
#include "app/modules/repairs/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/modules/vouchers/kit/widgets/voucher_form_parts.h"
#include "app/platform/registry.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::spare_request_manage {

using Action = SpareRequestManageController::Action;

// "Verify" is told by its label, before the status test, because it carries an empty status just
// as "View Logs" does. Cards and grid cells both take their colour from here.
QColor actionButtonColor(const QString& label, const QString& status) {
    if (label == QLatin1String("Verify")) return QColor::fromRgba(0xFFF6761A);
    if (status.isEmpty()) return ThemeHelper::primaryColor();  // "View Logs"
    return repair_helpers::getSpareStatusColor(status);
}

// Splits a cell into equal buttons, 4 pixels apart and centred as a group. A 200 by 40 cell at the
// origin with two buttons gives h = 28 and w = (200 - 8 - 4) / 2 = 94; the group is 192 wide, so
// the buttons start at x = 3 and x = 101, with y = 5. A count of zero gives an empty list, which
// also keeps the division from running on zero.
QList<QRect> actionButtonRects(const QRect& cell, int count) {
    QList<QRect> out;
    if (count <= 0) return out;
    const int gap = 4;
    const int h = qMin(28, cell.height() - 6);
    const int w = qMax(20, (cell.width() - 8 - gap * (count - 1)) / count);
    const int total = w * count + gap * (count - 1);
    int x = cell.center().x() - total / 2;
    for (int i = 0; i < count; ++i, x += w + gap) out << QRect(x, cell.center().y() - h / 2, w, h);
    return out;
}

namespace {

// Registers the controller only when the route's binding has not done so, through the same make(),
// so that the dialog hook is set either way.
SpareRequestManageController* controller() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<SpareRequestManageController>(&SpareRequestManageBinding::make);
    return r.find<SpareRequestManageController>();
}

// The request and the action are captured by value, so the button still names its own request
// after a reload has replaced the list.
QWidget* actionButton(SpareRequestManageController* c, const SpareRequestModel& request, const Action& a) {
    QPointer<SpareRequestManageController> guard(c);
    auto* b = new IconButtonV2({.bgColor = actionButtonColor(a.label, a.status),
                                .titleColor = Qt::white,
                                .onTap =
                                    [guard, request, a] {
                                        if (guard) guard->sparePartsStatusUpdateHandler(request, a.status);
                                    },
                                .title = a.label,
                                .size = 12,
                                .titleWeight = 500,
                                .radius = 5});
    b->setObjectName(QStringLiteral("spareActionButton"));
    return b;
}

// The taps on the action cells: the button under the pointer opens the dialog.
void watchActionTaps(ListGrid* list, SpareRequestManageController* c) {
    // The painted buttons are not widgets, so a tap is matched against the rectangles worked out
    // again from the cell and the row's current actions. Any change to the painter's geometry has
    // to go through actionButtonRects, or taps will land beside what is drawn.
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [c](const RowTap& tap) {
            // The request is looked up by row id and not by position, as the grid's order need not
            // be the list's.
            const SpareRequestModel request = c->requestOf(tap.row.id);
            const QList<Action> actions = SpareRequestManageController::getActionButtons(request);
            const QList<QRect> rects = actionButtonRects(tap.rect(), int(actions.size()));
            // With the two buttons of a 200 pixel cell, x = 50 hits the first and x = 150 the
            // second, while x = 99 falls in the gap and opens nothing.
            for (int i = 0; i < rects.size(); ++i)
                if (rects[i].contains(tap.pos())) {
                    c->sparePartsStatusUpdateHandler(request, actions[i].status);
                    return true;
                }
            return true;
        });
}

// The status tabs: pills that wrap onto further lines (`wrapped`), else one scrolling row of chips.
QWidget* statusTabs(SpareRequestManageController* c, bool wrapped) {
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("spareStatusTabs"));
    QLayout* row = nullptr;
    if (wrapped)
        row = new FlowLayout(holder, 8);
    else
        row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    QPointer<SpareRequestManageController> guard(c);
    for (int i = 0; i < c->statusList.size(); ++i) {
        // The highlight is fixed when the tab is made, so a change of selectedStatusIndex needs
        // the tabs built anew; both layouts subscribe to it for that.
        const bool on = i == c->selectedStatusIndex.value();
        auto* tab = new IconButtonV2({.bgColor = on ? ThemeHelper::primaryColor() : Qt::transparent,
                                      .titleColor = on ? QColor(Qt::white) : inkColor(),
                                      .onTap =
                                          [guard, i] {
                                              if (guard) guard->selectStatusTab(i);
                                          },
                                      .title = c->statusList[i],
                                      .size = 12,
                                      .radius = wrapped ? 16.0 : 6.0,
                                      .horizontalPadding = 12,
                                      .verticalPadding = 6,
                                      .showBorder = !on});
        tab->setObjectName(QStringLiteral("statusTab"));
        row->addWidget(tab);
    }
    if (wrapped) return holder;
    // Only the unwrapped case gets this far, which is what makes the cast to QHBoxLayout valid.
    // The stretch keeps the chips to the left when the row is wider than they are.
    static_cast<QHBoxLayout*>(row)->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("statusTabsScroll"));
    // The scroll area takes ownership of the holder, and Qt wants the holder's layout in place
    // before this call.
    scroll->setWidget(holder);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the vertical bar switched off, anything taller than the area would be out of reach, so
    // its height is taken from the filled row, plus 14 pixels.
    scroll->setFixedHeight(holder->sizeHint().height() + 14);
    return scroll;
}

// The fields write straight into the controller as they are used, but nothing is fetched until a
// button of the panel is pressed. Since the values live in the controller and not in the panel,
// they are there again when it is next opened.
void openFilter(SpareRequestManageController* c) {
    QPointer<SpareRequestManageController> guard(c);
    openFilterSideDialogue([guard]() -> QWidget* {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        // The builder takes the controller from the guard anew; if it is gone, the panel comes up
        // without fields.
        if (SpareRequestManageController* c = guard.data()) {
            // The picker's text stays in spareSearchController, while the query uses the id of
            // selectedSpare, so the choice has to be stored here as well.
            auto* spare =
                ProductDropDownSearch({&c->spareSearchController, &c->spareFocusNode}, [guard](const ProductModel& p) {
                    if (guard) guard->selectedSpare.set(p);
                });
            spare->setObjectName(QStringLiteral("spareFilterPicker"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Spare"), spare));
            column->addWidget(reportDateLine(c->fromDateController, c->toDateController, c->dateLabel));
            column->addWidget(reportDateChoice(c->fromDateController, c->toDateController, c->dateLabel));
            // Makes a source function for a picker: users(false) yields all users, users(true)
            // only those marked as service advisors, a missing mark counting as no. The list is
            // read when the source is called, and without a registered UsersController it is
            // empty.
            const auto users = [](bool advisorsOnly) {
                return [advisorsOnly] {
                    QList<UserModel> out;
                    if (auto* u = Registry::instance().findIfRegistered<UsersController>())
                        for (const UserModel& m : u->users.value())
                            if (!advisorsOnly || m.isServiceAdvisor.value_or(false)) out << m;
                    return out;
                };
            };
            // The picker shows the name and the callback keeps the id beside it; getPayload sends
            // only the id, so a name without its id would not filter. The advisor picker below
            // works the same way.
            auto* servicer = UserDropDownSearch(users(false), {&c->servicerNameController, &c->servicerFocusNode},
                                                [guard](const UserModel& u) {
                                                    if (guard)
                                                        guard->servicerIdController.setText(u.id.value_or(QString()));
                                                },
                                                {.hintText = QStringLiteral("Select Servicer")});
            servicer->setObjectName(QStringLiteral("servicerFilter"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Servicer"), servicer));
            auto* advisor = UserDropDownSearch(users(true), {&c->advisorNameController, &c->advisorFocusNode},
                                               [guard](const UserModel& u) {
                                                   if (guard)
                                                       guard->advisorIdController.setText(u.id.value_or(QString()));
                                               },
                                               {.hintText = QStringLiteral("Select Advisor")});
            advisor->setObjectName(QStringLiteral("advisorFilter"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Advisor"), advisor));
        }
        column->addStretch(1);
        // The first callback applies the filter, the second clears it. Both close the panel before
        // looking at the guard, so it closes even when the controller is gone. Applying is just a
        // load, as the fields already hold the values; resetHandler empties them and loads by
        // itself.
        auto* panel = new FilterSideDialogueWrapper(
            body,
            [guard] {
                navigatorBack();
                if (guard) {
                    auto task = guard->getData();
                    Q_UNUSED(task);
                }
            },
            [guard] {
                navigatorBack();
                if (guard) {
                    auto task = guard->resetHandler();
                    Q_UNUSED(task);
                }
            });
        panel->setObjectName(QStringLiteral("spareOrdersFilter"));
        return panel;
    });
}

// A card is a snapshot of one request. It does not follow later changes; the small layout makes
// new cards after each finished load.
QWidget* card(SpareRequestManageController* c, const SpareRequestModel& r) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("spareRequestCard"));
    // Has Qt paint the style sheet's background and border on this plain QWidget.
    box->setAttribute(Qt::WA_StyledBackground);
    // The selector by object name keeps the border off the labels inside the card. The border
    // colour is written as HexArgb because the default colour name drops the alpha, which would
    // turn the faint 0.12 line solid.
    box->setStyleSheet(
        QStringLiteral("#spareRequestCard { background: %1; border-radius: 10px; border: 1px solid %2; }")
            .arg((getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3)).name(),
                 withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(box);
    auto* head = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // The label holds markup for the bold number, so the number is escaped; a "<" in it would
    // otherwise be read as a tag.
    auto* job = new QLabel(QStringLiteral("Job No: <b>%1</b>").arg(r.jobSheetNo.value_or(QString()).toHtmlEscaped()));
    job->setObjectName(QStringLiteral("cardJobNo"));
    left->addWidget(job);
    auto* date = new QLabel(QStringLiteral("Date: ") +
                            (r.date && r.date->isValid() ? r.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy"))
                                                         : QStringLiteral("N/A")));
    date->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    left->addWidget(date);
    head->addLayout(left, 1);
    const QString status = r.status.value_or(QString());
    const QColor sc = repair_helpers::getSpareStatusColor(status);
    auto* badge = new QLabel(status);
    badge->setObjectName(QStringLiteral("cardStatus"));
    // One status colour serves twice, full for the text and at a tenth of its opacity for the
    // background.
    badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 5px; padding: 3px 8px; }")
                             .arg(sc.name(QColor::HexArgb), withOpacity(sc, 0.1).name(QColor::HexArgb)));
    head->addWidget(badge, 0, Qt::AlignTop);
    column->addLayout(head);
    const auto info = [column](const QString& label, const QString& value, const QString& name) {
        auto* row = new QHBoxLayout;
        auto* l = new QLabel(label);
        l->setFixedWidth(100);
        l->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
        row->addWidget(l);
        row->addWidget(new QLabel(QStringLiteral(":")));
        auto* v = new QLabel(value);
        v->setObjectName(name);
        row->addWidget(v, 1);
        column->addLayout(row);
    };
    // The same rule as in the grid rows: no user, no name and an empty name all show "N/A". A
    // missing spare name stays blank instead.
    const auto person = [](const Box<UserModel>& u) {
        return u && u->name && !u->name->isEmpty() ? *u->name : QStringLiteral("N/A");
    };
    info(QStringLiteral("Spare Name"), r.item ? r.item->name.value_or(QString()) : QString(),
         QStringLiteral("cardSpareName"));
    info(QStringLiteral("Technician"), person(r.servicer), QStringLiteral("cardTechnician"));
    info(QStringLiteral("Advisor"), person(r.advisor), QStringLiteral("cardAdvisor"));
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    for (const Action& a : SpareRequestManageController::getActionButtons(r)) actions->addWidget(actionButton(c, r, a));
    column->addLayout(actions);
    return box;
}

// The layout's buttons at the end of the page's top bar, for as long as the layout is shown.
void putBarActions(QHBoxLayout* actions, QWidget* layout, const QList<QWidget*>& buttons) {
    // The buttons are placed in the page's top bar, outside the layout's own widget, so they would
    // remain when the layout goes and pile up beside those of the next one. Their removal is
    // therefore tied to the layout's destruction. The guarded pointers cover the case where the
    // bar is destroyed first and has already taken the buttons with it.
    QList<QPointer<QWidget>> placed;
    for (QWidget* b : buttons) {
        actions->addWidget(b);
        placed << b;
    }
    QObject::connect(layout, &QObject::destroyed, [placed] {
        for (const QPointer<QWidget>& b : placed)
            if (b) b->deleteLater();
    });
}

QWidget* largeLayout(SpareRequestManageController* c, QHBoxLayout* barActions) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SpareRequestManageLargeView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 8, 16, 8);
    QPointer<SpareRequestManageController> guard(c);
    auto* refresh = new RefreshButton(
        [guard] {
            if (guard) {
                auto t = guard->getData();
                Q_UNUSED(t);
            }
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* filter = new FilterButton([guard] {
        if (guard) openFilter(guard);
    });
    filter->setObjectName(QStringLiteral("filterButton"));
    putBarActions(barActions, page, {refresh, filter});
    auto* tabsSlot = new QVBoxLayout;
    column->addLayout(tabsSlot);
    auto* tabsHolder = new QWidget;
    tabsSlot->addWidget(tabsHolder);
    auto* tabsColumn = new QVBoxLayout(tabsHolder);
    tabsColumn->setContentsMargins(0, 0, 0, 0);
    // Fills the tab column again at each change of the selected status. The old tabs are retired
    // first, so that a single set remains.
    const auto tabs = [guard, tabsColumn, page] {
        if (!guard) return;
        vouchers_kit::retireLayoutItems(tabsColumn);
        // The pills wrap only strictly between the two widths: 1600 wraps, while 1366 and 1950
        // both get the scrolling row. The width is read at each rebuild.
        const int w = page->window() ? page->window()->width() : 1366;
        tabsColumn->addWidget(statusTabs(guard, w > 1366 && w < 1950));
    };
    tabs();
    c->selectedStatusIndex.subscribe(tabsHolder, tabs);
    // The painter is put on the controller's own column, before the grid is made from that state.
    // The column can outlive this layout, so the painter captures the guarded controller and none
    // of the layout's widgets.
    for (GridColumn& col : c->grid.tableColumns)
        if (col.key == QLatin1String("action")) {
            col.columnMenu = false;
            col.painter = [guard](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                if (!guard) return;
                // The actions are worked out at each painting from the request now in the list, so
                // the buttons follow a changed status after a reload. A row id no longer in the
                // list gives an empty request.
                const QList<Action> actions = SpareRequestManageController::getActionButtons(guard->requestOf(row.id));
                const QList<QRect> rects = actionButtonRects(cell, int(actions.size()));
                // Font, pen and render hint are changed below; save and restore keep them from
                // leaking into the cells painted next.
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                p.setFont(appFont(11, 500));
                for (int i = 0; i < rects.size(); ++i) {
                    paintRounded(p, rects[i], 5, actionButtonColor(actions[i].label, actions[i].status),
                                 Qt::transparent, 0);
                    p.setPen(Qt::white);
                    // A label that does not fit is cut with an ellipsis, leaving 4 pixels of the
                    // button free: a 94 pixel button has 90 for its text.
                    p.drawText(
                        rects[i], Qt::AlignCenter,
                        QFontMetrics(p.font()).elidedText(actions[i].label, Qt::ElideRight, rects[i].width() - 4));
                }
                p.restore();
            };
        }
    auto* list =
        new ListGrid(c->grid, {.variant = ListGridVariant::localPaging,
                               .grid = {.style = {.borderRadius = 10, .isScaleMode = true}, .filterRow = true}});
    list->setObjectName(QStringLiteral("spareOrdersGrid"));
    // The tap watcher needs the finished grid, and it names the "action" column by the same key as
    // the painter above.
    watchActionTaps(list, c);
    column->addWidget(list, 1);
    return page;
}

QWidget* smallLayout(SpareRequestManageController* c, QHBoxLayout* barActions) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SpareRequestManageSmallView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 8, 10, 8);
    QPointer<SpareRequestManageController> guard(c);
    auto* refresh = new RefreshButtonMobile([guard] {
        if (guard) {
            auto t = guard->getData();
            Q_UNUSED(t);
        }
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* filter = new FilterButtonMobile([guard] {
        if (guard) openFilter(guard);
    });
    filter->setObjectName(QStringLiteral("filterButton"));
    putBarActions(barActions, page, {refresh, filter});
    auto* slot = new QVBoxLayout;
    column->addLayout(slot, 1);
    auto* swap = new SwapBody;
    swap->place(slot);
    // Stands for the lifetime of this layout: as a child of the page it goes with it, it is the
    // context of both subscriptions, and its end deletes the swap body.
    auto* owner = new QObject(page);
    // Draws the whole body from the controller's present state: a loading placeholder while a load
    // runs, else tabs, the cards of the current page and the pager. The tabs are part of the body,
    // so the highlight is renewed along with the cards.
    const auto rebuild = [guard, swap] {
        if (!guard) return;
        if (guard->isLoading.value()) {
            swap->showLoading();
            return;
        }
        QVBoxLayout* list = swap->showColumn(10);
        list->addWidget(statusTabs(guard, false));
        for (const SpareRequestModel& r : guard->spareRequests()) list->addWidget(card(guard, r));
        // Tests the whole list and not the page, so the text means that the query found nothing.
        if (guard->spareRequestList.size() == 0) {
            auto* none = new QLabel(QStringLiteral("No Data Found"));
            none->setObjectName(QStringLiteral("noSpareOrders"));
            none->setAlignment(Qt::AlignCenter);
            list->addWidget(none);
        }
        list->addStretch(1);
        // With 60 requests at 25 a page, page index 2 gives from 51, to 60, and 3 pages in total.
        // The index counts from 0, the shown figures from 1.
        PaginationFigures figures{.from = guard->itemStartCount(),
                                  .to = guard->itemEndCount(),
                                  .totalDocs = guard->spareRequestList.size(),
                                  .pageNo = guard->pageIndex.value(),
                                  .limit = QString::number(guard->pageLimit.value()),
                                  .totalPages = guard->totalPageCount()};
        auto* pager = new PaginationWidgetV2(figures, [guard](int page, int limit) {
            if (guard) {
                auto t = guard->getDataPagination(page, limit);
                Q_UNUSED(t);
            }
        });
        pager->setObjectName(QStringLiteral("spareOrdersPager"));
        list->addWidget(pager);
    };
    rebuild();
    // A page change needs no subscription of its own, since getDataPagination ends in a load and
    // the isLoading flag brings the redraw. A tab tap first changes the index, then starts its
    // load, so the placeholder follows until the reply is in.
    c->isLoading.subscribe(owner, rebuild);
    c->selectedStatusIndex.subscribe(owner, rebuild);
    QObject::connect(owner, &QObject::destroyed, [swap] { delete swap; });
    return page;
}

}  // namespace

// The page frame is built once, while each layout is made by its factory when the responsive
// widget asks for it. The controller is shared, so tab, filters and loaded list carry over from
// one layout to the other.
QWidget* spareRequestManageView() {
    QPointer<SpareRequestManageController> c(controller());
    PageScaffold frame = makePageScaffold(QStringLiteral("Spare Orders"));
    frame.page->setObjectName(QStringLiteral("SpareRequestManageView"));
    frame.body->setContentsMargins(0, 0, 0, 0);  // the layouts keep their own margins: the window's width chooses
    // Copied out of the frame because the factories run after this function has returned and the
    // local frame is gone.
    QHBoxLayout* actions = frame.actions;
    // A factory called after the controller's release returns an empty widget in place of a
    // layout.
    frame.body->addWidget(
        new ResponsiveWidget([c, actions]() -> QWidget* { return c ? largeLayout(c, actions) : new QWidget; }, {},
                             [c, actions]() -> QWidget* { return c ? smallLayout(c, actions) : new QWidget; }),
        1);
    return frame.page;
}

}  // namespace kemora::spare_request_manage
