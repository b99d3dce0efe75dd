/*
 * Supplies the widgets and helpers from which purchase-side forms put together their wide tables,
 * narrow layouts and line sheets. Inputs are bound to the text controllers and focus nodes of a
 * `PurchaseLineForm`, which holds the data, and edits call back into its handlers. A table row is
 * either the entry row, kept in `staticProductLine`, or document line `index`, kept in
 * `productDependencies`; the `entry` flag picks between them. Several functions return a row still
 * open, for the caller to add to and install.
 */
#include "app/modules/purchases/kit/views/purchase_form_parts.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/purchases/kit/controllers/purchase_line_form.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/empty_result_animation.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/list_item_tile_cart.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/text_binding.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace kemora::purchases_kit {

// Empty when there is no session or its currency has no symbol, so callers can put it before a
// figure without a test.
QString formCurrencySymbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

// Cuts trailing zeros but keeps one decimal: 12.5 is written "12.500000" and becomes "12.5", 3
// becomes "3.0", and 0.1234567 is rounded to "0.123457".
QString decimalFigureText(double value) {
    // The fixed format matters, as it puts a decimal point in every finite figure. A format that
    // wrote 100 without one would have its zeros cut down to "1" below.
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith('0') && !text.endsWith(QStringLiteral(".0"))) text.chop(1);
    return text;
}

// Walks Qt's focus chain, which is a ring, and stops when it is back at `from`. Controls that are
// hidden, disabled or not reachable by Tab are passed over; if no other is left, focus stays where
// it is. `from` must not be null.
void focusNextControl(QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The layouts are passed as functions and copied into the gate's own builder, so neither is built
// here and both may be called after this returns.
void gatedFormPage(QWidget* page, PurchaseLineForm* form, const std::function<QStringList(bool)>& permissions,
                   const std::function<QWidget*()>& large, const std::function<QWidget*()>& small) {
    // The question only where there is a form to lose: the "Access Denied" page leaves at once.
    askBeforeLeaving(page);
    gateByEditMode(page, form->isEdit, permissions,
                   [large, small] { return new ResponsiveWidget(large, nullptr, small); });
}

// Returns the row without a parent and the title without text: the caller installs the one and
// fills the other. The stretch at the end keeps arrow and title to the left.
FormTitleBar formTitleBar(const QString& titleName) {
    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 8, 12, 8);
    top->addWidget(formBackArrow());
    auto* title = new QLabel;
    title->setObjectName(titleName);
    title->setStyleSheet("font-size: 18px; font-weight: 600;");
    top->addWidget(title);
    top->addStretch(1);
    return {top, title};
}

// The field shows and edits `text` through the binding, so the controller and the focus node must
// live as long as the field does.
QLineEdit* formTextField(const QString& name, TextController* text, FocusNode* focus) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    bindLineEdit(e, text, focus);
    return e;
}

QLineEdit* formDateField(const QString& name, TextController* text, FocusNode* focus) {
    QLineEdit* e = formTextField(name, text, focus);
    keepDateText(e);
    return e;
}

// The binding carries the visible text and the focus order, while the choice itself goes to the
// form's `selectedSupplier`. The two account groups at the end limit what is offered to debtors
// and creditors.
QWidget* supplierPicker(PurchaseLineForm* form, TextController* text, FocusNode* focus, FocusNode* next,
                        const QString& name) {
    QPointer<PurchaseLineForm> g(form);
    auto* supplier = CustomerDropDownSearch(PickerBinding{text, focus, next},
                                            [g](const AccountModel& a) {
                                                if (g) g->selectedSupplier.set(a);
                                            },
                                            {"sundry-debtors", "sundry-creditors"});
    supplier->setObjectName(name);
    return supplier;
}

QPushButton* newSupplierButton(PurchaseLineForm* form, TextController* supplierText) {
    auto* button = new IconPushButton(IconKind::userAdd, QStringLiteral("New Supplier"), 20);
    button->setFramed();
    button->setObjectName("newSupplierButton");
    QPointer<PurchaseLineForm> g(form);
    // The picker takes no part in this choice, so both its text and `selectedSupplier` are set
    // here; setting one alone would leave the shown name and the stored supplier apart.
    QObject::connect(button, &QPushButton::clicked, button, [g, supplierText] {
        // The accounts' own new-account dialog, for a creditor.
        accounts_kit::addAccountDialog(QStringLiteral("sundry-creditors"), [g, supplierText](const AccountModel& a) {
            // This test stands for `supplierText` as well, which is a plain pointer: the
            // controller has to live as long as the form. The dialog can answer after the form is
            // closed.
            if (!g) return;
            supplierText->setText(a.name.value_or(QString()));
            g->selectedSupplier.set(a);
        });
    });
    return button;
}

