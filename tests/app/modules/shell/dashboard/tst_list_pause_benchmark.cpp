// The window keeps turning while the list screens themselves load long pages: the product list,
// the purchases and all sales, each opened in the program's window at 25 rows, then "All" (over
// 8,000 records), then 25 again, in a large and a small window. The server is the stand-in in a
// process of its own, with 12,000 generated records of each kind; record warnings stay on, as in a
// real run. Each step is timed from the user's input (the choice on the pager; for the purchases,
// the navigation to the list too) until the screen shows the new page and the window has painted
// it. Beside each step, in the same run, an anchor takes it the plainest way Qt Widgets offers: a
// bare QTableView over a QStandardItemModel, in a window of the same size, showing the same records
// and stepping the same way; each step's longest window pause is at most 1.5 times the anchor's,
// and on the purchases no pause is longer than a frame (16 ms).
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/lazy_card_grid.h"
#include "tests/support/bench.h"
#include "tests/support/pause_watch.h"
#include "tests/support/sanitizer.h"
#include "tests/support/settled_paint.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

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
    bool frameBound;  // held to no pause over a frame as well
    std::function<int()> shown;
    std::function<int()> total;
    std::function<bool()> settled;
    std::function<void(int size)> choose;
    std::function<QList<QStringList>()> texts;  // the records shown, a line of cell texts each
};

// A grid row's cells as the texts a plain table shows.
QStringList cellTexts(const GridRow& row) {
    QStringList texts;
    texts.reserve(row.cells.size());
    for (const QVariant& cell : row.cells) texts << cell.toString();
    return texts;
}

template <class Controller>
QList<QStringList> rowTexts(Controller* c) {
    QList<QStringList> lines;
    for (const GridRow& row : c->pageRows()) lines << cellTexts(row);
    return lines;
}

ListScreen purchasesScreen() {
    auto c = [] { return Registry::instance().findIfRegistered<PurchasesController>(); };
    return {QStringLiteral("purchases"),
            QStringLiteral("/purchases"),
            true,
            true,
            [c] { return c() ? int(c()->purchases.size()) : -1; },
            [c] { return c()->totalDocs(); },
            [c] { return c() && !c()->isLoading() && !c()->isWaiting(); },
            [c](int size) { c()->getData(0, size); },
            [c] { return rowTexts(c()); }};
}

ListScreen productsScreen() {
    auto c = [] { return Registry::instance().findIfRegistered<InventryController>(); };
    return {QStringLiteral("product list"),
            QStringLiteral("/inventry"),
            true,
            false,
            [c] { return c() ? int(c()->productList.size()) : -1; },
            [c] { return c()->totalDocs(); },
            [c] { return c() && !c()->isLoading() && !c()->isWaiting(); },
            [c](int size) { c()->getData(0, size); },
            [c] {
                QList<QStringList> lines;
                int n = 0;
                for (const ProductModel& p : c()->productList) {
                    const auto number = [](const std::optional<double>& v) {
                        return v ? QString::number(*v, 'f', 2) : QString();
                    };
                    lines << QStringList{
                        QString::number(++n),       p.name.value_or(QString()),  p.sku.value_or(QString()),
                        p.type.value_or(QString()), p.taxId.value_or(QString()), number(p.inStock),
                        number(p.openingStock),     number(p.alertQuantity),     p.salePriceTaxType.value_or(QString()),
                        p.id.value_or(QString())};
                }
                return lines;
            }};
}

ListScreen allSalesScreen() {
    auto c = [] { return Registry::instance().findIfRegistered<AllSalesController>(); };
    return {QStringLiteral("all sales"),
            QStringLiteral("/all-sales"),
            false,
            false,
            [c] { return c() ? int(c()->sales.size()) : -1; },
            [c] { return c()->totalDocs(); },
            [c] { return c() && !c()->isLoading() && !c()->isWaiting(); },
            [c](int size) { c()->getData(0, size); },
            [c] { return rowTexts(c()); }};
}

