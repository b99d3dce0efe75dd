#include "app/modules/shell/layout/views/main_menu.h"

#include "app/helpers/settings_helper.h"
#include "app/platform/installation_settings.h"
#include "app/helpers/theme_helper.h"
#include "app/widgets/session_helpers.h"
#include "app/session/ui/userstate_controller.h"
#include "app/session/ui/navigation_controller.h"
#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::layout {

namespace {

UserstateController* sideMenuSession() { return Registry::instance().find<UserstateController>(); }
NavigationController* navigation() { return Registry::instance().find<NavigationController>(); }

SideMenuEntry shell(const char* title, const char* route, IconKind icon = IconKind::arrowRight) {
    return {QString::fromUtf8(title), QLatin1String(route), icon, false, {}, {}, nullptr};
}
SideMenuEntry page(const char* title, const char* route, IconKind icon = IconKind::arrowRight) {
    return {QString::fromUtf8(title), QLatin1String(route), icon, true, {}, {}, nullptr};
}
SideMenuEntry direct(const char* title, std::function<QWidget*()> screen) {
    return {QString::fromUtf8(title), {}, IconKind::arrowRight, true, std::move(screen), {}, nullptr};
}

QString entryStyle(bool selected) {
    return QStringLiteral("QPushButton { text-align: left; padding: 6px 10px; border: none; border-radius: 10px; "
                          "font-size: 14px; color: %1; background: %2; }")
        .arg(selected ? ThemeHelper::getSelectedTitleColor().name() : ThemeHelper::getUnSelectedTitleColor().name(),
             selected ? ThemeHelper::getSelectedTitleBgColor().name(QColor::HexArgb) : QStringLiteral("transparent"));
}

}  // namespace

QList<SideMenuEntry> SideMenu::entries() {
    UserstateController* s = sideMenuSession();
    auto group = [](SideMenuEntry e, QList<SideMenuEntry> subs, Rx<bool>* expanded) {
        e.subItems = std::move(subs);
        e.expanded = expanded;
        return e;
    };
    return {
        shell("Dashboard", "/dashboard", IconKind::grid),
        group(shell("Accounts", "/accounts", IconKind::bank),
              {shell("All Accounts", "/accounts"), shell("Customers/Suppliers", "/customers-suppliers"),
               shell("Payment Accounts", "/payment-accounts"), page("Groups", "/account-groups"),
               page("Cost Centre", "/cost-centre-list")},
              s ? &s->accountsMenuExpanded : nullptr),
        page("Production", "/manufacturing-model", IconKind::factory),
        page("Bookings", "/bookings", IconKind::calendar),
        group(shell("Sales", "/sales", IconKind::document),
              {shell("Sales", "/sales"), page("Order", "/orders"), shell("Drafts", "/draft-sales"),
               shell("Quotation", "/quotations"), shell("Sale-Returns", "/sale-returns"), page("All Sales", "/all-sales")},
              s ? &s->salesMenuExpanded : nullptr),
        group(shell("Purchases", "/purchases", IconKind::cart),
              {shell("All Purchases", "/purchases"), shell("Purchase Returns", "/purchase-returns"),
               page("Expense Purchase", "/expense-purchases"), page("E. Purchase Returns", "/expense-purchase-returns"),
               page("Landed Cost (V)", "/landed-cost-vouchers")},
              s ? &s->purchasesMenuExpanded : nullptr),
        group(shell("Inventory", "/inventry", IconKind::box),
              {shell("All Products", "/inventry"), direct("Category", ShellHooks::installed.categoryPage),
               page("Print Label", "/print-labels"),
               direct("Brands", ShellHooks::installed.brandsPage), page("Variations", "/variations"), shell("Price Groups", "/price-groups"),
               page("Stock Journal", "/stock-journal"), page("Physical Stock (V)", "/stock-adjustments")},
              s ? &s->inventoryMenuExpanded : nullptr),
        shell("Reports", "/reports-landing-page", IconKind::chart),
        shell("Payments", "/payments", IconKind::cash),
        shell("Receipts", "/receipts", IconKind::download),
        shell("Journal", "/journal", IconKind::edit),
        shell("Users", "/users", IconKind::user),
        page("CRM", "/crm-landing", IconKind::chat),
        page("Task", "/task", IconKind::task),
        page("Project", "/project-landing", IconKind::folder),
        page("HRM", "/hrm-landing", IconKind::idCard),
        page("Locations", "/my-locations", IconKind::location),
        shell("Settings", "/settings", IconKind::settings),
    };
}

