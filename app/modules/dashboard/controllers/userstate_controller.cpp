/*
 * Holds the signed-in session as observable values and runs what surrounds it: passcode lock,
 * theme, loading dialog, sign-out and business switch. onInit must come first, as it sets the
 * `storage` that the passcode and session code uses. Sign-out and business switch both edit the
 * stored sessions and then meet in endSessionAndReturn, which removes the session's controllers,
 * empties the values and goes to "/auth". The coroutines that use members after a wait keep a
 * QPointer, because the controller may be destroyed meanwhile.
 */
#include "app/modules/dashboard/controllers/userstate_controller.h"

#include "app/data/theme/themedata.h"
#include "app/helpers/passcode_hash.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/socket_service.h"
#include "app/helpers/streamHandlers/ui/collection_change_handler.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/auth/controllers/session_store.h"
#include "app/modules/dashboard/views/session_dialogs.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/routes/navigator.h"

#include <QApplication>
#include <QCoro/QCoroTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace kemora {

namespace {
// Used at construction and again by clearSession, so the next user starts without the last
// business's form fields.
BusinessSettings emptyBusinessSettings() {
    // Empty form-field lists and no lead sources until sign-in brings the business's own.
    business_settings_model::RepairModuleSettings repair;
    repair.formFieldLines = business_settings_model::FormFieldLines{};
    business_settings_model::CRMModuleSettings crm;
    crm.contactFormLines = business_settings_model::FormFieldLines{};
    crm.companyFormLines = business_settings_model::FormFieldLines{};
    BusinessSettings settings;
    settings.repairModuleSettings = std::move(repair);
    settings.crmModuleSettings = std::move(crm);
    return settings;
}
}  // namespace

UserstateController::UserstateController(QObject* parent) : Controller(parent) {
    businessSettings.set(emptyBusinessSettings());
}

// Repeats the uninstall of onClose for the case that the controller is destroyed without being
// closed.
UserstateController::~UserstateController() { SessionAccess::uninstall(this); }

void UserstateController::onInit() {
    storage = &SecureStore::instance();
    SessionAccess::install(this);
    // The live channel's order changes reach the order list and the table grid.
    SocketService::setOrderEventHandler(&CollectionChangeEventHandler::onOrderEvent);
    // The window-close confirmation: every guarded window asks before it closes.
    if (qApp && !m_closeGuard) {
        // Made once, so a second onInit adds no second filter. The controller is its parent, and
        // Qt drops a destroyed object from the application's filters.
        m_closeGuard = new WindowCloseGuard(this);
        qApp->installEventFilter(m_closeGuard);
    }
}

void UserstateController::onClose() { SessionAccess::uninstall(this); }

bool UserstateController::handlePermissionCheck(const QStringList& permissions) const {
    return user_model::isGranted(user.value(), permissions);
}

CurrencyModel UserstateController::currency() const {
    const LocationModel& location = selectedLocation.value();
    // The location's own currency wins; without one a complete rupee record is returned, so
    // callers need no empty case.
    if (location.currency) return *location.currency;
    CurrencyModel rupee;
    rupee.id = QStringLiteral("637f47f6cfbb3b0941f21ca0");
    rupee.name = QStringLiteral("Rupee");
    rupee.shortName = QStringLiteral("INR");
    rupee.symbol = QStringLiteral("₹");
    rupee.isDecimalsAllowed = true;
    return rupee;
}

bool UserstateController::showLocationDataOnInvoice() const {
    return business.value().showLocationDataOnInvoice.value_or(false);
}

int UserstateController::getPosLayout() const {
    const auto& pos = settingsModel.value().posSettings;
    // Layout 1 is the answer while the settings have no POS part or that part names no layout.
    if (!pos || !pos->posLayout) return 1;
    return static_cast<int>(*pos->posLayout);
}

void UserstateController::setDeafultLocation() {
    const auto& locations = business.value().locations;
    // Without locations the present selection stays as it is.
    if (!locations || locations->isEmpty()) return;
    selectedLocation.set(locations->first());
}

// ---- loading dialog, theme, passcode ------------------------------------------------------------

