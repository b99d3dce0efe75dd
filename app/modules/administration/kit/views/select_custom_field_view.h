// The pick-a-field panel of the custom fields: the owner kinds' strip and a card per field.
#pragma once

#include "app/data/models/custom_field_widget_model.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace kemora {
class CustomFieldSettingsController;
}

namespace kemora::administration_kit {

// The tapped field, or nothing when the panel was dismissed.
QCoro::Task<std::optional<CustomFieldWidgetModel>> showSelectCustomFieldDialog(
    CustomFieldSettingsController* controller);

}  // namespace kemora::administration_kit
