#include "app/platform/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kemora {

QByteArray jsonValueText(const QJsonValue& value) {
    // Written inside a one-item array, whose brackets are then dropped: the writer's own escaping.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray orderedJsonObjectText(const QList<QPair<QString, QJsonValue>>& entries) {
    QByteArray out("{");
    for (const auto& [key, value] : entries) {
        if (out.size() > 1) out += ',';
        out += jsonValueText(key) + ':' + jsonValueText(value);
    }
    return out + '}';
}

}  // namespace kemora
