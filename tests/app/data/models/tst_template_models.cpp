// Document templates and their node trees: the record's own form (the gallery lists), the server's
// form by version, the node defaults of both generations, deep trees, the designers' save body and
// the cache path of template images.
#include "app/data/models/record_fields.h"
#include "app/data/models/template_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_template_models {
using namespace kemora;
using namespace kemora::template_model;

namespace {

// Broken text, or text whose top level is an array, gives an empty object and no error. A typing
// slip in a data row therefore shows up as default or absent values, not as a parse failure.
QJsonObject parse(const QByteArray& text) {
    return QJsonDocument::fromJson(text).object();
}
// Gives an empty array on broken text or an object, so two broken inputs would compare equal.
// Callers that build an expected value this way need to check that it is not empty.
QJsonArray parseArray(const QByteArray& text) {
    return QJsonDocument::fromJson(text).array();
}

// Turns one value into compact JSON text for comparison with a data row. QJsonDocument takes only
// an array or object at the top, so the value is wrapped and the brackets are cut off again: 15
// becomes [15] and then 15. Strings keep their quotes, so the text "null" and a real null stay
// different.
QString show(const QJsonValue& v) {
    // Must come before the wrapping: an undefined value put into a QJsonArray turns into null, and
    // a key that was not written would then look like one written as null.
    if (v.isUndefined()) return QStringLiteral("<absent>");
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

QJsonArray serverDesigns() {
    return test::fixtureValue(QStringLiteral("template_designs.json"), "data").toArray();
}

// `depth` nested first-generation nodes as JSON text, each the only child of the one above.
QByteArray deepV1Text(int depth) {
    // For depth 2 the result is
    // {"id":"n0","type":"row","children":[{"id":"n1","type":"row","children":[]}]}. The first loop
    // opens the nodes from the outside in and the second closes them, so both must run the same
    // number of times.
    QByteArray text;
    // Plain literals: moc's scan of this file loses its place in raw strings with unbalanced brackets.
    for (int i = 0; i < depth; ++i)
        text += "{\"id\":\"n" + QByteArray::number(i) + "\",\"type\":\"row\",\"children\":[";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

}  // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: that one runs first and
// fills a table, and the test then runs once for each row. The names must match, and the column
// names and types must agree with the QFETCH lines. No state is kept between slots.
class TestTemplateModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void galleryListRoundTrips();
    void templateDefaults_data();
    void templateDefaults();
    void emptyListsAreWrittenAsArrays();
    void serverFormByVersion_data();
    void serverFormByVersion();
    void serverFormBadNodeText_data();
    void serverFormBadNodeText();
    void v1NodeDefaults_data();
    void v1NodeDefaults();
    void v2NodeDefaults_data();
    void v2NodeDefaults();
    void nodeBuiltWithOnlyAnId();
    void threeLevelTreesRoundTrip();
    void nodeTextRoundTripsByteForByte_data();
    void nodeTextRoundTripsByteForByte();
    void deepNodeTextIsCut_data();
    void deepNodeTextIsCut();
    void saveBody_data();
    void saveBody();
    void imageCachePath_data();
    void imageCachePath();
};

void TestTemplateModels::galleryListRoundTrips() {
    const QByteArray text = test::recordFixtureBytes(QStringLiteral("templates.json"));
    QList<RecordIssue> issues;
    const QList<TemplateModel> templates = templateModelsFromJson(text, &issues);
    // The issues go into the failure message, so a fixture that stops reading cleanly tells which
    // path caused it.
    QVERIFY2(issues.isEmpty(), qPrintable(test::issuesText(issues)));
    QCOMPARE(templates.size(), 2);
    QCOMPARE(templates.at(0).margin, std::optional<double>(15.0));
    // The order in templates.json matters beyond this test: threeLevelTreesRoundTrip and saveBody
    // also take element 0 as first generation and element 1 as second.
    QVERIFY(!isSecondGeneration(templates.at(0)));
    QVERIFY(isSecondGeneration(templates.at(1)));
    // Second-generation node lists can be null and are reached through ->, whereas the
    // first-generation ones are plain lists.
    QCOMPARE(*templates.at(1).widgetLinesV2.at(0).children->at(0).children->at(0).customFieldTitle,
             QStringLiteral("IMEI"));
    // The gallery form keeps the local copy's path (the cache step wrote it).
    QVERIFY(templates.at(0).externalImages.at(0).devicePath);
    // Both sides are compared as parsed arrays, so spacing and key order do not count here.
    // nodeTextRoundTripsByteForByte covers the exact text of nodes.
    QCOMPARE(parseArray(templateModelsToJson(templates)), parseArray(text));
    for (const QJsonValue& t : parseArray(text)) test::checkStable<TemplateModel>(t.toObject());
    QCOMPARE(templateModelsToJson({}), QByteArray("[]"));
    QVERIFY(templateModelsFromJson("[]").isEmpty());
}

// The written column holds the output of show(), so null, false, 0 and [] are four different
// results, and a key left out would read <absent>.
void TestTemplateModels::templateDefaults_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    const QByteArray onlyId = R"({"_id":"t"})";
    QTest::newRow("locations") << onlyId << "locations"
                               << "[]";
    QTest::newRow("first-generation nodes") << onlyId << "widgetLines"
                                            << "[]";
    QTest::newRow("second-generation nodes") << onlyId << "widgetLinesV2"
                                             << "[]";
    QTest::newRow("images") << onlyId << "externalImages"
                            << "[]";
    QTest::newRow("hsn lines per page") << onlyId << "hsnLinePerPage"
                                        << "0";
    QTest::newRow("hsn summary") << onlyId << "isHsnSummary"
                                 << "false";
    QTest::newRow("height infinity") << onlyId << "isHeightInfinity"
                                     << "false";
    // Some members fall back to a value when the key is missing and others stay null. An absent
    // version is written back as null, even though the template then counts as version 1.
    QTest::newRow("version") << onlyId << "version"
                             << "null";
    QTest::newRow("margin") << onlyId << "margin"
                            << "null";
    QTest::newRow("default flag") << onlyId << "isDefault"
                                  << "null";
    // Text is not converted to a bool: "true" in quotes falls back to the default, false.
    QTest::newRow("hsn summary as text") << QByteArray(R"({"isHsnSummary":"true"})") << "isHsnSummary"
                                         << "false";
    QTest::newRow("hsn summary true") << QByteArray(R"({"isHsnSummary":true})") << "isHsnSummary"
                                      << "true";
    QTest::newRow("margin whole number") << QByteArray(R"({"margin":15})") << "margin"
                                         << "15";
}

