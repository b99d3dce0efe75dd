/*
 * Lays a page's content in a column and keeps a scrim and a drawer above it as overlays. The two
 * overlays are children outside the layout, so placeDrawer() sets their geometry by hand on
 * opening and on each resize. Their stacking matters: content at the bottom, then the scrim, then
 * the drawer, and it is restored whenever content is added or the drawer opens.
 */
#include "app/widgets/page_frame.h"

#include "app/helpers/theme_helper.h"

#include <QEvent>
#include <QVBoxLayout>

namespace kemora {

PageFrame::PageFrame(QWidget* parent) : QWidget(parent), m_scrim(new QWidget(this)), m_drawer(new QWidget(this)) {
    setObjectName(QStringLiteral("pageFrame"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_scrim->setObjectName(QStringLiteral("drawerScrim"));
    m_scrim->setStyleSheet(QStringLiteral("#drawerScrim { background: rgba(0, 0, 0, 90); }"));
    // The scrim is a plain QWidget, so its mouse presses are caught here through eventFilter().
    m_scrim->installEventFilter(this);
    m_scrim->hide();
    m_drawer->setObjectName(QStringLiteral("drawer"));
    m_drawer->setAutoFillBackground(true);
    QPalette pal = m_drawer->palette();
    pal.setColor(QPalette::Window, ThemeHelper::getNavBarBgColor());
    m_drawer->setPalette(pal);
    auto* drawerColumn = new QVBoxLayout(m_drawer);
    drawerColumn->setContentsMargins(0, 0, 0, 0);
    m_drawer->hide();
}

void PageFrame::setContent(QWidget* content) {
    static_cast<QVBoxLayout*>(layout())->addWidget(content);
    // A newly added child lies above its older siblings, so without these calls the content would
    // cover an open drawer.
    m_scrim->raise();
    m_drawer->raise();
}

void PageFrame::setDrawerWidget(QWidget* widget) {
    if (m_drawerWidget == widget) return;
    if (m_drawerWidget && m_drawerWidget->parentWidget() == m_drawer) m_drawer->layout()->removeWidget(m_drawerWidget);
    m_drawerWidget = widget;
    if (widget) {
        m_drawer->layout()->addWidget(widget);
        widget->show();
    }
}

void PageFrame::openDrawer() {
    // Also the case once the drawer's widget has been deleted elsewhere, because the QPointer then
    // reads null.
    if (!m_drawerWidget) return;
    placeDrawer();
    m_scrim->show();
    m_drawer->show();
    m_scrim->raise();
    m_drawer->raise();
}

void PageFrame::closeDrawer() {
    m_scrim->hide();
    m_drawer->hide();
}

// isVisible() is also false while the frame itself is not shown, even if openDrawer() was called.
bool PageFrame::isDrawerOpen() const {
    return m_drawer->isVisible();
}

void PageFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeDrawer();
}

bool PageFrame::eventFilter(QObject* watched, QEvent* event) {
    // A click beside the drawer closes it.
    if (watched == m_scrim && event->type() == QEvent::MouseButtonPress) closeDrawer();
    return QWidget::eventFilter(watched, event);
}

void PageFrame::placeDrawer() {
    m_scrim->setGeometry(rect());
    // At most 300 wide, and never more than 85 % of the frame, so a strip of scrim stays free to
    // click: a frame 320 wide gives 272, one of 400 gives 300.
    m_drawer->setGeometry(0, 0, qMin(300, width() * 85 / 100), height());
}

}  // namespace kemora
