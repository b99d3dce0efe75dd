/*
 * Reads the first item of a page's route arguments, with differing strictness: one function checks
 * it silently, one reports a bad id to the user, one converts whatever is there.
 */
#include "app/helpers/route_arguments_helper.h"

#include "app/platform/toasts.h"

namespace kemora {

bool verifyArgumentsHandler(const QString& routeName, const QVariant& arguments) {
    // The exact type is required, so a QStringList is refused here although toList() below would
    // convert it.
    if (arguments.typeId() != QMetaType::QVariantList) return false;
    const QVariantList list = arguments.toList();
    if (list.isEmpty() || list.first().typeId() != QMetaType::QString) return false;
    return list.first().toString() == routeName;
}

std::optional<QString> detailIdArgument(const QVariant& arguments, bool emptyAllowed) {
    const QVariantList list = arguments.toList();
    if (list.isEmpty() || list.first().typeId() != QMetaType::QString ||
        (!emptyAllowed && list.first().toString().isEmpty())) {
        snackbarV2(AlertType::error, QStringLiteral("Id is required"));
        return std::nullopt;
    }
    return list.first().toString();
}

QString firstArgumentText(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    // A number is converted, so 42 gives "42", where detailIdArgument() refuses it.
    return list.isEmpty() ? QString() : list.first().toString();
}

}  // namespace kemora
