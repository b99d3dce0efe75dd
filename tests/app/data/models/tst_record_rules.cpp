// The defaults of the records (read, and written or not, as each key's rule says) and the small
// computations of users, products, variation lines, categories, accounts, business settings and
// custom fields.
#include "app/data/models/account_model.h"
#include "app/data/models/business_model.h"
#include "app/data/models/business_settings_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/user_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <functional>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_record_rules {
using namespace kemora;
using namespace kemora::test;

namespace {

using RoundTrip = std::function<QJsonObject(const QJsonObject&, QList<RecordIssue>*)>;

// Wraps reading and writing of one record type in a common signature, so a single test body can
// drive them all. T needs a static fromJson(object, issues) and a toJson().
template <class T>
RoundTrip roundTrip() {
    return [](const QJsonObject& in, QList<RecordIssue>* issues) { return T::fromJson(in, issues).toJson(); };
}

// The keys are the names used in the "record" column of defaults_data(). A type must be entered
// here before a row can name it.
const QHash<QString, RoundTrip>& recordTypes() {
    static const QHash<QString, RoundTrip> types{
        {QStringLiteral("user"), roundTrip<UserModel>()},
        {QStringLiteral("role"), roundTrip<UserRoleModel>()},
        {QStringLiteral("business"), roundTrip<BusinessModel>()},
        {QStringLiteral("location"), roundTrip<LocationModel>()},
        {QStringLiteral("locationAddress"), roundTrip<location_model::Address>()},
        {QStringLiteral("partnerAddress"), roundTrip<kemora_partner_model::Address>()},
        {QStringLiteral("repair"), roundTrip<business_settings_model::RepairModuleSettings>()},
        {QStringLiteral("product"), roundTrip<ProductModel>()},
        {QStringLiteral("productLocation"), roundTrip<product_model::Location>()},
        {QStringLiteral("line"), roundTrip<ProductVariationModel>()},
        {QStringLiteral("variationType"), roundTrip<VariationModel>()},
        {QStringLiteral("taxScheme"), roundTrip<TaxSchemeModel>()},
        {QStringLiteral("warranty"), roundTrip<WarrantyModel>()},
        {QStringLiteral("account"), roundTrip<AccountModel>()},
        {QStringLiteral("definition"), roundTrip<CustomFieldWidgetModel>()},
        {QStringLiteral("formLines"), roundTrip<custom_field_widget_model::FormLines>()},
        {QStringLiteral("dataLine"), roundTrip<custom_field_widget_model::DataLine>()},
    };
    return types;
}

// Text that does not parse, or whose top level is not an object, gives an empty object. A mistyped
// row therefore reads like `{}` and does not stop the test by itself.
QJsonObject parse(const QByteArray& text) {
    return QJsonDocument::fromJson(text).object();
}

// Gives a JSON value as text for comparing and for failure messages. A document holds an array or
// object at its top, so the value is wrapped in an array and the outer brackets are removed: false
// becomes `[false]`, then `false`. Undefined has no JSON form and gets its own marker, which keeps
// a key that was not written apart from one written as null.
QString show(const QJsonValue& v) {
    if (v.isUndefined()) return QStringLiteral("<absent>");
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// Builds a definition of type "text". Without a default value the member stays unset, which is not
// the same as an empty text: the data line tests rely on definitions that have no default.
CustomFieldWidgetModel definition(const char* id, const char* title, qint64 sortIndex,
                                  const char* defaultValue = nullptr) {
    CustomFieldWidgetModel d;
    d.id = QString::fromLatin1(id);
    d.title = QString::fromLatin1(title);
    d.type = QStringLiteral("text");
    d.sortIndex = sortIndex;
    if (defaultValue) d.defaultValue = QString::fromLatin1(defaultValue);
    return d;
}

}  // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// The columns are fetched by name and type, so a QFETCH must match its addColumn exactly.
class TestRecordRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaults_data();
    void defaults();
    void permission_data();
    void permission();
    void businessRegistration_data();
    void businessRegistration();
    void newProduct();
    void productSave_data();
    void productSave();
    void purchaseRefusal_data();
    void purchaseRefusal();
    void comboItemTax_data();
    void comboItemTax();
    void salePriceForGroup_data();
    void salePriceForGroup();
    void lineCosts();
    void categorySave_data();
    void categorySave();
    void accountTypes();
    void features_data();
    void features();
    void definitionSave_data();
    void definitionSave();
    void dataLines_data();
    void dataLines();
    void leadDefaults();
};

