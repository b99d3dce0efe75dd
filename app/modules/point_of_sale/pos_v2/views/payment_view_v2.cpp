/*
 * Builds the payment screen: a row of tabs over a body, where the controller's paymentViewIndex
 * decides which view the body holds. A tab click only sets that index; the tabs repaint and the
 * body is rebuilt because both subscribe to it. The views are put together by free functions from
 * shared sections (amount and keypad, payment lines, accounts, totals), with a large and a small
 * arrangement for each of the three pay views. Texts, choices and payment lines live in the
 * controller, so a rebuilt view picks them up again. Sections subscribe first, then fill
 * themselves once by hand.
 */
#include "app/modules/point_of_sale/pos_v2/views/payment_view_v2.h"

#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/order_options_view.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace kemora::pos_v2 {

namespace {

// A button that tells a tap from a long press (held 600 ms or more).
QPushButton* payTapButton(const QString& text, const char* name, std::function<void(bool longPress)> act) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(44);
    // Both lambdas share this one timer through the shared_ptr, so it lives as long as the
    // button's connections do, well past the end of this function.
    auto held = std::make_shared<QElapsedTimer>();
    QObject::connect(b, &QPushButton::pressed, b, [held] { held->start(); });
    // The action runs on release, not when the 600 ms are reached: a release after 599 ms passes
    // false, one after 600 ms passes true. A timer that was never started is invalid, and such a
    // click counts as a tap.
    QObject::connect(b, &QPushButton::clicked, b, [held, act] { act(held->isValid() && held->elapsed() >= 600); });
    return b;
}

// An icon-only button of the payment tabs, white on its colour.
void payIconOnly(QPushButton* b, IconKind icon, const QString& tip) {
    // The text goes, so the tooltip is what still names the button in words. The colour behind the
    // white icon comes from the style sheet the caller sets.
    b->setText(QString());
    b->setIcon(makeIcon(icon, Qt::white, 24));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(tip);
}

// Gives a complete rule with its own selector, not bare properties, so a caller may append another
// rule to the result, as the star key does for its font size.
QString payStyleFor(const char* background) {
    return QStringLiteral("QPushButton { background: %1; color: white; border-radius: 6px; font-weight: 600; }")
        .arg(QLatin1String(background));
}

// Comes without a parent; the layout it is added to takes it over. The plain, one-pixel frame
// leaves nothing but the line itself.
QFrame* payDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: #dfe3e8;"));
    return line;
}

// Goes one step back in the navigator, and does nothing when there is none. It neither saves nor
// resets anything, so what was entered stays in the controller.
void payClose() {
    if (Navigator* nav = Navigator::instance()) nav->back();
}

