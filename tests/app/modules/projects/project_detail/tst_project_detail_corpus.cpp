// Replays the project detail fuzz corpus through its body as an ordinary test: every report is read
// with no entry lost and totals that are the sums of their entries, and the stand-in's report gives
// the totals the page shows.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_project_detail_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_project_detail_corpus {

using namespace kemora;

class TestProjectDetailCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { fuzz::addCorpusRows({"project_detail"}); }
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedProjectReport(input);
    }

    void standinReport() {
        const project_detail::ProjectReportAnswer r = read("report_showroom.json");
        QVERIFY(r.entries && r.summaries);
        QCOMPARE(r.summaries->size(), 6);
        QStringList order;
        for (const LedgerAioItemModel& e : *r.entries) order << e.refType.value_or(QString());
        QCOMPARE(order, (QStringList{"sales", "receipt", "payment", "purchase"}));  // by date
        const project_report_model::ProjectTotals t = project_report_model::projectTotals(*r.entries, "pr-showroom");
        QCOMPARE(project_report_model::unitsText(t.due()), QStringLiteral("25000.00"));
        QCOMPARE(project_report_model::unitsText(t.grossProfit()), QStringLiteral("14371.00"));
    }

    // A key that did not come (or came null) leaves the page's list as it was; an empty one empties it.
    void listsKeptOrEmptied() {
        const project_detail::ProjectReportAnswer missing = read("report_lists_missing.json");
        QVERIFY(!missing.entries && !missing.summaries);
        const project_detail::ProjectReportAnswer empty = read("report_empty.json");
        QVERIFY(empty.entries && empty.entries->isEmpty());
        QVERIFY(empty.summaries && empty.summaries->isEmpty());
    }

private:
    static project_detail::ProjectReportAnswer read(const QString& name) {
        QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/project_detail/") +
                   name);
        if (!file.open(QIODevice::ReadOnly)) qFatal("seed missing: %s", qPrintable(file.fileName()));
        return project_detail::readProjectReport(QJsonDocument::fromJson(file.readAll()).object());
    }
};

KEMORA_TEST_MAIN(TestProjectDetailCorpus)
}  // namespace tst_project_detail_corpus
#include "tst_project_detail_corpus.moc"
