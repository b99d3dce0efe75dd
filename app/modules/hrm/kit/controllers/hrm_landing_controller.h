// The state behind the HRM area of a back-office session, registered for the whole session: which
// of the area's pages is shown, one server page of staff (with its grid columns and paging figures),
// today's attendance with the absent staff and the dashboard's counts, and the attendance QR desk
// (the QR text that staff scan to punch, fetched for the location the user works in; it also answers
// the top bars' "Get QR" entry, wherever the user is).
//
// For the screens that come later (attendance list, punch log, manual attendance): `staffList` is
// the staff their pickers offer, `noOfShiftOptions` the shift counts of the manual entry, and
// `getStaffsData()` reloads both the staff page and today's attendance.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace kemora {

// Today's counts that the dashboard's chart draws. `presentCount` counts today's records with a
// punch-in time (as the "Total Present" card); `leaveCount` is always 0.
struct AttendanceStats {
    int presentCount = 0;
    int absentCount = 0;
    int leaveCount = 0;
    int totalCount = 0;
    bool operator==(const AttendanceStats&) const = default;
};

// The nine columns of the staff grid, widths as shares of `windowWidth`.
QList<GridColumn> hrmStaffColumns();
// The grid row of the staff record at `index` (from 0) of the page: the values the column filters
// match ("first last uId", "N/A" for a missing shift or department, "Active"/"Inactive").
GridRow hrmStaffRow(const QList<GridColumn>& columns, const HrmUserModel& staff, qsizetype index);
QString staffFullName(const HrmUserModel& staff);  // "first last", blanks trimmed

class HrmLandingController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    // The area's pages, in `selectedIndex` order.
    enum AreaPage { dashboardPage = 0, staffPage = 1, attendancePage = 2, settingsPage = 3, punchingsPage = 4 };

    Rx<bool> isLoading{false};    // a staff page is loading
    Rx<bool> isQrLoading{false};  // a QR text is being fetched
    Rx<int> selectedIndex{dashboardPage};
    Rx<QString> qrData;  // the QR text last received; empty: none held

    // The staff filter: the search text and the chosen department's and shift's "_id".
    TextController searchController;
    TextController departmentController;
    TextController shiftController;
    // The shift counts the manual attendance entry offers.
    static const QList<double> noOfShiftOptions;

    RxList<HrmUserModel> staffList;  // the page last loaded
    ListGridState grid;              // the staff grid's columns (rows: a model over `staffList`)

    RxList<HrmAttendanceModel> attendanceList;  // today's records of the business
    RxList<HrmUserModel> absentList;            // records of `staffList` without a record today
    Rx<AttendanceStats> attendanceStats;

    // Registers the departments, shifts and punch-log controllers for the session, builds the
    // columns, loads the first staff page, and installs the top bars' "Get QR" action.
    void onInit() override;

    // Loads one staff page ("limit", "pageNo", then `filterQuery`); after a reply, today's
    // attendance. Only the newest load applies; a failed one keeps the page shown.
    QCoro::Task<> getStaffsData(QueryParams filterQuery = {});
    // Today's attendance ("pageNo=0&limit=all&useCurrentData=1&from=<today>&to=<today>"), then
    // setAbsentData, also when it failed.
    QCoro::Task<> getAttendanceData();
    void setAbsentData();
    // The pager: that page at that size, without the filter.
    void getData(int page, int pageSize);
    // "Filter" (the three keys, sent even empty; the page stays) or "Reset" (empties them, reloads).
    void staffFilterHandler(bool reset);
    // The menus' "Dashboard": reloads the staff (and with it today's attendance), then shows it.
    void showDashboard();

    // Today's records with a punch-in time, and their number ("Total Present").
    QList<HrmAttendanceModel> presentList() const;
    int totalPresent() const;

    // Starts fetching (not awaited) and opens the desk: a sheet under 768 px wide, else a dialog.
    void getQrCodeHandler();

    // The view side, set by the one factory (hrm_landing::newHrmLandingController) so that the
    // controller includes no view: the attendance QR desk over a controller, and the top bar's "Get QR"
    // action (offered when the controller starts).
    std::function<void(HrmLandingController* controller)> openQrDesk;
    std::function<void()> offerQrAction;
    // Fetches the text for the session's location unless one is held. A reply is stored whenever it
    // comes, also after "Cancel" or a refresh: the last reply wins.
    QCoro::Task<> getQrCodeDataHandler();
    // Forgets the text and the loading flag; with `close` also closes the desk (goes back one entry).
    void resetQrDataHandler(bool close = true);
    // Forgets the text without closing and always asks again.
    QCoro::Task<> refreshQrDataHandler();

private:
    quint64 m_staffGeneration = 0;
    quint64 m_attendanceGeneration = 0;
};

}  // namespace kemora
