/*
 * Shows two pairs of money cards in a stacked strip, one pair at a time, and moves between them by
 * timer or by a click on a dot. Data flows one way: a change in the controller's loading flag or
 * in one of four amounts calls rebuild(), which drops the old pages and makes new cards from the
 * current values. The slide number in m_current is kept apart from the pages, so the chosen slide
 * survives a rebuild and a spell of loading. Both rebuild() and showSlide() end in paintDots(),
 * which keeps the dots in step with it.
 */
#include "app/modules/shell/dashboard/widgets/carosal_slider.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"
#include "app/platform/registry.h"
#include "app/platform/session_access.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::dashboard {

namespace {

// isBuilt() is asked before find(), so with no session controller built, or no symbol set, the
// card gets an empty string.
QString bannerCurrencySymbol() {
    auto* session = Registry::instance().isBuilt<UserstateController>()
                        ? Registry::instance().find<UserstateController>()
                        : nullptr;
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QWidget* bannerCard(const QString& title, double amount, const QColor& badgeColor) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("bannerCard"));
    // The #bannerCard selector keeps the background and radius on the card itself; a rule without
    // it would reach the labels inside as well. name() yields #rrggbb, so an alpha in the panel
    // colour would be dropped.
    card->setStyleSheet(
        QStringLiteral("#bannerCard{background:%1;border-radius:10px;}").arg(dashboardPanelColor().name()));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 12);
    auto* head = new QHBoxLayout;
    auto* symbol = new QLabel(bannerCurrencySymbol());
    symbol->setStyleSheet(
        QStringLiteral("QLabel{color:white;background:%1;border-radius:4px;padding:1px 6px;}").arg(badgeColor.name()));
    head->addWidget(symbol);
    auto* t = new QLabel(title);
    t->setFont(appFont(13));
    head->addWidget(t);
    head->addStretch();
    v->addLayout(head);
    auto* figure = new QLabel(dashboardFigure(amount));
    figure->setObjectName(QStringLiteral("bannerAmount"));
    figure->setFont(appFont(20, 600));
    v->addWidget(figure);
    auto* foot = new QHBoxLayout;
    auto* up = new QLabel;
    up->setPixmap(dashGlyph(DashGlyph::profit, QColor(0xFF3BCF88), 14));
    foot->addWidget(up);
    auto* x = new QLabel(QStringLiteral(" X "));
    x->setStyleSheet(QStringLiteral("QLabel{color:#3BCF88;}"));
    foot->addWidget(x);
    auto* day = new QLabel(QStringLiteral(" Current Day"));
    day->setStyleSheet(QStringLiteral("QLabel{color:grey;}"));
    foot->addWidget(day);
    foot->addStretch();
    v->addLayout(foot);
    return card;
}

// Equal stretch gives both cards the same share of the width. The layout makes them children of
// the returned widget, so deleting the slide deletes its cards too.
QWidget* slide(QWidget* left, QWidget* right) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(20);
    h->addWidget(left, 1);
    h->addWidget(right, 1);
    return w;
}

}  // namespace

BusinessStaticsBanner::BusinessStaticsBanner(QWidget* parent)
    : QWidget(parent),
      m_controller(Registry::instance().find<DashboardController>()),
      m_strip(new QStackedWidget(this)),
      m_advance(new QTimer(this)) {
    setObjectName(QStringLiteral("BusinessStaticsBanner"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(20);
    // A fixed height keeps the page below from moving when the skeleton and the slides change
    // places.
    m_strip->setFixedHeight(140);
    v->addWidget(m_strip);
    auto* dots = new QHBoxLayout;
    dots->addStretch();
    // The index serves both as slide number and as position in m_dots; paintDots() relies on the
    // two being equal. It also sets the widths, which are not fixed here.
    for (int i = 0; i < 2; ++i) {
        auto* dot = new QPushButton;
        dot->setFixedHeight(7);
        dot->setCursor(Qt::PointingHandCursor);
        connect(dot, &QPushButton::clicked, this, [this, i] {
            showSlide(i);
            m_advance->start();  // the 6-second count starts again
        });
        m_dots.append(dot);
        dots->addWidget(dot);
    }
    dots->addStretch();
    v->addLayout(dots);
    m_advance->setInterval(timing::scaled(6000));
    // Wraps by remainder: from slide 0, (0 + 1) % 2 = 1; from slide 1, (1 + 1) % 2 = 0.
    connect(m_advance, &QTimer::timeout, this, [this] { showSlide((m_current + 1) % 2); });
    m_advance->start();
    if (m_controller) {
        // The element type is spelled out because the observables hold different value types, and
        // a plain braced list of their addresses would have no common type to deduce.
        for (const RxBase* rx : std::initializer_list<const RxBase*>{
                 &m_controller->isLoading, &m_controller->salesAmount, &m_controller->salesDues,
                 &m_controller->purchasesAmount, &m_controller->purchasesDues})
            rx->subscribe(this, [this] { rebuild(); });
    }
    // The first build doesn't wait for a change, and it also runs without a controller, which
    // leaves the skeleton showing.
    rebuild();
}

void BusinessStaticsBanner::rebuild() {
    // removeWidget() takes the page out of the stack without deleting it, which lowers count() and
    // ends the loop. deleteLater() then frees the page once control is back in the event loop.
    while (m_strip->count() > 0) {
        QWidget* w = m_strip->widget(0);
        m_strip->removeWidget(w);
        w->deleteLater();
    }
    if (!m_controller || m_controller->isLoading()) {
        m_strip->addWidget(new Skelton(140, -1));
    } else {
        const QColor green(0xFF3BCF88), orange(0xFFF6761A);
        m_strip->addWidget(slide(bannerCard(QStringLiteral("Sales"), m_controller->salesAmount(), green),
                                 bannerCard(QStringLiteral("Sales Due"), m_controller->salesDues(), orange)));
        m_strip->addWidget(slide(bannerCard(QStringLiteral("Purchases"), m_controller->purchasesAmount(), green),
                                 bannerCard(QStringLiteral("Purchases Due"), m_controller->purchasesDues(), orange)));
        // A refilled stack starts at its first page, so the slide shown before has to be chosen
        // again.
        m_strip->setCurrentIndex(m_current);
    }
    paintDots();
}

void BusinessStaticsBanner::showSlide(int index) {
    m_current = std::clamp(index, 0, 1);
    // Two pages mean the slides are in place; the skeleton is a single page. During loading just
    // m_current and the dots move on, and rebuild() applies the number later.
    if (m_strip->count() == 2) m_strip->setCurrentIndex(m_current);
    paintDots();
}

void BusinessStaticsBanner::paintDots() {
    for (int i = 0; i < m_dots.size(); ++i) {
        const bool on = i == m_current;
        // The width includes the 3 px style margin on either side: 20 leaves a 14 px bar for the
        // current slide, 9 leaves a 3 px dot for the other.
        m_dots.at(i)->setFixedWidth(on ? 20 : 9);
        const QColor c = on ? QColor(Qt::white) : withOpacity(ThemeHelper::primaryColor(), 0.8);
        m_dots.at(i)->setStyleSheet(
            QStringLiteral("QPushButton{background:rgba(%1,%2,%3,%4);border:none;border-radius:3px;margin:0 3px;}")
                .arg(c.red())
                .arg(c.green())
                .arg(c.blue())
                .arg(c.alpha()));
    }
}

}  // namespace kemora::dashboard
