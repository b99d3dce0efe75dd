/*
 * Draws the sales-return form on small windows: a page of line tiles with a total, a sheet to edit
 * one line, a checkout sheet, and a full-page product search. The widgets keep no figures of their
 * own: they bind to the controller's text controllers, call its handlers, and redraw when the Rx
 * values they subscribe to change. A return is filled through the search page, corrected through
 * tiles and the line sheet, and sent from the checkout sheet's Confirm. Closures hold the
 * controller through a QPointer and test it before use, since a sheet, a page or a click may come
 * after the controller is gone.
 */
#include "app/modules/sales/add_sales_return/views/add_sale_return_mobile_view.h"

#include "app/helpers/tax_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/sales/add_sales_return/views/add_sales_return_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/empty_result_animation.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/list_item_tile_cart.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_sales_return {

namespace {

// Accepts digits with at most one point, and also the half-typed forms: "", "12.", ".5" and "."
// pass, while "-1", "1.2.3" and "1,5" do not. A text that passes is therefore not yet a number,
// and the handler that reads it must still check. The expression is compiled once and shared by
// the sheet fields.
const QRegularExpression& sheetDecimals() {
    static const QRegularExpression re(QStringLiteral("^\\d*\\.?\\d*$"));
    return re;
}

// The label is created without a parent; the layout it is added to gives it one, so a caller must
// place it in a layout or own it.
QLabel* mobileTitle(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

// One titled field of a sheet on a text of the form.
QWidget* sheetField(const QString& title, TextController* text, const QString& name, bool editable, bool decimals) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(mobileTitle(title));
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // Ties the field to the form's own text, so the sheet has no separate values to copy back when
    // it closes.
    bindLineEdit(edit, text);
    edit->setReadOnly(!editable);
    // A read-only field would still take focus from Tab or a click; without focus, Tab moves only
    // between the fields that can be changed.
    if (!editable) edit->setFocusPolicy(Qt::NoFocus);
    // The validator is parented to its field and goes away with it.
    if (decimals) edit->setValidator(new QRegularExpressionValidator(sheetDecimals(), edit));
    column->addWidget(edit);
    return box;
}

// Only a primary button gets the filled theme colour; any other keeps the style it inherits, which
// is how Save stands out from Cancel.
QPushButton* sheetButton(const QString& text, const QString& name, bool primary) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setMinimumHeight(40);
    if (primary)
        b->setStyleSheet(
            QStringLiteral("background: %1; color: white; border: none; border-radius: 6px; font-weight: 600;")
                .arg(ThemeHelper::primaryColor().name()));
    return b;
}

// A button that shows only its icon, in `color`, `size` across.

}  // namespace

