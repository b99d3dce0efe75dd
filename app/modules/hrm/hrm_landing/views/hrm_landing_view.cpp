// The HRM area's frame: the permission gate, the large layout (top bar, side menu, the page under a
// loading veil) and the small one (top bar, the page, the bottom bar and the add button), the two
// top bars and the settings page.
#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/hrm_landing/views/hrm_landing_views.h"
#include "app/modules/hrm/hrm_landing/widgets/attendance_qr_desk.h"
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/widgets/bottom_tabs.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/coming_soon_view.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/landing_side_menu.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/top_bars.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::hrm_landing {

namespace {

// Registers the factory first, so that the find() after it has something to return. An existing
// registration is left alone, which lets several callers share one controller. Session scope ties
// its life to the session, so long-lived code should hold it through a QPointer.
HrmLandingController* landing() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<HrmLandingController>(&newHrmLandingController, Scope::Session);
    return r.find<HrmLandingController>();
}

// The account menu's way into the shell ("Settings"): back to the shell, then the page in it. The
// HRM area is a page over the shell and has no drawer of its own.
class HrmShellHost : public ShellHost {
public:
    void openDrawer() override {}
    void navigateTo(const QString& name) override {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        // Goes back page by page until only the bottom one, the shell, is left: from depth 3 that
        // takes two steps. The loop also ends as soon as back() reports failure, so a page that
        // will not close cannot keep it running forever.
        while (nav->depth() > 1 && nav->back()) {
        }
        // The shell's inner navigator is looked up below the host at the time of the call. If
        // there is none, nothing is opened.
        if (auto* shell = nav->host()->findChild<NestedNavigator*>()) shell->replaceAll(name);
    }
};

// One host without state serves both top bars. Being static, it outlives any bar and menu that
// keeps the pointer, even when a change of layout rebuilds them. It must not be deleted.
ShellHost* shellHost() {
    static HrmShellHost host;
    return &host;
}

// Looks the controller up at each press and does not create one, so a press without a registered
// controller does nothing. This differs from landing(), which registers it when missing.
void openQr() {
    if (auto* c = Registry::instance().findIfRegistered<HrmLandingController>()) c->getQrCodeHandler();
}

QWidget* backButton(QWidget* parent) {
    auto* back = new QToolButton(parent);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(makeIcon(IconKind::chevronLeft, ThemeHelper::primaryColor(), 20));
    back->setIconSize(QSize(20, 20));
    back->setAutoRaise(true);
    back->setToolTip(QStringLiteral("Back"));
    // The navigator is fetched at the click, not when the button is made, so no pointer to it is
    // kept and a missing one is simply ignored.
    QObject::connect(back, &QToolButton::clicked, back, [] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    });
    return back;
}

// Returned without a parent; the layout it is added to takes it over. The id selector in the style
// keeps the bottom line on the bar itself, where a general rule would also underline the buttons
// in it.
QFrame* barFrame(int height) {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("hrmTopBar"));
    bar->setFixedHeight(height);
    bar->setStyleSheet(
        QStringLiteral("#hrmTopBar { border-bottom: 1px solid %1; }").arg(appBarLineColor().name(QColor::HexArgb)));
    return bar;
}

// The large bar: back, "HRM", the search box that only says it cannot be used yet, "Get QR", the account.
QWidget* hrmAppBarLargeScreen(QWidget* context) {
    // The QR button and the account menu get no controller passed in: the one calls openQr(),
    // which looks it up, the other goes through shellHost().
    QFrame* bar = barFrame(60);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 5, 16, 5);
    row->addWidget(backButton(bar));
    row->addWidget(new CustomText(QStringLiteral("HRM"), {.size = 22, .weight = 600}, bar));
    auto* divider = new QFrame(bar);
    divider->setFrameShape(QFrame::VLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(appBarLineColor().name(QColor::HexArgb)));
    row->addSpacing(16);
    row->addWidget(divider);
    row->addSpacing(16);
    auto* search =
        new IconButtonV2({.bgColor = Qt::transparent,
                          .iconColor = QColor(Qt::gray),
                          .onTap = [] { snackbarV2(AlertType::info, QStringLiteral("Can't be used right now")); },
                          .title = QStringLiteral("Search here..."),
                          .icon = IconKind::search,
                          .gap = 8,
                          .showBorder = true},
                         bar);
    search->setObjectName(QStringLiteral("hrmSearch"));
    search->setMinimumWidth(260);
    row->addWidget(search);
    // The width class is read once, while the bar is built. Outside the medium class a stretch
    // pushes the QR button and the account to the right edge; in the medium class a fixed gap of
    // 12 takes its place.
    const bool medium = ResponsiveWidget::isMediumScreen(context);
    if (!medium)
        row->addStretch(1);
    else
        row->addSpacing(12);
    auto* qr = new AppBarButton(QStringLiteral("Get QR"), IconKind::qrCode, &openQr, {}, bar);
    qr->setObjectName(QStringLiteral("hrmQrButton"));
    row->addWidget(qr);
    row->addSpacing(12);
    row->addWidget(
        new AccountButtonLarge({.width = 32, .height = 32}, shellHost(), AccountMenuActions::session(), bar));
    return bar;
}

