// The first label screen's controller, opened on its route against a real HTTP server: products found
// by the search and picked (one batch, the batch dialog, none, a product of thousands of batches), the
// template's generation, the print dialogue's "Yes", and a dispatch that reaches the sheet.
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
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

namespace tst_print_labels_lines {

using namespace kemora;
using namespace kemora::test::label_lines;

class TestPrintLabelsLines : public test::label_lines::LabelLinesTest {
    Q_OBJECT

private Q_SLOTS:
    void firstScreenPicks() {
        test::ToastRecorder toasts;
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"));
        QVERIFY(c);
        QCOMPARE(c->totalsText(), QStringLiteral("0 Labels from 0 items"));
        const QList<ProductModel> found = search();
        QCOMPARE(found.size(), 4);
        // One batch: added at once with one label.
        c->searchField.setText(QStringLiteral("te"));
        c->selectProductHandler(found[0]);
        QCOMPARE(c->labelItems.size(), 1);
        QCOMPARE(c->labelItems.at(0).labelCount.value_or(0), qint64(1));
        QCOMPARE(c->countFields[0]->text.value(), QStringLiteral("1"));
        QVERIFY(toasts.messages().contains(QStringLiteral("Tea Has been added")));
        QCOMPARE(c->searchField.text.value(), QString());
        // No batch: refused, the search text kept.
        c->searchField.setText(QStringLiteral("mu"));
        c->selectProductHandler(found[2]);
        QCOMPARE(c->labelItems.size(), 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Product price details not found")));
        QCOMPARE(c->searchField.text.value(), QStringLiteral("mu"));
        // A batch without a sub-SKU takes the product's SKU.
        c->selectProductHandler(found[3]);
        QCOMPARE(c->labelItems.at(1).subSku.value_or(QString()), QStringLiteral("CAP"));
    }

    // Several batches open the dialog; each tap adds a line whose count is the whole stock, one when
    // that is 0.
    void batchDialog() {
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"));
        QVERIFY(c);
        const QList<ProductModel> found = search();
        c->selectProductHandler(found[1]);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = window.host()->findChild<QWidget*>(QStringLiteral("labelBatchDialog"))) &&
                    dialog->isVisible());
        QList<QAbstractButton*> tiles = dialog->findChildren<QAbstractButton*>(QStringLiteral("labelBatchTile"));
        QCOMPARE(tiles.size(), 3);
        for (QAbstractButton* tile : tiles) tile->click();
        QCOMPARE(c->labelItems.size(), 3);
        QCOMPARE(c->labelItems.at(0).labelCount.value_or(0), qint64(3));  // stock -3.5
        QCOMPARE(c->labelItems.at(1).labelCount.value_or(0), qint64(1));  // stock 0
        QCOMPARE(c->labelItems.at(2).labelCount.value_or(0), qint64(1));  // stock 0.4
        QCOMPARE(c->countFields[2]->text.value(), QStringLiteral("1"));
        QVERIFY(dialog->isVisible());  // stays open for more
        QCOMPARE(c->totalsText(), QStringLiteral("5 Labels from 3 items"));
        // Removing the second of three takes its count field with it.
        c->countFields[2]->setText(QStringLiteral("7"));
        c->removeProductHandler(1);
        QCOMPARE(c->labelItems.size(), 2);
        QCOMPARE(c->countFields.size(), size_t(2));
        QCOMPARE(c->countFields[1]->text.value(), QStringLiteral("7"));
        QCOMPARE(c->labelItems.at(1).subSku.value_or(QString()), QStringLiteral("SH-C"));
        QCOMPARE(c->totalsText(), QStringLiteral("4 Labels from 2 items"));
    }

