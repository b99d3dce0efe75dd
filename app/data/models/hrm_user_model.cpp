/*
 * Maps staff, departments, shifts and their nested records to and from JSON, and turns stored
 * values into what screens show. Key tables drive the mapping, and the JSON readers work through
 * them. Shift times stay as text in the records and pass through one parser whenever they are
 * shown or saved, so reading a record neither checks nor reformats them. The icon, time and
 * overtime helpers keep no state between calls and leave the records they are given unchanged.
 */
#include "app/data/models/hrm_user_model.h"

#include "app/data/models/record_fields.h"

#include <QRegularExpression>

namespace kemora::hrm_user_model {

namespace {

// The order of the rates carries meaning: the first belongs to the first overtime cycle, the
// second to the next, as overtimeLineText reads them. Sorting or dropping entries would move rates
// to other cycles.
const FieldList<OverTimeTariff>& tariffFields() {
    using M = OverTimeTariff;
    // clang-format off
    static const FieldList<M> list{
        field("cycle", &M::cycle),
        field("ignoreBeforeIn", &M::ignoreBeforeIn),
        field("ignoreAfterOut", &M::ignoreAfterOut),
        field("rates", &M::rates),
    };
    // clang-format on
    return list;
}

// The in and out times are mapped as plain text, so a value that is no time of day still loads.
// Code that needs a real time calls parseShiftTime and checks the result for validity.
const FieldList<HrmShiftModel>& shiftFields() {
    using M = HrmShiftModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("locations", &M::locations),
        field("name", &M::name),
        field("inTime", &M::inTime),
        field("outTime", &M::outTime),
        field("lateMinutesAllowed", &M::lateMinutesAllowed),
        field("breakMinutesAllowed", &M::breakMinutesAllowed),
        field("minWorkingHours", &M::minWorkingHours),
        field("xValue", &M::xValue),
        field("yValue", &M::yValue),
        field("isOvertimeAllowed", &M::isOvertimeAllowed),
        field("isDeductLateFee", &M::isDeductLateFee),
        field("overTimeTariff", &M::overTimeTariff),
    };
    // clang-format on
    return list;
}

// The icon is taken over unchecked. departmentIconName picks the fallback only for showing, so an
// unknown name isn't replaced in the record itself.
const FieldList<HrmDepartmentModel>& departmentFields() {
    using M = HrmDepartmentModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("description", &M::description),
        field("icon", &M::icon),
    };
    // clang-format on
    return list;
}

// Serves both the permanent and the current address of a staff member, so a key added here appears
// in both. The state code is text, while the pin code is a whole number.
const FieldList<EntAddress>& addressFields() {
    using M = EntAddress;
    // clang-format off
    static const FieldList<M> list{
        field("address1", &M::address1),
        field("address2", &M::address2),
        field("country", &M::country),
        field("state", &M::state),
        field("stateCode", &M::stateCode),
        field("pinCode", &M::pinCode),
    };
    // clang-format on
    return list;
}

// The file is a nested media record with a mapping of its own; the fields beside it describe the
// document's checking and notes.
const FieldList<Attachment>& attachmentFields() {
    using M = Attachment;
    // clang-format off
    static const FieldList<M> list{
        field("file", &M::file),
        field("isVerified", &M::isVerified),
        field("status", &M::status),
        field("privateNote", &M::privateNote),
        field("type", &M::type),
        field("publicNote", &M::publicNote),
    };
    // clang-format on
    return list;
}

// Shift, department, addresses, attachments and salary account are nested records, and each brings
// its own table. The active and deleted flags are only carried along: the readers below don't
// filter on them, so a caller that wants current staff has to test them.
const FieldList<HrmUserModel>& userFields() {
    using M = HrmUserModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("locations", &M::locations),
        field("firstName", &M::firstName),
        field("lastName", &M::lastName),
        field("shift", &M::shift),
        field("department", &M::department),
        field("team", &M::team),
        field("phone", &M::phone),
        field("phone2", &M::phone2),
        field("mailId", &M::mailId),
        field("uId", &M::uId),
        field("sex", &M::sex),
        field("nationality", &M::nationality),
        field("maritalStatus", &M::maritalStatus),
        field("education", &M::education),
        field("permanentAddress", &M::permanentAddress),
        field("currentAddress", &M::currentAddress),
        field("dob", &M::dob),
        field("image", &M::image),
        field("attachments", &M::attachments),
        field("isVerified", &M::isVerified),
        field("isActive", &M::isActive),
        field("isDeleted", &M::isDeleted),
        field("salaryAccount", &M::salaryAccount),
        field("salary", &M::salary),
        field("salaryType", &M::salaryType),
    };
    // clang-format on
    return list;
}

}  // namespace

