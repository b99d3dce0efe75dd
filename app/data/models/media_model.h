// Uploaded files as the server stores them, and the choice of a multi-select picker.
#pragma once

#include "app/data/models/record.h"

#include <QDateTime>
#include <QJsonValue>

namespace kemora::media_model {

// An uploaded file ("files" resource); users' pictures, note and meeting attachments nest it.
struct MediaModel {
    std::optional<QString> name;
    std::optional<QString> path;
    std::optional<QString> memeType;
    std::optional<QString> business;
    std::optional<QString> extension;
    std::optional<QString> originalName;
    std::optional<double> fileSize;  // kilobytes
    std::optional<QString> id;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<qint64> v;

    KEMORA_RECORD(MediaModel);
};

// An uploaded file as staff attachments carry it; its time stamp stays the server's text.
struct MediaFileModel {
    std::optional<QString> name;
    std::optional<QString> path;
    std::optional<QString> memeType;
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> createdAt;

    KEMORA_RECORD(MediaFileModel);
};

// One choice of a multi-select picker; pickers build it from a record, so it is never read.
struct MultiSelectItem {
    QJsonValue key;    // the text shown
    QJsonValue value;  // what the choice stands for, as a rule an id text

    KEMORA_RECORD(MultiSelectItem);
};

}  // namespace kemora::media_model

namespace kemora {
using media_model::MediaFileModel;
using media_model::MediaModel;
using media_model::MultiSelectItem;
}  // namespace kemora
