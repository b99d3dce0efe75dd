/*
 * Builds the product search page of the touch point of sale: a search bar, a category strip, a
 * scrolled body of product entries and a bottom bar. The page's state lives in the one
 * PosV2Controller: typing, clearing, scanning and choosing a category call it, and the widgets
 * follow its observable values. A change of the products, the cart, the two loading flags or the
 * detail flag runs one rebuild step, which picks what the body shows and syncs the entries. Each
 * entry looks up its cart line as it is built and keeps that index for its stepper, so an entry
 * must be rebuilt when its line moves. Leaving by the back button or by destruction runs the same
 * leave step.
 */
#include "app/modules/point_of_sale/pos_v2/views/posv2_search_product_view.h"

#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/widgets/product_card.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/tile_sync.h"
#include "app/widgets/widget_style.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::pos_v2 {

namespace {

constexpr auto kSpPrimary = "#1565c0";

// Without a session, or with a currency that has no symbol, this is empty text and the price is
// still shown.
QString spSymbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

// The shortest decimal text that reads back as the value, with a digit after the point.
QString spPlain(double value) {
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3". A whole 12 comes out as
    // "12" and becomes "12.0", while 1e20 comes out as "1e+20" and is left alone, since ".0" after
    // an exponent would not be a number.
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

// The name becomes the widget's object name, by which it can be found or styled. The label starts
// without a parent; the layout the caller adds it to gives it one.
QLabel* spLabel(const QString& text, const char* name, const QString& style = {}) {
    auto* l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    if (!style.isEmpty()) l->setStyleSheet(style);
    return l;
}

// Back to the cart, and the search text goes with the page.
void spBack() {
    if (Navigator* nav = Navigator::instance()) nav->back();
    posLeavePage();
}

// The background is the ink itself made lighter, a factor of 190 meaning 1.9 times its brightness;
// the orange of the minus button takes 185 instead. Without focus on click, a press leaves the
// keyboard in the field being typed in.
IconButtonV2* spStepButton(IconKind icon, const char* name, const QColor& ink, std::function<void()> act) {
    auto* b = new IconButtonTo(
        ink.lighter(ink == QColor(0xef6c00) ? 185 : 190), ink, ink, std::move(act),
        {.icon = icon, .iconsize = 16, .horizontalPadding = 5, .verticalPadding = 6, .showBorder = true});
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// The price comes from the first variation alone. With the symbol "$" and a price of 12 the result
// is "$ 12.0"; a variation without a price counts as 0 and gives "$ 0.0", and only a product with
// no variations gives "N/A".
QString PosL1ProductEntry::priceHead(const ProductModel& product, const QString& symbol) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) return QStringLiteral("N/A");
    return symbol + QLatin1Char(' ') + spPlain(lines.first().salePriceInc.value_or(0));
}

// The entry is a snapshot: cart line, texts and the unfolded state are read once here and nothing
// in it subscribes to the controller. It shows a change by being built anew, which the page's
// rebuild step sees to.
PosL1ProductEntry::PosL1ProductEntry(PosV2Controller* c, const ProductModel& p, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("productEntry"));
    setProperty("productId", p.id.value_or(QString()));
    // A plain QWidget subclass does not draw the border of its style sheet without this attribute.
    // The sheet selects by object name, so the labels and buttons inside do not inherit the frame.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#productEntry { border: 1px solid #d5dbe1; border-radius: 5px; }"));
    const QList<ProductVariationModel> lines = p.variationLines.value_or(QList<ProductVariationModel>{});
    // Below zero means the product is not in the cart. Zero or more is its line there, which
    // colours the name and decides between the Add button and the stepper.
    const int line = PosProductRow::cartLineOf(c, p.id.value_or(QString()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    auto* col = new QVBoxLayout;
    col->setSpacing(2);
    auto* name = spLabel(p.name.value_or(QString()) + c->productRefreshTrigger.value(), "productEntryName",
                         QStringLiteral("font-size: 15px; font-weight: 600;") +
                             (line >= 0 ? QStringLiteral("color: %1;").arg(QLatin1String(kSpPrimary)) : QString()));
    name->setWordWrap(true);
    col->addWidget(name);
    col->addWidget(spLabel(QStringLiteral("SKU : ") + p.sku.value_or(QString()), "productEntrySku",
                           QStringLiteral("color: #607d8b;")));
    // The price head unfolds the purchase price and the MRP; one flag for every entry.
    const bool open = c->isProductDetailExpanded.value();
    auto* head = new QPushButton;
    head->setObjectName(QStringLiteral("productDetailHead"));
    head->setFocusPolicy(Qt::NoFocus);
    head->setFlat(true);
    head->setCursor(Qt::PointingHandCursor);
    head->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; text-align: left; font-size: 15px; font-weight: 600; padding: 0; }"));
    head->setText(priceHead(p, spSymbol()) + QStringLiteral("     "));
    head->setLayoutDirection(Qt::RightToLeft);  // the arrow after the price
    head->setIcon(posGlyphIcon(open ? PosGlyph::chevronUp : PosGlyph::chevronDown, QColor(0x455a64), 18));
    head->setProperty("expanded", open);
    // The queued call below is tied to the application, not to this entry, so it still runs if the
    // entry is gone by then. It may even outlive the controller, in which case the guarded pointer
    // has become null and the call does nothing.
    QPointer<PosV2Controller> guard(c);
    connect(head, &QPushButton::clicked, this, [guard, open] {
        // Queued: the flag rebuilds every entry, this one too.
        QMetaObject::invokeMethod(
            qApp,
            [guard, open] {
                // The new value is the reverse of what this entry showed when built, not of the
                // flag at this moment. Two quick clicks on a closed entry therefore both set true,
                // rather than opening and closing again.
                if (guard) guard->isProductDetailExpanded.set(!open);
            },
            Qt::QueuedConnection);
    });
    col->addWidget(head, 0, Qt::AlignLeft);
    // An unknown stock leaves the figure blank, while a known stock of zero reads "0.0", so the
    // two can be told apart.
    col->addWidget(spLabel(QStringLiteral("Stock: ") + (p.inStock ? spPlain(*p.inStock) : QString()),
                           "productEntryStock", QStringLiteral("color: #607d8b;")));
    if (open) {
        auto* details = new QWidget;
        details->setObjectName(QStringLiteral("productDetails"));
        auto* d = new QHBoxLayout(details);
        d->setContentsMargins(0, 4, 0, 0);
        d->setSpacing(24);
        // The member pointer chooses which price of the first variation is shown. There are three
        // outcomes: "N/A" with no variations, blank when the variation lacks that price, otherwise
        // the number, such as "12.0". The captures are references to locals, so it can be called
        // only within this constructor.
        auto figure = [&](const QString& title, std::optional<double> ProductVariationModel::*field, const char* name) {
            auto* box = new QVBoxLayout;
            box->setSpacing(0);
            box->addWidget(spLabel(title, "detailTitle", QStringLiteral("color: grey;")));
            const QString text = lines.isEmpty()
                                     ? QStringLiteral("N/A")
                                     : ((lines.first().*field) ? spPlain(*(lines.first().*field)) : QString());
            box->addWidget(spLabel(text, name));
            d->addLayout(box);
        };
        figure(QStringLiteral("PP"), &ProductVariationModel::purchasePriceExc, "detailPurchasePrice");
        figure(QStringLiteral("MRP"), &ProductVariationModel::mrpInc, "detailMrp");
        d->addStretch(1);
        col->addWidget(details);
    }
    row->addLayout(col, 1);
    if (line < 0 || p.isVariable.value_or(false)) {
        // The product is captured by copy, since the reference passed to the constructor may be
        // gone by the time the button is pressed.
        auto* add = new IconButtonTo(Qt::transparent, QColor(kSpPrimary), QColor(kSpPrimary),
                                     [c, p] { c->selectProductHandler(p); },
                                     {.title = QStringLiteral("Add"),
                                      .size = 14,
                                      .titleWeight = 600,
                                      .icon = IconKind::add,
                                      .iconsize = 16,
                                      .gap = 4,
                                      .horizontalPadding = 12,
                                      .verticalPadding = 6,
                                      .showBorder = true,
                                      .borderColor = QColor(kSpPrimary)});
        add->setObjectName(QStringLiteral("addButton"));
        add->setFocusPolicy(Qt::NoFocus);
        row->addWidget(add, 0, Qt::AlignVCenter);
    } else {
        // The stepper's handlers hold the line's index, not the product. The index is right only
        // while the cart keeps its order, which is why the page's signature for an entry includes
        // it.
        auto* stepper = new QWidget;
        stepper->setObjectName(QStringLiteral("quantityStepper"));
        auto* s = new QHBoxLayout(stepper);
        s->setContentsMargins(0, 0, 0, 0);
        s->setSpacing(4);
        s->addWidget(spStepButton(IconKind::minusCircle, "minusButton", QColor(0xef6c00), [c, line] {
            c->cart.decrement(line);
            posBuzz();
        }));
        // The cart line's own quantity text: typed here it is the line's; the line is worked out again
        // when the field is left.
        auto* qty = new QLineEdit(c->cart.lineInput(line, &PosV2LineInputs::quantity));
        qty->setObjectName(QStringLiteral("stepperQuantity"));
        qty->setFixedSize(40, 30);
        qty->setAlignment(Qt::AlignCenter);
        // textEdited is emitted for the user's typing and not for text set by code, so filling the
        // field never writes back to the cart. Each keystroke stores the raw text on the line,
        // half-typed numbers included.
        connect(qty, &QLineEdit::textEdited, this,
                [c, line](const QString& text) { c->cart.setLineInput(line, &PosV2LineInputs::quantity, text); });
        // This comes with Return or when the focus leaves. A field that is blank or holds only
        // spaces is not worked out, so emptying it on the way to a new number does not recalculate
        // the line.
        connect(qty, &QLineEdit::editingFinished, this, [c, line, qty] {
            if (!qty->text().trimmed().isEmpty()) c->cart.subTotalAmountHandler(line);
        });
        s->addWidget(qty);
        s->addWidget(spStepButton(IconKind::add, "plusButton", QColor(kSpPrimary), [c, line] {
            c->cart.increment(line);
            posBuzz();
        }));
        row->addWidget(stepper, 0, Qt::AlignVCenter);
    }
}

// The widgets are built once; afterwards the subscriptions made here keep them in step with the
// controller. A PosV2Controller must already be in the registry when the page is made, as the
// fields are bound to it straight away.
Posv2SearchProductView::Posv2SearchProductView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posv2SearchProductView"));
    auto* c = Registry::instance().find<PosV2Controller>();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Top bar: back, the search field with its search and clear icons, scan.
    auto* barHost = new QWidget;
    barHost->setObjectName(QStringLiteral("searchTopBar"));
    barHost->setFixedHeight(68);
    auto* bar = new QHBoxLayout(barHost);
    bar->setContentsMargins(8, 8, 8, 8);
    auto* back = new IconButtonV2({.bgColor = Qt::transparent,
                                   .iconColor = QApplication::palette().color(QPalette::WindowText),
                                   .onTap = spBack,
                                   .icon = IconKind::chevronLeft,
                                   .iconsize = 22});
    back->setObjectName(QStringLiteral("backButton"));
    back->setFocusPolicy(Qt::NoFocus);
    back->setToolTip(QStringLiteral("Back"));
    bar->addWidget(back);
    auto* search = new QLineEdit;
    search->setObjectName(QStringLiteral("pageSearch"));
    search->setFrame(false);
    search->setMinimumHeight(36);
    search->addAction(makeIcon(IconKind::search, QColor(0x78909c), 18), QLineEdit::LeadingPosition);
    bindLineEdit(search, &c->productSearchController);
    connect(search, &QLineEdit::textChanged, this, [c, search](const QString& text) {
        // Only what is typed searches; the text the controller writes back is its own.
        if (!search->isModified() && !search->hasFocus()) return;
        auto task = c->productPanel.searchProductsHandler(text);
        Q_UNUSED(task);
    });
    QAction* clear = search->addAction(makeIcon(IconKind::close, QColor(0x78909c), 16), QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setToolTip(QStringLiteral("Clear"));
    connect(clear, &QAction::triggered, this, [c, search] {
        // The order matters. Emptying the text emits textChanged, and the handler above skips it
        // only when the field is neither focused nor modified. Dropping both first leaves the
        // explicit call below as the one search; otherwise clearing "abc" could start two.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        search->setModified(false);
        c->productSearchController.clear();
        auto task = c->productPanel.searchProductsHandler();
        Q_UNUSED(task);
    });
    bar->addWidget(search, 1);
    auto* scan = new IconButtonV2({.bgColor = Qt::transparent,
                                   .iconColor = QColor(kSpPrimary),
                                   .onTap =
                                       [c] {
                                           auto task = c->scanBarcodeSku();
                                           Q_UNUSED(task);
                                       },
                                   .icon = IconKind::qrCode,
                                   .iconsize = 22});
    scan->setObjectName(QStringLiteral("scanButton"));
    scan->setFocusPolicy(Qt::NoFocus);
    scan->setToolTip(QStringLiteral("Scan"));
    bar->addWidget(scan);
    root->addWidget(barHost);

    auto divider = [] {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
        return line;
    };
    root->addWidget(divider());
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("categoryStrip"));
    strip->setFixedHeight(50);
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(8, 0, 8, 0);
    auto* category = new QComboBox;
    category->setObjectName(QStringLiteral("categoryDropDown"));
    category->setFixedHeight(30);
    category->setPlaceholderText(QStringLiteral("Category"));
    auto fillCategories = [c, category] {
        // Refilling moves the current index on the way, and the blocker keeps those steps from
        // being announced until the lambda ends.
        const QSignalBlocker quiet(category);
        category->clear();
        for (const CategoryModel& k : c->productPanel.categories())
            category->addItem(k.name.value_or(QString()), k.id.value_or(QString()));
        // The controller's index may not fit the list just read. With three categories, 2 is
        // selected, while 3 or -1 becomes -1, which shows the "Category" placeholder.
        const int i = c->selectedCategoryIndex.value();
        category->setCurrentIndex(i >= 0 && i < category->count() ? i : -1);
    };
    c->productPanel.categoryList()->subscribe(category, fillCategories);
    c->selectedCategoryIndex.subscribe(category, fillCategories);
    // The first fill is done by hand, for categories that were loaded before the page opened.
    fillCategories();
    // activated is emitted for a user's choice only, so an index set by the refill does not load a
    // category.
    connect(category, &QComboBox::activated, this, [c, category](int chosen) {
        // The id is read before anything else, because setting the selected index below runs the
        // refill, which empties the box and its item data.
        const QString id = category->itemData(chosen).toString();
        const QList<CategoryModel> list = c->productPanel.categories();
        for (int k = 0; k < list.size(); ++k) {
            // The category is found by id in the controller's present list, since its rows may
            // have moved since the box was filled: a choice made on row 2 may now be at 3, and 3
            // is then what is set. The first match ends the loop, and with no match no category is
            // loaded.
            if (list.at(k).id.value_or(QString()) != id) continue;
            c->selectedCategoryIndex.set(k);
            auto task = c->productPanel.categoryApiHandler(k);
            Q_UNUSED(task);
            break;
        }
        c->productSearchController.clear();
    });
    stripRow->addWidget(category, 1);
    auto* create = new IconButtonTo(Qt::transparent, QColor(kSpPrimary), QColor(kSpPrimary),
                                    [] {
                                        if (Navigator* nav = Navigator::instance()) {
                                            auto task = nav->pushNamed(QStringLiteral("/add-product"));
                                            Q_UNUSED(task);
                                        }
                                    },
                                    {.title = QStringLiteral("Create New Item"),
                                     .size = 14,
                                     .titleWeight = 500,
                                     .icon = IconKind::add,
                                     .iconsize = 16,
                                     .gap = 4});
    create->setObjectName(QStringLiteral("createNewItem"));
    stripRow->addWidget(create);
    root->addWidget(strip);
    root->addWidget(divider());

