/*
 * Loads reminders and turns them into text rows for a grid, with paging, column filters, deletion,
 * editing and export around it. Every load goes through getData(), mostly by way of reload(),
 * which starts it without waiting. `m_generation` numbers the loads so that only the latest one
 * may write the list, the page counts and the loading flags. Dialogs, the confirmation and the PDF
 * export are reached through function members, and their callbacks hold a QPointer because they
 * may run after the controller is gone.
 */
#include "app/modules/crm/kit/controllers/reminders_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/crm/kit/controllers/add_reminder_controller.h"
#include "app/platform/timing.h"
#include "app/session/session_state.h"

#include <QLocale>
#include <QPointer>

namespace kemora {

// The columns come first, since reminderRow() builds its cells against them. The row count is read
// from `reminders` at each call, so it follows later loads.
void RemindersController::onInit() {
    getTableHead();
    grid.heldRowCount = [this] { return reminders.size(); };
    reload();
}

void RemindersController::getTableHead() {
    QList<GridColumn>& columns = grid.tableColumns;
    // Cleared first so that a second call does not double the columns.
    columns.clear();
    columns << hiddenIdColumn(false) << serialNumberColumn();
    columns << GridColumn{.key = QStringLiteral("title"),
                          .title = QStringLiteral("Title"),
                          .width = {250, false},
                          .minWidth = {250, false}};
    // Each key has to match one in reminderRow(). The "comments" column is titled "Notes" and
    // shows the reminder's description.
    for (const auto& [key, title] : {std::pair{"type", "Type"}, std::pair{"date", "Date"}, std::pair{"time", "Time"},
                                     std::pair{"notifyBefore", "Notify Before"}, std::pair{"comments", "Notes"},
                                     std::pair{"toUsers", "Assigned To"}})
        columns << GridColumn{
            .key = QString::fromLatin1(key), .title = QString::fromLatin1(title), .width = {200, false}};
    columns << GridColumn{
        .key = QStringLiteral("action"), .title = QStringLiteral("•••"), .width = {200, false}, .enableSorting = false};
}

// Shown in local time with English month names whatever the system's language, as in "05 Mar,
// 2025". A reminder without a date shows the current day.
QString RemindersController::dateText(const ReminderModel& r) {
    return (r.date ? r.date->toLocalTime() : RecordDateTime(timing::now()))
        .toString(QLocale(QLocale::English), QStringLiteral("dd MMM, yyyy"));
}

// A 12-hour clock in local time: 14:05 shows as "02:05 PM". Without a date it is the current time.
QString RemindersController::timeText(const ReminderModel& r) {
    return (r.date ? r.date->toLocalTime() : RecordDateTime(timing::now()))
        .toString(QLocale(QLocale::English), QStringLiteral("hh:mm AP"));
}

// Only the first letter stays large: "LEAD" becomes "Lead". An empty type gives an empty cell.
QString RemindersController::typeText(const ReminderModel& r) {
    const QString type = r.refType.value_or(QString());
    if (type.isEmpty()) return {};
    return type.left(1).toUpper() + type.mid(1).toLower();
}

QString RemindersController::notifyText(const ReminderModel& r) {
    QString n = QString::number(r.notifyBefore.value_or(0.0), 'g', QLocale::FloatingPointShortest);
    if (!n.contains(u'.') && !n.contains(u'e')) n += QStringLiteral(".0");
    return n + QStringLiteral(" min");
}

// `position` is the serial number to show and comes from the caller. The action cell carries no
// text, and an empty note shows as "N/A".
GridRow RemindersController::reminderRow(const ReminderModel& r, int position) const {
    const QString id = r.id.value_or(QString());
    const QString note = r.description.value_or(QString());
    QStringList users;
    for (const UserModel& u : r.toUsers) users << u.name.value_or(QString());
    return makeRow(grid.tableColumns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("title"), r.title.value_or(QString())},
                    {QStringLiteral("type"), typeText(r)},
                    {QStringLiteral("date"), dateText(r)},
                    {QStringLiteral("time"), timeText(r)},
                    {QStringLiteral("notifyBefore"), notifyText(r)},
                    {QStringLiteral("comments"), note.isEmpty() ? QStringLiteral("N/A") : note},
                    {QStringLiteral("toUsers"), users.join(QStringLiteral(", "))},
                    {QStringLiteral("action"), QString()}});
}

