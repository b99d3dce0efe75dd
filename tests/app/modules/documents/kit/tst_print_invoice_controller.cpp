// The printer dispatch against real loopback printers: each printer gets only its own job, a dead
// printer gives one warning within the (shortened) time-out while the window keeps running and the
// others are still served; kitchen tickets, the drawer pulse, report prints, invoices with PDFs and
// the invoice preview (the kit factory's preview page, or the preview a caller gave).
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/platform/escpos/escpos_generator.h"
#include "app/platform/escpos/escpos_profile.h"
#include "app/platform/printing/tcp_transport.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/pdf_preview_common.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace tst_print_invoice_controller {
using namespace kemora;
using namespace kemora::printing;
namespace pdfprobe = kemora::test::pdfprobe;
using test::printer;

namespace {

QByteArray receiptSaying(const QString& line) {
    escpos::EscPosGenerator g(escpos::PaperSize::mm80, *escpos::CapabilityProfile::load(QStringLiteral("default")),
                              escpos::EscPosDialect::firstGeneration);
    escpos::EscPosJob job(g);
    job.append(g.text(line, escpos::PosStyles{}));
    return job.finish().bytes;
}

QStringList printedLines(const QByteArray& bytes) {
    const escpos_test::Printout p = escpos_test::decode(bytes);
    QStringList out;
    for (const escpos_test::PrintedLine& l : p.lines)
        if (!l.isBlank()) out << l.text().trimmed();
    return out;
}

TemplateWidgetModel posNode(const char* type) {
    TemplateWidgetModel n(QStringLiteral("n"));
    n.type = QString::fromUtf8(type);
    return n;
}

// A kitchen-ticket receipt template: the ticket numbers, then the items with their quantities.
TemplateModel kotReceiptTemplate() {
    TemplateWidgetModel number = posNode("text");
    number.value = QStringLiteral("KOT $kotNumber");
    TemplateWidgetModel table = posNode("table");
    TemplateWidgetModel name = posNode("column");
    name.flex = 9;
    name.value = QStringLiteral("$itemName");
    name.title = QStringLiteral("Item");
    TemplateWidgetModel qty = posNode("column");
    qty.flex = 3;
    qty.value = QStringLiteral("$qty");
    qty.title = QStringLiteral("Qty");
    table.children = {name, qty};
    table.tableStyles = {posNode("headerStyle"), posNode("itemStyle")};
    TemplateModel t;
    t.id = QStringLiteral("kotpos1");
    t.type = QStringLiteral("KotPos");
    t.widgetLines = {number, table};
    return t;
}

TemplateModel invoiceReceiptTemplate() {
    TemplateWidgetModel line = posNode("text");
    line.value = QStringLiteral("Receipt $invoiceNumber");
    TemplateModel t;
    t.id = QStringLiteral("invpos1");
    t.type = QStringLiteral("InvoicePos");
    t.widgetLines = {line};
    return t;
}

OrderModel orderWithTwoTickets() {
    OrderModel order;
    order.id = QStringLiteral("o1");
    order.kotNos = {QStringLiteral("12"), QStringLiteral("13")};
    sale_model::ItemLine tea;
    tea.product = test::fromJsonText<ProductModel>(R"({"name":"Masala Tea"})");
    tea.quantity = 2;
    sale_model::ItemLine unnamed;  // a line without a product
    unnamed.quantity = 1;
    order.itemLines = {tea, unnamed};
    return order;
}

}  // namespace

class TestPrintInvoiceController : public QObject {
    Q_OBJECT
    UserstateController* m_session = nullptr;
    QHash<QString, quint16> m_ports;
    QList<QByteArray> m_usbJobs;

