// What every record header needs: the read and write contexts, the issue list, the nullable box for
// nested records, the id-or-record holder and the macro that declares `fromJson` / `toJson`.
//
// A record is a plain struct of nullable members named after its JSON keys. Its `.cpp` holds one
// field list (see record_fields.h and docs/records.md); nothing else is hand-written per record.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kemora {

// One problem met while reading or writing a record: where (a JSON path such as
// "$.locations[2].financialYear.startDate") and what: the kind expected and the kind found, never
// the value itself, since records carry customers' names, phones and balances and issues may be
// logged. Reading never fails; it records issues.
struct RecordIssue {
    QString path;
    QString problem;
};

// A step of a JSON path, kept on the stack while a record is read; the text is built only when an
// issue is recorded, so a clean read costs nothing for paths.
struct JsonPathStep {
    const JsonPathStep* parent = nullptr;
    const char* key = nullptr;         // a latin-1 key, or null for an index
    const QString* keyText = nullptr;  // a key that is not a literal (an extra key, a map key)
    qsizetype index = -1;

    QString toString() const;
};

// Nested records stop here: a hostile answer cannot overflow the stack.
inline constexpr int kMaxRecordDepth = 64;

// Shared by reading and writing: the optional issue collector (when none is given, issues go to the
// "kemora.records" logging category), the path of the value at hand and the nesting depth.
class RecordContext {
public:
    RecordContext() = default;
    // Lets callers write `UserModel::fromJson(object, &issues)`.
    RecordContext(QList<RecordIssue>* issues) : m_issues(issues) {}  // NOLINT(google-explicit-constructor)

    QList<RecordIssue>* issues() const { return m_issues; }
    const JsonPathStep* path() const { return m_path; }
    int depth() const { return m_depth; }

    // The context of a record nested in the value at hand: one level deeper, same path.
    RecordContext nested() const {
        RecordContext c = *this;
        c.m_depth = m_depth + 1;
        return c;
    }
    // A context at `step` on the same level (a key of the record at hand).
    RecordContext at(const JsonPathStep* step) const {
        RecordContext c = *this;
        c.m_path = step;
        return c;
    }
    // The same place, its issues collected in `issues` (a part of a list read on another thread).
    RecordContext collectingIn(QList<RecordIssue>* issues) const {
        RecordContext c = *this;
        c.m_issues = issues;
        return c;
    }

    // Writing: read-only fields written as well, so that two readings of one text can be compared
    // field by field (tests).
    RecordContext writingEveryField() const {
        RecordContext c = *this;
        c.m_everyField = true;
        return c;
    }
    bool writesEveryField() const { return m_everyField; }

    // Records an issue at the current path.
    void issue(const QString& problem) const;
    QString pathText() const;

private:
    QList<RecordIssue>* m_issues = nullptr;
    const JsonPathStep* m_path = nullptr;
    int m_depth = 0;
    bool m_everyField = false;
};

using ReadContext = RecordContext;
using WriteContext = RecordContext;

namespace records {
class JsonText;

// Reads a record straight into the place where it is to live. Handed to a list's `emplaceBack` (or
// to `Box::readInPlace`), it converts to the record there: `T::fromJson` then builds the record in
// that very slot, where building it aside and moving it in walks every member of a large record twice
// more.
//   list.emplaceBack(records::ReadInPlace<ProductModel>{object, context});
template <class T>
struct ReadInPlace {
    const QJsonObject& json;
    ReadContext context;

    // The record made from the conversion's result is that result itself: no copy, no move.
    operator T() const { return T::fromJson(json, context); }  // NOLINT(google-explicit-constructor)
};
// The same, read from JSON text at the cursor (record_text.h) instead of a decoded object.
template <class T>
struct ReadTextInPlace {
    JsonText& text;
    ReadContext context;

    operator T() const { return T::fromJsonText(text, context); }  // NOLINT(google-explicit-constructor)
};

// Lists longer than this are read in parts of this many elements, on the calling thread and on
// idle threads of the global pool; shorter ones on the calling thread alone.
inline constexpr qsizetype kListPart = 64;

// Runs `work(part)` for every part in [0, parts) and returns when all are done. The calling thread
// takes parts as well, and only threads that are idle right now help: a busy pool, or a call from
// one of the pool's own threads, never waits for a thread that does not come.
void runParts(qsizetype parts, const std::function<void(qsizetype)>& work);

// The records of elements [0, count), in order: `readOne(i, list, context)` appends element i's
// record to `list`, or records why it is skipped. A long list is read in parts on several threads;
// the records and the issues come out in the order of the elements all the same.
template <class T, class ReadOne>
void readListInParts(qsizetype count, QList<T>& out, const RecordContext& context, const ReadOne& readOne) {
    if (count <= 2 * kListPart) {
        out.reserve(out.size() + count);
        for (qsizetype i = 0; i < count; ++i) readOne(i, out, context);
        return;
    }
    const qsizetype parts = (count + kListPart - 1) / kListPart;
    std::vector<QList<T>> lists(parts);
    std::vector<QList<RecordIssue>> issues(context.issues() ? parts : 0);
    runParts(parts, [&](qsizetype part) {
        const qsizetype begin = part * kListPart;
        const qsizetype end = std::min(count, begin + kListPart);
        const RecordContext here = context.issues() ? context.collectingIn(&issues[part]) : context;
        lists[part].reserve(end - begin);
        for (qsizetype i = begin; i < end; ++i) readOne(i, lists[part], here);
    });
    out.reserve(out.size() + count);
    for (QList<T>& list : lists) {
        for (T& record : list) out.append(std::move(record));
    }
    if (QList<RecordIssue>* all = context.issues()) {
        for (const QList<RecordIssue>& part : issues) all->append(part);
    }
}
}  // namespace records

