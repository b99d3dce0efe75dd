/*
 * Loads and deletes price groups, and saves the form that adds or edits one. The list controller
 * counts its running work, so the loading flag drops only when the last piece ends. After a
 * successful save the form controller looks up the list controller in the registry and has it load
 * again. The coroutines test a QPointer after each await, because their controller may be
 * destroyed meanwhile.
 */
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"

#include "app/data/api/services/inventory_services.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"

#include <QPointer>
#include <QTimer>

namespace kemora {

void PriceGroupsController::onInit() {
    auto task = getPriceGroups();
    Q_UNUSED(task);
}

QCoro::Task<> PriceGroupsController::getPriceGroups() {
    QPointer<PriceGroupsController> self(this);
    ++m_loads;
    isLoading.set(true);
    auto loading = InventoryServices::getAllPriceGroup();
    const auto groups = co_await std::move(loading);
    if (!self) co_return;
    // A failed load keeps the groups already shown.
    if (groups) priceGroups.assign(*groups);
    if (--m_loads == 0) isLoading.set(false);
}

QCoro::Task<bool> PriceGroupsController::deleteHandler(QString id) {
    QPointer<PriceGroupsController> self(this);
    // Counted like a load, so the flag stays up until both the pause and any reload have ended.
    ++m_loads;
    isLoading.set(true);
    auto call = InventoryServices::deletePriceGroup(id);
    const bool deleted = co_await std::move(call);
    if (!self) co_return deleted;
    if (deleted) {
        snackbarV2(AlertType::success, QStringLiteral("Deleted successfully"));
        auto reload = getPriceGroups();
        Q_UNUSED(reload);
    }
    // Gives back the count taken above. After a successful delete the reload holds a second one,
    // so whichever ends last clears the flag. With this as context object, the timer does nothing
    // once the controller is destroyed.
    QTimer::singleShot(timing::scaled(500), this, [this] {
        if (--m_loads == 0) isLoading.set(false);
    });
    co_return deleted;
}

void AddPriceGroupController::open(bool edit, const std::optional<PriceGroupModel>& data) {
    isEdit.set(edit);
    // An edit starts from a full copy of the group, so its id and the fields without an input here
    // are still there when it is saved.
    priceGroup = data ? *data : newGroup();
    titleController.setText(data ? data->title.value_or(QString()) : QString());
    descriptionController.setText(data ? data->description.value_or(QString()) : QString());
}

QString AddPriceGroupController::titleError() const {
    return titleController.text.value().isEmpty() ? QStringLiteral("This field can't be empty") : QString();
}

QCoro::Task<bool> AddPriceGroupController::addPriceGroupHandler() {
    if (isSaving.value()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Wait While Saving"));
        co_return false;
    }
    QPointer<AddPriceGroupController> self(this);
    isSaving.set(true);
    priceGroup.title = titleController.text.value();
    priceGroup.description = descriptionController.text.value();
    // Kept in a local so that the request and the message after the await agree on the mode, even
    // if open() changes isEdit meanwhile.
    const bool editing = isEdit.value();
    auto call = editing ? InventoryServices::updatePriceGroup(priceGroup.id.value_or(QString()), priceGroup)
                        : InventoryServices::addPriceGroup(priceGroup);
    const bool saved = co_await std::move(call);
    if (!self) co_return saved;
    if (saved) {
        snackbarV2(AlertType::success,
                   editing ? QStringLiteral("Price Group Updated") : QStringLiteral("Price Group Added"));
        // With no list controller registered there is nothing to refresh, and the save still
        // counts as successful.
        if (auto* list = Registry::instance().findIfRegistered<PriceGroupsController>()) {
            auto reload = list->getPriceGroups();
            Q_UNUSED(reload);
        }
    }
    isSaving.set(false);
    co_return saved;
}

}  // namespace kemora
