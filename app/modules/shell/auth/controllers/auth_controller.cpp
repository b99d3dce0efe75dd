/*
 * Drives sign-in from the stored session list to the landing page. start() reads the list with
 * sessionInit and goes on to checkLoginV2, whose runCheck asks the server about the default
 * session, fills UserstateController and navigates. getOtp and submitOtp handle the one-time code;
 * sessionHandler then saves the session, sets the sign-in mark and repeats the same read and
 * check, as does choosing a saved session. The controller can be destroyed while a coroutine
 * waits, so methods that use members after an await hold a QPointer and test it first.
 */
#include "app/modules/shell/auth/controllers/auth_controller.h"

#include "app/data/api/services/auth_services.h"
#include "app/data/models/location_model.h"
#include "app/modules/shell/auth/controllers/sign_in_answers.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_store.h"
#include "app/session/ui/startup_helper.h"
#include "app/session/ui/userstate_controller.h"

#include <QJsonDocument>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>

namespace kemora {

namespace {
const QString& kHrm = sign_in::kHrmUser;
const QString& kBackOffice = sign_in::kBackOfficeUser;
}  // namespace

AuthController::AuthController(QObject* parent) : Controller(parent), m_ticker(new QTimer(this)) {
    countryCodeController.setText(QStringLiteral("+91"));
    userstateController = Registry::instance().find<UserstateController>();
    m_ticker->setInterval(timing::scaled(1000));
    connect(m_ticker, &QTimer::timeout, this, [this] {
        // The second test sees the value just set, so the tick that takes the countdown from 1 to
        // 0 also stops the timer; it never goes below zero.
        if (countdown.value() > 0) countdown.set(countdown.value() - 1);
        if (countdown.value() <= 0) m_ticker->stop();
    });
}

AuthController::~AuthController() = default;

void AuthController::onReady() {
    start();
}

// m_started is set before the first await, so a second call returns at once even while the first
// is still waiting. m_startDone follows only when both steps have ended, whatever their outcome.
QCoro::Task<> AuthController::start() {
    if (m_started) co_return;
    m_started = true;
    storage = &SecureStore::instance();
    QPointer<AuthController> self(this);
    co_await sessionInit();
    if (!self) co_return;
    co_await checkLoginV2();
    if (self) m_startDone = true;
}

// A failed read leaves the shown sessions as they were and clears m_listReadOk, which makes
// storeSessions refuse to write until a later read succeeds.
QCoro::Task<> AuthController::sessionInit() {
    if (!storage) storage = &SecureStore::instance();
    QPointer<AuthController> self(this);
    auto read = SessionStore::read(storage);
    StoredSessions stored = co_await std::move(read);
    if (!self) co_return;
    m_listReadOk = stored.ok;
    if (!stored.ok) {
        isLoading.set(false);
        co_return;
    }
    m_unreadable = stored.unreadable;
    sessions.assign(stored.sessions);
}

// Wraps runCheck so that isLoading is cleared in one place, whichever of its many early returns is
// taken.
QCoro::Task<> AuthController::checkLoginV2() {
    isLoading.set(true);
    QPointer<AuthController> self(this);
    co_await runCheck();
    if (self) isLoading.set(false);
}

// Works on the first session marked as default, and only when the sign-in mark can be read.
// Without a mark the session stays empty and the method ends quietly, leaving the user on the
// saved sessions page.
QCoro::Task<> AuthController::runCheck() {
    QPointer<AuthController> self(this);
    UserstateController* state = userstateController;
    if (!state) co_return;
    SessionModel session;
    auto readLogin = storage->read(QString::fromLatin1(SessionStore::kIsLogin));
    const SecureStore::Result isLogin = co_await std::move(readLogin);
    if (!self) co_return;
    // Only the success of the read counts; the stored value itself is not compared.
    const bool loggedIn = isLogin.ok();
    if (loggedIn) {
        for (const SessionModel& s : sessions) {
            if (s.isDefault.value_or(false)) {
                session = s;
                break;
            }
        }
    }
    const QString key = session.authKey.value_or(QString());
    const QString type = session.userType.value_or(QString());
    // A missing key, the key "0" or a missing type means there is nothing to verify. With the mark
    // present the login page opens, so the user can sign in again.
    if (key.isEmpty() || key == QLatin1String("0") || type.isEmpty()) {
        if (loggedIn) openLoginPage();
        co_return;
    }
    // The stored key and type are in the session state before the server is asked; a positive
    // answer then replaces the key with its own token.
    state->token.set(key);
    state->userType.set(type);

    auto call = Services::verifyLogin(session.businessId.value_or(QString()), getId());
    const ApiAnswer answer = co_await std::move(call);
    // No answer ends the check without a message here and without navigating.
    if (!self || !answer) co_return;
    const sign_in::CheckAnswer checked = sign_in::readCheckAnswer(*answer, type);
    if (checked.kind != sign_in::CheckAnswer::Kind::signedIn) {
        snackbarV2(AlertType::error, checked.message);
        if (checked.device) openDevicePage(*checked.device);
        co_return;
    }
    state->token.set(checked.token);
    // Parts absent from the answer leave the present state untouched. The business and locations
    // are set before setDeafultLocation and handleModuleControllers, so both run with the new
    // values in place.
    if (checked.business) state->business.set(*checked.business);
    if (checked.locations) state->allLocations.assign(*checked.locations);
    if (checked.businessSettings) state->businessSettings.set(*checked.businessSettings);
    state->setDeafultLocation();
    state->handleModuleControllers(false);

    state->user.set(checked.user);
    if (checked.hrmUser) state->hrmUser.set(*checked.hrmUser);
    // A user sent to registration lands there directly, skipping the start-up loading and initial
    // services below.
    if (checked.route == QLatin1String("/business-registration")) {
        landOn(checked.route);
        co_return;
    }
    StartupHelper::handleLoading(type);
    // Started but not awaited, so the landing page opens without waiting for the services to
    // finish.
    auto services = state->initialServices();
    Q_UNUSED(services);
    landOn(checked.route);
}

Services::Device AuthController::getId() {
    const QString release = QSysInfo::kernelVersion();
    return {.platform = QStringLiteral("windows"),
            .info = QString::fromLatin1(QSysInfo::machineUniqueId()),
            .osVersion = release.isEmpty() ? QStringLiteral("N/A") : release,
            .deviceModel = QStringLiteral("N/A")};
}

// For example, "+91" and "12345" give "9112345".
QString AuthController::fullNumber() const {
    QString code = countryCodeController.text.value();
    code.remove(QLatin1Char('+'));
    return code + phoneController.text.value();
}

// Refuses to run while anything else is loading, so a double press sends one code. An empty number
// or a failed send falls through to the end, where isLoading is cleared.
QCoro::Task<> AuthController::getOtp() {
    if (isLoading.value()) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while loading"));
        co_return;
    }
    isLoading.set(true);
    QPointer<AuthController> self(this);
    if (phoneController.text.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a valid Phone Number"));
    } else {
        auto call = Services::loginGetOtp(fullNumber(), userType.value());
        const bool sent = co_await std::move(call);
        if (!self) co_return;
        if (sent) {
            snackbarV2(AlertType::success, QStringLiteral("OTP Has been sent via WhatsApp"));
            otpController.clear();
            // Every code sent gets its own full wait before "Resend OTP".
            countdown.set(kCountdownStart);
            // When the timer is still running from an earlier code this does nothing, and that
            // timer goes on counting down from the fresh 30.
            startCountdown();
            openVerifyPage();
        }
    }
    isLoading.set(false);
}

