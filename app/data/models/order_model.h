// The restaurant side: orders with their tables, kitchen order tickets, tables and table groups.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/record.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>

namespace kemora::order_model {

// A group (area) of tables.
struct TableGroupModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> location;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(TableGroupModel);
};

struct OrderModel;

struct TableModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> name;
    std::optional<QString> shape;  // "Rectangle" from the table form
    std::optional<qint64> chairs;
    Box<TableGroupModel> parentGroup;
    QList<OrderModel> orders;  // not in JSON: the open orders that the tables screen attaches

    KEMORA_RECORD(TableModel);
};

struct OrderModel {
    std::optional<QString> id;
    std::optional<QString> business;
    Box<sale_model::SaleModel> invoiceId;  // the sale that billed it; an id text is kept raw and written back
    std::optional<QString> location;
    std::optional<bool> isCompleted;
    std::optional<QList<TableModel>> table;  // a list, despite the key
    std::optional<QDateTime> date;
    Box<AccountModel> customer;
    std::optional<bool> isInvoicePrinted;
    std::optional<bool> isPaid;
    std::optional<QString> status;     // "Pending With Kitchen" from the point of sale
    std::optional<QString> orderType;  // "Dine In", "Delivery" or "Take Away"
    std::optional<bool> isKotPrinted;
    std::optional<bool> isCanceled;  // one l on orders
    std::optional<QString> orderNo;
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<double> finalTotal;
    QJsonValue staffNote;  // kept as it came
    Box<UserModel> addedBy;
    Box<UserModel> staff;
    QList<sale_model::ItemLine> itemLines;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    QStringList kotNos;

    KEMORA_RECORD(OrderModel);
};

// One item of a kitchen ticket.
struct OrderItem {
    std::optional<QString> name;
    std::optional<double> quantity;
    std::optional<QString> productId;
    std::optional<QString> variationId;
    std::optional<QString> printer;
    std::optional<QString> itemNote;
    std::optional<QString> variationName;
    std::optional<bool> isCompleted;
    std::optional<bool> isCancelled;
    std::optional<QString> id;

    KEMORA_RECORD(OrderItem);
};

// A kitchen order ticket: one batch of an order's items sent to the kitchen.
struct KotModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    Box<OrderModel> order;
    std::optional<bool> isCancelled;  // two l on tickets
    std::optional<bool> isCompleted;
    std::optional<QString> kotNo;
    std::optional<QString> status;
    std::optional<QDateTime> date;
    QList<OrderItem> orderItems;
    QJsonArray notes;
    std::optional<QDateTime> createdAt;  // read only

    KEMORA_RECORD(KotModel);
};

QList<OrderModel> orderModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray orderModelToJson(const OrderModel& order);
// JSON array texts (singular names, list results).
QList<KotModel> kotModelFromJson(const QByteArray& text, ReadContext context = {});
QList<TableModel> tableModelFromJson(const QByteArray& text, ReadContext context = {});
QList<TableGroupModel> tableGroupModelFromJson(const QByteArray& text, ReadContext context = {});

// The ticket printed from an order: one item per order line (the product's name, empty without a
// product; the line's quantity; not completed, not cancelled), the order, its date and its ticket
// numbers joined by ", ".
KotModel kotFromOrder(const OrderModel& order);

// Empties every table's orders, then adds each order to the tables of its "table" list, matched by
// "_id" (and by group when the order's table names one).
void attachOrdersToTables(QList<TableModel>& tables, const QList<OrderModel>& orders);

}  // namespace kemora::order_model

namespace kemora {
using order_model::KotModel;
using order_model::kotModelFromJson;
using order_model::OrderModel;
using order_model::orderModelsFromJson;
using order_model::orderModelToJson;
using order_model::TableGroupModel;
using order_model::tableGroupModelFromJson;
using order_model::TableModel;
using order_model::tableModelFromJson;
}  // namespace kemora