// Puts date, reference and supplier in one row and hands the row back open, so a form can add its
// own fields after them. The date's stretch is fixed at 2; the other two shares come from `f`.
SupplierHeader supplierHeader(PurchaseLineForm* form, const SupplierHeaderFields& f, QObject* owner,
                              const std::function<void()>& next) {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 0, 12, 8);
    row->setSpacing(12);
    QLineEdit* date = formDateField(f.dateName, f.date, f.dateFocus);
    row->addWidget(titledField("Date", date, true), 2);
    QLineEdit* refNo = formTextField("refNo", f.refNo, f.refNoFocus);
    row->addWidget(titledField("Ref. No", refNo), f.refNoStretch);
    // Enter in either field runs the caller's `next`, copied into each connection. `owner` is the
    // context, so the links end with it even if a field lives longer.
    for (QLineEdit* e : {date, refNo}) QObject::connect(e, &QLineEdit::returnPressed, owner, [next] { next(); });
    QWidget* supplier = supplierPicker(form, f.supplier, f.supplierFocus, f.afterSupplier, f.supplierName);
    row->addWidget(titledField("Supplier", supplier, true), f.supplierStretch);
    return {header, row};
}

// The empty title gives the buttons the same titled frame as the fields beside them.
QWidget* supplierProductButtons(PurchaseLineForm* form, TextController* supplierText) {
    auto* buttons = new QWidget;
    auto* b = new QHBoxLayout(buttons);
    b->setContentsMargins(0, 0, 0, 0);
    b->addWidget(newSupplierButton(form, supplierText));
    b->addWidget(newProductButton());
    return titledField(QString(), buttons);
}

// Does nothing without a navigator. The pushed page's result is not waited for, so a caller gets
// control back before the product form is closed.
void openProductForm() {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(QStringLiteral("/add-product"));
        Q_UNUSED(task);
    }
}

QPushButton* newProductButton() {
    auto* button = new IconPushButton(IconKind::addBox, QStringLiteral("New Product"), 20);
    button->setFramed();
    button->setObjectName("newProductButton");
    QObject::connect(button, &QPushButton::clicked, button, &openProductForm);
    return button;
}

QWidget* formLocationDropDown(PurchaseLineForm* form, const QString& name) {
    LocationDropDownOptions o;
    // A location without an id counts as none chosen, so the list then opens without a preselected
    // entry.
    if (form->selectedLocation.value().id) o.selected = form->selectedLocation.value();
    QPointer<PurchaseLineForm> g(form);
    auto* location = LocationDropDown(
        [g](const LocationModel& l, FocusNode*) {
            // A row without an id is ignored, which keeps the form's last real location instead of
            // replacing it with a blank one.
            if (g && l.id) g->selectedLocation.set(l);
        },
        o);
    location->setObjectName(name);
    return location;
}

// The list and the form's `gstType` follow each other: a choice sets the type, and a change of the
// type from elsewhere moves the list. The empty value stands for "Non Tax".
CustomDropDownList* formTaxList(PurchaseLineForm* form, FocusNode* focus, const QString& name,
                                const QStringList& values, const std::function<void()>& chosen) {
    QList<DropDownItem> items{{QString(), QStringLiteral("Non Tax")}};
    for (const QString& v : values) items << DropDownItem{v, v};
    DropDownOptions o;
    // The type is preselected if `values` offers it; an empty or unlisted one leaves
    // `initialvalue` unset.
    if (!form->gstType.value().isEmpty() && values.contains(form->gstType.value()))
        o.initialvalue = form->gstType.value();
    o.currentFocus = focus;
    QPointer<PurchaseLineForm> g(form);
    auto* list = new CustomDropDownList(
        QStringLiteral("Tax Type"), items,
        [g, chosen](const QString& value, FocusNode*) {
            if (!g) return;
            // Set before `chosen` runs, so that a recalculation there reads the new type.
            g->gstType.set(value);
            if (chosen) chosen();
        },
        o);
    list->setObjectName(name);
    // Subscribed with the list as owner. A type that is not among `values` is shown as the empty
    // row, "Non Tax".
    form->gstType.subscribe(list, [g, list, values] {
        if (g) list->setValue(values.contains(g->gstType.value()) ? g->gstType.value() : QString());
    });
    return list;
}

// The overlay is a child of the scroll area, which therefore owns it, and follows `busy`, a
// reference that has to outlive it.
QWidget* formLoadingOverlay(QScrollArea* scroll, const Rx<bool>& busy, const QString& name) {
    auto* overlay = new LoadingOverlay(busy, scroll);
    overlay->setObjectName(name);
    return overlay;
}

