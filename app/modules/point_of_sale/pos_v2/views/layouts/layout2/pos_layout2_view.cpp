/*
 * Draws the till as product grid, categories and cart, with the state kept in PosV2Controller.
 * Wide windows show the three side by side; narrow ones show the cart and push a separate product
 * page. Taps call controller handlers, and the views redraw from the controller values they
 * subscribe to, so a handler does not touch widgets directly. Products and cart lines are drawn
 * incrementally: the grid builds cards as they come into view, and TileSync replaces just the cart
 * tiles whose signature changed. The wide screen also serves as layout 3, and the category helpers
 * are written to be shared.
 */
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/pos_layout2_view.h"

#include "app/widgets/retire_widget.h"
#include "app/widgets/tile_sync.h"

#include "app/data/constant.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/widgets/product_card.h"
#include "app/modules/point_of_sale/pos_v2/views/order_options_view.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/session/ui/navigation_shell_host.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/network_image.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/staggered_grid.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace kemora::pos_v2 {

namespace {

constexpr auto kL2Primary = "#1565c0";

// NoFocus keeps the keyboard where it was when the button is tapped, so a search or SKU entry can
// go on. Without a background the button keeps the platform's look, which is how an order type
// that is not chosen appears.
QPushButton* l2Button(const QString& text, const char* name, const QString& background = {}) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(34);
    if (!background.isEmpty())
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px; "
                                        "padding: 4px 12px; font-weight: 600; }")
                             .arg(background));
    return b;
}

// Read from the palette at the time of the call, so an icon made after a theme change gets the new
// text colour.
QColor l2Ink() {
    return QApplication::palette().color(QPalette::WindowText);
}

// The bars' back arrow.
QPushButton* l2BackButton() {
    return posIconPushButton(makeIcon(IconKind::chevronLeft, l2Ink(), 22), "backButton", QStringLiteral("Back"), 40,
                             22);
}

// The scan button: the camera's mark on the primary colour.
QPushButton* l2ScanButton() {
    return posIconPushButton(posGlyphIcon(PosGlyph::scan, Qt::white, 20), "scanButton", QStringLiteral("Scan"), 35, 20,
                             QColor(kL2Primary));
}

void l2Push(const QString& name) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(name);
        Q_UNUSED(task);
    }
}

void l2Checkout(PosV2Controller* c) {
    auto task = c->saveStep1Handler();
    Q_UNUSED(task);
}

}  // namespace

// Draws one category in its state of the moment; nothing in it listens for a later choice. The
// list has to be rebuilt to move the ring, which posFillCategoryList does.
QPushButton* posCategoryBubble(PosV2Controller* c, int index, const CategoryModel& category, bool selected) {
    // The picture in a ring (primary around the chosen one), the name under it.
    auto* row = new QPushButton;
    row->setObjectName(QStringLiteral("categoryRow"));
    row->setProperty("categoryIndex", index);
    row->setProperty("selected", selected);
    row->setFocusPolicy(Qt::NoFocus);
    row->setFixedHeight(100);
    auto* inner = new QVBoxLayout(row);
    inner->setContentsMargins(2, 2, 2, 2);
    auto* ring = new QWidget;
    ring->setObjectName(QStringLiteral("categoryRing"));
    ring->setFixedSize(74, 74);
    ring->setAttribute(Qt::WA_StyledBackground);
    // A radius of 37 is half of the 74 px side, which makes the ring a circle. When not selected,
    // the border is transparent instead of absent, so the picture does not shift when the category
    // is chosen.
    ring->setStyleSheet(QStringLiteral("#categoryRing { border: 2px solid %1; border-radius: 37px; }")
                            .arg(selected ? QLatin1String(kL2Primary) : QLatin1String("transparent")));
    auto* ringLayout = new QVBoxLayout(ring);
    ringLayout->setContentsMargins(10, 10, 10, 10);
    auto* picture = new NetworkImage(category.image.value_or(QString()), {50, 50}, paintImagePlaceholder);
    picture->setObjectName(QStringLiteral("categoryPicture"));
    picture->setRadius(10);
    ringLayout->addWidget(picture);
    // The attribute covers the ring's children too, so a tap on the picture falls through to the
    // button under it. The label below needs its own.
    ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    inner->addWidget(ring, 0, Qt::AlignHCenter);
    auto* label = new QLabel(category.name.value_or(QString()) + c->refreshTrigger.value());
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-weight: 500;"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    inner->addWidget(label);
    row->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return row;
}

