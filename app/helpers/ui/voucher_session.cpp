/*
 * Gathers what the voucher helpers need from the registered controllers and leaves the work to
 * them, with a fallback when a controller is not registered.
 */
#include "app/helpers/ui/voucher_session.h"

#include "app/helpers/voucher_helper.h"
#include "app/modules/dashboard/controllers/userstate_controller.h"
#include "app/modules/voucher_series/controllers/voucher_series_controller.h"
#include "app/platform/registry.h"

namespace kemora {

namespace {
template <class T>
T* registered() {
    // The isRegistered test comes first so that an absent controller gives nullptr, which both
    // callers check.
    Registry& r = Registry::instance();
    return r.isRegistered<T>() ? r.find<T>() : nullptr;
}
}  // namespace

std::optional<VoucherSeriesModel> getVoucherSeriesHelper(const QString& type) {
    auto* series = registered<VoucherSeriesController>();
    if (!series) return std::nullopt;
    // Stays empty without a session or a role, and is passed on that way.
    QStringList roleSeries;
    if (auto* session = registered<UserstateController>()) {
        const UserModel& user = session->user.value();
        if (user.role) roleSeries = user.role->voucherSeries;
    }
    return pickVoucherSeries(type, series->voucherSeriesList.value(), roleSeries);
}

QString convertAmountToWords(double amount) {
    auto* session = registered<UserstateController>();
    // Without a session the words are built from a default CurrencyModel.
    CurrencyModel currency;
    if (session) currency = session->currency();
    return voucherAmountInWords(amount, currency);
}

}  // namespace kemora
