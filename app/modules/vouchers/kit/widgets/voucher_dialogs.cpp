/*
 * Supplies the windows a voucher form opens over itself: one splits a line's amount over cost
 * centres, one sets amounts against pending bills, and the project split uses shared views. The
 * two views defined here keep no entries of their own: their fields write into the form's text
 * controllers, its handlers change the values, and subscriptions to those values redraw rows and
 * totals. Closing is left to the form as well, through its closeDialog slot. The wire functions at
 * the end fill such slots with the functions here, so they have to run before the form opens a
 * window.
 */
#include "app/modules/vouchers/kit/widgets/voucher_dialogs.h"

#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"
#include "app/modules/vouchers/kit/widgets/voucher_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/project_wise_entry.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::vouchers_kit {

namespace {

QLabel* dialogTitle(const QString& text) {
    auto* title = new QLabel(text);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600;"));
    return title;
}

// The resizable body fills the viewport, so a stretch at the end of its layout can push a few rows
// to the top. The scroll area takes ownership of the body.
QScrollArea* scrollOver(QWidget* body, const QString& name) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    return scroll;
}

// Escape is the dialog's Cancel, asked first while it holds what was typed (the navigator then
// presses Cancel for the user on "Yes").
std::function<void()> askingEscape(std::function<void()> cancel) {
    // Whether data is held is asked at the key press, not when the dialog is built. With nothing
    // held, or no navigator, Cancel runs directly.
    return [cancel = std::move(cancel)] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->topDialogHoldsData())
            nav->goBack();
        else
            cancel();
    };
}

}  // namespace

// ---- cost centres ----

