#include "app/modules/shell/layout/views/layout_view.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/modules/shell/kit/views/session_dialogs.h"
#include "app/modules/shell/layout/controllers/layout_controller.h"
#include "app/modules/shell/layout/views/main_menu.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/navigation_controller.h"
#include "app/session/ui/navigation_shell_host.h"
#include "app/session/ui/startup_helper.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/page_frame.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::layout {

namespace {

LayoutView::TopBarFactory g_topBar;

UserstateController* layoutSession() {
    return Registry::instance().find<UserstateController>();
}

QLabel* text(const QString& value, int size, QFont::Weight weight, QWidget* parent) {
    auto* l = new QLabel(value, parent);
    QFont f = l->font();
    f.setPointSize(size);
    f.setWeight(weight);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Until the shared top bars are wired in: the business name, and a menu button that opens the
// drawer on windows under 1366.
QWidget* plainTopBar(bool smallBar, PageFrame* frame) {
    auto* bar = new QWidget;
    bar->setObjectName(smallBar ? QStringLiteral("topBarSmall") : QStringLiteral("topBarLarge"));
    bar->setFixedHeight(56);
    bar->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 0, 12, 0);
    auto* menu = new QToolButton(bar);
    menu->setObjectName(QStringLiteral("drawerButton"));
    menu->setIcon(makeIcon(IconKind::menu, ThemeHelper::getUnSelectedIconColor(), 22));
    menu->setIconSize(QSize(22, 22));
    menu->setToolTip(QStringLiteral("Menu"));
    menu->setAutoRaise(true);
    QObject::connect(menu, &QToolButton::clicked, bar, [frame] {
        if (frame) frame->openDrawer();
    });
    row->addWidget(menu);
    UserstateController* s = layoutSession();
    row->addWidget(text(s ? s->business.value().name.value_or(QString()) : QString(), 14, QFont::DemiBold, bar));
    row->addStretch();
    QObject::connect(frame, &QObject::destroyed, bar, [] {});
    menu->setVisible(frame && frame->window()->width() < ResponsiveWidget::largeFrom);
    return bar;
}

}  // namespace

void LayoutView::setTopBarFactory(TopBarFactory factory) {
    g_topBar = std::move(factory);
}

ShellHost* LayoutView::shellHost() {
    return navigationShellHost();
}

void LayoutView::installSharedTopBar() {
    setTopBarFactory([](bool, PageFrame*) -> QWidget* {
        auto* bar = new TopNav(shellHost());
        // The bar follows the window's width, so its current contents must not hold the window at
        // the large bar's width: a window narrowed from 1366 could otherwise never reach the small bar.
        bar->setSizePolicy(QSizePolicy::Ignored, bar->sizePolicy().verticalPolicy());
        return bar;
    });
}

