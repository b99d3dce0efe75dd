/*
 * Builds the menu from one table of entries and keeps it in step with the route on screen, the
 * groups' open flags and the theme. A change of route takes the light path: select() restyles the
 * buttons already built. A change of a flag or of the theme takes the heavy one: rebuild()
 * discards the list and makes it again from the table. Clicks on entries end in tap(), which
 * pushes a page above the shell or navigates inside it. The open flags and the chosen location
 * live in the session controller, and without one the menu still stands, with its groups reduced
 * to plain entries.
 */
#include "app/modules/shell/layout/views/main_menu.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/shell/kit/controllers/shell_hooks.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/navigation_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace kemora::layout {

namespace {

// Can be null, so each user tests it. The constructor keeps the pointer for its lambdas, while the
// static methods look it up again on each call.
UserstateController* sideMenuSession() {
    return Registry::instance().find<UserstateController>();
}
NavigationController* navigation() {
    return Registry::instance().find<NavigationController>();
}

// Filled by position, so the order of SideMenuEntry's fields matters here. The false is
// isFullPage: tap() then navigates inside the shell.
SideMenuEntry shell(const char* title, const char* route, IconKind icon = IconKind::arrowRight) {
    return {QString::fromUtf8(title), QLatin1String(route), icon, false, {}, {}, nullptr};
}
SideMenuEntry page(const char* title, const char* route, IconKind icon = IconKind::arrowRight) {
    return {QString::fromUtf8(title), QLatin1String(route), icon, true, {}, {}, nullptr};
}
// Has no route; tap() pushes the widget that `screen` makes.
SideMenuEntry direct(const char* title, std::function<QWidget*()> screen) {
    return {QString::fromUtf8(title), {}, IconKind::arrowRight, true, std::move(screen), {}, nullptr};
}

// One entry's block: the icon in its 33 circle, the caption, and for a group the arrow (the
// unselected title colour while open, grey while closed). Filled only while selected.
class EntryButton : public QPushButton {
public:
    // `expanded` is null for a plain entry. For a group it points at the session's flag, which is
    // read at each paint rather than copied, so the flag must outlive the button.
    EntryButton(const QString& title, const QIcon& icon, bool selected, const Rx<bool>* expanded, QWidget* parent)
        : QPushButton(icon, title, parent), m_selected(selected), m_expanded(expanded) {
        setObjectName(QStringLiteral("sideMenuEntry"));
        setProperty("selected", selected);
        setIconSize(QSize(25, 25));
        setFont(appFont(14));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(45);
        setFlat(true);
    }
    QSize sizeHint() const override { return {220, 45}; }
    // Member and property change together: painting reads m_selected, while SideMenu::select()
    // compares the property to find the buttons that need a change. The icon comes in already
    // tinted for the new state.
    void setSelected(bool selected, const QIcon& icon) {
        m_selected = selected;
        setProperty("selected", selected);
        setIcon(icon);
        update();
    }

protected:
    // Paints the whole button from back to front and never calls the base class, so the native
    // button look does not show through.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::getSelectedTitleBgColor());
            p.drawRoundedRect(QRectF(rect()), 10, 10);
        } else if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(ThemeHelper::getSelectedTitleBgColor(), 0.5));
            p.drawRoundedRect(QRectF(rect()), 10, 10);
        }
        // In the 45 height the circle starts at 6, since (45 - 33) / 2 = 6. Its centre is at x
        // 24.5, so the 25-wide glyph starts at 12.
        const QRectF circle(8, (height() - 33) / 2.0, 33, 33);
        p.setPen(Qt::NoPen);
        p.setBrush(m_selected ? ThemeHelper::getSelectedIconBgColor() : ThemeHelper::getUnSelectedIconBgColor());
        p.drawEllipse(circle);
        const QPixmap glyph = icon().pixmap(iconSize(), devicePixelRatioF());
        p.drawPixmap(QPointF(circle.center().x() - 12.5, circle.center().y() - 12.5), glyph);
        p.setPen(m_selected ? ThemeHelper::getSelectedTitleColor() : ThemeHelper::getUnSelectedTitleColor());
        p.setFont(font());
        // The arrow spans from 30 to 10 before the right edge, so keeping 36 free leaves 6 between
        // it and the caption. Without an arrow, a margin of 8 is enough.
        const int right = m_expanded ? 36 : 8;
        p.drawText(QRect(52, 0, width() - 52 - right, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
        if (!m_expanded) return;
        const bool open = m_expanded->value();
        const QColor arrow = open ? ThemeHelper::getUnSelectedTitleColor() : QColor(0x9E, 0x9E, 0x9E);
        const QPixmap chevron = iconPixmap(IconKind::chevronDown, arrow, 20, devicePixelRatioF());
        p.save();
        // The origin moves to the arrow's centre, so that the rotation turns it in place; drawing
        // the 20-wide glyph from -10, -10 centres it there.
        p.translate(width() - 20, height() / 2.0);
        if (!open) p.rotate(-90);  // closed: the arrow points at the caption's end
        p.drawPixmap(QPointF(-10, -10), chevron);
        p.restore();
    }

private:
    bool m_selected;
    const Rx<bool>* m_expanded;
};

