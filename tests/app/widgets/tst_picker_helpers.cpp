// The date, time and barcode pickers: where they open, what they return, and the scanner page.
#include "app/helpers/barcode_scan_source.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/picker_helpers.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/scripted_scan_source.h"
#include "tests/support/test_main.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_picker_helpers {
using namespace kemora;

namespace {

using ScriptedSource = test::ScriptedScanSource;

// Polls until a W exists under the host, because the pickers may open some time after the call
// that starts them. The search runs anew on each poll, so a wait that ends without a match leaves
// null, which the callers check before using the result.
template <class W>
W* waitForChild(QWidget* host) {
    W* found = nullptr;
    test::waitUntil([&] { return (found = host->findChild<W*>()) != nullptr; });
    return found;
}

// Clicks each SaveButton under the host, so a test needs no object name. With no such button
// nothing is clicked, and the picker is left without an answer.
void pressOk(QWidget* host) {
    for (auto* button : host->findChildren<SaveButton*>()) button->click();
}

}  // namespace

// The tests share one order of steps: start the helper and keep its pending result, act on the
// widgets it opened, then await the result. Awaiting first would leave nobody to press the buttons
// or feed the codes.
class TestPickerHelpers : public QObject {
    Q_OBJECT

    RouteTable m_table{{}};
    // Declared after m_table because open() is given the table's address: members are destroyed in
    // reverse order, so the table outlives the window.
    test::HostWindow m_window;

private Q_SLOTS:
    void init() {
        // A fixed clock lets the start values of the date and time pickers be compared exactly.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 5, 15), QTime(9, 41)); });
        QVERIFY(m_window.open(QString(), QSize(1000, 900), &m_table));
    }
    // QtTest runs this after a failed test too, so the clock and the scan factory are restored
    // even when a QVERIFY returned early. The factories set below capture locals of their test by
    // reference and must not stay installed after it.
    void cleanup() {
        m_window.close();
        timing::setNowOverride({});
        setBarcodeScanSourceFactory({});
    }

