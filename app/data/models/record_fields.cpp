#include "app/data/models/record_fields.h"

#include <QCborMap>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QTimeZone>
#include <QWaitCondition>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>

Q_LOGGING_CATEGORY(lcRecords, "kemora.records")

namespace kemora {

QJsonObject RecordExtraValues::object() const {
    if (m_text.isEmpty()) return m_values;
    QByteArray text;
    text.reserve(m_text.size() + 2);
    text.append('{').append(m_text).append('}');
    QJsonObject out = QJsonDocument::fromJson(text).object();
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) out.insert(it.key(), it.value());
    return out;
}

void RecordExtraValues::keepText(std::string_view key, std::string_view value) {
    if (!m_text.isEmpty()) m_text.append(',');
    m_text.append(key.data(), qsizetype(key.size()));
    m_text.append(':');
    if (value.empty() || (value.front() != '{' && value.front() != '[')) {
        m_text.append(value.data(), qsizetype(value.size()));
        return;
    }
    // An indented answer's lists and objects are mostly blanks: those between tokens are left out.
    const qsizetype at = m_text.size();
    m_text.resize(at + qsizetype(value.size()));
    char* out = m_text.data() + at;
    bool inText = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (inText) {
            *out++ = c;
            if (c == '\\' && i + 1 < value.size())
                *out++ = value[++i];
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '"') inText = true;
        *out++ = c;
    }
    m_text.truncate(out - m_text.constData());
}

QString JsonPathStep::toString() const {
    QVarLengthArray<const JsonPathStep*, 16> steps;
    // Sized first, so that a deep path grows its text once (every issue of a hostile answer builds one).
    qsizetype length = 1;
    for (const JsonPathStep* s = this; s; s = s->parent) {
        steps.append(s);
        length += s->key ? 1 + qsizetype(std::strlen(s->key)) : s->keyText ? 1 + s->keyText->size() : 22;
    }
    QString out;
    out.reserve(length);
    out += QLatin1Char('$');
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const JsonPathStep* s = *it;
        if (s->key) {
            out += QLatin1Char('.');
            out += QLatin1StringView(s->key);
        } else if (s->keyText) {
            out += QLatin1Char('.');
            out += *s->keyText;
        } else {
            out += QLatin1Char('[');
            out += QString::number(s->index);
            out += QLatin1Char(']');
        }
    }
    return out;
}

QString RecordContext::pathText() const {
    return m_path ? m_path->toString() : QStringLiteral("$");
}

void RecordContext::issue(const QString& problem) const {
    if (m_issues) {
        m_issues->append(RecordIssue{pathText(), problem});
    } else {
        qCWarning(lcRecords).noquote() << pathText() << problem;
    }
}

namespace records {

void logIssue(const RecordIssue& issue) {
    qCWarning(lcRecords).noquote() << issue.path << issue.problem;
}

void runParts(qsizetype parts, const std::function<void(qsizetype)>& work) {
    if (parts <= 1) {
        if (parts == 1) work(0);
        return;
    }
    // Shared with the helpers: one that starts after the last part was taken finds nothing to do
    // and only touches this, which it keeps alive. `work` is called only for a part taken, and
    // every part taken is done before this function returns.
    struct Shared {
        std::atomic<qsizetype> next{0};
        std::atomic<qsizetype> done{0};
        qsizetype parts = 0;
        const std::function<void(qsizetype)>* work = nullptr;
        QMutex mutex;
        QWaitCondition allDone;
    };
    auto shared = std::make_shared<Shared>();
    shared->parts = parts;
    shared->work = &work;
    const auto drain = [](Shared& s) {
        for (;;) {
            const qsizetype part = s.next.fetch_add(1);
            if (part >= s.parts) return;
            (*s.work)(part);
            if (s.done.fetch_add(1) + 1 == s.parts) {
                QMutexLocker lock(&s.mutex);
                s.allDone.wakeAll();
            }
        }
    };
    // Every core: a list loads in tens of milliseconds, and the window, one thread among a few,
    // keeps its turns meanwhile (the window pause benchmark watches it).
    const qsizetype helpers = std::clamp<qsizetype>(QThread::idealThreadCount() - 1, 0, parts - 1);
    QThreadPool* pool = QThreadPool::globalInstance();
    for (qsizetype i = 0; i < helpers; ++i) {
        if (!pool->tryStart([shared, drain] { drain(*shared); })) break;
    }
    drain(*shared);
    QMutexLocker lock(&shared->mutex);
    while (shared->done.load() < parts) shared->allDone.wait(&shared->mutex);
}

QString kindName(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return QStringLiteral("a flag");
        case QJsonValue::Double:
            return QStringLiteral("a number");
        case QJsonValue::String:
            return QStringLiteral("text");
        case QJsonValue::Array:
            return QStringLiteral("a list");
        case QJsonValue::Object:
            return QStringLiteral("an object");
        case QJsonValue::Undefined:
            break;
    }
    return QStringLiteral("nothing");
}

