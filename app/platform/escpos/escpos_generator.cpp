#include "app/platform/escpos/escpos_generator.h"

#include "app/platform/escpos/escpos_raster.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace kemora::escpos {

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char FS = 0x1C;
constexpr char LF = 0x0A;

// Repeats asked for from template numbers (rule length, blank lines) stay on paper-sized scales.
constexpr int kMaxRepeat = 1000;

// The code table every job selects, and its name in the capability profiles.
const QString kJobCodeTable = QStringLiteral("WPC1252");

// Code 128: start, check and stop symbols take 11 + 11 + 13 modules, every data character 11.
constexpr int kCode128FixedModules = 35;
constexpr int kCode128CharModules = 11;
constexpr int kMinModuleWidth = 2;
constexpr int kMaxModuleWidth = 6;

// Byte-mode capacity of QR versions 1..40 at levels L, M, Q, H (what the printer's store command
// can turn into a symbol of that version).
constexpr int kQrByteCapacity[4][40] = {
    {17,   32,   53,   78,   106,  134,  154,  192,  230,  271,  321,  367,  425,  458,
     520,  586,  644,  718,  792,  858,  929,  1003, 1091, 1171, 1273, 1367, 1465, 1528,
     1628, 1732, 1840, 1952, 2068, 2188, 2303, 2431, 2563, 2699, 2809, 2953},
    {14,  26,  42,  62,  84,  106,  122,  152,  180,  213,  251,  287,  331,  362,  412,  450,  504,  560,  624,  666,
     711, 779, 857, 911, 997, 1059, 1125, 1190, 1264, 1370, 1452, 1538, 1628, 1722, 1809, 1911, 1989, 2099, 2213, 2331},
    {11,  20,  32,  46,  60,  74,  86,  108, 130, 151, 177,  203,  241,  258,  292,  322,  364,  394,  442,  482,
     509, 565, 611, 661, 715, 751, 805, 868, 908, 982, 1030, 1112, 1168, 1228, 1283, 1351, 1423, 1499, 1579, 1663},
    {7,   14,  24,  34,  44,  58,  64,  84,  98,  119, 137, 155, 177, 194, 220, 250,  280,  310,  338,  382,
     403, 439, 461, 511, 535, 593, 625, 658, 698, 742, 790, 842, 898, 958, 983, 1051, 1093, 1139, 1219, 1273}};
// The store command (GS ( k fn 80) takes 1..7089 data bytes.
constexpr qsizetype kQrMaxStore = 7089;

// GS v 0 carries at most this many rows a command: the height bytes then never read as the start
// of a real-time command (10 04, 10 05, 10 14 would need 1,040 rows or more).
constexpr int kRasterBandRows = 1024;

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    out.reserve(int(values.size()));
    for (int v : values) out.append(char(v & 0xFF));
    return out;
}

// The same bytes added to `out`, without a buffer of their own: a receipt line is made of many.
void putBytes(QByteArray& out, std::initializer_list<int> values) {
    for (int v : values) out.append(char(v & 0xFF));
}

// One currency sign as it prints: "$", "€", "£", "¥" (one byte each in the job's table).
bool isCurrencySign(char c) {
    return c == '$' || c == '\x80' || c == '\xA3' || c == '\xA5';
}

bool isSign(char c) {
    return c == '-' || c == '+' || c == '(';
}

// `w` without a currency written on its front ("Rs." (what "₹" prints as) or a sign); false when it
// has none.
bool dropCurrency(QByteArrayView& w) {
    if (w.startsWith("Rs."))
        w = w.sliced(3);
    else if (!w.isEmpty() && isCurrencySign(w.front()))
        w = w.sliced(1);
    else
        return false;
    return true;
}

// A word that is a number as printed: digits with their separators, with what an amount carries
// around them: a sign or bracket before or after a currency written on it ("-Rs.250.00",
// "Rs.-250.00", "(5.00)", "$5"), and a suffix ("1,440.00/-", "1,440.00*", "18%", "(5.00)").
bool isNumberWord(QByteArrayView w) {
    if (!w.isEmpty() && isSign(w.front())) w = w.sliced(1);
    if (dropCurrency(w) && !w.isEmpty() && isSign(w.front())) w = w.sliced(1);
    for (;;) {
        if (w.endsWith("/-"))
            w.chop(2);
        else if (!w.isEmpty() && (w.back() == ')' || w.back() == '%' || w.back() == '*'))
            w.chop(1);
        else
            break;
    }
    if (w.isEmpty() || !std::isdigit(uchar(w.front()))) return false;
    return std::all_of(w.begin(), w.end(), [](char c) { return std::isdigit(uchar(c)) || c == ',' || c == '.'; });
}

