/*
 * Builds the voucher form as four stacked cards and ties their widgets to the controller found in
 * the registry. Fields, pickers and buttons write the controller's state or call its handlers; the
 * handlers raise voucherChanged, on which redraw() rebuilds the three tables and their totals from
 * the voucher. A charge typed by hand and a picked series are quieter: they update the voucher
 * without that signal. The cards have to be built before the first redraw(), as they create the
 * grids and labels it fills. A factory at the end makes the controller and gives it the action
 * that closes the form.
 */
#include "app/modules/purchases/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"
#include "app/modules/purchases/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace kemora::add_landed_cost_voucher {

namespace {

using Controller = AddLandedCostVoucherController;

// Lets a click handler start a coroutine without waiting for it. Dropping the task does not cancel
// the work, which runs on to its end.
void runTask(QCoro::Task<> task) {
    Q_UNUSED(task);
}

// Text wraps, so a long name makes its row taller instead of pushing the other columns out of
// their shares.
QLabel* cell(const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
    auto* l = new QLabel(text);
    l->setAlignment(align);
    l->setWordWrap(true);
    if (bold) l->setStyleSheet("font-weight: 600;");
    return l;
}

// A table's head: its titles with their shares of the width, then the row buttons' column under a
// three-dots icon, with a share of `actionStretch` (none when 0).
void tableHead(QGridLayout* table, const QList<std::pair<QString, int>>& columns, int actionStretch = 0) {
    // Titles go into row 0, which is why the callers place their first line in row 1. The head is
    // part of the grid and has to be written again after the rows are cleared.
    for (int i = 0; i < columns.size(); ++i) {
        table->addWidget(cell(columns.at(i).first, Qt::AlignCenter, true), 0, i);
        table->setColumnStretch(i, columns.at(i).second);
    }
    if (actionStretch <= 0) return;
    auto* more = new QLabel;
    more->setObjectName(QStringLiteral("actionHead"));
    more->setAlignment(Qt::AlignCenter);
    more->setPixmap(iconPixmap(IconKind::more, inkColor(), 18, more->devicePixelRatioF()));
    // The icon takes the column after the last title: with five titles it stands in column 5,
    // where redraw() puts the remove buttons.
    table->addWidget(more, 0, int(columns.size()));
    table->setColumnStretch(int(columns.size()), actionStretch);
}

QPushButton* removeButton(const QString& name, const std::function<void()>& onTap) {
    auto* b = new IconPushButton(IconKind::minusCircle, QStringLiteral("Remove"), 20, QColor(0xf0, 0x8c, 0x00));
    b->setObjectName(name);
    // Takes no focus, so a click on it leaves the keyboard in the field being filled.
    b->setFocusPolicy(Qt::NoFocus);
    // The button is its own context object, so the handler is dropped together with it when the
    // row goes.
    QObject::connect(b, &QPushButton::clicked, b, onTap);
    return b;
}

QPushButton* actionButton(const QString& text, const QString& name) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setMinimumHeight(36);
    return b;
}

QLineEdit* textField(const QString& name, TextController* text, FocusNode* focus, const QString& hint = {}) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setPlaceholderText(hint);
    // The text and the focus live in the controller, which can so read, clear or focus the field
    // without knowing the widget.
    bindLineEdit(e, text, focus);
    return e;
}

}  // namespace

// QString::number would write "nan" in lower case; the test gives "NaN" instead. Otherwise two
// places are kept even when they are zeros: 42.5 becomes "42.50".
QString twoDecimals(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    return QString::number(value, 'f', 2);
}

// Writes as few decimals as the value needs, two at the most: 12 gives "12", 12.5 gives "12.5",
// 12.25 gives "12.25" and 12.256 is rounded to "12.26".
QString shortDecimals(double value) {
    if (value == std::trunc(value)) return QString::number(value, 'f', 0);
    const QString one = QString::number(value, 'f', 1);
    // The rounded text is read back and compared, so one decimal is used only when it loses
    // nothing: 12.5 comes back equal, while 12.25 does not and goes on to two decimals.
    if (one.toDouble() == value) return one;
    return QString::number(value, 'f', 2);
}