// Checks the code with the server, then leaves saving and landing to sessionHandler. A code
// shorter than 6 characters is turned down without a request.
QCoro::Task<> AuthController::submitOtp() {
    if (isLoading.value()) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while loading"));
        co_return;
    }
    isLoading.set(true);
    QPointer<AuthController> self(this);
    const QString code = otpController.text.value();
    if (code.size() < 6) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a valid OTP"));
        isLoading.set(false);
        co_return;
    }
    auto call = Services::loginSubmitOtp(code, fullNumber(), userType.value());
    const ApiAnswer answer = co_await std::move(call);
    if (!self) co_return;
    if (!answer) {
        isLoading.set(false);
        co_return;
    }
    const sign_in::OtpAnswer otp = sign_in::readOtpAnswer(*answer);
    if (!otp.ok) {
        snackbarV2(AlertType::error, otp.message);
        isLoading.set(false);
        co_return;
    }
    if (!userstateController) co_return;
    userstateController->user.set(otp.user);
    snackbarV2(AlertType::success, QStringLiteral("OTP Has been verified"));
    // Cleared before sessionHandler, because the check at its end sets and clears the flag itself.
    isLoading.set(false);
    co_await sessionHandler(otp.user, otp.token, otp.business, otp.userType, otp.name);
}

// The single way the controller writes the session list. It returns false when the list was not
// stored, and callers must then stop.
QCoro::Task<bool> AuthController::storeSessions(QList<SessionModel> list) {
    QPointer<AuthController> self(this);
    if (!m_listReadOk) {
        // Never write over a stored list that could not be read.
        snackbarV2(AlertType::error, SessionStore::writeFailedText());
        co_return false;
    }
    // The unreadable entries go along with the list, so that rewriting it does not drop them.
    auto write = SessionStore::write(storage, list, m_unreadable);
    const bool ok = co_await std::move(write);
    if (!self) co_return false;
    // The shown list changes only after the write succeeded, so it does not run ahead of the
    // store.
    if (ok) sessions.assign(list);
    co_return ok;
}