    void datePickerOpensOnTodayWithinItsRange() {
        auto pending = selectDateHandler();
        auto* calendar = waitForChild<QCalendarWidget>(m_window.host());
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), QDate(2024, 5, 15));
        QCOMPARE(calendar->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2101, 1, 1));
        // One day inside the upper limit of 2101-01-01. The date is returned only once the save
        // button is pressed.
        calendar->setSelectedDate(QDate(2100, 12, 31));
        pressOk(m_window.host());
        const std::optional<QDate> chosen = test::await(std::move(pending));
        QCOMPARE(chosen, std::optional<QDate>(QDate(2100, 12, 31)));
    }

    void closingWithoutChoiceGivesNothing_data() {
        QTest::addColumn<bool>("date");
        QTest::newRow("date picker") << true;
        QTest::newRow("time picker") << false;
    }
    void closingWithoutChoiceGivesNothing() {
        QFETCH(bool, date);
        if (date) {
            auto pending = selectDateHandler();
            QVERIFY(waitForChild<QCalendarWidget>(m_window.host()));
            // Escape goes to the calendar first and the cancel buttons are looked up afterwards,
            // so the loop clicks whichever are still there and does nothing if there are none.
            QTest::keyClick(m_window.host()->findChild<QCalendarWidget*>(), Qt::Key_Escape);
            for (auto* cancel : m_window.host()->findChildren<CancelButton*>()) cancel->click();
            // The calendar has a selected date from the start, yet leaving it must give an empty
            // optional and not that date.
            QVERIFY(!test::await(std::move(pending)).has_value());
        } else {
            auto pending = selectTimeHandler();
            QVERIFY(waitForChild<QTimeEdit>(m_window.host()));
            for (auto* cancel : m_window.host()->findChildren<CancelButton*>()) cancel->click();
            QVERIFY(!test::await(std::move(pending)).has_value());
        }
    }

    void timePickerStartsNowAndReadsLightInDarkMode() {
        auto pending = selectTimeHandler();
        auto* edit = waitForChild<QTimeEdit>(m_window.host());
        QVERIFY(edit);
        // 09:41 comes from the clock set in init().
        QCOMPARE(edit->time(), QTime(9, 41));
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::white));
        edit->setTime(QTime(18, 5));
        pressOk(m_window.host());
        QCOMPARE(test::await(std::move(pending)), std::optional<QTime>(QTime(18, 5)));
    }

    void scannerSkipsEmptyAndCancelledCodesAndTakesTheFirstReal() {
        int stops = 0;
        ScriptedSource* source = nullptr;
        // The factory hands the source over to its caller, and the test keeps only a borrowed
        // pointer through which it plays the camera.
        setBarcodeScanSourceFactory([&] {
            auto made = std::make_unique<ScriptedSource>(&stops);
            source = made.get();
            return made;
        });
        auto pending = scanBarcodeHelper();
        // The factory may run later than the call to the helper. Until it does, source is null and
        // scan() must not be called on it.
        QVERIFY(test::waitUntil([&] { return source != nullptr; }));
        // Four readings that are no code: the cancel mark, nothing, white space alone, and the
        // cancel mark with a line end. The last shows that the text is trimmed before it is
        // compared with "-1".
        source->scan(QStringLiteral("-1"));
        source->scan(QString());
        source->scan(QStringLiteral(" \r\n"));
        source->scan(QStringLiteral("-1\n"));
        QVERIFY(m_window.host()->findChild<QWidget*>(QStringLiteral("scannerPage")));  // still scanning
        // The line end a scanner puts after a code is not handed back with it.
        source->scan(QStringLiteral("EMP-0042\r\n"));
        source->scan(QStringLiteral("EMP-0043"));  // reported after acceptance: ignored
        QCOMPARE(test::await(std::move(pending)), QStringLiteral("EMP-0042"));
        // The source counts its stops through the pointer given to it. The check asks for at least
        // one, so a second stop on the way out does no harm.
        QVERIFY(stops >= 1);  // the camera is released
    }

    // The variation picker's scan: a code becomes its search; leaving the scanner keeps the search.
    void variationSearchTakesAScannedCode() {
        ScriptedSource* source = nullptr;
        setBarcodeScanSourceFactory([&] {
            auto made = std::make_unique<ScriptedSource>();
            source = made.get();
            return made;
        });
        auto* c = Registry::instance().put<SelectVariationController>();
        ProductVariationModel a, b;
        a.id = QStringLiteral("a");
        a.subSku = QStringLiteral("AB-1");
        b.id = QStringLiteral("b");
        b.subSku = QStringLiteral("CD-2");
        c->setDataOnInit({a, b});
        auto scanned = c->scanBarcodeSku();
        QVERIFY(test::waitUntil([&] { return source != nullptr; }));
        // Lower case on purpose: "cd-2" has to find the sub SKU "CD-2" and leave out "AB-1", so
        // one of the two variations stays shown.
        source->scan(QStringLiteral("cd-2"));
        test::await(std::move(scanned));
        QCOMPARE(c->searchController.text(), QStringLiteral("cd-2"));
        QCOMPARE(c->shownVariations.size(), 1);
        // Without this reset the next wait would be met at once by the pointer from the first
        // scan, before the second scanner had opened.
        source = nullptr;
        auto left = c->scanBarcodeSku();
        QVERIFY(test::waitUntil([&] { return source != nullptr; }));
        QVERIFY(m_window.nav()->back());
        test::await(std::move(left));
        QCOMPARE(c->searchController.text(), QStringLiteral("cd-2"));
        QCOMPARE(c->shownVariations.size(), 1);
        // The registry is shared by the whole process, so the controller is taken out again before
        // other tests run.
        Registry::instance().remove<SelectVariationController>(true);
        setBarcodeScanSourceFactory({});
    }

    // No factory is set here, so the helper falls back on what it does without one. Leaving the
    // page gives an empty string, as this helper returns plain text and not an optional.
    void scannerWithoutCameraReturnsEmptyTextWhenLeft() {
        auto pending = scanBarcodeHelper();
        auto* error = waitForChild<QLabel>(m_window.host());
        QVERIFY(error);
        QVERIFY(m_window.host()->findChild<QLabel*>(QStringLiteral("scannerError")));
        QVERIFY(m_window.nav()->back());
        QCOMPARE(test::await(std::move(pending)), QString());
    }

    void scannerWindowIsCentredWithItsBottomBar() {
        int stops = 0;
        // The page is built directly, outside the navigator, and has no parent, so the unique_ptr
        // owns it.
        std::unique_ptr<QWidget> page(createScannerPage(std::make_unique<ScriptedSource>(&stops), {}));
        page->resize(1000, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto* bar = page->findChild<QWidget*>(QStringLiteral("scannerBottomBar"));
        QVERIFY(bar);
        QCOMPARE(bar->height(), 80);
        // QRect::bottom() is top + height - 1: a bar 80 high at the foot of a page 900 high starts
        // at 820 and ends at 899.
        QCOMPARE(bar->geometry().bottom(), 899);
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("scannerCaption"))->text(),
                 QStringLiteral("Scan QR Code To Continue Punching"));
        // The surround is darkened and the window in the middle is not.
        const QImage shot = page->grab().toImage();
        const QColor corner = shot.pixelColor(5, 5);
        // The middle of the area above the bar: 1000 / 2 = 500 across and (900 - 80) / 2 = 410
        // down.
        const QColor centre = shot.pixelColor(500, 410);
        QVERIFY2(corner.lightness() < centre.lightness(), "the surround must be darker than the scan window");
        page->grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("scanner_page_1000x900.png")));
    }
};

KEMORA_TEST_MAIN(TestPickerHelpers)
}  // namespace tst_picker_helpers
#include "tst_picker_helpers.moc"
