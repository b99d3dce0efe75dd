/*
 * Builds the sales profit report page in two layouts, a bill table for large windows and a stack
 * of cards for narrow ones, behind a permission check. Both screens read one shared controller,
 * which holds the loading flag, the report, the page index and the filter choices, so a screen
 * keeps none of that itself. A change to the flag, the report or the page runs showBody(), which
 * builds the whole body again from the controller's current page of bills. The filter panel writes
 * its choices straight into the same controller, and getReports() then loads the report. The
 * helpers return widgets without a parent, so a caller has to put each one in a layout that ends
 * up on a widget.
 */
#include "app/modules/sales_profit_report/views/sales_profit_report_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/sales_profit_report/widgets/report_boxes.h"
#include "app/modules/inventry/widgets/inventory_pickers.h"
#include "app/modules/sales_profit_report/controllers/sales_profit_report_controller.h"
#include "app/modules/sales_profit_report/widgets/scroll_end_button.h"
#include "app/modules/users/controllers/users_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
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

using BillWise = sales_profit_model::BillWise;
using ItemWise = sales_profit_model::ItemWise;

// Opaque colours in 0xAARRGGBB order: the green marks net profit in bills, items and the summary,
// the orange marks the summary's tax payable.
constexpr QRgb kGreen = 0xFF3BCF88;
constexpr QRgb kOrange = 0xFFF6761A;

// Figures with decimals go through the controller's formatter, so an absent value looks the same
// in the table, the cards and the summary.
QString amount(std::optional<double> v) { return SalesProfitReportController::amountText(v); }

// The screens use this pointer without a null test, so the controller has to be registered before
// either of them is built.
SalesProfitReportController* controller() { return Registry::instance().find<SalesProfitReportController>(); }

// Does nothing when there is no navigator. The push is started but not awaited, so a click handler
// returns without waiting for the opened page.
void openRoute(const QString& route, const QVariantList& arguments) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route, arguments);
        Q_UNUSED(task);
    }
}

// A null name leaves the object name unset. Names repeat across rows, so they identify a kind of
// label and not a single one.
CustomText* text(const QString& t, CustomTextOptions o = {}, const char* name = nullptr) {
    auto* label = new CustomText(t, o);
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

// "Label:" at the left, the value at the right.
QWidget* line(const QString& label, const QString& value, const char* name, CustomTextOptions valueStyle = {.size = 14, .weight = 500}) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 1, 0, 1);
    h->addWidget(text(label, {.size = 14}));
    h->addStretch(1);
    // The alignment is set here, after the caller's style has come in, so an align value passed in
    // valueStyle has no effect.
    valueStyle.align = Qt::AlignRight | Qt::AlignVCenter;
    h->addWidget(text(value, valueStyle, name));
    return row;
}