void SideMenu::handleCollapseOnTap(const QString& title) {
    UserstateController* s = sideMenuSession();
    if (!s) return;
    const QList<std::pair<QString, Rx<bool>*>> groups = {{QStringLiteral("Sales"), &s->salesMenuExpanded},
                                                         {QStringLiteral("Purchases"), &s->purchasesMenuExpanded},
                                                         {QStringLiteral("Inventory"), &s->inventoryMenuExpanded},
                                                         {QStringLiteral("Accounts"), &s->accountsMenuExpanded}};
    for (const auto& [caption, open] : groups)
        if (open->value() && caption != title) open->set(false);
}

void SideMenu::tap(const SideMenuEntry& entry, bool isSubEntry) {
    if (!isSubEntry && !entry.expanded) handleCollapseOnTap(QString());
    Navigator* nav = Navigator::instance();
    if (entry.direct) {
        if (nav) {
            auto task = nav->push(entry.direct);
            Q_UNUSED(task);
        }
    } else if (entry.isFullPage) {
        if (nav) {
            auto task = nav->pushNamed(entry.route);
            Q_UNUSED(task);
        }
    } else if (NavigationController* n = navigation()) {
        n->navigateTo(entry.route);
    }
}

QString SideMenu::supportPhone() { return installation::contactValue(QStringLiteral("supportPhone")); }

SideMenu::SideMenu(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SideMenu"));
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);

    UserstateController* s = sideMenuSession();
    // The logo band.
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("sideMenuLogo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedHeight(47);
    if (s) {
        const QString path = s->settingsModel.value().logoPath.value_or(QString());
        const QImage image = path.isEmpty() ? QImage() : SettingsHelper::getBusinessLogo(path);
        if (!image.isNull()) logo->setPixmap(QPixmap::fromImage(image).scaledToHeight(40, Qt::SmoothTransformation));
        else logo->setText(s->business.value().name.value_or(QString()));
    }
    column->addWidget(logo);

    // The location switch.
    auto* location = new QComboBox(this);
    location->setObjectName(QStringLiteral("locationSwitch"));
    location->setPlaceholderText(QStringLiteral("Select your location"));
    auto fillLocations = [location, s] {
        if (!s) return;
        QSignalBlocker block(location);
        location->clear();
        int current = -1;
        const QString selected = s->selectedLocation.value().id.value_or(QString());
        for (const LocationModel& l : s->allLocations.value()) {
            if (!selected.isEmpty() && l.id.value_or(QString()) == selected) current = location->count();
            location->addItem(l.name.value_or(QString()), l.id.value_or(QString()));
        }
        location->setCurrentIndex(current);
    };
    fillLocations();
    if (s) {
        s->allLocations.subscribe(this, fillLocations);
        s->selectedLocation.subscribe(this, fillLocations);
    }
    connect(location, &QComboBox::activated, this, [s](int index) {
        if (!s || index < 0 || index >= s->allLocations.value().size()) return;
        switchLocationHelper(s->allLocations.value().at(index));
    });
    auto* locationBox = new QWidget(this);
    auto* locationRow = new QVBoxLayout(locationBox);
    locationRow->setContentsMargins(6, 6, 6, 6);
    locationRow->addWidget(location);
    column->addWidget(locationBox);

    // The entries.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the area and the list go transparent (a broader selector also restyles the scroll bar);
    // the bar itself is a slim handle that does not crowd the entries.
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, #qt_scrollarea_viewport, #sideMenuList { background: transparent; }"
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 50); border-radius: 3px; min-height: 30px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("sideMenuList"));
    scroll->setWidget(m_list);
    column->addWidget(scroll, 1);

    // The footer.
    QStringList footer{footerVersion()};
    if (!supportPhone().isEmpty()) footer << QStringLiteral("Support: ") + supportPhone();  // no empty "Support:"
    for (const QString& line : footer) {
        auto* l = new QLabel(line, this);
        l->setAlignment(Qt::AlignCenter);
        m_footer << l;
        column->addWidget(l);
    }
    column->addSpacing(18);

    applyTheme();
    if (NavigationController* n = navigation()) n->currentRoute.subscribe(this, [this] { rebuild(); });
    if (s)
        for (Rx<bool>* open : {&s->accountsMenuExpanded, &s->salesMenuExpanded, &s->purchasesMenuExpanded, &s->inventoryMenuExpanded})
            open->subscribe(this, [this] { rebuild(); });
}

