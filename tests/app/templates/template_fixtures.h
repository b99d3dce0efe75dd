// Small documents and a session shared by the template value tests. Times are UTC; the test runner
// works in Asia/Kolkata, so 09:37Z prints as 3:07 PM.
#pragma once

#include "app/data/models/barcode_item_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/voucher_model.h"
#include "app/templates/template_values_core.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kemora::test {

// Works for any record with a static fromJson() that takes a QJsonObject. The text must hold one
// JSON object: an array would parse without an error, yet object() would return an empty object
// and the record would be built from no fields.
template <class Record>
Record fromJsonText(const char* text) {
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray(text), &error).object();
    // A typing slip in a fixture stops the test here with the parser's message. The assertion
    // exists only in builds with assertions on; elsewhere malformed text gives a record built from
    // an empty object.
    Q_ASSERT_X(error.error == QJsonParseError::NoError, "fixture", qPrintable(error.errorString()));
    return Record::fromJson(object);
}

// The location's id "loc1" is the one kFixtureSale names, which makes that sale one of the current
// location. Change both together.
inline templates::template_values::TemplateSession fixtureSession() {
    templates::template_values::TemplateSession s;
    s.business = fromJsonText<BusinessModel>(R"({"name":"Kemora Traders","gstin":"32ABCDE1234F1Z5"})");
    // The contact number and the pincode are JSON numbers here, whereas the sale's shipping
    // address has its pincode as text.
    s.location = fromJsonText<LocationModel>(R"({"_id":"loc1","name":"Kochi Branch","contactNo":9847000001,
        "mailId":"kochi@kemora.test","website":"kemora.test",
        "currency":{"name":"Rupee","shortName":"INR","symbol":"₹","smallestUnitName":"Paisa"},
        "address":{"buildingNo":"12/B","address1":"MG Road","address2":"Ernakulam","landmark":"Near Park",
                   "State":"Kerala","stateCode":"32","pincode":682011}})");
    // The session's currency is taken from the location so that the two agree. The dereference
    // needs the currency block in the JSON above to stay.
    s.currency = *s.location.currency;
    s.upiId = QStringLiteral("kemora@okbank");
    return s;
}

// A point-of-sale sale of the current location: two lines (one hidden), two payments, an order with
// two tickets and two tables, tax data, shipping, and the job sheet it bills.
inline const char* kFixtureSale = R"({
  "_id":"s1","invoiceNo":"INV-7","location":"loc1","saleDate":"2024-03-05T09:37:00Z","isSaleReturn":false,
  "isPaid":true,"paymentStatus":"paid","refNo":"R-9","staffNote":"handle with care","jobSheetNo":"JS-1",
  "gstType":"LGST","discount":10,"dueAmount":150,"roundOffAmount":0.4,"taxValue":72.5,"taxableValue":400,
  "finalTotal":1250.05,"subTotal":1200,"freightCharges":25,
  "customer":{"_id":"c1","name":"Anu Joseph","uId":"CU-1","customId":"A-01","phone":9847011111,"gstin":"32CUST",
     "balance":1234.5,"address":{"address":"Line One","address2":"Line Two","country":"India","state":"Kerala",
     "stateCode":"32","pinCode":682001}},
  "staff":{"name":"Ravi"},
  "taxData":{"taxTreatment":"LGST","customerTreatment":"B2C","eWayBillNo":"EWB1","totalTaxableAmount":400,
     "totalTaxAmount":180},
  "order":{"orderType":"Dine In","kotNos":["12","13"],"table":[{"name":"T1"},{"name":"T2"}]},
  "shippingAddress":{"address1":"S1","address2":"S2","city":"Kochi","state":"Kerala","country":"India",
     "pincode":"682002","stateCode":"32"},
  "purchaseOrder":{"voucherNo":"PO-1","date":"2024-03-01T06:00:00Z"},
  "deliveryNote":{"voucherNo":"DN-1"},
  "itemLines":[
    {"product":{"name":"Widget","name2":"ودجت","sku":"W-1","taxId":"8471","taxScheme":{"value":18},
                "unit":{"shortName":"Nos"}},
     "variation_id":{"subSku":"W-1-R"},"quantity":2,"unit_price_before_discount":105,"unit_price":100,
     "unitMrp":120,"line_discount_amount":2.5,"unit_price_inc_tax":100,"unit_price_exc_tax":84.75,
     "item_tax":36.5,"sell_line_note":""},
    {"isHidden":true,"product":{"name":"Service","taxScheme":{"value":18}},"quantity":1000,
     "unit_price":1,"unit_price_inc_tax":1,"unit_price_exc_tax":0.85,"item_tax":0.15,"unitMrp":1,"sell_line_note":""}
  ],
  "paymentLines":[{"name":"Cash","amount":100},{"name":"UPI","amount":50.5}],
  "jobSheetData":{"jobSheetNo":"JS-LINKED","serialNumber":"SN1","password":"$refNo","status":"Ready",
     "remarks":"ok","problemReportedByTheCustomer":"No power, Cracked screen",
     "expectedDeliveryDate":"2024-03-07T06:30:00Z","device":{"name":"Phone"},
     "deviceModel":{"name":"X1","brand":{"name":"Acme"}},"servicer":{"name":"Tech"},"addedBy":{"name":"Desk"},
     "advisor":{"name":"Adv"},"accessories":[{"name":"Charger","sn":"CH9"},{"name":"Case","sn":""}],
     "dataLines":[{"customFieldId":"cf1","value":"first"},{"customFieldId":"cf1","value":"second"}]}
})";

// Parses the text anew on each call, so a test may change its sale without affecting others. The
// amounts are samples, not derived from one another: the payments add up to 100 + 50.5 = 150.5,
// while finalTotal is 1250.05. Some values differ on purpose of telling sources apart: the sale's
// own jobSheetNo is "JS-1" and the linked sheet's is "JS-LINKED". The sheet also has two data
// lines with the same customFieldId "cf1", holding "first" and "second", so a lookup by that id
// meets a duplicate.
inline SaleModel fixtureSale() {
    return fromJsonText<SaleModel>(kFixtureSale);
}

}  // namespace kemora::test