// What a record writes under `key` after reading `input`, and how many issues the reading gave.
void TestRecordRules::defaults_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("issues");
    // The issue count is 0 unless given, so a row without a last argument also demands that
    // reading reports nothing. "written" is JSON text, or `<absent>` when the key must not appear
    // in the output.
    auto row = [](const char* name, const char* record, const char* input, const char* key, const char* written,
                  int issues = 0) {
        QTest::newRow(name) << QString::fromLatin1(record) << QByteArray(input) << QString::fromLatin1(key)
                            << QByteArray(written) << issues;
    };
    // users and roles
    row("user: no permissions writes []", "user", "{}", "permissions", "[]");
    // Missing lists are not treated alike: permissions comes back as [], while locations stays
    // null. Other records below differ in the same way, key by key, so a shared rule for lists
    // would break some of these rows.
    row("user: no locations writes null", "user", "{}", "locations", "null");
    // The given text is dropped without an issue, yet the key is still written, as null.
    row("user: password never read", "user", R"({"password":"secret"})", "password", "null");
    // An object that is read into a record comes back with all its keys, the unset ones as null.
    // The order of keys in the expected text does not matter, because both sides pass through
    // QJsonObject.
    row("user: dpImage object", "user", R"({"dpImage":{"_id":"m1"}})", "dpImage",
        R"({"_id":"m1","business":null,"createdAt":null,"extension":null,"fileSize":null,"memeType":null,)"
        R"("name":null,"originalName":null,"path":null,"updatedAt":null,"__v":null})");
    // Unlike dpImage above, no null members are added here: the object is handed through with just
    // the keys it came with.
    row("user: shift object back as it came", "user", R"({"shift":{"_id":"s1","from":"09:00"}})", "shift",
        R"({"_id":"s1","from":"09:00"})");
    // A bare id where an object is expected is a wrong kind: the member stays empty and one issue
    // is reported. Contrast inventoryPriceGroup of an account, which takes both forms.
    row("user: role given an id", "user", R"({"role":"r1"})", "role", "null", 1);
    // A number with a fraction is refused, not rounded.
    row("user: phone with fraction", "user", R"({"phone":98.5})", "phone", "null", 1);
    row("role: no lists write []", "role", "{}", "inventoryAccessLocations", "[]");
    row("role: no voucher series writes []", "role", "{}", "voucherSeries", "[]");
    // business and locations
    row("business: isActive never written", "business", R"({"isActive":true})", "isActive", "<absent>");
    row("business: no locations writes null", "business", "{}", "locations", "null");
    // With the row before it, this fixes that a list given as empty stays [] while a missing one
    // is null.
    row("business: [] locations writes []", "business", R"({"locations":[]})", "locations", "[]");
    row("business: contactNo2 text kept", "business", R"({"contactNo2":"0484 1"})", "contactNo2", "\"0484 1\"");
    row("location: State with capital", "locationAddress", R"({"State":"Kerala"})", "State", "\"Kerala\"");
    // Keys are matched by exact case, and a key that no field claims is passed over without an
    // issue.
    row("location: state lower-case is not the member", "locationAddress", R"({"state":"Kerala"})", "State", "null");
    row("location: pincode integer", "locationAddress", R"({"pincode":682016})", "pincode", "682016");
    // The two address records differ in spelling and in kind: pincode of a location is a number,
    // pinCode of a partner is text. The next row shows that a number is refused for the latter.
    row("partner: pinCode text kept", "partnerAddress", R"({"pinCode":"682017"})", "pinCode", "\"682017\"");
    row("partner: pinCode number", "partnerAddress", R"({"pinCode":682017})", "pinCode", "null", 1);
    row("location: no financial year", "location", R"({"name":"X"})", "financialYear", "null", 1);
    // The two issues come from the two missing dates. The missing name is not among them, since
    // the next row has no name either and reports nothing.
    row("location: financial year without dates", "location", R"({"financialYear":{}})", "financialYear",
        R"({"endDate":null,"startDate":null})", 2);
    row("location: financial year text kept", "location",
        R"({"financialYear":{"startDate":"2024-04-01","endDate":"2025-03-31"}})", "financialYear",
        R"({"endDate":"2025-03-31","startDate":"2024-04-01"})");
    // business settings
    row("repair: no labels writes null", "repair", R"({"formFieldLines":{"general":[],"additional":[]},"features":{}})",
        "labels", "null");
    row("repair: no spare parts writes null", "repair",
        R"({"formFieldLines":{"general":[],"additional":[]},"features":{}})", "spareParts", "null");
    // An empty object that was given is written as {}, unlike labels and spareParts above, which
    // were missing and give null.
    row("repair: empty features writes {}", "repair",
        R"({"formFieldLines":{"general":[],"additional":[]},"features":{}})", "features", "{}");
    // Only the entry of the wrong kind is lost, at the cost of one issue. Its neighbour is kept,
    // with the flag it did not give written as null.
    row("repair: a feature that is not an object is skipped", "repair",
        R"({"formFieldLines":{"general":[],"additional":[]},"features":{"advisor":true,"remarks":{"isEnabled":true}}})",
        "features", R"({"remarks":{"isEnabled":true,"isRequired":null}})", 1);
    // products
    row("product: stockManagementMethod default", "product", "{}", "stockManagementMethod", "\"Normal\"", 4);
    // The 4 issues in these product rows are the four required flags missing from the input:
    // isStockManaged, isEnabled, isVariable and isPriceFixed. The row that gives all four expects
    // none. Adding or dropping a required field changes the count in each row that leaves it out.
    row("product: stockManagementMethod given", "product", R"({"stockManagementMethod":"Batch"})",
        "stockManagementMethod", "\"Batch\"", 4);
    row("product: salePriceTaxType default", "product", "{}", "salePriceTaxType", "\"Inclusive\"", 4);
    // An explicit null gets the default just as a missing key does, and adds no issue to the four.
    row("product: salePriceTaxType null", "product", R"({"salePriceTaxType":null})", "salePriceTaxType",
        "\"Inclusive\"", 4);
    row("product: no comboLines writes []", "product", "{}", "comboLines", "[]", 4);
    row("product: no images writes []", "product", "{}", "images", "[]", 4);
    row("product: no badges writes []", "product", "{}", "badges", "[]", 4);
    row("product: no tags writes []", "product", "{}", "tags", "[]", 4);
    // From here the missing lists are written as null, while the four before are written as [].
    // newProduct() checks that a product made in code writes [] for variations and variationLines
    // instead.
    row("product: no locations writes null", "product", "{}", "locations", "null", 4);
    row("product: no variations writes null", "product", "{}", "variations", "null", 4);
    row("product: no variationLines writes null", "product", "{}", "variationLines", "null", 4);
    row("product: inStock 7", "product", R"({"inStock":7})", "inStock", "7", 4);
    row("product: required flags given", "product",
        R"({"isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":true})", "isEnabled", "true");
    // The four required flags are given so that the single issue can only come from the category.
    row("product: category given an id", "product",
        R"({"isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":true,"category":"c1"})",
        "category", "null", 1);
    // One bad element does not spoil the list: 3 is dropped with an issue and "a" stays.
    row("product: bad image element skipped", "product",
        R"({"isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":true,"images":["a",3]})", "images",
        R"(["a"])", 1);
    // Stock may hold a fraction, in contrast to the warranty value further down, where 12.5 is
    // refused.
    row("product location: inStock 7.5 held", "productLocation", R"({"inStock":7.5})", "inStock", "7.5");
    row("line: no priceGroupLines writes []", "line", "{}", "priceGroupLines", "[]");
    // A price may arrive as text. It is turned into a number on reading and written as one, so
    // "125.50" comes back as 125.5.
    row("line: sale price as text", "line", R"({"salePriceInc":"125.50"})", "salePriceInc", "125.5");
    row("line: sale price as letters", "line", R"({"salePriceInc":"abc"})", "salePriceInc", "null", 1);
    // Here the member takes an id and refuses an object, the reverse of the category of a product.
    row("line: product given an object", "line", R"({"product":{"_id":"p"}})", "product", "null", 1);
    row("variation type: no itemLines writes []", "variationType", "{}", "itemLines", "[]");
    row("tax scheme: value 18", "taxScheme", R"({"value":18})", "value", "18");
    row("tax scheme: no isMargin writes null", "taxScheme", "{}", "isMargin", "null");
    row("warranty: value 12.5", "warranty", R"({"value":12.5})", "value", "null", 1);
    // accounts
    row("account: no locations writes []", "account", "{}", "locations", "[]");
    row("account: isCostCentreEnabled default", "account", "{}", "isCostCentreEnabled", "false");
    row("account: image absent writes null", "account", "{}", "image", "null");
    row("account: image kept", "account", R"({"image":"acc.png"})", "image", "\"acc.png\"");
    row("account: inventoryPriceGroup id kept", "account", R"({"inventoryPriceGroup":"pg1"})", "inventoryPriceGroup",
        "\"pg1\"");
    // The object form is also accepted and is written back as a full record with its unset keys as
    // null; the row before keeps a plain id as text.
    row("account: inventoryPriceGroup object", "account", R"({"inventoryPriceGroup":{"_id":"pg1"}})",
        "inventoryPriceGroup", R"({"_id":"pg1","title":null,"description":null,"isActive":null})");
    row("account: balance 120", "account", R"({"balance":120})", "balance", "120");
    row("account: locations with a number", "account", R"({"locations":["l1",5]})", "locations", R"(["l1"])", 1);
    // custom fields
    row("definition: isRequired default", "definition", "{}", "isRequired", "false");
    row("definition: isUnique default", "definition", "{}", "isUnique", "false");
    row("definition: isEncrypted default", "definition", "{}", "isEncrypted", "false");
    row("definition: isRequired given", "definition", R"({"isRequired":true})", "isRequired", "true");
    // A flag of the wrong kind falls back to its default, so false is written and not null, but
    // the issue is still counted.
    row("definition: flag given text", "definition", R"({"isUnique":"yes"})", "isUnique", "false", 1);
    row("definition: no options writes []", "definition", "{}", "options", "[]");
    row("form lines: {} additional", "formLines", "{}", "additional", "[]");
    row("form lines: {} general", "formLines", "{}", "general", "[]");
    row("data line: value text 42", "dataLine", R"({"value":"42"})", "value", "\"42\"");
    // Values of data lines are text only. A number is not converted, although a price given as
    // text is.
    row("data line: value number 42", "dataLine", R"({"value":42})", "value", "null", 1);
    row("data line: no lead source writes null", "dataLine", "{}", "leadSource", "null");
}

