/*
 * Builds the till's page and its first layout: a wide form with categories, products and cart side
 * by side, and a small form that shows the cart. PosV2View picks the layout from the controller
 * and builds it anew when the sale or order mode changes, so much of a layout reads those flags
 * just once. Taps and keys go to PosV2Controller, which holds the cart and products; its
 * notifications come back to refresh totals, tiles and scroll position. The widgets keep a plain
 * pointer to the controller, which therefore has to outlive them.
 */
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_view.h"

#include "app/modules/point_of_sale/kit/widgets/product_list_item_tile.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/modules/point_of_sale/pos_v2/views/posv2_search_product_view.h"
#include "app/session/ui/navigation_shell_host.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/buttons.h"
#include "app/widgets/network_image.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/tile_sync.h"
#include "app/widgets/widget_style.h"

#include "app/modules/point_of_sale/kit/widgets/table_picker.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/widgets/product_card.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout3/pos_layout3_view.h"
#include "app/modules/point_of_sale/pos_v2/widgets/cart_lines_view.h"
#include "app/modules/point_of_sale/pos_v2/widgets/price_edit_dialogue.h"
#include "app/platform/registry.h"
#include "app/platform/text_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/list_item_tile_cart.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/rounded_ground.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/staggered_grid.h"
#include "app/widgets/text_binding.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::pos_v2 {

namespace {

// A QObject around the text controller, so that it can be made a child of the cart tile that uses
// it and be deleted along with that tile.
struct V2QuantityInput : QObject {
    TextController text;
};

}  // namespace

