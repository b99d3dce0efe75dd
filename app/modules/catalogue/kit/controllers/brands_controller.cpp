/*
 * Keeps the brand list in step with the server and runs the save behind the brand dialog. A load
 * replaces the whole list with the server's answer, a successful add appends the new brand
 * locally, and a successful rename loads again. Running loads are counted, and brands added
 * meanwhile are kept aside so that an answer prepared earlier cannot drop them. The coroutines
 * check a QPointer after they resume, because the controller may be destroyed while they are
 * suspended.
 */
#include "app/modules/catalogue/kit/controllers/brands_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/platform/toasts.h"
#include "app/session/ui/startup_helper.h"

#include <QPointer>
#include <algorithm>

namespace kemora {

void BrandsController::onInit() {
    auto task = getBarndsHandler();
    Q_UNUSED(task);
}

QCoro::Task<> BrandsController::getBarndsHandler() {
    QPointer<BrandsController> self(this);
    ++m_loadsRunning;
    co_await StartupHelper::track(
        QStringLiteral("Brands"), ProductServices::getBrands(), this, [this](const QList<BrandModel>& list) {
            QList<BrandModel> all = list;
            for (const BrandModel& added : m_addedDuringLoad) {
                // A brand without an id never counts as listed, so two brands lacking ids are not
                // taken for the same one.
                const bool listed =
                    std::any_of(all.begin(), all.end(), [&](const BrandModel& b) { return b.id && b.id == added.id; });
                if (!listed) all.append(added);
            }
            brands.assign(all);
        });
    if (!self) co_return;
    // The kept brands go only with the last load: when two overlap, the first to end leaves the
    // count at 1 and the other can still merge them.
    if (--m_loadsRunning == 0) m_addedDuringLoad.clear();
}

void BrandsController::addBrand(const BrandModel& brand) {
    if (m_loadsRunning > 0) m_addedDuringLoad.append(brand);
    brands.append(brand);
}

QCoro::Task<bool> BrandsController::brandAddHandler() {
    if (isSaving.value()) co_return false;
    QPointer<BrandsController> self(this);
    isSaving.set(true);
    // Read once before the await: resetHandler() clears isEdit, and the branch after it still
    // needs the mode the request was sent with.
    const bool editing = isEdit.value();
    const BrandEntry brand{.name = nameController.text.value(),
                           .id = editing ? std::optional<QString>(brandId) : std::nullopt};
    auto call = editing ? ProductServices::editBrand(brand) : ProductServices::postBrand(brand);
    const std::optional<BrandModel> saved = co_await std::move(call);
    if (!self) co_return false;
    isSaving.set(false);
    if (!saved) co_return false;
    resetHandler();
    if (editing) {
        auto reload = getBarndsHandler();
        Q_UNUSED(reload);
        snackbarV2(AlertType::success, QStringLiteral("Successfully updated"));
    } else {
        addBrand(*saved);
        snackbarV2(AlertType::success, QStringLiteral("Successfully added"));
    }
    co_return true;
}

void BrandsController::resetHandler() {
    isEdit.set(false);
    nameController.clear();
    brandId.clear();
}

void BrandsController::editButtonHandler(int index) {
    if (index < 0 || index >= brands.size()) return;
    const BrandModel& b = brands.at(index);
    isEdit.set(true);
    nameController.setText(b.name.value_or(QString()));
    brandId = b.id.value_or(QString());
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this, QStringLiteral("Edit Brand"));
}

}  // namespace kemora
