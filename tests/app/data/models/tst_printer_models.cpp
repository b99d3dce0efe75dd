// Printers and grid export templates kept on this machine: the defaults of older entries, a list with
// a bad element, and the single overwriting save.
#include "app/data/models/pluto_export_template_model.h"
#include "app/data/models/printer_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <QJsonDocument>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_printer_models {
using namespace kemora;

namespace {

// Lets two JSON texts be compared as values, whatever their spacing or key order. Text that does
// not parse gives an empty array, not a failure of its own.
QJsonArray parseArray(const QByteArray& text) {
    return QJsonDocument::fromJson(text).array();
}

// A text store that keeps the old value when a write fails, and records every call.
struct FakeStore {
    QMap<QString, QByteArray> values;
    // Holds one entry per call, in order, so a test can see extra writes and not just the final
    // state.
    QStringList calls;
    bool failWrites = false;

    // The returned function points back to this store, so the store must outlive it. It looks at
    // failWrites when it is called, which lets a test switch failure on between two saves.
    printer_model::TextWriter writer() {
        return [this](const QString& key, const QByteArray& text) {
            // Noted before the failure check, so that a refused write is counted as an attempt
            // too.
            calls << QStringLiteral("write ") + key;
            // Returns before the insert, which leaves the earlier text under the key as it was.
            if (failWrites) return false;
            values.insert(key, text);
            return true;
        };
    }
};

}  // namespace

class TestPrinterModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedPrintersRoundTrip();
    void olderPrinterDefaults();
    void badElements_data();
    void badElements();
    void savingOverwritesOnce();
    void exportTemplatesRoundTrip();
    void exportTemplateLists_data();
    void exportTemplateLists();
    void exportTemplateId();
};

void TestPrinterModels::storedPrintersRoundTrip() {
    const QByteArray text = test::recordFixtureBytes(QStringLiteral("printers.json"));
    QList<RecordIssue> issues;
    const QList<PrinterModel> printers = printerModelsFromJson(text, &issues);
    // Passes the issues along as the failure message, so a broken fixture shows which key was
    // refused.
    QVERIFY2(issues.isEmpty(), qPrintable(test::issuesText(issues)));
    QCOMPARE(printers.size(), 3);
    QCOMPARE(*printers.at(0).method, qint64(1));
    QCOMPARE(*printers.at(2).method, qint64(2));  // kept though it prints nothing
    // An absent address stays empty in memory, and the check on "out" below shows that it is
    // written as null and not left out.
    QVERIFY(!printers.at(0).address);
    const QJsonArray out = parseArray(printerModelsToJson(printers));
    QCOMPARE(out.at(0).toObject().value(QLatin1String("address")), QJsonValue(QJsonValue::Null));
    // Compares a whole element, so a key lost, added or changed on the way through PrinterModel
    // would show here.
    QCOMPARE(out.at(2), parseArray(text).at(2));
    test::checkStable<PrinterModel>(parseArray(text).at(0).toObject());
}

void TestPrinterModels::olderPrinterDefaults() {
    // The second fixture printer was saved without "isForKot" and "billType".
    const QList<PrinterModel> printers =
        printerModelsFromJson(test::recordFixtureBytes(QStringLiteral("printers.json")));
    // The default is already in the record after reading, so code that uses the printer meets
    // false and 0, not an empty value.
    QCOMPARE(printers.at(1).isForKot, std::optional<bool>(false));
    QCOMPARE(printers.at(1).billType, std::optional<qint64>(0));
    const QJsonObject out = printers.at(1).toJson();
    QCOMPARE(out.value(QLatin1String("isForKot")), QJsonValue(false));
    QCOMPARE(out.value(QLatin1String("billType")), QJsonValue(0));
    // A printer made on the printers page writes the two as well, never null.
    PrinterModel fresh;
    fresh.name = QStringLiteral("USB001");
    // This printer was never read from JSON, so the default has to come from the writing side as
    // well.
    QCOMPARE(fresh.toJson().value(QLatin1String("billType")), QJsonValue(0));
    // Only the name was set, yet all 12 keys are written. A key added to the printer's field list
    // has to be counted here.
    QCOMPARE(fresh.toJson().size(), 12);
}

