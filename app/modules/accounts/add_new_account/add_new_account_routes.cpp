// The account editor: a page above the shell, its controller bound with the route; a save closes
// the page (or the dialog on top) with the saved account.
#include "app/modules/accounts/add_new_account/bindings/add_new_account_binding.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::add_new_account {

using accounts_kit::AddNewAccountView;

namespace {

// The editor under a bar with the way back.
QWidget* editorPage() {
    PageScaffold frame = makePageScaffold(QString());
    frame.body->addWidget(new AddNewAccountView, 1);
    return askingBeforeLeaving(frame.page);
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    AddNewAccountController::close = [](const AccountModel& saved) {
        if (Navigator* nav = Navigator::instance()) nav->back(QVariant(saved.toJson()));
    };
    routes.addPage(QStringLiteral("/add-new-account"),
                   {.bind = &AddNewAccountBinding::dependencies, .page = editorPage});
}

}  // namespace kemora::add_new_account
