#include "app/modules/business_registration/views/business_registration_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/coming_soon/views/coming_soon_view.h"
#include "app/modules/layout/views/layout_view.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/responsive_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::business_registration {

namespace {

// The bar of both layouts: a user who cannot register now must still be able to sign out, and the
// saved session brings every start back here.
QWidget* registrationBar(bool small) {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("registrationTopBar"));
    bar->setFixedHeight(56);
    bar->setStyleSheet(QStringLiteral("#registrationTopBar { border-bottom: 1px solid %1; }").arg(ThemeHelper::getCommenBorderColor().name()));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    auto* title = new QLabel(QStringLiteral("Business Registration"), bar);
    title->setObjectName(QStringLiteral("registrationTitle"));
    QFont f = title->font();
    f.setPointSize(small ? 15 : 18);
    f.setWeight(QFont::DemiBold);
    title->setFont(f);
    row->addSpacing(32);
    row->addWidget(title, 1, Qt::AlignCenter);
    if (small)
        row->addWidget(new AccountButtonMobile(layout::LayoutView::shellHost(), AccountMenuActions::session(), bar));
    else
        row->addWidget(new AccountButtonLarge({.width = 32, .height = 32}, layout::LayoutView::shellHost(),
                                              AccountMenuActions::session(), bar));
    return bar;
}

QWidget* registrationLayout(bool small) {
    auto* page = new QWidget;
    page->setObjectName(small ? QStringLiteral("BusinessRegistarationSmallView") : QStringLiteral("BusinessRegistarationLargeView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(registrationBar(small));
    column->addWidget(new coming_soon::ComingSoonView(page), 1);
    return page;
}

}  // namespace

BusinessRegistrationView::BusinessRegistrationView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BusinessRegistrationView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ResponsiveWidget([] { return registrationLayout(false); }, nullptr,
                                           [] { return registrationLayout(true); }, this));
}

}  // namespace kemora::business_registration
