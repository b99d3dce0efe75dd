/*
 * Adapts the pipeline field editor to the contact form by supplying its fixed rows, its headings
 * and its save request. One instance is shared through the registry, and each opening fills both
 * groups again, loads the fields and then shows the dialog.
 */
#include "app/modules/crm/kit/controllers/customize_field_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/platform/registry.h"

#include <QJsonArray>
#include <QPointer>

namespace kemora {

CustomizeFieldController* CustomizeFieldController::shared(Registry::Builder builder) {
    Registry& r = Registry::instance();
    // When an editor is already registered, the builder passed in goes unused.
    if (!r.isRegistered<CustomizeFieldController>()) r.lazyPut<CustomizeFieldController>(std::move(builder));
    return r.find<CustomizeFieldController>();
}

QCoro::Task<> CustomizeFieldController::customizeFieldsHandler(QList<CustomFieldWidgetModel> general,
                                                               QList<CustomFieldWidgetModel> additional) {
    QPointer<CustomizeFieldController> self(this);
    generalFormLines.assign(general);
    additionalFormLines.assign(additional);
    co_await getCustomField();
    if (!self) co_return;
    // Comes after the wait because both groups and the loaded fields must be in place before the
    // unused ones are worked out.
    getUnusedFiled();
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

QList<std::pair<QString, bool>> CustomizeFieldController::fixedRowTitles() const {
    return {{QStringLiteral("First Name"), true},
            {QStringLiteral("Last Name"), true},
            {QStringLiteral("Phone"), true},
            {QStringLiteral("Email"), true},
            {QStringLiteral("Company"), true}};
}

QString CustomizeFieldController::dialogTitle() const {
    // "Edit " and the reference without its first three letters ("crmContact" → "Contact").
    return QStringLiteral("Edit ") + ref().mid(3) + QStringLiteral(" Fields");
}

QString CustomizeFieldController::generalHeading() const {
    return QStringLiteral("Contact Information ") + titleSuffix.value();
}

QCoro::Task<bool> CustomizeFieldController::send() {
    // Both groups are sent whole, not as a list of changes.
    return CrmServices::updateSettingsFormField(CrmServices::SettingsFormFields{
        .type = ref(), .general = generalFormLines.value(), .additional = additionalFormLines.value()});
}

void CustomizeFieldController::unregister() {
    Registry& r = Registry::instance();
    // The comparison with this keeps an editor from removing another one registered in its place.
    if (r.findIfRegistered<CustomizeFieldController>() == this) r.remove<CustomizeFieldController>(true);
}

}  // namespace kemora
