// The bytes a typed door sends, against those its callers sent when they wrote the JSON text
// themselves: a record or an object handed to a service reaches the server byte for byte as that
// text (the same keys in the same order, numbers and non-ASCII text alike). The expected bytes are
// fixtures of what the old path sent.
#include "app/data/api/services/order_services.h"
#include "app/data/api/services/pos_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

namespace tst_typed_bodies {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

QJsonObject object(const QByteArray& text) {
    return QJsonDocument::fromJson(text).object();
}

// A sale with a fraction of a rupee, a note in Malayalam and Arabic, and no lines.
SaleModel fixtureSale() {
    return SaleModel::fromJson(
        object(R"({"_id":"s1","invoiceNo":"INV-7","finalTotal":1250.5,"itemLines":[],"staffNote":"ക്ലയന്റ് ₹ عميل"})"));
}

// What the counters and the returns form sent for that sale.
const QByteArray kSaleSent =
    R"({"_id":"s1","addedBy":null,"amoundPaid":null,"business":null,"createdAt":null,"customer":null,)"
    R"("dayRegister":null,"deliveryNote":null,"discount":null,"draftId":null,"dueAmount":null,)"
    R"("finalTotal":1250.5,"financialYear":null,"freightCharges":null,"gstType":null,)"
    R"("invoiceNo":"INV-7","isForOrder":null,"isForProject":null,"isForRepair":null,"isPaid":null,)"
    R"("isQuotation":null,"isSaleReturn":null,"itemLines":[],"jobSheetData":null,"jobSheetId":null,)"
    R"("jobSheetNo":null,"location":null,"ogSaleId":null,"order":null,"paymentLines":null,)"
    R"("paymentStatus":null,"profitData":null,"projectId":null,"purchaseOrder":null,"refNo":null,)"
    R"("roundOffAmount":null,"saleDate":null,"saleReturnLines":null,"saleReturnTotal":null,)"
    R"("saleType":null,"shippingAddress":null,"staff":null,"staffNote":"ക്ലയന്റ് ₹ عميل","status":null,)"
    R"("subTotal":null,"taxData":null,"taxType":null,"taxValue":null,"taxableValue":null,)"
    R"("updatedAt":null,"voucherSeries":null})";

using Case = BodyCase;

QList<Case> cases() {
    using P = PosServices;
    // The day register's forms put their bodies together field by field.
    const QJsonObject day{{"_id", QJsonValue()}, {"location", "loc 1"}, {"openingBalance", 500.75}};
    const QByteArray daySent = R"({"_id":null,"location":"loc 1","openingBalance":500.75})";
    return {
        {"PosServices.postSale", "POST", [] { return done(P::postSale(fixtureSale())); }, kSaleSent},
        {"PosServices.editSale", "PATCH", [] { return done(P::editSale(fixtureSale())); }, kSaleSent},
        {"PosServices.draftSale", "POST", [] { return done(P::draftSale(fixtureSale())); }, kSaleSent},
        {"PosServices.postSaleReturn", "POST", [] { return done(P::postSaleReturn(fixtureSale())); }, kSaleSent},
        {"PosServices.editSaleReturn", "PATCH", [] { return done(P::editSaleReturn(fixtureSale())); }, kSaleSent},
        // The lists wrote {"_id":…} by hand.
        {"PosServices.deleteSale", "DELETE", [] { return done(P::deleteSale(QStringLiteral("s/1 ₹"))); },
         R"({"_id":"s/1 ₹"})"},
        {"PosServices.deleteSaleDraft", "DELETE", [] { return done(P::deleteSaleDraft(QStringLiteral("d1"))); },
         R"({"_id":"d1"})"},
        {"PosServices.deleteSaleReturn", "DELETE", [] { return done(P::deleteSaleReturn(QStringLiteral("r1"))); },
         R"({"_id":"r1"})"},
        {"PosServices.openDayRegister", "POST", [day] { return done(P::openDayRegister(day)); }, daySent},
        {"PosServices.closeDayRegister", "POST", [day] { return done(P::closeDayRegister(day)); }, daySent},
        {"PosServices.updateDayRegister", "PATCH", [day] { return done(P::updateDayRegister(day)); }, daySent},
        // The orders list wrote these in its own key order, not sorted.
        {"OrderServices.orderStatusUpdate", "PATCH",
         [] {
             return done(OrderServices::orderStatusUpdate({.orderId = "o1", .isCancelled = true, .isCompleted = true}));
         },
         R"({"isCancelled":true,"isCompleted":true,"_id":"o1"})"},
        {"OrderServices.kotStatusUpdate", "POST",
         [] {
             return done(OrderServices::kotStatusUpdate(
                 {.orderId = "o1", .kotNo = "12", .isCancelled = false, .isCompleted = true}));
         },
         R"({"isCancelled":false,"isCompleted":true,"kotNo":"12","_id":"o1"})"},
    };
}

}  // namespace

class TestTypedBodies : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bodiesAsBefore_data() { addBodyRows(cases()); }
    void bodiesAsBefore() {
        QFETCH(QString, name);
        checkBody(cases(), name);
    }
};

KEMORA_TEST_MAIN(TestTypedBodies)
}  // namespace tst_typed_bodies
#include "tst_typed_bodies.moc"
