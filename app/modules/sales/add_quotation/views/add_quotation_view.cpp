/*
 * Builds the quotation form out of Qt widgets and binds them to the controller found in the
 * registry, which keeps the texts, the lines and the pricing. Entry row fields share their texts
 * with the controller; the add button has it price the row and then append it. The change of
 * `itemLines` that follows redraws the grid, while `refreshSignal` and the bill discount's text
 * redraw only the totals. Widget callbacks hold the controller through a QPointer and do nothing
 * once it is gone. Enter moves the cursor along through the controller's focus nodes.
 */
#include "app/modules/sales/add_quotation/views/add_quotation_view.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"
#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/navigation_shell_host.h"
#include "app/widgets/account_menu.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_quotation {

namespace {

// The star needs a colour of its own, so a required title is handed over as rich text, which
// QLabel detects by itself. Such a title must be valid markup: a plain "<" or "&" in it would be
// read as HTML. Without `required` a plain title is shown as it is.
QLabel* quoteHeading(const QString& text, bool required = false) {
    auto* l = new QLabel(required ? text + QStringLiteral(" <span style='color:#f5821f'>*</span>") : text);
    l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

// The layout makes `field` a child of the box, so the field lives and dies with it. The box itself
// comes back without a parent, and the caller has to put it into a layout.
QWidget* quoteTitled(const QString& title, QWidget* field, bool required = false) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(quoteHeading(title, required));
    column->addWidget(field);
    return box;
}

QWidget* quoteSection(const QString& title, const QString& subtitle) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 8, 0, 4);
    column->setSpacing(0);
    auto* t = new QLabel(title);
    t->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    column->addWidget(t);
    auto* s = new QLabel(subtitle);
    s->setStyleSheet(QStringLiteral("color: gray;"));
    column->addWidget(s);
    return box;
}

// The focus requests of a node reach the widget that shows it.
void followFocus(QWidget* w, FocusNode* node) {
    // The widget is also passed as the subscriber, which ties the raw `w` in the callback to the
    // widget it points to. Combo boxes use this; line edits hand their node to `bindLineEdit`
    // instead.
    node->focusRequests.subscribe(w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

// `focus` may be null, as it is for the read-only tax and total fields. A null `pattern` leaves
// typing unrestricted. The validator matches a pattern against the whole text even when it has no
// anchors, and it belongs to the edit, so nobody else has to delete it.
QLineEdit* quoteField(TextController* text, FocusNode* focus, const QString& name, const QString& hint,
                      const char* pattern = nullptr) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    if (pattern)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), edit));
    bindLineEdit(edit, text, focus);
    return edit;
}

QString gridCellStyle() {
    return QStringLiteral("padding: 6px 4px;");
}

}  // namespace

// The controller must be in the registry before this view is made, because the large screen view
// reads it without a null check. The builder is handed to ResponsiveWidget instead of being run
// here, hence the guarded pointer in its capture.
AddQuotationView::AddQuotationView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddQuotationView"));
    auto* c = Registry::instance().find<AddQuotationController>();
    askBeforeLeaving(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<AddQuotationController> alive(c);
    layout->addWidget(new ResponsiveWidget([alive]() -> QWidget* { return new AddQuotationLargeScreenView(alive); }, {},
                                           [] { return new SwitchToDesktopModView; }));
}

