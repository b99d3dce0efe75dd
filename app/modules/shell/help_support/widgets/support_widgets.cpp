#include "app/modules/shell/help_support/widgets/support_widgets.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/timing.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

namespace kemora::help_support {

namespace {

QColor swInk() {
    return getThemeStatus() ? QColor::fromRgba(0xFF071524) : QColor(Qt::white);
}
QColor swTint() {
    return getThemeStatus() ? QColor::fromRgba(0xFFF4F2FD) : ThemeHelper::getDarkThemeColor(3);
}

std::function<double()>& swClockRef() {
    static std::function<double()> clock;
    return clock;
}

double swClockNow() {
    if (swClockRef()) return swClockRef()();
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.nsecsElapsed() / 1e6;
}

// A plain clickable area; its look is drawn by its owner.
class SwTapArea : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;
    std::function<void(QPainter&, const QRect&, bool)> paint;
    bool marked = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (paint) paint(p, rect(), marked);
    }
};

}  // namespace

// ---- TicketCard ----------------------------------------------------------------------------------

QWidget* priorityPill(const QColor& background, QWidget* parent) {
    const QColor red = QColor::fromRgba(0xFFEB6363);
    auto* pill = new QFrame(parent);
    pill->setObjectName(QStringLiteral("priorityPill"));
    pill->setStyleSheet(
        QStringLiteral("#priorityPill { background: %1; border-radius: 9px; }").arg(background.name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(pill);
    row->setContentsMargins(8, 2, 10, 2);
    row->setSpacing(6);
    auto* dot = new QLabel(pill);
    dot->setObjectName(QStringLiteral("priorityDot"));
    const qreal dpr = pill->devicePixelRatioF();
    QPixmap pm(QSize(8, 8) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(QRectF(0, 0, 8, 8));
    }
    dot->setPixmap(pm);
    dot->setFixedSize(8, 8);
    row->addWidget(dot, 0, Qt::AlignVCenter);
    QLabel* text = inkLabel(QStringLiteral("High Priority"), 11, red, 500, pill);
    text->setStyleSheet(QStringLiteral("background: transparent;"));
    row->addWidget(text);
    return pill;
}

TicketCard::TicketCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ticketCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->addWidget(inkLabel(QStringLiteral("Ticket# 2023-CS123"), 13, QColor::fromRgba(0xFF3BCF88), 500, this));
    top->addStretch();
    top->addWidget(priorityPill(QColor(235, 99, 99, 25), this));
    column->addLayout(top);
    column->addWidget(inkLabel(QStringLiteral("How to deposit money to my portal?"), 14, swInk(), 500, this));
    // At most two lines at whatever width the card has, the second cut with an ellipsis.
    auto* body = new CustomText(
        lorem(),
        {.size = 12, .color = QColor(Qt::gray), .weight = 400, .align = Qt::AlignLeft | Qt::AlignTop, .maxLines = 2},
        this);
    body->setObjectName(QStringLiteral("ticketBody"));
    column->addWidget(body);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(inkLabel(QStringLiteral("Posted at 12:45 AM"), 12, Qt::gray, 400, this));
    bottom->addStretch();
    auto* link = inkLabel(QStringLiteral("Open Ticket"), 12, accentColor(), 500, this);
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
    bottom->addWidget(link);
    column->addLayout(bottom);
}

QString TicketCard::lorem() {
    return QStringLiteral(
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut "
        "labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation.");
}

void TicketCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(swTint());
    p.drawRoundedRect(rect(), 10, 10);
}

// ---- ShakeWidget ---------------------------------------------------------------------------------

ShakeWidget::ShakeWidget(QWidget* content, int durationMs, double shakeOffset, QWidget* parent)
    : QWidget(parent),
      m_content(content),
      m_duration(durationMs),
      m_shakeOffset(shakeOffset),
      m_frames(new QTimer(this)) {
    setObjectName(QStringLiteral("shakeWidget"));
    content->setParent(this);
    m_frames->setInterval(16);
    connect(m_frames, &QTimer::timeout, this, &ShakeWidget::tick);
}

