// The job-sheet statuses of the business, in their stored order: registered for the whole run by
// the repair desk, loaded at once under the start-up checklist line "Repair Status Master". The
// status dialog, the status colours, the status-change message and the "/repair-status" page read
// the list; it changes only through getData (after a save, a delete, a refresh or a retry).
//
// `AddRepairStatusController` is one opening of the add / edit panel: it edits a copy of the
// status, so "Cancel" leaves the session's list (which feeds pickers and colours) as it was.
#pragma once

#include "app/data/models/repair_master_model.h"
#include "app/modules/repairs/kit/controllers/busy_count.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class RepairStatusController : public Controller {
    Q_OBJECT
public:
    // Asks "Are you sure you want to delete this item?"; the statuses page sets it. Unset: no delete.
    std::function<QCoro::Task<bool>(QString message)> confirmDelete;

    using Controller::Controller;
    RxList<RepairStatusModel> repairStatusList;
    Rx<bool> isLoading{false};

    void onInit() override;
    // Loads the statuses and reports the checklist item "Repair Status Master".
    QCoro::Task<bool> getData();
    // The confirmed delete; "Success" and a reload not waited for; the loading flag clears 500 ms
    // after the answer (and never before a reload it started has ended).
    QCoro::Task<bool> deleteHandler(QString id);

private:
    BusyCount busy{isLoading};
};

class AddRepairStatusController : public Controller {
    Q_OBJECT
public:
    // Opens the side panel; set by the statuses page that makes the form.
    std::function<void(AddRepairStatusController*)> openPanel;

    using Controller::Controller;
    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};
    Rx<RepairStatusModel> status{newStatus()};
    TextController nameController;
    TextController sortOrderController;
    TextController templateController;
    Rx<QString> nameError;
    Rx<QString> sortOrderError;

    static RepairStatusModel newStatus();
    // Fills the panel from a copy of `data` (edit) or a new status, then opens it.
    void addItemHandler(bool isEdit, const std::optional<RepairStatusModel>& data = std::nullopt);
    // A placeholder token goes to the end of the template, after a blank.
    void appendPlaceholder(const QString& token);
    bool hasEntries() const;
    // Checks "Name" and "Sort Order", then sends the status (POST ".../create", or PATCH
    // ".../update/<_id>"); a press while a save runs is ignored. True when saved; the list reloads.
    QCoro::Task<bool> addRepairStatusHandler();

private:
    RepairStatusModel m_opened = newStatus();
    QString m_openedTemplate;
};

}  // namespace kemora
