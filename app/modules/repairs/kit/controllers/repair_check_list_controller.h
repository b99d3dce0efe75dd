// The business's repair check lists: registered for the session by the repair desk, loaded at once
// under the start-up checklist line "Repair Checklist Master". The device model screens and the job
// sheets read `checkList`; the "/repair-check-list" page shows it in the repair masters' grid.
//
// `AddRepairCheckListController` is one opening of the add / edit panel: it edits a copy, so a
// cancelled panel leaves the list as it was; a successful save reloads the list.
#pragma once

#include "app/data/models/repair_master_model.h"
#include "app/modules/repairs/kit/controllers/grid_master_controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class RepairCheckListController : public GridMasterController {
    Q_OBJECT
public:
    using GridMasterController::GridMasterController;
    RxList<RepairCheckListModel> checkList;

    std::optional<RepairCheckListModel> itemOf(const QString& id) const;
    // A record's row at its place in the list (S/n from 1).
    static GridRow rowOf(const QList<GridColumn>& columns, const RepairCheckListModel& item, int position);

protected:
    QString startupName() const override { return QStringLiteral("Repair Checklist Master"); }
    QCoro::Task<bool> loadList() override;
    QList<GridColumn> dataColumns() const override;
    qsizetype heldCount() const override { return checkList.size(); }
    QCoro::Task<bool> deleteCall(QString id) override;
    bool loadsOnInit() const override { return true; }
};

class AddRepairCheckListController : public Controller {
    Q_OBJECT
public:
    // Opens the side panel; set by the check lists page that makes the form.
    std::function<void(AddRepairCheckListController*)> openPanel;

    using Controller::Controller;
    Rx<bool> isSaving{false};
    Rx<bool> isEdit{false};
    TextController nameController;
    TextController checkLineController;
    TextController qualityCheckLineController;
    Rx<RepairCheckListModel> checkList;
    Rx<QString> nameError;

    // Fills the panel (a copy of `data` when editing), then opens it.
    void addCheckListDialog(bool isEdit, const std::optional<RepairCheckListModel>& data = std::nullopt);
    // "+": the entry field's text as typed (an empty text adds an empty line); the field is cleared.
    void addCheckLine();
    void addQualityCheckLine();
    void checkLinesDeleteHandler(int index);
    void qualityCheckDeleteHandler(int index);
    // Whether the panel holds anything the user typed or changed.
    bool hasEntries() const;
    // Saves (POST ".../create", or PATCH ".../update/<_id>"); an empty name is refused, a press while
    // a save runs shows "Please Wait While Saving". True when saved; the list reloads then.
    QCoro::Task<bool> addCheckListHandler();

private:
    RepairCheckListModel m_opened;
};

}  // namespace kemora
