// Sales, drafts, sales returns and the cash-register day.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class PosServices {
public:
    PosServices() = delete;

    static QCoro::Task<std::optional<SaleModel>> postSale(const SaleModel& sale);
    static QCoro::Task<std::optional<SaleModel>> editSale(const SaleModel& sale);
    static QCoro::Task<std::optional<SaleModel>> draftSale(const SaleModel& sale);
    // The caller's keys, then "location".
    static QCoro::Task<std::optional<RecordPage<SaleModel>>> getSales(QString locationId, QueryParams query);
    static QCoro::Task<std::optional<RecordPage<SaleModel>>> getSalesDraft(QueryParams query);
    // `query` is "id" = sale id.
    static QCoro::Task<std::optional<SaleModel>> getSaleData(QueryParams query);
    // Only with the permission "Delete Sales"; true only when the server confirms the deletion.
    static QCoro::Task<bool> deleteSale(const QString& saleId);
    static QCoro::Task<bool> deleteSaleDraft(const QString& draftId);
    static QCoro::Task<bool> postSaleReturn(const SaleModel& saleReturn);
    static QCoro::Task<bool> editSaleReturn(const SaleModel& saleReturn);
    // Announces "Success" itself, and only when the server confirms.
    static QCoro::Task<bool> deleteSaleReturn(const QString& returnId);

    // The open day register; nothing when there is none ("data" null).
    static QCoro::Task<std::optional<DayRegisterModel>> getDayRegister();
    static QCoro::Task<std::optional<QList<DayRegisterModel>>> getDayRegisters();
    // The day register's bodies are put together from the form's fields.
    static QCoro::Task<std::optional<DayRegisterModel>> openDayRegister(const QJsonObject& body);
    static QCoro::Task<bool> closeDayRegister(const QJsonObject& body);
    static QCoro::Task<bool> updateDayRegister(const QJsonObject& body);
};

}  // namespace kemora
