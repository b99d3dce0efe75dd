// The stand-in's one document store: every kind of document the program saves lives in a collection
// keyed by its kind, and saving, reading back, editing, deleting and listing (narrowed, sorted and
// paged the way the program asks) are written once here. A screen family adds its kind with
// `define` and answers its paths with the calls below; what a save moves elsewhere (stock, account
// balances) hangs on `onChange`. See README.md, "The document store".
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <functional>
#include <optional>

namespace standin {

// How one kind of document is named, found and listed.
struct Collection {
    QString kind;  // "sale", "purchase", …
    // The id a new document gets: this prefix and a running count ("pu-" → "pu-1", "pu-2").
    QString idPrefix;
    // Its number, when the kind is numbered: the field, and the text around the running count
    // ("voucherNo", "PV-%1", 4 digits → "PV-0001"). A number the program sends is kept.
    QString numberField;
    QString numberPattern;
    int numberWidth = 0;
    int firstNumber = 1;
    // Where a new document goes in the list when no sort is asked: first (newest first), or last.
    bool newestFirst = true;
    // The field "from" and "to" (dd-MM-yyyy) narrow on.
    QString dateField;
    // The fields "search" looks in (a dotted path reads inside: "supplier.name").
    QStringList searchFields;
    // Query keys that name a field: the document's value (or, for an object, its "_id") is one of
    // the comma-separated values asked ("location" → "location", "supplier" → "supplier._id").
    QHash<QString, QString> queryFields;
    // Query keys with a rule of their own (the value asked, the document).
    QHash<QString, std::function<bool(const QString&, const QJsonObject&)>> queryRules;
    // Sort keys the program sends for a field of another name ("totalAmount" → "finalTotal").
    QHash<QString, QString> sortFields;
    // The document as a list shows it, given the query (e.g. figures only a report asks for).
    std::function<QJsonObject(QJsonObject, const QUrlQuery&)> shown;
};

class DocumentStore {
public:
    // What changed: the document before (none for a new one) and after (none for a deletion).
    using Change = std::function<void(const QString& kind, const QJsonObject* before, const QJsonObject* after)>;

    void define(const Collection& collection);
    bool has(const QString& kind) const { return m_collections.contains(kind); }

    // Seeds a document as it is (the demo business), after the others; no change is told.
    void seed(const QString& kind, const QJsonObject& document);
    // Keeps a new document at the head of its list (or its end, see `newestFirst`): an id and number when it has none,
    // its creation and update times. The document as kept.
    QJsonObject add(const QString& kind, QJsonObject document);
    // Replaces the document with this id, keeping its id, number and creation time; none when no
    // document has the id.
    std::optional<QJsonObject> replace(const QString& kind, const QString& id, QJsonObject document);
    // Replaces a seeded document as it is (no completion, no change told): the demo's own records
    // completed once at start.
    bool amendSeed(const QString& kind, const QString& id, const QJsonObject& document);
    std::optional<QJsonObject> remove(const QString& kind, const QString& id);
    std::optional<QJsonObject> find(const QString& kind, const QString& id) const;
    const QList<QJsonObject>& all(const QString& kind) const;

    // The documents the query asks for, in the order asked, as a list shows them.
    QList<QJsonObject> matching(const QString& kind, const QUrlQuery& query) const;
    // One page of them (pages count from 0): {docs, totalDocs, totalPages, limit, pageNo, from, to}.
    QJsonObject page(const QString& kind, const QUrlQuery& query) const;
    static QJsonObject page(const QList<QJsonObject>& documents, const QUrlQuery& query);
    // A list kept outside the store (the business's locations) narrowed by "filter" and in the order
    // of "sort", as `matching` does for a collection.
    static QList<QJsonObject> narrowed(const QList<QJsonObject>& documents, const QUrlQuery& query);

    // Counts every change to what is kept (a document seeded, added, replaced or removed, a
    // collection defined): what is worked out from the documents holds while it stays the same.
    quint64 revision() const { return m_revision; }

    void onChange(Change listener) { m_listeners.append(std::move(listener)); }
    // Completes a document before it is kept, as the server fills in what a reference names.
    using Complete = std::function<void(const QString& kind, QJsonObject& document)>;
    void onKeep(Complete complete) { m_completers.append(std::move(complete)); }

    // The value at a dotted path ("supplier._id").
    static QJsonValue valueAt(const QJsonObject& document, const QString& path);
    // Whether a document holds for one entry of "filter" ("<field>:<kind>:<value>"), the kinds the
    // program's grids send: Contains (or Search), Equals, Starts with, Ends with, Greater than, … .
    static bool filterHolds(const QJsonObject& document, const QString& entry);

private:
    struct Kept {
        Collection collection;
        QList<QJsonObject> documents;
        int made = 0;        // ids given
        int lastNumber = 0;  // numbers given
    };
    Kept& kept(const QString& kind);
    const Kept& kept(const QString& kind) const;
    void tell(const QString& kind, const QJsonObject* before, const QJsonObject* after) const;

    QHash<QString, Kept> m_collections;
    QList<Change> m_listeners;
    QList<Complete> m_completers;
    quint64 m_revision = 0;
};

}  // namespace standin
