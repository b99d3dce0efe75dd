/*
 * Builds the sales report page and its filter panel around one shared DsrController. DsrView
 * offers a wide and a narrow layout, both made by dsrLayout, which gets the controller registered,
 * sets the grid columns for that width and subscribes a single refill to the report lists and the
 * two dates. The panel from openDsrFilter writes its choices straight into the same controller,
 * and its two closing actions start a load or a reset. Button handlers hold the controller through
 * a QPointer, so a tap does nothing once it is gone.
 */
#include "app/modules/dsr/views/dsr_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/dsr/bindings/dsr_binding.h"
#include "app/modules/dsr/controllers/dsr_controller.h"
#include "app/modules/accounts/controllers/accounts_controller.h"
#include "app/modules/dsr/views/print_dsr_pos.h"
#include "app/modules/inventry/widgets/inventory_pickers.h"
#include "app/modules/users/controllers/users_controller.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::dsr {

namespace {

// Orange marks tax, the returns column, dues and a negative final value; green marks sales totals,
// item amounts and a final value of zero or more.
const QColor kOrange(0xF6, 0x76, 0x1A);
const QColor kGreen(0x3B, 0xCF, 0x88);

// Amounts and quantities: two decimals, no grouping, the minus kept.
QString fixed2(double v) { return QString::number(v, 'f', 2); }

// Gives an empty text unless both dates are set, so a half-chosen period never shows.
QString periodText(const DsrController* c) {
    const QString from = c->fromDateController.text.value(), to = c->toDateController.text.value();
    return from.isEmpty() || to.isEmpty() ? QString() : QLatin1Char('(') + from + QStringLiteral(" to ") + to + QLatin1Char(')');
}

// The label has no parent yet: the layout it is added to must give it one. An invalid colour, the
// default, leaves the inherited text colour alone.
QLabel* cell(const QString& text, bool bold = false, const QColor& color = {}, const QString& name = {}) {
    auto* l = new QLabel(text);
    l->setFont(appFont(13, bold ? 600 : 400));
    if (color.isValid()) l->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// The object name doubles as the style sheet selector, so it must be usable after a "#". Selecting
// by name keeps the border off the labels inside, since QLabel is itself a QFrame. The callers
// cast the card's layout to QVBoxLayout unchecked, so its type must stay in step with them.
QFrame* card(const QString& title, const QString& name) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setStyleSheet(QStringLiteral("#%1 { border: 1px solid %2; border-radius: 8px; }")
                             .arg(name, getThemeStatus() ? QStringLiteral("rgba(31, 29, 44, 26)") : QStringLiteral("rgba(255, 255, 255, 30)")));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 10, 12, 12);
    column->addWidget(cell(title, true));
    return frame;
}

// A table of label and value rows, refilled whenever the report changes.
void fillTotals(QGridLayout* grid, const DsrController* c) {
    // takeAt only detaches the item and leaves it and its widget to the caller. Deleting the item
    // alone would leave the old label on the card, under the new one.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const DsrTotals t = c->totals();
    // Row 0 is the column heading and row 4 the grand total. The loop below picks fonts, colours
    // and object names by these positions, so a row added or moved here needs its index tests
    // changed too.
    const QList<std::tuple<QString, QString, QString, QColor>> rows{
        {QString(), QStringLiteral("Sales"), QStringLiteral("Sale Return"), {}},
        {QStringLiteral("Taxable Value"), fixed2(t.totalTaxableValue), fixed2(t.rTotalTaxableValue), {}},
        {QStringLiteral("Tax Amount"), fixed2(t.totalTaxValue), fixed2(t.rTotalTaxValue), kOrange},
        {QStringLiteral("Discount"), fixed2(t.totalDiscountValue), fixed2(t.rTotalDiscountValue), {}},
        {QStringLiteral("Total"), fixed2(t.grandTotalValue), fixed2(t.rGrandTotalValue), kGreen},
    };
    int r = 0;
    // The row's colour applies to the sales column only; the returns column is orange in every row
    // except the heading. Only row 4 gets object names for its two amounts.
    for (const auto& [label, sales, returns, color] : rows) {
        grid->addWidget(cell(label, true), r, 0);
        grid->addWidget(cell(sales, r == 0, r == 0 ? QColor() : color, r == 4 ? QStringLiteral("salesTotal") : QString()), r, 1, Qt::AlignRight);
        grid->addWidget(cell(returns, r == 0, r == 0 ? QColor() : kOrange, r == 4 ? QStringLiteral("returnsTotal") : QString()), r, 2, Qt::AlignRight);
        ++r;
    }
    // The loop leaves r at 5, so Quantity, Due and Final land in rows 5, 6 and 7. They are single
    // figures for the whole report and leave the returns column empty.
    grid->addWidget(cell(QStringLiteral("Quantity"), true), r, 0);
    grid->addWidget(cell(fixed2(t.totalQuantity)), r++, 1, Qt::AlignRight);
    grid->addWidget(cell(QStringLiteral("Due"), true), r, 0);
    grid->addWidget(cell(fixed2(t.totalDueValue), false, kOrange), r++, 1, Qt::AlignRight);
    grid->addWidget(cell(QStringLiteral("Final (S - SR)"), true), r, 0);
    // The sign is tested on the unrounded value: -0.004 is printed as "-0.00" and still comes out
    // orange, while exactly zero is green.
    grid->addWidget(cell(fixed2(t.finalValue()), true, t.finalValue() < 0 ? kOrange : kGreen, QStringLiteral("finalTotal")), r, 1, Qt::AlignRight);
}

