// Every write of the services refused by the server ({"success":false,"response":…} with HTTP 200,
// carrying a record as well): each gives "not saved" (false or nothing) and shows the server's
// reason once, as one error toast, never the operation's own text beside it.
//
// Which operations are writes is read from the services' sources, not typed by hand: every
// definition `QCoro::Task<…> Class::name(…)` in app/data/api/services/*.cpp whose body sends a
// POST, PATCH, DELETE or upload, or whose result is a flag (bool or optional bool: "was it done",
// which a GET can ask too, as the favourite toggle). `everyWriteHasARow` fails for a write without
// a row here and for a row that names no write, so a new write cannot be added without being played
// a refusal. Every write is also played the two answers that neither refuse nor confirm (an empty
// object; a bare {"success":true} without the record a save expects): whether that counts as saved
// stays the operation's rule, but "not saved" is never silent. Reading the sources was chosen over a registry kept by
// the services: it asks nothing of the program, and it finds a write whatever its author used to judge the answer. A
// write defined in a header would escape the reading, so a header that sends fails the test as well.
#include "app/data/api/base_api.h"
#include "app/data/api/services/activity_log_services.h"
#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/auth_services.h"
#include "app/data/api/services/booking_services.h"
#include "app/data/api/services/business_services.h"
#include "app/data/api/services/business_switch_services.h"
#include "app/data/api/services/category_services.h"
#include "app/data/api/services/cost_centre_services.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/customer_services.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/data/api/services/expense_purchase_services.h"
#include "app/data/api/services/expense_services.h"
#include "app/data/api/services/hrm_services.h"
#include "app/data/api/services/inventory_services.h"
#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/data/api/services/manufacturing_services.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/media_file_services.h"
#include "app/data/api/services/my_portal_services.h"
#include "app/data/api/services/order_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/project_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/services/quotation_services.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/api/services/reports_services.h"
#include "app/data/api/services/search_services.h"
#include "app/data/api/services/settings_services.h"
#include "app/data/api/services/table_services.h"
#include "app/data/api/services/task_services.h"
#include "app/data/api/services/tax_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_refused_writes {
using namespace kemora;
using namespace kemora::test::services_table;
using kemora::test::ScriptedAnswer;