QWidget* hrmAppBarSmallScreen() {
    QFrame* bar = barFrame(56);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 10, 4);
    row->addWidget(backButton(bar));
    // The title has the only stretch in the row, which pushes the icons after it to the right
    // edge.
    row->addWidget(new CustomText(QStringLiteral("HRM"), {.size = 18, .weight = 600}, bar), 1);
    // As the large bar's search box: searching is not offered yet, and the icon says so.
    auto* search = new AppBarButtonMobile(
        IconKind::search, [] { snackbarV2(AlertType::info, QStringLiteral("Can't be used right now")); }, bar);
    search->setObjectName(QStringLiteral("hrmSearch"));
    row->addWidget(search);
    auto* qr = new AppBarButtonMobile(IconKind::qrCode, &openQr, bar);
    qr->setObjectName(QStringLiteral("hrmQrButton"));
    row->addWidget(qr);
    row->addWidget(new AccountButtonMobile(shellHost(), AccountMenuActions::session(), bar));
    return bar;
}

// The page at `index`, built when first shown.
QWidget* buildPage(HrmLandingController* c, int index) {
    // Returns a new widget without a parent on each call, and never null, so followPage() can
    // place the result unchecked. A new page needs a case here as well as an entry in the menu or
    // the tabs that lead to it.
    switch (index) {
        case HrmLandingController::dashboardPage:
            return hrmDashboardView(c);
        case HrmLandingController::staffPage:
            return hrmStaffView(c);
        case HrmLandingController::settingsPage:
            return hrmSettingsView();
        case HrmLandingController::attendancePage:
            // The hook is an optional function; calling it empty would throw. Without it the
            // `break` leads to the named placeholder at the end.
            if (HrmHooks::installed.attendancePage) return HrmHooks::installed.attendancePage();
            break;
        case HrmLandingController::punchingsPage:
            if (HrmHooks::installed.punchingsPage) return HrmHooks::installed.punchingsPage();
            // Returned directly, so this placeholder does not get the attendance page's object
            // name set below.
            return new ComingSoonView;
        // An unknown index ends at the same placeholder as an unfilled attendance page.
        default:
            break;
    }
    // The attendance page while its module's routes have not filled it.
    auto* soon = new ComingSoonView;
    soon->setObjectName(QStringLiteral("HrmAttendanceView"));
    return soon;
}

// Shows the controller's page in `host`, building it anew at each change of page.
void followPage(HrmLandingController* c, QWidget* host) {
    // Installs its own layout, so `host` must come without one. Pages are not kept: going to
    // another page and back builds the first one again, and whatever only its widgets held is
    // lost.
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    // The subscription stores a copy of the lambda while show() below runs the local one. The
    // shared holder makes both see the same current page, and the QPointer inside turns null if
    // that page is deleted elsewhere.
    auto shown = std::make_shared<QPointer<QWidget>>();
    const auto show = [c, host, column, shown] {
        // The old page leaves the layout before the new one is added, so the two never share the
        // area. On the first run the holder is still null.
        retireFromLayout(column, *shown);
        QWidget* page = buildPage(c, c->selectedIndex());
        page->setParent(host);
        column->addWidget(page);
        *shown = page;
    };
    c->selectedIndex.subscribe(host, show);
    // Shows the current page at once instead of waiting for the first change of index.
    show();
}

