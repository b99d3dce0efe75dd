#include "app/modules/point_of_sale/pos_v2/views/pos_v2_view.h"

#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/widgets/tile_sync.h"

#include "app/widgets/list_item_tile_cart.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout3/pos_layout3_view.h"
#include "app/modules/point_of_sale/pos_v2/widgets/cart_lines_view.h"
#include "app/modules/point_of_sale/pos_v2/widgets/price_edit_dialogue.h"
#include "app/modules/point_of_sale/kit/widgets/table_picker.h"
#include "app/platform/registry.h"
#include "app/platform/text_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/staggered_grid.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/widgets/product_card.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/rounded_ground.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::pos_v2 {

namespace {

struct V2QuantityInput : QObject {
    TextController text;
};

QPushButton* v2BarButton(const QString& text, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(36);
    return b;
}

}  // namespace

QWidget* posProductPicker(PosV2Controller* c) {
    auto* picker = ProductDropDownSearch({.controller = &c->productSearchController, .focusNode = &c->productSearchFocusNode,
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
void v2GoBack() { guardedBack(); }

// The search row both windows share, "SKU" adding by code. On wide windows "Search Product" is the
// product picker: a chosen product goes into the cart, the text is emptied and the focus stays for
// the next one. The small window's field searches its result list.
QHBoxLayout* v2SearchRow(PosV2Controller* c, QWidget* owner, bool picker) {
    auto* row = new QHBoxLayout;
    if (picker) {
        row->addWidget(posProductPicker(c), 3);
    } else {
        auto* search = new QLineEdit;
        search->setObjectName(QStringLiteral("productSearch"));
        search->setPlaceholderText(QStringLiteral("Search Product"));
        search->setClearButtonEnabled(true);
        bindLineEdit(search, &c->productSearchController, &c->productSearchFocusNode);
        QObject::connect(search, &QLineEdit::returnPressed, owner, [c] {
            auto task = c->searchProductsHandler(c->productSearchController.text.value());
            Q_UNUSED(task);
        });
        row->addWidget(search, 3);
    }
    auto* sku = new QLineEdit;
    sku->setObjectName(QStringLiteral("skuField"));
    sku->setPlaceholderText(QStringLiteral("SKU"));
    bindLineEdit(sku, &c->skuController, &c->skuFocusNode);
    QObject::connect(sku, &QLineEdit::returnPressed, owner, [c] {
        auto task = c->searchProductWithSku(c->skuController.text.value());
        Q_UNUSED(task);
    });
    row->addWidget(sku, 2);
    // The camera: a code read is looked up as a typed SKU would be.
    auto* scan = new QPushButton(QStringLiteral("Scan"));
    scan->setObjectName(QStringLiteral("scanButton"));
    scan->setToolTip(QStringLiteral("Scan"));
    scan->setFixedWidth(60);
    QObject::connect(scan, &QPushButton::clicked, owner, [c] {
        auto task = c->scanBarcodeSku();
        Q_UNUSED(task);
    });
    row->addWidget(scan);
    return row;
}

// The cart's header: its title, the "Order Mode" switch, the "Customer" picker and, while an order is
// taken, the "Table" picker (read-only while an order is edited).
QVBoxLayout* v2CartHeader(PosV2Controller* c, QWidget* owner) {
    auto* col = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(c->isOrderMode.value() ? QStringLiteral("Order Items") : QStringLiteral("Invoice Items"));
    title->setObjectName(QStringLiteral("cartTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    row->addWidget(title, 1);
    auto* mode = new CustomToggleButton(QStringLiteral("Order Mode"), c->isOrderMode.value(), [c](bool on) { c->isOrderMode.set(on); }, 0);
    mode->setObjectName(QStringLiteral("orderModeSwitch"));
    row->addWidget(mode);
    col->addLayout(row);
    // The customer row: "Customer" and, while an order is taken, "Table" beside it.
    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(10);
    auto* customer = CustomerDropDownSearch({.controller = &c->customerNameController, .focusNode = &c->customerFocusNode},
                                            [c](const AccountModel& a) { c->handleCustomerSelecion(a); },
                                            {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    customer->setObjectName(QStringLiteral("cartCustomer"));
    pickers->addWidget(titledField(QStringLiteral("Customer"), customer), 1);
    if (c->isOrderMode.value()) {
        Navigator* nav = Navigator::instance();
        QWidget* shown = nav && nav->currentWidget() ? nav->currentWidget()->window() : owner->window();
        const double popup = 0.3 * shown->width();
        auto* table = point_of_sale_kit::TableDropDownSearch({.controller = &c->tableController, .focusNode = &c->tableFocusNode}, popup,
                                                  c->isEditingOrder.value(), [c](const TableModel& t) { c->selectTableHandler(t); });
        table->setObjectName(QStringLiteral("tablePicker"));
        pickers->addWidget(titledField(QStringLiteral("Table"), table), 1);
    }
    col->addLayout(pickers);
    return col;
}

QString v2TotalsText(PosV2Controller* c) {
    return QStringLiteral("Items: %1    Sub Total: %2    Discount: %3    Tax: %4")
        .arg(QString::number(c->cartLines.size()), c->fixed(c->subTotal()), c->fixed(c->totalDiscount()), c->fixed(c->totalTax()));
}

void v2StartCheckout(PosV2Controller* c) {
    auto task = c->saveStep1Handler();
    Q_UNUSED(task);
}

}  // namespace

namespace {
// A product card of layout 1's grid: two lines of text and room around them.
constexpr int kProductCardHeight = 84;
}  // namespace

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

int productGridColumns(double windowWidth) { return windowWidth >= ResponsiveWidget::largeFrom ? 4 : 3; }

PosV2View::PosV2View(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posV2View"));
    auto* c = Registry::instance().find<PosV2Controller>();
    askBeforeLeaving(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto build = [c, layout] {
        deleteLayoutRowsLater(layout);
        const QString permission = PosV2Controller::getPermissions(c->isEditingSale.value(), c->isOrderMode.value(), c->isEditingOrder.value());
        // The settings' layout: 2 and 3 are the touch layouts, any other number shows layout 1.
        QWidget* shown = nullptr;
        if (c->posLayout.value() == 2) shown = new PosLayout2View(c);
        else if (c->posLayout.value() == 3) shown = new PosLayout3View(c);
        else shown = new PosLayout1View(c);
        layout->addWidget(new PermissionCheckerView({permission}, shown, true));
    };
    c->isEditingSale.subscribe(this, build);
    c->isOrderMode.subscribe(this, build);
    c->isEditingOrder.subscribe(this, build);
    build();
}

PosLayout1View::PosLayout1View(PosV2Controller* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posLayout1View"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ResponsiveWidget([c] { return new PosLayout1LargeView(c); }, {},
                                           [c] { return new PosLayout1MobileView(c); }));
}

PosLayout1LargeView::PosLayout1LargeView(PosV2Controller* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("posLayout1LargeView"));
    setFocusPolicy(Qt::StrongFocus);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 8, 12, 8);
    auto* back = v2BarButton(QStringLiteral("←"), "backButton");
    back->setFixedWidth(40);
    connect(back, &QPushButton::clicked, this, v2GoBack);
    top->addWidget(back);
    auto* title = new QLabel(QStringLiteral("POS"));
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    top->addWidget(title);
    top->addLayout(v2SearchRow(c, this, true), 1);
    auto* reset = v2BarButton(QStringLiteral("Reset"), "resetButton");
    connect(reset, &QPushButton::clicked, this, [c] { c->resetHandler(); });
    top->addWidget(reset);
    const SessionState* s = SessionState::current();
    if (s && s->dayRegister.value().id && !s->dayRegister.value().id->isEmpty()) {
        auto* close = v2BarButton(QStringLiteral("Close"), "closeRegisterButton");
        connect(close, &QPushButton::clicked, this, [c] {
            auto task = c->closeRegisterHandler();
            Q_UNUSED(task);
        });
        top->addWidget(close);
    }
    auto* sales = v2BarButton(QStringLiteral("Sales"), "salesButton");
    connect(sales, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->pushNamed(QStringLiteral("/sales"));
            Q_UNUSED(task);
        }
    });
    top->addWidget(sales);
    root->addLayout(top);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 0, 12, 12);
    body->setSpacing(12);
    auto* productScroll = new QScrollArea;
    productScroll->setObjectName(QStringLiteral("productGrid"));
    productScroll->setWidgetResizable(true);
    m_columns = productGridColumns(ResponsiveWidget::largeFrom);
    m_grid = new StaggeredGrid(m_columns, 8, 8);
    m_grid->setObjectName(QStringLiteral("productTiles"));
    productScroll->setWidget(m_grid);
    body->addWidget(productScroll, 5);
    posReadPagesAsScrolled(c, productScroll);

    auto* cart = new QVBoxLayout;
    cart->addLayout(v2CartHeader(c, this));
    m_cartView = new V2CartLinesView(c);
    QScrollBar* cartBar = m_cartView->verticalScrollBar();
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
    cart->addWidget(m_totals);
    auto* actions = new QHBoxLayout;
    auto* discount = v2BarButton(QStringLiteral("Discount"), "discountButton");
    connect(discount, &QPushButton::clicked, this, [c] {
        auto task = openDiscountDialogue(c);
        Q_UNUSED(task);
    });
    actions->addWidget(discount);
    if (c->isOrderMode.value()) {
        auto* orderButton = v2BarButton(c->isEditingOrder.value() ? QStringLiteral("Update Order") : QStringLiteral("Order"), "orderButton");
        connect(orderButton, &QPushButton::clicked, this, [c] {
            auto task = openSaveOrderDialogue(c);
            Q_UNUSED(task);
        });
        actions->addWidget(orderButton);
    }
    auto* pay = v2BarButton(QString(), "payButton");
    pay->setMinimumHeight(48);
    pay->setStyleSheet(QStringLiteral("QPushButton { background: #1565c0; color: white; font-size: 18px; font-weight: 700; border-radius: 6px; }"));
    connect(pay, &QPushButton::clicked, this, [c] { v2StartCheckout(c); });
    actions->addWidget(pay, 2);
    cart->addLayout(actions);
    body->addLayout(cart, 4);
    root->addLayout(body, 1);

    auto refreshTotals = [this, c, pay] {
        m_totals->setText(v2TotalsText(c));
        pay->setText(QStringLiteral("Pay  ") + c->fixed(c->grandTotal()));
    };
    c->refreshTrigger.subscribe(this, refreshTotals);
    c->discountType.subscribe(this, refreshTotals);
    c->cartRefreshTrigger.subscribe(this, [this] { followCart(); });
    // A page added at the end of the products keeps the cards built; anything else builds the grid again.
    connect(c->products.notifier(), &RxNotifier::inserted, this, [this](qsizetype first, qsizetype) {
        m_productsAppended = first == m_grid->tileCount();
    });
    c->products.subscribe(this, [this] {
        if (m_productsAppended) m_grid->setTileCount(int(m_c->products.size()));
        else rebuildProducts();
        m_productsAppended = false;
    });
    rebuildProducts();
    refreshTotals();
    followCart();
}

