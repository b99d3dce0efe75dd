/*
 * Checks the text that "$" keys turn into for each kind of document, in both template generations,
 * without printing a PDF. Most tests parse a JSON fixture into its model, take the shared fixture
 * session for business and location data, and pass the same text to both getValue functions. The
 * "first" and "second" columns hold what each generation must give, so a row where they differ
 * records a deliberate difference between the two. Smaller tests build a model by hand to reach
 * absent fields and other edge cases. The expected strings depend on the fixtures to the letter,
 * so a changed fixture value usually means changed rows.
 */
#include "app/templates/first_generation/template_values.h"
#include "app/templates/second_generation/document_values.h"
#include "tests/app/templates/template_fixtures.h"
#include "tests/support/test_main.h"

#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_document_kind_values {
using namespace kemora;

namespace {

// The two lines add up to the total, 1000 + 500.5 = 1500.5. "date" and "createdAt" lie months
// apart so that a row shows which one was printed. The times are UTC and the rows expect them five
// and a half hours later: 09:37 prints as 3:07 PM and 15:35 as 9:05 PM.
const char* kVoucher = R"({"voucherNo":"PV-3","type":"PAYMENT","location":"loc1","description":"Rent",
  "date":"2023-07-05T15:35:00Z","createdAt":"2024-03-05T09:37:00Z","finalTotal":1500.5,"addedBy":{"name":"Mia"},
  "transactionLines":[
    {"type":"payment","amount":1000,"narration":"March","from":{"_id":"bank","name":"HDFC","type":"Bank Accounts"},
     "to":{"_id":"ll","name":"Landlord"}},
    {"type":"payment","amount":500.5,"from":{"_id":"bank","name":"HDFC","type":"Bank Accounts"},
     "to":{"_id":"ew","name":"Electricity"}}]})";

// The stored totals do not follow from the lines on purpose of no row but to the benefit of
// several: the lines come to 2 x 118 + 1.5 x 100 = 386 while finalTotal is 1003.5, so the printed
// figure tells which source was used. isPaid and paymentStatus disagree in the same way. The paid
// amount is read from the key "amoundPaid", spelled like that.
const char* kPurchase = R"({"voucherNo":"PU-4","location":"other","createdAt":"2024-03-05T09:37:00Z",
  "refDate":"2024-02-01T06:00:00Z","refNo":"BILL-1","isPurchaseReturn":true,"isPaid":true,"paymentStatus":"due",
  "paymentLines":[{"name":"Cash"}],"supplier":{"name":"Supplies Co","phone":9000000001,"gstin":"32SUP",
  "balance":-50,"address":{"address":"Depot Rd","state":"Kerala","stateCode":"32"}},
  "subTotal":800,"finalTotal":1003.5,"taxValue":144,"roundOffAmount":-0.5,"amoundPaid":500,"discount":12,
  "freightCharges":30,
  "itemLines":[{"qty":2,"unit_price_inc_tax":118,"item_tax":18},{"qty":1.5,"unit_price_inc_tax":100,"item_tax":10}]})";

// The customer, table and staff sit inside "order", while the items stand beside it at the top
// level. The quantities 2 and 1.5 give the 3.50 expected for "$totalQty".
const char* kKot = R"({"kotNo":"K-5","location":"loc1","createdAt":"2024-03-05T09:37:00Z",
  "order":{"orderNo":"O-1","orderType":"Take Away","addedBy":{"name":"Waiter"},"table":[{"name":"T4"}],
           "customer":{"name":"Guest","phone":9000000002,"gstin":"G1","address":{"address":"Beach","state":"Goa",
           "stateCode":"30"}}},
  "orderItems":[{"name":"Tea","quantity":2},{"name":"Cake","quantity":1.5}]})";

