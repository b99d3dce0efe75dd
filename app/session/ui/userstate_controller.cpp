/*
 * Runs a signed-in session from start to end: its services, the values listeners follow, the
 * passcode lock, sign-out and business switch. initialServices opens the socket, sets up the
 * session's controllers and reads stored settings and templates. Both ways out, logoutV2 and
 * switchToBusinessHandler, change the stored sessions first and then meet in endSessionAndReturn,
 * which clears the fields and goes to "/auth". Coroutines that touch members after a wait hold a
 * QPointer to the controller and check it first. onInit must come before them, since it sets the
 * secure store that the passcode and session steps use.
 */
#include "app/session/ui/userstate_controller.h"

#include "app/data/api/services/pos_services.h"
#include "app/data/theme/themedata.h"
#include "app/helpers/passcode_hash.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/socket_service.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_store.h"
#include "app/session/ui/startup_helper.h"
#include "app/templates/document_assets.h"

#include <QApplication>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace kemora {

UserstateController::UserstateController(QObject* parent) : Controller(parent) {}

// onClose uninstalls as well; this covers a controller destroyed without being closed.
UserstateController::~UserstateController() {
    SessionState::uninstall(this);
}

void UserstateController::onInit() {
    storage = &SecureStore::instance();
    SessionState::install(this);
    // The window-close confirmation: every guarded window asks before it closes.
    if (qApp && !m_closeGuard && closeGuard) {
        // An event filter on the application sees the events of its windows, so one guard serves
        // them; m_closeGuard keeps a second onInit from installing another.
        m_closeGuard = closeGuard(this);
        qApp->installEventFilter(m_closeGuard);
    }
}

void UserstateController::onClose() {
    SessionState::uninstall(this);
}

// ---- loading dialog, theme, passcode ------------------------------------------------------------

void UserstateController::showLoading() {
    if (isLoading.value()) return;
    isLoading.set(true);
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    if (!loadingView) return;
    auto dialog = nav->showDialog(loadingView, {.dismissible = false});
    // The dialog just opened is the top entry now; its id lets hideLoading close this one even
    // when another entry lies above it.
    m_loadingDialog = nav->topId();
    Q_UNUSED(dialog);
}

void UserstateController::hideLoading() {
    if (!isLoading.value()) return;
    isLoading.set(false);
    if (Navigator* nav = Navigator::instance(); nav && m_loadingDialog) nav->closeEntry(m_loadingDialog);
    m_loadingDialog = 0;
}

void UserstateController::openBusinessSwitch(bool narrow) {
    if (businessSwitch) businessSwitch(narrow);
}

void UserstateController::signOut(bool saveSession) {
    logoutV2(saveSession);
}

void UserstateController::toggleDarkMode() {
    // getThemeStatus() is true under the light theme, hence the negation.
    const bool wasDark = !getThemeStatus();
    const ThemeConfig themes;
    QApplication::setPalette(wasDark ? themes.lightThemeData.palette : themes.darkThemeData.palette);
    SharedPref::writeBool(QStringLiteral("isDarkMode"), !wasDark);
    // Sent after the palette is in place, so listeners that repaint read the new colours.
    Q_EMIT themeChanged();
}

void UserstateController::passcodeAuth(std::function<void()> action, bool isClosable) {
    if (!isPasscodeLockOn()) {
        if (action) action();
        return;
    }
    Navigator* nav = Navigator::instance();
    // With the lock on and nothing to ask with, the action is dropped rather than run.
    if (!nav || !passcodeView) return;
    // One action waits at a time; a second question replaces the first one's action.
    m_passcodeAction = std::move(action);
    passcodeController.clear();
    auto dialog = nav->showDialog([this, isClosable, make = passcodeView] { return make(this, isClosable); },
                                  {.dismissible = isClosable});
    m_passcodeDialog = nav->topId();
    Q_UNUSED(dialog);
}

QString UserstateController::passcodeStoreUnavailableText() {
    return QStringLiteral(
        "The secure key store is not available, so the passcode cannot be checked. "
        "Unlock the system keychain and try again.");
}