// A text that opens a route, in the primary colour.
QLabel* link(const QString& t, const char* name, std::function<void()> open, bool bold = false) {
    // The callback is moved into the label and can run long after the bill it was made for is
    // gone, so callers capture copies of ids and arguments, not references.
    auto* l = new LinkText(t, {.size = 14, .color = ThemeHelper::primaryColor(), .weight = bold ? 700 : 500}, std::move(open));
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QWidget* roundedBox(const char* name) {
    auto* box = new sales_profit_report::OutlineBox(sales_profit_report::Outline::rounded);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// "Profit:" with the gross profit, the tax payable under it and the net profit under that.
QWidget* profitBlock(std::optional<double> gross, std::optional<double> taxPayable, std::optional<double> net, const QString& netPrefix,
                     bool netInBrackets) {
    // Serves both whole bills and single items. With the prefix "Net. " the last line reads "Net.
    // X", or "(Net. X)" when netInBrackets is set; the tax line has brackets in either case.
    auto* block = new QWidget;
    auto* h = new QHBoxLayout(block);
    h->setContentsMargins(0, 1, 0, 1);
    // Aligned to the top so that the label stands level with the gross profit, the first of the
    // three figures, and not with the middle one.
    h->addWidget(text(QStringLiteral("Profit:"), {.size = 14}), 0, Qt::AlignTop);
    auto* figures = new QVBoxLayout;
    figures->setSpacing(0);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    figures->addWidget(text(amount(gross), {.size = 14, .weight = 500, .align = right}, "grossProfit"));
    figures->addWidget(text(QStringLiteral("(Tax: ") + amount(taxPayable) + QLatin1Char(')'),
                            {.size = 14, .color = QColor(Qt::gray), .align = right}, "taxPayable"));
    const QString netText = netPrefix + amount(net);
    figures->addWidget(text(netInBrackets ? QLatin1Char('(') + netText + QLatin1Char(')') : netText,
                            {.size = 14, .color = QColor::fromRgba(kGreen), .weight = 500, .align = right}, "netProfit"));
    // The labels were added while this layout had no widget of its own; attaching it to the row's
    // layout is what gives them the block as their parent.
    h->addLayout(figures, 1);
    return block;
}

// Draws the column separator as the cell's right edge, which the last column leaves out. The
// content is centred vertically, so a short cell such as the serial number sits in the middle of a
// tall bill row.
QWidget* cell(QWidget* content, bool lastColumn) {
    auto* frame = new sales_profit_report::OutlineBox(lastColumn ? sales_profit_report::Outline::none : sales_profit_report::Outline::rightEdge);
    frame->setObjectName(QStringLiteral("billCell"));
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(8, 6, 8, 6);
    v->addWidget(content, 0, Qt::AlignVCenter);
    return frame;
}

// Each item's box in the "Items" and "Margin" columns: the same height, so the two line up.
QWidget* itemBox(QList<QWidget*> lines, bool last) {
    auto* box = new sales_profit_report::OutlineBox(last ? sales_profit_report::Outline::none : sales_profit_report::Outline::bottomEdge);
    box->setObjectName(QStringLiteral("itemBox"));
    // An item's two boxes hold different lines, so only a fixed height keeps them level: three
    // items make 3 x 177 = 531 px in both columns. A line added to either box has to fit in this
    // height.
    box->setFixedHeight(177);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 4, 0, 4);
    for (QWidget* w : lines) v->addWidget(w);
    // Takes up the spare height, so the lines stay together at the top of the box.
    v->addStretch(1);
    return box;
}

// The list holds the route name first and the item's id second, with an empty string for an item
// without an id. Both layouts pass it on unchanged when an item's name is clicked.
QVariantList productArguments(const ItemWise& item) { return {QStringLiteral("/product-detail"), item.id.value_or(QString())}; }

QWidget* amountLines(const BillWise& b) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(line(QStringLiteral("Total:"), amount(b.finalTotal), "billTotal"));
    v->addWidget(line(QStringLiteral("Taxable Value:"), amount(b.taxableValue), "billTaxable"));
    v->addWidget(line(QStringLiteral("Tax:"), amount(b.taxValue), "billTax"));
    v->addWidget(line(QStringLiteral("Disc:"), amount(b.discount), "billDiscount"));
    return box;
}

