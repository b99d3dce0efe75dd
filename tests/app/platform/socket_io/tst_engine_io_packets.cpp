// The live channel's packet layer on its own: Engine.IO and Socket.IO decoding and encoding, the open
// handshake, the reassembly of binary packets, and the replay of the fuzz corpus of hostile packets.
#include "app/platform/socket_io/engine_io_packet.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/socket_io/socket_io_packet.h"
#include "app/platform/timing.h"
#include "tests/fuzz/engine_io_pipeline.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_engine_io_packets {
using namespace kemora::socketio;

namespace {
// The text is parsed inside a list because the document parser is used here with a list at the
// top, while the rows also need bare values: "\"no\"" is read as ["no"] and gives the text no.
// Empty text gives Undefined, which stands for a packet without data.
QJsonValue json(const char* text) {
    if (!*text) return QJsonValue(QJsonValue::Undefined);
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}
}  // namespace

class TestEngineIoPackets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enginePacket_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("binary");
        QTest::newRow("open") << QByteArray("0{\"sid\":\"a\"}") << true << 0 << QByteArray("{\"sid\":\"a\"}") << false;
        QTest::newRow("close") << QByteArray("1") << true << 1 << QByteArray() << false;
        QTest::newRow("ping probe") << QByteArray("2probe") << true << 2 << QByteArray("probe") << false;
        QTest::newRow("message utf-8") << QByteArray("4héllo") << true << 4 << QByteArray("héllo") << false;
        QTest::newRow("noop") << QByteArray("6") << true << 6 << QByteArray() << false;
        // The prefix b replaces the type digit: the rest is base64 and the packet counts as a
        // message, type 4. AQID stands for the bytes 1, 2, 3.
        QTest::newRow("binary base64") << QByteArray("bAQID") << true << 4 << QByteArray("\x01\x02\x03") << true;
        // The prefix alone is a valid message of no bytes, unlike the empty text below, which has
        // no type at all.
        QTest::newRow("binary empty") << QByteArray("b") << true << 4 << QByteArray() << true;
        // In the refused rows the type, data and binary columns are fillers that the test does not
        // read.
        QTest::newRow("empty") << QByteArray() << false << 0 << QByteArray() << false;
        QTest::newRow("type 7") << QByteArray("7x") << false << 0 << QByteArray() << false;
        QTest::newRow("letter") << QByteArray("a") << false << 0 << QByteArray() << false;
        QTest::newRow("bad base64") << QByteArray("b%%%") << false << 0 << QByteArray() << false;
    }
    void enginePacket() {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        const auto packet = decodeEnginePacket(text);
        QCOMPARE(packet.has_value(), valid);
        // A refused packet leaves the optional empty, so nothing below may touch it.
        if (!valid) return;
        QTEST(int(packet->type), "type");
        QTEST(packet->data, "data");
        QTEST(packet->binary, "binary");
        // Compared byte for byte with the input, so the encoder must choose the same form, base64
        // included.
        QCOMPARE(encodeEnginePacket(*packet), text);
    }

    void payload() {
        // Items separated by 0x1e; the malformed ones are counted and left out, the rest kept in order.
        int rejected = -1;
        const auto packets = decodePayload(QByteArray("42[\"a\"]\x1e"
                                                      "2\x1e"
                                                      "9zz\x1e\x1e"
                                                      "bAQ=="),
                                           &rejected);
        // Five items come in. The two rejected are 9zz, whose type is unknown, and the empty item
        // between the two adjacent separators.
        QCOMPARE(rejected, 2);
        QCOMPARE(packets.size(), 3);
        QCOMPARE(packets.at(0), EnginePacket::text(EnginePacketType::Message, "2[\"a\"]"));
        QCOMPARE(packets.at(1), EnginePacket::text(EnginePacketType::Ping));
        QCOMPARE(packets.at(2), EnginePacket::binaryMessage("\x01"));
        QCOMPARE(encodePayload(packets), QByteArray("42[\"a\"]\x1e"
                                                    "2\x1e"
                                                    "bAQ=="));
        // A single packet needs no separator, and the count of rejected items may be left out.
        QCOMPARE(decodePayload(QByteArray("6")).size(), 1);
    }

    void openHandshake_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::newRow("full")
            << QByteArray(
                   R"({"sid":"s1","upgrades":["websocket"],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})")
            << true;
        // Only the sid and the two ping times are required. 1 is accepted as a ping time.
        QTest::newRow("no upgrades, no maxPayload")
            << QByteArray(R"({"sid":"s1","pingInterval":1,"pingTimeout":1})") << true;
        QTest::newRow("no sid") << QByteArray(R"({"pingInterval":25000,"pingTimeout":20000})") << false;
        QTest::newRow("empty sid") << QByteArray(R"({"sid":"","pingInterval":25000,"pingTimeout":20000})") << false;
        QTest::newRow("sid not text") << QByteArray(R"({"sid":12,"pingInterval":25000,"pingTimeout":20000})") << false;
        // Numbers written as text are refused and not converted.
        QTest::newRow("ping as text") << QByteArray(R"({"sid":"s","pingInterval":"25000","pingTimeout":20000})")
                                      << false;
        QTest::newRow("negative ping") << QByteArray(R"({"sid":"s","pingInterval":-1,"pingTimeout":20000})") << false;
        QTest::newRow("fractional ping") << QByteArray(R"({"sid":"s","pingInterval":1.5,"pingTimeout":20000})")
                                         << false;
        // 1e12 milliseconds are more than thirty years, and more than a 32-bit integer holds.
        QTest::newRow("ping of days") << QByteArray(R"({"sid":"s","pingInterval":1e12,"pingTimeout":20000})") << false;
        QTest::newRow("not json") << QByteArray("{sid") << false;
        QTest::newRow("array") << QByteArray("[]") << false;
    }
    void openHandshake() {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        const auto h = parseOpenHandshake(data);
        QCOMPARE(h.has_value(), valid);
        if (valid) {
            // The valid rows share the sid s1, so the expected value needs no column of its own; a
            // new valid row has to use it too.
            QCOMPARE(h->sid, QStringLiteral("s1"));
            QVERIFY(h->pingInterval > 0 && h->pingTimeout > 0);
        }
    }
    // An upgrade that is not text is left out of the list without refusing the handshake, unlike a
    // wrong sid or ping time.
    void openHandshakeValues() {
        const auto h = parseOpenHandshake(
            R"({"sid":"s1","upgrades":["websocket",3],"pingInterval":300,"pingTimeout":200,"maxPayload":5})");
        QVERIFY(h);
        QCOMPARE(h->upgrades, QStringList{QStringLiteral("websocket")});
        QCOMPARE(h->pingInterval, 300);
        QCOMPARE(h->pingTimeout, 200);
        QCOMPARE(h->maxPayload, 5);
    }

    // The parts come in a fixed order: type digit, attachment count with a hyphen, namespace with
    // a comma, ack id, JSON. So "62-/admin,9[...]" is type 6 with two attachments, in /admin, with
    // id 9.
    void socketPacket_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("nsp");
        QTest::addColumn<qint64>("id");  // -1: none
        QTest::addColumn<int>("attachments");
        QTest::addColumn<QJsonValue>("data");
        // The defaults describe a plain packet: root namespace, no id, no attachments and, through
        // json(""), no data. A refused row needs just its text.
        auto row = [](const char* name, const char* text, bool valid, int type = 0, const char* nsp = "/",
                      qint64 id = -1, int attachments = 0, const char* data = "") {
            QTest::newRow(name) << QByteArray(text) << valid << type << QString::fromUtf8(nsp) << id << attachments
                                << json(data);
        };
        row("connect", "0", true, 0);
        row("connect with sid", "0{\"sid\":\"x\"}", true, 0, "/", -1, 0, "{\"sid\":\"x\"}");
        row("connect to namespace", "0/admin,", true, 0, "/admin");
        row("disconnect", "1", true, 1);
        row("event", "2[\"hello\",1,{\"a\":[true,null]}]", true, 2, "/", -1, 0, "[\"hello\",1,{\"a\":[true,null]}]");
        // The first digit is the type and the digits after it are the id: 212 is an event with id
        // 12.
        row("event with ack id", "212[\"hello\"]", true, 2, "/", 12, 0, "[\"hello\"]");
        row("event in namespace with id", "2/admin,7[\"x\"]", true, 2, "/admin", 7, 0, "[\"x\"]");
        row("ack", "34[\"ok\"]", true, 3, "/", 4, 0, "[\"ok\"]");
        // 0 is a real id, which is why the column uses -1 for none.
        row("ack without arguments", "30[]", true, 3, "/", 0, 0, "[]");
        row("connect error object", "4{\"message\":\"no\"}", true, 4, "/", -1, 0, "{\"message\":\"no\"}");
        row("connect error text", "4\"no\"", true, 4, "/", -1, 0, "\"no\"");
        row("binary event", "51-[\"f\",{\"_placeholder\":true,\"num\":0}]", true, 5, "/", -1, 1,
            "[\"f\",{\"_placeholder\":true,\"num\":0}]");
        // The decoder takes the announced count as it stands and leaves the placeholders in the
        // data. Matching them with the attachments is the assembler's work.
        row("binary ack", "62-/admin,9[{\"_placeholder\":true,\"num\":1}]", true, 6, "/admin", 9, 2,
            "[{\"_placeholder\":true,\"num\":1}]");
        // 2^53 - 1, the largest integer up to which a double holds each one exactly. The id one
        // higher is refused further down.
        row("largest ack id", "29007199254740991[\"a\"]", true, 2, "/", 9007199254740991LL, 0, "[\"a\"]");

        row("empty", "", false);
        row("type 7", "7[\"a\"]", false);
        row("type letter", "e[\"a\"]", false);
        row("event without data", "2", false);
        row("event truncated", "2[\"a\",{", false);
        row("event as object", "2{\"a\":1}", false);
        row("event with empty list", "2[]", false);
        row("event name not text", "2[7]", false);
        row("reserved event name", "2[\"disconnect\"]", false);
        row("two JSON values", "2[\"a\"][\"b\"]", false);
        // An event may come without an id, but an ack without one could not be matched to the call
        // it answers.
        row("ack without id", "3[\"a\"]", false);
        row("ack not a list", "31\"a\"", false);
        row("ack id beyond 2^53", "39007199254740992[\"a\"]", false);
        row("ack id of 17 digits", "212345678901234567[\"a\"]", false);
        row("disconnect with data", "1{}", false);
        row("connect error without message", "4", false);
        row("connect with list", "0[1]", false);
        row("binary without count", "5[\"a\"]", false);
        row("binary with empty count", "5-[\"a\"]", false);
        // Without the hyphen nothing tells where the count ends, so 12 is not accepted as one.
        row("binary count unterminated", "512", false);
        row("binary count huge", "5123456789-[\"a\"]", false);
        // Type 5 followed by a count of 65.
        row("binary count over the limit", "565-[\"a\"]", false);
    }
    void socketPacket() {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QString error;
        const auto packet = decodeSocketPacket(text, &error);
        QCOMPARE(packet.has_value(), valid);
        if (!valid) {
            // A refusal must also give a reason.
            QVERIFY(!error.isEmpty());
            return;
        }
        QTEST(int(packet->type), "type");
        QTEST(packet->nsp, "nsp");
        // Turns a missing id into the -1 of the table.
        QTEST(packet->id.value_or(-1), "id");
        QTEST(packet->attachments, "attachments");
        QTEST(packet->data, "data");
        // The encoder writes what the decoder read back, up to an empty "/admin," namespace separator.
        const auto again = decodeSocketPacket(encodeSocketPacket(*packet));
        QVERIFY(again);
        QCOMPARE(*again, *packet);
    }

    void encodeForms() {
        SocketPacket event = SocketPacket::make(SocketPacketType::Event,
                                                QJsonArray{QStringLiteral("onStageItemIndexUpdated"),
                                                           QJsonObject{{QStringLiteral("id"), QStringLiteral("L1")}}},
                                                3);
        // Type 2 and id 3 stand side by side without a separator, then the list in compact JSON.
        QCOMPARE(encodeSocketPacket(event), QByteArray("23[\"onStageItemIndexUpdated\",{\"id\":\"L1\"}]"));
        QCOMPARE(encodeSocketPacket(SocketPacket::make(SocketPacketType::Connect)), QByteArray("0"));
        QCOMPARE(encodeSocketPacket(SocketPacket::make(SocketPacketType::Disconnect)), QByteArray("1"));
        // An id of 0 and an empty list are both written. Dropping either as if it were absent
        // would give an ack that the decoder refuses.
        QCOMPARE(encodeSocketPacket(SocketPacket::make(SocketPacketType::Ack, QJsonArray{}, 0)), QByteArray("30[]"));
    }

    // One assembler serves the whole test, so each step also shows that the one before it left no
    // half packet behind.
    void assembler() {
        SocketPacketAssembler a;
        // Two attachments put back in place of their placeholders, as base64 text.
        auto r = a.addText("52-[\"files\",{\"_placeholder\":true,\"num\":1},[{\"_placeholder\":true,\"num\":0}]]");
        QCOMPARE(r.status, SocketPacketAssembler::Status::NeedMore);
        QCOMPARE(a.addBinary("\x01\x02").status, SocketPacketAssembler::Status::NeedMore);
        // The number in the placeholder picks the attachment, not its place in the data. Number 1
        // stands first but takes the second attachment, xyz, as eHl6; number 0 takes the bytes 1
        // and 2 as AQI=.
        r = a.addBinary("xyz");
        QCOMPARE(r.status, SocketPacketAssembler::Status::Complete);
        QCOMPARE(r.packet->data, json("[\"files\",\"eHl6\",[\"AQI=\"]]"));
        QVERIFY(!a.waiting());

        // A text packet while attachments are awaited: the half packet is dropped, the new one wins.
        QCOMPARE(a.addText("51-[\"f\",{\"_placeholder\":true,\"num\":0}]").status,
                 SocketPacketAssembler::Status::NeedMore);
        // Complete at once, with the data of the new packet and nothing of the dropped one.
        r = a.addText("2[\"next\"]");
        QCOMPARE(r.status, SocketPacketAssembler::Status::Complete);
        QCOMPARE(r.packet->data, json("[\"next\"]"));

        // Binary data that belongs to no packet, and a placeholder that points past the attachments.
        QCOMPARE(a.addBinary("zz").status, SocketPacketAssembler::Status::Rejected);
        // One attachment is announced, so 0 is the only number that fits. The text is still
        // accepted, and the bad number shows when the attachment arrives and the data is put
        // together.
        QCOMPARE(a.addText("51-[\"f\",{\"_placeholder\":true,\"num\":4}]").status,
                 SocketPacketAssembler::Status::NeedMore);
        QCOMPARE(a.addBinary("zz").status, SocketPacketAssembler::Status::Rejected);
        // A rejected packet must not leave the assembler waiting, or the next binary data would be
        // counted towards it.
        QVERIFY(!a.waiting());
        // A binary event announcing no attachment is complete at once.
        QCOMPARE(a.addText("50-[\"f\"]").status, SocketPacketAssembler::Status::Complete);
    }

    void reconnectBackoffNominal() {
        // 2^n seconds, at most 60: 1, 2, 4, 8, 16, 32, 60, 60, 60, 60.
        const QList<int> expected = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000, 60000};
        // The scale is shared by the whole process and may already be shortened for the tests, so
        // it is kept here and set to 1 to see the nominal delays.
        const double scale = kemora::timing::scale();
        kemora::timing::setScale(1.0);
        QList<int> delays;
        // Attempts count from 0, so the first delay is 2^0 = 1 second. Attempt 6 would give 64 and
        // is the first to be held at 60.
        for (int n = 0; n < 10; ++n) delays.append(SocketIoOptions::defaultReconnectDelay(n));
        kemora::timing::setScale(0.01);
        // The limit comes before the scale: attempt 9 is cut to 60000 ms and then shortened to
        // 60000 * 0.01 = 600.
        const int shortened = SocketIoOptions::defaultReconnectDelay(9);
        // Restored before the comparisons, because a failed QCOMPARE leaves the function at once
        // and the tests after it would run with the wrong scale.
        kemora::timing::setScale(scale);
        QCOMPARE(delays, expected);
        QCOMPARE(shortened, 600);
    }

    void corpusReplay() {
        // Every corpus file through the client's pipeline: "bad_" files are refused at one level or the
        // other, "ok_" files parse; nothing crashes and re-encoding stays stable.
        const QDir dir(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/engine_io"));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        // With the variable unset or the folder moved, the list would be empty and the loop would
        // pass without checking anything.
        QVERIFY2(files.size() >= 30, qPrintable(dir.path()));
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const auto outcome = kemora::fuzz::runEngineIoInput(file.readAll());
            // A refusal alone is not enough for a bad file: no Socket.IO packet may come out of it
            // either. A file with neither prefix is still run, but its outcome is not judged.
            if (name.startsWith(QLatin1String("bad_"))) {
                QVERIFY2(outcome.engineRejected + outcome.socketRejected > 0 && outcome.socketPackets == 0,
                         qPrintable(name));
            } else if (name.startsWith(QLatin1String("ok_"))) {
                QVERIFY2(outcome.engineRejected == 0 && outcome.socketRejected == 0, qPrintable(name));
            }
        }
    }

    void hostileSizes() {
        // Deep nesting and long digit runs are refused without recursion blow-ups or overflow.
        QVERIFY(!decodeSocketPacket("2[\"d\"," + QByteArray(200000, '[') + QByteArray(200000, ']') + "]"));
        // The same run of digits is tried as an ack id and, on the next line, as an attachment
        // count, since the two are separate fields.
        QVERIFY(!decodeSocketPacket("2" + QByteArray(100000, '9') + "[\"a\"]"));
        QVERIFY(!decodeSocketPacket("5" + QByteArray(100000, '9') + "-[\"a\"]"));
        QVERIFY(!decodeSocketPacket("2/" + QByteArray(100000, 'n')));  // a namespace and nothing else
        // The counterpart to the refusals: an event with 4 MiB of text is large but well formed,
        // and must come through at full length.
        const QByteArray big = "2[\"big\",\"" + QByteArray(4 * 1024 * 1024, 'x') + "\"]";
        const auto packet = decodeSocketPacket(big);
        QVERIFY(packet);
        QCOMPARE(packet->data.toArray().at(1).toString().size(), 4 * 1024 * 1024);
        // With the type digit the packet is one byte longer than kMaxIncomingPacketBytes.
        QVERIFY(!decodeEnginePacket("4" + QByteArray(kMaxIncomingPacketBytes, 'x')));
    }
};

KEMORA_TEST_MAIN(TestEngineIoPackets)
}  // namespace tst_engine_io_packets
#include "tst_engine_io_packets.moc"
