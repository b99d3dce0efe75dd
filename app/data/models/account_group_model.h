// A group of the chart of accounts; a child group names its parent under "parant".
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::account_group_model {

struct AccountGroupModel {
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<bool> isChild;
    Box<AccountGroupModel> parant;  // the parent group (key spelt so)
    std::optional<QString> id;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(AccountGroupModel);
};

// Despite its singular name: the JSON array text gives the list of groups.
QList<AccountGroupModel> accountGroupModelFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::account_group_model

namespace kemora {
using account_group_model::AccountGroupModel;
using account_group_model::accountGroupModelFromJson;
}  // namespace kemora
