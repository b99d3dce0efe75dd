/*
 * Builds the large and the small layout of the purchase form over one shared controller, and fills
 * in that controller's hooks for navigation, spreadsheet picking and batch entry. The large layout
 * is a table with a heading, one row per purchase line and an entry row at the end; the small one
 * shows tiles and edits a line in a bottom sheet. Edits go from the widgets to the controller's
 * handlers, and the views redraw on `refreshTick` and on changes of `productLines`. Both layouts
 * use the controller from the registry while they are being built, so it must be registered first.
 */
#include "app/modules/purchases/add_purchase/views/add_purchase_view.h"

#include "app/widgets/leave_guard.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/haptics.h"
#include "app/helpers/tax_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/add_purchase/views/purchase_payment_views.h"
#include "app/modules/purchases/add_purchase/views/purchase_search_sheet.h"
#include "app/modules/purchases/kit/views/add_purchase_search_product_view.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/modules/purchases/kit/views/select_variation_purchase_view.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/excel_import.h"
#include "app/widgets/line_column.h"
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

namespace kemora::add_purchase {

using namespace purchases_kit;

// No figure is stored here: each is a closure that asks the controller at the time of the redraw.
// Once the controller is destroyed they give 0, and 2 for the decimals.
purchases_kit::BottomTotalFigures purchaseTotalFigures(AddPurchaseController* c) {
    purchases_kit::BottomTotalFigures f;
    QPointer<AddPurchaseController> g(c);
    // Discount, freight and round-off move the total as they are typed.
    f.redrawOn = {&c->productLines, &c->refreshTick, &c->discountController.text, &c->freightChargesController.text,
                  &c->roundOffController.text};
    f.items = [g] { return g ? static_cast<int>(g->productLines.size()) : 0; };
    f.tax = [g] { return g ? g->totalTax() : 0.0; };
    f.grandTotal = [g] { return g ? g->grandTotal() : 0.0; };
    f.taxable = [g] { return g ? g->taxableValue() : 0.0; };
    f.totalDecimals = [g] { return g ? g->decimals : 2; };
    // Tax and total share one closure, so they show the same number of places, also after
    // `decimals` changes.
    f.taxDecimals = f.totalDecimals;
    return f;
}

// ---- the page ----

AddPurchaseView::AddPurchaseView(QWidget* parent) : QWidget(parent) {
    setObjectName("addPurchaseView");
    // The layouts are handed over as factories, so neither is built by this constructor itself.
    gatedFormPage(
        this, Registry::instance().find<AddPurchaseController>(), &AddPurchaseController::getPermissions,
        [] { return new AddPurchaseLargescreenView; }, [] { return new AddPurchaseMobileV2View; });
}

// ---- large layout ----

AddPurchaseLargescreenView::AddPurchaseLargescreenView(QWidget* parent)
    : ArrowFocusForm(parent), m_c(Registry::instance().find<AddPurchaseController>()) {
    setObjectName("addPurchaseLargescreenView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    const FormTitleBar bar = formTitleBar("purchaseTitle");
    QHBoxLayout* top = bar.row;
    QLabel* title = bar.title;
    auto retitle = [this, title] {
        title->setText(m_c->isEdit.value()
                           ? QStringLiteral("Edit Purchase #") + m_c->purchaseData.voucherNo.value_or(QString())
                           : QStringLiteral("Add Purchase"));
    };
    // The voucher number is read only when `isEdit` notifies or the page is built, so
    // `purchaseData` has to be filled before `isEdit` turns true. A later change of the number
    // alone does not change the title.
    m_c->isEdit.subscribe(this, retitle);
    retitle();
    // Tested once, while the layout is built: the location can be chosen for a new purchase only,
    // and a later change of `isEdit` reaches the title but not this field.
    if (!m_c->isEdit.value()) {
        QWidget* location = formLocationDropDown(m_c, "purchaseLocation");
        location->setFixedWidth(250);
        top->addWidget(location);
    }
    root->addLayout(top);
    root->addWidget(buildHeader());

    const FormLineColumnArea area = formLineColumnArea("purchaseLinesScroll", "purchaseLines", buildAdjustments(), 300);
    QScrollArea* scroll = area.scroll;
    m_lines = area.lines;
    root->addWidget(scroll, 1);

    formLoadingOverlay(scroll, m_c->isLoading, "purchaseLoading");
    // Rows are still built and inserted during the import; only the painting waits. Enabling
    // updates again makes Qt repaint the column.
    m_c->isLoading.subscribe(this, [this] {
        // Under the overlay the lines are not painted one by one as an import adds them: a long
        // table repainted per line held the window for longer and longer.
        m_lines->setUpdatesEnabled(!m_c->isLoading.value());
    });

    root->addWidget(
        new purchases_kit::PurchaseBottomTotalArea(purchaseTotalFigures(m_c), [this] { m_c->saveButtonHandler(); }));

    // Comes before any list signal is connected. It puts down the heading and the entry row, and
    // `appendRows` relies on the entry row being the last one.
    rebuildRows();
    const RxNotifier* lines = m_c->productLines.notifier();
    // A new line adds its row only, so a long purchase does not grow slower per line.
    connect(lines, &RxNotifier::inserted, this,
            [this](qsizetype first, qsizetype count) { appendRows(static_cast<int>(first), static_cast<int>(count)); });
    connect(lines, &RxNotifier::removed, this, [this] { rebuildRows(); });
    connect(lines, &RxNotifier::replaced, this, [this] { rebuildRows(); });
    connect(lines, &RxNotifier::reset, this, [this] { rebuildRows(); });

    // Qt tells the main Return key from the Enter key of the number pad, so each gets its own
    // shortcut. The context lets them fire only while the focus is inside this form.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* save = new QShortcut(QKeySequence(Qt::ALT | key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        save->setObjectName("savePurchaseShortcut");
        connect(save, &QShortcut::activated, this, [this] { m_c->saveButtonHandler(); });
    }
    // The form is not on screen yet during its constructor, so the focus request waits for the
    // next turn of the event loop. With `this` as context it is dropped if the form is destroyed
    // before that.
    QTimer::singleShot(0, this, [this] { m_c->purchaseDateFocusNode.requestFocus(); });
}

// Counts everything in the column, the heading and the entry row included: three purchase lines
// give 5.
int AddPurchaseLargescreenView::rowCount() const {
    return m_lines->count();
}

// Enter leads the keyboard through the header. The date and reference fields step on with
// `focusNextChild`, which follows the tab order, so a field put between them becomes a stop on the
// way. The supplier picker is given the focus node of the tax list, and a tax list ends in the
// product field of the entry row.
QWidget* AddPurchaseLargescreenView::buildHeader() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 0, 12, 8);
    row->setSpacing(12);
    QLineEdit* date = formDateField("purchaseDate", &m_c->purchaseDateController, &m_c->purchaseDateFocusNode);
    row->addWidget(titledField("Date", date, true), 2);
    QLineEdit* refNo = formTextField("refNo", &m_c->refNoController, &m_c->refNoFocusNode);
    row->addWidget(titledField("Ref. No", refNo), 1);
    QLineEdit* refDate = formDateField("refDate", &m_c->refDateController, &m_c->refDateFocusNode);
    row->addWidget(titledField("Ref. Date", refDate), 1);
    for (QLineEdit* e : {date, refNo, refDate})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    QWidget* supplier = supplierPicker(m_c, &m_c->supplierNameController, &m_c->supplierFocusNode,
                                       &m_c->taxTypeFocusNode, "purchaseSupplier");
    row->addWidget(titledField("Supplier", supplier, true), 2);
    auto* buttons = new QWidget;
    auto* b = new QHBoxLayout(buttons);
    b->setContentsMargins(0, 0, 0, 0);
    b->addStretch(1);
    QPushButton* newSupplier = newSupplierButton(m_c, &m_c->supplierNameController);
    newSupplier->setToolTip(QStringLiteral("New supplier"));
    QPushButton* newProduct = newProductButton();
    newProduct->setToolTip(QStringLiteral("New product"));
    b->addWidget(newSupplier);
    b->addWidget(newProduct);
    row->addWidget(titledField(QString(), buttons), 1);

    // The switches are read once per build and each decides about its own list, so the header may
    // have no tax list at all.
    const TaxSwitches on = tax_helpers::sessionTaxSwitches();
    auto taxList = [this](const QString& name, const QStringList& values) {
        return formTaxList(m_c, &m_c->taxTypeFocusNode, name, values,
                           [this] { m_c->staticProductLine.focus("productFocusNode").requestFocus(); });
    };
    if (on.gst) row->addWidget(titledField("Tax", taxList("purchaseGst", {"LGST", "IGST"})), 1);
    if (on.vat) row->addWidget(titledField("VAT", taxList("purchaseVat", {"Domestic", "Intra GCC", "Outside GCC"})), 1);
    return header;
}

