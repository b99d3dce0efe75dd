// The account editor: a page above the shell, its controller bound with the route; a save closes
// the page (or the dialog on top) with the saved account.
#include "app/modules/accounts/add_new_account/bindings/add_new_account_binding.h"
#include "app/modules/accounts/add_new_account/views/add_new_account_page.h"
#include "app/modules/accounts/kit/controllers/add_new_account_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_new_account {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-new-account"),
                   {.bind = &AddNewAccountBinding::dependencies, .page = editorPage});
}

}  // namespace kemora::add_new_account
