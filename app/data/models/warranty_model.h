// A warranty term; it only comes nested in a product and goes back unchanged.
#pragma once

#include "app/data/models/record.h"

#include <QDateTime>

namespace kemora::warranty_model {

struct WarrantyModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<qint64> value;
    std::optional<QString> type;
    std::optional<QString> business;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(WarrantyModel);
};

}  // namespace kemora::warranty_model

namespace kemora {
using warranty_model::WarrantyModel;
}  // namespace kemora
