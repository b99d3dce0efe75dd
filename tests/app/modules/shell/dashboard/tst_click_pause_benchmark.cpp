// The pauses a user meets going about the shell: the program's window at 1366 x 768 signed in to the
// stand-in (a process of its own, 12,000 generated records of each kind), driven by presses and
// releases on the side menu's entries. Each step is timed from the click until its screen shows what
// it loads and the window has painted it, with the window's longest pause meanwhile:
// - back to the dashboard from the purchases (its report asked for again and shown),
// - "All Products" and "All Purchases" opened from the dashboard (their first page of 25),
// - the dashboard chosen while the purchases still load "All" (until the dashboard's report is in
//   and the load of the page left behind has ended).
// Each is taken over a few rounds; its row is the median longest pause, at most a frame (16 ms),
// with the rounds' spread beside it.
#include "tests/app/modules/shell/dashboard/bulk_window.h"

#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/dashboard/views/dashboard_view.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "tests/support/bench.h"
#include "tests/support/pause_watch.h"
#include "tests/support/sanitizer.h"
#include "tests/support/settled_paint.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <memory>

namespace tst_click_pause_benchmark {

using namespace kemora;
using namespace kemora::test;

namespace {

constexpr int kBulk = test::kBenchBounds ? 12000 : 1200;
constexpr int kStepLimitMs = 100000;

// The side menu's entry (or a group's sub-entry) shown with `caption`.
QPushButton* menuEntry(QWidget* window, const QString& caption) {
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        const QString name = b->objectName();
        if ((name == QLatin1String("sideMenuEntry") || name == QLatin1String("sideMenuSubEntry")) && b->isVisible() &&
            b->text() == caption)
            return b;
    }
    return nullptr;
}

// Every grid shown holds `size` rows, all built, every list frame whole.
bool gridsShow(QWidget* window, int size) {
    const QList<ListGrid*> frames = test::shownAll<ListGrid>(window);
    if (std::any_of(frames.begin(), frames.end(), [](ListGrid* f) { return f->isBuilding(); })) return false;
    const QList<DataGrid*> grids = test::shownAll<DataGrid>(window);
    return !grids.isEmpty() && std::all_of(grids.begin(), grids.end(), [size](DataGrid* g) {
        return !g->model()->isBuildingRows() && g->model()->rowCount() == size;
    });
}

template <class C>
C* controller() {
    return Registry::instance().findIfRegistered<C>();
}

template <class C>
bool listSettled(int size) {
    C* c = controller<C>();
    if (!c || c->isLoading() || c->isWaiting()) return false;
    if constexpr (std::is_same_v<C, PurchasesController>)
        return c->purchases.size() == size;
    else
        return c->productList.size() == size;
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

}  // namespace

class TestClickPauseBenchmark : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    std::unique_ptr<AuthFixture> m_fixture;
    std::unique_ptr<MyApp> m_app;
    std::map<QString, QList<double>> m_pauses;

    static bool waitFor(const std::function<bool()>& done, const QDeadlineTimer& deadline, const char* what) {
        if (test::waitUntil(done, int(std::max<qint64>(1, deadline.remainingTime())))) return true;
        QTest::qFail(qPrintable(QStringLiteral("not within %1 ms: %2").arg(kStepLimitMs).arg(QLatin1String(what))),
                     __FILE__, __LINE__);
        return false;
    }

    QWidget* window() const { return m_app->window(); }

    // A click on the menu entry `caption`, then `done`, then the window's paint of it: the longest
    // pause (ms), noted under `row`; -1 when a step failed.
    double click(const QString& caption, const std::function<bool()>& done, const QString& row) {
        const QDeadlineTimer deadline(kStepLimitMs);
        QPushButton* entry = menuEntry(window(), caption);
        if (!entry) {
            QTest::qFail(qPrintable(QStringLiteral("no menu entry ") + caption), __FILE__, __LINE__);
            return -1;
        }
        test::SettledPaint painted(window());
        PauseWatch watch;
        watch.start();
        QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
        if (!waitFor(done, deadline, qPrintable(row))) return -1;
        if (!painted.wait(int(std::max<qint64>(1, deadline.remainingTime())))) {
            QTest::qFail("the window's paint", __FILE__, __LINE__);
            return -1;
        }
        watch.stop();
        const double longest = double(watch.longestNs()) / 1e6;
        qInfo("%s: %.1f ms, longest pause %.1f ms", qPrintable(row), double(watch.elapsedNs()) / 1e6, longest);
        if (!row.isEmpty()) m_pauses[row] << longest;
        return longest;
    }

    // Opens the menu group `group` when it is closed, so that its entries show (not timed).
    bool openGroup(const QString& group, const QString& entry) {
        if (menuEntry(window(), entry)) return true;
        QPushButton* header = menuEntry(window(), group);
        if (!header) return false;
        QTest::mouseClick(header, Qt::LeftButton, {}, header->rect().center());
        return waitFor([&] { return menuEntry(window(), entry) != nullptr; }, QDeadlineTimer(kStepLimitMs),
                       "the group's entries") &&
               test::SettledPaint(window()).wait(kStepLimitMs);
    }

