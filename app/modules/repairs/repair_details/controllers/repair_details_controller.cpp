/*
 * Loads one job sheet for the detail page and derives what is drawn from it: the steps of the
 * status log, a status colour, feature switches and device icons. onInit takes the settings from
 * the session and the id from the route's arguments, then starts getJobSheetData, which publishes
 * the sheet and rebuilds the log; reload repeats the load for the sheet now held. The derivations
 * are static functions that read no member, so they can be called without a loaded controller.
 */
#include "app/modules/repairs/repair_details/controllers/repair_details_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/data/theme/color_helper.h"
#include "app/helpers/repair_helpers.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

// The status controller is optional here: without it the list is empty, and the callers have to
// cope with finding no status.
QList<RepairStatusModel> repairStatusMaster() {
    if (auto* statuses = Registry::instance().findIfRegistered<RepairStatusController>())
        return statuses->repairStatusList.value();
    return {};
}

}  // namespace

RepairDetailsController::RepairDetailsController(QObject* parent) : Controller(parent) {}

void RepairDetailsController::onInit() {
    if (const SessionState* s = SessionState::current()) {
        const BusinessSettings settings = s->businessSettings.value();
        // Without a session or repair settings, repairSettings keeps the value it had.
        if (settings.repairModuleSettings) repairSettings = *settings.repairModuleSettings;
    }
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const QString id = firstArgumentText(nav->currentArguments());
    if (id.isEmpty()) return;
    // Not awaited, so onInit returns while the sheet is still loading; isLoading tells when it is
    // done.
    auto task = getJobSheetData(id);
    Q_UNUSED(task);
}

// The id is taken by value because the coroutine outlives the caller's string; reload, for one,
// passes a temporary.
QCoro::Task<> RepairDetailsController::getJobSheetData(QString id) {
    QPointer<RepairDetailsController> self(this);
    // Numbers the loads so that the last one started wins. If load 1 answers after load 2 has
    // begun, 1 != 2 drops its answer and leaves isLoading on for load 2 to clear.
    const quint64 load = ++m_load;
    isLoading.set(true);
    QString location;
    if (const SessionState* s = SessionState::current()) location = s->selectedLocation.value().id.value_or(QString());
    const std::optional<JobSheetModel> loaded = co_await RepairServices::getJobSheet(id, location);
    if (!self || load != m_load) co_return;  // a newer load is on its way: its answer counts
    // A failed load keeps the earlier sheet and log and only ends the loading state. On success
    // the sheet is set first, because the log is generated from it.
    if (loaded) {
        jobSheet.set(*loaded);
        generateStatusLogData();
    }
    isLoading.set(false);
}

QCoro::Task<> RepairDetailsController::reload() {
    return getJobSheetData(jobSheet.value().id.value_or(QString()));
}

void RepairDetailsController::generateStatusLogData() {
    statusLogData.assign(statusLogSteps(jobSheet.value(), repairStatusMaster(), timing::now().date()));
}

// Starts with an "Added" step that is always done, then adds one step per status change. Today's
// date is a parameter, so the function does not read the clock. With statuses Received, Repairing,
// Ready and a sheet in Received, k is 0: log 0 is done, log 1 is current and log 2 is neither.
QList<CustomStepperDataModel> RepairDetailsController::statusLogSteps(const JobSheetModel& sheet,
                                                                      const QList<RepairStatusModel>& statuses,
                                                                      const QDate& today) {
    // Stays -1 when the sheet has no status or the list lacks it; then no log step is done and the
    // first one is current.
    qsizetype k = -1;
    for (qsizetype i = 0; i < statuses.size(); ++i)
        if (sheet.status && statuses[i].name == sheet.status) {
            k = i;
            break;
        }
    QList<CustomStepperDataModel> steps;
    // A missing or invalid creation time falls back to today, so the first step has a date to
    // show.
    const QDate added = sheet.createdAt && sheet.createdAt->isValid() ? sheet.createdAt->toLocalTime().date() : today;
    steps.append(
        {.title = QStringLiteral("Added"), .subtitle = added.toString(QStringLiteral("dd-MM-yyyy")), .isDone = true});
    qsizetype i = 0;
    for (const job_sheet_model::RepairLogModel& log : sheet.logs.value_or(QList<job_sheet_model::RepairLogModel>{})) {
        // Skipped before i is advanced, so logs of other types do not shift the numbering of the
        // status steps.
        if (log.type != QStringLiteral("StatusChangeLog")) continue;
        const QString date = log.date && log.date->isValid()
                                 ? log.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy"))
                                 : QString();
        steps.append(
            {.title = log.status.value_or(QString()), .subtitle = date, .isDone = i <= k, .isCurrent = i == k + 1});
        ++i;
    }
    return steps;
}

// Gives no colour when no status has that name, which lets the caller tell an unknown status from
// one with a missing or unreadable colour; the latter gets the fallback.
std::optional<QColor> RepairDetailsController::currentStatusColor(const QString& status,
                                                                  const QList<RepairStatusModel>& statuses) {
    for (const RepairStatusModel& s : statuses) {
        if (s.name != status) continue;
        // Completed statuses take their colour from the shared helper, so their own colour text is
        // not parsed here.
        if (s.isCompleted.value_or(false)) return repair_helpers::indicatorColorFor(status, statuses);
        return parseStatusColorText(s.color.value_or(QString())).value_or(statusFallbackColor());
    }
    return std::nullopt;
}

// No feature map, an unknown name and an unset flag all count as off; only an explicit true turns
// a feature on.
bool RepairDetailsController::featureEnabled(const RepairModuleSettings& settings, const QString& name) {
    if (!settings.features) return false;
    const auto it = settings.features->constFind(name);
    return it != settings.features->cend() && it->isEnabled.value_or(false);
}

QString RepairDetailsController::getDeviceTypeImage(const QString& type) {
    // Case does not matter, but the whole word must match: "Laptop" gets the laptop icon, while
    // "Laptop 15" ends up with the general one.
    const QString t = type.toLower();
    if (t == QLatin1String("mobile")) return QStringLiteral("assets/svg/mobile_icon.svg");
    if (t == QLatin1String("laptop")) return QStringLiteral("assets/svg/laptop-icon.svg");
    if (t == QLatin1String("tablet")) return QStringLiteral("assets/svg/tablet-icon.svg");
    if (t == QLatin1String("desktop")) return QStringLiteral("assets/svg/desktop_icon.svg");
    if (t == QLatin1String("printer")) return QStringLiteral("assets/svg/printer_icon.svg");
    return QStringLiteral("assets/svg/other_icon.svg");
}

}  // namespace kemora
