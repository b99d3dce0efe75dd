/*
 * Builds the customer form over the controller's own text objects, so what is typed is in the
 * controller at once and saving has nothing to copy back. showCustomerDialog picks the host, a
 * bottom sheet or a dialog, and the constructor lays the same fields out for it. A phone lookup
 * runs through the controller and then moves the focus on. Saving closes the form first and
 * afterwards either runs the opener's callback or starts the controller's second saving step, so
 * that code must work from local copies.
 */
#include "app/modules/point_of_sale/pos_v2/views/customer_dialog.h"

#include "app/data/constant.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/platform/registry.h"
#include "app/platform/text_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::pos_v2 {

namespace {

// Makes one field tied to a controller text, and to a focus handle if given. With `digits` the
// validator refuses other typed characters: "98" is accepted, "98-" stops at the dash. The empty
// text matches too, so a field can be cleared.
QLineEdit* billToField(TextController* text, const char* name, bool digits = false, FocusNode* focus = nullptr) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumHeight(34);
    if (digits) edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*$")), edit));
    bindLineEdit(edit, text, focus);
    return edit;
}

// The focus handles the pickers pass the keys on with: "Country" to "State", "State" to "Pincode".
struct BillToFocus : QObject {
    FocusNode country, state, pincode;
};

}  // namespace

