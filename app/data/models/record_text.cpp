#include "app/data/models/record_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QThread>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kemora::records {

namespace {

// Deeper text goes to Qt's parser, which has its own limit.
constexpr int kMaxTextDepth = 500;

// Skips the bytes that need no look: none is a quote, a backslash, a control character or part of
// a multi-byte character. Gives where the first byte that needs one may be (exactly there on a
// little-endian machine; near the end of the text, where the bytes are looked at one by one).
// Most strings are short keys and values: finding the byte within its group of eight, instead of
// stepping to it a byte at a time, is most of the scan's speed.
inline const char* skipPlainBytes(const char* p, const char* end) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t quote = w ^ (ones * '"');
        const std::uint64_t backslash = w ^ (ones * '\\');
        // Each term marks the lowest byte of its kind exactly (a borrow can only mark bytes above it).
        const std::uint64_t special =
            (((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | ((w - ones * 0x20) & ~w) | w) & highs;
        if (special) {
            if constexpr (std::endian::native == std::endian::little) return p + (std::countr_zero(special) >> 3);
            return p;
        }
        p += 8;
    }
    return p;
}

inline bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// A code point that Qt reads, and writes back, as it came: none of the noncharacters.
inline void checkCodePoint(char32_t cp) {
    if ((cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE) throw TextFallback{};
}

// One UTF-8 sequence starting at a byte of 0x80 or more: the shortest form of a scalar value, or a
// throw. Gives the byte after it.
const char* skipUtf8(const char* p, const char* end) {
    const auto c0 = static_cast<unsigned char>(*p);
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        if (end - p < 2 || !isContinuation(static_cast<unsigned char>(p[1]))) throw TextFallback{};
        return p + 2;
    }
    if (c0 >= 0xE0 && c0 <= 0xEF) {
        if (end - p < 3) throw TextFallback{};
        const auto c1 = static_cast<unsigned char>(p[1]);
        const auto c2 = static_cast<unsigned char>(p[2]);
        if (!isContinuation(c1) || !isContinuation(c2)) throw TextFallback{};
        const char32_t cp = (char32_t(c0 & 0x0F) << 12) | (char32_t(c1 & 0x3F) << 6) | char32_t(c2 & 0x3F);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) throw TextFallback{};
        checkCodePoint(cp);
        return p + 3;
    }
    if (c0 >= 0xF0 && c0 <= 0xF4) {
        if (end - p < 4) throw TextFallback{};
        const auto c1 = static_cast<unsigned char>(p[1]);
        const auto c2 = static_cast<unsigned char>(p[2]);
        const auto c3 = static_cast<unsigned char>(p[3]);
        if (!isContinuation(c1) || !isContinuation(c2) || !isContinuation(c3)) throw TextFallback{};
        const char32_t cp = (char32_t(c0 & 0x07) << 18) | (char32_t(c1 & 0x3F) << 12) | (char32_t(c2 & 0x3F) << 6) |
                            char32_t(c3 & 0x3F);
        if (cp < 0x10000 || cp > 0x10FFFF) throw TextFallback{};
        checkCodePoint(cp);
        return p + 4;
    }
    throw TextFallback{};
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw TextFallback{};
}

char32_t hex4(const char* p, const char* end) {
    if (end - p < 4) throw TextFallback{};
    return char32_t((hexDigit(p[0]) << 12) | (hexDigit(p[1]) << 8) | (hexDigit(p[2]) << 4) | hexDigit(p[3]));
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// One escape after its backslash (p on the letter); appended to `out` when given. Escapes whose
// reading is not plain (a NUL, a lone surrogate, a letter JSON has no escape for) throw.
const char* escape(const char* p, const char* end, std::string* out) {
    if (p >= end) throw TextFallback{};
    char plain = 0;
    switch (*p) {
        case '"':
        case '\\':
        case '/':
            plain = *p;
            break;
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u': {
            char32_t cp = hex4(p + 1, end);
            p += 5;
            if (cp == 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) throw TextFallback{};
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (end - p < 6 || p[0] != '\\' || p[1] != 'u') throw TextFallback{};
                const char32_t low = hex4(p + 2, end);
                if (low < 0xDC00 || low > 0xDFFF) throw TextFallback{};
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                p += 6;
            }
            checkCodePoint(cp);
            if (out) appendUtf8(*out, cp);
            return p;
        }
        default:
            throw TextFallback{};
    }
    if (out) *out += plain;
    return p + 1;
}

}  // namespace