    // The body: one of loading, placeholders, the entries or "No Products Found".
    auto* content = new QWidget;
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(10);
    auto* loading = new QWidget;
    loading->setObjectName(QStringLiteral("pageLoading"));
    auto* loadingCol = new QVBoxLayout(loading);
    loadingCol->addStretch(1);
    loadingCol->addWidget(new CustomLoading, 0, Qt::AlignCenter);
    loadingCol->addStretch(1);
    body->addWidget(loading, 1);
    auto* skeletons = new QWidget;
    skeletons->setObjectName(QStringLiteral("entryPlaceholders"));
    auto* skeletonCol = new QVBoxLayout(skeletons);
    skeletonCol->setContentsMargins(0, 0, 0, 0);
    skeletonCol->setSpacing(10);
    for (int i = 0; i < 10; ++i) skeletonCol->addWidget(new Skelton(100, 0, 5));
    body->addWidget(skeletons);
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("noProducts"));
    auto* emptyCol = new QVBoxLayout(empty);
    emptyCol->addStretch(1);
    emptyCol->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/no_products_available.svg")), 0,
                        Qt::AlignCenter);
    emptyCol->addWidget(spLabel(QStringLiteral("No Products Found"), "noProductsText", QStringLiteral("color: grey;")),
                        0, Qt::AlignCenter);
    emptyCol->addStretch(1);
    body->addWidget(empty, 1);
    auto* entriesHost = new QWidget;
    entriesHost->setObjectName(QStringLiteral("productEntries"));
    auto* entries = new QVBoxLayout(entriesHost);
    entries->setContentsMargins(0, 0, 0, 50);
    entries->setSpacing(10);
    body->addWidget(entriesHost);
    body->addStretch(0);
    // The host becomes the parent and so the owner of the sync object, which then lives as long as
    // the layout it fills.
    auto* tiles = new TileSync(entries);
    tiles->setParent(entriesHost);
    auto signature = [c](int i) -> QString {
        if (i >= c->products.size()) return {};
        const QString id = c->products.at(i).id.value_or(QString());
        const int line = PosProductRow::cartLineOf(c, id);
        return id + QLatin1Char('|') + QString::number(line) + QLatin1Char('|') +
               (line >= 0 ? c->cart.lineInput(line, &PosV2LineInputs::quantity) : QString()) +
               (c->isProductDetailExpanded.value() ? QStringLiteral("|open") : QString());
    };
    // An index past the end of the products gives a blank widget, so the caller gets a widget in
    // either case.
    auto make = [c](int i) -> QWidget* {
        return i < c->products.size() ? new PosL1ProductEntry(c, c->products.at(i)) : new QWidget;
    };
    // Exactly one of the four body parts is visible, in a fixed order of precedence: loading,
    // placeholders, nothing found, entries. With both loading flags set only the loading part
    // shows. Unless the entries are what is shown, the sync is asked for zero tiles, so no stale
    // entries stay behind the other parts.
    auto rebuild = [c, loading, skeletons, empty, entriesHost, tiles, signature, make] {
        const bool busy = c->isLoading.value();
        const bool placeholders = !busy && c->isCategoryLoading.value();
        const bool none = !busy && !placeholders && c->products.isEmpty();
        loading->setVisible(busy);
        skeletons->setVisible(placeholders);
        empty->setVisible(none);
        entriesHost->setVisible(!busy && !placeholders && !none);
        tiles->sync(busy || placeholders || none ? 0 : int(c->products.size()), signature, make);
    };
    c->products.subscribe(this, rebuild);
    c->cartRefreshTrigger.subscribe(this, rebuild);
    c->isLoading.subscribe(this, rebuild);
    c->isCategoryLoading.subscribe(this, rebuild);
    c->isProductDetailExpanded.subscribe(this, rebuild);
    // The first rebuild is queued, so until it runs these three would otherwise all show at once.
    loading->hide();
    skeletons->hide();
    empty->hide();
    auto* scroll = posScrollArea(content, "pageScroll");
    posReadPagesAsScrolled(c, scroll);
    root->addWidget(scroll, 1);
    // The first rebuild waits for the event loop, after the constructor has finished. The page is
    // its context, so the call is dropped if the page is destroyed before then.
    QMetaObject::invokeMethod(this, rebuild, Qt::QueuedConnection);

    root->addWidget(posPageBottomBar(c));
    // Giving the focus to the page itself puts it in the search field.
    setFocusProxy(search);
}

// The search field takes the keyboard as the page shows.
void Posv2SearchProductView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The field is looked up by the object name set in the constructor, so the two names must be
    // changed together. This runs each time the page is shown, not only the first.
    if (QWidget* field = findChild<QLineEdit*>(QStringLiteral("pageSearch"))) field->setFocus();
}

// Covers a page that goes away without its back button, so that the leave step runs then too.
Posv2SearchProductView::~Posv2SearchProductView() {
    posLeavePage();
}

// The navigator is handed a function that makes the page, not a finished page. Without a navigator
// nothing is opened.
void openSearchProductView() {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->push([] { return new Posv2SearchProductView; });
        Q_UNUSED(task);
    }
}

}  // namespace kemora::pos_v2
