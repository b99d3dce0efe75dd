// Bills of materials and production vouchers. A save or delete the server answers without
// "success" true is told with the server's "response" (never silence); a request that got no
// answer is told by the REST client.
#pragma once

#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/production_voucher_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class ManufacturingServices {
public:
    ManufacturingServices() = delete;

    // Pages whose "docs" the screens read as bills of materials / production vouchers.
    static QCoro::Task<std::optional<RecordPage<BillOfMaterialModel>>> getBoms();
    static QCoro::Task<bool> createBom(const BillOfMaterialModel& bill);
    static QCoro::Task<bool> updateBom(const BillOfMaterialModel& bill, QString billId);
    static QCoro::Task<std::optional<RecordPage<ProductionVoucherModel>>> getVouchers();
    static QCoro::Task<bool> createVoucher(const ProductionVoucherModel& voucher);
    static QCoro::Task<bool> updateVoucher(const ProductionVoucherModel& voucher, QString voucherId);
    static QCoro::Task<bool> deleteVoucher(QString voucherId);
};

}  // namespace kemora