void TestPrinterModels::badElements_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("issuePaths");
    // A complete, valid printer. It stands beside each bad element to show that one bad entry does
    // not cost its neighbours.
    const QByteArray good = R"({"name":"A","type":"PrinterType.usb","isForInvoice":true,"isForBarcode":false,
        "isForReports":false,"method":0})";
    // An element that is no object is dropped, with one issue under its index in the source: the
    // text at 1 and the number at 2.
    QTest::newRow("not an object") << QByteArray("[" + good + R"(,"B",7])") << QStringList{"A"}
                                   << QStringList{"$[1]", "$[2]"};
    // A missing required key does not drop the printer: "C" stays in the list and only its
    // "method" is reported.
    QTest::newRow("required key missing") << QByteArray("[" + good + R"(,{"name":"C","type":"PrinterType.network",
        "isForInvoice":true,"isForBarcode":true,"isForReports":true}])")
                                          << QStringList{"A", "C"} << QStringList{"$[1].method"};
    // 1.5 is not rounded to a whole method; it is refused and reported. Here the bad element comes
    // first, so the good one after it must still be read.
    QTest::newRow("fractional method") << QByteArray(R"([{"name":"D","type":"PrinterType.usb","isForInvoice":true,
        "isForBarcode":false,"isForReports":false,"method":1.5},)" +
                                                     good + "]")
                                       << QStringList{"D", "A"} << QStringList{"$[0].method"};
    // Flags take true or false only: "yes" and 1 are both refused. One element can give several
    // issues.
    QTest::newRow("wrong-kind flag") << QByteArray("[" + good + R"(,{"name":"E","type":"PrinterType.usb",
        "isForInvoice":"yes","isForBarcode":false,"isForReports":false,"method":0,"isForKot":1}])")
                                     << QStringList{"A", "E"} << QStringList{"$[1].isForInvoice", "$[1].isForKot"};
    // Text that is not JSON at all gives an empty list and a single issue at the root, "$".
    QTest::newRow("not JSON") << QByteArray("[{") << QStringList{} << QStringList{"$"};
}

void TestPrinterModels::badElements() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, issuePaths);
    QList<RecordIssue> issues;
    const QList<PrinterModel> printers = printerModelsFromJson(text, &issues);
    QStringList got;
    // A printer without a name would appear as an empty entry, so the comparison still notices it.
    for (const PrinterModel& p : printers) got << p.name.value_or(QString());
    QCOMPARE(got, names);
    QStringList paths;
    for (const RecordIssue& i : issues) paths << i.path;
    // Compares order and count as well as the paths, so an issue reported twice would fail.
    QCOMPARE(paths, issuePaths);
}

void TestPrinterModels::savingOverwritesOnce() {
    FakeStore store;
    const QList<PrinterModel> printers =
        printerModelsFromJson(test::recordFixtureBytes(QStringLiteral("printers.json")));
    QVERIFY(printer_model::savePrinterModels(store.writer(), printers));
    // Exactly one write under one key. Clearing or removing the old list first would show as a
    // second entry, or leave a gap if the write then failed.
    QCOMPARE(store.calls, QStringList{"write printers"});
    // A copy of the bytes, to compare with after the failed save.
    const QByteArray saved = store.values.value(QStringLiteral("printers"));
    QCOMPARE(printerModelsFromJson(saved).size(), 3);

    // A failed write is reported, and the list stored before is still there.
    store.failWrites = true;
    // Without this the first save's entry would still be in the list compared below.
    store.calls.clear();
    // Tries to overwrite with an empty list, the case in which a partly done save would lose the
    // most.
    QVERIFY(!printer_model::savePrinterModels(store.writer(), {}));
    QCOMPARE(store.calls, QStringList{"write printers"});
    QCOMPARE(store.values.value(QStringLiteral("printers")), saved);

    // The export templates go the same way, under their secure-store key.
    FakeStore secure;
    const auto templates =
        plutoExportTemplateModelFromJson(test::recordFixtureBytes(QStringLiteral("grid_export_templates.json")));
    QVERIFY(pluto_export_template_model::savePlutoExportTemplates(secure.writer(), templates));
    QCOMPARE(secure.calls, QStringList{"write plutoTemplateData"});
    secure.failWrites = true;
    QVERIFY(!pluto_export_template_model::savePlutoExportTemplates(secure.writer(), {}));
    // Reading the stored text again gives both templates, so the failed save of an empty list
    // changed nothing.
    QCOMPARE(plutoExportTemplateModelFromJson(secure.values.value(QStringLiteral("plutoTemplateData"))).size(), 2);
}

