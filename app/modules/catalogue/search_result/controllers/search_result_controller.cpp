#include "app/modules/catalogue/search_result/controllers/search_result_controller.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kemora {

namespace {
QList<LedgerAioItemModel> recordsOf(const QJsonArray& array) {
    QList<LedgerAioItemModel> list;
    for (const QJsonValue& v : array)
        if (v.isObject()) list << LedgerAioItemModel::fromJson(v.toObject());
    return list;
}
}  // namespace

void SearchResultController::setArguments(const QVariant& arguments) {
    const QJsonValue value = QJsonValue::fromVariant(arguments);
    if (value.isArray()) {
        results.assign(recordsOf(value.toArray()));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        const QJsonValue data = object.value(QStringLiteral("data"));
        if (data.isArray()) results.assign(recordsOf(data.toArray()));
        else if (data.isObject()) results.assign({LedgerAioItemModel::fromJson(data.toObject())});
        else if (!object.isEmpty()) results.assign({LedgerAioItemModel::fromJson(object)});
        else results.clear();
    } else {
        results.clear();
    }
}

}  // namespace kemora
