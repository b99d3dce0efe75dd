// A small ESC/POS reader for the tests, written from the printer command reference and not from
// the generator: it plays a byte stream the way a printer would and keeps what lands on paper
// (lines of text with their positions and styles, QR codes, barcodes, pictures, cuts).
// Any byte it does not understand is recorded as an error, so a malformed command cannot hide.
// Text bytes are read through the code table in force (ESC t), by the system's own converters:
// table 0 (the power-on table) as PC437, table 16 as Windows-1252.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace escpos_test {

struct PrintStyle {
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    bool turned = false;
    bool fontB = false;
    int widthMul = 1;
    int heightMul = 1;
    bool operator==(const PrintStyle&) const = default;
};

struct Segment {
    int x = 0;  // dot where the segment starts
    QString text;
    PrintStyle style;
};

struct PrintedLine {
    int justification = 0;  // 0 left, 1 centre, 2 right (ESC a in force when the line printed)
    QList<Segment> segments;

    // All segment texts, in order, without positions.
    QString text() const {
        QString out;
        for (const Segment& s : segments) out += s.text;
        return out;
    }
    // The line as a monospace reader sees it: each segment placed at the character cell nearest its
    // dot position (12 dots a cell, font A), then justified over `cells` cells like the printer does.
    QString grid(int cells) const {
        QString row;
        for (const Segment& s : segments) {
            if (s.text.isEmpty()) continue;
            const int cell = (s.x + 6) / 12;
            if (row.size() < cell) row += QString(cell - row.size(), QLatin1Char(' '));
            QString stretched;
            for (QChar ch : s.text) stretched += QString(s.style.widthMul, ch);
            row = row.left(cell) + stretched + row.mid(cell + stretched.size());
        }
        while (row.endsWith(QLatin1Char(' '))) row.chop(1);
        if (row.isEmpty()) return row;
        if (justification == 1) {
            const int pad = qMax(0, (cells - int(row.size())) / 2);
            row = QString(pad, QLatin1Char(' ')) + row;
        } else if (justification == 2) {
            row = QString(qMax(0, cells - int(row.size())), QLatin1Char(' ')) + row;
        }
        return row;
    }
    bool isBlank() const { return text().trimmed().isEmpty(); }
};

struct QrSymbol {
    int moduleSize = 0;
    int errorLevel = 0;  // 48..51
    QByteArray data;
    int justification = 0;
};

struct BarcodeSymbol {
    int system = 0;  // GS k m
    QByteArray data;
    int hriPosition = 0;
    int hriFont = 0;
    int moduleWidth = 0;
    int height = 0;
    int justification = 0;
};

// What a Code 128 symbol sent as GS k 73 reads (the data after the count byte): the payload opens
// with "{A", "{B" or "{C"; in code sets A and B every byte is a character and "{{" a literal brace;
// in code set C every byte 0..99 is two digits; "{A", "{B", "{C" switch code sets and "{S" shifts,
// each one symbol character. `characters` counts the symbol characters between start and check
// symbols, so the symbol is 35 + 11 x characters modules wide.
struct Code128Reading {
    QString text;
    int characters = 0;
    QString error;  // empty when the payload is well formed
};

inline Code128Reading readCode128(const QByteArray& payload) {
    Code128Reading r;
    if (payload.size() < 2 || payload[0] != '{' || !QByteArray("ABC").contains(payload[1])) {
        r.error = QStringLiteral("no code set at the start");
        return r;
    }
    char set = payload[1];
    for (qsizetype i = 2; i < payload.size();) {
        const auto byte = quint8(payload[i]);
        if (byte == '{' && i + 1 < payload.size() && payload[i + 1] != '{') {
            const char code = payload[i + 1];
            if (code == 'A' || code == 'B' || code == 'C') {
                set = code;
            } else if (code != 'S' && (code < '1' || code > '4')) {
                r.error = QStringLiteral("unknown function {%1").arg(QLatin1Char(code));
                return r;
            }
            ++r.characters;
            i += 2;
            continue;
        }
        if (set == 'C') {
            if (byte > 99) {
                r.error = QStringLiteral("byte %1 in code set C").arg(byte);
                return r;
            }
            r.text += QStringLiteral("%1").arg(int(byte), 2, 10, QLatin1Char('0'));
            ++r.characters;
            ++i;
            continue;
        }
        r.text += QLatin1Char(char(byte));
        ++r.characters;
        i += byte == '{' ? 2 : 1;  // "{{" is one brace
    }
    return r;
}

struct Raster {
    int widthBytes = 0;
    int height = 0;
    QByteArray bits;
    int justification = 0;
};

// What came out, in order: each entry says which list holds it.
enum class Item { line, qr, barcode, raster, cut, drawer };

