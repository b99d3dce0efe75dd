// The general file upload; the caller names the folder.
#pragma once

#include "app/data/models/media_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class MediaFilervices {
public:
    MediaFilervices() = delete;

    // `data` is the "data" field's JSON text ({"folder": folder name}).
    static QCoro::Task<std::optional<MediaModel>> imageUpload(QString data, QString filePath);
};

}  // namespace kemora
