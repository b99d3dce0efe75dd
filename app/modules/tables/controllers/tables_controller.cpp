#include "app/modules/tables/controllers/tables_controller.h"

#include "app/data/api/services/table_services.h"

#include <QPointer>

namespace kemora {

void TablesController::onInit() { getTables(); }

QCoro::Task<> TablesController::getTables() {
    QPointer<TablesController> self(this);
    auto loading = TableServices::getTables();
    const auto tables = co_await std::move(loading);
    if (!self || !tables) co_return;
    this->tables.assign(*tables);
}

}  // namespace kemora