void TestRecordRules::defaults() {
    QFETCH(QString, record);
    QFETCH(QByteArray, input);
    QFETCH(QString, key);
    QFETCH(QByteArray, written);
    QFETCH(int, issues);
    QList<RecordIssue> found;
    // The name must be in recordTypes(): for an unknown one, value() returns an empty function,
    // and calling that throws std::bad_function_call.
    const QJsonObject out = recordTypes().value(record)(parse(input), &found);
    // The expected text can be a bare value such as null or "[]", so it is placed under "v" in an
    // object before parsing. The marker becomes an undefined value, which is also what value()
    // returns for a key that was not written.
    const QJsonValue expected = written == "<absent>" ? QJsonValue(QJsonValue::Undefined)
                                                      : parse("{\"v\":" + written + "}").value(QLatin1String("v"));
    // Comparing the shown texts makes a failure print both values as JSON.
    QCOMPARE(show(out.value(key)), show(expected));
    QVERIFY2(found.size() == issues, qPrintable(issuesText(found)));
}

void TestRecordRules::permission_data() {
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("granted");
    const QStringList sale{QStringLiteral("Create Sale")};
    const QStringList either{QStringLiteral("Edit Sale"), QStringLiteral("Create Sale")};
    QTest::newRow("admin, no role") << QByteArray(R"({"admin":true})") << sale << true;
    // The admin flag is enough by itself; an empty permission list in the role does not take
    // anything away.
    QTest::newRow("admin, role without it")
        << QByteArray(R"({"admin":true,"role":{"permissions":[]}})") << sale << true;
    QTest::newRow("role holds it") << QByteArray(R"({"admin":false,"role":{"permissions":["Create Sale"]}})") << sale
                                   << true;
    // One match is enough when several permissions are asked for: the role has "Create Sale" but
    // not "Edit Sale".
    QTest::newRow("role holds one of two")
        << QByteArray(R"({"role":{"permissions":["Create Sale"]}})") << either << true;
    QTest::newRow("role lacks it") << QByteArray(R"({"role":{"permissions":["View Reports"]}})") << sale << false;
    QTest::newRow("role without list") << QByteArray(R"({"role":{"name":"Clerk"}})") << sale << false;
    // The list on the user itself does not count; only the one inside the role is consulted.
    QTest::newRow("no role") << QByteArray(R"({"permissions":["Create Sale"]})") << sale << false;
    // An id cannot be read as a role, so the user ends up with none and nothing is granted.
    QTest::newRow("role is an id") << QByteArray(R"({"role":"r1"})") << sale << false;
    // The text "true" is not a flag, so it must not make the user an admin.
    QTest::newRow("admin not a flag") << QByteArray(R"({"admin":"true"})") << sale << false;
    QTest::newRow("case matters") << QByteArray(R"({"role":{"permissions":["create sale"]}})") << sale << false;
}

