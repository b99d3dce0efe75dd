// Small pieces of the purchase-like forms' screens (the purchase, the purchase return and the
// expense purchase), built one way for all three.
#pragma once

#include "app/data/models/transaction_model.h"

#include <QList>
#include <QString>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QObject;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace kemora::add_purchase {

// A field under its bold caption ("Title:", with an orange "*" when required; no title: a blank line).
QWidget* titledField(const QString& title, QWidget* child, bool required = false);
// The "←" of a form's bar: back through the navigator.
QPushButton* formBackArrow();
// The session's currency symbol, or nothing.
QString formCurrencySymbol();
// Takes every item out of the layout; its widgets go at the next turn of the event loop.
void clearLayout(QLayout* layout);
// Moves the focus to the next control in the chain that takes the keyboard focus.
void focusNextControl(QWidget* from);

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

// The payment lines' table of a payment sheet: "S/n", "Account", "Amount" and a removal column
// (`removeHead`, orange when `orangeRemoveHead`); a row's button ("removePaymentLine_<i>",
// `removeGlyph`) runs `onRemove(i)`. The table is cleared first.
struct PaymentTableLook {
    QString removeHead;
    QString removeGlyph;
    bool orangeRemoveHead = false;
    std::function<QString(double)> amountText;
};
void fillPaymentTable(QGridLayout* table, QObject* context, const QList<TransactionModel>& lines,
                      const PaymentTableLook& look, const std::function<void(int)>& onRemove);

}  // namespace kemora::add_purchase
