// The dashboard page in a real offscreen window, fed by the stand-in's demo report over loopback:
// the layouts by width, the figures, the chart (shown from the report even with no recent sales),
// the pie, the greeting page without the permission; screens saved at 1366 × 768 and 700 × 900.
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/shell/dashboard/bindings/dashboard_binding.h"
#include "app/modules/shell/dashboard/views/dashboard_view.h"
#include "app/modules/shell/dashboard/widgets/carosal_slider.h"
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"
#include "app/modules/shell/dashboard/widgets/pie_chart.h"
#include "app/modules/shell/dashboard/widgets/sales_graph_2.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/widgets/responsive_widget.h"
#include "tests/app/modules/shell/dashboard/dashboard_fixture.h"
#include "tests/standin/demo_dashboard.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QValueAxis>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_dashboard_screen {

using kemora::DashboardWidgetWrapper;
using kemora::Indicator;
using kemora::dashboard::BusinessStaticsBanner;
using kemora::dashboard::DashboardView;
using kemora::dashboard::PieChartDashboard;
using kemora::dashboard::QuickAccessButton;
using kemora::dashboard::SalesLineGraph;

using namespace kemora;

namespace {

QStringList labelTexts(const QWidget* root) {
    QStringList out;
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(const_cast<QWidget*>(root))) out << l->text();
    return out;
}

}  // namespace

class TestDashboardScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DashboardFixture> m_f;

    void signIn(bool admin) { m_f->signIn(admin); }

    void save(QWidget& window, const QString& name) {
        const QString file = QDir(test::screenshotDir()).filePath(name);
        QVERIFY(test::grabSettled(&window).save(file));
    }

