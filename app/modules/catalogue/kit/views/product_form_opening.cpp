/*
 * Opens the product form in a coroutine that callers do not wait for, either with a product they
 * already hold or with one looked up by id in the list controller.
 */
#include "app/modules/catalogue/kit/views/product_form_opening.h"

#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

#include <QPointer>

namespace kemora::catalogue_kit {

namespace {
QCoro::Task<> runProductForm(QPointer<InventryController> c, QVariant product) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    // The form's return reloads the list, saved or not.
    co_await nav->pushNamed(QStringLiteral("/add-product"), QVariantList{QVariant(), product});
    // The list's controller can be destroyed while the form is open, hence the guarded pointer.
    if (c) c->getProducts();
}
QCoro::Task<> runProductFormFor(QVariant product) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    co_await nav->pushNamed(QStringLiteral("/add-product"), QVariantList{QVariant(), product});
}
}  // namespace

void openProductFormFor(const QVariant& product) {
    fire(runProductFormFor(product));
}

void openProductForm(InventryController* c, const QString& productId) {
    // Stays invalid for an empty id or one not in the loaded list; the route then gets the same
    // arguments as for a new product.
    QVariant product;
    for (const ProductModel& p : c->productList.value())
        if (!productId.isEmpty() && p.id.value_or(QString()) == productId) product = p.toJson();
    fire(runProductForm(c, product));
}

}  // namespace kemora::catalogue_kit