// A currency written as a word of its own before an amount: "Rs." (what "₹" prints as), a sign, a
// three-letter code ("INR", "AED"), each possibly behind a minus or plus ("-Rs."), or a sign alone
// ("-").
bool isCurrencyWord(QByteArrayView w) {
    if (w == "-" || w == "+") return true;
    if (w.size() > 1 && (w.front() == '-' || w.front() == '+')) w = w.sliced(1);
    if (w == "Rs." || w == "Rs") return true;
    if (w.size() == 1) return isCurrencySign(w.front());
    return w.size() == 3 && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The word of `text` that ends just before index `end` (spaces before `end` skipped).
QByteArrayView wordBefore(const QByteArray& text, qsizetype end) {
    while (end > 0 && text.at(end - 1) == ' ') --end;
    qsizetype start = end;
    while (start > 0 && text.at(start - 1) != ' ') --start;
    return QByteArrayView(text).sliced(start, end - start);
}

// The word of `text` that starts at or after index `start` (spaces skipped).
QByteArrayView wordAfter(const QByteArray& text, qsizetype start) {
    while (start < text.size() && text.at(start) == ' ') ++start;
    qsizetype end = start;
    while (end < text.size() && text.at(end) != ' ') ++end;
    return QByteArrayView(text).sliced(start, end - start);
}

// A line may break at the space at `at` unless it would part a currency from its amount.
bool breaksAt(const QByteArray& text, qsizetype at) {
    return !(isCurrencyWord(wordBefore(text, at)) && isNumberWord(wordAfter(text, at)));
}

// How the next line of a column's text ends: its length, and whether what starts the text is a
// number (with its currency) that the column is too narrow for.
struct ColumnBreak {
    qsizetype take = 0;  // bytes of the text on this line
    qsizetype skip = 0;  // bytes consumed (the line and the space it broke at)
    bool wideNumber = false;
};

ColumnBreak nextBreak(const QByteArray& rest, int fits) {
    if (rest.size() <= fits) return {rest.size(), rest.size(), false};
    // Words stay whole: the line ends at the last space that leaves it within the column, unless that
    // space parts a currency from its amount.
    for (qsizetype space = rest.lastIndexOf(' ', fits); space > 0; space = rest.lastIndexOf(' ', space - 1)) {
        if (!breaksAt(rest, space)) continue;
        qsizetype take = space;
        while (take > 0 && rest.at(take - 1) == ' ') --take;
        if (take > 0) return {take, space + 1, false};
    }
    // Nothing to break at within the column: the first unit (a word, or a currency and its amount).
    qsizetype end = rest.indexOf(' ');
    while (end > 0 && !breaksAt(rest, end)) end = rest.indexOf(' ', end + 1);
    if (end < 0) end = rest.size();
    const QByteArrayView unit = QByteArrayView(rest).first(end);
    const QByteArrayView last = wordBefore(rest, end);
    if (isNumberWord(last) && (unit.size() == last.size() || isCurrencyWord(wordBefore(rest, end - last.size()))))
        return {end, end < rest.size() ? end + 1 : end, true};
    // A word longer than the column: it goes on by characters.
    return {fits, fits, false};
}

// Left/centre/right, every attribute off, 1 x 1, the font as it is.
PosStyles plainStyles(PosAlign align) {
    PosStyles styles;
    styles.align = align;
    return styles;
}

void putPosition(QByteArray& out, int dots) {
    putBytes(out, {ESC, '$', dots & 0xFF, (dots >> 8) & 0xFF});
}

// A Code 128 payload for GS k 73 ("{B" / "{C" start, "{C" / "{B" switches) and its count of symbol
// characters between the start and check symbols.
struct Code128Plan {
    QByteArray payload;
    int characters = 0;
};

bool isDigit(char16_t u) {
    return u >= '0' && u <= '9';
}

// Code set C takes the digits at `i` and `i + 1` as one character: the byte 0..99. A pair 16 before
// 04, 05 or 20 would put a real-time command (DLE EOT, DLE ENQ, DLE DC4) into the data, so that
// pair is left to code set B.
bool pairAt(const QString& data, qsizetype i) {
    if (i + 1 >= data.size() || !isDigit(data[i].unicode()) || !isDigit(data[i + 1].unicode())) return false;
    if (data[i] == QLatin1Char('1') && data[i + 1] == QLatin1Char('6') && i + 3 < data.size() &&
        isDigit(data[i + 2].unicode()) && isDigit(data[i + 3].unicode())) {
        const int next = (data[i + 2].unicode() - '0') * 10 + (data[i + 3].unicode() - '0');
        if (next == 4 || next == 5 || next == 20) return false;
    }
    return true;
}

// The shortest symbol over code sets B and C: digit runs go in C where that saves characters (a
// switch costs one). Ties stay in B. `data` is printable ASCII.
Code128Plan code128(const QString& data) {
    const qsizetype n = data.size();
    constexpr int B = 0, C = 1;
    constexpr int kNone = 1 << 20;
    // cost[i][s]: characters for data[i..] when the symbol is in code set s at i.
    std::vector<std::array<int, 2>> cost(size_t(n) + 1, {0, 0});
    for (qsizetype i = n - 1; i >= 0; --i) {
        const bool pair = pairAt(data, i);
        const int restB = cost[size_t(i) + 1][B];
        const int restC = pair ? cost[size_t(i) + 2][C] : kNone;
        cost[size_t(i)][B] = std::min(1 + restB, 2 + restC);
        cost[size_t(i)][C] = std::min(1 + restC, 2 + restB);
    }
    Code128Plan plan;
    int set = n > 0 && cost[0][C] < cost[0][B] ? C : B;
    plan.payload = set == C ? QByteArray("{C") : QByteArray("{B");
    for (qsizetype i = 0; i < n;) {
        const bool pair = pairAt(data, i);
        const int stay = set == B ? 1 + cost[size_t(i) + 1][B] : (pair ? 1 + cost[size_t(i) + 2][C] : kNone);
        const int other = set == B ? (pair ? 2 + cost[size_t(i) + 2][C] : kNone) : 2 + cost[size_t(i) + 1][B];
        if (other < stay) {
            set = set == B ? C : B;
            plan.payload += set == C ? QByteArray("{C") : QByteArray("{B");
            ++plan.characters;
        }
        if (set == C) {
            plan.payload.append(char((data[i].unicode() - '0') * 10 + (data[i + 1].unicode() - '0')));
            i += 2;
        } else {
            const char ch = char(data[i].unicode());
            if (ch == '{') plan.payload.append('{');  // a literal brace is doubled; a single one selects a code set
            plan.payload.append(ch);
            i += 1;
        }
        ++plan.characters;
    }
    return plan;
}

QString levelName(int level) {
    return QString(QLatin1Char("LMQH"[level]));
}

}  // namespace

