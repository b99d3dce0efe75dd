// The second label screen's controller, opened on its route against a real HTTP server: products
// picked, the count read back, the kept sheet settings, and a price code's failure naming its cause.
#include "app/modules/labels/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "tests/app/modules/labels/kit/label_lines_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>

namespace tst_print_labels_v2_lines {

using namespace kemora;
using namespace kemora::test::label_lines;

// Calls the controller's own handlers and writes into its text fields, then judges the outcome by
// its label lines, the stored settings, the toasts and the words in the recorded PDF. A picked
// product becomes a line in labelItems, and a print takes the counts from the fields back into
// those lines before the sheet is built. The printing tests create their job recorder before the
// route is opened and set a printer before calling printHandler. The session and the registry come
// from outside the controller, so a test can change the price code between prints or drop the
// controller and open a second one.
class TestPrintLabelsV2Lines : public test::label_lines::LabelLinesTest {
    Q_OBJECT

private Q_SLOTS:
    void secondScreenPicks() {
        test::ToastRecorder toasts;
        auto* c = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(c);
        const QList<ProductModel> found = search();
        c->selectProductHandler(found[1]);
        QCOMPARE(c->labelItems.size(), 1);
        // This reference points into the list, so it is read only before the next pick adds a
        // line.
        const BarcodeItemModel& line = c->labelItems.at(0);
        QCOMPARE(line.subSku.value_or(QString()), QStringLiteral("SH-A"));
        QCOMPARE(line.labelCount.value_or(0), qint64(1));
        // A product without variations must leave both fields unset, not set to empty text.
        QVERIFY(!line.variation1Key && !line.variation1Value);
        QVERIFY(toasts.toasts.isEmpty());
        c->selectProductHandler(found[3]);
        QCOMPARE(c->labelItems.at(1).subSku.value_or(QString()), QStringLiteral("CAP"));
        // Typing a count updates the line and the total at once; letters leave it.
        c->countEdited(0, QStringLiteral("4"));
        // The first line now counts 4 and the cap still has its initial 1, hence 5.
        QCOMPARE(c->totalsText(), QStringLiteral("5 Labels from 2 items"));
        c->countEdited(0, QStringLiteral("x"));
        // The rejected "x" keeps the earlier 4 on the line, so the total is still 4 + 1.
        QCOMPARE(c->totalLabels(), qint64(5));
    }

    void countsReadBack_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("labels");  // of the first line; -1: nothing printed
        QTest::addColumn<int>("count");   // the line's count read back
        QTest::newRow("empty is one") << "" << 1 << 1;
        // The line keeps -2 as its count but adds no label. The job still goes out, because the
        // second product has one label to print.
        QTest::newRow("negative is none") << "-2" << 0 << -2;
        QTest::newRow("plus sign") << "+3" << 3 << 3;
        // Letters stop the whole print, the second product included, and the line stays at the 1
        // it got when picked.
        QTest::newRow("letters") << "ab" << -1 << 1;
    }
    void countsReadBack() {
        QFETCH(QString, typed);
        QFETCH(int, labels);
        QFETCH(int, count);
        LabelPrintService service;
        test::ToastRecorder toasts;
        auto* c = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(c);
        const QList<ProductModel> found = search();
        c->selectProductHandler(found[0]);  // "TEA"
        c->selectProductHandler(found[3]);  // "CAP", one label
        c->setPrinter(QStringLiteral("Shelf"));
        // The text goes straight into the field and not through countEdited, so this covers the
        // reading back that printHandler does itself.
        c->countFields[0]->setText(typed);
        // Clears what opening and picking may have shown, since the whole message list is compared
        // below.
        toasts.clear();
        test::await(c->printHandler());
        if (labels < 0) {
            QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Something went wrong (ST1)")});
            QVERIFY(service.jobs.isEmpty());
            // No row expects -9, so a line that lost its count fails here and cannot pass as a
            // real value.
            QCOMPARE(c->labelItems.at(0).labelCount.value_or(-9), qint64(count));
            return;
        }
        QCOMPARE(service.jobs.size(), 1);
        QCOMPARE(service.jobs[0].printer, QStringLiteral("Shelf"));
        QCOMPARE(service.jobs[0].jobName, QStringLiteral("Document"));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Success")});
        const QStringList printed = words(service.jobs[0].pdf);
        // Each label carries its product's code once as a word, so counting the word counts the
        // labels: "+3" must give three.
        QCOMPARE(occurrences(printed, QStringLiteral("TEA")), labels);
        QCOMPARE(occurrences(printed, QStringLiteral("CAP")), 1);
        QCOMPARE(c->labelItems.at(0).labelCount.value_or(-9), qint64(count));
    }

