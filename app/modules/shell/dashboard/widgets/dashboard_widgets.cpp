/*
 * Builds the dashboard's small blocks from values handed to their constructors: cards and list
 * rows put together from labels, and two buttons that paint themselves. Amounts pass through
 * dashboardFigure(), or through orNA() where they may be missing, and the line icons come from
 * dashGlyph(), which draws them afresh on each call. Theme colours for the cards and rows are read
 * at construction, so those blocks must be made again to follow a theme change, while the painted
 * buttons read the theme at every paint. The quick-access panel ties three things together by
 * position: caption, route and icon. A click there goes through the button's stored action to the
 * Navigator.
 */
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"

#include "app/helpers/avathar_helper.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/network_image.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kemora::dashboard {

namespace {

// A badge: the text in `color` on the colour at 10 %.
QLabel* badge(const QString& text, const QColor& color) {
    auto* l = dashboardLabel(text, 12, 500, color);
    // The background goes through dashboardRgba() because the usual name() form, #rrggbb, would
    // lose the 10 % alpha and give a solid block.
    l->setStyleSheet(QStringLiteral("QLabel{background:%1;border-radius:5px;padding:2px 10px;}")
                         .arg(dashboardRgba(withOpacity(color, 0.1))));
    return l;
}

// Keeps a missing figure apart from a real zero: no value gives "N/A", 0 gives "0.00".
QString orNA(std::optional<double> v) {
    return v ? dashboardFigure(*v) : QStringLiteral("N/A");
}

const QColor kTrendGreen(0xFF3BCF88);

// " X " in green after the trend-up mark, and the caption: the footer of the summary cards.
QWidget* trendLine(const QString& caption) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    auto* mark = new QLabel;
    QPixmap up(16, 16);
    up.fill(Qt::transparent);
    {
        QPainter p(&up);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kTrendGreen, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{1, 12}, {6, 7}, {9, 10}, {15, 4}});
        p.drawPolyline(QPolygonF{{10, 4}, {15, 4}, {15, 9}});
    }
    mark->setPixmap(up);
    h->addWidget(mark);
    h->addWidget(dashboardLabel(QStringLiteral(" X "), 13, 400, kTrendGreen));
    h->addWidget(dashboardLabel(caption, 13, 400));
    h->addStretch();
    return row;
}

}  // namespace

QString dashboardFigure(double value) {
    return QString::number(value, 'f', 2);
}

