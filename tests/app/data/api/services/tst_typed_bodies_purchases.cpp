// The bytes the buying doors send, against those their callers sent when they wrote the JSON text
// themselves (the purchase and return forms, the landed cost and expense category forms, the cost
// master forms, the return lists and the purchase detail): a record or an id handed to a service
// reaches the server byte for byte as that text. The expected bytes are fixtures of what the old
// path sent; the records hold fractions, dates and text in Malayalam and Arabic.
#include "app/data/api/services/cost_centre_services.h"
#include "app/data/api/services/expense_purchase_services.h"
#include "app/data/api/services/expense_services.h"
#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/transaction_model.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

namespace tst_typed_bodies_purchases {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Turns fixture text into the object that the records' fromJson takes. QJsonDocument reads UTF-8,
// so the Malayalam and Arabic in the fixtures has to be stored in this source as UTF-8.
QJsonObject object(const QByteArray& text) {
    // Text that does not parse, or whose top level is an array, gives an empty object here and
    // raises no error. A slip in a fixture therefore shows up later, as a sent body that lacks the
    // fixture's values.
    return QJsonDocument::fromJson(text).object();
}

// A purchase with a fraction of a rupee, a date, text in Malayalam and Arabic, and one line.
PurchaseModel fixturePurchase() {
    // Fields left out of this text still appear in the expected body, many as null and some as a
    // default: no salePriceTaxType is given, yet kPurchaseSent has "Inclusive". The date goes in
    // as 04:30 UTC and is expected as 10:00 with no zone suffix, so the record writes local time
    // and the rows match only where local time is UTC+5:30. The price 0.1 has no exact binary form
    // and must still be written as 0.1, not as a longer expansion.
    return PurchaseModel::fromJson(
        object(R"({"_id":"pu1","voucherNo":"പർച്ചേസ്-7","purchaseDate":"2024-04-01T04:30:00.000Z",)"
               R"("finalTotal":1250.5,"supplier":{"_id":"s1","name":"مورد ₹"},"isPurchaseReturn":false,)"
               R"("isPaid":false,"itemLines":[{"product":{"_id":"p1","name":"Nut","isPriceFixed":false,)"
               R"("isStockManaged":true,"isEnabled":true,"isVariable":false},"qty":2.5,"unitPrice":0.1,)"
               R"("itemTax":18}],"projectLines":[]})"));
}
// A landed cost voucher with one chosen purchase and one item over two batches.
LandedCostVoucherModel fixtureVoucher() {
    // The product's isPriceFixed, isStockManaged and isVariable are the reverse of those in
    // fixturePurchase, so a writer that fixed one of them to a constant would fail for one of the
    // two records. The voucher line sets voucherId alone, and purchaseVoucherId must stay null
    // beside it. The variations are a plain array and keep their order, v1 then v2. The date
    // shifts to 10:00 local time as it does for the purchase.
    return LandedCostVoucherModel::fromJson(
        object(R"({"_id":"lc1","date":"2024-04-01T04:30:00.000Z","narration":"ചരക്ക് ₹ شحن",)"
               R"("finalTotal":99.125,"amountDistributionMethod":"Quantity",)"
               R"("voucherLines":[{"voucherId":"pu1","amount":10}],)"
               R"("itemLines":[{"product":{"_id":"p1","isPriceFixed":true,"isStockManaged":false,)"
               R"("isEnabled":true,"isVariable":true},"variations":["v1","v2"],"quantity":3,)"
               R"("addCharges":0.3333}],"sundryLines":[]})"));
}
// A child category as the form fills it: a null id, no parent category.
ExpenseCategoryModel fixtureExpenseCategory() {
    ExpenseCategoryModel c;
    // A Null value is written as "_id":null. An Undefined one would not do, because a QJsonObject
    // drops a key that is given Undefined, and the expected text has the key.
    c.id = QJsonValue(QJsonValue::Null);
    c.title = QStringLiteral("ഇന്ധനം ₹");
    // A null QString, which kExpenseCategorySent expects as "" and not as null.
    c.description = QString();
    c.isChild = true;
    // Two keys are enough to make the whole account record appear in the body, with its other
    // fields null or at defaults such as "isCostCentreEnabled":false and "locations":[]. The
    // category's parentCategory is never set, so it is written as null.
    c.parentAccount = AccountModel::fromJson(object(R"({"_id":"a1","name":"Fuel"})"));
    return c;
}
CostCategoryModel fixtureCostCategory() {
    // The description is given as "" and must come back as "". Leaving it out would change the
    // body to null, as the parent category in fixtureCostCentre shows.
    return CostCategoryModel::fromJson(object(R"({"_id":"cc1","name":"വിഭാഗം ₹","description":"","isActive":true})"));
}
CostCentreModel fixtureCostCentre() {
    // The parent category gives only its id and name, so the nested object is expected with null
    // for business, description and isActive. The centre's own isActive is false and must stay
    // false, which tells a value that was set to false from one that was never set.
    return CostCentreModel::fromJson(
        object(R"({"_id":"ce1","name":"كلفة","parentCategory":{"_id":"cc1","name":"Cat"},"isActive":false})"));
}

// What the purchase forms sent for that purchase (stock and expense alike, purchase and return alike).
const QByteArray kPurchaseSent =
    R"({"_id":"pu1","addedBy":null,"amoundPaid":null,"business":null,"createdAt":null,"discount":null,)"
    R"("dueAmount":null,"finalTotal":1250.5,"financialYear":null,"freightCharges":null,"gstType":null,)"
    R"("isPaid":false,"isPurchaseReturn":false,"itemLines":[{"_id":null,"itemTax":18,"item_tax":null,)"
    R"("product":{"_id":"p1","alertQuantity":null,"badges":[],"brand":null,"business":null,"category":null,)"
    R"("comboLines":[],"createdAt":null,"description":null,"images":[],"inStock":null,"isCombo":null,)"
    R"("isDigitalMenu":null,"isEnabled":true,"isFeatured":null,"isForExpenseOnly":null,)"
    R"("isNegativeQuantityAllowed":null,"isPosHidden":null,"isPriceFixed":false,"isStockManaged":true,)"
    R"("isVariable":false,"location":null,"locations":null,"name":"Nut","name2":null,"openingStock":null,)"
    R"("salePriceTaxType":"Inclusive","sku":null,"stockManagementMethod":"Normal","tags":[],"taxId":null,)"
    R"("taxScheme":null,"type":null,"unit":null,"updatedAt":null,"variationLines":null,"variations":null,)"
    R"("warranty":null},"qty":2.5,"unitMrp":null,"unitPrice":0.1,"unit_price":null,)"
    R"("unit_price_exc_tax":null,"unit_price_inc_tax":null,"variations":null}],"location":null,)"
    R"("ogPurchaseId":null,"paymentLines":null,"paymentStatus":null,"projectLines":[],)"
    R"("purchaseDate":"2024-04-01T10:00:00.000","purchaseReturnTotal":null,"refDate":null,"refNo":null,)"
    R"("returnPurchaseId":null,"roundOffAmount":null,"staffNote":null,"status":null,"subTotal":null,)"
    R"("supplier":{"__v":null,"_id":"s1","address":null,"admin":null,"balance":null,"business":null,)"
    R"("createdAt":null,"customId":null,"group":null,"gstin":null,"image":null,"inventoryPriceGroup":null,)"
    R"("isBlocked":null,"isCostCentreEnabled":false,"isCustomer":null,"isFavourite":null,)"
    R"("isLoginAllowed":null,"level":null,"locations":[],"mailId":null,"name":"مورد ₹",)"
    R"("openingBalance":null,"pan":null,"phone":null,"salary":null,"shift":null,"sortIndex":null,)"
    R"("type":null,"uId":null,"updatedAt":null,"userHashKey":null,"userName":null},"taxData":null,)"
    R"("taxValue":null,"taxableValue":null,"type":null,"updatedAt":null,"voucherNo":"പർച്ചേസ്-7",)"
    R"("voucherSeries":null})";

// What the landed cost form sent for that voucher.
const QByteArray kVoucherSent =
    R"({"_id":"lc1","addedBy":null,"amountDistributionMethod":"Quantity","date":"2024-04-01T10:00:00.000",)"
    R"("finalTotal":99.125,"itemLines":[{"addCharges":0.3333,"landedCost":null,"product":{"_id":"p1",)"
    R"("alertQuantity":null,"badges":[],"brand":null,"business":null,"category":null,"comboLines":[],)"
    R"("createdAt":null,"description":null,"images":[],"inStock":null,"isCombo":null,"isDigitalMenu":null,)"
    R"("isEnabled":true,"isFeatured":null,"isForExpenseOnly":null,"isNegativeQuantityAllowed":null,)"
    R"("isPosHidden":null,"isPriceFixed":true,"isStockManaged":false,"isVariable":true,"location":null,)"
    R"("locations":null,"name":null,"name2":null,"openingStock":null,"salePriceTaxType":"Inclusive",)"
    R"("sku":null,"stockManagementMethod":"Normal","tags":[],"taxId":null,"taxScheme":null,"type":null,)"
    R"("unit":null,"updatedAt":null,"variationLines":null,"variations":null,"warranty":null},)"
    R"("purchasePriceExc":null,"quantity":3,"variations":["v1","v2"]}],"location":null,)"
    R"("narration":"ചരക്ക് ₹ شحن","sundryLines":[],"totalItems":null,"totalQty":null,)"
    R"("voucherLines":[{"accountId":null,"amount":10,"narration":null,"purchaseVoucherId":null,)"
    R"("voucherId":"pu1","voucherNo":null,"voucherType":null}],"voucherNo":null,"voucherSeries":null})";

// What the expense category form sent for that category.
const QByteArray kExpenseCategorySent =
    R"({"_id":null,"description":"","isChild":true,"parentAccount":{"__v":null,"_id":"a1","address":null,)"
    R"("admin":null,"balance":null,"business":null,"createdAt":null,"customId":null,"group":null,)"
    R"("gstin":null,"image":null,"inventoryPriceGroup":null,"isBlocked":null,"isCostCentreEnabled":false,)"
    R"("isCustomer":null,"isFavourite":null,"isLoginAllowed":null,"level":null,"locations":[],)"
    R"("mailId":null,"name":"Fuel","openingBalance":null,"pan":null,"phone":null,"salary":null,)"
    R"("shift":null,"sortIndex":null,"type":null,"uId":null,"updatedAt":null,"userHashKey":null,)"
    R"("userName":null},"parentCategory":null,"title":"ഇന്ധനം ₹"})";

// What the cost master forms sent.
const QByteArray kCostCategorySent =
    R"({"_id":"cc1","business":null,"description":"","isActive":true,"name":"വിഭാഗം ₹"})";
// Keys are in character order at both levels, as QJsonObject keeps them, and "_id" comes first
// because an underscore sorts before the small letters. A field added to either record has to be
// put in its sorted place here, and a change to the category record alters this text as well as
// kCostCategorySent.
const QByteArray kCostCentreSent =
    R"({"_id":"ce1","business":null,"description":null,"isActive":false,"name":"كلفة",)"
    R"("parentCategory":{"_id":"cc1","business":null,"description":null,"isActive":null,"name":"Cat"}})";

// What the return lists and the purchase detail wrote by hand for a return's deletion.
const QByteArray kReturnDeleteSent = R"({"_id":"pr/1 ₹"})";
// The slash, the space and the rupee sign would need escaping in a URL. In the JSON body they stay
// as they are, with the slash not written as \/ and the rupee sign as raw UTF-8.
const QString kReturnId = QStringLiteral("pr/1 ₹");

using Case = BodyCase;

// Builds the table of rows: a name, the HTTP method, a call to make and the body it must send. The
// calls sit in lambdas, so building the list sends nothing, and a fixture is made afresh when its
// row's call runs. The lambdas capture nothing; what they use is a function or lives at namespace
// scope. Both test slots build this list, so it has to give the same names each time.
QList<Case> cases() {
    using P = PurchaseServices;
    using E = ExpensePurchaseServices;
    using L = LandedCostVoucherServices;
    using C = CostCentreServices;
    // The return rows use the same purchase as the others, with isPurchaseReturn false, and expect
    // the same bytes, so the service must not set that flag itself. patchtVoucher takes the id as
    // a separate argument, yet the body still carries "_id":"lc1". The two deletions send the id
    // in a body of their own.
    return {
        {"PurchaseServices.postPurchase", "POST", [] { return done(P::postPurchase(fixturePurchase())); },
         kPurchaseSent},
        {"PurchaseServices.editPurchase", "PATCH", [] { return done(P::editPurchase(fixturePurchase())); },
         kPurchaseSent},
        {"PurchaseServices.postPurchaseReturn", "POST", [] { return done(P::postPurchaseReturn(fixturePurchase())); },
         kPurchaseSent},
        {"PurchaseServices.editPurchaseReturn", "PATCH", [] { return done(P::editPurchaseReturn(fixturePurchase())); },
         kPurchaseSent},
        {"PurchaseServices.deletePurchaseReturn", "DELETE", [] { return done(P::deletePurchaseReturn(kReturnId)); },
         kReturnDeleteSent},
        {"ExpensePurchaseServices.postPurchase", "POST", [] { return done(E::postPurchase(fixturePurchase())); },
         kPurchaseSent},
        {"ExpensePurchaseServices.editPurchase", "PATCH", [] { return done(E::editPurchase(fixturePurchase())); },
         kPurchaseSent},
        {"ExpensePurchaseServices.postPurchaseReturn", "POST",
         [] { return done(E::postPurchaseReturn(fixturePurchase())); }, kPurchaseSent},
        {"ExpensePurchaseServices.editPurchaseReturn", "PATCH",
         [] { return done(E::editPurchaseReturn(fixturePurchase())); }, kPurchaseSent},
        {"ExpensePurchaseServices.deletePurchaseReturn", "DELETE",
         [] { return done(E::deletePurchaseReturn(kReturnId)); }, kReturnDeleteSent},
        {"ExpenseService.createExpenseCategory", "POST",
         [] { return done(ExpenseService::createExpenseCategory(fixtureExpenseCategory())); }, kExpenseCategorySent},
        {"LandedCostVoucherServices.postVoucher", "POST", [] { return done(L::postVoucher(fixtureVoucher())); },
         kVoucherSent},
        {"LandedCostVoucherServices.patchtVoucher", "PATCH",
         [] { return done(L::patchtVoucher(fixtureVoucher(), QStringLiteral("lc1"))); }, kVoucherSent},
        {"CostCentreServices.createCostCategory", "POST",
         [] { return done(C::createCostCategory(fixtureCostCategory())); }, kCostCategorySent},
        {"CostCentreServices.updateCostCategory", "PATCH",
         [] { return done(C::updateCostCategory(fixtureCostCategory())); }, kCostCategorySent},
        {"CostCentreServices.createCostCentre", "POST", [] { return done(C::createCostCentre(fixtureCostCentre())); },
         kCostCentreSent},
        {"CostCentreServices.updateCostCentre", "PATCH", [] { return done(C::updateCostCentre(fixtureCostCentre())); },
         kCostCentreSent},
    };
}

}  // namespace

// Q_OBJECT in a .cpp file needs the matching .moc included after the class, which is done on the
// last line. Qt Test runs the private slots and pairs bodiesAsBefore with the slot of the same
// name plus _data.
class TestTypedBodiesPurchases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this first and then runs bodiesAsBefore once for each row it added, so a
    // service method added to cases() needs no new slot.
    void bodiesAsBefore_data() { addBodyRows(cases()); }
    void bodiesAsBefore() {
        // The row carries only its name. The call and the expected bytes are not fetched as
        // columns but looked up again in the table.
        QFETCH(QString, name);
        // The list is built anew here, and the name is the one thing that ties the row to its
        // case, so no two cases may share a name.
        checkBody(cases(), name);
    }
};

KEMORA_TEST_MAIN(TestTypedBodiesPurchases)
}  // namespace tst_typed_bodies_purchases
#include "tst_typed_bodies_purchases.moc"
