/*
 * Builds the location editor's widgets over one shared AddLocationController. AddLocationView
 * makes sure the controller exists, then lets ResponsiveWidget create the large or the mobile
 * layout. Both layouts take their outer frame from pageFrame, fill it with cards of fieldRows and
 * indiaRows, and put the action buttons below the scrolling part. Inputs are bound to the
 * controller's text controllers, so the form's text lives there rather than in a layout. Save
 * buttons start saveHandler and follow isSaving.
 */
#include "app/modules/administration/add_location/views/add_location_view.h"

#include "app/data/constant.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/administration/add_location/controllers/add_location_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_location {

namespace {

using C = AddLocationController;

// Reuses the registered controller and puts a new one only when there is none, so the page and its
// layouts work on the same object and the same text.
C* locationController() {
    Registry& r = Registry::instance();
    return r.isRegistered<C>() ? r.find<C>() : r.put<C>();
}

// Names come from the record's key, not from the enum: phone gives "contactNoField" and name gives
// "nameField".
QString fieldObjectName(C::Field f) {
    return C::fieldInfo(f).key + QStringLiteral("Field");
}

// The field of `f` with its title above it.
QWidget* locationField(C* c, C::Field f) {
    const C::FieldInfo& info = C::fieldInfo(f);
    QWidget* input = nullptr;
    if (f == C::country) {
        // The picker's callback holds a guarded pointer, so a choice that arrives after the
        // controller is gone does nothing.
        QPointer<C> self(c);
        auto* picker = accounts_kit::CountryDropDownSearch(accounts_kit::countryList(), &c->countryFocus, nullptr,
                                                           &c->text(C::country), [self](const QString& name) {
                                                               if (self) self->chooseCountry(name);
                                                           });
        input = picker;
    } else if (f == C::state) {
        // The list shows the second part of each pair. The dropdown is handed the text controllers
        // of both the state code and the state, which is why the stateCode field itself can be
        // static.
        QStringList names;
        for (const auto& entry : indianStateList()) names << entry.second;
        input = accounts_kit::StateDropdownSearch(names, indianStateList(), &c->text(C::stateCode), &c->text(C::state),
                                                  &c->stateFocus, nullptr);
    } else {
        // Only phone and pincode ask for number input. The counters are plain text fields here, so
        // letters in them are caught by checkedRecord when saving.
        const bool numeric = f == C::phone || f == C::pincode;
        InputFieldOptions options{.controller = &c->text(f),
                                  .hintText = info.hint,
                                  .isStatic = f == C::stateCode,
                                  .required = f == C::name,
                                  .keyboardType = numeric ? InputKind::number : InputKind::text,
                                  .textAlign = Qt::AlignLeft | Qt::AlignVCenter};
        // Must agree with the limit in isPhoneText: a larger value here would let the user type
        // numbers that the save then refuses.
        if (f == C::phone) options.maxLength = 15;
        auto* field = new CustomInputFormField(options);
        // Read-only or rarely typed: the keyboard's focus chain passes them by; a click still enters.
        if (f == C::stateCode || f == C::pincode) field->lineEdit()->setFocusPolicy(Qt::ClickFocus);
        input = field;
    }
    // The name goes on the input itself, not on the titled wrapper that is returned, so a lookup
    // by name finds the editable widget.
    input->setObjectName(fieldObjectName(f));
    return new FormChildWithTitle(info.title, input, {.isRequired = f == C::name});
}

// Rows of fields, `perRow` to a row; a null entry keeps its cell empty.
QWidget* fieldRows(C* c, const QList<std::optional<C::Field>>& list, int perRow) {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // The index gives the cell: with three to a row, entry 7 lands in row 2, column 1. A null
    // entry is skipped but still counts, so the entries after it keep their places.
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i]) grid->addWidget(locationField(c, *list[i]), int(i / perRow), int(i % perRow));
    // Every column gets the same stretch, even one without a field; a lone name in a three-column
    // grid therefore stays about a third wide instead of filling the row.
    for (int col = 0; col < perRow; ++col) grid->setColumnStretch(col, 1);
    return box;
}

// The India-only rows, shown exactly while the location's country is India.
QWidget* indiaRows(C* c, int perRow) {
    QWidget* rows = fieldRows(c, {C::state, C::stateCode, C::pincode}, perRow);
    rows->setObjectName(QStringLiteral("indiaRows"));
    // The flag may already have been set by fillForm before these rows exist, so the visibility is
    // set once here and then follows later changes.
    rows->setVisible(c->isIndia());
    c->isIndiaFlag.subscribe(rows, [rows, c] { rows->setVisible(c->isIndia()); });
    return rows;
}

// Returns the column inside the scroll area, where callers add their cards. The outer column
// becomes the page's own layout, and callers reach it through layout() to place buttons under the
// scroll area.
QVBoxLayout* pageFrame(QWidget* page, C* c, bool small) {
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(small ? 8 : 16, 10, small ? 8 : 16, small ? 0 : 10);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    auto* back = new AppBarButtonMobile(IconKind::chevronLeft, guardedBack, page);
    back->setObjectName(QStringLiteral("backButton"));
    bar->addWidget(back);
    auto* title = new CustomText(c->isEdit() ? QStringLiteral("Edit location") : QStringLiteral("Add Location"),
                                 {.size = 16, .weight = 600}, page);
    title->setObjectName(QStringLiteral("formTitle"));
    bar->addWidget(title, 1);
    column->addLayout(bar);
    const ScrollingColumn pane = scrollingColumn({.parent = page});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* rows = pane.column;
    body->setObjectName(QStringLiteral("locationForm"));
    rows->setContentsMargins(0, 0, 4, 0);
    rows->setSpacing(12);
    // The stretch gives the scroll area all the spare height, which keeps the buttons added
    // afterwards at the bottom of the page.
    column->addWidget(scroll, 1);
    return rows;
}

