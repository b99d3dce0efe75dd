// What the sale lists and the sale detail share (the purchase and stock lists too): the passcode
// step, the question before a delete, and opening a point-of-sale or return screen on a sale.
//
// A route's binding builds its controller only when none is registered, so the controller of the
// very route about to open is removed first: the screen then starts fresh on the sale it is given
// instead of the cart an earlier visit left behind.
#pragma once

#include "app/data/models/sale_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>
#include <functional>

class QObject;

namespace kemora::documents_kit::document_actions {

inline constexpr int kOpenDelayMs = 200;

// The controller class a route's binding registers ("PosController" for "/pos"); empty for others.
QString controllerOfRoute(const QString& route);

// The arguments an editing screen takes: [route, edit flag, the sale as JSON].
QVariantList screenArguments(const QString& route, bool isEdit, const SaleModel& sale);

// Removes the route's registered controller, then opens the route 200 ms later (`delayed`) or at
// once (nothing when `context` went meanwhile).
void openSaleScreen(const QString& route, bool isEdit, const SaleModel& sale, QObject* context, bool delayed = true);
// The same behind the passcode step.
void editSale(const QString& route, const SaleModel& sale, QObject* context);

// The passcode step: the session's prompt (UserstateController::passcodeAuth); tests may put a
// recorder here.
inline std::function<void(std::function<void()> action)> passcode;
void guard(std::function<void()> action);

// Asks `message` with "No" and "Yes". "Yes" runs `onYes`; its true closes the question, false
// leaves it open, unless `closeAnyway`. The module's routes file fills it with the shared
// confirmation; tests put a recorder in it.
using YesAction = std::function<QCoro::Task<bool>()>;
inline std::function<void(QString message, YesAction onYes, bool closeAnyway)> confirm;
// Asks `message` through `confirm` (nothing without it); "Yes" runs `remove` while `owner` lives, and
// is false once it has gone, so `remove` may use the owner freely.
void askToRemove(QObject* owner, const QString& message, YesAction remove, bool closeAnyway);
// The passcode step, then, while `owner` still lives, "Are you sure you want to remove" as above.
void guardAndAskToRemove(QObject* owner, YesAction remove, bool closeAnyway);

// Opens a named route with arguments on the program's navigator (nothing without one).
void openRoute(const QString& route, const QVariant& arguments);

// Permission check of the signed-in user; "You Are Not Authorized For This" when refused.
bool permitted(const QString& permission);

}  // namespace kemora::documents_kit::document_actions
