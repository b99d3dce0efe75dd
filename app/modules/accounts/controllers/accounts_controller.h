// The account list of the session (registered for the whole run at sign-in); the in-shell page "/accounts" reloads it each time it opens.
#pragma once

#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"

namespace kemora {

class AccountsController : public Controller {
    Q_OBJECT
public:
    explicit AccountsController(QObject* parent = nullptr);
    // Reloads the list 500 ms from now; a newer call within that time replaces the waiting one.
    void getAccounts();

    ListReload* list;
};

}  // namespace kemora
