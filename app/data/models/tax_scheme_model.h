// A named tax rate of the business's country, in percent.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::tax_scheme_model {

struct TaxSchemeModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<double> value;  // percent: 18 means 18 %
    std::optional<bool> isGeneral;
    std::optional<bool> isMargin;
    std::optional<bool> isComposition;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(TaxSchemeModel);
};

QList<TaxSchemeModel> taxSchemeModelsFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::tax_scheme_model

namespace kemora {
using tax_scheme_model::TaxSchemeModel;
using tax_scheme_model::taxSchemeModelsFromJson;
}  // namespace kemora
