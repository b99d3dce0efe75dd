// The WhatsApp bot's browser: QtWebEngine drives the WhatsApp Web page in a persistent profile kept
// in the business's session folder. It is a plugin of its own so that the browser engine is loaded
// only when a bot starts, never with the program.
//
// Everything the driver knows of the page is in kPageScript: the elements it reads (the QR code's
// text, the pairing code, the chat list, the compose box) and the ones it clicks. The driver polls
// that script and moves through the sign-in, sends and logout by what it reports. Nothing of what
// passes through (numbers, texts, folders) is ever logged, and the page's own console is dropped.
#include "app/platform/plugins/whatsapp_web_plugin.h"
#include "app/modules/shell/kit/controllers/whatsapp_web_steps.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonObject>
#include <QLockFile>
#include <QObject>
#include <QOpenGLContext>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <chrono>
#include <memory>

// QtGui's setter of the context that QtWebEngine shares (exported, declared only in its private
// headers). A program that links QtWebEngine gets it made before its application object; a plugin
// loaded later has to make it itself, before the first profile.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace kemora {

namespace {

using namespace std::chrono_literals;

void ensureSharedContext() {
    if (QOpenGLContext::globalShareContext()) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();  // without a GPU it stays invalid, and the engine renders in software
    qt_gl_set_global_share_context(context);
}

// How long a start may wait for the page and the sign-in, and a send for the chat and its tick.
constexpr auto kSignInTime = 10min;
constexpr auto kSendTime = 90s;
constexpr auto kLogoutTime = 20s;
constexpr auto kPoll = 400ms;
constexpr auto kWatch = 2s;

// The steps the driver runs in the page, in the page's isolated world (the page's own scripts never
// see them). Each returns a JSON text.
//   state        what the page shows: {ready, qr, linkCode}; clicks an expired QR code's reload
//   pair(number) one step of the sign-in by phone number: {stage}
//   compose      in a chat opened for a send: {invalid, signedOut, clicked, before}
//   sent(before) {done} once the compose box is empty and the new message has left
//   logout       one step of the logout: {stage}
constexpr auto kPageScript = R"JS(
(function (step, arg) {
  'use strict';
  const one = (s) => document.querySelector(s);
  const texts = (e) => [(e.textContent || '').trim(), (e.getAttribute('aria-label') || '').trim()];
  // The innermost element among `sel` whose text or label is one of `wanted`.
  const byText = (sel, wanted, root) => Array.from((root || document).querySelectorAll(sel))
      .filter((e) => texts(e).some((t) => wanted.includes(t))).pop();
  const chats = () => one('#pane-side') || one('[aria-label="Chat list"]');
  const qrBox = () => one('[data-ref]');
  const composer = () => one('footer [contenteditable="true"]');
  const sendButton = () => {
    const icon = one('footer [data-icon="send"]') || one('[data-icon="send"]');
    return (icon && (icon.closest('button') || icon.closest('[role="button"]') || icon)) ||
        one('button[aria-label="Send"]');
  };
  const outgoing = () => document.querySelectorAll('.message-out');
  const dialogs = () => Array.from(document.querySelectorAll('[role="dialog"], [data-animate-modal-popup]'));
  const state = () => {
    const box = qrBox();
    const code = one('[data-link-code]');
    if (box) {
      const reload = box.querySelector('button, [role="button"]');
      if (reload) reload.click();
    }
    return {
      ready: !!chats(),
      qr: box ? (box.getAttribute('data-ref') || '') : '',
      linkCode: code ? (code.getAttribute('data-link-code') || '').split(',').join('') : '',
    };
  };
  const setValue = (input, value) => {
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    input.focus();
    setter.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
    input.dispatchEvent(new Event('change', { bubbles: true }));
  };
  switch (step) {
  case 'state':
    return JSON.stringify(state());
  case 'pair': {
    if (one('[data-link-code]')) return JSON.stringify({ stage: 'code' });
    const input = one('input[aria-label="Type your phone number."]') || one('input[type="tel"]') ||
        one('input[type="text"]');
    if (!input) {
      const link = byText('[role="button"], button, a, span, div',
                          ['Link with phone number', 'Log in with phone number']);
      if (link) link.click();
      return JSON.stringify({ stage: link ? 'link' : 'none' });
    }
    if (input.value.replace(/\D/g, '') !== arg) {
      setValue(input, '+' + arg);
      return JSON.stringify({ stage: 'typed' });
    }
    const next = byText('button, [role="button"]', ['Next']);
    if (next) next.click();
    return JSON.stringify({ stage: next ? 'next' : 'input' });
  }
  case 'compose': {
    const invalid = dialogs().some((d) => /invalid/i.test(d.textContent || ''));
    if (invalid) return JSON.stringify({ invalid: true });
    if (qrBox() && !chats()) return JSON.stringify({ signedOut: true });
    const box = composer();
    const button = sendButton();
    if (!box || !button || !(box.textContent || '').trim()) return JSON.stringify({});
    const before = outgoing().length;
    button.click();
    return JSON.stringify({ clicked: true, before: before });
  }
  case 'sent': {
    const box = composer();
    const out = outgoing();
    const last = out.length ? out[out.length - 1] : null;
    const left = !!last && out.length > arg && !last.querySelector('[data-icon="msg-time"]');
    return JSON.stringify({ done: !!box && !(box.textContent || '').trim() && left });
  }
  case 'logout': {
    if (!chats()) return JSON.stringify({ stage: 'done' });
    // `arg` is the step clicked last: a confirmation or a menu is not clicked twice in a row (the
    // page may be slow to answer the first click, and a second one would undo it).
    for (const d of dialogs()) {
      const confirm = byText('button, [role="button"]', ['Log out'], d);
      if (confirm) {
        if (arg !== 'confirm') confirm.click();
        return JSON.stringify({ stage: 'confirm' });
      }
    }
    const item = byText('li, [role="button"], [role="menuitem"]', ['Log out']);
    if (item) {
      if (arg !== 'item') item.click();
      return JSON.stringify({ stage: 'item' });
    }
    const icon = one('[data-icon="menu"]');
    const menu = one('[aria-label="Menu"]') || one('[title="Menu"]') ||
        (icon && (icon.closest('button') || icon.closest('[role="button"]') || icon));
    if (menu && arg !== 'menu') menu.click();
    return JSON.stringify({ stage: menu ? 'menu' : 'none' });
  }
  }
  return '{}';
})
)JS";

