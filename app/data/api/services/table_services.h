// Restaurant tables and table groups.
#pragma once

#include "app/data/models/order_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

// Holds no state and cannot be created; the result of each call carries its outcome.
class TableServices {
public:
    TableServices() = delete;

    // An empty list means there are no tables, nothing means that the load failed.
    static QCoro::Task<std::optional<QList<TableModel>>> getTables();
    static QCoro::Task<bool> createTable(const TableModel& table);
    // The request path carries no id, only the record is sent.
    static QCoro::Task<bool> updateTable(const TableModel& table);
    static QCoro::Task<std::optional<QList<TableGroupModel>>> getTableGroups();
    static QCoro::Task<bool> createTableGroup(const TableGroupModel& group);
    static QCoro::Task<bool> updateTableGroup(const TableGroupModel& group);
};

}  // namespace kemora