void TestTemplateModels::templateDefaults() {
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    QFETCH(QString, written);
    const TemplateModel t = TemplateModel::fromJson(parse(json));
    // The value is read and then written, so a row checks the reader's default and the writer's
    // form together.
    QCOMPARE(show(t.toJson().value(key)), written);
    // Two rows use the margin key, but the one without a margin in its input leaves the member
    // empty, so only the whole-number row gets here. It shows that 15 is held as the double 15.0.
    if (key == QLatin1String("margin") && t.margin) QCOMPARE(*t.margin, 15.0);
}

void TestTemplateModels::emptyListsAreWrittenAsArrays() {
    // A template made in code: every member null, the node and image lists still written as arrays,
    // "locations" null.
    TemplateModel t;
    // The node is built from an id alone. Filling one list while the others stay empty shows that
    // each list is written from its own member.
    t.widgetLines.append(TemplateWidgetModel(QStringLiteral("a")));
    const QJsonObject out = t.toJson();
    QCOMPARE(out.value(QLatin1String("widgetLinesV2")), QJsonValue(QJsonArray()));
    QCOMPARE(out.value(QLatin1String("externalImages")), QJsonValue(QJsonArray()));
    // Differs from a template read from JSON: there a missing "locations" becomes an empty list
    // and is written as [], as the first row of templateDefaults_data expects.
    QCOMPARE(out.value(QLatin1String("locations")), QJsonValue(QJsonValue::Null));
    QCOMPARE(out.value(QLatin1String("widgetLines")).toArray().size(), 1);
    test::checkEmptyRecord<TemplateModel>();
    test::checkEmptyRecord<ExternalImage>();
}

// The index picks an element of template_designs.json, so rows and fixture must stay in step. The
// version column is what templateVersion should answer: 1 when the element has none. From version
// 2 upwards, 3 included, a template is second generation.
void TestTemplateModels::serverFormByVersion_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("version");
    QTest::addColumn<bool>("second");
    QTest::newRow("version missing, other list garbage text") << 0 << qint64(1) << false;
    QTest::newRow("version 1") << 1 << qint64(1) << false;
    QTest::newRow("version 2, other list garbage text") << 2 << qint64(2) << true;
    QTest::newRow("version 3, other list an array") << 3 << qint64(3) << true;
}

