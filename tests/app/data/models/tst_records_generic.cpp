// Every record type of sign-in and the catalogue: {} reads and writes, and real-looking answers are
// stable through read → write → read → write with nothing wiped, read-only keys left out and
// write-only keys present.
#include "app/data/models/account_model.h"
#include "app/data/models/activity_log_model.h"
#include "app/data/models/business_model.h"
#include "app/data/models/business_settings_model.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/session_model.h"
#include "app/data/models/user_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_records_generic {
using namespace kemora;
using namespace kemora::test;

namespace {
// Fixture file names are kept here because one file feeds several tests: verify_login.json alone
// holds the user, the business, its settings and the locations, each at its own path.
const QString kLogin = QStringLiteral("verify_login.json");
const QString kProduct = QStringLiteral("product.json");
const QString kAccount = QStringLiteral("account.json");
const QString kMisc = QStringLiteral("misc_records.json");

// Turns a fixture value back into text for the functions that take JSON text. An array stays an
// array and an object stays an object. A value of another kind comes out as {}, because toObject()
// gives an empty object for it, so callers pass only arrays and objects.
QByteArray compact(const QJsonValue& v) {
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}
}  // namespace

// The tests share only constants, so each can run alone. Types go through checkEmptyRecord or
// checkStable, and chosen members are then read from the same fixtures, because comparing written
// objects does not show which member a key landed in. fileLevelFunctions covers the path through
// JSON text and whole lists.
class TestRecordsGeneric : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyRecords();
    void verifyLogin();
    void product();
    void account();
    void otherRecords();
    void fileLevelFunctions();
};

// Nested types have their own lines because {} for a parent holds no nested object, so a parent's
// check would not hand {} to the types inside it. The list is kept by hand: a new record type is
// covered only once it is added here.
void TestRecordsGeneric::emptyRecords() {
    checkEmptyRecord<MediaModel>();
    checkEmptyRecord<MediaFileModel>();
    checkEmptyRecord<MultiSelectItem>();
    checkEmptyRecord<UserModel>();
    checkEmptyRecord<UserRoleModel>();
    checkEmptyRecord<ActivityLogModel>();
    checkEmptyRecord<SessionModel>();
    checkEmptyRecord<BusinessModel>();
    checkEmptyRecord<KemoraPartnerModel>();
    checkEmptyRecord<kemora_partner_model::Address>();
    checkEmptyRecord<LocationModel>();
    checkEmptyRecord<location_model::Address>();
    checkEmptyRecord<location_model::FinancialYear>();
    checkEmptyRecord<CurrencyModel>();
    checkEmptyRecord<FinancialYearModel>();
    checkEmptyRecord<BusinessSettings>();
    checkEmptyRecord<business_settings_model::RepairModuleSettings>();
    checkEmptyRecord<business_settings_model::CRMModuleSettings>();
    checkEmptyRecord<business_settings_model::Feature>();
    checkEmptyRecord<business_settings_model::SpareParts>();
    checkEmptyRecord<business_settings_model::RepairLabels>();
    checkEmptyRecord<business_settings_model::FormFieldLines>();
    checkEmptyRecord<ProductModel>();
    checkEmptyRecord<product_model::Location>();
    checkEmptyRecord<product_model::ComboLine>();
    checkEmptyRecord<ProductVariationModel>();
    checkEmptyRecord<product_variation_model::Variation>();
    checkEmptyRecord<product_variation_model::PriceGroupLines>();
    checkEmptyRecord<VariationModel>();
    checkEmptyRecord<VariationDatum>();
    checkEmptyRecord<PriceGroupModel>();
    checkEmptyRecord<TaxSchemeModel>();
    checkEmptyRecord<UnitModel>();
    checkEmptyRecord<BrandModel>();
    checkEmptyRecord<CategoryModel>();
    checkEmptyRecord<WarrantyModel>();
    checkEmptyRecord<AccountModel>();
    checkEmptyRecord<account_model::Address>();
    checkEmptyRecord<AccountGroupModel>();
    checkEmptyRecord<CustomFieldWidgetModel>();
    checkEmptyRecord<custom_field_widget_model::OptionModel>();
    checkEmptyRecord<custom_field_widget_model::FormLines>();
    checkEmptyRecord<custom_field_widget_model::DataLine>();
    checkEmptyRecord<LeadSourceModel>();
    checkEmptyRecord<PaginationModel>();
}