// The search node is also given as the next node, so the picker names itself as the place where
// the focus goes on. A choice here passes `true` to selectProductHandler; a tap on a product card
// calls the same handler without that argument.
QWidget* posProductPicker(PosV2Controller* c) {
    auto* picker = ProductDropDownSearch({.controller = &c->productSearchController,
                                          .focusNode = &c->productSearchFocusNode,
                                          .nextFocusNode = &c->productSearchFocusNode},
                                         [c](const ProductModel& p) { c->selectProductHandler(p, true); },
                                         {.hintText = QStringLiteral("Search Product"), .verticalPadding = 5});
    picker->setObjectName(QStringLiteral("productSearch"));
    // As tall as its own field, not the whole bar: it sits beside the SKU field and the buttons.
    picker->setSizePolicy(picker->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    return picker;
}

namespace {

// The screen's own back arrow: the back gesture, so the question about the cart is asked first.
void v2GoBack() {
    guardedBack();
}

// The cart's header: its title, the "Order Mode" switch, the "Customer" picker and, while an order is
// taken, the "Table" picker (read-only while an order is edited).
QVBoxLayout* v2CartHeader(PosV2Controller* c, QWidget* owner) {
    // The title, the switch and the table picker take the order flags as they are now and don't
    // follow them. That is enough because PosV2View builds the whole layout again when one of
    // these flags changes. `owner` is the context of the reset connection, and its window is the
    // fallback for measuring the table popup.
    auto* col = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* title = new QLabel(c->isOrderMode.value() ? QStringLiteral("Order Items") : QStringLiteral("Invoice Items"));
    title->setObjectName(QStringLiteral("cartTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    titles->addWidget(title);
    auto* caption = new QLabel(QStringLiteral("Check Out"));
    caption->setObjectName(QStringLiteral("cartCaption"));
    caption->setStyleSheet(QStringLiteral("color: grey; font-size: 12px;"));
    titles->addWidget(caption);
    row->addLayout(titles);
    // The reset: an orange cancel mark beside the title.
    auto* reset = new QPushButton;
    reset->setObjectName(QStringLiteral("resetButton"));
    reset->setToolTip(QStringLiteral("Reset"));
    reset->setFocusPolicy(Qt::NoFocus);
    reset->setFlat(true);
    reset->setFixedSize(32, 32);
    reset->setIcon(posGlyphIcon(PosGlyph::cancelCircle, QColor(0xef6c00), 24));
    reset->setIconSize(QSize(24, 24));
    reset->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    QObject::connect(reset, &QPushButton::clicked, owner, [c] { c->resetHandler(); });
    row->addWidget(reset, 0, Qt::AlignTop);
    row->addStretch(1);
    // Setting isOrderMode runs PosV2View's build, which replaces the layout that holds this very
    // switch. Nothing in the callback may therefore rely on the old widgets once the value is set.
    auto* mode = new CustomToggleButton(
        QStringLiteral("Order Mode"), c->isOrderMode.value(), [c](bool on) { c->isOrderMode.set(on); }, 0);
    mode->setObjectName(QStringLiteral("orderModeSwitch"));
    row->addWidget(mode);
    col->addLayout(row);
    // The customer row: "Customer" and, while an order is taken, "Table" beside it.
    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(10);
    auto* customer =
        CustomerDropDownSearch({.controller = &c->customerNameController, .focusNode = &c->customerFocusNode},
                               [c](const AccountModel& a) { c->handleCustomerSelecion(a); },
                               {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    customer->setObjectName(QStringLiteral("cartCustomer"));
    pickers->addWidget(captionedField(QStringLiteral("Customer"), customer), 1);
    if (c->isOrderMode.value()) {
        // The header is built before its view is placed in a window, so owner->window() could
        // still be the bare view with a provisional width. The navigator's current page gives the
        // real window where there is one: 1280 pixels wide makes a popup of 384.
        Navigator* nav = Navigator::instance();
        QWidget* shown = nav && nav->currentWidget() ? nav->currentWidget()->window() : owner->window();
        const double popup = 0.3 * shown->width();
        auto* table = point_of_sale_kit::TableDropDownSearch(
            {.controller = &c->tableController, .focusNode = &c->tableFocusNode}, popup, c->isEditingOrder.value(),
            [c](const TableModel& t) { c->selectTableHandler(t); });
        table->setObjectName(QStringLiteral("tablePicker"));
        pickers->addWidget(captionedField(QStringLiteral("Table"), table), 1);
    }
    col->addLayout(pickers);
    return col;
}

// The four texts go in by one arg() call, which fills the places in a single pass; with chained
// calls, a percent mark inside one value could be taken for the next place. Money goes through the
// controller's fixed(), the line count is a plain number.
QString v2TotalsText(PosV2Controller* c) {
    return QStringLiteral("Items: %1    Sub Total: %2    Discount: %3    Tax: %4")
        .arg(QString::number(c->cartLines.size()), c->fixed(c->cart.subTotal()), c->fixed(c->totalDiscount()),
             c->fixed(c->cart.totalTax()));
}

// Shared by the "Save Bill" button of the wide form and the "Save" button of the small one. The
// task is not awaited and its result is not read here, so the click handler returns without
// knowing how the saving ended.
void v2StartCheckout(PosV2Controller* c) {
    auto task = c->saveStep1Handler();
    Q_UNUSED(task);
}

}  // namespace

namespace {
// A product card of layout 1's grid: two lines of text and room around them, before the grid knows
// its width; and the least the tile's picture and lines need.
constexpr int kProductCardHeight = 150;
constexpr int kMinProductCardHeight = 130;
}  // namespace

// True means that the key was used up and the caller must not pass it on. Page Down enables the
// purchase cost and Page Up opens the cash drawer; other keys return false and keep their usual
// meaning.
bool posPageKey(PosV2Controller* c, QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        c->enablePurchaseCost();
        return true;
    }
    if (event->key() == Qt::Key_PageUp) {
        auto task = c->cashDrawerOpenHandler();
        Q_UNUSED(task);
        return true;
    }
    return false;
}

// Takes the width of the window, not of the grid. The limit itself counts as large: a window
// exactly largeFrom wide gets 4 columns, one pixel less gets 3.
int productGridColumns(double windowWidth) {
    return windowWidth >= ResponsiveWidget::largeFrom ? 4 : 3;
}

PosV2View::PosV2View(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posV2View"));
    // The controller must be registered before this page is made, since the pointer is used from
    // here on without a check.
    auto* c = Registry::instance().find<PosV2Controller>();
    // The other half of the back arrows' guardedBack(): this page registers itself to be asked,
    // the arrows go through the guard.
    askBeforeLeaving(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Clears the layout and fills it again from the current flags. The permission is worked out in
    // the same run as the view, so the check always belongs to the mode on show. posLayout is read
    // here too but not subscribed to, so a new layout number shows at the next build.
    auto build = [c, layout] {
        deleteLayoutRowsLater(layout);
        const QString permission = PosV2Controller::getPermissions(c->isEditingSale.value(), c->isOrderMode.value(),
                                                                   c->isEditingOrder.value());
        // The settings' layout: 2 and 3 are the touch layouts, any other number shows layout 1.
        QWidget* shown = nullptr;
        if (c->posLayout.value() == 2)
            shown = new PosLayout2View(c);
        else if (c->posLayout.value() == 3)
            shown = new PosLayout3View(c);
        else
            shown = new PosLayout1View(c);
        layout->addWidget(new PermissionCheckerView({permission}, shown, true));
    };
    // Three flags lead to the same build. Code that changes two of them in a row causes two
    // builds, and values the new view needs should be set before the flag that triggers it.
    c->isEditingSale.subscribe(this, build);
    c->isOrderMode.subscribe(this, build);
    c->isEditingOrder.subscribe(this, build);
    build();
}

PosLayout1View::PosLayout1View(PosV2Controller* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posLayout1View"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Factories are passed rather than finished widgets, and the second one is left empty. The
    // large view copes with windows under largeFrom by itself, through fewer product columns and a
    // compact totals row.
    layout->addWidget(new ResponsiveWidget([c] { return new PosLayout1LargeView(c); }, {},
                                           [c] { return new PosLayout1MobileView(c); }));
}

namespace {

// The top bar's captioned buttons: an icon and a title in white on their colour.
QPushButton* l1BarButton(const QString& title, const char* name, const QString& colour, const QIcon& icon) {
    // `colour` is put into the style sheet as it stands, so it has to be written the way a style
    // sheet accepts it, such as "#2e7d32". The button refuses the focus, which leaves the cursor
    // in the search or SKU field after a click.
    auto* b = new QPushButton(title);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedHeight(36);
    b->setIcon(icon);
    b->setIconSize(QSize(18, 18));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px; "
                                    "padding: 4px 12px; font-weight: 600; }")
                         .arg(colour));
    return b;
}

// Does nothing when there is no navigator. The task of the opened page is not awaited, so what
// that page returns is not used here.
void l1Push(const QString& route) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route);
        Q_UNUSED(task);
    }
}

// Without a session, or with a currency that has no symbol, the text is empty and amounts appear
// as bare numbers.
QString l1Symbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

// The shortest decimal text that reads back as the value, with a digit after the point.
QString l1Plain(double value) {
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3". A
    // whole number such as 12 becomes "12.0", while 12.5 stays as it is. A text with an exponent,
    // such as "1e+15", is left alone, because ".0" after it would no longer be a number.
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

// The back arrow of the bars: the back gesture, so the question about the cart is asked first.
IconButtonV2* l1BackButton() {
    // The arrow takes the palette's text colour at the moment it is built; a palette changed later
    // doesn't reach this button by itself.
    auto* back = new IconButtonV2({.bgColor = Qt::transparent,
                                   .iconColor = QApplication::palette().color(QPalette::WindowText),
                                   .onTap = v2GoBack,
                                   .icon = IconKind::chevronLeft,
                                   .iconsize = 22,
                                   .horizontalPadding = 6});
    back->setObjectName(QStringLiteral("backButton"));
    back->setToolTip(QStringLiteral("Back"));
    back->setFocusPolicy(Qt::NoFocus);
    return back;
}

}  // namespace

// A cell of layout 1's product grid: the product's tile; a tap adds the product.
class L1ProductCell : public QWidget {
public:
    L1ProductCell(const ProductModel& product, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), m_onTap(std::move(onTap)) {
        setObjectName(QStringLiteral("productCard"));
        // Puts the product's id on the widget as a property, so that a cell can be told from the
        // others, which share one object name.
        setProperty("productId", product.id.value_or(QString()));
        setCursor(Qt::PointingHandCursor);
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        auto* tile = new point_of_sale_kit::ProductListItemTile(product);
        // The tile lets the mouse through, so press and release arrive at the cell. Without this
        // the tile would be the widget under the pointer and could keep the tap to itself.
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->addWidget(tile);
    }

protected:
    // A tap counts when the left button is let go inside the cell; dragging out before letting go
    // cancels it. The base handler runs after the callback, so the callback must not delete the
    // cell on the spot.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
        QWidget::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_onTap;
};

// Builds the top bar, then three columns that share the width 2 : 6 : 4, and connects them to the
// controller last. The subscriptions use this view as their context. The first fill at the end
// needs m_grid, m_cartView and m_totals, so these have to exist by then.
PosLayout1LargeView::PosLayout1LargeView(PosV2Controller* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("posLayout1LargeView"));
    // The view itself can take the focus, so Page Up and Page Down reach keyPressEvent even when
    // no field is being edited.
    setFocusPolicy(Qt::StrongFocus);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Top bar: logo, "Search Product", "SKU", scan, "Close" (an open register), "Sales", "Drafts", the account.
    auto* barHost = new QWidget;
    barHost->setObjectName(QStringLiteral("topBar"));
    barHost->setFixedHeight(65);
    auto* top = new QHBoxLayout(barHost);
    top->setContentsMargins(8, 6, 12, 6);
    top->setSpacing(8);
    top->addWidget(l1BackButton());
    const SessionState* s = SessionState::current();
    auto* logo = new NetworkImage(s ? s->sessionBusinessLogo() : QString(), {130, 50}, paintImagePlaceholder);
    logo->setObjectName(QStringLiteral("businessLogo"));
    logo->setRadius(10);
    top->addWidget(logo);
    top->addWidget(posProductPicker(c), 2);
    auto* sku = new QLineEdit;
    sku->setObjectName(QStringLiteral("skuField"));
    sku->setPlaceholderText(QStringLiteral("SKU"));
    // Ties the field to skuController and its focus node, which is why the Enter handler below
    // reads the controller's text and not the line edit's.
    bindLineEdit(sku, &c->skuController, &c->skuFocusNode);
    connect(sku, &QLineEdit::returnPressed, this, [c] {
        // An empty field: Enter does nothing.
        if (c->skuController.text.value().trimmed().isEmpty()) return;
        // Trimming only decides whether there is anything to search for; the handler receives the
        // text as it was typed, spaces included.
        auto task = c->searchProductWithSku(c->skuController.text.value());
        Q_UNUSED(task);
    });
    top->addWidget(sku, 1);
    auto* scan = new QPushButton;
    scan->setObjectName(QStringLiteral("scanButton"));
    scan->setToolTip(QStringLiteral("Scan"));
    scan->setFocusPolicy(Qt::NoFocus);
    scan->setFixedSize(35, 35);
    scan->setIcon(posGlyphIcon(PosGlyph::scan, Qt::white, 20));
    scan->setIconSize(QSize(20, 20));
    scan->setStyleSheet(QStringLiteral("QPushButton { background: #1565c0; border: none; border-radius: 6px; }"));
    connect(scan, &QPushButton::clicked, this, [c] {
        auto task = c->scanBarcodeSku();
        Q_UNUSED(task);
    });
    top->addWidget(scan);
    // Shown only when the session's register has a non-empty id. This is checked once during the
    // build, so the button doesn't come or go by itself while the view stands.
    if (s && s->dayRegister.value().id && !s->dayRegister.value().id->isEmpty()) {
        auto* close = l1BarButton(QStringLiteral("Close"), "closeRegisterButton", QStringLiteral("#ef6c00"),
                                  makeIcon(IconKind::logout, Qt::white, 18));
        connect(close, &QPushButton::clicked, this, [c] {
            auto task = c->closeRegisterHandler();
            Q_UNUSED(task);
        });
        top->addWidget(close);
    }
    auto* sales = l1BarButton(QStringLiteral("Sales"), "salesButton", QStringLiteral("#2e7d32"),
                              makeIcon(IconKind::document, Qt::white, 18));
    connect(sales, &QPushButton::clicked, this, [] { l1Push(QStringLiteral("/sales")); });
    top->addWidget(sales);
    auto* drafts = l1BarButton(QStringLiteral("Drafts"), "draftsButton", QStringLiteral("#37474f"),
                               makeIcon(IconKind::folder, Qt::white, 18));
    connect(drafts, &QPushButton::clicked, this, [] { l1Push(QStringLiteral("/draft-sales")); });
    top->addWidget(drafts);
    auto* account = new AccountButtonLarge({.width = 32, .height = 32}, navigationShellHost());
    account->setObjectName(QStringLiteral("accountButton"));
    top->addWidget(account);
    root->addWidget(barHost);

    auto* bodyHost = new QWidget;
    bodyHost->setObjectName(QStringLiteral("posBody"));
    auto* body = new QHBoxLayout(bodyHost);
    body->setContentsMargins(10, 0, 10, 10);
    body->setSpacing(10);

    // 1. "Categories": the chosen one on the primary colour, taller.
    auto* categories = new QFrame;
    categories->setObjectName(QStringLiteral("categoriesPanel"));
    categories->setStyleSheet(QStringLiteral("#categoriesPanel { background: %1; border-radius: 10px; }")
                                  .arg(posPale(QStringLiteral("#f4f6f8"))));
    auto* categoryCol = new QVBoxLayout(categories);
    categoryCol->setContentsMargins(8, 8, 8, 8);
    auto* heading = new QLabel(QStringLiteral("Categories"));
    heading->setObjectName(QStringLiteral("categoriesHeading"));
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    categoryCol->addWidget(heading);
    auto* categoryHost = new QWidget;
    auto* categoryList = new QVBoxLayout(categoryHost);
    categoryList->setContentsMargins(0, 0, 0, 0);
    categoryList->setSpacing(6);
    // One choice object is shared by the rows the factory makes. The lambda holds it by shared
    // pointer, so it outlives this constructor and is still there when rows are made later.
    auto choice = std::make_shared<PosCategoryChoice>();
    // A category without a name gets a row with an empty caption instead of being left out.
    posFillCategoryList(c, categoryList, this, [c, choice](int i, const CategoryModel& category, bool selected) {
        return posCategoryRow(c, i, category.name.value_or(QString()), selected,
                              QColor(posPale(QStringLiteral("#ffffff"))), 8, choice);
    });
    categoryCol->addWidget(posScrollArea(categoryHost, "categoryList"), 1);
    body->addWidget(categories, 2);

    // 2. The products: placeholders while a category loads, the grid, or "No Products Found".
    auto* productColumn = new QWidget;
    auto* productStack = new QVBoxLayout(productColumn);
    productStack->setContentsMargins(0, 0, 0, 0);
    auto* placeholders = new QWidget;
    placeholders->setObjectName(QStringLiteral("productPlaceholders"));
    auto* placeholderGrid = new QGridLayout(placeholders);
    placeholderGrid->setContentsMargins(0, 0, 0, 0);
    placeholderGrid->setSpacing(10);
    // The window's width isn't known yet, so the grid starts with the count for a large window, 4,
    // and resizeEvent corrects it. The value must be set before the loop, which divides by it:
    // placeholder 5 lands in row 1, column 1, and the 20 of them fill five rows. The placeholders
    // keep these columns after a resize.
    m_columns = productGridColumns(ResponsiveWidget::largeFrom);
    for (int i = 0; i < 20; ++i) placeholderGrid->addWidget(new Skelton(180, 0), i / m_columns, i % m_columns);
    auto* placeholderScroll = posScrollArea(placeholders, "productPlaceholderScroll");
    productStack->addWidget(placeholderScroll, 1);
    auto* productScroll = new QScrollArea;
    productScroll->setObjectName(QStringLiteral("productGrid"));
    productScroll->setWidgetResizable(true);
    productScroll->setFrameShape(QFrame::NoFrame);
    m_grid = new StaggeredGrid(m_columns, 10, 10);
    m_grid->setObjectName(QStringLiteral("productTiles"));
    productScroll->setWidget(m_grid);
    productStack->addWidget(productScroll, 1);
    posReadPagesAsScrolled(c, productScroll);
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("noProducts"));
    auto* emptyCol = new QVBoxLayout(empty);
    emptyCol->addStretch(1);
    emptyCol->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/no_products_available.svg")), 0,
                        Qt::AlignCenter);
    emptyCol->addSpacing(20);
    auto* emptyText = new QLabel(QStringLiteral("No Products Found"));
    emptyText->setStyleSheet(QStringLiteral("color: grey; font-size: 15px;"));
    emptyCol->addWidget(emptyText, 0, Qt::AlignCenter);
    emptyCol->addStretch(1);
    productStack->addWidget(empty, 1);
    // Keeps exactly one of the three widgets visible. Loading wins over an empty list: while a
    // category loads and there are no products yet, the placeholders show and not "No Products
    // Found". With loading over, the number of products decides.
    auto productState = [c, placeholderScroll, productScroll, empty] {
        const bool loading = c->isCategoryLoading.value();
        const bool none = !loading && c->products.isEmpty();
        placeholderScroll->setVisible(loading);
        empty->setVisible(none);
        productScroll->setVisible(!loading && !none);
    };
    // Both sources are needed: the list can change without a loading phase, and loading can end
    // without a change to the list. The call after them sets the first state, before anything has
    // changed.
    c->isCategoryLoading.subscribe(this, productState);
    c->products.subscribe(this, productState);
    productState();
    body->addWidget(productColumn, 6);

    // 3. The cart.
    auto* cartPanel = new QFrame;
    cartPanel->setObjectName(QStringLiteral("cartPanel"));
    cartPanel->setStyleSheet(
        QStringLiteral("#cartPanel { background: %1; border-radius: 10px; border: 1px solid #dfe3e8; }")
            .arg(posPale(QStringLiteral("#ffffff"))));
    auto* cart = new QVBoxLayout(cartPanel);
    cart->setContentsMargins(10, 8, 10, 10);
    cart->addLayout(v2CartHeader(c, this));
    m_cartView = new V2CartLinesView(c);
    QScrollBar* cartBar = m_cartView->verticalScrollBar();
    // A new line raises the bar's maximum only once it has been laid out. If the maximum goes from
    // 200 to 260 while the value stands at 200, this moves it to 260; the move reports a value
    // equal to the maximum, so the handler below leaves m_stickToEnd on.
    connect(cartBar, &QScrollBar::rangeChanged, this, [this, cartBar](int, int max) {
        if (m_stickToEnd) cartBar->setValue(max);
    });
    // Scrolled up by the user, the cart stays where it was put until the next line comes.
    connect(cartBar, &QScrollBar::valueChanged, this, [this, cartBar](int value) {
        if (value < cartBar->maximum()) m_stickToEnd = false;
    });
    cart->addWidget(m_cartView, 1);
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("cartTotals"));
    // The one-line summary stays hidden, though refreshTotals keeps its text current. The user
    // sees the rows below instead.
    m_totals->hide();
    cart->addWidget(m_totals);
    // The totals: large windows "Discount:" over a large "Total:"; medium ones "Total:" and a discount chip.
    auto* discountRow = new QPushButton;
    discountRow->setObjectName(QStringLiteral("discountButton"));
    discountRow->setFocusPolicy(Qt::NoFocus);
    discountRow->setCursor(Qt::PointingHandCursor);
    auto* discountLayout = new QHBoxLayout(discountRow);
    discountLayout->setContentsMargins(4, 2, 4, 2);
    auto* discountTitle = new QLabel(QStringLiteral("Discount:"));
    discountTitle->setObjectName(QStringLiteral("discountTitle"));
    discountTitle->setStyleSheet(QStringLiteral("font-size: 15px;"));
    discountLayout->addWidget(discountTitle);
    discountLayout->addStretch(1);
    auto* discountIcon = new QLabel;
    discountIcon->setPixmap(posGlyphPixmap(PosGlyph::discount, QColor(0x2e7d32), 18));
    discountLayout->addWidget(discountIcon);
    auto* discountValue = new QLabel;
    discountValue->setObjectName(QStringLiteral("discountValue"));
    discountValue->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600; color: #2e7d32;"));
    discountLayout->addWidget(discountValue);
    // The labels lie on top of the button and would otherwise be the widgets under the pointer;
    // letting the mouse through makes the whole row clickable.
    for (QLabel* l : {discountTitle, discountIcon, discountValue}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A push button takes its size hint from its own text and icon, both empty here, and not from
    // the layout inside it. The minimum height makes room for the labels.
    discountRow->setMinimumHeight(32);
    discountRow->setStyleSheet(QStringLiteral("QPushButton#discountButton { border: none; background: transparent; }"));
    connect(discountRow, &QPushButton::clicked, this, [c] {
        auto task = openDiscountDialogue(c);
        Q_UNUSED(task);
    });
    cart->addWidget(discountRow);
    // The large form's total stands at the right; the medium form's beside its title, the green
    // discount chip at the right.
    auto* totalRow = new QHBoxLayout;
    auto* totalTitle = new QLabel(QStringLiteral("Total:"));
    totalTitle->setObjectName(QStringLiteral("totalTitle"));
    totalTitle->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 700;"));
    auto* totalValue = new QLabel;
    totalValue->setObjectName(QStringLiteral("grandTotalValue"));
    totalValue->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 700;"));
    auto* mediumValue = new QLabel;
    // Shares its object name with totalValue. refreshTotals shows one of the two at a time, so a
    // lookup by name also has to look at the visibility.
    mediumValue->setObjectName(QStringLiteral("grandTotalValue"));
    mediumValue->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
    auto* chip = new QPushButton;
    chip->setObjectName(QStringLiteral("discountChip"));
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setIcon(posGlyphIcon(PosGlyph::discount, Qt::white, 16));
    chip->setIconSize(QSize(16, 16));
    chip->setToolTip(QStringLiteral("Discount"));
    chip->setStyleSheet(
        QStringLiteral("QPushButton { background: #2e7d32; color: white; border: none; border-radius: 13px; padding: "
                       "4px 12px; font-weight: 600; }"));
    connect(chip, &QPushButton::clicked, this, [c] {
        auto task = openDiscountDialogue(c);
        Q_UNUSED(task);
    });
    totalRow->addWidget(totalTitle);
    totalRow->addWidget(mediumValue);
    totalRow->addStretch(1);
    totalRow->addWidget(totalValue);
    totalRow->addWidget(chip);
    cart->addLayout(totalRow);
    cart->addSpacing(10);
    // The buttons, 4 % of the screen high, sharing the row.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Whole-number arithmetic with a floor of 36: a screen 1080 high gives 43, one 768 high gives
    // 30 and is raised to 36. Without a primary screen the height is 36 too.
    const int buttonHigh = std::max(36, screen ? screen->size().height() * 4 / 100 : 36);
    auto* actions = new QHBoxLayout;
    // Only order mode has this second button, which then halves the row with "Save Bill". Its
    // caption is fixed here, since a change of either flag builds the view again.
    if (c->isOrderMode.value()) {
        auto* orderButton =
            new QPushButton(c->isEditingOrder.value() ? QStringLiteral("Update Order") : QStringLiteral("Save Order"));
        orderButton->setObjectName(QStringLiteral("orderButton"));
        orderButton->setFocusPolicy(Qt::NoFocus);
        orderButton->setFixedHeight(buttonHigh);
        orderButton->setStyleSheet(
            QStringLiteral("QPushButton { background: #37474f; color: white; border: none; border-radius: 6px; "
                           "font-size: 16px; font-weight: 600; }"));
        connect(orderButton, &QPushButton::clicked, this, [c] {
            auto task = openSaveOrderDialogue(c);
            Q_UNUSED(task);
        });
        actions->addWidget(orderButton, 1);
    }
    auto* pay = new QPushButton(QStringLiteral("Save Bill"));
    pay->setObjectName(QStringLiteral("payButton"));
    pay->setFocusPolicy(Qt::NoFocus);
    pay->setFixedHeight(buttonHigh);
    pay->setStyleSheet(
        QStringLiteral("QPushButton { background: #1565c0; color: white; font-size: 16px; font-weight: 700; border: "
                       "none; border-radius: 6px; }"));
    connect(pay, &QPushButton::clicked, this, [c] { v2StartCheckout(c); });
    actions->addWidget(pay, 1);
    cart->addLayout(actions);
    body->addWidget(cartPanel, 4);
    root->addWidget(bodyHost, 1);
    posLoadingOverlay(c, bodyHost);

    // Writes the texts for both forms and then shows the fitting one. From largeFrom up these are
    // the discount row and the large total at 22 px; below it, the medium total at 18 px and the
    // chip. As window width is part of the choice, this has to run after a resize too and not just
    // after a change in the cart.
    auto refreshTotals = [this, c, discountValue, totalTitle, totalValue, mediumValue, chip, discountRow] {
        m_totals->setText(v2TotalsText(c));
        const bool largeForm = !window() || window()->width() >= ResponsiveWidget::largeFrom;
        discountValue->setText(l1Plain(c->totalDiscount()));
        chip->setText(l1Plain(c->totalDiscount()));
        totalValue->setText(l1Symbol() + l1Plain(c->grandTotal()));
        mediumValue->setText(totalValue->text());
        discountRow->setVisible(largeForm);
        totalValue->setVisible(largeForm);
        mediumValue->setVisible(!largeForm);
        chip->setVisible(!largeForm);
        totalTitle->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: 700;").arg(largeForm ? 22 : 18));
    };
    c->refreshTrigger.subscribe(this, refreshTotals);
    c->discountType.subscribe(this, refreshTotals);
    // A cart refresh only moves the scroll position here; the lines come from the cart view's own
    // model, and the totals follow the two subscriptions above.
    c->cartRefreshTrigger.subscribe(this, [this] { followCart(); });
    // Kept as a member because resizeEvent needs the same work, while the labels it writes to are
    // local to this constructor.
    m_refreshTotals = refreshTotals;
    // A page added at the end of the products keeps the cards built; anything else builds the grid again.
    connect(c->products.notifier(), &RxNotifier::inserted, this,
            [this](qsizetype first, qsizetype) { m_productsAppended = first == m_grid->tileCount(); });
    // Depends on the inserted handler above having run first for the same change. With 40 tiles in
    // the grid, an insertion at 40 is an append, and only the count is raised; an insertion at 0
    // shifts the products under their cells, so the grid is rebuilt.
    c->products.subscribe(this, [this] {
        if (m_productsAppended)
            m_grid->setTileCount(int(m_c->products.size()));
        else
            rebuildProducts();
        // Cleared after each change, so that a later one that inserts nothing, such as a replaced
        // list, isn't mistaken for an append.
        m_productsAppended = false;
    });
    rebuildProducts();
    refreshTotals();
    followCart();
}

