// The 80 mm voucher receipt read back with poppler: one page 226.77 pt wide however many lines,
// the party of a payment and the "from" account otherwise, two decimals, the currency's short name,
// "Ph:+" alone without a number; and the preview's print: a printed job closes it, a failed one is
// told and the preview stays.
#include "app/modules/vouchers/kit/views/pdf_voucher_receipt.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/platform/ui/navigator.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace tst_voucher_receipt {

using namespace kemora;
namespace pdfprobe = kemora::test::pdfprobe;

namespace {

// The id doubles as the name, so "From1" and "To1" in the read-back text show which side of a line
// was printed. The line's own name, "Cash", is what the "Method: Cash" check looks for.
QJsonObject line(const QString& from, const QString& to, double amount) {
    return QJsonObject{{"from", QJsonObject{{"_id", from}, {"name", from}}},
                       {"to", QJsonObject{{"_id", to}, {"name", to}}},
                       {"amount", amount},
                       {"name", "Cash"}};
}

// Parties are numbered from zero, so two lines give From0, From1 and To0, To1. The total is stored
// as passed and is not summed from the lines.
VoucherModel voucher(const QString& type, int lines, double amount, double total) {
    QJsonArray all;
    for (int i = 0; i < lines; ++i)
        all.append(line(QStringLiteral("From%1").arg(i), QStringLiteral("To%1").arg(i), amount));
    return VoucherModel::fromJson(QJsonObject{{"_id", "v1"},
                                              {"type", type},
                                              {"voucherNo", "VO-0007"},
                                              {"finalTotal", total},
                                              {"date", "2026-12-15T06:00:00Z"},
                                              {"transactionLines", all}});
}

// Fails every job, as a printer that is off.
class FailingPrintService : public printing::SystemPrintService {
public:
    // The object registers itself while it lives and withdraws in its destructor, so it must
    // outlive the print it stands in for.
    FailingPrintService() { install(this); }
    ~FailingPrintService() override { uninstall(this); }
    QCoro::Task<printing::TransportResult> printPdf(QString, QByteArray, QString) override {
        // Counted before the failure is returned, so a refused job still shows as one attempt.
        ++jobs;
        co_return printing::TransportResult::failure(QStringLiteral("Printer is offline"));
    }
    int jobs = 0;
};

class OkPrintService : public printing::SystemPrintService {
public:
    OkPrintService() { install(this); }
    ~OkPrintService() override { uninstall(this); }
    QCoro::Task<printing::TransportResult> printPdf(QString printer, QByteArray pdf, QString job) override {
        // Printer and job name are joined, so one comparison checks both, as in "Office|Document".
        // The bytes go to the second list in the same call, which keeps the two lists the same
        // length.
        printed << printer + QLatin1Char('|') + job;
        pdfs << pdf;
        co_return printing::TransportResult::success();
    }
    QStringList printed;
    QList<QByteArray> pdfs;
};

}  // namespace

