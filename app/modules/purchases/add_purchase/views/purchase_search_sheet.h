// What the purchase form gives the shared product search page of small windows: its options over the
// purchase, and the confirm sheet a product's "Add" opens.
#pragma once

#include "app/data/models/product_model.h"
#include "app/modules/purchases/kit/views/add_purchase_search_product_view.h"

namespace kemora {
class AddPurchaseController;
}  // namespace kemora

namespace kemora::add_purchase {

// The purchase form's page: "Add" opens the confirm sheet, a variable product's "Add" reopens its
// batches.
purchases_kit::ProductSearchPageOptions purchaseSearchPage(AddPurchaseController* c);
// The confirm sheet over the entry row: quantity, costs and prices, then "Confirm" adds the line.
void openPurchaseConfirmSheet(AddPurchaseController* c, const ProductModel& product, int index);

}  // namespace kemora::add_purchase
