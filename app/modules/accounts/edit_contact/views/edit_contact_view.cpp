/*
 * Lays out the contact editor as a two-column grid on wide windows and as a single column on
 * narrow ones. Both layouts come from form(), so they share the fields, their order and their
 * labels. The text lives in the controller's text controllers and not in the widgets, so both
 * layouts work on the same values. Update starts the controller's save, and Cancel leaves through
 * the leave guard.
 */
#include "app/modules/accounts/edit_contact/views/edit_contact_view.h"

#include "app/data/constant.h"
#include "app/modules/accounts/edit_contact/controllers/edit_contact_controller.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::edit_contact {

namespace {

// The controller must be alive while the form is built, since its text controllers are handed to
// the fields; only the Update tap, which can come much later, checks the pointer.
QWidget* form(QPointer<EditContactController> c, bool compact) {
    auto* box = new QWidget;
    box->setObjectName(compact ? QStringLiteral("EditContactMobileView")
                               : QStringLiteral("EditContactLargescreenView"));
    auto* grid = new QGridLayout(box);
    // Makes the plain text inputs. Only the name field asks for autofocus, so that a single field
    // claims it.
    auto input = [](TextController* t, const QString& hint, const char* name, bool autofocus = false) {
        auto* f =
            new CustomInputFormField({.controller = t, .hintText = hint, .autofocus = autofocus, .required = false});
        f->setObjectName(QString::fromLatin1(name));
        return f;
    };
    // The dropdown offers the names alone; the full list of code and name pairs is passed beside
    // them, together with the text controllers of both the state and its code.
    QStringList states;
    for (const auto& [code, name] : indianStateList()) states << name;
    // This field shares its text controller with the state dropdown. It is static and takes no
    // focus, so tabbing through the form passes over it.
    auto* code =
        new CustomInputFormField({.controller = &c->contactStateCodeController, .isStatic = true, .required = false});
    code->setFocusPolicy(Qt::NoFocus);
    code->setObjectName(QStringLiteral("stateCodeField"));
    // The order matters: the loop below pairs each entry with the cell of the same index in the
    // large layout. A field added here needs a cell there too, or the index runs past the end.
    const QList<QPair<QString, QWidget*>> fields{
        {QStringLiteral("Name:   "), input(&c->contactNameController, QStringLiteral("Name"), "nameField", true)},
        {QStringLiteral("Phone:   "), input(&c->contactPhoneController, QStringLiteral("Phone"), "phoneField")},
        {QStringLiteral("Address:   "), input(&c->contactAddressController, QStringLiteral("Address"), "addressField")},
        {QStringLiteral("Country:   "), accounts_kit::CountryDropDownSearch(accounts_kit::countryList(), nullptr,
                                                                            nullptr, &c->contactCountryController)},
        {QStringLiteral("State:   "),
         accounts_kit::StateDropdownSearch(states, indianStateList(), &c->contactStateCodeController,
                                           &c->contactStateController, nullptr, nullptr)},
        {QStringLiteral("State code:   "), code},
        {QStringLiteral("GSTNo:   "), input(&c->contactGstController, QStringLiteral("GSTNumber"), "gstField")}};
    // Large: name and phone, address, country and state, code and GST; small: one a row.
    const QList<QPair<int, int>> large{{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}};
    for (int i = 0; i < fields.size(); ++i) {
        auto* cell = new QWidget;
        auto* v = new QVBoxLayout(cell);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(new CustomText(fields[i].first, {.size = compact ? 16.0 : 13.0, .weight = 500}));
        v->addWidget(fields[i].second);
        // Compact uses the index as the row, so the state code, entry 5, lands in row 5; the large
        // layout puts it at row 3, column 0. Address, entry 2, alone spans both columns.
        if (compact)
            grid->addWidget(cell, i, 0);
        else
            grid->addWidget(cell, large[i].first, large[i].second, 1, i == 2 ? 2 : 1);
    }
    auto* buttons = new QHBoxLayout;
    auto* cancel = new CancelButton(guardedBack, QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* update = new SaveButton(QStringLiteral("Update"), [c] {
        if (c) fire(c->updateCustomerHandler());
    });
    update->setObjectName(QStringLiteral("updateButton"));
    // The stretch stands before both buttons in the large layout, which moves them to the right,
    // and between them in the compact one, which puts them at opposite ends.
    if (!compact) buttons->addStretch(1);
    buttons->addWidget(cancel);
    if (compact) buttons->addStretch(1);
    buttons->addWidget(update);
    // Seven fields put the buttons in row 8, below the last field row of either layout (6 compact,
    // 3 large). Row 9 takes the spare height, which keeps the fields together at the top.
    grid->addLayout(buttons, int(fields.size()) + 1, 0, 1, compact ? 1 : 2);
    grid->setRowStretch(int(fields.size()) + 2, 1);
    return box;
}

}  // namespace

EditContactView::EditContactView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EditContactView"));
    // The controller is only looked up here, not registered, so the route's binding has to run
    // before this view is built.
    QPointer<EditContactController> c(Registry::instance().find<EditContactController>());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    PageScaffold frame = makePageScaffold(QStringLiteral("Edit Contact"), nullptr, true);
    frame.body->addWidget(new ResponsiveWidget([c] { return form(c, false); }, {}, [c] { return form(c, true); }), 1);
    column->addWidget(frame.page);
}

}  // namespace kemora::edit_contact
