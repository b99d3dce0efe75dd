#include "app/modules/hrm/hrm_myportal_landing/views/hrm_myportal_landing_view.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"
#include "app/modules/hrm/hrm_myportal_landing/widgets/hrm_myportal_app_bar_account_button.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm/kit/widgets/bottom_tabs.h"
#include "app/platform/registry.h"
#include "app/session/ui/navigation_shell_host.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::hrm_myportal_landing {

namespace {

QWidget* portalBar(int height) {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("portalTopBar"));
    bar->setFixedHeight(height);
    bar->setStyleSheet(QStringLiteral("#portalTopBar { border-bottom: 1px solid %1; }")
                           .arg(ThemeHelper::getCommenBorderColor().name()));
    return bar;
}

QWidget* portalSmallLayout() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("HrmMyportalLandingSmallscreenView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(myPortalAppBarSmallScreen());

    Registry& r = Registry::instance();
    r.lazyPutIfMissing<HrmMyportalLandingController>(Scope::Session);
    HrmMyportalLandingController* c = r.find<HrmMyportalLandingController>();
    auto* body = new QWidget(page);
    auto* pages = new QStackedLayout(body);
    // In the order of the tabs; all four live as long as the shell, so switching keeps their state.
    const HrmHooks& hooks = HrmHooks::installed;
    for (const auto& page :
         {hooks.portalDashboardPage, hooks.portalDetailPage, hooks.portalAttendancesPage, hooks.portalSettingsPage})
        pages->addWidget(page ? page(body) : new QWidget(body));
    column->addWidget(body, 1);

    const hrm_kit::BottomTabs tabs = hrm_kit::bottomTabs(QStringLiteral("portalTabs"), page);
    QList<QToolButton*> buttons;
    const QStringList captions = HrmMyportalLandingController::tabCaptions();
    // Each destination's own symbol, in the tabs' order.
    const QList<IconKind> icons{IconKind::grid, IconKind::user, IconKind::calendar, IconKind::settings};
    for (int i = 0; i < captions.size(); ++i) {
        QToolButton* tab = hrm_kit::addBottomTab(tabs, QStringLiteral("portalTab"), captions.at(i));
        tab->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tab->setIconSize(QSize(20, 20));
        tab->setProperty("iconKind", int(icons.value(i, IconKind::none)));
        tab->setCheckable(true);
        QPointer<HrmMyportalLandingController> controller(c);
        QObject::connect(tab, &QToolButton::clicked, tabs.strip, [controller, i] {
            if (controller) controller->currentIndex.set(i);
        });
        buttons << tab;
    }
    column->addWidget(tabs.strip);
    const auto show = [c, pages, buttons, icons] {
        const int index = qBound(0, c->currentIndex.value(), pages->count() - 1);
        pages->setCurrentIndex(index);
        for (int i = 0; i < buttons.size(); ++i) {
            QToolButton* b = buttons.at(i);
            b->setChecked(i == index);
            // White on the selection indicator, grey elsewhere.
            b->setIcon(makeIcon(icons.value(i, IconKind::none), i == index ? QColor(Qt::white) : QColor(Qt::gray), 20,
                                i == index ? IconStyle::solid : IconStyle::outline));
            b->setStyleSheet(
                QStringLiteral(
                    "QToolButton { border: none; border-radius: 8px; padding: 6px; color: %1; background: %2; }")
                    .arg(i == index ? ThemeHelper::getSelectedTitleColor().name()
                                    : ThemeHelper::getUnSelectedTitleColor().name(),
                         i == index ? ThemeHelper::getSelectedIconBgColor().name(QColor::HexArgb)
                                    : QStringLiteral("transparent")));
        }
    };
    c->currentIndex.subscribe(page, show);
    show();
    return page;
}

