// The state behind the HRM area of a back-office session, registered for the whole session. For now
// it holds the attendance QR desk: the QR text that staff scan to punch, fetched for the location the
// user works in. It also answers the top bars' "Get QR" entry, wherever the user is.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace kemora {

class HrmLandingController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isQrLoading{false};  // a QR text is being fetched
    Rx<QString> qrData;           // the QR text last received; empty: none held

    // Installs the top bars' "Get QR" action, which finds the registered controller when tapped.
    void onInit() override;

    // Starts fetching (not awaited) and opens the desk: a sheet under 768 px wide, else a dialog.
    void getQrCodeHandler();

    // The view side, installed at start so that the controller includes no view: the attendance QR
    // desk over a controller, and the top bar's "Get QR" action (offered when the controller starts).
    static inline std::function<void(HrmLandingController* controller)> openQrDesk;
    static inline std::function<void()> offerQrAction;
    // Fetches the text for the session's location unless one is held. A reply is stored whenever it
    // comes, also after "Cancel" or a refresh: the last reply wins.
    QCoro::Task<> getQrCodeDataHandler();
    // Forgets the text and the loading flag; with `close` also closes the desk (goes back one entry).
    void resetQrDataHandler(bool close = true);
    // Forgets the text without closing and always asks again.
    QCoro::Task<> refreshQrDataHandler();
};

}  // namespace kemora
