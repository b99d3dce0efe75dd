// The session state of the whole run: one instance, registered for the whole run at start-up and
// never removed. Every screen, shared function and services class reads from it the signed-in
// user, the business and its locations, the current location and the switches. Sign-in fills it;
// the initial services load the rest. It installs itself as the core's SessionAccess, so the REST
// client reads the token and test mode, and the services the current location, from here.
//
// It also carries the session-wide flows: the loading dialog, the passcode lock, the window-close
// confirmation, the dark-mode toggle, the business switch and the sign-out.
#pragma once

#include "app/data/models/business_model.h"
#include "app/data/models/business_settings_model.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/printer_model.h"
#include "app/data/models/settings_model.h"
#include "app/data/models/startup_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/session_access.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

namespace kemora {

class SecureStore;

class UserstateController : public Controller, public SessionAccess {
    Q_OBJECT
public:
    explicit UserstateController(QObject* parent = nullptr);
    ~UserstateController() override;

    // -- fields, in the order of the session's data model ----------------------------------
    Rx<QString> token;                       // bearer token; empty before sign-in
    Rx<bool> isLoading{false};               // the loading dialog is up
    Rx<bool> billByBillManagement{false};    // preference "billByBillManagement"
    Rx<bool> isMrpAsMainPrice{false};        // preference "isMrpAsMainPrice"
    Rx<bool> isPOSSalesPersonEnabled{false}; // preference "isPOSSalesPersonEnabled"
    Rx<bool> isArabicEnabled{false};         // preference "isArabicEnabled"
    Rx<bool> isPasscodeAuthEnabled{false};   // preference "isPasscodeAuthEnabled": the lock is on
    Rx<bool> isDashboardLoacked{false};      // preference "isDashboardLoacked"
    Rx<bool> isPrivateModeEnabled{false};    // preference "isPrivateModeEnabled"
    Rx<QString> passcode;                    // from the secure store; never logged
    Rx<QString> barcodeEecryptedCode;        // preference: letters standing for price digits
    QString localWhatsappTemplate;           // preference "localWhatsappTemplate"
    SecureStore* storage = nullptr;          // set by onInit
    Rx<UserModel> user;                      // the signed-in user
    Rx<HrmUserModel> hrmUser;                // the staff record of an HRM portal sign-in
    Rx<QString> userType;                    // "kemora_user" or "kemora_hrm_user"
    TextController passcodeController;       // input of the passcode dialog
    Rx<int> invoiceDesign{0};                // preference "invoiceDesign"
    // The side menu's expandable groups (open or closed).
    Rx<bool> accountsMenuExpanded{false};
    Rx<bool> salesMenuExpanded{false};
    Rx<bool> purchasesMenuExpanded{false};
    Rx<bool> inventoryMenuExpanded{false};
    Rx<int> decimal{2};                      // decimal places of amounts; preference "decimal"
    Rx<QString> copiedWidget;                // JSON of the template element last copied
    mutable Rx<SettingsModel> settingsModel; // the local settings document (SettingsHelper)
    Rx<BusinessSettings> businessSettings;   // the business's module settings
    // The saved templates of each document kind, and the defaults (loaded after sign-in).
    RxList<TemplateModel> invoiceTemplateList;
    RxList<TemplateModel> invoicePOSTemplateList;
    RxList<TemplateModel> kotPOSTemplateList;
    RxList<TemplateModel> kotTemplateList;
    RxList<TemplateModel> jobsheetTemplateList;
    RxList<TemplateModel> jobsheetLabelTemplateList;
    RxList<TemplateModel> barcodeTemplateList;
    RxList<TemplateModel> purchaseTemplateList;
    RxList<TemplateModel> paymentVoucherTemplateList;
    Rx<QString> defaultKotPOSTemplateId;
    Rx<QString> defaultKotTemplateId;
    Rx<QString> defaultPaymentVoucherTemplateId;
    Rx<QString> defaultInvoiceTemplateId;
    Rx<QString> defaultInvoicePOSTemplateId;
    Rx<QString> defaultJobsheetTemplateId;
    Rx<QString> defaultPurchaseTemplateId;
    Rx<TemplateModel> defaultBarcodeTemplate;
    Rx<bool> isTestMode{false};              // failures show the exception's text; not stored
    Rx<BusinessModel> business;              // the current business
    RxList<LocationModel> allLocations;      // every location of the business
    Rx<TemplateModel> editingTemplate;       // the template open in a template designer
    RxList<PrinterModel> printers;           // the configured printers; preference "printers"
    Rx<LocationModel> selectedLocation;      // the location the user works in
    Rx<DayRegisterModel> dayRegister;        // the open cash-register day
    Rx<StartupControllerModel> startupControllerModel;  // the start-up checklist (StartupHelper)

    static constexpr const char* kBackOfficeUser = "kemora_user";
    static constexpr const char* kHrmUser = "kemora_hrm_user";

    // -- operations -------------------------------------------------------------------------
    // Sets the secure store and installs the session for the core layer.
    void onInit() override;
    void onClose() override;

