// PDFs on a system printer: a PDF-file QPrinter takes the place of the device, and poppler reads the
// printed file back (job name, A4, 2 cm margins, the pages drawn).
#include "app/platform/printing/ui/system_print_service.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/plugin_folder.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <optional>

namespace tst_system_print {
using namespace kemora;
using namespace kemora::printing;
namespace pdfprobe = kemora::test::pdfprobe;

namespace {

// A two-page A4 document whose pages are black from edge to edge, so the margins show on paper.
QByteArray blackPages(int pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Without margins, width() and height() below span the whole sheet, so white edges on the
    // printed page can come only from the printing.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    for (int i = 0; i < pages; ++i) {
        // The writer starts on its first page, so a new page is begun only before the later ones.
        // Otherwise the document would open with a blank one.
        if (i) writer.newPage();
        p.fillRect(QRect(QPoint(0, 0), QSize(writer.width(), writer.height())), Qt::black);
    }
    // Ending the painter finishes the PDF. It must happen before the bytes are returned, or the
    // copy would lack the end of the file.
    p.end();
    return bytes;
}

// An installation with only the plugins named: links to the build's plugins in a folder of its own.
class PartialInstallation {
public:
    // An empty list is valid too: it makes no links and gives an installation without plugins. One
    // failed link leaves m_ok false for good, and isValid() reports it.
    explicit PartialInstallation(const QStringList& names) {
        for (const QString& name : names)
            m_ok = m_ok && QFile::link(QDir(m_folder.before()).absoluteFilePath(plugins::fileName(name)),
                                       QDir(m_dir.path()).absoluteFilePath(plugins::fileName(name)));
    }
    bool isValid() const { return m_dir.isValid() && m_ok; }

private:
    // The order of these two members matters. The folder setting is made from the directory's
    // path, and at the end it goes before the directory is deleted.
    QTemporaryDir m_dir;
    test::PluginFolder m_folder{m_dir.path()};
    bool m_ok = true;
};

}  // namespace

