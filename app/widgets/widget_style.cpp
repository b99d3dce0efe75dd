/*
 * Draws the look that the widgets share and wires controls to program state. An icon kind selects
 * an SVG fragment, which is wrapped in a drawing with the tinted colour, rendered at the wanted
 * density and kept in the pixmap cache; icons are then assembled from two such pixmaps. Small
 * builders make fonts, labels, filled areas and scroll areas, taking their colours at the time of
 * the call, so a theme change needs them built again. Focus nodes and busy flags are followed
 * through subscriptions, while the spinner is driven by its own timer, which runs between its show
 * and hide events.
 */
#include "app/widgets/widget_style.h"

#include "app/data/theme/themedata.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"
#include "app/platform/ui/navigator.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTimer>

namespace kemora {

namespace {

// Outline glyphs on a 24 × 24 grid, stroked in the icon colour.
QByteArray glyph(IconKind kind) {
    // The fragments hold shapes only and inherit fill, stroke, width and caps from the root
    // element that iconPixmap writes. A kind without a case ends at the empty return below and is
    // drawn as a transparent pixmap. Single quotes inside the fragments keep the C++ literals free
    // of escapes.
    switch (kind) {
        case IconKind::none:
            return {};
        case IconKind::filter:
            return "<path d='M4 5h16l-6 8v5l-4 2v-7z'/>";
        case IconKind::clear:
            return "<path d='M6 6l12 12M18 6L6 18'/>";
        case IconKind::close:
            return "<path d='M6 6l12 12M18 6L6 18'/>";
        case IconKind::refresh:
            // The large arc runs clockwise from (19, 12) to (16.95, 7.05), both 7 units from the
            // centre, as 4.95 squared twice is 49. An eighth of the circle stays open there for
            // the arrow head.
            return "<path d='M19 12a7 7 0 1 1-2.05-4.95'/><path d='M19 4v4.5h-4.5'/>";
        case IconKind::add:
            return "<path d='M12 5v14M5 12h14'/>";
        case IconKind::chevronDown:
            return "<path d='M7 10l5 5 5-5'/>";
        case IconKind::chevronLeft:
            return "<path d='M14 6l-6 6 6 6'/>";
        case IconKind::arrowRight:
            return "<path d='M5 12h14M13 6l6 6-6 6'/>";
        case IconKind::arrowLeft:
            return "<path d='M19 12H5M11 6l-6 6 6 6'/>";
        case IconKind::userAdd:
            return "<circle cx='9' cy='8' r='3.5'/><path d='M3 20a6 6 0 0 1 12 0M19 8v6M16 11h6'/>";
        case IconKind::addBox:
            return "<rect x='4' y='4' width='16' height='16' rx='2'/><path d='M12 8v8M8 12h8'/>";
        case IconKind::minus:
            return "<path d='M5 12h14'/>";
        case IconKind::barcode:
            return "<path d='M4 6v12M7 6v12M10 6v12M14 6v12M16 6v12M20 6v12'/>";
        case IconKind::bank:
            return "<path d='M3 10l9-5 9 5M5 10v8M9.5 10v8M14.5 10v8M19 10v8M3 20h18'/>";
        case IconKind::cash:
            return "<rect x='3' y='6' width='18' height='12' rx='2'/><circle cx='12' cy='12' r='2.5'/>";
        case IconKind::check:
            return "<path d='M5 12.5l4.5 4.5L19 7.5'/>";
        case IconKind::edit:
            return "<path d='M4 20h4L19 9l-4-4L4 16z'/>";
        case IconKind::remove:
            return "<path d='M5 7h14M10 7V4h4v3M7 7l1 13h8l1-13'/>";
        case IconKind::search:
            return "<circle cx='11' cy='11' r='6'/><path d='M20 20l-4.5-4.5'/>";
        case IconKind::excel:
            // These shapes name their own fill and stroke, which override the inherited ones, so
            // the sheet stays green whatever colour is asked for. Only the inherited stroke
            // opacity still follows the asked colour in outline style.
            return "<rect x='4' y='3' width='16' height='18' rx='2' fill='#1D6F42' stroke='#1D6F42'/>"
                   "<path d='M9 8l6 8M15 8l-6 8' stroke='white'/>";
        case IconKind::pdf:
            // The sheet keeps its own red in the same way. The letters switch the stroke off,
            // because the inherited 2-unit stroke would swell them into blots at this font size.
            return "<rect x='4' y='3' width='16' height='18' rx='2' fill='#D93025' stroke='#D93025'/>"
                   "<text x='12' y='15.5' font-size='7' font-family='sans-serif' font-weight='bold' "
                   "text-anchor='middle' fill='white' stroke='none'>PDF</text>";
        case IconKind::settings:
            return "<circle cx='12' cy='12' r='3'/><path d='M12 3v3M12 18v3M3 12h3M18 12h3M5.6 5.6l2.1 2.1"
                   "M16.3 16.3l2.1 2.1M5.6 18.4l2.1-2.1M16.3 7.7l2.1-2.1'/>";
        case IconKind::menu:
            return "<path d='M4 7h16M4 12h16M4 17h16'/>";
        case IconKind::qrCode:
            return "<rect x='4' y='4' width='6' height='6'/><rect x='14' y='4' width='6' height='6'/>"
                   "<rect x='4' y='14' width='6' height='6'/><path d='M14 14h2v2h-2zM18 18h2v2h-2zM14 18h2M18 14h2'/>";
        case IconKind::table:
            return "<rect x='3' y='5' width='18' height='14' rx='2'/><path d='M3 10h18M9 10v9M15 10v9'/>";
        case IconKind::wrench:
            return "<path d='M14.5 5.5a4 4 0 0 0 5 5L11 19a2 2 0 0 1-3-3l8.5-8.5a4 4 0 0 0-2-2z'/>";
        case IconKind::folder:
            return "<path d='M3 7a2 2 0 0 1 2-2h4l2 2h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z'/>";
        case IconKind::cart:
            return "<path d='M3 4h2l2.5 11h10.5l2-8H6.5'/><circle cx='9' cy='19' r='1.5'/><circle cx='17' cy='19' "
                   "r='1.5'/>";
        case IconKind::cartCheckout:
            // The cart is repeated from the plain cart glyph with a tick added inside it, so a
            // change to one drawing has to be made in the other too.
            return "<path d='M3 4h2l2.5 11h10.5l2-8H6.5'/><circle cx='9' cy='19' r='1.5'/><circle cx='17' cy='19' "
                   "r='1.5'/>"
                   "<path d='M10 10.5l2 2 3.5-3.5'/>";
        case IconKind::user:
            return "<circle cx='12' cy='8' r='4'/><path d='M4 20a8 8 0 0 1 16 0'/>";
        case IconKind::bell:
            return "<path d='M6 16V11a6 6 0 0 1 12 0v5l2 2H4zM10 20a2 2 0 0 0 4 0'/>";
        case IconKind::sun:
            return "<circle cx='12' cy='12' r='4'/><path d='M12 2v2M12 20v2M2 12h2M20 12h2M4.9 4.9l1.4 1.4"
                   "M17.7 17.7l1.4 1.4M4.9 19.1l1.4-1.4M17.7 6.3l1.4-1.4'/>";
        case IconKind::moon:
            return "<path d='M20 14.5A8 8 0 1 1 9.5 4a6.5 6.5 0 0 0 10.5 10.5z'/>";
        case IconKind::swap:
            return "<path d='M4 8h14l-4-4M20 16H6l4 4'/>";
        case IconKind::logout:
            return "<path d='M10 4H5v16h5M15 8l4 4-4 4M19 12H9'/>";
        case IconKind::download:
            return "<path d='M12 4v11M7 10l5 5 5-5M5 20h14'/>";
        case IconKind::calendar:
            return "<rect x='4' y='5' width='16' height='15' rx='2'/><path d='M4 10h16M9 3v4M15 3v4'/>";
        case IconKind::clock:
            return "<circle cx='12' cy='12' r='8'/><path d='M12 8v4l3 2'/>";
        case IconKind::phone:
            return "<path d='M5 4h4l2 5-2.5 1.5a11 11 0 0 0 5 5L15 13l5 2v4a2 2 0 0 1-2 2A16 16 0 0 1 3 6a2 2 0 0 1 "
                   "2-2z'/>";
        case IconKind::copy:
            return "<rect x='8' y='8' width='12' height='12' rx='2'/><path d='M16 8V5a1 1 0 0 0-1-1H5a1 1 0 0 0-1 "
                   "1v10a1 1 0 0 0 1 1h3'/>";
        case IconKind::chat:
            return "<path d='M4 20l1.5-4A8 8 0 1 1 8 18.5z'/>";
        case IconKind::more:
            // The inherited stroke adds 1 unit around each circle, so a radius of 1 is seen as a
            // dot 4 units across.
            return "<circle cx='12' cy='5' r='1'/><circle cx='12' cy='12' r='1'/><circle cx='12' cy='19' r='1'/>";
        case IconKind::callIncoming:
            return "<path d='M5 4h4l2 5-2.5 1.5a11 11 0 0 0 5 5L15 13l5 2v4a2 2 0 0 1-2 2A16 16 0 0 1 3 6a2 2 0 0 1 "
                   "2-2z'/>"
                   "<path d='M20 4l-5 5M15 5v4h4'/>";
        case IconKind::callOutgoing:
            // The handset is the one of the phone glyph, and only the arrow tells the call kinds
            // apart: its corner sits at the outer end (20, 4) here and at the inner end (15, 9)
            // for an incoming call.
            return "<path d='M5 4h4l2 5-2.5 1.5a11 11 0 0 0 5 5L15 13l5 2v4a2 2 0 0 1-2 2A16 16 0 0 1 3 6a2 2 0 0 1 "
                   "2-2z'/>"
                   "<path d='M15 9l5-5M16 4h4v4'/>";
        case IconKind::zoom:
            return "<circle cx='11' cy='11' r='6'/><path d='M20 20l-4.5-4.5M11 8v6M8 11h6'/>";
        case IconKind::minusCircle:
            return "<circle cx='12' cy='12' r='8'/><path d='M8 12h8'/>";
        case IconKind::mail:
            return "<rect x='3' y='5' width='18' height='14' rx='2'/><path d='M3 7l9 6 9-6'/>";
        case IconKind::idCard:
            return "<rect x='3' y='5' width='18' height='14' rx='2'/><circle cx='9' cy='11' r='2'/><path d='M6 16a3 3 "
                   "0 0 1 6 0M14 10h4M14 14h4'/>";
        case IconKind::location:
            return "<path d='M12 21s-6-6-6-11a6 6 0 0 1 12 0c0 5-6 11-6 11z'/><circle cx='12' cy='10' r='2'/>";
        case IconKind::grid:
            return "<rect x='4' y='4' width='7' height='7' rx='1.5'/><rect x='13' y='4' width='7' height='7' rx='1.5'/>"
                   "<rect x='4' y='13' width='7' height='7' rx='1.5'/><rect x='13' y='13' width='7' height='7' "
                   "rx='1.5'/>";
        case IconKind::box:
            return "<path d='M12 3l8 4.5v9L12 21l-8-4.5v-9z'/><path d='M4 7.5l8 4.5 8-4.5M12 12v9'/>";
        case IconKind::chart:
            return "<path d='M4 20h16M7 16v-5M12 16V7M17 16v-8'/>";
        case IconKind::document:
            return "<path d='M6 3h8l4 4v14H6z'/><path d='M14 3v4h4M9 12h6M9 16h6'/>";
        case IconKind::factory:
            return "<path d='M3 20V10l5 3v-3l5 3v-3l5 3V5h3v15z'/>";
        case IconKind::task:
            return "<rect x='4' y='4' width='16' height='16' rx='2'/><path d='M8 12l3 3 5-6'/>";
        case IconKind::eye:
            return "<path d='M2 12s4-7 10-7 10 7 10 7-4 7-10 7S2 12 2 12z'/><circle cx='12' cy='12' r='3'/>";
        case IconKind::print:
            return "<path d='M7 8V3h10v5M7 17H4V9h16v8h-3'/><rect x='7' y='13' width='10' height='8'/>";
        case IconKind::send:
            return "<path d='M21 3L10 14M21 3l-7 18-4-7-7-4z'/>";
        case IconKind::eyeOff:
            return "<path d='M2 12s4-7 10-7c2 0 3.8.8 5.3 1.8M22 12s-4 7-10 7c-2 0-3.8-.8-5.3-1.8'/><path d='M9.9 "
                   "9.9a3 3 0 0 0 4.2 4.2'/>"
                   "<path d='M3 3l18 18'/>";
        case IconKind::bluetooth:
            return "<path d='M7 7l10 10-5 4V3l5 4L7 17'/>";
        case IconKind::network:
            return "<path d='M2 9a15 15 0 0 1 20 0M5 12.5a10 10 0 0 1 14 0M8.5 16a5 5 0 0 1 7 0'/><circle cx='12' "
                   "cy='19.5' r='1'/>";
        case IconKind::chevronRight:
            return "<path d='M10 6l6 6-6 6'/>";
        case IconKind::chevronUp:
            return "<path d='M6 15l6-6 6 6'/>";
        case IconKind::usb:
            return "<path d='M12 21V4M9 6l3-3 3 3M12 17l-5-3v-3M12 15l5-3V9'/><circle cx='12' cy='21' r='1'/><circle "
                   "cx='7' cy='10' r='1'/>"
                   "<rect x='16' y='7' width='2' height='2'/>";
        case IconKind::sparkle:
            return "<path d='M10 3l1.8 5.2L17 10l-5.2 1.8L10 17l-1.8-5.2L3 10l5.2-1.8z'/>"
                   "<path d='M18 14l.9 2.1L21 17l-2.1.9L18 20l-.9-2.1L15 17l2.1-.9z'/>";
        case IconKind::warning:
            // The dot of the exclamation mark has a radius of 0.6, which the stroke widens to 1.6,
            // so it is a little wider than the line above it.
            return "<path d='M12 4L2.5 20h19z'/><path d='M12 10v4.5'/><circle cx='12' cy='17.2' r='0.6'/>";
        case IconKind::arrowUp:
            return "<path d='M12 19V5M6 11l6-6 6 6'/>";
        case IconKind::arrowDown:
            return "<path d='M12 5v14M6 13l6 6 6-6'/>";
        case IconKind::play:
            return "<path d='M8 5l11 7-11 7z'/>";
        case IconKind::addCircle:
            return "<circle cx='12' cy='12' r='9'/><path d='M12 8v8M8 12h8'/>";
        case IconKind::moreHorizontal:
            return "<circle cx='5' cy='12' r='1'/><circle cx='12' cy='12' r='1'/><circle cx='19' cy='12' r='1'/>";
        case IconKind::lock:
            return "<rect x='5' y='11' width='14' height='10' rx='2'/><path d='M8 11V7a4 4 0 0 1 8 0v4'/>";
        case IconKind::globe:
            // The two arcs of radius 14 join the poles at (12, 3) and (12, 21) and differ only in
            // their sweep flag, so they bulge about 3.3 units to either side and form the
            // meridians.
            return "<circle cx='12' cy='12' r='9'/><path d='M3 12h18M12 3a14 14 0 0 1 0 18M12 3a14 14 0 0 0 0 18'/>";
        case IconKind::headset:
            return "<path d='M4 15v-3a8 8 0 0 1 16 0v3'/><rect x='3' y='14' width='4' height='6' rx='1.5'/>"
                   "<rect x='17' y='14' width='4' height='6' rx='1.5'/>";
        case IconKind::info:
            return "<circle cx='12' cy='12' r='9'/><path d='M12 11v6'/><circle cx='12' cy='7.5' r='0.6'/>";
        case IconKind::ticket:
            return "<path d='M3 7h18v3a2 2 0 0 0 0 4v3H3v-3a2 2 0 0 0 0-4z'/><path d='M14 8v2M14 12v1M14 15v1'/>";
        case IconKind::doubleCheck:
            // The second tick runs parallel to the first, 6 units to the right, with its corner at
            // (13, 17) instead of (7, 17). Its short leg is cut to 1 unit so that it doesn't cross
            // the first tick.
            return "<path d='M2.5 12.5l4.5 4.5L16.5 7.5'/><path d='M12 16l1 1L22.5 7.5'/>";
        case IconKind::attach:
            return "<path d='M20 11.5l-8.2 8.2a5 5 0 0 1-7.1-7.1l8.5-8.5a3.3 3.3 0 0 1 4.7 4.7l-8.5 8.5a1.7 1.7 0 0 "
                   "1-2.4-2.4l7.8-7.8'/>";
        case IconKind::addPhoto:
            return "<path d='M14 6H9.5L8 8H4a1 1 0 0 0-1 1v10a1 1 0 0 0 1 1h14a1 1 0 0 0 1-1v-6'/>"
                   "<circle cx='11' cy='14' r='3.2'/><path d='M19 2v6M16 5h6'/>";
        case IconKind::textSize:
            return "<path d='M3 6h10M8 6v13'/><path d='M14 12h7M17.5 12v7'/>";
        case IconKind::alignLeft:
            return "<path d='M4 6h16M4 10h10M4 14h16M4 18h10'/>";
        case IconKind::heightArrows:
            return "<path d='M6 3h12M6 21h12M12 6v12M9 9l3-3 3 3M9 15l3 3 3-3'/>";
        case IconKind::widthArrows:
            return "<path d='M3 6v12M21 6v12M6 12h12M9 9l-3 3 3 3M15 9l3 3-3 3'/>";
        case IconKind::image:
            return "<rect x='3' y='5' width='18' height='14' rx='2'/><circle cx='8.5' cy='10' r='1.5'/>"
                   "<path d='M21 16l-5-5-8 8'/>";
    }
    return {};
}

// The filled form of a glyph: its shapes filled; the glyphs drawn of lines alone get shapes.
QByteArray solidGlyph(IconKind kind) {
    // Kinds not listed reuse the outline fragment, and the root element's fill makes it solid.
    // Glyphs of straight strokes alone, such as the plus, enclose no area and look the same in
    // both styles. Details inside a closed shape, such as the hands of the clock, merge into the
    // fill when the colour is opaque, so a glyph that depends on them needs a case of its own
    // here.
    switch (kind) {
        case IconKind::chart:
            // The bars are centred on 7, 12 and 17 like the strokes of the outline chart, so the
            // glyph doesn't shift when a destination becomes selected.
            return "<path d='M4 20h16'/><rect x='5.5' y='11' width='3' height='6' rx='1'/><rect x='10.5' y='6' "
                   "width='3' height='11' rx='1'/>"
                   "<rect x='15.5' y='8' width='3' height='9' rx='1'/>";
        case IconKind::more:
            // With the stroke a radius of 1.8 gives dots 5.6 units across, against 4 in outline,
            // which is what sets the solid form apart.
            return "<circle cx='12' cy='5' r='1.8'/><circle cx='12' cy='12' r='1.8'/><circle cx='12' cy='19' r='1.8'/>";
        case IconKind::moreHorizontal:
            return "<circle cx='5' cy='12' r='1.8'/><circle cx='12' cy='12' r='1.8'/><circle cx='19' cy='12' r='1.8'/>";
        default:
            return glyph(kind);
    }
}

// Reports the focus changes of one widget to its node. It is a child of the widget and goes away
// with it, so nobody has to keep or delete it. The node isn't owned and may go first, which is why
// a weak reference to its lifetime token is held beside the raw pointer.
class FocusWatcher : public QObject {
public:
    FocusWatcher(QWidget* widget, FocusNode* node) : QObject(widget), m_node(node), m_alive(node->lifetime()) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // This test has to come before m_node is used: once the token has expired, the pointer
        // dangles.
        if (m_alive.expired()) return false;
        if (event->type() == QEvent::FocusIn)
            m_node->hasFocus.set(true);
        else if (event->type() == QEvent::FocusOut)
            m_node->hasFocus.set(false);
        // The event is passed on, as the widget still needs it for its caret and focus frame.
        return false;
    }

private:
    FocusNode* m_node;
    std::weak_ptr<const bool> m_alive;
};

}  // namespace