// Columns follow the window's width, as the totals' form does. m_columns is set before setColumns
// because the grid's height function reads it, and a stale count would give cells of the wrong
// height. m_refreshTotals is still empty if a resize comes before the constructor has stored it.
void PosLayout1LargeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_columns = productGridColumns(window() ? window()->width() : width());
    m_grid->setColumns(m_columns);
    if (m_refreshTotals) m_refreshTotals();
}

ProductTileButton::ProductTileButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    setFont(f);
}

// Draws the whole button itself and never calls the base painting, so the style's own frame, hover
// and pressed looks don't appear.
void ProductTileButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintRoundedBorder(p, QRectF(rect()), 8, palette().mid());
    QStyleOptionButton option;
    option.initFrom(this);
    // The mnemonic flag removes the "&" that marks a shortcut letter. Where the style doesn't
    // underline shortcuts, the hide flag drops the line too, and the text keeps its plain form in
    // either case.
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&p, rect().adjusted(1, 1, -1, -1), flags, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
}

QWidget* PosLayout1LargeView::productCard(int index) {
    // This reference is only good while the card is being built, since the list may move its items
    // later. The tap therefore keeps copies of the index and the id, never the reference.
    const ProductModel& p = m_c->products.at(index);
    // The product of the cell, looked up at the tap: the list may have grown since it was built. A tap
    // leaves the picker's text as it was.
    const QString id = p.id.value_or(QString());
    QPointer<PosLayout1LargeView> self(this);
    auto* card = new L1ProductCell(
        p,
        [self, index, id] {
            // The tap selects only if the same id still stands at the same index. If cell 7 was
            // built for one product and the list now has another there, or has fewer than 8,
            // nothing is added instead of the wrong product.
            if (!self) return;
            PosV2Controller* c = self->m_c;
            if (index < c->products.size() && c->products.at(index).id.value_or(QString()) == id)
                c->selectProductHandler(c->products.at(index));
        },
        m_grid);
    return card;
}