// Refills the payment card from scratch, one row per account in the controller's order. r doubles
// as the count of rows written, so when it is still 0 after the loop the card says that there are
// no payments.
void fillPayments(QGridLayout* grid, const DsrController* c) {
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int r = 0;
    for (const AccountAmount& a : c->accountWiseReports.value()) {
        grid->addWidget(cell(a.account), r, 0);
        grid->addWidget(cell(fixed2(a.amount), false, {}, QStringLiteral("paymentAmount")), r++, 1, Qt::AlignRight);
    }
    if (r == 0) grid->addWidget(cell(QStringLiteral("No payments")), 0, 0);
}

// Refills the item card. Row 0 is taken by the titles, so items start at row 1, and an empty
// report leaves the titles standing alone.
void fillItems(QGridLayout* grid, const DsrController* c) {
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList titles{QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Amount"), QStringLiteral("Return Qty"),
                             QStringLiteral("Return Amount")};
    // Only column 0, the name, is left-aligned; the four number columns line up on the right, like
    // the cells below them.
    for (int i = 0; i < titles.size(); ++i) grid->addWidget(cell(titles.at(i), true), 0, i, i ? Qt::AlignRight : Qt::AlignLeft);
    int r = 1;
    for (const ItemSummary& item : c->itemWiseReports.value()) {
        grid->addWidget(cell(item.name, false, {}, QStringLiteral("itemName")), r, 0);
        grid->addWidget(cell(fixed2(item.qty)), r, 1, Qt::AlignRight);
        grid->addWidget(cell(fixed2(item.amount), false, kGreen), r, 2, Qt::AlignRight);
        grid->addWidget(cell(fixed2(item.returnQty)), r, 3, Qt::AlignRight);
        grid->addWidget(cell(fixed2(item.returnAmount), false, kOrange), r, 4, Qt::AlignRight);
        ++r;
    }
}

