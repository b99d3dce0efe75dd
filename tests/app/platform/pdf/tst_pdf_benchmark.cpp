// Speed of the layout layer against raw QPainter calls on QPdfWriter, linearity of long page flows in
// CPU time of the writing thread, and peak memory of long flows.
// Exact figures go to docs/pdf_layout.md; the bounds asserted here are loose so that a busy or
// sanitized build does not fail on timing.
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "tests/support/bench.h"
#include "tests/support/sanitizer.h"
#include "tests/support/test_main.h"

#include <sys/resource.h>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <ctime>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pdf_benchmark {
using namespace kemora::pdf;

namespace {
constexpr int kRows = 30, kCols = 6;

// CPU time of this thread: the documents are written on it, and other processes' load does not count.
class CpuTimer {
public:
    void start() { m_start = now(); }
    qint64 nsecsElapsed() const { return now() - m_start; }

private:
    static qint64 now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    qint64 m_start = 0;
};

QString cellText(int r, int c) {
    return QStringLiteral("Cell %1.%2").arg(r + 1).arg(c + 1);
}

ElementPtr text(const QString& s, double size = 9, bool bold = false, TextAlign a = TextAlign::Left) {
    TextStyle st;
    st.size = size;
    st.bold = bold;
    return make<Text>(s, st, a);
}

TableRow bodyRow(int r) {
    TableRow row;
    for (int c = 0; c < kCols; ++c) {
        auto cell = make<Box>(text(cellText(r, c)));
        cell->padding = EdgeInsets::all(2);
        row.add(std::move(cell));
    }
    return row;
}

// The body rows are stored, or built on demand (`rowSource`), as a long report gives them.
std::unique_ptr<Table> invoiceTable(int rows, bool rowSource = false) {
    auto t = make<Table>();
    t->columnWeights = {3, 1, 1, 1, 1, 1};
    t->border = TableBorder::all(Qt::black, 0.5);
    auto& head = t->addRow();
    head.decoration.fill = QColor(232, 245, 233);
    for (int c = 0; c < kCols; ++c) head.add(text(QStringLiteral("Head %1").arg(c + 1), 9, true, TextAlign::Center));
    if (rowSource)
        t->setRowSource(rows, bodyRow);
    else
        for (int r = 0; r < rows; ++r) t->rows.push_back(bodyRow(r));
    return t;
}

ElementPtr headerBlock() {
    auto col = make<Column>();
    col->crossAxis = CrossAxisAlignment::Start;
    col->mainAxisMax = false;
    auto top = make<Row>();
    top->mainAxis = MainAxisAlignment::SpaceBetween;
    top->add(text("Kemora Traders", 16, true)).add(text("TAX INVOICE", 14, true));
    col->add(std::move(top));
    for (const char* line : {"12 Market Road, Kochi 682001", "GSTIN 32ABCDE1234F1Z5", "Phone 0484 1234567"})
        col->add(text(QString::fromLatin1(line)));
    col->add(make<Spacer>(0, 10));
    return col;
}

qint64 layerPage() {
    CpuTimer t;
    t.start();
    Document doc;
    doc.addPage(PageFormat::a4(), EdgeInsets::all(20), [](const PageContext&) {
        auto col = make<Column>();
        col->mainAxisMax = false;
        col->crossAxis = CrossAxisAlignment::Stretch;
        col->add(headerBlock()).add(invoiceTable(kRows));
        return col;
    });
    const PdfResult r = doc.save();
    const qint64 ns = t.nsecsElapsed();
    if (!r.ok() || r.bytes.isEmpty()) qFatal("layer page failed");
    return ns;
}

// A table drawn by hand as the layer's table looks: a tinted header row, `rows` body rows of six
// cells from `firstRow` on, and the lines around every cell.
void drawRawTable(QPainter& p, double y, double rowH, int rows, int firstRow, const QFont& regular, const QFont& bold) {
    const double width = 555.276, unit = width / 8;
    const double colX[] = {20, 20 + 3 * unit, 20 + 4 * unit, 20 + 5 * unit, 20 + 6 * unit, 20 + 7 * unit};
    p.fillRect(QRectF(20, y, width, rowH), QColor(232, 245, 233));
    p.setFont(bold);
    for (int c = 0; c < kCols; ++c) p.drawText(QPointF(colX[c] + 2, y + 11), QStringLiteral("Head %1").arg(c + 1));
    p.setFont(regular);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kCols; ++c)
            p.drawText(QPointF(colX[c] + 2, y + (r + 1) * rowH + 11), cellText(firstRow + r, c));
    p.setPen(QPen(Qt::black, 0.5));
    for (int r = 0; r <= rows + 1; ++r) p.drawLine(QPointF(20, y + r * rowH), QPointF(20 + width, y + r * rowH));
    for (double x : colX) p.drawLine(QPointF(x, y), QPointF(x, y + (rows + 1) * rowH));
    p.drawLine(QPointF(20 + width, y), QPointF(20 + width, y + (rows + 1) * rowH));
}