// The printer factory stands in for the device and PartialInstallation for a machine that lacks
// plugins, so neither the output nor the refusals need a real printer.
class TestSystemPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void directPrintToPdfPrinter() {
        pdfprobe::Probe probe;
        // Reserves a path in the probe's folder; the printer then writes its PDF there.
        const QString out = probe.write(QByteArray(), QStringLiteral("printed.pdf"));
        QtSystemPrintService service;
        QString askedFor;
        // The factory notes the name it is given, which shows that the printer chosen by the
        // caller reaches the lookup unchanged.
        service.printerFactory = [out, &askedFor](const QString& name) {
            askedFor = name;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(out);
            return printer;
        };
        const TransportResult r = test::await(
            service.printPdf(QStringLiteral("Office Laser"), blackPages(2), QStringLiteral("My Shop INV-1")));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(askedFor, QStringLiteral("Office Laser"));
        // The job name ends up as the title of the printed PDF, where pdfinfo can read it.
        const QString info = QString::fromUtf8(pdfprobe::Probe::run(QStringLiteral("pdfinfo"), {out}));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+My Shop INV-1\n"))), qPrintable(info));
        const QList<QSizeF> sizes = pdfprobe::Probe::pageSizes(out);
        QCOMPARE(sizes.size(), 2);
        // A4 in points: 210 mm / 25.4 * 72 = 595.28 and 297 mm / 25.4 * 72 = 841.89, with a
        // tolerance of one point.
        QVERIFY(qAbs(sizes[0].width() - 595.28) < 1 && qAbs(sizes[0].height() - 841.89) < 1);
        // 2 cm margins: at 72 dpi (1 px a point) the page is white for ~56.7 px from each edge, black inside.
        pdfprobe::Probe::run(QStringLiteral("pdftoppm"), {"-r", "72", "-png", "-f", "1", "-l", "1", out, out + "-p"});
        const QImage page(out + "-p-1.png");
        QVERIFY(!page.isNull());
        // The three white points lie in the corner, the top margin and the left margin, all 30 px
        // from an edge. The two dark ones are the middle of the page and 62 px from both edges,
        // just inside the 56.7 px margin.
        QVERIFY(!pdfprobe::Probe::dark(page, 30, 30));
        QVERIFY(!pdfprobe::Probe::dark(page, 297, 30));
        QVERIFY(!pdfprobe::Probe::dark(page, 30, 420));
        QVERIFY(pdfprobe::Probe::dark(page, 297, 420));
        QVERIFY(pdfprobe::Probe::dark(page, 62, 62));
    }

    void failures_data() {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<bool>("withPrinter");
        QTest::addColumn<QStringList>("plugins");  // of the installation
        QTest::addColumn<QString>("error");
        const QStringList all{QStringLiteral("pdf"), QStringLiteral("print")};
        QTest::newRow("not a pdf") << QByteArray("hello") << true << all
                                   << QStringLiteral("The document could not be read");
        // Without the factory the service looks among the real system printers, so the name has to
        // be one that no machine is expected to have.
        QTest::newRow("no such system printer")
            << blackPages(1) << false << all << QStringLiteral("No system printer named Nobody's printer");
        // Both plugins are missing here, and the PDF one is the one reported.
        QTest::newRow("no PDF plugin") << blackPages(1) << true << QStringList()
                                       << QStringLiteral("Printing PDF documents is not available on this machine");
        QTest::newRow("no print plugin") << blackPages(1) << true << QStringList{QStringLiteral("pdf")}
                                         << QStringLiteral("Printing is not available on this machine");
        // The same reason as in the row above: a missing print plugin is not mistaken for an
        // unknown printer.
        QTest::newRow("no print plugin, a system printer")
            << blackPages(1) << false << QStringList{QStringLiteral("pdf")}
            << QStringLiteral("Printing is not available on this machine");
    }
    void failures() {
        QFETCH(QByteArray, pdf);
        QFETCH(bool, withPrinter);
        QFETCH(QStringList, plugins);
        QFETCH(QString, error);
        pdfprobe::Probe probe;
        QtSystemPrintService service;
        if (withPrinter) {
            const QString out = probe.write(QByteArray(), QStringLiteral("x.pdf"));
            service.printerFactory = [out](const QString&) {
                auto printer = std::make_unique<QPrinter>();
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(out);
                return printer;
            };
        }
        std::optional<PartialInstallation> installation;
        // The rows with both plugins run on the build's own folder. The others narrow it after the
        // service is built but before it prints.
        if (plugins.size() < 2) QVERIFY(installation.emplace(plugins).isValid());
        const TransportResult r =
            test::await(service.printPdf(QStringLiteral("Nobody's printer"), pdf, QStringLiteral("x")));
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error);
    }

    // Without the print plugin there are no printers to list, and a print dialog says why it does not
    // open instead of showing nothing.
    void withoutPrintPlugin() {
        PartialInstallation installation({QStringLiteral("pdf")});
        QVERIFY(installation.isValid());
        QVERIFY(test::await(QtSystemPrintService().listPrinters()).isEmpty());
        test::ToastRecorder toasts;
        QWidget parent;
        // An optional tells a callback that never ran from one that ran with false. It is compared
        // right after the call, so the refusal has to arrive before printPdfWithDialog() returns.
        std::optional<bool> accepted;
        printPdfWithDialog(&parent, blackPages(1), QStringLiteral("Document"), directPrintLayout(),
                           [&accepted](bool ok) { accepted = ok; });
        QCOMPARE(accepted, std::optional<bool>(false));
        QCOMPARE(choosePrinterWithDialog(&parent), std::optional<QString>());
        // One message for each of the two dialogs, so neither stays silent and neither reports
        // twice.
        QCOMPARE(toasts.messages(), QStringList(2, QStringLiteral("Printing is not available on this machine")));
    }
};

KEMORA_TEST_MAIN(TestSystemPrint)
}  // namespace tst_system_print
#include "tst_system_print.moc"
