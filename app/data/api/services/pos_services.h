// Sales, drafts, sales returns and the cash-register day.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class PosServices {
public:
    PosServices() = delete;

    static QCoro::Task<std::optional<SaleModel>> postSale(QString json);
    static QCoro::Task<std::optional<SaleModel>> editSale(QString json);
    static QCoro::Task<std::optional<SaleModel>> draftSale(QString json);
    // The caller's keys, then "location".
    static QCoro::Task<std::optional<RecordPage<SaleModel>>> getSales(QString locationId, QueryParams query);
    static QCoro::Task<std::optional<RecordPage<SaleModel>>> getSalesDraft(QueryParams query);
    // `query` is "id" = sale id.
    static QCoro::Task<std::optional<SaleModel>> getSaleData(QueryParams query);
    // Only with the permission "Delete Sales"; true only when the server confirms the deletion.
    static QCoro::Task<bool> deleteSale(QString json);
    static QCoro::Task<bool> deleteSaleDraft(QString json);
    static QCoro::Task<bool> postSaleReturn(QString json);
    static QCoro::Task<bool> editSaleReturn(QString json);
    // Announces "Success" itself, and only when the server confirms.
    static QCoro::Task<bool> deleteSaleReturn(QString json);

    // The open day register; nothing when there is none ("data" null).
    static QCoro::Task<std::optional<DayRegisterModel>> getDayRegister();
    static QCoro::Task<std::optional<QList<DayRegisterModel>>> getDayRegisters();
    static QCoro::Task<std::optional<DayRegisterModel>> openDayRegister(QString json);
    static QCoro::Task<bool> closeDayRegister(QString json);
    static QCoro::Task<bool> updateDayRegister(QString json);
};

}  // namespace kemora