struct Printout {
    QList<Item> order;
    QList<PrintedLine> lines;
    QList<QrSymbol> qrs;
    QList<BarcodeSymbol> barcodes;
    QList<Raster> rasters;
    int cuts = 0;
    int drawerKicks = 0;
    int initialisations = 0;
    bool startsWithInit = false;
    int codeTable = 0;
    // DLE DC4 functions switched off by GS ( D (1 the drawer pulse, 2 power off) since the last ESC @.
    QList<int> realTimeOff;
    QStringList errors;

    // The printed lines' grids, blank lines included.
    QStringList grid(int cells) const {
        QStringList out;
        for (const PrintedLine& l : lines) out << l.grid(cells);
        return out;
    }
};

inline Printout decode(const QByteArray& data) {
    Printout p;
    PrintStyle style;
    int justification = 0;
    int x = 0;
    PrintedLine line;
    bool lineHasContent = false;
    // ESC $ or text since the last line feed: the printer no longer takes ESC a for this line.
    bool linePositioned = false;
    // Human-readable barcode and QR settings persist until changed.
    int hriPos = 0, hriFont = 0, moduleWidth = 3, barHeight = 162;
    int qrSize = 3, qrLevel = 48;
    QByteArray qrStore;

    const auto u = [&](qsizetype i) -> int { return i < data.size() ? quint8(data.at(i)) : -1; };
    const auto need = [&](qsizetype i, qsizetype n) {
        if (i + n > data.size()) {
            p.errors << QStringLiteral("truncated command at %1").arg(i);
            return false;
        }
        return true;
    };
    const auto charDots = [&]() { return (style.fontB ? 9 : 12) * style.widthMul; };
    const auto printLine = [&]() {
        line.justification = justification;
        p.lines << line;
        p.order << Item::line;
        line = PrintedLine();
        lineHasContent = false;
        linePositioned = false;
        x = 0;
    };
    const auto startSegment = [&]() {
        Segment s;
        s.x = x;
        s.style = style;
        line.segments << s;
    };
    const auto onOff = [](int n) { return n == 1 || n == 49 || n == 2 || n == 50; };
    QStringDecoder decoder;
    int decoderTable = -1;
    const auto decodeByte = [&](int b) -> QString {
        if (decoderTable != p.codeTable) {
            const char* name = p.codeTable == 0 ? "IBM437" : p.codeTable == 16 ? "windows-1252" : nullptr;
            if (!name) {
                p.errors << QStringLiteral("no reader for code table %1").arg(p.codeTable);
                return QStringLiteral("?");
            }
            decoder = QStringDecoder(name);
            decoderTable = p.codeTable;
        }
        return decoder(QByteArray(1, char(b)));
    };

    qsizetype i = 0;
    while (i < data.size()) {
        const int b = u(i);
        if (b == 0x0A) {
            printLine();
            ++i;
        } else if (b == 0x0D) {
            ++i;
        } else if (b == 0x1B) {
            const int c = u(i + 1);
            if (c == '@') {
                if (i == 0) p.startsWithInit = true;
                ++p.initialisations;
                style = PrintStyle();
                justification = 0;
                p.codeTable = 0;
                p.realTimeOff.clear();
                i += 2;
            } else if (c == 'a' && need(i, 3)) {
                if (linePositioned) p.errors << QStringLiteral("ESC a in the middle of a line at %1").arg(i);
                const int n = u(i + 2);
                justification = n >= 48 ? n - 48 : n;
                i += 3;
            } else if (c == 'E' && need(i, 3)) {
                style.bold = u(i + 2) & 1;
                i += 3;
            } else if (c == 'V' && need(i, 3)) {
                style.turned = onOff(u(i + 2));
                i += 3;
            } else if (c == '-' && need(i, 3)) {
                style.underline = onOff(u(i + 2));
                i += 3;
            } else if (c == 'M' && need(i, 3)) {
                const int n = u(i + 2);
                style.fontB = n == 1 || n == 49;
                i += 3;
            } else if (c == '$' && need(i, 4)) {
                linePositioned = true;
                x = u(i + 2) + 256 * u(i + 3);
                i += 4;
            } else if (c == 'd' && need(i, 3)) {
                const int n = u(i + 2);
                if (n == 0) {
                    if (lineHasContent) printLine();
                } else {
                    for (int k = 0; k < n; ++k) printLine();
                }
                i += 3;
            } else if (c == 't' && need(i, 3)) {
                p.codeTable = u(i + 2);
                i += 3;
            } else if (c == 'p' && need(i, 5)) {
                ++p.drawerKicks;
                p.order << Item::drawer;
                i += 5;
            } else {
                p.errors << QStringLiteral("unknown ESC %1 at %2").arg(c).arg(i);
                i += 2;
            }
        } else if (b == 0x1C) {
            if (u(i + 1) == '.') {
                i += 2;
            } else {
                p.errors << QStringLiteral("unknown FS %1 at %2").arg(u(i + 1)).arg(i);
                i += 2;
            }
        } else if (b == 0x1D) {
            const int c = u(i + 1);
            if (c == '!' && need(i, 3)) {
                const int n = u(i + 2);
                style.widthMul = (n >> 4) + 1;
                style.heightMul = (n & 0x0F) + 1;
                i += 3;
            } else if (c == 'B' && need(i, 3)) {
                style.reverse = u(i + 2) & 1;
                i += 3;
            } else if (c == 'H' && need(i, 3)) {
                hriPos = u(i + 2);
                i += 3;
            } else if (c == 'f' && need(i, 3)) {
                hriFont = u(i + 2);
                i += 3;
            } else if (c == 'w' && need(i, 3)) {
                moduleWidth = u(i + 2);
                i += 3;
            } else if (c == 'h' && need(i, 3)) {
                barHeight = u(i + 2);
                i += 3;
            } else if (c == 'k' && need(i, 3)) {
                const int m = u(i + 2);
                BarcodeSymbol bc{m, {}, hriPos, hriFont, moduleWidth, barHeight, justification};
                if (m <= 6) {  // NUL-terminated form
                    qsizetype end = data.indexOf('\0', i + 3);
                    if (end < 0) end = data.size();
                    bc.data = data.mid(i + 3, end - (i + 3));
                    i = end + 1;
                } else {
                    const int n = u(i + 3);
                    if (!need(i, 4 + n)) break;
                    bc.data = data.mid(i + 4, n);
                    i += 4 + n;
                }
                p.barcodes << bc;
                p.order << Item::barcode;
            } else if (c == '(' && u(i + 2) == 'k' && need(i, 7)) {
                const int length = u(i + 3) + 256 * u(i + 4);
                if (!need(i + 5, length)) break;
                const int cn = u(i + 5), fn = u(i + 6);
                if (cn == 49 && fn == 67)
                    qrSize = u(i + 7);
                else if (cn == 49 && fn == 69)
                    qrLevel = u(i + 7);
                else if (cn == 49 && fn == 80)
                    qrStore = data.mid(i + 8, length - 3);
                else if (cn == 49 && fn == 81) {
                    p.qrs << QrSymbol{qrSize, qrLevel, qrStore, justification};
                    p.order << Item::qr;
                } else if (!(cn == 49 && fn == 65)) {
                    p.errors << QStringLiteral("unknown GS ( k function %1/%2").arg(cn).arg(fn);
                }
                i += 5 + length;
            } else if (c == '(' && u(i + 2) == 'D' && need(i, 5)) {
                const int length = u(i + 3) + 256 * u(i + 4);
                if (!need(i + 5, length)) break;
                if (length < 3 || length % 2 == 0 || u(i + 5) != 20) {
                    p.errors << QStringLiteral("malformed GS ( D at %1").arg(i);
                } else {
                    for (int k = 1; k + 1 < length; k += 2) {
                        const int a = u(i + 5 + k), b = u(i + 6 + k);
                        if ((a != 1 && a != 2) || (b != 0 && b != 1 && b != 48 && b != 49))
                            p.errors << QStringLiteral("bad GS ( D pair %1/%2").arg(a).arg(b);
                        else if (b == 0 || b == 48)
                            p.realTimeOff << a;
                    }
                }
                i += 5 + length;
            } else if (c == 'v' && u(i + 2) == '0' && need(i, 8)) {
                const int xb = u(i + 4) + 256 * u(i + 5);
                const int h = u(i + 6) + 256 * u(i + 7);
                if (!need(i + 8, qsizetype(xb) * h)) break;
                p.rasters << Raster{xb, h, data.mid(i + 8, qsizetype(xb) * h), justification};
                p.order << Item::raster;
                i += 8 + qsizetype(xb) * h;
            } else if (c == 'V' && need(i, 3)) {
                const int m = u(i + 2);
                if (lineHasContent) printLine();
                ++p.cuts;
                p.order << Item::cut;
                i += (m == 65 || m == 66 || m == 97 || m == 98 || m == 103 || m == 104) ? 4 : 3;
            } else {
                p.errors << QStringLiteral("unknown GS %1 at %2").arg(c).arg(i);
                i += 2;
            }
        } else if (b < 0x20 || b == 0x7F) {
            p.errors << QStringLiteral("stray control byte %1 at %2").arg(b).arg(i);
            ++i;
        } else {
            if (line.segments.isEmpty() || line.segments.last().style != style ||
                line.segments.last().x + line.segments.last().text.size() * charDots() != x ||
                line.segments.last().style.widthMul != style.widthMul)
                startSegment();
            line.segments.last().text += decodeByte(b);
            x += charDots();
            lineHasContent = true;
            linePositioned = true;
            ++i;
        }
    }
    if (lineHasContent) p.errors << QStringLiteral("text left in the buffer at the end");
    return p;
}

}  // namespace escpos_test
