/*
 * Builds the payment step of the purchase form: one sheet for large windows, and a page with three
 * tabs for small ones. All of it works on one AddPurchaseController, which the widget classes look
 * up in the Registry and pass on to the functions that build the tabs, so the controller must be
 * registered before such a widget is constructed. Input goes straight into the controller, and its
 * observable values (paymentLines, productLines, paymentTabIndex, refreshTick) call back to redraw
 * tables, totals and tabs. Because the widgets hold almost no state of their own, a tab's page can
 * be thrown away and built again. Saving is handed to the controller too, through saveSaleHandler
 * on the sheet and quickSaveButtonHandler on the tabs.
 */
#include "app/modules/purchases/add_purchase/views/purchase_payment_views.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/modules/purchases/kit/views/purchase_payment_parts.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/payment_lines_list.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/text_binding.h"

#include <QApplication>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::add_purchase {

using namespace purchases_kit;

namespace {

// Sets only a minimum height, so a button stretches with its row unless the caller fixes its size,
// as the sheet's Save (200 by 45) and the star button (45 by 45) do.
QPushButton* paymentButton(const QString& text, const QString& name, const QString& colour) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setMinimumHeight(45);
    b->setStyleSheet(QStringLiteral("background: %1; color: white; border: none; border-radius: 4px; font-weight: 600;")
                         .arg(colour));
    return b;
}

// The two flags tell the handler which button was pressed: Cash passes true, false; Bank passes
// false, true; the Save button of each tab passes false, false. The returned task is dropped, so
// the page neither waits for the save nor learns here how it ended. The pointer is used unchecked,
// so callers test their guard first.
void runQuickSave(AddPurchaseController* c, bool cash, bool bank) {
    auto task = c->quickSaveButtonHandler(cash, bank);
    Q_UNUSED(task);
}

}  // namespace

// ---- the sheet of large windows ----

