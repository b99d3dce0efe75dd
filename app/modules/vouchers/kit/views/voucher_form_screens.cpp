/*
 * Puts together the parts that the voucher forms' screens share, from widgets bound straight to
 * the form's own text controllers and focus nodes, so that typed text needs no copying back here.
 * The page builder picks the layout by width; the other functions return pieces for a layout to
 * place, or finish a small layout and tie its redraw to the form's lines. The button, picker and
 * sheet callbacks made here that touch the form hold it in a QPointer and do nothing once it has
 * gone.
 */
#include "app/modules/vouchers/kit/views/voucher_form_screens.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"
#include "app/modules/vouchers/kit/controllers/voucher_form.h"
#include "app/modules/vouchers/kit/widgets/voucher_form_parts.h"
#include "app/modules/vouchers/kit/widgets/voucher_screen_parts.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::vouchers_kit {

void buildVoucherFormPage(QWidget* page, VoucherForm* c, std::function<QWidget*()> large,
                          std::function<QWidget*()> small) {
    // The leave guard and the layout are set up before the null check, so a page without a form
    // still has both.
    askBeforeLeaving(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!c) return;
    // `large` and `small` are handed on as copies, not moved, because this runs again on each
    // change of isEdit and needs them each time.
    auto build = [c, layout, large = std::move(large), small = std::move(small)] {
        // The old content has to leave first, or the page would stack a second gate under the
        // first.
        retireLayoutItems(layout);
        auto* sizes = new ResponsiveWidget(large, nullptr, small);
        // The permissions are read for the value isEdit has now. A form opened as new and turned
        // into an edit must pass the edit's permissions, so the gate is rebuilt whole and not just
        // the layout inside it.
        layout->addWidget(new PermissionCheckerView(c->getPermissions(c->isEdit.value()), sizes, true));
    };
    c->isEdit.subscribe(page, build);
    // Builds the first content directly, without waiting for isEdit to change.
    build();
}

// The stretches 2, 2, 2 and 1 divide the row in sevenths: of 736 px the three gaps of 12 leave
// 700, which gives each field 200 and the button 100 where no minimum width asks for more. `c`
// must not be null.
QHBoxLayout* voucherHeadRow(QWidget* host, VoucherForm* c, const VoucherHeadOptions& options) {
    auto* first = new QHBoxLayout;
    first->setSpacing(12);
    QLineEdit* date = voucherDateField(QStringLiteral("voucherDate"), &c->dateController, &c->dateFocusNode);
    QObject::connect(date, &QLineEdit::returnPressed, host, options.dateDone);
    first->addWidget(voucherTitled(QStringLiteral("Date"), date, true), 2);
    QPointer<VoucherForm> guard(c);
    CustomDropDownList* series = documents_kit::VoucherSeriesDropDown(
        options.seriesKind, c->selectedSeries.value(),
        [guard](const QString& id, FocusNode*) {
            if (!guard) return;
            // Setting the series also runs the subscription below, which writes the same id back
            // into the picker; the focus moves on after that.
            guard->selectedSeries.set(id);
            guard->narrationFocusNode.requestFocus();
        },
        &c->seriesFocusNode, &c->narrationFocusNode);
    series->setObjectName(QStringLiteral("voucherSeries"));
    // The way back: a series set by the form itself reaches the picker through here. Without it
    // the picker would keep the value it was built with.
    c->selectedSeries.subscribe(series, [series, guard] {
        if (guard) series->setValue(guard->selectedSeries.value());
    });
    first->addWidget(voucherTitled(QStringLiteral("Voucher Series"), series), 2);
    first->addWidget(
        voucherTitled(options.numberTitle,
                      voucherNumberField(QStringLiteral("voucherNo"), &c->voucherNoController, options.numberReadOnly)),
        2);
    auto* newAccount = new QPushButton(QStringLiteral("New Account"));
    newAccount->setObjectName(QStringLiteral("newAccountButton"));
    newAccount->setIcon(makeIcon(IconKind::userAdd, inkColor(), 18));
    newAccount->setMinimumHeight(34);
    QObject::connect(newAccount, &QPushButton::clicked, host, [] { accounts_kit::addAccountDialog(QString()); });
    first->addWidget(voucherTitled(QString(), newAccount), 1);
    return first;
}