// The customer picker of the quick-pay panels with the add button beside it. Picking an existing
// account and adding a new one both end in handleCustomerSelecion, so the sale is updated in one
// place.
QWidget* payCustomerRow(PosV2Controller* c) {
    auto* box = new QWidget;
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Customer"));
    title->setStyleSheet(QStringLiteral("font-weight: 600;"));
    col->addWidget(title);
    auto* row = new QHBoxLayout;
    // The text controller is the one the "Extra" customer pickers use too, so the customer's name
    // is the same on both tabs. The focus node is given here only. Accounts of both listed groups
    // are offered, while the add button's form opens for "sundry-debtors".
    auto* picker =
        CustomerDropDownSearch({.controller = &c->customerNameController, .focusNode = &c->paymentCustomerFocusNode},
                               [c](const AccountModel& a) { c->handleCustomerSelecion(a); },
                               {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    picker->setObjectName(QStringLiteral("paymentCustomer"));
    row->addWidget(picker, 1);
    // A customer not yet in the books: the account form, and the account made goes on the sale.
    QPointer<PosV2Controller> guard(c);
    // The account form answers later, when the controller may already be gone. The guard is then
    // null and the new account is not put on a sale; a plain pointer would dangle.
    auto* add = new IconButtonTo(
        QColor(0x1565c0).lighter(190), QColor(0x1565c0), QColor(0x1565c0),
        [guard] {
            accounts_kit::addAccountDialog(QStringLiteral("sundry-debtors"), [guard](const AccountModel& a) {
                if (guard) guard->handleCustomerSelecion(a);
            });
        },
        {.icon = IconKind::userAdd, .iconsize = 20, .horizontalPadding = 9, .verticalPadding = 8, .showBorder = true});
    add->setObjectName(QStringLiteral("addCustomerButton"));
    add->setToolTip(QStringLiteral("Add Customer"));
    row->addWidget(add);
    col->addLayout(row);
    return box;
}

// Declared ahead because paySalePersonRow calls it before its definition. The default hint stands
// here and must not be repeated at the definition, which C++ rejects.
QWidget* payStaffPicker(PosV2Controller* c, bool unblockedOnly, const QString& hint = QStringLiteral("Select Staff"));

// "Sale Person" of the quick-pay tab, while the sales-person switch is on: the unblocked users.
QWidget* paySalePersonRow(PosV2Controller* c) {
    // Returns null when there is no session or the switch is off, so callers test the result
    // before adding it. The switch is read once, as the panel is built; a later change shows when
    // the panel is built again.
    const SessionState* s = SessionState::current();
    if (!s || !s->isPOSSalesPersonEnabled.value()) return nullptr;
    QWidget* picker = payStaffPicker(c, true, QStringLiteral("Select Sale Person"));
    // Replaces the name payStaffPicker gave, so the quick-pay picker can be told from the one in
    // "Extra".
    picker->setObjectName(QStringLiteral("quickSalePerson"));
    return captionedField(QStringLiteral("Sale Person"), picker);
}

// A quick-pay panel: a press on its ground, outside any field, takes the keyboard focus away.
class PayQuickPanel : public QWidget {
protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Presses that a field or button accepts do not arrive here. The ancestor test limits the
        // effect to this panel: focus held elsewhere in the application is left alone.
        if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
        QWidget::mousePressEvent(event);
    }
};

// Three columns of equal width: customer and accounts, amount with keypad and quick sales, then
// lines, totals and save. Accounts and sale buttons add payment lines in the controller, and the
// lines panel and totals follow those changes, so the columns never call each other.
QWidget* payQuickLarge(PosV2Controller* c) {
    auto* w = new PayQuickPanel;
    w->setObjectName(QStringLiteral("quickPayLargeView"));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    auto* left = new QVBoxLayout;
    left->addWidget(payCustomerRow(c));
    left->addWidget(new QLabel(QStringLiteral("Accounts:")));
    left->addWidget(paymentAccountsSection(c), 1);
    auto* leftButtons = new QHBoxLayout;
    auto* cancel = payTapButton(QStringLiteral("Cancel"), "cancelButton", [](bool) { payClose(); });
    // The handler's task is taken into a local and not awaited, here and at the save buttons; what
    // follows a finished draft or save is up to the controller. Q_UNUSED only quiets the compiler.
    auto* draft = payTapButton(QStringLiteral("Draft"), "draftButton", [c](bool) {
        auto task = c->draftHandler();
        Q_UNUSED(task);
    });
    draft->setStyleSheet(payStyleFor("#37474f"));
    leftButtons->addWidget(cancel);
    leftButtons->addWidget(draft);
    left->addLayout(leftButtons);
    row->addLayout(left, 1);

    auto* middle = new QVBoxLayout;
    if (QWidget* person = paySalePersonRow(c)) middle->addWidget(person);
    middle->addWidget(amountInputSection(c, false), 1);
    auto* sales = new QHBoxLayout;
    // The first letter picks the object name, so a new entry in this list needs its own case. A
    // sale button sends an empty id and its title: a tap on "Bank Sale" calls
    // addPaymentLineHandler with "", "Bank Sale" and true, a long press passes false.
    for (const char* name : {"Bank Sale", "Cash Sale"}) {
        const QString title = QString::fromLatin1(name);
        auto* b = payTapButton(title, name[0] == 'B' ? "bankSaleButton" : "cashSaleButton",
                               [c, title](bool longPress) { c->addPaymentLineHandler(QString(), title, !longPress); });
        b->setStyleSheet(payStyleFor("#2e7d32"));
        sales->addWidget(b);
    }
    middle->addLayout(sales);
    row->addLayout(middle, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(paymentLinesPanel(c, false), 1);
    right->addWidget(totalSection(c, false));
    // The press kind is turned round for the controller: a tap calls saveSaleHandler(true), a
    // press of 600 ms or more calls saveSaleHandler(false). The other save buttons keep to the
    // same rule.
    auto* save = payTapButton(QString(), "saveButton", [c](bool longPress) {
        auto task = c->saveSaleHandler(!longPress);
        Q_UNUSED(task);
    });
    save->setStyleSheet(payStyleFor("#1565c0"));
    payIconOnly(save, IconKind::arrowRight, QStringLiteral("Save"));
    right->addWidget(save);
    row->addLayout(right, 1);
    return w;
}

// The small quick-pay panel leaves out the accounts, the lines list and "Cancel" to save height.
// Its amount section is the compact one, so the amount field is read-only and is filled from the
// keypad. Buttons keep the object names of the large panel.
QWidget* payQuickMobile(PosV2Controller* c) {
    auto* w = new PayQuickPanel;
    w->setObjectName(QStringLiteral("quickPayMobileView"));
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(12, 12, 12, 12);
    col->addWidget(payCustomerRow(c));
    if (QWidget* person = paySalePersonRow(c)) col->addWidget(person);
    // The totals, keypad and buttons stand at the bottom.
    col->addStretch(1);
    col->addWidget(totalSection(c, true));
    col->addWidget(amountInputSection(c, true));
    // Four equal icon-only buttons: draft, bank sale, cash sale, save.
    auto* buttons = new QHBoxLayout;
    auto* draft = payTapButton(QString(), "draftButton", [c](bool) {
        auto task = c->draftHandler();
        Q_UNUSED(task);
    });
    draft->setStyleSheet(payStyleFor("#37474f"));
    payIconOnly(draft, IconKind::document, QStringLiteral("Draft"));
    buttons->addWidget(draft, 1);
    for (const char* name : {"Bank Sale", "Cash Sale"}) {
        const QString title = QString::fromLatin1(name);
        auto* b = payTapButton(title, name[0] == 'B' ? "bankSaleButton" : "cashSaleButton",
                               [c, title](bool longPress) { c->addPaymentLineHandler(QString(), title, !longPress); });
        b->setStyleSheet(payStyleFor("#2e7d32"));
        // The button was made with its title as text; this clears it and keeps the title as
        // tooltip. The captured title still goes to the handler, so the payment line is named as
        // on the large panel.
        payIconOnly(b, name[0] == 'B' ? IconKind::bank : IconKind::cash, title);
        buttons->addWidget(b, 1);
    }
    auto* save = payTapButton(QString(), "saveButton", [c](bool longPress) {
        auto task = c->saveSaleHandler(!longPress);
        Q_UNUSED(task);
    });
    save->setStyleSheet(payStyleFor("#1565c0"));
    payIconOnly(save, IconKind::arrowRight, QStringLiteral("Save"));
    buttons->addWidget(save, 1);
    col->addLayout(buttons);
    return w;
}

// The staff picker of "Extra": the large panel's "Sale Person" offers the unblocked users, the small
// panel's "Staff" every user.
QWidget* payStaffPicker(PosV2Controller* c, bool unblockedOnly, const QString& hint) {
    // The users controller is registered first if it is missing, so that the find on the next line
    // has something to return.
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<UsersController>();
    QPointer<UsersController> users(r.find<UsersController>());
    auto* staff = UserDropDownSearch(
        [users, unblockedOnly] {
            // The list is put together each time the picker asks, from the users held at that
            // moment. If the users controller is gone, the guard is null and the list is empty.
            QList<UserModel> offered;
            if (users)
                for (const UserModel& u : users->users)
                    if (!unblockedOnly || (u.isBlocked.has_value() && !*u.isBlocked)) offered << u;
            return offered;
        },
        {.controller = &c->staffController, .focusNode = &c->staffFocusNode},
        [c](const UserModel& u) { c->selectedStaff.set(u); }, {.hintText = hint});
    staff->setObjectName(QStringLiteral("extraSalePerson"));
    return staff;
}

// The typed text sits in projectController and the choice in selectedProject, both in the
// controller, so a picker rebuilt after a tab change starts from the same text.
QWidget* payProjectPicker(PosV2Controller* c) {
    auto* project = ProjectDropDownSearch({.controller = &c->projectController},
                                          [c](const ProjectModel& p) { c->selectedProject.set(p); });
    project->setObjectName(QStringLiteral("extraProject"));
    return project;
}

// Works on the same text controller and handler as the quick-pay customer row, but has no add
// button and passes no focus node, so the controller's paymentCustomerFocusNode belongs to the
// quick-pay field alone.
QWidget* payExtraCustomerPicker(PosV2Controller* c) {
    auto* customer = CustomerDropDownSearch({.controller = &c->customerNameController},
                                            [c](const AccountModel& a) { c->handleCustomerSelecion(a); },
                                            {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    customer->setObjectName(QStringLiteral("extraCustomer"));
    return customer;
}

// "Project", "Customer" and, while the sales-person switch is on, "Sale Person" (unblocked users).
QHBoxLayout* payExtraPickers(PosV2Controller* c) {
    // Gives two or three cells of equal width, depending on the switch. The row has no parent yet;
    // the caller's addLayout takes it over.
    auto* row = new QHBoxLayout;
    row->addWidget(captionedField(QStringLiteral("Project"), payProjectPicker(c)), 1);
    row->addWidget(captionedField(QStringLiteral("Customer"), payExtraCustomerPicker(c)), 1);
    const SessionState* s = SessionState::current();
    if (s && s->isPOSSalesPersonEnabled.value())
        row->addWidget(captionedField(QStringLiteral("Sale Person"), payStaffPicker(c, true)), 1);
    return row;
}

// Several payment accounts, each with its amount: choose an account, key the amount, add the line.
// Wide windows: accounts, amount and lines side by side.
QWidget* payMultiLarge(PosV2Controller* c) {
    // The amount section is the full one here, so the amount can be typed as well as keyed. Each
    // choice of an account goes to the controller, which holds the lines shown on the right.
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("multiPayView"));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Accounts:")));
    left->addWidget(paymentAccountsSection(c), 1);
    row->addLayout(left, 1);
    row->addWidget(amountInputSection(c, false), 1);
    auto* right = new QVBoxLayout;
    // Compact even in a wide window: for this panel that means no "Clear All", so lines are
    // removed one by one. The totals below take their smaller sizes in the same way.
    right->addWidget(paymentLinesPanel(c, true), 1);
    right->addWidget(totalSection(c, true));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(payTapButton(QStringLiteral("Cancel"), "cancelButton", [](bool) { payClose(); }), 1);
    auto* save = payTapButton(QString(), "saveButton", [c](bool longPress) {
        auto task = c->saveSaleHandler(!longPress);
        Q_UNUSED(task);
    });
    save->setStyleSheet(payStyleFor("#1565c0"));
    payIconOnly(save, IconKind::arrowRight, QStringLiteral("Save"));
    buttons->addWidget(save, 2);
    right->addLayout(buttons);
    row->addLayout(right, 1);
    return w;
}

QPushButton* paySaveArrow(PosV2Controller* c);

// Small windows: one column, so an account's name has the whole width: the amount with its keys,
// then the accounts and the lines sharing the free height, the totals, "Cancel" and the save arrow.
QWidget* payMultiMobile(PosV2Controller* c) {
    // Holds the same sections as the large form, so the two differ in arrangement alone. The
    // accounts and the lines have equal stretch and share whatever height the amount, totals and
    // buttons leave.
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("multiPayView"));
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(12, 12, 12, 12);
    // Not compact although the window is small: the field stays open to typing, and the keys are
    // 52 high instead of 36.
    col->addWidget(amountInputSection(c, false));
    col->addWidget(new QLabel(QStringLiteral("Accounts:")));
    col->addWidget(paymentAccountsSection(c), 1);
    col->addWidget(paymentLinesPanel(c, true), 1);
    col->addWidget(totalSection(c, true));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(payTapButton(QStringLiteral("Cancel"), "cancelButton", [](bool) { payClose(); }), 1);
    buttons->addWidget(paySaveArrow(c), 2);
    col->addLayout(buttons);
    return w;
}

QWidget* payMultiView(PosV2Controller* c) {
    // The two builders make fresh widgets on each call and keep nothing themselves, so either form
    // can be built at any time from the controller's state.
    return new ResponsiveWidget([c] { return payMultiLarge(c); }, {}, [c] { return payMultiMobile(c); });
}

// "Date": not typed into; a tap asks for a date and a time.
QWidget* payDateField(PosV2Controller* c) {
    auto* date = new QPushButton;
    date->setObjectName(QStringLiteral("saleDateField"));
    date->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 6px; }"));
    // selectDateAndTime is not expected to hand anything back to this button: a changed date
    // arrives through the controller's text. The text is also set once by hand below, so the
    // button is not blank until the first change.
    c->saleDateController.text.subscribe(date, [c, date] { date->setText(c->saleDateController.text.value()); });
    date->setText(c->saleDateController.text.value());
    QObject::connect(date, &QPushButton::clicked, date, [c] {
        auto task = c->selectDateAndTime();
        Q_UNUSED(task);
    });
    return date;
}

// The "GST" and "VAT" selectors the settings switch on, each with its title; both edit gstType.
QList<QWidget*> payTaxSelectors(PosV2Controller* c) {
    // The settings are read once, as the panel is built. Without a session a default SettingsModel
    // stands in; without tax settings, or with a switch unset, the selector is left out. The
    // result holds none, one or two widgets, which the caller must add to a layout.
    const SessionState* s = SessionState::current();
    const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
    QList<QWidget*> out;
    // Each shows the treatment while it is one of its own entries, else its hint; both follow the
    // treatment as it changes anywhere (a customer of another state, the other selector).
    auto treatment = [c, &out](const QString& title, const QString& hint, const QStringList& items) {
        auto* box = new QComboBox;
        box->setObjectName(title == QLatin1String("GST") ? QStringLiteral("gstType") : QStringLiteral("vatType"));
        box->setPlaceholderText(hint);
        box->addItems(items);
        auto show = [c, box] {
            // Keeps the box silent while its index follows the treatment, so a change made
            // elsewhere is not sent out again as if it came from this box.
            const QSignalBlocker quiet(box);
            // findText gives -1 for a text that is not in the list, and index -1 shows the
            // placeholder. With gstType "IGST" the GST box stands at index 2 and the VAT box shows
            // its hint; with "Domestic" it is the VAT box at index 0 and the GST box on its hint.
            box->setCurrentIndex(box->findText(c->gstType.value()));
        };
        c->gstType.subscribe(box, show);
        show();
        // textActivated is sent for a choice made by the user, not for setCurrentIndex, so setting
        // gstType here and having show move the index cannot chase each other.
        QObject::connect(box, &QComboBox::textActivated, box, [c](const QString& t) { c->gstType.set(t); });
        out << captionedField(title, box);
    };
    // The two tests are independent, so both selectors can appear. They write the same gstType: a
    // choice in one sends the other back to its hint.
    if (settings.tax && settings.tax->isGstEnable.value_or(false))
        treatment(QStringLiteral("GST"), QStringLiteral("Tax Type"),
                  {QString(), QStringLiteral("LGST"), QStringLiteral("IGST")});
    if (settings.tax && settings.tax->isVatEnable.value_or(false))
        treatment(QStringLiteral("VAT"), QStringLiteral("Vat Type"),
                  {QStringLiteral("Domestic"), QStringLiteral("Intra GCC"), QStringLiteral("Outside GCC")});
    return out;
}

// The framed discount box: "Amount" or "Percentage", then "Discount". Each non-empty change refreshes
// the totals; Enter writes "0.0" into an empty field, refreshes them and closes the payment screen.
QWidget* payDiscountBox(PosV2Controller* c) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("extraDiscountBox"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* col = new QVBoxLayout(box);
    // The kind is a number in the controller: 1 for an amount, 2 for a percentage. Any value other
    // than 2 shows "Amount" as chosen. The clicked signal is used because setChecked does not send
    // it, so setting the first state does not write to discountType.
    auto* kinds = new QHBoxLayout;
    auto* amount = new QRadioButton(QStringLiteral("Amount"));
    amount->setObjectName(QStringLiteral("discountAmount"));
    auto* percent = new QRadioButton(QStringLiteral("Percentage"));
    percent->setObjectName(QStringLiteral("discountPercentage"));
    (c->discountType.value() == 2 ? percent : amount)->setChecked(true);
    QObject::connect(amount, &QRadioButton::clicked, amount, [c] { c->discountType.set(1); });
    QObject::connect(percent, &QRadioButton::clicked, percent, [c] { c->discountType.set(2); });
    kinds->addWidget(amount);
    kinds->addWidget(percent);
    col->addLayout(kinds);
    auto* discount = new QLineEdit;
    discount->setObjectName(QStringLiteral("extraDiscountField"));
    discount->setPlaceholderText(QStringLiteral("0.0"));
    // Digits with at most one dot: "12.5" and ".5" can be typed, "-3", "1,5" and "1.2.3" cannot.
    // The pattern must keep matching the empty text, since QLineEdit sends returnPressed only for
    // acceptable input and the Enter handler below has a case for an empty field.
    discount->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), discount));
    bindLineEdit(discount, &c->discountController);
    // Asked once while the box is built; the field does not follow a later change of that
    // permission until the panel is built again.
    discount->setEnabled(c->isDiscountAlterationAllowed());
    // Emptying the field does not refresh, so totals stay as they were while a new figure is being
    // typed. textEdited leaves out changes made by the program, such as the "0.0" written below.
    QObject::connect(discount, &QLineEdit::textEdited, discount, [c](const QString& t) {
        if (!t.isEmpty()) c->refreshTrigger.refresh();
    });
    QObject::connect(discount, &QLineEdit::returnPressed, discount, [c] {
        // Runs before the refresh, so the totals are worked out from "0.0" and not from an empty
        // text. The screen closes last, once the controller holds the final discount.
        if (c->discountController.text.value().isEmpty()) c->discountController.setText(QStringLiteral("0.0"));
        c->refreshTrigger.refresh();
        payClose();
    });
    col->addWidget(captionedField(QStringLiteral("Discount"), discount));
    return box;
}

