// The ESC/POS command generator: the bytes of receipt and kitchen-ticket jobs for 58 mm and 80 mm
// thermal printers. One generator serves one job: it remembers the text style it last sent and
// sends only what changes, so the pieces of a job must be produced in print order.
//
// Nothing here throws: an operation that can fail hands back an `EscPosResult` whose `error` says
// why, with no bytes.
#pragma once

#include "app/platform/escpos/escpos_encoding.h"
#include "app/platform/escpos/escpos_profile.h"
#include "app/platform/escpos/escpos_styles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class QImage;

namespace kemora::escpos {

struct EscPosResult {
    QByteArray bytes;
    QString error;  // empty on success

    bool ok() const { return error.isEmpty(); }
    static EscPosResult failure(const QString& message) { return {{}, message}; }
};

// The options of a Code 128 barcode, as GS H / GS f / GS w / GS h take them.
struct BarcodeOptions {
    PosAlign align = PosAlign::left;
    int textFont = 0;      // GS f value (getPosBarcodeFont)
    int height = 20;       // dots; sent only when 1..255
    int textPosition = 2;  // GS H value (getPosBarcodeTextPos)
    int width = 2;         // module width; clamped to 2..6, the range printers accept, and
                           // narrowed until the symbol fits the paper
};

class EscPosGenerator {
public:
    // Dots kept free at the right end of every row column.
    static constexpr int kDefaultColumnSpacing = 5;

    EscPosGenerator(PaperSize paper, CapabilityProfile profile, EscPosDialect dialect = EscPosDialect::firstGeneration,
                    int columnSpacing = kDefaultColumnSpacing);

    PaperSize paper() const { return m_paper; }
    EscPosDialect dialect() const { return m_dialect; }
    const CapabilityProfile& profile() const { return m_profile; }
    // The style the printer is in as far as this generator knows.
    const PosStyles& currentStyles() const { return m_current; }
    // The style a job starts in: all off, left, 1 x 1, no font chosen (first generation) or font A.
    PosStyles startingStyles() const;

    // ESC @: the printer back to its power-on state, and our idea of its style with it; then the
    // code table text is encoded for (ESC t, WPC1252) and, where the profile says the printer
    // takes it, real-time commands off (GS ( D). Every job starts with it, so a style left on by
    // an earlier job cannot leak into this one.
    QByteArray reset();

    // The commands for the attributes of `styles` that differ from the current style, then FS .
    QByteArray setStyles(const PosStyles& styles);

    // ESC $ 0 0, the style, the text, LF, and `linesAfter` further LF.
    QByteArray text(const QString& text, const PosStyles& styles = {}, int linesAfter = 0);

    // ESC d n for 0 <= n <= 255; nothing otherwise.
    QByteArray feed(int lines) const;

    // A line of `ch`, `length` characters long (default: a full line of the current font), printed
    // as a plain text (left, all off, 1 x 1, font unchanged), then `linesAfter` further LF.
    QByteArray hr(QChar ch = QLatin1Char('-'), std::optional<int> length = std::nullopt, int linesAfter = 0);

    // One line of columns whose widths (1..12) add up to 12. Text that does not fit its column
    // goes on in the same column on the following line(s).
    EscPosResult row(const QList<PosColumn>& columns);

    // Code 128: code set B, with runs of digits in code set C (two digits a character) where that
    // makes the symbol shorter. Characters outside printable ASCII cannot be encoded and fail; so
    // does a code wider than the paper even at module width 2.
    EscPosResult barcode(const QString& data, const BarcodeOptions& options = {});

    // QR code: module size (1..16 dots, lowered until the symbol fits the paper), error-correction
    // byte 48..51 (getQrType). Empty content, content over what the store command takes or over
    // the capacity of the level fail. Control characters of the content are left out.
    EscPosResult qrcode(const QString& text, PosAlign align = PosAlign::left, int errorLevel = 51, int size = 1);

    // GS v 0 raster of the image (grey below 128 prints), in bands of at most 1,024 rows. Fails
    // for an image wider than the paper.
    EscPosResult image(const QImage& image, PosAlign align = PosAlign::left);

    // ESC t with the profile's number for Windows-1252 ("WPC1252" or "CP1252"); other tables are
    // refused, since text is encoded for that one only.
    EscPosResult setGlobalCodeTable(const QString& codePage);

    // Five LF, then GS V 48 (full cut).
    QByteArray cut() const;

    // Drawer kick-out on pin 2: ESC p 48 51 48.
    QByteArray drawer() const;

    // Where a column starting at `startUnit` and `widthUnits` twelfths wide spans, in dots, both
    // ends included.
    struct Span {
        int start;
        int end;
    };
    Span columnSpan(int startUnit, int widthUnits) const;

private:
    int alignByte(PosAlign align) const;
    TextEncoding jobEncoding() const;
    // ESC a when the line's justification changes, then ESC $ to `dots`.
    QByteArray beginLine(int dots, PosAlign align);
    // beginLine and setStyles adding their bytes to `out`.
    void putBeginLine(QByteArray& out, int dots, PosAlign align);
    void putStyles(QByteArray& out, const PosStyles& styles);
    QByteArray encode(const QString& text, bool keepLineFeeds) const;

    PaperSize m_paper;
    CapabilityProfile m_profile;
    EscPosDialect m_dialect;
    int m_columnSpacing;
    TextEncoding m_encoding;
    PosStyles m_current;
};

// The frame of one job: ESC @ first, then the pieces in order, then the cut. The first failing
// piece ends the job; later pieces are ignored and `finish` hands back only the error.
class EscPosJob {
public:
    explicit EscPosJob(EscPosGenerator& generator);

    void append(const QByteArray& bytes);
    // False (and the job failed) when the piece carries an error.
    bool append(const EscPosResult& piece);

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // The bytes with the cut at the end, or the error.
    EscPosResult finish();

private:
    EscPosGenerator& m_generator;
    QByteArray m_bytes;
    QString m_error;
};

}  // namespace kemora::escpos
