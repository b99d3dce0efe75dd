/*
 * Draws the CRM dashboard from three observable fields of its controller: the totals as count
 * cards, the recent contacts as a table or cards, and the lead figures as a pie chart. Each part
 * has a fill step that empties its layout and builds it anew, run once at the start and again
 * whenever its field changes, so one part's refresh leaves the others alone. The wide and narrow
 * layouts share the cards' data and the chart and differ in arrangement. Nothing here loads data.
 */
#include "app/modules/crm/kit/views/crm_dashboard_section.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/bindings/add_contact_binding.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/widgets/pie_chart_stats.h"
#include "app/modules/hrm/kit/widgets/dashboard_card_hrm.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dashboard_panel.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>

namespace kemora::crm_kit {

namespace {

using hrm_kit::DashboardCardHrm;
using hrm_kit::DashboardCardHrmMobile;

// One count card before it is drawn. It carries a colour for each layout, as some cards differ
// between the two; both are written with alpha first (0xFF is opaque), which is why they are read
// with fromRgba.
struct Card {
    const char* title;
    qint64 value;
    IconKind icon;
    QRgb large;
    QRgb small;
};

// The list order is the order on screen. A total the server did not send counts as 0, so all the
// cards are there even before the first load.
QList<Card> cardsOf(const CrmDashboardModel& m) {
    return {{"Total Contacts", m.totalContacts.value_or(0), IconKind::user, 0xFF6963B5u, 0xFF6963B5u},
            {"Total PipeLines", m.totalPipeLines.value_or(0), IconKind::folder, 0xFF92D268u, 0xFF92D268u},
            {"Total Leads", m.totalLeads.value_or(0), IconKind::chart, 0xFFF6761Au, 0xFFDC7B7Bu},
            {"Total Open Leads", m.totalOpenLeads.value_or(0), IconKind::chart, 0xFF6963B5u, 0xFFE6AA69u},
            {"Total Won Leads", m.totalClosedWonLeads.value_or(0), IconKind::chart, 0xFF92D268u, 0xFF92D268u},
            {"Total Lost Leads", m.totalClosedLostLeads.value_or(0), IconKind::chart, 0xFFDC7B7Bu, 0xFFDC7B7Bu}};
}

// The space is added even when a part is missing, so the result is never empty: a contact with no
// names gives a single space, and "Ann" without a last name gives "Ann ".
QString nameOf(const CrmContactModel& c) {
    return c.firstName.value_or(QString()) + QLatin1Char(' ') + c.lastName.value_or(QString());
}
// Missing and empty values look the same to the user; a value of spaces only is kept as it is.
QString orNa(const std::optional<QString>& v) {
    return v && !v->isEmpty() ? *v : QStringLiteral("N/A");
}

void viewAll() {
    // Inside the CRM home the contacts are its third section; elsewhere their own page.
    if (auto* landing = Registry::instance().findIfRegistered<CrmLandingController>()) {
        // Sections count from 0. The return keeps the contacts page from also being pushed on top
        // of the CRM home.
        landing->selectSection(2);
        return;
    }
    if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QStringLiteral("/crm-contacts")));
}

QWidget* linkButton(const QString& title, const QString& name, Action onTap, QWidget* parent) {
    auto* b = new IconButtonV2({.bgColor = QColor(Qt::transparent),
                                .titleColor = ThemeHelper::primaryColor(),
                                .onTap = std::move(onTap),
                                .title = title,
                                .titleWeight = 500,
                                .showBorder = true},
                               parent);
    b->setObjectName(name);
    return b;
}

// The stretches above and below centre the picture and its text when the box is given more height
// than they need.
QWidget* emptyContacts(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    column->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/no_activity.svg"), box), 0, Qt::AlignCenter);
    auto* text = new CustomText(QStringLiteral("No CRM Contacts Found"),
                                {.size = 13, .color = QColor(Qt::gray), .align = Qt::AlignCenter}, box);
    text->setObjectName(QStringLiteral("noRecentContacts"));
    column->addWidget(text);
    column->addStretch(1);
    return box;
}

