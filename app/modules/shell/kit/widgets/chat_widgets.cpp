#include "app/modules/shell/kit/widgets/chat_widgets.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QVBoxLayout>

namespace kemora::shell_kit {

namespace {

QColor cwInk() {
    return getThemeStatus() ? QColor::fromRgba(0xFF071524) : QColor(Qt::white);
}

QLabel* cwAvatar(int size, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("chatAvatar"));
    l->setFixedSize(size, size);
    l->setPixmap(sampleAvatar(size, parent ? parent->devicePixelRatioF() : 1.0));
    return l;
}

}  // namespace

QLabel* markLabel(IconKind kind, const QColor& color, int size, const char* objectName, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(objectName));
    l->setFixedSize(size, size);
    l->setPixmap(iconPixmap(kind, color, size, parent ? parent->devicePixelRatioF() : 1.0));
    return l;
}

QLabel* dotLabel(const QColor& color, int diameter, QWidget* parent) {
    auto* l = new QLabel(parent);
    const qreal dpr = parent ? parent->devicePixelRatioF() : 1.0;
    QPixmap pm(QSize(diameter, diameter) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(0, 0, diameter, diameter));
    p.end();
    l->setPixmap(pm);
    l->setFixedSize(diameter, diameter);
    return l;
}

std::function<void()>& openConversationPage() {
    static std::function<void()> hook;
    return hook;
}

QPixmap sampleAvatar(int size, qreal dpr) {
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer svg(QStringLiteral(":/assets/images/chat_sample_avatar.svg"));
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, size, size));
    p.setClipPath(circle);
    svg.render(&p, QRectF(0, 0, size, size));
    p.setClipping(false);
    // The verified badge at the lower right.
    const double b = size * 0.3;
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor::fromRgba(0xFF3BCF88));
    p.drawEllipse(QRectF(size - b - 1, size - b - 1, b, b));
    return pm;
}

// ---- ChatBubble ----------------------------------------------------------------------------------

ChatBubble::ChatBubble(const QColor& color, bool sent, QWidget* parent)
    : QWidget(parent), m_color(color), m_sent(sent) {
    setObjectName(sent ? QStringLiteral("sentBubble") : QStringLiteral("receivedBubble"));
}

QPainterPath ChatBubble::bodyPath(const QSizeF& a, bool sent) {
    const double w = a.width(), h = a.height(), r = 15;
    QPainterPath path;
    const QRectF body = sent ? QRectF(0, 0, w - 8, h) : QRectF(10, 0, w - 10, h);
    // Rounded corners everywhere but the one at the tail.
    path.addRoundedRect(body, r, r);
    QPainterPath square;
    if (sent)
        square.addRect(QRectF(body.right() - r, body.bottom() - r, r, r));
    else
        square.addRect(QRectF(body.left(), body.bottom() - r, r, r));
    return path.united(square);
}

QPainterPath ChatBubble::tailPath(const QSizeF& a, bool sent) {
    const double w = a.width(), h = a.height();
    QPainterPath triangle;
    if (sent) {
        triangle.moveTo(w - 10, h - 20);
        triangle.lineTo(w - 10, h);
        triangle.lineTo(w, h);
    } else {
        triangle.moveTo(0, h);
        triangle.lineTo(10, h);
        triangle.lineTo(10, h - 20);
    }
    triangle.closeSubpath();
    QPainterPath strip;
    strip.addRoundedRect(sent ? QRectF(w - 10, 0, 10, h) : QRectF(0, 0, 10, h), 15, 15);
    return triangle.intersected(strip);
}

void ChatBubble::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawPath(bodyPath(size(), m_sent));
    p.drawPath(tailPath(size(), m_sent));
}

// ---- messages ------------------------------------------------------------------------------------