// CPU time of `draw(writer, painter)` on A4 pages at 72 dpi without margins, written to memory: the
// raw drawings' one frame.
template <class Draw>
qint64 timedRawPdf(Draw draw) {
    CpuTimer t;
    t.start();
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&buf);
        w.setResolution(72);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&w);
        draw(w, p);
    }
    return t.nsecsElapsed();
}

// The same strings and lines drawn straight onto the writer, positions computed by hand.
qint64 rawPage() {
    return timedRawPdf([](QPdfWriter&, QPainter& p) {
        TextStyle st;
        st.size = 9;
        QFont regular = FontRegistry::instance().font(st);
        st.bold = true;
        QFont bold = FontRegistry::instance().font(st);
        st.size = 16;
        QFont big = FontRegistry::instance().font(st);
        p.setFont(big);
        p.drawText(QPointF(20, 36), "Kemora Traders");
        p.drawText(QPointF(460, 36), "TAX INVOICE");
        p.setFont(regular);
        double y = 52;
        for (const char* line : {"12 Market Road, Kochi 682001", "GSTIN 32ABCDE1234F1Z5", "Phone 0484 1234567"}) {
            p.drawText(QPointF(20, y), QString::fromLatin1(line));
            y += 11;
        }
        y += 10;
        drawRawTable(p, y, 15.5, kRows, 0, regular, bold);
    });
}

// The flow's pages drawn straight onto the writer: a header row and 50 body rows of six cells with
// their lines on each page, and the page number below, positions computed by hand.
qint64 rawFlow(int pages) {
    return timedRawPdf([pages](QPdfWriter& w, QPainter& p) {
        TextStyle st;
        st.size = 9;
        const QFont regular = FontRegistry::instance().font(st);
        st.bold = true;
        const QFont bold = FontRegistry::instance().font(st);
        st.bold = false;
        st.size = 8;
        const QFont small = FontRegistry::instance().font(st);
        constexpr int kBodyRows = 50;
        for (int page = 0; page < pages; ++page) {
            if (page > 0) w.newPage();
            drawRawTable(p, 20, 15.6, kBodyRows, page * kBodyRows, regular, bold);
            p.setFont(small);
            p.drawText(QPointF(20, 820), QStringLiteral("Page No: %1 of %2").arg(page + 1).arg(pages));
        }
    });
}

// A flow whose table fills `pages` A4 pages.
qint64 flow(int pages, int* pageCount, bool rowSource = false) {
    CpuTimer t;
    t.start();
    Document doc;
    std::vector<ElementPtr> content;
    content.push_back(invoiceTable(pages * 51 - 1, rowSource));  // about 51 rows of 15.6 points fit a page
    doc.setFlow(
        PageFormat::a4(), EdgeInsets::all(20), std::move(content),
        [](const PageContext& pc) {
            return text(QStringLiteral("Page No: %1 of %2").arg(pc.index + 1).arg(pc.count), 8);
        },
        pages + 10);
    const PdfResult r = doc.save();
    const qint64 ns = t.nsecsElapsed();
    if (!r.ok()) qFatal("flow failed: %s", qPrintable(r.message));
    *pageCount = r.pageCount;
    return ns;
}

