// The shell's page frame: its content, and a drawer that slides over it from the left on windows
// under 1366 (the side menu goes there).
#pragma once

#include <QPointer>
#include <QWidget>

namespace kemora {

class PageFrame : public QWidget {
    Q_OBJECT
public:
    explicit PageFrame(QWidget* parent = nullptr);

    void setContent(QWidget* content);
    // The drawer shows `widget` (reparented into it); nullptr empties it.
    void setDrawerWidget(QWidget* widget);
    QWidget* drawerWidget() const { return m_drawerWidget; }
    void openDrawer();
    void closeDrawer();
    bool isDrawerOpen() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeDrawer();
    QWidget* m_scrim;
    QWidget* m_drawer;
    QPointer<QWidget> m_drawerWidget;
};

}  // namespace kemora
