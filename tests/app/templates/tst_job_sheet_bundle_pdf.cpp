// The job sheet bundle PDF of its fixed layout, read back with poppler; its GS1-128 code decoded by zxing-cpp.
#define ZX_USE_UTF8 1
#include "app/modules/repairs/kit/widgets/create_job_sheet_pdf.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/barcode_read.h"
#include "tests/support/test_main.h"

#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_job_sheet_bundle_pdf {
using namespace kemora;
using namespace kemora::job_sheet_model;
using kemora::test::pdfprobe::Probe;
using kemora::test::pdfprobe::Word;

namespace {

JobSheetModel line(int n) {
    JobSheetModel j;
    j.jobSheetNo = QStringLiteral("JS-%1").arg(n);
    j.device = RepairDeviceModel{};
    j.device->name = QStringLiteral("Phone");
    j.serialNumber = QStringLiteral("IMEI%1").arg(n);
    j.deviceModel = RepairDeviceModelModel{};
    j.deviceModel->name = QStringLiteral("Galaxy");
    j.problemReportedByTheCustomer = QStringLiteral("Cracked");
    j.conditionOfTheProduct = QStringLiteral("Worn");
    j.servicer = UserModel{};
    j.servicer->name = QStringLiteral("Ravi");
    // Every seventh line used a spare; the others none (they add no spares row).
    if (n % 7 == 0) {
        spare_part_model::SparesUsedModel s;
        s.item = product_model::ProductModel{};
        s.item->name = QStringLiteral("Part%1").arg(n);
        s.qty = 2;
        j.sparesUsed = QList<spare_part_model::SparesUsedModel>{s};
    }
    return j;
}

JobSheetBundleModel bundleOf(int lines) {
    JobSheetBundleModel b;
    b.bundleNo = QStringLiteral("JSB-0042");
    b.serviceType = QStringLiteral("Carry in");
    b.createdAt = QDateTime(QDate(2026, 3, 5), QTime(14, 30));
    b.customer = AccountModel{};
    b.customer->name = QStringLiteral("Anita");
    b.customer->phone = QStringLiteral("9876543210");
    for (int i = 1; i <= lines; ++i) b.itemLines.append(line(i));
    return b;
}

repairs_kit::JobSheetPdfHeader header() {
    repairs_kit::JobSheetPdfHeader h;
    h.businessName = QStringLiteral("Fixit");
    h.buildingNo = QStringLiteral("12");
    h.address1 = QStringLiteral("Main");
    h.state = QStringLiteral("Kerala");
    h.pincode = QStringLiteral("682001");
    h.contactNo = QStringLiteral("0484111");
    return h;
}

// The numbers of the "S.No" column in reading order, and how many device tables (header rows) there are.
struct Numbering {
    QList<int> numbers;
    int tables = 0;
};
Numbering numberingOf(const QList<Word>& words) {
    Numbering out;
    QList<Word> column;
    for (const Word& w : words) {
        if (w.text == QLatin1String("S.No")) ++out.tables;
        // The first column is 0.8 of 11.8 shares of the 555-point content width, from x = 20.
        bool ok = false;
        w.text.toInt(&ok);
        if (ok && w.box.left() < 20 + 555 * 0.8 / 11.8) column.append(w);
    }
    std::stable_sort(column.begin(), column.end(), [](const Word& a, const Word& b) {
        return a.page != b.page ? a.page < b.page : a.box.top() < b.box.top();
    });
    for (const Word& w : column) out.numbers.append(w.text.toInt());
    return out;
}

QList<int> range(int from, int to) {
    QList<int> out;
    for (int i = from; i <= to; ++i) out.append(i);
    return out;
}

}  // namespace