// Fills `list` now and again whenever the categories or the chosen index change. `makeRow` decides
// just the look; the click, the object name and the properties are set here, so both row styles
// behave alike. The subscriptions belong to `owner`, while `list` and `c` are held as plain
// pointers and must last as long as it does.
void posFillCategoryList(PosV2Controller* c, QVBoxLayout* list, QWidget* owner,
                         std::function<QPushButton*(int, const CategoryModel&, bool)> makeRow) {
    auto rebuild = [c, list, makeRow = std::move(makeRow)] {
        // Deletion is deferred because a rebuild can start inside a row's own click:
        // categoryApiHandler sets the chosen index before it waits for products. Deleting the row
        // at once would destroy the button while it is still emitting.
        deleteLayoutContentsLater(list);
        const QList<CategoryModel> categories = c->productPanel.categories();
        const int selected = c->selectedCategoryIndex.value();
        for (int i = 0; i < categories.size(); ++i) {
            QPushButton* row = makeRow(i, categories.at(i), i == selected);
            row->setObjectName(QStringLiteral("categoryRow"));
            row->setProperty("categoryIndex", i);
            row->setProperty("selected", i == selected);
            row->setFocusPolicy(Qt::NoFocus);
            // The click carries a position, not the category. That works because a changed list
            // makes new rows, and categoryApiHandler checks the position against the list again.
            QObject::connect(row, &QPushButton::clicked, row, [c, i] {
                // The coroutine starts running in the call itself, and dropping the returned task
                // does not stop it.
                auto task = c->productPanel.categoryApiHandler(i);
                Q_UNUSED(task);
            });
            list->addWidget(row);
        }
        list->addStretch(1);
    };
    // The first build may find no categories, since asking for the list is what registers its
    // controller and starts the load. This subscription fills the rows once they arrive.
    c->productPanel.categoryList()->subscribe(owner, rebuild);
    c->selectedCategoryIndex.subscribe(owner, rebuild);
    rebuild();
}

// Makes a row that grows when it is chosen and shrinks when it loses the choice. The rows of a
// list share `choice`, which remembers across rebuilds which index was shown before, as the old
// rows themselves are gone.
QPushButton* posCategoryRow(PosV2Controller* c, int i, const QString& name, bool selected, const QColor& plain,
                            int radius, const std::shared_ptr<PosCategoryChoice>& choice) {
    // The list is made again at each choice: its first entry reads the choice it now shows.
    if (i == 0) {
        // Relies on row 0 being made before the others, as posFillCategoryList does. Otherwise the
        // rows before it would compare with the choice of an earlier rebuild.
        choice->previous = choice->shown;
        choice->shown = c->selectedCategoryIndex.value();
    }
    auto* row = new QPushButton(name);
    const QColor chosen(kL2Primary);
    // Draws the row at a point between plain (0) and chosen (1). At 0.25 the height is 47.5,
    // rounded to 48 px, and the ground is a quarter of the way to the primary colour; the text
    // turns white past 0.5.
    auto paint = [row, plain, chosen, radius](double t) {
        row->setFixedHeight(qRound(45 + 10 * t));
        const QColor ground = QColor::fromRgbF(plain.redF() + (chosen.redF() - plain.redF()) * t,
                                               plain.greenF() + (chosen.greenF() - plain.greenF()) * t,
                                               plain.blueF() + (chosen.blueF() - plain.blueF()) * t);
        row->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; %2 border: none; border-radius: %3px; }")
                .arg(ground.name(), t > 0.5 ? QStringLiteral("color: white; font-weight: 600;") : QString())
                .arg(radius));
    };
    // Going from 1 to 3, row 3 is selected and differs from `previous`, so it grows; row 1 equals
    // `previous`, so it shrinks; the others stay still. A rebuild with the same choice has
    // previous and shown equal, and nothing moves. While `previous` is -2 no row is animated.
    const bool changed = choice->previous != -2 && (selected ? i != choice->previous : i == choice->previous);
    paint(selected ? 1.0 : 0.0);
    if (changed) {
        // The animation is a child of the row, so a rebuild in the middle of the motion removes
        // both together.
        auto* grow = new QVariantAnimation(row);
        grow->setDuration(200);
        grow->setEasingCurve(QEasingCurve::InQuad);
        grow->setStartValue(selected ? 0.0 : 1.0);
        grow->setEndValue(selected ? 1.0 : 0.0);
        QObject::connect(grow, &QVariantAnimation::valueChanged, row,
                         [paint](const QVariant& t) { paint(t.toDouble()); });
        // Puts the row back to its starting look before the motion begins, as the line above the
        // test already drew the final state, which would flash otherwise.
        paint(selected ? 0.0 : 1.0);
        grow->start(QAbstractAnimation::DeleteWhenStopped);
    }
    return row;
}

// May run from a page's destructor while the program is being torn down, so a controller that is
// no longer registered is passed over.
void posLeavePage() {
    if (auto* c = Registry::instance().findIfRegistered<PosV2Controller>()) c->productSearchController.clear();
}

