/*
 * Shows one kind of voucher as a grid in wide windows and as cards in narrow ones, and leads from
 * a row to its details, form, print or deletion. Both layouts read the same VoucherListController,
 * so vouchers, filters and page outlast a switch of width. Taps and buttons end in the controller
 * or in a pushed route, and a route that may have changed a voucher leads back to getVouchers. The
 * new vouchers then reach the open layout through the fields it is bound to. Callbacks that
 * outlive a call mostly hold the controller in a QPointer, since pages and controllers can end in
 * either order.
 */
#include "app/modules/vouchers/kit/views/voucher_list_views.h"

#include "app/helpers/haptics.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/vouchers/kit/controllers/voucher_list_controller.h"
#include "app/modules/vouchers/kit/widgets/voucher_card.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::vouchers_kit {

namespace {

// fromRgba reads 0xAARRGGBB, so the leading FF makes these opaque; the action cell thins them to a
// tenth for the circles behind its icons.
const QColor kVoucherGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kVoucherPurple = QColor::fromRgba(0xFF8E5CE6);
const QColor kVoucherOrange = QColor::fromRgba(0xFFF6761A);

// The four round buttons of a row's action cell, in order: view, edit, print, delete.
const QStringList& actionNames() {
    // The order must match the buttons drawn by actionPainter, since a tap is turned into a name
    // by its position, and the words must match those runVoucherAction compares.
    static const QStringList names{QStringLiteral("View"), QStringLiteral("Edit"), QStringLiteral("Print"),
                                   QStringLiteral("Delete")};
    return names;
}

GridCellPainter amountPainter() {
    return [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
        // A cell without a value stays blank; going on would print an amount for it.
        if (!value.isValid() || value.isNull()) return;
        // The pen and font set here must not carry over to what is drawn next with the same
        // painter.
        p.save();
        p.setPen(kVoucherGreen);
        p.setFont(appFont(13, 500));
        p.drawText(cell, Qt::AlignCenter, voucherMoney(cellNumber(value)));
        p.restore();
    };
}

// Only draws the buttons. They are no widgets and get no clicks of their own; VoucherTable works
// out from a tap's position which one was meant.
GridCellPainter actionPainter() {
    return [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
        // A row without an id has no voucher to act on, so it shows no buttons.
        if (row.id.isEmpty()) return;
        const QList<std::pair<IconKind, QColor>> buttons{{IconKind::zoom, ThemeHelper::primaryColor()},
                                                         {IconKind::edit, kVoucherGreen},
                                                         {IconKind::document, kVoucherPurple},
                                                         {IconKind::remove, kVoucherOrange}};
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // The cell is cut into four equal slots with a circle in the middle of each. A cell 160
        // wide and 32 high gives slots of 40, circles of 26 with centres at 20, 60, 100 and 140
        // from its left edge, and icons of 16. At a height of 24 the circles shrink to 18 and the
        // icons to 8.
        const double slot = cell.width() / 4.0;
        const int d = qMin(26, cell.height() - 6);
        for (int i = 0; i < buttons.size(); ++i) {
            const QPointF centre(cell.left() + slot * (i + 0.5), cell.center().y());
            const QRectF circle(centre.x() - d / 2.0, centre.y() - d / 2.0, d, d);
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(buttons[i].second, 0.1));
            p.drawEllipse(circle);
            const int icon = d - 10;
            // The icon is made for the device's pixel ratio, so it stays sharp on a dense screen;
            // a painter without a device counts as 1.0.
            p.drawPixmap(QRectF(centre.x() - icon / 2.0, centre.y() - icon / 2.0, icon, icon).toRect(),
                         iconPixmap(buttons[i].first, buttons[i].second, icon,
                                    p.device() ? p.device()->devicePixelRatioF() : 1.0));
        }
        p.restore();
    };
}

