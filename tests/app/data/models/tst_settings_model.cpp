// The local settings document: the defaults of an empty document, sections present versus missing,
// a full document round trip, the tolerant start-up reading with its backup copy, and the themes.
#include "app/data/constant/theme_list.h"
#include "app/data/models/record_fields.h"
#include "app/data/models/settings_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <QJsonDocument>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_settings_model {
using namespace kemora;
using namespace kemora::settings_model;

namespace {

// Text that does not parse, or whose top level is not an object, comes back as an empty object
// without any error. A comparison of two results therefore means something only when at least one
// side is known to hold keys.
QJsonObject parse(const QByteArray& text) {
    return QJsonDocument::fromJson(text).object();
}

// Follows a dotted path one key at a time, so "tax.isGstEnable" looks up "tax" and then
// "isGstEnable". A step through null, a scalar or a missing key does not stop the walk: toObject()
// gives an empty object there and the result ends as undefined. List elements and keys that
// contain a dot cannot be reached this way.
QJsonValue at(const QJsonObject& object, const QString& path) {
    QJsonValue v = object;
    for (const QString& step : path.split(QLatin1Char('.'))) v = v.toObject().value(step);
    return v;
}

// Gives a value as compact JSON text, so texts keep their quotes and null stays apart from a key
// that is not there. QJsonDocument holds an object or a list but no bare value, hence the
// wrapping: false becomes "[false]", and cutting one character at each end leaves "false".
QString show(const QJsonValue& v) {
    // This has to come before the wrapping, because a list stores an undefined value as null and
    // an absent key would then pass for a written null.
    if (v.isUndefined()) return QStringLiteral("<absent>");
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

}  // namespace

// Qt Test pairs each slot with the "_data" slot of the same name and runs it once per row. Most
// slots feed JSON to the reader and look at what the writer gives back, since a default may show
// up only in the written form.
class TestSettingsModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyDocumentDefaults_data();
    void emptyDocumentDefaults();
    void emptyDocumentWritesEveryKey();
    void sectionsPresentOrMissing_data();
    void sectionsPresentOrMissing();
    void fullDocumentRoundTrips();
    void sectionsAreStable();
    void storedText_data();
    void storedText();
    void nothingStoredStartsEmptyWithThePreset();
    void themeRecords();
    void presetsAreComplete();
};

// Each row names a path and the compact JSON expected there after reading `{}`. An expected "null"
// means the key is written with null; a key left out would show as "<absent>" and fail.
void TestSettingsModel::emptyDocumentDefaults_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");
    QTest::newRow("tax gst") << "tax.isGstEnable"
                             << "false";
    QTest::newRow("tax vat") << "tax.isVatEnable"
                             << "false";
    // Differs from its two neighbours: with the section missing, this flag gets no false. The same
    // flag does become false once a "tax" object is present.
    QTest::newRow("tax first stays empty") << "tax.isTaxFirst"
                                           << "null";
    QTest::newRow("production") << "production.isNegativeStock"
                                << "false";
    QTest::newRow("whatsapp local") << "notification.whatsApp.isLocalActive"
                                    << "false";
    QTest::newRow("whatsapp api") << "notification.whatsApp.isApiActive"
                                  << "false";
    QTest::newRow("whatsapp bot") << "notification.whatsApp.isBotActive"
                                  << "false";
    QTest::newRow("whatsapp template") << "notification.whatsApp.localTemplate"
                                       << "null";
    QTest::newRow("sms") << "notification.sms"
                         << "null";
    QTest::newRow("product images") << "showProductImage"
                                    << "false";
    QTest::newRow("theme") << "theme"
                           << "null";
    QTest::newRow("pos settings") << "posSettings"
                                  << "null";
    QTest::newRow("repair") << "repair"
                            << "null";
    QTest::newRow("printer") << "printer"
                             << "null";
    // Top-level flags do not share one default. This one stays null while "showProductImage" above
    // is written false, so "never set" and "switched off" remain distinct here.
    QTest::newRow("a plain flag") << "isPriceGroupActive"
                                  << "null";
    QTest::newRow("a text") << "upiId"
                            << "null";
}