QPixmap iconPixmap(IconKind kind, const QColor& asked, int size, qreal devicePixelRatio, IconStyle style) {
    // Every icon is tinted here, so the dark theme's rule for marks holds for all of them.
    const QColor color = readableInk(asked, kReadableIcon);
    // Buttons paint their icon at every paint and grids the same few glyphs in every row: each drawing
    // is made once for each look and kept in Qt's pixmap cache, as the styles keep theirs.
    const QString key = QStringLiteral("kemora-icon/%1/%2/%3/%4/%5")
                            .arg(int(kind))
                            .arg(color.rgba(), 0, 16)
                            .arg(size)
                            .arg(devicePixelRatio)
                            .arg(int(style));
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return cached;
    // The pixmap is allocated in device pixels: size 24 at ratio 2 gives 48 × 48. Once the ratio
    // is set below, the painter works in logical pixels, so the icon is rendered into a 24 × 24
    // rectangle and still fills it.
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn or returned.
    pm.fill(Qt::transparent);
    pm.setDevicePixelRatio(devicePixelRatio);
    const bool solid = style == IconStyle::solid;
    const QByteArray body = solid ? solidGlyph(kind) : glyph(kind);
    // IconKind::none ends here with a transparent pixmap of the full size, so callers can lay it
    // out like a real icon. It isn't put in the cache.
    if (body.isEmpty()) return pm;
    // This form of the name drops alpha, so the opacity is passed on separately in the attributes
    // below.
    const QByteArray ink = color.name(QColor::HexRgb).toLatin1();
    // The solid value closes the fill attribute itself and opens fill-opacity, whose last quote
    // comes from the text that follows it in the root element. Opaque black thus becomes
    // fill='#000000' fill-opacity='1', while outline style gives fill='none'.
    const QByteArray fill = solid ? ink + "' fill-opacity='" + QByteArray::number(color.alphaF()) : QByteArray("none");
    // The stroke width is in units of the 24 grid and scales with the icon: at size 24 it is 2
    // logical pixels, at size 16 about 1.3.
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='" + fill + "' stroke='" +
                           ink + "' stroke-opacity='" + QByteArray::number(color.alphaF()) +
                           "' stroke-width='2' stroke-linecap='round' stroke-linejoin='round'>" + body + "</svg>";
    QSvgRenderer renderer(svg);
    {
        // The block ends the painter before the pixmap is cached and returned, so that no copy is
        // made while it is still being painted on.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, size, size));
    }
    QPixmapCache::insert(key, pm);
    return pm;
}

