#pragma once

#include <QWidget>

namespace kemora::custom_field_settings {

// The custom fields of the selected owner kind: the kind strip, a grid with an action menu from
// 768 wide, cards below, and the button that creates a field.
class CustomFieldSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit CustomFieldSettingsView(QWidget* parent = nullptr);
};

}  // namespace kemora::custom_field_settings
