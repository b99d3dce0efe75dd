/*
 * Builds the editors that open over the point of sale: one for a cart line, one for the discount
 * of the whole bill and one for saving an order. Their inputs are written to the controller as
 * they change, so closing a window, even with Escape, does not roll anything back. The two price
 * summaries are read back from the controller whenever its refreshTrigger fires. The coroutines at
 * the end show these widgets through the Navigator and wait for them to close; the line and
 * discount ones then tell the controller to catch up with what was typed.
 */
#include "app/modules/point_of_sale/pos_v2/widgets/price_edit_dialogue.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/order_options_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/text_binding.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace kemora::pos_v2 {

namespace {

// Digits with at most one decimal point, no sign; the hint "0.0".
void v2NumericField(QLineEdit* e) {
    static const QRegularExpression pattern(QStringLiteral("^\\d*\\.?\\d*$"));
    e->setValidator(new QRegularExpressionValidator(pattern, e));
    e->setPlaceholderText(QStringLiteral("0.0"));
}

// A dialog's content draws its own card: the veil behind it must not show through.
void v2DialogCard(QWidget* w) {
    // The style below selects by object name, so the caller must set the name before calling this.
    // Selecting by name also keeps the card's background off the child widgets.
    w->setAttribute(Qt::WA_StyledBackground);
    w->setAutoFillBackground(true);
    w->setStyleSheet(QStringLiteral("#%1 { background: palette(window); border-radius: 10px; }").arg(w->objectName()));
}

QFrame* v2EditorDivider(const char* name) {
    auto* line = new QFrame;
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    // A plain frame is drawn in the foreground colour, which is why the style sets "color" and not
    // a border.
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: #cfd8dc;"));
    return line;
}

QLabel* v2EditorTitle(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

}  // namespace

// The line's index is kept once and used by every later read and write, so the line must stay at
// that position in the cart while the editor is open. The order in which the fields are created
// below is also the order in which the keyboard walks them.
PriceEditDialogue::PriceEditDialogue(PosV2Controller* controller, int index, QWidget* parent, Form form)
    : QWidget(parent), m_c(controller), m_index(index), m_form(form) {
    const bool sheet = form == Form::sheet;
    setObjectName(sheet ? QStringLiteral("priceEditSheet") : QStringLiteral("priceEditDialogue"));
    v2DialogCard(this);
    // The sheet is left without a fixed width so that it can stretch across the window.
    if (!sheet) setFixedWidth(400);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    auto* title = new QLabel(m_c->cart.lineInput(index, &PosV2LineInputs::productName));
    title->setObjectName(QStringLiteral("editorTitle"));
    // The dialog's title bar: the product's name on the table-header colour.
    title->setStyleSheet(sheet ? QStringLiteral("font-size: 16px; font-weight: 600;")
                               : QStringLiteral("font-size: 16px; font-weight: 600; padding: 8px 10px; "
                                                "border-radius: 6px; background: %1;")
                                     .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
    root->addWidget(title);

    // Ties one input of the cart line, named by a member pointer, to a new line edit. It listens
    // to textEdited, which fires for the user's typing but not for setText(), so filling a field
    // from code does not write back to the cart. Each field joins m_fields, the list eventFilter()
    // moves through.
    auto field = [this](PosV2LineField key, const char* name, bool numeric, bool editable) {
        auto* e = new QLineEdit(m_c->cart.lineInput(m_index, key));
        e->setObjectName(QString::fromLatin1(name));
        if (numeric) v2NumericField(e);
        e->setReadOnly(!editable);
        // A field the user may not change is disabled as well as read-only; eventFilter() and
        // showEvent() test the enabled state to pass over it.
        e->setEnabled(editable);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this,
                [this, key](const QString& t) { m_c->cart.setLineInput(m_index, key, t); });
        m_fields << e;
        return e;
    };
    // MRP and sale price share one permission and the discount has its own; quantity and note can
    // be edited in either case.
    const bool price = m_c->isItemSalePriceAlterationAllowed();
    const bool discount = m_c->isDiscountAlterationAllowed();
    auto* prices = new QHBoxLayout;
    auto* mrpBox = new QVBoxLayout;
    mrpBox->addWidget(v2EditorTitle(QStringLiteral("MRP")));
    QLineEdit* mrp = field(&PosV2LineInputs::unitMrp, "mrpField", true, price);
    mrpBox->addWidget(mrp);
    auto* saleBox = new QVBoxLayout;
    saleBox->addWidget(v2EditorTitle(QStringLiteral("Sale Price")));
    QLineEdit* salePrice = field(&PosV2LineInputs::unitPrice, "salePriceField", true, price);
    saleBox->addWidget(salePrice);
    prices->addLayout(mrpBox);
    prices->addLayout(saleBox);
    // In the sheet the summary follows the price while it is typed.
    if (sheet) connect(salePrice, &QLineEdit::textEdited, this, [this] { m_c->refreshTrigger.refresh(); });
    root->addLayout(prices);
    root->addWidget(v2EditorTitle(sheet ? QStringLiteral("Qty") : QStringLiteral("Quantity")));
    root->addWidget(field(&PosV2LineInputs::quantity, "quantityField", true, true));

    root->addWidget(v2EditorDivider("discountDivider"));
    auto* kinds = new QHBoxLayout;
    auto* amount = new QRadioButton(QStringLiteral("Amount"));
    amount->setObjectName(QStringLiteral("discountAmountKind"));
    auto* percent = new QRadioButton(QStringLiteral("Percentage"));
    percent->setObjectName(QStringLiteral("discountPercentageKind"));
    // Any stored kind other than "percentage", an empty one included, is shown as Amount.
    auto* group = new QButtonGroup(this);
    group->addButton(amount);
    group->addButton(percent);
    (m_c->cart.lineInput(index, &PosV2LineInputs::lineDiscountType) == QLatin1String("percentage") ? percent : amount)
        ->setChecked(true);
    kinds->addWidget(amount);
    kinds->addWidget(percent);
    root->addLayout(kinds);
    // The kind is stored first because the handler is given only the line's index and has to find
    // the new kind in the cart.
    auto kindChosen = [this](const QString& kind) {
        m_c->cart.setLineInput(m_index, &PosV2LineInputs::lineDiscountType, kind);
        m_c->cart.setProductLineDiscountHandler(m_index);
    };
    // The clicked signal is not emitted by setChecked() above, so merely opening the editor does
    // not store a kind or run the discount handler.
    connect(amount, &QRadioButton::clicked, this, [kindChosen] { kindChosen(QStringLiteral("fixed")); });
    connect(percent, &QRadioButton::clicked, this, [kindChosen] { kindChosen(QStringLiteral("percentage")); });
    root->addWidget(v2EditorTitle(QStringLiteral("Discount")));
    QLineEdit* disc = field(&PosV2LineInputs::lineDiscountInputController, "discountField", true, discount);
    // This is connected after the handler inside field(), and Qt calls slots in connection order,
    // so the cart already holds the new text here. An emptied field is stored as empty text but
    // does not run the discount handler.
    connect(disc, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.isEmpty()) m_c->cart.setProductLineDiscountHandler(m_index);
    });
    root->addWidget(disc);

    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("discountSummary"));
    box->setStyleSheet(QStringLiteral("#discountSummary { background: palette(alternate-base); border-radius: 6px; }"));
    auto* summary = new QFormLayout(box);
    m_before = new QLabel;
    m_before->setObjectName(QStringLiteral("summaryBefore"));
    m_discount = new QLabel;
    m_discount->setObjectName(QStringLiteral("summaryDiscount"));
    m_after = new QLabel;
    m_after->setObjectName(QStringLiteral("summaryAfter"));
    summary->addRow(QStringLiteral("Price Before :"), m_before);
    summary->addRow(QStringLiteral("Discount :"), m_discount);
    summary->addRow(QStringLiteral("Price After :"), m_after);
    root->addWidget(box);
    root->addWidget(v2EditorDivider("noteDivider"));
    root->addWidget(v2EditorTitle(QStringLiteral("Line Note")));
    QLineEdit* note = field(&PosV2LineInputs::sellLineNote, "noteField", false, true);
    note->setPlaceholderText(QStringLiteral("Add IMEI / SN / Note..."));
    root->addWidget(note);
    auto* done = new QPushButton(QStringLiteral("Done"));
    done->setObjectName(QStringLiteral("doneButton"));
    // Only the sheet recomputes the line's subtotal and refreshes before closing. Escape does not
    // pass through here, so work needed after every kind of closing belongs after the co_await in
    // the functions that open the editor.
    connect(done, &QPushButton::clicked, this, [this, sheet] {
        if (sheet) {
            m_c->cart.subTotalAmountHandler(m_index);
            m_c->refreshTrigger.refresh();
        }
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    root->addWidget(done);
    m_c->refreshTrigger.subscribe(this, [this] { refreshSummary(); });
    // Fills the three summary labels for the first display without waiting for a trigger.
    refreshSummary();
    // The field showEvent() focuses: MRP in the sheet, sale price in the dialog. Both are disabled
    // when prices may not be altered, and then neither is focused.
    m_first = sheet ? mrp : salePrice;
}

void PriceEditDialogue::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The overlay takes the focus once it is shown; the first field takes it back after that.
    QTimer::singleShot(0, this, [first = QPointer<QLineEdit>(m_first)] {
        // The pointer is null if the field was destroyed before the timer ran.
        if (first && first->isEnabled()) first->setFocus();
    });
}

