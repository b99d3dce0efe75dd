#include "app/helpers/voucher_helper.h"

#include "app/templates/template_values_core.h"

#include <cmath>

namespace kemora {

std::optional<VoucherSeriesModel> pickVoucherSeries(const QString& type, const QList<VoucherSeriesModel>& loaded,
                                                    const QStringList& roleSeriesIds) {
    QList<VoucherSeriesModel> candidates;
    for (const VoucherSeriesModel& s : loaded)
        if (s.type && *s.type == type) candidates << s;

    QList<VoucherSeriesModel> allowed;
    for (const QString& id : roleSeriesIds) {
        for (const VoucherSeriesModel& s : candidates) {
            if (s.id && *s.id == id) {
                allowed << s;
                break;
            }
        }
    }
    // A role that names no series of this type may use every series of it.
    if (!allowed.isEmpty()) candidates = allowed;
    if (candidates.isEmpty()) return std::nullopt;
    for (const VoucherSeriesModel& s : candidates)
        if (s.isDefault.value_or(false)) return s;
    return candidates.first();
}

QString voucherAmountInWords(double amount, const CurrencyModel& currency) {
    // Rounding is symmetric (half away from zero), so the magnitude rounds as the amount would.
    return templates::template_values::convertAmountToWords(std::fabs(amount), currency);
}

namespace {
QString modeOf(const Box<AccountModel>& account) {
    if (!account || !account->type) return QStringLiteral("N/A");
    if (*account->type == QLatin1String("Cash-in-hand")) return QStringLiteral("Cash");
    if (*account->type == QLatin1String("Bank Accounts")) return QStringLiteral("Bank");
    return QStringLiteral("N/A");
}
}  // namespace

QString getVoucherMode(const VoucherModel& voucher) {
    const QString type = voucher.type.value_or(QString()).toLower();
    if (!voucher.transactionLines || voucher.transactionLines->isEmpty()) return QStringLiteral("N/A");
    const TransactionModel& first = voucher.transactionLines->first();
    if (type == QLatin1String("payment")) return modeOf(first.from);
    if (type == QLatin1String("receipt")) return modeOf(first.to);
    return QStringLiteral("N/A");
}

}  // namespace kemora
