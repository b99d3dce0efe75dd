/*
 * Fetches the attendance QR text for the session's location and holds it in qrData until a reset.
 * The desk is opened without waiting for the reply, so the text reaches it later through qrData
 * and isQrLoading. A refresh is a reset followed by the same fetch.
 */
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/data/models/location_model.h"
#include "app/modules/user_state/controllers/userstate_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

#include <QPointer>

namespace kemora {

void HrmLandingController::onInit() {
    if (offerQrAction) offerQrAction();
}

void HrmLandingController::getQrCodeHandler() {
    auto fetch = getQrCodeDataHandler();
    Q_UNUSED(fetch);
    if (openQrDesk) openQrDesk(this);
}

QCoro::Task<> HrmLandingController::getQrCodeDataHandler() {
    if (!qrData().isEmpty()) co_return;
    // The controller can be destroyed while the request is pending, so this pointer is tested
    // before any member is touched again.
    QPointer<HrmLandingController> self(this);
    isQrLoading = true;
    QString locationId;
    // With no session controller or no selected location id, the request goes out with an empty
    // id.
    if (auto* session = Registry::instance().findIfRegistered<UserstateController>())
        locationId = session->selectedLocation().id.value_or(QString());
    auto call = HrmServices::getAttendanceQr(locationId);
    const std::optional<QJsonValue> answer = co_await std::move(call);
    if (!self) co_return;
    // A failed or non-string answer leaves qrData as it is, yet the loading flag below is still
    // cleared.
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
    // The fetch returns early while a text is held, so it must be emptied first.
    resetQrDataHandler(false);
    co_await getQrCodeDataHandler();
}

}  // namespace kemora
