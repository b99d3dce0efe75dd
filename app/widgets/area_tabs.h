// The tabs of an area's landing page: a bar of buttons along the foot of small windows, a menu down
// the side of the page otherwise. The page lays the frame where it belongs and marks the chosen tab.
#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QFrame;
class QToolButton;
class QWidget;

namespace kemora {

struct AreaTabsOptions {
    QString bottomBarName;  // the frame's object name under small windows
    QString sideMenuName;   // and otherwise; the side menu's border is drawn on that name
    int sideMenuWidth = 180;
    int buttonMinWidth = 160;  // in the side menu
    std::function<QString(int index)> buttonName;
    std::function<void(int index)> clicked;
};

struct AreaTabs {
    QFrame* frame = nullptr;
    QList<QToolButton*> buttons;
};

// The frame (a child of `page`) with a checkable button per title: across the bar, each taking its
// share, or down the menu with the room left below.
AreaTabs areaTabs(QWidget* page, bool small, const QStringList& titles, const AreaTabsOptions& o);
// A tab's look, chosen or not: checked, its title in the selected or unselected ink, its icon as
// `icon` draws it in that ink, on the selected icon background or none.
void markAreaTab(QToolButton* button, bool on, const std::function<QIcon(const QColor& ink)>& icon);

}  // namespace kemora
