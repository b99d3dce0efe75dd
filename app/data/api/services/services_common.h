// The conventions that every services class shares: how an answer of the REST client is judged,
// how "data" becomes records, which failure toast an operation adds, and how list queries are
// composed. A services operation is then a few lines:
//
//   static QCoro::Task<std::optional<QList<RepairStatusModel>>> getStatuses() {
//       const ApiAnswer answer = co_await ApiReq::get("repair/status/get/all");
//       co_return services::listFromData<RepairStatusModel>(answer, FailText::always("Status fetching Failed"));
//   }
//
// No exception crosses an operation: failure is told by the result and by the toasts, the
// REST client's first, then the operation's own.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/api/base_api.h"
#include "app/data/api/services/fail_text.h"
#include "app/data/models/record.h"
#include "app/data/models/record_text.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/release_off_window.h"
#include "app/platform/toasts.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>

namespace kemora {

namespace services {

// A body as it goes on the wire: the object's compact JSON text.
QByteArray jsonBody(const QJsonObject& body);
// A record's body: its own writer's text, compact.
template <class T>
requires requires(const T& record) {
    QJsonObject(record.toJson());
}
QByteArray jsonBody(const T& record) {
    return jsonBody(QJsonObject(record.toJson()));
}
// The body that names one record by its id: {"_id":…}.
QByteArray idBody(const QString& id);
// A file sent to the shared "files" route, filed under `folder` (its "data" field {"folder":…}).
QCoro::Task<ApiAnswer> uploadFile(QString filePath, QString folder);

// The condition a result puts on an answer besides having come at all.
enum class Condition {
    answered,         // an answer came
    successTrue,      // and its "success" is the boolean true (missing: failure)
    successNotFalse,  // and its "success" is anything but false (missing: success)
    dataNotNull,      // and its "data" is present and not null
};

// The one rule of every answer: an answer whose "success" is the boolean false (or the text
// "false", which some routes send for it) is a refusal
// whatever else it holds (a "data", a record, a condition it would meet); the result is "not
// saved" (false, no record, nothing) and one error toast tells why (`showRefusal`). An answer
// without "success" is judged by the result's condition as it always was, and one that fails it is
// told as well (`showFailure`): a call that ends with no result is never silent.

// True when the answer came, was not refused and meets `condition`. On failure shows `fail` as
// its rules say; a refusal shows the server's reason instead (`showRefusal`).
bool judge(const ApiAnswer& answer, Condition condition, const FailText& fail);
// Shows the operation's own text for a failure of the given kind (no answer or failed condition).
// An answer that came and gives no result is never silent: without a text of its own for it, the
// user reads "Something is wrong".
void showFailure(bool answered, const FailText& fail);
// True when `answer` is an object whose "success" is the boolean false (or the text "false").
bool refusedBySuccess(const QJsonValue& answer);
// The one toast of a refusal: the server's "response" ("message" without one), else the
// operation's own text (unless it is for a missing answer only), else "Something is wrong".
// Nothing when the request's owner went away.
void showRefusal(const ApiAnswer& answer, const FailText& fail = {});

// The answer's "data" (undefined when the answer is not an object or has no "data").
QJsonValue dataOf(const ApiAnswer& answer);
// The answer's "success" as the server sent it; false when absent or not a boolean.
bool answerSuccess(const ApiAnswer& answer);

// Done on any answer that was not refused.
bool flagAnswer(const ApiAnswer& answer, const FailText& fail = {});
// Done only when "success" is true.
bool flagSuccess(const ApiAnswer& answer, const FailText& fail = {});
// Done unless refused (the same as flagAnswer; kept for the operations that name the rule).
bool flagNotRefused(const ApiAnswer& answer, const FailText& fail = {});
// The "data" value itself (null when the answer has none); nothing when refused.
std::optional<QJsonValue> rawData(const ApiAnswer& answer, const FailText& fail = {},
                                  Condition condition = Condition::answered);

// A list of records from a JSON array, each element read by T::fromJson, in array order.
// An element that is not an object is skipped, as the record layer's list readers do. A long list
// is read in parts on several threads, so T::fromJson must touch nothing but its argument.
template <class T>
QList<T> readList(const QJsonArray& array) {
    QList<T> out;
    records::readListInParts(
        array.size(), out, ReadContext{}, [&array](qsizetype i, QList<T>& list, const ReadContext&) {
            const QJsonValue element = array.at(i);
            if (!element.isObject()) return;
            const QJsonObject object = element.toObject();
            if constexpr (requires { T::fromJson(object, ReadContext{}); })
                list.emplaceBack(records::ReadInPlace<T>{object, {}});  // made in its slot, not moved in
            else
                list.append(T::fromJson(object));
        });
    return out;
}

enum class DataShape { object, array };

// The records of the JSON array text `text`, as readList reads the decoded array (the same records,
// elements that are not objects skipped alike); nothing when the text must be decoded instead.
template <class T>
std::optional<QList<T>> readListText(const QByteArray& text) {
    if constexpr (requires(records::JsonText & in, ReadContext c) { T::fromJsonText(in, c); }) {
        QList<T> out;
        const auto readOne = [](qsizetype, records::JsonText& in, QList<T>& list, const ReadContext& c) {
            if (in.kind() != records::JsonText::Object) {
                in.skipValue();
                return;
            }
            list.emplaceBack(records::ReadTextInPlace<T>{in, c});  // made in its slot, not moved in
        };
        if (records::readFromText(text, ReadContext{}, [&](records::JsonText& in, const ReadContext& c) {
                if (in.kind() != records::JsonText::Array) throw records::TextFallback{};
                if (in.enterArray()) records::readElementsText(in, out, c, readOne);
            }))
            return out;
    }
    return std::nullopt;
}

// The records of the answer's "data" array: from its text where the answer is kept as text and the
// records read so, else from the decoded array. The same records either way.
template <class T>
QList<T> readDataList(const ApiAnswer& answer);

// The "data" that records are read from (a record, a page, a list): present when the answer came,
// was not refused ("success" false, whatever "data" it carries), meets `condition` and holds "data"
// of `shape`. An answer that came but gives nothing is never silent when it was refused (as
// `showRefusal` says) or has the wrong shape (not an object, or a "data" of another kind: the
// operation's own text, else "Something is wrong"). A "data" null or missing, or another unmet
// condition, shows the operation's own text as its rules say.
std::optional<QJsonValue> recordData(const ApiAnswer& answer, Condition condition, const FailText& fail,
                                     DataShape shape);
// The same judgement, toasts and all, without the "data" itself: an answer kept as text is not
// parsed for it, so its records can be read from the text.
bool hasRecordData(const ApiAnswer& answer, Condition condition, const FailText& fail, DataShape shape);

// One record read by T::fromJson from the "data" object.
template <class T>
std::optional<T> modelFromData(const ApiAnswer& answer, const FailText& fail = {},
                               Condition condition = Condition::answered) {
    const std::optional<QJsonValue> data = recordData(answer, condition, fail, DataShape::object);
    if (!data) return std::nullopt;
    return T::fromJson(data->toObject());
}

// A page (PaginationModel and the like) is read the same way as one record.
template <class Page>
std::optional<Page> pageFromData(const ApiAnswer& answer, const FailText& fail = {},
                                 Condition condition = Condition::answered) {
    return modelFromData<Page>(answer, fail, condition);
}

// The answer's "response" text ("message" when it has no "response"); empty when it has neither.
QString responseText(const ApiAnswer& answer);

// For operations that announce their own success: without an answer, false silently (the REST
// client has spoken); when "success" is true, the success toast `successText` and true; any other
// answer is a failure told by an error toast with the server's "response" ("Something is wrong"
// when it has none), and false. A refusal is never announced as a success. An empty
// `successText` leaves the success message to the caller.
bool announceSuccess(const ApiAnswer& answer, const QString& successText);

// What a deleted voucher of any area announces.
inline const QString kVoucherDeleted = QStringLiteral("Voucher Has Been Deleted");

// The records of the "data" array, in order. An empty array is an empty list, not a failure.
template <class T>
std::optional<QList<T>> listFromData(const ApiAnswer& answer, const FailText& fail = {},
                                     Condition condition = Condition::answered) {
    const std::optional<QJsonValue> data = recordData(answer, condition, fail, DataShape::array);
    if (!data) return std::nullopt;
    return readList<T>(data->toArray());
}

// As listFromData, with the records built on a worker thread so that a large answer never stalls
// the window; the REST client has already decoded it off the window, so the answer is read once.
// Every list load goes through here. The answer is handed over (pass it with std::move): the worker
// that builds the records also frees the decoded tree, so neither costs the window thread.
// T::fromJson must touch nothing but its argument.
template <class T>
QCoro::Task<std::optional<QList<T>>> listFromDataInBackground(ApiAnswer answer, FailText fail = {},
                                                              Condition condition = Condition::answered) {
    // Checked here (the failure texts are the window's), read and freed on the worker.
    if (!hasRecordData(answer, condition, fail, DataShape::array)) {
        releaseOffWindow(std::move(answer));
        co_return std::nullopt;
    }
    // Implicitly shared JSON may be handed to another thread and read there while no other copy
    // is touched; this frame keeps none.
    QFuture<QList<T>> future = QtConcurrent::run([answer = std::move(answer)]() mutable {
        QList<T> records = readDataList<T>(answer);
        answer.reset();
        return records;
    });
    co_return co_await future;
}

template <class T>
QList<T> readDataList(const ApiAnswer& answer) {
    if (const QByteArray text = answer.dataText(); !text.isEmpty()) {
        if (std::optional<QList<T>> records = readListText<T>(text)) return std::move(*records);
    }
    return readList<T>(dataOf(answer).toArray());
}

// The query keys of the paged lists, in the order the server reads them: "pageNo" and "limit"
// always; "search", "sort", "filter", "from", "to" and "location" only when set.
struct ListQuery {
    struct Filter {
        QString column;  // "all" for the all-columns filter
        QString kind;    // the grid's filter title: "Contains", "Equals", ...
        QString value;
    };
    QString pageNo = QStringLiteral("1");
    QString limit = QStringLiteral("10");
    QString search;
    QString sortField;  // empty: no column sorted
    bool ascending = true;
    QList<Filter> filters;
    QString from;
    QString to;
    QStringList locations;

    QueryParams toParams() const;
};

// `path` with the key "location" = the session's current location id (empty when none), after
// the keys already on it.
ApiPath withSessionLocation(ApiPath path);

}  // namespace services
// A grid's sort and filters as a server list's query takes them: "sort" = "<key>:ascending|descending";
// "filter" = "<key>:<kind>:<value>,…", grouped by column in the order of each column's first filter,
// entry order within one, as one value (percent-encoded whole, so a typed "&" or "," never splits it).
// `kind` names a filter type as that list's server reads it. Gives the filters sent, as the filter
// panels remember them (empty when none).
FilterMaps addGridQuery(QueryParams& q, const std::optional<GridSort>& sort, const QList<GridFilter>& filters,
                        QString (*kind)(GridFilterType));
// "Contains" for the contains filter, else the grid's own title: the kinds the catalogue, sales and cost
// lists' servers read.
QString serverFilterTypeTitle(GridFilterType type);

}  // namespace kemora