// Looks at the object from toJson() directly, without passing through text. The empty issue list
// matters as well: a key that is absent is normal input and must not be reported.
void TestSettingsModel::emptyDocumentDefaults() {
    QFETCH(QString, path);
    QFETCH(QString, written);
    QList<RecordIssue> issues;
    const SettingsModel s = settingsModelFromJson("{}", &issues);
    QVERIFY(issues.isEmpty());
    QCOMPARE(show(at(s.toJson(), path)), written);
}

// Pins the complete set of top-level keys, so an extra key fails just as a missing one does.
// Spelling and capitals count: "MrpAsMainPrice" and "barcodeLabelEncriptionKey" must be written
// exactly so.
void TestSettingsModel::emptyDocumentWritesEveryKey() {
    const QJsonObject out = parse(settingsModelToJson(settingsModelFromJson("{}")));
    const QStringList keys{"isBillByBillManagementActive",
                           "MrpAsMainPrice",
                           "isMrpDisabled",
                           "isStrictBatchWiseInventoryEnabled",
                           "isArabicEnabled",
                           "showPosImage",
                           "isPassCodeActive",
                           "isDashboardLocked",
                           "showProductImage",
                           "logoPath",
                           "posSettings",
                           "isPrivateModeEnabled",
                           "passCodeHash",
                           "barcodeLabelEncriptionKey",
                           "defaultPosPrinterDesign",
                           "defaultDecimals",
                           "upiId",
                           "defaultCountryCode",
                           "repair",
                           "theme",
                           "tax",
                           "production",
                           "printer",
                           "notification",
                           "isPriceGroupActive"};
    QStringList written = out.keys();
    QStringList expected = keys;
    // Both lists are sorted the same way before the comparison, so the order of the literal list
    // above has no meaning and a new key may be added anywhere in it.
    written.sort();
    expected.sort();
    QCOMPARE(written, expected);
    // A missing "tax" is written with "isTaxFirst" null; read again, the present section gives false.
    const SettingsModel again = settingsModelFromJson(QJsonDocument(out).toJson());
    // Reading, writing and reading again is thus not neutral for an empty document: this flag goes
    // from empty to false on the second reading. The dereference relies on the first writing
    // having produced a "tax" object.
    QCOMPARE(*again.tax->isTaxFirst, false);
}

// The rows set three inputs side by side: a section left out, a section given as null and a
// section given as `{}`. The first two count as missing, the last as present, and the defaults can
// differ between them.
void TestSettingsModel::sectionsPresentOrMissing_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");
    QTest::newRow("tax {} gives isTaxFirst false") << QByteArray(R"({"tax":{}})") << "tax.isTaxFirst"
                                                   << "false";
    QTest::newRow("tax missing leaves isTaxFirst empty") << QByteArray("{}") << "tax.isTaxFirst"
                                                         << "null";
    // An explicit null takes the missing-section path, so the flag ends as null and not as the
    // false that `{}` gives.
    QTest::newRow("tax null as missing") << QByteArray(R"({"tax":null})") << "tax.isTaxFirst"
                                         << "null";
    // Here the present section holds less than the missing one. `{}` is taken at its word and has
    // no "whatsApp", while a missing "notification" is filled with a default that includes
    // "whatsApp" and its false flags, as the next row shows.
    QTest::newRow("notification {} has no WhatsApp") << QByteArray(R"({"notification":{}})") << "notification.whatsApp"
                                                     << "null";
    QTest::newRow("notification missing has WhatsApp") << QByteArray("{}") << "notification.whatsApp.isBotActive"
                                                       << "false";
    QTest::newRow("whatsApp {} defaults")
        << QByteArray(R"({"notification":{"whatsApp":{}}})") << "notification.whatsApp.isApiActive"
        << "false";
    // An empty text counts as no caption and is written as null. The "advisor" caption in the same
    // object is unaffected, which the next row checks on the same input.
    QTest::newRow("empty caption written null")
        << QByteArray(R"({"repair":{"formLabels":{"remarks":"","advisor":"Advisor"}}})") << "repair.formLabels.remarks"
        << "null";
    QTest::newRow("caption kept") << QByteArray(R"({"repair":{"formLabels":{"remarks":"","advisor":"Advisor"}}})")
                                  << "repair.formLabels.advisor"
                                  << "\"Advisor\"";
    QTest::newRow("pos layout integer") << QByteArray(R"({"posSettings":{"posLayout":2}})") << "posSettings.posLayout"
                                        << "2";
    QTest::newRow("customer dialogue default")
        << QByteArray(R"({"posSettings":{}})") << "posSettings.isCustomerDataDialogueActive"
        << "false";
    QTest::newRow("repair notification defaults")
        << QByteArray(R"({"repair":{"repairNotification":{}}})") << "repair.repairNotification.isAddJobSheetApi"
        << "false";
    // Two parts of "repair" follow different rules: the switches of "repairNotification" default
    // to false, while this one in "repairFormSettings" stays null when nobody has set it.
    QTest::newRow("form show switch stays empty")
        << QByteArray(R"({"repair":{"repairFormSettings":{}}})") << "repair.repairFormSettings.showRemarks"
        << "null";
}