void UserstateController::showLoading() {
    // The flag is not a counter: repeated calls open one dialog, and a single hideLoading ends it
    // however many calls came before.
    if (isLoading.value()) return;
    isLoading.set(true);
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    auto dialog = nav->showDialog([] { return loadingDialog(); }, {.dismissible = false});
    // The id has to be read right after opening, while this dialog is the top entry. hideLoading
    // closes by id, so another dialog opened above it is not closed in its place.
    m_loadingDialog = nav->topId();
    Q_UNUSED(dialog);
}

void UserstateController::hideLoading() {
    if (!isLoading.value()) return;
    isLoading.set(false);
    if (Navigator* nav = Navigator::instance(); nav && m_loadingDialog) nav->closeEntry(m_loadingDialog);
    m_loadingDialog = 0;
}

void UserstateController::toggleDarkMode() {
    // When getThemeStatus() is false, wasDark is true: the light palette is applied and
    // "isDarkMode" is stored as false. When it is true, both go the other way.
    const bool wasDark = !getThemeStatus();
    const ThemeConfig themes;
    QApplication::setPalette(wasDark ? themes.lightThemeData.palette : themes.darkThemeData.palette);
    // Written before the signal, so a listener that reads the preference finds the new value.
    SharedPref::writeBool(QStringLiteral("isDarkMode"), !wasDark);
    Q_EMIT themeChanged();
}

void UserstateController::passcodeAuth(std::function<void()> action, bool isClosable) {
    // Without a lock the action runs at once and no dialog opens.
    if (!isPasscodeLockOn()) {
        if (action) action();
        return;
    }
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // Waits here until passcodeConfirm runs it or passcodeCancel drops it; a new request replaces
    // a waiting one.
    m_passcodeAction = std::move(action);
    passcodeController.clear();
    auto dialog = nav->showDialog([this, isClosable] { return passcodeDialog(this, isClosable); },
                                  {.dismissible = isClosable});
    m_passcodeDialog = nav->topId();
    Q_UNUSED(dialog);
}

void UserstateController::passcodeConfirm() {
    // The text is copied first, because the field is emptied whether or not the passcode matches.
    const QString typed = passcodeController.text.value();
    passcodeController.clear();
    // On a mismatch the dialog and the waiting action both stay, so the user can type again.
    if (!isPasscodeLockOn() || !passcode_hash::verify(typed, passcode.value())) {
        snackbarV2(AlertType::error, QStringLiteral("Oops!"));
        return;
    }
    if (Navigator* nav = Navigator::instance(); nav && m_passcodeDialog) nav->closeEntry(m_passcodeDialog);
    m_passcodeDialog = 0;
    // The member is emptied before the call, so the action runs once and may itself start a new
    // passcodeAuth without losing that request.
    auto action = std::exchange(m_passcodeAction, {});
    if (action) action();
}

void UserstateController::passcodeCancel() {
    passcodeController.clear();
    if (Navigator* nav = Navigator::instance(); nav && m_passcodeDialog) nav->closeEntry(m_passcodeDialog);
    m_passcodeDialog = 0;
    m_passcodeAction = {};
}

// Looks in the secure store first and then in the preferences. A hashed value is used as it
// stands; a plain one from either place goes through storePasscode, which hashes it.
QCoro::Task<> UserstateController::loadPasscode() {
    QPointer<UserstateController> self(this);
    const QString key = QStringLiteral("passcode");
    auto readCall = storage->read(key);
    const SecureStore::Result stored = co_await std::move(readCall);
    if (!self) co_return;
    QString plain;  // a passcode kept as typed, to be hashed now
    if (stored.ok() && passcode_hash::isHashed(stored.value)) {
        passcode.set(stored.value);
        co_return;
    }
    if (stored.ok()) plain = stored.value;
    const std::optional<QString> pref = SharedPref::readString(key);
    // The preference counts only when the secure store gave no text, so a value in the secure
    // store wins over it.
    if (plain.isEmpty() && pref) plain = *pref;
    if (plain.isEmpty()) {
        // Reached with a preference only if that is empty, so removing it loses no passcode.
        if (pref) SharedPref::remove(key);
        co_return;
    }
    auto storeCall = storePasscode(plain);
    const bool saved = co_await std::move(storeCall);
    // The plain copy goes only once the digest is safely stored.
    if (saved && pref) SharedPref::remove(key);
}

