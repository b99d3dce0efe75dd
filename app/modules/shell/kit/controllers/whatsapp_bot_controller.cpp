#include "app/modules/shell/kit/controllers/whatsapp_bot_controller.h"

#include "app/helpers/shared_pref.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kemora {

namespace {

// The session's progress lines are diagnostics: a release build keeps them off unless asked for.
#ifdef NDEBUG
Q_LOGGING_CATEGORY(lcBotEvents, "kemora.whatsappbot.events", QtWarningMsg)
#else
Q_LOGGING_CATEGORY(lcBotEvents, "kemora.whatsappbot.events")
#endif

void makeOwnerOnly(const QString& path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Creates the folder (and its missing parents) readable by its owner only.
bool ensureFolder(const QString& path) {
    if (!QDir().mkpath(path)) return false;
    makeOwnerOnly(path);
    return true;
}

}  // namespace

WhatsappBotController::WhatsappBotController(QObject* parent) : Controller(parent), m_driver(whatsapp_web::create()) {}

WhatsappBotController::~WhatsappBotController() {
    WhatsappBot::uninstall(&m_door);
}

std::function<void()>& WhatsappBotController::statusDialogHook() {
    static std::function<void()> hook;
    return hook;
}

QString WhatsappBotController::sessionsRoot() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Kemora/.whatsapp"));
}

QString WhatsappBotController::browserFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Kemora/.chrome"));
}

bool WhatsappBotController::isSafeBusinessId(const QString& id) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return safe.match(id).hasMatch();
}

QString WhatsappBotController::couldNotStartText() {
    return QStringLiteral("The WhatsApp bot could not start");
}

QString WhatsappBotController::profileInUseText() {
    return QStringLiteral(
        "Multiple WhatsApp windows are active, please close all windows and try again, if issue persists "
        "please clear cookies and try again");
}

void WhatsappBotController::onInit() {
    WhatsappBot::install(&m_door);
    auto launched = start();
    Q_UNUSED(launched);
}

void WhatsappBotController::onClose() {
    WhatsappBot::uninstall(&m_door);
    // The browser closes; the session folder stays, so the business's next session is signed in.
    if (whatsappClient) {
        auto closing = whatsappClient->disconnect();
        Q_UNUSED(closing);
        whatsappClient->closeBrowser();
    }
}

QCoro::Task<> WhatsappBotController::start() {
    QPointer<WhatsappBotController> self(this);
    const bool folders = co_await setDirectory();
    if (!self) co_return;
    if (!folders) {
        errors.append(QStringLiteral("No business to keep a WhatsApp session for"));
        co_return;
    }
    const std::optional<bool> stored = SharedPref::readBool(headlessKey());
    isHeadless.set(!(stored.has_value() && !*stored));
    m_started = true;
    auto launched = initWhatsappBot(true);
    Q_UNUSED(launched);
}

QCoro::Task<bool> WhatsappBotController::setDirectory() {
    SessionState* state = SessionState::current();
    const QString id = state ? state->business.value().id.value_or(QString()) : QString();
    // The id names a folder: anything that could climb out of the sessions root is refused.
    if (!isSafeBusinessId(id)) co_return false;
    const QString session = QDir(sessionsRoot()).filePath(id);
    const QString browser = browserFolder();
    if (!ensureFolder(sessionsRoot()) || !ensureFolder(session) || !ensureFolder(browser)) co_return false;
    sessionDir = session;
    puppeterDir = browser;
    co_return true;
}

QCoro::Task<> WhatsappBotController::initWhatsappBot(bool isFirstStart) {
    QPointer<WhatsappBotController> self(this);
    const QString phone = phoneController.text.value().trimmed();
    if (!isFirstStart && loginMode.value() == QLatin1String("Code") && phone.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter phone number"));
        co_return;
    }
    if (sessionDir.isEmpty()) {
        // No business folder (refused id): nothing is started, and the dialog says why.
        errors.append(QStringLiteral("No business to keep a WhatsApp session for"));
        co_return;
    }
    if (!QDir(sessionDir).exists()) ensureFolder(sessionDir);
    isLoading.set(true);
    WhatsappConnectOptions options;
    options.browserDir = puppeterDir;
    options.headless = isHeadless.value();
    if (loginMode.value() == QLatin1String("Code")) options.pairingPhone = phone;
    options.sessionDir = sessionDir;
    options.onEvent = [self](WhatsappEvent e) {
        if (self) self->onEvent(e);
    };
    options.onLinkCode = [self](const QString& code) {
        if (self) self->linkCode.set(code);
    };
    options.onQrCode = [self](const QString& text) {
        if (!self) return;
        self->qrCode.set(text);
        self->isLoading.set(false);
    };
    WhatsappWebDriver* driver = m_driver.get();
    const QString error = co_await driver->connect(std::move(options));
    if (!self) co_return;
    if (error.isEmpty()) {
        whatsappClient = driver;
        isLoading.set(false);
        co_return;
    }
    if (error == profileInUseError()) {
        snackbarV2(AlertType::warning, profileInUseText(), {.duration = 60});
        errors.append(profileInUseText());
    } else if (error == whatsapp_web::unavailableText()) {
        // Not a passing failure: this build cannot drive WhatsApp Web at all.
        snackbarV2(AlertType::error, error);
        errors.append(error);
    } else {
        // Any other failure (no sign-in in time, the browser gone): said, in its own words where
        // it has some.
        const QString text = error.trimmed().isEmpty() ? couldNotStartText() : error.trimmed();
        snackbarV2(AlertType::error, text);
        errors.append(text);
    }
    isLoading.set(false);
}

