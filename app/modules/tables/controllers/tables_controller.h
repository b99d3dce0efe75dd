// The restaurant tables of the business; registered by the point-of-sale screen when it opens.
// The table picker reads the list and never changes it.
#pragma once

#include "app/data/models/order_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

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

    void onInit() override;
    // Reloads the tables; on failure the list stays as it was.
    QCoro::Task<> getTables();
    // A live order change: for each table of `order`, found by "_id" (and by group when the order's
    // table names one), drops the order with the same "_id" and appends `order`.
    void setTableOrder(const OrderModel& order);
    // The groups' names, one per group of `tablesByGroup` whose first table names its group.
    QStringList getTableGroups() const;
    // A loaded order page: every table's orders become those of `orders` that name it.
    void setTableOrders(const QList<OrderModel>& orders);

private:
    void regroup();
};

}  // namespace kemora