    void setPrinters(QList<PrinterModel> printers, bool pos = true, bool pdf = false) {
        m_session->printers.assign(printers);
        SettingsModel settings;
        settings.printer.emplace().isPosPrinterActive = pos;
        settings.printer->isPdfPrinterActive = pdf;
        m_session->settingsModel.set(settings);
    }

private Q_SLOTS:
    void init() {
        m_session = Registry::instance().put<UserstateController>();
        BusinessModel business;
        business.name = QStringLiteral("My Shop");
        m_session->business.set(business);
        m_ports.clear();
        m_usbJobs.clear();
        ThermalPrinterManager& manager = ThermalPrinterManager::instance();
        manager.reset();
        manager.setConnectTimeoutMs(400);
        manager.setSendTimeoutMs(2000);
        manager.setNetworkPortResolver([this](const QString& address) { return m_ports.value(address, 9); });
        manager.setTransportFactory([this](const PrinterEndpoint& e) -> std::shared_ptr<ThermalTransport> {
            if (e.type == TransportType::usb)
                return std::make_shared<test::RecordingTransport>(&m_usbJobs, e.name != QLatin1String("Gone"));
            return std::make_shared<TcpTransport>(e.address, e.port);
        });
    }
    void cleanup() {
        test::restorePrinterManager();
        Registry::instance().remove<UserstateController>(true);
    }

    // Two printers on one transport type each receive only their own job, over their own connection.
    void twoNetworkPrintersGetOnlyTheirJobs() {
        test::LoopbackPrinter counter(QStringLiteral("127.0.0.1"));
        test::LoopbackPrinter kitchen(QStringLiteral("127.0.0.2"));
        m_ports = {{QStringLiteral("127.0.0.1"), counter.port()}, {QStringLiteral("127.0.0.2"), kitchen.port()}};
        setPrinters(
            {printer("Counter", "network", "I", 0, "127.0.0.1"), printer("Kitchen", "network", "K", 0, "127.0.0.2")});
        test::ToastRecorder toasts;
        PrintInvoiceControllerV2 dispatch;
        DispatchReport r = test::await(
            dispatch.sendBytesToPrint(receiptSaying("Invoice INV-1"), {}, "INV-1", false, true, false, false));
        QCOMPARE(r.deliveredCount(), 1);
        r = test::await(dispatch.sendBytesToPrint(receiptSaying("Ticket 12"), {}, "KOT 12", false, false, true, false));
        QCOMPARE(r.deliveredCount(), 1);
        // The bytes come in over loopback at their own pace: wait for the whole job, then compare.
        QVERIFY(test::waitUntil([&] {
            return printedLines(counter.received) == QStringList{"Invoice INV-1"} &&
                   printedLines(kitchen.received) == QStringList{"Ticket 12"};
        }));
        QCOMPARE(printedLines(counter.received), QStringList{"Invoice INV-1"});
        QCOMPARE(printedLines(kitchen.received), QStringList{"Ticket 12"});
        QCOMPARE(counter.connections, 1);
        QCOMPARE(kitchen.connections, 1);
        QVERIFY(toasts.messages().isEmpty());
    }

    // How a network job ends, told at the socket: delivered only when the printer took every byte and
    // then closed in order; a reset, or a close with bytes unread, is "did not confirm"; every byte
    // taken and the connection held is "sent, not confirmed"; a printer that stops reading a job
    // larger than the connection's buffers stalls the write.
    void networkJobEnds_data() {
        QTest::addColumn<qint64>("jobBytes");
        QTest::addColumn<qint64>("readLimit");  // negative: to the end of the job
        QTest::addColumn<int>("end");           // StoppingPrinter::End
        QTest::addColumn<QString>("outcome");   // "delivered", or the transport's error
        QTest::addColumn<bool>("sentUnconfirmed");
        using End = test::StoppingPrinter::End;
        const QString notConfirmed = TcpTransport::notConfirmedText();
        const QString unconfirmed = TcpTransport::sentUnconfirmedText();
        QTest::newRow("reads the job, closes")
            << qint64(65536) << qint64(-1) << int(End::close) << "delivered" << false;
        QTest::newRow("reads 100 of 65,536, closes")
            << qint64(65536) << qint64(100) << int(End::close) << notConfirmed << false;
        QTest::newRow("reads 100 of 65,536, resets")
            << qint64(65536) << qint64(100) << int(End::reset) << notConfirmed << false;
        QTest::newRow("reads nothing, closes")
            << qint64(65536) << qint64(0) << int(End::close) << notConfirmed << false;
        QTest::newRow("reads 65,535 of 65,536, closes")
            << qint64(65536) << qint64(65535) << int(End::close) << notConfirmed << false;
        QTest::newRow("reads the job, resets")
            << qint64(65536) << qint64(-1) << int(End::reset) << notConfirmed << false;
        // The printer's close comes in order, but bytes of ours were never acknowledged: not delivered.
        QTest::newRow("reads 100 of 16,384, closes in order mid-job")
            << qint64(16384) << qint64(100) << int(End::closeSendingMidJob) << notConfirmed << false;
        QTest::newRow("reads the job, holds") << qint64(65536) << qint64(-1) << int(End::hold) << unconfirmed << true;
        QTest::newRow("reads nothing of a receipt, holds")
            << qint64(300) << qint64(0) << int(End::hold) << unconfirmed << true;
        QTest::newRow("reads 100 of 32 MB, holds")
            << qint64(32 << 20) << qint64(100) << int(End::hold) << "Printer stopped taking data" << false;
    }
    void networkJobEnds() {
        QFETCH(qint64, jobBytes);
        QFETCH(qint64, readLimit);
        QFETCH(int, end);
        QFETCH(QString, outcome);
        QFETCH(bool, sentUnconfirmed);
        test::StoppingPrinter stopping("127.0.0.6", readLimit, test::StoppingPrinter::End(end));
        TcpTransport transport(QStringLiteral("127.0.0.6"), stopping.port());
        QVERIFY(test::await(transport.open(2000)).ok);
        const TransportResult r = test::await(transport.send(QByteArray(jobBytes, 'x'), 1500));
        QCOMPARE(r.ok ? QStringLiteral("delivered") : r.error, outcome);
        QCOMPARE(r.sentUnconfirmed, sentUnconfirmed);
        QVERIFY(stopping.ended || !r.ok);
        if (r.ok) QCOMPARE(stopping.received, jobBytes);
    }