// Each choice goes into the controller at once, so the panel shows it again when reopened. The
// buttons at the foot then only tell filterHandler which way to run.
void openFilterPanel(VoucherListController* controller) {
    QPointer<VoucherListController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        const ScrollingColumn pane = scrollingColumn();
        auto* scroll = pane.scroll;
        // With the controller gone the panel is an empty scroll area, as the builder has to return
        // a widget.
        if (!c) return scroll;
        auto* column = pane.column;
        column->setContentsMargins(0, 10, 6, 0);
        column->setSpacing(10);
        QList<AccountGroupModel> groups;
        // Without a registered AccountGroupsController the list stays empty and the picker offers
        // no groups.
        if (auto* g = Registry::instance().findIfRegistered<AccountGroupsController>())
            groups = g->accountGroups.value();
        std::optional<AccountGroupModel> chosen;
        // Looks up the group for the stored id. The empty check comes first because a group
        // without an id reads as an empty string and would otherwise match when nothing is
        // selected.
        for (const AccountGroupModel& g : groups)
            if (!c->selectedGroupId.value().isEmpty() && g.id.value_or(QString()) == c->selectedGroupId.value())
                chosen = g;
        auto* group = AccountGroupDropdown(QString(), groups, chosen, [c](const AccountGroupModel& g, FocusNode*) {
            if (c) c->selectedGroupId.set(g.id.value_or(QString()));
        });
        group->setObjectName(QStringLiteral("filterGroup"));
        column->addWidget(new FormChildWithTitle(QStringLiteral("Group"), group));
        column->addWidget(dividerLine());
        auto* type = new CustomDropDownList(c->typeController.text(), dropDownItems(account_model::accountTypes()),
                                            [c](const QString& value, FocusNode*) {
                                                if (c) c->typeController.setText(value);
                                            });
        type->setObjectName(QStringLiteral("filterType"));
        if (!c->typeController.text().isEmpty()) type->setValue(c->typeController.text());
        column->addWidget(new FormChildWithTitle(QStringLiteral("Type"), type));
        column->addWidget(dividerLine());
        // The search text and the chosen id are kept apart: the picker works on
        // accountSearchController, and only a choice writes accountIdController. An account
        // without an id clears it.
        auto* account = CustomerDropDownSearch({.controller = &c->accountSearchController},
                                               [c](const AccountModel& a) {
                                                   if (c) c->accountIdController.setText(a.id.value_or(QString()));
                                               },
                                               {});
        account->setObjectName(QStringLiteral("filterAccount"));
        column->addWidget(new FormChildWithTitle(QStringLiteral("Account"), account));
        column->addWidget(dividerLine());
        addFilterDateChoice(column, {.owner = c.data(),
                                     .label = &c->dateLabel,
                                     .from = &c->fromDateController,
                                     .to = &c->toDateController,
                                     .titleSize = 15});
        column->addStretch(1);
        return closingFilterPanel(
            scroll,
            [c] {
                if (c) c->filterHandler(false);
            },
            [c] {
                if (c) c->filterHandler(true);
            });
    });
}