QCoro::Task<bool> UserstateController::storePasscode(QString plain) {
    QPointer<UserstateController> self(this);
    const QString key = QStringLiteral("passcode");
    const QString digest = passcode_hash::hash(plain);
    // An empty digest removes the entry instead of storing an empty one.
    auto call = digest.isEmpty() ? storage->remove(key) : storage->write(key, digest);
    const SecureStore::Result result = co_await std::move(call);
    if (!self || !result.ok()) co_return false;
    // The value in memory changes only after the store has accepted the digest, so a failed write
    // leaves the old passcode in force.
    passcode.set(digest);
    co_return true;
}

// ---- sign-out and business switch ---------------------------------------------------------------

QStringList UserstateController::sessionControllerNames() {
    // Order matters: handleModuleControllers takes the first twelve by position, up to
    // WhatsappBotController. A new module controller belongs among them, with the count there
    // raised.
    return {QStringLiteral("ProjectLandingController"), QStringLiteral("ProjectGroupsController"),
            QStringLiteral("ProjectsViewController"), QStringLiteral("RepairsController"),
            QStringLiteral("RepairStatusController"), QStringLiteral("RepairCheckListController"),
            QStringLiteral("RepairComplaintsController"), QStringLiteral("RepairConditionsController"),
            QStringLiteral("HrmDepartmentsController"), QStringLiteral("HrmTeamsController"),
            QStringLiteral("HrmLandingController"), QStringLiteral("WhatsappBotController"),
            QStringLiteral("InventryController"), QStringLiteral("ContactsController"),
            QStringLiteral("AccountGroupsController"), QStringLiteral("AccountsController"),
            QStringLiteral("SalesController"), QStringLiteral("DashboardController"),
            QStringLiteral("UsersController"), QStringLiteral("VariationsController"),
            QStringLiteral("BrandsController"), QStringLiteral("VoucherSeriesController"),
            QStringLiteral("CartController"), QStringLiteral("PriceGroupsController"),
            QStringLiteral("BusinessSwitchController")};
}

void UserstateController::handleModuleControllers(bool remove) {
    // The module controllers arrive with their screens; removal is by name, so it already holds.
    if (!remove) return;
    for (const QString& name : sessionControllerNames().mid(0, 12)) Registry::instance().remove(name.toLatin1(), true);
}

void UserstateController::handleRemoveAllControllers() {
    // Whatever the user type: an HRM sign-in registers session controllers too, and a controller
    // left behind would show the last user's data to the next one.
    for (const QString& name : sessionControllerNames()) Registry::instance().remove(name.toLatin1(), true);
}

void UserstateController::clearSession() {
    // The socket is closed before the values are emptied, so live events do not arrive for a
    // half-cleared session.
    SocketService::closeSocket();
    token.set(QString());
    userType.set(QString());
    user.set(UserModel{});
    hrmUser.set(HrmUserModel{});
    business.set(BusinessModel{});
    allLocations.assign({});
    selectedLocation.set(LocationModel{});
    businessSettings.set(emptyBusinessSettings());
    for (RxList<TemplateModel>* list : {&invoiceTemplateList, &invoicePOSTemplateList, &kotPOSTemplateList,
                                        &kotTemplateList, &jobsheetTemplateList, &jobsheetLabelTemplateList,
                                        &barcodeTemplateList, &purchaseTemplateList, &paymentVoucherTemplateList}) {
        list->assign({});
    }
    for (Rx<QString>* id : {&defaultKotPOSTemplateId, &defaultKotTemplateId, &defaultPaymentVoucherTemplateId,
                            &defaultInvoiceTemplateId, &defaultInvoicePOSTemplateId, &defaultJobsheetTemplateId,
                            &defaultPurchaseTemplateId}) {
        id->set(QString());
    }
    defaultBarcodeTemplate.set(TemplateModel{});
    editingTemplate.set(TemplateModel{});
    dayRegister.set(DayRegisterModel{});
}

