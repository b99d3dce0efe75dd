/*
 * Fetches the users at start through StartupHelper::track, which is given the request, this
 * controller and the function that puts the loaded list into `users`.
 */
#include "app/modules/users/controllers/users_controller.h"

#include "app/data/api/services/admin_services.h"
#include "app/modules/dashboard/helpers/startup_helper.h"

namespace kemora {

void UsersController::onInit() {
    auto task = getUsers();
    Q_UNUSED(task);
}

QCoro::Task<> UsersController::getUsers() {
    co_await dashboard::StartupHelper::track(QStringLiteral("Users Master"), AdminServices::getAllUsers(), this,
                                  [this](const QList<UserModel>& list) { users.assign(list); });
}

}  // namespace kemora
