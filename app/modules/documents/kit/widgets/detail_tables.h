// The pieces the document detail screens (sale, purchase, expense purchase) are built of: the
// texts, headings, framed cards and label/value lines of their header cards, and the blocks they
// show under their items: the "Final"/"Payments" tables and the table of payment lines.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/data/models/transaction_model.h"
#include "app/modules/documents/kit/widgets/line_data_widget.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>
#include <optional>

class QHBoxLayout;
class QLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace kemora {
class CustomText;
enum class IconKind;
}  // namespace kemora

namespace kemora::documents_kit {

// A text of the detail screens, 12 px regular and left-aligned unless told otherwise.
CustomText* detailText(const QString& t, double size = 12, int weight = 400, std::optional<QColor> color = std::nullopt,
                       Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// A section's heading ("heading"), 15 px semibold.
QWidget* detailHeading(const QString& t);

// `content` in a rounded frame with a faint border ("detailCard").
QWidget* detailCard(QLayout* content);

// A label/value line, named "line:<label>" so that it can be found by its label.
documents_kit::LineDataWidget* detailLine(const QString& label, const QString& value,
                                          documents_kit::LineDataOptions options = {});

// A date in local time in `format`; empty without a date.
QString localDateText(const std::optional<QDateTime>& d, const QString& format);

// The large layout's page bar: back and the title ("detailTitle"), then room; the caller adds its
// buttons after it.
QHBoxLayout* detailPageBar(const QString& title);

// The "Action" menu of the large layout ("actionMenu"): each label runs `run` with itself.
QWidget* detailActionMenu(const QStringList& labels, std::function<void(const QString&)> run);

// The small layout's page bar: back, the title ("detailTitle"), the reload ("refreshButton") and
// the button that opens the action sheet ("actionSheetButton", drawn with `sheetIcon`).
QHBoxLayout* detailMobileBar(const QString& title, std::function<void()> reload, std::function<void()> openSheet,
                             IconKind sheetIcon);

// Adds the export buttons ("pdfButton", "excelButton") to `row`.
void addExportButtons(QHBoxLayout* row, std::function<void()> toPdf, std::function<void()> toExcel);

// Opens the small layout's action sheet: an entry for each of `labels()` (asked as it opens), each
// running `run` with its label; `beforeEdit`, when given, makes what stands just before "Edit".
void openDetailSheet(std::function<QStringList()> labels, std::function<void(const QString&)> run,
                     std::function<QWidget*()> beforeEdit = {});

// An entry of the action sheet ("sheetEntry"): it closes the sheet, then runs `run`; the exports
// keep the sheet open.
QWidget* detailSheetTile(const QString& label, IconKind icon, std::function<void()> run);

// The icon of an action sheet entry, by its label; printing and what has no icon of its own show
// the document.
IconKind detailSheetIcon(const QString& label);

// What a detail screen shows in place of a record it could not load ("detailNotFound"): `text`,
// centred. No record is made up for it.
QWidget* detailNotFound(const QString& text);

// The frameless, resizable scroll area that carries a screen's content under its page bar.
QScrollArea* detailScroller(QWidget* inner);

// A text, or "N/A" when there is none or it is empty.
QString textOrNa(const std::optional<QString>& v);

// The name of the user who added a document, from the users already loaded; empty before they are.
QString addedByName(const std::optional<QString>& userId);

// A section heading behind the round document icon, as the purchase header bands show them.
QHBoxLayout* detailIconHeading(const QString& head, qreal devicePixelRatio);

// Adds a section of the large layout's header band: `panel` (its heading and rows already in it)
// gets side margins and room under its rows, takes `stretch` of the band and, with `rule`, a thin
// upright line after it.
void addBandPanel(QHBoxLayout* band, QVBoxLayout* panel, int stretch, bool rule);

// A label over its value ("field:<label>", the value named "value"). Without `maxLines` the value
// wraps freely; with it, it wraps only past one line and stops after `maxLines`.
QWidget* detailField(const QString& label, const QString& value, std::optional<QColor> tone = std::nullopt,
                     std::optional<int> maxLines = std::nullopt);

// The payment status as a badge ("paymentStatusBadge", property "paid"): filled, white on `tone`;
// otherwise `tone` on a faint tint of it.
QWidget* paymentStatusBadge(const QString& status, bool paid, const QColor& tone, bool filled);

// The cells of the detail tables: a header in the table tint, and a framed cell holding `value`
// centred (a null value leaves it empty). A scoped border frames the cell alone; otherwise the
// border rule reaches the value inside the cell as well. `border` is the border's colour.
QWidget* tableHeaderCell(const QString& text, const QString& border);
QWidget* tableValueCell(QWidget* value, const QString& border, bool scopedBorder);

// The small layout's "Final" lines: total quantity, discount, tax and the highlighted grand total.
void addFinalLines(QVBoxLayout* box, const QString& quantity, const QString& discount, const QString& tax,
                   const QString& grandTotal);

// The small layout's payment summary: payable, paid and due, then the status with its badge.
void addPaymentSummary(QVBoxLayout* box, const QString& payable, const QString& paid, const QString& due,
                       QWidget* badge);

// A payment line as a card of the small layout ("paymentCard"): date, number, amount, accounts and
// the description; the sale highlights the amount, the purchases the number.
QWidget* paymentLineCard(const TransactionModel& t, bool highlightAmount);

// The small layout's information lines of a purchase (number, date, reference, type; GST type,
// supplier, phone, who added it, location, staff note; the total), each group after the heading
// that `heading` makes of its name ("Basic Info", "Additional Info", "Final").
void addPurchaseInfoLines(QVBoxLayout* info, const purchase_model::PurchaseModel& p,
                          const std::function<QWidget*(const QString&)>& heading);

// A purchase item line as the small layout's card ("itemCard"), `position` its number from 1, its
// batches in a "Variations" section. A batch shows the variation kinds that have a name
// (`variationsByName`) or else those that have an id.
QWidget* purchaseItemCard(const purchase_model::ItemLine& l, int position, int decimals, bool variationsByName);

// "from -> to" of a payment line's accounts.
QString paymentAccountText(const TransactionModel& t);

// A table of three equal columns: header rows in the table tint, value rows under them; a null
// value leaves its cell empty. A scoped cell border frames the cell alone; otherwise the border
// rule reaches the value inside the cell as well.
QWidget* threeColumnTable(const QString& title, const QList<QPair<QStringList, QList<QWidget*>>>& blocks,
                          bool scopedCellBorder);

// The payment lines as a four-column table (date, number, accounts, amount) with the given
// column stretches. A line sent without its own date was taken with the document: it shows
// `documentDate`.
QWidget* paymentLinesTable(const QList<TransactionModel>& lines, int decimals, const QList<int>& stretches,
                           const std::optional<QDateTime>& documentDate = std::nullopt);

// The block under the item grid: "Product Total (n item )" with `amount`, a rule, then
// "Total Amount" with the currency symbol and `amount` in `tone`.
QWidget* productTotalBlock(int lines, const QString& amount, int width, const QColor& tone);
// The same with the lines' own sum beside "Product Total" where the document's total also holds
// freight or a bill discount.
QWidget* productTotalBlock(int lines, const QString& productTotal, const QString& amount, int width,
                           const QColor& tone);

}  // namespace kemora::documents_kit
