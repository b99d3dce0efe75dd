/*
 * Checks the text that template keys such as $invoiceNumber print on an invoice, in two
 * generations of the template engine side by side. A _data slot fills a table of rows, and the
 * slot of the same name runs once for each row and compares the result with the row's columns.
 * Where the generations agree one value fills both columns; where they differ the row spells out
 * two. The inputs are the fixture sale, a copy of it with a few fields changed, or an empty sale,
 * so a change to the shared fixtures moves many expected values here. The last tests cover titles
 * and document types that give no text.
 */
#include "app/templates/first_generation/template_values.h"
#include "app/templates/second_generation/document_values.h"
#include "tests/app/templates/template_fixtures.h"
#include "tests/support/test_main.h"

#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_invoice_values {

using namespace kemora;

// Every invoice key of both generations over one sale, then the fallbacks of an empty sale.
class TestInvoiceValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The key doubles as the row name, so a failure names the key that broke and a single key can
    // be run by itself. The columns first and second hold what the first and second generation
    // must print.
    void everyKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Puts one value in both expected columns. A key whose generations print different text
        // needs its own newRow with two values instead.
        const auto same = [](const char* key, const QString& value) { QTest::newRow(key) << key << value << value; };
        same("$invoiceNumber", "INV-7");
        same("$invoiceTaxTreatment", "LGST");
        // The part in brackets is the customer's tax treatment, the same B2C that the next row
        // prints alone.
        same("$invoiceTitle", "Tax Invoice (B2C)");
        same("$invoiceCustomerTaxTreatment", "B2C");
        same("$invoiceDate", "05-03-2024");
        same("$eWayBillNumber", "EWB1");
        // The date and the time of the two neighbouring keys, joined by one space; the hour is on
        // a 12-hour clock with no leading zero.
        same("$invoiceNeram", "05-03-2024 3:07 PM");
        same("$invoiceTime", "3:07 PM");
        // The first generation groups thousands with a comma, the second prints plain digits.
        // $totalQty, $totalAmount and $subTotal below differ in the same way.
        QTest::newRow("$dueAllTime") << "$dueAllTime"
                                     << "1,234.50"
                                     << "1234.50";
        same("$paymentMethod", "Cash, UPI");
        same("$paymentStatus", "PAID");
        same("$printType", "Duplicate");
        same("$businessName", "Kemora Traders");
        same("$locationName", "Kochi Branch");
        same("$buildingNo", "12/B");
        same("$address1", "MG Road");
        same("$address2", "Ernakulam");
        same("$landmark", "Near Park");
        same("$website", "kemora.test");
        same("$mail", "kochi@kemora.test");
        same("$currencySymbol", "₹");
        same("$pinCode", "682011");
        same("$gstInUin", "32ABCDE1234F1Z5");
        same("$stateName", "Kerala");
        same("$stateCode", "32");
        same("$phoneNumber", "9847000001");
        same("$locationPhoneNumber", "9847000001");
        same("$customerName", "Anu Joseph");
        same("$customerCountryName", "India");
        same("$customerPincode", "682001");
        same("$customerUid", "CU-1");
        same("$customerCustomUid", "A-01");
        same("$staffName", "Ravi");
        same("$orderMode", "Dine In");
        // The two links differ in the tn note alone: the first generation sends a whole
        // percent-encoded sentence that begins with an encoded space, the second just the invoice
        // number. The amount is written 150.0 here, while $billDueAmount prints the same figure as
        // 150.00.
        QTest::newRow("$paymentLink")
            << "$paymentLink"
            << "upi://pay?pa=kemora@okbank&pn=Kochi%20Branch&am=150.0&tr=INV-7"
               "&tn=%20Payment%20against%20Invoice%20No.%20INV-7&cu=INR"
            << "upi://pay?pa=kemora@okbank&pn=Kochi%20Branch&am=150.0&tr=INV-7&tn=INV-7&cu=INR";
        // Ticket numbers and tables are joined by a bare comma, unlike the payment methods above,
        // which get a comma and a space.
        same("$kotNumber", "12,13");
        same("$orderTable", "T1,T2");
        same("$customerPhoneNumber", "9847011111");
        same("$hiddenItems", "Service");
        QTest::newRow("$totalQty") << "$totalQty"
                                   << "1,002.00"
                                   << "1002.00";
        // This key begins with the whole of $customerAddress. Matching the shorter key first would
        // print "Line One2", so the longest key has to win; $jobSheetNo and $jobSheetNo2 form such
        // a pair too.
        same("$customerAddress2", "Line Two");
        same("$customerAddress", "Line One");
        same("$customerGstInUin", "32CUST");
        same("$customerStateName", "Kerala");
        same("$customerStateCode", "32");
        same("$refNo", "R-9");
        same("$freightCharge", "25.00");
        same("$jobSheetNo", "JS-1");
        same("$staffSellNote", "handle with care");
        same("$currencyShortName", "INR");
        same("$billDueAmount", "150.00");
        same("$receivedAmount", "150.50");
        // The 150.50 received is less than the total of 1250.05, so the change stops at zero and
        // does not go negative.
        same("$changeAmount", "0.00");
        same("$totalRoundOff", "0.40");
        // The first generation sums the lines' tax, the second prints the sale's tax value.
        QTest::newRow("$totalTaxAmount") << "$totalTaxAmount"
                                         << "36.65"
                                         << "72.50";
        // The fraction is read as whole paisa: 1250.05 gives FIVE, not FIFTY.
        same("$amountInWords", "ONE THOUSAND TWO HUNDRED AND FIFTY RUPEES AND FIVE PAISA");
        // In both generations the words spell 72.50, the sale's tax value, even though the first
        // prints the lines' sum of 36.65 as its figure.
        same("$taxAmountInWords", "SEVENTY TWO RUPEES AND FIFTY PAISA");
        // The bill discount of 10.00 in the next row plus 5.00 from the lines.
        same("$totalDiscountAmount", "15.00");
        same("$billDiscountAmount", "10.00");
        QTest::newRow("$totalAmount") << "$totalAmount"
                                      << "1,250.05"
                                      << "1250.05";
        same("$savedAmount", "15.00");
        QTest::newRow("$subTotal") << "$subTotal"
                                   << "1,200.00"
                                   << "1200.00";
        same("$shippingAddress1", "S1");
        same("$shippingAddress2", "S2");
        same("$shippingCity", "Kochi");
        same("$shippingPincode", "682002");
        same("$shippingCountry", "India");
        same("$shippingStateCode", "32");
        same("$shippingState", "Kerala");
        same("$purchaseOrderNumber", "PO-1");
        same("$purchaseOrderDate", "01-03-2024");
        same("$deliveryNoteNumber", "DN-1");
        same("$deliveryNoteDate", "");
        // The linked job sheet, in both generations.
        const auto linked = [](const char* key, const QString& value) { QTest::newRow(key) << key << value << value; };
        linked("$jobSheetNo2", "JS-LINKED");
        linked("$jobSheetBrand", "Acme");
        linked("$jobSheetDevice", "Phone");
        linked("$jobSheetModel", "X1");
        linked("$jobSheetSerialNumber", "SN1");
        // The value itself looks like a key and must come out as it stands. A second pass over
        // text already filled in would turn it into R-9.
        linked("$jobSheetPassword", "$refNo");
        linked("$jobSheetServicer", "Tech");
        // The form on separate lines keeps the detail in brackets, "(CH9)"; the comma form in the
        // next row drops it.
        linked("$jobSheetAccessoriesAttachedLinesSeparated", "Charger (CH9)\nCase");
        linked("$jobSheetAccessoriesAttached", "Charger, Case");
        // The space after the line break is part of the expected text, so trimming each problem
        // would fail this row.
        linked("$jobSheetProblemReportedByTheCustomerLinesSeparated", "No power\n Cracked screen");
        linked("$jobSheetProblemReportedByTheCustomer", "No power, Cracked screen");
        linked("$jobSheetStatus", "Ready");
        linked("$jobSheetAddedBy", "Desk");
        linked("$jobSheetRemarks", "ok");
        linked("$jobSheetAdvisor", "Adv");
        linked("$jobSheetEDD", "07-03-2024");
        // A kitchen ticket's key on an invoice prints empty (and is logged), never as typed.
        same("$kotDate", "");
    }
    // Runs every row under both invoice types, which must print the same text for a key.
    void everyKey() {
        QFETCH(QString, key);
        const SaleModel sale = test::fixtureSale();
        const auto session = test::fixtureSession();
        // Built from the address of sale, so sale has to outlive each call in the loop.
        const templates::template_values::TemplateDocument document = &sale;
        for (const char* type : {"Invoice", "InvoicePos"}) {
            QTEST(templates::first_generation::getValue(key, type, document, session, "Duplicate"), "first");
            // The print type travels in an options struct here and as a plain argument in the
            // first generation; the $printType row depends on both.
            QTEST(templates::second_generation::getValue(key, type, document, session, {.printType = "Duplicate"}),
                  "second");
        }
    }

    // Expected text for a sale with nothing filled in: staff, order mode, ticket and table fall
    // back to N/A, and the amounts listed print as 0.00.
    void fallbacks_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const auto same = [](const char* key, const QString& value) { QTest::newRow(key) << key << value << value; };
        same("$staffName", "N/A");
        same("$orderMode", "N/A");
        same("$kotNumber", "N/A");
        same("$orderTable", "N/A");
        same("$subTotal", "0.00");
        same("$receivedAmount", "0.00");
        same("$freightCharge", "0.00");
        same("$totalQty", "0.00");
        same("$totalDiscountAmount", "0.00");
        // With no tax data on the sale the title loses both the word Tax and the brackets.
        same("$invoiceTitle", "Invoice");
        QTest::newRow("$dueAllTime") << "$dueAllTime"
                                     << "0.00"
                                     << "";
        same("$customerName", "");
        same("$amountInWords", "");
        same("$hiddenItems", "");
        same("$paymentMethod", "");
        same("$jobSheetNo2", "");
        // With no location matched, the name of the business stands in.
        same("$locationName", "Kemora Traders");
        same("$printType", "");
    }
    void fallbacks() {
        QFETCH(QString, key);
        const SaleModel sale;
        const auto session = test::fixtureSession();
        // Calls the invoice function directly, past the choice by document type, and passes no
        // print type.
        QTEST(templates::first_generation::getInvoiceValue(key, sale, session), "first");
        QTEST(templates::second_generation::getInvoiceValue(key, sale, session), "second");
    }

    // A split payment over the total: the change printed is what was paid beyond it.
    void changeOfASplitPayment() {
        SaleModel sale = test::fixtureSale();
        // The payments below add up to 1500 + 700 = 2200, so the change is 2200 - 2109 = 91.
        sale.finalTotal = 2109.0;
        transaction_model::TransactionModel cash, card;
        cash.amount = 1500.0;
        card.amount = 700.0;
        sale.paymentLines = QList<transaction_model::TransactionModel>{cash, card};
        const auto session = test::fixtureSession();
        // The bar is ordinary text that stays between the two values, which lets one call check
        // both keys.
        QCOMPARE(templates::first_generation::getInvoiceValue("$receivedAmount|$changeAmount", sale, session),
                 "2,200.00|91.00");
        QCOMPARE(templates::second_generation::getInvoiceValue("$changeAmount", sale, session), "91.00");
    }

    // An order that exists but is blank differs from no order at all. Without an order both keys
    // print N/A in both generations; with a blank one only the first generation's tables still do.
    void orderWithoutTables() {
        SaleModel sale;
        sale.order.emplace();
        const auto session = test::fixtureSession();
        QCOMPARE(templates::first_generation::getInvoiceValue("$orderTable|$kotNumber", sale, session), "N/A|");
        QCOMPARE(templates::second_generation::getInvoiceValue("$orderTable|$kotNumber", sale, session), "|");
    }

    // Two independent choices build the title: a return puts "Revised" in front, and tax data adds
    // "Tax" and the treatment in brackets.
    void titles_data() {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<bool>("withTax");
        QTest::addColumn<QString>("title");
        QTest::newRow("sale, tax") << false << true << "Tax Invoice (B2B)";
        QTest::newRow("sale, no tax") << false << false << "Invoice";
        QTest::newRow("return, tax") << true << true << "Revised Tax Invoice (B2B)";
        QTest::newRow("return, no tax") << true << false << "Revised Invoice";
    }
    void titles() {
        QFETCH(bool, isReturn);
        QFETCH(bool, withTax);
        sale_model::TaxData tax;
        tax.customerTreatment = QStringLiteral("B2B");
        // A null pointer stands for a sale without tax data, which is what selects the plain
        // titles.
        QTEST(templates::first_generation::getInvoiceTitle(isReturn, withTax ? &tax : nullptr), "title");
        // Tax data with no treatment still counts as tax, so the brackets are printed with nothing
        // between them.
        const sale_model::TaxData noTreatment;
        QCOMPARE(templates::first_generation::getInvoiceTitle(false, &noTreatment), "Tax Invoice ()");
    }

    void anotherLocationAndNegativeDiscounts() {
        SaleModel sale = test::fixtureSale();
        // A location that the session does not know: the name falls back to the business, while
        // $address1 still prints MG Road.
        sale.location = QStringLiteral("elsewhere");
        sale.discount = -20.0;  // lines give 5: the sum is -15
        const auto session = test::fixtureSession();
        QCOMPARE(templates::first_generation::getInvoiceValue("$locationName|$businessName|$address1", sale, session),
                 "Kemora Traders|Kemora Traders|MG Road");
        QVERIFY(templates::second_generation::getInvoiceValue("$paymentLink", sale, session)
                    .contains("&pn=Kemora%20Traders&"));
        // The discount keeps its sign, 5 - 20 = -15, but the saving is held at zero, since a
        // negative discount saves the customer nothing.
        QCOMPARE(templates::first_generation::getInvoiceValue("$totalDiscountAmount|$savedAmount", sale, session),
                 "-15.00|0.00");
        QCOMPARE(templates::first_generation::getTotalSavedValueForInvoice(sale), 0.0);
    }

    void dispatch_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("label of job sheets, first generation") << "JobSheetLabel";
        QTest::newRow("unknown") << "Quotation";
        QTest::newRow("letter case counts") << "invoice";
    }
    // A type that is not served empties the whole result: even the literal "No. " is dropped, not
    // just the key.
    void dispatch() {
        QFETCH(QString, type);
        const SaleModel sale = test::fixtureSale();
        QCOMPARE(templates::first_generation::getValue("No. $invoiceNumber", type, &sale, test::fixtureSession()),
                 QString());
        // A document that is not of the type's kind gives nothing either.
        QCOMPARE(templates::first_generation::getValue("No. $invoiceNumber", "Voucher", &sale, test::fixtureSession()),
                 QString());
        // The document is a sale while the type asks for a voucher, so the second generation must
        // refuse the mismatch as well.
        QCOMPARE(templates::second_generation::getValue("No. $invoiceNumber", "Voucher", &sale, test::fixtureSession()),
                 QString());
    }
};

KEMORA_TEST_MAIN(TestInvoiceValues)
}  // namespace tst_invoice_values
#include "tst_invoice_values.moc"
