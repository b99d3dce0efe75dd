/*
 * Builds the sales profit report page and its filter panel around one SalesProfitReportController.
 * Both layouts look that controller up in the Registry, so the route's binding has to run before
 * either is constructed. The title bar and the panel change the controller or ask it to load, and
 * showBody draws the current page of bills, the pager and the totals from what it holds. The links
 * copy the ids they need out of the models, so a page's list may go once its widgets are built.
 * Panel and title bar callbacks hold the controller through QPointer and do nothing once it is
 * gone.
 */
#include "app/modules/reports/sales_profit_report/views/sales_profit_report_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/modules/reports/kit/controllers/sales_profit_report_controller.h"
#include "app/modules/reports/kit/widgets/report_boxes.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scroll_end_button.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::sales_profit_report {

namespace {

using namespace reports_kit;  // the report's boxes, shared with the old report
using BillWise = sales_profit_model::BillWise;
using ItemWise = sales_profit_model::ItemWise;

// Bills, items and the summary all format through this one call, which takes the optional as it
// is, so a missing figure is turned into text by the controller and not by each caller.
QString amount(std::optional<double> v) {
    return SalesProfitReportController::amountText(v);
}

// The first lookup builds the controller through the maker that SalesProfitReportBinding
// registered, and later ones get the same object. What the controller holds, such as the filters
// and the loaded report, is therefore shared by both layouts.
SalesProfitReportController* controller() {
    return Registry::instance().find<SalesProfitReportController>();
}

// Without a Navigator the tap does nothing. The task from pushNamed is not awaited, so the caller
// goes straight on and no result of the opened page comes back here.
void openRoute(const QString& route, const QVariantList& arguments) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route, arguments);
        Q_UNUSED(task);
    }
}

// A text that opens a route, in the primary colour.
QLabel* link(const QString& t, const char* name, std::function<void()> open, bool bold = false) {
    auto* l = new LinkText(t, {.size = 14, .color = ThemeHelper::primaryColor(), .weight = bold ? 700 : 500},
                           std::move(open));
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// "Profit:" with the gross profit, the tax payable under it and the net profit under that.
QWidget* profitBlock(std::optional<double> gross, std::optional<double> taxPayable, std::optional<double> net,
                     const QString& netPrefix, bool netInBrackets) {
    auto* block = new QWidget;
    auto* h = new QHBoxLayout(block);
    h->setContentsMargins(0, 1, 0, 1);
    h->addWidget(reportText(QStringLiteral("Profit:"), {.size = 14}), 0, Qt::AlignTop);
    auto* figures = new QVBoxLayout;
    figures->setSpacing(0);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    figures->addWidget(reportText(amount(gross), {.size = 14, .weight = 500, .align = right}, "grossProfit"));
    figures->addWidget(reportText(QStringLiteral("(Tax: ") + amount(taxPayable) + QLatin1Char(')'),
                                  {.size = 14, .color = QColor(Qt::gray), .align = right}, "taxPayable"));
    // The brackets enclose the prefix as well as the figure: with the prefix "Net. " the line
    // reads "(Net. x)" when netInBrackets is set and "Net. x" when it is not, x being the
    // formatted amount.
    const QString netText = netPrefix + amount(net);
    figures->addWidget(reportText(netInBrackets ? QLatin1Char('(') + netText + QLatin1Char(')') : netText,
                                  {.size = 14, .color = QColor::fromRgba(kProfitGreen), .weight = 500, .align = right},
                                  "netProfit"));
    // The stretch of 1 hands the figures all the width that "Profit:" leaves, which is what lets
    // their right alignment reach the edge of the cell.
    h->addLayout(figures, 1);
    return block;
}

// The list holds the route's own path first and the product id second, unlike the invoice link,
// which passes the sale id alone. An item without an id still gets a working link, with an empty
// string in second place.
QVariantList productArguments(const ItemWise& item) {
    return {QStringLiteral("/product-detail"), item.id.value_or(QString())};
}

// Shared by the table row and the narrow card, so a change here shows in both. The object names
// repeat for every bill; a lookup by name has to start from one bill's widget.
QWidget* amountLines(const BillWise& b) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(labelledValue(QStringLiteral("Total:"), amount(b.finalTotal), "billTotal"));
    v->addWidget(labelledValue(QStringLiteral("Taxable Value:"), amount(b.taxableValue), "billTaxable"));
    v->addWidget(labelledValue(QStringLiteral("Tax:"), amount(b.taxValue), "billTax"));
    v->addWidget(labelledValue(QStringLiteral("Disc:"), amount(b.discount), "billDiscount"));
    return box;
}