QCoro::Task<> UserstateController::endSessionAndReturn() {
    QPointer<UserstateController> self(this);
    handleModuleControllers(true);
    handleRemoveAllControllers();
    clearSession();
    // The controller can be destroyed during this pause, so self is tested again and the move to
    // "/auth" is skipped if it is gone.
    co_await QCoro::sleepFor(std::chrono::milliseconds(timing::scaled(300)));
    if (self && Navigator::instance()) Navigator::instance()->clearToNamed(QStringLiteral("/auth"));
}

// Signs out the current user. With saveSession the stored entry only stops being the default;
// without it the entry's authKey is blanked too. The entry itself stays in the list either way.
QCoro::Task<> UserstateController::logoutV2(bool saveSession) {
    QPointer<UserstateController> self(this);
    // Taken before the first wait, as `user` could change while the sessions are being read.
    const QString userId = user.value().id.value_or(QString());
    auto readCall = SessionStore::read(storage);
    StoredSessions stored = co_await std::move(readCall);
    if (!self) co_return;
    bool ok = stored.ok;
    if (ok) {
        for (SessionModel& s : stored.sessions) {
            if (s.userId.value_or(QString()) != userId) continue;
            s.isDefault = false;
            if (!saveSession) s.authKey = QString();
            // The whole list is written back, not just the changed entry. It lives in the
            // coroutine, so s stays valid over the wait, and the loop ends after this first match.
            auto writeCall = SessionStore::write(storage, stored.sessions, stored.unreadable);
            ok = co_await std::move(writeCall);
            break;
        }
    }
    if (!self) co_return;
    for (const char* key : {SessionStore::kAuthKey, SessionStore::kIsLogin}) {
        auto removeCall = storage->remove(QString::fromLatin1(key));
        const SecureStore::Result removed = co_await std::move(removeCall);
        // One failure keeps ok false, yet the loop goes on, so the second key is removed even if
        // the first could not be.
        ok = ok && removed.ok();
        if (!self) co_return;
    }
    // A storage failure is shown to the user but does not stop the session from ending below.
    if (!ok) snackbarV2(AlertType::error, QStringLiteral("Logout Failed"));
    co_await endSessionAndReturn();
}

QCoro::Task<> UserstateController::switchToBusinessHandler(BusinessModel chosen) {
    QPointer<UserstateController> self(this);
    const QString currentId = business.value().id.value_or(QString());
    // Choosing the business already open changes nothing stored; it warns and closes the dialog on
    // top, if there is one.
    if (chosen.id.value_or(QString()) == currentId) {
        snackbarV2(AlertType::warning, QStringLiteral("You Are Already On This Business"));
        if (Navigator* nav = Navigator::instance(); nav && nav->isDialogOnTop()) nav->back();
        co_return;
    }
    auto readCall = SessionStore::read(storage);
    StoredSessions stored = co_await std::move(readCall);
    if (!self || !stored.ok) co_return;
    SessionModel* target = nullptr;
    for (SessionModel& s : stored.sessions) {
        // Both tests are needed: several stored sessions may share the business id, and the one
        // wanted is also marked as default.
        if (s.businessId.value_or(QString()) == currentId && s.isDefault.value_or(false)) {
            target = &s;
            break;
        }
    }
    if (!target) {
        snackbarV2(AlertType::error, QStringLiteral("Something went wrong, BID Not Found"));
        co_return;
    }
    // target points into stored.sessions, so this edit is part of the list written next; the list
    // must not be resized in between.
    target->businessId = chosen.id.value_or(QString());
    auto writeCall = SessionStore::write(storage, stored.sessions, stored.unreadable);
    const bool written = co_await std::move(writeCall);
    // Unlike logoutV2, a failed write stops here and leaves the running session and its values
    // untouched.
    if (!self || !written) co_return;
    co_await endSessionAndReturn();
}

QCoro::Task<> UserstateController::initialServices() {
    // Any other user type gets neither the live socket nor a loaded passcode.
    if (userType.value() != QLatin1String(kBackOfficeUser) && userType.value() != QLatin1String(kHrmUser)) co_return;
    SocketService::initializeSocket(token.value());
    co_await loadPasscode();
}

// Gives an empty text while no location is selected, as after clearSession.
QString UserstateController::sessionLocationId() const { return selectedLocation.value().id.value_or(QString()); }

}  // namespace kemora
