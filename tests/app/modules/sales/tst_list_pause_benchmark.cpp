// The window keeps turning while the list screens themselves load long pages: the product list,
// the purchases and all sales, each opened in the program's window at 25 rows, then "All" (over
// 8,000 records), then 25 again, in a large and a small window. The server is the stand-in in a
// process of its own, with 12,000 generated records of each kind; record warnings stay on, as in a
// real run. Each step is timed from the page-size choice until the screen shows the new page; its
// longest window pause is at most 1/50 of that.
#include "../auth/auth_fixture.h"
#include "../auth/sign_in_window.h"

#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "app/modules/catalogue/inventry/controllers/inventry_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/bench.h"
#include "tests/support/pause_watch.h"
#include "tests/support/sanitizer.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>

namespace tst_list_pause_benchmark {

using kemora::layout::LayoutView;
using namespace kemora;
using namespace kemora::test;

namespace {

// The bench build measures over 12,000 records of each kind ("All" over 8,000 shown); the test suite
// walks the same steps over a tenth of that, since its figures are printed, never checked, and the
// long lists are most of the suite's cost on a small machine.
constexpr int kBulk = test::kBenchBounds ? 12000 : 1200;
constexpr int kLeastAll = test::kBenchBounds ? 8000 : 600;

// One list screen as the benchmark drives it: its route (in the shell, or over the window), how
// many records it shows, whether it has settled (no load waiting or running), and the page-size
// choice. Its controller is the route's, so every question waits for it to exist.
struct ListScreen {
    QString name;
    QString route;
    bool inShell;
    std::function<int()> shown;
    std::function<int()> total;
    std::function<bool()> settled;
    std::function<void(int size)> choose;
};

ListScreen purchasesScreen() {
    auto c = [] { return Registry::instance().findIfRegistered<PurchasesController>(); };
    return {QStringLiteral("purchases"), QStringLiteral("/purchases"), true, [c] { return c() ? int(c()->purchases.size()) : -1; },
            [c] { return c()->totalDocs(); }, [c] { return c() && !c()->isLoading() && !c()->isWaiting(); },
            [c](int size) { c()->getData(0, size); }};
}

ListScreen productsScreen() {
    auto c = [] { return Registry::instance().findIfRegistered<InventryController>(); };
    return {QStringLiteral("product list"), QStringLiteral("/inventry"), true, [c] { return c() ? int(c()->productList.size()) : -1; },
            [c] { return c()->totalDocs(); }, [c] { return c() && !c()->isLoading() && !c()->isWaiting(); },
            [c](int size) { c()->getData(0, size); }};
}

ListScreen allSalesScreen() {
    auto c = [] { return Registry::instance().findIfRegistered<AllSalesController>(); };
    return {QStringLiteral("all sales"), QStringLiteral("/all-sales"), false, [c] { return c() ? int(c()->sales.size()) : -1; },
            [c] { return c()->totalDocs(); }, [c] { return c() && !c()->isLoading() && !c()->isWaiting(); },
            [c](int size) { c()->getData(0, size); }};
}

// Every grid the window shows holds `size` rows, all built (a long list's rows come in slices).
bool gridsShow(QWidget* window, int size) {
    const QList<DataGrid*> grids = test::shownAll<DataGrid>(window);
    return std::all_of(grids.begin(), grids.end(), [size](DataGrid* g) { return !g->model()->isBuildingRows() && g->model()->rowCount() == size; });
}

// Every queued rebuild of the screen has run once a call queued after them has.
bool queueDrained() {
    bool passed = false;
    QMetaObject::invokeMethod(qApp, [&passed] { passed = true; }, Qt::QueuedConnection);
    return test::waitUntil([&passed] { return passed; }, 60000);
}

}  // namespace

class TestListPauseBenchmark : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // Chooses `size` rows and waits until the screen shows them: the longest pause of that, of the whole.
    void measure(QWidget* window, const ListScreen& screen, int size, const QString& label) {
        PauseWatch watch;
        watch.start();
        screen.choose(size);
        QVERIFY(test::waitUntil([&] { return screen.settled() && screen.shown() == size; }, 120000));
        QVERIFY(queueDrained());
        QVERIFY(test::waitUntil([&] { return gridsShow(window, size); }, 120000));
        QVERIFY(queueDrained());  // the grids' repaint after their last rows
        watch.stop();
        const double share = double(watch.longestNs()) / double(watch.elapsedNs());
        qInfo("%s: %d rows in %.1f ms, longest pause %.1f ms", qPrintable(label), size, double(watch.elapsedNs()) / 1e6,
              double(watch.longestNs()) / 1e6);
        KEMORA_BENCH_ROW(qPrintable(QStringLiteral("longest window pause, ") + label + QStringLiteral(", of the load")), share, 0.02,
                         "of the load");
    }

private Q_SLOTS:
    void initTestCase() {
        // Under the sanitizers the figures mean nothing and the long lists outlast the test's time.
        if (test::kAddressSanitizer) QSKIP("a benchmark, not run under the sanitizers");
        QVERIFY(m_standin.start({QStringLiteral("--bulk"), QString::number(kBulk)}));
    }
    void cleanupTestCase() { m_standin.stop(); }

    void listScreens() {
        AuthFixture f;
        f.nav.reset();
        installation::setApiBaseUrl(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // The administrator signs in with the demo code.
        // Sign-in reads the 12,000 products of the long lists: a loaded machine takes a while.
        signInThroughWindow(window, app.navigator(), f.state, QStringLiteral("9000000001"), QStringLiteral("123456"), 180000);
        if (QTest::currentTestFailed()) return;
        auto* shell = window->findChild<LayoutView*>();

        for (const ListScreen& screen : {productsScreen(), purchasesScreen(), allSalesScreen()}) {
            for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
                window->resize(size);
                QTRY_VERIFY(size.width() >= 768 ? window->size() == size : window->width() < 768);
                const QString where = size.width() >= 768 ? QStringLiteral("large window") : QStringLiteral("small window");
                if (screen.inShell) shell->navigator()->push(screen.route);
                else fire(app.navigator()->pushNamed(screen.route));
                QTRY_VERIFY_WITH_TIMEOUT(screen.settled() && screen.shown() == 25, 60000);
                QVERIFY(queueDrained());
                const int all = screen.total();
                QVERIFY2(all > kLeastAll, qPrintable(QString::number(all)));
                measure(window, screen, all, screen.name + QStringLiteral(", All (%1) in a ").arg(all) + where);
                measure(window, screen, 25, screen.name + QStringLiteral(", back to 25 in a ") + where);
                QVERIFY(screen.inShell ? shell->navigator()->back() : app.navigator()->goBack());
                QVERIFY(queueDrained());
            }
        }
    }
};

KEMORA_TEST_MAIN(TestListPauseBenchmark)
}  // namespace tst_list_pause_benchmark

#include "tst_list_pause_benchmark.moc"