// ---- the page ----

AddLandedCostVoucherView::AddLandedCostVoucherView(QWidget* parent) : QWidget(parent) {
    setObjectName("addLandedCostVoucherView");
    askBeforeLeaving(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layouts are handed over as factories, not as built widgets. Building the large one looks
    // the controller up; the small one takes no controller, as it only holds the notice to switch
    // to a desktop.
    layout->addWidget(new ResponsiveWidget([] { return new AddLandedCostVoucherLargeView; }, nullptr,
                                           [] { return new AddLandedCostVoucherSmallView; }));
}

AddLandedCostVoucherSmallView::AddLandedCostVoucherSmallView(QWidget* parent) : QWidget(parent) {
    setObjectName("addLandedCostVoucherSmallView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SwitchToDesktopModView);
}

// ---- large layout ----

AddLandedCostVoucherLargeView::AddLandedCostVoucherLargeView(QWidget* parent)
    : QWidget(parent), m_c(Registry::instance().find<Controller>()) {
    // The initialiser has already looked the controller up in the registry, so the page's binding
    // has to have run before this view is built.
    setObjectName("addLandedCostVoucherLargeView");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 8, 12, 8);
    top->addWidget(formBackArrow());
    auto* title = new QLabel;
    title->setObjectName("landedCostTitle");
    title->setStyleSheet("font-size: 18px; font-weight: 600;");
    auto retitle = [this, title] {
        title->setText(m_c->isEdit.value() ? QStringLiteral("Edit Landed Cost Voucher")
                                           : QStringLiteral("Add New Landed Cost Voucher"));
    };
    // Subscribed because a stored voucher turns isEdit on only once it has loaded, after the title
    // is first shown. The direct call below sets the text for the time before that.
    m_c->isEdit.subscribe(title, retitle);
    retitle();
    top->addWidget(title);
    top->addStretch(1);
    root->addLayout(top);

    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* page = pane.body;
    auto* column = pane.column;
    scroll->setObjectName("landedCostScroll");
    column->setContentsMargins(12, 0, 12, 12);
    column->setSpacing(12);
    column->addWidget(headerCard());
    column->addWidget(purchasesCard());
    column->addWidget(itemsCard());
    column->addWidget(chargesCard());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = actionButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton"));
    cancel->setFixedWidth(160);
    connect(cancel, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    });
    auto* save = actionButton(QStringLiteral("Save"), QStringLiteral("saveButton"));
    save->setFixedWidth(160);
    save->setStyleSheet("background: #1f6feb; color: white; font-weight: 600; border-radius: 6px;");
    // Refused while the voucher loads or a save is on its way.
    disableWhile(save, m_c->isLoading);
    // Saving goes through a guarded pointer, so a click that comes after the controller is gone
    // does nothing.
    QPointer<Controller> g(m_c);
    connect(save, &QPushButton::clicked, this, [g] {
        if (g) runTask(g->saveHandler());
    });
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    column->addStretch(1);
    scroll->setWidget(page);
    root->addWidget(scroll, 1);

    // The overlay hangs on the same flag that disables Save, so a load and a save both cover the
    // form and block a second save.
    purchases_kit::formLoadingOverlay(scroll, m_c->isLoading, "landedCostLoading");

    // Listens to the counter and not to the voucher itself. A charge typed by hand updates the
    // voucher alone, and a redraw at that moment would replace the very field being typed in.
    m_c->voucherChanged.subscribe(this, [this] { redraw(); });
    // The first drawing is asked for directly, since no change has been signalled yet and the
    // tables would otherwise lack even their heads.
    redraw();
    // Put off until the event loop runs again, when the constructor is done and the page can be on
    // screen. With the view as context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

// Enter leads through the card and out of it: date, series, narration, then the supplier field of
// the next card.
QWidget* AddLandedCostVoucherLargeView::headerCard() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QLineEdit* date =
        textField("landedCostDate", &m_c->dateController, &m_c->dateFocusNode, QStringLiteral("dd-MM-yyyy HH:mm"));
    date->setInputMethodHints(Qt::ImhDigitsOnly);
    installDateInputFormatter(date, DateInputKind::dateTime);
    connect(date, &QLineEdit::returnPressed, this, [this] { m_c->seriesFocusNode.requestFocus(); });
    row->addWidget(titledField("Date", date, true), 1);
    auto* series = documents_kit::VoucherSeriesDropDown(
        QStringLiteral("Landed Cost Voucher"), m_c->voucher.value().voucherSeries.value_or(QString()),
        [this](const QString& id, FocusNode*) {
            // Written without raising voucherChanged: no table shows the series and the drop-down
            // already holds the pick, so there is nothing to redraw.
            m_c->voucher.update([&](LandedCostVoucherModel& v) { v.voucherSeries = id; });
            m_c->narrationFocusNode.requestFocus();
        },
        &m_c->seriesFocusNode);
    series->setObjectName("landedCostSeries");
    // The value given at construction is the one known then. A voucher that loads later brings its
    // own series, which reaches the drop-down through this subscription.
    m_c->voucherChanged.subscribe(
        series, [this, series] { series->setValue(m_c->voucher.value().voucherSeries.value_or(QString())); });
    row->addWidget(titledField("Voucher Series", series, true), 1);
    QLineEdit* narration = textField("landedCostNarration", &m_c->narrationController, &m_c->narrationFocusNode,
                                     QStringLiteral("Enter Narration"));
    connect(narration, &QLineEdit::returnPressed, this, [this] { m_c->supplierFocusNode.requestFocus(); });
    row->addWidget(titledField("Narration", narration), 1);
    return new ContainerWrapper(box);
}

