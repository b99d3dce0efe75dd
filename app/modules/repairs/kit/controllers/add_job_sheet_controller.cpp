/*
 * Holds the state and the flows of the job sheet form, for a new sheet and for editing a stored
 * one. Route arguments choose the mode; a new form is built at once, while an edited one is filled
 * when its sheet arrives. Typed text lives in the text controllers and custom field values in
 * dataLines, and both are merged into jobSheet when saving. Lookups, picture uploads and the save
 * are coroutines that check a QPointer to the controller after waiting, since the page may be gone
 * by then. Dialogs, printing and closing the page go through function hooks that are set from
 * outside.
 */
#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/services/repair_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/controllers/repair_conditions_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/helpers/whatsapp_sender.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QRegularExpression>
#include <cmath>

namespace kemora {

namespace {

// The nested values are set to empty ones rather than left unset. Accessory ticking gives up when
// accessories has no value, so without the empty list the first tick on a new sheet would do
// nothing.
JobSheetModel freshJobSheet() {
    JobSheetModel js;
    js.serviceType = QStringLiteral("Carry in");
    js.device = RepairDeviceModel{};
    js.deviceModel = RepairDeviceModelModel{};
    js.accessories = QList<job_sheet_model::Accessories>{};
    js.dataLines = QList<DataLine>{};
    return js;
}

// No id is set, so a save with this customer sends just the typed name and phone.
AccountModel freshCustomer() {
    AccountModel a;
    a.type = QString();
    return a;
}

// The order here is the order of the built-in rows in the form. The strings double as feature keys
// in the settings and are compared literally in featureCaption and in the save checks, so a rename
// must be made in all of these places.
const char* const kFeatureOrder[] = {"technician",           "advisor", "commentByTechnician", "estimatedCost",
                                     "expectedDeliveryDate", "remarks"};

}  // namespace

// Every observable gets a usable value before the page reads it. The empty formFieldLines means a
// missing settings record behaves like one without custom fields.
AddJobSheetController::AddJobSheetController(QObject* parent) : Controller(parent) {
    jobSheet.set(freshJobSheet());
    selectedCustomer.set(freshCustomer());
    RepairModuleSettings empty;
    empty.formFieldLines = business_settings_model::FormFieldLines{};
    repairModuleSettings.set(empty);
    // The captions come from the desk's controller; the intake opened alone makes one.
    Registry& r = Registry::instance();
    // featureCaption looks this controller up and falls back to the raw key when it finds none.
    r.lazyPutIfMissing<RepairsController>(Scope::Session);
    m_searchDebounce.setSingleShot(true);
    m_searchDebounce.setInterval(500);
    // The query is read when the timer fires, not when it starts, so the search runs with the
    // latest text typed.
    connect(&m_searchDebounce, &QTimer::timeout, this, [this] { fire(runCustomerSearch(m_pendingQuery)); });
}

// Gives an empty string when there is no session or the selected location has no id; callers pass
// that on unchanged.
QString AddJobSheetController::locationId() const {
    const SessionState* s = SessionState::current();
    return s ? s->selectedLocation.value().id.value_or(QString()) : QString();
}

void AddJobSheetController::onInit() {
    QVariant arguments;
    if (Navigator* nav = Navigator::instance()) arguments = nav->currentArguments();
    setArguments(arguments);
}

// The settings are copied first because the data lines and form rows built further down read them.
// The argument list is positional: index 1 is the edit flag, index 2 the sheet id and index 3 the
// opener's callback. For example, a list of two entries sets the mode but neither loads a sheet
// nor registers a callback.
void AddJobSheetController::setArguments(const QVariant& arguments) {
    if (const SessionState* s = SessionState::current()) {
        const BusinessSettings& b = s->businessSettings.value();
        if (b.repairModuleSettings.has_value()) {
            RepairModuleSettings settings = *b.repairModuleSettings;
            if (!settings.formFieldLines.has_value())
                settings.formFieldLines = business_settings_model::FormFieldLines{};
            repairModuleSettings.set(settings);
        }
    }
    const bool counts = verifyArgumentsHandler(QStringLiteral("/add-job-sheet"), arguments);
    if (counts) {
        const QVariantList list = arguments.toList();
        // QVariantList::value gives an invalid variant past the end, so a short list reads as "not
        // edit". The type test keeps a string such as "true" from counting as the flag.
        isEdit.set(list.value(1).typeId() == QMetaType::Bool && list.value(1).toBool());
        if (list.size() > 2) fire(getJobSheetData(list.value(2).toString()));
        if (list.size() > 3 && list.value(3).canConvert<RouteCallback>())
            callBack = list.value(3).value<RouteCallback>();
    } else if (const auto& status = repairModuleSettings.value().defaultStatus; status && !status->isEmpty()) {
        statusController.setText(*status);
    }
    // In edit mode this waits for editModeHandler. Building the lines now would fill them with
    // defaults before the stored values are known.
    if (!isEdit.value()) {
        if (const auto series = documents_kit::getVoucherSeriesHelper(QStringLiteral("Job Sheet")))
            voucherSeriesId.set(series->id.value_or(QString()));
        generateDataLine();
        handleDyanmicForms();
    }
    // Taken after the defaults are in place, so an untouched form does not count as changed. An
    // edited sheet gets a second snapshot once its texts are loaded.
    markSaved();
    fire(loadInitData());
}

void AddJobSheetController::onClose() {
    // The opener's follow-up runs once, however the page is left.
    std::function<void()> call = std::move(callBack);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly. Doing this
    // before the call means that a callback leading back here finds nothing to run.
    callBack = nullptr;
    if (call) call();
}

// The two lists load one after the other, and a controller that is not registered is skipped. The
// registry reference stays usable after a wait because it is a singleton, but members may be
// touched only after the self check.
QCoro::Task<> AddJobSheetController::loadInitData() {
    QPointer<AddJobSheetController> self(this);
    isLoading.set(true);
    Registry& r = Registry::instance();
    if (auto* complaints = r.findIfRegistered<RepairComplaintsController>()) co_await complaints->getData();
    if (!self) co_return;
    if (auto* conditions = r.findIfRegistered<RepairConditionsController>()) co_await conditions->getData();
    if (self) isLoading.set(false);
}

// The id is taken by value because the coroutine outlives the caller's argument. When the fetch
// fails the form stays as it was and m_fetched stays false, which makes the save refuse an update.
QCoro::Task<> AddJobSheetController::getJobSheetData(QString id) {
    QPointer<AddJobSheetController> self(this);
    isLoading.set(true);
    const std::optional<JobSheetModel> sheet = co_await RepairServices::getJobSheet(id, locationId());
    if (!self) co_return;
    if (sheet) editModeHandler(*sheet);
    isLoading.set(false);
}

// Copies a stored sheet into the model, the text controllers and the selections. The missing parts
// are filled in first because device and deviceModel are dereferenced below without another check.
void AddJobSheetController::editModeHandler(JobSheetModel sheet) {
    if (!sheet.sparesUsed) sheet.sparesUsed = QList<spare_part_model::SparesUsedModel>{};
    if (!sheet.device.has_value()) sheet.device = RepairDeviceModel{};
    if (!sheet.deviceModel.has_value()) sheet.deviceModel = RepairDeviceModelModel{};
    if (!sheet.dataLines) sheet.dataLines = QList<DataLine>{};
    jobSheet.set(sheet);
    isEdit.set(true);
    // Opens the way for updates: addJobSheetHandler refuses to edit until a sheet with a non-empty
    // id has been loaded.
    m_fetched = sheet.id.has_value() && !sheet.id->isEmpty();
    const AccountModel customer = sheet.customer.has_value() ? *sheet.customer : freshCustomer();
    selectedCustomer.set(customer);
    // The save accepts digits alone, so stored formatting is stripped here: "+00 123-456" becomes
    // "00123456".
    phoneController.setText(customer.phone.value_or(QString()).remove(QRegularExpression(QStringLiteral("[^0-9]"))));
    nameController.setText(customer.name.value_or(QString()));
    serialNumberController.setText(sheet.serialNumber.value_or(QString()));
    passwordController.setText(sheet.password.value_or(QString()));
    complaintsController.setText(sheet.problemReportedByTheCustomer.value_or(QString()));
    conditionController.setText(sheet.conditionOfTheProduct.value_or(QString()));
    servicerController.setText(sheet.servicer.has_value() ? sheet.servicer->name.value_or(QString()) : QString());
    if (sheet.servicer.has_value()) selectedServicer.set(*sheet.servicer);
    commentController.setText(sheet.commentByTechnician.value_or(QString()));
    // Shown with two decimals, so 12.5 reads "12.50" and a missing cost reads "0.00".
    estimatedCostController.setText(QString::number(sheet.estimatedCost.value_or(0), 'f', 2));
    deviceController.setText(sheet.device->name.value_or(QString()));
    modelController.setText(sheet.deviceModel->name.value_or(QString()));
    statusController.setText(sheet.status.value_or(QString()));
    remarksController.setText(sheet.remarks.value_or(QString()));
    // This gives 16 characters in local time, the exact shape readDeliveryDate takes without
    // adding an hour, so an untouched date survives the round trip to the minute.
    if (sheet.expectedDeliveryDate)
        deliveryDateController.setText(
            sheet.expectedDeliveryDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy HH:mm")));
    if (sheet.voucherSeries) voucherSeriesId.set(*sheet.voucherSeries);
    if (sheet.advisor.has_value()) {
        selectedAdvisor.set(*sheet.advisor);
        advisorController.setText(sheet.advisor->name.value_or(QString()));
    }
    // The stored lines must be in place before generateDataLine runs. It matches them by field id
    // and appends a default line just for the fields it does not find.
    dataLines.assign(sheet.dataLines.value_or(QList<DataLine>{}));
    generateDataLine();
    handleDyanmicForms();
    jobSheet.refresh();
    // Comes last, after all the texts are set; taken earlier, the snapshot would make a freshly
    // loaded sheet look edited.
    markSaved();
}

// Clearing the texts changes what entriesNow returns, so the save handler calls markSaved right
// after this. Without that the page would look unsaved at the moment it closes.
void AddJobSheetController::resetHandler() {
    isEdit.set(false);
    m_fetched = false;
    selectedServicer.set(UserModel{});
    selectedCustomer.set(freshCustomer());
    jobSheet.set(freshJobSheet());
    for (TextController* t : {&phoneController, &deliveryDateController, &serialNumberController, &passwordController,
                              &complaintsController, &conditionController, &servicerController, &commentController,
                              &estimatedCostController, &modelController})
        t->clear();
}

QStringList AddJobSheetController::getPermissions(bool edit) {
    return {edit ? QStringLiteral("Edit JobSheet") : QStringLiteral("Add JobSheet")};
}

// The texts come in a fixed order, twelve of them, followed by the picture paths. Comparing two
// such lists therefore notices a changed text as well as an added or removed picture.
QStringList AddJobSheetController::entriesNow() const {
    QStringList texts;
    for (const TextController* t :
         {&phoneController, &nameController, &deviceController, &modelController, &serialNumberController,
          &passwordController, &complaintsController, &conditionController, &commentController,
          &estimatedCostController, &deliveryDateController, &remarksController})
        texts << t->text.value();
    texts << jobSheet.value().attachments;
    return texts;
}

void AddJobSheetController::markSaved() {
    m_snapshot = entriesNow();
}

bool AddJobSheetController::hasUnsavedEntries() const {
    return entriesNow() != m_snapshot;
}

// ---- the optional fields and the custom fields ------------------------------------------------

bool AddJobSheetController::isFeatureEnabledChecker(const QString& key) const {
    return business_settings_model::isFeatureEnabled(repairModuleSettings.value(), key);
}

// A feature that is switched off is not required, whatever its isRequired flag says. A key missing
// from the map yields a default entry and so counts as optional.
bool AddJobSheetController::isFeatureRequired(const QString& key) const {
    if (!isFeatureEnabledChecker(key)) return false;
    const auto& features = repairModuleSettings.value().features;
    return features && features->value(key).isRequired.value_or(false);
}

// Turns a feature key into the caption used by the business. An unknown key, or no registered
// RepairsController, gives the key itself, so the result can go straight into a message.
QString AddJobSheetController::featureCaption(const QString& key) const {
    const RepairsController* r = Registry::instance().findIfRegistered<RepairsController>();
    if (!r) return key;
    if (key == QLatin1String("technician")) return r->getServicerLabel();
    if (key == QLatin1String("advisor")) return r->getAdvisorLabel();
    if (key == QLatin1String("commentByTechnician")) return r->getCommentsByTechnicionLabel();
    if (key == QLatin1String("estimatedCost")) return r->getEstimatedCostLabel();
    if (key == QLatin1String("expectedDeliveryDate")) return r->getExpectedDeliveryDateLabel();
    if (key == QLatin1String("remarks")) return r->getRemarksLabel();
    if (key == QLatin1String("password")) return r->getPasswordLabel();
    if (key == QLatin1String("conditionOfTheProduct")) return r->getProductConditionLabel();
    if (key == QLatin1String("preRepairCheckList")) return r->getCheckListLabel();
    if (key == QLatin1String("attachments")) return r->getAttachmentsLabel();
    return key;
}

void AddJobSheetController::handleDyanmicForms() {
    // Built once a page: in edit mode when the job sheet arrives, else at the start.
    if (m_formsBuilt) return;
    // The lists below are appended to, not replaced, so a second run would show each row twice.
    m_formsBuilt = true;
    // A row holds either a built-in key and no custom field, or an empty key and a custom field.
    // Built-in rows come first in kFeatureOrder, then the additional ones; the general fields go
    // to a list of their own.
    QList<JobSheetDynamicField> fields;
    for (const char* key : kFeatureOrder) {
        const QString k = QString::fromLatin1(key);
        if (k == QLatin1String("technician") && isEdit.value()) continue;  // not changed from the edit form
        if (isFeatureEnabledChecker(k)) fields << JobSheetDynamicField{k, std::nullopt};
    }
    const auto& lines = repairModuleSettings.value().formFieldLines;
    if (lines.has_value())
        for (const CustomFieldWidgetModel& f : lines->additional) fields << JobSheetDynamicField{QString(), f};
    dynamicFormWidgets.appendAll(fields);
    if (lines.has_value()) generalFormWidgets.appendAll(lines->general);
}

// Can be run again without doubling lines, because a field whose id is already present is updated
// in place. The lines are kept in dataLines, outside jobSheet, so jobSheet is refreshed by hand to
// notify its watchers.
void AddJobSheetController::generateDataLine() {
    const auto& lines = repairModuleSettings.value().formFieldLines;
    if (!lines.has_value()) return;
    for (const CustomFieldWidgetModel& f : lines->general) addDataLineItemHandler(f, QStringLiteral("general"));
    for (const CustomFieldWidgetModel& f : lines->additional) addDataLineItemHandler(f, QStringLiteral("additional"));
    jobSheet.refresh();
}

// Merges one field from the settings into dataLines. A stored line whose field has since left the
// settings is not visited, so it keeps its content and goes back with the next save.
void AddJobSheetController::addDataLineItemHandler(const CustomFieldWidgetModel& field, const QString& group) {
    for (qsizetype i = 0; i < dataLines.size(); ++i) {
        if (dataLines.at(i).customFieldId != field.id) continue;
        // Captions and order follow the settings; the stored value and kind stay.
        DataLine line = dataLines.at(i);
        line.group = group;
        line.key = field.title;
        line.sortIndex = field.sortIndex;
        dataLines.replace(i, line);
        return;
    }
    // No line for this field yet: it starts with the field's default value, or an empty string,
    // which the required check in the save treats as missing.
    DataLine line;
    line.customFieldId = field.id;
    line.customFieldType = field.type;
    line.key = field.title;
    line.value = field.defaultValue.value_or(QString());
    line.group = group;
    line.sortIndex = field.sortIndex;
    dataLines.append(line);
}

// Picks where the focus goes after the servicer: the first enabled of comment, cost and delivery
// date. With the comment switched off and the cost on, that is the cost. The nodes are members of
// the controller, so the caller must not delete them or keep them longer than it lives.
FocusNode* AddJobSheetController::getFocusNodeForDynamicForm(const QString& title) {
    if (title == QLatin1String("Servicer")) {
        if (isFeatureEnabledChecker(QStringLiteral("commentByTechnician"))) return &commentFocus;
        if (isFeatureEnabledChecker(QStringLiteral("estimatedCost"))) return &estimatedCostFocus;
        if (isFeatureEnabledChecker(QStringLiteral("expectedDeliveryDate"))) return &deliveryDateFocus;
        return &fallbackFocus;
    }
    return &fallbackFocus;
}

// The limits are inclusive and tested from the widest down: 1366 gives 3 columns, 1365 gives 2.
int AddJobSheetController::getGridCount(int width) {
    if (width >= 1950) return 4;
    if (width >= 1366) return 3;
    if (width >= 768) return 2;
    return 1;
}

// Splits the indexes 0 to count - 1 into rows, the last of which may be shorter: 7 items at 3 a
// row give 0-2, 3-5 and 6. A perRow below 1 is raised to 1, since a step of zero would loop
// forever.
QList<QList<int>> AddJobSheetController::rowsOf(int count, int perRow) {
    QList<QList<int>> rows;
    perRow = std::max(1, perRow);
    for (int i = 0; i < count; i += perRow) {
        QList<int> row;
        for (int j = i; j < std::min(count, i + perRow); ++j) row << j;
        rows << row;
    }
    return rows;
}

int AddJobSheetController::checkListHeight(int lines, int columns, int perLine) {
    if (lines <= 0) return 0;
    columns = std::max(1, columns);
    // Integer division rounded up: 7 lines in 2 columns give (7 + 1) / 2 = 4 rows, so at 40 per
    // line the height is 160.
    return (lines + columns - 1) / columns * perLine;
}

int AddJobSheetController::flowColumns(int width, int tileWidth, int spacing) {
    if (tileWidth <= 0) return 1;
    // n tiles have n - 1 gaps, so one spacing is added to the width to pair each tile with a gap.
    // Width 620 with tiles of 200 and spacing 10 gives 630 / 210 = 3, while width 619 gives 2. At
    // least one column is returned even when the tile does not fit.
    return std::max(1, (width + spacing) / (tileWidth + spacing));
}

// ---- saving ------------------------------------------------------------------------------------

AddJobSheetController::DeliveryDate AddJobSheetController::readDeliveryDate(const QString& text) {
    if (text.isEmpty()) return {};
    if (text.size() < 10) return {false, std::nullopt};
    // A bare date gets 18:00, so "05-03-2024" becomes "05-03-2024 18:00". Text of any other length
    // gets the same suffix and then fails to parse: "05-03-2024 9:00" has 15 characters and is
    // refused.
    const QString full = text.size() == 16 ? text : text + QStringLiteral(" 18:00");
    QDateTime d = QDateTime::fromString(full, QStringLiteral("dd-MM-yyyy HH:mm"));
    // A day that does not exist ("31-02-2024") or a wrong shape is refused, never sent as none.
    if (!d.isValid()) return {false, std::nullopt};
    return {true, d};
}

// Empty until a save has passed all its checks, then the JSON of the latest attempt, whether or
// not that succeeded.
QByteArray AddJobSheetController::saveBody() const {
    return m_lastBody;
}

// Checks the form, merges the inputs into a copy of the model, sends it and then leaves the page.
// The checks run from general to specific, and each failing one shows its own message and stops.
// Nothing waits before the send, so the form cannot change between the checks and the merge.
QCoro::Task<> AddJobSheetController::addJobSheetHandler() {
    // The guard sits in the coroutine frame until the handler ends, so it also covers the wait for
    // the service.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    const bool edit = isEdit.value();
    const auto refuse = [](const QString& message) { snackbarV2(AlertType::error, message); };
    // The route sets isEdit before the sheet has arrived. Until then, or after a failed fetch,
    // jobSheet is still the blank one without the stored id.
    if (edit && !m_fetched) {
        refuse(QStringLiteral("The job sheet has not loaded yet, so it cannot be updated"));
        co_return;
    }
    // 1. The required inputs of the form.
    bool filled = !deviceController.text.value().isEmpty() && !modelController.text.value().isEmpty() &&
                  !serialNumberController.text.value().isEmpty() && !complaintsController.text.value().isEmpty();
    const auto& lines = repairModuleSettings.value().formFieldLines;
    if (lines.has_value())
        for (const auto* group : {&lines->general, &lines->additional})
            for (const CustomFieldWidgetModel& f : *group) {
                // Just the text, number and select kinds are checked for a value; a required field
                // of another kind passes. A value made of spaces counts as blank.
                if (!f.isRequired.value_or(false)) continue;
                const QString t = f.type.value_or(QString());
                if (t != QLatin1String("text") && t != QLatin1String("number") && t != QLatin1String("select"))
                    continue;
                for (const DataLine& l : dataLines)
                    if (l.customFieldId == f.id && l.value.value_or(QString()).trimmed().isEmpty()) filled = false;
            }
    // The optional fields the business made required.
    const std::pair<const char*, bool> features[] = {
        {"technician", !selectedServicer.value().id.value_or(QString()).isEmpty()},
        {"advisor", !selectedAdvisor.value().id.value_or(QString()).isEmpty()},
        {"commentByTechnician", !commentController.text.value().trimmed().isEmpty()},
        {"estimatedCost", !estimatedCostController.text.value().trimmed().isEmpty()},
        {"expectedDeliveryDate", !deliveryDateController.text.value().trimmed().isEmpty()},
        {"remarks", !remarksController.text.value().trimmed().isEmpty()},
        {"password", !passwordController.text.value().isEmpty()},
        {"conditionOfTheProduct", !conditionController.text.value().trimmed().isEmpty()}};
    // Misses are gathered into one flag instead of stopping at the first, so showFieldErrors runs
    // once after every field has been looked at.
    for (const auto& [key, given] : features)
        // The servicer is picked only on a new job sheet.
        if (!given && isFeatureRequired(QString::fromLatin1(key)) &&
            !(edit && QLatin1String(key) == QLatin1String("technician")))
            filled = false;
    if (!filled) {
        if (showFieldErrors) showFieldErrors();
        refuse(QStringLiteral("Please fill in the required field"));
        co_return;
    }
    const QString phoneText = phoneController.text.value().trimmed();
    if (phoneText.isEmpty()) {
        refuse(QStringLiteral("Please Enter Customer Phone Number"));
        co_return;
    }
    const JobSheetModel& current = jobSheet.value();
    // The non-empty texts checked above are not enough: a typed name that was never picked from
    // the list has no id. Picking another device also resets the model, so this holds the save
    // back until a new model is chosen.
    if (!current.device.has_value() || !current.device->id || current.device->id->isEmpty() ||
        !current.deviceModel.has_value() || !current.deviceModel->id || current.deviceModel->id->isEmpty()) {
        refuse(QStringLiteral("Please select a device and model"));
        co_return;
    }
    if (statusController.text.value().isEmpty()) {
        refuse(QStringLiteral("Please select jobsheet status"));
        co_return;
    }
    // A phone that is not a whole number, or a cost that is not a number, is refused: never sent as 0.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    // At most 15 digits always fit a 64-bit integer, so the toLongLong below cannot overflow.
    if (!digits.match(phoneText).hasMatch()) {
        refuse(QStringLiteral("Please Enter A Valid Customer Phone Number"));
        co_return;
    }
    const QString costText = estimatedCostController.text.value().trimmed();
    bool costOk = true;
    const double cost = costText.isEmpty() ? 0.0 : costText.toDouble(&costOk);
    if (!costOk || !std::isfinite(cost)) {
        refuse(QStringLiteral("Please Enter A Valid ") + featureCaption(QStringLiteral("estimatedCost")));
        co_return;
    }
    const DeliveryDate delivery = readDeliveryDate(deliveryDateController.text.value());
    if (!delivery.valid) {
        refuse(QStringLiteral("Please Enter A Valid Delivery Date"));
        co_return;
    }

    // Starts from the current model so that what has no text controller, such as the id, pictures,
    // accessories and check list, is carried along.
    JobSheetModel js = current;
    js.location = locationId();
    AccountModel customer;
    customer.id = selectedCustomer.value().id;
    customer.name = nameController.text.value();
    // Going through a number drops leading zeros: "00123" is sent as "123".
    customer.phone = QString::number(phoneText.toLongLong());
    js.customer = customer;
    // People are sent as references, so everything but the id is left out.
    const auto idOnly = [](const UserModel& u) {
        UserModel only;
        only.id = u.id;
        return only;
    };
    if (selectedServicer.value().id && !selectedServicer.value().id->isEmpty())
        js.servicer = idOnly(selectedServicer.value());
    if (selectedAdvisor.value().id && !selectedAdvisor.value().id->isEmpty())
        js.advisor = idOnly(selectedAdvisor.value());
    if (delivery.value) js.expectedDeliveryDate = delivery.value;
    js.serialNumber = serialNumberController.text.value();
    js.password = passwordController.text.value();
    js.problemReportedByTheCustomer = complaintsController.text.value();
    js.conditionOfTheProduct = conditionController.text.value();
    js.commentByTechnician = commentController.text.value();
    js.status = statusController.text.value();
    js.estimatedCost = cost;
    js.voucherSeries = voucherSeriesId.value();
    js.remarks = remarksController.text.value();
    js.dataLines = dataLines.value();
    // Keeps the model in step with what is sent, so a failed save leaves the entries in place for
    // another try. The reference current points into the old value and must not be read after
    // this.
    jobSheet.set(js);

    QPointer<AddJobSheetController> self(this);
    // Created before the wait, so that stillShown can compare against the page the save began on.
    const PageWatch page;
    const auto print = openPrintDialog;  // the controller may be gone when the answer comes
    isLoading.set(true);
    m_lastBody = jobSheetModelToJson(js);  // what the service writes for it: the form's test hook
    const std::optional<JobSheetModel> saved =
        edit ? co_await RepairServices::editJobSheet(js) : co_await RepairServices::addJobSheet(js);
    if (self) isLoading.set(false);
    // On failure the form stays open with its entries, and neither the reset nor the follow-up
    // steps run.
    if (!saved) co_return;
    const JobSheetModel copy = *saved;
    const bool onPage = self && page.stillShown();
    if (onPage) {
        // The order matters: reset, then a new snapshot so nothing looks unsaved, then close.
        // Closing may destroy the controller, so from there on just local copies are used.
        resetHandler();
        markSaved();
        Q_ASSERT(closePage);
        if (closePage) closePage();  // the route goes, and the opener's callback runs
    }
    add_job_sheet::afterSaveSteps(copy, !edit, onPage, print);
}

// Kept apart from the controller because it may run after the controller is gone; all it needs
// comes in as arguments. The message appears for every successful save, the WhatsApp step belongs
// to new sheets and printing to a page that was still shown.
void add_job_sheet::afterSaveSteps(const JobSheetModel& saved, bool added, bool onItsPage,
                                   const std::function<void(const JobSheetModel&)>& print) {
    snackbarV2(AlertType::success, added ? QStringLiteral("Added") : QStringLiteral("Updated"));
    if (added) {
        QString phone = saved.customer.has_value() ? saved.customer->phone.value_or(QString()) : QString();
        phone.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // The number comes from the service's answer and is reduced to digits first. It needs at
        // least 8 of them: "1234567" sends nothing.
        if (phone.size() > 7) fire(repairs_kit::repair_helpers::sendLocalWhatsAppMessageAddJobSheet(saved));
    }
    // Over another page (the user left the form, or opened one over it) nothing opens.
    Q_ASSERT(!onItsPage || print);
    if (onItsPage && print) print(saved);
}

// ---- pictures ----------------------------------------------------------------------------------

void AddJobSheetController::selectImageHandler() {
    // A hook that is not set stops a debug build here, while a release build does nothing. The
    // other hooks follow the same pattern.
    Q_ASSERT(openSourceSheet);
    if (openSourceSheet) openSourceSheet(this);
}

QCoro::Task<> AddJobSheetController::pickImage(QString source) {
    QPointer<AddJobSheetController> self(this);
    // Any source other than "camera" opens the gallery.
    const PictureResult r = co_await PicturePicker::instance().pick(
        {.source = source == QLatin1String("camera") ? PictureSource::camera : PictureSource::gallery, .quality = 70});
    if (!self) co_return;
    tellPickFailure(r);
    // A cancelled or failed pick ends here. Of several pictures, the first is uploaded.
    if (!r.picked() || r.pictures.isEmpty()) co_return;
    co_await imageUploadHandler(r.pictures.first().path);
}

// The picture is uploaded at once, but the sheet refers to it just in memory until the next save.
// What is stored is the path returned by the service, not the local file's path.
QCoro::Task<> AddJobSheetController::imageUploadHandler(QString path) {
    if (path.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Image First"));
        co_return;
    }
    QPointer<AddJobSheetController> self(this);
    const std::optional<MediaModel> media = co_await RepairServices::repairImageUpload(path);
    if (!self || !media) co_return;
    jobSheet.update([&](JobSheetModel& js) { js.attachments.append(media->path.value_or(QString())); });
}

QCoro::Task<> AddJobSheetController::imageRemoveHandler(QString path) {
    QPointer<AddJobSheetController> self(this);
    Q_ASSERT(confirmRemove);
    // Without a dialog hook a release build removes the picture unasked. The path leaves the
    // sheet's list, first match only, and the change reaches the service with the next save.
    const bool yes =
        confirmRemove ? co_await confirmRemove(QStringLiteral("Are you sure want to remove this image ?")) : true;
    if (!self || !yes) co_return;
    jobSheet.update([&](JobSheetModel& js) { js.attachments.removeOne(path); });
}

// ---- lookups -----------------------------------------------------------------------------------

QCoro::Task<> AddJobSheetController::handlePhoneNumberSearch() {
    const QString phone = phoneController.text.value().trimmed();
    if (phone.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter customer phone first"));
        co_return;
    }
    // Cleared before the search, so that a miss cannot leave the previous customer's id attached
    // to the new phone number.
    nameController.clear();
    selectedCustomer.set(freshCustomer());
    QPointer<AddJobSheetController> self(this);
    QueryParams q;
    q.add(QStringLiteral("search"), phone)
        .add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    const std::optional<RecordPage<AccountModel>> page = co_await MasterServices::searchAccounts(locationId(), q);
    if (!self) co_return;
    // The first hit is taken as the customer. With a usable id the focus moves on to the service
    // type; on a miss, a failed call or a hit without an id it goes to the name, to be typed in.
    if (page && !page->page.docs.isEmpty()) {
        const AccountModel first = page->page.docs.first();
        selectedCustomer.set(first);
        if (first.id && !first.id->isEmpty()) {
            nameController.setText(first.name.value_or(QString()));
            serviceTypeFocus.requestFocus();
            co_return;
        }
    }
    nameFocus.requestFocus();
}

void AddJobSheetController::searchCustomersHandler(const QString& query) {
    m_pendingQuery = query;
    // Starting a running timer restarts it. Typing "a" and then "ab" 200 ms later gives one
    // search, for "ab", 500 ms after the second key.
    m_searchDebounce.start();
}

// Returns nullopt when the call fails and an empty list when nothing matches, so callers can tell
// the two apart. No member is used, so nothing has to be checked after the wait.
QCoro::Task<std::optional<QList<AccountModel>>> AddJobSheetController::findAccounts(QString text) {
    const SessionState* s = SessionState::current();
    QueryParams q;
    q.add(QStringLiteral("search"), text.trimmed())
        .add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    std::optional<RecordPage<AccountModel>> page =
        co_await MasterServices::searchAccounts(s ? s->selectedLocation.value().id.value_or(QString()) : QString(), q);
    if (!page) co_return std::nullopt;
    co_return std::move(page->page.docs);
}

QCoro::Task<> AddJobSheetController::runCustomerSearch(QString query) {
    QPointer<AddJobSheetController> self(this);
    const auto found = co_await findAccounts(query);
    if (!self) co_return;
    // An empty or failed answer keeps the earlier list; the refresh below notifies the watchers in
    // either case.
    if (found && !found->isEmpty()) customersList.assign(*found);
    customersList.refresh();
}

// Reduces the phone to digits as editModeHandler does, since the save refuses anything else.
void AddJobSheetController::setCustomer(const AccountModel& account) {
    nameController.setText(account.name.value_or(QString()));
    phoneController.setText(account.phone.value_or(QString()).remove(QRegularExpression(QStringLiteral("[^0-9]"))));
    selectedCustomer.set(account);
}

QCoro::Task<> AddJobSheetController::getAccessories(QString deviceId) {
    QPointer<AddJobSheetController> self(this);
    const auto list = co_await RepairServices::getAllAccessories(deviceId);
    if (self && list) accessoriesList.assign(*list);
}

// A model belongs to a device, so the earlier choice is dropped from both the text and the model
// data. The accessories of the new device are fetched in the background, and a failed fetch leaves
// the list as it was.
void AddJobSheetController::onDeviceSelected(const RepairDeviceModel& device) {
    modelController.clear();
    jobSheet.update([&](JobSheetModel& js) {
        js.deviceModel = RepairDeviceModelModel{};
        if (!js.device.has_value()) js.device = RepairDeviceModel{};
        js.device->id = device.id;
    });
    fire(getAccessories(device.id.value_or(QString())));
}

void AddJobSheetController::onModelSelected(const RepairDeviceModelModel& model) {
    // Must come before checkListInit, which reads its lines from the model stored in jobSheet.
    jobSheet.update([&](JobSheetModel& js) { js.deviceModel = model; });
    checkListInit();
}

// Replaces the whole list, so answers given for an earlier model are lost. Each line starts
// without an answer, and a model without a check list gives an empty list.
void AddJobSheetController::checkListInit() {
    jobSheet.update([](JobSheetModel& js) {
        QList<job_sheet_model::CheckList> lines;
        if (js.deviceModel.has_value() && js.deviceModel->checkList.has_value())
            for (const QString& t : js.deviceModel->checkList->checkLines) {
                job_sheet_model::CheckList line;
                line.title = t;
                lines << line;
            }
        js.checkList = lines;
    });
}

// An index outside the list is ignored, which covers a tap that arrives after the list was rebuilt
// shorter. Passing nullopt takes the answer back.
void AddJobSheetController::setCheckAnswer(int index, std::optional<bool> value) {
    jobSheet.update([&](JobSheetModel& js) {
        if (js.checkList && index >= 0 && index < js.checkList->size()) (*js.checkList)[index].value = value;
    });
}

bool AddJobSheetController::isAccessoryTicked(const QString& id) const {
    const auto& list = jobSheet.value().accessories;
    if (!list) return false;
    for (const auto& a : *list)
        if (a.id == id) return true;
    return false;
}

// index points into accessoriesList, the offered ones, while the ticked ones live in jobSheet and
// are matched by id. isSelected is the state before the tap, so true unticks. With edit set, an
// entry already ticked is changed and no new one is added.
QCoro::Task<> AddJobSheetController::selectAccessoriesHandler(bool isSelected, int index, bool edit) {
    if (index < 0 || index >= accessoriesList.size() || !jobSheet.value().accessories) co_return;
    // A copy, because accessoriesList may be replaced while the dialog is open. The lambdas below
    // capture it by reference, which works since it lives in the coroutine frame.
    const RepairAccessoriesModel acc = accessoriesList.at(index);
    QPointer<AddJobSheetController> self(this);
    const auto entryOf = [&]() -> AccessoryEntry {
        for (const auto& a : *jobSheet.value().accessories)
            if (a.id == acc.id) return {a.sn.value_or(QString()), a.note.value_or(QString())};
        return {};
    };
    const auto make = [&](const AccessoryEntry& e) {
        job_sheet_model::Accessories a;
        a.id = acc.id;
        a.name = acc.name;
        a.sn = e.sn;
        a.note = e.note;
        return a;
    };
    if (edit) {
        Q_ASSERT(editAccessory);
        if (!editAccessory) co_return;
        const auto entry = co_await editAccessory(acc, entryOf());
        if (!self || !entry) co_return;
        jobSheet.update([&](JobSheetModel& js) {
            for (auto& a : *js.accessories)
                if (a.id == acc.id) a = make(*entry);
        });
        co_return;
    }
    if (isSelected) {
        jobSheet.update([&](JobSheetModel& js) {
            js.accessories->removeIf([&](const job_sheet_model::Accessories& a) { return a.id == acc.id; });
        });
        co_return;
    }
    // The dialog comes before the tick, so cancelling it leaves the accessory unticked. The list
    // is checked again afterwards because jobSheet may have changed meanwhile.
    if (acc.isSnRequired.value_or(false)) {
        Q_ASSERT(editAccessory);
        if (!editAccessory) co_return;
        const auto entry = co_await editAccessory(acc, {});
        if (!self || !entry || !jobSheet.value().accessories) co_return;
        jobSheet.update([&](JobSheetModel& js) { js.accessories->append(make(*entry)); });
        co_return;
    }
    job_sheet_model::Accessories plain;
    plain.id = acc.id;
    plain.name = acc.name;
    jobSheet.update([&](JobSheetModel& js) { js.accessories->append(plain); });
}

QString AddJobSheetController::appendSuggestion(const QString& current, const QString& title) {
    // "No power" followed by "Broken screen" gives "No power,Broken screen". Duplicates are not
    // filtered, so picking a title twice adds it twice.
    return current.isEmpty() ? title : current + QLatin1Char(',') + title;
}

// The suggestion is added to the typed text instead of replacing it. A kind other than
// "complaints" or "conditions" is ignored.
void AddJobSheetController::addSuggestion(const QString& kind, const QString& title) {
    if (kind == QLatin1String("complaints"))
        complaintsController.setText(appendSuggestion(complaintsController.text.value(), title));
    else if (kind == QLatin1String("conditions"))
        conditionController.setText(appendSuggestion(conditionController.text.value(), title));
}

}  // namespace kemora
