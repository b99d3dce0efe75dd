// Look-ups by id in lists already held in memory. They never call the server: a miss answers
// "N/A" for a name and nothing for a record. The session-reading forms are in
// app/widgets/session_helpers.h.
#pragma once

#include "app/data/models/currency_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/user_model.h"

#include <QList>
#include <QString>
#include <optional>

namespace kemora {

// What a name look-up answers when nothing matches.
inline QString notAvailableText() {
    return QStringLiteral("N/A");
}

std::optional<LocationModel> locationFromId(const QList<LocationModel>& locations, const QString& id);
QString locationNameFromId(const QList<LocationModel>& locations, const QString& id);
// The locations whose stock `user` may see: all for an administrator, else those named by the
// role's inventoryAccessLocations, in the role's order, skipping unknown ids.
QList<LocationModel> userInventoryLocations(const UserModel& user, const QList<LocationModel>& locations);
QString userNameFromId(const QList<UserModel>& users, const QString& id);
QString priceGroupNameFromId(const QList<PriceGroupModel>& groups, const QString& id);
QString currencySymbolOf(const CurrencyModel& currency);

class PermissionHelper {
public:
    // Whether `user` may see and open an order added by `addedBy` and served by `staff` (either may
    // be empty): administrators and "View All Orders" always; "View Own Orders" when the user is one
    // of the two; nobody else.
    static bool orderEditingPermissionHandler(const UserModel& user, const QString& addedBy, const QString& staff);
};

}  // namespace kemora
