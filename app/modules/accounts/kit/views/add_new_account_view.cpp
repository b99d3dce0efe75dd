/*
 * Builds the form for adding or editing an account and opens it either as a page or as a dialog.
 * The fields write into the text controllers and values of one AddNewAccountController, which does
 * the saving; the form itself keeps no account data, so it can be rebuilt in the other layout
 * without losing input. The page takes its controller from the registry, while the dialog
 * registers one, presets it, waits for the result and removes it again. The factory at the end
 * joins the controller to navigation and to the accounts list.
 */
#include "app/modules/accounts/kit/views/add_new_account_view.h"

#include "app/data/constant.h"
#include "app/helpers/tax_helpers.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/controllers/add_new_account_controller.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/accounts/kit/widgets/price_group_field.h"
#include "app/platform/registry.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace kemora::accounts_kit {

namespace {

QWidget* field(const QString& title, QWidget* child) {
    return new FormChildWithTitle(title, child);
}

// The object name lets the field be found in the widget tree. The field's own required check is
// off, and the star in the titles is plain text.
CustomInputFormField* input(TextController* c, const QString& hint, const char* name, InputKind kind = InputKind::text,
                            bool autofocus = false) {
    auto* f = new CustomInputFormField(
        {.controller = c, .hintText = hint, .autofocus = autofocus, .required = false, .keyboardType = kind});
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// The names follow the order of indianStateList, and the state drop-down is given both lists.
QStringList stateNames() {
    QStringList out;
    for (const auto& [code, name] : indianStateList()) out << name;
    return out;
}

}  // namespace

// The controller must be alive while the form is built, as it is used directly here. Callbacks
// that run later go through the guarded pointer and do nothing once it is gone.
AddNewAccountForm::AddNewAccountForm(AddNewAccountController* c, bool compact, QWidget* parent) : QWidget(parent) {
    setObjectName(compact ? QStringLiteral("AddNewAccountMobileView") : QStringLiteral("AddNewAccountLargescreenView"));
    QPointer<AddNewAccountController> self(c);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(compact ? 10 : 30, 12, compact ? 10 : 30, 12);
    // Read once: the title does not follow a later switch between adding and editing.
    auto* title = new CustomText(c->isEdit() ? QStringLiteral("Edit Account") : QStringLiteral("Add New Account"),
                                 {.size = 18, .weight = 600, .align = compact ? Qt::AlignCenter : Qt::AlignLeft});
    outer->addWidget(title);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    column->setSpacing(14);

    // Account information.
    auto* info = new QWidget;
    auto* infoGrid = new QGridLayout(info);
    auto* name = input(&c->nameController, QStringLiteral("Name"), "nameField", InputKind::text, true);
    QList<DropDownItem> types;
    for (const QString& t : c->typeList()) types.append({t, account_model::accountTypeCaption(t)});
    // A type that is already set, by an edit or a preset, appears as the hint, since the drop-down
    // is given no selected value.
    const QString typeHint = c->typeController.text().isEmpty() ? QStringLiteral("Type") : c->typeController.text();
    auto* type = new CustomDropDownList(typeHint, types, [self](const QString& v, FocusNode*) {
        if (self) self->typeController.setText(v);
    });
    type->setObjectName(QStringLiteral("typeField"));
    auto* locations = new IconButtonV2({.bgColor = Qt::transparent,
                                        .onTap =
                                            [self] {
                                                // The location filter is handed the controller's own
                                                // selection, so there is no result to copy back.
                                                if (self) showMultiLocationFilter(&self->selectedLocations, {});
                                            },
                                        .title = QStringLiteral("Locations"),
                                        .icon = IconKind::location,
                                        .gap = 6,
                                        .showBorder = true});
    locations->setObjectName(QStringLiteral("locationsButton"));
    const QList<QWidget*> infoFields{field(QStringLiteral("Name *"), name), field(QStringLiteral("Type *"), type),
                                     field(QStringLiteral("Available Locations *"), locations)};
    // The compact layout stacks the three fields in one column; the large one sets them side by
    // side in row 0.
    for (int i = 0; i < infoFields.size(); ++i)
        compact ? infoGrid->addWidget(infoFields[i], i, 0) : infoGrid->addWidget(infoFields[i], 0, i);
    column->addWidget(
        new ContainerWrapper(info, {.title = QStringLiteral("Account Information"),
                                    .subtitle = QStringLiteral("Please Fill Account Information, Required *")}));

    // Additional information.
    auto* more = new QWidget;
    auto* moreGrid = new QGridLayout(more);
    // The order of this list is the order on screen. The account id and the sort index are added
    // at different places for the two layouts, yet each is bound to the same controller.
    QList<QWidget*> fields;
    fields << field(QStringLiteral("Phone"),
                    input(&c->phoneController, QStringLiteral("Phone"), "phoneField", InputKind::phone));
    if (compact)
        fields << field(QStringLiteral("UID"),
                        input(&c->customIdController, QStringLiteral("Enter Unique Id"), "customIdField"));
    if (compact)
        fields << field(QStringLiteral("Sort Index"), input(&c->sortIndexController, QStringLiteral("Sort Position"),
                                                            "sortIndexField", InputKind::number));
    fields << field(QStringLiteral("Address"), input(&c->addressController, QStringLiteral("Address"), "addressField"));
    if (!compact)
        fields << field(QStringLiteral("Address 2"),
                        input(&c->address2Controller, QStringLiteral("Address"), "address2Field"));
    // The large layout watches for "India" to bring up its state row. The compact layout passes an
    // empty function, because its state row is not hidden.
    auto* country = accounts_kit::CountryDropDownSearch(
        accounts_kit::countryList(), nullptr, nullptr, &c->countryController,
        compact ? std::function<void(const QString&)>() : [self](const QString& n) {
            if (self && n == QLatin1String("India")) self->isIndia.set(true);
        });
    fields << field(QStringLiteral("Country"), country);
    if (!compact)
        fields << field(QStringLiteral("Account ID"),
                        input(&c->customIdController, QStringLiteral("Enter Unique Id"), "customIdField"));
    // The drop-down gets the controllers for both the code and the name. The static field next to
    // it shows the code from the same controller.
    auto* state = accounts_kit::StateDropdownSearch(stateNames(), indianStateList(), &c->stateCodeController,
                                                    &c->stateController, nullptr, nullptr);
    auto* code = new CustomInputFormField(
        {.controller = &c->stateCodeController, .hintText = QString(), .isStatic = true, .required = false});
    code->setObjectName(QStringLiteral("stateCodeField"));
    // The code is not typed by hand, so the tab order skips it.
    code->setFocusPolicy(Qt::NoFocus);
    QWidget* stateRow = new QWidget;
    auto* stateLayout = new QHBoxLayout(stateRow);
    stateLayout->setContentsMargins(0, 0, 0, 0);
    stateLayout->addWidget(field(QStringLiteral("State"), state));
    stateLayout->addWidget(field(compact ? QStringLiteral("State code(auto)") : QStringLiteral("State code"), code));
    if (!compact)
        stateLayout->addWidget(field(
            QStringLiteral("Pin Code"),
            input(&c->pinCodeController, QStringLiteral("Post Code / Pin Code"), "pinCodeField", InputKind::number)));
    // Read once while building: the switch picks the caption of the tax number and, in the large
    // layout, whether a PAN field appears.
    const bool gst = tax_helpers::sessionTaxSwitches().gst;
    fields << field(gst ? QStringLiteral("GSTIN") : QStringLiteral("TIN"),
                    input(&c->gstinController, QStringLiteral("Tax Identification Number"), "gstinField"));
    if (!compact)
        fields << field(QStringLiteral("Sort Index"), input(&c->sortIndexController, QStringLiteral("Sort Position"),
                                                            "sortIndexField", InputKind::number));
    auto* opening =
        new CustomInputFormField({.controller = &c->openingBalanceController,
                                  .hintText = QStringLiteral("Enter O.B For The Account"),
                                  .required = false,
                                  .keyboardType = InputKind::decimal,
                                  .inputformatter = {[](const QString&, const QString& next) {
                                      // Keeps digits, dots and a minus that is followed by a digit
                                      // or a dot: "-1,250.5" becomes "-1250.5" and "a-b5" becomes
                                      // "5". A minus at the very end stays too, otherwise a
                                      // negative amount could not be typed from left to right.
                                      QString kept;
                                      for (int i = 0; i < next.size(); ++i)
                                          if (next[i].isDigit() || next[i] == QLatin1Char('.') ||
                                              (next[i] == QLatin1Char('-') && i + 1 < next.size() &&
                                               (next[i + 1].isDigit() || next[i + 1] == QLatin1Char('.'))) ||
                                              (next[i] == QLatin1Char('-') && i + 1 == next.size()))
                                              kept += next[i];
                                      return kept;
                                  }}});
    opening->setObjectName(QStringLiteral("openingBalanceField"));
    fields << field(QStringLiteral("Opening Balance"), opening);
    const AccountModel& model = c->accountModel();
    // The current group's name serves as the hint, as the drop-down is given no selection.
    const QString groupHint = model.group && model.group->name ? *model.group->name : QStringLiteral("AcccountGroup");
    // The form works without a groups controller and then offers an empty list. With one, the
    // groups are those loaded at this moment.
    auto* groupsController = Registry::instance().findIfRegistered<AccountGroupsController>();
    auto* group = AccountGroupDropdown(
        groupHint, groupsController ? groupsController->accountGroups.value() : QList<AccountGroupModel>(),
        std::nullopt, [self](const AccountGroupModel& g, FocusNode*) {
            if (!self) return;
            // The account is copied, changed and set as a whole, so the other fields stay as they
            // are and whoever watches accountModel is told. The price group and the cost centre
            // below do the same.
            AccountModel a = self->accountModel();
            a.group = g;
            self->accountModel.set(a);
        });
    group->setObjectName(QStringLiteral("groupField"));
    fields << field(QStringLiteral("Group"), group);
    auto* priceGroup =
        accounts_kit::priceGroupField({.controller = &c->priceGroupController}, [self](const PriceGroupModel& g) {
            if (!self) return;
            AccountModel a = self->accountModel();
            a.inventoryPriceGroup = g;
            self->accountModel.set(a);
        });
    priceGroup->setObjectName(QStringLiteral("priceGroupField"));
    fields << field(QStringLiteral("Price Group"), priceGroup);
    if (!compact && gst)
        fields << field(QStringLiteral("PAN"), input(&c->panController, QStringLiteral("PAN Number"), "panField"));
    if (!compact) {
        auto* cost = new QCheckBox(QStringLiteral("Cost Center"));
        // A missing setting shows as unchecked, and nothing is written to the account until the
        // box is toggled.
        cost->setChecked(model.isCostCentreEnabled.value_or(false));
        QObject::connect(cost, &QCheckBox::toggled, cost, [self](bool on) {
            if (!self) return;
            AccountModel a = self->accountModel();
            a.isCostCentreEnabled = on;
            self->accountModel.set(a);
        });
        fields << cost;
    }
    const int perRow = compact ? 1 : 5;
    // Five fields to a row in the large layout: index 7 lands in row 1, column 2. In the compact
    // layout the row is simply the index.
    for (int i = 0; i < fields.size(); ++i) moreGrid->addWidget(fields[i], i / perRow, i % perRow);
    // The field count is rounded up to whole rows, so the state row starts below the last one: 12
    // fields at five per row give 16 / 5 = row 3, after rows 0 to 2.
    moreGrid->addWidget(stateRow, int(fields.size() + perRow - 1) / perRow, 0, 1, compact ? 1 : 3);
    // The state row of the large layout shows once "India" has been taken.
    if (!compact) {
        // The first state is set by hand and the subscription handles later changes, so an account
        // opened with the flag already on shows the row at once.
        stateRow->setVisible(c->isIndia());
        c->isIndia.subscribe(stateRow, [stateRow, self] {
            if (self) stateRow->setVisible(self->isIndia());
        });
    }
    column->addWidget(new ContainerWrapper(more, {.title = QStringLiteral("Additional Informations"),
                                                  .subtitle = QStringLiteral("Type Specific Optional Informations")}));
    column->addStretch(1);
    scroll->setWidget(inner);
    outer->addWidget(scroll, 1);

    // Both layouts share this handler. It starts the save and returns at once, so the buttons are
    // disabled through isLoading to prevent a second save meanwhile.
    auto save = [self] {
        if (self) fire(self->saveHandler());
    };
    if (compact) {
        auto* bar = new ActionButtonsSmallScreen(save, [] { guardedBack(); });
        // The bar creates its own save button, so it is looked up by object name. If there is none
        // under that name, the step is skipped.
        if (auto* barSave = bar->findChild<QWidget*>(QStringLiteral("save"))) disableWhile(barSave, c->isLoading);
        outer->addWidget(bar);
    } else {
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* cancel = new CancelButton(guardedBack, QStringLiteral("Cancel"), {.width = 200, .height = 45});
        cancel->setObjectName(QStringLiteral("cancelButton"));
        auto* saveButton = new SaveButton(QStringLiteral("Save"), save, {.width = 200, .height = 45});
        saveButton->setObjectName(QStringLiteral("saveButton"));
        disableWhile(saveButton, c->isLoading);
        buttons->addWidget(cancel);
        buttons->addWidget(saveButton);
        outer->addLayout(buttons);
        // The indicator is a child of the form but in no layout, so it takes no room from the
        // fields. It starts hidden and follows isLoading; the compact layout has none.
        auto* overlay = new CustomLoading(this);
        overlay->hide();
        c->isLoading.subscribe(overlay, [overlay, self] {
            if (self) overlay->setVisible(self->isLoading());
        });
    }
}

AddNewAccountView::AddNewAccountView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddNewAccountView"));
    // The controller is used right away for the permissions, so the registry must be able to
    // supply it before the page is built.
    auto* c = Registry::instance().find<AddNewAccountController>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    QPointer<AddNewAccountController> self(c);
    // The builders run when a layout is needed, and each makes a new form on the same controller.
    // What was typed lives there and survives a change of window size.
    auto* switcher = new ResponsiveWidget([self]() -> QWidget* { return new AddNewAccountForm(self, false); }, {},
                                          [self]() -> QWidget* { return new AddNewAccountForm(self, true); });
    // The permissions asked for differ between adding and editing, so the controller has to know
    // its mode by now.
    column->addWidget(new PermissionCheckerView(c->getPermissions(c->isEdit()), switcher, true, this));
}