QWidget* AddLandedCostVoucherLargeView::purchasesCard() {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    DropDownOptions typeOptions;
    typeOptions.initialvalue = QStringLiteral("Purchase Invoice");
    // There is a single type to choose and the choice is not stored; it just moves the focus on.
    // The controller writes "Purchase Invoice" into each added line itself.
    auto* type = new CustomDropDownList(
        QStringLiteral("Select Voucher Type"),
        {{QStringLiteral("Purchase Invoice"), QStringLiteral("Purchase Invoice")}},
        [this](const QString&, FocusNode*) { m_c->supplierFocusNode.requestFocus(); }, typeOptions);
    type->setObjectName("landedCostVoucherType");
    row->addWidget(titledField("Voucher Type", type), 2);
    // The picker callbacks hold a guarded pointer, so a choice reported after the controller is
    // gone is ignored.
    QPointer<Controller> g(m_c);
    // The binding names the picker's text, its own focus and the focus that comes next, which
    // chains supplier, purchase and the Add button.
    auto* supplier = CustomerDropDownSearch(
        PickerBinding{&m_c->supplierController, &m_c->supplierFocusNode, &m_c->purchaseFocusNode},
        [g](const AccountModel& a) {
            // The supplier chosen here narrows the purchase search and nothing more: an added line
            // takes its account from the purchase's own supplier.
            if (g) g->supplier.set(a);
        },
        {"sundry-debtors", "sundry-creditors"});
    supplier->setObjectName("landedCostSupplier");
    row->addWidget(titledField("Supplier", supplier, true), 3);
    auto* purchase = PurchaseDropDownSearch(
        PickerBinding{&m_c->purchaseController, &m_c->purchaseFocusNode, &m_c->addPurchaseFocusNode},
        [g](const PurchaseModel& p) {
            if (g) g->selectedPurchase.set(p);
        },
        std::function<QueryParams()>([g] {
            // Built inside a function and not once at construction, so a search asks for the
            // supplier chosen by then. With none chosen, the parameter goes out as an empty
            // string.
            QueryParams q;
            q.add(QStringLiteral("supplier"), g ? g->supplier.value().id.value_or(QString()) : QString());
            q.add(QStringLiteral("type"), QStringLiteral("Purchase"));
            return q;
        }));
    purchase->setObjectName("landedCostPurchase");
    row->addWidget(titledField("Voucher", purchase), 3);
    auto* add = actionButton(QStringLiteral("Add"), QStringLiteral("addPurchaseButton"));
    // Gives the button a place in the focus chain, so the purchase picker can hand the keyboard on
    // to it. Once a purchase is added, the controller sends the focus back to the picker.
    bindFocus(add, &m_c->addPurchaseFocusNode);
    connect(add, &QPushButton::clicked, this, [this] { m_c->addPurchaseLineHandler(); });
    row->addWidget(titledField(QString(), add), 1);
    v->addLayout(row);
    auto* table = new QWidget;
    table->setObjectName("purchaseLinesTable");
    // Stays empty here; redraw() writes the head as well as the rows, and the total label below
    // gets its text there too.
    m_purchases = new QGridLayout(table);
    m_purchases->setContentsMargins(0, 8, 0, 0);
    v->addWidget(table);
    m_purchaseTotal = new QLabel;
    m_purchaseTotal->setObjectName("purchaseTotal");
    v->addWidget(m_purchaseTotal);
    return new ContainerWrapper(box, {.title = QStringLiteral("Purchase Vouchers")});
}