PurchasePaymentLinesView::PurchasePaymentLinesView(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddPurchaseController>()) {
    setObjectName("purchasePaymentLinesView");
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the palette colour set below would not show.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#purchasePaymentLinesView { background: palette(window); }");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 0, 16, 0);
    auto* title = new QLabel(QStringLiteral("Payments Entry"));
    title->setObjectName("paymentsEntryTitle");
    title->setStyleSheet("font-size: 18px; font-weight: 600; padding: 12px 0;");
    root->addWidget(title);

    auto* box = new QScrollArea;
    box->setObjectName("paymentLinesBox");
    box->setWidgetResizable(true);
    box->setStyleSheet("#paymentLinesBox { border: 1px solid #b0bec5; border-radius: 6px; }");
    m_tableHost = new QWidget;
    auto* hostLayout = new QVBoxLayout(m_tableHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    auto* table = new QWidget;
    m_table = new QGridLayout(table);
    m_table->setContentsMargins(0, 0, 0, 0);
    m_table->setHorizontalSpacing(1);
    m_table->setVerticalSpacing(1);
    // The entry row further down is a separate grid with the same 1, 4, 2, 1 stretches and the
    // same spacing of 1. Change both together, or the entry cells no longer line up with the
    // table's columns. At about 800 pixels the columns aim for 100, 400, 200 and 100.
    for (int col = 0; col < 4; ++col) m_table->setColumnStretch(col, QList<int>{1, 4, 2, 1}[col]);
    hostLayout->addWidget(table);
    // Takes up the free height, so a short table stays at the top of the box instead of spreading
    // its rows.
    hostLayout->addStretch(1);
    box->setWidget(m_tableHost);
    root->addWidget(box, 1);

    // The entry row, built once: the account picker and the amount cell keep their focus.
    auto* entry = new QWidget;
    // This grid stands apart from m_table, so rebuildTable can refill the table without touching
    // the cells being typed in.
    auto* e = new QGridLayout(entry);
    e->setContentsMargins(0, 0, 0, 0);
    e->setHorizontalSpacing(1);
    for (int col = 0; col < 4; ++col) e->setColumnStretch(col, QList<int>{1, 4, 2, 1}[col]);
    auto* hash = new QLabel(QStringLiteral("#"));
    hash->setAlignment(Qt::AlignCenter);
    e->addWidget(hash, 0, 0);
    // The picker keeps the callbacks below, so they hold a QPointer, which turns null if the
    // controller is destroyed, and test it before use.
    QPointer<AddPurchaseController> c(m_c);
    auto* account = PaymentAccountDropDownSearch(
        [c]() -> QList<AccountModel> {
            // Builds the choices afresh at each call, so a supplier picked later is included. The
            // chosen supplier comes first, but only if it has an id; with a supplier and three
            // payment accounts the list has four entries, and without a supplier it has three. A
            // controller that is gone gives an empty list.
            QList<AccountModel> out;
            if (!c) return out;
            const AccountModel supplier = c->selectedSupplier.value();
            if (supplier.id) out << supplier;
            out << c->paymentAccounts().value();
            return out;
        },
        PickerBinding{&m_c->paymentAccountSearchController, &m_c->paymentAccountFocusNode,
                      &m_c->paymentAmountFocusNode},
        [c](const AccountModel& a) {
            if (c) c->choosePaymentAccount(a);
        });
    account->setObjectName("paymentAccountPicker");
    account->setStyleSheet("background: rgba(31, 111, 235, 26);");
    e->addWidget(account, 0, 1);
    // Text typed here goes to the controller as it stands, and the line is added from what the
    // controller holds. The tick button beside the cell calls the same addPaymentLine, so both
    // ways of adding a line behave alike.
    auto* amount = paymentAmountCell(
        this, m_c, &m_c->paymentAmountFocusNode, &m_c->paymentAccountFocusNode,
        [this](const QString& t) { m_c->setPaymentAmountText(t); }, [this] { m_c->addPaymentLine(); });
    amount->setStyleSheet("background: rgba(31, 111, 235, 26); border: none; font-size: 12px;");
    // After a line is added the row shows empty.
    m_c->newPaymentLine.subscribe(amount, [this, amount] {
        // A missing amount and an amount of zero both count as an empty row. Any other value, such
        // as 250, leaves the text alone, so the cell is not rewritten under the user's cursor.
        const auto a = m_c->newPaymentLine.value().amount;
        if (!a || *a == 0.0) amount->clear();
    });
    e->addWidget(amount, 0, 2);
    e->addWidget(paymentAddTick(this, QStringLiteral("#2e9d4d"), &m_c->paymentAccountFocusNode,
                                [this] { m_c->addPaymentLine(); }),
                 0, 3);
    // The host layout already holds the table at 0 and the stretch at 1. Inserting at 1 pushes the
    // stretch down, which keeps the entry row directly under the last payment line.
    hostLayout->insertWidget(1, entry);

    root->addSpacing(15);
    auto* figures = new QHBoxLayout;
    auto* usable = new QLabel;
    usable->setObjectName("amountUsable");
    usable->setStyleSheet("color: #f08c00; font-size: 20px; font-weight: 700;");
    auto* used = new QLabel;
    used->setObjectName("amountUsed");
    used->setStyleSheet("color: #2e9d4d; font-size: 20px; font-weight: 700;");
    figures->addStretch(1);
    figures->addWidget(usable);
    figures->addStretch(1);
    figures->addWidget(used);
    figures->addStretch(1);
    root->addLayout(figures);
    // "Amount Usable" is the grand total itself, not what is left of it: for a purchase of 500
    // with 300 paid it shows 500, next to 300 as used. Both figures are read from the controller
    // at each redraw, and none is kept here.
    auto redrawFigures = [this, usable, used] {
        usable->setText(QStringLiteral("Amount Usable: ") + m_c->amountText(m_c->grandTotal()));
        used->setText(QStringLiteral("Amount Used: ") + m_c->amountText(m_c->totalPaid()));
    };
    m_c->paymentLines.subscribe(this, redrawFigures);
    // Draws the opening state, since the sheet may open with payment lines already present and
    // should not wait for the next change.
    redrawFigures();

    auto* bottom = new QWidget;
    bottom->setFixedHeight(80);
    auto* b = new QHBoxLayout(bottom);
    b->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName("cancelButton");
    cancel->setFixedSize(200, 45);
    // Leaves the sheet through the navigator and changes nothing in the controller, so payment
    // lines already added stay there. Without a navigator the click does nothing.
    connect(cancel, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    auto* save = paymentButton(QStringLiteral("Save"), "paymentSaveButton", "#1f6feb");
    save->setFixedSize(200, 45);
    connect(save, &QPushButton::clicked, this, [this] {
        auto task = m_c->saveSaleHandler();
        Q_UNUSED(task);
    });
    b->addWidget(cancel);
    b->addSpacing(15);
    b->addWidget(save);
    root->addWidget(bottom);
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut. The
    // context limits them to times when the focus is in this sheet or one of its children, so
    // Alt+Enter elsewhere in the window does not save from here.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut =
            new QShortcut(QKeySequence(Qt::ALT | key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            auto task = m_c->saveSaleHandler();
            Q_UNUSED(task);
        });
    }

    // A second subscription beside the one for the figures: any change to the lines must refresh
    // both the sums and the table.
    m_c->paymentLines.subscribe(this, [this] { rebuildTable(); });
    rebuildTable();
}

// Runs once when the sheet is built and again after each change to paymentLines. That keeps the
// row numbers in step with the list, which matters because the remove callback passes its row
// number straight to removePaymentLine as the index.
void PurchasePaymentLinesView::rebuildTable() {
    PaymentTableLook look;
    look.removeHeadIcon = IconKind::remove;
    look.removeIcon = IconKind::minusCircle;
    look.orangeRemoveHead = true;
    look.tableHeadColor = true;
    // Uses the same formatter as the two figures under the table, so a line and the sums show
    // amounts in the same form.
    look.amountText = [this](double v) { return m_c->amountText(v); };
    fillPaymentTable(m_table, this, m_c->paymentLines.value(), look, [this](int i) { m_c->removePaymentLine(i); });
}

// ---- the accounts to pay from ----

AddPurchasePaymentAccountsSections::AddPurchasePaymentAccountsSections(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddPurchaseController>()) {
    setObjectName("paymentAccountsSections");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    m_list = pane.column;
    m_list->setContentsMargins(4, 4, 4, 4);
    m_list->setSpacing(0);
    root->addWidget(scroll);
    // The accounts may change after this widget is built, so the list is redrawn at each change;
    // the direct call below shows whatever is there already.
    m_c->paymentAccounts().subscribe(this, [this] { rebuild(); });
    rebuild();
}

// Makes one button that pays from one account. The id and title are captured by value, so the
// button keeps its own account whatever happens to the list it was built from. The object name
// comes from the title alone, so two accounts with the same name share it; the id passed on click
// still tells them apart.
QWidget* AddPurchasePaymentAccountsSections::buildPaymentOption(const QString& title, IconKind icon,
                                                                const QString& accountId) {
    auto* b = new QPushButton(title);
    b->setIcon(makeIcon(icon, inkColor(), 18));
    b->setIconSize(QSize(18, 18));
    b->setObjectName(QStringLiteral("payFrom_%1").arg(title));
    b->setStyleSheet(
        "QPushButton { text-align: left; padding: 10px; font-weight: 700; border: none; border-radius: 6px; }"
        "QPushButton:hover, QPushButton:focus { background: rgba(31, 111, 235, 26); }");
    connect(b, &QPushButton::clicked, this, [this, title, accountId] { m_c->addPaymentLineV2(accountId, title); });
    return b;
}

// Fills the column from scratch. With two accounts it holds the advance option, a divider, the
// first account, a divider, the second account and then the stretch.
void AddPurchasePaymentAccountsSections::rebuild() {
    deleteLayoutRowsLater(m_list);
    auto divider = [] {
        auto* f = new QFrame;
        f->setFrameShape(QFrame::HLine);
        f->setStyleSheet("color: palette(mid);");
        return f;
    };
    // This choice is not an account from the list: it is offered even when there are no accounts,
    // and its empty id is what sets it apart when addPaymentLineV2 receives it.
    m_list->addWidget(buildPaymentOption(QStringLiteral("Advance Balance"), IconKind::swap, QString()));
    for (const AccountModel& a : m_c->paymentAccounts().value()) {
        // Adding the divider before each account, not after it, leaves no loose line at the end of
        // the list.
        m_list->addWidget(divider());
        // An account without a name gets an empty label. The icon depends on the name alone: "Main
        // BANK" gets the bank icon because case is ignored, while "Petty Cash" or an empty name
        // gets the cash icon. The choice affects only the picture, not how the payment is made.
        const QString name = a.name.value_or(QString());
        m_list->addWidget(
            buildPaymentOption(name, name.contains("bank", Qt::CaseInsensitive) ? IconKind::bank : IconKind::cash,
                               a.id.value_or(QString())));
    }
    m_list->addStretch(1);
}

// ---- the page of small windows ----

QWidget* purchaseSummaryBox(AddPurchaseController* c) {
    auto* box = new QFrame;
    box->setObjectName("purchaseSummary");
    // The border colour is read from the theme once, while the box is built; redraw changes only
    // the figures.
    box->setStyleSheet(QStringLiteral("#purchaseSummary { border: 1px solid %1; border-radius: 6px; }")
                           .arg(getBorderColor(getThemeStatus(), false).name()));
    auto* g = new QGridLayout(box);
    auto* items = new QLabel;
    auto* tax = new QLabel;
    auto* taxable = new QLabel;
    auto* total = new QLabel;
    total->setObjectName("quickPayTotal");
    total->setStyleSheet("color: #2e9d4d; font-size: 22px; font-weight: 700;");
    g->addWidget(new QLabel(QStringLiteral("Items:")), 0, 0);
    g->addWidget(items, 0, 1, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("Tax:")), 1, 0);
    g->addWidget(tax, 1, 1, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("Taxable Value:")), 2, 0);
    g->addWidget(taxable, 2, 1, Qt::AlignRight);
    g->addWidget(paymentHeading(QStringLiteral("Total:")), 3, 0);
    g->addWidget(total, 3, 1, Qt::AlignRight);
    QPointer<AddPurchaseController> guard(c);
    auto redraw = [guard, items, tax, taxable, total] {
        if (!guard) return;
        // Counts product lines, not quantities: two lines of ten pieces each show as 2.
        items->setText(QString::number(guard->productLines.size()));
        tax->setText(guard->amountText(guard->totalTax()));
        taxable->setText(guard->amountText(guard->taxableValue()));
        total->setText(guard->amountText(guard->getGrandTotal()));
    };
    // Two sources can change the totals. productLines covers the lines themselves, while edits of
    // other fields, such as discount or freight, are announced by raising refreshTick. Dropping
    // either subscription would leave old totals on show after that kind of change.
    c->refreshTick.subscribe(box, redraw);
    c->productLines.subscribe(box, redraw);
    redraw();
    return box;
}

