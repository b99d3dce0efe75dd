/*
 * Builds a bar and fills it with tabs. bottomTabs returns the strip together with its row layout,
 * and the caller passes that pair to addBottomTab once for each tab, in display order.
 */
#include "app/modules/hrm/kit/widgets/bottom_tabs.h"

#include "app/helpers/theme_helper.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

namespace kemora::hrm_kit {

BottomTabs bottomTabs(const QString& name, QWidget* parent) {
    auto* strip = new QWidget(parent);
    strip->setObjectName(name);
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    // The automatic background fill uses the Window role.
    pal.setColor(QPalette::Window, ThemeHelper::getNavBarBgColor());
    strip->setPalette(pal);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 4, 4, 4);
    return {strip, row};
}

QToolButton* addBottomTab(const BottomTabs& tabs, const QString& name, const QString& caption) {
    auto* tab = new QToolButton(tabs.strip);
    tab->setObjectName(name);
    tab->setText(caption);
    tab->setAutoRaise(true);
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Equal stretch shares the width: four tabs get about a quarter each.
    tabs.row->addWidget(tab, 1);
    return tab;
}

}  // namespace kemora::hrm_kit
