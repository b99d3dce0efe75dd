#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"

#include "app/data/api/services/admin_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/administration/kit/controllers/user_role_choice.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

#include <QPointer>
#include <memory>

namespace kemora {

void UserRolesController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> UserRolesController::getData() {
    QPointer<UserRolesController> self(this);
    const quint64 generation = ++m_loadGeneration;
    loading.set(true);
    std::optional<QList<UserRoleModel>> answer = co_await AdminServices::getAllUserRoles();
    if (!self || generation != m_loadGeneration) co_return;  // a later load owns the list and the flag
    if (answer) roles.assign(*answer);
    loading.set(false);
}

QCoro::Task<> UserRolesController::openRoleEditor(bool edit, std::optional<UserRoleModel> role) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    QPointer<UserRolesController> self(this);
    // Runs once: by the editor when it closes, or here when it closed without running it.
    auto ran = std::make_shared<bool>(false);
    const RouteCallback reload = [self, ran] {
        if (*ran) return;
        *ran = true;
        if (self) {
            auto t = self->getData();
            Q_UNUSED(t);
        }
    };
    const QVariantList arguments{edit, role ? QVariant::fromValue(*role) : QVariant(), QVariant::fromValue(reload)};
    co_await nav->pushNamed(QStringLiteral("/add-new-role"), arguments);
    reload();
}

QString UserRolesController::shownText(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? *text : QStringLiteral("N/A");
}

namespace administration_kit {

// The roles page's own list, registered when missing: the first form shown creates it, which loads them.
UsersController::RoleChoice userRoleChoice() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<UserRolesController>();
    UserRolesController* roles = r.find<UserRolesController>();
    return UsersController::RoleChoice{roles ? &roles->roles : nullptr, &UserRolesController::shownText};
}

}  // namespace administration_kit

}  // namespace kemora
