// The field lists of the records and the reader and writer that walk them. Included by record
// `.cpp` files only; record headers include record.h.
//
//   const FieldList<CurrencyModel>& currencyFields() {
//       static const FieldList<CurrencyModel> list{
//           field("_id", &CurrencyModel::id),
//           field("isDecimalsAllowed", &CurrencyModel::isDecimalsAllowed),
//       };
//       return list;
//   }
//   KEMORA_RECORD_IMPL(CurrencyModel, currencyFields)
//
// Reading is tolerant: each field is read on its own; a value of the wrong kind, a missing required key
// or a bad date leaves the field at its default and records an issue; nothing throws. See
// docs/records.md for every tag.
#pragma once

#include "app/data/models/record.h"
#include "app/data/models/record_date_time.h"
#include "app/data/models/record_text.h"

#include <QCborValue>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace kemora {

// ---- tags ------------------------------------------------------------------------------------------

enum FieldFlag : quint32 {
    kReadOnly = 1u << 0,            // read, never written
    kWriteOnly = 1u << 1,           // written, never read
    kRequired = 1u << 2,            // absent or null records an issue (the default still applies)
    kDefaultAlsoWritten = 1u << 3,  // an empty member is written as the default
    kEmptyAsNull = 1u << 4,         // a list member that is empty is written as null
    kNullAsEmptyArray = 1u << 5,    // an optional list that is empty (nullopt) is written as []
    kTrueOnly = 1u << 6,            // a flag that is true only for JSON true; anything else is false
    kNumericText = 1u << 7,         // a number that may come as text ("12.5"), accepted silently
    kDropIdText = 1u << 8,          // a nested record whose id text is not modelled (kept raw in extras)
    kPhone = 1u << 9,               // a phone: number or text, a text kept as it came
    kLocalTime = 1u << 10,          // a date-time written as local wall-clock text, without zone
};

// What a codec needs to know of the field at hand.
struct FieldSpec {
    QLatin1StringView key;
    QString keyText;
    quint32 flags = 0;
    QJsonValue defaultValue = QJsonValue(QJsonValue::Undefined);  // Undefined: no default

    bool has(quint32 flag) const { return (flags & flag) != 0; }
    bool hasDefault() const { return !defaultValue.isUndefined(); }
};

// ---- shared helpers (record_fields.cpp) ----------------------------------------------------------------

namespace records {

// "text", "number", "object"… for issue messages.
QString kindName(const QJsonValue& value);
void wrongKind(const RecordContext& ctx, const char* expected, const QJsonValue& got);

// Every ISO-8601 form the server sends: a date alone; a date and a time joined by "T" or a blank, with
// optional seconds and fraction; an optional "Z" or offset (+05:30, +0530, +05). Text without a zone is
// local wall-clock time. Gives an invalid QDateTime when the text is not such a date. Text with a zone
// gives a UTC value, text without one a local value (Qt::LocalTime).
QDateTime parseIsoDateTime(QStringView text);
// "YYYY-MM-DDTHH:MM:SS.mmmZ" of the instant, always UTC.
QString formatIsoDateTimeUtc(const QDateTime& value);
// "YYYY-MM-DDTHH:MM:SS.mmm" of the local wall-clock time, without a zone designator.
QString formatIsoDateTimeLocal(const QDateTime& value);
// The same, text without a zone kept as its wall clock (no local QDateTime made).
RecordDateTime parseIsoRecordDateTime(QStringView text);
// The wall clock without a zone, as formatIsoDateTimeLocal gives it of the same value as a QDateTime.
QString formatIsoDateTimeLocal(const RecordDateTime& value);
// "yyyy-MM-dd", or the date part of any form above (as written, no zone change).
QDate parseIsoDate(QStringView text);

// Whole numbers: a JSON integer, a double without fraction inside the 64-bit range. Numeric text is
// accepted with an issue. Anything else is null with an issue.
std::optional<qint64> readInteger(const QJsonValue& value, const RecordContext& ctx, bool textIsFine);
std::optional<double> readNumber(const QJsonValue& value, const RecordContext& ctx, bool textIsFine);
QJsonValue writeNumber(double value, const RecordContext& ctx);
QJsonValue writePhone(const QString& value);

// JSON text to an object or array; not JSON, or the wrong kind, records an issue and gives an empty one.
QJsonObject objectFromText(const QByteArray& text, const RecordContext& ctx);
QJsonArray arrayFromText(const QByteArray& text, const RecordContext& ctx);
QByteArray toText(const QJsonObject& object);
QByteArray toText(const QJsonArray& array);

// JSON nesting allowed in stored or received text before it is parsed: well above what the record
// depth cap needs (a record level is one or two JSON levels) and below the parser's own refusal,
// which would drop the whole text.
inline constexpr int kMaxJsonTextDepth = 400;
// The text with every object or array that opens deeper than `maxDepth` replaced by null, and one
// issue recorded when something was cut. Strings are respected; text that is not JSON is returned
// unchanged (the parser then reports it). Gives `text` itself when nothing is cut.
QByteArray capJsonNesting(const QByteArray& text, int maxDepth, const RecordContext& ctx);
// Whether capJsonNesting would cut anything from `text`.
bool nestedDeeperThan(const QByteArray& text, int maxDepth);

// The value a field reads when its key did not come (undefined); one shared value instead of one
// made and dropped per absent field.
const QJsonValue& absentValue();

// The keys of objects lately read by one field list on one thread, with the field of each slot. The
// objects of a list mostly share their keys: checking a key in place costs far less than making its
// text and looking it up, which is what a key met for the first time costs.
class KeyLayouts {
public:
    struct Layout {
        std::vector<QCborValue> keys;  // compared in place with the object's keys
        QList<QString> keyTexts;       // for the keys that are not modelled (kept as extras)
        std::vector<int> firstField;   // per slot: the first field of the key, or -1
    };
    KeyLayouts();
    ~KeyLayouts();
    KeyLayouts(const KeyLayouts&) = delete;
    KeyLayouts& operator=(const KeyLayouts&) = delete;