void TestRecordsGeneric::verifyLogin() {
    // The first list after the object names read-only keys and the second names write-only keys.
    // Here password is written although it is not read, and isActive of the business below is read
    // but not written. When a record starts or stops writing a key, these lists have to follow.
    checkStable<UserModel>(fixtureObject(kLogin, QStringLiteral("user")), {}, {QStringLiteral("password")});
    checkStable<LocationModel>(fixtureObject(kLogin, QStringLiteral("allLocations.0")));
    checkStable<LocationModel>(fixtureObject(kLogin, QStringLiteral("allLocations.1")));
    checkStable<BusinessModel>(fixtureObject(kLogin, QStringLiteral("business")), {QStringLiteral("isActive")});
    checkStable<BusinessSettings>(fixtureObject(kLogin, QStringLiteral("businessSettings")));

    const UserModel user = UserModel::fromJson(fixtureObject(kLogin, QStringLiteral("user")));
    // The size is compared first because QCOMPARE leaves the test on a mismatch, so at(0) runs
    // only when there is an element to read.
    QCOMPARE(user.locations->size(), 1);
    // The symbol is outside ASCII, so this also shows that the fixture's UTF-8 text arrives whole,
    // three levels down from the user through location and currency.
    QCOMPARE(*user.locations->at(0).currency->symbol, QStringLiteral("₹"));
    QCOMPARE(*user.role->name, QStringLiteral("Cashier"));
    QVERIFY(!user.dpImage);  // an id: no picture, but the id goes back (keep what came)
    const QJsonObject out = user.toJson();
    // toString() gives an empty string for anything but text, so this fails if the key is missing
    // and also if an object is written in place of the bare id.
    QCOMPARE(out.value(QLatin1String("dpImage")).toString(), QStringLiteral("65f0c0a1e4b0a1b2c3d4e999"));
    // isNull() is true only for an explicit null. A missing key gives Undefined, for which it is
    // false, so this proves that password is written even when it has no value.
    QVERIFY(out.value(QLatin1String("password")).isNull());
    QCOMPARE(out.value(QLatin1String("shift")).toString(), QStringLiteral("shift01"));

    const BusinessModel business = BusinessModel::fromJson(fixtureObject(kLogin, QStringLiteral("business")));
    // The whole optional is compared, so an absent flag fails the test instead of being
    // dereferenced. The flag is read here even though the record does not write it.
    QCOMPARE(business.isActive, std::optional<bool>(true));
    QCOMPARE(*business.parentResellerPartner->address->pinCode, QStringLiteral("682017"));
    QVERIFY(kemora_partner_model::hasPartner(business.parentResellerPartner));
    // toObject() on a missing or non-object plan gives an empty object, so a lost plan ends as an
    // empty string that differs from Gold, not as a crash.
    QCOMPARE(business.toJson().value(QLatin1String("plan")).toObject().value(QLatin1String("name")).toString(),
             QStringLiteral("Gold"));

    const BusinessSettings settings =
        BusinessSettings::fromJson(fixtureObject(kLogin, QStringLiteral("businessSettings")));
    QCOMPARE(*settings.repairModuleSettings->labels->serialNumber, QStringLiteral("IMEI / Serial"));
    QCOMPARE(settings.repairModuleSettings->formFieldLines->general.first().options.size(), 2);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two ids would otherwise split the macro's arguments.
    QCOMPARE(*settings.crmModuleSettings->leadSources, (QStringList{QStringLiteral("ls1"), QStringLiteral("ls2")}));
    // The repair settings screen copies the settings through toJson/fromJson without encoding.
    const QJsonObject repair = settings.repairModuleSettings->toJson();
    // The object goes straight back into fromJson, with no text in between, so values the writer
    // puts in must already be of kinds the reader accepts.
    QCOMPARE(business_settings_model::RepairModuleSettings::fromJson(repair).toJson(), repair);
}