void TestTemplateModels::serverFormByVersion() {
    QFETCH(int, index);
    QFETCH(qint64, version);
    QFETCH(bool, second);
    const QJsonObject element = serverDesigns().at(index).toObject();
    QList<RecordIssue> issues;
    // The version decides which of the two node lists is read, so it has to be known before any
    // node text is decoded.
    const TemplateModel t = templateModelFromServerJson(element, &issues);
    // The other generation's text is never decoded, so its garbage is no issue.
    QVERIFY2(issues.isEmpty(), qPrintable(test::issuesText(issues)));
    QCOMPARE(templateVersion(t), version);
    QCOMPARE(isSecondGeneration(t), second);
    const QString selectedKey = second ? QStringLiteral("widgetLinesV2") : QStringLiteral("widgetLines");
    // In the server's form the node list is a string that itself holds JSON, so the expected nodes
    // need a second parse. A list sent as a real array would give an empty string here.
    const QJsonArray expectedNodes = parseArray(element.value(selectedKey).toString().toUtf8());
    // Guards the comparison below: without it, a fixture with unreadable node text could pass as
    // two empty lists.
    QVERIFY(!expectedNodes.isEmpty());
    const QJsonObject out = t.toJson();
    // Strict equality, so the nodes in the fixture must carry each key the writer emits, including
    // those at their default.
    QCOMPARE(out.value(selectedKey).toArray(), expectedNodes);
    // The list that was not selected comes out empty whatever the element held for it, be it
    // garbage text or an array.
    QCOMPARE(out.value(second ? QStringLiteral("widgetLines") : QStringLiteral("widgetLinesV2")),
             QJsonValue(QJsonArray()));
    // A path to a file on the server's side is not kept.
    for (const ExternalImage& image : t.externalImages) QVERIFY(!image.devicePath);
    // The list form reads the same elements.
    QCOMPARE(templateModelsFromServerJson(serverDesigns()).size(), 4);
}

