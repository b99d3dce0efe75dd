/*
 * Binds the JSON keys of a reminder and of its repeat rule to their members through one field list
 * per type, and reads a JSON text of reminders by way of those lists.
 */
#include "app/data/models/reminder_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::reminder_model {

namespace {

const FieldList<Recurrence>& recurrenceFields() {
    using M = Recurrence;
    static const FieldList<M> list{
        field("frequency", &M::frequency),
        field("interval", &M::interval),
        field("endDate", &M::endDate).localTime(),
    };
    return list;
}

// The people and the repeat rule are records of their own, so only the keys that hold them stand
// here; the keys inside a recurrence belong in recurrenceFields.
const FieldList<ReminderModel>& reminderFields() {
    using M = ReminderModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("toUsers", &M::toUsers),
        field("title", &M::title),
        field("description", &M::description),
        field("refId", &M::refId),
        field("refType", &M::refType),
        field("date", &M::date).localTime(),
        field("notifyBefore", &M::notifyBefore),
        field("isRecurring", &M::isRecurring),
        field("recurrence", &M::recurrence),
        field("status", &M::status),
        field("addedBy", &M::addedBy),
    };
    return list;
}

}  // namespace

// The macro names the field function, which has to be declared above it.
KEMORA_RECORD_IMPL(Recurrence, recurrenceFields)
KEMORA_RECORD_IMPL(ReminderModel, reminderFields)

QList<ReminderModel> reminderModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<ReminderModel>(text, context);
}

}  // namespace kemora::reminder_model