// Returns a page without a parent; the caller must put it in a layout, which then takes it over.
// Fields are bound to the controller's text and focus objects, so what was entered here is still
// there when the user leaves the tab and comes back.
QWidget* AddPurchaseQuickPayView(AddPurchaseController* c) {
    auto* page = new QWidget;
    page->setObjectName("quickPayView");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(10);
    QPointer<AddPurchaseController> guard(c);

    auto* supplierRow = new QHBoxLayout;
    // The picker is given both debtor and creditor groups, while the button beside it opens the
    // new account dialog for sundry-creditors alone.
    auto* supplier = CustomerDropDownSearch(PickerBinding{&c->supplierNameController, &c->supplierFocusNode, nullptr},
                                            [guard](const AccountModel& a) {
                                                if (guard) guard->selectedSupplier.set(a);
                                            },
                                            {"sundry-debtors", "sundry-creditors"});
    supplier->setObjectName("quickPaySupplier");
    supplierRow->addWidget(paymentTitled("Supplier", supplier), 1);
    auto* addSupplier = new IconPushButton(IconKind::userAdd, QStringLiteral("New Supplier"), 20);
    addSupplier->setFramed();
    addSupplier->setObjectName("newSupplierButton");
    QObject::connect(addSupplier, &QPushButton::clicked, addSupplier, [guard] {
        accounts_kit::addAccountDialog(QStringLiteral("sundry-creditors"), [guard](const AccountModel& a) {
            // The dialog reports back later, when the form may already be closed, hence the fresh
            // check. The new account did not come through the picker, so its name is put into the
            // bound text as well as being set as the selected supplier; with only one of the two,
            // the field and the selection would disagree.
            if (!guard) return;
            guard->supplierNameController.setText(a.name.value_or(QString()));
            guard->selectedSupplier.set(a);
        });
    });
    supplierRow->addWidget(addSupplier, 0, Qt::AlignBottom);
    v->addLayout(supplierRow);

    auto* choices = new QHBoxLayout;
    const TaxSwitches on = tax_helpers::sessionTaxSwitches();
    // Builds the GST or the VAT list; both write to the same gstType, where an empty string means
    // "Non Tax". The raw pointer is used only while the list is being built, and the callback,
    // which runs later, goes through the guard.
    auto taxList = [guard, c](const QString& name, const QStringList& values, bool vat) {
        QList<DropDownItem> items{{QString(), QStringLiteral("Non Tax")}};
        for (const QString& val : values) items << DropDownItem{val, val};
        DropDownOptions o;
        // Preselects only a value that this list offers. With gstType "IGST" the GST list starts
        // on it, while the VAT list gets no initial value, as that entry does not exist there.
        if (values.contains(c->gstType.value())) o.initialvalue = c->gstType.value();
        if (vat) o.currentFocus = &c->taxTypeFocusNode;
        auto* list = new CustomDropDownList(
            QStringLiteral("Tax Type"), items,
            [guard, vat](const QString& value, FocusNode*) {
                if (!guard) return;
                guard->gstType.set(value);
                // Only the VAT list moves the focus on to the product field after a choice; the
                // GST list leaves it where it is.
                if (vat) guard->staticProductLine.focus("productFocusNode").requestFocus();
            },
            o);
        list->setObjectName(name);
        return list;
    };
    if (on.gst) choices->addWidget(paymentTitled("GST", taxList("quickPayGst", {"LGST", "IGST"}, false)));
    if (on.vat)
        choices->addWidget(
            paymentTitled("VAT", taxList("quickPayVat", {"Domestic", "Intra GCC", "Outside GCC"}, true)));
    LocationDropDownOptions lo;
    // A location without an id counts as not chosen, so the list then opens without a preselected
    // entry.
    if (c->selectedLocation.value().id) lo.selected = c->selectedLocation.value();
    auto* location = LocationDropDown(
        [guard](const LocationModel& l, FocusNode*) {
            if (guard) guard->selectedLocation.set(l);
        },
        lo);
    location->setObjectName("quickPayLocation");
    choices->addWidget(paymentTitled("Location", location));
    v->addLayout(choices);

    auto* dateRow = new QHBoxLayout;
    auto* date = new QLineEdit;
    date->setObjectName("quickPayDate");
    // The date can be changed here only through the calendar button, which keeps hand-typed text
    // in some other format out of the controller.
    date->setReadOnly(true);
    bindLineEdit(date, &c->purchaseDateController, &c->purchaseDateFocusNode);
    auto* pick = new QToolButton;
    pick->setObjectName("quickPayDatePick");
    pick->setIcon(makeIcon(IconKind::calendar, inkColor(), 18));
    pick->setToolTip(QStringLiteral("Pick a date"));
    QObject::connect(pick, &QToolButton::clicked, pick, [guard] {
        // The guard is passed as a parameter, not captured, because this coroutine outlives the
        // click handler: parameters are copied into the coroutine's frame, while captures live in
        // the lambda object, which is gone once the handler returns. After the wait the guard is
        // tested again, as the form may have closed while the picker was open.
        auto run = [](QPointer<AddPurchaseController> g) -> QCoro::Task<> {
            const std::optional<QDate> day = co_await pickDate();
            if (!g || !day) co_return;  // cancelled: the date stays
            // Day and month are padded to two digits, so the fifth of March starts with 05-03,
            // followed by the four-digit year.
            g->purchaseDateController.setText(day->toString("dd-MM-yyyy"));
            g->refreshTick.set(g->refreshTick.value() + 1);
        };
        auto task = run(guard);
        Q_UNUSED(task);
    });
    auto* dateBox = new QHBoxLayout;
    dateBox->addWidget(date, 1);
    dateBox->addWidget(pick);
    auto* dateHost = new QWidget;
    dateHost->setLayout(dateBox);
    dateBox->setContentsMargins(0, 0, 0, 0);
    dateRow->addWidget(paymentTitled("Date", dateHost), 1);
    auto* refNo = new QLineEdit;
    refNo->setObjectName("quickPayRefNo");
    bindLineEdit(refNo, &c->refNoController, &c->refNoFocusNode);
    // Return moves on to the next control instead of saving, so the fields can be filled in from
    // the keyboard in order.
    QObject::connect(refNo, &QLineEdit::returnPressed, refNo, [refNo] { focusNextControl(refNo); });
    dateRow->addWidget(paymentTitled("Ref No", refNo), 1);
    v->addLayout(dateRow);

    auto* adjustRow = new QHBoxLayout;
    // Makes one amount field for discount or freight. textEdited fires for typing only, not for
    // text set from code, and raises refreshTick, to which the summary box on this page listens.
    auto adjust = [guard](const QString& name, TextController* text, FocusNode* focus) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        e->setPlaceholderText("0");
        bindLineEdit(e, text, focus);
        keepDecimalText(e);
        QObject::connect(e, &QLineEdit::textEdited, e, [guard](const QString& t) {
            if (guard && !t.isEmpty()) guard->refreshTick.set(guard->refreshTick.value() + 1);
        });
        QObject::connect(e, &QLineEdit::returnPressed, e, [e] { focusNextControl(e); });
        return e;
    };
    adjustRow->addWidget(
        paymentTitled("Discount Amount", adjust("quickPayDiscount", &c->discountController, &c->discountFocusNode)), 1);
    adjustRow->addWidget(paymentTitled("Freight Charge", adjust("quickPayFreight", &c->freightChargesController,
                                                                &c->freightChargesFocusNode)),
                         1);
    v->addLayout(adjustRow);
    v->addWidget(purchaseSummaryBox(c));
    v->addStretch(1);

    auto* buttons = new QHBoxLayout;
    auto* bank = paymentButton(QStringLiteral("Bank"), "quickBankButton", "#2e9d4d");
    auto* cash = paymentButton(QStringLiteral("Cash"), "quickCashButton", "#2e9d4d");
    auto* save = paymentButton(QStringLiteral("Save"), "quickSaveButton", "#1f6feb");
    // The three buttons differ only in the flags they pass. Each tests the guard before the call,
    // since a click can arrive after the controller has gone.
    QObject::connect(bank, &QPushButton::clicked, bank, [guard] {
        if (guard) runQuickSave(guard, false, true);
    });
    QObject::connect(cash, &QPushButton::clicked, cash, [guard] {
        if (guard) runQuickSave(guard, true, false);
    });
    QObject::connect(save, &QPushButton::clicked, save, [guard] {
        if (guard) runQuickSave(guard, false, false);
    });
    buttons->addWidget(bank);
    buttons->addWidget(cash);
    buttons->addWidget(save);
    v->addLayout(buttons);
    return page;
}