    // A product of thousands of batches: the dialog builds only the tiles in view, every batch is
    // reached by scrolling, and a tap on the last adds that batch with its stock as the count.
    void batchDialogOfThousands_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("400 x 800") << QSize(400, 800);
    }
    void batchDialogOfThousands() {
        QFETCH(QSize, size);
        // Two thousand batches are dozens of screenfuls of tiles (see purchaseOfThousands).
        constexpr int kBatches = 2000;
        QJsonArray batches;
        for (int i = 0; i < kBatches; ++i)
            batches.append(batch(QStringLiteral("BULK-%1").arg(i, 4, 10, QLatin1Char('0')), 1, i % 7 + 2));
        server->on("/product/search",
                   ScriptedAnswer::json(
                       QJsonObject{{"success", true}, {"data", QJsonArray{product("bulk", "Bulk Socks", batches)}}}));
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"), {}, size);
        QVERIFY(c);
        const QList<ProductModel> found = search();
        QCOMPARE(found.size(), 1);
        c->selectProductHandler(found[0]);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = window.host()->findChild<QWidget*>(QStringLiteral("labelBatchDialog"))) &&
                    dialog->isVisible());
        auto* list = dialog->findChild<LazyCardGrid*>(QStringLiteral("labelBatchList"));
        QVERIFY(list);
        QCOMPARE(list->count(), kBatches);
        QTRY_VERIFY(!list->builtIndexes().isEmpty());
        test::saveSettled(window.host(), QStringLiteral("label_batches_top"));
        // A tile is at least 60 high (its sub-SKU and one variation): a screenful and a row either side.
        const int bound = list->viewport()->height() / 60 + 4;
        QSet<int> seen;
        QScrollBar* bar = list->verticalScrollBar();
        for (;;) {
            const QList<int> built = list->builtIndexes();
            QVERIFY2(built.size() <= bound, qPrintable(QStringLiteral("%1 tiles built").arg(built.size())));
            for (int i : built) seen.insert(i);
            if (bar->value() >= bar->maximum()) break;
            bar->setValue(bar->value() + list->viewport()->height());
            // What the event loop does between two scrolls of a person's: the posted layouts and
            // paints, and the cards scrolled away deleted.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(seen.size(), kBatches);
        QAbstractButton* last = qobject_cast<QAbstractButton*>(list->card(kBatches - 1));
        QVERIFY(last);
        QVERIFY(last->isVisible());
        const QRect inView(last->mapTo(list->viewport(), QPoint(0, 0)), last->size());
        QVERIFY(list->viewport()->rect().contains(inView));
        QCOMPARE(last->findChild<QLabel*>()->text(), QStringLiteral("BULK-1999"));
        test::saveSettled(window.host(), QStringLiteral("label_batches_end"));
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(c->labelItems.size(), 1);
        QCOMPARE(c->labelItems.at(0).subSku.value_or(QString()), QStringLiteral("BULK-1999"));
        QCOMPARE(c->labelItems.at(0).labelCount.value_or(0), qint64(1999 % 7 + 2));
        QVERIFY(dialog->isVisible());
    }

    // The chosen template's generation lays the labels out: version 2 the second, none the first.
    void templateGenerations_data() {
        QTest::addColumn<QString>("templateId");
        QTest::addColumn<QString>("mark");
        QTest::newRow("no version") << "t-first"
                                    << "GENONE";
        QTest::newRow("version 2") << "t-second"
                                   << "GENTWO";
    }
    void templateGenerations() {
        QFETCH(QString, templateId);
        QFETCH(QString, mark);
        templates();
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"), QVariant(purchase()));
        QVERIFY(c);
        QTRY_COMPARE(c->labelItems.size(), 2);
        QCOMPARE(c->selectedTemplateId, QStringLiteral("t-first"));  // the session's default
        c->selectedTemplateId = templateId;
        c->countFields[1]->setText(QStringLiteral("2"));
        QVERIFY(c->readBackCounts());
        const LabelDocument doc = test::await(c->getTemplateData());
        QVERIFY2(doc.ok(), qPrintable(doc.error));
        const QStringList printed = words(doc.bytes);
        QCOMPARE(occurrences(printed, mark), 4);  // 2 + 2 labels
        QVERIFY(!printed.contains(mark == "GENONE" ? QStringLiteral("GENTWO") : QStringLiteral("GENONE")));
        QCOMPARE(labelEngineFor(session->barcodeTemplateList.at(templateId == "t-first" ? 0 : 1)),
                 templateId == "t-first" ? LabelEngine::firstGeneration : LabelEngine::secondGeneration);
    }

    // No template chosen: the print fails with ST2 and no "Success"; "Yes" twice prints twice.
    void printDialogue() {
        LabelPrintService service;
        test::ToastRecorder toasts;
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"), QVariant(purchase()));
        QVERIFY(c);
        QTRY_COMPARE(c->labelItems.size(), 2);
        c->setPrinter(QStringLiteral("Shelf"));
        QVERIFY(c->selectedTemplateId.isEmpty());
        toasts.clear();
        test::await(c->printHandler());
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Something went wrong (ST2)")});
        QVERIFY(service.jobs.isEmpty());
        templates();
        c->showPrintDialogue();
        QWidget* dialogue = nullptr;
        QTRY_VERIFY((dialogue = window.host()->findChild<QWidget*>(QStringLiteral("labelPrintDialogue"))) &&
                    dialogue->isVisible());
        auto* yes = dialogue->findChild<QAbstractButton*>(QStringLiteral("labelPrintYes"));
        QVERIFY(yes);
        c->selectedTemplateId = QStringLiteral("t-first");
        toasts.clear();
        yes->click();
        QTRY_COMPARE(service.jobs.size(), 1);
        yes->click();
        QTRY_COMPARE(service.jobs.size(), 2);
        QCOMPARE(service.jobs[1].jobName, QStringLiteral("Kemora Labels"));
        QTRY_COMPARE(toasts.messages(), (QStringList{QStringLiteral("Success"), QStringLiteral("Success")}));
        QVERIFY(dialogue->isVisible());
    }

    // While the first screen is open the dispatch prints its sheet; after it closes there is none.
    void dispatchReachesTheSheet() {
        LabelPrintService service;
        templates();
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"), QVariant(purchase()));
        QVERIFY(c);
        QTRY_COMPARE(c->labelItems.size(), 2);
        const printing::TransportResult r =
            test::await(c->startPrint({.url = QStringLiteral("usb-labels"), .name = QStringLiteral("usb-labels")}));
        QVERIFY(r.ok);
        QCOMPARE(service.jobs.size(), 1);
        QCOMPARE(service.jobs[0].printer, QStringLiteral("usb-labels"));
    }
};

KEMORA_TEST_MAIN(TestPrintLabelsLines)
}  // namespace tst_print_labels_lines

#include "tst_print_labels_lines.moc"
