#include "app/modules/catalogue/kit/controllers/brands_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/session/ui/startup_helper.h"
#include "app/platform/toasts.h"

#include <QJsonDocument>
#include <QJsonObject>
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
    co_await StartupHelper::track(QStringLiteral("Brands"), ProductServices::getBrands(), this,
                                             [this](const QList<BrandModel>& list) {
                                                 QList<BrandModel> all = list;
                                                 for (const BrandModel& added : m_addedDuringLoad) {
                                                     const bool listed = std::any_of(all.begin(), all.end(), [&](const BrandModel& b) {
                                                         return b.id && b.id == added.id;
                                                     });
                                                     if (!listed) all.append(added);
                                                 }
                                                 brands.assign(all);
                                             });
    if (!self) co_return;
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
    const bool editing = isEdit.value();
    // The server reads the edited brand's id from the body, under "id".
    QJsonObject body{{QStringLiteral("name"), nameController.text.value()}};
    if (editing) body.insert(QStringLiteral("id"), brandId);
    const QString json = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    // QJsonObject sorts its keys; "id" after "name" is also the order the server documents.
    auto call = editing ? ProductServices::editBrand(json) : ProductServices::postBrand(json);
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
    if (openDialog) openDialog(this, QStringLiteral("Edit Brand"));
}

}  // namespace kemora
