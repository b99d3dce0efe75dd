/*
 * Builds the all-sales screen from one shared AllSalesController: a permission gate, a wide or a
 * narrow layout, the table and the filter panel. The sales list in the controller feeds a record
 * model, whose rows the grid draws with the cell painters set here. User input travels the other
 * way: sort and filter changes, row taps, menu choices and panel edits call the controller or
 * write into its fields, and the widgets follow through subscriptions. Callbacks that can outlive
 * the controller hold it in a QPointer and do nothing once it is gone.
 */
#include "app/modules/sales/all_sales/views/all_sales_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/helpers/customer_message.h"
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/sales/all_sales/bindings/all_sales_binding.h"
#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "app/modules/sales/kit/widgets/sale_list_filters.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::all_sales {

namespace {

// Registers the binding's builder only when no controller is registered yet, then fetches it. The
// outer view and both layouts call this, so they work on the same instance and filters survive a
// switch between the wide and narrow layout.
AllSalesController* allSales() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<AllSalesController>(&AllSalesBinding::build);
    return r.find<AllSalesController>();
}

const QColor kPaid = QColor::fromRgba(0xFF1E9E63);

// A badge's text as it fits its width. The location and tag names are few, and measuring each for
// its ellipsis shaped it once more at every repaint of every row.
QString fittedBadgeText(const QPainter& p, const QString& text, int width) {
    // One cache serves the location and tag badges of every table, and lives as long as the
    // program.
    static QHash<QString, QString> fitted;
    const QPaintDevice* device = p.device();
    // The key holds all that changes the elided result: font, vertical DPI, width and text. DPI is
    // included because the same font measures differently on another screen or on a printer. The
    // unit separator keeps neighbouring parts from running together, so width 8 with text "4A"
    // cannot match width 84 with text "A".
    const QString key = p.font().key() + QLatin1Char('\x1f') + QString::number(device ? device->logicalDpiY() : 0) +
                        QLatin1Char('\x1f') + QString::number(width) + QLatin1Char('\x1f') + text;
    if (const auto it = fitted.constFind(key); it != fitted.cend()) return *it;
    // Dragging a column edge can add an entry for each new width, so the cache is emptied whole at
    // 1024 entries. The texts still in use are simply measured again at the next paint.
    if (fitted.size() >= 1024) fitted.clear();
    return *fitted.insert(key, p.fontMetrics().elidedText(text, Qt::ElideRight, width));
}

// Leaves its own pen, brush and font on the painter, so callers wrap it in save and restore. The
// text gets the badge's width less 6: a full 90 pixel badge fits its text to 84.
void paintBadge(QPainter& p, const QRectF& r, const QString& text) {
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(ThemeHelper::primaryColor(), 0.12));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(ThemeHelper::primaryColor());
    p.setFont(appFont(10, 500));
    p.drawText(r, Qt::AlignCenter, fittedBadgeText(p, text, int(r.width()) - 6));
}

void paintLocation(QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The badge is cut to the cell, so a narrow column shrinks it instead of letting it run into
    // the next one. In a cell 60 wide the badge starts 6 in and is 54 wide, leaving 48 for the
    // text, which is then shortened with an ellipsis.
    paintBadge(p, QRectF(cell.left() + 6, cell.center().y() - 15, 90, 30).intersected(QRectF(cell)), value.toString());
    p.restore();
}

// The cell's value is one comma-joined string. Each tag takes a 90 pixel badge and a 4 pixel gap,
// so "LGST,ORDER" draws badges at 4 and 98 pixels from the cell's left edge. Empty parts are
// skipped and an empty value draws nothing.
void paintTags(QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    double x = cell.left() + 4;
    for (const QString& tag : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString shown = tag == tag.toUpper() ? tag : tag.toUpper();
        paintBadge(p, QRectF(x, cell.center().y() - 15, 90, 30), shown);
        x += 94;
    }
    p.restore();
}

