/*
 * Shows the product search page of a purchase form: a search bar, a category choice, result tiles
 * and a foot bar. The page holds no lines of its own. It reads results from a shared
 * PurchaseProductSearch and asks its host, through the callbacks in the options, about lines and
 * quantities. A search or page change alters the observed values, which rebuild the body; a change
 * in the host's redrawOn values rebuilds the body and the foot bar. Callbacks test `owner` before
 * they use the search or the host.
 */
#include "app/modules/purchases/kit/views/add_purchase_search_product_view.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/purchases/kit/controllers/purchase_product_search.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/text_binding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::purchases_kit {

AddPurchaseSearchProductView::AddPurchaseSearchProductView(ProductSearchPageOptions options, QWidget* parent)
    : QWidget(parent), m_o(std::move(options)) {
    setObjectName(QStringLiteral("addPurchaseSearchProductView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(8);
    // This short name is for building the page and may be null, in which case the bindings are
    // skipped. The handlers do not capture it: they go through m_o.search after testing the owner,
    // because the raw pointer cannot tell whether its object still exists.
    PurchaseProductSearch* s = m_o.search;

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 8, 0);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22);
    back->setObjectName(QStringLiteral("searchBack"));
    back->setFixedWidth(36);
    // The bar's buttons take no focus, so a click on one does not pull the keyboard away from the
    // search field.
    back->setFocusPolicy(Qt::NoFocus);
    connect(back, &QPushButton::clicked, this, [this] { leave(); });
    bar->addWidget(back);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("searchField"));
    field->setPlaceholderText(QStringLiteral("Search"));
    field->addAction(makeIcon(IconKind::search, inkColor(), 16), QLineEdit::LeadingPosition);
    if (s) bindLineEdit(field, &s->searchController);
    // Every change searches at once, in every category; only the latest answer is shown.
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited comes from the user's typing and not from text set in code, so clearing the
        // field elsewhere starts no search here.
        if (m_o.owner && m_o.search) fire(m_o.search->searchProductsHandler(text));
    });
    bar->addWidget(field, 1);
    auto* clear = new IconPushButton(IconKind::close, QStringLiteral("Clear"), 18);
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setFixedWidth(32);
    clear->setFocusPolicy(Qt::NoFocus);
    connect(clear, &QPushButton::clicked, this, [this, field] {
        field->clearFocus();
        if (!m_o.owner || !m_o.search) return;
        // Clearing the text does not trigger textEdited, so the search without arguments has to be
        // started by hand.
        m_o.search->searchController.clear();
        fire(m_o.search->searchProductsHandler());
    });
    bar->addWidget(clear);
    auto* scan = new IconPushButton(IconKind::barcode, QStringLiteral("Scan"), 20);
    scan->setObjectName(QStringLiteral("scanButton"));
    scan->setFixedWidth(36);
    scan->setFocusPolicy(Qt::NoFocus);
    connect(scan, &QPushButton::clicked, this, [this] {
        if (m_o.owner && m_o.scan) m_o.scan();
    });
    bar->addWidget(scan);
    root->addLayout(bar);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(12, 0, 12, 0);
    auto* category = new CustomDropDownList(QStringLiteral("Category"), searchCategoryItems(),
                                            [this](const QString& value, FocusNode*) {
                                                if (!m_o.owner || !m_o.search) return;
                                                // The category is stored first, then searched with
                                                // an empty text, so words typed earlier do not
                                                // narrow the new category. The field is emptied to
                                                // match, which starts no second search.
                                                m_o.search->searchCategoryId.set(value);
                                                fire(m_o.search->searchProductsHandler(QString(), value));
                                                m_o.search->searchController.clear();
                                            });
    category->setObjectName(QStringLiteral("categoryDropDown"));
    // Shows the category the search already holds, falling back to searchCategoryId when the
    // category has no id.
    if (s) category->setValue(s->searchCategory.value().id.value_or(s->searchCategoryId.value()));
    tools->addWidget(category, 1);
    // Whether the button exists is settled once, when the page is built; a host that gives no
    // createItem gets no button.
    if (m_o.createItem) {
        auto* create = new QPushButton(QStringLiteral("Create New Item"));
        create->setObjectName(QStringLiteral("createItem"));
        create->setIcon(makeIcon(IconKind::add, inkColor(), 16));
        connect(create, &QPushButton::clicked, this, [this] {
            if (m_o.owner && m_o.createItem) m_o.createItem();
        });
        tools->addWidget(create);
    }
    root->addLayout(tools);

    // The body layout and the foot bar must exist before the subscriptions and the first rebuild
    // below, since both rebuild methods use them without a check.
    m_body = new QVBoxLayout;
    root->addLayout(m_body, 1);
    m_bottom = searchFootBar(QStringLiteral("searchBottomBar"), QColor(0x1f6feb));
    connect(m_bottom, &QPushButton::clicked, this, [this] { leave(); });
    root->addWidget(m_bottom);

    if (s) {
        // These four values belong to the search and change the tiles or the pager. The foot bar's
        // figures come from the host, so it is not rebuilt here.
        s->searchedProducts.subscribe(this, [this] { rebuildBody(); });
        s->searchPageIndex.subscribe(this, [this] { rebuildBody(); });
        s->isSearchTileExpanded.subscribe(this, [this] { rebuildBody(); });
        s->isSearching.subscribe(this, [this] { rebuildBody(); });
    }
    // The host lists here the values its lines and totals depend on. A value left out would leave
    // tiles and foot bar showing old figures until something else redraws them.
    for (const RxBase* rx : m_o.redrawOn) {
        if (!rx) continue;
        rx->subscribe(this, [this] {
            rebuildBody();
            rebuildBottom();
        });
    }
    rebuildBody();
    rebuildBottom();
    // Focus is asked for once the event loop runs again, after the page has been put in place. The
    // field is the timer's context, so nothing happens if it is gone by then.
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

