#include "app/platform/escpos/escpos_generator.h"

#include "app/platform/escpos/escpos_raster.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace kemora::escpos {

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char FS = 0x1C;
constexpr char LF = 0x0A;

// Repeats asked for from template numbers (rule length, blank lines) stay on paper-sized scales.
constexpr int kMaxRepeat = 1000;

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    out.reserve(int(values.size()));
    for (int v : values) out.append(char(v & 0xFF));
    return out;
}

// Left/centre/right, every attribute off, 1 x 1, the font as it is.
PosStyles plainStyles(PosAlign align) {
    PosStyles styles;
    styles.align = align;
    return styles;
}

QByteArray position(int dots) { return bytes({ESC, '$', dots & 0xFF, (dots >> 8) & 0xFF}); }

}  // namespace

EscPosGenerator::EscPosGenerator(PaperSize paper, CapabilityProfile profile, EscPosDialect dialect,
                                 int columnSpacing)
    : m_paper(paper), m_profile(std::move(profile)), m_dialect(dialect), m_columnSpacing(columnSpacing),
      m_current(startingStyles()) {}

PosStyles EscPosGenerator::startingStyles() const {
    PosStyles styles;
    if (m_dialect == EscPosDialect::secondGeneration) styles.fontType = PosFontType::fontA;
    return styles;
}

int EscPosGenerator::alignByte(PosAlign align) const {
    const int base = m_dialect == EscPosDialect::firstGeneration ? 48 : 0;
    switch (align) {
        case PosAlign::center: return base + 1;
        case PosAlign::right: return base + 2;
        case PosAlign::left: break;
    }
    return base;
}

QByteArray EscPosGenerator::encode(const QString& text, bool keepLineFeeds) const {
    return encodePrintedText(text, m_encoding, keepLineFeeds);
}

QByteArray EscPosGenerator::reset() {
    m_current = startingStyles();
    m_encoding = TextEncoding::latin1;  // ESC @ also brings back the printer's own code table
    return bytes({ESC, '@'});
}

QByteArray EscPosGenerator::setStyles(const PosStyles& wanted) {
    PosStyles styles = wanted;
    styles.height = std::clamp(styles.height, 1, 8);
    styles.width = std::clamp(styles.width, 1, 8);

    QByteArray out;
    if (styles.align != m_current.align) out += bytes({ESC, 'a', alignByte(styles.align)});
    if (styles.bold != m_current.bold) out += bytes({ESC, 'E', styles.bold ? 1 : 0});
    if (styles.turn90 != m_current.turn90) out += bytes({ESC, 'V', styles.turn90 ? 1 : 0});
    if (styles.reverse != m_current.reverse) out += bytes({GS, 'B', styles.reverse ? 1 : 0});
    if (styles.underline != m_current.underline) out += bytes({ESC, '-', styles.underline ? 1 : 0});
    if (styles.fontType && styles.fontType != m_current.fontType)
        out += bytes({ESC, 'M', *styles.fontType == PosFontType::fontB ? 1 : 0});
    if (styles.height != m_current.height || styles.width != m_current.width)
        out += bytes({GS, '!', (styles.height - 1) + 16 * (styles.width - 1)});
    out += bytes({FS, '.'});  // Kanji mode off: bytes above 0x7F are single characters

    // A style that names no font leaves the printer's font, and so ours, as it was.
    if (!styles.fontType) styles.fontType = m_current.fontType;
    m_current = styles;
    return out;
}

QByteArray EscPosGenerator::text(const QString& text, const PosStyles& styles, int linesAfter) {
    QByteArray out = position(0);
    out += setStyles(styles);
    out += encode(text, true);
    out.append(LF);
    out.append(QByteArray(std::clamp(linesAfter, 0, kMaxRepeat), LF));
    return out;
}

QByteArray EscPosGenerator::feed(int lines) const {
    if (lines < 0 || lines > 255) return {};
    return bytes({ESC, 'd', lines});
}

