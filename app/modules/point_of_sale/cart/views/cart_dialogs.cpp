// The cart's customer dialog ("Bill To") and its discount dialog.
#include "app/data/constant.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kemora::cart {

namespace {

// The names keep the order of indianStateList, which the state field receives next to them.
QStringList cartStateNames() {
    QStringList out;
    for (const auto& [code, name] : indianStateList()) out << name;
    return out;
}

// No session, no tax settings and an unset flag all count as disabled. The customer dialog then
// leaves out the treatment field.
bool cartGstEnabled() {
    const SessionState* s = SessionState::current();
    if (!s) return false;
    const SettingsModel settings = s->settingsModel.value();
    return settings.tax && settings.tax->isGstEnable.value_or(false);
}

// Goes back one step from whatever is on top, so it must be called while the dialog is still the
// topmost entry.
void closeTop() {
    if (Navigator* nav = Navigator::instance()) nav->back();
}

// Closes the dialog, then completes the cart: a refusal shows over the cart screen.
void saveAndClose(QPointer<CartController> c) {
    // The pointer was passed by value, so it stays usable even if closing destroys the dialog it
    // was copied from.
    closeTop();
    if (c) fire(c->saveCartHandler());
}

QWidget* headerBand(const QString& title) {
    auto* band = new QFrame;
    band->setObjectName(QStringLiteral("dialogHeader"));
    // The id selector keeps the background off the child widgets. The colour is written with its
    // alpha because the plain name form would drop it and paint the band in full strength.
    band->setStyleSheet(QStringLiteral("#dialogHeader{background:%1;}")
                            .arg(withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(16, 12, 16, 12);
    row->addWidget(new CustomText(title, {.size = 16, .weight = 600}));
    return band;
}

}  // namespace

// The fields edit the cart controller's own text controllers and focus nodes, so typed text is
// already in the cart when Save runs and nothing is copied back. The controller must not be null,
// as its members are used at once; showCustomerDialog checks that. Callbacks use the guarded
// pointer because they can run after the controller is gone.
CustomerDialog::CustomerDialog(CartController* controller, bool small, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("CustomerDialog"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#CustomerDialog{background:%1;}").arg(dialogBackground().name()));
    CartController* c = controller;
    QPointer<CartController> guard(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, small ? 0 : 12);
    column->setSpacing(10);
    // Makes one text field in the mobile or desktop style. The next node says where focus goes
    // after the field; a null one, as for the phone number, ends the chain there. The hint serves
    // as the label too.
    auto input = [small](TextController* t, FocusNode* f, FocusNode* next, const QString& hint, const char* name,
                         InputKind kind) {
        InputFieldOptions o{.controller = t,
                            .hintText = hint,
                            .focusNode = f,
                            .nextfocusNode = next,
                            .required = false,
                            .keyboardType = kind};
        o.labelText = hint;
        CustomInputFormField* field = small ? new CustomInputFormFieldMobile(o) : new CustomInputFormField(o);
        field->setObjectName(QString::fromLatin1(name));
        return field;
    };
    auto* phone = input(&c->phoneController, &c->phoneFocusNode, nullptr, QStringLiteral("Phone No"), "phoneField",
                        InputKind::phone);
    // Only digits get in: text pasted as "98 76" is refused for its space, while an empty field is
    // accepted. The line edit owns the validator and frees it.
    phone->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), phone->lineEdit()));
    // Enter looks the number up instead of moving on, the same as the search button. The pattern
    // also accepts an empty text, so Enter reaches the handler then as well.
    QObject::connect(phone->lineEdit(), &QLineEdit::returnPressed, phone, [guard] {
        if (guard) fire(guard->handlePhoneNumberSearch());
    });
    auto* search = new RoundedIconButtonMobile(IconKind::search, withOpacity(ThemeHelper::primaryColor(), 0.12),
                                               ThemeHelper::primaryColor(), [guard] {
                                                   if (guard) fire(guard->handlePhoneNumberSearch());
                                               });
    search->setObjectName(QStringLiteral("phoneSearchButton"));
    search->setFixedSize(40, 40);
    auto* name = input(&c->nameController, &c->nameFocusNode, &c->customerTreatmentFocusNode, QStringLiteral("Name"),
                       "nameField", InputKind::text);
    // Stays null when GST is off, and both layouts below test it before placing it.
    CustomDropDownList* treatment = nullptr;
    if (cartGstEnabled()) {
        const QList<DropDownItem> items = dropDownItems({QStringLiteral("B2C"), QStringLiteral("B2B")});
        DropDownOptions o{.currentFocus = &c->customerTreatmentFocusNode, .nextFocus = &c->addressFocusNode};
        // A treatment not chosen yet leaves the initial value unset instead of passing an empty
        // one that matches no item.
        if (!c->customerTreatment().isEmpty()) o.initialvalue = c->customerTreatment();
        // The choice is stored in the controller before focus moves on to the next field.
        auto chosen = [guard](const QString& value, FocusNode* next) {
            if (!guard) return;
            guard->setCustomerTreatment(value);
            if (next) next->requestFocus();
        };
        o.labelText = QStringLiteral("Type");
        treatment = small ? new CustomDropDownListMobile(QStringLiteral("B2C/B2B"), items, chosen, o)
                          : new CustomDropDownList(QStringLiteral("B2C/B2B"), items, chosen, o);
        treatment->setObjectName(QStringLiteral("treatmentField"));
        bindFocus(treatment->comboBox(), &c->customerTreatmentFocusNode);
        QPointer<CustomDropDownList> shown(treatment);
        // The list is read again from the controller at each discountSignal change, so a treatment
        // set outside this field shows up here too. The subscription is tied to the drop-down, and
        // both pointers are checked before use.
        c->discountSignal.subscribe(treatment, [shown, guard] {
            if (shown && guard) shown->setValue(guard->customerTreatment());
        });
    }
    auto* address = input(&c->addressController, &c->addressFocusNode, &c->countryFocusNode, QStringLiteral("Address"),
                          "addressField", InputKind::text);
    auto* country = accounts_kit::CountryDropDownSearch(accounts_kit::countryList(), &c->countryFocusNode,
                                                        &c->stateFocusNode, &c->countryController);
    country->setObjectName(QStringLiteral("countryField"));
    // One choice serves two controllers, one for the state's name and one for its code, which is
    // why the field needs the list of pairs as well as the names.
    auto* state = accounts_kit::StateDropdownSearch(cartStateNames(), indianStateList(), &c->stateCodeController,
                                                    &c->stateController, &c->stateFocusNode, &c->pincodeFocusNode);
    state->setObjectName(QStringLiteral("stateField"));
    auto* pincode = input(&c->pincodeController, &c->pincodeFocusNode, &c->afterPincodeFocusNode,
                          QStringLiteral("Pincode"), "pincodeField", InputKind::number);
    // The pattern limits the characters, not the length: "12" passes, "12a" does not.
    pincode->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), pincode->lineEdit()));
    auto* cancel = new CancelButton([] { closeTop(); }, QStringLiteral("Cancel"), {.width = 110, .height = 40});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // The button takes the node that follows the pincode, so the chain of fields ends on Save.
    auto* save = new SaveButton(
        QStringLiteral("Save"), [guard] { saveAndClose(guard); }, {.width = 110, .height = 40},
        &c->afterPincodeFocusNode);
    save->setObjectName(QStringLiteral("saveButton"));
    // The desktop form puts a title with each field; the small one uses the bare field, which has
    // its own label.
    auto titled = [small](const QString& title, QWidget* w) -> QWidget* {
        return small ? w : new FormChildWithTitle(title, w);
    };
    auto* phoneRow = new QHBoxLayout;
    phoneRow->addWidget(titled(QStringLiteral("Phone No"), phone), 1);
    phoneRow->addWidget(search, 0, Qt::AlignBottom);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(save);

    // The fields and buttons above have no parent until a layout takes them, so each branch has to
    // place them all. A field added above must be added to both branches, or it stays out of the
    // dialog in one of them.
    if (small) {
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new CustomText(QStringLiteral("Bill To"), {.size = 16, .weight = 600}));
        auto* rule = new QFrame;
        rule->setFixedHeight(1);
        rule->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
        column->addWidget(rule);
        column->addLayout(phoneRow);
        auto* nameRow = new QHBoxLayout;
        nameRow->addWidget(name, 3);
        // The name gets three parts of the width and the treatment one; without the treatment the
        // name fills the row.
        if (treatment) nameRow->addWidget(treatment, 1);
        column->addLayout(nameRow);
        column->addWidget(address);
        column->addWidget(country);
        column->addWidget(state);
        column->addWidget(pincode);
        column->addLayout(buttons);
    } else {
        column->addWidget(headerBand(QStringLiteral("Bill To")));
        auto* body = new QVBoxLayout;
        body->setContentsMargins(16, 0, 16, 0);
        body->setSpacing(10);
        auto* first = new QHBoxLayout;
        // Phone, name and treatment share the row 2:2:1, so about 400, 400 and 200 of a width of
        // 1000. Without the treatment the first two take half each.
        first->addLayout(phoneRow, 2);
        first->addWidget(titled(QStringLiteral("Name"), name), 2);
        if (treatment) first->addWidget(titled(QStringLiteral("Tax Treatment"), treatment), 1);
        body->addLayout(first);
        auto* second = new QHBoxLayout;
        second->addWidget(titled(QStringLiteral("Address"), address), 1);
        second->addWidget(titled(QStringLiteral("Country"), country), 1);
        body->addLayout(second);
        auto* third = new QHBoxLayout;
        third->addWidget(titled(QStringLiteral("State"), state), 1);
        third->addWidget(titled(QStringLiteral("Pincode"), pincode), 1);
        body->addLayout(third);
        body->addLayout(buttons);
        column->addLayout(body);
    }
    // Focus is asked for last, once the field has its place in the form.
    c->phoneFocusNode.requestFocus();
}