// One bill as five cells. The bill is only read while the row is being built; whatever the links
// need later is copied into their callbacks.
QWidget* largeBillRow(const BillWise& b, int sn) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("billRow"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    // These shares have to match the ones in headerRow(), since header and rows are separate
    // layouts and nothing else lines up their columns. Of 13 parts, a 1300 px row gives about 100,
    // 200, 400, 200 and 400 px.
    const int stretch[] = {1, 2, 4, 2, 4};

    h->addWidget(cell(text(QString::number(sn), {.size = 14, .align = Qt::AlignCenter}, "billSn"), false), stretch[0]);

    auto* invoice = new QWidget;
    auto* iv = new QVBoxLayout(invoice);
    iv->setContentsMargins(0, 0, 0, 0);
    // Copied out because the bill belongs to a page list that is local to showBody() and is gone
    // before the link can be clicked.
    const QString id = b.id.value_or(QString());
    iv->addWidget(link(QLatin1Char('#') + b.voucherNo.value_or(QString()), "billInvoice",
                       [id] { openRoute(QStringLiteral("/sale-detail"), {id}); }));
    // The day is that of the user's time zone: 20:00 UTC shows as the next day at UTC+5:30. A bill
    // without a date leaves the label empty.
    iv->addWidget(text(b.date ? b.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(), {.size = 14}, "billDate"));
    iv->addWidget(line(QStringLiteral("Staff:"), b.staff.value_or(QStringLiteral("N/A")), "billStaff"));
    iv->addWidget(line(QStringLiteral("Added By:"), b.addedBy.value_or(QStringLiteral("N/A")), "billAddedBy"));
    h->addWidget(cell(invoice, false), stretch[1]);

    auto* figures = new QWidget;
    auto* fv = new QVBoxLayout(figures);
    fv->setContentsMargins(0, 0, 0, 0);
    fv->addWidget(amountLines(b));
    fv->addWidget(profitBlock(b.grossProfit, b.taxPayable, b.netProfit, QStringLiteral("Net. "), false));
    h->addWidget(cell(figures, false), stretch[2]);

    auto* items = new QWidget;
    auto* itv = new QVBoxLayout(items);
    itv->setContentsMargins(0, 0, 0, 0);
    itv->setSpacing(0);
    auto* margins = new QWidget;
    auto* mv = new QVBoxLayout(margins);
    mv->setContentsMargins(0, 0, 0, 0);
    mv->setSpacing(0);
    // Each pass adds one box to the items column and one to the margins column, so the same index
    // is the same item in both. The two layouts need equal margins and spacing, here zero, or the
    // boxes drift apart further down.
    for (qsizetype i = 0; i < b.itemWise.size(); ++i) {
        const ItemWise& item = b.itemWise.at(i);
        // The last item goes without a bottom edge, as the bill's own divider or the table's end
        // follows it. A bill with no items leaves both columns empty.
        const bool last = i + 1 == b.itemWise.size();
        const QVariantList args = productArguments(item);
        auto* name = link(item.name.value_or(QString()), "itemName", [args] { openRoute(QStringLiteral("/product-detail"), args); });
        itv->addWidget(itemBox({name, line(QStringLiteral("Qty:"), amount(item.quantity), "itemQty"),
                                line(QStringLiteral("TaxId:"), item.taxId.value_or(QString()), "itemTaxId"),
                                line(QStringLiteral("SKU:"), item.sku.value_or(QString()), "itemSku")},
                               last));
        mv->addWidget(itemBox({profitBlock(item.grossProfit, item.taxPayable, item.netProfit, QStringLiteral("Net. "), true),
                               line(QStringLiteral("MRP:"), amount(item.mrp), "itemMrp"),
                               line(QStringLiteral("Sale:"), amount(item.salePrice), "itemSale"),
                               line(QStringLiteral("Cost:"), amount(item.purchaseCost), "itemCost")},
                              last));
    }
    h->addWidget(cell(items, false), stretch[3]);
    h->addWidget(cell(margins, true), stretch[4]);
    return row;
}

QWidget* headerRow() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("billHeader"));
    // Without this the widget would not paint the Window colour set in its palette below.
    row->setAutoFillBackground(true);
    QPalette p = row->palette();
    p.setColor(QPalette::Window, ThemeHelper::getTableHeaderColor());
    row->setPalette(p);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    const QStringList titles{"S/n", "Invoice No", "Amount", "Items", "Margin"};
    // The same five shares as in largeBillRow(), one for each title; a new column needs an entry
    // in both arrays, a title here and a cell there.
    const int stretch[] = {1, 2, 4, 2, 4};
    for (int i = 0; i < titles.size(); ++i)
        h->addWidget(cell(text(titles.at(i), {.size = 14, .weight = 600}), i + 1 == titles.size()), stretch[i]);
    return row;
}

// The nine totals come from the report itself and not from the bills on the page, so they do not
// change as the user pages. An empty colour leaves the value's colour to the text widget.
QWidget* summaryTable(const SalesProfitModel& r, bool small) {
    auto* box = roundedBox("summaryTable");
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(12, 8, 12, 8);
    v->setSpacing(4);
    const QColor green = QColor::fromRgba(kGreen), orange = QColor::fromRgba(kOrange);
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Sales"), r.totalSales, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Discounts"), r.totalDiscounts, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Taxable Value"), r.totalTaxableValue, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Output Tax"), r.totalTaxValue, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Purchase Cost"), r.totalPurchaseCost, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Input Tax"), r.totalTaxInput, std::nullopt, 500, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Gross Profit"), r.totalGrossProfit, ThemeHelper::primaryColor(), 600, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Tax Payable"), r.totalTaxPayable, orange, 600, small));
    v->addWidget(getTotalTableRowWidget(QStringLiteral("Total Net Profit"), r.totalNetProfit, green, 600, small));
    return box;
}

