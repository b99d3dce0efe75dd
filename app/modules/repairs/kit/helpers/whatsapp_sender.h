// Sending the customer's WhatsApp message after a job sheet is taken in and after a job sheet changes
// status: the template and switches come from the session, the text is filled in one pass
// (whatsapp_messages.h), and it goes out as every customer message does (customer_message.h).
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace kemora::repairs_kit {

namespace repair_helpers {
// Nothing without a customer phone of at least 4 characters, or with the message's switch off, or
// (status change) when no status master record has the job sheet's status. A link that cannot be
// opened ends silently.
QCoro::Task<> sendLocalWhatsAppMessageAddJobSheet(JobSheetModel jobSheet);
QCoro::Task<> sendLocalWhatsAppMessageStatusChange(JobSheetModel jobSheet);
}  // namespace repair_helpers

}  // namespace kemora::repairs_kit