SendCaht::SendCaht(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sendCaht"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 10, 0);
    row->addStretch(1);
    auto* bubble = new ChatBubble(ThemeHelper::primaryColor(), true, this);
    auto* inner = new QVBoxLayout(bubble);
    inner->setContentsMargins(20, 10, 20, 5);
    inner->setSpacing(4);
    inner->addWidget(inkLabel(QStringLiteral("Hello, how are you doing?"), 13, Qt::white, 400, bubble));
    inner->addWidget(inkLabel(QStringLiteral("9:30 AM"), 10, QColor(255, 255, 255, 200), 400, bubble), 0,
                     Qt::AlignRight);
    bubble->setMaximumWidth(420);
    row->addWidget(bubble);
}

ReplyCaht::ReplyCaht(const QString& message, QWidget* parent) : QWidget(parent), m_message(message) {
    setObjectName(QStringLiteral("replyCaht"));
    auto* row = new QHBoxLayout(this);
    const bool small = window() && window()->width() < 768;
    row->setContentsMargins(small ? 10 : 30, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(cwAvatar(small ? 40 : 54, this), 0, Qt::AlignBottom);
    auto* bubble = new ChatBubble(getThemeStatus() ? QColor::fromRgba(0xFFF7F7F9) : ThemeHelper::getDarkThemeColor(3),
                                  false, this);
    auto* inner = new QVBoxLayout(bubble);
    inner->setContentsMargins(20, 10, 20, 5);
    inner->setSpacing(4);
    m_label = inkLabel(QString(), 13, cwInk(), 400, bubble);
    m_label->setObjectName(QStringLiteral("replyText"));
    inner->addWidget(m_label);
    inner->addWidget(inkLabel(QStringLiteral("9:30 AM"), 10, Qt::gray, 400, bubble), 0, Qt::AlignRight);
    bubble->setMaximumWidth(420);
    row->addWidget(bubble);
    row->addStretch(1);
    relayout();
}

QStringList ReplyCaht::cutLines(const QString& text, const QFont& font, int width, int lines) {
    QStringList out;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QList<QTextLine> all;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        all << line;
    }
    layout.endLayout();
    for (int i = 0; i < all.size() && i < lines; ++i)
        out << text.mid(all[i].textStart(), all[i].textLength()).trimmed();
    if (all.size() > lines) {
        const QFontMetrics fm(font);
        const QString rest = text.mid(all[lines - 1].textStart()).trimmed();
        out.last() = fm.elidedText(rest, Qt::ElideRight, width);
    }
    return out;
}

void ReplyCaht::relayout() {
    const int width = std::max(80, std::min(420, this->width() - 120) - 40);
    m_label->setText(cutLines(m_message, m_label->font(), width).join(QLatin1Char('\n')));
}

void ReplyCaht::resizeEvent(QResizeEvent*) {
    relayout();
}

// ---- rows ----------------------------------------------------------------------------------------

ChatTileItem::ChatTileItem(bool isMobile, QWidget* parent) : QWidget(parent), m_mobile(isMobile) {
    setObjectName(QStringLiteral("chatTile"));
    setCursor(isMobile ? Qt::PointingHandCursor : Qt::ArrowCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(isMobile ? 16 : 20, 6, isMobile ? 16 : 20, 6);
    row->addWidget(cwAvatar(54, this));
    auto* column = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(inkLabel(SampleContact::name(), 14, cwInk(), 500, this));
    top->addWidget(markLabel(IconKind::check, ThemeHelper::primaryColor(), 14, "chatTileVerified", this));
    top->addStretch();
    m_time =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(timing::now().time(), QStringLiteral("hh:mm AP"));
    top->addWidget(inkLabel(m_time, 11, Qt::gray, 400, this));
    column->addLayout(top);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(inkLabel(QStringLiteral("Hey, Its been a whille since weve"), 12, Qt::gray, 400, this));
    bottom->addStretch();
    bottom->addWidget(markLabel(IconKind::doubleCheck, ThemeHelper::primaryColor(), 16, "chatTileRead", this));
    column->addLayout(bottom);
    row->addLayout(column, 1);
}

void ChatTileItem::mouseReleaseEvent(QMouseEvent* event) {
    if (m_mobile && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        openConversationPage())
        openConversationPage()();
    QWidget::mouseReleaseEvent(event);
}

ChatList::ChatList(bool isMobile, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chatList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < 10; ++i) column->addWidget(new ChatTileItem(isMobile, this));
}

