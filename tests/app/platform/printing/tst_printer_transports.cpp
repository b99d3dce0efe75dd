// The receipt printers' transports whose libraries load on first use. USB: the raw job goes through the
// print system's library (loaded at the first job) to a print server on loopback (CUPS_SERVER), a small
// IPP printer of this test that reads every request back; the bytes it receives are the receipt's.
// Bluetooth: through the plugin, on whatever adapter the machine has (without one the open fails at
// once and says why); without the plugin, "not available".
#include "app/platform/printing/bluetooth_transport.h"
#include "app/platform/printing/cups_transport.h"
#include "tests/support/coro.h"
#include "tests/support/plugin_folder.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <memory>
#include <optional>

namespace tst_printer_transports {
using namespace kemora;
using namespace kemora::printing;

namespace {

// One IPP request as the printer read it.
struct IppRequest {
    // Stays 0 for a body under nine bytes, which parse() does not read; answer() then takes it for
    // an unknown operation.
    int operation = 0;
    QByteArray path;                          // of the HTTP request
    // Attributes of different groups share this one map, so a name that comes again in a later
    // group keeps its earlier value.
    QMap<QByteArray, QByteArray> attributes;  // the first value of each
    QByteArray document;                      // what follows the attributes (Send-Document)
};

// Enough of an IPP printer for a raw job: Get-Printer-Attributes, Create-Job and Send-Document, over
// HTTP/1.1 with keep-alive, "Expect: 100-continue" and chunked bodies. Any other operation, or another
// printer's name, is answered "not found".
class IppPrinter {
public:
    // Port 0 lets the system pick a free port, so parallel runs do not collide; server() tells
    // which one it was. The printer works in the thread that made it, so it can answer only while
    // that thread handles events.
    explicit IppPrinter(QByteArray name) : m_name(std::move(name)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // The state belongs to one connection: the readyRead handler holds it, so it lives
                // as long as the socket does.
                auto state = std::make_shared<Connection>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, state] {
                    // TCP does not keep request boundaries. A read may bring part of a request or
                    // several at once, so the bytes are collected first and take() is repeated
                    // until it finds no whole request.
                    state->buffer += socket->readAll();
                    while (take(socket, *state)) {
                    }
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QByteArray server() const { return "127.0.0.1:" + QByteArray::number(m_server.serverPort()); }
    // In order of arrival, over all connections and tests. A test that reads from the front clears
    // the list first.
    QList<IppRequest> requests;

    static constexpr int kCreateJob = 0x0005, kSendDocument = 0x0006, kGetPrinterAttributes = 0x000B;

private:
    struct Connection {
        QByteArray buffer;
        bool continued = false;  // "100 Continue" sent for the request under way
    };

    // Handles the first whole request of the buffer; false while it is incomplete.
    bool take(QTcpSocket* socket, Connection& c) {
        // Nothing is cut from the buffer until the request is whole, so each call after a partial
        // read starts again at the head. The one thing remembered between such calls is
        // c.continued.
        const qsizetype headEnd = c.buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) return false;
        // Header names are matched in lower case. The request line is read from the untouched
        // buffer further down, because the printer's name in the path keeps its case.
        const QByteArray head = c.buffer.left(headEnd).toLower();
        // The client may hold its body back until it gets this interim answer, so it has to go out
        // before the body is waited for. The flag keeps a later read of the same request from
        // sending it twice.
        if (head.contains("expect: 100-continue") && !c.continued) {
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            c.continued = true;
        }
        QByteArray body;
        qsizetype end = headEnd + 4;
        if (head.contains("transfer-encoding: chunked")) {
            for (;;) {
                // Each chunk is a hexadecimal size line, the data and a line break. For
                // "5\r\nhello\r\n0\r\n\r\n", counted from the body's start, the first pass moves
                // end from 0 to 10, and the zero chunk moves it to 15, the end of the request.
                const qsizetype lineEnd = c.buffer.indexOf("\r\n", end);
                if (lineEnd < 0) return false;
                const qsizetype size = c.buffer.mid(end, lineEnd - end).trimmed().toLongLong(nullptr, 16);
                // The last 2 is the line break after the data. For the zero chunk it is the empty
                // line that closes the body, which must also have arrived or it would be taken for
                // the start of the next request.
                if (c.buffer.size() < lineEnd + 2 + size + 2) return false;
                body += c.buffer.mid(lineEnd + 2, size);
                end = lineEnd + 2 + size + 2;
                if (size == 0) break;
            }
        } else {
            // 15 is the length of "content-length:". The value runs to the end of its line, and
            // trimmed() drops the space and the carriage return. Without the header the body
            // counts as empty.
            const qsizetype at = head.indexOf("content-length:");
            const qsizetype length =
                at < 0 ? 0 : head.mid(at + 15, head.indexOf('\n', at) - at - 15).trimmed().toLongLong();
            if (c.buffer.size() < end + length) return false;
            body = c.buffer.mid(end, length);
            end += length;
        }
        // Read before the removal below, which takes the head away with the body. What follows end
        // stays in the buffer as the start of the next request on the kept-alive connection.
        const QByteArray requestLine = c.buffer.left(c.buffer.indexOf("\r\n"));
        c.buffer.remove(0, end);
        c.continued = false;
        IppRequest request = parse(body);
        request.path = requestLine.split(' ').value(1);
        requests.append(request);
        // Bytes 4 to 7 of an IPP request are its id. The response has to carry the same id for the
        // client to match the two.
        const QByteArray ipp = answer(request, body.mid(4, 4));
        // The HTTP status is 200 even when the printer is refused: the refusal is an IPP status
        // inside the body.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                      QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp);
        return true;
    }

