// The CRM's people and activities: contacts, notes, call logs and meetings with their participants.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/record.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace kemora::crm_contact_model {

using custom_field_widget_model::DataLine;

struct CrmContactModel {
    std::optional<QString> id;
    std::optional<QString> uId;
    std::optional<QString> business;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    Box<CrmContactModel> company;  // the company, itself held as a contact
    std::optional<QString> email;
    std::optional<QString> phone;  // a number on the server; a text is kept as it came
    QList<DataLine> dataLines;
    Box<UserModel> addedBy;
    std::optional<QDateTime> createdAt;

    KEMORA_RECORD(CrmContactModel);
};

// A note on a lead ("parent") or on a job sheet ("parentJob").
struct CrmNoteModel {
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> parent;
    std::optional<QString> parentJob;
    std::optional<bool> isPrivate;
    std::optional<QString> description;
    Box<UserModel> addedBy;
    QList<MediaModel> attachments;
    std::optional<QDateTime> date;

    KEMORA_RECORD(CrmNoteModel);
};

// The log of one follow-up call on a lead ("CRMStageItem") or a job sheet ("JobSheet").
struct CrmFollowUpLogModel {
    std::optional<QString> id;
    std::optional<QString> location;
    Box<UserModel> addedBy;
    Box<AccountModel> customer;
    std::optional<QString> refType;
    std::optional<QString> refId;
    std::optional<QString> type;  // "call"
    std::optional<QDateTime> date;
    std::optional<QString> outcome;
    std::optional<QString> direction;  // "Incoming" or "Outgoing"
    std::optional<QString> description;

    KEMORA_RECORD(CrmFollowUpLogModel);
};

// One participant of a meeting; "type" tells which member holds it.
struct Participants {
    std::optional<QString> type;  // "user", "customer" or "crmContact"
    std::optional<QString> status;
    Box<UserModel> user;
    Box<CrmContactModel> crmContact;
    Box<AccountModel> customer;

    KEMORA_RECORD(Participants);
};

struct MeetingModel {
    std::optional<QString> id;
    std::optional<QString> location;
    std::optional<QString> business;
    std::optional<QString> refType;  // "CRM" for a lead
    std::optional<QString> refId;
    std::optional<QDateTime> date;
    Box<UserModel> addedBy;
    std::optional<QString> meetingType;  // "Video Call", "Audio Call" or "Direct Meeting"
    QStringList tags;
    std::optional<QString> subject;
    std::optional<QString> description;
    std::optional<QString> meetingLink;
    std::optional<QString> meetingId;
    std::optional<QString> meetingPassword;
    std::optional<QDateTime> meetingStartTime;
    std::optional<QDateTime> meetingEndTime;
    std::optional<double> meetingDuration;  // minutes
    std::optional<QString> meetingStatus;
    Box<UserModel> organizer;
    QList<Participants> participants;
    QList<MediaModel> attachments;

    KEMORA_RECORD(MeetingModel);
};

// A JSON array text of contacts (the name is singular, the result a list).
QList<CrmContactModel> crmContactModelFromJson(const QByteArray& text, ReadContext context = {});

// The full name shown in the contact list: first and last name joined by a blank.
QString contactDisplayName(const CrmContactModel& contact);

}  // namespace kemora::crm_contact_model

namespace kemora {
using crm_contact_model::CrmContactModel;
using crm_contact_model::crmContactModelFromJson;
using crm_contact_model::CrmFollowUpLogModel;
using crm_contact_model::CrmNoteModel;
using crm_contact_model::MeetingModel;
}  // namespace kemora