// Reads the stored inputs, not the line edits, so a handler must update the cart before it fires
// the trigger. The "% " only marks the kind; the number after it is the stored discount amount,
// subtracted from the price as it stands. A price of "200" with amount "20" and kind "percentage"
// gives "200", "% 20.00" and "180.0".
void PriceEditDialogue::refreshSummary() {
    const QString price = m_c->cart.lineInput(m_index, &PosV2LineInputs::unitPrice);
    const double amount = m_c->cart.lineInput(m_index, &PosV2LineInputs::lineDiscountAmount).toDouble();
    const bool percent =
        m_c->cart.lineInput(m_index, &PosV2LineInputs::lineDiscountType) == QLatin1String("percentage");
    m_before->setText(price);
    m_discount->setText((percent ? QStringLiteral("% ") : QString()) + QString::number(amount, 'f', 2));
    // A plain number keeps a digit after the point: 180 shows as 180.0.
    QString after = QString::number(price.toDouble() - amount, 'g', 15);
    // Fifteen significant digits hide binary rounding: 0.3 less 0.1 prints as 0.2. Very large
    // results come in exponent form, such as 1e+15, where an added ".0" would spoil the number.
    if (!after.contains(QLatin1Char('.')) && !after.contains(QLatin1Char('e'))) after += QStringLiteral(".0");
    m_after->setText(after);
}

