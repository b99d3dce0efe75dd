/*
 * Keeps a title button and a body widget in step with one flag, m_open. A click and a caller's
 * setOpen take the same path: the flag is stored, showState copies it to the button and the body,
 * and toggled goes out last. The rules are painted by the section itself, placed by the header's
 * geometry.
 */
#include "app/widgets/collapsible_section.h"

#include "app/widgets/widget_style.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kemora {

CollapsibleSection::CollapsibleSection(const QString& title, bool open, QWidget* parent)
    : QWidget(parent), m_title(title), m_open(open), m_rule(QColor(0xB0, 0xB0, 0xB0)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(6);
    m_header = new QPushButton(title, this);
    m_header->setObjectName(QStringLiteral("sectionHeader"));
    m_header->setFlat(true);
    m_header->setCheckable(true);
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->setFont(appFont(13, 500));
    m_header->setStyleSheet(QStringLiteral("QPushButton{text-align:left;border:none;padding:4px 2px;}"));
    column->addWidget(m_header);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("sectionBody"));
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(4, 0, 0, 4);
    m_bodyLayout->setSpacing(8);
    column->addWidget(m_body);
    connect(m_header, &QPushButton::clicked, this, [this] { setOpen(!m_open); });
    showState();
}

void CollapsibleSection::setOpen(bool open) {
    if (open == m_open) {
        // The button is checkable, so Qt flips its check mark on a click before the handler runs.
        // showState writes the mark back from m_open even when nothing changed, and no signal is
        // sent then.
        showState();
        return;
    }
    m_open = open;
    showState();
    Q_EMIT toggled(open);
}

void CollapsibleSection::setRuleColor(const QColor& color) {
    m_rule = color;
    update();
}

void CollapsibleSection::setTitleWeight(int weight) {
    m_header->setFont(appFont(13, weight));
}

void CollapsibleSection::showState() {
    m_header->setChecked(m_open);
    m_header->setIcon(makeIcon(m_open ? IconKind::chevronDown : IconKind::arrowRight, palette().text().color(), 14));
    m_body->setVisible(m_open);
}

void CollapsibleSection::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(m_rule);
    // QRect::bottom() is the last row inside the header, so the rule needs the + 1: a header at y
    // 2 and 28 high ends at 29, and the line is drawn at 30.
    const int y = m_header->geometry().bottom() + 1;
    p.drawLine(0, y, width(), y);
    if (m_open) p.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace kemora
