/*
 * Loads the voucher series at start and on request; the list is replaced only if an answer came
 * and the controller still exists.
 */
#include "app/modules/voucher_series/controllers/voucher_series_controller.h"

#include "app/data/api/services/settings_services.h"

#include <QPointer>

namespace kemora {

void VoucherSeriesController::onInit() { getData(); }

QCoro::Task<> VoucherSeriesController::getData() {
    QPointer<VoucherSeriesController> self(this);
    auto loading = SettingsServices::getVoucherSeries();
    const auto series = co_await std::move(loading);
    if (!self || !series) co_return;
    voucherSeriesList.assign(*series);
}

}  // namespace kemora
