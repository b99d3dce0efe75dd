// The voucher helpers over the session: the loaded numbering series and the user's role, and the
// session currency's names.
#pragma once

#include "app/data/models/voucher_model.h"

#include <QString>
#include <optional>

namespace kemora::documents_kit {

// The series a new document of `type` takes (see pickVoucherSeries): from the series loaded by
// VoucherSeriesController and the ids the signed-in user's role lists. Nothing when none is loaded.
std::optional<VoucherSeriesModel> getVoucherSeriesHelper(const QString& type);

// The amount in words with the session currency's names (see voucherAmountInWords).
QString convertAmountToWords(double amount);

}  // namespace kemora::documents_kit