QByteArray EscPosGenerator::hr(QChar ch, std::optional<int> length, int linesAfter) {
    const PosFontType font = m_current.fontType.value_or(PosFontType::fontA);
    const int count = std::clamp(length.value_or(charsPerLine(m_paper, font)), 0, kMaxRepeat);
    // One character, one byte: a character the printer lacks rules the line with "?".
    const QByteArray encoded = encode(QString(ch), false);
    const char fill = encoded.size() == 1 ? encoded.at(0) : '?';

    QByteArray out = position(0);
    out += setStyles(PosStyles{});  // plain; the font stays as it is
    out += QByteArray(count, fill);
    out.append(LF);
    out.append(QByteArray(std::clamp(linesAfter, 0, kMaxRepeat), LF));
    return out;
}

EscPosGenerator::Span EscPosGenerator::columnSpan(int startUnit, int widthUnits) const {
    const int dots = paperDots(m_paper);  // a multiple of 12, so the twelfths are whole dots
    const int start = startUnit == 0 ? 0 : dots * startUnit / 12 - 1;
    const int end = dots * (startUnit + widthUnits) / 12 - 1 - m_columnSpacing;
    return {start, end};
}

EscPosResult EscPosGenerator::row(const QList<PosColumn>& columns) {
    int total = 0;
    for (const PosColumn& column : columns) {
        if (column.width < 1 || column.width > 12)
            return EscPosResult::failure(QStringLiteral("Column width must be between 1..12"));
        total += column.width;
    }
    if (total != 12) return EscPosResult::failure(QStringLiteral("Total columns width must be equal to 12"));

    QList<QByteArray> pending;
    for (const PosColumn& column : columns) pending.append(encode(column.text, false));

    const int dots = paperDots(m_paper);
    QByteArray out;
    bool firstLine = true;
    const auto textLeft = [&pending] {
        return std::any_of(pending.cbegin(), pending.cend(), [](const QByteArray& t) { return !t.isEmpty(); });
    };
    while (firstLine || textLeft()) {
        firstLine = false;
        int unit = 0;
        for (int i = 0; i < columns.size(); ++i) {
            const PosColumn& column = columns.at(i);
            const PosFontType font = column.styles.fontType.value_or(m_current.fontType.value_or(PosFontType::fontA));
            const int cpl = charsPerLine(m_paper, font);
            const int multiplier = std::clamp(column.styles.width, 1, 8);
            const Span span = columnSpan(unit, column.width);
            const int spanDots = span.end - span.start + 1;
            // Characters are dots * multiplier / cpl wide (fractional for font B on 58 mm): count
            // in whole numbers. At least one character a line, so an over-wide character still ends.
            const int fits = std::max(1, spanDots * cpl / (dots * multiplier));

            const QByteArray piece = pending[i].left(fits);
            pending[i].remove(0, piece.size());

            PosStyles styles = column.styles;
            int at = span.start;
            if (column.width != 12) {
                // The position does the column's alignment; ESC a would justify the whole line.
                const double textDots = double(piece.size()) * dots * multiplier / cpl;
                if (!piece.isEmpty() && styles.align == PosAlign::right)
                    at = int(std::round(span.end + 1 - textDots));
                else if (!piece.isEmpty() && styles.align == PosAlign::center)
                    at = int(std::round(span.start + (spanDots - textDots) / 2.0));
                at = std::max(at, 0);
                styles.align = PosAlign::left;
            }
            out += position(at);
            out += setStyles(styles);
            out += piece;
            unit += column.width;
        }
        out.append(LF);
    }
    return {out, {}};
}