class TestJobSheetBundlePdf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tablesAndSpares_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("tables");
        QTest::addColumn<QStringList>("spares");  // part names of the spares table; none: no section
        QTest::newRow("no lines: the header row alone") << 0 << 1 << QStringList{};
        QTest::newRow("20 lines: one table, no spares") << 20 << 1 << QStringList{};
        QTest::newRow("21 lines: a second table from 21") << 21 << 2 << QStringList{"Part7", "Part14", "Part21"};
        QTest::newRow("46 lines: 1-20, 21-45, 46")
            << 46 << 3 << QStringList{"Part7", "Part14", "Part21", "Part28", "Part35", "Part42"};
    }
    void tablesAndSpares() {
        QFETCH(int, lines);
        QFETCH(int, tables);
        QFETCH(QStringList, spares);
        // Built here, on this thread, with no event loop turning: nothing is fetched.
        const auto r = repairs_kit::create_job_sheet_pdf::generatePdf(bundleOf(lines), header());
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        for (const QSizeF& size : Probe::pageSizes(path)) {
            QCOMPARE(qRound(size.width()), 595);
            QCOMPARE(qRound(size.height()), 842);
        }
        const QList<Word> words = Probe::words(path);
        const Numbering n = numberingOf(words);
        QCOMPARE(n.tables, tables);
        QCOMPARE(n.numbers, range(1, lines));
        const QString text = Probe::text(path);
        QCOMPARE(text.contains(QStringLiteral("Spares")), !spares.isEmpty());
        QStringList printed;
        for (const Word& w : words)
            if (w.text.startsWith(QLatin1String("Part")) && w.text != QLatin1String("Part")) printed.append(w.text);
        QCOMPARE(printed, spares);
        QVERIFY(text.contains(QStringLiteral("Fixit")));
        QVERIFY(text.contains(QStringLiteral("Mobile: 0484111")));
        QVERIFY(text.contains(QStringLiteral("Customer Phone No:")));
        QVERIFY(text.contains(QStringLiteral("9876543210")));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("05-03-2026\\s+02:30 PM"))));
        // The footer of every page, in the bundled Questrial (embedded: no web font was needed).
        for (int page = 1; page <= r.pageCount; ++page)
            QVERIFY(Probe::text(path, {"-f", QString::number(page), "-l", QString::number(page)})
                        .contains(QStringLiteral("Page No: %1").arg(page)));
        QVERIFY(QString::fromUtf8(Probe::run("pdffonts", {path})).contains(QStringLiteral("Questrial")));
        if (lines == 46) QVERIFY(r.pageCount >= 2);
    }

    void bundleNumberScansBack() {
        const auto r = repairs_kit::create_job_sheet_pdf::generatePdf(bundleOf(3), header());
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString path = probe.write(r.bytes);
        const ZXing::Result result = test::readBarcode(probe.render(path, 1, 300, true), ZXing::BarcodeFormat::Code128);
        QVERIFY(result.isValid());
        QCOMPARE(QString::fromStdString(result.symbologyIdentifier()), QStringLiteral("]C1"));
        QCOMPARE(QString::fromStdString(result.text()), QStringLiteral("JSB-0042"));
        // The number under the bars, besides the one under "Bundle No:".
        int printed = 0;
        for (const Word& w : Probe::words(path)) printed += w.text == QLatin1String("JSB-0042");
        QCOMPARE(printed, 2);
    }

    void missingFactsPrintEmpty() {
        JobSheetBundleModel bare;
        bare.itemLines.append(JobSheetModel{});
        const auto r = repairs_kit::create_job_sheet_pdf::generatePdf(bare, {});
        QVERIFY2(r.ok(), qPrintable(r.error));
        Probe probe;
        const QString text = Probe::text(probe.write(r.bytes));
        QVERIFY(text.contains(QStringLiteral("Mobile:")));
        QVERIFY(text.contains(QStringLiteral("Bundle No:")));
        QVERIFY(text.contains(QStringLiteral("Page No: 1")));
    }
};

KEMORA_TEST_MAIN(TestJobSheetBundlePdf)

}  // namespace tst_job_sheet_bundle_pdf

#include "tst_job_sheet_bundle_pdf.moc"