// Works from the finished text of saleBalanceText, not from amounts, so the two must keep the same
// wording: the last word decides the tone and the icon, and anything not ending in " Paid" is
// drawn as due.
void paintBalance(QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
    const QString text = value.toString();
    if (text.isEmpty()) return;
    const bool paid = text.endsWith(QLatin1String(" Paid"));
    const QColor tone = paid ? kPaid : QColor::fromRgba(palette::kError);
    p.save();
    p.setPen(tone);
    p.setFont(appFont(11, 500));
    // Cuts at the last space, because the amount can hold spaces itself: "₹50.00 of  ₹123.40 Due"
    // gives "₹50.00 of  ₹123.40" and loses only the status word, which is added again below after
    // two spaces.
    const QString amount = QStringLiteral(" ") + text.left(text.lastIndexOf(QLatin1Char(' ')));
    const QString word = paid ? QStringLiteral("Paid") : QStringLiteral("Due");
    // Keeps 24 pixels free on the right for the 16 pixel icon, which starts 20 pixels before the
    // cell's right edge.
    const QRect area = cell.adjusted(4, 0, -24, 0);
    p.drawText(area, Qt::AlignRight | Qt::AlignVCenter, amount + QStringLiteral("  ") + word);
    p.drawPixmap(QRect(cell.right() - 20, cell.center().y() - 8, 16, 16),
                 iconPixmap(paid ? IconKind::check : IconKind::clear, tone, 16,
                            p.device() ? p.device()->devicePixelRatioF() : 1.0));
    p.restore();
}

// Draws only the look of a button, a 32 by 26 frame round the icon, in the middle of the cell. No
// widget sits there: the tap is caught by the RowTaps that SalesTable sets on the "action" column.
void paintAction(QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(cell.center().x() - 16, cell.center().y() - 13, 32, 26);
    p.setPen(withOpacity(inkColor(), 0.25));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 6, 6);
    p.drawPixmap(QRectF(r.center().x() - 8, r.center().y() - 8, 16, 16).toRect(),
                 iconPixmap(IconKind::more, inkColor(), 16, p.device() ? p.device()->devicePixelRatioF() : 1.0));
    p.restore();
}

// Prefers the registered print controller, so a preview shares it with the rest of the program;
// only when there is none is a new one made, with the given object as its owner.
PrintInvoiceControllerV2* printer(QObject* owner) {
    Registry& r = Registry::instance();
    if (r.isRegistered<PrintInvoiceControllerV2>()) return r.find<PrintInvoiceControllerV2>();
    return documents_kit::newPrintInvoiceController(owner);
}

// Shows the chosen items as chips and redraws them when the list changes. The list is captured by
// reference, not copied, so it has to outlive the box; the callers here pass lists that are
// members of the controller.
QWidget* chips(RxList<MultiSelectItem>& list, const char* name) {
    auto* box = new QWidget;
    box->setObjectName(QString::fromLatin1(name));
    auto* flow = new QVBoxLayout(box);
    flow->setContentsMargins(0, 0, 0, 0);
    auto fill = [box, flow, &list] {
        // Each change rebuilds all rows from nothing, so the old ones are retired first; otherwise
        // the new chips would be added below them.
        retireLayoutRows(flow);
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(5);
        int shown = 0;
        for (const MultiSelectItem& item : list) {
            // Starts a new row before the 4th, 7th, 10th chip and so on, so seven items give rows
            // of 3, 3 and 1. The test on a non-zero count stops an empty row from going in ahead
            // of the first chip. The last row is added after the loop, and is left blank for an
            // empty list.
            if (shown && shown % 3 == 0) {
                line->addStretch(1);
                flow->addWidget(row);
                row = new QWidget;
                line = new QHBoxLayout(row);
                line->setContentsMargins(0, 0, 0, 0);
                line->setSpacing(5);
            }
            auto* chip =
                new CustomText(item.key.toVariant().toString(), {.size = 11, .weight = 500, .align = Qt::AlignCenter});
            chip->setObjectName(QStringLiteral("chip"));
            // The colour is written with its alpha (HexArgb), since the plain name would drop it
            // and give a solid background.
            chip->setStyleSheet(QStringLiteral("background:%1;border-radius:10px;padding:3px 10px;")
                                    .arg(withOpacity(ThemeHelper::primaryColor(), 0.12).name(QColor::HexArgb)));
            line->addWidget(chip);
            ++shown;
        }
        line->addStretch(1);
        flow->addWidget(row);
        box->updateGeometry();
    };
    fill();
    list.subscribe(box, fill);
    return box;
}

}  // namespace

// These texts are also the keys that runRowAction compares, so a label changed here has to change
// there too, or its entry does nothing.
QStringList rowMenuLabels() {
    return {QStringLiteral("View"),        QStringLiteral("Edit"),
            QStringLiteral("Edit (POS)"),  QStringLiteral("Print Invoice"),
            QStringLiteral("Sale Return"), QStringLiteral("Delete"),
            QStringLiteral("Preview PDF"), QStringLiteral("Send Whatsapp Notification")};
}