EscPosGenerator::EscPosGenerator(PaperSize paper, CapabilityProfile profile, EscPosDialect dialect, int columnSpacing)
    : m_paper(paper),
      m_profile(std::move(profile)),
      m_dialect(dialect),
      m_columnSpacing(columnSpacing),
      m_encoding(jobEncoding()),
      m_current(startingStyles()) {}

TextEncoding EscPosGenerator::jobEncoding() const {
    return m_profile.codePages.contains(kJobCodeTable) ? TextEncoding::cp1252 : TextEncoding::ascii;
}

PosStyles EscPosGenerator::startingStyles() const {
    PosStyles styles;
    if (m_dialect == EscPosDialect::secondGeneration) styles.fontType = PosFontType::fontA;
    return styles;
}

int EscPosGenerator::alignByte(PosAlign align) const {
    const int base = m_dialect == EscPosDialect::firstGeneration ? 48 : 0;
    switch (align) {
        case PosAlign::center:
            return base + 1;
        case PosAlign::right:
            return base + 2;
        case PosAlign::left:
            break;
    }
    return base;
}

QByteArray EscPosGenerator::encode(const QString& text, bool keepLineFeeds) const {
    return encodePrintedText(text, m_encoding, keepLineFeeds);
}

QByteArray EscPosGenerator::reset() {
    m_current = startingStyles();
    m_encoding = jobEncoding();
    QByteArray out = bytes({ESC, '@'});
    // ESC @ brings back the printer's own code table (usually PC437, where "é" prints as "Θ").
    const auto table = m_profile.codePages.constFind(kJobCodeTable);
    if (table != m_profile.codePages.cend()) out += bytes({ESC, 't', *table});
    // Real-time commands off (DLE DC4 fn 1, the drawer pulse, and fn 2, power off): ESC @ turns
    // them back on.
    if (m_profile.realTimeDisable) out += bytes({GS, '(', 'D', 5, 0, 20, 1, 0, 2, 0});
    return out;
}