LayoutView::LayoutView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LayoutView"));
    // The areas opened over the shell reach its drawer and its pages through this.
    ShellHost::setApp(shellHost());
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<NavigationController>();
    r.lazyPutIfMissing<LayoutController>();
    NavigationController* nav = r.find<NavigationController>();
    LayoutController* layout = r.find<LayoutController>();
    UserstateController* state = layoutSession();
    // Every opening of the shell starts on the dashboard.
    nav->currentRoute.update([](QString& v) { v = QStringLiteral("/dashboard"); });

    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_sync = buildSyncPanel();
    m_stack->addWidget(m_sync);

    m_shell = new QWidget(this);
    auto* row = new QHBoxLayout(m_shell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_sidePanel = new QWidget(m_shell);
    m_sidePanel->setObjectName(QStringLiteral("sidePanel"));
    m_sidePanel->setFixedWidth(260);
    auto* panelColumn = new QVBoxLayout(m_sidePanel);
    panelColumn->setContentsMargins(0, 0, 1, 0);
    row->addWidget(m_sidePanel);
    m_frame = new PageFrame(m_shell);
    row->addWidget(m_frame, 1);

    auto* frameContent = new QWidget(m_frame);
    m_frameColumn = new QVBoxLayout(frameContent);
    m_frameColumn->setContentsMargins(0, 0, 0, 0);
    m_frameColumn->setSpacing(0);
    m_work = new QWidget(frameContent);
    auto* workStack = new QStackedLayout(m_work);
    workStack->setStackingMode(QStackedLayout::StackAll);
    m_navigator = localNavigator(m_work);
    m_busy = new QWidget(m_work);
    m_busy->setObjectName(QStringLiteral("busyOverlay"));
    auto* busyColumn = new QVBoxLayout(m_busy);
    auto* icon = new QLabel(m_busy);
    icon->setPixmap(QPixmap(QStringLiteral(":/assets/icons/icon.png"))
                        .scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setAlignment(Qt::AlignCenter);
    auto* spinner = new QProgressBar(m_busy);
    spinner->setRange(0, 0);
    spinner->setFixedWidth(120);
    busyColumn->addStretch();
    busyColumn->addWidget(icon, 0, Qt::AlignCenter);
    busyColumn->addWidget(spinner, 0, Qt::AlignCenter);
    busyColumn->addStretch();
    workStack->addWidget(m_navigator);
    workStack->addWidget(m_busy);
    m_frameColumn->addWidget(m_work, 1);

    m_bottomBar = new QWidget(frameContent);
    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));
    auto* tabs = new QHBoxLayout(m_bottomBar);
    tabs->setContentsMargins(0, 4, 0, 4);
    const QStringList captions = LayoutController::tabCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        auto* tab = new QToolButton(m_bottomBar);
        tab->setObjectName(QStringLiteral("bottomTab"));
        tab->setText(captions.at(i));
        tab->setCheckable(true);
        tab->setAutoRaise(true);
        tab->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tab->setIconSize(QSize(22, 22));
        tab->setFont(appFont(11));
        QPointer<LayoutController> lc(layout);
        connect(tab, &QToolButton::clicked, this, [lc, i] {
            if (lc) lc->indexHandler(i);
        });
        tabs->addWidget(tab, 1);
    }
    m_frameColumn->addWidget(m_bottomBar);
    m_frame->setContent(frameContent);
    m_stack->addWidget(m_shell);

    m_menu = new SideMenu;
    nav->navigator = m_navigator;
    nav->pageFrame = m_frame;
    nav->closeNarrowDrawer = [frame = QPointer<PageFrame>(m_frame)] {
        if (frame && frame->window()->width() < ResponsiveWidget::largeFrom) frame->closeDrawer();
    };

    // The busy overlay follows the session's loading flag and the product list's deleting flag.
    if (state) state->isLoading.subscribe(this, [this] { refreshBusy(); });
    const ShellHooks& hooks = ShellHooks::installed;
    if (hooks.watchProductsDeleting) hooks.watchProductsDeleting(this, [this] { refreshBusy(); });
    layout->selectedIndex.subscribe(this, [this] { refreshBottomBar(); });
    if (state) state->startupControllerModel.subscribe(this, [this] { applyLayout(); });
    if (state) connect(state, &UserstateController::themeChanged, this, [this] { applyTheme(true); });

    // Shortcuts, active while the focus is inside the shell.
    auto* inventory = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_I), this);
    inventory->setContext(Qt::WidgetWithChildrenShortcut);
    connect(inventory, &QShortcut::activated, this, [this] {
        // The product list in a window-sized dialog: an opaque card of the theme's surface, the
        // window less the dialog's margins, so nothing of the page shows through it.
        const QSize area = window()->size() - QSize(32, 32);
        if (ShellHooks::installed.loadProducts) ShellHooks::installed.loadProducts();
        openDialog([area] {
            auto* card = new QWidget;
            card->setObjectName(QStringLiteral("inventoryDialog"));
            card->setAutoFillBackground(true);
            QPalette pal = card->palette();
            pal.setColor(QPalette::Window, getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
            card->setPalette(pal);
            card->setMinimumSize(area.expandedTo(QSize(0, 0)));
            auto* column = new QVBoxLayout(card);
            column->setContentsMargins(0, 0, 0, 0);
            if (ShellHooks::installed.productListPage) column->addWidget(ShellHooks::installed.productListPage(card));
            return card;
        });
    });
    auto* search = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    search->setContext(Qt::WidgetWithChildrenShortcut);
    connect(search, &QShortcut::activated, this, [this] {
        if (ShellHooks::installed.searchPage) openDialog(ShellHooks::installed.searchPage);
    });
    // Escape, Alt+Left and the mouse's back button are the navigator's: they close what stands above
    // the shell, and the shell, the first page, stays.

    refreshBusy();
    refreshBottomBar();
    applyTheme(false);
}