double ShakeWidget::bounceOut(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double ShakeWidget::shake(double t) {
    return 2 * (0.5 - std::abs(0.5 - bounceOut(t)));
}

void ShakeWidget::setShake(bool enabled, const QString& key) {
    m_enabled = enabled;
    if (!enabled) {
        m_frames->stop();
        m_offset = 0;
        place();
        return;
    }
    if (key == m_key && !m_key.isNull()) return;
    m_key = key;
    m_start = swClockNow();
    m_offset = 0;
    m_frames->start();
    place();
}

bool ShakeWidget::isRunning() const {
    return m_frames->isActive();
}

void ShakeWidget::setClock(std::function<double()> clock) {
    swClockRef() = std::move(clock);
}

void ShakeWidget::tick() {
    if (!m_enabled) return;
    const double t = std::clamp((swClockNow() - m_start) / m_duration, 0.0, 1.0);
    m_offset = m_shakeOffset * shake(t);
    if (t >= 1) {
        m_offset = 0;
        m_frames->stop();
    }
    place();
}

QSize ShakeWidget::sizeHint() const {
    return m_content->sizeHint();
}
QSize ShakeWidget::minimumSizeHint() const {
    return m_content->minimumSizeHint();
}

void ShakeWidget::resizeEvent(QResizeEvent*) {
    place();
}

void ShakeWidget::place() {
    m_content->setGeometry(QRect(qRound(m_offset), 0, width(), height()));
}

// ---- DashedLineVerticalPainter -------------------------------------------------------------------

DashedLineVerticalPainter::DashedLineVerticalPainter(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dashedConnector"));
    setFixedSize(1, 50);
}

QList<QLineF> DashedLineVerticalPainter::dashes(const QSizeF& area) {
    QList<QLineF> out;
    for (double y = 0; y < area.height(); y += 8) out << QLineF(0, y, 0, y + 5);
    return out;
}

void DashedLineVerticalPainter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(QColor::fromRgba(0xFFE0E0E0), width()));
    for (const QLineF& l : dashes(size())) p.drawLine(l);
}

// ---- DayStrip ------------------------------------------------------------------------------------

DayStrip::DayStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dayStrip"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(100);
    auto* inner = new QWidget(scroll);
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);
    const QDate first = timing::now().date();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (int i = 0; i < 10; ++i) {
        const QDate day = first.addDays(i);
        m_days << day;
        auto* cell = new SwTapArea(inner);
        cell->setObjectName(QStringLiteral("dayCell%1").arg(i));
        cell->setFixedSize(60, 90);
        cell->setCursor(Qt::PointingHandCursor);
        const QString month = us.toString(day, QStringLiteral("MMM"));
        const QString weekday = us.toString(day, QStringLiteral("ddd"));
        cell->setText(QString::number(day.day()));
        cell->paint = [month, weekday, day](QPainter& p, const QRect& r, bool marked) {
            if (marked) {
                p.setPen(Qt::NoPen);
                p.setBrush(accentColor());
                p.drawRoundedRect(r, 8, 8);
            }
            p.setPen(marked ? QColor(Qt::white) : swInk());
            p.setFont(appFont(10));
            p.drawText(QRect(0, 8, r.width(), 16), Qt::AlignCenter, month);
            p.setFont(appFont(20, 500));
            p.drawText(QRect(0, 26, r.width(), 36), Qt::AlignCenter, QString::number(day.day()));
            p.setFont(appFont(10));
            p.drawText(QRect(0, 64, r.width(), 16), Qt::AlignCenter, weekday);
        };
        connect(cell, &QAbstractButton::clicked, this, [this, i] { mark(i); });
        m_cells << cell;
        row->addWidget(cell);
    }
    row->addStretch();
    scroll->setWidget(inner);
    outer->addWidget(scroll);
}

void DayStrip::mark(int index) {
    m_marked = index;
    for (int i = 0; i < m_cells.size(); ++i) {
        static_cast<SwTapArea*>(m_cells[i])->marked = i == index;
        m_cells[i]->update();
    }
}

// ---- TicketSlider --------------------------------------------------------------------------------

namespace {

// Material's "fast out, slow in": quick to leave, gentle to arrive.
QEasingCurve fastOutSlowIn() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

}  // namespace

