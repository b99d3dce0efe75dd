// The service's answer to a call it carried out: `{"success": true, "data": …}`.
#pragma once

#include <QJsonObject>
#include <QJsonValue>

namespace kemora::test {

inline QJsonObject ok(const QJsonValue& data) {
    return {{"success", true}, {"data", data}};
}

}  // namespace kemora::test