// Only the cards in view (and half a view either side) are built, placed by the grid itself: a
// catalogue of thousands costs a screenful of buttons and no layout of thousands of rows.
void PosLayout1LargeView::rebuildProducts() {
    // A full rebuild covers whatever was appended before, so the mark is dropped here as well.
    m_productsAppended = false;
    // The grid calls the factory later, as cells come into view, so the lambdas go through a
    // guarded pointer. The factory has to return a widget in any case and gives a blank one if the
    // view is gone.
    QPointer<PosLayout1LargeView> self(this);
    // Square cells: as high as a column is wide (never lower than the tile's own content needs).
    m_grid->setTileFactory(
        int(m_c->products.size()), [self](int i) -> QWidget* { return self ? self->productCard(i) : new QWidget; },
        [self](int) {
            // A grid 830 wide with 4 columns loses 3 gaps of 10 and leaves 200 for each cell,
            // which becomes its height. At 470 the side would be 110, so the minimum of 130 holds.
            // The 10 must match the spacing given to the grid when it was made. Before the first
            // layout the width may be 0, and a fixed height stands in.
            if (!self || self->m_grid->width() <= 0) return kProductCardHeight;
            const int side = (self->m_grid->width() - 10 * (self->m_columns - 1)) / std::max(1, self->m_columns);
            return std::max(kMinProductCardHeight, side);
        });
}

