// The bodies shared by the layout layer's fuzzers and their corpus replay test. Texts, table cells,
// code data, sizes and fonts all come from documents and templates.
//
// feedPdfLayout: five option bytes, then UTF-8 parts separated by 0x1E: a paragraph, a table (rows
// separated by line feeds, cells by '|') and the data of a code. They flow through a document that is
// laid out and painted (and, for one input in thirty-two by its checksum, written as PDF; the replay
// test writes every input). Beyond not crashing: a code comes back as an element or an error, and
// every laid-out page has a finite, positive size.
//
// The fuzzers start their own GUI application with a font configuration that holds no system fonts:
// Qt rebuilds its font database with every font it can see each time a font is registered or removed,
// and through fontconfig the few hundred fonts of a desktop made that most of a font run. The bundled
// fonts and the registered ones are all the layout needs.
//
// feedPdfFont: the bytes are registered as a font; when they are taken, a paragraph in that font is
// laid out and painted, and the font is unregistered again.
#pragma once

#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void pdfFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "pdf: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// A fontconfig configuration with no font folders, for the life of the process (removed at exit). A
// configuration given through FONTCONFIG_FILE is kept.
inline void useNoSystemFonts() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) return;
    static QTemporaryFile config;
    if (!config.open()) pdfFail("no scratch file for the font configuration");
    config.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig></fontconfig>\n");
    config.flush();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
}

// Fonts and text layout need a GUI application; the replay tests already have one.
inline void ensurePdfApplication() {
    if (QCoreApplication::instance()) return;
    useNoSystemFonts();
    static int argc = 1;
    static char name[] = "fuzz_pdf";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: a static one would be torn down after Qt's thread storage, at exit.
    new QGuiApplication(argc, argv);
    if (!pdf::FontRegistry::instance().ensureDefaultFont()) pdfFail("no default font");
}

// Paints every page of a laid-out tree (small, to keep runs quick); every page has a finite, positive
// size.
inline void paintLaidOut(const pdf::DocumentTree& tree) {
    QImage image(64, 96, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < tree.pageCount(); ++i) {
        const QSizeF size = tree.page(i).size;
        if (!std::isfinite(size.width()) || !std::isfinite(size.height()) || size.width() <= 0 || size.height() <= 0)
            pdfFail("page size", QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
        QPainter painter(&image);
        painter.scale(64 / size.width(), 64 / size.width());
        tree.paintPage(painter, i);
    }
}

// What a run makes of a laid-out document. Writing the PDF costs several times the layout (Qt's writer
// goes through megabyte buffers), so the fuzzers write one input in a few and paint the others.
// The choice is by a checksum of the whole input rather than by some of its bytes: an input that adds
// coverage by being written stays in the corpus, and a choice by its bytes would have most of its
// mutations written too, while any change to the input draws the checksum again. A finding replays the
// same way. The replay tests ask for the PDF.
enum class PdfOutput { ByInput, Pdf, Painted };

inline PdfOutput pdfOutputFor(const QByteArray& data, PdfOutput asked, int oneIn) {
    if (asked != PdfOutput::ByInput) return asked;
    return qChecksum(data) % oneIn == 0 ? PdfOutput::Pdf : PdfOutput::Painted;
}

// Lays out and paints every page; writes the PDF when asked.
inline void layOutAndPaint(pdf::Document& doc, bool write) {
    auto tree = doc.build();
    const pdf::PdfResult laid = tree->layout();
    if (!laid.ok()) return;
    paintLaidOut(*tree);
    if (write && tree->writePdf().bytes.isEmpty()) pdfFail("written PDF without bytes");
}

inline void feedPdfLayout(const QByteArray& data, PdfOutput output = PdfOutput::ByInput) {
    using namespace kemora::pdf;
    constexpr int kOptionBytes = 5;
    if (data.size() < kOptionBytes) return;
    ensurePdfApplication();
    const auto byte = [&](int i) { return quint8(data.at(i)); };
    const QStringList parts = QString::fromUtf8(data.mid(kOptionBytes)).split(QChar(0x1e));
    const auto part = [&](int i) { return i < parts.size() ? parts.at(i) : parts.first(); };

    TextStyle style;
    style.size = qint8(byte(1)) / 2.0;
    style.bold = byte(0) & 0x10;
    style.italic = byte(0) & 0x20;
    style.letterSpacing = qint8(byte(2)) / 4.0;
    std::vector<ElementPtr> content;
    auto paragraph = make<Text>(part(0), style, TextAlign(byte(0) % 5), byte(0) & 8);
    paragraph->wrap = !(byte(2) & 1);
    content.push_back(std::move(paragraph));

    auto table = make<Table>();
    if (byte(0) & 0x40) table->border = TableBorder::all(Qt::black, (byte(3) & 7) / 2.0);
    qsizetype columns = 0;
    for (const QString& line : part(1).split(QLatin1Char('\n'))) {
        TableRow& row = table->addRow();
        const QStringList cells = line.split(QLatin1Char('|'));
        columns = std::max(columns, cells.size());
        for (const QString& cell : cells) row.add(make<Text>(cell, style));
        if (line.startsWith(QLatin1Char('#'))) row.height = line.size();
    }
    for (qsizetype i = 0; i < columns; ++i) table->columnWeights.push_back(double((byte(3) >> (i % 8)) & 3));
    content.push_back(std::move(table));

    Barcode::Result code =
        Barcode::create(Symbology(byte(4) % 5), part(2), qint8(byte(3)), qint8(byte(4)) / 2.0, byte(4) & 0x80);
    if (bool(code.element) == !code.error.isEmpty()) pdfFail("code judged both or neither", code.error);
    if (code.element) content.push_back(std::move(code.element));

    const PageFormat formats[] = {PageFormat::a4(), PageFormat::a6(), PageFormat::roll57(), PageFormat::roll80()};
    Document doc;
    doc.setFlow(formats[byte(1) & 3], EdgeInsets::all(byte(2) >> 4), std::move(content), {}, 5);
    layOutAndPaint(doc, pdfOutputFor(data, output, 32) == PdfOutput::Pdf);
}

inline void feedPdfFont(const QByteArray& data) {
    using namespace kemora::pdf;
    ensurePdfApplication();
    const QString name = QStringLiteral("Fuzzed");
    if (!FontRegistry::instance().registerFont(name, data)) return;
    TextStyle style;
    style.font = name;
    style.size = 12;
    Document doc;
    doc.setFlow(PageFormat::a6(), EdgeInsets::all(10), [&] {
        std::vector<ElementPtr> content;
        content.push_back(make<Text>(QStringLiteral("Kemora 0123 ÄÖü ₹ تست"), style));
        return content;
    }());
    layOutAndPaint(doc, false);
    // Qt rebuilds its font database for every font added, with every font it holds: the next input's
    // font replaces this one, so that it holds the bundled fonts and this one only.
    FontRegistry::instance().unregisterFont(name);
}

}  // namespace kemora::fuzz
