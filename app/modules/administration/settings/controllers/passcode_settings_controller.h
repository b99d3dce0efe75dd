// The passcode lock of the "General" page: its switch asks for the passcode in a dialog; "Yes" with
// exactly four digits turns the lock on or stores the new passcode; turning the lock off keeps the
// stored passcode.
#pragma once

#include "app/modules/administration/settings/controllers/settings_page_controller.h"
#include "app/platform/text_controller.h"

#include <functional>

namespace kemora {

class PasscodeSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    using SettingsPageController::SettingsPageController;

    // Opens the passcode dialog (set by the binding that creates the controller; none: no dialog).
    std::function<QCoro::Task<>(bool value)> passcodeDialogHook;

    TextController passcodeController;

    bool isPasscodeAuthEnabled() const;
    // The switch: clears the field and opens the dialog, which calls confirmPasscode on "Yes".
    QCoro::Task<> setPasscodeAuth(bool value);
    // The dialog's "Yes": true when the dialog may close.
    QCoro::Task<bool> confirmPasscode(bool value);
};

}  // namespace kemora