// Builds the fixed frame once: title bar, search bar, scrolling tile area, round add button and
// bottom bar. Only the title, the total and the tiles change afterwards, each through its own
// subscription, and each is also drawn once here because the return may already hold lines.
AddSaleReturnMobileViewView::AddSaleReturnMobileViewView(AddSalesReturnController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("returnMobileView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 8, 8);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22);
    back->setObjectName(QStringLiteral("backButton"));
    back->setFixedWidth(36);
    connect(back, &QPushButton::clicked, this, [] { guardedBack(); });
    bar->addWidget(back);
    auto* title = new QLabel;
    title->setObjectName(QStringLiteral("formTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600;"));
    // Used for the first drawing and again whenever isEdit changes, so the title stays right if
    // the form learns after this point that it is editing.
    auto showTitle = [this, title] {
        title->setText(m_c->isEdit.value() ? QStringLiteral("Edit Sales Return") : QStringLiteral("Add Sales Return"));
    };
    showTitle();
    m_c->isEdit.subscribe(title, showTitle);
    bar->addWidget(title, 1);
    // Matches the 36 pixel back button on the other side, so that the centred title stands in the
    // middle of the bar and not to the right of it.
    bar->addSpacing(36);
    root->addLayout(bar);

    // The click handlers below capture this guarded pointer by value; it turns null when the
    // controller is destroyed, and the click then does nothing.
    QPointer<AddSalesReturnController> c(m_c);
    auto* search = new QPushButton(QStringLiteral("Search product.."));
    search->setObjectName(QStringLiteral("productSearchBar"));
    search->setIcon(makeIcon(IconKind::search, QColor(Qt::gray), 18));
    search->setIconSize(QSize(18, 18));
    search->setStyleSheet(QStringLiteral(
        "text-align: left; padding: 10px; color: grey; border: 1px solid rgba(128,128,128,80); border-radius: 8px;"));
    connect(search, &QPushButton::clicked, this, [c] {
        if (c) openReturnProductSearch(c);
    });
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(12, 0, 12, 8);
    searchRow->addWidget(search);
    root->addLayout(searchRow);

    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    // Kept as a member because rebuildTiles empties and refills this column while the scroll area
    // around it stays.
    m_tiles = pane.column;
    list->setObjectName(QStringLiteral("returnTiles"));
    m_tiles->setContentsMargins(12, 0, 12, 12);
    m_tiles->setSpacing(0);
    root->addWidget(scroll, 1);

    auto* fabRow = new QHBoxLayout;
    fabRow->setContentsMargins(12, 4, 12, 8);
    fabRow->addStretch(1);
    auto* fab = new IconPushButton(IconKind::add, QStringLiteral("Add Product"), 26, QColor(Qt::white));
    fab->setObjectName(QStringLiteral("addFab"));
    // A side of 52 with the corner radius of 26 set below makes the button a circle; change the
    // two together.
    fab->setFixedSize(52, 52);
    fab->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 26px; border: none;").arg(ThemeHelper::primaryColor().name()));
    connect(fab, &QPushButton::clicked, this, [c] {
        if (c) openReturnProductSearch(c);
    });
    fabRow->addWidget(fab);
    root->addLayout(fabRow);

    auto* bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("returnBottomBar"));
    bottom->setFixedHeight(56);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->setSpacing(0);
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("mobileTotal"));
    m_total->setStyleSheet(QStringLiteral("background: rgba(31,111,235,30); font-size: 22px; padding-left: 12px;"));
    // The stretches of 3 and 2 share the bar out: at a width of 400 the total gets about 240 and
    // Save about 160.
    bottomRow->addWidget(m_total, 3);
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("mobileSave"));
    save->setMinimumHeight(56);
    save->setStyleSheet(QStringLiteral("background: %1; color: white; font-size: 18px; border: none;")
                            .arg(ThemeHelper::primaryColor().name()));
    // Nothing is sent from here: this Save opens the checkout sheet, and the save itself starts
    // from that sheet's Confirm.
    connect(save, &QPushButton::clicked, this, [c] {
        if (c) openReturnCheckoutSheet(c);
    });
    bottomRow->addWidget(save, 2);
    root->addWidget(bottom);
    // The label text is HTML because of the bold tag, so the amount is escaped: a currency symbol
    // holding "<" or "&" must not be read as markup.
    auto showTotal = [this] {
        m_total->setText(QStringLiteral("Total: <b>%1</b>").arg(m_c->grandTotalText(true).toHtmlEscaped()));
    };
    // The total needs both subscriptions: itemLines tells of lines that change in the list, while
    // refreshSignal tells of changes outside it, such as a bill discount being typed.
    m_c->refreshSignal.subscribe(this, showTotal);
    m_c->itemLines.subscribe(this, showTotal);
    // The tiles follow the list of lines because each one is tied to a line number, which stops
    // being right once a line is added or removed.
    m_c->itemLines.subscribe(this, [this] { rebuildTiles(); });
    showTotal();
    rebuildTiles();
}

// Throws the old tiles away and makes one for each line, in line order, instead of patching them.
// This keeps tile i, line i and the texts of line i in step.
void AddSaleReturnMobileViewView::rebuildTiles() {
    // A rebuild may start from inside a tile's own minus or plus click, when the handler changes
    // itemLines. The old rows are therefore passed to retireLayoutRows and not deleted on the
    // spot.
    retireLayoutRows(m_tiles);
    QPointer<AddSalesReturnController> c(m_c);
    for (int i = 0; i < m_c->itemLines.size(); ++i) {
        const auto& line = m_c->itemLines.at(i);
        kemora::CartListItemTileOptions o;
        // A line may carry no product, and a product no name; the tile then has an empty title.
        o.title = line.product ? line.product->name.value_or(QString()) : QString();
        // The price comes from the line's text and not from the product, so a price changed for
        // this return is the one shown.
        o.subtitle = m_c->currencySymbol() + m_c->lineForm.value(SaleLineText::unitPrice, i);
        o.index = i;
        // Hands over the address of the form's own quantity text, so the tile and the line sheet
        // work on the same value. The address belongs to line i, which is one more reason to
        // rebuild when the lines change.
        o.quantityController = &m_c->lineForm.textOf(SaleLineText::quantity, i);
        o.onDecrement = [c, i] {
            if (c) c->decrement(i);
        };
        o.onIncrement = [c, i] {
            if (c) c->increment(i);
        };
        o.onTap = [c, i] {
            if (c) openReturnLineSheet(c, i);
        };
        auto* tile = new kemora::CartListItemTile(o);
        tile->setObjectName(QStringLiteral("returnTile_%1").arg(i));
        m_tiles->addWidget(tile);
    }
    // Takes up the spare height, so that a few tiles sit together at the top and are not spread
    // over the pane.
    m_tiles->addStretch(1);
}

