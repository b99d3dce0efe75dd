/*
 * Maps the JSON of the repair desk's master records to structs and supplies the fixed choices that
 * go with them. One function per record type holds the pairing of JSON keys with members, a macro
 * line ties that function to its type, and the readers at the end of that part turn a whole text
 * into a list of records. A record may hold others, as a device model holds a device and a check
 * list, and each nested type brings its own field list. The remaining functions hand out constant
 * lists and choose an icon name, and share no changing state.
 */
#include "app/data/models/repair_master_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::repair_master_model {

namespace {

// The function-local static is built at the first call and lives until the program ends, so the
// returned reference can be kept. C++ lets only one thread build it, which matters because long
// lists may be read on several threads at once.
const FieldList<RepairDeviceModel>& deviceFields() {
    using M = RepairDeviceModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("description", &M::description),
        field("type", &M::type),
        field("business", &M::business),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    return list;
}

// Both groups of lines are plain QStringLists, so a check list without lines is an empty list and
// there is no separate unset state to test for.
const FieldList<RepairCheckListModel>& checkListFields() {
    using M = RepairCheckListModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("checkLines", &M::checkLines),
        field("qualityCheckLines", &M::qualityCheckLines),
    };
    return list;
}

// `device` and `checkList` hold whole records rather than ids, and their inner keys come from
// deviceFields and checkListFields. A key added to either of those lists therefore applies inside
// a device model too.
const FieldList<RepairDeviceModelModel>& deviceModelFields() {
    using M = RepairDeviceModelModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("description", &M::description),
        field("brand", &M::brand),
        field("business", &M::business),
        field("device", &M::device),
        field("checkList", &M::checkList),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    return list;
}

// The list names no key, so the type gets no typed member. The function is still needed, because
// the macro below takes a field function for this type as for the others.
const FieldList<WhatsappTemplateApi>& templateApiFields() {
    static const FieldList<WhatsappTemplateApi> list{};
    return list;
}

// The quoted key is what must match the server's text, and the member name is free to differ, as
// `_id` and `id` do. Correcting the spelling inside the quotes of a key would break the match.
const FieldList<RepairStatusModel>& statusFields() {
    using M = RepairStatusModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("color", &M::color),
        field("sortOrder", &M::sortOrder),
        field("type", &M::type),
        field("isCompleted", &M::isCompleted),
        field("whatsappTemplateLocal", &M::whatsappTemplateLocal),
        field("whatsappTemplateApi", &M::whatsappTemplateApi),
        field("isInvoicable", &M::isInvoicable),
        field("isAutoAssigedOnInvoicing", &M::isAutoAssigedOnInvoicing),
    };
    return list;
}

// `devices` is a list of full device records, the same type that repairDeviceModelsFromJson reads
// on its own.
const FieldList<RepairAccessoriesModel>& accessoryFields() {
    using M = RepairAccessoriesModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("isSnRequired", &M::isSnRequired),
        field("isActive", &M::isActive),
        field("devices", &M::devices),
    };
    return list;
}

const FieldList<RepairSuggestionModel>& suggestionFields() {
    using M = RepairSuggestionModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("type", &M::type),
        field("title", &M::title),
    };
    return list;
}

}  // namespace

// Each type declared with KEMORA_RECORD in the header has its line here, paired with its own field
// function; a new record type needs both.
KEMORA_RECORD_IMPL(RepairDeviceModel, deviceFields)
KEMORA_RECORD_IMPL(RepairCheckListModel, checkListFields)
KEMORA_RECORD_IMPL(RepairDeviceModelModel, deviceModelFields)
KEMORA_RECORD_IMPL(WhatsappTemplateApi, templateApiFields)
KEMORA_RECORD_IMPL(RepairStatusModel, statusFields)
KEMORA_RECORD_IMPL(RepairAccessoriesModel, accessoryFields)
KEMORA_RECORD_IMPL(RepairSuggestionModel, suggestionFields)

QList<RepairDeviceModel> repairDeviceModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<RepairDeviceModel>(text, context);
}
// The doubled "Model" is easily misread: this reads the models of a device, with brand and check
// list, while repairDeviceModelsFromJson reads the kinds of device.
QList<RepairDeviceModelModel> repairDeviceModelModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<RepairDeviceModelModel>(text, context);
}
QList<RepairCheckListModel> repairCheckListModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<RepairCheckListModel>(text, context);
}
QList<RepairStatusModel> repairStatusModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<RepairStatusModel>(text, context);
}
QList<RepairAccessoriesModel> repairAccessoriesModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<RepairAccessoriesModel>(text, context);
}
QList<RepairSuggestionModel> repairSuggestionModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<RepairSuggestionModel>(text, context);
}

// These texts are stored in a device's `type` as well as offered, and deviceIconName matches them
// without regard to case. Five of the ten have an icon of their own; Car, Bike, Bus, Truck and
// Other get the general one.
const QStringList& deviceTypeList() {
    static const QStringList list{
        QStringLiteral("Mobile"),  QStringLiteral("Tablet"), QStringLiteral("Laptop"), QStringLiteral("Desktop"),
        QStringLiteral("Printer"), QStringLiteral("Car"),    QStringLiteral("Bike"),   QStringLiteral("Bus"),
        QStringLiteral("Truck"),   QStringLiteral("Other"),
    };
    return list;
}

// A status keeps one of these texts as its `type`, so rewording an entry here would leave statuses
// already stored with a text that no longer equals it.
const QStringList& repairStatusTypes() {
    static const QStringList list{
        QStringLiteral("New Requests"), QStringLiteral("Diagnosis"),       QStringLiteral("Quotation"),
        QStringLiteral("In Progress"),  QStringLiteral("Quality Control"), QStringLiteral("On Hold"),
        QStringLiteral("Completed"),    QStringLiteral("Cancelled"),       QStringLiteral("Closed"),
    };
    return list;
}

// Two hex digits stand for each of red, green and blue: "ff6464" is 255, 100, 100. QColor's text
// form needs a "#" in front, which the entries leave out.
const QList<StatusColour>& colorList() {
    static const QList<StatusColour> list{
        {QStringLiteral("Red"), QStringLiteral("ff6464")},    {QStringLiteral("Orange"), QStringLiteral("f5ab2b")},
        {QStringLiteral("Green"), QStringLiteral("08d966")},  {QStringLiteral("Blue"), QStringLiteral("0975c1")},
        {QStringLiteral("Yellow"), QStringLiteral("ffea00")}, {QStringLiteral("Pink"), QStringLiteral("f01cff")},
    };
    return list;
}

QString deviceIconName(const std::optional<QString>& type) {
    // An unset type becomes an empty string, which matches no known name and so ends as "general".
    const QString lower = type.value_or(QString()).toLower();
    // The entries must stay in lower case, since the lookup is case-sensitive and the type has
    // been lowered first.
    static const QStringList known{QStringLiteral("mobile"), QStringLiteral("laptop"), QStringLiteral("tablet"),
                                   QStringLiteral("desktop"), QStringLiteral("printer")};
    // The whole text has to match: "Laptop" gives "laptop", while "Laptop bag" gives "general".
    return known.contains(lower) ? lower : QStringLiteral("general");
}

}  // namespace kemora::repair_master_model