// Joins each type to its table. The order of the tables above doesn't matter to nesting, since
// each is built when its function is first called.
KEMORA_RECORD_IMPL(OverTimeTariff, tariffFields)
KEMORA_RECORD_IMPL(HrmShiftModel, shiftFields)
KEMORA_RECORD_IMPL(HrmDepartmentModel, departmentFields)
KEMORA_RECORD_IMPL(EntAddress, addressFields)
KEMORA_RECORD_IMPL(Attachment, attachmentFields)
KEMORA_RECORD_IMPL(HrmUserModel, userFields)

HrmUserModel hrmUserModelFromJson(const QByteArray& text, ReadContext context) {
    // Reads one person from the text; the plural reader below gives a list. Both hand the caller's
    // context on unchanged.
    return recordFromJsonText<HrmUserModel>(text, context);
}
QList<HrmUserModel> hrmUserModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<HrmUserModel>(text, context);
}
QList<HrmDepartmentModel> hrmDepartmentModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<HrmDepartmentModel>(text, context);
}
QList<HrmShiftModel> hrmShiftModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<HrmShiftModel>(text, context);
}

// The match is exact and case-sensitive: "dev" stays "dev", while "Dev", an empty text and an
// unset icon all give "support". A new picture has to be added to the known list before it can
// show.
QString departmentIconName(const HrmDepartmentModel& department) {
    static const QStringList known{QStringLiteral("support"), QStringLiteral("dev"), QStringLiteral("design"),
                                   QStringLiteral("sale")};
    const QString icon = department.icon.value_or(QString());
    return known.contains(icon) ? icon : QStringLiteral("support");
}

// The pattern checks only the shape, and QTime checks the range: "24:00" matches but gives an
// invalid time, whereas "09:05:00" fails the pattern because of its third part. Blanks around the
// text are allowed, but none beside the colon.
QTime parseShiftTime(const QString& text) {
    // One or two digits each side: both "9:5" and "09:05" are accepted.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return {};
    return QTime(m.captured(1).toInt(), m.captured(2).toInt());  // out of range gives an invalid time
}

QString shiftTimeText(const QTime& time) {
    if (!time.isValid()) return {};
    // The numbers are written without padding on purpose of the stored form: 09:05 becomes "9:5",
    // and midnight becomes "0:0".
    return QStringLiteral("%1:%2").arg(time.hour()).arg(time.minute());
}

QString shiftTimeForDisplay(const QString& serverText) {
    const QTime time = parseShiftTime(serverText);
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

// Parsing first and formatting after brings either spelling to the stored form, so "9:5" and
// "09:05" both give "9:5". An empty result means the input was no time, and the caller should test
// for it before saving.
QString shiftTimeFromDisplay(const QString& displayText) {
    return shiftTimeText(parseShiftTime(displayText));
}

QString shownShiftTime(const std::optional<QString>& serverText) {
    // An empty result can only mean that the text didn't parse, since a valid time always gives
    // five characters. That is why it serves as the signal to fall back: "9:5" shows as "09:05",
    // and "noon" stays "noon".
    const QString shown = shiftTimeForDisplay(serverText.value_or(QString()));
    return shown.isEmpty() ? serverText.value_or(QString()) : shown;
}

QString overtimeLineText(const OverTimeTariff& tariff, int n) {
    // The line number is 1-based and the list 0-based, so this check also guards the access at n -
    // 1. An empty rate list gives an empty text for every n.
    if (n < 1 || n > tariff.rates.size()) return {};
    const qint64 minutes = tariff.cycle.value_or(0) * n;
    const double amount = tariff.rates.at(n - 1) * n;
    return QStringLiteral("After %1 Minutes - %2").arg(minutes).arg(amount);
}

// The two flags are set to false rather than left unset, while the cycle stays unset and the rates
// stay empty.
OverTimeTariff emptyOverTimeTariff() {
    OverTimeTariff tariff;
    tariff.ignoreBeforeIn = false;
    tariff.ignoreAfterOut = false;
    return tariff;
}

}  // namespace kemora::hrm_user_model
