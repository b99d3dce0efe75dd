#pragma once

#include "app/data/models/custom_field_widget_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

namespace kemora {
class CreateCustomFieldController;
class CustomFieldSettingsController;
}  // namespace kemora

namespace kemora::custom_field_settings {

// The custom fields of the selected owner kind: the kind strip, a grid with an action menu from
// 768 wide, cards below, and the button that creates a field.
class CustomFieldSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit CustomFieldSettingsView(QWidget* parent = nullptr);
};

// The editor of one field in a side panel (dismissed by a click outside).
void showCreateCustomFieldDialog(CreateCustomFieldController* controller);
// The pick-a-field panel: the tapped field, or nothing when it was dismissed.
QCoro::Task<std::optional<CustomFieldWidgetModel>> showSelectCustomFieldDialog(
    CustomFieldSettingsController* controller);

}  // namespace kemora::custom_field_settings
