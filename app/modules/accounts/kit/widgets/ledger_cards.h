// The all-in-one ledger's cards of one record: a document (sale, purchase, their returns) with its
// item lines, and a voucher. They read only the record, so other screens (the search results)
// show them without the ledger screen.
#pragma once

#include "app/data/models/ledger_aio_item_model.h"

#include <QColor>
#include <QFrame>

namespace kemora::accounts_kit {

// label + " " + "RETURN " (when the reference type contains "return") + "#" + voucher number.
QString documentHeading(const LedgerAioItemModel& model, const QString& label);

// The document card: date, counter-party, heading, the item table and the total. A click opens
// "/purchase-detail" for a purchase, else "/sale-detail", with [id].
class SaleWidget : public QFrame {
    Q_OBJECT
public:
    SaleWidget(const LedgerAioItemModel& model, const QString& label, const QColor& color, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_id;
    bool m_purchase;
};

// The small-screen document card: the same heading and total over a compact item grid; no action.
class SaleWidgetMobile : public QFrame {
    Q_OBJECT
public:
    SaleWidgetMobile(const LedgerAioItemModel& model, const QString& label, const QColor& color,
                     QWidget* parent = nullptr);
};

// The voucher card: date, balance, "VOUCHER #", description, from, to, signed amount and type.
class TransactionWidget : public QFrame {
    Q_OBJECT
public:
    explicit TransactionWidget(const LedgerAioItemModel& model, QWidget* parent = nullptr);
};

class TransactionWidgetMobile : public QFrame {
    Q_OBJECT
public:
    explicit TransactionWidgetMobile(const LedgerAioItemModel& model, QWidget* parent = nullptr);
};

// The stock journal card of the per-product history: date, "STOCK JOURNAL #" and number, the two
// locations, the lines with their kind as a tag (red for consumed lines), and the total.
class StockJournalWidget : public QFrame {
    Q_OBJECT
public:
    StockJournalWidget(const LedgerAioItemModel& model, const QColor& color, QWidget* parent = nullptr);
};

}  // namespace kemora::accounts_kit