// Goes through the written text and parses it again, unlike the empty-document test. None of these
// inputs may raise an issue, because missing, null and empty sections are all valid.
void TestSettingsModel::sectionsPresentOrMissing() {
    QFETCH(QByteArray, json);
    QFETCH(QString, path);
    QFETCH(QString, written);
    QList<RecordIssue> issues;
    const SettingsModel s = settingsModelFromJson(json, &issues);
    QVERIFY2(issues.isEmpty(), qPrintable(test::issuesText(issues)));
    QCOMPARE(show(at(parse(settingsModelToJson(s)), path)), written);
}

// Object equality tells an absent key from a null one. As the writer puts out null for members
// that are empty, the fixture must itself carry each key that is written; a new key in the model
// needs one in settings_document.json too.
void TestSettingsModel::fullDocumentRoundTrips() {
    const QByteArray text = test::recordFixtureBytes(QStringLiteral("settings_document.json"));
    QList<RecordIssue> issues;
    const SettingsModel s = settingsModelFromJson(text, &issues);
    QVERIFY2(issues.isEmpty(), qPrintable(test::issuesText(issues)));
    // These three checks dereference sections and take the first "general" line directly, so the
    // fixture must keep "posSettings", "theme" and at least one such line in "repair".
    QCOMPARE(*s.posSettings->posLayout, qint64(2));
    QCOMPARE(*s.theme->name, QStringLiteral("Green Theme"));
    QCOMPARE(*s.repair->jobSheetFormLines->general.first().title, QStringLiteral("IMEI"));
    // Written back it is the stored document, key for key (compared as objects: order is not data).
    QCOMPARE(parse(settingsModelToJson(s)), parse(text));
    test::checkStable<SettingsModel>(parse(text));
}

void TestSettingsModel::sectionsAreStable() {
    test::checkEmptyRecord<Tax>();
    test::checkEmptyRecord<Notification>();
    test::checkEmptyRecord<FormLabels>();
    test::checkEmptyRecord<ThemeModel>();
    // A section missing from the fixture would come out of toObject() as an empty object, and the
    // two checks below would then run on no content. The fixture has to keep both sections filled.
    const QJsonObject doc = test::fixtureObject(QStringLiteral("settings_document.json"));
    test::checkStable<Repair>(doc.value(QLatin1String("repair")).toObject());
    test::checkStable<ThemeModel>(doc.value(QLatin1String("theme")).toObject());
}