    // The dashboard's report asked for since `asked` turned true, and in.
    std::function<bool()> dashboardIn(const std::shared_ptr<bool>& asked) {
        return [this, asked] {
            auto* c = controller<DashboardController>();
            auto* view = window()->findChild<dashboard::DashboardView*>();
            return c && *asked && !c->isLoading() && view && view->isVisible();
        };
    }
    std::shared_ptr<bool> watchDashboardAsk() {
        auto asked = std::make_shared<bool>(false);
        auto* c = controller<DashboardController>();
        if (c)
            c->isLoading.subscribe(&m_askContext, [asked, c] {
                if (c->isLoading()) *asked = true;
            });
        return asked;
    }
    QObject m_askContext;

    bool dashboardSettled() {
        auto* c = controller<DashboardController>();
        return waitFor([c] { return !c || !c->isLoading(); }, QDeadlineTimer(kStepLimitMs), "the dashboard") &&
               test::SettledPaint(window()).wait(kStepLimitMs);
    }

private Q_SLOTS:
    void initTestCase() {
        if (test::kAddressSanitizer) QSKIP("a benchmark, not run under the sanitizers");
        openBulkWindow(m_standin, m_fixture, m_app, kBulk);
    }
    void cleanupTestCase() {
        m_app.reset();
        m_fixture.reset();
        m_standin.stop();
    }

    // The rounds: the purchases opened, back to the dashboard, the product list opened, back again,
    // the purchases opened and "All" chosen, and the dashboard chosen while it loads.
    void clicks() {
        QVERIFY(m_app);
        window()->resize(1366, 768);
        QTRY_COMPARE(window()->size(), QSize(1366, 768));
        QVERIFY(dashboardSettled());
        const QString purchasesOpening = QStringLiteral("purchases opened from the side menu");
        const QString productsOpening = QStringLiteral("product list opened from the side menu");
        const QString dashboardReturn = QStringLiteral("back to the dashboard from a list");
        const QString leaving = QStringLiteral("the dashboard chosen while the purchases load All");
        // Five rounds: each step's pause is 6-14 ms and moves by a third with the machine's load, and
        // three left the median to one loaded round.
        for (int round = 0; round < test::benchRounds(5); ++round) {
            QVERIFY(openGroup(QStringLiteral("Purchases"), QStringLiteral("All Purchases")));
            QVERIFY(click(
                        QStringLiteral("All Purchases"),
                        [this] { return listSettled<PurchasesController>(25) && gridsShow(window(), 25); },
                        purchasesOpening) >= 0);
            auto asked = watchDashboardAsk();
            QVERIFY(click(QStringLiteral("Dashboard"), dashboardIn(asked), dashboardReturn) >= 0);

            QVERIFY(openGroup(QStringLiteral("Inventory"), QStringLiteral("All Products")));
            QVERIFY(click(
                        QStringLiteral("All Products"),
                        [this] { return listSettled<InventryController>(25) && gridsShow(window(), 25); },
                        productsOpening) >= 0);
            asked = watchDashboardAsk();
            QVERIFY(click(QStringLiteral("Dashboard"), dashboardIn(asked), dashboardReturn) >= 0);

            QVERIFY(openGroup(QStringLiteral("Purchases"), QStringLiteral("All Purchases")));
            QVERIFY(click(
                        QStringLiteral("All Purchases"),
                        [this] { return listSettled<PurchasesController>(25) && gridsShow(window(), 25); },
                        QString()) >= 0);
            const QList<PaginationWidgetV2*> pagers = test::shownAll<PaginationWidgetV2>(window());
            QVERIFY(!pagers.isEmpty());
            pagers.constFirst()->choosePageSize(QStringLiteral("All"));
            // The page's request is out: the user leaves while it is answered and read.
            QVERIFY(waitFor(
                [] {
                    auto* c = controller<PurchasesController>();
                    return c && c->isLoading() && !c->isWaiting();
                },
                QDeadlineTimer(kStepLimitMs), "the load of All"));
            asked = watchDashboardAsk();
            const auto in = dashboardIn(asked);
            QVERIFY(click(
                        QStringLiteral("Dashboard"),
                        [in] {
                            auto* c = controller<PurchasesController>();
                            return in() && (!c || !c->isLoading());
                        },
                        leaving) >= 0);
            // The purchases go back to pages of 25 for the next round's opening (not timed).
            controller<PurchasesController>()->getData(0, 25);
            QVERIFY(waitFor([] { return listSettled<PurchasesController>(25); }, QDeadlineTimer(kStepLimitMs),
                            "the purchases back to 25"));
        }
        for (const auto& [row, pauses] : m_pauses) {
            const double low = *std::min_element(pauses.begin(), pauses.end());
            const double high = *std::max_element(pauses.begin(), pauses.end());
            const QString measure = QStringLiteral("longest window pause, ") + row;
            test::printBenchFigure(qPrintable(measure + QStringLiteral(", the least of the rounds, in ms")), low, "ms");
            test::printBenchFigure(qPrintable(measure + QStringLiteral(", the most of the rounds, in ms")), high, "ms");
            KEMORA_BENCH_ROW(qPrintable(measure + QStringLiteral(", the median of the rounds, in ms")), median(pauses),
                             16.0, "ms");
        }
    }
};

KEMORA_TEST_MAIN(TestClickPauseBenchmark)
}  // namespace tst_click_pause_benchmark

#include "tst_click_pause_benchmark.moc"