// Picks the action by the label's exact text; an unknown label is ignored. The controller may be
// null, because the menu can still be open when it goes away. For the message entry, missing sale
// fields become empty texts or zeros, while a missing phone is passed on as missing.
void runRowAction(AllSalesController* c, const SaleModel& sale, const QString& label) {
    if (!c) return;
    if (label == QLatin1String("View"))
        c->openSale(sale.id.value_or(QString()));
    else if (label == QLatin1String("Edit"))
        documents_kit::document_actions::editSale(QStringLiteral("/pos"), sale, c);
    else if (label == QLatin1String("Edit (POS)"))
        documents_kit::document_actions::editSale(QStringLiteral("/pos-v2"), sale, c);
    else if (label == QLatin1String("Print Invoice"))
        documents_kit::sale_print::showPrintDialogue(sale);
    else if (label == QLatin1String("Sale Return"))
        documents_kit::document_actions::openSaleScreen(QStringLiteral("/add-sales-return"), false, sale, c, false);
    else if (label == QLatin1String("Delete"))
        c->deleteSaleHandler(sale);
    else if (label == QLatin1String("Preview PDF"))
        fire(printer(c)->previewInvoice(sale, [] {}));
    else if (label == QLatin1String("Send Whatsapp Notification"))
        fire(documents_kit::customer_message::sendLocalWhatsAppMessage(
            sale.customer ? sale.customer->phone : std::nullopt, sale.invoiceNo.value_or(QString()),
            sale.customer ? sale.customer->name.value_or(QString()) : QString(), sale.uId, sale.finalTotal.value_or(0),
            sale.discount.value_or(0), sale.subTotal.value_or(0), true));
}

