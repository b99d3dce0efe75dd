// Both label screens' controllers, each opened on its route against a real HTTP server: lines from a
// purchase (a line without batches refused, a purchase of thousands), removal and the totals, the
// print's checks through a recording print service (and one that refuses), and the printer choice
// kept per screen.
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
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

namespace tst_label_lines_controller {

using namespace kemora;
using namespace kemora::test::label_lines;

class TestLabelLinesBothScreens : public test::label_lines::LabelLinesTest {
    Q_OBJECT

private Q_SLOTS:
    void purchaseLines_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("first screen") << "/print-labels";
        QTest::newRow("second screen") << "/print-labels-v2";
    }
    void purchaseLines() {
        QFETCH(QString, route);
        test::ToastRecorder toasts;
        LabelLinesController* c =
            route == "/print-labels"
                ? static_cast<LabelLinesController*>(open<PrintLabelsController>(route, QVariant(purchase())))
                : open<PrintLabelsV2Controller>(route, QVariant(purchase()));
        QVERIFY(c);
        QTRY_COMPARE(c->labelItems.size(), 2);
        QCOMPARE(occurrences(toasts.messages(), QStringLiteral("Product Variations details not found")), 1);
        QCOMPARE(c->countFields.size(), size_t(2));
        QCOMPARE(c->labelItems.at(0).labelCount.value_or(-1), qint64(2));  // 2.7 purchased
        QCOMPARE(c->countFields[0]->text.value(), QStringLiteral("2"));
        QCOMPARE(c->labelItems.at(1).labelCount.value_or(-1), qint64(0));  // none purchased
        QCOMPARE(c->countFields[1]->text.value(), QStringLiteral("0"));
        QCOMPARE(c->labelItems.at(1).subSku.value_or(QString()), QStringLiteral("SKU-1001-M"));
        QCOMPARE(c->labelItems.at(1).isVariable.value_or(false), true);
        QCOMPARE(c->labelItems.at(1).variation1Value.value_or(QString()), QStringLiteral("M"));
        QCOMPARE(c->totalsText(), QStringLiteral("2 Labels from 2 items"));
    }