QString pageStep(const QString& step, const QJsonValue& arg = QJsonValue()) {
    return whatsapp_web::stepCall(QString::fromUtf8(kPageScript), step, arg);
}

// The page keeps its console to itself (it would print what the page holds), and its main frame
// stays on the WhatsApp Web site.
class WhatsappWebPage final : public QWebEnginePage {
public:
    WhatsappWebPage(QWebEngineProfile* profile, QUrl home, QObject* parent)
        : QWebEnginePage(profile, parent), m_home(std::move(home)) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame || url.scheme() == QLatin1String("about")) return true;
        return url.scheme() == m_home.scheme() && url.host() == m_home.host() && url.port() == m_home.port();
    }

private:
    QUrl m_home;
};

// One start of the browser: profile, page and window, with the lock that keeps a second browser off
// the same profile folder.
struct Session {
    WhatsappConnectOptions options;
    std::unique_ptr<QLockFile> lock;
    QWebEngineProfile* profile = nullptr;
    QWebEngineView* view = nullptr;
    QPointer<QWebEnginePage> page;
    bool closed = false;
    bool ready = false;    // the chats are shown: signed in
    bool crashed = false;  // the page's process ended
    int loads = 0;         // page loads finished
    bool lastLoadOk = false;
    whatsapp_web::Prompts prompts;  // the QR and pairing codes handed to the bot
    bool loggingOut = false;        // what the page shows from now on is the logout's, not a lost sign-in
    quint64 nextTicket = 0;         // sends take turns on the one page
    quint64 serving = 0;

    void event(WhatsappEvent e) const {
        if (!closed && options.onEvent) options.onEvent(e);
    }
};

QString profileInUse() {
    // The bot recognises a browser that cannot start on its profile by this text.
    return QStringLiteral("Exception: Websocket url not found");
}

// The timers and page answers that the driver's coroutines wait on. It goes first when the driver
// is destroyed, so that no waiting coroutine resumes into a driver being taken apart.
class Relay final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void answered(quint64 id, const QVariant& value);
};

