/*
 * Loads the source catalogue and the business's settings side by side and lays switch presses over
 * them. A press joins m_pending, showPending replays that queue over m_accepted into crmSettings,
 * and sendPending works it off. The coroutines that touch members after a wait hold a QPointer to
 * the controller and stop if it is gone.
 */
#include "app/modules/crm/lead_source/controllers/lead_source_controller.h"

#include "app/data/api/services/crm_services.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace kemora {

void LeadSourceController::onInit() {
    auto settings = getCrmSettingsData();
    Q_UNUSED(settings);
    // The columns must stand before any row is made, as sourceRow builds its rows from them.
    getTableHead();
    grid.heldRowCount = [this] { return leadSources.size(); };
    auto load = getData();
    Q_UNUSED(load);
}

QCoro::Task<> LeadSourceController::getCrmSettingsData() {
    QPointer<LeadSourceController> self(this);
    auto call = CrmServices::getCrmSettingsData();
    const std::optional<CrmSettingsModel> settings = co_await std::move(call);
    // After a failed load settingsLoaded stays false, so presses go on being ignored.
    if (!self || !settings) co_return;
    m_accepted = settings->leadSources;
    // showPending replaces only leadSources in the current settings, so the loaded ones have to be
    // stored first.
    crmSettings.set(*settings);
    showPending();
    settingsLoaded.set(true);
}

void LeadSourceController::getTableHead() {
    QList<GridColumn>& columns = grid.tableColumns;
    columns.clear();
    columns << hiddenIdColumn(false) << serialNumberColumn();
    columns << GridColumn{.key = QStringLiteral("title"),
                          .title = QStringLiteral("Name"),
                          .width = {250, false},
                          .minWidth = {250, false}};
    columns << GridColumn{.key = QStringLiteral("logo"),
                          .title = QStringLiteral("Logo"),
                          .width = {250, false},
                          .minWidth = {250, false}};
    columns << GridColumn{
        .key = QStringLiteral("description"), .title = QStringLiteral("Description"), .width = {200, false}};
    // Drawn as the switch by the screen.
    columns << GridColumn{.key = QStringLiteral("isActive"),
                          .title = QStringLiteral("Status"),
                          .width = {100, false},
                          .minWidth = {100, false},
                          .enableSorting = false,
                          .filterItem = false};
}

// position counts from 1. The isActive cell stays empty because the switch is painted from
// isActive(), not from the row.
GridRow LeadSourceController::sourceRow(const LeadSourceModel& source, int position) const {
    const QString id = source.id.value_or(QString());
    const QString logo = source.logo.value_or(QString());
    const QString description = source.description.value_or(QString());
    return makeRow(grid.tableColumns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("title"), source.title.value_or(QString())},
                    {QStringLiteral("logo"), logo.isEmpty() ? QStringLiteral("N/A") : logo},
                    {QStringLiteral("description"), description.isEmpty() ? QStringLiteral("N/A") : description},
                    {QStringLiteral("isActive"), QString()}});
}

QCoro::Task<> LeadSourceController::getData() {
    QPointer<LeadSourceController> self(this);
    isLoading.set(true);
    grid.tableLoading.set(true);
    auto call = CrmServices::getAllCrmLeadSources();
    const std::optional<QList<LeadSourceModel>> list = co_await std::move(call);
    if (!self) co_return;
    if (list) {
        leadSources.assign(*list);
        // Set before totalDocs, whose change makes the pager rebuild and read this value.
        to.set(list->size());
        totalDocs.set(list->size());
    }
    grid.tableLoading.set(false);
    isLoading.set(false);
}

void LeadSourceController::getPageData(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    auto load = getData();
    Q_UNUSED(load);
}

// Reads the list with pending changes, not m_accepted, so a switch turns before the server has
// answered.
bool LeadSourceController::isActive(const QString& sourceId) const {
    for (const LeadSourceModel& s : crmSettings.value().leadSources)
        if (s.id.value_or(QString()) == sourceId) return true;
    return false;
}

// Works on its own copy. Switching B in [A, B, C] gives [A, C]; switching it again gives [A, C,
// B], so B ends up last.
QList<LeadSourceModel> LeadSourceController::toggled(QList<LeadSourceModel> list, const LeadSourceModel& source) {
    const QString id = source.id.value_or(QString());
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).id.value_or(QString()) == id) {
            list.removeAt(i);
            return list;
        }
    list.append(source);
    return list;
}

QCoro::Task<bool> LeadSourceController::updateHandler(QList<LeadSourceModel> list) {
    co_return co_await CrmServices::updateSettingsFormField(list);
}

// Starts from m_accepted each time, so a refused change needs no undoing. With [A, B] accepted and
// B, C pending it shows [A, C]; if B is refused, only C is replayed and it shows [A, B, C].
void LeadSourceController::showPending() {
    QList<LeadSourceModel> shown = m_accepted;
    for (const LeadSourceModel& s : m_pending) shown = toggled(shown, s);
    CrmSettingsModel settings = crmSettings.value();
    settings.leadSources = shown;
    crmSettings.set(settings);
}

void LeadSourceController::statusChangeHandler(const LeadSourceModel& source) {
    // A missing id would be compared as an empty string in toggled and could match another entry
    // without one.
    if (!settingsLoaded.value() || !source.id) return;
    m_pending.append(source);
    showPending();
    if (isUpdating.value()) return;  // sent when the one on its way is answered
    auto send = sendPending();
    Q_UNUSED(send);
}

QCoro::Task<> LeadSourceController::sendPending() {
    QPointer<LeadSourceController> self(this);
    // Set before the first wait, so a press made meanwhile only joins the queue and starts no
    // second loop.
    isUpdating.set(true);
    while (self && !m_pending.isEmpty()) {
        const QList<LeadSourceModel> next = toggled(m_accepted, m_pending.first());
        auto call = updateHandler(next);
        const bool kept = co_await std::move(call);
        if (!self) co_return;
        if (kept) m_accepted = next;
        // Presses made during the wait were appended at the back, so the first entry is still the
        // one just answered; it leaves whether kept or refused.
        m_pending.removeFirst();
        showPending();
    }
    isUpdating.set(false);
    auto reload = getData();
    Q_UNUSED(reload);
}

}  // namespace kemora