void PosLayout1LargeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_columns = productGridColumns(window() ? window()->width() : width());
    m_grid->setColumns(m_columns);
}

ProductTileButton::ProductTileButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    setFont(f);
}

void ProductTileButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintRoundedBorder(p, QRectF(rect()), 8, palette().mid());
    // The text inside the line, as a sheet's button lays it out (no shift when pressed).
    QStyleOptionButton option;
    option.initFrom(this);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&p, rect().adjusted(1, 1, -1, -1), flags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

QPushButton* PosLayout1LargeView::productCard(int index) {
    const ProductModel& p = m_c->products.at(index);
    const QList<ProductVariationModel> lines = p.variationLines.value_or(QList<ProductVariationModel>{});
    const double price = lines.isEmpty() ? 0 : lines.first().salePriceInc.value_or(0);
    // Made on the grid, its style and font resolved once, where it is shown.
    auto* card = new ProductTileButton(p.name.value_or(QString()) + QStringLiteral("\n") + QString::number(price, 'f', m_c->decimalPlaces), m_grid);
    card->setObjectName(QStringLiteral("productCard"));
    card->setProperty("productId", p.id.value_or(QString()));
    card->setFocusPolicy(Qt::NoFocus);
    // The product of the card, looked up at the tap: the list may have grown since it was built.
    const QString id = p.id.value_or(QString());
    connect(card, &QPushButton::clicked, this, [this, index, id] {
        if (index < m_c->products.size() && m_c->products.at(index).id.value_or(QString()) == id)
            m_c->selectProductHandler(m_c->products.at(index), true);
    });
    return card;
}