// Opens the sheet for one line. Quantity, sale price and discount can be typed; MRP, tax and
// subtotal are only shown. The index must be 0 or more and refers to the line's place at the time
// of the call.
void openReturnLineSheet(AddSalesReturnController* controller, int index) {
    QPointer<AddSalesReturnController> c(controller);
    customBottomSheetMobile([c, index]() -> QList<QWidget*> {
        QList<QWidget*> out;
        // The line is looked up again when the content is built: with 2 lines, index 2 gives an
        // empty sheet instead of a read past the end of the texts.
        if (!c || index >= c->lineFields.size()) return out;
        auto* form = new QWidget;
        form->setObjectName(QStringLiteral("returnLineSheet"));
        auto* grid = new QGridLayout(form);
        grid->setContentsMargins(0, 0, 0, 0);
        // Gives the address of one text of this line. It captures by reference, which is fine only
        // because it is used within this builder and is not kept by any click handler.
        auto t = [&](SaleLineText text) { return &c->lineForm.textOf(text, index); };
        QWidget* qty =
            sheetField(QStringLiteral("Qty"), t(SaleLineText::quantity), QStringLiteral("sheetQty"), true, true);
        grid->addWidget(qty, 0, 0);
        grid->addWidget(sheetField(QStringLiteral("Sale Price"), t(SaleLineText::unitPrice),
                                   QStringLiteral("sheetPrice"), true, true),
                        0, 1);
        grid->addWidget(
            sheetField(QStringLiteral("MRP"), t(SaleLineText::unitMrp), QStringLiteral("sheetMrp"), false, false), 1,
            0);
        grid->addWidget(sheetField(QStringLiteral("Discount"), t(SaleLineText::lineDiscountAmount),
                                   QStringLiteral("sheetDiscount"), true, true),
                        1, 1);
        grid->addWidget(
            sheetField(QStringLiteral("Tax"), t(SaleLineText::itemTax), QStringLiteral("sheetTax"), false, false), 2,
            0);
        grid->addWidget(sheetField(QStringLiteral("Subtotal"), t(SaleLineText::subTotal),
                                   QStringLiteral("sheetSubtotal"), false, false),
                        2, 1);
        // A figure changed and left (Tab, a click elsewhere) works the line out at once.
        for (const char* name : {"sheetQty", "sheetPrice", "sheetDiscount"})
            if (auto* edit = form->findChild<QLineEdit*>(QLatin1String(name)))
                reworkWhenLeft(edit, [c, index] {
                    // The false picks line `index` rather than the entry row. The names in the
                    // loop above must equal the object names given to sheetField, because a field
                    // that is not found is skipped silently and would no longer rework the line
                    // when left.
                    if (c) c->subTotalAmountHandler(false, index);
                });
        // Puts the cursor into the quantity at once; the search goes through `qty` because
        // sheetField returns the box around the field and not the field.
        if (auto* edit = qty->findChild<QLineEdit*>()) edit->setFocus();
        form->setMinimumHeight(250);
        out << form;
        auto* buttons = new QWidget;
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 8, 0, 0);
        auto* cancel = sheetButton(QStringLiteral("Cancel"), QStringLiteral("sheetCancel"), false);
        QObject::connect(cancel, &QPushButton::clicked, buttons, [] { navigatorBack(); });
        auto* save = sheetButton(QStringLiteral("Save"), QStringLiteral("sheetSave"), true);
        // Works the line out once more before closing, so that a figure typed last counts too. The
        // step back stands outside the test, so the sheet closes even when the controller is gone.
        QObject::connect(save, &QPushButton::clicked, buttons, [c, index] {
            if (c) c->subTotalAmountHandler(false, index);
            navigatorBack();
        });
        row->addWidget(cancel);
        row->addWidget(save);
        out << buttons;
        return out;
    });
}