QWidget* card(QWidget* content, const QString& title, const QString& subtitle) {
    return new ContainerWrapper(content, {.title = title, .subtitle = subtitle});
}

void followSaving(QWidget* save, C* c) {
    QPointer<C> self(c);
    const auto busy = [save, self] {
        if (self) save->setEnabled(!self->isSaving());
    };
    // Applied once at the start because a layout can be built while a save is already running; its
    // button must then begin disabled.
    busy();
    c->isSaving.subscribe(save, busy);
}

}  // namespace

AddLocationView::AddLocationView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddLocationView"));
    // Called for its effect only: the controller has to be registered before either layout is
    // built.
    locationController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        new ResponsiveWidget([] { return new AddLocationsLargeView; }, {}, [] { return new AddLocationsMobileView; }));
}

AddLocationsLargeView::AddLocationsLargeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddLocationsLargeView"));
    C* c = locationController();
    QVBoxLayout* rows = pageFrame(this, c, false);
    auto* info = new QWidget;
    auto* infoRows = new QVBoxLayout(info);
    infoRows->setContentsMargins(0, 0, 0, 0);
    infoRows->addWidget(fieldRows(c, {C::name}, 3));
    infoRows->addWidget(fieldRows(
        c,
        {C::buildingNo, C::address1, C::address2, C::landmark, C::phone, C::mailId, C::taxNo, C::country, std::nullopt},
        3));
    // These rows have a grid of their own, so hiding them for another country leaves no gap among
    // the fields above.
    infoRows->addWidget(indiaRows(c, 3));
    rows->addWidget(card(info, QStringLiteral("Location Information"),
                         QStringLiteral("Please Fill Location Information, Required *")));
    // Four to a row puts the ten counters in rows of 4, 4 and 2; the mobile layout uses two to a
    // row, which makes five rows.
    rows->addWidget(
        card(fieldRows(c,
                       {C::skuSeq, C::invoiceNoSeq, C::rInvoiceNoSeq, C::purchaseNoSeq, C::rPurchaseNoSeq,
                        C::transactionNoSeq, C::paymentNoSeq, C::receiptNoSeq, C::journalNoSeq, C::jobSheetSeq},
                       4),
             QStringLiteral("Additional Informations"), QStringLiteral("Type Specific Optional Informations")));
    rows->addStretch(1);
    QPointer<C> self(c);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton(guardedBack, QStringLiteral("Cancel"), {.width = 200, .height = 45});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(cancel);
    // A click can't await the coroutine, so fire starts it and returns at once; the outcome
    // reaches the user through saveHandler's own messages.
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [self] {
                                    if (self) fire(self->saveHandler());
                                },
                                {.width = 200, .height = 45});
    save->setObjectName(QStringLiteral("saveButton"));
    followSaving(save, c);
    buttons->addWidget(save);
    // The cast holds because pageFrame installed a QVBoxLayout on this widget. Adding the buttons
    // there, not to rows, keeps them in view while the form scrolls.
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
}

AddLocationsMobileView::AddLocationsMobileView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddLocationsMobileView"));
    C* c = locationController();
    QVBoxLayout* rows = pageFrame(this, c, true);
    auto* info = new QWidget;
    auto* infoRows = new QVBoxLayout(info);
    infoRows->setContentsMargins(0, 0, 0, 0);
    infoRows->addWidget(fieldRows(
        c, {C::name, C::buildingNo, C::address1, C::address2, C::landmark, C::phone, C::mailId, C::taxNo, C::country},
        1));
    infoRows->addWidget(indiaRows(c, 1));
    rows->addWidget(card(info, QStringLiteral("Location Information"),
                         QStringLiteral("Please Fill Location Information, Required *")));
    rows->addWidget(
        card(fieldRows(c,
                       {C::skuSeq, C::invoiceNoSeq, C::rInvoiceNoSeq, C::purchaseNoSeq, C::rPurchaseNoSeq,
                        C::transactionNoSeq, C::paymentNoSeq, C::receiptNoSeq, C::journalNoSeq, C::jobSheetSeq},
                       2),
             QStringLiteral("Additional Informations"), QStringLiteral("Type Specific Optional Informations")));
    rows->addStretch(1);
    QPointer<C> self(c);
    auto* actions = new ActionButtonsSmallScreen([self] {
        if (self) fire(self->saveHandler());
    });
    actions->setObjectName(QStringLiteral("actionButtons"));
    // The bar's buttons are "Cancel" then "Save".
    const QList<QAbstractButton*> bar = actions->findChildren<QAbstractButton*>();
    // The last button is taken as Save by position, so a change in the bar's order would disable
    // the wrong one during a save. An empty bar is skipped because last() needs at least one
    // entry.
    if (!bar.isEmpty()) {
        bar.last()->setObjectName(QStringLiteral("saveButton"));
        followSaving(bar.last(), c);
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(actions);
}

}  // namespace kemora::add_location
