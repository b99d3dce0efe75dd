/*
 * Draws the form in two layouts over one controller and gives that controller the dialogs it
 * needs. The layouts keep no figures of their own: fields bind to the controller's texts, Enter
 * and the buttons call its handlers, and redraws come back through `cartItems` for rows and tiles
 * and `totalsRefresh` for the totals. The controller must be in the Registry before a layout is
 * built, since the constructors read it at once. Row and tile callbacks keep a line's index by
 * value, so a change of the list has to redraw them. Sheets and the search page hold the
 * controller through a QPointer, as it may be gone when they call.
 */
#include "app/modules/purchases/add_expense_purchase_return/views/add_expense_purchase_return_view.h"

#include "app/helpers/haptics.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/purchases/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/purchases/kit/views/line_form_search_page.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/modules/purchases/kit/widgets/purchase_bottom_total_area.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/list_item_tile_cart.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/project_wise_entry.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_expense_purchase_return {

namespace {

using Controller = AddExpensePurchaseReturnController;

// Starts a controller coroutine from a plain callback, which can't co_await. A QCoro task runs as
// soon as it is called and goes on after its handle is dropped, so letting `task` go here detaches
// the work instead of cancelling it.
void runTask(QCoro::Task<> task) {
    Q_UNUSED(task);
}

}  // namespace

// ---- the page ----

AddExpensePurchaseReturnView::AddExpensePurchaseReturnView(QWidget* parent) : QWidget(parent) {
    setObjectName("addExpensePurchaseReturnView");
    // Both layouts go in as factories and look up the same registered controller, so what was
    // typed stays in the controller's texts and doesn't depend on which layout shows it.
    purchases_kit::gatedFormPage(
        this, Registry::instance().find<Controller>(), &Controller::getPermissions,
        [] { return new AddExpensePurchaseReturnLargescreenView; },
        [] { return new AddExpensePurchaseReturnMobileView; });
}

// ---- large layout ----