// Collects what belongs to the whole return and not to a line: customer, date, bill discount, tax
// type and invoice number. The fields write straight into the controller, so Confirm has nothing
// to gather.
void openReturnCheckoutSheet(AddSalesReturnController* controller) {
    QPointer<AddSalesReturnController> c(controller);
    customBottomSheetMobile([c]() -> QList<QWidget*> {
        QList<QWidget*> out;
        if (!c) return out;
        // Read once while the sheet is built. The customer callback keeps a copy, because it runs
        // long after this builder has returned.
        const TaxSwitches on = tax_helpers::sessionTaxSwitches();
        auto* customer =
            CustomerDropDownSearch({.controller = &c->customerNameController, .focusNode = &c->customerFocusNode},
                                   [c, on](const AccountModel& account) {
                                       if (!c) return;
                                       c->selectedCustomer.set(account);
                                       // The tax type's focus node is attached only to the GST and
                                       // VAT lists below, so with both taxes off there is no field
                                       // to move on to.
                                       if (on.gst || on.vat) c->taxTypeFocusNode.requestFocus();
                                   },
                                   {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")},
                                   {.hintText = QStringLiteral("Select Account")});
        customer->setObjectName(QStringLiteral("checkoutCustomer"));
        // Rows keep their height: the sheet is sized from its content before it is laid out.
        auto* customerBox = new FormChildWithTitle(QStringLiteral("Customer/Supplier"), customer);
        customerBox->setMinimumHeight(96);
        out << customerBox;

        auto* second = new QWidget;
        auto* row = new QHBoxLayout(second);
        row->setContentsMargins(0, 0, 0, 0);
        auto* dateBox = new QWidget;
        auto* dateColumn = new QVBoxLayout(dateBox);
        dateColumn->setContentsMargins(0, 0, 0, 0);
        dateColumn->addWidget(mobileTitle(QStringLiteral("Date")));
        auto* date = new QPushButton(c->dateController.text());
        date->setObjectName(QStringLiteral("checkoutDate"));
        // The button shows a copy of the date text, so it has to follow the controller; without
        // this it would keep the old date after another one is picked.
        c->dateController.text.subscribe(date, [c, date] {
            if (c) date->setText(c->dateController.text());
        });
        // The picker is a coroutine; `fire` starts it and the click returns without waiting. The
        // chosen date comes back through the subscription above.
        QObject::connect(date, &QPushButton::clicked, date, [c] {
            if (c) fire(c->selectDateAndTime());
        });
        dateColumn->addWidget(date);
        row->addWidget(dateBox, 1);
        auto* discount = new QLineEdit;
        discount->setObjectName(QStringLiteral("checkoutDiscount"));
        discount->setPlaceholderText(QStringLiteral("0.0"));
        bindLineEdit(discount, &c->discountController);
        // textEdited reports only what the user types, not text set by the program. The signal
        // carries no figure of its own: going from 4 to 5 is just a new value that makes the
        // totals redraw.
        QObject::connect(discount, &QLineEdit::textEdited, discount, [c](const QString& text) {
            if (c && !text.isEmpty()) c->refreshSignal.set(c->refreshSignal.value() + 1);
        });
        auto* discountBox = new QWidget;
        auto* discountColumn = new QVBoxLayout(discountBox);
        discountColumn->setContentsMargins(0, 0, 0, 0);
        discountColumn->addWidget(mobileTitle(QStringLiteral("Discount")));
        discountColumn->addWidget(discount);
        row->addWidget(discountBox, 1);
        second->setMinimumHeight(80);
        out << second;

        auto* third = new QWidget;
        auto* taxRow = new QHBoxLayout(third);
        taxRow->setContentsMargins(0, 0, 0, 0);
        // Shared by the GST and the VAT list, since both write the one taxType of the form.
        auto choose = [c](const QString& value, FocusNode*) {
            if (!c) return;
            c->taxType.set(value);
            c->taxTypeFocusNode.unfocus();
        };
        if (on.gst) {
            DropDownOptions o;
            // Can be passed even when empty, because the list has an entry with an empty value;
            // picking that entry clears the tax type again.
            o.initialvalue = c->taxType.value();
            o.currentFocus = &c->taxTypeFocusNode;
            auto* gst = new CustomDropDownList(
                QStringLiteral("Tax Type"),
                {{QString(), QStringLiteral(" ")}, {QStringLiteral("LGST"), {}}, {QStringLiteral("IGST"), {}}}, choose,
                o);
            gst->setObjectName(QStringLiteral("checkoutGst"));
            taxRow->addWidget(new FormChildWithTitle(QStringLiteral("GST"), gst), 1);
        }
        if (on.vat) {
            DropDownOptions o;
            // The VAT list has no empty entry, so a first value is passed only when a tax type is
            // already set.
            if (!c->taxType.value().isEmpty()) o.initialvalue = c->taxType.value();
            auto* vat = new CustomDropDownList(
                QStringLiteral("VAT Type"),
                dropDownItems({QStringLiteral("Domestic"), QStringLiteral("Intra GCC"), QStringLiteral("Outside GCC")}),
                choose, o);
            vat->setObjectName(QStringLiteral("checkoutVat"));
            taxRow->addWidget(new FormChildWithTitle(QStringLiteral("VAT"), vat), 1);
        }
        auto* invoice = new QLineEdit;
        invoice->setObjectName(QStringLiteral("checkoutInvoice"));
        invoice->setPlaceholderText(QStringLiteral("Invoice (auto)"));
        // The validator matches the whole text, so "0012" and an empty field pass and "12a" cannot
        // be typed.
        invoice->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), invoice));
        bindLineEdit(invoice, &c->invoiceNoController);
        auto* invoiceBox = new QWidget;
        auto* invoiceColumn = new QVBoxLayout(invoiceBox);
        invoiceColumn->setContentsMargins(0, 0, 0, 0);
        invoiceColumn->addWidget(mobileTitle(QStringLiteral("Invoice")));
        invoiceColumn->addWidget(invoice);
        taxRow->addWidget(invoiceBox, 1);
        // A row with a titled tax list needs 96; with both taxes off only the invoice field is
        // left, and the 80 of the row above is enough.
        third->setMinimumHeight(on.gst || on.vat ? 96 : 80);
        out << third;

        auto* confirm = sheetButton(QStringLiteral("Confirm"), QStringLiteral("checkoutConfirm"), true);
        confirm->setMinimumHeight(44);
        // Passes true because the save is started from a sheet. There is no step back here: the
        // handler closes the sheet itself once its checks pass, so a refused return leaves the
        // sheet open for correction.
        QObject::connect(confirm, &QPushButton::clicked, confirm, [c] {
            if (c) fire(c->saveSaleHandler(true));
        });
        out << confirm;
        return out;
    });
}

