/*
 * Reads and writes the saved logins as one JSON array, with a single field list serving both
 * directions.
 */
#include "app/data/models/session_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::session_model {

namespace {
// "userType", "sessionName" and "businessId" are the entries not marked required, so code that
// uses them must expect them to be empty.
const FieldList<SessionModel>& sessionFields() {
    using M = SessionModel;
    // clang-format off
    static const FieldList<M> list{
        field("userId", &M::userId).required(),
        field("userType", &M::userType),
        field("name", &M::name).required(),
        field("sessionName", &M::sessionName),
        field("locationName", &M::locationName).required(),
        field("businessName", &M::businessName).required(),
        field("authKey", &M::authKey).required(),
        field("isDefault", &M::isDefault).required(),
        field("businessId", &M::businessId),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(SessionModel, sessionFields)

QList<SessionModel> sessionModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<SessionModel>(text, context);
}

// The text includes the authKey of the sessions, so the rule against logging it covers this whole
// result.
QByteArray sessionModelsToJson(const QList<SessionModel>& sessions) {
    return recordsToJsonText(sessions);
}

}  // namespace kemora::session_model