QWidget* AddPurchaseLargescreenView::buildAdjustments() {
    FormAdjustments a =
        discountFreightRow(&m_c->discountController, &m_c->discountFocusNode, &m_c->freightChargesController,
                           &m_c->freightChargesFocusNode, this, [this] { focusNextChild(); });
    auto* roundOff = adjustmentField("roundOff", &m_c->roundOffController, &m_c->roundOffFocusNode);
    // A minus stays only right in front of a digit or a point.
    connect(roundOff, &QLineEdit::textEdited, roundOff, [roundOff](const QString& text) {
        QString kept;
        // "-5" stays as it is, "5-" becomes "5" and "1a2" becomes "12". The minus is judged by the
        // character after it, so it can only be typed in front of a digit or point that is already
        // there.
        for (int i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch.isDigit() || ch == '.')
                kept += ch;
            else if (ch == '-' && i + 1 < text.size() && (text[i + 1].isDigit() || text[i + 1] == '.'))
                kept += ch;
        }
        // `setText` does not emit `textEdited`, so this handler does not call itself. Text that is
        // already fine is left alone, because setting it would move the cursor to the end.
        if (kept != text) roundOff->setText(kept);
    });
    // Enter changes no amount; the bump makes everything bound to `refreshTick` redraw, the total
    // area among them.
    connect(roundOff, &QLineEdit::returnPressed, this, [this] { m_c->refreshTick.set(m_c->refreshTick.value() + 1); });
    a.row->addWidget(titledField("Round Off", roundOff));
    a.row->addStretch(1);
    // The spreadsheet import closes the adjustments row, at its right end.
    auto* import = new ExcelButton(
        [c = QPointer<AddPurchaseController>(m_c)] {
            // A press while the form is busy is dropped, so the button does not start an import on
            // top of other loading.
            if (!c || c->isLoading.value()) return;
            // Nobody waits for the task here. A QCoro coroutine runs on after its `Task` object is
            // gone.
            auto task = c->importExcelHandler();
            Q_UNUSED(task);
        },
        QStringLiteral("Import"));
    import->setObjectName("importPurchaseLines");
    import->setToolTip(QStringLiteral("Purchase lines from a spreadsheet"));
    a.row->addWidget(titledField(QString(), import));
    return a.box;
}

