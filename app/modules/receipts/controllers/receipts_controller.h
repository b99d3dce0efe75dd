// The receipt voucher list page of the current location.
#pragma once

#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"

namespace kemora {

class ReceiptsController : public Controller {
    Q_OBJECT
public:
    explicit ReceiptsController(QObject* parent = nullptr);
    // A newly registered list starts loading its first page.
    void onInit() override;
    // Reloads the list 500 ms from now; a newer call within that time replaces the waiting one.
    void getVouchers();

    ListReload* list;
};

}  // namespace kemora