// Carries the drawing at densities 1 and 2, from which Qt picks for the screen. The tint is
// settled now, so an icon made before a theme change keeps its old colour.
QIcon makeIcon(IconKind kind, const QColor& color, int size, IconStyle style) {
    QIcon icon;
    icon.addPixmap(iconPixmap(kind, color, size, 1.0, style));
    icon.addPixmap(iconPixmap(kind, color, size, 2.0, style));
    return icon;
}

QFont appFont(double size, int weight) {
    QFont f;
    // An empty name means that no bundled family is available, and the font then stays with the
    // application's default family.
    const QString family = ThemeConfig::loadBundledFonts();
    if (!family.isEmpty()) f.setFamily(family);
    // A size of 16 becomes 12 points.
    f.setPointSizeF(size * 0.75);  // logical pixels to points at 96 dpi
    // Weights outside the range are clamped before the cast: 950 becomes 900 and 0 becomes 100.
    f.setWeight(static_cast<QFont::Weight>(qBound(100, weight, 900)));
    return f;
}

QLabel* inkLabel(const QString& text, double size, QColor color, int weight, QWidget* parent, bool wrap) {
    auto* l = new QLabel(text, parent);
    l->setFont(appFont(size, weight));
    QPalette p = l->palette();
    // Setting the role without naming a group changes it for the active, inactive and disabled
    // states alike, so the label doesn't turn grey when it is disabled.
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setWordWrap(wrap);
    return l;
}

