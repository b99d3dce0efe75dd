// The same tree painted on screen at a scale: it shows what prints, and answers which element is
// under a point from the rectangles recorded while painting.
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/pdf/ui/pdf_preview_widget.h"
#include "pdf_probe.h"
#include "tests/support/test_main.h"

#include <QSignalSpy>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pdf_preview {
using namespace kemora::pdf;
using kemora::test::pdfprobe::Probe;

namespace {
std::unique_ptr<Box> block(QColor color, double w, double h, const QString& tag) {
    auto b = make<Box>();
    b->width = Dimension::fixed(w);
    b->height = Dimension::fixed(h);
    b->fill = color;
    b->tag = tag;
    return b;
}

Document sampleDocument() {
    Document doc;
    doc.addPage({200, 150}, EdgeInsets::all(10), [](const PageContext&) {
        auto col = make<Column>();
        col->crossAxis = CrossAxisAlignment::Start;
        col->mainAxisMax = false;
        auto row = make<Row>();
        row->mainAxisMax = false;
        row->add(block(Qt::black, 60, 40, "logo")).add(make<Spacer>(20, 0)).add(block(Qt::blue, 40, 40, "qr"));
        row->tag = "header";
        auto total = make<Box>(make<Text>("Total"));
        total->padding = EdgeInsets::all(4);
        total->borders = Borders::all({true, 1, Qt::black});
        total->tag = "total";
        col->add(std::move(row)).add(make<Spacer>(0, 20)).add(std::move(total));
        return col;
    });
    return doc;
}

// Bounding box of the non-white pixels.
QRect inkBounds(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 200) r |= QRect(x, y, 1, 1);
    return r;
}
}  // namespace

class TestPdfPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hitTestFindsTheElementUnderAPoint() {
        auto tree = sampleDocument().build();
        QVERIFY(tree->layout().ok());
        PdfPreviewWidget widget;
        widget.setScale(2);
        widget.setDocument(tree);
        QCOMPARE(widget.sizeHint(), QSize(400, 300));
        widget.resize(widget.sizeHint());
        const QImage shot = widget.grab().toImage();              // paints, recording the rectangles
        QCOMPARE(QColor(shot.pixel(40, 40)), QColor(Qt::black));  // logo at (10,10) points, scale 2

        QVERIFY(widget.elementAt(QPoint(40, 40)));
        QCOMPARE(widget.elementAt(QPoint(40, 40))->tag, QStringLiteral("logo"));
        QCOMPARE(widget.elementAt(QPoint(2 * 100, 2 * 20))->tag, QStringLiteral("qr"));
        // in the gap between the two blocks: the row itself
        QCOMPARE(widget.elementAt(QPoint(2 * 80, 2 * 20), true)->tag, QStringLiteral("header"));
        // the text inside the bordered box is the deepest element; tagged-only gives the box
        const QPoint inTotal(2 * 20, 2 * (10 + 40 + 20 + 8));
        QVERIFY(dynamic_cast<const Text*>(widget.elementAt(inTotal)));
        QCOMPARE(widget.elementAt(inTotal, true)->tag, QStringLiteral("total"));
        QVERIFY(!widget.elementAt(QPoint(390, 290)));  // margin: nothing

        QSignalSpy pressed(&widget, &PdfPreviewWidget::elementPressed);
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(2 * 100, 2 * 20));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toString(), QStringLiteral("qr"));
    }

    // The screen shows what prints: the ink of the grabbed widget and of the rasterised PDF agree.
    void screenMatchesPaper() {
        Document doc = sampleDocument();
        auto tree = doc.build();
        const PdfResult pdf = tree->writePdf();
        QVERIFY(pdf.ok());
        Probe probe;
        const QImage paper = probe.render(probe.write(pdf.bytes), 1, 144, true);
        PdfPreviewWidget widget;
        widget.setScale(2);
        widget.setDocument(tree);
        widget.resize(widget.sizeHint());
        const QImage screen = widget.grab().toImage();
        QCOMPARE(paper.size(), screen.size());
        const QRect a = inkBounds(paper), b = inkBounds(screen);
        QVERIFY2(qAbs(a.left() - b.left()) <= 1 && qAbs(a.top() - b.top()) <= 1 && qAbs(a.right() - b.right()) <= 1 &&
                     qAbs(a.bottom() - b.bottom()) <= 1,
                 qPrintable(QStringLiteral("paper %1,%2 %3x%4 screen %5,%6 %7x%8")
                                .arg(a.x())
                                .arg(a.y())
                                .arg(a.width())
                                .arg(a.height())
                                .arg(b.x())
                                .arg(b.y())
                                .arg(b.width())
                                .arg(b.height())));
        // the text of the "Total" box lands in the same place on both
        const QRect textArea(2 * 10 + 6, 2 * 70 + 6, 60, 20);
        QVERIFY(qAbs(Probe::ink(paper, textArea) - Probe::ink(screen, textArea)) < 0.05);
        QVERIFY(Probe::ink(screen, textArea) > 0.05);
    }
};

KEMORA_TEST_MAIN(TestPdfPreview)
}  // namespace tst_pdf_preview
#include "tst_pdf_preview.moc"