QWidget* AddLandedCostVoucherLargeView::itemsCard() {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* get = actionButton(QStringLiteral("Get Items"), QStringLiteral("getItemsButton"));
    // The items come from the purchases already held in the voucher lines. Adding or removing a
    // purchase does not refresh them, so the button has to be pressed again for the table to
    // follow.
    connect(get, &QPushButton::clicked, this, [this] { m_c->generateItemsListHandler(); });
    row->addWidget(get);
    row->addStretch(1);
    v->addLayout(row);
    auto* table = new QWidget;
    table->setObjectName("itemLinesTable");
    m_items = new QGridLayout(table);
    m_items->setContentsMargins(0, 8, 0, 0);
    v->addWidget(table);
    m_itemTotal = new QLabel;
    m_itemTotal->setObjectName("itemTotal");
    v->addWidget(m_itemTotal);
    return new ContainerWrapper(box,
                                {.title = QStringLiteral("Purchased Items"),
                                 .subtitle = QStringLiteral("List of Purchased Items from all selected vouchers")});
}

QWidget* AddLandedCostVoucherLargeView::chargesCard() {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    QPointer<Controller> g(m_c);
    // The focus order makes a loop for entering several charges in a row: Cr, Dr, amount,
    // narration, and from there back to Cr.
    auto* cr = CustomerDropDownSearch(PickerBinding{&m_c->crController, &m_c->crFocusNode, &m_c->drFocusNode},
                                      [g](const AccountModel& a) {
                                          if (g) g->crAccount.set(a);
                                      });
    cr->setObjectName("chargeCr");
    auto* dr = CustomerDropDownSearch(PickerBinding{&m_c->drController, &m_c->drFocusNode, &m_c->amountFocusNode},
                                      [g](const AccountModel& a) {
                                          if (g) g->drAccount.set(a);
                                      });
    dr->setObjectName("chargeDr");
    QLineEdit* amount =
        textField("chargeAmount", &m_c->amountController, &m_c->amountFocusNode, QStringLiteral("Enter Amount"));
    keepDecimalText(amount);
    connect(amount, &QLineEdit::returnPressed, this, [this] { m_c->lineNarrationFocusNode.requestFocus(); });
    QLineEdit* narration = textField("chargeNarration", &m_c->lineNarrationController, &m_c->lineNarrationFocusNode,
                                     QStringLiteral("Enter Narration"));
    // Enter adds the charge and goes back to "Cr", added or not.
    connect(narration, &QLineEdit::returnPressed, this, [this] {
        // The charge has to be added before the focus moves, while the fields still hold its
        // values; the handler clears them when it succeeds and leaves them for correction when it
        // refuses.
        m_c->addExpenseLineHandler();
        m_c->crFocusNode.requestFocus();
    });
    auto* add = actionButton(QStringLiteral("Add"), QStringLiteral("addChargeButton"));
    // Unlike Enter in the narration, the button adds the charge without sending the focus to Cr.
    connect(add, &QPushButton::clicked, this, [this] { m_c->addExpenseLineHandler(); });
    row->addWidget(titledField("Cr", cr, true), 3);
    row->addWidget(titledField("Dr", dr, true), 3);
    row->addWidget(titledField("Amount", amount, true), 2);
    row->addWidget(titledField("Narration", narration, true), 3);
    row->addWidget(titledField(QString(), add), 1);
    v->addLayout(row);
    auto* table = new QWidget;
    table->setObjectName("chargeLinesTable");
    m_charges = new QGridLayout(table);
    m_charges->setContentsMargins(0, 8, 0, 0);
    v->addWidget(table);
    auto* foot = new QHBoxLayout;
    m_chargeTotal = new QLabel;
    m_chargeTotal->setObjectName("chargeTotal");
    foot->addWidget(m_chargeTotal);
    foot->addStretch(1);
    QList<DropDownItem> methods;
    // Each method name is both the caption and the stored value. The controller and redraw()
    // compare these as text, so renaming one in the list alone would stop it from matching there.
    for (const QString& m : m_c->distributionMethods) methods << DropDownItem{m, m};
    DropDownOptions methodOptions;
    // A voucher that carries no method is shown as Quantity, the same fallback the calculation
    // uses, so the drop-down and the result agree.
    methodOptions.initialvalue = m_c->voucher.value().amountDistributionMethod.value_or(QStringLiteral("Quantity"));
    auto* method = new CustomDropDownList(
        QStringLiteral("Amount Distribution Method"), methods,
        [this](const QString& value, FocusNode*) { m_c->setDistributionMethod(value); }, methodOptions);
    method->setObjectName("distributionMethod");
    method->setFixedWidth(240);
    // A loaded voucher may bring another method than the one shown when the card was built; this
    // puts the drop-down in step with it.
    m_c->voucherChanged.subscribe(method, [this, method] {
        method->setValue(m_c->voucher.value().amountDistributionMethod.value_or(QStringLiteral("Quantity")));
    });
    foot->addWidget(method);
    auto* calculate = actionButton(QStringLiteral("Calculate Landed Cost"), QStringLiteral("calculateButton"));
    // Charges are spread on this press alone. After a change of charges, items or method, the
    // table keeps its earlier figures until it is pressed again.
    connect(calculate, &QPushButton::clicked, this, [this] { m_c->calculateLandedCostHandler(); });
    foot->addWidget(calculate);
    v->addLayout(foot);
    return new ContainerWrapper(
        box, {.title = QStringLiteral("Applicable Charges / Expenses"),
              .subtitle = QStringLiteral(
                  "List of additional charges and expenses applicable to this voucher and slected items")});
}