class QtWebEngineWhatsappDriver final : public WhatsappWebDriver {
public:
    explicit QtWebEngineWhatsappDriver(QUrl home) : m_home(std::move(home)) {
        // The engine ends with the application object, before the bot (which lives to the end of
        // the run): the browser closes when the program leaves its event loop.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, m_relay.get(),
                         [this] { closeSession(); });
    }
    ~QtWebEngineWhatsappDriver() override {
        m_relay.reset();
        closeSession();
    }

    QCoro::Task<QString> connect(WhatsappConnectOptions options) override {
        // A restart replaces the browser of an earlier start.
        closeSession();
        auto s = std::make_shared<Session>();
        s->options = std::move(options);
        m_session = s;
        s->event(WhatsappEvent::initializing);
        const QString folder = s->options.sessionDir;
        if (folder.isEmpty() || !QDir(folder).exists()) {
            closeSession();
            co_return QStringLiteral("no session folder");
        }
        s->lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("kemora-browser.lock")));
        s->lock->setStaleLockTime(0);  // a lock whose process has gone is stale at once
        if (!s->lock->tryLock(0)) {
            s->lock.reset();
            closeSession();
            co_return profileInUse();
        }
        s->event(WhatsappEvent::connectingChrome);
        openBrowser(*s);
        s->event(WhatsappEvent::connectingWhatsapp);
        s->page->load(m_home);

        const QDeadlineTimer deadline(kSignInTime);
        bool announced = false;
        const bool pairing = s->options.pairingPhone.has_value();
        const QString number = pairing ? whatsapp_web::phoneDigits(*s->options.pairingPhone) : QString();
        for (;;) {
            co_await pause(kPoll);
            if (s->closed) co_return QStringLiteral("the browser was closed");
            QString failure;
            if (s->crashed)
                failure = QStringLiteral("the WhatsApp Web page stopped");
            else if (s->loads > 0 && !s->lastLoadOk && !announced)
                failure = QStringLiteral("WhatsApp Web did not load");
            else if (deadline.hasExpired())
                failure = QStringLiteral("no sign-in in time");
            else if (pairing && number.isEmpty())
                failure = QStringLiteral("no phone number to pair");
            if (!failure.isEmpty()) {
                closeSession();
                co_return failure;
            }
            if (s->loads == 0) continue;
            if (!announced) {
                s->event(WhatsappEvent::waitingForLogin);
                announced = true;
            }
            const whatsapp_web::PageState st =
                whatsapp_web::readState(co_await run(s, pageStep(QStringLiteral("state"))));
            if (s->closed) co_return QStringLiteral("the browser was closed");
            if (st.ready) {
                if (s->prompts.prompted && !pairing) s->event(WhatsappEvent::authenticated);
                s->ready = true;
                s->event(WhatsappEvent::connecting);
                s->event(WhatsappEvent::connected);
                auto watching = watch(s);
                Q_UNUSED(watching);
                co_return QString();
            }
            if (pairing)
                co_await pairStep(s, st, number);
            else
                handQr(*s, st);
        }
    }

    QCoro::Task<QString> sendMessage(QString phone, QString text) override {
        auto s = m_session;
        if (!s || s->closed || !s->ready) co_return QStringLiteral("not connected");
        const QString number = whatsapp_web::phoneDigits(phone);
        if (number.isEmpty()) co_return QStringLiteral("invalid number");
        // One send at a time, in the order they came: each one opens its chat in the page.
        const quint64 ticket = s->nextTicket++;
        while (s->serving != ticket) {
            co_await pause(kPoll);
            if (s->closed) co_return QStringLiteral("not connected");
        }
        const QString error = co_await sendNow(s, number, text);
        ++s->serving;
        co_return error;
    }

    QCoro::Task<> logout() override {
        auto s = m_session;
        if (s) s->loggingOut = true;
        if (s && !s->closed && s->ready && s->page) {
            const QDeadlineTimer deadline(kLogoutTime);
            QString last;
            int unchanged = 0;
            while (!s->closed && !deadline.hasExpired()) {
                // A menu click the page has not answered in a few polls is tried again; the
                // confirmation is clicked once.
                const QString skip = unchanged < 10 || last == QLatin1String("confirm") ? last : QString();
                const QString stage =
                    whatsapp_web::readStage(co_await run(s, pageStep(QStringLiteral("logout"), skip)));
                if (s->closed || stage == QLatin1String("done")) break;
                unchanged = stage == last && unchanged < 10 ? unchanged + 1 : 0;
                last = stage;
                co_await pause(kPoll);
            }
            s->ready = false;
            s->event(WhatsappEvent::loggedOut);
        }
        // A logged-out profile is of no more use, and its folder is deleted next: the browser lets
        // go of it first.
        closeSession();
    }

    QCoro::Task<> disconnect() override {
        closeSession();
        co_return;
    }

    void closeBrowser() override { closeSession(); }

    bool isConnected() const override {
        return m_session && !m_session->closed && m_session->ready && !m_session->crashed;
    }