// Searches only the reminders now loaded. An unknown id gives a blank reminder, not an error, so
// callers cannot tell the two apart by the call itself.
ReminderModel RemindersController::reminderById(const QString& id) const {
    for (const ReminderModel& r : reminders)
        if (r.id.value_or(QString()) == id) return r;
    return {};
}

QCoro::Task<> RemindersController::getData() {
    QPointer<RemindersController> self(this);
    const quint64 generation = ++m_generation;
    isLoading.set(true);
    grid.tableLoading.set(true);
    auto call = CrmServices::getAllReminders();
    std::optional<RecordPage<ReminderModel>> answer = co_await std::move(call);
    // If load 2 starts while load 1 is waiting, the answer to load 1 finds the counter at 2 and
    // leaves. It must not clear the loading flags either, as they now belong to load 2.
    if (!self || generation != m_generation) co_return;
    // Without an answer the old rows and counts stay, and only the loading flags are cleared.
    if (answer) {
        const Page<ReminderModel>& page = answer->page;
        reminders.assign(page.docs);
        // An answer without a positive page size falls back to 25 rows.
        limit.set(page.perPage > 0 ? int(page.perPage) : 25);
        setPageCounts(*this, page);
    }
    grid.tableLoading.set(false);
    isLoading.set(false);
}

void RemindersController::reload() {
    auto t = getData();
    Q_UNUSED(t);
}

void RemindersController::getDataPagination(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    reload();
}

// Returns true when a load was started. New filters are remembered for the next comparison and
// lead back to page 0; in the remaining case the remembered filters are dropped and the page
// number stays.
bool RemindersController::gridFiltersChanged(const QList<GridFilter>& filters) {
    const GridReload what = columnFilterReload(filters, filterTypeTitle, lastFilters, isFiltered);
    if (what == GridReload::none) return false;
    if (what == GridReload::firstPage) {
        lastFilters = filtersAsMaps(filters);
        pageNo.set(0);
    } else {
        lastFilters.clear();
    }
    reload();
    return true;
}

QCoro::Task<bool> RemindersController::deleteHandler(ReminderModel reminder) {
    QPointer<RemindersController> self(this);
    auto call = CrmServices::deleteReminder(reminder.id.value_or(QString()));
    const bool ok = co_await std::move(call);
    // On failure the confirmation stays open and the list is not reloaded. If the controller has
    // gone meanwhile, the server's result is still returned.
    if (!ok || !self) co_return ok;
    reload();
    Q_ASSERT(closeConfirmation);
    if (closeConfirmation) closeConfirmation();
    co_return true;
}

// The reminder is copied into the callback, so a reload between the question and the answer does
// not change which one is deleted.
void RemindersController::askDelete(const QString& id) {
    const ReminderModel r = reminderById(id);
    QPointer<RemindersController> self(this);
    Q_ASSERT(confirm);
    if (confirm)
        confirm(QStringLiteral("Are you sure you want to remove?"), [self, r] {
            if (self) {
                auto t = self->deleteHandler(r);
                Q_UNUSED(t);
            }
        });
}

void RemindersController::addReminder() {
    QPointer<RemindersController> self(this);
    AddReminderController::showAddReminderDialog(reminderDialog, false, std::nullopt, [self] {
        if (self) self->reload();
    });
}

// Edits the copy already loaded, without fetching it again; the list reloads through the callback.
void RemindersController::editReminder(const QString& id) {
    QPointer<RemindersController> self(this);
    AddReminderController::showAddReminderDialog(reminderDialog, true, reminderById(id), [self] {
        if (self) self->reload();
    });
}

// The business name is read before the wait, so the session pointer is not used after it; without
// a session the name is empty. The temporary ExportHelper lives until the awaited export ends,
// because both belong to one expression.
QCoro::Task<> RemindersController::exportToCsv() {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Reminders"), grid.gridState(), {}, business);
}

QCoro::Task<> RemindersController::exportToPdf() {
    Q_ASSERT(exportPdf);
    // In a build without asserts an unset `exportPdf` makes the export do nothing.
    if (exportPdf) co_await exportPdf(QStringLiteral("Reminders"), grid.gridState());
}

}  // namespace kemora
