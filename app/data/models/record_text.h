// A cursor over JSON text (UTF-8) from which records are read directly, without decoding the text
// into a QJsonDocument first. Included by record_fields.h.
//
// It accepts only what Qt's JSON parser accepts and reads it to the same values: plain JSON, no
// duplicate key in a record, no escape or character whose reading could differ. Anything else
// throws `TextFallback`, and the reader that started (`records::readFromText`) reads the text
// through QJsonDocument instead, as every text was read before: so malformed or unusual text gets
// exactly the records and issues it always got, and common text is read at the speed of one pass.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kemora::records {

// Thrown by the text reader when the text is not plain enough for it; never leaves the reader.
struct TextFallback {};

// A text value's or key's UTF-8 bytes (escapes decoded) as text. A leading U+FEFF is kept: sent as an
// escape it is data, and Qt's JSON parser keeps it, while QString::fromUtf8 drops it as a byte order
// mark.
QString textFromUtf8(std::string_view bytes);

class JsonText {
public:
    enum Kind : char { Null, Bool, Number, String, Array, Object };

    JsonText(const char* begin, const char* end) : m_begin(begin), m_p(begin), m_end(end) {}

    const char* position() const { return m_p; }
    void seek(const char* p) { m_p = p; }
    const char* begin() const { return m_begin; }
    const char* end() const { return m_end; }

    // Whitespace as JSON has it. Most tokens follow the one before with none; an indented answer
    // puts a run of blanks before each of its lines, stepped over a word at a time.
    void skipBlanks() {
        if (m_p < m_end && !isBlankOrControl(*m_p)) return;
        skipBlankRun();
    }
    bool atEnd() const { return m_p >= m_end; }

    // The kind of the value at the cursor (which stands on its first character).
    Kind kind() const {
        if (m_p >= m_end) throw TextFallback{};
        switch (*m_p) {
            case '"':
                return String;
            case '{':
                return Object;
            case '[':
                return Array;
            case 't':
            case 'f':
                return Bool;
            case 'n':
                return Null;
            default:
                if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9')) return Number;
                throw TextFallback{};
        }
    }

    // Each reads the value at the cursor, of the kind named, and leaves the cursor after it.
    void readNull();
    bool readBool();
    // Short texts repeat in a list (a stage's name, an author's id): one met lately on this thread
    // is shared, not made again.
    QString readString();
    // The value of a number as a typed field reads it (integer or double, the same number Qt gives).
    QJsonValue readNumber();
    // A text value as UTF-16 into `out` when it is short and plain ASCII (a date), without making a
    // QString; false (cursor unmoved) otherwise.
    bool readShortAscii(char16_t* out, qsizetype capacity, qsizetype& size);
    // Any value, as Qt's parser makes it.
    QJsonValue readValue();
    void skipValue();
    // The same skip in one loop, refusing (TextFallback) an object or array that opens at `level` or
    // deeper, the value at the cursor standing at `level`.
    void skipValueBelow(int level, int cap);

    // An object, the cursor on '{': `enterObject` is false for an empty one (the cursor then after
    // it). Else the cursor stands on a key: `key` reads it and leaves the cursor on its value, which
    // must be read or skipped; then `nextMember` is true while another key follows and false after
    // the closing '}'. The key's bytes stay valid until the next string is read.
    bool enterObject() { return enter('{', '}'); }
    std::string_view key();
    bool nextMember() { return next('}'); }
    // An array, the same way: `enterArray` is false for an empty one, else the cursor stands on the
    // first element; after each element `nextElement` is true while another follows.
    bool enterArray() { return enter('[', ']'); }
    bool nextElement() { return next(']'); }

private:
    static bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }
    void skipBlankRun();
    bool enter(char open, char close);
    bool next(char close);
    void skipString();
    // A number as readNumber accepts it, without making its value where that cannot change what is
    // accepted.
    void skipNumber();
    // After an object's '{' or ',': its next key and the ':' after it.
    void skipKey() {
        skipString();
        skipBlanks();
        expect(':');
        skipBlanks();
    }
    // The bytes of a string, the cursor on its opening quote; `decoded` holds them when the text had
    // escapes. The cursor ends after the closing quote.
    std::string_view stringBytes(std::string& decoded);
    void expect(char c) {
        if (m_p >= m_end || *m_p != c) throw TextFallback{};
        ++m_p;
    }
    const char* m_begin;
    const char* m_p;
    const char* m_end;
    int m_depth = 0;  // objects and arrays open at the cursor
    std::string m_scratch;
};

// The field of each key of a field list, looked up by the key's UTF-8 bytes.
class KeyTable {
public:
    void add(std::string_view key, int value);
    // The value of the key, or -1.
    int find(std::string_view key) const;

private:
    struct Entry {
        std::string key;
        int value = -1;
    };
    static std::size_t hash(std::string_view key);
    std::vector<Entry> m_entries;
    std::size_t m_count = 0;
};

// An issue collected while reading, told as the reader tells an issue it does not collect.
void logIssue(const RecordIssue& issue);
// Whether other threads may help to read a long list (more than one core to run on).
bool listHelpersAvailable();

// Reads `text` by `read(cursor, context)`, which must read the one value the text holds. True when
// the text could be read so; false when it must be read through QJsonDocument instead: then no
// issue is left of this try, and whatever `read` filled is to be dropped. The issues of a try that
// succeeds reach the context as they would have (collected, or told in order).
template <class Read>
bool readFromText(const QByteArray& text, const RecordContext& context, const Read& read) {
    QList<RecordIssue> local;
    QList<RecordIssue>* target = context.issues() ? context.issues() : &local;
    const qsizetype mark = target->size();
    try {
        JsonText in(text.constData(), text.constData() + text.size());
        in.skipBlanks();
        read(in, context.collectingIn(target));
        in.skipBlanks();
        if (!in.atEnd()) throw TextFallback{};
    } catch (const TextFallback&) {
        target->resize(mark);
        return false;
    }
    if (!context.issues()) {
        for (const RecordIssue& issue : local) logIssue(issue);
    }
    return true;
}

// The elements of the array whose first element stands at the cursor, read by
// `readOne(index, cursor, list, context)` in order. A long list is read in parts on idle threads as
// `readListInParts` does (its elements' places found first), with the same records and issues.
template <class T, class ReadOne>
void readElementsText(JsonText& in, QList<T>& out, const RecordContext& context, const ReadOne& readOne) {
    qsizetype index = 0;
    for (;;) {
        readOne(index++, in, out, context);
        if (!in.nextElement()) return;
        if (index == 2 * kListPart && listHelpersAvailable()) break;  // the rest in parts
    }
    std::vector<const char*> starts;
    do {
        starts.push_back(in.position());
        in.skipValue();
    } while (in.nextElement());
    const qsizetype base = index;
    std::atomic<bool> failed{false};
    readListInParts(qsizetype(starts.size()), out, context, [&](qsizetype i, QList<T>& list, const RecordContext& c) {
        if (failed.load(std::memory_order_relaxed)) return;
        try {
            JsonText part(in.begin(), in.end());
            part.seek(starts[std::size_t(i)]);
            readOne(base + i, part, list, c);
        } catch (const TextFallback&) {
            failed.store(true);
        }
    });
    if (failed.load()) throw TextFallback{};
}

}  // namespace kemora::records