// Switches between invoice and order mode. On small screens this also selects payment view 3 for
// orders and 0 for invoices. On larger ones, turning it off leaves the order step as well, while
// turning it on does not open that step: the bar under the cart does.
QWidget* posOrderModeSwitch(PosV2Controller* c, bool smallScreen) {
    ToggleV2Options o;
    o.label = QStringLiteral("Order Mode");
    o.width = 150;
    QPointer<PosV2Controller> guard(c);
    auto* toggle = new CustomToggleButtonV2(
        c->isOrderMode.value(),
        [guard, smallScreen](bool on) {
            if (!guard) return;
            guard->isOrderMode.set(on);
            if (smallScreen)
                guard->paymentViewIndex.set(on ? 3 : 0);
            else if (!on)
                guard->showOrderActions.set(false);
        },
        o);
    toggle->setObjectName(QStringLiteral("orderModeSwitch"));
    // The mode can change elsewhere too, so the switch follows the controller and not just its own
    // taps.
    c->isOrderMode.subscribe(toggle, [toggle, c] { toggle->setValue(c->isOrderMode.value()); });
    return toggle;
}

// Both larger forms are one class, with 4 product columns on large windows and 3 on medium ones.
// ResponsiveWidget is given functions that make the forms, not finished widgets.
PosLayout2View::PosLayout2View(PosV2Controller* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posLayout2View"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ResponsiveWidget([c] { return new PosLayout2LargeScreenView(c, 4); },
                                           [c] { return new PosLayout2LargeScreenView(c, 3); },
                                           [c] { return new PosLayout2SmallScreenView(c); }));
}

// ---- large and medium windows ----

