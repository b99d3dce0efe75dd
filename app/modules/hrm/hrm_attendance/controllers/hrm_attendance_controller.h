// The attendance list of the HRM area ("/hrm-attendance" and the area's "Attendance" page): recorded
// days page by page, narrowed by staff, shift, dates and "Current Data", with column totals over the
// rows the grid shows, deletion, punch photos and the "Attendance Report" exports.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// The 20 columns: hidden "id", "sn", "name", "date", "shift", "checkIn", "checkOut", the nine figures
// (summed in the footer), "completed", "absent" (its "Yes" rows counted), "project", "action".
QList<GridColumn> hrmAttendanceColumns();
GridRow hrmAttendanceRow(const QList<GridColumn>& columns, const HrmAttendanceModel& day, qsizetype index);

class HrmAttendanceController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    RxList<HrmAttendanceModel> attendanceList;  // the loaded page, in the server's order
    Rx<bool> isLoading{false};
    Rx<bool> useCurrentData{false};
    Rx<QString> selectedStaffId;  // "" none
    Rx<QString> selectedShiftId;  // "" none
    // The "Project" picker's choice, kept for the filter panel; the list request has no project key.
    Rx<QString> selectedProjectId;            // "" none
    TextController fromDateText, toDateText;  // "dd-MM-yyyy"
    ListGridState grid;

    // The PDF export, set by the binding (it opens the options dialog).
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    void onInit() override;
    // The query of the next load: page, size, useCurrentData, both dates or neither, user, shift.
    QueryParams query() const;
    QCoro::Task<> getAttendanceData();
    QCoro::Task<> getData(int page, int size);
    // Reset empties the dates and the staff, shift and project choices and loads nothing; else loads.
    QCoro::Task<> filterHandler(bool reset);
    // Deletes the day (the service tells the outcome), then loads the first page.
    QCoro::Task<> deleteHandler(QString id);
    // The day of the page with this id; nullptr when there is none.
    const HrmAttendanceModel* dayById(const QString& id) const;
    // The photo of each punch, in order; "" for a punch without one.
    static QStringList punchImages(const HrmAttendanceModel& day);
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