void AddPurchaseLargescreenView::submitPrice(bool entry, int index) {
    QPointer<AddPurchaseLargescreenView> self(this);
    // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
    // the coroutine's frame, while captures would stay in the lambda object, which is gone when
    // `submitPrice` returns with the coroutine still suspended.
    auto run = [](QPointer<AddPurchaseLargescreenView> view, AddPurchaseController* c, bool entry,
                  int index) -> QCoro::Task<> {
        QPointer<AddPurchaseController> guard(c);
        co_await c->confirmAddProductHandler(entry, entry ? -1 : index);
        // The wait can last as long as a batch entry stays open. View and controller may each be
        // destroyed in that time, so both are checked before the focus is moved.
        if (!view || !guard) co_return;
        focusFollowingLine(view, guard, entry, index, "productFocusNode");
    };
    auto task = run(self, m_c, entry, index);
    Q_UNUSED(task);
}

// Builds the entry row or the row of purchase line `index` from the same cells. The index is fixed
// in the row's handlers, so a row is valid only as long as its line keeps its place in the list.
QWidget* AddPurchaseLargescreenView::buildRow(bool entry, int index) {
    const purchases_kit::LineRowStart start =
        purchases_kit::lineRowStart(entry, index, {.linePrefix = QStringLiteral("purchaseLine_")});
    QWidget* row = start.row;
    QHBoxLayout* h = start.cells;
    const bool mrp = !m_c->isMrpDisabled();
    h->addWidget(lineSkuCell(m_c, entry, index), 2);
    h->addWidget(purchases_kit::lineProductPicker(m_c, entry, index,
                                                  [this](const ProductModel& p) { m_c->selectProductHandler(p); }),
                 4);

    // Enter moves along the row; the cost with tax works the line out first, the price confirms it.
    const LineCells cells = lineCells(m_c, h, this, entry, index,
                                      {.mrp = mrp,
                                       .price = true,
                                       .noteOn = &m_c->refreshTick,
                                       .noteText = [this, entry, index]() -> std::optional<QString> {
                                           // The note under the cost shows the cost before tax,
                                           // for example "100.00 exc" with two decimals. It
                                           // disappears when there is no such cost, and is worked
                                           // out again on each `refreshTick`.
                                           const std::optional<double> exc = lineCostBeforeTax(m_c, entry, index);
                                           if (!exc) return std::nullopt;
                                           return m_c->amountText(*exc) + " exc";
                                       },
                                       .onEnter =
                                           [this, entry, index](LineCell cell) {
                                               if (cell == LineCell::costIncTax)
                                                   m_c->subTotalAmountHandler(entry, index);
                                               if (cell == LineCell::price) submitPrice(entry, index);
                                           }});
    reworkLineOnEdit(m_c, this, entry, index, {cells.quantity, cells.cost, cells.mrp, cells.price}, cells.costIncTax);

    h->addWidget(lineActionButton(entry, index, true, this,
                                  [this](bool entry, int index) {
                                      if (entry) {
                                          // The button confirms the entry row without moving the
                                          // focus afterwards. Enter in the price cell goes through
                                          // `submitPrice`, which does both.
                                          auto task = m_c->confirmAddProductHandler(true, -1);
                                          Q_UNUSED(task);
                                      } else {
                                          m_c->removeProduct(index);
                                      }
                                  }),
                 mrp ? 1 : 2);
    return row;
}

