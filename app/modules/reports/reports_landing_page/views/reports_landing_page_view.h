// The reports menu: the wide layout (a bar of groups over the selected group's tiles) from 768
// logical pixels, the narrow one (a section per group, collapsed at first) below.
#pragma once

#include <QWidget>

namespace kemora::reports_landing_page {

class ReportsLandingPageView : public QWidget {
    Q_OBJECT
public:
    explicit ReportsLandingPageView(QWidget* parent = nullptr);
};

// The wide layout: the card with the heading, the group bar and the selected group's tiles.
class ReportsLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit ReportsLargeScreenView(QWidget* parent = nullptr);

private:
    void showGroup();
    QWidget* m_bar = nullptr;
    QWidget* m_tiles = nullptr;
};

// The narrow layout: the title and one expandable section per group.
class ReportsMobileView : public QWidget {
    Q_OBJECT
public:
    explicit ReportsMobileView(QWidget* parent = nullptr);
};

}  // namespace kemora::reports_landing_page
