/*
 * Gathers one customer and a list of device lines into a bundle held in memory. A debounced search
 * fills customersList, while setCustomer and the phone lookup set selectedCustomer. Device and
 * model picks collect in jobSheet, and the other line details stay in the text controllers and
 * selectedServicer. itemLineAddHandler joins these into one line, appends it to bundle and resets
 * the inputs for the next. saveHandler checks the customer first, then the lines.
 */
#include "app/modules/repairs/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QJsonObject>
#include <QPointer>

namespace kemora {

AddJobsheetBundleController::AddJobsheetBundleController(QObject* parent) : Controller(parent) {
    jobSheet.set(freshLine());
    JobSheetBundleModel b;
    b.serviceType = QStringLiteral("Carry in");
    bundle.set(b);
    AccountModel none;
    none.type = QString();
    selectedCustomer.set(none);
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairsController>(Scope::Session);
    m_searchDebounce.setSingleShot(true);
    m_searchDebounce.setInterval(500);
    // The query is read when the timer fires, not when it starts, so the search uses the latest
    // text.
    connect(&m_searchDebounce, &QTimer::timeout, this, [this] { fire(runCustomerSearch(m_pendingQuery)); });
}

void AddJobsheetBundleController::searchCustomersHandler(const QString& query) {
    m_pendingQuery = query;
    // Starting a running timer restarts it: with "an" at 0 ms and "ann" at 300 ms, one search
    // runs, at about 800 ms, for "ann".
    m_searchDebounce.start();
}

// The query is taken by value because the coroutine outlives the caller's string and
// m_pendingQuery may change during the wait.
QCoro::Task<> AddJobsheetBundleController::runCustomerSearch(QString query) {
    QPointer<AddJobsheetBundleController> self(this);
    const auto found = co_await AddJobSheetController::findAccounts(query);
    // The controller can be destroyed while the request is pending, so no member may be touched
    // before this check.
    if (!self) co_return;
    // A failed or empty result leaves the earlier list in place; the refresh below runs either
    // way.
    if (found && !found->isEmpty()) customersList.assign(*found);
    customersList.refresh();
}

void AddJobsheetBundleController::setCustomer(const AccountModel& account) {
    nameController.setText(account.name.value_or(QString()));
    phoneController.setText(account.phone.value_or(QString()));
    selectedCustomer.set(account);
}

JobSheetModel AddJobsheetBundleController::freshLine() {
    JobSheetModel js;
    js.serviceType = QStringLiteral("Carry in");
    js.device = repair_master_model::RepairDeviceModel{};
    js.deviceModel = repair_master_model::RepairDeviceModelModel{};
    return js;
}

void AddJobsheetBundleController::onInit() {
    const SessionState* s = SessionState::current();
    settings_model::RepairFormSettings settings;
    if (s && s->settingsModel.value().repair.has_value() &&
        s->settingsModel.value().repair->repairFormSettings.has_value())
        settings = *s->settingsModel.value().repair->repairFormSettings;
    // Without a session or stored repair settings, this publishes the default-constructed
    // settings.
    repairFormSettings.set(settings);
    if (settings.defaultStatus) statusController.setText(*settings.defaultStatus);
}

QCoro::Task<> AddJobsheetBundleController::handlePhoneNumberSearch() {
    const QString phone = phoneController.text.value().trimmed();
    if (phone.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter customer phone first"));
        co_return;
    }
    // The old customer is dropped before the request, so a failed lookup cannot leave the previous
    // customer paired with the new phone number.
    nameController.clear();
    AccountModel none;
    none.type = QString();
    selectedCustomer.set(none);
    QPointer<AddJobsheetBundleController> self(this);
    const SessionState* s = SessionState::current();
    QueryParams q;
    q.add(QStringLiteral("search"), phone)
        .add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    const auto page =
        co_await MasterServices::searchAccounts(s ? s->selectedLocation.value().id.value_or(QString()) : QString(), q);
    if (!self || !page) co_return;
    if (!page->page.docs.isEmpty()) {
        const AccountModel first = page->page.docs.first();
        selectedCustomer.set(first);
        // Only a match with an id fills the name and moves on to the service type; otherwise focus
        // goes to the name field for typing.
        if (first.id && !first.id->isEmpty()) {
            nameController.setText(first.name.value_or(QString()));
            serviceTypeFocus.requestFocus();
            co_return;
        }
    }
    nameFocus.requestFocus();
}

void AddJobsheetBundleController::onDeviceSelected(const repair_master_model::RepairDeviceModel& device) {
    jobSheet.update([&](JobSheetModel& js) {
        // The model is reset because it belonged to the previously picked device. Only the id is
        // kept here; itemLineAddHandler takes the name from the text field.
        js.deviceModel = repair_master_model::RepairDeviceModelModel{};
        js.device = repair_master_model::RepairDeviceModel{};
        js.device->id = device.id;
    });
}

void AddJobsheetBundleController::onModelSelected(const repair_master_model::RepairDeviceModelModel& model) {
    jobSheet.update([&](JobSheetModel& js) { js.deviceModel = model; });
}

void AddJobsheetBundleController::itemLineAddHandler() {
    JobSheetModel line;
    repair_master_model::RepairDeviceModel device;
    device.id = jobSheet.value().device.has_value() ? jobSheet.value().device->id : std::nullopt;
    device.name = deviceController.text.value();
    line.device = device;
    line.deviceModel = jobSheet.value().deviceModel;
    line.servicer = selectedServicer.value();
    line.serialNumber = serialNumberController.text.value();
    line.problemReportedByTheCustomer = complaintsController.text.value();
    line.conditionOfTheProduct = conditionController.text.value();
    bundle.update([&](JobSheetBundleModel& b) { b.itemLines.append(line); });
    // This must follow the append, which has copied the inputs. A fresh jobSheet also keeps the
    // next line from inheriting this device's id and model.
    jobSheet.set(freshLine());
    for (TextController* t : {&serialNumberController, &complaintsController, &conditionController, &modelController,
                              &deviceController, &servicerController})
        t->clear();
    selectedServicer.set(UserModel{});
}

void AddJobsheetBundleController::itemLineRemoveHandler(int index) {
    bundle.update([&](JobSheetBundleModel& b) {
        // With three lines, indexes 0 to 2 remove one; -1 or 3 changes nothing.
        if (index >= 0 && index < b.itemLines.size()) b.itemLines.removeAt(index);
    });
}

bool AddJobsheetBundleController::saveHandler() {
    // The id decides, not the name: a name typed by hand without a selected account is refused.
    if (!selectedCustomer.value().id || selectedCustomer.value().id->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select customer"));
        return false;
    }
    if (bundle.value().itemLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please add job sheet"));
        return false;
    }
    // No request for bundles exists: say so rather than end without a word.
    snackbarV2(AlertType::info, notAvailableText());
    return true;
}

// Adds the title to the text already in the matching field; a kind other than these two is
// ignored.
void AddJobsheetBundleController::addSuggestion(const QString& kind, const QString& title) {
    if (kind == QLatin1String("complaints"))
        complaintsController.setText(AddJobSheetController::appendSuggestion(complaintsController.text.value(), title));
    else if (kind == QLatin1String("conditions"))
        conditionController.setText(AddJobSheetController::appendSuggestion(conditionController.text.value(), title));
}

}  // namespace kemora