QWidget* pagerRow(SalesProfitReportController* controller) {
    // The buttons hold a guarded pointer, so a click after the controller has been destroyed does
    // nothing. The controller must still exist while the row is being built, because the page
    // number is read directly.
    QPointer<SalesProfitReportController> c(controller);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("pager"));
    auto* h = new QHBoxLayout(row);
    h->addStretch(1);
    auto* prev = new QPushButton(QStringLiteral("← Prev Page"));
    prev->setObjectName(QStringLiteral("prevPage"));
    QObject::connect(prev, &QPushButton::clicked, row, [c] { if (c) c->prevPageHandler(); });
    // The page index counts from 0 and the label from 1, so index 2 shows as 3. The text is set
    // once; it stays right because the screens build a new pager whenever currentPage changes.
    auto* label = text(QString::number(controller->currentPage() + 1), {.size = 15, .weight = 600, .align = Qt::AlignCenter}, "pageLabel");
    label->setMinimumWidth(40);
    auto* next = new QPushButton(QStringLiteral("Next Page →"));
    next->setObjectName(QStringLiteral("nextPage"));
    QObject::connect(next, &QPushButton::clicked, row, [c] { if (c) c->nextPageHandler(); });
    h->addWidget(prev);
    h->addWidget(label);
    h->addWidget(next);
    h->addStretch(1);
    return row;
}

// The narrow layout's form of a bill, with the same figures as the table row but the items in an
// expandable list. Staff and added-by are left out, and the invoice number is plain text here, not
// a link.
QWidget* mobileCard(const BillWise& b, int sn) {
    auto* card = roundedBox("billCard");
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(4);
    auto* head = new QHBoxLayout;
    auto* badge = text(QString::number(sn), {.size = 12, .color = QColor(Qt::white), .weight = 600, .align = Qt::AlignCenter}, "billSn");
    // A 26 px square with a 13 px corner radius comes out as a circle.
    badge->setFixedSize(26, 26);
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 13px;").arg(ThemeHelper::primaryColor().name()));
    head->addWidget(badge);
    head->addWidget(text(QLatin1Char('#') + b.voucherNo.value_or(QString()), {.size = 15, .color = ThemeHelper::primaryColor(), .weight = 700},
                         "billInvoice"),
                    1);
    head->addWidget(text(b.date ? b.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(), {.size = 13}, "billDate"));
    v->addLayout(head);
    v->addWidget(dividerLine());
    v->addWidget(text(QStringLiteral("Amount"), {.size = 14, .weight = 600}));
    v->addWidget(amountLines(b));
    v->addWidget(profitBlock(b.grossProfit, b.taxPayable, b.netProfit, QStringLiteral("Net . "), false));
    v->addWidget(dividerLine());
    QList<QWidget*> boxes;
    for (const ItemWise& item : b.itemWise) {
        auto* box = roundedBox("itemCard");
        auto* iv = new QVBoxLayout(box);
        iv->setContentsMargins(8, 6, 8, 6);
        iv->setSpacing(2);
        const QVariantList args = productArguments(item);
        // The quantity is rounded to a whole number in this title, so 2.75 reads " x 3", and a
        // missing quantity reads " x 0". The table shows it through amount() instead.
        iv->addWidget(link(item.name.value_or(QString()) + QStringLiteral(" x ") + QString::number(item.quantity.value_or(0.0), 'f', 0),
                           "itemNameQty", [args] { openRoute(QStringLiteral("/product-detail"), args); }));
        iv->addWidget(line(QStringLiteral("SKU:"), item.sku.value_or(QString()), "itemSku"));
        iv->addWidget(profitBlock(item.grossProfit, item.taxPayable, item.netProfit, QStringLiteral("Net. "), false));
        iv->addWidget(line(QStringLiteral("MRP:"), amount(item.mrp), "itemMrp"));
        iv->addWidget(line(QStringLiteral("Sale:"), amount(item.salePrice), "itemSale"));
        iv->addWidget(line(QStringLiteral("Cost:"), amount(item.purchaseCost), "itemCost", {.size = 14, .weight = 700}));
        boxes << box;
    }
    auto* items = new CustomExpansionTile(QStringLiteral("Items"), boxes);
    items->setObjectName(QStringLiteral("billItems"));
    v->addWidget(items);
    return card;
}

