/*
 * Puts the account editor into a scaffold with an empty title, stretched to fill the body, and
 * returns the page wrapped in the leave guard.
 */
#include "app/modules/accounts/add_new_account/views/add_new_account_page.h"

#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::add_new_account {

QWidget* editorPage() {
    PageScaffold frame = makePageScaffold(QString());
    frame.body->addWidget(new accounts_kit::AddNewAccountView, 1);
    return askingBeforeLeaving(frame.page);
}

}  // namespace kemora::add_new_account
