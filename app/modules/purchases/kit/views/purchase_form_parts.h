// Small pieces of the purchase-side forms' screens (the purchase, the purchase return, the expense
// purchase and its return), built one way for all four; the vouchers borrow a few.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/transaction_model.h"
#include "app/widgets/form_pieces.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace kemora {

class CustomDropDownList;
enum class PurchaseLineText;
struct DropDownItem;
class RxBase;
template <class T>
class Rx;
class FocusNode;
class PurchaseLineForm;
class TextController;
}  // namespace kemora

namespace kemora::purchases_kit {

// The session's currency symbol, or nothing.
QString formCurrencySymbol();
// A figure as a decimal that keeps at least one place and drops trailing zeros: 250 reads "250.0".
QString decimalFigureText(double value);
// Moves the focus to the next control in the chain that takes the keyboard focus.
void focusNextControl(QWidget* from);

// ---- the page ----

// Lays out the page of a purchase-side form: it asks before it is left, and shows the form's layouts
// (`large` from 768 wide, `small` below) behind the gate of `permissions(isEdit)`, laid out again
// when the form turns to an edit.
void gatedFormPage(QWidget* page, PurchaseLineForm* form, const std::function<QStringList(bool)>& permissions,
                   const std::function<QWidget*()>& large, const std::function<QWidget*()>& small);

// The large layout's bar: "←" and the title ("<titleName>", bold) at the left, the stretch after it;
// the form writes the title and adds what stands at the right end.
struct FormTitleBar {
    QHBoxLayout* row;
    QLabel* title;
};
FormTitleBar formTitleBar(const QString& titleName);

// ---- the header ----

// A text field of the header ("<name>") bound to the form's text and focus; a date field keeps only
// what a date may hold.
QLineEdit* formTextField(const QString& name, TextController* text, FocusNode* focus);
QLineEdit* formDateField(const QString& name, TextController* text, FocusNode* focus);

// The supplier picker of a form ("<name>"): debtors and creditors, the choice becomes the form's supplier.
QWidget* supplierPicker(PurchaseLineForm* form, TextController* text, FocusNode* focus, FocusNode* next,
                        const QString& name);
// The new-supplier icon button ("newSupplierButton"): a new creditor, whose name goes into `supplierText` and who
// becomes the form's supplier.
QPushButton* newSupplierButton(PurchaseLineForm* form, TextController* supplierText);
// The product form, over the form (a new product to buy or return).
void openProductForm();
// "+ Product" ("newProductButton"): the product form.
QPushButton* newProductButton();
// The location drop-down ("<name>") showing the form's location; a choice with an id replaces it.
QWidget* formLocationDropDown(PurchaseLineForm* form, const QString& name);
// The tax treatment's list ("<name>"): "Non Tax" and `values`, following the form's `gstType` both
// ways; `chosen` runs after a choice.
CustomDropDownList* formTaxList(PurchaseLineForm* form, FocusNode* focus, const QString& name,
                                const QStringList& values, const std::function<void()>& chosen);

// The header row the purchase-side forms open with: the date ("<dateName>"), the reference number
// and the supplier ("<supplierName>", on to `afterSupplier`), each under its caption with the
// stretch given. Enter in the date or the reference runs `next` (in `owner`'s lifetime); the form
// adds what follows the supplier to `row`.
struct SupplierHeaderFields {
    QString dateName;
    TextController* date;
    FocusNode* dateFocus;
    TextController* refNo;
    FocusNode* refNoFocus;
    int refNoStretch;
    QString supplierName;
    TextController* supplier;
    FocusNode* supplierFocus;
    FocusNode* afterSupplier;
    int supplierStretch;
};
struct SupplierHeader {
    QWidget* header;
    QHBoxLayout* row;
};
SupplierHeader supplierHeader(PurchaseLineForm* form, const SupplierHeaderFields& f, QObject* owner,
                              const std::function<void()>& next);
// The new-supplier and new-product icon buttons side by side under a blank caption, for the header's row.
QWidget* supplierProductButtons(PurchaseLineForm* form, TextController* supplierText);

// ---- the large layout's lines ----

// The loading overlay ("<name>": the program's icon and a spinner on a veil) over the lines while
// `busy` holds.
QWidget* formLoadingOverlay(QScrollArea* scroll, const Rx<bool>& busy, const QString& name);

// The columns of the tables with prices (purchase and return): MRP only when kept; the last, blank,
// is the row's button with `actionStretch`.
LineColumns pricedLineColumns(bool mrp, int actionStretch);

// The start of a line row of the large layouts: the row ("entryRow", else "<linePrefix><index>"), the
// layout its cells go in, and its first cell, "#" or the line's number from 1 (named
// "<entry|index>_sn" when `namedNumber`).
struct LineRowOptions {
    QString linePrefix;  // "purchaseLine_", "returnLine_", ...
    bool namedNumber = false;
};
struct LineRowStart {
    QWidget* row = nullptr;
    QHBoxLayout* cells = nullptr;
};
LineRowStart lineRowStart(bool entry, int index, const LineRowOptions& options);
// Each edit that leaves a figure cell of the row non-empty works the line out again; one in the cost
// with tax (`costIncTax`) works the cost before tax back from it first. Null cells are skipped.
void reworkLineOnEdit(PurchaseLineForm* form, QObject* owner, bool entry, int index, const QList<QLineEdit*>& figures,
                      QLineEdit* costIncTax);
// The item cell ("<entry|index>_item"): the product picker over the row's "productName", Enter on to its
// quantity. A product chosen in the entry row goes to `selectNew`; in a line, it replaces the line's.
// `hintText`, when given, replaces the picker's own hint.
QWidget* lineProductPicker(PurchaseLineForm* form, bool entry, int index,
                           std::function<void(const ProductModel&)> selectNew, const QString& hintText = {});
// The focus `key` of the entry row (`entry`) or of line `index`.
FocusNode& lineFocus(PurchaseLineForm* form, bool entry, int index, const QString& key);

// A figure cell ("<entry|index>_<key of text>") of the entry row (`entry`) or of line `index`: the
// line's `text` and focus `focusKey` (none when empty), decimals only; the entry row's is tinted.
QLineEdit* lineAmountCell(PurchaseLineForm* form, bool entry, int index, PurchaseLineText text, const QString& focusKey,
                          const QString& hint);
// The read-only SKU cell ("<entry|index>_sku").
QLineEdit* lineSkuCell(PurchaseLineForm* form, bool entry, int index);
// The read-only line total over its small grey note (the caller writes the note).
struct LineTotalCell {
    QWidget* box = nullptr;
    QLineEdit* total = nullptr;
    QLabel* note = nullptr;
};
LineTotalCell lineTotalCell(PurchaseLineForm* form, bool entry, int index);
// A field under the lines ("<name>": discount, freight, round off): "0" hint, 200 wide, bound.
QLineEdit* adjustmentField(const QString& name, TextController* text, FocusNode* focus);
// The adjustments row under the lines: "Discount Amount" ("discountAmount") and "Freight Charges"
// ("freightCharges"), decimals only; Enter in either runs `next` (in `owner`'s lifetime). The form
// adds what else it has (the purchase's round-off) and the stretch to `row`.
struct FormAdjustments {
    QWidget* box;
    QHBoxLayout* row;
};
FormAdjustments discountFreightRow(TextController* discount, FocusNode* discountFocus, TextController* freight,
                                   FocusNode* freightFocus, QObject* owner, const std::function<void()>& next);

// The adjustments row of a form with nothing more under its lines: discount and freight (as
// `discountFreightRow`), then the stretch.
QWidget* discountFreightBox(TextController* discount, FocusNode* discountFocus, TextController* freight,
                            FocusNode* freightFocus, QObject* owner, const std::function<void()>& next);

// The figure cells of a line row, laid into `cells` at stretch 2 each: the quantity, the cost before
// tax, the cost with tax, the line total over its note, then the MRP and the selling price when the
// form has them. Enter in a cell runs `onEnter` with that cell, then moves to the next one (the line
// total is read-only and passed over); Enter in the last cell runs `onEnter` only: the form says what
// follows. The note takes `noteText` at first and on a change of `noteOn` after the row's quantity or
// cost before tax changed (all `noteText` may read), unless it gives nothing.
enum class LineCell { quantity, cost, costIncTax, mrp, price };
struct LineCellOptions {
    bool mrp = false;
    bool price = false;
    const RxBase* noteOn = nullptr;
    std::function<std::optional<QString>()> noteText;
    std::function<void(LineCell)> onEnter;
};
struct LineCells {
    QLineEdit* quantity = nullptr;
    QLineEdit* cost = nullptr;
    QLineEdit* costIncTax = nullptr;
    LineTotalCell total;
    QLineEdit* mrp = nullptr;    // null without the MRP
    QLineEdit* price = nullptr;  // null without the selling price
};
LineCells lineCells(PurchaseLineForm* form, QHBoxLayout* cells, QObject* owner, bool entry, int index,
                    const LineCellOptions& options);
// Quantity times the cost before tax of the entry row or of line `index` (an empty figure counts 0);
// nothing for a line that is gone.
std::optional<double> lineCostBeforeTax(PurchaseLineForm* form, bool entry, int index);

// The button at the end of a line row: "✓" ("confirmLineButton") in the entry row, the removal
// ("removeLine_<index>") in a line, running `clicked(entry, index)`. `marked`: "⋮", with "Add" and
// "Remove" as tooltips; else "⊖", green and orange, out of the focus chain.
QPushButton* lineActionButton(bool entry, int index, bool marked, QObject* owner,
                              const std::function<void(bool, int)>& clicked);
// Once a line is confirmed: the focus leaves it, and a moment later goes to `key` of the line after
// it, or of the entry row after the last line (or from the entry row itself); `view` ends the wait.
void focusFollowingLine(QObject* view, PurchaseLineForm* form, bool entry, int index, const QString& key);

// ---- the small layout ----

// A line's tile of the small layouts ("<name>_<index>"): the product's name over `subtitle()`, which is
// written again on each change of `subtitleOn` (when given), the quantity's steppers, and `tap` on
// the rest. `stepOnly`: the quantity is stepped, not typed.
struct LineTileOptions {
    QString name;
    QString title;
    std::function<QString()> subtitle;
    const RxBase* subtitleOn = nullptr;
    bool stepOnly = false;
    std::function<void()> increment;
    std::function<void()> decrement;
    std::function<void()> tap;
};
QWidget* lineTile(PurchaseLineForm* form, int index, const LineTileOptions& options);

// The results of a product search page, laid into `body` (emptied by the caller): the "Please wait"
// card while `loading`, a grey "No Products Found" ("noProducts") when `empty`, and otherwise a
// scrolling column ("<listName>": 12 at the sides, `bottomMargin` below, 10 between cards) that is
// returned for the caller's cards and closing stretch; no column in the first two cases.
QVBoxLayout* productResultsColumn(QVBoxLayout* body, bool loading, bool empty, const QString& listName,
                                  int bottomMargin);

// The search pages' category choices: "All" ("all"), then the catalogue's categories.
QList<DropDownItem> searchCategoryItems();

// The small layout's bar ("<name>"): "←" and the title, centred with the spare width; the caller adds
// what stands at its right end.
struct MobileBar {
    QWidget* bar = nullptr;
    QHBoxLayout* row = nullptr;
    QLabel* title = nullptr;
};
MobileBar mobileBar(const QString& name);

// The small layout's search strip: a bar ("<prefix>SearchBar") and a round "+" ("<prefix>AddProduct"),
// both running `openSearch`.
QHBoxLayout* mobileSearchStrip(QWidget* owner, const QString& prefix, const std::function<void()>& openSearch);
// The small layout's scrolling list of line tiles ("<prefix>Tiles"); `tiles` receives its layout.
QScrollArea* mobileTileList(const QString& prefix, QVBoxLayout** tiles);
// The small layout's foot: "Total: " over the figure ("grandTotal") on the left ("<prefix>MobileTotal"),
// "Save" ("saveButton") on the right.
struct MobileFoot {
    QWidget* bar = nullptr;
    QLabel* total = nullptr;
    QPushButton* save = nullptr;
};
MobileFoot mobileFoot(const QString& prefix);

// A figure of a line's sheet ("sheet_<name>") under its caption: line `index`'s `text` and focus
// `focusKey` (none when empty), decimals only; a read-only one takes no focus.
std::pair<QWidget*, QLineEdit*> sheetAmountField(PurchaseLineForm* form, int index, const QString& title,
                                                 PurchaseLineText text, const QString& name, const QString& focusKey,
                                                 const QString& hint, bool readOnly);
// A sheet's foot: "Cancel" ("sheetCancel") closes it, "Save" ("sheetSave") runs `save`; `sized`: 45
// high and at most 200 wide each.
QWidget* sheetButtons(const std::function<void()>& save, bool sized);

// The payment lines' table of a payment sheet: "S/n", "Account", "Amount" and a removal column
// (`removeHead`, orange when `orangeRemoveHead`); a row's button ("removePaymentLine_<i>",
// `removeGlyph`) runs `onRemove(i)`. The table is cleared first.
struct PaymentTableLook {
    QString removeHead;
    QString removeGlyph;
    // Icons in place of the two texts above, drawn orange (none: the texts).
    IconKind removeHeadIcon = IconKind::none;
    IconKind removeIcon = IconKind::none;
    bool orangeRemoveHead = false;
    // The header row on the theme's table-header colour (else the palette's alternate base).
    bool tableHeadColor = false;
    std::function<QString(double)> amountText;
};
void fillPaymentTable(QGridLayout* table, QObject* context, const QList<TransactionModel>& lines,
                      const PaymentTableLook& look, const std::function<void(int)>& onRemove);

}  // namespace kemora::purchases_kit
