/*
 * Carries out the steps that document lists share: a passcode, a yes/no question, and opening a
 * screen on a sale. An edit goes through editSale, guard, openSaleScreen and openRoute; a removal
 * goes through guardAndAskToRemove, guard, askToRemove and then the caller's action. `passcode`
 * and `confirm` are replaceable hooks, so each is tested before it is called. A prompt may answer
 * late, so the owner is held in a QPointer and tested again when the answer comes.
 */
#include "app/modules/documents/kit/controllers/document_actions.h"

#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace kemora::documents_kit::document_actions {

QString controllerOfRoute(const QString& route) {
    if (route == QLatin1String("/pos")) return QStringLiteral("PosController");
    if (route == QLatin1String("/pos-v2")) return QStringLiteral("PosV2Controller");
    if (route == QLatin1String("/add-sales-return")) return QStringLiteral("AddSalesReturnController");
    return {};
}

QVariantList screenArguments(const QString& route, bool isEdit, const SaleModel& sale) {
    return {route, isEdit, QVariant(sale.toJson())};
}

void openRoute(const QString& route, const QVariant& arguments) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route, arguments);
        Q_UNUSED(task);
    }
}

void openSaleScreen(const QString& route, bool isEdit, const SaleModel& sale, QObject* context, bool delayed) {
    const QString type = controllerOfRoute(route);
    if (!type.isEmpty()) {
        Registry& r = Registry::instance();
        // Runs before the delay starts, so the old controller is gone by the time the timer opens
        // the route. A route that controllerOfRoute does not know gives an empty type and skips
        // this step.
        if (r.isRegistered(type.toLatin1())) r.remove(type.toLatin1(), true);
    }
    const QVariantList arguments = screenArguments(route, isEdit, sale);
    if (!delayed) {
        openRoute(route, arguments);
        return;
    }
    // `context` is the timer's receiver, so Qt drops the call if it is destroyed first. The lambda
    // holds copies of the route and arguments because this function has returned by then.
    QTimer::singleShot(timing::scaled(kOpenDelayMs), context, [route, arguments] { openRoute(route, arguments); });
}

void guard(std::function<void()> action) {
    if (passcode) {
        passcode(std::move(action));
        return;
    }
    Registry& r = Registry::instance();
    if (r.isRegistered<UserstateController>()) {
        r.find<UserstateController>()->passcodeAuth(std::move(action));
        return;
    }
    // No session to ask (a tool or a test without one): nothing guards the action.
    if (action) action();
}

void askToRemove(QObject* owner, const QString& message, YesAction remove, bool closeAnyway) {
    if (!confirm) return;
    QPointer<QObject> alive(owner);
    confirm(
        message,
        [alive, remove = std::move(remove)]() -> QCoro::Task<bool> {
            if (!alive) co_return false;
            co_return co_await remove();
        },
        closeAnyway);
}

void guardAndAskToRemove(QObject* owner, YesAction remove, bool closeAnyway) {
    QPointer<QObject> alive(owner);
    guard([alive, remove = std::move(remove), closeAnyway] {
        if (alive) askToRemove(alive, QStringLiteral("Are you sure you want to remove"), remove, closeAnyway);
    });
}

void editSale(const QString& route, const SaleModel& sale, QObject* context) {
    QPointer<QObject> alive(context);
    guard([route, sale, alive] {
        if (alive) openSaleScreen(route, true, sale, alive);
    });
}

// Having no session counts as a refusal. The toast is shown here, so a caller need only stop on
// false.
bool permitted(const QString& permission) {
    const SessionState* s = SessionState::current();
    if (s && s->handlePermissionCheck({permission})) return true;
    snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
    return false;
}

}  // namespace kemora::documents_kit::document_actions
