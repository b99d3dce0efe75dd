/*
 * Describes the restaurant records to the JSON layer and links orders to tickets and tables. Text
 * from the server becomes lists of records through the reading functions; kotFromOrder then
 * derives a ticket from an order, and attachOrdersToTables spreads orders over tables that were
 * read separately. The functions keep no state between calls apart from the field lists, which are
 * built once on first use.
 */
#include "app/data/models/order_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::order_model {

namespace {

const FieldList<TableGroupModel>& groupFields() {
    using M = TableGroupModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("name", &M::name),
        field("location", &M::location),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    return list;
}

// The table's `orders` member is left out on purpose: it is filled by attachOrdersToTables and is
// neither read nor written. Listing it would also make the JSON nest in circles, since an order
// lists its tables.
const FieldList<TableModel>& tableFields() {
    using M = TableModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("name", &M::name),
        field("shape", &M::shape),
        field("chairs", &M::chairs),
        field("parentGroup", &M::parentGroup),
    };
    return list;
}

// Only `date` is marked localTime(); the two server time stamps are not. Keep that difference when
// adding a date field.
const FieldList<OrderModel>& orderFields() {
    using M = OrderModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("invoiceId", &M::invoiceId).dropIdText(),
        field("location", &M::location),
        field("isCompleted", &M::isCompleted),
        field("table", &M::table),
        field("date", &M::date).localTime(),
        field("customer", &M::customer),
        field("isInvoicePrinted", &M::isInvoicePrinted),
        field("isPaid", &M::isPaid),
        field("status", &M::status),
        field("orderType", &M::orderType),
        field("isKotPrinted", &M::isKotPrinted),
        field("isCanceled", &M::isCanceled),
        field("orderNo", &M::orderNo),
        field("taxableValue", &M::taxableValue),
        field("taxValue", &M::taxValue),
        field("finalTotal", &M::finalTotal),
        field("staffNote", &M::staffNote),
        field("addedBy", &M::addedBy),
        field("staff", &M::staff),
        field("itemLines", &M::itemLines),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("kotNos", &M::kotNos),
    };
    return list;
}

const FieldList<OrderItem>& orderItemFields() {
    using M = OrderItem;
    static const FieldList<M> list{
        field("name", &M::name),
        field("quantity", &M::quantity),
        field("productId", &M::productId),
        field("variationId", &M::variationId),
        field("printer", &M::printer),
        field("itemNote", &M::itemNote),
        field("variationName", &M::variationName),
        field("isCompleted", &M::isCompleted),
        field("isCancelled", &M::isCancelled),
        field("_id", &M::id),
    };
    return list;
}

// A ticket nests its whole order, while `orderItems` holds just this ticket's items. `createdAt`
// is read from the server but left out when a ticket is written.
const FieldList<KotModel>& kotFields() {
    using M = KotModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("order", &M::order),
        field("isCancelled", &M::isCancelled),
        field("isCompleted", &M::isCompleted),
        field("kotNo", &M::kotNo),
        field("status", &M::status),
        field("date", &M::date).localTime(),
        field("orderItems", &M::orderItems),
        field("notes", &M::notes),
        field("createdAt", &M::createdAt).readOnly(),
    };
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(TableGroupModel, groupFields)
KEMORA_RECORD_IMPL(TableModel, tableFields)
KEMORA_RECORD_IMPL(OrderModel, orderFields)
KEMORA_RECORD_IMPL(OrderItem, orderItemFields)
KEMORA_RECORD_IMPL(KotModel, kotFields)

QList<OrderModel> orderModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<OrderModel>(text, context);
}
// Writes a single order, whereas orderModelsFromJson reads a list, so the two are not mirror
// images.
QByteArray orderModelToJson(const OrderModel& order) {
    return recordToJsonText(order);
}
QList<KotModel> kotModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<KotModel>(text, context);
}
QList<TableModel> tableModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<TableModel>(text, context);
}
QList<TableGroupModel> tableGroupModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<TableGroupModel>(text, context);
}
// Fills only what a printed ticket takes from the order. The ticket's own id, business, location,
// status and notes stay unset, as do each item's product id, variation and note, so a caller that
// needs them must set them afterwards.
KotModel kotFromOrder(const OrderModel& order) {
    KotModel kot;
    for (const sale_model::ItemLine& line : order.itemLines) {
        OrderItem item;
        item.name = line.product ? line.product->name.value_or(QString()) : QString();
        item.quantity = line.quantity;
        item.isCompleted = false;
        item.isCancelled = false;
        kot.orderItems.append(std::move(item));
    }
    kot.order = order;
    kot.date = order.date;
    // Numbers "12" and "13" give "12, 13". An order without ticket numbers gives a present but
    // empty text, not an absent one.
    kot.kotNo = order.kotNos.join(QStringLiteral(", "));
    return kot;
}

// Matches by id because an order carries its own table records, separate from the entries of
// `tables`. An order that spans two tables is added to both; one whose tables are not in the list
// is added nowhere.
void attachOrdersToTables(QList<TableModel>& tables, const QList<OrderModel>& orders) {
    // Clearing first lets the function run again after a refresh without listing an order twice
    // from the earlier run.
    for (TableModel& table : tables) table.orders.clear();
    for (const OrderModel& order : orders) {
        if (!order.table) continue;
        for (const TableModel& taken : *order.table) {
            // Two absent optionals compare equal, so without this check a table lacking an id
            // would match any listed table that also lacks one.
            if (!taken.id) continue;
            const std::optional<QString> group = taken.parentGroup ? taken.parentGroup->id : std::nullopt;
            for (TableModel& table : tables) {
                if (table.id != taken.id) continue;
                // Groups rule a table out only when both sides name one and they differ. A taken
                // table in group A skips the same id in group B, but still matches an entry with
                // no group.
                if (group && table.parentGroup && table.parentGroup->id && table.parentGroup->id != group) continue;
                table.orders.append(order);
                // Ends the search for this taken table at its first match; the loop then goes on
                // to the order's next table.
                break;
            }
        }
    }
}

}  // namespace kemora::order_model