    // Edits the settings, drops the controller and opens a new one, so what the second one shows
    // must come from storage and not from memory.
    void settingsComeBack() {
        auto* c = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(c);
        QCOMPARE(c->fontSizeField.text.value(), QStringLiteral("7"));
        QCOMPARE(c->numberOfItemPerPage(), 65);
        c->settingEdited(c->itemPerRowField, QStringLiteral("3"));
        // An emptied field is a value of its own: it has to come back empty and not as the
        // default.
        c->settingEdited(c->verticalPaddingField, QString());
        c->settingEdited(c->fontSizeField, QStringLiteral("9"));
        c->setShowPriceTitle(false);
        QCOMPARE(SharedPref::readString(QStringLiteral("itemPerRow")).value_or(QString()), QStringLiteral("3"));
        window.close();
        // Without this the route could find the old controller still registered, and the checks
        // below would prove nothing about storage. The pointer c is not used after this line.
        Registry::instance().remove<PrintLabelsV2Controller>(true);
        auto* again = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(again);
        QCOMPARE(again->itemPerRowField.text.value(), QStringLiteral("3"));
        QCOMPARE(again->numberOfItemPerRow(), 3);
        QCOMPARE(again->verticalPaddingField.text.value(), QString());
        QCOMPARE(again->fontSizeField.text.value(), QStringLiteral("7"));  // not kept
        QCOMPARE(again->showPriceTitle.value(), false);
        // Left alone above, so it shows that storing one switch does not disturb another.
        QCOMPARE(again->showMrp.value(), true);
        QCOMPARE(again->sheetSettings().itemPerRow, QStringLiteral("3"));
        // The session's values of a build: a location without a currency prints "INR".
        QCOMPARE(again->sheetSession().currency, QStringLiteral("INR"));
        QCOMPARE(again->sheetSession().businessName, QStringLiteral("Kemora Mart"));
    }

    // A price code that cannot be formed names its cause in place of ST2.
    void priceCodeFailureNamesTheCause() {
        LabelPrintService service;
        test::ToastRecorder toasts;
        session->barcodeEecryptedCode.set(QStringLiteral("ABCDE"));
        auto* c = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(c);
        c->selectProductHandler(search()[0]);  // sale price 120: the digit 2 is covered, 1 and 0 too
        c->setPrinter(QStringLiteral("Shelf"));
        test::await(c->printHandler());
        QCOMPARE(service.jobs.size(), 1);
        // Letters stand for digits by position from 0, so "AB" covers only 0 and 1, and the price
        // 120 fails at its 2. The line is already picked, so the code must be read anew at each
        // print.
        session->barcodeEecryptedCode.set(QStringLiteral("AB"));
        toasts.clear();
        test::await(c->printHandler());
        // Still the one job of the first print: the failure comes before anything reaches the
        // printer.
        QCOMPARE(service.jobs.size(), 1);
        // One message only, so the cause replaces the general error and is not shown beside it.
        QCOMPARE(toasts.messages().size(), 1);
        QVERIFY2(toasts.messages()[0].contains(QStringLiteral("no letter for the digit 2")),
                 qPrintable(toasts.messages()[0]));
    }
};

KEMORA_TEST_MAIN(TestPrintLabelsV2Lines)
}  // namespace tst_print_labels_v2_lines

#include "tst_print_labels_v2_lines.moc"
