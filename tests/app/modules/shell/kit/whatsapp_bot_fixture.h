// What the WhatsApp bot's tests share: prefs in a folder of their own, a scripted browser driver in
// place of the real one for each test, and a bot started for a business.
#pragma once

#include "tests/support/auth_fixture.h"

#include "app/data/models/settings_model.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/repairs/kit/helpers/whatsapp_sender.h"
#include "app/modules/shell/kit/controllers/whatsapp_bot_controller.h"
#include "app/platform/installation_settings.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/qr_code_view.h"
#include "app/widgets/top_bars.h"
#include "tests/support/coro.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/settled_grab.h"
#include "tests/support/temp_env.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace kemora::test::whatsapp_bot {

// Plays what a WhatsApp Web session would: its events, QR texts and codes, and records the sends.
struct FakeDriverState {
    QList<WhatsappConnectOptions> connects;
    QStringList connectErrors;  // one per start, in order; none left: success
    QList<QPair<QString, QString>> sent;
    QString sendError;
    int logouts = 0;
    int disconnects = 0;
    int closes = 0;
    bool connected = false;
    std::function<void(const WhatsappConnectOptions&)> onConnect;  // what the page shows during a start
};

class FakeDriver final : public WhatsappWebDriver {
public:
    explicit FakeDriver(std::shared_ptr<FakeDriverState> s) : m_s(std::move(s)) {}
    QCoro::Task<QString> connect(WhatsappConnectOptions options) override {
        m_s->connects << options;
        if (m_s->onConnect) m_s->onConnect(m_s->connects.last());
        if (!m_s->connectErrors.isEmpty()) co_return m_s->connectErrors.takeFirst();
        m_s->connected = true;
        co_return QString();
    }
    QCoro::Task<QString> sendMessage(QString phone, QString text) override {
        if (!m_s->sendError.isEmpty()) co_return m_s->sendError;
        m_s->sent << qMakePair(phone, text);
        co_return QString();
    }
    QCoro::Task<> logout() override {
        ++m_s->logouts;
        co_return;
    }
    QCoro::Task<> disconnect() override {
        ++m_s->disconnects;
        m_s->connected = false;
        co_return;
    }
    void closeBrowser() override { ++m_s->closes; }
    bool isConnected() const override { return m_s->connected; }

private:
    std::shared_ptr<FakeDriverState> m_s;
};

// The panel shown now (the one replaced goes on the next turn of the loop).
template <class T = QWidget>
T* shownChild(QWidget* dialog, const char* name) {
    for (T* w : dialog->findChildren<T*>(QString::fromLatin1(name)))
        if (w->isVisibleTo(dialog)) return w;
    return nullptr;
}

inline BusinessModel businessWithId(const std::optional<QString>& id) {
    BusinessModel b;
    b.id = id;
    return b;
}

class WhatsappBotTest : public test::EachTestFixture {
protected:
    std::unique_ptr<TempEnv> m_env;
    std::shared_ptr<FakeDriverState> m_driver;

    std::unique_ptr<WhatsappBotController> startedBot(AuthFixture& f,
                                                      const QString& businessId = QStringLiteral("b1")) {
        f.state->business.set(businessWithId(businessId));
        auto bot = std::make_unique<WhatsappBotController>();
        bot->onInit();
        waitUntil([&] { return !m_driver->connects.isEmpty() || !bot->errors.value().isEmpty(); });
        return bot;
    }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        m_env = std::make_unique<TempEnv>();
        // Every folder this test creates or deletes lies in its own temporary home.
        QVERIFY(WhatsappBotController::sessionsRoot().startsWith(m_env->path()));
        m_driver = std::make_shared<FakeDriverState>();
        auto state = m_driver;
        whatsapp_web::setFactory([state] { return std::make_unique<FakeDriver>(state); });
    }
    void tearDown() override {
        whatsapp_web::setFactory({});
        m_env.reset();
    }
};

}  // namespace kemora::test::whatsapp_bot
