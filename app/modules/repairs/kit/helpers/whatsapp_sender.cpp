#include "app/modules/repairs/kit/helpers/whatsapp_sender.h"

#include "app/helpers/link_opener.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/ur_helper.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/helpers/whatsapp_messages.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QLoggingCategory>

namespace kemora::repairs_kit {

namespace {

Q_LOGGING_CATEGORY(lcWhatsapp, "kemora.whatsapp")

const settings_model::RepairNotification* repairNotification() {
    auto* session = SessionState::current();
    if (!session) return nullptr;
    const SettingsModel& s = session->settingsModel.value();
    return s.repair ? s.repair->repairNotification.get() : nullptr;
}

QString customerPhone(const JobSheetModel& jobSheet) {
    if (!jobSheet.customer || !jobSheet.customer->phone) return {};
    return whatsapp::phoneText(*jobSheet.customer->phone);
}

LocationModel currentLocation() {
    auto* session = SessionState::current();
    return session ? session->selectedLocation.value() : LocationModel();
}

enum class LinkForm { send, clickToChat };

// The bot when its switch is on, else the chat link. False when the link could not be opened.
QCoro::Task<bool> deliver(QString phone, QString text, LinkForm form) {
    if (SettingsHelper::isCloudWhatsappBotEnabled()) {
        auto sent = WhatsappBot::current()->sendMessage(phone, text);
        co_await std::move(sent);
        co_return true;
    }
    const QString link = form == LinkForm::send ? whatsapp::sendLink(phone, text) : whatsapp::clickToChatLink(phone, text);
    auto opened = openUrl(link);
    co_return co_await std::move(opened);
}

QCoro::Task<> sendJobSheetMessage(QString templateText, JobSheetModel jobSheet, LinkForm form) {
    const QString phone = customerPhone(jobSheet);
    if (!whatsapp::isSendablePhone(phone)) co_return;
    const QString text =
        whatsapp::fillMessage(templateText, whatsapp::jobSheetMessageValues(jobSheet, currentLocation(), phone));
    auto delivered = deliver(phone, text, form);
    if (!co_await std::move(delivered)) qCInfo(lcWhatsapp) << "Could not launch";
}

}  // namespace

namespace PosHelpers {

QString couldNotOpenWhatsappText() {
    return QStringLiteral("Could Not Open WhatsApp, Please check WhatsApp App And Customer Number");
}

QCoro::Task<> sendLocalWhatsAppMessage(std::optional<QString> phone, QString invoiceNumber, QString customerName,
                                       std::optional<QString> uId, double finalTotal, double discount, double subTotal,
                                       bool isDirect) {
    if (!phone) co_return;
    if (!isDirect && !SettingsHelper::isLocalWhatsappEnabled()) co_return;
    auto* session = SessionState::current();
    const QString templateText = session ? session->localWhatsappTemplate : QString();

    whatsapp::SaleMessage sale;
    sale.phone = whatsapp::phoneText(*phone);
    sale.invoiceNumber = invoiceNumber;
    sale.customerName = customerName;
    sale.uId = uId;
    sale.finalTotal = finalTotal;
    sale.discount = discount;
    sale.subTotal = subTotal;
    const QString text = whatsapp::fillMessage(templateText, whatsapp::saleMessageValues(sale));
    auto delivered = deliver(sale.phone, text, LinkForm::send);
    if (!co_await std::move(delivered)) snackbarV2(AlertType::error, couldNotOpenWhatsappText());
}

}  // namespace PosHelpers

namespace RepairHelpers {

QCoro::Task<> sendLocalWhatsAppMessageAddJobSheet(JobSheetModel jobSheet) {
    const auto* notification = repairNotification();
    if (!notification || !notification->isAddJobSheetLocal.value_or(false)) co_return;
    auto sending = sendJobSheetMessage(notification->localTemplateAddJobSheet.value_or(QString()), std::move(jobSheet),
                                       LinkForm::send);
    co_await std::move(sending);
}

QCoro::Task<> sendLocalWhatsAppMessageStatusChange(JobSheetModel jobSheet) {
    const auto* notification = repairNotification();
    if (!notification || !notification->isStatusChangeLocal.value_or(false)) co_return;
    auto* statuses = Registry::instance().findIfRegistered<RepairStatusController>();
    const RepairStatusModel* status =
        statuses ? whatsapp::statusRecord(statuses->repairStatusList.value(), jobSheet.status) : nullptr;
    if (!status) co_return;
    auto sending = sendJobSheetMessage(status->whatsappTemplateLocal.value_or(QString()), std::move(jobSheet),
                                       LinkForm::clickToChat);
    co_await std::move(sending);
}

}  // namespace RepairHelpers

}  // namespace kemora::repairs_kit