AddPurchaseSearchProductView::~AddPurchaseSearchProductView() {
    // After the page is gone: the reset's notices must not reach this half-destroyed page.
    if (!m_o.owner || !m_o.search) return;
    // The pointer is copied because the page no longer exists when the timer fires. The owner is
    // the context, so the reset is dropped if the owner goes first; the search must live as long
    // as its owner.
    PurchaseProductSearch* search = m_o.search;
    QTimer::singleShot(0, m_o.owner.data(), [search] { search->resetOnLeave(); });
}

void AddPurchaseSearchProductView::leave() {
    // The reset runs as the page goes (the destructor), whichever way it is left.
    if (Navigator* nav = Navigator::instance()) nav->back();
}

void AddPurchaseSearchProductView::rebuildBottom() {
    // Without a living owner or a showBottomBar callback the bar stays hidden.
    const bool shown = m_o.owner && m_o.showBottomBar && m_o.showBottomBar();
    m_bottom->setVisible(shown);
    if (!shown) return;
    // A missing callback leaves its part empty. A quantity of "3" and a total of "450.00" read "3
    // Qty        450.00".
    const QString qty = m_o.bottomQuantity ? m_o.bottomQuantity() : QString();
    const QString total = m_o.bottomTotal ? m_o.bottomTotal() : QString();
    m_bottom->setText(qty + QStringLiteral(" Qty        ") + total);
}

