// The cash and bank accounts list page of the current location.
#pragma once

#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"

namespace kemora {

class PaymentAccountsController : public Controller {
    Q_OBJECT
public:
    explicit PaymentAccountsController(QObject* parent = nullptr);
    // Reloads the list 500 ms from now; a newer call within that time replaces the waiting one.
    void getAccounts();

    ListReload* list;
};

}  // namespace kemora