PosLayout2LargeScreenView::PosLayout2LargeScreenView(PosV2Controller* c, int columns, int layout, QWidget* parent)
    : QWidget(parent), m_c(c), m_columns(columns), m_layout(layout) {
    // `layout` 3 turns this same screen into layout 3: other object name, category style, cart
    // tiles, bottom bar and column widths. m_layout is set in the initialiser list because
    // categoryColumn and cartPanel, called further down, read it.
    setObjectName(layout == 3 ? QStringLiteral("posLayout3LargeScreenView")
                              : QStringLiteral("posLayout2LargeScreenView"));
    // Lets the page itself hold the focus, so that keys arrive in keyPressEvent when no text field
    // is active.
    setFocusPolicy(Qt::StrongFocus);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Top bar: logo, search, SKU, scan, Close (open register), Sales, Drafts.
    auto* barHost = new QWidget;
    barHost->setFixedHeight(65);
    auto* bar = new QHBoxLayout(barHost);
    bar->setContentsMargins(12, 6, 12, 6);
    const SessionState* s = SessionState::current();
    auto* logo = new NetworkImage(s ? s->sessionBusinessLogo() : QString(), {130, 50}, paintImagePlaceholder);
    logo->setObjectName(QStringLiteral("businessLogo"));
    logo->setRadius(8);
    bar->addWidget(logo);
    bar->addWidget(posProductPicker(c), 2);
    auto* sku = new QLineEdit;
    sku->setObjectName(QStringLiteral("skuField"));
    sku->setPlaceholderText(QStringLiteral("SKU"));
    bindLineEdit(sku, &c->skuController, &c->skuFocusNode);
    connect(sku, &QLineEdit::returnPressed, this, [c] {
        // An empty field: Enter does nothing.
        if (c->skuController.text.value().trimmed().isEmpty()) return;
        auto task = c->searchProductWithSku(c->skuController.text.value());
        Q_UNUSED(task);
    });
    bar->addWidget(sku, 1);
    auto* scan = l2ScanButton();
    connect(scan, &QPushButton::clicked, this, [c] {
        auto task = c->scanBarcodeSku();
        Q_UNUSED(task);
    });
    bar->addWidget(scan);
    // Decided once, while the bar is built: a missing id and an empty id both mean no open
    // register and no Close button.
    if (s && s->dayRegister.value().id && !s->dayRegister.value().id->isEmpty()) {
        auto* close = l2Button(QStringLiteral("Close"), "closeRegisterButton", QStringLiteral("#ef6c00"));
        connect(close, &QPushButton::clicked, this, [c] {
            auto task = c->closeRegisterHandler();
            Q_UNUSED(task);
        });
        bar->addWidget(close);
    }
    auto* sales = l2Button(QStringLiteral("Sales"), "salesButton", QStringLiteral("#2e7d32"));
    connect(sales, &QPushButton::clicked, this, [] { l2Push(QStringLiteral("/sales")); });
    bar->addWidget(sales);
    auto* drafts = l2Button(QStringLiteral("Drafts"), "draftsButton", QString::fromLatin1(kL2Primary));
    connect(drafts, &QPushButton::clicked, this, [] { l2Push(QStringLiteral("/draft-sales")); });
    bar->addWidget(drafts);
    auto* account = new AccountButtonLarge({.width = 32, .height = 32}, navigationShellHost());
    account->setObjectName(QStringLiteral("accountButton"));
    bar->addWidget(account);
    auto* back = l2BackButton();
    connect(back, &QPushButton::clicked, this, guardedBack);
    // Made after the others but inserted at position 0, so it stands left of the logo.
    bar->insertWidget(0, back);
    root->addWidget(barHost);

    auto* bodyHost = new QWidget;
    auto* body = new QHBoxLayout(bodyHost);
    body->setContentsMargins(8, 0, 8, 8);
    body->setSpacing(8);
    body->addWidget(categoryColumn(), 2);
    auto* gridHost = new QWidget;
    auto* gridColumn = new QVBoxLayout(gridHost);
    gridColumn->setContentsMargins(0, 0, 0, 0);
    m_grid = new StaggeredGrid(m_columns, 10, 10);
    m_grid->setObjectName(QStringLiteral("productGrid"));
    m_productScroll = new QScrollArea;
    m_productScroll->setObjectName(QStringLiteral("productScroll"));
    m_productScroll->setWidgetResizable(true);
    m_productScroll->setFrameShape(QFrame::NoFrame);
    m_productScroll->setWidget(m_grid);
    gridColumn->addWidget(m_productScroll);
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("noProducts"));
    auto* emptyCol = new QVBoxLayout(empty);
    emptyCol->addStretch(1);
    emptyCol->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/no_products_available.svg")), 0,
                        Qt::AlignCenter);
    emptyCol->addWidget(new QLabel(QStringLiteral("No Products Found")), 0, Qt::AlignCenter);
    emptyCol->addStretch(2);
    gridColumn->addWidget(empty);
    // With the category column's 2 the shares are 2:6:4, or 2:7:5 in layout 3. The products get
    // half the width either way, and layout 3 gives the cart 5 parts of 14 in place of 4 of 12.
    body->addWidget(gridHost, layout == 3 ? 7 : 6);
    body->addWidget(cartPanel(), layout == 3 ? 5 : 4);
    root->addWidget(bodyHost, 1);
    posLoadingOverlay(c, bodyHost);

    // A page added at the end of the products keeps the cards built; anything else builds the grid again.
    auto appended = std::make_shared<bool>(false);
    // An insertion that begins where the tiles end is a further page: with 100 cards built, first
    // == 100. While a category loads the tiles are placeholders, so their count says nothing about
    // the products and the flag stays false. The flag is of use because this signal is expected
    // before the subscribers below run; it is shared through a pointer since both lambdas outlive
    // the constructor.
    connect(c->products.notifier(), &RxNotifier::inserted, this, [this, appended](qsizetype first, qsizetype) {
        *appended = !m_c->isCategoryLoading.value() && first == m_grid->tileCount();
    });
    auto products = [this, empty, appended] {
        // An empty list during a category load is not yet an answer, so the "No Products Found"
        // picture waits until the load has ended.
        const bool none = !m_c->isCategoryLoading.value() && m_c->products.isEmpty();
        empty->setVisible(none);
        m_productScroll->setVisible(!none);
        // Raising the count is enough for an added page, because the factory reads products by
        // position. The flag is lowered afterwards, so that the next change rebuilds unless it is
        // marked as an addition again.
        if (*appended)
            m_grid->setTileCount(int(m_c->products.size()));
        else
            rebuildProducts();
        *appended = false;
    };
    posReadPagesAsScrolled(c, m_productScroll);
    c->products.subscribe(this, products);
    // Raising the flag swaps the cards for placeholders, and lowering it brings cards back. A
    // failed load leaves the product list untouched, so the former products return.
    c->isCategoryLoading.subscribe(this, products);
    products();
}

void PosLayout2LargeScreenView::rebuildProducts() {
    PosV2Controller* c = m_c;
    if (c->isCategoryLoading.value()) {
        m_grid->setTileFactory(
            20, [](int) { return new Skelton(180, 0); }, [](int) { return 180; });
        return;
    }
    // Only the cards in view are built: a long catalogue costs a screenful.
    const bool pictures = posShowsPictures();
    // The grid keeps the factory and calls it later while scrolling, so it holds a QPointer to the
    // screen and not a bare `this`.
    QPointer<PosLayout2LargeScreenView> self(this);
    // A card reads its product when it comes into view: pages read later add to the list.
    m_grid->setTileFactory(
        int(c->products.size()),
        [self, c, pictures](int i) -> QWidget* {
            // The list may have become shorter than the tile count the grid still has; an empty
            // widget fills such a place instead of a read past the end.
            if (!self || i >= c->products.size()) return new QWidget;
            auto* card = new ProductCard(c->products.at(i), pictures, self->m_grid);  // built where it is shown
            QObject::connect(card, &ProductCard::tapped, card, [self, i] {
                if (self) self->addFromGrid(i);
            });
            return card;
        },
        [pictures](int) { return ProductCard::heightOf(pictures); });
}