// Peak resident memory, in kB, of a fresh process (this test run again) that writes one flow of `pages`
// pages.
long childPeakKb(int pages, bool rowSource) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KEMORA_PDF_MEMORY_CHILD"), QStringLiteral("%1 %2").arg(pages).arg(rowSource));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-class"), QStringLiteral("TestPdfBenchmark"), QStringLiteral("memoryFlatWithLength")});
    if (!child.waitForFinished(240000)) return -1;
    static const QRegularExpression re(QStringLiteral("peak-kb (\\d+)"));
    const auto m = re.match(QString::fromUtf8(child.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

template <class F>
qint64 best(int runs, F f) {
    qint64 m = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) m = std::min(m, f());
    return m;
}
}  // namespace

class TestPdfBenchmark : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(FontRegistry::instance().ensureDefaultFont()); }

    void a4PageAgainstRawPainter() {
        layerPage();
        rawPage();  // warm caches (fonts, glyphs)
        // Pairs back to back, each side first in turn, on one core; the row is the median of the
        // pairs' ratios (`medianOfPairRatios`). One pair where the figures are only printed.
        kemora::test::OneCpuHold hold;
        QList<double> layer, raw;
        for (int round = 0; round < kemora::test::benchRounds(15); ++round) {
            if (round % 2 == 0) {
                layer << double(layerPage());
                raw << double(rawPage());
            } else {
                raw << double(rawPage());
                layer << double(layerPage());
            }
        }
        const double ratio = kemora::test::medianOfPairRatios(layer, raw);
        qInfo("A4 page, 30 x 6 table: layer best %.2f ms, raw QPainter best %.2f ms, median of %lld pairs %.3f",
              *std::min_element(layer.begin(), layer.end()) / 1e6, *std::min_element(raw.begin(), raw.end()) / 1e6,
              static_cast<long long>(layer.size()), ratio);
        KEMORA_BENCH_ROW("one A4 page, title + 30 x 6 table, against raw QPainter", ratio, 1.05, "x");
        QVERIFY2(ratio < 10, qPrintable(QString::number(ratio)));
    }

    // A 400-page flow from a row source, per page, against the same pages drawn by hand.
    void flowPageAgainstRawPainter() {
        int pages = 0;
        flow(2, &pages, true);
        rawFlow(2);  // warm caches (fonts, glyphs)
        // Pairs back to back, each side first in turn, on one core: a slow spell of the machine (a
        // neighbour on the same core, the allocator handing back and faulting in memory) longer than
        // a pair hits both of its sides, and the row is the median of the pairs' ratios, so that no
        // one spell decides it. A pair alone swings by a third on a shared machine, so fifteen of them.
        // One pair where the figures are only printed.
        kemora::test::OneCpuHold hold;
        QList<double> layer, raw;
        for (int round = 0; round < kemora::test::benchRounds(15); ++round) {
            if (round % 2 == 0) {
                layer << double(flow(400, &pages, true)) / pages;
                raw << double(rawFlow(400)) / 400;
            } else {
                raw << double(rawFlow(400)) / 400;
                layer << double(flow(400, &pages, true)) / pages;
            }
        }
        QVERIFY2(pages >= 380 && pages <= 410, qPrintable(QString::number(pages)));
        const double ratio = kemora::test::medianOfPairRatios(layer, raw);
        qInfo(
            "400-page flow: best %.2f ms a page (%d pages), raw QPainter best %.2f ms a page, median of %lld pairs "
            "%.3f",
            *std::min_element(layer.begin(), layer.end()) / 1e6, pages, *std::min_element(raw.begin(), raw.end()) / 1e6,
            static_cast<long long>(layer.size()), ratio);
        KEMORA_BENCH_ROW("400-page flow from a row source, per page, against raw QPainter", ratio, 1.2, "x");
    }

    // Pages are painted and released one by one and a long table's rows are built on demand, so a
    // 400-page flow peaks within 1.2 times the memory of a one-page one (each written by a fresh process).
    void memoryFlatWithLength() {
        if (const QString job = qEnvironmentVariable("KEMORA_PDF_MEMORY_CHILD"); !job.isEmpty()) {
            int count = 0;
            flow(job.section(' ', 0, 0).toInt(), &count, job.section(' ', 1, 1) == QLatin1String("1"));
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("pages %d peak-kb %ld\n", count, usage.ru_maxrss);
            std::fflush(stdout);
            return;
        }
        if (kemora::test::kAddressSanitizer) QSKIP("the sanitizer's quarantine of freed blocks grows with the flow");
        const long one = childPeakKb(1, true), many = childPeakKb(400, true), stored = childPeakKb(400, false);
        QVERIFY2(one > 0 && many > 0 && stored > 0, "a child run failed");
        qInfo(
            "peak memory: 1-page flow %.1f MB; 400-page flow %.1f MB (%.2fx) with rows built on demand, "
            "%.1f MB with all rows stored",
            one / 1024.0, many / 1024.0, double(many) / double(one), stored / 1024.0);
        // Memory does not depend on the machine's speed: the bound holds in every build.
        const double ratio = double(many) / double(one);
        kemora::test::printBenchRow("peak memory of a 400-page flow, against a 1-page flow", ratio, 1.2, "x");
        QVERIFY2(ratio <= 1.2, qPrintable(QStringLiteral("%1 kB against %2 kB").arg(many).arg(one)));
    }

    void longFlowsAreLinear() {
        int one = 0, fifty = 0, fourHundred = 0;
        flow(1, &one, true);
        double p1 = 0, p50 = 0, p400 = 0;
        // Interleaved, best of each, so that load on the machine hits both lengths alike; a burst can
        // still tip one attempt, a real growth with length fails all three.
        const int tries = kemora::test::benchRounds(3);
        for (int attempt = 0; attempt < tries; ++attempt) {
            qint64 t1 = std::numeric_limits<qint64>::max(), t50 = t1, t400 = t1;
            for (int run = 0; run < tries; ++run) {
                t1 = std::min(t1, flow(1, &one, true));
                t50 = std::min(t50, flow(50, &fifty, true));
                t400 = std::min(t400, flow(400, &fourHundred, true));
            }
            // per-page costs, so that a page more or less does not skew the comparison
            p1 = double(t1), p50 = double(t50) / fifty, p400 = double(t400) / fourHundred;
            qInfo(
                "flow: 1 page %.2f ms; %d pages %.1f ms (%.2f ms a page); %d pages %.1f ms (%.2f ms a page); "
                "400-page flow / (400 x 1 page) = %.2f; per page 400 vs 50 = %.3f",
                t1 / 1e6, fifty, t50 / 1e6, p50 / 1e6, fourHundred, t400 / 1e6, p400 / 1e6, p400 / p1, p400 / p50);
            if (qAbs(p400 / p50 - 1) <= 0.10) break;
        }
        QCOMPARE(one, 1);
        QVERIFY2(fifty >= 48 && fifty <= 52, qPrintable(QString::number(fifty)));
        QVERIFY2(fourHundred >= 380 && fourHundred <= 410, qPrintable(QString::number(fourHundred)));
        // Flat is within 10% on a quiet machine. Times are bounds of the optimised bench build only: a
        // loaded machine tips them whatever the code does.
        KEMORA_BENCH_ROW("400-page flow, a page against a page of a 50-page flow", p400 / p50, 1.25, "x");
        KEMORA_BENCH_ROW("400-page flow, a page against a 1-page flow", p400 / p1, 4.0, "x");
    }
};

KEMORA_TEST_MAIN(TestPdfBenchmark)
}  // namespace tst_pdf_benchmark
#include "tst_pdf_benchmark.moc"