void TestRecordsGeneric::product() {
    const QJsonObject json = fixtureObject(kProduct, QStringLiteral("data"));
    checkStable<ProductModel>(json);
    const ProductModel p = ProductModel::fromJson(json);
    // three-level category chain
    QCOMPARE(*p.category->name, QStringLiteral("Android"));
    // The chain runs from Android through one middle category to Phones, and the next check makes
    // sure it ends there: a missing parent stays empty and is not filled with a blank record.
    QCOMPARE(*p.category->parentCategory->parentCategory->name, QStringLiteral("Phones"));
    QVERIFY(!p.category->parentCategory->parentCategory->parentCategory);
    // variation lines: the object is a line, the bare id is kept aside and written back
    QCOMPARE(p.variationLines->size(), 1);
    // The fixture's two entries are split by kind: the object becomes the single line and the text
    // goes to variationLineIds. Writing joins them again, 1 line + 1 id = 2 entries, with the id
    // after the line at index 1. Losing the id list would drop that entry on the next save.
    QCOMPARE(p.variationLineIds, QStringList{QStringLiteral("pv-legacy-id")});
    const QJsonArray lines = p.toJson().value(QLatin1String("variationLines")).toArray();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).toString(), QStringLiteral("pv-legacy-id"));
    const ProductVariationModel& line = p.variationLines->first();
    QCOMPARE(*line.purchasePriceExc, 10500.5);
    QCOMPARE(*line.salePriceInc, 13999.0);
    QCOMPARE(*line.variation1->id->name, QStringLiteral("Colour"));
    // combo line holding a whole product and a whole line
    QCOMPARE(p.comboLines.size(), 1);
    // Despite its name, variationId holds a whole variation line here and not an id, which is why
    // subSku can be read from it.
    QCOMPARE(*p.comboLines.first().product->id, QStringLiteral("prod2"));
    QCOMPARE(*p.comboLines.first().variationId->subSku, QStringLiteral("A15-BLK"));
    QCOMPARE(p.locations->at(1).inStock, std::optional<double>(3.5));
    // through text as the services do
    QList<RecordIssue> issues;
    // The issue list is passed to the reader so that a value it could not take shows up by path in
    // the failure message, and not only as a difference between two large objects.
    const ProductModel again = productModelFromJson(productModelToJson(p), &issues);
    QVERIFY2(issues.isEmpty(), qPrintable(issuesText(issues)));
    // Records are compared through their written objects. QJsonObject equality ignores the order
    // in which keys were inserted, so only keys and values count.
    QCOMPARE(again.toJson(), p.toJson());
}

void TestRecordsGeneric::account() {
    const QJsonObject json = fixtureObject(kAccount, QStringLiteral("data"));
    checkStable<AccountModel>(json);
    const AccountModel a = AccountModel::fromJson(json);
    // The member and the JSON key are both spelled parant. The lookups below use the same
    // spelling, and a different one would find nothing.
    QCOMPARE(*a.group->parant->parant->name, QStringLiteral("Current Assets"));
    // The number is kept as text, because a JSON number would lose its leading zero.
    QCOMPARE(*a.phone, QStringLiteral("09847011111"));
    // No price group record is built, yet pg1 is still written below: the bare id is kept beside
    // the empty member, so saving an account does not detach its price group.
    QVERIFY(!a.inventoryPriceGroup);
    const QJsonObject out = a.toJson();
    // server data that an edit did not touch goes back as it came
    QCOMPARE(out.value(QLatin1String("image")), json.value(QLatin1String("image")));
    QCOMPARE(out.value(QLatin1String("inventoryPriceGroup")).toString(), QStringLiteral("pg1"));
    QCOMPARE(out.value(QLatin1String("phone")).toString(), QStringLiteral("09847011111"));
    // Each toObject() gives an empty object when a level is missing, so a chain cut short anywhere
    // ends as an empty string and fails against g0.
    QCOMPARE(out.value(QLatin1String("group"))
                 .toObject()
                 .value(QLatin1String("parant"))
                 .toObject()
                 .value(QLatin1String("parant"))
                 .toObject()
                 .value(QLatin1String("_id"))
                 .toString(),
             QStringLiteral("g0"));
}

