/*
 * Copies the session's signed-in staff record into the page's own reactive field and turns single
 * values of a record into display text. The text functions are static and depend on the record
 * passed in; locationsText also reads the session's location list.
 */
#include "app/modules/hrm/kit/controllers/myportal_detail_controller.h"

#include "app/helpers/lookup_helpers.h"
#include "app/session/session_state.h"

namespace kemora {

void MyportalDetailController::getData() {
    isLoading = true;
    if (const SessionState* session = SessionState::current()) hrmUser.set(session->hrmUser.value());
    hrmUser.refresh();
    isLoading = false;
}

QString MyportalDetailController::locationsText(const HrmUserModel& staff) {
    if (staff.locations.isEmpty()) return QStringLiteral("N/A");
    const SessionState* session = SessionState::current();
    // Without a session the lookup list is empty, and the ids are still passed through
    // locationNameFromId one by one.
    const QList<LocationModel> known = session ? session->allLocations.value() : QList<LocationModel>();
    QStringList names;
    for (const QString& id : staff.locations) names << locationNameFromId(known, id);
    return names.join(QLatin1Char(','));
}

QString MyportalDetailController::salaryText(const HrmUserModel& staff) {
    if (!staff.salaryAccount || !staff.salaryAccount->salary) return QStringLiteral("N/A");
    // Format 'f' gives plain decimals and no exponent: 1234.5 becomes "1234.50".
    return QString::number(*staff.salaryAccount->salary, 'f', 2);
}

QString MyportalDetailController::phoneText(const HrmUserModel& staff) {
    return staff.phone ? QString::number(*staff.phone) : QStringLiteral("N/A");
}

}  // namespace kemora