// Puts the accounts to pay from above the lines already added. Clicking an account adds a line
// through the controller, and the list below shows the change because it reads the same
// paymentLines.
QWidget* AddPurchaseMultiPayView(AddPurchaseController* c) {
    auto* page = new QWidget;
    page->setObjectName("multiPayView");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(12, 12, 12, 12);
    QPointer<AddPurchaseController> guard(c);
    auto* amountRow = new QHBoxLayout;
    auto* amount = new QLineEdit;
    amount->setObjectName("multiPayAmount");
    amount->setPlaceholderText(QStringLiteral("Amount Received"));
    amount->setStyleSheet("color: #2e9d4d; font-weight: 700; font-size: 16px; padding: 8px;");
    bindLineEdit(amount, &c->multiPayAmountController);
    keepDecimalText(amount);
    amountRow->addWidget(amount, 1);
    // There may be no current session, or a currency without a symbol; in both cases the heading
    // stays empty and the page still opens.
    const SessionState* s = SessionState::current();
    amountRow->addWidget(paymentHeading(s ? s->currency().symbol.value_or(QString()) : QString()));
    auto* star = paymentButton(QStringLiteral("*"), "fillBalanceButton", "#2e9d4d");
    star->setFixedSize(45, 45);
    QObject::connect(star, &QPushButton::clicked, star, [guard] {
        if (guard) guard->fillBalance();
    });
    amountRow->addWidget(star);
    v->addLayout(amountRow);
    v->addWidget(paymentHeading(QStringLiteral("Accounts")));
    // The accounts and the lines each sit in a bordered box; the two share the free height.
    auto boxed = [](QWidget* content, const char* name) {
        auto* box = new QFrame;
        box->setObjectName(name);
        // The selector names the frame itself, so the border is not inherited by the widgets
        // inside. It matches only because the same name is also set as the object name.
        box->setStyleSheet(QStringLiteral("#%1 { border: 1px solid %2; border-radius: 6px; }")
                               .arg(QLatin1String(name), getBorderColor(getThemeStatus(), false).name()));
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(2, 2, 2, 2);
        l->addWidget(content);
        return box;
    };
    // Unlike the rest of the page, this widget is not given c but finds the controller in the
    // Registry. The two must be the same object, or lines added here would not appear in the list
    // below.
    v->addWidget(boxed(new AddPurchasePaymentAccountsSections, "paymentAccountsBox"), 1);
    // Takes the address of the controller's own list, not a copy. Removal goes back through the
    // controller by index, so the list widget does not alter the lines itself.
    auto* lines = new PaymentLinesList(&c->paymentLines,
                                       [guard](int i) {
                                           if (guard) guard->removePaymentLine(i);
                                       },
                                       {.decimals = c->decimals});
    lines->setObjectName("addPurchasePaymentLines");
    v->addWidget(boxed(lines, "paymentLinesBox"), 1);
    v->addWidget(purchaseSummaryBox(c));
    auto* save = paymentButton(QStringLiteral("Save"), "multiPaySaveButton", "#1f6feb");
    QObject::connect(save, &QPushButton::clicked, save, [guard] {
        if (guard) runQuickSave(guard, false, false);
    });
    v->addWidget(save);
    return page;
}

