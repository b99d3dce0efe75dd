/*
 * Feeds values of the current session into the shared look-up helpers, and answers with an empty
 * result, the not-available text or a refusal when there is no session. The screen helpers work on
 * one window, picked by currentWindow(), and derive the size class and the picker width from it.
 */
#include "app/widgets/session_helpers.h"

#include "app/helpers/lookup_helpers.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/responsive_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

namespace kemora {

namespace {

SessionState* session() {
    return SessionState::current();
}

}  // namespace

std::optional<LocationModel> getLocationFromId(const QString& id) {
    SessionState* s = session();
    return s ? locationFromId(s->allLocations.value(), id) : std::nullopt;
}

QString getLocationNameFromId(const QString& id) {
    SessionState* s = session();
    return s ? locationNameFromId(s->allLocations.value(), id) : notAvailableText();
}

QList<LocationModel> getUserInventoryLocations() {
    SessionState* s = session();
    return s ? userInventoryLocations(s->user.value(), s->allLocations.value()) : QList<LocationModel>();
}

QString getCurrencySymbol() {
    SessionState* s = session();
    return s ? currencySymbolOf(s->currency()) : notAvailableText();
}

bool orderEditingPermission(const QString& addedBy, const QString& staff) {
    SessionState* s = session();
    // Without a session the answer is no, and the permission helper isn't asked.
    return s && PermissionHelper::orderEditingPermissionHandler(s->user.value(), addedBy, staff);
}

void switchLocationHelper(const LocationModel& location) {
    SessionState* s = session();
    if (!s) return;
    // Records have no equality: every switch notifies, also to the same location.
    s->selectedLocation.set(location);
}

QWidget* currentWindow() {
    if (Navigator* nav = Navigator::instance(); nav && nav->host()) return nav->host()->window();
    // This can be null, when no window of the application is active, so callers check the result.
    return QApplication::activeWindow();
}

bool isMobileScreen() {
    QWidget* w = currentWindow();
    return w && ResponsiveWidget::isSmallScreen(w);
}

int getDropDownSearchWidth() {
    QWidget* w = currentWindow();
    if (!w) return 0;
    const int width = w->width();
    switch (ResponsiveWidget::classOf(width)) {
        case ScreenClass::small:
            // Multiplied before dividing, since 85 / 100 is 0 in integers: a width of 400 gives
            // 340.
            return width * 85 / 100;
        case ScreenClass::medium:
            return width / 2;
        case ScreenClass::large:
        case ScreenClass::extraLarge:
            return width / 3;
    }
    // Reached only by a value outside the enumerators; it keeps a return on every path.
    return width / 3;
}

void copyToClipboard(const QString& text, const QString& message) {
    QApplication::clipboard()->setText(text);
    snackbarV2(AlertType::success, message);
}

}  // namespace kemora