CostCentreWiseEntryView::CostCentreWiseEntryView(VoucherForm* c, double lineAmount, int lineIndex, QWidget* parent)
    : QWidget(parent), m_c(c), m_lineAmount(lineAmount), m_lineIndex(lineIndex) {
    // The typed text and the picked category and centre live in the form; the view keeps only the
    // line's amount and index, for the remaining text and for saving.
    setObjectName(QStringLiteral("costCentreWiseEntryView"));
    setAutoFillBackground(true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 16, 20, 16);
    root->addWidget(dialogTitle(QStringLiteral("Cost Centre Wise Entry")));

    // Becomes null when the form is destroyed, so a callback that arrives later does nothing.
    QPointer<VoucherForm> guard(c);
    auto* inputs = new QHBoxLayout;
    inputs->setSpacing(10);
    // The focus nodes form a chain: the category's binding names the centre's node, and the
    // centre's binding names the amount's.
    auto* category = CostCategoryDropDownSearch(
        PickerBinding{&c->costCategoryController, &c->costCategoryFocusNode, &c->costCentreFocusNode},
        [guard](const CostCategoryModel& k) {
            if (guard) guard->selectedCostCategory.set(k);
        },
        ServerPickerOptions{.autofocus = true});
    category->setObjectName(QStringLiteral("costCategory"));
    inputs->addWidget(voucherTitled(QStringLiteral("Select Cost Category"), category), 3);
    // The last function gives the id of the category chosen at the moment it is called. A plain
    // value would stay at what was chosen when the dialog opened. With no category, or no form, it
    // gives an empty string.
    auto* centre = CostCentreDropDownSearch(
        PickerBinding{&c->costCentreController, &c->costCentreFocusNode, &c->costCentreAmountFocusNode},
        [guard](const CostCentreModel& centreModel) {
            if (guard) guard->selectedCostCentre.set(centreModel);
        },
        [guard] { return guard ? guard->selectedCostCategory.value().id.value_or(QString()) : QString(); });
    centre->setObjectName(QStringLiteral("costCentre"));
    inputs->addWidget(voucherTitled(QStringLiteral("Select Cost Centre"), centre), 3);
    QLineEdit* amount = voucherTextField(QStringLiteral("costCentreAmount"), &c->costCentreAmountController,
                                         &c->costCentreAmountFocusNode, QStringLiteral("Enter Amount"));
    inputs->addWidget(voucherTitled(QStringLiteral("Amount"), amount), 2);
    auto* add = new QPushButton(QStringLiteral("+ Add"));
    add->setObjectName(QStringLiteral("addCostCentreButton"));
    add->setMinimumHeight(34);
    connect(add, &QPushButton::clicked, this, [guard] {
        if (guard) guard->addCostCentreButtonHandler();
    });
    // Enter in the amount only moves the focus to the button; the share is added by pressing that.
    connect(amount, &QLineEdit::returnPressed, add, [add] { add->setFocus(); });
    inputs->addWidget(voucherTitled(QString(), add), 1);
    root->addLayout(inputs);

    auto* body = new QWidget;
    // The header becomes item 0 of this layout, and rebuildShares relies on that when it replaces
    // what follows.
    m_shares = new QVBoxLayout(body);
    m_shares->setContentsMargins(0, 8, 0, 0);
    m_shares->addWidget(lineTableHeader(QStringLiteral("costCentreHeader"), {{QStringLiteral("S.No"), 1},
                                                                             {QStringLiteral("Cost Centre"), 4},
                                                                             {QStringLiteral("Amount"), 2},
                                                                             {QStringLiteral("Action"), 1}}));
    root->addWidget(scrollOver(body, QStringLiteral("costCentreShares")), 1);

    auto* bottom = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    m_remaining = new QLabel;
    m_remaining->setObjectName(QStringLiteral("costCentreRemaining"));
    m_remaining->setStyleSheet(QStringLiteral("font-weight: 600;"));
    notes->addWidget(m_remaining);
    notes->addWidget(new QLabel(QStringLiteral("Full amount need to be used")));
    bottom->addLayout(notes, 1);
    // Cancel and Save go to the same handler, told apart by its first argument: true for Cancel,
    // false for Save.
    auto cancel = [guard, lineIndex] {
        if (guard) guard->saveCostCentreButtonHandler(true, lineIndex);
    };
    auto save = [guard, lineIndex] {
        if (guard) guard->saveCostCentreButtonHandler(false, lineIndex);
    };
    bottom->addWidget(voucherCancelButton(QStringLiteral("costCentreCancel"), cancel));
    QPushButton* saveButton = voucherSaveButton(QStringLiteral("costCentreSave"), save);
    // Ties the form's focus node to this button, so code that knows only the form can move the
    // focus to Save.
    bindButtonFocus(saveButton, &c->dialogSaveFocusNode);
    bottom->addWidget(saveButton);
    root->addLayout(bottom);
    // The keys run the same functions as the buttons, except that Escape may ask first.
    installVoucherKeys(this, {.altEnter = save, .escape = askingEscape(cancel)});

    // The first fill is done by hand; later ones follow the form's list of shares. A lineRefresh
    // redraws the remaining text alone, so the rows and the focus inside them are left as they
    // are.
    rebuildShares();
    c->editedCostCentreLines.subscribe(this, [this] { rebuildShares(); });
    c->lineRefresh.subscribe(this, [this] { m_remaining->setText(m_c->costCentreRemainingText(m_lineAmount)); });
    // Waits for the next turn of the event loop, because the view is not yet shown in its dialog
    // while the constructor runs.
    QTimer::singleShot(0, this, [guard] {
        if (guard) guard->costCategoryFocusNode.requestFocus();
    });
}

// Draws the rows anew from the form's list. Each delete button captures its position in that list,
// so a removal must be followed by a rebuild: with three shares, removing index 0 turns the old 1
// and 2 into 0 and 1, and old buttons would point one row too far.
void CostCentreWiseEntryView::rebuildShares() {
    // The 1 spares the header. The stretch of the previous pass goes with the rows, or stretches
    // would pile up with each rebuild.
    retireLayoutItems(m_shares, 1);
    QPointer<VoucherForm> guard(m_c);
    const auto shares = m_c->editedCostCentreLines.value();
    for (int i = 0; i < shares.size(); ++i) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("costCentreShare_%1").arg(i));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(8, 2, 8, 2);
        h->addWidget(new QLabel(QString::number(i + 1)), 1);
        // A share without a cost centre, or with an unnamed one, still gets its row, with an empty
        // name.
        h->addWidget(
            new QLabel(shares.at(i).costCentre ? shares.at(i).costCentre->name.value_or(QString()) : QString()), 4);
        h->addWidget(new QLabel(m_c->amountText(shares.at(i).amount.value_or(0.0))), 2);
        h->addWidget(voucherRoundButton(QStringLiteral("removeShare_%1").arg(i), IconKind::remove,
                                        QStringLiteral("Delete"), QStringLiteral("#e03131"),
                                        [guard, i] {
                                            if (guard) guard->removeCostCentreLineHandler(i);
                                        }),
                     1, Qt::AlignLeft);
        m_shares->addWidget(row);
    }
    m_shares->addStretch(1);
    m_remaining->setText(m_c->costCentreRemainingText(m_lineAmount));
}

