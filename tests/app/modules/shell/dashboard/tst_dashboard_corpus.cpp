// Replays the dashboard fuzz corpus through its body as an ordinary test: every report is read whole
// with finite figures and a graph that stays on its scale, and the stand-in's report reads as shown.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_dashboard_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_dashboard_corpus {

using namespace kemora;

class TestDashboardCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { fuzz::addCorpusRows({"dashboard"}); }
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedDashboardReport(input);
    }

    void standinReport() {
        const DashboardReport r =
            DashboardReport::fromJson(QJsonDocument::fromJson(seedText("report_kochi.json")).object());
        QCOMPARE(r.sevenDaysSalesReport.size(), 7);
        QCOMPARE(r.topProducts.size(), 3);
        QCOMPARE(sales_graph::dayLabel(r.sevenDaysSalesReport, 2), QStringLiteral("12-12"));
        QCOMPARE(sales_graph::spots(r.sevenDaysSalesReport).at(1), QPointF(2, 469.64));
    }

    // Figures as texts, days without a readable date or beyond any real sales.
    void oddDays() {
        const DashboardReport r =
            DashboardReport::fromJson(QJsonDocument::fromJson(seedText("report_texts_and_odd_days.json")).object());
        QCOMPARE(r.salesAmount, 1250.5);
        QCOMPARE(r.salesDues, 12.0);
        QCOMPARE(sales_graph::dayLabel(r.sevenDaysSalesReport, 1), QStringLiteral("11-12"));
        QCOMPARE(sales_graph::dayLabel(r.sevenDaysSalesReport, 2), QString());
        QCOMPARE(sales_graph::dayLabel(r.sevenDaysSalesReport, 3), QString());
        QCOMPARE(sales_graph::axisTop(r.sevenDaysSalesReport), 1e300);
    }

private:
    static QByteArray seedText(const QString& name) {
        QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/dashboard/") + name);
        if (!file.open(QIODevice::ReadOnly)) qFatal("seed missing: %s", qPrintable(file.fileName()));
        return file.readAll();
    }
};

KEMORA_TEST_MAIN(TestDashboardCorpus)
}  // namespace tst_dashboard_corpus
#include "tst_dashboard_corpus.moc"