// The index comes from a card built earlier, so it is checked against the list as it is now. The
// product is added first, because jumpToCartEnd decides by the number of cart lines.
void PosLayout2LargeScreenView::addFromGrid(int index) {
    if (index < 0 || index >= m_c->products.size()) return;
    m_c->selectProductHandler(m_c->products.at(index));
    jumpToCartEnd();
    posBuzz();
    m_c->refreshTrigger.refresh();
}

// Scrolls the cart to its end from the sixth line on; with five or fewer it does nothing.
void PosLayout2LargeScreenView::jumpToCartEnd() {
    // A long cart shows its newest line, once the list is laid out; not while the order step shows.
    if (m_c->cartLines.size() <= 5 || m_steps->currentIndex() != 0) return;
    QPointer<QScrollArea> scroll(m_cartScroll);
    // Queued because the scroll bar's maximum still belongs to the old content here. Scrolling at
    // once would stop short of the line just added.
    QMetaObject::invokeMethod(
        this,
        [scroll] {
            if (scroll) scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        },
        Qt::QueuedConnection);
}

QWidget* PosLayout2LargeScreenView::categoryColumn() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("categoryColumn"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#categoryColumn { background: palette(base); border-radius: 10px; }"));
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(0, 0, 0, 0);
    auto* head = new QLabel(QStringLiteral("Categories"));
    head->setObjectName(QStringLiteral("categoriesHeading"));
    head->setAlignment(Qt::AlignCenter);
    head->setFixedHeight(m_layout == 3 ? 56 : 40);
    head->setStyleSheet(m_layout == 3 ? QStringLiteral("font-size: 20px; font-weight: 500; background: %1; "
                                                       "border-top-left-radius: 10px; border-top-right-radius: 10px;")
                                            .arg(posPale(QStringLiteral("#e3f2fd")))
                                      : QStringLiteral("font-weight: 600;"));
    col->addWidget(head);
    auto* listHost = new QWidget;
    auto* list = new QVBoxLayout(listHost);
    list->setContentsMargins(6, 6, 6, 6);
    list->setSpacing(m_layout == 3 ? 10 : 4);
    col->addWidget(posScrollArea(listHost, "categoryList"), 1);
    PosV2Controller* c = m_c;
    const int layout = m_layout;
    // Held by the row-making function, so the remembered choice lasts from one rebuild to the
    // next. The bubbles of layout 3 do not use it and change without motion.
    auto choice = std::make_shared<PosCategoryChoice>();
    posFillCategoryList(c, list, panel, [c, layout, choice](int i, const CategoryModel& category, bool selected) {
        if (layout == 3) return posCategoryBubble(c, i, category, selected);
        return posCategoryRow(c, i, category.name.value_or(QString()), selected,
                              QApplication::palette().color(QPalette::AlternateBase), 6, choice);
    });
    return panel;
}

