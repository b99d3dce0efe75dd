/*
 * Takes the payment for an expense purchase, as a dialog in large windows and as a page with three
 * tabs in small ones. Both read and write the registered controller, so payment lines, supplier,
 * tax and note are shared with the form beneath and are not copied back on closing. Adding or
 * removing a payment changes the controller's list, and its subscribers then rebuild the lines
 * shown. The dialog saves through saveSaleHandler, while the page's buttons use
 * quickSaveButtonHandler with flags for cash and bank. The controller must be registered before
 * either view is constructed.
 */
#include "app/modules/purchases/add_expense_purchase/views/expense_purchase_payment_views.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/modules/purchases/kit/views/purchase_payment_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/text_binding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::add_expense_purchase {

namespace {

// The colour is pasted into the style sheet as it stands, so it must be in a form Qt style sheets
// accept. The button has no parent until the caller puts it into a layout.
QPushButton* expensePayButton(const QString& text, const char* name, const char* colour) {
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: 600; border-radius: 6px;")
                         .arg(QLatin1String(colour)));
    return b;
}

}  // namespace

// ---- the dialog of large windows ----

ExpensePurchasePaymentLinesView::ExpensePurchasePaymentLinesView(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddExpensePurchaseController>()) {
    // The form's closeTop callback recognises the dialog by finding a view of this class inside
    // the top widget, so wrapping the view in another widget is fine, but replacing the class
    // means changing closeTop too.
    setObjectName("expensePurchasePaymentLinesView");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#expensePurchasePaymentLinesView { background: palette(window); border-radius: 10px; }");
    setMinimumHeight(420);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 0, 16, 8);
    auto* title = new QLabel(QStringLiteral("Payment Entry"));
    title->setObjectName("paymentEntryTitle");
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-size: 18px; font-weight: 600; padding: 12px 0;");
    root->addWidget(title);

    auto* box = new QScrollArea;
    box->setWidgetResizable(true);
    auto* host = new QWidget;
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    auto* table = new QWidget;
    m_table = new QGridLayout(table);
    m_table->setContentsMargins(0, 0, 0, 0);
    // The entry row below is a separate grid with the same stretches, 1, 4, 2 and 1, so its cells
    // stand under the table's columns. Change both loops together. Of eight parts the account gets
    // four, half the width.
    for (int col = 0; col < 4; ++col) m_table->setColumnStretch(col, QList<int>{1, 4, 2, 1}[col]);
    hostLayout->addWidget(table);

    auto* entry = new QWidget;
    auto* e = new QGridLayout(entry);
    e->setContentsMargins(0, 0, 0, 0);
    for (int col = 0; col < 4; ++col) e->setColumnStretch(col, QList<int>{1, 4, 2, 1}[col]);
    auto* hash = new QLabel(QStringLiteral("#"));
    hash->setAlignment(Qt::AlignCenter);
    e->addWidget(hash, 0, 0);
    // Callbacks handed to the picker and the timer use this guarded pointer, so they do nothing if
    // they run after the controller has been destroyed.
    QPointer<AddExpensePurchaseController> c(m_c);
    // The account list is fetched through a function, so accounts that arrive after the dialog is
    // built can still be offered. The picker and the amount cell get the same two focus nodes in
    // opposite order, which lets the keyboard go from account to amount and back for the next
    // payment.
    auto* account = PaymentAccountDropDownSearch(
        [c]() -> QList<AccountModel> { return c ? c->paymentAccounts().value() : QList<AccountModel>{}; },
        PickerBinding{&m_c->paymentAccountController, &m_c->paymentAccountFocusNode, &m_c->paymentAmountFocusNode},
        [c](const AccountModel& a) {
            if (c) c->choosePaymentAccount(a);
        });
    account->setObjectName("paymentAccountPicker");
    e->addWidget(account, 0, 1);
    // Typing updates the pending payment line through the first callback; the second adds that
    // line to the list, the same step the tick button takes.
    auto* amount = purchases_kit::paymentAmountCell(
        this, m_c, &m_c->paymentAmountFocusNode, &m_c->paymentAccountFocusNode,
        [this](const QString& t) { m_c->setPaymentAmountText(t); }, [this] { m_c->addPaymentLine(); });
    amount->setStyleSheet("border: none;");
    // Empties the box when the pending line no longer has an amount, as after a reset. A line with
    // an amount is left alone, so the user's typing is not rewritten under the cursor.
    m_c->paymentLine.subscribe(amount, [this, amount] {
        if (!m_c->paymentLine.value().amount) amount->clear();
    });
    e->addWidget(amount, 0, 2);
    e->addWidget(purchases_kit::paymentAddTick(this, QStringLiteral("#2f9e44"), &m_c->paymentAccountFocusNode,
                                               [this] { m_c->addPaymentLine(); }),
                 0, 3);
    hostLayout->addWidget(entry);
    hostLayout->addStretch(1);
    box->setWidget(host);
    root->addWidget(box, 1);

    auto* figures = new QHBoxLayout;
    auto* paid = new QLabel;
    paid->setObjectName("paidTotal");
    auto* total = new QLabel;
    total->setObjectName("paymentGrandTotal");
    for (QLabel* l : {paid, total}) l->setStyleSheet("font-size: 18px; font-weight: 700;");
    figures->addWidget(paid);
    figures->addStretch(1);
    figures->addWidget(total);
    root->addLayout(figures);
    // Both figures are read afresh when the payment lines change, so the user can compare what is
    // paid with what is due: payments of 100.5 show as "Paid: 100.50".
    auto redrawFigures = [this, paid, total] {
        paid->setText(QStringLiteral("Paid: ") + QString::number(m_c->totalPaid(), 'f', 2));
        total->setText(QStringLiteral("Total: ") + QString::number(m_c->grandTotal(), 'f', 2));
    };
    m_c->paymentLines.subscribe(this, redrawFigures);
    redrawFigures();

    auto* b = new QHBoxLayout;
    b->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName("cancelButton");
    cancel->setMinimumSize(160, 40);
    // Goes back without touching paymentLines, so payments already added stay in the controller.
    connect(cancel, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    auto* save = expensePayButton(QStringLiteral("Save"), "paymentSaveButton", "#1f6feb");
    save->setMinimumWidth(160);
    // Starts the save without waiting for it. The dialog is not closed here; that is left to the
    // controller, which has the closeTop callback for it.
    connect(save, &QPushButton::clicked, this, [this] {
        auto task = m_c->saveSaleHandler();
        Q_UNUSED(task);
    });
    b->addWidget(cancel);
    b->addWidget(save);
    root->addLayout(b);

    // A second subscription on the same list, this one for the table. The direct call shows
    // payments already in the controller when the dialog opens.
    m_c->paymentLines.subscribe(this, [this] { rebuildTable(); });
    rebuildTable();
    // Focus is asked for after the event loop has turned, when the dialog can be on screen. The
    // timer is dropped with the view, and the pointer check covers the controller.
    QTimer::singleShot(0, this, [c] {
        if (c) c->paymentAccountFocusNode.requestFocus();
    });
}

