// The page of "/layout": the sync panel until the start-up checklist completes, then the shell —
// the side menu as a 260-wide panel from 1366, else in the drawer; the top bar; the working area
// (the nested navigator under a busy overlay); the bottom bar under 768. It carries the shortcuts
// Alt+I (product list) and Alt+Space (global search), and
// asks before the program ends.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QStackedLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace kemora {

class NestedNavigator;
class PageFrame;
class ShellHost;

}  // namespace kemora

namespace kemora::layout {

class SideMenu;

class LayoutView : public QWidget {
    Q_OBJECT
public:
    explicit LayoutView(QWidget* parent = nullptr);

    // The top bar's slot: `factory(smallBar)` makes the bar; the default is a plain title bar.
    using TopBarFactory = std::function<QWidget*(bool smallBar, PageFrame* frame)>;
    static void setTopBarFactory(TopBarFactory factory);
    // The shell as the shared top bars and menus see it: the drawer of the page frame on screen and
    // the working area's navigation (both through NavigationController, so it outlives any one shell).
    static ShellHost* shellHost();
    // Makes the shared top bar (TopNav) the shell's bar.
    static void installSharedTopBar();

    enum class Layout { sync, large, small };
    Layout currentLayout() const { return m_layout; }
    bool isBottomBarVisible() const;
    NestedNavigator* navigator() const { return m_navigator; }
    PageFrame* pageFrame() const { return m_frame; }
    QWidget* busyOverlay() const { return m_busy; }

    // A back request that reaches the shell: the exit question; "Yes" ends the program.
    void requestExit();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildSyncPanel();
    void refreshSyncPanel();
    void applyLayout();
    void refreshBusy();
    void refreshBottomBar();
    void applyTheme(bool switched);
    bool isShellOnTop() const;
    void openDialog(std::function<QWidget*()> content);

    QStackedLayout* m_stack;
    QWidget* m_sync;
    QWidget* m_shell;
    QWidget* m_sidePanel;
    PageFrame* m_frame;
    QVBoxLayout* m_frameColumn;
    QWidget* m_topBar = nullptr;
    QWidget* m_work;
    NestedNavigator* m_navigator;
    QWidget* m_busy;
    QWidget* m_bottomBar;
    SideMenu* m_menu;
    QWidget* m_syncLines = nullptr;
    QWidget* m_retry = nullptr;
    QWidget* m_mark = nullptr;
    Layout m_layout = Layout::sync;
};

}  // namespace kemora::layout
