// Replays the live channel fuzz corpus through its body as an ordinary test: decoded server events
// reach the notification, the toast and the order handler exactly as they say, and never crash.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_live_channel_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_live_channel_corpus {

class TestLiveChannelCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_scope.emplace(); }
    void cleanupTestCase() { m_scope.reset(); }
    void replay_data() { kemora::fuzz::addCorpusRows({"live_channel"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedLiveChannel(input, *m_scope);
    }
    // The seeds say what they bring: a notification and an order update reach their handlers.
    void seedsReachTheHandlers() {
        const QString dir =
            qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/live_channel/");
        QFile notification(dir + QStringLiteral("notification_polling"));
        QVERIFY(notification.open(QIODevice::ReadOnly));
        kemora::fuzz::feedLiveChannel(notification.readAll(), *m_scope);
        QCOMPARE(m_scope->recorder.notifications.size(), 1);
        QCOMPARE(m_scope->recorder.notifications.first().at(1), QStringLiteral("New order"));
        QFile order(dir + QStringLiteral("order_updated_websocket"));
        QVERIFY(order.open(QIODevice::ReadOnly));
        kemora::fuzz::feedLiveChannel(order.readAll(), *m_scope);
        QCOMPARE(m_scope->recorder.orderTypes, QList<QString>{QStringLiteral("update")});
        QCOMPARE(m_scope->recorder.toasts.size(), 1);
    }

private:
    std::optional<kemora::fuzz::LiveChannelScope> m_scope;
};

KEMORA_TEST_MAIN(TestLiveChannelCorpus)
}  // namespace tst_live_channel_corpus
#include "tst_live_channel_corpus.moc"