// The shell's own colours; after a switch of theme the parts that took the old theme's colours when
// they were made take the new ones, and the top bar is made anew.
void LayoutView::applyTheme(bool switched) {
    m_sidePanel->setStyleSheet(
        QStringLiteral("#sidePanel { border-right: 1px solid %1; }").arg(ThemeHelper::getCommenBorderColor().name()));
    QColor veil = ThemeHelper::primaryColor();
    veil.setAlphaF(0.05f);
    m_busy->setStyleSheet(QStringLiteral("#busyOverlay { background: %1; }").arg(veil.name(QColor::HexArgb)));
    m_bottomBar->setStyleSheet(
        QStringLiteral("#bottomBar { border-top: 0.5px solid %1; background: %2; }")
            .arg(ThemeHelper::getCommenBorderColor().name(), ThemeHelper::getNavBarBgColor().name(QColor::HexArgb)));
    refreshBottomBar();
    if (switched) m_menu->applyTheme();
    if (switched && m_topBar) {
        m_frameColumn->removeWidget(m_topBar);
        m_topBar->hide();
        m_topBar->deleteLater();
        m_topBar = nullptr;
    }
    applyLayout();
    // What paints itself from the theme repaints.
    if (switched)
        for (QWidget* w : findChildren<QWidget*>()) w->update();
}

bool LayoutView::isShellOnTop() const {
    Navigator* nav = Navigator::instance();
    if (!nav) return true;
    return nav->currentName() == QLatin1String("/layout") && !nav->isDialogOnTop();
}

void LayoutView::openDialog(std::function<QWidget*()> content) {
    Navigator* nav = Navigator::instance();
    if (!nav || !isShellOnTop()) return;
    auto task = nav->showDialog(std::move(content), {.dismissible = true});
    Q_UNUSED(task);
}

void LayoutView::requestExit() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    [](Navigator* navigator) -> QCoro::Task<> {
        QPointer<Navigator> guard(navigator);
        auto dialog = navigator->showDialog([] { return shell_kit::exitConfirmDialog(); }, {.dismissible = true});
        const NavResult answer = co_await std::move(dialog);
        if (answer && answer->toBool()) QApplication::quit();
    }(nav);
}

QWidget* LayoutView::buildSyncPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("syncPanel"));
    auto* column = new QVBoxLayout(panel);
    column->addStretch();
    UserstateController* state = layoutSession();
    const QString logoPath = state ? state->settingsModel.value().logoPath.value_or(QString()) : QString();
    const QImage logo = logoPath.isEmpty() ? QImage() : SettingsHelper::getBusinessLogo(logoPath);
    QLabel* mark;
    if (!logo.isNull()) {
        mark = new QLabel(panel);
        mark->setPixmap(QPixmap::fromImage(logo).scaled(200, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        mark->setAlignment(Qt::AlignCenter);
    } else {
        mark = text(state ? state->business.value().name.value_or(QString()) : QString(), 50, QFont::DemiBold, panel);
    }
    mark->setObjectName(QStringLiteral("syncMark"));
    mark->setFixedHeight(160);
    // The panel stays in the shell's stack after the sync: the name (pulsing up to 1.2 times its
    // size) must not hold the window wider than a small screen.
    mark->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_mark = mark;
    if (auto* lc = Registry::instance().find<LayoutController>()) {
        const QFont base = mark->font();
        lc->animation.subscribe(mark, [mark, lc, base] {
            // The pulse: the business name grows to 1.2 and back.
            QFont f = base;
            f.setPointSizeF(base.pointSizeF() * lc->animation.value());
            mark->setFont(f);
        });
    }
    column->addWidget(mark);
    column->addWidget(text(QStringLiteral("Syncing Data"), 24, QFont::DemiBold, panel));
    column->addWidget(text(QStringLiteral("Please wait while we sync your data"), 15, QFont::Light, panel));
    m_syncLines = new QWidget(panel);
    m_syncLines->setObjectName(QStringLiteral("syncLines"));
    m_syncLines->setFixedWidth(300);
    m_syncLines->setMinimumHeight(10);
    m_syncLines->setMaximumHeight(300);
    m_syncLines->setStyleSheet(
        QStringLiteral("#syncLines { background: %1; border-radius: 10px; }")
            .arg(getThemeStatus() ? QStringLiteral("#EFEFFF") : ThemeHelper::getDarkThemeColor(3).name()));
    new QVBoxLayout(m_syncLines);
    column->addWidget(m_syncLines, 0, Qt::AlignHCenter);
    auto* retry = new QPushButton(makeIcon(IconKind::refresh, inkColor(), 16), QStringLiteral("Retry"), panel);
    retry->setObjectName(QStringLiteral("retryButton"));
    retry->setFixedWidth(100);
    retry->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border-radius: 6px; padding: 6px; }")
            .arg(ThemeHelper::primaryColor().name()));
    connect(retry, &QPushButton::clicked, this, [] { StartupHelper::retryHandler(); });
    m_retry = retry;
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch();
    return panel;
}