QWidget* AddPurchaseExtraView(AddPurchaseController* c) {
    auto* page = new QWidget;
    page->setObjectName("extraView");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(12, 12, 12, 12);
    auto* note = new QPlainTextEdit;
    note->setObjectName("purchaseNote");
    // The text is filled in before textChanged is connected, so loading the note does not write it
    // back. From then on the text flows one way, from the editor to the controller, at each
    // change.
    note->setPlainText(c->purchaseNoteController.text.value());
    // Room for five lines of text plus 16 pixels for frame and margins: with a line spacing of 17
    // that makes 101 pixels.
    note->setFixedHeight(note->fontMetrics().lineSpacing() * 5 + 16);
    QPointer<AddPurchaseController> guard(c);
    QObject::connect(note, &QPlainTextEdit::textChanged, note, [guard, note] {
        if (guard) guard->purchaseNoteController.text.set(note->toPlainText());
    });
    v->addWidget(paymentTitled("Purchase Note", note));
    v->addStretch(1);
    auto* save = paymentButton(QStringLiteral("Save"), "extraSaveButton", "#1f6feb");
    QObject::connect(save, &QPushButton::clicked, save, [guard] {
        if (guard) runQuickSave(guard, false, false);
    });
    v->addWidget(save);
    return page;
}

