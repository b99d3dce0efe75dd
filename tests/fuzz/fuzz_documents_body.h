// The body shared by the document records fuzzer and its corpus replay test: the readers of the
// documents the server pages through (sales, purchases, quotations, orders, bookings, job sheets,
// spares, transactions, vouchers, stock vouchers, landed cost, production, bills of material, HRM,
// CRM, tasks and reminders) are fed the same bytes, each as one record, as a list and as a page,
// with the write → read → write check of record_round_trip.h.
#pragma once

#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/booking_model.h"
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/crm_settings_model.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/production_voucher_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/spare_part_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/data/models/task_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/voucher_model.h"
#include "tests/fuzz/record_round_trip.h"

namespace kemora::fuzz {

inline void feedDocuments(const QByteArray& data) {
    feedOne<SaleModel>(data);
    feedOne<PurchaseModel>(data);
    feedOne<QuotationModel>(data);
    feedOne<OrderModel>(data);
    feedOne<KotModel>(data);
    feedOne<TableModel>(data);
    feedOne<TableGroupModel>(data);
    feedOne<BookingModel>(data);
    feedOne<JobSheetModel>(data);
    feedOne<JobSheetBundleModel>(data);
    feedOne<SpareRequestModel>(data);
    feedOne<SparesUsedModel>(data);
    feedOne<TransactionModel>(data);
    feedOne<DayRegisterModel>(data);
    feedOne<CostCentreModel>(data);
    feedOne<CostCategoryModel>(data);
    feedOne<VoucherModel>(data);
    feedOne<VoucherSeriesModel>(data);
    feedOne<BbmSettlementModel>(data);
    feedOne<PhysicalStockVoucher>(data);
    feedOne<StockJournalVoucherModel>(data);
    feedOne<StockTransferModel>(data);
    feedOne<LandedCostVoucherModel>(data);
    feedOne<ExpenseModel>(data);
    feedOne<ExpenseCategoryModel>(data);
    feedOne<ProductionVoucherModel>(data);
    feedOne<BillOfMaterialModel>(data);
    feedOne<HrmUserModel>(data);
    feedOne<HrmDepartmentModel>(data);
    feedOne<HrmShiftModel>(data);
    feedOne<HrmAttendanceModel>(data);
    feedOne<HrmAttendancePunchModel>(data);
    feedOne<MyPortalDashboardDataModel>(data);
    feedOne<CrmContactModel>(data);
    feedOne<CrmNoteModel>(data);
    feedOne<CrmFollowUpLogModel>(data);
    feedOne<MeetingModel>(data);
    feedOne<PipeLineModel>(data);
    feedOne<crm_pipeline_model::StageModel>(data);
    feedOne<StageItemModel>(data);
    feedOne<CrmSettingsModel>(data);
    feedOne<CrmDashboardModel>(data);
    feedOne<TaskModel>(data);
    feedOne<TaskGroupModel>(data);
    feedOne<TaskStageModel>(data);
    feedOne<ReminderModel>(data);
}

}  // namespace kemora::fuzz