// Order and stretch have to match the cells of a row, or heads and figures drift apart: the number
// has 1 as in lineRowStart(), and each of the six figures 2 as in lineCells(). With `mrp` and an
// action stretch of 1 the shares add up to 20.
LineColumns pricedLineColumns(bool mrp, int actionStretch) {
    LineColumns cols{{"Sn", 1},
                     {"SKU", 2},
                     {"Item", 4},
                     {"Qty", 2},
                     {"Unit Cost (Before Tax)", 2},
                     {"Unit Cost (Inc Tax)", 2},
                     {"Line Total", 2}};
    if (mrp) cols.append({"MRP", 2});
    cols.append({"Unit Selling Price (inc.tax)", 2});
    cols.append({"", actionStretch});
    return cols;
}

// The row decides both name and binding: the entry row's cell is called "entry_" plus the key, the
// third line's "2_" plus the key. `index` plays no part in the entry row's name or focus.
QLineEdit* lineAmountCell(PurchaseLineForm* form, bool entry, int index, PurchaseLineText line, const QString& focusKey,
                          const QString& hint) {
    auto* e = new QLineEdit;
    e->setObjectName(
        QStringLiteral("%1_%2").arg(entry ? QStringLiteral("entry") : QString::number(index), purchaseLineKey(line)));
    e->setPlaceholderText(hint);
    e->setAlignment(Qt::AlignCenter);
    TextController* text = &form->rowText(entry, index, line);
    // An empty key means that the cell gets no focus node, as for the read-only line total.
    FocusNode* focus = focusKey.isEmpty() ? nullptr
                                          : (entry ? &form->staticProductLine.focus(focusKey)
                                                   : &form->productDependencies.focus(focusKey, index));
    bindLineEdit(e, text, focus);
    keepDecimalText(e);
    if (entry) e->setStyleSheet("background: rgba(31, 111, 235, 26);");
    return e;
}

// Starts a row with its number and leaves `cells` open for the rest. Names count from 0 and the
// shown number from 1: the line at index 2 shows 3, and with `namedNumber` its label is called
// "2_sn". The entry row shows "#".
LineRowStart lineRowStart(bool entry, int index, const LineRowOptions& options) {
    LineRowStart start;
    start.row = new QWidget;
    start.row->setObjectName(entry ? QStringLiteral("entryRow") : options.linePrefix + QString::number(index));
    start.cells = new QHBoxLayout(start.row);
    start.cells->setContentsMargins(0, 0, 0, 0);
    start.cells->setSpacing(4);
    auto* number = new QLabel(entry ? QStringLiteral("#") : QString::number(index + 1));
    if (options.namedNumber) number->setObjectName((entry ? QStringLiteral("entry") : QString::number(index)) + "_sn");
    number->setAlignment(Qt::AlignCenter);
    start.cells->addWidget(number, 1);
    return start;
}

// Typing in one of `figures` reworks the line from the cost before tax; typing in `costIncTax`
// goes through the conversion handler instead. The link is textEdited, which Qt emits for the
// user's typing and not for setText(), so figures written back by a handler do not set off another
// round. Entries of `figures` may be null, `costIncTax` may not.
void reworkLineOnEdit(PurchaseLineForm* form, QObject* owner, bool entry, int index, const QList<QLineEdit*>& figures,
                      QLineEdit* costIncTax) {
    auto recompute = [form, entry, index](const QString& text) {
        // A field emptied on the way to a new figure is left alone, so the line keeps its last
        // result until a digit is typed.
        if (!text.isEmpty()) form->subTotalAmountHandler(entry, index);
    };
    for (QLineEdit* figure : figures)
        if (figure) QObject::connect(figure, &QLineEdit::textEdited, owner, recompute);
    QObject::connect(costIncTax, &QLineEdit::textEdited, owner, [form, entry, index](const QString& text) {
        if (!text.isEmpty()) form->convertIncExcAmountHandler(entry, index);
    });
}

// Choosing a product means two things: in the entry row it is given to `selectNew`, in a document
// line it replaces that line's product through editProduct(). `selectNew` is thus needed for the
// entry row alone. The binding leads on to the row's quantity.
QWidget* lineProductPicker(PurchaseLineForm* form, bool entry, int index,
                           std::function<void(const ProductModel&)> selectNew, const QString& hintText) {
    TextController* name = &form->rowText(entry, index, PurchaseLineText::productName);
    ServerPickerOptions options;
    // Set just when there is a text, so that an empty `hintText` leaves the picker's own default
    // in place.
    if (!hintText.isEmpty()) options.hintText = hintText;
    auto* item = ProductDropDownSearch(
        PickerBinding{name, &lineFocus(form, entry, index, "productFocusNode"),
                      &lineFocus(form, entry, index, "qtyFocusNode")},
        [form, entry, index, selectNew](const ProductModel& p) {
            if (entry)
                selectNew(p);
            else
                form->editProduct(p, index);
        },
        options);
    item->setObjectName((entry ? QStringLiteral("entry") : QString::number(index)) + QStringLiteral("_item"));
    return item;
}

