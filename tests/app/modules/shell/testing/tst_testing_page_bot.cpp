// The testing page's "Send" through the WhatsApp bot: no bot, a bot not connected, no test number
// set, and a message sent to the installation's test number.
#include "tests/app/modules/shell/kit/whatsapp_bot_fixture.h"
#include "tests/support/test_main.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace tst_testing_page_bot {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::whatsapp_bot;

// One data-driven slot serves the whole class. A row says what exists before the click, and the
// slot then compares the toasts and the messages that reached the fake driver.
class TestTestingPageBot : public test::whatsapp_bot::WhatsappBotTest {
    Q_OBJECT

private Q_SLOTS:
    void testingPageSendsThroughTheBot_data() {
        QTest::addColumn<bool>("bot");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("no bot") << false << false << "919800000000" << 0 << QStringList{"WhatsApp bot is not running"};
        // A bot that exists but is not signed in drops the message without a toast, unlike the row
        // with no bot at all.
        QTest::newRow("not connected") << true << false << "919800000000" << 0 << QStringList{};
        // Signed in, so that the empty number is the one thing missing.
        QTest::newRow("no test number") << true << true << "" << 0
                                        << QStringList{"No WhatsApp test number is set for this installation"};
        QTest::newRow("sent") << true << true << "919800000000" << 1 << QStringList{"Message sent successfully"};
    }
    void testingPageSendsThroughTheBot() {
        QFETCH(bool, bot);
        QFETCH(bool, signedIn);
        QFETCH(QString, number);
        QFETCH(int, sent);
        QFETCH(QStringList, toasts);
        AuthFixture f;
        qputenv("KEMORA_WHATSAPP_TEST_NUMBER", number.toUtf8());
        // Queued before the controller is made, because its start is what meets this error.
        if (!signedIn) m_driver->connectErrors << QStringLiteral("no scan");
        f.state->business.set(businessWithId(QStringLiteral("b1")));
        if (bot) {
            auto* c = Registry::instance().putPermanent<WhatsappBotController>(Scope::Session);
            // The recorded connect is awaited first, so that the isLoading read next belongs to a
            // start that has begun.
            QTRY_VERIFY(!m_driver->connects.isEmpty());
            QTRY_VERIFY(!c->isLoading.value());
        }
        // A start can raise toasts of its own, a failed one for example, and they must not count
        // as the page's answer.
        f.toasts.clear();
        f.window->show();
        auto opening = f.nav->pushNamed(QStringLiteral("/testing"));
        Q_UNUSED(opening);
        QAbstractButton* send = nullptr;
        QVERIFY(waitUntil([&] {
            send = f.nav->currentWidget() ? f.nav->currentWidget()->findChild<QAbstractButton*>("sendMessageButton")
                                          : nullptr;
            return send && send->isVisible();
        }));
        QTest::mouseClick(send, Qt::LeftButton);
        QTRY_COMPARE(f.toasts.messages(), toasts);
        QCOMPARE(m_driver->sent.size(), sent);
        // first() needs a non-empty list, hence the guard for the rows that send nothing.
        if (sent) QCOMPARE(m_driver->sent.first(), qMakePair(number, QStringLiteral("Test Message")));
        qunsetenv("KEMORA_WHATSAPP_TEST_NUMBER");
        // Takes the permanent controller out while the fixture still lives, so that the next row
        // starts without a bot.
        Registry::instance().reset();
    }
};

KEMORA_TEST_MAIN(TestTestingPageBot)
}  // namespace tst_testing_page_bot

#include "tst_testing_page_bot.moc"
