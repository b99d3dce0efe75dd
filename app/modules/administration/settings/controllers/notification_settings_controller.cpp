/*
 * Keeps the WhatsApp preferences in two stores. The three switches live in the session's settings
 * document, read through whatsAppFlag and written through changeDocument, while the message
 * template is a shared preference. The template text is copied from the user state on init, edited
 * in whatsappTemplateController and stored only by setLocalWhatsAppTemplate.
 */
#include "app/modules/administration/settings/controllers/notification_settings_controller.h"

#include "app/helpers/shared_pref.h"
#include "app/session/ui/userstate_controller.h"

#include <QPointer>

namespace kemora {

namespace {
// The returned reference points into d, so use it only inside the change callback that received d.
settings_model::WhatsApp& whatsAppOf(SettingsModel& d) {
    return d.notification.emplace().whatsApp.emplace();
}
// The member pointer selects the switch, so one chain of checks serves all three. A missing
// notification or whatsApp section, or an unset flag, reads as off.
bool whatsAppFlag(const SettingsModel& d, std::optional<bool> settings_model::WhatsApp::*flag) {
    return d.notification && d.notification->whatsApp && (d.notification->whatsApp.get()->*flag).value_or(false);
}
}  // namespace

NotificationSettingsController::NotificationSettingsController(QObject* parent) : SettingsPageController(parent) {
    whatsappTemplateValues = {
        {QStringLiteral("$phone"), QStringLiteral("Phone Number")},
        {QStringLiteral("$customerName"), QStringLiteral("Customer Name")},
        {QStringLiteral("$invoiceNumber"), QStringLiteral("Invoice Number")},
        {QStringLiteral("$totalAmount"), QStringLiteral("Total Amount")},
        {QStringLiteral("$subTotal"), QStringLiteral("Sub Total")},
        {QStringLiteral("$uId"), QStringLiteral("Unique Id")},
        {QStringLiteral("$discount"), QStringLiteral("Discount")},
        {QStringLiteral("<br>"), QStringLiteral("Line Break")},
    };
}

void NotificationSettingsController::onInit() {
    if (UserstateController* u = userstate()) whatsappTemplateController.setText(u->localWhatsappTemplate);
}

bool NotificationSettingsController::isLocalWhatsapp() const {
    return whatsAppFlag(documentOfSession(), &settings_model::WhatsApp::isLocalActive);
}
bool NotificationSettingsController::isCloudWhatsappApi() const {
    return whatsAppFlag(documentOfSession(), &settings_model::WhatsApp::isApiActive);
}
bool NotificationSettingsController::isCloudWhatsappBot() const {
    return whatsAppFlag(documentOfSession(), &settings_model::WhatsApp::isBotActive);
}

// Nothing is awaited here: change, save and toast are done before the caller gets the task back,
// and co_return is what makes the body a coroutine.
QCoro::Task<> NotificationSettingsController::setLocalWhatsApp(bool value) {
    tell(changeDocument([&](SettingsModel& d) { whatsAppOf(d).isLocalActive = value; }, false), savedText());
    co_return;
}
QCoro::Task<> NotificationSettingsController::setCloudWhatsAppApi(bool value) {
    tell(changeDocument([&](SettingsModel& d) { whatsAppOf(d).isApiActive = value; }, false), savedText());
    co_return;
}
QCoro::Task<> NotificationSettingsController::setCloudWhatsAppBot(bool value) {
    tell(changeDocument([&](SettingsModel& d) { whatsAppOf(d).isBotActive = value; }, false), savedText());
    co_return;
}

void NotificationSettingsController::showWhatsappTemplateDialog() {
    if (whatsappTemplateDialogHook) whatsappTemplateDialogHook();
}

void NotificationSettingsController::appendTemplateValue(const QString& token) {
    // The token goes to the end of the text with one space before it: "Hello" and "$phone" give
    // "Hello $phone", and an empty field gives " $phone".
    whatsappTemplateController.setText(whatsappTemplateController.text.value() + QLatin1Char(' ') + token);
}

QCoro::Task<> NotificationSettingsController::setLocalWhatsAppTemplate() {
    const bool ok =
        SharedPref::writeString(QStringLiteral("localWhatsappTemplate"), whatsappTemplateController.text.value());
    // The reload follows the write so that it runs with the new template already stored. The
    // write's result waits in ok, and a controller destroyed meanwhile shows no toast.
    if (UserstateController* u = userstate()) {
        QPointer<NotificationSettingsController> self(this);
        auto reload = u->loadSettings();
        co_await std::move(reload);
        if (!self) co_return;
    }
    tell(ok, savedText());
}

}  // namespace kemora