VoucherSaveButtons largeSaveButtons(VoucherForm* c) {
    QPointer<VoucherForm> guard(c);
    // One callable serves both the button and the caller's keys, so the two cannot drift apart.
    auto saveNow = [guard] {
        if (!guard) return;
        // Nothing here waits for the save or learns how it ended; the button follows isSaving
        // instead.
        auto task = guard->saveHandler();
        Q_UNUSED(task);
    };
    QPushButton* cancel = voucherCancelButton(QStringLiteral("cancelButton"), [] { guardedBack(); });
    QPushButton* save = voucherSaveButton(QStringLiteral("saveButton"), saveNow);
    disableWhile(save, c->isSaving);
    return {cancel, save, saveNow};
}

QHBoxLayout* smallSaveButtons(VoucherForm* c) {
    QPointer<VoucherForm> guard(c);
    QPushButton* save = voucherSaveButton(QStringLiteral("saveButton"), [guard] {
        if (guard) openVoucherSaveSheet(guard);
    });
    disableWhile(save, c->isSaving);
    return smallButtons(voucherCancelButton(QStringLiteral("cancelButton"), [] { guardedBack(); }), save);
}

QPushButton* removeLineButton(VoucherForm* c, int index) {
    QPointer<VoucherForm> guard(c);
    return voucherRoundButton(QStringLiteral("removeLine_%1").arg(index), IconKind::minus, QStringLiteral("Remove"),
                              QStringLiteral("#f76707"), [guard, index] {
                                  if (guard) guard->removeHandler(index);
                              });
}

QWidget* entryAccountPicker(VoucherForm* c, const QString& name) {
    QPointer<VoucherForm> guard(c);
    // A reference into the form: the picker gets addresses of the entry row's text and focus
    // nodes, so it must not be used after the form has gone.
    document_lines::EntryRow& entry = c->staticInputs;
    auto* account = CustomerDropDownSearch(
        PickerBinding{&voucherText(entry, VoucherLineText::account), &entry.focus(VoucherForm::kAccountFocus),
                      &entry.focus(VoucherForm::kAmountFocus)},
        [guard](const AccountModel& a) {
            if (guard) guard->setEntryAccount(a);
        });
    account->setObjectName(name);
    return account;
}

QHBoxLayout* smallEntryRow(QWidget* host, VoucherForm* c, const QString& narrationName, const QString& amountName,
                           std::function<void()> onEnter, QPushButton* plus) {
    document_lines::EntryRow& entry = c->staticInputs;
    auto* row = new QHBoxLayout;
    row->addWidget(voucherTitled(QStringLiteral("Narration (static)"),
                                 voucherTextField(narrationName, &voucherText(entry, VoucherLineText::narration),
                                                  &entry.focus(VoucherForm::kNarrationFocus))),
                   3);
    QLineEdit* amount = voucherAmountField(amountName, &voucherText(entry, VoucherLineText::amount),
                                           &entry.focus(VoucherForm::kAmountFocus));
    // `host` is the connection's context: Enter stops calling `onEnter` when the host is
    // destroyed, even if the caller's callback refers to it.
    QObject::connect(amount, &QLineEdit::returnPressed, host, std::move(onEnter));
    row->addWidget(voucherTitled(QStringLiteral("Amount"), amount), 2);
    row->addWidget(voucherTitled(QString(), plus), 0);
    return row;
}