void JsonText::readNull() {
    if (m_end - m_p < 4 || std::string_view(m_p, 4) != "null") throw TextFallback{};
    m_p += 4;
}

bool JsonText::readBool() {
    if (m_end - m_p >= 4 && std::string_view(m_p, 4) == "true") {
        m_p += 4;
        return true;
    }
    if (m_end - m_p >= 5 && std::string_view(m_p, 5) == "false") {
        m_p += 5;
        return false;
    }
    throw TextFallback{};
}

std::string_view JsonText::stringBytes(std::string& decoded) {
    expect('"');
    // Qt's parser drops the bytes of a byte order mark that start a text (yet keeps an escaped
    // U+FEFF): such a text is left to it, so that both readers give the same.
    if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) throw TextFallback{};
    const char* start = m_p;
    for (;;) {
        m_p = skipPlainBytes(m_p, m_end);
        if (m_p >= m_end) throw TextFallback{};
        const auto c = static_cast<unsigned char>(*m_p);
        if (c == '"') {
            const std::string_view bytes(start, std::size_t(m_p - start));
            ++m_p;
            return bytes;
        }
        if (c == '\\') break;
        if (c < 0x20) throw TextFallback{};
        m_p = c < 0x80 ? m_p + 1 : skipUtf8(m_p, m_end);
    }
    // With escapes: the text is decoded into `decoded`.
    decoded.assign(start, std::size_t(m_p - start));
    for (;;) {
        if (m_p >= m_end) throw TextFallback{};
        const auto c = static_cast<unsigned char>(*m_p);
        if (c == '"') {
            ++m_p;
            return decoded;
        }
        if (c == '\\') {
            m_p = escape(m_p + 1, m_end, &decoded);
            continue;
        }
        if (c < 0x20) throw TextFallback{};
        // The run up to the next byte that needs a look, in one piece.
        const char* next = c < 0x80 ? m_p + 1 : skipUtf8(m_p, m_end);
        next = skipPlainBytes(next, m_end);
        decoded.append(m_p, std::size_t(next - m_p));
        m_p = next;
    }
}

void JsonText::skipString() {
    expect('"');
    // Skipped or read, a text that opens with a raw byte order mark is left to Qt's parser (see
    // `stringBytes`): a value around it that this reader hands to Qt whole would hold the text as
    // Qt's parser stores it, which compares unequal to the same text built any other way.
    if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) throw TextFallback{};
    for (;;) {
        m_p = skipPlainBytes(m_p, m_end);
        if (m_p >= m_end) throw TextFallback{};
        const auto c = static_cast<unsigned char>(*m_p);
        if (c == '"') {
            ++m_p;
            return;
        }
        if (c == '\\') {
            m_p = escape(m_p + 1, m_end, nullptr);
        } else if (c < 0x20) {
            throw TextFallback{};
        } else {
            m_p = c < 0x80 ? m_p + 1 : skipUtf8(m_p, m_end);
        }
    }
}