// ---- bill by bill ----

BillWiseEntryView::BillWiseEntryView(PartyVoucherController* c, int lineIndex, QString accountId, double amount,
                                     bool small, QWidget* parent)
    : QWidget(parent), m_c(c), m_accountId(std::move(accountId)), m_amount(amount), m_small(small) {
    // One class serves two shapes. The small sheet has a Refresh button beside the title and
    // stacks its bottom part; the large window has a document type with "Get List", a bottom part
    // side by side, keyboard shortcuts and a Save that can be held down.
    setObjectName(QStringLiteral("billWiseEntryView"));
    setAutoFillBackground(true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 16, 20, 16);
    QPointer<PartyVoucherController> guard(c);
    // Taken from the member, because the parameter was moved from in the initialiser list and may
    // be empty by now.
    const QString accountIdCopy = m_accountId;
    // The task is not awaited: the view learns of the outcome through its subscriptions to
    // pendingDues and isLoading, set up at the end of the constructor.
    auto reload = [guard, accountIdCopy, lineIndex] {
        if (!guard) return;
        auto task = guard->getPendingDuesList(accountIdCopy, lineIndex);
        Q_UNUSED(task);
    };
    auto* top = new QHBoxLayout;
    if (small) {
        top->addStretch(1);
        top->addWidget(dialogTitle(QStringLiteral("Bill Wise Entry (BBM)")));
        top->addStretch(1);
        auto* refresh = new IconPushButton(IconKind::refresh, QStringLiteral("Refresh"), 20);
        refresh->setObjectName(QStringLiteral("billRefresh"));
        refresh->setFixedSize(34, 34);
        connect(refresh, &QPushButton::clicked, this, reload);
        top->addWidget(refresh);
    } else {
        top->addWidget(dialogTitle(QStringLiteral("Bill Wise Entry (BBM)")));
    }
    root->addLayout(top);
    if (!small) {
        auto* choice = new QHBoxLayout;
        // Picking a type only stores it in the form. The view asks for the list on "Get List" or
        // Alt+R, so the rows shown can belong to the type chosen before.
        auto* type = new CustomDropDownList(QStringLiteral("Type"),
                                            {{QStringLiteral("Purchases"), QStringLiteral("Purchases")},
                                             {QStringLiteral("Sales Return"), QStringLiteral("Sales Return")}},
                                            [guard](const QString& value, FocusNode*) {
                                                if (guard) guard->billDocumentType.set(value);
                                            });
        type->setObjectName(QStringLiteral("billDocumentType"));
        type->setFixedWidth(220);
        choice->addWidget(voucherTitled(QStringLiteral("Type"), type));
        auto* getList = new QPushButton(QStringLiteral("Get List"));
        getList->setObjectName(QStringLiteral("billGetList"));
        getList->setMinimumHeight(34);
        connect(getList, &QPushButton::clicked, this, reload);
        choice->addWidget(voucherTitled(QString(), getList));
        choice->addStretch(1);
        root->addLayout(choice);
    }

    auto* body = new QWidget;
    m_documents = new QVBoxLayout(body);
    m_documents->setContentsMargins(0, 8, 0, 0);
    root->addWidget(scrollOver(body, QStringLiteral("billDocuments")), 1);

    // Both branches are cast to the common base because a conditional expression needs one type;
    // the rest of the code then fills either direction alike.
    auto* bottom = small ? static_cast<QBoxLayout*>(new QVBoxLayout) : static_cast<QBoxLayout*>(new QHBoxLayout);
    auto* totals = new QVBoxLayout;
    m_remaining = new QLabel;
    m_remaining->setObjectName(QStringLiteral("billRemaining"));
    if (!small) m_remaining->setStyleSheet(QStringLiteral("font-weight: 700;"));
    totals->addWidget(m_remaining, 0, small ? Qt::AlignHCenter : Qt::AlignLeft);
    // This label exists only in the small sheet of a form that is not a payment, and redrawTotals
    // picks its wording by whether it exists.
    if (small && !c->isPayment()) {
        m_used = new QLabel;
        m_used->setObjectName(QStringLiteral("billUsed"));
        totals->addWidget(m_used, 0, Qt::AlignHCenter);
    }
    if (!small)
        totals->addWidget(new QLabel(QStringLiteral(" (To bypass the usage alert, press and hold the Save button)")));
    bottom->addItem(totals);
    auto cancel = [guard] {
        if (guard) guard->cancelHandler();
    };
    const double lineAmount = amount;
    // The line's index and amount are fixed when the window opens, so a save goes to that line
    // even if the focus in the form has moved.
    auto save = [guard, lineIndex, lineAmount] {
        if (guard) guard->saveDueBillsAmountHandler(lineIndex, lineAmount);
    };
    auto* buttons = new QHBoxLayout;
    if (!small) buttons->addStretch(1);
    buttons->addWidget(voucherCancelButton(QStringLiteral("billCancel"), cancel), small && !c->isPayment() ? 1 : 0);
    QPushButton* saveButton = nullptr;
    if (small) {
        saveButton = voucherSaveButton(QStringLiteral("billSave"), save);
    } else {
        // A click saves as usual; holding the button calls the same handler with true as its third
        // argument, which is the bypass the hint beside the totals describes. The small sheet's
        // Save has no such second action.
        saveButton = new LongPressButton(QStringLiteral("Save"), save, [guard, lineIndex, lineAmount] {
            if (guard) guard->saveDueBillsAmountHandler(lineIndex, lineAmount, true);
        });
        saveButton->setObjectName(QStringLiteral("billSave"));
        saveButton->setMinimumSize(120, 40);
        saveButton->setStyleSheet(
            QStringLiteral("QPushButton { background: #1f6feb; color: white; font-weight: 600; border-radius: 6px; }"));
    }
    bindButtonFocus(saveButton, &c->dialogSaveFocusNode);
    // The stretch of 1 on both buttons makes them share the width in the small sheet of a form
    // that is not a payment; elsewhere they keep their own width.
    buttons->addWidget(saveButton, small && !c->isPayment() ? 1 : 0);
    bottom->addItem(buttons);
    root->addLayout(bottom);
    if (!small) installVoucherKeys(this, {.altEnter = save, .escape = askingEscape(cancel), .altR = reload});

    // A new list or a change of the loading state rebuilds the rows. A lineRefresh redraws only
    // the totals, since replacing the rows would take away the field the user is typing in.
    rebuildDocuments();
    c->pendingDues.subscribe(this, [this] { rebuildDocuments(); });
    c->isLoading.subscribe(this, [this] { rebuildDocuments(); });
    c->lineRefresh.subscribe(this, [this] { redrawTotals(); });
}

