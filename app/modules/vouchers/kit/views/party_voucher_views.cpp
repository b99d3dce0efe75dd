/*
 * Builds the payment and receipt forms as two layouts over one controller, which holds the texts,
 * the focus nodes and the lines. Fields bind straight to the controller, and buttons, pickers and
 * Enter call its handlers. Changes come back through `lines` and `lineRefresh`, or through an
 * amount's text, and end in rebuilt rows or tiles and a redrawn total. Rows and tiles carry only a
 * line's index, so they have to be made anew when lines come or go. Callbacks keep the controller
 * in a QPointer, since a widget may still fire after it is gone.
 */
#include "app/modules/vouchers/kit/views/party_voucher_views.h"

#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"
#include "app/modules/vouchers/kit/views/voucher_form_screens.h"
#include "app/modules/vouchers/kit/widgets/voucher_form_parts.h"
#include "app/modules/vouchers/kit/widgets/voucher_screen_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::vouchers_kit {

namespace {

// Lets a signal handler launch a coroutine it cannot await. The task runs at once up to its first
// suspension, and dropping the handle does not stop it, so the code after a call to this may run
// before the task has ended.
template <class Task>
void start(Task task) {
    Q_UNUSED(task);
}

}  // namespace

// ---- page ----

PartyVoucherPage::PartyVoucherPage(PartyVoucherController* c, QWidget* parent) : QWidget(parent) {
    // A null controller takes the payment name: only a live receipt controller gets the other one.
    setObjectName(c && !c->isPayment() ? QStringLiteral("addReceiptVoucherView")
                                       : QStringLiteral("addPaymentVoucherView"));
    // Both layouts are passed as factories over the same controller, so neither is built here and
    // the page builder decides which one to make.
    buildVoucherFormPage(
        this, c, [c] { return new PartyVoucherLargeView(c); }, [c] { return new PartyVoucherSmallView(c); });
}

// The page does not create its controller but takes the one registered under the payment type, so
// the title, labels and field rules follow from that registration.
AddPaymentVoucherView::AddPaymentVoucherView(QWidget* parent)
    : PartyVoucherPage(Registry::instance().find<AddPaymentVoucherController>(), parent) {}

// ---- large layout ----

