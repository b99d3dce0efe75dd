#include "app/data/api/services/services_common.h"

#include "app/data/api/failure_path.h"

#include "app/platform/session_access.h"

namespace kemora::services {

void showFailure(bool answered, const FailText& fail) {
    if (ApiReq::answerAbandoned()) return;
    if (!answered) {
        // The REST client has told why; the operation's own text follows where it has one, but not
        // after the client's failure path ("Failed, Please try again"): a broken transfer is told once.
        if (!fail.text.isEmpty() && !failurePathTold()) snackbarV2(AlertType::error, fail.text);
        return;
    }
    // An answer that neither refused nor gave what was asked: never silent, unless it says "none".
    if (fail.emptyIsNone) return;
    const QString own = fail.onNoAnswerOnly ? QString() : fail.text;
    snackbarV2(AlertType::error, own.isEmpty() ? ApiReq::somethingWrongText() : own);
}

QJsonValue dataOf(const ApiAnswer& answer) {
    return answer.member(QLatin1StringView("data"));
}

bool answerSuccess(const ApiAnswer& answer) {
    return answer.member(QLatin1StringView("success")).toBool(false);
}

namespace {

// A "success" that says no: the boolean false, or the text "false" some routes send in its place
// (taken as the refusal it means, never as a record that looks saved).
bool saysNo(const QJsonValue& success) {
    if (success.isBool()) return !success.toBool();
    return success.isString() && success.toString().trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

// Whether an answer that came meets `condition`. Its members are looked at, "data" only for its kind:
// an answer kept as text is not parsed for this.
bool meets(const ApiAnswer& answer, Condition condition) {
    const QJsonValue success = answer.member(QLatin1StringView("success"));
    switch (condition) {
        case Condition::answered:
            return true;
        case Condition::successTrue:
            return answer.isObject() && success.isBool() && success.toBool();
        case Condition::successNotFalse:
            return !saysNo(success);
        case Condition::dataNotNull: {
            const QJsonValue::Type data = answer.memberType(QLatin1StringView("data"));
            return data != QJsonValue::Undefined && data != QJsonValue::Null;
        }
    }
    return true;
}

bool refused(const ApiAnswer& answer) {
    return saysNo(answer.member(QLatin1StringView("success")));
}

}  // namespace

QByteArray jsonBody(const QJsonObject& body) {
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QByteArray idBody(const QString& id) {
    return jsonBody(QJsonObject{{QStringLiteral("_id"), id}});
}

QCoro::Task<ApiAnswer> uploadFile(QString filePath, QString folder) {
    const QString data = QString::fromUtf8(jsonBody(QJsonObject{{QStringLiteral("folder"), folder}}));
    co_return co_await ApiReq::postFormData("files", QStringLiteral("theFile"), std::move(filePath), data);
}

bool refusedBySuccess(const QJsonValue& answer) {
    if (!answer.isObject()) return false;
    return saysNo(answer.toObject().value(QStringLiteral("success")));
}

void showRefusal(const ApiAnswer& answer, const FailText& fail) {
    if (ApiReq::answerAbandoned()) return;
    // The server's reason first: the operation's own text is for when it gives none.
    QString message = responseText(answer).trimmed();
    if (message.isEmpty() && !fail.onNoAnswerOnly) message = fail.text;
    if (message.isEmpty()) message = ApiReq::somethingWrongText();
    snackbarV2(AlertType::error, message);
}

bool judge(const ApiAnswer& answer, Condition condition, const FailText& fail) {
    if (!answer) {
        showFailure(false, fail);
        return false;
    }
    // A false "success" is a refusal whatever else the answer holds and whatever the operation
    // asks of it: nothing was kept, and the user is told why, once.
    if (refused(answer)) {
        showRefusal(answer, fail);
        return false;
    }
    const bool ok = meets(answer, condition);
    if (!ok) showFailure(true, fail);
    return ok;
}

bool hasRecordData(const ApiAnswer& answer, Condition condition, const FailText& fail, DataShape shape) {
    if (!answer) {
        showFailure(false, fail);
        return false;
    }
    const QJsonValue::Type data = answer.memberType(QLatin1StringView("data"));
    const bool shaped = data == (shape == DataShape::array ? QJsonValue::Array : QJsonValue::Object);
    // A refused answer that carries the record it would have made must not look saved.
    if (refused(answer)) {
        showRefusal(answer, fail);
        return false;
    }
    if (shaped && meets(answer, condition)) return true;

    const bool misshapen = !answer.isObject() || (data != QJsonValue::Undefined && data != QJsonValue::Null && !shaped);
    if (!misshapen) {
        showFailure(true, fail);
        return false;
    }
    // An answer of the wrong shape is never silent.
    if (ApiReq::answerAbandoned()) return false;
    QString message = fail.onNoAnswerOnly ? QString() : fail.text;
    if (message.isEmpty()) message = ApiReq::somethingWrongText();
    snackbarV2(AlertType::error, message);
    return false;
}

std::optional<QJsonValue> recordData(const ApiAnswer& answer, Condition condition, const FailText& fail,
                                     DataShape shape) {
    if (!hasRecordData(answer, condition, fail, shape)) return std::nullopt;
    return dataOf(answer);
}

bool flagAnswer(const ApiAnswer& answer, const FailText& fail) {
    return judge(answer, Condition::answered, fail);
}
bool flagSuccess(const ApiAnswer& answer, const FailText& fail) {
    return judge(answer, Condition::successTrue, fail);
}
bool flagNotRefused(const ApiAnswer& answer, const FailText& fail) {
    return judge(answer, Condition::successNotFalse, fail);
}

std::optional<QJsonValue> rawData(const ApiAnswer& answer, const FailText& fail, Condition condition) {
    if (!judge(answer, condition, fail)) return std::nullopt;
    const QJsonValue data = dataOf(answer);
    return data.isUndefined() ? QJsonValue(QJsonValue::Null) : data;
}

QString responseText(const ApiAnswer& answer) {
    // Some routes give their reason as "message" instead.
    const QJsonValue response = answer.member(QLatin1StringView("response"));
    return (response.isUndefined() ? answer.member(QLatin1StringView("message")) : response).toString();
}

bool announceSuccess(const ApiAnswer& answer, const QString& successText) {
    if (!answer) return false;
    if (answerSuccess(answer)) {
        if (!successText.isEmpty()) snackbarV2(AlertType::success, successText);
        return true;
    }
    const QString response = responseText(answer).trimmed();
    snackbarV2(AlertType::error, response.isEmpty() ? ApiReq::somethingWrongText() : response);
    return false;
}

QueryParams ListQuery::toParams() const {
    QueryParams params;
    params.add(QStringLiteral("pageNo"), pageNo);
    params.add(QStringLiteral("limit"), limit);
    params.addIfSet(QStringLiteral("search"), search);
    if (!sortField.isEmpty())
        params.add(
            QStringLiteral("sort"),
            sortField + QLatin1Char(':') + (ascending ? QStringLiteral("ascending") : QStringLiteral("descending")));
    if (!filters.isEmpty()) {
        QStringList entries;
        for (const Filter& f : filters) entries << f.column + QLatin1Char(':') + f.kind + QLatin1Char(':') + f.value;
        params.add(QStringLiteral("filter"), entries.join(QLatin1Char(',')));
    }
    params.addIfSet(QStringLiteral("from"), from);
    params.addIfSet(QStringLiteral("to"), to);
    params.addIfSet(QStringLiteral("location"), locations.join(QLatin1Char(',')));
    return params;
}

ApiPath withSessionLocation(ApiPath path) {
    path.query(QStringLiteral("location"), SessionAccess::currentLocationId());
    return path;
}

}  // namespace kemora::services

namespace kemora {

FilterMaps addGridQuery(QueryParams& q, const std::optional<GridSort>& sort, const QList<GridFilter>& filters,
                        QString (*kind)(GridFilterType)) {
    if (sort && sort->direction != SortDirection::none)
        q.add(QStringLiteral("sort"), sort->key + QLatin1Char(':') +
                                          (sort->direction == SortDirection::ascending ? QStringLiteral("ascending")
                                                                                       : QStringLiteral("descending")));
    FilterMaps sent;
    if (filters.isEmpty()) return sent;
    QStringList keys;
    for (const GridFilter& f : filters)
        if (!keys.contains(f.columnKey)) keys << f.columnKey;
    QStringList entries;
    for (const QString& key : keys)
        for (const GridFilter& f : filters) {
            if (f.columnKey != key) continue;
            const QString title = kind(f.type);
            entries << key + QLatin1Char(':') + title + QLatin1Char(':') + f.value;
            sent.append({{key, {title, f.value}}});
        }
    q.add(QStringLiteral("filter"), entries.join(QLatin1Char(',')));
    return sent;
}

QString serverFilterTypeTitle(GridFilterType type) {
    return type == GridFilterType::contains ? QStringLiteral("Contains") : filterTypeTitle(type);
}

}  // namespace kemora