void TestRecordRules::permission() {
    QFETCH(QByteArray, user);
    QFETCH(QStringList, asked);
    QFETCH(bool, granted);
    // Some rows hold members of the wrong kind on purpose. Their issues are collected here but not
    // checked, since only the answer matters.
    QList<RecordIssue> issues;
    QCOMPARE(user_model::isGranted(UserModel::fromJson(parse(user), &issues), asked), granted);
}

// Registration is asked for when both hold: no business, with an empty text counting as none, and
// a profile not marked completed. A missing flag counts as not completed.
void TestRecordRules::businessRegistration_data() {
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("registers");
    QTest::newRow("no business, profile not completed") << QByteArray("{}") << true;
    QTest::newRow("empty business") << QByteArray(R"({"business":"","isProfileCompleted":false})") << true;
    QTest::newRow("no business, profile completed") << QByteArray(R"({"isProfileCompleted":true})") << false;
    QTest::newRow("has business") << QByteArray(R"({"business":"b1"})") << false;
}

void TestRecordRules::businessRegistration() {
    QFETCH(QByteArray, user);
    QFETCH(bool, registers);
    QCOMPARE(user_model::needsBusinessRegistration(UserModel::fromJson(parse(user))), registers);
}

// Checks a product made in code, both through its JSON and directly on its members, because the
// writer fills some defaults that the member itself does not hold.
void TestRecordRules::newProduct() {
    const ProductModel p = product_model::newProductModel(QStringLiteral("b1"), QStringLiteral("l1"),
                                                          {QStringLiteral("l1"), QStringLiteral("l2")});
    const QJsonObject out = p.toJson();
    QCOMPARE(out.value(QLatin1String("business")).toString(), QStringLiteral("b1"));
    QCOMPARE(out.value(QLatin1String("location")).toString(), QStringLiteral("l1"));
    // The third argument gives one entry per location id, in the same order.
    const QJsonArray locations = out.value(QLatin1String("locations")).toArray();
    QCOMPARE(locations.size(), 2);
    QCOMPARE(locations.at(1).toObject().value(QLatin1String("location")).toString(), QStringLiteral("l2"));
    // Stock per location starts out unset, while the product's own stock below starts at 0.
    QVERIFY(locations.at(1).toObject().value(QLatin1String("inStock")).isNull());
    // This flag, isEnabled, isVariable and isPriceFixed are the ones the reader requires, so a new
    // product must set them all or reading it back would report issues.
    QCOMPARE(out.value(QLatin1String("isStockManaged")), QJsonValue(true));
    QCOMPARE(out.value(QLatin1String("inStock")), QJsonValue(0.0));
    QCOMPARE(out.value(QLatin1String("isEnabled")), QJsonValue(true));
    QCOMPARE(out.value(QLatin1String("isVariable")), QJsonValue(false));
    QCOMPARE(out.value(QLatin1String("isPriceFixed")), QJsonValue(true));
    // These three must be objects and not null, even though nothing has been chosen yet.
    QVERIFY(out.value(QLatin1String("category")).isObject());
    QVERIFY(out.value(QLatin1String("brand")).isObject());
    QVERIFY(out.value(QLatin1String("unit")).isObject());
    QCOMPARE(out.value(QLatin1String("variations")), QJsonValue(QJsonArray()));
    QCOMPARE(out.value(QLatin1String("variationLines")), QJsonValue(QJsonArray()));
    QCOMPARE(out.value(QLatin1String("isCombo")), QJsonValue(false));
    QCOMPARE(out.value(QLatin1String("isDigitalMenu")), QJsonValue(false));
    QCOMPARE(out.value(QLatin1String("type")).toString(), QStringLiteral("Product"));
    QCOMPARE(out.value(QLatin1String("stockManagementMethod")).toString(), QStringLiteral("Normal"));
    // The member is unset, yet "Inclusive" appears in the output: the default is applied on
    // writing and is not stored in the model. Code that reads the member directly must expect it
    // to be empty.
    QVERIFY(!p.salePriceTaxType);
    QCOMPARE(out.value(QLatin1String("salePriceTaxType")).toString(), QStringLiteral("Inclusive"));

    // The copy leaves p alone. Preparing for save keeps "Batch" as long as stock is managed; once
    // isStockManaged is false, the method goes back to "Normal".
    ProductModel batch = p;
    batch.stockManagementMethod = QStringLiteral("Batch");
    product_model::prepareProductForSave(batch);
    QCOMPARE(*batch.stockManagementMethod, QStringLiteral("Batch"));
    batch.isStockManaged = false;
    product_model::prepareProductForSave(batch);
    QCOMPARE(*batch.stockManagementMethod, QStringLiteral("Normal"));
}