UserCircleAvathar::UserCircleAvathar(const QString& name, bool light, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(cwAvatar(54, this), 0, Qt::AlignHCenter);
    column->addWidget(inkLabel(name, 11, light ? QColor(Qt::white) : cwInk(), 400, this), 0, Qt::AlignHCenter);
}

StatusSectionWidget::StatusSectionWidget(bool onPrimary, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("statusSection"));
    setFixedHeight(90);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* inner = new QWidget(scroll);
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(20);
    // The add-status circle: the avatar in an orange ring with a "+".
    auto* add = new QLabel(inner);
    QPixmap ring(QSize(64, 64) * devicePixelRatioF());
    ring.setDevicePixelRatio(devicePixelRatioF());
    ring.fill(Qt::transparent);
    {
        QPainter p(&ring);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPixmap(5, 5, sampleAvatar(54, devicePixelRatioF()));
        p.setPen(QPen(QColor::fromRgba(0xFFFDB756), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1, 1, 62, 62));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(44, 44, 18, 18));
        p.setPen(QPen(QColor::fromRgba(0xFF071524), 2));
        p.drawLine(QPointF(53, 48), QPointF(53, 58));
        p.drawLine(QPointF(48, 53), QPointF(58, 53));
    }
    add->setPixmap(ring);
    row->addWidget(add, 0, Qt::AlignTop);
    const QStringList names{"Arjun", "Meera", "Kiran", "Divya", "Rahul", "Sneha", "Vikram", "Priya", "Nikhil"};
    for (const QString& n : names) row->addWidget(new UserCircleAvathar(n, onPrimary, inner));
    row->addStretch();
    scroll->setWidget(inner);
    outer->addWidget(scroll);
}

QWidget* makeSquareBackButton(bool onPrimary, QWidget* parent) {
    auto* back = new QPushButton(parent);
    back->setIcon(makeIcon(IconKind::arrowLeft, onPrimary ? QColor(Qt::white) : cwInk(), 18));
    back->setToolTip(QStringLiteral("Back"));
    back->setObjectName(QStringLiteral("back"));
    back->setFixedSize(34, 34);
    back->setCursor(Qt::PointingHandCursor);
    const QString color = onPrimary ? QStringLiteral("white") : cwInk().name();
    back->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 6px; color: %1; font-size: 16px;"
                       " background: transparent; }")
            .arg(color));
    QObject::connect(back, &QPushButton::clicked, back, [] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    });
    return back;
}

QWidget* makeReplyBar(QWidget* parent) {
    auto* bar = filledArea(getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3), parent,
                           QStringLiteral("replyBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 8, 14, 8);
    row->addWidget(inkLabel(QStringLiteral("😊"), 16, cwInk(), 400, bar));
    row->addWidget(inkLabel(QStringLiteral("Reply...."), 13,
                            getThemeStatus() ? QColor::fromRgba(0x990D082C) : QColor(Qt::white), 400, bar));
    row->addStretch(1);
    row->addWidget(markLabel(IconKind::attach, Qt::gray, 18, "replyAttach", bar));
    row->addWidget(markLabel(IconKind::addPhoto, Qt::gray, 18, "replyAddPhoto", bar));
    row->addWidget(new RoundedIconButtonMobile(
        IconKind::arrowRight, ThemeHelper::primaryColor(), Qt::white, [] {}, {}, 20, nullptr, 8, bar));
    return bar;
}

}  // namespace kemora::shell_kit