    // A request starts with two bytes of version, two of operation and four of request id, so the
    // attributes begin at byte 8. Nine bytes are the least that also hold one tag.
    static IppRequest parse(const QByteArray& body) {
        IppRequest r;
        if (body.size() < 9) return r;
        r.operation = qFromBigEndian<quint16>(body.constData() + 2);
        qsizetype at = 8;
        QByteArray name;
        while (at < body.size()) {
            const auto tag = quint8(body.at(at++));
            if (tag == 0x03) break;    // end of the attributes
            if (tag < 0x10) continue;  // a group
            // Both length fields are checked before they are read, so a truncated request ends the
            // loop instead of reading past the body.
            if (at + 2 > body.size()) break;
            const int nameLength = qFromBigEndian<quint16>(body.constData() + at);
            at += 2;
            // An empty name marks a further value of the attribute before it. With values x and y
            // for "a", the second entry comes with name length 0, still counts as "a", and is
            // skipped because "a" is already in the map.
            if (nameLength) name = body.mid(at, nameLength);
            at += nameLength;
            if (at + 2 > body.size()) break;
            const int valueLength = qFromBigEndian<quint16>(body.constData() + at);
            at += 2;
            if (!r.attributes.contains(name)) r.attributes.insert(name, body.mid(at, valueLength));
            at += valueLength;
        }
        // After the end tag, at stands on the first byte behind it, so the rest of the body is the
        // document, zero bytes included.
        r.document = body.mid(at);
        return r;
    }

    // Writes the tag, then name and value, each behind a two-byte big-endian length. A job-id of 7
    // becomes 21, 00 06, "job-id", 00 04, 00 00 00 07 in hexadecimal.
    static QByteArray attribute(quint8 tag, const QByteArray& name, const QByteArray& value) {
        QByteArray out(1, char(tag));
        quint16 length = qToBigEndian<quint16>(quint16(name.size()));
        out.append(reinterpret_cast<const char*>(&length), 2).append(name);
        length = qToBigEndian<quint16>(quint16(value.size()));
        return out.append(reinterpret_cast<const char*>(&length), 2).append(value);
    }
    static QByteArray integer(qint32 value) {
        const qint32 big = qToBigEndian(value);
        return QByteArray(reinterpret_cast<const char*>(&big), 4);
    }