// The anchor: a bare QTableView over a QStandardItemModel in a window of its own, of the program's
// window's size. Its model is filled as a plain Qt program fills it, on the window thread.
class AnchorWindow {
public:
    explicit AnchorWindow(QSize size) {
        m_window.resize(size);
        new QVBoxLayout(&m_window);
        m_window.show();
    }
    QWidget* window() { return &m_window; }
    bool exposed() { return QTest::qWaitForWindowExposed(&m_window); }
    // The table opened over `lines`, as a screen opens over its first page.
    void open(const QList<QStringList>& lines) {
        m_model = new QStandardItemModel(&m_window);
        fill(lines);
        m_table = new QTableView;
        m_table->setModel(m_model);
        m_window.layout()->addWidget(m_table);
    }
    // The table shows `lines` in place of what it showed.
    void show(const QList<QStringList>& lines) {
        m_model->setRowCount(0);
        fill(lines);
    }
    int rows() const { return m_model ? m_model->rowCount() : -1; }

private:
    void fill(const QList<QStringList>& lines) {
        for (const QStringList& line : lines) {
            QList<QStandardItem*> items;
            items.reserve(line.size());
            for (const QString& text : line) items << new QStandardItem(text);
            m_model->appendRow(items);
        }
    }
    QWidget m_window;
    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
};

// Every grid the window shows holds `size` rows, all built (a long list's rows come in slices),
// every list frame has its grid and whole filter row (a screen built in turns), and every card list
// its cards in view (they come a few a turn).
bool gridsShow(QWidget* window, int size) {
    const QList<ListGrid*> frames = test::shownAll<ListGrid>(window);
    if (std::any_of(frames.begin(), frames.end(), [](ListGrid* f) { return f->isBuilding(); })) return false;
    const QList<LazyCardGrid*> cards = test::shownAll<LazyCardGrid>(window);
    if (std::any_of(cards.begin(), cards.end(), [](LazyCardGrid* c) { return c->isBuildingCards(); })) return false;
    const QList<DataGrid*> grids = test::shownAll<DataGrid>(window);
    return std::all_of(grids.begin(), grids.end(),
                       [size](DataGrid* g) { return !g->model()->isBuildingRows() && g->model()->rowCount() == size; });
}

// The page-size choice the user makes: the pager shown under the list.
PaginationWidgetV2* shownPager(QWidget* window) {
    const QList<PaginationWidgetV2*> pagers = test::shownAll<PaginationWidgetV2>(window);
    return pagers.isEmpty() ? nullptr : pagers.constFirst();
}

// A step's own limit: every wait of a row ends well inside the test function's time (300 s), so a
// stand-in or a screen that never answers fails with the step it stood at instead of being killed.
constexpr int kStepLimitMs = 100000;

}  // namespace