QString textFromUtf8(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

namespace {

// The texts of up to this many UTF-8 bytes lately made on a thread, by their bytes: a page's records
// repeat their ids, names and kinds, and sharing one text costs far less than making it again.
constexpr std::size_t kSharedTextBytes = 24;

struct SharedTexts {
    struct Slot {
        std::size_t size = kSharedTextBytes + 1;  // none
        char bytes[kSharedTextBytes];
        QString text;
    };
    Slot slots[64];

    static std::size_t slotOf(std::string_view bytes) {
        std::uint64_t h = bytes.size();
        if (!bytes.empty()) {
            const auto at = [&bytes](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(bytes[i])); };
            h |= (at(0) << 8) | (at(bytes.size() / 2) << 16) | (at(bytes.size() - 1) << 24);
            if (bytes.size() > 3) h |= (at(1) << 32) | (at(bytes.size() - 2) << 40);
        }
        return std::size_t((h * 0x9E3779B97F4A7C15ull) >> 58);
    }

    QString text(std::string_view bytes) {
        Slot& slot = slots[slotOf(bytes)];
        if (slot.size == bytes.size() && std::memcmp(slot.bytes, bytes.data(), bytes.size()) == 0) return slot.text;
        slot.text = textFromUtf8(bytes);
        slot.size = bytes.size();
        std::memcpy(slot.bytes, bytes.data(), bytes.size());
        return slot.text;
    }
};

thread_local SharedTexts t_sharedTexts;

}  // namespace

QString JsonText::readString() {
    const std::string_view bytes = stringBytes(m_scratch);
    return bytes.size() <= kSharedTextBytes ? t_sharedTexts.text(bytes) : textFromUtf8(bytes);
}

bool JsonText::readShortAscii(char16_t* out, qsizetype capacity, qsizetype& size) {
    if (m_p >= m_end || *m_p != '"') throw TextFallback{};
    const char* p = m_p + 1;
    // The first byte that needs a look: it must be the closing quote, within the capacity.
    const char* stop = skipPlainBytes(p, m_end);
    while (stop < m_end && *stop != '"' && *stop != '\\' && *stop >= 0x20 && static_cast<unsigned char>(*stop) < 0x80)
        ++stop;
    if (stop >= m_end || *stop != '"' || stop - p >= capacity) return false;
    const qsizetype n = stop - p;
    for (qsizetype i = 0; i < n; ++i) out[i] = char16_t(p[i]);
    size = n;
    m_p = stop + 1;
    return true;
}

QJsonValue JsonText::readNumber() {
    const char* start = m_p;
    const char* p = m_p;
    if (p < m_end && *p == '-') ++p;
    if (p >= m_end) throw TextFallback{};
    bool nonZero = false;
    if (*p == '0') {
        ++p;
    } else if (*p >= '1' && *p <= '9') {
        nonZero = true;
        while (p < m_end && *p >= '0' && *p <= '9') ++p;
    } else {
        throw TextFallback{};
    }
    bool whole = true;
    if (p < m_end && *p == '.') {
        whole = false;
        ++p;
        const char* digits = p;
        for (; p < m_end && *p >= '0' && *p <= '9'; ++p) {
            if (*p != '0') nonZero = true;
        }
        if (p == digits) throw TextFallback{};
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        whole = false;
        ++p;
        if (p < m_end && (*p == '+' || *p == '-')) ++p;
        const char* digits = p;
        while (p < m_end && *p >= '0' && *p <= '9') ++p;
        if (p == digits) throw TextFallback{};
    }
    m_p = p;
    if (whole) {
        qint64 n = 0;
        const auto [end, error] = std::from_chars(start, p, n);
        if (error == std::errc() && end == p) return QJsonValue(n);
    }
    double d = 0;
    const auto [end, error] = std::from_chars(start, p, d);
    // Out of range, or near the edge of the range, Qt has its own rules: its parser decides.
    if (error != std::errc() || end != p || !std::isfinite(d) || (d == 0 && nonZero) ||
        (d != 0 && std::abs(d) < std::numeric_limits<double>::min()))
        throw TextFallback{};
    return QJsonValue(d);
}