// The grid (rows of the controller's vouchers), its action cells and pager.
class VoucherTable : public QWidget {
public:
    // The painters go onto the columns before the model and the grid are made from them. The
    // columns belong to the controller and are changed in place; a table built again after a
    // change of width just sets the painters anew.
    VoucherTable(VoucherListController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
        setObjectName(QStringLiteral("VoucherTable"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        for (GridColumn& col : m_c->stateManager.tableColumns) {
            if (col.key == QLatin1String("finalTotal"))
                col.painter = amountPainter();
            else if (col.key == QLatin1String("action"))
                col.painter = actionPainter();
        }
        QPointer<VoucherListController> c(m_c);
        // rowOf gets a position counted from 1: the first voucher, with i = 0, is passed as 1.
        // Once the controller has gone the model falls back to a blank row.
        auto* rows = new RecordTableModel<VoucherModel>(
            m_c->stateManager.tableColumns,
            [c](const VoucherModel& v, qsizetype i) { return c ? c->rowOf(v, int(i) + 1) : GridRow(); }, this);
        // The model is bound to the controller's own list, so nothing in this class has to hand it
        // rows after a load.
        rows->bind(m_c->vouchers);
        m_list = new ListGrid(m_c->stateManager,
                              {.variant = ListGridVariant::serverPaging,
                               .grid = {.style = {.borderRadius = 10},
                                        .filterRow = true,
                                        .onRowTap =
                                            [c](const GridRow& r) {
                                                if (!c) return;
                                                // voucherOf may give null, as when the tapped id is
                                                // no longer among the vouchers; the tap then does
                                                // nothing.
                                                if (const VoucherModel* v = c->voucherOf(r.id)) openVoucherDetails(*v);
                                            }},
                               .rows = rows,
                               .onServerStateChanged =
                                   [c](const QList<GridFilter>& filters, const std::optional<GridSort>& sort) {
                                       // Filters and sorting are passed to the controller and not
                                       // worked out here, since the grid holds just one page of
                                       // the vouchers.
                                       if (c) c->gridStateChanged(filters, sort);
                                   }},
                              this);
        m_list->setObjectName(QStringLiteral("voucherGrid"));
        // Turns a tap in the action cell into a button by cutting the cell in four, as
        // actionPainter does. In a cell 160 wide a tap 90 from the left lies in the third slot,
        // index 2, which is "Print". A fifth button would need the painter, the names and both
        // fours changed together.
        new RowTaps(
            m_list, controller, [controller] { return controller->stateManager.tableColumns; },
            {QStringLiteral("action")},
            [controller](const RowTap& tap) {
                const VoucherModel* record = controller->voucherOf(tap.row.id);
                // The tap counts as handled even without a voucher, so that it does not go on to
                // open the details.
                if (!record) return true;
                runVoucherAction(controller, *record, actionNames().at(tap.slot(4)));
                return true;  // the row's own tap does not follow
            });
        column->addWidget(m_list, 1);
        // Laid over the grid alone; the pager below it is a separate widget in the column.
        new kemora::LoadingOverlay(m_c->isLoading, m_list);
        column->addWidget(listPagerSlot(m_c.data(), QStringLiteral("voucherPager"), this));
    }

private:
    QPointer<VoucherListController> m_c;
    ListGrid* m_list;
};

QWidget* titleOf(const QString& text, bool small) {
    auto* title = new CustomText(text, {.size = 16, .weight = small ? 400 : 500});
    title->setObjectName(QStringLiteral("listTitle"));
    return title;
}

QWidget* largeView(VoucherListController* controller) {
    // The raw pointer serves while the view is built; the buttons' callbacks run later and go
    // through this guard.
    QPointer<VoucherListController> c(controller);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("voucherListLarge"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->addWidget(titleOf(controller->kind().title, false));
    bar->addStretch(1);
    // The refresh button is an icon without a caption here; "Filter" keeps its caption.
    auto* refresh = new RefreshButton(
        [c] {
            if (c) c->getVouchers();
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    bar->addWidget(listFilterButton(
        [c] {
            if (c) c->openFilterMenuHandler();
        },
        false));
    addExportButtons(
        bar,
        [c] {
            if (c) fire(c->exportToPdf());
        },
        [c] {
            if (c) fire(c->exportToCsv());
        });
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [c] {
                                          // Without a voucher the form opens for a new one, on the
                                          // route of this list's kind.
                                          if (c) openVoucherForm(c, std::nullopt);
                                      },
                                  .title = controller->kind().addCaption,
                                  .icon = IconKind::add,
                                  .gap = 6});
    add->setObjectName(QStringLiteral("addButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    column->addWidget(new VoucherTable(controller, view), 1);
    return view;
}

// The bar, the scroll area and the add button are built once; only the cards and the pager inside
// the scroll area are replaced when the data changes.
QWidget* smallView(VoucherListController* controller) {
    QPointer<VoucherListController> c(controller);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("voucherListMobile"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(12, 8, 12, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(titleOf(controller->kind().title, true), 1);
    addRefreshAndFilter(
        bar, true,
        [c] {
            if (c) c->getVouchers();
        },
        [c] {
            if (c) c->openFilterMenuHandler();
        });
    column->addLayout(bar);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(scroll, 1);
    // Tied to the scroll area and not to the cards, because each rebuild replaces the cards and
    // would take the overlay with them.
    new kemora::LoadingOverlay(controller->isLoading, scroll);
    auto* fab = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [c] {
                                          if (c) openVoucherForm(c, std::nullopt);
                                      },
                                  .icon = IconKind::add,
                                  .iconsize = 22,
                                  .radius = 24,
                                  .horizontalPadding = 13,
                                  .verticalPadding = 13});
    fab->setObjectName(QStringLiteral("addButton"));
    // The round button has no caption, so the tooltip carries it; simplified() trims it and turns
    // each run of white space, line breaks included, into one space.
    fab->setToolTip(controller->kind().addCaption.simplified());
    column->addWidget(fab, 0, Qt::AlignRight);
    // The receipts keep the older pager; the others the newer one, both under the cards.
    const bool olderPager = controller->kind().voucherType == QLatin1String("receipt");
    // Shared through a pointer because the lambdas are copied for each subscription; a plain bool
    // would give each copy a flag of its own and the changes would not be merged.
    auto pending = std::make_shared<bool>(false);
    auto rebuild = [c, scroll, olderPager, pending] {
        *pending = false;
        // The flag is cleared before this check and before the building, so a change that comes in
        // meanwhile queues another run.
        if (!c) return;
        auto* inner = new QWidget;
        auto* cards = new QVBoxLayout(inner);
        cards->setContentsMargins(0, 0, 4, 0);
        cards->setSpacing(10);
        for (const VoucherModel& v : c->vouchers) cards->addWidget(new VoucherCardMobile(v));
        cards->addWidget(listPager(c.data(), QStringLiteral("voucherPager"), olderPager));
        cards->addStretch(1);
        // The new content is complete before it takes the place of the old, so the list is not
        // seen half built.
        swapScrollContent(scroll, inner);
    };
    // The page's vouchers and its paging figures are set one after another: the cards are built
    // again once, after the last of them.
    auto schedule = [view, rebuild, pending] {
        // If a load sets all seven fields, the first call queues a rebuild and the other six
        // return here. The queued run clears the flag, and the next change can queue again.
        if (*pending) return;
        *pending = true;
        // Queued on the view, so it runs after the code now setting the fields has returned, and
        // it is dropped if the view is destroyed first.
        QMetaObject::invokeMethod(view, rebuild, Qt::QueuedConnection);
    };
    // Fields of different types are reached through their common base, so that one loop can
    // subscribe them all.
    for (const RxBase* field : std::initializer_list<const RxBase*>{
             &controller->vouchers, &controller->from, &controller->to, &controller->totalDocs, &controller->pageNo,
             &controller->limit, &controller->totalPages})
        field->subscribe(view, schedule);
    // Shows what the controller already holds, as after a change of width, when no field need
    // change to trigger a build.
    rebuild();
    return view;
}

}  // namespace

namespace {

// Both parameters are taken by value: the coroutine goes on after its caller has returned, and a
// reference to the voucher could by then point at nothing. The controller may end while the
// details are open, so the guard is tested after the wait.
QCoro::Task<> detailsThenReload(QPointer<VoucherListController> c, VoucherModel voucher) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    const NavResult result =
        co_await nav->pushNamed(QStringLiteral("/voucher-details"), QVariantList{QVariant::fromValue(voucher)});
    // The details close with `true` after deleting their voucher: the list shows it gone.
    if (c && result && result->toBool()) c->getVouchers();
}

}  // namespace

// Finds the list to reload by the voucher's own type, so a caller needs no controller. If there is
// none for that type, the details still open and nothing is reloaded.
void openVoucherDetails(const VoucherModel& voucher) {
    fire(detailsThenReload(VoucherListController::ofType(voucher.type.value_or(QString())), voucher));
}

// Does nothing without a navigator or a controller, even for an existing voucher whose route could
// be found without the list.
void openVoucherForm(VoucherListController* c, const std::optional<VoucherModel>& voucher) {
    Navigator* nav = Navigator::instance();
    if (!nav || !c) return;
    QPointer<VoucherListController> guard(c);
    // The form runs this when it closes, saved or not: the list shows what it saved.
    const RouteCallback reload = [guard] {
        if (guard) guard->getVouchers();
    };
    // An existing voucher opens the form of its own type, whatever list it was opened from; a new
    // one takes the form of this list.
    const QString route =
        voucher ? VoucherListKind::ofType(voucher->type.value_or(QString())).formRoute : c->kind().formRoute;
    // The arguments are told apart by position: whether there is a voucher, the voucher, the
    // reload. A new voucher passes false, an invalid QVariant and the callback, so the reload
    // stays third in both cases.
    fire(nav->pushNamed(route, QVariantList{voucher.has_value(), voucher ? QVariant::fromValue(*voucher) : QVariant(),
                                            QVariant::fromValue(reload)}));
}

// The names are those of actionNames, and any other text does nothing. `c` may be null: "View" and
// "Print" do not use it, openVoucherForm checks it for "Edit", and "Delete" checks it here.
void runVoucherAction(VoucherListController* c, const VoucherModel& voucher, const QString& action) {
    if (action == QLatin1String("View")) {
        openVoucherDetails(voucher);
    } else if (action == QLatin1String("Edit")) {
        openVoucherForm(c, voucher);
    } else if (action == QLatin1String("Print")) {
        documents_kit::printPaymentVoucherHandler(voucher);
        Haptics::vibrate();
    } else if (action == QLatin1String("Delete")) {
        if (!c) return;
        c->deleteHandler(voucher);
        Haptics::vibrate();
    }
}

// `controller` must not be null, as it is used at once; the checks further down are for the time
// after this call.
QWidget* voucherListView(VoucherListController* controller, bool topLevel) {
    QPointer<VoucherListController> c(controller);
    // A list registered without its binding still opens its panel.
    if (!controller->openFilterMenu) controller->openFilterMenu = openFilterPanel;
    auto* page = new QWidget;
    page->setObjectName(controller->kind().title + QStringLiteral("View"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are built when the width calls for them, which can be after the controller has
    // gone; a blank widget then stands in, so the switcher does not get a null.
    auto* switcher = new ResponsiveWidget([c]() -> QWidget* { return c ? largeView(c) : new QWidget; }, {},
                                          [c]() -> QWidget* { return c ? smallView(c) : new QWidget; });
    column->addWidget(new PermissionCheckerView(controller->kind().viewPermissions, switcher, topLevel, page));
    // A reload still waiting when the list closes goes with it: once the page has gone, since the
    // end of the loading state redraws what listens to it, and the page's grid is mid-teardown here.
    QObject::connect(page, &QObject::destroyed, controller, [c] {
        // The controller is the context of both the connection and the timer, so if it ends first
        // neither call is made.
        QTimer::singleShot(0, c, [c] {
            if (c) c->cancelPending();
        });
    });
    return page;
}

// Gives the controller its ties to the screen: the yes or no question, the filter panel and the
// PDF export. It overwrites what was set before, whereas voucherListView fills in the filter panel
// only where none is set.
void wireVoucherList(VoucherListController* list) {
    list->confirm = ConfirmationHelper::askYesNo;
    list->openFilterMenu = openFilterPanel;
    // Title and grid arrive by value and are moved on, so the export works on its own snapshot
    // without another copy being made here.
    list->exportPdf = [](QString title, GridSnapshot grid) { return plutoToPdf(std::move(title), std::move(grid)); };
}

}  // namespace kemora::vouchers_kit