// For a document line `index` must be valid; the entry row ignores it. The key has to be one that
// a cell of the row is bound to, or asking for focus moves nothing.
FocusNode& lineFocus(PurchaseLineForm* form, bool entry, int index, const QString& key) {
    return entry ? form->staticProductLine.focus(key) : form->productDependencies.focus(key, index);
}

// Read-only but still bound, so it follows the form when the product changes. Without a focus
// policy, Tab and clicks pass it by.
QLineEdit* lineSkuCell(PurchaseLineForm* form, bool entry, int index) {
    auto* sku = new QLineEdit;
    sku->setObjectName(QStringLiteral("%1_sku").arg(entry ? QStringLiteral("entry") : QString::number(index)));
    sku->setReadOnly(true);
    sku->setFocusPolicy(Qt::NoFocus);
    bindLineEdit(sku, &form->rowText(entry, index, PurchaseLineText::sku));
    return sku;
}

// The note under the total is created empty; lineCells() fills it. Total and note share a box
// without margins, so they take one column of the table.
LineTotalCell lineTotalCell(PurchaseLineForm* form, bool entry, int index) {
    LineTotalCell cell;
    cell.total = lineAmountCell(form, entry, index, PurchaseLineText::lineTotal, QString(), "0");
    cell.total->setReadOnly(true);
    cell.total->setFocusPolicy(Qt::NoFocus);
    cell.note = new QLabel;
    cell.note->setStyleSheet("color: grey; font-size: 11px;");
    cell.note->setAlignment(Qt::AlignCenter);
    cell.box = new QWidget;
    auto* tv = new QVBoxLayout(cell.box);
    tv->setContentsMargins(0, 0, 0, 0);
    tv->setSpacing(0);
    tv->addWidget(cell.total);
    tv->addWidget(cell.note);
    return cell;
}

// Takes any text as it stands; discountFreightRow() adds the limit to decimals for its two fields.
QLineEdit* adjustmentField(const QString& name, TextController* text, FocusNode* focus) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setPlaceholderText("0");
    e->setFixedWidth(200);
    bindLineEdit(e, text, focus);
    return e;
}

FormAdjustments discountFreightRow(TextController* discount, FocusNode* discountFocus, TextController* freight,
                                   FocusNode* freightFocus, QObject* owner, const std::function<void()>& next) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 12, 0, 0);
    // The reference to `next` is good for this function's length, which is all the helper needs.
    // The connection below outlasts it and therefore copies `next`.
    auto field = [owner, &next](const QString& name, TextController* text, FocusNode* focus) {
        QLineEdit* e = adjustmentField(name, text, focus);
        keepDecimalText(e);
        QObject::connect(e, &QLineEdit::returnPressed, owner, [next] { next(); });
        return e;
    };
    row->addWidget(titledField("Discount Amount", field("discountAmount", discount, discountFocus)));
    row->addWidget(titledField("Freight Charges", field("freightCharges", freight, freightFocus)));
    return {box, row};
}

// The closing stretch keeps the two fields to the left. A form that wants more in the row calls
// discountFreightRow() and adds to it first.
QWidget* discountFreightBox(TextController* discount, FocusNode* discountFocus, TextController* freight,
                            FocusNode* freightFocus, QObject* owner, const std::function<void()>& next) {
    FormAdjustments a = discountFreightRow(discount, discountFocus, freight, freightFocus, owner, next);
    a.row->addStretch(1);
    return a.box;
}

// Multiplies quantity by cost before tax: 3 at 12.5 gives 37.5. A document line that no longer
// exists gives no value, so a late redraw can tell "gone" from zero. The entry row gives a value
// in either case.
std::optional<double> lineCostBeforeTax(PurchaseLineForm* form, bool entry, int index) {
    if (!entry && index >= form->productDependencies.size()) return std::nullopt;
    TextController& q =
        entry ? form->entryText(PurchaseLineText::quantity) : form->lineText(PurchaseLineText::quantity, index);
    TextController& c = entry ? form->entryText(PurchaseLineText::unitCostBeforeTax)
                              : form->lineText(PurchaseLineText::unitCostBeforeTax, index);
    return getDoubleFromInputController(q) * getDoubleFromInputController(c);
}

