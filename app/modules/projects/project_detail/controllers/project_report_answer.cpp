/*
 * Turns the report's data value into two optional lists: each key is checked for presence, written
 * back to compact JSON text and handed to the model's parser, and the entries are then sorted by
 * date.
 */
#include "app/modules/projects/project_detail/controllers/project_report_answer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kemora::project_detail {

namespace {
bool given(const QJsonValue& v) {
    return !v.isUndefined() && !v.isNull();
}
// toArray() gives an empty array for a string, a number or an object, so such a value becomes
// "[]".
QByteArray arrayText(const QJsonValue& v) {
    return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
}
}  // namespace

ProjectReportAnswer readProjectReport(const QJsonValue& data) {
    ProjectReportAnswer out;
    if (!data.isObject()) return out;
    const QJsonObject map = data.toObject();
    const QJsonValue aio = map.value(QStringLiteral("aioData"));
    if (given(aio)) {
        QList<LedgerAioItemModel> entries = ledgerAioItemModelFromJson(arrayText(aio));
        project_report_model::sortByDate(entries);
        out.entries = std::move(entries);
    }
    const QJsonValue summary = map.value(QStringLiteral("accountWiseSummary"));
    if (given(summary)) out.summaries = accountWiseSummaryModelsFromJson(arrayText(summary));
    return out;
}

}  // namespace kemora::project_detail