QCoro::Task<> UserstateController::passcodeConfirm() {
    if (m_passcodeChecking) co_return;  // "Yes" again while the typed passcode is being checked
    QPointer<UserstateController> self(this);
    const QString typed = passcodeController.text.value();
    // The typed text leaves the field before the first wait, so it does not stay on screen while
    // the check runs.
    passcodeController.clear();
    // Remembered to tell, after the waits, whether the question is still the same one.
    const quint64 dialog = m_passcodeDialog;
    m_passcodeChecking = true;
    if (isPasscodeAuthEnabled.value() && m_passcodeUnreadable) {
        // The store may answer now (a keychain unlocked meanwhile); until it does, nothing passes.
        auto reading = loadPasscode();
        co_await std::move(reading);
        if (!self) co_return;
        if (m_passcodeUnreadable) {
            m_passcodeChecking = false;
            snackbarV2(AlertType::error, passcodeStoreUnavailableText());
            co_return;
        }
    }
    // Stays false when no check runs, so a missing answer counts as a wrong one.
    bool matches = false;
    if (isPasscodeLockOn()) {
        auto check = passcode_hash::verify(typed, passcode.value());
        matches = co_await std::move(check);
        if (!self) co_return;
    }
    m_passcodeChecking = false;
    if (!matches) {
        snackbarV2(AlertType::error, QStringLiteral("Oops!"));
        co_return;
    }
    // The dialog was closed (or another one opened) while the check ran: its action is gone.
    if (dialog != m_passcodeDialog) co_return;
    if (Navigator* nav = Navigator::instance(); nav && m_passcodeDialog) nav->closeEntry(m_passcodeDialog);
    m_passcodeDialog = 0;
    // Taken out before it runs: the action may itself call passcodeAuth, and clearing
    // m_passcodeAction afterwards would wipe the new one.
    auto action = std::exchange(m_passcodeAction, {});
    if (action) action();
}

void UserstateController::passcodeCancel() {
    passcodeController.clear();
    if (Navigator* nav = Navigator::instance(); nav && m_passcodeDialog) nav->closeEntry(m_passcodeDialog);
    // Setting the id to 0 also disarms a check still running: passcodeConfirm kept, say, 7, finds
    // 7 != 0 and returns without running the action.
    m_passcodeDialog = 0;
    m_passcodeAction = {};
}

// Reads the passcode into memory, with four outcomes: a store error keeps the lock closed, a
// hashed value is used as it is, a plain one is hashed and written back by storePasscode, and none
// at all leaves passcode unchanged. The secure store is asked before the preferences, so a plain
// copy there counts only when the store has nothing.
QCoro::Task<> UserstateController::loadPasscode() {
    QPointer<UserstateController> self(this);
    const QString key = QStringLiteral("passcode");
    auto readCall = storage->read(key);
    const SecureStore::Result stored = co_await std::move(readCall);
    if (!self) co_return;
    // A store that does not answer says nothing about the passcode: taking it as absent would open
    // the lock. It stays closed (see isPasscodeLockOn) and any plain copy stays where it is.
    m_passcodeUnreadable = !stored.ok() && stored.status != SecureStore::Status::notFound;
    // notFound is an answer, so it does not count as unreadable.
    if (m_passcodeUnreadable) {
        passcode.set(QString());
        co_return;
    }
    QString plain;  // a passcode kept as typed, to be hashed now
    if (stored.ok() && passcode_hash::isHashed(stored.value)) {
        passcode.set(stored.value);
        co_return;
    }
    if (stored.ok()) plain = stored.value;
    const std::optional<QString> pref = SharedPref::readString(key);
    if (plain.isEmpty() && pref) plain = *pref;
    if (plain.isEmpty()) {
        if (pref) SharedPref::remove(key);
        co_return;
    }
    auto storeCall = storePasscode(plain);
    const bool saved = co_await std::move(storeCall);
    // The plain copy goes only once the digest is safely stored.
    if (saved && pref) SharedPref::remove(key);
}