// Lays the table out from nothing: the heading at position 0, purchase line i at i + 1, the entry
// row last. With two lines the entry row stands at 3. `m_entryRow` has to be set again, since the
// row it pointed to went with the old table.
void AddPurchaseLargescreenView::rebuildRows() {
    m_lines->clear();
    // `buildRow` asks the same question for its cells. Heading and rows must get the same answer,
    // and the same width for the last column (1 with MRP, 2 without), or the titles no longer
    // stand over their cells.
    const bool mrp = !m_c->isMrpDisabled();
    QWidget* head = lineTableHeader("purchaseTableHeader", pricedLineColumns(mrp, mrp ? 1 : 2));
    // The rows' buttons stand under a three-dot icon.
    const QList<QLabel*> titles = head->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!titles.isEmpty()) {
        titles.last()->setObjectName("lineActionsTitle");
        titles.last()->setPixmap(makeIcon(IconKind::more, inkColor(), 18).pixmap(18, 18));
    }
    m_lines->insert(0, head);
    const int n = static_cast<int>(m_c->productLines.size());
    for (int i = 0; i < n; ++i) m_lines->insert(m_lines->count(), buildRow(false, i));
    // The index has no meaning for the entry row; 0 only fills the parameter, and `submitPrice`
    // passes -1 on in its place.
    m_entryRow = buildRow(true, 0);
    m_lines->insert(m_lines->count(), m_entryRow);
}

