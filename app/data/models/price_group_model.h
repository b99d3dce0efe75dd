// A price group: a named class of customers with its own sale prices.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>

namespace kemora::price_group_model {

struct PriceGroupModel {
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<bool> isActive;

    KEMORA_RECORD(PriceGroupModel);
};

QList<PriceGroupModel> priceGroupModelsFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::price_group_model

namespace kemora {
using price_group_model::PriceGroupModel;
using price_group_model::priceGroupModelsFromJson;
}  // namespace kemora