// Hashes and stores a passcode; the value in memory changes only after the store has accepted it,
// so a failed write leaves the old passcode in force. True means both agree.
QCoro::Task<bool> UserstateController::storePasscode(QString plain) {
    QPointer<UserstateController> self(this);
    const QString key = QStringLiteral("passcode");
    auto hashing = passcode_hash::hash(plain);
    const QString digest = co_await std::move(hashing);
    if (!self) co_return false;
    // An empty digest stands for no passcode: the entry is removed instead of written.
    auto call = digest.isEmpty() ? storage->remove(key) : storage->write(key, digest);
    const SecureStore::Result result = co_await std::move(call);
    if (!self || !result.ok()) co_return false;
    passcode.set(digest);
    m_passcodeUnreadable = false;
    co_return true;
}

// ---- sign-out and business switch ---------------------------------------------------------------

void UserstateController::handleModuleControllers(bool remove) {
    if (remove) {
        // The module controllers are session-scoped like the long-lived lists: they go together.
        Registry::instance().removeSessionScoped();
        return;
    }
    // Module controllers are set up for the back office alone.
    if (userType.value() != QLatin1String(kBackOfficeUser)) return;
    if (sessionControllers.modules) sessionControllers.modules();
}

void UserstateController::handleRemoveAllControllers() {
    // Whatever the user type: an HRM sign-in registers session controllers too, and a controller
    // left behind would show the last user's data to the next one. Each one declared its scope
    // where it was registered, so none can be missed here.
    Registry::instance().removeSessionScoped();
}

// Empties the fields tied to the account and its business. Stored settings such as printers,
// decimal and passcode stay. The fields reset here and those in detachEndingControllers must be
// kept in step: one missing there would still wake an ending controller when it is emptied.
void UserstateController::clearSession() {
    SocketService::closeSocket();
    token.set(QString());
    userType.set(QString());
    user.set(UserModel{});
    hrmUser.set(HrmUserModel{});
    business.set(BusinessModel{});
    allLocations.assign({});
    selectedLocation.set(LocationModel{});
    businessSettings.set(emptyBusinessSettings());
    for (RxList<TemplateModel>* list :
         {&invoiceTemplateList, &invoicePOSTemplateList, &kotPOSTemplateList, &kotTemplateList, &jobsheetTemplateList,
          &jobsheetLabelTemplateList, &barcodeTemplateList, &purchaseTemplateList, &paymentVoucherTemplateList}) {
        list->assign({});
    }
    for (Rx<QString>* id :
         {&defaultKotPOSTemplateId, &defaultKotTemplateId, &defaultPaymentVoucherTemplateId, &defaultInvoiceTemplateId,
          &defaultInvoicePOSTemplateId, &defaultJobsheetTemplateId, &defaultPurchaseTemplateId}) {
        id->set(QString());
    }
    defaultBarcodeTemplate.set(TemplateModel{});
    editingTemplate.set(TemplateModel{});
    dayRegister.set(DayRegisterModel{});
}

