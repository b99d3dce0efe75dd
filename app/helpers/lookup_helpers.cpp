/*
 * Answers names, records and rights from lists and users the caller passes in. The look-ups by id
 * share byId, a linear search, and the name look-ups share nameOr for their fallback text. Nothing
 * is kept between calls, so an answer is as current as the list given.
 */
#include "app/helpers/lookup_helpers.h"

namespace kemora {

namespace {

// A record found with a missing or empty name reads the same as a record not found.
QString nameOr(const std::optional<QString>& name) {
    return name && !name->isEmpty() ? *name : notAvailableText();
}

// The first match wins, and items without an id are skipped. The pointer leads into the caller's
// list, so it is used or copied before that list can change.
template <class T>
const T* byId(const QList<T>& list, const QString& id) {
    for (const T& item : list)
        if (item.id && *item.id == id) return &item;
    return nullptr;
}

}  // namespace

std::optional<LocationModel> locationFromId(const QList<LocationModel>& locations, const QString& id) {
    if (const LocationModel* l = byId(locations, id)) return *l;
    return std::nullopt;
}

QString locationNameFromId(const QList<LocationModel>& locations, const QString& id) {
    const LocationModel* l = byId(locations, id);
    return l ? nameOr(l->name) : notAvailableText();
}

QList<LocationModel> userInventoryLocations(const UserModel& user, const QList<LocationModel>& locations) {
    if (user.admin.value_or(false)) return locations;
    QList<LocationModel> out;
    if (!user.role) return out;
    // An id listed twice in the role gives its location twice.
    for (const QString& id : user.role->inventoryAccessLocations)
        if (const LocationModel* l = byId(locations, id)) out.append(*l);
    return out;
}

QString userNameFromId(const QList<UserModel>& users, const QString& id) {
    const UserModel* u = byId(users, id);
    return u ? nameOr(u->name) : notAvailableText();
}

QString priceGroupNameFromId(const QList<PriceGroupModel>& groups, const QString& id) {
    const PriceGroupModel* g = byId(groups, id);
    return g ? nameOr(g->title) : notAvailableText();
}

QString currencySymbolOf(const CurrencyModel& currency) {
    return nameOr(currency.symbol);
}

bool PermissionHelper::orderEditingPermissionHandler(const UserModel& user, const QString& addedBy,
                                                     const QString& staff) {
    if (user.admin.value_or(false)) return true;
    if (!user.role) return false;
    const QStringList& granted = user.role->permissions;
    // Tested before the narrower grant, whose branch returns its verdict at once: a user holding
    // both would otherwise be refused orders of other people.
    if (granted.contains(QStringLiteral("View All Orders"))) return true;
    if (granted.contains(QStringLiteral("View Own Orders"))) {
        // An empty id never matches: a user without an id is part of no order.
        const QString me = user.id.value_or(QString());
        return !me.isEmpty() && (me == addedBy || me == staff);
    }
    return false;
}

}  // namespace kemora