void addAccountDialog(const QString& type, std::function<void(const AccountModel&)> onSaved) {
    Navigator* nav = Navigator::instance();
    // Leaves before anything is registered; otherwise the controller would stay behind with no
    // dialog to remove it.
    if (!nav) return;
    // A user who may add customers but no other account is told so, and no form opens.
    if (type != QLatin1String("sundry-debtors") && !SessionAccess::permitted({QStringLiteral("Add Account")}) &&
        SessionAccess::permitted({QStringLiteral("Add New Customer")})) {
        snackbarV2(AlertType::warning, QStringLiteral("You have only added new customer permission"));
        return;
    }
    // The dialog uses the same registry slot as the page. The controller has to be registered
    // before it can be found and preset.
    Registry::instance().put<AddNewAccountController>(&newAddNewAccountController);
    auto* c = Registry::instance().find<AddNewAccountController>();
    AccountModel preset;
    preset.type = type;
    // The current location is preselected. Without one, the preset names no location.
    if (const QString here = SessionAccess::currentLocationId(); !here.isEmpty()) preset.locations = {here};
    // The preset goes in before the form exists, because the form reads the type hint and the
    // model while it is being built.
    c->setDataHandler(preset);
    c->getPermissions(false);
    QPointer<AddNewAccountController> self(c);
    // The lambda captures nothing and takes everything as parameters. Parameters are copied into
    // the coroutine's frame, whereas captures would die with the temporary lambda at the first
    // suspension.
    fire([](Navigator* nav, QPointer<AddNewAccountController> self,
            std::function<void(const AccountModel&)> onSaved) -> QCoro::Task<> {
        // Execution stops here until the dialog closes, so the clean-up and the callback below run
        // after the form is done.
        const NavResult result = co_await nav->showDialog(
            [self]() -> QWidget* {
                // On a panel of its own: the form has no background, and the page under it would show through.
                return makeDialogFrame(new AddNewAccountForm(self, false), dialogBackground(), [](QSize window) {
                    // The panel leaves 32 pixels of the window free in each direction up to a
                    // limit: a 1400 by 700 window gives 1100 by 640, a 1000 by 600 one gives 968
                    // by 568.
                    return QSize(std::min(window.width() - 32, 1100), std::min(window.height() - 32, 640));
                });
            },
            {.dismissible = false});
        // The registration ends with the dialog, saved or not, unless the controller is already
        // gone. The next dialog then starts with a new one.
        if (self) Registry::instance().remove<AddNewAccountController>(true);
        // The callback runs only if the dialog closed with a value. That value is the JSON passed
        // to nav->back by the close hook below, turned into an account again.
        if (result && result->isValid() && onSaved) onSaved(AccountModel::fromJson(result->toJsonObject()));
    }(nav, self, std::move(onSaved)));
}

// The controller reports through two hooks and so needs to know neither the navigator nor the
// list. Both hooks look up their target when called and do nothing if it is missing.
AddNewAccountController* newAddNewAccountController() {
    auto* c = new AddNewAccountController;
    c->close = [](const AccountModel& saved) {
        // The saved account travels back as the result of the page or dialog, which is how
        // addAccountDialog receives it.
        if (Navigator* nav = Navigator::instance()) nav->back(QVariant(saved.toJson()));
    };
    c->saved = [] {
        // An accounts list that is registered at that moment reloads to take in the change. The
        // lookup does not create one when the form was opened from elsewhere.
        if (auto* list = Registry::instance().findIfRegistered<AccountsController>()) list->getAccounts();
    };
    return c;
}

}  // namespace kemora::accounts_kit
