#include "app/session/session_letterhead.h"

#include "app/session/session_state.h"

namespace kemora {

QString locationAddressLine(const LocationModel& location) {
    QStringList parts;
    const auto* a = location.address.get();
    for (const std::optional<QString>* part : {a ? &a->buildingNo : nullptr, a ? &a->address1 : nullptr,
                                               a ? &a->address2 : nullptr, a ? &a->landmark : nullptr})
        parts << (part ? part->value_or(QString()) : QString());
    return parts.join(QLatin1Char(' '));
}

ExportLetterhead sessionLetterhead() {
    ExportLetterhead head;
    const SessionState* s = SessionState::current();
    if (!s) return head;
    const BusinessModel& business = s->business.value();
    const LocationModel& l = s->selectedLocation.value();
    head.businessName = business.name.value_or(QString());
    head.gstin = business.gstin.value_or(QString());
    head.locationName = l.name.value_or(QString());
    head.address = locationAddressLine(l);
    head.contactNo = l.contactNo.value_or(QString());
    head.logoPath = s->settingsModel.value().logoPath.value_or(QString());
    return head;
}

}  // namespace kemora
