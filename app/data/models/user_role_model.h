// A role: a named set of permissions with the locations and voucher series that it may use.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QStringList>

namespace kemora::user_role_model {

struct UserRoleModel {
    std::optional<QString> id;
    std::optional<QString> description;
    std::optional<QString> name;
    QStringList permissions;
    QStringList inventoryAccessLocations;  // location ids
    QStringList voucherSeries;             // voucher numbering series ids

    KEMORA_RECORD(UserRoleModel);
};

// Despite its singular name: the JSON array text of the role list gives the list of roles.
QList<UserRoleModel> userRoleModelFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::user_role_model

namespace kemora {
using user_role_model::UserRoleModel;
using user_role_model::userRoleModelFromJson;
}  // namespace kemora