// A table row of the recent contacts: the name (with its badge), the e-mail and the phone (4 : 2 : 2).
QWidget* contactRow(const CrmContactModel* contact, QWidget* parent) {
    // A null contact asks for the heading row. Heading and data rows come from the same code so
    // that their column shares, and with them the columns, stay in line.
    auto* row = new QFrame(parent);
    row->setObjectName(contact ? QStringLiteral("recentContact") : QStringLiteral("recentContactsHead"));
    // The rule is built from the object name, which must therefore be set first. Naming the frame
    // keeps the bottom line off the texts inside it.
    row->setStyleSheet(
        QStringLiteral("#%1 { border: none; border-bottom: 1px solid #D5D4D4; }").arg(row->objectName()));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(6, 8, 6, 8);
    const CustomTextOptions head{.size = 15, .weight = 500};
    const CustomTextOptions cell{.size = 14, .align = Qt::AlignCenter};
    auto* name = new QHBoxLayout;
    if (contact) {
        name->addWidget(getAvatharCustomSize(nameOf(*contact), 28, 11, row));
        name->addWidget(new CustomText(nameOf(*contact), {.size = 14}, row), 1);
    } else {
        name->addWidget(new CustomText(QStringLiteral("Name"), head, row), 1);
    }
    line->addLayout(name, 4);
    // The headings of e-mail and phone are centred like their cells, while "Name" keeps the
    // alignment of the names below it.
    CustomTextOptions centred = head;
    centred.align = Qt::AlignCenter;
    line->addWidget(
        new CustomText(contact ? orNa(contact->email) : QStringLiteral("Email"), contact ? cell : centred, row), 2);
    line->addWidget(
        new CustomText(contact ? orNa(contact->phone) : QStringLiteral("Phone No"), contact ? cell : centred, row), 2);
    return row;
}

// The pane lasts as long as the panel; only its contents are replaced when the recent contacts
// change.
QWidget* recentTable(QPointer<CrmDashboardController> c, QWidget* parent) {
    const ScrollingColumn pane = scrollingColumn({.parent = parent});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto fill = [c, column, body] {
        // Cleared before anything else, so old rows vanish also when the list is now empty or the
        // controller is gone.
        retireLayoutContents(column);
        if (!c) return;
        if (c->recentContacts.isEmpty()) {
            // The stretch gives the notice the full height of the pane, which its own stretches
            // need to centre it.
            column->addWidget(emptyContacts(body), 1);
            return;
        }
        column->addWidget(contactRow(nullptr, body));
        // The address of the list's element is used only during the call: contactRow copies the
        // texts it shows and keeps no pointer.
        for (const CrmContactModel& contact : c->recentContacts) column->addWidget(contactRow(&contact, body));
        // Takes the spare height, so a few rows stay together at the top and are not spread over
        // the panel.
        column->addStretch(1);
    };
    fill();
    c->recentContacts.subscribe(scroll, fill);
    return scroll;
}

