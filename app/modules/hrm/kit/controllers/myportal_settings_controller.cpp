/*
 * Loads the signed-in staff record for the page, and reads and replaces the theme held in the
 * session's settings model. setTheme changes the shared model first and saves it afterwards, so
 * currentThemeId reads the same model that was just changed.
 */
#include "app/modules/hrm/kit/controllers/myportal_settings_controller.h"

#include "app/data/constant/theme_list.h"
#include "app/helpers/settings_helper.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

namespace kemora {

void MyportalSettingsController::getData() {
    isLoading = true;
    if (const SessionState* session = SessionState::current()) hrmUser.set(session->hrmUser.value());
    hrmUser.refresh();
    isLoading = false;
}

QString MyportalSettingsController::currentThemeId() const {
    const SessionState* session = SessionState::current();
    if (!session || !session->settingsModel.value().theme) return QString();
    return session->settingsModel.value().theme->id.value_or(QString());
}

void MyportalSettingsController::setTheme(const QString& id) {
    SessionState* session = SessionState::current();
    const QList<ThemeModel>& presets = themeList();
    // first() below needs a non-empty list. Without a session or presets nothing changes and no
    // message is shown.
    if (!session || presets.isEmpty()) return;
    ThemeModel chosen = presets.first();
    for (const ThemeModel& t : presets)
        if (t.id == id) {
            chosen = t;
            break;
        }
    session->settingsModel.update([&](SettingsModel& d) { d.theme = chosen; });
    // The result of the save only picks the message; the model was already updated above.
    if (SettingsHelper::saveSettings())
        snackbarV2(AlertType::success, QStringLiteral("Theme Changed, Please Restart App"));
    else
        snackbarV2(AlertType::error, QStringLiteral("Settings Not Saved"));
}

}  // namespace kemora
