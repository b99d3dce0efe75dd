// The page of "/dashboard". A user who may see the dashboard ("View Dashboard", or an
// administrator) gets the large layout from 768 logical pixels of page width and the small one
// below, under a loading veil while the report loads; anyone else gets the greeting card with
// the quick-access buttons.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kemora {

class ResponsiveWidget;

}  // namespace kemora

namespace kemora::dashboard {

class DashboardView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardView(QWidget* parent = nullptr);
    ResponsiveWidget* layouts() const { return m_layouts; }
    bool showsAccessDenied() const { return m_layouts == nullptr; }

    // The greeting card shown without the permission.
    static QWidget* getAccessDenied();

protected:
    // Shown again (back from a page opened over it, where sales and vouchers are made): its
    // figures are read again, as the live events would bring them.
    void showEvent(QShowEvent* event) override;

private:
    ResponsiveWidget* m_layouts = nullptr;
    bool m_shownBefore = false;
};

// What both layouts share: a page that scrolls down and is rebuilt, once per turn of the event loop,
// whenever a value it reads changes (the scroll position is kept).
class DashboardPage : public QWidget {
    Q_OBJECT
public:
    ~DashboardPage() override;

protected:
    explicit DashboardPage(QWidget* parent);
    // Subscribes and builds the first time; called by the layouts' constructors.
    void start();
    virtual QWidget* buildContent() = 0;
    // The height of the window the page stands in (768 while it stands in none): the panels and
    // the chart take their heights from it.
    int windowHeight() const;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void scheduleRebuild();
    void queueRebuild();
    bool outOfSight();  // marks it stale when it is
    bool m_pending = false;
    bool m_stale = false;  // a change came while it was out of sight
    int m_builtForHeight = 0;
    quint64 m_builtVersion = 0;  // of what the content read (see contentVersion)
    QPointer<QWidget> m_window;  // watched for height changes
};

class DashboardLargeScreenView : public DashboardPage {
    Q_OBJECT
public:
    explicit DashboardLargeScreenView(QWidget* parent = nullptr);

protected:
    QWidget* buildContent() override;
};

class DashboardMobileView : public DashboardPage {
    Q_OBJECT
public:
    explicit DashboardMobileView(QWidget* parent = nullptr);

protected:
    QWidget* buildContent() override;
};

}  // namespace kemora::dashboard
