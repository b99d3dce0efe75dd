/*
 * Sends a customer's WhatsApp message for a new job sheet or a changed status. Both entry points
 * check their own switch in the session's settings, pick a template and hand over to one shared
 * sender, which checks the phone, fills the text and delivers it. They differ in where the
 * template comes from, the notification settings or the status record, and in the link form.
 */
#include "app/modules/repairs/kit/helpers/whatsapp_sender.h"

#include "app/modules/documents/kit/helpers/customer_message.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/ur_helper.h"
#include "app/helpers/whatsapp_messages.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"

#include <QLoggingCategory>

namespace kemora::repairs_kit {

namespace {

Q_LOGGING_CATEGORY(lcWhatsapp, "kemora.whatsapp")

const settings_model::RepairNotification* repairNotification() {
    auto* session = SessionState::current();
    if (!session) return nullptr;
    const SettingsModel& s = session->settingsModel.value();
    // The pointer is borrowed from the session's settings, null without repair settings; callers
    // copy the template out of it before they wait.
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

using documents_kit::customer_message::deliver;
using documents_kit::customer_message::LinkForm;

QCoro::Task<> sendJobSheetMessage(QString templateText, JobSheetModel jobSheet, LinkForm form) {
    const QString phone = customerPhone(jobSheet);
    // The phone is tested before the text is filled, so a missing one, which customerPhone gives
    // as an empty text, ends here.
    if (!whatsapp::isSendablePhone(phone)) co_return;
    const QString text =
        whatsapp::fillMessage(templateText, whatsapp::jobSheetMessageValues(jobSheet, currentLocation(), phone));
    auto delivered = deliver(phone, text, form);
    // A failed delivery is only logged; the caller gets no result.
    if (!co_await std::move(delivered)) qCInfo(lcWhatsapp) << "Could not launch";
}

}  // namespace

namespace repair_helpers {

QCoro::Task<> sendLocalWhatsAppMessageAddJobSheet(JobSheetModel jobSheet) {
    const auto* notification = repairNotification();
    // A switch that was never set counts as off.
    if (!notification || !notification->isAddJobSheetLocal.value_or(false)) co_return;
    auto sending = sendJobSheetMessage(notification->localTemplateAddJobSheet.value_or(QString()), std::move(jobSheet),
                                       LinkForm::send);
    co_await std::move(sending);
}

QCoro::Task<> sendLocalWhatsAppMessageStatusChange(JobSheetModel jobSheet) {
    const auto* notification = repairNotification();
    if (!notification || !notification->isStatusChangeLocal.value_or(false)) co_return;
    auto* statuses = Registry::instance().findIfRegistered<RepairStatusController>();
    // The list is searched while jobSheet is still whole; it is moved away below.
    const RepairStatusModel* status =
        statuses ? whatsapp::statusRecord(statuses->repairStatusList.value(), jobSheet.status) : nullptr;
    if (!status) co_return;
    auto sending = sendJobSheetMessage(status->whatsappTemplateLocal.value_or(QString()), std::move(jobSheet),
                                       LinkForm::clickToChat);
    co_await std::move(sending);
}

}  // namespace repair_helpers

}  // namespace kemora::repairs_kit