// Each row has one fault only, and the path tells where it must be reported. Rows without a
// version are read as first generation, so their fault sits in "widgetLines".
void TestTemplateModels::serverFormBadNodeText_data() {
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("issuePath");
    // Version 2 is needed here: without it "widgetLinesV2" would not be the selected list and its
    // broken text would go unread.
    QTest::newRow("node text not JSON") << QByteArray(R"({"_id":"x","version":2,"widgetLinesV2":"[{"})")
                                        << "$.widgetLinesV2";
    // The text is valid JSON but holds a single node where a list is due, so parsing alone does
    // not catch it.
    QTest::newRow("node text an object") << QByteArray(R"({"_id":"x","widgetLines":"{\"id\":\"a\"}"})")
                                         << "$.widgetLines";
    QTest::newRow("node list a number") << QByteArray(R"({"_id":"x","widgetLines":5})") << "$.widgetLines";
    // The path continues into the decoded text: item 0 of the list, then its missing id, as if the
    // nodes had been sent unquoted.
    QTest::newRow("node without id") << QByteArray(R"({"_id":"x","widgetLines":"[{\"type\":\"text\"}]"})")
                                     << "$.widgetLines[0].id";
    // A fractional version is reported instead of being rounded quietly. The node list is a valid
    // empty one, so it adds no second issue.
    QTest::newRow("version as a fraction")
        << QByteArray(R"({"_id":"x","version":2.5,"widgetLines":"[]"})") << "$.version";
}

void TestTemplateModels::serverFormBadNodeText() {
    QFETCH(QByteArray, element);
    QFETCH(QString, issuePath);
    QList<RecordIssue> issues;
    const TemplateModel t = templateModelFromServerJson(parse(element), &issues);
    QCOMPARE(*t.id, QStringLiteral("x"));  // the template is still made
    // Exactly one: a single fault must not set off further reports from the steps that follow it.
    QCOMPARE(issues.size(), 1);
    QCOMPARE(issues.first().path, issuePath);
}

// Expected text is in the form show() gives. First-generation defaults differ by key: flex is 1,
// the four borders are true, the flags are false, and plain members such as title stay null.
void TestTemplateModels::v1NodeDefaults_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    const QByteArray onlyId = R"({"id":"n"})";
    for (const char* key : {"children", "tableFooter", "tableStyles", "valuesList"}) {
        QTest::addRow("%s empty", key) << onlyId << key << "[]";
    }
    QTest::newRow("borderRadius") << onlyId << "borderRadius"
                                  << "0";
    for (const char* key : {"fullWidth", "fullHeight", "fixed", "isTaxPage", "isLastPage", "isArabic"}) {
        QTest::addRow("%s false", key) << onlyId << key << "false";
    }
    QTest::newRow("flex") << onlyId << "flex"
                          << "1";
    for (const char* key : {"leftBorder", "rightBorder", "topBorder", "bottomBorder"}) {
        QTest::addRow("%s true", key) << onlyId << key << "true";
    }
    for (const char* key : {"title", "type", "Size", "color", "value", "style", "textHeight", "xAlignment"}) {
        QTest::addRow("%s null", key) << onlyId << key << "null";
    }
    QTest::newRow("Size whole number") << QByteArray(R"({"id":"n","Size":12})") << "Size"
                                       << "12";
    // Keys are matched by case. "size" is another key, so "Size" remains null.
    QTest::newRow("lower-case size is not the size") << QByteArray(R"({"id":"n","size":12})") << "Size"
                                                     << "null";
    QTest::newRow("fixed as text") << QByteArray(R"({"id":"n","fixed":"true"})") << "fixed"
                                   << "false";
    // A value that was given wins over the default: a border is true only when the key is missing,
    // and an explicit false must not be taken for absent.
    QTest::newRow("border given false") << QByteArray(R"({"id":"n","topBorder":false})") << "topBorder"
                                        << "false";
}

void TestTemplateModels::v1NodeDefaults() {
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    QFETCH(QString, written);
    const TemplateWidgetModel node = templateWidgetModelFromJson(json);
    // The node passes through the text reader and the text writer. No issue list is handed in, so
    // a row with a value of the wrong type, such as "fixed":"true", is judged only by what is
    // written back.
    QCOMPARE(show(parse(templateWidgetModelToJson(node)).value(key)), written);
}

// The two generations do not share all defaults: fixed, isArabic and flex stay null here, while
// the first generation gives false, false and 1. Moving a default from one reader to the other
// would change stored templates.
void TestTemplateModels::v2NodeDefaults_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    const QByteArray onlyId = R"({"id":"n"})";
    QTest::newRow("valueType") << onlyId << "valueType"
                               << "\"General\"";
    for (const char* key : {"children", "tableFooter", "tableStyles", "valuesList"}) {
        QTest::addRow("%s empty", key) << onlyId << key << "[]";
    }
    for (const char* key : {"borderRadius", "stackXAlignment", "stackYAlignment"}) {
        QTest::addRow("%s zero", key) << onlyId << key << "0";
    }
    for (const char* key : {"leftBorder", "rightBorder", "topBorder", "bottomBorder"}) {
        QTest::addRow("%s true", key) << onlyId << key << "true";
    }
    QTest::newRow("posTextUnderLine") << onlyId << "posTextUnderLine"
                                      << "false";
    for (const char* key : {"fixed", "isArabic", "flex", "fontSize", "angle", "tableItemColorMode", "alignment"}) {
        QTest::addRow("%s null", key) << onlyId << key << "null";
    }
    // For valueType a null counts as missing and also gives "General". Only real text, as in the
    // next row, replaces the default.
    QTest::newRow("valueType null") << QByteArray(R"({"id":"n","valueType":null})") << "valueType"
                                    << "\"General\"";
    QTest::newRow("valueType custom") << QByteArray(R"({"id":"n","valueType":"Custom Field"})") << "valueType"
                                      << "\"Custom Field\"";
    for (const char* key : {"tableHeaderPadding", "tableItemPadding", "tableFooterPadding"}) {
        // The three rows share one JSON text that sets all three paddings to 4, and each row looks
        // at a different key.
        QTest::addRow("%s whole number", key) << QByteArray(R"({"id":"n","tableHeaderPadding":4,
            "tableItemPadding":4,"tableFooterPadding":4})")
                                              << key << "4";
    }
    QTest::newRow("leftBorder false") << QByteArray(R"({"id":"n","leftBorder":false})") << "leftBorder"
                                      << "false";
    // Stack alignments may be negative and fractional, so the sign and the decimals must survive.
    QTest::newRow("negative stack x") << QByteArray(R"({"id":"n","stackXAlignment":-0.75})") << "stackXAlignment"
                                      << "-0.75";
}