    // True for an administrator; else when the role holds any of `permissions` (exact names).
    bool handlePermissionCheck(const QStringList& permissions) const;
    // The current location's currency, else Rupee "INR" "₹" with decimals allowed (made anew).
    CurrencyModel currency() const;
    // Kitchen tickets print the location's details only when the business asks for it.
    bool showLocationDataOnInvoice() const;
    // The point of sale's layout from the local settings; 1 when not set.
    int getPosLayout() const;
    // The first location of the business becomes the selected one (nothing when it has none).
    void setDeafultLocation();

    // -- dialogs and session flows ----------------------------------------------------------
    // Opens the loading dialog once (nested calls open nothing); hideLoading closes that very dialog.
    void showLoading();
    void hideLoading();
    // Light ↔ dark; stores "isDarkMode".
    void toggleDarkMode();
    // Runs `action` at once when the lock is off (or no passcode is set); else asks for the passcode.
    void passcodeAuth(std::function<void()> action, bool isClosable = true);
    // The passcode dialog's buttons (the view calls them). The check runs on a worker; the
    // dialog's action runs only if that very dialog is still open when the check ends.
    QCoro::Task<> passcodeConfirm();
    void passcodeCancel();
    // With the switch on, the lock is closed when a passcode is set, and also when the secure
    // store could not be read: not knowing the passcode never opens the lock.
    bool isPasscodeLockOn() const {
        return isPasscodeAuthEnabled.value() && (!passcode.value().isEmpty() || m_passcodeUnreadable);
    }
    // The secure store did not answer the last passcode read.
    bool isPasscodeUnreadable() const { return m_passcodeUnreadable; }
    // Reads the stored passcode digest; a passcode kept as typed (a preference or an old secure
    // entry) is hashed into the secure store once and the plain copy deleted.
    QCoro::Task<> loadPasscode();
    // Stores a new passcode as a salted digest (an empty one clears it); false when not stored.
    QCoro::Task<bool> storePasscode(QString plain);
    // What a passcode check says while the secure store cannot be read.
    static QString passcodeStoreUnavailableText();

    // Re-points the default saved session to `business`, ends the session and signs in again.
    QCoro::Task<> switchToBusinessHandler(BusinessModel business);
    // Removes every session-scoped controller (`Scope::Session`), whatever the user type.
    void handleRemoveAllControllers();
    // Sign-in registers the module controllers for the session; sign-out and the business switch
    // (remove) take every session-scoped controller, these among them.
    void handleModuleControllers(bool remove);
    // Signs out: the saved session stays listed, not default; its key is kept when `saveSession`.
    QCoro::Task<> logoutV2(bool saveSession);
    // What sign-out and the business switch forget: token, user, role, business, locations,
    // templates, day register; and the live channel is closed.
    void clearSession();
    // After sign-in: the live channel, the session's long-lived controllers and, side by side, the
    // decimals, switches, template lists, day register and logo. Nobody waits for it.
    QCoro::Task<> initialServices();
    // Applies every stored switch and value, each both ways (a switch turned off takes effect at
    // once). A key whose stored value cannot be read is skipped and logged; the others still load.
    QCoro::Task<> loadSettings();
    // Preference "decimal": absent keeps the present value, the empty text means 3.
    void getDefaultDecimal();
    // The nine stored template lists, then their defaults. A list that cannot be read is skipped.
    void getSavedTemplate();
    void getDefaultTemplate();
    void moveDefaultInvoiceTemplateToFirst();
    // The open cash-register day; reports the checklist item "Day Register" ("error" without an
    // answer, so the checklist runs it again).
    QCoro::Task<> getDayRegister();
    // Caches the business logo when the business has one.
    void getLogoBytes();

    // The preference keys of the template lists, in loading order.
    static QStringList templateListKeys();

    // SessionAccess
    QString sessionToken() const override { return token.value(); }
    bool sessionTestMode() const override { return isTestMode.value(); }
    QString sessionLocationId() const override;
    QString sessionBusinessCountry() const override { return business.value().country.value_or(QString()); }
    bool sessionHasPermission(const QStringList& names) const override { return handlePermissionCheck(names); }
    Rx<SettingsModel>* sessionSettings() const override { return &settingsModel; }
    QString sessionBusinessLogo() const override { return business.value().logo.value_or(QString()); }
    bool sessionArabicEnabled() const override { return isArabicEnabled.value(); }

Q_SIGNALS:
    // The theme mode changed: views that draw their own colours repaint.
    void themeChanged();

private:
    QCoro::Task<> endSessionAndReturn();
    quint64 m_loadingDialog = 0;   // the navigator entry of the loading dialog
    quint64 m_passcodeDialog = 0;  // the navigator entry of the passcode dialog
    std::function<void()> m_passcodeAction;
    bool m_passcodeUnreadable = false;  // the last read of "passcode" failed (not: found nothing)
    bool m_passcodeChecking = false;    // a typed passcode is being checked
    QObject* m_closeGuard = nullptr;
};

}  // namespace kemora
