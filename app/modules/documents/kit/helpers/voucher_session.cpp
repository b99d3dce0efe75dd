/*
 * Supplies the voucher helpers with what the running program holds: the loaded series, the user's
 * role and the session's currency.
 */
#include "app/modules/documents/kit/helpers/voucher_session.h"

#include "app/helpers/voucher_helper.h"
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"

namespace kemora::documents_kit {

std::optional<VoucherSeriesModel> getVoucherSeriesHelper(const QString& type) {
    auto* series = Registry::instance().findIfRegistered<VoucherSeriesController>();
    if (!series) return std::nullopt;
    // Stays empty without a session or a role; the choice is still left to pickVoucherSeries.
    QStringList roleSeries;
    if (auto* session = SessionState::current()) {
        const UserModel& user = session->user.value();
        if (user.role) roleSeries = user.role->voucherSeries;
    }
    return pickVoucherSeries(type, series->voucherSeriesList.value(), roleSeries);
}

QString convertAmountToWords(double amount) {
    auto* session = SessionState::current();
    // Without a session the words are made with a default-constructed currency.
    CurrencyModel currency;
    if (session) currency = session->currency();
    return voucherAmountInWords(amount, currency);
}

}  // namespace kemora::documents_kit
