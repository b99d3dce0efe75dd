/*
 * Builds a placeholder page from one card layout in two sizes: text in the left two thirds,
 * painted blocks in the right third. Both form functions go through makeForm and differ in font
 * sizes and object name; the page hands the functions themselves to a ResponsiveWidget rather than
 * finished widgets. Above the form sits a Back row that starts hidden and is decided again at each
 * show event from the navigator's state.
 */
#include "app/widgets/coming_soon_view.h"

#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/responsive_widget.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kemora {

namespace {

// The two blocks at the bottom of the right third, each rounded only at its top-left corner.
class ComingSoonBlocks : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The blocks' heights are shares of the window's height, while their positions are counted up
    // from this widget's own bottom edge. In a window 1000 high the lower block is 200 high and
    // the upper 400, so the upper one begins 600 above the bottom; in a shorter widget its top is
    // cut off.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QWidget* win = window();
        const int windowHeight = win ? win->height() : height();
        const int lower = windowHeight * 20 / 100;
        const int upper = windowHeight * 40 / 100;
        auto block = [&p](QRectF r, QColor c) {
            QPainterPath path;
            const qreal radius = 10;
            path.moveTo(r.left(), r.bottom());
            path.lineTo(r.left(), r.top() + radius);
            // The control point is the corner itself, so the curve runs on smoothly from the left
            // edge into the top edge.
            path.quadTo(r.left(), r.top(), r.left() + radius, r.top());
            path.lineTo(r.right(), r.top());
            path.lineTo(r.right(), r.bottom());
            path.closeSubpath();
            p.fillPath(path, c);
        };
        QColor primary = palette().color(QPalette::Highlight);
        primary.setAlphaF(0.10f);
        QColor blue(0x04, 0x3B, 0x87);
        blue.setAlphaF(0.40f);
        // The upper block ends exactly where the lower begins, at height() - lower. Both colours
        // are translucent, so an overlap would show as a darker strip.
        block(QRectF(100, height() - lower - upper, width() - 100, upper), primary);
        block(QRectF(0, height() - lower, width(), lower), blue);
    }
};

// The card comes back without a parent: whoever receives it has to place it in a layout or give it
// a parent, or nothing deletes it.
QWidget* makeForm(int titleSize, int subtitleSize) {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("comingSoonCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(10, 10, 10, 10);
    auto* left = new QWidget(card);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(50, 0, 50, 0);
    column->addStretch();
    // Read once, while the form is built. The labels then carry a fixed ink of their own, so a
    // later change of palette does not recolour them. Lightness runs from 0 to 255, and below 128
    // counts as dark.
    const bool dark = card->palette().color(QPalette::Window).lightness() < 128;
    auto label = [&](const QString& text, int size, double opacity) {
        auto* l = new QLabel(text, left);
        QFont f = l->font();
        f.setPointSize(size);
        f.setBold(true);
        l->setFont(f);
        l->setWordWrap(true);
        QColor ink = dark ? QColor(Qt::white) : QColor(0x11, 0x11, 0x11);
        // The opacity weakens the dark ink only; on a dark ground both labels stay fully white.
        if (!dark) ink.setAlphaF(static_cast<float>(opacity));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ink);
        l->setPalette(pal);
        column->addWidget(l);
        return l;
    };
    label(QStringLiteral("Coming Soon..."), titleSize, 0.5)->setObjectName(QStringLiteral("comingSoonTitle"));
    label(QStringLiteral("Hey! This feature will be available soon."), subtitleSize, 0.8);
    column->addStretch();
    row->addWidget(left, 2);
    row->addWidget(new ComingSoonBlocks(card), 1);
    return card;
}

}  // namespace

QWidget* makeComingSoonLargeScreenView() {
    QWidget* w = makeForm(50, 20);
    // Replaces the object name that makeForm gave the card.
    w->setObjectName(QStringLiteral("ComingSoonLargeScreenView"));
    return w;
}

QWidget* makeComingSoonSmallScreenView() {
    QWidget* w = makeForm(30, 10);
    w->setObjectName(QStringLiteral("ComingSoonSmallScreenView"));
    return w;
}

ComingSoonView::ComingSoonView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_backRow = new QWidget(this);
    m_backRow->setObjectName(QStringLiteral("comingSoonBackRow"));
    auto* row = new QHBoxLayout(m_backRow);
    row->setContentsMargins(16, 12, 16, 0);
    auto* back = new IconButtonV2({.bgColor = Qt::transparent,
                                   .onTap =
                                       [] {
                                           if (Navigator* nav = Navigator::instance()) nav->goBack();
                                       },
                                   .title = QStringLiteral("Back"),
                                   .icon = IconKind::chevronLeft,
                                   .iconsize = 18,
                                   .gap = 6,
                                   .showBorder = true},
                                  m_backRow);
    back->setObjectName(QStringLiteral("backButton"));
    back->setAccessibleName(QStringLiteral("Back"));
    row->addWidget(back);
    row->addStretch();
    m_backRow->hide();
    layout->addWidget(m_backRow);
    layout->addWidget(new ResponsiveWidget(makeComingSoonLargeScreenView, nullptr, makeComingSoonSmallScreenView, this),
                      1);
}

void ComingSoonView::showEvent(QShowEvent* event) {
    // Opened over the whole window above another page, the placeholder offers the way back; inside
    // the shell the shell's own menus lead on.
    Navigator* nav = Navigator::instance();
    QWidget* top = nav ? nav->currentWidget() : nullptr;
    const bool overWindow = top && (top == this || top->isAncestorOf(this)) && !nav->isDialogOnTop();
    // overWindow can be true only with a navigator, since top is null without one; the &&
    // therefore keeps canGoBack() from being called through a null pointer. This runs at show
    // events alone, so a change of the stack while the page stays visible does not move the row.
    m_backRow->setVisible(overWindow && nav->canGoBack());
    QWidget::showEvent(event);
}

}  // namespace kemora