// The controllers that end with the session (its own, and those of the pages about to be cleared)
// live on until their deferred deletion. Were they still listening when the session is cleared, a
// location or business reset would make them load again with no token: requests sent after the
// sign-out and a "Session expired" error for each. The run-long ones keep listening.
static void detachEndingControllers(UserstateController& s) {
    Registry& registry = Registry::instance();
    QList<const RxNotifier*> fields{s.token.notifier(),
                                    s.userType.notifier(),
                                    s.user.notifier(),
                                    s.hrmUser.notifier(),
                                    s.business.notifier(),
                                    s.allLocations.notifier(),
                                    s.selectedLocation.notifier(),
                                    s.businessSettings.notifier(),
                                    s.defaultBarcodeTemplate.notifier(),
                                    s.editingTemplate.notifier(),
                                    s.dayRegister.notifier()};
    for (const RxList<TemplateModel>* list :
         {&s.invoiceTemplateList, &s.invoicePOSTemplateList, &s.kotPOSTemplateList, &s.kotTemplateList,
          &s.jobsheetTemplateList, &s.jobsheetLabelTemplateList, &s.barcodeTemplateList, &s.purchaseTemplateList,
          &s.paymentVoucherTemplateList})
        fields << list->notifier();
    for (const Rx<QString>* id :
         {&s.defaultKotPOSTemplateId, &s.defaultKotTemplateId, &s.defaultPaymentVoucherTemplateId,
          &s.defaultInvoiceTemplateId, &s.defaultInvoicePOSTemplateId, &s.defaultJobsheetTemplateId,
          &s.defaultPurchaseTemplateId})
        fields << id->notifier();
    for (const QByteArray& type : registry.registeredTypes()) {
        // An unbuilt controller has no connections, and is passed over before find is called on
        // it.
        if (!registry.isBuilt(type)) continue;
        // Owner 0 outside the session scope marks a run-long controller, which goes on listening.
        if (registry.scopeOf(type) != Scope::Session && registry.ownerOf(type) == 0) continue;
        Controller* controller = registry.find(type);
        if (!controller || controller == &s) continue;
        // With null for signal and slot, Qt drops the connections from this field to the
        // controller and leaves other listeners alone.
        for (const RxNotifier* field : fields) QObject::disconnect(field, nullptr, controller, nullptr);
    }
}

QCoro::Task<> UserstateController::endSessionAndReturn() {
    QPointer<UserstateController> self(this);
    // The order matters: listeners are cut while the registry still knows the controllers, the
    // controllers are removed next, and the fields are emptied last. These steps have no wait
    // between them, so the event loop does not run on a half-cleared session.
    detachEndingControllers(*this);
    handleModuleControllers(true);
    handleRemoveAllControllers();
    clearSession();
    co_await QCoro::sleepFor(std::chrono::milliseconds(timing::scaled(300)));
    if (self && Navigator::instance()) Navigator::instance()->clearToNamed(QStringLiteral("/auth"));
}

// Signs out: marks the stored session of this user as no longer the default, removes the two
// sign-in entries, then ends the session. A failure on the way is gathered in ok and shown, but
// does not hold the sign-out back.
QCoro::Task<> UserstateController::logoutV2(bool saveSession) {
    QPointer<UserstateController> self(this);
    const QString userId = user.value().id.value_or(QString());
    auto readCall = SessionStore::read(storage);
    StoredSessions stored = co_await std::move(readCall);
    if (!self) co_return;
    bool ok = stored.ok;
    if (ok) {
        for (qsizetype i = 0; i < stored.sessions.size(); ++i) {
            SessionModel& s = stored.sessions[i];
            if (s.userId.value_or(QString()) != userId) continue;
            // The account stays listed, no longer the default; "No" drops its key, so that choosing it
            // again asks for a fresh sign-in.
            s.isDefault = false;
            if (!saveSession) s.authKey = QString();
            auto writeCall = SessionStore::write(storage, stored.sessions, stored.unreadable);
            ok = co_await std::move(writeCall);
            // The first stored session of the user is the one changed; the list is written once.
            break;
        }
    }
    if (!self) co_return;
    for (const char* key : {SessionStore::kAuthKey, SessionStore::kIsLogin}) {
        auto removeCall = storage->remove(QString::fromLatin1(key));
        const SecureStore::Result removed = co_await std::move(removeCall);
        // A failed removal does not stop the loop, so the second key is still tried after the
        // first.
        ok = ok && removed.ok();
        if (!self) co_return;
    }
    if (!ok) snackbarV2(AlertType::error, QStringLiteral("Logout Failed"));
    co_await endSessionAndReturn();
}