// Builds the right side: a heading, a stack with the cart step and the order step, and the total
// bar beneath. Steps change through the controller's flags, not by turning the stack directly. The
// closing calls fill m_cartList and m_orderTypes, so these have to be created before them.
QWidget* PosLayout2LargeScreenView::cartPanel() {
    PosV2Controller* c = m_c;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("cartPanel"));
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto* head = new QHBoxLayout;
    auto* back = new QToolButton;
    back->setObjectName(QStringLiteral("orderBackArrow"));
    back->setIcon(makeIcon(IconKind::chevronLeft, l2Ink(), 20));
    back->setIconSize(QSize(20, 20));
    back->setToolTip(QStringLiteral("Back"));
    back->setAutoRaise(true);
    back->setFocusPolicy(Qt::NoFocus);
    // Just lowers the flag; the `steps` subscription at the end then turns the stack back to the
    // cart.
    connect(back, &QToolButton::clicked, this, [c] {
        if (c->showOrderActions.value()) c->showOrderActions.set(false);
    });
    head->addWidget(back);
    auto* title = new QLabel;
    title->setObjectName(QStringLiteral("cartTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    head->addWidget(title);
    auto* reset = new QToolButton;
    reset->setObjectName(QStringLiteral("resetButton"));
    reset->setIcon(posGlyphIcon(PosGlyph::cancelCircle, QColor(0xef6c00), 22));
    reset->setIconSize(QSize(22, 22));
    reset->setAutoRaise(true);
    reset->setToolTip(QStringLiteral("Reset"));
    connect(reset, &QToolButton::clicked, this, [c] { c->resetHandler(); });
    head->addWidget(reset);
    head->addStretch(1);
    head->addWidget(posOrderModeSwitch(c, false));
    col->addLayout(head);

    m_steps = new QStackedWidget;
    m_steps->setObjectName(QStringLiteral("cartSteps"));
    // Cart step: the lines.
    auto* cartStep = new QWidget;
    cartStep->setObjectName(QStringLiteral("cartStep"));
    auto* cartCol = new QVBoxLayout(cartStep);
    cartCol->setContentsMargins(0, 0, 0, 0);
    auto* host = new QWidget;
    m_cartList = new QVBoxLayout(host);
    m_cartList->setContentsMargins(0, 0, 0, 0);
    m_cartList->setSpacing(5);
    m_cartScroll = posScrollArea(host, "cartList");
    cartCol->addWidget(m_cartScroll, 1);
    m_steps->addWidget(cartStep);
    // Order step: the order type, the order's tables, and the four order actions.
    auto* orderStep = new QWidget;
    orderStep->setObjectName(QStringLiteral("orderStep"));
    auto* orderCol = new QVBoxLayout(orderStep);
    orderCol->setContentsMargins(0, 0, 0, 0);
    m_orderTypes = new QWidget;
    // rebuildOrderTypes casts this layout to QHBoxLayout without a check, so another kind of
    // layout here would break it.
    m_orderTypes->setLayout(new QHBoxLayout);
    m_orderTypes->layout()->setContentsMargins(0, 0, 0, 0);
    orderCol->addWidget(m_orderTypes);
    // The order's tables, customer and staff, as layout 1's order tab shows them.
    auto* options = new OrderOptionsView(c);
    options->setObjectName(QStringLiteral("orderOptions"));
    orderCol->addWidget(options, 1);
    auto* actions = new QHBoxLayout;
    struct Action {
        const char* name;
        bool kot, bill;
    };
    // The two flags decide both the label and what saveOrderHandler is asked for, so a button
    // cannot say one thing and do another. `a` refers into a list that ends with the loop, which
    // is why the lambdas copy it.
    for (const Action& a : {Action{"orderSave", false, false}, Action{"orderKot", true, false},
                            Action{"orderSaveBill", false, true}, Action{"orderKotBill", true, true}}) {
        auto* b = l2Button(QString(), a.name, QString::fromLatin1(kL2Primary));
        auto label = [c, b, a] {
            const bool editing = c->isEditingOrder.value();
            // Editing changes the wording just where no KOT is involved. With bill alone, a new
            // order reads "Save & Bill" and an edited one "Update & Bill", handed to the button as
            // "Update && Bill".
            QString text = a.kot    ? (a.bill ? QStringLiteral("KOT & Bill") : QStringLiteral("KOT"))
                           : a.bill ? (editing ? QStringLiteral("Update & Bill") : QStringLiteral("Save & Bill"))
                                    : (editing ? QStringLiteral("Update") : QStringLiteral("Save"));
            // "&" is a shortcut mark on a button: doubled, it shows as itself.
            b->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
        };
        c->isEditingOrder.subscribe(b, label);
        label();
        connect(b, &QPushButton::clicked, this, [c, a] {
            auto task = c->saveOrderHandler(a.kot, a.bill);
            Q_UNUSED(task);
        });
        actions->addWidget(b, 1);
    }
    orderCol->addLayout(actions);
    m_steps->addWidget(orderStep);
    col->addWidget(m_steps, 1);
    // One bar under both steps: in the cart step of order mode it opens the order step, else checkout.
    col->addWidget(new BottomTotalAea(
        c,
        [this, c] {
            if (m_steps->currentIndex() == 0 && c->isOrderMode.value())
                c->showOrderActions.set(true);
            else
                l2Checkout(c);
        },
        m_layout == 3 ? BottomTotalAea::Form::layout3 : BottomTotalAea::Form::layout2));

    auto steps = [this, c, title, back] {
        // Both flags are needed, so a showOrderActions left on has no effect outside order mode.
        // Index 0 is the cart and 1 the order step, by the order in which they were added to the
        // stack.
        const bool order = c->showOrderActions.value() && c->isOrderMode.value();
        m_steps->setCurrentIndex(order ? 1 : 0);
        title->setText(c->isOrderMode.value() ? QStringLiteral("Order Items") : QStringLiteral("Invoice Items"));
        back->setEnabled(c->showOrderActions.value());
    };
    c->showOrderActions.subscribe(this, steps);
    c->isOrderMode.subscribe(this, steps);
    c->orderType.subscribe(this, [this] { rebuildOrderTypes(); });
    c->cartRefreshTrigger.subscribe(this, [this] { rebuildCart(); });
    // Run once by hand, so the panel shows what the controller already holds, such as a cart begun
    // earlier, without waiting for the next change.
    steps();
    rebuildOrderTypes();
    rebuildCart();
    return panel;
}

void PosLayout2LargeScreenView::rebuildOrderTypes() {
    // Deferred for the same reason as the category rows: tapping a type sets orderType, which
    // comes back here while that button is still handling its click.
    deleteLayoutContentsLater(m_orderTypes->layout());
    PosV2Controller* c = m_c;
    for (const QString& type : orderTypesList()) {
        const bool chosen = c->orderType.value() == type;
        auto* b = l2Button(type, "orderTypeButton", chosen ? QString::fromLatin1(kL2Primary) : QString());
        b->setProperty("selected", chosen);
        connect(b, &QPushButton::clicked, this, [c, type] {
            c->orderType.set(type);
            c->orderType.refresh();
        });
        static_cast<QHBoxLayout*>(m_orderTypes->layout())->addWidget(b, 1);
    }
}

// What the cart tiles show of each line: a tile is built only for a line that is new or changed, so a
// line added to a long cart costs one tile.
static std::function<QString(int)> l2CartSignatures(const PosV2Controller* c) {
    // What a tile shows has to be part of cartLineSignature. A value left out could change in the
    // line while the old tile stays. The list is read at the time of the call, and a position past
    // its end gives an empty text.
    return
        [c](int i) -> QString { return i < c->cartLines.size() ? cartLineSignature(c->cartLines.at(i)) : QString(); };
}

int PosLayout2LargeScreenView::cartTilesBuilt() const {
    return m_cartTiles ? m_cartTiles->tilesBuilt() : 0;
}

void PosLayout2LargeScreenView::rebuildCart() {
    PosV2Controller* c = m_c;
    // Made once and kept, because it remembers the tiles and their signatures; a new one at each
    // refresh would have nothing to compare with.
    if (!m_cartTiles) m_cartTiles = std::make_shared<TileSync>(m_cartList);
    const QString symbol = sessionCurrencySymbol();
    const bool layout3 = m_layout == 3;
    m_cartTiles->sync(int(c->cartLines.size()), l2CartSignatures(c), [c, symbol, layout3](int i) -> QWidget* {
        const PosV2CartLine& entry = c->cartLines.at(i);
        TouchCartTileOptions o = posCartTileOptions(c, i, symbol, true);
        // A line without a variation, a variation without a sub SKU and an empty sub SKU all end
        // up as "N/A" on the tile.
        const QString subSku = entry.line.variationId ? entry.line.variationId->subSku.value_or(QString()) : QString();
        o.sku = subSku.isEmpty() ? QStringLiteral("N/A") : subSku;
        auto* tile = new CartItemTile(o, layout3);
        tile->setObjectName(QStringLiteral("cartLine_%1").arg(i));
        return tile;
    });
}

void PosLayout2LargeScreenView::keyPressEvent(QKeyEvent* event) {
    // posPageKey gets the key first and returns true if it used it. Other keys take QWidget's
    // normal path, on to the parent.
    if (posPageKey(m_c, event)) return;
    QWidget::keyPressEvent(event);
}

// ---- small windows ----

void openSearchProductViewL2() {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->push([] { return new Posv2SearchProductViewL2; });
        Q_UNUSED(task);
    }
}

