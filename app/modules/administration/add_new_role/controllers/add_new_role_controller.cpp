/*
 * Holds a user role while it is edited, with a searchable list of permissions beside it. onInit
 * groups the permissions, hooks the search up to its query and loads the role from the route's
 * arguments. Permission taps change userRole directly, while name, description, locations and
 * voucher series stay in their own controllers until roleToSend merges them. saveHandler and
 * deleteRole share isSaving, so neither can start while the other runs.
 */
#include "app/modules/administration/add_new_role/controllers/add_new_role_controller.h"

#include "app/data/api/services/admin_services.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

namespace {

// Only the ids are known here, so each one serves as both key and value. idsOfItems reads the
// value back, so {"L1", "L2"} comes out unchanged after both conversions.
QList<MultiSelectItem> itemsOfIds(const QStringList& ids) {
    QList<MultiSelectItem> out;
    for (const QString& id : ids) {
        MultiSelectItem item;
        item.key = id;
        item.value = id;
        out.append(item);
    }
    return out;
}

QStringList idsOfItems(const QList<MultiSelectItem>& items) {
    QStringList out;
    for (const MultiSelectItem& item : items) out.append(item.value.isString() ? item.value.toString() : QString());
    return out;
}

}  // namespace

void AddNewRoleController::onInit() {
    // The groups must be set before anything filters them, because searchHandler works from this
    // full list. The filtered list starts out complete.
    groupedPermissions.set(groupPermissions(permissionsList()));
    filteredPermissions.set(groupedPermissions.value());
    searchQuery.subscribe(this, [this] { searchHandler(); });
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddNewRoleController::onClose() {
    if (callBack) callBack();
}

void AddNewRoleController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    isEdit.set(!list.isEmpty() && list.at(0).toBool());
    if (isEdit.value() && list.size() > 1 && list.at(1).canConvert<UserRoleModel>()) {
        const UserRoleModel role = list.at(1).value<UserRoleModel>();
        userRole.set(role);
        nameController.setText(role.name.value_or(QString()));
        descriptionController.setText(role.description.value_or(QString()));
        selectedLocations.assign(itemsOfIds(role.inventoryAccessLocations));
        selectedVoucherSeries.assign(itemsOfIds(role.voucherSeries));
    }
    // Stands outside the edit branch on purpose of reach: a list such as [false, anything,
    // callback] still delivers its callback when a role is being added.
    if (list.size() > 2 && list.at(2).canConvert<RouteCallback>()) callBack = list.at(2).value<RouteCallback>();
}

void AddNewRoleController::setSearchQuery(const QString& text) {
    searchQuery.set(text);
}

void AddNewRoleController::searchHandler() {
    // Filters the full groups, not the last result, so shortening the query brings entries back.
    filteredPermissions.set(filterPermissions(groupedPermissions.value(), searchQuery.value()));
}

// Toggles a permission: a held one is removed together with any duplicates, another is appended.
// An empty name is ignored.
void AddNewRoleController::handleOnTap(const QString& name) {
    if (name.isEmpty()) return;
    userRole.update([&](UserRoleModel& role) {
        if (role.permissions.contains(name))
            role.permissions.removeAll(name);
        else
            role.permissions.append(name);
    });
}

bool AddNewRoleController::holds(const QString& name) const {
    return userRole.value().permissions.contains(name);
}

QList<PermissionGroup> AddNewRoleController::groupPermissions(const QList<UserRoleItemModel>& list) {
    QList<PermissionGroup> groups;
    QHash<QString, qsizetype> at;
    for (const UserRoleItemModel& entry : list) {
        auto it = at.constFind(entry.group);
        if (it == at.constEnd()) {
            // The group's index is its size before the append, so this line must come first.
            // Entries of groups A, B, A give A with two entries, then B with one: groups keep the
            // order of first appearance.
            it = at.insert(entry.group, groups.size());
            groups.append({entry.group, {}});
        }
        groups[*it].entries.append(entry);
    }
    return groups;
}

QList<PermissionGroup> AddNewRoleController::filterPermissions(const QList<PermissionGroup>& groups,
                                                               const QString& query) {
    // An empty query keeps everything. Otherwise an entry stays if its permission or description
    // contains the query in any letter case; the group's own name isn't searched, and a group left
    // without entries is dropped.
    if (query.isEmpty()) return groups;
    QList<PermissionGroup> out;
    for (const PermissionGroup& g : groups) {
        PermissionGroup kept{g.group, {}};
        for (const UserRoleItemModel& e : g.entries)
            if (e.permission.contains(query, Qt::CaseInsensitive) || e.description.contains(query, Qt::CaseInsensitive))
                kept.entries.append(e);
        if (!kept.entries.isEmpty()) out.append(kept);
    }
    return out;
}

UserRoleModel AddNewRoleController::roleToSend() const {
    // The copy brings along what has no separate input here, such as the id and the tapped
    // permissions.
    UserRoleModel role = userRole.value();
    role.name = nameController.text.value();
    role.description = descriptionController.text.value();
    role.inventoryAccessLocations = idsOfItems(selectedLocations.value());
    role.voucherSeries = idsOfItems(selectedVoucherSeries.value());
    return role;
}

QCoro::Task<bool> AddNewRoleController::saveHandler() {
    if (isSaving.value()) co_return false;
    if (nameController.text.value().isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please add a Name first"));
        co_return false;
    }
    const UserRoleModel role = roleToSend();
    userRole.set(role);
    // Copied to a local because the success message needs it after the co_await, when the
    // controller may be gone.
    const bool edit = isEdit.value();
    QPointer<AddNewRoleController> self(this);
    isSaving.set(true);
    const PageWatch page;  // the form closes only while it is still the page shown
    const bool saved =
        edit ? co_await AdminServices::updateUserRole(role) : co_await AdminServices::createUserRole(role);
    if (self) isSaving.set(false);
    if (!saved) co_return false;
    if (self && page.stillShown())
        if (Navigator* nav = Navigator::instance()) nav->back();
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("User Role Has Been Updated") : QStringLiteral("User Role Has Been Added"));
    co_return true;
}

QCoro::Task<bool> AddNewRoleController::deleteRole(bool closeConfirmation) {
    if (isSaving.value()) co_return false;
    QPointer<AddNewRoleController> self(this);
    isSaving.set(true);
    const bool deleted = co_await AdminServices::deleteUserRole(userRole.value().id.value_or(QString()));
    if (self) isSaving.set(false);
    Navigator* nav = Navigator::instance();
    // Steps back whether or not the delete worked, so a failure returns the user to the editor.
    // After a success the second step back leaves the editor too.
    if (closeConfirmation && nav) nav->back();
    if (!deleted) co_return false;
    if (nav) nav->back();
    snackbarV2(AlertType::success, QStringLiteral("User Role Has Been Deleted"));
    co_return true;
}

}  // namespace kemora
