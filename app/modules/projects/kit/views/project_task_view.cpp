/*
 * Draws a scrolling column of identical task cards, each with fixed texts and a hand-painted
 * progress ring. The cards are built once in the ProjectTaskView constructor, and nothing is
 * loaded or updated later. The ring looks its colours up on each paint, while a card's background
 * is fixed when the card is built.
 */
#include "app/modules/projects/kit/views/project_task_view.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace kemora::projects_kit {

namespace {

// Room around the ring's ground for its shadow.
constexpr int kShadow = 6;
// The ground behind the ring in the dark theme.
constexpr QRgb kDarkGround = 0xFF2B2D3A;

QColor cardColor() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
}

QWidget* taskCard() {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("taskCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The selector names the card, so the background and rounding do not spread to the widgets
    // inside it. HexArgb keeps the colour's alpha.
    card->setStyleSheet(
        QStringLiteral("#taskCard{background:%1;border-radius:10px;}").arg(cardColor().name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(10, 10, 10, 10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto* title = new CustomText(QStringLiteral("Task Name"), {.size = 17, .weight = 500}, card);
    title->setObjectName(QStringLiteral("taskTitle"));
    texts->addWidget(title);
    auto* status = new QHBoxLayout;
    status->setSpacing(0);
    // The caption's two trailing spaces are the gap before the value, as the row's spacing is 0.
    auto* caption = new CustomText(QStringLiteral("Status:  "), {.size = 14}, card);
    caption->setObjectName(QStringLiteral("taskStatusCaption"));
    auto* value = new CustomText(QStringLiteral("Start"), {.size = 14}, card);
    value->setObjectName(QStringLiteral("taskStatus"));
    status->addWidget(caption);
    status->addWidget(value);
    status->addStretch(1);
    texts->addLayout(status);
    row->addLayout(texts, 1);
    row->addWidget(new TaskProgressRing(90, card), 0, Qt::AlignVCenter);
    return card;
}

}  // namespace

// Clamped so that the arc never passes a full turn: 120 becomes 100 and -5 becomes 0.
TaskProgressRing::TaskProgressRing(double percent, QWidget* parent)
    : QWidget(parent), m_percent(qBound(0.0, percent, 100.0)) {
    setObjectName(QStringLiteral("taskProgress"));
    // 2 * (25 + 6) = 62 pixels a side, which puts the centre at 31, 31.
    setFixedSize(2 * (radius + kShadow), 2 * (radius + kShadow));
    setAccessibleName(QStringLiteral("%1%").arg(m_percent));
}

QPointF TaskProgressRing::centre() const {
    return QPointF(width() / 2.0, height() / 2.0);
}

void TaskProgressRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = centre();
    // The shadow, a little below the ground.
    const QPointF shadowAt = c + QPointF(0, 2);
    QRadialGradient shadow(shadowAt, radius + kShadow);
    // The shadow keeps its full strength up to 23 of the gradient's 31 pixels (about 0.74), then
    // fades to nothing at the edge. The ground is drawn over it, so just a soft rim stays visible.
    shadow.setColorAt(qreal(radius - 2) / (radius + kShadow), QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(shadowAt, radius + kShadow, radius + kShadow);
    p.setBrush(getThemeStatus() ? QColor(Qt::white) : QColor::fromRgba(kDarkGround));
    p.drawEllipse(c, radius, radius);
    // The ring: the line centred half its width inside the ground's edge, from twelve o'clock clockwise.
    const qreal r = radius - lineWidth / 2.0;
    // r is 25 - 4 = 21, so the 8 pixel line covers 17 to 25 pixels from the centre.
    const QRectF ring(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const QColor primary = ThemeHelper::primaryColor();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withOpacity(primary, 0.15), lineWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(ring);
    p.setPen(QPen(primary, lineWidth, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 90 * 16 is
    // the top, and a negative span runs clockwise. 90 % gives -5184, or 324 degrees.
    p.drawArc(ring, 90 * 16, -qRound(m_percent / 100.0 * 360 * 16));
    p.setPen(inkColor());
    p.setFont(appFont(12));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("%1%").arg(m_percent));
}

ProjectTaskView::ProjectTaskView(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("ProjectTaskView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The page's own ground shows between the cards.
    viewport()->setAutoFillBackground(false);
    auto* inner = new QWidget;
    inner->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(inner);
    // 5 above and below each card.
    column->setContentsMargins(0, 5, 0, 5);
    // 5 below one card and 5 above the next.
    column->setSpacing(10);
    for (int i = 0; i < sampleTasks; ++i) column->addWidget(taskCard());
    column->addStretch(1);
    // Comes last: QScrollArea needs the widget's layout in place before this call, and it takes
    // ownership of the widget.
    setWidget(inner);
}

}  // namespace kemora::projects_kit
