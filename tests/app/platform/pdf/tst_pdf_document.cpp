// Pages of the layout layer, read back with poppler: exact sizes, impossible sizes, rolls, page counts,
// empty documents, stream compression, the page flow and its footers, overflow reports and writing on a
// worker thread.
#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_file_fixup.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pdf_document {
using namespace kemora::pdf;
using kemora::test::pdfprobe::Probe;

namespace {
// Short text in the default font, used as a marker that poppler can find again by its words. Tests
// that compare positions rely on the words being distinct on their page.
ElementPtr label(const QString& s, double size = 10) {
    TextStyle style;
    style.size = size;
    return make<Text>(s, style);
}
}  // namespace

// The tests share one shape: fill a Document through addPage or setFlow, save it, check the
// PdfResult, then hand the bytes to Probe and compare what poppler reads. A refusal shows as an
// error code with no bytes. Distances are in points from the page's top-left corner, with y
// growing downwards. PageContext::index and PageOverflow::page count from 0, while poppler's pages
// and the messages count from 1.
class TestPdfDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageSizesAreExact_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("expectW");
        QTest::addColumn<double>("expectH");
        // Splits a format into two doubles, so that the columns hold plain numbers and PageFormat
        // needs no metatype.
        auto row = [](const char* name, PageFormat f, double ew, double eh) {
            QTest::newRow(name) << f.width << f.height << ew << eh;
        };
        row("A4", PageFormat::a4(), 595.276, 841.89);
        row("A5", PageFormat::a5(), 419.528, 595.276);
        row("A6", PageFormat::a6(), 297.638, 419.528);
        // A point is 1/72 inch, so 50 mm is 50 * 72 / 25.4 = 141.732 points and 25 mm is 70.866.
        row("Custom 50 x 25 mm", PageFormat::millimetres(50, 25), 141.732, 70.8661);
        row("landscape A4", PageFormat::a4().landscape(), 841.89, 595.276);
        // Exactly at the limit and still accepted; the 20,000-point rows of the next test lie
        // beyond it.
        row("the longest side a viewer takes", PageFormat{14400, 300}, 14400, 300);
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
        // The tolerance is tight enough to catch rounding to whole points: A4 written as 595
        // instead of 595.276 would fail.
        QVERIFY2(qAbs(sizes[0].width() - expectW) < 0.01 && qAbs(sizes[0].height() - expectH) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(sizes[0].width()).arg(sizes[0].height())));
    }

    // Sizes no writer or viewer can carry are refused, for explicit pages and flows alike.
    void impossiblePagesAreRefused_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("margin");
        // NaN fails every ordered comparison, so it can slip past range checks that reject zero
        // and negative values. Width, height and margins each get a NaN row.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("height 0") << 300.0 << 0.0 << 10.0;
        QTest::newRow("width 0") << 0.0 << 300.0 << 0.0;
        QTest::newRow("negative height") << 300.0 << -50.0 << 0.0;
        // Only the height may be unbounded, which makes the page a roll; an unbounded width has no
        // meaning.
        QTest::newRow("unbounded width") << kUnbounded << 300.0 << 10.0;
        QTest::newRow("NaN width") << nan << 300.0 << 10.0;
        QTest::newRow("NaN height") << 300.0 << nan << 10.0;
        // Minus infinity is unbounded too but does not make a roll, so a test for "infinite"
        // without regard to the sign would wrongly accept it.
        QTest::newRow("unbounded upwards") << 300.0 << -kUnbounded << 10.0;
        // Two margins of 60 need 120 points and the page has 100. The next row does the same
        // across the width of a roll, where the height cannot reveal it.
        QTest::newRow("margins taller than the page") << 300.0 << 100.0 << 60.0;
        QTest::newRow("margins wider than a roll") << 100.0 << kUnbounded << 60.0;
        QTest::newRow("NaN margins") << 300.0 << 300.0 << nan;
        QTest::newRow("20,000 wide") << 20000.0 << 300.0 << 10.0;
        QTest::newRow("20,000 tall") << 300.0 << 20000.0 << 10.0;
    }
    void impossiblePagesAreRefused() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, margin);
        // Explicit pages and flows enter through different calls, so each size is tried through
        // both to keep their checks in step.
        for (bool flow : {false, true}) {
            Document doc;
            if (flow) {
                // The vector is filled with push_back because elements are move-only and an
                // initializer list would have to copy them.
                std::vector<ElementPtr> content;
                content.push_back(label("x"));
                doc.setFlow({w, h}, EdgeInsets::all(margin), std::move(content));
            } else {
                doc.addPage({w, h}, EdgeInsets::all(margin), [](const PageContext&) { return label("x"); });
            }
            const PdfResult r = doc.save();
            QCOMPARE(r.error, PdfError::InvalidPage);
            QCOMPARE(r.message, QStringLiteral("A page has no usable size"));
            QVERIFY(r.bytes.isEmpty());
        }
    }

    // Margins must leave content room and none may be negative; a page is at least 3 points a side.
    // Margins that leave a sliver (under 36 points, or the whole side of a smaller page) are refused
    // with what they leave. The least that is usable prints.
    void pagesWithoutContentRoomAreRefused_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<QString>("refusal");  // empty: usable
        // 80 mm, or 226.772 points. The roll rows derive their margins from it so that the
        // remaining width comes out at the intended value.
        const double roll = PageFormat::roll80().width;
        const QString none = QStringLiteral("A page has no usable size");
        // %1 is the content left over, with one decimal, and %2 the side it concerns. Both are
        // filled at once by the two-argument arg() in the rows below.
        const QString sliver = QStringLiteral("The margins leave %1 points of content %2; at least 36 are needed");
        // 150 + 150 uses up the whole width of 300. Nothing is left, so this gets the general
        // message and not the one that states a remainder.
        QTest::newRow("margins as wide as the page") << 300.0 << 300.0 << 150.0 << 10.0 << 150.0 << 10.0 << none;
        QTest::newRow("margins as tall as the page") << 300.0 << 300.0 << 10.0 << 100.0 << 10.0 << 200.0 << none;
        QTest::newRow("margins as wide as a roll") << roll << kUnbounded << roll / 2 << 0.0 << roll / 2 << 0.0 << none;
        QTest::newRow("negative left margin") << 300.0 << 300.0 << -5.0 << 10.0 << 10.0 << 10.0 << none;
        QTest::newRow("negative bottom margin") << 300.0 << 300.0 << 10.0 << 10.0 << 10.0 << -0.5 << none;
        QTest::newRow("negative margin on a roll") << roll << kUnbounded << -10.0 << 0.0 << 0.0 << 0.0 << none;
        QTest::newRow("1 x 1 point page") << 1.0 << 1.0 << 0.0 << 0.0 << 0.0 << 0.0 << none;
        QTest::newRow("roll 2 points wide") << 2.0 << kUnbounded << 0.0 << 0.0 << 0.0 << 0.0 << none;
        // The 36-point minimum does not apply to a page that is itself smaller and has no margins;
        // 3 points a side is the least accepted.
        QTest::newRow("3 x 3 point page") << 3.0 << 3.0 << 0.0 << 0.0 << 0.0 << 0.0 << "";
        QTest::newRow("margins leaving a point")
            << 300.0 << 300.0 << 149.5 << 10.0 << 149.5 << 10.0 << sliver.arg("1.0", "width");
        QTest::newRow("margins leaving a point of height")
            << 300.0 << 300.0 << 10.0 << 149.5 << 10.0 << 149.5 << sliver.arg("1.0", "height");
        QTest::newRow("margins leaving 35 points of a roll")
            << roll << kUnbounded << 100.0 << 0.0 << roll - 135 << 0.0 << sliver.arg("35.0", "width");
        // 300 - 132 - 132 leaves exactly 36 on both axes, so the minimum itself counts as enough.
        QTest::newRow("margins leaving 36 points") << 300.0 << 300.0 << 132.0 << 132.0 << 132.0 << 132.0 << "";
        // A page narrower than 36 points has to keep its whole width for content. A single point
        // of margin leaves 19 of 20 and is refused, while the next row without margins passes.
        QTest::newRow("20-point page, a margin")
            << 20.0 << 300.0 << 1.0 << 0.0 << 0.0 << 0.0 << sliver.arg("19.0", "width");
        QTest::newRow("20-point page, no margins") << 20.0 << 20.0 << 0.0 << 0.0 << 0.0 << 0.0 << "";
    }
    void pagesWithoutContentRoomAreRefused() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, right);
        QFETCH(double, bottom);
        QFETCH(QString, refusal);
        const EdgeInsets margins{left, top, right, bottom};
        for (bool flow : {false, true}) {
            Document doc;
            if (flow) {
                std::vector<ElementPtr> content;
                // One point of empty height fits even the 3 x 3 page, so a refusal can come only
                // from the page and its margins, and a usable page yields exactly one sheet.
                content.push_back(make<Spacer>(0, 1));
                doc.setFlow({w, h}, margins, std::move(content));
            } else {
                doc.addPage({w, h}, margins, [](const PageContext&) { return make<Spacer>(0, 1); });
            }
            const PdfResult r = doc.save();
            // An empty refusal marks a usable size. The loop goes on from here so that the flow
            // variant is checked as well.
            if (refusal.isEmpty()) {
                QVERIFY2(r.ok(), qPrintable(r.message));
                QCOMPARE(r.pageCount, 1);
                Probe probe;
                QCOMPARE(Probe::pageSizes(probe.write(r.bytes)).size(), 1);
                continue;
            }
            QCOMPARE(r.error, PdfError::InvalidPage);
            QCOMPARE(r.message, refusal);
            QVERIFY(r.bytes.isEmpty());
        }
    }

    // A roll longer than a page can be is refused with its length, not written with an unreadable box.
    void overlongRollIsRefused() {
        for (bool flow : {false, true}) {
            Document doc;
            if (flow) {
                std::vector<ElementPtr> content;
                // Three blocks of 5000 and two margins of 10 make 15020 points, the same length as
                // the single 15000-point block of the explicit page, so one expected message
                // serves both.
                for (int i = 0; i < 3; ++i) content.push_back(make<Spacer>(50, 5000));
                doc.setFlow(PageFormat::roll80(), EdgeInsets::all(10), std::move(content));
            } else {
                doc.addPage(PageFormat::roll80(), EdgeInsets::all(10),
                            [](const PageContext&) { return make<Spacer>(50, 15000); });
            }
            const PdfResult r = doc.save();
            QCOMPARE(r.error, PdfError::InvalidPage);
            QCOMPARE(r.message,
                     QStringLiteral("The roll would be %1 points long; a page can be at most 14400").arg(15020));
            QVERIFY(r.bytes.isEmpty());
        }
        Document unbounded;
        // Infinite content on a roll has no length to report, hence the general message instead of
        // the one with a number.
        unbounded.addPage(PageFormat::roll57(), {}, [](const PageContext&) { return make<Spacer>(50, kUnbounded); });
        QCOMPARE(unbounded.save().message, QStringLiteral("A page has no usable size"));
    }

    // A roll page is as tall as its content plus its top and bottom margins; content keeps its place.
    void rollPageHeightFollowsContent() {
        Document doc;
        // Left, top, right, bottom. All four differ, so exchanging any two would shift the word
        // or, for top against right and the like, change the page height.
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
        // The fixed 300 points of content plus 12 above and 8 below make a page of 320.
        QVERIFY(qAbs(sizes[0].height() - (300 + 12 + 8)) < 0.01);
        const auto word = Probe::find(Probe::words(path), "ROLLTOP");
        QVERIFY(word);
        // The word has to start at the left margin of 10 and within about 4 points below the top
        // margin of 12; the slack covers the space between the line's top and its glyphs.
        QVERIFY2(qAbs(word->box.left() - 10) < 1.5 && word->box.top() >= 11.9 && word->box.top() < 16,
                 qPrintable(QStringLiteral("%1,%2").arg(word->box.left()).arg(word->box.top())));
    }

    // Each builder runs knowing the final page count, and pages keep their own size and index.
    void explicitPagesKnowTheFinalCount() {
        Document doc;
        // The builders are added one after another, yet the first must print "of 3". They can
        // therefore run only once every page has been added, not inside addPage.
        for (int i = 0; i < 3; ++i)
            doc.addPage(i == 2 ? PageFormat::a6() : PageFormat::a5(), EdgeInsets::all(20), [](const PageContext& pc) {
                return label(QStringLiteral("Page %1 of %2").arg(pc.index + 1).arg(pc.count));
            });
        // The count is available before saving, since explicit pages are known as soon as they are
        // added.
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
        // The third page alone is A6, so its width shows that sizes stay with their own pages.
        QVERIFY(qAbs(sizes[2].width() - 297.638) < 0.01);
    }

    void noPagesIsNothingToPrint() {
        Document doc;
        const PdfResult r = doc.save();
        QCOMPARE(r.error, PdfError::NothingToPrint);
        QCOMPARE(r.message, QStringLiteral("Nothing to print"));
        QVERIFY(r.bytes.isEmpty());

        Document empty;
        // A flow with no content and no footer. It must not come out as a single blank page,
        // although its size, margins and limit are all valid.
        empty.setFlow(PageFormat::a4(), EdgeInsets::all(20), {}, {}, 20);
        const PdfResult flow = empty.save();
        QCOMPARE(flow.error, PdfError::NothingToPrint);
        QVERIFY(flow.bytes.isEmpty());
    }

    // A document is built once: saving it again says so instead of "Nothing to print".
    void secondSaveSaysWhatHappened() {
        Document doc;
        doc.addPage(PageFormat::a6(), {}, [](const PageContext&) { return label("once"); });
        QVERIFY(doc.save().ok());
        const PdfResult again = doc.save();
        QCOMPARE(again.error, PdfError::AlreadyBuilt);
        QCOMPARE(again.message, QStringLiteral("The document has already been built"));
        QVERIFY(again.bytes.isEmpty());

        Document flow;
        std::vector<ElementPtr> content;
        content.push_back(label("once"));
        flow.setFlow(PageFormat::a6(), {}, std::move(content));
        // Building and writing are separate one-time steps. build() uses up the document, and the
        // tree it returns can be written once, so the second writePdf and the later save() report
        // different states with different messages.
        auto tree = flow.build();
        QVERIFY(tree->writePdf(true).ok());
        QCOMPARE(tree->writePdf(true).message, QStringLiteral("The document has already been written"));
        QCOMPARE(flow.save().error, PdfError::AlreadyBuilt);
    }

    void pageLimitBelowOneIsRefused_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("0") << 0;
        QTest::newRow("-3") << -3;
    }
    void pageLimitBelowOneIsRefused() {
        QFETCH(int, limit);
        Document doc;
        std::vector<ElementPtr> content;
        content.push_back(label("x"));
        // The empty braces before the limit mean a flow without a footer.
        doc.setFlow(PageFormat::a6(), {}, std::move(content), {}, limit);
        const PdfResult r = doc.save();
        QCOMPARE(r.error, PdfError::InvalidPageLimit);
        QCOMPARE(r.message, QStringLiteral("A page flow needs a limit of at least one page"));
        QVERIFY(r.bytes.isEmpty());
    }

    // Content past a page's edge is still printed, and the result names the page and the distance.
    void overflowIsReported() {
        const PageFormat a6 = PageFormat::a6();
        Document doc;
        doc.addPage(a6, EdgeInsets::all(20), [](const PageContext&) { return label("Fits"); });
        doc.addPage(a6, EdgeInsets::all(20), [a6](const PageContext& pc) {
            auto col = make<Column>();
            col->mainAxisMax = false;
            auto tall = make<Box>();
            // The content area of A6 is 419.528 - 40 = 379.528 points tall. This box leaves its
            // last 14 points to the one below, which is 54 tall and so runs 40 past the area.
            tall->height = Dimension::fixed(a6.height - 40 - 14);
            col->add(std::move(tall));
            auto bottom = make<Box>(label(QStringLiteral("Page %1 of %2").arg(pc.index + 1).arg(pc.count)));
            bottom->height = Dimension::fixed(14 + 40);  // 40 points more than the page has
            bottom->alignment = Alignment::bottomLeft();
            // The solid fill makes the overflow visible in the pixels at the page's edge, which
            // the text alone might not reach.
            bottom->fill = QColor(Qt::black);
            col->add(std::move(bottom));
            return col;
        });
        const PdfResult r = doc.save();
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.overflows.size(), size_t(1));
        // Page index 1 is the second page; the message below calls it "Page 2".
        QCOMPARE(r.overflows[0].page, 1);
        // Overflow is measured from the page's edge, not from the margin. Of the 40 extra points
        // the bottom margin absorbs 20, and the other 20 are reported.
        QVERIFY2(qAbs(r.overflows[0].bottom - 20) < 0.01, qPrintable(QString::number(r.overflows[0].bottom)));
        // A sum is enough here, as no other side should report anything. QCOMPARE against 0.0 is
        // exact for doubles, so even a tiny residue fails.
        QCOMPARE(r.overflows[0].top + r.overflows[0].left + r.overflows[0].right, 0.0);
        QCOMPARE(r.overflowMessage(), QStringLiteral("Page 2: 20.0 pt past the bottom edge"));
        // still printed: two pages, the filled box reaches the page's last row of pixels
        Probe probe;
        const QString path = probe.write(r.bytes);
        QCOMPARE(Probe::pageSizes(path).size(), 2);
        const QImage page = probe.render(path, 2);
        QVERIFY(Probe::dark(page, 30, page.height() - 1));
    }

    // A paragraph that needs more room than its page gives is drawn past its box; that is overflow too,
    // by as much as poppler finds the words past the edges.
    void textPastThePageIsOverflow_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("margin");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("edges");  // the edges it runs past
        QStringList lines;
        for (int i = 1; i <= 80; ++i) lines << QStringLiteral("Line %1").arg(i);
        // 40 words joined by spaces, far wider than A6 when wrapping is off.
        const QString longLine = QStringList(40, QStringLiteral("Overflowing")).join(QLatin1Char(' '));
        const PageFormat a6 = PageFormat::a6();
        QTest::newRow("80 lines on A6") << a6.width << a6.height << 20.0 << lines.join(QLatin1Char('\n')) << true
                                        << int(TextAlign::Unset) << "bottom";
        QTest::newRow("unwrapped line") << a6.width << a6.height << 20.0 << longLine << false << int(TextAlign::Unset)
                                        << "right";
        // Right alignment pins the end of the line to the right side of the box, so the excess
        // leaves through the left edge instead.
        QTest::newRow("unwrapped line aligned right")
            << a6.width << a6.height << 20.0 << longLine << false << int(TextAlign::Right) << "left";
        // The word is wider than the page, so it is broken into pieces that stack downwards. That
        // is why the overflow is at the bottom and not at the right.
        QTest::newRow("a word on a 10 x 10 point page") << 10.0 << 10.0 << 0.0 << "Overflowing" << true
                                                        << int(TextAlign::Unset) << "bottom";  // broken inside the word
    }
    void textPastThePageIsOverflow() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, margin);
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(int, align);
        QFETCH(QString, edges);
        Document doc;
        doc.addPage({w, h}, EdgeInsets::all(margin), [=](const PageContext&) {
            // The alignment travels through the data table as an int and is turned back into the
            // enum here, so TextAlign needs no metatype.
            auto paragraph = make<Text>(text, TextStyle{}, TextAlign(align));
            paragraph->wrap = wrap;
            return paragraph;
        });
        const PdfResult r = doc.save();
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.overflows.size(), size_t(1));
        const PageOverflow& o = r.overflows[0];
        QCOMPARE(o.page, 0);

        Probe probe;
        const auto words = probe.wordsPastEdges(probe.write(r.bytes));
        QVERIFY(!words.isEmpty());
        // The union of all offending word boxes gives the farthest reach on each side. A null
        // QRectF takes on the first box it is united with, so the origin does not distort the
        // result.
        QRectF ink;
        for (const auto& word : words) ink |= word.box;
        // How far the ink passes each edge, or 0 when it stays inside: a box that starts at x =
        // -30 is 30 past the left edge, and one that ends at 310 on a page 297.638 wide is 12.4
        // past the right.
        const double past[] = {std::max(0.0, -ink.left()), std::max(0.0, -ink.top()), std::max(0.0, ink.right() - w),
                               std::max(0.0, ink.bottom() - h)};
        const double reported[] = {o.left, o.top, o.right, o.bottom};
        const char* names[] = {"left", "top", "right", "bottom"};
        for (int side = 0; side < 4; ++side) {
            const bool expected = edges.contains(QLatin1String(names[side]));
            // Each side is checked in three ways: poppler sees an overflow only where one is
            // expected, the layer reports one in the same cases, and the two distances agree.
            // Poppler's boxes come from font metrics rather than exact outlines, which is why 1
            // point of noise and 4 points of difference are allowed.
            QVERIFY2((past[side] > 1) == expected && (reported[side] > 0) == expected &&
                         qAbs(past[side] - reported[side]) < 4,
                     qPrintable(QStringLiteral("%1: reported %2, poppler %3")
                                    .arg(names[side])
                                    .arg(reported[side])
                                    .arg(past[side])));
        }
        QVERIFY(r.overflowMessage().startsWith(QStringLiteral("Page 1: ")));
    }

    // Text drawn past its own box while still on the page prints over its neighbours: that is overflow
    // as well, counted per page with how far it reaches; a box that clips cuts it at its edges (poppler
    // finds no ink of it in the neighbour's place), and it is still reported. Text that fits says nothing.
    void textPastItsBoxIsOverflow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<double>("boxW");
        QTest::addColumn<double>("boxH");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("clip");
        QTest::addColumn<int>("pastBoxes");
        QStringList thirty;
        for (int i = 1; i <= 30; ++i) thirty << QStringLiteral("Line %1").arg(i);
        const QString name = QStringLiteral("Basmati Rice Premium Long Grain 25 kg");
        QTest::newRow("unwrapped name in 60 pt")
            << name << false << 60.0 << 14.0 << int(TextAlign::Unset) << false << 1;
        // The 30 lines need several times the 40 points of the box but still end above the bottom
        // of an A6 page, so only the box is overrun and no page edge.
        QTest::newRow("30 lines in 40 pt")
            << thirty.join(u'\n') << true << 120.0 << 40.0 << int(TextAlign::Unset) << false << 1;
        // The same text and box with clipping on. The expected count stays 1, because cut text has
        // been lost to the reader just as overprinted text has.
        QTest::newRow("30 lines in 40 pt, clipped")
            << thirty.join(u'\n') << true << 120.0 << 40.0 << int(TextAlign::Unset) << true << 1;
        QTest::newRow("wrapped name in 60 pt, room enough")
            << name << true << 60.0 << 200.0 << int(TextAlign::Unset) << false << 0;
        // These last rows guard against false alarms: aligned text starts away from the box's left
        // side, which must not be taken for running past it.
        QTest::newRow("centred word that fits")
            << "Total" << true << 120.0 << 30.0 << int(TextAlign::Center) << false << 0;
        QTest::newRow("right-aligned amount that fits")
            << "1,440.00" << false << 120.0 << 30.0 << int(TextAlign::Right) << false << 0;
    }
    void textPastItsBoxIsOverflow() {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(double, boxW);
        QFETCH(double, boxH);
        QFETCH(int, align);
        QFETCH(bool, clip);
        QFETCH(int, pastBoxes);
        // The box at the page's top-left corner; "AMOUNT 1,440.00" and "TOTAL" right and below it.
        Document doc;
        doc.addPage(PageFormat::a6(), EdgeInsets::all(20), [=](const PageContext&) {
            // The children of the stack share one origin and are placed by their margins alone.
            // The neighbours therefore stay put however far the text runs.
            auto stack = make<Stack>();
            auto paragraph = make<Text>(text, TextStyle{}, TextAlign(align));
            paragraph->wrap = wrap;
            auto box = make<Box>(std::move(paragraph));
            box->width = Dimension::fixed(boxW);
            box->height = Dimension::fixed(boxH);
            box->clip = clip;
            stack->add(std::move(box));
            auto amount = make<Box>(label("AMOUNT 1,440.00"));
            // With a 60-point box this label starts at 20 + 60 + 10 = 90 points from the left edge
            // of the page, in the path of an unwrapped line.
            amount->margin.left = boxW + 10;
            stack->add(std::move(amount));
            auto total = make<Box>(label("TOTAL"));
            total->margin.top = boxH + 10;
            stack->add(std::move(total));
            return stack;
        });
        const PdfResult r = doc.save();
        QVERIFY2(r.ok(), qPrintable(r.message));
        if (pastBoxes == 0) {
            QVERIFY2(r.overflows.empty(), qPrintable(r.overflowMessage()));
            return;
        }
        QCOMPARE(r.overflows.size(), size_t(1));
        const PageOverflow& o = r.overflows[0];
        QCOMPARE(o.page, 0);
        // The count is of texts, not of lines: the 30-line paragraph counts once.
        QCOMPARE(o.pastBoxes, pastBoxes);
        QVERIFY(o.pastBoxBy > 1);
        // Both kinds of overflow share one PageOverflow entry, so the page-edge distances have to
        // stay at zero when only a box is overrun.
        QCOMPARE(o.left + o.top + o.right + o.bottom, 0.0);  // on the page
        QCOMPARE(r.overflowMessage(),
                 QStringLiteral("Page 1: 1 text past its box, by %1 pt").arg(o.pastBoxBy, 0, 'f', 1));

        // Read back: the neighbours print; past the box, ink only where nothing clips it.
        Probe probe;
        const QString path = probe.write(r.bytes);
        const QString all = Probe::text(path);
        QVERIFY(all.contains(QStringLiteral("TOTAL")));
        // (The unwrapped name runs over "AMOUNT 1,440.00": read back, the two are one jumble.)
        if (wrap) QVERIFY(all.contains(QStringLiteral("AMOUNT 1,440.00")));
        const QImage page = probe.render(path, 1, 144);
        const double scale = 2;  // 144 dpi
        // The band below the box, above "TOTAL", right of the page margin: where the 30 lines run on.
        const QRect below(int(22 * scale), int((20 + boxH + 1) * scale), int((boxW - 4) * scale), int(8 * scale));
        // For a box 40 points high the band covers 61 to 69 points down the page. The box ends at
        // 60 and "TOTAL" starts at 70, so any ink in between belongs to the paragraph. The name
        // rows are left out because their text does not run downwards.
        if (text.startsWith(QLatin1String("Line"))) QCOMPARE(Probe::ink(page, below) > 0, !clip);
    }

    // A footer taller on some pages than on others keeps every row clear of it, whichever pages it grows
    // on; the rows all print once, in order.
    void pageDependentFooterNeverOverprints_data() {
        QTest::addColumn<bool>("tallOnLast");
        QTest::newRow("taller on every page but the last") << false;
        QTest::newRow("taller on the last page only") << true;
    }
    void pageDependentFooterNeverOverprints() {
        QFETCH(bool, tallOnLast);
        auto table = make<Table>();
        table->columnWeights = {1, 3};
        for (int i = 1; i <= 120; ++i) {
            // Zero-padded labels such as S001 make each row a single word that starts with S.
            // Nothing in the footer starts with S, so the checks can pick out rows by their first
            // letter and read back the number.
            auto& row = table->addRow();
            row.add(label(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')))).add(label(QStringLiteral("Item")));
        }
        std::vector<ElementPtr> content;
        content.push_back(std::move(table));
        Document doc;
        doc.setFlow(PageFormat::a5(), EdgeInsets::all(20), std::move(content), [tallOnLast](const PageContext& pc) {
            const bool last = pc.index + 1 == pc.count;
            QString text = QStringLiteral("FOOT Page %1 of %2").arg(pc.index + 1).arg(pc.count);
            // With tallOnLast true the extra lines go to the last page alone; with it false, to
            // every page except the last. One comparison covers both cases, and the check after
            // saving repeats it.
            if (last == tallOnLast) text += QStringLiteral("\nFOOT one\nFOOT two\nFOOT three");
            return label(text);
        });
        const PdfResult r = doc.save();
        QVERIFY2(r.ok(), qPrintable(r.message));
        // At least three pages are needed for a first, a middle and a last one; with fewer the
        // test could pass without a footer height changing between ordinary pages.
        QVERIFY(r.pageCount >= 3);
        QVERIFY(r.overflows.empty());
        Probe probe;
        const auto words = Probe::words(probe.write(r.bytes));
        QList<int> rows;
        for (int page = 1; page <= r.pageCount; ++page) {
            QRectF footer;
            for (const auto& w : words)
                if (w.page == page && w.text == "FOOT") footer |= w.box;
            const bool last = page == r.pageCount;
            // Every footer line begins with FOOT, so the united boxes span the whole footer. Four
            // lines are taller than 40 points and one line is not, which confirms that each page
            // got the height meant for it.
            QCOMPARE(footer.height() > 40, last == tallOnLast);
            for (const auto& w : words) {
                if (w.page != page || !w.text.startsWith('S')) continue;
                // Not touching the footer is not enough, as a row printed below it would pass that
                // test; the row must also end above the footer's top.
                QVERIFY2(!w.box.intersects(footer) && w.box.bottom() <= footer.top(),
                         qPrintable(QStringLiteral("%1 on page %2 runs into the footer").arg(w.text).arg(page)));
                rows.append(w.text.mid(1).toInt());
            }
        }
        QCOMPARE(rows.size(), 120);
        // Rows were collected page by page in reading order, so this finds any that were lost,
        // repeated or moved by laying out the pages again.
        for (int i = 0; i < 120; ++i) QCOMPARE(rows[i], i + 1);
    }

    // Footers that grow with the page count push rows to more pages, which grows the footers again: the
    // flow settles with every row clear of its page's footer, each row once and in order.
    void growingFootersNeverOverprint_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("perPage");
        // The last two take more than six rounds to settle.
        QTest::newRow("40 + 12 a page, 700 rows") << 700 << 40.0 << 12.0;
        QTest::newRow("160 + 12 a page, 700 rows") << 700 << 160.0 << 12.0;
        QTest::newRow("210 + 6 a page, 1,200 rows") << 1200 << 210.0 << 6.0;
    }
    void growingFootersNeverOverprint() {
        QFETCH(int, rows);
        QFETCH(double, base);
        QFETCH(double, perPage);
        auto table = make<Table>();
        table->columnWeights = {1, 3};
        // Four digits of padding, because the largest case has 1,200 rows.
        for (int i = 1; i <= rows; ++i)
            table->addRow().add(label(QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')))).add(label("Item"));
        std::vector<ElementPtr> content;
        content.push_back(std::move(table));
        Document doc;
        doc.setFlow(PageFormat::a4(), EdgeInsets::all(20), std::move(content), [=](const PageContext& pc) {
            auto footer = make<Box>(label(QStringLiteral("FOOT %1 of %2").arg(pc.index + 1).arg(pc.count)));
            // The height depends on the total count, so one more page makes the footer taller on
            // all pages. With 40 + 12 a page, a flow of 20 pages has footers of 280 points, which
            // leaves 522 of the 802 points of content height for rows.
            footer->height = Dimension::fixed(base + perPage * pc.count);
            // Keeps the text at the top of the tall box, so that the position of the word FOOT can
            // stand for the top of the footer.
            footer->alignment = Alignment::topLeft();
            return footer;
        });
        const PdfResult r = doc.save();
        QVERIFY2(r.ok(), qPrintable(r.message));
        QVERIFY(r.overflows.empty());
        Probe probe;
        const auto words = Probe::words(probe.write(r.bytes));
        QList<int> seen;
        int overprinted = 0;
        for (int page = 1; page <= r.pageCount; ++page) {
            // The first FOOT on the page marks where the footer box begins. Reading only the text
            // is enough, since the rest of the box is blank.
            const auto foot = Probe::find(words, QStringLiteral("FOOT"), page);
            QVERIFY2(foot, qPrintable(QStringLiteral("no footer on page %1").arg(page)));
            // the footer box starts where its text does, as tall as the final count makes it
            QVERIFY(qAbs(foot->box.top() - (841.89 - 20 - base - perPage * r.pageCount)) < 3);
            for (const auto& w : words) {
                if (w.page != page || !w.text.startsWith('S')) continue;
                // Collisions are counted instead of failing at the first one, so a failure shows
                // how many rows are affected.
                if (w.box.bottom() > foot->box.top()) ++overprinted;
                seen.append(w.text.mid(1).toInt());
            }
        }
        QCOMPARE(overprinted, 0);
        QCOMPARE(seen.size(), rows);
        // Settling takes repeated rounds of pagination, and the full sequence shows that no round
        // drops or repeats rows in the final output.
        for (int i = 0; i < rows; ++i) QCOMPARE(seen[i], i + 1);
    }

    // A page header is drawn at the top of every page, with the final page count, and keeps every row
    // below it (and above the footer); on a roll, once at the top. A header taller than the page is refused.
    void headerOnEveryPage_data() {
        QTest::addColumn<bool>("roll");
        QTest::newRow("A5 pages") << false;
        QTest::newRow("80 mm roll") << true;
    }
    void headerOnEveryPage() {
        QFETCH(bool, roll);
        auto table = make<Table>();
        table->columnWeights = {1, 3};
        for (int i = 1; i <= 120; ++i)
            table->addRow().add(label(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')))).add(label("Item"));
        std::vector<ElementPtr> content;
        content.push_back(std::move(table));
        Document doc;
        doc.setFlow(roll ? PageFormat::roll80() : PageFormat::a5(), EdgeInsets::all(20), std::move(content),
                    [](const PageContext& pc) { return label(QStringLiteral("FOOT %1").arg(pc.index + 1)); });
        doc.setFlowHeader([](const PageContext& pc) {
            return label(QStringLiteral("HEAD %1 of %2\nHEAD second line").arg(pc.index + 1).arg(pc.count));
        });
        const PdfResult r = doc.save();
        QVERIFY2(r.ok(), qPrintable(r.message));
        // The same 120 rows need several A5 pages but a single roll page, since a roll grows with
        // its content. The loop below then runs once for the roll and checks that its one header
        // and footer enclose all rows.
        QCOMPARE(r.pageCount > 1, !roll);
        Probe probe;
        const auto words = Probe::words(probe.write(r.bytes));
        QList<int> rows;
        for (int page = 1; page <= r.pageCount; ++page) {
            QRectF head, foot;
            for (const auto& w : words) {
                if (w.page != page) continue;
                // Both header lines start with HEAD, so the union reaches down to the second line,
                // and the rows are measured against the header's real bottom.
                if (w.text == "HEAD") head |= w.box;
                if (w.text == "FOOT") foot |= w.box;
            }
            QVERIFY2(head.isValid(), qPrintable(QStringLiteral("no header on page %1").arg(page)));
            // The header begins at the top margin of 20, give or take the gap between the line's
            // top and its glyphs.
            QVERIFY(qAbs(head.top() - 20) < 4);
            // The header names the total, so a header built before the pages were settled would
            // show a wrong count here.
            QVERIFY(kemora::test::pdfprobe::pageText(words, page)
                        .contains(QStringLiteral("HEAD %1 of %2").arg(page).arg(r.pageCount)));
            for (const auto& w : words) {
                if (w.page != page || !w.text.startsWith('S')) continue;
                QVERIFY2(
                    w.box.top() >= head.bottom() && w.box.bottom() <= foot.top(),
                    qPrintable(QStringLiteral("%1 on page %2 runs into the header or footer").arg(w.text).arg(page)));
                rows.append(w.text.mid(1).toInt());
            }
        }
        QCOMPARE(rows.size(), 120);
        for (int i = 0; i < 120; ++i) QCOMPARE(rows[i], i + 1);

        std::vector<ElementPtr> one;
        one.push_back(label("Row"));
        Document tall;
        tall.setFlow(PageFormat::a5(), EdgeInsets::all(20), std::move(one));
        tall.setFlowHeader([](const PageContext&) {
            auto box = make<Box>(label("HEAD"));
            // 900 points is more than the whole A5 page of 595.276, so no split of the content
            // could make room.
            box->height = Dimension::fixed(900);
            return box;
        });
        const PdfResult refused = tall.save();
        // A header that takes up the page is reported with the same error code as a footer;
        // callers that handle FooterTooTall get both cases.
        QCOMPARE(refused.error, PdfError::FooterTooTall);
        QVERIFY(refused.bytes.isEmpty());
    }

    // A footer that leaves a page no room for content is refused, whether it is so from the start or grows
    // so with the page count; footers that never come out the same twice cannot settle and are refused.
    void footersThatCannotFitAreRefused_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("perPage");
        // Points added on each call of the footer builder, which makes its height depend on how
        // often it is asked and not on the page.
        QTest::addColumn<double>("perCall");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        // A4 less two margins of 20 leaves 801.89 points, shown as 801.9. The footer exceeds that
        // before any row is placed.
        QTest::newRow("taller than the page") << 300 << 900.0 << 0.0 << 0.0 << int(PdfError::FooterTooTall)
                                              << "The footer of page 1 is 900.0 points tall; a page has 801.9 "
                                                 "points for content";
        // The footer starts small, at 100 points for one page, but at 13 pages it would be 40 +
        // 780 = 820 and exceed the 801.89 available. The message is compared only up to the
        // height, which depends on the page count at which the layout gives up.
        QTest::newRow("grows past the page")
            << 300 << 40.0 << 60.0 << 0.0 << int(PdfError::FooterTooTall) << "The footer of page 1 is ";
        // no page count leaves room for footers as tall as that count makes them
        QTest::newRow("170 + 12 a page, 700 rows")
            << 700 << 170.0 << 12.0 << 0.0 << int(PdfError::FooterTooTall) << "The footer of page 1 is ";
        // A single row fits with ease, so room is not the problem here; the refusal comes purely
        // from heights that differ on every call.
        QTest::newRow("never the same twice") << 1 << 20.0 << 0.0 << 0.01 << int(PdfError::FootersUnsettled)
                                              << "The page footers keep changing; the pages cannot be laid out";
    }
    void footersThatCannotFitAreRefused() {
        QFETCH(int, rows);
        QFETCH(double, base);
        QFETCH(double, perPage);
        QFETCH(double, perCall);
        QFETCH(int, error);
        QFETCH(QString, message);
        auto table = make<Table>();
        for (int i = 1; i <= rows; ++i) table->addRow().add(label(QStringLiteral("Row %1").arg(i)));
        std::vector<ElementPtr> content;
        content.push_back(std::move(table));
        // The counter lives outside the lambda, because a copy of the lambda would carry its own
        // counter and the const call operator could not change a captured int.
        auto calls = std::make_shared<int>(0);
        Document doc;
        doc.setFlow(PageFormat::a4(), EdgeInsets::all(20), std::move(content), [=](const PageContext& pc) {
            auto footer = make<Box>(label(QStringLiteral("Page %1 of %2").arg(pc.index + 1).arg(pc.count)));
            // The post-increment leaves the first call at the base height. With 20 points and 0.01
            // a call the heights run 20.00, 20.01, 20.02 and so on, without ever repeating.
            footer->height = Dimension::fixed(base + perPage * pc.count + perCall * (*calls)++);
            return footer;
        });
        const PdfResult r = doc.save();
        QCOMPARE(int(r.error), error);
        // A prefix match lets rows leave out the part of the message that depends on the layout.
        QVERIFY2(r.message.startsWith(message), qPrintable(r.message));
        QVERIFY(r.bytes.isEmpty());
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
            // Each form gets its own file name, so the uncompressed file is still there for
            // pdfinfo after the loop has written the second one.
            QVERIFY(Probe::text(probe.write(r.bytes, compress ? "c.pdf" : "u.pdf")).contains("Plain words"));
        }
        // The filter name must be absent from the entire file, so embedded fonts and other streams
        // count as well as the page content.
        QVERIFY(!plain.contains("/FlateDecode"));
        // Tj is the PDF operator that shows a string. It is readable only in an uncompressed
        // content stream, which makes it a direct sign of the form that was written.
        QVERIFY(plain.contains(" Tj"));
        QVERIFY(packed.contains("/FlateDecode"));
        QVERIFY(!packed.contains(" Tj"));
        QVERIFY(plain.size() > packed.size());
        int code = -1;
        // pdfinfo has to accept the uncompressed file too. The code starts at -1, so a run that
        // never reports an exit status fails the comparison.
        Probe::run("pdfinfo", {probe.path("u.pdf")}, &code);
        QCOMPARE(code, 0);
    }

    // The second pass refuses what is not the writer's plain layout instead of guessing.
    void secondPassRefusesForeignBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        Document doc;
        doc.addPage(PageFormat::a6(), {}, [](const PageContext&) { return label("x"); });
        // The rows below damage a valid file by searching for its plain structure, so the sample
        // is written without compression.
        doc.setCompressed(false);
        const QByteArray good = doc.save().bytes;
        QVERIFY(!good.isEmpty());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no xref") << QByteArray("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n");
        // The cross-reference table and the trailer stand at the end of a PDF, so half a file has
        // lost both.
        QTest::newRow("truncated") << good.left(good.size() / 2);
        // Putting a 9 in front of the number makes the offset far too large: 5321 would become
        // 95321.
        QTest::newRow("xref offset past the end") << QByteArray(good).replace("startxref\n", "startxref\n9");
        QByteArray badEntry = good;
        // The search includes the "0 " that begins the table's first subsection, so it does not
        // stop at "startxref", which ends in the same letters and comes later in the file.
        const qsizetype xref = badEntry.lastIndexOf("xref\n0 ");
        // An entry in use is a ten-digit offset, a space, the generation 00000 and an n. The first
        // match after the table's start is therefore the first real object, since the free entry 0
        // ends in f. Ten digits replace ten, so every other offset in the file stays valid and
        // only this one is wrong.
        badEntry.replace(badEntry.indexOf(" 00000 n", xref) - 10, 10, "9999999999");
        QTest::newRow("object offset past the table") << badEntry;
    }
    void secondPassRefusesForeignBytes() {
        QFETCH(QByteArray, bytes);
        // Refusal is an empty array; the function has no separate error value to check.
        QVERIFY(kemora::pdf::detail::rewritePdf(bytes, {QSizeF(100, 100)}, true).isEmpty());
    }

    // A 200-row table spills over A4 pages between rows, with a footer on every page.
    void flowSplitsTablesAndFootsEveryPage() {
        // The same document is built twice, once with room to spare and once with a limit it
        // cannot meet, so the limit is the only difference between the two results.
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
            doc.setFlow(
                PageFormat::a4(), EdgeInsets::all(20), std::move(content),
                [](const PageContext& pc) {
                    return label(QStringLiteral("Page No: %1 of %2").arg(pc.index + 1).arg(pc.count), 8);
                },
                maxPages);
            return doc.save();
        };
        const PdfResult r = build(20);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QVERIFY(r.pageCount > 1);
        QVERIFY(r.overflows.empty());
        Probe probe;
        const QString path = probe.write(r.bytes);
        QCOMPARE(Probe::pageSizes(path).size(), r.pageCount);
        const auto words = Probe::words(path);
        QList<int> rowsSeen;
        for (int page = 1; page <= r.pageCount; ++page) {
            // footer text on every page, at the bottom margin
            bool footer = false;
            // The footer's last line ends at the bottom margin, 841.89 - 20 = 821.89 points down.
            // "No:" occurs in the footer alone, so finding it between 800 and 821.9 proves that
            // the footer is there and in its place.
            for (const auto& w : words)
                if (w.page == page && w.text == "No:" && w.box.bottom() > 800 && w.box.bottom() <= 821.9) footer = true;
            QVERIFY2(footer, qPrintable(QStringLiteral("footer on page %1").arg(page)));
            for (const auto& w : words) {
                // Row labels are an R followed by a digit. That leaves out "REPORT" from the
                // heading, and the size test comes first so that a lone R is not indexed past its
                // end.
                if (w.page != page || !w.text.startsWith('R') || w.text.size() < 2 || !w.text[1].isDigit()) continue;
                QVERIFY2(w.box.bottom() < 841.89 - 20, "a row crosses into the footer");
                rowsSeen.append(w.text.mid(1).toInt());
            }
        }
        QCOMPARE(rowsSeen.size(), 200);
        for (int i = 0; i < 200; ++i) QCOMPARE(rowsSeen[i], i + 1);  // every row once, in order
        // arg() replaces both %1 with the page count, which gives the text of the last page's
        // footer.
        QVERIFY(Probe::text(path).contains(QStringLiteral("Page No: %1 of %1").arg(r.pageCount)));

        // 200 rows do not fit two pages. The result is an error without bytes, so a caller cannot
        // mistake a report cut off at the limit for a complete one.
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
        // An interval of 0 fires whenever the event loop has nothing else to do, so the counter
        // rises only while the loop is being served.
        ticker.start(0);
        // The document is moved into the call and must not be used afterwards. await() has to keep
        // the event loop going until the result arrives; if saving blocked this thread, ticks
        // would stay at 0 and the check below would fail.
        const PdfResult r = kemora::test::await(saveAsync(std::move(doc)));
        ticker.stop();
        QVERIFY(r.ok());
        QCOMPARE(r.pageCount, 5);
        QVERIFY(ticks > 0);
        Probe probe;
        // Looks for the last page, which shows that the file is complete and not just started.
        QVERIFY(Probe::text(probe.write(r.bytes)).contains("Async 5"));
    }
};

KEMORA_TEST_MAIN(TestPdfDocument)
}  // namespace tst_pdf_document
#include "tst_pdf_document.moc"
