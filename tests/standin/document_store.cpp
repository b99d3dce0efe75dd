/*
 * Keeps JSON documents in memory, grouped by kind, and answers lists of them narrowed, sorted and
 * cut into pages. A kind has to be defined before it is seeded or added to. An added or replaced
 * document gets its id, number and times, passes the completers, goes into the list and is then
 * told to the listeners; seeding and amending skip those steps. Reading runs the other way:
 * `matching` filters and sorts a collection, and `page` cuts a slice from the result. The revision
 * rises with each changing call, even one that finds no document to change.
 */
#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>

namespace standin {

namespace {

// Fully decoded, so a sort sent as "name%3Aascending" still splits at its colon. A key the query
// lacks gives an empty text, which the callers take as not asked.
QString decoded(const QUrlQuery& query, const QString& key) {
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

// A value as the text a filter or search compares: an object by its name (else its id).
QString textOf(const QJsonValue& value) {
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        return o.contains("name") ? o.value("name").toVariant().toString() : o.value("_id").toString();
    }
    // Fifteen significant digits keep 1234567.5 whole and turn the sum of 0.1 and 0.2 into "0.3",
    // so that an "Equals" filter can match what a user types.
    if (value.isDouble()) return QString::number(value.toDouble(), 'g', 15);
    return value.toVariant().toString();
}

// A value as an id: an object by its "_id".
QString idOf(const QJsonValue& value) {
    return value.isObject() ? value.toObject().value("_id").toString() : value.toVariant().toString();
}

// -1, 0 or 1; numbers as numbers, other values as texts (ISO dates sort as texts).
int compare(const QJsonValue& a, const QJsonValue& b) {
    // As numbers 9 comes before 10; as texts "10" would come before "9". One value that is not a
    // number is enough to compare both as texts.
    if (a.isDouble() && b.isDouble()) return a.toDouble() < b.toDouble() ? -1 : (b.toDouble() < a.toDouble() ? 1 : 0);
    return QString::compare(textOf(a), textOf(b), Qt::CaseInsensitive) < 0
               ? -1
               : (QString::compare(textOf(a), textOf(b), Qt::CaseInsensitive) > 0 ? 1 : 0);
}

// Orders documents by "sort" ("<field>:ascending" or ":descending"; a field of another name through
// `sortFields`); stable, so equal ones keep their order.
void sortAsAsked(QList<QJsonObject>& documents, const QUrlQuery& query, const QHash<QString, QString>& sortFields) {
    // No sort asked splits into one empty part, so the list keeps the order it came in.
    const QStringList sort = decoded(query, "sort").split(':');
    if (sort.size() != 2) return;
    const QString key = sortFields.value(sort.at(0), sort.at(0));
    const bool up = sort.at(1) == "ascending";
    std::stable_sort(documents.begin(), documents.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        const int order = compare(DocumentStore::valueAt(a, key), DocumentStore::valueAt(b, key));
        // Descending swaps the test instead of reversing the list, so equal documents keep their
        // order both ways. Both tests are strict, as std::stable_sort requires.
        return up ? order < 0 : order > 0;
    });
}

}  // namespace

void DocumentStore::define(const Collection& collection) {
    ++m_revision;
    Kept& k = m_collections[collection.kind];
    k.collection = collection;
    // One below the first number, since `add` counts up before it writes: a first number of 4 is
    // kept as 3 and the first document gets 4.
    k.lastNumber = collection.firstNumber - 1;
}

DocumentStore::Kept& DocumentStore::kept(const QString& kind) {
    // Checked in debug builds; without asserts the line below inserts an empty collection for an
    // unknown kind.
    Q_ASSERT_X(m_collections.contains(kind), "DocumentStore", qPrintable("no collection " + kind));
    return m_collections[kind];
}

const DocumentStore::Kept& DocumentStore::kept(const QString& kind) const {
    // Reading an unknown kind gives this empty collection and inserts nothing. It is static
    // because callers get a reference to it.
    static const Kept none;
    const auto it = m_collections.constFind(kind);
    return it == m_collections.cend() ? none : *it;
}

void DocumentStore::seed(const QString& kind, const QJsonObject& document) {
    ++m_revision;
    kept(kind).documents.append(document);
}

