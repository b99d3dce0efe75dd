/*
 * Draws a full-page product search for the expense purchase form, plus the sheet that confirms a
 * picked product. The controller found in the registry holds the results, the category, the item
 * lines and the search text, and the page redraws its tiles and foot bar from it whenever one of
 * the watched values changes. A search started here fills the controller's product list, and the
 * tiles follow from that. "Add" hands a product to the controller, and the confirm sheet then
 * edits the controller's entry row, which Confirm turns into an item line. Once a product has a
 * line, its tile offers steppers and a quantity field instead, except for variable products.
 */
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_product_search_view.h"

#include "app/data/models/product_model.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/kit/controllers/purchase_product_search.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/text_binding.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_expense_purchase {

// Builds the fixed parts once: search bar, category row, an empty body and the foot bar. Only the
// body is rebuilt later, so the search field keeps its text and cursor while results change. The
// registry may have no controller, so each use of `m_c` is checked; the page then opens with an
// empty body and no foot bar.
AddExpensePurchaseProductSearchView::AddExpensePurchaseProductSearchView(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddExpensePurchaseController>()) {
    setObjectName(QStringLiteral("expenseProductSearch"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(6);
    // The handlers capture this guarded pointer rather than `this`, and test it on each click, so
    // one that runs after the controller is destroyed does nothing.
    QPointer<AddExpensePurchaseController> c(m_c);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 8, 0);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22);
    back->setObjectName(QStringLiteral("backButton"));
    back->setFixedWidth(36);
    // Without a focus policy, a click on the button leaves the keyboard focus in the search field.
    // The clear and scan buttons do the same, and clear then drops the focus itself.
    back->setFocusPolicy(Qt::NoFocus);
    connect(back, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    bar->addWidget(back);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("searchField"));
    field->addAction(makeIcon(IconKind::search, inkColor(), 16), QLineEdit::LeadingPosition);
    if (m_c) bindLineEdit(field, &m_c->searchController);
    // Every change searches at once, across every category; only the latest answer lands.
    connect(field, &QLineEdit::textEdited, this, [c](const QString& text) {
        if (c) fire(c->searchProductsHandler(QString(), text));
    });
    bar->addWidget(field, 1);
    auto* clear = new IconPushButton(IconKind::close, QStringLiteral("Clear"), 18);
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setFixedWidth(32);
    clear->setFocusPolicy(Qt::NoFocus);
    // Empties the text and then searches with no category and no query. The search has to be
    // started here because `textEdited` reports the user's typing only, not text set from code.
    connect(clear, &QPushButton::clicked, this, [c, field] {
        field->clearFocus();
        if (!c) return;
        c->searchController.clear();
        fire(c->searchProductsHandler());
    });
    bar->addWidget(clear);
    auto* scan = new IconPushButton(IconKind::barcode, QStringLiteral("Scan"), 20);
    scan->setObjectName(QStringLiteral("scanButton"));
    scan->setFixedWidth(36);
    scan->setFocusPolicy(Qt::NoFocus);
    scan->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeHelper::primaryColor().name()));
    connect(scan, &QPushButton::clicked, this, [c] {
        if (c) fire(c->scanBarcodeSku());
    });
    bar->addWidget(scan);
    root->addLayout(bar);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(12, 0, 12, 0);
    auto* category = new CustomDropDownList(QStringLiteral("Category"), purchases_kit::searchCategoryItems(),
                                            [c](const QString& value, FocusNode*) {
                                                // A choice here searches by category alone: no query
                                                // is passed and the typed text is emptied. Emptying
                                                // it from code raises no `textEdited`, so no second
                                                // search follows that would drop the category.
                                                if (!c) return;
                                                c->selectedCategoryId.set(value);
                                                fire(c->searchProductsHandler(value));
                                                c->searchController.clear();
                                            });
    category->setObjectName(QStringLiteral("categoryDropDown"));
    // The category is kept in the controller, so a page built while one is still set shows it. For
    // "all" the drop-down is left as it was constructed.
    if (m_c && m_c->selectedCategoryId.value() != QLatin1String("all"))
        category->setValue(m_c->selectedCategoryId.value());
    tools->addWidget(category, 1);
    auto* create = new QPushButton(QStringLiteral("Create New Item"));
    create->setIcon(makeIcon(IconKind::add, inkColor(), 16));
    create->setObjectName(QStringLiteral("createItem"));
    connect(create, &QPushButton::clicked, this, &purchases_kit::openProductForm);
    tools->addWidget(create);
    root->addLayout(tools);

    // The body layout and the foot bar must exist before the subscriptions below, whose callbacks
    // use both.
    m_body = new QVBoxLayout;
    root->addLayout(m_body, 1);
    m_foot = searchFootBar(QStringLiteral("searchFootBar"), ThemeHelper::primaryColor());
    connect(m_foot, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    root->addWidget(m_foot);

    if (m_c) {
        m_c->products.subscribe(this, [this] { rebuildBody(); });
        m_c->isLoading.subscribe(this, [this] { rebuildBody(); });
        m_c->isProductExpanded.subscribe(this, [this] { rebuildBody(); });
        // A step that removes a line redraws at once: its tile offers "Add" again and every
        // stepper acts on its line's new position.
        m_c->cartItems.subscribe(this, [this] {
            rebuildBody();
            rebuildFoot();
        });
        // A recalculation redraws the foot alone. Rebuilding the tiles here as well would replace
        // the quantity fields and take the cursor from the one being typed in.
        m_c->totalsTrigger.subscribe(this, [this] { rebuildFoot(); });
    }
    // The first drawing also runs without a controller; `rebuildFoot` then hides the foot bar.
    rebuildBody();
    rebuildFoot();
    // Focus is requested on the next turn of the event loop, after the code that builds and places
    // the page has returned. The field is the timer's context, so nothing runs if it is destroyed
    // first.
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

AddExpensePurchaseProductSearchView::~AddExpensePurchaseProductSearchView() {
    // After the page is gone, so that the reset's notices reach no half-destroyed page.
    if (!m_c) return;
    QPointer<AddExpensePurchaseController> c(m_c);
    // The controller is the timer's context because this page is being destroyed, and a timer tied
    // to the page would be dropped along with it.
    QTimer::singleShot(0, m_c, [c] {
        if (c) c->leaveSearchPanel();
    });
}

// Hands the navigator a factory, so the page is built by the push. Without a navigator nothing
// opens, and nothing here waits for the page to close.
void AddExpensePurchaseProductSearchView::open() {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->push([] { return new AddExpensePurchaseProductSearchView; });
        Q_UNUSED(task);
    }
}