// Reached from both the search bar and the round add button. Without a navigator the call does
// nothing.
void openReturnProductSearch(AddSalesReturnController* controller) {
    QPointer<AddSalesReturnController> c(controller);
    if (Navigator* nav = Navigator::instance()) {
        // The page gives back no result, so the task is dropped: chosen products reach the form
        // through the shared controller. The guarded pointer may be null by the time the page is
        // made, which is why the page tests it.
        auto task = nav->push([c]() -> QWidget* { return new AddSaleReturnProductSearchView(c); });
        Q_UNUSED(task);
    }
}

// ---- product search ---------------------------------------------------------------------------

AddSaleReturnProductSearchView::AddSaleReturnProductSearchView(AddSalesReturnController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    // The bar and the tools are built once; the cards and the foot bar are redrawn by the
    // subscriptions at the end. The page can also be built without a controller and then shows
    // only its frame.
    setObjectName(QStringLiteral("returnProductSearch"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(6);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 8, 0);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22);
    back->setObjectName(QStringLiteral("backButton"));
    back->setFixedWidth(36);
    connect(back, &QPushButton::clicked, this, [this] { leave(); });
    bar->addWidget(back);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("productSearchField"));
    field->setPlaceholderText(QStringLiteral("Search"));
    field->setClearButtonEnabled(false);
    if (m_c) bindLineEdit(field, &m_c->productSearchController);
    QPointer<AddSalesReturnController> c(m_c);
    // Runs on typing only. Clearing the text from the program does not come through here, so code
    // that clears it has to start its own search if it wants one.
    connect(field, &QLineEdit::textEdited, this, [c](const QString& text) {
        if (c) fire(c->searchProductsHandler(QString(), text));
    });
    bar->addWidget(field, 1);
    auto* clear = new IconPushButton(IconKind::close, QStringLiteral("Clear"), 18, std::nullopt);
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setFixedWidth(32);
    clear->setFlat(true);
    // Empties the text through the controller, which also empties the bound field, and then asks
    // for a search without a query.
    connect(clear, &QPushButton::clicked, this, [c, field] {
        field->clearFocus();
        if (!c) return;
        c->productSearchController.clear();
        fire(c->searchProductsHandler());
    });
    bar->addWidget(clear);
    auto* scan = new IconPushButton(IconKind::qrCode, QStringLiteral("Scan"), 20, ThemeHelper::primaryColor());
    scan->setObjectName(QStringLiteral("scanButton"));
    scan->setFixedWidth(36);
    scan->setFlat(true);
    connect(scan, &QPushButton::clicked, this, [c] {
        if (c) fire(c->scanBarcodeSku());
    });
    bar->addWidget(scan);
    root->addLayout(bar);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(12, 0, 12, 0);
    QList<DropDownItem> items{{QStringLiteral("all"), QStringLiteral("All")}};
    // The categories belong to another controller that need not be registered; the list then
    // offers "All" alone. They are copied now, so a category added later shows the next time the
    // page is opened.
    if (Registry::instance().isRegistered<InventryController>())
        for (const CategoryModel& cat : Registry::instance().find<InventryController>()->categories.value())
            items.append({cat.id.value_or(QString()), cat.name.value_or(QString())});
    // Choosing a category starts a search without a query, and the typed text is cleared so that
    // the field does not show words that the results ignore.
    auto* category = new CustomDropDownList(QStringLiteral("Category"), items, [c](const QString& value, FocusNode*) {
        if (!c) return;
        c->selectedCategoryId.set(value);
        fire(c->searchProductsHandler(value));
        c->productSearchController.clear();
    });
    category->setObjectName(QStringLiteral("categoryDropDown"));
    tools->addWidget(category, 1);
    auto* create = new QPushButton(QStringLiteral("Create New Item"));
    create->setObjectName(QStringLiteral("createItem"));
    connect(create, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->pushNamed(QStringLiteral("/add-product"));
            Q_UNUSED(task);
        }
    });
    tools->addWidget(create);
    root->addLayout(tools);

    // Holds one thing at a time: the loading sign, the empty notice or the scrolling cards.
    m_body = new QVBoxLayout;
    root->addLayout(m_body, 1);
    m_bottom = searchFootBar(QStringLiteral("searchBottomBar"), ThemeHelper::primaryColor());
    // This cast and the one in rebuildBottom are unchecked: they hold only as long as
    // searchFootBar returns a push button.
    connect(static_cast<QPushButton*>(m_bottom), &QPushButton::clicked, this, [this] { leave(); });
    root->addWidget(m_bottom);
    if (m_c) {
        m_c->isLoading.subscribe(this, [this] { rebuildBody(); });
        m_c->searchedProducts.subscribe(this, [this] { rebuildBody(); });
        m_c->pageNo.subscribe(this, [this] { rebuildBody(); });
        // A change of lines touches both parts: a card switches between "Add" and the quantity
        // buttons, and the foot bar has a new count and total.
        m_c->itemLines.subscribe(this, [this] {
            rebuildBody();
            rebuildBottom();
        });
        // Redraws the foot bar alone. Rebuilding the cards as well would replace the quantity
        // field that the user may be typing in.
        m_c->refreshSignal.subscribe(this, [this] { rebuildBottom(); });
        m_c->isPriceExpanded.subscribe(this, [this] { rebuildBody(); });
    }
    rebuildBody();
    rebuildBottom();
}