QByteArray EscPosGenerator::beginLine(int dots, PosAlign align) {
    QByteArray out;
    putBeginLine(out, dots, align);
    return out;
}

void EscPosGenerator::putBeginLine(QByteArray& out, int dots, PosAlign align) {
    // ESC a counts only at the start of a line: it goes out before the line's first ESC $.
    if (align != m_current.align) {
        putBytes(out, {ESC, 'a', alignByte(align)});
        m_current.align = align;
    }
    putPosition(out, dots);
}

QByteArray EscPosGenerator::setStyles(const PosStyles& wanted) {
    QByteArray out;
    putStyles(out, wanted);
    return out;
}

void EscPosGenerator::putStyles(QByteArray& out, const PosStyles& wanted) {
    PosStyles styles = wanted;
    styles.height = std::clamp(styles.height, 1, 8);
    styles.width = std::clamp(styles.width, 1, 8);

    if (styles.align != m_current.align) putBytes(out, {ESC, 'a', alignByte(styles.align)});
    if (styles.bold != m_current.bold) putBytes(out, {ESC, 'E', styles.bold ? 1 : 0});
    if (styles.turn90 != m_current.turn90) putBytes(out, {ESC, 'V', styles.turn90 ? 1 : 0});
    if (styles.reverse != m_current.reverse) putBytes(out, {GS, 'B', styles.reverse ? 1 : 0});
    if (styles.underline != m_current.underline) putBytes(out, {ESC, '-', styles.underline ? 1 : 0});
    if (styles.fontType && styles.fontType != m_current.fontType)
        putBytes(out, {ESC, 'M', *styles.fontType == PosFontType::fontB ? 1 : 0});
    if (styles.height != m_current.height || styles.width != m_current.width)
        putBytes(out, {GS, '!', (styles.height - 1) + 16 * (styles.width - 1)});
    putBytes(out, {FS, '.'});  // Kanji mode off: bytes above 0x7F are single characters

    // A style that names no font leaves the printer's font, and so ours, as it was.
    if (!styles.fontType) styles.fontType = m_current.fontType;
    m_current = styles;
}

