// JSON written as text where a QJsonDocument cannot say what a body needs: a lone value (a document
// holds only an object or an array), and an object whose keys keep the order given (QJsonObject sorts
// them, and some of the server's bodies are compared as they were always sent).
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

namespace kemora {

// The standard writer's compact text of one value: "a\"b", 1.5, true, null, {"k":1}.
QByteArray jsonValueText(const QJsonValue& value);
// An object of these keys in this order, each key and value written as jsonValueText writes it.
QByteArray orderedJsonObjectText(const QList<QPair<QString, QJsonValue>>& entries);

}  // namespace kemora