// These stretches have to stay equal to the ones showBody passes to tableHeader, or the cells no
// longer stand under their headings. They add up to 13, so the Amount column gets 4/13 of the
// shared width.
QWidget* largeBillRow(const BillWise& b, int sn) {
    const int stretch[] = {1, 2, 4, 2, 4};
    QHBoxLayout* h = nullptr;
    // billRow creates the row with its number cell and hands its layout back through h, which is
    // null until this call; the cells below are appended to it from left to right.
    QWidget* row = billRow(sn, stretch[0], &h);

    auto* invoice = new QWidget;
    auto* iv = new QVBoxLayout(invoice);
    iv->setContentsMargins(0, 0, 0, 0);
    // The id is copied out for the link because b refers to an entry of a list local to showBody,
    // which is gone by the time anyone taps.
    const QString id = b.id.value_or(QString());
    iv->addWidget(link(QLatin1Char('#') + b.voucherNo.value_or(QString()), "billInvoice",
                       [id] { openRoute(QStringLiteral("/sale-detail"), {id}); }));
    // The day is taken in the machine's time zone: a sale stamped 20:00 UTC shows the following
    // day at UTC+5:30. A bill without a date keeps the line, with empty text.
    iv->addWidget(reportText(b.date ? b.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(),
                             {.size = 14}, "billDate"));
    iv->addWidget(labelledValue(QStringLiteral("Staff:"), b.staff.value_or(QStringLiteral("N/A")), "billStaff"));
    iv->addWidget(labelledValue(QStringLiteral("Added By:"), b.addedBy.value_or(QStringLiteral("N/A")), "billAddedBy"));
    h->addWidget(tableCell(invoice, false), stretch[1]);

    auto* figures = new QWidget;
    auto* fv = new QVBoxLayout(figures);
    fv->setContentsMargins(0, 0, 0, 0);
    fv->addWidget(amountLines(b));
    fv->addWidget(profitBlock(b.grossProfit, b.taxPayable, b.netProfit, QStringLiteral("Net. "), false));
    h->addWidget(tableCell(figures, false), stretch[2]);

    // The callback turns item i into the widgets of its two cells and borrows b by reference, so
    // it may run only during this call. The links made inside it outlive the call and hence
    // capture their arguments by value.
    addItemCells(
        h, b.itemWise.size(),
        [&b](qsizetype i) {
            const ItemWise& item = b.itemWise.at(i);
            const QVariantList args = productArguments(item);
            auto* name = link(item.name.value_or(QString()), "itemName",
                              [args] { openRoute(QStringLiteral("/product-detail"), args); });
            // The first group of widgets is for the Items column and the second for the Margin
            // column, matching the last two stretches passed below. An item's net profit is
            // bracketed here, while the bill's own is not.
            return ItemAndMargin{
                {name, labelledValue(QStringLiteral("Qty:"), amount(item.quantity), "itemQty"),
                 labelledValue(QStringLiteral("TaxId:"), item.taxId.value_or(QString()), "itemTaxId"),
                 labelledValue(QStringLiteral("SKU:"), item.sku.value_or(QString()), "itemSku")},
                {profitBlock(item.grossProfit, item.taxPayable, item.netProfit, QStringLiteral("Net. "), true),
                 labelledValue(QStringLiteral("MRP:"), amount(item.mrp), "itemMrp"),
                 labelledValue(QStringLiteral("Sale:"), amount(item.salePrice), "itemSale"),
                 labelledValue(QStringLiteral("Cost:"), amount(item.purchaseCost), "itemCost")}};
        },
        "itemBox", 177, stretch[3], stretch[4]);
    return row;
}