AddPurchasePaymentView::AddPurchasePaymentView(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddPurchaseController>()) {
    setObjectName("addPurchasePaymentView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = new QWidget;
    bar->setObjectName("paymentBar");
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet("#paymentBar { background: #1f6feb; }");
    auto* top = new QHBoxLayout(bar);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22, QColor(Qt::white));
    back->setObjectName("backButton");
    back->setFixedWidth(36);
    connect(back, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    top->addWidget(back);
    auto* title = new QLabel(QStringLiteral("Payment"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("color: white; font-size: 17px; font-weight: 600;");
    top->addWidget(title, 1);
    // As wide as the back button on the other side, so the title is centred on the whole bar.
    // Change both widths together.
    top->addSpacing(36);
    root->addWidget(bar);

    auto* tabs = new QWidget;
    tabs->setFixedHeight(50);
    auto* t = new QHBoxLayout(tabs);
    t->setContentsMargins(0, 0, 0, 0);
    t->setSpacing(0);
    const QStringList names{"Quick Pay", "Multi Pay", "Extra"};
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0) {
            auto* sep = new QFrame;
            sep->setFrameShape(QFrame::VLine);
            sep->setStyleSheet("color: palette(mid);");
            t->addWidget(sep);
        }
        auto* tab = new QPushButton(names[i]);
        tab->setObjectName(QStringLiteral("paymentTab_%1").arg(i));
        tab->setMinimumHeight(50);
        // A click only sets the index. The highlight and the page both follow from the
        // subscriptions to it, so setting paymentTabIndex from elsewhere switches the tab in just
        // the same way.
        connect(tab, &QPushButton::clicked, this, [this, i] { m_c->paymentTabIndex.set(i); });
        // Each tab decides its own look by comparing its number with the index, so on a change the
        // old tab loses its highlight without anyone tracking which one it was.
        auto restyle = [this, tab, i] {
            const bool on = m_c->paymentTabIndex.value() == i;
            tab->setStyleSheet(
                on ? "QPushButton { background: rgba(31, 111, 235, 26); color: #1f6feb; border: none;"
                     " border-bottom: 5px solid #1f6feb; font-weight: 600; }"
                   : "QPushButton { background: transparent; border: none; border-bottom: 1px solid palette(mid); }");
        };
        m_c->paymentTabIndex.subscribe(tab, restyle);
        restyle();
        t->addWidget(tab, 1);
    }
    root->addWidget(tabs);
    auto* body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    root->addWidget(body, 1);
    m_c->paymentTabIndex.subscribe(this, [this] { showTab(); });
    showTab();
}

// Replaces the page instead of hiding it, so each visit builds the tab anew from the controller's
// present values. Index 1 gives Multi Pay and 2 gives Extra; 0 and any number without a tab fall
// back to Quick Pay, so the body is not left empty.
void AddPurchasePaymentView::showTab() {
    deleteLayoutRowsLater(m_body);
    switch (m_c->paymentTabIndex.value()) {
        case 1:
            m_body->addWidget(AddPurchaseMultiPayView(m_c));
            break;
        case 2:
            m_body->addWidget(AddPurchaseExtraView(m_c));
            break;
        default:
            m_body->addWidget(AddPurchaseQuickPayView(m_c));
            break;
    }
}

}  // namespace kemora::add_purchase