void TestRecordRules::productSave_data() {
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("error");
    const QString tax =
        QStringLiteral("Enter Both HSN/SAC Code and Tax Scheme To Enable Tax or Leave Both Empty To Disable Tax");
    const QString required = QStringLiteral("Please fill in all the required fields");
    const QString category = QStringLiteral("Category is required");
    // A fragment without braces, so that rows can put other keys in front of it. Those beginnings
    // must end with a comma.
    const QByteArray ok = R"("unit":{"_id":"u1"},"category":{"_id":"c1"})";
    QTest::newRow("complete, no tax") << QByteArray("{" + ok + "}") << QStringLiteral("India") << QString();
    QTest::newRow("code and scheme") << QByteArray(R"({"taxId":"8517","taxScheme":{"_id":"t1"},)" + ok + "}")
                                     << QStringLiteral("India") << QString();
    QTest::newRow("code without scheme") << QByteArray(R"({"taxId":"8517",)" + ok + "}") << QStringLiteral("India")
                                         << tax;
    // An empty country is held to the same tax rule as India: code and scheme come together or not
    // at all. The next row shows that the rule is not applied for "UAE".
    QTest::newRow("scheme without code") << QByteArray(R"({"taxScheme":{"_id":"t1"},)" + ok + "}") << QString() << tax;
    QTest::newRow("code without scheme abroad")
        << QByteArray(R"({"taxId":"8517",)" + ok + "}") << QStringLiteral("UAE") << QString();
    QTest::newRow("no unit") << QByteArray(R"({"category":{"_id":"c1"}})") << QStringLiteral("India") << required;
    // A unit object without an id counts as no unit, just like a missing one.
    QTest::newRow("empty unit") << QByteArray(R"({"unit":{},"category":{"_id":"c1"}})") << QStringLiteral("India")
                                << required;
    // The category has a message of its own. The unit is filled in here so that the general
    // message does not apply.
    QTest::newRow("no category") << QByteArray(R"({"unit":{"_id":"u1"},"category":{}})") << QStringLiteral("India")
                                 << category;
}

void TestRecordRules::productSave() {
    QFETCH(QByteArray, product);
    QFETCH(QString, country);
    QFETCH(QString, error);
    // These inputs leave out the required product flags, so reading reports issues. They are not
    // part of what is tested and are not checked.
    QList<RecordIssue> issues;
    QCOMPARE(product_model::productSaveError(ProductModel::fromJson(parse(product), &issues), country), error);
}

