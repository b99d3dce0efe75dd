// The staff portal's dashboard: the punch buttons' state and the punch itself. The screens of the
// portal (scan, photo, upload) build on it.
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace kemora {

class HrmMyportalDashboardController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};  // true while the punch is being posted

    // Posts the punch `json` ({"action", "qrCode", "image"}) and shows its result: the success
    // dialog with the answer's "response" when the server confirmed it, else the error dialog
    // (with the server's reason when it gave one). True when the punch was made.
    QCoro::Task<bool> postPunch(QString json);

    // The result dialogs (the answer's message), installed by the module's views at start so that
    // the controller includes no view.
    static inline std::function<void(const QString& message)> showPunchSuccess;
    static inline std::function<void(const QString& message)> showPunchError;
};

}  // namespace kemora