private Q_SLOTS:
    void init() { m_f = std::make_unique<test::DashboardFixture>(); }
    void cleanup() { m_f.reset(); }

    void layoutsAndFigures_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("shot");
        QTest::newRow("1366 x 768") << 1366 << 768 << "DashboardLargeScreenView"
                                    << "dashboard_1366x768.png";
        QTest::newRow("768 wide is large") << 768 << 700 << "DashboardLargeScreenView"
                                           << "";
        QTest::newRow("767 wide is small") << 767 << 700 << "DashboardMobileView"
                                           << "";
        QTest::newRow("small 420 x 900") << 420 << 900 << "DashboardMobileView"
                                         << "dashboard_420x900.png";
    }
    void layoutsAndFigures() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, layout);
        QFETCH(QString, shot);
        signIn(true);
        DashboardBinding::dependencies();
        Registry::instance().putPermanent<AccountsController>();
        auto* c = Registry::instance().find<DashboardController>();
        DashboardView* view = m_f->showPage(QSize(width, height));
        QVERIFY(view);
        QWidget& window = *m_f->window;
        QVERIFY(!view->showsAccessDenied());
        QCOMPARE(view->layouts()->currentView()->objectName(), layout);

        test::await(c->getDashboardData());
        auto* accounts = Registry::instance().find<AccountsController>();
        QVERIFY(test::waitUntil([&] { return accounts->paymentAccounts.size() == 3; }));
        // The rebuild comes on later turns of the event loop: wait for the figures it shows.
        QVERIFY(test::waitUntil([&] {
            const QStringList shown = labelTexts(view);
            return shown.contains("1825.00") && shown.contains("Beena Joseph");
        }));

        const QStringList texts = labelTexts(view);
        QVERIFY2(texts.contains("₹ 2645.00") || texts.contains("₹2645.00"), qPrintable(texts.join(" | ")));
        QVERIFY(texts.contains("1825.00"));       // total cash collected
        QVERIFY(texts.contains("Beena Joseph"));  // the best customer
        QVERIFY(texts.contains("5240.50"));       // her badge
        QVERIFY(texts.contains("N/A") == false);
        // The chart shows from the report although no sales list was ever loaded.
        QVERIFY(!texts.contains("No sales data available"));
        // Both charts are the charts plugin's real Qt Charts views, loaded by the page.
        auto* graph = view->findChild<SalesLineGraph*>();
        QVERIFY(graph);
        auto* graphView = qobject_cast<QChartView*>(graph->chartView());
        QVERIFY(graphView);
        auto* yAxis = qobject_cast<QCategoryAxis*>(graphView->chart()->axes(Qt::Vertical).first());
        QVERIFY(yAxis);
        QCOMPARE(yAxis->max(), 4120.75);
        QCOMPARE(yAxis->categoriesLabels(), (QStringList{"₹0", "₹687", "₹1374", "₹2060", "₹2747", "₹3434", "₹4121"}));
        auto* xAxis = qobject_cast<QCategoryAxis*>(graphView->chart()->axes(Qt::Horizontal).first());
        QCOMPARE(xAxis->categoriesLabels(),
                 (QStringList{"11-12", "12-12", "13-12", "14-12", "15-12", "16-12", "17-12"}));
        // The area under the week and the line over it.
        QCOMPARE(graphView->chart()->series().size(), 2);
        QVERIFY(qobject_cast<QAreaSeries*>(graphView->chart()->series().at(0)));
        QVERIFY(qobject_cast<QLineSeries*>(graphView->chart()->series().at(1)));
        auto* pie = view->findChild<PieChartDashboard*>();
        QVERIFY(pie);
        auto* pieView = qobject_cast<QChartView*>(pie->chartView());
        QVERIFY(pieView);
        QCOMPARE(pieView->chart()->series().size(), 1);
        auto* slices = qobject_cast<QPieSeries*>(pieView->chart()->series().first());
        QVERIFY(slices);
        QStringList sliceLabels;
        for (const QPieSlice* slice : slices->slices()) sliceLabels << slice->label();
        QCOMPARE(sliceLabels.size(), 3);  // one section per expense account of the legend
        QCOMPARE(sliceLabels.first(), QStringLiteral("52.17%"));
        // A section under the pointer grows, and only that one.
        pie->setTouched(1);
        QVERIFY(slices->slices().at(1)->isExploded() && !slices->slices().at(0)->isExploded());
        pie->setTouched(-1);
        QVERIFY(!slices->slices().at(1)->isExploded());
        // The cash balance: the small layout sums the payment accounts, the large one reads the
        // report; the same business shows the same figure in both.
        QVERIFY2(texts.contains("19650.25"), qPrintable(texts.join(" | ")));
        QVERIFY(texts.contains("96210.00"));  // the bank balance, likewise
        if (layout == QLatin1String("DashboardMobileView")) {
            QVERIFY(view->findChild<BusinessStaticsBanner*>());
            QVERIFY(!texts.contains("Recent Sales"));  // no sales list yet
        } else {
            QVERIFY(texts.contains("Recent Sales"));
        }
        if (!shot.isEmpty()) {
            save(window, shot);
            // The whole page, below the fold too.
            auto* page = view->layouts()->currentView()->findChild<QScrollArea*>();
            QVERIFY(page && page->widget());
            QVERIFY(page->widget()->grab().save(
                QDir(test::screenshotDir()).filePath(QString(shot).replace(".png", "_page.png"))));
        }
    }

    // The page is built before the shell places it in the window, as in the program: the week's chart
    // still stands whole in its panel, a third of the window high with its dates under it, also after
    // the window grows.
    void chartFitsItsPanel_data() {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("then");
        QTest::newRow("1366 x 768") << QSize(1366, 768) << QSize();
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize();
        QTest::newRow("1366 x 768, then 1920 x 1080") << QSize(1366, 768) << QSize(1920, 1080);
    }
    void chartFitsItsPanel() {
        QFETCH(QSize, first);
        QFETCH(QSize, then);
        signIn(true);
        DashboardBinding::dependencies();
        auto* c = Registry::instance().find<DashboardController>();
        test::await(c->getDashboardData());
        auto* view = new DashboardView;  // no window yet
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(view);
        window.resize(first);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (then.isValid()) {
            QTRY_VERIFY(view->findChild<SalesLineGraph*>());
            window.resize(then);
        }
        const QSize size = then.isValid() ? then : first;
        SalesLineGraph* graph = nullptr;
        QTRY_VERIFY((graph = view->findChild<SalesLineGraph*>()) && graph->chartView() &&
                    graph->chartView()->isVisible() && graph->chartView()->height() == size.height() / 3);
        QWidget* panel = graph->parentWidget();
        while (panel && !qobject_cast<DashboardWidgetWrapper*>(panel)) panel = panel->parentWidget();
        QVERIFY(panel);
        QCOMPARE(panel->height(), int(size.height() / 2.2));
        auto* chart = qobject_cast<QChartView*>(graph->chartView());
        QVERIFY(chart);
        const QRect inPanel(chart->mapTo(panel, QPoint(0, 0)), chart->size());
        QVERIFY2(panel->rect().contains(inPanel), qPrintable(QStringLiteral("chart %1,%2 %3x%4 in a panel of %5")
                                                                 .arg(inPanel.x())
                                                                 .arg(inPanel.y())
                                                                 .arg(inPanel.width())
                                                                 .arg(inPanel.height())
                                                                 .arg(panel->height())));
        // The dates' row under the plot lies inside the chart.
        QVERIFY(chart->chart()->plotArea().bottom() + 20 < chart->height());
        // The line and the area under it are drawn (once the chart's entry animation has run).
        const auto colouredPixels = [chart] {
            const QImage shot = chart->grab().toImage();
            const QRect plot = chart->chart()->plotArea().toRect().intersected(shot.rect());
            int n = 0;
            for (int y = plot.top(); y <= plot.bottom(); y += 2)
                for (int x = plot.left(); x <= plot.right(); x += 2) n += QColor(shot.pixel(x, y)).hsvSaturation() > 60;
            return n;
        };
        int before = -1;
        QTRY_VERIFY([&] {  // drawn, and no longer growing
            const int now = colouredPixels();
            const bool settled = now > 500 && now == before;
            before = now;
            return settled;
        }());
        QVERIFY(panel->grab().save(
            QDir(test::screenshotDir())
                .filePath(QStringLiteral("dashboard_chart_%1x%2.png").arg(size.width()).arg(size.height()))));
    }

    // A refresh and a location switch redraw the pie and its legend with the new figures; the old
    // legend goes (its rows once, its column once).
    void reloadRedrawsThePie() {
        signIn(true);
        DashboardBinding::dependencies();
        auto* c = Registry::instance().find<DashboardController>();
        DashboardView* view = m_f->showPage(QSize(1366, 768));
        QVERIFY(view);
        auto legend = [&] {
            QStringList rows;
            for (const PieChartDashboard* pie : view->findChildren<PieChartDashboard*>())
                for (const Indicator* row : pie->findChildren<Indicator*>())
                    for (const QLabel* l : row->findChildren<QLabel*>())
                        if (!l->text().isEmpty()) rows << l->text();
            return rows;
        };
        test::await(c->getDashboardData());
        QTRY_COMPARE(legend(), (QStringList{"Shop Rent (600.00)", "Electricity (310.00)", "Staff Tea (240.00)"}));
        test::await(c->getDashboardData());  // the refresh button's call
        QTRY_COMPARE(legend(), (QStringList{"Shop Rent (600.00)", "Electricity (310.00)", "Staff Tea (240.00)"}));
        LocationModel branch;
        branch.id = QStringLiteral("l-calicut");
        m_f->session->selectedLocation.set(branch);
        test::await(c->getDashboardData());
        QTRY_COMPARE(legend(), (QStringList{"Shop Rent (240.00)", "Electricity (124.00)", "Staff Tea (96.00)"}));
        QTRY_VERIFY(labelTexts(view).contains("730.00"));  // the branch's cash collected
    }

    // Back on the page after a sale made on a page over it: the figures are read again and the new
    // ones shown, not those of the last visit.
    void shownAgainReadsTheFiguresAgain() {
        signIn(true);
        DashboardBinding::dependencies();
        auto* c = Registry::instance().find<DashboardController>();
        DashboardView* view = m_f->showPage(QSize(1366, 768));
        QVERIFY(view);
        test::await(c->getDashboardData());
        const qsizetype asked = m_f->server.requestsTo("/api/v1/app/dashboard/report").size();
        QVERIFY(c->currentCashBalance.value() != 19999.5);
        // The sale moved the cash: the server now tells other figures.
        m_f->server.on("/api/v1/app/dashboard/report", [](const test::RecordedRequest& r) {
            QJsonObject report = standin::demoDashboardReport(r.query.queryItemValue("location"), QDate(2026, 12, 17));
            QJsonObject flow = report.value(QStringLiteral("revenueFlow")).toObject();
            flow.insert(QStringLiteral("currentCashBalance"), 19999.5);
            report.insert(QStringLiteral("revenueFlow"), flow);
            return test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", report}});
        });
        view->hide();  // a page is opened over it
        QCOMPARE(m_f->server.requestsTo("/api/v1/app/dashboard/report").size(), asked);
        view->show();  // and closed again
        QTRY_COMPARE(m_f->server.requestsTo("/api/v1/app/dashboard/report").size(), asked + 1);
        QTRY_COMPARE(c->currentCashBalance.value(), 19999.5);
    }

    // Out of sight under another page, the dashboard builds nothing for the changes of what it
    // reads (opening a list over it would pay for it); shown again, it shows them.
    void outOfSightBuildsOnShow() {
        signIn(true);
        DashboardBinding::dependencies();
        auto* c = Registry::instance().find<DashboardController>();
        DashboardView* view = m_f->showPage(QSize(1366, 768));
        QVERIFY(view);
        test::await(c->getDashboardData());
        QVERIFY(test::queuedEventsHandled());
        const auto content = [&] { return test::shown(view, QStringLiteral("dashboardLargeContent")); };
        QPointer<QWidget> before = content();
        QVERIFY(before);
        c->salesAmount.set(c->salesAmount.value() + 1);  // a change asked for just before a page opens
        view->hide();                                    // a page is opened over it
        c->currentCashBalance.set(4321.75);
        QVERIFY(test::queuedEventsHandled());
        QVERIFY(test::queuedEventsHandled());
        QVERIFY(before);
        QCOMPARE(view->findChild<QWidget*>(QStringLiteral("dashboardLargeContent")), before.data());
        view->show();  // and closed again
        QTRY_VERIFY(content() && content() != before.data());
    }

    // Back on the dashboard from another page: the page it left is shown again as it was when
    // nothing it reads has changed (a report asked for again that tells the same leaves it too), and
    // built anew with the new figures when something has.
    void returnShowsThePageItLeft() {
        signIn(true);
        DashboardBinding::dependencies();
        auto* c = Registry::instance().find<DashboardController>();
        DashboardView* view = m_f->showPage(QSize(1366, 768));
        QVERIFY(view);
        test::await(c->getDashboardData());
        QVERIFY(test::queuedEventsHandled());
        const auto content = [this] { return test::shown(m_f->window.get(), QStringLiteral("dashboardLargeContent")); };
        QPointer<QWidget> first = content();
        QVERIFY(first);
        test::await(c->getDashboardData());  // the same report again
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(content(), first.data());
        const auto revisit = [&] {
            delete view;  // another page opened in the shell
            view = new DashboardView(m_f->window.get());
            view->resize(m_f->window->size());
            view->show();
        };
        revisit();
        QTRY_VERIFY(content());
        QCOMPARE(content(), first.data());
        QVERIFY(labelTexts(content()).contains("Total Cash Balance (as on)"));
        // A figure changed while the user was away: the page shows it, built anew.
        delete view;
        view = nullptr;
        c->currentCashBalance.set(4321.75);
        revisit();
        QTRY_VERIFY(content() && content() != first.data());
        QVERIFY(labelTexts(content()).contains("4321.75"));
    }

    void greetingWithoutPermission() {
        signIn(false);
        DashboardBinding::dependencies();
        DashboardView* view = m_f->showPage(QSize(1366, 768));
        QVERIFY(view);
        QWidget& window = *m_f->window;
        QVERIFY(view->showsAccessDenied());
        const QStringList texts = labelTexts(view);
        QVERIFY(texts.contains("Meera"));
        QVERIFY(texts.contains("Welcome Back To Demo Traders"));
        QCOMPARE(view->findChildren<QuickAccessButton*>().size(), 10);
        // The waving hand is a drawn picture, not a glyph the fonts may lack.
        auto* wave = view->findChild<QLabel*>(QStringLiteral("greetingWave"));
        QVERIFY(wave);
        const QImage hand = wave->pixmap().toImage();
        int inked = 0;
        for (int y = 0; y < hand.height(); ++y)
            for (int x = 0; x < hand.width(); ++x) inked += qAlpha(hand.pixel(x, y)) > 128;
        QVERIFY(inked > hand.width() * hand.height() / 5);
        save(window, "dashboard_greeting_1366x768.png");
    }

    void labels_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("left");
        QTest::newRow("0") << 0.0 << "₹0";
        QTest::newRow("a sixth of 1000") << 1000.0 / 6 << "₹167";
        QTest::newRow("half up") << 332.5 << "₹333";
        QTest::newRow("3000") << 3000.0 << "₹3000";
    }
    void labels() {
        QFETCH(double, value);
        QFETCH(QString, left);
        QCOMPARE(SalesLineGraph::leftTitleWidgets(value), left);
        const QList<QJsonObject> days{{{"date", "2026-12-11"}}, {{"date", "2026-12-12"}}, {{"date", "bad"}}};
        QCOMPARE(SalesLineGraph::bottomTitleWidgets(days, 1), QStringLiteral("11-12"));
        QCOMPARE(SalesLineGraph::bottomTitleWidgets(days, 9), QString());  // past the end: the last day, unreadable
        QCOMPARE(SalesLineGraph::bottomTitleWidgets(days.mid(0, 2), 9), QStringLiteral("12-12"));
    }
};

KEMORA_TEST_MAIN(TestDashboardScreen)
}  // namespace tst_dashboard_screen
#include "tst_dashboard_screen.moc"