    // The layout whose keys are exactly the object's, slot by slot; null when none is.
    const Layout* match(const QJsonObject& json) const;
    // Keeps `layout` (a few are kept, the oldest goes).
    void remember(Layout layout);

private:
    std::vector<Layout> m_layouts;
    std::size_t m_next = 0;
};

// The layouts of one lighter field list (one that lets the keys it does not name go) on this thread:
// such a list reads a type that has a full list too, so its layouts are its own. Kept out of the
// template, so that the per-list lookup is compiled once and not once per record type.
KeyLayouts& lighterKeyLayouts(const void* list);

// The keys of no field met in one object of JSON text, by their decoded bytes: a key that comes
// twice is told without making a name of any of them. An object has few such keys.
class KeptKeys {
public:
    // False when the key came already.
    bool add(std::string_view key) {
        for (qsizetype i = 0, from = 0; i < m_ends.size(); from = m_ends[i++]) {
            if (std::string_view(m_bytes.constData() + from, std::size_t(m_ends[i] - from)) == key) return false;
        }
        m_bytes.append(key.data(), qsizetype(key.size()));
        m_ends.append(m_bytes.size());
        return true;
    }

private:
    QVarLengthArray<char, 128> m_bytes;
    QVarLengthArray<qsizetype, 8> m_ends;
};

// The text of the key that starts at `keyAt` (its opening quote), the value after it starting at
// `value`: from quote to quote, without the colon and blanks after it.
inline std::string_view keyTextBefore(const char* keyAt, const char* value) {
    const char* end = value;
    while (end > keyAt && end[-1] != '"') --end;
    return std::string_view(keyAt, std::size_t(end - keyAt));
}

// A date from the text at the cursor (a string), as the date codecs read a decoded one. A date is
// short ASCII text: it is parsed where it lies, no QString made.
template <class D, class Parse>
bool readDateText(JsonText& in, std::optional<D>& out, const RecordContext& ctx, const Parse& parse) {
    char16_t chars[64];
    qsizetype size = 0;
    const D parsed = in.readShortAscii(chars, 64, size) ? parse(QStringView(chars, size)) : parse(in.readString());
    if (!parsed.isValid()) {
        ctx.issue(QStringLiteral("expected an ISO-8601 date, got other text"));
        return false;
    }
    out = parsed;
    return true;
}

}  // namespace records

// ---- codecs: how one member kind is read and written ----------------------------------------------------
//
// JsonCodec<M>::read(value, member, spec, ctx) gets a value that is neither null nor absent and gives
// false (leaving the member empty, an issue recorded) when it is of the wrong kind.
// JsonCodec<M>::write(member, spec, ctx) gives the JSON value, null for an empty member.
// JsonCodec<M>::isEmpty(member) tells whether a default or a kept raw value should be written instead.

template <class T>
concept JsonRecord = requires(const QJsonObject& o, const T& t, ReadContext c) {
    { T::fromJson(o, c) } -> std::same_as<T>;
    { t.toJson(c) } -> std::same_as<QJsonObject>;
};

// A record that can also be read straight from JSON text (every record of a field list).
template <class T>
concept TextRecord = requires(records::JsonText& in, ReadContext c) {
    { T::fromJsonText(in, c) } -> std::same_as<T>;
};

// JsonCodec<M>::readText(text, member, spec, ctx), where a codec has it, reads the value at the
// cursor (neither null nor absent) as read() reads its decoded form, for the kinds that come most;
// any other value it reads as read() does, decoded (see records::readMemberText).

template <class M>
struct JsonCodec;

// The text and flag kinds read their own token straight off the text (`take`), and any other token
// decoded, as read() reads it.
template <class T, records::JsonText::Kind kind, T (records::JsonText::*take)()>
struct TokenCodecReads {
    static bool readText(records::JsonText& in, std::optional<T>& out, const FieldSpec& spec, const ReadContext& ctx) {
        if (in.kind() == kind) {
            out = (in.*take)();
            return true;
        }
        return JsonCodec<std::optional<T>>::read(in.readValue(), out, spec, ctx);
    }
    static bool isEmpty(const std::optional<T>& m) { return !m; }
};

template <>
struct JsonCodec<std::optional<QString>>
    : TokenCodecReads<QString, records::JsonText::String, &records::JsonText::readString> {
    static bool read(const QJsonValue& v, std::optional<QString>& out, const FieldSpec& spec, const ReadContext& ctx) {
        if (v.isString()) {
            out = v.toString();
            return true;
        }
        if (spec.has(kPhone) && v.isDouble()) {
            if (auto n = records::readInteger(v, ctx, false)) {
                out = QString::number(*n);
                return true;
            }
            return false;
        }
        records::wrongKind(ctx, "text", v);
        return false;
    }
    static QJsonValue write(const std::optional<QString>& m, const FieldSpec& spec, const WriteContext&) {
        if (!m) return QJsonValue::Null;
        return spec.has(kPhone) ? records::writePhone(*m) : QJsonValue(*m);
    }
};

// The two number kinds read alike: `read` (the kind's own) gets the number token as it stands in the
// text, or the decoded value of any other token.
template <class N>
struct NumberCodecReads {
    static bool readText(records::JsonText& in, std::optional<N>& out, const FieldSpec& spec, const ReadContext& ctx) {
        return JsonCodec<std::optional<N>>::read(
            in.kind() == records::JsonText::Number ? in.readNumber() : in.readValue(), out, spec, ctx);
    }
    static bool isEmpty(const std::optional<N>& m) { return !m; }
};

template <>
struct JsonCodec<std::optional<qint64>> : NumberCodecReads<qint64> {
    static bool read(const QJsonValue& v, std::optional<qint64>& out, const FieldSpec& spec, const ReadContext& ctx) {
        out = records::readInteger(v, ctx, spec.has(kNumericText));
        return out.has_value();
    }
    static QJsonValue write(const std::optional<qint64>& m, const FieldSpec&, const WriteContext&) {
        return m ? QJsonValue(*m) : QJsonValue(QJsonValue::Null);
    }
};

template <>
struct JsonCodec<std::optional<double>> : NumberCodecReads<double> {
    static bool read(const QJsonValue& v, std::optional<double>& out, const FieldSpec& spec, const ReadContext& ctx) {
        out = records::readNumber(v, ctx, spec.has(kNumericText));
        return out.has_value();
    }
    static QJsonValue write(const std::optional<double>& m, const FieldSpec&, const WriteContext& ctx) {
        return m ? records::writeNumber(*m, ctx) : QJsonValue(QJsonValue::Null);
    }
};

template <>
struct JsonCodec<std::optional<bool>> : TokenCodecReads<bool, records::JsonText::Bool, &records::JsonText::readBool> {
    static bool read(const QJsonValue& v, std::optional<bool>& out, const FieldSpec&, const ReadContext& ctx) {
        if (v.isBool()) {
            out = v.toBool();
            return true;
        }
        records::wrongKind(ctx, "a flag", v);
        return false;
    }
    static QJsonValue write(const std::optional<bool>& m, const FieldSpec&, const WriteContext&) {
        return m ? QJsonValue(*m) : QJsonValue(QJsonValue::Null);
    }
};

// The two date kinds read alike: a text that `parse` makes a valid date of; anything else is an
// issue and leaves the member empty.
template <class D, D (*parse)(QStringView)>
struct DateCodecReads {
    static bool read(const QJsonValue& v, std::optional<D>& out, const FieldSpec&, const ReadContext& ctx) {
        if (!v.isString()) {
            records::wrongKind(ctx, "a date text", v);
            return false;
        }
        D parsed = parse(v.toString());
        if (!parsed.isValid()) {
            ctx.issue(QStringLiteral("expected an ISO-8601 date, got other text"));
            return false;
        }
        out = parsed;
        return true;
    }
    static bool readText(records::JsonText& in, std::optional<D>& out, const FieldSpec& spec, const ReadContext& ctx) {
        if (in.kind() != records::JsonText::String) return read(in.readValue(), out, spec, ctx);
        return records::readDateText(in, out, ctx, parse);
    }
    static bool isEmpty(const std::optional<D>& m) { return !m; }
};

