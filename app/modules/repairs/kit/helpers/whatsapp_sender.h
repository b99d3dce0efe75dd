// Sending the customer's WhatsApp message after a sale is saved, after a job sheet is taken in and
// after a job sheet changes status: the template and switches come from the session, the text is
// filled in one pass (whatsapp_messages.h), and it goes out through the WhatsApp bot when the bot
// switch is on, else as a chat link handed to the system (link_opener.h) for the user to send.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora::repairs_kit {

namespace PosHelpers {
// Nothing without a phone, or when `isDirect` is false and the sale message switch is off. A chat
// link the system cannot open shows "Could Not Open WhatsApp, Please check WhatsApp App And Customer Number".
QCoro::Task<> sendLocalWhatsAppMessage(std::optional<QString> phone, QString invoiceNumber, QString customerName,
                                       std::optional<QString> uId, double finalTotal, double discount, double subTotal,
                                       bool isDirect = false);
QString couldNotOpenWhatsappText();
}  // namespace PosHelpers

namespace RepairHelpers {
// Nothing without a customer phone of at least 4 characters, or with the message's switch off, or
// (status change) when no status master record has the job sheet's status. A link that cannot be
// opened ends silently.
QCoro::Task<> sendLocalWhatsAppMessageAddJobSheet(JobSheetModel jobSheet);
QCoro::Task<> sendLocalWhatsAppMessageStatusChange(JobSheetModel jobSheet);
}  // namespace RepairHelpers

}  // namespace kemora::repairs_kit
