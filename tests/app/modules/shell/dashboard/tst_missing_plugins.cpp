// An installation without the charts and media plugins (the plugins' folder is an empty one): the
// dashboard still shows its figures and legends, with a "not available" note in each chart's place;
// a pie ignores the pointer; there is no camera and the notification sound stays silent.
#include "app/helpers/barcode_scan_source.h"
#include "app/modules/crm/kit/widgets/pie_chart_stats.h"
#include "app/modules/shell/dashboard/bindings/dashboard_binding.h"
#include "app/modules/shell/dashboard/views/dashboard_view.h"
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"
#include "app/modules/shell/dashboard/widgets/pie_chart.h"
#include "app/modules/shell/dashboard/widgets/sales_graph_2.h"
#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/ui/desktop_picture_picker.h"
#include "app/widgets/camera_scan_source.h"
#include "app/widgets/chart_area.h"
#include "app/widgets/toast_overlay.h"
#include "tests/app/modules/shell/dashboard/dashboard_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/plugin_folder.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace tst_missing_plugins {

using namespace kemora;
using kemora::dashboard::DashboardView;
using kemora::dashboard::PieChartDashboard;
using kemora::dashboard::SalesLineGraph;

class TestMissingPlugins : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WithoutPlugins> m_without;

private Q_SLOTS:
    void initTestCase() {
        // The build folder holds both plugins: this class shows what happens where they are not.
        QVERIFY(QFileInfo::exists(QDir(plugins::folder()).filePath(plugins::fileName(plugins::kChartsPlugin))));
        m_without = std::make_unique<test::WithoutPlugins>();
        QVERIFY(m_without->isValid());
    }
    void cleanupTestCase() { m_without.reset(); }

    void dashboardWithoutCharts() {
        test::DashboardFixture f;
        f.signIn(true);
        DashboardBinding::dependencies();
        auto* c = Registry::instance().find<DashboardController>();
        DashboardView* view = f.showPage(QSize(1366, 768));
        QVERIFY(view);
        test::await(c->getDashboardData());

        QLabel* salesNote = nullptr;
        QLabel* pieNote = nullptr;
        QTRY_VERIFY([&] {
            auto* graph = view->findChild<SalesLineGraph*>();
            auto* pie = view->findChild<PieChartDashboard*>();
            salesNote = graph ? qobject_cast<QLabel*>(graph->chartView()) : nullptr;
            pieNote = pie ? qobject_cast<QLabel*>(pie->chartView()) : nullptr;
            return salesNote && pieNote && salesNote->isVisible() && pieNote->isVisible();
        }());
        for (QLabel* note : {salesNote, pieNote}) {
            QCOMPARE(note->objectName(), QStringLiteral("chartUnavailable"));
            QCOMPARE(note->text(), chartUnavailableText());
            QVERIFY(note->height() > 0 && note->width() > 0);
        }
        QVERIFY(view->findChildren<QGraphicsView*>().isEmpty());
        // The rest of the page is whole: the figures, and the pie's legend beside its note.
        QStringList texts;
        for (const QLabel* l : view->findChildren<QLabel*>())
            if (l->isVisibleTo(view)) texts << l->text();
        QVERIFY2(texts.contains("1825.00"), qPrintable(texts.join(" | ")));
        QVERIFY(texts.contains("Shop Rent (600.00)"));
        // The pointer over the note does nothing.
        auto* pie = view->findChild<PieChartDashboard*>();
        pie->setTouched(0);
        QCOMPARE(pie->touchedIndex(), 0);
        pie->setTouched(-1);
        QVERIFY(test::grabSettled(f.window.get())
                    .save(QDir(test::screenshotDir()).filePath("dashboard_without_charts_1366x768.png")));
    }

    // A pie of its own keeps its titles and legend; the note stands where the pie would.
    void statsPieWithoutCharts() {
        std::unique_ptr<crm_kit::PieChartStats> chart(crm_kit::PieChartHrm(3, 1, 4));
        QCOMPARE(chart->sliceTitles(), (QStringList{"75.0%", "25.0%"}));
        QCOMPARE(chart->legendTexts(), (QStringList{"Present (75.0%)", "Absent (25.0%)", "Leave (0.0%)"}));
        auto* note = qobject_cast<QLabel*>(chart->chartView());
        QVERIFY(note);
        QCOMPARE(note->text(), chartUnavailableText());
        chart->setTouched(1);
        QCOMPARE(chart->touchedIndex(), 1);
    }

    // No camera: the scanners get no source, the picker says so, and the camera page cannot start.
    void noCamera() {
        installCameraScanSource();
        QVERIFY(!createBarcodeScanSource());
        setBarcodeScanSourceFactory({});

        test::ToastRecorder toasts;
        DesktopPicturePicker picker;
        const PictureResult result = test::await(picker.pick({PictureSource::camera, 70, false}));
        QVERIFY(result.failed());
        QCOMPARE(toasts.messages(), QStringList{DesktopPicturePicker::noCameraText()});

        CameraCaptureView page;
        QCOMPARE(page.findChild<QLabel*>("cameraPreview")->text(), CameraCaptureView::cameraErrorText());
        QVERIFY(!page.findChild<QPushButton*>("cameraTake")->isEnabled());
    }

    // A toast still shows; its sound is silent.
    void silentSound() {
        QWidget window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ToastOverlay overlay(&window);
        overlay.showToast({.type = AlertType::success, .message = QStringLiteral("Saved")});
        overlay.playSound();
        overlay.playSound();
        QCOMPARE(overlay.soundsPlayed(), 2);
        QCOMPARE(overlay.openCards().size(), 1);
    }
};

KEMORA_TEST_MAIN(TestMissingPlugins)
}  // namespace tst_missing_plugins

#include "tst_missing_plugins.moc"
