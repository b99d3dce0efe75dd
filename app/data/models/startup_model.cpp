/*
 * Writes the start-up checklist as one JSON object, with the lines and errors in their list order.
 * An empty checklist still has its "errors" and "itemLines" keys, holding empty arrays.
 */
#include "app/data/models/startup_model.h"

#include <QJsonArray>

namespace kemora {

QJsonObject StartupControllerModel::toJson() const {
    QJsonArray lines;
    for (const ItemLine& line : itemLines)
        lines.append(QJsonObject{{QStringLiteral("name"), line.name}, {QStringLiteral("status"), line.status}});
    return {{QStringLiteral("isLoading"), isLoading},
            {QStringLiteral("isCompleted"), isCompleted},
            {QStringLiteral("isError"), isError},
            {QStringLiteral("errors"), QJsonArray::fromStringList(errors)},
            {QStringLiteral("itemLines"), lines}};
}

}  // namespace kemora