// Saves the signed-in user as the default session, then signs in through the ordinary check. It
// reads the list afresh rather than trusting the one in memory. True means the session and the
// mark were saved, not that the check accepted them.
QCoro::Task<bool> AuthController::sessionHandler(UserModel user, QString token, BusinessModel business, QString type,
                                                 QString name) {
    QPointer<AuthController> self(this);
    auto read = SessionStore::read(storage);
    StoredSessions stored = co_await std::move(read);
    if (!self) co_return false;
    m_listReadOk = stored.ok;
    m_unreadable = stored.unreadable;
    QList<SessionModel> list = stored.sessions;
    const QString userId = user.id.value_or(QString());
    qsizetype found = -1;
    // One entry per user id: signing in again updates the entry found instead of adding another.
    // Should several match, the last one wins.
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).userId.value_or(QString()) == userId) found = i;
    if (found < 0) {
        SessionModel s;
        s.userId = userId;
        s.userType = type;
        s.name = name;
        // Unreadable entries count too, so the number reflects all stored accounts: two readable
        // and one unreadable give "Account 4".
        s.sessionName = QStringLiteral("Account %1").arg(list.size() + m_unreadable.size() + 1);
        s.businessId = business.id.value_or(QString());
        s.locationName = QString();
        s.businessName = QString();
        s.authKey = token;
        s.isDefault = true;
        list.append(s);
        found = list.size() - 1;
    } else {
        // Only the key and type are refreshed; the session name the user may have edited stays.
        list[found].authKey = token;
        list[found].userType = type;
    }
    // Leaves exactly one default, which is the entry runCheck will pick.
    for (qsizetype i = 0; i < list.size(); ++i) list[i].isDefault = (i == found);
    // The sessions first, then the mark that a sign-in is saved: a start never finds the mark
    // without the session it points to.
    auto store = storeSessions(list);
    const bool ok = co_await std::move(store);
    if (!self || !ok) co_return false;
    auto mark = markSignedIn();
    const bool marked = co_await std::move(mark);
    if (!self || !marked) co_return false;
    // Reads back what was just stored, so the check works from the saved list.
    co_await sessionInit();
    if (!self) co_return false;
    co_await checkLoginV2();
    co_return true;
}

// Uses no member after its await, so it needs no QPointer; callers test their own before going on.
QCoro::Task<bool> AuthController::markSignedIn() {
    auto mark = storage->write(QString::fromLatin1(SessionStore::kIsLogin), QStringLiteral("true"));
    const SecureStore::Result marked = co_await std::move(mark);
    if (!marked.ok()) snackbarV2(AlertType::error, SessionStore::writeFailedText());
    co_return marked.ok();
}

// Goes back to the login page, where a new code can be requested; it sends nothing itself. The
// depth test keeps the last page from being closed.
void AuthController::resendOtp() {
    if (Navigator* nav = Navigator::instance(); nav && nav->depth() > 1) nav->back();
    Q_EMIT opened(QStringLiteral("LoginView"));
    isLoading.set(false);
}

// Does nothing while the timer runs or when the countdown is already at zero.
void AuthController::startCountdown() {
    if (!m_ticker->isActive() && countdown.value() > 0) m_ticker->start(timing::scaled(1000));
}

bool AuthController::isCountdownRunning() const {
    return m_ticker->isActive();
}

void AuthController::showCountryPicker() {
    if (pages.countryPicker) pages.countryPicker(this);
}

// Signs in with a saved session by making it the only default, then storing, marking and checking
// as after a one-time code. An index outside the list is ignored.
QCoro::Task<> AuthController::sessionLoginHandler(int index) {
    if (index < 0 || index >= sessions.size()) co_return;
    QPointer<AuthController> self(this);
    QList<SessionModel> list = sessions.value();
    for (qsizetype i = 0; i < list.size(); ++i) list[i].isDefault = (i == index);
    auto store = storeSessions(list);
    const bool ok = co_await std::move(store);
    if (!self || !ok) co_return;
    auto mark = markSignedIn();
    const bool marked = co_await std::move(mark);
    if (!self || !marked) co_return;
    co_await sessionInit();
    if (!self) co_return;
    co_await checkLoginV2();
}

