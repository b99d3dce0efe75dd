// What every record fuzz body does with one record type: read the bytes as one record, as a list and
// as a page; nothing may crash, and what a record writes must read back to the same object
// (write → read → write), for the single record and for every document of the page.
#pragma once

#include "app/data/models/pagination_model.h"
#include "app/data/models/record_fields.h"

#include <QJsonDocument>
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

template <class T>
void feedOne(const QByteArray& data) {
    QList<RecordIssue> issues;
    checkStableRecord(recordFromJsonText<T>(data, &issues), &issues);
    const QList<T> list = recordsFromJsonText<T>(data, &issues);
    (void)recordsToJsonText(list);
    const Page<T> page = Page<T>::fromJsonText(data, &issues);
    for (const T& doc : page.docs) checkStableRecord(doc, &issues);
}

}  // namespace kemora::fuzz