QWidget* payNoteField(PosV2Controller* c, int lines) {
    auto* note = new QPlainTextEdit(c->staffNoteController.text.value());
    note->setObjectName(QStringLiteral("saleNote"));
    // The height is fixed from the font: with a line spacing of 16 and 5 lines it is 16 * 5 + 14 =
    // 94.
    note->setFixedHeight(note->fontMetrics().lineSpacing() * lines + 14);
    // The field starts with the controller's text and from then on writes to it, one way only: a
    // note changed in the controller while the field is open does not show in it. The whole text
    // is copied on each change, so nothing has to be collected at save time.
    QObject::connect(note, &QPlainTextEdit::textChanged, note,
                     [c, note] { c->staffNoteController.text.set(note->toPlainText()); });
    return captionedField(QStringLiteral("Sale Note"), note);
}

// The save button of the "Extra" panels and of the small multi-pay panel. It shares its object
// name and its tap and long-press rule with the save buttons built in place elsewhere.
QPushButton* paySaveArrow(PosV2Controller* c) {
    auto* save = payTapButton(QString(), "saveButton", [c](bool longPress) {
        auto task = c->saveSaleHandler(!longPress);
        Q_UNUSED(task);
    });
    save->setStyleSheet(payStyleFor("#1565c0"));
    payIconOnly(save, IconKind::arrowRight, QStringLiteral("Save"));
    return save;
}

