// The settings screen: the menu of pages (a side column from 768 wide, else a list that pushes the
// chosen page) and every page, each in its small and large layout.
#pragma once

#include <QWidget>

namespace kemora::settings {

class SettingsView : public QWidget {
    Q_OBJECT
public:
    // `inShell`: a page of the shell, left by the shell's own navigation; else a page of its own
    // with a back button.
    explicit SettingsView(bool inShell = false, QWidget* parent = nullptr);
};

// The page of menu entry `index` (with its permission gate), small or large; each page with its own
// controller.
QWidget* buildSettingsPage(int index, bool small);

// The printers list: roles, method, bill type, delete; add, connect, disconnect, save.
class PrintersView : public QWidget {
    Q_OBJECT
public:
    explicit PrintersView(QWidget* parent = nullptr);
};

// The about page (version, partner or artwork, support, links).
QWidget* buildAboutPage(bool small);

}  // namespace kemora::settings
