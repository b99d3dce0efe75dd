// The window keeps turning while the list screens themselves load long pages: the product list,
// the purchases and all sales, each opened in the program's window at 25 rows, then "All" (over
// 8,000 records), then 25 again, in a large and a small window. The server is the stand-in in a
// process of its own, with 12,000 generated records of each kind; record warnings stay on, as in a
// real run. Each step is timed from the user's input (the choice on the pager; for the purchases,
// the navigation to the list too) until the screen shows the new page and the window has painted
// it. Beside each step, in the same run, an anchor takes it the light way Qt Widgets offers: a bare
// QTableView over a table model of the same texts, reset in one go, its old rows freed on a worker,
// in a window of the same size, stepping the same way; each step's longest window pause is at most
// 1.5 times the anchor's, and no pause is longer than a frame (16 ms).
#include "tests/app/modules/shell/dashboard/bulk_window.h"

#include "app/data/api/base_api.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/release_off_window.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/responsive_widget.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/pause_watch.h"
#include "tests/support/sanitizer.h"
#include "tests/support/settled_paint.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <malloc.h>
#include <unistd.h>
#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QThreadPool>
#include <QUrlQuery>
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
    QString menuGroup;  // the side menu's group and entry the screen is opened from (measured), or none
    QString menuEntry;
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
            QStringLiteral("Purchases"),
            QStringLiteral("All Purchases"),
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
            {},
            {},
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
            {},
            {},
            [c] { return c() ? int(c()->sales.size()) : -1; },
            [c] { return c()->totalDocs(); },
            [c] { return c() && !c()->isLoading() && !c()->isWaiting(); },
            [c](int size) { c()->getData(0, size); },
            [c] { return rowTexts(c()); }};
}

// The anchor's model: a table over a vector of the records' texts, a line of cells each, as a Qt
// engineer writes one for a long list. A new set of lines replaces the old in one reset, and the
// old lines are freed on a worker, so the window thread never walks them.
class AnchorModel : public QAbstractTableModel {
public:
    using Lines = std::vector<QStringList>;
    explicit AnchorModel(QObject* parent) : QAbstractTableModel(parent) {}
    ~AnchorModel() override { m_freeing.waitForDone(); }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_lines.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        const QStringList& line = m_lines[size_t(index.row())];
        return index.column() < line.size() ? QVariant(line.at(index.column())) : QVariant();
    }
    void reset(Lines lines) {
        beginResetModel();
        std::swap(m_lines, lines);
        m_columns = 0;
        for (const QStringList& line : m_lines) m_columns = std::max(m_columns, int(line.size()));
        endResetModel();
        auto old = std::make_shared<Lines>(std::move(lines));
        m_freeing.start([old]() mutable { old.reset(); });
    }

private:
    Lines m_lines;
    int m_columns = 0;
    QThreadPool m_freeing;
};

