// A job sheet history of 2,000 entries over 200 days grouped by day and drawn as the detail page's
// logs card shows it, in a shown window: bound 200 ms (checked in the bench build).
#include "app/platform/timing.h"
#include "app/widgets/status_change_log_widget.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QScrollArea>
#include <QTest>

namespace tst_repair_details_benchmark {

using namespace kemora;
using job_sheet_model::RepairLogModel;

class TestRepairDetailsBenchmark : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void historyOfTwoThousand() {
        // The last entry is 1,999 x 8,640 s after the first, a little under 200 days, which falls
        // on 18 December. This clock therefore stands after all the entries.
        timing::setNowOverride([] { return QDateTime(QDate(2026, 12, 19), QTime(12, 0)); });
        QList<RepairLogModel> logs;
        const QDateTime first(QDate(2026, 6, 1), QTime(8, 0));
        for (int i = 0; i < 2000; ++i) {
            RepairLogModel l;
            l.date = first.addSecs(qint64(i) * 8640);  // ten a day
            l.title = QStringLiteral("Status %1").arg(i);
            l.description = QStringLiteral("Moved on by the servicer after checking the device, entry %1").arg(i);
            // Every third entry, starting with the first, is a status change: 667 of them against
            // 1,333 notes.
            l.type = i % 3 ? QStringLiteral("NoteLog") : QStringLiteral("StatusChangeLog");
            UserModel u;
            u.name = QStringLiteral("Ravi Kumar");
            l.user = u;
            logs << l;
        }
        QScrollArea host;
        host.resize(1366, 768);
        host.setWidgetResizable(true);
        // Shown and exposed before the clock starts, so that opening the window is not part of the
        // measured time.
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The fastest round counts, which keeps passing load on the machine out of the figure.
        double best = 1e9;
        int entries = 0;
        for (int round = 0; round < test::benchRounds(3); ++round) {
            QElapsedTimer clock;
            clock.start();
            auto* widget = new StatusChangeLogWidget(logs, JobSheetModel{}, {}, &host);
            // The scroll area takes ownership and deletes the widget it held, so from the second
            // round on the time includes freeing the previous history.
            host.setWidget(widget);
            // repaint() draws at once, where update() would leave the drawing to the event loop,
            // after the clock is read.
            host.viewport()->repaint();
            best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
            entries = int(widget->findChildren<StatusLogEntry*>().size());
        }
        // Guards the figure: a widget that built fewer entries would look fast.
        QCOMPARE(entries, 2000);
        KEMORA_BENCH_ROW("job sheet history: 2,000 entries grouped and shown", best, 200.0, "ms");
        timing::setNowOverride({});
    }
};

KEMORA_TEST_MAIN(TestRepairDetailsBenchmark)
}  // namespace tst_repair_details_benchmark
#include "tst_repair_details_benchmark.moc"
