/*
 * Builds the wide layout of the sales-return form and chooses between it and the touch layout.
 * Texts, focus nodes, recorded lines and the tax type live in the controller; the widgets are
 * bound to them and hold little of their own. Enter carries the cursor from date to series to
 * customer and then cell by cell along a grid row, each step asking a focus node of the controller
 * for the focus. A report from itemLines throws the grid away and builds it again, so a row's
 * callbacks may keep the index they were built with. Callbacks that can run late hold the
 * controller by QPointer and test it first.
 */
#include "app/modules/sales/add_sales_return/views/add_sales_return_view.h"

#include "app/helpers/tax_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/sales/add_sales_return/views/add_sale_return_mobile_view.h"
#include "app/modules/sales/add_sales_return/widgets/return_totals_bar.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/sku_entry.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_sales_return {

namespace {

QLabel* returnHeading(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

// The focus requests of a node reach the widget that shows it.
void bindReturnFocus(QWidget* w, FocusNode* node) {
    node->focusRequests.subscribe(w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

// MRP is hidden only by an explicit true in the settings. With no session, or with the setting
// unset, value_or(false) gives false and the column is shown.
bool mrpShown() {
    const SessionState* s = SessionState::current();
    return !(s && s->settingsModel.value().isMrpDisabled.value_or(false));
}

// Each part is optional so that half-typed numbers pass: "", "12", "12." and ".5" all match, while
// "-4", "1.2.3" and "1,000" do not. Code that reads these texts therefore has to expect an empty
// text or a lone point. The expression is compiled once and shared by the validators.
const QRegularExpression& decimalPattern() {
    static const QRegularExpression re(QStringLiteral("^\\d*\\.?\\d*$"));
    return re;
}

}  // namespace

// An edited return without an invoice number reads "Edit Sales Return #" with nothing after the
// sign.
QString formTitle(const AddSalesReturnController* c) {
    return c->isEdit.value() ? QStringLiteral("Edit Sales Return #") + c->sale.invoiceNo.value_or(QString())
                             : QStringLiteral("Add Sales Return");
}

AddSalesReturnView::AddSalesReturnView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddSalesReturnView"));
    // The controller is looked up, not made here, so it has to be registered before this view is
    // built.
    auto* c = Registry::instance().find<AddSalesReturnController>();
    askBeforeLeaving(this);
    gateByEditMode(this, c->isEdit, &AddSalesReturnController::getPermissions, [c] {
        return new ResponsiveWidget([c] { return new AddSaleReturnLargescreenViewView(c); }, nullptr,
                                    [c] { return new AddSaleReturnMobileViewView(c); });
    });
}

void openReturnNoteDialog(AddSalesReturnController* controller) {
    // The body is built by a callback that holds only this guarded pointer. If the controller has
    // gone by then, the dialog shows its heading and Done without a note field.
    QPointer<AddSalesReturnController> c(controller);
    QWidget* context = Navigator::instance() ? Navigator::instance()->host() : nullptr;
    // Three tenths of the host's width, but at least 320: a host 1500 wide gives 450, one 1000
    // wide would give 300 and gets 320. Without a navigator there is no host to measure and 400 is
    // used.
    const int width = context ? qMax(320, int(context->width() * 0.3)) : 400;
    CustomDialogue::showDialogue(
        context,
        [c]() -> QWidget* {
            auto* body = new QWidget;
            body->setObjectName(QStringLiteral("returnNoteDialog"));
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 16, 16, 16);
            auto* heading = returnHeading(QStringLiteral("Note"));
            column->addWidget(heading);
            if (c) {
                // The field works directly on the note text of the entry line, so there is no
                // separate copy to store: Done just goes back, and no path here restores the
                // earlier text.
                auto* note =
                    new CustomInputFormField({.controller = &saleEntryText(c->entryLine, SaleLineText::sellLineNote),
                                              .hintText = QStringLiteral("Add IMEI / SN / Note"),
                                              .autofocus = true,
                                              .required = false});
                note->setObjectName(QStringLiteral("noteField"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Add IMEI / SN / Note"), note));
            }
            auto* done = new QPushButton(QStringLiteral("Done"));
            done->setObjectName(QStringLiteral("noteDone"));
            QObject::connect(done, &QPushButton::clicked, body, [] { navigatorBack(); });
            column->addWidget(done, 0, Qt::AlignRight);
            return body;
        },
        {}, width, 220);
}

// Lays out the form once, from the title bar down to the totals bar; later only the grid inside
// m_lines is rebuilt. m_lines has to exist before the first rebuildLines call near the end.
AddSaleReturnLargescreenViewView::AddSaleReturnLargescreenViewView(AddSalesReturnController* controller,
                                                                   QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("returnLargeView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 8, 12, 8);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22);
    back->setObjectName(QStringLiteral("backButton"));
    back->setFixedWidth(36);
    connect(back, &QPushButton::clicked, this, [] { guardedBack(); });
    top->addWidget(back);
    auto* title = new QLabel(formTitle(m_c));
    title->setObjectName(QStringLiteral("formTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    // The title is worked out again only when isEdit reports, so sale.invoiceNo has to be filled
    // before that for the number to appear.
    m_c->isEdit.subscribe(title, [this, title] { title->setText(formTitle(m_c)); });
    top->addWidget(title);
    top->addStretch(1);
    root->addLayout(top);

    // Header, grid and discount share this one widget so that the loading overlay can be attached
    // to them alone; the title bar and the totals bar stay outside it.
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    root->addWidget(body, 1);

    // Header: Date, Voucher Series, Customer, the add-account button, GST, VAT.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 4, 12, 8);
    header->setSpacing(12);
    auto* date = new QLineEdit;
    date->setObjectName(QStringLiteral("returnDate"));
    // This limits the characters, not the meaning: "2024-05-31 14:30" can be typed and
    // "31/05/2024" cannot, but "99-99" passes too. QLineEdit sends returnPressed only while its
    // validator accepts the text; the star accepts an empty field, so Enter moves on from that as
    // well.
    date->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 :-]*")), date));
    bindLineEdit(date, &m_c->dateController, &m_c->dateFocusNode);
    date->installEventFilter(this);
    header->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date, {.isRequired = true}), 2);
    connect(date, &QLineEdit::returnPressed, this, [this] { m_c->voucherSeriesFocusNode.requestFocus(); });
    QPointer<AddSalesReturnController> c(m_c);
    auto* series = documents_kit::VoucherSeriesDropDown(
        QStringLiteral("Sale Return Voucher"), m_c->voucherSeriesId.value(),
        [c](const QString& id, FocusNode*) {
            if (!c) return;
            c->voucherSeriesId.set(id);
            c->customerFocusNode.requestFocus();
        },
        &m_c->voucherSeriesFocusNode);
    series->setObjectName(QStringLiteral("voucherSeries"));
    header->addWidget(new FormChildWithTitle(QStringLiteral("Voucher Series"), series), 2);
    // Read once, so the GST and VAT fields built below and the step after the customer follow the
    // same switches. The cursor is sent to the tax type only when GST is on; with VAT alone it
    // goes straight to the SKU of the entry row.
    const TaxSwitches on = tax_helpers::sessionTaxSwitches();
    auto* customer =
        CustomerDropDownSearch({.controller = &m_c->customerNameController, .focusNode = &m_c->customerFocusNode},
                               [c, on](const AccountModel& account) {
                                   if (!c) return;
                                   c->handleCustomerSelecion(account);
                                   if (on.gst)
                                       c->taxTypeFocusNode.requestFocus();
                                   else
                                       c->entryLine.focus(QStringLiteral("skuFocusNode")).requestFocus();
                               },
                               {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")},
                               {.hintText = QStringLiteral("Select Account")});
    customer->setObjectName(QStringLiteral("returnCustomer"));
    header->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customer, {.isRequired = true}), 3);
    auto* addAccount = new IconButtonV2(
        {.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
         .iconColor = ThemeHelper::primaryColor(),
         .onTap =
             [c] {
                 // An account made in the dialog goes through the same handler as one picked from
                 // the list, but the cursor is not moved on from here. The list covers debtors and
                 // creditors, while the dialog is opened for debtors.
                 accounts_kit::addAccountDialog(QStringLiteral("sundry-debtors"), [c](const AccountModel& account) {
                     if (c) c->handleCustomerSelecion(account);
                 });
             },
         .icon = IconKind::user,
         .iconsize = 18,
         .showBorder = true});
    addAccount->setObjectName(QStringLiteral("addAccountButton"));
    addAccount->setToolTip(QStringLiteral("Add Customer"));
    addAccount->setFixedSize(36, 36);
    header->addWidget(new FormChildWithTitle(QString(), addAccount));
    // Shared by the GST and VAT lists, which both write the one taxType. When both are shown the
    // latest choice replaces the other, and the subscriptions below hand the new value to each
    // list.
    auto taxChoice = [c](const QString& value, FocusNode*) {
        if (!c) return;
        c->taxType.set(value);
        c->entryLine.focus(QStringLiteral("skuFocusNode")).requestFocus();
    };
    if (on.gst) {
        DropDownOptions o;
        o.initialvalue = m_c->taxType.value();
        o.currentFocus = &m_c->taxTypeFocusNode;
        // The first entry has an empty value under a blank label, so a return can be put back to
        // having neither LGST nor IGST.
        auto* gst = new CustomDropDownList(
            QStringLiteral("Tax Type"),
            {{QString(), QStringLiteral(" ")}, {QStringLiteral("LGST"), {}}, {QStringLiteral("IGST"), {}}}, taxChoice,
            o);
        gst->setObjectName(QStringLiteral("gstType"));
        m_c->taxType.subscribe(gst, [this, gst] { gst->setValue(m_c->taxType.value()); });
        header->addWidget(new FormChildWithTitle(QStringLiteral("GST"), gst), 2);
    }
    if (on.vat) {
        DropDownOptions o;
        // This list has no blank entry, so a starting value is given only when there is one to
        // give.
        if (!m_c->taxType.value().isEmpty()) o.initialvalue = m_c->taxType.value();
        // The tax type has a single focus node. With both lists on show it belongs to GST; VAT
        // takes it only when it stands alone.
        if (!on.gst) o.currentFocus = &m_c->taxTypeFocusNode;
        auto* vat = new CustomDropDownList(
            QStringLiteral("Vat Type"),
            dropDownItems({QStringLiteral("Domestic"), QStringLiteral("Intra GCC"), QStringLiteral("Outside GCC")}),
            taxChoice, o);
        vat->setObjectName(QStringLiteral("vatType"));
        m_c->taxType.subscribe(vat, [this, vat] { vat->setValue(m_c->taxType.value()); });
        header->addWidget(new FormChildWithTitle(QStringLiteral("VAT"), vat), 2);
    }
    bodyColumn->addLayout(header);

    // The grid, and under it the document discount, in one scrolling part.
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* scrolled = pane.body;
    auto* scrolledColumn = pane.column;
    scrolledColumn->setContentsMargins(0, 0, 0, 12);
    m_lines = new QWidget;
    m_lines->setObjectName(QStringLiteral("returnLines"));
    scrolledColumn->addWidget(m_lines);
    auto* discount = new QLineEdit;
    discount->setObjectName(QStringLiteral("documentDiscount"));
    discount->setPlaceholderText(QStringLiteral("0"));
    discount->setFixedWidth(200);
    discount->setValidator(new QRegularExpressionValidator(decimalPattern(), discount));
    bindLineEdit(discount, &m_c->discountController);
    discount->installEventFilter(this);
    auto* discountBox = new QVBoxLayout;
    discountBox->setContentsMargins(12, 12, 12, 0);
    discountBox->addWidget(returnHeading(QStringLiteral("Discount Amount")));
    discountBox->addWidget(discount);
    scrolledColumn->addLayout(discountBox);
    scrolledColumn->addStretch(1);
    scroll->setWidget(scrolled);
    bodyColumn->addWidget(scroll, 1);
    // The subscription redraws the grid on later reports, and the direct call draws it the first
    // time. With no recorded lines that still gives the heads and the entry row.
    m_c->itemLines.subscribe(this, [this] { rebuildLines(); });
    rebuildLines();

    // Saving is a coroutine that is started and not awaited, so nothing here waits for it or acts
    // on its result.
    root->addWidget(new BottomTotalArea(m_c, [c] {
        if (c) fire(c->saveSaleHandler());
    }));
    new kemora::LoadingOverlay(m_c->isLoading, body);
    // The date takes the cursor once the screen is on show.
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

// Turns Down into a step forward and Up into a step back along the tab order, for the fields that
// install this filter. Returning true keeps the key from the field itself; other keys, Enter among
// them, pass through to the field's own handling.
bool AddSaleReturnLargescreenViewView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            focusNextPrevChild(key == Qt::Key_Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Makes one cell and binds it to the entry line's text or to the text of recorded line `index`. An
// empty focusKey leaves the cell without a focus node, so the Enter chain cannot reach it. Cells
// are named by row: "entry_" or, for the third line, "2_", followed by the key of the text.
QLineEdit* AddSaleReturnLargescreenViewView::lineCell(int row, int column, bool entry, int index, SaleLineText line,
                                                      const QString& focusKey, const QString& hint, bool editable) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(hint);
    edit->setObjectName(
        QStringLiteral("%1_%2").arg(entry ? QStringLiteral("entry") : QString::number(index), saleLineKey(line)));
    TextController* text = entry ? &saleEntryText(m_c->entryLine, line) : &m_c->lineForm.textOf(line, index);
    FocusNode* focus = focusKey.isEmpty()
                           ? nullptr
                           : (entry ? &m_c->entryLine.focus(focusKey) : &m_c->lineFields.focus(focusKey, index));
    bindLineEdit(edit, text, focus);
    edit->installEventFilter(this);
    edit->setReadOnly(!editable);
    // Read-only cells of a recorded line take no focus, so Tab and the arrow keys pass over them.
    // In the entry row the tax and subtotal cells remain Tab stops but do not take the cursor on a
    // click.
    if (!editable && (!entry || focusKey.isEmpty())) edit->setFocusPolicy(entry ? Qt::TabFocus : Qt::NoFocus);
    // The SKU is free text and plays no part as a number, so it gets neither the decimal pattern
    // nor the recalculation. Read-only cells need neither, since the user cannot type in them.
    if (editable && line != SaleLineText::sku) {
        edit->setValidator(new QRegularExpressionValidator(decimalPattern(), edit));
        // Left by Tab or a click as by Enter, the line is worked out again: never a stale figure.
        QPointer<AddSalesReturnController> c(m_c);
        // The entry row is not in itemLines, so -1 goes to the handler in place of an index; its
        // grid index would be one past the last recorded line.
        reworkWhenLeft(edit, [c, entry, index] {
            if (c) c->subTotalAmountHandler(entry, entry ? -1 : index);
        });
    }
    // Borderless cells: the entry row's filled with the theme colour at 10 %, a line's tinted while
    // it holds the cursor.
    const QString tint = withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb);
    edit->setFrame(false);
    // The tint is written with its alpha byte. Named without it, the colour would be opaque and
    // hide the 10 % effect.
    edit->setStyleSheet(entry ? QStringLiteral("QLineEdit { border: none; background: %1; }").arg(tint)
                              : QStringLiteral("QLineEdit { border: none; background: transparent; }"
                                               " QLineEdit:focus { background: %1; }")
                                    .arg(tint));
    m_grid->addWidget(edit, row, column);
    return edit;
}

// Recalculates first, so that the confirm step sees figures matching what was typed last. If the
// line is refused, the cursor stays where it is for correction. The add button and Enter in the
// entry row's discount cell both end here.
void AddSaleReturnLargescreenViewView::addEntryRow() {
    m_c->subTotalAmountHandler(true);
    if (!m_c->confirmAddProductHandler()) return;
    if (QWidget* f = window()->focusWidget()) f->clearFocus();
    QPointer<AddSalesReturnController> c(m_c);
    // A change of itemLines replaces every cell, so the cursor is asked for through the focus node
    // after a pause, not through a widget pointer that may be on its way out. The timer hangs on
    // the controller and its lambda uses nothing of this view.
    QTimer::singleShot(timing::scaled(200), m_c, [c] {
        if (c) c->entryLine.focus(QStringLiteral("skuFocusNode")).requestFocus();
    });
}

void AddSaleReturnLargescreenViewView::finishLineDiscount(int index) {
    m_c->subTotalAmountHandler(false, index);
    if (QWidget* f = window()->focusWidget()) f->clearFocus();
    QPointer<AddSalesReturnController> c(m_c);
    QTimer::singleShot(timing::scaled(200), m_c, [c, index] {
        if (!c) return;
        if (index + 1 < c->lineFields.size())
            c->lineFields.focus(QStringLiteral("skuFocusNode"), index + 1).requestFocus();
        else
            c->entryLine.focus(QStringLiteral("skuFocusNode")).requestFocus();
    });
}

void AddSaleReturnLargescreenViewView::rebuildLines() {
    // A widget holds one layout at a time, so the old grid has to go before a new one can be set.
    // Deleting a layout leaves the widgets in it alive, hence the loop that follows. On the first
    // run there is no layout and the delete does nothing.
    delete m_lines->layout();
    // Removal is deferred because a rebuild can start inside a click on one of these very widgets,
    // such as a line's remove button; deleting it at once would destroy it in the middle of its
    // own handler. Until the event loop gets to them, the old cells are still children of m_lines,
    // some with the same object names as the new ones.
    for (QWidget* w : m_lines->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->deleteLater();
    m_grid = new QGridLayout(m_lines);
    m_grid->setContentsMargins(12, 0, 12, 0);
    m_grid->setHorizontalSpacing(4);
    // Read once per rebuild, so heads, stretches and cells agree on whether the column exists. A
    // changed setting shows at the next rebuild.
    const bool mrp = mrpShown();
    QStringList heads{"SKU", "Item Name", "Qty"};
    if (mrp) heads << "Mrp";
    heads << "Price"
          << "Discount"
          << "Tax"
          << "SubTotal" << QString();
    // These lists must stay as long as heads, since stretch[i] is read for each head: nine entries
    // with MRP, eight without. The item name gets 5 parts of 21 with MRP and 5 of 19 without.
    const QList<int> stretch = mrp ? QList<int>{1, 5, 2, 2, 2, 2, 2, 3, 2} : QList<int>{1, 5, 2, 2, 2, 2, 3, 2};
    for (int i = 0; i < heads.size(); ++i) {
        QLabel* head = returnHeading(heads[i]);
        if (i + 1 == heads.size()) {
            // The action column is headed by the close symbol.
            head->setObjectName(QStringLiteral("actionsHead"));
            head->setPixmap(iconPixmap(IconKind::close, inkColor(), 16, head->devicePixelRatioF()));
        }
        m_grid->addWidget(head, 0, i);
        m_grid->setColumnStretch(i, stretch[i]);
    }
    QPointer<AddSalesReturnController> c(m_c);
    const int n = int(m_c->itemLines.size());
    // Runs once more than there are lines, and the last pass makes the entry row. Row 0 holds the
    // heads, so two recorded lines fill rows 1 and 2 and the entry row is row 3.
    for (int i = 0; i <= n; ++i) {
        const bool entry = i == n;
        const int row = i + 1;
        // Counted up as cells are placed, so without the MRP cell the following ones move one
        // column left, in step with the heads.
        int col = 0;
        QLineEdit* sku = nullptr;
        if (entry) {
            sku = lineCell(row, col++, true, i, SaleLineText::sku, QStringLiteral("skuFocusNode"),
                           QStringLiteral("SKU"), true);
            onSkuEntered(sku, this, m_c, QStringLiteral("qtyFocusNode"));
        } else {
            // A line's SKU cell holds nothing: it is a stop of the chain, hinted with the line's number.
            sku = new QLineEdit;
            sku->setObjectName(QStringLiteral("%1_sku").arg(i));
            sku->setPlaceholderText(QString::number(i + 1));
            sku->setFrame(false);
            sku->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; }"
                                              " QLineEdit:focus { background: %1; }")
                                   .arg(withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
            sku->installEventFilter(this);
            // This cell is bound to a focus node and to no text, so anything typed in it goes
            // nowhere.
            bindReturnFocus(sku, &m_c->lineFields.focus(QStringLiteral("skuFocusNode"), i));
            connect(sku, &QLineEdit::returnPressed, this, [c, i] {
                if (c) c->lineFields.focus(QStringLiteral("productFocusNode"), i).requestFocus();
            });
            m_grid->addWidget(sku, row, col++);
        }
        // Item Name: the entry row picks the product; a recorded line keeps its own.
        PickerBinding binding{.controller = entry ? &saleEntryText(m_c->entryLine, SaleLineText::productName)
                                                  : &m_c->lineForm.textOf(SaleLineText::productName, i),
                              .focusNode = entry ? &m_c->entryLine.focus(QStringLiteral("productFocusNode"))
                                                 : &m_c->lineFields.focus(QStringLiteral("productFocusNode"), i)};
        auto* product = ProductDropDownSearch(binding, [c, entry, i](const ProductModel& p) {
            if (!c) return;
            if (!entry) {
                snackbarV2(
                    AlertType::error,
                    QStringLiteral("Changing product is not allowed. Instead remove this line and add new line"));
                // The recorded name is written back over the picked one. The index is checked
                // because it dates from the build of the row, and a line without a product keeps
                // whatever text is there.
                if (i < c->itemLines.size() && c->itemLines.at(i).product)
                    c->lineForm.textOf(SaleLineText::productName, i)
                        .setText(c->itemLines.at(i).product->name.value_or(QString()));
                c->lineFields.focus(QStringLiteral("qtyFocusNode"), i).requestFocus();
                return;
            }
            // The lambda captures nothing and takes its values as parameters on purpose: a
            // coroutine keeps copies of its parameters, whereas captures would die with the
            // temporary lambda at the first suspension.
            fire([](QPointer<AddSalesReturnController> c, ProductModel p) -> QCoro::Task<> {
                co_await c->selectProductHandler(p);
                // The controller may have been destroyed during the wait, so it is tested again
                // before the cursor moves to the quantity.
                if (c) c->entryLine.focus(QStringLiteral("qtyFocusNode")).requestFocus();
            }(c, p));
        });
        product->setObjectName(
            QStringLiteral("%1_productName").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        m_grid->addWidget(product, row, col++);
        QLineEdit* qty = lineCell(row, col++, entry, i, SaleLineText::quantity, QStringLiteral("qtyFocusNode"),
                                  QStringLiteral("qty"), true);
        // Recalculates, then moves on. In the entry row the next stop is MRP when that column is
        // shown; in a recorded line MRP is read-only, so the cursor goes to the price either way.
        connect(qty, &QLineEdit::returnPressed, this, [c, entry, i, mrp] {
            if (!c) return;
            if (entry) {
                c->subTotalAmountHandler(true);
                c->entryLine.focus(mrp ? QStringLiteral("unitMrpFocusNode") : QStringLiteral("priceFocusNode"))
                    .requestFocus();
            } else {
                c->subTotalAmountHandler(false, i);
                c->lineFields.focus(QStringLiteral("priceFocusNode"), i).requestFocus();
            }
        });
        if (mrp) {
            // Editable in the entry row only. A recorded line's MRP gets no focus key and no Enter
            // step.
            QLineEdit* m =
                lineCell(row, col++, entry, i, SaleLineText::unitMrp,
                         entry ? QStringLiteral("unitMrpFocusNode") : QString(), QStringLiteral("MRP"), entry);
            if (entry) {
                // Digits and one point: the row writes the batch's MRP with its decimals.
                connect(m, &QLineEdit::returnPressed, this, [c] {
                    if (c) c->entryLine.focus(QStringLiteral("priceFocusNode")).requestFocus();
                });
            }
        }
        QLineEdit* price = lineCell(row, col++, entry, i, SaleLineText::unitPrice, QStringLiteral("priceFocusNode"),
                                    QStringLiteral("price"), true);
        connect(price, &QLineEdit::returnPressed, this, [c, entry, i] {
            if (!c) return;
            c->subTotalAmountHandler(entry, entry ? -1 : i);
            if (entry)
                c->entryLine.focus(QStringLiteral("discountFocusNode")).requestFocus();
            else
                c->lineFields.focus(QStringLiteral("discountFocusNode"), i).requestFocus();
        });
        QLineEdit* discount = lineCell(row, col++, entry, i, SaleLineText::lineDiscountAmount,
                                       QStringLiteral("discountFocusNode"), QStringLiteral("discount"), true);
        connect(discount, &QLineEdit::returnPressed, this, [this, entry, i] {
            if (entry)
                addEntryRow();
            else
                finishLineDiscount(i);
        });
        // Both cells are for display: their texts come from the bound line and the user cannot
        // edit them.
        lineCell(row, col++, entry, i, SaleLineText::itemTax, QString(), QStringLiteral("tax"), false);
        lineCell(row, col++, entry, i, SaleLineText::subTotal, QString(),
                 entry ? QStringLiteral("Subtotal") : QStringLiteral("subtotal"), false);
        auto* actions = new QHBoxLayout;
        actions->setSpacing(2);
        if (entry) {
            auto* note = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                           .iconColor = ThemeHelper::primaryColor(),
                                           .onTap =
                                               [c] {
                                                   if (c) c->setSellLineNoteHandler();
                                               },
                                           .icon = IconKind::edit,
                                           .iconsize = 15});
            note->setObjectName(QStringLiteral("noteButton"));
            note->setToolTip(QStringLiteral("Note"));
            actions->addWidget(note);
            auto* add = new IconButtonV2({.bgColor = QColor(0x2e, 0x9d, 0x4d),
                                          .iconColor = QColor(Qt::white),
                                          .onTap = [this] { addEntryRow(); },
                                          .icon = IconKind::add,
                                          .iconsize = 15});
            add->setObjectName(QStringLiteral("addLineButton"));
            add->setToolTip(QStringLiteral("Add"));
            actions->addWidget(add);
        } else {
            auto* remove = new RoundedIconButton(IconKind::minusCircle, {.iconColor = QColor(0xf6, 0x76, 0x1a),
                                                                         .circleColor = Qt::transparent,
                                                                         .iconSize = 20,
                                                                         .padding = 4,
                                                                         .onTap = [c, i] {
                                                                             if (c) c->removeProduct(i);
                                                                         }});
            remove->setObjectName(QStringLiteral("remove_%1").arg(i));
            remove->setToolTip(QStringLiteral("Remove"));
            actions->addWidget(remove);
        }
        // By now col stands at the last head, 8 with MRP and 7 without, so the buttons land under
        // the close symbol.
        m_grid->addLayout(actions, row, col);
    }
}

}  // namespace kemora::add_sales_return
