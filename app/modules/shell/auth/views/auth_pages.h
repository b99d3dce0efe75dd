// The sign-in pages and sheets the controller opens (none of them is a named route).
#pragma once

#include "app/data/models/user_device_model.h"

#include <QList>
#include <QString>

class QWidget;

namespace kemora {

class AuthController;

}  // namespace kemora

namespace kemora::auth {

QWidget* createLoginView();
QWidget* createVerifyOtpView();
QWidget* createDeviceUnauthorisedView(const UserDeviceModel& device);
// "Select Country": writes the chosen dialling code into the controller.
void openCountryPicker(AuthController* controller);
// The two doors of the sign-in: the back office and the HRM portal, with the user type each sets.
struct PlatformChoice {
    QString title;
    QString subtitle;
    QString userType;
};
const QList<PlatformChoice>& platformChoices();
// "Choose Your Platform" (narrow windows): the back office or the HRM portal.
void openPlatformChooser(AuthController* controller);

// The controller of the sign-in pages, registered when none is.
AuthController* ensureAuthController();

}  // namespace kemora::auth
