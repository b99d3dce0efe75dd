/*
 * Manages the device models: a filterable list with ticked rows, a batch update of those rows, an
 * import from a spreadsheet and a form for a single model. Loading goes through loadWith, which
 * also empties the selection. The import runs in steps that share importFile and the chosen column
 * letters: pick a file, read its headers, then read the rows and send them. A batch update, an
 * import and a saved form each lead to an unfiltered reload, so the list can show the result
 * whatever filter was on.
 */
#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/modules/repairs/kit/controllers/device_model_import_rows.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora {

namespace {

QString joined(const QStringList& parts) {
    return parts.join(QLatin1Char(','));
}

// Reads the file on a thread pool thread, so the interface stays responsive. The lambda captures
// copies of the path and limits and no controller, so the reading can finish even if the
// controller that asked for it is destroyed meanwhile.
QCoro::Task<Workbook> readOffThread(QString path, SpreadsheetLimits limits) {
    QFuture<Workbook> reading = QtConcurrent::run([path, limits] { return readSpreadsheet(path, limits); });
    co_return co_await reading;
}

}  // namespace

// ---- the list -----------------------------------------------------------------------------------

void RepairDeviceModelsController::onInit() {
    // dataColumns() has no "sn" column, so the footer is set on the framed columns, where that key
    // is looked up.
    grid.tableColumns = frameColumns(dataColumns(), QStringLiteral("॰॰॰"));
    for (GridColumn& c : grid.tableColumns)
        if (c.key == QLatin1String("sn")) {
            c.footer = GridFooter::checkedCount;  // the ticked rows of the shown page
            c.footerText = QStringLiteral("Selected : ");
        }
    auto load = getData();
    Q_UNUSED(load);
}

// The filter values count only while m_filtered is set; without it an empty query is sent, even if
// a device or check list is still chosen.
QCoro::Task<bool> RepairDeviceModelsController::loadList() {
    return loadWith(m_filtered ? QueryParams()
                                     .addIfSet(QStringLiteral("device"), filterDevice())
                                     .addIfSet(QStringLiteral("checkList"), filterCheckList())
                               : QueryParams());
}

QCoro::Task<bool> RepairDeviceModelsController::loadWith(QueryParams query) {
    QPointer<RepairDeviceModelsController> self(this);
    // Every reload drops the selection, whatever it brings: a batch update goes only to rows the
    // user ticked on the list shown.
    selectedIds.clear();
    auto call = RepairServices::getModels(std::move(query));
    const auto list = co_await std::move(call);
    if (!self || !list) co_return false;
    items.assign(*list);
    // Rows of the old list could be ticked during the wait, so the selection is emptied again once
    // the new items are in. After a failed load the old items stay, with whatever was ticked
    // meanwhile.
    selectedIds.clear();
    co_return true;
}

QCoro::Task<bool> RepairDeviceModelsController::getModelsHandler(bool filtered) {
    // Must be set before getData, since loadList reads it to build the query. It stays in force
    // for later reloads until the next call here.
    m_filtered = filtered;
    return getData();
}

QList<GridColumn> RepairDeviceModelsController::dataColumns() const {
    const auto col = [](const char* key, const char* title, int width) {
        // width is an int variable, and brace initialization refuses to narrow that to a floating
        // type without a cast.
        return GridColumn{.key = QString::fromLatin1(key),
                          .title = QString::fromLatin1(title),
                          .width = {double(width), true},
                          .minWidth = {10, true}};
    };
    return {col("name", "Name", 16), col("device", "Device", 12), col("brand", "Brand", 12),
            col("checkList", "Check List", 18), col("description", "Description", 16)};
}

// A model without a check list shows "N/A", while one whose check list has no lines shows an empty
// cell. A missing device or brand is left empty.
GridRow RepairDeviceModelsController::rowOf(const QList<GridColumn>& columns, const RepairDeviceModelModel& m,
                                            int position) {
    const QString id = m.id.value_or(QString());
    return makeRow(
        columns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), position},
         {QStringLiteral("name"), m.name.value_or(QString())},
         {QStringLiteral("device"), m.device ? m.device->name.value_or(QString()) : QString()},
         {QStringLiteral("brand"), m.brand ? m.brand->name.value_or(QString()) : QString()},
         {QStringLiteral("checkList"), m.checkList ? joined(m.checkList->checkLines) : QStringLiteral("N/A")},
         {QStringLiteral("description"), m.description.value_or(QString())},
         {QStringLiteral("action"), QString()}});
}

std::optional<RepairDeviceModelModel> RepairDeviceModelsController::itemOf(const QString& id) const {
    for (const RepairDeviceModelModel& m : items.value())
        if (m.id.value_or(QString()) == id) return m;
    return std::nullopt;
}

