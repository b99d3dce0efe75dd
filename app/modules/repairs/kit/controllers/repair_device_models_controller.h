// The device models master ("/repair-device-models", route-scoped): the repair masters' grid over
// "repair/model?", loaded when the page opens, with row ticks ("Selected : N"), a filter by device
// and check list, a batch update of the ticked models and the spreadsheet import. Every load
// replaces the rows, which carry no ticks, and empties the selection, so a batch update sends only
// ids the user sees ticked.
//
// `AddModelController` is the quick-add model form that this page and the job sheet intake forms
// open (one registered instance serves every opener):
//   c->setEditData(model);   // only to edit
//   c->addNewModel();        // opens the form (its factory sets `openForm`)
// It resets after a successful save or "Cancel" (a refused save keeps what was typed), and a save
// reloads this master's list, registering its controller when no page holds one.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/repair_master_model.h"
#include "app/modules/repairs/kit/controllers/grid_master_controller.h"
#include "app/platform/rx.h"
#include "app/platform/spreadsheet/spreadsheet_reader.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

struct DeviceModelEntry;

class RepairDeviceModelsController : public GridMasterController {
    Q_OBJECT
public:
    // The page's panels and the picker of the import's file; the models page sets them.
    std::function<void(RepairDeviceModelsController*)> openBatchPanel;
    std::function<void(RepairDeviceModelsController*)> openImportPanel;
    std::function<QString()> pickImportFile;  // a path; empty when the user closed the picker

    using GridMasterController::GridMasterController;
    void onInit() override;
    RxList<RepairDeviceModelModel> items;
    RxList<QString> selectedIds;
    Rx<QString> batchDevice;
    TextController batchDeviceSearch;
    Rx<QString> batchCheckList;
    Rx<QString> batchDeviceError;
    Rx<QString> filterDevice;
    TextController filterDeviceSearch;
    Rx<QString> filterCheckList;

    // Import state, kept while the page lives (also between openings of the panel).
    struct ImportFile {
        QString name;
        QString path;
    };
    Rx<std::optional<ImportFile>> importFile;
    Rx<QString> importDevice;
    TextController importDeviceSearch;
    Rx<QString> importCheckList;
    Rx<QString> nameColumn;
    Rx<QString> brandColumn;
    Rx<QString> descriptionColumn;
    RxList<QString> columnLetters;
    // The reader's caps for an imported file.
    SpreadsheetLimits importLimits;

    // "repair/model?" with "device=" then "checkList=" when `filtered` (the parts chosen).
    QCoro::Task<bool> getModelsHandler(bool filtered);
    void multiSelectModelHandler(bool ticked, const QString& id);
    // The ticked rows now (the grid's checks), in the order given.
    void setSelection(const QStringList& ids);
    std::optional<RepairDeviceModelModel> itemOf(const QString& id) const;
    // A record's row at its place in the list (S/n from 1).
    static GridRow rowOf(const QList<GridColumn>& columns, const RepairDeviceModelModel& item, int position);

    // "Please Select Models" with nothing ticked; else the batch panel.
    void showBatchUpdateDialogue();
    // PATCH "repair/model/batch" {"ids", "checkList", "device"}; an empty device is refused.
    QCoro::Task<bool> batchUpdateHandler();

    void importStep1Handler();
    // Picks the file, then reads its header rows into `columnLetters`.
    QCoro::Task<> importStep2Handler();
    QCoro::Task<> getHeadersFromExcel();
    // Checks, reads every data row of every sheet and sends them in one POST "repair/model/import".
    // True when sent and accepted.
    QCoro::Task<bool> importStep3Handler();

protected:
    QCoro::Task<bool> loadList() override;
    QList<GridColumn> dataColumns() const override;
    qsizetype heldCount() const override { return items.size(); }
    bool loadsOnInit() const override { return true; }

private:
    QCoro::Task<bool> loadWith(QueryParams query);
    bool m_filtered = false;
};

class AddModelController : public Controller {
    Q_OBJECT
public:
    // Opens the form over the current page; set by its factory (repairs_kit::newAddModelController).
    std::function<void(AddModelController*)> openForm;

    using Controller::Controller;
    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};
    QString recordId;
    TextController nameController;
    TextController descriptionController;
    TextController deviceSearchController;
    QString checkListId;
    Rx<RepairDeviceModel> device;
    Rx<BrandModel> brand;

    void setEditData(const RepairDeviceModelModel& model);
    void addNewModel();
    void resetData();
    bool hasEntries() const;
    // The model as typed; its id only when editing.
    DeviceModelEntry entry() const;
    // "Please fill the required fields" without a brand or a name; else POST (add) or PATCH (edit)
    // "repair/model". Done only when the service says true: "Successfully added" and a reset. The
    // models master reloads after every save that reached the server.
    QCoro::Task<bool> modelAddHandler();

private:
    QStringList snapshot() const;
    QStringList m_opened = snapshot();  // the form as it was filled
};

}  // namespace kemora