private:
    void openBrowser(Session& s) {
        // A profile by storage name, then pointed at the business's folder: the sign-in is kept there.
        // The engine leaves a small settings folder under the name in the program's data folder, so
        // the name is the same for every start (another only while two browsers are open at once).
        s.profile = new QWebEngineProfile(freeStorageName());
        s.profile->setPersistentStoragePath(s.options.sessionDir);
        s.profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
        // Pages opened for sends carry the number and the text in their address: none of them is
        // written to a disk cache.
        s.profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        // The engine's own token would mark the browser as unknown; the Chrome version it is built on stays.
        static const QRegularExpression engineToken(QStringLiteral(" QtWebEngine/\\S+"));
        s.profile->setHttpUserAgent(s.profile->httpUserAgent().remove(engineToken));
        s.view = new QWebEngineView();
        s.view->setWindowTitle(QStringLiteral("WhatsApp"));
        s.view->setAttribute(Qt::WA_QuitOnClose, false);  // the program quits with its own window
        auto* page = new WhatsappWebPage(s.profile, m_home, s.view);
        s.page = page;
        s.view->setPage(page);
        Session* raw = &s;
        QObject::connect(page, &QWebEnginePage::loadFinished, page, [raw](bool ok) {
            ++raw->loads;
            raw->lastLoadOk = ok;
        });
        QObject::connect(page, &QWebEnginePage::renderProcessTerminated, page, [raw] {
            raw->crashed = true;
            if (raw->ready) {
                raw->ready = false;
                raw->event(WhatsappEvent::disconnected);
            }
        });
        // Headless is a window never shown; the page still runs in it.
        if (!s.options.headless) {
            s.view->resize(1100, 800);
            s.view->show();
        }
    }

    static QSet<QString>& storageNamesInUse() {
        static QSet<QString> names;
        return names;
    }
    static QString freeStorageName() {
        QString name = QStringLiteral("kemora-whatsapp");
        for (int n = 2; storageNamesInUse().contains(name); ++n) name = QStringLiteral("kemora-whatsapp-%1").arg(n);
        storageNamesInUse().insert(name);
        return name;
    }

    void closeSession() {
        auto s = std::move(m_session);
        if (!s) return;
        s->closed = true;
        s->ready = false;
        // The page goes before its profile, and the profile before the lock, so that the next start
        // on this folder (or its deletion) finds it let go of.
        if (s->view) {
            s->view->disconnect();
            delete s->view;
            s->view = nullptr;
        }
        if (s->profile) storageNamesInUse().remove(s->profile->storageName());
        delete s->profile;
        s->profile = nullptr;
        s->lock.reset();
    }

    // After the start: reports a sign-in lost on the phone (the page asks for a QR code again) or a
    // page that stopped, hands the new QR codes, and reports the sign-in when it comes back.
    QCoro::Task<> watch(std::shared_ptr<Session> s) {
        while (!s->closed) {
            co_await pause(kWatch);
            if (s->closed || s->crashed) co_return;
            if (s->serving != s->nextTicket) continue;  // a send has the page
            if (s->loggingOut) co_return;
            const QJsonObject answer = co_await run(s, pageStep(QStringLiteral("state")));
            if (s->closed || s->loggingOut || answer.isEmpty()) continue;
            const whatsapp_web::PageState st = whatsapp_web::readState(answer);
            switch (whatsapp_web::signInChange(s->ready, st)) {
                case whatsapp_web::SignIn::lost:
                    s->ready = false;
                    s->event(WhatsappEvent::disconnected);
                    break;
                case whatsapp_web::SignIn::back:
                    s->ready = true;
                    s->event(WhatsappEvent::connected);
                    break;
                case whatsapp_web::SignIn::unchanged:
                    break;
            }
            if (!s->ready) handQr(*s, st);
        }
    }

    static void tell(Session& s, const whatsapp_web::Prompts::Told& told) {
        for (WhatsappEvent e : told.events) s.event(e);
        if (told.qr && !s.closed && s.options.onQrCode) s.options.onQrCode(*told.qr);
        if (told.linkCode && !s.closed && s.options.onLinkCode) s.options.onLinkCode(*told.linkCode);
    }

    static void handQr(Session& s, const whatsapp_web::PageState& st) { tell(s, s.prompts.qrState(st)); }

    QCoro::Task<> pairStep(std::shared_ptr<Session> s, const whatsapp_web::PageState& st, const QString& number) {
        whatsapp_web::Prompts::Told told;
        const bool shown = s->prompts.linkState(st, told);
        tell(*s, told);
        // A code on show, or (one gone, a new one follows) once the number went off: the page only
        // shows codes for it.
        if (shown || s->prompts.prompted) co_return;
        const QString stage = whatsapp_web::readStage(co_await run(s, pageStep(QStringLiteral("pair"), number)));
        if (stage == QLatin1String("next")) {
            s->prompts.prompted = true;
            s->event(WhatsappEvent::waitingForPhoneLink);
        }
    }

    QCoro::Task<QString> sendNow(std::shared_ptr<Session> s, const QString& number, const QString& text) {
        if (s->closed || !s->ready || !s->page) co_return QStringLiteral("not connected");
        const QUrl chat = whatsapp_web::sendAddress(m_home, number, text);
        const int loadsBefore = s->loads;
        s->page->load(chat);
        const QDeadlineTimer deadline(kSendTime);
        int before = -1;
        QString error;
        while (error.isEmpty()) {
            co_await pause(kPoll);
            if (s->closed) co_return QStringLiteral("not connected");
            if (s->crashed) co_return QStringLiteral("the WhatsApp Web page stopped");
            if (deadline.hasExpired()) {
                error = QStringLiteral("timed out");
                break;
            }
            if (s->loads == loadsBefore) continue;
            if (before < 0) {
                const whatsapp_web::Compose st =
                    whatsapp_web::readCompose(co_await run(s, pageStep(QStringLiteral("compose"))));
                if (st.kind == whatsapp_web::Compose::invalidNumber)
                    error = QStringLiteral("invalid number");
                else if (st.kind == whatsapp_web::Compose::signedOut) {
                    error = QStringLiteral("not connected");
                    if (s->ready) {
                        s->ready = false;
                        s->event(WhatsappEvent::disconnected);
                    }
                } else if (st.kind == whatsapp_web::Compose::clicked)
                    before = st.before;
            } else {
                if (whatsapp_web::readSent(co_await run(s, pageStep(QStringLiteral("sent"), before)))) break;
            }
        }
        // The chat's address holds the text: it is not kept in the page's history.
        if (!s->closed && s->page) s->page->history()->clear();
        co_return error;
    }

    // Runs a page step; an empty object when the page is gone or does not answer.
    QCoro::Task<QJsonObject> run(std::shared_ptr<Session> s, QString script) {
        if (s->closed || !s->page || !m_relay) co_return QJsonObject();
        const quint64 id = ++m_calls;
        QPointer<Relay> relay = m_relay.get();
        // The answer is passed on from the event loop, never from inside the page's own call: a step
        // may close the browser as soon as it has its answer.
        s->page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [relay, id](const QVariant& value) {
            if (!relay) return;
            QMetaObject::invokeMethod(
                relay,
                [relay, id, value] {
                    if (relay) Q_EMIT relay->answered(id, value);
                },
                Qt::QueuedConnection);
        });
        for (;;) {
            const auto answer = co_await qCoro(m_relay.get(), &Relay::answered, 30s);
            if (!answer) co_return QJsonObject();
            if (std::get<0>(*answer) == id) co_return whatsapp_web::readAnswer(std::get<1>(*answer));
        }
    }

    // Waits on a timer of the relay: a driver destroyed meanwhile never resumes the waiting coroutine.
    QCoro::Task<> pause(std::chrono::milliseconds time) {
        if (!m_relay) co_await std::suspend_always{};
        auto* timer = new QTimer(m_relay.get());
        timer->setSingleShot(true);
        timer->start(time);
        co_await timer;
        timer->deleteLater();
    }

    QUrl m_home;
    std::unique_ptr<Relay> m_relay = std::make_unique<Relay>();
    std::shared_ptr<Session> m_session;
    quint64 m_calls = 0;
};

}  // namespace

class WhatsappWebPlugin final : public QObject, public plugins::WhatsappWebDriverPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KEMORA_WHATSAPP_WEB_PLUGIN_IID)
    Q_INTERFACES(kemora::plugins::WhatsappWebDriverPlugin)
public:
    std::unique_ptr<WhatsappWebDriver> createDriver(const QUrl& home) override {
        ensureSharedContext();
        return std::make_unique<QtWebEngineWhatsappDriver>(home);
    }
};

}  // namespace kemora

#include "whatsapp_web_plugin.moc"