// Shows quantity and total only while there are item lines. Both figures are asked of the
// controller on each call, and the total has two places, so 75 reads "75.00" after the currency
// symbol.
void AddExpensePurchaseProductSearchView::rebuildFoot() {
    const bool shown = m_c && !m_c->cartItems.isEmpty();
    m_foot->setVisible(shown);
    if (!shown) return;
    m_foot->setText(purchases_kit::decimalFigureText(m_c->qtyTotal()) + QStringLiteral(" Qty        ") +
                    purchases_kit::formCurrencySymbol() + QString::number(m_c->grandTotal(), 'f', 2));
}

// Redraws all results from the controller's present state. The old rows are retired first,
// otherwise every notice would add a second set of tiles below the first.
void AddExpensePurchaseProductSearchView::rebuildBody() {
    retireLayoutRows(m_body);
    if (!m_c) return;
    QVBoxLayout* column = purchases_kit::productResultsColumn(m_body, m_c->isLoading.value(), m_c->products.isEmpty(),
                                                              QStringLiteral("productTiles"), 12);
    // No column means there are no tiles to place, so the loop is skipped.
    if (!column) return;
    // Every result, no pager.
    for (int i = 0; i < m_c->products.size(); ++i) column->addWidget(tile(i));
    column->addStretch(1);
}

