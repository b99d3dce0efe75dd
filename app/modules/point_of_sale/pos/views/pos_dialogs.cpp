/*
 * Builds the three dialogs that end a sale, the customer form, the payment view and the
 * payment-lines table, and opens them over the window. The dialogs hold hardly any state of their
 * own: their fields are bound to the controller's text and focus nodes, and their buttons and keys
 * call its save steps. Control runs from the customer form through the controller's second save
 * step to the payment view, and from there either straight to a save or on to the payment lines. A
 * dialog that leads to another closes itself first, because closing goes one step back in the
 * navigator, whatever is on top. Handlers hold the controller through a QPointer and do nothing on
 * it once it is gone.
 */
#include "app/modules/point_of_sale/pos/views/pos_dialogs.h"

#include "app/data/constant.h"
#include "app/helpers/tax_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::pos {

namespace {

// Limits the amount fields to digits with at most one point. The validator matches the whole text,
// so "12.", ".5" and an empty field pass, while "-3" and "1.2.3" cannot be typed. The static
// object is compiled once and shared by every field that uses it.
const QRegularExpression& posDecimalPattern() {
    static const QRegularExpression pattern(QStringLiteral("^\\d*\\.?\\d*"));
    return pattern;
}

// The line edit and the controller's text are tied by `bindLineEdit`, so the value belongs to the
// controller and not to the dialog. `focus` may be null for a field that no Enter chain jumps to.
// The object name is the handle by which a field can be found from outside.
QLineEdit* dialogField(TextController* text, FocusNode* focus, const QString& name, const QString& hint = {}) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    bindLineEdit(edit, text, focus);
    return edit;
}

// Does for a combo box or a button what `bindLineEdit` does for a line edit with its focus node:
// when focus is requested on the node, the widget takes it. Without this call, the Enter chain
// would stop silently at such a widget.
void dialogFocus(QWidget* w, FocusNode* node) {
    node->focusRequests.subscribe(w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

// Takes one step back in the navigator, so it must run while the caller's dialog is still on top.
// Without a navigator it does nothing.
void closeDialog() {
    if (Navigator* nav = Navigator::instance()) nav->back();
}

// The shortcut works only while the focus is in `owner` or one of its children, so the same keys
// can mean something else on the screen below. Binding one key sequence twice on the same owner
// would make it ambiguous, and Qt would then no longer emit `activated` for it.
QShortcut* dialogKey(QWidget* owner, const QKeySequence& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, owner);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, owner, std::move(action));
    return shortcut;
}

