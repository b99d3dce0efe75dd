// The printer set-up page: the test ticket's bytes per transport (read back by the ESC/POS decoder), a
// test print to a loopback printer, connected only after a connect that succeeded, the typed address
// and port, the record handed to the session; screenshots at 1366 × 768 and small.
#include "app/modules/administration/settings/controllers/add_printer_controller.h"
#include "app/modules/administration/settings/views/add_printer_view.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/support/coro.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace tst_add_printer {

using kemora::settings::AddPrinterView;

using namespace kemora;
using namespace kemora::printing;

// A Bluetooth search of the test's own: an adapter or not, and what it finds.
class FakeBluetoothDiscovery : public BluetoothDiscovery {
public:
    // The device list is handed over even when available is false, so a test can tell a search
    // that was never made from one that merely found nothing.
    FakeBluetoothDiscovery(bool available, QList<FoundBluetoothDevice> devices)
        : m_available(available), m_devices(std::move(devices)) {}
    bool isAvailable() const override { return m_available; }
    // Counts the call and keeps its timeout before returning the prepared list. Nothing is
    // awaited, so a search ends as soon as it starts and adds no waiting time to a test.
    QCoro::Task<QList<FoundBluetoothDevice>> discover(int timeoutMs) override {
        ++searches;
        lastTimeoutMs = timeoutMs;
        co_return m_devices;
    }
    int searches = 0;
    // Stays -1 until discover() runs, so a check for a value of at least 0 proves that a timeout
    // was passed in.
    int lastTimeoutMs = -1;

private:
    bool m_available;
    QList<FoundBluetoothDevice> m_devices;
};

// The add-printer page on a navigator of its own (the one the page finds) in a shown 1366 × 768
// window; the navigator is gone again with it.
struct PrinterPage {
    // Must stand before nav: members are built in declaration order, and nav's initialiser resizes
    // host and takes its address. Destruction runs the other way, so nav goes while host still
    // exists.
    QWidget host;
    Navigator nav{sized(&host), nullptr};

    PrinterPage() {
        // Set before the push, because the page is built by the pushed factory and looks for the
        // current navigator.
        Navigator::setInstance(&nav);
        nav.push([] { return new AddPrinterView; });
        host.show();
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while nav is still alive and never dangles.
    ~PrinterPage() { Navigator::setInstance(nullptr); }
    // Gives null when the page on top is of another type, which is why callers may check the
    // result before using it.
    AddPrinterView* view() { return qobject_cast<AddPrinterView*>(nav.currentWidget()); }

private:
    static QWidget* sized(QWidget* w) {
        w->resize(1366, 768);
        return w;
    }
};

// Qt Test calls init() and cleanup() around each test and each data row, and feeds a test from the
// slot of the same name ending in _data. m_ports maps an address to the real port of a fake
// printer; a test that needs one assigns the whole map, which drops earlier entries.
class TestAddPrinter : public QObject {
    Q_OBJECT
    QHash<QString, quint16> m_ports;

private Q_SLOTS:
    // Puts a new UserstateController into an emptied registry, so the printer list that "Add"
    // fills starts empty and tests can expect a size of exactly 1. The manager is a singleton
    // shared by the tests, hence its reset before the test settings go in.
    void init() {
        Registry::instance().reset();
        Registry::instance().put<UserstateController>();
        ThermalPrinterManager& manager = ThermalPrinterManager::instance();
        manager.reset();
        // Bounds the wait for a listener that never accepts, so that row of the failed-connect
        // test ends quickly.
        manager.setConnectTimeoutMs(400);
        // The lambda reads m_ports when it is called, so a test may fill the map after init(). An
        // address that is not in the map resolves to port 9, not to the typed port.
        manager.setNetworkPortResolver([this](const QString& a) { return m_ports.value(a, 9); });
    }
    // Runs after a failed test too, so the fake search, lister or resolver of one test does not
    // reach past it.
    void cleanup() {
        test::restorePrinterManager();
        Registry::instance().reset();
    }