// Ticking a held id or unticking an absent one changes nothing, so an id is in the selection at
// most once.
void RepairDeviceModelsController::multiSelectModelHandler(bool ticked, const QString& id) {
    const qsizetype at = selectedIds.value().indexOf(id);
    if (ticked && at < 0) selectedIds.append(id);
    if (!ticked && at >= 0) selectedIds.removeAt(at);
}

// Brings the selection to the given ids by changing only the differences. With A and B held and B
// and C given, A is removed, B stays where it is and C is appended.
void RepairDeviceModelsController::setSelection(const QStringList& ids) {
    // Loops over a copy because the body removes entries from selectedIds.
    for (const QString& id : QStringList(selectedIds.value()))
        if (!ids.contains(id)) multiSelectModelHandler(false, id);
    for (const QString& id : ids) multiSelectModelHandler(true, id);
}

// ---- batch update -------------------------------------------------------------------------------

void RepairDeviceModelsController::showBatchUpdateDialogue() {
    if (selectedIds.value().isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Select Models"));
        return;
    }
    batchDeviceError.set(QString());
    Q_ASSERT(openBatchPanel);
    if (openBatchPanel) openBatchPanel(this);
}

QCoro::Task<bool> RepairDeviceModelsController::batchUpdateHandler() {
    // Both are needed: text typed without picking a device leaves batchDevice empty, and a cleared
    // field must not send the device picked earlier.
    if (batchDeviceSearch.text().isEmpty() || batchDevice().isEmpty()) {
        batchDeviceError.set(QStringLiteral("This field can't be empty"));
        co_return false;
    }
    batchDeviceError.set(QString());
    QPointer<RepairDeviceModelsController> self(this);
    // The ids are copied before the wait, so later ticks cannot alter the request.
    QStringList ids;
    for (const QString& id : selectedIds.value()) ids.append(id);
    auto call =
        RepairServices::modelBatchUpdate({.ids = ids, .checkListId = batchCheckList(), .deviceId = batchDevice()});
    const bool saved = co_await std::move(call);
    // On failure the chosen device and check list stay, ready for another try.
    if (!self || !saved) co_return saved;
    snackbarV2(AlertType::success, QStringLiteral("Batch Update Success"));
    batchDevice.set(QString());
    batchCheckList.set(QString());
    batchDeviceSearch.clear();
    // The reload also empties the selection, through loadWith.
    auto reload = getModelsHandler(false);
    Q_UNUSED(reload);
    co_return true;
}

// ---- import -------------------------------------------------------------------------------------

void RepairDeviceModelsController::importStep1Handler() {
    Q_ASSERT(openImportPanel);
    if (openImportPanel) openImportPanel(this);
}

QCoro::Task<> RepairDeviceModelsController::importStep2Handler() {
    Q_ASSERT(pickImportFile);
    const QString path = pickImportFile ? pickImportFile() : QString();
    // An empty path means that no file was picked. The earlier file is dropped too, so
    // importStep3Handler refuses to run until a new one is chosen.
    if (path.isEmpty()) {
        importFile.set(std::nullopt);
        co_return;
    }
    importFile.set(ImportFile{QFileInfo(path).fileName(), path});
    co_await getHeadersFromExcel();
}

QCoro::Task<> RepairDeviceModelsController::getHeadersFromExcel() {
    QPointer<RepairDeviceModelsController> self(this);
    if (!importFile()) co_return;
    const QString path = importFile()->path;
    auto reading = readOffThread(path, importLimits);
    const Workbook book = co_await std::move(reading);
    if (!self) co_return;
    if (!book.ok()) {
        // The columns offered stay those of the last file that could be read.
        snackbarV2(AlertType::error, book.error);
        co_return;
    }
    // The choices were letters of the previous file. They are cleared only once the new file has
    // been read, and before its own letters are offered.
    nameColumn.set(QString());
    brandColumn.set(QString());
    descriptionColumn.set(QString());
    const QStringList letters = device_model_import::headerColumns(book);
    columnLetters.assign(letters);
}