// The totals are read from the report model and not added up from the bills on screen, so turning
// a page does not change them. Rows given no colour leave the choice to reportText.
QWidget* summaryTable(const SalesProfitModel& r, bool small) {
    auto* box = roundedBox("summaryTable");
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(12, 8, 12, 8);
    v->setSpacing(4);
    const QColor green = QColor::fromRgba(kProfitGreen), orange = QColor::fromRgba(kProfitOrange);
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Sales"), r.totalSales, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Discounts"), r.totalDiscounts, std::nullopt, 500, small));
    v->addWidget(
        getTotalTableRowWidget(QStringLiteral("Total Taxable Value"), r.totalTaxableValue, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Output Tax"), r.totalTaxValue, std::nullopt, 500, small));
    v->addWidget(
        getTotalTableRowWidget(QStringLiteral("Total Purchase Cost"), r.totalPurchaseCost, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Input Tax"), r.totalTaxInput, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Gross Profit"), r.totalGrossProfit,
                                        ThemeHelper::primaryColor(), 600, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Tax Payable"), r.totalTaxPayable, orange, 600, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Net Profit"), r.totalNetProfit, green, 600, small));
    return box;
}

// The narrow counterpart of largeBillRow: the same amounts and profit block, with the items folded
// into a tile under a divider. billCard returns the card and sets v to the layout that takes the
// content.
QWidget* mobileCard(const BillWise& b, int sn) {
    QVBoxLayout* v = nullptr;
    QWidget* card = billCard(sn, b.voucherNo.value_or(QString()),
                             b.date ? b.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(), &v);
    v->addWidget(amountLines(b));
    v->addWidget(profitBlock(b.grossProfit, b.taxPayable, b.netProfit, QStringLiteral("Net . "), false));
    v->addWidget(dividerLine());
    QList<QWidget*> boxes;
    for (const ItemWise& item : b.itemWise) {
        QVBoxLayout* iv = nullptr;
        QWidget* box = itemCard("itemCard", &iv);
        const QVariantList args = productArguments(item);
        // The quantity is rounded to a whole number in this heading, so 1.75 reads "x 2", and a
        // missing quantity reads "x 0".
        iv->addWidget(link(item.name.value_or(QString()) + QStringLiteral(" x ") +
                               QString::number(item.quantity.value_or(0.0), 'f', 0),
                           "itemNameQty", [args] { openRoute(QStringLiteral("/product-detail"), args); }));
        iv->addWidget(labelledValue(QStringLiteral("SKU:"), item.sku.value_or(QString()), "itemSku"));
        iv->addWidget(profitBlock(item.grossProfit, item.taxPayable, item.netProfit, QStringLiteral("Net. "), false));
        iv->addWidget(labelledValue(QStringLiteral("MRP:"), amount(item.mrp), "itemMrp"));
        iv->addWidget(labelledValue(QStringLiteral("Sale:"), amount(item.salePrice), "itemSale"));
        iv->addWidget(
            labelledValue(QStringLiteral("Cost:"), amount(item.purchaseCost), "itemCost", {.size = 14, .weight = 700}));
        boxes << box;
    }
    // The boxes are gathered first because the tile takes its whole content at construction. A
    // bill without items still gets the tile, with nothing in it.
    auto* items = new CustomExpansionTile(QStringLiteral("Items"), boxes);
    items->setObjectName(QStringLiteral("billItems"));
    v->addWidget(items);
    return card;
}

}  // namespace