// The panel is built inside the callback, so each opening reads the controller's current values.
// Its fields write straight into the controller as they are edited; the two closing callbacks then
// call filterHandler, with false to apply and true to reset. If the controller is gone by the time
// the panel is built, an empty pane is returned.
void openAllSalesFilter(AllSalesController* controller) {
    QPointer<AllSalesController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        const ScrollingColumn pane = scrollingColumn();
        auto* scroll = pane.scroll;
        if (!c) return scroll;
        auto* column = pane.column;
        column->setContentsMargins(0, 10, 6, 0);
        column->setSpacing(10);
        sales_kit::addInvoiceNoFilter(column, &c->searchController);
        // A choice goes into salesType at once, before the panel is applied. A current value
        // outside salesTypes is shown as no selection.
        auto* type = new CustomDropDownList(
            QStringLiteral("Select Sales Type"), dropDownItems(c->salesTypes),
            [c](const QString& v, FocusNode*) {
                if (c) c->salesType.set(v);
            },
            {.initialvalue =
                 c->salesTypes.contains(c->salesType()) ? std::optional<QString>(c->salesType()) : std::nullopt});
        type->setObjectName(QStringLiteral("filterType"));
        column->addWidget(new FormChildWithTitle(QStringLiteral("Type"), type));
        column->addWidget(dividerLine());
        // The status in force is shown: a panel never hides a condition it applies.
        const QString status = c->paymentController.text();
        sales_kit::addSaleListFilters(
            column, {.owner = c.data(),
                     .statuses = &c->paymentStatuses,
                     .status = &c->paymentController,
                     .statusShown = c->paymentStatuses.contains(status) ? std::optional<QString>(status) : std::nullopt,
                     .customerInput = &c->customerInputController,
                     .customerFocus = &c->customerFocusNode,
                     .customer = &c->customerController,
                     .from = &c->fromDateController,
                     .to = &c->toDateController});
        column->addWidget(dividerLine());
        // Passed as a function, so the users are read when the picker asks for them, not when the
        // panel is built. The isBuilt test keeps the filter from creating a UsersController just
        // to list users; until one exists the list is empty.
        auto users = [] {
            Registry& r = Registry::instance();
            return r.isBuilt<UsersController>() ? r.find<UsersController>()->users.value() : QList<UserModel>();
        };
        // Two text controllers serve one field: the input controller holds what is typed or shown,
        // and staffController receives the id of the chosen user. Added By below works the same
        // way.
        auto* staff = UserDropDownSearch(
            users, {.controller = &c->staffInputController, .focusNode = &c->staffFocusNode}, [c](const UserModel& u) {
                if (c) c->staffController.setText(u.id.value_or(QString()));
            });
        staff->setObjectName(QStringLiteral("filterStaff"));
        column->addWidget(new FormChildWithTitle(QStringLiteral("Staff"), staff));
        column->addWidget(dividerLine());
        auto* addedBy =
            UserDropDownSearch(users, {.controller = &c->addedByInputController, .focusNode = &c->addedByFocusNode},
                               [c](const UserModel& u) {
                                   if (c) c->addedByController.setText(u.id.value_or(QString()));
                               });
        addedBy->setObjectName(QStringLiteral("filterAddedBy"));
        column->addWidget(new FormChildWithTitle(QStringLiteral("Added By"), addedBy));
        column->addWidget(dividerLine());
        auto pickerButton = [](const QString& title, IconKind icon, std::function<void()> tap, const char* name) {
            auto* b = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                        .onTap = std::move(tap),
                                        .title = title,
                                        .icon = icon,
                                        .gap = 6,
                                        .showBorder = true});
            b->setObjectName(QString::fromLatin1(name));
            return b;
        };
        auto* locations = new QVBoxLayout;
        locations->addWidget(pickerButton(
                                 QStringLiteral("Locations"), IconKind::location,
                                 [c] {
                                     // The callback is empty because the dialogue is given the
                                     // controller's own list, and the chips below are subscribed
                                     // to that list.
                                     if (c) showMultiLocationFilter(&c->selectedLocations, [](const QVariant&) {});
                                 },
                                 "locationsButton"),
                             0, Qt::AlignLeft);
        locations->addWidget(chips(c->selectedLocations, "locationChips"));
        auto* locationBox = new QWidget;
        locationBox->setLayout(locations);
        column->addWidget(new FormChildWithTitle(QStringLiteral("Locations"), locationBox));
        column->addWidget(dividerLine());
        auto* categories = new QVBoxLayout;
        categories->addWidget(pickerButton(
                                  QStringLiteral("Categories"), IconKind::folder,
                                  [c] {
                                      if (c) fire(catalogue_kit::showMultiCategoryFilter(&c->selectedCategories));
                                  },
                                  "categoriesButton"),
                              0, Qt::AlignLeft);
        categories->addWidget(chips(c->selectedCategories, "categoryChips"));
        auto* categoryBox = new QWidget;
        categoryBox->setLayout(categories);
        column->addWidget(new FormChildWithTitle(QStringLiteral("Categories"), categoryBox));
        column->addWidget(dividerLine());
        auto* accounts = new QVBoxLayout;
        accounts->addWidget(pickerButton(
                                QStringLiteral("Accounts"), IconKind::bank,
                                [c] {
                                    if (!c) return;
                                    Registry& r = Registry::instance();
                                    // The accounts are read at each tap, and only from an
                                    // AccountsController that is already built; without one the
                                    // dialogue gets an empty list.
                                    const QList<AccountModel> list =
                                        r.isBuilt<AccountsController>()
                                            ? r.find<AccountsController>()->paymentAccounts.value()
                                            : QList<AccountModel>();
                                    fire(showMultiAccountFilter(&c->selectedPaymentAccounts, list));
                                },
                                "accountsButton"),
                            0, Qt::AlignLeft);
        accounts->addWidget(chips(c->selectedPaymentAccounts, "accountChips"));
        auto* accountBox = new QWidget;
        accountBox->setLayout(accounts);
        column->addWidget(new FormChildWithTitle(QStringLiteral("Accounts"), accountBox));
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

// ---- grid ----------------------------------------------------------------------------------------