// Builds a row's figure cells, keeps the note under its total up to date and links the cells by
// Enter. `options.noteOn` and `options.noteText` are used without a test and must be set;
// `onEnter` may be empty. `form` is captured plainly, so `owner` must not outlive it.
LineCells lineCells(PurchaseLineForm* form, QHBoxLayout* cells, QObject* owner, bool entry, int index,
                    const LineCellOptions& options) {
    LineCells out;
    out.quantity = lineAmountCell(form, entry, index, PurchaseLineText::quantity, "qtyFocusNode", "1");
    out.cost = lineAmountCell(form, entry, index, PurchaseLineText::unitCostBeforeTax, "unitCostFocusNode", "0");
    out.costIncTax = lineAmountCell(form, entry, index, PurchaseLineText::unitCostIncTax, "unitCostIncFocusNode", "0");
    out.total = lineTotalCell(form, entry, index);
    QLabel* note = out.total.note;
    // The note is worked out again at a redraw only when its row's quantity or cost before tax (all
    // it reads) changed since: a line added to a long table does not work every row's note out again.
    auto stale = std::make_shared<bool>(true);
    for (PurchaseLineText t : {PurchaseLineText::quantity, PurchaseLineText::unitCostBeforeTax})
        form->rowText(entry, index, t).text.subscribe(note, [stale] { *stale = true; });
    auto redrawNote = [note, text = options.noteText, stale] {
        if (!*stale) return;
        *stale = false;
        // No answer leaves the former note standing.
        if (const std::optional<QString> t = text()) note->setText(*t);
    };
    options.noteOn->subscribe(note, redrawNote);
    // The flag starts out true, so this first call does write the note.
    redrawNote();
    if (options.mrp) out.mrp = lineAmountCell(form, entry, index, PurchaseLineText::unitMrp, "unitMrpFocusNode", "0");
    if (options.price)
        out.price = lineAmountCell(form, entry, index, PurchaseLineText::unitPrice, "unitPriceFocusNode", "0");
    // The cells go in by the order of pricedLineColumns(): quantity, two costs, total, then MRP
    // and price if the form has them.
    cells->addWidget(out.quantity, 2);
    cells->addWidget(out.cost, 2);
    cells->addWidget(out.costIncTax, 2);
    cells->addWidget(out.total.box, 2);
    if (out.mrp) cells->addWidget(out.mrp, 2);
    if (out.price) cells->addWidget(out.price, 2);

    // Each cell with the focus key of the one Enter moves on to (none: the last cell).
    QList<std::pair<LineCell, QLineEdit*>> chain{
        {LineCell::quantity, out.quantity}, {LineCell::cost, out.cost}, {LineCell::costIncTax, out.costIncTax}};
    // Leaving out absent cells makes the links close up: without an MRP cell, Enter in the cost
    // with tax goes straight to the price. The total is read-only and so not in the chain.
    if (out.mrp) chain.append({LineCell::mrp, out.mrp});
    if (out.price) chain.append({LineCell::price, out.price});
    // The keys must be the ones given to lineAmountCell() above; a different one would send Enter
    // to a focus node that no cell here is bound to.
    auto focusKeyOf = [](LineCell cell) {
        switch (cell) {
            case LineCell::quantity:
                return QStringLiteral("qtyFocusNode");
            case LineCell::cost:
                return QStringLiteral("unitCostFocusNode");
            case LineCell::costIncTax:
                return QStringLiteral("unitCostIncFocusNode");
            case LineCell::mrp:
                return QStringLiteral("unitMrpFocusNode");
            case LineCell::price:
                return QStringLiteral("unitPriceFocusNode");
        }
        return QString();
    };
    for (int i = 0; i < chain.size(); ++i) {
        const LineCell cell = chain[i].first;
        const QString next = i + 1 < chain.size() ? focusKeyOf(chain[i + 1].first) : QString();
        // `onEnter` runs before the focus moves, so a form can rework the line first. In the last
        // cell `next` is empty and `onEnter` is all that happens, which leaves the end of the row
        // to the form.
        QObject::connect(chain[i].second, &QLineEdit::returnPressed, owner,
                         [form, entry, index, cell, next, onEnter = options.onEnter] {
                             if (onEnter) onEnter(cell);
                             if (!next.isEmpty()) lineFocus(form, entry, index, next).requestFocus();
                         });
    }
    return out;
}