// The large "Extra" panel: the pickers, then date, tax treatment and e-way bill, the discount box,
// the note, and "Cancel" beside the save arrow.
QWidget* payExtraLarge(PosV2Controller* c) {
    // The fields scroll, while "Cancel" and save stand below the scroll area in the outer column,
    // so they stay in reach in a low window.
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("extraPaymentView"));
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(16, 16, 16, 16);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* rows = pane.column;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(payExtraPickers(c));
    auto* second = new QHBoxLayout;
    second->addWidget(captionedField(QStringLiteral("Date"), payDateField(c)), 1);
    // Adds nothing when neither tax is switched on; the date and the e-way bill number then share
    // the row between them.
    for (QWidget* selector : payTaxSelectors(c)) second->addWidget(selector, 1);
    auto* eway = new QLineEdit;
    eway->setObjectName(QStringLiteral("eWayBillField"));
    bindLineEdit(eway, &c->eWayBillController);
    second->addWidget(captionedField(QStringLiteral("E-Way Bill No."), eway), 1);
    rows->addLayout(second);
    auto* discountRow = new QHBoxLayout;
    // Stretch 1 against 2 holds the discount box to about a third of the row.
    discountRow->addWidget(payDiscountBox(c), 1);
    discountRow->addStretch(2);
    rows->addLayout(discountRow);
    rows->addWidget(payNoteField(c, 5));
    rows->addStretch(1);
    // Done after the body is filled, so the scroll area receives a finished widget, which it then
    // owns.
    scroll->setWidget(inner);
    col->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(payTapButton(QStringLiteral("Cancel"), "cancelButton", [](bool) { payClose(); }), 1);
    buttons->addWidget(paySaveArrow(c), 2);
    col->addLayout(buttons);
    return w;
}

