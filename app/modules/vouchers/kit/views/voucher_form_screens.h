// What the payment, receipt and journal forms' screens build alike over their VoucherForm: the page
// (leave guard, permission gate, layout by width, rebuilt when the form turns into an edit), the head
// row of date, series, number and "+ New Account", the Cancel and Save of both layouts, a line's
// remove button, the small layouts' entry account and the line sheet's fields. Each form keeps its
// own columns, totals and what Enter does on its lines.
#pragma once

#include "app/widgets/form_pieces.h"

#include <QList>
#include <QString>
#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kemora {
class VoucherForm;
}  // namespace kemora

namespace kemora::vouchers_kit {

struct SmallBody;

// A voucher form's large or small layout: its arrow keys step the focus along it, and it never holds
// the window wider than the width at which the page switches layouts.
class VoucherLayoutView : public ArrowFocusForm {
    Q_OBJECT
public:
    using ArrowFocusForm::ArrowFocusForm;
    QSize minimumSizeHint() const override { return {0, 0}; }
};

// Fills `page` (asks before it is left): the permission gate of `c` over the large or the small layout
// by width, built again when the form turns into an edit. Without a form the page stays empty.
void buildVoucherFormPage(QWidget* page, VoucherForm* c, std::function<QWidget*()> large,
                          std::function<QWidget*()> small);

// The large layout's first head row: "Date" (Enter runs `dateDone`), "Voucher Series" of `seriesKind`
// (choosing one moves on to the narration), the voucher number under `numberTitle` and
// "+ New Account". `host` owns the connections.
struct VoucherHeadOptions {
    QString seriesKind;
    QString numberTitle;
    bool numberReadOnly = false;
    std::function<void()> dateDone;
};
QHBoxLayout* voucherHeadRow(QWidget* host, VoucherForm* c, const VoucherHeadOptions& options);

// The large layout's Cancel (back through the leave guard) and Save (the form's save; off while it
// runs), and the save itself for the keys.
struct VoucherSaveButtons {
    QPushButton* cancel;
    QPushButton* save;
    std::function<void()> saveNow;
};
VoucherSaveButtons largeSaveButtons(VoucherForm* c);
// The small layout's foot: Cancel and Save, which opens the save sheet (off while a save runs).
QHBoxLayout* smallSaveButtons(VoucherForm* c);

// The round "−" of line `index` ("removeLine_<index>"): removes the line.
QPushButton* removeLineButton(VoucherForm* c, int index);

// The small layouts' account picker of the entry row, named `name`.
QWidget* entryAccountPicker(VoucherForm* c, const QString& name);

// The small layouts' entry card row: "Narration (static)" (`narrationName`), "Amount" (`amountName`;
// Enter runs `onEnter`) and `plus`.
QHBoxLayout* smallEntryRow(QWidget* host, VoucherForm* c, const QString& narrationName, const QString& amountName,
                           std::function<void()> onEnter, QPushButton* plus);

// What the small layouts hold under their entry card: the lines card (`linesName`) over a column of
// tiles, the scrolling body put into `root`, the total in `totalStyle` and the foot; Alt+Enter does
// nothing. `tiles` and `total` are set before `redraw` first runs; it runs again whenever the lines
// or their texts change.
struct SmallLayoutEnd {
    QString linesName;
    QString totalStyle;
    QVBoxLayout** tiles;
    QLabel** total;
    std::function<void()> redraw;
};
void finishSmallLayout(QWidget* view, QVBoxLayout* root, const SmallBody& small, VoucherForm* c,
                       const SmallLayoutEnd& end);

// The line sheet of line `index`: `arrange` lays out the fields it is given; Enter in the amount and
// "Update" close the sheet, redraw the lines and run `editLine(index)` while the form lives.
struct LineSheetFields {
    QLabel* note;
    QWidget* account;      // "sheetAccount"
    QLineEdit* narration;  // "sheetNarration"
    QLineEdit* amount;     // "sheetAmount"
    QPushButton* update;   // "sheetUpdate"
};
void openVoucherLineSheet(VoucherForm* c, int index, std::function<void(int)> editLine,
                          std::function<QList<QWidget*>(const LineSheetFields&)> arrange);

}  // namespace kemora::vouchers_kit
