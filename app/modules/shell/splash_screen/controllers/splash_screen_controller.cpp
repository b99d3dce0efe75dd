#include "app/modules/shell/splash_screen/controllers/splash_screen_controller.h"

#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"

#include <QCoro/QCoroTimer>
#include <QPointer>

namespace kemora {

QCoro::Task<> SplashScreenController::leave() {
    QPointer<SplashScreenController> self(this);
    co_await QCoro::sleepFor(std::chrono::milliseconds(timing::scaled(2000)));
    if (!self || !Navigator::instance()) co_return;
    auto page = Navigator::instance()->clearToNamed(QStringLiteral("/auth"));
    Q_UNUSED(page);
}

}  // namespace kemora