// Shared by the back button and the foot bar. The page is left first, even without a controller;
// the search state lives in the controller and outlasts the page, so it has to be reset by hand.
void AddSaleReturnProductSearchView::leave() {
    navigatorBack();
    if (!m_c) return;
    // The next opening starts from the whole catalogue.
    m_c->productSearchController.clear();
    m_c->selectedCategoryId.set(QStringLiteral("all"));
    fire(m_c->searchProductsHandler());
}

// The bar is hidden while the return has no lines. With a quantity of 2 and a total of 12.5 it
// reads "2.0 Qty", a gap and then "₹12.50", given the rupee sign and two decimals.
void AddSaleReturnProductSearchView::rebuildBottom() {
    if (!m_c) return;
    m_bottom->setVisible(!m_c->itemLines.isEmpty());
    static_cast<QPushButton*>(m_bottom)->setText(AddSalesReturnController::plain(m_c->qtyTotal()) +
                                                 QStringLiteral(" Qty") + QStringLiteral("        ") +
                                                 m_c->grandTotalText(true) + QStringLiteral("  "));
}

// Clears the body and draws it afresh from the controller's state. The order of the tests matters:
// loading comes before empty, or a search still under way could show "No Products Found".
void AddSaleReturnProductSearchView::rebuildBody() {
    retireLayoutRows(m_body);
    if (!m_c) return;
    if (m_c->isLoading.value()) {
        m_body->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        return;
    }
    if (m_c->searchedProducts.isEmpty()) {
        m_body->addWidget(emptyResultBlock(QStringLiteral("No Products Found"), QStringLiteral("noProducts")), 1,
                          Qt::AlignCenter);
        return;
    }
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* column = pane.column;
    list->setObjectName(QStringLiteral("productCards"));
    column->setContentsMargins(12, 0, 12, 0);
    column->setSpacing(10);
    QPointer<AddSalesReturnController> c(m_c);
    const QString symbol = m_c->currencySymbol();
    // The cards come from productsV2, while the empty test above and the pager below look at the
    // whole of searchedProducts.
    for (const ProductModel& p : m_c->productsV2()) {
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("productCard"));
        card->setFrameShape(QFrame::StyledPanel);
        auto* row = new QHBoxLayout(card);
        auto* texts = new QVBoxLayout;
        // The line number decides how the card looks: 0 or more colours the name and can bring up
        // the quantity buttons, -1 means the product is not on the return.
        const int line = m_c->lineOfProduct(p.id.value_or(QString()));
        auto* name = new QLabel(p.name.value_or(QString()));
        name->setObjectName(QStringLiteral("productName"));
        name->setStyleSheet(line >= 0
                                ? QStringLiteral("font-weight: 700; color: %1;").arg(ThemeHelper::primaryColor().name())
                                : QStringLiteral("font-weight: 700;"));
        texts->addWidget(name);
        texts->addWidget(new QLabel(QStringLiteral("SKU : ") + p.sku.value_or(QString())));
        const auto batches = p.variationLines.value_or(QList<ProductVariationModel>{});
        // "Out of Stock" is decided by the lack of batches and not by the inStock figure, which is
        // shown only for a product that has some.
        if (batches.isEmpty()) {
            auto* out = new QLabel(QStringLiteral("Out of Stock"));
            out->setStyleSheet(QStringLiteral("color: orange;"));
            texts->addWidget(out);
        } else {
            // A product with several batches shows the prices of its first one only.
            const ProductVariationModel& first = batches.first();
            auto* price = new QPushButton(symbol + QStringLiteral(" ") +
                                          AddSalesReturnController::plain(first.salePriceInc.value_or(0)));
            price->setObjectName(QStringLiteral("priceToggle"));
            // The chevron after the price says whether the details are unfolded.
            price->setLayoutDirection(Qt::RightToLeft);
            price->setIcon(
                makeIcon(m_c->isPriceExpanded.value() ? IconKind::chevronUp : IconKind::chevronDown, inkColor(), 14));
            price->setFlat(true);
            // One flag serves the whole list, so a click on one price folds or unfolds the details
            // of every card drawn.
            connect(price, &QPushButton::clicked, price, [c] {
                if (c) c->isPriceExpanded.set(!c->isPriceExpanded.value());
            });
            // The button was made right-to-left for its chevron, and that would mirror a plain
            // AlignLeft to the right edge; AlignAbsolute keeps it on the left.
            texts->addWidget(price, 0, Qt::AlignLeft | Qt::AlignAbsolute);
            texts->addWidget(
                new QLabel(QStringLiteral("Stock: ") + AddSalesReturnController::plain(p.inStock.value_or(0))));
            if (m_c->isPriceExpanded.value()) {
                texts->addWidget(new QLabel(QStringLiteral("PP ") +
                                            AddSalesReturnController::plain(first.purchasePriceExc.value_or(0))));
                texts->addWidget(
                    new QLabel(QStringLiteral("MRP ") + AddSalesReturnController::plain(first.mrpInc.value_or(0))));
            }
        }
        row->addLayout(texts, 1);
        // A variable product keeps "Add" even when it is on the return, because another of its
        // batches may still be wanted. Any other product already on the return gets minus,
        // quantity and plus instead.
        if (line < 0 || p.isVariable.value_or(false)) {
            auto* add = new QPushButton(QStringLiteral("Add"));
            add->setObjectName(QStringLiteral("addProduct"));
            const bool onReturn = line >= 0;
            // The closure keeps its own copy of the product, so the card works even if the search
            // results are replaced before the click or while the task runs.
            connect(add, &QPushButton::clicked, add, [c, p, onReturn] {
                if (!c) return;
                if (onReturn)
                    fire(c->selectProductHandler(p));
                else
                    fire(c->addProductFromCard(p));
            });
            row->addWidget(add);
        } else {
            auto* minus = new IconPushButton(IconKind::minus, QStringLiteral("Less"), 16, ThemeHelper::primaryColor());
            minus->setFramed();
            minus->setObjectName(QStringLiteral("cardMinus"));
            minus->setFixedWidth(32);
            // Keeps the product's id and looks the line up at the click, since a line number kept
            // from the drawing could by then point to another line. A product no longer on the
            // return gives -1 and the click is ignored.
            connect(minus, &QPushButton::clicked, minus, [c, id = p.id.value_or(QString())] {
                if (c && c->lineOfProduct(id) >= 0) c->decrement(c->lineOfProduct(id));
            });
            auto* qty = new QLineEdit;
            qty->setObjectName(QStringLiteral("cardQty"));
            qty->setAlignment(Qt::AlignCenter);
            qty->setFixedWidth(56);
            // Bound to the text of the product's first line, the same text that the tile and the
            // line sheet use; the body is redrawn when the lines change, which renews the binding.
            bindLineEdit(qty, &m_c->lineForm.textOf(SaleLineText::quantity, line));
            auto* plus = new IconPushButton(IconKind::add, QStringLiteral("More"), 16, ThemeHelper::primaryColor());
            plus->setFramed();
            plus->setObjectName(QStringLiteral("cardPlus"));
            plus->setFixedWidth(32);
            connect(plus, &QPushButton::clicked, plus, [c, id = p.id.value_or(QString())] {
                if (c && c->lineOfProduct(id) >= 0) c->increment(c->lineOfProduct(id));
            });
            row->addWidget(minus);
            row->addWidget(qty);
            row->addWidget(plus);
        }
        column->addWidget(card);
    }
    // A result that fits on one page has no pager: with the default limit of 25, 25 products show
    // none and 26 do.
    if (m_c->searchedProducts.size() > m_c->pageLimit.value()) {
        auto* pager = new QWidget;
        pager->setObjectName(QStringLiteral("searchPager"));
        auto* pagerRow = new QHBoxLayout(pager);
        auto* prev = new IconPushButton(IconKind::chevronLeft, QStringLiteral("Previous"), 18, std::nullopt);
        prev->setObjectName(QStringLiteral("prevPage"));
        connect(prev, &QPushButton::clicked, prev, [c] {
            if (c) c->prevPageHandler();
        });
        // Pages are counted from 0 in the controller and from 1 on screen, so page 0 reads "1".
        auto* number = new QLabel(QString::number(m_c->pageNo.value() + 1));
        number->setObjectName(QStringLiteral("pageNumber"));
        auto* next = new IconPushButton(IconKind::chevronRight, QStringLiteral("Next"), 18, std::nullopt);
        next->setObjectName(QStringLiteral("nextPage"));
        connect(next, &QPushButton::clicked, next, [c] {
            if (c) c->nextPageHandler();
        });
        pagerRow->addStretch(1);
        pagerRow->addWidget(prev);
        pagerRow->addWidget(number);
        pagerRow->addWidget(next);
        pagerRow->addStretch(1);
        column->addWidget(pager);
    }
    column->addStretch(1);
    // The scroll area takes over the finished column, once its layout and cards are in place, and
    // owns it from then on.
    scroll->setWidget(list);
    m_body->addWidget(scroll, 1);
}

}  // namespace kemora::add_sales_return