template <>
struct JsonCodec<std::optional<QDateTime>> : DateCodecReads<QDateTime, &records::parseIsoDateTime> {
    static QJsonValue write(const std::optional<QDateTime>& m, const FieldSpec& spec, const WriteContext& ctx) {
        if (!m) return QJsonValue::Null;
        if (!m->isValid()) {
            ctx.issue(QStringLiteral("invalid date written as null"));
            return QJsonValue::Null;
        }
        // As held: a value in local time (read without a zone, or made on the machine) goes back
        // without one; a UTC value with "Z", unless the field is kept as wall-clock time.
        const bool local = spec.has(kLocalTime) || m->timeSpec() == Qt::LocalTime;
        return local ? records::formatIsoDateTimeLocal(*m) : records::formatIsoDateTimeUtc(*m);
    }
};

// The same for a date kept as it came (a wall clock stays one until it is used as a QDateTime).
template <>
struct JsonCodec<std::optional<RecordDateTime>> : DateCodecReads<RecordDateTime, &records::parseIsoRecordDateTime> {
    static QJsonValue write(const std::optional<RecordDateTime>& m, const FieldSpec& spec, const WriteContext& ctx) {
        if (!m) return QJsonValue::Null;
        if (!m->isValid()) {
            ctx.issue(QStringLiteral("invalid date written as null"));
            return QJsonValue::Null;
        }
        const bool local = spec.has(kLocalTime) || m->timeSpec() == Qt::LocalTime;
        return local ? records::formatIsoDateTimeLocal(*m) : records::formatIsoDateTimeUtc(m->dateTime());
    }
};

// A calendar day, written "yyyy-MM-dd".
template <>
struct JsonCodec<std::optional<QDate>> : DateCodecReads<QDate, &records::parseIsoDate> {
    static QJsonValue write(const std::optional<QDate>& m, const FieldSpec&, const WriteContext&) {
        if (!m || !m->isValid()) return QJsonValue::Null;
        return m->toString(Qt::ISODate);
    }
};

// "any": whatever came, kept and written back unchanged.
template <>
struct JsonCodec<QJsonValue> {
    static bool read(const QJsonValue& v, QJsonValue& out, const FieldSpec&, const ReadContext&) {
        out = v;
        return true;
    }
    static QJsonValue write(const QJsonValue& m, const FieldSpec&, const WriteContext&) {
        return m.isUndefined() ? QJsonValue(QJsonValue::Null) : m;
    }
    static bool isEmpty(const QJsonValue& m) { return m.isNull() || m.isUndefined(); }
};

// "map": a JSON object kept as decoded.
template <>
struct JsonCodec<std::optional<QJsonObject>> {
    static bool read(const QJsonValue& v, std::optional<QJsonObject>& out, const FieldSpec&, const ReadContext& ctx) {
        if (!v.isObject()) {
            records::wrongKind(ctx, "an object", v);
            return false;
        }
        out = v.toObject();
        return true;
    }
    static QJsonValue write(const std::optional<QJsonObject>& m, const FieldSpec&, const WriteContext&) {
        return m ? QJsonValue(*m) : QJsonValue(QJsonValue::Null);
    }
    static bool isEmpty(const std::optional<QJsonObject>& m) { return !m; }
};

// ---- elements of lists and maps ----------------------------------------------------------------------

template <class E>
struct ElementCodec;

template <JsonRecord T>
struct ElementCodec<T> {
    // Whether `v` may be read as a record at this depth; records the issue when not.
    static bool accepts(const QJsonValue& v, const ReadContext& ctx) {
        if (!v.isObject()) {
            records::wrongKind(ctx, "an object", v);
            return false;
        }
        if (ctx.depth() >= kMaxRecordDepth) {
            ctx.issue(QStringLiteral("nested deeper than %1 records; cut here").arg(kMaxRecordDepth));
            return false;
        }
        return true;
    }
    static bool read(const QJsonValue& v, T& out, const ReadContext& ctx) {
        if (!accepts(v, ctx)) return false;
        out = T::fromJson(v.toObject(), ctx.nested());
        return true;
    }
    static QJsonValue write(const T& m, const WriteContext& ctx) {
        if (ctx.depth() >= kMaxRecordDepth) {
            ctx.issue(QStringLiteral("nested deeper than %1 records; cut here").arg(kMaxRecordDepth));
            return QJsonValue::Null;
        }
        return m.toJson(ctx.nested());
    }
};

template <JsonRecord T>
struct ElementCodec<Box<T>> {
    static bool read(const QJsonValue& v, Box<T>& out, const ReadContext& ctx) {
        // Straight into the box: a record is large, and a spare one to move from costs.
        if (!ElementCodec<T>::accepts(v, ctx)) return false;
        const QJsonObject object = v.toObject();
        out = Box<T>::readInPlace(records::ReadInPlace<T>{object, ctx.nested()});
        return true;
    }
    static QJsonValue write(const Box<T>& m, const WriteContext& ctx) {
        return m ? ElementCodec<T>::write(*m, ctx) : QJsonValue(QJsonValue::Null);
    }
};

template <>
struct ElementCodec<QString> {
    static bool read(const QJsonValue& v, QString& out, const ReadContext& ctx) {
        if (!v.isString()) {
            records::wrongKind(ctx, "text", v);
            return false;
        }
        out = v.toString();
        return true;
    }
    static QJsonValue write(const QString& m, const WriteContext&) { return m; }
};

template <>
struct ElementCodec<double> {
    static bool read(const QJsonValue& v, double& out, const ReadContext& ctx) {
        auto n = records::readNumber(v, ctx, false);
        if (n) out = *n;
        return n.has_value();
    }
    static QJsonValue write(double m, const WriteContext& ctx) { return records::writeNumber(m, ctx); }
};

template <>
struct ElementCodec<qint64> {
    static bool read(const QJsonValue& v, qint64& out, const ReadContext& ctx) {
        auto n = records::readInteger(v, ctx, false);
        if (n) out = *n;
        return n.has_value();
    }
    static QJsonValue write(qint64 m, const WriteContext&) { return QJsonValue(m); }
};

template <>
struct ElementCodec<QJsonValue> {
    static bool read(const QJsonValue& v, QJsonValue& out, const ReadContext&) {
        out = v;
        return true;
    }
    static QJsonValue write(const QJsonValue& m, const WriteContext&) { return m; }
};

template <>
struct ElementCodec<QJsonObject> {
    static bool read(const QJsonValue& v, QJsonObject& out, const ReadContext& ctx) {
        if (!v.isObject()) {
            records::wrongKind(ctx, "an object", v);
            return false;
        }
        out = v.toObject();
        return true;
    }
    static QJsonValue write(const QJsonObject& m, const WriteContext&) { return m; }
};

