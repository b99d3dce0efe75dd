/*
 * Draws the orders screen as layers of widgets around one shared OrdersController, which holds the
 * lists, the paging figures and the selected tabs. OrdersView picks a layout for the window size,
 * the layout puts two permission-gated pages in a stack, and each page picks a large or small form
 * built around a lazy card grid. Taps call the controller, and subscriptions to its fields then
 * redraw tabs, cards, counts and footers. A card page must create its grid before it calls
 * followOrders or followKots, because both fill the grid at once.
 */
#include "app/modules/point_of_sale/orders/views/orders_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/orders/widgets/order_cards.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kemora::orders {

// The layouts and the card pages look the controller up through this function, so they share one
// instance and can be built even when the route's binding has not run. Registration happens only
// when none is present; a second call returns the same controller with its lists and selected
// tabs.
OrdersController* ordersController() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<OrdersController>(&point_of_sale_kit::newOrdersController, Scope::Session);
    return r.find<OrdersController>();
}

namespace {

// oneColumn wins over twoColumn. The small screen passes (true, false) and gets 1, the medium one
// (false, true) gets 2, and the large one (false, false) gets 4.
int ticketColumns(bool oneColumn, bool twoColumn) {
    return oneColumn ? 1 : twoColumn ? 2 : 4;
}

QWidget* ordersBackControl(QWidget* parent) {
    auto* back = new FormIconButton(
        IconKind::chevronLeft, [] { navigatorBack(); }, {}, parent);
    back->setObjectName(QStringLiteral("backButton"));
    return back;
}

// The indexes of the orders that the signed-in user may see as cards, in list order.
QList<int> visibleOrderIndexes(const OrdersController* c) {
    // The result holds positions in the full list, not orders: with five orders of which the
    // second and fourth may not be opened, it is 0, 2, 4. The positions are stale once the list
    // changes, so showOrderCards works them out again at each refill.
    QList<int> out;
    for (int i = 0; i < int(c->orders.size()); ++i)
        if (OrdersController::mayOpenOrder(c->orders.at(i))) out << i;
    return out;
}

// The figures are read once, when the pager is built, so followOrders makes a new pager for each
// paging change. The callback holds a QPointer because the controller has session scope and can go
// while the pager still stands; a tap then does nothing.
QWidget* ordersPager(OrdersController* controller) {
    QPointer<OrdersController> c(controller);
    auto* pager = new PaginationWidgetV2(pagingFigures(*controller), [c](int page, int size) {
        if (c) c->getDataPagination(page, size);
    });
    pager->setObjectName(QStringLiteral("ordersPager"));
    return pager;
}

// The tickets have paging fields of their own, apart from those pagingFigures reads for the
// orders, so they are passed one by one, with the limit as text. A page change goes to
// getDataKotPagination, not to getDataPagination.
QWidget* kotPager(OrdersController* controller) {
    QPointer<OrdersController> c(controller);
    auto* pager = new PaginationWidgetV2({.from = controller->kotFrom(),
                                          .to = controller->kotTo(),
                                          .totalDocs = controller->kotTotalDocs(),
                                          .pageNo = controller->kotPageNo(),
                                          .limit = QString::number(controller->kotLimit()),
                                          .totalPages = controller->kotTotalPages()},
                                         [c](int page, int size) {
                                             if (c) c->getDataKotPagination(page, size);
                                         });
    pager->setObjectName(QStringLiteral("kotPager"));
    return pager;
}

// "Orders" and "Kot", the selected one in the primary colour; a tap only selects the tab.
QList<TabBarButton*> mainTabs(OrdersController* controller, QHBoxLayout* row, QWidget* owner) {
    QPointer<OrdersController> c(controller);
    QList<TabBarButton*> tabs;
    const QStringList titles{QStringLiteral("Orders"), QStringLiteral("Kot")};
    for (int i = 0; i < 2; ++i) {
        auto* tab = new TabBarButton(titles.at(i), Qt::transparent, owner);
        tab->setObjectName(i == 0 ? QStringLiteral("ordersTab") : QStringLiteral("kotTab"));
        // The click writes only the index. The colours follow through the subscription below, and
        // the visible page through the one in mainBody, so both depend on 0 meaning orders and 1
        // meaning tickets.
        QObject::connect(tab, &QAbstractButton::clicked, tab, [c, i] {
            if (c) c->selectedTab.set(i);
        });
        row->addWidget(tab);
        tabs << tab;
    }
    // Colour is how a TabBarButton knows its state: the primary colour makes it draw as selected,
    // transparent as plain. The direct call after subscribing paints the starting tab, and later
    // changes come through the subscription.
    auto paint = [c, tabs] {
        if (!c) return;
        for (int i = 0; i < tabs.size(); ++i)
            tabs.at(i)->setColor(c->selectedTab() == i ? ThemeHelper::primaryColor() : QColor(Qt::transparent));
    };
    controller->selectedTab.subscribe(owner, paint);
    paint();
    return tabs;
}

// The body: the pages of the screen size, the selected one shown, the loading overlay over them.
QStackedWidget* mainBody(OrdersController* c, OrdersScreenSize size, QWidget* owner) {
    auto* stack = new QStackedWidget(owner);
    stack->setObjectName(QStringLiteral("ordersPages"));
    // The order of the list sets the stack index, which must match the tab index: 0 for the order
    // page, 1 for the ticket page. addWidget also takes ownership of the pages, which arrive
    // without a parent.
    for (QWidget* page : ordersScreenPages(size)) stack->addWidget(page);
    // The index is clamped to the two pages, so a selectedTab of -1 shows page 0 and one of 4
    // shows page 1, where the stack would otherwise get an index it has no page for.
    auto show = [stack, c] { stack->setCurrentIndex(qBound(0, c->selectedTab(), 1)); };
    c->selectedTab.subscribe(stack, show);
    show();
    // The overlay is a child of the stack but is not added with addWidget, so it does not count as
    // a page and the indexes stay 0 and 1.
    new kemora::LoadingOverlay(c->isLoading, stack);
    return stack;
}

// The arguments for the point of sale page are asked for at the tap, not when the button is built,
// so they belong to the moment the page opens.
IconButtonV2* posButton(OrdersController* controller, QWidget* parent) {
    QPointer<OrdersController> c(controller);
    auto* pos = new IconButtonTo(
        withOpacity(ThemeHelper::primaryColor(), 0.1), inkColor(), ThemeHelper::primaryColor(),
        [c] {
            if (c) c->navigate(QStringLiteral("/pos-v2"), OrdersController::newOrderPosArguments());
        },
        {.title = QStringLiteral("POS"), .icon = IconKind::cart, .gap = 6, .horizontalPadding = 12, .showBorder = true},
        parent);
    pos->setObjectName(QStringLiteral("posButton"));
    return pos;
}

// The thin rule under a bar.
QWidget* ordersRule(QWidget* parent) {
    auto* rule = new QWidget(parent);
    rule->setFixedHeight(1);
    // HexArgb keeps the alpha in the colour's name. The default form of name() drops it, and the
    // rule would then be drawn at full strength instead of 12 percent.
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    return rule;
}

// An order page follows the orders (the count and the cards) and the paging (the footer).
void followOrders(OrdersController* c, kemora::LazyCardGrid* cards, CustomText* total, std::function<void()> showCards,
                  QWidget* owner) {
    auto count = [c, total] { total->setText(QStringLiteral("Total Orders: ") + QString::number(c->orders.size())); };
    c->orders.subscribe(owner, [count, showCards] {
        count();
        showCards();
    });
    // The list and the paging are followed separately, so a change of the figures alone replaces
    // the footer without refilling the cards. The three calls at the end set up the first state,
    // as the subscriptions serve later changes.
    onPagingChanged(*c, owner, [c, cards] { cards->setFooter(ordersPager(c)); });
    count();
    showCards();
    cards->setFooter(ordersPager(c));
}

// The cards of the orders the signed-in user may open.
template <class Card>
void showOrderCards(OrdersController* controller, kemora::LazyCardGrid* cards) {
    QPointer<OrdersController> c(controller);
    const QList<int> shown = visibleOrderIndexes(controller);
    // The grid may ask for a card after the list has changed, so the index is checked against the
    // stored positions and the position against the present list. With positions 0, 2, 4 and a
    // list cut to three orders, card 2 points at position 4 and yields null instead of reading
    // past the end.
    cards->setCards(int(shown.size()), [c, shown](int i) -> QWidget* {
        if (!c || i >= shown.size() || shown.at(i) >= c->orders.size()) return nullptr;
        return new Card(c->orders.at(shown.at(i)), c);
    });
}

// A ticket page follows the tickets (the cards) and their paging (the footer).
void followKots(OrdersController* c, kemora::LazyCardGrid* cards, std::function<void()> showCards, QWidget* owner) {
    c->kots.subscribe(owner, showCards);
    // Each of the six paging fields has its own subscription, so a load that changes several of
    // them may rebuild the footer several times. A paging field added to kotPager belongs in this
    // list too, or its changes would not reach the footer.
    for (const RxBase* field : std::initializer_list<const RxBase*>{&c->kotFrom, &c->kotTo, &c->kotTotalDocs,
                                                                    &c->kotPageNo, &c->kotLimit, &c->kotTotalPages})
        field->subscribe(owner, [c, cards] { cards->setFooter(kotPager(c)); });
    showCards();
    cards->setFooter(kotPager(c));
}

// Tickets are not filtered one by one as orders are, so the card index is the list index. The
// bounds check covers a list that has shrunk since the grid was filled, and oneColumn reaches the
// card as its compact flag.
template <class Card>
void showKotCards(OrdersController* controller, kemora::LazyCardGrid* cards, bool oneColumn) {
    QPointer<OrdersController> c(controller);
    cards->setCards(int(controller->kots.size()), [c, oneColumn](int i) -> QWidget* {
        if (!c || i >= c->kots.size()) return nullptr;
        return new Card(c->kots.at(i), oneColumn);
    });
}

}  // namespace

