// A product brand.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::brand_model {

struct BrandModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> image;
    std::optional<QString> business;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(BrandModel);
};

QList<BrandModel> brandModelsFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::brand_model

namespace kemora {
using brand_model::BrandModel;
using brand_model::brandModelsFromJson;
}  // namespace kemora
