/*
 * Draws the journal form in two layouts over one AddJournalController, found in the registry. The
 * large layout has a row of fields per line and an entry row at the bottom; the small one has an
 * entry card, read-only tiles and a sheet for editing a line. Fields work directly on the
 * controller's texts and focus nodes, so nothing is copied back before a save. Index -1 stands for
 * the entry row in the large layout's callbacks and in setLineType. When the controller's lines
 * change in number, the rows are rebuilt with fresh indexes.
 */
#include "app/modules/vouchers/add_journal/views/add_journal_views.h"

#include "app/modules/vouchers/add_journal/controllers/add_journal_controller.h"
#include "app/modules/vouchers/kit/views/voucher_form_screens.h"
#include "app/modules/vouchers/kit/widgets/voucher_form_parts.h"
#include "app/modules/vouchers/kit/widgets/voucher_screen_parts.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_journal {

using namespace vouchers_kit;

namespace {

// The side of a line: "Debit"/"Credit", or "Dr"/"Cr" where the window is narrow.
CustomDropDownList* sideList(const QString& name, const QString& value, bool narrow,
                             std::function<void(const QString&)> chosen) {
    // A narrow window shortens the labels; the values behind them stay kDebit and kCredit, and
    // `chosen` must receive those, since setLineType stores what it is given.
    DropDownOptions options;
    options.initialvalue = value;
    auto* list = new CustomDropDownList(
        narrow ? QStringLiteral("Cr") : QStringLiteral("Credit"),
        {{AddJournalController::kDebit, narrow ? QStringLiteral("Dr") : QStringLiteral("Debit")},
         {AddJournalController::kCredit, narrow ? QStringLiteral("Cr") : QStringLiteral("Credit")}},
        [chosen = std::move(chosen)](const QString& v, FocusNode*) { chosen(v); }, options);
    list->setObjectName(name);
    return list;
}

// The focus of a list's combo follows `node`.
void bindListFocus(CustomDropDownList* list, FocusNode* node) {
    bindButtonFocus(list->comboBox(), node);
}

}  // namespace

AddJournalView::AddJournalView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("addJournalView"));
    // The route's binding has to register the controller before this view is made.
    auto* c = Registry::instance().find<AddJournalController>();
    buildVoucherFormPage(
        this, c, [c] { return new AddJournalLargeView(c); }, [c] { return new AddJournalSmallView(c); });
}

// ---- large layout ----

