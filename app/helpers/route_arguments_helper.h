// A page opened with data receives a list whose first item is the page's own route name; the
// page's controller checks it before reading the rest, so arguments meant for another page are
// ignored.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

// True when `arguments` is a non-empty list whose first item is the text `routeName`.
bool verifyArgumentsHandler(const QString& routeName, const QVariant& arguments);

// The id a detail page was opened with: the first argument, a text. Anything else shows "Id is
// required" and gives no id; an empty text is refused too unless `emptyAllowed`.
std::optional<QString> detailIdArgument(const QVariant& arguments, bool emptyAllowed = false);
// The first argument as text, silently: empty when there is none.
QString firstArgumentText(const QVariant& arguments);

// The function a form opened from a list runs when it closes, saved or not (carried in the route
// arguments as QVariant::fromValue(RouteCallback)).
using RouteCallback = std::function<void()>;

}  // namespace kemora
