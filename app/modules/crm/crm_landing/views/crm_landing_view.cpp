/*
 * Builds the CRM home: a bar, a menu of five sections and a stack with one page for each. The
 * controller's selectedSection drives it all: a menu button calls selectSection, and the
 * subscription then rebuilds the menu, switches the stack and updates the bar and the floating
 * button. The wide and small layouts come from one function and share the controller, so the
 * chosen section survives a change of layout. Section numbers must agree in the title table, the
 * page switch and the floating button's actions.
 */
#include "app/modules/crm/crm_landing/views/crm_landing_view.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/crm/crm_landing/bindings/crm_landing_binding.h"
#include "app/modules/crm/crm_landing/views/leads_home.h"
#include "app/modules/crm/kit/bindings/add_contact_binding.h"
#include "app/modules/crm/kit/bindings/add_reminder_binding.h"
#include "app/modules/crm/kit/bindings/reminders_binding.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/modules/crm/kit/controllers/add_reminder_controller.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/reminders_controller.h"
#include "app/modules/crm/kit/views/crm_contacts_section.h"
#include "app/modules/crm/kit/views/crm_dashboard_section.h"
#include "app/modules/crm/kit/views/reminders_section.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/shell_host.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <tuple>

namespace kemora::crm_landing {

namespace {

// The caption depends on the layout: section 1 reads "PipeLines" in the side menu and "Leads" in
// the bottom bar.
struct Section {
    const char* title;
    const char* smallTitle;
    IconKind icon;
};

// The position in this table is the section number used by selectedSection, sectionPage and
// addOnSmallSection. The loops in landingLayout run to 5, so a new entry means changing those
// places together.
const Section kSections[] = {{"Dashboard", "Dashboard", IconKind::grid},
                             {"PipeLines", "Leads", IconKind::chart},
                             {"Contacts", "Contacts", IconKind::user},
                             {"Reminders", "Reminders", IconKind::bell},
                             {"Settings", "Settings", IconKind::settings}};

// An entry of the narrow menu and of the bottom bar: the glyph over the caption, in the selected or
// unselected colours.
class SectionButton : public QAbstractButton {
public:
    // The selected state is fixed at construction. When the selection changes, the menu is rebuilt
    // with new buttons instead of updating the old ones.
    SectionButton(const QString& text, IconKind icon, bool selected, QWidget* parent)
        : QAbstractButton(parent), m_icon(icon), m_selected(selected) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        // Also kept as a dynamic property, so the state can be read from outside although the
        // member is private.
        setProperty("selected", selected);
        // The height must hold the caption, which is painted down to 36 + 18 = 54.
        setMinimumSize(64, 58);
    }
    QSize sizeHint() const override { return {100, 64}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::getSelectedTitleBgColor());
            // The background is inset by 6 at the sides and 3 above and below: a 100 by 64 button
            // gets a rounded box of 88 by 58.
            p.drawRoundedRect(QRectF(rect()).adjusted(6, 3, -6, -3), 8, 8);
        }
        const QColor color = m_selected ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor();
        // Centres the 22 pixel glyph: at a width of 100 it starts at 50 - 11 = 39. The pixel ratio
        // is passed so that the glyph can be drawn sharply on dense screens.
        p.drawPixmap(QRect(width() / 2 - 11, 10, 22, 22), iconPixmap(m_icon, color, 22, devicePixelRatioF()));
        QFont f = font();
        f.setPixelSize(11);
        f.setWeight(m_selected ? QFont::DemiBold : QFont::Normal);
        p.setFont(f);
        p.setPen(m_selected ? ThemeHelper::getSelectedTitleColor() : ThemeHelper::getUnSelectedTitleColor());
        p.drawText(QRect(0, 36, width(), 18), Qt::AlignCenter, text());
    }

private:
    IconKind m_icon;
    bool m_selected;
};

