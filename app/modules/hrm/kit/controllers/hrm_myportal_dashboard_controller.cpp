#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"

#include "app/data/api/services/media_file_services.h"
#include "app/data/api/services/my_portal_services.h"
#include "app/helpers/barcode_scan_source.h"
#include "app/platform/picture_picker.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

void HrmMyportalDashboardController::onInit() {
    getData();
}

void HrmMyportalDashboardController::getData() {
    isLoading = true;
    if (const SessionState* session = SessionState::current()) hrmUser.set(session->hrmUser.value());
    hrmUser.refresh();
    auto load = getDashboardData();  // not awaited: the flag stays set until the record came
    Q_UNUSED(load);
}

QCoro::Task<> HrmMyportalDashboardController::getDashboardData() {
    QPointer<HrmMyportalDashboardController> self(this);
    isLoading = true;
    const std::optional<MyPortalDashboardDataModel> record = co_await MyPortalServices::getDashboardData();
    if (!self) co_return;
    if (record) dashboardData.set(*record);
    isLoading = false;
}

bool HrmMyportalDashboardController::isDisabled(const MyPortalDashboardDataModel& record, const QString& action) {
    if (action == QLatin1String("Punch In")) return record.isPunchInDisabled.value_or(false);
    if (action == QLatin1String("Punch Out")) return record.isPunchOutDisabled.value_or(false);
    if (action == QLatin1String("Break")) return record.isBreakDisabled.value_or(false);
    return true;  // no other action exists
}

QCoro::Task<std::optional<QString>> HrmMyportalDashboardController::scanQrCode() {
    Q_ASSERT(scanCode);
    if (!scanCode) co_return std::nullopt;
    co_return scannedCode(co_await scanCode());
}

QCoro::Task<std::optional<QString>> HrmMyportalDashboardController::captureImage() {
    // The front camera is the machine's own choice on a desktop; quality 70 as the server expects.
    const PictureResult shot =
        co_await PicturePicker::instance().pick({.source = PictureSource::camera, .quality = 70});
    if (!shot.picked() || shot.pictures.isEmpty() || shot.pictures.first().path.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Attach Image To Continue"));
        co_return std::nullopt;
    }
    co_return shot.pictures.first().path;
}

QCoro::Task<> HrmMyportalDashboardController::punchHandler(QString action) {
    QPointer<HrmMyportalDashboardController> self(this);
    if (isDisabled(dashboardData.value(), action)) co_return;
    try {
        const std::optional<QString> code = co_await scanQrCode();
        if (!self || !code) co_return;
        const std::optional<QString> photo = co_await captureImage();
        if (!self || !photo) co_return;
        isLoading = true;
        const std::optional<MediaModel> media =
            co_await MediaFilervices::imageUpload(QStringLiteral(R"({"folder":"hrm_attendance"})"), *photo);
        if (!self) co_return;
        isLoading = false;
        if (!media) co_return;  // "Update Failed" has been shown; no punch without the photo
        co_await postPunch({.action = action, .qrCode = *code, .image = media->path.value_or(QString())});
        if (!self) co_return;
        co_await getDashboardData();
    } catch (...) {
        if (self) isLoading = false;
    }
}

QCoro::Task<bool> HrmMyportalDashboardController::postPunch(MyPortalServices::Punch punch) {
    QPointer<HrmMyportalDashboardController> self(this);
    isLoading = true;
    auto call = MyPortalServices::postPunchTransaction(punch);
    const MyPortalServices::PunchOutcome outcome = co_await std::move(call);
    // The portal may have been left while the punch was on its way: nothing to show then.
    if (!self) co_return outcome.isDone();
    isLoading = false;
    const auto& show = outcome.isDone() ? showPunchSuccess : showPunchError;
    Q_ASSERT(show);
    if (show) show(outcome.message);
    co_return outcome.isDone();
}

}  // namespace kemora
