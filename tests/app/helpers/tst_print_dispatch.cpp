// The dispatch table as data: printer type × method × the two switches × the job's roles × the
// printer's roles → what the printer gets, and the connection each printer record is keyed by.
#include "app/helpers/print_dispatch.h"
#include "tests/support/test_main.h"

namespace tst_print_dispatch {
using namespace kemora;
using namespace kemora::printing;

namespace {

// Roles as letters: I invoice, K kitchen ticket, B barcode, R report.
PrintJobRoles jobOf(const QString& letters, bool drawer) {
    // Letters are looked up one by one, so their order means nothing: "BI" and "IB" both set
    // barcode and invoice, and an empty string sets no role. The drawer is a separate argument
    // because it is no role of its own. The designators must stay in the declaration order of
    // PrintJobRoles, or the initializer does not compile.
    return PrintJobRoles{.barcode = letters.contains('B'),
                         .invoice = letters.contains('I'),
                         .kot = letters.contains('K'),
                         .report = letters.contains('R'),
                         .cashDrawer = drawer};
}

// Uses the same letters as jobOf, so a row can put a job and a printer side by side. Each printer
// gets the same name and address; a test that needs two distinct printers has to change one of
// these itself.
PrinterModel printerOf(const QString& type, qint64 method, const QString& letters) {
    PrinterModel p;
    p.name = QStringLiteral("P");
    p.type = type;
    p.method = method;
    p.address = QStringLiteral("10.0.0.9");
    p.isForInvoice = letters.contains('I');
    p.isForKot = letters.contains('K');
    p.isForBarcode = letters.contains('B');
    p.isForReports = letters.contains('R');
    return p;
}

// Enumerators become words so that the table stays readable and a failed comparison prints them.
// The switch has no default, which lets the compiler warn about an enumerator added later; the
// final "?" equals no expected word, so such a value also fails its row.
const char* roleWord(PrinterRole r) {
    switch (r) {
        case PrinterRole::none:
            return "none";
        case PrinterRole::invoice:
            return "invoice";
        case PrinterRole::kot:
            return "kot";
        case PrinterRole::barcode:
            return "barcode";
        case PrinterRole::report:
            return "report";
    }
    return "?";
}

// The words here are the ones the "kind" column must use. Note that pdfDirect is spelled "pdf".
const char* kindWord(ServeKind k) {
    switch (k) {
        case ServeKind::nothing:
            return "nothing";
        case ServeKind::escpos:
            return "escpos";
        case ServeKind::pdfDirect:
            return "pdf";
        case ServeKind::labels:
            return "labels";
    }
    return "?";
}

}  // namespace

// Holds no state of its own: plan() builds a printer and a job from each row and asks planFor
// once, while the other two tests look at unset fields and at the connection derived from a
// printer record.
class TestPrintDispatchTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The values of a row must follow the column order, and their types must match exactly. That
    // is why methods are written as 0ll or 1ll: a plain 0 is an int and would not match the qint64
    // column. String literals are accepted for QString columns.
    void plan_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("method");
        QTest::addColumn<bool>("pos");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("printerRoles");
        QTest::addColumn<bool>("drawer");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("kind");
        // These are the stored type strings in full. plan() compares them with transportWord as
        // well, so they serve both as input and as expected output.
        const QString usb = QStringLiteral("PrinterType.usb"), bt = QStringLiteral("PrinterType.bluetooth"),
                      net = QStringLiteral("PrinterType.network");
        // ESC/POS over the printer's own transport while the POS switch is on.
        QTest::newRow("usb 0 invoice") << usb << 0ll << true << false << "I"
                                       << "I" << false << "invoice"
                                       << "escpos";
        // The role is still "invoice" although nothing is printed: the role comes from job and
        // printer alone, and the switches decide only the kind. The PDF switch being on does not
        // help a method 0 printer.
        QTest::newRow("usb 0 pos off") << usb << 0ll << false << true << "I"
                                       << "I" << false << "invoice"
                                       << "nothing";
        // Method 1 stands here on purpose. On USB it would choose the PDF path, on Bluetooth it
        // changes nothing.
        QTest::newRow("bt any method") << bt << 1ll << true << false << "K"
                                       << "K" << false << "kot"
                                       << "escpos";
        QTest::newRow("bt pos off") << bt << 1ll << false << true << "K"
                                    << "K" << false << "kot"
                                    << "nothing";
        // Both switches are on, so a PDF plan would be possible if the network type looked at the
        // method. It stays with ESC/POS.
        QTest::newRow("network method 1") << net << 1ll << true << true << "R"
                                          << "R" << false << "report"
                                          << "escpos";
        QTest::newRow("network pos off") << net << 0ll << false << true << "I"
                                         << "I" << false << "invoice"
                                         << "nothing";
        // USB printers of method 1 print PDFs while the PDF switch is on.
        QTest::newRow("usb 1 invoice pdf") << usb << 1ll << false << true << "I"
                                           << "I" << false << "invoice"
                                           << "pdf";
        // The reverse of "usb 0 pos off": the POS switch does not stand in for the PDF switch, and
        // there is no fallback to bytes.
        QTest::newRow("usb 1 pdf off") << usb << 1ll << true << false << "I"
                                       << "I" << false << "invoice"
                                       << "nothing";
        // The printer also serves invoices, but the job has no invoice, so the shared role is the
        // kitchen ticket.
        QTest::newRow("usb 1 kot") << usb << 1ll << false << true << "K"
                                   << "IK" << false << "kot"
                                   << "pdf";
        QTest::newRow("usb 1 report") << usb << 1ll << true << true << "R"
                                      << "R" << false << "report"
                                      << "pdf";
        // Same type, method and switches as the report row above; only the role differs, and it
        // turns the PDF into labels.
        QTest::newRow("usb 1 barcode labels") << usb << 1ll << true << true << "B"
                                              << "B" << false << "barcode"
                                              << "labels";
        // The counterpart with method 0: labels are a matter of method 1, and a barcode job
        // otherwise leaves as ESC/POS.
        QTest::newRow("usb 0 barcode bytes") << usb << 0ll << true << true << "B"
                                             << "B" << false << "barcode"
                                             << "escpos";
        // The drawer pulse: bytes even to a PDF printer, but only under the PDF switch.
        QTest::newRow("drawer usb 1") << usb << 1ll << false << true << "I"
                                      << "I" << true << "invoice"
                                      << "escpos";
        // The POS switch is on, yet the pulse is not sent, although it consists of ESC/POS bytes.
        // For a USB printer of method 1 the PDF switch decides in both cases.
        QTest::newRow("drawer usb 1 pdf off") << usb << 1ll << true << false << "I"
                                              << "I" << true << "invoice"
                                              << "nothing";
        // The PDF switch is off and the pulse still goes out, so that condition does not extend to
        // network printers.
        QTest::newRow("drawer network") << net << 0ll << true << false << "I"
                                        << "I" << true << "invoice"
                                        << "escpos";
        // A drawer request creates no role. An invoice job and a kitchen printer share none, so
        // the drawer stays shut.
        QTest::newRow("drawer kitchen only") << net << 0ll << true << true << "I"
                                             << "K" << true << "none"
                                             << "nothing";
        // Methods outside 0 and 1, other types, no shared role.
        QTest::newRow("usb method 2") << usb << 2ll << true << true << "I"
                                      << "I" << false << "invoice"
                                      << "nothing";
        // A negative method is not read as an unset one, which would give ESC/POS.
        QTest::newRow("usb method -1") << usb << -1ll << true << true << "I"
                                       << "I" << false << "invoice"
                                       << "nothing";
        // The role is found even for a type without a transport; only the kind becomes "nothing".
        QTest::newRow("unknown type") << "PrinterType.serial" << 0ll << true << true << "I"
                                      << "I" << false << "invoice"
                                      << "nothing";
        // The printer has every role except the one the job asks for.
        QTest::newRow("no shared role") << net << 0ll << true << true << "K"
                                        << "IBR" << false << "none"
                                        << "nothing";
        // Role precedence: invoice, kitchen ticket, barcode, report; one serve per printer per job.
        QTest::newRow("invoice before kot") << net << 0ll << true << true << "IK"
                                            << "IK" << false << "invoice"
                                            << "escpos";
        // Precedence applies to the shared roles only. The printer's invoice role would rank
        // first, but the job does not carry it.
        QTest::newRow("kot job on both roles") << net << 0ll << true << true << "K"
                                               << "IK" << false << "kot"
                                               << "escpos";
        // Invoice outranks barcode, so this printer gets the PDF and no labels, even though it
        // could print both.
        QTest::newRow("label job, invoice printer") << usb << 1ll << true << true << "BI"
                                                    << "IB" << false << "invoice"
                                                    << "pdf";
        // The same job as in the row above, on a printer without the invoice role: now barcode is
        // the first shared role and the labels are printed. Precedence is thus settled per
        // printer, not per job.
        QTest::newRow("label job, barcode printer") << usb << 1ll << true << true << "BI"
                                                    << "B" << false << "barcode"
                                                    << "labels";
        // The printer's letters are reversed to show that their order plays no part.
        QTest::newRow("barcode before report") << net << 0ll << true << true << "BR"
                                               << "RB" << false << "barcode"
                                               << "escpos";
        // The job carries all four roles and the printer lacks invoice, so the next in rank, the
        // kitchen ticket, wins over barcode and report.
        QTest::newRow("all roles") << usb << 1ll << true << true << "IKBR"
                                   << "KBR" << false << "kot"
                                   << "pdf";
    }
    // The names in QFETCH must equal the column names of plan_data, and the types must agree too.
    void plan() {
        QFETCH(QString, type);
        QFETCH(qint64, method);
        QFETCH(bool, pos);
        QFETCH(bool, pdf);
        QFETCH(QString, job);
        QFETCH(QString, printerRoles);
        QFETCH(bool, drawer);
        QFETCH(QString, role);
        QFETCH(QString, kind);
        const PrinterModel printer = printerOf(type, method, printerRoles);
        const ServePlan p = planFor(printer, jobOf(job, drawer), pos, pdf);
        QCOMPARE(QString::fromLatin1(roleWord(p.role)), role);
        QCOMPARE(QString::fromLatin1(kindWord(p.kind)), kind);
        // ESC/POS always leaves over the printer's own transport type.
        QCOMPARE(p.transport.has_value(), kind == QLatin1String("escpos"));
        // Guarded because most refusals and PDF plans carry no transport. The word must be the
        // printer's own type string, so a USB plan cannot pass with a network transport.
        if (p.transport) QCOMPARE(transportWord(*p.transport), type);
    }

    // A missing role flag counts as false; a missing method as ESC/POS.
    void missingFields() {
        PrinterModel p;
        p.type = QStringLiteral("PrinterType.usb");
        // The job asks for all four roles, so only the printer's unset flags can lead to "none".
        QCOMPARE(planFor(p, jobOf("IKBR", false), true, true).role, PrinterRole::none);
        p.isForKot = true;
        // The PDF switch is off on purpose: if an unset method counted as 1, the plan would be
        // "nothing" instead of ESC/POS.
        const ServePlan plan = planFor(p, jobOf("K", false), true, false);
        QCOMPARE(plan.kind, ServeKind::escpos);
    }

    // Each printer record has its own connection: two printers of one type never share one.
    void endpointKeys() {
        PrinterModel a = printerOf(QStringLiteral("PrinterType.network"), 0, "I");
        PrinterModel b = printerOf(QStringLiteral("PrinterType.network"), 0, "K");
        // Both printers are named "P", so the address is the only difference in their connection
        // data.
        b.address = QStringLiteral("10.0.0.10");
        a.port = QStringLiteral("9999");  // a saved port is not used: every network printer is on 9100
        QCOMPARE(endpointOf(a)->port, quint16(9100));
        QVERIFY(endpointOf(a)->key() != endpointOf(b)->key());
        PrinterModel u1 = printerOf(QStringLiteral("PrinterType.usb"), 0, "I");
        // A copy that differs in name alone: the key of a USB printer must include the name, as
        // type and address are equal here.
        PrinterModel u2 = u1;
        u2.name = QStringLiteral("Kitchen");
        QVERIFY(endpointOf(u1)->key() != endpointOf(u2)->key());
        PrinterModel bt = printerOf(QStringLiteral("PrinterType.bluetooth"), 0, "I");
        QCOMPARE(endpointOf(bt)->address, QStringLiteral("10.0.0.9"));
        // An unknown type yields an empty optional. The other lines dereference the result
        // directly because their types are known to have an endpoint.
        QVERIFY(!endpointOf(printerOf(QStringLiteral("PrinterType.serial"), 0, "I")));
        QCOMPARE(endpointOf(a)->label(), QStringLiteral("P"));
        // With an empty name the label falls back to the address.
        a.name = QString();
        QCOMPARE(endpointOf(a)->label(), QStringLiteral("10.0.0.9"));
    }
};

KEMORA_TEST_MAIN(TestPrintDispatchTable)
}  // namespace tst_print_dispatch
#include "tst_print_dispatch.moc"