void TestTemplateModels::v2NodeDefaults() {
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    QFETCH(QString, written);
    QList<RecordIssue> issues;
    const TemplateWidgetModelV2 node = templateWidgetModelV2FromJson(json, &issues);
    // Unlike the first-generation test, this one allows no issue, so its rows may hold only values
    // the reader accepts, a null valueType included.
    QVERIFY(issues.isEmpty());
    const QJsonObject out = parse(templateWidgetModelV2ToJson(node));
    // All 90 keys are written even when the input held nothing but an id. A member added to or
    // removed from the writer changes this number.
    QCOMPARE(out.size(), 90);
    QCOMPARE(show(out.value(key)), written);
    if (key.endsWith(QLatin1String("Padding")) && written == QLatin1String("4")) {
        // Checks the member itself, since the written 4 alone does not show that a whole number
        // was stored as a double.
        QCOMPARE(node.tableItemPadding, std::optional<double>(4.0));
    }
}

void TestTemplateModels::nodeBuiltWithOnlyAnId() {
    // Second generation: null node lists are written as null, read back as empty lists.
    const TemplateWidgetModelV2 v2(QStringLiteral("x"));
    const QJsonObject out = v2.toJson();
    for (const char* key : {"children", "tableFooter", "tableStyles"}) {
        QCOMPARE(out.value(QLatin1String(key)), QJsonValue(QJsonValue::Null));
    }
    QCOMPARE(out.value(QLatin1String("valuesList")), QJsonValue(QJsonArray()));
    // Reading this null back gives "General", so a node built in code and then stored does not
    // come back with identical members.
    QCOMPARE(out.value(QLatin1String("valueType")), QJsonValue(QJsonValue::Null));  // defaults are for reading
    const TemplateWidgetModelV2 back = TemplateWidgetModelV2::fromJson(out);
    // A null list and an empty list differ only until the first write and read: afterwards the
    // list exists and is empty, and code that tests for null sees a different answer.
    QVERIFY(back.children && back.children->isEmpty());
    QVERIFY(back.tableStyles && back.tableStyles->isEmpty());
    // First generation: every list written as an array, the read defaults not written.
    const QJsonObject out1 = TemplateWidgetModel(QStringLiteral("y")).toJson();
    QCOMPARE(out1.value(QLatin1String("tableFooter")), QJsonValue(QJsonArray()));
    // Read from JSON, a missing flex would be 1; built in code, it stays null. The default belongs
    // to the reader.
    QCOMPARE(out1.value(QLatin1String("flex")), QJsonValue(QJsonValue::Null));
    // The first-generation writer has its own fixed set of 41 keys, against 90 for the second.
    QCOMPARE(out1.size(), 41);
    test::checkEmptyRecord<TemplateWidgetModel>();
    test::checkEmptyRecord<TemplateWidgetModelV2>();
}

void TestTemplateModels::threeLevelTreesRoundTrip() {
    const QJsonArray gallery = test::fixtureValue(QStringLiteral("templates.json")).toArray();
    // A row holding a column holding a text, through the copy buffer's text form.
    const QJsonObject row = gallery.at(0)[QLatin1String("widgetLines")].toArray().at(0).toObject();
    QList<RecordIssue> issues;
    // QJsonDocument writes indented text by default, so this first read also covers line breaks
    // and spaces, while the read back takes the model's own text.
    const TemplateWidgetModel v1 = templateWidgetModelFromJson(QJsonDocument(row).toJson(), &issues);
    // Reaches the third level by position and checks that text outside Latin script comes through
    // the UTF-8 form unchanged.
    QCOMPARE(*v1.children.at(0).children.at(0).title2, QStringLiteral("فاتورة"));
    const TemplateWidgetModel v1Back = templateWidgetModelFromJson(templateWidgetModelToJson(v1), &issues);
    // Compares with the fixture's own row, not just with the first result, so a key lost on both
    // passes would still be noticed.
    QCOMPARE(v1Back.toJson(), row);
    // A stack holding a positioned node holding a text.
    const QJsonObject stack = gallery.at(1)[QLatin1String("widgetLinesV2")].toArray().at(0).toObject();
    const TemplateWidgetModelV2 v2 = templateWidgetModelV2FromJson(QJsonDocument(stack).toJson(), &issues);
    // The position lies outside the stack's edge: a negative fraction has to be kept as it is and
    // not clamped to 0.
    QCOMPARE(*v2.children->at(0).positionedTop, -4.5);
    const TemplateWidgetModelV2 v2Back = templateWidgetModelV2FromJson(templateWidgetModelV2ToJson(v2), &issues);
    QCOMPARE(v2Back.toJson(), stack);
    // One issue list collects all four reads above, so a single check at the end covers both
    // generations.
    QVERIFY2(issues.isEmpty(), qPrintable(test::issuesText(issues)));
    // The list forms.
    const QJsonArray v2List = gallery.at(1)[QLatin1String("widgetLinesV2")].toArray();
    QCOMPARE(templateWidgetModelsV2FromJson(QJsonDocument(v2List).toJson()).size(), 3);
    // The same row is passed twice and two nodes are expected: nodes with equal ids are not
    // merged.
    QCOMPARE(templateWidgetModelsFromJson(QJsonDocument(QJsonArray{row, row}).toJson()).size(), 2);
}