TicketSlider::TicketSlider(QWidget* parent)
    : QWidget(parent),
      m_viewport(new QWidget(this)),
      m_autoPlay(new QTimer(this)),
      m_slide(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("ticketSlider"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_viewport->setObjectName(QStringLiteral("sliderViewport"));
    m_viewport->setFixedHeight(kHeight);
    m_viewport->setAttribute(Qt::WA_NoSystemBackground);
    column->addWidget(m_viewport);
    // The cards and their texts leave the mouse to the slider (none of them takes a press), so a
    // drag that starts anywhere on a page reaches mousePressEvent below.
    for (int i = 0; i < pageCount(); ++i) m_pages << new TicketCard(m_viewport);
    auto* dots = new QHBoxLayout;
    dots->setSpacing(0);
    dots->addStretch();
    for (int i = 0; i < pageCount(); ++i) {
        auto* dot = new SwTapArea(this);
        dot->setObjectName(QStringLiteral("sliderDot%1").arg(i));
        dot->setFixedSize(14, 8);
        dot->paint = [this, i](QPainter& p, const QRect& r, bool) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(i == m_current ? 0xFF1A213B : 0xFFBAB7B7));
            p.drawEllipse(QRectF(r.center().x() - 4 + 0.5, 0, 8, 8));
        };
        connect(dot, &QAbstractButton::clicked, this, [this, i] { animateToPage(i); });
        m_dots << dot;
        dots->addWidget(dot);
    }
    dots->addStretch();
    column->addLayout(dots);

    m_slide->setEasingCurve(fastOutSlowIn());
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { layoutPages(v.toDouble()); });
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        setCurrent(((qRound(m_position) % pageCount()) + pageCount()) % pageCount());
        layoutPages(m_current);
        // A manual move has reached its page: the automatic play waits a whole interval from here.
        if (m_manualSlide && !m_touched) m_autoPlay->start();
        m_manualSlide = false;
        Q_EMIT pageReached(m_current);
    });
    // Precise: the automatic step never comes before its interval is up.
    m_autoPlay->setTimerType(Qt::PreciseTimer);
    m_autoPlay->setInterval(timing::scaled(4000));
    connect(m_autoPlay, &QTimer::timeout, this, &TicketSlider::nextPage);
    m_autoPlay->start();
}

QSizeF TicketSlider::pageSize(double width) {
    const double w = std::min(width * kViewportFraction, kHeight * 16.0 / 9.0);
    return {w, w * 9.0 / 16.0};
}

bool TicketSlider::isSliding() const {
    return m_slide->state() == QAbstractAnimation::Running;
}

void TicketSlider::slideTo(double target, bool manual) {
    m_slide->stop();
    m_manualSlide = manual;
    if (manual) m_autoPlay->stop();
    m_slide->setStartValue(m_position);
    m_slide->setEndValue(target);
    m_slide->setDuration(timing::scaled(800));
    m_slide->start();
}

void TicketSlider::nextPage() {
    if (m_touched || m_manualSlide) return;
    slideTo(std::round(m_position) + 1, false);  // past the last page the first follows
}

void TicketSlider::animateToPage(int index) {
    slideTo(double(index), true);
}

void TicketSlider::setCurrent(int index) {
    if (index == m_current) return;
    m_current = index;
    for (auto* d : m_dots) d->update();
    Q_EMIT pageChanged(index);
}

void TicketSlider::layoutPages(double position) {
    m_position = position;
    const int n = pageCount();
    const double slot = m_viewport->width() * kViewportFraction;
    const QSizeF full = pageSize(m_viewport->width());
    const double centre = m_viewport->width() / 2.0;
    for (int i = 0; i < n; ++i) {
        double d = std::fmod(i - position, double(n));
        if (d > n / 2.0) d -= n;
        if (d < -n / 2.0) d += n;
        // The centre page stands full size; the side pages shrink by 0.3 towards 70 %.
        const double scale = 1.0 - 0.3 * std::min(1.0, std::abs(d));
        const double w = full.width() * scale;
        const double h = full.height() * scale;
        // A smaller page keeps the edge that faces the centre, so the neighbours peek in at the sides.
        const double inward = (d > 0 ? 1 : d < 0 ? -1 : 0) * (full.width() - w) / 2;
        const double x = centre + d * slot - inward - w / 2;
        m_pages[i]->setGeometry(QRect(qRound(x), qRound((m_viewport->height() - h) / 2), qRound(w), qRound(h)));
        if (std::abs(d) < 0.5) m_pages[i]->raise();
    }
}

void TicketSlider::resizeEvent(QResizeEvent*) {
    layoutPages(m_position);
}

void TicketSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_viewport->geometry().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Touching holds the automatic play; a slide under way stops where it is and the drag takes
    // the pages on from there.
    m_touched = true;
    m_dragging = false;
    m_autoPlay->stop();
    if (isSliding()) {
        m_slide->stop();
        m_manualSlide = true;
    }
    m_pressX = event->position().x();
    m_pressPosition = m_position;
    event->accept();
}

void TicketSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!m_touched) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const double dx = event->position().x() - m_pressX;
    if (!m_dragging && std::abs(dx) < QApplication::startDragDistance()) return;
    m_dragging = true;
    const double slot = std::max(1.0, m_viewport->width() * kViewportFraction);
    layoutPages(m_pressPosition - dx / slot);  // the pages follow the pointer
    event->accept();
}

void TicketSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_touched || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_touched = false;
    const double travelled = m_position - m_pressPosition;
    const double from = std::round(m_pressPosition);
    double target = std::round(m_position);
    // Pages snap: a fifth of a page is enough to move on to the neighbour in that direction.
    if (m_dragging && target == from && std::abs(travelled) >= 0.2) target = from + (travelled > 0 ? 1 : -1);
    const bool moved = m_dragging || m_manualSlide;
    m_dragging = false;
    if (moved)
        slideTo(target, true);
    else
        m_autoPlay->start();  // a plain tap: the automatic play goes on, a whole interval from now
    event->accept();
}

// ---- MyExpansionTile -----------------------------------------------------------------------------

MyExpansionTile::MyExpansionTile(const QString& title, QList<QWidget*> children, QWidget* parent)
    : QWidget(parent),
      m_children(std::move(children)),
      m_border(getBorderColor(getThemeStatus(), false)),
      m_borderAnimation(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("expansionTile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 6, 0, 6);
    auto* row = new QHBoxLayout;
    row->addWidget(inkLabel(title, 13, swInk(), 500, this), 1);
    auto* arrow = new QToolButton(this);
    arrow->setObjectName(QStringLiteral("expansionArrow"));
    arrow->setAutoRaise(true);
    arrow->setIconSize(QSize(20, 20));
    m_arrow = arrow;
    row->addWidget(arrow);
    column->addLayout(row);
    for (QWidget* c : m_children) {
        c->setParent(this);
        column->addWidget(c);
    }
    connect(arrow, &QToolButton::clicked, this, [this] {
        m_expanded = !m_expanded;
        refresh();
    });
    // The animation runs 0 → 1 between the colour drawn when the theme changed and the new one.
    m_borderAnimation->setStartValue(0.0);
    m_borderAnimation->setEndValue(1.0);
    connect(m_borderAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const double t = v.toDouble();
        const auto mix = [t](float a, float b) { return a + (b - a) * float(t); };
        m_border = QColor::fromRgbF(
            mix(m_borderFrom.redF(), m_borderTo.redF()), mix(m_borderFrom.greenF(), m_borderTo.greenF()),
            mix(m_borderFrom.blueF(), m_borderTo.blueF()), mix(m_borderFrom.alphaF(), m_borderTo.alphaF()));
        update();
    });
    refresh();
}

void MyExpansionTile::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange && event->type() != QEvent::ApplicationPaletteChange) return;
    refresh();  // the arrow's ordinary colour follows the theme too
    const QColor target = getBorderColor(getThemeStatus(), false);
    if (target == (m_borderAnimation->state() == QAbstractAnimation::Running ? m_borderTo : m_border)) return;
    m_borderAnimation->stop();
    m_borderFrom = m_border;
    m_borderTo = target;
    m_borderAnimation->setDuration(timing::transition(kBorderMs));
    if (m_borderAnimation->duration() <= 0) {
        m_border = target;
        update();
        return;
    }
    m_borderAnimation->start();
}

void MyExpansionTile::refresh() {
    // The upward chevron is the downward one turned over.
    QPixmap down = iconPixmap(IconKind::chevronDown, m_expanded ? accentColor() : swInk(), 20, devicePixelRatioF());
    if (m_expanded) down = down.transformed(QTransform().rotate(180));
    m_arrow->setIcon(QIcon(down));
    for (QWidget* c : m_children) c->setVisible(m_expanded);
}

void MyExpansionTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(m_border);
    p.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace kemora::help_support
