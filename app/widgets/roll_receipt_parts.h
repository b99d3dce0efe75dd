// What the 80 mm roll receipts share: the shop's lines from the session, the dashed rule and the
// page the receipt is saved on.
#pragma once

#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_text.h"

#include <QByteArray>
#include <QString>

namespace kemora {

// The shop a receipt is headed with.
struct RollReceiptShop {
    QString businessName;
    QString buildingNo, address1, address2, landmark;
    QString contactNo;
    QString currencyShortName = QStringLiteral("INR");
    // The signed-in session's values (the defaults without one).
    static RollReceiptShop current();
};

// 112 hyphens and a blank on one line in `style`, kept to the right edge: wider than the roll, it
// reads as a dashed rule.
pdf::ElementPtr rollRule(const pdf::TextStyle& style);
// `content` on an 80 mm roll (25 points below); its bytes, or nothing when it could not be laid out.
QByteArray saveRoll80(pdf::ElementPtr content, bool compressed);

}  // namespace kemora