// A group's block: its header, its sub-entries and the gap below them. A click on the block
// outside the header and the sub-entries shows the group's page in the shell.
class GroupBlock : public QWidget {
public:
    GroupBlock(std::function<void()> onRest, QWidget* parent) : QWidget(parent), m_onRest(std::move(onRest)) {
        setObjectName(QStringLiteral("sideMenuGroup"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // An ignored press would pass to the parent, and the matching release would then never arrive
    // here.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The release must still be inside the block, so dragging off it before letting go cancels
        // the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onRest) m_onRest();
    }

private:
    std::function<void()> m_onRest;
};

// A group's sub-entry: drawn selected while the group's page is shown.
QString subEntrySheet(bool selected) {
    // Sub-entries are plain push buttons, so their state shows through a style sheet instead of
    // own painting. rebuild() and select() both use this one, which keeps a restyled button equal
    // to a newly built one.
    return QStringLiteral("QPushButton { text-align: left; border: none; padding: 7px 0; color: %1; }")
        .arg(selected ? ThemeHelper::getSelectedTitleColor().name() : ThemeHelper::getUnSelectedTitleColor().name());
}

}  // namespace

// Makes the table anew on each call, so it takes the hooks and flag pointers as they are at that
// moment. Without a session the groups get a null flag, and rebuild() then treats them as plain
// entries and leaves their sub-entries out.
QList<SideMenuEntry> SideMenu::entries() {
    UserstateController* s = sideMenuSession();
    auto group = [](SideMenuEntry e, QList<SideMenuEntry> subs, Rx<bool>* expanded) {
        e.subItems = std::move(subs);
        e.expanded = expanded;
        return e;
    };
    // Each group shares its route with its first sub-entry, so both lead to the same page. Routes
    // are compared as text with the current route and must be spelled exactly as they are
    // registered.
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
               shell("Quotation", "/quotations"), shell("Sale-Returns", "/sale-returns"),
               page("All Sales", "/all-sales")},
              s ? &s->salesMenuExpanded : nullptr),
        group(shell("Purchases", "/purchases", IconKind::cart),
              {shell("All Purchases", "/purchases"), shell("Purchase Returns", "/purchase-returns"),
               page("Expense Purchase", "/expense-purchases"), page("E. Purchase Returns", "/expense-purchase-returns"),
               page("Landed Cost (V)", "/landed-cost-vouchers")},
              s ? &s->purchasesMenuExpanded : nullptr),
        group(shell("Inventory", "/inventry", IconKind::box),
              {shell("All Products", "/inventry"), direct("Category", ShellHooks::installed.categoryPage),
               page("Print Label", "/print-labels"), direct("Brands", ShellHooks::installed.brandsPage),
               page("Variations", "/variations"), shell("Price Groups", "/price-groups"),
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

// An empty title matches no group and so closes them all. With Sales open, a call with "Purchases"
// closes Sales and leaves the Purchases flag alone.
void SideMenu::handleCollapseOnTap(const QString& title) {
    UserstateController* s = sideMenuSession();
    if (!s) return;
    // Groups are found by caption, so these texts must equal the captions in entries(). If one
    // differed, opening that group would close it again at once, because its own header's caption
    // would no longer exempt it.
    const QList<std::pair<QString, Rx<bool>*>> groups = {{QStringLiteral("Sales"), &s->salesMenuExpanded},
                                                         {QStringLiteral("Purchases"), &s->purchasesMenuExpanded},
                                                         {QStringLiteral("Inventory"), &s->inventoryMenuExpanded},
                                                         {QStringLiteral("Accounts"), &s->accountsMenuExpanded}};
    for (const auto& [caption, open] : groups)
        if (open->value() && caption != title) open->set(false);
}

// A plain top-level entry closes all groups first. A sub-entry leaves them alone, so its group
// stays open around it.
void SideMenu::tap(const SideMenuEntry& entry, bool isSubEntry) {
    if (!isSubEntry && !entry.expanded) handleCollapseOnTap(QString());
    Navigator* nav = Navigator::instance();
    // The order decides: a page function wins over isFullPage, and only an entry with neither is
    // shown inside the shell. Without a navigator or navigation controller the tap opens nothing.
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

QPixmap SideMenu::programLogo(int height, qreal ratio) {
    QSvgRenderer renderer(QStringLiteral(":/assets/icons/icon.svg"));
    // An SVG that fails to load has an empty size; 1 by 1 stands in to avoid a division by zero. A
    // natural size of 200 by 100 at height 40 gives 80 by 40.
    const QSizeF natural = renderer.defaultSize().isEmpty() ? QSizeF(1, 1) : QSizeF(renderer.defaultSize());
    const QSize size(qRound(height * natural.width() / natural.height()), height);
    // The pixmap holds device pixels: 80 by 40 at ratio 2 becomes 160 by 80. Once the ratio is
    // set, the painter works in logical units, which is why the render below uses the unscaled
    // size.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so it must be cleared before the logo is drawn over it.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

QPixmap SideMenu::roundedCorners(const QPixmap& picture, qreal radius) {
    QPixmap out(picture.size());
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The clip is in logical units, like the painter's, so the radius looks the same on every
    // screen: 10 covers 20 device pixels at ratio 2.
    clip.addRoundedRect(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), radius, radius);
    p.setClipPath(clip);
    p.drawPixmap(0, 0, picture);
    return out;
}

QString SideMenu::supportPhone() {
    return installation::contactValue(QStringLiteral("supportPhone"));
}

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
    // Drawn once by hand below and again whenever the settings change. A missing session, an empty
    // path and a logo that cannot be had all end in a null image, so one test covers the three.
    const auto drawLogo = [logo, s] {
        const QString path = s ? s->settingsModel.value().logoPath.value_or(QString()) : QString();
        const QImage image = path.isEmpty() ? QImage() : SettingsHelper::getBusinessLogo(path);
        // The program's own logo stands in until the business's is cached.
        const QPixmap shown = image.isNull() ? programLogo(40, logo->devicePixelRatioF())
                                             : QPixmap::fromImage(image).scaledToHeight(40, Qt::SmoothTransformation);
        logo->setPixmap(roundedCorners(shown, 10));
    };
    drawLogo();
    if (s) s->settingsModel.subscribe(logo, drawLogo);
    column->addWidget(logo);

    // The location switch.
    auto* location = new QComboBox(this);
    location->setObjectName(QStringLiteral("locationSwitch"));
    location->setPlaceholderText(QStringLiteral("Select your location"));
    // Runs for a change of the list and of the selection alike, so the two may arrive in either
    // order; each run matches them afresh by id.
    auto fillLocations = [location, s] {
        if (!s) return;
        // Clearing and refilling would otherwise send out index changes that no user made.
        QSignalBlocker block(location);
        location->clear();
        // Stays -1 when no location matches, and the box then shows its placeholder.
        int current = -1;
        const QString selected = s->selectedLocation.value().id.value_or(QString());
        for (const LocationModel& l : s->allLocations.value()) {
            // count() is read before the item is added, so it is the index that item is about to
            // get: 2 for the third location. The test for an empty selection keeps a location
            // without an id from matching it.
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
    // `activated` comes only from a choice by the user, so the setCurrentIndex() in fillLocations
    // cannot come back as a switch of location.
    connect(location, &QComboBox::activated, this, [s](int index) {
        // The rows stand in the order of allLocations with none skipped, so the index leads
        // straight to the model. The range is tested against the list as it is now.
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
    // The style sheet above finds the list by this name; a different one would lose the
    // transparent background.
    m_list->setObjectName(QStringLiteral("sideMenuList"));
    scroll->setWidget(m_list);
    column->addWidget(scroll, 1);

    // The footer.
    QStringList footer{footerVersion()};
    if (!supportPhone().isEmpty()) footer << QStringLiteral("Support: ") + supportPhone();  // no empty "Support:"
    for (const QString& line : footer) {
        auto* l = new QLabel(line, this);
        l->setAlignment(Qt::AlignCenter);
        // Kept so that applyTheme() can colour the lines again.
        m_footer << l;
        column->addWidget(l);
    }
    column->addSpacing(18);

    // Must follow the creation of m_list and the footer labels: it colours the labels and builds
    // the first list through rebuild().
    applyTheme();
    // A move to another page only moves the selection: the entries stay as they were built.
    if (NavigationController* n = navigation()) n->currentRoute.subscribe(this, [this] { select(); });
    // A flag decides whether sub-entries exist at all, so a change of one needs the full rebuild.
    if (s)
        for (Rx<bool>* open :
             {&s->accountsMenuExpanded, &s->salesMenuExpanded, &s->purchasesMenuExpanded, &s->inventoryMenuExpanded})
            open->subscribe(this, [this] { rebuild(); });
}

QIcon SideMenu::entryIcon(const SideMenuEntry& entry, bool selected) {
    return makeIcon(entry.icon, selected ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor(),
                    25);
}

// The icons are tinted and the sub-entries' sheets filled in when the buttons are made, so a new
// theme needs rebuild(); select() would skip every button whose selection is unchanged.
void SideMenu::applyTheme() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ThemeHelper::getNavBarBgColor());
    setPalette(pal);
    // Quieter than the entries, still read at 4.5:1 on both themes' bars (half was 2.8:1).
    QColor faded = ThemeHelper::getUnSelectedTitleColor();
    faded.setAlphaF(0.85f);
    // The alpha is part of the colour's text only with HexArgb: 0.85 is written as D9 in front of
    // the colour, while a plain name() would drop it.
    for (QWidget* line : m_footer)
        line->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; font-weight: 600; margin-top: 5px;")
                                .arg(faded.name(QColor::HexArgb)));
    rebuild();
}

// Touches only the buttons whose state differs. Moving from "/sales" to "/users" with Sales open
// changes eight: the Sales header, its six sub-entries and Users.
void SideMenu::select() {
    const NavigationController* n = navigation();
    const QString current = n ? n->currentRoute.value() : QString();
    for (const Built& built : std::as_const(m_built)) {
        // The pointer turns null by itself once its button is destroyed.
        if (!built.button) continue;
        // An empty route never counts as selected, even when there is no navigation controller and
        // the current route is empty too.
        const bool selected = !built.route.isEmpty() && built.route == current;
        if (built.button->property("selected").toBool() == selected) continue;
        if (built.sub) {
            built.button->setProperty("selected", selected);
            built.button->setStyleSheet(subEntrySheet(selected));
        } else {
            // The cast holds because rebuild() records only EntryButtons with `sub` false. Another
            // kind of button in m_built would need a case of its own.
            static_cast<EntryButton*>(built.button.data())
                ->setSelected(selected, makeIcon(built.icon,
                                                 selected ? ThemeHelper::getSelectedIconColor()
                                                          : ThemeHelper::getUnSelectedIconColor(),
                                                 25));
        }
    }
}

void SideMenu::rebuild() {
    // Cleared first, so that select() cannot reach buttons that are on their way out.
    m_built.clear();
    // A widget takes no second layout while it has one, so the old one goes before the new one is
    // made. Deleting it leaves the widgets in place, hence the loop that follows.
    delete m_list->layout();
    // A click on a header sets a flag and can lead back here while that button is still handling
    // the click, so the widgets are deleted later instead of at once. Direct children are enough,
    // as a group's block takes its own buttons with it.
    for (QWidget* child : m_list->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) child->deleteLater();
    auto* column = new QVBoxLayout(m_list);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);
    const NavigationController* n = navigation();
    const QString current = n ? n->currentRoute.value() : QString();
    for (const SideMenuEntry& entry : entries()) {
        // For a group this is true only on the group's own page: on "/quotations" neither the
        // Sales header nor its sub-entries are drawn selected.
        const bool selected = !entry.route.isEmpty() && entry.route == current;
        if (!entry.expanded) {
            auto* button = new EntryButton(entry.title, entryIcon(entry, selected), selected, nullptr, m_list);
            connect(button, &QPushButton::clicked, this, [entry] { tap(entry, false); });
            column->addWidget(button);
            m_built.append({button, entry.route, entry.icon, false});
            continue;
        }
        // The rest of the block shows the group's page, collapsing nothing.
        const QString route = entry.route;
        auto* block = new GroupBlock(
            [route] {
                // Looked up at the click, not when the list is built.
                if (NavigationController* n = navigation()) n->navigateTo(route);
            },
            m_list);
        auto* blockColumn = new QVBoxLayout(block);
        blockColumn->setContentsMargins(0, 0, 0, 0);
        blockColumn->setSpacing(0);
        auto* button = new EntryButton(entry.title, entryIcon(entry, selected), selected, entry.expanded, block);
        blockColumn->addWidget(button);
        column->addWidget(block);
        // The header counts as a main entry here, so select() redraws it through EntryButton.
        m_built.append({button, entry.route, entry.icon, false});
        const bool open = entry.expanded->value();
        Rx<bool>* expanded = entry.expanded;
        const QString title = entry.title;
        // The header only toggles and does not navigate. The group opens before the others close,
        // and its caption exempts it from that closing; closing a group leaves the others as they
        // are.
        connect(button, &QPushButton::clicked, this, [expanded, title] {
            const bool opening = !expanded->value();
            expanded->set(opening);
            if (opening) handleCollapseOnTap(title);
        });
        // A closed group gets neither sub-entries nor the gap below, so its block is just the
        // header; opening it builds them.
        if (!open) continue;
        for (const SideMenuEntry& sub : entry.subItems) {
            auto* subButton = new QPushButton(sub.title, block);
            subButton->setObjectName(QStringLiteral("sideMenuSubEntry"));
            subButton->setCursor(Qt::PointingHandCursor);
            // While the group's page is shown, its sub-entries are drawn selected.
            subButton->setProperty("selected", selected);
            subButton->setFont(appFont(13));
            subButton->setStyleSheet(subEntrySheet(selected));
            // Carries the group's route, not the sub-entry's own, so select() changes it together
            // with its header. The icon goes unread for a sub-entry.
            m_built.append({subButton, entry.route, entry.icon, true});
            connect(subButton, &QPushButton::clicked, this, [sub] { tap(sub, true); });
            auto* indented = new QHBoxLayout;
            // Puts the text 5 to the right of the header's caption, which starts at 52. The free
            // strip on the left belongs to the block, so a click there shows the group's page.
            indented->setContentsMargins(57, 0, 0, 0);
            indented->addWidget(subButton);
            blockColumn->addLayout(indented);
        }
        blockColumn->addSpacing(7);
    }
    // Takes up the spare height, so a short list stays at the top.
    column->addStretch();
}

}  // namespace kemora::layout