// Draws on a grid of 24 by 24 units whatever the size asked for, so a new glyph needs coordinates
// from 0 to 24 with some room left for the pen. The result is transparent apart from its strokes.
QPixmap dashGlyph(DashGlyph glyph, const QColor& color, int size) {
    const qreal dpr = 2;
    // Twice the pixels at a device pixel ratio of 2 keeps the lines sharp on dense screens: size
    // 22 gives 44 by 44 pixels that still take up 22 logical ones.
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is scaled along with the shapes: at size 22 a 1.8 unit stroke comes out 1.8 * 22 /
    // 24 = 1.65 logical pixels wide.
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Draws a shaft and an open head at its end. d is the unit vector along the shaft and n is at
    // right angles to it; the barbs start 4 units back and 3 to either side. From (12, 2) to (12,
    // 14), d is (0, 1) and n is (-1, 0), so they start at (9, 10) and (15, 10). The two points
    // must differ, or the division by the length has a zero divisor.
    auto arrow = [&](QPointF from, QPointF to) {
        p.drawLine(from, to);
        const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF n(-d.y(), d.x());
        p.drawPolyline(QPolygonF{to - d * 4 + n * 3, to, to - d * 4 - n * 3});
    };
    // Each enumerator has a case and there is no default, so a compiler that checks enum switches
    // can point out a new glyph not drawn yet. Without a case it would come back as an empty,
    // transparent pixmap. Related glyphs share a case and add their own mark at the end.
    switch (glyph) {
        case DashGlyph::sales:
        case DashGlyph::cart:
            p.drawPolyline(QPolygonF{{2, 4}, {5, 4}, {7.5, 15}, {18, 15}, {20.5, 7}, {6, 7}});
            p.drawEllipse(QPointF(9, 19), 1.5, 1.5);
            p.drawEllipse(QPointF(17, 19), 1.5, 1.5);
            // The plus sign inside the basket is all that sets the cart apart from the sales
            // glyph.
            if (glyph == DashGlyph::cart) {
                p.drawLine(QPointF(13, 8.5), QPointF(13, 13.5));
                p.drawLine(QPointF(10.5, 11), QPointF(15.5, 11));
            }
            break;
        case DashGlyph::purchases:
        case DashGlyph::bag:
            p.drawRoundedRect(QRectF(4, 8, 16, 13), 2, 2);
            // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock, hence
            // the factor 16. From 0 over 180 degrees is the upper half of the ellipse, here the
            // handle of the bag.
            p.drawArc(QRectF(8, 3, 8, 9), 0, 180 * 16);
            break;
        case DashGlyph::cashIn:
        case DashGlyph::receipt:
        case DashGlyph::bankIn:
            p.drawRoundedRect(QRectF(3, 6, 18, 12), 2, 2);
            arrow(QPointF(12, 2), QPointF(12, 14));
            // The line under the box marks the bank variant; cash in and receipt look the same.
            if (glyph == DashGlyph::bankIn) p.drawLine(QPointF(3, 21), QPointF(21, 21));
            break;
        case DashGlyph::cashOut:
        case DashGlyph::payment:
        case DashGlyph::bankOut:
            p.drawRoundedRect(QRectF(3, 8, 18, 12), 2, 2);
            arrow(QPointF(12, 16), QPointF(12, 3));
            if (glyph == DashGlyph::bankOut) p.drawLine(QPointF(3, 22), QPointF(21, 22));
            break;
        case DashGlyph::balance:
        case DashGlyph::money:
            p.drawRoundedRect(QRectF(2, 6, 20, 12), 2, 2);
            p.drawEllipse(QPointF(12, 12), 3, 3);
            break;
        case DashGlyph::payable:
            // The arrow leaves the bar on the left; the receivable glyph is its mirror image,
            // leaving a bar on the right.
            arrow(QPointF(4, 12), QPointF(20, 12));
            p.drawLine(QPointF(4, 5), QPointF(4, 19));
            break;
        case DashGlyph::receivable:
            arrow(QPointF(20, 12), QPointF(4, 12));
            p.drawLine(QPointF(20, 5), QPointF(20, 19));
            break;
        case DashGlyph::profit:
            p.drawPolyline(QPolygonF{{3, 18}, {9, 12}, {13, 15}, {21, 6}});
            p.drawPolyline(QPolygonF{{16, 6}, {21, 6}, {21, 11}});
            break;
        case DashGlyph::scan:
            // Four separate corner strokes, taken clockwise from the top left, leave the sides of
            // the frame open for the scan line across the middle.
            for (QPolygonF corner : {QPolygonF{{3, 8}, {3, 3}, {8, 3}}, QPolygonF{{16, 3}, {21, 3}, {21, 8}},
                                     QPolygonF{{21, 16}, {21, 21}, {16, 21}}, QPolygonF{{8, 21}, {3, 21}, {3, 16}}})
                p.drawPolyline(corner);
            p.drawLine(QPointF(6, 12), QPointF(18, 12));
            break;
        case DashGlyph::tables:
            p.drawLine(QPointF(3, 9), QPointF(21, 9));
            p.drawLine(QPointF(6, 9), QPointF(5, 20));
            p.drawLine(QPointF(18, 9), QPointF(19, 20));
            p.drawLine(QPointF(12, 9), QPointF(12, 4));
            break;
        case DashGlyph::projects:
            p.drawPolyline(QPolygonF{{3, 19}, {3, 5}, {9, 5}, {11, 8}, {21, 8}, {21, 19}, {3, 19}});
            break;
        case DashGlyph::repair:
            p.drawLine(QPointF(5, 19), QPointF(14, 10));
            // Starting at -30 degrees and running 270 ends at 240, which leaves a quarter of the
            // ring open at the bottom.
            p.drawArc(QRectF(12, 3, 9, 9), -30 * 16, 270 * 16);
            break;
        case DashGlyph::people:
            p.drawEllipse(QPointF(9, 8), 3.5, 3.5);
            p.drawArc(QRectF(2.5, 13, 13, 12), 0, 180 * 16);
            p.drawEllipse(QPointF(17, 9), 2.5, 2.5);
            p.drawArc(QRectF(14, 14, 8, 9), 0, 180 * 16);
            break;
        case DashGlyph::refresh:
            // From 60 degrees over 280 the arc ends at 340, so a gap of 80 degrees stays open on
            // the right, with the arrowhead at its upper end.
            p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
            p.drawPolyline(QPolygonF{{17, 2.5}, {16.5, 6.5}, {20.5, 7}});
            break;
    }
    return pm;
}

