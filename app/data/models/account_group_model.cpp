/*
 * Ties the JSON keys of an account group to the members of its record and reads a JSON text into a
 * list of such groups.
 */
#include "app/data/models/account_group_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::account_group_model {

namespace {
// The quoted texts are the JSON names and may differ from the members, as "_id" and id do;
// renaming a member must leave its key alone.
const FieldList<AccountGroupModel>& groupFields() {
    using M = AccountGroupModel;
    // clang-format off
    static const FieldList<M> list{
        field("business", &M::business),
        field("name", &M::name),
        field("description", &M::description),
        field("isChild", &M::isChild),
        field("parant", &M::parant),
        field("_id", &M::id),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(AccountGroupModel, groupFields)

QList<AccountGroupModel> accountGroupModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<AccountGroupModel>(text, context);
}

}  // namespace kemora::account_group_model
