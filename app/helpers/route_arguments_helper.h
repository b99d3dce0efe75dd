// A page opened with data receives a list whose first item is the page's own route name; the
// page's controller checks it before reading the rest, so arguments meant for another page are
// ignored.
#pragma once

#include <QString>
#include <QVariant>

namespace kemora {

// True when `arguments` is a non-empty list whose first item is the text `routeName`.
bool verifyArgumentsHandler(const QString& routeName, const QVariant& arguments);

}  // namespace kemora
