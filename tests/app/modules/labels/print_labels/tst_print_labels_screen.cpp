// The first label screen in a window: its print button, the dialogue that says why it has nothing to
// offer, and the screen in a fresh demo against the stand-in.
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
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

namespace tst_print_labels_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::label_screens;

class TestPrintLabelsScreen : public test::label_screens::LabelScreensTest {
    Q_OBJECT

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Small: a tap prints at once, a long press opens the preview; large: a tap opens the dialogue.
    void firstScreenPrintButton() {
        JobRecorder jobs;
        ToastRecorder toasts;
        labelTemplate();
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"), {400, 800}, QVariant(purchase()));
        QVERIFY(c);
        c->setPrinter(QStringLiteral("Shelf"));
        QAbstractButton* print = nullptr;
        QTRY_VERIFY((print = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPrint"))));
        QTRY_VERIFY(test::shown<QLineEdit>(window.host(), QStringLiteral("labelCount")));
        // Typing a count on the small layout leaves the total; the print reads it back.
        QLineEdit* count = test::shown<QLineEdit>(window.host(), QStringLiteral("labelCount"));
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("1"));
        QCOMPARE(c->totalsText(), QStringLiteral("5 Labels from 2 items"));
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_COMPARE(jobs.jobs.size(), 1);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Success")));
        Probe probe;
        QCOMPARE(int(Probe::text(probe.write(jobs.jobs[0])).count(QStringLiteral("Masala Tea"))), 1);
        QCOMPARE(c->totalsText(), QStringLiteral("3 Labels from 2 items"));
        save(window.host(), QStringLiteral("first_screen"));
        // The long press: the preview page, and no print.
        QTest::mousePress(print, Qt::LeftButton);
        QWidget* preview = nullptr;
        QTRY_VERIFY((preview = test::shown<QWidget>(window.host(), QStringLiteral("labelPreviewPage"))));
        QTest::mouseRelease(print, Qt::LeftButton);
        QTRY_VERIFY(test::shown<PdfPreviewCommon>(window.host(), QStringLiteral("labelPreviewPdf")));
        QTRY_VERIFY(test::readShown<PdfPreviewCommon>(window.host(), {}, &PdfPreviewCommon::pageCount, 0) >= 1);
        QCOMPARE(jobs.jobs.size(), 1);
        save(window.host(), QStringLiteral("first_preview"));
        test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPreviewClose"))->click();
        QTRY_VERIFY(!test::shown<QWidget>(window.host(), QStringLiteral("labelPreviewPage")));
        // Large: the dialogue, which the long press does not open.
        window.host()->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("printLabelsLarge")));
        QTRY_VERIFY((print = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPrint"))));
        save(window.host(), QStringLiteral("first_screen"));
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelPrintDialogue")));
        save(window.host(), QStringLiteral("first_dialogue"));
        QCOMPARE(jobs.jobs.size(), 1);
    }

    // Nothing stored and nothing to be had: the dialogue offers no template and says why (the
    // business has none of the kind, or the list could not be fetched).
    void dialogueWithNothingToOfferSaysWhy_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("why");
        QTest::newRow("none of the kind") << 200 << "No template for this document: add one in the Design Studio";
        QTest::newRow("not fetched") << 500 << "The templates could not be loaded. Check the connection and try again";
    }
    void dialogueWithNothingToOfferSaysWhy() {
        QFETCH(int, status);
        QFETCH(QString, why);
        server->on(QStringLiteral("/design-studio/template/designs"),
                   ScriptedAnswer::json(status == 200 ? QJsonObject{{"success", true}, {"data", QJsonArray{}}}
                                                      : QJsonObject{{"success", false}},
                                        status),
                   "GET");
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"), {1366, 768}, QVariant(purchase()));
        QVERIFY(c);
        QAbstractButton* print = nullptr;
        QTRY_VERIFY((print = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPrint"))));
        QTest::mouseClick(print, Qt::LeftButton);
        QLabel* notice = nullptr;
        QTRY_VERIFY((notice = test::shown<QLabel>(window.host(), QStringLiteral("labelTemplateNotice"))));
        QCOMPARE(notice->text(), why);
        QCOMPARE(test::shown<QComboBox>(window.host(), QStringLiteral("labelTemplateChoice"))->count(), 0);
        // The barcode list of the first generation was asked for.
        const auto asked = std::find_if(server->requests.begin(), server->requests.end(), [](const RecordedRequest& r) {
            return r.path.endsWith(QLatin1String("/design-studio/template/designs")) &&
                   r.query.queryItemValue("type") == QLatin1String("Barcode");
        });
        QVERIFY(asked != server->requests.end());
        QCOMPARE(asked->query.queryItemValue("version"), QStringLiteral("1"));
    }

    // The first screen in a fresh demo: nothing stored on this machine, so its print dialogue
    // fetches the business's barcode templates and offers them with the default chosen; the labels of
    // a purchase's two variants of one product name each variant.
    void firstScreenInAFreshDemo() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        JobRecorder jobs;
        sale_screens::signInWide(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* w = app.window();
        QVERIFY(f.state->barcodeTemplateList.isEmpty());
        QNetworkAccessManager net;
        const QJsonObject bought =
            test::jsonCall(net, m_standin.base(), f.state->token.value(), QStringLiteral("purchase/single?id=pl-1"))
                .value("data")
                .toObject();
        QVERIFY(!bought.isEmpty());
        auto task = app.navigator()->pushNamed(QStringLiteral("/print-labels"), QVariant(bought));
        Q_UNUSED(task);
        PrintLabelsController* c = nullptr;
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<PrintLabelsController>()));
        QTRY_COMPARE(c->labelItems.size(), 3);
        QAbstractButton* print = nullptr;
        QTRY_VERIFY((print = test::shown<QAbstractButton>(w, QStringLiteral("labelPrint"))));
        QTest::mouseClick(print, Qt::LeftButton);
        QComboBox* choice = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((choice = test::shown<QComboBox>(w, QStringLiteral("labelTemplateChoice"))), 10000);
        QStringList offered;
        for (int i = 0; i < choice->count(); ++i) offered << choice->itemText(i);
        QCOMPARE(offered, (QStringList{QStringLiteral("Barcode Classic"), QStringLiteral("Barcode Compact")}));
        QCOMPARE(choice->currentText(), QStringLiteral("Barcode Classic"));
        QVERIFY(!test::shown<QLabel>(w, QStringLiteral("labelTemplateNotice")));
        save(w, QStringLiteral("first_fresh_demo_dialogue"));
        // The preview without a printer shows the labels; closed, the screen is back.
        test::shown<QAbstractButton>(w, QStringLiteral("labelPrintPreview"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(test::shown<PdfPreviewCommon>(w, QStringLiteral("labelPreviewPdf")), 20000);
        QVERIFY(!toasts.messages().contains(QStringLiteral("Something went wrong (ST2)")));
        save(w, QStringLiteral("first_fresh_demo_preview"));
        test::shown<QAbstractButton>(w, QStringLiteral("labelPreviewClose"))->click();
        QTRY_VERIFY(!test::shown<QWidget>(w, QStringLiteral("labelPreviewPage")));
        // With a printer, "Yes" prints through the default template: each variant named.
        c->setPrinter(QStringLiteral("Shelf"));
        QTRY_VERIFY(!test::shown<QWidget>(w, QStringLiteral("labelPrintDialogue")));
        QTest::mouseClick(print, Qt::LeftButton);
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(w, QStringLiteral("labelPrintYes"))));
        yes->click();
        QTRY_COMPARE_WITH_TIMEOUT(jobs.jobs.size(), 1, 20000);
        Probe probe;
        const QString printed = Probe::text(probe.write(jobs.jobs[0])).simplified();
        QVERIFY2(printed.contains(QStringLiteral("Cotton Shirt Red M")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Cotton Shirt Red L")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Masala Tea 250g")), qPrintable(printed));
        // The demo's labels share one sheet, each with its code as a barcode that reads back.
        const QString path = probe.write(jobs.jobs[0]);
        QCOMPARE(Probe::pageSizes(path).size(), 1);
        QStringList skus;
        for (const auto& item : c->labelItems) skus << item.sku.value_or(QString());
        const QString read = test::readCode128(probe.render(path, 1, 200));
        QVERIFY2(!read.isEmpty() && skus.contains(read),
                 qPrintable(read + QStringLiteral(" of ") + skus.join(QLatin1Char(','))));
    }
};

KEMORA_TEST_MAIN(TestPrintLabelsScreen)
}  // namespace tst_print_labels_screen

#include "tst_print_labels_screen.moc"
