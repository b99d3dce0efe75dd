// The body shared by the ESC/POS fuzzer and its corpus replay test. Receipt texts, row cells, barcode
// and QR data come from documents and templates; the option numbers come from template nodes.
//
// An input is seven option bytes, then UTF-8 pieces separated by 0x1E: the text, the row (cells
// "width:text" separated by '|'), the barcode data, the QR data and a code page name (a missing
// piece repeats the text). Beyond not crashing: a failing piece carries no bytes, a job with a failing
// piece hands back only the error, printed text never holds a control byte, and the bytes of a job
// read back by the tests' own printer model without a single unknown command.
#pragma once

#include "app/platform/escpos/escpos_generator.h"
#include "tests/app/platform/escpos/escpos_decoder.h"

#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void escposFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "escpos: %s %s\n", what, qPrintable(detail));
    std::abort();
}

inline void feedEscPos(const QByteArray& data) {
    using namespace kemora::escpos;
    constexpr int kOptionBytes = 7;
    if (data.size() < kOptionBytes) return;
    const auto byte = [&](int i) { return quint8(data.at(i)); };
    const auto signedByte = [&](int i) { return int(qint8(data.at(i))); };

    const PaperSize paper = byte(0) & 1 ? PaperSize::mm80 : PaperSize::mm58;
    const EscPosDialect dialect = byte(0) & 2 ? EscPosDialect::secondGeneration : EscPosDialect::firstGeneration;
    const auto profile = CapabilityProfile::load(byte(0) & 4 ? QStringLiteral("XP-N160I") : QStringLiteral("default"));
    if (!profile) escposFail("built-in profile missing");
    EscPosGenerator generator(paper, *profile, dialect, byte(0) >> 3);

    PosStyles styles;
    styles.bold = byte(1) & 1;
    styles.reverse = byte(1) & 2;
    styles.underline = byte(1) & 4;
    styles.turn90 = byte(1) & 8;
    styles.align = PosAlign((byte(1) >> 4) % 3);
    if (byte(1) & 0x40) styles.fontType = byte(1) & 0x80 ? PosFontType::fontB : PosFontType::fontA;
    styles.height = signedByte(2);
    styles.width = signedByte(3);
    const int linesAfter = signedByte(4);
    BarcodeOptions barcodeOptions;
    barcodeOptions.align = PosAlign(byte(5) % 3);
    barcodeOptions.textFont = (byte(5) >> 2) & 7;
    barcodeOptions.textPosition = byte(5) >> 5;
    barcodeOptions.height = signedByte(6) * 3;
    barcodeOptions.width = byte(6) & 7;
    const int qrLevel = 46 + (byte(4) & 7);
    const int qrSize = byte(4) >> 3;

    const QStringList parts = QString::fromUtf8(data.mid(kOptionBytes)).split(QChar(0x1e));
    const auto part = [&](int i) { return i < parts.size() ? parts.at(i) : parts.first(); };
    QList<PosColumn> columns;
    for (const QString& cell : part(1).split(QLatin1Char('|'))) {
        const qsizetype colon = cell.indexOf(QLatin1Char(':'));
        columns.append({colon < 0 ? 0 : cell.left(colon).toInt(), cell.mid(colon + 1), styles});
    }

    for (const TextEncoding encoding : {TextEncoding::latin1, TextEncoding::cp1252}) {
        for (const bool keepLineFeeds : {false, true}) {
            for (const char c : encodePrintedText(part(0), encoding, keepLineFeeds)) {
                if (quint8(c) < 0x20 && !(keepLineFeeds && c == '\n'))
                    escposFail("control byte in printed text", QString::number(quint8(c)));
            }
        }
    }
    (void)encodeQrContent(part(3));

    // Pieces in print order; a failing piece leaves no bytes (nor any change of style) behind.
    QList<EscPosResult> pieces;
    const auto plain = [&](const QByteArray& bytes) { pieces.append({bytes, {}}); };
    plain(generator.text(part(0), styles, linesAfter));
    plain(generator.feed(linesAfter));
    plain(generator.hr(part(0).isEmpty() ? QLatin1Char('-') : part(0).front(), linesAfter, byte(5) & 3));
    pieces.append(generator.row(columns));
    pieces.append(generator.barcode(part(2), barcodeOptions));
    pieces.append(generator.qrcode(part(3), styles.align, qrLevel, qrSize));
    pieces.append(generator.setGlobalCodeTable(part(4)));
    plain(generator.text(part(0), generator.startingStyles()));
    plain(generator.drawer());

    EscPosJob whole(generator);
    EscPosJob succeeded(generator);
    bool anyFailed = false;
    for (const EscPosResult& r : pieces) {
        if (!r.ok() && !r.bytes.isEmpty()) escposFail("failure with bytes", r.error);
        anyFailed = anyFailed || !r.ok();
        whole.append(r);
        if (r.ok()) succeeded.append(r);
    }
    const EscPosResult wholeJob = whole.finish();
    if (anyFailed == wholeJob.ok() || (!wholeJob.ok() && !wholeJob.bytes.isEmpty()))
        escposFail("job outcome differs from its pieces", wholeJob.error);
    const escpos_test::Printout printout = escpos_test::decode(succeeded.finish().bytes);
    if (!printout.errors.isEmpty())
        escposFail("the printer model refused the job:", printout.errors.join(QStringLiteral("; ")));
}

}  // namespace kemora::fuzz
