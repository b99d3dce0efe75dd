// Opening the touch point of sale over a long catalogue costs what opening it over a short one
// costs: the program's window signed in to the stand-in (a process of its own) with 12,007 products,
// then with 407, each layout's wide screen opened from the shell. Each opening is timed from the
// navigation until the product grid shows its first page, laid out and painted, with the window's
// longest pause meanwhile; the best of several openings of each, the long against the short, within 2x.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/widgets/staggered_grid.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/pause_watch.h"
#include "tests/support/sanitizer.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <algorithm>
#include <map>

namespace tst_pos_open_benchmark {

using namespace kemora;
using namespace kemora::test;

namespace {

struct Cost {
    double ms = 1e18;
    double pauseMs = 1e18;
};

// The product grid of the point of sale shown (layout 1's or layouts 2 and 3's), once it has built cards.
StaggeredGrid* shownGrid(QWidget* window) {
    for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
        if (!area->isVisible() || (area->objectName() != QLatin1String("productGrid") &&
                                   area->objectName() != QLatin1String("productScroll")))
            continue;
        if (auto* g = qobject_cast<StaggeredGrid*>(area->widget()); g && g->builtTileCount() > 0) return g;
    }
    return nullptr;
}

// Every queued call of the window has run once a call queued after them has.
bool queueDrained() {
    bool passed = false;
    QMetaObject::invokeMethod(
        qApp, [&passed] { passed = true; }, Qt::QueuedConnection);
    return turnUntil([&passed] { return passed; }, 60000);
}

}  // namespace

class TestPosOpenBenchmark : public QObject {
    Q_OBJECT

    // Signs in to the stand-in at `base` and opens each layout `rounds` times: the best of each.
    void openings(const QString& base, int rounds, std::map<int, Cost>& best) {
        StandinAuthFixture f(base);
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        signInThroughWindow(window, app.navigator(), f.state, QStringLiteral("9000000001"), QStringLiteral("123456"),
                            120000);
        if (QTest::currentTestFailed()) return;
        for (const int layout : {1, 2, 3}) {
            SettingsModel settings = f.state->settingsModel.value();
            settings_model::PosSettings pos =
                settings.posSettings ? *settings.posSettings : settings_model::PosSettings{};
            pos.posLayout = layout;
            settings.posSettings = pos;
            f.state->settingsModel.set(settings);
            for (int r = 0; r < rounds; ++r) {
                QVERIFY(queueDrained());
                PauseWatch watch;
                QElapsedTimer clock;
                watch.start();
                clock.start();
                auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
                Q_UNUSED(open);
                // The first page in, its cards built, every queued rebuild run, then the window painted.
                QVERIFY(turnUntil(
                    [&] {
                        auto* c = Registry::instance().findIfRegistered<PosV2Controller>();
                        return c && !c->isLoading.value() && !c->isCategoryLoading.value() && !c->products.isEmpty() &&
                               shownGrid(window);
                    },
                    120000));
                QVERIFY(queueDrained());
                window->repaint();
                const double ms = clock.nsecsElapsed() / 1e6;
                watch.stop();
                best[layout].ms = std::min(best[layout].ms, ms);
                best[layout].pauseMs = std::min(best[layout].pauseMs, watch.longestNs() / 1e6);
                qInfo("layout %d over %s: %.1f ms, longest pause %.1f ms, %lld products read", layout, qPrintable(base),
                      ms, watch.longestNs() / 1e6,
                      qlonglong(Registry::instance().find<PosV2Controller>()->products.size()));
                QVERIFY(app.navigator()->back());
                QVERIFY(turnUntil([window] { return !shownGrid(window); }, 20000));
            }
        }
    }

private Q_SLOTS:
    void initTestCase() {
        if (test::kAddressSanitizer) QSKIP("a benchmark, not run under the sanitizers");
    }

    void openingOverALongCatalogue() {
        const int rounds = test::benchRounds(9);
        std::map<int, Cost> shortCatalogue, longCatalogue;
        {
            StandinProcess standin;
            QVERIFY(standin.start({QStringLiteral("--products"), QStringLiteral("400")}));
            openings(standin.base(), rounds, shortCatalogue);
            if (QTest::currentTestFailed()) return;
        }
        {
            StandinProcess standin;
            QVERIFY(standin.start({QStringLiteral("--products"), QStringLiteral("12000")}));
            openings(standin.base(), rounds, longCatalogue);
            if (QTest::currentTestFailed()) return;
        }
        for (const int layout : {1, 2, 3}) {
            const Cost a = shortCatalogue.at(layout);
            const Cost b = longCatalogue.at(layout);
            qInfo("layout %d: over 407 products %.1f ms (pause %.1f), over 12,007 %.1f ms (pause %.1f)", layout, a.ms,
                  a.pauseMs, b.ms, b.pauseMs);
            const QByteArray time = QStringLiteral(
                                        "touch point of sale, layout %1, opened over 12,007 products against 407: time "
                                        "to the settled paint")
                                        .arg(layout)
                                        .toUtf8();
            const QByteArray pause =
                QStringLiteral("touch point of sale, layout %1, opened over 12,007 products against 407: longest pause")
                    .arg(layout)
                    .toUtf8();
            KEMORA_BENCH_ROW(time.constData(), b.ms / a.ms, 2.0, "x");
            KEMORA_BENCH_ROW(pause.constData(), b.pauseMs / std::max(a.pauseMs, 0.001), 2.0, "x");
        }
    }
};

KEMORA_TEST_MAIN(TestPosOpenBenchmark)
}  // namespace tst_pos_open_benchmark

#include "tst_pos_open_benchmark.moc"