// Edits a copy of the list, so a failed write leaves the shown name unchanged. The dialog closes
// only on success, and stays open otherwise.
QCoro::Task<> AuthController::sessionNameEditingHandler(int index) {
    if (index < 0 || index >= sessions.size()) co_return;
    QPointer<AuthController> self(this);
    isLoading.set(true);
    QList<SessionModel> list = sessions.value();
    list[index].sessionName = sessionNameController.text.value();
    auto store = storeSessions(list);
    const bool ok = co_await std::move(store);
    if (!self) co_return;
    isLoading.set(false);
    if (ok && Navigator::instance() && Navigator::instance()->isDialogOnTop()) Navigator::instance()->back();
}

// Deletes by position in the readable list, again on a copy. Removing the default entry passes the
// mark to no other, so the next check finds no key until a session is chosen or signed in.
QCoro::Task<> AuthController::sessionDeleteHandler(int index) {
    if (index < 0 || index >= sessions.size()) co_return;
    QPointer<AuthController> self(this);
    isLoading.set(true);
    QList<SessionModel> list = sessions.value();
    list.removeAt(index);
    auto store = storeSessions(list);
    const bool ok = co_await std::move(store);
    if (!self) co_return;
    isLoading.set(false);
    if (ok && Navigator::instance() && Navigator::instance()->isDialogOnTop()) Navigator::instance()->back();
}

// A narrow window asks for the user type first and continues in chooseUserType; a wide one takes
// the back office type and opens the login page at once.
void AuthController::handleAddAccount(bool narrow) {
    if (narrow) {
        if (pages.platformChooser) pages.platformChooser(this);
        Q_EMIT opened(QStringLiteral("PlatformChooser"));
        return;
    }
    userType.set(kBackOffice);
    openLoginPage();
}

void AuthController::chooseUserType(const QString& type) {
    userType.set(type);
    // The chooser closes before the login page is pushed, so the page is not opened with the
    // dialog still on top.
    Navigator::closeTopDialog();
    openLoginPage();
}

void AuthController::eneableTestMode() {
    if (!userstateController) return;
    const bool on = !userstateController->isTestMode.value();
    userstateController->isTestMode.set(on);
    snackbarV2(AlertType::success,
               QStringLiteral("TestMode ") + (on ? QStringLiteral("true") : QStringLiteral("false")));
}

// A missing type equals neither constant, so it reads "Expired" like an unknown one.
QString AuthController::getUserTypeName(const std::optional<QString>& type) {
    if (type == kBackOffice) return QStringLiteral("ERP");
    if (type == kHrm) return QStringLiteral("HRM");
    return QStringLiteral("Expired");
}

// The signal is sent even when there is no navigator or installed page, so the flow can be
// followed without a window.
void AuthController::openLoginPage() {
    if (Navigator* nav = Navigator::instance()) {
        if (pages.login) {
            auto page = nav->push(pages.login);
            Q_UNUSED(page);
        }
    }
    Q_EMIT opened(QStringLiteral("LoginView"));
}

void AuthController::openVerifyPage() {
    if (Navigator* nav = Navigator::instance()) {
        if (pages.verifyOtp) {
            auto page = nav->push(pages.verifyOtp);
            Q_UNUSED(page);
        }
    }
    Q_EMIT opened(QStringLiteral("VerifyOtpView"));
}

void AuthController::openDevicePage(const UserDeviceModel& device) {
    Q_EMIT opened(QStringLiteral("DeviceUnauthorisedView"));
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // Every other page goes: the device page is the only one left.
    while (nav->depth() > 0) nav->back();
    if (!pages.deviceUnauthorised) return;
    // The device and the page maker are captured by copy, because the caller's device is a local
    // that may be gone when the page is built.
    auto page = nav->push([device, make = pages.deviceUnauthorised] { return make(device); });
    Q_UNUSED(page);
}

void AuthController::landOn(const QString& route) {
    Q_EMIT opened(route);
    if (Navigator* nav = Navigator::instance()) {
        // Replaces the open pages with the route, so going back does not lead into the sign-in
        // again.
        auto page = nav->clearToNamed(route);
        Q_UNUSED(page);
    }
}

}  // namespace kemora