// Moves the focus between the fields with Enter and, in the dialog, the arrow keys. The order is
// MRP, sale price, quantity, discount, note. With the discount disabled, Enter in quantity (2)
// passes over 3 and lands on the note (4); Up from the note returns to quantity.
bool PriceEditDialogue::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const qsizetype at = m_fields.indexOf(qobject_cast<QLineEdit*>(watched));
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down;
        // In the sheet the arrows keep their usual effect; Enter still moves on.
        if (arrow && m_form == Form::sheet) return QWidget::eventFilter(watched, event);
        if (at >= 0 && (arrow || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            const int step = key == Qt::Key_Up ? -1 : 1;
            for (qsizetype i = at + step; i >= 0 && i < m_fields.size(); i += step) {
                if (m_fields[i]->isEnabled()) {
                    m_fields[i]->setFocus();
                    break;
                }
            }
            // The key is consumed even when no enabled field is left in that direction, so Enter
            // in the note neither moves the focus nor reaches the line edit.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

DiscountDialogue::DiscountDialogue(PosV2Controller* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("discountDialogue"));
    v2DialogCard(this);
    // A default only: openDiscountDialogue() replaces this width after construction.
    setFixedWidth(360);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    auto* head = new QLabel(QStringLiteral("Apply Discount"));
    head->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    root->addWidget(head);
    auto* kinds = new QHBoxLayout;
    auto* amount = new QRadioButton(QStringLiteral("Amount"));
    amount->setObjectName(QStringLiteral("billDiscountAmount"));
    auto* percent = new QRadioButton(QStringLiteral("Percentage"));
    percent->setObjectName(QStringLiteral("billDiscountPercentage"));
    (m_c->discountType.value() == 2 ? percent : amount)->setChecked(true);
    // The bill's discount kind is a number, 1 for an amount and 2 for a percentage, unlike the
    // text kinds of a cart line. Any value but 2 is shown as Amount.
    connect(amount, &QRadioButton::clicked, this, [this] { m_c->discountType.set(1); });
    connect(percent, &QRadioButton::clicked, this, [this] { m_c->discountType.set(2); });
    kinds->addWidget(amount);
    kinds->addWidget(percent);
    root->addLayout(kinds);
    root->addWidget(v2EditorTitle(QStringLiteral("Discount")));
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("billDiscountField"));
    v2NumericField(field);
    bindLineEdit(field, &m_c->discountController);
    field->setEnabled(m_c->isDiscountAlterationAllowed());
    // Emptying the field does not fire the trigger from here; confirm below turns an empty text
    // into "0.0".
    connect(field, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.isEmpty()) m_c->refreshTrigger.refresh();
    });
    // Shared by Enter and the Confirm button. The empty text is replaced before the refresh so
    // that listeners work from a number.
    auto confirm = [this] {
        if (m_c->discountController.text.value().isEmpty()) m_c->discountController.setText(QStringLiteral("0.0"));
        m_c->refreshTrigger.refresh();
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    connect(field, &QLineEdit::returnPressed, this, confirm);
    root->addWidget(field);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("billDiscountSummary"));
    m_summary->setStyleSheet(QStringLiteral("background: palette(alternate-base); padding: 8px; border-radius: 6px;"));
    root->addWidget(m_summary);
    auto* ok = new QPushButton(QStringLiteral("Confirm"));
    ok->setObjectName(QStringLiteral("confirmButton"));
    connect(ok, &QPushButton::clicked, this, confirm);
    root->addWidget(ok);
    m_c->refreshTrigger.subscribe(this, [this] { refreshSummary(); });
    // Choosing a kind only sets discountType and does not fire refreshTrigger itself, so the
    // summary listens to both.
    m_c->discountType.subscribe(this, [this] { refreshSummary(); });
    refreshSummary();
    field->setFocus();
}