QJsonObject DocumentStore::add(const QString& kind, QJsonObject document) {
    ++m_revision;
    Kept& k = kept(kind);
    const Collection& c = k.collection;
    if (document.value("_id").toString().isEmpty()) {
        QString id;
        // Skips ids already taken: with "pu-1" seeded, the first id made is "pu-2". The count does
        // not go back, so removing a document does not free its id.
        do id = c.idPrefix + QString::number(++k.made);
        while (find(kind, id));
        document.insert("_id", id);
    }
    if (!c.numberField.isEmpty() && document.value(c.numberField).toString().isEmpty())
        document.insert(c.numberField, c.numberPattern.arg(++k.lastNumber, c.numberWidth, 10, QLatin1Char('0')));
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    if (!document.contains("createdAt")) document.insert("createdAt", now);
    document.insert("updatedAt", now);
    if (!c.dateField.isEmpty() && document.value(c.dateField).toString().isEmpty()) document.insert(c.dateField, now);
    // Completers see the id, number and times already filled in, but the document is not in the
    // list yet, so `find` does not return it to them.
    for (const Complete& complete : m_completers) complete(kind, document);
    if (c.newestFirst)
        k.documents.prepend(document);
    else
        k.documents.append(document);
    // Told once the list holds the document. The pointer is to the local copy, so a listener must
    // not keep it.
    tell(kind, nullptr, &document);
    return document;
}

