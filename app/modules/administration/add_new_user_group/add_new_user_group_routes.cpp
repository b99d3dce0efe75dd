// The user-group form, which stores nothing yet.
#include "app/modules/administration/add_new_user_group/bindings/add_new_user_group_binding.h"
#include "app/modules/administration/add_new_user_group/views/add_new_user_group_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_new_user_group {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-new-user-group"), {.bind = &AddNewUserGroupBinding::dependencies, .page = [] {
                                                               return askingBeforeLeaving(new AddNewUserGroupView);
                                                           }});
}

}  // namespace kemora::add_new_user_group