// The narrow form has no product grid: the search bar and the round button both open the product
// page, and the cart fills the rest. The order switch is made in its small-screen form, which
// steers paymentViewIndex.
PosLayout2SmallScreenView::PosLayout2SmallScreenView(PosV2Controller* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("posLayout2SmallScreenView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 6, 8, 6);
    auto* back = l2BackButton();
    connect(back, &QPushButton::clicked, this, guardedBack);
    bar->addWidget(back);
    auto* title = new QLabel(c->isEditingSale.value() ? QStringLiteral("Edit Sale") : QStringLiteral("Add Sale"));
    title->setObjectName(QStringLiteral("smallTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    bar->addWidget(title, 1);
    bar->addWidget(posOrderModeSwitch(c, true));
    root->addLayout(bar);
    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(8, 0, 8, 8);
    auto* searchBar = new QPushButton(QStringLiteral("Search product.."));
    searchBar->setIcon(makeIcon(IconKind::search, QColor(0x78909c), 18));
    searchBar->setIconSize(QSize(18, 18));
    searchBar->setObjectName(QStringLiteral("searchBar"));
    searchBar->setFocusPolicy(Qt::NoFocus);
    searchBar->setMinimumHeight(40);
    searchBar->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; color: grey; border: 1px solid #cfd8dc; border-radius: 8px; "
                       "padding-left: 10px; }"));
    connect(searchBar, &QPushButton::clicked, this, openSearchProductViewL2);
    col->addWidget(searchBar);
    auto* host = new QWidget;
    m_cartList = new QVBoxLayout(host);
    m_cartList->setContentsMargins(0, 0, 0, 0);
    m_cartList->setSpacing(0);
    col->addWidget(posScrollArea(host, "cartList"), 1);
    root->addWidget(body, 1);
    root->addWidget(new BottomTotalAeaSmallScreen(c, [c] { l2Checkout(c); }));
    auto* add = posIconPushButton(makeIcon(IconKind::add, Qt::white, 26), "addProductButton",
                                  QStringLiteral("Add Product"), 56, 26);
    // Given a parent but put in no layout, so it floats above the cart. Its place is therefore up
    // to resizeEvent, which uses m_add.
    add->setParent(body);
    add->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-radius: 28px; }")
                           .arg(QLatin1String(kL2Primary)));
    connect(add, &QPushButton::clicked, this, openSearchProductViewL2);
    m_add = add;
    posLoadingOverlay(c, body);
    c->cartRefreshTrigger.subscribe(this, [this] { rebuildCart(); });
    rebuildCart();
}

