// The second label screen in a window: its options, and end to end against the stand-in.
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

namespace tst_print_labels_v2_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::label_screens;

// Works the screen through its real widgets, found by object name, and checks both what they show
// and what the controller and the stored settings hold. One test opens the route in the fixture's
// window with a purchase as its argument; the other signs in to the whole program and starts from
// an empty screen. Layout changes, loading and printing finish later than the call that starts
// them, so the tests poll for a result before they take the next step. The printed sheet is judged
// by its pixels, cell by cell.
class TestPrintLabelsV2Screen : public test::label_screens::LabelScreensTest {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before and cleanup after each test function, so both tests start from a
    // new fixture state.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The options panel shows under "More Options"; a change of a field is stored at once.
    void secondScreenOptions() {
        auto* c = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"), {1366, 768}, QVariant(purchase()));
        QVERIFY(c);
        QAbstractButton* more = nullptr;
        QTRY_VERIFY((more = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelMoreOptions"))));
        // The panel must be absent first, or finding it after the click would prove nothing.
        QVERIFY(!test::shown<QWidget>(window.host(), QStringLiteral("labelOptionsPanel")));
        save(window.host(), QStringLiteral("second_screen"));
        more->click();
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelOptionsPanel")));
        // Each of the first five fields follows the icon of what it sets.
        const QList<QPair<QString, IconKind>> marks{{"labelFontSize", IconKind::textSize},
                                                    {"labelMaxLines", IconKind::alignLeft},
                                                    {"labelBarcodeHeight", IconKind::barcode},
                                                    {"labelHeight", IconKind::heightArrows},
                                                    {"labelWidth", IconKind::widthArrows}};
        // The icon labels are named after their field plus "Icon". Each is compared pixel for
        // pixel with the same icon drawn in the primary colour at size 18, so a change of size or
        // colour on the screen has to be made here too.
        for (const auto& [name, kind] : marks) {
            auto* mark = test::shown<QLabel>(window.host(), name + QStringLiteral("Icon"));
            QVERIFY2(mark && mark->text().isEmpty(), qPrintable(name));
            QCOMPARE(mark->pixmap().toImage(), iconPixmap(kind, ThemeHelper::primaryColor(), 18).toImage());
        }
        auto* perRow = test::shown<QLineEdit>(window.host(), QStringLiteral("labelItemPerRow"));
        QVERIFY(perRow);
        // Selecting first makes the typed digit replace the old value; otherwise it would be added
        // to it.
        perRow->selectAll();
        QTest::keyClicks(perRow, QStringLiteral("4"));
        // Read right after the key press, with no Enter and no change of focus, so the edit itself
        // must do the storing.
        QCOMPARE(SharedPref::readString(QStringLiteral("itemPerRow")).value_or(QString()), QStringLiteral("4"));
        QCOMPARE(c->itemPerRowField.text.value(), QStringLiteral("4"));
        // Typing a count updates the total at once here.
        QLineEdit* count = test::shown<QLineEdit>(window.host(), QStringLiteral("labelCount"));
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("6"));
        // The first line's 6 and the second line's untouched 2 make 8.
        QTRY_COMPARE(test::shownText<QLabel>(window.host(), QStringLiteral("labelTotals")),
                     QStringLiteral("8 Labels from 2 items"));
        save(window.host(), QStringLiteral("second_options"));
        // The options panel alone at the small size.
        window.host()->resize(400, 800);
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("printLabelsV2Small")));
        save(window.host(), QStringLiteral("second_screen"));
        window.host()->resize(1366, 768);
        // The panel is open again without another click, so its open state outlives the change of
        // layout.
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelOptionsPanel")));
        QWidget* panel = test::shown<QWidget>(window.host(), QStringLiteral("labelOptionsPanel"));
        // Unparenting makes the panel a window of its own and ends the parent's ownership, so the
        // unique_ptr below can own it without a double delete. It also hides the widget, which is
        // why show() follows.
        panel->setParent(nullptr);
        std::unique_ptr<QWidget> owner(panel);
        panel->resize(400, 800);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        save(panel, QStringLiteral("options_panel"));
        panel->resize(1366, 768);
        save(panel, QStringLiteral("options_panel"));
    }

    // The second screen in the program's window on the stand-in: two products picked through the
    // search, their counts set, printed on a PDF-file printer; the printed page has a label in the
    // first five cells and none after.
    void endToEndAgainstTheStandin() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        sale_screens::signInWide(app, f);
        // A failed check inside signInWide returns only from that helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed()) return;
        QWidget* w = app.window();
        auto task = app.navigator()->pushNamed(QStringLiteral("/print-labels-v2"));
        Q_UNUSED(task);
        PrintLabelsV2Controller* c = nullptr;
        // The route registers its controller some time after the push, so the registry is polled
        // until it is there.
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<PrintLabelsV2Controller>()));
        PickerCore* picker = nullptr;
        QTRY_VERIFY((picker = test::shown<PickerCore>(w, QStringLiteral("labelProductSearch"))));
        for (const QString& text : {QStringLiteral("Masala"), QStringLiteral("Cotton")}) {
            picker->lineEdit()->setFocus();
            QTest::keyClicks(picker->lineEdit(), text);
            // Both conditions are needed: options without the loading check could belong to an
            // earlier search, and a finished search may have found nothing to choose.
            QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0, 10000);
            picker->choose(0);
            // The field empties once the pick is taken. Typing "Cotton" before that would append
            // it to the first search text.
            QTRY_COMPARE(picker->lineEdit()->text(), QString());
        }
        QCOMPARE(c->labelItems.size(), 2);
        // The lines exist in the controller before their rows need to exist in the window, so the
        // fields are awaited before they are collected.
        QTRY_COMPARE(w->findChildren<QLineEdit*>(QStringLiteral("labelCount")).size(), 2);
        const QList<QLineEdit*> counts = w->findChildren<QLineEdit*>(QStringLiteral("labelCount"));
        counts[0]->selectAll();
        QTest::keyClicks(counts[0], QStringLiteral("3"));
        counts[1]->selectAll();
        QTest::keyClicks(counts[1], QStringLiteral("2"));
        QTRY_COMPARE(test::shownText<QLabel>(w, QStringLiteral("labelTotals")),
                     QStringLiteral("5 Labels from 2 items"));
        save(w, QStringLiteral("second_end_to_end"));
        // The printer: a PDF file.
        Probe probe;
        const QString printed = probe.path(QStringLiteral("printed.pdf"));
        printing::QtSystemPrintService service;
        // Ignores the printer name it is given, so whatever name setPrinter receives below, the
        // output lands in this file. The path is captured by value.
        service.printerFactory = [printed](const QString&) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(printed);
            return p;
        };
        // Installed by address, so the service has to stay alive until it is uninstalled.
        printing::SystemPrintService::install(&service);
        c->setPrinter(QStringLiteral("PDF file"));
        // Drops earlier messages, so that the "Success" awaited below can only come from this
        // print.
        toasts.clear();
        test::shown<QAbstractButton>(w, QStringLiteral("labelPrint"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Success")), 20000);
        printing::SystemPrintService::uninstall(&service);
        QCOMPARE(Probe::pageSizes(printed).size(), 1);
        // The sheet is drawn into the page inside 2 cm margins, kept in proportion.
        const QImage page = probe.render(printed, 1, 72).convertToFormat(QImage::Format_Grayscale8);
        // At 72 dots per inch one pixel is one point, so 20 mm is 20 * 72 / 25.4, about 56.7
        // pixels.
        const double margin = 20 * 72 / 25.4;
        // The sheet is A4 in points, and the tighter direction sets the scale. On an A4 page the
        // width gives about 0.81 and the height about 0.87, so 0.81 applies to both.
        const double fit = std::min((page.width() - 2 * margin) / 595.2756, (page.height() - 2 * margin) / 841.8898);
        const auto inked = [&](int cell) {
            // Cells run left to right, five to a row. Cell 7 is column 2 of row 1: x = 14.1732 + 2
            // * 113.3858 = 240.94 and y = 28.3465 + 60.3998 = 88.75, in sheet points before
            // scaling.
            const double x = 14.1732 + (cell % 5) * 113.3858, y = 28.3465 + (cell / 5) * 60.3998;
            // Shrinks the cell by 5 pixels on each side, so that rounding or ink from a neighbour
            // does not count for it.
            const QRect r(int(margin + x * fit + 5), int(margin + y * fit + 5), int(113.3858 * fit - 10),
                          int(60.3998 * fit - 10));
            int dark = 0;
            for (int yy = r.top(); yy <= r.bottom(); ++yy)
                for (int xx = r.left(); xx <= r.right(); ++xx) dark += qGray(page.pixel(xx, yy)) < 128;
            // Asks for more than 20 dark pixels, so a few stray ones do not make a cell count as
            // printed.
            return dark > 20;
        };
        // Counts of 3 and 2 fill cells 0 to 4, which is exactly the first row.
        for (int cell = 0; cell < 5; ++cell) QVERIFY2(inked(cell), qPrintable(QString::number(cell)));
        // Covers the whole second row and the first two cells of the third, where a surplus label
        // would land.
        for (int cell = 5; cell < 12; ++cell) QVERIFY2(!inked(cell), qPrintable(QString::number(cell)));
    }
};

KEMORA_TEST_MAIN(TestPrintLabelsV2Screen)
}  // namespace tst_print_labels_v2_screen

#include "tst_print_labels_v2_screen.moc"
