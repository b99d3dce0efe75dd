// What documents and entry forms share about vouchers: the numbering series a new document takes,
// the words of an amount, and whether a payment or receipt went through cash or a bank. Pure
// functions; the session forms (the loaded series, the role, the currency) are in
// app/modules/vouchers/voucher_series/helpers/voucher_session.h.
#pragma once

#include "app/data/models/currency_model.h"
#include "app/data/models/voucher_model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kemora {

// The series a new document of `type` ("Payment Voucher", "Job Sheet", …) is numbered with: among the
// loaded series of that type, those the role lists (in the role's order) when it lists any of them,
// else all of them; then the first marked default, else the first. Nothing when none is loaded.
std::optional<VoucherSeriesModel> pickVoucherSeries(const QString& type, const QList<VoucherSeriesModel>& loaded,
                                                    const QStringList& roleSeriesIds);

// An amount in English words with the currency's names, rounded to the smallest unit first:
// 2.50 Rupee/Paisa gives "two Rupees and fifty Paisa", 0.75 "seventy five Paisa", 2.995 "three Rupees".
// A negative amount gives the words of its absolute value; zero gives the empty text.
QString voucherAmountInWords(double amount, const CurrencyModel& currency);

// "Cash" or "Bank" from the cash side of a payment (the first line's "from") or a receipt (its "to");
// "N/A" for any other voucher, one without lines, or an account of another type.
QString getVoucherMode(const VoucherModel& voucher);

}  // namespace kemora
