// The layout switch by width: large from 1366, medium from 768 (the large layout stands in when
// there is no medium one), small below. The switch follows the width its parent gives it; the
// static tests follow the window. The first layout is built when the switch is first shown (at its
// laid-out width, so one layout is built per opening); later a layout is rebuilt only when a
// threshold is crossed, and typed text survives because it lives in the controller's
// TextControllers, not in the view.
#pragma once

#include <QWidget>
#include <functional>

namespace kemora {

enum class ScreenClass { small, medium, large, extraLarge };

class ResponsiveWidget : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*()>;
    static constexpr int mediumFrom = 768;
    static constexpr int largeFrom = 1366;
    static constexpr int extraLargeFrom = 1950;

    ResponsiveWidget(Factory largeScreen, Factory mediumScreen, Factory smallScreen, QWidget* parent = nullptr);

    // Which of the switch's layouts serves a width (no extra-large layout: large serves it).
    static ScreenClass layoutFor(double width, bool hasMedium);
    // The class of a window width (four classes, no gap, no overlap).
    static ScreenClass classOf(double windowWidth);

    static bool isSmallScreen(const QWidget* context);
    static bool isMediumScreen(const QWidget* context);
    static bool isLargeScreen(const QWidget* context);
    static bool isExtraLargeScreen(const QWidget* context);

    ScreenClass shownLayout() const { return m_shown; }
    QWidget* currentView() const { return m_current; }
    // Builds the layout of the present width now if none is built yet (for a switch read or
    // grabbed without being shown).
    void ensureBuilt();
    int rebuildCount() const { return m_rebuilds; }

Q_SIGNALS:
    void layoutChanged(kemora::ScreenClass shown);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void choose(int width);

    Factory m_large, m_medium, m_small;
    QWidget* m_current = nullptr;
    ScreenClass m_shown = ScreenClass::extraLarge;  // none yet
    int m_rebuilds = 0;
};

// Shows `wide` while `owner` is at least 768 wide and `narrow` below (a bar's captioned button and
// its icon-only twin).
void showByWidth(QWidget* owner, QWidget* wide, QWidget* narrow);

}  // namespace kemora
