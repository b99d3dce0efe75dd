// The page of "/dashboard". A user who may see the dashboard ("View Dashboard", or an
// administrator) gets the large layout from 768 logical pixels of page width and the small one
// below, under a loading veil while the report loads; anyone else gets the greeting card with
// the quick-access buttons.
#pragma once

#include <QWidget>

namespace kemora {

class ResponsiveWidget;

class DashboardView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardView(QWidget* parent = nullptr);
    ResponsiveWidget* layouts() const { return m_layouts; }
    bool showsAccessDenied() const { return m_layouts == nullptr; }

    // The greeting card shown without the permission.
    static QWidget* getAccessDenied();

private:
    ResponsiveWidget* m_layouts = nullptr;
};

class DashboardLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardLargeScreenView(QWidget* parent = nullptr);

private:
    void rebuild();
    void scheduleRebuild();
    QWidget* m_content = nullptr;
    bool m_pending = false;
};

class DashboardMobileView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardMobileView(QWidget* parent = nullptr);

private:
    void rebuild();
    void scheduleRebuild();
    QWidget* m_content = nullptr;
    bool m_pending = false;
};

}  // namespace kemora
