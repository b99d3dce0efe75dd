// One save at a time, for every form with a save (the document forms too: both points of sale, the
// quotation, the sales return and the three purchase forms): against a server that holds its answer
// until the test releases it, a second save started while the first waits is refused by the
// controller (one request reaches the server) and the form's Save stays off until the answer; the
// table form is also driven in a real window by a double click and Enter twice on its Save. A late
// answer acts on its form (closes it, prints) only while that form is still the page shown.
#include "app/data/models/booking_model.h"
#include "app/modules/accounts/edit_contact/controllers/edit_contact_controller.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/accounts/kit/controllers/add_new_account_controller.h"
#include "app/modules/administration/add_location/controllers/add_location_controller.h"
#include "app/modules/administration/add_new_role/controllers/add_new_role_controller.h"
#include "app/modules/administration/settings/controllers/company_settings_controller.h"
#include "app/modules/catalogue/add_category/controllers/add_category_controller.h"
#include "app/modules/catalogue/add_new_brand/controllers/add_new_brand_controller.h"
#include "app/modules/catalogue/add_product/controllers/add_product_controller.h"
#include "app/modules/hrm/add_hrm_department/controllers/add_hrm_department_controller.h"
#include "app/modules/hrm/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/modules/manufacturing/add_bom/controllers/add_bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/modules/point_of_sale/add_bookings/bindings/add_bookings_binding.h"
#include "app/modules/point_of_sale/add_table/views/add_table_view.h"
#include "app/modules/point_of_sale/day_register/bindings/add_day_register_binding.h"
#include "app/modules/point_of_sale/kit/controllers/add_table_controller.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/table_management/bindings/table_management_binding.h"
#include "app/modules/projects/add_new_project_group/bindings/add_new_project_group_binding.h"
#include "app/modules/projects/add_project/bindings/add_project_binding.h"
#include "app/modules/projects/add_project_stage/bindings/add_project_stage_binding.h"
#include "app/modules/projects/add_project_stage_group/bindings/add_project_stage_group_binding.h"
#include "app/modules/purchases/add_expense_category/controllers/add_expense_category_controller.h"
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/purchases/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/repairs/add_job_sheet/bindings/add_job_sheet_binding.h"
#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"
#include "app/modules/repairs/kit/controllers/add_spares_controller.h"
#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/statements/add_cost_category/bindings/add_cost_category_binding.h"
#include "app/modules/statements/add_cost_centre/bindings/add_cost_centre_binding.h"
#include "app/modules/stock/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/stock/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/vouchers/add_bbm_settlement/controllers/add_bbm_settlement_controller.h"
#include "app/modules/vouchers/add_journal/controllers/add_journal_controller.h"
#include "app/modules/vouchers/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/modules/vouchers/add_voucher_series/controllers/add_voucher_series_controller.h"
#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"
#include "app/modules/vouchers/kit/widgets/voucher_dialogs.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/route_table.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/users_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/job_sheet_fill.h"
#include "tests/support/late_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <functional>