class TestListPauseBenchmark : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    std::unique_ptr<AuthFixture> m_fixture;
    std::unique_ptr<MyApp> m_app;

    // Waits for `done` as events come, failing with `what` when the step's limit runs out first.
    static bool waitFor(const std::function<bool()>& done, const QDeadlineTimer& deadline, const char* what) {
        if (test::waitUntil(done, int(std::max<qint64>(1, deadline.remainingTime())))) return true;
        QTest::qFail(
            qPrintable(QStringLiteral("not within %1 ms: %2").arg(kStepLimitMs).arg(QString::fromLatin1(what))),
            __FILE__, __LINE__);
        return false;
    }

    // The user opens the purchases from a dashboard they see: its report in and the window painted.
    // Going back to it (the row before) asks for its report again and a resize builds its other
    // layout; left running, that answer, the charts it redraws and the old layout's teardown would
    // fall into the opening's span as if the opening did them.
    static bool dashboardSettled(QWidget* window, const QDeadlineTimer& deadline) {
        auto* dashboard = Registry::instance().findIfRegistered<DashboardController>();
        if (!waitFor([dashboard] { return !dashboard || !dashboard->isLoading.value(); }, deadline,
                     "the dashboard's report"))
            return false;
        return test::SettledPaint(window).wait(int(std::max<qint64>(1, deadline.remainingTime())));
    }

    // The user picks `choice` ("All" or "25") on the pager: the longest pause (ms) from the choice
    // until the screen shows the new page and the window has painted it; -1 when the step failed.
    double measure(QWidget* window, const ListScreen& screen, const std::function<void()>& input, int size,
                   const QString& label) {
        const QDeadlineTimer deadline(kStepLimitMs);
        test::SettledPaint painted(window);
        PauseWatch watch;
        watch.start();
        input();
        if (!waitFor([&] { return screen.settled() && screen.shown() == size; }, deadline, "the page's records"))
            return -1;
        if (!waitFor([&] { return gridsShow(window, size); }, deadline, "the grids' rows")) return -1;
        if (!painted.wait(int(std::max<qint64>(1, deadline.remainingTime())))) {
            QTest::qFail("the window's paint of the page", __FILE__, __LINE__);
            return -1;
        }
        watch.stop();
        const double longest = double(watch.longestNs()) / 1e6;
        qInfo("%s: %d rows in %.1f ms, longest pause %.1f ms", qPrintable(label), size, double(watch.elapsedNs()) / 1e6,
              longest);
        // No pause the user would see as a dropped frame, whatever the step's length.
        if (screen.frameBound)
            KEMORA_BENCH_ROW(qPrintable(QStringLiteral("longest window pause, ") + label + QStringLiteral(", in ms")),
                             longest, 16.0, "ms");
        return longest;
    }

    // The anchor's longest pause (ms) for one step, from the step until its window has painted it.
    static double anchorStep(AnchorWindow& anchor, const std::function<void()>& step, int rows) {
        test::SettledPaint painted(anchor.window());
        PauseWatch watch;
        watch.start();
        step();
        if (!painted.wait(kStepLimitMs) || anchor.rows() != rows) {
            QTest::qFail("the anchor's paint of its rows", __FILE__, __LINE__);
            return -1;
        }
        watch.stop();
        return double(watch.longestNs()) / 1e6;
    }

    // A step's row: its longest pause against the anchor's, with both figures beside it.
    static void anchorRow(const QString& label, double ours, double anchor) {
        const QString measure = QStringLiteral("longest window pause, ") + label;
        test::printBenchFigure(qPrintable(measure + QStringLiteral(", the program's, in ms")), ours, "ms");
        test::printBenchFigure(qPrintable(measure + QStringLiteral(", the anchor's, in ms")), anchor, "ms");
        KEMORA_BENCH_ROW(qPrintable(measure + QStringLiteral(", against a bare table view doing the same")),
                         ours / std::max(anchor, 0.001), 1.5, "x");
    }

    static double median(QList<double> v) {
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? -1 : v.at(v.size() / 2);
    }