AddJournalLargeView::AddJournalLargeView(AddJournalController* c, QWidget* parent)
    : vouchers_kit::VoucherLayoutView(parent), m_c(c) {
    setObjectName(QStringLiteral("journalLargeView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addLayout(vouchers_kit::largeTitleRow(
        formBackArrow(), c->isEdit.value() ? QStringLiteral("Edit Journal") : QStringLiteral("Add New Journal")));
    root->addWidget(buildHeader());

    const FormLinesArea area =
        formLinesArea(QStringLiteral("journalLinesScroll"), QStringLiteral("journalLines"), new QWidget, 12);
    m_rows = area.rows;
    // The heading is item 0 of the rows' layout, and rebuildRows clears from item 1 on. Its widths
    // 1, 1, 3, 2, 3 and a last 1 repeat the stretches used in each row, so change both together.
    m_rows->insertWidget(0, vouchers_kit::linesHeadWithIcon(
                                QStringLiteral("journalLinesHeader"),
                                {{QStringLiteral("S.No"), 1},
                                 {QStringLiteral("C/D"), 1},
                                 {QStringLiteral("Account"), 3},
                                 {QStringLiteral("Amount (") + voucherCurrencyName() + QStringLiteral(".)"), 2},
                                 {QStringLiteral("Narration"), 3}},
                                1));
    root->addWidget(area.scroll, 1);

    auto* footer = new QWidget;
    auto* f = new QHBoxLayout(footer);
    f->setContentsMargins(16, 8, 16, 12);
    auto* credit = new QLabel;
    credit->setObjectName(QStringLiteral("totalCredit"));
    auto* debit = new QLabel;
    debit->setObjectName(QStringLiteral("totalDebit"));
    for (QLabel* l : {credit, debit}) l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    // Shows two decimals of totals kept to four: 100.0049 reads 100.00, so both sides can look
    // equal while the totals still differ.
    auto redraw = [c, credit, debit] {
        credit->setText(QStringLiteral("Total Credit: ") + QString::number(c->totalCredit.value(), 'f', 2));
        debit->setText(QStringLiteral("Total Debit: ") + QString::number(c->totalDebit.value(), 'f', 2));
    };
    c->totalCredit.subscribe(credit, redraw);
    c->totalDebit.subscribe(debit, redraw);
    // Fills in the labels for the totals already there, as on a voucher opened for editing.
    redraw();
    f->addWidget(credit);
    f->addSpacing(24);
    f->addWidget(debit);
    f->addStretch(1);
    const VoucherSaveButtons buttons = largeSaveButtons(c);
    buttons.cancel->setFixedSize(200, 45);
    f->addWidget(buttons.cancel);
    buttons.save->setFixedSize(200, 45);
    f->addWidget(buttons.save);
    root->addWidget(footer);
    busyCover(this, QStringLiteral("voucherBusy"), c->isSaving);
    installVoucherKeys(this, {.altEnter = [] {}});

    // The first build is made by hand; later ones follow changes to the lines.
    rebuildRows();
    c->lines.subscribe(this, [this] { rebuildRows(); });
    // Waits for the event loop, so the date gets the focus after the page has been put together.
    // With `this` as context the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

// Must run before the rows are of use to the keyboard: finishing the date moves to the next child,
// and Enter in the narration leads on to the entry row.
QWidget* AddJournalLargeView::buildHeader() {
    AddJournalController* c = m_c;
    auto* header = new QWidget;
    auto* v = new QVBoxLayout(header);
    v->setContentsMargins(12, 0, 12, 8);
    v->addLayout(voucherHeadRow(this, c,
                                {.seriesKind = QStringLiteral("Journal Voucher"),
                                 .numberTitle = QStringLiteral("Voucher No"),
                                 .numberReadOnly = false,
                                 .dateDone = [this] { focusNextChild(); }}));
    QPointer<AddJournalController> guard(c);
    QLineEdit* narration =
        voucherTextField(QStringLiteral("voucherNarration"), &c->narrationController, &c->narrationFocusNode);
    // Enter skips the lines already there and goes to the side of the entry row, where the next
    // line is typed.
    connect(narration, &QLineEdit::returnPressed, this, [guard] {
        if (guard) guard->staticInputs.focus(VoucherForm::kTypeFocus).requestFocus();
    });
    v->addWidget(voucherTitled(QStringLiteral("Narration"), narration));
    return header;
}

// Runs at every change of the lines but rebuilds just when their number differs, so an edit inside
// a line keeps its widgets, and with them the caret. An empty form has a count of 0, so
// `m_shownLines` must start at another value for the entry row to be drawn.
void AddJournalLargeView::rebuildRows() {
    const int count = static_cast<int>(m_c->lines.size());
    if (count == m_shownLines) return;
    m_shownLines = count;
    // Clears everything below the heading, the closing stretch included, which is added again at
    // the end.
    retireLayoutItems(m_rows, 1);
    AddJournalController* c = m_c;
    QPointer<AddJournalController> guard(c);
    // `isSmallWindow` is a hook that may be unset, which counts as wide. It is read once per
    // rebuild, so labels change with the next one.
    const bool narrow = c->isSmallWindow && c->isSmallWindow();
    document_lines::LineFields& fields = c->dependencyInputs;
    document_lines::EntryRow& entry = c->staticInputs;
    // One row: the line's fields, or the entry row's (index -1).
    auto addRow = [&](int i) {
        // `addRow` and its helpers capture by reference and are used within this call alone. Slots
        // that live on in the widgets capture `guard`, the index and plain pointers by value
        // instead.
        const bool isEntry = i < 0;
        auto* row = new QWidget;
        row->setObjectName(isEntry ? QStringLiteral("journalEntryRow") : QStringLiteral("journalLine_%1").arg(i));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(12, 2, 12, 2);
        h->setSpacing(8);
        // Picks the entry row's text or the line's, so the code below is the same for both.
        const auto text = [&](VoucherLineText t) -> TextController& {
            return isEntry ? voucherText(entry, t) : voucherText(fields, t, i);
        };
        const auto focus = [&](const QString& key) -> FocusNode& {
            return isEntry ? entry.focus(key) : fields.focus(key, i);
        };
        // Names count from 0 and the number shown from 1: the first line has "amount_0" and reads
        // 1, the entry row has "amount_entry" and reads #.
        const QString tag = isEntry ? QStringLiteral("entry") : QString::number(i);
        h->addWidget(new QLabel(isEntry ? QStringLiteral("#") : QString::number(i + 1)), 1);
        // Kept as a pointer because the side list's callback needs it after the `focus` helper is
        // gone.
        FocusNode* accountFocus = &focus(VoucherForm::kAccountFocus);
        CustomDropDownList* side = sideList(QStringLiteral("side_") + tag, text(VoucherLineText::type).text.value(),
                                            narrow, [guard, i, accountFocus](const QString& v) {
                                                if (!guard) return;
                                                // `i` is -1 for the entry row, which setLineType
                                                // understands. The focus then moves to the account,
                                                // so a line can be filled in from the keyboard.
                                                guard->setLineType(i, v);
                                                accountFocus->requestFocus();
                                            });
        bindListFocus(side, &focus(VoucherForm::kTypeFocus));
        h->addWidget(side, 1);
        // The binding takes the text to fill, the picker's own focus and the focus to go to next,
        // here the amount.
        auto* account = CustomerDropDownSearch(
            PickerBinding{&text(VoucherLineText::account), accountFocus, &focus(VoucherForm::kAmountFocus)},
            [guard, i](const AccountModel& a) {
                // The account goes to the controller as a model, not just as text, because the
                // line needs the account itself when it is checked and sent.
                if (!guard) return;
                if (i < 0)
                    guard->setEntryAccount(a);
                else
                    guard->setLineAccount(i, a);
            },
            {}, ServerPickerOptions{.borderEnabled = !isEntry ? std::optional<bool>(false) : std::nullopt});
        account->setObjectName(QStringLiteral("account_") + tag);
        h->addWidget(account, 3);
        QLineEdit* amount = voucherAmountField(QStringLiteral("amount_") + tag, &text(VoucherLineText::amount),
                                               &focus(VoucherForm::kAmountFocus));
        FocusNode* narrationFocus = &focus(VoucherForm::kNarrationFocus);
        // Enter does not go straight to the narration: the cost-centre step comes first and is
        // handed the narration's focus to pass on.
        connect(amount, &QLineEdit::returnPressed, row, [guard, narrationFocus, i] {
            if (!guard) return;
            // QCoro starts the coroutine at the call, and dropping the task does not cancel it, so
            // it may finish after this slot has returned.
            auto task = guard->handleCostCentreData(narrationFocus, i);
            Q_UNUSED(task);
        });
        h->addWidget(amount, 2);
        QLineEdit* narration = voucherTextField(QStringLiteral("narration_") + tag, &text(VoucherLineText::narration),
                                                narrationFocus, QStringLiteral("..."));
        // Enter finishes the line, then (a moment later, once the rows stand) the next row's side.
        auto finish = [guard, i] {
            if (!guard) return;
            // The entry row becomes a new line, which rebuilds the rows; a stored line is checked
            // and the totals are recomputed.
            if (i < 0)
                guard->addNewLinetHandler();
            else
                guard->editLinetHandler(i);
            // Focusing at once could reach a row about to be replaced. The controller is the
            // timer's context and not the row, because the row may be gone by then.
            QTimer::singleShot(timing::scaled(200), guard, [guard, i] {
                if (!guard) return;
                // The bounds are read when the timer fires, since lines may have been removed
                // meanwhile. With 3 lines, Enter on index 0 leads to index 1, and on index 2 to
                // the entry row.
                if (i >= 0 && i + 1 < guard->dependencyInputs.size())
                    guard->dependencyInputs.focus(VoucherForm::kTypeFocus, i + 1).requestFocus();
                else
                    guard->staticInputs.focus(VoucherForm::kTypeFocus).requestFocus();
            });
        };
        connect(narration, &QLineEdit::returnPressed, row, finish);
        h->addWidget(narration, 3);
        if (isEntry) {
            // Does what Enter in the entry row's narration does, but moves the focus at once. It
            // returns to the side list, ready for another line.
            h->addWidget(voucherRoundButton(QStringLiteral("addLineButton"), IconKind::check, QStringLiteral("Add"),
                                            QStringLiteral("#2f9e44"),
                                            [guard] {
                                                if (!guard) return;
                                                guard->addNewLinetHandler();
                                                if (guard)
                                                    guard->staticInputs.focus(VoucherForm::kTypeFocus).requestFocus();
                                            }),
                         1, Qt::AlignCenter);
            // The tint marks the row still being typed, which is not part of the voucher or its
            // totals yet.
            const QString tint = QStringLiteral("background: rgba(31, 111, 235, 26); border-radius: 0;");
            amount->setStyleSheet(tint);
            narration->setStyleSheet(tint);
        } else {
            // The index is fixed when the row is built. Removing a line changes the count, so all
            // rows are rebuilt and those below get their new index.
            h->addWidget(removeLineButton(c, i), 1, Qt::AlignCenter);
        }
        m_rows->addWidget(row);
    };
    for (int i = 0; i < count; ++i) addRow(i);
    // The entry row comes after the lines, and the stretch below it keeps the rows at the top of
    // the area.
    addRow(-1);
    m_rows->addStretch(1);
}

// ---- small layout ----

AddJournalSmallView::AddJournalSmallView(AddJournalController* c, QWidget* parent)
    : vouchers_kit::VoucherLayoutView(parent), m_c(c) {
    setObjectName(QStringLiteral("journalSmallView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addLayout(vouchers_kit::smallTitleRow(
        formBackArrow(), c->isEdit.value() ? QStringLiteral("Edit Journal") : QStringLiteral("Add New Journal")));

    const vouchers_kit::SmallBody small = vouchers_kit::smallBody();
    QPointer<AddJournalController> guard(c);
    document_lines::EntryRow& entry = c->staticInputs;
    QFrame* card = vouchers_kit::entryCard(QStringLiteral("journalEntryCard"));
    // The cast is unchecked and relies on entryCard giving its card a vertical box layout.
    auto* cv = static_cast<QVBoxLayout*>(card->layout());
    auto* first = new QHBoxLayout;
    FocusNode* accountFocus = &entry.focus(VoucherForm::kAccountFocus);
    DropDownOptions options;
    // Starts from the controller's text, so a side already chosen survives a switch between the
    // layouts.
    options.initialvalue = voucherValue(entry, VoucherLineText::type);
    auto* side = new CustomDropDownList(
        QStringLiteral("Credit"),
        {{AddJournalController::kCredit, QStringLiteral("Credit")},
         {AddJournalController::kDebit, QStringLiteral("Debit")}},
        [guard, accountFocus](const QString& v, FocusNode*) {
            if (!guard) return;
            // -1 is the entry row, the one row this card edits; stored lines are changed in their
            // sheet.
            guard->setLineType(-1, v);
            accountFocus->requestFocus();
        },
        options);
    side->setObjectName(QStringLiteral("side_entry"));
    first->addWidget(voucherTitled(QStringLiteral("Credit/Debit"), side), 1);
    first->addWidget(voucherTitled(QStringLiteral("Select Customer/Supplier"),
                                   entryAccountPicker(c, QStringLiteral("account_entry"))),
                     2);
    cv->addLayout(first);
    QPushButton* plus = vouchers_kit::entryPlusButton();
    connect(plus, &QPushButton::clicked, this, [guard, plus] {
        if (!guard) return;
        plus->clearFocus();
        // Stops an entry with no account or an empty amount, with one message for both. Whether
        // the text is a proper amount is left to addNewLinetHandler.
        if (!guard->entryAccount || voucherValue(guard->staticInputs, VoucherLineText::amount).isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("Please enter account and amount"));
            return;
        }
        guard->addNewLinetHandler();
    });
    cv->addLayout(smallEntryRow(
        this, c, QStringLiteral("narration_entry"), QStringLiteral("amount_entry"),
        [guard] {
            if (guard) guard->addNewLinetHandler();
        },
        plus));
    small.column->addWidget(card);

    // The journal has no save key at all.
    finishSmallLayout(this, root, small, c,
                      {.linesName = QStringLiteral("journalLinesCard"),
                       .totalStyle = QStringLiteral("font-size: 20px; font-weight: 700;"),
                       .tiles = &m_tiles,
                       .total = &m_total,
                       .redraw = [this] { rebuildTiles(); }});
}