// The fields are created first and placed at the end, so both forms share one set of widgets and
// one set of connections and differ just in the grid positions. `type` stays null without GST, and
// the code after it tests for that.
CustomerDialog::CustomerDialog(PosV2Controller* controller, bool isDirect, std::function<void()> onSave, bool small,
                               QWidget* parent)
    : QWidget(parent), m_c(controller), m_isDirect(isDirect), m_onSave(std::move(onSave)) {
    setObjectName(QStringLiteral("customerDialog"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute. The
    // sheet below selects by object name, so the child widgets do not inherit the ground or the
    // rounded corners.
    setAttribute(Qt::WA_StyledBackground);
    // On the sheet it lies on the sheet's own ground.
    setStyleSheet(small ? QStringLiteral("#customerDialog { background: transparent; }")
                        : QStringLiteral("#customerDialog { background: palette(window); border-radius: 5px; }"));
    PosV2Controller* c = m_c;
    const SessionState* s = SessionState::current();
    // With no session the default settings stand in. A missing tax block or a missing flag then
    // counts as GST off, and the type box is not created.
    const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
    const bool gst = settings.tax && settings.tax->isGstEnable.value_or(false);

    // The pickers and the pincode field are given addresses inside this object. Being a child of
    // the dialog, it outlives the constructor and goes when the dialog goes.
    auto* focus = new BillToFocus;
    focus->setParent(this);
    auto* phone = billToField(&c->phoneController, "customerPhone", true);
    phone->setMaxLength(15);
    auto* name = billToField(&c->customerNameController, "customerName");
    QComboBox* type = nullptr;
    if (gst) {
        type = new QComboBox;
        type->setObjectName(QStringLiteral("customerTreatment"));
    }
    // Found: the keys go to "B2C/B2B" (or on to "Name" without GST); nobody: to "Name", for a new customer.
    QPointer<QWidget> nameField(name), typeField(type);
    // The lookup's callback may come after the dialog was closed. The QPointers read null by then
    // and the focus is left alone.
    auto lookup = [c, nameField, typeField] {
        auto task =
            c->handlePhoneNumberSearch(c->phoneController.text.value().trimmed(), [nameField, typeField](bool found) {
                QWidget* next = found && typeField ? typeField.data() : nameField.data();
                if (next) next->setFocus(Qt::OtherFocusReason);
            });
        Q_UNUSED(task);
    };
    // QLineEdit leaves Enter unaccepted after this signal, so the key also reaches keyPressEvent,
    // which steps the focus on. The lookup's callback sets the focus by itself and does not count
    // on that step.
    connect(phone, &QLineEdit::returnPressed, this, lookup);
    auto* search =
        new IconButtonTo(QColor(0x1565c0), Qt::white, QColor(Qt::white), lookup,
                         {.icon = IconKind::search, .iconsize = 18, .horizontalPadding = 9, .verticalPadding = 8});
    search->setObjectName(QStringLiteral("phoneSearchButton"));
    search->setToolTip(QStringLiteral("Search"));
    auto* phoneBox = new QWidget;
    auto* phoneRow = new QHBoxLayout(phoneBox);
    phoneRow->setContentsMargins(0, 0, 0, 0);
    phoneRow->addWidget(phone, 1);
    phoneRow->addWidget(search);

    auto* address1 = billToField(&c->address1Controller, "customerAddress");
    // The type box was created earlier because the lookup needs it, but it is filled here: its
    // handler moves on to address1, which did not exist until now.
    if (type) {
        type->setPlaceholderText(QStringLiteral("B2C/B2B"));
        type->addItems({QStringLiteral("B2C"), QStringLiteral("B2B")});
        type->setMinimumHeight(34);
        // Copies the controller's treatment into the box without emitting signals. "B2B" selects
        // index 1; a text that is not in the list makes findText return -1, which clears the
        // choice and shows the placeholder.
        auto show = [c, type] {
            const QSignalBlocker quiet(type);
            type->setCurrentIndex(type->findText(c->customerTreatment()));
        };
        // The box has no TextController behind it, so it reads the treatment again when
        // refreshTrigger fires.
        c->refreshTrigger.subscribe(type, show);
        show();
        // textActivated comes from a user's choice and not from setCurrentIndex, so `show` cannot
        // write the treatment back to the controller.
        connect(type, &QComboBox::textActivated, this, [c, address1](const QString& t) {
            c->setCustomerTreatment(t);
            address1->setFocus(Qt::OtherFocusReason);
        });
    }
    auto* address2 = billToField(&c->address2Controller, "customerAddress2");
    auto* city = billToField(&c->cityController, "customerCity");
    auto* pin = billToField(&c->pincodeController, "customerPincode", true, &focus->pincode);
    auto* country = accounts_kit::CountryDropDownSearch(accounts_kit::countryList(), &focus->country, &focus->state,
                                                        &c->countryController);
    country->setObjectName(QStringLiteral("customerCountry"));
    QStringList stateNames;
    // The picker lists the names, the second half of each pair. The pairs go along as well,
    // together with the text for the code, so that name and code can be kept matched.
    for (const auto& entry : indianStateList()) stateNames << entry.second;
    auto* state = accounts_kit::StateDropdownSearch(stateNames, indianStateList(), &c->stateCodeController,
                                                    &c->stateController, &focus->state, &focus->pincode);
    state->setObjectName(QStringLiteral("customerState"));
    auto* stateCode = billToField(&c->stateCodeController, "customerStateCode");
    // The code belongs to the chosen state; typed by hand it could contradict the name beside it.
    stateCode->setReadOnly(true);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    auto* saveButton = new QPushButton(QStringLiteral("Save"));
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setStyleSheet(
        QStringLiteral("QPushButton { background: #1565c0; color: white; border-radius: 4px; padding: 6px 18px; }"));
    connect(saveButton, &QPushButton::clicked, this, [this] { save(m_isDirect); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);

    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Bill To"));
    title->setObjectName(QStringLiteral("billToTitle"));
    title->setAttribute(Qt::WA_StyledBackground);
    title->setStyleSheet(
        small ? QStringLiteral("font-size: 18px; font-weight: 700;")
              : QStringLiteral("font-size: 18px; font-weight: 700; background: #1565c0; color: white; padding: 8px;"));
    root->addWidget(title);
    if (small) {
        auto* divider = new QFrame;
        divider->setObjectName(QStringLiteral("billToDivider"));
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        divider->setStyleSheet(QStringLiteral("color: #dfe3e8;"));
        root->addWidget(divider);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // Null without GST; Name then takes the column that Type would have used.
    QWidget* typeBox = type ? captionedField(QStringLiteral("Type"), type, 4) : nullptr;
    if (small) {
        int r = 0;
        grid->addWidget(captionedField(QStringLiteral("Phone No"), phoneBox, 4), r++, 0, 1, 2);
        // The row number stays put here because Type may share the row; ++r follows once both are
        // placed. The rows come out as phone 0, name and type 1, the addresses 2 and 3, city and
        // pincode 4, country 5, state and code 6.
        grid->addWidget(captionedField(QStringLiteral("Name"), name, 4), r, 0, 1, typeBox ? 1 : 2);
        if (typeBox) grid->addWidget(typeBox, r, 1);
        ++r;
        grid->addWidget(captionedField(QStringLiteral("Address"), address1, 4), r++, 0, 1, 2);
        grid->addWidget(captionedField(QStringLiteral("Address 2"), address2, 4), r++, 0, 1, 2);
        grid->addWidget(captionedField(QStringLiteral("City"), city, 4), r, 0);
        grid->addWidget(captionedField(QStringLiteral("Pincode"), pin, 4), r++, 1);
        grid->addWidget(captionedField(QStringLiteral("Country"), country, 4), r++, 0, 1, 2);
        grid->addWidget(captionedField(QStringLiteral("State"), state, 4), r, 0);
        grid->addWidget(captionedField(QStringLiteral("State Code"), stateCode, 4), r, 1);
    } else {
        grid->addWidget(captionedField(QStringLiteral("Phone No"), phoneBox, 4), 0, 0);
        grid->addWidget(captionedField(QStringLiteral("Name"), name, 4), 0, 1, 1, typeBox ? 1 : 2);
        if (typeBox) grid->addWidget(typeBox, 0, 2);
        grid->addWidget(captionedField(QStringLiteral("Address"), address1, 4), 1, 0, 1, 2);
        grid->addWidget(captionedField(QStringLiteral("Address 2"), address2, 4), 1, 2);
        grid->addWidget(captionedField(QStringLiteral("City"), city, 4), 2, 0, 1, 2);
        grid->addWidget(captionedField(QStringLiteral("Pincode"), pin, 4), 2, 2);
        grid->addWidget(captionedField(QStringLiteral("Country"), country, 4), 3, 0);
        grid->addWidget(captionedField(QStringLiteral("State"), state, 4), 3, 1);
        grid->addWidget(captionedField(QStringLiteral("State Code"), stateCode, 4), 3, 2);
    }
    root->addLayout(grid);
    root->addLayout(buttons);
    // Kept for showEvent, which focuses it. It is also the timer's context there, so a dialog
    // deleted before the next turn cancels the call.
    m_phone = phone;
}

// "Phone No" takes the keys first.
void CustomerDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // On the next turn: the dialog host settles its own focus as it shows the dialog.
    if (m_phone) QTimer::singleShot(0, m_phone, [phone = m_phone] { phone->setFocus(); });
}

// Closes the form, then finishes in one of two ways: `direct` runs the opener's callback and
// leaves saving to it, otherwise the controller's step 2 runs and the callback is not used.
void CustomerDialog::save(bool direct) {
    // Read before closing: the dialog is gone once the navigator pops it.
    QPointer<PosV2Controller> c(m_c);
    std::function<void()> onSave = m_onSave;
    // From here on just `c`, `onSave` and `direct` may be used, since `this` may already be
    // deleted. Closing first also means that whatever the save opens or closes meets the screen
    // below and not this form.
    if (Navigator* nav = Navigator::instance()) nav->back();
    if (!c) return;
    if (direct) {
        if (onSave) onSave();
        return;
    }
    auto task = c->saveStep2Handler();
    Q_UNUSED(task);
}

void CustomerDialog::keyPressEvent(QKeyEvent* event) {
    // Tested before the plain Enter branch, which matches the key with whatever modifier is held
    // and would swallow this one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & Qt::AltModifier)) {
        save(false);
        return;
    }
    // Enter walks through the form like Tab. Key_Return is the main key and Key_Enter the one on
    // the number pad, so both are named.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void showCustomerDialog(std::function<void()> callBack, bool isDirect) {
    Navigator* nav = Navigator::instance();
    PosV2Controller* c = Registry::instance().findIfRegistered<PosV2Controller>();
    if (!nav || !c) return;
    QPointer<PosV2Controller> guard(c);
    QWidget* window = nav->currentWidget() ? nav->currentWidget()->window() : nullptr;
    // With no current window this is false, and the dialog opens without a fixed width.
    const bool small = window && window->width() < ResponsiveWidget::mediumFrom;
    // Small windows: the program's sheet, with its drag handle, dragged down to close.
    if (small) {
        customBottomSheetMobile([guard, callBack, isDirect]() -> QList<QWidget*> {
            return {new CustomerDialog(guard, isDirect, callBack, true)};
        });
        return;
    }
    auto task = nav->showDialog(
        [guard, window, callBack, isDirect]() -> QWidget* {
            auto* d = new CustomerDialog(guard, isDirect, callBack, false);
            // int() cuts the fraction off: a window of 1201 px gives 720.6, so 720.
            if (window) d->setFixedWidth(int(window->width() * 0.6));
            return d;
        },
        {.dismissible = true});
    Q_UNUSED(task);
}

}  // namespace kemora::pos_v2
