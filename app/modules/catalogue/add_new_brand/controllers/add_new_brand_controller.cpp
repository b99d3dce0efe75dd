/*
 * Sends the typed name as a new brand, then updates the brand list, closes the page and reports
 * success.
 */
#include "app/modules/catalogue/add_new_brand/controllers/add_new_brand_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/modules/catalogue/kit/controllers/brands_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QPointer>

namespace kemora {

QCoro::Task<bool> AddNewBrandController::saveHandler() {
    if (isSaving.value()) co_return false;
    QPointer<AddNewBrandController> self(this);
    // Set before the first suspension, so a second tap finds it true and sends nothing.
    isSaving.set(true);
    const PageWatch page;  // the form closes only while it is still the one shown
    auto call = ProductServices::postBrand({.name = nameController.text.value()});
    const auto saved = co_await std::move(call);
    if (self) isSaving.set(false);
    if (!saved) co_return false;
    // Not tied to self: the brand is saved even if the form has closed, so a registered list still
    // receives it.
    if (auto* brands = Registry::instance().findIfRegistered<BrandsController>()) brands->addBrand(*saved);
    if (self && page.stillShown())
        if (Navigator* nav = Navigator::instance()) nav->back(true);
    snackbarV2(AlertType::success, QStringLiteral("Successfully added"));
    co_return true;
}

}  // namespace kemora
