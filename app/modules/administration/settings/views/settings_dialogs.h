// What the settings screen's controllers open: the passcode dialog, the WhatsApp placeholder picker,
// the sheet of the system's printers, the printers list; and the desktop's file dialog, the
// program's file picker. The binding hands these to the controllers it creates.
#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

namespace kemora {
class PasscodeSettingsController;
class NotificationSettingsController;
}  // namespace kemora

namespace kemora::settings {

// "Yes" calls the controller's confirmPasscode; "No" closes the dialog.
QCoro::Task<> passcodeDialog(QPointer<PasscodeSettingsController> c, bool value);
// A tap on a placeholder appends its token to the template and closes the picker.
void placeholderDialog(QPointer<NotificationSettingsController> c);
// The printer chosen, none when the sheet is closed.
QCoro::Task<std::optional<QString>> systemPrinterSheet(QStringList ids);
void openPrintersList();
void closePrintersList();

void installDesktopFilePicker();

}  // namespace kemora::settings
