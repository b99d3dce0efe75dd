/*
 * Loads recorded attendance days one page at a time and turns them into grid rows and report
 * exports. The dates, choices and page number are shared state: the handlers change them, and
 * query() reads them when a load runs, so they must be set before the load starts. Paging,
 * filtering and deletion all end in getAttendanceData(). Column keys tie the column list, the row
 * builder and the exports together, so a renamed key has to change in each of them.
 */
#include "app/modules/hrm/hrm_attendance/controllers/hrm_attendance_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_grid_column.h"
#include "app/modules/hrm/kit/controllers/hrm_page_load.h"
#include "app/platform/timing.h"
#include "app/session/session_state.h"

#include <QLocale>
#include <QPointer>

namespace kemora {

namespace {

// A summed number column. The row keeps the plain double and only the formatter turns it into
// text, so the footer can add up real values.
GridColumn figure(const char* key, const char* title, double percent) {
    GridColumn c = hrmGridColumn(key, title, {percent, true});
    c.kind = GridColumnKind::number;
    c.format = QStringLiteral("#,###.##");
    // Two decimals always: 0 shows as 0.00, twelve and a half as 12.50.
    c.formatter = [](const QVariant& value, const GridRow&) {
        // The fixed English locale keeps the text independent of the system's settings: 1234.5
        // shows as 1,234.50.
        return QLocale(QLocale::English).toString(value.toDouble(), 'f', 2);
    };
    c.footer = GridFooter::sum;
    return c;
}

// Converts to local time on a twelve-hour clock, so 14:05 local reads 02:05 PM. A punch that is
// missing gives "N/A".
QString timeText(const std::optional<QDateTime>& at) {
    return at ? at->toLocalTime().toString(QStringLiteral("hh:mm AP")) : QStringLiteral("N/A");
}

}  // namespace

QList<GridColumn> hrmAttendanceColumns() {
    QList<GridColumn> out;
    GridColumn id = hrmGridColumn("id", "ID", {0, true});
    id.hidden = true;
    out << id;
    GridColumn sn = hrmGridColumn("sn", "S/n", {80, false});
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.alignment = Qt::AlignCenter;
    out << sn;
    GridColumn name = hrmGridColumn("name", "Name", {20, true});
    // This footer cell holds no figure; it labels the row of totals.
    name.footer = GridFooter::text;
    name.footerText = QStringLiteral("Total");
    out << name << hrmGridColumn("date", "Date", {20, true}) << hrmGridColumn("shift", "Shift", {20, true})
        << hrmGridColumn("checkIn", "Check In", {20, true}) << hrmGridColumn("checkOut", "Check Out", {20, true});
    out << figure("salary", "Total Salary", 12) << figure("bonus", "Bonus", 10) << figure("deduction", "Deduction", 12)
        << figure("late", "Late Time", 12) << figure("over", "Over Time", 12) << figure("noOfShift", "No Of Shift", 12)
        << figure("workMinutes", "Work Minutes", 12) << figure("breakMinutesAllowed", "Allowed Break Minutes", 12)
        << figure("breakMinutesUsed", "Used Break Minutes", 12);
    GridColumn completed = hrmGridColumn("completed", "Completed", {12, true});
    completed.alignment = Qt::AlignCenter;
    GridColumn absent = hrmGridColumn("absent", "Absent", {12, true});
    absent.alignment = Qt::AlignCenter;
    // The count depends on the exact word "Yes", which hrmAttendanceRow writes for an absent day.
    // Changing the word there would break this total.
    absent.footer = GridFooter::countYes;
    out << completed << absent << hrmGridColumn("project", "Projects", {15, true});
    // The cells of this column carry no text, so sorting, filtering and the column menu are turned
    // off.
    GridColumn action = hrmGridColumn("action", "", {200, false});
    action.title = QStringLiteral("\u2022\u2022\u2022");
    action.alignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    out << action;
    return out;
}

// Every optional field gets a fallback here, so a partly filled day still makes a complete row:
// texts fall back to "N/A", figures to 0 and flags to "No".
GridRow hrmAttendanceRow(const QList<GridColumn>& columns, const HrmAttendanceModel& d, qsizetype index) {
    const QString id = d.id.value_or(QString());
    // Trimming removes the joining space when one part is missing: "Ann" without a last name gives
    // "Ann", not "Ann ". With both parts missing the result is empty, and the cell shows "N/A".
    const QString name =
        d.user
            ? QString(d.user->firstName.value_or(QString()) + QLatin1Char(' ') + d.user->lastName.value_or(QString()))
                  .trimmed()
            : QString();
    // A shift that is missing, unnamed or named with an empty text reads "N/A".
    const QString shift =
        d.shift && d.shift->name && !d.shift->name->isEmpty() ? *d.shift->name : QStringLiteral("N/A");
    const auto number = [](const std::optional<double>& v) { return v.value_or(0); };
    // The index counts from zero, so index 0 is numbered 1. The project cell is left empty for
    // every day.
    return makeRow(
        columns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), qint64(index + 1)},
         {QStringLiteral("name"), name.isEmpty() ? QStringLiteral("N/A") : name},
         {QStringLiteral("date"),
          d.date ? d.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QStringLiteral("N/A")},
         {QStringLiteral("shift"), shift},
         {QStringLiteral("checkIn"), timeText(d.punchInTime)},
         {QStringLiteral("checkOut"), timeText(d.punchOutTime)},
         {QStringLiteral("salary"), number(d.totalSalary)},
         {QStringLiteral("bonus"), number(d.bonusAmount)},
         {QStringLiteral("deduction"), number(d.deductionAmount)},
         {QStringLiteral("late"), number(d.lateMinutes)},
         {QStringLiteral("over"), number(d.overTimeMinutes)},
         {QStringLiteral("noOfShift"), number(d.noOfShifts)},
         {QStringLiteral("workMinutes"), number(d.totalWorkMinutes)},
         {QStringLiteral("breakMinutesAllowed"), number(d.breakMinutesAllowed)},
         {QStringLiteral("breakMinutesUsed"), number(d.breakMinutesTaken)},
         {QStringLiteral("completed"), d.isCompleted.value_or(false) ? QStringLiteral("Yes") : QStringLiteral("No")},
         {QStringLiteral("absent"), d.isAbsent.value_or(false) ? QStringLiteral("Yes") : QStringLiteral("No")},
         {QStringLiteral("project"), QString()},
         {QStringLiteral("action"), QString()}});
}

