#include "app/modules/hrm/kit/controllers/myportal_attendances_controller.h"

#include "app/data/api/services/my_portal_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/platform/timing.h"

#include <QPointer>

namespace kemora {

void MyportalAttendancesController::onInit() {
    const QString today = timing::now().date().toString(QStringLiteral("dd-MM-yyyy"));
    fromDateText.setText(today);
    toDateText.setText(today);
    auto load = getAttendanceData();
    Q_UNUSED(load);
}

QueryParams MyportalAttendancesController::query() const {
    QueryParams q;
    q.add(QStringLiteral("pageNo"), pageNo.value()).add(QStringLiteral("limit"), limit.value());
    const QString fromText = fromDateText.text.value();
    const QString toText = toDateText.text.value();
    if (!fromText.isEmpty() && !toText.isEmpty())
        q.add(QStringLiteral("from"), fromText).add(QStringLiteral("to"), toText);
    return q;
}

QCoro::Task<> MyportalAttendancesController::getAttendanceData() {
    QPointer<MyportalAttendancesController> self(this);
    const quint64 generation = ++m_generation;
    isLoading = true;
    std::optional<RecordPage<HrmAttendanceModel>> answer = co_await MyPortalServices::getAllAttendance(query());
    if (!self) co_return;
    if (answer) {
        Page<HrmAttendanceModel>& page = answer->page;
        // Overlapping loads are not queued: only the newest one's page is shown.
        if (generation == m_generation) {
            attendanceList.assign(page.docs);
            pageNo.set(page.pageNo);
            limit.set(page.perPage > 0 ? page.perPage : 25);
            from.set(page.from);
            to.set(page.to);
            totalDocs.set(page.totalDocs);
            totalPages.set(page.totalPages);
        }
    }
    if (generation == m_generation) isLoading = false;
}

QCoro::Task<> MyportalAttendancesController::getData(qint64 page, qint64 pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    co_await getAttendanceData();
}

QCoro::Task<> MyportalAttendancesController::filterHandler(bool reset) {
    if (reset) {
        for (TextController* t : {&searchText, &userText, &shiftText, &projectText, &fromDateText, &toDateText})
            t->clear();
        dateLabel.refresh();
    }
    co_await getAttendanceData();
}

QString MyportalAttendancesController::amount(const std::optional<double>& value) {
    return QString::number(value.value_or(0), 'f', 2);
}

QString MyportalAttendancesController::workMinutesText(const HrmAttendanceModel& day) {
    if (!day.isCompleted.value_or(false)) return QStringLiteral("N/A");
    return amount(day.totalWorkMinutes);
}

QString MyportalAttendancesController::clockInText(const HrmAttendanceModel& day) {
    if (!day.punchInTime) return QStringLiteral("Error");
    return day.punchInTime->toLocalTime().toString(QStringLiteral("hh:mm AP"));
}

QString MyportalAttendancesController::clockOutText(const HrmAttendanceModel& day) {
    if (day.punchOutTime) return day.punchOutTime->toLocalTime().toString(QStringLiteral("dd/MM hh:mm AP"));
    return day.isCompleted.value_or(false) ? QStringLiteral("Error") : QStringLiteral("Not Yet");
}

}  // namespace kemora