// Lives outside the unnamed namespace because the header declares it for other users. The wide
// form splits the row in halves with the value left-aligned; the narrow one gives the title 3/5
// and the value 2/5, right-aligned.
QWidget* getTotalTableRowWidget(const QString& title, std::optional<double> value, std::optional<QColor> color,
                                int weight, bool small) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("summaryRow"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 2, 0, 2);
    const double size = small ? 15 : 16;
    h->addWidget(reportText(title, {.size = size}, "summaryTitle"), small ? 3 : 1);
    const Qt::Alignment align = small ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    auto* shown =
        reportText(amount(value), {.size = size, .color = color, .weight = weight, .align = align}, "summaryValue");
    // Each row uses the same object names, so the title is also stored on the value label as a
    // property; that tells one total's value from another's.
    shown->setProperty("summaryTitle", title);
    h->addWidget(shown, small ? 2 : 1);
    return row;
}

// The dialogue is given the address of the controller's own selection, so the controller has to
// stay alive until the awaited dialogue ends. A null controller returns at once and opens nothing.
QCoro::Task<> showMultiSelect(SalesProfitReportController* c) {
    if (!c) co_return;
    co_await catalogue_kit::showMultiCategoryFilter(&c->selectedCategories);
}

// The panel's callbacks run long after this function has returned, possibly after the route has
// dropped its controller. Each lambda therefore copies the QPointer and tests it before use;
// capturing the raw parameter instead would leave a dangling pointer.
void openFilterMenuHandler(SalesProfitReportController* controller) {
    QPointer<SalesProfitReportController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        // The builder has to return a widget in any case, so a controller that is already gone
        // yields an empty one.
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                // A pick is written to the controller at once, but loading waits for the panel's
                // filter callback. The field's text and focus node belong to the controller too,
                // so the typed text outlasts the panel.
                auto* customer =
                    CustomerDropDownSearch({.controller = &c->customerController, .focusNode = &c->customerFocusNode},
                                           [c](const AccountModel& a) {
                                               if (c) c->selectedCustomer.set(a);
                                           },
                                           {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
                customer->setObjectName(QStringLiteral("filterCustomer"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customer));
                column->addWidget(dividerLine());
                // isBuilt is asked first because find would build a controller that is registered
                // but not yet made. Until UsersController exists the two pickers below get an
                // empty list. They receive the function and not a list, so the users are read when
                // it is called.
                auto users = [] {
                    Registry& r = Registry::instance();
                    return r.isBuilt<UsersController>() ? r.find<UsersController>()->users.value() : QList<UserModel>();
                };
                auto* staff =
                    UserDropDownSearch(users, {.controller = &c->staffController, .focusNode = &c->staffFocusNode},
                                       [c](const UserModel& u) {
                                           if (c) c->selectedStaff.set(u);
                                       });
                staff->setObjectName(QStringLiteral("filterStaff"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Staff"), staff));
                column->addWidget(dividerLine());
                auto* addedBy =
                    UserDropDownSearch(users, {.controller = &c->addedByController, .focusNode = &c->addedByFocusNode},
                                       [c](const UserModel& u) {
                                           if (c) c->selectedAddedBy.set(u);
                                       });
                addedBy->setObjectName(QStringLiteral("filterAddedBy"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Added By"), addedBy));
                column->addWidget(dividerLine());
                auto* dateLine = new QHBoxLayout;
                dateLine->addWidget(reportText(QStringLiteral("Date:"), {.size = 14, .weight = 500}));
                auto* range = reportText(QString(), {.size = 13, .color = QColor(Qt::gray)}, "filterDateRange");
                // The text comes from dateRangeText(), so the subscription to dateRangeLabel only
                // says when to read it again. The direct call after subscribing fills the label
                // for the period already set.
                auto showRange = [c, range] {
                    if (c) range->setText(c->dateRangeText());
                };
                c->dateRangeLabel.subscribe(range, showRange);
                showRange();
                dateLine->addWidget(range, 1);
                column->addLayout(dateLine);
                auto* dates =
                    new DateFilterDropDown(QStringLiteral("Select Date"), [c](const QString& from, const QString& to) {
                        if (c) c->setDateRange(from, to);
                    });
                dates->setObjectName(QStringLiteral("filterDate"));
                column->addWidget(dates);
                column->addWidget(dividerLine());
                auto* categoriesButton = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                                           .onTap =
                                                               [c] {
                                                                   // The tap handler cannot await, so fire starts the
                                                                   // coroutine and returns. The ticked categories come
                                                                   // back through selectedCategories, which the chips
                                                                   // below subscribe to.
                                                                   if (c) fire(showMultiSelect(c));
                                                               },
                                                           .title = QStringLiteral("Categories"),
                                                           .icon = IconKind::folder,
                                                           .gap = 6,
                                                           .showBorder = true});
                categoriesButton->setObjectName(QStringLiteral("categoriesButton"));
                auto* chips = new QWidget;
                chips->setObjectName(QStringLiteral("categoryChips"));
                auto* flow = new QVBoxLayout(chips);
                flow->setContentsMargins(0, 0, 0, 0);
                flow->setSpacing(5);
                // Rebuilds every chip row from the current selection instead of patching single
                // chips. The old rows are retired first, or each change would add a second set
                // below them.
                auto fill = [c, flow] {
                    retireLayoutRows(flow);
                    if (!c) return;
                    QHBoxLayout* row = nullptr;
                    int shown = 0;
                    for (const MultiSelectItem& item : c->selectedCategories.value()) {
                        // A new row starts at counts 0, 3, 6 and so on: seven categories give rows
                        // of three, three and one. Count 0 always opens a row, so row is set
                        // before the first chip is inserted.
                        if (shown++ % 3 == 0) {
                            auto* holder = new QWidget;
                            row = new QHBoxLayout(holder);
                            row->setContentsMargins(0, 0, 0, 0);
                            row->setSpacing(5);
                            row->addStretch(1);
                            flow->addWidget(holder);
                        }
                        auto* chip = reportText(item.key.toVariant().toString(),
                                                {.size = 12, .weight = 500, .align = Qt::AlignCenter}, "chip");
                        chip->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px; padding: 4px 10px;")
                                                .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
                        // The stretch added when the row was made has to stay last to keep the
                        // chips packed to the left. Inserting at count() - 1 puts the chip just
                        // before it: index 0 for the first, then 1 and 2.
                        row->insertWidget(row->count() - 1, chip);
                    }
                };
                c->selectedCategories.subscribe(chips, fill);
                // Draws the categories chosen earlier, so a reopened panel shows the selection
                // still held by the controller.
                fill();
                auto* categories = new QWidget;
                auto* cv = new QVBoxLayout(categories);
                cv->setContentsMargins(0, 0, 0, 0);
                cv->addWidget(categoriesButton, 0, Qt::AlignLeft);
                cv->addWidget(chips);
                column->addWidget(new FormChildWithTitle(QStringLiteral("Categories"), categories));
            },
            [c] {
                // Reads the filters from the controller, where the pickers have already put them,
                // so the panel has no values to pass on.
                if (c) fire(c->getReports());
            },
            [c] {
                if (c) c->resetHandler();
            });
    });
}

