// A list request's own query as its tests compare it: the keys and values, decoded, in the order
// sent ("key=value"), without the location and the paging the list services add.
#pragma once

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace kemora::test {

inline QStringList sentParts(const QUrlQuery& query) {
    QStringList out;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        if (key != QLatin1String("location") && key != QLatin1String("pageNo") && key != QLatin1String("limit"))
            out << key + QLatin1Char('=') + value;
    return out;
}

}  // namespace kemora::test