// The cart's tiles follow its lines: a tile is built only for a line that is new or shows other
// figures, so a line added to a long cart costs one tile (and only the tiles' lines are compared).
static std::function<QString(int)> v2CartSignatures(const PosV2Controller* c, const QString& extra = {}) {
    // The lambda reads the cart when it is called and not when it is made, so it always compares
    // current figures. An index past the end gives an empty text instead of reading outside the
    // list, and `extra` is added for callers whose tiles depend on more than the line.
    return [c, extra](int i) -> QString {
        return i < c->cartLines.size() ? cartLineSignature(c->cartLines.at(i)) + extra : QString();
    };
}

// The lines are the view's (its model follows the cart); a long cart shows its newest line, the end
// taken once the new lines have been laid out.
void PosLayout1LargeView::followCart() {
    // Six lines or more follow the end, five or fewer don't. Each cart refresh decides this again,
    // so it also overrides an earlier scroll by the user. The jump below uses the present maximum;
    // if new lines raise it afterwards, the rangeChanged handler finishes the move.
    m_stickToEnd = m_c->cartLines.size() > 5;
    QScrollBar* bar = m_cartView->verticalScrollBar();
    if (m_stickToEnd) bar->setValue(bar->maximum());
}

// Receives keys that the focused child left unused as well as those typed on the view itself. A
// key used by posPageKey stops here, so it can't also act in a parent.
void PosLayout1LargeView::keyPressEvent(QKeyEvent* event) {
    if (posPageKey(m_c, event)) return;
    QWidget::keyPressEvent(event);
}