void TestPrinterModels::exportTemplatesRoundTrip() {
    const QByteArray text = test::recordFixtureBytes(QStringLiteral("grid_export_templates.json"));
    QList<RecordIssue> issues;
    const auto templates = plutoExportTemplateModelFromJson(text, &issues);
    QVERIFY(issues.isEmpty());
    QCOMPARE(templates.size(), 2);
    QCOMPARE(templates.at(1).fontSize, std::optional<double>(10.0));
    // Widths are doubles: the whole 1 and the fraction 2.5 live in the same list.
    QCOMPARE(templates.at(0).additionalColumnsWidth, (QList<double>{1.0, 2.5}));
    QCOMPARE(parseArray(plutoExportTemplateModelToJson(templates)), parseArray(text));
    test::checkStable<PlutoExportTemplateModel>(parseArray(text).at(0).toObject());
    test::checkEmptyRecord<PlutoExportTemplateModel>();
}

// A width belongs to the column at the same index, so a bad width is replaced by 1 instead of
// being dropped.
void TestPrinterModels::exportTemplateLists_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("written");  // the "additionalColumnsWidth" of the first template
    QTest::addColumn<int>("issues");
    QTest::newRow("absent lists") << QByteArray(R"([{"name":"x"}])") << "[]" << 0;
    QTest::newRow("whole numbers") << QByteArray(R"([{"additionalColumns":["a","b"],"additionalColumnsWidth":[1,2]}])")
                                   << "[1,2]" << 0;
    // [2,null,3] becomes [2,1,3]. Skipping the null would give [2,3] and hand the width of "c" to
    // "b".
    QTest::newRow("a null width keeps its column's place")
        << QByteArray(R"([{"additionalColumns":["a","b","c"],"additionalColumnsWidth":[2,null,3]}])") << "[2,1,3]" << 1;
    QTest::newRow("a text width") << QByteArray(R"([{"additionalColumnsWidth":["wide",4]}])") << "[1,4]" << 1;
    // The empty "written" text tells exportTemplateLists that no template is expected at all.
    QTest::newRow("empty list text") << QByteArray("[]") << "" << 0;
}

void TestPrinterModels::exportTemplateLists() {
    QFETCH(QByteArray, text);
    QFETCH(QString, written);
    QFETCH(int, issues);
    QList<RecordIssue> found;
    const auto templates = plutoExportTemplateModelFromJson(text, &found);
    QCOMPARE(found.size(), issues);
    // Leaves early because the checks below look at the first template, which this row does not
    // have.
    if (written.isEmpty()) {
        QVERIFY(templates.isEmpty());
        QCOMPARE(plutoExportTemplateModelToJson(templates), QByteArray("[]"));
        return;
    }
    const QJsonObject out = templates.at(0).toJson();
    // The compact form has no blanks, so it can be compared with the short texts of the table.
    QCOMPARE(QJsonDocument(out.value(QLatin1String("additionalColumnsWidth")).toArray()).toJson(QJsonDocument::Compact),
             written.toUtf8());
    // Holds in the rows that never mention these lists: an absent list is written as an array, not
    // as null.
    QVERIFY(out.value(QLatin1String("selectedHeaders")).isArray());
    QVERIFY(out.value(QLatin1String("additionalColumns")).isArray());
}

void TestPrinterModels::exportTemplateId() {
    // The 123 milliseconds appear in the id as six digits, .123000. The time is local, and the id
    // carries no zone.
    const QDateTime when(QDate(2024, 5, 1), QTime(10, 20, 30, 123), Qt::LocalTime);
    QCOMPARE(pluto_export_template_model::plutoExportTemplateId(when), QStringLiteral("2024-05-01 10:20:30.123000"));
}

KEMORA_TEST_MAIN(TestPrinterModels)
}  // namespace tst_printer_models
#include "tst_printer_models.moc"