// Both dates are set to today before the load, because the query reads them; the first list
// therefore covers today only.
void HrmAttendanceController::onInit() {
    const QString today = timing::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    fromDateText.setText(today);
    toDateText.setText(today);
    grid.tableColumns = hrmAttendanceColumns();
    // The task is not awaited. A QCoro task keeps running after its handle is dropped, so the load
    // goes on once this method has returned.
    auto load = getAttendanceData();
    Q_UNUSED(load);
}

QueryParams HrmAttendanceController::query() const {
    QueryParams q;
    q.add(QStringLiteral("pageNo"), qint64(pageNo())).add(QStringLiteral("limit"), qint64(limit()));
    q.add(QStringLiteral("useCurrentData"), qint64(useCurrentData() ? 1 : 0));
    // One date alone sends no range at all: a start date with an empty end date leaves out both
    // keys.
    if (!fromDateText.text().isEmpty() && !toDateText.text().isEmpty())
        q.add(QStringLiteral("from"), fromDateText.text()).add(QStringLiteral("to"), toDateText.text());
    q.addIfSet(QStringLiteral("user"), selectedStaffId());
    q.addIfSet(QStringLiteral("shift"), selectedShiftId());
    return q;
}

QCoro::Task<> HrmAttendanceController::getAttendanceData() {
    // The query is built inside the lambda, so it takes the filters as they stand when the loader
    // calls it.
    co_await loadHrmPage(this, &HrmAttendanceController::attendanceList, &HrmAttendanceController::m_generation,
                         [this] { return HrmServices::getAllAttendance(query()); });
}

QCoro::Task<> HrmAttendanceController::getData(int page, int size) {
    // Page and size are stored first because query() reads them from these fields.
    pageNo = page;
    limit = size;
    co_await getAttendanceData();
}

QCoro::Task<> HrmAttendanceController::filterHandler(bool reset) {
    if (!reset) {
        co_await getAttendanceData();
        co_return;
    }
    // Clearing the fields changes the next query only. The rows already loaded stay until
    // something starts a load.
    fromDateText.setText(QString());
    toDateText.setText(QString());
    selectedStaffId = QString();
    selectedShiftId = QString();
    selectedProjectId = QString();
}

QCoro::Task<> HrmAttendanceController::deleteHandler(QString id) {
    // The controller may be destroyed while the request is waiting. The QPointer then turns null,
    // and the check after the await returns before any member is touched.
    QPointer<HrmAttendanceController> self(this);
    co_await HrmServices::deleteAttendence(id);
    if (!self) co_return;
    // The outcome of the deletion is not looked at here, so the reload follows either way. The
    // page size stays the same.
    co_await getData(0, limit());
}

// The pointer leads into the loaded list, so use it at once and do not keep it across a reload,
// which may replace the entries.
const HrmAttendanceModel* HrmAttendanceController::dayById(const QString& id) const {
    for (const HrmAttendanceModel& d : attendanceList)
        if (d.id.value_or(QString()) == id) return &d;
    return nullptr;
}

QStringList HrmAttendanceController::punchImages(const HrmAttendanceModel& day) {
    QStringList out;
    // A punch without a photo still adds an entry, so positions match the punches: with a photo on
    // the second of two punches only, the result is "" and then that photo.
    for (const HrmAttendancePunchModel& p : day.punchLines) out << p.image.value_or(QString());
    return out;
}

QCoro::Task<> HrmAttendanceController::exportToCsv() {
    const SessionState* s = SessionState::current();
    // The name is copied before the export is awaited, so the session is not needed afterwards. It
    // is empty without a session or when the business has no name.
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    co_await ExportHelper().plutoToExcel(
        QStringLiteral("Attendance Report"), grid.gridState(),
        {QStringLiteral("salary"), QStringLiteral("bonus"), QStringLiteral("deduction"), QStringLiteral("absent")},
        business);
}

QCoro::Task<> HrmAttendanceController::exportToPdf() {
    // Without the export function a debug build stops at this assert, while a release build skips
    // the export and returns.
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("Attendance Report"), grid.gridState());
}

}  // namespace kemora
