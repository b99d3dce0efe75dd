// The HRM area: the page "/hrm-landing" (a permission gate, then a side menu or a bottom bar around
// the area's five pages), its dashboard and staff pages, and the staff form's side dialog.
#pragma once

#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"

#include <QColor>
#include <QWidget>
#include <functional>

namespace kemora {
class AddAttendanceController;
class AddStaffController;
class HrmLandingController;
}  // namespace kemora

namespace kemora::hrm_landing {

// The HRM area's status colours, shared by the dashboard and the staff pages.
inline const QColor kHrmGreen = QColor::fromRgba(0xFF3BCF88);
inline const QColor kHrmRed = QColor::fromRgba(0xFFEB6363);
inline const QColor kHrmOrange = QColor::fromRgba(0xFFF6761A);

class HrmLandingView : public QWidget {
    Q_OBJECT
public:
    explicit HrmLandingView(QWidget* parent = nullptr);
};

// The pages of the area, over the session's landing controller.
QWidget* hrmDashboardView(HrmLandingController* c);
QWidget* hrmStaffView(HrmLandingController* c);
QWidget* hrmSettingsView();
// Opens the staff form: for a new staff member, or on a copy of `record`. Registers the form's
// controller lazily first.
void openStaffForm(const HrmUserModel* record = nullptr);
// The side dialog over the form's controller (what AddStaffController::openDialog runs).
void showAddStaffDialog(AddStaffController* c);
// Opens the manual attendance form: for a new day, or on a copy of `day`. Registers the form's
// controller lazily first (it then serves every opening).
void openAttendanceForm(const HrmAttendanceModel* day = nullptr);
// The side dialog over the form's controller (what AddAttendanceController::openDialog runs).
void showAddAttendanceDialog(AddAttendanceController* c);

}  // namespace kemora::hrm_landing
