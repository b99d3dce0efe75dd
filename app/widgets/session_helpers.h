// The look-ups and actions that read the session state (UserstateController) or the window.
#pragma once

#include "app/data/models/location_model.h"

#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace kemora {

// The session's location of that id; nothing when there is none (or no session).
std::optional<LocationModel> getLocationFromId(const QString& id);
// Its name; "N/A" when there is no such location or it has no name.
QString getLocationNameFromId(const QString& id);
// The locations whose stock the signed-in user may see.
QList<LocationModel> getUserInventoryLocations();
// The session currency's symbol; "N/A" when it has none.
QString getCurrencySymbol();
// Whether the signed-in user may see and open an order (see PermissionHelper).
bool orderEditingPermission(const QString& addedBy, const QString& staff);

// Makes `location` the working location and tells every observer of it. The lists that depend on
// the location reload themselves on that notice.
void switchLocationHelper(const LocationModel& location);

// The program's window (the navigator's host, else the active window).
QWidget* currentWindow();
// The window is in the small class (narrower than 768).
bool isMobileScreen();
// The width of a search picker's pop-up: a third of the window (large), half (medium), 85 % (small).
int getDropDownSearchWidth();

// Puts `text` on the clipboard and says `message` ("Copied to clipboard").
void copyToClipboard(const QString& text, const QString& message = QStringLiteral("Copied to clipboard"));

}  // namespace kemora
