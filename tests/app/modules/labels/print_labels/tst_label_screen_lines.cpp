// The two label screens' controllers, opened on their routes against a real HTTP server: lines from a
// purchase (a line without batches refused), products found by the search and picked (one batch, the
// batch dialog, none), removal and the totals; the count read-back, the printer choice kept per
// screen, direct prints through a recording print service (and one that refuses), the preview's
// checks, the print dialogue's "Yes" and the template's generation; the kept sheet settings.
#include "app/data/api/services/product_services.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/modules/labels/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/lazy_card_grid.h"
#include "tests/app/modules/labels/print_labels/label_support.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>

namespace tst_label_screen_lines {
using namespace kemora;
using test::ScriptedAnswer;
using test::pdfprobe::Probe;

namespace {

// Records the jobs sent to system printers; lists the printers it was given; refuses when told to.
class LabelPrintService : public printing::SystemPrintService {
public:
    // One call to printPdf as it arrived. A refused call is recorded as well, so the number of
    // jobs counts attempts, not successes.
    struct Job {
        QString printer;
        QByteArray pdf;
        QString jobName;
    };
    // The service is installed for as long as the object lives. Each test that prints declares it
    // as a local, so jobs land here from that point until the test function returns.
    LabelPrintService() { install(this); }
    ~LabelPrintService() override { uninstall(this); }
    QCoro::Task<QList<printing::SystemPrinter>> listPrinters() override { co_return printers; }
    QCoro::Task<printing::TransportResult> printPdf(QString printerName, QByteArray pdf, QString jobName) override {
        // The job is recorded before the refusal is decided. That is how printChecks can see one
        // job and an ST2 toast from the same print.
        jobs.append({printerName, pdf, jobName});
        co_return refuse ? printing::TransportResult::failure(QStringLiteral("paper jam"))
                         : printing::TransportResult::success();
    }
    // What the printer sheet will list. It stays empty unless a test fills it, which only
    // printerPerScreen does; the others name their printer directly.
    QList<printing::SystemPrinter> printers;
    QList<Job> jobs;
    bool refuse = false;
};

// Builds one batch in the server's JSON shape. The prices and the variation (Size M) are fixed, so
// tests tell batches apart by sub-SKU, purchased quantity and stock.
QJsonObject batch(const QString& subSku, const QJsonValue& qty, double stock = 0) {
    QJsonObject b{{"subSku", subSku},
                  {"mrpInc", 150},
                  {"salePriceInc", 120},
                  {"purchasePriceExc", 90},
                  {"inStock", stock},
                  {"variation1", QJsonObject{{"id", QJsonObject{{"_id", "t1"}, {"name", "Size"}}}, {"value", "M"}}}};
    // An undefined quantity leaves the key out altogether, which is a different input from a
    // quantity of 0. The last line of purchase() relies on this to stand for a batch with no
    // purchased quantity.
    if (!qty.isUndefined()) b.insert("purchaseQty", qty);
    return b;
}

// Three lines; the second has no batches.
QJsonObject purchase() {
    const QJsonObject tea{{"_id", "p-tea"}, {"name", "Masala Tea"}, {"sku", "SKU-1002"}, {"isVariable", false}};
    const QJsonObject shirt{{"_id", "p-shirt"}, {"name", "Cotton Shirt"}, {"sku", "SKU-1001"}, {"isVariable", true}};
    // Of these three lines two become labels: the tea with 2.7 purchased and the last shirt
    // without a quantity. The middle one has an empty variations array and must only cause a
    // toast, so tests that open a screen with this purchase wait for exactly 2 label lines.
    return {
        {"_id", "pu-1"},
        {"itemLines", QJsonArray{QJsonObject{{"product", tea}, {"variations", QJsonArray{batch("SKU-1002-A", 2.7)}}},
                                 QJsonObject{{"product", shirt}, {"variations", QJsonArray{}}},
                                 QJsonObject{{"product", shirt},
                                             {"variations", QJsonArray{batch("SKU-1001-M", QJsonValue::Undefined)}}}}}};
}

// The SKU is the id in capitals, so "cap" gets "CAP". Tests on batches without a sub-SKU look for
// that value.
QJsonObject product(const QString& id, const QString& name, QJsonArray batches) {
    return {{"_id", id},
            {"name", name},
            {"sku", id.toUpper()},
            {"isVariable", false},
            {"variationLines", batches},
            {"unit", QJsonObject{{"shortName", "Pcs"}}}};
}

// Counts whole entries only: "TEA" does not match an entry "TEA-1". The cast lets QCOMPARE compare
// the result with a plain int.
int occurrences(const QStringList& list, const QString& text) {
    return int(list.count(text));
}

}  // namespace

class TestLabelScreenLines : public QObject, test::labels::LabelFixture {
    Q_OBJECT

