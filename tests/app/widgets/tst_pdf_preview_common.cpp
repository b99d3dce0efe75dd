// The page that shows a finished PDF: its pages are drawn through the PDF plugin and show what poppler
// draws of the same file (an independent renderer); a document that cannot be read, or an installation
// without the plugin, says so instead of pages.
#include "app/widgets/pdf_preview_common.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/plugin_folder.h"
#include "tests/support/test_main.h"

#include <QBuffer>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <optional>

namespace tst_pdf_preview_common {
using namespace kemora;
using kemora::test::pdfprobe::Probe;

namespace {

// Page 1: A4 portrait, a black block at the top left and a red one in the middle; page 2: A5
// landscape, a blue block at the bottom right. Flat colours, so that two renderers agree on them.
QByteArray twoPages() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);  // one unit a point
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    p.fillRect(QRectF(40, 40, 200, 120), Qt::black);
    p.fillRect(QRectF(250, 380, 150, 150), QColor(220, 20, 30));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF()));
    writer.newPage();
    p.fillRect(QRectF(380, 250, 160, 120), QColor(20, 40, 200));
    p.end();
    return bytes;
}

// Mean difference of the channels of two images of one size, 0 … 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The box of the pixels whose colour is near `color`.
QRect boxOf(const QImage& image, QColor color) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                    std::abs(c.blue() - color.blue()) <
                60)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

bool near(const QRect& a, const QRect& b) {
    return !a.isEmpty() && std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
           std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestPdfPreviewCommon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesShowWhatPopplerDraws() {
        const QByteArray pdf = twoPages();
        Probe probe;
        const QString file = probe.write(pdf);
        PdfPreviewCommon preview(pdf, QStringLiteral("Two pages"), false);
        preview.resize(700, 900);
        preview.show();
        QTRY_VERIFY(preview.pageCount() == 2 && preview.renderedPages() == 2 && !preview.isLoading());

        struct Expected {
            QSizeF points;
            QColor color;
        };
        const Expected pages[] = {{QSizeF(595.28, 841.89), QColor(220, 20, 30)},
                                  {QSizeF(595.28, 419.53), QColor(20, 40, 200)}};
        for (int i = 0; i < 2; ++i) {
            auto* label = preview.findChild<QLabel*>(QStringLiteral("page%1").arg(i + 1));
            QVERIFY(label);
            // What the page shows: its picture on the label's white ground, inside the 1 px border.
            const QSize pictureSize = label->pixmap().size();
            const QImage shown =
                label->grab().toImage().copy(QRect(QPoint(1, 1), pictureSize)).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(label->size(), pictureSize + QSize(2, 2));
            // Each page at the width that fits, in its own proportions.
            QVERIFY2(
                std::abs(shown.height() - shown.width() * pages[i].points.height() / pages[i].points.width()) <= 1.5,
                qPrintable(QStringLiteral("page %1: %2x%3").arg(i + 1).arg(shown.width()).arg(shown.height())));
            QVERIFY(shown.width() > 300);
            const QString prefix = probe.path(QStringLiteral("poppler%1").arg(i + 1));
            Probe::run(
                QStringLiteral("pdftoppm"),
                {"-png", "-singlefile", "-f", QString::number(i + 1), "-l", QString::number(i + 1), "-scale-to-x",
                 QString::number(shown.width()), "-scale-to-y", QString::number(shown.height()), file, prefix});
            const QImage poppler = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(poppler.size(), shown.size());
            const QRect popplerBox = boxOf(poppler, pages[i].color), shownBox = boxOf(shown, pages[i].color);
            QVERIFY2(near(popplerBox, shownBox), qPrintable(QStringLiteral("page %1: poppler %2, shown %3")
                                                                .arg(i + 1)
                                                                .arg(describe(popplerBox), describe(shownBox))));
            if (i == 0) {
                const QRect a = boxOf(poppler, Qt::black), b = boxOf(shown, Qt::black);
                QVERIFY2(near(a, b),
                         qPrintable(QStringLiteral("black: poppler %1, shown %2").arg(describe(a), describe(b))));
            }
            const double difference = meanDifference(poppler, shown);
            QVERIFY2(difference < 2.0, qPrintable(QStringLiteral("page %1 differs by %2").arg(i + 1).arg(difference)));
        }
    }

    // With its bars: "#" and the title on the dark top bar beside the back arrow, white icons on the
    // action bar; a ring turns until the pages are drawn.
    void barsAndRenderingRing_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("400x800") << QSize(400, 800);
    }
    void barsAndRenderingRing() {
        QFETCH(QSize, size);
        PdfPreviewCommon preview(twoPages(), QStringLiteral("Profit and Loss V2"), true);
        preview.resize(size);
        preview.show();
        QWidget* ring = preview.findChild<QWidget*>(QStringLiteral("renderingSpinner"));
        QVERIFY(ring);
        QVERIFY(ring->isVisible());
        QVERIFY(!preview.findChild<QLabel*>(QStringLiteral("loading"))->isVisible());
        QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("#Profit and Loss V2"));
        QCOMPARE(preview.documentName(), QStringLiteral("#Profit and Loss V2"));
        for (const char* name : {"back", "print", "share", "save"}) {
            auto* button = preview.findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
            QVERIFY2(button->text().isEmpty() && !button->icon().isNull(), name);
        }
        QTRY_VERIFY(preview.renderedPages() == 2 && !preview.isLoading());
        QVERIFY(!ring->isVisible());
        QVERIFY(preview.grab().save(test::screenshotDir() +
                                    QStringLiteral("/pdf_preview_%1x%2.png").arg(size.width()).arg(size.height())));
    }

    void saysWhyNoPagesShow_data() {
        QTest::addColumn<bool>("withPlugin");
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QString>("text");
        QTest::newRow("not a PDF") << true << QByteArray("hello") << QStringLiteral("This document cannot be shown");
        QTest::newRow("no PDF plugin") << false << twoPages()
                                       << QStringLiteral("Showing PDF pages is not available on this machine");
    }
    void saysWhyNoPagesShow() {
        QFETCH(bool, withPlugin);
        QFETCH(QByteArray, pdf);
        QFETCH(QString, text);
        std::optional<test::WithoutPlugins> installation;
        if (!withPlugin) QVERIFY(installation.emplace().isValid());
        PdfPreviewCommon preview(pdf, QStringLiteral("Nothing"), false);
        installation.reset();
        preview.resize(600, 600);
        preview.show();
        const auto* loading = preview.findChild<QLabel*>(QStringLiteral("loading"));
        QVERIFY(loading);
        QCOMPARE(loading->text(), text);
        QVERIFY(loading->isVisible());
        QCOMPARE(preview.pageCount(), 0);
        QVERIFY(!preview.isLoading());
        QVERIFY(!preview.findChild<QLabel*>(QStringLiteral("page1")));
    }
};

KEMORA_TEST_MAIN(TestPdfPreviewCommon)
}  // namespace tst_pdf_preview_common
#include "tst_pdf_preview_common.moc"