// The large size leaves both flags false. Each call builds two new pages without a parent,
// whichever tab is selected, and the caller has to put them in a parent in this order.
QList<QWidget*> ordersScreenPages(OrdersScreenSize size) {
    const bool one = size == OrdersScreenSize::small;
    const bool two = size == OrdersScreenSize::medium;
    auto* orders = new PermissionCheckerView({QStringLiteral("View Orders")}, new OrderPageView(one, two), false);
    orders->setObjectName(QStringLiteral("orderPageGate"));
    auto* kots = new PermissionCheckerView({QStringLiteral("View Kot")}, new KotView(one, two), one);
    kots->setObjectName(QStringLiteral("kotPageGate"));
    return {orders, kots};
}

// ---- screen -----------------------------------------------------------------------------------------

OrdersView::OrdersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OrdersView"));
    ordersController();  // the first look-up builds it: its first loads start now
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // ResponsiveWidget gets functions that build a layout, not finished layouts. Tabs, lists and
    // paging sit in the controller, so a layout built later starts from the same selection as the
    // one before it.
    column->addWidget(new ResponsiveWidget([] { return new OrderLargeScreenView(false); },
                                           [] { return new OrderLargeScreenView(true); },
                                           [] { return new OrdersSmallScreenView; }, this));
}

OrderLargeScreenView::OrderLargeScreenView(bool medium, QWidget* parent) : QWidget(parent), m_c(ordersController()) {
    setObjectName(medium ? QStringLiteral("ordersMedium") : QStringLiteral("ordersLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ordersBar"));
    bar->setFixedHeight(50);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(4);
    row->addWidget(ordersBackControl(bar));
    mainTabs(m_c, row, bar);
    row->addStretch(1);
    row->addWidget(topButtons());
    column->addWidget(bar);
    column->addWidget(ordersRule(this));
    // The body takes all the height that the bar and the rule leave: in a window 800 high that is
    // 800 - 50 - 1 = 749.
    column->addWidget(mainBody(m_c, medium ? OrdersScreenSize::medium : OrdersScreenSize::large, this), 1);
}