namespace records {
// Reads an array element by element; an element of the wrong kind is skipped with an issue.
template <class E>
bool readArray(const QJsonValue& v, QList<E>& out, const ReadContext& ctx) {
    if (!v.isArray()) {
        wrongKind(ctx, "a list", v);
        return false;
    }
    const QJsonArray array = v.toArray();
    out.clear();
    if constexpr (JsonRecord<E>) {
        readListInParts(array.size(), out, ctx, [&array](qsizetype i, QList<E>& list, const ReadContext& c) {
            JsonPathStep step{c.path(), nullptr, nullptr, i};
            const QJsonValue element = array.at(i);
            const ReadContext here = c.at(&step);
            if (!ElementCodec<E>::accepts(element, here)) return;
            const QJsonObject object = element.toObject();
            // Made in the list's slot: records are large, and moving each one into the list costs.
            list.emplaceBack(ReadInPlace<E>{object, here.nested()});
        });
    } else {
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            JsonPathStep step{ctx.path(), nullptr, nullptr, i};
            out.emplaceBack();
            if (!ElementCodec<E>::read(array.at(i), out.last(), ctx.at(&step))) out.removeLast();
        }
    }
    return true;
}
// The same from JSON text, the cursor on the array's '['.
template <class E>
void readArrayText(JsonText& in, QList<E>& out, const ReadContext& ctx) {
    out.clear();
    if (!in.enterArray()) return;
    if constexpr (TextRecord<E>) {
        readElementsText(in, out, ctx, [](qsizetype i, JsonText& text, QList<E>& list, const ReadContext& c) {
            JsonPathStep step{c.path(), nullptr, nullptr, i};
            const ReadContext here = c.at(&step);
            if (text.kind() == JsonText::Object && here.depth() < kMaxRecordDepth) {
                list.emplaceBack(ReadTextInPlace<E>{text, here.nested()});  // made in its slot
                return;
            }
            (void)ElementCodec<E>::accepts(text.readValue(), here);  // skipped, with the issue a decoded one gets
        });
    } else {
        qsizetype i = 0;
        do {
            JsonPathStep step{ctx.path(), nullptr, nullptr, i++};
            if constexpr (std::is_same_v<E, QString>) {
                if (in.kind() == JsonText::String) {
                    out.append(in.readString());
                    continue;
                }
            }
            const QJsonValue element = in.readValue();
            out.emplaceBack();
            if (!ElementCodec<E>::read(element, out.last(), ctx.at(&step))) out.removeLast();
        } while (in.nextElement());
    }
}
template <class E>
QJsonArray writeArray(const QList<E>& list, const WriteContext& ctx) {
    QJsonArray array;
    for (qsizetype i = 0; i < list.size(); ++i) {
        JsonPathStep step{ctx.path(), nullptr, nullptr, i};
        array.append(ElementCodec<E>::write(list.at(i), ctx.at(&step)));
    }
    return array;
}
}  // namespace records

// A list that reads absent or null as an empty list; written as [] (or null with kEmptyAsNull).
template <class E>
struct JsonCodec<QList<E>> {
    static bool read(const QJsonValue& v, QList<E>& out, const FieldSpec&, const ReadContext& ctx) {
        return records::readArray(v, out, ctx);
    }
    static bool readText(records::JsonText& in, QList<E>& out, const FieldSpec& spec, const ReadContext& ctx) {
        if (in.kind() != records::JsonText::Array) return read(in.readValue(), out, spec, ctx);
        records::readArrayText(in, out, ctx);
        return true;
    }
    static QJsonValue write(const QList<E>& m, const FieldSpec& spec, const WriteContext& ctx) {
        if (m.isEmpty() && spec.has(kEmptyAsNull)) return QJsonValue::Null;
        return records::writeArray(m, ctx);
    }
    static bool isEmpty(const QList<E>& m) { return m.isEmpty(); }
};

// A list that stays empty (nullopt) when absent or null; written as null (or [] with kNullAsEmptyArray).
template <class E>
struct JsonCodec<std::optional<QList<E>>> {
    static bool read(const QJsonValue& v, std::optional<QList<E>>& out, const FieldSpec&, const ReadContext& ctx) {
        QList<E> list;
        if (!records::readArray(v, list, ctx)) return false;
        out = std::move(list);
        return true;
    }
    static bool readText(records::JsonText& in, std::optional<QList<E>>& out, const FieldSpec& spec,
                         const ReadContext& ctx) {
        if (in.kind() != records::JsonText::Array) return read(in.readValue(), out, spec, ctx);
        QList<E> list;
        records::readArrayText(in, list, ctx);
        out = std::move(list);
        return true;
    }
    static QJsonValue write(const std::optional<QList<E>>& m, const FieldSpec& spec, const WriteContext& ctx) {
        if (!m) return spec.has(kNullAsEmptyArray) ? QJsonValue(QJsonArray()) : QJsonValue(QJsonValue::Null);
        return records::writeArray(*m, ctx);
    }
    static bool isEmpty(const std::optional<QList<E>>& m) { return !m; }
};

// The two "list of any" kinds read alike: an array as decoded; anything else is an issue and leaves
// the member as it was.
template <class M>
struct JsonArrayCodecReads {
    static bool read(const QJsonValue& v, M& out, const FieldSpec&, const ReadContext& ctx) {
        if (!v.isArray()) {
            records::wrongKind(ctx, "a list", v);
            return false;
        }
        out = v.toArray();
        return true;
    }
};

// "list of any" that reads absent or null as an empty array.
template <>
struct JsonCodec<QJsonArray> : JsonArrayCodecReads<QJsonArray> {
    static QJsonValue write(const QJsonArray& m, const FieldSpec& spec, const WriteContext&) {
        if (m.isEmpty() && spec.has(kEmptyAsNull)) return QJsonValue::Null;
        return m;
    }
    static bool isEmpty(const QJsonArray& m) { return m.isEmpty(); }
};
template <>
struct JsonCodec<std::optional<QJsonArray>> : JsonArrayCodecReads<std::optional<QJsonArray>> {
    static QJsonValue write(const std::optional<QJsonArray>& m, const FieldSpec& spec, const WriteContext&) {
        if (!m) return spec.has(kNullAsEmptyArray) ? QJsonValue(QJsonArray()) : QJsonValue(QJsonValue::Null);
        return *m;
    }
    static bool isEmpty(const std::optional<QJsonArray>& m) { return !m; }
};