AddQuotationLargeScreenView::AddQuotationLargeScreenView(AddQuotationController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("addQuotationLarge"));
    // A chooser that is already set stays. The default one captures nothing of this view, so the
    // controller can go on holding it after the view is gone.
    if (!m_c->chooseBatch)
        m_c->chooseBatch = [](ProductModel product, QList<ProductVariationModel> lines) {
            return selectVariationHandlerView(std::move(product), std::move(lines));
        };
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 8, 12, 8);
    auto* back = new FormIconButton(IconKind::chevronLeft, [] { guardedBack(); });
    back->setObjectName(QStringLiteral("backButton"));
    top->addWidget(back);
    // The edit flag is read once, here and for the save button's label, so it has to be settled
    // before this view is built. A later change would not reach either text.
    auto* title = new QLabel(m_c->isEdit.value() ? QStringLiteral("Edit Quotation") : QStringLiteral("Add Quotation"));
    title->setObjectName(QStringLiteral("formTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    top->addWidget(title);
    top->addStretch(1);
    auto* salePrice = new QComboBox;
    salePrice->setObjectName(QStringLiteral("salePriceType"));
    salePrice->setFixedWidth(150);
    salePrice->setPlaceholderText(QStringLiteral("Sale Price"));
    salePrice->addItems({QStringLiteral("Inclusive"), QStringLiteral("Exclusive")});
    // Selecting by code does not emit `textActivated`, so showing the stored price type does not
    // run the handler that reworks the lines. Only a choice made by the user does.
    salePrice->setCurrentText(m_c->itemPriceTaxType.value());
    followFocus(salePrice, &m_c->salePriceTypeFocusNode);
    connect(salePrice, &QComboBox::textActivated, this,
            [this](const QString& t) { m_c->handleItemPriceTaxTypeChange(t); });
    top->addWidget(salePrice);
    auto* newProduct = new FormIconButton(IconKind::add, [] {
        if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QStringLiteral("/add-product")));
    });
    newProduct->setObjectName(QStringLiteral("newProductButton"));
    top->addWidget(newProduct);
    top->addWidget(new AccountButtonLarge({.width = 32, .height = 32}, navigationShellHost()));
    root->addLayout(top);

    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* page = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(16, 4, 16, 16);
    column->setSpacing(8);
    column->addWidget(quoteSection(QStringLiteral("Information"), QStringLiteral("Quotation details & Customer")));
    column->addWidget(informationSection());
    column->addWidget(quoteSection(QStringLiteral("Product Information"),
                                   QStringLiteral("Select any product from the list and make changes if required")));
    column->addWidget(productSection());
    m_grid = new QWidget;
    m_grid->setObjectName(QStringLiteral("quotationLines"));
    // The id selector limits the border to the frame. A bare rule would cascade to the labels
    // inside, and each cell would get a border too.
    m_grid->setStyleSheet(
        QStringLiteral("#quotationLines { border: 1px solid rgba(128,128,128,90); border-radius: 8px; }"));
    column->addWidget(m_grid);
    column->addStretch(1);
    scroll->setWidget(page);
    root->addWidget(scroll, 1);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 8, 16, 12);
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("totalsText"));
    m_totals->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600;"));
    footer->addWidget(m_totals, 1);
    auto* cancel = new CancelButton([] { guardedBack(); });
    cancel->setObjectName(QStringLiteral("cancelButton"));
    footer->addWidget(cancel);
    QPointer<AddQuotationController> c(m_c);
    // `fire` starts the save coroutine without waiting for it, so the click returns at once.
    // Repeated clicks are not held back here; the running state of a save is kept by the
    // controller.
    auto* save = new SaveButton(m_c->isEdit.value() ? QStringLiteral("Update") : QStringLiteral("Save"), [c] {
        if (c) fire(c->saveSaleHandler());
    });
    save->setObjectName(QStringLiteral("saveButton"));
    footer->addWidget(save);
    root->addLayout(footer);

    // These subscriptions come after `m_grid` and `m_totals` are made, because `rebuildGrid` and
    // `showTotals` write to them without a check.
    m_c->itemLines.subscribe(this, [this] { rebuildGrid(); });
    m_c->refreshSignal.subscribe(this, [this] { showTotals(); });
    m_c->discountController.text.subscribe(this, [this] { showTotals(); });
    // Lines that the controller already holds, as when a saved quotation is edited, are drawn by
    // this direct call; it also sets the first totals text through `showTotals`.
    rebuildGrid();
    new kemora::LoadingOverlay(m_c->isLoading, scroll);
    // The first field takes the cursor once the form is on show.
    QTimer::singleShot(0, this, [c] {
        // The zero timer fires on the next turn of the event loop, and with `this` as its context
        // it is dropped if the view dies first. Where the date may not be altered its field is
        // read-only, so typing starts at the customer.
        if (!c) return;
        if (c->isDateAlterationAllowed())
            c->dateFocusNode.requestFocus();
        else
            c->customerFocusNode.requestFocus();
    });
}