SalesTable::SalesTable(AllSalesController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("SalesTable"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // Taken by reference, so the painters land in the controller's own columns. This has to come
    // before the model and the ListGrid below, which are both given those columns. Columns not
    // named here keep the painter they had.
    for (GridColumn& col : m_c->stateManager.tableColumns) {
        if (col.key == QLatin1String("location"))
            col.painter = paintLocation;
        else if (col.key == QLatin1String("tags"))
            col.painter = paintTags;
        else if (col.key == QLatin1String("balance"))
            col.painter = paintBalance;
        else if (col.key == QLatin1String("action"))
            col.painter = paintAction;
    }
    QPointer<AllSalesController> c(m_c);
    // The page's sales, shown through one model for the table's life; each row numbered by its
    // place on the page.
    auto* rows = new RecordTableModel<SaleModel>(
        m_c->stateManager.tableColumns,
        [c](const SaleModel& s, qsizetype i) { return c ? c->rowOf(s, int(i) + 1) : GridRow(); }, this);
    // Set before bind, so that it already holds when the model receives the sales.
    rows->buildLargeListsInSteps();
    rows->bind(m_c->sales);
    m_list = new ListGrid(m_c->stateManager,
                          {.variant = ListGridVariant::serverPaging,
                           .grid = {.style = {.borderRadius = 10},
                                    .onRowTap =
                                        [c](const GridRow& r) {
                                            if (c) c->openSale(r.id);
                                        }},
                           .rows = rows,
                           .onServerStateChanged =
                               [c](const QList<GridFilter>& filters, const std::optional<GridSort>& sort) {
                                   if (c) c->gridStateChanged(filters, sort);
                               },
                           // "All" holds thousands: the page after it comes back in short turns.
                           .returnInTurns = true},
                          this);
    m_list->setObjectName(QStringLiteral("salesGrid"));
    addListTable(column, m_list, this, m_grid, m_c->isLoading,
                 [this] { return listPagerSlot(m_c, QStringLiteral("salesPager"), this); });
    // Listens on the "action" column only; a tap elsewhere in the row goes on to onRowTap, which
    // opens the sale.
    new RowTaps(
        m_list, nullptr, [this] { return m_c->stateManager.tableColumns; }, {QStringLiteral("action")},
        [this](const RowTap& tap) {
            // The row carries only an id, so the sale is looked up when tapped. If it is no longer
            // found, the tap is still taken as handled, so it does not open the sale instead.
            const SaleModel* sale = m_c->saleOf(tap.row.id);
            if (!sale) return true;
            QPointer<AllSalesController> c(m_c);
            // The menu can stay open while a reload replaces the page, so it works on its own copy
            // of the sale and not on the pointer from saleOf.
            const SaleModel copy = *sale;
            popupRowMenu(this, tap.cell, rowMenuLabels(),
                         [c, copy](const QString& label) { runRowAction(c, copy, label); });
            return true;  // the row's own tap does not follow
        });
}

// The grid is held in a QPointer, so this gives null once the grid has been destroyed; check the
// result before use.
DataGrid* SalesTable::grid() const {
    return m_grid;
}

// ---- layouts -------------------------------------------------------------------------------------

AllSalesView::AllSalesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AllSalesView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Fetched ahead of the gate, because the permissions to be checked come from the controller.
    // The layouts are passed as functions, and the one in the middle is left empty.
    AllSalesController* c = allSales();
    auto* switcher = new ResponsiveWidget([] { return new AllSalesLargeScreenView; }, {},
                                          [] { return new AllSalesSmallScreenView; });
    column->addWidget(new PermissionCheckerView(c->getPermissions(), switcher, true, this));
}

AllSalesLargeScreenView::AllSalesLargeScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("allSalesLarge"));
    AllSalesController* controller = allSales();
    QPointer<AllSalesController> c(controller);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    bar->addWidget(new CustomText(QStringLiteral("All Sales"), {.size = 18, .weight = 600}));
    bar->addStretch(1);
    auto* profit = new CustomToggleButtonV2(controller->showProfit(),
                                            [c](bool on) {
                                                if (c) c->setShowProfit(on);
                                            },
                                            {.label = QStringLiteral("Show Profit")});
    profit->setObjectName(QStringLiteral("profitSwitch"));
    // The switch also listens to showProfit, so it follows a value changed elsewhere. A click
    // alone does not settle the state, since setShowProfit can turn it down.
    controller->showProfit.subscribe(profit, [profit, c] {
        if (c) profit->setValue(c->showProfit());
    });
    bar->addWidget(profit);
    bar->addWidget(listFilterButton(
        [c] {
            if (c) c->openFilterMenuHandler();
        },
        false));
    // Both exports are coroutines, started with fire because these button callbacks are plain
    // functions that cannot await them.
    addExportButtons(
        bar,
        [c] {
            if (c) fire(c->exportToPdf());
        },
        [c] {
            if (c) fire(c->exportToCsv());
        });
    column->addLayout(bar);
    column->addWidget(new SalesTable(controller, this), 1);
}

// The narrow layout trades the profit switch and exports for a refresh button. Refresh goes
// through getSales and so through its 500 ms wait: several quick taps end in one load.
AllSalesSmallScreenView::AllSalesSmallScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("allSalesSmall"));
    AllSalesController* controller = allSales();
    QPointer<AllSalesController> c(controller);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    bar->addWidget(new CustomText(QStringLiteral("All Sales"), {.size = 17, .weight = 600}), 1);
    addRefreshAndFilter(
        bar, true,
        [c] {
            if (c) c->getSales();
        },
        [c] {
            if (c) c->openFilterMenuHandler();
        });
    column->addLayout(bar);
    column->addWidget(new SalesTable(controller, this), 1);
}

}  // namespace kemora::all_sales