void WhatsappBotController::onEvent(WhatsappEvent event) {
    switch (event) {
        case WhatsappEvent::disconnected:
            qCDebug(lcBotEvents) << "Whatsapp disconnected";
            isConnected.set(false);
            snackbarV2(AlertType::error, QStringLiteral("WhatsApp disconnected"));
            break;
        case WhatsappEvent::connected:
            qCDebug(lcBotEvents) << "Whatsapp connected";
            isConnected.set(true);
            snackbarV2(AlertType::success, QStringLiteral("WhatsApp connected successfully"));
            break;
        case WhatsappEvent::authenticated:
            qCDebug(lcBotEvents) << "Whatsapp authenticated";
            isConnected.set(true);
            break;
        case WhatsappEvent::waitingForQrScan:
            qCDebug(lcBotEvents) << "Whatsapp waiting for qr scan";
            break;
        case WhatsappEvent::connectingChrome:
            qCDebug(lcBotEvents) << "Whatsapp connecting chrome";
            break;
        case WhatsappEvent::initializing:
            qCDebug(lcBotEvents) << "Whatsapp initializing";
            break;
        case WhatsappEvent::waitingForLogin:
            qCDebug(lcBotEvents) << "Whatsapp waiting for login";
            isWaitingForLogin.set(true);
            isLoading.set(false);
            break;
        case WhatsappEvent::connectingWhatsapp:
            qCDebug(lcBotEvents) << "Whatsapp connecting whatsapp";
            snackbarV2(AlertType::info, QStringLiteral("WhatsApp is connecting with server"));
            break;
        case WhatsappEvent::downloadingChrome:
            qCDebug(lcBotEvents) << "Whatsapp downloading chrome";
            snackbarV2(AlertType::info, QStringLiteral("Downloading dependencies"));
            break;
        case WhatsappEvent::linkCodeChanged:
            qCDebug(lcBotEvents) << "Whatsapp auth code change";
            linkCode.set(QString());
            break;
        default:
            break;
    }
}

QCoro::Task<> WhatsappBotController::sendMessage(QString phone, QString text) {
    QPointer<WhatsappBotController> self(this);
    WhatsappWebDriver* client = whatsappClient;
    if (!client) {
        // Not signed in yet (or this build cannot drive WhatsApp Web): nothing goes out; the log says so.
        WhatsappBot::logSendError(QStringLiteral("the WhatsApp bot is not signed in"));
        co_return;
    }
    const QString error = co_await client->sendMessage(std::move(phone), std::move(text));
    if (!self) co_return;
    if (error.isEmpty())
        snackbarV2(AlertType::success, WhatsappBot::sentText());
    else
        WhatsappBot::logSendError(error);
}

QCoro::Task<> WhatsappBotController::logoutHandler(bool logout) {
    QPointer<WhatsappBotController> self(this);
    isLoading.set(true);
    WhatsappWebDriver* client = whatsappClient;
    if (logout) {
        if (client) co_await client->logout();
        if (!self) co_return;
        co_await cleanDirectory(false);
        if (!self) co_return;
    }
    if (client) {
        co_await client->disconnect();
        if (!self) co_return;
        client->closeBrowser();
    }
    isConnected.set(client ? client->isConnected() : false);
    isLoading.set(false);
}

bool WhatsappBotController::mayRemove(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(sessionsRoot()).canonicalFilePath();
    const QString browser = QFileInfo(browserFolder()).canonicalFilePath();
    const bool inSessions =
        !root.isEmpty() && canonical.startsWith(root + QLatin1Char('/')) && canonical.size() > root.size() + 1;
    const bool isBrowser = !browser.isEmpty() && canonical == browser;
    return !canonical.isEmpty() && (inSessions || isBrowser);
}

bool WhatsappBotController::removeInside(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    if (!mayRemove(path)) return false;
    return QDir(QFileInfo(path).canonicalFilePath()).removeRecursively();
}

QCoro::Task<> WhatsappBotController::cleanDirectory(bool withBrowser) {
    QPointer<WhatsappBotController> self(this);
    // Without a business folder there is nothing of this business to delete (and never the root).
    QStringList folders;
    if (!sessionDir.isEmpty()) folders << sessionDir;
    if (withBrowser && !puppeterDir.isEmpty()) folders << puppeterDir;
    // A browser that has just closed lets go of its profile's files a moment later and may write one
    // more meanwhile: a deletion that left the folder behind is tried again, for a few seconds.
    for (int attempt = 0;; ++attempt) {
        bool left = false;
        for (const QString& folder : std::as_const(folders))
            if (!removeInside(folder) && QFileInfo::exists(folder) && mayRemove(folder)) left = true;
        if (!left || attempt == 25) co_return;
        co_await QCoro::sleepFor(std::chrono::milliseconds(200));
        if (!self) co_return;
    }
}

QCoro::Task<> WhatsappBotController::refreshQrCode(bool clearCache) {
    QPointer<WhatsappBotController> self(this);
    isLoading.set(true);
    co_await logoutHandler(true);
    if (!self) co_return;
    if (clearCache) {
        co_await cleanDirectory(true);
        if (!self) co_return;
        isLoading.set(false);
        snackbarV2(AlertType::success, QStringLiteral("Cache repaired successfully"));
        co_return;
    }
    isLoading.set(false);
    auto launched = initWhatsappBot(false);
    Q_UNUSED(launched);
}

QCoro::Task<> WhatsappBotController::changeHeadlessMode() {
    isLoading.set(true);
    isHeadless.set(!isHeadless.value());
    SharedPref::writeBool(headlessKey(), isHeadless.value());
    isLoading.set(false);
    co_return;
}

void WhatsappBotController::getWhatsappBotStatusDialog() {
    if (statusDialogHook()) statusDialogHook()();
}

}  // namespace kemora
