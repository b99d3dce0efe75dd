// One page of a paged list, as every list service of the server returns it in the reply's "data",
// and the typed page that converts its documents once.
#pragma once

#include "app/data/models/record.h"
#include "app/data/models/record_text.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <string_view>

namespace kemora {

struct PaginationModel {
    std::optional<qint64> totalPages;
    std::optional<qint64> totalDocs;
    QJsonArray docs;                // the documents of this page, not yet records
    std::optional<qint64> perPage;  // page size: read from "limit", written as "perPage"
    std::optional<qint64> pageNo;   // zero-based; screens show it plus one
    std::optional<qint64> from;
    std::optional<qint64> to;

    KEMORA_RECORD(PaginationModel);
};

// The JSON text of one page; text that is not a JSON object gives an empty page and an issue.
PaginationModel paginationModelFromJson(const QByteArray& text, ReadContext context = {});

// The counters of one page, 64-bit as the server counts (a list may hold more than 2^31 rows). A
// counter that is absent or not a number is 0. A negative count or page can come only from a faulty
// answer: the counts are then refused whole (all 0, and a warning), as the pager refuses such figures,
// so a list shows an empty pager rather than a wrong one. The page size is kept as read.
struct PageCounts {
    qint64 totalPages = 0;
    qint64 totalDocs = 0;
    qint64 perPage = 0;
    qint64 pageNo = 0;
    qint64 from = 0;
    qint64 to = 0;

    static PageCounts of(const PaginationModel& page);
    // The page number as the lists ask for pages (an int: the pager never asks past it).
    int pageIndex() const;
};

// Sets a server-paged list's page number and counts (its `pageNo`, `from`, `to`, `totalDocs` and
// `totalPages` fields) from one answer's counters; the list sets its page size itself.
template <class List>
void setPageCounts(List& list, const PageCounts& counts) {
    list.pageNo.set(counts.pageIndex());
    list.from.set(counts.from);
    list.to.set(counts.to);
    list.totalDocs.set(counts.totalDocs);
    list.totalPages.set(counts.totalPages);
}

// A page whose documents are records of type T. A document that is not an object is skipped with
// an issue; the counters are those of PageCounts::of.
template <class T>
struct Page : PageCounts {
    QList<T> docs;