void TestRecordRules::purchaseRefusal_data() {
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QString>("refusal");
    // An empty text means the product may be purchased. The combo and expense rows also set
    // isStockManaged to true, so that just one reason for refusal applies in each.
    QTest::newRow("plain") << QByteArray(R"({"isStockManaged":true})") << QString();
    QTest::newRow("combo") << QByteArray(R"({"isStockManaged":true,"isCombo":true})")
                           << QStringLiteral("Combo products are not available for purchase");
    QTest::newRow("stock not managed") << QByteArray(R"({"isStockManaged":false})")
                                       << QStringLiteral("Stock managed products are only available for purchase");
    QTest::newRow("expense only") << QByteArray(R"({"isStockManaged":true,"isForExpenseOnly":true})")
                                  << QStringLiteral("Expense products are not available for purchase");
}

void TestRecordRules::purchaseRefusal() {
    QFETCH(QByteArray, product);
    QFETCH(QString, refusal);
    QList<RecordIssue> issues;
    QCOMPARE(product_model::purchaseRefusal(ProductModel::fromJson(parse(product), &issues)), refusal);
}

void TestRecordRules::comboItemTax_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<QByteArray>("scheme");  // empty: none
    QTest::addColumn<double>("tax");
    QTest::newRow("18 %") << 1000.0 << QByteArray(R"({"value":18})") << 180.0;
    // The rate is a percentage and the result is not rounded to two decimals: 10500.5 × 5 / 100 =
    // 525.025.
    QTest::newRow("fraction") << 10500.5 << QByteArray(R"({"value":5})") << 525.025;
    QTest::newRow("no scheme") << 1000.0 << QByteArray() << 0.0;
    // A scheme that is present but has no rate gives no tax, the same as no scheme at all.
    QTest::newRow("scheme without rate") << 1000.0 << QByteArray("{}") << 0.0;
}

void TestRecordRules::comboItemTax() {
    QFETCH(double, price);
    QFETCH(QByteArray, scheme);
    QFETCH(double, tax);
    // For an empty column, parse() gives an empty object, so a scheme is built anyway; the null
    // pointer on the next line is what says "none". QCOMPARE allows doubles a relative difference,
    // which means an expected 0.0 must be met exactly.
    const TaxSchemeModel s = TaxSchemeModel::fromJson(parse(scheme));
    QCOMPARE(product_model::comboItemTax(price, scheme.isEmpty() ? nullptr : &s), tax);
}

void TestRecordRules::salePriceForGroup_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<double>("price");
    QTest::newRow("no group") << QString() << 100.0;
    QTest::newRow("matching group") << QStringLiteral("g2") << 80.0;
    // The line lists g1 twice, at 90 and then at 70, and the first entry wins. The order of
    // priceGroupLines is therefore part of the rule.
    QTest::newRow("first of two entries") << QStringLiteral("g1") << 90.0;
    QTest::newRow("unknown group") << QStringLiteral("g9") << 100.0;
    // The entry for g3 exists but has no price, so the line's own price of 100 is used, as for an
    // unknown group.
    QTest::newRow("entry without price") << QStringLiteral("g3") << 100.0;
}

void TestRecordRules::salePriceForGroup() {
    QFETCH(QString, group);
    QFETCH(double, price);
    const ProductVariationModel line = ProductVariationModel::fromJson(
        parse(R"({"salePriceInc":"100","priceGroupLines":[{"group":"g1","price":90},{"group":"g2","price":80},)"
              R"({"group":"g1","price":70},{"group":"g3"}]})"));
    // The result is dereferenced, so it must hold a value. The line gives salePriceInc as the text
    // "100", which is there to fall back on in each row.
    QCOMPARE(*product_variation_model::salePriceForGroup(line, group), price);
}

void TestRecordRules::lineCosts() {
    const ProductVariationModel line = ProductVariationModel::fromJson(
        parse(R"({"purchasePriceExc":"100","purchasePriceTax":18,"landedCost":110,"inStock":3})"));
    // The unit cost is price plus tax, 100 + 18 = 118. The stock value uses the landed cost
    // instead: 3 × 110 = 330, not 3 × 118 = 354.
    QCOMPARE(product_variation_model::unitCostIncludingTax(line), 118.0);
    QCOMPARE(product_variation_model::stockValue(line), 330.0);
    // A line with nothing set counts as 0 and does not fail on the empty members.
    QCOMPARE(product_variation_model::unitCostIncludingTax(ProductVariationModel{}), 0.0);
}

void TestRecordRules::categorySave_data() {
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<bool>("refused");
    QTest::newRow("top level") << QByteArray(R"({"name":"Phones","isChild":false})") << false;
    QTest::newRow("child with parent") << QByteArray(R"({"isChild":true,"parentCategory":{"_id":"c0"}})") << false;
    QTest::newRow("child without parent") << QByteArray(R"({"isChild":true})") << true;
    // A parent object without an id is as good as none, so the child is refused even though the
    // parent has a name.
    QTest::newRow("child, parent without id")
        << QByteArray(R"({"isChild":true,"parentCategory":{"name":"x"}})") << true;
}