    // Through the dispatch: a printer that stops mid-job gets the "not reachable" warning, one that
    // holds a job it took gets its own warning (it may have printed: no invitation to reprint), and
    // neither counts as delivered.
    void stoppedAndHoldingPrintersWarn() {
        test::StoppingPrinter stops("127.0.0.7", 10, test::StoppingPrinter::End::close);
        test::StoppingPrinter holds("127.0.0.8", -1, test::StoppingPrinter::End::hold);
        m_ports = {{QStringLiteral("127.0.0.7"), stops.port()}, {QStringLiteral("127.0.0.8"), holds.port()}};
        ThermalPrinterManager::instance().setSendTimeoutMs(500);
        setPrinters(
            {printer("Stops", "network", "I", 0, "127.0.0.7"), printer("Holds", "network", "I", 0, "127.0.0.8")});
        test::ToastRecorder toasts;
        PrintInvoiceControllerV2 dispatch;
        const QByteArray job = receiptSaying("Invoice INV-9") + QByteArray(4000, ' ');
        const DispatchReport r = test::await(dispatch.sendBytesToPrint(job, {}, "INV-9", false, true, false, false));
        QCOMPARE(r.outcomes.size(), 2);
        QCOMPARE(r.deliveredCount(), 0);
        QVERIFY(!r.outcomes[0].sentUnconfirmed);
        QVERIFY(r.outcomes[1].sentUnconfirmed);
        QCOMPARE(holds.received, qint64(job.size()));
        QCOMPARE(toasts.messages(),
                 (QStringList{"Printer Stops not reachable",
                              "Printer Holds: sent, not confirmed. Check the printout before printing again"}));
    }

    // A printer whose connection is taken but never read is not delivered, whatever the kernel
    // buffered; it took every byte, so it is "sent, not confirmed"; the live printer of the job is served.
    void printerThatNeverReadsIsNotDelivered() {
        test::NeverReadingPrinter mute("127.0.0.4");
        test::LoopbackPrinter live(QStringLiteral("127.0.0.1"));
        m_ports = {{QStringLiteral("127.0.0.4"), mute.port()}, {QStringLiteral("127.0.0.1"), live.port()}};
        ThermalPrinterManager::instance().setSendTimeoutMs(300);
        setPrinters({printer("Mute", "network", "I", 0, "127.0.0.4"), printer("Live", "network", "I", 0, "127.0.0.1")});
        test::ToastRecorder toasts;
        PrintInvoiceControllerV2 dispatch;
        const DispatchReport r = test::await(
            dispatch.sendBytesToPrint(receiptSaying("Invoice INV-7"), {}, "INV-7", false, true, false, false));
        QCOMPARE(r.outcomes.size(), 2);
        QVERIFY(!r.outcomes[0].delivered);
        QVERIFY(r.outcomes[0].sentUnconfirmed);
        QCOMPARE(r.outcomes[0].error, TcpTransport::sentUnconfirmedText());
        QVERIFY2(r.outcomes[1].delivered, qPrintable(r.outcomes[1].error));
        QCOMPARE(printedLines(live.received), QStringList{"Invoice INV-7"});
        QCOMPARE(toasts.messages(), QStringList{PrintInvoiceControllerV2::sentUnconfirmedMessage("Mute")});
    }