// A nested record (reference ways 2 and 3). With kDropIdText an id text is not an issue: the member
// stays empty and the field keeps the text raw, to write it back.
template <JsonRecord T>
struct JsonCodec<Box<T>> {
    static bool read(const QJsonValue& v, Box<T>& out, const FieldSpec& spec, const ReadContext& ctx) {
        if (v.isString() && spec.has(kDropIdText)) return false;
        return ElementCodec<Box<T>>::read(v, out, ctx);
    }
    static bool readText(records::JsonText& in, Box<T>& out, const FieldSpec& spec, const ReadContext& ctx) {
        if constexpr (TextRecord<T>) {
            if (in.kind() == records::JsonText::Object && ctx.depth() < kMaxRecordDepth) {
                out = Box<T>::readInPlace(records::ReadTextInPlace<T>{in, ctx.nested()});
                return true;
            }
        }
        return read(in.readValue(), out, spec, ctx);
    }
    static QJsonValue write(const Box<T>& m, const FieldSpec&, const WriteContext& ctx) {
        return ElementCodec<Box<T>>::write(m, ctx);
    }
    static bool isEmpty(const Box<T>& m) { return !m; }
};

// An id text or a record, kept as it came ("text kept").
template <JsonRecord T>
struct JsonCodec<IdOr<T>> {
    static bool read(const QJsonValue& v, IdOr<T>& out, const FieldSpec&, const ReadContext& ctx) {
        if (v.isString()) {
            out.id = v.toString();
            return true;
        }
        return ElementCodec<Box<T>>::read(v, out.record, ctx);
    }
    static bool readText(records::JsonText& in, IdOr<T>& out, const FieldSpec& spec, const ReadContext& ctx) {
        const records::JsonText::Kind kind = in.kind();
        if (kind == records::JsonText::String) {
            out.id = in.readString();
            return true;
        }
        if constexpr (TextRecord<T>) {
            if (kind == records::JsonText::Object && ctx.depth() < kMaxRecordDepth) {
                out.record = Box<T>::readInPlace(records::ReadTextInPlace<T>{in, ctx.nested()});
                return true;
            }
        }
        return read(in.readValue(), out, spec, ctx);
    }
    static QJsonValue write(const IdOr<T>& m, const FieldSpec&, const WriteContext& ctx) {
        if (m.record) return ElementCodec<Box<T>>::write(m.record, ctx);
        if (m.id) return *m.id;
        return QJsonValue::Null;
    }
    static bool isEmpty(const IdOr<T>& m) { return m.isEmpty(); }
};

// A JSON object of named records; a value that is not a record is skipped with an issue.
template <class E>
struct JsonCodec<std::optional<QMap<QString, E>>> {
    static bool read(const QJsonValue& v, std::optional<QMap<QString, E>>& out, const FieldSpec&,
                     const ReadContext& ctx) {
        if (!v.isObject()) {
            records::wrongKind(ctx, "an object", v);
            return false;
        }
        const QJsonObject object = v.toObject();
        QMap<QString, E> map;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString name = it.key();
            JsonPathStep step{ctx.path(), nullptr, &name, -1};
            E element{};
            if (ElementCodec<E>::read(it.value(), element, ctx.at(&step))) map.insert(name, std::move(element));
        }
        out = std::move(map);
        return true;
    }
    static QJsonValue write(const std::optional<QMap<QString, E>>& m, const FieldSpec&, const WriteContext& ctx) {
        if (!m) return QJsonValue::Null;
        QJsonObject object;
        for (auto it = m->begin(); it != m->end(); ++it) {
            const QString name = it.key();
            JsonPathStep step{ctx.path(), nullptr, &name, -1};
            object.insert(name, ElementCodec<E>::write(it.value(), ctx.at(&step)));
        }
        return object;
    }
    static bool isEmpty(const std::optional<QMap<QString, E>>& m) { return !m; }
};

namespace records {
// The value at the cursor into a member of kind M: by the codec's own text reading where it has one,
// else decoded and read as a decoded object's value is.
template <class M>
bool readMemberText(JsonText& in, M& member, const FieldSpec& spec, const ReadContext& ctx) {
    if constexpr (requires { JsonCodec<M>::readText(in, member, spec, ctx); })
        return JsonCodec<M>::readText(in, member, spec, ctx);
    else
        return JsonCodec<M>::read(in.readValue(), member, spec, ctx);
}
}  // namespace records

// ---- fields ------------------------------------------------------------------------------------------------

template <class T>
class Field {
public:
    using Reader = std::function<bool(T&, const QJsonValue&, const FieldSpec&, const ReadContext&)>;
    using Writer = std::function<QJsonValue(const T&, const FieldSpec&, const WriteContext&)>;
    using EmptyTest = std::function<bool(const T&)>;
    // Reads the value at the cursor of JSON text (neither null nor absent) as Reader reads it decoded.
    using TextReader = std::function<bool(T&, records::JsonText&, const FieldSpec&, const ReadContext&)>;
    // Lets a default be given as a member value (the codec reads it like a JSON value).
    using DefaultSetter = std::function<void(T&)>;

    // A field held in a member of kind M: its codec reached through three plain functions made once
    // per record and member kind (a std::function per field made the model files the dearest of the
    // build to compile, for no gain).
    template <class M>
    Field(const char* key, M T::*member) : m_access(&memberAccess<M>) {
        static_assert(sizeof(member) <= sizeof(m_member), "a data member pointer is one offset");
        std::memcpy(m_member, &member, sizeof(member));
        setKey(key);
    }
    // A field with hand-written rules (customField).
    Field(const char* key, Reader reader, Writer writer, EmptyTest isEmpty, TextReader textReader = {})
        : m_custom(std::make_shared<const Custom>(
              Custom{std::move(reader), std::move(writer), std::move(isEmpty), std::move(textReader)})) {
        setKey(key);
    }

    // -- tags (chain them: field("x", &T::x).readOnly().defaultOnRead(false)) --
    Field&& readOnly() && { return flag(kReadOnly); }
    Field&& writeOnly() && { return flag(kWriteOnly); }
    Field&& required() && { return flag(kRequired); }
    // Absent, null or the wrong kind gives `value` (a JSON value read by the member's own rule).
    Field&& defaultOnRead(const QJsonValue& value) && {
        m_spec.defaultValue = value;
        return std::move(*this);
    }
    // As defaultOnRead, and an empty member is written as `value` too.
    Field&& defaultAlways(const QJsonValue& value) && {
        m_spec.defaultValue = value;
        return flag(kDefaultAlsoWritten);
    }
    Field&& emptyAsNull() && { return flag(kEmptyAsNull); }
    Field&& nullAsEmptyArray() && { return flag(kNullAsEmptyArray); }
    // True only for JSON true: absent, null or any other value reads as false.
    Field&& trueOnly() && {
        m_spec.defaultValue = false;
        return flag(kTrueOnly);
    }
    Field&& numericText() && { return flag(kNumericText); }
    Field&& dropIdText() && { return flag(kDropIdText); }
    Field&& phone() && { return flag(kPhone); }
    // Written as the local wall-clock time without zone, as the service keeps these dates.
    Field&& localTime() && { return flag(kLocalTime); }
    // Absent, null or the wrong kind: `setter` fills the member instead of a JSON default. For a
    // default that the member's own reader cannot give (a section whose fields differ from what
    // reading `{}` would give).
    Field&& defaultBy(DefaultSetter setter) && {
        m_defaultSetter = std::move(setter);
        return std::move(*this);
    }

    const FieldSpec& spec() const { return m_spec; }
    const char* key() const { return m_key; }