QCoro::Task<bool> RepairDeviceModelsController::importStep3Handler() {
    if (!importFile()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a file"));
        co_return false;
    }
    // Name and brand columns are required. The description column is not, and neither is a check
    // list; they are passed on as they stand.
    if (brandColumn().trimmed().isEmpty() || nameColumn().trimmed().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select all columns"));
        co_return false;
    }
    if (importDevice().trimmed().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Device First"));
        co_return false;
    }
    QPointer<RepairDeviceModelsController> self(this);
    // The file is read again because the header step keeps only the column letters, not the
    // workbook.
    auto reading = readOffThread(importFile()->path, importLimits);
    const Workbook book = co_await std::move(reading);
    if (!self) co_return false;
    if (!book.ok()) {
        snackbarV2(AlertType::error, book.error);
        co_return false;
    }
    const device_model_import::Rows read =
        device_model_import::readRows(book, nameColumn(), brandColumn(), descriptionColumn());
    // A second kind of failure: the workbook was readable, but its rows could not be taken from
    // the chosen columns.
    if (!read.error.isEmpty()) {
        snackbarV2(AlertType::error, read.error);
        co_return false;
    }
    DeviceModelImport import{.rows = {}, .deviceId = importDevice(), .checkListId = importCheckList()};
    for (const device_model_import::Model& model : read.models)
        import.rows.append({.name = model.name, .brand = model.brand, .description = model.description});
    // Stops before the server call when the sheet gave no models.
    if (import.rows.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("No Data Found, Empty File"));
        co_return false;
    }
    auto call = RepairServices::bulkImportDeviceModel(import);
    const bool sent = co_await std::move(call);
    if (!self || !sent) co_return sent;
    snackbarV2(AlertType::success, QStringLiteral("Imported Successfully"));
    auto reload = getModelsHandler(false);
    Q_UNUSED(reload);
    co_return true;
}

// ---- the quick-add model form -------------------------------------------------------------------

void AddModelController::setEditData(const RepairDeviceModelModel& model) {
    recordId = model.id.value_or(QString());
    nameController.setText(model.name.value_or(QString()));
    descriptionController.setText(model.description.value_or(QString()));
    deviceSearchController.setText(model.device ? model.device->name.value_or(QString()) : QString());
    brand.set(model.brand ? *model.brand : BrandModel{});
    device.set(model.device ? *model.device : RepairDeviceModel{});
    checkListId = model.checkList ? model.checkList->id.value_or(QString()) : QString();
    isEdit.set(true);
    // Taken last, as snapshot() reads the fields just filled. hasEntries therefore reports false
    // until the user changes something.
    m_opened = snapshot();
}

// The values that count as the form's content, in a fixed order so that two snapshots can be
// compared. The device search text is left out: typing there without picking a device is no
// change.
QStringList AddModelController::snapshot() const {
    return {nameController.text(), descriptionController.text(), brand().id.value_or(QString()),
            device().id.value_or(QString()), checkListId};
}

void AddModelController::addNewModel() {
    Q_ASSERT(openForm);
    if (openForm) openForm(this);
}

void AddModelController::resetData() {
    recordId.clear();
    nameController.clear();
    descriptionController.clear();
    deviceSearchController.clear();
    checkListId.clear();
    brand.set(BrandModel{});
    device.set(RepairDeviceModel{});
    isEdit.set(false);
    // A new baseline from the emptied fields, so a reset form counts as untouched.
    m_opened = snapshot();
}

bool AddModelController::hasEntries() const {
    return snapshot() != m_opened;
}

// Only an edit carries an id. A brand without an id becomes an empty string, whereas the device id
// is passed on unset.
DeviceModelEntry AddModelController::entry() const {
    return {.id = isEdit() ? std::optional<QString>(recordId) : std::nullopt,
            .name = nameController.text(),
            .description = descriptionController.text(),
            .brandId = brand().id.value_or(QString()),
            .checkListId = checkListId,
            .deviceId = device().id};
}

QCoro::Task<bool> AddModelController::modelAddHandler() {
    if (isSaving()) co_return false;
    // A brand and a name are required; the device and check list may be missing.
    if (!brand().id || nameController.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please fill the required fields"));
        co_return false;
    }
    QPointer<AddModelController> self(this);
    isSaving.set(true);
    // Built before the wait, so typing during the save does not change what is sent.
    const DeviceModelEntry model = entry();
    auto call = isEdit() ? RepairServices::editModel(model) : RepairServices::addModel(model);
    const bool saved = co_await std::move(call);
    if (!self) co_return saved;
    isSaving.set(false);
    // After a failure the form keeps its values and its edit mode, so the same record can be sent
    // again.
    if (saved) {
        snackbarV2(AlertType::success, QStringLiteral("Successfully added"));
        resetData();
    }
    // The models master shows the change: a controller that a page holds reloads unfiltered, and
    // one made here loads in its start.
    Registry& r = Registry::instance();
    // Must be read before the two calls below, which register and build the controller and would
    // make it true each time. If none existed, held is false and the new controller's onInit does
    // the loading; a reload here would be a second one.
    const bool held = r.isRegistered<RepairDeviceModelsController>() && r.isBuilt<RepairDeviceModelsController>();
    r.lazyPutIfMissing<RepairDeviceModelsController>(Scope::Session);
    RepairDeviceModelsController* models = r.find<RepairDeviceModelsController>();
    if (models && held) {
        auto reload = models->getModelsHandler(false);
        Q_UNUSED(reload);
    }
    co_return saved;
}

}  // namespace kemora