// The small "Extra" panel, one scrolling column: the discount box, "Project", "Customer", "Staff"
// (every user), "Date", the tax selectors, the note and the save arrow; no "Cancel", no e-way bill.
QWidget* payExtraMobile(PosV2Controller* c) {
    // The scroll area itself is returned, and the save arrow is part of the scrolling column,
    // unlike on the large panel.
    const ScrollingColumn pane = scrollingColumnToFill({.horizontalBar = Qt::ScrollBarAlwaysOff});
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* col = pane.column;
    scroll->setObjectName(QStringLiteral("extraPaymentMobileView"));
    // The body carries the name of the large panel, so "extraPaymentView" can be found in either
    // size; the scroll area has a name of its own.
    inner->setObjectName(QStringLiteral("extraPaymentView"));
    col->setContentsMargins(12, 12, 12, 12);
    col->addWidget(payDiscountBox(c));
    col->addWidget(captionedField(QStringLiteral("Project"), payProjectPicker(c)));
    col->addWidget(captionedField(QStringLiteral("Customer"), payExtraCustomerPicker(c)));
    // Stands here whether or not the sales-person switch is on, while the large panel's picker
    // depends on it. The choice goes to the same selectedStaff.
    col->addWidget(captionedField(QStringLiteral("Staff"), payStaffPicker(c, false)));
    col->addWidget(captionedField(QStringLiteral("Date"), payDateField(c)));
    for (QWidget* selector : payTaxSelectors(c)) col->addWidget(selector);
    col->addWidget(payNoteField(c, 4));
    col->addWidget(paySaveArrow(c));
    col->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

QWidget* payExtraView(PosV2Controller* c) {
    return new ResponsiveWidget([c] { return payExtraLarge(c); }, {}, [c] { return payExtraMobile(c); });
}

}  // namespace

