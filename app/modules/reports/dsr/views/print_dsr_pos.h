// The daily sales report on 80 mm rolls: ESC/POS bytes for the thermal printers and a one-page roll
// PDF for the system printers, both handed to the printer dispatch by "Print 80MM". Sale returns get
// no row: they enter only through their total.
#pragma once

#include "app/platform/escpos/escpos_generator.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <optional>

namespace kemora {
class DsrController;
}

namespace kemora::dsr {

struct DsrRollInput {
    QString businessName;
    QString addressLine;  // building number, address lines, landmark: three blanks between, empty parts kept
    QString contactNo;
    QString currency = QStringLiteral("INR");  // the location currency's short name
    QString fromDate, toDate;
    struct Sale {
        std::optional<QDateTime> date;
        QString invoiceNo;
        double discount = 0, finalTotal = 0;
    };
    QList<Sale> sales;
    double grandTotal = 0, totalDiscount = 0, rGrandTotal = 0;

    // The report's state and the signed-in session's business and location.
    static DsrRollInput of(const DsrController& report);
};

// The ESC/POS job (80 mm, font A default, text as the generator encodes it); an error instead of
// bytes when a row cannot be built.
escpos::EscPosResult dsrTemplate(const DsrRollInput& in);
// The roll PDF: 80 mm wide, as tall as its content; empty when the document cannot be made.
QByteArray dsrRollPdf(const DsrRollInput& in);

// "Print 80MM": builds both and hands them to the printer dispatch; a build failure is an error toast
// and nothing is sent.
QCoro::Task<> printDsr80(DsrRollInput in);

}  // namespace kemora::dsr