QWidget* backButton() {
    auto* back = new FormIconButton(IconKind::chevronLeft, [] { navigatorBack(); });
    back->setObjectName(QStringLiteral("backButton"));
    return back;
}

}  // namespace

// Title and value share the width 3 to 2 with a right-aligned value when small, so 500 px splits
// into about 300 and 200; otherwise they get equal halves and the value is left-aligned.
QWidget* getTotalTableRowWidget(const QString& title, std::optional<double> value, std::optional<QColor> color, int weight, bool small) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("summaryRow"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 2, 0, 2);
    const double size = small ? 15 : 16;
    h->addWidget(text(title, {.size = size}, "summaryTitle"), small ? 3 : 1);
    const Qt::Alignment align = small ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    auto* shown = text(amount(value), {.size = size, .color = color, .weight = weight, .align = align}, "summaryValue");
    // Every value label has the same object name, so this property is what tells which total a
    // label shows.
    shown->setProperty("summaryTitle", title);
    h->addWidget(shown, small ? 2 : 1);
    return row;
}

// The picker gets the address of the controller's own selection, so the controller has to stay
// alive until the awaited picker finishes. The null test comes first because taking that address
// needs a real controller.
QCoro::Task<> showMultiSelect(SalesProfitReportController* c) {
    if (!c) co_return;
    co_await inventry::showMultiCategoryFilter(&c->selectedCategories);
}