// Points the stored default session at the chosen business and then ends the current session.
// Unlike a sign-out, nothing is ended unless the write succeeded, so a failure leaves the user
// where they were. chosen is taken by value because the coroutine needs it after its waits.
QCoro::Task<> UserstateController::switchToBusinessHandler(BusinessModel chosen) {
    QPointer<UserstateController> self(this);
    const QString currentId = business.value().id.value_or(QString());
    if (chosen.id.value_or(QString()) == currentId) {
        snackbarV2(AlertType::warning, QStringLiteral("You Are Already On This Business"));
        Navigator::closeTopDialog();
        co_return;
    }
    auto readCall = SessionStore::read(storage);
    StoredSessions stored = co_await std::move(readCall);
    if (!self || !stored.ok) co_return;
    SessionModel* target = nullptr;
    for (SessionModel& s : stored.sessions) {
        // Both conditions are needed: the list may hold several sessions of one business, and the
        // default flag picks the one to change.
        if (s.businessId.value_or(QString()) == currentId && s.isDefault.value_or(false)) {
            target = &s;
            break;
        }
    }
    if (!target) {
        snackbarV2(AlertType::error, QStringLiteral("Something went wrong, BID Not Found"));
        co_return;
    }
    target->businessId = chosen.id.value_or(QString());
    auto writeCall = SessionStore::write(storage, stored.sessions, stored.unreadable);
    const bool written = co_await std::move(writeCall);
    if (!self || !written) co_return;
    co_await endSessionAndReturn();
}

QCoro::Task<> UserstateController::initialServices() {
    if (userType.value() == QLatin1String(kHrmUser)) {
        qInfo("********* Initial Services Inited HRM");
        SocketService::initializeSocket(token.value());
        if (sessionControllers.hrm) sessionControllers.hrm();
        auto settings = loadSettings();
        getLogoBytes();
        co_await std::move(settings);
        co_return;
    }
    if (userType.value() != QLatin1String(kBackOfficeUser)) co_return;
    qInfo("********* Initial Services Inited ERP");
    SocketService::initializeSocket(token.value());
    getDefaultDecimal();
    if (sessionControllers.backOffice) sessionControllers.backOffice();
    // Runs at once up to its first wait, in loadPasscode; the theme, price and passcode flags are
    // applied by then. The later settings may still be on their way when backOfficeAfterSettings
    // and the calls below run, so these must not count on them.
    auto settings = loadSettings();
    if (sessionControllers.backOfficeAfterSettings) sessionControllers.backOfficeAfterSettings();
    getInvoiceIcons();
    getInvoiceFonts();
    auto day = getDayRegister();
    getSavedTemplate();
    getLogoBytes();
    // Awaited last so that the settings and the day register load side by side.
    co_await std::move(settings);
    co_await std::move(day);
}

// ---- stored settings, decimals and template lists --------------------------------------------

