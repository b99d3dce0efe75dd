// The bytes the repair, catalogue and stock doors send, against those their callers sent when they
// wrote the JSON text themselves (the forms' QJsonObjects, sorted; the price form's own key order;
// the records' writers). The expected bytes are fixtures of what the old path sent.
#include "app/data/api/services/category_services.h"
#include "app/data/api/services/inventory_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/repair_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

namespace tst_typed_bodies_repair_stock {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

QJsonObject object(const QByteArray& text) {
    // A parse error or a top level that is not an object yields an empty object. The record is
    // then built from nothing, and the mistake is seen only when the sent body is compared.
    return QJsonDocument::fromJson(text).object();
}
// Builds a record of the named type from fixture text. T cannot be deduced from the argument, so
// the caller has to name it, as in rec<ProductModel>(kProduct), and T needs a static fromJson that
// takes a QJsonObject.
template <class T>
T rec(const QByteArray& text) {
    return T::fromJson(object(text));
}

// A category with a name in Malayalam and a rupee sign.
const QByteArray kCategory = R"({"_id":"c1","name":"ചായ ₹","description":"hot","isChild":false})";
// Only four fields are set. In productSent the missing lists differ: badges, comboLines, images
// and tags become [], while locations, variationLines and variations become null.
const QByteArray kProduct = R"({"_id":"p1","name":"Tea","isVariable":false,"openingStock":2.5})";
// The item lines are plain strings, and they must stay in the order S, M.
const QByteArray kVariation = R"({"_id":"v1","name":"Size","itemLines":["S","M"],"isFixed":true})";
const QByteArray kPriceGroup = R"({"_id":"g1","title":"Wholesale","description":"trade"})";
// The empty adjustmentLines must be written as [], and finalTotal stays 12.5 although there are no
// lines that add up to it, so the total is sent as given.
const QByteArray kAdjustment = R"({"_id":"sv1","finalTotal":12.5,"adjustmentLines":[]})";
// With no item lines, the consumed and generated totals are expected as null and not as 0, so the
// service must not work them out while sending.
const QByteArray kJournal = R"({"_id":"sj1","itemLines":[]})";
// Two fields besides the id are enough for the full job sheet body. Lists such as accessories,
// logs and notes come out as [] when missing, but sparesUsed comes out as null.
const QByteArray kJobSheet = R"({"_id":"j1","serialNumber":"SN 7","estimatedCost":1250.5})";
// Used for two record types, accessories and check lists, whose writers add different fields to
// the same id and name. That is why masterSent and checkListSent differ.
const QByteArray kMaster = R"({"_id":"x1","name":"Charger"})";
const QByteArray kSuggestion = R"({"_id":"x1","title":"No power"})";
const QByteArray kStatus = R"({"_id":"x1","name":"Repaired","sortOrder":2})";
// Has no id, so the body carries "_id":null. The request for spare parts sends a bare array around
// this one record, and the job sheet id "j1" passed beside it does not appear in the body.
const QByteArray kSpare = R"({"qty":2,"lineNote":"front ₹"})";

// A small file to upload; the same path for every row.
QString sample() {
    // Static, so the folder and the path stay valid from row to row and are removed when the
    // program ends. A local one would delete the file on return, before the service could read it.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("front.png"));
    QFile f(path);
    // The file is written on the first call only. QFile closes and flushes when f goes out of
    // scope, so the text is on disk by the time the caller has the path.
    if (!f.exists() && f.open(QIODevice::WriteOnly)) f.write("not really a picture");
    return path;
}

// A note filled field by field, with addedBy, attachments and parentJob left alone. noteSent
// expects these as null, [] and null. The creating and the updating row send the same bytes, and
// the "n1" passed to the update matches the id already in the record.
CrmNoteModel note() {
    CrmNoteModel n;
    n.id = QStringLiteral("n1");
    n.title = QStringLiteral("Call");
    n.description = QStringLiteral("called ₹");
    n.parent = QStringLiteral("j1");
    n.isPrivate = true;
    // The milliseconds must survive: 10:30:00.250 is expected as "2024-03-01T10:30:00.250" with no
    // zone suffix. Nothing is converted from UTC, so this value does not depend on the zone of the
    // machine.
    n.date = QDateTime(QDate(2024, 3, 1), QTime(10, 30, 0, 250));  // local time, written as it is
    return n;
}

using Case = BodyCase;

// Builds the table of rows: a name, the HTTP method, a call to make and the body it must send. The
// calls are lambdas without captures, so nothing is sent while the list is built; the expected
// texts below are locals and are used only as row values, not inside a lambda. Where one method
// has several rows, a suffix such as "none chosen" keeps the names apart.
QList<Case> cases() {
    using P = ProductServices;
    using C = CategoryServices;
    using I = InventoryServices;
    using R = RepairServices;
    // Expected texts used by two rows each, one that creates and one that updates, so a pair must
    // send identical bytes. Keys are in character order and fields without a value are kept as
    // null, so a field added to a record must be added here in its sorted place.
    const QByteArray masterSent = R"({"_id":"x1","devices":[],"isActive":null,"isSnRequired":null,"name":"Charger"})";
    const QByteArray checkListSent = R"({"_id":"x1","checkLines":[],"name":"Charger","qualityCheckLines":[]})";
    const QByteArray suggestionSent = R"({"_id":"x1","title":"No power","type":null})";
    // The sortOrder 2 stays a number without a decimal point, and the flags missing from kStatus
    // are null, not false.
    const QByteArray statusSent =
        R"({"_id":"x1","color":null,"isAutoAssigedOnInvoicing":null,"isCompleted":null,"isInvoicable":null,"name":"Repaired",)"
        R"("sortOrder":2,"type":null,"whatsappTemplateApi":null,"whatsappTemplateLocal":null})";
    const QByteArray categorySent =
        R"({"_id":"c1","business":null,"createdAt":null,"description":"hot","image":null,"isChild":false,)"
        R"("isDigitalMenu":null,"name":"ചായ ₹","parentCategory":null,"uId":null,"updatedAt":null})";
    // The defaults "Inclusive" and "Normal" come from the record, as kProduct names neither.
    // isVariable was given as false and stays false, while isEnabled was not given and is null.
    const QByteArray productSent =
        R"({"_id":"p1","alertQuantity":null,"badges":[],"brand":null,"business":null,"category":null,"comboLines":[],)"
        R"("createdAt":null,"description":null,"images":[],"inStock":null,"isCombo":null,"isDigitalMenu":null,)"
        R"("isEnabled":null,"isFeatured":null,"isForExpenseOnly":null,"isNegativeQuantityAllowed":null,"isPosHidden":null,)"
        R"("isPriceFixed":null,"isStockManaged":null,"isVariable":false,"location":null,"locations":null,"name":"Tea",)"
        R"("name2":null,"openingStock":2.5,"salePriceTaxType":"Inclusive","sku":null,"stockManagementMethod":"Normal",)"
        R"("tags":[],"taxId":null,"taxScheme":null,"type":null,"unit":null,"updatedAt":null,"variationLines":null,)"
        R"("variations":null,"warranty":null})";
    const QByteArray variationSent =
        R"({"_id":"v1","business":null,"createdAt":null,"isFixed":true,"itemLines":["S","M"],"name":"Size","uId":null,"updatedAt":null})";
    const QByteArray priceGroupSent = R"({"_id":"g1","description":"trade","isActive":null,"title":"Wholesale"})";
    const QByteArray adjustmentSent =
        R"({"_id":"sv1","addedBy":null,"adjustmentLines":[],"business":null,"date":null,"finalTotal":12.5,"location":null,)"
        R"("narration":null,"voucherNo":null,"voucherSeries":null})";
    const QByteArray journalSent =
        R"({"_id":"sj1","addedBy":null,"business":null,"consumedLocation":null,"date":null,"generatedLocation":null,)"
        R"("itemLines":[],"narration":null,"totalConsumedQuantity":null,"totalConsumedValue":null,)"
        R"("totalGeneratedQuantity":null,"totalGeneratedValue":null,"voucherNo":null,"voucherSeries":null})";
    // The cost 1250.5 is written as a number with its fraction, and "SN 7" keeps its space.
    const QByteArray jobSheetSent =
        R"({"_id":"j1","accessories":[],"addedBy":null,"advisor":null,"attachments":[],"business":null,"checkList":[],)"
        R"("commentByTechnician":null,"conditionOfTheProduct":null,"createdAt":null,"customer":null,"dataLines":[],)"
        R"("deliveryDate":null,"device":null,"deviceModel":null,"estimatedCost":1250.5,"expectedDeliveryDate":null,)"
        R"("followUpLogs":[],"invoice":null,"isInvoicable":null,"isInvoiced":null,"jobSheetNo":null,"location":null,)"
        R"("logs":[],"notes":[],"password":null,"problemReportedByTheCustomer":null,"quotation":null,"remarks":null,)"
        R"("serialNumber":"SN 7","serviceType":null,"servicer":null,"sparesUsed":null,"status":null,"updatedAt":null,)"
        R"("voucherSeries":null})";
    // parent holds "j1" while parentJob is null: they are separate fields, and setting one does
    // not fill the other.
    const QByteArray noteSent =
        R"({"_id":"n1","addedBy":null,"attachments":[],"date":"2024-03-01T10:30:00.250","description":"called ₹",)"
        R"("isPrivate":true,"parent":"j1","parentJob":null,"title":"Call"})";
    // The last value, true, marks the rows that upload sample(). Their expected text holds the
    // fields sent beside the file, such as {"folder":"products"}, and not the file's contents. For
    // importProducts the call passes only the path, so "loc 1" does not come from its arguments.
    // Deleting a category puts the raw id in the body, with its slash and rupee sign unescaped.
    return {
        // Catalogue: the records' own writers.
        {"CategoryServices.postNewCategory", "POST",
         [] { return done(C::postNewCategory(rec<CategoryModel>(kCategory))); }, categorySent},
        {"CategoryServices.updateCategory", "PATCH",
         [] { return done(C::updateCategory(rec<CategoryModel>(kCategory))); }, categorySent},
        {"CategoryServices.deleteCategory", "DELETE", [] { return done(C::deleteCategory(QStringLiteral("c/1 ₹"))); },
         R"({"_id":"c/1 ₹"})"},
        {"CategoryServices.categoryImageUpload", "POST", [] { return done(C::categoryImageUpload(sample())); },
         R"({"folder":"product_category"})", true},
        {"ProductServices.postNewProduct", "POST", [] { return done(P::postNewProduct(rec<ProductModel>(kProduct))); },
         productSent},
        {"ProductServices.patchProduct", "PATCH",
         [] { return done(P::patchProduct(rec<ProductModel>(kProduct), "p1")); }, productSent},
        {"ProductServices.postVariation", "POST",
         [] { return done(P::postVariation(rec<VariationModel>(kVariation))); }, variationSent},
        {"ProductServices.updateVariation", "PATCH",
         [] { return done(P::updateVariation(rec<VariationModel>(kVariation))); }, variationSent},
        // The brand forms' objects, sorted: "id" before "name".
        {"ProductServices.postBrand", "POST", [] { return done(P::postBrand({.name = "Acme ₹"})); },
         R"({"name":"Acme ₹"})"},
        {"ProductServices.editBrand", "PATCH",
         [] { return done(P::editBrand({.name = "Acme", .id = QStringLiteral("b1")})); },
         R"({"id":"b1","name":"Acme"})"},
        // The price form's own order; the prices as typed, as text; a line without a group "" and without a price 0.
        {"ProductServices.updateVariationItem", "PATCH",
         [] {
             // Two lines are made, and the second is left as constructed to give the empty group
             // and zero price. The body is not in sorted order: sorting would put priceGroupLines
             // before salePriceInc, so a QJsonObject cannot produce this text. The prices "10.50"
             // and "9" stay strings because a number would lose the trailing zero, whereas the
             // group price 8.25 is a number.
             QList<product_variation_model::PriceGroupLines> groups(2);
             groups[0].group = QStringLiteral("g1");
             groups[0].price = 8.25;
             return done(
                 P::updateVariationItem("pv1", {.mrpInc = "10.50", .salePriceInc = "9", .priceGroupLines = groups}));
         },
         R"({"id":"pv1","mrpInc":"10.50","salePriceInc":"9","priceGroupLines":[{"group":"g1","price":8.25},{"group":"","price":0}]})"},
        {"ProductServices.productImageUpload", "POST", [] { return done(P::productImageUpload(sample())); },
         R"({"folder":"products"})", true},
        {"ProductServices.importProducts", "POST", [] { return done(P::importProducts(sample())); },
         R"({"locations":["loc 1"]})", true},

        // Stock.
        {"InventoryServices.addPriceGroup", "POST",
         [] { return done(I::addPriceGroup(rec<PriceGroupModel>(kPriceGroup))); }, priceGroupSent},
        {"InventoryServices.updatePriceGroup", "PATCH",
         [] { return done(I::updatePriceGroup("g1", rec<PriceGroupModel>(kPriceGroup))); }, priceGroupSent},
        {"InventoryServices.postStockAdjustmentVoucher", "POST",
         [] { return done(I::postStockAdjustmentVoucher(rec<PhysicalStockVoucher>(kAdjustment))); }, adjustmentSent},
        {"InventoryServices.patchStockAdjustmentVoucher", "PATCH",
         [] { return done(I::patchStockAdjustmentVoucher(rec<PhysicalStockVoucher>(kAdjustment), "sv1")); },
         adjustmentSent},
        {"InventoryServices.postStockJournalVoucher", "POST",
         [] { return done(I::postStockJournalVoucher(rec<StockJournalVoucherModel>(kJournal))); }, journalSent},
        {"InventoryServices.patchStockJournalVoucher", "PATCH",
         [] { return done(I::patchStockJournalVoucher(rec<StockJournalVoucherModel>(kJournal), "sj1")); }, journalSent},

        // Job sheets and their actions.
        {"RepairServices.addJobSheet", "POST", [] { return done(R::addJobSheet(rec<JobSheetModel>(kJobSheet))); },
         jobSheetSent},
        {"RepairServices.editJobSheet", "PATCH", [] { return done(R::editJobSheet(rec<JobSheetModel>(kJobSheet))); },
         jobSheetSent},
        {"RepairServices.repairImageUpload", "POST", [] { return done(R::repairImageUpload(sample())); },
         R"({"folder":"jobsheet"})", true},
        {"RepairServices.changeStatus new log", "PATCH",
         [] { return done(R::changeStatus("j1", {.logId = std::nullopt, .status = "Repaired", .comment = "done ₹"})); },
         R"({"_id":null,"comment":"done ₹","status":"Repaired"})"},
        {"RepairServices.changeStatus edited log", "PATCH",
         [] {
             // The "_id" in this body is the log's id, "st1", and the job sheet's "j1" is not in
             // the body at all. In the row above, no log id gives "_id":null with the key kept.
             // technicianAssign differs: there "_id" is the job sheet, and both an unset
             // technician and a null QString are sent as null, while an empty comment stays "".
             return done(R::changeStatus("j1", {.logId = QStringLiteral("st1"), .status = "Repaired", .comment = ""}));
         },
         R"({"_id":"st1","comment":"","status":"Repaired"})"},
        {"RepairServices.technicianAssign", "PATCH",
         [] { return done(R::technicianAssign("j1", {.technicianId = QStringLiteral("u1"), .comment = "ok"})); },
         R"({"_id":"j1","comment":"ok","technician":"u1"})"},
        {"RepairServices.technicianAssign none chosen", "PATCH",
         [] { return done(R::technicianAssign("j1", {.technicianId = std::nullopt, .comment = ""})); },
         R"({"_id":"j1","comment":"","technician":null})"},
        {"RepairServices.technicianAssign without id", "PATCH",
         [] { return done(R::technicianAssign("j1", {.technicianId = QString(), .comment = ""})); },
         R"({"_id":"j1","comment":"","technician":null})"},
        {"RepairServices.createJobSheetNote", "POST", [] { return done(R::createJobSheetNote(note())); }, noteSent},
        {"RepairServices.updateJobSheetNote", "PATCH", [] { return done(R::updateJobSheetNote(note(), "n1")); },
         noteSent},
        {"RepairServices.updateQualityCheckList", "POST",
         [] {
             // The array keeps the order given, Screen then Back, although the keys within an
             // entry are sorted. An answer not yet given is sent as "value":null; dropping the key
             // or sending false would change the bytes.
             return done(R::updateQualityCheckList("j1", {{.title = QStringLiteral("Screen"), .value = true},
                                                          {.title = QStringLiteral("Back"), .value = std::nullopt}}));
         },
         R"({"_id":"j1","qualityCheckList":[{"title":"Screen","value":true},{"title":"Back","value":null}]})"},

        // Spare parts.
        {"RepairServices.requestSparesParts", "POST",
         [] { return done(R::requestSparesParts("j1", {rec<SparesUsedModel>(kSpare)})); },
         R"([{"_id":null,"allottedBy":null,"approvedBy":null,"cost":null,"currentStatus":null,"isHidden":null,"item":null,)"
         R"("lineNote":"front ₹","logs":[],"originalSpare":null,"partNumber":null,"qty":2,"requestedBy":null,)"
         R"("salePrice":null,"variation":null}])"},
        {"RepairServices.sparesPartsApprove", "POST",
         [] {
             // Three ids go into one body under different keys: lineId becomes "_id", the first
             // argument becomes "jobsheetId" and spareId keeps its name. The original spare is
             // written with isVerified, verifiedBy and verifiedOn as null, though the call sets
             // none of them. The designated initialisers must follow the order of the struct's
             // declaration, which has no bearing on the sorted order of the body.
             return done(R::sparesPartsApprove("j1", {.lineId = "rq1",
                                                      .spareId = "s1",
                                                      .currentStatus = "Used",
                                                      .comments = "ok",
                                                      .originalSpare = {.note = "n",
                                                                        .partNumber = "PN-1",
                                                                        .partName = "Glass",
                                                                        .quantity = 1.5,
                                                                        .condition = "Broken",
                                                                        .disposalStatus = "Returned"}}));
         },
         R"({"_id":"rq1","comments":"ok","currentStatus":"Used","jobsheetId":"j1","originalSpare":{"condition":"Broken",)"
         R"("disposalStatus":"Returned","isVerified":null,"note":"n","partName":"Glass","partNumber":"PN-1","quantity":1.5,)"
         R"("verifiedBy":null,"verifiedOn":null},"spareId":"s1"})"},
        {"RepairServices.sparesPartsVerify", "POST",
         [] {
             // Sends less than the approval does: "rq1" is again "_id", but the job sheet id, the
             // comments and the original spare are absent from the body.
             return done(R::sparesPartsVerify("j1", {.lineId = "rq1", .spareId = "s1", .currentStatus = "Verified"}));
         },
         R"({"_id":"rq1","currentStatus":"Verified","spareId":"s1"})"},

        // Devices and device models.
        {"RepairServices.addDevice", "POST",
         [] { return done(R::addDevice({.id = "", .name = "Phone", .description = "", .type = "mobile"})); },
         R"({"_id":"","description":"","name":"Phone","type":"mobile"})"},
        {"RepairServices.editDevice", "PATCH",
         [] { return done(R::editDevice({.id = "d1", .name = "Phone ₹", .description = "big", .type = "mobile"})); },
         R"({"_id":"d1","description":"big","name":"Phone ₹","type":"mobile"})"},
        {"RepairServices.addModel", "POST",
         [] {
             // Two unset values are treated differently: without an id the "_id" key is left out,
             // while without a device the body has "device":null. The empty check list id is kept
             // as "". Adding a device, just above, differs again, since its empty id is sent as
             // "_id":"".
             return done(R::addModel({.id = std::nullopt,
                                      .name = "X1",
                                      .description = "",
                                      .brandId = "b1",
                                      .checkListId = "",
                                      .deviceId = std::nullopt}));
         },
         R"({"brand":"b1","checkList":"","description":"","device":null,"name":"X1"})"},
        {"RepairServices.editModel", "PATCH",
         [] {
             // With an id set the "_id" key appears. brandId, checkListId and deviceId are sent
             // under the shorter keys brand, checkList and device.
             return done(R::editModel({.id = QStringLiteral("m1"),
                                       .name = "X1",
                                       .description = "d",
                                       .brandId = "b1",
                                       .checkListId = "cl1",
                                       .deviceId = QStringLiteral("d1")}));
         },
         R"({"_id":"m1","brand":"b1","checkList":"cl1","description":"d","device":"d1","name":"X1"})"},
        {"RepairServices.modelBatchUpdate", "PATCH",
         [] {
             // One check list and one device are sent once for the whole list of model ids, and
             // the ids stay in the order given.
             return done(R::modelBatchUpdate({.ids = {"m1", "m2"}, .checkListId = "cl1", .deviceId = "d1"}));
         },
         R"({"checkList":"cl1","device":"d1","ids":["m1","m2"]})"},
        {"RepairServices.bulkImportDeviceModel", "POST",
         [] {
             // Each row grows into a full device model record, and its brand name is wrapped in a
             // brand object whose other fields are null: "Acme" becomes
             // {"_id":null,...,"name":"Acme",...}. The device and check list chosen for the import
             // stand once at the top level, and the same keys inside the rows stay null. A missing
             // description is null, not "".
             return done(R::bulkImportDeviceModel(
                 {.rows = {{.name = "X2", .brand = "Acme", .description = QStringLiteral("big")},
                           {.name = "X3", .brand = "Zed", .description = std::nullopt}},
                  .deviceId = "d1",
                  .checkListId = "cl1"}));
         },
         R"({"checkList":"cl1","device":"d1","models":[)"
         R"({"_id":null,"brand":{"_id":null,"business":null,"createdAt":null,"image":null,"name":"Acme","updatedAt":null},)"
         R"("business":null,"checkList":null,"createdAt":null,"description":"big","device":null,"name":"X2","updatedAt":null},)"
         R"({"_id":null,"brand":{"_id":null,"business":null,"createdAt":null,"image":null,"name":"Zed","updatedAt":null},)"
         R"("business":null,"checkList":null,"createdAt":null,"description":null,"device":null,"name":"X3","updatedAt":null}]})"},

        // The repair masters: the records' writers.
        {"RepairServices.addAccessories", "POST",
         [] { return done(R::addAccessories(rec<RepairAccessoriesModel>(kMaster))); }, masterSent},
        {"RepairServices.updateAccessories", "PATCH",
         [] { return done(R::updateAccessories("x1", rec<RepairAccessoriesModel>(kMaster))); }, masterSent},
        {"RepairServices.addCheckList", "POST",
         [] { return done(R::addCheckList(rec<RepairCheckListModel>(kMaster))); }, checkListSent},
        {"RepairServices.updateCheckList", "PATCH",
         [] { return done(R::updateCheckList("x1", rec<RepairCheckListModel>(kMaster))); }, checkListSent},
        {"RepairServices.addRepairSuggestion", "POST",
         [] { return done(R::addRepairSuggestion(rec<RepairSuggestionModel>(kSuggestion))); }, suggestionSent},
        {"RepairServices.updateRepairSuggestion", "PATCH",
         [] { return done(R::updateRepairSuggestion("x1", rec<RepairSuggestionModel>(kSuggestion))); }, suggestionSent},
        {"RepairServices.addRepairStatus", "POST",
         [] { return done(R::addRepairStatus(rec<RepairStatusModel>(kStatus))); }, statusSent},
        {"RepairServices.updateRepairStatus", "PATCH",
         [] { return done(R::updateRepairStatus("x1", rec<RepairStatusModel>(kStatus))); }, statusSent},
    };
}

}  // namespace

// The .moc include on the last line has to stay after this class, because Q_OBJECT is used in a
// .cpp file. Qt Test finds the two private slots by name and feeds the second from the first.
class TestTypedBodiesRepairStock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Adds the rows before the test slot runs. A new service call is covered by adding an entry to
    // cases() alone, and a failure is reported for its own row while the others still run.
    void bodiesAsBefore_data() { addBodyRows(cases()); }
    void bodiesAsBefore() {
        // QFETCH needs a column called name of type QString, which addBodyRows has to have
        // declared; the variable it creates here is used in the next step.
        QFETCH(QString, name);
        // Building the table again is cheap in effect, since the lambdas that are not called make
        // no records and send nothing. The name must match exactly one entry, so a renamed row
        // needs no change here but a repeated name would be ambiguous.
        checkBody(cases(), name);
    }
};

KEMORA_TEST_MAIN(TestTypedBodiesRepairStock)
}  // namespace tst_typed_bodies_repair_stock
#include "tst_typed_bodies_repair_stock.moc"