// The anchor: a bare QTableView over that model in a window of its own, of the program's window's
// size, stepping as the screen steps. Its opening is a click on an entry beside the page, which
// builds a page of as many widgets as the screen has, its table among them.
class AnchorWindow {
public:
    explicit AnchorWindow(QSize size) {
        m_window.resize(size);
        auto* row = new QHBoxLayout(&m_window);
        m_entry = new QPushButton(QStringLiteral("All Purchases"));
        row->addWidget(m_entry, 0, Qt::AlignTop);
        m_window.show();
    }
    QWidget* window() { return &m_window; }
    QPushButton* entry() { return m_entry; }
    bool exposed() { return QTest::qWaitForWindowExposed(&m_window); }
    // A click on the entry opens the page over `lines`, `widgets` widgets in all (at least the table's).
    void openOnClick(AnchorModel::Lines lines, int widgets) {
        m_opening = std::move(lines);
        QObject::connect(m_entry, &QPushButton::clicked, &m_window, [this, widgets] { open(widgets); });
    }
    // The table shows `lines` in place of what it showed.
    void show(AnchorModel::Lines lines) { m_model->reset(std::move(lines)); }
    int rows() const { return m_model ? m_model->rowCount() : -1; }
    int pageWidgets() const { return m_page ? int(m_page->findChildren<QWidget*>().size()) + 1 : -1; }

private:
    // A page as a screen has one: a title row, a grid of captions, buttons and fields, the table.
    void open(int widgets) {
        m_page = new QWidget;
        auto* column = new QVBoxLayout(m_page);
        auto* fields = new QGridLayout;
        column->addLayout(fields);
        m_model = new AnchorModel(m_page);
        m_model->reset(std::move(m_opening));
        m_table = new QTableView;
        m_table->setModel(m_model);
        column->addWidget(m_table, 1);
        const int built = 2 + int(m_table->findChildren<QWidget*>().size());  // the page, the table and its parts
        for (int i = 0; built + i < widgets; ++i) {
            QWidget* w = i % 3 == 0   ? static_cast<QWidget*>(new QLabel(QStringLiteral("Caption %1").arg(i)))
                         : i % 3 == 1 ? static_cast<QWidget*>(new QPushButton(QStringLiteral("Action %1").arg(i)))
                                      : static_cast<QWidget*>(new QLineEdit);
            fields->addWidget(w, i / 12, i % 12);
        }
        m_window.layout()->addWidget(m_page);
    }
    QWidget m_window;
    QPushButton* m_entry = nullptr;
    QWidget* m_page = nullptr;
    AnchorModel::Lines m_opening;
    AnchorModel* m_model = nullptr;
    QTableView* m_table = nullptr;
};

// A click on `target` as the user makes it: a press and a release on it.
void click(QWidget* target) {
    QTest::mousePress(target, Qt::LeftButton);
    QTest::mouseRelease(target, Qt::LeftButton);
}

// The lines as the anchor holds them, made before its step (the program's records, too, are read
// before the window takes them).
AnchorModel::Lines anchorLines(const QList<QStringList>& lines) {
    return AnchorModel::Lines(lines.begin(), lines.end());
}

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

