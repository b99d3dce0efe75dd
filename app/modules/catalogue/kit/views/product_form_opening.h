// The product form over the product list's controller, from the list and from a product's page.
#pragma once

class QString;

namespace kemora {
class InventryController;
}

namespace kemora::catalogue_kit {

// "/add-product" for a new product (empty id) or for one of the list's products; the list reloads
// when the form closes, saved or not.
void openProductForm(InventryController* c, const QString& productId);

}  // namespace kemora::catalogue_kit