// Lays out the header row and chains its cursor steps: date, voucher series, customer, then the
// tax type if GST is on, then the SKU of the entry row. Each step asks a focus node of the
// controller for the focus, so reordering the widgets does not change the chain.
QWidget* AddQuotationLargeScreenView::informationSection() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QPointer<AddQuotationController> c(m_c);
    // The pattern limits which characters can be typed, not whether they form a date: "99-99-9999"
    // passes. Whether the date is readable is decided when the record is built for the save.
    auto* date = quoteField(&m_c->dateController, &m_c->dateFocusNode, QStringLiteral("quotationDate"),
                            QStringLiteral("dd-MM-yyyy"), "[0-9: -]*");
    date->setReadOnly(!m_c->isDateAlterationAllowed());
    connect(date, &QLineEdit::returnPressed, this, [c] {
        if (c) c->voucherSeriesFocusNode.requestFocus();
    });
    row->addWidget(quoteTitled(QStringLiteral("Date"), date, true), 2);
    auto* series = documents_kit::VoucherSeriesDropDown(
        QStringLiteral("Quotation"), m_c->voucherSeriesId.value(),
        [c](const QString& id, FocusNode*) {
            if (!c) return;
            c->voucherSeriesId.set(id);
            c->customerFocusNode.requestFocus();
        },
        &m_c->voucherSeriesFocusNode, &m_c->customerFocusNode);
    series->setObjectName(QStringLiteral("voucherSeries"));
    row->addWidget(quoteTitled(QStringLiteral("Voucher Series"), series), 2);
    auto* customer =
        CustomerDropDownSearch({.controller = &m_c->customerNameController, .focusNode = &m_c->customerFocusNode},
                               [c](const AccountModel& account) {
                                   if (!c) return;
                                   c->handleCustomerSelecion(account);
                                   // The switches are read again at the moment of choice. Only GST
                                   // makes the cursor stop at the tax type; with VAT alone, or
                                   // with no tax, it goes straight to the SKU.
                                   const TaxSwitches on = tax_helpers::sessionTaxSwitches();
                                   if (on.gst)
                                       c->taxTypeFocusNode.requestFocus();
                                   else
                                       c->entryLine.focus("skuFocusNode").requestFocus();
                               },
                               {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    customer->setObjectName(QStringLiteral("customerPicker"));
    row->addWidget(quoteTitled(QStringLiteral("Customer"), customer, true), 2);
    auto* newAccount = new FormIconButton(IconKind::add, [c] {
        accounts_kit::addAccountDialog(QStringLiteral("sundry-debtors"), [c](const AccountModel& account) {
            if (c) c->handleCustomerSelecion(account);
        });
    });
    newAccount->setObjectName(QStringLiteral("newCustomerButton"));
    newAccount->setFixedHeight(32);
    row->addWidget(newAccount, 0, Qt::AlignBottom);
    const TaxSwitches on = tax_helpers::sessionTaxSwitches();
    // One builder serves the GST and the VAT picker, and both write the same `taxType` and follow
    // the same focus node. A value outside a picker's own choices gives index -1, which shows the
    // hint: "IGST" is index 2 in the GST list and -1 in the VAT list. With both switched on, a
    // choice in one therefore clears the other.
    auto taxPicker = [this, c](const QString& title, const QString& hint, const QStringList& choices,
                               const QString& name) {
        auto* combo = new QComboBox;
        combo->setObjectName(name);
        combo->setPlaceholderText(hint);
        combo->addItems(choices);
        combo->setCurrentIndex(choices.indexOf(m_c->taxType.value()));
        followFocus(combo, &m_c->taxTypeFocusNode);
        connect(combo, &QComboBox::textActivated, this, [c](const QString& t) {
            if (!c) return;
            c->taxType.set(t);
            c->entryLine.focus("skuFocusNode").requestFocus();
        });
        // Follows a tax type that was set somewhere else than in this combo. There is no loop,
        // since `setCurrentIndex` does not emit `textActivated`, the signal that writes the value
        // back.
        m_c->taxType.subscribe(combo, [combo, choices, c] {
            if (c) combo->setCurrentIndex(choices.indexOf(c->taxType.value()));
        });
        return quoteTitled(title, combo);
    };
    if (on.gst)
        row->addWidget(
            taxPicker(QStringLiteral("Tax"), QStringLiteral("Tax Type"), {QString(), "LGST", "IGST"}, "taxTypePicker"),
            1);
    if (on.vat)
        row->addWidget(taxPicker(QStringLiteral("VAT"), QStringLiteral("Vat Type"),
                                 {"Domestic", "Intra GCC", "Outside GCC"}, "vatTypePicker"),
                       1);
    return box;
}

QWidget* AddQuotationLargeScreenView::productSection() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    QPointer<AddQuotationController> c(m_c);
    document_lines::EntryRow& e = m_c->entryLine;
    // Both settings are read once, when the section is built. Fields left out here do not exist at
    // all, so a changed setting shows only in a newly made view.
    const bool taxOn = m_c->isTaxEnabled();
    const bool mrp = !m_c->isMrpDisabled();

    auto* row1 = new QHBoxLayout;
    auto* sku = quoteField(&saleEntryText(e, SaleLineText::sku), &e.focus("skuFocusNode"), QStringLiteral("entrySku"),
                           QStringLiteral("SKU"));
    // Enter on a blank SKU moves on to the product picker. Otherwise the trimmed code is looked
    // up, and only a hit moves the cursor to the product name; after a miss it stays here for
    // another try.
    connect(sku, &QLineEdit::returnPressed, this, [c, sku] {
        if (!c) return;
        const QString code = sku->text().trimmed();
        if (code.isEmpty()) {
            c->entryLine.focus("productFocusNode").requestFocus();
            return;
        }
        // The pointer and the text are parameters, not captures, on purpose: a coroutine copies
        // its parameters into its own frame, while captures live in the lambda object, which is
        // gone once this handler returns. The controller may be destroyed during the wait, so
        // `self` is tested again after `co_await`.
        auto run = [](QPointer<AddQuotationController> self, QString text) -> QCoro::Task<> {
            const bool found = co_await self->searchProductWithSku(text);
            if (self && found) self->entryLine.focus("productNameFocusNode").requestFocus();
        };
        fire(run(c, code));
    });
    row1->addWidget(quoteTitled(QStringLiteral("SKU"), sku), 1);
    auto* product = ProductDropDownSearch(
        {.controller = &saleEntryText(e, SaleLineText::productSearch), .focusNode = &e.focus("productFocusNode")},
        [c](const ProductModel& p) {
            if (!c) return;
            // Built like the SKU lookup, with parameters that outlive the handler.
            // `selectProductHandler` returns no result, so the cursor moves to the name whatever
            // came of the selection.
            auto run = [](QPointer<AddQuotationController> self, ProductModel chosen) -> QCoro::Task<> {
                co_await self->selectProductHandler(chosen);
                if (self) self->entryLine.focus("productNameFocusNode").requestFocus();
            };
            fire(run(c, p));
        },
        {.hintText = QStringLiteral("Select Product")});
    product->setObjectName(QStringLiteral("entryProduct"));
    row1->addWidget(quoteTitled(QStringLiteral("Product"), product), 1);
    auto* name = quoteField(&saleEntryText(e, SaleLineText::productNameController), &e.focus("productNameFocusNode"),
                            QStringLiteral("entryProductName"), QStringLiteral("Product Name"));
    connect(name, &QLineEdit::returnPressed, this, [c] {
        // The controller decides which step follows the name. A null answer, or a controller that
        // is gone, leaves the cursor where it is.
        if (FocusNode* next = c ? c->getNextFocusNodeHandler(QStringLiteral("productName")) : nullptr)
            next->requestFocus();
    });
    row1->addWidget(quoteTitled(QStringLiteral("Product Name"), name, true), 2);
    if (taxOn) {
        auto* scheme = new QComboBox;
        scheme->setObjectName(QStringLiteral("entryTaxScheme"));
        scheme->setPlaceholderText(QStringLiteral("Tax Scheme"));
        followFocus(scheme, &e.focus("taxSchemeFocusNode"));
        // Refills the whole list from the controller and then restores the choice by scheme id,
        // which is stored as item data. It runs once now and again on each of the three signals
        // below, because schemes can arrive after the form is built. No entry scheme, or one
        // missing from the list, gives -1 and shows the placeholder.
        auto fill = [scheme, c] {
            if (!c) return;
            // Clearing and adding items can move the current index; the blocker keeps those steps
            // in between from being signalled as changes.
            const QSignalBlocker quiet(scheme);
            scheme->clear();
            for (const TaxSchemeModel& t : c->taxSchemes.value())
                scheme->addItem(t.name.value_or(QString()), t.id.value_or(QString()));
            scheme->setCurrentIndex(c->entryTaxScheme ? scheme->findData(c->entryTaxScheme->id.value_or(QString()))
                                                      : -1);
        };
        fill();
        m_c->taxSchemes.subscribe(scheme, fill);
        m_c->taxSchemeReset.subscribe(scheme, fill);
        m_c->refreshSignal.subscribe(scheme, fill);
        // `activated` is emitted for user choices only, and also when the same item is picked
        // again, so choosing the current scheme once more still applies it and moves the cursor
        // on.
        connect(scheme, &QComboBox::activated, this, [c, scheme](int index) {
            if (!c) return;
            c->onSelectTaxScheme(scheme->itemData(index).toString());
            c->entryLine.focus("sellLineNoteFocusNode").requestFocus();
        });
        row1->addWidget(quoteTitled(QStringLiteral("Tax Percentage"), scheme), 1);
    }
    grid->addLayout(row1, 0, 0);

    auto* note = quoteField(&saleEntryText(e, SaleLineText::sellLineNote), &e.focus("sellLineNoteFocusNode"),
                            QStringLiteral("entryLineNote"), QString());
    connect(note, &QLineEdit::returnPressed, this, [c] {
        if (c) c->entryLine.focus("qtyFocusNode").requestFocus();
    });
    grid->addWidget(quoteTitled(QStringLiteral("Line Note / Description"), note), 1, 0);

    auto* row3 = new QHBoxLayout;
    // Lets through digits with at most one dot: "12", "12." and ".5" can be typed, "-1" and "1,5"
    // cannot. An empty text or a lone "." also passes, so the controller still has to check that
    // the figure is a number.
    const char* decimal = "^\\d*\\.?\\d*$";
    // Joins a figure field to the pricing and to the Enter chain. `key` names the step for the
    // controller, both to find the next node and to handle the one being left, so it must be a key
    // that `getNextFocusNodeHandler` knows.
    auto submitOn = [this, c](QLineEdit* edit, const QString& key) {
        // Left by Tab or a click as by Enter, the row's total is worked out again.
        reworkWhenLeft(edit, [c] {
            if (c) c->subTotalAmountHandler(true);
        });
        connect(edit, &QLineEdit::returnPressed, this, [c, key] {
            if (c) c->handleInputSummitHandler(key, c->getNextFocusNodeHandler(key));
        });
    };
    auto* qty = quoteField(&saleEntryText(e, SaleLineText::quantity), &e.focus("qtyFocusNode"),
                           QStringLiteral("entryQuantity"), QStringLiteral("1"), decimal);
    submitOn(qty, saleLineKey(SaleLineText::quantity));
    row3->addWidget(quoteTitled(QStringLiteral("Quantity"), qty, true));
    if (mrp) {
        // Only whole numbers can be typed here: "99" is accepted, the dot of "99.5" is not. The
        // validator checks keyed input and does not alter a text set by code.
        auto* m = quoteField(&saleEntryText(e, SaleLineText::unitMrp), &e.focus("unitMrpFocusNode"),
                             QStringLiteral("entryMrp"), QStringLiteral("MRP"), "^[0-9]*$");
        submitOn(m, saleLineKey(SaleLineText::unitMrp));
        row3->addWidget(quoteTitled(QStringLiteral("MRP"), m));
    }
    auto* price = quoteField(&saleEntryText(e, SaleLineText::unitPrice), &e.focus("priceFocusNode"),
                             QStringLiteral("entryPrice"), QStringLiteral("price"), decimal);
    submitOn(price, saleLineKey(SaleLineText::unitPrice));
    row3->addWidget(quoteTitled(QStringLiteral("Price"), price));
    auto* discount = quoteField(&saleEntryText(e, SaleLineText::lineDiscountAmount), &e.focus("discountFocusNode"),
                                QStringLiteral("entryDiscount"), QStringLiteral("discount"), decimal);
    submitOn(discount, QStringLiteral("discount"));
    row3->addWidget(quoteTitled(QStringLiteral("Discount"), discount));
    if (taxOn) {
        // Tax and total are results written by the pricing, so they have no focus node, cannot be
        // typed into and are passed over by Tab.
        auto* tax = quoteField(&saleEntryText(e, SaleLineText::itemTax), nullptr, QStringLiteral("entryTax"),
                               QStringLiteral("Item Tax"));
        tax->setReadOnly(true);
        tax->setFocusPolicy(Qt::NoFocus);
        row3->addWidget(quoteTitled(QStringLiteral("Tax"), tax));
    }
    auto* total = quoteField(&saleEntryText(e, SaleLineText::subTotal), nullptr, QStringLiteral("entryTotal"),
                             QStringLiteral("Subtotal"));
    total->setReadOnly(true);
    total->setFocusPolicy(Qt::NoFocus);
    row3->addWidget(quoteTitled(QStringLiteral("Total"), total));
    grid->addLayout(row3, 2, 0);

    auto* add = new SaveButton(QStringLiteral("Add Product"), [c] {
        if (!c) return;
        // The order matters: the row is priced first, and `&&` stops a row with an unreadable
        // figure before it can become a line. The cursor returns to the SKU for the next product
        // only when both steps succeed; otherwise the entry stays in place to be corrected.
        if (c->subTotalAmountHandler(true) && c->confirmAddProductHandler())
            c->entryLine.focus("skuFocusNode").requestFocus();
    });
    add->setObjectName(QStringLiteral("addProductButton"));
    grid->addWidget(add, 3, 0, Qt::AlignRight);
    return box;
}

