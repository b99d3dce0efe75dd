/*
 * Builds the customer's sale message from the session's template text and sends it, or any other
 * ready text, by bot or by chat link. sendLocalWhatsAppMessage checks its conditions, fills the
 * text and leaves the choice of channel to deliver.
 */
#include "app/modules/documents/kit/helpers/customer_message.h"

#include "app/helpers/link_opener.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/helpers/whatsapp_messages.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

namespace kemora::documents_kit::customer_message {

// With the bot on, the result is true as soon as the bot's call has finished, and `form` is not
// used. False can therefore only come from the link, which is why the caller's error text speaks
// of opening WhatsApp.
QCoro::Task<bool> deliver(QString phone, QString text, LinkForm form) {
    if (SettingsHelper::isCloudWhatsappBotEnabled()) {
        auto sent = WhatsappBot::current()->sendMessage(phone, text);
        co_await std::move(sent);
        co_return true;
    }
    const QString link =
        form == LinkForm::send ? whatsapp::sendLink(phone, text) : whatsapp::clickToChatLink(phone, text);
    auto opened = openUrl(link);
    co_return co_await std::move(opened);
}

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
    // The phone is converted once, so the message values and the delivery use the same text.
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

}  // namespace kemora::documents_kit::customer_message