// A stored node of either generation: read and written, the same bytes each time, as pinned.
void TestTemplateModels::nodeTextRoundTripsByteForByte_data() {
    // Selects the reader and writer pair: 1 for the first generation, any other number for the
    // second.
    QTest::addColumn<int>("generation");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("written");  // the writer's text, every key in its fixed order
    // The input has its keys in another order than the writer and leaves many out, so the first
    // pass must both reorder and fill in defaults.
    QTest::newRow("first")
        << 1
        << QByteArray(
               R"({"type":"row","id":"r1","flex":2,"fixed":true,"Size":12.5,"children":[{"id":"t1","type":"text","title":"Total","title2":"المجموع","fullWidth":true,"leftBorder":false,"valuesList":["a","b"]}],"isTaxPage":false})")
        << QStringLiteral("template_node_written.json");
    // The null "children" reads as an empty list, and the style node carries its own settings, so
    // nested nodes have their defaults filled in too.
    QTest::newRow("second")
        << 2
        << QByteArray(
               R"({"type":"table","id":"s1","fontSize":9,"tableItemColorMode":"Odd Row","children":null,"tableStyles":[{"id":"h","type":"header","textAlign":"center","posTextUnderLine":true}],"angle":-90,"valuesList":["x"]})")
        << QStringLiteral("template_node_v2_written.json");
}

void TestTemplateModels::nodeTextRoundTripsByteForByte() {
    QFETCH(int, generation);
    QFETCH(QByteArray, text);
    QFETCH(QString, written);
    QList<RecordIssue> issues;
    // Captures by reference, so the issues of both passes end up in the same list.
    const auto roundTrip = [&](const QByteArray& in) {
        return generation == 1 ? templateWidgetModelToJson(templateWidgetModelFromJson(in, &issues))
                               : templateWidgetModelV2ToJson(templateWidgetModelV2FromJson(in, &issues));
    };
    const QByteArray once = roundTrip(text);
    // Bytes are compared here, so key order, spacing and number format all count. Trimming removes
    // a line break at the end of the fixture file, which the writer does not produce.
    QCOMPARE(once, test::recordFixtureBytes(written).trimmed());
    // The first output may differ from the input, but a second pass must change nothing. A
    // template that is opened and stored again thus keeps the same text.
    QCOMPARE(roundTrip(once), once);
    QVERIFY2(issues.isEmpty(), qPrintable(test::issuesText(issues)));
}

void TestTemplateModels::deepNodeTextIsCut_data() {
    QTest::addColumn<int>("levels");
    QTest::newRow("100 levels") << 100;
    // Each level is an object inside an array, so 2,000 levels nest about 4,000 deep, more than
    // QJsonDocument's own parser accepts. Relying on that parser alone would yield no tree at all
    // instead of a shortened one.
    QTest::newRow("2,000 levels") << 2000;
}

