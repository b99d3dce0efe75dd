#pragma once

#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/tables/views/tables_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

#include <QPointer>

namespace kemora {

// The floor puts the order list in place first, whose pages colour the tables, then the tables
// themselves; both are the session's.
struct TablesBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<TablesController>(&build, Scope::Session);
        r.lazyPutIfMissing<OrdersController>(&point_of_sale_kit::newOrdersController, Scope::Session);
        if (r.isBuilt<TablesController>()) floor();
    }

    // The session's floor, registered when missing. One the touch till registered first (it only
    // reads the tables) gets the floor's dialog and routes here.
    static TablesController* floor() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<TablesController>(&build, Scope::Session);
        TablesController* c = r.find<TablesController>();
        if (c && !c->dialogHook) wire(c);
        return c;
    }

    static TablesController* build() {
        auto* c = new TablesController;
        wire(c);
        return c;
    }

    // The orders dialog of a busy table, and the routes the floor opens.
    static void wire(TablesController* c) {
        QPointer<TablesController> self(c);
        c->dialogHook = [self](const QList<OrderModel>& orders, bool small, bool medium) {
            if (self) tables::showOrdersDialog(self, orders, small, medium);
        };
        c->openRoute = [](const QString& route, const QVariant& arguments) {
            if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(route, arguments));
        };
    }
};

}  // namespace kemora
