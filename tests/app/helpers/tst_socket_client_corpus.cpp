// Replays the socket client fuzz corpus through its body as an ordinary test: the live channel's
// client, fed the server's packets over a scripted transport, connects, answers, reports events and
// sends them back exactly as they read, and never crashes.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_socket_client_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_socket_client_corpus {

class TestSocketClientCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_scope.emplace(); }
    void cleanupTestCase() { m_scope.reset(); }
    void replay_data() { kemora::fuzz::addCorpusRows({"socket_client", "live_channel"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedSocketClient(input, *m_scope);
    }
    // The seeds say what they bring: how far the client gets with each.
    void seedsReachTheClient_data() {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("acks");
        QTest::addColumn<bool>("endedDisconnected");
        QTest::newRow("notification") << "live_channel/notification_polling" << true << 1 << 0 << false;
        QTest::newRow("ack and events") << "socket_client/ack_event_binary" << true << 3 << 1 << false;
        QTest::newRow("refused") << "socket_client/connect_error" << false << 0 << 0 << true;
        QTest::newRow("server disconnect") << "socket_client/server_disconnect" << true << 1 << 0 << true;
        QTest::newRow("events before connect") << "socket_client/event_before_connect" << true << 1 << 1 << false;
    }
    void seedsReachTheClient() {
        QFETCH(QString, seed);
        QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/") + seed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto out = kemora::fuzz::runSocketClient(file.readAll(), *m_scope);
        QTEST(out.connected, "connected");
        QTEST(out.events, "events");
        QTEST(out.acks, "acks");
        QTEST(out.endedDisconnected, "endedDisconnected");
    }

private:
    std::optional<kemora::fuzz::LiveChannelScope> m_scope;
};

KEMORA_TEST_MAIN(TestSocketClientCorpus)
}  // namespace tst_socket_client_corpus
#include "tst_socket_client_corpus.moc"