void TestRecordRules::categorySave() {
    QFETCH(QByteArray, category);
    QFETCH(bool, refused);
    const QString error = category_model::categorySaveError(CategoryModel::fromJson(parse(category)));
    // An empty text means the category can be saved. The wording is compared below only for
    // refused rows.
    QCOMPARE(error.isEmpty(), !refused);
    if (refused) QCOMPARE(error, QStringLiteral("Please choose a parent category since child mode is enabled"));
}

void TestRecordRules::accountTypes() {
    const QStringList& types = account_model::accountTypes();
    // The size and the entries at fixed positions pin down the order of the list as well as its
    // content, so inserting or moving a type shows up here.
    QCOMPARE(types.size(), 17);
    QCOMPARE(types.first(), QStringLiteral("Bank Accounts"));
    QCOMPARE(types.at(6), QStringLiteral("sundry-debtors"));
    QCOMPARE(types.last(), QStringLiteral("Duties & Taxes"));
    QCOMPARE(account_model::accountTypeCaption(QStringLiteral("sundry-debtors")),
             QStringLiteral("sundry-debtors (Customer)"));
    QCOMPARE(account_model::accountTypeCaption(QStringLiteral("sundry-creditors")),
             QStringLiteral("sundry-creditors (Supplier)"));
    // A type without a special caption is shown as it is.
    QCOMPARE(account_model::accountTypeCaption(QStringLiteral("Loans")), QStringLiteral("Loans"));
    AccountModel a;
    a.type = QStringLiteral("Cash-in-hand");
    QVERIFY(account_model::isPaymentAccount(a) && !account_model::isCustomerAccount(a));
    a.type = QStringLiteral("sundry-creditors");
    QVERIFY(account_model::isSupplierAccount(a) && !account_model::isPaymentAccount(a));
    // The sign picks the side: above zero is debit, below zero is credit, and exactly zero is
    // neither.
    QCOMPARE(account_model::balanceSide(120.0), account_model::BalanceSide::Debit);
    QCOMPARE(account_model::balanceSide(-0.5), account_model::BalanceSide::Credit);
    QCOMPARE(account_model::balanceSide(0.0), account_model::BalanceSide::None);
}

void TestRecordRules::features_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << QStringLiteral("technician") << true;
    QTest::newRow("disabled") << QStringLiteral("advisor") << false;
    // An entry that exists but lacks isEnabled counts as off, the same as a feature with no entry.
    QTest::newRow("without isEnabled") << QStringLiteral("remarks") << false;
    QTest::newRow("absent") << QStringLiteral("password") << false;
}

void TestRecordRules::features() {
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    const auto settings = business_settings_model::RepairModuleSettings::fromJson(
        parse(R"({"features":{"technician":{"isEnabled":true},"advisor":{"isEnabled":false},)"
              R"("remarks":{"isRequired":true}}})"));
    QCOMPARE(business_settings_model::isFeatureEnabled(settings, name), enabled);
}

void TestRecordRules::definitionSave_data() {
    QTest::addColumn<QByteArray>("definition");
    QTest::addColumn<bool>("pipelineRequiresSource");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("required");
    // The pipeline requires a source here, yet the definition stays optional: the requirement
    // touches only the lead source definition.
    QTest::newRow("text") << QByteArray(R"({"type":"text"})") << true << QString() << false;
    QTest::newRow("select without options") << QByteArray(R"({"type":"select","template":"Custom"})") << false
                                            << QStringLiteral("Please Add Option") << false;
    QTest::newRow("select with options") << QByteArray(R"({"type":"select","options":[{"label":"A","value":"a"}]})")
                                         << false << QString() << false;
    // The "Lead Sources" template is excused from the check for options that refuses the "Custom"
    // select above.
    QTest::newRow("lead sources, not required")
        << QByteArray(R"({"type":"select","template":"Lead Sources"})") << false << QString() << false;
    QTest::newRow("lead sources, pipeline requires")
        << QByteArray(R"({"type":"select","template":"Lead Sources"})") << true << QString() << true;
}

void TestRecordRules::definitionSave() {
    QFETCH(QByteArray, definition);
    QFETCH(bool, pipelineRequiresSource);
    QFETCH(QString, error);
    QFETCH(bool, required);
    CustomFieldWidgetModel d = CustomFieldWidgetModel::fromJson(parse(definition));
    QCOMPARE(custom_field_widget_model::definitionSaveError(d), error);
    // Changes the definition in place, so the save check is made before it, on the definition as
    // it was read.
    custom_field_widget_model::applyLeadSourceRequirement(d, pipelineRequiresSource);
    // An unset flag counts as not required.
    QCOMPARE(d.isRequired.value_or(false), required);
}