    QByteArray answer(const IppRequest& request, const QByteArray& requestId) const {
        // Only the end of the URI is compared, so the host and port the client writes there do not
        // matter.
        const bool ours =
            request.attributes.value("printer-uri").endsWith(QByteArray(QByteArray("/printers/") + m_name));
        const bool known = request.operation == kGetPrinterAttributes || request.operation == kCreateJob ||
                           request.operation == kSendDocument;
        // Two bytes of version 2.0, then the status: 0000 for success, 0406 for "not found". The
        // request's id completes the eight-byte header.
        QByteArray out = QByteArray::fromHex(ours && known ? "02000000" : "02000406") + requestId;
        out += char(0x01);
        // IPP wants the charset first and the language second in the operation group, ahead of
        // anything else.
        out += attribute(0x47, "attributes-charset", "utf-8");
        out += attribute(0x48, "attributes-natural-language", "en");
        if (!ours || !known) {
            out += attribute(0x41, "status-message", "No such printer on this server");
        } else if (request.operation == kGetPrinterAttributes) {
            out += char(0x04);
            out += attribute(0x42, "printer-name", m_name);
            out += attribute(0x45, "printer-uri-supported", "ipp://" + server() + "/printers/" + m_name);
            out += attribute(0x23, "printer-state", integer(3));
        } else {
            out += char(0x02);
            // The test looks for this number in Send-Document, which shows that the client took
            // the job id from the Create-Job answer.
            out += attribute(0x21, "job-id", integer(7));
            out += attribute(0x23, "job-state", integer(request.operation == kCreateJob ? 4 : 5));
        }
        return out + char(0x03);
    }

