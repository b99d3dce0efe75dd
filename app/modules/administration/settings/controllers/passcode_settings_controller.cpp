/*
 * Switches the passcode lock in two stages: setPasscodeAuth empties the field and awaits the
 * dialog, and confirmPasscode checks the entry, stores it and writes the flag. The passcode is
 * stored before the flag, so a failed store never turns the lock on.
 */
#include "app/modules/administration/settings/controllers/passcode_settings_controller.h"

#include "app/platform/toasts.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"

#include <QPointer>
#include <QRegularExpression>

namespace kemora {

bool PasscodeSettingsController::isPasscodeAuthEnabled() const {
    return session() && session()->isPasscodeAuthEnabled.value();
}

QCoro::Task<> PasscodeSettingsController::setPasscodeAuth(bool value) {
    passcodeController.clear();
    if (passcodeDialogHook) {
        // "No" closes the dialog and changes nothing.
        auto dialog = passcodeDialogHook(value);
        co_await std::move(dialog);
    }
}

QCoro::Task<bool> PasscodeSettingsController::confirmPasscode(bool value) {
    QPointer<PasscodeSettingsController> self(this);
    UserstateController* u = userstate();
    if (!u) co_return false;
    if (value) {
        static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        const QString typed = passcodeController.text.value();
        // Exactly four ASCII digits pass: "0042" is accepted, "42" and "12345" are not. The field
        // keeps its text, so the user can correct it.
        if (!fourDigits.match(typed).hasMatch()) {
            snackbarV2(AlertType::error, QStringLiteral("Please enter your 4 digit passcode"));
            co_return false;
        }
        auto store = u->storePasscode(typed);
        const bool stored = co_await std::move(store);
        if (!self) co_return false;
        if (!stored) {
            snackbarV2(AlertType::error, failedText());
            co_return false;
        }
    }
    // Turning the lock off keeps the stored passcode: turning it on again asks for a new one anyway.
    auto w = writeFlag(QStringLiteral("isPasscodeAuthEnabled"), value);
    const bool ok = co_await std::move(w);
    if (!self) co_return false;
    passcodeController.clear();
    tell(ok, savedText());
    // The dialog may close even when the flag could not be written; tell has already shown that
    // error.
    co_return true;
}

}  // namespace kemora
