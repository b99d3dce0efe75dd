// The staff portal's "Settings" page: the staff ID card and the colour theme.
#pragma once

#include <QWidget>

namespace kemora::myportal_settings {

class MyportalSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit MyportalSettingsView(QWidget* parent = nullptr);
};

}  // namespace kemora::myportal_settings