// Both out-pointers are written during this call only, so they may point at variables the caller
// shares with `redraw`. The order matters: tiles, then total, then the first redraw, which may use
// both.
void finishSmallLayout(QWidget* view, QVBoxLayout* root, const SmallBody& small, VoucherForm* c,
                       const SmallLayoutEnd& end) {
    *end.tiles = new QVBoxLayout;
    small.column->addWidget(linesCard(end.linesName, *end.tiles));
    // The stretch takes the spare height, so a few tiles stay at the top and are not spread over
    // the body.
    small.column->addStretch(1);
    // The scroll area owns the body from here on.
    small.scroll->setWidget(small.body);
    root->addWidget(small.scroll, 1);

    *end.total = smallTotal(end.totalStyle);
    root->addWidget(*end.total);
    root->addLayout(smallSaveButtons(c));

    // Alt+Enter saves on the large layouts only.
    installVoucherKeys(view, {.altEnter = [] {}});
    // Draws the lines the form already holds, such as those of a voucher opened for editing; the
    // two subscriptions take over from there.
    end.redraw();
    c->lines.subscribe(view, end.redraw);
    // Editing a line's text leaves the list of lines as it is, so that case is announced through
    // this counter, which the line sheet raises.
    c->lineRefresh.subscribe(view, end.redraw);
}

void openVoucherLineSheet(VoucherForm* c, int index, std::function<void(int)> editLine,
                          std::function<QList<QWidget*>(const LineSheetFields&)> arrange) {
    // An index past the end, say 3 with three lines, opens nothing.
    if (!c || index < 0 || index >= c->lines.size()) return;
    QPointer<VoucherForm> guard(c);
    // Shared by Enter and "Update". The sheet is closed first, even if the form has gone; the
    // redraw comes next and `editLine` last, so it runs on lines already redrawn.
    const auto finish = [guard, index, editLine = std::move(editLine)] {
        if (Navigator* nav = Navigator::instance()) nav->back();
        if (!guard) return;
        // The fields write straight into the form, so only a signal is needed. Counting up, say
        // from 4 to 5, gives a new value each time, where setting a fixed one would be no change.
        guard->lineRefresh.set(guard->lineRefresh.value() + 1);
        editLine(index);
    };
    customBottomSheetMobile([guard, index, finish, arrange = std::move(arrange)]() -> QList<QWidget*> {
        // Checked again against dependencyInputs, the rows whose texts are bound below; without
        // such a row the sheet has no widgets.
        if (!guard || index >= guard->dependencyInputs.size()) return {};
        document_lines::LineFields& fields = guard->dependencyInputs;
        // The pointers start as null and are all filled before `arrange` sees them. No parent is
        // given to the fields here, so `arrange` has to place each one in what it returns.
        LineSheetFields sheet{};
        sheet.note = autosaveNote();
        auto* account = CustomerDropDownSearch(PickerBinding{&voucherText(fields, VoucherLineText::account, index),
                                                             &fields.focus(VoucherForm::kAccountFocus, index),
                                                             &fields.focus(VoucherForm::kAmountFocus, index)},
                                               [guard, index](const AccountModel& a) {
                                                   if (guard) guard->setLineAccount(index, a);
                                               });
        account->setObjectName(QStringLiteral("sheetAccount"));
        sheet.account = account;
        sheet.narration =
            voucherTextField(QStringLiteral("sheetNarration"), &voucherText(fields, VoucherLineText::narration, index),
                             &fields.focus(VoucherForm::kNarrationFocus, index));
        sheet.amount =
            voucherAmountField(QStringLiteral("sheetAmount"), &voucherText(fields, VoucherLineText::amount, index),
                               &fields.focus(VoucherForm::kAmountFocus, index));
        // The field is its own context, so the connection ends with the sheet's field.
        QObject::connect(sheet.amount, &QLineEdit::returnPressed, sheet.amount, finish);
        sheet.update = voucherSaveButton(QStringLiteral("sheetUpdate"), finish);
        sheet.update->setText(QStringLiteral("Update"));
        return arrange(sheet);
    });
}

}  // namespace kemora::vouchers_kit