void wrongKind(const RecordContext& ctx, const char* expected, const QJsonValue& got) {
    ctx.issue(QStringLiteral("expected %1, got %2").arg(QLatin1StringView(expected), kindName(got)));
}

namespace {

// A small cursor over the date text; every reader gives false on a mismatch.
struct Cursor {
    QStringView s;
    qsizetype i = 0;

    bool atEnd() const { return i >= s.size(); }
    QChar peek() const { return atEnd() ? QChar() : s[i]; }
    bool digits(int count, int& out) {
        if (i + count > s.size()) return false;
        int v = 0;
        for (int k = 0; k < count; ++k) {
            const char16_t c = s[i + k].unicode();
            if (c < u'0' || c > u'9') return false;
            v = v * 10 + (c - u'0');
        }
        i += count;
        out = v;
        return true;
    }
    bool eat(char16_t c) {
        if (peek() == QChar(c)) {
            ++i;
            return true;
        }
        return false;
    }
};

bool readDatePart(Cursor& c, QDate& date, int* yearOut = nullptr) {
    int sign = 1;
    int year = 0;
    if (c.peek() == QLatin1Char('+') || c.peek() == QLatin1Char('-')) {
        sign = c.peek() == QLatin1Char('-') ? -1 : 1;
        ++c.i;
        if (!c.digits(6, year)) return false;
    } else if (!c.digits(4, year)) {
        return false;
    }
    int month = 0;
    int day = 0;
    if (!c.eat(u'-') || !c.digits(2, month) || !c.eat(u'-') || !c.digits(2, day)) return false;
    date = QDate(sign * year, month, day);
    if (yearOut) *yearOut = sign * year;
    return date.isValid();
}

}  // namespace