// A date and a time chosen one after the other; nothing when either picker is dismissed.
QCoro::Task<std::optional<QString>> selectDateAndTime() {
    // The time is asked for only after a day was chosen, and dismissing either picker drops both,
    // so a caller never gets half a value.
    const std::optional<QDate> day = co_await pickDate();
    if (!day) co_return std::nullopt;
    const std::optional<QTime> time = co_await pickTime();
    if (!time) co_return std::nullopt;
    // The day comes before the month and the clock has 24 hours, so 2:07 in the afternoon ends the
    // text as 14:07. The time is rebuilt from hour and minute alone, which drops any seconds.
    co_return QDateTime(*day, QTime(time->hour(), time->minute())).toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

// A read-only field whose click or Enter opens the date-and-time picker.
class PickedDateField : public QLineEdit {
public:
    // Being read-only, the field changes only through the text controller it is bound to; the
    // callback is expected to open the picker and write the result there.
    PickedDateField(std::function<void()> open) : m_open(std::move(open)) { setReadOnly(true); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        m_open();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Both the main Return key and the keypad's Enter open the picker. The early return keeps
        // the key from QLineEdit, so `returnPressed` is not emitted for it; other keys go to the
        // base class as usual.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_open();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> m_open;
};

// The program's own buttons: the primary one filled with the theme's main colour, the others light
// with the caption in that colour; `icon` goes before the caption.
QAbstractButton* dialogButton(const QString& text, const QString& name, bool primary = false,
                              IconKind icon = IconKind::none) {
    // The gap of 6 is added only with an icon, since otherwise it would push the caption off
    // centre. Callers get a plain QAbstractButton, which is enough to connect `clicked` or to
    // disable it.
    auto* b = new IconButtonV2({.bgColor = primary ? ThemeHelper::primaryColor() : QColor::fromRgba(0xFFEBECF1u),
                                .titleColor = primary ? QColor(Qt::white) : ThemeHelper::primaryColor(),
                                .iconColor = primary ? QColor(Qt::white) : ThemeHelper::primaryColor(),
                                .title = text,
                                .size = 13,
                                .titleWeight = 500,
                                .icon = icon,
                                .gap = icon == IconKind::none ? 0 : 6,
                                .horizontalPadding = 16});
    b->setObjectName(name);
    b->setMinimumHeight(45);
    if (icon != IconKind::none)
        b->setIcon(makeIcon(icon, primary ? QColor(Qt::white) : ThemeHelper::primaryColor(), 16));
    return b;
}

}  // namespace

// The returned layout has no parent yet: the caller must add it to another layout, which then
// gives label and field their parent widget. `field` must be a widget, so a row of several widgets
// has to be wrapped in one first.
QVBoxLayout* posTitled(const QString& title, QWidget* field, bool required) {
    auto* box = new QVBoxLayout;
    box->setSpacing(2);
    auto* label = new QLabel(title);
    label->setStyleSheet("font-weight: 600;");
    if (required) {
        // The mark needs rich text, and in rich text a title holding "<" or "&" would be read as
        // markup, hence the escaping. The property lets a style sheet or a lookup tell required
        // labels from the others.
        label->setTextFormat(Qt::RichText);
        label->setText(title.toHtmlEscaped() + QStringLiteral("<span style='color:#f6761a'> *</span>"));
        label->setProperty("required", true);
    }
    box->addWidget(label);
    box->addWidget(field);
    return box;
}

// ---- "Bill To" --------------------------------------------------------------------------------

CustomerDialog::CustomerDialog(PosController* c, bool small, QWidget* parent) : QWidget(parent) {
    // One constructor serves both layouts: the fields and their handlers are made first, then
    // `small` decides how they are arranged, which extra fields exist and where Enter leads.
    setObjectName(small ? "customerDialogSmall" : "customerDialogLarge");
    QPointer<PosController> alive(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto* title = new QLabel(QStringLiteral("Bill To"));
    title->setStyleSheet("font-size: 16px; font-weight: 600;");
    column->addWidget(title);
    if (small) {
        QWidget* divider = dividerLine();
        divider->setObjectName("billToDivider");
        column->addWidget(divider);
    }

    auto* phone = dialogField(&c->customerPhoneController, &c->customerPhoneFocusNode, "customerPhone", "Phone No");
    // Only digits can be typed, so a plus sign or a space is refused. An empty text also fits the
    // pattern, so Enter on an empty field still emits `returnPressed` and runs the search handler.
    phone->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), phone));
    auto search = [alive] {
        if (!alive) return;
        // A QCoro coroutine starts running at the call and goes on after its task object is
        // destroyed, so the search is not cancelled when `task` leaves scope. The same pattern is
        // used for the save steps below.
        auto task = alive->handlePhoneNumberSearch();
        Q_UNUSED(task);
    };
    connect(phone, &QLineEdit::returnPressed, this, search);
    auto* find = new FormIconButton(IconKind::search, search);
    find->setObjectName("customerSearchButton");
    find->setToolTip(QStringLiteral("Search"));
    auto* phoneRow = new QHBoxLayout;
    phoneRow->addWidget(phone, 1);
    phoneRow->addWidget(find);
    // The field and its search button are wrapped in one widget because `posTitled` takes a
    // widget. The margins are cleared so that the row lines up with the single fields beside it.
    auto* phoneBox = new QWidget;
    phoneBox->setLayout(phoneRow);
    phoneRow->setContentsMargins(0, 0, 0, 0);

    auto* name = dialogField(&c->customerNameController, &c->customerNameFocusNode, "customerName", "Name");
    // The switch is read once, when the dialog is built. With GST off, `treatment` and
    // `treatmentCell` both stay null, so every later use has to test them first.
    const bool gst = tax_helpers::sessionTaxSwitches().gst;
    QComboBox* treatment = nullptr;
    QWidget* treatmentCell = nullptr;
    if (gst) {
        treatment = new QComboBox;
        treatment->setObjectName("customerTreatment");
        treatment->setPlaceholderText(QStringLiteral("B2C/B2B"));
        treatment->addItems({"B2C", "B2B"});
        dialogFocus(treatment, &c->customerTreatmentFocusNode);
        // The large layout's cell: while a search runs, a small spinner stands in for the picker.
        Spinner* spinner = nullptr;
        // In the small layout the cell is the picker itself and `spinner` stays null, so the
        // picker remains visible during a search. The large layout wraps both widgets in one cell
        // so that they can take turns in the same place.
        treatmentCell = treatment;
        if (!small) {
            treatmentCell = new QWidget;
            auto* cell = new QHBoxLayout(treatmentCell);
            cell->setContentsMargins(0, 0, 0, 0);
            spinner = new Spinner(20, 2.5);
            spinner->setObjectName("customerTreatmentSpinner");
            spinner->setColor(ThemeHelper::primaryColor());
            cell->addWidget(treatment, 1);
            cell->addWidget(spinner, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        auto show = [c, treatment, spinner] {
            const QSignalBlocker quiet(treatment);
            // `findText` gives -1 when the sale's treatment is not in the list, for example when
            // the sale has no tax data; the index -1 selects nothing and the "B2C/B2B" placeholder
            // shows. "B2B" gives index 1.
            treatment->setCurrentIndex(treatment->findText(c->customerTreatment()));
            const bool busy = c->isLoading.value();
            if (spinner) {
                treatment->setVisible(!busy);
                spinner->setVisible(busy);
            }
        };
        // The treatment can change from outside, such as when a found customer brings its own, so
        // the picker follows the redraw signal as well as the loading flag. The direct call sets
        // the first state without waiting for either to change.
        c->refreshSignal.subscribe(treatment, show);
        c->isLoading.subscribe(treatment, show);
        show();
        // `textActivated` comes only from a choice by the user, not from `setCurrentIndex`, so
        // showing the sale's treatment never writes it back to the controller or moves the focus.
        connect(treatment, &QComboBox::textActivated, this, [alive](const QString& t) {
            if (!alive) return;
            alive->setCustomerTreatment(t);
            alive->customerAddressFocusNode.requestFocus();
        });
    }
    // Enter goes on to the treatment picker, or straight to the address when there is none because
    // GST is off.
    connect(name, &QLineEdit::returnPressed, this, [alive, treatment] {
        if (alive && treatment)
            alive->customerTreatmentFocusNode.requestFocus();
        else if (alive)
            alive->customerAddressFocusNode.requestFocus();
    });
    auto* address =
        dialogField(&c->customerAddressController, &c->customerAddressFocusNode, "customerAddress", "Address");
    auto* pin = dialogField(&c->customerPinCodeController, &c->customerPinCodeFocusNode, "customerPinCode", "Pincode");
    pin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), pin));
    // The country and state pickers of the account forms: a pick moves on, a state also writes its code.
    auto* country = accounts_kit::CountryDropDownSearch(accounts_kit::countryList(), &c->customerCountryFocusNode,
                                                        &c->customerStateFocusNode, &c->customerCountryController);
    country->setObjectName("customerCountry");
    // The picker lists plain names, while the full list of code and name pairs is passed along
    // with it so that a picked name can be turned into its state code.
    QStringList states;
    for (const auto& [code, stateName] : indianStateList()) states << stateName;
    // The node after the state differs because the layouts order the fields differently: the small
    // one has the pincode below the state, while in the large one the pincode comes earlier and
    // the state leads to Save.
    auto* state = accounts_kit::StateDropdownSearch(states, indianStateList(), &c->customerStateCodeController,
                                                    &c->customerStateController, &c->customerStateFocusNode,
                                                    small ? &c->customerPinCodeFocusNode : &c->customerSaveFocusNode);
    state->setObjectName("customerState");

    auto* cancel = dialogButton(QStringLiteral("Cancel"), "customerCancelButton");
    auto* save = dialogButton(QStringLiteral("Save"), "customerSaveButton", true);
    dialogFocus(save, &c->customerSaveFocusNode);
    connect(cancel, &QAbstractButton::clicked, this, [] { closeDialog(); });
    // The order matters: the second save step opens the payment view, and a step back taken after
    // that could close the new view instead of this form. Everything the step needs is in the
    // controller, so it can run without the dialog.
    auto confirm = [alive] {
        closeDialog();
        if (!alive) return;
        auto task = alive->saveStep2Handler();
        Q_UNUSED(task);
    };
    connect(save, &QAbstractButton::clicked, this, confirm);

    QLineEdit* stateCode = nullptr;
    if (!small) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->addLayout(posTitled("Phone No", phoneBox), 0, 0);
        grid->addLayout(posTitled("Name", name), 0, 1);
        // With GST off the third column of the first row simply stays empty; the other cells keep
        // their places.
        if (treatmentCell) grid->addLayout(posTitled("Tax Treatment", treatmentCell), 0, 2);
        grid->addLayout(posTitled("Address", address), 1, 0);
        auto* address2 =
            dialogField(&c->customerAddress2Controller, &c->customerAddress2FocusNode, "customerAddress2", "Address 2");
        grid->addLayout(posTitled("Address 2", address2), 1, 1);
        auto* city = dialogField(&c->customerCityController, &c->customerCityFocusNode, "customerCity", "City");
        grid->addLayout(posTitled("City", city), 2, 0);
        grid->addLayout(posTitled("Pincode", pin), 2, 1);
        grid->addLayout(posTitled("Country", country), 3, 0);
        grid->addLayout(posTitled("State", state), 3, 1);
        // The state picker writes this text, so the field is for display only: it cannot be
        // edited, has no focus node and is skipped by Tab.
        stateCode = dialogField(&c->customerStateCodeController, nullptr, "customerStateCode", "State Code");
        stateCode->setReadOnly(true);
        stateCode->setFocusPolicy(Qt::NoFocus);
        grid->addLayout(posTitled("State Code", stateCode), 3, 2);
        column->addLayout(grid);
        // In the large layout Enter runs from the address through address 2, city and pincode to
        // the Save button. Country and state are not on that path; they are reached with Tab or
        // the mouse, and a picked state then leads to Save.
        connect(address, &QLineEdit::returnPressed, this, [alive] {
            if (alive) alive->customerAddress2FocusNode.requestFocus();
        });
        connect(address2, &QLineEdit::returnPressed, this, [alive] {
            if (alive) alive->customerCityFocusNode.requestFocus();
        });
        connect(city, &QLineEdit::returnPressed, this, [alive] {
            if (alive) alive->customerPinCodeFocusNode.requestFocus();
        });
        connect(pin, &QLineEdit::returnPressed, this, [alive] {
            if (alive) alive->customerSaveFocusNode.requestFocus();
        });
        dialogKey(this, QKeySequence(Qt::ALT | Qt::Key_Return), confirm);
        dialogKey(this, QKeySequence(Qt::Key_Escape), [] { closeDialog(); });
    } else {
        column->addLayout(posTitled("Phone No", phoneBox));
        column->addLayout(posTitled("Name", name));
        if (treatment) column->addLayout(posTitled("Type", treatment));
        column->addLayout(posTitled("Address", address));
        column->addLayout(posTitled("Country", country));
        column->addLayout(posTitled("State", state));
        column->addLayout(posTitled("Pincode", pin));
        // Address 2, city and state code do not exist in this layout, so Enter goes from the
        // address to the country. The pickers carry the focus on to the state and then to the
        // pincode.
        connect(address, &QLineEdit::returnPressed, this, [alive] {
            if (alive) alive->customerCountryFocusNode.requestFocus();
        });
    }
    column->addStretch(1);
    if (!small) {
        QWidget* divider = dividerLine();
        divider->setObjectName("billToDivider");
        column->addWidget(divider);
    }
    auto* buttons = new QHBoxLayout;
    // In the small layout both buttons have stretch 1 and share the width equally. In the large
    // one the leading stretch pushes them to the right, where each is 200 wide.
    if (!small) buttons->addStretch(1);
    buttons->addWidget(cancel, small ? 1 : 0);
    buttons->addWidget(save, small ? 1 : 0);
    if (!small) {
        cancel->setFixedWidth(200);
        save->setFixedWidth(200);
    }
    column->addLayout(buttons);
    m_first = phone;
}

void CustomerDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The phone takes the cursor once the dialog is on show (the navigator settles its own focus first).
    QPointer<QWidget> first(m_first);
    // The zero delay puts the focus change behind the events already waiting. The timer is bound
    // to this dialog, so it lapses if the dialog is destroyed before it fires, and the QPointer
    // covers the field itself.
    QTimer::singleShot(0, this, [first] {
        if (first) first->setFocus(Qt::OtherFocusReason);
    });
}

// ---- "Quick Sale" -------------------------------------------------------------------------------

PosPaymentView::PosPaymentView(PosController* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName("posPaymentView");
    // Two guards with different lives: `alive` is for handlers that act on the controller, `self`
    // for the loading handler, which touches this view's own widgets.
    QPointer<PosController> alive(c);
    QPointer<PosPaymentView> self(this);
    const SessionState* s = SessionState::current();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 16);
    auto* title = new QLabel(QStringLiteral("Quick Sale"));
    title->setStyleSheet("font-size: 18px; font-weight: 600;");
    column->addWidget(title);

    // First row: project, sale person, e-way bill.
    auto* first = new QHBoxLayout;
    first->setSpacing(16);
    auto* projectPicker =
        ProjectDropDownSearch({&c->projectController, &c->projectFocusNode, nullptr}, [alive](const ProjectModel& p) {
            if (alive) alive->project.set(p);
        });
    projectPicker->setObjectName("projectPicker");
    first->addLayout(posTitled("Project", projectPicker), 1);
    // The sale person is offered only when there is a session and its switch is on; without a
    // session the row holds just the project and the e-way bill.
    if (s && s->isPOSSalesPersonEnabled.value()) {
        // The picker gets a function instead of a fixed list, so the users can be read when they
        // are needed. With no users controller registered the list is empty. Blocked users are
        // left out, and a user without the flag counts as not blocked.
        auto users = [] {
            QList<UserModel> out;
            if (auto* u = Registry::instance().findIfRegistered<UsersController>())
                for (const UserModel& user : u->users.value())
                    if (!user.isBlocked.value_or(false)) out << user;
            return out;
        };
        auto* person = UserDropDownSearch(users, {&c->salesPersonController, &c->salesPersonFocusNode, nullptr},
                                          [alive](const UserModel& u) {
                                              if (alive) alive->salesPerson.set(u);
                                          });
        first->addLayout(posTitled("Sale Person", person), 1);
    }
    first->addLayout(posTitled("E-Way Bill No.", dialogField(&c->eWayBillController, nullptr, "eWayBill")), 1);
    column->addLayout(first);

    // Second row: date, invoice number, freight, GST.
    auto* second = new QHBoxLayout;
    second->setSpacing(16);
    auto* invoice = dialogField(&c->invoiceNoController, nullptr, "invoiceNo", "(Auto)");
    // The invoice number depends on the same right as the sale date, so a user who may not change
    // dates cannot type a number either.
    invoice->setEnabled(c->isDateAlterationAllowed());
    auto* freight = dialogField(&c->freightController, nullptr, "freight");
    freight->setValidator(new QRegularExpressionValidator(posDecimalPattern(), freight));
    auto* date = new PickedDateField([alive, invoice, freight] {
        // The right is asked at each opening, before any picker shows, and `mayChangeDate` itself
        // tells the user when it is missing.
        if (!alive || !alive->mayChangeDate()) return;
        // The lambda captures nothing and gets its pointers as parameters on purpose: a coroutine
        // copies its parameters into its own frame, whereas captures live in the lambda object,
        // which is gone once this handler returns at the first wait. Both are tested again after
        // the wait, since the screen may have closed while the picker was open.
        auto run = [](QPointer<PosController> ctl, QPointer<QLineEdit> next) -> QCoro::Task<> {
            const std::optional<QString> picked = co_await selectDateAndTime();
            if (!ctl || !picked) co_return;
            ctl->dateController.setText(*picked);
            if (next) next->setFocus(Qt::OtherFocusReason);
        };
        // A disabled field cannot take the focus, so without the right to edit the invoice number
        // the cursor goes on to the freight.
        auto task = run(alive, invoice->isEnabled() ? invoice : freight);
        Q_UNUSED(task);
    });
    date->setObjectName("quickSaleDate");
    bindLineEdit(date, &c->dateController);
    second->addLayout(posTitled("Date", date, true), 1);
    second->addLayout(posTitled("Invoice No.", invoice), 1);
    second->addLayout(posTitled("Freight", freight), 1);
    // With no treatment to offer, the whole picker is left out. Otherwise the current one is found
    // by its text: with "IGST" third in the list the index is 2, and a text not in the list would
    // give -1 and show the placeholder.
    if (const QStringList choices = c->taxTypeChoices(); !choices.isEmpty()) {
        // The treatments the header offers; the one the sale carries is shown.
        auto* gst = new QComboBox;
        gst->setObjectName("quickSaleGst");
        gst->setPlaceholderText(QStringLiteral("Tax Type"));
        gst->addItems(choices);
        gst->setCurrentIndex(int(choices.indexOf(c->taxType.value())));
        connect(gst, &QComboBox::textActivated, this, [alive](const QString& t) {
            // `taxType` is a reference to the cart form's own tax type, so a choice here changes
            // the treatment of the lines themselves and not just of this view.
            if (alive) alive->taxType.set(t);
        });
        // With both switches on the caption is "Tax", since the list then mixes treatments of both
        // kinds. With VAT alone `taxTypeTitle` answers "VAT" whatever it is given, and in the
        // other cases it is "GST".
        const TaxSwitches on = tax_helpers::sessionTaxSwitches();
        second->addLayout(
            posTitled(PosController::taxTypeTitle(on.gst && on.vat ? QStringLiteral("Tax") : QStringLiteral("GST")),
                      gst),
            1);
    }
    column->addLayout(second);

    // Third row: the discount panel, the references, the note.
    auto* third = new QHBoxLayout;
    third->setSpacing(16);
    auto* discountPanel = new QVBoxLayout;
    auto* kinds = new QHBoxLayout;
    auto* amount = new QRadioButton(QStringLiteral("Amount"));
    amount->setObjectName("discountAmount");
    auto* percent = new QRadioButton(QStringLiteral("Percentage"));
    percent->setObjectName("discountPercentage");
    // The group makes the two buttons exclude each other and keeps them apart from any other radio
    // button in the view.
    auto* group = new QButtonGroup(this);
    group->addButton(amount);
    group->addButton(percent);
    (c->discountType.value() == "percentage" ? percent : amount)->setChecked(true);
    // These are connected after the initial `setChecked`, so opening the view does not write the
    // discount type. One change makes both buttons emit `toggled`, one with false and one with
    // true; the test on `on` lets only the newly chosen one set the type.
    connect(amount, &QRadioButton::toggled, this, [alive](bool on) {
        if (alive && on) alive->discountType.set("fixed");
    });
    connect(percent, &QRadioButton::toggled, this, [alive](bool on) {
        if (alive && on) alive->discountType.set("percentage");
    });
    kinds->addWidget(amount);
    kinds->addWidget(percent);
    discountPanel->addLayout(kinds);
    auto* discount = new QLineEdit;
    discount->setObjectName("quickSaleDiscount");
    discount->setPlaceholderText(QStringLiteral("0.0"));
    discount->setValidator(new QRegularExpressionValidator(posDecimalPattern(), discount));
    discount->setEnabled(c->isDiscountAlterationAllowed());
    bindLineEdit(discount, &c->discountController);
    // `textEdited` fires for typing only, not for text set by the program. That is why the
    // controller can turn an emptied field into "0.0" from within this handler without calling it
    // again.
    connect(discount, &QLineEdit::textEdited, this, [alive](const QString& t) {
        if (alive) alive->setDiscountText(t);
    });
    discountPanel->addLayout(posTitled("Discount", discount));
    m_summary = new QLabel;
    m_summary->setObjectName("quickSaleSummary");
    // The summary in a box of its own, as the cart's discount dialog shows it.
    m_summary->setStyleSheet(
        QStringLiteral("#quickSaleSummary { border: 1px solid %1; border-radius: 6px; padding: 8px; }")
            .arg(ThemeHelper::getCommenBorderColor().name()));
    discountPanel->addWidget(m_summary);
    third->addLayout(discountPanel, 1);
    // The label does not update by itself: each value it depends on needs a subscription here. A
    // new input to the totals that can change while this view is open must be added to the list,
    // or bump the refresh signal.
    c->discountController.text.subscribe(this, [this] { redrawSummary(); });
    c->discountType.subscribe(this, [this] { redrawSummary(); });
    // The total counts the freight typed above: what is shown is what the sale saves.
    c->freightController.text.subscribe(this, [this] { redrawSummary(); });
    c->refreshSignal.subscribe(this, [this] { redrawSummary(); });
    redrawSummary();

    auto* refs = new QVBoxLayout;
    refs->addLayout(posTitled("P.O No.", dialogField(&c->poNumberController, nullptr, "poNumber")));
    // Made ahead of its place in the column, as is the note field, because each date field hands
    // the focus to the one that follows it after a pick.
    auto* deliveryNote = dialogField(&c->deliveryNoteController, nullptr, "deliveryNote");
    // `bindLineEdit` serves line edits only, so this multi-line field is tied by hand and in one
    // direction: it reads the controller's text once and then writes each edit back. The text is
    // set before the connection is made, so filling it triggers no write.
    auto* noteField = new QPlainTextEdit;
    noteField->setObjectName("saleNote");
    noteField->setPlainText(c->saleNoteController.text.value());
    noteField->setFixedHeight(110);
    connect(noteField, &QPlainTextEdit::textChanged, this, [alive, noteField] {
        if (alive) alive->saleNoteController.setText(noteField->toPlainText());
    });
    // Makes the opening handler for a date field: pick, write the text, move to `next`. `field` is
    // a plain pointer to a member of the controller, so the test of `ctl` after the wait protects
    // both. Unlike the sale date, these dates ask for no right.
    auto pickInto = [alive](TextController* field, QPointer<QWidget> next) {
        return [alive, field, next] {
            auto run = [](QPointer<PosController> ctl, TextController* f, QPointer<QWidget> n) -> QCoro::Task<> {
                const std::optional<QString> picked = co_await selectDateAndTime();
                if (!ctl || !picked) co_return;
                f->setText(*picked);
                if (n) n->setFocus(Qt::OtherFocusReason);
            };
            auto task = run(alive, field, next);
            Q_UNUSED(task);
        };
    };
    auto* poDate = new PickedDateField(pickInto(&c->poDateController, deliveryNote));
    poDate->setObjectName("poDate");
    bindLineEdit(poDate, &c->poDateController);
    refs->addLayout(posTitled("P.O Date", poDate));
    refs->addLayout(posTitled("Delivery Note", deliveryNote));
    auto* noteDate = new PickedDateField(pickInto(&c->deliveryNoteDateController, noteField));
    noteDate->setObjectName("deliveryNoteDate");
    bindLineEdit(noteDate, &c->deliveryNoteDateController);
    refs->addLayout(posTitled("Delivery Note Date", noteDate));
    third->addLayout(refs, 1);
    auto* noteBox = new QVBoxLayout;
    noteBox->addLayout(posTitled("Sale Note", noteField));
    noteBox->addStretch(1);
    third->addLayout(noteBox, 1);
    column->addLayout(third);
    column->addStretch(1);

    // The endings.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = dialogButton(QStringLiteral("Cancel"), "quickSaleCancel");
    auto* due = dialogButton(QStringLiteral("Due Sale"), "dueSaleButton");
    auto* cash = dialogButton(QStringLiteral("Cash Sale (Alt+C)"), "cashSaleButton");
    auto* bank = dialogButton(QStringLiteral("Bank Sale (Alt+B)"), "bankSaleButton");
    // The save button: its caption is its key, so a mark and a tip say that it saves (on to the
    // payment lines).
    auto* lines = dialogButton(QStringLiteral("(Alt+Enter)"), "paymentLinesButton", true, IconKind::check);
    lines->setToolTip(QStringLiteral("Save"));
    lines->setAccessibleName(QStringLiteral("Save"));
    for (QAbstractButton* b : {cancel, due, cash, bank, lines}) buttons->addWidget(b);
    column->addLayout(buttons);
    // A due sale goes straight to the save and adds no payment line. The cash and bank endings go
    // through `quickSaveHandler`, which first makes one payment line of the grand total.
    auto dueSale = [alive] {
        if (alive) {
            auto t = alive->saveSaleHandler();
            Q_UNUSED(t);
        }
    };
    auto cashSale = [alive] {
        if (alive) {
            auto t = alive->quickSaveHandler(QStringLiteral("Cash Sale"));
            Q_UNUSED(t);
        }
    };
    auto bankSale = [alive] {
        if (alive) {
            auto t = alive->quickSaveHandler(QStringLiteral("Bank Sale"));
            Q_UNUSED(t);
        }
    };
    // Closes this view before the next one opens, so that the payment lines replace it and do not
    // stack on it. The assertion reports an unset hook in debug builds; in a release build the
    // view just closes.
    auto toLines = [alive] {
        closeDialog();
        if (!alive) return;
        Q_ASSERT(alive->showPaymentDialogue);
        if (alive->showPaymentDialogue) alive->showPaymentDialogue();
    };
    connect(cancel, &QAbstractButton::clicked, this, [] { closeDialog(); });
    connect(due, &QAbstractButton::clicked, this, dueSale);
    connect(cash, &QAbstractButton::clicked, this, cashSale);
    connect(bank, &QAbstractButton::clicked, this, bankSale);
    connect(lines, &QAbstractButton::clicked, this, toLines);
    dialogKey(this, QKeySequence(Qt::Key_Escape), [] { closeDialog(); });
    dialogKey(this, QKeySequence(Qt::ALT | Qt::Key_D), dueSale);
    dialogKey(this, QKeySequence(Qt::ALT | Qt::Key_C), cashSale);
    dialogKey(this, QKeySequence(Qt::ALT | Qt::Key_B), bankSale);
    // Qt tells the main Return key from the keypad's Enter, so the combination is bound twice to
    // work on both.
    dialogKey(this, QKeySequence(Qt::ALT | Qt::Key_Return), toLines);
    dialogKey(this, QKeySequence(Qt::ALT | Qt::Key_Enter), toLines);
    // While a save runs no second one starts from here.
    c->isLoading.subscribe(this, [self, due, cash, bank, lines] {
        if (!self) return;
        const bool busy = self->m_c->isLoading.value();
        for (QAbstractButton* b : {due, cash, bank, lines}) b->setEnabled(!busy);
    });
    // ... and the whole dialog is under the veil with the program's icon meanwhile.
    (new kemora::LoadingOverlay(c->isLoading, this))->setObjectName(QStringLiteral("saleLoadingOverlay"));
}

