// CRM pipelines, stages and leads; CRM settings and dashboard.
#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/crm_settings_model.h"
#include "app/data/models/record_fields.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_crm_board {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::crm_pipeline_model;

// Each private slot is a test that Qt Test finds through the meta-object, so a new check only has
// to be added as a slot. A slot whose name ends in _data fills the table for the slot of the same
// name without it, as stageTypes_data does for stageTypes.
class TestCrmBoard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generic() {
        checkEmptyRecord<PipeLineModel>();
        checkEmptyRecord<StageModel>();
        checkEmptyRecord<CrmSettingsModel>();
        checkEmptyRecord<CrmDashboardModel>();
        checkStable<StageItemModel>(fixtureObject("crm.json", "pipelines.0.stageLines.0.stageItemLines.0"));
        checkStable<CrmSettingsModel>(fixtureObject("crm.json", "settings"));
        checkStable<CrmDashboardModel>(fixtureObject("crm.json", "dashboard"));
    }

    void leadWithoutParent() {
        QList<RecordIssue> issues;
        // The reader takes JSON text, not a parsed value, so the fixture's array is written out as
        // text first.
        const QByteArray text = QJsonDocument(fixtureValue("crm.json", "pipelines").toArray()).toJson();
        const QList<PipeLineModel> pipelines = pipeLineModelsFromJson(text, &issues);
        QCOMPARE(pipelines.size(), 1);
        const QList<StageItemModel>& leads = pipelines[0].stageLines[0].stageItemLines;
        QCOMPARE(leads.size(), 3);  // the lead missing "parent" does not take the others down
        QCOMPARE(leads[0].name, QStringLiteral("Big order"));
        QCOMPARE(leads[2].name, QStringLiteral("Small order"));
        QCOMPARE(leads[1].parent, QString());  // never empty in the record
        QCOMPARE(issues.size(), 1);
        // Positions in an issue path count from 0, so [1] is the same lead as leads[1]. Only the
        // end of the path is compared, which leaves the part leading to the lead free.
        QVERIFY(issues[0].path.endsWith(QLatin1String("stageItemLines[1].parent")));
        QCOMPARE(pipelines[0].stageLines.size(), 2);
        QVERIFY(hasEveryStageType(pipelines[0].stageLines) == false);  // no "Closed Lost" stage
    }

    void pipelineLists() {
        // With nothing but a name given, absent lists are written as empty arrays while absent
        // single values are written as null. The two cases are checked apart below.
        const QJsonObject bare = PipeLineModel::fromJson({{"name", "New"}}).toJson();
        for (const char* key :
             {"allowedRoles", "allowedUsers", "stageLines", "generalFormLines", "additionalFormLines"}) {
            QCOMPARE(bare.value(QLatin1String(key)), QJsonValue(QJsonArray()));
        }
        QVERIFY(bare.value("_id").isNull());
        QVERIFY(bare.value("isActive").isNull());
    }

    void lead() {
        QJsonObject json{{"_id", "l9"},
                         {"parent", ""},
                         {"sortIndex", 0},
                         {"parentStage", QJsonObject{{"_id", "st1"}, {"name", "New"}}}};
        const StageItemModel lead = StageItemModel::fromJson(json);
        QCOMPARE(lead.parentStage->name, QStringLiteral("New"));
        const QJsonObject out = lead.toJson();
        QVERIFY(!out.contains("parentStage"));
        QCOMPARE(out.value("parent"), QJsonValue(""));
        // Since parentStage is read but not written, a lead that went through toJson no longer
        // knows its stage object. Code that needs the stage name must take it from the record as
        // first read.
        QVERIFY(!StageItemModel::fromJson(out).parentStage);
        // Whole objects are compared, so the body may hold just these two keys. The target stage
        // replaces the lead's own parent, which is the empty text here.
        QCOMPARE(moveLeadBody(lead, QStringLiteral("st2")), (QJsonObject{{"_id", "l9"}, {"parent", "st2"}}));
        // A sort index that is not a whole number is reported; the lead still reads.
        QList<RecordIssue> issues;
        // The record also lacks "_id", yet a single issue is expected, so a missing id must not be
        // reported for a lead.
        QVERIFY(!StageItemModel::fromJson({{"parent", "st1"}, {"sortIndex", 1.5}}, &issues).sortIndex);
        QCOMPARE(issues.size(), 1);
    }

    void stageTypes_data() {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("complete");
        QTest::newRow("all three") << QStringList{"Open", "Closed Won", "Closed Lost"} << true;
        // Neither the order of the stages nor a type that occurs twice matters, as long as each of
        // the three types is present.
        QTest::newRow("two open, won, lost") << QStringList{"Open", "Open", "Closed Lost", "Closed Won"} << true;
        QTest::newRow("no lost") << QStringList{"Open", "Closed Won"} << false;
        QTest::newRow("none") << QStringList{} << false;
    }
    void stageTypes() {
        QFETCH(QStringList, types);
        QFETCH(bool, complete);
        QList<StageModel> stages;
        for (const QString& t : types) stages << StageModel::fromJson({{"type", t}});
        QCOMPARE(hasEveryStageType(stages), complete);
    }

    void settingsAndDashboard() {
        // The same split between null and empty array holds here: absent contactFormLines come out
        // as null, absent leadSources as an empty array.
        const CrmSettingsModel bare = crmSettingsModelFromJson(R"({"_id":"cs1"})");
        const QJsonObject out = bare.toJson();
        QVERIFY(out.value("contactFormLines").isNull());
        QCOMPARE(out.value("leadSources"), QJsonValue(QJsonArray()));
        const CrmSettingsModel settings = CrmSettingsModel::fromJson(fixtureObject("crm.json", "settings"));
        QCOMPARE(settings.toJson().value("createdAt"), QJsonValue("2024-05-01T10:20:30.000Z"));
        QVERIFY(isLeadSourceOn(settings, QStringLiteral("ls1")));
        QVERIFY(!isLeadSourceOn(settings, QStringLiteral("ls2")));

        const QJsonObject dash = crmDashboardModelFromJson(R"({"totalLeads":3})").toJson();
        QCOMPARE(dash.value("recentLeads"), QJsonValue(QJsonArray()));
        QCOMPARE(dash.value("recentContacts"), QJsonValue(QJsonArray()));
        QList<RecordIssue> issues;
        // Numbers are read strictly: the text "3" is not taken as 3 and 2.5 is not cut to 2. Each
        // gives one issue, hence two in all, and the record itself is still returned.
        const CrmDashboardModel odd = crmDashboardModelFromJson(R"({"totalLeads":"3","totalOpenLeads":2.5})", &issues);
        QCOMPARE(issues.size(), 2);
        QVERIFY(!odd.totalOpenLeads);
    }
};

KEMORA_TEST_MAIN(TestCrmBoard)
}  // namespace tst_crm_board
#include "tst_crm_board.moc"