namespace {

// One id for all the rows, used as path segment, body member or plain filler. It must not be
// empty: refusalIsNotSaved expects one request from each write, and a call that stops at an empty
// id would send none.
const QString kId = QStringLiteral("x1");
// The text form of kObject, needed by imageUpload, which takes its body as a string.
const QString kBody = QStringLiteral(R"({"_id":"x1"})");
// Passed as it is to the calls that take a JSON object, such as patchCustomer and the day register
// writes, and read into a model by record<T>() for the others. It copies kId, so it has to stay
// below it.
const QJsonObject kObject{{QStringLiteral("_id"), kId}};
// The record a typed write takes, read from the same body.
template <class T>
T record() {
    // Just _id is set; the other fields are what fromJson leaves for keys that are not there. That
    // is enough because the scripted answer does not depend on what was sent. T needs a static
    // fromJson that takes a QJsonObject.
    return T::fromJson(kObject);
}

// How a write tells its refusal: by one error toast (all but two), or by what it hands back, which
// its caller shows.
enum class Told { byToast, byOutcome };

// One write and how to play it. The tests treat the rows alike and branch on told alone.
struct Write {
    // Compared letter for letter with what writesInSources() finds, so unusual spellings such as
    // createBoooking or BuisinessServices have to be kept exactly as the sources have them.
    QString name;  // "PurchaseServices.postPurchase", as the sources name it
    // A callable and not a ready task: a QCoro task starts running as soon as its coroutine is
    // called, so a stored one would send while the list is being built, before the test has
    // scripted the answer. The argument is the path of a sample file, which the upload rows pass
    // on and the others ignore.
    std::function<QCoro::Task<QString>(const QString& file)> call;
    // The default fits nearly the whole table. verifyLogin and postPunchTransaction are the rows
    // that override it.
    Told told = Told::byToast;
};

// Turns a task of any result type into a task of text, so that flags, records and optionals fit
// the one signature of Write::call. The task is taken by value and therefore lives in this
// coroutine's frame until the result is in.
template <class T>
QCoro::Task<QString> said(QCoro::Task<T> task) {
    // Tasks cannot be copied, so the parameter has to be moved on.
    co_return co_await text(std::move(task));
}

// CreatedContact reports its result in two members, and either one counts as saved here. The
// refusal played by refusalIsNotSaved carries a record as well, so a call that filled record from
// it would say "saved" and fail the row, even with the flag false.
QCoro::Task<QString> contactSaid() {
    const CrmServices::CreatedContact made = co_await CrmServices::createContactRecord(record<CrmContactModel>());
    co_return made.saved || made.record ? QStringLiteral("saved") : QStringLiteral("false");
}

// byOutcome: the text the caller will show, when the outcome is a refusal.
QCoro::Task<QString> punchSaid() {
    // Any outcome other than refused becomes "done", which can never equal the server's reason, so
    // a refusal taken for a success fails the comparison in refusalIsNotSaved.
    const MyPortalServices::PunchOutcome outcome = co_await MyPortalServices::postPunchTransaction({.action = kId});
    co_return outcome.kind == MyPortalServices::PunchOutcome::Kind::refused ? outcome.message : QStringLiteral("done");
}

// Hands back the server's reason when the answer is a real refusal. The row proves that the answer
// reaches the caller whole, with its "success" member and its reason still in it.
QCoro::Task<QString> verifySaid() {
    const ApiAnswer answer = co_await Services::verifyLogin(kId, {.platform = kId});
    // The order matters: an absent answer is caught before it is dereferenced. An object without
    // "success" yields an undefined value, which is not equal to false, so it counts as "not a
    // refusal" just as true does.
    if (!answer || answer->toObject().value(QStringLiteral("success")) != QJsonValue(false))
        co_return QStringLiteral("not a refusal");
    co_return services::responseText(answer);
}

// The table shared by the tests below, which refer to a row by its position in it. What belongs
// here is decided by writesInSources() and not by the name: SearchServices.getSearchResult has a
// row although it reads like a query. Arguments are the smallest that make the call send: kId, a
// record with just an id, or an aggregate with one member set. A new row needs the exact source
// name and, if its caller shows the refusal, Told::byOutcome.
QList<Write> writes() {
    return {
        {"AdminServices.postUser", [](const QString&) { return said(AdminServices::postUser(record<UserModel>())); }},
        {"AdminServices.updateUser",
         [](const QString&) { return said(AdminServices::updateUser(record<UserModel>())); }},
        {"AdminServices.createUserRole",
         [](const QString&) { return said(AdminServices::createUserRole(record<UserRoleModel>())); }},
        {"AdminServices.updateUserRole",
         [](const QString&) { return said(AdminServices::updateUserRole(record<UserRoleModel>())); }},
        {"AdminServices.deleteUserRole", [](const QString&) { return said(AdminServices::deleteUserRole(kId)); }},
        {"Services.loginGetOtp", [](const QString&) { return said(Services::loginGetOtp(kId, kId)); }},
        {"Services.loginSubmitOtp", [](const QString&) { return said(Services::loginSubmitOtp(kId, kId, kId)); }},
        // The sign-in check hands back the refusal as it came: the caller reads the device's state in
        // it and tells the server's reason (AuthController).
        {"Services.verifyLogin", [](const QString&) { return verifySaid(); }, Told::byOutcome},
        {"BookingServices.createBoooking",
         [](const QString&) { return said(BookingServices::createBoooking(record<BookingModel>())); }},
        {"BookingServices.updateBoooking",
         [](const QString&) { return said(BookingServices::updateBoooking(record<BookingModel>(), kId)); }},
        {"BuisinessServices.updateLocation",
         [](const QString&) { return said(BuisinessServices::updateLocation(record<LocationModel>())); }},
        {"BuisinessServices.registerBusiness",
         [](const QString&) { return said(BuisinessServices::registerBusiness({})); }},
        {"BuisinessServices.updateBusinessData",
         [](const QString& file) { return said(BuisinessServices::updateBusinessData({.name = kId}, file)); }},
        {"CategoryServices.postNewCategory",
         [](const QString&) { return said(CategoryServices::postNewCategory(record<CategoryModel>())); }},
        {"CategoryServices.updateCategory",
         [](const QString&) { return said(CategoryServices::updateCategory(record<CategoryModel>())); }},
        {"CategoryServices.deleteCategory", [](const QString&) { return said(CategoryServices::deleteCategory(kId)); }},
        {"CategoryServices.categoryImageUpload",
         [](const QString& file) { return said(CategoryServices::categoryImageUpload(file)); }},
        {"CategoryServices.importCategory",
         [](const QString& file) { return said(CategoryServices::importCategory(file)); }},
        {"CostCentreServices.createCostCategory",
         [](const QString&) { return said(CostCentreServices::createCostCategory(record<CostCategoryModel>())); }},
        {"CostCentreServices.updateCostCategory",
         [](const QString&) { return said(CostCentreServices::updateCostCategory(record<CostCategoryModel>())); }},
        {"CostCentreServices.createCostCentre",
         [](const QString&) { return said(CostCentreServices::createCostCentre(record<CostCentreModel>())); }},
        {"CostCentreServices.updateCostCentre",
         [](const QString&) { return said(CostCentreServices::updateCostCentre(record<CostCentreModel>())); }},
        {"CrmServices.addPipeLine",
         [](const QString&) { return said(CrmServices::addPipeLine(record<PipeLineModel>())); }},
        {"CrmServices.updatePipeLine",
         [](const QString&) { return said(CrmServices::updatePipeLine(record<PipeLineModel>())); }},
        {"CrmServices.addStages", [](const QString&) { return said(CrmServices::addStages(kId, {})); }},
        {"CrmServices.updateFormField",
         [](const QString&) { return said(CrmServices::updateFormField({.pipelineId = kId})); }},
        {"CrmServices.addLEAD", [](const QString&) { return said(CrmServices::addLEAD(record<StageItemModel>())); }},
        {"CrmServices.updateLEAD",
         [](const QString&) { return said(CrmServices::updateLEAD(record<StageItemModel>())); }},
        {"CrmServices.createCrmLeadNote",
         [](const QString&) { return said(CrmServices::createCrmLeadNote(record<CrmNoteModel>())); }},
        {"CrmServices.upateCrmLeadNote",
         [](const QString&) { return said(CrmServices::upateCrmLeadNote(record<CrmNoteModel>(), kId)); }},
        {"CrmServices.createFollowUpLog",
         [](const QString&) { return said(CrmServices::createFollowUpLog(record<CrmFollowUpLogModel>())); }},
        {"CrmServices.updateFollowUpLog",
         [](const QString&) { return said(CrmServices::updateFollowUpLog(record<CrmFollowUpLogModel>(), kId)); }},
        {"CrmServices.createContact",
         [](const QString&) { return said(CrmServices::createContact(record<CrmContactModel>())); }},
        {"CrmServices.createContactRecord", [](const QString&) { return contactSaid(); }},
        {"CrmServices.updateContact",
         [](const QString&) { return said(CrmServices::updateContact(record<CrmContactModel>())); }},
        {"CrmServices.addMeeting",
         [](const QString&) { return said(CrmServices::addMeeting(record<MeetingModel>())); }},
        {"CrmServices.updateMeeting",
         [](const QString&) { return said(CrmServices::updateMeeting(kId, record<MeetingModel>())); }},
        {"CrmServices.addReminder",
         [](const QString&) { return said(CrmServices::addReminder(record<ReminderModel>())); }},
        {"CrmServices.updateReminder",
         [](const QString&) { return said(CrmServices::updateReminder(kId, record<ReminderModel>())); }},
        {"CrmServices.deleteReminder", [](const QString&) { return said(CrmServices::deleteReminder(kId)); }},
        {"CrmServices.updateSettingsFormField",
         [](const QString&) {
             // Takes an aggregate and not a model; members other than type keep their defaults.
             return said(CrmServices::updateSettingsFormField(CrmServices::SettingsFormFields{.type = kId}));
         }},
        {"CustomerServices.patchCustomer",
         [](const QString&) { return said(CustomerServices::patchCustomer(kObject)); }},
        {"DesignStudioServices.addTemplate",
         [](const QString&) {
             // The generation is an argument beside the record, not part of it. addTemplate and
             // saveTemplate are both played with Second.
             return said(DesignStudioServices::addTemplate(record<TemplateModel>(),
                                                           template_model::DesignerGeneration::Second));
         }},
        {"DesignStudioServices.saveTemplate",
         [](const QString&) {
             return said(DesignStudioServices::saveTemplate(record<TemplateModel>(),
                                                            template_model::DesignerGeneration::Second));
         }},
        {"DesignStudioServices.deleteTemplate",
         [](const QString&) { return said(DesignStudioServices::deleteTemplate(kId, kId)); }},
        {"DesignStudioServices.importTemplate",
         [](const QString&) { return said(DesignStudioServices::importTemplate(record<TemplateModel>())); }},
        {"DesignStudioServices.applyDefault",
         [](const QString&) { return said(DesignStudioServices::applyDefault(kId)); }},
        {"ExpensePurchaseServices.postPurchase",
         [](const QString&) { return said(ExpensePurchaseServices::postPurchase(record<PurchaseModel>())); }},
        {"ExpensePurchaseServices.editPurchase",
         [](const QString&) { return said(ExpensePurchaseServices::editPurchase(record<PurchaseModel>())); }},
        {"ExpensePurchaseServices.deletePurchase",
         [](const QString&) { return said(ExpensePurchaseServices::deletePurchase(kId, false)); }},
        {"ExpensePurchaseServices.postPurchaseReturn",
         [](const QString&) { return said(ExpensePurchaseServices::postPurchaseReturn(record<PurchaseModel>())); }},
        {"ExpensePurchaseServices.editPurchaseReturn",
         [](const QString&) { return said(ExpensePurchaseServices::editPurchaseReturn(record<PurchaseModel>())); }},
        {"ExpensePurchaseServices.deletePurchaseReturn",
         [](const QString&) { return said(ExpensePurchaseServices::deletePurchaseReturn(kId)); }},
        {"ExpenseService.createExpenseCategory",
         [](const QString&) { return said(ExpenseService::createExpenseCategory(record<ExpenseCategoryModel>())); }},
        {"HrmServices.createUser",
         [](const QString&) { return said(HrmServices::createUser(record<HrmUserModel>())); }},
        {"HrmServices.updateUser",
         [](const QString&) { return said(HrmServices::updateUser(record<HrmUserModel>(), kId)); }},
        {"HrmServices.createDepartrment",
         [](const QString&) { return said(HrmServices::createDepartrment(HrmDepartmentSave{})); }},
        {"HrmServices.updateDepartrment",
         [](const QString&) { return said(HrmServices::updateDepartrment(HrmDepartmentSave{}, kId)); }},
        {"HrmServices.createShift",
         [](const QString&) { return said(HrmServices::createShift(record<HrmShiftModel>())); }},
        {"HrmServices.upateShift",
         [](const QString&) { return said(HrmServices::upateShift(record<HrmShiftModel>(), kId)); }},
        {"HrmServices.addMannualAttendence",
         [](const QString&) { return said(HrmServices::addMannualAttendence(record<HrmAttendanceModel>())); }},
        {"HrmServices.updateAttendence",
         [](const QString&) { return said(HrmServices::updateAttendence(record<HrmAttendanceModel>(), kId)); }},
        {"HrmServices.deleteAttendence", [](const QString&) { return said(HrmServices::deleteAttendence(kId)); }},
        {"InventoryServices.addPriceGroup",
         [](const QString&) { return said(InventoryServices::addPriceGroup(record<PriceGroupModel>())); }},
        {"InventoryServices.updatePriceGroup",
         [](const QString&) { return said(InventoryServices::updatePriceGroup(kId, record<PriceGroupModel>())); }},
        {"InventoryServices.deletePriceGroup",
         [](const QString&) { return said(InventoryServices::deletePriceGroup(kId)); }},
        {"InventoryServices.postStockAdjustmentVoucher",
         [](const QString&) {
             // The stock adjustment writes take a PhysicalStockVoucher, while the stock journal
             // writes further down take a StockJournalVoucherModel; the names of call and model do
             // not match here, so take care when copying a row.
             return said(InventoryServices::postStockAdjustmentVoucher(record<PhysicalStockVoucher>()));
         }},
        {"InventoryServices.patchStockAdjustmentVoucher",
         [](const QString&) {
             // The id goes in beside the record. Both are x1, so argument and record name the same
             // voucher.
             return said(InventoryServices::patchStockAdjustmentVoucher(record<PhysicalStockVoucher>(), kId));
         }},
        {"InventoryServices.deleteStockAdjustmentVoucher",
         [](const QString&) { return said(InventoryServices::deleteStockAdjustmentVoucher(kId)); }},
        {"InventoryServices.postStockJournalVoucher",
         [](const QString&) {
             return said(InventoryServices::postStockJournalVoucher(record<StockJournalVoucherModel>()));
         }},
        {"InventoryServices.patchStockJournalVoucher",
         [](const QString&) {
             return said(InventoryServices::patchStockJournalVoucher(record<StockJournalVoucherModel>(), kId));
         }},
        {"InventoryServices.deleteStockJournalVoucher",
         [](const QString&) { return said(InventoryServices::deleteStockJournalVoucher(kId)); }},
        {"LandedCostVoucherServices.postVoucher",
         [](const QString&) { return said(LandedCostVoucherServices::postVoucher(record<LandedCostVoucherModel>())); }},
        {"LandedCostVoucherServices.patchtVoucher",
         [](const QString&) {
             return said(LandedCostVoucherServices::patchtVoucher(record<LandedCostVoucherModel>(), kId));
         }},
        {"LandedCostVoucherServices.deleteVoucher",
         [](const QString&) { return said(LandedCostVoucherServices::deleteVoucher(kId)); }},
        {"ManufacturingServices.createBom",
         [](const QString&) { return said(ManufacturingServices::createBom(record<BillOfMaterialModel>())); }},
        {"ManufacturingServices.updateBom",
         [](const QString&) { return said(ManufacturingServices::updateBom(record<BillOfMaterialModel>(), kId)); }},
        {"ManufacturingServices.createVoucher",
         [](const QString&) { return said(ManufacturingServices::createVoucher(record<ProductionVoucherModel>())); }},
        {"ManufacturingServices.updateVoucher",
         [](const QString&) {
             // createVoucher, updateVoucher and deleteVoucher are names that another class may use
             // too: LandedCostVoucherServices has its own deleteVoucher. The class in front of the
             // dot is what keeps the rows apart.
             return said(ManufacturingServices::updateVoucher(record<ProductionVoucherModel>(), kId));
         }},
        {"ManufacturingServices.deleteVoucher",
         [](const QString&) { return said(ManufacturingServices::deleteVoucher(kId)); }},
        {"MasterServices.createAccount",
         [](const QString&) {
             // The record is wrapped in AccountWrite, and whatever else that struct holds stays at
             // its default.
             return said(
                 MasterServices::createAccount(MasterServices::AccountWrite{.account = record<AccountModel>()}));
         }},
        {"MasterServices.updateAccount",
         [](const QString&) { return said(MasterServices::updateAccount({.account = record<AccountModel>()})); }},
        {"MasterServices.deleteAccount", [](const QString&) { return said(MasterServices::deleteAccount(kId)); }},
        {"MasterServices.favouriteAccount", [](const QString&) { return said(MasterServices::favouriteAccount(kId)); }},
        {"MasterServices.accountBatchUpdate",
         [](const QString&) { return said(MasterServices::accountBatchUpdate({.accountIds = {kId}})); }},
        {"MasterServices.importAccounts",
         [](const QString& file) { return said(MasterServices::importAccounts(file)); }},
        {"MasterServices.createAccountGroup",
         [](const QString&) { return said(MasterServices::createAccountGroup({.id = kId})); }},
        {"MasterServices.updateAccountGroup",
         [](const QString&) { return said(MasterServices::updateAccountGroup({.id = kId})); }},
        {"MasterServices.postPaymentVoucher",
         [](const QString&) { return said(MasterServices::postPaymentVoucher(record<VoucherModel>())); }},
        {"MasterServices.patchPaymentVoucher",
         [](const QString&) { return said(MasterServices::patchPaymentVoucher(record<VoucherModel>())); }},
        {"MasterServices.postReceiptVoucher",
         [](const QString&) { return said(MasterServices::postReceiptVoucher(record<VoucherModel>())); }},
        {"MasterServices.patchReceiptVoucher",
         [](const QString&) { return said(MasterServices::patchReceiptVoucher(record<VoucherModel>())); }},
        {"MasterServices.postJournalVoucher",
         [](const QString&) { return said(MasterServices::postJournalVoucher(record<VoucherModel>())); }},
        {"MasterServices.updateJournalVoucher",
         [](const QString&) { return said(MasterServices::updateJournalVoucher(record<VoucherModel>())); }},
        {"MasterServices.deleteJournalVoucher",
         [](const QString&) { return said(MasterServices::deleteJournalVoucher(kId)); }},
        {"MasterServices.deleteReceiptVoucher",
         [](const QString&) { return said(MasterServices::deleteReceiptVoucher(kId)); }},
        {"MasterServices.postBbmSettlementVoucher",
         [](const QString&) { return said(MasterServices::postBbmSettlementVoucher(record<BbmSettlementModel>())); }},
        {"MasterServices.newStockTransfer",
         [](const QString&) { return said(MasterServices::newStockTransfer(record<StockTransferModel>())); }},
        {"MasterServices.updateStockTransfer",
         [](const QString&) { return said(MasterServices::updateStockTransfer(record<StockTransferModel>())); }},
        {"MasterServices.deleteStockTransfer",
         [](const QString&) { return said(MasterServices::deleteStockTransfer(kId)); }},
        {"MediaFilervices.imageUpload",
         [](const QString& file) { return said(MediaFilervices::imageUpload(kBody, file)); }},
        // The portal tells a refused punch in its own dialog, with the outcome's text.
        {"MyPortalServices.postPunchTransaction", [](const QString&) { return punchSaid(); }, Told::byOutcome},
        {"OrderServices.createOrder",
         [](const QString&) { return said(OrderServices::createOrder(record<OrderModel>())); }},
        {"OrderServices.updateOrder",
         [](const QString&) { return said(OrderServices::updateOrder(record<OrderModel>())); }},
        {"OrderServices.orderStatusUpdate",
         [](const QString&) { return said(OrderServices::orderStatusUpdate({.orderId = kId})); }},
        {"OrderServices.kotStatusUpdate",
         [](const QString&) { return said(OrderServices::kotStatusUpdate({.orderId = kId})); }},
        {"PosServices.postSale", [](const QString&) { return said(PosServices::postSale(record<SaleModel>())); }},
        {"PosServices.editSale", [](const QString&) { return said(PosServices::editSale(record<SaleModel>())); }},
        {"PosServices.draftSale", [](const QString&) { return said(PosServices::draftSale(record<SaleModel>())); }},
        {"PosServices.deleteSale", [](const QString&) { return said(PosServices::deleteSale(kId)); }},
        {"PosServices.deleteSaleDraft", [](const QString&) { return said(PosServices::deleteSaleDraft(kId)); }},
        {"PosServices.postSaleReturn",
         [](const QString&) { return said(PosServices::postSaleReturn(record<SaleModel>())); }},
        {"PosServices.editSaleReturn",
         [](const QString&) { return said(PosServices::editSaleReturn(record<SaleModel>())); }},
        {"PosServices.deleteSaleReturn", [](const QString&) { return said(PosServices::deleteSaleReturn(kId)); }},
        {"PosServices.openDayRegister", [](const QString&) { return said(PosServices::openDayRegister(kObject)); }},
        {"PosServices.closeDayRegister", [](const QString&) { return said(PosServices::closeDayRegister(kObject)); }},
        {"PosServices.updateDayRegister", [](const QString&) { return said(PosServices::updateDayRegister(kObject)); }},
        {"ProductServices.postBrand", [](const QString&) { return said(ProductServices::postBrand({.name = kId})); }},
        {"ProductServices.editBrand",
         [](const QString&) { return said(ProductServices::editBrand({.name = kId, .id = kId})); }},
        {"ProductServices.postVariation",
         [](const QString&) { return said(ProductServices::postVariation(record<VariationModel>())); }},
        {"ProductServices.updateVariation",
         [](const QString&) { return said(ProductServices::updateVariation(record<VariationModel>())); }},
        {"ProductServices.postNewProduct",
         [](const QString&) { return said(ProductServices::postNewProduct(record<ProductModel>())); }},
        {"ProductServices.patchProduct",
         [](const QString&) { return said(ProductServices::patchProduct(record<ProductModel>(), kId)); }},
        {"ProductServices.deleteProduct", [](const QString&) { return said(ProductServices::deleteProduct(kId)); }},
        {"ProductServices.updateVariationItem",
         [](const QString&) { return said(ProductServices::updateVariationItem(kId, {})); }},
        {"ProductServices.productImageUpload",
         [](const QString& file) { return said(ProductServices::productImageUpload(file)); }},
        {"ProductServices.importProducts",
         [](const QString& file) { return said(ProductServices::importProducts(file)); }},
        {"ProjectServices.createProject",
         [](const QString&) { return said(ProjectServices::createProject(record<ProjectModel>())); }},
        {"ProjectServices.updateProjects",
         [](const QString&) { return said(ProjectServices::updateProjects(record<ProjectModel>())); }},
        {"ProjectServices.deleteProject", [](const QString&) { return said(ProjectServices::deleteProject(kId)); }},
        {"ProjectServices.createProjectGroups",
         [](const QString&) { return said(ProjectServices::createProjectGroups({.id = kId})); }},
        {"ProjectServices.editProjectGroups",
         [](const QString&) { return said(ProjectServices::editProjectGroups({.id = kId})); }},
        {"ProjectServices.createStage",
         [](const QString&) { return said(ProjectServices::createStage({.name = kId})); }},
        {"ProjectServices.updateStage",
         [](const QString&) { return said(ProjectServices::updateStage(kId, {.name = kId})); }},
        {"ProjectServices.createStageGroup",
         [](const QString&) { return said(ProjectServices::createStageGroup(record<ProjectStageGroupModel>())); }},
        {"ProjectServices.updateStageGroup",
         [](const QString&) { return said(ProjectServices::updateStageGroup(kId, record<ProjectStageGroupModel>())); }},
        {"PurchaseServices.postPurchase",
         [](const QString&) { return said(PurchaseServices::postPurchase(record<PurchaseModel>())); }},
        {"PurchaseServices.editPurchase",
         [](const QString&) { return said(PurchaseServices::editPurchase(record<PurchaseModel>())); }},
        {"PurchaseServices.deletePurchase", [](const QString&) { return said(PurchaseServices::deletePurchase(kId)); }},
        {"PurchaseServices.postPurchaseReturn",
         [](const QString&) { return said(PurchaseServices::postPurchaseReturn(record<PurchaseModel>())); }},
        {"PurchaseServices.editPurchaseReturn",
         [](const QString&) { return said(PurchaseServices::editPurchaseReturn(record<PurchaseModel>())); }},
        {"PurchaseServices.deletePurchaseReturn",
         [](const QString&) { return said(PurchaseServices::deletePurchaseReturn(kId)); }},
        {"QuotationServices.createQuotation",
         [](const QString&) { return said(QuotationServices::createQuotation(record<QuotationModel>())); }},
        {"QuotationServices.updateQuotation",
         [](const QString&) { return said(QuotationServices::updateQuotation(kId, record<QuotationModel>())); }},
        {"QuotationServices.deleteQuotation",
         [](const QString&) { return said(QuotationServices::deleteQuotation(kId)); }},
        {"RepairServices.addJobSheet",
         [](const QString&) { return said(RepairServices::addJobSheet(record<JobSheetModel>())); }},
        {"RepairServices.editJobSheet",
         [](const QString&) { return said(RepairServices::editJobSheet(record<JobSheetModel>())); }},
        {"RepairServices.deletJobSheet", [](const QString&) { return said(RepairServices::deletJobSheet(kId)); }},
        {"RepairServices.repairImageUpload",
         [](const QString& file) { return said(RepairServices::repairImageUpload(file)); }},
        {"RepairServices.changeStatus", [](const QString&) { return said(RepairServices::changeStatus(kId, {})); }},
        {"RepairServices.technicianAssign",
         [](const QString&) { return said(RepairServices::technicianAssign(kId, {})); }},
        {"RepairServices.createJobSheetNote",
         [](const QString&) { return said(RepairServices::createJobSheetNote(record<CrmNoteModel>())); }},
        {"RepairServices.updateJobSheetNote",
         [](const QString&) { return said(RepairServices::updateJobSheetNote(record<CrmNoteModel>(), kId)); }},
        {"RepairServices.updateQualityCheckList",
         [](const QString&) { return said(RepairServices::updateQualityCheckList(kId, {})); }},
        {"RepairServices.requestSparesParts",
         [](const QString&) { return said(RepairServices::requestSparesParts(kId, {record<SparesUsedModel>()})); }},
        {"RepairServices.sparesPartsApprove",
         [](const QString&) { return said(RepairServices::sparesPartsApprove(kId, {.lineId = kId})); }},
        {"RepairServices.sparesPartsVerify",
         [](const QString&) { return said(RepairServices::sparesPartsVerify(kId, {.lineId = kId})); }},
        {"RepairServices.addDevice", [](const QString&) { return said(RepairServices::addDevice({.id = kId})); }},
        {"RepairServices.editDevice", [](const QString&) { return said(RepairServices::editDevice({.id = kId})); }},
        {"RepairServices.addModel", [](const QString&) { return said(RepairServices::addModel({.id = kId})); }},
        {"RepairServices.editModel", [](const QString&) { return said(RepairServices::editModel({.id = kId})); }},
        {"RepairServices.modelBatchUpdate",
         [](const QString&) { return said(RepairServices::modelBatchUpdate({.ids = {kId}})); }},
        {"RepairServices.bulkImportDeviceModel",
         [](const QString&) { return said(RepairServices::bulkImportDeviceModel({.rows = {{.name = kId}}})); }},
        {"RepairServices.addAccessories",
         [](const QString&) { return said(RepairServices::addAccessories(record<RepairAccessoriesModel>())); }},
        {"RepairServices.updateAccessories",
         [](const QString&) { return said(RepairServices::updateAccessories(kId, record<RepairAccessoriesModel>())); }},
        {"RepairServices.deleteAccessories",
         [](const QString&) { return said(RepairServices::deleteAccessories(kId)); }},
        {"RepairServices.addCheckList",
         [](const QString&) { return said(RepairServices::addCheckList(record<RepairCheckListModel>())); }},
        {"RepairServices.updateCheckList",
         [](const QString&) { return said(RepairServices::updateCheckList(kId, record<RepairCheckListModel>())); }},
        {"RepairServices.deleteCheckList", [](const QString&) { return said(RepairServices::deleteCheckList(kId)); }},
        {"RepairServices.addRepairSuggestion",
         [](const QString&) { return said(RepairServices::addRepairSuggestion(record<RepairSuggestionModel>())); }},
        {"RepairServices.updateRepairSuggestion",
         [](const QString&) {
             // The id comes first and the record second, the other way round from calls such as
             // updateBom or patchStockJournalVoucher. The order follows each service's own
             // signature, so check it before copying a row.
             return said(RepairServices::updateRepairSuggestion(kId, record<RepairSuggestionModel>()));
         }},
        {"RepairServices.deleteRepairSuggestion",
         [](const QString&) { return said(RepairServices::deleteRepairSuggestion(kId)); }},
        {"RepairServices.addRepairStatus",
         [](const QString&) { return said(RepairServices::addRepairStatus(record<RepairStatusModel>())); }},
        {"RepairServices.updateRepairStatus",
         [](const QString&) { return said(RepairServices::updateRepairStatus(kId, record<RepairStatusModel>())); }},
        {"RepairServices.deleteRepairStatus",
         [](const QString&) { return said(RepairServices::deleteRepairStatus(kId)); }},
        {"SearchServices.getSearchResult",
         [](const QString&) { return said(SearchServices::getSearchResult({.type = kId})); }},
        {"SettingsServices.addCustomField",
         [](const QString&) { return said(SettingsServices::addCustomField(kId, record<CustomFieldWidgetModel>())); }},
        {"SettingsServices.updateCustomField",
         [](const QString&) {
             return said(SettingsServices::updateCustomField(kId, record<CustomFieldWidgetModel>()));
         }},
        {"SettingsServices.deleteCustomField",
         [](const QString&) { return said(SettingsServices::deleteCustomField(kId)); }},
        {"SettingsServices.updateBusinessSettings",
         [](const QString&) { return said(SettingsServices::updateBusinessSettings(kObject)); }},
        {"SettingsServices.createVoucherSeries",
         [](const QString&) { return said(SettingsServices::createVoucherSeries(record<VoucherSeriesModel>())); }},
        {"SettingsServices.updateVoucherSeries",
         [](const QString&) { return said(SettingsServices::updateVoucherSeries(record<VoucherSeriesModel>(), kId)); }},
        {"SettingsServices.applyDefualtVoucherSeries",
         [](const QString&) { return said(SettingsServices::applyDefualtVoucherSeries(kId)); }},
        {"TableServices.createTable",
         [](const QString&) { return said(TableServices::createTable(record<TableModel>())); }},
        {"TableServices.updateTable",
         [](const QString&) { return said(TableServices::updateTable(record<TableModel>())); }},
        {"TableServices.createTableGroup",
         [](const QString&) { return said(TableServices::createTableGroup(record<TableGroupModel>())); }},
        {"TableServices.updateTableGroup",
         [](const QString&) { return said(TableServices::updateTableGroup(record<TableGroupModel>())); }},
        {"TaskServices.addTask", [](const QString&) { return said(TaskServices::addTask(record<TaskModel>())); }},
        {"TaskServices.updateTask", [](const QString&) { return said(TaskServices::updateTask(record<TaskModel>())); }},
        {"TaskServices.addTaskGroup",
         [](const QString&) { return said(TaskServices::addTaskGroup(record<TaskGroupModel>())); }},
        {"TaskServices.updateTaskGroup",
         [](const QString&) { return said(TaskServices::updateTaskGroup(record<TaskGroupModel>())); }},
        {"TaskServices.addStages",
         [](const QString&) { return said(TaskServices::addStages({record<TaskStageModel>()})); }},
    };
}

// The writes the services' sources define, as "Class.name".
QStringList writesInSources(QStringList* problems) {
    // The source tree is found through an environment variable. If it is not set, the text is
    // empty and the path becomes /app/data/api/services at the root; with nothing to read there,
    // the check at the end of the function reports the folder.
    const QString folder = qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/app/data/api/services");
    const QDir dir(folder);
    // Matches a definition that starts in the first column, with its result type on one line and a
    // qualified Class::name after it, so a declaration inside a class does not match. The lazy
    // group still copes with nested templates: in Task<std::optional<bool>> it cannot stop at the
    // first ">", since no white space follows, and so captures std::optional<bool> whole.
    const QRegularExpression definition(QStringLiteral(R"(^QCoro::Task<(.+?)>\s+(\w+)::(\w+)\()"),
                                        QRegularExpression::MultilineOption);
    // The name must be followed directly by its parenthesis. For ApiReq::postFormData( the engine
    // first tries post, finds "F" where it needs "(", and goes on to the longer name. ApiReq::get(
    // does not match, so a read is not counted by this pattern.
    const QRegularExpression sends(QStringLiteral(R"((ApiReq::(post|patch|del|postFormData)|services::uploadFile)\()"));
    // Anchored at both ends, so the result type has to be exactly bool or std::optional<bool>; a
    // type that merely contains bool, such as QList<bool>, is not a flag.
    const QRegularExpression flag(QStringLiteral(R"(^(bool|std::optional<bool>)$)"));
    QStringList found;
    // Sorted by name, so the problems and the writes are listed in the same order on each run.
    for (const QString& name :
         dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        // An unreadable source is noted and skipped, and the rest are still read. The note lands
        // in the caller's list of gaps and fails the test, so writes hidden in that source cannot
        // go unnoticed.
        if (!file.open(QIODevice::ReadOnly)) {
            *problems << QStringLiteral("cannot read ") + name;
            continue;
        }
        const QString source = QString::fromUtf8(file.readAll());
        // Headers are searched for sending calls alone and add no names to the result.
        // services_common.h is the single exception and may send.
        if (name.endsWith(QLatin1String(".h"))) {
            if (sends.match(source).hasMatch() && name != QLatin1String("services_common.h"))
                *problems << name + QStringLiteral(": a header sends; define its writes in the .cpp");
            continue;
        }
        // Collected before any body is examined, because a body is known to end only where the
        // next definition begins.
        QList<QRegularExpressionMatch> defs;
        for (auto it = definition.globalMatch(source); it.hasNext();) defs << it.next();
        for (qsizetype i = 0; i < defs.size(); ++i) {
            // Bodies are cut without counting braces: each runs from the end of its own match to
            // the start of the next, and the last one to the end of the source. With matches at
            // 100 to 150 and at 400, the first body is the 250 characters from 150. A free helper
            // standing between two definitions is therefore counted with the one above it.
            const qsizetype end = i + 1 < defs.size() ? defs[i + 1].capturedStart() : source.size();
            const QString body = source.mid(defs[i].capturedEnd(), end - defs[i].capturedEnd());
            // Either sign is enough. The flag test brings in an operation that sends with GET but
            // answers whether something was done; the sending test brings in a write that returns
            // a record.
            if (sends.match(body).hasMatch() || flag.match(defs[i].captured(1)).hasMatch())
                found << defs[i].captured(2) + QLatin1Char('.') + defs[i].captured(3);
        }
    }
    // Names the folder when nothing at all was found, so a wrong source directory is told as such
    // and not only as a long list of rows that name no write.
    if (found.isEmpty()) *problems << QStringLiteral("no write found under ") + folder;
    return found;
}

}  // namespace