QWidget* largeLayout(HrmLandingController* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("HrmLandingLargeScreenView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(hrmAppBarLargeScreen(page));
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row, 1);
    auto* menuSlot = new QWidget(page);
    auto* menuColumn = new QVBoxLayout(menuSlot);
    menuColumn->setContentsMargins(0, 0, 0, 0);
    row->addWidget(menuSlot);
    QPointer<HrmLandingController> self(c);
    // Shared by the copies of buildMenu for the same reason as the holder in followPage().
    auto menu = std::make_shared<QPointer<QWidget>>();
    // The selected state is passed to each item when it is constructed, so a change of page
    // replaces the whole bar. A tap sets the index, and that leads back here to replace the very
    // bar that was tapped.
    const auto buildMenu = [self, menuSlot, menuColumn, menu] {
        if (!self) return;
        retireFromLayout(menuColumn, *menu);
        struct Entry {
            const char* title;
            IconKind icon;
            int index;
        };
        const QList<Entry> entries{{"Dashboard", IconKind::grid, HrmLandingController::dashboardPage},
                                   {"Staffs", IconKind::user, HrmLandingController::staffPage},
                                   {"Attendance", IconKind::calendar, HrmLandingController::attendancePage},
                                   {"Punchings", IconKind::clock, HrmLandingController::punchingsPage},
                                   {"Settings", IconKind::settings, HrmLandingController::settingsPage}};
        QList<QWidget*> items;
        for (const Entry& e : entries) {
            const int index = e.index;
            auto* item = new CustomSideMenuItem(
                QString::fromLatin1(e.title), e.icon,
                [self, index] {
                    if (!self) return;
                    // The dashboard is reached through the controller's showDashboard(), the other
                    // pages by setting the index. The tabs of the small layout make the same
                    // distinction; keep the two alike.
                    if (index == HrmLandingController::dashboardPage)
                        self->showDashboard();
                    else
                        self->selectedIndex = index;
                },
                self->selectedIndex() == index, true);
            // The title is part of the object name, "Staffs" giving "hrmMenuStaffs", so rewording
            // a title also changes the name the item is found by.
            item->setObjectName(QStringLiteral("hrmMenu") + QString::fromLatin1(e.title));
            items << item;
        }
        auto* bar = new CustomSideNavigationBar(items, true, menuSlot);
        bar->setObjectName(QStringLiteral("hrmSideMenu"));
        menuColumn->addWidget(bar);
        *menu = bar;
    };
    c->selectedIndex.subscribe(menuSlot, buildMenu);
    buildMenu();
    auto* area = new QWidget(page);
    area->setObjectName(QStringLiteral("hrmPageArea"));
    followPage(c, area);
    // The veil is given the page area and not the whole layout, so it belongs to the page and not
    // to the top bar or the side menu.
    new kemora::LoadingOverlay(c->isLoading, area);
    row->addWidget(area, 1);
    return page;
}

QWidget* smallLayout(HrmLandingController* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("HrmLandingSmallScreenView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(hrmAppBarSmallScreen());
    auto* area = new QWidget(page);
    area->setObjectName(QStringLiteral("hrmPageArea"));
    followPage(c, area);
    column->addWidget(area, 1);

    const hrm_kit::BottomTabs tabs = hrm_kit::bottomTabs(QStringLiteral("hrmTabs"), page);
    QPointer<HrmLandingController> self(c);
    // Punchings has no tab here. If that page was chosen in the large layout and the window is
    // then narrowed, followPage() still shows it, and no tab is marked as selected.
    const QList<std::tuple<QString, IconKind, int>> destinations{
        {QStringLiteral("Dashboard"), IconKind::grid, HrmLandingController::dashboardPage},
        {QStringLiteral("Staff"), IconKind::user, HrmLandingController::staffPage},
        {QStringLiteral("Attendance"), IconKind::calendar, HrmLandingController::attendancePage},
        {QStringLiteral("Settings"), IconKind::settings, HrmLandingController::settingsPage}};
    // Keeps each tab with its icon and page index, so a change of page only restyles the existing
    // buttons. The side menu is rebuilt instead.
    QList<std::pair<QToolButton*, std::pair<IconKind, int>>> buttons;
    for (const auto& [caption, icon, index] : destinations) {
        QToolButton* tab = hrm_kit::addBottomTab(tabs, QStringLiteral("hrmTab"), caption);
        tab->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tab->setIconSize(QSize(20, 20));
        // A plain copy for the lambda, since a structured binding cannot be captured before C++20.
        const int at = index;
        // With the strip as context, the connection ends when the strip is destroyed.
        QObject::connect(tab, &QToolButton::clicked, tabs.strip, [self, at] {
            if (!self) return;
            if (at == HrmLandingController::dashboardPage)
                self->showDashboard();
            else
                self->selectedIndex = at;
        });
        buttons.append({tab, {icon, index}});
    }
    column->addWidget(tabs.strip);

    // The add button floats over the staff and attendance pages.
    auto* add = new QToolButton(area);
    add->setObjectName(QStringLiteral("hrmAddButton"));
    add->setIcon(makeIcon(IconKind::add, Qt::white, 24));
    add->setIconSize(QSize(24, 24));
    add->setFixedSize(56, 56);
    add->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 16px; background: %1; }")
                           .arg(ThemeHelper::primaryColor().name()));
    // The page is read at the moment of the click, so one button serves both forms. On any other
    // page it does nothing, and it is hidden there as well.
    QObject::connect(add, &QToolButton::clicked, add, [self] {
        if (!self) return;
        if (self->selectedIndex() == HrmLandingController::staffPage)
            openStaffForm();
        else if (self->selectedIndex() == HrmLandingController::attendancePage)
            openAttendanceForm();
    });
    // Keeps the button in the lower right corner by watching its parent's events. The button must
    // already have a parent when this is built. As a child of the button it is destroyed with it,
    // and Qt then removes the filter.
    struct Placer : QObject {
        QToolButton* button;
        explicit Placer(QToolButton* b) : QObject(b), button(b) { b->parentWidget()->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override {
            // Resize covers a change of the area's size, LayoutRequest a change of its content
            // such as a swapped page, which could otherwise end up on top of the button.
            if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
                auto* host = static_cast<QWidget*>(watched);
                // In an area of 400 by 700 the 56 wide button lands at x = 400 - 56 - 16 = 328 and
                // y = 700 - 56 - 110 = 534.
                button->move(host->width() - button->width() - 16,
                             host->height() - button->height() - 110);  // above the pager
                button->raise();
            }
            // The event is only observed; returning true would keep the area from handling its own
            // resize and layout.
            return false;
        }
    };
    new Placer(add);
    // Brings the tabs and the add button in line with the current index. It runs once below for
    // the first display and again at each change.
    const auto show = [c, buttons, add] {
        const int index = c->selectedIndex();
        for (const auto& [b, meta] : buttons) {
            const bool on = meta.second == index;
            b->setIcon(makeIcon(meta.first,
                                on ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor(), 20));
            b->setStyleSheet(
                QStringLiteral(
                    "QToolButton { border: none; border-radius: 8px; padding: 4px; color: %1; background: %2; }")
                    .arg(on ? ThemeHelper::getSelectedTitleColor().name()
                            : ThemeHelper::getUnSelectedTitleColor().name(),
                         on ? ThemeHelper::getSelectedIconBgColor().name(QColor::HexArgb)
                            : QStringLiteral("transparent")));
        }
        add->setVisible(index == HrmLandingController::staffPage || index == HrmLandingController::attendancePage);
        // A new page is a later sibling in the same area and so lies above the button until the
        // button is raised again.
        add->raise();
    };
    c->selectedIndex.subscribe(page, show);
    show();
    return page;
}

}  // namespace