QWidget* AddExpensePurchaseProductSearchView::tile(int position) {
    // A copy, because the "Add" handler keeps it: a later search may replace the list, and the
    // click must still add the product that this tile shows.
    const ProductModel p = m_c->products.at(position);
    const QString id = p.id.value_or(QString());
    const int line = m_c->lineOfProduct(id);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("productTile_%1").arg(position));
    card->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(card);
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel(p.name.value_or(QString()));
    name->setObjectName(QStringLiteral("productName"));
    name->setWordWrap(true);
    name->setStyleSheet(line >= 0
                            ? QStringLiteral("font-weight: 600; color: %1;").arg(ThemeHelper::primaryColor().name())
                            : QStringLiteral("font-weight: 600;"));
    texts->addWidget(name);
    texts->addWidget(new QLabel(QStringLiteral("SKU : ") + p.sku.value_or(QString())));
    // A product without a batch shows the same block with blank figures (no "Out of Stock"):
    // expense items are bought, not sold from stock.
    const auto batches = p.variationLines.value_or(QList<ProductVariationModel>{});
    // Only the first batch supplies the tile's figures, even when the product has several.
    const std::optional<ProductVariationModel> first =
        batches.isEmpty() ? std::nullopt : std::optional(batches.first());
    // Reads the named member of the first batch, and gives a blank when either the batch or that
    // figure is missing. A stored 0 counts as present and is formatted like other numbers.
    auto figure = [&first](std::optional<double> ProductVariationModel::*field) {
        return first && (*first).*field ? purchases_kit::decimalFigureText(*((*first).*field)) : QString();
    };
    const bool open = m_c->isProductExpanded.value();
    auto* price = new QPushButton(purchases_kit::formCurrencySymbol() + QStringLiteral(" ") +
                                  figure(&ProductVariationModel::salePriceInc));
    price->setObjectName(QStringLiteral("priceToggle"));
    price->setFlat(true);
    // The arrow after the price says whether the details are open.
    price->setLayoutDirection(Qt::RightToLeft);
    price->setIcon(makeIcon(open ? IconKind::chevronUp : IconKind::chevronDown, inkColor(), 16));
    price->setProperty("expanded", open);
    QPointer<AddExpensePurchaseController> c(m_c);
    // Toggling sets the one shared flag, and the page's subscription then rebuilds every tile.
    // Each button therefore only needs the state it was drawn with, which `open` holds by value.
    connect(price, &QPushButton::clicked, price, [c, open] {
        if (c) c->isProductExpanded.set(!open);
    });
    texts->addWidget(price, 0, Qt::AlignLeft);
    auto* stock =
        new QLabel(QStringLiteral("Stock: ") + (p.inStock ? purchases_kit::decimalFigureText(*p.inStock) : QString()));
    stock->setObjectName(QStringLiteral("stockText"));
    texts->addWidget(stock);
    // The flag is shared, so the cost and MRP figures open on all tiles together.
    if (open) {
        auto* figures = new QHBoxLayout;
        const std::pair<QString, QString> columns[] = {
            {QStringLiteral("PP"), figure(&ProductVariationModel::purchasePriceExc)},
            {QStringLiteral("MRP"), figure(&ProductVariationModel::mrpInc)}};
        for (const auto& [title, value] : columns) {
            auto* box = new QVBoxLayout;
            auto* head = new QLabel(title);
            head->setStyleSheet(QStringLiteral("color: grey;"));
            auto* text = new QLabel(value);
            text->setObjectName(QStringLiteral("figure_") + title);
            box->addWidget(head);
            box->addWidget(text);
            figures->addLayout(box);
        }
        figures->addStretch(1);
        texts->addLayout(figures);
    }
    row->addLayout(texts, 1);

    // A variable product keeps "Add": the sheet says why it cannot join.
    if (line < 0 || p.isVariable.value_or(false)) {
        auto* add = new QPushButton(QStringLiteral("Add"));
        add->setIcon(makeIcon(IconKind::add, inkColor(), 16));
        add->setObjectName(QStringLiteral("addProduct"));
        connect(add, &QPushButton::clicked, add, [c, p] {
            if (c) c->getConfirmBottomSheet(p);
        });
        row->addWidget(add);
        return card;
    }
    auto step = [c, id](IconKind icon, const QString& objectName, bool up) {
        auto* b = new QPushButton;
        b->setIcon(makeIcon(icon, inkColor(), 16));
        b->setToolTip(up ? QStringLiteral("Increase") : QStringLiteral("Decrease"));
        b->setObjectName(objectName);
        b->setFixedWidth(32);
        connect(b, &QPushButton::clicked, b, [c, id, up] {
            if (!c) return;
            // The line is looked up again: an earlier step may have moved it.
            const int at = c->lineOfProduct(id);
            if (at < 0) return;
            if (up)
                c->increment(at);
            else
                c->decrement(at);
        });
        return b;
    };
    row->addWidget(step(IconKind::minus, QStringLiteral("tileMinus"), false));
    // This field is bound to the text of the index found when the tile was built and does not look
    // the line up again. It relies on the `cartItems` subscription to rebuild the tiles when lines
    // move.
    auto* qty = new QLineEdit;
    qty->setObjectName(QStringLiteral("tileQuantity"));
    qty->setFixedWidth(40);
    qty->setAlignment(Qt::AlignCenter);
    // Typed straight into the line's quantity; the next step or save works it out.
    bindLineEdit(qty, &m_c->lineText(PurchaseLineText::quantity, line));
    row->addWidget(qty);
    row->addWidget(step(IconKind::add, QStringLiteral("tilePlus"), true));
    return card;
}