// Rebuilds all tiles every time, with no check of the count: tiles show an edited side, amount or
// narration, and hold no input that could be lost. `m_tiles` and `m_total` must be set first; the
// constructor hands their addresses to finishSmallLayout for that.
void AddJournalSmallView::rebuildTiles() {
    retireLayoutItems(m_tiles);
    AddJournalController* c = m_c;
    QPointer<AddJournalController> guard(c);
    for (int i = 0; i < c->lines.size(); ++i) {
        const TransactionModel& line = c->lines.at(i);
        // The side decides both prefix and colour: "Cr" in red, "Dr" in green. A line with no side
        // reads as a debit, as it does in the totals.
        const bool credit = c->getItemTypeCredit(i);
        auto* amount =
            new QLabel((credit ? QStringLiteral("Cr ") : QStringLiteral("Dr ")) + c->amountText(c->amountOf(i)));
        amount->setObjectName(QStringLiteral("tileAmount_%1").arg(i));
        amount->setStyleSheet(credit ? QStringLiteral("color: #e03131;") : QStringLiteral("color: #2f9e44;"));
        auto* tile = vouchers_kit::lineTile(
            QStringLiteral("journalTile_%1").arg(i),
            [guard, i] {
                // A tap opens the line by its index, which holds because the tiles are made anew
                // when lines come or go.
                if (guard) openJournalLineSheet(guard, i);
            },
            line.to ? line.to->name.value_or(QString()) : QString(), QString(),
            voucherValue(c->dependencyInputs, VoucherLineText::narration, i), amount, removeLineButton(c, i));
        m_tiles->addWidget(tile);
    }
    // Both sides together: a balanced journal of 100 reads 200.00.
    m_total->setText(QString::number(c->grandTotal(), 'f', 2) + QLatin1Char(' '));
}