// All three figures come from the controller, which also formats them; nothing is calculated here.
void DiscountDialogue::refreshSummary() {
    m_summary->setText(
        QStringLiteral("Sub Total : %1\nDiscount : %2\nTotal : %3")
            .arg(m_c->fixed(m_c->cart.subTotal()), m_c->fixed(m_c->totalDiscount()), m_c->fixed(m_c->grandTotal())));
}

// Opens the line editor in the form that suits the window and finishes once it is closed. The
// controller is held by QPointer because it may be destroyed while the coroutine waits, so it must
// be tested again after each co_await before use.
QCoro::Task<> openPriceEditor(PosV2Controller* controller, int index) {
    QPointer<PosV2Controller> c(controller);
    Navigator* nav = Navigator::instance();
    if (!nav || !c) co_return;
    // Without a current widget there is no window to measure, and the dialog form is used.
    QWidget* host = nav->currentWidget() ? nav->currentWidget()->window() : nullptr;
    if (host && ResponsiveWidget::isSmallScreen(host)) {
        // The sheet's function reports the closed editor itself; returning here keeps
        // lineEditorClosed() from being called twice.
        co_await priceEditingBottomSheet(c, index);
        co_return;
    }
    // A click outside leaves the editor open; Escape or "Done" close it.
    co_await nav->showDialog([c, index]() -> QWidget* { return new PriceEditDialogue(c, index); },
                             {.dismissible = false, .closeOnEscape = true});
    // However the editor closed, the line follows what was typed.
    if (c) c->cart.lineEditorClosed(index);
}

// Shows the same editor as a sheet along the bottom edge, without margins. It can be called
// directly, whatever the window's size.
QCoro::Task<> priceEditingBottomSheet(PosV2Controller* controller, int index) {
    QPointer<PosV2Controller> c(controller);
    Navigator* nav = Navigator::instance();
    if (!nav || !c) co_return;
    DialogOptions options;
    options.dismissible = false;
    options.closeOnEscape = true;
    options.bottomSheet = true;
    options.margins = QMargins();
    options.alignment = Qt::AlignBottom;  // the whole width of the window
    co_await nav->showDialog(
        [c, index]() -> QWidget* { return new PriceEditDialogue(c, index, nullptr, PriceEditDialogue::Form::sheet); },
        options);
    // Runs after Escape as well as after "Done", provided the controller still exists.
    if (c) c->cart.lineEditorClosed(index);
}

QCoro::Task<> openDiscountDialogue(PosV2Controller* controller) {
    QPointer<PosV2Controller> c(controller);
    Navigator* nav = Navigator::instance();
    if (!nav || !c) co_return;
    // 500 wide where the window allows, else the window's width less 15 on each side.
    QWidget* host = nav->currentWidget() ? nav->currentWidget()->window() : nullptr;
    // A window 420 wide gives 390; from 530 upwards the dialog has its full 500.
    const int width = host ? std::min(500, host->width() - 30) : 500;
    co_await nav->showDialog(
        [c, width]() -> QWidget* {
            auto* d = new DiscountDialogue(c);
            d->setFixedWidth(width);
            return d;
        },
        {.dismissible = false, .closeOnEscape = true});
    // Escape skips the dialog's confirm step, so this refresh is what brings listeners up to date
    // in that case.
    if (c) c->refreshTrigger.refresh();
}

