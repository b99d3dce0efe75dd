/*
 * Builds the pages of the first sales profit report in two layouts that share one controller,
 * found in the registry. The root view puts a permission check around a switcher that gets a
 * builder for each layout. Both layouts hand showBody() and the sales list to placePagedBody(),
 * and showBody() has fillBody() lay out the sales, the pager and the totals. The pickers write the
 * filters into the controller, and the Filter, Search and refresh buttons start getReports().
 * Callbacks that may run later hold the controller through a QPointer, while the views keep a
 * plain pointer.
 */
#include "app/modules/reports/sales_profit_report_old/views/sales_profit_report_old_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/reports/kit/controllers/sales_profit_report_controller.h"
#include "app/modules/reports/kit/widgets/report_boxes.h"
#include "app/modules/reports/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scroll_end_button.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::sales_profit_report_old {

namespace {

using namespace reports_kit;
using ItemLine = SalesProfitReportOldController::ItemLine;

// The format belongs to the kit's SalesProfitReportController, so the amounts here change whenever
// that one does.
QString amount(double v) {
    return SalesProfitReportController::amountText(v);
}

// The route's binding must have registered the controller before a layout is built, because the
// views use the result without a null check.
SalesProfitReportOldController* controller() {
    return Registry::instance().find<SalesProfitReportOldController>();
}

// A line with no product, or whose product has no name, gives an empty text, so callers need no
// check of their own.
QString productName(const ItemLine& l) {
    return l.product ? l.product->name.value_or(QString()) : QString();
}
// The day is the local one: a sale at 20:00 UTC shows the next day's date where the clock is five
// hours ahead. A sale without a date gives an empty text.
QString saleDate(const SaleModel& s) {
    return s.saleDate ? s.saleDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// "Final:" is the taxable value, as the first report always showed it.
QWidget* amountLines(const SaleModel& s) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    // A missing figure is shown as 0.0, so all three lines appear for every sale.
    v->addWidget(labelledValue(QStringLiteral("Final:"), amount(s.taxableValue.value_or(0.0)), "saleFinal"));
    v->addWidget(labelledValue(QStringLiteral("Tax:"), amount(s.taxValue.value_or(0.0)), "saleTax"));
    v->addWidget(labelledValue(QStringLiteral("Disc:"), amount(s.discount.value_or(0.0)), "saleDiscount"));
    return box;
}

// Shares of the width for the number, invoice, amount, items and margin columns; Items gets 4 of
// the 13. The header in fillBody() repeats these as its own literals, so change both together or
// the headings drift away from their columns.
const int kStretch[] = {1, 2, 2, 4, 4};

// billRow() makes the row with its number cell and hands back the layout through h. The other
// cells must then be added in the order of the header's captions.
QWidget* largeRow(const SaleModel& s, int sn) {
    QHBoxLayout* h = nullptr;
    QWidget* row = billRow(sn, kStretch[0], &h);
    auto* invoice = new QWidget;
    auto* iv = new QVBoxLayout(invoice);
    iv->setContentsMargins(0, 0, 0, 0);
    iv->addWidget(reportText(QLatin1Char('#') + s.invoiceNo.value_or(QString()),
                             {.size = 14, .color = ThemeHelper::primaryColor(), .weight = 700}, "billInvoice"));
    iv->addWidget(reportText(saleDate(s), {.size = 14}, "billDate"));
    h->addWidget(tableCell(invoice, false), kStretch[1]);
    h->addWidget(tableCell(amountLines(s), false), kStretch[2]);
    const QList<ItemLine> lines = s.itemLines.value_or(QList<ItemLine>());
    // Asks the lambda for the two cells of line i: name and quantity for Items, profit and prices
    // for Margin. The lambda borrows the local list by reference, so it may only be called while
    // largeRow() is still running, never stored.
    addItemCells(
        h, lines.size(),
        [&lines](qsizetype i) {
            const ItemLine& l = lines.at(i);
            return ItemAndMargin{
                {reportText(productName(l), {.size = 14, .weight = 500}, "lineName"),
                 labelledValue(QStringLiteral("Qty:"), amount(l.quantity.value_or(0.0)), "lineQty")},
                {labelledValue(QStringLiteral("Profit:"), amount(SalesProfitReportOldController::lineProfit(l)),
                               "lineProfit"),
                 labelledValue(QStringLiteral("MRP:"), amount(l.unitMrp.value_or(0.0)), "lineMrp"),
                 labelledValue(QStringLiteral("Sale:"), amount(l.unitPriceExcTax.value_or(0.0)), "lineSale"),
                 labelledValue(QStringLiteral("Cost:"), amount(SalesProfitReportOldController::unitCost(l)),
                               "lineCost")}};
        },
        "lineBox", 120, kStretch[3], kStretch[4]);
    return row;
}

// billCard() hands back the layout to fill through v. The amounts stay in view on the card, and
// the lines go into the "Margin" tile below the divider.
QWidget* mobileCard(const SaleModel& s, int sn) {
    QVBoxLayout* v = nullptr;
    QWidget* card = billCard(sn, s.invoiceNo.value_or(QString()), saleDate(s), &v);
    v->addWidget(amountLines(s));
    v->addWidget(dividerLine());
    QList<QWidget*> boxes;
    // value_or() returns a list by value, which the loop keeps alive until it ends, so l stays
    // valid throughout. A sale without lines leaves the tile with no boxes.
    for (const ItemLine& l : s.itemLines.value_or(QList<ItemLine>())) {
        QVBoxLayout* bv = nullptr;
        QWidget* box = itemCard("lineCard", &bv);
        // The quantity is cut to a whole number by rounding, so 2.4 reads " x 2"; the large row
        // formats it with amount() instead.
        bv->addWidget(
            reportText(productName(l) + QStringLiteral(" x ") + QString::number(l.quantity.value_or(0.0), 'f', 0),
                       {.size = 14, .weight = 600}, "lineNameQty"));
        // The profit at the price before tax, as "Total Profit" adds it up.
        bv->addWidget(labelledValue(QStringLiteral("Profit:"), amount(SalesProfitReportOldController::lineProfit(l)),
                                    "lineProfit"));
        bv->addWidget(labelledValue(QStringLiteral("MRP:"), amount(l.unitMrp.value_or(0.0)), "lineMrp"));
        // This is the price with tax, while the large row shows the one before tax under the same
        // caption. The profit above does not follow from the figure shown here.
        bv->addWidget(labelledValue(QStringLiteral("Sale:"), amount(l.unitPriceIncTax.value_or(0.0)), "lineSale"));
        bv->addWidget(
            labelledValue(QStringLiteral("Cost:"), amount(SalesProfitReportOldController::unitCost(l)), "lineCost"));
        boxes << box;
    }
    auto* margin = new CustomExpansionTile(QStringLiteral("Margin"), boxes);
    margin->setObjectName(QStringLiteral("saleMargin"));
    v->addWidget(margin);
    return card;
}

// Six rows, each value in its fixed colour; the caption and value columns 1 : 2 (large) or 2 : 1.
QWidget* totalsTable(const SalesProfitTotals& t, bool small) {
    auto* box = roundedBox("totalsTable");
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(12, 8, 12, 8);
    const QColor green = QColor::fromRgba(kProfitGreen), orange = QColor::fromRgba(kProfitOrange);
    // Another total needs one more entry here and nothing else, since the loop below builds a row
    // from each entry in this order.
    const struct {
        const char* caption;
        double value;
        QColor colour;
    } rows[] = {{"Total Sales (exc Tax)", t.taxableValue, green}, {"Total Tax", t.taxValue, green},
                {"Total Sales (inc)", t.grandTotal, green},       {"Total Discounts", t.discount, orange},
                {"Total Purchase Cost", t.purchaseCost, orange},  {"Total Profit", t.profit, green}};
    for (const auto& r : rows) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("totalRow"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 2, 0, 2);
        h->addWidget(reportText(QString::fromLatin1(r.caption), {.size = 15}, "totalCaption"), small ? 2 : 1);
        auto* value = reportText(amount(r.value), {.size = 18, .color = r.colour, .weight = 600}, "totalValue");
        // The value labels all share one object name, so this property is what tells one total
        // from another.
        value->setProperty("caption", QString::fromLatin1(r.caption));
        h->addWidget(value, small ? 1 : 2);
        v->addWidget(row);
    }
    return box;
}