// One click function serves both kinds of row and tells them apart by `entry`. The index is fixed
// when the button is made, so the rows have to be rebuilt when lines move up. An unframed button
// takes no focus, which keeps it out of the Tab order.
QPushButton* lineActionButton(bool entry, int index, bool marked, QObject* owner,
                              const std::function<void(bool, int)>& clicked) {
    // The entry row's tick adds the line (green), a line's button removes it (orange).
    auto* action = new IconPushButton(entry ? IconKind::check : IconKind::minusCircle,
                                      entry ? QStringLiteral("Add") : QStringLiteral("Remove"), 20,
                                      entry ? QColor(0x2f9e44) : QColor(0xf08c00));
    action->setObjectName(entry ? QStringLiteral("confirmLineButton") : QStringLiteral("removeLine_%1").arg(index));
    if (marked)
        action->setFramed();
    else
        action->setFocusPolicy(Qt::NoFocus);
    QObject::connect(action, &QPushButton::clicked, owner, [clicked, entry, index] { clicked(entry, index); });
    return action;
}

// Moves from a row to the same cell of the next one, and from the last line to the entry row. With
// 3 lines, index 1 leads to index 2, and index 2 to the entry row; the entry row leads back to
// itself.
void focusFollowingLine(QObject* view, PurchaseLineForm* form, bool entry, int index, const QString& key) {
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    QPointer<PurchaseLineForm> guard(form);
    // The number of lines is read when the timer fires, so a line added or removed meanwhile is
    // counted. The timer belongs to `view` and is dropped with it.
    QTimer::singleShot(timing::scaled(200), view, [guard, entry, index, key] {
        if (!guard) return;
        const bool last = entry || index + 1 >= guard->productDependencies.size();
        FocusNode& next = last ? guard->staticProductLine.focus(key) : guard->productDependencies.focus(key, index + 1);
        next.requestFocus();
    });
}

// The tile edits the form's own quantity text, so `index` must be a present line when it is built.
// `options.subtitle` is called at once and has to be set.
QWidget* lineTile(PurchaseLineForm* form, int index, const LineTileOptions& options) {
    kemora::CartListItemTileOptions o;
    o.title = options.title;
    o.subtitle = options.subtitle();
    o.index = index;
    o.quantityController = &form->lineText(PurchaseLineText::quantity, index);
    o.onIncrement = options.increment;
    o.onDecrement = options.decrement;
    o.onTap = options.tap;
    auto* tile = new kemora::CartListItemTile(o);
    tile->setObjectName(QStringLiteral("%1_%2").arg(options.name).arg(index));
    // The quantity can then be changed by the tile's steppers but not typed.
    if (options.stepOnly && tile->quantityField()) tile->quantityField()->setEnabled(false);
    if (options.subtitleOn) {
        QPointer<kemora::CartListItemTile> t(tile);
        options.subtitleOn->subscribe(tile, [form, t, index, subtitle = options.subtitle] {
            // The line may be gone before its tile is; without the range test `subtitle` would be
            // asked about a line that no longer exists.
            if (!t || index >= form->productDependencies.size()) return;
            for (QLabel* l : t->findChildren<QLabel*>())
                if (l != t->titleLabel() && l->objectName() == QLatin1String("cartTileSubtitle"))
                    l->setText(subtitle());
        });
    }
    return tile;
}

// Two categories give three entries: "All" with the value "all", then the two by id. A category
// without id or name gets an empty text in that place.
QList<DropDownItem> searchCategoryItems() {
    QList<DropDownItem> items{{QStringLiteral("all"), QStringLiteral("All")}};
    // The session's product categories follow "All" (none while its product list is not registered).
    Registry& r = Registry::instance();
    if (r.isRegistered<InventryController>())
        for (const CategoryModel& cat : r.find<InventryController>()->categories.value())
            items.append({cat.id.value_or(QString()), cat.name.value_or(QString())});
    return items;
}

// Returns the column for the tiles, or null when a spinner or the "No Products Found" block took
// its place, so the caller must test it before adding. Loading is asked first: an empty list that
// is still being fetched shows the spinner.
QVBoxLayout* productResultsColumn(QVBoxLayout* body, bool loading, bool empty, const QString& listName,
                                  int bottomMargin) {
    if (loading) {
        body->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        return nullptr;
    }
    if (empty) {
        body->addWidget(emptyResultBlock(QStringLiteral("No Products Found"), QStringLiteral("noProducts")), 1,
                        Qt::AlignCenter);
        return nullptr;
    }
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* column = pane.column;
    list->setObjectName(listName);
    column->setContentsMargins(12, 0, 12, bottomMargin);
    column->setSpacing(10);
    body->addWidget(scroll, 1);
    return column;
}

// The title is made without text and the row is handed back, so a form sets its own title and can
// add buttons to the right.
MobileBar mobileBar(const QString& name) {
    MobileBar out;
    out.bar = new QWidget;
    out.bar->setObjectName(name);
    out.bar->setAttribute(Qt::WA_StyledBackground);
    // The id selector holds the colour to the bar itself; a bare rule would also be inherited by
    // the arrow and the title.
    out.bar->setStyleSheet('#' + name + " { background: palette(button); }");
    out.row = new QHBoxLayout(out.bar);
    out.row->setContentsMargins(8, 8, 8, 8);
    out.row->addWidget(formBackArrow());
    out.title = new QLabel;
    out.title->setAlignment(Qt::AlignCenter);
    out.title->setStyleSheet("font-size: 17px; font-weight: 600;");
    out.row->addWidget(out.title, 1);
    return out;
}