QWidget* filledArea(QColor color, QWidget* parent, const QString& objectName) {
    auto* w = new QWidget(parent);
    if (!objectName.isEmpty()) w->setObjectName(objectName);
    // Without this flag a plain child widget paints no background, and the palette colour set
    // below would not be seen.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    return w;
}

QScrollArea* plainScroll(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport instead of keeping its own size, and it
    // scrolls once its minimum height no longer fits.
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership, so the content is deleted together with it and must not be
    // given to another parent's layout afterwards.
    scroll->setWidget(content);
    return scroll;
}

// Ties the two together in both directions: the watcher carries focus changes to the node, and the
// subscription carries requests back to the widget. Call it once for a pair, because each call
// adds another watcher and another subscription. A null widget or node leaves everything
// untouched, so the node can be optional for callers.
void bindFocus(QWidget* widget, FocusNode* node) {
    if (!widget || !node) return;
    // A widget that takes no focus gets a policy that allows both Tab and click; a policy already
    // chosen is kept.
    if (widget->focusPolicy() == Qt::NoFocus) widget->setFocusPolicy(Qt::StrongFocus);
    new FocusWatcher(widget, node);
    node->focusRequests.subscribe(widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
    // The focus is taken on the next turn of the event loop, when the code building the view has
    // finished placing the widget. With the widget as context, the call is dropped if the widget
    // is deleted before then.
    if (node->hasFocus.value()) QTimer::singleShot(0, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
}

Spinner::Spinner(int diameter, double strokeWidth, QWidget* parent)
    : QWidget(parent),
      m_diameter(diameter),
      m_stroke(strokeWidth),
      m_color(ThemeHelper::primaryColor()),
      m_timer(new QTimer(this)) {
    setFixedSize(diameter, diameter);
    // A tick every 16 ms is about 60 frames a second. At 8 degrees a tick a full turn takes 45
    // ticks, or 0.72 seconds. The timer isn't started here but in showEvent.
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

QSize Spinner::sizeHint() const {
    return {m_diameter, m_diameter};
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_stroke);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // The pen is centred on the arc, so the rectangle is pulled in by half the stroke. With a
    // diameter of 24 and a stroke of 3 it starts at 1.5 and is 21 wide, and the outer edge of the
    // arc just meets the widget's border without being clipped.
    const double inset = m_stroke / 2.0;
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise. The negated start angle
    // makes the arc turn clockwise, and the span of 270 degrees leaves a quarter open so that the
    // turning can be seen.
    p.drawArc(QRectF(inset, inset, width() - m_stroke, height() - m_stroke), -m_angle * 16, 270 * 16);
}

void Spinner::showEvent(QShowEvent*) {
    m_timer->start();
}
void Spinner::hideEvent(QHideEvent*) {
    // A hidden spinner causes no wake-ups. The angle is kept, so the arc goes on from where it
    // stopped when it is shown again.
    m_timer->stop();
}

void paintRounded(QPainter& p, const QRectF& r, double radius, const QColor& fill, const QColor& border, double width) {
    QPainterPath path;
    const double inset = width / 2.0;
    // The stroke is centred on the path, so an inset of half its width keeps it inside r: for a
    // width of 2 the path runs 1 inside the edge and the line covers 0 to 2. The radius applies to
    // that middle line. Antialiasing is left as the caller set it.
    path.addRoundedRect(r.adjusted(inset, inset, -inset, -inset), radius, radius);
    p.fillPath(path, fill);
    // The width has to be tested because a QPen of width 0 still draws a hairline.
    if (width > 0 && border.alpha() > 0) p.strokePath(path, QPen(border, width));
}

// Does nothing when there is no navigator, or when a single page is left with no dialog over it;
// at depth 2 it goes back.
void navigatorBack() {
    // A dialog always closes; the last page stays: taking it away would leave an empty window with
    // no way anywhere.
    if (Navigator* nav = Navigator::instance(); nav && (nav->isDialogOnTop() || nav->depth() > 1)) nav->back();
}

void disableWhile(QWidget* control, const Rx<bool>& busy) {
    // The flag is captured by reference, so it must outlive the subscription made with it. The
    // flag alone decides the state: when it falls, the control is enabled even if something else
    // had disabled it.
    const auto follow = [control, &busy] { control->setEnabled(!busy.value()); };
    busy.subscribe(control, follow);
    // Applies the present value at once, for a control that is built while a save is already
    // running.
    follow();
}

}  // namespace kemora
