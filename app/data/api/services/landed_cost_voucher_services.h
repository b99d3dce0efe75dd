// Landed cost vouchers; the list is of the session's current location.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/pagination_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class LandedCostVoucherServices {
public:
    LandedCostVoucherServices() = delete;

    // A page whose "docs" are landed cost vouchers.
    static QCoro::Task<std::optional<RecordPage<LandedCostVoucherModel>>> getVouchers(QueryParams query);
    static QCoro::Task<std::optional<LandedCostVoucherModel>> getVoucherData(QString voucherId);
    // The voucher as its record's writer makes it (every key it knows, sorted).
    static QCoro::Task<bool> postVoucher(const LandedCostVoucherModel& voucher);
    static QCoro::Task<bool> patchtVoucher(const LandedCostVoucherModel& voucher, QString voucherId);
    static QCoro::Task<bool> deleteVoucher(QString voucherId);
};

}  // namespace kemora