    // A purchase of thousands of batches: the lines table builds only the rows in view, every line
    // is reached by scrolling, and the last one's removal takes that line.
    void purchaseOfThousands_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QSize>("size");
        QTest::newRow("first screen, 1366 x 768") << "/print-labels" << QSize(1366, 768);
        QTest::newRow("first screen, 400 x 800") << "/print-labels" << QSize(400, 800);
        QTest::newRow("second screen, 1366 x 768") << "/print-labels-v2" << QSize(1366, 768);
    }
    void purchaseOfThousands() {
        QFETCH(QString, route);
        QFETCH(QSize, size);
        // Two thousand lines are dozens of screenfuls: a table that built every row, or left
        // some out of reach, fails here as it would at any larger count.
        constexpr int kLines = 2000;
        QJsonArray variations;
        for (int i = 0; i < kLines; ++i)
            variations.append(batch(QStringLiteral("PUR-%1").arg(i, 4, 10, QLatin1Char('0')), i % 5 + 1));
        const QJsonObject tea{{"_id", "p-tea"}, {"name", "Masala Tea"}, {"sku", "SKU-1002"}, {"isVariable", false}};
        const QJsonObject bought{{"_id", "pu-big"},
                                 {"itemLines", QJsonArray{QJsonObject{{"product", tea}, {"variations", variations}}}}};
        LabelLinesController* c =
            route == "/print-labels"
                ? static_cast<LabelLinesController*>(open<PrintLabelsController>(route, QVariant(bought), size))
                : open<PrintLabelsV2Controller>(route, QVariant(bought), size);
        QVERIFY(c);
        QTRY_COMPARE(c->labelItems.size(), kLines);
        const auto table = [this]() -> LazyCardGrid* {
            for (auto* t : window.host()->findChildren<LazyCardGrid*>(QStringLiteral("labelLinesTable")))
                if (t->isVisible() && !t->builtIndexes().isEmpty()) return t;
            return nullptr;
        };
        QTRY_VERIFY(table() && table()->count() == kLines);
        LazyCardGrid* lines = table();
        // A row is 34 high and 6 apart: a screenful and a row either side.
        const int bound = lines->viewport()->height() / 40 + 4;
        QSet<int> seen;
        QScrollBar* bar = lines->verticalScrollBar();
        for (;;) {
            const QList<int> built = lines->builtIndexes();
            QVERIFY2(built.size() <= bound, qPrintable(QStringLiteral("%1 rows built").arg(built.size())));
            for (int i : built) seen.insert(i);
            if (bar->value() >= bar->maximum()) break;
            bar->setValue(bar->value() + lines->viewport()->height());
            // What the event loop does between two scrolls of a person's: the posted layouts and
            // paints, and the rows scrolled away deleted.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(seen.size(), kLines);
        QWidget* last = lines->card(kLines - 1);
        QVERIFY(last && last->isVisible());
        QVERIFY(lines->viewport()->rect().contains(QRect(last->mapTo(lines->viewport(), QPoint(0, 0)), last->size())));
        QCOMPARE(last->findChild<QLineEdit*>(QStringLiteral("labelCount"))->text(),
                 QString::number((kLines - 1) % 5 + 1));
        test::saveSettled(window.host(), QStringLiteral("label_lines_end_") + route.mid(1));
        auto* remove = last->findChild<QAbstractButton*>(QStringLiteral("removeLabelLine"));
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_COMPARE(c->labelItems.size(), kLines - 1);
        QCOMPARE(c->labelItems.at(kLines - 2).subSku.value_or(QString()), QStringLiteral("PUR-1998"));
        QTRY_COMPARE(table()->count(), kLines - 1);
    }

    void printChecks_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("first screen") << "/print-labels";
        QTest::newRow("second screen") << "/print-labels-v2";
    }
    // Without a printer print does not proceed, and the preview does (it needs none); a refusing
    // printer gives ST2 alone.
    void printChecks() {
        QFETCH(QString, route);
        LabelPrintService service;
        test::ToastRecorder toasts;
        templates();
        LabelLinesController* c =
            route == "/print-labels"
                ? static_cast<LabelLinesController*>(open<PrintLabelsController>(route, QVariant(purchase())))
                : open<PrintLabelsV2Controller>(route, QVariant(purchase()));
        QVERIFY(c);
        QTRY_COMPARE(c->labelItems.size(), 2);
        toasts.clear();
        test::await(c->printHandler());
        QCOMPARE(toasts.messages(), (QStringList{QStringLiteral("Printer is not available/configured")}));
        QVERIFY(service.jobs.isEmpty());
        QCOMPARE(window.nav()->currentName(), route);
        c->setPrinter(QStringLiteral("Front"));
        service.refuse = true;
        toasts.clear();
        test::await(c->printHandler());
        QCOMPARE(service.jobs.size(), 1);
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Something went wrong (ST2)")});
    }

    // Each screen keeps its own printer, chosen in the sheet of the system's printers.
    void printerPerScreen() {
        LabelPrintService service;
        service.printers = {{.url = QStringLiteral("ipp://shelf"), .name = QStringLiteral("Shelf")},
                            {.url = QStringLiteral("ipp://desk"), .name = QStringLiteral("Desk")}};
        test::ToastRecorder toasts;
        auto* first = open<PrintLabelsController>(QStringLiteral("/print-labels"));
        QVERIFY(first);
        QVERIFY(first->printerUrl.isEmpty());
        auto task = first->getPrinters();
        Q_UNUSED(task);
        QList<QAbstractButton*> rows;
        QTRY_COMPARE((rows = window.host()->findChildren<QAbstractButton*>(QStringLiteral("printerRow"))).size(), 2);
        QCOMPARE(rows[1]->property("printerUrl").toString(), QStringLiteral("ipp://desk"));
        rows[1]->click();
        QCOMPARE(first->printerUrl, QStringLiteral("ipp://desk"));
        QVERIFY(toasts.messages().contains(QStringLiteral("Printer ipp://desk has been cofigured!")));
        QTRY_VERIFY(window.host()->findChildren<QAbstractButton*>(QStringLiteral("printerRow")).isEmpty());
        window.close();
        Registry::instance().remove<PrintLabelsController>(true);
        auto* second = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(second);
        QVERIFY(second->printerUrl.isEmpty());
        second->setPrinter(QStringLiteral("ipp://shelf"));
        QCOMPARE(SharedPref::readString(QStringLiteral("labelPrinterUrl")).value_or(QString()),
                 QStringLiteral("ipp://desk"));
        QCOMPARE(SharedPref::readString(QStringLiteral("labelPrinterUrlV2")).value_or(QString()),
                 QStringLiteral("ipp://shelf"));
    }
};

KEMORA_TEST_MAIN(TestLabelLinesBothScreens)
}  // namespace tst_label_lines_controller

#include "tst_label_lines_controller.moc"