// Lines made for a form with definitions g1, g2 (general) and a1 (additional), where a line already
// answers g2 with stale caption and group.
void TestRecordRules::dataLines_data() {
    // The enum travels through the column as an int and is cast back in dataLines(), so it need
    // not be known to Qt's meta-type system.
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("existingKey");
    QTest::addColumn<QString>("existingGroup");
    QTest::addColumn<QString>("newValue");
    // A lead gets the caption and group of the answered line brought up to date from the
    // definition, but its new lines start empty even where the definition has a default.
    QTest::newRow("lead") << int(custom_field_widget_model::DataLineForm::Lead) << QStringLiteral("Model")
                          << QStringLiteral("general") << QString();
    // For a contact the answered line keeps its stale caption and group, and new lines start empty
    // too.
    QTest::newRow("contact") << int(custom_field_widget_model::DataLineForm::Contact) << QStringLiteral("Old caption")
                             << QStringLiteral("additional") << QString();
    // A job sheet does both: the answered line is refreshed, and the new line for g1 takes the
    // default "Black".
    QTest::newRow("job sheet") << int(custom_field_widget_model::DataLineForm::JobSheet) << QStringLiteral("Model")
                               << QStringLiteral("general") << QStringLiteral("Black");
}

void TestRecordRules::dataLines() {
    using namespace custom_field_widget_model;
    QFETCH(int, form);
    QFETCH(QString, existingKey);
    QFETCH(QString, existingGroup);
    QFETCH(QString, newValue);
    FormLines defs;
    // Only g1 has a default value, so the value of its new line shows whether the form uses
    // defaults.
    defs.general = {definition("g1", "Colour", 1, "Black"), definition("g2", "Model", 2)};
    defs.additional = {definition("a1", "Notes", 3)};
    DataLine existing;
    // The link to a definition is the id. Caption and group are deliberately wrong here, and the
    // line must still be recognised as the answer to g2.
    existing.customFieldId = QStringLiteral("g2");
    existing.key = QStringLiteral("Old caption");
    existing.group = QStringLiteral("additional");
    existing.value = QStringLiteral("A15");
    QList<DataLine> lines{existing};
    syncDataLines(lines, defs, DataLineForm(form));
    // One line was there and g2 needs no second one, so g1 and a1 are added. The existing line
    // keeps its place at the front, and the new ones follow with the general list before the
    // additional one, not sorted by sortIndex.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(*lines.at(0).key, existingKey);
    QCOMPARE(*lines.at(0).group, existingGroup);
    QCOMPARE(*lines.at(0).value, QStringLiteral("A15"));  // the value stays
    QCOMPARE(*lines.at(1).customFieldId, QStringLiteral("g1"));
    QCOMPARE(*lines.at(1).value, newValue);
    QCOMPARE(*lines.at(1).group, QStringLiteral("general"));
    QCOMPARE(*lines.at(1).customFieldType, QStringLiteral("text"));
    QCOMPARE(*lines.at(1).sortIndex, 1);
    // These members are left unset on a new line, which is different from an empty text.
    QVERIFY(!lines.at(1).id && !lines.at(1).leadSource && !lines.at(1).template_);
    QCOMPARE(*lines.at(2).customFieldId, QStringLiteral("a1"));
    QCOMPARE(*lines.at(2).group, QStringLiteral("additional"));
    // No default exists for a1, so its value is an empty text in all three forms. The member must
    // be set, because it is dereferenced here.
    QCOMPARE(*lines.at(2).value, QString());
    // A second pass adds nothing.
    syncDataLines(lines, defs, DataLineForm(form));
    QCOMPARE(lines.size(), 3);
}

void TestRecordRules::leadDefaults() {
    using namespace custom_field_widget_model;
    FormLines defs;
    defs.general = {definition("g1", "Colour", 1, "Black"), definition("g2", "Model", 2)};
    defs.additional = {definition("a1", "Notes", 3, "none")};
    // Taking an optional lets the lines below tell an empty text from a value that was never set.
    auto line = [](const char* id, const char* group, std::optional<QString> value) {
        DataLine l;
        l.customFieldId = QString::fromLatin1(id);
        l.group = QString::fromLatin1(group);
        l.value = value;
        return l;
    };
    // A default is looked up by id within the list that the line's group names. The last line has
    // a valid id, but a1 is not in the general list, so nothing is found.
    QList<DataLine> lines{
        line("g1", "general", QString()),               // empty text → default
        line("g1", "general", QStringLiteral("Blue")),  // a value stays
        line("g2", "general", std::nullopt),            // no default → empty member
        line("a1", "additional", std::nullopt),         // default from the additional list
        line("a1", "general", std::nullopt),            // looked up in the wrong list → empty member
    };
    fillLeadDefaults(lines, defs);
    QCOMPARE(lines.at(0).value, std::optional<QString>(QStringLiteral("Black")));
    QCOMPARE(lines.at(1).value, std::optional<QString>(QStringLiteral("Blue")));
    // Compared as optionals, so the member must really be unset; an empty text would fail.
    // syncDataLines() differs here, as it stores an empty text when there is no default.
    QCOMPARE(lines.at(2).value, std::optional<QString>());
    QCOMPARE(lines.at(3).value, std::optional<QString>(QStringLiteral("none")));
    QCOMPARE(lines.at(4).value, std::optional<QString>());
}

KEMORA_TEST_MAIN(TestRecordRules)
}  // namespace tst_record_rules
#include "tst_record_rules.moc"