// The wide "field" is a button drawn like an input: nothing is typed here. It and the round plus
// both run `openSearch`, with `owner` as context.
QHBoxLayout* mobileSearchStrip(QWidget* owner, const QString& prefix, const std::function<void()>& openSearch) {
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(6, 6, 6, 6);
    auto* search = new QPushButton(QStringLiteral("Search product.."));
    search->setIcon(makeIcon(IconKind::search, QColor(Qt::gray), 18));
    search->setObjectName(prefix + "SearchBar");
    search->setStyleSheet(
        "text-align: left; color: grey; padding: 10px; border: 1px solid palette(mid); border-radius: 8px;");
    QObject::connect(search, &QPushButton::clicked, owner, openSearch);
    searchRow->addWidget(search, 1);
    auto* plus = new IconPushButton(IconKind::add, QStringLiteral("Add product"), 22, QColor(Qt::white));
    plus->setObjectName(prefix + "AddProduct");
    plus->setFixedSize(40, 40);
    plus->setStyleSheet("QPushButton { background: #1f6feb; border: none; border-radius: 20px; }");
    QObject::connect(plus, &QPushButton::clicked, owner, openSearch);
    searchRow->addWidget(plus);
    return searchRow;
}

// Hands back two things: the scroll area as result and the column for the tiles through `tiles`,
// which must not be null.
QScrollArea* mobileTileList(const QString& prefix, QVBoxLayout** tiles) {
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    *tiles = pane.column;
    list->setObjectName(prefix + "Tiles");
    (*tiles)->setContentsMargins(0, 0, 0, 0);
    (*tiles)->setSpacing(0);
    // Qt wants the content's layout in place before this call, as it is here; tiles added to that
    // layout later still show.
    scroll->setWidget(list);
    return scroll;
}

// Total and Save share the width 3 to 2 without a gap: a 400 wide bar gives them 240 and 160. The
// caller fills in `total` and connects `save`; neither is done here.
MobileFoot mobileFoot(const QString& prefix) {
    MobileFoot foot;
    foot.bar = new QWidget;
    foot.bar->setFixedHeight(56);
    auto* b = new QHBoxLayout(foot.bar);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(0);
    auto* totals = new QWidget;
    const QString name = prefix + "MobileTotal";
    totals->setObjectName(name);
    totals->setAttribute(Qt::WA_StyledBackground);
    totals->setStyleSheet('#' + name + " { background: palette(alternate-base); border-top: 1px solid palette(mid); }");
    auto* tv = new QVBoxLayout(totals);
    tv->setContentsMargins(12, 4, 12, 4);
    tv->setSpacing(0);
    tv->addWidget(new QLabel(QStringLiteral("Total: ")));
    foot.total = new QLabel;
    foot.total->setObjectName("grandTotal");
    foot.total->setStyleSheet("font-size: 18px; font-weight: 700;");
    tv->addWidget(foot.total);
    b->addWidget(totals, 3);
    foot.save = new QPushButton(QStringLiteral("Save"));
    foot.save->setObjectName("saveButton");
    foot.save->setMinimumHeight(56);
    foot.save->setStyleSheet("background: #1f6feb; color: white; font-size: 16px; border: none;");
    b->addWidget(foot.save, 2);
    return foot;
}

// Returns the titled box for the sheet's layout and the input itself for the caller's Enter links.
// The input is bound to the form's line, so the form has each typed figure at once, before Save.
std::pair<QWidget*, QLineEdit*> sheetAmountField(PurchaseLineForm* form, int index, const QString& title,
                                                 PurchaseLineText text, const QString& name, const QString& focusKey,
                                                 const QString& hint, bool readOnly) {
    auto* e = new QLineEdit;
    e->setObjectName(QStringLiteral("sheet_%1").arg(name));
    e->setPlaceholderText(hint);
    bindLineEdit(e, &form->lineText(text, index),
                 focusKey.isEmpty() ? nullptr : &form->productDependencies.focus(focusKey, index));
    keepDecimalText(e);
    e->setReadOnly(readOnly);
    if (readOnly) e->setFocusPolicy(Qt::NoFocus);
    // Left by Tab or a click as by Enter, the line is worked out again (from the cost with tax when
    // that was typed): the sheet and the form never hold a stale figure.
    if (!readOnly) {
        QPointer<PurchaseLineForm> guard(form);
        // Chooses which figure leads: a typed cost with tax has the cost before tax worked out
        // from it, while the other fields start from the cost before tax.
        const bool fromIncTax = text == PurchaseLineText::unitCostIncTax;
        reworkWhenLeft(e, [guard, index, fromIncTax] {
            if (!guard) return;
            if (fromIncTax)
                guard->convertIncExcAmountHandler(false, index);
            else
                guard->subTotalAmountHandler(false, index);
        });
    }
    return std::make_pair(titledField(title, e), e);
}

