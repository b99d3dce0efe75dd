// The blocks a document's detail screen shows under its items, shared by the sale and the
// purchase details: the "Final"/"Payments" tables and the table of payment lines.
#pragma once

#include "app/data/models/transaction_model.h"

#include <QList>
#include <QPair>
#include <QStringList>

class QColor;
class QWidget;

namespace kemora::sale_detail {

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