// Builds everything from the controller's present state, in the order seen on screen. Both layouts
// use it and differ only in spacing, text size, and cards against a table.
void fillBody(SwapBody& body, SalesProfitReportOldController* c, bool small) {
    QVBoxLayout* col = body.showColumn(small ? 10 : 12);
    col->setContentsMargins(0, 0, small ? 0 : 8, 70);
    col->addWidget(reportText(QStringLiteral("Bill Wise View"), {.size = small ? 16.0 : 18.0, .weight = 600}));
    const QList<SaleModel> page = c->salesPaginated();
    if (small) {
        // The number is the place within the list just fetched, so index 0 shows as 1 whichever
        // page is open.
        for (qsizetype i = 0; i < page.size(); ++i) col->addWidget(mobileCard(page.at(i), static_cast<int>(i + 1)));
    } else {
        QList<QWidget*> rows;
        for (qsizetype i = 0; i < page.size(); ++i) rows << largeRow(page.at(i), static_cast<int>(i + 1));
        col->addWidget(
            billTable(tableHeader({"S/n", "Invoice No", "Amount", "Items", "Margin"}, {1, 2, 2, 4, 4}), rows));
    }
    if (c->showsPager()) col->addWidget(controllerPager(c));
    // The totals come from the controller and are not added up from the rows drawn above.
    col->addWidget(totalsTable(c->totals(), small));
    // Takes up the spare height, so a short page stays at the top.
    col->addStretch(1);
}

