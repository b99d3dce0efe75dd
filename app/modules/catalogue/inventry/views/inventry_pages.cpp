#include "app/modules/catalogue/inventry/views/inventry_pages.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"

namespace kemora::inventry {

InventryController* inventory() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<InventryController>()) return r.put<InventryController>();
    return r.find<InventryController>();
}

QCoro::Task<> exportGridToExcel(QString title, GridSnapshot grid) {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    co_await ExportHelper().plutoToExcel(std::move(title), std::move(grid), {}, business);
}

}  // namespace kemora::inventry
