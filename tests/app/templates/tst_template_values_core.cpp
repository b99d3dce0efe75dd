/*
 * Checks how template texts get their values: number, date and word forms, the filling of $keys in
 * a text, the choice of value table for a document, and the payment link with its missing-id
 * warning. Most tests are table-driven: a _data slot supplies rows of input and expected text, and
 * the slot of the same name runs once per row. The low-level helpers are compared with literal
 * text, while table builders are compared with one another, so that two routes to the same values
 * must agree. The last test runs whole texts through the first-generation entry points under two
 * default locales. That default locale is process-wide state, so it is put back before anything is
 * compared.
 */
#include "app/templates/first_generation/template_values.h"
#include "app/templates/template_document_values.h"
#include "app/templates/template_values_core.h"
#include "tests/app/templates/template_fixtures.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QLocale>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <limits>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_template_values_core {

using namespace kemora;
using namespace kemora::templates::template_values;

// Qt Test finds the tests through the meta-object: each private slot is a test, and a slot named
// like another plus _data feeds it rows. Renaming one of a pair without the other cuts the link,
// and QFETCH then finds no data.
class TestTemplateValuesCore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numberForms_data() {
        // Column order is the order of the << values in the rows below, and the type given here
        // must be the one QFETCH asks for. A mismatch compiles and fails only when the test runs.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("shortest");
        QTest::newRow("1234.5") << 1234.5 << "1,234.50"
                                << "1234.50"
                                << "1234.5";
        QTest::newRow("zero") << 0.0 << "0.00"
                              << "0.00"
                              << "0.0";
        QTest::newRow("minus five") << -5.0 << "-5.00"
                                    << "-5.00"
                                    << "-5.0";
        // Grouping is by thousands throughout, 1,234,567.89, not the 12,34,567.89 of Indian digit
        // grouping. The shortest form keeps the third decimal that the two-decimal forms round
        // away.
        QTest::newRow("millions") << 1234567.891 << "1,234,567.89"
                                  << "1234567.89"
                                  << "1234567.891";
        QTest::newRow("minus thousands") << -1234.5 << "-1,234.50"
                                         << "-1234.50"
                                         << "-1234.5";
        // 0.125 is exact in binary, so this is a true tie, and it goes away from zero to 0.13.
        // Rounding half to even would give 0.12. The next row shows the same for a negative tie:
        // -0.375 becomes -0.38.
        QTest::newRow("exact half up") << 0.125 << "0.13"
                                       << "0.13"
                                       << "0.125";
        QTest::newRow("exact half, negative") << -0.375 << "-0.38"
                                              << "-0.38"
                                              << "-0.375";
        // The double nearest to 2.675 lies slightly below it, so there is no tie and the result is
        // 2.67. Code that scales by 100 and then rounds can land on 267.5 and print 2.68, which
        // this row catches.
        QTest::newRow("binary below half") << 2.675 << "2.67"
                                           << "2.67"
                                           << "2.675";
        // A negative value that rounds to zero loses its sign in the two-decimal forms, so no
        // "-0.00" is printed. The shortest form does not round and keeps -0.001.
        QTest::newRow("tiny negative") << -0.001 << "0.00"
                                       << "0.00"
                                       << "-0.001";
        // The shortest form gives a whole number one decimal, 150.0. The payment link depends on
        // this, as its amount is expected as am=150.0.
        QTest::newRow("whole") << 150.0 << "150.00"
                               << "150.00"
                               << "150.0";
        QTest::newRow("half") << 99.5 << "99.50"
                              << "99.50"
                              << "99.5";
        // The shortest form must read back as the same double, so the noise of 0.1 + 0.2 stays
        // visible in all 17 digits, while two decimals hide it.
        QTest::newRow("noise") << 0.30000000000000004 << "0.30"
                               << "0.30"
                               << "0.30000000000000004";
        // From 1e21 on, the grouped and fixed forms also change to exponent notation. The next
        // row, 1e20, is still written out in full, so the two rows together fix the limit.
        QTest::newRow("1e21") << 1e21 << "1e+21"
                              << "1e+21"
                              << "1e+21";
        QTest::newRow("below 1e21") << 1e20 << "100,000,000,000,000,000,000.00"
                                    << "100000000000000000000.00"
                                    << "100000000000000000000.0";
        QTest::newRow("tiny") << 1.5e-7 << "0.00"
                              << "0.00"
                              << "1.5e-7";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "NaN"
                             << "NaN"
                             << "NaN";
    }
    void numberForms() {
        QFETCH(double, value);
        QFETCH(QString, grouped);
        QFETCH(QString, fixed);
        QFETCH(QString, shortest);
        QCOMPARE(groupedAmount(value), grouped);
        // The formatter must agree with groupedAmount on every row, NaN and exponent forms
        // included.
        QCOMPARE(templates::number_formatter::format(value), grouped);
        QCOMPARE(fixed2(value), fixed);
        QCOMPARE(shortestNumber(value), shortest);
    }

    void substitution_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no dollar") << "Thank you"
                                   << "Thank you";
        QTest::newRow("words around") << "No. $invoiceNumber dated $invoiceDate."
                                      << "No. INV-7 dated 05-03-2024.";
        QTest::newRow("twice, no blank") << "$invoiceNumber$invoiceNumber"
                                         << "INV-7INV-7";
        // One key is the start of another here. If the shorter were tried first, $customerAddress2
        // would come out as "Line One2".
        QTest::newRow("longest key wins") << "$customerAddress2|$customerAddress"
                                          << "Line Two|Line One";
        // A key needs no word boundary after it: $invoiceNumber is replaced and the X that follows
        // is kept.
        QTest::newRow("longer unknown word") << "$invoiceNumberX"
                                             << "INV-7X";
        // A dollar sign that starts no known key is ordinary text, whether a word, a space or the
        // end of the text follows it.
        QTest::newRow("unknown key stays") << "$kotDate $ 5$"
                                           << "$kotDate $ 5$";
        // Inserted values are not scanned again. The customer name is itself the text "$refNo" and
        // must be printed as such, while the $refNo written in the template becomes R-9. Replacing
        // key after key over the whole text would turn both into R-9.
        QTest::newRow("value holding a key") << "$customerName / $refNo"
                                             << "$refNo / R-9";
        QTest::newRow("value holding a dollar") << "$price"
                                                << "$5 $invoiceNumber";
        QTest::newRow("empty") << ""
                               << "";
    }
    void substitution() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const ValueTable values{
            {"$invoiceNumber", "INV-7"},       {"$invoiceDate", "05-03-2024"}, {"$customerAddress", "Line One"},
            {"$customerAddress2", "Line Two"}, {"$customerName", "$refNo"},    {"$refNo", "R-9"},
            {"$price", "$5 $invoiceNumber"},
        };
        QCOMPARE(substitute(text, values), expected);
        // A table that makes its values as texts ask for them fills alike, and makes only those.
        const ValueKeys keys(values.keys());
        QList<qsizetype> made;
        // The callback notes each index it is asked for, which lets the checks below see how often
        // and for which keys a value was made. It refers to made, keys and values, so these must
        // outlive lazy.
        LazyValues lazy(keys, [&](qsizetype key) {
            made.append(key);
            return values.value(keys.keys()[key]);
        });
        QCOMPARE(lazy.fill(text), expected);
        QCOMPARE(lazy.fill(text), expected);  // again, from what it made
        QStringList madeKeys;
        for (qsizetype key : made) madeKeys << keys.keys()[key];
        // No value is made for a key the text lacks. For "$price" the result contains
        // $invoiceNumber, but the template does not, so making that value would fail here.
        for (const QString& key : madeKeys) QVERIFY2(text.contains(key), qPrintable(key));
        // Putting the names in a set drops duplicates, so equal sizes mean no key was made twice,
        // even though fill ran twice and one row repeats its key.
        QCOMPARE(QSet<QString>(madeKeys.begin(), madeKeys.end()).size(), madeKeys.size());  // each once
    }

    // The document a template fills from is picked by the template's type; a document of another kind,
    // an unknown type or (first generation) a job-sheet label gives none.
    void documentByType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("given");
        for (const int g : {1, 2}) {
            // The suffix keeps row names distinct between the two passes, so a failure tells which
            // generation it belongs to.
            const char* gen = g == 1 ? " (first)" : " (second)";
            QTest::addRow("invoice%s", gen) << "Invoice"
                                            << "sale" << g << true;
            QTest::addRow("receipt%s", gen) << "InvoicePos"
                                            << "sale" << g << true;
            QTest::addRow("job sheet%s", gen) << "JobSheet"
                                              << "jobSheet" << g << true;
            QTest::addRow("barcode%s", gen) << "Barcode"
                                            << "item" << g << true;
            QTest::addRow("purchase%s", gen) << "PurchaseVoucher"
                                             << "purchase" << g << true;
            QTest::addRow("voucher%s", gen) << "Voucher"
                                            << "voucher" << g << true;
            QTest::addRow("kot%s", gen) << "KOT"
                                        << "kot" << g << true;
            QTest::addRow("kot receipt%s", gen) << "KotPos"
                                                << "kot" << g << true;
            // The one row whose result depends on the generation: a label yields values in the
            // second and none in the first.
            QTest::addRow("label%s", gen) << "JobSheetLabel"
                                          << "label" << g << (g == 2);
            QTest::addRow("invoice of a voucher%s", gen) << "Invoice"
                                                         << "voucher" << g << false;
            QTest::addRow("kot of a sale%s", gen) << "KOT"
                                                  << "sale" << g << false;
            QTest::addRow("no document%s", gen) << "Invoice"
                                                << "none" << g << false;
            QTest::addRow("unknown type%s", gen) << "Quotation"
                                                 << "sale" << g << false;
        }
    }
    void documentByType() {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(int, generation);
        QFETCH(bool, given);
        const Generation g = generation == 1 ? Generation::First : Generation::Second;
        const TemplateSession session = test::fixtureSession();
        const sale_model::SaleModel sale = test::fixtureSale();
        job_sheet_model::JobSheetModel jobSheet;
        // The number is set before the sheet is put into the label, so that both carry JS-4 and
        // the label can be compared with the plain sheet's table.
        jobSheet.jobSheetNo = QStringLiteral("JS-4");
        job_sheet_model::BarcodeJobSheetModel label;
        label.jobSheet = jobSheet;
        barcode_item_model::BarcodeItemModel item;
        purchase_model::PurchaseModel purchase;
        voucher_model::VoucherModel voucher;
        order_model::KotModel kot;
        const QString copy = QStringLiteral("Duplicate");
        // The branches below store the address of a local model here, so those models are declared
        // first and live until the end of the test. For the kind "none" no branch matches and the
        // document stays as default-constructed.
        TemplateDocument document;
        ValueTable expected;
        if (kind == QLatin1String("sale")) {
            document = &sale;
            expected = invoiceValues(sale, session, copy, g);
        } else if (kind == QLatin1String("jobSheet")) {
            document = &jobSheet;
            expected = jobSheetValues(jobSheet, session, g);
        } else if (kind == QLatin1String("label")) {
            document = &label;
            // A label is expected to fill from the job sheet inside it, with the same table as
            // that sheet alone.
            expected = jobSheetValues(jobSheet, session, g);
        } else if (kind == QLatin1String("item")) {
            document = &item;
            expected = barcodeValues(item, session);
        } else if (kind == QLatin1String("purchase")) {
            document = &purchase;
            expected = purchaseValues(purchase, session, g);
        } else if (kind == QLatin1String("voucher")) {
            document = &voucher;
            expected = voucherValues(voucher, session, g);
        } else if (kind == QLatin1String("kot")) {
            document = &kot;
            expected = kotValues(kot, session);
        }
        const std::optional<ValueTable> values = documentValues(type, document, session, copy, g);
        // Rows that expect no values end here. Their expected table may well be filled, as for an
        // Invoice given a voucher, but it belongs to the document's kind and not to the type, so
        // it is not compared.
        QCOMPARE(values.has_value(), given);
        if (given) {
            // Without this, two empty tables would compare equal and the row would prove nothing.
            QVERIFY(!expected.isEmpty());
            QCOMPARE(*values, expected);
        }
    }

    // A receipt's item cells one at a time give what the whole table of a line gives.
    void saleCellsOneAtATime_data() {
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("secondName");
        QTest::newRow("first generation") << 1 << false;
        QTest::newRow("first generation, second name") << 1 << true;
        QTest::newRow("second generation") << 2 << false;
    }
    void saleCellsOneAtATime() {
        QFETCH(int, generation);
        QFETCH(bool, secondName);
        const Generation g = generation == 1 ? Generation::First : Generation::Second;
        const sale_model::SaleModel sale = test::fixtureSale();
        // Guards the dereference below and also keeps the loop from passing without having
        // compared a single line.
        QVERIFY(sale.itemLines && !sale.itemLines->isEmpty());
        for (qsizetype i = 0; i < sale.itemLines->size(); ++i) {
            // The line number handed over counts from 1, while the index into the lines counts
            // from 0. Both routes must get the same one.
            const ValueTable table = saleCellValues(sale, sale.itemLines->at(i), i + 1, g, secondName);
            const SaleCells cells(sale, sale.itemLines->at(i), i + 1, g, secondName);
            const QList<QString>& keys = SaleCells::keys().keys();
            // The loop below visits only keys that SaleCells knows. Equal sizes reveal a key that
            // exists in the table alone.
            QCOMPARE(keys.size(), table.size());
            for (qsizetype k = 0; k < keys.size(); ++k) QCOMPARE(cells.value(k), table.value(keys[k]));
        }
    }

    void words_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("comma");
        QTest::addColumn<QString>("currency");
        QTest::newRow("1500") << 1500.0 << "one thousand five hundred"
                              << "one thousand five hundred Rupees";
        // The comma form reads the decimals as written without a trailing zero, so .50 is "five",
        // whereas the currency form counts hundredths and says "fifty". In the next row .05 keeps
        // its leading zero as "zero five" but is plain "five Paisa".
        QTest::newRow("1500.5") << 1500.5 << "one thousand five hundred comma five"
                                << "one thousand five hundred Rupees and fifty Paisa";
        QTest::newRow("1250.05") << 1250.05 << "one thousand two hundred and fifty comma zero five"
                                 << "one thousand two hundred and fifty Rupees and five Paisa";
        QTest::newRow("1250.25") << 1250.25 << "one thousand two hundred and fifty comma twenty five"
                                 << "one thousand two hundred and fifty Rupees and twenty five Paisa";
        // The amount is rounded to hundredths first, giving 0.30. With no whole units, the comma
        // form says "zero" while the currency form leaves the unit out.
        QTest::newRow("noise") << 0.30000000000000004 << "zero comma three"
                               << "thirty Paisa";
        // Rounding to hundredths carries into the units: 0.999 becomes 1.00, so there is no
        // decimal part and the unit name is singular.
        QTest::newRow("rounds up to a unit") << 0.999 << "one"
                                             << "one Rupee";
        QTest::newRow("one paisa") << 0.01 << "zero comma zero one"
                                   << "one Paisa";
        // Zero gives empty text in both forms, not the word "zero".
        QTest::newRow("zero") << 0.0 << ""
                              << "";
        // "and" joins hundreds to what follows them, as in "one hundred and twenty three".
        // Thirteen follows the thousands here without hundreds, so it gets none.
        QTest::newRow("scales") << 2001013.0 << "two million one thousand thirteen"
                                << "two million one thousand thirteen Rupees";
        QTest::newRow("hundreds and rest") << 123.4 << "one hundred and twenty three comma four"
                                           << "one hundred and twenty three Rupees and forty Paisa";
        QTest::newRow("negative") << -12.0 << "minus twelve"
                                  << "minus twelve Rupees";
    }
    void words() {
        QFETCH(double, amount);
        QFETCH(QString, comma);
        QFETCH(QString, currency);
        QCOMPARE(amountInCommaWords(amount), comma);
        CurrencyModel rupee;
        rupee.name = QStringLiteral("Rupee");
        rupee.smallestUnitName = QStringLiteral("Paisa");
        // The plural adds an s to Rupee, but Paisa stays unchanged, as "fifty Paisa" shows. Cent
        // in the next test does become Cents.
        QCOMPARE(convertAmountToWords(amount, rupee), currency);
    }

    void wordsUnitNames() {
        CurrencyModel dollar;
        dollar.name = QStringLiteral("Dollar");
        dollar.smallestUnitName = QStringLiteral("Cent");
        QCOMPARE(convertAmountToWords(123.45, dollar), "one hundred and twenty three Dollars and forty five Cents");
        CurrencyModel noUnit;
        noUnit.name = QStringLiteral("Dirham");
        // With no name for the smaller unit its count still appears, bare: 1.5 gives "and fifty".
        // One whole unit keeps the singular Dirham.
        QCOMPARE(convertAmountToWords(1.5, noUnit), "one Dirham and fifty");
    }

    void paymentLink() {
        const auto link =
            upiPaymentLink(QStringLiteral("shop@okbank"), QStringLiteral("Tom & Jerry = #1"), 150.0,
                           QStringLiteral("INV 7&8"), QStringLiteral(" Payment against Invoice No. INV 7&8"));
        // Spaces become %20 and the characters &, = and # are escaped, since a raw & in "INV 7&8"
        // would end the tr parameter early and a # would start the fragment. The @ of the id stays
        // readable, and the leading space of the note is kept as %20.
        QCOMPARE(*link,
                 "upi://pay?pa=shop@okbank&pn=Tom%20%26%20Jerry%20%3D%20%231&am=150.0&tr=INV%207%268"
                 "&tn=%20Payment%20against%20Invoice%20No.%20INV%207%268&cu=INR");
        // Every parameter reads back as it was given.
        const QUrlQuery query(QUrl(*link).query());
        QCOMPARE(query.queryItemValue("pn", QUrl::FullyDecoded), "Tom & Jerry = #1");
        QCOMPARE(query.queryItemValue("tr", QUrl::FullyDecoded), "INV 7&8");
        QVERIFY(!upiPaymentLink(std::nullopt, "x", 1, "y", "z"));
        // An id of blanks counts as no id, just like an absent one.
        QVERIFY(!upiPaymentLink(QStringLiteral(" "), "x", 1, "y", "z"));
    }

    void upiWarningOncePerDocument() {
        test::ToastRecorder toasts;
        TemplateSession session = test::fixtureSession();
        session.upiId.reset();
        const SaleModel sale = test::fixtureSale();

        // The notice remembers that it has warned, so one object stands for one document. Three
        // nodes asking for the link are each told it is missing, but a single toast appears.
        UpiNotice document;
        for (int node = 0; node < 3; ++node) QVERIFY(document.paymentLinkMissing("$paymentLink", session));
        // A text that does not ask for the link is not reported, even though the session has no
        // id.
        QVERIFY(!document.paymentLinkMissing("$invoiceNumber", session));
        QCOMPARE(toasts.messages(), QStringList{"Please add upi id in settings"});
        QCOMPARE(toasts.toasts.first().type, AlertType::warning);
        // No id, no link: the QR node has nothing to draw.
        QCOMPARE(templates::first_generation::getInvoiceValue("$paymentLink", sale, session), QString());

        // A fresh notice warns again, bringing the total to 2. The last notice has an id in its
        // session, so the total stays there.
        UpiNotice nextDocument;
        QVERIFY(nextDocument.paymentLinkMissing("$paymentLink", session));
        QCOMPARE(toasts.messages().size(), 2);

        UpiNotice withId;
        QVERIFY(!withId.paymentLinkMissing("$paymentLink", test::fixtureSession()));
        QCOMPARE(toasts.messages().size(), 2);
    }

    void dates_data() {
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("jobSheet");
        // Expected texts are five and a half hours ahead of the UTC input: 09:37 becomes 3:07 PM.
        // The job sheet form differs from the others by two spaces before the time and a two-digit
        // hour.
        QTest::newRow("afternoon") << "2024-03-05T09:37:00Z"
                                   << "05-03-2024"
                                   << "05-03-2024 3:07 PM"
                                   << "3:07 PM"
                                   << "05-03-2024  03:07 PM";
        // Here the shift crosses midnight: 18:35 on 4 July becomes 12:05 AM on 5 July, so the date
        // must be taken after the conversion. The hour is written 12, not 0.
        QTest::newRow("after midnight") << "2023-07-04T18:35:00Z"
                                        << "05-07-2023"
                                        << "05-07-2023 12:05 AM"
                                        << "12:05 AM"
                                        << "05-07-2023  12:05 AM";
    }
    void dates() {
        QFETCH(QString, utc);
        const std::optional<QDateTime> when = QDateTime::fromString(utc, Qt::ISODate);
        QTEST(dateText(when), "date");
        QTEST(dateTimeText(when), "dateTime");
        QTEST(timeText(when), "time");
        QTEST(jobSheetDateTimeText(when), "jobSheet");
        QCOMPARE(dateText(std::nullopt), QString());
    }

    // A German system locale prints the same dates and numbers as en_IN.
    void germanLocalePrintsTheSame() {
        const TemplateSession session = test::fixtureSession();
        const SaleModel sale = test::fixtureSale();
        const QString text = "$invoiceNeram $totalAmount $dueAllTime $freightCharge $amountInWords $paymentLink";
        const QString cell = "$quantity|$sGst|$unitPrice";

        QLocale::setDefault(QLocale(QLocale::English, QLocale::India));
        const QString inIndia = templates::first_generation::getInvoiceValue(text, sale, session);
        const QString cellInIndia = templates::first_generation::getTableValue(cell, sale, 0, *sale.itemLines);
        // German swaps the separators, so a number formatted through the default locale would turn
        // 1,250.05 into 1.250,05.
        QLocale::setDefault(QLocale(QLocale::German));
        const QString inGerman = templates::first_generation::getInvoiceValue(text, sale, session);
        const QString cellInGerman = templates::first_generation::getTableValue(cell, sale, 0, *sale.itemLines);
        // Restored before the comparisons, because a failing QCOMPARE returns from the test at
        // once and would leave German set for whatever runs next in this process.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::India));

        QCOMPARE(inGerman, inIndia);
        QCOMPARE(cellInGerman, cellInIndia);
        // The literal also catches both runs being wrong in the same way. Amounts are grouped with
        // two decimals, but the link carries the shortest form, 150.0, and that is a different
        // amount from the 1,250.05 of $totalAmount.
        QCOMPARE(inIndia,
                 "05-03-2024 3:07 PM 1,250.05 1,234.50 25.00 ONE THOUSAND TWO HUNDRED AND FIFTY RUPEES AND "
                 "FIVE PAISA upi://pay?pa=kemora@okbank&pn=Kochi%20Branch&am=150.0&tr=INV-7"
                 "&tn=%20Payment%20against%20Invoice%20No.%20INV-7&cu=INR");
        // $sGst joins two number forms: the amount with two decimals, 18.25, and the rate in its
        // shortest form, 9.0.
        QCOMPARE(cellInIndia, "2.00|18.25(9.0%)|100.00");
    }
};

// Stands inside the namespace so that the class name resolves unqualified. The moc output is
// included after the class because Q_OBJECT is used in a source file here, not in a header.
KEMORA_TEST_MAIN(TestTemplateValuesCore)
}  // namespace tst_template_values_core
#include "tst_template_values_core.moc"
