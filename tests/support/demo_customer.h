// The demo business's customer the sale-side tests choose.
#pragma once

#include "app/data/models/account_model.h"

namespace kemora::test {

// Anil Kumar ("c-1"), as the customer picker hands him over.
inline AccountModel anilKumar() {
    AccountModel a;
    a.id = QStringLiteral("c-1");
    a.name = QStringLiteral("Anil Kumar");
    return a;
}

}  // namespace kemora::test
