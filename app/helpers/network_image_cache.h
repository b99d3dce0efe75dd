// Pictures from the server (partner logos, product images, punch photos) through one small disk
// cache. Only addresses the REST client accepts are fetched (https, or http to this computer);
// only bytes that decode as a picture are kept. The file name is a hash of the address, so an
// address never becomes a path.
#pragma once

#include <QCoro/QCoroTask>
#include <QImage>
#include <QString>
#include <functional>

namespace kemora {

class NetworkImageCache {
public:
    static QString folder();
    static QString pathFor(const QString& url);
    // The picture (from the cache, else fetched and stored); a null image when it cannot be had.
    // `progress` hears the bytes of a fetch as they come (received, whole size or -1).
    static QCoro::Task<QImage> load(QString url, std::function<void(qint64, qint64)> progress = {});
    // Test knob: where the cache lives (empty: the default under the user's cache folder).
    static void setFolder(const QString& folder);
};

}  // namespace kemora