QByteArray EscPosGenerator::text(const QString& text, const PosStyles& styles, int linesAfter) {
    QByteArray out = beginLine(0, styles.align);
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

    QByteArray out = beginLine(0, PosAlign::left);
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
    // A lone 12-unit column is aligned by ESC a; narrow columns by their position, on a line
    // justified left, since ESC a would shift every column of the line.
    const PosAlign lineAlign = columns.size() == 1 ? columns.first().styles.align : PosAlign::left;
    QByteArray out;
    out.reserve(64 + 16 * columns.size());
    bool firstLine = true;
    const auto textLeft = [&pending] {
        return std::any_of(pending.cbegin(), pending.cend(), [](const QByteArray& t) { return !t.isEmpty(); });
    };
    // A number wider than its column is never split: it takes the rest of the row when nothing
    // stands to its right on that line, else a line of its own, right-aligned.
    struct OwnLine {
        QByteArray number;
        PosStyles styles;
        int columnEnd = 0;  // the last dot of its column
    };
    while (firstLine || textLeft()) {
        firstLine = false;
        QList<OwnLine> ownLines;
        int unit = 0;
        for (int i = 0; i < columns.size(); ++i) {
            const PosColumn& column = columns.at(i);
            const PosFontType font = column.styles.fontType.value_or(m_current.fontType.value_or(PosFontType::fontA));
            const int cpl = charsPerLine(m_paper, font);
            const int multiplier = std::clamp(column.styles.width, 1, 8);
            Span span = columnSpan(unit, column.width);
            // Characters are dots * multiplier / cpl wide (fractional for font B on 58 mm): count
            // in whole numbers. At least one character a line, so an over-wide character still ends.
            const auto charsIn = [&](int spanDots) { return std::max(1, spanDots * cpl / (dots * multiplier)); };
            const int fits = charsIn(span.end - span.start + 1);

            QByteArray& rest = pending[i];
            ColumnBreak cut = nextBreak(rest, fits);
            // A number wider than the paper itself fits nowhere: it goes on by characters in its column.
            if (cut.wideNumber && cut.take > charsIn(dots)) cut = {fits, fits, false};
            QByteArray piece = rest.left(cut.take);
            rest.remove(0, cut.skip);
            bool takesRowEnd = false;
            if (cut.wideNumber) {
                const bool aloneToTheRight = std::all_of(pending.cbegin() + i + 1, pending.cend(),
                                                         [](const QByteArray& t) { return t.isEmpty(); });
                const Span toRowEnd = columnSpan(unit, 12 - unit);
                if (aloneToTheRight && piece.size() <= charsIn(toRowEnd.end - toRowEnd.start + 1)) {
                    span = toRowEnd;
                    takesRowEnd = true;
                } else {
                    ownLines.append({piece, column.styles, span.end});
                    piece.clear();
                }
            }
            const int spanDots = span.end - span.start + 1;

            PosStyles styles = column.styles;
            int at = span.start;
            if (column.width != 12) {
                const double textDots = double(piece.size()) * dots * multiplier / cpl;
                if (!piece.isEmpty() && styles.align == PosAlign::right)
                    at = int(std::round(span.end + 1 - textDots));
                else if (!piece.isEmpty() && styles.align == PosAlign::center)
                    at = int(std::round(span.start + (spanDots - textDots) / 2.0));
                at = std::max(at, 0);
            }
            styles.align = lineAlign;
            if (i == 0)
                putBeginLine(out, at, lineAlign);
            else
                putPosition(out, at);
            putStyles(out, styles);
            out += piece;
            unit += column.width;
            if (takesRowEnd) break;  // the columns to its right are blank on this line
        }
        out.append(LF);
        for (OwnLine& line : ownLines) {
            const PosFontType font = line.styles.fontType.value_or(m_current.fontType.value_or(PosFontType::fontA));
            const int cpl = charsPerLine(m_paper, font);
            const int multiplier = std::clamp(line.styles.width, 1, 8);
            const int paperChars = std::max(1, cpl / multiplier);
            // Right-aligned under its column, or at the paper's edge when it is wider than that.
            while (!line.number.isEmpty()) {
                const QByteArray part = line.number.left(paperChars);
                line.number.remove(0, part.size());
                const double textDots = double(part.size()) * dots * multiplier / cpl;
                int at = int(std::round(line.columnEnd + 1 - textDots));
                if (at < 0) at = std::max(0, int(std::round(dots - textDots)));
                PosStyles styles = line.styles;
                styles.align = PosAlign::left;
                putBeginLine(out, at, PosAlign::left);
                putStyles(out, styles);
                out += part;
                out.append(LF);
            }
        }
    }
    return {out, {}};
}

EscPosResult EscPosGenerator::barcode(const QString& data, const BarcodeOptions& options) {
    if (data.isEmpty()) return EscPosResult::failure(QStringLiteral("Barcode data is empty"));
    for (QChar ch : data) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u > 0x7E)
            return EscPosResult::failure(QStringLiteral("Code 128 cannot encode \"%1\"").arg(escapeControls(data)));
    }
    const Code128Plan plan = code128(data);
    const QByteArray& payload = plan.payload;
    if (payload.size() > 255) return EscPosResult::failure(QStringLiteral("Barcode data is too long"));

    // The widest module width, up to the one asked for, at which the whole symbol fits the paper.
    const int modules = kCode128FixedModules + kCode128CharModules * plan.characters;
    const int dots = paperDots(m_paper);
    const int width = std::min(std::clamp(options.width, kMinModuleWidth, kMaxModuleWidth), dots / modules);
    if (width < kMinModuleWidth)
        return EscPosResult::failure(
            QStringLiteral("Barcode is too wide for the paper: %1 modules need %2 dots, the paper has %3")
                .arg(modules)
                .arg(modules * kMinModuleWidth)
                .arg(dots));

    QByteArray out = setStyles(plainStyles(options.align));
    out += bytes({GS, 'H', std::clamp(options.textPosition, 0, 255)});
    out += bytes({GS, 'f', std::clamp(options.textFont, 0, 255)});
    out += bytes({GS, 'w', width});
    if (options.height >= 1 && options.height <= 255) out += bytes({GS, 'h', options.height});
    out += bytes({GS, 'k', 73, int(payload.size())});
    out += payload;
    return {out, {}};
}