    template <class C>
    C* open(const QString& route, const QVariant& argument = {}, QSize size = {1366, 768}) {
        // The order changes here: openPage takes the size before the argument, while callers of
        // open() give the argument first because they seldom need a size.
        return openPage<C>(route, size, argument);
    }

    // Runs the real product service against the test server. The result keeps the order of the
    // scripted answer, which tests index directly: 0 is tea, 1 shirt, 2 mug, 3 cap.
    QList<ProductModel> search() {
        const std::optional<QList<ProductModel>> found =
            test::await(ProductServices::searchProducts(QStringLiteral("t")));
        // A failed search becomes an empty list, so a test should compare the size first if it
        // wants a clear failure in place of an index out of range.
        return found.value_or(QList<ProductModel>());
    }

    // Puts one template of each generation into the session. Call it before opening a screen when
    // the default template should be preselected; a test that calls it later has to set
    // selectedTemplateId itself, as printDialogue does.
    void templates() {
        using namespace test;
        // The text starts with a word that no other fixture prints. Each label then carries the
        // mark once, and counting GENONE or GENTWO in the PDF gives both the number of labels and
        // the generation that drew them.
        TemplateModel first = engine::templ(QStringLiteral("Barcode"), QStringLiteral("A4"),
                                            {engine::text({}, QStringLiteral("GENONE $sku"))});
        first.id = QStringLiteral("t-first");
        first.title = QStringLiteral("Shelf labels");
        TemplateModel second =
            v2::templ(QStringLiteral("Barcode"), QStringLiteral("A4"), {v2::text({}, QStringLiteral("GENTWO $sku"))});
        second.id = QStringLiteral("t-second");
        second.title = QStringLiteral("New labels");
        // The order matters: templateGenerations looks the templates up again by position, 0 for
        // the first generation and 1 for the second.
        session->barcodeTemplateList.assign({first, second});
        session->defaultBarcodeTemplate.set(first);
    }

