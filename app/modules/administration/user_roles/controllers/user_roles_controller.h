// The business's user roles: the roles screen's list and the user form's role choice.
#pragma once

#include "app/data/models/user_role_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace kemora {

class UserRolesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<UserRoleModel> roles;  // in the server's order
    Rx<bool> loading{false};

    void onInit() override;
    // Reloads the roles; only the latest load's answer is applied, and only it clears the flag.
    QCoro::Task<> getData();
    // Opens the role editor ("/add-new-role") with [edit, role, reload]; the list reloads once
    // when the editor closes, saved or not.
    QCoro::Task<> openRoleEditor(bool edit, std::optional<UserRoleModel> role);

    // What the list shows for a missing name or description.
    static QString shownText(const std::optional<QString>& text);

private:
    quint64 m_loadGeneration = 0;
};

}  // namespace kemora