void LayoutView::refreshSyncPanel() {
    UserstateController* state = layoutSession();
    if (!state || !m_syncLines) return;
    const StartupControllerModel& model = state->startupControllerModel.value();
    QLayout* lines = m_syncLines->layout();
    deleteLayoutRowsLater(lines);
    lines->setContentsMargins(15, 15, 15, 15);
    for (const auto& line : model.itemLines) {
        if (line.status == QLatin1String("completed")) continue;
        auto* row = new QWidget(m_syncLines);
        row->setObjectName(QStringLiteral("syncLine"));
        row->setProperty("item", line.name);
        row->setProperty("status", line.status);
        row->setStyleSheet(QStringLiteral("#syncLine { border-bottom: 1px solid rgba(31, 29, 44, 26); }"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 4, 0, 4);
        h->addWidget(new QLabel(line.name, row), 1);
        h->addWidget(StartupHelper::getStatusWidget(line.status, row));
        lines->addWidget(row);
    }
    m_retry->setVisible(model.isError);
}

void LayoutView::applyLayout() {
    UserstateController* state = layoutSession();
    const bool complete = !state || state->startupControllerModel.value().isCompleted;
    if (!complete) {
        m_layout = Layout::sync;
        refreshSyncPanel();
        m_stack->setCurrentWidget(m_sync);
        return;
    }
    m_stack->setCurrentWidget(m_shell);
    const int w = width();
    const Layout wanted = w >= ResponsiveWidget::largeFrom ? Layout::large : Layout::small;
    const bool smallBar = w < ResponsiveWidget::mediumFrom;
    if (wanted != m_layout) {
        m_layout = wanted;
        if (wanted == Layout::large) {
            m_frame->closeDrawer();
            m_frame->setDrawerWidget(nullptr);
            m_sidePanel->layout()->addWidget(m_menu);
            m_sidePanel->show();
        } else {
            m_sidePanel->hide();
            m_frame->setDrawerWidget(m_menu);
        }
        m_menu->show();
    }
    // The top bar is made for its size class; a crossing of 768 or 1366 makes it anew.
    const QString wantedBar = QStringLiteral("%1-%2").arg(smallBar).arg(wanted == Layout::large);
    if (!m_topBar || m_topBar->property("barKind").toString() != wantedBar) {
        if (m_topBar) m_topBar->deleteLater();
        m_topBar = g_topBar ? g_topBar(smallBar, m_frame) : plainTopBar(smallBar, m_frame);
        m_topBar->setProperty("barKind", wantedBar);
        m_frameColumn->insertWidget(0, m_topBar);
    }
    m_bottomBar->setVisible(smallBar);
}

bool LayoutView::isBottomBarVisible() const {
    return !m_bottomBar->isHidden();
}

void LayoutView::refreshBusy() {
    UserstateController* state = layoutSession();
    bool busy = state && state->isLoading.value();
    if (ShellHooks::installed.productsDeleting) busy = busy || ShellHooks::installed.productsDeleting();
    m_busy->setVisible(busy);
    if (busy) m_busy->raise();
}

void LayoutView::refreshBottomBar() {
    auto* lc = Registry::instance().find<LayoutController>();
    const QList<QToolButton*> tabs = m_bottomBar->findChildren<QToolButton*>(QStringLiteral("bottomTab"));
    // Home, Invoice, Stock, More: the chosen one filled in the selected icon colour on its marker,
    // the others in outline.
    static const QList<IconKind> icons{IconKind::grid, IconKind::document, IconKind::box, IconKind::more};
    for (int i = 0; i < tabs.size(); ++i) {
        const bool on = lc && lc->selectedIndex.value() == i;
        QToolButton* tab = tabs.at(i);
        tab->setChecked(on);
        tab->setProperty("iconKind", int(icons.value(i, IconKind::none)));
        tab->setIcon(makeIcon(icons.value(i, IconKind::none),
                              on ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor(), 22,
                              on ? IconStyle::solid : IconStyle::outline));
        tab->setStyleSheet(
            QStringLiteral(
                "QToolButton { border: none; border-radius: 12px; padding: 4px 10px; color: %1; background: %2; }")
                .arg(on ? ThemeHelper::getSelectedTitleColor().name() : ThemeHelper::getUnSelectedTitleColor().name(),
                     on ? ThemeHelper::getSelectedIconBgColor().name(QColor::HexArgb) : QStringLiteral("transparent")));
    }
}

void LayoutView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout();
}

}  // namespace kemora::layout
