// The keyboard point of sale. Each opening builds its own controller: one left from an earlier
// opening (a sale opened for editing from the sales list above the screen) must never show its
// cart again.
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/views/pos_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"

#include <QCoreApplication>
#include <QTimer>

namespace kemora::pos {

namespace {

QCoro::Task<bool> askBeforeClearing(QString message) {
    const auto answer = co_await ConfirmationHelper::confirmationPopup(
        std::move(message),
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    co_return answer && answer->toBool();
}

void bindPos() {
    Registry& r = Registry::instance();
    if (r.isRegistered<PosController>()) r.remove<PosController>(true);
    r.lazyPut<PosController>();
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    // Left on the next turn: the screen may still be being built when its controller decides.
    PosController::closeScreen = [] {
        QTimer::singleShot(0, qApp, [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        });
    };
    PosController::openDayRegisterDialog = [] { day_register::openDayRegisterDialog(true); };
    PosController::closeDayRegisterDialog = [] { day_register::openDayRegisterDialog(false); };
    PosController::confirmClear = askBeforeClearing;
    routes.addPage(QStringLiteral("/pos"), {.bind = &bindPos, .page = [] { return new PosView; }});
}

}  // namespace kemora::pos