// Builds the complete page for one width. dependencies() must run before find, because the code
// below uses c without testing it. Both widths work on the same controller, so the report and the
// filters outlast a change of layout.
QWidget* dsrLayout(bool small) {
    DsrBinding::dependencies();
    DsrController* c = Registry::instance().find<DsrController>();
    // Handlers capture this instead of c: a QPointer turns null by itself when the controller is
    // destroyed, where a plain pointer would dangle.
    QPointer<DsrController> self(c);
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("DsrMobileView") : QStringLiteral("DsrLargescreenView"));
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(ThemeHelper::getAppPadding(small));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Sales Report"), {.size = 16, .weight = 500}), 1);
    auto* refresh = new RefreshButton([self] { if (self) fire(self->getReports()); }, false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onTap = [self] { if (self) self->openFilterMenuHandler(); },
                                     .title = small ? QString() : QStringLiteral("Filter"), .icon = IconKind::filter, .gap = 4});
    filter->setObjectName(QStringLiteral("filterButton"));
    // One button, two exports: the narrow layout starts exportExcel and the wide one exportToCsv.
    auto* excel = new ExcelButton([self, small] {
        if (!self) return;
        if (small) fire(self->exportExcel());
        else fire(self->exportToCsv());
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    // The two prints: the 80 mm roll to the report printers, and the A4 document by way of its options.
    auto* print80 = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onTap = [self] {
                                          // The roll's input is made from the controller at the
                                          // tap, so it follows the report as loaded then, not as
                                          // it was when the page was built.
                                          if (self) fire(printDsr80(DsrRollInput::of(*self)));
                                      },
                                      .title = small ? QStringLiteral("80MM") : QStringLiteral("Print 80MM"), .icon = IconKind::document, .gap = 4});
    print80->setObjectName(QStringLiteral("print80Button"));
    auto* printPdf = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onTap = [self] {
                                           if (self) self->printPdfHandler();
                                       },
                                       .title = small ? QStringLiteral("PDF") : QStringLiteral("Print PDF"), .icon = IconKind::pdf, .gap = 4});
    printPdf->setObjectName(QStringLiteral("printPdfButton"));
    // The buttons are of different classes, and a braced list in a range loop needs one element
    // type, hence the casts. The order here is the order on the bar.
    for (QWidget* w : {static_cast<QWidget*>(refresh), static_cast<QWidget*>(filter), static_cast<QWidget*>(print80), static_cast<QWidget*>(printPdf),
                       static_cast<QWidget*>(excel)})
        bar->addWidget(w);
    // The bill grid as shown, to a PDF (wide windows; the narrow bar has no room for it).
    if (!small) {
        auto* gridPdf = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onTap = [self] {
                                              // Reads the grid's state at the tap, so the PDF
                                              // follows the grid as it is at that moment.
                                              if (self) fire(plutoToPdf(QStringLiteral("Sale Report"), self->grid.gridState()));
                                          },
                                          .icon = IconKind::pdf});
        gridPdf->setObjectName(QStringLiteral("pdfButton"));
        bar->addWidget(gridPdf);
    }
    outer->addLayout(bar);
    auto* period = new CustomText(periodText(c), {.size = 13, .color = QColor(Qt::gray)});
    period->setObjectName(QStringLiteral("dsrPeriod"));
    outer->addWidget(period);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    scroll->setWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    // Each layout has its own columns; the rows follow the columns' order.
    if (small) c->getTableHeadMobile();
    else c->getTableHead();
    c->getTableRows();
    // The widget is built on the controller's own grid state, after the columns and rows for this
    // width have been put into it. The narrow layout also turns scale mode off.
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging, .grid = {.style = {.borderRadius = 10, .isScaleMode = !small}}});
    list->setObjectName(QStringLiteral("DsrItemTable"));
    list->setMinimumHeight(small ? 420 : 360);
    column->addWidget(list);

    auto* totalsCard = card(QStringLiteral("Totals"), QStringLiteral("dsrTotals"));
    auto* totals = new QGridLayout;
    // An inner grid is used so that a refill can empty it completely without removing the card's
    // title, which sits in the outer column.
    static_cast<QVBoxLayout*>(totalsCard->layout())->addLayout(totals);
    auto* paymentsCard = card(QStringLiteral("Payment Wise"), QStringLiteral("dsrPayments"));
    auto* payments = new QGridLayout;
    static_cast<QVBoxLayout*>(paymentsCard->layout())->addLayout(payments);
    // Takes up the spare height, so the rows stay at the top when this card is stretched to match
    // a taller neighbour.
    static_cast<QVBoxLayout*>(paymentsCard->layout())->addStretch();
    auto* itemsCard = card(QStringLiteral("Item Wise"), QStringLiteral("dsrItems"));
    auto* items = new QGridLayout;
    static_cast<QVBoxLayout*>(itemsCard->layout())->addLayout(items);
    static_cast<QVBoxLayout*>(itemsCard->layout())->addStretch();
    // The two branches are cast to the common base because the conditional operator needs one type
    // for both.
    auto* summaries = small ? static_cast<QBoxLayout*>(new QVBoxLayout) : static_cast<QBoxLayout*>(new QHBoxLayout);
    // AlignTop keeps the totals card at its own height, while the payments card beside it may grow
    // to fill the row.
    summaries->addWidget(totalsCard, 1, Qt::AlignTop);
    summaries->addWidget(paymentsCard, 1);
    column->addLayout(summaries);
    column->addWidget(itemsCard);
    column->addStretch();
    outer->addWidget(scroll, 1);

    // One function redraws all of the summaries from the controller's current values, so it does
    // not matter which change called it. It holds the layouts and the period label as plain
    // pointers; they live inside view, so it must not run after view is gone, and the
    // subscriptions are given view for that reason.
    const auto refill = [self, totals, payments, items, period] {
        if (!self) return;
        fillTotals(totals, self);
        fillPayments(payments, self);
        fillItems(items, self);
        period->setText(periodText(self));
    };
    // A load that replaces several of these lists can run refill several times. Each run starts by
    // emptying the grids, so repeated runs do not add duplicate rows.
    c->itemWiseReports.subscribe(view, refill);
    c->accountWiseReports.subscribe(view, refill);
    c->salesList.subscribe(view, refill);
    c->fromDateController.text.subscribe(view, refill);
    c->toDateController.text.subscribe(view, refill);
    // The first fill, from whatever the controller already holds, for example after a switch
    // between the two widths.
    refill();
    return view;
}

}  // namespace

