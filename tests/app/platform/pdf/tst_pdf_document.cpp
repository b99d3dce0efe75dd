// Pages of the layout layer, read back with poppler: exact sizes, rolls, page counts, empty documents,
// stream compression, the page flow and writing on a worker thread.
#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_file_fixup.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "pdf_probe.h"

using namespace kemora::pdf;
using kemora::test::pdfprobe::Probe;

namespace {
ElementPtr label(const QString& s, double size = 10) {
    TextStyle style;
    style.size = size;
    return make<Text>(s, style);
}
}  // namespace

class TestPdfDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageSizesAreExact_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("expectW");
        QTest::addColumn<double>("expectH");
        auto row = [](const char* name, PageFormat f, double ew, double eh) {
            QTest::newRow(name) << f.width << f.height << ew << eh;
        };
        row("A4", PageFormat::a4(), 595.276, 841.89);
        row("A5", PageFormat::a5(), 419.528, 595.276);
        row("A6", PageFormat::a6(), 297.638, 419.528);
        row("Custom 50 x 25 mm", PageFormat::millimetres(50, 25), 141.732, 70.8661);
        row("landscape A4", PageFormat::a4().landscape(), 841.89, 595.276);
    }
    void pageSizesAreExact() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, expectW);
        QFETCH(double, expectH);
        Document doc;
        doc.addPage({w, h}, EdgeInsets::all(10), [](const PageContext&) { return label("x"); });
        const PdfResult r = doc.save();
        QVERIFY2(r.ok(), qPrintable(r.message));
        Probe probe;
        const auto sizes = Probe::pageSizes(probe.write(r.bytes));
        QCOMPARE(sizes.size(), 1);
        QVERIFY2(qAbs(sizes[0].width() - expectW) < 0.01 && qAbs(sizes[0].height() - expectH) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(sizes[0].width()).arg(sizes[0].height())));
    }

    // A roll page is as tall as its content plus its top and bottom margins; content keeps its place.
    void rollPageHeightFollowsContent() {
        Document doc;
        const EdgeInsets margins{10, 12, 35, 8};
        doc.addPage(PageFormat::roll80(), margins, [](const PageContext&) {
            auto box = make<Box>(label("ROLLTOP"));
            box->height = Dimension::fixed(300);
            box->width = Dimension::fill();
            return box;
        });
        const PdfResult r = doc.save();
        QVERIFY(r.ok());
        Probe probe;
        const QString path = probe.write(r.bytes);
        const auto sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), 1);
        QVERIFY(qAbs(sizes[0].width() - 226.772) < 0.01);
        QVERIFY(qAbs(sizes[0].height() - (300 + 12 + 8)) < 0.01);
        const auto word = Probe::find(Probe::words(path), "ROLLTOP");
        QVERIFY(word);
        QVERIFY2(qAbs(word->box.left() - 10) < 1.5 && word->box.top() >= 11.9 && word->box.top() < 16,
                 qPrintable(QStringLiteral("%1,%2").arg(word->box.left()).arg(word->box.top())));
    }

    // Each builder runs knowing the final page count, and pages keep their own size and index.
    void explicitPagesKnowTheFinalCount() {
        Document doc;
        for (int i = 0; i < 3; ++i)
            doc.addPage(i == 2 ? PageFormat::a6() : PageFormat::a5(), EdgeInsets::all(20), [](const PageContext& pc) {
                return label(QStringLiteral("Page %1 of %2").arg(pc.index + 1).arg(pc.count));
            });
        QCOMPARE(doc.pageCount(), 3);
        const PdfResult r = doc.save();
        QVERIFY(r.ok());
        QCOMPARE(r.pageCount, 3);
        Probe probe;
        const QString path = probe.write(r.bytes);
        const QString text = Probe::text(path);
        QVERIFY(text.contains("Page 1 of 3") && text.contains("Page 2 of 3") && text.contains("Page 3 of 3"));
        const auto sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), 3);
        QVERIFY(qAbs(sizes[2].width() - 297.638) < 0.01);
    }

    void noPagesIsNothingToPrint() {
        Document doc;
        const PdfResult r = doc.save();
        QCOMPARE(r.error, PdfError::NothingToPrint);
        QCOMPARE(r.message, QStringLiteral("Nothing to print"));
        QVERIFY(r.bytes.isEmpty());

        Document empty;
        empty.setFlow(PageFormat::a4(), EdgeInsets::all(20), {}, {}, 20);
        const PdfResult flow = empty.save();
        QCOMPARE(flow.error, PdfError::NothingToPrint);
        QVERIFY(flow.bytes.isEmpty());
    }

    // Compression off leaves the page content readable in the file; both forms read back the same.
    void compressionCanBeSwitchedOff() {
        Probe probe;
        QByteArray plain, packed;
        for (bool compress : {false, true}) {
            Document doc;
            doc.setCompressed(compress);
            doc.addPage(PageFormat::a6(), EdgeInsets::all(20), [](const PageContext&) { return label("Plain words"); });
            const PdfResult r = doc.save();
            QVERIFY(r.ok());
            (compress ? packed : plain) = r.bytes;
            QVERIFY(Probe::text(probe.write(r.bytes, compress ? "c.pdf" : "u.pdf")).contains("Plain words"));
        }
        QVERIFY(!plain.contains("/FlateDecode"));
        QVERIFY(plain.contains(" Tj"));
        QVERIFY(packed.contains("/FlateDecode"));
        QVERIFY(!packed.contains(" Tj"));
        QVERIFY(plain.size() > packed.size());
        int code = -1;
        Probe::run("pdfinfo", {probe.path("u.pdf")}, &code);
        QCOMPARE(code, 0);
    }

    // The second pass refuses what is not the writer's plain layout instead of guessing.
    void secondPassRefusesForeignBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        Document doc;
        doc.addPage(PageFormat::a6(), {}, [](const PageContext&) { return label("x"); });
        doc.setCompressed(false);
        const QByteArray good = doc.save().bytes;
        QVERIFY(!good.isEmpty());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no xref") << QByteArray("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n");
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("xref offset past the end") << QByteArray(good).replace("startxref\n", "startxref\n9");
        QByteArray badEntry = good;
        const qsizetype xref = badEntry.lastIndexOf("xref\n0 ");
        badEntry.replace(badEntry.indexOf(" 00000 n", xref) - 10, 10, "9999999999");
        QTest::newRow("object offset past the table") << badEntry;
    }
    void secondPassRefusesForeignBytes() {
        QFETCH(QByteArray, bytes);
        QVERIFY(kemora::pdf::detail::rewritePdf(bytes, {QSizeF(100, 100)}, true).isEmpty());
    }

    // A 200-row table spills over A4 pages between rows, with a footer on every page.
    void flowSplitsTablesAndFootsEveryPage() {
        auto build = [](int maxPages) {
            Document doc;
            std::vector<ElementPtr> content;
            content.push_back(label("REPORT HEADER", 14));
            auto table = make<Table>();
            table->columnWeights = {1, 3};
            table->border = TableBorder::all(Qt::black, 0.5);
            for (int i = 1; i <= 200; ++i) {
                auto& row = table->addRow();
                row.add(label(QStringLiteral("R%1").arg(i))).add(label(QStringLiteral("Item %1").arg(i)));
            }
            content.push_back(std::move(table));
            doc.setFlow(PageFormat::a4(), EdgeInsets::all(20), std::move(content),
                        [](const PageContext& pc) {
                            return label(QStringLiteral("Page No: %1 of %2").arg(pc.index + 1).arg(pc.count), 8);
                        },
                        maxPages);
            return doc.save();
        };
        const PdfResult r = build(20);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QVERIFY(r.pageCount > 1);
        Probe probe;
        const QString path = probe.write(r.bytes);
        QCOMPARE(Probe::pageSizes(path).size(), r.pageCount);
        const auto words = Probe::words(path);
        QList<int> rowsSeen;
        for (int page = 1; page <= r.pageCount; ++page) {
            // footer text on every page, at the bottom margin
            bool footer = false;
            for (const auto& w : words)
                if (w.page == page && w.text == "No:" && w.box.bottom() > 800 && w.box.bottom() <= 821.9)
                    footer = true;
            QVERIFY2(footer, qPrintable(QStringLiteral("footer on page %1").arg(page)));
            for (const auto& w : words) {
                if (w.page != page || !w.text.startsWith('R') || w.text.size() < 2 || !w.text[1].isDigit())
                    continue;
                QVERIFY2(w.box.bottom() < 841.89 - 20, "a row crosses into the footer");
                rowsSeen.append(w.text.mid(1).toInt());
            }
        }
        QCOMPARE(rowsSeen.size(), 200);
        for (int i = 0; i < 200; ++i) QCOMPARE(rowsSeen[i], i + 1);  // every row once, in order
        QVERIFY(Probe::text(path).contains(QStringLiteral("Page No: %1 of %1").arg(r.pageCount)));

        const PdfResult limited = build(2);
        QCOMPARE(limited.error, PdfError::PageLimitExceeded);
        QVERIFY(limited.bytes.isEmpty());
    }

    // The finished tree is written on a worker thread while the event loop keeps running.
    void savesOnAWorkerThread() {
        Document doc;
        for (int i = 0; i < 5; ++i)
            doc.addPage(PageFormat::a5(), EdgeInsets::all(20),
                        [](const PageContext& pc) { return label(QStringLiteral("Async %1").arg(pc.index + 1)); });
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(0);
        const PdfResult r = kemora::test::await(saveAsync(std::move(doc)));
        ticker.stop();
        QVERIFY(r.ok());
        QCOMPARE(r.pageCount, 5);
        QVERIFY(ticks > 0);
        Probe probe;
        QVERIFY(Probe::text(probe.write(r.bytes)).contains("Async 5"));
    }
};

KEMORA_TEST_MAIN(TestPdfDocument)
#include "tst_pdf_document.moc"
