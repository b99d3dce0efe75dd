// The A4 PDF report of a grid, read back by poppler: the tables the rows are cut into, the letterhead,
// the page footers, the bundled font, and a list too long for the page limit; and the plain table PDF.
#include "app/helpers/export/export_helper.h"
#include "app/platform/pdf/pdf_document.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QUrl>

Q_DECLARE_METATYPE(kemora::ExportLetterhead)
Q_DECLARE_METATYPE(kemora::PdfOrientation)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_grid_pdf {

using namespace kemora;
using test::pdfprobe::Probe;

namespace {

PdfExportModel model(int rows, PdfOrientation orientation, const QString& cellText = QString()) {
    PdfExportModel m;
    m.title = QStringLiteral("Purchases");
    m.headers = {QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Note")};
    m.columnWidths = {5, 2, 3};
    m.orientation = orientation;
    m.showTotals = true;
    m.footerValues = {QString(), QStringLiteral("99.00"), QString()};
    for (int r = 1; r <= rows; ++r)
        m.rows.append({QStringLiteral("R%1").arg(r), QString::number(r),
                       cellText.isEmpty() ? std::nullopt : std::optional(cellText)});
    return m;
}

ExportLetterhead letterhead() {
    return {.businessName = QStringLiteral("Shop/One"),
            .locationName = QStringLiteral("Main Branch"),
            .address = QStringLiteral("12 MG Road Kochi"),
            .contactNo = QStringLiteral("919876543210"),
            .gstin = QStringLiteral("32ABCDE1234F1Z5")};
}

QByteArray render(const PdfExportModel& m, const ExportLetterhead& head, QString* error = nullptr) {
    const ExportPdfResult result = test::await(generateExportPdf(m, head), 60000);
    if (error) *error = result.error;
    return result.bytes;
}

}  // namespace

class TestGridPdf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first table holds 35 rows (portrait) or 33 (landscape) under the title row, the rest go in
    // tables of 40.
    void tableSizes_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<PdfOrientation>("orientation");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("empty") << 0 << PdfOrientation::portrait << QList<int>{0};
        QTest::newRow("35 portrait") << 35 << PdfOrientation::portrait << QList<int>{35};
        QTest::newRow("36 portrait") << 36 << PdfOrientation::portrait << QList<int>{35, 1};
        QTest::newRow("115 portrait") << 115 << PdfOrientation::portrait << QList<int>{35, 40, 40};
        QTest::newRow("33 landscape") << 33 << PdfOrientation::landscape << QList<int>{33};
        QTest::newRow("74 landscape") << 74 << PdfOrientation::landscape << QList<int>{33, 40, 1};
    }
    void tableSizes() {
        QFETCH(int, rows);
        QFETCH(PdfOrientation, orientation);
        QFETCH(QList<int>, sizes);
        QCOMPARE(exportTableSizes(rows, orientation), sizes);
    }

    // Every row printed once and in order, the title row only at the head of the first table, the
    // pages turned for landscape, and the footers numbered.
    void rowsAndPages_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<PdfOrientation>("orientation");
        QTest::addColumn<QSizeF>("pageSize");
        QTest::addColumn<int>("pages");
        QTest::newRow("36 portrait") << 36 << PdfOrientation::portrait << QSizeF(595.28, 841.89) << 1;
        QTest::newRow("74 landscape") << 74 << PdfOrientation::landscape << QSizeF(841.89, 595.28) << 2;
        QTest::newRow("no rows") << 0 << PdfOrientation::portrait << QSizeF(595.28, 841.89) << 1;
    }
    void rowsAndPages() {
        QFETCH(int, rows);
        QFETCH(PdfOrientation, orientation);
        QFETCH(QSizeF, pageSize);
        QFETCH(int, pages);
        Probe probe;
        QString error;
        const QString path = probe.write(render(model(rows, orientation), letterhead(), &error));
        QCOMPARE(error, QString());
        const QList<QSizeF> sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), pages);
        for (const QSizeF& s : sizes) {
            QVERIFY2(qAbs(s.width() - pageSize.width()) < 1 && qAbs(s.height() - pageSize.height()) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height())));
        }
        const QList<test::pdfprobe::Word> words = Probe::words(path);
        QStringList labels;
        int titleRows = 0;
        double lastY = -1;
        int lastPage = 0;
        for (const auto& w : words) {
            if (w.text == u"Item") ++titleRows;
            if (w.text.startsWith(u'R') && w.text.mid(1).toInt() > 0) {
                labels << w.text;
                // Rows go down the page, and on to the next.
                QVERIFY(w.page > lastPage || w.box.top() > lastY);
                lastPage = w.page;
                lastY = w.box.top();
            }
        }
        QStringList expected;
        for (int r = 1; r <= rows; ++r) expected << QStringLiteral("R%1").arg(r);
        QCOMPARE(labels, expected);
        QCOMPARE(titleRows, 1);
        const QString text = Probe::text(path);
        for (int p = 1; p <= pages; ++p)
            QVERIFY2(text.contains(QStringLiteral("Page No: %1 of %2").arg(p).arg(pages)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("99.00")));  // the totals row
    }

    void letterheadLines_data() {
        QTest::addColumn<ExportLetterhead>("head");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("full") << letterhead()
                              << QStringList{QStringLiteral("Main Branch"), QStringLiteral("12 MG Road Kochi"),
                                             QStringLiteral("Ph: +919876543210"),
                                             QStringLiteral("GST/UIN:32ABCDE1234F1Z5"), QStringLiteral("Purchases")}
                              << QStringList{};
        ExportLetterhead bare = letterhead();
        bare.gstin.clear();
        bare.contactNo.clear();
        QTest::newRow("no GSTIN, no phone")
            << bare << QStringList{QStringLiteral("Main Branch"), QStringLiteral("Ph: +")}
            << QStringList{QStringLiteral("GST/UIN:")};
    }
    void letterheadLines() {
        QFETCH(ExportLetterhead, head);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Probe probe;
        const QString path = probe.write(render(model(3, PdfOrientation::portrait), head));
        const QString text = Probe::text(path, {QStringLiteral("-layout")});
        for (const QString& s : present) QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" in:\n") + text));
        for (const QString& s : absent) QVERIFY2(!text.contains(s), qPrintable(s));
        // The letterhead stands above the title, the title above the table.
        QVERIFY(text.indexOf(QStringLiteral("Main Branch")) < text.indexOf(QStringLiteral("Purchases")));
        QVERIFY(text.indexOf(QStringLiteral("Purchases")) < text.indexOf(QStringLiteral("Item")));
    }

    // The logo is drawn from the file; an unreadable logo is an error, not a report without it.
    void logo() {
        test::TempEnv env;
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        ExportLetterhead head = letterhead();
        head.logoPath = env.filePath(QStringLiteral("logo.png"));
        QVERIFY(image.save(head.logoPath));
        Probe probe;
        const QString path = probe.write(render(model(2, PdfOrientation::portrait), head));
        const QString images =
            QString::fromUtf8(Probe::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}));
        QCOMPARE(images.split(u'\n', Qt::SkipEmptyParts).size(), 3);  // two heading lines and one image

        head.logoPath = env.filePath(QStringLiteral("missing.png"));
        QString error;
        QVERIFY(render(model(2, PdfOrientation::portrait), head, &error).isEmpty());
        QVERIFY2(error.startsWith(QStringLiteral("The logo could not be read")), qPrintable(error));
    }

    // The logo prints losslessly: every pixel of a flat-colour logo reads back from the rendered page.
    void logoStaysLossless_data() {
        QTest::addColumn<bool>("transparentParts");
        QTest::newRow("opaque") << false;
        QTest::newRow("with see-through parts") << true;
    }
    void logoStaysLossless() {
        QFETCH(bool, transparentParts);
        test::TempEnv env;
        const QImage logo = kemora::test::pdfprobe::flatLogo(transparentParts);
        ExportLetterhead head = letterhead();
        head.logoPath = env.filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(head.logoPath));
        Probe probe;
        // The logo is drawn a point a pixel: at 288 dpi each pixel takes four device pixels, as poppler draws
        // pictures enlarged that much without smoothing. The table's tinted rows lie below the letterhead,
        // out of the search.
        const QImage page = probe.render(probe.write(render(model(2, PdfOrientation::portrait), head)), 1, 288);
        const int error = kemora::test::pdfprobe::logoError(page, logo, QRect(0, 0, page.width(), 4 * 80));
        QVERIFY2(error >= 0 && error <= 2, qPrintable(QStringLiteral("channel error %1").arg(error)));
    }

    // The font travels inside the program: nothing is fetched, so the report is made without a network.
    void bundledFont() {
        qputenv("http_proxy", "http://127.0.0.1:9");
        qputenv("https_proxy", "http://127.0.0.1:9");
        Probe probe;
        const QString path = probe.write(render(model(2, PdfOrientation::portrait), letterhead()));
        qunsetenv("http_proxy");
        qunsetenv("https_proxy");
        const QString fonts = QString::fromUtf8(Probe::run(QStringLiteral("pdffonts"), {path}));
        const QString line = fonts.split(u'\n').filter(QStringLiteral("Questrial")).value(0);
        QVERIFY2(!line.isEmpty(), qPrintable(fonts));
        QVERIFY2(line.contains(QStringLiteral(" yes ")), qPrintable(line));  // embedded
    }

    // A list that cannot fit 20 pages is refused with a message and leaves no file: checked up front for
    // plainly too many rows, and by the page flow when rows are taller than one line.
    void pageLimit_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("cell");
        QTest::newRow("too many rows") << 5000 << QString();
        QTest::newRow("rows too tall") << 1000 << QStringLiteral("first line\nsecond line\nthird line");
    }
    void pageLimit() {
        QFETCH(int, rows);
        QFETCH(QString, cell);
        test::TempEnv env;
        test::ToastRecorder toasts;
        QStringList opened;
        setExportFileOpener([&](const QUrl& u) {
            opened << u.toLocalFile();
            return true;
        });
        const QString saved =
            test::await(saveExportPdf(model(rows, PdfOrientation::portrait, cell), letterhead()), 120000);
        setExportFileOpener(nullptr);
        QCOMPARE(saved, QString());
        QCOMPARE(toasts.messages(), QStringList{exportPageLimitMessage()});
        QVERIFY(opened.isEmpty());
        QVERIFY(QDir(exportFolder()).entryList(QDir::Files).isEmpty());
    }

    // A report that fits is written under a safe name in the export folder and opened.
    void savedAndOpened() {
        test::TempEnv env;
        test::ToastRecorder toasts;
        QStringList opened;
        setExportFileOpener([&](const QUrl& u) {
            opened << u.toLocalFile();
            return true;
        });
        const QString saved = test::await(saveExportPdf(model(40, PdfOrientation::portrait), letterhead()), 60000);
        setExportFileOpener(nullptr);
        QCOMPARE(QFileInfo(saved).fileName(), QStringLiteral("Shop_One-Reports-Purchases.pdf"));
        QCOMPARE(opened, QStringList{saved});
        // Only where it went (the home folder as "~"), where the user can find it again.
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Saved in ~/exports")});
        QVERIFY(Probe::text(saved).contains(QStringLiteral("R40")));
    }

    // The plain table: landscape pages of the size given, the title at the top of every page, the column
    // titles once on a teal row, "# n/m" and the time at every page's foot; a missing entry is empty.
    void plainTable_data() {
        QTest::addColumn<QSizeF>("pageSize");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("A4 given upright") << QSizeF(595.28, 841.89) << 3 << 1;
        QTest::newRow("A4 landscape, several pages") << QSizeF(841.89, 595.28) << 60 << 3;
        QTest::newRow("no rows") << QSizeF(841.89, 595.28) << 0 << 1;
    }
    void plainTable() {
        QFETCH(QSizeF, pageSize);
        QFETCH(int, rows);
        QFETCH(int, pages);
        PlainTablePdfModel m;
        m.title = QStringLiteral("Sales Tax Reports");
        m.creator = QStringLiteral("Qarno");
        m.pageSize = pageSize;
        m.columns = {QStringLiteral("Voucher"), QStringLiteral("Party"), QStringLiteral("Amount")};
        for (int r = 1; r <= rows; ++r)
            m.rows.append({QStringLiteral("R%1").arg(r), std::nullopt, QString::number(r * 10)});
        const QDateTime now(QDate(2025, 3, 5), QTime(14, 30, 5, 120));
        ExportPdfBuild build = buildPlainTablePdf(m, now);
        QVERIFY2(build.document, qPrintable(build.error));
        const pdf::PdfResult written = build.document->save();
        QVERIFY2(written.ok(), qPrintable(written.message));
        Probe probe;
        const QString path = probe.write(written.bytes);
        const QList<QSizeF> sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), pages);
        for (const QSizeF& s : sizes) QVERIFY(qAbs(s.width() - 841.89) < 0.5 && qAbs(s.height() - 595.28) < 0.5);
        const QList<test::pdfprobe::Word> words = Probe::words(path);
        for (int p = 1; p <= pages; ++p) {
            const QString text = test::pdfprobe::pageText(words, p);
            QVERIFY2(text.startsWith(QStringLiteral("Sales Tax Reports")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("# %1/%2").arg(p).arg(pages)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("2025-03-05 14:30:05.120")), qPrintable(text));
            QCOMPARE(text.contains(QStringLiteral("Voucher")), p == 1);
        }
        QStringList labels;
        for (const auto& w : words)
            if (w.text.startsWith(u'R') && w.text.mid(1).toInt() > 0) labels << w.text;
        QCOMPARE(labels.size(), rows);
        if (rows > 0) QCOMPARE(labels.last(), QStringLiteral("R%1").arg(rows));
        // The title row's ground is teal, just right of its first title.
        const auto voucher = Probe::find(words, QStringLiteral("Voucher"), 1);
        QVERIFY(voucher);
        const QImage page = probe.render(path);
        const QColor ground = page.pixelColor(int(voucher->box.right()) + 3, int(voucher->box.center().y()));
        QCOMPARE(ground, QColor(178, 223, 219));
        const QString info = QString::fromUtf8(Probe::run(QStringLiteral("pdfinfo"), {path}));
        QVERIFY2(info.contains(QStringLiteral("Qarno")), qPrintable(info));
    }

    // A plain table that plainly cannot fit its 20 pages is refused with the export's message.
    void plainTablePageLimit() {
        PlainTablePdfModel m;
        m.title = QStringLiteral("Long");
        m.columns = {QStringLiteral("A")};
        for (int r = 0; r < 5000; ++r) m.rows.append({QString::number(r)});
        const ExportPdfResult result = test::await(generatePlainTablePdf(m), 60000);
        QVERIFY(result.bytes.isEmpty());
        QCOMPARE(result.error, exportPageLimitMessage());
        QCOMPARE(plainTablePdfFileName(QStringLiteral("Long"), QDateTime::fromMSecsSinceEpoch(1741185005120)),
                 QStringLiteral("Long-1741185005120.pdf"));
    }
};

KEMORA_TEST_MAIN(TestGridPdf)
}  // namespace tst_grid_pdf
#include "tst_grid_pdf.moc"