// The three figures come from the controller's own totals and are not worked out here, so the view
// cannot drift from them. All use the sale's decimal places: with 2, an amount of 199.5 shows as
// 199.50.
void PosPaymentView::redrawSummary() {
    const int places = m_c->decimalPlaces;
    m_summary->setText(QStringLiteral("Sub Total : %1\nDiscount : %2\nTotal : %3")
                           .arg(QString::number(m_c->subTotal(), 'f', places),
                                QString::number(m_c->totalDiscount(), 'f', places),
                                QString::number(m_c->grandTotal(), 'f', places)));
}

// ---- "Payments Entry" ---------------------------------------------------------------------------

SalePaymentLinesView::SalePaymentLinesView(PosController* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName("salePaymentLinesView");
    QPointer<PosController> alive(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 16);
    auto* title = new QLabel(QStringLiteral("Payments Entry"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-size: 18px; font-weight: 600;");
    column->addWidget(title);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    // This widget lives as long as the view, while everything in it is made anew by `rebuild`. The
    // three figure labels stand outside it and only get new texts, so they must exist before the
    // first rebuild at the end of this constructor.
    m_table = new QWidget;
    m_table->setObjectName("paymentLinesTable");
    scroll->setWidget(m_table);
    column->addWidget(scroll, 1);
    auto* figures = new QHBoxLayout;
    m_usable = new QLabel;
    m_usable->setObjectName("amountUsable");
    m_used = new QLabel;
    m_used->setObjectName("amountUsed");
    figures->addWidget(m_usable);
    figures->addStretch(1);
    figures->addWidget(m_used);
    // Payments over the total give change: it shows while there is some.
    m_change = new QLabel;
    m_change->setObjectName("changeReturn");
    m_change->setStyleSheet("font-weight: 600;");
    figures->addWidget(m_change);
    column->addLayout(figures);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = dialogButton(QStringLiteral("Cancel"), "paymentLinesCancel");
    auto* save = dialogButton(QStringLiteral("Save"), "paymentLinesSave", true);
    cancel->setFixedWidth(200);
    save->setFixedWidth(200);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    // The save button and both key combinations share this handler. Whether the payments are
    // enough is not tested here; that is left to `saveSaleHandler`.
    auto saveSale = [alive] {
        if (alive) {
            auto t = alive->saveSaleHandler();
            Q_UNUSED(t);
        }
    };
    connect(cancel, &QAbstractButton::clicked, this, [] { closeDialog(); });
    connect(save, &QAbstractButton::clicked, this, saveSale);
    dialogKey(this, QKeySequence(Qt::ALT | Qt::Key_Return), saveSale);
    dialogKey(this, QKeySequence(Qt::ALT | Qt::Key_Enter), saveSale);
    dialogKey(this, QKeySequence(Qt::SHIFT | Qt::Key_Escape), [] { closeDialog(); });
    // Both the finished lines and the entry row's line are watched, so a change to either redraws
    // the whole table with its figures. Handlers in the table therefore change the controller and
    // never the rows themselves.
    c->paymentLines.subscribe(this, [this] { rebuild(); });
    c->paymentLine.subscribe(this, [this] { rebuild(); });
    rebuild();
}

void SalePaymentLinesView::rebuild() {
    PosController* c = m_c;
    QPointer<PosController> alive(c);
    // The old layout has to go first, as a widget holds only one and Qt would refuse the new grid.
    // Deleting it leaves the cells alive, so they are removed separately. They go through
    // `deleteLater` because a rebuild can start inside a signal of one of them, such as a tap on a
    // remove button, and that button must survive until its handler returns.
    delete m_table->layout();
    for (QWidget* w : m_table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->deleteLater();
    auto* grid = new QGridLayout(m_table);
    // Shares of the spare width: of 8 parts in all, the account gets 4, so about half, the amount
    // 2, and the number and the button column 1 each.
    const QList<int> stretch{1, 4, 2, 1};
    const QStringList heads{"S/n", "Account", "Amount", ""};
    for (int i = 0; i < 4; ++i) {
        auto* h = new QLabel(heads[i]);
        // The last column's head is a picture only: the payment's wallet.
        if (i == 3) h->setPixmap(iconPixmap(IconKind::cash, ThemeHelper::primaryColor(), 18, devicePixelRatioF()));
        h->setStyleSheet("font-weight: 600;");
        grid->addWidget(h, 0, i);
        grid->setColumnStretch(i, stretch[i]);
    }
    const int places = c->decimalPlaces;
    const QList<PaymentLine>& lines = c->paymentLines.value();
    // Row 0 holds the heads, so line i stands in row i + 1 and is numbered the same way for the
    // user. A line without a name shows an empty cell, one without an amount shows zero.
    for (int i = 0; i < lines.size(); ++i) {
        grid->addWidget(new QLabel(QString::number(i + 1)), i + 1, 0);
        grid->addWidget(new QLabel(lines[i].name.value_or(QString())), i + 1, 1);
        auto* amount = new QLabel(QString::number(lines[i].amount.value_or(0), 'f', places));
        amount->setObjectName(QStringLiteral("paymentAmount_%1").arg(i));
        grid->addWidget(amount, i + 1, 2);
        // The button keeps the line's index, which stays right only because every change of the
        // list builds all rows again with new indexes. Updating single rows in place would leave
        // later buttons pointing at the wrong line.
        auto* remove = new RoundedIconButton(IconKind::minusCircle, {.iconColor = QColor(0xf6, 0x76, 0x1a),
                                                                     .circleColor = Qt::transparent,
                                                                     .iconSize = 20,
                                                                     .padding = 4,
                                                                     .onTap = [alive, i] {
                                                                         if (alive) alive->removePaymentLine(i);
                                                                     }});
        remove->setObjectName(QStringLiteral("removePayment_%1").arg(i));
        remove->setToolTip(QStringLiteral("Remove"));
        grid->addWidget(remove, i + 1, 3);
    }
    // The entry row follows the last line: with 3 payments they take rows 1 to 3, the entry row is
    // 4 and the empty filler row below is 5. With no payments the entry row is 1.
    const int row = static_cast<int>(lines.size()) + 1;
    grid->addWidget(new QLabel(QStringLiteral("#")), row, 0);
    // The choices come from a function, so they can follow the sale's customer and location, and
    // the list is empty once the controller is gone. The two focus nodes lead from the account to
    // the amount.
    auto* picker = PaymentAccountDropDownSearch(
        [alive] { return alive ? alive->paymentAccountChoices() : QList<AccountModel>{}; },
        {&c->paymentAccountSearchController, &c->paymentAccountFocusNode, &c->paymentAmountFocusNode},
        [alive](const AccountModel& a) {
            if (alive) alive->selectPaymentAccount(a);
        });
    picker->setObjectName("paymentAccountPicker");
    grid->addWidget(picker, row, 1);
    auto* amount = new QLineEdit;
    amount->setObjectName("paymentAmountField");
    amount->setPlaceholderText(QStringLiteral("1"));
    amount->setValidator(new QRegularExpressionValidator(posDecimalPattern(), amount));
    // The typed text is kept in the controller, which is what lets it outlive this field when a
    // rebuild replaces the row.
    bindLineEdit(amount, &c->paymentAmountController, &c->paymentAmountFocusNode);
    connect(amount, &QLineEdit::textEdited, m_table, [alive](const QString& t) {
        if (!alive) return;
        // A cleared field is no amount; any other text is passed on.
        if (t.isEmpty())
            alive->paymentAmountController.clear();
        else
            alive->setPaymentAmountText(t);
    });
    // The result of `addPaymentLine` is not looked at: taken or refused, the cursor returns to the
    // account. Adding a line rebuilds the table, but `amount` may still be used here because its
    // deletion is deferred. The focus request waits, so that it reaches the picker of the new row
    // and not the one being replaced.
    connect(amount, &QLineEdit::returnPressed, m_table, [alive, amount] {
        if (!alive) return;
        alive->addPaymentLine();
        amount->clearFocus();
        QTimer::singleShot(timing::scaled(100), alive, [alive] {
            if (alive) alive->paymentAccountFocusNode.requestFocus();
        });
    });
    grid->addWidget(amount, row, 2);
    auto* add = new IconButtonV2({.bgColor = QColor(0x2e, 0x9d, 0x4d),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [alive] {
                                          if (!alive) return;
                                          alive->addPaymentLine();
                                          alive->paymentAccountFocusNode.requestFocus();
                                      },
                                  .icon = IconKind::check,
                                  .iconsize = 16});
    add->setObjectName("addPaymentButton");
    add->setToolTip(QStringLiteral("Add"));
    grid->addWidget(add, row, 3);
    // The empty row below takes up all spare height, which keeps the payments together at the top
    // of the scroll area.
    grid->setRowStretch(row + 1, 1);
    // The usable amount is the full grand total, not what is left to pay. With a total of 500 and
    // payments of 600, the texts read 500.00, 600.00 and a change of 100.00 at two decimals; with
    // payments of 400 the change is 0 and its label is hidden.
    m_usable->setText(QStringLiteral("Amount Usable: ") + QString::number(c->grandTotal(), 'f', places));
    m_used->setText(QStringLiteral("Amount Used: ") + QString::number(c->totalPaid(), 'f', places));
    m_change->setText(QStringLiteral("Change: ") + QString::number(c->changeReturn(), 'f', places));
    m_change->setVisible(c->changeReturn() > 0);
}

// ---- opening them -------------------------------------------------------------------------------

namespace {

// `content` is a factory and not a finished widget, so the dialog's contents are made only when
// the navigator builds it, and nothing is left without an owner when there is no navigator.
// `sizeFor` turns the available size into the dialog's size.
void showOverWindow(std::function<QWidget*()> content, std::function<QSize(QSize)> sizeFor, bool dismissible) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    DialogOptions options;
    options.dismissible = dismissible;
    auto task = nav->showDialog(
        [content = std::move(content), sizeFor = std::move(sizeFor)] {
            return makeDialogFrame(content(), dialogBackground(), sizeFor, 8);
        },
        options);
    Q_UNUSED(task);
}

}  // namespace

void openCustomerDialog(PosController* c) {
    QPointer<PosController> alive(c);
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // On a small screen the form appears as a bottom sheet in its small layout. The sheet's
    // builder tests the controller again and gives no widgets if it has gone.
    if (ResponsiveWidget::isSmallScreen(nav->host())) {
        customBottomSheetMobile([alive]() -> QList<QWidget*> {
            if (!alive) return {};
            return {new CustomerDialog(alive, true)};
        });
        return;
    }
    // The width is 60 percent of the window and the height at most 460, always leaving 32 free: a
    // window of 1280 by 720 gives 768 by 460, and one only 480 high gives 448.
    showOverWindow([alive]() -> QWidget* { return new CustomerDialog(alive, false); },
                   [](QSize w) { return QSize(int(w.width() * 0.6), std::min(w.height() - 32, 460)); }, true);
}

void openPaymentView(PosController* c) {
    // Takes the window less 32 each way, so 1280 by 720 gives 1248 by 688. It is opened as not
    // dismissible, unlike the customer form, so it is left through its own buttons and keys.
    QPointer<PosController> alive(c);
    showOverWindow([alive]() -> QWidget* { return new PosPaymentView(alive); },
                   [](QSize w) { return w - QSize(32, 32); }, false);
}

void openPaymentLines(PosController* c) {
    QPointer<PosController> alive(c);
    showOverWindow([alive]() -> QWidget* { return new SalePaymentLinesView(alive); },
                   [](QSize w) { return QSize(w.width() - 32, std::min(w.height() - 32, 520)); }, false);
    // The picker that answers this focus node is made while the dialog is being built, so the
    // request is sent a little later, when there is a widget to take it. The timer is tied to the
    // controller and lapses with it.
    QTimer::singleShot(timing::scaled(100), alive, [alive] {
        if (alive) alive->paymentAccountFocusNode.requestFocus();
    });
}

}  // namespace kemora::pos
