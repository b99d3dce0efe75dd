// The projects area: its app bar, the pages "Dashboard", "Projects", "Reports" and "More" (a side
// list on large and medium windows, a bottom bar on small ones), and the "More" page's tiles.
#pragma once

#include <QWidget>

namespace kemora::project_landing {

class ProjectLandingView : public QWidget {
    Q_OBJECT
public:
    explicit ProjectLandingView(QWidget* parent = nullptr);
};

// The area's app bar: on small windows "Project", the cart and the account button; else the logo
// (on medium windows its tap goes back to the shell with the shell's drawer open), a search box that
// is not in use yet, "POS", "NEW" and the account button. Both lead back; the account menu's
// "Settings" shows the shell's settings page.
QWidget* projectTopNav(bool small);
// The "More" page: the tiles of the groups, stages and stage groups.
QWidget* projectMoreView(bool small);

}  // namespace kemora::project_landing