// Rebuilds whole tables instead of patching rows, because removing one line shifts the index of
// those after it, and object names and handlers carry that index. The head is written again each
// time, and the totals come from the controller's sums.
void AddLandedCostVoucherLargeView::redraw() {
    const LandedCostVoucherModel& v = m_c->voucher.value();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    // A redraw can start inside the click of a remove button in one of these rows, so the old rows
    // must outlive the signal still being handled.
    deleteLayoutRowsLater(m_purchases);
    tableHead(m_purchases, {{"S/n", 1}, {"Voucher Type", 2}, {"Voucher No.", 2}, {"Supplier", 3}, {"Total Amount", 2}},
              1);
    // Row 0 is the head, so line i stands in row i + 1 and is numbered from 1, while names and
    // handlers count from 0: the second line is in row 2, shows "2" and has the button
    // "removePurchase_1".
    for (int i = 0; i < v.voucherLines.size(); ++i) {
        const auto& line = v.voucherLines.at(i);
        // The name needs both the purchase kept in the line and a supplier on it; if either is
        // missing the cell is blank.
        const QString supplier = line.purchaseVoucherId && line.purchaseVoucherId->supplier
                                     ? line.purchaseVoucherId->supplier->name.value_or(QString())
                                     : QString();
        m_purchases->addWidget(cell(QString::number(i + 1), Qt::AlignCenter), i + 1, 0);
        m_purchases->addWidget(cell(line.voucherType.value_or(QString())), i + 1, 1);
        m_purchases->addWidget(cell(line.voucherNo.value_or(QString())), i + 1, 2);
        m_purchases->addWidget(cell(supplier), i + 1, 3);
        // Up to 15 significant digits without padding: 1250.5 stays "1250.5" and 1250 stays
        // "1250". An absent amount leaves the cell blank, though the total below counts it as 0.
        m_purchases->addWidget(cell(line.amount ? QString::number(*line.amount, 'g', 15) : QString(), right), i + 1, 4);
        // The index is captured by value and fits the lines as drawn. It stays right because a
        // removal raises voucherChanged, which draws the buttons anew with their new indexes.
        m_purchases->addWidget(
            removeButton(QStringLiteral("removePurchase_%1").arg(i), [this, i] { m_c->removePurchaseLineHandler(i); }),
            i + 1, 5);
    }
    m_purchaseTotal->setText(QStringLiteral("Total Volue: ") + shortDecimals(m_c->totalPurchaseAmount()) +
                             QStringLiteral(" From ") + QString::number(v.voucherLines.size()) +
                             QStringLiteral(" Vouchers"));

    deleteLayoutRowsLater(m_items);
    tableHead(m_items, {{"S/n", 1},
                        {"SKU", 2},
                        {"Item", 4},
                        {"Quantity", 1},
                        {"Unit Cost\nExc", 2},
                        {"Applicable\nCharges / Unit", 2},
                        {"Landing\nCost / Unit", 2}});
    // A voucher without a method counts as not manual, so its charge fields are read-only.
    const bool manual = v.amountDistributionMethod.value_or(QString()) == QLatin1String("Manual");
    for (int i = 0; i < v.itemLines.size(); ++i) {
        const auto& line = v.itemLines.at(i);
        m_items->addWidget(cell(QString::number(i + 1), Qt::AlignCenter), i + 1, 0);
        // The product is optional in an item line, so a line without one still gets its row, with
        // SKU and name left blank.
        m_items->addWidget(cell(line.product ? line.product->sku.value_or(QString()) : QString()), i + 1, 1);
        m_items->addWidget(cell(line.product ? line.product->name.value_or(QString()) : QString()), i + 1, 2);
        m_items->addWidget(cell(twoDecimals(line.quantity.value_or(0.0)), right), i + 1, 3);
        m_items->addWidget(cell(twoDecimals(line.purchasePriceExc.value_or(0.0)), right), i + 1, 4);
        // The field shows a rounded figure while the voucher keeps the full one: a charge of
        // 3.3333 appears as "3.33" and stays 3.3333 unless someone types in the field.
        auto* charge = new QLineEdit(shortDecimals(line.addCharges.value_or(0.0)));
        charge->setObjectName(QStringLiteral("charge_%1").arg(i));
        charge->setAlignment(Qt::AlignCenter);
        // Typed only by hand ("Manual"); the others are worked out.
        charge->setReadOnly(!manual);
        // A read-only field is also taken out of the tab order, so the keyboard does not stop
        // where nothing can be entered.
        if (!manual) charge->setFocusPolicy(Qt::NoFocus);
        keepDecimalText(charge);
        QLabel* landed = cell(twoDecimals(line.landedCost.value_or(0.0)), right);
        landed->setObjectName(QStringLiteral("landed_%1").arg(i));
        // textEdited fires for typing and not for text set by the program, so a worked-out charge
        // is never stored again as a typed one. The label is the context object because the
        // handler writes to it; the connection ends when the label does.
        connect(charge, &QLineEdit::textEdited, landed, [this, i, landed](const QString& text) {
            m_c->setManualCharge(i, text);
            // Reads the landed cost back from the voucher after the controller has worked it out.
            // With a unit cost of 40, typing 2.5 turns the label into "42.50"; text that is no
            // number leaves the figure unchanged. The test on i guards the list access.
            if (i < m_c->voucher.value().itemLines.size())
                landed->setText(twoDecimals(m_c->voucher.value().itemLines.at(i).landedCost.value_or(0.0)));
        });
        m_items->addWidget(charge, i + 1, 5);
        m_items->addWidget(landed, i + 1, 6);
    }
    // Two different counts: the first is the sum of the units, the second the number of lines.
    // Lines of 5 and 2.5 units give 7.5 from 2.
    m_itemTotal->setText(QStringLiteral("Total Items: ") + shortDecimals(m_c->totalItemQty()) +
                         QStringLiteral(" From ") + QString::number(v.itemLines.size()) + QStringLiteral(" Items"));

    deleteLayoutRowsLater(m_charges);
    // Five titles and a button column, as in the purchases table, so the remove button again goes
    // into column 5.
    tableHead(m_charges, {{"S/n", 1}, {"Cr", 3}, {"Dr", 3}, {"Amount", 1}, {"Narration", 3}}, 1);
    for (int i = 0; i < v.sundryLines.size(); ++i) {
        const auto& line = v.sundryLines.at(i);
        m_charges->addWidget(cell(QString::number(i + 1), Qt::AlignCenter), i + 1, 0);
        // `from` is the Cr side and `to` the Dr side, the same pairing addExpenseLineHandler
        // stores; swapping them here would show the booking reversed.
        m_charges->addWidget(cell(line.from ? line.from->name.value_or(QString()) : QString()), i + 1, 1);
        m_charges->addWidget(cell(line.to ? line.to->name.value_or(QString()) : QString()), i + 1, 2);
        m_charges->addWidget(cell(twoDecimals(line.amount.value_or(0.0)), right), i + 1, 3);
        m_charges->addWidget(cell(line.narration.value_or(QString())), i + 1, 4);
        // Removing a charge takes it out of the total at once, but the charges per unit in the
        // items table stay as last worked out.
        m_charges->addWidget(
            removeButton(QStringLiteral("removeCharge_%1").arg(i), [this, i] { m_c->removeExpenseLineHandler(i); }),
            i + 1, 5);
    }
    // The same sum is what the calculation spreads and what is saved as the final total; here
    // alone it is rounded to two decimals for display.
    m_chargeTotal->setText(QStringLiteral("Total Expense Amount: ") + shortDecimals(m_c->totalExpenseAmount()));
}

// Handed by the binding to the registry as the maker of the controller. The closing action is set
// here so that the controller itself needs no knowledge of how its page is closed.
AddLandedCostVoucherController* newAddLandedCostVoucherController() {
    auto* c = new AddLandedCostVoucherController;
    // Captures nothing, so it holds no pointer to the controller it is stored in.
    c->closeForm = [] {
        Navigator* nav = Navigator::instance();
        // Goes back only while this form is the current route, so a save that ends after the user
        // has moved on does not close another page. Without a navigator nothing happens.
        if (nav && nav->currentName() == QLatin1String("/add-landed-cost-voucher")) nav->back(true);
    };
    return c;
}

}  // namespace kemora::add_landed_cost_voucher