// Opens the sheet that edits the controller's entry row. The fields are bound straight to the
// entry row's texts, so the product must already be loaded there, as `getConfirmBottomSheet` does
// before it opens the sheet.
void AddExpensePurchaseProductSearchView::openConfirmSheet(AddExpensePurchaseController* controller) {
    QPointer<AddExpensePurchaseController> guard(controller);
    customBottomSheetMobile([guard]() -> QList<QWidget*> {
        QList<QWidget*> out;
        if (!guard) return out;
        // One row of the table below. `key` picks both the entry text to bind and the field's
        // object name; `focus` names the entry row's focus node.
        struct Field {
            const char* title;
            PurchaseLineText key;
            const char* hint;
            const char* focus;
        };
        // The order matters: the Enter handlers further down reach the fields by position, as
        // quantity 0, cost before tax 1 and cost including tax 2. A new row in between needs those
        // indexes changed too.
        static const Field fields[] = {
            {"Qty", PurchaseLineText::quantity, "1", "qtyFocusNode"},
            {"Unit Cost (Before Tax)", PurchaseLineText::unitCostBeforeTax, "0", "unitCostFocusNode"},
            {"Unit Cost (Inc Tax)", PurchaseLineText::unitCostIncTax, "0", "unitCostIncFocusNode"},
            {"Line Total", PurchaseLineText::lineTotal, "0", ""}};
        QList<QLineEdit*> edits;
        for (const Field& f : fields) {
            auto* box = new QWidget;
            auto* v = new QVBoxLayout(box);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(2);
            auto* title = new QLabel(QLatin1String(f.title) + QLatin1Char(':'));
            title->setStyleSheet(QStringLiteral("font-weight: 600;"));
            v->addWidget(title);
            auto* e = new QLineEdit;
            e->setObjectName(QStringLiteral("confirm_%1").arg(purchaseLineKey(f.key)));
            e->setPlaceholderText(QLatin1String(f.hint));
            e->setStyleSheet(QStringLiteral("font-size: 12px;"));
            // A row without a focus name gets a null node, which the check below takes as the sign
            // to make the field read-only.
            FocusNode* focus = *f.focus ? &guard->staticProductLine.focus(QLatin1String(f.focus)) : nullptr;
            bindLineEdit(e, &guard->entryText(f.key), focus);
            keepDecimalText(e);
            if (!focus) {
                // Shows the worked-out total; the keyboard passes it by.
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
            }
            v->addWidget(e);
            edits << e;
            out << box;
        }
        // Enter works out the entry row and moves on to the cost before tax. In these calls `true`
        // selects the entry row, so the -1 stands for no item row.
        QObject::connect(edits[0], &QLineEdit::returnPressed, edits[0], [guard, next = edits[1]] {
            if (guard) guard->subTotalAmountHandler(true, -1);
            next->setFocus();
        });
        QObject::connect(edits[1], &QLineEdit::returnPressed, edits[1], [guard, next = edits[2]] {
            if (guard) guard->subTotalAmountHandler(true, -1);
            next->setFocus();
        });
        // Only the cost before tax follows; the line total waits for the next working-out.
        QObject::connect(edits[2], &QLineEdit::returnPressed, edits[2], [guard] {
            if (guard) guard->convertIncExcAmountHandler(true, -1);
        });
        QTimer::singleShot(0, edits[0], [e = edits[0]] { e->setFocus(); });

        auto* buttons = new QWidget;
        auto* h = new QHBoxLayout(buttons);
        h->setContentsMargins(0, 10, 0, 0);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        cancel->setObjectName(QStringLiteral("confirmCancel"));
        // 200 wide, narrower only where two of them would not fit side by side.
        const int host =
            Navigator::instance() && Navigator::instance()->host() ? Navigator::instance()->host()->width() : 480;
        // With a host 360 wide this gives (360 - 60) / 2 = 150 for each button. At the fallback of
        // 480 the result is 210 and is cut to 200; at 240 it is 90 and is raised to 100.
        const int wide = qBound(100, (host - 60) / 2, 200);
        cancel->setFixedSize(wide, 45);
        auto* confirm = new QPushButton(QStringLiteral("Confirm"));
        confirm->setObjectName(QStringLiteral("confirmAdd"));
        confirm->setFixedSize(wide, 45);
        confirm->setStyleSheet(QStringLiteral("background: %1; color: white; border: none; border-radius: 6px;")
                                   .arg(ThemeHelper::primaryColor().name()));
        // Cancel only closes the sheet. It adds no line and does not itself reset the entry row.
        QObject::connect(cancel, &QPushButton::clicked, cancel, [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        });
        QObject::connect(confirm, &QPushButton::clicked, confirm, [guard] {
            // The sheet closes whether or not the line was taken; a refusal says why.
            if (Navigator* nav = Navigator::instance()) nav->back();
            if (!guard) return;
            // The amounts are worked out once more before the line is taken, because a value typed
            // without Enter has not been through the calculation yet. Swapping the two calls would
            // add the line with its earlier total.
            guard->subTotalAmountHandler(true, -1);
            guard->confirmAddProductHandler(true, -1);
        });
        h->addStretch(1);
        h->addWidget(cancel);
        h->addWidget(confirm);
        h->addStretch(1);
        out << buttons;
        return out;
    });
}

}  // namespace kemora::add_expense_purchase