    // A connection kept open before the first job, to a printer switched off after that job: the
    // second job is not reported delivered.
    void printerSwitchedOffAfterItsFirstJob() {
        test::SwitchedOffPrinter printer5(QStringLiteral("127.0.0.5"));
        m_ports = {{QStringLiteral("127.0.0.5"), printer5.port()}};
        ThermalPrinterManager::instance().setSendTimeoutMs(300);
        setPrinters({printer("Counter", "network", "I", 0, "127.0.0.5")});
        test::ToastRecorder toasts;
        PrintInvoiceControllerV2 dispatch;
        test::await(dispatch.connectPosPrinter());
        QVERIFY(toasts.messages().isEmpty());
        DispatchReport r = test::await(
            dispatch.sendBytesToPrint(receiptSaying("Invoice INV-1"), {}, "INV-1", false, true, false, false));
        QCOMPARE(r.deliveredCount(), 1);
        QVERIFY(test::waitUntil([&] { return printer5.off; }));
        QCOMPARE(printedLines(printer5.received), QStringList{"Invoice INV-1"});
        r = test::await(
            dispatch.sendBytesToPrint(receiptSaying("Invoice INV-2"), {}, "INV-2", false, true, false, false));
        QCOMPARE(r.outcomes.size(), 1);
        QVERIFY(!r.outcomes[0].delivered);
        QCOMPARE(toasts.messages(), QStringList{"Printer Counter not reachable"});
    }

