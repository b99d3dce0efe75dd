// The pick of a document builder by template type, which both generations share: which document each
// type takes, what an unknown word prints as, and the print type an invoice is made with. Each row
// prints a template holding "[$printType]" and reads the PDF back with poppler.
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_document_dispatch {
using namespace kemora;
using kemora::test::pdfprobe::Probe;

namespace {

templates::first_generation::TemplateData documentOf(const QString& kind) {
    if (kind == QLatin1String("kot")) return order_model::KotModel{};
    if (kind == QLatin1String("labels")) return QList<job_sheet_model::BarcodeJobSheetModel>{};
    return test::engine::saleWithLines(1);
}

}  // namespace

class TestDocumentDispatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { templates::second_generation::installSecondGenerationEngine(); }

    void byType_data() {
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("shown");  // a text of the PDF (the print type between brackets), or the error
        const QString wrongFor = QStringLiteral("The document does not match the template type \"%1\"");
        QTest::newRow("1 invoice without a print type") << 1 << "Invoice"
                                                        << "sale"
                                                        << "[]";
        QTest::newRow("2 invoice is the customer's copy") << 2 << "Invoice"
                                                          << "sale"
                                                          << "[customer]";
        QTest::newRow("1 receipt type prints as an invoice") << 1 << "InvoicePos"
                                                             << "sale"
                                                             << "[]";
        QTest::newRow("2 receipt type prints as an invoice") << 2 << "InvoicePos"
                                                             << "sale"
                                                             << "[]";
        // Only the second generation has job-sheet labels; the first prints the word as an invoice.
        QTest::newRow("1 job-sheet labels word takes a sale") << 1 << "JobSheetLabel"
                                                              << "sale"
                                                              << "Page 1 of 1";  // the invoice's footer
        QTest::newRow("2 job-sheet labels refuse a sale") << 2 << "JobSheetLabel"
                                                          << "sale" << wrongFor.arg("JobSheetLabel");
        QTest::newRow("1 job-sheet labels word refuses labels") << 1 << "JobSheetLabel"
                                                                << "labels" << wrongFor.arg("JobSheetLabel");
        QTest::newRow("1 invoice given a ticket") << 1 << "Invoice"
                                                  << "kot" << wrongFor.arg("Invoice");
        QTest::newRow("2 invoice given a ticket") << 2 << "Invoice"
                                                  << "kot" << wrongFor.arg("Invoice");
        QTest::newRow("2 KOT given a sale") << 2 << "KOT"
                                            << "sale" << wrongFor.arg("KOT");
    }
    void byType() {
        QFETCH(int, generation);
        QFETCH(QString, type);
        QFETCH(QString, document);
        QFETCH(QString, shown);
        templates::first_generation::DocumentResult r;
        if (generation == 1)
            r = test::engine::print(test::engine::templ(type, "A4", {test::engine::text("Copy", "[$printType]")}),
                                    documentOf(document));
        else
            r = test::v2::print(test::v2::templ(type, "A4", {test::v2::text("Copy", "[$printType]")}),
                                documentOf(document));
        if (shown.startsWith(QLatin1String("The document"))) {
            QCOMPARE(r.error, shown);
            QVERIFY(r.bytes.isEmpty());
            return;
        }
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString text = test::engine::pageTexts(probe, r.bytes).join(u'\n');
        QVERIFY2(text.contains(shown), qPrintable(text));
        if (shown == QLatin1String("[]")) QVERIFY2(!text.contains(QLatin1String("customer")), qPrintable(text));
    }
};

KEMORA_TEST_MAIN(TestDocumentDispatch)
}  // namespace tst_document_dispatch

#include "tst_document_dispatch.moc"