namespace {

// The date-time of the text; `wall`, when given, takes text without a zone as its wall clock instead
// of a local QDateTime.
QDateTime parseIsoDateTimeInto(QStringView text, RecordDateTime* wall) {
    Cursor c{text.trimmed()};
    QDate date;
    int year = 0;
    if (!readDatePart(c, date, &year)) return {};
    QTime time(0, 0);
    if (!c.atEnd() && (c.peek() == QLatin1Char('T') || c.peek() == QLatin1Char('t') || c.peek() == QLatin1Char(' '))) {
        ++c.i;
        int h = 0;
        int m = 0;
        int sec = 0;
        int ms = 0;
        if (!c.digits(2, h) || !c.eat(u':') || !c.digits(2, m)) return {};
        if (c.eat(u':')) {
            if (!c.digits(2, sec)) return {};
            if (c.eat(u'.') || c.eat(u',')) {
                int scale = 100;
                int count = 0;
                while (!c.atEnd() && c.peek().isDigit() && c.peek().unicode() < 128) {
                    if (scale > 0) ms += (c.peek().unicode() - u'0') * scale;
                    scale /= 10;
                    ++c.i;
                    ++count;
                }
                if (count == 0) return {};
            }
        }
        time = QTime(h, m, sec, ms);
        if (!time.isValid()) return {};
    }
    if (c.atEnd()) {
        // No zone: the machine's local wall-clock time, held as local time so that it goes back
        // without a zone, as it came.
        if (wall) {
            *wall = RecordDateTime::wallClock(date, time);
            return {};
        }
        return QDateTime(date, time, Qt::LocalTime);
    }
    int offsetSeconds = 0;
    if (c.eat(u'Z') || c.eat(u'z')) {
        offsetSeconds = 0;
    } else if (c.peek() == QLatin1Char('+') || c.peek() == QLatin1Char('-')) {
        const int sign = c.peek() == QLatin1Char('-') ? -1 : 1;
        ++c.i;
        int oh = 0;
        int om = 0;
        if (!c.digits(2, oh)) return {};
        if (c.eat(u':')) {
            if (!c.digits(2, om)) return {};
        } else if (!c.atEnd() && !c.digits(2, om)) {
            return {};
        }
        if (oh > 23 || om > 59) return {};
        offsetSeconds = sign * (oh * 3600 + om * 60);
    } else {
        return {};
    }
    if (!c.atEnd()) return {};
    // An offset can carry a six-digit year past what the writer can give back: only a year at the
    // edge can be carried over it (an offset is under a day).
    if (year >= 999999 || year <= -999999) {
        const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
        if (utc.date().year() > 999999 || utc.date().year() < -999999) return {};
        return utc;
    }
    // Counted straight from the day number: the calendar walk of a QDateTime built from parts costs
    // more than the rest of the reading.
    constexpr qint64 kUnixEpochDay = 2440588;  // 1970-01-01
    constexpr qint64 kMsecsPerDay = 86'400'000;
    const qint64 msecs = (date.toJulianDay() - kUnixEpochDay) * kMsecsPerDay + time.msecsSinceStartOfDay() -
                         qint64(offsetSeconds) * 1000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

}  // namespace

QDateTime parseIsoDateTime(QStringView text) {
    return parseIsoDateTimeInto(text, nullptr);
}

RecordDateTime parseIsoRecordDateTime(QStringView text) {
    RecordDateTime wall;
    QDateTime value = parseIsoDateTimeInto(text, &wall);
    return wall.isWallClock() ? wall : RecordDateTime(std::move(value));
}

QDate parseIsoDate(QStringView text) {
    Cursor c{text.trimmed()};
    QDate date;
    if (!readDatePart(c, date)) return {};
    if (c.atEnd()) return date;
    // A full date-time: the day as written, with no zone change.
    return parseIsoDateTime(text).isValid() ? date : QDate();
}

namespace {

// "YYYY-MM-DDTHH:MM:SS.mmm" of the wall-clock fields as given, then `suffix`.
QString formatIsoFields(QDate d, QTime t, QLatin1StringView suffix) {
    QString year;
    if (d.year() >= 0 && d.year() <= 9999) {
        year = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    } else {
        year = (d.year() < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
               QStringLiteral("%1").arg(std::abs(d.year()), 6, 10, QLatin1Char('0'));
    }
    return year +
           QStringLiteral("-%1-%2T%3:%4:%5.%6")
               .arg(d.month(), 2, 10, QLatin1Char('0'))
               .arg(d.day(), 2, 10, QLatin1Char('0'))
               .arg(t.hour(), 2, 10, QLatin1Char('0'))
               .arg(t.minute(), 2, 10, QLatin1Char('0'))
               .arg(t.second(), 2, 10, QLatin1Char('0'))
               .arg(t.msec(), 3, 10, QLatin1Char('0')) +
           suffix;
}

}  // namespace

QString formatIsoDateTimeUtc(const QDateTime& value) {
    const QDateTime utc = value.toUTC();
    return formatIsoFields(utc.date(), utc.time(), QLatin1StringView("Z"));
}

QString formatIsoDateTimeLocal(const QDateTime& value) {
    const QDateTime local = value.toLocalTime();
    return formatIsoFields(local.date(), local.time(), QLatin1StringView());
}

QString formatIsoDateTimeLocal(const RecordDateTime& value) {
    if (!value.isWallClock()) return formatIsoDateTimeLocal(value.dateTime());
    return formatIsoFields(value.date(), value.time(), QLatin1StringView());
}

std::optional<qint64> readInteger(const QJsonValue& value, const RecordContext& ctx, bool textIsFine) {
    if (value.isDouble()) {
        // An integer as parsed, or a whole double inside the 64-bit range (12.0 is 12).
        const qint64 a = value.toInteger(0);
        const qint64 b = value.toInteger(1);
        if (a == b) return a;
        const double d = value.toDouble();
        if (!std::isfinite(d)) {
            ctx.issue(QStringLiteral("not a finite number"));
        } else if (std::trunc(d) != d) {
            ctx.issue(QStringLiteral("expected a whole number, got a fraction"));
        } else {
            ctx.issue(QStringLiteral("expected a whole number, got a number out of range"));
        }
        return std::nullopt;
    }
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        if (ok) {
            if (!textIsFine) ctx.issue(QStringLiteral("whole number given as text"));
            return n;
        }
        const double d = text.toDouble(&ok);
        if (ok && std::isfinite(d) && std::trunc(d) == d && std::abs(d) < 9.0e18) {
            if (!textIsFine) ctx.issue(QStringLiteral("whole number given as text"));
            return static_cast<qint64>(d);
        }
        ctx.issue(QStringLiteral("expected a whole number, got text"));
        return std::nullopt;
    }
    wrongKind(ctx, "a whole number", value);
    return std::nullopt;
}

namespace {
// Plain decimal text ("12", "-3.25"), read without the locale machinery of QString::toDouble, which
// costs a hundred times more. Both round correctly, so the number is the same; any other form
// (exponent, blanks, a lone point, a long text) gives nullopt and goes the general way.
std::optional<double> plainDecimal(QStringView text) {
    constexpr qsizetype kLongest = 40;
    if (text.isEmpty() || text.size() > kLongest) return std::nullopt;
    char bytes[kLongest];
    qsizetype n = 0;
    qsizetype i = 0;
    if (text.front() == QLatin1Char('-')) {
        bytes[n++] = '-';
        i = 1;
    } else if (text.front() == QLatin1Char('+')) {
        i = 1;
    }
    bool point = false;
    bool digitsBefore = false;
    bool digitsAfter = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            (point ? digitsAfter : digitsBefore) = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
        bytes[n++] = char(c);
    }
    if (!digitsBefore || (point && !digitsAfter)) return std::nullopt;
    double d = 0;
    const auto [end, error] = std::from_chars(bytes, bytes + n, d);
    if (error != std::errc() || end != bytes + n) return std::nullopt;
    return d;
}
}  // namespace