// Some parts are left out or doubled for the rows below: "Keys" has no value, there is no expiry
// date or remark, and the custom field cf1 occurs twice with different values.
const char* kJobSheet = R"({"jobSheetNo":"JS-9","location":"other","createdAt":"2023-07-05T15:35:00Z",
  "status":"Open","serviceType":"Carry in","serialNumber":"S-1","password":"1234","isInvoiced":false,
  "problemReportedByTheCustomer":"No power, Noisy","conditionOfTheProduct":"Scratched",
  "customer":{"name":"Anu","uId":"U1","customId":"C1","phone":9000000003,"address":{"address":"A1",
  "address2":"A2","pinCode":682001,"country":"India","state":"Kerala","stateCode":"32"}},
  "device":{"name":"Laptop"},"deviceModel":{"name":"L5","brand":{"name":"Acme"}},"addedBy":{"name":"Desk"},
  "checkList":[{"title":"Screen","value":true},{"title":"Keys"}],
  "sparesUsed":[{"item":{"name":"Battery"},"qty":2},{"item":{"name":"Fan"},"qty":1}],
  "accessories":[{"name":"Bag","sn":"B1"}],"estimatedCost":2500,
  "dataLines":[{"customFieldId":"cf1","value":"first"},{"customFieldId":"cf1","value":"second"}]})";

}  // namespace

