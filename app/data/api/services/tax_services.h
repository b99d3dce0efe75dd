// The tax schemes of the business's country.
#pragma once

#include "app/data/models/tax_scheme_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

namespace kemora {

class TaxServices {
public:
    TaxServices() = delete;

    // Asked with the session's business country ("country=" with nothing when it has none).
    static QCoro::Task<std::optional<QList<TaxSchemeModel>>> getTaxSchemes();
};

}  // namespace kemora