    // Writes the PDF out through the probe and returns its text as single words, in which a label
    // text such as "GENONE SKU-1" is two entries. That is why the marks can be counted by exact
    // match.
    static QStringList words(const QByteArray& pdf) {
        Probe probe;
        QStringList out;
        for (const auto& w : Probe::words(probe.write(pdf))) out << w.text;
        return out;
    }

private Q_SLOTS:
    // Runs before every test function and every data row, so no lines, templates or scripted
    // answers carry over from one row to the next.
    void init() {
        QVERIFY(begin());
        // The same four products come back whatever the search term is. Between them they cover
        // the cases of a pick: one batch, several batches with stock below, at and just above
        // zero, no batch, and one batch without a sub-SKU, stock or variation.
        server->on(
            "/product/search",
            ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data", QJsonArray{product("tea", "Tea", {batch("TEA-1", 1, 4)}),
                                    product("shirt", "Shirt",
                                            {batch("SH-A", 1, -3.5), batch("SH-B", 1, 0), batch("SH-C", 1, 0.4)}),
                                    product("mug", "Mug", {}),
                                    product("cap", "Cap", {QJsonObject{{"mrpInc", 50}, {"salePriceInc", 40}}})}}}));
        signInAdmin();
        // The location has an id and nothing else. settingsComeBack depends on the missing
        // currency to see the fallback.
        LocationModel here;
        here.id = QStringLiteral("L1");
        session->selectedLocation.set(here);
    }
    // Qt Test calls this after a failed test too, so the fixture is also taken down when a check
    // returned early.
    void cleanup() { end(); }

    // ---- lines ----

    void purchaseLines_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("first screen") << "/print-labels";
        QTest::newRow("second screen") << "/print-labels-v2";
    }
    void purchaseLines() {
        QFETCH(QString, route);
        // The recorder has to exist before the page opens, since the toast about the refused line
        // is raised while the purchase is being loaded.
        test::ToastRecorder toasts;
        // The two controllers are unrelated pointer types to the conditional operator. Casting one
        // branch to the shared base lets the other convert to it, and the rest of the test runs on
        // the base alone.
        LabelLinesController* c =
            route == "/print-labels"
                ? static_cast<LabelLinesController*>(open<PrintLabelsController>(route, QVariant(purchase())))
                : open<PrintLabelsV2Controller>(route, QVariant(purchase()));
        QVERIFY(c);
        // The lines may appear only after the page has opened, so the size is waited for. Every
        // later check on single lines depends on this one having passed.
        QTRY_COMPARE(c->labelItems.size(), 2);
        QCOMPARE(occurrences(toasts.messages(), QStringLiteral("Product Variations details not found")), 1);
        QCOMPARE(c->countFields.size(), size_t(2));
        // The fraction is cut, not rounded: 2.7 gives 2. The fallback of -1 keeps a missing count
        // from passing as a real one, which matters for the next line, where 0 is the expected
        // value.
        QCOMPARE(c->labelItems.at(0).labelCount.value_or(-1), qint64(2));  // 2.7 purchased
        QCOMPARE(c->countFields[0]->text.value(), QStringLiteral("2"));
        QCOMPARE(c->labelItems.at(1).labelCount.value_or(-1), qint64(0));  // none purchased
        QCOMPARE(c->countFields[1]->text.value(), QStringLiteral("0"));
        QCOMPARE(c->labelItems.at(1).subSku.value_or(QString()), QStringLiteral("SKU-1001-M"));
        QCOMPARE(c->labelItems.at(1).isVariable.value_or(false), true);
        QCOMPARE(c->labelItems.at(1).variation1Value.value_or(QString()), QStringLiteral("M"));
        // 2 + 0 labels. The line with a count of 0 still counts as an item.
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
        // Sub-SKUs run from PUR-0000 to PUR-1999 and quantities repeat 1 to 5. The last line,
        // 1999, therefore has 1999 % 5 + 1 = 5, which its count field must show after scrolling.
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
        // Finds the table anew on each call and accepts only one that is visible and has built
        // rows. A call before the first layout gives null, so the wait below tests the pointer
        // before using it.
        const auto table = [this]() -> LazyCardGrid* {
            for (auto* t : window.host()->findChildren<LazyCardGrid*>(QStringLiteral("labelLinesTable")))
                if (t->isVisible() && !t->builtIndexes().isEmpty()) return t;
            return nullptr;
        };
        QTRY_VERIFY(table() && table()->count() == kLines);
        LazyCardGrid* lines = table();
        // A row is 34 high and 6 apart: a screenful and a row either side.
        const int bound = lines->viewport()->height() / 40 + 4;
        // Collects each index that was built at some scroll position. A set is needed because
        // neighbouring positions build some of the same rows.
        QSet<int> seen;
        QScrollBar* bar = lines->verticalScrollBar();
        // The rows are recorded before the end of the range is tested, so the last position is
        // included too. setValue() stops at the maximum, which guarantees that the loop ends.
        for (;;) {
            const QList<int> built = lines->builtIndexes();
            QVERIFY2(built.size() <= bound, qPrintable(QStringLiteral("%1 rows built").arg(built.size())));
            for (int i : built) seen.insert(i);
            if (bar->value() >= bar->maximum()) break;
            // A step is exactly the visible height, so no row can lie between two positions
            // without having been in view at one of them.
            bar->setValue(bar->value() + lines->viewport()->height());
            // What the event loop does between two scrolls of a person's: the posted layouts and
            // paints, and the rows scrolled away deleted.
            QCoreApplication::processEvents();
            // processEvents() does not carry out deleteLater() requests, so they are sent
            // explicitly. Otherwise the rows scrolled away would pile up as live widgets until the
            // test returned to an event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(seen.size(), kLines);
        QWidget* last = lines->card(kLines - 1);
        QVERIFY(last && last->isVisible());
        // The whole row must lie inside the viewport, not just part of it. This catches a scroll
        // range that ends a few pixels short of the last row.
        QVERIFY(lines->viewport()->rect().contains(QRect(last->mapTo(lines->viewport(), QPoint(0, 0)), last->size())));
        QCOMPARE(last->findChild<QLineEdit*>(QStringLiteral("labelCount"))->text(),
                 QString::number((kLines - 1) % 5 + 1));
        // The leading slash of the route is dropped because the rest becomes part of a picture's
        // name.
        test::saveSettled(window.host(), QStringLiteral("label_lines_end_") + route.mid(1));
        auto* remove = last->findChild<QAbstractButton*>(QStringLiteral("removeLabelLine"));
        QVERIFY(remove);
        // A real mouse click at the button's position, so the test also fails if the button cannot
        // be reached on the narrow window.
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_COMPARE(c->labelItems.size(), kLines - 1);
        // With 2000 lines the removed one was index 1999. The new last index is 1998 and must
        // still be PUR-1998, which shows that the end line went and not a neighbour.
        QCOMPARE(c->labelItems.at(kLines - 2).subSku.value_or(QString()), QStringLiteral("PUR-1998"));
        QTRY_COMPARE(table()->count(), kLines - 1);
    }

    void firstScreenPicks() {
        test::ToastRecorder toasts;
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"));
        QVERIFY(c);
        QCOMPARE(c->totalsText(), QStringLiteral("0 Labels from 0 items"));
        const QList<ProductModel> found = search();
        QCOMPARE(found.size(), 4);
        // One batch: added at once with one label.
        c->searchField.setText(QStringLiteral("te"));
        // The tea has a stock of 4 and still gets one label. Stock sets the count only for batches
        // picked in the dialog.
        c->selectProductHandler(found[0]);
        QCOMPARE(c->labelItems.size(), 1);
        QCOMPARE(c->labelItems.at(0).labelCount.value_or(0), qint64(1));
        QCOMPARE(c->countFields[0]->text.value(), QStringLiteral("1"));
        QVERIFY(toasts.messages().contains(QStringLiteral("Tea Has been added")));
        // An accepted pick empties the search field. The refused pick below leaves its text, so
        // the user can correct it.
        QCOMPARE(c->searchField.text.value(), QString());
        // No batch: refused, the search text kept.
        c->searchField.setText(QStringLiteral("mu"));
        c->selectProductHandler(found[2]);
        QCOMPARE(c->labelItems.size(), 1);
        QVERIFY(toasts.messages().contains(QStringLiteral("Product price details not found")));
        QCOMPARE(c->searchField.text.value(), QStringLiteral("mu"));
        // A batch without a sub-SKU takes the product's SKU.
        c->selectProductHandler(found[3]);
        // Index 1 and not 2, because the refused mug added no line.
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
        // The assignment sits inside the condition so that each retry searches again; the dialog
        // may not exist yet on the first attempt.
        QTRY_VERIFY((dialog = window.host()->findChild<QWidget*>(QStringLiteral("labelBatchDialog"))) &&
                    dialog->isVisible());
        QList<QAbstractButton*> tiles = dialog->findChildren<QAbstractButton*>(QStringLiteral("labelBatchTile"));
        QCOMPARE(tiles.size(), 3);
        for (QAbstractButton* tile : tiles) tile->click();
        QCOMPARE(c->labelItems.size(), 3);
        // The sign is dropped and the fraction cut: -3.5 gives 3. A stock of 0.4 is cut to 0 and
        // then raised to 1, the same as a stock of 0.
        QCOMPARE(c->labelItems.at(0).labelCount.value_or(0), qint64(3));  // stock -3.5
        QCOMPARE(c->labelItems.at(1).labelCount.value_or(0), qint64(1));  // stock 0
        QCOMPARE(c->labelItems.at(2).labelCount.value_or(0), qint64(1));  // stock 0.4
        QCOMPARE(c->countFields[2]->text.value(), QStringLiteral("1"));
        QVERIFY(dialog->isVisible());  // stays open for more
        QCOMPARE(c->totalsText(), QStringLiteral("5 Labels from 3 items"));
        // Removing the second of three takes its count field with it.
        c->countFields[2]->setText(QStringLiteral("7"));
        // The third field was given a 7 just before. If the removal dropped the last field in
        // place of the second, the 7 would be lost; finding it at index 1 shows that fields and
        // lines moved up together.
        c->removeProductHandler(1);
        QCOMPARE(c->labelItems.size(), 2);
        QCOMPARE(c->countFields.size(), size_t(2));
        QCOMPARE(c->countFields[1]->text.value(), QStringLiteral("7"));
        QCOMPARE(c->labelItems.at(1).subSku.value_or(QString()), QStringLiteral("SH-C"));
        // 3 + 1 = 4, not 3 + 7. Setting a field's text does not change the line's count until the
        // counts are read back, and the totals use the lines.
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
        // Stock runs from 2 to 8 and is never 0, so the count of a picked batch is its stock. For
        // the last batch that is 1999 % 7 + 2 = 6.
        for (int i = 0; i < kBatches; ++i)
            batches.append(batch(QStringLiteral("BULK-%1").arg(i, 4, 10, QLatin1Char('0')), 1, i % 7 + 2));
        // Takes the place of the answer scripted in init(), so the search below finds this single
        // product.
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
        // count() is the number of batches the list stands for, while builtIndexes() names the
        // tiles that exist as widgets. The test needs the first to be complete and the second to
        // stay small.
        QCOMPARE(list->count(), kBatches);
        QTRY_VERIFY(!list->builtIndexes().isEmpty());
        test::saveSettled(window.host(), QStringLiteral("label_batches_top"));
        // A tile is at least 60 high (its sub-SKU and one variation): a screenful and a row either side.
        const int bound = list->viewport()->height() / 60 + 4;
        QSet<int> seen;
        QScrollBar* bar = list->verticalScrollBar();
        // The same walk as in purchaseOfThousands: record what is built, stop at the end of the
        // range, otherwise move on by one visible height.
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
        // The card is itself the button here, unlike the rows of the lines table, which contain
        // their buttons.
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

    void secondScreenPicks() {
        test::ToastRecorder toasts;
        auto* c = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(c);
        const QList<ProductModel> found = search();
        // The second screen opens no dialog for the shirt's three batches. It takes the first one,
        // SH-A, with one label, whatever the stock is.
        c->selectProductHandler(found[1]);
        QCOMPARE(c->labelItems.size(), 1);
        // A reference into the list, valid only until the next pick, which may move the lines. The
        // checks on it are therefore finished before the second product is selected.
        const BarcodeItemModel& line = c->labelItems.at(0);
        QCOMPARE(line.subSku.value_or(QString()), QStringLiteral("SH-A"));
        QCOMPARE(line.labelCount.value_or(0), qint64(1));
        // The batch does have a variation (Size M), but this screen leaves it off the line. Lines
        // loaded from a purchase do carry it, as purchaseLines checks.
        QVERIFY(!line.variation1Key && !line.variation1Value);
        QVERIFY(toasts.toasts.isEmpty());
        c->selectProductHandler(found[3]);
        QCOMPARE(c->labelItems.at(1).subSku.value_or(QString()), QStringLiteral("CAP"));
        // Typing a count updates the line and the total at once; letters leave it.
        c->countEdited(0, QStringLiteral("4"));
        // 4 for the shirt and 1 for the cap. The letters typed next must keep the 4, so the total
        // stays at 5.
        QCOMPARE(c->totalsText(), QStringLiteral("5 Labels from 2 items"));
        c->countEdited(0, QStringLiteral("x"));
        QCOMPARE(c->totalLabels(), qint64(5));
    }

    // ---- counts and printing ----

    void countsReadBack_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("labels");  // of the first line; -1: nothing printed
        QTest::addColumn<int>("count");   // the line's count read back
        QTest::newRow("empty is one") << "" << 1 << 1;
        // The count is kept as typed, -2, and simply yields no labels. The print still succeeds,
        // because the second line has one label.
        QTest::newRow("negative is none") << "-2" << 0 << -2;
        QTest::newRow("plus sign") << "+3" << 3 << 3;
        // Text that is not a number stops the whole print, including the valid second line, and
        // the first line keeps the count of 1 it was added with.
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
        // Sets the field alone, without countEdited(), so the line's count is still 1 at this
        // point. The typed text can reach the labels only if printHandler() reads the fields back.
        c->countFields[0]->setText(typed);
        toasts.clear();
        test::await(c->printHandler());
        if (labels < 0) {
            QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Something went wrong (ST1)")});
            QVERIFY(service.jobs.isEmpty());
            // The fallback is -9 because -2 is one of the expected counts; a missing count must
            // not be mistaken for any of them.
            QCOMPARE(c->labelItems.at(0).labelCount.value_or(-9), qint64(count));
            return;
        }
        QCOMPARE(service.jobs.size(), 1);
        QCOMPARE(service.jobs[0].printer, QStringLiteral("Shelf"));
        QCOMPARE(service.jobs[0].jobName, QStringLiteral("Document"));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Success")});
        const QStringList printed = words(service.jobs[0].pdf);
        QCOMPARE(occurrences(printed, QStringLiteral("TEA")), labels);
        // The untouched line prints once in each row that prints, which shows that an odd count on
        // one line does not affect the next. No template is set up here: this screen prints
        // without one.
        QCOMPARE(occurrences(printed, QStringLiteral("CAP")), 1);
        QCOMPARE(c->labelItems.at(0).labelCount.value_or(-9), qint64(count));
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
        // Called before the page opens so that the first screen starts with the default template.
        // Without one its print would end in ST2 for a reason other than the refusing printer.
        templates();
        LabelLinesController* c =
            route == "/print-labels"
                ? static_cast<LabelLinesController*>(open<PrintLabelsController>(route, QVariant(purchase())))
                : open<PrintLabelsV2Controller>(route, QVariant(purchase()));
        QVERIFY(c);
        QTRY_COMPARE(c->labelItems.size(), 2);
        // Drops the toast about the purchase line without batches, so that the exact comparisons
        // below see only what the print reports.
        toasts.clear();
        test::await(c->printHandler());
        QCOMPARE(toasts.messages(), (QStringList{QStringLiteral("Printer is not available/configured")}));
        QVERIFY(service.jobs.isEmpty());
        QCOMPARE(window.nav()->currentName(), route);
        c->setPrinter(QStringLiteral("Front"));
        service.refuse = true;
        toasts.clear();
        test::await(c->printHandler());
        // One job in total: the first attempt, without a printer, never reached the service, and
        // the refused one did.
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
        // The task is held and not awaited, because the test itself has to tap a row in the sheet
        // while the task is under way.
        auto task = first->getPrinters();
        Q_UNUSED(task);
        QList<QAbstractButton*> rows;
        QTRY_COMPARE((rows = window.host()->findChildren<QAbstractButton*>(QStringLiteral("printerRow"))).size(), 2);
        QCOMPARE(rows[1]->property("printerUrl").toString(), QStringLiteral("ipp://desk"));
        rows[1]->click();
        QCOMPARE(first->printerUrl, QStringLiteral("ipp://desk"));
        QVERIFY(toasts.messages().contains(QStringLiteral("Printer ipp://desk has been cofigured!")));
        // Choosing a printer also closes the sheet, so its rows must disappear.
        QTRY_VERIFY(window.host()->findChildren<QAbstractButton*>(QStringLiteral("printerRow")).isEmpty());
        window.close();
        // Closing the window is followed by removing the controller from the registry, so nothing
        // of the first screen is left in memory when the second opens.
        Registry::instance().remove<PrintLabelsController>(true);
        auto* second = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(second);
        // The first screen's choice is already stored at this point. An empty URL here shows that
        // the second screen does not read it.
        QVERIFY(second->printerUrl.isEmpty());
        second->setPrinter(QStringLiteral("ipp://shelf"));
        // Read after the second screen has stored its own printer, so this also shows that the
        // later write left the first screen's value alone.
        QCOMPARE(SharedPref::readString(QStringLiteral("labelPrinterUrl")).value_or(QString()),
                 QStringLiteral("ipp://desk"));
        QCOMPARE(SharedPref::readString(QStringLiteral("labelPrinterUrlV2")).value_or(QString()),
                 QStringLiteral("ipp://shelf"));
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
        // The second line came in with 0 because it had no purchased quantity. With 2 typed here
        // and 2 on the first line, four labels are expected.
        c->countFields[1]->setText(QStringLiteral("2"));
        // Copies the typed counts from the fields into the lines. It has to come before the
        // document is built, since setText() alone leaves the second line at 0.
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
        // templates() has not been called yet, so the session had no default template to offer
        // when the screen opened.
        QVERIFY(c->selectedTemplateId.isEmpty());
        toasts.clear();
        test::await(c->printHandler());
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Something went wrong (ST2)")});
        // The failure comes while the document is being made, before anything is handed to the
        // printer.
        QVERIFY(service.jobs.isEmpty());
        templates();
        c->showPrintDialogue();
        QWidget* dialogue = nullptr;
        QTRY_VERIFY((dialogue = window.host()->findChild<QWidget*>(QStringLiteral("labelPrintDialogue"))) &&
                    dialogue->isVisible());
        auto* yes = dialogue->findChild<QAbstractButton*>(QStringLiteral("labelPrintYes"));
        QVERIFY(yes);
        // The screen was opened before the templates existed, so the template is chosen by hand
        // here.
        c->selectedTemplateId = QStringLiteral("t-first");
        toasts.clear();
        yes->click();
        // Waits for the first job before tapping again, so that the two prints run one after the
        // other and do not overlap.
        QTRY_COMPARE(service.jobs.size(), 1);
        yes->click();
        QTRY_COMPARE(service.jobs.size(), 2);
        QCOMPARE(service.jobs[1].jobName, QStringLiteral("Kemora Labels"));
        // Waited for, because the service records a job before it returns the result on which the
        // toast depends.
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
        // No printer was set on the controller. The job has to go to the printer passed in this
        // call.
        const printing::TransportResult r =
            test::await(c->startPrint({.url = QStringLiteral("usb-labels"), .name = QStringLiteral("usb-labels")}));
        QVERIFY(r.ok);
        QCOMPARE(service.jobs.size(), 1);
        QCOMPARE(service.jobs[0].printer, QStringLiteral("usb-labels"));
    }

    // ---- kept settings ----

    void settingsComeBack() {
        auto* c = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(c);
        QCOMPARE(c->fontSizeField.text.value(), QStringLiteral("7"));
        QCOMPARE(c->numberOfItemPerPage(), 65);
        // settingEdited() stores the value at once: it is read back from the preferences below
        // while the screen is still open.
        c->settingEdited(c->itemPerRowField, QStringLiteral("3"));
        c->settingEdited(c->verticalPaddingField, QString());
        c->settingEdited(c->fontSizeField, QStringLiteral("9"));
        c->setShowPriceTitle(false);
        QCOMPARE(SharedPref::readString(QStringLiteral("itemPerRow")).value_or(QString()), QStringLiteral("3"));
        window.close();
        // The controller must go as well as the window. Only a newly built one shows that the
        // values come from the preferences and not from memory.
        Registry::instance().remove<PrintLabelsV2Controller>(true);
        auto* again = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"));
        QVERIFY(again);
        QCOMPARE(again->itemPerRowField.text.value(), QStringLiteral("3"));
        QCOMPARE(again->numberOfItemPerRow(), 3);
        QCOMPARE(again->verticalPaddingField.text.value(), QString());
        // The 9 typed above is gone and the field is back at its starting value, while the items
        // per row typed in the same way have survived.
        QCOMPARE(again->fontSizeField.text.value(), QStringLiteral("7"));  // not kept
        QCOMPARE(again->showPriceTitle.value(), false);
        // Never touched in this test, so it shows the starting value and proves that switching off
        // the price title did not switch this off too.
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
        // Changed while the screen stays open, so the next print must take the code from the
        // session anew. Two letters leave the 2 of the price 120 without one, where the five
        // letters before covered it.
        session->barcodeEecryptedCode.set(QStringLiteral("AB"));
        toasts.clear();
        test::await(c->printHandler());
        // Still the one job from before: the failed code stops the print before the service is
        // called.
        QCOMPARE(service.jobs.size(), 1);
        // Exactly one toast, so the message naming the cause is not followed by the general ST2.
        QCOMPARE(toasts.messages().size(), 1);
        QVERIFY2(toasts.messages()[0].contains(QStringLiteral("no letter for the digit 2")),
                 qPrintable(toasts.messages()[0]));
    }
};

KEMORA_TEST_MAIN(TestLabelScreenLines)
}  // namespace tst_label_screen_lines
#include "tst_label_screen_lines.moc"
