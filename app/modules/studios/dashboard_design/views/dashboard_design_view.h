// The dashboard layout editor's page: the editor from 768 wide, a placeholder page below.
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace kemora {
class DashboardDesignController;
}

namespace kemora::dashboard_design {

class DashboardDesignView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardDesignView(QWidget* parent = nullptr);
};

class DashboardDesignLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardDesignLargeScreenView(QWidget* parent = nullptr);

private:
    void rebuild();
    DashboardDesignController* m_c = nullptr;
    QVBoxLayout* m_rows = nullptr;
};

class DashboardDesignSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardDesignSmallScreenView(QWidget* parent = nullptr);
};

// The dialogs the controller opens.
void showAddLayoutDialog(DashboardDesignController* c);
void showWidgetLibrary(DashboardDesignController* c, QList<int> cell);

}  // namespace kemora::dashboard_design