// Builds a column of top bar, cart and bottom bar. Products are picked on a page of their own,
// reached by the search bar or the plus button, and come back through the controller's cart
// triggers. m_cartList and m_totals must exist before the refreshes at the end.
PosLayout1MobileView::PosLayout1MobileView(PosV2Controller* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("posLayout1MobileView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // Top bar: back, "Add Sale" or "Edit Sale" centred, the order-mode switch.
    auto* barHost = new QWidget;
    barHost->setObjectName(QStringLiteral("topBar"));
    barHost->setFixedHeight(56);
    auto* top = new QHBoxLayout(barHost);
    top->setContentsMargins(6, 4, 10, 4);
    top->addWidget(l1BackButton());
    auto* title = new QLabel(c->isEditingSale.value() ? QStringLiteral("Edit Sale") : QStringLiteral("Add Sale"));
    title->setObjectName(QStringLiteral("screenTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    // The label is the context of its own subscription, so the update is tied to the widget it
    // writes to and not to the view.
    c->isEditingSale.subscribe(title, [c, title] {
        title->setText(c->isEditingSale.value() ? QStringLiteral("Edit Sale") : QStringLiteral("Add Sale"));
    });
    top->addWidget(title, 1);
    // Order mode on a small window: the payment screen opens on its order tab.
    auto* mode = new CustomToggleButtonV2(c->isOrderMode.value(), [c](bool on) {
        // The index goes first: setting isOrderMode builds the page again, and by then the payment
        // tab is already right, 3 for an order and 0 otherwise.
        c->paymentViewIndex.set(on ? 3 : 0);
        c->isOrderMode.set(on);
    });
    mode->setObjectName(QStringLiteral("orderModeSwitch"));
    top->addWidget(mode);
    root->addWidget(barHost);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("mobileBody"));
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(10, 6, 10, 0);
    // The search bar opens the product page.
    auto* searchBar = new QPushButton(QStringLiteral("Search product.."));
    searchBar->setObjectName(QStringLiteral("searchBar"));
    searchBar->setFocusPolicy(Qt::NoFocus);
    searchBar->setCursor(Qt::PointingHandCursor);
    searchBar->setFixedHeight(44);
    searchBar->setIcon(makeIcon(IconKind::search, QColor(0x78909c), 18));
    searchBar->setIconSize(QSize(18, 18));
    searchBar->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding-left: 12px; color: grey; border: 1px solid #d5dbe1;"
                       " border-radius: 8px; background: %1; }")
            .arg(posPale(QStringLiteral("#f7f9fa"))));
    connect(searchBar, &QPushButton::clicked, this, [] { openSearchProductView(); });
    col->addWidget(searchBar);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("cartList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* host = new QWidget;
    m_cartList = new QVBoxLayout(host);
    m_cartList->setContentsMargins(0, 0, 0, 0);
    // Tiles sit edge to edge without margins; rebuildCart hands this layout to the tile sync,
    // which fills it.
    m_cartList->setSpacing(0);
    scroll->setWidget(host);
    col->addWidget(scroll, 1);
    root->addWidget(content, 1);
    posLoadingOverlay(c, content);
    // The floating plus: the product page, as the search bar opens it.
    auto* plus = new QPushButton(content);
    plus->setObjectName(QStringLiteral("addProductFab"));
    plus->setToolTip(QStringLiteral("Add Product"));
    plus->setFocusPolicy(Qt::NoFocus);
    plus->setFixedSize(56, 56);
    plus->setIcon(makeIcon(IconKind::add, Qt::white, 26));
    plus->setIconSize(QSize(26, 26));
    plus->setStyleSheet(QStringLiteral("QPushButton { background: #1565c0; border: none; border-radius: 28px; }"));
    connect(plus, &QPushButton::clicked, this, [] { openSearchProductView(); });
    m_fab = plus;

    // Bottom bar: "Total: " over the amount (3 of 5 parts), "Save" (2 of 5).
    auto* bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("bottomBar"));
    bottom->setFixedHeight(56);
    // A plain widget doesn't paint the background or border of a style sheet unless this attribute
    // is set; without it the line above the bar would be missing.
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(QStringLiteral("#bottomBar { border-top: 1px solid #dfe3e8; }"));
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(12, 4, 0, 0);
    bottomRow->setSpacing(0);
    auto* totals = new QVBoxLayout;
    totals->setSpacing(0);
    auto* totalTitle = new QLabel(QStringLiteral("Total: "));
    totalTitle->setStyleSheet(QStringLiteral("color: grey;"));
    totals->addWidget(totalTitle);
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("cartTotals"));
    m_totals->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
    totals->addWidget(m_totals);
    bottomRow->addLayout(totals, 3);
    auto* pay = new QPushButton(QStringLiteral("Save"));
    pay->setObjectName(QStringLiteral("payButton"));
    pay->setFocusPolicy(Qt::NoFocus);
    pay->setFixedHeight(56);
    pay->setStyleSheet(QStringLiteral(
        "QPushButton { background: #1565c0; color: white; font-size: 18px; font-weight: 700; border: none; }"));
    connect(pay, &QPushButton::clicked, this, [c] { v2StartCheckout(c); });
    bottomRow->addWidget(pay, 2);
    root->addWidget(bottom);
    // Here the total always has two decimals, 12.5 as "12.50", unlike the wide form, where l1Plain
    // shows "12.5".
    auto refresh = [this, c] { m_totals->setText(l1Symbol() + QString::number(c->grandTotal(), 'f', 2)); };
    c->refreshTrigger.subscribe(this, refresh);
    // The two triggers have separate work: the cart trigger brings the tiles up to date, the one
    // above only rewrites the total. The calls that follow show a cart that already had lines when
    // this view was built.
    c->cartRefreshTrigger.subscribe(this, [this] { rebuildCart(); });
    refresh();
    rebuildCart();
}