// Opens the side panel. Its content is made inside the callback, which tests the controller again:
// if it is gone, the panel shows its frame and buttons with no fields.
void openDsrFilter(DsrController* c) {
    QPointer<DsrController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* body = new QWidget;
        scroll->setWidget(body);
        auto* column = new QVBoxLayout(body);
        if (self) {
            // The text controller and the focus node are members of the report controller, so the
            // typed name outlives the panel. Two account groups are passed, so both debtors and
            // creditors can be picked as the customer.
            auto* customer = CustomerDropDownSearch({.controller = &self->customerController, .focusNode = &self->customerFocusNode},
                                                    [self](const AccountModel& a) { if (self) self->selectedCustomer.set(a); },
                                                    {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
            customer->setObjectName(QStringLiteral("filterCustomer"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customer));
            column->addWidget(dividerLine());
            // Handed to the pickers as a function, not as a list, so the users are read when a
            // picker calls it. The isBuilt test keeps the panel from creating a UsersController
            // just for this; without one the list is empty.
            const auto users = [] {
                Registry& r = Registry::instance();
                return r.isBuilt<UsersController>() ? r.find<UsersController>()->users.value() : QList<UserModel>();
            };
            auto* staff = UserDropDownSearch(users, {.controller = &self->staffController, .focusNode = &self->staffFocusNode},
                                             [self](const UserModel& u) { if (self) self->selectedStaff.set(u); });
            staff->setObjectName(QStringLiteral("filterStaff"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Staff"), staff));
            // Unlike Staff, which stores the whole user, this keeps only the id, in a text
            // controller of its own. A user without an id stores an empty text.
            auto* addedBy = UserDropDownSearch(users, {.controller = &self->addedByController, .focusNode = &self->addedByFocusNode},
                                               [self](const UserModel& u) { if (self) self->addedByIdController.setText(u.id.value_or(QString())); });
            addedBy->setObjectName(QStringLiteral("filterAddedBy"));
            column->addWidget(new FormChildWithTitle(QStringLiteral("Added By"), addedBy));
            column->addWidget(dividerLine());
            auto* dateLine = new QHBoxLayout;
            dateLine->addWidget(new CustomText(QStringLiteral("Date:")));
            auto* range = new CustomText(periodText(self), {.size = 13, .color = QColor(Qt::gray)});
            range->setObjectName(QStringLiteral("periodLine"));
            QPointer<CustomText> r(range);
            // Tests both guards, since the controller and the label can go away independently of
            // each other.
            const auto showRange = [self, r] {
                if (self && r) r->setText(periodText(self));
            };
            self->fromDateController.text.subscribe(range, showRange);
            self->toDateController.text.subscribe(range, showRange);
            dateLine->addWidget(range, 1);
            column->addLayout(dateLine);
            auto* picker = new DateFilterDropDown(QStringLiteral("Select Date"), [self](const QString& start, const QString& end) {
                if (!self) return;
                // The page behind the panel subscribes to the same two fields, so its period line
                // follows the choice as well, ahead of the load that the panel's button starts.
                self->fromDateController.setText(start);
                self->toDateController.setText(end);
            });
            picker->setObjectName(QStringLiteral("dsrPeriodPicker"));
            column->addWidget(picker);
            column->addWidget(new CustomText(QStringLiteral("Locations"), {.weight = 500}));
            auto* locations = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onTap = [self] {
                                                    // The dialog works directly on the controller's
                                                    // list, and the names below follow that list by
                                                    // subscription, so there is nothing left to do in
                                                    // the closing callback.
                                                    if (self) showMultiLocationFilter(&self->selectedLocations, [](const QVariant&) {});
                                                },
                                                .title = QStringLiteral("Locations"), .icon = IconKind::location, .gap = 4});
            locations->setObjectName(QStringLiteral("locationsButton"));
            column->addWidget(locations);
            auto* chips = new CustomText(QString(), {.isOverflow = false});
            chips->setWordWrap(true);
            chips->setObjectName(QStringLiteral("locationChips"));
            QPointer<CustomText> ch(chips);
            // Joins the keys of the chosen items with a bullet: two locations A and B read "A  •
            // B", and no choice gives an empty line.
            auto showChips = [self, ch] {
                if (!self || !ch) return;
                QStringList names;
                for (const MultiSelectItem& i : self->selectedLocations.value()) names << i.key.toString();
                ch->setText(names.join(QStringLiteral("  \u2022  ")));
            };
            self->selectedLocations.subscribe(chips, showChips);
            // Called once by hand so that locations chosen earlier show as soon as the panel
            // opens.
            showChips();
            column->addWidget(chips);
            // Categories and payment accounts, each a picker and its chosen names.
            const auto pickerRow = [column](const QString& title, const QString& name, IconKind icon, std::function<void()> open,
                                            RxList<MultiSelectItem>* list) {
                column->addWidget(dividerLine());
                column->addWidget(new CustomText(title, {.weight = 500}));
                auto* button = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onTap = std::move(open), .title = title,
                                                 .icon = icon, .gap = 4});
                button->setObjectName(name);
                // Left alignment keeps the button at its natural width; without it the column
                // would stretch it across the panel.
                column->addWidget(button, 0, Qt::AlignLeft);
                auto* chosen = new CustomText(QString(), {.isOverflow = false});
                chosen->setWordWrap(true);
                chosen->setObjectName(name + QStringLiteral("Chips"));
                QPointer<CustomText> guard(chosen);
                const auto show = [guard, list] {
                    if (!guard) return;
                    QStringList names;
                    for (const MultiSelectItem& i : list->value()) names << i.key.toString();
                    guard->setText(names.join(QStringLiteral("  \u2022  ")));
                };
                list->subscribe(chosen, show);
                show();
                column->addWidget(chosen);
            };
            pickerRow(QStringLiteral("Categories"), QStringLiteral("categoriesButton"), IconKind::folder,
                      [self] { if (self) fire(inventry::showMultiCategoryFilter(&self->selectedCategories)); }, &self->selectedCategories);
            pickerRow(QStringLiteral("Accounts"), QStringLiteral("accountsButton"), IconKind::bank, [self] {
                if (!self) return;
                Registry& r = Registry::instance();
                // The accounts are looked up at the tap, so those loaded after the panel opened
                // are offered too. As with the users, a controller that has not been built is not
                // created here and the list is empty.
                const QList<AccountModel> accounts = r.isBuilt<AccountsController>() ? r.find<AccountsController>()->paymentAccounts.value() : QList<AccountModel>();
                fire(showMultiAccountFilter(&self->selectedPaymentAccounts, accounts));
            }, &self->selectedPaymentAccounts);
        }
        column->addStretch(1);
        // The first callback applies the filters and the second resets them. Both close the panel
        // before starting their work and touch nothing but self afterwards, so they do not depend
        // on the panel's widgets still existing.
        return new FilterSideDialogueWrapper(
            scroll,
            [self] {
                navigatorBack();
                if (self) fire(self->getReports());
            },
            [self] {
                navigatorBack();
                if (self) fire(self->resetFilters());
            });
    });
}

// The layouts are passed as builders and the middle one is left empty. Anything that must survive
// a change of width belongs in the controller, because each builder call makes a new set of
// widgets. The whole switcher sits behind the permission check, which is given two permission
// names.
DsrView::DsrView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DsrView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return dsrLayout(false); }, {}, [] { return dsrLayout(true); });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Reports"), QStringLiteral("View DSR/DSEP")}, switcher, true, this));
}

}  // namespace kemora::dsr