std::optional<QJsonObject> DocumentStore::replace(const QString& kind, const QString& id, QJsonObject document) {
    ++m_revision;
    Kept& k = kept(kind);
    for (QJsonObject& old : k.documents) {
        if (old.value("_id").toString() != id) continue;
        // A copy, because `old` is overwritten below while the listeners still need the earlier
        // state.
        const QJsonObject before = old;
        // What is sent replaces the whole document: a field left out is gone, apart from the id,
        // the creation time and an empty number, which are carried over here.
        document.insert("_id", id);
        if (!k.collection.numberField.isEmpty() && document.value(k.collection.numberField).toString().isEmpty())
            document.insert(k.collection.numberField, before.value(k.collection.numberField));
        if (before.contains("createdAt")) document.insert("createdAt", before.value("createdAt"));
        document.insert("updatedAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        for (const Complete& complete : m_completers) complete(kind, document);
        old = document;
        tell(kind, &before, &document);
        return document;
    }
    return std::nullopt;
}

bool DocumentStore::amendSeed(const QString& kind, const QString& id, const QJsonObject& document) {
    ++m_revision;
    for (QJsonObject& old : kept(kind).documents)
        if (old.value("_id").toString() == id) {
            old = document;
            return true;
        }
    return false;
}

std::optional<QJsonObject> DocumentStore::remove(const QString& kind, const QString& id) {
    ++m_revision;
    Kept& k = kept(kind);
    for (qsizetype i = 0; i < k.documents.size(); ++i) {
        if (k.documents.at(i).value("_id").toString() != id) continue;
        const QJsonObject gone = k.documents.takeAt(i);
        tell(kind, &gone, nullptr);
        return gone;
    }
    return std::nullopt;
}

std::optional<QJsonObject> DocumentStore::find(const QString& kind, const QString& id) const {
    for (const QJsonObject& d : kept(kind).documents)
        if (d.value("_id").toString() == id) return d;
    return std::nullopt;
}

const QList<QJsonObject>& DocumentStore::all(const QString& kind) const {
    return kept(kind).documents;
}

QJsonValue DocumentStore::valueAt(const QJsonObject& document, const QString& path) {
    QJsonValue v = document;
    // A step into something that is not an object gives an undefined value, which `textOf` turns
    // into an empty text: "supplier.name" where the supplier is a plain id, for example.
    for (const QString& key : path.split('.')) v = v.toObject().value(key);
    return v;
}

bool DocumentStore::filterHolds(const QJsonObject& document, const QString& entry) {
    const QStringList parts = entry.split(':');
    if (parts.size() < 3) return true;
    const QString kind = parts.at(1);
    // Joined again because the value may hold colons itself, such as the time in "date:Less
    // than:2026-01-01T10:00".
    const QString wanted = parts.mid(2).join(':');
    const QJsonValue value = valueAt(document, parts.at(0));
    const QString text = textOf(value);
    if (kind == "Contains" || kind == "Search") return text.contains(wanted, Qt::CaseInsensitive);
    if (kind == "Equals") return text.compare(wanted, Qt::CaseInsensitive) == 0;
    if (kind == "Starts with") return text.startsWith(wanted, Qt::CaseInsensitive);
    if (kind == "Ends with") return text.endsWith(wanted, Qt::CaseInsensitive);
    // "finalTotal:Greater than:900" holds for 1000 as a number; as texts "1000" would sort below
    // "900".
    bool number = false;
    const double asked = wanted.toDouble(&number);
    const int order =
        number && value.isDouble() ? compare(value, QJsonValue(asked)) : compare(QJsonValue(text), QJsonValue(wanted));
    if (kind == "Greater than") return order > 0;
    if (kind == "Greater than or equal to") return order >= 0;
    if (kind == "Less than") return order < 0;
    if (kind == "Less than or equal to") return order <= 0;
    return true;  // a kind this store does not know narrows nothing
}

QList<QJsonObject> DocumentStore::matching(const QString& kind, const QUrlQuery& query) const {
    const Collection& c = kept(kind).collection;
    const QString search = decoded(query, "search").trimmed();
    // A date that is missing or malformed is invalid and leaves that end of the period open.
    const QDate from = QDate::fromString(decoded(query, "from"), "dd-MM-yyyy");
    const QDate to = QDate::fromString(decoded(query, "to"), "dd-MM-yyyy");
    const QStringList filters = decoded(query, "filter").split(',', Qt::SkipEmptyParts);
    QList<QJsonObject> out;
    for (const QJsonObject& d : kept(kind).documents) {
        bool keep = true;
        for (auto it = c.queryFields.cbegin(); keep && it != c.queryFields.cend(); ++it) {
            const QStringList asked = decoded(query, it.key()).split(',', Qt::SkipEmptyParts);
            if (!asked.isEmpty() && !asked.contains(idOf(valueAt(d, it.value())))) keep = false;
        }
        for (auto it = c.queryRules.cbegin(); keep && it != c.queryRules.cend(); ++it) {
            const QString asked = decoded(query, it.key());
            if (!asked.isEmpty() && !it.value()(asked, d)) keep = false;
        }
        // A collection without search fields finds nothing once a search is asked, since any_of
        // over an empty list is false.
        if (keep && !search.isEmpty())
            keep = std::any_of(c.searchFields.cbegin(), c.searchFields.cend(), [&](const QString& f) {
                return textOf(valueAt(d, f)).contains(search, Qt::CaseInsensitive);
            });
        if (keep && !c.dateField.isEmpty() && (from.isValid() || to.isValid())) {
            // The day is the local one: 20:00 UTC on 1 January counts as 2 January at UTC+5:30.
            const QDate day = QDateTime::fromString(d.value(c.dateField).toString(), Qt::ISODate).toLocalTime().date();
            if ((from.isValid() && day < from) || (to.isValid() && day > to)) keep = false;
        }
        for (const QString& f : filters)
            if (keep && !filterHolds(d, f)) keep = false;
        // Filters above read the document as stored, while the sort below reads it as shown, so a
        // figure that `shown` adds can be sorted by.
        if (keep) out.append(c.shown ? c.shown(d, query) : d);
    }
    sortAsAsked(out, query, c.sortFields);
    return out;
}

// Reads just "filter" and "sort" from the query; "search", "from" and "to" have no effect here,
// and sort keys are taken as field names.
QList<QJsonObject> DocumentStore::narrowed(const QList<QJsonObject>& documents, const QUrlQuery& query) {
    const QStringList filters = decoded(query, "filter").split(',', Qt::SkipEmptyParts);
    QList<QJsonObject> out;
    for (const QJsonObject& d : documents)
        if (std::all_of(filters.cbegin(), filters.cend(), [&](const QString& f) { return filterHolds(d, f); }))
            out.append(d);
    sortAsAsked(out, query, {});
    return out;
}

QJsonObject DocumentStore::page(const QString& kind, const QUrlQuery& query) const {
    return page(matching(kind, query), query);
}

QJsonObject DocumentStore::page(const QList<QJsonObject>& documents, const QUrlQuery& query) {
    const int pageNo = std::max(0, query.queryItemValue("pageNo").toInt());
    int limit = query.queryItemValue("limit").toInt();
    if (limit <= 0) limit = 25;
    QJsonArray docs;
    // With 60 documents, a limit of 25 and page 2, this starts at index 50 and takes 10; "from" is
    // 51, "to" is 60 and there are 3 pages. A page past the end has no documents, and both bounds
    // are 0.
    for (qsizetype i = qsizetype(pageNo) * limit; i < documents.size() && docs.size() < limit; ++i)
        docs.append(documents.at(i));
    const int first = docs.isEmpty() ? 0 : pageNo * limit + 1;
    return {{"docs", docs},
            {"totalDocs", documents.size()},
            {"totalPages", int((documents.size() + limit - 1) / limit)},
            {"limit", limit},
            {"pageNo", pageNo},
            {"from", first},
            {"to", docs.isEmpty() ? 0 : first + int(docs.size()) - 1}};
}

void DocumentStore::tell(const QString& kind, const QJsonObject* before, const QJsonObject* after) const {
    for (const Change& listener : m_listeners) listener(kind, before, after);
}

}  // namespace standin