    // Whether reading this field touches its own member only (or, for hand-written rules that can
    // be read from text, its own members by their contract), so that the order in which the fields
    // of a record are read cannot change the record.
    bool readsAlone() const { return !m_defaultSetter && (m_access || m_custom->readText); }
    // Whether a key that did not come leaves the record as it is: no issue and no default to give.
    // Most of a record's keys are absent from a list's answer; these are then not visited at all.
    bool absentLeavesRecord() const { return !m_spec.has(kRequired) && !m_defaultSetter && !m_spec.hasDefault(); }
    bool sharesMemberWith(const Field& other) const {
        return m_access && other.m_access && std::memcmp(m_member, other.m_member, sizeof m_member) == 0;
    }

    void read(T& record, const QJsonValue& value, const ReadContext& ctx) const {
        if (m_spec.has(kWriteOnly)) return;
        JsonPathStep step{ctx.path(), m_key, nullptr, -1};
        const ReadContext here = ctx.at(&step);
        // One call for the kind: each isNull()/isUndefined() asks the value for it again.
        const QJsonValue::Type type = value.type();
        if (type == QJsonValue::Null || type == QJsonValue::Undefined) {
            if (m_spec.has(kRequired)) here.issue(QStringLiteral("required value is missing"));
            applyDefault(record, here);
            return;
        }
        if (readValue(record, value, here)) return;
        // An id text that the member does not model is kept raw and written back while the member
        // stays empty. A value of the wrong kind is not kept: the field takes its default (an empty
        // member, written as null), and the issue tells where.
        if (m_spec.has(kDropIdText) && value.isString()) {
            record.extras.values.insert(m_spec.keyText, value);
            return;
        }
        applyDefault(record, here);
    }

    // The same for the value at the cursor of JSON text (not a write-only field): the same member,
    // defaults, kept values and issues.
    void readText(T& record, records::JsonText& in, const ReadContext& ctx) const {
        if (!m_access && !m_custom->readText) {
            read(record, in.readValue(), ctx);  // hand-written rules read the decoded value
            return;
        }
        JsonPathStep step{ctx.path(), m_key, nullptr, -1};
        const ReadContext here = ctx.at(&step);
        const records::JsonText::Kind kind = in.kind();
        if (kind == records::JsonText::Null) {
            in.readNull();
            if (m_spec.has(kRequired)) here.issue(QStringLiteral("required value is missing"));
            applyDefault(record, here);
            return;
        }
        const char* start = in.position();
        if (m_access ? m_access->readText(*this, record, in, here) : m_custom->readText(record, in, m_spec, here))
            return;
        if (m_spec.has(kDropIdText) && kind == records::JsonText::String) {
            in.seek(start);
            record.extras.values.insert(m_spec.keyText, QJsonValue(in.readString()));
            return;
        }
        applyDefault(record, here);
    }

    // Gives false when the key is not written at all.
    bool write(const T& record, QJsonObject& out, const WriteContext& ctx) const {
        if (m_spec.has(kReadOnly) && !ctx.writesEveryField()) return false;
        JsonPathStep step{ctx.path(), m_key, nullptr, -1};
        const WriteContext here = ctx.at(&step);
        if (isEmpty(record)) {
            if (m_spec.has(kDefaultAlsoWritten)) {
                out.insert(m_spec.keyText, m_spec.defaultValue);
                return true;
            }
            const QJsonObject& decoded = record.extras.values.decoded();
            const auto kept = decoded.constFind(m_spec.keyText);
            if (kept != decoded.constEnd()) {
                out.insert(m_spec.keyText, kept.value());
                return true;
            }
        }
        out.insert(m_spec.keyText, writeValue(record, here));
        return true;
    }

private:
    Field&& flag(quint32 f) {
        m_spec.flags |= f;
        return std::move(*this);
    }
    void applyDefault(T& record, const ReadContext& ctx) const {
        if (m_defaultSetter) {
            m_defaultSetter(record);
            return;
        }
        if (m_spec.hasDefault()) readValue(record, m_spec.defaultValue, ctx);
    }

    struct Access {
        bool (*read)(const Field&, T&, const QJsonValue&, const ReadContext&);
        QJsonValue (*write)(const Field&, const T&, const WriteContext&);
        bool (*isEmpty)(const Field&, const T&);
        bool (*readText)(const Field&, T&, records::JsonText&, const ReadContext&);
    };
    struct Custom {
        Reader read;
        Writer write;
        EmptyTest isEmpty;
        TextReader readText;  // may be empty: the decoded value is read
    };

    template <class M>
    M T::*member() const {
        M T::*m;
        std::memcpy(&m, m_member, sizeof(m));
        return m;
    }
    template <class M>
    static constexpr Access memberAccess{
        [](const Field& f, T& r, const QJsonValue& v, const ReadContext& c) {
            return JsonCodec<M>::read(v, r.*f.template member<M>(), f.spec(), c);
        },
        [](const Field& f, const T& r, const WriteContext& c) {
            return JsonCodec<M>::write(r.*f.template member<M>(), f.spec(), c);
        },
        [](const Field& f, const T& r) { return JsonCodec<M>::isEmpty(r.*f.template member<M>()); },
        [](const Field& f, T& r, records::JsonText& in, const ReadContext& c) {
            return records::readMemberText(in, r.*f.template member<M>(), f.spec(), c);
        },
    };

    void setKey(const char* key) {
        m_spec.key = QLatin1StringView(key);
        m_spec.keyText = QString::fromLatin1(key);
        m_key = key;
    }
    bool readValue(T& record, const QJsonValue& value, const ReadContext& ctx) const {
        return m_access ? m_access->read(*this, record, value, ctx) : m_custom->read(record, value, m_spec, ctx);
    }
    QJsonValue writeValue(const T& record, const WriteContext& ctx) const {
        return m_access ? m_access->write(*this, record, ctx) : m_custom->write(record, m_spec, ctx);
    }
    bool isEmpty(const T& record) const {
        return m_access ? m_access->isEmpty(*this, record) : m_custom->isEmpty(record);
    }

    FieldSpec m_spec;
    DefaultSetter m_defaultSetter;
    const char* m_key = nullptr;
    const Access* m_access = nullptr;                                 // a member field, or
    std::shared_ptr<const Custom> m_custom;                           // a hand-written one
    alignas(int T::*) unsigned char m_member[sizeof(int T::*)] = {};  // the member pointer, of kind M
};

// A field held in member `member`, read and written by the member kind's codec.
template <class T, class M>
Field<T> field(const char* key, M T::*member) {
    return Field<T>(key, member);
}

// A field with hand-written rules, for the few keys that fit no kind. `read` gets a value that is
// neither null nor absent and gives false when it cannot take it (after recording an issue).
// `readText`, where given, reads the same from JSON text (else the value is decoded and `read` reads it).
template <class T>
Field<T> customField(const char* key, typename Field<T>::Reader read, typename Field<T>::Writer write,
                     typename Field<T>::EmptyTest isEmpty, typename Field<T>::TextReader readText = {}) {
    return Field<T>(key, std::move(read), std::move(write), std::move(isEmpty), std::move(readText));
}

