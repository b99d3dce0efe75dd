#include "app/data/models/crm_contact_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::crm_contact_model {

namespace {

const FieldList<CrmContactModel>& contactFields() {
    using M = CrmContactModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("uId", &M::uId),
        field("business", &M::business),
        field("firstName", &M::firstName),
        field("lastName", &M::lastName),
        field("company", &M::company),
        field("email", &M::email),
        field("phone", &M::phone).phone(),
        field("dataLines", &M::dataLines),
        field("addedBy", &M::addedBy),
        field("createdAt", &M::createdAt),
    };
    return list;
}

const FieldList<CrmNoteModel>& noteFields() {
    using M = CrmNoteModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("title", &M::title),
        field("parent", &M::parent),
        field("parentJob", &M::parentJob),
        field("isPrivate", &M::isPrivate),
        field("description", &M::description),
        field("addedBy", &M::addedBy),
        field("attachments", &M::attachments),
        field("date", &M::date).localTime(),
    };
    return list;
}

const FieldList<CrmFollowUpLogModel>& followUpFields() {
    using M = CrmFollowUpLogModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("location", &M::location),
        field("addedBy", &M::addedBy),
        field("customer", &M::customer),
        field("refType", &M::refType),
        field("refId", &M::refId),
        field("type", &M::type),
        field("date", &M::date).localTime(),
        field("outcome", &M::outcome),
        field("direction", &M::direction),
        field("description", &M::description),
    };
    return list;
}

const FieldList<Participants>& participantFields() {
    using M = Participants;
    static const FieldList<M> list{
        field("type", &M::type),         field("status", &M::status),
        field("user", &M::user),         field("crmContact", &M::crmContact),
        field("customer", &M::customer),
    };
    return list;
}

const FieldList<MeetingModel>& meetingFields() {
    using M = MeetingModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("location", &M::location),
        field("business", &M::business),
        field("refType", &M::refType),
        field("refId", &M::refId),
        field("date", &M::date).localTime(),
        field("addedBy", &M::addedBy),
        field("meetingType", &M::meetingType),
        field("tags", &M::tags),
        field("subject", &M::subject),
        field("description", &M::description),
        field("meetingLink", &M::meetingLink),
        field("meetingId", &M::meetingId),
        field("meetingPassword", &M::meetingPassword),
        field("meetingStartTime", &M::meetingStartTime),
        field("meetingEndTime", &M::meetingEndTime),
        field("meetingDuration", &M::meetingDuration),
        field("meetingStatus", &M::meetingStatus),
        field("organizer", &M::organizer),
        field("participants", &M::participants),
        field("attachments", &M::attachments),
    };
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(CrmContactModel, contactFields)
KEMORA_RECORD_IMPL(CrmNoteModel, noteFields)
KEMORA_RECORD_IMPL(CrmFollowUpLogModel, followUpFields)
KEMORA_RECORD_IMPL(Participants, participantFields)
KEMORA_RECORD_IMPL(MeetingModel, meetingFields)

QList<CrmContactModel> crmContactModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<CrmContactModel>(text, context);
}

QString contactDisplayName(const CrmContactModel& contact) {
    return contact.firstName.value_or(QString()) + QLatin1Char(' ') + contact.lastName.value_or(QString());
}

}  // namespace kemora::crm_contact_model