// For each stored text the rows give three results: whether a copy of the original is kept, which
// theme id the settings end with, and one written value that shows how much of the rest survived.
void TestSettingsModel::storedText_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("backedUp");
    QTest::addColumn<QString>("themeId");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");
    const QByteArray fixture = test::recordFixtureBytes(QStringLiteral("settings_document.json"));
    // The fixture's theme id "3.0" belongs to a known preset, so the theme is left alone, nothing
    // is backed up and no save is asked for.
    QTest::newRow("clean document keeps its theme") << fixture << false << "3.0"
                                                    << "upiId"
                                                    << "\"asha@okbank\"";
    QTest::newRow("not JSON") << QByteArray("{\"upiId\": \"a@b\", ") << true << "2.0"
                              << "tax.isGstEnable"
                              << "false";
    QTest::newRow("a list, not an object") << QByteArray("[1,2]") << true << "2.0"
                                           << "showProductImage"
                                           << "false";
    QTest::newRow("a bare text") << QByteArray("\"settings\"") << true << "2.0"
                                 << "upiId"
                                 << "null";
    // "2x" cannot be read as the integer "posLayout", yet "upiId" beside it is kept. The copy is
    // still needed: once the settings are saved, the unreadable value exists nowhere else.
    QTest::newRow("wrong kind keeps the rest")
        << QByteArray(R"({"upiId":"a@b","posSettings":{"posLayout":"2x"},"passCodeHash":"secret"})") << true << "2.0"
        << "upiId"
        << "\"a@b\"";
    QTest::newRow("wrong-kind flag takes its default") << QByteArray(R"({"showProductImage":"yes"})") << true << "2.0"
                                                       << "showProductImage"
                                                       << "false";
    // A section of the wrong kind is handled as missing, not as present and empty, so the flag is
    // null here where `{"tax":{}}` would give false.
    QTest::newRow("wrong-kind section takes the missing-section default")
        << QByteArray(R"({"tax":"GST"})") << true << "2.0"
        << "tax.isTaxFirst"
        << "null";
    // One unreadable colour costs the whole theme. Although "3.0" is a known id, the number in
    // "primaryColor" makes the reader drop the stored theme and take the preset with id "2.0".
    QTest::newRow("theme colour of the wrong kind gives the preset")
        << QByteArray(R"({"theme":{"id":"3.0","name":"Green Theme","lightTheme":{"primaryColor":4278190080}}})") << true
        << "2.0"
        << "theme.name"
        << "\"Purple Theme\"";
    QTest::newRow("theme of the wrong kind") << QByteArray(R"({"theme":[]})") << true << "2.0"
                                             << "theme.id"
                                             << "\"2.0\"";
    // The text itself is well formed, so no copy is made, but the theme is still replaced by the
    // preset. That change alone makes the settings need saving.
    QTest::newRow("unknown theme id") << QByteArray(R"({"theme":{"id":"9.9","name":"Mine"}})") << false << "2.0"
                                      << "theme.name"
                                      << "\"Purple Theme\"";
    QTest::newRow("theme without content") << QByteArray(R"({"theme":{}})") << false << "2.0"
                                           << "theme.id"
                                           << "\"2.0\"";
}

void TestSettingsModel::storedText() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, backedUp);
    QFETCH(QString, themeId);
    QFETCH(QString, path);
    QFETCH(QString, written);
    const StoredSettings r = readStoredSettings(stored);
    QCOMPARE(r.backupText.has_value(), backedUp);
    if (backedUp) {
        QCOMPARE(*r.backupText, stored);  // the copy is the stored text exactly
        QVERIFY(!r.issues.isEmpty());
        QVERIFY(r.needsSave);
    }
    // Guards the next line: a failed QVERIFY leaves the slot before the theme is dereferenced.
    QVERIFY(r.settings.theme);
    QCOMPARE(*r.settings.theme->id, themeId);
    // A save is due after a backup or when the theme was replaced. The test recognises a replaced
    // theme by its id, which works because the fixture is the one row that keeps its own theme and
    // that id is "3.0". Unknown id "9.9" ends as "2.0" and gives true. A row keeping another
    // preset would need this condition changed.
    QCOMPARE(r.needsSave, backedUp || themeId != QLatin1String("3.0"));
    const QJsonObject out = parse(settingsModelToJson(r.settings));
    QCOMPARE(show(at(out, path)), written);
    // What is saved reads back cleanly, with nothing more to repair.
    const StoredSettings again = readStoredSettings(settingsModelToJson(r.settings));
    // Saving must settle the matter in one pass. If the written form raised an issue or lost its
    // theme on reading, each start would ask for another save.
    QVERIFY2(again.issues.isEmpty(), qPrintable(test::issuesText(again.issues)));
    QVERIFY(!again.needsSave);
    QCOMPARE(again.settings.theme->toJson(), r.settings.theme->toJson());
}

// Empty text and text of blanks alone mean that nothing was stored yet. That is no damage, so
// there is neither an issue nor a copy, but the preset theme was added and has to be saved.
void TestSettingsModel::nothingStoredStartsEmptyWithThePreset() {
    for (const QByteArray& stored : {QByteArray(), QByteArray("  \n")}) {
        const StoredSettings r = readStoredSettings(stored);
        QVERIFY(r.needsSave);
        QVERIFY(!r.backupText);
        QVERIFY(r.issues.isEmpty());
        // Every member empty except the theme: not the defaults that reading `{}` gives.
        QVERIFY(!r.settings.tax);
        QVERIFY(!r.settings.notification);
        QCOMPARE(r.settings.theme->toJson(), purplePresetTheme().toJson());
        // The writer gives false for this flag even though the settings did not come from reading
        // a document.
        QCOMPARE(parse(settingsModelToJson(r.settings)).value(QLatin1String("showProductImage")), QJsonValue(false));
    }
}

