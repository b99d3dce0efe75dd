// The payment-wise and item-wise summaries of the daily sales and purchase reports, built alike over
// their own documents.
#pragma once

#include "app/modules/reports/kit/controllers/dsr_summaries.h"
#include "app/platform/toasts.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora::dsr {

// The documents whose return flag (`isReturn`, absent as false) is `returns`, in their order: a
// report's own bills, or its returns.
template <class Model>
QList<Model> documentsWhereReturn(const QList<Model>& documents, std::optional<bool> Model::*isReturn, bool returns) {
    QList<Model> out;
    for (const Model& d : documents)
        if ((d.*isReturn).value_or(false) == returns) out << d;
    return out;
}

// The documents as one JSON array, each written by `toJson`.
template <class Model>
QByteArray documentsJson(const QList<Model>& documents, QByteArray (*toJson)(const Model&)) {
    QByteArray out("[");
    for (qsizetype i = 0; i < documents.size(); ++i) {
        if (i) out += ',';
        out += toJson(documents.at(i));
    }
    return out + ']';
}

// The summaries are built on a worker from copies (written there as JSON text too), so a long period
// never stalls the window. `summarise` takes the JSON of the bills and of the returns.
template <class Model, class Summarise>
QCoro::Task<Summaries> summariesOnWorker(QList<Model> documents, QList<Model> returned,
                                         QByteArray (*toJson)(const Model&), Summarise summarise) {
    co_return co_await QtConcurrent::run(
        [documents = std::move(documents), returned = std::move(returned), toJson, summarise] {
            return summarise(documentsJson(documents, toJson), documentsJson(returned, toJson));
        });
}

// Shows what was built on `report`; a bad line is left out alone and the user hears of it once for
// the whole run.
template <class Report>
void showSummaries(Report& report, const Summaries& built) {
    report.accountWiseReports.set(built.accounts.entries);
    report.itemWiseReports.set(built.items.entries);
    if (built.accounts.skippedLines + built.items.skippedLines > 0)
        snackbarV2(AlertType::error, QStringLiteral("Smething is't right, Please contact support"));
}

}  // namespace kemora::dsr