PartyVoucherLargeView::PartyVoucherLargeView(PartyVoucherController* c, QWidget* parent)
    : VoucherLayoutView(parent), m_c(c) {
    setObjectName(QStringLiteral("voucherLargeView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    const bool payment = c->isPayment();
    // Read once while building: the titles do not follow a later change of `isEdit`.
    const bool edit = c->isEdit.value();
    root->addLayout(vouchers_kit::largeTitleRow(
        formBackArrow(), payment ? (edit ? QStringLiteral("Edit Payment") : QStringLiteral("Add New Payment"))
                                 : (edit ? QStringLiteral("Edit Receipt") : QStringLiteral("Add New Receipt"))));
    root->addWidget(buildHeader());

    const FormLinesArea area =
        formLinesArea(QStringLiteral("voucherLinesScroll"), QStringLiteral("voucherLines"), new QWidget, 12);
    m_rows = area.rows;
    // The heads take index 0 of the rows' layout, which rebuildRows leaves alone when it clears.
    // Their weights 1, 4, 2, 4 and the closing 1 are the stretches given to the cells in
    // rebuildRows; change both together, or the heads no longer stand over their columns.
    m_rows->insertWidget(
        0, linesHeadWithIcon(QStringLiteral("voucherLinesHeader"),
                             {{QStringLiteral("S.No"), 1},
                              {QStringLiteral("Account"), 4},
                              {QStringLiteral("Amount(") + voucherCurrencyName() + QStringLiteral(".)"), 2},
                              {QStringLiteral("Narration"), 4}},
                             1));
    root->addWidget(area.scroll, 1);

    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("voucherFooter"));
    auto* f = new QHBoxLayout(footer);
    f->setContentsMargins(16, 8, 16, 12);
    f->addStretch(1);
    f->addWidget(new QLabel(QStringLiteral("Total: ")));
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("voucherTotal"));
    m_total->setStyleSheet(QStringLiteral("color: #f08c00; font-size: 18px; font-weight: 700;"));
    f->addWidget(m_total);
    f->addSpacing(24);
    const VoucherSaveButtons buttons = largeSaveButtons(c);
    f->addWidget(buttons.cancel);
    f->addWidget(buttons.save);
    root->addWidget(footer);

    installVoucherKeys(this, {.altEnter = buttons.saveNow});
    // The payment form covers itself while it saves.
    if (payment) busyCover(this, QStringLiteral("voucherBusy"), c->isSaving);

    // `m_rows` and `m_total` must both be set by now, because rebuildRows fills the one and ends
    // by writing the other.
    rebuildRows();
    c->lines.subscribe(this, [this] { rebuildRows(); });
    // A refresh without a change in the number of lines needs no new rows, so only the total is
    // written again.
    c->lineRefresh.subscribe(this, [this] { redrawTotal(); });
    // Focus is asked for on the next turn of the event loop, once the constructor has returned.
    // With `this` as the context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

// Builds the two header rows. Their fields are bound to the controller's own texts and focus
// nodes, so the header keeps no values and save has nothing to collect from it.
QWidget* PartyVoucherLargeView::buildHeader() {
    PartyVoucherController* c = m_c;
    const bool payment = c->isPayment();
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("voucherHeader"));
    auto* v = new QVBoxLayout(header);
    v->setContentsMargins(12, 0, 12, 8);
    // A payment's number is read-only and titled as automatic, while a receipt's can be typed.
    v->addLayout(
        voucherHeadRow(this, c,
                       {.seriesKind = payment ? QStringLiteral("Payment Voucher") : QStringLiteral("Receipt Voucher"),
                        .numberTitle = payment ? QStringLiteral("Voucher No (auto)") : QStringLiteral("Voucher No"),
                        .numberReadOnly = payment,
                        .dateDone = [this] { focusNextChild(); }}));
    QPointer<PartyVoucherController> guard(c);

    auto* second = new QHBoxLayout;
    second->setSpacing(12);
    QLineEdit* narration =
        voucherTextField(QStringLiteral("voucherNarration"), &c->narrationController, &c->narrationFocusNode);
    // Enter acts like Tab here, so the header can be filled from the keyboard without a default
    // button taking the key.
    connect(narration, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    second->addWidget(voucherTitled(QStringLiteral("Narration"), narration), 2);
    // The accounts come through a callback and are read when the picker asks, not copied while the
    // header is built; once the controller is gone the list is empty. The third node of the
    // binding is the entry row's account, the field that follows this one.
    auto* cash = PaymentAccountDropDownSearch(
        [guard] { return guard ? guard->paymentAccounts().value() : QList<AccountModel>(); },
        PickerBinding{&c->paymentAccountController, &c->paymentAccountFocusNode,
                      &c->staticInputs.focus(VoucherForm::kAccountFocus)},
        [guard](const AccountModel& a) {
            if (guard) guard->choosePaymentAccount(a);
        });
    cash->setObjectName(QStringLiteral("paymentAccount"));
    second->addWidget(voucherTitled(QStringLiteral("Payment Account"), cash, payment), 1);
    v->addLayout(second);
    return header;
}

// Rebuilds the table below its heads: one row per line, the entry row, then a stretch. Texts and
// focus nodes belong to the controller, so what was typed outlasts the widgets. When one of three
// lines is removed, the count goes from 3 to 2 and rows 0 and 1 are bound anew to the fields now
// at those indices.
void PartyVoucherLargeView::rebuildRows() {
    // Rows are rebuilt only when lines come or go: a changed account keeps its row and focus.
    const int count = static_cast<int>(m_c->lines.size());
    // `m_shownLines` begins at -1, so a form without lines (count 0) still gets past this test the
    // first time and draws its entry row.
    if (count == m_shownLines) return;
    m_shownLines = count;
    // Clears from index 1: the old line rows, the entry row and the stretch go, the heads stay.
    retireLayoutItems(m_rows, 1);
    PartyVoucherController* c = m_c;
    QPointer<PartyVoucherController> guard(c);
    document_lines::LineFields& fields = c->dependencyInputs;
    document_lines::EntryRow& entry = c->staticInputs;
    auto makeRow = [](const QString& name) {
        auto* row = new QWidget;
        row->setObjectName(name);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(12, 2, 12, 2);
        h->setSpacing(8);
        return std::make_pair(row, h);
    };
    for (int i = 0; i < count; ++i) {
        auto [row, h] = makeRow(QStringLiteral("voucherLine_%1").arg(i));
        auto* number = new QLabel(QString::number(i + 1));
        h->addWidget(number, 1);
        // The index is fixed when the row is made. That holds because a changed number of lines
        // makes all rows again with fresh indices.
        auto* account = CustomerDropDownSearch(
            PickerBinding{&voucherText(fields, VoucherLineText::account, i),
                          &fields.focus(VoucherForm::kAccountFocus, i), &fields.focus(VoucherForm::kAmountFocus, i)},
            [guard, i](const AccountModel& a) {
                if (guard) guard->setLineAccount(i, a);
            },
            {}, ServerPickerOptions{.borderEnabled = false});
        account->setObjectName(QStringLiteral("lineAccount_%1").arg(i));
        h->addWidget(account, 4);
        QLineEdit* amount =
            voucherAmountField(QStringLiteral("lineAmount_%1").arg(i), &voucherText(fields, VoucherLineText::amount, i),
                               &fields.focus(VoucherForm::kAmountFocus, i));
        // A plain pointer into the controller's fields: it may be used only after `guard` has been
        // tested, as the handler below does.
        FocusNode* narrationFocus = &fields.focus(VoucherForm::kNarrationFocus, i);
        // Enter does not move the focus itself. The narration's node is handed to the controller
        // together with the line's index, because the cost centre step comes between the two
        // fields.
        connect(amount, &QLineEdit::returnPressed, row, [guard, narrationFocus, i] {
            if (guard) start(guard->handleCostCentreData(narrationFocus, i));
        });
        // Subscribed for the row and not for the view, so that repeated rebuilds do not pile up
        // subscriptions on the view, which outlives the rows.
        voucherText(fields, VoucherLineText::amount, i).text.subscribe(row, [this] { redrawTotal(); });
        h->addWidget(amount, 2);
        QLineEdit* narration = voucherTextField(QStringLiteral("lineNarration_%1").arg(i),
                                                &voucherText(fields, VoucherLineText::narration, i), narrationFocus,
                                                QStringLiteral("..."));
        connect(narration, &QLineEdit::returnPressed, row, [guard, i] {
            if (!guard) return;
            // The line is finished before the focus moves on. The controller is tested again
            // afterwards, since the handler runs code that may have closed the form.
            start(guard->editLinetHandler(i));
            if (!guard) return;
            // With three lines, Enter in row 0 leads to the account of row 1; in row 2 the test 3
            // < 3 fails and the focus goes to the entry row.
            if (i + 1 < guard->dependencyInputs.size())
                guard->dependencyInputs.focus(VoucherForm::kAccountFocus, i + 1).requestFocus();
            else
                guard->staticInputs.focus(VoucherForm::kAccountFocus).requestFocus();
        });
        h->addWidget(narration, 4);
        h->addWidget(removeLineButton(c, i), 1, Qt::AlignCenter);
        m_rows->addWidget(row);
    }
    // The entry row, last.
    auto [row, h] = makeRow(QStringLiteral("voucherEntryRow"));
    h->addWidget(new QLabel(QStringLiteral("#")), 1);
    const QString tint = QStringLiteral("background: rgba(31, 111, 235, 26); border-radius: 0;");
    // The entry row is bound to `staticInputs` and not to the indexed line fields, so a rebuild of
    // the table leaves a half-typed entry as it was.
    auto* account = CustomerDropDownSearch(
        PickerBinding{&voucherText(entry, VoucherLineText::account), &entry.focus(VoucherForm::kAccountFocus),
                      &entry.focus(VoucherForm::kAmountFocus)},
        [guard](const AccountModel& a) {
            if (guard) guard->setEntryAccount(a);
        },
        {}, ServerPickerOptions{.fillColor = QColor(31, 111, 235, 26), .radius = 0});
    account->setObjectName(QStringLiteral("entryAccount"));
    h->addWidget(account, 4);
    QLineEdit* amount = voucherAmountField(QStringLiteral("entryAmount"), &voucherText(entry, VoucherLineText::amount),
                                           &entry.focus(VoucherForm::kAmountFocus));
    amount->setStyleSheet(tint);
    FocusNode* entryNarration = &entry.focus(VoucherForm::kNarrationFocus);
    // The index -1 tells the controller that the amount belongs to the entry row and not to a
    // line.
    connect(amount, &QLineEdit::returnPressed, row, [guard, entryNarration] {
        if (guard) start(guard->handleCostCentreData(entryNarration, -1));
    });
    h->addWidget(amount, 2);
    QLineEdit* narration =
        voucherTextField(QStringLiteral("entryNarration"), &voucherText(entry, VoucherLineText::narration),
                         entryNarration, QStringLiteral("..."));
    narration->setStyleSheet(tint);
    // Shared by Enter in the narration and the "Add" button. It captures the controller and no
    // widget, because a new line rebuilds the table and retires the very row the call came from.
    // The focus node survives that and is by then bound to the new entry row, ready for the next
    // line.
    auto add = [guard] {
        if (!guard) return;
        guard->addNewLinetHandler();
        if (guard) guard->staticInputs.focus(VoucherForm::kAccountFocus).requestFocus();
    };
    connect(narration, &QLineEdit::returnPressed, row, add);
    h->addWidget(narration, 4);
    h->addWidget(voucherRoundButton(QStringLiteral("addLineButton"), IconKind::check, QStringLiteral("Add"),
                                    QStringLiteral("#2f9e44"), add),
                 1, Qt::AlignCenter);
    m_rows->addWidget(row);
    // The stretch takes the spare height and keeps a few rows at the top. It has to be the last
    // item, so it is added again on every rebuild.
    m_rows->addStretch(1);
    redrawTotal();
}

// Asks the controller for the whole sum each time and keeps no running total, so it is right
// whether an amount, a line or a refresh brought the call.
void PartyVoucherLargeView::redrawTotal() {
    m_total->setText(m_c->amountText(m_c->grandTotal()));
}

// ---- small layout ----

PartyVoucherSmallView::PartyVoucherSmallView(PartyVoucherController* c, QWidget* parent)
    : VoucherLayoutView(parent), m_c(c) {
    setObjectName(QStringLiteral("voucherSmallView"));
    const bool payment = c->isPayment();
    const bool edit = c->isEdit.value();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addLayout(vouchers_kit::smallTitleRow(
        formBackArrow(), payment
                             ? (edit ? QStringLiteral("Edit Payment Voucher") : QStringLiteral("Add Payment Voucher"))
                             : (edit ? QStringLiteral("Edit Receipt") : QStringLiteral("Add New Receipt"))));

    const vouchers_kit::SmallBody small = vouchers_kit::smallBody(QStringLiteral("voucherSmallScroll"));

    QPointer<PartyVoucherController> guard(c);
    QFrame* card = vouchers_kit::entryCard(QStringLiteral("voucherEntryCard"));
    // The cast is not checked: it relies on entryCard giving its frame a QVBoxLayout.
    auto* cv = static_cast<QVBoxLayout*>(card->layout());
    // The binding names no following field, unlike the large header's, which leads on to the entry
    // row.
    auto* cash = PaymentAccountDropDownSearch(
        [guard] { return guard ? guard->paymentAccounts().value() : QList<AccountModel>(); },
        PickerBinding{&c->paymentAccountController, &c->paymentAccountFocusNode, nullptr},
        [guard](const AccountModel& a) {
            if (guard) guard->choosePaymentAccount(a);
        });
    cash->setObjectName(QStringLiteral("paymentAccount"));
    cv->addWidget(voucherTitled(payment ? QStringLiteral("To Account") : QStringLiteral("From Account"), cash));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    cv->addWidget(divider);
    cv->addWidget(voucherTitled(QStringLiteral("Select Customer/Supplier"),
                                entryAccountPicker(c, QStringLiteral("entryAccount"))));
    QPushButton* plus = vouchers_kit::entryPlusButton();
    // Adding may rebuild the tiles or close the form, hence the second test before the focus goes
    // back to the entry account.
    connect(plus, &QPushButton::clicked, this, [guard] {
        if (!guard) return;
        guard->addNewLinetHandler();
        if (guard) guard->staticInputs.focus(VoucherForm::kAccountFocus).requestFocus();
    });
    // The callback given to this row adds the line but asks for no focus; here only the plus
    // button does that.
    cv->addLayout(smallEntryRow(
        this, c, QStringLiteral("entryNarration"), QStringLiteral("entryAmount"),
        [guard] {
            if (guard) guard->addNewLinetHandler();
        },
        plus));
    small.column->addWidget(card);

    // `m_tiles` and `m_total` are set through these pointers, and `redraw` writes to both, so it
    // must not run before they are filled.
    finishSmallLayout(this, root, small, c,
                      {.linesName = QStringLiteral("voucherLinesCard"),
                       .totalStyle = QStringLiteral("color: #f08c00; font-size: 20px; font-weight: 700;"),
                       .tiles = &m_tiles,
                       .total = &m_total,
                       .redraw = [this] { rebuildTiles(); }});
}

// Draws all tiles anew on each call, without the large table's test of the count. A tile shows
// copied texts and holds no input, so there is no focus to lose, and a changed account or amount
// would not show otherwise.
void PartyVoucherSmallView::rebuildTiles() {
    retireLayoutItems(m_tiles);
    PartyVoucherController* c = m_c;
    QPointer<PartyVoucherController> guard(c);
    for (int i = 0; i < c->lines.size(); ++i) {
        const TransactionModel& line = c->lines.at(i);
        auto* amount = new QLabel(c->amountText(c->amountOf(i)));
        amount->setObjectName(QStringLiteral("tileAmount_%1").arg(i));
        // A line without an account, or with a nameless one, still gets its tile with an empty
        // name, so it can be opened and removed.
        auto* tile = vouchers_kit::lineTile(
            QStringLiteral("voucherTile_%1").arg(i),
            [guard, i] {
                if (guard) openPartyLineSheet(guard, i);
            },
            line.to ? line.to->name.value_or(QString()) : QString(), QStringLiteral("tileAccount_%1").arg(i),
            voucherValue(c->dependencyInputs, VoucherLineText::narration, i), amount, removeLineButton(c, i));
        m_tiles->addWidget(tile);
    }
    // The receipt's small total always has two places.
    const double total = c->grandTotal();
    // A receipt of 1250.5 reads 1250.50, without grouping; a payment leaves the format to the
    // controller.
    m_total->setText(c->isPayment() ? c->amountText(total) : QString::number(total, 'f', 2));
}

// Supplies what the party forms add to the line sheet: how a line is finished and which fields
// stand in which order. The line is known by its index alone, so the index must still point to the
// same line when the sheet finishes it.
void openPartyLineSheet(PartyVoucherController* c, int index) {
    QPointer<PartyVoucherController> guard(c);
    openVoucherLineSheet(
        c, index,
        [guard](int line) {
            if (guard) start(guard->editLinetHandler(line));
        },
        [guard](const LineSheetFields& sheet) -> QList<QWidget*> {
            // Made without a parent; it goes to the sheet in the returned list, whose order is the
            // order of the fields.
            auto* buttons = new QWidget;
            auto* h = new QHBoxLayout(buttons);
            h->setContentsMargins(0, 8, 0, 0);
            if (guard->isPayment())
                h->addWidget(voucherCancelButton(QStringLiteral("sheetCancel"), [] {
                    if (Navigator* nav = Navigator::instance()) nav->back();
                }));
            h->addWidget(sheet.update);
            return {sheet.note, voucherTitled(QStringLiteral("Select Customer/Supplier"), sheet.account),
                    voucherTitled(QStringLiteral("Narration"), sheet.narration),
                    voucherTitled(QStringLiteral("Amount"), sheet.amount), buttons};
        });
}

}  // namespace kemora::vouchers_kit