EscPosResult EscPosGenerator::barcode(const QString& data, const BarcodeOptions& options) {
    if (data.isEmpty()) return EscPosResult::failure(QStringLiteral("Barcode data is empty"));
    QByteArray payload("{B");
    for (QChar ch : data) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u > 0x7E)
            return EscPosResult::failure(QStringLiteral("Code 128 cannot encode \"%1\"").arg(data));
        if (u == '{') payload.append('{');  // a literal brace is doubled; a single one selects a code set
        payload.append(char(u));
    }
    if (payload.size() > 255) return EscPosResult::failure(QStringLiteral("Barcode data is too long"));

    QByteArray out = setStyles(plainStyles(options.align));
    out += bytes({GS, 'H', std::clamp(options.textPosition, 0, 255)});
    out += bytes({GS, 'f', std::clamp(options.textFont, 0, 255)});
    out += bytes({GS, 'w', std::clamp(options.width, 2, 6)});
    if (options.height >= 1 && options.height <= 255) out += bytes({GS, 'h', options.height});
    out += bytes({GS, 'k', 73, int(payload.size())});
    out += payload;
    return {out, {}};
}

EscPosResult EscPosGenerator::qrcode(const QString& text, PosAlign align, int errorLevel, int size) {
    const QByteArray data = encodeQrContent(text);
    const qsizetype storeLength = data.size() + 3;
    if (storeLength > 0xFFFF) return EscPosResult::failure(QStringLiteral("QR code content is too long"));

    QByteArray out = setStyles(plainStyles(align));
    out += bytes({GS, '(', 'k', 3, 0, 49, 67, std::clamp(size, 1, 16)});
    out += bytes({GS, '(', 'k', 3, 0, 49, 69, std::clamp(errorLevel, 48, 51)});
    out += bytes({GS, '(', 'k', int(storeLength & 0xFF), int(storeLength >> 8), 49, 80, 48});
    out += data;
    out += bytes({GS, '(', 'k', 3, 0, 49, 81, 48});
    return {out, {}};
}

EscPosResult EscPosGenerator::image(const QImage& picture, PosAlign align) {
    if (picture.isNull()) return EscPosResult::failure(QStringLiteral("Image is empty"));
    const int rowBytes = (picture.width() + 7) / 8;
    const int height = picture.height();
    if (rowBytes > 0xFFFF || height > 0xFFFF) return EscPosResult::failure(QStringLiteral("Image is too large"));
    const QByteArray bits = rasterBits(picture);
    if (bits.size() != qsizetype(rowBytes) * height)
        return EscPosResult::failure(QStringLiteral("Image could not be converted"));

    QByteArray out = setStyles(plainStyles(align));
    out += bytes({GS, 'v', '0', 0, rowBytes & 0xFF, rowBytes >> 8, height & 0xFF, height >> 8});
    out += bits;
    return {out, {}};
}

EscPosResult EscPosGenerator::setGlobalCodeTable(const QString& codePage) {
    const auto found = m_profile.codePages.constFind(codePage);
    if (found == m_profile.codePages.cend() || codePage != QLatin1String("CP1252"))
        return EscPosResult::failure(
            QStringLiteral("Code table %1 is not available in profile %2").arg(codePage, m_profile.name));
    m_encoding = TextEncoding::cp1252;
    return {bytes({ESC, 't', *found}), {}};
}

QByteArray EscPosGenerator::cut() const {
    QByteArray out(5, LF);
    out += bytes({GS, 'V', 48});
    return out;
}

QByteArray EscPosGenerator::drawer() const { return bytes({ESC, 'p', 48, 51, 48}); }

EscPosJob::EscPosJob(EscPosGenerator& generator) : m_generator(generator), m_bytes(generator.reset()) {}

void EscPosJob::append(const QByteArray& bytes) {
    if (!failed()) m_bytes += bytes;
}

bool EscPosJob::append(const EscPosResult& piece) {
    if (failed()) return false;
    if (!piece.ok()) {
        m_error = piece.error;
        m_bytes.clear();
        return false;
    }
    m_bytes += piece.bytes;
    return true;
}

EscPosResult EscPosJob::finish() {
    if (failed()) return EscPosResult::failure(m_error);
    return {m_bytes + m_generator.cut(), {}};
}

}  // namespace kemora::escpos
