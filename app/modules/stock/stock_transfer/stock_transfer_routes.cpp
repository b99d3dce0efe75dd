// The stock transfers list, and the transfer form it pushes as a page of its own.
#include "app/modules/stock/stock_transfer/bindings/stock_transfer_binding.h"
#include "app/modules/stock/stock_transfer/views/stock_transfer_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/select_variation.h"

namespace kemora::stock_transfer {

void registerRoutes(ScreenRoutes& routes) {
    AddStockTransferController::chooseBatch = selectVariationHandlerView;
    AddStockTransferController::closeForm = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    StockTransferController::openForm = [](std::optional<StockTransferModel> transfer) {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        const QVariant arguments = transfer ? QVariant(QVariantList{true, QVariant::fromValue(*transfer)}) : QVariant();
        fire([](Navigator* nav, QVariant arguments) -> QCoro::Task<> {
            co_await nav->push([arguments] { return new AddStockTransferView(arguments); });
        }(nav, arguments));
    };
    routes.addPage(QStringLiteral("/stock-transfer"),
                   {.bind = &StockTransferBinding::dependencies, .page = [] { return new StockTransferView; }});
}

}  // namespace kemora::stock_transfer
