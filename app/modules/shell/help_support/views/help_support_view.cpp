/*
 * Builds the help-and-support page in a wide form and in a small one with three tabs, out of
 * shared pieces such as the contact box, the chip strip and the ticket type chooser. The texts and
 * cards are fixed samples; what changes is held in the controller. A radio writes the type there,
 * the create button calls its handler, and a request without a type comes back as a new shake key
 * that the chooser listens for. The small form's tab goes the same way round: a click sets
 * selectedTab, and the listener moves the page.
 */
#include "app/modules/shell/help_support/views/help_support_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/help_support/controllers/help_support_controller.h"
#include "app/modules/shell/help_support/views/ticket_views.h"
#include "app/modules/shell/help_support/widgets/support_widgets.h"
#include "app/modules/shell/kit/widgets/chat_widgets.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::help_support {

namespace {

// The helpers below read the theme at the moment of the call. A style sheet or label made from
// them keeps that colour until it is set again.
bool hsLight() {
    return getThemeStatus();
}
// The light ink is the same #071524 that the style sheets for white buttons spell out. Those stay
// white in a dark theme too, so they cannot take their text colour from here.
QColor hsInk() {
    return hsLight() ? QColor::fromRgba(0xFF071524) : QColor(Qt::white);
}
QColor hsSurface() {
    return hsLight() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
}
QColor hsTint() {
    return hsLight() ? QColor::fromRgba(0xFFF4F2FD) : ThemeHelper::getDarkThemeColor(3);
}

// The greeting and the avatar of both layouts take this one string, so that they agree.
QString sampleName() {
    return QStringLiteral("Ananya Rao");
}
QString supportPhone() {
    return QStringLiteral("+91 484 400 1234");
}
QString supportEmail() {
    return QStringLiteral("support@kemora.app");
}

QString lorem() {
    return QStringLiteral("Lorem ipsum dolor sit amet consectetur");
}
QString problems() {
    return QStringLiteral("When customers have problems, they open support tickets.");
}
QString issue() {
    return QStringLiteral("Experiencing home screen data issue, please assist");
}

// A ticket card that runs a function when it is clicked. The function is called without a test,
// and calling an empty std::function throws, so a real one must be passed.
class CardButton : public TicketCard {
public:
    explicit CardButton(std::function<void()> onTap, QWidget* parent) : TicketCard(parent), m_onTap(std::move(onTap)) {
        setObjectName(QStringLiteral("tappableTicketCard"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The click counts on release, and only if the pointer is still over the card: pressing
        // and then dragging off cancels it. Position and rect() are both in the card's own
        // coordinates.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// The button does not check whether a type is chosen; the controller's handler does, and so a
// click without one can start the shake. It keeps the controller as a plain pointer, so the
// controller must outlive it.
QWidget* createTicketButton(HelpSupportController* c, bool whiteOnAccent, QWidget* parent) {
    auto* b = new QPushButton(QStringLiteral("Create Ticket"), parent);
    b->setObjectName(QStringLiteral("createTicket"));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        whiteOnAccent
            ? QStringLiteral("QPushButton { background: white; color: #071524; border-radius: 6px; padding: 10px; }")
            : QStringLiteral("QPushButton { background: %1; color: white; border-radius: 6px; padding: 10px; }")
                  .arg(accentColor().name()));
    // The button is also the context of the connection, which therefore ends with it.
    QObject::connect(b, &QPushButton::clicked, b, [c] { c->createTicketHandler(); });
    return b;
}

QWidget* lockDigits(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* lock = new QLabel(box);
    lock->setObjectName(QStringLiteral("lockPicture"));
    // The pixel ratio goes along so that the picture can be drawn for the density of the screen.
    // It is read once, when the label is made.
    lock->setPixmap(iconPixmap(IconKind::lock, accentColor(), 40, lock->devicePixelRatioF()));
    row->addWidget(lock);
    for (const char* d : {"4", "7", "2", "9"}) {
        auto* tile = new QLabel(QString::fromLatin1(d), box);
        tile->setAlignment(Qt::AlignCenter);
        tile->setFixedSize(40, 40);
        tile->setFont(appFont(16, 600));
        tile->setStyleSheet(
            QStringLiteral("background: %1; color: white; border-radius: 6px;").arg(accentColor().name()));
        row->addWidget(tile);
    }
    return box;
}

// The same box serves both layouts: the wide one sets it without a border beside the questions,
// the small home page asks for the border.
QWidget* contactBox(bool bordered, QWidget* parent) {
    auto* box = filledArea(hsSurface(), parent, QStringLiteral("contactBox"));
    // The rule names the box by its id. A bare declaration would be inherited by the labels
    // inside, and each would get a border of its own.
    if (bordered)
        box->setStyleSheet(
            QStringLiteral("#contactBox { border: 1px solid rgba(128,128,128,80); border-radius: 8px; }"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 16, 16, 16);
    auto* head = new QHBoxLayout;
    auto* pic = new QLabel(box);
    pic->setObjectName(QStringLiteral("contactPicture"));
    pic->setPixmap(iconPixmap(IconKind::headset, accentColor(), 44, pic->devicePixelRatioF()));
    // Larger than the icon of 44, so a tinted tile shows around it.
    pic->setFixedSize(106, 84);
    pic->setAlignment(Qt::AlignCenter);
    pic->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(hsTint().name()));
    head->addWidget(pic);
    auto* ht = new QVBoxLayout;
    ht->addWidget(inkLabel(QStringLiteral("Contact Us"), 16, hsInk(), 600, box, true));
    ht->addWidget(inkLabel(QStringLiteral("How to deposit money"), 12, Qt::gray, 400, box, true));
    head->addLayout(ht, 1);
    column->addLayout(head);
    // Title, value and icon of each way of contact. The loop below draws a rule and a row for each
    // entry, so another way needs only another entry.
    const QList<std::tuple<QString, QString, IconKind>> rows{{"Phone", supportPhone(), IconKind::phone},
                                                             {"Email", supportEmail(), IconKind::mail}};
    for (const auto& [title, value, icon] : rows) {
        auto* line = new QFrame(box);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(QStringLiteral("color: rgba(128,128,128,80);"));
        column->addWidget(line);
        auto* r = new QHBoxLayout;
        auto* t = new QVBoxLayout;
        t->addWidget(inkLabel(title, 12, Qt::gray, 400, box, true));
        t->addWidget(inkLabel(value, 13, hsInk(), 500, box, true));
        r->addLayout(t, 1);
        auto* tile = new QLabel(box);
        tile->setFixedSize(36, 36);
        tile->setAlignment(Qt::AlignCenter);
        tile->setPixmap(iconPixmap(icon, Qt::white, 18, box->devicePixelRatioF()));
        tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px;").arg(accentColor().name()));
        r->addWidget(tile);
        column->addLayout(r);
    }
    // Beside a taller neighbour the box is stretched; the spare height gathers here and the rows
    // stay together at the top.
    column->addStretch();
    return box;
}

// A row of ten equal chips that scrolls sideways. The flag picks one of two looks: the first chip
// filled with the accent and the others tinted, or the first one outlined and the others plain
// text.
QWidget* chipStrip(bool filledFirst, QWidget* parent) {
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 10; ++i) {
        auto* chip = new QLabel(QStringLiteral("General "), inner);
        chip->setObjectName(QStringLiteral("topicChip"));
        QString style;
        // The first chip is drawn as the chosen one. In the outlined look %1 stands twice in the
        // string, and a single arg() fills both, giving border and text the same colour.
        if (i == 0)
            style = filledFirst ? QStringLiteral("background: %1; color: white;").arg(accentColor().name())
                                : QStringLiteral("border: 1px solid %1; color: %1;").arg(accentColor().name());
        else
            style = filledFirst ? QStringLiteral("background: %1; color: %2;").arg(hsTint().name(), hsInk().name())
                                : QStringLiteral("color: %1;").arg(hsInk().name());
        chip->setStyleSheet(style + QStringLiteral(" border-radius: 14px; padding: 6px 14px;"));
        row->addWidget(chip);
    }
    // Keeps the chips at the left when the strip is wider than all of them.
    row->addStretch();
    auto* scroll = plainScroll(inner, parent);
    // The height is fixed, and a vertical bar would only take room from the chips.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(44);
    return scroll;
}

QWidget* searchField(QWidget* parent) {
    return new CustomInputFormField(
        {.hintText = QStringLiteral("Search..."), .radius = 20, .prefixIcon = IconKind::search}, parent);
}

}  // namespace

// Two radios, Support and Service, wrapped in a widget that can shake. A width above 0 fixes each
// radio at that width and packs them to the left; 0 lets them share the row equally. The link with
// the controller runs both ways: a radio switched on writes the type, and a type changed elsewhere
// checks its radio. The caller gets the shaking wrapper and reaches the row through content().
ShakeWidget* makeTicketTypeChooser(HelpSupportController* c, int buttonWidth, QWidget* parent) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(15);
    // Parented to the row, because a button group is no widget and no layout would own it.
    auto* group = new QButtonGroup(content);
    // The numbers are the controller's ticket types and also become the ids in the group, so
    // group->button(type) leads straight from a type to its radio.
    const QList<std::tuple<int, QString, IconKind>> types{{1, "Support", IconKind::headset},
                                                          {2, "Service", IconKind::settings}};
    for (const auto& [value, caption, icon] : types) {
        auto* radio = new QRadioButton(caption, content);
        radio->setIcon(makeIcon(icon, hsInk(), 18));
        radio->setObjectName(QStringLiteral("ticketType%1").arg(caption));
        radio->setLayoutDirection(Qt::RightToLeft);  // the radio mark after the caption
        radio->setStyleSheet(QStringLiteral("QRadioButton { border: 1px solid rgba(128,128,128,90); border-radius: "
                                            "8px; padding: 10px; color: %1; }")
                                 .arg(hsInk().name()));
        // With a fixed width the radio gets no stretch here, and a stretch at the end of the row
        // takes the rest.
        if (buttonWidth > 0) radio->setFixedWidth(buttonWidth);
        group->addButton(radio, value);
        row->addWidget(radio, buttonWidth > 0 ? 0 : 1);
        // Before C++20 a lambda cannot capture a structured binding, so the type goes into a plain
        // int.
        const int v = value;
        // Moving from Support to Service toggles both radios, one off and one on. Only the one
        // switched on may write; the other would put the old type back.
        QObject::connect(radio, &QRadioButton::toggled, radio, [c, v](bool on) {
            if (on) c->chooseTicketType(v);
        });
    }
    // Checking one radio unchecks the other, and a click on the checked one does not clear it. So
    // the user can change the type but not return to none.
    group->setExclusive(true);
    // Shows a type the controller already holds. For 0 the group has no such id and returns null,
    // so neither radio is checked.
    if (QAbstractButton* chosen = group->button(c->ticketType.value())) chosen->setChecked(true);
    if (buttonWidth > 0) row->addStretch();
    auto* shake = new ShakeWidget(content, 500, 20, parent);
    // Each failed create re-announces the key's second part: a new shake from the beginning, even
    // when two failures share one time stamp.
    auto failures = std::make_shared<int>(0);
    // The count sits behind a shared pointer because this lambda is copied into two subscriptions,
    // and both must see the same number after the function has returned. With the stamp unchanged
    // and an empty suffix, two failures still give different keys: the stamp followed by 1, then
    // by 2.
    auto apply = [shake, c, failures] {
        shake->setShake(c->shakeTypeChooser.value(), c->shakeKey() + QString::number(*failures));
    };
    // The stamp itself has no listener here. The controller writes it before it refreshes the
    // suffix, so the key read at this point already has the new one.
    c->shakeKeySuffix.subscribe(shake, [apply, failures] {
        ++*failures;
        apply();
    });
    c->shakeTypeChooser.subscribe(shake, apply);
    // When the change came from a click, its radio is already checked. Checking it again emits no
    // toggled signal, and the round trip ends here.
    c->ticketType.subscribe(content, [group, c] {
        if (QAbstractButton* chosen = group->button(c->ticketType.value())) chosen->setChecked(true);
    });
    return shake;
}

HelpSupportView::HelpSupportView(QWidget* parent) : QWidget(parent) {
    Registry::instance().find<HelpSupportController>();
    setObjectName(QStringLiteral("helpSupport"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The forms are passed as functions that make them, not as finished widgets. The middle one of
    // the three is null: only a large and a small form are supplied.
    layout->addWidget(new ResponsiveWidget([] { return new HelpSupportLargeScreenView; }, nullptr,
                                           [] { return new HelpSupportSmallScreenView; }, this));
}

// Two panes with a thin rule between them: the ticket list at the left and the main page at the
// right, each with its own scrolling. Their stretch factors are 2 and 4, so of 1200 pixels the
// list gets about 400 and the page about 800.
HelpSupportLargeScreenView::HelpSupportLargeScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("helpSupportLarge"));
    auto* c = Registry::instance().find<HelpSupportController>();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* list = filledArea(hsSurface(), this, QStringLiteral("supportTicketList"));
    auto* lc = new QVBoxLayout(list);
    auto* head = new QHBoxLayout;
    head->addWidget(shell_kit::makeSquareBackButton(false, list));
    head->addWidget(inkLabel(QStringLiteral("Support"), 17, hsInk(), 600, list, true), 1);
    lc->addLayout(head);
    auto* cards = new QWidget;
    auto* cc = new QVBoxLayout(cards);
    cc->setContentsMargins(0, 0, 0, 0);
    cc->setSpacing(10);
    // The cards are samples and their function captures nothing, so each opens the same kind of
    // details page.
    for (int i = 0; i < 15; ++i)
        cc->addWidget(new CardButton(
            [] {
                // Without a navigator the click does nothing. The result of push() is held only
                // until the handler returns, and nothing here uses it.
                if (Navigator* nav = Navigator::instance())
                    auto opening = nav->push([] { return new TicketDetailsView; });
            },
            cards));
    // The stretch gives the cards all the height under the heading, so the heading stays in place
    // while they scroll.
    lc->addWidget(plainScroll(cards, list), 1);
    row->addWidget(list, 2);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setStyleSheet(QStringLiteral("color: rgba(128,128,128,80);"));
    row->addWidget(divider);

    auto* main = new QWidget;
    auto* mc = new QVBoxLayout(main);
    mc->setContentsMargins(20, 16, 20, 16);
    mc->setSpacing(16);
    auto* header = new QHBoxLayout;
    auto* ht = new QVBoxLayout;
    ht->addWidget(inkLabel(QStringLiteral("Support Tickets"), 20, hsInk(), 600, main, true));
    ht->addWidget(inkLabel(problems(), 12, Qt::gray, 400, main, true));
    header->addLayout(ht, 1);
    auto* hello = new QVBoxLayout;
    hello->addWidget(inkLabel(QStringLiteral("Hello  👋"), 12, Qt::gray, 400, main, true));
    hello->addWidget(inkLabel(sampleName(), 14, hsInk(), 600, main, true));
    header->addLayout(hello);
    header->addWidget(getAvathar(sampleName(), main));
    mc->addLayout(header);

    auto* light = filledArea(hsTint(), main, QStringLiteral("lockBanner"));
    auto* lr = new QHBoxLayout(light);
    lr->setContentsMargins(20, 20, 20, 20);
    auto* lt = new QVBoxLayout;
    lt->addWidget(inkLabel(lorem(), 17, hsInk(), 600, light, true));
    lt->addWidget(inkLabel(problems(), 12, Qt::gray, 400, light, true));
    lr->addLayout(lt, 1);
    lr->addWidget(lockDigits(light));
    mc->addWidget(light);

    auto* accent = filledArea(accentColor(), main, QStringLiteral("accentBanner"));
    auto* ar = new QHBoxLayout(accent);
    ar->setContentsMargins(20, 20, 20, 20);
    auto* at = new QVBoxLayout;
    at->addWidget(inkLabel(QStringLiteral("How Can You Help You"), 18, Qt::white, 600, accent, true));
    at->addWidget(inkLabel(problems(), 12, Qt::white, 400, accent, true));
    ar->addLayout(at, 1);
    // The chooser stands on a surface of its own inside the accent banner, which is why the create
    // button below takes its accent-filled look.
    auto* chooserBox = filledArea(hsSurface(), accent, QStringLiteral("chooserBox"));
    auto* cb = new QVBoxLayout(chooserBox);
    cb->setContentsMargins(14, 14, 14, 14);
    cb->addWidget(makeTicketTypeChooser(c, 180, chooserBox));
    cb->addWidget(createTicketButton(c, false, chooserBox));
    ar->addWidget(chooserBox);
    mc->addWidget(accent);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(16);
    auto* faq = filledArea(hsSurface(), main, QStringLiteral("faqBox"));
    auto* fc = new QVBoxLayout(faq);
    fc->setContentsMargins(16, 16, 16, 16);
    fc->addWidget(inkLabel(QStringLiteral("Frequently Asked Questions"), 16, hsInk(), 600, faq, true));
    fc->addWidget(searchField(faq));
    fc->addWidget(chipStrip(false, faq));
    for (const char* q :
         {"What Is the process refund ticket", "How do tickets get issued", "What Is the process refund ticket"})
        fc->addWidget(new MyExpansionTile(QString::fromLatin1(q), {}, faq));
    fc->addStretch();
    // The questions get two parts of the width and the contact box one.
    boxes->addWidget(faq, 2);
    boxes->addWidget(contactBox(false, main), 1);
    mc->addLayout(boxes);
    // On a tall window the spare height goes below the boxes and does not pull the sections apart.
    mc->addStretch();
    row->addWidget(plainScroll(main, this), 4);
}

// Three pages in a stack above a bar of tabs. The controller's selectedTab decides which one
// shows; neither the stack nor the buttons hold a choice of their own.
HelpSupportSmallScreenView::HelpSupportSmallScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("helpSupportSmall"));
    auto* c = Registry::instance().find<HelpSupportController>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("helpSupportPages"));
    // The order must match the tabs list below and the meaning of selectedTab, since all three are
    // joined by index alone: 0 home, 1 tickets, 2 questions.
    pages->addWidget(new HelpSupportSmallScreenHome);
    pages->addWidget(new TicketsSmallScreenView);
    pages->addWidget(new FaqSmallScreenView);
    column->addWidget(pages, 1);
    auto* bar = filledArea(hsSurface(), this, QStringLiteral("helpSupportTabs"));
    bar->setFixedHeight(60);
    auto* br = new QHBoxLayout(bar);
    br->setContentsMargins(0, 0, 0, 0);
    QList<QToolButton*> items;
    // Each entry has its icon, and its filled form while it is the page shown.
    const QList<std::pair<QString, IconKind>> tabs{
        {"Home", IconKind::grid}, {"Tickets", IconKind::ticket}, {"Faqs", IconKind::chat}};
    for (int i = 0; i < tabs.size(); ++i) {
        auto* item = new QToolButton(bar);
        item->setText(tabs[i].first);
        item->setObjectName(QStringLiteral("tab%1").arg(tabs[i].first));
        item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        item->setIconSize(QSize(22, 22));
        // Expanding both ways, together with the equal stretch, makes each tab fill its third of
        // the bar, so the whole area can be clicked.
        item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        item->setAutoRaise(true);
        item->setCursor(Qt::PointingHandCursor);
        // Only the controller is told. The page and the look of the tabs change through the
        // listener, so a tab set from elsewhere has the same effect as a click.
        connect(item, &QToolButton::clicked, this, [c, i] { c->selectedTab.set(i); });
        br->addWidget(item, 1);
        items << item;
    }
    column->addWidget(bar);
    // The lists of buttons and tabs are captured by value: they are locals of the constructor, and
    // this runs long after it has returned.
    auto follow = [pages, items, tabs, c] {
        // A value outside the three pages shows the nearest one, 5 the questions and -1 home. The
        // controller's value is left as it is.
        const int tab = std::clamp(c->selectedTab.value(), 0, 2);
        pages->setCurrentIndex(tab);
        // All the tabs are styled again on each change, so the one just left loses its active look
        // without anyone having to remember which it was.
        for (int i = 0; i < items.size(); ++i) {
            const bool active = i == tab;
            items[i]->setIcon(makeIcon(tabs[i].second, active ? hsInk() : QColor(Qt::gray), 22,
                                       active ? IconStyle::solid : IconStyle::outline));
            items[i]->setProperty("activeTab", active);
            items[i]->setStyleSheet(
                active
                    ? QStringLiteral("QToolButton { color: %1; font-weight: 600; border: none; }").arg(hsInk().name())
                    : QStringLiteral("QToolButton { color: grey; border: none; }"));
        }
    };
    c->selectedTab.subscribe(this, follow);
    // Icons and styles are set only in there, so this first run gives the bar its look and opens
    // the tab the controller already holds.
    follow();
}