EscPosResult EscPosGenerator::qrcode(const QString& text, PosAlign align, int errorLevel, int size) {
    const QByteArray data = encodeQrContent(text);
    if (data.isEmpty()) return EscPosResult::failure(QStringLiteral("QR code content is empty"));
    if (data.size() > kQrMaxStore)
        return EscPosResult::failure(
            QStringLiteral("QR code content is too long: %1 bytes, the printer stores at most %2")
                .arg(data.size())
                .arg(kQrMaxStore));
    const int level = std::clamp(errorLevel, 48, 51) - 48;
    const int* capacity = kQrByteCapacity[level];
    const int* version = std::lower_bound(capacity, capacity + 40, int(data.size()));
    if (version == capacity + 40)
        return EscPosResult::failure(
            QStringLiteral("QR code content is too long for error correction %1: %2 bytes, at most %3")
                .arg(levelName(level))
                .arg(data.size())
                .arg(capacity[39]));
    // The largest module size, up to the one asked for, at which the symbol fits the paper.
    const int modules = 17 + 4 * int(version - capacity + 1);
    const int dots = paperDots(m_paper);
    const int moduleSize = std::min(std::clamp(size, 1, 16), dots / modules);
    if (moduleSize < 1)
        return EscPosResult::failure(
            QStringLiteral("QR code is too wide for the paper: %1 modules, the paper has %2 dots")
                .arg(modules)
                .arg(dots));
    const qsizetype storeLength = data.size() + 3;

    QByteArray out = setStyles(plainStyles(align));
    out += bytes({GS, '(', 'k', 3, 0, 49, 67, moduleSize});
    out += bytes({GS, '(', 'k', 3, 0, 49, 69, 48 + level});
    out += bytes({GS, '(', 'k', int(storeLength & 0xFF), int(storeLength >> 8), 49, 80, 48});
    out += data;
    out += bytes({GS, '(', 'k', 3, 0, 49, 81, 48});
    return {out, {}};
}

EscPosResult EscPosGenerator::image(const QImage& picture, PosAlign align) {
    if (picture.isNull()) return EscPosResult::failure(QStringLiteral("Image is empty"));
    const int dots = paperDots(m_paper);
    if (picture.width() > dots)
        return EscPosResult::failure(
            QStringLiteral("Image is wider than the paper: %1 dots, the paper has %2").arg(picture.width()).arg(dots));
    const int rowBytes = (picture.width() + 7) / 8;
    const int height = picture.height();
    QByteArray bits = rasterBits(picture);
    if (bits.size() != qsizetype(rowBytes) * height)
        return EscPosResult::failure(QStringLiteral("Image could not be converted"));
    breakRealTimeSequences(bits);

    QByteArray out = setStyles(plainStyles(align));
    for (int top = 0; top < height; top += kRasterBandRows) {
        const int rows = std::min(kRasterBandRows, height - top);
        out += bytes({GS, 'v', '0', 0, rowBytes & 0xFF, rowBytes >> 8, rows & 0xFF, rows >> 8});
        out += bits.mid(qsizetype(top) * rowBytes, qsizetype(rows) * rowBytes);
    }
    return {out, {}};
}

EscPosResult EscPosGenerator::setGlobalCodeTable(const QString& codePage) {
    // Windows-1252 is the one table we encode text for; "CP1252" is its everyday name.
    const bool windows1252 = codePage == kJobCodeTable || codePage == QLatin1String("CP1252");
    const auto found = m_profile.codePages.constFind(kJobCodeTable);
    if (!windows1252 || found == m_profile.codePages.cend())
        return EscPosResult::failure(QStringLiteral("Code table %1 is not available in profile %2")
                                         .arg(escapeControls(codePage), escapeControls(m_profile.name)));
    m_encoding = TextEncoding::cp1252;
    return {bytes({ESC, 't', *found}), {}};
}

QByteArray EscPosGenerator::cut() const {
    QByteArray out(5, LF);
    out += bytes({GS, 'V', 48});
    return out;
}

QByteArray EscPosGenerator::drawer() const {
    return bytes({ESC, 'p', 48, 51, 48});
}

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
