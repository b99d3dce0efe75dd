/*
 * Loads one staff member for the details page and turns parts of the record into display texts.
 * The id comes from the navigator's arguments on init; getData then fetches the record and, if it
 * came, the month's attendance. The loading flag stays true across both requests. The text methods
 * only read the current record, so they also work while it is still empty.
 */
#include "app/modules/hrm/staff_details/controllers/staff_details_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/helpers/lookup_helpers.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

void StaffDetailsController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void StaffDetailsController::setArguments(const QVariant& arguments) {
    // Arguments that are not a list convert to an empty one and end here.
    const QVariantList list = arguments.toList();
    if (list.isEmpty()) return;
    const QString id = list.first().toString();
    if (id.isEmpty()) return;
    // The task starts running at the call and goes on after the local handle is dropped; nothing
    // waits for it here.
    auto load = getData(id);
    Q_UNUSED(load);
}

QCoro::Task<> StaffDetailsController::getData(QString id) {
    // The controller goes with the page, which can be closed during a request, so the guard is
    // tested after each co_await before a member is touched.
    QPointer<StaffDetailsController> self(this);
    loading.set(true);
    std::optional<HrmUserModel> record = co_await HrmServices::getStaffData(id);
    if (!self) co_return;
    if (record) {
        staff.set(*record);
        co_await getAttendanceData(id);
        if (!self) co_return;
    }
    // Reached without a record too, so a failed request ends the loading state and leaves staff as
    // it was.
    loading.set(false);
}

QCoro::Task<> StaffDetailsController::getAttendanceData(QString id) {
    QPointer<StaffDetailsController> self(this);
    const QDate today = timing::now().date();
    const QDate first(today.year(), today.month(), 1);
    // One month on and one day back gives the last day for any month length: in February 2024 it
    // goes from 1 February to 1 March to 29 February.
    const QDate last = first.addMonths(1).addDays(-1);
    QueryParams query;
    query.add(QStringLiteral("to"), last.toString(QStringLiteral("yyyy-MM-dd")))
        .add(QStringLiteral("from"), first.toString(QStringLiteral("yyyy-MM-dd")))
        .add(QStringLiteral("staff"), id);
    std::optional<RecordPage<HrmAttendanceModel>> answer = co_await HrmServices::getAllAttendance(query);
    // Without an answer the list keeps its former days.
    if (!self || !answer) co_return;
    attendance.assign(std::move(answer->page.docs));
}

QString StaffDetailsController::locationsText() const {
    const HrmUserModel& s = staff();
    if (s.locations.isEmpty()) return QStringLiteral("N/A");
    const SessionState* session = SessionState::current();
    // Without a session the known list is empty, so the ids are looked up in vain, but the text
    // still has one entry per id.
    const QList<LocationModel> known = session ? session->allLocations.value() : QList<LocationModel>();
    QStringList names;
    for (const QString& id : s.locations) names << locationNameFromId(known, id);
    return names.join(QLatin1Char(','));
}

QString StaffDetailsController::accountSalaryText() const {
    const HrmUserModel& s = staff();
    if (!s.salaryAccount || !s.salaryAccount->salary) return QStringLiteral("N/A");
    return QString::number(*s.salaryAccount->salary, 'f', 2);
}

QString StaffDetailsController::staffSalaryText() const {
    const double salary = staff().salary.value_or(0);
    // Up to 15 significant digits without trailing zeros: 1250.50 gives "1250.5".
    QString text = QString::number(salary, 'g', 15);
    // Whole numbers get ".0" added. A text with an exponent, such as "1e+15", is left alone, since
    // adding to it would spoil the number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

}  // namespace kemora
