// What every record fuzz body does with one record type: read the bytes as a page when they are one,
// else as one record, and as a list; nothing may crash, and what a record writes must read back to the
// same object (write → read → write), for the single record and for every document of the page.
//
// The text is parsed once a run (RecordInput) and every record type reads that: parsing it again for
// each type and each form was most of a run. A record read from no object at all is the same every run,
// so its round trip is checked once per process. checkTextAgrees holds the text reader to the decoded one.
#pragma once

#include "app/data/models/pagination_model.h"
#include "app/data/models/record_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

template <class T>
void checkStableRecord(const T& record, QList<RecordIssue>* issues) {
    const QJsonObject out = record.toJson(issues);
    const QJsonObject again = T::fromJson(out, issues).toJson(issues);
    if (again != out) {
        std::fprintf(stderr, "unstable round trip:\n%s\n%s\n", QJsonDocument(out).toJson().constData(),
                     QJsonDocument(again).toJson().constData());
        std::abort();
    }
}

// The bytes of one run as the record readers take them: the object (empty when the text is not one),
// the list (empty when the text is not one) and the page read from that object.
// The issues of decoding the object and the list are kept apart, for checkTextAgrees.
struct RecordInput {
    QList<RecordIssue> issues;
    QList<RecordIssue> objectIssues;
    QList<RecordIssue> arrayIssues;
    QJsonObject object;
    QJsonArray array;
    PaginationModel page;

    explicit RecordInput(const QByteArray& data) {
        object = records::objectFromText(data, &objectIssues);
        array = records::arrayFromText(data, &arrayIssues);
        page = PaginationModel::fromJson(object, &issues);
    }
};

// Records read straight from the text must be those read from the decoded document, with the same
// issues in the same order: as a record, a list and a page. The decoded readings start from the
// run's one decoding of the text (RecordInput), with its issues: decoding it again for each of them
// was a third of a run.
template <class T>
QByteArray writtenWhole(const T& record) {
    QList<RecordIssue> ignored;
    return QJsonDocument(record.toJson(RecordContext(&ignored).writingEveryField())).toJson(QJsonDocument::Compact);
}
inline QByteArray issuesWhole(const QList<RecordIssue>& issues) {
    QByteArray out;
    for (const RecordIssue& i : issues) out += i.path.toUtf8() + ' ' + i.problem.toUtf8() + '\n';
    return out;
}
inline void differs(const char* form, const QByteArray& a, const QByteArray& b) {
    std::fprintf(stderr, "text and decoded readings differ (%s):\n%s\n%s\n", form, a.constData(), b.constData());
    std::abort();
}
template <class T>
void checkTextAgrees(const QByteArray& data, const RecordInput& input) {
    QList<RecordIssue> a;
    QList<RecordIssue> b = input.objectIssues;
    const QByteArray one = writtenWhole(recordFromJsonText<T>(data, &a));
    const QByteArray oneDecoded = writtenWhole(T::fromJson(input.object, &b));
    if (one != oneDecoded) differs("record", one, oneDecoded);
    if (issuesWhole(a) != issuesWhole(b)) differs("record issues", issuesWhole(a), issuesWhole(b));
    a.clear();
    b = input.arrayIssues;
    QByteArray list;
    QByteArray listDecoded;
    for (const T& r : recordsFromJsonText<T>(data, &a)) list += writtenWhole(r);
    for (const T& r : recordsFromJsonArray<T>(input.array, &b)) listDecoded += writtenWhole(r);
    if (list != listDecoded) differs("list", list, listDecoded);
    if (issuesWhole(a) != issuesWhole(b)) differs("list issues", issuesWhole(a), issuesWhole(b));
    a.clear();
    b = input.objectIssues;
    QByteArray page;
    QByteArray pageDecoded;
    const Page<T> p = Page<T>::fromJsonText(data, &a);
    const Page<T> q = Page<T>::fromJson(input.object, &b);
    for (const T& r : p.docs) page += writtenWhole(r);
    for (const T& r : q.docs) pageDecoded += writtenWhole(r);
    page += QByteArray::number(p.totalDocs) + ' ' + QByteArray::number(p.perPage) + ' ' + QByteArray::number(p.to);
    pageDecoded +=
        QByteArray::number(q.totalDocs) + ' ' + QByteArray::number(q.perPage) + ' ' + QByteArray::number(q.to);
    if (page != pageDecoded) differs("page", page, pageDecoded);
    if (issuesWhole(a) != issuesWhole(b)) differs("page issues", issuesWhole(a), issuesWhole(b));
}

template <class T>
void feedOne(const RecordInput& input) {
    QList<RecordIssue> issues;
    // A page is read as its documents only. Its own object read as one more record is a record from
    // the page's keys, which no record has ("docs") or which a document can hold as well: any object
    // the fuzzer makes reaches the record readers as a document of a page, and reading the page's
    // object too cost as much as its documents again, for every record type.
    if (!input.page.docs.isEmpty()) {
        const Page<T> page = Page<T>::fromPagination(input.page, &issues);
        for (const T& doc : page.docs) checkStableRecord(doc, &issues);
        return;
    }
    if (!input.object.isEmpty()) {
        checkStableRecord(T::fromJson(input.object, &issues), &issues);
    } else {
        static const bool emptyChecked = [] {
            QList<RecordIssue> none;
            checkStableRecord(T::fromJson(QJsonObject(), &none), &none);
            return true;
        }();
        (void)emptyChecked;
    }
    if (!input.array.isEmpty()) (void)recordsToJsonText(recordsFromJsonArray<T>(input.array, &issues));
}

}  // namespace kemora::fuzz
