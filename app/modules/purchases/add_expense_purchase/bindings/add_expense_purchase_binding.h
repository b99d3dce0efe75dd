// The expense purchase form's page: its controller, built with its hooks at the page's first lookup.
#pragma once

#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddExpensePurchaseBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        // A form left open elsewhere never lends its lines to a new one.
        if (r.isRegistered<AddExpensePurchaseController>()) r.remove<AddExpensePurchaseController>(true);
        r.lazyPut<AddExpensePurchaseController>(&add_expense_purchase::newAddExpensePurchaseController);
    }
};

}  // namespace kemora