// The value arrives as finished text and is shown as given after the symbol and a space; no
// formatting or check for a missing figure happens here.
DashBoardCardV2::DashBoardCardV2(const QColor& color, const QString& title, const QString& value, DashGlyph icon,
                                 const QString& currencySymbol, QWidget* parent)
    : QFrame(parent) {
    styleDashboardBox(this, QStringLiteral("dashCard"), dashboardPanelColor(), getBorderColor(getThemeStatus(), true),
                      9);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(10);
    auto* top = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(dashboardLabel(currencySymbol + QLatin1Char(' ') + value, 24, 500));
    texts->addWidget(dashboardLabel(title, 15, 400));
    top->addLayout(texts, 1);
    auto* square = new QLabel;
    // With 8 px of padding on every side the 22 px glyph makes a square of 38 px.
    square->setPixmap(dashGlyph(icon, Qt::white, 22));
    square->setStyleSheet(
        QStringLiteral("QLabel{background:%1;border-radius:5px;padding:8px;}").arg(dashboardRgba(color)));
    // Top alignment keeps the square at its own height; without it the label would stretch to the
    // height of the two text lines.
    top->addWidget(square, 0, Qt::AlignTop);
    v->addLayout(top);
    v->addWidget(trendLine(QStringLiteral("For The Current Day")));
}

// Missing fields keep their place in the row: no name or phone gives an empty label, no amount
// gives an "N/A" badge. The stretch between phone and badge holds the badge at the right edge.
TopCustomerWidget::TopCustomerWidget(const TopCustomer& customer, const QColor& color, QWidget* parent)
    : QWidget(parent) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(12, 6, 12, 6);
    h->setSpacing(14);
    const QString name = customer.name.value_or(QString());
    h->addWidget(getAvatharCustomSize(name, 36, 13));
    auto* v = new QVBoxLayout;
    v->setSpacing(2);
    v->addWidget(dashboardLabel(name, 13, 500));
    auto* sub = new QHBoxLayout;
    // The phone number is stored as a number, so it is turned into plain digits without grouping.
    sub->addWidget(dashboardLabel(customer.phone ? QString::number(*customer.phone) : QString(), 12, 400, Qt::gray));
    sub->addStretch();
    sub->addWidget(badge(orNA(customer.totalAmount), color));
    v->addLayout(sub);
    h->addLayout(v, 1);
}

TopProductsWidgets::TopProductsWidgets(const TopProduct& product, const QColor& color, QWidget* parent)
    : QWidget(parent) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(12, 6, 12, 6);
    h->setSpacing(14);
    // With product pictures switched off no column is reserved for them, and the texts start at
    // the left margin. The setting is read once, while the row is built.
    if (SettingsHelper::showProductImage()) {
        // first() may not be called on an empty list, so a product without pictures takes the
        // other branch and gets a framed placeholder.
        if (!product.image.isEmpty()) {
            auto* image = new NetworkImage(product.image.first(), QSize(30, 30), &paintImagePlaceholder);
            image->setRadius(6);
            h->addWidget(image);
        } else {
            auto* box = new QFrame;
            box->setFixedSize(30, 35);
            styleDashboardBox(box, QStringLiteral("noImage"),
                              getThemeStatus() ? QColor(0xFFEBECF1) : ThemeHelper::getDarkThemeColor(4),
                              Qt::transparent, 6, 0);
            auto* mark = new NetworkImage(QString(), QSize(20, 25), &paintImagePlaceholder, box);
            // The box has no layout, so its child is placed by hand: 20 by 25 at (5, 5) inside 30
            // by 35 leaves 5 px on all four sides.
            mark->move(5, 5);
            h->addWidget(box);
        }
    }
    auto* v = new QVBoxLayout;
    v->setSpacing(2);
    v->addWidget(dashboardLabel(product.productName.value_or(QString()), 13, 500));
    auto* sub = new QHBoxLayout;
    sub->setSpacing(5);
    sub->addWidget(dashboardLabel(QStringLiteral("SKU: ") + product.sku.value_or(QString()), 12, 400, Qt::gray));
    sub->addStretch();
    // Turns an optional whole number into an optional double so that orNA() can take it, keeping
    // "missing" as missing. Quantities therefore show decimals too: 12 becomes "12.00".
    auto figure = [](std::optional<qint64> v) { return v ? std::optional<double>(double(*v)) : std::nullopt; };
    sub->addWidget(badge(orNA(figure(product.quantity)), color));
    sub->addWidget(badge(orNA(figure(product.totalAmount)), color));
    v->addLayout(sub);
    h->addLayout(v, 1);
}

