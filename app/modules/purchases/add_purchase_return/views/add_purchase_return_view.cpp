/*
 * Lays out the purchase-return form in two shapes over one controller, a wide table with an entry
 * row and a narrow list of tiles with sheets, and builds that controller with its navigation and
 * batch callbacks. Both layouts fetch the controller from the Registry and hold no figures of
 * their own: cells, tiles and sheets work on its texts and call its handlers. A change of
 * `cartItems` redraws the rows or tiles, while `totalsTrigger` refreshes the amounts shown.
 * Confirming a line may wait on the batch entry, so work that goes on after a wait holds the
 * controller through a QPointer and checks it first.
 */
#include "app/modules/purchases/add_purchase_return/views/add_purchase_return_view.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/purchases/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/kit/views/add_purchase_search_product_view.h"
#include "app/modules/purchases/kit/views/line_form_search_page.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/modules/purchases/kit/views/select_variation_purchase_view.h"
#include "app/modules/purchases/kit/widgets/purchase_bottom_total_area.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/list_item_tile_cart.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker_helpers.h"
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
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_purchase_return {

namespace {

// Lets a signal handler, which cannot await, start a coroutine. A QCoro task starts running when
// it is called and goes on after its handle is dropped, so nobody sees its end; whatever must
// follow the work has to stand inside the coroutine itself.
void runReturnTask(QCoro::Task<> task) {
    Q_UNUSED(task);
}

// The treatment's drop-down ("Tax" with GST, "VAT" with VAT); both set the same `gstType`.
CustomDropDownList* returnTaxList(AddPurchaseReturnController* c, const QString& name, const QStringList& values,
                                  std::function<void()> chosen) {
    return purchases_kit::formTaxList(c, &c->taxTypeFocusNode, name, values, chosen);
}

QWidget* returnLocation(AddPurchaseReturnController* c) {
    return purchases_kit::formLocationDropDown(c, "returnLocation");
}

}  // namespace

// ---- the page ----

AddPurchaseReturnView::AddPurchaseReturnView(QWidget* parent) : QWidget(parent) {
    setObjectName("addPurchaseReturnView");
    // Each layout looks the controller up again in its own constructor and uses it at once, so it
    // has to be registered before either factory runs.
    purchases_kit::gatedFormPage(
        this, Registry::instance().find<AddPurchaseReturnController>(), &AddPurchaseReturnController::getPermissions,
        [] { return new AddPurchaseReturnLargescreenView; }, [] { return new AddPurchaseReturnMobileView; });
}

// ---- large layout ----

AddPurchaseReturnLargescreenView::AddPurchaseReturnLargescreenView(QWidget* parent)
    : ArrowFocusForm(parent), m_c(Registry::instance().find<AddPurchaseReturnController>()) {
    setObjectName("addPurchaseReturnLargescreenView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    const purchases_kit::FormTitleBar bar = purchases_kit::formTitleBar("returnTitle");
    QHBoxLayout* top = bar.row;
    // `isEdit` is read once here and not subscribed to, so it must be settled before the layout is
    // built; a later change would alter neither the title nor the presence of the location list.
    bar.title->setText(m_c->isEdit.value() ? QStringLiteral("Edit Purchase Return")
                                           : QStringLiteral("Add Purchase Return"));
    // An edited return keeps its location.
    if (!m_c->isEdit.value()) {
        QWidget* location = returnLocation(m_c);
        location->setFixedWidth(250);
        top->addWidget(location);
    }
    root->addLayout(top);
    root->addWidget(buildHeader());

    const FormLinesArea area = formLinesArea("returnLinesScroll", "returnLines", buildAdjustments(), 300);
    QScrollArea* scroll = area.scroll;
    // `m_rows` is the layout that rebuildRows() empties and fills, so it has to be set before the
    // first call further down.
    m_rows = area.rows;
    root->addWidget(scroll, 1);

    purchases_kit::formLoadingOverlay(scroll, m_c->isLoading, "returnLoading");

    purchases_kit::BottomTotalFigures figures = purchases_kit::lineFormFigures<AddPurchaseReturnController>(
        m_c, &m_c->totalsTrigger, [](const AddPurchaseReturnController& c) { return c.decimalPoints; });
    // Tax and taxable value always with two places, whatever the session's decimals.
    figures.taxDecimals = [] { return 2; };
    root->addWidget(new purchases_kit::PurchaseBottomTotalArea(figures, [this] { m_c->saveButtonHandler(); }));

    // The lines are few and typed by hand: the table is drawn again when they change.
    rebuildRows();
    // Only `cartItems` redraws the table. Figures typed into a line live in the texts and are
    // announced through `totalsTrigger`, so working out a line does not by itself replace the cell
    // that is being typed in.
    m_c->cartItems.subscribe(this, [this] { rebuildRows(); });

    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Qt tells the main Return key from the keypad's Enter, hence one shortcut for each. The
        // context limits them to focus inside this form, so Alt+Enter in a separate window does
        // not save the return.
        auto* save = new QShortcut(QKeySequence(Qt::ALT | key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        save->setObjectName("saveReturnShortcut");
        connect(save, &QShortcut::activated, this, [this] { m_c->saveButtonHandler(); });
    }
    // The focus is asked for once control is back in the event loop, since during the constructor
    // the form is not yet on show. With `this` as context the call is dropped if the view is
    // destroyed before then.
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

// Binds the header fields straight to the controller's texts and focus nodes, so a save needs
// nothing copied out of the widgets. The keyboard path runs from the supplier to the tax
// treatment, and choosing a treatment leads on to the entry row. The session's switches decide
// which tax lists appear, possibly none.
QWidget* AddPurchaseReturnLargescreenView::buildHeader() {
    purchases_kit::SupplierHeader h = purchases_kit::supplierHeader(m_c,
                                                                    {.dateName = "returnDate",
                                                                     .date = &m_c->dateController,
                                                                     .dateFocus = &m_c->dateFocusNode,
                                                                     .refNo = &m_c->refNoController,
                                                                     .refNoFocus = &m_c->refNoFocusNode,
                                                                     .refNoStretch = 1,
                                                                     .supplierName = "returnSupplier",
                                                                     .supplier = &m_c->supplierController,
                                                                     .supplierFocus = &m_c->supplierFocusNode,
                                                                     .afterSupplier = &m_c->taxTypeFocusNode,
                                                                     .supplierStretch = 2},
                                                                    this, [this] { focusNextChild(); });
    QHBoxLayout* row = h.row;
    const TaxSwitches on = tax_helpers::sessionTaxSwitches();
    // The focus node is looked up when a treatment is chosen, not when the header is built: the
    // header is made before the entry row exists, and that row is made anew on each redraw.
    auto toEntry = [this] { m_c->staticProductLine.focus("productFocusNode").requestFocus(); };
    if (on.gst) row->addWidget(titledField("Tax", returnTaxList(m_c, "returnGst", {"LGST", "IGST"}, toEntry)), 1);
    if (on.vat)
        row->addWidget(
            titledField("VAT", returnTaxList(m_c, "returnVat", {"Domestic", "Intra GCC", "Outside GCC"}, toEntry)), 1);
    return h.header;
}

QWidget* AddPurchaseReturnLargescreenView::buildAdjustments() {
    return purchases_kit::discountFreightBox(&m_c->discountController, &m_c->discountFocusNode,
                                             &m_c->freightChargesController, &m_c->freightChargesFocusNode, this,
                                             [this] { focusNextChild(); });
}

// Enter in the price cell ends a line: its figures are worked out, it is confirmed, and the focus
// moves on to the following line. For the entry row confirming makes a new line; for an existing
// one it goes through its batches.
void AddPurchaseReturnLargescreenView::submitPrice(bool entry, int index) {
    QPointer<AddPurchaseReturnLargescreenView> self(this);
    // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
    // the coroutine's frame and last across the wait, whereas captures would belong to the lambda
    // object, which is gone as soon as submitPrice() returns.
    auto run = [](QPointer<AddPurchaseReturnLargescreenView> view, QPointer<AddPurchaseReturnController> c, bool entry,
                  int index) -> QCoro::Task<> {
        if (!c) co_return;
        // The figures come first, so that the line is confirmed with the amounts that belong to
        // the price just entered.
        c->subTotalAmountHandler(entry, index);
        co_await c->confirmAddProductHandler(entry, entry ? -1 : index);
        // While the confirmation waited, the user may have closed the form, so both pointers are
        // checked again. The focus is moved only now because a new line has the rows redrawn, and
        // a cell focused earlier would be one of the old ones.
        if (!view || !c) co_return;
        purchases_kit::focusFollowingLine(view, c, entry, index, "productFocusNode");
    };
    runReturnTask(run(self, m_c, entry, index));
}

QWidget* AddPurchaseReturnLargescreenView::buildRow(bool entry, int index) {
    const purchases_kit::LineRowStart start =
        purchases_kit::lineRowStart(entry, index, {.linePrefix = QStringLiteral("returnLine_")});
    QWidget* row = start.row;
    QHBoxLayout* h = start.cells;
    // rebuildRows() asks the same question for the header. Both must get the same answer, since
    // the header and the rows are separate layouts that line up only through equal columns and
    // stretches.
    const bool mrp = !m_c->isMrpDisabled();
    QLineEdit* sku = purchases_kit::lineSkuCell(m_c, entry, index);
    if (entry) sku->setFrame(false);
    h->addWidget(sku, 2);
    h->addWidget(purchases_kit::lineProductPicker(m_c, entry, index,
                                                  [this](const ProductModel& p) { m_c->selectProductHandler(p); }),
                 4);

    // Enter works the line out in each cell (from the cost with tax, the cost before tax) and moves
    // along the row; the price confirms it. The note: quantity times the cost before tax, two places.
    const purchases_kit::LineCells cells = purchases_kit::lineCells(
        m_c, h, this, entry, index,
        {.mrp = mrp,
         .price = true,
         .noteOn = &m_c->totalsTrigger,
         .noteText = [this, entry, index]() -> std::optional<QString> {
             // No cost gives no note at all rather than a zero; a result of 13.5 reads "13.50
             // exc". `totalsTrigger` is what has the note drawn again.
             const std::optional<double> exc = purchases_kit::lineCostBeforeTax(m_c, entry, index);
             if (!exc) return std::nullopt;
             return QString::number(*exc, 'f', 2) + " exc";
         },
         .onEnter =
             [this, entry, index](purchases_kit::LineCell cell) {
                 if (cell == purchases_kit::LineCell::costIncTax)
                     m_c->convertIncExcAmountHandler(entry, index);
                 else if (cell == purchases_kit::LineCell::price)
                     submitPrice(entry, index);
                 else
                     m_c->subTotalAmountHandler(entry, index);
             }});
    // The cost with tax is handed over apart from the other three because it is worked the
    // opposite way, as in the Enter handling above. The selling price is left out; its Enter goes
    // through submitPrice().
    purchases_kit::reworkLineOnEdit(m_c, this, entry, index, {cells.quantity, cells.cost, cells.mrp}, cells.costIncTax);

    h->addWidget(purchases_kit::lineActionButton(entry, index, true, this,
                                                 [this](bool entry, int index) {
                                                     if (entry)
                                                         runReturnTask(m_c->confirmAddProductHandler(true, -1));
                                                     else
                                                         m_c->removeProduct(index);
                                                 }),
                 mrp ? 1 : 2);
    return row;
}

void AddPurchaseReturnLargescreenView::rebuildRows() {
    // A redraw can start inside a click or an Enter in one of these very rows, for example from
    // the remove button. The old rows must outlive that event, so their deletion is put off
    // instead of done on the spot.
    deleteLayoutRowsLater(m_rows);
    const bool mrp = !m_c->isMrpDisabled();
    // Without the MRP column the buttons' column takes its width; they stand under a three-dot icon.
    QWidget* head = lineTableHeader("returnTableHeader", purchases_kit::pricedLineColumns(mrp, mrp ? 1 : 2));
    // Only direct children count, so a label nested inside a title cannot be taken for a column.
    // The last one found is the buttons' column, which therefore has to stay last in the header;
    // setting the icon replaces its text.
    const QList<QLabel*> titles = head->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!titles.isEmpty()) {
        titles.last()->setObjectName("lineActionsTitle");
        titles.last()->setPixmap(makeIcon(IconKind::more, inkColor(), 18).pixmap(18, 18));
    }
    m_rows->addWidget(head);
    const int n = static_cast<int>(m_c->cartItems.size());
    for (int i = 0; i < n; ++i) m_rows->addWidget(buildRow(false, i));
    // The entry row closes the table and is there even with no lines. Its 0 does not name a line:
    // submitPrice() and the row's button pass -1 on when `entry` is true.
    m_rows->addWidget(buildRow(true, 0));
}

// ---- small layout ----

AddPurchaseReturnMobileView::AddPurchaseReturnMobileView(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddPurchaseReturnController>()) {
    setObjectName("addPurchaseReturnMobileView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const purchases_kit::MobileBar bar = purchases_kit::mobileBar("returnMobileBar");
    bar.title->setText(m_c->isEdit.value() ? QStringLiteral("Edit Purchase Return")
                                           : QStringLiteral("Add Purchase Return"));
    bar.title->setObjectName("returnTitle");
    bar.row->addSpacing(36);
    root->addWidget(bar.bar);
    // The search strip and "+" both open the product search page, the way lines come in here.
    auto openSearch = [this] {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        QPointer<AddPurchaseReturnController> c(m_c);
        // The page is made by a callback that may run after the form is gone, hence the guard; the
        // callback must return some widget, so a blank one stands in.
        auto task = nav->push([c]() -> QWidget* {
            return c ? new purchases_kit::AddPurchaseSearchProductView(searchPage(c)) : new QWidget;
        });
        // Nothing waits for the search page to close. A product picked there changes `cartItems`,
        // and the subscriptions below bring the tiles and the total up to date.
        Q_UNUSED(task);
    };
    root->addLayout(purchases_kit::mobileSearchStrip(this, QStringLiteral("return"), openSearch));
    root->addWidget(purchases_kit::mobileTileList(QStringLiteral("return"), &m_tiles), 1);

    const purchases_kit::MobileFoot foot = purchases_kit::mobileFoot(QStringLiteral("return"));
    QLabel* total = foot.total;
    // Two places here, whatever the session's decimals.
    auto redrawTotal = [this, total] {
        total->setText(purchases_kit::formCurrencySymbol() + QString::number(m_c->grandTotal(), 'f', 2));
    };
    // The total has four sources: the lines' figures, lines coming or going, the discount and the
    // freight. The last two are plain texts changed outside the line handlers, so without their
    // own subscriptions the total would lag behind them. An amount of 1234.5 shows as 1234.50
    // after the currency symbol.
    m_c->totalsTrigger.subscribe(total, redrawTotal);
    m_c->cartItems.subscribe(total, redrawTotal);
    m_c->discountController.text.subscribe(total, redrawTotal);
    m_c->freightChargesController.text.subscribe(total, redrawTotal);
    redrawTotal();
    // The button does not save yet. Supplier, date, reference, tax and location have no place on
    // this page, so the sheet asks for them and its own button saves.
    connect(foot.save, &QPushButton::clicked, this, [this] { openConfirmSheet(m_c); });
    root->addWidget(foot.bar);

    m_c->cartItems.subscribe(this, [this] { rebuildTiles(); });
    rebuildTiles();
}

// Draws a tile for each line. As in the table, the tiles keep their index by value and rely on
// being drawn again whenever `cartItems` changes.
void AddPurchaseReturnMobileView::rebuildTiles() {
    deleteLayoutRowsLater(m_tiles);
    const QString symbol = purchases_kit::formCurrencySymbol();
    for (int i = 0; i < m_c->cartItems.size(); ++i) {
        const purchase_model::ItemLine& line = m_c->cartItems.at(i);
        m_tiles->addWidget(
            purchases_kit::lineTile(m_c, i,
                                    {.name = QStringLiteral("returnTile"),
                                     .title = line.product ? line.product->name.value_or(QString()) : QString(),
                                     .subtitle = [this, i, symbol]() -> QString {
                                         // The price is read from the line's text on each refresh,
                                         // not from `line.product`, because an edited figure
                                         // exists only in the text.
                                         return symbol + m_c->lineValue(PurchaseLineText::unitPrice, i);
                                     },
                                     .subtitleOn = &m_c->totalsTrigger,
                                     .stepOnly = true,
                                     .increment = [this, i] { m_c->increment(i); },
                                     .decrement = [this, i] { m_c->decrement(i); },
                                     .tap = [this, i] { openLineSheet(m_c, i); }}));
    }
    m_tiles->addStretch(1);
}

// Opens one line's figures for editing in a bottom sheet. Enter in a field works the line out and
// moves on, Enter in the selling price also confirms the line, and the sheet's button confirms and
// then closes.
void AddPurchaseReturnMobileView::openLineSheet(AddPurchaseReturnController* c, int index) {
    QPointer<AddPurchaseReturnController> guard(c);
    customBottomSheetMobile([guard, index]() -> QList<QWidget*> {
        QList<QWidget*> out;
        // The contents are built in a callback, by which time the form or the line may be gone. An
        // empty list then takes the place of fields that would reach past the end of the texts.
        if (!guard || index >= guard->productDependencies.size()) return out;
        AddPurchaseReturnController* c = guard;
        // Gives a pair: `first` is the titled widget placed in the sheet, `second` the line edit
        // whose signals are connected. The plain pointer `c` serves only while the sheet is being
        // built; the handlers, which run later, hold `guard`.
        auto field = [c, index](const QString& title, PurchaseLineText key, const QString& name,
                                const QString& focusKey, bool readOnly) {
            return purchases_kit::sheetAmountField(c, index, title, key, name, focusKey, QStringLiteral("0"), readOnly);
        };
        const auto qty = field("Qty", PurchaseLineText::quantity, "quantity", "qtyFocusNode", false);
        const auto sale = field("Sale Price", PurchaseLineText::unitPrice, "salePrice", QString(), false);
        const auto cost = field("Unit Cost(Before Tax)", PurchaseLineText::unitCostBeforeTax, "unitCostBeforeTax",
                                "unitCostFocusNode", false);
        const auto inc = field("Unit Cost(Inc Tax)", PurchaseLineText::unitCostIncTax, "unitCostIncTax",
                               "unitCostIncFocusNode", false);
        const auto total = field("Line Total", PurchaseLineText::lineTotal, "lineTotal", QString(), true);
        const auto mrp = field("MRP", PurchaseLineText::unitMrp, "unitMrp", "unitMrpFocusNode", false);
        const auto price = field("Unit Selling Price (Inc.tax)", PurchaseLineText::unitPrice, "unitPrice",
                                 "unitPriceFocusNode", false);
        auto recomputeOnEnter = [guard, index](QLineEdit* e) {
            QObject::connect(e, &QLineEdit::returnPressed, e, [guard, index, e] {
                if (guard) guard->subTotalAmountHandler(false, index);
                purchases_kit::focusNextControl(e);
            });
        };
        // `textEdited` fires for the user's typing and not for text set by code, so a recompute
        // cannot set itself off here. An emptied field is skipped: going from 12 to 5 by deleting,
        // the line is worked out for 1, left alone while empty, then worked out for 5.
        QObject::connect(qty.second, &QLineEdit::textEdited, qty.second, [guard, index](const QString& t) {
            if (guard && !t.isEmpty()) guard->subTotalAmountHandler(false, index);
        });
        recomputeOnEnter(qty.second);
        recomputeOnEnter(cost.second);
        recomputeOnEnter(total.second);
        recomputeOnEnter(mrp.second);
        // Here the cost with tax is the figure given, so the conversion to the cost before tax
        // runs in place of `subTotalAmountHandler`.
        QObject::connect(inc.second, &QLineEdit::returnPressed, inc.second, [guard, index, e = inc.second] {
            if (guard) guard->convertIncExcAmountHandler(false, index);
            purchases_kit::focusNextControl(e);
        });
        QObject::connect(price.second, &QLineEdit::returnPressed, price.second, [guard, index] {
            auto run = [](QPointer<AddPurchaseReturnController> g, int i) -> QCoro::Task<> {
                if (!g) co_return;
                g->subTotalAmountHandler(false, i);
                co_await g->confirmAddProductHandler(false, i);
            };
            runReturnTask(run(guard, index));
        });
        out << qty.first << sale.first << cost.first << inc.first << total.first << mrp.first << price.first;
        out << purchases_kit::sheetButtons(
            [guard, index] {
                auto run = [](QPointer<AddPurchaseReturnController> g, int i) -> QCoro::Task<> {
                    if (!g) co_return;
                    g->subTotalAmountHandler(false, i);
                    co_await g->confirmAddProductHandler(false, i);
                    // Going back waits until the confirmation is over. Confirming can open the
                    // batch entry on top, and an earlier back() would act on that instead of this
                    // sheet.
                    if (Navigator* nav = Navigator::instance()) nav->back();
                };
                runReturnTask(run(guard, index));
            },
            true);
        return out;
    });
}

// Collects what the small page leaves out before a save. The fields use the same controller texts
// and focus nodes as the large layout's header, so the confirm button has nothing to gather and
// can call the same save handler.
void AddPurchaseReturnMobileView::openConfirmSheet(AddPurchaseReturnController* c) {
    QPointer<AddPurchaseReturnController> guard(c);
    customBottomSheetMobile([guard]() -> QList<QWidget*> {
        QList<QWidget*> out;
        if (!guard) return out;
        AddPurchaseReturnController* c = guard;
        QWidget* supplier =
            purchases_kit::supplierPicker(c, &c->supplierController, &c->supplierFocusNode, nullptr, "confirmSupplier");
        out << titledField("Customer/Supplier", supplier);

        auto* dates = new QWidget;
        auto* d = new QHBoxLayout(dates);
        d->setContentsMargins(0, 0, 0, 0);
        auto* date = new QPushButton(c->dateController.text.value());
        date->setObjectName("confirmDate");
        date->setStyleSheet("text-align: left; padding: 6px;");
        // A button has no text binding of its own, so its label follows the date text through this
        // subscription, including when the picker below sets it.
        c->dateController.text.subscribe(date, [guard, date] {
            if (guard) date->setText(guard->dateController.text.value());
        });
        QObject::connect(date, &QPushButton::clicked, date, [guard] {
            auto run = [](QPointer<AddPurchaseReturnController> g) -> QCoro::Task<> {
                const std::optional<QDate> day = co_await pickDate();
                // A cancelled picker gives no day and leaves the date as it was. The controller is
                // checked as well, since the form may have closed while the picker was open.
                if (!g || !day) co_return;
                g->dateController.setText(day->toString("dd-MM-yyyy"));
                g->totalsTrigger.set(g->totalsTrigger.value() + 1);
            };
            runReturnTask(run(guard));
        });
        QLineEdit* refNo = purchases_kit::formTextField("confirmRefNo", &c->refNoController, &c->refNoFocusNode);
        d->addWidget(titledField("Date", date), 1);
        d->addWidget(titledField("Ref No", refNo), 1);
        out << dates;

        auto* choices = new QWidget;
        auto* t = new QHBoxLayout(choices);
        t->setContentsMargins(0, 0, 0, 0);
        const TaxSwitches on = tax_helpers::sessionTaxSwitches();
        // The empty callback means that choosing a treatment moves the focus nowhere: this sheet
        // has no entry row to go on to. With both switches off only the location is left in this
        // row.
        if (on.gst) t->addWidget(titledField("GST Type", returnTaxList(c, "confirmGst", {"LGST", "IGST"}, {})), 1);
        if (on.vat)
            t->addWidget(
                titledField("VAT Type", returnTaxList(c, "confirmVat", {"Domestic", "Intra GCC", "Outside GCC"}, {})),
                1);
        t->addWidget(titledField("Location", returnLocation(c)), 1);
        out << choices;

        auto* confirm = new QPushButton(QStringLiteral("Confirm"));
        confirm->setObjectName("confirmReturn");
        confirm->setFixedHeight(45);
        confirm->setStyleSheet("background: #1f6feb; color: white; font-size: 16px; border: none; border-radius: 6px;");
        // As the large layout's save: no return without a supplier; a saved one closes the form.
        QObject::connect(confirm, &QPushButton::clicked, confirm, [guard] {
            if (guard) guard->saveButtonHandler();
        });
        out << confirm;
        return out;
    });
}

// Ties the shared search page to this form: `lineOf` says whether a product is already a line,
// `add` makes it one, and `reopen` takes an existing line through its batches again.
purchases_kit::ProductSearchPageOptions AddPurchaseReturnMobileView::searchPage(AddPurchaseReturnController* c) {
    // Two places in the bottom bar, whatever the session's decimals.
    purchases_kit::ProductSearchPageOptions o = purchases_kit::lineFormSearchPage<AddPurchaseReturnController>(
        c, c->cartItems, c->totalsTrigger,
        [](const AddPurchaseReturnController&, double total) { return QString::number(total, 'f', 2); });
    QPointer<AddPurchaseReturnController> g(c);
    o.lineOf = [g](const QString& id) {
        // An empty id is turned away first, because a line whose product has no id also reads as
        // empty below and would count as a match. Otherwise the first match wins: with lines for
        // ids 7, 9 and 7, id 7 gives 0, and an id not found gives -1.
        if (!g || id.isEmpty()) return -1;
        for (int i = 0; i < g->cartItems.size(); ++i) {
            const auto& p = g->cartItems.at(i).product;
            if (p && p->id.value_or(QString()) == id) return i;
        }
        return -1;
    };
    // A product joins as a line at once, with its first batch; a variable one through its batches.
    o.add = [g](const ProductModel& p) {
        if (!g) return;
        // The product has to fill the entry row first, since confirming with `true` turns whatever
        // that row holds into a line.
        g->selectProductHandler(p);
        runReturnTask(g->confirmAddProductHandler(true, -1));
    };
    o.reopen = [g](const ProductModel&, int line) {
        if (!g) return;
        g->subTotalAmountHandler(false, line);
        runReturnTask(g->confirmAddProductHandler(false, line));
    };
    return o;
}

namespace {

// Compared with the navigator's current name when the form closes, so it must equal the name this
// page is opened under; otherwise a saved return would stay on screen.
const QString kReturnPage = QStringLiteral("/add-purchase-return");

// The batch-wise entry over the return's `batchEntry`, starting from the entry row's figures.
QCoro::Task<std::optional<QList<ProductVariationModel>>> openReturnBatchEntry(QPointer<AddPurchaseReturnController> c,
                                                                              ProductModel product,
                                                                              QList<ProductVariationModel> have,
                                                                              bool entry) {
    // With the controller gone the batches come back unchanged; an empty optional would mean that
    // the user cancelled.
    if (!c) co_return have;
    // The shared entry is filled before its page opens over it. This also has to come before the
    // next statement, which moves `product` and `have` away.
    c->batchEntry.load(product, have, entry, {}, c->entryValue(PurchaseLineText::quantity),
                       c->entryValue(PurchaseLineText::unitMrp), c->entryRowKeptSellingPrice(product));
    co_return co_await purchases_kit::openPurchaseBatchEntry(c.data(), &c->batchEntry, std::move(product),
                                                             std::move(have));
}

}  // namespace

// Makes the controller and fits the callbacks that need the navigator, the camera or the batch
// page, which keeps those out of the controller itself. It is created without a parent, so the
// caller has to see to its lifetime.
AddPurchaseReturnController* newAddPurchaseReturnController() {
    auto* c = new AddPurchaseReturnController;
    // A save starts from the form or from the small layout's confirm sheet: the sheet goes first.
    c->closeTop = &Navigator::closeTopDialog;
    c->closeForm = [] {
        Navigator* nav = Navigator::instance();
        // Goes back only while the return page is the current one; if another page is current,
        // going back would close that one instead.
        if (nav && nav->currentName() == kReturnPage) nav->back(true);
    };
    c->batchEntry.scanCode = [] { return scanBarcodeHelper(); };
    // The handler is stored in the controller, but the coroutine it starts can outlast it, so it
    // is handed a QPointer that turns null instead of a plain pointer left dangling.
    QPointer<AddPurchaseReturnController> self(c);
    c->selectVariationHandler = [self](ProductModel p, QList<ProductVariationModel> have, bool entry) {
        return openReturnBatchEntry(self, std::move(p), std::move(have), entry);
    };
    return c;
}

}  // namespace kemora::add_purchase_return