// Refills the table from the current payments. The remove callback gets a position in that list,
// which stays right because a removal changes the list and brings a new rebuild.
void ExpensePurchasePaymentLinesView::rebuildTable() {
    purchases_kit::PaymentTableLook look;
    look.removeHeadIcon = IconKind::more;
    look.removeIcon = IconKind::minusCircle;
    look.amountText = [](double v) { return QString::number(v, 'f', 2); };
    purchases_kit::fillPaymentTable(m_table, this, m_c->paymentLines.value(), look,
                                    [this](int i) { m_c->removePaymentLine(i); });
}

// ---- the page of small windows ----

ExpPurchasePaymentView::ExpPurchasePaymentView(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddExpensePurchaseController>()) {
    setObjectName("expPurchasePaymentView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 8, 8);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22);
    back->setObjectName("backButton");
    back->setFixedWidth(36);
    connect(back, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    bar->addWidget(back);
    auto* title = new QLabel(QStringLiteral("Payment"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-size: 17px; font-weight: 600;");
    bar->addWidget(title, 1);
    // As wide as the back button on the other side, so the title stays in the middle of the bar.
    bar->addSpacing(36);
    root->addLayout(bar);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    auto* stack = new QStackedWidget;
    stack->setObjectName("paymentTabs");
    // The order of these three calls fixes the tab numbers: 0 quick pay, 1 multi pay, 2 extra. The
    // names below must keep the same order, or a tab would open the wrong page.
    stack->addWidget(quickPay());
    stack->addWidget(multiPay());
    stack->addWidget(extra());
    QList<QPushButton*> buttons;
    const QStringList names{"Quick Pay", "Multi Pay", "Extra"};
    for (int i = 0; i < names.size(); ++i) {
        auto* tab = new QPushButton(names[i]);
        tab->setObjectName(QStringLiteral("paymentTab_%1").arg(i));
        tab->setFlat(true);
        tab->setMinimumHeight(40);
        // A tab just stores its number in the controller; the subscription below switches the page
        // and restyles the tabs. A change of the index made elsewhere therefore has the same
        // effect as a click.
        connect(tab, &QPushButton::clicked, this, [this, i] { m_c->paymentViewIndex.set(i); });
        tabs->addWidget(tab, 1);
        buttons << tab;
    }
    root->addLayout(tabs);
    root->addWidget(stack, 1);
    // The button list is captured by value. That copies the pointers, so the local list may end
    // with the constructor while the buttons live on in the page.
    m_c->paymentViewIndex.subscribe(this, [this, stack, buttons] {
        const int index = m_c->paymentViewIndex.value();
        stack->setCurrentIndex(index);
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setStyleSheet(i == index ? "border: none; border-bottom: 3px solid #1f6feb; background: "
                                                   "rgba(31, 111, 235, 30); font-weight: 600;"
                                                 : "border: none; border-bottom: 1px solid palette(mid);");
    });
    stack->setCurrentIndex(m_c->paymentViewIndex.value());
    // Notifies the subscribers without a new value, so the tabs get their styles for the tab the
    // page opens on. Without it no tab would be marked until the index changed.
    m_c->paymentViewIndex.refresh();
}

// Builds a new box on each call, since a widget can stand in just one place and both quick pay and
// multi pay show the figures. The subscriptions are tied to the box, so each copy redraws itself.
QWidget* ExpPurchasePaymentView::summary() {
    auto* box = new QWidget;
    box->setObjectName("paymentSummary");
    auto* g = new QGridLayout(box);
    auto* items = new QLabel;
    auto* tax = new QLabel;
    auto* taxable = new QLabel;
    auto* total = new QLabel;
    total->setObjectName("summaryTotal");
    total->setStyleSheet("font-size: 18px; font-weight: 700; color: #2f9e44;");
    const QStringList labels{"Items:", "Tax:", "Taxable Value:", "Total:"};
    // Paired with the labels by position, so an entry added to one list needs its partner in the
    // other and a higher loop limit.
    const QList<QLabel*> values{items, tax, taxable, total};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(labels[i]), i, 0);
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(values[i], i, 1);
    }
    auto redraw = [this, items, tax, taxable, total] {
        items->setText(QString::number(m_c->cartItems.size()));
        tax->setText(QString::number(m_c->totalTax(), 'f', 2));
        taxable->setText(QString::number(m_c->taxableValue(), 'f', 2));
        total->setText(QString::number(m_c->getGrandTotal(), 'f', 2));
    };
    // Discount and freight have their own subscriptions because quick pay edits them on the same
    // page, and the figures should follow the typing.
    m_c->totalsTrigger.subscribe(box, redraw);
    m_c->discountController.text.subscribe(box, redraw);
    m_c->freightChargesController.text.subscribe(box, redraw);
    redraw();
    return box;
}

// Gathers the purchase's main fields on one page, bound to the same controller values as the large
// layout's header and adjustments, so nothing has to be carried over before a save.
QWidget* ExpPurchasePaymentView::quickPay() {
    auto* page = new QWidget;
    page->setObjectName("quickPayView");
    auto* v = new QVBoxLayout(page);
    QPointer<AddExpensePurchaseController> c(m_c);
    auto* supplierRow = new QHBoxLayout;
    // The picker searches debtors as well as creditors, while the button beside it adds new
    // suppliers under creditors alone. The null third entry means that no following focus node is
    // given.
    auto* supplier = CustomerDropDownSearch(PickerBinding{&m_c->supplierController, &m_c->supplierFocusNode, nullptr},
                                            [c](const AccountModel& a) {
                                                if (c) c->selectedSupplier.set(a);
                                            },
                                            {"sundry-debtors", "sundry-creditors"});
    supplier->setObjectName("quickPaySupplier");
    supplierRow->addWidget(purchases_kit::paymentTitled("Supplier", supplier), 1);
    auto* add = new QToolButton;
    add->setObjectName("quickPayNewSupplier");
    add->setIcon(makeIcon(IconKind::userAdd, ThemeHelper::primaryColor(), 22));
    add->setIconSize(QSize(22, 22));
    add->setAutoRaise(true);
    add->setToolTip(QStringLiteral("New supplier"));
    connect(add, &QToolButton::clicked, this, [c] {
        accounts_kit::addAccountDialog(QStringLiteral("sundry-creditors"), [c](const AccountModel& a) {
            // The callback runs when the account dialog is done, which may be long after the
            // click, so the controller is checked again here.
            if (!c) return;
            // The new account does not come through the picker, so both halves have to be set by
            // hand: the text shown in the box and the supplier that is saved. With just one of
            // them, the name on screen and the selected account would differ.
            c->supplierController.setText(a.name.value_or(QString()));
            c->selectedSupplier.set(a);
        });
    });
    supplierRow->addWidget(add, 0, Qt::AlignBottom);
    v->addLayout(supplierRow);

    auto* taxRow = new QHBoxLayout;
    DropDownOptions taxOptions;
    // The box starts from the controller's tax type as it is when the page is built; after that it
    // writes its choices to gstType.
    taxOptions.initialvalue = m_c->gstType.value();
    auto* tax = new CustomDropDownList(
        QStringLiteral("Tax Type"), {{QString(), QStringLiteral("Non Tax")}, {"LGST", "LGST"}, {"IGST", "IGST"}},
        [c](const QString& value, FocusNode*) {
            if (c) c->gstType.set(value);
        },
        taxOptions);
    tax->setObjectName("quickPayTax");
    taxRow->addWidget(purchases_kit::paymentTitled("Tax", tax), 1);
    LocationDropDownOptions o;
    // A location without an id counts as none chosen, so the box is left to its own default
    // instead of being given an empty selection.
    if (m_c->selectedLocation.value().id) o.selected = m_c->selectedLocation.value();
    auto* location = LocationDropDown(
        [c](const LocationModel& l, FocusNode*) {
            // The same test in the other direction: an entry without an id does not overwrite the
            // location already chosen.
            if (c && l.id) c->selectedLocation.set(l);
        },
        o);
    location->setObjectName("quickPayLocation");
    taxRow->addWidget(purchases_kit::paymentTitled("Location", location), 1);
    v->addLayout(taxRow);

    // Makes a field that edits a controller text in place. With `decimal` true the input is kept
    // to decimal text, as for discount and freight; date and reference number take free text.
    auto field = [this](const QString& name, TextController* text, FocusNode* focus, bool decimal) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        bindLineEdit(e, text, focus);
        if (decimal) keepDecimalText(e);
        Q_UNUSED(this);
        return e;
    };
    auto* dates = new QHBoxLayout;
    dates->addWidget(
        purchases_kit::paymentTitled("Date", field("quickPayDate", &m_c->dateController, &m_c->dateFocusNode, false)),
        1);
    dates->addWidget(purchases_kit::paymentTitled(
                         "Ref No", field("quickPayRefNo", &m_c->refNoController, &m_c->refNoFocusNode, false)),
                     1);
    v->addLayout(dates);
    auto* money = new QHBoxLayout;
    money->addWidget(purchases_kit::paymentTitled("Discount Amount", field("quickPayDiscount", &m_c->discountController,
                                                                           &m_c->discountFocusNode, true)),
                     1);
    money->addWidget(
        purchases_kit::paymentTitled("Freight Charges", field("quickPayFreight", &m_c->freightChargesController,
                                                              &m_c->freightChargesFocusNode, true)),
        1);
    v->addLayout(money);
    v->addWidget(summary());
    v->addStretch(1);
    auto* buttons = new QHBoxLayout;
    // "Bank" and "Cash" in green, then "Save".
    auto* bank = expensePayButton(QStringLiteral("Bank"), "quickPayBank", "#2f9e44");
    auto* cash = expensePayButton(QStringLiteral("Cash"), "quickPayCash", "#2f9e44");
    auto* save = expensePayButton(QStringLiteral("Save"), "quickPaySave", "#1f6feb");
    // The flags are isCash and isBank in that order: "Bank" passes false and true, "Cash" true and
    // false, and "Save" false for both. Swapping them would book a payment to the wrong kind of
    // account.
    const QList<std::tuple<QPushButton*, bool, bool>> actions{
        {bank, false, true}, {cash, true, false}, {save, false, false}};
    for (const auto& [button, isCash, isBank] : actions) {
        // Copied into ordinary variables because C++17 does not let a lambda capture names from a
        // structured binding.
        const bool a = isCash;
        const bool b = isBank;
        connect(button, &QPushButton::clicked, this, [c, a, b] {
            if (!c) return;
            auto task = c->quickSaveButtonHandler(a, b);
            Q_UNUSED(task);
        });
        buttons->addWidget(button);
    }
    v->addLayout(buttons);
    return page;
}

// Lets the user split the payment: type an amount, tap an account to add it as a line, and repeat.
// The account list and the lines have fixed heights and scroll inside, so a long list does not
// push the summary and "Save" down the page.
QWidget* ExpPurchasePaymentView::multiPay() {
    auto* page = new QWidget;
    page->setObjectName("multiPayView");
    auto* v = new QVBoxLayout(page);
    auto* amountRow = new QHBoxLayout;
    auto* amount = new QLineEdit;
    amount->setObjectName("amountReceived");
    amount->setPlaceholderText(QStringLiteral("Amount Received"));
    amount->setStyleSheet("font-weight: 700; color: #2f9e44;");
    bindLineEdit(amount, &m_c->paymentAmountController);
    keepDecimalText(amount);
    amountRow->addWidget(amount, 1);
    const SessionState* s = SessionState::current();
    // With no session or no symbol the text is empty, and the label is then left out instead of
    // taking up space beside the amount.
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    if (!symbol.isEmpty()) amountRow->addWidget(new QLabel(symbol));
    auto* star = expensePayButton(QStringLiteral("*"), "fillBalanceButton", "#2f9e44");
    star->setFixedWidth(44);
    connect(star, &QPushButton::clicked, this, [this] { m_c->fillBalance(); });
    amountRow->addWidget(star);
    v->addLayout(amountRow);

    v->addWidget(new QLabel(QStringLiteral("<b>Accounts</b>")));
    auto* options = new QScrollArea;
    options->setObjectName("expensePaymentAccountsSections");
    options->setWidgetResizable(true);
    options->setFixedHeight(160);
    auto* optionsHost = new QWidget;
    auto* optionsLayout = new QVBoxLayout(optionsHost);
    optionsLayout->setContentsMargins(4, 4, 4, 4);
    options->setWidget(optionsHost);
    // Rebuilds the whole list of account buttons, so it can serve both for the first filling and
    // for accounts that arrive or change later.
    auto rebuildOptions = [this, optionsLayout] {
        deleteLayoutRowsLater(optionsLayout);
        auto option = [this](const QString& title, IconKind icon, const QString& accountId) {
            auto* b = new QPushButton(title);
            b->setIcon(makeIcon(icon, inkColor(), 18));
            b->setIconSize(QSize(18, 18));
            b->setObjectName(QStringLiteral("paymentOption_") + title);
            b->setFlat(true);
            b->setStyleSheet("text-align: left; font-weight: 600; padding: 8px;");
            // A tap adds the line at once, with no separate confirm step. Id and title are
            // captured by value, as the account they came from may be replaced when the list is
            // refreshed.
            connect(b, &QPushButton::clicked, this,
                    [this, title, accountId] { m_c->addPaymentLineV2(accountId, title); });
            return b;
        };
        // This entry does not come from the account list, so it is offered first even while that
        // list is still empty.
        optionsLayout->addWidget(option(QStringLiteral("Advance Balance"), IconKind::swap, QString()));
        for (const AccountModel& a : m_c->paymentAccounts()) {
            const QString name = a.name.value_or(QString());
            // The icon is chosen from the name, ignoring case: "Main Bank" gets the bank icon,
            // while "Petty Cash" and any other name without "bank" get the cash icon. It affects
            // the look alone, not the payment line.
            optionsLayout->addWidget(option(name, name.toLower().contains("bank") ? IconKind::bank : IconKind::cash,
                                            a.id.value_or(QString())));
        }
        optionsLayout->addStretch(1);
    };
    const RxList<AccountModel>& accounts = m_c->paymentAccounts();
    // The list's container is the receiver, so the connection ends when the container is destroyed
    // and the captured layout is not used after it.
    connect(accounts.notifier(), &RxNotifier::changed, optionsHost, rebuildOptions);
    rebuildOptions();
    v->addWidget(options);

    auto* linesBox = new QScrollArea;
    linesBox->setObjectName("expensePaymentLines");
    linesBox->setWidgetResizable(true);
    linesBox->setFixedHeight(160);
    auto* linesHost = new QWidget;
    auto* lines = new QVBoxLayout(linesHost);
    lines->setContentsMargins(4, 4, 4, 4);
    linesBox->setWidget(linesHost);
    // Tied to the lines' container for the same reason: the captured layout belongs to it and must
    // not be filled after it is gone.
    m_c->paymentLines.subscribe(linesHost, [this, lines] { rebuildLines(lines); });
    rebuildLines(lines);
    v->addWidget(linesBox);
    v->addWidget(summary());
    v->addStretch(1);
    auto* save = expensePayButton(QStringLiteral("Save"), "multiPaySave", "#1f6feb");
    connect(save, &QPushButton::clicked, this, [this] {
        // Neither cash nor bank is flagged, the same call as the plain "Save" of the other two
        // tabs.
        auto task = m_c->quickSaveButtonHandler(false, false);
        Q_UNUSED(task);
    });
    v->addWidget(save);
    return page;
}

// Empties the layout and draws it anew, heading and stretch included, because clearing it removes
// them along with the rows. A payment without a name shows a blank, and one without an amount
// shows 0.00.
void ExpPurchasePaymentView::rebuildLines(QVBoxLayout* list) {
    deleteLayoutRowsLater(list);
    list->addWidget(new QLabel(QStringLiteral("<b>Payment Lines</b>")));
    for (int i = 0; i < m_c->paymentLines.size(); ++i) {
        const TransactionModel& t = m_c->paymentLines.at(i);
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* name = new QLabel(t.name.value_or(QString()));
        name->setObjectName(QStringLiteral("multiPayLine_%1").arg(i));
        h->addWidget(name, 1);
        h->addWidget(new QLabel(QString::number(t.amount.value_or(0.0), 'f', 2)));
        auto* remove = new QToolButton;
        remove->setIcon(makeIcon(IconKind::minusCircle, QColor(0xf0, 0x8c, 0x00), 18));
        remove->setAutoRaise(true);
        remove->setToolTip(QStringLiteral("Remove"));
        remove->setObjectName(QStringLiteral("removeMultiPayLine_%1").arg(i));
        // The position is valid until the list changes, and a removal triggers a rebuild with new
        // positions. The old row goes by deferred deletion, so this button still exists while its
        // click is being handled.
        connect(remove, &QToolButton::clicked, this, [this, i] { m_c->removePaymentLine(i); });
        h->addWidget(remove);
        list->addWidget(row);
    }
    list->addStretch(1);
}

QWidget* ExpPurchasePaymentView::extra() {
    auto* page = new QWidget;
    page->setObjectName("extraPaymentView");
    auto* v = new QVBoxLayout(page);
    auto* note = new QPlainTextEdit;
    note->setObjectName("purchaseNote");
    note->setFixedHeight(120);
    // Filled before the signal is connected, so loading the stored note does not count as an edit
    // and is not written back.
    note->setPlainText(m_c->staffNoteController.text.value());
    QPointer<AddExpensePurchaseController> c(m_c);
    // A multi-line box is not a QLineEdit, so the binding is made by hand and runs one way: each
    // edit stores the full text, but a change made to the note elsewhere does not appear here.
    connect(note, &QPlainTextEdit::textChanged, this, [c, note] {
        if (c) c->staffNoteController.setText(note->toPlainText());
    });
    v->addWidget(purchases_kit::paymentTitled("Purchase Note", note));
    v->addStretch(1);
    auto* save = expensePayButton(QStringLiteral("Save"), "extraSave", "#1f6feb");
    connect(save, &QPushButton::clicked, this, [c] {
        if (!c) return;
        // The note needs no handing over, as it has been stored in the controller with each edit.
        auto task = c->quickSaveButtonHandler(false, false);
        Q_UNUSED(task);
    });
    v->addWidget(save);
    return page;
}

}  // namespace kemora::add_expense_purchase
