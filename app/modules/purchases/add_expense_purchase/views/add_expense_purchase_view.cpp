/*
 * Builds the expense purchase form in a large and a small layout over one shared controller, and
 * equips that controller with the windows it can open. The layouts look the controller up in the
 * registry and use it at once, so it has to be registered before they are constructed. Edits go
 * straight into the controller's texts, flags and cart, and changes there come back as redrawn
 * totals and rebuilt rows or tiles. A cart change replaces the row widgets, which is why the row
 * callbacks hold a line's position and not the line itself. The factory at the end supplies the
 * navigation steps as callbacks.
 */
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_view.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_product_search_view.h"
#include "app/modules/purchases/add_expense_purchase/views/expense_purchase_payment_views.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/list_item_tile_cart.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/project_wise_entry.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_expense_purchase {

// ---- the page ----

AddExpensePurchaseView::AddExpensePurchaseView(QWidget* parent) : QWidget(parent) {
    setObjectName("addExpensePurchaseView");
    // The layouts are handed over as factories, and both read the same registered controller, so
    // the form's values do not depend on which of the two is on screen.
    purchases_kit::gatedFormPage(
        this, Registry::instance().find<AddExpensePurchaseController>(), &AddExpensePurchaseController::getPermissions,
        [] { return new AddExpensePurchaseLargescreenView; }, [] { return new AddExpensePurchaseMobileView; });
}

// ---- total bar ----

ExpensePurchaseTotalBar::ExpensePurchaseTotalBar(AddExpensePurchaseController* c, QWidget* parent)
    : QWidget(parent), m_c(c) {
    setObjectName("expensePurchaseTotalBar");
    // A QWidget subclass does not paint a style sheet's border or background by itself; this
    // attribute makes it do so. The selector below matches the object name, so the two must be
    // changed together.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#expensePurchaseTotalBar { border-top: 1px solid palette(mid); }");
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(16, 8, 16, 8);
    auto column = [](QLabel* a, QLabel* b) {
        auto* w = new QWidget;
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(a);
        v->addWidget(b);
        return w;
    };
    m_items = new QLabel;
    m_items->setObjectName("itemsCount");
    m_tax = new QLabel;
    m_tax->setObjectName("totalTax");
    m_taxable = new QLabel;
    m_taxable->setObjectName("taxableValue");
    // The blank second label gives this column two rows like the tax column beside it, which keeps
    // the item count level with the tax instead of centred between the two rows.
    h->addWidget(column(m_items, new QLabel(QStringLiteral(" "))));
    h->addSpacing(32);
    h->addWidget(column(m_tax, m_taxable));
    h->addStretch(1);
    m_total = new QLabel;
    m_total->setObjectName("grandTotal");
    m_total->setStyleSheet("font-size: 24px; font-weight: 700; color: #2f9e44;");
    h->addWidget(m_total);
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName("saveButton");
    save->setMinimumSize(120, 40);
    save->setStyleSheet("background: #1f6feb; color: white; font-weight: 600; border-radius: 6px;");
    QPointer<AddExpensePurchaseController> guard(c);
    // The click goes through the QPointer, so it does nothing once the controller has been
    // destroyed. The returned task is not waited for; Q_UNUSED merely quiets the warning about the
    // unused variable.
    connect(save, &QPushButton::clicked, this, [guard] {
        if (!guard) return;
        auto task = guard->saveButtonHandler();
        Q_UNUSED(task);
    });
    h->addWidget(save);
    // The totals are methods, not observable values, so the bar listens to what can change them:
    // the trigger, the cart, the discount and the freight. A new input to the totals needs its own
    // subscription here. The direct call at the end fills the labels for the first time.
    m_c->totalsTrigger.subscribe(this, [this] { redraw(); });
    m_c->cartItems.subscribe(this, [this] { redraw(); });
    m_c->discountController.text.subscribe(this, [this] { redraw(); });
    m_c->freightChargesController.text.subscribe(this, [this] { redraw(); });
    redraw();
}

// Returns the label's text as displayed, with symbol and suffix, not a bare number: with the
// symbol "$", two decimals and a total of 118 it is "$ 118.00/-".
QString ExpensePurchaseTotalBar::grandTotalText() const {
    return m_total->text();
}