AddExpensePurchaseReturnLargescreenView::AddExpensePurchaseReturnLargescreenView(QWidget* parent)
    : ArrowFocusForm(parent), m_c(Registry::instance().find<Controller>()) {
    setObjectName("addExpensePurchaseReturnLargescreenView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    const purchases_kit::FormTitleBar titleBar = purchases_kit::formTitleBar("expenseReturnTitle");
    // Read once, while the layout is built: `isEdit` has to be set before the page opens for the
    // title to match.
    titleBar.title->setText(m_c->isEdit.value() ? QStringLiteral("Edit Expense Purchase Return")
                                                : QStringLiteral("Add Expense Purchase Return"));
    root->addLayout(titleBar.row);
    root->addWidget(buildHeader());

    const FormLinesArea area = formLinesArea("expenseReturnLinesScroll", "expenseReturnLines", buildAdjustments(), 12);
    // `rebuildRows()` fills this layout, so it has to be set before the first call further down.
    m_rows = area.rows;
    root->addWidget(area.scroll, 1);
    purchases_kit::formLoadingOverlay(area.scroll, m_c->isLoading, "expenseReturnLoading");

    const purchases_kit::BottomTotalFigures figures = purchases_kit::lineFormFigures<Controller>(
        m_c, &m_c->totalsRefresh, [](const Controller& c) { return c.decimals; });
    QPointer<Controller> g(m_c);
    // The bar keeps this callback as a plain function, so it checks the controller through a
    // QPointer. This Save goes by way of `saveButtonHandler()`, which asks for the project split
    // before it saves.
    auto* bar = new purchases_kit::PurchaseBottomTotalArea(figures, [g] {
        if (g) runTask(g->saveButtonHandler());
    });
    bar->saveButton()->setFixedSize(200, 45);
    // Follows the same flag by which the controller refuses a second save, so a double click can't
    // start two.
    disableWhile(bar->saveButton(), m_c->isSaving);
    root->addWidget(bar);

    // The lines are few and typed by hand: the table is drawn again when they change.
    rebuildRows();
    // The call above draws the lines already there. Typed figures live in the line's texts and not
    // in this list, so it is a change of the list itself that redraws the table.
    m_c->cartItems.subscribe(this, [this] { rebuildRows(); });
    // The focus request waits for the event loop, because the layout is still under construction
    // here and isn't yet placed in its page. With `this` as context the call is dropped if the
    // layout goes first.
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

QWidget* AddExpensePurchaseReturnLargescreenView::buildHeader() {
    // The date, reference and supplier fields bind straight to the controller's texts and focus
    // nodes. `afterSupplier` names the entry row's product, so the keyboard path leads from the
    // supplier to the product and passes over the SKU.
    purchases_kit::SupplierHeader h =
        purchases_kit::supplierHeader(m_c,
                                      {.dateName = "expenseReturnDate",
                                       .date = &m_c->dateController,
                                       .dateFocus = &m_c->dateFocusNode,
                                       .refNo = &m_c->refNoController,
                                       .refNoFocus = &m_c->refNoFocusNode,
                                       .refNoStretch = 2,
                                       .supplierName = "expenseReturnSupplier",
                                       .supplier = &m_c->supplierController,
                                       .supplierFocus = &m_c->supplierFocusNode,
                                       .afterSupplier = &m_c->staticProductLine.focus("productFocusNode"),
                                       .supplierStretch = 3},
                                      this, [this] { focusNextChild(); });
    h.row->addWidget(purchases_kit::supplierProductButtons(m_c, &m_c->supplierController), 1);
    return h.header;
}

QWidget* AddExpensePurchaseReturnLargescreenView::buildAdjustments() {
    return purchases_kit::discountFreightBox(&m_c->discountController, &m_c->discountFocusNode,
                                             &m_c->freightChargesController, &m_c->freightChargesFocusNode, this,
                                             [this] { focusNextChild(); });
}

// The figures are worked out before the entry row is added, so the new line takes finished texts.
// The answer of `confirmAddProductHandler()` isn't used: when it refuses for want of a product or
// batch, the focus step still runs.
void AddExpensePurchaseReturnLargescreenView::finishCost(bool entry, int index) {
    m_c->subTotalAmountHandler(entry, index);
    if (entry) m_c->confirmAddProductHandler();
    purchases_kit::focusFollowingLine(this, m_c, entry, index, "skuFocusNode");
}

// Builds one table row, either a kept line or the entry row. `entry` decides which texts and focus
// nodes the cells bind to, which handlers they call and how they are named: the SKU field is
// "entry_sku" in the entry row and "2_sku" in the line at index 2.
QWidget* AddExpensePurchaseReturnLargescreenView::buildRow(bool entry, int index) {
    const purchases_kit::LineRowStart start = purchases_kit::lineRowStart(
        entry, index, {.linePrefix = QStringLiteral("expenseReturnLine_"), .namedNumber = true});
    QWidget* row = start.row;
    QHBoxLayout* h = start.cells;
    const QString prefix = entry ? QStringLiteral("entry") : QString::number(index);
    // The return type has to be spelled out as a reference: a lambda's deduced type would be a
    // copy, while the cells need the address of the controller's own text.
    auto textOf = [this, entry, index](PurchaseLineText t) -> TextController& { return m_c->rowText(entry, index, t); };
    auto focusOf = [this, entry, index](const QString& key) -> FocusNode& {
        return purchases_kit::lineFocus(m_c, entry, index, key);
    };
    // A plain text: nothing is looked up from it.
    QLineEdit* sku =
        purchases_kit::formTextField(prefix + "_sku", &textOf(PurchaseLineText::sku), &focusOf("skuFocusNode"));
    connect(sku, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    h->addWidget(sku, 2);
    ServerPickerOptions pickerOptions;
    pickerOptions.hintText = QStringLiteral("Select Product");
    // Without a border; the entry row's product is tinted with its other fields.
    pickerOptions.borderEnabled = false;
    if (entry) pickerOptions.fillColor = withOpacity(ThemeHelper::primaryColor(), 0.1);
    QPointer<Controller> g(m_c);
    // The binding holds the product's text, its own focus node and the quantity's as the next
    // stop. Picking a product in the entry row fills that row, while picking one in a kept line
    // replaces the line's product and asks for its batch again.
    auto* item = ProductDropDownSearch(
        PickerBinding{&textOf(PurchaseLineText::productName), &focusOf("productFocusNode"), &focusOf("qtyFocusNode")},
        [g, entry, index](const ProductModel& p) {
            if (!g) return;
            runTask(entry ? g->selectProductHandler(p) : g->editLineProduct(p, index));
        },
        pickerOptions);
    item->setObjectName(prefix + "_item");
    h->addWidget(item, 4);
    auto* qty = purchases_kit::lineAmountCell(m_c, entry, index, PurchaseLineText::quantity, "qtyFocusNode", "1");
    auto* cost =
        purchases_kit::lineAmountCell(m_c, entry, index, PurchaseLineText::unitCostBeforeTax, "unitCostFocusNode", "0");
    const purchases_kit::LineTotalCell total = purchases_kit::lineTotalCell(m_c, entry, index);
    total.note->hide();
    h->addWidget(qty, 2);
    h->addWidget(cost, 2);
    h->addWidget(total.box, 2);
    // Enter runs from quantity to unit cost, and the cost finishes the row. `focusOf` is captured
    // by copy because the local one ends with `buildRow()`, long before a key is pressed.
    connect(qty, &QLineEdit::returnPressed, this, [this, entry, index, focusOf] {
        m_c->subTotalAmountHandler(entry, index);
        focusOf("unitCostFocusNode").requestFocus();
    });
    // Enter in the total goes back to the unit cost and not on to the next line, so the row is
    // still finished from the cost cell.
    connect(total.total, &QLineEdit::returnPressed, this, [this, entry, index, focusOf] {
        m_c->subTotalAmountHandler(entry, index);
        focusOf("unitCostFocusNode").requestFocus();
    });
    connect(cost, &QLineEdit::returnPressed, this, [this, entry, index] { finishCost(entry, index); });

    // One button with two roles: in the entry row it adds the line, in a kept line it removes that
    // line. Either change of `cartItems` redraws the table, this button included.
    h->addWidget(purchases_kit::lineActionButton(entry, index, false, this,
                                                 [this](bool entry, int index) {
                                                     if (entry)
                                                         m_c->confirmAddProductHandler();
                                                     else
                                                         m_c->removeProduct(index);
                                                 }),
                 2);
    return row;
}

void AddExpensePurchaseReturnLargescreenView::rebuildRows() {
    deleteLayoutRowsLater(m_rows);
    // The numbers are column stretches and have to match those in `buildRow()`: SKU 2, item 4,
    // quantity 2, cost 2, total 2, and 2 for the action column added below. Changing one side
    // alone shifts the heads away from their cells.
    QWidget* head = lineTableHeader(
        "expenseReturnTableHeader",
        {{"Sn", 1}, {"SKU", 2}, {"Item", 4}, {"Qty", 2}, {"Unit Cost (Before Tax)", 2}, {"Line Total", 2}});
    // The action column's head is a three-dots icon.
    auto* more = new QLabel(head);
    more->setObjectName("actionHead");
    more->setAlignment(Qt::AlignCenter);
    more->setPixmap(iconPixmap(IconKind::more, inkColor(), 18, more->devicePixelRatioF()));
    // The cast relies on `lineTableHeader()` giving its widget a QHBoxLayout; with another layout
    // type this would be undefined behaviour.
    static_cast<QHBoxLayout*>(head->layout())->addWidget(more, 2);
    m_rows->addWidget(head);
    for (int i = 0; i < m_c->cartItems.size(); ++i) m_rows->addWidget(buildRow(false, i));
    // The entry row comes last and is drawn even when there are no lines, so an empty form still
    // has a row to type in.
    m_rows->addWidget(buildRow(true, 0));
}

// ---- small layout ----

AddExpensePurchaseReturnMobileView::AddExpensePurchaseReturnMobileView(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<Controller>()) {
    setObjectName("addExpensePurchaseReturnMobileView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const purchases_kit::MobileBar bar = purchases_kit::mobileBar("expenseReturnMobileBar");
    bar.title->setObjectName("expenseReturnMobileTitle");
    // Also while editing.
    bar.title->setText(QStringLiteral("Add Expense Purchase Return"));
    root->addWidget(bar.bar);

    QPointer<Controller> g(m_c);
    auto openSearch = [g] {
        Navigator* nav = Navigator::instance();
        if (!nav || !g) return;
        // The page is built by a callback, and by then the controller may have gone; an empty
        // widget is returned in that case because the navigator has to be given one. The push
        // isn't awaited, as nothing here depends on how the page ends.
        auto task = nav->push([g]() -> QWidget* {
            return g ? new purchases_kit::AddPurchaseSearchProductView(searchPage(g)) : new QWidget;
        });
        Q_UNUSED(task);
    };
    root->addLayout(purchases_kit::mobileSearchStrip(this, QStringLiteral("expenseReturn"), openSearch));
    root->addWidget(purchases_kit::mobileTileList(QStringLiteral("expenseReturn"), &m_tiles), 1);

    const purchases_kit::MobileFoot foot = purchases_kit::mobileFoot(QStringLiteral("expenseReturn"));
    QLabel* total = foot.total;
    // Two places here, whatever the session's decimals.
    auto redrawTotal = [this, total] {
        total->setText(purchases_kit::formCurrencySymbol() + QString::number(m_c->grandTotal(), 'f', 2));
    };
    // Two sources are needed: `totalsRefresh` reports recalculations and removals, while an added
    // line shows up through `cartItems`. The amount is read afresh from the controller each time,
    // so 1234.5 appears as 1234.50 after the currency symbol.
    m_c->totalsRefresh.subscribe(total, redrawTotal);
    m_c->cartItems.subscribe(total, redrawTotal);
    redrawTotal();
    disableWhile(foot.save, m_c->isSaving);
    // The foot's Save sends nothing yet. It opens the sheet with the supplier and the other
    // details, and the sheet's Confirm starts the save.
    connect(foot.save, &QPushButton::clicked, this, [this] { openSaveSheet(m_c); });
    root->addWidget(foot.bar);

    m_c->cartItems.subscribe(this, [this] { rebuildTiles(); });
    rebuildTiles();
}

void AddExpensePurchaseReturnMobileView::rebuildTiles() {
    deleteLayoutRowsLater(m_tiles);
    const QString symbol = purchases_kit::formCurrencySymbol();
    for (int i = 0; i < m_c->cartItems.size(); ++i) {
        // This reference serves the current pass alone. The callbacks below capture `i` instead,
        // since a later change of the list could leave a reference dangling. A line without a
        // product, or a product without a name, gets an empty title.
        const purchase_model::ItemLine& line = m_c->cartItems.at(i);
        m_tiles->addWidget(
            purchases_kit::lineTile(m_c, i,
                                    {.name = QStringLiteral("expenseReturnTile"),
                                     .title = line.product ? line.product->name.value_or(QString()) : QString(),
                                     .subtitle = [this, i, symbol]() -> QString {
                                         return symbol + m_c->lineValue(PurchaseLineText::unitPrice, i);
                                     },
                                     .stepOnly = true,
                                     .increment =
                                         [this, i] {
                                             m_c->increment(i);
                                             Haptics::vibrate();
                                         },
                                     .decrement =
                                         [this, i] {
                                             m_c->decrement(i);
                                             Haptics::vibrate();
                                         },
                                     .tap = [this, i] { openLineSheet(m_c, i); }}));
    }
    // Takes up the spare height, so that a few tiles stay at the top instead of spreading over the
    // page.
    m_tiles->addStretch(1);
}

void AddExpensePurchaseReturnMobileView::openLineSheet(Controller* c, int index) {
    QPointer<Controller> guard(c);
    customBottomSheetMobile([guard, index]() -> QList<QWidget*> {
        QList<QWidget*> out;
        // The index was taken when the tile was tapped, so it is checked against the lines as they
        // are when the sheet is built. A line that has gone gives an empty sheet instead of a read
        // past the end.
        if (!guard || index >= guard->productDependencies.size()) return out;
        Controller* c = guard;
        // Makes one titled field over a text of this line. It returns a pair: `first` is the
        // widget to place in the sheet, `second` the line edit inside it, to which the Enter
        // handlers are attached.
        auto field = [c, index](const QString& title, PurchaseLineText key, const QString& focusKey,
                                const QString& hint, bool readOnly) {
            return purchases_kit::sheetAmountField(c, index, title, key, purchaseLineKey(key), focusKey, hint,
                                                   readOnly);
        };
        const auto qty = field("Qty", PurchaseLineText::quantity, "qtyFocusNode", "1", false);
        const auto cost =
            field("Unit Cost (Before Tax)", PurchaseLineText::unitCostBeforeTax, "unitCostFocusNode", "0", false);
        // Read-only and without a focus key: in this sheet the total follows from the other
        // figures and isn't typed.
        const auto total = field("Line Total", PurchaseLineText::lineTotal, QString(), "0", true);
        const auto mrp = field("MRP", PurchaseLineText::unitMrp, "unitMrpFocusNode", "0", false);
        const auto price =
            field("Unit Selling Price(Inc Tax)", PurchaseLineText::unitPrice, "unitPriceFocusNode", QString(), false);
        // Enter in these works the line out and moves to the next control. The selling price is
        // left out because it is the sheet's last field and has its own handler below.
        for (QLineEdit* e : {qty.second, cost.second, total.second, mrp.second}) {
            QObject::connect(e, &QLineEdit::returnPressed, e, [guard, index, e] {
                if (guard) guard->subTotalAmountHandler(false, index);
                purchases_kit::focusNextControl(e);
            });
        }
        QObject::connect(price.second, &QLineEdit::returnPressed, price.second, [guard, index, e = price.second] {
            if (!guard) return;
            guard->subTotalAmountHandler(false, index);
            e->clearFocus();
            QTimer::singleShot(timing::scaled(200), guard, [guard, index] {
                if (!guard) return;
                const bool last = index + 1 >= guard->productDependencies.size();
                FocusNode& next = last ? guard->staticProductLine.focus("skuFocusNode")
                                       : guard->productDependencies.focus("skuFocusNode", index + 1);
                next.requestFocus();
            });
        });
        out << qty.first << cost.first << total.first << mrp.first << price.first;
        // What is typed is in the line at once; "Save" also works it out.
        out << purchases_kit::sheetButtons(
            [guard, index] {
                if (guard) guard->subTotalAmountHandler(false, index);
                if (Navigator* nav = Navigator::instance()) nav->back();
            },
            true);
        return out;
    });
}

// The fields bind to the controller's own texts, so Confirm has nothing to copy back, and what was
// typed is kept when the sheet is closed without it.
void AddExpensePurchaseReturnMobileView::openSaveSheet(Controller* c) {
    QPointer<Controller> guard(c);
    customBottomSheetMobile([guard]() -> QList<QWidget*> {
        QList<QWidget*> out;
        if (!guard) return out;
        Controller* c = guard;
        QWidget* supplier = purchases_kit::supplierPicker(c, &c->supplierController, &c->supplierFocusNode, nullptr,
                                                          "saveSheetSupplier");
        out << titledField("Supplier", supplier);

        auto* dates = new QWidget;
        auto* d = new QHBoxLayout(dates);
        d->setContentsMargins(0, 0, 0, 0);
        // Read-only: a tap opens the date picker.
        auto* date = new QPushButton(c->dateController.text.value());
        date->setObjectName("saveSheetDate");
        date->setStyleSheet("text-align: left; padding: 6px;");
        // The button holds a copy of the date text, so it has to be told when the picker below
        // sets a new one.
        c->dateController.text.subscribe(date, [guard, date] {
            if (guard) date->setText(guard->dateController.text.value());
        });
        QObject::connect(date, &QPushButton::clicked, date, [guard] {
            // The controller is passed as a parameter and not captured: parameters are kept in the
            // coroutine's frame, while `run` and its captures end when the click handler returns,
            // with the picker still open.
            auto run = [](QPointer<Controller> g) -> QCoro::Task<> {
                const std::optional<QDate> day = co_await pickDate(QDate::currentDate());
                // The controller is checked again because it can go while the picker is open. No
                // day means the picker was left without a choice, and the date stays as it was.
                if (!g || !day) co_return;
                // Day first, with zeros: 5 March 2025 becomes "05-03-2025".
                g->dateController.setText(day->toString("dd-MM-yyyy"));
                // The controller's `bump()` is private, so the view raises the counter itself; the
                // new value is what makes the subscribers redraw.
                g->totalsRefresh.set(g->totalsRefresh.value() + 1);
            };
            runTask(run(guard));
        });
        QWidget* dateBox = date;
        QLineEdit* refNo = purchases_kit::formTextField("saveSheetRefNo", &c->refNoController, &c->refNoFocusNode);
        d->addWidget(titledField("Date", dateBox), 1);
        d->addWidget(titledField("Ref No (auto)", refNo), 1);
        out << dates;

        auto* money = new QWidget;
        auto* m = new QHBoxLayout(money);
        m->setContentsMargins(0, 0, 0, 0);
        // Makes an amount field bound to one controller text. `textEdited` fires for the user's
        // typing and not when the binding sets the text, so filling the field on opening doesn't
        // signal a change of the totals.
        auto amount = [guard](const QString& name, TextController* text) {
            auto* e = new QLineEdit;
            e->setObjectName(name);
            e->setPlaceholderText("0");
            bindLineEdit(e, text);
            keepDecimalText(e);
            // The total bar follows the typing.
            QObject::connect(e, &QLineEdit::textEdited, e, [guard](const QString& t) {
                if (guard && !t.isEmpty()) guard->totalsRefresh.set(guard->totalsRefresh.value() + 1);
            });
            return e;
        };
        m->addWidget(titledField("Discount Amount", amount("saveSheetDiscount", &c->discountController)), 1);
        m->addWidget(titledField("Freight Charges", amount("saveSheetFreight", &c->freightChargesController)), 1);
        out << money;

        auto* confirm = new QPushButton(QStringLiteral("Confirm"));
        confirm->setObjectName("confirmExpenseReturn");
        confirm->setFixedHeight(45);
        confirm->setStyleSheet("background: #1f6feb; color: white; font-size: 16px; border: none; border-radius: 6px;");
        disableWhile(confirm, c->isSaving);
        QObject::connect(confirm, &QPushButton::clicked, confirm, [guard] {
            // The sheet closes before the save starts, and so also when a check then refuses the
            // return. The texts stay in the controller, so opening the sheet again shows them as
            // typed.
            Navigator::closeTopDialog();
            // Calls the save itself and not `saveButtonHandler()`, so the small layout doesn't ask
            // for a project split.
            if (guard) runTask(guard->saveSaleHandler());
        });
        out << confirm;
        return out;
    });
}

purchases_kit::ProductSearchPageOptions AddExpensePurchaseReturnMobileView::searchPage(Controller* c) {
    // The shared options come first and the callbacks below are then set on top of them. The total
    // is written with two places here too, in step with the foot of the small layout.
    purchases_kit::ProductSearchPageOptions o = purchases_kit::lineFormSearchPage<Controller>(
        c, c->cartItems, c->totalsRefresh,
        [](const Controller&, double total) { return QString::number(total, 'f', 2); });
    QPointer<Controller> g(c);
    o.lineOf = [g](const QString& id) { return g ? g->lineOfProduct(id) : -1; };
    o.add = [g](const ProductModel& p) {
        if (g) runTask(g->addProductHandlerMobile(p));
    };
    // A variable product already returned is added again as another line, after its batch choice.
    o.reopen = [g](const ProductModel& p, int) {
        // The line index handed in is ignored, because each line holds one batch and another batch
        // needs a line of its own.
        if (g) runTask(g->addProductHandlerMobile(p));
    };
    o.increment = [g](int line) {
        if (!g) return;
        g->increment(line);
        Haptics::vibrate();
    };
    o.decrement = [g](int line) {
        if (!g) return;
        g->decrement(line);
        Haptics::vibrate();
    };
    return o;
}

// Created without a parent, so whoever calls this has to take ownership. The callbacks are set
// here and not in the controller, which lets the controller work without any of these dialogs.
AddExpensePurchaseReturnController* newAddExpensePurchaseReturnController() {
    auto* c = new AddExpensePurchaseReturnController;
    c->chooseBatch = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
    c->openProjectSplit = [](ProjectLines lines, double amount) {
        Navigator* nav = Navigator::instance();
        // The window is measured when the split is asked for, so a resize since the form opened
        // counts. Without a navigator or a host the large form is used.
        const bool small = nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
        return askProjectSplit(std::move(lines), amount, small);
    };
    c->scanCode = [] { return scanBarcodeHelper(); };
    c->closeForm = [] {
        Navigator* nav = Navigator::instance();
        // A save can finish after the user has moved to another page, so it goes back only while
        // the form is the current one. The text has to equal the form's route name, or the form
        // stays open after a save.
        if (nav && nav->currentName() == QLatin1String("/add-expense-purchase-return")) nav->back(true);
    };
    return c;
}

}  // namespace kemora::add_expense_purchase_return