std::optional<double> readNumber(const QJsonValue& value, const RecordContext& ctx, bool textIsFine) {
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d)) {
            ctx.issue(QStringLiteral("not a finite number"));
            return std::nullopt;
        }
        return d;
    }
    if (value.isString()) {
        bool ok = false;
        const QString text = value.toString().trimmed();
        const std::optional<double> plain = plainDecimal(text);
        const double d = plain ? *plain : text.toDouble(&ok);
        if ((plain || ok) && std::isfinite(d)) {
            if (!textIsFine) ctx.issue(QStringLiteral("number given as text"));
            return d;
        }
        ctx.issue(QStringLiteral("expected a number, got text"));
        return std::nullopt;
    }
    wrongKind(ctx, "a number", value);
    return std::nullopt;
}

QJsonValue writeNumber(double value, const RecordContext& ctx) {
    if (!std::isfinite(value)) {
        ctx.issue(QStringLiteral("number that is not finite written as null"));
        return QJsonValue::Null;
    }
    return value;
}

QJsonValue writePhone(const QString& value) {
    // Digits without a leading zero go as the number the server keeps; anything else ("0987…",
    // "+91 …") goes as the text it came as, so nothing is lost.
    const qsizetype n = value.size();
    if (n == 0 || n > 19) return value;
    if (value.at(0) == QLatin1Char('0') && n > 1) return value;
    for (QChar ch : value) {
        if (ch.unicode() < u'0' || ch.unicode() > u'9') return value;
    }
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok ? QJsonValue(number) : QJsonValue(value);
}

namespace {
QJsonDocument parseText(const QByteArray& text, const RecordContext& ctx, bool& ok) {
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    ok = error.error == QJsonParseError::NoError;
    if (!ok) {
        ctx.issue(QStringLiteral("not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    }
    return doc;
}
}  // namespace

QJsonObject objectFromText(const QByteArray& text, const RecordContext& ctx) {
    bool ok = false;
    const QJsonDocument doc = parseText(text, ctx, ok);
    if (!ok) return {};
    if (!doc.isObject()) {
        ctx.issue(QStringLiteral("expected an object, got a list"));
        return {};
    }
    return doc.object();
}

QJsonArray arrayFromText(const QByteArray& text, const RecordContext& ctx) {
    bool ok = false;
    const QJsonDocument doc = parseText(text, ctx, ok);
    if (!ok) return {};
    if (!doc.isArray()) {
        ctx.issue(QStringLiteral("expected a list, got an object"));
        return {};
    }
    return doc.array();
}

namespace {
// The first quote or backslash from `p` on, or `end`: eight bytes at a time, since strings make up
// most of an answer's bytes.
const char* nextQuoteOrBackslash(const char* p, const char* end) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t quote = w ^ (ones * '"');
        const std::uint64_t backslash = w ^ (ones * '\\');
        if ((((quote - ones) & ~quote) | ((backslash - ones) & ~backslash)) & highs) break;
        p += 8;
    }
    while (p < end && *p != '"' && *p != '\\') ++p;
    return p;
}

}  // namespace

// Strings respected, as the scan of capJsonNesting counts.
bool nestedDeeperThan(const QByteArray& text, int maxDepth) {
    const char* p = text.constData();
    const char* const end = p + text.size();
    int depth = 0;
    while (p < end) {
        const char c = *p++;
        if (c == '"') {
            for (;;) {
                p = nextQuoteOrBackslash(p, end);
                if (p >= end) return false;
                if (*p == '"') {
                    ++p;
                    break;
                }
                p += 2;  // the escaped byte is no quote
            }
        } else if (c == '{' || c == '[') {
            if (depth >= maxDepth) return true;
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth > 0) --depth;
        }
    }
    return false;
}

