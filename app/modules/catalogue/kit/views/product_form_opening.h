// The product form over the product list's controller, from the list and from a product's page.
#pragma once

class QString;
class QVariant;

namespace kemora {
class InventryController;
}

namespace kemora::catalogue_kit {

// "/add-product" for a new product (empty id) or for one of the list's products; the list reloads
// when the form closes, saved or not.
void openProductForm(InventryController* c, const QString& productId);
// "/add-product" in edit mode for a product already loaded (a product's own page, reached from any
// list or report): its form needs the product itself, not an id to find on the list's page. Nothing
// reloads when the form closes.
void openProductFormFor(const QVariant& product);

}  // namespace kemora::catalogue_kit