// Handed to the staff picker as a function, so the list is read when the picker calls it and not
// when it is built. If the users controller has not been built yet the list is empty; the check
// keeps this read from being what builds it.
QList<UserModel> users() {
    Registry& r = Registry::instance();
    return r.isBuilt<UsersController>() ? r.find<UsersController>()->users.value() : QList<UserModel>();
}

// The text and focus objects belong to the controller, which must not be null here and has to stay
// alive while the picker uses them. The QPointer covers only the callback, which does nothing once
// the controller is gone.
QWidget* customerPicker(SalesProfitReportOldController* controller) {
    QPointer<SalesProfitReportOldController> c(controller);
    auto* customer = CustomerDropDownSearch(
        {.controller = &controller->customerController, .focusNode = &controller->customerFocusNode},
        [c](const AccountModel& a) {
            if (c) c->selectedCustomer.set(a);
        },
        {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    customer->setObjectName(QStringLiteral("filterCustomer"));
    return customer;
}

QWidget* staffPicker(SalesProfitReportOldController* controller) {
    QPointer<SalesProfitReportOldController> c(controller);
    auto* staff = UserDropDownSearch(
        users, {.controller = &controller->staffController, .focusNode = &controller->staffFocusNode},
        [c](const UserModel& u) {
            // Only the choice is stored here; the report is asked for by the Filter or Search
            // button.
            if (c) c->selectedStaff.set(u);
        });
    staff->setObjectName(QStringLiteral("filterStaff"));
    return staff;
}

// Both ends of the period are passed on in one call, as the texts the date field gives.
QWidget* datePicker(SalesProfitReportOldController* controller) {
    QPointer<SalesProfitReportOldController> c(controller);
    auto* dates = new DateFilterDropDown(QStringLiteral("Select Date"), [c](const QString& from, const QString& to) {
        if (c) c->setDateRange(from, to);
    });
    dates->setObjectName(QStringLiteral("filterDate"));
    return dates;
}

// Keeps the period's text in step with the controller, so the label follows a change made by a
// picker or by code alike.
CustomText* dateLabel(SalesProfitReportOldController* controller, QColor colour) {
    QPointer<SalesProfitReportOldController> c(controller);
    auto* range = reportText(QString(), {.size = 13, .color = colour}, "filterDateRange");
    auto show = [c, range] {
        if (c) range->setText(c->dateRangeText());
    };
    // The text is read again when the label or either end of the period changes. Leaving one out
    // could let the shown period fall behind the filter.
    controller->dateRangeLabel.subscribe(range, show);
    controller->fromDateController.text.subscribe(range, show);
    controller->toDateController.text.subscribe(range, show);
    // Fills the label at once, without waiting for the first change.
    show();
    return range;
}

}  // namespace

void openFilterSheet(SalesProfitReportOldController* controller) {
    QPointer<SalesProfitReportOldController> c(controller);
    // The sheet's content comes from a function that checks the controller again, since it may be
    // run after this call returns. With the controller gone it gives an empty sheet.
    customBottomSheetMobile([c] {
        QList<QWidget*> rows;
        if (!c) return rows;
        rows << new FormChildWithTitle(QStringLiteral("Customer"), customerPicker(c));
        rows << new FormChildWithTitle(QStringLiteral("Select Staff"), staffPicker(c));
        rows << new FormChildWithTitle(QStringLiteral("Select Date"), datePicker(c));
        rows << dateLabel(c, getThemeStatus() ? ThemeHelper::primaryColor() : QColor(Qt::white));
        auto* buttons = new QWidget;
        auto* h = new QHBoxLayout(buttons);
        h->setContentsMargins(0, 8, 0, 0);
        auto* reset = new QPushButton(QStringLiteral("Reset"));
        reset->setObjectName(QStringLiteral("sheetReset"));
        reset->setMinimumHeight(40);
        // Using the button as the context ends the connection when the sheet's widgets are
        // destroyed. The sheet closes even if the controller has gone.
        QObject::connect(reset, &QPushButton::clicked, reset, [c] {
            if (c) c->resetHandler();
            navigatorBack();
        });
        auto* search = new QPushButton(QStringLiteral("Search"));
        search->setObjectName(QStringLiteral("sheetSearch"));
        search->setMinimumHeight(40);
        QObject::connect(search, &QPushButton::clicked, search, [c] {
            // fire() starts the load without waiting for its result, so the sheet closes straight
            // away and the page behind shows the progress through isLoading().
            if (c) fire(c->getReports());
            navigatorBack();
        });
        h->addWidget(reset, 1);
        h->addWidget(search, 1);
        rows << buttons;
        return rows;
    });
}

SalesProfitReportOldView::SalesProfitReportOldView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("salesProfitReportOldView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are passed as functions that make them, so the switcher decides which one to
    // build.
    auto* switcher = new ResponsiveWidget([] { return new SalesProfitReportOldLargeView; }, {},
                                          [] { return new SalesProfitReportOldMobileView; });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Reports")}, switcher, true, this));
}

// The filters sit in a box above the body and stay in place while showBody() changes what is
// below.
SalesProfitReportOldLargeView::SalesProfitReportOldLargeView(QWidget* parent) : QWidget(parent), m_c(controller()) {
    setObjectName(QStringLiteral("salesProfitOldLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 8);
    column->setSpacing(10);
    column->addLayout(reportTitleBar(QStringLiteral("Sales Profit Report V1"), false));
    QPointer<SalesProfitReportOldController> c(m_c);
    auto* dates = new QWidget;
    auto* dv = new QVBoxLayout(dates);
    dv->setContentsMargins(0, 0, 0, 0);
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(reportText(QStringLiteral("Date:"), {.size = 14, .weight = 500}));
    dateLine->addWidget(dateLabel(m_c, QColor(Qt::gray)), 1);
    dv->addLayout(dateLine);
    dv->addWidget(datePicker(m_c));
    auto* filters = new QWidget;
    auto* fh = new QHBoxLayout(filters);
    fh->setContentsMargins(0, 0, 0, 0);
    fh->setSpacing(12);
    fh->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customerPicker(m_c)), 1);
    fh->addWidget(dates, 1);
    fh->addWidget(new FormChildWithTitle(QStringLiteral("Staff"), staffPicker(m_c)), 1);
    auto* reset = new ResetButton([c] {
        if (c) c->resetHandler();
    });
    reset->setObjectName(QStringLiteral("resetButton"));
    auto* filter = new FilterButton([c] {
        if (c) fire(c->getReports());
    });
    filter->setObjectName(QStringLiteral("filterButton"));
    fh->addWidget(reset, 0, Qt::AlignBottom);
    fh->addWidget(filter, 0, Qt::AlignBottom);
    auto* box = new CustomFilterBox({filters}, true);
    box->setObjectName(QStringLiteral("filterBox"));
    column->addWidget(box);
    // This comes last because showBody(), handed over here, reads m_scroll, which nothing earlier
    // in the constructor sets.
    placePagedBody(column, m_body, m_scroll, this, m_c, m_c->salesList, [this] { showBody(); });
}

// The loading state is read afresh on each call, and the function that fills the body is passed
// along for showReportBody() to use.
void SalesProfitReportOldLargeView::showBody() {
    showReportBody(m_body, m_scroll, m_c->isLoading(), [this] { fillBody(m_body, m_c, false); });
}

// Has no filter box of its own: the title bar's filter action opens the sheet, which works on the
// same controller as the large layout.
SalesProfitReportOldMobileView::SalesProfitReportOldMobileView(QWidget* parent) : QWidget(parent), m_c(controller()) {
    setObjectName(QStringLiteral("salesProfitOldMobile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(10);
    QPointer<SalesProfitReportOldController> c(m_c);
    column->addLayout(reportTitleBar(QStringLiteral("Sales Profit Report V1"), true,
                                     {.refresh =
                                          [c] {
                                              if (c) fire(c->getReports());
                                          },
                                      .filter =
                                          [c] {
                                              if (c) openFilterSheet(c);
                                          }}));
    placePagedBody(column, m_body, m_scroll, this, m_c, m_c->salesList, [this] { showBody(); });
}

void SalesProfitReportOldMobileView::showBody() {
    showReportBody(m_body, m_scroll, m_c->isLoading(), [this] { fillBody(m_body, m_c, true); });
}

}  // namespace kemora::sales_profit_report_old
