// A document's payment lines as a list: each row the line's name, its amount and a remove button.
// The purchase form's multi-pay page shows it over its lines; the expense purchase form shows the
// same list boxed, with two decimals (`PaymentLinesListOptions::boxed`).
#pragma once

#include "app/data/models/transaction_model.h"
#include "app/platform/rx.h"

#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace kemora {

struct PaymentLinesListOptions {
    int decimals = 2;
    bool boxed = false;  // rounded box in the card colour
    QString title = QStringLiteral("Payment Lines");
};

class PaymentLinesList : public QWidget {
    Q_OBJECT
public:
    // `onRemove` gets the row's index; the owner decides (a bill-by-bill line stays).
    PaymentLinesList(const RxList<TransactionModel>* lines, std::function<void(int)> onRemove,
                     PaymentLinesListOptions options = {}, QWidget* parent = nullptr);
    int rowCount() const;

private:
    void rebuild();
    const RxList<TransactionModel>* m_lines;
    std::function<void(int)> m_remove;
    PaymentLinesListOptions m_options;
    QWidget* m_rows;
    QVBoxLayout* m_rowsLayout;
};

}  // namespace kemora