// The process's resident memory in bytes (the second figure of /proc/self/statm, in pages).
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The bytes the heap holds for live blocks, in every thread's arena, its own mappings of large
// blocks included: memory written to, so resident, whatever pages the allocator keeps free beside it.
qint64 heldBytes() {
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

// What the records of a page hold, read around one step: the process's resident memory (its heap's
// free pages given back first) and the heap's live blocks.
struct MemoryReading {
    qint64 resident = 0;
    qint64 held = 0;
};

// A step's own limit: every wait of a row ends well inside the test function's time (300 s), so a
// stand-in or a screen that never answers fails with the step it stood at instead of being killed.
constexpr int kStepLimitMs = 100000;

// The rounds of each step, the program's and the anchor's: a small window's steps pause 3-9 ms,
// within what the machine's load alone moves a turn by; three rounds left the median to one loaded
// round, and five still moved the ratio of the two medians by half.
constexpr int kStepRounds = 7;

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

    // The side menu's entry of `list`, shown: the drawer opened where the window is under 1366 and
    // the entry's group open, each as the user opens it.
    static QPushButton* menuEntryShown(QWidget* window, const ListScreen& list) {
        const auto button = [window](const char* name, const QString& caption) -> QPushButton* {
            for (QPushButton* b : test::shownAll<QPushButton>(window, QLatin1String(name)))
                if (b->text() == caption) return b;
            return nullptr;
        };
        const QDeadlineTimer deadline(kStepLimitMs);
        if (window->width() < ResponsiveWidget::largeFrom && !button("sideMenuEntry", list.menuGroup)) {
            const QList<QAbstractButton*> drawer =
                test::shownAll<QAbstractButton>(window, QStringLiteral("drawerButton"));
            if (drawer.isEmpty()) {
                QTest::qFail("no drawer button is shown", __FILE__, __LINE__);
                return nullptr;
            }
            click(drawer.constFirst());
            if (!waitFor([&] { return button("sideMenuEntry", list.menuGroup) != nullptr; }, deadline,
                         "the drawer's menu"))
                return nullptr;
        }
        if (!button("sideMenuSubEntry", list.menuEntry)) {
            QPushButton* group = button("sideMenuEntry", list.menuGroup);
            if (!group) {
                QTest::qFail("the menu's group is not shown", __FILE__, __LINE__);
                return nullptr;
            }
            click(group);
        }
        if (!waitFor([&] { return button("sideMenuSubEntry", list.menuEntry) != nullptr; }, deadline,
                     "the menu's entry"))
            return nullptr;
        // The menu rebuilds its rows on a change: the old ones go at the next turn.
        if (!test::queuedEventsHandled()) return nullptr;
        return button("sideMenuSubEntry", list.menuEntry);
    }

    // The user picks `choice` ("All" or "25") on the pager: the longest pause (ms) from the choice
    // until the screen shows the new page and the window has painted it; -1 when the step failed.
    double measure(QWidget* window, const ListScreen& screen, const std::function<void()>& input, int size,
                   const QString& label, bool frameRow = true) {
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
        if (frameRow)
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
    static void anchorRow(const QString& label, double ours, QList<double> anchorRounds) {
        std::sort(anchorRounds.begin(), anchorRounds.end());
        const double anchor = median(anchorRounds);
        const QString measure = QStringLiteral("longest window pause, ") + label;
        test::printBenchFigure(qPrintable(measure + QStringLiteral(", the program's, in ms")), ours, "ms");
        test::printBenchFigure(qPrintable(measure + QStringLiteral(", the anchor's, in ms")), anchor, "ms");
        test::printBenchFigure(
            qPrintable(measure + QStringLiteral(", the anchor's spread of the rounds (largest less smallest)")),
            anchorRounds.constLast() - anchorRounds.constFirst(), "ms");
        KEMORA_BENCH_ROW(qPrintable(measure + QStringLiteral(", against a bare table view doing the same")),
                         ours / std::max(anchor, 0.001), 1.5, "x");
    }

    // Everything a step let go freed (its old page on the freeing thread, its reads on the pool, its
    // widgets' deferred deletes), then the memory read; the process's resident memory only where
    // `resident`, after the heap's free pages are given back (which leaves the next step to fault
    // fresh pages in, so only the first round does it).
    static MemoryReading settledMemory(bool resident) {
        if (!test::queuedEventsHandled()) return {-1, -1};
        releasePool()->waitForDone();
        QThreadPool::globalInstance()->waitForDone();
        if (!resident) return {0, heldBytes()};
        malloc_trim(0);
        return {residentBytes(), heldBytes()};
    }

    // The size of a record in the answer to `request` (its documents as JSON text); -1 when the
    // answer does not hold `shown` records.
    static double answeredBytes(int shown, const QUrl& request) {
        if (!request.isValid()) return -1;
        ApiPath again("purchase/search");
        for (const auto& [key, value] : QUrlQuery(request).queryItems(QUrl::FullyDecoded)) again.query(key, value);
        const ApiAnswer answer = test::await(ApiReq::getRecords(std::move(again)));
        if (!answer.has_value()) return -1;
        const QJsonArray docs = QJsonDocument::fromJson(answer.dataText()).object().value("docs").toArray();
        if (int(docs.size()) != shown) return -1;
        qint64 bytes = 0;
        for (const QJsonValue& doc : docs) bytes += QJsonDocument(doc.toObject()).toJson(QJsonDocument::Compact).size();
        return double(bytes) / shown;
    }

    // The memory each record shown holds after "All", a figure per round (from the page of 25 to
    // the page of All, each settled), against the size of a record in the answer. The row reads the
    // heap's live blocks: the process's resident growth around one step moves with what earlier
    // pages left behind (blocks freed among live ones keep their pages resident, trimmed or not, and
    // the step fills them first) and with a worker's arena emptied and unmapped meanwhile, so on the
    // same program it read from below zero to over the bound. It stands beside the row, a figure.
    static void weighAll(double perAnswered, QList<double> heldRounds, double residentGrowth) {
        QVERIFY2(perAnswered > 0, "the purchases' answer of All was not read again");
        QVERIFY(!heldRounds.isEmpty());
        std::sort(heldRounds.begin(), heldRounds.end());
        const double held = median(heldRounds);
        qInfo(
            "purchases, All: %.0f bytes a record held (the median of %d rounds), %.0f bytes resident, %.0f bytes a "
            "record answered",
            held, int(heldRounds.size()), residentGrowth, perAnswered);
        test::printBenchFigure(
            "resident memory per purchase shown after All, the process's growth, the heap's free pages given back, "
            "in bytes",
            residentGrowth, "bytes");
        test::printBenchFigure("resident memory per purchase shown after All, the heap's live blocks, in bytes", held,
                               "bytes");
        test::printBenchFigure("size of a purchase in the answer, in bytes", perAnswered, "bytes");
        test::printBenchFigure(
            "resident memory per purchase shown after All, against the size of its record in the answer, spread of "
            "the rounds (largest less smallest)",
            (heldRounds.constLast() - heldRounds.constFirst()) / perAnswered, "x");
        KEMORA_BENCH_ROW("resident memory per purchase shown after All, against the size of its record in the answer",
                         held / perAnswered, 3.0, "x");
    }

    // A step's rounds as its frame row: their median against a frame (16 ms), their spread beside
    // it. Gives the median.
    static double frameRow(const QString& label, QList<double> rounds) {
        std::sort(rounds.begin(), rounds.end());
        const double middle = median(rounds);
        const QString measure = QStringLiteral("longest window pause, ") + label;
        KEMORA_BENCH_ROW(qPrintable(measure + QStringLiteral(", in ms")), middle, 16.0, "ms");
        test::printBenchFigure(qPrintable(measure + QStringLiteral(", spread of the rounds (largest less smallest)")),
                               rounds.constLast() - rounds.constFirst(), "ms");
        return middle;
    }

    static double median(QList<double> v) {
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? -1 : v.at(v.size() / 2);
    }

private Q_SLOTS:
    void initTestCase() {
        // Under the sanitizers the figures mean nothing and the long lists outlast the test's time.
        if (test::kAddressSanitizer) QSKIP("a benchmark, not run under the sanitizers");
        openBulkWindow(m_standin, m_fixture, m_app, kBulk);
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
        const bool fromMenu = !list.menuEntry.isEmpty();
        double opening = -1;
        int screenWidgets = 0;
        if (fromMenu) {
            // The user opens the list with a click on its entry in the side menu (in the drawer
            // under 1366), its group already open: the measure runs from the click.
            QVERIFY2(dashboardSettled(window, QDeadlineTimer(kStepLimitMs)), "the dashboard's paint");
            QPushButton* entry = menuEntryShown(window, list);
            if (QTest::currentTestFailed()) return;
            QVERIFY2(test::SettledPaint(window).wait(kStepLimitMs), "the menu's paint");
            opening = measure(
                window, list, [entry] { click(entry); }, 25,
                list.name + QStringLiteral(", opening (25) in a ") + where);
            if (QTest::currentTestFailed()) return;
            QVERIFY(test::queuedEventsHandled());
            QWidget* page = shell->navigator()->currentPage();
            QVERIFY(page);
            screenWidgets = int(page->findChildren<QWidget*>().size()) + 1;
            qInfo("%s: the screen holds %d widgets", qPrintable(list.name), screenWidgets);
        } else {
            if (list.inShell)
                shell->navigator()->push(list.route);
            else
                fire(m_app->navigator()->pushNamed(list.route));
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
        const QString backLabel = list.name + QStringLiteral(", back to 25 in a ") + where;
        // The steps' pauses are a few milliseconds, near what the machine's load alone moves a turn
        // by: each step is taken in several rounds, its rows the medians, as the anchor's are.
        QList<double> toAllRounds, backRounds;
        QList<QStringList> allRecords;
        // What "All" holds is read on the purchases in the large window, in every round: from the
        // page of 25 settled to the page of All settled.
        const bool weighed = screen == 1 && size.width() >= 768;
        QList<double> heldRounds;
        double perAnswered = -1, residentGrowth = 0;
        // The anchor, in a window of the same size, over the same records, the same steps: a round of
        // it after each of the program's, so a stretch of load on the shared machine falls on both.
        QList<double> anchorOpening, anchorAll, anchorBack;
        const auto anchorRound = [&] {
            AnchorWindow anchor(window->size());
            QVERIFY(anchor.exposed());
            QVERIFY(test::SettledPaint(anchor.window()).wait(kStepLimitMs));
            AnchorModel::Lines allLines = anchorLines(allRecords), backLines = anchorLines(firstPage);
            // The same widgets as the screen, or a table alone where the screen is not opened by a click.
            anchor.openOnClick(anchorLines(firstPage), screenWidgets);
            anchorOpening << anchorStep(
                anchor, [&] { click(anchor.entry()); }, int(firstPage.size()));
            if (fromMenu && anchor.pageWidgets() != screenWidgets)
                QFAIL(qPrintable(QStringLiteral("the anchor built %1 widgets, the screen %2")
                                     .arg(anchor.pageWidgets())
                                     .arg(screenWidgets)));
            anchorAll << anchorStep(
                anchor, [&] { anchor.show(std::move(allLines)); }, all);
            anchorBack << anchorStep(
                anchor, [&] { anchor.show(std::move(backLines)); }, int(firstPage.size()));
        };
        for (int round = 0; round < test::benchRounds(kStepRounds); ++round) {
            MemoryReading before;
            QUrl allRequest;
            if (weighed) {
                before = settledMemory(round == 0);
                QVERIFY(before.held >= 0);
                if (round == 0)
                    ApiReq::setStartObserver([&allRequest](const QByteArray&, const QUrl& url) {
                        if (url.path().endsWith(QLatin1String("purchase/search"))) allRequest = url;
                    });
            }
            toAllRounds << measure(window, list, choose(QStringLiteral("All"), all), all, allLabel, false);
            if (weighed) ApiReq::setStartObserver({});
            if (QTest::currentTestFailed()) return;
            if (weighed) {
                const MemoryReading after = settledMemory(round == 0);
                QVERIFY(after.held >= 0);
                heldRounds << double(after.held - before.held) / all;
                if (round == 0) {
                    residentGrowth = double(after.resident - before.resident) / all;
                    perAnswered = answeredBytes(all, allRequest);
                }
            }
            if (round == 0) {
                allRecords = list.texts();
                QCOMPARE(allRecords.size(), all);
            }
            backRounds << measure(window, list, choose(QStringLiteral("25"), 25), 25, backLabel, false);
            if (QTest::currentTestFailed()) return;
            anchorRound();
            if (QTest::currentTestFailed()) return;
            // The anchor's window gone, the program's is painted again before its next round.
            QVERIFY(test::queuedEventsHandled());
            QVERIFY2(test::SettledPaint(window).wait(kStepLimitMs), "the window's paint after the anchor");
        }
        if (weighed) weighAll(perAnswered, heldRounds, residentGrowth);
        if (QTest::currentTestFailed()) return;
        const double toAll = frameRow(allLabel, toAllRounds);
        const double back = frameRow(backLabel, backRounds);
        qInfo("anchor (median of %d): opening %.1f ms, All %.1f ms, back to 25 %.1f ms", int(anchorAll.size()),
              median(anchorOpening), median(anchorAll), median(anchorBack));
        if (fromMenu) {
            // The opening's bound is the frame (its row above); the anchor's figure stands beside it.
            const QString measure =
                QStringLiteral("longest window pause, ") + list.name + QStringLiteral(", opening (25) in a ") + where;
            test::printBenchFigure(qPrintable(measure + QStringLiteral(", the anchor's, in ms")), median(anchorOpening),
                                   "ms");
            test::printBenchFigure(
                qPrintable(measure + QStringLiteral(", against a window building as many widgets and a 25-row view "
                                                    "on the same click")),
                opening / std::max(median(anchorOpening), 0.001), "x");
        }
        anchorRow(allLabel, toAll, anchorAll);
        anchorRow(backLabel, back, anchorBack);
        if (fromMenu)
            Registry::instance().find<NavigationController>()->navigateTo(QStringLiteral("/dashboard"));
        else
            QVERIFY(list.inShell ? shell->navigator()->back() : m_app->navigator()->goBack());
        QVERIFY(test::queuedEventsHandled());
    }
};

KEMORA_TEST_MAIN(TestListPauseBenchmark)
}  // namespace tst_list_pause_benchmark

#include "tst_list_pause_benchmark.moc"