// Rereads all figures from the controller, including the number of decimals, so a changed decimal
// setting shows from the next redraw on.
void ExpensePurchaseTotalBar::redraw() {
    const int d = m_c->decimalPoints;
    // The stated return type matters: where Qt's string builder is switched on, the bare
    // expression would be a lazy object still referring to temporaries that end with the return.
    // The bold tags make QLabel treat the text as rich text.
    auto pair = [](const QString& label, const QString& value) -> QString {
        return label + QStringLiteral("<b>") + value + QStringLiteral("</b>");
    };
    m_items->setText(pair(QStringLiteral("Items: "), QString::number(m_c->cartItems.size())));
    m_tax->setText(pair(QStringLiteral("Tax: "), QString::number(m_c->totalTax(), 'f', d)));
    m_taxable->setText(pair(QStringLiteral("Taxable Value: "), QString::number(m_c->taxableValue(), 'f', d)));
    m_total->setText(purchases_kit::formCurrencySymbol() + ' ' + QString::number(m_c->grandTotal(), 'f', d) +
                     QStringLiteral("/-"));
}

// ---- large layout ----

AddExpensePurchaseLargescreenView::AddExpensePurchaseLargescreenView(QWidget* parent)
    : ArrowFocusForm(parent), m_c(Registry::instance().find<AddExpensePurchaseController>()) {
    setObjectName("addExpensePurchaseLargescreenView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    const purchases_kit::FormTitleBar bar = purchases_kit::formTitleBar("expensePurchaseTitle");
    QHBoxLayout* top = bar.row;
    QLabel* title = bar.title;
    // This runs when isEdit changes, not when purchaseData does, so the voucher number has to be
    // in purchaseData before isEdit is set for the title to show it. Without a voucher number the
    // title ends in a bare "#".
    auto retitle = [this, title] {
        title->setText(m_c->isEdit.value()
                           ? QStringLiteral("Edit Expense Purchase #") + m_c->purchaseData.voucherNo.value_or(QString())
                           : QStringLiteral("Add Expense Purchase"));
    };
    m_c->isEdit.subscribe(title, retitle);
    retitle();
    top->addWidget(new QLabel(QStringLiteral("Tax:")));
    DropDownOptions taxOptions;
    taxOptions.initialvalue = m_c->gstType.value();
    auto* tax = new CustomDropDownList(
        QStringLiteral("Tax Type"), {{QString(), QStringLiteral("Non Tax")}, {"LGST", "LGST"}, {"IGST", "IGST"}},
        [this](const QString& value, FocusNode*) { m_c->gstType.set(value); }, taxOptions);
    tax->setObjectName("expenseTaxType");
    tax->setFixedWidth(160);
    // The box and gstType are tied both ways: a choice writes gstType, and a change made
    // elsewhere, such as by the tax box of the payment page, is put back into this box.
    m_c->gstType.subscribe(tax, [this, tax] { tax->setValue(m_c->gstType.value()); });
    top->addWidget(tax);
    // A location is offered just for a new purchase. The flag is read once while the layout is
    // built, so it must already be set by then; the title follows a later change, but this box
    // does not appear or vanish with it.
    if (!m_c->isEdit.value()) {
        QWidget* location = purchases_kit::formLocationDropDown(m_c, "expenseLocation");
        location->setFixedWidth(250);
        top->addWidget(location);
    }
    root->addLayout(top);
    root->addWidget(buildHeader());

    const FormLinesArea area = formLinesArea("expenseLinesScroll", "expenseLines", buildAdjustments(), 12);
    QScrollArea* scroll = area.scroll;
    // rebuildRows and rowCount both work on this layout, so it has to be set before the first
    // rebuild below.
    m_rows = area.rows;
    root->addWidget(scroll, 1);

    purchases_kit::formLoadingOverlay(scroll, m_c->isLoading, "expenseLoading");

    root->addWidget(new ExpensePurchaseTotalBar(m_c));

    rebuildRows();
    m_c->cartItems.subscribe(this, [this] { rebuildRows(); });
    // Waits for the event loop, because during construction the view is not yet shown in its
    // window and focus could not settle. With the view as context, the call is dropped if the view
    // is destroyed first.
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

// Leaves the table header out of the count. With three cart lines the layout holds a header, three
// lines and the entry row, five items, and the result is 4.
int AddExpensePurchaseLargescreenView::rowCount() const {
    return m_rows->count() - 1;
}

// Hands the kit the addresses of the controller's own texts and focus nodes, so the header edits
// the form's values directly. After the supplier, the focus is given to the product cell of the
// entry row, which starts the first line without the mouse.
QWidget* AddExpensePurchaseLargescreenView::buildHeader() {
    purchases_kit::SupplierHeader h =
        purchases_kit::supplierHeader(m_c,
                                      {.dateName = "expenseDate",
                                       .date = &m_c->dateController,
                                       .dateFocus = &m_c->dateFocusNode,
                                       .refNo = &m_c->refNoController,
                                       .refNoFocus = &m_c->refNoFocusNode,
                                       .refNoStretch = 2,
                                       .supplierName = "expenseSupplier",
                                       .supplier = &m_c->supplierController,
                                       .supplierFocus = &m_c->supplierFocusNode,
                                       .afterSupplier = &m_c->staticProductLine.focus("productFocusNode"),
                                       .supplierStretch = 3},
                                      this, [this] { focusNextChild(); });
    h.row->addWidget(purchases_kit::supplierProductButtons(m_c, &m_c->supplierController), 1);
    return h.header;
}

// The two boxes write to the texts the total bar listens to, so typing a discount or freight
// charge redraws the totals without further wiring.
QWidget* AddExpensePurchaseLargescreenView::buildAdjustments() {
    return purchases_kit::discountFreightBox(&m_c->discountController, &m_c->discountFocusNode,
                                             &m_c->freightChargesController, &m_c->freightChargesFocusNode, this,
                                             [this] { focusNextChild(); });
}

void AddExpensePurchaseLargescreenView::finishLine(bool entry, int index) {
    m_c->convertIncExcAmountHandler(entry, index);
    m_c->subTotalAmountHandler(entry, index);
    m_c->confirmAddProductHandler(entry, entry ? -1 : index);
    purchases_kit::focusFollowingLine(this, m_c, entry, index, "productFocusNode");
}

// Builds a cart line's row or, with `entry` true, the blank row for the next line; `index` is then
// no cart position. The callbacks keep `entry` and `index` by value, so a row is right just for
// the position it was built for. A change that shifts lines therefore has to notify cartItems,
// which rebuilds the rows with fresh positions.
QWidget* AddExpensePurchaseLargescreenView::buildRow(bool entry, int index) {
    const purchases_kit::LineRowStart start =
        purchases_kit::lineRowStart(entry, index, {.linePrefix = QStringLiteral("expenseLine_"), .namedNumber = true});
    QWidget* row = start.row;
    QHBoxLayout* h = start.cells;
    const QString prefix = entry ? QStringLiteral("entry") : QString::number(index);
    // The stretch factors of the cells have to agree with those in rebuildRows' header, here 2 for
    // the SKU, 4 for the product and 1 for the button at the end, or the columns drift away from
    // their titles.
    h->addWidget(purchases_kit::lineSkuCell(m_c, entry, index), 2);
    h->addWidget(purchases_kit::lineProductPicker(
                     m_c, entry, index, [this](const ProductModel& p) { m_c->selectProductHandler(p); },
                     QStringLiteral("Select Product")),
                 4);

    // Enter works the line out and moves along the row; the cost with tax, the last cell, confirms it.
    const purchases_kit::LineCells cells = purchases_kit::lineCells(
        m_c, h, this, entry, index,
        {.noteOn = &m_c->totalsTrigger,
         .noteText = [this, entry, index]() -> std::optional<QString> { return m_c->excText(entry, index); },
         .onEnter =
             [this, entry, index](purchases_kit::LineCell cell) {
                 // Enter in the cost with tax completes the line through finishLine; in the other
                 // cells it just recalculates, so a line is not confirmed while its costs are
                 // still to be typed.
                 if (cell == purchases_kit::LineCell::costIncTax)
                     finishLine(entry, index);
                 else
                     m_c->subTotalAmountHandler(entry, index);
             }});
    cells.total.note->setObjectName(prefix + "_exc");
    // Each change works the line out, so a line left by Tab or the ✓ shows what it will send.
    purchases_kit::reworkLineOnEdit(m_c, this, entry, index, {cells.quantity, cells.cost}, cells.costIncTax);

    // One button serves both kinds of row: it confirms the entry row or removes a cart line. The
    // inner `entry` and `index` are the values the button passes in and hide the outer ones of the
    // same name.
    h->addWidget(purchases_kit::lineActionButton(entry, index, false, this,
                                                 [this](bool entry, int index) {
                                                     // Confirms directly, without finishLine's
                                                     // recalculation, since the edits have already been
                                                     // worked out as they were typed.
                                                     if (entry)
                                                         m_c->confirmAddProductHandler(true, -1);
                                                     else
                                                         m_c->removeProduct(index);
                                                 }),
                 1);
    return row;
}

// Replaces the whole table instead of patching it, so positions, names and callbacks agree with
// the cart. The old rows are deleted later, not at once, because the change can come from a button
// inside one of them: a click on remove changes the cart and arrives here while that button is
// still handling its click.
void AddExpensePurchaseLargescreenView::rebuildRows() {
    deleteLayoutRowsLater(m_rows);
    // The second figure is the column's stretch. They add up to 16, so "Item" with 4 gets about a
    // quarter of the width and "Sn" with 1 a sixteenth.
    QWidget* head = lineTableHeader("expenseTableHeader", {{"Sn", 1},
                                                           {"SKU", 2},
                                                           {"Item", 4},
                                                           {"Qty", 2},
                                                           {"Unit Cost (Before Tax)", 2},
                                                           {"Unit Cost (Inc Tax)", 2},
                                                           {"Line Total", 2},
                                                           {"", 1}});
    // The rows' buttons stand under an ellipsis icon.
    const QList<QLabel*> titles = head->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // The last direct label is the untitled actions column. The search leaves out nested labels,
    // which could otherwise come last, and the check matters because last() must not be called on
    // an empty list.
    if (!titles.isEmpty()) {
        titles.last()->setObjectName("lineActionsTitle");
        titles.last()->setPixmap(makeIcon(IconKind::more, inkColor(), 18).pixmap(18, 18));
    }
    m_rows->addWidget(head);
    for (int i = 0; i < m_c->cartItems.size(); ++i) m_rows->addWidget(buildRow(false, i));
    // The entry row comes after the cart lines, and rowCount counts it. Its 0 just fills the
    // parameter and does not mean the first cart line.
    m_rows->addWidget(buildRow(true, 0));
}

// ---- small layout ----

AddExpensePurchaseMobileView::AddExpensePurchaseMobileView(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddExpensePurchaseController>()) {
    setObjectName("addExpensePurchaseMobileView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const purchases_kit::MobileBar bar = purchases_kit::mobileBar("expenseMobileBar");
    QLabel* title = bar.title;
    title->setObjectName("expenseMobileTitle");
    // The small title carries no voucher number, so it depends on isEdit alone.
    auto retitle = [this, title] {
        title->setText((m_c->isEdit.value() ? QStringLiteral("Edit") : QStringLiteral("Add")) +
                       QStringLiteral(" Expense Purchase"));
    };
    m_c->isEdit.subscribe(title, retitle);
    retitle();
    root->addWidget(bar.bar);
    auto* strip = new QWidget;
    strip->setObjectName("expenseSearchStrip");
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet("#expenseSearchStrip { background: palette(button); }");
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(8, 0, 8, 8);
    auto* search = new QPushButton(QStringLiteral("Search product.."));
    search->setObjectName("expenseSearchBar");
    search->setIcon(makeIcon(IconKind::search, QColor(Qt::gray), 18));
    // This is a button dressed as a search field: the typing happens on the page it opens, so it
    // takes no keyboard focus itself.
    search->setFocusPolicy(Qt::NoFocus);
    search->setStyleSheet(
        "text-align: left; color: grey; padding: 10px; background: palette(base);"
        " border: 1px solid palette(mid); border-radius: 8px;");
    connect(search, &QPushButton::clicked, this, [] { AddExpensePurchaseProductSearchView::open(); });
    stripRow->addWidget(search);
    root->addWidget(strip);

    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* tiles = pane.body;
    // rebuildTiles fills this layout, so it must be set before the first call at the end of the
    // constructor.
    m_tiles = pane.column;
    tiles->setObjectName("expenseTiles");
    m_tiles->setContentsMargins(0, 0, 0, 0);
    m_tiles->setSpacing(0);
    root->addWidget(scroll, 1);
    // The add button floats at the foot of the list, as the search bar it opens the search page.
    auto* add = new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(),
                                                      .iconSize = 22,
                                                      .padding = 14,
                                                      .onTap = [] { AddExpensePurchaseProductSearchView::open(); },
                                                      .tooltip = QStringLiteral("Add Item")});
    add->setObjectName("expenseAddFab");
    // The button has a layout row of its own between the list and the total, so it takes height
    // from the list instead of covering the last tile.
    auto* fabRow = new QHBoxLayout;
    fabRow->setContentsMargins(0, 0, 16, 12);
    fabRow->addStretch(1);
    fabRow->addWidget(add);
    root->addLayout(fabRow);

    auto* bottom = new QWidget;
    bottom->setFixedHeight(56);
    auto* b = new QHBoxLayout(bottom);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(0);
    auto* total = new QLabel;
    total->setObjectName("expenseMobileTotal");
    total->setAlignment(Qt::AlignCenter);
    total->setAttribute(Qt::WA_StyledBackground);
    total->setStyleSheet(
        "#expenseMobileTotal { background: palette(alternate-base); font-size: 18px; font-weight: 700; }");
    // Shows two decimals whatever decimalPoints says, unlike the large layout's bar: with three
    // decimals set, a total of 12.346 reads 12.346 there and 12.35 here.
    auto redrawTotal = [this, total] {
        total->setText(QStringLiteral("Total: ") + purchases_kit::formCurrencySymbol() +
                       QString::number(m_c->grandTotal(), 'f', 2));
    };
    m_c->totalsTrigger.subscribe(total, redrawTotal);
    m_c->cartItems.subscribe(total, redrawTotal);
    redrawTotal();
    b->addWidget(total, 3);
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName("saveButton");
    save->setMinimumHeight(56);
    save->setStyleSheet("background: #1f6feb; color: white; font-size: 16px; border: none;");
    connect(save, &QPushButton::clicked, this, [this] {
        auto task = m_c->saveButtonHandler();
        Q_UNUSED(task);
    });
    b->addWidget(save, 2);
    root->addWidget(bottom);

    // The subscription handles later cart changes; the direct call after it draws the lines
    // already in the cart, as when the layout is built over a filled form.
    m_c->cartItems.subscribe(this, [this] { rebuildTiles(); });
    rebuildTiles();
}

// Draws one tile for each cart line, in cart order. As with the large table, the old tiles are
// deleted later because a tile's own button may have caused the change.
void AddExpensePurchaseMobileView::rebuildTiles() {
    deleteLayoutRowsLater(m_tiles);
    const QString symbol = purchases_kit::formCurrencySymbol();
    for (int i = 0; i < m_c->cartItems.size(); ++i) {
        // The reference is used just within this pass. The callbacks below capture `i` instead,
        // since a cart change could leave a stored reference dangling.
        const ExpenseItemLine& line = m_c->cartItems.at(i);
        m_tiles->addWidget(
            purchases_kit::lineTile(m_c, i,
                                    {.name = QStringLiteral("expenseTile"),
                                     .title = line.product ? line.product->name.value_or(QString()) : QString(),
                                     .subtitle = [this, i, symbol]() -> QString {
                                         // The price is a function and not a fixed text, so
                                         // reading it again gives the line's current cost with
                                         // tax.
                                         return symbol + m_c->lineValue(PurchaseLineText::unitCostIncTax, i);
                                     },
                                     .increment = [this, i] { m_c->increment(i); },
                                     .decrement = [this, i] { m_c->decrement(i); },
                                     .tap = [this, i] { openLineSheet(m_c, i); }}));
    }
    m_tiles->addStretch(1);
}

// Opens the sheet for a line already in the cart. The fields are bound to the line's own texts and
// not to copies, so an edit reaches the form as it is typed, and closing the sheet does not bring
// the old values back.
void AddExpensePurchaseMobileView::openLineSheet(AddExpensePurchaseController* c, int index) {
    QPointer<AddExpensePurchaseController> guard(c);
    customBottomSheetMobile([guard, index]() -> QList<QWidget*> {
        QList<QWidget*> out;
        // Checked when the sheet is built, not when it is asked for: if the controller has gone or
        // the line has been removed by then, the sheet gets no fields. Just the upper bound is
        // tested, so `index` must not be negative.
        if (!guard || index >= guard->productDependencies.size()) return out;
        struct Field {
            const char* title;
            PurchaseLineText key;
            const char* hint;
            const char* focus;
            bool convert;
        };
        // Two columns steer the loop: an empty focus name marks a field as display only, which is
        // the line total, and `convert` picks the handler that Enter runs, set for the cost with
        // tax alone.
        static const Field fields[] = {
            {"Qty", PurchaseLineText::quantity, "1", "qtyFocusNode", false},
            {"Unit Cost(Before Tax)", PurchaseLineText::unitCostBeforeTax, "0", "unitCostFocusNode", false},
            {"Unit Cost (Inc Tax)", PurchaseLineText::unitCostIncTax, "0", "unitCostIncFocusNode", true},
            {"Line Total", PurchaseLineText::lineTotal, "0", "", false}};
        for (const Field& f : fields) {
            auto* e = new QLineEdit;
            e->setObjectName(QStringLiteral("sheet_%1").arg(purchaseLineKey(f.key)));
            e->setPlaceholderText(QLatin1String(f.hint));
            // Tests the first character, so an empty name gives a null focus node instead of a
            // lookup under an empty key.
            FocusNode* focus = *f.focus ? &guard->productDependencies.focus(QLatin1String(f.focus), index) : nullptr;
            bindLineEdit(e, &guard->lineText(f.key, index), focus);
            keepDecimalText(e);
            if (!*f.focus) {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
            }
            const bool convert = f.convert;
            // The field is also the connection's context, so the handler is disconnected when the
            // field is destroyed and the captured pointer is not used after that.
            QObject::connect(e, &QLineEdit::returnPressed, e, [guard, index, convert, e] {
                if (!guard) return;
                if (convert)
                    guard->convertIncExcAmountHandler(false, index);
                else
                    guard->subTotalAmountHandler(false, index);
                if (QWidget* w = e->nextInFocusChain()) w->setFocus(Qt::TabFocusReason);
            });
            out << titledField(QLatin1String(f.title), e);
        }
        out << purchases_kit::sheetButtons(
            [guard, index] {
                // Works the line out once more, so a value typed without Enter still counts in the
                // line total. The sheet closes even when the controller is gone.
                if (guard) guard->subTotalAmountHandler(false, index);
                if (Navigator* nav = Navigator::instance()) nav->back();
            },
            false);
        return out;
    });
}

// Creates the controller without a parent, so the caller has to take ownership. Its callbacks do
// the work that needs widgets or the navigator, and most look the navigator up on each call and
// cope with there being none.
AddExpensePurchaseController* newAddExpensePurchaseController() {
    auto* c = new AddExpensePurchaseController;
    // Without a navigator or host window the answer is false, so the form is treated as being in a
    // large window.
    c->isSmallWindow = [] {
        Navigator* nav = Navigator::instance();
        return nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
    };
    c->openProjectSplit = [](AddExpensePurchaseController* form, bool small) {
        return askProjectSplit(form->projectLines.value(), form->grandTotal(), small);
    };
    c->openPaymentDialog = [](AddExpensePurchaseController*) {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        DialogOptions o;
        // A click beside the dialog must not close it and drop the user out of the payment entry;
        // its own Cancel button leads back.
        o.dismissible = false;
        QPointer<QWidget> host(nav->host());
        auto task = nav->showDialog(
            [host] {
                auto* view = new ExpensePurchasePaymentLinesView;
                // Three quarters of the host's width: 1200 gives 900. The multiplication comes
                // first, since 3 / 4 alone is 0 in whole numbers. The host is held in a QPointer
                // because the builder may run after this function has returned.
                if (host) view->setMinimumWidth(host->width() * 3 / 4);
                return view;
            },
            o);
        Q_UNUSED(task);
    };
    c->openPaymentPage = [](AddExpensePurchaseController*) {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->push([] { return new ExpPurchasePaymentView; });
            Q_UNUSED(task);
        }
    };
    // The save starts from the payment dialog or page; nothing else is closed.
    c->closeTop = [] {
        Navigator* nav = Navigator::instance();
        if (!nav || !nav->currentWidget()) return;
        QWidget* top = nav->currentWidget();
        // The payment page can be the top widget itself, while the dialog's view sits inside a
        // wrapper and has to be searched for by class. With anything else on top nothing is
        // closed, so a save started from the form itself leaves the form open.
        if (qobject_cast<ExpPurchasePaymentView*>(top) || top->findChild<ExpensePurchasePaymentLinesView*>() ||
            top->findChild<ExpPurchasePaymentView*>())
            nav->back();
    };
    c->closeForm = [] {
        Navigator* nav = Navigator::instance();
        // Goes back just while the form is the current page, so a save that finishes after the
        // user has moved on does not close some other page.
        if (nav && nav->currentName() == QLatin1String("/add-expense-purchase")) nav->back(true);
    };
    c->scanCode = [] { return scanBarcodeHelper(); };
    // A plain function pointer is enough, as openConfirmSheet is static and receives the
    // controller as its argument.
    c->openConfirmSheet = &AddExpensePurchaseProductSearchView::openConfirmSheet;
    return c;
}

}  // namespace kemora::add_expense_purchase
