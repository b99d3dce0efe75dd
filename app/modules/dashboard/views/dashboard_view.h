#pragma once

#include <QWidget>

namespace kemora {

// The dashboard page shown first in the shell: titled "Dashboard"; its panels arrive with the
// dashboard's own screens.
class DashboardView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardView(QWidget* parent = nullptr);
};

}  // namespace kemora
