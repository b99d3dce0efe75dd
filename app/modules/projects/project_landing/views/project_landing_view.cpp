/*
 * Builds the projects area as widget trees around one shared value, the session controller's
 * selectedPage. Each size class has its own layout with a bar, a page stack and a way to choose a
 * page; a tap only sets selectedPage, and the layout's subscription then builds or raises the page
 * and redraws the choice. Both layouts read the same value, so the chosen page carries over when
 * the window changes size. Other screens are reached through named routes, and the shell below is
 * used for its drawer and the account menu.
 */
#include "app/modules/projects/project_landing/views/project_landing_view.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/modules/projects/kit/views/projects_view_view.h"
#include "app/modules/projects/project_landing/bindings/project_landing_binding.h"
#include "app/modules/projects/project_landing/controllers/project_landing_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/coming_soon_view.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/landing_side_menu.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/top_bars.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::project_landing {

namespace {

// A page's place here is its number: the order must match ProjectLandingController::Page and the
// icons list in areaLayout, since all three are read with the same index.
const QStringList kPages{QStringLiteral("Dashboard"), QStringLiteral("Projects"), QStringLiteral("Reports"),
                         QStringLiteral("More")};

// Returns the session's controller and registers one through the same builder when there is none,
// so the view can also be built where the route's binding has not run.
ProjectLandingController* landing() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<ProjectLandingController>())
        return r.put<ProjectLandingController>(&ProjectLandingBinding::build, Scope::Session);
    return r.find<ProjectLandingController>();
}

void open(const QString& route) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route);
        Q_UNUSED(task);
    }
}

// The page is opened over the shell; its bar leads back to it.
QPushButton* backButton(QWidget* parent) {
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22, std::nullopt, parent);
    back->setObjectName(QStringLiteral("back"));
    QObject::connect(back, &QPushButton::clicked, back, [] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    });
    return back;
}

