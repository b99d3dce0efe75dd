// The attendance QR desk: the QR code of the session's location that staff scan with the self-service
// app to punch in or out. A dialog on windows 768 px and wider, a bottom sheet below; both modal,
// neither closed by a click outside (Escape closes them and keeps the text held).
#pragma once

class QWidget;

namespace kemora {

class HrmLandingController;

}  // namespace kemora

namespace kemora::hrm_landing {

void openAttendanceQrDesk(HrmLandingController* controller);

// The HRM area's controller with its QR desk and the top bar's "Get QR" action (offered when it
// starts): every place that registers one (the session's start, the area's binding and page) makes
// it here.
HrmLandingController* newHrmLandingController();

// The white box of the desk: a progress ring while loading, else the QR code of the text held,
// else "N/A"; rebuilt whenever the text or the loading flag changes.
QWidget* attendanceQrBox(HrmLandingController* controller, int side);

}  // namespace kemora::hrm_landing
