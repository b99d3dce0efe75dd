// The splash page's only work: after 2 seconds, "/auth" replaces every page.
#pragma once

#include "app/platform/controller.h"

#include <QCoro/QCoroTask>

namespace kemora {

class SplashScreenController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    void onReady() override { leave(); }
    QCoro::Task<> leave();
};

}  // namespace kemora
