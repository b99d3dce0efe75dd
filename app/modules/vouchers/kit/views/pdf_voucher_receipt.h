// A payment, receipt or journal voucher as a receipt on an 80 mm roll: one PDF page 226.77 pt wide
// and as tall as its content, laid out in code, shown in a preview with share, print, direct print
// (the printers set for reports) and close.
#pragma once

#include "app/data/models/voucher_model.h"
#include "app/widgets/roll_receipt_parts.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

namespace kemora::vouchers_kit {

// What the receipt takes of the session.
using VoucherReceiptSession = RollReceiptShop;

// The document's bytes; empty when it cannot be laid out.
QByteArray buildVoucherReceipt(const VoucherModel& voucher, const VoucherReceiptSession& session);
QCoro::Task<QByteArray> generateVoucherReceiptPdf(VoucherModel voucher);

class VoucherReceipt : public QWidget {
    Q_OBJECT
public:
    explicit VoucherReceipt(VoucherModel voucher, QWidget* parent = nullptr);
    const VoucherModel voucher;
    const QByteArray& pdf() const { return m_pdf; }
    bool isReady() const { return m_ready; }

    // The printer chosen, or nothing when it was cancelled: the system print dialog unless a test set
    // a chooser on this receipt.
    std::function<std::optional<QString>(QWidget* parent)> choosePrinter;

    // Prints through the system: a printed job closes the screen; a failed one is told and the
    // preview stays.
    QCoro::Task<> printHandler();
    QCoro::Task<> directPrint();

Q_SIGNALS:
    void ready();

private:
    QCoro::Task<> load();
    QByteArray m_pdf;
    bool m_ready = false;
};

// Pushes the receipt for the voucher on the program's navigator.
void openVoucherReceipt(const VoucherModel& voucher);

}  // namespace kemora::vouchers_kit