void TestRecordsGeneric::otherRecords() {
    // Paths step through keys and list indexes, split by dots: activityLog.docs.0 is the first
    // entry of the docs list inside activityLog.
    checkStable<ActivityLogModel>(fixtureObject(kMisc, QStringLiteral("activityLog.docs.0")));
    checkStable<SessionModel>(fixtureObject(kMisc, QStringLiteral("sessions.0")));
    checkStable<SessionModel>(fixtureObject(kMisc, QStringLiteral("sessions.1")));
    checkStable<CurrencyModel>(fixtureObject(kMisc, QStringLiteral("currencies.0")));
    checkStable<PriceGroupModel>(fixtureObject(kMisc, QStringLiteral("priceGroups.0")));
    checkStable<LeadSourceModel>(fixtureObject(kMisc, QStringLiteral("leadSources.1")));
    checkStable<custom_field_widget_model::DataLine>(fixtureObject(kMisc, QStringLiteral("dataLine")));
    checkStable<VariationDatum>(fixtureObject(kMisc, QStringLiteral("variationDatum")));
    checkStable<MediaModel>(fixtureObject(kMisc, QStringLiteral("media")));
    checkStable<MediaFileModel>(fixtureObject(kMisc, QStringLiteral("mediaFile")));
    // From here the records are parts of larger answers. Checking each by itself points a failure
    // at the type concerned, not at the whole product, account or settings.
    checkStable<TaxSchemeModel>(fixtureObject(kProduct, QStringLiteral("data.taxScheme")));
    checkStable<UnitModel>(fixtureObject(kProduct, QStringLiteral("data.unit")));
    checkStable<BrandModel>(fixtureObject(kProduct, QStringLiteral("data.brand")));
    checkStable<WarrantyModel>(fixtureObject(kProduct, QStringLiteral("data.warranty")));
    checkStable<CategoryModel>(fixtureObject(kProduct, QStringLiteral("data.category")));
    checkStable<VariationModel>(fixtureObject(kProduct, QStringLiteral("data.variations.0")));
    checkStable<AccountGroupModel>(fixtureObject(kAccount, QStringLiteral("data.group")));
    checkStable<CustomFieldWidgetModel>(
        fixtureObject(kLogin, QStringLiteral("businessSettings.repairModuleSettings.formFieldLines.general.0")));
    // a MediaFileModel keeps its time stamp as the server's text
    const MediaFileModel file = MediaFileModel::fromJson(fixtureObject(kMisc, QStringLiteral("mediaFile")));
    QCOMPARE(*file.createdAt, QStringLiteral("2024-05-01T10:20:30.000Z"));
    const MediaModel media = MediaModel::fromJson(fixtureObject(kMisc, QStringLiteral("media")));
    QCOMPARE(media.fileSize, std::optional<double>(12.0));
}

