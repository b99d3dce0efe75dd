// The customers and suppliers list page of the current location.
#pragma once

#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"

namespace kemora {

class CustomersSuppliersController : public Controller {
    Q_OBJECT
public:
    explicit CustomersSuppliersController(QObject* parent = nullptr);
    // Reloads the list 500 ms from now; a newer call within that time replaces the waiting one.
    void getAccounts();

    ListReload* list;
};

}  // namespace kemora
