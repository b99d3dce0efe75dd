// Variation types of the business (a size, a colour) and the name/value pairs that ledger item lines
// carry.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace kemora::variation_model {

struct VariationModel {
    std::optional<QString> id;
    std::optional<QString> uId;
    std::optional<QString> business;
    std::optional<QString> name;
    QStringList itemLines;        // the type's values, in order
    std::optional<bool> isFixed;  // true: a value must be one of itemLines
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(VariationModel);
};

struct VariationDatum {
    std::optional<QString> name;
    std::optional<QString> value;

    KEMORA_RECORD(VariationDatum);
};

// Despite its singular name: the JSON array text gives the list of variation types.
QList<VariationModel> variationModelFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::variation_model

namespace kemora {
using variation_model::VariationDatum;
using variation_model::VariationModel;
using variation_model::variationModelFromJson;
}  // namespace kemora