// The business logo in a 100 by 40 box; on medium windows a tap opens the shell's drawer (large
// windows show the shell's menu beside it).
class CrmBarLogo : public QLabel {
public:
    explicit CrmBarLogo(QWidget* parent) : QLabel(parent) {
        setObjectName(QStringLiteral("crmLogo"));
        setFixedSize(100, 40);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The session controller may not be registered, hence the check before its settings are
        // read. The logo is read once, so a later change shows only when the bar is built again.
        UserstateController* s = Registry::instance().findIfRegistered<UserstateController>();
        const QString path = s ? s->settingsModel.value().logoPath.value_or(QString()) : QString();
        QImage image = SettingsHelper::getBusinessLogo(path);
        // Falls back to the built-in picture when the business logo gives no image; if that is
        // null too, the label stays empty.
        if (image.isNull()) image = SettingsHelper::builtInLogo();
        // Fits the picture into the box without distorting it: 300 by 60 is scaled by a third to
        // 100 by 20.
        if (!image.isNull())
            setPixmap(QPixmap::fromImage(image.scaled(100, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The release must fall inside the label, so pressing and then dragging away cancels the
        // tap.
        if (rect().contains(event->position().toPoint()) && ResponsiveWidget::isMediumScreen(this))
            shellBelowPages()->openDrawer();
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        setCursor(ResponsiveWidget::isMediumScreen(this) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
};

// The floating "+" of the small leads, contacts and reminders sections.
void addOnSmallSection(CrmLandingController* c) {
    // The floating button passes a guarded pointer, which is null once the controller is gone.
    if (!c) return;
    // Sections 0 and 4 have nothing to add and fall to the default; the button is hidden there as
    // well.
    switch (c->selectedSection.value()) {
        case 1:
            c->openLead(std::nullopt, std::nullopt);
            break;
        case 2:
            AddContactBinding::openContactForm(false, std::nullopt);
            break;
        case 3:
            AddReminderController::showAddReminderDialog(&AddReminderBinding::build, false);
            break;
        default:
            break;
    }
}

// The sections of other screen families show their heading until those screens come.
QWidget* sectionPlaceholder(const QString& title, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("crmSectionPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(new CustomText(title, {.size = 18, .weight = 600}, page));
    column->addStretch(1);
    return page;
}

// The dashboard's figures as the dashboard controller loaded them.
QWidget* dashboardSection(QWidget* parent) {
    auto* page = sectionPlaceholder(QStringLiteral("Dashboard"), parent);
    auto* d = Registry::instance().findIfRegistered<CrmDashboardController>();
    if (!d) return page;
    auto* figures = new CustomText(QString(), {.size = 14}, page);
    figures->setObjectName(QStringLiteral("crmDashboardFigures"));
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(1, figures);
    QPointer<CrmDashboardController> dash(d);
    const auto fill = [dash, figures] {
        if (!dash) return;
        const CrmDashboardModel m = dash->dashboardData.value();
        figures->setText(QStringLiteral("Leads: %1    Open: %2    Won: %3    Lost: %4    Contacts: %5")
                             .arg(m.totalLeads.value_or(0))
                             .arg(m.totalOpenLeads.value_or(0))
                             .arg(m.totalClosedWonLeads.value_or(0))
                             .arg(m.totalClosedLostLeads.value_or(0))
                             .arg(m.totalContacts.value_or(0)));
    };
    fill();
    d->dashboardData.subscribe(figures, fill);
    return page;
}

// The CRM settings page: "Pipelines", "Custom Fields" and "Lead Source" tiles.
QWidget* settingsSection(CrmLandingController* c, bool small, QWidget* parent) {
    // Guarded because a tap's work can end long after it began, when the controller may no longer
    // exist.
    QPointer<CrmLandingController> controller(c);
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("CrmSettingsView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(new CustomText(QStringLiteral("Settings"), {.size = 18, .weight = 600}, page));
    column->addSpacing(10);
    auto* grid = new QGridLayout;
    grid->setSpacing(small ? 10 : 20);
    struct Tile {
        const char* title;
        const char* name;
        const char* route;
        IconKind icon;
    };
    const Tile tiles[] = {{"Pipelines", "pipelinesTile", "/crm-pipelines-settings", IconKind::chart},
                          {"Custom Fields", "customFieldsTile", "/custom-field-settings", IconKind::document},
                          {"Lead Source", "leadSourceTile", "/lead-source", IconKind::download}};
    int i = 0;
    for (const Tile& t : tiles) {
        const QString route = QString::fromLatin1(t.route);
        // Only this tile changes what the board shows, so only its return triggers a reload.
        const bool pipelines = route == QLatin1String("/crm-pipelines-settings");
        auto* tile = new IconButtonV2(
            {.bgColor = (!getThemeStatus()) ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white),
             .iconColor = ThemeHelper::primaryColor(),
             .onTap =
                 [controller, route, pipelines] {
                     Navigator* nav = Navigator::instance();
                     if (!nav) return;
                     // Everything is passed as a parameter and nothing captured. A coroutine keeps
                     // copies of its parameters, while captures would stay in this local lambda,
                     // which is gone by the time the coroutine resumes.
                     auto open = [](QPointer<CrmLandingController> c, QString route, bool reload) -> QCoro::Task<> {
                         // Continues when the opened page is left. The controller is tested after
                         // this wait, not before, because it can be destroyed in the meantime.
                         co_await Navigator::instance()->pushNamed(route);
                         // Back from the pipelines: the board shows what changed there.
                         if (reload && c) co_await c->getPipelines();
                     };
                     // Starts the coroutine without waiting for it, since a tap handler cannot
                     // suspend.
                     fire(open(controller, route, pipelines));
                 },
             .title = QString::fromLatin1(t.title),
             .size = 14,
             .titleWeight = 500,
             .icon = t.icon,
             .iconsize = 22,
             .gap = 12,
             .radius = 10,
             .horizontalPadding = 18,
             .verticalPadding = 18,
             .showBorder = true},
            page);
        tile->setObjectName(QString::fromLatin1(t.name));
        tile->setMinimumWidth(small ? 120 : 200);
        // Two columns when small, so tile 2 goes to row 2 / 2 = 1, column 2 % 2 = 0; otherwise all
        // tiles share row 0.
        if (small)
            grid->addWidget(tile, i / 2, i % 2);
        else
            grid->addWidget(tile, 0, i);
        ++i;
    }
    // Column 3 is the empty one after tiles 0 to 2 and takes the spare width. A fourth tile would
    // land in it, so this index has to move with the number of tiles.
    if (!small) grid->setColumnStretch(3, 1);
    column->addLayout(grid);
    column->addStretch(1);
    return page;
}

// The reminders, registered and built when the section is first chosen; they live with the home.
QWidget* remindersSectionOnDemand(CrmLandingController* c, QWidget* parent) {
    QPointer<CrmLandingController> controller(c);
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("crmRemindersSection"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    const auto build = [controller, page, column] {
        // Builds only while section 3 is chosen, and only once: when the column already holds the
        // section, later visits keep it with its state.
        if (!controller || controller->selectedSection.value() != 3 || column->count() > 0) return;
        // Registers the controller first, because the find on the next line needs it.
        RemindersBinding::dependencies();
        column->addWidget(crm_kit::remindersSection(Registry::instance().find<RemindersController>(), page));
    };
    // Covers a layout created while the reminders are already chosen, as after a change of window
    // width; the subscription below takes care of later choices.
    build();
    c->selectedSection.subscribe(page, build);
    return page;
}

// Maps a section number to its page. Dashboard and contacts look for a controller that is already
// registered and do not register one themselves, so a page falls back to its placeholder if none
// is there at this moment. Any number beyond 3 gives the settings.
QWidget* sectionPage(CrmLandingController* c, int index, bool small, QWidget* parent) {
    switch (index) {
        case 0: {
            if (auto* dashboard = Registry::instance().findIfRegistered<CrmDashboardController>())
                return crm_kit::crmDashboardSection(dashboard, parent);
            return dashboardSection(parent);
        }
        case 1:
            // The two leads views are separate builds, and the small one brings its own bar, which
            // is why the page's bar is hidden for it below.
            return small ? leadsHomeSmall(c, parent) : leadsHomeLarge(c, parent);
        case 2: {
            if (auto* contacts = Registry::instance().findIfRegistered<CrmContactsController>())
                return crm_kit::crmContactsSection(contacts, parent);
            return sectionPlaceholder(QStringLiteral("Contacts"), parent);
        }
        case 3:
            return remindersSectionOnDemand(c, parent);
        default:
            return settingsSection(c, small, parent);
    }
}

// Assembles one complete layout: the bar's buttons, the menu, the stack with its pages and, when
// small, the floating button. At the end it fills the menu and subscribes to the selection. The
// controller must not be null, as it is used directly for the subscription.
QWidget* landingLayout(CrmLandingController* c, bool small) {
    QPointer<CrmLandingController> controller(c);
    PageScaffold s = makePageScaffold(QStringLiteral("CRM"));
    s.page->setObjectName(small ? QStringLiteral("CrmLandingMobileView") : QStringLiteral("CrmLandingLargeScreenView"));
    // The bar's fields hold no window wider than it is: narrowed, the small layout takes over.
    s.page->setMinimumSize(1, 1);
    // Relies on the scaffold placing its bar first in the page's layout. If nothing is there the
    // pointer is null, and the uses below check for that.
    QWidget* bar = s.page->layout()->itemAt(0) ? s.page->layout()->itemAt(0)->widget() : nullptr;
    // The CRM bar's ways to the other counters: repairs, the sale screen and the touch point of sale.
    const auto go = [](const char* route) {
        // Captures only the pointer to the route text. That holds because the callers pass string
        // literals, which live as long as the program.
        return [route] {
            if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QString::fromLatin1(route)));
        };
    };
    if (small) {
        for (const auto& [icon, route, name] :
             {std::tuple{IconKind::wrench, "/repairs", "crmRepair"}, std::tuple{IconKind::cart, "/pos-v2", "crmPos"}}) {
            auto* b = new AppBarButtonMobile(icon, go(route), s.page);
            b->setObjectName(QString::fromLatin1(name));
            s.actions->addWidget(b);
        }
        auto* account = new AccountButtonMobile(shellBelowPages(), AccountMenuActions::session(), s.page);
        account->setObjectName(QStringLiteral("crmAccount"));
        s.actions->addWidget(account);
    } else {
        // The title area: the business logo, a gap, a divider and the search box.
        if (auto* row = bar ? qobject_cast<QHBoxLayout*>(bar->layout()) : nullptr) {
            // The title is hidden, not deleted, so the scaffold's label stays in its place in the
            // row.
            if (QWidget* title = bar->findChild<QWidget*>(QStringLiteral("pageTitle"))) title->hide();
            // The inserts below count up from this index and push the actions to the end. With
            // three items it is 2: the logo goes to 2, the gap to 3, the divider to 4, the second
            // gap to 5, the search box to 6, the stretch to 7, and the actions end at 8.
            const int at = row->count() - 1;  // before the actions
            row->insertWidget(at, new CrmBarLogo(bar));
            row->insertSpacing(at + 1, 80);
            auto* divider = new QFrame(bar);
            divider->setFrameShape(QFrame::VLine);
            divider->setStyleSheet(QStringLiteral("color:%1;").arg(appBarLineColor().name(QColor::HexArgb)));
            row->insertWidget(at + 2, divider);
            row->insertSpacing(at + 3, 10);
            row->insertWidget(at + 4, new InactiveSearchBox(QStringLiteral("crmSearchBox"), bar));
            row->insertStretch(at + 5, 1);
        }
        for (const auto& [label, icon, route, name] :
             {std::tuple{"Repair", IconKind::wrench, "/repairs", "crmRepair"},
              std::tuple{"Sale", IconKind::document, "/pos", "crmSale"},
              std::tuple{"POS", IconKind::cartCheckout, "/pos-v2", "crmPos"}}) {
            auto* b = new AppBarButton(QString::fromLatin1(label), icon, go(route), {}, s.page);
            b->setObjectName(QString::fromLatin1(name));
            s.actions->addWidget(b);
        }
        auto* account = new AccountButtonLarge({.width = 32, .height = 32}, shellBelowPages(),
                                               AccountMenuActions::session(), s.page);
        account->setObjectName(QStringLiteral("crmAccount"));
        s.actions->addWidget(account);
    }
    auto* body = new QWidget(s.page);
    // The page body and the menu run in opposite directions: small stacks the content over a
    // horizontal bar, large sets a vertical menu beside the content.
    auto* row =
        small ? static_cast<QBoxLayout*>(new QVBoxLayout(body)) : static_cast<QBoxLayout*>(new QHBoxLayout(body));
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* menu = new QWidget(body);
    menu->setObjectName(small ? QStringLiteral("crmBottomBar") : QStringLiteral("crmSideMenu"));
    auto* entries =
        small ? static_cast<QBoxLayout*>(new QHBoxLayout(menu)) : static_cast<QBoxLayout*>(new QVBoxLayout(menu));
    entries->setContentsMargins(0, 4, 0, 4);
    entries->setSpacing(2);
    if (!small) menu->setFixedWidth(100);
    auto* stack = new QStackedWidget(body);
    // Pages are added in section order, so the stack's index equals the section number. All five
    // are created now, but the reminders page stays empty until it is chosen.
    for (int i = 0; i < 5; ++i) stack->addWidget(sectionPage(c, i, small, stack));
    if (small) {
        row->addWidget(stack, 1);
        row->addWidget(menu);
    } else {
        row->addWidget(menu);
        auto* line = new QWidget(body);
        line->setFixedWidth(1);
        line->setStyleSheet(
            QStringLiteral("background: %1;").arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
        row->addWidget(line);
        row->addWidget(stack, 1);
    }
    s.body->addWidget(body, 1);
    // Small windows: the floating "+" of the leads, contacts and reminders sections.
    RoundedIconButton* fab = nullptr;
    if (small) {
        // A child of the stack but not one of its pages: no layout manages it, so it floats over
        // the current page and needs the helper below to place it.
        fab = new RoundedIconButton(IconKind::add,
                                    {.circleColor = ThemeHelper::primaryColor(),
                                     .iconSize = 22,
                                     .padding = 14,
                                     .onTap = [controller] { addOnSmallSection(controller); },
                                     .tooltip = QStringLiteral("Add")},
                                    stack);
        fab->setObjectName(QStringLiteral("crmAddFloating"));
        // Keeps the button in the lower right corner by watching the stack's events. It is a child
        // of the watched widget and is deleted with it, so no one has to hold it.
        class Corner : public QObject {
        public:
            Corner(QWidget* page, QWidget* button) : QObject(page), m_page(page), m_button(button) {
                page->installEventFilter(this);
            }
            bool eventFilter(QObject*, QEvent* e) override {
                // Size, first showing and layout changes can each alter the position or the
                // button's size hint, so all three place it again.
                if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest) {
                    const QSize size = m_button->sizeHint();
                    // Leaves 20 pixels to the right and below: in a stack of 600 by 700 a button
                    // of 50 by 50 goes to 530, 630.
                    m_button->setGeometry(m_page->width() - size.width() - 20, m_page->height() - size.height() - 20,
                                          size.width(), size.height());
                    m_button->raise();
                }
                // The filter only watches; returning true would keep the event from the stack,
                // which needs it for its own layout.
                return false;
            }
            QWidget* m_page;
            QWidget* m_button;
        };
        new Corner(stack, fab);
    }
    // Brings the layout in line with the selection; runs once below and again at each change.
    const auto fill = [controller, entries, menu, stack, bar, small, fab] {
        if (!controller) return;
        // This can run inside the click of one of these very buttons, through selectSection and
        // the subscription. The old buttons must therefore outlive the call and are removed later.
        deleteLayoutRowsLater(entries);
        const int current = controller->selectedSection.value();
        for (int i = 0; i < 5; ++i) {
            auto* b = new SectionButton(QString::fromLatin1(small ? kSections[i].smallTitle : kSections[i].title),
                                        kSections[i].icon, i == current, menu);
            b->setObjectName(QStringLiteral("crmSection%1").arg(i));
            // The button is also the connection's context, so the connection ends with it when the
            // menu is rebuilt.
            QObject::connect(b, &QAbstractButton::clicked, b, [controller, i] {
                if (controller) controller->selectSection(i);
            });
            // In the bottom bar equal stretch shares the width; in the side menu the buttons keep
            // their height and the stretch below pushes them to the top.
            entries->addWidget(b, small ? 1 : 0);
        }
        if (!small) entries->addStretch(1);
        stack->setCurrentIndex(current);
        // The small leads section has its own bar (with its own way back).
        if (bar) bar->setVisible(!(small && current == 1));
        // Null in the large layout, which has no floating button.
        if (fab) {
            // Sections 1 to 3 are the ones addOnSmallSection has an action for; keep both ranges
            // the same.
            fab->setVisible(current >= 1 && current <= 3);
            // Switching the stack raises the new page, so the button has to be brought back to the
            // front afterwards.
            fab->raise();
        }
    };
    // Filled by hand first, so the menu and the right page are there before any change of section.
    // The subscription is tied to this layout's page.
    fill();
    c->selectedSection.subscribe(s.page, fill);
    return s.page;
}

}  // namespace

CrmLandingView::CrmLandingView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CrmLandingView"));
    // Makes sure the controller is registered before the lookup, even when the view is created
    // without its route. An existing one is kept, along with its selected section.
    CrmLandingBinding::dependencies();
    CrmLandingController* c = Registry::instance().find<CrmLandingController>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Wide builder first, an empty one in the middle, then the small one. Both capture the plain
    // controller pointer, so the controller has to exist whenever a layout is built.
    column->addWidget(new ResponsiveWidget([c] { return landingLayout(c, false); }, {},
                                           [c] { return landingLayout(c, true); }, this));
}

}  // namespace kemora::crm_landing
