// The session's observable state: the signed-in user, the business and its locations, the selected
// location, the switches, the settings and the saved templates. Widgets and helpers read it here,
// without knowing the module that runs the session's flows (UserstateController, which derives from
// it and installs itself when it starts). It is also the core's SessionAccess: the REST client reads
// the token and test mode, and the services the current location, through it.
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
#include "app/platform/rx.h"
#include "app/platform/session_access.h"
#include "app/platform/text_controller.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace kemora {

class SecureStore;

class SessionState : public SessionAccess {
public:
    SessionState();
    ~SessionState() override;
    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;

    // -- fields, in the order of the session's data model ----------------------------------
    Rx<QString> token;                        // bearer token; empty before sign-in
    Rx<bool> isLoading{false};                // the loading dialog is up
    Rx<bool> billByBillManagement{false};     // preference "billByBillManagement"
    Rx<bool> isMrpAsMainPrice{false};         // preference "isMrpAsMainPrice"
    Rx<bool> isPOSSalesPersonEnabled{false};  // preference "isPOSSalesPersonEnabled"
    Rx<bool> isArabicEnabled{false};          // preference "isArabicEnabled"
    Rx<bool> isPasscodeAuthEnabled{false};    // preference "isPasscodeAuthEnabled": the lock is on
    Rx<bool> isDashboardLoacked{false};       // preference "isDashboardLoacked"
    Rx<bool> isPrivateModeEnabled{false};     // preference "isPrivateModeEnabled"
    Rx<QString> passcode;                     // from the secure store; never logged
    Rx<QString> barcodeEecryptedCode;         // preference: letters standing for price digits
    QString localWhatsappTemplate;            // preference "localWhatsappTemplate"
    SecureStore* storage = nullptr;           // set by onInit
    Rx<UserModel> user;                       // the signed-in user
    Rx<HrmUserModel> hrmUser;                 // the staff record of an HRM portal sign-in
    Rx<QString> userType;                     // "kemora_user" or "kemora_hrm_user"
    TextController passcodeController;        // input of the passcode dialog
    Rx<int> invoiceDesign{0};                 // preference "invoiceDesign"
    // The side menu's expandable groups (open or closed).
    Rx<bool> accountsMenuExpanded{false};
    Rx<bool> salesMenuExpanded{false};
    Rx<bool> purchasesMenuExpanded{false};
    Rx<bool> inventoryMenuExpanded{false};
    Rx<int> decimal{2};                       // decimal places of amounts; preference "decimal"
    Rx<QString> copiedWidget;                 // JSON of the template element last copied
    mutable Rx<SettingsModel> settingsModel;  // the local settings document (SettingsHelper)
    Rx<BusinessSettings> businessSettings;    // the business's module settings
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
    Rx<bool> isTestMode{false};          // failures show the exception's text; not stored
    Rx<BusinessModel> business;          // the current business
    RxList<LocationModel> allLocations;  // every location of the business
    Rx<TemplateModel> editingTemplate;   // the template open in a template designer
    // A node copied in a template designer, kept across designers until the next copy. The two
    // template generations store nodes differently, so a node pastes only where it came from.
    struct CopiedTemplateNode {
        QJsonObject node;    // empty when nothing was copied
        int generation = 0;  // 1 or 2: the designer generation it was copied in
        bool operator==(const CopiedTemplateNode&) const = default;
    };
    Rx<CopiedTemplateNode> copiedNode;
    RxList<PrinterModel> printers;       // the configured printers; preference "printers"
    Rx<LocationModel> selectedLocation;  // the location the user works in
    Rx<DayRegisterModel> dayRegister;    // the open cash-register day
    // A document font or icon loaded after sign-in: its place in its list as text, its name and the
    // bytes of its file.
    struct DocumentAsset {
        QString id;
        QString name;
        QByteArray bytes;
    };
    QList<DocumentAsset> invoiceFonts;
    QList<DocumentAsset> invoiceIcons;
    Rx<StartupControllerModel> startupControllerModel;  // the start-up checklist (StartupHelper)

    static constexpr const char* kBackOfficeUser = "kemora_user";
    static constexpr const char* kHrmUser = "kemora_hrm_user";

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
    // With the switch on, the lock is closed when a passcode is set, and also when the secure
    // store could not be read: not knowing the passcode never opens the lock.
    bool isPasscodeLockOn() const {
        return isPasscodeAuthEnabled.value() && (!passcode.value().isEmpty() || m_passcodeUnreadable);
    }
    // The secure store did not answer the last passcode read.
    bool isPasscodeUnreadable() const { return m_passcodeUnreadable; }

    // The session's flows, run by the module that runs the session (here they do nothing): the
    // account menu asks for them without knowing that module.
    virtual void toggleDarkMode() {}                                // light <-> dark
    virtual void openBusinessSwitch(bool narrow) { (void)narrow; }  // the business switch dialog
    virtual void signOut(bool saveSession) { (void)saveSession; }   // keeping the saved session or not

    // SessionAccess
    QString sessionToken() const override { return token.value(); }
    bool sessionTestMode() const override { return isTestMode.value(); }
    QString sessionLocationId() const override;
    QString sessionBusinessCountry() const override { return business.value().country.value_or(QString()); }
    bool sessionHasPermission(const QStringList& names) const override { return handlePermissionCheck(names); }
    Rx<SettingsModel>* sessionSettings() const override { return &settingsModel; }
    QString sessionBusinessLogo() const override { return business.value().logo.value_or(QString()); }
    bool sessionArabicEnabled() const override { return isArabicEnabled.value(); }

    // The business settings before sign-in brings the business's own: empty form-field lists, no
    // lead sources.
    static BusinessSettings emptyBusinessSettings();

    // The session of the run (nullptr before it starts and after it ends). The session installs
    // itself, here and as the core's SessionAccess, when it starts; uninstall only undoes its own.
    static SessionState* current();
    static void install(SessionState* session);
    static void uninstall(SessionState* session);

protected:
    bool m_passcodeUnreadable = false;  // the last read of "passcode" failed (not: found nothing)
};

// The name of the current business's location of that id; empty when there is none (or no session).
QString sessionLocationName(const QString& locationId);

}  // namespace kemora
