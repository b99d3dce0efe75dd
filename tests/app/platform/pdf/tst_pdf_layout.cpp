// Boxes, rows, columns, stacks, rotation, opacity, tables and label grids, read back with poppler
// (word boxes from pdftotext -bbox, pixels from pdftoppm at 72 dpi: one pixel per point).
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "pdf_probe.h"
#include "tests/support/images.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pdf_layout {
using namespace kemora::pdf;
using kemora::test::pdfprobe::Probe;
using kemora::test::pdfprobe::singlePage;
using kemora::test::pdfprobe::Word;

namespace {
// With no alignment named the text keeps TextAlign::Unset. The table tests pass Left outright
// because they compare a word's left edge with its column's edge.
std::unique_ptr<Text> text(const QString& s, double size = 10, TextAlign align = TextAlign::Unset) {
    TextStyle st;
    st.size = size;
    return make<Text>(s, st, align);
}
// Lays out a throwaway text under default constraints and returns its own size. Expected positions
// are derived from this, so they follow the font's metrics instead of hard-coding them.
QSizeF natural(const QString& s, double size = 10) {
    return text(s, size)->layout({});
}
// Both sides are fixed, so the result has this size whatever the child needs. The child may be
// null, as filled() relies on for plain blocks of colour.
std::unique_ptr<Box> sized(ElementPtr child, double w, double h) {
    auto b = make<Box>(std::move(child));
    b->width = Dimension::fixed(w);
    b->height = Dimension::fixed(h);
    return b;
}
std::unique_ptr<Box> filled(QColor color, double w, double h) {
    auto b = sized(nullptr, w, h);
    b->fill = color;
    return b;
}

// One page written to a PDF and read back. The constructor takes the tree over, writes the file
// and reads the words once; image() renders that file again at each call, so the tests keep its
// result in a local.
struct Readback {
    Probe probe;
    QString path;
    QList<Word> words;
    // The root is moved away here, so anything needed from the tree must be read before. Pass
    // compressed = false when a test searches the file's bytes for drawing operators.
    Readback(ElementPtr root, QSizeF page = {300, 300}, bool compressed = true) {
        path = probe.write(singlePage(std::move(root), page, compressed));
        words = Probe::words(path);
    }
    // A word that is not found does not stop the test: it leaves a warning in the log, and the
    // comparison that follows runs on a default Word.
    Word word(const QString& s) {
        const auto w = Probe::find(words, s);
        if (!w) qWarning("word %s not found", qPrintable(s));
        return w.value_or(Word{});
    }
    QImage image() { return probe.render(path); }
};

// QVERIFY2 returns from the enclosing function on failure, so this works only in functions
// returning void. The expansion evaluates its arguments in more than one place: pass expressions
// without side effects.
#define NEAR(actual, expected, tol)                            \
    QVERIFY2(qAbs(double(actual) - double(expected)) <= (tol), \
             qPrintable(QStringLiteral("%1 = %2, expected %3").arg(#actual).arg(actual).arg(expected)))
}  // namespace

// Each slot builds its own tree and shares nothing with the others. Expected values are points
// from the page's top-left corner with y growing downwards, which are also the pixel coordinates
// of the rendered image.
class TestPdfLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowSpaceBetween() {
        auto row = make<Row>();
        row->mainAxis = MainAxisAlignment::SpaceBetween;
        row->add(text("AAA")).add(text("BBB")).add(text("CCC"));
        Readback r(std::move(row));
        NEAR(r.word("AAA").box.left(), 0, 0.5);
        NEAR(r.word("CCC").box.right(), 300, 0.5);
        // The middle word's centre is 150 + (width of AAA - width of CCC) / 2, so this holds only
        // while the two outer words are about equally wide. Keep that in mind when changing the
        // texts.
        NEAR(r.word("BBB").box.center().x(), 150, 0.5);
    }

    void columnSpaceAround() {
        auto col = make<Column>();
        col->mainAxis = MainAxisAlignment::SpaceAround;
        col->add(text("ONE")).add(text("TWO")).add(text("THREE"));
        const double h = natural("ONE").height();
        const double gap = (300 - 3 * h) / 3;
        Readback r(sized(std::move(col), 300, 300));
        NEAR(r.word("ONE").box.top(), gap / 2, 0.5);
        NEAR(r.word("TWO").box.top(), gap / 2 + h + gap, 0.5);
        NEAR(r.word("THREE").box.top(), gap / 2 + 2 * (h + gap), 0.5);
        NEAR(r.word("TWO").box.center().x(), 150, 0.5);  // centred across by default
    }

    void flexSharesFreeSpace() {
        // The box fills the share its Flexible gets. Bare text would stay at its natural width,
        // and the next child would then follow directly after it, as the second row below shows.
        auto fillText = [](const QString& s) {
            auto b = make<Box>(text(s));
            b->width = Dimension::fill();
            return b;
        };
        auto row = make<Row>();
        row->add(make<Spacer>(60, 10));
        row->add(make<Flexible>(fillText("F1"), 1));
        row->add(make<Flexible>(fillText("F2"), 2));
        Readback r(std::move(row));
        NEAR(r.word("F1").box.left(), 60, 0.5);
        // The spacer leaves 240 of the 300 points. Factors 1 and 2 split them into 80 and 160, so
        // F2 starts at 60 + 80 = 140.
        NEAR(r.word("F2").box.left(), 60 + 240.0 / 3, 0.5);

        // factor 0 keeps the child's natural size; loose fit lets a flexible child stay small
        auto row2 = make<Row>();
        row2->add(make<Flexible>(text("ZERO"), 0));
        row2->add(make<Spacer>(10, 1));  // keeps the words apart for the reader
        row2->add(make<Flexible>(text("LOOSE"), 1));
        row2->add(make<Spacer>(10, 1));
        row2->add(text("END"));
        Readback r2(std::move(row2));
        NEAR(r2.word("ZERO").box.width(), natural("ZERO").width(), 0.5);
        NEAR(r2.word("LOOSE").box.left(), r2.word("ZERO").box.right() + 10, 0.5);
        // END follows LOOSE's own right edge plus the spacer: the part of its share that LOOSE
        // does not use is not kept as a gap.
        NEAR(r2.word("END").box.left(), r2.word("LOOSE").box.right() + 10, 0.5);
    }

    // A fixed box offers its size; "fill" under an unbounded constraint follows the content.
    void boxSizesAndAlignment() {
        auto inner = make<Box>(text("TL"));
        inner->width = Dimension::fill();  // unbounded inside a row: content size
        auto row = make<Row>();
        row->mainAxisMax = false;
        row->add(std::move(inner));
        row->add(make<Spacer>(10, 1));
        row->add(text("AFTER"));
        auto aligned = sized(text("BR"), 200, 100);
        aligned->alignment = Alignment::bottomRight();
        aligned->padding = EdgeInsets::all(10);
        // Left 5 and top 7, outside the fixed 200 x 100. The box therefore ends at x = 205, and
        // its padding of 10 puts the right edge of BR at 195.
        aligned->margin = {5, 7, 0, 0};
        auto custom = sized(text("CU"), 200, 100);
        custom->alignment = Alignment{0.5, 0.5};  // y grows upwards, as on the page
        auto col = make<Column>();
        col->crossAxis = CrossAxisAlignment::Start;
        col->mainAxisMax = false;
        col->add(std::move(row)).add(std::move(aligned)).add(std::move(custom));
        Readback r(std::move(col), {300, 400});
        NEAR(r.word("AFTER").box.left(), r.word("TL").box.right() + 10, 0.5);
        const QSizeF br = natural("BR");
        // The row on top is one text line high, and the boxes under it start below that height.
        const double top = natural("TL").height();
        NEAR(r.word("BR").box.right(), 5 + 200 - 10, 0.5);
        NEAR(r.word("BR").box.top(), top + 7 + 100 - 10 - br.height(), 0.5);
        const QSizeF cu = natural("CU");
        // Alignment runs from -1 to 1, so x = 0.5 leaves (1 + 0.5) / 2 = 0.75 of the free width to
        // the left. With y pointing up, 0.5 leaves (1 - 0.5) / 2 = 0.25 of the free height above.
        NEAR(r.word("CU").box.left(), (200 - cu.width()) * 0.75, 0.5);
        NEAR(r.word("CU").box.top(), top + 7 + 100 + (100 - cu.height()) * 0.25, 0.5);
    }

    void bordersDrawOnlyTheirSides() {
        auto box = sized(nullptr, 100, 100);
        // The box covers 50 to 150 on both axes. The pixels probed below lie just inside its
        // edges, where a 4-point line has to show.
        box->margin = {50, 50, 0, 0};
        box->borders.left = {true, 4, Qt::black};
        box->borders.bottom = {true, 4, Qt::black};
        auto hair = sized(nullptr, 100, 20);
        hair->margin = {50, 30, 0, 0};
        hair->borders.top = {true, 0, Qt::black};
        auto col = make<Column>();
        col->crossAxis = CrossAxisAlignment::Start;
        col->mainAxisMax = false;
        col->add(std::move(box)).add(std::move(hair));
        // Left uncompressed so that the line width operator can be searched for as plain text
        // further down.
        Readback r(std::move(col), {300, 300}, false);
        const QImage img = r.image();
        QVERIFY(Probe::dark(img, 51, 100));    // left
        QVERIFY(Probe::dark(img, 100, 148));   // bottom
        QVERIFY(!Probe::dark(img, 100, 51));   // no top
        QVERIFY(!Probe::dark(img, 148, 100));  // no right
        QVERIFY(!Probe::dark(img, 100, 100));  // no fill
        // width 0 reaches the file as a PDF hairline and still shows
        const QByteArray bytes = [&] {
            QFile f(r.path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // In a PDF content stream "w" sets the line width. The leading line break matters: without
        // it "10 w " would match as well.
        QVERIFY(bytes.contains("\n0 w "));
        // The counterpart with a 1-point line: it shows that a page does not write a zero width
        // anyway, which would make the search above prove nothing.
        auto thin = sized(nullptr, 100, 20);
        thin->borders.top = {true, 1, Qt::black};
        QVERIFY(!singlePage(std::move(thin), {300, 300}, false).contains("\n0 w "));  // only the hairline writes 0
        int hairRow = -1;
        // The first box ends at 150 and the margin adds 30, so the hairline is due at y = 180. The
        // range leaves room for the row the renderer picks; the check after it, three rows lower,
        // shows that the line is thin.
        for (int y = 175; y <= 185; ++y)
            if (Probe::dark(img, 100, y)) hairRow = y;
        QVERIFY2(hairRow >= 0, "hairline not drawn");
        QVERIFY(!Probe::dark(img, 100, hairRow + 3));
    }

    void fillAlphaZeroLeavesWhite() {
        auto row = make<Row>();
        // Both blocks have the same red and differ only in alpha, so a fill that ignored alpha
        // would turn the first one red too.
        row->add(filled(QColor(255, 0, 0, 0), 50, 50)).add(filled(QColor(255, 0, 0, 255), 50, 50));
        Readback r(std::move(row));
        const QImage img = r.image();
        QCOMPARE(QColor(img.pixel(25, 25)), QColor(Qt::white));
        QVERIFY(QColor(img.pixel(75, 25)).red() > 250);
        QVERIFY(QColor(img.pixel(75, 25)).green() < 10);
    }

    void roundedCornersLeaveTheCornerEmpty() {
        auto b = filled(Qt::black, 100, 100);
        b->radius = 30;
        Readback r(std::move(b));
        const QImage img = r.image();
        // The corner's arc is centred on (30, 30). Pixel (2, 2) is about 39.6 away from it, beyond
        // the radius of 30, while (50, 2) lies on the straight part of the top edge between 30 and
        // 70.
        QVERIFY(!Probe::dark(img, 2, 2));
        QVERIFY(Probe::dark(img, 50, 50));
        QVERIFY(Probe::dark(img, 50, 2));
    }

    void stackPlacesPositionedChildren() {
        auto stack = make<Stack>();
        stack->alignment = Alignment::center();
        stack->add(sized(nullptr, 200, 200));
        auto pos = make<Positioned>(make<Box>(text("POS")));
        pos->left = 20;
        pos->top = 30;
        // With all four sides given, the child is left 200 - 20 - 100 = 80 by 200 - 30 - 120 = 50
        // points.
        pos->right = 100;
        pos->bottom = 120;
        stack->add(std::move(pos));
        stack->add(text("CEN"));
        Readback r(std::move(stack));
        NEAR(r.word("POS").box.left(), 20, 0.5);
        NEAR(r.word("POS").box.top(), 30, 0.5);
        // The stack has taken the size of its 200 x 200 child, so its centre is at 100 and not at
        // the page's 150.
        NEAR(r.word("CEN").box.center().x(), 100, 0.5);
        NEAR(r.word("CEN").box.center().y(), 100, 1.5);
    }

    // A quarter turn makes the element as wide as its child was high, moving the next sibling.
    void rotationUsesRotatedBounds() {
        auto block = [] { return filled(Qt::black, 80, 20); };
        // Angle 0 is the control: NEXT starts after the full 80 points of the lying block, and at
        // 90 degrees after its 20.
        for (double angle : {0.0, 90.0}) {
            auto row = make<Row>();
            row->mainAxisMax = false;
            row->crossAxis = CrossAxisAlignment::Start;
            row->add(make<Rotated>(block(), angle)).add(text("NEXT"));
            Readback r(std::move(row));
            NEAR(r.word("NEXT").box.left(), angle == 0 ? 80 : 20, 0.5);
            const QImage img = r.image();
            if (angle == 90) {
                // (10, 70) is inside the block only when it stands 20 x 80, and (40, 10) only when
                // it lies 80 x 20.
                QVERIFY(Probe::dark(img, 10, 70));  // the block now stands upright
                QVERIFY(!Probe::dark(img, 40, 10));
            }
        }
        // positive angles turn counter-clockwise: a marker at the child's right end goes to the top
        auto child = make<Row>();
        child->mainAxisMax = false;
        // The black marker takes the last 10 of 80 points. Turned counter-clockwise it covers y
        // from 0 to 10; a clockwise turn would put it at 70 to 80 and swap the two results below.
        child->add(filled(Qt::white, 70, 20)).add(filled(Qt::black, 10, 20));
        Readback r(make<Rotated>(std::move(child), 90));
        const QImage img = r.image();
        QVERIFY(Probe::dark(img, 10, 4));
        QVERIFY(!Probe::dark(img, 10, 76));
    }

    void opacityHalvesTheInk() {
        auto row = make<Row>();
        row->mainAxisMax = false;
        row->add(filled(Qt::black, 50, 50)).add(make<Opacity>(filled(Qt::black, 50, 50), 0.5));
        Readback r(std::move(row));
        const QImage img = r.image();
        // The sampled areas stay 10 points inside each block, so blended edge pixels do not count.
        // Full black gives 1.0.
        NEAR(Probe::ink(img, QRect(10, 10, 30, 30)), 1.0, 0.02);
        NEAR(Probe::ink(img, QRect(60, 10, 30, 30)), 0.5, 0.03);
    }

    void imagesFitInsideTheirBox() {
        const QByteArray png = kemora::test::pngBytes(Qt::red, {40, 20}, QImage::Format_RGB32);
        auto result = Image::fromBytes(png, 100, 100);
        QVERIFY(result.error.isEmpty() && result.element);
        // Undecodable bytes are reported through the result: no element, and an error text.
        const auto broken = Image::fromBytes(QByteArray("not a picture"), 10, 10);
        QVERIFY(!broken.element);
        QVERIFY(!broken.error.isEmpty());
        Readback r(std::move(result.element));
        const QImage img = r.image();
        QVERIFY(QColor(img.pixel(50, 50)).red() > 250);
        QVERIFY(QColor(img.pixel(50, 50)).green() < 10);
        // The 40 x 20 picture is scaled by 2.5, the smaller of 100 / 40 and 100 / 20. That leaves
        // white bands of 25 points above and below, where rows 20 and 80 lie.
        QCOMPARE(QColor(img.pixel(50, 20)), QColor(Qt::white));  // contain: 100 x 50, centred
        QCOMPARE(QColor(img.pixel(50, 80)), QColor(Qt::white));
    }

    // Pictures are stored losslessly: a flat-colour logo reads back pixel for pixel, also where it has
    // see-through parts.
    void logosStayLossless_data() {
        QTest::addColumn<bool>("transparentParts");
        QTest::newRow("opaque") << false;
        QTest::newRow("with see-through parts") << true;
    }
    void logosStayLossless() {
        QFETCH(bool, transparentParts);
        const QImage logo = kemora::test::pdfprobe::flatLogo(transparentParts);
        auto picture = Image::fromBytes(kemora::test::pdfprobe::pngOf(logo), 96, 96);  // 4 points a pixel
        QVERIFY(picture.element);
        auto box = make<Box>(std::move(picture.element));
        box->padding = EdgeInsets::all(20);
        const QByteArray bytes = singlePage(std::move(box));
        Probe probe;
        const int error = kemora::test::pdfprobe::logoError(probe.render(probe.write(bytes)), logo);
        // A negative result counts as a failure too, not as a perfect match.
        QVERIFY2(error >= 0 && error <= 2, qPrintable(QStringLiteral("channel error %1").arg(error)));
        // DCTDecode is the PDF filter for JPEG data. Its name stands in the stream's dictionary,
        // outside the compressed data, so it can be searched for although this page is compressed.
        QVERIFY(!bytes.contains("/DCTDecode"));
    }

    void tableColumnsFollowWeights() {
        auto t = make<Table>();
        // The weights add up to 5 over 500 points, 100 for each unit: the columns start at 0, 200,
        // 300 and 400.
        t->columnWeights = {2, 1, 1, 1};
        // Each row is filled through its reference before the next addRow, so nothing here depends
        // on an earlier reference staying valid.
        auto& row = t->addRow();
        for (int k = 0; k < 4; ++k) row.add(text(QStringLiteral("C%1").arg(k), 10, TextAlign::Left));
        auto& shortRow = t->addRow();  // fewer cells than columns
        shortRow.add(text("ONLY", 10, TextAlign::Left));
        auto& filler = t->addRow();  // a fixed-height empty row
        filler.height = 50;
        auto& tall = t->addRow();  // row height = tallest cell, cells vertically centred
        tall.add(filled(Qt::black, 10, 40)).add(text("MID", 10, TextAlign::Left));
        Readback r(sized(std::move(t), 500, 400), {500, 400});
        NEAR(r.word("C0").box.left(), 0, 0.5);
        NEAR(r.word("C1").box.left(), 200, 0.5);
        NEAR(r.word("C2").box.left(), 300, 0.5);
        NEAR(r.word("C3").box.left(), 400, 0.5);
        const double h = natural("C0").height();
        NEAR(r.word("ONLY").box.top(), h, 0.5);
        // Two text rows and the 50-point filler come first, then half of the 40 points that the
        // black block gives this row.
        NEAR(r.word("MID").box.center().y(), 2 * h + 50 + 20, 1.5);
        NEAR(r.word("MID").box.left(), 200, 0.5);
    }

    void nestedTableDoesNotOverlap() {
        auto nested = make<Table>();
        nested->columnWeights = {1, 1};
        nested->border = TableBorder::all(Qt::black, 0.5);
        nested->addRow().add(text("Rate", 10, TextAlign::Center)).add(text("Amount", 10, TextAlign::Center));
        nested->addRow().add(text("12.50", 10, TextAlign::Right)).add(text("125.00", 10, TextAlign::Right));
        auto outer = make<Table>();
        // Over 400 points the columns span 0 to 100, 100 to 300 and 300 to 400. The nested table
        // splits the middle one into halves centred on 150 and 250.
        outer->columnWeights = {1, 2, 1};
        outer->border = TableBorder::all();
        outer->addRow().add(text("Item")).add(std::move(nested)).add(text("Qty"));
        Readback r(sized(std::move(outer), 400, 200), {400, 200});
        const Word rate = r.word("Rate"), amount = r.word("Amount");
        QVERIFY(rate.box.right() < amount.box.left());
        QVERIFY(rate.box.left() >= 100 && amount.box.right() <= 300);
        NEAR(rate.box.center().x(), 150, 0.5);
        NEAR(amount.box.center().x(), 250, 0.5);
        NEAR(r.word("125.00").box.right(), 300, 0.5);
        QVERIFY(r.word("12.50").box.top() > rate.box.bottom() - 0.5);
        QVERIFY(r.word("Qty").box.left() >= 300);
    }

    // The table grid off: no column lines, while the rows' own lines are still drawn.
    void gridOffKeepsRowLines() {
        // Both passes build the same rows, so whatever differs between the two images comes from
        // the table's border alone.
        for (bool grid : {false, true}) {
            auto t = make<Table>();
            t->columnWeights = {1, 1};
            t->border = grid ? TableBorder::all(Qt::black, 2) : TableBorder::none();
            for (int i = 0; i < 2; ++i) {
                auto& row = t->addRow();
                row.height = 40;
                row.decoration.sides.bottom = {true, 2, Qt::black};
                row.add(make<Spacer>()).add(make<Spacer>());
            }
            auto& boxed = t->addRow();
            boxed.height = 40;
            boxed.decoration.aroundEachCell = true;
            boxed.decoration.sides = Borders::all({true, 2, Qt::black});
            boxed.add(make<Spacer>());
            Readback r(sized(std::move(t), 200, 200), {200, 200});
            const QImage img = r.image();
            QVERIFY(Probe::dark(img, 50, 39));  // row line
            QVERIFY(Probe::dark(img, 50, 79));
            QCOMPARE(Probe::dark(img, 100, 20), grid);  // column line only with the grid
            QCOMPARE(Probe::dark(img, 1, 20), grid);    // outer edge likewise
            // Pixels 98 and 101 lie on either side of the column edge at 100, so each cell draws
            // its own line inside its bounds. The second cell is boxed although the row was given
            // only one child.
            QVERIFY(Probe::dark(img, 98, 100));         // each cell of the last row boxed
            QVERIFY(Probe::dark(img, 101, 100));
        }
    }

    void labelGridOnA4() {
        const double m = 10 * kPointsPerMm;
        auto grid = make<Grid>();
        grid->columns = 2;
        for (int i = 1; i <= 5; ++i) {
            auto cell = make<Box>(text(QStringLiteral("L%1").arg(i)));
            cell->alignment = Alignment::topLeft();
            grid->children.push_back(std::move(cell));
        }
        Document doc;
        // The element can only be moved, and a lambda holding it directly could not be copied; the
        // shared pointer can. The builder gives the grid away at its first call, so this document
        // can be built only once.
        auto shared = std::make_shared<ElementPtr>(std::move(grid));
        doc.addPage(PageFormat::a4(), EdgeInsets::all(m), [shared](const PageContext&) { return std::move(*shared); });
        Probe probe;
        const auto words = Probe::words(probe.write(doc.save().bytes));
        // (210 - 20) / 2 = 95 mm, used for height as well because the cells are square. Three rows
        // need 285 mm of the 277 available, yet the last one keeps its place: nothing caps this
        // grid, unlike the next one.
        const double cell = (PageFormat::a4().width - 2 * m) / 2;
        for (int i = 0; i < 5; ++i) {
            const auto w = Probe::find(words, QStringLiteral("L%1").arg(i + 1));
            QVERIFY(w);
            NEAR(w->box.left(), m + (i % 2) * cell, 0.5);
            NEAR(w->box.top(), m + (i / 2) * cell, 0.5);
        }
    }

    void labelGridCapsRowsToFit() {
        auto grid = make<Grid>();
        grid->columns = 2;
        grid->capRowsToFit = true;
        for (int i = 1; i <= 10; ++i) grid->children.push_back(text(QStringLiteral("L%1").arg(i)));
        // Taken before the grid is moved into the box. It stays valid because the box then owns
        // the grid, and cellSize() is read only after the layout.
        Grid* g = grid.get();
        auto area = sized(std::move(grid), 500, 700);
        const QSizeF size = area->layout({});
        QCOMPARE(size, QSizeF(500, 700));
        // Ten labels make five rows. Square cells of 250 would need 1250 points, so the height is
        // cut to 700 / 5 = 140 while the width stays.
        QCOMPARE(g->cellSize(), QSizeF(250, 140));

        auto uncapped = make<Grid>();
        uncapped->columns = 2;
        uncapped->heightPerWidth = 0.5;
        uncapped->columnGap = 10;
        uncapped->rowGap = 6;
        for (int i = 1; i <= 3; ++i) uncapped->children.push_back(text(QStringLiteral("G%1").arg(i)));
        Readback r(std::move(uncapped), {510, 400});
        // The column gap comes off first: (510 - 10) / 2 = 250 wide, and half of that, 125, high.
        // G2 starts at 250 + 10, and G3 opens the second row at 125 + 6.
        NEAR(r.word("G2").box.left(), 260, 0.5);
        NEAR(r.word("G3").box.top(), 125 + 6, 0.5);
    }
};

KEMORA_TEST_MAIN(TestPdfLayout)
}  // namespace tst_pdf_layout
#include "tst_pdf_layout.moc"
