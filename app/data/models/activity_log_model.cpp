/*
 * Ties the JSON keys of an activity log entry to its record and reads a JSON array text into a
 * list of entries.
 */
#include "app/data/models/activity_log_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::activity_log_model {

namespace {
// The three time fields carry the localTime() mark, so a time field added here needs it too if it
// is to be treated like the others.
const FieldList<ActivityLogModel>& activityFields() {
    using M = ActivityLogModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("date", &M::date).localTime(),
        field("description", &M::description),
        field("refType", &M::refType),
        field("refId", &M::refId),
        field("oldAmount", &M::oldAmount),
        field("newAmount", &M::newAmount),
        field("addedBy", &M::addedBy),
        field("createdAt", &M::createdAt).localTime(),
        field("updatedAt", &M::updatedAt).localTime(),
    };
    // clang-format on
    return list;
}
}  // namespace

KEMORA_RECORD_IMPL(ActivityLogModel, activityFields)

QList<ActivityLogModel> activityLogModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<ActivityLogModel>(text, context);
}

}  // namespace kemora::activity_log_model
