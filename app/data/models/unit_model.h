// A unit of measure.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::unit_model {

// An unset member stays distinct from an empty text or false, so each reader chooses its own
// fallback.
struct UnitModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> shortName;  // shown beside quantities
    // Test the value, not the optional: one that holds false still converts to true.
    std::optional<bool> isDecimalsAllowed;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(UnitModel);
};

QList<UnitModel> unitModelsFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::unit_model

namespace kemora {
using unit_model::UnitModel;
using unit_model::unitModelsFromJson;
}  // namespace kemora
