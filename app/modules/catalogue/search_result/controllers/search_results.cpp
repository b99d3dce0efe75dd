/*
 * Reads the search answer in whichever shape it comes and picks a card kind for each record,
 * keeping no state.
 */
#include "app/modules/catalogue/search_result/controllers/search_results.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace kemora::search_result {

namespace {
QList<LedgerAioItemModel> recordsOf(const QJsonArray& array) {
    QList<LedgerAioItemModel> list;
    for (const QJsonValue& v : array)
        if (v.isObject()) list << LedgerAioItemModel::fromJson(v.toObject());
    return list;
}
}  // namespace

QList<LedgerAioItemModel> searchResultsOf(const QVariant& argument) {
    const QJsonValue value = QJsonValue::fromVariant(argument);
    if (value.isArray()) return recordsOf(value.toArray());
    if (!value.isObject()) return {};
    const QJsonObject object = value.toObject();
    const QJsonValue data = object.value(QStringLiteral("data"));
    // Tested before the object itself counts as a record, so {"data": []} lists nothing instead of
    // one blank card. If "data" is missing or is neither a list nor an object, the outer object is
    // taken as the record.
    if (data.isArray()) return recordsOf(data.toArray());
    if (data.isObject()) return {LedgerAioItemModel::fromJson(data.toObject())};
    if (!object.isEmpty()) return {LedgerAioItemModel::fromJson(object)};
    return {};
}

ResultCard resultCardOf(const LedgerAioItemModel& record) {
    // A record without a type becomes a sale. The comparison is case-sensitive, so "Purchase"
    // becomes a sale too.
    const QString type = record.type.value_or(QString());
    if (type == QLatin1String("transaction")) return ResultCard::transaction;
    if (type == QLatin1String("purchase")) return ResultCard::purchase;
    return ResultCard::sale;
}

}  // namespace kemora::search_result