// Only the cards in view (and half a view either side) are built, placed by the grid itself: a
// catalogue of thousands costs a screenful of buttons and no layout of thousands of rows.
void PosLayout1LargeView::rebuildProducts() {
    m_productsAppended = false;
    QPointer<PosLayout1LargeView> self(this);
    m_grid->setTileFactory(int(m_c->products.size()), [self](int i) -> QWidget* { return self ? self->productCard(i) : new QWidget; },
                           [](int) { return kProductCardHeight; });
}

// The cart's tiles follow its lines: a tile is built only for a line that is new or shows other
// figures, so a line added to a long cart costs one tile (and only the tiles' lines are compared).
static std::function<QString(int)> v2CartSignatures(const PosV2Controller* c, const QString& extra = {}) {
    return [c, extra](int i) -> QString { return i < c->cartLines.size() ? cartLineSignature(c->cartLines.at(i)) + extra : QString(); };
}

// The lines are the view's (its model follows the cart); a long cart shows its newest line, the end
// taken once the new lines have been laid out.
void PosLayout1LargeView::followCart() {
    m_stickToEnd = m_c->cartLines.size() > 5;
    QScrollBar* bar = m_cartView->verticalScrollBar();
    if (m_stickToEnd) bar->setValue(bar->maximum());
}