QWidget* portalLargeLayout(QWidget* context) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("HrmMyportalLandingLargescreenView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(myPortalAppBarLargeScreen(context));
    // The landing is the portal's root page: with no page to close, Back ends the portal session and
    // returns to the sign-in page, keeping the saved account as the portal's own sign-out's "Yes" does.
    column->addWidget(
        new SwitchToDesktopModView(true, page,
                                   [] {
                                       if (auto* s = Registry::instance().findIfRegistered<UserstateController>())
                                           s->signOut(true);
                                   }),
        1);
    return page;
}

}  // namespace

QWidget* myPortalAppBarSmallScreen() {
    QWidget* bar = portalBar(56);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 0, 10, 0);
    auto* logo = new QLabel(bar);
    logo->setObjectName(QStringLiteral("portalLogo"));
    logo->setFixedHeight(40);
    UserstateController* s = Registry::instance().findIfRegistered<UserstateController>();
    const QString path = s ? s->settingsModel.value().logoPath.value_or(QString()) : QString();
    QImage image = path.isEmpty() ? QImage() : SettingsHelper::getBusinessLogo(path);
    if (image.isNull()) image.load(QStringLiteral(":/assets/icons/icon.png"));
    if (!image.isNull()) logo->setPixmap(QPixmap::fromImage(image).scaledToHeight(40, Qt::SmoothTransformation));
    row->addWidget(logo);
    row->addStretch();
    auto* refresh = new QToolButton(bar);
    refresh->setObjectName(QStringLiteral("portalRefresh"));
    refresh->setIcon(makeIcon(IconKind::refresh, inkColor(), 22));
    refresh->setIconSize(QSize(22, 22));
    refresh->setToolTip(QStringLiteral("Refresh"));
    refresh->setAutoRaise(true);
    // The dashboard's record is what the refresh fetches again, whichever page is shown.
    QObject::connect(refresh, &QToolButton::clicked, bar, [] {
        if (auto* d = Registry::instance().findIfRegistered<HrmMyportalDashboardController>()) d->getData();
    });
    row->addWidget(refresh);
    row->addSpacing(10);
    row->addWidget(new HrmMyPortalAppBarAccountButton(bar));
    return bar;
}

QWidget* myPortalAppBarLargeScreen(QWidget* context) {
    QWidget* bar = portalBar(60);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 5, 16, 5);
    auto* title = new QLabel(QStringLiteral("HRM"), bar);
    title->setObjectName(QStringLiteral("portalTitle"));
    QFont f = title->font();
    f.setPointSize(25);
    f.setWeight(QFont::DemiBold);
    title->setFont(f);
    row->addWidget(title);
    const int width = context && context->window() ? context->window()->width() : ResponsiveWidget::largeFrom;
    if (width < ResponsiveWidget::largeFrom) {
        row->addSpacing(127);
        auto* divider = new QFrame(bar);
        divider->setFrameShape(QFrame::VLine);
        row->addWidget(divider);
        row->addSpacing(10);
    } else {
        row->addSpacing(width * 5 / 100);
    }
    row->addSpacing(20);
    row->addStretch();
    row->addWidget(
        new AccountButtonLarge({.width = 32, .height = 32}, navigationShellHost(), AccountMenuActions::session(), bar));
    return bar;
}

HrmMyportalLandingView::HrmMyportalLandingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HrmMyportalLandingView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Medium windows get the wide layout: the portal has no medium one.
    QPointer<QWidget> self(this);
    const auto build = [self, layout] {
        layout->addWidget(
            new ResponsiveWidget([self] { return portalLargeLayout(self); }, nullptr, portalSmallLayout, self));
    };
    build();
    // The bars, the tabs and the pages (the ID card among them) take the theme's colours when
    // they are made: a switch of theme makes them afresh, as the shell's pages are; the
    // controllers keep the tab and the records.
    if (auto* state = Registry::instance().findIfRegistered<UserstateController>())
        connect(state, &UserstateController::themeChanged, this, [layout, build] {
            retireLayoutRows(layout);
            build();
        });
}

}  // namespace kemora::hrm_myportal_landing