QByteArray capJsonNesting(const QByteArray& text, int maxDepth, const RecordContext& ctx) {
    // One quick pass to find whether anything is too deep; the common case copies nothing.
    if (!nestedDeeperThan(text, maxDepth)) return text;
    auto scan = [&](QByteArray* out) {
        bool inString = false;
        bool escaped = false;
        int depth = 0;
        bool cut = false;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char c = text.at(i);
            if (inString) {
                if (escaped) {
                    escaped = false;
                } else if (c == '\\') {
                    escaped = true;
                } else if (c == '"') {
                    inString = false;
                }
                if (out) out->append(c);
                continue;
            }
            if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                if (depth >= maxDepth) {
                    // Skip the whole value, strings respected, and put null in its place.
                    cut = true;
                    if (!out) return true;
                    int inner = 0;
                    bool s = false;
                    bool e = false;
                    for (; i < n; ++i) {
                        const char d = text.at(i);
                        if (s) {
                            if (e) {
                                e = false;
                            } else if (d == '\\') {
                                e = true;
                            } else if (d == '"') {
                                s = false;
                            }
                        } else if (d == '"') {
                            s = true;
                        } else if (d == '{' || d == '[') {
                            ++inner;
                        } else if (d == '}' || d == ']') {
                            if (--inner == 0) break;
                        }
                    }
                    out->append("null");
                    continue;
                }
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth > 0) --depth;
            }
            if (out) out->append(c);
        }
        return cut;
    };
    if (!scan(nullptr)) return text;
    QByteArray out;
    out.reserve(text.size());
    scan(&out);
    ctx.issue(QStringLiteral("JSON nested deeper than %1 levels; cut here").arg(maxDepth));
    return out;
}

QByteArray toText(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
QByteArray toText(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

const QJsonValue& absentValue() {
    static const QJsonValue absent(QJsonValue::Undefined);
    return absent;
}

KeyLayouts::KeyLayouts() = default;
KeyLayouts::~KeyLayouts() = default;

const KeyLayouts::Layout* KeyLayouts::match(const QJsonObject& json) const {
    const qsizetype size = json.size();
    const Layout* candidate = nullptr;
    for (const Layout& layout : m_layouts) {
        if (qsizetype(layout.keys.size()) == size) {
            candidate = &layout;
            break;
        }
    }
    if (!candidate) return nullptr;
    // The same storage as the object's: its keys are compared where they lie, no text is made.
    const QCborMap map = QCborMap::fromJsonObject(json);
    if (map.size() != size) return nullptr;
    // The sizes are equal: every slot of the layout meets one key of the object.
    std::size_t i = 0;
    const auto end = map.constEnd();
    for (auto it = map.constBegin(); it != end; ++it, ++i) {
        if (!(it.key() == candidate->keys[i])) return nullptr;
    }
    return candidate;
}

void KeyLayouts::remember(Layout layout) {
    // A few shapes per type: a record and a nested record of its own type may differ.
    constexpr std::size_t kKept = 4;
    for (Layout& kept : m_layouts) {
        if (kept.keys.size() == layout.keys.size()) {
            kept = std::move(layout);
            return;
        }
    }
    if (m_layouts.size() < kKept) {
        m_layouts.push_back(std::move(layout));
        return;
    }
    m_layouts[m_next] = std::move(layout);
    m_next = (m_next + 1) % kKept;
}

KeyLayouts& lighterKeyLayouts(const void* list) {
    static thread_local std::map<const void*, KeyLayouts> layouts;
    return layouts[list];
}

}  // namespace records
}  // namespace kemora
