// The role editor's state: a new role, or the listed role it was opened with ([edit, role,
// close callback]); the permission catalogue in its groups and the search over it; the chosen
// inventory locations and voucher series. The chosen lists are sent as they stand, an empty choice
// included, so that a restriction can be lifted again.
#pragma once

#include "app/data/models/media_model.h"
#include "app/data/models/user_role_model.h"
#include "app/data/permissions.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>

namespace kemora {

// One heading of the permission list with its entries, in catalogue order.
struct PermissionGroup {
    QString group;
    QList<UserRoleItemModel> entries;
};

class AddNewRoleController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<UserRoleModel> userRole;
    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};  // a create, update or delete is on its way
    TextController nameController;
    TextController descriptionController;
    Rx<QString> searchQuery;
    Rx<QList<PermissionGroup>> groupedPermissions;
    Rx<QList<PermissionGroup>> filteredPermissions;
    RxList<MultiSelectItem> selectedLocations;
    RxList<MultiSelectItem> selectedVoucherSeries;
    RouteCallback callBack;

    void onInit() override;
    void onClose() override;
    // Reads [edit, role, callback]; the navigator's current arguments at `onInit`.
    void setArguments(const QVariant& arguments);

    void setSearchQuery(const QString& text);
    void searchHandler();
    void handleOnTap(const QString& name);
    bool holds(const QString& name) const;

    // Sends the role once; a press while a request runs does nothing. True when the server took it.
    QCoro::Task<bool> saveHandler();
    // The delete that the confirmation's "Yes" runs (the view asks "Are you sure?"): the
    // confirmation closes when the request has ended; on success the page closes too.
    QCoro::Task<bool> deleteRole(bool closeConfirmation);

    // The catalogue grouped by heading, in the order the headings first appear.
    static QList<PermissionGroup> groupPermissions(const QList<UserRoleItemModel>& list);
    // The entries whose name or description holds `query`, ignoring case; empty groups left out.
    static QList<PermissionGroup> filterPermissions(const QList<PermissionGroup>& groups, const QString& query);
    // The role as sent: the typed name and description and the chosen lists as they stand.
    UserRoleModel roleToSend() const;
};

}  // namespace kemora