private Q_SLOTS:
    void initTestCase() {
        // Under the sanitizers the figures mean nothing and the long lists outlast the test's time.
        if (test::kAddressSanitizer) QSKIP("a benchmark, not run under the sanitizers");
        QVERIFY2(m_standin.start({QStringLiteral("--bulk"), QString::number(kBulk)}, 120000),
                 qPrintable(m_standin.error()));
        m_fixture = std::make_unique<AuthFixture>();
        m_fixture->nav.reset();
        installation::setApiBaseUrl(m_standin.base());
        m_app = std::make_unique<MyApp>();
        QWidget* window = m_app->window();
        window->resize(1366, 768);
        window->show();
        // Under a real window system with no window manager (Xvfb), nothing else activates it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The administrator signs in with the demo code. Sign-in reads the 12,000 products of the
        // long lists: a loaded machine takes a while, and a checklist that gives up fails at once.
        // The start-up checklist polls at the program's own pace here: at the suite's hundredth its
        // eight polls are over in 160 ms, and a checklist still loading then gives up for good.
        timing::setScale(1.0);
        signInThroughWindow(window, m_app->navigator(), m_fixture->state, QStringLiteral("9000000001"),
                            QStringLiteral("123456"), 150000);
        // The lists' reload debounce (500 ms) is a wait, not work: at the suite's scale it does not
        // stretch the span the pauses are measured against.
        timing::setScale(0.01);
    }
    void cleanupTestCase() {
        m_app.reset();
        m_fixture.reset();
        m_standin.stop();
    }

    void listScreens_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QSize>("size");
        for (int screen = 0; screen < 3; ++screen)
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)})
                QTest::addRow("%s at %dx%d",
                              screen == 0   ? "product list"
                              : screen == 1 ? "purchases"
                                            : "all sales",
                              size.width(), size.height())
                    << screen << size;
    }
    // Each screen at each size in a row of its own, so each has the test function's whole time.
    void listScreens() {
        QFETCH(int, screen);
        QFETCH(QSize, size);
        QVERIFY(m_app);
        const ListScreen list = screen == 0 ? productsScreen() : screen == 1 ? purchasesScreen() : allSalesScreen();
        QWidget* window = m_app->window();
        auto* shell = window->findChild<LayoutView*>();
        QVERIFY(shell);
        window->resize(size);
        QTRY_VERIFY(size.width() >= 768 ? window->size() == size : window->width() < 768);
        const QString where = size.width() >= 768 ? QStringLiteral("large window") : QStringLiteral("small window");
        const auto open = [&] {
            if (list.inShell)
                shell->navigator()->push(list.route);
            else
                fire(m_app->navigator()->pushNamed(list.route));
        };
        double opening = -1;
        if (list.frameBound) {
            QVERIFY2(dashboardSettled(window, QDeadlineTimer(kStepLimitMs)), "the dashboard's paint");
            opening = measure(window, list, open, 25, list.name + QStringLiteral(", opening (25) in a ") + where);
            if (QTest::currentTestFailed()) return;
        } else {
            open();
            if (!waitFor([&] { return list.settled() && list.shown() == 25; }, QDeadlineTimer(kStepLimitMs),
                         "the first page of 25"))
                return;
            QVERIFY(test::queuedEventsHandled());
        }
        const QList<QStringList> firstPage = list.texts();
        const int all = list.total();
        QVERIFY2(all > kLeastAll, qPrintable(QString::number(all)));
        // The choice on the pager; the small product list has none (its cards page through what it
        // holds), so there the controller is asked as its pager would ask it.
        const auto choose = [&](const QString& choice, int size) {
            return [&, choice, size] {
                if (PaginationWidgetV2* pager = shownPager(window))
                    pager->choosePageSize(choice);
                else
                    list.choose(size);
            };
        };
        const QString allLabel = list.name + QStringLiteral(", All in a ") + where;
        const double toAll = measure(window, list, choose(QStringLiteral("All"), all), all, allLabel);
        if (QTest::currentTestFailed()) return;
        const QList<QStringList> allRecords = list.texts();
        QCOMPARE(allRecords.size(), all);
        const QString backLabel = list.name + QStringLiteral(", back to 25 in a ") + where;
        const double back = measure(window, list, choose(QStringLiteral("25"), 25), 25, backLabel);
        if (QTest::currentTestFailed()) return;

        // The anchor, in a window of the same size, over the same records, the same steps.
        QList<double> anchorOpening, anchorAll, anchorBack;
        for (int round = 0; round < test::benchRounds(3); ++round) {
            AnchorWindow anchor(window->size());
            QVERIFY(anchor.exposed());
            QVERIFY(test::SettledPaint(anchor.window()).wait(kStepLimitMs));
            anchorOpening << anchorStep(
                anchor, [&] { anchor.open(firstPage); }, int(firstPage.size()));
            anchorAll << anchorStep(
                anchor, [&] { anchor.show(allRecords); }, all);
            anchorBack << anchorStep(
                anchor, [&] { anchor.show(firstPage); }, int(firstPage.size()));
            if (QTest::currentTestFailed()) return;
        }
        qInfo("anchor (median of %d): opening %.1f ms, All %.1f ms, back to 25 %.1f ms", int(anchorAll.size()),
              median(anchorOpening), median(anchorAll), median(anchorBack));
        if (list.frameBound)
            anchorRow(list.name + QStringLiteral(", opening (25) in a ") + where, opening, median(anchorOpening));
        anchorRow(allLabel, toAll, median(anchorAll));
        anchorRow(backLabel, back, median(anchorBack));
        QVERIFY(list.inShell ? shell->navigator()->back() : m_app->navigator()->goBack());
        QVERIFY(test::queuedEventsHandled());
    }
};

KEMORA_TEST_MAIN(TestListPauseBenchmark)
}  // namespace tst_list_pause_benchmark

#include "tst_list_pause_benchmark.moc"
