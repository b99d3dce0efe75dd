/*
 * Gives the settings pages their shared way to read, change and save. A document change goes
 * through changeDocument and a preference flag through writeFlag; both return whether it was
 * stored, which callers pass to tell for the toast.
 */
#include "app/modules/administration/settings/controllers/settings_page_controller.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"

#include <QPointer>

namespace kemora {

QString SettingsPageController::savedText() {
    return QStringLiteral("Please restart the app before continue");
}
QString SettingsPageController::failedText() {
    return QStringLiteral("Settings could not be saved");
}

SessionState* SettingsPageController::session() const {
    return SessionState::current();
}
UserstateController* SettingsPageController::userstate() const {
    return Registry::instance().find<UserstateController>();
}

SettingsModel SettingsPageController::documentOfSession() {
    const SessionState* s = SessionState::current();
    // Without a session a default document is returned, so callers need no null check of their
    // own.
    return s ? s->settingsModel.value() : SettingsModel();
}

void SettingsPageController::tell(bool stored, const QString& message) {
    if (stored)
        snackbarV2(AlertType::success, message);
    else
        snackbarV2(AlertType::error, failedText());
}

bool SettingsPageController::changeDocument(const std::function<void(SettingsModel&)>& change, bool readBack) {
    SessionState* s = session();
    if (!s) return false;
    // The session's document changes before the save, and a failed save does not undo it here.
    s->settingsModel.update(change);
    // One more dot makes the value differ from the last one at each change.
    refreshToggle.set(refreshToggle.value() + QLatin1Char('.'));
    bool ok = SettingsHelper::saveSettings();
    // Read back so the next switch acts on the stored document, as the rest of the program will.
    if (ok && readBack) ok = SettingsHelper::init();
    return ok;
}

QCoro::Task<bool> SettingsPageController::writeFlag(QString key, bool value) {
    QPointer<SettingsPageController> self(this);
    const bool ok = SharedPref::writeBool(key, value);
    // The reload runs after the write, even a failed one, and before the result is returned.
    if (UserstateController* u = userstate()) {
        auto reload = u->loadSettings();
        co_await std::move(reload);
    }
    // A controller destroyed during the reload gives false, even if the flag was written.
    co_return self&& ok;
}

}  // namespace kemora