void TestSettingsModel::themeRecords() {
    // A set without "navBarDarkTheme" and "gradients"; colours kept as the texts they came as.
    const QJsonObject in = parse(R"({"id":"x","lightTheme":{"primaryColor":"ffffffff"},
        "navBarLightTheme":{"bgColor":"0x1AFFFFFF"}})");
    QList<RecordIssue> issues;
    const ThemeModel t = ThemeModel::fromJson(in, &issues);
    QVERIFY(issues.isEmpty());
    const QJsonObject out = t.toJson();
    QCOMPARE(out.value(QLatin1String("navBarDarkTheme")), QJsonValue(QJsonValue::Null));
    QCOMPARE(at(out, QStringLiteral("lightTheme.primaryColor")), QJsonValue(QStringLiteral("ffffffff")));
    QCOMPARE(at(out, QStringLiteral("lightTheme.gradients")), QJsonValue(QJsonValue::Null));
    QCOMPARE(at(out, QStringLiteral("navBarLightTheme.hoverColor")), QJsonValue(QJsonValue::Null));
    // Only one colour came in for each set, yet all keys of the set are written, the rest as null.
    // These counts change whenever a colour is added to a set.
    QCOMPARE(at(out, QStringLiteral("navBarLightTheme")).toObject().size(), 12);
    QCOMPARE(at(out, QStringLiteral("lightTheme")).toObject().size(), 9);
    // A colour given as a number is reported, and the colour stays empty.
    const ThemeModel bad = ThemeModel::fromJson(parse(R"({"lightTheme":{"bgColor":16777215}})"), &issues);
    // The list is the one used for the first reading, so the count of 1 depends on that reading
    // having left it empty.
    QCOMPARE(issues.size(), 1);
    // "$" stands for the object handed to fromJson, here the theme itself, so the path has no
    // "theme" step.
    QCOMPARE(issues.first().path, QStringLiteral("$.lightTheme.bgColor"));
    // At this level just the colour is dropped and the set around it stays. Replacing the entire
    // theme is left to readStoredSettings.
    QVERIFY(!bad.lightTheme->bgColor);
}

void TestSettingsModel::presetsAreComplete() {
    // The order of the list is part of what is checked: the names are compared in sequence, and
    // the lines further down pick presets by index.
    const QList<ThemeModel>& presets = themeList();
    QCOMPARE(presets.size(), 4);
    QStringList names;
    for (const ThemeModel& t : presets) {
        names << *t.name;
        // All four sets are required in a preset, whereas "gradients" inside a set is optional, as
        // the later checks show.
        QVERIFY(t.lightTheme && t.darkTheme && t.navBarLightTheme && t.navBarDarkTheme);
        // Each preset survives the settings document's round trip.
        QCOMPARE(ThemeModel::fromJson(t.toJson()).toJson(), t.toJson());
        QVERIFY(!isThemeNullOrEmpty(&t));
    }
    QCOMPARE(names, QStringList({"Default Theme", "Purple Theme", "Green Theme", "Black Theme"}));
    // This is the id that the stored-text rows expect whenever a theme is replaced, so the two
    // tests have to change together.
    QCOMPARE(*purplePresetTheme().id, QStringLiteral("2.0"));
    QCOMPARE(*findPresetTheme(QStringLiteral("4.0"))->darkTheme->gradients->gradient1->color2,
             QStringLiteral("0xFF242432"));
    QVERIFY(!presets.at(2).darkTheme->gradients);  // the green dark set has no gradient
    QVERIFY(!presets.at(0).lightTheme->gradients);
    QCOMPARE(*presets.at(3).navBarLightTheme->selectedTitleBgColor, QStringLiteral("0xFF000000"));
    QCOMPARE(*presets.at(0).navBarDarkTheme->unselectedIconBgColor, QStringLiteral("0x00043B87"));
    QVERIFY(isThemeNullOrEmpty(nullptr));
}

// Stands inside the namespace so that the plain class name resolves. The .moc include comes after
// the class because the generated code needs its full definition.
KEMORA_TEST_MAIN(TestSettingsModel)
}  // namespace tst_settings_model
#include "tst_settings_model.moc"
