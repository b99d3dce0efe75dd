/*
 * Reads and writes tables and their groups over two routes, "table" and "table/group", where the
 * HTTP verb alone tells loading, creating and updating apart. The loads build their records on a
 * worker thread; the writes send the whole record and give true only when "success" is true.
 */
#include "app/data/api/services/table_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<QList<TableModel>>> TableServices::getTables() {
    ApiAnswer answer = co_await ApiReq::getRecords("table");
    // The answer is moved so that this frame keeps no copy while the worker reads and frees it.
    co_return co_await services::listFromDataInBackground<TableModel>(std::move(answer),
                                                                      FailText::always("Table Get Failed"));
}

QCoro::Task<bool> TableServices::createTable(const TableModel& table) {
    const ApiAnswer answer = co_await ApiReq::post("table", jsonBody(table));
    // This text is for a missing answer only. A refusal shows the server's reason, and an answer
    // without "success" reads "Something is wrong".
    co_return flagSuccess(answer, FailText::onNoAnswer("Table Creating Failed"));
}

QCoro::Task<bool> TableServices::updateTable(const TableModel& table) {
    const ApiAnswer answer = co_await ApiReq::patch("table", jsonBody(table));
    co_return flagSuccess(answer, FailText::onNoAnswer("Table Update Failed"));
}

QCoro::Task<std::optional<QList<TableGroupModel>>> TableServices::getTableGroups() {
    ApiAnswer answer = co_await ApiReq::getRecords("table/group");
    co_return co_await services::listFromDataInBackground<TableGroupModel>(std::move(answer),
                                                                           FailText::always("Table Group Get Failed"));
}

QCoro::Task<bool> TableServices::createTableGroup(const TableGroupModel& group) {
    const ApiAnswer answer = co_await ApiReq::post("table/group", jsonBody(group));
    co_return flagSuccess(answer, FailText::onNoAnswer("Table Group Creating Failed"));
}

QCoro::Task<bool> TableServices::updateTableGroup(const TableGroupModel& group) {
    const ApiAnswer answer = co_await ApiReq::patch("table/group", jsonBody(group));
    co_return flagSuccess(answer, FailText::onNoAnswer("Table Group Update Failed"));
}

}  // namespace kemora
