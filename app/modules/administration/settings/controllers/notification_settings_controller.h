// The settings screen's "Notification" page: the three WhatsApp switches and the local WhatsApp
// message template with its placeholders.
#pragma once

#include "app/data/constant.h"
#include "app/modules/administration/settings/controllers/settings_page_controller.h"
#include "app/platform/text_controller.h"

#include <QList>
#include <functional>

namespace kemora {

class NotificationSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    explicit NotificationSettingsController(QObject* parent = nullptr);

    // Fills the template from the session's.
    void onInit() override;

    // Opens the placeholder picker (set by the binding that creates the controller; none: nothing opens).
    std::function<void()> whatsappTemplateDialogHook;

    TextController whatsappTemplateController;
    QList<WhatsappTemplateValueModel> whatsappTemplateValues;

    bool isLocalWhatsapp() const;
    bool isCloudWhatsappApi() const;
    bool isCloudWhatsappBot() const;
    QCoro::Task<> setLocalWhatsApp(bool value);
    QCoro::Task<> setCloudWhatsAppApi(bool value);
    QCoro::Task<> setCloudWhatsAppBot(bool value);
    void showWhatsappTemplateDialog();
    void appendTemplateValue(const QString& token);
    QCoro::Task<> setLocalWhatsAppTemplate();
};

}  // namespace kemora