void PosLayout1LargeView::keyPressEvent(QKeyEvent* event) {
    if (posPageKey(m_c, event)) return;
    QWidget::keyPressEvent(event);
}

PosLayout1MobileView::PosLayout1MobileView(PosV2Controller* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("posLayout1MobileView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    auto* top = new QHBoxLayout;
    auto* back = v2BarButton(QStringLiteral("←"), "backButton");
    back->setFixedWidth(40);
    connect(back, &QPushButton::clicked, this, v2GoBack);
    top->addWidget(back);
    auto* title = new QLabel(QStringLiteral("POS"));
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    top->addWidget(title, 1);
    // Order mode on a small window: the payment screen opens on its order tab.
    auto* mode = new CustomToggleButtonV2(c->isOrderMode.value(), [c](bool on) {
        c->paymentViewIndex.set(on ? 3 : 0);
        c->isOrderMode.set(on);
    });
    mode->setObjectName(QStringLiteral("orderModeSwitch"));
    top->addWidget(mode);
    root->addLayout(top);
    root->addLayout(v2SearchRow(c, this, false));
    // The search page of small windows: what the search found, over the cart, until one is chosen.
    auto* results = new QWidget;
    results->setObjectName(QStringLiteral("searchResults"));
    auto* resultList = new QVBoxLayout(results);
    resultList->setContentsMargins(0, 0, 0, 0);
    root->addWidget(results);
    auto showResults = [c, results, resultList] {
        deleteLayoutRowsLater(resultList);
        const bool searching = !c->productSearchController.text.value().trimmed().isEmpty();
        results->setVisible(searching && !c->products.isEmpty());
        if (!searching) return;
        for (const ProductModel& p : c->products.value().mid(0, 8)) {
            const QList<ProductVariationModel> lines = p.variationLines.value_or(QList<ProductVariationModel>{});
            auto* b = v2BarButton(p.name.value_or(QString()) + QStringLiteral("   ") +
                                      c->fixed(lines.isEmpty() ? 0 : lines.first().salePriceInc.value_or(0)),
                                  "searchResult");
            b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 8px; }"));
            QObject::connect(b, &QPushButton::clicked, b, [c, p] { c->selectProductHandler(p, true); });
            resultList->addWidget(b);
        }
    };
    c->products.subscribe(this, showResults);
    c->productSearchController.text.subscribe(this, showResults);
    showResults();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("cartList"));
    scroll->setWidgetResizable(true);
    auto* host = new QWidget;
    m_cartList = new QVBoxLayout(host);
    m_cartList->setContentsMargins(0, 0, 0, 0);
    m_cartList->setSpacing(0);
    scroll->setWidget(host);
    root->addWidget(scroll, 1);
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("cartTotals"));
    m_totals->setWordWrap(true);
    root->addWidget(m_totals);
    auto* pay = v2BarButton(QString(), "payButton");
    pay->setMinimumHeight(48);
    pay->setStyleSheet(QStringLiteral("QPushButton { background: #1565c0; color: white; font-size: 18px; font-weight: 700; border-radius: 6px; }"));
    connect(pay, &QPushButton::clicked, this, [c] { v2StartCheckout(c); });
    root->addWidget(pay);
    auto refresh = [this, c, pay] {
        m_totals->setText(v2TotalsText(c));
        pay->setText(QStringLiteral("Pay  ") + c->fixed(c->grandTotal()));
    };
    c->refreshTrigger.subscribe(this, refresh);
    c->cartRefreshTrigger.subscribe(this, [this] { rebuildCart(); });
    refresh();
    rebuildCart();
}

