#include "app/helpers/route_arguments_helper.h"

namespace kemora {

bool verifyArgumentsHandler(const QString& routeName, const QVariant& arguments) {
    if (arguments.typeId() != QMetaType::QVariantList) return false;
    const QVariantList list = arguments.toList();
    if (list.isEmpty() || list.first().typeId() != QMetaType::QString) return false;
    return list.first().toString() == routeName;
}

}  // namespace kemora