// A nullable holder of one nested record that copies deeply (two parents never share a record).
// It also breaks the cycle of recursive records: `Box<CategoryModel> parent` inside CategoryModel.
template <class T>
class Box {
public:
    Box() = default;
    Box(std::nullopt_t) {}                                            // NOLINT(google-explicit-constructor)
    Box(const T& value) : m_ptr(std::make_unique<T>(value)) {}        // NOLINT(google-explicit-constructor)
    Box(T&& value) : m_ptr(std::make_unique<T>(std::move(value))) {}  // NOLINT(google-explicit-constructor)
    Box(const Box& other) : m_ptr(other.m_ptr ? std::make_unique<T>(*other.m_ptr) : nullptr) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) m_ptr = other.m_ptr ? std::make_unique<T>(*other.m_ptr) : nullptr;
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;
    Box& operator=(std::nullopt_t) {
        m_ptr.reset();
        return *this;
    }
    ~Box() = default;

    // A box holding the record that `reader` converts to (a records::ReadInPlace), built in the box
    // itself: no record is made aside and moved in.
    template <class Reader>
    static Box readInPlace(const Reader& reader) {
        Box box;
        box.m_ptr.reset(new T(reader));
        return box;
    }

    bool has_value() const { return m_ptr != nullptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    T& operator*() { return *m_ptr; }
    const T& operator*() const { return *m_ptr; }
    T* operator->() { return m_ptr.get(); }
    const T* operator->() const { return m_ptr.get(); }
    T* get() { return m_ptr.get(); }
    const T* get() const { return m_ptr.get(); }
    void reset() { m_ptr.reset(); }
    // The record, made empty first when there was none.
    T& emplace() {
        if (!m_ptr) m_ptr = std::make_unique<T>();
        return *m_ptr;
    }

private:
    std::unique_ptr<T> m_ptr;
};

// A reference that the server sends either as an id text or as the whole record, and that is kept
// as it came ("text kept"): at most one of the two is set.
template <class T>
struct IdOr {
    std::optional<QString> id;
    Box<T> record;

    bool isEmpty() const { return !id && !record; }
    // The id whichever way it came (the record's "_id" when expanded).
    std::optional<QString> idText() const {
        if (id) return id;
        if (record) return record->id;
        return std::nullopt;
    }
};

// Raw values that came with a record and are not held in its members: keys outside its field list,
// and ids dropped by a reference that only keeps records. The writer puts them back, so that an edit
// never wipes server data that it did not touch. Members read from JSON text are kept as their text
// and decoded only when asked for (the record written, its values looked at): most records of a list
// are shown and never written, and a tree of each one's spare keys would cost more than the rest of
// its reading.
class RecordExtraValues {
public:
    // Every kept value, the kept text read as Qt's parser reads it.
    QJsonObject object() const;
    QStringList keys() const { return object().keys(); }
    template <class Key>
    QJsonValue value(const Key& key) const {
        return object().value(key);
    }
    qsizetype size() const { return object().size(); }
    bool isEmpty() const { return m_values.isEmpty() && m_text.isEmpty(); }

    // A value kept decoded (an id text that its field does not model, a key of a decoded object).
    void insert(const QString& key, const QJsonValue& value) { m_values.insert(key, value); }
    // The values kept decoded: a field looks there for a value of its own key.
    const QJsonObject& decoded() const { return m_values; }
    // A member of JSON text, kept as it came: its key's text from the opening quote to the closing
    // one, and its value's text (checked by the reader). Blanks between the tokens of a list or an
    // object are left out.
    void keepText(std::string_view key, std::string_view value);

private:
    QJsonObject m_values;
    QByteArray m_text;  // "key":value members joined by commas
};

struct RecordExtras {
    RecordExtraValues values;

    bool isEmpty() const { return values.isEmpty(); }
};

}  // namespace kemora

// Declares the two functions of a record and its extras; put it at the end of the struct.
#define KEMORA_RECORD(Type)                                                                     \
    ::kemora::RecordExtras extras;                                                              \
    static Type fromJson(const QJsonObject& json, ::kemora::ReadContext context = {});          \
    static Type fromJsonText(::kemora::records::JsonText& text, ::kemora::ReadContext context); \
    QJsonObject toJson(::kemora::WriteContext context = {}) const