// Shows either the loading label alone or a row for each pending document. The new fields are
// bound to the form's inputs, so text held there reappears after a rebuild.
void BillWiseEntryView::rebuildDocuments() {
    // Unlike the cost centre rows, no header is spared: it is absent while loading and in the
    // small sheet, so it is added again below when needed.
    retireLayoutItems(m_documents);
    PartyVoucherController* c = m_c;
    if (c->isLoading.value()) {
        auto* wait = new QLabel(QStringLiteral("Loading…"));
        wait->setObjectName(QStringLiteral("billLoading"));
        wait->setAlignment(Qt::AlignCenter);
        m_documents->addWidget(wait);
        m_documents->addStretch(1);
        // The early return skips the redraw at the end, so the totals are brought up to date here
        // too.
        redrawTotals();
        return;
    }
    // Payments show dues with the form's own number of decimals, other forms with two: with
    // decimalPlaces at 3, a due of 12.5 reads 12.500 on a payment and 12.50 elsewhere.
    const int dueDecimals = c->isPayment() ? c->decimalPlaces : 2;
    if (!m_small)
        m_documents->addWidget(lineTableHeader(QStringLiteral("billHeader"), {{QStringLiteral("S.No"), 1},
                                                                              {QStringLiteral("Date"), 2},
                                                                              {QStringLiteral("Invoice"), 2},
                                                                              {QStringLiteral("Due"), 2},
                                                                              {QStringLiteral("Paying"), 2}}));
    QList<QLineEdit*> fields;
    const QList<DueDocument> docs = c->pendingDues.value();
    // Documents and inputs are separate lists paired by position. Stopping at the shorter one
    // keeps every index in range: five documents with three inputs give three rows.
    for (int i = 0; i < docs.size() && i < c->dueAmountInputs.size(); ++i) {
        const DueDocument& d = docs.at(i);
        QLineEdit* paying = voucherTextField(QStringLiteral("billPaying_%1").arg(i),
                                             &voucherText(c->dueAmountInputs, VoucherLineText::amount, i),
                                             &c->dueAmountInputs.focus(VoucherForm::kAmountFocus, i));
        // Only the receipt's small sheet keeps its amounts to a number.
        if (m_small && !c->isPayment()) keepDecimalText(paying);
        // Registered on the field and not on the view, because each rebuild makes new fields and
        // the registration should go with the old one.
        voucherText(c->dueAmountInputs, VoucherLineText::amount, i).text.subscribe(paying, [this] { redrawTotals(); });
        fields << paying;
        // An invalid date leaves the text empty instead of formatting nonsense.
        const QString date = d.date.isValid() ? d.date.toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
        const QString due = QString::number(d.dueAmount, 'f', dueDecimals);
        auto* row = new QFrame;
        row->setObjectName(QStringLiteral("billDocument_%1").arg(i));
        if (m_small) {
            row->setFrameShape(QFrame::StyledPanel);
            auto* v = new QVBoxLayout(row);
            v->addWidget(new QLabel(QStringLiteral("Invoice No: ") + d.number));
            v->addWidget(new QLabel(QStringLiteral("Date: ") + date));
            v->addWidget(new QLabel(QStringLiteral("Due Payment: ") + due));
            auto* h = new QHBoxLayout;
            h->addWidget(new QLabel(QStringLiteral("Payment:")));
            paying->setAlignment(Qt::AlignCenter);
            h->addWidget(paying, 1);
            v->addLayout(h);
        } else {
            // The stretches 1, 2, 2, 2, 2 repeat those of the header above; change both together
            // or the columns no longer line up.
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(8, 2, 8, 2);
            h->addWidget(new QLabel(QString::number(i + 1)), 1);
            h->addWidget(new QLabel(date), 2);
            h->addWidget(new QLabel(d.number), 2);
            h->addWidget(new QLabel(due), 2);
            h->addWidget(paying, 2);
        }
        m_documents->addWidget(row);
    }
    // Enter moves down the amounts, from the last to Save.
    QPointer<PartyVoucherController> guard(c);
    // A second pass, because a field can be linked to the next one only once that exists. With two
    // rows, Enter in the first goes to the second, and Enter in the second goes to Save.
    for (int i = 0; i < fields.size(); ++i) {
        QLineEdit* next = i + 1 < fields.size() ? fields.at(i + 1) : nullptr;
        connect(fields.at(i), &QLineEdit::returnPressed, fields.at(i), [guard, next] {
            if (next)
                next->setFocus();
            else if (guard)
                guard->dialogSaveFocusNode.requestFocus();
        });
    }
    // Deferred so that the new row is laid out first. The field is also the timer's context: if
    // another rebuild destroys it before the timer fires, the call is dropped.
    if (!fields.isEmpty()) QTimer::singleShot(0, fields.first(), [first = fields.first()] { first->setFocus(); });
    m_documents->addStretch(1);
    redrawTotals();
}

