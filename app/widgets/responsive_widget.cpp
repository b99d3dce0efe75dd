#include "app/widgets/responsive_widget.h"

#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora {

ResponsiveWidget::ResponsiveWidget(Factory largeScreen, Factory mediumScreen, Factory smallScreen, QWidget* parent)
    : QWidget(parent),
      m_large(std::move(largeScreen)),
      m_medium(std::move(mediumScreen)),
      m_small(std::move(smallScreen)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // No layout yet: a widget's width before it is laid out is Qt's default (640 px), which would
    // build the small layout in every window and then the right one. The first layout is chosen
    // when the widget is shown, at the width its parent gave it.
}

ScreenClass ResponsiveWidget::layoutFor(double width, bool hasMedium) {
    if (width >= largeFrom) return ScreenClass::large;
    if (width >= mediumFrom) return hasMedium ? ScreenClass::medium : ScreenClass::large;
    return ScreenClass::small;
}

ScreenClass ResponsiveWidget::classOf(double windowWidth) {
    if (windowWidth < mediumFrom) return ScreenClass::small;
    if (windowWidth < largeFrom) return ScreenClass::medium;
    if (windowWidth < extraLargeFrom) return ScreenClass::large;
    return ScreenClass::extraLarge;
}

static double windowWidthOf(const QWidget* context) {
    if (!context) return 0;
    const QWidget* w = context->window();
    return w ? w->width() : context->width();
}

bool ResponsiveWidget::isSmallScreen(const QWidget* c) {
    return classOf(windowWidthOf(c)) == ScreenClass::small;
}
bool ResponsiveWidget::isMediumScreen(const QWidget* c) {
    return classOf(windowWidthOf(c)) == ScreenClass::medium;
}
bool ResponsiveWidget::isLargeScreen(const QWidget* c) {
    return classOf(windowWidthOf(c)) == ScreenClass::large;
}
bool ResponsiveWidget::isExtraLargeScreen(const QWidget* c) {
    return classOf(windowWidthOf(c)) == ScreenClass::extraLarge;
}

void ResponsiveWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizes before the first show (the size given before the parent is laid out) choose nothing.
    if (m_current || isVisible()) choose(event->size().width());
}

void ResponsiveWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_current) choose(width());
}

void ResponsiveWidget::ensureBuilt() {
    if (!m_current) choose(width());
}

void ResponsiveWidget::choose(int width) {
    const ScreenClass wanted = layoutFor(width, static_cast<bool>(m_medium));
    if (m_current && wanted == m_shown) return;
    const Factory& factory = wanted == ScreenClass::small    ? m_small
                             : wanted == ScreenClass::medium ? m_medium
                                                             : m_large;
    // The new view is built before the old one goes, so it can take over the focus the old had.
    // It leaves the layout first, though: showing the new view activates the layout at once, and with
    // both in it their minimum heights would add up and stretch the window.
    QWidget* old = m_current;
    if (old) layout()->removeWidget(old);
    m_current = nullptr;
    m_shown = wanted;
    if (factory) {
        m_current = factory();
        if (m_current) {
            layout()->addWidget(m_current);
            // Shown now, at its full size, not at the next turn of the loop: the focus that moves
            // while the page is shown (a dialog hidden under it) finds the layout's widgets.
            if (isVisible()) {
                m_current->setGeometry(contentsRect());
                m_current->show();
            }
        }
    }
    if (old) {
        old->hide();
        // Freed in a turn of its own (a zero timer, then the deferred delete): torn down in the next
        // pass of queued events, a layout of hundreds of widgets would fall in the turn of whatever
        // comes next, often the navigation to another screen.
        QTimer::singleShot(0, old, [old] { old->deleteLater(); });
    }
    ++m_rebuilds;
    Q_EMIT layoutChanged(wanted);
}

namespace {

class WidthSwap : public QObject {
public:
    WidthSwap(QWidget* owner, QWidget* wide, QWidget* narrow) : QObject(owner), m_wide(wide), m_narrow(narrow) {}
    void apply(int width) {
        const bool isWide = width >= ResponsiveWidget::mediumFrom;
        if (m_wide) m_wide->setVisible(isWide);
        if (m_narrow) m_narrow->setVisible(!isWide);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) apply(static_cast<QWidget*>(watched)->width());
        return false;
    }

private:
    QPointer<QWidget> m_wide, m_narrow;
};

}  // namespace

void showByWidth(QWidget* owner, QWidget* wide, QWidget* narrow) {
    auto* swap = new WidthSwap(owner, wide, narrow);
    // Until the first resize: the wide one (the caption's width is not asked of a narrow bar).
    if (narrow) narrow->hide();
    if (wide) wide->setMinimumWidth(1);
    owner->installEventFilter(swap);
}

}  // namespace kemora