// The amount lives in amountController; field and keypad are two ways to change it. Typing reports
// through balanceAmountHandler, the keys go through keypadPressed. Compact makes the keys smaller
// and the field read-only.
QWidget* amountInputSection(PosV2Controller* c, bool compact) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("amountInputSection"));
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("amountField"));
    field->setPlaceholderText(QStringLiteral("Amount Received"));
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), field));
    field->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700; color: #2e7d32;"));
    field->setMinimumHeight(44);
    // Read-only bars typing, not the binding: what the keypad puts in the controller still shows.
    field->setReadOnly(compact);
    bindLineEdit(field, &c->amountController);
    // textEdited comes from the user's typing alone, so an amount the controller writes itself
    // does not call back into the balance.
    QObject::connect(field, &QLineEdit::textEdited, field, [c] { c->payments.balanceAmountHandler(); });
    // The amount takes the keys as the panel opens, once it is on show.
    QTimer::singleShot(0, field, [field] {
        if (field->isVisible()) field->setFocus(Qt::OtherFocusReason);
    });
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(field, 1);
    // Without a session, or for a currency with no symbol, the label is empty.
    const SessionState* s = SessionState::current();
    fieldRow->addWidget(new QLabel(s ? s->currency().symbol.value_or(QString()) : QString()));
    col->addLayout(fieldRow);
    auto* keys = new QGridLayout;
    keys->setSpacing(6);
    // The keys by what they send: "back" is drawn as the back-space icon, the others by their text.
    const QStringList keyNames{"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "back"};
    // The position in the list is the position on the pad, so the order of keyNames is the layout.
    for (int i = 0; i < keyNames.size(); ++i) {
        const QString key = keyNames[i];
        const bool back = key == QLatin1String("back");
        // Object names avoid the star character: "*" gives "key_star", "7" gives "key_7", "back"
        // gives "key_back". The bytes need to last only until payTapButton has made its own string
        // of them.
        const QByteArray name =
            key == QLatin1String("*") ? QByteArray("key_star") : QByteArray("key_") + key.toLatin1();
        auto* b = payTapButton(back ? QString() : key, name.constData(),
                               [c, key](bool longPress) { c->payments.keypadPressed(key, longPress); });
        // A tap on a key leaves the focus where it is, so typing in the amount field can go on
        // between taps.
        b->setFocusPolicy(Qt::NoFocus);
        // Replaces the 44 that payTapButton sets: the compact pad goes below it, the full pad
        // above.
        b->setMinimumHeight(compact ? 36 : 52);
        if (key == QLatin1String("*")) {
            b->setStyleSheet(payStyleFor("#2e7d32") +
                             QStringLiteral(" QPushButton { font-size: %1px; }").arg(compact ? 20 : 28));
        } else if (back) {
            b->setStyleSheet(payStyleFor("#ef6c00"));
            b->setIcon(posGlyphIcon(PosGlyph::backspace, Qt::white, compact ? 22 : 28));
            b->setIconSize(QSize(compact ? 22 : 28, compact ? 22 : 28));
            b->setToolTip(QStringLiteral("Back-space"));
        } else {
            b->setStyleSheet(
                QStringLiteral("QPushButton { font-size: %1px; font-weight: 700; }").arg(compact ? 20 : 28));
        }
        // Three keys to a row: "5" at index 4 lands in row 1, column 1; "*", "0" and back-space at
        // 9, 10 and 11 fill row 3 from the left.
        keys->addWidget(b, i / 3, i % 3);
    }
    col->addLayout(keys, 1);
    return w;
}

// Shows the controller's payment lines and removes them through the controller; the panel keeps no
// copy. Compact leaves out "Clear All" and nothing else.
QWidget* paymentLinesPanel(PosV2Controller* c, bool compact) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("paymentLines"));
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Payment Lines"));
    title->setStyleSheet(QStringLiteral("font-weight: 600;"));
    col->addWidget(title);
    // A framed list, the rows parted by one-pixel lines.
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("paymentLinesFrame"));
    frame->setStyleSheet(QStringLiteral("#paymentLinesFrame { border: 1px solid #cfd8dc; border-radius: 6px; }"));
    auto* frameCol = new QVBoxLayout(frame);
    frameCol->setContentsMargins(2, 2, 2, 2);
    auto* list = new QVBoxLayout;
    list->setSpacing(0);
    frameCol->addLayout(list);
    frameCol->addStretch(1);
    col->addWidget(frame, 1);
    auto rebuild = [c, list] {
        // The list is cleared and made anew on each change instead of being patched. The old rows
        // go through the deferred delete, since a change can start from a row's own remove button,
        // whose click is still being handled then.
        deleteLayoutRowsLater(list);
        for (int i = 0; i < c->paymentLines.size(); ++i) {
            const TransactionModel& p = c->paymentLines.at(i);
            auto* row = new QWidget;
            row->setObjectName(QStringLiteral("paymentLine_%1").arg(i));
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(4, 2, 4, 2);
            h->addWidget(new QLabel(p.name.value_or(QString())), 1);
            // Two decimals: 12.5 shows as "12.50", and a line without an amount as "0.00".
            h->addWidget(new QLabel(QString::number(p.amount.value_or(0), 'f', 2)));
            // The button holds its line's position, which is right only until the list changes.
            // The rebuild after each change gives the remaining rows new positions, so a row must
            // not outlive it.
            auto* del = new IconButtonTo(
                QColor(0xef6c00), Qt::white, QColor(Qt::white), [c, i] { c->payments.removePaymentLineHandler(i); },
                {.icon = IconKind::close, .iconsize = 14, .horizontalPadding = 5, .verticalPadding = 5});
            del->setObjectName(QStringLiteral("deletePayment_%1").arg(i));
            del->setToolTip(QStringLiteral("Remove"));
            h->addWidget(del);
            // The divider goes above each row but the first: three lines have two dividers, and
            // none is left at the top or bottom.
            if (i > 0) list->addWidget(payDivider());
            list->addWidget(row);
        }
    };
    c->paymentLines.subscribe(w, rebuild);
    rebuild();
    if (!compact) {
        // Every line off, the last first; a line that may not be removed says so and stays.
        auto* clear = new IconButtonTo(QColor(0xef6c00).lighter(185), QColor(0xef6c00), QColor(0xef6c00),
                                       [c] {
                                           for (int i = int(c->paymentLines.size()) - 1; i >= 0; --i)
                                               c->payments.removePaymentLineHandler(i);
                                       },
                                       {.title = QStringLiteral("Clear All"),
                                        .icon = IconKind::remove,
                                        .iconsize = 18,
                                        .gap = 6,
                                        .showBorder = true});
        clear->setObjectName(QStringLiteral("clearPaymentLines"));
        clear->setToolTip(QStringLiteral("Clear All"));
        col->addWidget(clear, 0, Qt::AlignLeft);
    }
    return w;
}