QWidget* hrmSettingsView() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("HrmSettingsView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(16);
    column->addWidget(new CustomText(QStringLiteral("Settings"), {.size = 18, .weight = 600}, page));
    // Makes the tap handler for a route. The route is captured by value because the argument is
    // gone by the time of the tap, and the navigator is looked up only then.
    const auto open = [](const QString& route) {
        return [route] {
            if (Navigator* nav = Navigator::instance()) {
                auto task = nav->pushNamed(route);
                // The result of the opened page is not needed, so the task is not waited for.
                Q_UNUSED(task);
            }
        };
    };
    auto* departments = new SettingsButtonV2(QStringLiteral("Departments"), IconKind::folder, QColor(0x3f, 0x51, 0xb5),
                                             open(QStringLiteral("/hrm-departments")), page);
    departments->setObjectName(QStringLiteral("hrmDepartmentsTile"));
    auto* shifts = new SettingsButtonV2(QStringLiteral("Shifts"), IconKind::clock, QColor(0x00, 0x96, 0x88),
                                        open(QStringLiteral("/hrm-shifts")), page);
    shifts->setObjectName(QStringLiteral("hrmShiftsTile"));
    auto* grid = new QGridLayout;
    grid->setSpacing(16);
    grid->addWidget(departments, 0, 0);
    grid->addWidget(shifts, 0, 1);
    // The empty third column takes the spare width, so the two tiles stay together on the left
    // instead of spreading over the page.
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    column->addStretch(1);
    return page;
}

// Gets the controller, prepares the two layouts and puts them behind the permission gate. The
// controller is held weakly because the layout builders can run again later, for instance on a
// resize; if it has gone by then they return an empty widget.
HrmLandingView::HrmLandingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HrmLandingView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<HrmLandingController> c(landing());
    // The area has no medium layout: the large one serves from 768.
    auto* content = new ResponsiveWidget([c] { return c ? largeLayout(c) : new QWidget; }, nullptr,
                                         [c] { return c ? smallLayout(c) : new QWidget; });
    // The large layout's contents must not hold the window at its width: narrowing the window below
    // 768 switches to the small layout instead.
    content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* gate = new PermissionCheckerView({QStringLiteral("Manage HRM Module")}, content, true, this);
    // The gate lies between the content and this view's layout, so it needs the same policy.
    // Otherwise its own minimum size would hold the window wide despite the setting on the
    // content.
    gate->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(gate);
}

}  // namespace kemora::hrm_landing
