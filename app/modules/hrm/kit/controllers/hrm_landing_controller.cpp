/*
 * Holds the state behind the HRM home: the staff list with its paging and filter, today's
 * attendance, the figures drawn from both, and the attendance QR code. A staff load that succeeds
 * starts the attendance load, which ends by working out who is absent, so the figures follow the
 * staff list. Each of these two loads has its own counter, and an answer overtaken by a newer load
 * is dropped. The hooks for the QR action and the QR desk must be set from outside before they are
 * needed.
 */
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/models/location_model.h"
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_grid_column.h"
#include "app/modules/hrm/kit/controllers/hrm_punchings_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"

#include <QPointer>
#include <QSet>

namespace kemora {

const QList<double> HrmLandingController::noOfShiftOptions{0.25, 0.5, 0.75, 1.0, 1.25, 1.5,
                                                           1.75, 2.0, 2.25, 2.5, 2.75, 3.0};

namespace {

// The flag centres the cells only; the title is centred in any case.
GridColumn column(const char* key, const char* title, GridWidth width, bool centred) {
    GridColumn c = hrmGridColumn(key, title, width, HrmColumnNarrowing::shareTo90px);
    if (centred) c.alignment = Qt::AlignCenter;
    return c;
}

// A missing name and an empty one both read "N/A".
QString nameOr(const std::optional<QString>& name) {
    return name && !name->isEmpty() ? *name : QStringLiteral("N/A");
}

}  // namespace

QList<GridColumn> hrmStaffColumns() {
    QList<GridColumn> out;
    GridColumn id = column("id", "ID", {0, true}, false);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    out << id;
    GridColumn sn = column("sn", "S/n", {70, false}, true);
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    out << sn;
    GridColumn name = column("name", "Name", {30, true}, true);
    name.frozen = GridFrozen::start;
    out << name;
    out << column("shift", "Shift", {15, true}, true) << column("department", "Department", {20, true}, true)
        << column("contact", "Contact", {28, true}, false) << column("status", "Status", {15, true}, false)
        << column("actions", "Actions", {15, true}, false) << column("profile", "Profile", {15, true}, false);
    // These two lines go by position: last is "profile", last but one "actions". A column added at
    // the end would shift them and switch off sorting on the wrong ones.
    out.last().enableSorting = false;
    out[out.size() - 2].enableSorting = false;
    return out;
}

// Trimming removes the blank left by a missing part: a last name "Roy" alone gives "Roy", and no
// names at all give an empty text.
QString staffFullName(const HrmUserModel& staff) {
    return QString(staff.firstName.value_or(QString()) + QLatin1Char(' ') + staff.lastName.value_or(QString()))
        .trimmed();
}

GridRow hrmStaffRow(const QList<GridColumn>& columns, const HrmUserModel& s, qsizetype index) {
    const QString id = s.id.value_or(QString());
    const auto number = [](const std::optional<qint64>& n) { return n ? QString::number(*n) : QString(); };
    // Missing parts still keep their blanks: a first phone of 123 and nothing else gives "123"
    // followed by two spaces.
    const QString contact =
        QStringList{number(s.phone), number(s.phone2), s.mailId.value_or(QString())}.join(QLatin1Char(' '));
    // The row's number starts at 1 for index 0, and a staff member whose active flag is missing
    // counts as inactive.
    return makeRow(
        columns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), qint64(index + 1)},
         {QStringLiteral("name"),
          QStringList{s.firstName.value_or(QString()), s.lastName.value_or(QString()), s.uId.value_or(QString())}.join(
              QLatin1Char(' '))},
         {QStringLiteral("shift"), nameOr(s.shift ? s.shift->name : std::nullopt)},
         {QStringLiteral("department"), nameOr(s.department ? s.department->name : std::nullopt)},
         {QStringLiteral("contact"), contact},
         {QStringLiteral("status"), s.isActive.value_or(false) ? QStringLiteral("Active") : QStringLiteral("Inactive")},
         {QStringLiteral("actions"), QString()},
         {QStringLiteral("profile"), QString()}});
}

void HrmLandingController::onInit() {
    // The lists the staff filter and form read live for the session; a type already there stays.
    Registry& registry = Registry::instance();
    registry.putPermanent<HrmDepartmentsController>(Scope::Session);
    registry.putPermanent<HrmShiftsController>(Scope::Session);
    registry.putPermanent<HrmPunchingsController>(Scope::Session);
    grid.tableColumns = hrmStaffColumns();
    auto load = getStaffsData();
    Q_UNUSED(load);
    // The hook has to be set before the controller starts: a debug build stops here without it, a
    // release build goes on without the offer.
    Q_ASSERT(offerQrAction);
    if (offerQrAction) offerQrAction();
}

QCoro::Task<> HrmLandingController::getStaffsData(QueryParams filterQuery) {
    QPointer<HrmLandingController> self(this);
    const quint64 generation = ++m_staffGeneration;
    isLoading = true;
    QueryParams query;
    query.add(QStringLiteral("limit"), qint64(limit()));
    query.add(QStringLiteral("pageNo"), qint64(pageNo()));
    query.append(filterQuery);
    std::optional<RecordPage<HrmUserModel>> answer = co_await HrmServices::getStaffs(query);
    // A newer load owns the list and the flag: an older answer is dropped whole.
    if (!self || generation != m_staffGeneration) co_return;
    // A failed load keeps the staff already shown and does not start the attendance load.
    if (!answer) {
        isLoading = false;
        co_return;
    }
    Page<HrmUserModel>& page = answer->page;
    // The page size in the answer replaces the one asked for, so the next request goes out with
    // it.
    limit = int(page.perPage);
    setPageCounts(*this, page);
    staffList.assign(std::move(page.docs));
    isLoading = false;
    // Started only now because the absent are worked out against staffList. It is not awaited, so
    // the staff show before the attendance arrives.
    auto attendance = getAttendanceData();
    Q_UNUSED(attendance);
}