// Keeps the plus button 16 pixels from the right and lower edges of its parent: in a content of
// 360 × 600 the 56-pixel button goes to 288, 528. Raising it keeps it above siblings. The pointer
// is tested because a resize may come before the button exists.
void PosLayout1MobileView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_fab && m_fab->parentWidget())
        m_fab->move(m_fab->parentWidget()->width() - m_fab->width() - 16,
                    m_fab->parentWidget()->height() - m_fab->height() - 16);
    if (m_fab) m_fab->raise();
}

// Returns 0 as long as rebuildCart has not yet made the tile sync.
int PosLayout1MobileView::cartTilesBuilt() const {
    return m_cartTiles ? m_cartTiles->tilesBuilt() : 0;
}

void PosLayout1MobileView::rebuildCart() {
    PosV2Controller* c = m_c;
    // Made at the first call and then kept, because it must remember the earlier tiles to tell
    // which lines changed. A new one each time would lose that and build the cart from nothing.
    if (!m_cartTiles) m_cartTiles = std::make_shared<TileSync>(m_cartList);
    // The callbacks below hold the row number and not the line, so a tap acts on whatever line
    // stands at that index at that moment. The reference `entry` serves only while the tile is
    // being built.
    m_cartTiles->sync(int(c->cartLines.size()), v2CartSignatures(c), [c](int i) -> QWidget* {
        const PosV2CartLine& entry = c->cartLines.at(i);
        // The tile's quantity input lives exactly as long as the tile.
        auto* holder = new V2QuantityInput;
        TextController* qty = &holder->text;
        // The text is filled in before the change callback is set, so loading the stored quantity
        // isn't taken for an edit by the user.
        qty->setText(entry.inputs.quantity);
        kemora::CartListItemTileOptions o;
        o.title = entry.inputs.productName;
        o.subtitle = l1Symbol() + entry.inputs.unitPrice;
        o.index = i;
        o.quantityController = qty;
        // The buttons change the cart only and don't touch the tile. The new figures reach the
        // screen when a cart refresh finds that the line's signature differs.
        o.onIncrement = [c, i] {
            c->cart.increment(i);
            posBuzz();
        };
        o.onDecrement = [c, i] {
            c->cart.decrement(i);
            posBuzz();
        };
        o.onQuantityChanged = [c, i, qty] {
            // The typed text is stored in the line first, so that subTotalAmountHandler finds the
            // new quantity there; the other way round it would work with the previous one.
            c->cart.setLineInput(i, &PosV2LineInputs::quantity, qty->text.value());
            c->cart.subTotalAmountHandler(i);
        };
        o.onTap = [c, i] {
            auto task = openPriceEditor(c, i);
            Q_UNUSED(task);
        };
        auto* tile = new kemora::CartListItemTile(o);
        tile->setObjectName(QStringLiteral("cartLine_%1").arg(i));
        // From here the tile owns the holder. The callbacks keep a plain pointer to the text
        // inside it, which stays good because both go together with the tile.
        holder->setParent(tile);
        return tile;
    });
}

}  // namespace kemora::pos_v2