// The small form's first tab: a scrolling column under a bar that stays put. The bar is a child of
// the page and not of the column, and no layout places it, so the event filter at the end has to.
HelpSupportSmallScreenHome::HelpSupportSmallScreenHome(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("helpSupportHome"));
    auto* c = Registry::instance().find<HelpSupportController>();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(14);
    // The collapsing header: 200 high at the top of the page, its bar (56 high) pinned over the page
    // while the rest of the header scrolls away under it.
    constexpr int expandedHeight = 200, collapsedHeight = 56;
    auto* header = filledArea(hsTint(), inner, QStringLiteral("homeHeader"));
    header->setFixedHeight(expandedHeight);
    auto* hc = new QVBoxLayout(header);
    // The top margin equals the height of the bar, which covers that part of the header. Of the
    // 200 pixels 56 go to it and 8 to the bottom margin, leaving 136 for the texts and the digits.
    hc->setContentsMargins(16, collapsedHeight, 16, 8);
    hc->setSpacing(4);
    hc->addWidget(inkLabel(lorem(), 17, hsInk(), 600, header, true));
    hc->addWidget(inkLabel(issue(), 12, Qt::gray, 400, header, true));
    hc->addWidget(lockDigits(header));
    hc->addStretch();
    column->addWidget(header);
    auto* pinned = filledArea(hsTint(), this, QStringLiteral("homeHeaderBar"));
    pinned->setFixedHeight(collapsedHeight);
    auto* bar = new QHBoxLayout(pinned);
    bar->setContentsMargins(16, 6, 16, 6);
    // The page is one of its own over the shell, and a desktop window has no system back gesture:
    // its bar keeps the way back.
    bar->addWidget(shell_kit::makeSquareBackButton(false, pinned));
    auto* hello = new QVBoxLayout;
    hello->setSpacing(0);
    hello->addWidget(inkLabel(QStringLiteral("Hello  👋"), 12, Qt::gray, 400, pinned, true));
    hello->addWidget(inkLabel(sampleName(), 15, hsInk(), 600, pinned, true));
    bar->addLayout(hello, 1);
    bar->addWidget(getAvatharCustomSize(sampleName(), 34, 15, pinned));
    // The side margins belong to this inner layout and not to the column, so the header above can
    // reach both edges.
    auto* pad = new QVBoxLayout;
    pad->setContentsMargins(14, 0, 14, 0);
    pad->setSpacing(14);
    pad->addWidget(new TicketSlider(inner));
    auto* accent = filledArea(accentColor(), inner, QStringLiteral("accentBanner"));
    auto* ac = new QVBoxLayout(accent);
    ac->setContentsMargins(16, 16, 16, 16);
    ac->addWidget(inkLabel(QStringLiteral("How Can You Help You"), 16, Qt::white, 600, accent, true));
    ac->addWidget(inkLabel(issue(), 12, Qt::white, 400, accent, true));
    // Width 0: on a narrow page the two radios share the row.
    auto* chooser = makeTicketTypeChooser(c, 0, accent);
    chooser->content()->setStyleSheet(
        QStringLiteral("QRadioButton { background: white; color: #071524; border-radius: 8px; padding: 10px; }"));
    ac->addWidget(chooser);
    ac->addWidget(createTicketButton(c, hsLight(), accent));
    pad->addWidget(accent);
    pad->addWidget(contactBox(true, inner));
    column->addLayout(pad);
    column->addStretch();
    layout->addWidget(plainScroll(inner, this));
    // The bar stays across the top of the page, over the scrolled content.
    struct Pin : QObject {
        // The bar is held as a plain pointer; it is a child of the same page that owns this
        // filter.
        QWidget* bar;
        Pin(QWidget* owner, QWidget* b) : QObject(owner), bar(b) {}
        bool eventFilter(QObject* watched, QEvent* e) override {
            // A resize brings a new width, and showing places the bar for the first time. By the
            // time the resize event arrives the page already reports its new size.
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
                auto* page = static_cast<QWidget*>(watched);
                // On a page 390 wide the bar covers 390 by 56 from the top left corner; its height
                // was fixed above and is only read back.
                bar->setGeometry(0, 0, page->width(), bar->height());
                // The scroll area was added to the page after the bar, and later children lie on
                // top, so without this the content would cover it.
                bar->raise();
            }
            // The filter only watches: false lets the page handle the event as usual.
            return false;
        }
    };
    // Installed in the constructor, before the page can be shown, so the first show event is
    // caught too. The page is the filter's parent and deletes it.
    installEventFilter(new Pin(this, pinned));
}

FaqSmallScreenView::FaqSmallScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("faqSmall"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("Faq"), this, false, false);
    layout->addWidget(s.page);
    // The column inside brings its own margins. Without these at 0 the scroll area would stop
    // short of the page's edges.
    s.body->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(14, 12, 14, 12);
    column->addWidget(searchField(inner));
    column->addWidget(chipStrip(true, inner));
    for (int i = 0; i < 5; ++i) {
        // Made without a parent, since the tile that is to hold it does not exist yet; it is
        // handed over in the next statement.
        auto* answer = inkLabel(TicketCard::lorem(), 12, Qt::gray, 400, nullptr, true);
        auto* tile = new MyExpansionTile(QStringLiteral("What Try and bey srvice"), {answer}, inner);
        // Named by id for the same reason as in the contact box: the border goes around the tile
        // and not around the labels inside.
        tile->setStyleSheet(
            QStringLiteral("#expansionTile { border: 1px solid rgba(128,128,128,80); border-radius: 8px; }"));
        column->addWidget(tile);
    }
    // Keeps the tiles at their own height at the top when they do not fill the page.
    column->addStretch();
    s.body->addWidget(plainScroll(inner, s.page));
}

}  // namespace kemora::help_support
