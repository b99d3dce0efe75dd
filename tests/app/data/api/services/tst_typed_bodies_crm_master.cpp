// The bytes the CRM, accounts, vouchers, stock transfer, sign-in, business, portal and search doors
// send, against those their callers sent when they wrote the JSON text themselves. The expected
// bytes are fixtures of what the old path sent for the same records and form values.
#include "app/data/api/services/auth_services.h"
#include "app/data/api/services/business_services.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/my_portal_services.h"
#include "app/data/api/services/search_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

namespace tst_typed_bodies_crm_master {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Text that fails to parse, or whose top level is an array, gives an empty object here without an
// error. A slip in a fixture therefore shows up later as unset fields in the sent body, not as a
// parse failure.
QJsonObject object(const QByteArray& text) {
    return QJsonDocument::fromJson(text).object();
}
// Works for a model that has a static fromJson taking a QJsonObject. Records go through the
// model's own reader so that its defaults apply: an account read this way is sent with
// "isCostCentreEnabled":false, while one filled field by field, as in cartAccount, is sent with
// null there.
template <class T>
T rec(const QByteArray& text) {
    return T::fromJson(object(text));
}

// ---- fixtures: records and form values as the screens hold them -----------------------------

PipeLineModel pipeline() {
    return rec<PipeLineModel>(R"({"_id":"pl1","name":"Ventes ₹","isActive":true,"stageLines":[]})");
}
// The first stage has its plain fields filled; the second has no "_id", "color" or "sortIndex", so
// these must go out as null. Its "stageItemLines" holds one entry here, yet the expected body has
// an empty list. Neither record has a parent, because addStages is given the pipeline id
// separately.
QList<crm_pipeline_model::StageModel> stages() {
    return {
        rec<crm_pipeline_model::StageModel>(
            R"({"_id":"s1","name":"New","type":"Open","color":"0xFF7c5ee9","sortIndex":0})"),
        rec<crm_pipeline_model::StageModel>(R"({"name":"Won","type":"Closed Won","stageItemLines":[{"_id":"l1"}]})")};
}
// Shared by the pipeline form case and the settings form case. The three flags isEncrypted,
// isRequired and isUnique are left out here and expected as false, while other missing fields such
// as "subType" are expected as null and "options" as an empty list.
CustomFieldWidgetModel field() {
    return rec<CustomFieldWidgetModel>(R"({"_id":"cf1","title":"Company","type":"text"})");
}
// Gives the stage twice, as the id in "parent" and as an object in "parentStage". The expected
// body carries "parent":"s2" and has no "parentStage" key, so this record proves that the nested
// object stays out of the request.
StageItemModel lead() {
    return rec<StageItemModel>(R"({"_id":"ld1","name":"Asha","parent":"s2","parentStage":{"_id":"s2","name":"Won"}})");
}
CrmNoteModel note() {
    return rec<CrmNoteModel>(R"({"title":"Call","description":"ക്ലയന്റ് ₹","parent":"ld1"})");
}
// Fills each field a follow-up has apart from "_id", "addedBy", "customer" and "date", and those
// four are expected as null.
CrmFollowUpLogModel followUp() {
    return rec<CrmFollowUpLogModel>(
        R"({"refType":"CRMStageItem","refId":"ld1","type":"call","location":"l1","outcome":"Reached","direction":"Outgoing","description":"ok"})");
}
// The phone is text in the record but a number in the expected body: "98470" goes in and 98470
// comes out without quotes.
CrmContactModel contact() {
    return rec<CrmContactModel>(R"({"_id":"ct1","firstName":"Asha","phone":"98470"})");
}
// A half minute in the duration checks that a fraction survives: 30.5 must be sent as 30.5,
// neither rounded nor quoted.
MeetingModel meeting() {
    return rec<MeetingModel>(R"({"title":"Demo","meetingDuration":30.5})");
}
// The whole number 15 must be sent as 15, with no decimal point, unlike the fraction in meeting().
ReminderModel reminder() {
    return rec<ReminderModel>(R"({"title":"Call","notifyBefore":15})");
}
// Sent inside a list through the second overload of updateSettingsFormField, which wraps the list
// in an object of its own.
LeadSourceModel source() {
    return rec<LeadSourceModel>(R"({"_id":"src1","name":"Walk-in"})");
}

// Holds no phone on purpose. One case adds it through AccountWrite and the other leaves it out, so
// the two expected bodies differ in "phone" alone. The negative opening balance checks that sign
// and fraction both survive.
AccountModel formAccount() {
    // The two raw strings are joined by the compiler into one JSON text, so the comma closing the
    // first piece is needed. Without it the text would not parse, and object() would return an
    // empty record.
    return rec<AccountModel>(R"({"name":"Rahul","type":"sundry-debtors","openingBalance":-250.75,"locations":["l1"],)"
                             R"("address":{"address":"MG Road","pinCode":682016}})");
}
// The till's quick customer, as the old pos screen filled it.
AccountModel tillAccount() {
    return rec<AccountModel>(R"({"name":"Meera","phone":"9847012345","type":"sundry-debtors","locations":["l1"],)"
                             R"("address":{"address":"Fort","state":"Kerala","stateCode":"32","pinCode":682001}})");
}
// One record serves both the payment case and the journal case, which expect the same bytes. The
// "from" account has an id and a name and the "to" account has an id alone, yet both must be
// written out as full account objects with nulls for the rest.
VoucherModel voucher() {
    return rec<VoucherModel>(
        R"({"_id":"v1","voucherNo":"PV-1","finalTotal":1250.5,"description":"Rent ₹",)"
        R"("transactionLines":[{"from":{"_id":"a-cash","name":"Cash"},"to":{"_id":"ac-rent"},"amount":1250.5}]})");
}
// The settlement form fills its body field by field (the record is only written).
BbmSettlementModel settlement() {
    BbmSettlementModel s;
    s.location = QStringLiteral("l1");
    s.narration = QStringLiteral("Settled ₹");
    // The account is the one part read from JSON. It is sent as a whole object, not as an id,
    // whereas the location above goes as the bare id "l1".
    s.account = rec<AccountModel>(R"({"_id":"ac1","name":"Rahul"})");
    voucher_model::VoucherLine line;
    line.voucherType = QStringLiteral("Sales");
    line.voucherId = QStringLiteral("s1");
    line.voucherNo = QStringLiteral("INV-7");
    // 10.25 has an exact binary form, so the expected digits do not hang on rounding.
    line.amount = 10.25;
    // Replaces the whole list, so it must come after the line is filled; the list takes its own
    // copy of the line.
    s.voucherLines = {line};
    return s;
}
// Both locations are given by id alone. The body must still spell them out as full location
// objects, with null for each field other than "_id".
StockTransferModel transfer() {
    return rec<StockTransferModel>(
        R"({"_id":"t1","voucherNo":"ST-1","finalTotal":99.5,"location":{"_id":"l1"},"toLocation":{"_id":"l2"}})");
}
// The contact number is text here and a number in the body. The address keys "address1" and
// "pincode" are spelled differently from the account address keys "address" and "pinCode", so the
// two address shapes cannot be swapped.
LocationModel location() {
    return rec<LocationModel>(
        R"({"_id":"l1","name":"Kochi","contactNo":"9847012345","address":{"address1":"MG Road","pincode":682016}})");
}
// Collects the three records that registerBusiness sends in one request. Each of them ends up as
// JSON text inside a string, not as a nested object.
BuisinessServices::Registration registration() {
    BuisinessServices::Registration r;
    r.business = rec<BusinessModel>(R"({"name":"Asha Stores","gstin":"32ABCDE1234F1Z5"})");
    // The currency is given by id alone and is expected as a full object inside the location text,
    // with its other fields null.
    r.location = rec<LocationModel>(R"({"name":"Asha Stores","currency":{"_id":"cur-inr"}})");
    r.user = rec<UserModel>(R"({"name":"Asha","mailId":"owner@shop.in"})");
    // Must follow the line above, which replaces the whole user and would wipe a password set
    // earlier. The expected user text carries it under "password".
    r.user.password = QStringLiteral("S3cret!");
    return r;
}

// The cart's quick customer form: name, phone, the cart's location, the address fields, the PIN.
MasterServices::AccountWrite cartAccount() {
    // Starts from a default AccountWrite and fills the account directly instead of through
    // fromJson. That is why "isCostCentreEnabled" is expected as null in this body and as false in
    // the form and till bodies.
    MasterServices::AccountWrite w;
    w.account.locations = QStringList{QStringLiteral("l1")};
    w.account.name = QStringLiteral("Asha");
    w.account.type = QStringLiteral("sundry-debtors");
    account_model::Address address;
    address.address = QStringLiteral("MG Road");
    address.country = QStringLiteral("India");
    address.state = QStringLiteral("Kerala");
    address.stateCode = QStringLiteral("32");
    // The address is assigned whole after its fields are set. Its address2 is left unset, which
    // matters for withAddress2 below.
    w.account.address = address;
    // A ten-digit number does not fit in 32 bits, so it is held as qint64. It has to arrive as
    // plain digits.
    w.phone = QJsonValue(qint64(9847012345LL));
    // A round figure is the awkward case for number output: written as a double in its shortest
    // form, 100000 could come out as 1e+05. The expected body has "pinCode":100000.
    w.pinCode = QJsonValue(qint64(100000));
    // Drops the "address2" key from the address altogether. The counter, form and till bodies keep
    // it as "address2":null, so this flag is what separates the cart's address shape from theirs.
    w.withAddress2 = false;
    return w;
}
// The counter screen's quick customer, without a PIN.
MasterServices::AccountWrite counterAccount() {
    // Fills much the same fields as cartAccount but leaves withAddress2 at its default, and the
    // expected address then includes "address2":null.
    AccountModel a;
    a.type = QStringLiteral("sundry-debtors");
    a.name = QStringLiteral("Meera");
    a.locations = QStringList{QStringLiteral("l1")};
    account_model::Address address;
    address.address = QStringLiteral("Fort");
    address.country = QStringLiteral("India");
    address.state = QStringLiteral("Kerala");
    address.stateCode = QStringLiteral("32");
    a.address = address;
    // The designated names must keep the order in which AccountWrite declares its members. A
    // default QJsonValue is a JSON null, and the expected address has "pinCode":null to match. The
    // phone is again a qint64, since 9000000000 is beyond 32 bits.
    return {.account = a, .phone = QJsonValue(qint64(9000000000LL)), .pinCode = QJsonValue()};
}
// The member names differ from the keys on the wire: osVersion goes as "os_version" and
// deviceModel as "device_model".
Services::Device device() {
    return {.platform = "windows", .info = "mid-1", .osVersion = "6.1.0", .deviceModel = "N/A"};
}

// What the old callers sent for these fixtures, byte for byte (each JSON text as it went).
const QByteArray OLD_addPipeLine =
    "{\"__v\":null,\"_id\":\"pl1\",\"additionalFormLines\":[],\"allowedRoles\":[],\"allowedUsers\":[],\"busi"
    "ness\":null,\"createdAt\":null,\"generalFormLines\":[],\"icon\":null,\"isActive\":true,\"isLeadSourc"
    "eRequired\":null,\"location\":null,\"name\":\"Ventes ₹\",\"pluralName\":null,\"singularName\":null,\"s"
    "tageLines\":[],\"updatedAt\":null}";
// The body is a bare array, not an object. Both stages carry "parent":"pl 1", which comes from the
// first argument of addStages, and the space in that id is sent as it stands. The array keeps the
// order of the list passed in.
const QByteArray OLD_addStages =
    "[{\"_id\":\"s1\",\"color\":\"0xFF7c5ee9\",\"name\":\"New\",\"parent\":\"pl 1\",\"sortIndex\":0,\"stageItemLin"
    "es\":[],\"type\":\"Open\"},{\"_id\":null,\"color\":null,\"name\":\"Won\",\"parent\":\"pl 1\",\"sortIndex\":nu"
    "ll,\"stageItemLines\":[],\"type\":\"Closed Won\"}]";
// The pipeline id travels as "parentId" and the two lists as "generalFormLines" and
// "additionalFormLines". The empty additional list must be sent as [] and not left out.
const QByteArray OLD_updateFormField =
    "{\"additionalFormLines\":[],\"generalFormLines\":[{\"_id\":\"cf1\",\"defaultValue\":null,\"fixedLengt"
    "h\":null,\"isEncrypted\":false,\"isRequired\":false,\"isUnique\":false,\"options\":[],\"ref\":null,\"s"
    "ortIndex\":null,\"subType\":null,\"template\":null,\"title\":\"Company\",\"type\":\"text\"}],\"parentId\""
    ":\"pl1\"}";
// Has the same field line as OLD_updateFormField, but names its target with "type" where that one
// has "parentId". Keys are sorted, so "type" comes last.
const QByteArray OLD_settingsFields =
    "{\"additionalFormLines\":[],\"generalFormLines\":[{\"_id\":\"cf1\",\"defaultValue\":null,\"fixedLengt"
    "h\":null,\"isEncrypted\":false,\"isRequired\":false,\"isUnique\":false,\"options\":[],\"ref\":null,\"s"
    "ortIndex\":null,\"subType\":null,\"template\":null,\"title\":\"Company\",\"type\":\"text\"}],\"type\":\"cr"
    "mContact\"}";
// Expected from both addLEAD and updateLEAD given the whole record, so creating and editing must
// write the same text. Unset lists such as "tags" go as [], unset single values as null.
const QByteArray OLD_lead =
    "{\"_id\":\"ld1\",\"activityLogs\":[],\"callLogs\":[],\"contact\":null,\"createdAt\":null,\"dataLines\":["
    "],\"meetings\":[],\"name\":\"Asha\",\"notes\":[],\"parent\":\"s2\",\"parentPipeLine\":null,\"pipeLineStag"
    "es\":[],\"sortIndex\":null,\"staff\":null,\"tags\":[]}";
// Moving a lead sends two keys and nothing else. The LeadMove overload must not fall back to the
// full record, whose many nulls would then travel with a simple change of stage; stageId is
// written as "parent".
const QByteArray OLD_moveLead = "{\"_id\":\"ld1\",\"parent\":\"st2\"}";
const QByteArray OLD_note =
    "{\"_id\":null,\"addedBy\":null,\"attachments\":[],\"date\":null,\"description\":\"ക്ലയന്റ് ₹\",\"isPriv"
    "ate\":null,\"parent\":\"ld1\",\"parentJob\":null,\"title\":\"Call\"}";
// "refId" and "refType" tie the log to the lead, and both are copied from the record as given.
const QByteArray OLD_followUp =
    "{\"_id\":null,\"addedBy\":null,\"customer\":null,\"date\":null,\"description\":\"ok\",\"direction\":\"Out"
    "going\",\"location\":\"l1\",\"outcome\":\"Reached\",\"refId\":\"ld1\",\"refType\":\"CRMStageItem\",\"type\":\""
    "call\"}";
// The phone stands without quotes although the record holds it as text.
const QByteArray OLD_contact =
    "{\"_id\":\"ct1\",\"addedBy\":null,\"business\":null,\"company\":null,\"createdAt\":null,\"dataLines\":[]"
    ",\"email\":null,\"firstName\":\"Asha\",\"lastName\":null,\"phone\":98470,\"uId\":null}";
// Of the unset fields, "attachments", "participants" and "tags" are lists and go as []; the others
// go as null.
const QByteArray OLD_meeting =
    "{\"_id\":null,\"addedBy\":null,\"attachments\":[],\"business\":null,\"date\":null,\"description\":null"
    ",\"location\":null,\"meetingDuration\":30.5,\"meetingEndTime\":null,\"meetingId\":null,\"meetingLin"
    "k\":null,\"meetingPassword\":null,\"meetingStartTime\":null,\"meetingStatus\":null,\"meetingType\":"
    "null,\"organizer\":null,\"participants\":[],\"refId\":null,\"refType\":null,\"subject\":null,\"tags\":"
    "[],\"title\":\"Demo\"}";
// "toUsers" is the one list here, so it is [] where the other unset fields are null.
const QByteArray OLD_reminder =
    "{\"_id\":null,\"addedBy\":null,\"date\":null,\"description\":null,\"isRecurring\":null,\"notifyBefore"
    "\":15,\"recurrence\":null,\"refId\":null,\"refType\":null,\"status\":null,\"title\":\"Call\",\"toUsers\":"
    "[]}";
// The caller passes a plain list. The service adds both the "leadSources" wrapper and the "type"
// value, so this case fails if either is dropped.
const QByteArray OLD_leadSources =
    "{\"leadSources\":[{\"_id\":\"src1\",\"description\":null,\"logo\":null,\"name\":\"Walk-in\",\"title\":null"
    "}],\"type\":\"leadSources\"}";
// The phone comes from AccountWrite, while "pinCode":682016 comes from the record's own address,
// since this case passes no pinCode of its own.
const QByteArray OLD_formAccount =
    "{\"__v\":null,\"_id\":null,\"address\":{\"address\":\"MG Road\",\"address2\":null,\"country\":null,\"pinC"
    "ode\":682016,\"state\":null,\"stateCode\":null},\"admin\":null,\"balance\":null,\"business\":null,\"cr"
    "eatedAt\":null,\"customId\":null,\"group\":null,\"gstin\":null,\"image\":null,\"inventoryPriceGroup\""
    ":null,\"isBlocked\":null,\"isCostCentreEnabled\":false,\"isCustomer\":null,\"isFavourite\":null,\"i"
    "sLoginAllowed\":null,\"level\":null,\"locations\":[\"l1\"],\"mailId\":null,\"name\":\"Rahul\",\"openingB"
    "alance\":-250.75,\"pan\":null,\"phone\":9000000000,\"salary\":null,\"shift\":null,\"sortIndex\":null,"
    "\"type\":\"sundry-debtors\",\"uId\":null,\"updatedAt\":null,\"userHashKey\":null,\"userName\":null}";
// The same account sent without a phone. The key must stay, as "phone":null; it is not left out.
const QByteArray OLD_formAccountNoPhone =
    "{\"__v\":null,\"_id\":null,\"address\":{\"address\":\"MG Road\",\"address2\":null,\"country\":null,\"pinC"
    "ode\":682016,\"state\":null,\"stateCode\":null},\"admin\":null,\"balance\":null,\"business\":null,\"cr"
    "eatedAt\":null,\"customId\":null,\"group\":null,\"gstin\":null,\"image\":null,\"inventoryPriceGroup\""
    ":null,\"isBlocked\":null,\"isCostCentreEnabled\":false,\"isCustomer\":null,\"isFavourite\":null,\"i"
    "sLoginAllowed\":null,\"level\":null,\"locations\":[\"l1\"],\"mailId\":null,\"name\":\"Rahul\",\"openingB"
    "alance\":-250.75,\"pan\":null,\"phone\":null,\"salary\":null,\"shift\":null,\"sortIndex\":null,\"type\""
    ":\"sundry-debtors\",\"uId\":null,\"updatedAt\":null,\"userHashKey\":null,\"userName\":null}";
// The address has five keys, with no "address2", because the fixture turns withAddress2 off. Other
// unset account fields still appear as null.
const QByteArray OLD_cartAccount =
    "{\"__v\":null,\"_id\":null,\"address\":{\"address\":\"MG Road\",\"country\":\"India\",\"pinCode\":100000,\""
    "state\":\"Kerala\",\"stateCode\":\"32\"},\"admin\":null,\"balance\":null,\"business\":null,\"createdAt\":"
    "null,\"customId\":null,\"group\":null,\"gstin\":null,\"image\":null,\"inventoryPriceGroup\":null,\"is"
    "Blocked\":null,\"isCostCentreEnabled\":null,\"isCustomer\":null,\"isFavourite\":null,\"isLoginAllo"
    "wed\":null,\"level\":null,\"locations\":[\"l1\"],\"mailId\":null,\"name\":\"Asha\",\"openingBalance\":nul"
    "l,\"pan\":null,\"phone\":9847012345,\"salary\":null,\"shift\":null,\"sortIndex\":null,\"type\":\"sundry"
    "-debtors\",\"uId\":null,\"updatedAt\":null,\"userHashKey\":null,\"userName\":null}";
// Compared with the cart body, the address gains "address2":null and its "pinCode" is null.
// "isCostCentreEnabled" is null in both, because neither account was read from JSON.
const QByteArray OLD_counterAccount =
    "{\"__v\":null,\"_id\":null,\"address\":{\"address\":\"Fort\",\"address2\":null,\"country\":\"India\",\"pinC"
    "ode\":null,\"state\":\"Kerala\",\"stateCode\":\"32\"},\"admin\":null,\"balance\":null,\"business\":null,\""
    "createdAt\":null,\"customId\":null,\"group\":null,\"gstin\":null,\"image\":null,\"inventoryPriceGrou"
    "p\":null,\"isBlocked\":null,\"isCostCentreEnabled\":null,\"isCustomer\":null,\"isFavourite\":null,\""
    "isLoginAllowed\":null,\"level\":null,\"locations\":[\"l1\"],\"mailId\":null,\"name\":\"Meera\",\"opening"
    "Balance\":null,\"pan\":null,\"phone\":9000000000,\"salary\":null,\"shift\":null,\"sortIndex\":null,\"t"
    "ype\":\"sundry-debtors\",\"uId\":null,\"updatedAt\":null,\"userHashKey\":null,\"userName\":null}";
// Here the phone comes from the record itself, as text, and must still be written as a number. The
// account was read through fromJson, so "isCostCentreEnabled" is false.
const QByteArray OLD_tillAccount =
    "{\"__v\":null,\"_id\":null,\"address\":{\"address\":\"Fort\",\"address2\":null,\"country\":null,\"pinCode"
    "\":682001,\"state\":\"Kerala\",\"stateCode\":\"32\"},\"admin\":null,\"balance\":null,\"business\":null,\"c"
    "reatedAt\":null,\"customId\":null,\"group\":null,\"gstin\":null,\"image\":null,\"inventoryPriceGroup"
    "\":null,\"isBlocked\":null,\"isCostCentreEnabled\":false,\"isCustomer\":null,\"isFavourite\":null,\""
    "isLoginAllowed\":null,\"level\":null,\"locations\":[\"l1\"],\"mailId\":null,\"name\":\"Meera\",\"opening"
    "Balance\":null,\"pan\":null,\"phone\":9847012345,\"salary\":null,\"shift\":null,\"sortIndex\":null,\"t"
    "ype\":\"sundry-debtors\",\"uId\":null,\"updatedAt\":null,\"userHashKey\":null,\"userName\":null}";
// The id has a slash, a space and a rupee sign. In a body these stand as they are: no percent
// encoding and no backslash before the slash.
const QByteArray OLD_deleteAccount = "{\"_id\":\"ac/1 ₹\"}";
// Several account ids share the single key "_id" as an array, while the group goes as one plain
// id.
const QByteArray OLD_batch = "{\"_id\":[\"ac1\",\"ac2\"],\"group\":\"g1\",\"locations\":[\"l1\"]}";
// The keys are not sorted here: "name" comes before "description". Empty text is sent as "" and
// not as null. The parent id travels under the key "parant", and that spelling is part of the
// expected bytes.
const QByteArray OLD_group =
    "{\"_id\":\"\",\"name\":\"Cash ₹\",\"description\":\"\",\"isChild\":false,\"parant\":\"g1\"}";
// A full account object sits under both "from" and "to". Among the unset lists of the line,
// "costCentreLines" and "projectLines" go as [] but "bbbmLines" goes as null, so they cannot all
// be written by one rule.
const QByteArray OLD_voucher =
    "{\"_id\":\"v1\",\"addedBy\":null,\"business\":null,\"createdAt\":null,\"date\":null,\"description\":\"Ren"
    "t ₹\",\"finalTotal\":1250.5,\"gstType\":null,\"location\":null,\"transactionLines\":[{\"_id\":null,\"a"
    "ddedBy\":null,\"amount\":1250.5,\"balance\":null,\"bbbmLines\":null,\"business\":null,\"costCentreLi"
    "nes\":[],\"date\":null,\"description\":null,\"from\":{\"__v\":null,\"_id\":\"a-cash\",\"address\":null,\"a"
    "dmin\":null,\"balance\":null,\"business\":null,\"createdAt\":null,\"customId\":null,\"group\":null,\"g"
    "stin\":null,\"image\":null,\"inventoryPriceGroup\":null,\"isBlocked\":null,\"isCostCentreEnabled\":"
    "false,\"isCustomer\":null,\"isFavourite\":null,\"isLoginAllowed\":null,\"level\":null,\"locations\":"
    "[],\"mailId\":null,\"name\":\"Cash\",\"openingBalance\":null,\"pan\":null,\"phone\":null,\"salary\":null"
    ",\"shift\":null,\"sortIndex\":null,\"type\":null,\"uId\":null,\"updatedAt\":null,\"userHashKey\":null,"
    "\"userName\":null},\"isBbbmEnabled\":null,\"isChild\":null,\"isProjectWiseEnabled\":null,\"name\":nu"
    "ll,\"narration\":null,\"projectLines\":[],\"refId\":null,\"refType\":null,\"to\":{\"__v\":null,\"_id\":\""
    "ac-rent\",\"address\":null,\"admin\":null,\"balance\":null,\"business\":null,\"createdAt\":null,\"cust"
    "omId\":null,\"group\":null,\"gstin\":null,\"image\":null,\"inventoryPriceGroup\":null,\"isBlocked\":n"
    "ull,\"isCostCentreEnabled\":false,\"isCustomer\":null,\"isFavourite\":null,\"isLoginAllowed\":null"
    ",\"level\":null,\"locations\":[],\"mailId\":null,\"name\":null,\"openingBalance\":null,\"pan\":null,\"p"
    "hone\":null,\"salary\":null,\"shift\":null,\"sortIndex\":null,\"type\":null,\"uId\":null,\"updatedAt\":"
    "null,\"userHashKey\":null,\"userName\":null},\"transactionNo\":null,\"type\":null}],\"type\":null,\"u"
    "pdatedAt\":null,\"voucherNo\":\"PV-1\",\"voucherSeries\":null}";
// A delete carries its id in the body, as the account and stock transfer deletes do.
const QByteArray OLD_deleteVoucher = "{\"_id\":\"v1\"}";
// Each voucher line has exactly the four keys the fixture sets, with no null padding, in contrast
// to the account object above it. "voucherNo" is unset in the fixture and is expected as null.
const QByteArray OLD_settlement =
    "{\"account\":{\"__v\":null,\"_id\":\"ac1\",\"address\":null,\"admin\":null,\"balance\":null,\"business\":n"
    "ull,\"createdAt\":null,\"customId\":null,\"group\":null,\"gstin\":null,\"image\":null,\"inventoryPric"
    "eGroup\":null,\"isBlocked\":null,\"isCostCentreEnabled\":false,\"isCustomer\":null,\"isFavourite\":"
    "null,\"isLoginAllowed\":null,\"level\":null,\"locations\":[],\"mailId\":null,\"name\":\"Rahul\",\"openi"
    "ngBalance\":null,\"pan\":null,\"phone\":null,\"salary\":null,\"shift\":null,\"sortIndex\":null,\"type\""
    ":null,\"uId\":null,\"updatedAt\":null,\"userHashKey\":null,\"userName\":null},\"addedBy\":null,\"busi"
    "ness\":null,\"location\":\"l1\",\"narration\":\"Settled ₹\",\"voucherLines\":[{\"amount\":10.25,\"vouche"
    "rId\":\"s1\",\"voucherNo\":\"INV-7\",\"voucherType\":\"Sales\"}],\"voucherNo\":null}";
// Inside a transfer the location keys are sorted. The same model sent by updateLocation keeps an
// order of its own, as OLD_location shows, so one expected text cannot be cut from the other.
const QByteArray OLD_transfer =
    "{\"_id\":\"t1\",\"addedBy\":null,\"business\":null,\"date\":null,\"finalTotal\":99.5,\"financialYear\":n"
    "ull,\"gstType\":null,\"itemLines\":[],\"location\":{\"__v\":null,\"_id\":\"l1\",\"address\":null,\"busine"
    "ss\":null,\"contactNo\":null,\"contactNo2\":null,\"createdAt\":null,\"currency\":null,\"financialYea"
    "r\":null,\"invoiceNoSeq\":null,\"jobSheetSeq\":null,\"journalNoSeq\":null,\"mailId\":null,\"name\":nu"
    "ll,\"paymentNoSeq\":null,\"purchaseNoSeq\":null,\"rInvoiceNoSeq\":null,\"rPurchaseNoSeq\":null,\"re"
    "ceiptNoSeq\":null,\"skuSeq\":null,\"taxNo\":null,\"transactionNoSeq\":null,\"updatedAt\":null,\"webs"
    "ite\":null},\"staffNote\":null,\"sundryLines\":[],\"taxValue\":null,\"taxableValue\":null,\"toLocati"
    "on\":{\"__v\":null,\"_id\":\"l2\",\"address\":null,\"business\":null,\"contactNo\":null,\"contactNo2\":nu"
    "ll,\"createdAt\":null,\"currency\":null,\"financialYear\":null,\"invoiceNoSeq\":null,\"jobSheetSeq\""
    ":null,\"journalNoSeq\":null,\"mailId\":null,\"name\":null,\"paymentNoSeq\":null,\"purchaseNoSeq\":nu"
    "ll,\"rInvoiceNoSeq\":null,\"rPurchaseNoSeq\":null,\"receiptNoSeq\":null,\"skuSeq\":null,\"taxNo\":nu"
    "ll,\"transactionNoSeq\":null,\"updatedAt\":null,\"website\":null},\"voucherNo\":\"ST-1\"}";
const QByteArray OLD_deleteTransfer = "{\"_id\":\"t1\"}";
// The code goes as text under "password". The other two arguments of loginSubmitOtp do not appear
// in the body.
const QByteArray OLD_otp = "{\"password\":\"123456\"}";
// "otherInfo" is an empty object that the fixture does not supply, so the service must add it. The
// business id passed to verifyLogin is not part of the body.
const QByteArray OLD_device =
    "{\"device_model\":\"N/A\",\"info\":\"mid-1\",\"os_version\":\"6.1.0\",\"otherInfo\":{},\"platform\":\"windo"
    "ws\"}";
// The keys follow the location writer's own order, starting with "address", and "State" and
// "Country" have capitals. Sorting them would keep the meaning but change the bytes, and this
// comparison is on bytes.
const QByteArray OLD_location =
    "{\"address\":{\"buildingNo\":null,\"address1\":\"MG Road\",\"address2\":null,\"landmark\":null,\"State\""
    ":null,\"Country\":null,\"pincode\":682016,\"stateCode\":null},\"invoiceNoSeq\":null,\"skuSeq\":null,"
    "\"rInvoiceNoSeq\":null,\"purchaseNoSeq\":null,\"journalNoSeq\":null,\"rPurchaseNoSeq\":null,\"trans"
    "actionNoSeq\":null,\"paymentNoSeq\":null,\"jobSheetSeq\":null,\"receiptNoSeq\":null,\"taxNo\":null,"
    "\"_id\":\"l1\",\"name\":\"Kochi\",\"business\":null,\"contactNo\":9847012345,\"contactNo2\":null,\"mailId"
    "\":null,\"website\":null,\"createdAt\":null,\"updatedAt\":null,\"__v\":null,\"currency\":null,\"financ"
    "ialYear\":null}";
// The three outer values are strings holding JSON text, so their inner quotes are escaped once in
// the body and once more in this C++ literal: three backslashes and a quote here stand for a
// backslash and a quote as sent. The business and user texts have sorted keys, while the location
// text keeps the same order as OLD_location. An edit must keep both levels of escaping.
const QByteArray OLD_registration =
    "{\"businessData\":\"{\\\"_id\\\":null,\\\"branches\\\":null,\\\"contactNo\\\":null,\\\"contactNo2\\\":null,\\\""
    "country\\\":null,\\\"createdAt\\\":null,\\\"financialYear\\\":null,\\\"gstin\\\":\\\"32ABCDE1234F1Z5\\\",\\\"l"
    "ocations\\\":null,\\\"logo\\\":null,\\\"logoUrl\\\":null,\\\"mailId\\\":null,\\\"name\\\":\\\"Asha Stores\\\",\\\""
    "parentResellerPartner\\\":null,\\\"showLocationDataOnInvoice\\\":null,\\\"updatedAt\\\":null,\\\"websi"
    "te\\\":null}\",\"locationData\":\"{\\\"address\\\":null,\\\"invoiceNoSeq\\\":null,\\\"skuSeq\\\":null,\\\"rInv"
    "oiceNoSeq\\\":null,\\\"purchaseNoSeq\\\":null,\\\"journalNoSeq\\\":null,\\\"rPurchaseNoSeq\\\":null,\\\"tr"
    "ansactionNoSeq\\\":null,\\\"paymentNoSeq\\\":null,\\\"jobSheetSeq\\\":null,\\\"receiptNoSeq\\\":null,\\\"t"
    "axNo\\\":null,\\\"_id\\\":null,\\\"name\\\":\\\"Asha Stores\\\",\\\"business\\\":null,\\\"contactNo\\\":null,\\\"c"
    "ontactNo2\\\":null,\\\"mailId\\\":null,\\\"website\\\":null,\\\"createdAt\\\":null,\\\"updatedAt\\\":null,\\\""
    "__v\\\":null,\\\"currency\\\":{\\\"_id\\\":\\\"cur-inr\\\",\\\"smallestUnitName\\\":null,\\\"name\\\":null,\\\"sho"
    "rtName\\\":null,\\\"symbol\\\":null,\\\"isDecimalsAllowed\\\":null},\\\"financialYear\\\":null}\",\"userDa"
    "ta\":\"{\\\"_id\\\":null,\\\"admin\\\":null,\\\"balance\\\":null,\\\"business\\\":null,\\\"createdAt\\\":null,\\\""
    "dpImage\\\":null,\\\"isBlocked\\\":null,\\\"isLoginAllowed\\\":null,\\\"isProfileCompleted\\\":null,\\\"is"
    "ServiceAdvisor\\\":null,\\\"isServiceStaff\\\":null,\\\"level\\\":null,\\\"locations\\\":null,\\\"mailId\\\""
    ":\\\"owner@shop.in\\\",\\\"name\\\":\\\"Asha\\\",\\\"password\\\":\\\"S3cret!\\\",\\\"permissions\\\":[],"
    "\\\"phone\\\""
    ":null,\\\"role\\\":null,\\\"salary\\\":null,\\\"shift\\\":null,\\\"updatedAt\\\":null,\\\"userHashKey\\\":null"
    ",\\\"userName\\\":null}\"}";
// The empty mailId, contactNo2 and website of the fixture are left out entirely, not sent as "" or
// null. "folder" is added by the service, and the contact number stays quoted, unlike in the
// location body.
const QByteArray OLD_profile =
    "{\"contactNo\":\"9847012345\",\"folder\":\"logos\",\"gstin\":\"32AB\",\"name\":\"Asha Stores\"}";
// The keys are sorted, so "image" precedes "qrCode" although the caller lists them the other way
// round.
const QByteArray OLD_punch = "{\"action\":\"Punch In\",\"image\":\"hrm/p.png\",\"qrCode\":\"loc-1\"}";
const QByteArray OLD_search = "{\"query\":\"tea ₹\",\"type\":\"All\"}";

using Case = BodyCase;

// Builds the table that both test functions read. A row holds a name, the HTTP method, a call to
// make and the bytes expected. The calls sit in lambdas, so building the table sends nothing.
// Names must differ from row to row, which is why a door tested twice gets a suffix such as
// "moved" or "cart".
QList<Case> cases() {
    using C = CrmServices;
    using M = MasterServices;
    return {
        {"CrmServices.addPipeLine", "POST", [] { return done(C::addPipeLine(pipeline())); }, OLD_addPipeLine},
        {"CrmServices.addStages", "POST", [] { return done(C::addStages(QStringLiteral("pl 1"), stages())); },
         OLD_addStages},
        {"CrmServices.updateFormField", "PATCH",
         [] { return done(C::updateFormField({.pipelineId = "pl1", .general = {field()}, .additional = {}})); },
         OLD_updateFormField},
        {"CrmServices.addLEAD", "POST", [] { return done(C::addLEAD(lead())); }, OLD_lead},
        {"CrmServices.updateLEAD", "PATCH", [] { return done(C::updateLEAD(lead())); }, OLD_lead},
        {"CrmServices.updateLEAD moved", "PATCH",
         [] { return done(C::updateLEAD(C::LeadMove{.leadId = "ld1", .stageId = "st2"})); }, OLD_moveLead},
        {"CrmServices.createCrmLeadNote", "POST", [] { return done(C::createCrmLeadNote(note())); }, OLD_note},
        {"CrmServices.createFollowUpLog", "POST", [] { return done(C::createFollowUpLog(followUp())); }, OLD_followUp},
        {"CrmServices.updateContact", "PATCH", [] { return done(C::updateContact(contact())); }, OLD_contact},
        {"CrmServices.addMeeting", "POST", [] { return done(C::addMeeting(meeting())); }, OLD_meeting},
        {"CrmServices.addReminder", "POST", [] { return done(C::addReminder(reminder())); }, OLD_reminder},
        {"CrmServices.updateSettingsFormField", "PATCH",
         [] {
             // Naming SettingsFormFields picks this overload; the next row reaches the other one
             // by passing a QList of lead sources.
             return done(C::updateSettingsFormField(
                 C::SettingsFormFields{.type = "crmContact", .general = {field()}, .additional = {}}));
         },
         OLD_settingsFields},
        {"CrmServices.updateSettingsFormField sources", "PATCH",
         [] { return done(C::updateSettingsFormField(QList<LeadSourceModel>{source()})); }, OLD_leadSources},

        {"MasterServices.createAccount form", "POST",
         [] {
             // createAccount is called with an AccountWrite here and with a plain AccountModel in
             // the till row, so the type is spelled out. The phone is passed as a double, and
             // 9000000000 must still be written as plain digits, not as 9e+09.
             return done(M::createAccount(
                 M::AccountWrite{.account = formAccount(), .phone = QJsonValue(double(9000000000LL))}));
         },
         OLD_formAccount},
        {"MasterServices.updateAccount form without phone", "PATCH",
         [] { return done(M::updateAccount({.account = formAccount()})); }, OLD_formAccountNoPhone},
        {"MasterServices.createAccount cart", "POST", [] { return done(M::createAccount(cartAccount())); },
         OLD_cartAccount},
        {"MasterServices.createAccount counter", "POST", [] { return done(M::createAccount(counterAccount())); },
         OLD_counterAccount},
        {"MasterServices.createAccount till", "POST", [] { return done(M::createAccount(tillAccount())); },
         OLD_tillAccount},
        {"MasterServices.deleteAccount", "DELETE", [] { return done(M::deleteAccount(QStringLiteral("ac/1 ₹"))); },
         OLD_deleteAccount},
        {"MasterServices.accountBatchUpdate", "PATCH",
         [] {
             // Both id lists are sent as arrays even when, as with the locations here, there is a
             // single entry.
             return done(M::accountBatchUpdate({.accountIds = {"ac1", "ac2"}, .locationIds = {"l1"}, .groupId = "g1"}));
         },
         OLD_batch},
        {"MasterServices.createAccountGroup", "POST",
         [] {
             // An empty id stands for a group not yet saved, and it is sent as "_id":"" in this
             // body.
             return done(M::createAccountGroup(
                 {.id = "", .name = "Cash ₹", .description = "", .isChild = false, .parentId = "g1"}));
         },
         OLD_group},
        {"MasterServices.postPaymentVoucher", "POST", [] { return done(M::postPaymentVoucher(voucher())); },
         OLD_voucher},
        {"MasterServices.updateJournalVoucher", "PATCH", [] { return done(M::updateJournalVoucher(voucher())); },
         OLD_voucher},
        {"MasterServices.deleteReceiptVoucher", "DELETE",
         [] { return done(M::deleteReceiptVoucher(QStringLiteral("v1"))); }, OLD_deleteVoucher},
        {"MasterServices.postBbmSettlementVoucher", "POST",
         [] { return done(M::postBbmSettlementVoucher(settlement())); }, OLD_settlement},
        {"MasterServices.newStockTransfer", "POST", [] { return done(M::newStockTransfer(transfer())); }, OLD_transfer},
        {"MasterServices.deleteStockTransfer", "DELETE",
         [] { return done(M::deleteStockTransfer(QStringLiteral("t1"))); }, OLD_deleteTransfer},

        {"Services.loginSubmitOtp", "POST",
         [] { return done(Services::loginSubmitOtp(QStringLiteral("123456"), "91984", "user")); }, OLD_otp},
        {"Services.verifyLogin", "POST", [] { return done(Services::verifyLogin(QStringLiteral("b1"), device())); },
         OLD_device},
        {"BuisinessServices.updateLocation", "PATCH",
         [] { return done(BuisinessServices::updateLocation(location())); }, OLD_location},
        {"BuisinessServices.registerBusiness", "POST",
         [] { return done(BuisinessServices::registerBusiness(registration())); }, OLD_registration},
        {"BuisinessServices.updateBusinessData", "PATCH",
         [] {
             // Three members are empty on purpose, to show that they vanish from the body; filling
             // one of them would add a key that OLD_profile lacks.
             return done(BuisinessServices::updateBusinessData({.name = "Asha Stores",
                                                                .mailId = "",
                                                                .contactNo = "9847012345",
                                                                .contactNo2 = "",
                                                                .website = "",
                                                                .gstin = "32AB"},
                                                               QString()));
         },
         OLD_profile, true},
        {"MyPortalServices.postPunchTransaction", "POST",
         [] {
             // qrCode and image are passed through as given, so the body depends on nothing but
             // these three values.
             return done(MyPortalServices::postPunchTransaction(
                 {.action = "Punch In", .qrCode = "loc-1", .image = "hrm/p.png"}));
         },
         OLD_punch},
        {"SearchServices.getSearchResult", "POST",
         [] { return done(SearchServices::getSearchResult({.type = "All", .query = "tea ₹"})); }, OLD_search},
    };
}

}  // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end of the file; without it the class has
// no meta-object code to link against.
class TestTypedBodiesCrmMaster : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this function with bodiesAsBefore through the _data suffix and calls it first.
    // A new row in cases() is therefore picked up without touching the class.
    void bodiesAsBefore_data() { addBodyRows(cases()); }
    // Runs once for each row, so one wrong body is reported under its own name and the remaining
    // rows still run.
    void bodiesAsBefore() {
        // The column must be called "name" and hold a QString, as addBodyRows sets it up; Qt Test
        // stops with an assertion on a mismatch.
        QFETCH(QString, name);
        // The table is built again for each row, so no record is shared between runs. The row
        // travels as its name, because the lambda itself is not a column of the test data.
        checkBody(cases(), name);
    }
};

// Stands inside the namespace so that the class can be named without a qualifier.
KEMORA_TEST_MAIN(TestTypedBodiesCrmMaster)
}  // namespace tst_typed_bodies_crm_master
#include "tst_typed_bodies_crm_master.moc"
