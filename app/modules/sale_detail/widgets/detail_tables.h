// The pieces the document detail screens (sale, purchase, expense purchase) are built of: the
// texts, headings, framed cards and label/value lines of their header cards, and the blocks they
// show under their items: the "Final"/"Payments" tables and the table of payment lines.
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/modules/vouchers/widgets/line_data_widget.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>
#include <optional>

class QHBoxLayout;
class QLayout;
class QWidget;

namespace kemora {
class CustomText;
enum class IconKind;
}

namespace kemora::sale_detail {

// A text of the detail screens, 12 px regular and left-aligned unless told otherwise.
CustomText* detailText(const QString& t, double size = 12, int weight = 400, std::optional<QColor> color = std::nullopt,
                       Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// A section's heading ("heading"), 15 px semibold.
QWidget* detailHeading(const QString& t);

// `content` in a rounded frame with a faint border ("detailCard").
QWidget* detailCard(QLayout* content);

// A label/value line, named "line:<label>" so that it can be found by its label.
vouchers::LineDataWidget* detailLine(const QString& label, const QString& value, vouchers::LineDataOptions options = {});

// A date in local time in `format`; empty without a date.
QString localDateText(const std::optional<QDateTime>& d, const QString& format);

// The large layout's page bar: back and the title ("detailTitle"), then room; the caller adds its
// buttons after it.
QHBoxLayout* detailPageBar(const QString& title);

// The "Action" menu of the large layout ("actionMenu"): each label runs `run` with itself.
QWidget* detailActionMenu(const QStringList& labels, std::function<void(const QString&)> run);

// The small layout's page bar: back, the title ("detailTitle"), the reload ("refreshButton") and
// the button that opens the action sheet ("actionSheetButton", drawn with `sheetIcon`).
QHBoxLayout* detailMobileBar(const QString& title, std::function<void()> reload, std::function<void()> openSheet, IconKind sheetIcon);

// An entry of the action sheet ("sheetEntry"): it closes the sheet, then runs `run`; the exports
// keep the sheet open.
QWidget* detailSheetTile(const QString& label, IconKind icon, std::function<void()> run);

// "from -> to" of a payment line's accounts.
QString paymentAccountText(const TransactionModel& t);

// A table of three equal columns: header rows in the table tint, value rows under them; a null
// value leaves its cell empty. A scoped cell border frames the cell alone; otherwise the border
// rule reaches the value inside the cell as well.
QWidget* threeColumnTable(const QString& title, const QList<QPair<QStringList, QList<QWidget*>>>& blocks, bool scopedCellBorder);

// The payment lines as a four-column table (date, number, accounts, amount) with the given
// column stretches.
QWidget* paymentLinesTable(const QList<TransactionModel>& lines, int decimals, const QList<int>& stretches);

// The block under the item grid: "Product Total (n item )" with `amount`, a rule, then
// "Total Amount" with the currency symbol and `amount` in `tone`.
QWidget* productTotalBlock(int lines, const QString& amount, int width, const QColor& tone);

}  // namespace kemora::sale_detail