void TestTemplateModels::deepNodeTextIsCut() {
    QFETCH(int, levels);
    const QByteArray nodes = "[" + deepV1Text(levels) + "]";
    // In the server's form, the node text inside the template.
    QJsonObject element{{"_id", "deep"}, {"version", 1}, {"widgetLines", QString::fromUtf8(nodes)}};
    QList<RecordIssue> issues;
    const TemplateModel t = templateModelFromServerJson(element, &issues);
    QVERIFY(!issues.isEmpty());
    // The last issue must be the one about the cut, so a failure for another reason does not pass
    // as the expected result.
    QVERIFY(issues.last().problem.contains(QLatin1String("cut here")));
    int depth = 0;
    // Follows the first child until a node has none, counting the steps and not the nodes. With
    // 100 levels the nodes n0 to n63 are kept, which makes 63 steps; 2,000 levels give the same
    // number.
    for (const TemplateWidgetModel* n = &t.widgetLines.at(0); !n->children.isEmpty(); n = &n->children.at(0)) ++depth;
    QCOMPARE(depth, kMaxRecordDepth - 1);  // nodes on levels 1 to 64 below the template
    // The gallery's list text and the copy buffer's text are cut the same way.
    QList<RecordIssue> more;
    // In the gallery's form the nodes are a real array inside the template, not a string. The
    // second template shows that reading goes on at the right place after the rest of the deep
    // tree has been skipped.
    const QByteArray gallery = "[{\"_id\":\"g\",\"widgetLines\":" + nodes + "},{\"_id\":\"next\"}]";
    const QList<TemplateModel> list = templateModelsFromJson(gallery, &more);
    QCOMPARE(list.size(), 2);  // the template after the deep one is kept
    QVERIFY(!list.at(0).widgetLines.isEmpty());
    // Without the surrounding brackets the text is one node, as the single-node reader expects.
    // The cut removes the deepest nodes, so the root n0 must still be there.
    const TemplateWidgetModel pasted = templateWidgetModelFromJson(deepV1Text(levels), &more);
    QCOMPARE(*pasted.id, QStringLiteral("n0"));
    // What was kept writes and reads back the same.
    QCOMPARE(TemplateModel::fromJson(t.toJson()).toJson(), t.toJson());

    // A second-generation tree, as tables nest it: in the style nodes.
    QByteArray v2;
    // Opens nodes as {"id":"s0","tableStyles":[{"id":"s1","tableStyles":[ and so on; the next loop
    // closes as many.
    for (int i = 0; i < levels; ++i) v2 += R"({"id":"s)" + QByteArray::number(i) + R"(","tableStyles":[)";
    for (int i = 0; i < levels; ++i) v2 += "]}";
    QJsonObject element2{{"_id", "deep2"}, {"version", 2}, {"widgetLinesV2", QString::fromUtf8("[" + v2 + "]")}};
    const TemplateModel t2 = templateModelFromServerJson(element2, &more);
    int depth2 = 0;
    // A second-generation list may be null, so it is tested before it is looked into. A node at
    // the cut may have either a null or an empty list, and both end the walk.
    for (const TemplateWidgetModelV2* n = &t2.widgetLinesV2.at(0); n->tableStyles && !n->tableStyles->isEmpty();
         n = &n->tableStyles->at(0)) {
        ++depth2;
    }
    // The same number as for "children" above: nesting through style nodes counts towards the same
    // limit, so a reader that counted only children would fail here.
    QCOMPARE(depth2, kMaxRecordDepth - 1);
}

void TestTemplateModels::saveBody_data() {
    QTest::addColumn<bool>("second");
    QTest::newRow("first-generation designer") << false;
    QTest::newRow("second-generation designer") << true;
}

void TestTemplateModels::saveBody() {
    QFETCH(bool, second);
    const QList<TemplateModel> gallery =
        templateModelsFromJson(test::recordFixtureBytes(QStringLiteral("templates.json")));
    // A copy, so the resets below leave the gallery as it was read.
    TemplateModel t = gallery.at(second ? 1 : 0);
    // Both flags are emptied so that the body has to supply them: the checks below want false, not
    // null and not a missing key.
    t.isDefault.reset();
    t.isPrivate.reset();
    // Only the second-generation row drops its locations, so the two rows cover both cases: a list
    // that is sent along, and a null that must go out as [].
    if (second) t.locations.reset();
    const QJsonObject body = templateSaveBody(t, second ? DesignerGeneration::Second : DesignerGeneration::First);
    // These 25 keys are common to both designers. With its node list the first sends 26; the
    // second adds "version" as well and sends 27.
    const QStringList expectedKeys{"id",
                                   "title",
                                   "locations",
                                   "pageFormat",
                                   "business",
                                   "location",
                                   "type",
                                   "isDefault",
                                   "margin",
                                   "itemLinePerPage",
                                   "isHsnSummary",
                                   "noOfItemPerPage",
                                   "noOfItemPerRow",
                                   "height",
                                   "width",
                                   "verticalPadding",
                                   "horizontalPadding",
                                   "hsnLinePerPage",
                                   "isPrivate",
                                   "pageHeight",
                                   "pageWidth",
                                   "aspectRatio",
                                   "isHeightInfinity",
                                   "thumbnail",
                                   "subType"};
    QStringList keys = body.keys();
    QStringList expected = expectedKeys;
    expected << (second ? QStringLiteral("widgetLinesV2") : QStringLiteral("widgetLines"));
    if (second) expected << QStringLiteral("version");
    // Both lists are sorted because only the set of keys matters here, not the order in which they
    // are listed.
    keys.sort();
    expected.sort();
    QCOMPARE(keys, expected);  // no "_id", no "externalImages", no other generation's list
    // The save body names the template by "id", while the records that are read use "_id", so a
    // body cannot simply be the record's own JSON.
    QCOMPARE(body.value(QLatin1String("id")), QJsonValue(*t.id));
    QCOMPARE(body.value(QLatin1String("isDefault")), QJsonValue(false));
    QCOMPARE(body.value(QLatin1String("isPrivate")), QJsonValue(false));
    if (second) {
        // The number 2 marks the body as second generation. On reading, a missing version means 1,
        // so without this key the node list in "widgetLinesV2" would be passed over.
        QCOMPARE(body.value(QLatin1String("version")), QJsonValue(2));
        QCOMPARE(body.value(QLatin1String("locations")), QJsonValue(QJsonArray()));  // null member
    } else {
        QCOMPARE(body.value(QLatin1String("locations")).toArray().size(), 1);
    }
    // The node list goes as JSON text, each node written by its own writer.
    const QString key = second ? QStringLiteral("widgetLinesV2") : QStringLiteral("widgetLines");
    // The type is checked first, because toString() on an array would give empty text and blur the
    // cause of a failure.
    QVERIFY(body.value(key).isString());
    const QJsonArray nodes = parseArray(body.value(key).toString().toUtf8());
    // Once decoded, the text must match what the template's own writer gives for the list, so both
    // forms hold the same nodes.
    QCOMPARE(nodes, t.toJson().value(key).toArray());
}