QIcon SideMenu::entryIcon(const SideMenuEntry& entry, bool selected) {
    return makeIcon(entry.icon, selected ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor(), 20);
}

void SideMenu::applyTheme() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ThemeHelper::getNavBarBgColor());
    setPalette(pal);
    // Quieter than the entries, still read at 4.5:1 on both themes' bars (half was 2.8:1).
    QColor faded = ThemeHelper::getUnSelectedTitleColor();
    faded.setAlphaF(0.85f);
    for (QWidget* line : m_footer)
        line->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; font-weight: 600; margin-top: 5px;").arg(faded.name(QColor::HexArgb)));
    rebuild();
}

void SideMenu::rebuild() {
    delete m_list->layout();
    for (QWidget* child : m_list->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) child->deleteLater();
    auto* column = new QVBoxLayout(m_list);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);
    const NavigationController* n = navigation();
    const QString current = n ? n->currentRoute.value() : QString();
    for (const SideMenuEntry& entry : entries()) {
        const bool selected = !entry.route.isEmpty() && entry.route == current;
        auto* button = new QPushButton(entryIcon(entry, selected), entry.title, m_list);
        button->setIconSize(QSize(20, 20));
        button->setObjectName(QStringLiteral("sideMenuEntry"));
        button->setProperty("selected", selected);
        button->setStyleSheet(entryStyle(selected));
        button->setMinimumHeight(40);
        column->addWidget(button);
        if (!entry.expanded) {
            connect(button, &QPushButton::clicked, this, [entry] { tap(entry, false); });
            continue;
        }
        const bool open = entry.expanded->value();
        button->setText(entry.title + (open ? QStringLiteral("  ▾") : QStringLiteral("  ▸")));
        Rx<bool>* expanded = entry.expanded;
        const QString title = entry.title;
        connect(button, &QPushButton::clicked, this, [expanded, title] {
            const bool opening = !expanded->value();
            expanded->set(opening);
            if (opening) handleCollapseOnTap(title);
        });
        if (!open) continue;
        for (const SideMenuEntry& sub : entry.subItems) {
            auto* subButton = new QPushButton(sub.title, m_list);
            subButton->setObjectName(QStringLiteral("sideMenuSubEntry"));
            // While the group's page is shown, its sub-entries are drawn selected.
            subButton->setProperty("selected", selected);
            subButton->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 7px 0 7px 57px; font-size: 13px; color: %1; }")
                                         .arg(selected ? ThemeHelper::getSelectedTitleColor().name()
                                                       : ThemeHelper::getUnSelectedTitleColor().name()));
            connect(subButton, &QPushButton::clicked, this, [sub] { tap(sub, true); });
            column->addWidget(subButton);
        }
        column->addSpacing(7);
    }
    column->addStretch();
}

}  // namespace kemora::layout
