/*
 * Feeds the job sheet field designer from the session's repair settings and writes the edited
 * lines back. The lines are filled on initialisation, the fields are loaded and the pool worked
 * out before the designer opens, and a save replaces the session's business settings with the
 * server's answer.
 */
#include "app/modules/repairs/repair_form_settings/controllers/repair_customize_field_controller.h"

#include "app/data/api/services/settings_services.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace kemora {

RepairCustomizeFieldController* RepairCustomizeFieldController::instance() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairCustomizeFieldController>(Scope::Session);
    return r.find<RepairCustomizeFieldController>();
}

void RepairCustomizeFieldController::onInit() {
    const SessionState* s = SessionState::current();
    if (!s) return;
    const auto& repair = s->businessSettings.value().repairModuleSettings;
    // Without saved lines both lists are left as they are.
    if (!repair.has_value() || !repair->formFieldLines.has_value()) return;
    generalFormLines.assign(repair->formFieldLines->general);
    additionalFormLines.assign(repair->formFieldLines->additional);
}

QCoro::Task<> RepairCustomizeFieldController::customizeFieldsHandler() {
    // The controller may be removed while the load is pending, so no member is touched afterwards
    // unless it still exists.
    QPointer<RepairCustomizeFieldController> self(this);
    co_await getCustomField();
    if (!self) co_return;
    getUnusedFiled();
    Q_ASSERT(openDesigner);
    if (openDesigner) openDesigner(this);
}

QJsonObject RepairCustomizeFieldController::saveBody() const {
    QJsonArray general, additional;
    for (const CustomFieldWidgetModel& f : generalFormLines) general.append(f.toJson());
    for (const CustomFieldWidgetModel& f : additionalFormLines) additional.append(f.toJson());
    return {{QStringLiteral("repairModuleSettings"),
             QJsonObject{{QStringLiteral("formFieldLines"), QJsonObject{{QStringLiteral("additional"), additional},
                                                                        {QStringLiteral("general"), general}}}}}};
}

QCoro::Task<bool> RepairCustomizeFieldController::send() {
    const std::optional<BusinessSettings> saved = co_await SettingsServices::updateBusinessSettings(saveBody());
    // A failed save leaves the session's settings unchanged.
    if (!saved) co_return false;
    if (SessionState* s = SessionState::current()) s->businessSettings.set(*saved);
    co_return true;
}

void RepairCustomizeFieldController::unregister() {
    Registry& r = Registry::instance();
    // Only this instance is removed; a different controller registered since then stays.
    if (r.findIfRegistered<RepairCustomizeFieldController>() == this) r.remove<RepairCustomizeFieldController>(true);
}

}  // namespace kemora