// Only keys that the focused field leaves unhandled arrive here.
void CustomerDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        closeTop();
        return;
    }
    // Saving needs Alt, because Enter alone already means a search in the phone field. Key_Enter
    // is the key on the number pad.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & Qt::AltModifier)) {
        saveAndClose(m_c);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Does nothing without a navigator or a controller. A narrow window gets the form in a bottom
// sheet, others get it in a dialog; with no current window the dialog form is used.
void showCustomerDialog(CartController* controller) {
    Navigator* nav = Navigator::instance();
    if (!nav || !controller) return;
    QPointer<CartController> c(controller);
    QWidget* window = nav->currentWidget() ? nav->currentWidget()->window() : nullptr;
    const bool small = window && window->width() < ResponsiveWidget::mediumFrom;
    if (small) {
        // The builder checks the controller again when it runs, and an empty list stands for a
        // controller that has gone.
        customBottomSheetMobile([c]() -> QList<QWidget*> {
            if (!c) return {};
            return {new CustomerDialog(c, true)};
        });
        return;
    }
    fire(nav->showDialog(
        [c, window]() -> QWidget* {
            // The builder has to return a widget, so a blank one takes the place of the form when
            // the controller is gone.
            if (!c) return new QWidget;
            auto* dialog = new CustomerDialog(c, false);
            // Six tenths of the window: 840 for one that is 1400 wide, or 800 when there is no
            // window to measure. The frame's size function below applies the same share to the
            // size it is given and takes the height from the form.
            const int width = window ? window->width() * 6 / 10 : 800;
            dialog->setFixedWidth(width);
            return makeDialogFrame(
                dialog, dialogBackground(),
                [dialog](QSize w) { return QSize(w.width() * 6 / 10, dialog->sizeHint().height()); }, 5);
        },
        {.closeOnEscape = true}));
}

