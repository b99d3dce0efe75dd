// The application's top bars: the large bar (768 wide and more) with the search box, the module
// shortcuts, the attendance QR, the WhatsApp bot indicator, settings and the account menu; the small
// bar with the business logo and round shortcuts. The three small button kinds are reused by the
// modules' own bars.
#pragma once

#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <functional>
#include <optional>

class QTimer;

namespace kemora {

class ShellHost;

using BarAction = std::function<void()>;

// A rounded box 33 high: a primary-colour circle with the white icon, then the label.
class AppBarButton : public QAbstractButton {
    Q_OBJECT
public:
    AppBarButton(const QString& label, IconKind icon, BarAction onTap, BarAction onLongPress = {},
                 QWidget* parent = nullptr);
    QSize sizeHint() const override;
    IconKind icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    IconKind m_icon;
    BarAction m_onTap, m_onLongPress;
    QTimer* m_longPress;
    bool m_longPressed = false;
};

// A primary-colour circle 32 across with the white icon.
class AppBarButtonMobile : public QAbstractButton {
    Q_OBJECT
public:
    AppBarButtonMobile(IconKind icon, BarAction onTap, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {32, 32}; }
    IconKind icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconKind m_icon;
};

struct AppbarIconOptions {
    IconKind icon = IconKind::none;
    QString svgPath;  // an "assets/svg/…" image, drawn instead of the icon
    double radius = 10;
    int height = 33;
    int width = 33;
    std::optional<QColor> borderColor;  // default: the border colour of the brightness
};

// A bordered box with a 23 × 23 image or icon in the middle.
class AppbarIconButton : public QAbstractButton {
    Q_OBJECT
public:
    AppbarIconButton(BarAction onTap, AppbarIconOptions options = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {m_options.width, m_options.height}; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppbarIconOptions m_options;
};

// The bar of the window: the small bar under 768 wide, else the large one; it changes over when
// the window crosses a size class. `shell` may be nullptr (no drawer, no in-shell pages).
class TopNav : public QWidget {
    Q_OBJECT
public:
    explicit TopNav(ShellHost* shell, QWidget* parent = nullptr);
    QWidget* bar() const { return m_bar; }
    bool isSmallBar() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    ShellHost* m_shell;
    QWidget* m_bar = nullptr;
    int m_class = -1;
    QObject* m_watched = nullptr;
};

QWidget* topNav(QWidget* context, ShellHost* shell);
QWidget* appBarLargeScreen(QWidget* context, ShellHost* shell);
QWidget* appBarSmallScreen(ShellHost* shell);

// The hooks of the modules that the bars open but that live elsewhere: the HRM attendance QR and
// the WhatsApp bot's status dialog. Until a module installs its hook the button does nothing.
struct TopBarHooks {
    BarAction showAttendanceQr;
    BarAction showWhatsappBotStatus;
    static TopBarHooks& instance();
};

// The bars' line along the bottom edge.
QColor appBarLineColor();

// The areas' search box (projects, manufacturing): it looks like a search field, and a tap only
// says "Can't be used right now" (the areas have no search yet). It gives way first when the bar narrows.
class InactiveSearchBox : public QFrame {
    Q_OBJECT
public:
    explicit InactiveSearchBox(const QString& objectName, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace kemora
