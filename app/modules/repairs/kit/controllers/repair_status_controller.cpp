/*
 * Keeps the session's status list in step with the server and runs the panel that adds or edits
 * one status. The list is replaced whole by getData; a delete and a successful save both start
 * that reload and do not wait for it. The panel works on its own copy of a status and remembers
 * how it looked on opening, which is how unsaved changes are noticed. Waits are followed by a
 * QPointer check before members are touched again.
 */
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/session/ui/startup_helper.h"

#include <QPointer>
#include <QTimer>

namespace kemora {

using repair_master_model::WhatsappTemplateApi;

void RepairStatusController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<bool> RepairStatusController::getData() {
    QPointer<RepairStatusController> self(this);
    // Each load takes its own share of the busy count and gives it back below, so a reload started
    // by a delete keeps isLoading on even if the delete's share ends first.
    busy(true);
    auto track = StartupHelper::track(QStringLiteral("Repair Status Master"), RepairServices::getRepairStatus(), this,
                                      [this](const QList<RepairStatusModel>& list) { repairStatusList.assign(list); });
    const bool loaded = co_await std::move(track);
    if (!self) co_return loaded;
    busy(false);
    co_return loaded;
}

QCoro::Task<bool> RepairStatusController::deleteHandler(QString id) {
    QPointer<RepairStatusController> self(this);
    Q_ASSERT(confirmDelete);
    if (!confirmDelete) co_return false;
    auto ask = confirmDelete(QStringLiteral("Are you sure you want to delete this item?"));
    const bool yes = co_await std::move(ask);
    // The page may close while the question is open, so the pointer is tested along with the
    // answer before anything is sent.
    if (!self || !yes) co_return false;
    busy(true);
    auto call = RepairServices::deleteRepairStatus(id);
    const bool deleted = co_await std::move(call);
    if (!self) co_return deleted;
    if (deleted) {
        snackbarV2(AlertType::success, QStringLiteral("Success"));
        auto reload = getData();
        Q_UNUSED(reload);
    }
    // Runs for a refused delete too, since busy(true) above must be matched once. The timer has
    // this controller as its context, so it does not fire after the controller is destroyed.
    QTimer::singleShot(timing::scaled(500), this, [this] { busy(false); });
    co_return deleted;
}

RepairStatusModel AddRepairStatusController::newStatus() {
    RepairStatusModel s;
    s.sortOrder = 0;
    s.isCompleted = false;
    return s;
}

void AddRepairStatusController::addItemHandler(bool edit, const std::optional<RepairStatusModel>& data) {
    isEdit.set(edit);
    // An edit called without data starts from a new status, the same as an add.
    status.set(edit && data ? *data : newStatus());
    nameController.setText(status().name.value_or(QString()));
    sortOrderController.setText(QString::number(status().sortOrder.value_or(0)));
    templateController.setText(edit ? status().whatsappTemplateLocal.value_or(QString()) : QString());
    nameError.set(QString());
    sortOrderError.set(QString());
    // Recorded after status and the template field are filled and before the panel opens, so
    // hasEntries starts out false.
    m_opened = status();
    m_openedTemplate = templateController.text();
    Q_ASSERT(openPanel);
    if (openPanel) openPanel(this);
}

void AddRepairStatusController::appendPlaceholder(const QString& token) {
    templateController.setText(templateController.text() + QLatin1Char(' ') + token);
}

// Name, sort order and template are compared from their text fields, because typing reaches the
// status only on save; the other parts are compared in the status itself.
bool AddRepairStatusController::hasEntries() const {
    const RepairStatusModel& s = status();
    return nameController.text() != m_opened.name.value_or(QString()) ||
           sortOrderController.text() != QString::number(m_opened.sortOrder.value_or(0)) || s.type != m_opened.type ||
           s.color != m_opened.color || s.isCompleted != m_opened.isCompleted ||
           s.isInvoicable != m_opened.isInvoicable || s.isAutoAssigedOnInvoicing != m_opened.isAutoAssigedOnInvoicing ||
           templateController.text() != m_openedTemplate;
}

QCoro::Task<bool> AddRepairStatusController::addRepairStatusHandler() {
    if (isSaving()) co_return false;
    const QString name = nameController.text();
    const QString sort = sortOrderController.text();
    nameError.set(name.isEmpty() ? QStringLiteral("This field can't be empty") : QString());
    sortOrderError.set(sort.isEmpty() ? QStringLiteral("This field can't be empty") : QString());
    if (name.isEmpty() || sort.isEmpty()) co_return false;
    QPointer<AddRepairStatusController> self(this);
    RepairStatusModel record = status();
    record.name = name;
    record.sortOrder = sort.toLongLong();
    record.whatsappTemplateLocal = templateController.text();
    // The server's own template part is none of this form's business: a present one goes back empty.
    if (record.whatsappTemplateApi) record.whatsappTemplateApi = WhatsappTemplateApi{};
    status.set(record);
    isSaving.set(true);
    // Chooses the request: an edit sends the record under its id, an add sends the record alone.
    const bool editing = isEdit();
    auto call = editing ? RepairServices::updateRepairStatus(record.id.value_or(QString()), record)
                        : RepairServices::addRepairStatus(record);
    const bool saved = co_await std::move(call);
    if (!self) co_return saved;
    if (saved) {
        snackbarV2(AlertType::success, QStringLiteral("Success"));
        // The saved record becomes the new untouched state, so the panel no longer reports unsaved
        // changes. After a refused save the old state stays and the entries still count as
        // changed.
        m_opened = record;
        m_openedTemplate = record.whatsappTemplateLocal.value_or(QString());
        if (auto* list = Registry::instance().findIfRegistered<RepairStatusController>()) {
            auto reload = list->getData();
            Q_UNUSED(reload);
        }
    }
    isSaving.set(false);
    co_return saved;
}

}  // namespace kemora