// The type and the number go straight to the controller while the dialogue is open, which is how
// the summary can follow them before Confirm. The controller must not be null;
// showDiscountDialogue checks that.
DiscountDialogue::DiscountDialogue(CartController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("DiscountDialogue"));
    CartController* c = controller;
    QPointer<CartController> guard(c);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(12);
    column->addWidget(headerBand(QStringLiteral("Apply Discount")));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 0, 16, 0);
    body->setSpacing(12);
    auto* types = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    auto* amount = new QRadioButton(QStringLiteral("Amount"));
    amount->setObjectName(QStringLiteral("amountRadio"));
    auto* percent = new QRadioButton(QStringLiteral("Percentage"));
    percent->setObjectName(QStringLiteral("percentageRadio"));
    // The button ids are the controller's discountType values, 1 for an amount and 2 for a
    // percentage, so a click can pass its id on unchanged. A stored value other than 2 selects the
    // amount.
    group->addButton(amount, 1);
    group->addButton(percent, 2);
    (c->discountType.value() == 2 ? percent : amount)->setChecked(true);
    // idClicked comes from the user's clicks, not from setChecked, so preselecting the stored type
    // does not write it back.
    QObject::connect(group, &QButtonGroup::idClicked, this, [guard](int id) {
        if (guard) guard->setDiscountType(id);
    });
    types->addWidget(amount);
    types->addWidget(percent);
    types->addStretch(1);
    body->addLayout(types);
    auto* field = new CustomInputFormField({.controller = &c->discountController,
                                            .hintText = QStringLiteral("0.0"),
                                            .autofocus = true,
                                            .required = false,
                                            .keyboardType = InputKind::decimal,
                                            .onChanged =
                                                [guard](const QString& text) {
                                                    // The signal is used as a counter: raising it, say
                                                    // from 4 to 5, gives it a new value and so tells its
                                                    // subscribers, the summary among them, that the text
                                                    // has changed.
                                                    if (guard && !text.isEmpty())
                                                        guard->discountSignal.set(guard->discountSignal.value() + 1);
                                                },
                                            .onFieldSubmitted =
                                                [guard](const QString&) {
                                                    if (!guard) return;
                                                    // The discount is confirmed while the dialogue is
                                                    // still open, then the dialogue closes. The Confirm
                                                    // button takes the same two steps.
                                                    guard->confirmDiscount();
                                                    closeTop();
                                                }});
    field->setObjectName(QStringLiteral("discountField"));
    // Accepts "12", ".5" and "7.", and refuses a second point, a minus sign or a letter.
    field->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), field->lineEdit()));
    body->addWidget(new FormChildWithTitle(QStringLiteral("Discount"), field));
    auto* summary = new QFrame;
    summary->setObjectName(QStringLiteral("discountSummary"));
    summary->setStyleSheet(QStringLiteral("#discountSummary{border:1px solid %1;border-radius:6px;}")
                               .arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    auto* rows = new QVBoxLayout(summary);
    // Adds one line to the summary and returns its value label, so the text can be rewritten
    // later. The order of the calls is the order on screen.
    auto figure = [rows](const QString& label, const char* name) {
        auto* line = new QHBoxLayout;
        line->addWidget(new CustomText(label, {.size = 13}));
        line->addStretch(1);
        auto* value = new QLabel;
        value->setObjectName(QString::fromLatin1(name));
        value->setFont(appFont(13, 600));
        line->addWidget(value);
        rows->addLayout(line);
        return value;
    };
    QLabel* sub = figure(QStringLiteral("Sub Total :"), "summarySubTotal");
    QLabel* discount = figure(QStringLiteral("Discount :"), "summaryDiscount");
    QLabel* total = figure(QStringLiteral("Total :"), "summaryTotal");
    // The figures are asked from the controller each time and nothing is computed here, so the
    // summary agrees with what the cart itself reports.
    auto show = [guard, sub, discount, total] {
        if (!guard) return;
        sub->setText(guard->amountText(guard->subTotal()));
        discount->setText(guard->amountText(guard->totalDiscount()));
        total->setText(guard->amountText(guard->grandTotal()));
    };
    // Both subscriptions are tied to the summary frame, which also holds the three labels, so they
    // do not outlast the labels they write to.
    c->discountSignal.subscribe(summary, show);
    // The type matters as much as the number, since 10 as an amount and 10 as a percentage are
    // different discounts.
    c->discountType.subscribe(summary, show);
    // The labels are created without text, so this first call fills them for the opening state.
    show();
    body->addWidget(summary);
    auto* confirm = new IconButtonV2({.bgColor = QColor(0x2E, 0x7D, 0x32),
                                      .titleColor = QColor(Qt::white),
                                      .iconColor = QColor(Qt::white),
                                      .onTap =
                                          [guard] {
                                              if (!guard) return;
                                              guard->confirmDiscount();
                                              closeTop();
                                          },
                                      .title = QStringLiteral("Confirm"),
                                      .size = 14,
                                      .icon = IconKind::check,
                                      .gap = 6});
    confirm->setObjectName(QStringLiteral("confirmButton"));
    confirm->setFixedHeight(50);
    body->addWidget(confirm);
    column->addLayout(body);
    column->addStretch(1);
}

// Up and Down walk through the controls in tab order when the focused widget does not use those
// keys itself.
void DiscountDialogue::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down) {
        focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_Up) {
        focusPreviousChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void showDiscountDialogue(CartController* controller) {
    Navigator* nav = Navigator::instance();
    if (!nav || !controller) return;
    QPointer<CartController> c(controller);
    // 500 wide, narrower on a window that has not that much room (a phone-sized window).
    const int room = nav->host() ? nav->host()->width() - 32 : 500;
    // The width stays between 280 and 500: a host 1200 wide leaves 1168 and gives 500, one of 400
    // gives 368, and one of 300 leaves 268 and is raised to 280. The builder returns a blank
    // widget if the controller has gone by the time it runs.
    CustomDialogue::showDialogue(
        nav->currentWidget(),
        [c]() -> QWidget* { return c ? static_cast<QWidget*>(new DiscountDialogue(c)) : new QWidget; }, {},
        qBound(280, room, 500), 420, false);
}

}  // namespace kemora::cart
