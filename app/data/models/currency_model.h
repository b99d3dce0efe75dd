// A currency that a location may use.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>

namespace kemora::currency_model {

struct CurrencyModel {
    std::optional<QString> id;
    std::optional<QString> smallestUnitName;  // names the fraction in amounts written in words
    std::optional<QString> name;
    std::optional<QString> shortName;  // code beside amounts and in print templates
    std::optional<QString> symbol;
    std::optional<bool> isDecimalsAllowed;

    KEMORA_RECORD(CurrencyModel);
};

// The JSON array text of "currency/all".
QList<CurrencyModel> currencyModelsFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::currency_model

namespace kemora {
using currency_model::CurrencyModel;
using currency_model::currencyModelsFromJson;
}  // namespace kemora