namespace tst_save_guards {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// A form ready to save: its save (started, not awaited) and the flag its view disables Save by.
struct SaveCase {
    // Each call starts a fresh save and hands back its task, so a test can call it twice to run
    // two saves against each other. An empty function means that no form of that name was found or
    // that a preparation step was refused; formCase() and the tests check for this before calling.
    // The closures hold a bare pointer to the controller, so they may be called only while the
    // registry still keeps it.
    std::function<QCoro::Task<>()> save;
    // Points into the controller itself and is null in an empty case. It must not be read once the
    // controller is gone; lateAnswerActsOnlyOnItsPage() therefore follows the save's task and
    // leaves this flag alone, since its "left" rows delete the controller.
    const Rx<bool>* busy = nullptr;
};

// Gives saves with different result types the one signature that SaveCase holds. The task is taken
// by value, so it lives in this coroutine's frame until it ends. Awaiting a task that is already
// finished does not suspend, so a save refused at once is also ready at once through this wrapper,
// which secondSaveWhileTheFirstWaits() relies on when it reads isReady() straight after the call.
template <class T>
QCoro::Task<> ignoreResult(QCoro::Task<T> task) {
    co_await std::move(task);
}

// An 18 % product with one batch here: a sale at 100, a purchase at 80 before tax.
ProductModel documentProduct() {
    // The batch's location is the same id that init() selects as the session's location. The sale
    // price of 100 and the MRP of 120 are the "Inc" fields and the purchase price of 80 the "Exc"
    // one, so a case that passes these prices by hand must keep them in step with this record.
    return ProductModel::fromJson(QJsonObject{{"_id", "p-18"},
                                              {"name", "Kettle"},
                                              {"sku", "K18"},
                                              {"isStockManaged", true},
                                              {"taxId", "8516"},
                                              {"taxScheme", QJsonObject{{"_id", "t-18"}, {"value", 18}}},
                                              {"variationLines", QJsonArray{QJsonObject{{"_id", "b-18"},
                                                                                        {"product", "p-18"},
                                                                                        {"location", "l-kochi"},
                                                                                        {"inStock", 10},
                                                                                        {"salePriceInc", 100},
                                                                                        {"mrpInc", 120},
                                                                                        {"purchasePriceExc", 80}}}}});
}

// One account serves as customer in the sales cases and as supplier in the purchase cases. Only
// the id, the name and the default fields are there; a case that needs two different accounts
// copies it and changes the id, as the landed cost case does.
AccountModel documentParty() {
    AccountModel a;
    a.id = QStringLiteral("ac-1");
    a.name = QStringLiteral("Asha");
    return a;
}

// A document form built on `arguments` (its route's), as its page would open it.
template <class T>
T* openForm(const QVariant& arguments) {
    // The arguments are set inside the factory, before the registry receives the controller, so
    // they are already in place for whatever the registry does with a new controller. Setting them
    // on the pointer returned by put() would come after that. The lambda copies the arguments, so
    // it does not depend on the caller's variable.
    return Registry::instance().put<T>([arguments] {
        auto* made = new T;
        made->openingArguments = arguments;
        return made;
    });
}

// The document forms, each with one line and its customer or supplier, ready to save.
SaveCase documentCase(const QString& form) {
    // Builds the controller for one form name and fills it through its own handlers, as the screen
    // would. An unknown name gives an empty case, and so does a preparation step that returns
    // false. formCase() then tries the other groups, which do not know the name either, and the
    // test fails on the empty save.
    const ProductModel p = documentProduct();
    const ProductVariationModel batch = p.variationLines->first();
    if (form == "pos") {
        auto* c = openForm<PosController>(QVariant());
        // The screen's ways out do nothing unless a case records them.
        c->closeTopDialog = c->goBack = [] {};
        // Both hooks must be set before a save can run, so that no dialog opens during a test.
        // lateAnswerActsOnlyOnItsPage() later replaces goBack and openPrintDialog with recorders,
        // while closeTopDialog keeps doing nothing and is not counted there.
        c->openPrintDialog = [](const SaleModel&) {};
        c->dateController.setText(QStringLiteral("16-12-2026 10:45"));
        c->addProductHandler(p, batch);
        // The line goes through the same steps as on the screen: the product is put in the entry
        // line, its subtotal is worked out, then the line is confirmed into the sale. The order
        // matters because each step works on what the one before left, and stopping at the first
        // refusal keeps a half-filled sale from being saved.
        if (!c->subTotalAmountHandler(true, -1) || !c->confirmAddProductHandler()) return {};
        c->selectedCustomer.set(documentParty());
        return {[c] { return c->saveSaleHandler(); }, &c->isLoading};
    }
    if (form == "pos-v2") {
        auto* c = Registry::instance().put<PosV2Controller>();
        c->addProductHandler(p, batch);
        c->selectedCustomer.set(documentParty());
        TransactionModel cash;
        cash.name = QStringLiteral("Cash");
        // The payment is read from the controller after the kettle has been added, so it equals
        // the total of the sale as built. With a fixed amount instead, a change in the product's
        // price would leave the sale over- or underpaid.
        cash.amount = c->grandTotal();
        c->paymentLines.append(cash);
        return {[c] { return c->saveSaleHandler(true); }, &c->isSaving};
    }
    if (form == "quotation") {
        auto* c = openForm<AddQuotationController>(QVariantList{QStringLiteral("/add-quotation"), false});
        // The way out and the print are silenced here so that the case also works without a
        // window, as secondSaveWhileTheFirstWaits() runs it. The late-answer test puts its
        // recorders in the same two hooks after the save has been sent.
        c->closeScreen = [] {};
        c->showPrintDialogue = [](const SaleModel&) {};
        c->addProductHandler(p, batch);
        // The quantity is typed into the entry line before the subtotal is worked out from it. The
        // point of sale and sales return cases set no quantity of their own and go on with what
        // addProductHandler() left in the line.
        c->entryLine.set("quantity", "1");
        if (!c->subTotalAmountHandler(true) || !c->confirmAddProductHandler()) return {};
        c->selectedCustomer.set(documentParty());
        return {[c] { return c->saveSaleHandler(); }, &c->isLoading};
    }
    if (form == "sales return") {
        // No closing hook is set for this form, here or in the late-answer test. Its "stayed" row
        // can therefore pass only when the navigator's depth falls, that is, when the form really
        // goes back from its page.
        auto* c = openForm<AddSalesReturnController>(QVariant());
        c->addProductHandler(p, batch);
        if (!c->subTotalAmountHandler(true) || !c->confirmAddProductHandler()) return {};
        c->selectedCustomer.set(documentParty());
        return {[c] { return c->saveSaleHandler(); }, &c->isLoading};
    }
    if (form == "purchase") {
        auto* c = openForm<AddPurchaseController>(QVariant());
        // The figures 120, 100 and 80 repeat the batch's mrpInc, salePriceInc and
        // purchasePriceExc. The purchase return below passes the same values, so a price changed
        // in documentProduct() has to be changed in both calls.
        c->addProductHandlerForEdit(p, {batch}, 120, 100, 80, 1, 0);
        c->selectedSupplier.set(documentParty());
        return {[c] { return c->saveSaleHandler(); }, &c->isLoading};
    }
    if (form == "purchase return") {
        auto* c = openForm<AddPurchaseReturnController>(QVariant());
        c->addProductHandlerForEdit(p, {batch}, 120, 100, 80, 1, 0);
        c->selectedSupplier.set(documentParty());
        return {[c] { return c->saveSaleHandler(); }, &c->isLoading};
    }
    if (form == "expense purchase") {
        auto* c = openForm<AddExpensePurchaseController>(QVariant());
        ProductVariationModel bought = batch;
        // The shared batch is const, so the expense form gets a copy that carries its own bought
        // quantity of 1. The call below passes 0 for the two selling figures that the stock
        // purchase gives as 120 and 100, and keeps the cost of 80.
        bought.purchaseQty = 1;
        c->addProductHandlerForEdit(p, {bought}, 0, 0, 80, 1, 0);
        c->selectedSupplier.set(documentParty());
        return {[c] { return c->saveSaleHandler(); }, &c->isLoading};
    }
    if (form == "expense purchase return") {
        // The return of an expense purchase of 2 kettles at 80, opened on that purchase.
        const QJsonObject kettle{{"_id", "p-18"},
                                 {"name", "Kettle"},
                                 {"sku", "K18"},
                                 {"variationLines", QJsonArray{QJsonObject{{"_id", "b-18"},
                                                                           {"product", "p-18"},
                                                                           {"purchasePriceExc", 80},
                                                                           {"mrpInc", 120},
                                                                           {"salePriceInc", 100},
                                                                           {"inStock", 5}}}}};
        // The item line carries the whole product and repeats its batches under "variations". Both
        // come from the one kettle object, so the batch id b-18 and its prices cannot drift apart
        // between the two places.
        const QJsonObject bought{
            {"_id", "ep-7"},
            {"location", "l-kochi"},
            {"supplier", QJsonObject{{"_id", "ac-1"}, {"name", "Asha"}}},
            {"purchaseDate", "2026-12-05T09:07:00.000Z"},
            {"type", "Purchase"},
            {"itemLines", QJsonArray{QJsonObject{{"product", kettle},
                                                 {"qty", 2},
                                                 {"unit_price_exc_tax", 80},
                                                 {"unitMrp", 120},
                                                 {"unit_price", 100},
                                                 {"variations", kettle.value("variationLines")}}}}};
        // The form is opened on the purchase, so its lines and supplier come from the arguments
        // and no product is added by hand. The list holds the flag first and the record second,
        // unlike the quotation's list, which begins with the route.
        auto* c = openForm<AddExpensePurchaseReturnController>(QVariantList{false, bought});
        return {[c] { return c->saveSaleHandler(); }, &c->isSaving};
    }
    return {};
}

// The id doubles as the name, which keeps the cases short: ledger("cash", "Cash-in-hand") is an
// account with both id and name "cash". The type is the part that differs in kind, and the text is
// read as Latin-1, so it should stay plain ASCII.
AccountModel ledger(const char* id, const char* type) {
    AccountModel a;
    a.id = QString::fromLatin1(id);
    a.name = QString::fromLatin1(id);
    a.type = QString::fromLatin1(type);
    return a;
}

// The voucher forms: a payment or receipt of 100 on a loan account by cash, a journal of 100 from the
// bank to rent; a count of 7 where the book has 5; a journal of 3 of a product consumed.
SaveCase voucherCase(const QString& form) {
    Registry& r = Registry::instance();
    if (form == "payment voucher" || form == "receipt voucher") {
        // The two voucher controllers are different classes with a common base. The conditional
        // needs one type for both arms, so the first is cast to the base by hand and the second
        // converts to it. From here on both forms are filled by the same code.
        PartyVoucherController* c =
            form == "payment voucher"
                ? static_cast<PartyVoucherController*>(
                      r.put<AddPaymentVoucherController>(&vouchers_kit::newVoucherForm<AddPaymentVoucherController>))
                : r.put<AddReceiptVoucherController>(&vouchers_kit::newVoucherForm<AddReceiptVoucherController>);
        // A new line asks for its project split in a dialog: none here.
        c->openProjectSplit = [](PartyVoucherController*, ProjectLines,
                                 double) -> QCoro::Task<std::optional<ProjectLines>> { co_return std::nullopt; };
        // The cash side is chosen on the voucher itself, while the loan account and the amount go
        // into the entry inputs. Those inputs become a voucher line only when addNewLinetHandler()
        // accepts them, so they must be filled before that call, and the project split hook must
        // be in place before it too.
        c->choosePaymentAccount(ledger("cash", "Cash-in-hand"));
        c->setEntryAccount(ledger("loan", "Loans"));
        voucherText(c->staticInputs, VoucherLineText::amount).setText(QStringLiteral("100"));
        if (!c->addNewLinetHandler()) return {};
        c->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        return {[c] { return c->saveHandler(); }, &c->isSaving};
    }
    if (form == "journal") {
        auto* c = r.put<AddJournalController>(&vouchers_kit::newVoucherForm<AddJournalController>);
        // Fills the entry inputs for one side of the journal and commits them as a line. Type,
        // account and amount are set anew on each call, so the second line takes nothing over from
        // the first by accident.
        const auto add = [c](const QString& type, const AccountModel& a) {
            c->setLineType(-1, type);
            c->setEntryAccount(a);
            voucherText(c->staticInputs, VoucherLineText::amount).setText(QStringLiteral("100"));
            c->addNewLinetHandler();
        };
        // The two lines carry the same amount on opposite sides: 100 debited to rent and 100
        // credited to the bank, so debits and credits both total 100. Changing the amount for one
        // side only would leave the journal out of balance.
        add(AddJournalController::kDebit, ledger("rent", "Indirect Expenses"));
        add(AddJournalController::kCredit, ledger("bank", "Bank Accounts"));
        c->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        return {[c] { return c->saveHandler(); }, &c->isSaving};
    }
    // Makes a product with one batch, whose id is derived from the product's: "p1" gets the batch
    // "p1-b". The batch holds 5 at the location that init() selects, and both stock cases below
    // count from that figure.
    const auto stocked = [](const char* id) {
        return ProductModel::fromJson(QJsonObject{
            {"_id", id},
            {"name", id},
            {"sku", id},
            {"stockManagementMethod", "Normal"},
            {"variationLines", QJsonArray{QJsonObject{{"_id", QString(QString::fromLatin1(id) + QStringLiteral("-b"))},
                                                      {"location", "l-kochi"},
                                                      {"inStock", 5},
                                                      {"purchasePriceExc", 10},
                                                      {"purchasePriceTax", 0},
                                                      {"subSku", id},
                                                      {"mrpInc", 99},
                                                      {"salePriceInc", 80}}}}});
    };
    if (form == "stock adjustment") {
        auto* c = r.put<AddStockAdjustmentController>();
        // Selecting a product is a coroutine, so it is awaited before the quantity is typed.
        // Otherwise the quantity could be entered while the product was still being put in the
        // entry line.
        test::await(c->selectProductHandler(stocked("p1")));
        // The counted quantity is 7 against the 5 in the batch, a difference of 2 more than the
        // book. A count of 5 would make no difference to adjust, so keep this figure apart from
        // inStock in stocked() when either is changed.
        c->entryLine.set("physicalQuantityController", "7");
        c->changeQuantityHandler(true);
        if (!c->confirmAddProductHandler()) return {};
        c->dateController.setText(QStringLiteral("05-03-2026"));
        return {[c] { return c->saveButtonHandler(); }, &c->isSaving};
    }
    if (form == "stock journal") {
        auto* c = r.put<AddStockJournalController>();
        c->consumedLocation.set(QStringLiteral("l-kochi"));
        c->generatedLocation.set(QStringLiteral("l-kochi"));
        // The locations and the entry type are set before the product is selected, so the
        // selection already finds them. The line then uses up 3 of the 5 in the batch, which stays
        // within the stock and would leave 2.
        c->entryType.set(QString(stock_journal_voucher_model::kConsumed));
        test::await(c->selectProductHandler(stocked("p1")));
        c->entryLine.set("quantityInputController", "3");
        if (!c->addNewLinetHandler()) return {};
        c->dateController.setText(QStringLiteral("05-03-2026"));
        return {[c] { return c->saveButtonHandler(); }, &c->isSaving};
    }
    return {};
}

// The masters: a category, a brand, a store, a role, a voucher series, a shift, a stage group, a
// project, an expense category and a bill-by-bill settlement, each with what its save requires.
SaveCase masterCase(const QString& form) {
    // Uses the same contract as documentCase(): a known name registers its controller and fills
    // it, and an unknown one gives an empty case. Some of these controllers come from put() and
    // others from their route's binding followed by find(), where the binding also supplies the
    // hook that closes the form.
    Registry& r = Registry::instance();
    if (form == "category") {
        auto* c = r.put<AddCategoryController>();
        c->nameController.setText(QStringLiteral("Kitchen"));
        c->descriptionController.setText(QStringLiteral("Pots and pans"));
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    if (form == "brand") {
        auto* c = r.put<AddNewBrandController>();
        c->nameController.setText(QStringLiteral("Prestige"));
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    if (form == "location") {
        auto* c = r.put<AddLocationController>();
        c->text(AddLocationController::name).setText(QStringLiteral("Kochi Main Store"));
        // Walks the field enumeration from skuSeq to jobSheetSeq, both included, and gives each of
        // these fields the number 1. This relies on the enumerators between them being consecutive
        // and all being number fields. A new sequence field placed outside that range would stay
        // unfilled and would need a line of its own.
        for (int f = AddLocationController::skuSeq; f <= AddLocationController::jobSheetSeq; ++f)
            c->fields[f].setText(QStringLiteral("1"));
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    if (form == "role") {
        auto* c = r.put<AddNewRoleController>();
        c->nameController.setText(QStringLiteral("Cashier"));
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    if (form == "voucher series") {
        auto* c = r.put<AddVoucherSeriesController>();
        c->nameController.setText(QStringLiteral("Counter sales"));
        c->startingNumberController.setText(QStringLiteral("1"));
        c->minimumLengthController.setText(QStringLiteral("4"));
        c->separatorController.setText(QStringLiteral("-"));
        return {[c] { return c->saveVoucherSeriesHandler(); }, &c->isSaving};
    }
    if (form == "shift") {
        auto* c = r.put<AddHrmShiftController>();
        c->nameController.setText(QStringLiteral("Morning"));
        c->inTimeController.setText(QStringLiteral("09:00"));
        c->outTimeController.setText(QStringLiteral("17:00"));
        c->lateMinutesController.setText(QStringLiteral("10"));
        c->breakMinutesController.setText(QStringLiteral("30"));
        c->minWorkingHoursController.setText(QStringLiteral("8"));
        c->cycleController.setText(QStringLiteral("60"));
        // The item pairs a readable key with the id as its value: "Kochi" is the text and l-kochi
        // the location id, the same one that init() puts in the session.
        media_model::MultiSelectItem kochi;
        kochi.key = QStringLiteral("Kochi");
        kochi.value = QStringLiteral("l-kochi");
        c->selectedLocations.append(kochi);
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isLoading};
    }
    if (form == "stage group") {
        AddProjectStageGroupBinding::dependencies();  // the form closes as its route's binding makes it
        auto* c = r.find<AddProjectStageGroupController>();
        c->nameText.setText(QStringLiteral("Fit-out stages"));
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    if (form == "project") {
        AddProjectBinding::dependencies();  // the form closes as its route's binding makes it
        auto* c = r.find<AddProjectController>();
        // No project group is chosen in this case, so the requirement for one is switched off
        // before the save. The dates below run from the first to the last day of January 2027,
        // which keeps the end after the start.
        c->groupRequired = false;
        c->nameText.setText(QStringLiteral("Cafe fit-out"));
        c->descriptionText.setText(QStringLiteral("Counter and shelves"));
        c->agreedAmountText.setText(QStringLiteral("50000"));
        c->startDateText.setText(QStringLiteral("01-01-2027"));
        c->endDateText.setText(QStringLiteral("31-01-2027"));
        c->selectStatus(QStringLiteral("Active"));
        c->selectPriority(QStringLiteral("High"));
        c->selectClient(documentParty());
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    if (form == "expense category") {
        auto* c = r.put<AddExpenseCategoryController>();
        c->nameController.setText(QStringLiteral("Travel"));
        c->descriptionController.setText(QStringLiteral("Bus and train"));
        c->parentAccount.set(ledger("ac-exp", "Indirect Expenses"));
        return {[c] { return c->onSaveHandler(); }, &c->isSaving};
    }
    if (form == "spares") {
        // A spare asked for a job sheet; the form closes itself as its view makes it.
        auto* c = r.put<AddSparesController>();
        c->jobSheet.update([](JobSheetModel& j) { j.id = QStringLiteral("js-1"); });
        c->itemLines.append(
            SparesUsedModel::fromJson({{"product", QJsonObject{{"_id", "p-1"}, {"name", "Screen"}}}, {"quantity", 1}}));
        // The navigator is looked up when the hook runs and may be null, because
        // secondSaveWhileTheFirstWaits() opens no window. In the late-answer test there is one,
        // and going back lowers its depth, which is how the "stayed" row sees that this form has
        // closed.
        c->closeSaved = [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        };
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isLoading};
    }
    if (form == "settlement") {
        auto* c = r.put<AddBbmSettlementController>();
        c->account.set(documentParty());
        // One default-made line is enough here: it keeps the settlement's list of voucher lines
        // from being empty. The change goes through update() on the observable, so the record is
        // edited in place and its other fields stay as they were.
        c->settlement.update([](BbmSettlementModel& s) { s.voucherLines.append(voucher_model::VoucherLine{}); });
        return {[c] { return c->saveHandler(); }, &c->isLoading};
    }
    return {};
}

// Finds the case by trying the document, master and voucher groups in turn, then the forms below.
// The names do not repeat between the groups, so one call fills one form. The controller lands in
// whatever registry scope is current, so the late-answer test wraps this call in the page's
// binding scope, while the other test calls it with none.
SaveCase formCase(const QString& form) {
    if (SaveCase document = documentCase(form); document.save) return document;
    if (SaveCase master = masterCase(form); master.save) return master;
    if (SaveCase voucher = voucherCase(form); voucher.save) return voucher;
    Registry& r = Registry::instance();
    if (form == "table") {
        auto* c = r.put<AddTableController>();
        // The hook is emptied so that the form can be saved without a page to close. The
        // late-answer test puts a recorder in its place once the request has reached the server.
        c->close = [] {};
        c->nameController.setText(QStringLiteral("T9"));
        c->chairsController.setText(QStringLiteral("4"));
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    if (form == "booking") {
        auto* c = r.put<AddBookingsController>(&AddBookingsBinding::build);
        c->dateController.setText(QStringLiteral("05-01-2027"));
        AccountModel customer;
        customer.id = QStringLiteral("ac-1");
        customer.name = QStringLiteral("Asha");
        c->selectCustomer(customer);
        // The booking gets one line of 2 of a product known by its id alone. It is appended inside
        // update(), so the customer selected just before stays in the same record.
        c->booking.update([](BookingModel& b) {
            booking_model::ItemLine line;
            ProductModel p;
            p.id = QStringLiteral("p-1");
            line.item = p;
            line.quantity = 2;
            b.itemLines.append(line);
        });
        return {[c] { return c->saveHandler(); }, &c->isSaving};
    }
    if (form == "table group") {
        auto* c = r.put<TableManagementController>(&TableManagementBinding::build);
        TableGroupModel group;
        group.name = QStringLiteral("Terrace");
        // The group is captured by value, so both saves of a test send the same name and neither
        // depends on this function's local variable. The flag is the one kept for saving a group,
        // isSavingGroup, and not a flag for the whole page.
        return {[c, group] { return ignoreResult(c->saveTableGroup(group)); }, &c->isSavingGroup};
    }
    if (form == "user") {
        auto* c = r.put<UsersController>();
        c->nameController.setText(QStringLiteral("Ravi"));
        c->phoneController.setText(QStringLiteral("9000000009"));
        return {[c] { return ignoreResult(c->addUserHandler()); }, &c->isSaving};
    }
    if (form == "account group") {
        auto* c = r.put<AccountGroupsController>();
        c->groupName.setText(QStringLiteral("Retail debtors"));
        return {[c] { return c->saveHandler(QString()); }, &c->isSaving};
    }
    if (form == "cost category") {
        AddCostCategoryBinding::dependencies();  // the form closes as its route's binding makes it
        auto* c = r.find<AddCostCategoryController>();
        c->nameController.setText(QStringLiteral("Marketing"));
        return {[c] { return c->saveButtonHandler(); }, &c->isSaving};
    }
    if (form == "cost centre") {
        AddCostCentreBinding::dependencies();  // the form closes as its route's binding makes it
        auto* c = r.find<AddCostCentreController>();
        c->nameController.setText(QStringLiteral("Kochi launch"));
        return {[c] { return c->saveButtonHandler(); }, &c->isSaving};
    }
    if (form == "day register") {
        AddDayRegisterBinding::dependencies();  // the form leaves as its route's binding makes it
        auto* c = r.find<AddDayRegisterController>();
        c->startDateController.setText(QStringLiteral("01-01-2027"));
        c->endDateController.setText(QStringLiteral("01-01-2027"));
        c->openingBalanceController.setText(QStringLiteral("500"));
        c->closingBalanceController.setText(QStringLiteral("900"));
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    if (form == "product") {
        auto* c = r.put<AddProductController>();
        c->nameController.setText(QStringLiteral("Kettle"));
        c->skuController.setText(QStringLiteral("KET-1"));
        c->purchasePriceController.setText(QStringLiteral("400"));
        c->salePriceController.setText(QStringLiteral("550"));
        c->mrpController.setText(QStringLiteral("600"));
        c->openingStockController.setText(QStringLiteral("0"));
        // A new product has neither unit nor category, and both are optional fields. emplace()
        // first creates the value and then gives it an id; writing to the id without it would be
        // access to an empty optional.
        c->product.update([](ProductModel& p) {
            p.unit.emplace().id = QStringLiteral("u-1");
            p.category.emplace().id = QStringLiteral("cat-1");
        });
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    if (form == "account") {
        auto* c = r.put<AddNewAccountController>();
        c->nameController.setText(QStringLiteral("Petty cash"));
        c->typeController.setText(QStringLiteral("cash-in-hand"));
        return {[c] { return c->saveHandler(); }, &c->isLoading};
    }
    if (form == "contact") {
        auto* c = r.put<EditContactController>();
        AccountModel a;
        a.id = QStringLiteral("ac-1");
        a.name = QStringLiteral("Asha");
        // The account being edited is set before the inputs are typed, so the save has an existing
        // record, ac-1, to update. The typed name "Asha Nair" differs from the stored "Asha",
        // which makes it a real change.
        c->editedAccount.set(a);
        c->contactNameController.setText(QStringLiteral("Asha Nair"));
        c->contactPhoneController.setText(QStringLiteral("9000000009"));
        return {[c] { return c->updateCustomerHandler(); }, &c->isSaving};
    }
    if (form == "cart") {
        // The new customer step: the customer is created on the server.
        auto* c = r.put<CartController>([] {
            // The hooks are set while the controller is being made, so none of its code can meet
            // them unset after put(). The question is answered with yes at once, without a dialog,
            // so the save runs on to its request; the payment page is kept from opening because
            // there may be no navigator.
            auto* made = new CartController;
            made->askYesNo = [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; };
            made->openPaymentPage = [] {};
            return made;
        });
        c->phoneController.setText(QStringLiteral("9000000009"));
        c->nameController.setText(QStringLiteral("Asha"));
        return {[c] { return c->saveCartHandler(); }, &c->isSaving};
    }
    if (form == "company") {
        auto* c = r.put<CompanySettingsController>();
        c->businessName.setText(QStringLiteral("Kochi Traders"));
        return {[c] { return c->saveBusinessData(); }, &c->isSaving};
    }
    if (form == "landed cost") {
        // A purchase of 2 of a kettle at 80, its items, and a freight charge of 100 spread on them.
        auto* c = r.put<AddLandedCostVoucherController>([] {
            auto* made = new AddLandedCostVoucherController;
            made->openingArguments = QVariantList{QStringLiteral("/add-landed-cost-voucher"), false, QVariant()};
            return made;
        });
        // The purchase agrees with itself: 2 kettles at 80 before tax make the final total of 160.
        // The product carries an id, a name and a SKU, and the batch an id only.
        c->selectedPurchase.set(PurchaseModel::fromJson(
            {{"_id", "pu-1"},
             {"voucherNo", "PV-0007"},
             {"finalTotal", 160},
             {"supplier", QJsonObject{{"_id", "ac-1"}, {"name", "Asha"}}},
             {"itemLines",
              QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-18"}, {"name", "Kettle"}, {"sku", "K18"}}},
                                     {"qty", 2},
                                     {"unit_price_exc_tax", 80},
                                     {"variations", QJsonArray{QJsonObject{{"_id", "b-18"}}}}}}}}));
        // The steps build on one another and must keep this order. The selected purchase becomes a
        // purchase line, the items list is generated from it, the two accounts and the amount are
        // entered and become an expense line, and the calculation comes last, when both items and
        // charges are there to work with.
        c->addPurchaseLineHandler();
        c->generateItemsListHandler();
        // Both accounts are copies of the one party and differ only in their ids, ac-freight on
        // the credit side and ac-stock on the debit side. Their names are both "Asha", so a
        // message that names an account will not tell them apart.
        AccountModel freight = documentParty();
        freight.id = QStringLiteral("ac-freight");
        c->crAccount.set(freight);
        AccountModel stock = documentParty();
        stock.id = QStringLiteral("ac-stock");
        c->drAccount.set(stock);
        c->amountController.setText(QStringLiteral("100"));
        c->addExpenseLineHandler();
        c->calculateLandedCostHandler();
        return {[c] { return c->saveHandler(); }, &c->isLoading};
    }
    if (form == "production voucher") {
        // Two loaves of bread from 3 of flour, out of one store into the other.
        auto* c = r.put<AddProductionVoucherController>();
        const auto product = [](const char* id, const char* name) {
            return QJsonObject{{"_id", id},
                               {"name", name},
                               {"sku", id},
                               {"isStockManaged", true},
                               {"unit", QJsonObject{{"_id", "u1"}, {"name", "Kg"}}}};
        };
        // The recipe makes 2 loaves from 3 of flour, and the case asks for an output of 2 further
        // down. That is the recipe exactly once, so the flour needed is the recipe's own 3. The
        // source and target stores have different ids, l1 and l2.
        c->selectBom(BillOfMaterialModel::fromJson(
            {{"_id", "b1"},
             {"name", "Bread"},
             {"outQty", 2},
             {"outProduct", product("p-out", "Bread Loaf")},
             {"outUnit", QJsonObject{{"_id", "u1"}, {"name", "Pcs"}}},
             {"rawMaterials", QJsonArray{QJsonObject{{"item", product("r1", "Flour")}, {"quantity", 3}}}}}));
        c->selectSourceLocation(LocationModel::fromJson({{"_id", "l1"}, {"name", "Store 1"}}));
        c->selectTargetLocation(LocationModel::fromJson({{"_id", "l2"}, {"name", "Store 2"}}));
        c->outQtyController.setText(QStringLiteral("2"));
        c->startDateController.setText(QStringLiteral("01-12-2026"));
        c->endDateController.setText(QStringLiteral("03-12-2026"));
        // The consumed lines come from this step, so the recipe, stores, quantity and dates have
        // to be set first. The early return also protects the code below, which reads
        // consumedLines[0] and would run past the end of an empty list.
        if (!c->generateButtonHandler()) return {};
        // The flour taken whole from one batch, as the batch dialog leaves it.
        c->voucher.update([](ProductionVoucherModel& v) {
            // The batch row takes its quantity from the consumed line and not from a fixed number,
            // so the batches add up to the line even if the recipe changes. The batch has 10 in
            // stock, enough for the 3 needed, and the line's rate of 3.0 repeats the batch's
            // purchase price. Clearing batchesPending marks the choice of batches as done.
            production_voucher_model::Variation row;
            row.variation = ProductVariationModel::fromJson({{"_id", "bt1"}, {"inStock", 10}, {"purchasePriceExc", 3}});
            row.quantity = v.consumedLines[0].quantity;
            v.consumedLines[0].variations = {row};
            v.consumedLines[0].batchesPending = false;
            v.consumedLines[0].rate = 3.0;
        });
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isLoading};
    }
    if (form == "job sheet") {
        AddJobSheetBinding::dependencies();
        auto* c = r.find<AddJobSheetController>();
        c->openPrintDialog = [](const JobSheetModel&) {};  // the job card's print dialog: none here
        // The binding makes the controller, the print hook is silenced, and the shared helper
        // fills the sheet. The status is written after the helper, so "Received" holds whatever
        // the helper may have put there.
        test::fillJobSheet(c);
        c->statusController.setText(QStringLiteral("Received"));
        return {[c] { return c->addJobSheetHandler(); }, &c->isSaving};
    }
    if (form == "bill of materials") {
        // Masala tea packed from 10 of loose tea.
        auto* c = r.put<AddBomController>();
        const auto product = [](const char* id, const char* name) {
            return ProductModel::fromJson({{"_id", id},
                                           {"name", name},
                                           {"sku", id},
                                           {"isStockManaged", true},
                                           {"unit", QJsonObject{{"_id", "u1"}, {"name", "Kg"}}}});
        };
        c->nameController.setText(QStringLiteral("Tea Packing"));
        c->selectOutProduct(product("p9", "Masala Tea"));
        // The raw material is selected first, which fills the static entry row, then its quantity
        // is typed, and confirming turns the row into a line of the recipe. The product made and
        // the material used have different ids, p9 and p1, so the recipe does not consume its own
        // output.
        c->selectProductHandler(AddBomController::rawMaterials, product("p1", "Loose Tea"));
        c->staticRawMaterial.quantityController.setText(QStringLiteral("10"));
        if (!c->confirmAddProductHandler(AddBomController::rawMaterials)) return {};
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isLoading};
    }
    if (form == "project stage") {
        AddProjectStageBinding::dependencies();  // the form closes as its route's binding makes it
        auto* c = r.find<AddProjectStageController>();
        c->name.setText(QStringLiteral("Design"));
        return {[c] { return c->saveHandler(); }, &c->isSaving};
    }
    if (form == "project group") {
        AddNewProjectGroupBinding::dependencies();  // the form closes as its route's binding makes it
        auto* c = r.find<AddNewProjectGroupController>();
        c->name.setText(QStringLiteral("Retail fit-outs"));
        return {[c] { return c->saveHandler(); }, &c->isSaving};
    }
    if (form == "department") {
        auto* c = r.put<AddHrmDepartmentController>();
        c->nameController.setText(QStringLiteral("Service"));
        return {[c] { return ignoreResult(c->saveHandler()); }, &c->isSaving};
    }
    // Reached for an unknown name, and also when a group above refused a preparation step. The
    // tests check the empty save first, so a misspelt name in kFormCases shows as a failure and
    // not as a row that passes without testing anything.
    return {};
}

// The forms with a save, by route, and the case of each above. Every built page of the route table
// named "/add-…" or "/edit-…" is a form (the rule of TestLeaveGuards, which also finds every page
// with typed fields); the other forms with a save are named here.
const QHash<QString, QString> kFormCases{
    {QStringLiteral("/pos"), QStringLiteral("pos")},
    {QStringLiteral("/pos-v2"), QStringLiteral("pos-v2")},
    {QStringLiteral("/add-quotation"), QStringLiteral("quotation")},
    {QStringLiteral("/add-sales-return"), QStringLiteral("sales return")},
    {QStringLiteral("/add-purchase"), QStringLiteral("purchase")},
    {QStringLiteral("/add-purchase-return"), QStringLiteral("purchase return")},
    {QStringLiteral("/add-expense-purchase"), QStringLiteral("expense purchase")},
    {QStringLiteral("/add-expense-purchase-return"), QStringLiteral("expense purchase return")},
    {QStringLiteral("/add-table"), QStringLiteral("table")},
    {QStringLiteral("/add-bookings"), QStringLiteral("booking")},
    {QStringLiteral("/add-product"), QStringLiteral("product")},
    {QStringLiteral("/add-landed-cost-voucher"), QStringLiteral("landed cost")},
    {QStringLiteral("/add-production-voucher"), QStringLiteral("production voucher")},
    {QStringLiteral("/add-job-sheet"), QStringLiteral("job sheet")},
    {QStringLiteral("/add-cost-category"), QStringLiteral("cost category")},
    {QStringLiteral("/add-cost-centre"), QStringLiteral("cost centre")},
    {QStringLiteral("/add-day-register"), QStringLiteral("day register")},
    {QStringLiteral("/add-new-account"), QStringLiteral("account")},
    {QStringLiteral("/edit-contact"), QStringLiteral("contact")},
    {QStringLiteral("/add-project-stage"), QStringLiteral("project stage")},
    {QStringLiteral("/add-new-project-group"), QStringLiteral("project group")},
    {QStringLiteral("/add-hrm-department"), QStringLiteral("department")},
    {QStringLiteral("/add-bom"), QStringLiteral("bill of materials")},
    {QStringLiteral("/add-payment-voucher"), QStringLiteral("payment voucher")},
    {QStringLiteral("/add-receipt-voucher"), QStringLiteral("receipt voucher")},
    {QStringLiteral("/add-journal"), QStringLiteral("journal")},
    {QStringLiteral("/add-stock-adjustment"), QStringLiteral("stock adjustment")},
    {QStringLiteral("/add-stock-journal"), QStringLiteral("stock journal")},
    {QStringLiteral("/add-category"), QStringLiteral("category")},
    {QStringLiteral("/add-new-brand"), QStringLiteral("brand")},
    {QStringLiteral("/add-location"), QStringLiteral("location")},
    {QStringLiteral("/add-new-role"), QStringLiteral("role")},
    {QStringLiteral("/add-voucher-series"), QStringLiteral("voucher series")},
    {QStringLiteral("/add-hrm-shift"), QStringLiteral("shift")},
    {QStringLiteral("/add-project-stage-group"), QStringLiteral("stage group")},
    {QStringLiteral("/add-project"), QStringLiteral("project")},
    {QStringLiteral("/add-expense-category"), QStringLiteral("expense category")},
    {QStringLiteral("/add-bbm-settlement"), QStringLiteral("settlement")},
    {QStringLiteral("/add-spares"), QStringLiteral("spares")},
};
// These routes do not begin with "/add-" or "/edit-", so the prefix test in
// lateAnswerActsOnlyOnItsPage_data() would pass them by. A route added here also needs an entry in
// kFormCases, or its rows fail for want of a case.
const QStringList kOtherFormsWithASave{QStringLiteral("/pos"), QStringLiteral("/pos-v2")};

// Form routes without a row here, and why: none has a save that sends and awaits.
const QHash<QString, QString> kNoLateCase{
    {QStringLiteral("/edit-product"),
     QStringLiteral("an empty page: no save (a product is edited on \"/add-product\")")},
    {QStringLiteral("/add-hrm-team"), QStringLiteral("a placeholder page: no save")},
    {QStringLiteral("/add-hrm-user"), QStringLiteral("a placeholder page: no save")},
    {QStringLiteral("/add-expense"),
     QStringLiteral("a placeholder page: no save (the expense form opens over the expenses list)")},
    {QStringLiteral("/add-jobsheet-bundle"),
     QStringLiteral("no save request exists: its Save only says so, nothing is sent or awaited")},
    {QStringLiteral("/add-lead"), QStringLiteral("a form of fixed content: its Save does nothing, nothing is sent")},
    {QStringLiteral("/add-new-client"),
     QStringLiteral("a form of fixed content: its Save does nothing, nothing is sent")},
    {QStringLiteral("/add-new-client-log-activity"),
     QStringLiteral("a form of fixed content: its Save does nothing, nothing is sent")},
    {QStringLiteral("/add-new-lead-group"),
     QStringLiteral("a form of fixed content: its Save does nothing, nothing is sent")},
    {QStringLiteral("/add-new-team"), QStringLiteral("a sample form: its Save keeps nothing and sends nothing")},
    {QStringLiteral("/add-new-user-group"), QStringLiteral("a sample form: its Save keeps nothing and sends nothing")},
};

// Counts the requests that change something, taking every method but GET as a write. Lists and
// records that a form loads therefore do not disturb the count: GET, POST, GET gives 1. A request
// counts from its arrival, while its answer is still held, and that is what lets the tests see a
// save waiting.
int writes(const test::TestServer& server) {
    int n = 0;
    for (const test::RecordedRequest& r : server.requests) n += r.method != "GET";
    return n;
}

}  // namespace

// Each data row gets its own server, session and registry from init(), and cleanup() takes them
// down again, so no controller or recorded request passes from one row to the next. The tests
// steer time through the server: a save stays waiting until releaseHeld() is called, and no test
// needs a fixed delay to catch it in that state.
class TestSaveGuards : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;

private Q_SLOTS:
    void init() {
        server = std::make_unique<test::TestServer>();
        // Every answer comes late: only when the test releases it.
        server->setFallback(ScriptedAnswer::heldBack(
            ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "x-1"}}}})));
        // The server must be running before its address can be read, and the address must be set
        // before a controller sends anything. With that done, the requests of the forms go to this
        // row's server, where writes() can count them.
        installation::setApiBaseUrl(server->baseUrl().toString());
        // The session is registered before any form is built, since forms may look it up as they
        // are made. Its location id, l-kochi, is the one that the batches in documentProduct() and
        // stocked() carry; changing it here alone would leave those products without stock at the
        // selected store.
        auto* session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        session->selectedLocation.set(here);
        BusinessModel business;
        business.id = QStringLiteral("biz-1");
        session->business.set(business);
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        session->decimal.set(2);
        DayRegisterModel day;
        day.id = QStringLiteral("r-open");
        session->dayRegister.set(day);
    }
    void cleanup() {
        // The order matters. Held answers are let go while the server and controllers still exist,
        // then the registry drops the controllers, then the settings are put back, and the server
        // goes last because the steps before may still involve it. This also tidies up after a row
        // that failed with a save still waiting.
        server->releaseHeld();
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // Rows: every form route's save (kFormCases) and the saves of forms opened without a route of
    // their own (master dialogs, the cart, the company details).
    void secondSaveWhileTheFirstWaits_data() {
        QTest::addColumn<QString>("form");
        // These five have no route in kFormCases, so they are named by hand. A new dialog with a
        // save has to be added to this list to be covered, whereas a form with a route gets its
        // row through kFormCases.
        QStringList forms{"table group", "user", "account group", "cart", "company"};
        for (const QString& form : kFormCases) forms << form;
        forms.removeDuplicates();
        // Iterating a QHash gives its values in no fixed order, so the names are sorted to keep
        // the rows in the same order from run to run. Duplicates are taken out first, because two
        // routes may share one case and each row name should appear once.
        forms.sort();
        for (const QString& form : std::as_const(forms)) QTest::newRow(qPrintable(form)) << form;
    }
    void secondSaveWhileTheFirstWaits() {
        QFETCH(QString, form);
        const SaveCase f = formCase(form);
        QVERIFY(f.save);
        auto first = f.save();
        // Waits until the write has arrived, so the first save is known to be waiting for its
        // answer when the second starts. Starting the second earlier would test the moment before
        // sending and not the wait itself.
        QVERIFY(test::waitUntil([&] { return writes(*server) == 1; }));
        QVERIFY2(f.busy && f.busy->value(), "Save is not off while the save waits");
        // Refused at once and silently: the second save is over before anything could be sent or
        // awaited, and says nothing (the first save's answer, a refusal too, is told once).
        test::ToastRecorder toasts;
        auto second = f.save();
        // Read before the event loop gets another turn. A save that was refused has run to its end
        // inside the call, while one that went on to send is suspended and not ready, so this
        // single reading tells the two apart.
        const bool refused = second.isReady();
        // The messages are copied now, before any answer is released. Later the first save tells
        // its own result into the same recorder, and that message must not be put down to the
        // second save.
        const QStringList toldBySecond = toasts.messages();
        if (!refused) {
            // Let the stray save finish before failing, so that it does not outlive the test.
            test::waitUntil([&] { return writes(*server) == 2; });
            // The release is repeated on each turn of the wait because an answer can only be let
            // go once its request has come in. A single call could come too early for a request
            // still on its way and leave the stray save waiting.
            QVERIFY(test::waitUntil([&] {
                server->releaseHeld();
                return second.isReady();
            }));
        }
        QVERIFY2(refused, "a second save went on while the first waited");
        QCOMPARE(toldBySecond, QStringList{});
        // With the refusal settled, the server must still have seen one write. This catches a save
        // that reports itself finished at once and yet has sent a request.
        QCOMPARE(writes(*server), 1);
        // The answer comes: the flag comes down and a later save goes through again.
        QVERIFY(test::waitUntil([&] {
            server->releaseHeld();
            return !f.busy->value();
        }));
        // The flag may come down a little before the coroutine ends, so the first save is awaited
        // to its end. The count after it then covers the whole save: the answer must not have set
        // off another write.
        test::await(std::move(first));
        QCOMPARE(writes(*server), 1);
    }

    // The user leaves the form (or opens a page over it) while the server holds the save's answer:
    // the late answer only tells its result and leaves the page now shown as it is; on the form it
    // closes it (or prints). Rows: every form route of the table (kFormCases).
    void lateAnswerActsOnlyOnItsPage_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("meanwhile");
        // The rows come from the program's own route table, so a new form route is tested without
        // touching this function. Routes that are not built are passed over. Each of the others
        // gives three rows, for example "/add-table: left", "/add-table: covered" and "/add-table:
        // stayed".
        for (const RouteEntry& e : AppPages::routes()) {
            const bool form = e.name.startsWith(QLatin1String("/add-")) || e.name.startsWith(QLatin1String("/edit-")) ||
                              kOtherFormsWithASave.contains(e.name);
            if (!e.built || !form) continue;
            for (const char* meanwhile : {"left", "covered", "stayed"})
                QTest::addRow("%s: %s", qPrintable(e.name), meanwhile) << e.name << QString(meanwhile);
        }
    }
    void lateAnswerActsOnlyOnItsPage() {
        QFETCH(QString, route);
        QFETCH(QString, meanwhile);
        // The listed exceptions are skipped with their reason before the check for a case. A form
        // route found in neither table fails on the next line, so whoever adds a form has to
        // decide which of the two it belongs in.
        if (kNoLateCase.contains(route)) QSKIP(qPrintable(kNoLateCase.value(route)));
        QVERIFY2(kFormCases.contains(route), "a form route with no late-answer case: add one, or list it with why");
        const bool away = meanwhile != QLatin1String("stayed");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Home")));
        // The checks leave the function early when they fail, so closing the window is tied to the
        // scope and happens on each way out.
        auto guard = qScopeGuard([&] { host.close(); });
        // The page pushed is a plain label, since this test is about the controller and the
        // navigator and not the form's view. Home is the first page and this one the second, hence
        // the depth of 2 that the next line waits for.
        auto pushed = host.nav()->push([route] { return new QLabel(route); });
        QTRY_COMPARE(host.nav()->depth(), 2);
        // The form's controllers belong to its page, as its route's binding makes them.
        const SaveCase f = [&] {
            // While this scope lives, controllers that are registered belong to the page on top,
            // so they go when that page does. The lambda ends the scope as soon as the form is
            // filled, before the other page is opened. Without the scope the "left" rows would
            // keep their controller and would not test an answer to a form that is gone.
            const Registry::BindingScope binding(host.nav()->topId());
            return formCase(kFormCases.value(route));
        }();
        QVERIFY2(f.save, "the form could not be made ready to save");
        test::ToastRecorder toasts;
        auto save = f.save();
        // The recorder is set up before the save starts, so if nothing is sent, the failure
        // message shows what the form said, such as a field it found wanting.
        QVERIFY2(test::waitUntil([&] { return writes(*server) == 1; }), qPrintable(toasts.messages().join(" | ")));
        // What the answer may do to the screen besides the navigator's back, counted from here (a
        // save may close a sheet before it sends).
        QStringList acted;
        // One registered controller belongs to the row and the lookups for the others give null,
        // so this run of checks serves all routes. The hooks are exchanged after the request has
        // gone out and before its answer is released, so an entry in the list is the work of the
        // answer.
        if (auto* till = Registry::instance().findIfRegistered<PosV2Controller>()) {
            till->printSale = [&acted](const SaleModel&) { acted << "print"; };
            till->closeTopRoute = [&acted] { acted << "close top"; };
        }
        // The three purchase controllers have hooks of the same names, so a generic lambda serves
        // them without a common base class. It accepts null, which is what the lookup gives for
        // the two or three that this row did not open.
        const auto recordClosing = [&acted](auto* form) {
            if (!form) return;
            form->closeTop = [&acted] { acted << "close top"; };
            form->closeForm = [&acted] { acted << "close form"; };
        };
        recordClosing(Registry::instance().findIfRegistered<AddPurchaseController>());
        recordClosing(Registry::instance().findIfRegistered<AddPurchaseReturnController>());
        recordClosing(Registry::instance().findIfRegistered<AddExpensePurchaseController>());
        if (auto* c = Registry::instance().findIfRegistered<AddTableController>())
            c->close = [&acted] { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<AddQuotationController>()) {
            c->closeScreen = [&acted] { acted << "close form"; };
            c->showPrintDialogue = [&acted](const SaleModel&) { acted << "print"; };
        }
        if (auto* c = Registry::instance().findIfRegistered<PosController>()) {
            c->goBack = [&acted] { acted << "back"; };
            c->openPrintDialog = [&acted](const SaleModel&) { acted << "print"; };
        }
        if (auto* c = Registry::instance().findIfRegistered<AddLandedCostVoucherController>())
            c->closeForm = [&acted] { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<AddExpensePurchaseReturnController>())
            c->closeForm = [&acted] { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<AddExpenseCategoryController>())
            c->close = [&acted] { acted << "close form"; };
        // The three voucher forms share VoucherForm, and their closing hook lives there and
        // receives the form. The explicit list type is needed because the lookups return three
        // different pointer types, from which the element type could not be deduced.
        for (VoucherForm* form :
             std::initializer_list<VoucherForm*>{Registry::instance().findIfRegistered<AddPaymentVoucherController>(),
                                                 Registry::instance().findIfRegistered<AddReceiptVoucherController>(),
                                                 Registry::instance().findIfRegistered<AddJournalController>()})
            if (form) form->closeForm = [&acted](VoucherForm*) { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<AddProjectStageGroupController>())
            c->closeForm = [&acted] { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<AddProjectController>())
            c->closeForm = [&acted] { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<AddVoucherSeriesController>())
            c->closeEditor = [&acted] { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<AddBbmSettlementController>())
            c->closePage = [&acted] { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<AddNewAccountController>())
            c->close = [&acted](const AccountModel&) { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<EditContactController>())
            c->close = [&acted](const AccountModel&) { acted << "close form"; };
        if (auto* c = Registry::instance().findIfRegistered<AddJobSheetController>())
            c->openPrintDialog = [&acted](const JobSheetModel&) { acted << "print"; };
        if (meanwhile == QLatin1String("left")) {
            // Only "left" takes the form off the stack, which leaves Home below the page opened
            // next. In the "covered" rows the form's page stays where it is with its controller
            // alive, so there the save must notice that it is no longer on top.
            QVERIFY(host.nav()->back());
            // The page's controllers go with it, as the program's event loop deletes them.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (away) test::late_answer::openAnotherPage(host);
        // A failed check inside the helper returns from the helper alone, not from this function.
        // Asking here stops the row before it takes its measurements from a page that did not
        // open.
        if (QTest::currentTestFailed()) return;
        // Both values are taken after all the navigation of the row is done and before the answer
        // is released. Taken earlier, they would count the user's own moves as effects of the late
        // answer.
        const OwnerId shown = host.nav()->topId();
        const int depth = host.nav()->depth();
        // The save must run to its end even when its page is gone. Since the server holds each
        // answer, a request sent after the write, such as a reload, is held as well, and the
        // repeated release lets that one through too.
        QVERIFY(test::waitUntil([&] {
            server->releaseHeld();
            return save.isReady();
        }));
        if (away) {
            // Away from its form the result is told (on it, a sale may tell it by its print instead).
            bool told = false;
            // One success message among those recorded is enough; others may stand beside it. If
            // there is none, the failure lists what was told, which shows whether the save was
            // refused or simply said nothing.
            for (const Toast& t : toasts.toasts) told = told || t.type == AlertType::success;
            QVERIFY2(told, qPrintable(toasts.messages().join(" | ")));
            QCOMPARE(acted, QStringList{});
            // The page and the depth are compared separately because each catches what the other
            // can miss. Replacing the top page keeps the depth but changes the id, while removing
            // a page underneath keeps the id but changes the depth.
            QCOMPARE(host.nav()->topId(), shown);
            QCOMPARE(host.nav()->depth(), depth);
        } else {
            // The form went (through its hook, or the navigator's back), or printed.
            QVERIFY2(!acted.isEmpty() || host.nav()->depth() < depth, "the answer left its form as it was");
        }
        // Holds for all three kinds of row: whatever the answer did on the screen, it must not
        // have led to another write.
        QCOMPARE(writes(*server), 1);
    }

    // The table form in a real window: a double click and Enter twice on Save send one table.
    void tableFormInAWindow_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("double click") << false;
        QTest::newRow("Enter twice") << true;
    }
    void tableFormInAWindow() {
        QFETCH(bool, keyboard);
        test::HostWindow host;
        // Real clicks and keys need a shown window with room for the form, hence the fixed size.
        // The other window test gives no size, as it never touches a widget of a form.
        QVERIFY(host.open({}, QSize(1366, 768)));
        auto guard = qScopeGuard([&] { host.close(); });
        // The controller is registered and its closing hook emptied before the view is pushed, so
        // the form cannot close itself under the later checks on its button.
        auto* c = Registry::instance().put<AddTableController>();
        c->close = [] {};  // the form stays: only what is sent counts here
        auto page = host.nav()->push([] { return new add_table::AddTableView; });
        QAbstractButton* save = nullptr;
        // The lookup is repeated until the view has been built and its button is visible. The
        // assignment stands inside the condition so that each try searches anew, and the null test
        // comes first, so isVisible() is not called on a button that was not found.
        QTRY_VERIFY((save = host.host()->findChild<QAbstractButton*>(QStringLiteral("saveTable"))) &&
                    save->isVisible());
        c->nameController.setText(QStringLiteral("T9"));
        c->chairsController.setText(QStringLiteral("4"));
        if (keyboard) {
            // Return is sent to the button itself, which is given the focus first as a user
            // tabbing to it would do. The second key follows without waiting for the answer, which
            // the server is holding in any case, so it arrives while the first save is under way.
            save->setFocus();
            QTest::keyClick(save, Qt::Key_Return);
            QTest::keyClick(save, Qt::Key_Return);
        } else {
            QTest::mouseClick(save, Qt::LeftButton);
            // The double click follows a plain click, so there are several presses after the one
            // that starts the save. None of them may send a second table.
            QTest::mouseDClick(save, Qt::LeftButton);
        }
        // Waits for at least one write, not exactly one. Should two arrive together, waiting for
        // exactly one would just time out, while this way the comparison below reports 2 against
        // 1.
        QVERIFY(test::waitUntil([&] { return writes(*server) >= 1; }));
        // Looks at the button the user sees, where secondSaveWhileTheFirstWaits() looks at the
        // controller's flag. It has to be read before the release, because the button may come
        // back on once the answer is in.
        QVERIFY(!save->isEnabled());
        QCOMPARE(writes(*server), 1);
        QVERIFY(test::waitUntil([&] {
            server->releaseHeld();
            return !c->isSaving.value();
        }));
        // Counted again after the save is over, in case a click or key that had been waiting was
        // acted on once the flag came down.
        QCOMPARE(writes(*server), 1);
    }
};

KEMORA_TEST_MAIN(TestSaveGuards)
}  // namespace tst_save_guards
#include "tst_save_guards.moc"