// The fields of one record type, in the order they are written. Build it once (a function-local static).
// What a record does with the keys its list does not name: keeps them to write back (a record that
// is edited and sent), or lets them go (a lighter reading of a record that is only shown, and fetched
// whole where it is to be sent).
enum class Unmodelled { kept, dropped };

template <class T>
class FieldList {
public:
    FieldList(std::initializer_list<Field<T>> fields, Unmodelled unmodelled = Unmodelled::kept)
        : m_fields(fields), m_dropsUnmodelled(unmodelled == Unmodelled::dropped) {
        m_nextSameKey.assign(m_fields.size(), -1);
        for (int i = 0; i < int(m_fields.size()); ++i) {
            const QString& key = m_fields[i].spec().keyText;
            m_known.insert(key);
            const auto it = m_firstOfKey.constFind(key);
            if (it == m_firstOfKey.cend()) {
                m_firstOfKey.insert(key, i);
                const QByteArray bytes = key.toUtf8();
                m_textKeys.add(std::string_view(bytes.constData(), std::size_t(bytes.size())), i);
                continue;
            }
            // Two fields may share a key (one read, one written): chained in list order.
            int last = *it;
            while (m_nextSameKey[last] >= 0) last = m_nextSameKey[last];
            m_nextSameKey[last] = i;
        }
        // Text is read in the order of its keys where that cannot change the record: each key read by
        // one field at most, each member by one field at most, and no field touching more.
        m_readField.assign(m_fields.size(), -1);
        m_inTextOrder = true;
        for (int i = 0; i < int(m_fields.size()); ++i) {
            const Field<T>& f = m_fields[i];
            if (f.spec().has(kWriteOnly)) continue;
            if (!f.readsAlone()) m_inTextOrder = false;
            for (int j = 0; j < i; ++j) {
                const Field<T>& g = m_fields[j];
                if (g.spec().has(kWriteOnly)) continue;
                if (g.spec().keyText == f.spec().keyText || g.sharesMemberWith(f)) m_inTextOrder = false;
            }
            m_readField[m_firstOfKey.value(f.spec().keyText)] = i;
        }
        m_keyFirst.resize(m_fields.size());
        for (int i = 0; i < int(m_fields.size()); ++i) m_keyFirst[i] = m_firstOfKey.value(m_fields[i].spec().keyText);
    }

    const std::vector<Field<T>>& fields() const { return m_fields; }
    bool knows(const QString& key) const { return m_known.contains(key); }

    T read(const QJsonObject& json, const ReadContext& ctx) const {
        T record{};
        const int count = int(m_fields.size());
        // Where each field's value sits in the object: a look-up by name per field costs a search of
        // the object for every field, present or not. The slots are all found before any field is
        // read: a nested record of this type reads with the same layouts.
        QVarLengthArray<qsizetype, 96> slot(count);
        std::fill(slot.begin(), slot.end(), qsizetype(-1));
        const auto begin = json.constBegin();
        records::KeyLayouts& layouts = keyLayouts();
        if (const records::KeyLayouts::Layout* layout = layouts.match(json)) {
            for (qsizetype s = 0; s < qsizetype(layout->firstField.size()); ++s) {
                const int first = layout->firstField[s];
                if (first < 0) {
                    if (!m_dropsUnmodelled)
                        record.extras.values.insert(layout->keyTexts[s], (begin + s).value());  // kept to write back
                    continue;
                }
                for (int f = first; f >= 0; f = m_nextSameKey[f]) slot[f] = s;
            }
        } else {
            records::KeyLayouts::Layout seen;
            const qsizetype size = json.size();
            seen.keys.reserve(size);
            seen.keyTexts.reserve(size);
            seen.firstField.reserve(size);
            for (auto it = begin; it != json.constEnd(); ++it) {
                const QString key = it.key();
                const auto known = m_firstOfKey.constFind(key);
                const int first = known == m_firstOfKey.cend() ? -1 : *known;
                seen.keys.emplace_back(key);
                seen.keyTexts.append(key);
                seen.firstField.push_back(first);
                if (first < 0) {
                    if (!m_dropsUnmodelled) record.extras.values.insert(key, it.value());  // kept to write back
                    continue;
                }
                for (int f = first; f >= 0; f = m_nextSameKey[f]) slot[f] = it - begin;
            }
            layouts.remember(std::move(seen));
        }
        // Read in the list's order, so that defaults and issues come as the list gives them.
        for (int i = 0; i < count; ++i) {
            const Field<T>& f = m_fields[i];
            if (f.spec().has(kWriteOnly)) continue;  // a write-only key that came is neither read nor kept
            if (slot[i] >= 0)
                f.read(record, (begin + slot[i]).value(), ctx);
            else if (!f.absentLeavesRecord())
                f.read(record, records::absentValue(), ctx);
        }
        return record;
    }

    // A key of no field, kept with its value's text as the record's extras; `keyAt` is where the
    // key's text starts. The key is noted first: reading the value reuses the buffer an escaped key
    // was decoded in. A key kept already (two keys that decode alike) throws records::TextFallback:
    // Qt's parser decides.
    void keepUnknownKey(T& record, records::JsonText& in, const char* keyAt, std::string_view key,
                        records::KeptKeys& kept) const {
        if (m_dropsUnmodelled) return in.skipValue();
        if (!kept.add(key)) throw records::TextFallback{};
        const char* value = in.position();
        in.skipValue();
        record.extras.values.keepText(records::keyTextBefore(keyAt, value),
                                      std::string_view(value, std::size_t(in.position() - value)));
    }

    // The record of the object at the cursor of JSON text, as read() reads it decoded: every key's
    // place is found first, then the fields are read in the list's order. A key that comes twice
    // throws records::TextFallback (Qt's parser keeps the last; that reading decides).
    T readText(records::JsonText& in, const ReadContext& ctx) const {
        if (m_inTextOrder && ctx.issues()) return readTextInOrder(in, ctx);
        T record{};
        const int count = int(m_fields.size());
        QVarLengthArray<const char*, 96> slot(count);
        std::fill(slot.begin(), slot.end(), nullptr);
        records::KeptKeys kept;
        if (in.enterObject()) {
            do {
                const char* keyAt = in.position();
                const std::string_view key = in.key();
                const int first = m_textKeys.find(key);
                if (first < 0) {
                    keepUnknownKey(record, in, keyAt, key, kept);
                    continue;
                }
                if (slot[first]) throw records::TextFallback{};
                for (int f = first; f >= 0; f = m_nextSameKey[f]) slot[f] = in.position();
                in.skipValue();
            } while (in.nextMember());
        }
        const char* after = in.position();
        for (int i = 0; i < count; ++i) {
            const Field<T>& f = m_fields[i];
            if (f.spec().has(kWriteOnly)) continue;
            if (!slot[i]) {
                if (!f.absentLeavesRecord()) f.read(record, records::absentValue(), ctx);
                continue;
            }
            in.seek(slot[i]);
            f.readText(record, in, ctx);
        }
        in.seek(after);
        return record;
    }