QWidget* OrderLargeScreenView::topButtons() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(posButton(m_c, box));
    QPointer<OrdersController> c(m_c);
    auto* refresh = new RefreshButton(
        [c] {
            if (c) c->refreshAll();
        },
        true, box);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    row->addWidget(refresh);
    return box;
}

// This layout differs from the large one in a lower bar (48 instead of 50), no "POS" button and no
// rule under the bar. Tabs and body come from the same helpers, so a change there reaches both
// layouts.
OrdersSmallScreenView::OrdersSmallScreenView(QWidget* parent) : QWidget(parent), m_c(ordersController()) {
    setObjectName(QStringLiteral("ordersSmall"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(48);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(2);
    row->addWidget(ordersBackControl(bar));
    mainTabs(m_c, row, bar);
    row->addStretch(1);
    QPointer<OrdersController> c(m_c);
    auto* refresh = new RefreshButtonMobile(
        [c] {
            if (c) c->refreshAll();
        },
        bar);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    row->addWidget(refresh);
    column->addWidget(bar);
    column->addWidget(mainBody(m_c, OrdersScreenSize::small, this), 1);
}

// ---- order page -------------------------------------------------------------------------------------

OrderPageView::OrderPageView(bool oneColumn, bool twoColumn, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The two flags come from the screen size of the outer layout and are handed on to whichever
    // form is picked here. The middle place is null because the order page has no separate medium
    // form.
    column->addWidget(new ResponsiveWidget([=] { return new OrderPageLargeView(oneColumn, twoColumn); }, nullptr,
                                           [=] { return new OrderPageSmallView(oneColumn, twoColumn); }, this));
}

// m_cards stays null here. Each derived constructor creates the grid itself, as the columns and
// the card height differ from page to page.
OrdersCardPage::OrdersCardPage(QWidget* parent) : QWidget(parent), m_c(ordersController()) {}

// The flags have no names because this form does not use them: its grid has three columns on every
// screen size. They remain in the signature so that both forms are built with the same arguments.
OrderPageLargeView::OrderPageLargeView(bool, bool, QWidget* parent) : OrdersCardPage(parent) {
    setObjectName(QStringLiteral("orderPageLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 6);
    column->setSpacing(10);
    auto* row = new QHBoxLayout;
    QPointer<OrdersController> c(m_c);
    auto* segments = new SegmentedControlWithActions(m_c->orderTypes, m_c->selectedOrderTab(), [c](int i) {
        if (c) c->filterHandle(i);
    });
    segments->setObjectName(QStringLiteral("orderTabs"));
    // The control is created with the current tab, and this subscription brings later changes of
    // selectedOrderTab back into it, including those that did not start with a tap on this
    // control.
    m_c->selectedOrderTab.subscribe(segments, [segments, c] {
        if (c) segments->setSelectedIndex(c->selectedOrderTab());
    });
    row->addWidget(segments);
    row->addStretch(1);
    auto* refresh = new RefreshButton(
        [c] {
            if (c) c->refreshAll();
        },
        false, this);
    refresh->setObjectName(QStringLiteral("pageRefreshButton"));
    row->addWidget(refresh);
    auto* total = new CustomText(QString(), {.size = 16, .weight = 600}, this);
    total->setObjectName(QStringLiteral("totalOrders"));
    row->addWidget(total);
    column->addLayout(row);
    // The grid's card height must equal the one OrderDetailsCard fixes for itself, so both use
    // kLargeHeight. The grid also has to exist before followOrders below, which runs showCards
    // straight away.
    m_cards = new kemora::LazyCardGrid(3, OrderDetailsCard::kLargeHeight, 12, this);
    m_cards->setObjectName(QStringLiteral("orderCards"));
    column->addWidget(m_cards, 1);
    followOrders(
        m_c, m_cards, total, [this] { showCards(); }, this);
}

void OrderPageLargeView::showCards() {
    showOrderCards<OrderDetailsCard>(m_c, m_cards);
}

OrderPageSmallView::OrderPageSmallView(bool oneColumn, bool twoColumn, QWidget* parent) : OrdersCardPage(parent) {
    setObjectName(QStringLiteral("orderPageSmall"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 4);
    column->setSpacing(0);
    auto* strip = new QHBoxLayout;
    strip->setSpacing(0);
    QPointer<OrdersController> c(m_c);
    QList<MainTabButton*> tabs;
    // One tab is made for each entry of orderTypes as it stands now, and the tab's position is
    // what filterHandle receives. With a single entry, that tab is both first and last.
    for (int i = 0; i < m_c->orderTypes.size(); ++i) {
        auto* tab = new MainTabButton(
            m_c->selectedOrderTab() == i, m_c->orderTypes.at(i),
            {.height = 30, .titleSize = 12, .isFirst = i == 0, .isLast = i == m_c->orderTypes.size() - 1}, this);
        tab->setObjectName(QStringLiteral("orderTab"));
        // With the width hint ignored and an equal stretch, the tabs share the strip evenly
        // whatever their captions: four tabs on 360 pixels get 90 each. With the hint in force,
        // long captions would take more room.
        tab->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(tab, &QAbstractButton::clicked, this, [c, i] {
            if (c) c->filterHandle(i);
        });
        strip->addWidget(tab, 1);
        tabs << tab;
    }
    m_c->selectedOrderTab.subscribe(this, [tabs, c] {
        if (!c) return;
        for (int i = 0; i < tabs.size(); ++i) tabs.at(i)->setSelected(c->selectedOrderTab() == i);
    });
    column->addLayout(strip);
    if (oneColumn) {
        column->addSpacing(5);
    } else {
        column->addSpacing(6);
        column->addWidget(ordersRule(this));
    }
    auto* total = new CustomText(QString(), {.size = oneColumn ? 15.0 : 20.0, .weight = 600}, this);
    total->setObjectName(QStringLiteral("totalOrders"));
    total->setContentsMargins(0, 6, 0, 6);
    column->addWidget(total);
    // showCards fills this grid with OrderDetailsCardSmall, so the height reserved is
    // kSmallHeight. The columns follow the screen size here, unlike in the large form.
    m_cards = new kemora::LazyCardGrid(ticketColumns(oneColumn, twoColumn), OrderDetailsCard::kSmallHeight, 10, this);
    m_cards->setObjectName(QStringLiteral("orderCards"));
    column->addWidget(m_cards, 1);
    followOrders(
        m_c, m_cards, total, [this] { showCards(); }, this);
}

void OrderPageSmallView::showCards() {
    showOrderCards<OrderDetailsCardSmall>(m_c, m_cards);
}

// ---- ticket page ------------------------------------------------------------------------------------

KotView::KotView(bool oneColumn, bool twoColumn, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([=] { return new KotLargeScreenView(oneColumn, twoColumn); }, nullptr,
                                           [=] { return new KotSmallScreenView(oneColumn, twoColumn); }, this));
}

namespace {

// The index given to kotFilterHandle is 0 for "Ongoing" and 1 for "Past". Each tab gets its
// starting state in its constructor, so no first paint call is needed as in mainTabs; the
// subscription handles the changes after that.
void kotTabs(OrdersController* controller, QHBoxLayout* row, int width, QWidget* owner) {
    QPointer<OrdersController> c(controller);
    QList<MainTabButton*> tabs;
    const QStringList titles{QStringLiteral("Ongoing"), QStringLiteral("Past")};
    for (int i = 0; i < 2; ++i) {
        auto* tab = new MainTabButton(controller->selectedKotTab() == i, titles.at(i),
                                      {.width = width, .isFirst = i == 0, .isLast = i == 1}, owner);
        tab->setObjectName(i == 0 ? QStringLiteral("kotOngoingTab") : QStringLiteral("kotPastTab"));
        QObject::connect(tab, &QAbstractButton::clicked, tab, [c, i] {
            if (c) c->kotFilterHandle(i);
        });
        row->addWidget(tab);
        tabs << tab;
    }
    controller->selectedKotTab.subscribe(owner, [tabs, c] {
        if (!c) return;
        for (int i = 0; i < tabs.size(); ++i) tabs.at(i)->setSelected(c->selectedKotTab() == i);
    });
}

}  // namespace

KotLargeScreenView::KotLargeScreenView(bool oneColumn, bool twoColumn, QWidget* parent)
    : OrdersCardPage(parent), m_oneColumn(oneColumn) {
    setObjectName(QStringLiteral("kotPageLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 6);
    column->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    kotTabs(m_c, row, 150, this);
    row->addStretch(1);
    // The field works on kotSearchController, a member of the controller, so kotSearchHandle needs
    // no argument and the field must not outlive the controller. The button below starts the
    // search.
    auto* search = new CustomInputFormField(
        {.controller = &m_c->kotSearchController, .hintText = QStringLiteral("Enter Kot/Batch no")}, this);
    search->setObjectName(QStringLiteral("kotSearch"));
    // Its width gives way on a narrow window rather than widening the page.
    search->setMaximumWidth(oneColumn ? 200 : 300);
    search->setMinimumWidth(120);
    search->setFixedHeight(40);
    search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Ten shares against the single one of the stretch before it let the field grow first, up to
    // its maximum of 200 or 300, while the stretch takes the rest and keeps the search at the
    // right.
    row->addWidget(search, 10);
    row->addSpacing(8);
    QPointer<OrdersController> c(m_c);
    auto* go = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                 .titleColor = QColor(Qt::white),
                                 .onTap =
                                     [c] {
                                         if (c) c->kotSearchHandle();
                                     },
                                 .title = QStringLiteral("Search"),
                                 .horizontalPadding = 16,
                                 .verticalPadding = 10},
                                this);
    go->setObjectName(QStringLiteral("kotSearchButton"));
    row->addWidget(go);
    column->addLayout(row);
    // heightFor gets the same two flags as the cards, so the grid reserves the height each card
    // sets: the compact one with one column, else the full one.
    m_cards = new kemora::LazyCardGrid(ticketColumns(oneColumn, twoColumn), KotDetailsCard::heightFor(oneColumn, false),
                                       12, this);
    m_cards->setObjectName(QStringLiteral("kotCards"));
    column->addWidget(m_cards, 1);
    followKots(
        m_c, m_cards, [this] { showCards(); }, this);
}

void KotLargeScreenView::showCards() {
    showKotCards<KotDetailsCard>(m_c, m_cards, m_oneColumn);
}

KotSmallScreenView::KotSmallScreenView(bool oneColumn, bool twoColumn, QWidget* parent)
    : OrdersCardPage(parent), m_oneColumn(oneColumn) {
    setObjectName(QStringLiteral("kotPageSmall"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 4);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    kotTabs(m_c, row, 100, this);
    row->addStretch(1);
    column->addLayout(row);
    // With small set to true, heightFor returns kSmallHeight whatever oneColumn says. The flag
    // still matters, as it sets the column count and the compact look of the cards.
    m_cards = new kemora::LazyCardGrid(ticketColumns(oneColumn, twoColumn), KotDetailsCard::heightFor(oneColumn, true),
                                       10, this);
    m_cards->setObjectName(QStringLiteral("kotCards"));
    column->addWidget(m_cards, 1);
    followKots(
        m_c, m_cards, [this] { showCards(); }, this);
}

void KotSmallScreenView::showCards() {
    showKotCards<KotDetailsCardSmall>(m_c, m_cards, m_oneColumn);
}

}  // namespace kemora::orders