void PosLayout2SmallScreenView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QWidget* body = m_add->parentWidget();
    // Keeps the button 16 px from the lower right corner: in a body of 400 by 600, the 56 px
    // button goes to 328, 528. It is raised afterwards because widgets added to the body later
    // would lie over it.
    m_add->move(body->width() - m_add->width() - 16, body->height() - m_add->height() - 16);
    m_add->raise();
}

int PosLayout2SmallScreenView::cartTilesBuilt() const {
    return m_cartTiles ? m_cartTiles->tilesBuilt() : 0;
}

void PosLayout2SmallScreenView::rebuildCart() {
    PosV2Controller* c = m_c;
    // The same incremental refresh as on the wide screen, with the narrow tile; both use one
    // signature function, so a line counts as changed in the same cases.
    if (!m_cartTiles) m_cartTiles = std::make_shared<TileSync>(m_cartList);
    const QString symbol = sessionCurrencySymbol();
    m_cartTiles->sync(int(c->cartLines.size()), l2CartSignatures(c), [c, symbol](int i) -> QWidget* {
        auto* tile = new CartListItemTileL2(posCartTileOptions(c, i, symbol, true));
        tile->setObjectName(QStringLiteral("cartLine_%1").arg(i));
        return tile;
    });
}

// ---- layout 2's product page ----

Posv2SearchProductViewL2::Posv2SearchProductViewL2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posv2SearchProductViewL2"));
    // The page is pushed without being handed a controller and looks it up here, so
    // PosV2Controller has to be registered before the page is opened.
    auto* c = Registry::instance().find<PosV2Controller>();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* barHost = new QWidget;
    barHost->setObjectName(QStringLiteral("searchTopBar"));
    auto* bar = new QHBoxLayout(barHost);
    bar->setContentsMargins(8, 8, 8, 8);
    auto* back = l2BackButton();
    connect(back, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    bar->addWidget(back);
    auto* search = posAddSearchField(c, PosProductRow::Form::layout2, bar, this);
    connect(search, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    auto* scan = l2ScanButton();
    connect(scan, &QPushButton::clicked, this, [c] {
        auto task = c->scanBarcodeSku();
        Q_UNUSED(task);
    });
    bar->addWidget(scan);
    root->addWidget(barHost);

    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(8, 0, 8, 8);
    col->addWidget(new CategoryWidegtMobile);
    auto* head = new QHBoxLayout;
    auto* items = new QLabel;
    items->setObjectName(QStringLiteral("itemsHeader"));
    items->setStyleSheet(QStringLiteral("font-weight: 600;"));
    head->addWidget(items);
    head->addStretch(1);
    // The header's "Clear all" is left out: nothing it could clear is named, and a link that does
    // nothing misleads.
    col->addLayout(head);
    // An index outside the list, as before the categories have arrived, gives an empty name and
    // the heading "Items ()". Both subscriptions are needed, since either the choice or the list
    // can change alone.
    auto header = [c, items] {
        const QList<CategoryModel> categories = c->productPanel.categories();
        const int i = c->selectedCategoryIndex.value();
        const QString name = i >= 0 && i < categories.size() ? categories.at(i).name.value_or(QString()) : QString();
        items->setText(QStringLiteral("Items (") + name + QStringLiteral(")"));
    };
    c->selectedCategoryIndex.subscribe(items, header);
    c->productPanel.categoryList()->subscribe(items, header);
    header();
    col->addWidget(posProductList(c, PosProductRow::Form::layout2, true, this));
    auto* scroll = posScrollArea(content, "pageScroll");
    // The product list lies inside `content` together with the categories, so this one outer
    // scroll area is what tells when further products are needed.
    posReadPagesAsScrolled(c, scroll);
    root->addWidget(scroll, 1);
    // Laid over the scrolled part and not the whole page, so the back button and the search field
    // stay in reach during a load.
    posLoadingOverlay(c, scroll);

    root->addWidget(posPageBottomBar(c));
}

Posv2SearchProductViewL2::~Posv2SearchProductViewL2() {
    // Done in the destructor so that the search text is cleared however the page is closed. The
    // text belongs to the controller, which can outlive the page, and would otherwise still be
    // there at the next opening.
    posLeavePage();
}

}  // namespace kemora::pos_v2
