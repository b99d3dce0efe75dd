#include "app/modules/documents/kit/controllers/voucher_series_controller.h"

#include "app/data/api/services/settings_services.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

void VoucherSeriesController::onInit() {
    // The forms preselect from this list: it follows the location the user works at.
    if (SessionState* s = SessionState::current())
        s->selectedLocation.subscribe(this, [this] {
            auto task = getData();
            Q_UNUSED(task);
        });
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> VoucherSeriesController::getData() {
    QPointer<VoucherSeriesController> self(this);
    const quint64 number = ++m_load;
    isLoading.set(true);
    auto loading = SettingsServices::getVoucherSeries();
    const auto series = co_await std::move(loading);
    // The answer for a location left meanwhile is set aside.
    if (!self || number != m_load) co_return;
    if (series) voucherSeriesList.assign(*series);
    isLoading.set(false);
}

QCoro::Task<> VoucherSeriesController::applyDefault(QString id) {
    QPointer<VoucherSeriesController> self(this);
    isLoading.set(true);
    co_await SettingsServices::applyDefualtVoucherSeries(id);
    if (!self) co_return;
    co_await getData();
}

}  // namespace kemora