    static Page fromPagination(const PaginationModel& page, ReadContext context = {}) {
        Page out;
        static_cast<PageCounts&>(out) = PageCounts::of(page);
        JsonPathStep docsStep{context.path(), "docs", nullptr, -1};
        const QJsonArray& docs = page.docs;
        records::readListInParts(
            docs.size(), out.docs, context.at(&docsStep), [&docs](qsizetype i, QList<T>& list, const ReadContext& c) {
                JsonPathStep step{c.path(), nullptr, nullptr, i};
                const ReadContext here = c.at(&step);
                const QJsonValue doc = docs.at(i);
                if (!doc.isObject()) {
                    here.issue(QStringLiteral("document skipped: not an object"));
                    return;
                }
                const QJsonObject object = doc.toObject();
                list.emplaceBack(records::ReadInPlace<T>{object, here.nested()});  // no record moved in
            });
        return out;
    }
    static Page fromJson(const QJsonObject& json, ReadContext context = {}) {
        return fromPagination(PaginationModel::fromJson(json, context), context);
    }
    // Straight from the text where it is plain JSON: the documents are read where they lie, the
    // page's other keys decoded and read by its own fields; else the text is decoded first. The
    // records and issues are the same either way. `fields`, when given, gets the page's own fields as
    // read (its documents left out: they are the records).
    static Page fromJsonText(const QByteArray& text, ReadContext context = {}, PaginationModel* fields = nullptr) {
        if constexpr (requires(records::JsonText & in, ReadContext c) { T::fromJsonText(in, c); }) {
            Page out;
            PaginationModel counts;
            if (records::readFromText(text, context, [&](records::JsonText& in, const ReadContext& c) {
                    readPageText(in, c, counts, out.docs);
                })) {
                static_cast<PageCounts&>(out) = PageCounts::of(counts);
                if (fields) *fields = std::move(counts);
                return out;
            }
        }
        PaginationModel decoded = paginationModelFromJson(text, context);
        Page out = fromPagination(decoded, context);
        if (fields) {
            *fields = std::move(decoded);
            fields->docs = QJsonArray();
        }
        return out;
    }

private:
    // The page's own keys as the servers send them: "docs" and its whole-number counters. Any other
    // key, or a counter of another form, is decoded and the page's fields read from the decoded
    // keys, as a decoded page is read; plain counters are taken as they stand, which reads the same.
    static constexpr std::string_view kCounters[] = {"totalPages", "totalDocs", "limit", "pageNo", "from", "to"};
    static int counterOf(std::string_view key) {
        for (int k = 0; k < 6; ++k) {
            if (key == kCounters[k]) return k;
        }
        return -1;
    }
    static void readPageText(records::JsonText& in, const ReadContext& c, PaginationModel& counts, QList<T>& docs) {
        if (in.kind() != records::JsonText::Object) throw records::TextFallback{};
        std::optional<qint64> counters[6];
        bool docsCame = false;
        QJsonObject rest;  // the keys that are not read as they stand, as decoded
        QList<RecordIssue> docIssues;
        JsonPathStep docsStep{c.path(), "docs", nullptr, -1};
        const ReadContext docsContext = c.collectingIn(&docIssues).at(&docsStep);
        if (in.enterObject()) {
            do {
                const std::string_view key = in.key();
                const int counter = counterOf(key);
                // A key twice: Qt's parser decides.
                if (key == "docs" && in.kind() == records::JsonText::Array) {
                    if (docsCame || rest.contains(QLatin1StringView("docs"))) throw records::TextFallback{};
                    docsCame = true;
                    if (in.enterArray()) records::readElementsText(in, docs, docsContext, &readDocText);
                    continue;
                }
                if (counter >= 0 && in.kind() == records::JsonText::Number) {
                    const char* at = in.position();
                    const QJsonValue number = in.readNumber();
                    const qint64 whole = number.toInteger(0);
                    if (whole == number.toInteger(1)) {
                        if (counters[counter] || (!rest.isEmpty() && rest.contains(records::textFromUtf8(key))))
                            throw records::TextFallback{};
                        counters[counter] = whole;
                        continue;
                    }
                    in.seek(at);
                }
                const QString name = records::textFromUtf8(key);
                const qsizetype kept = rest.size();
                if ((counter >= 0 && counters[counter]) || (docsCame && name == QLatin1StringView("docs")))
                    throw records::TextFallback{};
                rest.insert(name, in.readValue());
                if (rest.size() == kept) throw records::TextFallback{};
            } while (in.nextMember());
        }
        if (rest.isEmpty()) {
            // Read as the page's fields read these keys: each counter as it came, no issue.
            counts.totalPages = counters[0];
            counts.totalDocs = counters[1];
            counts.perPage = counters[2];
            counts.pageNo = counters[3];
            counts.from = counters[4];
            counts.to = counters[5];
        } else {
            for (int k = 0; k < 6; ++k) {
                if (counters[k])
                    rest.insert(QLatin1StringView(kCounters[k].data(), qsizetype(kCounters[k].size())),
                                QJsonValue(*counters[k]));
            }
            if (docsCame) rest.insert(QLatin1StringView("docs"), QJsonArray());  // read as an empty list
            counts = PaginationModel::fromJson(rest, c);
        }
        c.issues()->append(docIssues);  // after the page's own, as a decoded page gives them
    }
    static void readDocText(qsizetype i, records::JsonText& in, QList<T>& list, const ReadContext& c) {
        JsonPathStep step{c.path(), nullptr, nullptr, i};
        const ReadContext here = c.at(&step);
        if (in.kind() != records::JsonText::Object) {
            here.issue(QStringLiteral("document skipped: not an object"));
            in.skipValue();
            return;
        }
        list.emplaceBack(records::ReadTextInPlace<T>{in, here.nested()});  // no record moved in
    }
};

// A page's records with the page's own fields (its documents left out: they are the records), as
// the paged services return them.
template <class T>
struct RecordPage {
    PaginationModel fields;
    Page<T> page;
};

}  // namespace kemora
