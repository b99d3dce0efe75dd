// The restaurant tables of the business; registered by the point-of-sale screen when it opens.
// The table picker reads the list and never changes it.
#pragma once

#include "app/data/models/order_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

class OrdersController;

// The tables of one table group, keyed by the group's "_id".
struct TableGroupTables {
    QString groupId;
    QList<TableModel> tables;
};

class TablesController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<TableModel> tables;
    // The tables by group, the groups in the order in which each one's first table comes in `tables`;
    // a table without a group (or whose group has no "_id") is in none. Follows `tables`.
    RxList<TableGroupTables> tablesByGroup;
    Rx<bool> isLoading{false};      // a table load under way
    Rx<int> selectedGroupIndex{0};  // the group shown by the floor; kept over a reload

    // The tables of the group at `selectedGroupIndex`; empty when it no longer fits the groups.
    QList<TableModel> selectedGroupTables() const;

    void onInit() override;
    // Reloads the tables; on failure the list stays as it was. The orders of a registered
    // OrdersController are attached again at once, so busy tables stay busy over a reload.
    QCoro::Task<> getTables();
    // A live order change: for each table of `order`, found by "_id" (and by group when the order's
    // table names one), drops the order with the same "_id" and appends `order`.
    void setTableOrder(const OrderModel& order);
    // The groups' names, one per group of `tablesByGroup` whose first table names its group.
    QStringList getTableGroups() const;
    // A loaded order page: every table's orders become those of `orders` that name it.
    void setTableOrders(const QList<OrderModel>& orders);

    // The running orders of one table in the orders dialog; `small` and `medium` name the window
    // class of the calling layout (the dialog's inset). Shown by `dialogHook`.
    void showDialogBox(const QList<OrderModel>& orders, bool small, bool medium);
    // Set by the floor's binding: the orders dialog, and the navigator's opening of a named route
    // (tests record here).
    std::function<void(const QList<OrderModel>& orders, bool small, bool medium)> dialogHook;
    std::function<void(const QString& route, const QVariant& arguments)> openRoute;
    // Opens a named route with arguments through `openRoute`.
    void navigate(const QString& route, const QVariant& arguments = {});

    // The point-of-sale arguments of a new restaurant order holding `table` alone:
    // ["/pos-v2", false, none, true, false, order].
    static QVariantList freeTableArguments(const TableModel& table);
    // Those of an existing order: ["/pos-v2", has a sale, the sale or none, true, true, order].
    static QVariantList orderArguments(const OrderModel& order);
    // A tap on a free table: a registered point of sale is dropped at once, so that it starts
    // afresh, and "/pos-v2" opens on a new order for the table 200 ms later.
    void openFreeTable(const TableModel& table);
    // "View" of an order card: "No Permission" when the user may not open it, else as above on the order.
    void openOrder(const OrderModel& order);

private:
    void openPosAfresh(QVariantList arguments);
    void regroup();
};

namespace point_of_sale_kit {

// The order list as every place that registers it builds it: routes opened by the navigator, and its
// loaded pages and live changes reaching the floor when one is built.
OrdersController* newOrdersController();

}  // namespace point_of_sale_kit

}  // namespace kemora
