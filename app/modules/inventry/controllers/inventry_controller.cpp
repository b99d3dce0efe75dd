#include "app/modules/inventry/controllers/inventry_controller.h"

#include "app/data/api/services/category_services.h"
#include "app/data/api/services/product_services.h"
#include "app/helpers/ui/startup_helper.h"

namespace kemora {

InventryController::InventryController(QObject* parent)
    : Controller(parent),
      products(new ListReload(
          [] { return ProductServices::searchProductsV2(QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25)); },
          500, this)) {}

void InventryController::onInit() {
    auto task = getCategorys();
    Q_UNUSED(task);
    getProducts();
}

QCoro::Task<> InventryController::getCategorys() {
    co_await StartupHelper::track(QStringLiteral("Categories"), CategoryServices::getCategory(), this,
                                  [this](const QList<CategoryModel>& list) { categoryList.assign(list); });
}

void InventryController::getProducts() { products->schedule(); }

}  // namespace kemora
