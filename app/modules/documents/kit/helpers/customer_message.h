// The customer's WhatsApp message: after a sale is saved (`sendSaleMessage`), and the delivery every
// customer message shares (the repairs' job-sheet messages too): through the WhatsApp bot when the
// bot switch is on, else as a chat link handed to the system (link_opener.h) for the user to send.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora::documents_kit::customer_message {

// How a chat link is written: "send" (the message ready to send) or "click to chat".
enum class LinkForm { send, clickToChat };

// The bot when its switch is on, else the chat link. False when the link could not be opened.
QCoro::Task<bool> deliver(QString phone, QString text, LinkForm form);

// Nothing without a phone, or when `isDirect` is false and the sale message switch is off. A chat
// link the system cannot open shows "Could Not Open WhatsApp, Please check WhatsApp App And Customer Number".
QCoro::Task<> sendLocalWhatsAppMessage(std::optional<QString> phone, QString invoiceNumber, QString customerName,
                                       std::optional<QString> uId, double finalTotal, double discount, double subTotal,
                                       bool isDirect = false);
QString couldNotOpenWhatsappText();

}  // namespace kemora::documents_kit::customer_message