QCoro::Task<> HrmLandingController::getAttendanceData() {
    QPointer<HrmLandingController> self(this);
    const quint64 generation = ++m_attendanceGeneration;
    // The same day serves as both ends of the range, written like "05-03-2024" for 5 March 2024.
    const QString today = timing::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    QueryParams query;
    query.add(QStringLiteral("pageNo"), qint64(0))
        .add(QStringLiteral("limit"), QStringLiteral("all"))
        .add(QStringLiteral("useCurrentData"), qint64(1))
        .add(QStringLiteral("from"), today)
        .add(QStringLiteral("to"), today);
    std::optional<RecordPage<HrmAttendanceModel>> answer = co_await HrmServices::getAllAttendance(query);
    if (!self || generation != m_attendanceGeneration) co_return;
    if (answer) attendanceList.assign(std::move(answer->page.docs));
    // Runs after a failed load too, on the attendance last held, so the absent list still fits the
    // staff just loaded.
    setAbsentData();
}

void HrmLandingController::setAbsentData() {
    QSet<QString> present;
    present.reserve(attendanceList.size());
    // Present is punched in, as the figure cards count it: a day kept without a punch-in (a staff
    // member marked absent) leaves its staff member absent, so the chart's shares match the cards.
    for (const HrmAttendanceModel& a : attendanceList)
        if (a.punchInTime) present.insert(a.user ? a.user->id.value_or(QString()) : QString());
    QList<HrmUserModel> absent;
    absent.reserve(staffList.size());
    for (const HrmUserModel& s : staffList)
        if (!present.contains(s.id.value_or(QString()))) absent.append(s);
    AttendanceStats stats;
    // Present counts the punched-in entries, absent the loaded staff without one, and the total is
    // their sum: 8 entries from 8 of 10 staff give 8, 2 and 10.
    stats.presentCount = totalPresent();
    stats.absentCount = int(absent.size());
    stats.totalCount = stats.presentCount + stats.absentCount;
    // The absent are moved out only after their size has been read, and the figures are set last,
    // when absentList already matches them.
    absentList.assign(std::move(absent));
    attendanceStats = stats;
}

void HrmLandingController::getData(int page, int pageSize) {
    // Both values must be set before the load starts, as getStaffsData reads them for its query.
    pageNo = page;
    limit = pageSize;
    auto load = getStaffsData();
    Q_UNUSED(load);
}

void HrmLandingController::staffFilterHandler(bool reset) {
    if (reset) {
        // The fields are emptied first, and the load then goes out with no filter entries at all.
        searchController.clear();
        departmentController.clear();
        shiftController.clear();
        auto load = getStaffsData();
        Q_UNUSED(load);
        return;
    }
    QueryParams filter;
    filter.add(QStringLiteral("search"), searchController.text())
        .add(QStringLiteral("department"), departmentController.text())
        .add(QStringLiteral("shift"), shiftController.text());
    auto load = getStaffsData(filter);
    Q_UNUSED(load);
}

void HrmLandingController::showDashboard() {
    // The load runs up to its first wait before the page is selected, so isLoading has been set by
    // then.
    auto load = getStaffsData();
    Q_UNUSED(load);
    selectedIndex = dashboardPage;
}

// Uses the same test as totalPresent and setAbsentData, a punch-in time; the three must change
// together or the list and the figures disagree.
QList<HrmAttendanceModel> HrmLandingController::presentList() const {
    QList<HrmAttendanceModel> out;
    for (const HrmAttendanceModel& a : attendanceList)
        if (a.punchInTime) out.append(a);
    return out;
}

int HrmLandingController::totalPresent() const {
    int n = 0;
    for (const HrmAttendanceModel& a : attendanceList) n += a.punchInTime ? 1 : 0;
    return n;
}

// The desk opens without waiting for the code, which arrives later through qrData while
// isQrLoading tells of the wait.
void HrmLandingController::getQrCodeHandler() {
    auto fetch = getQrCodeDataHandler();
    Q_UNUSED(fetch);
    Q_ASSERT(openQrDesk);
    if (openQrDesk) openQrDesk(this);
}

QCoro::Task<> HrmLandingController::getQrCodeDataHandler() {
    // A code already held is not fetched again; resetQrDataHandler has to clear it first.
    if (!qrData().isEmpty()) co_return;
    QPointer<HrmLandingController> self(this);
    isQrLoading = true;
    // Stays empty when no session controller is registered or no location is chosen, and the
    // request is made all the same.
    QString locationId;
    if (auto* session = Registry::instance().findIfRegistered<UserstateController>())
        locationId = session->selectedLocation().id.value_or(QString());
    auto call = HrmServices::getAttendanceQr(locationId);
    const std::optional<QJsonValue> answer = co_await std::move(call);
    if (!self) co_return;
    // A failed call or an answer that is not a string leaves qrData empty, so the next call tries
    // again.
    if (answer && answer->isString()) qrData = answer->toString();
    isQrLoading = false;
}

void HrmLandingController::resetQrDataHandler(bool close) {
    qrData = QString();
    isQrLoading = false;
    if (close)
        if (Navigator* nav = Navigator::instance()) nav->back();
}

QCoro::Task<> HrmLandingController::refreshQrDataHandler() {
    // Clearing comes first, or the fetch would return at once on the code still held; false keeps
    // the desk open meanwhile.
    resetQrDataHandler(false);
    co_await getQrCodeDataHandler();
}

}  // namespace kemora