QWidget* AddPurchaseSearchProductView::tile(const ProductModel& p) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("productTile"));
    card->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(card);
    auto* texts = new QVBoxLayout;
    const QString id = p.id.value_or(QString());
    // The index of the product's line in the host's document, or -1 when it has none. It decides
    // the colour of the name and which controls the tile gets.
    const int line = m_o.lineOf ? m_o.lineOf(id) : -1;
    auto* name = new QLabel(p.name.value_or(QString()));
    name->setObjectName(QStringLiteral("productName"));
    name->setStyleSheet(line >= 0 ? QStringLiteral("font-weight: 700; color: #1f6feb;")
                                  : QStringLiteral("font-weight: 700;"));
    texts->addWidget(name);
    texts->addWidget(new QLabel(QStringLiteral("SKU : ") + p.sku.value_or(QString())));
    const auto batches = p.variationLines.value_or(QList<ProductVariationModel>{});
    PurchaseProductSearch* s = m_o.search;
    // "Out of Stock" depends on there being no batches, not on the stock figure: a product with
    // batches and a stock of 0 still shows its price and that 0.
    if (batches.isEmpty()) {
        auto* out = new QLabel(QStringLiteral("Out of Stock"));
        out->setObjectName(QStringLiteral("outOfStock"));
        out->setStyleSheet(QStringLiteral("color: orange;"));
        texts->addWidget(out);
    } else {
        // The price, "PP" and "MRP" are those of the first batch, while the stock line is the
        // figure of the whole product.
        const ProductVariationModel& first = batches.first();
        // One flag serves the whole page, so opening the details on one tile opens them on all
        // tiles that have batches.
        const bool open = s && s->isSearchTileExpanded.value();
        auto* price = new QPushButton(formCurrencySymbol() + QStringLiteral(" ") +
                                      decimalFigureText(first.salePriceInc.value_or(0)));
        price->setObjectName(QStringLiteral("priceToggle"));
        price->setFlat(true);
        // The arrow after the price points up while the details are open.
        price->setIcon(makeIcon(open ? IconKind::chevronUp : IconKind::chevronDown, inkColor(), 14));
        price->setLayoutDirection(Qt::RightToLeft);
        connect(price, &QPushButton::clicked, price, [this, open] {
            // Setting the flag rebuilds the body through its subscription, so the tile is replaced
            // and the new button captures the new state.
            if (m_o.owner && m_o.search) m_o.search->isSearchTileExpanded.set(!open);
        });
        texts->addWidget(price, 0, Qt::AlignLeft);
        texts->addWidget(new QLabel(QStringLiteral("Stock: ") + decimalFigureText(p.inStock.value_or(0))));
        if (open) {
            auto* figures = new QHBoxLayout;
            for (const auto& figure : {std::pair{QStringLiteral("PP"), first.purchasePriceExc.value_or(0)},
                                       std::pair{QStringLiteral("MRP"), first.mrpInc.value_or(0)}}) {
                auto* box = new QLabel(figure.first + QStringLiteral("\n") + decimalFigureText(figure.second));
                box->setAlignment(Qt::AlignCenter);
                figures->addWidget(box);
            }
            figures->addStretch(1);
            texts->addLayout(figures);
        }
    }
    row->addLayout(texts, 1);
    const bool variable = p.isVariable.value_or(false);
    if (line < 0 || (variable && m_o.reopen)) {
        auto* add = new QPushButton(QStringLiteral("Add"));
        add->setObjectName(QStringLiteral("addProduct"));
        add->setIcon(makeIcon(IconKind::add, inkColor(), 16));
        connect(add, &QPushButton::clicked, add, [this, p, id] {
            if (!m_o.owner) return;
            // The line is looked up again at the click, since the lines may have changed after the
            // tile was drawn. If the product has gained a line and there is no reopen, nothing
            // happens, so no second line is added.
            const int at = m_o.lineOf ? m_o.lineOf(id) : -1;
            if (at >= 0 && m_o.reopen)
                m_o.reopen(p, at);
            else if (at < 0 && m_o.add)
                m_o.add(p);
        });
        row->addWidget(add);
    } else {
        auto step = [this, id](IconKind icon, const QString& objectName, bool up) {
            auto* b = new IconPushButton(icon, up ? QStringLiteral("More") : QStringLiteral("Less"), 18);
            b->setFramed();
            b->setObjectName(objectName);
            b->setFixedWidth(32);
            connect(b, &QPushButton::clicked, b, [this, id, up] {
                if (!m_o.owner || !m_o.lineOf) return;
                const int at = m_o.lineOf(id);
                if (at < 0) return;
                if (up && m_o.increment) m_o.increment(at);
                if (!up && m_o.decrement) m_o.decrement(at);
            });
            return b;
        };
        row->addWidget(step(IconKind::minus, QStringLiteral("tileMinus"), false));
        auto* qty = new QLineEdit;
        qty->setObjectName(QStringLiteral("tileQuantity"));
        qty->setFixedWidth(48);
        qty->setAlignment(Qt::AlignCenter);
        // Typed straight into the line's quantity; nothing is worked out until the next change.
        if (m_o.quantityText)
            if (TextController* t = m_o.quantityText(line)) bindLineEdit(qty, t);
        connect(qty, &QLineEdit::textEdited, qty, [qty](const QString& text) {
            const QString kept = leadingDecimalText(text);
            // The text is set again only when it differs, because setText() moves the cursor to
            // the end. It does not emit textEdited, so this handler does not call itself.
            if (kept != text) qty->setText(kept);
        });
        row->addWidget(qty);
        row->addWidget(step(IconKind::add, QStringLiteral("tilePlus"), true));
    }
    return card;
}

void AddPurchaseSearchProductView::rebuildBody() {
    // A rebuild can start from a button inside these rows, so they are retired and not simply
    // deleted. This comes before the check on the owner, so the page is left blank when the owner
    // is gone.
    retireLayoutRows(m_body);
    PurchaseProductSearch* s = m_o.search;
    if (!m_o.owner || !s) return;
    QVBoxLayout* column =
        productResultsColumn(m_body, s->busy(), s->searchedProducts.isEmpty(), QStringLiteral("productTiles"), 12);
    // Without a column there are no tiles to place, and the pager is left out too.
    if (!column) return;
    // With paging the search supplies just the current page; otherwise all the found products are
    // shown at once.
    const QList<ProductModel> shown = m_o.paging ? s->productsV2() : s->searchedProducts.value();
    for (const ProductModel& p : shown) column->addWidget(tile(p));
    if (m_o.paging && s->pagerShown()) {
        auto* pager = new QHBoxLayout;
        pager->addStretch(1);
        auto* prev = new IconPushButton(IconKind::chevronLeft, QStringLiteral("Previous page"), 20);
        prev->setObjectName(QStringLiteral("prevPage"));
        connect(prev, &QPushButton::clicked, prev, [this] {
            if (m_o.owner && m_o.search) m_o.search->prevPageHandler();
        });
        // The page index counts from 0 and the label from 1, so index 0 reads "1".
        auto* number = new QLabel(QString::number(s->searchPageIndex.value() + 1));
        number->setObjectName(QStringLiteral("pageNumber"));
        auto* next = new IconPushButton(IconKind::chevronRight, QStringLiteral("Next page"), 20);
        next->setObjectName(QStringLiteral("nextPage"));
        connect(next, &QPushButton::clicked, next, [this] {
            if (m_o.owner && m_o.search) m_o.search->nextPageHandler();
        });
        pager->addWidget(prev);
        pager->addWidget(number);
        pager->addWidget(next);
        pager->addStretch(1);
        column->addLayout(pager);
    }
    // Spare height goes below the tiles, so a short result stays at the top.
    column->addStretch(1);
}

}  // namespace kemora::purchases_kit
