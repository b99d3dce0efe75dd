#include "app/widgets/placeholders.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/rx.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace kemora {

// A negative size leaves that direction free to expand, while 0 and up fixes it. Each branch
// passes the other direction's current policy back in, so with both at -1 the second call keeps
// what the first one set.
Skelton::Skelton(int height, int width, double radius, QWidget* parent)
    : QWidget(parent), m_radius(radius), m_animation(new QVariantAnimation(this)) {
    if (height >= 0)
        setFixedHeight(height);
    else
        setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    if (width >= 0)
        setFixedWidth(width);
    else
        setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(1500);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_sweep = v.toDouble();
        update();
    });
}

// The sweep runs while the box is shown: a box left under a loaded list (kept to show again on the
// next load) would otherwise wake the event loop every animation frame for nothing to see.
void Skelton::showEvent(QShowEvent*) {
    m_animation->start();
}
void Skelton::hideEvent(QHideEvent*) {
    m_animation->stop();
}

void Skelton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    p.fillPath(shape, withOpacity(QColor::fromRgba(0xFF111111), 0.15));
    // The highlight band travels across the box and a little beyond both edges.
    const double bandW = qMax(40.0, width() * 0.4);
    // For a box 200 wide the band is 80, so x runs from -80 through 60 at half way to 200. Both
    // ends are out of sight, which hides the jump when the loop restarts. Below 100 wide the band
    // stays at 40.
    const double x = -bandW + m_sweep * (width() + bandW);
    QLinearGradient band(x, 0, x + bandW, 0);
    // The end colours are fully transparent and the gradient carries them on beyond its ends, so
    // filling the whole shape tints only the band and still respects the rounded corners.
    band.setColorAt(0, QColor(200, 200, 200, 0));
    band.setColorAt(0.5, QColor(200, 200, 200, 110));
    band.setColorAt(1, QColor(200, 200, 200, 0));
    p.fillPath(shape, band);
}

CustomLoading::CustomLoading(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(20);
    auto* spinner = new Spinner(40, 5, this);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    auto* text = new CustomText(QStringLiteral("Please wait"), {.weight = 600, .align = Qt::AlignCenter}, this);
    text->setObjectName(QStringLiteral("loadingText"));
    column->addWidget(text, 0, Qt::AlignHCenter);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

void CustomLoading::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 10, 10);
    p.fillPath(card, getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3));
}

EmptyDataWidget::EmptyDataWidget(const QString& svgAssetPath, QWidget* parent)
    : QWidget(parent), m_path(svgAssetPath) {}

QSize EmptyDataWidget::sizeHint() const {
    return {260, 260};
}

void EmptyDataWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = qMin(width(), height());
    const QRectF backdrop((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    const QColor tint = withOpacity(ThemeHelper::primaryColor(), 0.1);
    QSvgRenderer backdropSvg(QStringLiteral(":/assets/svg/circle_subtract.svg"));
    if (backdropSvg.isValid()) {
        // Kept in its own proportions (so the circle stays round) and washed in the primary colour.
        const QSizeF fitted = QSizeF(backdropSvg.defaultSize()).scaled(backdrop.size(), Qt::KeepAspectRatio);
        const QRectF placed(backdrop.center().x() - fitted.width() / 2, backdrop.center().y() - fitted.height() / 2,
                            fitted.width(), fitted.height());
        const qreal ratio = devicePixelRatioF();
        // The layer holds device pixels: 260 at a ratio of 2 makes 520. The floor of 1 by 1 keeps
        // the pixmap from being null, which a painter can't draw on.
        QPixmap layer((placed.size() * ratio).toSize().expandedTo(QSize(1, 1)));
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        {
            QPainter lp(&layer);
            lp.setRenderHint(QPainter::Antialiasing);
            backdropSvg.render(&lp, QRectF(QPointF(0, 0), placed.size()));
            // SourceIn keeps the tint only where the picture left paint, so its own colours vanish
            // and its shape stays. This needs the separate layer: on the widget's painter it would
            // also act on what lies there already.
            lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            lp.fillRect(QRectF(QPointF(0, 0), placed.size()), tint);
        }
        p.drawPixmap(placed.topLeft(), layer);
    } else {
        // The backdrop drawn by hand: a ring with a softer disc inside.
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawEllipse(backdrop);
        p.drawEllipse(backdrop.adjusted(d * 0.12, d * 0.12, -d * 0.12, -d * 0.12));
    }
    // A resource path is used as it is; any other gets the prefix, so "assets/svg/a.svg" becomes
    // ":/assets/svg/a.svg". When it can't be loaded, only the backdrop shows.
    QSvgRenderer picture(m_path.startsWith(QLatin1Char(':')) ? m_path : QStringLiteral(":/") + m_path);
    if (picture.isValid()) {
        const QSizeF s = QSizeF(picture.defaultSize()).scaled(QSizeF(d * 0.5, d * 0.5), Qt::KeepAspectRatio);
        picture.render(&p, QRectF(backdrop.center().x() - s.width() / 2, backdrop.center().y() - s.height() / 2 + 30,
                                  s.width(), s.height()));
    }
}

QWidget* busyCover(QWidget* over, const QString& name, const Rx<bool>& busy) {
    auto* cover = new QLabel(over);
    cover->setObjectName(name);
    // The rule names the cover, so the icon, a QLabel too, doesn't take the tint a second time.
    cover->setStyleSheet(QStringLiteral("QLabel#%1 { background: rgba(31, 111, 235, 26); }").arg(name));
    // The program's icon inside a turning ring, in the middle of the cover.
    auto* middle = new QGridLayout(cover);
    auto* ring = new Spinner(76, 3, cover);
    ring->setObjectName(name + QStringLiteral("Ring"));
    ring->setColor(ThemeHelper::primaryColor());
    middle->addWidget(ring, 0, 0, Qt::AlignCenter);
    auto* mark = new QLabel(cover);
    mark->setObjectName(name + QStringLiteral("Icon"));
    mark->setAlignment(Qt::AlignCenter);
    const QPixmap icon(QStringLiteral(":/assets/icons/icon.png"));
    if (icon.isNull())
        mark->setText(QStringLiteral("…"));
    else
        mark->setPixmap(icon.scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    middle->addWidget(mark, 0, 0, Qt::AlignCenter);
    cover->hide();
    // Follows its page's size; shown over everything while the form is busy.
    struct Follow : QObject {
        QWidget* cover;
        explicit Follow(QWidget* c) : QObject(c), cover(c) {}
        bool eventFilter(QObject* watched, QEvent* e) override {
            // The cover is a child of the watched page, so it takes the page's rect(), which
            // starts at 0, 0, not the page's position in its own parent. Returning false lets the
            // page handle the event as usual.
            if (e->type() == QEvent::Resize) cover->setGeometry(static_cast<QWidget*>(watched)->rect());
            return false;
        }
    };
    over->installEventFilter(new Follow(cover));
    QPointer<QWidget> guard(cover);
    // `busy` is held by reference and must outlive this subscription. The geometry is set again
    // before showing, and raising puts the cover above siblings added to the page since.
    busy.subscribe(cover, [guard, over, &busy] {
        if (!guard) return;
        guard->setGeometry(over->rect());
        guard->setVisible(busy.value());
        if (busy.value()) guard->raise();
    });
    return cover;
}

}  // namespace kemora