    // A printer that never answers: one warning within the time-out, the window's loop keeps ticking,
    // and the live printer of the same job still prints.
    void deadPrinterWarnsAndOthersAreServed_data() {
        QTest::addColumn<bool>("refusing");
        QTest::newRow("never accepts") << false;
        QTest::newRow("refuses") << true;
    }
    void deadPrinterWarnsAndOthersAreServed() {
        QFETCH(bool, refusing);
        test::DeadListener dead("127.0.0.3");
        quint16 deadPort = dead.port();
        if (refusing) {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress(QStringLiteral("127.0.0.3")), 0));
            deadPort = probe.serverPort();  // closed again when `probe` goes: nothing listens there
        }
        test::LoopbackPrinter live(QStringLiteral("127.0.0.1"));
        const QString deadAddress = QStringLiteral("127.0.0.3");
        m_ports = {{QStringLiteral("127.0.0.1"), live.port()}, {deadAddress, deadPort}};
        setPrinters({printer("Dead", "network", "I", 0, deadAddress), printer("Live", "network", "I", 0, "127.0.0.1")});
        test::ToastRecorder toasts;
        PrintInvoiceControllerV2 dispatch;
        // Turns of the window's loop while the dead printer is still being waited for: a wait that
        // blocked the loop would show its warning before the loop ever turned again.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] {
            if (toasts.messages().isEmpty()) ++ticks;
        });
        ticker.start(0);
        QElapsedTimer clock;
        clock.start();
        const bool opened = test::await(dispatch.openCashDrawer());
        const qint64 took = clock.elapsed();
        ticker.stop();
        QVERIFY(opened);
        QVERIFY2(took < 3000, qPrintable(QString::number(took)));
        if (!refusing) QVERIFY2(ticks > 0, "the loop stood still while the dead printer was waited for");
        QCOMPARE(toasts.messages(), QStringList{"Printer Dead not reachable"});
        QVERIFY(test::waitUntil([&] { return live.received.size() >= 5; }));
        QCOMPARE(live.received, QByteArray::fromHex("1b70303330"));
    }

    // The drawer pulse reaches only the printers the rule names; with none reachable nothing claims it opened.
    void drawerReachesOnlyInvoicePrinters() {
        test::LoopbackPrinter counter(QStringLiteral("127.0.0.1"));
        test::LoopbackPrinter kitchen(QStringLiteral("127.0.0.2"));
        m_ports = {{QStringLiteral("127.0.0.1"), counter.port()}, {QStringLiteral("127.0.0.2"), kitchen.port()}};
        // POS switch off, PDF switch on: only the USB PDF invoice printer takes the pulse.
        setPrinters(
            {printer("Counter", "network", "I", 0, "127.0.0.1"), printer("Kitchen", "network", "K", 0, "127.0.0.2"),
             printer("Desk", "usb", "I", 1), printer("Labels", "usb", "B", 1)},
            false, true);
        PrintInvoiceControllerV2 dispatch;
        QVERIFY(test::await(dispatch.openCashDrawer()));
        QCOMPARE(m_usbJobs, QList<QByteArray>{QByteArray::fromHex("1b70303330")});
        QVERIFY(counter.received.isEmpty());
        QVERIFY(kitchen.received.isEmpty());
        // Both switches on: the network invoice printer as well, never the kitchen one.
        setPrinters(m_session->printers.value(), true, true);
        QVERIFY(test::await(dispatch.openCashDrawer()));
        QVERIFY(test::waitUntil([&] { return counter.received.size() == 5; }));
        QCOMPARE(counter.received, QByteArray::fromHex("1b70303330"));
        QCOMPARE(m_usbJobs.size(), 2);
        // A connection of the first pulse would have been made (and taken by the listener, which
        // takes them in order) before this one: the first pulse never reached the counter. The
        // kitchen printer may be connected to, but nothing reaches it: a pulse sent there went out
        // with the counter's and would have been read with it.
        QCOMPARE(counter.connections, 1);
        QVERIFY(kitchen.received.isEmpty());
        // No invoice printer at all: nothing is sent and the answer says so.
        setPrinters({printer("Kitchen", "network", "K", 0, "127.0.0.2")});
        QVERIFY(!test::await(dispatch.openCashDrawer()));
    }

    void kitchenTicketFromOrder() {
        test::LoopbackPrinter kitchen(QStringLiteral("127.0.0.2"));
        m_ports = {{QStringLiteral("127.0.0.2"), kitchen.port()}};
        setPrinters({printer("Kitchen", "network", "K", 0, "127.0.0.2"), printer("Pass", "usb", "K", 1)}, true, true);
        m_session->kotPOSTemplateList.assign({kotReceiptTemplate()});
        m_session->defaultKotPOSTemplateId.set(QStringLiteral("kotpos1"));
        test::RecordingPrintService system;
        test::ToastRecorder toasts;
        PrintInvoiceControllerV2 dispatch;
        test::await(dispatch.printKotFromOrder(orderWithTwoTickets()));
        QVERIFY(test::waitUntil([&] {
            const QStringList got = printedLines(kitchen.received);
            return got.size() >= 3 && got.join('|').contains(QLatin1String("Masala Tea"));
        }));
        const QStringList lines = printedLines(kitchen.received);
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
        QCOMPARE(lines[0], QStringLiteral("KOT 12, 13"));
        QVERIFY2(lines.join('|').contains(QLatin1String("Masala Tea")), qPrintable(lines.join('|')));
        QCOMPARE(toasts.messages().first(), QStringLiteral("INITED POS KOT TEMPLATE, kotpos1"));
        // No default KOT page template: the PDF printer gets nothing, and says why, while the receipt printed.
        QVERIFY(system.jobs.isEmpty());
        QVERIFY(toasts.messages().contains(QStringLiteral("No default KOT template; choose one in settings")));

        // The ticket's fields as the dispatch builds them.
        const KotModel kot = order_model::kotFromOrder(orderWithTwoTickets());
        QCOMPARE(kot.kotNo, QStringLiteral("12, 13"));
        QCOMPARE(kot.orderItems.size(), 2);
        QCOMPARE(kot.orderItems[1].name, QString());
        QCOMPARE(kot.orderItems[1].quantity, 1.0);

        toasts.clear();
        OrderModel noId = orderWithTwoTickets();
        noId.id.reset();
        const DispatchReport none = test::await(dispatch.printKotFromOrder(noId));
        QVERIFY(none.outcomes.isEmpty());
        QCOMPARE(toasts.messages(), QStringList{"Something is wrong ERR:NINVFND"});
    }

    void reportPrintsAreTitledReports() {
        test::LoopbackPrinter office(QStringLiteral("127.0.0.1"));
        m_ports = {{QStringLiteral("127.0.0.1"), office.port()}};
        setPrinters({printer("Office", "network", "R", 0, "127.0.0.1"), printer("Laser", "usb", "R", 1),
                     printer("Counter", "usb", "I", 1)},
                    true, true);
        test::RecordingPrintService system;
        PrintInvoiceControllerV2 dispatch;
        bool called = false;
        test::await(dispatch.printReports(receiptSaying("Day total"), "%PDF-report", [&] { called = true; }));
        QVERIFY(called);
        QCOMPARE(system.jobs.size(), 1);
        QCOMPARE(system.jobs[0].printer, QStringLiteral("Laser"));
        QCOMPARE(system.jobs[0].jobName, QStringLiteral("My Shop Reports"));
        QCOMPARE(system.jobs[0].pdf, QByteArray("%PDF-report"));
        QVERIFY(test::waitUntil([&] { return printedLines(office.received) == QStringList{"Day total"}; }));
    }

    // "Print 80MM" (a report) and the other prints with both "Printer V1" and "Printer V2" off, or
    // with no printer for the kind: the printer is not connected (it used to be, sent 0 bytes and was
    // held), and the user is told why nothing printed.
    void nothingToPrintIsToldAndConnectsNothing_data() {
        QTest::addColumn<bool>("pos");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("message");
        const QString off = QStringLiteral(
            "Nothing was printed: \"Printer V1\" and \"Printer V2\" are both off in the printer settings");
        const QString none = QStringLiteral("Nothing was printed: no printer is set up for this print");
        QTest::newRow("report, both switches off") << false << false << "R" << off;
        QTest::newRow("report, no report printer") << true << false << "K" << none;
        QTest::newRow("kitchen ticket, both switches off") << false << false << "K" << off;
    }
    void nothingToPrintIsToldAndConnectsNothing() {
        QFETCH(bool, pos);
        QFETCH(bool, pdf);
        QFETCH(QString, role);
        QFETCH(QString, message);
        test::LoopbackPrinter office(QStringLiteral("127.0.0.1"));
        m_ports = {{QStringLiteral("127.0.0.1"), office.port()}};
        setPrinters({printer("Office", "network", role, 0, "127.0.0.1")}, pos, pdf);
        test::ToastRecorder toasts;
        PrintInvoiceControllerV2 dispatch;
        const bool ticket = QTest::currentDataTag() == QLatin1String("kitchen ticket, both switches off");
        DispatchReport report;
        if (ticket) {
            KotModel kot;
            kot.kotNo = QStringLiteral("12");
            report = test::await(dispatch.printKotHandler(kot));
        } else {
            report = test::await(dispatch.printReports(receiptSaying("Day total"), "%PDF-report"));
        }
        QVERIFY(report.outcomes.isEmpty());
        // Anything the print did on the wire has arrived once the loop has run what was queued.
        test::queuedEventsHandled();
        QCOMPARE(office.connections, 0);
        QCOMPARE(toasts.messages(), QStringList{message});
    }

    // An invoice: the PDF to the system printer under "‹business› ‹number›", the receipt to the thermal
    // printer; each side independent of the other's failure.
    void invoicePdfAndReceipt() {
        test::LoopbackPrinter counter(QStringLiteral("127.0.0.1"));
        m_ports = {{QStringLiteral("127.0.0.1"), counter.port()}};
        setPrinters({printer("Counter", "network", "I", 0, "127.0.0.1"), printer("A4 Laser", "usb", "I", 1)}, true,
                    true);
        TemplateModel page = test::engine::templ(QStringLiteral("Invoice"), QStringLiteral("A4"),
                                                 {test::engine::text(QStringLiteral("TAX INVOICE"))});
        page.id = QStringLiteral("inv1");
        m_session->invoiceTemplateList.assign({page});
        m_session->defaultInvoiceTemplateId.set(QStringLiteral("inv1"));
        m_session->invoicePOSTemplateList.assign({invoiceReceiptTemplate()});
        m_session->defaultInvoicePOSTemplateId.set(QStringLiteral("invpos1"));
        SaleModel sale = test::fixtureSale();
        sale.invoiceNo = QStringLiteral("INV-1");
        test::RecordingPrintService system;
        test::ToastRecorder toasts;
        PrintInvoiceControllerV2 dispatch;
        int callbacks = 0;
        DispatchReport r = test::await(dispatch.printInvoice(sale, [&] { ++callbacks; }));
        QCOMPARE(callbacks, 1);
        QCOMPARE(r.deliveredCount(), 2);
        QCOMPARE(system.jobs.size(), 1);
        QCOMPARE(system.jobs[0].printer, QStringLiteral("A4 Laser"));
        QCOMPARE(system.jobs[0].jobName, QStringLiteral("My Shop INV-1"));
        pdfprobe::Probe probe;
        QVERIFY(pdfprobe::Probe::text(probe.write(system.jobs[0].pdf)).contains(QLatin1String("TAX INVOICE")));
        QVERIFY(test::waitUntil([&] { return printedLines(counter.received) == QStringList{"Receipt INV-1"}; }));
        QVERIFY(toasts.messages().isEmpty());

        // A design that is not in the list: the PDF fails with its message, the receipt still prints,
        // and the caller's completion does not run.
        counter.received.clear();
        system.jobs.clear();
        r = test::await(dispatch.printInvoice(
            sale, [&] { ++callbacks; }, QStringLiteral("missing")));
        QCOMPARE(callbacks, 1);
        QCOMPARE(toasts.messages(), QStringList{"Error Printing, Contact Support"});
        QVERIFY(system.jobs.isEmpty());
        QVERIFY(test::waitUntil([&] { return !counter.received.isEmpty(); }));

        // No receipt template: the PDF still prints.
        toasts.clear();
        m_session->defaultInvoicePOSTemplateId.set(QStringLiteral("gone"));
        r = test::await(dispatch.printInvoice(sale));
        QCOMPARE(system.jobs.size(), 1);
        QCOMPARE(toasts.messages(), QStringList{"No default POS receipt template: choose one in the template gallery"});

        // No business name: "Kemora" and the number.
        BusinessModel unnamed;
        m_session->business.set(unnamed);
        system.jobs.clear();
        test::await(dispatch.sendBytesToPrint({}, "%PDF-x", "INV-9", false, true, false, false));
        QCOMPARE(system.jobs.at(0).jobName, QStringLiteral("Kemora INV-9"));

        toasts.clear();
        sale.id.reset();
        test::await(dispatch.printInvoice(sale));
        QCOMPARE(toasts.messages(), QStringList{"Something is wrong ERR:NINVFND"});
    }

    // A sale's preview: the default invoice template's PDF under the invoice number, then the caller's
    // completion. A dispatch the kit's factory made opens it as the preview page; one a caller made
    // itself shows it through the preview it was given. A sale without an id opens nothing.
    void previewShowsTheInvoicePdf_data() {
        QTest::addColumn<bool>("fromFactory");
        QTest::addColumn<bool>("withId");
        QTest::newRow("factory, preview page") << true << true;
        QTest::newRow("own preview") << false << true;
        QTest::newRow("no id") << false << false;
    }
    void previewShowsTheInvoicePdf() {
        QFETCH(bool, fromFactory);
        QFETCH(bool, withId);
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("Sales")));
        TemplateModel page = test::engine::templ(QStringLiteral("Invoice"), QStringLiteral("A4"),
                                                 {test::engine::text(QStringLiteral("TAX INVOICE"))});
        page.id = QStringLiteral("inv1");
        m_session->invoiceTemplateList.assign({page});
        m_session->defaultInvoiceTemplateId.set(QStringLiteral("inv1"));
        SaleModel sale = test::fixtureSale();
        sale.invoiceNo = QStringLiteral("INV-4");
        if (!withId) sale.id.reset();
        QList<QPair<QByteArray, QString>> shown;
        std::unique_ptr<PrintInvoiceControllerV2> dispatch;
        if (fromFactory) {
            dispatch.reset(documents_kit::newPrintInvoiceController());
        } else {
            dispatch = std::make_unique<PrintInvoiceControllerV2>();
            dispatch->openPreview = [&shown](const QByteArray& bytes, const QString& title) {
                shown.append({bytes, title});
            };
        }
        test::ToastRecorder toasts;
        int callbacks = 0;
        test::await(dispatch->previewInvoice(sale, [&] { ++callbacks; }));
        if (!withId) {
            QCOMPARE(callbacks, 0);
            QVERIFY(shown.isEmpty());
            QCOMPARE(toasts.messages(), QStringList{"Something is wrong ERR:NINVFND"});
            return;
        }
        QCOMPARE(callbacks, 1);
        QVERIFY(toasts.messages().isEmpty());
        if (fromFactory) {
            PdfPreviewCommon* preview = nullptr;
            QVERIFY(test::waitUntil(
                [&] { return (preview = qobject_cast<PdfPreviewCommon*>(window.nav()->currentWidget())) != nullptr; }));
            QVERIFY(test::waitUntil([&] { return !preview->isLoading(); }));
            QCOMPARE(preview->pageCount(), 1);
            QCOMPARE(preview->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("#INV-4"));
            return;
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].second, QStringLiteral("INV-4"));
        pdfprobe::Probe probe;
        QVERIFY(pdfprobe::Probe::text(probe.write(shown[0].first)).contains(QLatin1String("TAX INVOICE")));
    }

    // Designer test prints: a page template only reaches PDF invoice printers, a receipt template only
    // the ESC/POS ones.
    void designerTestPrints() {
        test::LoopbackPrinter counter(QStringLiteral("127.0.0.1"));
        m_ports = {{QStringLiteral("127.0.0.1"), counter.port()}};
        setPrinters({printer("Counter", "network", "I", 0, "127.0.0.1"), printer("Desk", "usb", "I", 0),
                     printer("Laser", "usb", "I", 1)},
                    true, true);
        test::RecordingPrintService system;
        PrintInvoiceControllerV2 dispatch;
        test::await(dispatch.printForInvoiceDesignStudio(true, "%PDF-sample"));
        QCOMPARE(system.jobs.size(), 1);
        QCOMPARE(system.jobs[0].jobName, QStringLiteral("My Shop 0"));
        QVERIFY(m_usbJobs.isEmpty());
        const QByteArray bytes = receiptSaying("Sample");
        const DispatchReport r = test::await(dispatch.printForPosDesignStudio(bytes));
        QCOMPARE(r.deliveredCount(), 2);
        QCOMPARE(m_usbJobs, QList<QByteArray>{bytes});
        QCOMPARE(system.jobs.size(), 1);
        QVERIFY(test::waitUntil([&] { return counter.received.size() == bytes.size(); }));
        test::ToastRecorder toasts;
        test::await(dispatch.printForInvoiceDesignStudio(false, "%PDF-sample"));
        QCOMPARE(toasts.messages(), QStringList{"Something is wrong ERR:NINVFND"});
    }

    // Connecting from the printers screen: each printer answers for itself.
    void connectWarnsPerUnreachablePrinter() {
        test::LoopbackPrinter live(QStringLiteral("127.0.0.1"));
        m_ports = {{QStringLiteral("127.0.0.1"), live.port()}};
        setPrinters({printer("Live", "network", "I", 0, "127.0.0.1"), printer("Gone", "usb", "K"),
                     printer("Odd", "serial", "I")});
        test::ToastRecorder toasts;
        PrintInvoiceControllerV2 dispatch;
        test::await(dispatch.connectPosPrinter());
        QCOMPARE(toasts.messages(), QStringList{"Printer Gone not reachable"});
        ThermalPrinterManager& manager = ThermalPrinterManager::instance();
        const PrinterEndpoint liveEnd = *endpointOf(m_session->printers.value()[0], live.port());
        QVERIFY(manager.isConnected(liveEnd));
        dispatch.disconnectPosPrinter();
        QVERIFY(!manager.isConnected(liveEnd));
    }
};

KEMORA_TEST_MAIN(TestPrintInvoiceController)
}  // namespace tst_print_invoice_controller
#include "tst_print_invoice_controller.moc"
