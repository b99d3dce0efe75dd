// A server page's records read on a worker thread, as `listFromDataInBackground` reads a list: the
// window thread only waits, so a page of "All" (thousands of records) never stalls it. The list
// screens read their pages through here (a list on `ListReload` through `fetchReadInBackground`).
#pragma once

#include "app/data/api/services/services_common.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/release_off_window.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

namespace kemora::services {

// The page is handed over (pass it with std::move): the worker that reads the records also frees
// the documents' JSON. T::fromJson must touch nothing but its argument.
template <class T>
QCoro::Task<Page<T>> pageInBackground(PaginationModel page) {
    QFuture<Page<T>> future = QtConcurrent::run([page = std::move(page)]() mutable {
        Page<T> typed = Page<T>::fromPagination(page);
        page = PaginationModel();
        return typed;
    });
    co_return co_await future;
}

using kemora::RecordPage;

// The page of the answer's "data" object: from its text where the answer is kept as text (no tree
// of it is made), else from the decoded object. The same records, counts and issues either way.
template <class T>
RecordPage<T> readDataPage(const ApiAnswer& answer, ReadContext context = {}) {
    RecordPage<T> out;
    if (const QByteArray text = answer.dataText(); !text.isEmpty()) {
        out.page = Page<T>::fromJsonText(text, context, &out.fields);
        return out;
    }
    out.fields = PaginationModel::fromJson(dataOf(answer).toObject(), context);
    out.page = Page<T>::fromPagination(out.fields, context);
    out.fields.docs = QJsonArray();
    return out;
}

// The page of the answer's "data" object with each document read as `Read` reads it (a lighter
// reading of T, derived from it) and kept as a T.
template <class T, class Read = T>
RecordPage<T> readDataPageAs(const ApiAnswer& answer) {
    if constexpr (std::is_same_v<T, Read>) {
        return readDataPage<T>(answer);
    } else {
        static_assert(std::is_base_of_v<T, Read>, "a lighter reading of T is derived from it");
        RecordPage<Read> read = readDataPage<Read>(answer);
        RecordPage<T> out;
        out.fields = std::move(read.fields);
        static_cast<PageCounts&>(out.page) = read.page;
        out.page.docs.reserve(read.page.docs.size());
        for (Read& doc : read.page.docs) out.page.docs.append(T(std::move(doc)));
        return out;
    }
}

// As pageFromData then pageInBackground: the answer judged on the window (its toasts, as
// pageFromData gives them), its page read on a worker, which frees the answer too (hand it over
// with std::move). Each document is read as `Read` reads it (see readDataPageAs).
template <class T, class Read = T>
QCoro::Task<std::optional<RecordPage<T>>> pageFromDataInBackground(ApiAnswer answer, FailText fail = {},
                                                                   Condition condition = Condition::answered) {
    if (!hasRecordData(answer, condition, fail, DataShape::object)) {
        releaseOffWindow(std::move(answer));
        co_return std::nullopt;
    }
    QFuture<RecordPage<T>> future = QtConcurrent::run([answer = std::move(answer)]() mutable {
        RecordPage<T> page = readDataPageAs<T, Read>(answer);
        answer.reset();
        return page;
    });
    co_return co_await future;
}

// A page of records as a paged service returns it: the answer fetched for its records
// (`ApiReq::getRecords`, so no tree of it is made), judged on the window as pageFromData judges it,
// its documents read from the text on a worker (each as `Read` reads it).
template <class T, class Read = T>
QCoro::Task<std::optional<RecordPage<T>>> recordPage(ApiPath path, FailText fail = {},
                                                     Condition condition = Condition::answered) {
    ApiAnswer answer = co_await ApiReq::getRecords(std::move(path));
    co_return co_await pageFromDataInBackground<T, Read>(std::move(answer), std::move(fail), condition);
}

}  // namespace kemora::services
