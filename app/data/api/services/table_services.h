// Restaurant tables and table groups.
#pragma once

#include "app/data/models/order_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class TableServices {
public:
    TableServices() = delete;

    static QCoro::Task<std::optional<QList<TableModel>>> getTables();
    static QCoro::Task<bool> createTable(QString json);
    static QCoro::Task<bool> updateTable(QString json);
    static QCoro::Task<std::optional<QList<TableGroupModel>>> getTableGroups();
    static QCoro::Task<bool> createTableGroup(QString json);
    static QCoro::Task<bool> updateTableGroup(QString json);
};

}  // namespace kemora
