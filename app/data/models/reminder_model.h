// CRM reminders: some users to remind at a date, optionally repeating.
#pragma once

#include "app/data/models/record.h"
#include "app/data/models/record_date_time.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::reminder_model {

// How a reminder repeats.
struct Recurrence {
    std::optional<QString> frequency;
    std::optional<qint64> interval;
    std::optional<RecordDateTime> endDate;

    KEMORA_RECORD(Recurrence);
};

struct ReminderModel {
    std::optional<QString> id;
    QList<UserModel> toUsers;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> refId;
    std::optional<QString> refType;  // "Lead", "Contact", "Task", "Project" or "Meeting"
    std::optional<RecordDateTime> date;
    std::optional<double> notifyBefore;  // minutes before "date"
    std::optional<bool> isRecurring;
    Box<Recurrence> recurrence;
    std::optional<QString> status;
    Box<UserModel> addedBy;

    KEMORA_RECORD(ReminderModel);
};

QList<ReminderModel> reminderModelsFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::reminder_model

namespace kemora {
using reminder_model::ReminderModel;
using reminder_model::reminderModelsFromJson;
}  // namespace kemora