// Date and amount are ready-made texts and are shown unchanged; the name also feeds the avatar.
RecentListTile::RecentListTile(const QString& name, const QString& date, const QString& amount, QWidget* parent)
    : QFrame(parent) {
    styleDashboardBox(this, QStringLiteral("recentTile"), Qt::transparent, QColor(0xFFB3B3B3), 7, 0.25);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(10, 10, 10, 10);
    h->setSpacing(18);
    h->addWidget(getAvatharCustomSize(name, 36, 13));
    auto* v = new QVBoxLayout;
    v->setSpacing(2);
    v->addWidget(dashboardLabel(name, 12, 500));
    v->addWidget(dashboardLabel(date, 10, 300));
    h->addLayout(v, 1);
    auto* money = new QLabel;
    money->setPixmap(dashGlyph(DashGlyph::cashOut, QColor(0xFFF6761A), 18));
    h->addWidget(money);
    // The negative spacer takes back part of the 18 px row spacing, so the amount sits closer to
    // its glyph than the other parts of the row sit to each other.
    h->addSpacing(-13);
    h->addWidget(dashboardLabel(amount, 13, 600));
}

// Caption and font are stored in the base button because sizeHint() and paintEvent() both read
// them from there. The action may be empty, in which case a click does nothing.
QuickAccessButton::QuickAccessButton(const QString& caption, DashGlyph icon, std::function<void()> action, bool small,
                                     QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_small(small) {
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFont(appFont(12, 400));
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

// Has to agree with paintEvent(): circle on top, a 6 px gap, then one line of text. With a 42 px
// circle and a text height of 15 that makes 42 + 6 + 15 = 63. A caption wider than the circle sets
// the width, with 4 px to spare.
QSize QuickAccessButton::sizeHint() const {
    const int w = std::max(circleDiameter(), fontMetrics().horizontalAdvance(text()) + 4);
    return {w, circleDiameter() + 6 + fontMetrics().height()};
}

void QuickAccessButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    const int d = circleDiameter();
    // Moving in by half a pixel and drawing one pixel smaller keeps the 1 px outline inside the
    // widget. For width 60 and d = 42 the circle runs from 9.5 to 50.5, and its outline covers 9
    // to 51.
    const QRectF circle((width() - d) / 2.0 + 0.5, 0.5, d - 1, d - 1);
    const ThemeModel* theme = ThemeHelper::currentTheme();
    Q_UNUSED(theme);
    p.setPen(QPen(getBorderColor(light, false), 1));
    p.setBrush(light ? ThemeHelper::primaryColor() : withOpacity(ThemeHelper::primaryColor(), 0.1));
    p.drawEllipse(circle);
    const QColor ink = light ? QColor(Qt::white) : withOpacity(Qt::white, 0.8);
    // Half of the 20 px glyph is taken off the centre on both axes; the glyph stays at 20 px for
    // either circle size.
    p.drawPixmap(QPointF(circle.center().x() - 10, circle.center().y() - 10), dashGlyph(m_icon, ink, 20));
    p.setPen(light ? QColor(0xFF111111) : QColor(Qt::white));
    p.setFont(font());
    p.drawText(QRect(0, d + 6, width(), fontMetrics().height()), Qt::AlignHCenter, text());
}

// The panel's constructor reads exactly ten entries and pairs them with its icons by index, so
// adding, removing or moving one means changing the icon array and the row loop as well.
QList<QPair<QString, QString>> DashboardQuickAccessOptionsWidget::destinations() {
    return {{QStringLiteral("Sale"), QStringLiteral("/pos-v2")},
            {QStringLiteral("Purchase"), QStringLiteral("/add-purchase")},
            {QStringLiteral("Payment"), QStringLiteral("/add-payment-voucher")},
            {QStringLiteral("Receipt"), QStringLiteral("/add-receipt-voucher")},
            {QStringLiteral("Scan"), QStringLiteral("/scan-product")},
            {QStringLiteral("Tables"), QStringLiteral("/tables")},
            {QStringLiteral("Projects"), QStringLiteral("/project-landing")},
            {QStringLiteral("Repair"), QStringLiteral("/repairs")},
            {QStringLiteral("HRM"), QStringLiteral("/hrm-landing")},
            {QStringLiteral("CRM"), QStringLiteral("/crm-landing")}};
}

DashboardQuickAccessOptionsWidget::DashboardQuickAccessOptionsWidget(bool small, QWidget* parent) : QFrame(parent) {
    const QColor bg = getThemeStatus() ? withOpacity(ThemeHelper::primaryColor(), 0.1) : dashboardPanelColor();
    styleDashboardBox(this, QStringLiteral("quickAccess"), bg, Qt::transparent, 10, 0);
    // Same order as destinations(); the last two entries, HRM and CRM, share the people glyph.
    static const DashGlyph icons[] = {DashGlyph::cart,   DashGlyph::bag,    DashGlyph::payment,  DashGlyph::receipt,
                                      DashGlyph::scan,   DashGlyph::tables, DashGlyph::projects, DashGlyph::repair,
                                      DashGlyph::people, DashGlyph::people};
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(10);
    const auto list = destinations();
    for (int row = 0; row < 2; ++row) {
        auto* h = new QHBoxLayout;
        // Row 0 takes entries 0 to 4 and row 1 takes 5 to 9.
        for (int i = row * 5; i < row * 5 + 5; ++i) {
            const QString route = list.at(i).second;
            // The end of the route name decides who gets arguments: "/add-payment-voucher" and
            // "/add-receipt-voucher" match. A new route with the same ending would be given the
            // voucher arguments too.
            const bool voucher = route.endsWith(QLatin1String("-voucher"));
            // A stretch before each button and one after the last make six equal gaps around five
            // buttons.
            h->addStretch();
            h->addWidget(new QuickAccessButton(
                list.at(i).first, icons[i],
                [route, voucher] {
                    // The navigator is looked up at the click, not when the panel is built, so the
                    // panel can be made before there is one; a click without it is ignored. Route
                    // and flag are captured by value because the loop's locals are gone by then.
                    Navigator* nav = Navigator::instance();
                    if (!nav) return;
                    // The voucher forms take: not an edit, no voucher, a completion callback that does nothing.
                    const QVariant args = voucher ? QVariant(QVariantList{false, QVariant(), QVariant()}) : QVariant();
                    nav->pushNamed(route, args);
                },
                small));
        }
        h->addStretch();
        v->addLayout(h);
    }
}

ViewAllButton::ViewAllButton(std::function<void()> onTap, QWidget* parent) : QAbstractButton(parent) {
    setText(QStringLiteral("View all"));
    setFont(appFont(11, 300));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}

// The extra 20 and 8 px are the room around the text, 10 px at each side and 4 px above and below,
// as paintEvent() centres the caption in the whole rectangle.
QSize ViewAllButton::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + 20, fontMetrics().height() + 8};
}

void ViewAllButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = getThemeStatus() ? withOpacity(ThemeHelper::primaryColor(), 0.1) : ThemeHelper::getDarkThemeColor(3);
    // darker(115) lowers the brightness by a factor of 1.15 while the button is held down, the
    // sole pressed effect since nothing of the style is drawn.
    if (isDown()) fill = fill.darker(115);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // A radius of half the height turns the ends into semicircles: a button 22 px high gets a
    // radius of 11.
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.setPen(inkColor());
    p.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace kemora::dashboard