void AddPurchaseLargescreenView::appendRows(int first, int count) {
    // The entry row stays last: new lines go in front of it.
    for (int i = first; i < first + count; ++i) m_lines->insert(m_lines->count() - 1, buildRow(false, i));
}

// ---- small layout ----

AddPurchaseMobileV2View::AddPurchaseMobileV2View(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<AddPurchaseController>()) {
    setObjectName("addPurchaseMobileView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const MobileBar bar = mobileBar("purchaseMobileBar");
    QLabel* title = bar.title;
    auto retitle = [this, title] { title->setText(m_c->isEdit.value() ? "Edit Purchase" : "Add Purchase"); };
    m_c->isEdit.subscribe(title, retitle);
    retitle();
    root->addWidget(bar.bar);
    // The search bar and "+" both open the product search page, the only way lines come in here.
    auto openSearch = [this] {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        QPointer<AddPurchaseController> c(m_c);
        // The page must be some widget even if the controller is gone by the time the factory
        // runs, hence the empty one.
        auto task = nav->push([c]() -> QWidget* {
            return c ? new purchases_kit::AddPurchaseSearchProductView(purchaseSearchPage(c)) : new QWidget;
        });
        Q_UNUSED(task);
    };
    root->addLayout(mobileSearchStrip(this, QStringLiteral("purchase"), openSearch));
    root->addWidget(mobileTileList(QStringLiteral("purchase"), &m_tiles), 1);

    const MobileFoot foot = mobileFoot(QStringLiteral("purchase"));
    QLabel* total = foot.total;
    auto redrawTotal = [this, total] {
        const QString symbol = formCurrencySymbol();
        // A total of 1250 with two decimals reads "1250.00/-"; a currency symbol goes in front
        // with a space, which is left out when there is no symbol.
        total->setText((symbol.isEmpty() ? QString() : symbol + ' ') + m_c->amountText(m_c->grandTotal()) + "/-");
    };
    m_c->refreshTick.subscribe(total, redrawTotal);
    m_c->productLines.subscribe(total, redrawTotal);
    redrawTotal();
    connect(foot.save, &QPushButton::clicked, this, [this] { m_c->saveButtonHandler(); });
    root->addWidget(foot.bar);

    m_c->productLines.subscribe(this, [this] { rebuildTiles(); });
    rebuildTiles();
}

// Every change of the list redoes all tiles, because each holds its line index by value. A change
// within a line needs no rebuild: the subtitle reads the line total again on `refreshTick`.
void AddPurchaseMobileV2View::rebuildTiles() {
    deleteLayoutRowsLater(m_tiles);
    const QString symbol = formCurrencySymbol();
    for (int i = 0; i < m_c->productLines.size(); ++i) {
        const PurchaseLine& line = m_c->productLines.at(i);
        // The price text follows the line's total; a tile redraws on its own.
        m_tiles->addWidget(lineTile(m_c, i,
                                    {.name = QStringLiteral("purchaseTile"),
                                     .title = line.product ? line.product->name.value_or(QString()) : QString(),
                                     .subtitle = [this, i, symbol]() -> QString {
                                         return symbol + m_c->lineValue(PurchaseLineText::lineTotal, i);
                                     },
                                     .subtitleOn = &m_c->refreshTick,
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
    // Takes up the spare height, so that a few tiles stay together at the top.
    m_tiles->addStretch(1);
}

void AddPurchaseMobileV2View::openLineSheet(AddPurchaseController* c, int index) {
    QPointer<AddPurchaseController> guard(c);
    customBottomSheetMobile([guard, index]() -> QList<QWidget*> {
        QList<QWidget*> out;
        // The line may be gone when the sheet is built. An index equal to the size is already out
        // of range: with three lines, 3 gives an empty sheet.
        if (!guard || index >= guard->productDependencies.size()) return out;
        // The plain pointer serves only while the fields are being built, right after the check
        // above. Handlers that run later capture `guard` and test it again.
        AddPurchaseController* c = guard;
        auto field = [c, index](const QString& title, PurchaseLineText key, const QString& focusKey,
                                const QString& hint, bool readOnly) {
            return sheetAmountField(c, index, title, key, purchaseLineKey(key), focusKey, hint, readOnly);
        };
        const auto qtyField = field("Qty", PurchaseLineText::quantity, "qtyFocusNode", "1", false);
        const auto costField =
            field("Unit Cost (Before Tax)", PurchaseLineText::unitCostBeforeTax, "unitCostFocusNode", "0", false);
        const auto incField =
            field("Unit Cost (Inc Tax)", PurchaseLineText::unitCostIncTax, "unitCostIncFocusNode", "0", false);
        const auto mrpField = field("MRP", PurchaseLineText::unitMrp, QString(), "0", false);
        const auto priceField = field("Sale Price", PurchaseLineText::unitPrice, QString(), "0", false);
        const auto totalField = field("Line Total", PurchaseLineText::lineTotal, QString(), "0", true);
        QLineEdit* qty = qtyField.second;
        QLineEdit* cost = costField.second;
        QLineEdit* inc = incField.second;
        // MRP and sale price only pass the focus on; Enter there does not rework the line.
        for (QLineEdit* e : {mrpField.second, priceField.second})
            QObject::connect(e, &QLineEdit::returnPressed, e, [e] { focusNextControl(e); });
        QObject::connect(totalField.second, &QLineEdit::returnPressed, totalField.second, [guard, index] {
            if (guard) guard->subTotalAmountHandler(false, index);
        });
        // An emptied quantity is passed over, so replacing "2" by "5" reworks the line once, with
        // 5, and not in between with a blank.
        QObject::connect(qty, &QLineEdit::textEdited, qty, [guard, index](const QString& t) {
            if (guard && !t.isEmpty()) guard->subTotalAmountHandler(false, index);
        });
        QObject::connect(qty, &QLineEdit::returnPressed, qty, [guard, index] {
            if (!guard) return;
            guard->subTotalAmountHandler(false, index);
            // This key must match the one given to the cost field above, or Enter in the quantity
            // does not reach that field.
            guard->productDependencies.focus("unitCostFocusNode", index).requestFocus();
        });
        QObject::connect(cost, &QLineEdit::returnPressed, cost, [guard, index, cost] {
            if (guard) guard->subTotalAmountHandler(false, index);
            focusNextControl(cost);
        });
        // Enter in the cost with tax calls `convertIncExcAmountHandler`, where quantity and cost
        // before tax call `subTotalAmountHandler`.
        QObject::connect(inc, &QLineEdit::returnPressed, inc, [guard, index, inc] {
            if (guard) guard->convertIncExcAmountHandler(false, index);
            focusNextControl(inc);
        });
        out << qtyField.first << costField.first << incField.first << mrpField.first << priceField.first
            << totalField.first;
        out << sheetButtons(
            [guard, index] {
                auto run = [](QPointer<AddPurchaseController> g, int i) -> QCoro::Task<> {
                    if (!g) co_return;
                    // Reworks the line first, so that a figure typed without pressing Enter is
                    // counted before the line is confirmed. The sheet closes only after the
                    // confirmation has finished.
                    g->subTotalAmountHandler(false, i);
                    co_await g->confirmAddProductHandler(false, i);
                    if (Navigator* nav = Navigator::instance()) nav->back();
                };
                auto task = run(guard, index);
                Q_UNUSED(task);
            },
            true);
        return out;
    });
}

namespace {

// The batch-wise entry over the form's `batchEntry`, loaded with the entry row's figures.
QCoro::Task<std::optional<QList<ProductVariationModel>>> openFormBatchEntry(
    QPointer<AddPurchaseController> c, ProductModel product, QList<ProductVariationModel> have, bool entry,
    QList<product_variation_model::PriceGroupLines> groups) {
    // Without a controller there is no entry to show, and the batches come back as they were
    // given.
    if (!c) co_return have;
    // The state is loaded before the entry opens, because its views bind to `batchEntry`. Product
    // and batches are needed again by the next call, so they are moved only there. Quantity and
    // MRP come from the entry row's texts, whatever `entry` says.
    c->batchEntry.load(product, have, entry, groups, c->entryValue(PurchaseLineText::quantity),
                       c->entryValue(PurchaseLineText::unitMrp), c->entryRowKeptSellingPrice(product));
    co_return co_await purchases_kit::openPurchaseBatchEntry(c.data(), &c->batchEntry, std::move(product),
                                                             std::move(have));
}

}  // namespace

// The controller is created without a parent, so the caller takes ownership. The hooks are set
// before it is returned, ready for the first view that uses it.
AddPurchaseController* newAddPurchaseController() {
    auto* c = new AddPurchaseController;
    // Measured at each call, so a resized window is judged by its present size. Without a
    // navigator or host the window counts as not small.
    c->isSmallWindow = [] {
        Navigator* nav = Navigator::instance();
        return nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
    };
    c->openPaymentSheet = [](AddPurchaseController*) {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        DialogOptions o;
        o.dismissible = false;
        o.bottomSheet = true;
        o.margins = QMargins();
        // As large as the window.
        QPointer<QWidget> host(nav->host());
        // The host is held by a `QPointer` because the factory may run later; its size is read
        // when the sheet is built. If it is gone, the sheet keeps its own size.
        auto task = nav->showDialog(
            [host] {
                auto* sheet = new PurchasePaymentLinesView;
                if (host) sheet->setMinimumSize(host->size());
                return sheet;
            },
            o);
        Q_UNUSED(task);
    };
    c->openPaymentPage = [](AddPurchaseController*) {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->push([] { return new AddPurchasePaymentView; });
            Q_UNUSED(task);
        }
    };
    // The save starts from the payment sheet or page, or from the form itself (nothing to close).
    c->closeTop = [] {
        Navigator* nav = Navigator::instance();
        if (!nav || !nav->currentWidget()) return;
        QWidget* top = nav->currentWidget();
        // `findChild` looks only below a widget, never at the widget itself, so the payment page
        // is tested both ways: as the top widget and inside it. Anything else on top is left open,
        // which keeps a save from the form from closing the form here.
        if (top->findChild<PurchasePaymentLinesView*>() || qobject_cast<AddPurchasePaymentView*>(top) ||
            top->findChild<AddPurchasePaymentView*>())
            nav->back();
    };
    c->closeForm = [] {
        Navigator* nav = Navigator::instance();
        // Goes back only when the form is the current page, so another page on top stays open. A
        // payment sheet or page therefore has to be closed through `closeTop` first.
        if (nav && nav->currentName() == QLatin1String("/add-purchase")) nav->back(true);
    };
    c->pickSpreadsheet = [] { return convertPickedSpreadsheet(); };
    // The camera: a batch's value in the batch views, a product's SKU on the search page.
    c->batchEntry.scanCode = [] { return scanBarcodeHelper(); };
    QPointer<AddPurchaseController> self(c);
    // This lambda is no coroutine; it hands back the task of `openFormBatchEntry`, which keeps its
    // arguments by value. It is stored in the controller it refers to, and the `QPointer` lets the
    // coroutine notice when that controller is gone.
    c->selectVariationHandler = [self](ProductModel p, QList<ProductVariationModel> have, bool entry,
                                       QList<product_variation_model::PriceGroupLines> groups) {
        return openFormBatchEntry(self, std::move(p), std::move(have), entry, std::move(groups));
    };
    return c;
}

}  // namespace kemora::add_purchase
