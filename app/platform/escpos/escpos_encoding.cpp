#include "app/platform/escpos/escpos_encoding.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace kemora::escpos {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// C0, DEL and C1.
bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// The byte of one code point in the encoding, or -1 when it has none.
int byteOf(char32_t cp, TextEncoding encoding) {
    if (cp < 0x80) return int(cp);
    if (encoding == TextEncoding::ascii) return -1;
    if (cp >= 0xA0 && cp <= 0xFF) return int(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == cp) return 0x80 + i;
    return -1;
}

}  // namespace

QByteArray encodePrintedText(const QString& text, TextEncoding encoding, bool keepLineFeeds) {
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> codePoints = text.toUcs4();
    for (char32_t cp : codePoints) {
        switch (cp) {
            case U'\u2019':  // ’
            case U'\u00B4':  // ´
                cp = U'\'';
                break;
            case U'\u00BB':  // »
                cp = U'"';
                break;
            case U'\u2022':  // •
                cp = U'.';
                break;
            // A minus of any kind prints as "-": the minus sign, its small, full-width, heavy,
            // superscript and subscript forms, and the hyphens.
            case U'\u2212':
            case U'\uFE63':
            case U'\uFF0D':
            case U'\u2796':
            case U'\u207B':
            case U'\u208B':
            case U'\u2010':
            case U'\u2011':
                cp = U'-';
                break;
            default:
                break;
        }
        if (cp == U'\n' && keepLineFeeds) {
            out.append('\n');
            continue;
        }
        if (isControl(cp)) {
            out.append(' ');
            continue;
        }
        const int byte = byteOf(cp, encoding);
        if (byte >= 0) {
            out.append(char(byte));
        } else if (cp == U'\u20B9') {  // ₹
            out.append("Rs.");
        } else if (cp == U'\u2012' || cp == U'\u2013' || cp == U'\u2014' || cp == U'\u2015') {
            out.append('-');  // a dash the table lacks (ASCII only) prints as a minus would
        } else {
            out.append('?');
        }
    }
    return out;
}

QByteArray encodeQrContent(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    bool latin1 = true;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (isControl(u) && u != u'\t' && u != u'\n' && u != u'\r') continue;
        if (u > 0xFF) latin1 = false;
        kept.append(ch);
    }
    return latin1 ? kept.toLatin1() : kept.toUtf8();
}

QString escapeControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (isControl(ch.unicode()))
            out +=
                QLatin1String("\\x") + QString::number(ch.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

}  // namespace kemora::escpos
