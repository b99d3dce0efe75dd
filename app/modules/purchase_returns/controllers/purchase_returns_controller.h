// The purchase return list page: the present page of purchase returns of the current location.
#pragma once

#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"

namespace kemora {

class PurchaseReturnsController : public Controller {
    Q_OBJECT
public:
    explicit PurchaseReturnsController(QObject* parent = nullptr);
    // Reloads the list 500 ms from now; a newer call within that time replaces the waiting one.
    void getList();

    ListReload* list;
};

}  // namespace kemora