// `index` names one line for as long as the sheet is open, so it must stay valid until the sheet
// closes. Finishing the sheet goes through editLinetHandler, which checks the account and amount
// and recomputes the totals.
void openJournalLineSheet(AddJournalController* c, int index) {
    QPointer<AddJournalController> guard(c);
    openVoucherLineSheet(
        c, index,
        [guard](int line) {
            if (guard) guard->editLinetHandler(line);
        },
        [guard, index](const LineSheetFields& sheet) -> QList<QWidget*> {
            auto* row = new QWidget;
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            DropDownOptions options;
            options.initialvalue = voucherValue(guard->dependencyInputs, VoucherLineText::type, index);
            auto* side = new CustomDropDownList(
                QStringLiteral("Cr"),
                {{AddJournalController::kDebit, QStringLiteral("Debit")},
                 {AddJournalController::kCredit, QStringLiteral("Credit")}},
                [guard, index](const QString& v, FocusNode*) {
                    // The side is written to the line as soon as it is chosen, without waiting for
                    // the update button, so closing the sheet does not undo it.
                    if (guard) guard->setLineType(index, v);
                },
                options);
            side->setObjectName(QStringLiteral("sheetSide"));
            h->addWidget(voucherTitled(QStringLiteral("Credit/Debit"), side), 1);
            h->addWidget(voucherTitled(QStringLiteral("Amount"), sheet.amount), 1);
            // The order here is the order handed to the sheet. The side and the amount share
            // `row`, so the amount is not listed again by itself.
            return {sheet.note, voucherTitled(QStringLiteral("Select Customer/Supplier"), sheet.account),
                    voucherTitled(QStringLiteral("Narration (static)"), sheet.narration), row, sheet.update};
        });
}

}  // namespace kemora::add_journal