// The keys of vouchers, purchase vouchers, kitchen tickets, job sheets, labels and custom fields.
class TestDocumentKindValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void voucherKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("number") << "$voucherNumber"
                                << "PV-3"
                                << "PV-3";
        // The first generation dates by the record's creation, the second by the voucher's date.
        QTest::newRow("dates") << "$date|$time|$invoiceNeram"
                               << "05-03-2024|3:07 PM|05-03-2024 3:07 PM"
                               << "05-07-2023|9:05 PM|05-07-2023 9:05 PM";
        // Each generation dates by its own field; neither prints "$dateTime" as "05-03-2024Time".
        QTest::newRow("date and time") << "$dateTime"
                                       << "05-03-2024 3:07 PM"
                                       << "05-07-2023 9:05 PM";
        // The voucher's type is "PAYMENT" in capitals, yet the title is written "Payment".
        QTest::newRow("title, any case") << "$title"
                                         << "Payment Voucher"
                                         << "Payment Voucher";
        // A key is replaced even at the start of a longer word, and the rest stays: "$title"
        // becomes "Payment Voucher" and the "s" follows it.
        QTest::newRow("longer word") << "$titles"
                                     << "Payment Vouchers"
                                     << "Payment Vouchers";
        // The paying account is of type "Bank Accounts", which prints as "Bank". Its name, HDFC,
        // is not used.
        QTest::newRow("payee account") << "$payeeAccount"
                                       << "Bank"
                                       << "Bank";
        QTest::newRow("business") << "$businessName, $stateName"
                                  << "Kochi Branch, Kerala"
                                  << "Kochi Branch, Kerala";
        QTest::newRow("text") << "$description by $createdBy"
                              << "Rent by Mia"
                              << "Rent by Mia";
        QTest::newRow("total") << "$total"
                               << "1500.50"
                               << "1500.50";
        // The first generation reads the decimals as a bare number after COMMA, so .5 is FIVE. The
        // second counts them as paisa, so .5 is FIFTY.
        QTest::newRow("words") << "$amountInWords"
                               << "INR ONE THOUSAND FIVE HUNDRED COMMA FIVE"
                               << "ONE THOUSAND FIVE HUNDRED RUPEES AND FIFTY PAISA";
    }
    void voucherKeys() {
        QFETCH(QString, text);
        const auto voucher = test::fromJsonText<VoucherModel>(kVoucher);
        const auto session = test::fixtureSession();
        // QTEST compares with the named column of the current row and leaves the function on a
        // mismatch, so the second generation is checked only once the first has passed.
        QTEST(templates::first_generation::getValue(text, "Voucher", &voucher, session), "first");
        QTEST(templates::second_generation::getValue(text, "Voucher", &voucher, session), "second");
    }

    void voucherWords_data() {
        QTest::addColumn<std::optional<double>>("total");
        QTest::addColumn<QString>("words");
        QTest::newRow("1500") << std::optional<double>(1500) << "INR ONE THOUSAND FIVE HUNDRED";
        QTest::newRow("1500.5") << std::optional<double>(1500.5) << "INR ONE THOUSAND FIVE HUNDRED COMMA FIVE";
        // The zero after the point has to be spoken: without ZERO, 1250.05 would read the same as
        // 1250.5.
        QTest::newRow("1250.05") << std::optional<double>(1250.05)
                                 << "INR ONE THOUSAND TWO HUNDRED AND FIFTY COMMA ZERO FIVE";
        // An absent total gives no number words, not even a zero, but the currency and its
        // trailing blank stay.
        QTest::newRow("absent") << std::optional<double>() << "INR ";
    }
    void voucherWords() {
        QFETCH(std::optional<double>, total);
        VoucherModel voucher;
        voucher.finalTotal = total;
        QTEST(templates::first_generation::getVoucherValue("$amountInWords", voucher, test::fixtureSession()), "words");
    }

    // "title" is checked with the first generation and "payee" with the second. The receiving
    // account is a bank in each row and only the paying side varies.
    void voucherTypes_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fromType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("payee");
        // A payment looks at the account it is paid from: the result is "Cash" although the money
        // goes to a bank account.
        QTest::newRow("payment by cash") << "payment"
                                         << "Cash"
                                         << "Payment Voucher"
                                         << "Cash";
        // A receipt looks at the other side, the account that receives, so the paying "Cash" is
        // ignored. The capital letter in "Receipt" must not matter.
        QTest::newRow("receipt into bank") << "Receipt"
                                           << "Cash"
                                           << "Receipt Voucher"
                                           << "Bank";
        QTest::newRow("journal") << "journal"
                                 << "Bank Accounts"
                                 << "Journal Voucher"
                                 << "";
        // An unknown type leaves its word out but keeps the blank before "Voucher".
        QTest::newRow("other") << "contra"
                               << "Bank Accounts"
                               << " Voucher"
                               << "";
        QTest::newRow("no type") << ""
                                 << ""
                                 << " Voucher"
                                 << "";
    }
    void voucherTypes() {
        QFETCH(QString, type);
        QFETCH(QString, fromType);
        VoucherModel voucher;
        // For the row without a type the field stays unset, which is not the same as holding an
        // empty string.
        if (!type.isEmpty()) voucher.type = type;
        TransactionModel line;
        line.from.emplace().type = fromType;
        line.to.emplace().type = QStringLiteral("Bank Accounts");
        voucher.transactionLines = QList<TransactionModel>{line};
        const auto session = test::fixtureSession();
        QTEST(templates::first_generation::getVoucherValue("$title", voucher, session), "title");
        QTEST(templates::second_generation::getVoucherValue("$payeeAccount", voucher, session), "payee");
        // A payment without lines pays from cash.
        voucher.type = QStringLiteral("payment");
        // Runs after each row, whatever its type was. With no lines there is no account to look
        // at, which is the case that falls back to "Cash".
        voucher.transactionLines.reset();
        QCOMPARE(templates::first_generation::getVoucherValue("$payeeAccount", voucher, session), "Cash");
    }

    void purchaseKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("number and dates") << "$invoiceNumber $invoiceDate $invoiceTime"
                                          << "PU-4 05-03-2024 3:07 PM"
                                          << "PU-4 05-03-2024 3:07 PM";
        QTest::newRow("supplier") << "$supplierName|$supplierPhoneNumber|$supplierAddress|$supplierGstInUin|"
                                     "$supplierStateName|$supplierStateCode"
                                  << "Supplies Co|9000000001|Depot Rd|32SUP|Kerala|32"
                                  << "Supplies Co|9000000001|Depot Rd|32SUP|Kerala|32";
        // A negative supplier balance keeps its sign and gets two decimals.
        QTest::newRow("balance") << "$dueAllTime"
                                 << "-50.00"
                                 << "-50.00";
        // The method is the name of the payment line. The status is paymentStatus in capitals, and
        // isPaid being true does not turn it into a paid one.
        QTest::newRow("payment") << "$paymentMethod $paymentStatus"
                                 << "Cash DUE"
                                 << "Cash DUE";
        // The purchase's location is "other" and prints the business's own name, where the voucher
        // and ticket at "loc1" print "Kochi Branch".
        QTest::newRow("another location") << "$businessName"
                                          << "Kemora Traders"
                                          << "Kemora Traders";
        // The stored 800 is printed as it is and not worked out from the item lines.
        QTest::newRow("own sub total") << "$subTotal"
                                       << "800.00"
                                       << "800.00";
        // The first generation words the sum of the lines, 2 x 118 + 1.5 x 100 = 386. The second
        // words the stored finalTotal, 1003.5. The figure in "$totalAmount" below is 1003.50 in
        // both.
        QTest::newRow("words") << "$amountInWords"
                               << "INR THREE HUNDRED AND EIGHTY SIX"
                               << "ONE THOUSAND THREE RUPEES AND FIFTY PAISA";
        // The first generation adds the lines' item_tax without their quantities, 18 + 10 = 28;
        // with quantities it would be 2 x 18 + 1.5 x 10 = 51. The second words the stored
        // taxValue, 144.
        QTest::newRow("tax words") << "$taxAmountInWords"
                                   << "INR TWENTY EIGHT"
                                   << "ONE HUNDRED AND FORTY FOUR RUPEES";
        // Both generations print the purchase's own title and figures: a grand total is never left as
        // "$totalAmount" on the page.
        QTest::newRow("title") << "$getTitle"
                               << "Debit Note"
                               << "Debit Note";
        // Only the quantity is summed over the lines, 2 + 1.5 = 3.50. The other figures come from
        // the purchase's own fields, and the round-off keeps its minus sign.
        QTest::newRow("totals") << "$totalQty|$totalRoundOff|$totalTaxAmount|$totalAmount|$totalPaidAmount|"
                                   "$totalDiscountAmount|$freightAmount"
                                << "3.50|-0.50|144.00|1003.50|500.00|12.00|30.00"
                                << "3.50|-0.50|144.00|1003.50|500.00|12.00|30.00";
        QTest::newRow("ref") << "$refNo $refDate"
                             << "BILL-1 01-02-2024"
                             << "BILL-1 01-02-2024";
    }
    void purchaseKeys() {
        QFETCH(QString, text);
        const auto purchase = test::fromJsonText<PurchaseModel>(kPurchase);
        const auto session = test::fixtureSession();
        QTEST(templates::first_generation::getValue(text, "PurchaseVoucher", &purchase, session), "first");
        QTEST(templates::second_generation::getValue(text, "PurchaseVoucher", &purchase, session), "second");
    }

    // One text holds the keys together, split by "|", so a key that prints too much or too little
    // shifts a visible part of the result. Both generations and both ticket types must agree on
    // it.
    void kotKeys() {
        const auto kot = test::fromJsonText<KotModel>(kKot);
        const auto session = test::fixtureSession();
        const QString text =
            "$kotNumber|$kotTime|$kotDateTime|$kotDate|$customerName|$customerAddress|"
            "$customerGstInUin|$customerStateName|$customerStateCode|$customerPhoneNumber|"
            "$businessName|$createdBy|$orderNO|$orderType|$staffName|$totalQty|$table|$phoneNumber";
        // "$staffName" prints empty between two bars, while the waiter who added the order appears
        // under "$createdBy". The last number is not the customer's, which comes earlier in the
        // text.
        const QString expected =
            "K-5|3:07 PM|05-03-2024 3:07 PM|05-03-2024|Guest|Beach|G1|Goa|30|9000000002|"
            "Kochi Branch|Waiter|O-1|Take Away||3.50|T4|9847000001";
        for (const char* type : {"KOT", "KotPos"}) {
            QCOMPARE(templates::first_generation::getValue(text, type, &kot, session), expected);
            QCOMPARE(templates::second_generation::getValue(text, type, &kot, session), expected);
        }
        // A ticket without order, date or items must print empty texts and not the keys, except
        // for the quantity, where a sum over nothing is still 0.00.
        KotModel bare;
        QCOMPARE(
            templates::first_generation::getKOTValue("[$customerName][$table][$kotDate][$totalQty]", bare, session),
            "[][][][0.00]");
    }

    void jobSheetKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("names") << "$businessName|$locationName"
                               << "Kemora Traders|Kemora Traders"
                               << "Kemora Traders|Kemora Traders";
        QTest::newRow("device") << "$brand $device $model $serialNumber"
                                << "Acme Laptop L5 S-1"
                                << "Acme Laptop L5 S-1";
        QTest::newRow("password") << "$password"
                                  << "1234"
                                  << "1234";
        // "N/A" belongs to a job sheet that is not invoiced. One that is marked invoiced but has
        // no invoice prints empty, as invoicedJobSheet checks.
        QTest::newRow("not invoiced") << "$invoiceNumber"
                                      << "N/A"
                                      << "N/A";
        // The hour has a leading zero here, 09:05 PM, where vouchers print 9:05 PM for the same
        // moment.
        QTest::newRow("date, two blanks") << "$date"
                                          << "05-07-2023  09:05 PM"
                                          << "05-07-2023  09:05 PM";
        // A ticked entry prints "Yes"; one that has no value at all prints "N/A".
        QTest::newRow("check list") << "$checkList"
                                    << "Screen -Yes, Keys -N/A"
                                    << "Screen -Yes, Keys -N/A";
        // The generations differ only in the separator: a bare comma in the first, a comma and a
        // blank in the second.
        QTest::newRow("parts") << "$partsUsed"
                               << "Battery x2,Fan x1"
                               << "Battery x2, Fan x1";
        QTest::newRow("fallbacks") << "$expDate|$servicer|$remarks|$advisor|$adviseGiven"
                                   << "N/A|N/A|N/A|N/A|N/A"
                                   << "N/A|N/A|N/A|N/A|N/A";
        QTest::newRow("cost") << "$estCost"
                              << "2500.00"
                              << "2500.00";
        // "$customerAddress" is also the beginning of "$customerAddress2". If the shorter key were
        // replaced inside the longer one, the result would be "A12", the first address line and a
        // left-over 2, and not "A2".
        QTest::newRow("customer, short keys first") << "$customerAddress2|$customerPinCode"
                                                    << "A2|682001"
                                                    << "A2|682001";
        // The text is split at the comma alone, so the blank after it stays at the start of the
        // next line.
        QTest::newRow("problems") << "$problemReportedByTheCustomerLinesSeparated"
                                  << "No power\n Noisy"
                                  << "No power\n Noisy";
        // The longer key adds the serial number in brackets, the shorter prints the name only. It
        // is also a key that starts with another one, so the longer must not be taken for the
        // shorter plus "LinesSeparated".
        QTest::newRow("accessories") << "$accessoriesAttachedLinesSeparated|$accessoriesAttached"
                                     << "Bag (B1)|Bag"
                                     << "Bag (B1)|Bag";
        QTest::newRow("other") << "$jobSheetNo $serviceType $status $addedBy $conditionOfTheProduct"
                               << "JS-9 Carry in Open Desk Scratched"
                               << "JS-9 Carry in Open Desk Scratched";
    }
    void jobSheetKeys() {
        QFETCH(QString, text);
        const auto jobSheet = test::fromJsonText<JobSheetModel>(kJobSheet);
        const auto session = test::fixtureSession();
        QTEST(templates::first_generation::getValue(text, "JobSheet", &jobSheet, session), "first");
        QTEST(templates::second_generation::getValue(text, "JobSheet", &jobSheet, session), "second");
        // A job-sheet label wraps a job sheet and must give the same texts as the sheet itself, so
        // it is held to the same column.
        BarcodeJobSheetModel label;
        label.jobSheet = jobSheet;
        QTEST(templates::second_generation::getValue(text, "JobSheetLabel", &label, session), "second");
    }

    void invoicedJobSheet() {
        auto jobSheet = test::fromJsonText<JobSheetModel>(kJobSheet);
        jobSheet.isInvoiced = true;
        const auto session = test::fixtureSession();
        // Marked as invoiced but with no invoice attached: the number is empty. The brackets make
        // the empty text visible in the comparison.
        QCOMPARE(templates::first_generation::getJobSheetValue("[$invoiceNumber]", jobSheet, session), "[]");
        jobSheet.invoice.emplace().invoiceNo = QStringLiteral("INV-2");
        QCOMPARE(templates::second_generation::getJobSheetValue("[$invoiceNumber]", jobSheet, session), "[INV-2]");
    }

    // The second name, the sub SKU and the third variation are not set and must print empty. The
    // prices get two decimals, 499 as 499.00.
    void labelKeys() {
        BarcodeItemModel item;
        item.itemName = QStringLiteral("Shirt");
        item.salePrice = 499.0;
        item.mrp = 599.5;
        item.purchasePrice = 300.0;
        item.sku = QStringLiteral("SH-1");
        item.variation1Key = QStringLiteral("Size");
        item.variation1Value = QStringLiteral("M");
        const auto session = test::fixtureSession();
        const QString text =
            "$itemName|$itemSecondName|$businessName|$locationName|$salePrice|$mrpPrice|"
            "$purchasePrice|$sku|$subSku|$variation1Key=$variation1Value|$variation3Key|$phoneNumber";
        // Labels have no "$phoneNumber": the key of the other kinds prints empty, never as typed.
        const QString expected = "Shirt||Kemora Traders|Kochi Branch|499.00|599.50|300.00|SH-1||Size=M||";
        QCOMPARE(templates::first_generation::getValue(text, "Barcode", &item, session), expected);
        QCOMPARE(templates::second_generation::getValue(text, "Barcode", &item, session), expected);
    }

    void customFields_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // Two data lines share the id cf1, and the earlier one, "first", is the one that counts.
        QTest::newRow("job sheet, first of two") << "JobSheet"
                                                 << ""
                                                 << "cf1"
                                                 << "first";
        QTest::newRow("job sheet, unknown field") << "JobSheet"
                                                  << ""
                                                  << "cf9"
                                                  << "";
        // The reference "jobSheet" sends the lookup from the sale to its linked job sheet. The
        // value comes from the shared sale fixture, not from the job sheet parsed in the test.
        QTest::newRow("invoice, linked") << "Invoice"
                                         << "jobSheet"
                                         << "cf1"
                                         << "first";
        QTest::newRow("invoice, not linked") << "Invoice"
                                             << ""
                                             << "cf1"
                                             << "";
        QTest::newRow("label, linked") << "JobSheetLabel"
                                       << "jobSheet"
                                       << "cf1"
                                       << "first";
        // A label needs the reference as well, even though it carries the job sheet itself.
        QTest::newRow("label, not linked") << "JobSheetLabel"
                                           << ""
                                           << "cf1"
                                           << "";
        // The receipt gets the same sale and the same reference as the linked invoice, so the
        // empty result depends on the type alone.
        QTest::newRow("receipt") << "InvoicePos"
                                 << "jobSheet"
                                 << "cf1"
                                 << "";
    }
    void customFields() {
        QFETCH(QString, type);
        QFETCH(QString, ref);
        QFETCH(QString, field);
        const auto jobSheet = test::fromJsonText<JobSheetModel>(kJobSheet);
        const SaleModel sale = test::fixtureSale();
        BarcodeJobSheetModel label;
        label.jobSheet = jobSheet;
        // The document is passed by address, so the job sheet, sale and label are locals that live
        // until the lookup below is done.
        templates::template_values::TemplateDocument document = &jobSheet;
        // The prefix covers "Invoice" and "InvoicePos", which are both given the sale.
        if (type.startsWith("Invoice")) document = &sale;
        if (type == "JobSheetLabel") document = &label;
        // With this value type the text passed in is the bare id of a field, such as "cf1", and
        // not a text with "$" keys.
        const templates::second_generation::ValueOptions options{.valueType = "Custom Field",
                                                                 .customFieldValueRef = ref};
        QTEST(templates::second_generation::getValue(field, type, document, test::fixtureSession(), options), "value");
    }
};

KEMORA_TEST_MAIN(TestDocumentKindValues)
}  // namespace tst_document_kind_values
#include "tst_document_kind_values.moc"