// The business logo of the bar: on medium windows a tap opens the shell's drawer (the side menu);
// on large windows, which show the side menu beside every page of the shell, it does nothing.
class BarLogo : public QLabel {
public:
    explicit BarLogo(QWidget* parent) : QLabel(parent) { setObjectName(QStringLiteral("projectLogo")); }

protected:
    // A tap counts when the button is released over the logo, so dragging off it first cancels.
    // The size class is read at the tap rather than kept, as the window may have been resized
    // since the bar was built.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (rect().contains(event->position().toPoint()) && ResponsiveWidget::isMediumScreen(this))
            shellBelowPages()->openDrawer();
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        setCursor(ResponsiveWidget::isMediumScreen(this) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
};

// Makes a new page without a parent; the stack layout that adds it takes it over. Only the
// projects list ignores small. An index without a case of its own gets the coming-soon page.
QWidget* pageFor(int index, bool small) {
    switch (index) {
        case ProjectLandingController::more:
            return projectMoreView(small);
        case ProjectLandingController::projects:
            return projects_kit::projectsView(false);
        default: {
            // "Dashboard" and "Reports" are not built yet: the shared coming-soon page, inside the area.
            auto* soon = small ? makeComingSoonSmallScreenView() : makeComingSoonLargeScreenView();
            soon->setObjectName(QStringLiteral("projectComingSoon"));
            // The route itself is built: the mark of an unbuilt route's placeholder does not apply.
            if (QWidget* title = soon->findChild<QWidget*>(QStringLiteral("comingSoonTitle")))
                title->setObjectName(QStringLiteral("projectComingSoonTitle"));
            return soon;
        }
    }
}

QWidget* areaLayout(bool small) {
    ProjectLandingController* c = landing();
    // The controller belongs to the session and can go before this page does, at sign-out for one,
    // so the handlers hold it weakly and do nothing once it is gone.
    QPointer<ProjectLandingController> self(c);
    auto* page = new QWidget;
    page->setObjectName(small ? QStringLiteral("ProjectLandingMobileView")
                              : QStringLiteral("ProjectLandingLargeScreenView"));
    // The layout kept for the other size class must not hold the window wide.
    page->setMinimumSize(1, 1);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(projectTopNav(small));
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    column->addLayout(middle, 1);
    const QList<IconKind> icons{IconKind::grid, IconKind::folder, IconKind::chart, IconKind::more};
    auto* stackBox = new QWidget(page);
    auto* stack = new QStackedLayout(stackBox);
    // The small layout's bottom bar: a button per entry, the selected one in the filled form of its icon.
    QList<QToolButton*> buttons;
    QPointer<QVBoxLayout> menuColumn;
    if (small) {
        auto* tabsBox = new QFrame(page);
        tabsBox->setObjectName(QStringLiteral("projectBottomBar"));
        auto* tabs = new QHBoxLayout(tabsBox);
        tabs->setContentsMargins(8, 8, 8, 8);
        tabs->setSpacing(6);
        // A plain child widget does not paint its palette's window colour unless it fills its
        // background, so the colour set below needs this.
        tabsBox->setAutoFillBackground(true);
        QPalette pal = tabsBox->palette();
        pal.setColor(QPalette::Window, ThemeHelper::getNavBarBgColor());
        tabsBox->setPalette(pal);
        for (int i = 0; i < kPages.size(); ++i) {
            auto* b = new QToolButton(tabsBox);
            b->setObjectName(QStringLiteral("projectPageTab"));
            b->setText(kPages.at(i));
            b->setCheckable(true);
            b->setAutoRaise(true);
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            b->setMinimumHeight(52);
            QObject::connect(b, &QToolButton::clicked, b, [self, i] {
                if (self) self->selectedPage.set(i);
            });
            tabs->addWidget(b, 1);
            buttons << b;
        }
        middle->addWidget(stackBox, 1);
        column->addWidget(tabsBox);
    } else {
        // The shared side menu, expanded: it narrows to its icons by itself on medium windows.
        auto* menuSlot = new QWidget(page);
        // Set only in the large layout: a null menuColumn, like an empty buttons list, tells show
        // which of the two choosers it has to redraw.
        menuColumn = new QVBoxLayout(menuSlot);
        menuColumn->setContentsMargins(0, 0, 0, 0);
        middle->addWidget(menuSlot);
        middle->addWidget(stackBox, 1);
    }
    // A page is built when first chosen and kept while the area is shown.
    auto built = std::make_shared<QHash<int, QPointer<QWidget>>>();
    // Shared pointers, because show is copied into the subscription: the copy and the direct call
    // below must see the same pages and the same menu, or the first change would build the open
    // page again and leave the first menu in place.
    auto menu = std::make_shared<QPointer<QWidget>>();
    auto show = [self, stack, buttons, built, icons, small, menuColumn, menu] {
        if (!self) return;
        // Clamped to the entries there are: 7 would give 3 ("More") and -1 would give 0
        // ("Dashboard").
        const int index = qBound(0, self->selectedPage.value(), int(kPages.size()) - 1);
        // A first visit adds a null entry, which the test below turns into a new page; a page
        // deleted elsewhere reads as null too and is built again.
        QPointer<QWidget>& shown = (*built)[index];
        if (!shown) {
            shown = pageFor(index, small);
            stack->addWidget(shown);
        }
        stack->setCurrentWidget(shown);
        // The choice may come from a click on one of the old menu's items, so that menu can still
        // be in use by the running click and must not simply be deleted here.
        if (menuColumn) {
            // The items draw their selection as built: the menu is made again for each choice.
            retireFromLayout(menuColumn, *menu);
            QList<QWidget*> items;
            for (int i = 0; i < kPages.size(); ++i) {
                auto* item = new CustomSideMenuItem(
                    kPages.at(i), icons.at(i),
                    [self, i] {
                        if (self) self->selectedPage.set(i);
                    },
                    i == index, true);
                item->setObjectName(QStringLiteral("projectPageTab"));
                items << item;
            }
            auto* bar = new CustomSideNavigationBar(items, true);
            bar->setObjectName(QStringLiteral("projectSideMenu"));
            menuColumn->addWidget(bar);
            *menu = bar;
        }
        // Does nothing in the large layout, where buttons is empty. Icon and colours are set again
        // for each button, so the one chosen before loses its filled look.
        for (int i = 0; i < buttons.size(); ++i) {
            const bool on = i == index;
            QToolButton* b = buttons.at(i);
            b->setChecked(on);
            const QColor ink = on ? ThemeHelper::getSelectedTitleColor() : ThemeHelper::getUnSelectedTitleColor();
            b->setIcon(makeIcon(icons.at(i), ink, 18, on ? IconStyle::solid : IconStyle::outline));
            b->setStyleSheet(QStringLiteral("QToolButton{border:none;border-radius:8px;padding:6px "
                                            "10px;text-align:left;color:%1;background:%2;}")
                                 .arg(ink.name(), on ? ThemeHelper::getSelectedIconBgColor().name(QColor::HexArgb)
                                                     : QStringLiteral("transparent")));
        }
    };
    c->selectedPage.subscribe(page, show);
    // The selection may date from an earlier visit, so show also runs once directly to put that
    // page up before any change comes.
    show();
    return page;
}

}  // namespace