int PosLayout1MobileView::cartTilesBuilt() const { return m_cartTiles ? m_cartTiles->tilesBuilt() : 0; }

void PosLayout1MobileView::rebuildCart() {
    PosV2Controller* c = m_c;
    if (!m_cartTiles) m_cartTiles = std::make_shared<TileSync>(m_cartList);
    m_cartTiles->sync(int(c->cartLines.size()), v2CartSignatures(c), [c](int i) -> QWidget* {
        const PosV2CartLine& entry = c->cartLines.at(i);
        // The tile's quantity input lives exactly as long as the tile.
        auto* holder = new V2QuantityInput;
        TextController* qty = &holder->text;
        qty->setText(entry.inputs.quantity);
        kemora::CartListItemTileOptions o;
        o.title = entry.inputs.productName;
        o.subtitle = entry.inputs.unitPrice + QStringLiteral(" × ") + entry.inputs.quantity + QStringLiteral(" = ") + entry.inputs.subTotal;
        o.index = i;
        o.quantityController = qty;
        o.onIncrement = [c, i] { c->increment(i); };
        o.onDecrement = [c, i] { c->decrement(i); };
        o.onQuantityChanged = [c, i, qty] {
            c->setLineInput(i, QStringLiteral("quantity"), qty->text.value());
            c->subTotalAmountHandler(i);
        };
        o.onTap = [c, i] {
            auto task = openPriceEditor(c, i);
            Q_UNUSED(task);
        };
        auto* tile = new kemora::CartListItemTile(o);
        tile->setObjectName(QStringLiteral("cartLine_%1").arg(i));
        holder->setParent(tile);
        return tile;
    });
}

}  // namespace kemora::pos_v2