// Throws all cells away and draws the grid again from the controller's texts. Cell names, remove
// buttons and subscriptions all carry the line's index, so the indexes are right again after a
// line is added or removed.
void AddQuotationLargeScreenView::rebuildGrid() {
    // A widget holds one layout at a time, and the new grid would not be installed while the old
    // one exists. Deleting a layout leaves its widgets alive, which is why the cells are removed
    // separately.
    delete m_grid->layout();
    // The deletion has to be deferred: a tap on a remove button changes `itemLines`, which leads
    // here while that button is still running its handler. Old cells therefore live on until
    // control is back in the event loop.
    for (QWidget* w : m_grid->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->deleteLater();
    auto* grid = new QGridLayout(m_grid);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(6);
    const bool mrp = !m_c->isMrpDisabled();
    QStringList heads{"S/n", "Item Name", "Qty"};
    if (mrp) heads << "Mrp";
    heads << "Price"
          << "Discount"
          << "Tax"
          << "SubTotal" << QString();
    // Must run parallel to `heads`, since `widths[i]` is read for every heading: nine entries with
    // the MRP column, eight without. The cells below are added in the same order, so a new column
    // needs a change in all three places.
    QList<int> widths{1, 5, 2};
    if (mrp) widths << 2;
    widths << 2 << 2 << 2 << 3 << 2;
    for (int i = 0; i < heads.size(); ++i) {
        QLabel* head = quoteHeading(heads[i]);
        if (i + 1 == heads.size()) {
            // The remove buttons' column is headed by the close symbol.
            head->setObjectName(QStringLiteral("removeHead"));
            head->setPixmap(iconPixmap(IconKind::close, inkColor(), 16, head->devicePixelRatioF()));
        }
        grid->addWidget(head, 0, i);
        grid->setColumnStretch(i, widths[i]);
    }
    // The count comes from `itemLines`, but the texts are read from `lineForm` by the same index.
    // The controller must therefore have the line's texts in place before a change of `itemLines`
    // is announced.
    const int n = int(m_c->itemLines.size());
    if (n == 0) {
        auto* empty = new QLabel(QStringLiteral("Add Product"));
        empty->setObjectName(QStringLiteral("noLines"));
        empty->setStyleSheet(QStringLiteral("color: gray; padding: 12px;"));
        grid->addWidget(empty, 1, 0, 1, heads.size(), Qt::AlignCenter);
    }
    QPointer<AddQuotationController> c(m_c);
    for (int i = 0; i < n; ++i) {
        int col = 0;
        const int row = i + 1;
        // Adds one label at the next free column and moves `col` on, so the order of the calls is
        // the order of the columns. Names are made from line and column, for instance
        // "line0_quantity" for the first line. It captures by reference and is used only within
        // this pass of the loop.
        auto cell = [&](const QString& text, const QString& name) {
            auto* l = new QLabel(text);
            l->setObjectName(QStringLiteral("line%1_%2").arg(i).arg(name));
            l->setStyleSheet(gridCellStyle());
            grid->addWidget(l, row, col++);
            return l;
        };
        cell(QString::number(i + 1), QStringLiteral("sn"));
        auto* nameBox = new QWidget;
        auto* nameColumn = new QVBoxLayout(nameBox);
        nameColumn->setContentsMargins(0, 0, 0, 0);
        nameColumn->setSpacing(0);
        auto* name = new QLabel(m_c->lineForm.value(SaleLineText::productNameController, i));
        name->setObjectName(QStringLiteral("line%1_name").arg(i));
        nameColumn->addWidget(name);
        auto* note = new QLabel(m_c->lineForm.value(SaleLineText::sellLineNote, i));
        note->setObjectName(QStringLiteral("line%1_note").arg(i));
        note->setStyleSheet(QStringLiteral("color: gray; font-size: 11px;"));
        // An empty note is hidden so that it takes no height under the name. The label was already
        // added to the name box's layout; made visible without a parent, it would open as a window
        // of its own.
        note->setVisible(!note->text().isEmpty());
        nameColumn->addWidget(note);
        grid->addWidget(nameBox, row, col++);
        cell(m_c->lineForm.value(SaleLineText::quantity, i), QStringLiteral("quantity"));
        if (mrp) cell(m_c->lineForm.value(SaleLineText::unitMrp, i), QStringLiteral("mrp"));
        cell(m_c->lineForm.value(SaleLineText::unitPrice, i), QStringLiteral("price"));
        cell(m_c->lineForm.value(SaleLineText::lineDiscountAmount, i), QStringLiteral("discount"));
        QLabel* tax = cell(m_c->lineForm.value(SaleLineText::itemTax, i), QStringLiteral("tax"));
        QLabel* total = cell(m_c->lineForm.value(SaleLineText::subTotal, i), QStringLiteral("total"));
        // A change of the sale price type rewrites these texts.
        m_c->lineForm.textOf(SaleLineText::itemTax, i).text.subscribe(tax, [tax, c, i] {
            if (c && i < c->lineFields.size()) tax->setText(c->lineForm.value(SaleLineText::itemTax, i));
        });
        m_c->lineForm.textOf(SaleLineText::subTotal, i).text.subscribe(total, [total, c, i] {
            if (c && i < c->lineFields.size()) total->setText(c->lineForm.value(SaleLineText::subTotal, i));
        });
        // A round remove button, as the grid's last column holds.
        auto* remove = new RoundedIconButton(IconKind::remove, {.iconColor = QColor(0xf6, 0x76, 0x1a),
                                                                .circleColor = QColor(0xf6, 0x76, 0x1a, 0x22),
                                                                .rippleColor = QColor(0xf6, 0x76, 0x1a),
                                                                .iconSize = 15,
                                                                .padding = 7,
                                                                .onTap =
                                                                    [c, i] {
                                                                        // The index is the one from when the grid was drawn;
                                                                        // it stays right because every change of `itemLines`
                                                                        // draws new buttons.
                                                                        if (c) c->removeProduct(i);
                                                                    },
                                                                .tooltip = QStringLiteral("Remove")});
        remove->setObjectName(QStringLiteral("removeLine%1").arg(i));
        grid->addWidget(remove, row, col++);
    }
    // The item count and the total both depend on the lines, so each redraw of the grid ends by
    // refreshing the footer.
    showTotals();
}

// Asks the controller for the grand total each time and keeps no sum here. Since it also runs on
// every change of the bill discount's text, the footer follows the typing, while the number of
// items is taken from `itemLines`.
void AddQuotationLargeScreenView::showTotals() {
    m_totals->setText(QStringLiteral("Total Volue: ") + cleanDoubleValueDecimals(2, m_c->grandTotal()) +
                      QStringLiteral(" From ") + QString::number(m_c->itemLines.size()) + QStringLiteral(" Items"));
}

}  // namespace kemora::add_quotation