namespace {

void skipKey(const QString& key) {
    // The value itself is never logged: some keys hold private data.
    qWarning("loadSettings: the stored value of \"%s\" cannot be read; skipped", qPrintable(key));
}

// A stored flag: applied when readable; a value that is not a flag is skipped and logged.
void applyFlag(const QString& key, const std::function<void(bool)>& apply) {
    if (const std::optional<bool> value = SharedPref::readBool(key)) {
        apply(*value);
    } else if (SharedPref::readString(key)) {
        // Text is there but is no flag; an absent key matches neither branch, passes without a log
        // and leaves the field as it was.
        skipKey(key);
    }
}

// The JSON array text of a stored list, or nothing (absent, or not an array: logged).
std::optional<QByteArray> storedArray(const QString& key) {
    const std::optional<QString> text = SharedPref::readString(key);
    if (!text) return std::nullopt;
    const QByteArray bytes = text->toUtf8();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // An empty array "[]" passes and empties the caller's list, while an absent key leaves it
    // alone.
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        skipKey(key);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

QCoro::Task<> UserstateController::loadSettings() {
    QPointer<UserstateController> self(this);
    applyFlag(QStringLiteral("isDarkMode"), [this](bool dark) {
        // Already the theme in use: for dark = true, getThemeStatus() is false and !false equals
        // dark. Returning here spares listeners a needless signal.
        if (dark == !getThemeStatus()) return;
        const ThemeConfig themes;
        QApplication::setPalette(dark ? themes.darkThemeData.palette : themes.lightThemeData.palette);
        Q_EMIT themeChanged();
    });
    applyFlag(QStringLiteral("isMrpAsMainPrice"), [this](bool v) { isMrpAsMainPrice.set(v); });
    applyFlag(QStringLiteral("isPasscodeAuthEnabled"), [this](bool v) { isPasscodeAuthEnabled.set(v); });
    // Awaited here because the dashboard lock below asks passcodeAuth, which needs to know whether
    // a passcode exists.
    co_await loadPasscode();
    if (!self) co_return;
    if (const std::optional<QByteArray> list = storedArray(QStringLiteral("printers")))
        printers.assign(printerModelsFromJson(*list));
    if (const std::optional<QString> code = SharedPref::readString(QStringLiteral("barcodeEecryptedCode")))
        barcodeEecryptedCode.set(*code);
    applyFlag(QStringLiteral("billByBillManagement"), [this](bool v) { billByBillManagement.set(v); });
    if (const std::optional<QString> design = SharedPref::readString(QStringLiteral("invoiceDesign"))) {
        bool ok = false;
        const int value = design->trimmed().toInt(&ok);
        if (ok)
            invoiceDesign.set(value);
        else
            skipKey(QStringLiteral("invoiceDesign"));
    }
    applyFlag(QStringLiteral("isDashboardLoacked"), [this](bool v) { isDashboardLoacked.set(v); });
    // The question cannot be dismissed, and a right answer goes back one page if there is one
    // beneath.
    if (isDashboardLoacked.value() && isPasscodeAuthEnabled.value()) {
        passcodeAuth(
            [] {
                if (Navigator* nav = Navigator::instance(); nav && nav->depth() > 1) nav->back();
            },
            false);
    }
    applyFlag(QStringLiteral("isArabicEnabled"), [this](bool v) { isArabicEnabled.set(v); });
    if (const std::optional<QString> text = SharedPref::readString(QStringLiteral("localWhatsappTemplate")))
        localWhatsappTemplate = *text;
    applyFlag(QStringLiteral("isPrivateModeEnabled"), [this](bool v) { isPrivateModeEnabled.set(v); });
    applyFlag(QStringLiteral("isPOSSalesPersonEnabled"), [this](bool v) { isPOSSalesPersonEnabled.set(v); });
}

// Reads the number of decimals: no entry keeps the current value, an empty one means 3, "0" and
// "2" are taken as they are, and "-1" or "x" is logged and skipped.
void UserstateController::getDefaultDecimal() {
    const std::optional<QString> text = SharedPref::readString(QStringLiteral("decimal"));
    if (!text) return;
    if (text->isEmpty()) {
        decimal.set(3);
        return;
    }
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    if (ok && value >= 0)
        decimal.set(value);
    else
        skipKey(QStringLiteral("decimal"));
}

// The order is part of the contract: getSavedTemplate pairs key i with its list i, so a new key
// goes to the same position in both.
QStringList UserstateController::templateListKeys() {
    return {QStringLiteral("invoiceTemplateList"),       QStringLiteral("invoicePOSTemplateList"),
            QStringLiteral("kotPOSTemplateList"),        QStringLiteral("kotTemplateList"),
            QStringLiteral("jobsheetTemplateList"),      QStringLiteral("jobsheetLabelTemplateList"),
            QStringLiteral("barcodeTemplateList"),       QStringLiteral("purchaseTemplateList"),
            QStringLiteral("paymentVoucherTemplateList")};
}

void UserstateController::getSavedTemplate() {
    // Nine lists for the nine keys; a key too many would read past this array.
    RxList<TemplateModel>* lists[] = {&invoiceTemplateList, &invoicePOSTemplateList, &kotPOSTemplateList,
                                      &kotTemplateList,     &jobsheetTemplateList,   &jobsheetLabelTemplateList,
                                      &barcodeTemplateList, &purchaseTemplateList,   &paymentVoucherTemplateList};
    const QStringList keys = templateListKeys();
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (const std::optional<QByteArray> list = storedArray(keys.at(i)))
            lists[i]->assign(templateModelsFromJson(*list));
    getDefaultTemplate();
}

namespace {
// The template marked default, else the first one.
const TemplateModel& defaultOf(const QList<TemplateModel>& list) {
    for (const TemplateModel& t : list)
        if (t.isDefault.value_or(false)) return t;
    // first() needs an entry; the callers test for an empty list before.
    return list.first();
}
}  // namespace

void UserstateController::getDefaultTemplate() {
    // An empty list keeps the default id chosen earlier.
    auto pick = [](const RxList<TemplateModel>& list, Rx<QString>& id) {
        if (!list.value().isEmpty()) id.set(defaultOf(list.value()).id.value_or(QString()));
    };
    pick(invoiceTemplateList, defaultInvoiceTemplateId);
    moveDefaultInvoiceTemplateToFirst();
    pick(invoicePOSTemplateList, defaultInvoicePOSTemplateId);
    pick(kotPOSTemplateList, defaultKotPOSTemplateId);
    pick(kotTemplateList, defaultKotTemplateId);
    pick(jobsheetTemplateList, defaultJobsheetTemplateId);
    if (!barcodeTemplateList.value().isEmpty()) defaultBarcodeTemplate.set(defaultOf(barcodeTemplateList.value()));
    pick(purchaseTemplateList, defaultPurchaseTemplateId);
    pick(paymentVoucherTemplateList, defaultPaymentVoucherTemplateId);
}

// Turns [A, B, C] with B the default into [B, A, C]; the others keep their order. The list is
// assigned only when something moves, so listeners are spared an empty change.
void UserstateController::moveDefaultInvoiceTemplateToFirst() {
    QList<TemplateModel> list = invoiceTemplateList.value();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isDefault.value_or(false)) continue;
        // A default without an id is not moved, and one already in front needs no move.
        if (list.at(i).id.value_or(QString()).isEmpty() || i == 0) return;
        list.move(i, 0);
        invoiceTemplateList.assign(list);
        return;
    }
}

