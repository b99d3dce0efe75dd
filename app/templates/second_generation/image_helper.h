// The pictures of second-generation templates: the local cache of their web images and the image
// element of a page. See docs/template_engine_v2.md.
#pragma once

#include "app/data/models/template_model.h"

#include <QCoro/QCoroTask>

namespace kemora::templates::second_generation::image_helper {

// At most this many bytes are fetched for one picture.
constexpr qint64 kMaxImageBytes = 10 * 1024 * 1024;
// Time allowed for the whole cache step (every picture is fetched at once), at its nominal length
// (timing::scaled applies); a test knob.
int imageTimeoutMs();  // 30 s
void setImageTimeoutMs(int ms);

// Makes sure every picture is on this machine: a copy named by a hash of its URL inside `cacheFolder`
// (empty: Documents/Kemora/.cache) is reused, else the URL is fetched (https only; loopback http for
// tests; all side by side under one deadline), checked to be a picture and written under a temporary name that is
// renamed into place. The result lists, in input order, the entries that have a copy, with "devicePath" the copy's
// path; a picture that cannot be had is left out (its node then draws an empty box). The input is not changed.
QCoro::Task<QList<ExternalImage>> cacheExternalImages(QList<ExternalImage> images, QString cacheFolder = {});

// The cache folder a document uses: `folder`, or Documents/Kemora/.cache when empty.
QString cacheFolderOr(const QString& folder);

}  // namespace kemora::templates::second_generation::image_helper
