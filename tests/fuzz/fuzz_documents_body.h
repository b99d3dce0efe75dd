// The body shared by the document records fuzzer and its corpus replay test: the readers of the
// documents the server pages through (sales, purchases, quotations, orders, bookings, job sheets,
// spares, transactions, vouchers, stock vouchers, landed cost, production, bills of material, HRM,
// CRM, tasks and reminders), the report records, the masters and the projects are fed the same bytes, each as one
// record, as a list and as a page, with the write → read → write check of record_round_trip.h.
#pragma once

#include "app/data/models/bill_list_report_model.h"
#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/booking_model.h"
#include "app/data/models/brand_model.h"
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/crm_settings_model.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/dsep_report_data_model.h"
#include "app/data/models/financial_year_model.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/hsn_summary_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kemora_partner_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/lead_source_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/pluto_export_template_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/printer_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/production_voucher_model.h"
#include "app/data/models/profit_loss_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/project_report_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/repair_master_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sales_profit_model.h"
#include "app/data/models/spare_part_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/data/models/stock_summary_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/data/models/task_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/data/models/theme_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/trial_balance_model.h"
#include "app/data/models/unit_model.h"
#include "app/data/models/user_device_model.h"
#include "app/data/models/user_role_model.h"
#include "app/data/models/variation_model.h"
#include "app/data/models/voucher_model.h"
#include "app/data/models/warranty_model.h"
#include "tests/fuzz/record_round_trip.h"

namespace kemora::fuzz {

// Eight groups of 8 to 21 types, one fuzz target each over the shared corpus: every input through the
// readers and writers of all the types (46 when there was one target) made libFuzzer's bookkeeping of
// rare features most of a run.

// Sales, purchases, quotations, restaurant orders, bookings, job sheets and spares.
inline void feedTradeDocuments(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<SaleModel>(input);
    feedOne<PurchaseModel>(input);
    feedOne<PurchaseListEntry>(input);  // the purchase list's lighter reading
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

// The report records: the statements (profit and loss, trial balance, DSEP) ...
inline void feedStatementDocuments(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<profit_loss_model::ProfitLossModel>(input);
    feedOne<profit_loss_model::Sales>(input);
    feedOne<profit_loss_model::Purchases>(input);
    feedOne<profit_loss_model::Payments>(input);
    feedOne<profit_loss_model::ExpensePurchases>(input);
    feedOne<profit_loss_model::Expenses>(input);
    feedOne<profit_loss_model::Income>(input);
    feedOne<profit_loss_model::PaymentsDatum>(input);
    feedOne<profit_loss_model::IncomeDatum>(input);
    feedOne<profit_loss_model::ExpensePurchasesDatum>(input);
    feedOne<trial_balance_model::TrialBalanceModel>(input);
    feedOne<trial_balance_model::SubItem>(input);
    feedOne<dsep_report_data_model::DsepReportDataModel>(input);
    feedOne<dsep_report_data_model::PrimaryTable>(input);
    feedOne<dsep_report_data_model::PaymentAccount>(input);
}

// ... and the report lists: sales profit, stock summary, stock movement ledger, HSN summary, bill
// list, account-wise summary and the all-in-one ledger.
inline void feedReportDocuments(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<sales_profit_model::SalesProfitModel>(input);
    feedOne<sales_profit_model::ItemWise>(input);
    feedOne<sales_profit_model::BillWise>(input);
    feedOne<stock_summary_model::StockSummaryModel>(input);
    feedOne<stock_movement_ledger_item_model::StockMovementLedgerItemModel>(input);
    feedOne<stock_movement_ledger_item_model::StockMovementLedgerItemVariation>(input);
    feedOne<hsn_summary_model::HsnSummaryModel>(input);
    feedOne<bill_list_report_model::BillListReportModel>(input);
    feedOne<project_report_model::AccountWiseSummaryModel>(input);
    feedOne<ledger_aio_item_model::LedgerAioItemModel>(input);
    feedOne<ledger_aio_item_model::From>(input);
    feedOne<ledger_aio_item_model::ItemLine>(input);
    feedOne<ledger_aio_item_model::ProjectLine>(input);
}

// The repair masters (devices, check lists, models, status, accessories, suggestions, WhatsApp
// templates), price groups, printers, export templates, the user's device, variation data and the
// media and multi-select items.
inline void feedMasterDocuments(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<repair_master_model::RepairDeviceModel>(input);
    feedOne<repair_master_model::RepairCheckListModel>(input);
    feedOne<repair_master_model::RepairDeviceModelModel>(input);
    feedOne<repair_master_model::WhatsappTemplateApi>(input);
    feedOne<repair_master_model::RepairStatusModel>(input);
    feedOne<repair_master_model::RepairAccessoriesModel>(input);
    feedOne<repair_master_model::RepairSuggestionModel>(input);
    feedOne<price_group_model::PriceGroupModel>(input);
    feedOne<printer_model::PrinterModel>(input);
    feedOne<pluto_export_template_model::PlutoExportTemplateModel>(input);
    feedOne<user_device_model::UserDeviceModel>(input);
    feedOne<variation_model::VariationModel>(input);
    feedOne<variation_model::VariationDatum>(input);
    feedOne<media_model::MediaModel>(input);
    feedOne<media_model::MediaFileModel>(input);
    feedOne<media_model::MultiSelectItem>(input);
}

// Projects (stage lines, stages, stage groups and their tasks, groups), product variations and the
// small masters: brands, currencies, financial years, partners, lead sources, tax schemes, units,
// roles, warranties and themes.
inline void feedProjectDocuments(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<project_model::ProjectModel>(input);
    feedOne<project_model::ProjectStageModel>(input);
    feedOne<project_model::StageLine>(input);
    feedOne<project_model::ProjectStageGroupModel>(input);
    feedOne<project_model::ProjectGroupModel>(input);
    feedOne<project_model::Stage>(input);
    feedOne<project_model::StageGroupTask>(input);
    feedOne<project_model::CheckList>(input);
    feedOne<product_variation_model::ProductVariationModel>(input);
    feedOne<product_variation_model::Variation>(input);
    feedOne<product_variation_model::PriceGroupLines>(input);
    feedOne<brand_model::BrandModel>(input);
    feedOne<currency_model::CurrencyModel>(input);
    feedOne<financial_year_model::FinancialYearModel>(input);
    feedOne<kemora_partner_model::KemoraPartnerModel>(input);
    feedOne<lead_source_model::LeadSourceModel>(input);
    feedOne<tax_scheme_model::TaxSchemeModel>(input);
    feedOne<unit_model::UnitModel>(input);
    feedOne<user_role_model::UserRoleModel>(input);
    feedOne<warranty_model::WarrantyModel>(input);
    feedOne<theme_model::ThemeModel>(input);
}

// Every group: what the corpus replay test feeds.
inline void feedDocuments(const QByteArray& data) {
    feedTradeDocuments(data);
    feedVoucherDocuments(data);
    feedStaffDocuments(data);
    feedCrmDocuments(data);
    feedStatementDocuments(data);
    feedReportDocuments(data);
    feedMasterDocuments(data);
    feedProjectDocuments(data);
}

}  // namespace kemora::fuzz