namespace {

// Both layouts' title row: refresh loads again, the filter opens the side panel.
ReportBarActions barActions(SalesProfitReportController* controller) {
    QPointer<SalesProfitReportController> c(controller);
    return {.refresh =
                [c] {
                    if (c) fire(c->getReports());
                },
            .filter =
                [c] {
                    // Goes through the controller instead of calling the function above directly.
                    // The binding sets the controller's openFilterMenu hook to that function,
                    // which keeps the controller free of any view code.
                    if (c) c->openFilterMenuHandler();
                }};
}

}  // namespace

// Holds no report state itself. The layouts are passed as makers and not as finished widgets, so a
// layout looks up the controller only when its maker runs; the middle maker is left empty, as
// there are just two layouts.
SalesProfitReportView::SalesProfitReportView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("salesProfitReportView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return new SalesProfitReportLargeScreenView; }, {},
                                          [] { return new SalesProfitReportMobileView; });
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View All Reports"), QStringLiteral("View Sales Profit")}, switcher, true, this));
}

// m_c has to be set in the initialiser list, since the title bar and placePagedBody both use it in
// the body. It is dereferenced without a test, so the lookup must succeed.
SalesProfitReportLargeScreenView::SalesProfitReportLargeScreenView(QWidget* parent)
    : QWidget(parent), m_c(controller()) {
    setObjectName(QStringLiteral("salesProfitLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 8);
    column->setSpacing(10);
    column->addLayout(reportTitleBar(QStringLiteral("Sales Profit Report V2"), false, barActions(m_c)));
    // Hands over the controller, the report it shows and showBody as the function that draws the
    // body. The lambda captures this, so it must not be called after the view is destroyed.
    placePagedBody(column, m_body, m_scroll, this, m_c, m_c->salesProfitReport, [this] { showBody(); });
}

// Builds the whole body anew from the controller's current state, so nothing from an earlier draw
// has to be updated. The loading flag goes to showReportBody along with the builder, which leaves
// it to decide what appears while a request runs.
void SalesProfitReportLargeScreenView::showBody() {
    showReportBody(m_body, m_scroll, m_c->isLoading(), [this] {
        QVBoxLayout* col = m_body.showColumn(12);
        col->setContentsMargins(0, 0, 8, 70);
        col->addWidget(reportText(QStringLiteral("Bill Wise View"), {.size = 18, .weight = 600}));
        const QList<BillWise> page = m_c->salesPaginated();
        QList<QWidget*> rows;
        // The number counts within the page: the first bill of the second page is 1 again, not 21.
        for (qsizetype i = 0; i < page.size(); ++i) rows << largeBillRow(page.at(i), static_cast<int>(i + 1));
        col->addWidget(
            billTable(tableHeader({"S/n", "Invoice No", "Amount", "Items", "Margin"}, {1, 2, 4, 2, 4}), rows));
        col->addWidget(controllerPager(m_c));
        auto* summaryLine = new QHBoxLayout;
        // Stretches of 2 and 3 keep the summary to two fifths of the width, with the rest left
        // blank.
        summaryLine->addWidget(summaryTable(m_c->salesProfitReport(), false), 2);
        summaryLine->addStretch(3);
        col->addLayout(summaryLine);
        col->addStretch(1);
    });
}

SalesProfitReportMobileView::SalesProfitReportMobileView(QWidget* parent) : QWidget(parent), m_c(controller()) {
    setObjectName(QStringLiteral("salesProfitMobile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(10);
    column->addLayout(reportTitleBar(QStringLiteral("Sales Profit Report V2"), true, barActions(m_c)));
    placePagedBody(column, m_body, m_scroll, this, m_c, m_c->salesProfitReport, [this] { showBody(); });
}

// Draws the same page, pager and totals as the large layout, with one card per bill in place of
// the table. Data that both should show has to be added in both functions.
void SalesProfitReportMobileView::showBody() {
    showReportBody(m_body, m_scroll, m_c->isLoading(), [this] {
        QVBoxLayout* col = m_body.showColumn(10);
        col->setContentsMargins(0, 0, 0, 70);
        col->addWidget(reportText(QStringLiteral("Bill Wise View"), {.size = 16, .weight = 600}));
        const QList<BillWise> page = m_c->salesPaginated();
        // Each card is finished inside the loop, while page still exists; as in the table,
        // numbering starts at 1 on every page.
        for (qsizetype i = 0; i < page.size(); ++i) col->addWidget(mobileCard(page.at(i), static_cast<int>(i + 1)));
        // With 20 bills a page, a narrow window pages too.
        col->addWidget(controllerPager(m_c));
        col->addWidget(summaryTable(m_c->salesProfitReport(), true));
        col->addStretch(1);
    });
}

}  // namespace kemora::sales_profit_report
