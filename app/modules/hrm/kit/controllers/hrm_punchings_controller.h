// The punch log of the HRM area: the staff's single punches (in or out, with time, mode, location and
// photo), one server page at a time, narrowed by staff member, dates and locations. Registered for
// the back-office session when the HRM landing starts, so its filter, page and view choice last while
// the user moves between the area's pages. Showing the page loads nothing: refresh, the filter or the
// pager do.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>

namespace kemora {

// The eight columns: hidden "id", "sn", "user", "date", "image", "type", "mode", "location".
QList<GridColumn> hrmPunchingColumns();
GridRow hrmPunchingRow(const QList<GridColumn>& columns, const HrmAttendancePunchModel& punch, qsizetype index,
                       const QList<LocationModel>& locations);
// "dd-MM-yyyy hh:mm AM" of the punch's time, local.
QString punchDateText(const HrmAttendancePunchModel& punch);
// First name, a blank, last name (a missing part is empty).
QString punchStaffName(const HrmAttendancePunchModel& punch);

class HrmPunchingsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<HrmAttendancePunchModel> punchList;
    Rx<int> viewType{0};                        // 0 the grid, 1 the photo cards
    RxList<MultiSelectItem> selectedLocations;  // key: the name, value: the id
    Rx<QString> selectedStaffId;                // "" none
    // The panel's "Shift" choice, kept for the panel; the punch query has no shift key.
    Rx<QString> selectedShiftId;  // "" none
    TextController staffSearchText;
    TextController fromDateText, toDateText;  // "dd-MM-yyyy"
    ListGridState grid;

    // The filter panel, set by the punch log's page (a controller opens no widget itself).
    std::function<void(HrmPunchingsController*)> openFilter;

    // Takes the session's current location as the first selected one; loads nothing.
    void onInit() override;
    // location (the ids joined by ","), pageNo, limit, user when chosen, both dates or neither.
    QueryParams query() const;
    QCoro::Task<> getPunchData();
    QCoro::Task<> getData(int page, int size);
    void openFilterMenuHandler();
    // Reset empties the staff, the shift and the dates (not the locations or the paging) first; both load.
    QCoro::Task<> filterHandler(bool reset);
    void toggleView();

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
