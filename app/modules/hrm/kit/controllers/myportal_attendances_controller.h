// The staff portal's own attendance days, a page at a time, with a date range (today to today at
// first). The server answers with the days of whoever signed in; no staff member is named.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>

namespace kemora {

class MyportalAttendancesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    RxList<HrmAttendanceModel> attendanceList;
    Rx<QString> dateLabel;  // refreshed so that the filter sheet's date line follows the range
    Rx<bool> isLoading{false};
    TextController searchText, userText, shiftText, projectText;
    TextController fromDateText, toDateText;  // "dd-MM-yyyy"
    Rx<qint64> pageNo{0};
    Rx<qint64> limit{25};
    Rx<qint64> from{0}, to{0}, totalDocs{0}, totalPages{0};

    void onInit() override;
    QCoro::Task<> getAttendanceData();
    QCoro::Task<> getData(qint64 page, qint64 pageSize);
    // Reset clears the range (and the unshown filters); both reload the same page.
    QCoro::Task<> filterHandler(bool reset);
    // "pageNo=…&limit=…", with "&from=…&to=…" only when both dates are set.
    QueryParams query() const;
    // The day's texts as the card shows them.
    static QString workMinutesText(const HrmAttendanceModel& day);
    static QString clockInText(const HrmAttendanceModel& day);
    static QString clockOutText(const HrmAttendanceModel& day);
    static QString amount(const std::optional<double>& value);  // two decimals, 0.00 when absent

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