void TestRecordsGeneric::fileLevelFunctions() {
    QList<RecordIssue> issues;
    // The list functions take text, so the fixture value is encoded again before it is read.
    const QByteArray sessionsText = compact(fixtureValue(kMisc, QStringLiteral("sessions")));
    const QList<SessionModel> sessions = sessionModelsFromJson(sessionsText, &issues);
    QVERIFY2(issues.isEmpty(), qPrintable(issuesText(issues)));
    QCOMPARE(sessions.size(), 2);
    // The written text is parsed before comparing, so spacing and key order do not matter, only
    // the content.
    QCOMPARE(QJsonDocument::fromJson(sessionModelsToJson(sessions)).array(),
             fixtureValue(kMisc, QStringLiteral("sessions")).toArray());
    // An empty list has to work both ways: [] reads as no records, and no records are written as
    // [] and not as null or empty text.
    QCOMPARE(sessionModelsFromJson("[]").size(), 0);
    QCOMPARE(sessionModelsToJson({}), QByteArray("[]"));

    QCOMPARE(leadSourceModelsFromJson(compact(fixtureValue(kMisc, QStringLiteral("leadSources")))).size(), 2);
    QCOMPARE(*leadSourceModelsFromJson(compact(fixtureValue(kMisc, QStringLiteral("leadSources")))).at(1).title,
             QStringLiteral("Website"));
    QCOMPARE(currencyModelsFromJson(compact(fixtureValue(kMisc, QStringLiteral("currencies")))).size(), 1);
    QCOMPARE(priceGroupModelsFromJson(compact(fixtureValue(kMisc, QStringLiteral("priceGroups")))).size(), 1);
    QCOMPARE(locationModelsFromJson(compact(fixtureValue(kLogin, QStringLiteral("allLocations")))).size(), 2);
    // The fixture holds a single object here, so brackets are put around its text to make a list
    // of one. The same is done below wherever the answer has no list of its own.
    QCOMPARE(businessModelsFromJson("[" + compact(fixtureValue(kLogin, QStringLiteral("business"))) + "]").size(), 1);
    QCOMPARE(userModelsFromJson("[" + compact(fixtureValue(kLogin, QStringLiteral("user"))) + "]").size(), 1);
    QCOMPARE(brandModelsFromJson("[]").size(), 0);
    // The name does not tell whether a function reads one record or a list:
    // accountGroupModelFromJson, variationModelFromJson and userRoleModelFromJson take lists,
    // while productModelFromJson gives a single record.
    QCOMPARE(accountGroupModelFromJson("[]").size(), 0);
    QCOMPARE(accountModelsFromJson("[" + compact(fixtureValue(kAccount, QStringLiteral("data"))) + "]").size(), 1);
    QCOMPARE(
        variationModelFromJson("[" + compact(fixtureValue(kProduct, QStringLiteral("data.variations.0"))) + "]").size(),
        1);
    QCOMPARE(
        categoryModelsFromJson("[" + compact(fixtureValue(kProduct, QStringLiteral("data.category"))) + "]").size(), 1);
    QCOMPARE(
        taxSchemeModelsFromJson("[" + compact(fixtureValue(kProduct, QStringLiteral("data.taxScheme"))) + "]").size(),
        1);
    QCOMPARE(unitModelsFromJson("[" + compact(fixtureValue(kProduct, QStringLiteral("data.unit"))) + "]").size(), 1);
    QCOMPARE(productModelsFromJson("[" + compact(fixtureValue(kProduct, QStringLiteral("data"))) + "]").size(), 1);
    QCOMPARE(userRoleModelFromJson("[" + compact(fixtureValue(kLogin, QStringLiteral("user.role"))) + "]").size(), 1);
    QCOMPARE(customFieldWidgetModelsFromJson(
                 compact(fixtureValue(kLogin,
                                      QStringLiteral("businessSettings.repairModuleSettings.formFieldLines.general"))))
                 .size(),
             1);

    // A page of activity log entries, converted once.
    const QByteArray pageText = compact(fixtureValue(kMisc, QStringLiteral("activityLog")));
    const Page<ActivityLogModel> page = Page<ActivityLogModel>::fromJsonText(pageText);
    QCOMPARE(page.docs.size(), 1);
    // perPage is the page size given in the answer, not a count of docs: it is 20 while the page
    // holds one entry.
    QCOMPARE(page.perPage, 20);
    QCOMPARE(*page.docs.first().addedBy->name, QStringLiteral("Anita Menon"));
    QCOMPARE(activityLogModelsFromJson(compact(fixtureValue(kMisc, QStringLiteral("activityLog.docs")))).size(), 1);

    // product variation lines: bare ids are skipped
    issues.clear();
    // Of the three entries only the object becomes a line. Its price comes as the text 125.50 and
    // is read as the number 125.5. Neither the skipped ids nor the converted text counts as an
    // issue, so the list stays empty. Unlike ProductModel, this function returns only the lines,
    // so the ids are not in its result.
    const QList<ProductVariationModel> lines =
        productVariationModelsFromJson(R"(["id1",{"_id":"pv1","salePriceInc":"125.50"},"id2"])", &issues);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(*lines.first().salePriceInc, 125.5);
    QVERIFY(issues.isEmpty());
}

KEMORA_TEST_MAIN(TestRecordsGeneric)
}  // namespace tst_records_generic
#include "tst_records_generic.moc"
