#include "app/data/api/services/services_common.h"

#include "app/helpers/session_access.h"

namespace kemora::services {

void showFailure(bool answered, const FailText& fail) {
    if (fail.text.isEmpty() || ApiReq::answerAbandoned()) return;
    if (answered && fail.onNoAnswerOnly) return;
    snackbarV2(AlertType::error, fail.text);
}

QJsonValue dataOf(const ApiAnswer& answer) {
    if (!answer || !answer->isObject()) return QJsonValue(QJsonValue::Undefined);
    return answer->toObject().value(QStringLiteral("data"));
}

bool answerSuccess(const ApiAnswer& answer) {
    if (!answer || !answer->isObject()) return false;
    return answer->toObject().value(QStringLiteral("success")).toBool(false);
}

bool judge(const ApiAnswer& answer, Condition condition, const FailText& fail) {
    if (!answer) {
        showFailure(false, fail);
        return false;
    }
    bool ok = true;
    const QJsonObject object = answer->toObject();
    const QJsonValue success = object.value(QStringLiteral("success"));
    switch (condition) {
    case Condition::answered: break;
    case Condition::successTrue: ok = answer->isObject() && success.isBool() && success.toBool(); break;
    case Condition::successNotFalse: ok = !(success.isBool() && !success.toBool()); break;
    case Condition::dataNotNull: {
        const QJsonValue data = dataOf(answer);
        ok = !data.isUndefined() && !data.isNull();
        break;
    }
    }
    if (!ok) showFailure(true, fail);
    return ok;
}

bool flagAnswer(const ApiAnswer& answer, const FailText& fail) { return judge(answer, Condition::answered, fail); }
bool flagSuccess(const ApiAnswer& answer, const FailText& fail) { return judge(answer, Condition::successTrue, fail); }
bool flagNotRefused(const ApiAnswer& answer, const FailText& fail) {
    return judge(answer, Condition::successNotFalse, fail);
}

std::optional<QJsonValue> rawData(const ApiAnswer& answer, const FailText& fail, Condition condition) {
    if (!judge(answer, condition, fail)) return std::nullopt;
    const QJsonValue data = dataOf(answer);
    return data.isUndefined() ? QJsonValue(QJsonValue::Null) : data;
}

QString responseText(const ApiAnswer& answer) {
    if (!answer || !answer->isObject()) return {};
    return answer->toObject().value(QStringLiteral("response")).toString();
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
        params.add(QStringLiteral("sort"),
                   sortField + QLatin1Char(':') +
                       (ascending ? QStringLiteral("ascending") : QStringLiteral("descending")));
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