// With the used label present, the upper line gives the whole usable amount, so 150 reads "Amount
// Usable: 150.00", and the lower one follows the entries. Otherwise the form words a single line
// from the same amount.
void BillWiseEntryView::redrawTotals() {
    if (m_used) {
        m_remaining->setText(QStringLiteral("Amount Usable: ") + QString::number(m_amount, 'f', 2));
        m_used->setText(QStringLiteral("Amount Used: ") + VoucherForm::shortestText(m_c->amountUsed()));
        return;
    }
    m_remaining->setText(m_c->billRemainingText(m_amount));
}

namespace {

// Without a navigator or host window the answer is false, so callers fall back to the large shape.
bool smallWindow() {
    Navigator* nav = Navigator::instance();
    return nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
}

// A dialog three quarters of the window wide (a sheet on a small window takes the whole width).
QWidget* sized(QWidget* view, bool small) {
    Navigator* nav = Navigator::instance();
    // Multiplying before dividing matters with integers, as 3 / 4 alone would be 0. A host of 1200
    // by 900 gives a minimum of 900 by 600.
    if (nav && nav->host() && !small) view->setMinimumSize(nav->host()->width() * 3 / 4, nav->host()->height() * 2 / 3);
    return view;
}

// The awaiting form goes on once the dialog has closed, or at once when there is no navigator.
// This dialog uses the large sizing on a small window too.
QCoro::Task<> openCostCentres(VoucherForm* form, int index, double amount) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    QPointer<VoucherForm> f(form);
    co_await nav->showDialog(
        [f, index, amount]() -> QWidget* { return sized(new CostCentreWiseEntryView(f, amount, index), false); },
        {.dismissible = false});
}