// Builds the panel on the controller's existing search fields and focus nodes, so the panel has no
// state of its own to copy back. A pick is stored in the controller at once; the reports load only
// when the panel's first action calls getReports(), and its second calls resetHandler().
void openFilterMenuHandler(SalesProfitReportController* controller) {
    QPointer<SalesProfitReportController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        // The builder has to return a widget, so it gives an empty one if the controller is
        // already gone.
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                // The search is given two account groups, debtors and creditors. The chosen
                // account is stored whole in selectedCustomer.
                auto* customer = CustomerDropDownSearch({.controller = &c->customerController, .focusNode = &c->customerFocusNode},
                                                        [c](const AccountModel& a) { if (c) c->selectedCustomer.set(a); },
                                                        {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
                customer->setObjectName(QStringLiteral("filterCustomer"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customer));
                column->addWidget(dividerLine());
                // Passed as a function, so the user list is read when a picker asks for it and not
                // when the panel is built. It is empty while the users controller has not been
                // built. The staff and added-by pickers share it.
                auto users = [] {
                    Registry& r = Registry::instance();
                    return r.isBuilt<UsersController>() ? r.find<UsersController>()->users.value() : QList<UserModel>();
                };
                auto* staff = UserDropDownSearch(users, {.controller = &c->staffController, .focusNode = &c->staffFocusNode},
                                                 [c](const UserModel& u) { if (c) c->selectedStaff.set(u); });
                staff->setObjectName(QStringLiteral("filterStaff"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Staff"), staff));
                column->addWidget(dividerLine());
                auto* addedBy = UserDropDownSearch(users, {.controller = &c->addedByController, .focusNode = &c->addedByFocusNode},
                                                   [c](const UserModel& u) { if (c) c->selectedAddedBy.set(u); });
                addedBy->setObjectName(QStringLiteral("filterAddedBy"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Added By"), addedBy));
                column->addWidget(dividerLine());
                auto* dateLine = new QHBoxLayout;
                dateLine->addWidget(text(QStringLiteral("Date:"), {.size = 14, .weight = 500}));
                auto* range = text(QString(), {.size = 13, .color = QColor(Qt::gray)}, "filterDateRange");
                // Subscribing covers later changes; the direct call further down fills in the
                // range already in force when the panel opens.
                auto showRange = [c, range] { if (c) range->setText(c->dateRangeText()); };
                c->dateRangeLabel.subscribe(range, showRange);
                showRange();
                dateLine->addWidget(range, 1);
                column->addLayout(dateLine);
                auto* dates = new DateFilterDropDown(QStringLiteral("Select Date"), [c](const QString& from, const QString& to) {
                    if (c) c->setDateRange(from, to);
                });
                dates->setObjectName(QStringLiteral("filterDate"));
                column->addWidget(dates);
                column->addWidget(dividerLine());
                auto* categoriesButton = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                                           .onTap = [c] { if (c) fire(showMultiSelect(c)); },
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
                // Rebuilds all the chips from the controller's selection. It runs once by hand for
                // the choices already made, then on each change to selectedCategories, which is
                // the field the category picker is given.
                auto fill = [c, flow] {
                    // takeAt() hands the layout item over to this loop, so it has to be deleted
                    // here. The widget does not belong to that item and is retired separately,
                    // before the item goes.
                    while (QLayoutItem* item = flow->takeAt(0)) {
                        if (QWidget* w = item->widget()) retireWidget(w);
                        delete item;
                    }
                    if (!c) return;
                    QHBoxLayout* row = nullptr;
                    int shown = 0;
                    for (const MultiSelectItem& item : c->selectedCategories.value()) {
                        // Starts a new line at every third chip: with seven categories the count
                        // is 0, 3 and 6 at the breaks, which gives lines of 3, 3 and 1. The first
                        // pass always enters, so row is set before it is used.
                        if (shown++ % 3 == 0) {
                            auto* holder = new QWidget;
                            row = new QHBoxLayout(holder);
                            row->setContentsMargins(0, 0, 0, 0);
                            row->setSpacing(5);
                            row->addStretch(1);
                            flow->addWidget(holder);
                        }
                        auto* chip = text(item.key.toVariant().toString(), {.size = 12, .weight = 500, .align = Qt::AlignCenter}, "chip");
                        chip->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px; padding: 4px 10px;")
                                                .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
                        // The stretch has to stay last to keep the chips at the left. The first
                        // chip finds a count of 1 and goes in at 0, the next finds 2 and goes in
                        // at 1, so the order is kept too.
                        row->insertWidget(row->count() - 1, chip);
                    }
                };
                c->selectedCategories.subscribe(chips, fill);
                fill();
                auto* categories = new QWidget;
                auto* cv = new QVBoxLayout(categories);
                cv->setContentsMargins(0, 0, 0, 0);
                cv->addWidget(categoriesButton, 0, Qt::AlignLeft);
                cv->addWidget(chips);
                column->addWidget(new FormChildWithTitle(QStringLiteral("Categories"), categories));
            },
            [c] { if (c) fire(c->getReports()); },
            [c] { if (c) c->resetHandler(); });
    });
}

// The screens are passed as builder functions, with the middle slot left empty. As page, filters
// and report live in the controller, a newly built screen picks up where the other one was.
SalesProfitReportView::SalesProfitReportView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("salesProfitReportView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return new SalesProfitReportLargeScreenView; }, {},
                                          [] { return new SalesProfitReportMobileView; });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Reports"), QStringLiteral("View Sales Profit")}, switcher, true, this));
}

// Sets up the parts that stay, the bar, the body holder and the scroll button, and leaves
// everything that depends on the report to showBody().
SalesProfitReportLargeScreenView::SalesProfitReportLargeScreenView(QWidget* parent) : QWidget(parent), m_c(controller()) {
    setObjectName(QStringLiteral("salesProfitLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 8);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backButton());
    bar->addWidget(text(QStringLiteral("Sales Profit Report V2"), {.size = 16, .weight = 500}, "pageTitle"));
    bar->addStretch(1);
    QPointer<SalesProfitReportController> c(m_c);
    auto* refresh = new RefreshButton([c] { if (c) fire(c->getReports()); }, false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* filter = new FilterButton([c] { if (c) c->openFilterMenuHandler(); });
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filter);
    bar->addSpacing(10);
    column->addLayout(bar);
    m_body.place(column);
    // Must exist before the first showBody(), which uses it on both of its paths.
    m_scroll = new ScrollEndButton(m_c->isScrolledToEnd, m_c, this);
    // Any of the three values can change what is shown, so each one triggers a full rebuild. The
    // direct call at the end shows the current state without waiting for a change.
    m_c->isLoading.subscribe(this, [this] { showBody(); });
    m_c->salesProfitReport.subscribe(this, [this] { showBody(); });
    m_c->currentPage.subscribe(this, [this] { showBody(); });
    showBody();
}

// Replaces the body with either the loading state or the bills, pager and totals. It keeps nothing
// from the previous body, so widgets inside it must not be held on to between calls.
void SalesProfitReportLargeScreenView::showBody() {
    if (m_c->isLoading()) {
        m_body.showLoading();
        // Lets go of the scroll area while the loading body is up; the end of this method attaches
        // the button to the new one.
        m_scroll->follow(nullptr);
        return;
    }
    QVBoxLayout* col = m_body.showColumn(12);
    col->setContentsMargins(0, 0, 8, 70);
    col->addWidget(text(QStringLiteral("Bill Wise View"), {.size = 18, .weight = 600}));
    auto* table = roundedBox("billTable");
    auto* tv = new QVBoxLayout(table);
    tv->setContentsMargins(1, 1, 1, 1);
    tv->setSpacing(0);
    tv->addWidget(headerRow());
    const QList<BillWise> page = m_c->salesPaginated();
    // The serial number is the position within the page, so it starts at 1 on every page. The 1 px
    // divider goes above each bill, which also separates the first one from the header.
    for (qsizetype i = 0; i < page.size(); ++i) {
        auto* divider = new sales_profit_report::OutlineBox(sales_profit_report::Outline::bottomEdge);
        divider->setFixedHeight(1);
        tv->addWidget(divider);
        tv->addWidget(largeBillRow(page.at(i), static_cast<int>(i + 1)));
    }
    col->addWidget(table);
    col->addWidget(pagerRow(m_c));
    auto* summaryLine = new QHBoxLayout;
    // Shares of 2 and 3 give the summary two fifths of the width, about 400 of 1000 px.
    summaryLine->addWidget(summaryTable(m_c->salesProfitReport(), false), 2);
    summaryLine->addStretch(3);
    col->addLayout(summaryLine);
    col->addStretch(1);
    // Comes last because the content has to be the new column by then. If it is not a scroll area
    // the cast gives null, the same value the loading path passes.
    m_scroll->follow(qobject_cast<QScrollArea*>(m_body.content()));
}

// Same order as the large screen: the body is placed and the scroll button made before the
// subscriptions and the first showBody(). Only the bar's buttons, margins and title weight differ.
SalesProfitReportMobileView::SalesProfitReportMobileView(QWidget* parent) : QWidget(parent), m_c(controller()) {
    setObjectName(QStringLiteral("salesProfitMobile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(10);
    bar->addWidget(backButton());
    bar->addWidget(text(QStringLiteral("Sales Profit Report V2"), {.size = 16, .weight = 600}, "pageTitle"), 1);
    QPointer<SalesProfitReportController> c(m_c);
    auto* refresh = new RefreshButtonMobile([c] { if (c) fire(c->getReports()); });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* filter = new FilterButtonMobile([c] { if (c) c->openFilterMenuHandler(); });
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filter);
    column->addLayout(bar);
    m_body.place(column);
    m_scroll = new ScrollEndButton(m_c->isScrolledToEnd, m_c, this);
    m_c->isLoading.subscribe(this, [this] { showBody(); });
    m_c->salesProfitReport.subscribe(this, [this] { showBody(); });
    m_c->currentPage.subscribe(this, [this] { showBody(); });
    showBody();
}

// Follows the large screen's steps with a card for each bill in place of the table. The summary
// comes after the pager here too, but takes the full width and the small row style.
void SalesProfitReportMobileView::showBody() {
    if (m_c->isLoading()) {
        m_body.showLoading();
        m_scroll->follow(nullptr);
        return;
    }
    QVBoxLayout* col = m_body.showColumn(10);
    col->setContentsMargins(0, 0, 0, 70);
    col->addWidget(text(QStringLiteral("Bill Wise View"), {.size = 16, .weight = 600}));
    const QList<BillWise> page = m_c->salesPaginated();
    // As in the table, numbering follows the position on the page: the third card shows 3
    // whichever page is open.
    for (qsizetype i = 0; i < page.size(); ++i) col->addWidget(mobileCard(page.at(i), static_cast<int>(i + 1)));
    // With 20 bills a page, a narrow window pages too.
    col->addWidget(pagerRow(m_c));
    col->addWidget(summaryTable(m_c->salesProfitReport(), true));
    col->addStretch(1);
    m_scroll->follow(qobject_cast<QScrollArea*>(m_body.content()));
}

}  // namespace kemora::sales_profit_report