// The controller must not be null and must outlive the dialog, since the handlers below keep the
// plain pointer. Staff and order type are stored as soon as they are chosen, with no confirming
// step.
SaveOrderDialogueView::SaveOrderDialogueView(PosV2Controller* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("saveOrderDialogue"));
    v2DialogCard(this);
    setFixedWidth(500);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    // The service staff member: the users of the business.
    Registry& r = Registry::instance();
    // Creates the users controller only if none is registered, so the lookup that follows has one
    // to find.
    r.lazyPutIfMissing<UsersController>();
    QPointer<UsersController> users(r.find<UsersController>());
    // The list is read through a guarded pointer each time the picker asks for it, and is empty
    // once the users controller is gone.
    auto* staff = UserDropDownSearch([users] { return users ? users->users.value() : QList<UserModel>(); },
                                     {.controller = &c->staffController, .focusNode = &c->staffFocusNode},
                                     [c](const UserModel& u) { c->selectedStaff.set(u); },
                                     {.hintText = QStringLiteral("Select Service Staff")});
    staff->setObjectName(QStringLiteral("serviceStaffPicker"));
    root->addWidget(v2EditorTitle(QStringLiteral("Service Staff")));
    root->addWidget(staff);
    const QColor primary = ThemeHelper::primaryColor();
    // The tint is the primary colour at 12 percent opacity. The style below needs the HexArgb
    // form, as the default colour name leaves the alpha out.
    QColor pale = primary;
    pale.setAlphaF(0.12);
    auto greyTitle = [](const QString& text) {
        QLabel* l = v2EditorTitle(text);
        l->setStyleSheet(QStringLiteral("font-weight: 600; color: grey;"));
        return l;
    };
    root->addWidget(greyTitle(QStringLiteral("Order Type:")));
    auto* types = new QHBoxLayout;
    // The chosen type filled with the primary colour, the others on its pale tint in its colour.
    const QString typeLook = QStringLiteral(
                                 "QPushButton { background: %1; color: %2; border: none; border-radius: 5px; "
                                 "padding: 8px 12px; } QPushButton:checked { background: %2; color: white; }")
                                 .arg(pale.name(QColor::HexArgb), primary.name());
    // There is no button group: each button compares orderType with its own text, at the start and
    // after every change. Setting "Delivery" therefore unchecks "Dine In", and a value matching
    // none of the three leaves them all unchecked.
    for (const QString& type : {QStringLiteral("Dine In"), QStringLiteral("Delivery"), QStringLiteral("Take Away")}) {
        auto* b = new QPushButton(type);
        b->setObjectName(QStringLiteral("dialogOrderType"));
        b->setStyleSheet(typeLook);
        b->setCheckable(true);
        b->setChecked(c->orderType.value() == type);
        connect(b, &QPushButton::clicked, this, [c, type] { c->orderType.set(type); });
        c->orderType.subscribe(b, [c, b, type] { b->setChecked(c->orderType.value() == type); });
        types->addWidget(b);
    }
    root->addLayout(types);
    root->addWidget(greyTitle(QStringLiteral("Options:")));
    auto* grid = new QGridLayout;
    int i = 0;
    for (QPushButton* b : orderSaveButtons(c, QStringLiteral("Print Bill"))) {
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 5px; "
                                        "font-weight: 600; }")
                             .arg(primary.name()));
        // Fills two columns row by row: the fourth button, i = 3, goes to row 1, column 1.
        grid->addWidget(b, i / 2, i % 2);
        ++i;
    }
    root->addLayout(grid);
}

// The null test has to come before refuseOrderOfInvoicedSale(), which is called on the controller;
// when that returns true no dialog opens. A click outside closes this dialog, unlike the editors
// above, and nothing is left to do afterwards because the choices are already in the controller.
QCoro::Task<> openSaveOrderDialogue(PosV2Controller* controller) {
    QPointer<PosV2Controller> c(controller);
    Navigator* nav = Navigator::instance();
    if (!nav || !c || c->refuseOrderOfInvoicedSale()) co_return;
    co_await nav->showDialog([c]() -> QWidget* { return new SaveOrderDialogueView(c); }, {.dismissible = true});
}

}  // namespace kemora::pos_v2
