#include "app/widgets/widget_style.h"

#include "app/data/theme/themedata.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/text_controller.h"
#include "app/routes/navigator.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTimer>

namespace kemora {

namespace {

// Outline glyphs on a 24 × 24 grid, stroked in the icon colour.
QByteArray glyph(IconKind kind) {
    switch (kind) {
    case IconKind::none: return {};
    case IconKind::filter: return "<path d='M4 5h16l-6 8v5l-4 2v-7z'/>";
    case IconKind::clear: return "<path d='M6 6l12 12M18 6L6 18'/>";
    case IconKind::close: return "<path d='M6 6l12 12M18 6L6 18'/>";
    case IconKind::refresh:
        return "<path d='M19 12a7 7 0 1 1-2.05-4.95'/><path d='M19 4v4.5h-4.5'/>";
    case IconKind::add: return "<path d='M12 5v14M5 12h14'/>";
    case IconKind::chevronDown: return "<path d='M7 10l5 5 5-5'/>";
    case IconKind::chevronLeft: return "<path d='M14 6l-6 6 6 6'/>";
    case IconKind::arrowRight: return "<path d='M5 12h14M13 6l6 6-6 6'/>";
    case IconKind::bank:
        return "<path d='M3 10l9-5 9 5M5 10v8M9.5 10v8M14.5 10v8M19 10v8M3 20h18'/>";
    case IconKind::cash:
        return "<rect x='3' y='6' width='18' height='12' rx='2'/><circle cx='12' cy='12' r='2.5'/>";
    case IconKind::check: return "<path d='M5 12.5l4.5 4.5L19 7.5'/>";
    case IconKind::edit: return "<path d='M4 20h4L19 9l-4-4L4 16z'/>";
    case IconKind::remove: return "<path d='M5 7h14M10 7V4h4v3M7 7l1 13h8l1-13'/>";
    case IconKind::search: return "<circle cx='11' cy='11' r='6'/><path d='M20 20l-4.5-4.5'/>";
    case IconKind::excel:
        return "<rect x='4' y='3' width='16' height='18' rx='2' fill='#1D6F42' stroke='#1D6F42'/>"
               "<path d='M9 8l6 8M15 8l-6 8' stroke='white'/>";
    case IconKind::pdf:
        return "<rect x='4' y='3' width='16' height='18' rx='2' fill='#D93025' stroke='#D93025'/>"
               "<text x='12' y='15.5' font-size='7' font-family='sans-serif' font-weight='bold' "
               "text-anchor='middle' fill='white' stroke='none'>PDF</text>";
    case IconKind::settings:
        return "<circle cx='12' cy='12' r='3'/><path d='M12 3v3M12 18v3M3 12h3M18 12h3M5.6 5.6l2.1 2.1"
               "M16.3 16.3l2.1 2.1M5.6 18.4l2.1-2.1M16.3 7.7l2.1-2.1'/>";
    }
    return {};
}

class FocusWatcher : public QObject {
public:
    FocusWatcher(QWidget* widget, FocusNode* node) : QObject(widget), m_node(node) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) m_node->hasFocus.set(true);
        else if (event->type() == QEvent::FocusOut) m_node->hasFocus.set(false);
        return false;
    }

private:
    FocusNode* m_node;
};

}  // namespace

QPixmap iconPixmap(IconKind kind, const QColor& color, int size, qreal devicePixelRatio) {
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    pm.fill(Qt::transparent);
    pm.setDevicePixelRatio(devicePixelRatio);
    const QByteArray body = glyph(kind);
    if (body.isEmpty()) return pm;
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' stroke='" +
                           color.name(QColor::HexRgb).toLatin1() + "' stroke-opacity='" +
                           QByteArray::number(color.alphaF()) +
                           "' stroke-width='2' stroke-linecap='round' stroke-linejoin='round'>" + body + "</svg>";
    QSvgRenderer renderer(svg);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, size, size));
    return pm;
}

QIcon makeIcon(IconKind kind, const QColor& color, int size) {
    QIcon icon;
    icon.addPixmap(iconPixmap(kind, color, size, 1.0));
    icon.addPixmap(iconPixmap(kind, color, size, 2.0));
    return icon;
}

QFont appFont(double size, int weight) {
    QFont f;
    const QString family = ThemeConfig::loadBundledFonts();
    if (!family.isEmpty()) f.setFamily(family);
    f.setPointSizeF(size * 0.75);  // logical pixels to points at 96 dpi
    f.setWeight(static_cast<QFont::Weight>(qBound(100, weight, 900)));
    return f;
}

void bindFocus(QWidget* widget, FocusNode* node) {
    if (!widget || !node) return;
    if (widget->focusPolicy() == Qt::NoFocus) widget->setFocusPolicy(Qt::StrongFocus);
    new FocusWatcher(widget, node);
    node->focusRequests.subscribe(widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
    if (node->hasFocus.value())
        QTimer::singleShot(0, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
}

Spinner::Spinner(int diameter, double strokeWidth, QWidget* parent)
    : QWidget(parent), m_diameter(diameter), m_stroke(strokeWidth), m_color(ThemeHelper::primaryColor()),
      m_timer(new QTimer(this)) {
    setFixedSize(diameter, diameter);
    m_timer->setInterval(16);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 8) % 360;
        update();
    });
}

void Spinner::setColor(const QColor& color) {
    m_color = color;
    update();
}

QSize Spinner::sizeHint() const { return {m_diameter, m_diameter}; }

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_stroke);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    const double inset = m_stroke / 2.0;
    p.drawArc(QRectF(inset, inset, width() - m_stroke, height() - m_stroke), -m_angle * 16, 270 * 16);
}

void Spinner::showEvent(QShowEvent*) { m_timer->start(); }
void Spinner::hideEvent(QHideEvent*) { m_timer->stop(); }

void paintRounded(QPainter& p, const QRectF& r, double radius, const QColor& fill, const QColor& border, double width) {
    QPainterPath path;
    const double inset = width / 2.0;
    path.addRoundedRect(r.adjusted(inset, inset, -inset, -inset), radius, radius);
    p.fillPath(path, fill);
    if (width > 0 && border.alpha() > 0) p.strokePath(path, QPen(border, width));
}

void navigatorBack() {
    if (Navigator* nav = Navigator::instance()) nav->back();
}

}  // namespace kemora