QJsonValue JsonText::readValue() {
    switch (kind()) {
        case Null:
            readNull();
            return QJsonValue(QJsonValue::Null);
        case Bool:
            return QJsonValue(readBool());
        case String:
            return QJsonValue(readString());
        case Number: {
            const char* start = m_p;
            const QJsonValue number = readNumber();
            qint64 n = 0;
            const auto [last, failure] = std::from_chars(start, m_p, n);
            if (failure == std::errc() && last == m_p) return number;  // an integer as written: what Qt keeps too
            // Qt keeps a fraction or exponent of a whole value as an integer: its parser decides the form.
            QByteArray wrapped;
            wrapped.reserve(m_p - start + 2);
            wrapped.append('[').append(start, m_p - start).append(']');
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
            if (error.error != QJsonParseError::NoError) throw TextFallback{};
            return doc.array().at(0);
        }
        case Array:
        case Object: {
            const char* start = m_p;
            const bool array = *m_p == '[';
            // An empty list or object (a record's "comments": [] and the like, blanks inside or not)
            // is what Qt's parser gives of it: no parse for it.
            if (!enter(*m_p, array ? ']' : '}')) return array ? QJsonValue(QJsonArray()) : QJsonValue(QJsonObject());
            --m_depth;
            m_p = start;
            skipValue();
            QJsonParseError error{};
            const QJsonDocument doc =
                QJsonDocument::fromJson(QByteArray::fromRawData(start, qsizetype(m_p - start)), &error);
            if (error.error != QJsonParseError::NoError) throw TextFallback{};
            return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        }
    }
    throw TextFallback{};
}

void JsonText::skipValue() {
    switch (kind()) {
        case Null:
            readNull();
            return;
        case Bool:
            (void)readBool();
            return;
        case String:
            skipString();
            return;
        case Number:
            (void)readNumber();
            return;
        case Array:
            if (enterArray()) {
                do {
                    skipValue();
                } while (nextElement());
            }
            return;
        case Object:
            if (enterObject()) {
                do {
                    skipString();
                    skipBlanks();
                    expect(':');
                    skipBlanks();
                    skipValue();
                } while (nextMember());
            }
            return;
    }
}

void JsonText::skipNumber() {
    const char* start = m_p;
    const char* p = m_p;
    if (p < m_end && *p == '-') ++p;
    if (p >= m_end) throw TextFallback{};
    if (*p == '0') {
        ++p;
    } else if (*p >= '1' && *p <= '9') {
        while (p < m_end && *p >= '0' && *p <= '9') ++p;
    } else {
        throw TextFallback{};
    }
    if (p < m_end && *p == '.') {
        ++p;
        const char* digits = p;
        while (p < m_end && *p >= '0' && *p <= '9') ++p;
        if (p == digits) throw TextFallback{};
    }
    // Without an exponent and shorter than this, a number is a finite double that is neither lost to
    // zero nor below the normal range: readNumber takes it. Anything else is left to readNumber.
    if ((p >= m_end || (*p != 'e' && *p != 'E')) && p - start < 300) {
        m_p = p;
        return;
    }
    (void)readNumber();
}

void JsonText::skipValueBelow(int level, int cap) {
    // The closing character of each object or array open around the cursor.
    QVarLengthArray<char, 64> open;
    for (;;) {
        switch (kind()) {
            case Object:
            case Array: {
                if (level + open.size() >= cap) throw TextFallback{};
                const bool object = *m_p == '{';
                const char close = object ? '}' : ']';
                if (enter(*m_p, close)) {
                    open.append(close);
                    if (object) skipKey();
                    continue;  // to its first value
                }
                break;  // empty
            }
            case String:
                skipString();
                break;
            case Number:
                skipNumber();
                break;
            case Null:
                readNull();
                break;
            case Bool:
                (void)readBool();
                break;
        }
        // After a value: the next of its container, or the containers it closes.
        for (;;) {
            if (open.isEmpty()) return;
            const char close = open.back();
            if (next(close)) {
                if (close == '}') skipKey();
                break;
            }
            open.removeLast();
        }
    }
}

