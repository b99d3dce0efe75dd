// Both label screens in a window: the layout by width, the preview's share, the denied page, and the
// preview without a printer.
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/modules/labels/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "tests/app/modules/labels/kit/label_screens_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPrinter>
#include <QTest>

namespace tst_label_screens_both {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::label_screens;

class TestLabelScreensBoth : public test::label_screens::LabelScreensTest {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slots named init and cleanup around every data row, so each row has its
    // own server, prefs and session. cleanup runs after a failed row too, which keeps one row's
    // window and controllers from reaching the next.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void layoutByWidth_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("layout");
        // 767 and 768 sit on either side of the switch: 768 is the first width that gets the large
        // layout.
        QTest::newRow("first, 767") << "/print-labels" << 767 << "printLabelsSmall";
        QTest::newRow("first, 768") << "/print-labels" << 768 << "printLabelsLarge";
        QTest::newRow("second, 767") << "/print-labels-v2" << 767 << "printLabelsV2Small";
        QTest::newRow("second, 768") << "/print-labels-v2" << 768 << "printLabelsV2Large";
    }
    void layoutByWidth() {
        QFETCH(QString, route);
        QFETCH(int, width);
        QFETCH(QString, layout);
        // The cast gives both branches one pointer type, as the two controllers are different
        // classes. A null from open fails here.
        QVERIFY(route == "/print-labels" ? static_cast<QObject*>(open<PrintLabelsController>(route, {width, 800}))
                                         : open<PrintLabelsV2Controller>(route, {width, 800}));
        // Polled, since the controller can be registered before its layout is on screen.
        QTRY_VERIFY(test::shown<QWidget>(window.host(), layout));
    }

    // The preview's share hands over "document.pdf"; the first screen's preview stays, the second
    // screen goes on to the point of sale through its route.
    void previewShare_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("after");
        // An empty name means that the preview page is expected to stay open.
        QTest::newRow("first screen") << "/print-labels"
                                      << "";
        QTest::newRow("second screen") << "/print-labels-v2"
                                       << "/pos-v2";
    }
    void previewShare() {
        QFETCH(QString, route);
        QFETCH(QString, after);
        // Has to be in place before the click, so that the shared path lands in its list.
        test::SharedPaths share;
        labelTemplate();
        LabelLinesController* c = route == "/print-labels"
                                      ? static_cast<LabelLinesController*>(
                                            open<PrintLabelsController>(route, {1366, 768}, QVariant(purchase())))
                                      : open<PrintLabelsV2Controller>(route, {1366, 768}, QVariant(purchase()));
        QVERIFY(c);
        c->setPrinter(QStringLiteral("Shelf"));
        c->startPrint2();
        QAbstractButton* send = nullptr;
        // Each poll looks the button up again, so send points at the one found last. The wait goes
        // on until it is enabled, because click() on a disabled button does nothing.
        QTRY_VERIFY((send = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPreviewShare"))) &&
                    send->isEnabled());
        // Taken before the click, as sharing makes the second screen leave its preview.
        if (route == "/print-labels-v2") save(window.host(), QStringLiteral("second_preview"));
        send->click();
        // Compared without waiting: the file is expected to be handed over within the click
        // itself.
        QCOMPARE(share.shared.size(), 1);
        QVERIFY(share.shared[0].endsWith(QStringLiteral("/document.pdf")));
        QVERIFY(QFile::exists(share.shared[0]));
        if (after.isEmpty()) {
            QVERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelPreviewPage")));
        } else {
            QTRY_COMPARE(window.nav()->currentName(), after);
            // Asked for by name, so the test needs no include of that controller.
            QVERIFY(Registry::instance().isRegistered(QByteArrayLiteral("PosV2Controller")));
        }
    }

    void denied_data() { bothScreens(); }
    void denied() {
        QFETCH(QString, route);
        // Replaces the admin from setUp before the route opens, so the page is built for a user
        // whose one permission is for sales.
        session->user.set(test::userWith({QStringLiteral("View Sales")}));
        // Opened by hand and not through open(), which waits for a controller; what is awaited
        // here is the permission gate.
        QVERIFY(window.open(QStringLiteral("home"), {1366, 768}, &AppPages::table()));
        auto task = window.nav()->pushNamed(route);
        Q_UNUSED(task);
        PermissionCheckerView* gate = nullptr;
        QTRY_VERIFY((gate = test::shown<PermissionCheckerView>(window.host())));
        QVERIFY(!gate->isGranted());
        QTRY_VERIFY(gate->deniedPage()->isVisible());
    }

    // Without any printer the preview shows the labels, on both screens, and saves their PDF: the
    // saved file reads back with the labels' names.
    void previewWithoutAPrinter_data() { bothScreens(); }
    void previewWithoutAPrinter() {
        QFETCH(QString, route);
        ToastRecorder toasts;
        test::SharedPaths files;
        labelTemplate();
        LabelLinesController* c = route == "/print-labels"
                                      ? static_cast<LabelLinesController*>(
                                            open<PrintLabelsController>(route, {1366, 768}, QVariant(purchase())))
                                      : open<PrintLabelsV2Controller>(route, {1366, 768}, QVariant(purchase()));
        QVERIFY(c);
        QVERIFY(c->printerUrl.isEmpty());
        c->startPrint2();
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelPreviewPage")));
        // Waits up to 20 seconds in place of the usual five, as the PDF has to be ready before
        // this widget shows.
        QTRY_VERIFY_WITH_TIMEOUT(test::shown<PdfPreviewCommon>(window.host(), QStringLiteral("labelPreviewPdf")),
                                 20000);
        // The preview says nothing about the missing printer, whereas printHandler without one
        // gives a toast.
        QVERIFY(toasts.messages().isEmpty());
        QAbstractButton* saveFile = nullptr;
        QTRY_VERIFY((saveFile = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPreviewSave"))) &&
                    saveFile->isEnabled());
        save(window.host(), route == "/print-labels" ? QStringLiteral("first_preview_no_printer")
                                                     : QStringLiteral("second_preview_no_printer"));
        saveFile->click();
        QCOMPARE(files.saved.size(), 1);
        QCOMPARE(files.savedNames, QStringList{QStringLiteral("document.pdf")});
        Probe probe;
        // simplified() turns line breaks and runs of spaces into single spaces, so "Masala Tea
        // 250g" still matches when a label wraps it over two lines.
        const QString text = Probe::text(probe.write(files.saved.first())).simplified();
        QVERIFY2(text.contains(QStringLiteral("Masala Tea 250g")) && text.contains(QStringLiteral("Cotton Shirt")),
                 qPrintable(text));
    }
};

KEMORA_TEST_MAIN(TestLabelScreensBoth)
}  // namespace tst_label_screens_both

#include "tst_label_screens_both.moc"
