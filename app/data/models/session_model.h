// One saved login, kept in the secure store under "authData" as the JSON array text of these records.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>

namespace kemora::session_model {

struct SessionModel {
    std::optional<QString> userId;
    std::optional<QString> userType;
    std::optional<QString> name;
    std::optional<QString> sessionName;
    std::optional<QString> locationName;
    std::optional<QString> businessName;
    std::optional<QString> authKey;  // the login's bearer token: never log it
    std::optional<bool> isDefault;
    std::optional<QString> businessId;

    KEMORA_RECORD(SessionModel);
};

QList<SessionModel> sessionModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray sessionModelsToJson(const QList<SessionModel>& sessions);

}  // namespace kemora::session_model

namespace kemora {
using session_model::SessionModel;
using session_model::sessionModelsFromJson;
using session_model::sessionModelsToJson;
}  // namespace kemora
