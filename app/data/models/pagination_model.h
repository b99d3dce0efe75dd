// One page of a paged list, as every list service of the server returns it in the reply's "data",
// and the typed page that converts its documents once.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>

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

// A page whose documents are records of type T. A document that is not an object is skipped with
// an issue; the counters are those of the page (0 when absent).
template <class T>
struct Page {
    qint64 totalPages = 0;
    qint64 totalDocs = 0;
    qint64 perPage = 0;
    qint64 pageNo = 0;
    qint64 from = 0;
    qint64 to = 0;
    QList<T> docs;

    static Page fromPagination(const PaginationModel& page, ReadContext context = {}) {
        Page out;
        out.totalPages = page.totalPages.value_or(0);
        out.totalDocs = page.totalDocs.value_or(0);
        out.perPage = page.perPage.value_or(0);
        out.pageNo = page.pageNo.value_or(0);
        out.from = page.from.value_or(0);
        out.to = page.to.value_or(0);
        JsonPathStep docsStep{context.path(), "docs", nullptr, -1};
        const QJsonArray& docs = page.docs;
        records::readListInParts(docs.size(), out.docs, context.at(&docsStep),
                                 [&docs](qsizetype i, QList<T>& list, const ReadContext& c) {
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
    static Page fromJsonText(const QByteArray& text, ReadContext context = {}) {
        return fromPagination(paginationModelFromJson(text, context), context);
    }
};

}  // namespace kemora