QWidget* projectTopNav(bool small) {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("projectTopNav"));
    bar->setFixedHeight(small ? 56 : 60);
    // The id in the selector keeps the line on the bar itself; a rule without a selector would
    // give its child widgets a border too.
    bar->setStyleSheet(
        QStringLiteral("#projectTopNav{border-bottom:1px solid %1;}").arg(appBarLineColor().name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 16, 4);
    row->setSpacing(10);
    row->addWidget(backButton(bar));
    if (small) {
        row->addWidget(new CustomText(QStringLiteral("Project"), {.size = 17, .weight = 600}), 1);
        auto* cart = new AppBarButtonMobile(
            IconKind::cart, [] { open(QStringLiteral("/pos-v2")); }, bar);
        cart->setObjectName(QStringLiteral("projectPosButton"));
        row->addWidget(cart);
        row->addWidget(new AccountButtonMobile(shellBelowPages(), AccountMenuActions::session(), bar));
        return bar;
    }
    auto* logo = new BarLogo(bar);
    UserstateController* s = Registry::instance().findIfRegistered<UserstateController>();
    // No user state or no logo path gives an empty path. If no image comes of it the built-in logo
    // is tried, and if that is null too the label stays empty.
    const QString path = s ? s->settingsModel.value().logoPath.value_or(QString()) : QString();
    QImage image = SettingsHelper::getBusinessLogo(path);
    if (image.isNull()) image = SettingsHelper::builtInLogo();
    // Scaling by height keeps the proportions: a 200 by 100 logo becomes 72 by 36, which fits the
    // 52 pixels between the bar's margins.
    if (!image.isNull()) logo->setPixmap(QPixmap::fromImage(image.scaledToHeight(36, Qt::SmoothTransformation)));
    row->addWidget(logo);
    auto* divider = new QFrame(bar);
    divider->setFrameShape(QFrame::VLine);
    divider->setStyleSheet(QStringLiteral("color:%1;").arg(appBarLineColor().name(QColor::HexArgb)));
    row->addWidget(divider);
    row->addWidget(new InactiveSearchBox(QStringLiteral("projectSearchBox")));
    row->addStretch(1);
    auto* pos = new AppBarButton(
        QStringLiteral("POS"), IconKind::cart, [] { open(QStringLiteral("/pos-v2")); }, {}, bar);
    pos->setObjectName(QStringLiteral("projectPosButton"));
    auto* add = new AppBarButton(
        QStringLiteral("NEW"), IconKind::add, [] { open(QStringLiteral("/add-project")); }, {}, bar);
    add->setObjectName(QStringLiteral("projectNewButton"));
    row->addWidget(pos);
    row->addWidget(add);
    row->addWidget(
        new AccountButtonLarge({.width = 32, .height = 32}, shellBelowPages(), AccountMenuActions::session(), bar));
    return bar;
}

QWidget* projectMoreView(bool small) {
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    scroll->setObjectName(QStringLiteral("ProjectMoreView"));
    column->setSpacing(0);
    if (small)
        column->setContentsMargins(10, 10, 10, 10);
    else
        column->setContentsMargins(10, 20, 10, 20);
    column->addWidget(new CustomText(QStringLiteral("More"), {.size = 18, .weight = 500}));
    column->addSpacing(20);
    // A wrapping row: two tiles a line on small windows, three on others.
    auto* tiles = new QGridLayout;
    tiles->setSpacing(10);
    const int perLine = small ? 2 : 3;
    int placed = 0;
    struct Tile {
        const char* title;
        IconKind icon;
        QRgb from, to;
        const char* route;
        const char* name;
    };
    for (const Tile& t :
         {Tile{"Groups", IconKind::folder, 0xFFE04684, 0xFF9A2F7F, "/project-groups", "projectGroupsTile"},
          Tile{"Stages", IconKind::task, 0xFF825DBD, 0xFF5A49B9, "/project-stages", "projectStagesTile"},
          Tile{"Stage Groups", IconKind::grid, 0xFF9B6400, 0xFFFFAE00, "/project-stage-groups",
               "projectStageGroupsTile"}}) {
        // The click handler outlives this loop, so it captures its own copy of the route.
        const QString route = QString::fromLatin1(t.route);
        auto* tile =
            new administration_kit::SettingsButton(QString::fromLatin1(t.title), t.icon, QColor::fromRgba(t.from),
                                                   QColor::fromRgba(t.to), [route] { open(route); });
        tile->setObjectName(QString::fromLatin1(t.name));
        tile->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        tile->setMinimumWidth(120);
        // Row and column come from the running count: the third tile (placed is 2) lands in row 1,
        // column 0 with two a line, and in row 0, column 2 with three.
        tiles->addWidget(tile, placed / perLine, placed % perLine);
        ++placed;
    }
    // The empty column after the last tile takes the spare width, which keeps the tiles together
    // on the left.
    tiles->setColumnStretch(perLine, 1);
    column->addLayout(tiles);
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

ProjectLandingView::ProjectLandingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProjectLandingView"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The middle builder is null: medium windows use the large layout, whose side menu narrows by
    // itself.
    layout->addWidget(
        new ResponsiveWidget([] { return areaLayout(false); }, nullptr, [] { return areaLayout(true); }, this));
}

}  // namespace kemora::project_landing
