/*
 * Gathers what a roll receipt needs around its own content: the shop's details read from the
 * session, a dashed rule, and the step that turns finished content into PDF bytes.
 */
#include "app/widgets/roll_receipt_parts.h"

#include "app/platform/pdf/pdf_document.h"
#include "app/session/session_state.h"

#include <memory>

namespace kemora {

RollReceiptShop RollReceiptShop::current() {
    RollReceiptShop out;
    const SessionState* s = SessionState::current();
    if (!s) return out;
    out.businessName = s->business.value().name.value_or(QString());
    const LocationModel here = s->selectedLocation.value();
    // A location without an address leaves these four lines empty, while the contact number and
    // currency are still filled in.
    if (const location_model::Address* a = here.address.get()) {
        out.buildingNo = a->buildingNo.value_or(QString());
        out.address1 = a->address1.value_or(QString());
        out.address2 = a->address2.value_or(QString());
        out.landmark = a->landmark.value_or(QString());
    }
    out.contactNo = here.contactNo.value_or(QString());
    out.currencyShortName = s->currency().shortName.value_or(QStringLiteral("INR"));
    return out;
}

pdf::ElementPtr rollRule(const pdf::TextStyle& style) {
    using namespace pdf;
    auto line = make<Text>(QString(112, QLatin1Char('-')) + QLatin1Char(' '), style);
    // Wrapping would fold the 112 hyphens into several rows of dashes.
    line->wrap = false;
    auto row = make<Row>();
    row->mainAxis = MainAxisAlignment::End;
    row->add(std::move(line));
    return row;
}

QByteArray saveRoll80(pdf::ElementPtr content, bool compressed) {
    using namespace pdf;
    Document doc;
    doc.setCompressed(compressed);
    // The page builder hands the content over by moving it out of this shared holder, so it can
    // supply it only once.
    auto shared = std::make_shared<ElementPtr>(std::move(content));
    doc.addPage(PageFormat::roll80(), EdgeInsets{0, 0, 25, 0},
                [shared](const PageContext&) { return std::move(*shared); });
    const PdfResult r = doc.save();
    // A failed save gives an empty array, which is the caller's only sign of the failure.
    return r.ok() ? r.bytes : QByteArray();
}

}  // namespace kemora
