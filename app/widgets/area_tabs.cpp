/*
 * Builds an area's tab buttons in one of two shapes, a foot bar or a side menu, and paints a
 * single tab as chosen or not. Building leaves the tabs unmarked and without icons, so the page
 * calls markAreaTab() for each button, and again whenever the choice changes.
 */
#include "app/widgets/area_tabs.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/top_bars.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPalette>
#include <QToolButton>

namespace kemora {

// `o.buttonName` must be set, as it is called for every title; `o.clicked` may be empty.
AreaTabs areaTabs(QWidget* page, bool small, const QStringList& titles, const AreaTabsOptions& o) {
    AreaTabs out;
    auto* frame = new QFrame(page);
    out.frame = frame;
    frame->setObjectName(small ? o.bottomBarName : o.sideMenuName);
    QBoxLayout* tabs =
        small ? static_cast<QBoxLayout*>(new QHBoxLayout(frame)) : static_cast<QBoxLayout*>(new QVBoxLayout(frame));
    tabs->setContentsMargins(8, 8, 8, 8);
    tabs->setSpacing(6);
    if (small) {
        frame->setAutoFillBackground(true);
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, ThemeHelper::getNavBarBgColor());
        frame->setPalette(pal);
    } else {
        frame->setFixedWidth(o.sideMenuWidth);
        // The "#name" selector keeps the border on the frame itself and off the buttons inside, so
        // it relies on the object name set above.
        frame->setStyleSheet(QStringLiteral("#%1{border-right:1px solid %2;}")
                                 .arg(o.sideMenuName, appBarLineColor().name(QColor::HexArgb)));
    }
    for (int i = 0; i < titles.size(); ++i) {
        auto* b = new QToolButton(frame);
        b->setObjectName(o.buttonName(i));
        b->setText(titles.at(i));
        // No group ties the buttons together: a click toggles only the one clicked, and the others
        // keep their state until marked.
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setToolButtonStyle(small ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(small ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Preferred);
        b->setMinimumHeight(small ? 52 : 40);
        if (!small) b->setMinimumWidth(o.buttonMinWidth);
        // Copied because `o` is a reference that may be gone by the time a button is clicked.
        std::function<void(int)> clicked = o.clicked;
        QObject::connect(b, &QToolButton::clicked, b, [clicked, i] {
            if (clicked) clicked(i);
        });
        tabs->addWidget(b, small ? 1 : 0);
        out.buttons << b;
    }
    if (!small) tabs->addStretch(1);
    return out;
}

void markAreaTab(QToolButton* b, bool on, const std::function<QIcon(const QColor& ink)>& icon) {
    b->setChecked(on);
    const QColor ink = on ? ThemeHelper::getSelectedTitleColor() : ThemeHelper::getUnSelectedTitleColor();
    b->setIcon(icon(ink));
    b->setStyleSheet(
        QStringLiteral(
            "QToolButton{border:none;border-radius:8px;padding:6px 10px;text-align:left;color:%1;background:%2;}")
            .arg(ink.name(),
                 on ? ThemeHelper::getSelectedIconBgColor().name(QColor::HexArgb) : QStringLiteral("transparent")));
}

}  // namespace kemora