void JsonText::skipBlankRun() {
    constexpr std::uint64_t spaces = 0x2020202020202020ull;
    const char* p = m_p;
    for (;;) {
        while (m_end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            const std::uint64_t other = w ^ spaces;
            if (other == 0) {
                p += 8;
                continue;
            }
            // The first byte that is not a space, looked at below.
            if constexpr (std::endian::native == std::endian::little) p += std::countr_zero(other) >> 3;
            break;
        }
        if (p < m_end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) {
            ++p;
            continue;
        }
        m_p = p;
        return;
    }
}

bool JsonText::enter(char open, char close) {
    expect(open);
    skipBlanks();
    if (m_p < m_end && *m_p == close) {
        ++m_p;
        return false;
    }
    if (++m_depth > kMaxTextDepth) throw TextFallback{};
    return true;
}

bool JsonText::next(char close) {
    skipBlanks();
    if (m_p < m_end && *m_p == ',') {
        ++m_p;
        skipBlanks();
        return true;
    }
    expect(close);
    --m_depth;
    return false;
}

std::string_view JsonText::key() {
    const std::string_view bytes = stringBytes(m_scratch);
    skipBlanks();
    expect(':');
    skipBlanks();
    return bytes;
}

// Keys are short and differ mostly in their length and their first, middle and last letters: a hash
// of those is enough for a table of a few dozen, and costs far less than one of every byte.
std::size_t KeyTable::hash(std::string_view key) {
    std::uint64_t h = key.size();
    if (!key.empty()) {
        const auto at = [&key](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(key[i])); };
        h |= (at(0) << 8) | (at(key.size() / 2) << 16) | (at(key.size() - 1) << 24);
        if (key.size() > 3) h |= (at(1) << 32) | (at(key.size() - 2) << 40);
    }
    h *= 0x9E3779B97F4A7C15ull;
    return std::size_t(h >> 29);
}

namespace {
// Keys compared eight bytes at a time (the last group overlapping the one before), as a lookup is
// made for every key of every record read.
bool sameBytes(const std::string& a, std::string_view b) {
    const std::size_t n = b.size();
    if (a.size() != n) return false;
    const char* x = a.data();
    const char* y = b.data();
    const auto word = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            if (word(x + i) != word(y + i)) return false;
        }
        return word(x + n - 8) == word(y + n - 8);
    }
    if (n >= 4) {
        std::uint32_t p, q, r, t;
        std::memcpy(&p, x, 4);
        std::memcpy(&q, y, 4);
        std::memcpy(&r, x + n - 4, 4);
        std::memcpy(&t, y + n - 4, 4);
        return p == q && r == t;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] != y[i]) return false;
    }
    return true;
}
}  // namespace

void KeyTable::add(std::string_view key, int value) {
    if (2 * (m_count + 1) > m_entries.size()) {
        std::vector<Entry> old = std::move(m_entries);
        m_entries.assign(std::max<std::size_t>(64, old.size() * 2), Entry{});
        m_count = 0;
        for (Entry& e : old) {
            if (e.value >= 0) add(e.key, e.value);
        }
    }
    const std::size_t mask = m_entries.size() - 1;
    for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
        Entry& e = m_entries[i];
        if (e.value < 0) {
            e.key.assign(key);
            e.value = value;
            ++m_count;
            return;
        }
        if (sameBytes(e.key, key)) return;  // the first field of a key is kept
    }
}

int KeyTable::find(std::string_view key) const {
    if (m_entries.empty()) return -1;
    const std::size_t mask = m_entries.size() - 1;
    for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
        const Entry& e = m_entries[i];
        if (e.value < 0) return -1;
        if (sameBytes(e.key, key)) return e.value;
    }
}

bool listHelpersAvailable() {
    return QThread::idealThreadCount() > 1;
}

}  // namespace kemora::records