// Gives back the saved lines, or nullopt when the dialog closed without a save. A caller can thus
// tell a cancelled split from one saved with no lines.
QCoro::Task<std::optional<ProjectLines>> openProjects(PartyVoucherController*, ProjectLines lines, double amount) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    const bool small = smallWindow();
    // Shared between this coroutine and the view's callback: the callback writes while the dialog
    // is open, this function reads after it has closed, and neither depends on the other living
    // longer.
    auto saved = std::make_shared<std::optional<ProjectLines>>();
    DialogOptions o;
    o.dismissible = false;
    o.bottomSheet = small;
    // The split's controller is registered through the dialog's binding, so the form does not have
    // to provide it.
    o.binding = [] { Registry::instance().put<ProjectWiseEntryController>(); };
    co_await nav->showDialog(
        [small, lines, amount, saved]() -> QWidget* {
            const OnProjectLinesSaved onSave = [saved](const ProjectLines& l) { *saved = l; };
            if (small) return new ProjectWiseEntryMobileView(lines, amount, onSave);
            return sized(new ProjectWiseEntryLargeView(lines, amount, onSave), false);
        },
        o);
    co_return *saved;
}

QCoro::Task<> openBills(PartyVoucherController* form, int index, QString accountId, double amount) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    // Decided once, before opening; the window keeps this shape if the host is resized meanwhile.
    const bool small = smallWindow();
    QPointer<PartyVoucherController> f(form);
    // The view is built inside showDialog, so the host is held by a guarded pointer and tested
    // again there.
    QPointer<QWidget> host(nav->host());
    DialogOptions o;
    o.dismissible = false;
    o.bottomSheet = small;
    // No margins and bottom alignment let the sheet lie flush against the window's lower edge.
    if (small) {
        o.margins = QMargins();
        o.alignment = Qt::AlignBottom | Qt::AlignHCenter;
    }
    co_await nav->showDialog(
        [f, index, accountId, amount, small, host]() -> QWidget* {
            // For a small window sized() changes nothing, which is why the sheet's minimum is set
            // separately below.
            QWidget* view = sized(new BillWiseEntryView(f, index, accountId, amount, small), small);
            // The sheet spans the window's width and most of its height.
            if (small && host) view->setMinimumSize(host->width(), host->height() * 2 / 3);
            return view;
        },
        o);
}

}  // namespace

// Fills the slots common to voucher forms, so the form can ask for dialogs and window size without
// including any view.
void wireVoucherForm(VoucherForm* form) {
    form->isSmallWindow = smallWindow;
    form->openCostCentreDialog = openCostCentres;
    form->closeDialog = &Navigator::closeTopDialog;
    // Only the form's own page: a form the user left is not closed from under another page.
    form->closeForm = [](VoucherForm* f) {
        Navigator* nav = Navigator::instance();
        if (nav && f && nav->currentName() == f->routeName()) nav->back(true);
    };
}

// Sets only the two slots that party vouchers add; the common ones still need wireVoucherForm.
void wirePartyVoucher(PartyVoucherController* form) {
    form->openProjectSplit = openProjects;
    form->openBillWindow = openBills;
}

}  // namespace kemora::vouchers_kit