    // The same in one pass: each field is read where its key stands, its issues kept aside and then
    // given in the list's order, with those of the fields that did not come, as read() gives them.
    T readTextInOrder(records::JsonText& in, const ReadContext& ctx) const {
        T record{};
        const int count = int(m_fields.size());
        QVarLengthArray<bool, 96> came(count);
        std::fill(came.begin(), came.end(), false);
        QVarLengthArray<std::pair<int, int>, 96> issuesOf(count);  // each field's issues in `aside`
        std::fill(issuesOf.begin(), issuesOf.end(), std::pair<int, int>(0, 0));
        QList<RecordIssue> aside;
        const ReadContext asideContext = ctx.collectingIn(&aside);
        records::KeptKeys kept;
        if (in.enterObject()) {
            do {
                const char* keyAt = in.position();
                const std::string_view key = in.key();
                const int first = m_textKeys.find(key);
                if (first < 0) {
                    keepUnknownKey(record, in, keyAt, key, kept);
                    continue;
                }
                if (came[first]) throw records::TextFallback{};  // a key twice: Qt's parser decides
                came[first] = true;
                const int f = m_readField[first];
                if (f < 0) {
                    in.skipValue();  // a write-only key that came is neither read nor kept
                    continue;
                }
                const int before = int(aside.size());
                m_fields[f].readText(record, in, asideContext);
                issuesOf[f] = {before, int(aside.size())};
            } while (in.nextMember());
        }
        for (int i = 0; i < count; ++i) {
            const Field<T>& f = m_fields[i];
            if (f.spec().has(kWriteOnly)) continue;
            if (!came[m_keyFirst[i]]) {
                if (!f.absentLeavesRecord()) f.read(record, records::absentValue(), ctx);
                continue;
            }
            for (int k = issuesOf[i].first; k < issuesOf[i].second; ++k) ctx.issues()->append(aside.at(k));
        }
        return record;
    }

    QJsonObject write(const T& record, const WriteContext& ctx) const {
        QJsonObject out;
        for (const Field<T>& f : m_fields) f.write(record, out, ctx);
        // Keys that came and are not modelled go back as they came (a key written by a field wins).
        const QJsonObject kept = record.extras.values.object();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (!m_known.contains(it.key())) out.insert(it.key(), it.value());
        }
        return out;
    }

private:
    // One set per record type and thread: the lists are shared by every thread that reads. A layout
    // names the fields of the list it was made for, so a lighter list of the same type (one that lets
    // keys go) has a set of its own.
    records::KeyLayouts& keyLayouts() const {
        if (m_dropsUnmodelled) return records::lighterKeyLayouts(this);
        static thread_local records::KeyLayouts layouts;
        return layouts;
    }

    std::vector<Field<T>> m_fields;
    QSet<QString> m_known;
    QHash<QString, int> m_firstOfKey;  // the first field of each key
    records::KeyTable m_textKeys;      // the same by the key's UTF-8 bytes, for reading text
    std::vector<int> m_readField;      // per first field of a key: the field that reads the key, or -1
    std::vector<int> m_keyFirst;       // per field: the first field of its key
    bool m_inTextOrder = false;        // text may be read in one pass (readTextInOrder)
    bool m_dropsUnmodelled = false;    // keys of no field are let go, not kept in the extras
    std::vector<int> m_nextSameKey;    // the next field of the same key, or -1
};

// ---- file-level conversions ---------------------------------------------------------------------------

// One record from JSON text; text that is not a JSON object gives an empty record and an issue.
// Read straight from the text where it is plain JSON (records::readFromText), else decoded first.
template <JsonRecord T>
T recordFromJsonText(const QByteArray& text, ReadContext ctx = {}) {
    if constexpr (TextRecord<T>) {
        T record{};
        if (records::readFromText(text, ctx, [&record](records::JsonText& in, const ReadContext& c) {
                if (in.kind() != records::JsonText::Object) throw records::TextFallback{};
                record = T::fromJsonText(in, c);
            }))
            return record;
    }
    return T::fromJson(records::objectFromText(text, ctx), ctx);
}

// The records of a JSON array; an element that is not an object is skipped with an issue.
template <JsonRecord T>
QList<T> recordsFromJsonArray(const QJsonArray& array, ReadContext ctx = {}) {
    QList<T> out;
    records::readArray(QJsonValue(array), out, ctx);
    return out;
}

template <JsonRecord T>
QList<T> recordsFromJsonText(const QByteArray& text, ReadContext ctx = {}) {
    if constexpr (TextRecord<T>) {
        QList<T> list;
        if (records::readFromText(text, ctx, [&list](records::JsonText& in, const ReadContext& c) {
                if (in.kind() != records::JsonText::Array) throw records::TextFallback{};
                records::readArrayText(in, list, c);
            }))
            return list;
    }
    return recordsFromJsonArray<T>(records::arrayFromText(text, ctx), ctx);
}

// The same two from stored or received text, whose nesting has no bound of its own: what opens deeper
// than records::kMaxJsonTextDepth is cut first (records::capJsonNesting), with an issue.
template <JsonRecord T>
T recordFromCappedJsonText(const QByteArray& text, ReadContext ctx = {}) {
    return recordFromJsonText<T>(records::capJsonNesting(text, records::kMaxJsonTextDepth, ctx), ctx);
}

template <JsonRecord T>
QList<T> recordsFromCappedJsonText(const QByteArray& text, ReadContext ctx = {}) {
    return recordsFromJsonText<T>(records::capJsonNesting(text, records::kMaxJsonTextDepth, ctx), ctx);
}

template <JsonRecord T>
QJsonArray recordsToJsonArray(const QList<T>& list, WriteContext ctx = {}) {
    return records::writeArray(list, ctx);
}

template <JsonRecord T>
QByteArray recordToJsonText(const T& record, WriteContext ctx = {}) {
    return records::toText(record.toJson(ctx));
}

template <JsonRecord T>
QByteArray recordsToJsonText(const QList<T>& list, WriteContext ctx = {}) {
    return records::toText(recordsToJsonArray(list, ctx));
}

}  // namespace kemora

// Defines `fromJson` and `toJson` of `Type` from its field list function.
#define KEMORA_RECORD_IMPL(Type, fieldsFunction)                                                \
    Type Type::fromJson(const QJsonObject& json, ::kemora::ReadContext context) {               \
        return fieldsFunction().read(json, context);                                            \
    }                                                                                           \
    Type Type::fromJsonText(::kemora::records::JsonText& text, ::kemora::ReadContext context) { \
        return fieldsFunction().readText(text, context);                                        \
    }                                                                                           \
    QJsonObject Type::toJson(::kemora::WriteContext context) const {                            \
        return fieldsFunction().write(*this, context);                                          \
    }