void TestTemplateModels::imageCachePath_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("suffix");
    // The extension is put in lower case: PNG in the address becomes .png in the cache.
    QTest::newRow("png") << "https://cdn.example.com/i/logo.PNG"
                         << ".png";
    // What follows the question mark is not part of the name, so the extension is .jpeg and not
    // .jpeg?v=3.
    QTest::newRow("query after the name") << "https://cdn.example.com/i/a.jpeg?v=3"
                                          << ".jpeg";
    QTest::newRow("no extension") << "https://cdn.example.com/i/logo"
                                  << "";
    // After the last dot comes %2Fetc%2Fpasswd, or /etc/passwd once decoded. Neither is a plain
    // extension, so none is kept.
    QTest::newRow("a path in the name") << "https://cdn.example.com/i/..%2F..%2Fetc%2Fpasswd"
                                        << "";
    // The slash ends a path segment, which leaves "ng" as the last one, with no dot in it.
    QTest::newRow("odd extension dropped") << "https://cdn.example.com/i/a.p/ng"
                                           << "";
    // Eleven letters are too many for an extension, while the four of jpeg are kept.
    QTest::newRow("long extension dropped") << "https://cdn.example.com/i/a.verylongext"
                                            << "";
}

void TestTemplateModels::imageCachePath() {
    QFETCH(QString, url);
    QFETCH(QString, suffix);
    const QString folder = QDir::tempPath() + QStringLiteral("/kemora-images");
    const QString path = externalImageCachePath(folder, url);
    // absolutePath() gives the directory that holds the file, so the file must lie directly in the
    // folder; one in a subfolder would fail as well. Only path text is compared, so no file has to
    // exist.
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());  // always inside the folder
    QVERIFY(QFileInfo(path).fileName().endsWith(suffix));
    // The part before the extension is 64 characters long whatever the address, which makes 68 for
    // .png. In the rows with an empty suffix the check above passes for any name, so this length
    // is what shows that no extension was added.
    QCOMPARE(QFileInfo(path).fileName().size(), 64 + suffix.size());
    // A name or path sent with the image changes nothing.
    ExternalImage image;
    image.url = url;
    image.name = QStringLiteral("../../evil");
    image.devicePath = QStringLiteral("/etc/passwd");
    // The cached path depends on the address and the folder alone, so it can be worked out again
    // at any time without a stored path.
    QCOMPARE(cachedImagePath(image, folder), path);
    // An image without an address gets an empty path, which callers must treat as no cached file
    // instead of joining it to a folder.
    QVERIFY(externalImageCachePath(folder, QString()).isEmpty());
    // One more character in the address must lead to another file. In the rows without an
    // extension only the 64-character part can make that difference.
    QVERIFY(externalImageCachePath(folder, url + QLatin1Char('x')) != path);
}

KEMORA_TEST_MAIN(TestTemplateModels)
}  // namespace tst_template_models
#include "tst_template_models.moc"
