// The user form's role choice, which the users family's binding sets on every users controller it
// makes. The roles family defines it (user_roles_controller.cpp), so that the form offers the list
// the roles page shows: one state, made and loading on first use, reloaded after a role is edited.
#pragma once

#include "app/session/ui/users_controller.h"

namespace kemora::administration_kit {

UsersController::RoleChoice userRoleChoice();

}  // namespace kemora::administration_kit