// A scrolling list of buttons, one for the advance balance and one per payment account. Each sends
// its id and name to addPaymentLineHandler, with the amount left for the controller to supply, so
// the list needs no link to the amount field.
QWidget* paymentAccountsSection(PosV2Controller* c) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("paymentAccounts"));
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* col = new QVBoxLayout(inner);
    col->setContentsMargins(4, 4, 4, 4);
    scroll->setWidget(inner);
    // May be null when no accounts controller is registered. The list then has "Advance Balance"
    // alone and does not subscribe to anything.
    AccountsController* accounts = Registry::instance().findIfRegistered<AccountsController>();
    auto rebuild = [c, col, accounts] {
        deleteLayoutRowsLater(col);
        // Asked on each rebuild, so icon and text sizes fit the window as it is when the list is
        // made.
        const bool small = ResponsiveWidget::isSmallScreen(col->parentWidget());
        auto add = [c, col, small](const QString& id, const QString& name, IconKind icon) {
            // An empty column means this is the first button, which gets no divider above it.
            if (col->count() > 0) col->addWidget(payDivider());
            auto* b = payTapButton(QStringLiteral("  ") + name, "paymentChoice",
                                   [c, id, name](bool longPress) { c->addPaymentLineHandler(id, name, !longPress); });
            // The buttons share the object name "paymentChoice", and their text begins with two
            // spaces, so the plain name and the icon kind are kept as properties to tell one from
            // another.
            b->setProperty("accountName", name);
            b->setProperty("choiceIcon", int(icon));
            const int size = small ? 20 : 22;
            b->setIcon(makeIcon(icon, QColor(0x1565c0), size));
            b->setIconSize(QSize(size, size));
            b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 8px; font-size: %1px; }")
                                 .arg(small ? 14 : 15));
            col->addWidget(b);
        };
        // Has an empty id, as the quick sales do, so the controller has just the name to know it
        // by; changing this text changes what it receives.
        add(QString(), QStringLiteral("Advance Balance"), IconKind::user);
        if (accounts) {
            for (const AccountModel& a : accounts->paymentAccounts) {
                // A missing name or id becomes an empty string. The icon goes by the name alone:
                // "Main BANK" gets the bank icon, "Till" the cash icon. It has no effect on the
                // payment line.
                const QString name = a.name.value_or(QString());
                add(a.id.value_or(QString()), name,
                    name.contains(QLatin1String("bank"), Qt::CaseInsensitive) ? IconKind::bank : IconKind::cash);
            }
        }
        col->addStretch(1);
    };
    // Accounts that arrive or change after the panel is built make the list anew. The call below
    // fills it with what is there now.
    if (accounts) accounts->paymentAccounts.subscribe(scroll, rebuild);
    rebuild();
    return scroll;
}

// Shows the figures and takes no input. Sizes are chosen once, while it is built; the figures
// follow the controller.
QWidget* totalSection(PosV2Controller* c, bool compact) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("totalSection"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(
        QStringLiteral("#totalSection { background: #e0f7fa; border-radius: 6px; } QLabel { color: #102027; }"));
    auto* form = new QFormLayout(w);
    // Label, value, "Total: " and total sizes: compact; not compact on a medium window; otherwise.
    Navigator* nav = Navigator::instance();
    // The new widget has no parent and no useful width yet, so the window of the navigator's
    // current page is measured instead. Without one the width counts as large.
    const QWidget* shown = nav && nav->currentWidget() ? nav->currentWidget()->window() : nullptr;
    const int width = shown ? shown->width() : ResponsiveWidget::largeFrom;
    const bool medium = width >= ResponsiveWidget::mediumFrom && width < ResponsiveWidget::largeFrom;
    // Compact wins over the window's width. A medium window without compact gives 15, 20, 25 and
    // 30 for label, value, "Total: " and total; other windows give 20, 25, 30 and 35, small ones
    // included.
    const int labelSize = compact ? 16 : medium ? 15 : 20;
    const int size = compact ? 15 : medium ? 20 : 25;
    const int totalLabelSize = compact ? 20 : medium ? 25 : 30;
    const int totalSize = compact ? 20 : medium ? 30 : 35;
    auto label = [labelSize](const QString& text) {
        auto* l = new QLabel(text);
        l->setStyleSheet(QStringLiteral("font-size: %1px;").arg(labelSize));
        return l;
    };
    auto value = [size](const char* name) {
        auto* l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("font-weight: 700; font-size: %1px;").arg(size));
        return l;
    };
    QLabel* discount = value("totalDiscount");
    QLabel* tax = value("totalTax");
    QLabel* due = value("paymentDue");
    QLabel* change = value("changeReturn");
    QLabel* total = value("grandTotal");
    // setStyleSheet replaces the sheet set by the value lambda, so the weight has to be repeated
    // here along with the larger size and the colour.
    total->setStyleSheet(QStringLiteral("font-weight: 700; font-size: %1px; color: #2e7d32;").arg(totalSize));
    form->addRow(label(QStringLiteral("Discount: ")), discount);
    form->addRow(label(QStringLiteral("Tax: ")), tax);
    form->addRow(label(QStringLiteral("Payment Due: ")), due);
    form->addRow(label(QStringLiteral("Change Return: ")), change);
    auto* totalTitle = new QLabel(QStringLiteral("Total: "));
    totalTitle->setObjectName(QStringLiteral("totalTitle"));
    totalTitle->setStyleSheet(QStringLiteral("color: #2e7d32; font-size: %1px; font-weight: %2;")
                                  .arg(totalLabelSize)
                                  .arg(compact ? 500 : 400));
    form->addRow(totalTitle, total);
    auto refresh = [c, discount, tax, due, change, total] {
        // Amounts at or below zero show as a plain "0", so an overpaid sale has no negative due.
        // With a grand total of 100, 60 paid gives a due of "40.00" and 120 paid gives "0".
        // Discount, tax and total skip this and keep two decimals, "0.00" included.
        const auto positive = [](double v) { return v > 0 ? QString::number(v, 'f', 2) : QStringLiteral("0"); };
        discount->setText(QString::number(c->totalDiscount(), 'f', 2));
        tax->setText(QString::number(c->cart.totalTax(), 'f', 2));
        due->setText(positive(c->grandTotal() - c->payments.totalPaid()));
        change->setText(positive(c->payments.changeReturn()));
        total->setText(QString::number(c->grandTotal(), 'f', 2));
    };
    // These four sources are what brings the figures up to date. The cart is not among them, so
    // code that changes totals in another way has to fire refreshTrigger, as the discount field
    // does.
    c->refreshTrigger.subscribe(w, refresh);
    c->paymentLines.subscribe(w, refresh);
    c->discountType.subscribe(w, refresh);
    c->amountController.text.subscribe(w, refresh);
    refresh();
    return w;
}

