// A purchase or purchase return as a voucher for an 80 mm roll printer: one PDF page 80 mm wide and as
// tall as its content, laid out in code, shown in the PDF preview from which it is printed or shared.
// The fonts are the bundled ones (Questrial and the document default): no network is used.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/widgets/roll_receipt_parts.h"

#include <QCoro/QCoroTask>
#include <QWidget>

namespace kemora::purchases_kit {

// What the voucher takes of the session.
using Voucher80Session = RollReceiptShop;

// "Voucher #" + the voucher number: the page's title, the print job's and the file's name.
QString voucher80Name(const PurchaseModel& purchase);
// The document's bytes; empty when it cannot be laid out (the font or the page refused).
QByteArray buildPurchaseVoucher80(const PurchaseModel& purchase, const Voucher80Session& session);
// The same off the window's thread.
QCoro::Task<QByteArray> generatePdf(PurchaseModel purchase);

// The page: a title bar and the voucher's preview with print, share and the paper choice (which
// changes nothing: the roll prints on its own page).
class PrintPurchasePdf80 : public QWidget {
    Q_OBJECT
public:
    explicit PrintPurchasePdf80(PurchaseModel purchaseData, QWidget* parent = nullptr);
    const QByteArray& pdf() const { return m_pdf; }
    bool isReady() const { return m_ready; }

Q_SIGNALS:
    void ready();

private:
    QCoro::Task<> load();
    PurchaseModel m_purchase;
    QByteArray m_pdf;
    bool m_ready = false;
};

// Pushes the page for the document on the program's navigator.
void openPrintPurchasePdf80(const PurchaseModel& purchase);

}  // namespace kemora::purchases_kit