// Wraps the pie chart in a box that stays in place: new figures replace the chart inside it, and
// the surrounding layout is not touched. Both layouts use it.
QWidget* strength(QPointer<CrmDashboardController> c, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("crmStrength"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    const auto fill = [c, column, box] {
        retireLayoutContents(column);
        if (c) column->addWidget(PieChartCrm(c->leadStats.value(), box), 1);
    };
    fill();
    c->leadStats.subscribe(box, fill);
    return box;
}

// One layout's page: a frameless scroll area over a body column; the caller hands the body to the
// scroll area once it is filled.
struct Page {
    QScrollArea* scroll;
    QWidget* body;
    QVBoxLayout* column;
};

Page dashboardPage(const QString& name, const QMargins& margins, int spacing, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Has no parent until the caller's setWidget call, which makes the scroll area its owner; a
    // caller that skips that call leaves the body unshown and unowned.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    return {scroll, body, column};
}

// The count cards, perRow to a row, redrawn with the dashboard's data; makeCard draws one card.
void countCards(CrmDashboardController* c, const Page& page, int perRow,
                std::function<QWidget*(const Card&, QWidget*)> makeCard) {
    QPointer<CrmDashboardController> controller(c);
    auto* cards = new QGridLayout;
    // Takes over the page's spacing, so the gaps between cards match those between the page's
    // parts: 16 in the large view, 10 in the small one.
    cards->setSpacing(page.column->spacing());
    page.column->addLayout(cards);
    QWidget* body = page.body;
    // The card maker is moved into the lambda, which is kept for later changes, so the parameter
    // must not be used after this line.
    const auto fillCards = [controller, cards, body, perRow, makeCard = std::move(makeCard)] {
        retireLayoutContents(cards);
        if (!controller) return;
        const QList<Card> all = cardsOf(controller->dashboardData.value());
        // Division gives the row and the remainder the column. The fifth card (i = 4) lands in row
        // 1, column 1 with three to a row, and in row 2, column 0 with two to a row.
        for (int i = 0; i < all.size(); ++i) cards->addWidget(makeCard(all.at(i), body), i / perRow, i % perRow);
    };
    fillCards();
    c->dashboardData.subscribe(body, fillCards);
}

QWidget* largeCountCard(const Card& k, QWidget* host) {
    auto* card = new DashboardCardHrm(QString::fromLatin1(k.title), QColor::fromRgba(k.large), k.icon,
                                      QString::number(k.value), QStringLiteral("For All Time"), host);
    // A fixed height keeps the rows of cards equal, whatever their titles need.
    card->setFixedHeight(150);
    return card;
}

// Same data as the large card but with the small layout's colour. This widget takes the figure
// before the colour, the other way round from the large one.
QWidget* smallCountCard(const Card& k, QWidget* host) {
    return new DashboardCardHrmMobile(QString::fromLatin1(k.title), QString::number(k.value), QColor::fromRgba(k.small),
                                      k.icon, QStringLiteral("For All Time"), host);
}

// The parts are added from top to bottom, then the filled body goes into the scroll area, and the
// loading veil is made last.
QWidget* largeView(CrmDashboardController* c, QWidget* parent) {
    QPointer<CrmDashboardController> controller(c);
    const Page page = dashboardPage(QStringLiteral("CrmDashboardLargeView"), QMargins(20, 16, 20, 16), 16, parent);
    countCards(c, page, 3, &largeCountCard);
    auto* panels = new QHBoxLayout;
    panels->setSpacing(16);
    // Holds both links in one widget, because the panel takes a single widget for its heading's
    // actions.
    auto* actions = new QWidget(page.body);
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->addWidget(linkButton(
        QStringLiteral("New Contact"), QStringLiteral("newContact"),
        [] { AddContactBinding::openContactForm(false, std::nullopt); }, actions));
    actionRow->addWidget(linkButton(
        QStringLiteral("View All"), QStringLiteral("viewAllContacts"), [] { viewAll(); }, actions));
    // Shared by both panels so their lower edges line up; a longer contact table scrolls inside
    // its panel. The stretches 3 and 1 give the table three quarters of the width and the chart
    // one.
    const int panelHeight = 420;
    panels->addWidget(new DashboardWidgetWrapper(QStringLiteral("Recent Contacts"), actions,
                                                 recentTable(controller, page.body), panelHeight, page.body),
                      3);
    // The null stands for no actions beside the heading.
    panels->addWidget(new DashboardWidgetWrapper(QStringLiteral("Strength"), nullptr, strength(controller, page.body),
                                                 panelHeight, page.body),
                      1);
    page.column->addLayout(panels);
    page.column->addStretch(1);
    page.scroll->setWidget(page.body);
    // While the figures load, a veil with the program's icon over the page; what was shown stays below.
    auto* loading = new LoadingOverlay(c->isLoading, page.scroll);
    // The veil's parent is the scroll area and not the body, so it does not scroll away with the
    // contents.
    loading->setObjectName(QStringLiteral("crmDashboardLoading"));
    return page.scroll;
}

// Stacks everything in one column: cards two to a row, the contacts as cards of their own, then
// the chart. It offers no "New Contact" link and makes no loading veil.
QWidget* smallView(CrmDashboardController* c, QWidget* parent) {
    QPointer<CrmDashboardController> controller(c);
    const Page page = dashboardPage(QStringLiteral("CrmDashboardSmallView"), QMargins(12, 12, 12, 12), 10, parent);
    countCards(c, page, 2, &smallCountCard);
    auto* head = new QHBoxLayout;
    head->addWidget(new CustomText(QStringLiteral("Recent Contacts"), {.size = 15, .weight = 600}, page.body), 1);
    head->addWidget(linkButton(
        QStringLiteral("View All"), QStringLiteral("viewAllContacts"), [] { viewAll(); }, page.body));
    page.column->addLayout(head);
    // A layout of its own for the contacts: refilling clears this one only, not the count cards,
    // the heading or the chart beside it.
    auto* recent = new QVBoxLayout;
    recent->setSpacing(10);
    page.column->addLayout(recent);
    // Takes just the body pointer from the page, which is all the new cards need as their parent.
    const auto fillRecent = [controller, recent, body = page.body] {
        retireLayoutContents(recent);
        if (!controller) return;
        if (controller->recentContacts.isEmpty()) {
            // Added without a stretch, unlike in the table: the page itself scrolls here, so the
            // notice takes only its natural height.
            recent->addWidget(emptyContacts(body));
            return;
        }
        for (const CrmContactModel& contact : controller->recentContacts) {
            auto* card = new QFrame(body);
            card->setObjectName(QStringLiteral("recentContact"));
            card->setStyleSheet(QStringLiteral("#recentContact { border: 1px solid %1; border-radius: 10px; }")
                                    .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
            auto* lines = new QVBoxLayout(card);
            auto* top = new QHBoxLayout;
            top->addWidget(getAvatharCustomSize(nameOf(contact), 28, 11, card));
            top->addWidget(new CustomText(nameOf(contact), {.size = 14, .weight = 500}, card), 1);
            lines->addLayout(top);
            // Pairs each label with its text so both lines are built alike; a contact without a
            // phone still shows the line, with "N/A". The temporary list lives until the loop
            // ends, so the references into it hold.
            for (const auto& [label, value] : {std::pair{QStringLiteral("Email"), orNa(contact.email)},
                                               std::pair{QStringLiteral("Phone No"), orNa(contact.phone)}}) {
                auto* row = new QHBoxLayout;
                row->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}, card), 1);
                row->addWidget(new CustomText(value, {.size = 13, .align = Qt::AlignRight | Qt::AlignVCenter}, card),
                               1);
                lines->addLayout(row);
            }
            recent->addWidget(card);
        }
    };
    fillRecent();
    c->recentContacts.subscribe(page.body, fillRecent);
    auto* strengthBox = new QFrame(page.body);
    strengthBox->setObjectName(QStringLiteral("strengthBox"));
    // In a scrolling column the chart has no height to fill, so the box sets one; the chart then
    // takes what the heading leaves of the 280.
    strengthBox->setFixedHeight(280);
    auto* strengthColumn = new QVBoxLayout(strengthBox);
    strengthColumn->addWidget(new CustomText(QStringLiteral("Strength"), {.size = 15, .weight = 600}, strengthBox));
    strengthColumn->addWidget(strength(controller, strengthBox), 1);
    page.column->addWidget(strengthBox);
    page.column->addStretch(1);
    page.scroll->setWidget(page.body);
    return page.scroll;
}

}  // namespace

// The responsive widget calls these builders when it needs a layout, and each call makes new
// widgets and new subscriptions over the same controller. They capture the plain pointer, so the
// controller must stay alive as long as a layout may still be built.
QWidget* crmDashboardSection(CrmDashboardController* c, QWidget* parent) {
    return new ResponsiveWidget([c] { return largeView(c, nullptr); }, {}, [c] { return smallView(c, nullptr); },
                                parent);
}

}  // namespace kemora::crm_kit