// Plays the same table of writes three ways: refused by the server, cut off before any answer, and
// answered without a clear yes or no. everyWriteHasARow keeps the table complete, which is what
// lets the other tests speak for the services as a whole. Each row is a separate run with its own
// Fixture, so one failing write does not hide the rest.
class TestRefusedWrites : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Compares the table with the sources in both directions and gathers what it finds before
    // failing, so a single run shows the full list of rows to add or remove. Names carry no
    // signature: two overloads in the sources are both satisfied by one row.
    void everyWriteHasARow() {
        QStringList gaps;
        // Problems met while reading the sources go into the same list as the gaps, so either kind
        // fails the test.
        const QStringList inSources = writesInSources(&gaps);
        QStringList rowNames;
        for (const Write& w : writes()) {
            // Looked up before the name is appended; the other way round, each row would find
            // itself and be reported as double.
            if (rowNames.contains(w.name)) gaps << QStringLiteral("two rows for ") + w.name;
            rowNames << w.name;
        }
        for (const QString& name : inSources)
            if (!rowNames.contains(name)) gaps << QStringLiteral("no row for the write ") + name;
        // The reverse direction: a row left behind after its operation was renamed or removed, or
        // one that no longer counts as a write.
        for (const QString& name : rowNames)
            if (!inSources.contains(name)) gaps << QStringLiteral("a row for no write: ") + name;
        // One line for each gap in the failure message.
        QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));
    }

    // Stores positions in writes() under the operation's name, so a failing write can be run alone
    // by that name. brokenTransferIsToldOnce takes its rows from here as well.
    void refusalIsNotSaved_data() {
        QTest::addColumn<int>("row");
        const QList<Write> all = writes();
        for (int i = 0; i < all.size(); ++i) QTest::addRow("%s", qPrintable(all[i].name)) << i;
    }
    void refusalIsNotSaved() {
        QFETCH(int, row);
        // Copied and not bound by reference: the list returned by writes() is a temporary that is
        // gone at the end of the statement.
        const Write write = writes().at(row);
        Fixture fx;
        // A text of this row alone, so that the toast shown is known to be the server's.
        const QString why = write.name + QStringLiteral(" is refused by the server");
        // The refusal carries a record on purpose. An operation that judged by the presence of
        // "data" would hand back z9 as if it were saved, and the check below would report what was
        // kept.
        fx.server.setFallback(ScriptedAnswer::json(QJsonObject{
            {"success", false}, {"response", why}, {"data", QJsonObject{{"_id", "z9"}, {"name", "Kept?"}}}}));
        // The sample path may be a temporary, but it lives to the end of this full expression, and
        // await() returns the result within it. The reference that the row passes on therefore
        // stays valid for the whole wait.
        const QString got = test::await(write.call(fx.sampleFile()));
        // Exactly one request shows two things: the write really went out instead of stopping at
        // some check of its own, and a refusal does not make it try again.
        QCOMPARE(fx.server.requests.size(), 1);
        // These writes must give the reason back and show no toast, since their caller shows it
        // and the user would otherwise be told twice.
        if (write.told == Told::byOutcome) {
            QCOMPARE(got, why);
            QCOMPARE(toastTexts(fx.toasts), QStringList{});
            return;
        }
        // The two forms of "not saved": "false" from a flag and "-" from a result that holds
        // nothing. Anything else is printed as the value that was kept.
        QVERIFY2(got == QLatin1String("false") || got == QLatin1String("-"),
                 qPrintable(QStringLiteral("kept as ") + got));
        // Comparing the whole list rules out a second toast, such as the operation's own failure
        // text after the server's reason.
        QCOMPARE(toastTexts(fx.toasts), QStringList{err(why)});
    }

    // A write whose transfer breaks (nothing listens at the address) is not saved and told once,
    // by the client's failure path, never with the operation's own text after it.
    void brokenTransferIsToldOnce_data() { refusalIsNotSaved_data(); }
    // Takes the address of a port that has just been closed, so the connection fails at once and
    // no answer of any kind exists. The toast is the same for each write, those of Told::byOutcome
    // included, as there is no refusal to hand to a caller.
    void brokenTransferIsToldOnce() {
        QFETCH(int, row);
        const Write write = writes().at(row);
        Fixture fx;
        // Listening without naming a port lets the system choose a free one, which avoids a fixed
        // number that might be in use on some machine.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        // Read before close(), because serverPort() gives 0 once the server has stopped listening.
        const quint16 port = gone.serverPort();
        gone.close();
        // Has to come after the Fixture is built: the other tests reach fx.server with no address
        // set by hand, so the Fixture's address is what is being replaced here.
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:%1/api/v1").arg(port));
        const QString got = test::await(write.call(fx.sampleFile()));
        QCOMPARE(toastTexts(fx.toasts), QStringList{err(QStringLiteral("Failed, Please try again"))});
        // The result is checked for toast writes alone. punchSaid() and verifySaid() word their
        // text for a refusal, and a broken transfer is not one, so what they return here says
        // nothing about saving.
        if (write.told == Told::byToast)
            QVERIFY2(got == QLatin1String("false") || got == QLatin1String("-"),
                     qPrintable(QStringLiteral("kept as ") + got));
    }

    // An answer that neither refuses nor confirms: saved or not as the operation judges it, but
    // when not saved the user is told once (the operation's own text or "Something is wrong").
    void unconfirmedIsNeverSilent_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("answer");
        const QList<Write> all = writes();
        // Adds two rows for each write told by toast. The stored number is the position in
        // writes() and not a count of added rows, so skipping a write does not shift the ones
        // after it.
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].told == Told::byOutcome) continue;  // its caller tells the outcome
            // The suffix keeps the two rows of one write apart by name.
            QTest::addRow("%s / {}", qPrintable(all[i].name)) << i << QByteArray("{}");
            QTest::addRow("%s / success alone", qPrintable(all[i].name)) << i << QByteArray(R"({"success":true})");
        }
    }
    // Leaves each operation its own rule on whether such an answer counts as saved, and checks
    // that result and toasts agree: not saved goes with exactly one error, saved goes with none.
    void unconfirmedIsNeverSilent() {
        QFETCH(int, row);
        QFETCH(QByteArray, answer);
        const Write write = writes().at(row);
        Fixture fx;
        // The answer column is raw JSON text, turned into an object here; "{}" becomes an object
        // with no members, which has neither "success" nor "data".
        fx.server.setFallback(ScriptedAnswer::json(QJsonDocument::fromJson(answer).object()));
        const QString got = test::await(write.call(fx.sampleFile()));
        // One request in either case, so an unclear answer does not make the write go out a second
        // time.
        QCOMPARE(fx.server.requests.size(), 1);
        QStringList errors;
        // Picks the error toasts by their prefix. Toasts of another kind, such as a success
        // message from a write that counts the answer as saved, are left out of the count.
        for (const QString& t : toastTexts(fx.toasts))
            if (t.startsWith(QLatin1String("error: "))) errors << t;
        // "false" and "-" are the same two forms of "not saved" as in refusalIsNotSaved. The
        // failure text lists the errors found, so an empty end of the message means that the user
        // was told nothing.
        if (got == QLatin1String("false") || got == QLatin1String("-"))
            QVERIFY2(errors.size() == 1,
                     qPrintable(QStringLiteral("not saved, told: ") + errors.join(QLatin1String(" | "))));
        else
            QCOMPARE(errors, QStringList{});
    }
};

KEMORA_TEST_MAIN(TestRefusedWrites)
}  // namespace tst_refused_writes
#include "tst_refused_writes.moc"