// Lays the tabs above the body and connects both to paymentViewIndex. The controller is kept as a
// plain pointer and not owned, and must outlive the screen.
PaymentViewV2::PaymentViewV2(PosV2Controller* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("paymentViewV2"));
    // A QWidget subclass paints a style sheet background only with this attribute. The selector in
    // the sheet names this widget, so the rounded background does not spread to its children.
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#paymentViewV2 { background: palette(window); border-radius: 10px; }"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    PosV2Controller* c = m_c;
    // Small windows: every tab, the order's first while an order is taken. Wider ones: "Quick Pay" and
    // "Extra"; the body still shows the view of whatever index is set.
    auto tabRow = [c](bool small) -> QWidget* {
        auto* host = new QWidget;
        auto* tabs = new QHBoxLayout(host);
        tabs->setContentsMargins(0, 0, 0, 0);
        // On wide windows the one-pixel gap lets the host's own background through, which draws
        // the divider; with 0 the buttons would cover it.
        tabs->setSpacing(small ? 0 : 1);
        auto tab = [c, tabs, small](const QString& title, int index, const char* name) {
            auto* b = new QPushButton(title);
            b->setObjectName(QString::fromLatin1(name));
            b->setFixedHeight(small ? 50 : 66);
            b->setFocusPolicy(Qt::NoFocus);
            // Sets the index and nothing more. The painting of the tabs and the change of the body
            // come from their subscriptions, so an index set by other code has the same effect as
            // a click.
            QObject::connect(b, &QPushButton::clicked, b, [c, index] { c->paymentViewIndex.set(index); });
            // Each tab compares its own index with the current one, so a change repaints the old
            // and the new tab without either knowing the other. On small windows the chosen "Multi
            // Pay" tab has blue text, the other chosen tabs the normal text colour.
            auto paint = [c, b, index, small] {
                const bool on = c->paymentViewIndex.value() == index;
                if (small)
                    b->setStyleSheet(
                        on ? QStringLiteral(
                                 "QPushButton { background: palette(window); color: %1; font-size: 15px; border: none;"
                                 " border-left: 1px solid #1565c0; border-right: 1px solid #1565c0; }")
                                 .arg(index == 1 ? QStringLiteral("#1565c0") : QStringLiteral("palette(window-text)"))
                           : QStringLiteral(
                                 "QPushButton { background: #eceff1; color: #78909c; font-size: 15px; border: none;"
                                 " border-bottom: 1px solid #1565c0; }"));
                else
                    b->setStyleSheet(
                        on ? QStringLiteral(
                                 "QPushButton { background: #1565c0; color: white; font-size: 20px; border: none; }")
                           : QStringLiteral("QPushButton { background: #e3eaf2; color: #263238; font-size: 20px; "
                                            "border: none; }"));
            };
            c->paymentViewIndex.subscribe(b, paint);
            paint();
            tabs->addWidget(b, 1);
        };
        if (small) {
            // The indexes are fixed by rebuild and do not follow the order on screen: from left to
            // right they are 3, 0, 1, 2. Order mode is read as the row is built.
            if (c->isOrderMode.value()) tab(QStringLiteral("Order Mode"), 3, "orderModeTab");
            tab(QStringLiteral("Quick Pay"), 0, "quickPayTab");
            tab(QStringLiteral("Multi Pay"), 1, "multiPayTab");
            tab(QStringLiteral("Extra"), 2, "extraTab");
        } else {
            // With the index at 1 or 3 neither of these two tabs is painted as chosen, since
            // neither has that index.
            tab(QStringLiteral("Quick Pay"), 0, "quickPayTab");
            // The thin divider between the two tabs.
            host->setStyleSheet(QStringLiteral("background: #b0bec5;"));
            tab(QStringLiteral("Extra"), 2, "extraTab");
        }
        return host;
    };
    auto* tabSwitch = new ResponsiveWidget([tabRow] { return tabRow(false); }, {}, [tabRow] { return tabRow(true); });
    tabSwitch->setObjectName(QStringLiteral("paymentTabs"));
    root->addWidget(tabSwitch);
    // Body and layout must exist before the first rebuild, which clears and fills that layout. A
    // QVBoxLayout made with a widget installs itself there, so the pointer need not be kept.
    m_body = new QWidget;
    root->addWidget(m_body, 1);
    new QVBoxLayout(m_body);
    m_body->layout()->setContentsMargins(0, 0, 0, 0);
    m_c->paymentViewIndex.subscribe(this, [this] { rebuild(); });
    rebuild();
}

// Replaces the view as a whole; nothing is cached between tabs. What the user entered survives
// because the fields write to the controller as they change, so a new view must do the same and
// not hold its input until it is saved.
void PaymentViewV2::rebuild() {
    // The old view is cleared before the new one is added, so the body's layout holds one view at
    // a time.
    deleteLayoutRowsLater(m_body->layout());
    PosV2Controller* c = m_c;
    const int index = m_c->paymentViewIndex.value();
    // 3 is the order tab, 2 "Extra", 1 multi pay. Any other index falls through to quick pay, so
    // an unknown value still gives a usable screen.
    QWidget* view = index == 3   ? static_cast<QWidget*>(new OrderMode(c))
                    : index == 2 ? payExtraView(c)
                    : index == 1
                        ? payMultiView(c)
                        : new ResponsiveWidget([c] { return payQuickLarge(c); }, {}, [c] { return payQuickMobile(c); });
    m_body->layout()->addWidget(view);
}

}  // namespace kemora::pos_v2
