/*
 * Builds the switch cards and the gradient tile of the settings pages. The first card class has a
 * fixed size; the second wraps it and swaps it for the other form when the parent's width crosses
 * a threshold, which it learns from an event filter on that parent. Both keep the value last set
 * by the owner, so a swapped card starts with the right state. The tile paints itself and derives
 * its preferred width from its window.
 */
#include "app/modules/administration/kit/widgets/settings_widgets.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kemora::administration_kit {

// The toggle calls onChanged directly and m_value stays as it was, so value() returns the old
// state until the owner calls setValue.
TooggleSwichCard::TooggleSwichCard(const QString& title, const QString& description, bool value,
                                   std::function<void(bool)> onChanged, bool small, QWidget* parent)
    : QWidget(parent), m_value(value) {
    setObjectName(title);
    // Without this attribute a QWidget subclass does not paint the border given in its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    // In a style sheet selector "--" stands for the "::" of a C++ name, so this string must change
    // along with the namespace or class name. It limits the border to the card itself.
    setStyleSheet(QStringLiteral(
        "kemora--administration_kit--TooggleSwichCard { border: 1px solid palette(mid); border-radius: 8px; }"));
    setFixedSize(350, small ? 100 : 90);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    auto* texts = new QVBoxLayout;
    auto* heading = new QLabel(title);
    heading->setFont(appFont(small ? 12 : 11.25, 500));
    auto* detail = new QLabel(description);
    detail->setWordWrap(true);
    detail->setFont(appFont(9));
    // The theme's secondary ink: fixed grey was 4:1 on the light cards and, drawn this small, no
    // better on the dark ones.
    QPalette detailPalette = detail->palette();
    detailPalette.setColor(QPalette::WindowText, withOpacity(inkColor(), 0.6));
    detail->setPalette(detailPalette);
    // Room for three lines plus 2 pixels, measured after the font is set: a line spacing of 15
    // gives 47. Longer text is cut off there.
    detail->setMaximumHeight(QFontMetrics(detail->font()).lineSpacing() * 3 + 2);
    texts->addWidget(heading);
    texts->addWidget(detail);
    texts->addStretch();
    row->addLayout(texts, 1);
    m_toggle = new CustomToggleButtonV2(value, std::move(onChanged));
    row->addWidget(m_toggle, 0, Qt::AlignVCenter);
}

void TooggleSwichCard::setValue(bool value) {
    m_value = value;
    m_toggle->setValue(value);
}

TooggleSwichCardV2::TooggleSwichCardV2(const QString& title, const QString& description, bool value,
                                       std::function<void(bool)> onChanged, QWidget* parent)
    : QWidget(parent), m_title(title), m_description(description), m_onChanged(std::move(onChanged)), m_value(value) {
    setObjectName(title);
    setFixedWidth(350);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // Starts in the small form, in step with m_large being false; fitForm compares against that
    // flag and would otherwise keep the wrong card.
    m_card = new TooggleSwichCard(m_title, m_description, m_value, m_onChanged, true, this);
    box->addWidget(m_card);
    setFixedHeight(m_card->height());
    // The override of event() is not yet in force while the base constructor runs, so a parent
    // given at construction is watched from here.
    if (parentWidget()) parentWidget()->installEventFilter(this);
}

// The pointer holds until the next change of form, when fitForm deletes the card; ask again and
// don't store it.
TooggleSwichCard* TooggleSwichCardV2::card() const {
    return m_card;
}

// The card itself is always 350 wide; its form follows the width its container gives it, as the
// settings pages' rows wrap across the page.
void TooggleSwichCardV2::fitForm() {
    QWidget* room = parentWidget();
    if (!room) return;
    // The parent's width decides, since this widget's own is fixed at 350: a parent 767 wide gives
    // the small form, 768 the large one.
    const bool large = room->width() >= ResponsiveWidget::mediumFrom;
    // A parent sends many resizes; the card is rebuilt just when the threshold is crossed.
    if (large == m_large && m_card) return;
    m_large = large;
    delete m_card;
    // Built from the stored texts, callback and m_value, so the switch keeps its state across the
    // swap.
    m_card = new TooggleSwichCard(m_title, m_description, m_value, m_onChanged, !large, this);
    layout()->addWidget(m_card);
    setFixedHeight(m_card->height());
    m_card->show();
}

bool TooggleSwichCardV2::event(QEvent* event) {
    // At this event parentWidget() is still the old parent; at ParentChange it is already the new
    // one. This order moves the filter from one to the other.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget()) parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
        fitForm();
    }
    // The parent may have got its width before it was watched, so the form is checked again on
    // showing.
    if (event->type() == QEvent::Show) fitForm();
    return QWidget::event(event);
}

bool TooggleSwichCardV2::eventFilter(QObject* watched, QEvent* event) {
    // A widget's size is already updated when its Resize event arrives, so fitForm reads the new
    // width.
    if (watched == parentWidget() && event->type() == QEvent::Resize) fitForm();
    return QWidget::eventFilter(watched, event);
}

void TooggleSwichCardV2::setValue(bool value) {
    // Stored here as well as in the card, because the next change of form builds a card from it.
    m_value = value;
    if (TooggleSwichCard* c = card()) c->setValue(value);
}

SettingsButton::SettingsButton(const QString& title, IconKind icon, const QColor& first, const QColor& second,
                               std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_first(first), m_second(second) {
    setText(title);
    setObjectName(title);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        // Calling an empty std::function throws, so a tile without an action ignores the tap.
        if (onTap) onTap();
    });
}

QSize SettingsButton::sizeHint() const {
    const QWidget* w = window();
    const bool small = ResponsiveWidget::isSmallScreen(this);
    // On a small screen a window 400 wide gives 180, and one 200 wide gives 90, which the minimum
    // below raises to 120. Otherwise a window 1000 wide gives 350.
    const int width = int((w ? w->width() : 800) * (small ? 0.45 : 0.35));
    return {qMax(120, width), 110};
}

void SettingsButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(rect().topLeft(), rect().topRight());
    g.setColorAt(0, m_first);
    g.setColorAt(1, m_second);
    QPainterPath path;
    // Drawn in by one pixel so that the smoothed edge is not clipped by the widget's bounds.
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    p.fillPath(path, g);
    const int icon = 30;
    // The icon ends at the middle and the title starts 4 below it: at height 110 the icon spans 25
    // to 55 and the text begins at 59.
    p.drawPixmap((width() - icon) / 2, height() / 2 - icon, iconPixmap(m_icon, Qt::white, icon, devicePixelRatioF()));
    p.setPen(Qt::white);
    p.setFont(appFont(11, 500));
    p.drawText(QRect(0, height() / 2 + 4, width(), height() / 2 - 4), Qt::AlignHCenter | Qt::AlignTop, text());
}

}  // namespace kemora::administration_kit
