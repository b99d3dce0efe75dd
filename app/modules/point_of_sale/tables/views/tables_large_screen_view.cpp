/*
 * Builds the right-aligned row of four buttons that floorLayout puts in the bar of medium and
 * large windows. Three of them open another screen through the controller's navigate, and the last
 * one refilters the order list found in the registry. The row keeps no state of its own.
 */
#include "app/modules/point_of_sale/tables/views/tables_large_screen_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/buttons.h"

#include <QHBoxLayout>
#include <QPointer>

namespace kemora::tables {

QWidget* TablesLargeScreenView::topButtons(TablesController* floor, QWidget* parent) {
    // A tap can come after the controller is gone, so the handlers hold a guarded pointer and then
    // do nothing.
    QPointer<TablesController> c(floor);
    auto go = [c](const QString& route, const QVariant& arguments = {}) {
        if (c) c->navigate(route, arguments);
    };
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("tablesTopButtons"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    const QColor fill = withOpacity(ThemeHelper::primaryColor(), 0.1);
    // A width of 0 leaves the button at its own size. An empty title also drops the gap, so the
    // refresh icon stands alone.
    auto add = [&](const QString& title, IconKind icon, int width, Action tap, const char* name) {
        auto* b =
            new IconButtonTo(fill, inkColor(), ThemeHelper::primaryColor(), std::move(tap),
                             {.title = title, .icon = icon, .gap = title.isEmpty() ? 0 : 6, .showBorder = true}, box);
        b->setObjectName(QString::fromLatin1(name));
        if (width > 0) b->setFixedWidth(width);
        row->addWidget(b);
    };
    add(
        QStringLiteral("POS"), IconKind::cart, 0,
        [go] { go(QStringLiteral("/pos-v2"), OrdersController::newOrderPosArguments()); }, "tablesPos");
    add(
        QStringLiteral("ALL ORDERS"), IconKind::none, 160, [go] { go(QStringLiteral("/orders")); }, "tablesAllOrders");
    add(
        QStringLiteral("SETTINGS"), IconKind::none, 160, [go] { go(QStringLiteral("/table-management")); },
        "tablesSettings");
    add(
        QString(), IconKind::refresh, 0,
        [] {
            Registry& r = Registry::instance();
            // Without a registered order list the tap does nothing, as find is not reached.
            if (r.isRegistered<OrdersController>())
                if (OrdersController* c = r.find<OrdersController>()) c->filterHandle(0);
        },
        "tablesRefresh");
    return box;
}

}  // namespace kemora::tables