    QByteArray m_name;
    // Declared last and so destroyed first, together with its sockets, while the name and the
    // request list their handlers use still exist.
    QTcpServer m_server;
};

}  // namespace

// The tests share one printer and run in the order declared. The raw job must come before the
// unknown printer, because it checks the whole request list without clearing it.
class TestPrinterTransports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Set before the print system's library is first used in this process: it reads it once.
        qputenv("CUPS_SERVER", m_printer.server());
        qputenv("CUPS_USER", "kemora");
    }

    // The machine's print system library is there (read by this test directly): the program loads it.
    void printSystemLibraryLoads() {
        // Version 2 asks for the library by its runtime name, libcups.so.2 on Linux, which is
        // there without the development package.
        QLibrary cups(QStringLiteral("cups"), 2);
        if (!cups.load()) QSKIP("this machine has no libcups");
        QVERIFY(hasRawPrintSupport());
    }

    void rawJobReachesThePrinter() {
        if (!hasRawPrintSupport()) QSKIP("no print system library");
        CupsRawTransport transport(QStringLiteral("Thermal-80"));
        const TransportResult opened = test::await(transport.open(kConnectTimeoutMs));
        QVERIFY2(opened.ok, qPrintable(opened.error));
        QVERIFY(transport.isOpen());
        // Every byte value, as ESC/POS uses them: no filter may touch one.
        QByteArray receipt = QByteArray::fromHex("1b40") + "Total 120.00\n";
        // The zero byte is among them, so a job handled as a C string anywhere on the way would
        // arrive cut short.
        for (int b = 0; b < 256; ++b) receipt += char(b);
        receipt += QByteArray::fromHex("1d5600");
        const TransportResult sent = test::await(transport.send(receipt, kConnectTimeoutMs));
        QVERIFY2(sent.ok, qPrintable(sent.error));

        // The printer looked up (the library may ask more than once), then one job of one document.
        QList<int> operations;
        for (const IppRequest& r : std::as_const(m_printer.requests)) {
            operations << r.operation;
            QVERIFY2(r.attributes.value("printer-uri").endsWith("/printers/Thermal-80"),
                     r.attributes.value("printer-uri").constData());
        }
        // At least one lookup, then Create-Job and Send-Document.
        QVERIFY(operations.size() >= 3);
        QCOMPARE(operations.mid(operations.size() - 2),
                 (QList<int>{IppPrinter::kCreateJob, IppPrinter::kSendDocument}));
        // Everything before the last two requests must be a lookup. With three lookups there are
        // five requests and the count must be 3, so a job created twice would fail here.
        QCOMPARE(operations.count(IppPrinter::kGetPrinterAttributes), operations.size() - 2);
        const IppRequest& document = m_printer.requests.last();
        QCOMPARE(document.document, receipt);
        QCOMPARE(document.attributes.value("document-format"), QByteArray("application/vnd.cups-raw"));
        // The attribute holds the four raw big-endian bytes, hence the conversion before the
        // comparison.
        QCOMPARE(qFromBigEndian<qint32>(document.attributes.value("job-id").constData()), 7);
        QCOMPARE(m_printer.requests.at(m_printer.requests.size() - 2).attributes.value("job-name"),
                 QByteArray("Receipt"));
    }

    // The print server's own reason reaches the user.
    void unknownPrinterSaysWhy() {
        if (!hasRawPrintSupport()) QSKIP("no print system library");
        // Drops the requests of the raw job, so that first() below is the lookup of this test.
        m_printer.requests.clear();
        CupsRawTransport transport(QStringLiteral("Kitchen-58"));
        const TransportResult opened = test::await(transport.open(kConnectTimeoutMs));
        QVERIFY(!opened.ok);
        QVERIFY(!opened.error.isEmpty());
        QVERIFY(!transport.isOpen());
        // A request did arrive, so the open failed on the printer's answer and not for want of a
        // connection.
        QVERIFY(!m_printer.requests.isEmpty());
        QVERIFY(m_printer.requests.first().attributes.value("printer-uri").endsWith("/printers/Kitchen-58"));
        QCOMPARE(test::await(transport.send("x", kConnectTimeoutMs)).error, QStringLiteral("Not connected"));
    }

    void bluetoothOpen_data() {
        QTest::addColumn<bool>("withPlugin");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");  // empty: any reason the machine gives
        QTest::addColumn<bool>("triedToConnect");
        QTest::newRow("no address") << true << QString() << QStringLiteral("No Bluetooth address") << false;
        QTest::newRow("not an address") << true << QStringLiteral("Kitchen") << QStringLiteral("No Bluetooth address")
                                        << false;
        // Whether there is an adapter depends on the machine, so the text of the error is left
        // open. The attempt itself must still be reported.
        QTest::newRow("a device") << true << QStringLiteral("86:67:7A:12:34:56") << QString() << true;
        // The address is the valid one of the row above, so the missing plugin is the sole
        // difference.
        QTest::newRow("no plugin") << false << QStringLiteral("86:67:7A:12:34:56")
                                   << QStringLiteral("Bluetooth is not available on this machine") << false;
    }
    void bluetoothOpen() {
        QFETCH(bool, withPlugin);
        QFETCH(QString, address);
        QFETCH(QString, error);
        QFETCH(bool, triedToConnect);
        if (withPlugin &&
            !QFile::exists(QDir(plugins::folder()).filePath(plugins::fileName(QStringLiteral("bluetooth")))))
            QSKIP("built without QtBluetooth: no Bluetooth plugin");
        // Kept in an optional so that only the row without the plugin narrows the installation. It
        // has to last through the open and the availability checks, and is ended before the
        // results are judged.
        std::optional<test::WithoutPlugins> installation;
        if (!withPlugin) QVERIFY(installation.emplace().isValid());
        QList<BluetoothStatus> told;
        // The callback writes to told by reference. The list is declared before the transport and
        // so outlives it.
        BluetoothTransport transport(QStringLiteral("RPP02N"), address, [&told](BluetoothStatus s) { told << s; });
        const TransportResult opened = test::await(transport.open(2000));
        // Availability follows the plugin and not the adapter: it is true with the plugin even
        // where the open then fails.
        QCOMPARE(BluetoothTransport::isAvailable(), withPlugin);
        if (!withPlugin) {
            QVERIFY(!systemBluetoothDiscovery()->isAvailable());
            QVERIFY(test::await(systemBluetoothDiscovery()->discover(1000)).isEmpty());
        }
        installation.reset();
        QVERIFY(!opened.ok);
        if (error.isEmpty()) {
            QVERIFY(!opened.error.isEmpty());
            QVERIFY(opened.error != QStringLiteral("Bluetooth is not available on this machine"));
        } else {
            QCOMPARE(opened.error, error);
        }
        // The exact sequence counts: a refused address or a missing plugin reports nothing, while
        // a failed attempt reports connecting and then none.
        QCOMPARE(told, triedToConnect ? (QList<BluetoothStatus>{BluetoothStatus::connecting, BluetoothStatus::none})
                                      : QList<BluetoothStatus>{});
        QVERIFY(!transport.isOpen());
        QCOMPARE(test::await(transport.send("x", 1000)).error, QStringLiteral("Not connected"));
    }

private:
    // Built with the test object, so it already listens when initTestCase() asks for its port.
    IppPrinter m_printer{"Thermal-80"};
};

KEMORA_TEST_MAIN(TestPrinterTransports)
}  // namespace tst_printer_transports
#include "tst_printer_transports.moc"