class TestVoucherReceipt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readBack_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("notListed");
        QTest::addColumn<QString>("amountText");
        // The rows look for the last party, index lines - 1: two lines give To1. Three decimals
        // are rounded to two, 1234.567 to 1234.57.
        QTest::newRow("payment lists whom it paid") << "payment" << 2 << 1234.567 << "To1"
                                                    << "From1"
                                                    << "1234.57";
        // The short fraction is padded, 1234.5 to 1234.50.
        QTest::newRow("receipt lists who paid") << "receipt" << 2 << 1234.5 << "From1"
                                                << "To1"
                                                << "1234.50";
        // The type is matched by case: "Payment" does not count as "payment", so the "from" side
        // is listed.
        QTest::newRow("Payment spelt with a capital") << "Payment" << 1 << 10.0 << "From0"
                                                      << "To0"
                                                      << "10.00";
        QTest::newRow("thirty lines, one page") << "journal" << 30 << 1.0 << "From29"
                                                << "To29"
                                                << "1.00";
    }
    void readBack() {
        QFETCH(QString, type);
        QFETCH(int, lines);
        QFETCH(double, amount);
        QFETCH(QString, listed);
        QFETCH(QString, notListed);
        QFETCH(QString, amountText);
        vouchers_kit::VoucherReceiptSession session;
        // Only the name and the first address line are set. The phone and tax checks at the end
        // rely on the other fields staying at their defaults.
        session.businessName = QStringLiteral("Demo Traders");
        session.address1 = QStringLiteral("MG Road");
        // The total is 1234.5 for every row whatever the lines add up to, so thirty lines of 1.00
        // still read "Total: INR 1234.50".
        const QByteArray bytes = vouchers_kit::buildVoucherReceipt(voucher(type, lines, amount, 1234.5), session);
        QVERIFY(!bytes.isEmpty());
        pdfprobe::Probe probe;
        const QString path = probe.write(bytes);
        const QList<QSizeF> sizes = pdfprobe::Probe::pageSizes(path);
        // A failed comparison returns from the test, so first() below is never reached with an
        // empty list.
        QCOMPARE(sizes.size(), 1);
        // 80 mm is 80 / 25.4 * 72 = 226.77 pt; the tolerance covers the rounding.
        QVERIFY(qAbs(sizes.first().width() - 226.77) < 0.01);
        // The layout option keeps a row's columns side by side in the text, which lets the next
        // pattern find an amount right after its party.
        const QString text = pdfprobe::Probe::text(path, {"-layout"});
        QVERIFY2(text.contains("VOUCHER RECEIPT") && text.contains("Demo Traders") && text.contains("MG Road"),
                 qPrintable(text));
        // The amount is escaped so that the dot in "1234.57" matches only a dot.
        QVERIFY2(text.contains(QRegularExpression(
                     QStringLiteral("\\b%1\\s+%2").arg(listed, QRegularExpression::escape(amountText)))),
                 qPrintable(text));
        // Word boundaries on both ends keep "To1" from matching inside a longer name such as
        // "To10".
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(notListed))), qPrintable(text));
        QVERIFY2(text.contains("Total: INR 1234.50"), qPrintable(text));
        QVERIFY2(text.contains("Method: Cash"), qPrintable(text));
        // The day may be any two digits. The 15th is far enough from either end of the month that
        // a time zone shift cannot change the month or year.
        QVERIFY2(text.contains(QRegularExpression("Date:\\s+\\d\\d-12-2026\\s*Voucher No:\\s+VO-0007")),
                 qPrintable(text));
        // No contact number: the prefix alone; the tax line never carries a number.
        QVERIFY2(text.contains(QRegularExpression("Ph:\\+\\s*\\n")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("GST/UIN:\\s*\\n")), qPrintable(text));
    }

    // The preview's print: a printed job closes the receipt; a failed one keeps it, with the error.
    void printOutcome_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("printed") << false;
        QTest::newRow("failed") << true;
    }
    void printOutcome() {
        QFETCH(bool, fails);
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Details")));
        // Only one of the two is created per row, so a single service is installed, and it lives
        // until the test returns.
        std::unique_ptr<FailingPrintService> failing;
        std::unique_ptr<OkPrintService> ok;
        if (fails)
            failing = std::make_unique<FailingPrintService>();
        else
            ok = std::make_unique<OkPrintService>();
        test::ToastRecorder toasts;
        vouchers_kit::openVoucherReceipt(voucher("payment", 2, 5, 10));
        vouchers_kit::VoucherReceipt* receipt = nullptr;
        // The lookup is repeated until the receipt exists and is ready; the null test comes first,
        // so isReady() is never called without a receipt.
        QTRY_VERIFY((receipt = host.host()->findChild<vouchers_kit::VoucherReceipt*>()) && receipt->isReady());
        // Set before the print starts, so the handler gets "Office" without anyone choosing.
        receipt->choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("Office")); };
        // Taken with the receipt already open: closing it gives depth - 1, keeping it leaves depth
        // unchanged.
        const int depth = host.nav()->depth();
        test::await(receipt->printHandler());
        if (fails) {
            QCOMPARE(failing->jobs, 1);
            // The whole list is compared, so a second toast would fail the test too.
            QCOMPARE(toasts.messages(), QStringList{"Printer is offline"});
            QCOMPARE(host.nav()->depth(), depth);
        } else {
            QCOMPARE(ok->printed, QStringList{"Office|Document"});
            QVERIFY(ok->pdfs.first().startsWith("%PDF"));
            // Retried, since the page may leave the stack only after the handler has finished.
            QTRY_COMPARE(host.nav()->depth(), depth - 1);
        }
        host.close();
    }
};

KEMORA_TEST_MAIN(TestVoucherReceipt)
}  // namespace tst_voucher_receipt
#include "tst_voucher_receipt.moc"
