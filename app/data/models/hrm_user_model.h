// Staff of the human-resources module, their departments and work shifts.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QStringList>
#include <QTime>

namespace kemora::hrm_user_model {

// The overtime rules of a shift.
struct OverTimeTariff {
    std::optional<qint64> cycle;  // minutes of one overtime cycle
    std::optional<bool> ignoreBeforeIn;
    std::optional<bool> ignoreAfterOut;
    QList<double> rates;  // one rate per cycle, in order

    KEMORA_RECORD(OverTimeTariff);
};

struct HrmShiftModel {
    std::optional<QString> id;
    QStringList locations;
    std::optional<QString> name;
    std::optional<QString> inTime;   // "H:M" of a 24-hour clock without leading zeros: "9:5"
    std::optional<QString> outTime;  // same form
    std::optional<double> lateMinutesAllowed;
    std::optional<double> breakMinutesAllowed;
    std::optional<double> minWorkingHours;
    std::optional<double> xValue;
    std::optional<double> yValue;
    std::optional<bool> isOvertimeAllowed;
    std::optional<bool> isDeductLateFee;
    Box<OverTimeTariff> overTimeTariff;

    KEMORA_RECORD(HrmShiftModel);
};

struct HrmDepartmentModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> icon;  // "support", "dev", "design" or "sale"; kept as it came

    KEMORA_RECORD(HrmDepartmentModel);
};

// A staff member's postal address.
struct EntAddress {
    std::optional<QString> address1;
    std::optional<QString> address2;
    std::optional<QString> country;
    std::optional<QString> state;
    std::optional<QString> stateCode;
    std::optional<qint64> pinCode;

    KEMORA_RECORD(EntAddress);
};

// One document of a member of staff.
struct Attachment {
    Box<MediaFileModel> file;
    std::optional<bool> isVerified;
    std::optional<QString> status;
    std::optional<QString> privateNote;
    std::optional<QString> type;
    std::optional<QString> publicNote;

    KEMORA_RECORD(Attachment);
};

struct HrmUserModel {
    std::optional<QString> id;
    std::optional<QString> business;
    QStringList locations;  // ids of the locations where the person works
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    Box<HrmShiftModel> shift;
    Box<HrmDepartmentModel> department;
    std::optional<QString> team;
    std::optional<qint64> phone;
    std::optional<qint64> phone2;
    std::optional<QString> mailId;
    std::optional<QString> uId;
    std::optional<QString> sex;
    std::optional<QString> nationality;
    std::optional<QString> maritalStatus;
    std::optional<QString> education;
    Box<EntAddress> permanentAddress;
    Box<EntAddress> currentAddress;
    std::optional<QString> dob;    // as typed; never parsed
    std::optional<QString> image;  // the photo's upload path
    QList<Attachment> attachments;
    std::optional<bool> isVerified;
    std::optional<bool> isActive;
    std::optional<bool> isDeleted;
    Box<AccountModel> salaryAccount;
    std::optional<double> salary;
    std::optional<QString> salaryType;  // "Monthly", "Daily", "Hourly", "Shift" or "Agent"

    KEMORA_RECORD(HrmUserModel);
};

HrmUserModel hrmUserModelFromJson(const QByteArray& text, ReadContext context = {});
QList<HrmUserModel> hrmUserModelsFromJson(const QByteArray& text, ReadContext context = {});
// Despite their singular names: a JSON array text gives the list.
QList<HrmDepartmentModel> hrmDepartmentModelFromJson(const QByteArray& text, ReadContext context = {});
QList<HrmShiftModel> hrmShiftModelFromJson(const QByteArray& text, ReadContext context = {});

// The picture a department shows: its icon when it is one of the four known, else "support".
QString departmentIconName(const HrmDepartmentModel& department);

// Shift times. The server's form is "H:M" without leading zeros ("9:5"); the screens show "HH:mm".
// Both parsers give an invalid time for text that is not a time of day.
QTime parseShiftTime(const QString& text);
QString shiftTimeText(const QTime& time);                  // "9:5"; empty for an invalid time
QString shiftTimeForDisplay(const QString& serverText);    // "9:5" → "09:05"; empty when not a time
QString shiftTimeFromDisplay(const QString& displayText);  // "09:05" → "9:5"; empty when not a time
// A stored shift time as the screens show it ("09:05"); a text that is no time as it came, none as "".
QString shownShiftTime(const std::optional<QString>& serverText);

// The overtime line N (1-based) of a tariff as the shift form lists it: "After " N × cycle,
// " Minutes - ", N × the N-th rate.
QString overtimeLineText(const OverTimeTariff& tariff, int n);
// The tariff a shift gets on saving when its overtime is not allowed: no cycle, nothing ignored, no rates.
OverTimeTariff emptyOverTimeTariff();

}  // namespace kemora::hrm_user_model

namespace kemora {
using hrm_user_model::HrmDepartmentModel;
using hrm_user_model::hrmDepartmentModelFromJson;
using hrm_user_model::HrmShiftModel;
using hrm_user_model::hrmShiftModelFromJson;
using hrm_user_model::HrmUserModel;
using hrm_user_model::hrmUserModelFromJson;
using hrm_user_model::hrmUserModelsFromJson;
}  // namespace kemora
