// The session of the whole run: one instance, registered for the whole run at start-up and never
// removed. Its state (SessionState: the signed-in user, the business and its locations, the current
// location, the switches) is what every screen, shared function and services class reads; sign-in
// fills it, the initial services load the rest. It installs itself as the current SessionState (and
// so as the core's SessionAccess) when it starts.
//
// It carries the session-wide flows: the loading dialog, the passcode lock, the window-close
// confirmation, the dark-mode toggle, the business switch and the sign-out.
#pragma once

#include "app/data/models/business_model.h"
#include "app/platform/controller.h"
#include "app/session/session_state.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

class QWidget;

namespace kemora {

class UserstateController : public Controller, public SessionState {
    Q_OBJECT
public:
    explicit UserstateController(QObject* parent = nullptr);
    ~UserstateController() override;

    // -- operations -------------------------------------------------------------------------
    // Sets the secure store and installs the session for the core layer.
    void onInit() override;
    void onClose() override;

    // -- dialogs and session flows ----------------------------------------------------------
    // The dialogs' contents, made by the shell's views and set by whoever makes this controller (the
    // program's start, through buildSessionState), so that the controller includes no view. Without
    // them the flows run and no dialog opens.
    std::function<QWidget*()> loadingView;
    std::function<QWidget*(UserstateController* session, bool isClosable)> passcodeView;
    // The window-close confirmation: an event filter owned by the session, installed on the application.
    std::function<QObject*(UserstateController* session)> closeGuard;
    // The business switch (the auth module's chooser).
    std::function<void(bool narrow)> businessSwitch;
    // The sign-out question ("Do you want to save this account?"), for pages that ask it.
    std::function<QWidget*(UserstateController* session)> logoutQuestionView;
    // The session's long-lived controllers, named where the modules are put together (the dashboard's
    // routes file): this controller, which every module reads, knows none of them. Each registers
    // its controllers in the session scope; an empty one registers nothing.
    struct SessionControllers {
        std::function<void()> hrm;                      // a staff-portal sign-in
        std::function<void()> backOffice;               // a back-office sign-in, before its settings load
        std::function<void()> backOfficeAfterSettings;  // ... once the settings load has started
        std::function<void()> modules;                  // handleModuleControllers(false)
    };
    static inline SessionControllers sessionControllers;
    // Opens the loading dialog once (nested calls open nothing); hideLoading closes that very dialog.
    void showLoading();
    void hideLoading();
    // Light ↔ dark; stores "isDarkMode".
    void toggleDarkMode() override;
    // Opens the business switch dialog (of the business switch controller).
    void openBusinessSwitch(bool narrow) override;
    // logoutV2, for a caller that does not wait.
    void signOut(bool saveSession) override;
    // Runs `action` at once when the lock is off (or no passcode is set); else asks for the passcode.
    void passcodeAuth(std::function<void()> action, bool isClosable = true);
    // The passcode dialog's buttons (the view calls them). The check runs on a worker; the
    // dialog's action runs only if that very dialog is still open when the check ends.
    QCoro::Task<> passcodeConfirm();
    void passcodeCancel();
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
    // The document fonts and icons of the designers' lists, read from the program's assets in list
    // order into `invoiceFonts` and `invoiceIcons`; the first that cannot be read ends its list.
    void getInvoiceFonts();
    void getInvoiceIcons();

    // The preference keys of the template lists, in loading order.
    static QStringList templateListKeys();

Q_SIGNALS:
    // The theme mode changed: views that draw their own colours repaint.
    void themeChanged();

private:
    QCoro::Task<> endSessionAndReturn();
    quint64 m_loadingDialog = 0;   // the navigator entry of the loading dialog
    quint64 m_passcodeDialog = 0;  // the navigator entry of the passcode dialog
    std::function<void()> m_passcodeAction;
    bool m_passcodeChecking = false;  // a typed passcode is being checked
    QObject* m_closeGuard = nullptr;
};

}  // namespace kemora
