/*
 * Sorts an answer into done or refused, and shows a toast for a refusal.
 */
#include "app/data/api/services/refusal.h"

namespace kemora::services {

bool flagUnlessRefused(const ApiAnswer& answer, const FailText& fail) {
    if (!flagAnswer(answer, fail)) return false;
    if (!answer->isObject()) return true;
    const QJsonValue success = answer->toObject().value(QStringLiteral("success"));
    // Only a boolean false refuses: a missing "success", a null or the string "false" still counts
    // as done.
    if (!success.isBool() || success.toBool()) return true;
    QString message = responseText(answer).trimmed();
    if (message.isEmpty()) message = fail.text;
    if (message.isEmpty()) message = ApiReq::somethingWrongText();
    snackbarV2(AlertType::error, message);
    return false;
}

}  // namespace kemora::services