// Loads the day register and reports it as a checklist item; handleErroredProcess calls it again
// after an error. isLoading goes up without the dialog of showLoading, and a failed call keeps the
// previous register.
QCoro::Task<> UserstateController::getDayRegister() {
    QPointer<UserstateController> self(this);
    isLoading.set(true);
    StartupHelper::setStatusHandler(QStringLiteral("Day Register"), QStringLiteral("loading"));
    auto call = PosServices::getDayRegister();
    const std::optional<DayRegisterModel> answer = co_await std::move(call);
    if (!self) co_return;
    if (answer) dayRegister.set(*answer);
    // Without an answer the item is in error, so the checklist asks again.
    StartupHelper::setStatusHandler(QStringLiteral("Day Register"),
                                    answer ? QStringLiteral("completed") : QStringLiteral("error"));
    isLoading.set(false);
}

namespace {

// Each asset of `list` read in order until one cannot be: those read before it stay.
template <class Entry>
QList<SessionState::DocumentAsset> readDocumentAssets(const QList<Entry>& list) {
    QList<SessionState::DocumentAsset> out;
    for (qsizetype i = 0; i < list.size(); ++i) {
        QFile file(templates::document_assets::resourceOf(list.at(i).assetPath));
        // Stopping here rather than skipping keeps the ids, which are list positions, without a
        // gap: if the third of five cannot be opened, the result holds "0" and "1".
        if (!file.open(QIODevice::ReadOnly)) break;
        out.append({QString::number(i), list.at(i).name, file.readAll()});
    }
    return out;
}

}  // namespace

void UserstateController::getInvoiceFonts() {
    invoiceFonts = readDocumentAssets(templates::document_assets::fontList());
}

void UserstateController::getInvoiceIcons() {
    invoiceIcons = readDocumentAssets(templates::document_assets::iconList());
}

void UserstateController::getLogoBytes() {
    if (business.value().logo.value_or(QString()).isEmpty()) return;
    auto task = SettingsHelper::cacheLogo();
    Q_UNUSED(task);
}

}  // namespace kemora
