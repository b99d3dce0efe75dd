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

// Four groups, one fuzz target each over the shared corpus: every input through the readers and
// writers of all 46 types made libFuzzer's bookkeeping of rare features most of a run.

// Sales, purchases, quotations, restaurant orders, bookings, job sheets and spares.
inline void feedTradeDocuments(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<SaleModel>(input);
    feedOne<PurchaseModel>(input);
    feedOne<QuotationModel>(input);
    feedOne<OrderModel>(input);
    feedOne<KotModel>(input);
    feedOne<TableModel>(input);
    feedOne<TableGroupModel>(input);
    feedOne<BookingModel>(input);
    feedOne<JobSheetModel>(input);
    feedOne<JobSheetBundleModel>(input);
    feedOne<SpareRequestModel>(input);
    feedOne<SparesUsedModel>(input);
}

// Transactions, day registers, cost masters, vouchers, stock vouchers, landed cost and expenses.
inline void feedVoucherDocuments(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<TransactionModel>(input);
    feedOne<DayRegisterModel>(input);
    feedOne<CostCentreModel>(input);
    feedOne<CostCategoryModel>(input);
    feedOne<VoucherModel>(input);
    feedOne<VoucherSeriesModel>(input);
    feedOne<BbmSettlementModel>(input);
    feedOne<PhysicalStockVoucher>(input);
    feedOne<StockJournalVoucherModel>(input);
    feedOne<StockTransferModel>(input);
    feedOne<LandedCostVoucherModel>(input);
    feedOne<ExpenseModel>(input);
    feedOne<ExpenseCategoryModel>(input);
}

// Production, bills of material and HRM.
inline void feedStaffDocuments(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<ProductionVoucherModel>(input);
    feedOne<BillOfMaterialModel>(input);
    feedOne<HrmUserModel>(input);
    feedOne<HrmDepartmentModel>(input);
    feedOne<HrmShiftModel>(input);
    feedOne<HrmAttendanceModel>(input);
    feedOne<HrmAttendancePunchModel>(input);
    feedOne<MyPortalDashboardDataModel>(input);
}

// CRM, tasks and reminders.
inline void feedCrmDocuments(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<CrmContactModel>(input);
    feedOne<CrmNoteModel>(input);
    feedOne<CrmFollowUpLogModel>(input);
    feedOne<MeetingModel>(input);
    feedOne<PipeLineModel>(input);
    feedOne<crm_pipeline_model::StageModel>(input);
    feedOne<StageItemModel>(input);
    feedOne<CrmSettingsModel>(input);
    feedOne<CrmDashboardModel>(input);
    feedOne<TaskModel>(input);
    feedOne<TaskGroupModel>(input);
    feedOne<TaskStageModel>(input);
    feedOne<ReminderModel>(input);
}

// Every group: what the corpus replay test feeds.
inline void feedDocuments(const QByteArray& data) {
    feedTradeDocuments(data);
    feedVoucherDocuments(data);
    feedStaffDocuments(data);
    feedCrmDocuments(data);
}

}  // namespace kemora::fuzz