// Cancel goes back by itself. Save just runs `save`, so closing the sheet is up to that function.
QWidget* sheetButtons(const std::function<void()>& save, bool sized) {
    auto* buttons = new QWidget;
    // A line sheet's fields write through to the form's line: closing the sheet drops nothing typed
    // (the form itself asks before it is left).
    Navigator::setNothingToLose(buttons);
    auto* h = new QHBoxLayout(buttons);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName("sheetCancel");
    auto* ok = new QPushButton(QStringLiteral("Save"));
    ok->setObjectName("sheetSave");
    // The two share the sheet's width (200 each at most): a 400-wide window has less than 400.
    if (sized) {
        for (QPushButton* b : {cancel, ok}) {
            b->setFixedHeight(45);
            b->setMaximumWidth(200);
        }
    }
    QObject::connect(cancel, &QPushButton::clicked, cancel, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    QObject::connect(ok, &QPushButton::clicked, ok, [save] { save(); });
    h->addWidget(cancel);
    h->addWidget(ok);
    return buttons;
}

// Fills the table afresh: heads in row 0, payment `i` in row `i + 1`. With no payments the heads
// remain. `look.amountText` has to be set as soon as there is a line, and an amount that is
// missing is shown as 0.
void fillPaymentTable(QGridLayout* table, QObject* context, const QList<TransactionModel>& lines,
                      const PaymentTableLook& look, const std::function<void(int)>& onRemove) {
    // A refill can be set off by a click on one of the old Remove buttons, so these must outlive
    // the call.
    deleteLayoutRowsLater(table);
    const QStringList heads{"S/n", "Account", "Amount", look.removeHead};
    for (int col = 0; col < heads.size(); ++col) {
        auto* h = new QLabel(heads[col]);
        h->setAlignment(Qt::AlignCenter);
        const QString ground = look.tableHeadColor ? ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)
                                                   : QStringLiteral("palette(alternate-base)");
        h->setStyleSheet(
            col == 3 && look.orangeRemoveHead
                ? QStringLiteral("color: #f08c00; background: %1; padding: 6px; font-weight: 600;").arg(ground)
                : QStringLiteral("background: %1; padding: 6px; font-weight: 600;").arg(ground));
        // A QLabel holds either text or a picture, so the icon takes the place of the `removeHead`
        // text set above.
        if (col == 3 && look.removeHeadIcon != IconKind::none) {
            h->setObjectName(QStringLiteral("removePaymentHead"));
            h->setPixmap(makeIcon(look.removeHeadIcon, QColor(0xf08c00), 18).pixmap(18, 18));
        }
        table->addWidget(h, 0, col);
    }
    for (int i = 0; i < lines.size(); ++i) {
        const TransactionModel& line = lines.at(i);
        auto* n = new QLabel(QString::number(i + 1));
        n->setAlignment(Qt::AlignCenter);
        auto* name = new QLabel(line.name.value_or(QString()));
        name->setObjectName(QStringLiteral("paymentLineName_%1").arg(i));
        auto* amount = new QLabel(look.amountText(line.amount.value_or(0.0)));
        amount->setAlignment(Qt::AlignCenter);
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removePaymentLine_%1").arg(i));
        // Without an icon the button shows `removeGlyph` as its text.
        if (look.removeIcon != IconKind::none) {
            remove->setIcon(makeIcon(look.removeIcon, QColor(0xf08c00), 18));
            remove->setIconSize(QSize(18, 18));
            remove->setAutoRaise(true);
            remove->setToolTip(QStringLiteral("Remove"));
        } else {
            remove->setText(look.removeGlyph);
        }
        remove->setStyleSheet("color: #f08c00;");
        // `i` is the payment's place at this filling. After removing the first of three, the old
        // second one is at 0, so the table has to be filled again after each change.
        QObject::connect(remove, &QToolButton::clicked, context, [onRemove, i] { onRemove(i); });
        table->addWidget(n, i + 1, 0);
        table->addWidget(name, i + 1, 1);
        table->addWidget(amount, i + 1, 2);
        table->addWidget(remove, i + 1, 3, Qt::AlignCenter);
    }
}

}  // namespace kemora::purchases_kit