    // Each row gives the transport and the bytes its ticket must end with. The enum travels as
    // int, so it needs no metatype of its own.
    void testTicket_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("tail");
        // Five line feeds, then GS V 0, the cut command. The three transports share this ending
        // and differ in what comes just before it.
        const QByteArray cut = QByteArray(5, '\n') + QByteArray::fromHex("1d5630");
        QTest::newRow("usb") << int(TransportType::usb) << QByteArray::fromHex("1b6402") + cut;
        QTest::newRow("network") << int(TransportType::network) << QByteArray::fromHex("1b6402") + cut;
        // With the feed in front of the five in cut, the ticket must end in six line feeds and the
        // cut; the other two rows expect ESC d 2 (feed two lines) in that place.
        QTest::newRow("bluetooth") << int(TransportType::bluetooth) << QByteArray("\n") + cut;  // cut only
    }
    // Checks the ticket twice: first the raw bytes for commands that matter by position, then the
    // decoded printout for what a reader would see.
    void testTicket() {
        QFETCH(int, type);
        QFETCH(QByteArray, tail);
        const QByteArray bytes = AddPrinterController::testTicketBytes(TransportType(type));
        // ESC @, then the code table of the "XP-N160I" profile for CP1252 (ESC t 16).
        QVERIFY(bytes.startsWith(QByteArray::fromHex("1b40")));
        // 1b 74 10 is ESC t with hex 10, decimal 16: the same number the decoder must report as
        // codeTable below.
        QVERIFY(bytes.contains(QByteArray::fromHex("1b7410")));
        QVERIFY2(bytes.endsWith(tail), bytes.toHex(' ').constData());
        // For Bluetooth this adds something the ending cannot show: ESC d 2 may not occur anywhere
        // in the ticket. For USB and network the expected tail already contains it.
        QCOMPARE(bytes.contains(QByteArray::fromHex("1b6402")), type != int(TransportType::bluetooth));
        const escpos_test::Printout p = escpos_test::decode(bytes);
        QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join('|')));
        QCOMPARE(p.codeTable, 16);
        QCOMPARE(p.cuts, 1);
        QStringList printed;
        QList<int> justification;
        // Blank lines are skipped, so the feeds between the texts can change without failing this
        // test. Text and justification are collected side by side, so entry 0 of both lists
        // belongs to "Test Print", which is justified differently from the two products.
        for (const escpos_test::PrintedLine& l : p.lines)
            if (!l.isBlank()) {
                printed << l.text();
                justification << l.justification;
            }
        QCOMPARE(printed, (QStringList{"Test Print", "Product 1", "Product 2"}));
        QCOMPARE(justification, (QList<int>{1, 0, 0}));
    }

    // A typed network printer: connected only after a connect that succeeded; the test ticket arrives.
    void networkConnectAndTestPrint() {
        test::LoopbackPrinter printer(QStringLiteral("127.0.0.1"));
        // The loopback printer listens on a port of its own, and the resolver leads the manager
        // there.
        m_ports = {{QStringLiteral("127.0.0.1"), printer.port()}};
        test::ToastRecorder toasts;
        AddPrinterController c;
        test::await(c.setPrinterType(TransportType::network));
        QVERIFY(c.devices.value().isEmpty());
        test::await(c.onAddressTyped(QStringLiteral("127.0.0.1")));
        QCOMPARE(c.selectedPrinter.value()->address, QStringLiteral("127.0.0.1"));
        // No port was typed, so the record carries the default "9100". The resolver's port is used
        // for connecting and does not show up in the record.
        QCOMPARE(c.selectedPrinter.value()->port, QStringLiteral("9100"));
        test::await(c.connectPrinter());
        QVERIFY(c.connected.value());
        // Dropping the connection first shows that printing from the fields does not depend on an
        // earlier "Connect": the ticket still gets through.
        c.disconnectPrinter();
        QVERIFY(!c.connected.value());
        QVERIFY(test::await(c.printTestTicketFromFields()));
        // The sender can be done before the printer's side has read the last bytes, so the test
        // waits for the full length and then compares the content.
        QVERIFY(test::waitUntil([&] {
            return printer.received.size() == AddPrinterController::testTicketBytes(TransportType::network).size();
        }));
        QCOMPARE(printer.received, AddPrinterController::testTicketBytes(TransportType::network));
        QVERIFY(toasts.messages().isEmpty());
    }

    // A network printer without an address: "Connect" and "Print test ticket" say what is missing.
    void emptyAddressIsToldToTheUser() {
        test::ToastRecorder toasts;
        AddPrinterController c;
        test::await(c.setPrinterType(TransportType::network));
        test::await(c.connectPrinter());
        QVERIFY(!test::await(c.printTestTicketFromFields()));
        test::await(c.onAddressTyped(QStringLiteral("10.0.0.5")));
        // Leaves the fields in a different state from never having typed: an address was set and
        // then emptied. It must be treated like a missing one.
        test::await(c.onAddressTyped(QString()));  // typed, then erased
        test::await(c.connectPrinter());
        QVERIFY(!c.connected.value());
        // Three attempts, three messages: connect and print with nothing typed, then connect after
        // the address was erased. Typing itself tells nothing, or the list would be longer.
        QCOMPARE(toasts.messages(), QStringList(3, AddPrinterController::emptyAddressText()));
    }

    // The network mode has no list: "No printers found" stays away, also while connected.
    void networkModeShowsNoEmptyList() {
        test::LoopbackPrinter printer(QStringLiteral("127.0.0.1"));
        m_ports = {{QStringLiteral("127.0.0.1"), printer.port()}};
        PrinterPage page;
        QWidget& host = page.host;
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* view = page.view();
        QVERIFY(view);
        AddPrinterController* c = view->controller();
        auto* empty = view->findChild<QLabel*>(QStringLiteral("empty"));
        QTRY_VERIFY(empty->isVisible());  // usb, nothing discovered here
        view->findChild<QComboBox*>(QStringLiteral("printerType"))->setCurrentIndex(1);
        // The change of type does not have to be finished when the combo box returns, so the test
        // waits for the controller before typing an address.
        QTRY_VERIFY(c->printerType.value() == TransportType::network);
        QTest::keyClicks(view->findChild<QLineEdit*>(QStringLiteral("address")), QStringLiteral("127.0.0.1"));
        test::await(c->connectPrinter());
        QVERIFY(c->connected.value());
        // Lets pending redraws run first; otherwise the check could judge the label as it was
        // before the connect.
        QCoreApplication::processEvents();
        QVERIFY(!empty->isVisible());
        QVERIFY(host.grab().save(
            QDir(test::screenshotDir()).filePath(QStringLiteral("add_printer_network_connected_1366.png"))));
    }

    void failedConnectLeavesNotConnected_data() {
        QTest::addColumn<bool>("neverAccepts");
        QTest::newRow("refused") << false;
        QTest::newRow("never accepts") << true;
    }
    // Both kinds of failure must end alike: not connected and exactly one message naming the
    // address.
    void failedConnectLeavesNotConnected() {
        QFETCH(bool, neverAccepts);
        test::DeadListener dead("127.0.0.3");
        quint16 port = dead.port();
        if (!neverAccepts) {
            // Port 0 lets the system pick a free port. The probe closes at the end of this block,
            // so the noted port has no listener any more and a connect to it is refused. The other
            // row keeps the port of the dead listener.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress(QStringLiteral("127.0.0.3")), 0));
            port = probe.serverPort();
        }
        m_ports = {{QStringLiteral("127.0.0.3"), port}};
        test::ToastRecorder toasts;
        AddPrinterController c;
        test::await(c.setPrinterType(TransportType::network));
        test::await(c.onAddressTyped(QStringLiteral("127.0.0.3")));
        test::await(c.connectPrinter());
        QVERIFY(!c.connected.value());
        QCOMPARE(toasts.messages(), QStringList{"Printer 127.0.0.3 not reachable"});
        // Printing to the same printer must fail as well and may not mark it connected. The
        // messages were compared before this call, so this test does not fix what it says.
        QVERIFY(!test::await(c.printTestTicket()));
        QVERIFY(!c.connected.value());
    }

    // How the test ticket's job ended is told as the dispatch tells it: a printer that took the whole
    // ticket and held the connection may have printed it ("sent, not confirmed", no invitation to
    // print again, the printer marked connected); one that stopped mid-ticket is "not reachable".
    void testTicketEnds_data() {
        // The rows keep delivered and connected apart. "Holds" is the case where they differ: the
        // ticket was taken whole but its end not confirmed, so printing returns false while the
        // printer counts as connected. A limit of 10 bytes stops inside the ticket, and there
        // closing and resetting give the same result.
        QTest::addColumn<qint64>("readLimit");  // negative: to the end of the ticket
        QTest::addColumn<int>("end");           // StoppingPrinter::End
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("toast");
        using End = test::StoppingPrinter::End;
        const QString label = QStringLiteral("127.0.0.9");
        // The one row that expects no message: an empty toast stands for an empty list, not for a
        // message with empty text.
        QTest::newRow("reads the ticket, closes") << qint64(-1) << int(End::close) << true << true << QString();
        QTest::newRow("reads the ticket, holds")
            << qint64(-1) << int(End::hold) << false << true << PrintInvoiceControllerV2::sentUnconfirmedMessage(label);
        QTest::newRow("reads 10 bytes, closes")
            << qint64(10) << int(End::close) << false << false << PrintInvoiceControllerV2::notReachableMessage(label);
        QTest::newRow("reads 10 bytes, resets")
            << qint64(10) << int(End::reset) << false << false << PrintInvoiceControllerV2::notReachableMessage(label);
    }
    void testTicketEnds() {
        QFETCH(qint64, readLimit);
        QFETCH(int, end);
        QFETCH(bool, delivered);
        QFETCH(bool, connected);
        QFETCH(QString, toast);
        test::StoppingPrinter printer("127.0.0.9", readLimit, test::StoppingPrinter::End(end));
        m_ports = {{QStringLiteral("127.0.0.9"), printer.port()}};
        ThermalPrinterManager& manager = ThermalPrinterManager::instance();
        manager.setSendTimeoutMs(500);
        // A failing QCOMPARE returns from the test at once, so the longer timeout is put back by a
        // guard and not by a last statement that might be skipped.
        const auto restore = qScopeGuard([&manager] { manager.setSendTimeoutMs(10000); });
        test::ToastRecorder toasts;
        AddPrinterController c;
        test::await(c.setPrinterType(TransportType::network));
        test::await(c.onAddressTyped(QStringLiteral("127.0.0.9")));
        QCOMPARE(test::await(c.printTestTicketFromFields()), delivered);
        QCOMPARE(c.connected.value(), connected);
        QCOMPARE(toasts.messages(), toast.isEmpty() ? QStringList() : QStringList{toast});
        // Here received is a byte count, not the bytes. It is compared just for the rows that read
        // to the end; it shows that "not confirmed" was told although the whole ticket had
        // arrived.
        if (readLimit < 0)
            QCOMPARE(printer.received, qint64(AddPrinterController::testTicketBytes(TransportType::network).size()));
    }

    // Typed address and port; the port field emptied counts as "9100".
    void typedEntries() {
        AddPrinterController c;
        test::await(c.setPrinterType(TransportType::network));
        test::await(c.onPortTyped(QString()));
        QCOMPARE(c.selectedPrinter.value()->name, QStringLiteral("9100"));
        QCOMPARE(c.selectedPrinter.value()->port, QStringLiteral("9100"));
        test::await(c.onAddressTyped(QStringLiteral("192.168.1.50")));
        test::await(c.onPortTyped(QStringLiteral("9101")));
        QCOMPARE(c.selectedPrinter.value()->name, QStringLiteral("9101"));
        QCOMPARE(c.selectedPrinter.value()->address, QStringLiteral("192.168.1.50"));
        // Switching type clears the list and the selection.
        test::await(c.setPrinterType(TransportType::usb));
        QVERIFY(!c.selectedPrinter.value());
        QVERIFY(!c.connected.value());
    }

    // "Add": the record with every role off, method 0, and the address as product id; nothing without a
    // selected printer. "Test" prints only on the selected printer's line.
    void addedPrinterModel() {
        test::ToastRecorder toasts;
        AddPrinterController c;
        c.addPrinter();
        QCOMPARE(toasts.messages(), QStringList{"Printer not selected"});
        toasts.clear();
        // BluetoothPrinter holds printers of other transports too. Its fields are given as name,
        // address, port and type; a USB printer leaves address and port empty.
        const BluetoothPrinter usb{QStringLiteral("Thermal-80"), {}, {}, TransportType::usb};
        QVERIFY(!test::await(c.testLine(usb)));  // not selected yet: nothing printed
        test::await(c.selectPrinter(usb));
        QVERIFY(c.isSelected(usb));
        c.addPrinter();
        QCOMPARE(toasts.messages(), QStringList{"Printer Thermal-80 Added"});
        const QList<PrinterModel> printers = Registry::instance().find<UserstateController>()->printers.value();
        QCOMPARE(printers.size(), 1);
        const QJsonObject saved = printers[0].toJson();
        QCOMPARE(saved.value("name").toString(), QStringLiteral("Thermal-80"));
        QCOMPARE(saved.value("type").toString(), QStringLiteral("PrinterType.usb"));
        // The fallback true is the opposite of what is expected, so a missing key fails just like
        // a role that is on. The fallbacks -1 and "x" below do the same for numbers and texts: the
        // keys must be there, with 0 or an empty text.
        for (const char* key : {"isForInvoice", "isForKot", "isForBarcode", "isForReports"})
            QCOMPARE(saved.value(QLatin1String(key)).toBool(true), false);
        QCOMPARE(saved.value("method").toInt(-1), 0);
        QCOMPARE(saved.value("billType").toInt(-1), 0);
        QCOMPARE(saved.value("address").toString(QStringLiteral("x")), QString());
        QCOMPARE(saved.value("port").toString(QStringLiteral("x")), QString());
        QCOMPARE(saved.value("productId").toString(QStringLiteral("x")), QString());
        QCOMPARE(saved.value("vendorId").toString(QStringLiteral("x")), QString());
        const PrinterModel net = AddPrinterController::printerModelOf(
            {QStringLiteral("9100"), QStringLiteral("10.1.1.2"), QStringLiteral("9100"), TransportType::network});
        QCOMPARE(net.type, QStringLiteral("PrinterType.network"));
        QCOMPARE(net.productId, QStringLiteral("10.1.1.2"));
    }

    // "Bluetooth" lists what the search found, each with its address; the one added keeps it.
    void bluetoothDevicesWithAddresses() {
        test::ToastRecorder toasts;
        auto fake = std::make_shared<FakeBluetoothDiscovery>(
            true, QList<FoundBluetoothDevice>{{QStringLiteral("RPP02N"), QStringLiteral("86:67:7A:12:34:56")},
                                              {QStringLiteral("MTP-II"), QStringLiteral("00:11:22:AA:BB:CC")}});
        // Set before the page is built, so whatever search the page starts already meets the fake.
        ThermalPrinterManager::instance().setBluetoothDiscovery(fake);
        PrinterPage page;
        QWidget& host = page.host;
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* view = page.view();
        AddPrinterController* c = view->controller();
        auto* type = view->findChild<QComboBox*>(QStringLiteral("printerType"));
        // Looks the entry up by its transport value, so the order of the entries in the box does
        // not matter here.
        type->setCurrentIndex(type->findData(int(TransportType::bluetooth)));
        QTRY_COMPARE(c->devices.size(), 2);
        // Opening the page on USB must not search for Bluetooth devices, and choosing Bluetooth
        // must search once, not again with each redraw.
        QCOMPARE(fake->searches, 1);
        QVERIFY(fake->lastTimeoutMs >= 0);
        // Rows of earlier redraws are retired, not yet deleted: count the shown ones.
        QTRY_COMPARE(
            [&] {
                int shown = 0;
                for (QWidget* w : view->findChildren<QWidget*>(QStringLiteral("device")))
                    shown += w->isVisible() ? 1 : 0;
                return shown;
            }(),
            2);
        // The labels are filtered by visibility for the same reason as the rows. The comparison
        // also fixes the order: devices stand as the search returned them.
        QStringList shownAddresses;
        for (QLabel* l : view->findChildren<QLabel*>(QStringLiteral("deviceAddress")))
            if (l->isVisible()) shownAddresses << l->text();
        QCOMPARE(shownAddresses, (QStringList{"86:67:7A:12:34:56", "00:11:22:AA:BB:CC"}));
        QVERIFY(!view->findChild<QLabel*>(QStringLiteral("empty"))->isVisible());
        QVERIFY(
            host.grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("add_printer_bluetooth_1366.png"))));

        // Takes the second device, so a record built from the first one would show up as a wrong
        // name and address below.
        test::await(c->selectPrinter(c->devices.at(1)));
        c->addPrinter();
        QCOMPARE(toasts.messages().last(), QStringLiteral("Printer MTP-II Added"));
        const QList<PrinterModel> printers = Registry::instance().find<UserstateController>()->printers.value();
        QCOMPARE(printers.size(), 1);
        const QJsonObject saved = printers[0].toJson();
        QCOMPARE(saved.value("type").toString(), QStringLiteral("PrinterType.bluetooth"));
        QCOMPARE(saved.value("address").toString(), QStringLiteral("00:11:22:AA:BB:CC"));
        QCOMPARE(saved.value("productId").toString(), QStringLiteral("00:11:22:AA:BB:CC"));
        host.resize(600, 900);
        // A window system may apply a new size later, so the picture waits until the window really
        // has it.
        QTRY_COMPARE(host.size(), QSize(600, 900));
        QVERIFY(
            host.grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("add_printer_bluetooth_600.png"))));
    }

    // Without an adapter: no search, and the page says Bluetooth is not available.
    void bluetoothNotAvailable() {
        // "Ghost" is there to be missed: if the page searched in spite of the missing adapter,
        // searches would be 1 and the device could be listed.
        auto fake = std::make_shared<FakeBluetoothDiscovery>(
            false, QList<FoundBluetoothDevice>{{QStringLiteral("Ghost"), QStringLiteral("01:02:03:04:05:06")}});
        ThermalPrinterManager::instance().setBluetoothDiscovery(fake);
        PrinterPage page;
        QWidget& host = page.host;
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* view = page.view();
        AddPrinterController* c = view->controller();
        test::await(c->setPrinterType(TransportType::bluetooth));
        QVERIFY(!c->bluetoothAvailable.value());
        QVERIFY(c->devices.isEmpty());
        QCOMPARE(fake->searches, 0);
        auto* empty = view->findChild<QLabel*>(QStringLiteral("empty"));
        QTRY_VERIFY(empty->isVisible());
        // The same label serves both cases and just its text changes, so it has to be set again
        // when the type goes back to USB.
        QCOMPARE(empty->text(), QStringLiteral("Bluetooth is not available"));
        // Back on USB the usual text returns.
        test::await(c->setPrinterType(TransportType::usb));
        QTRY_COMPARE(empty->text(), QStringLiteral("No printers found"));
    }

    // The system printers come through the manager's lister: the test's, here.
    void systemPrintersThroughTheKnob() {
        ThermalPrinterManager::instance().setSystemPrinterLister([]() -> QCoro::Task<QStringList> {
            co_return QStringList{QStringLiteral("Thermal-80"), QStringLiteral("Kitchen-58")};
        });
        // Asks the manager directly first, then goes through the controller, whose change of type
        // must fill the list from the same lister, in the same order and marked as USB.
        QCOMPARE(test::await(ThermalPrinterManager::instance().discover(TransportType::usb)),
                 (QStringList{"Thermal-80", "Kitchen-58"}));
        AddPrinterController c;
        test::await(c.setPrinterType(TransportType::usb));
        QCOMPARE(c.devices.size(), 2);
        QCOMPARE(c.devices.at(1).name, QStringLiteral("Kitchen-58"));
        QCOMPARE(c.devices.at(1).type, TransportType::usb);
    }

    // A network printer on a port of its own, set up through the page: the test ticket goes to the
    // typed port, "Add" keeps the printer with its address and port, and the printing of receipts
    // reaches it there. No resolver: the ports are the ones typed.
    void networkPrinterOnItsOwnPort() {
        // Removes the resolver that init() installed. With it, a wrongly kept port could be hidden
        // by the mapping; without it, the ticket arrives just when the typed port is used.
        ThermalPrinterManager::instance().setNetworkPortResolver({});
        test::LoopbackPrinter printer(QStringLiteral("127.0.0.1"));
        test::ToastRecorder toasts;
        QWidget host;
        host.resize(1366, 768);
        Navigator nav(&host, nullptr);
        Navigator::setInstance(&nav);
        // Declared after nav, so it runs before nav is destroyed, also when a check fails and
        // leaves the test early.
        const auto restore = qScopeGuard([] { Navigator::setInstance(nullptr); });
        // A plain page underneath gives the navigator something to return to when "Add" closes the
        // printer page.
        nav.push([] { return new QWidget; });
        nav.push([] { return new AddPrinterView; });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* view = qobject_cast<AddPrinterView*>(nav.currentWidget());
        QVERIFY(view);
        view->findChild<QComboBox*>(QStringLiteral("printerType"))->setCurrentIndex(1);
        QTRY_VERIFY(view->findChild<QLineEdit*>(QStringLiteral("address"))->isVisible());
        auto* add = view->findChild<QPushButton*>(QStringLiteral("addNetworkPrinter"));
        QVERIFY(add && add->isVisible());
        QTest::mouseClick(add, Qt::LeftButton);  // no address yet: told, nothing added
        QCOMPARE(toasts.messages(), QStringList{AddPrinterController::emptyAddressText()});
        QVERIFY(Registry::instance().find<UserstateController>()->printers.value().isEmpty());
        toasts.clear();
        QTest::keyClicks(view->findChild<QLineEdit*>(QStringLiteral("address")), QStringLiteral("127.0.0.1"));
        auto* port = view->findChild<QLineEdit*>(QStringLiteral("port"));
        // Selects what the field holds so that the typed digits replace it instead of being added
        // to it.
        port->selectAll();
        QTest::keyClicks(port, QString::number(printer.port()));
        QVERIFY(host.grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("add_printer_network_1366.png"))));
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("printTestTicket")), Qt::LeftButton);
        const QByteArray ticket = AddPrinterController::testTicketBytes(TransportType::network);
        // Waits for the whole ticket before "Add" is clicked, so the test print and the closing of
        // the page do not overlap.
        QTRY_COMPARE(printer.received, ticket);
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Printer 127.0.0.1 Added")));
        const QList<PrinterModel> printers = Registry::instance().find<UserstateController>()->printers.value();
        QCOMPARE(printers.size(), 1);
        QCOMPARE(printers[0].type, QStringLiteral("PrinterType.network"));
        QCOMPARE(printers[0].address, QStringLiteral("127.0.0.1"));
        QCOMPARE(printers[0].port, QString::number(printer.port()));
        QTRY_VERIFY(!qobject_cast<AddPrinterView*>(nav.currentWidget()));  // the page closed

        // The kept printer is reached on its port when the receipts' printers connect.
        const int before = printer.connections;
        ThermalPrinterManager::instance().reset();
        toasts.clear();
        // This controller is given no printer by the test. It can reach the right port only
        // through the record that "Add" left in the session.
        PrintInvoiceControllerV2 printing;
        test::await(printing.connectPosPrinter());
        QTRY_COMPARE(printer.connections, before + 1);
        QVERIFY2(toasts.messages().isEmpty(), qPrintable(toasts.messages().join('|')));  // no "not reachable"
    }

    void screenshots() {
        QWidget host;
        host.resize(1366, 768);
        Navigator nav(&host, nullptr);
        Navigator::setInstance(&nav);
        nav.push([] { return new AddPrinterView; });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* view = qobject_cast<AddPrinterView*>(nav.currentWidget());
        QVERIFY(view);
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("title"))->text(),
                 QStringLiteral("Printer Configuration Panel v1.0.1"));
        AddPrinterController* c = view->controller();
        // The page's own search ends (and is replaced by this one) before the test lists its printers.
        test::await(c->startDiscovery());
        // Put straight into the controller's list, without a lister. A search still running could
        // replace them, so they come after the awaited one.
        c->devices.append({QStringLiteral("Thermal-80"), {}, {}, TransportType::usb});
        c->devices.append({QStringLiteral("Kitchen-58"), {}, {}, TransportType::usb});
        test::await(c->selectPrinter(c->devices.value()[0]));
        QCoreApplication::processEvents();
        // Retired rows stay children of the view until their deferred deletion is delivered. Doing
        // it here lets the count below expect exactly 2 without asking which rows are visible.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // rows of earlier redraws
        const QList<QWidget*> rows = view->findChildren<QWidget*>(QStringLiteral("device"));
        QCOMPARE(rows.size(), 2);
        // The selected printer's line carries the check icon; the other none.
        int marked = 0;
        // A row has its mark label whether or not it is selected; what tells them apart is the
        // picture, so a null pixmap counts 0 and the check icon 1.
        for (QWidget* row : rows) marked += row->findChild<QLabel*>(QStringLiteral("mark"))->pixmap().isNull() ? 0 : 1;
        QCOMPARE(marked, 1);
        QVERIFY(host.grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("add_printer_usb_1366.png"))));
        view->findChild<QComboBox*>(QStringLiteral("printerType"))->setCurrentIndex(1);
        QVERIFY(test::waitUntil([&] { return c->printerType.value() == TransportType::network; }));
        QTest::keyClicks(view->findChild<QLineEdit*>(QStringLiteral("address")), QStringLiteral("192.168.1.50"));
        // Checked right after the keys, with no wait: typing alone updates the selected printer,
        // without a click on "Connect".
        QCOMPARE(c->selectedPrinter.value()->address, QStringLiteral("192.168.1.50"));
        host.resize(600, 900);
        QCoreApplication::processEvents();
        // The small window must still show the port field, so the picture below cannot be taken of
        // a layout that lost it.
        QVERIFY(view->findChild<QLineEdit*>(QStringLiteral("port"))->isVisible());
        QVERIFY(host.grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("add_printer_network_600.png"))));
        Navigator::setInstance(nullptr);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included at the end of
// this same file.
KEMORA_TEST_MAIN(TestAddPrinter)
}  // namespace tst_add_printer
#include "tst_add_printer.moc"
