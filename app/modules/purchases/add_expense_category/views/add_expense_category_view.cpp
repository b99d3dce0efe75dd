/*
 * Builds the expense category form and binds its widgets to one registered controller. The page
 * view leaves the choice of layout to ResponsiveWidget. The large layout lets the fields write
 * into the controller's text controllers and stores picked entries in parentAccount and
 * parentCategory. It also points formKey at its own field check, so onSaveHandler() validates
 * through the widgets. Callbacks hold the controller in a QPointer because it can be deleted
 * before they run.
 */
#include "app/modules/purchases/add_expense_category/views/add_expense_category_view.h"

#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/modules/purchases/add_expense_category/bindings/add_expense_category_binding.h"
#include "app/modules/purchases/kit/views/add_expense_view.h"
#include "app/modules/purchases/kit/views/expense_category_choice.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_expense_category {

namespace {

// Registers the controller if needed before looking it up, so a layout also works where no route
// has run the binding, as in a side dialog. Repeated calls give the controller that is already
// registered.
AddExpenseCategoryController* formController() {
    AddExpenseCategoryBinding::dependencies();
    return Registry::instance().find<AddExpenseCategoryController>();
}

// Names of the account groups handed to the parent account picker, which is how the choice is kept
// to expense accounts.
const QStringList kExpenseGroups{QStringLiteral("Expenses (Direct/Mfg.)"), QStringLiteral("Expenses (Indirect/Admin.)"),
                                 QStringLiteral("Indirect Expenses"), QStringLiteral("Direct Expenses"),
                                 QStringLiteral("Misc. Expenses")};

}  // namespace

AddExpenseCategoryView::AddExpenseCategoryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddExpenseCategoryView"));
    // Comes before the layouts are built, because their constructors look the controller up.
    AddExpenseCategoryBinding::dependencies();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return new AddExpenseCategoryLargeScreenView; }, {},
                                           [] { return new AddExpenseCategorySmallScreenView; }, this));
}

AddExpenseCategoryLargeScreenView::AddExpenseCategoryLargeScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddExpenseCategoryLargeScreenView"));
    // The constructor uses this pointer directly, having just looked it up; the callbacks below
    // run later and check it each time.
    QPointer<AddExpenseCategoryController> c(formController());
    const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);

    // The nextfocusNode entries form a chain: name, then description, then parent account. A field
    // put in between has to be linked on both sides.
    auto* name = new CustomInputFormField({.controller = &c->nameController,
                                           .hintText = QStringLiteral("Name"),
                                           .focusNode = &c->nameFocusNode,
                                           .nextfocusNode = &c->descriptionFocusNode,
                                           .autofocus = true});
    name->setObjectName(QStringLiteral("categoryName"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Name"), name, {.isRequired = true}));
    auto* description = new CustomInputFormField({.controller = &c->descriptionController,
                                                  .hintText = QStringLiteral("Description"),
                                                  .focusNode = &c->descriptionFocusNode,
                                                  .nextfocusNode = &c->parentAccountFocusNode});
    description->setObjectName(QStringLiteral("categoryDescription"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Description"), description));
    auto* account = CustomerDropDownSearch(
        {.controller = &c->parentAccountController, .focusNode = &c->parentAccountFocusNode},
        [c](const AccountModel& a) {
            // Typing in the picker chooses nothing by itself: until an entry is picked,
            // parentAccount has no id and the save is refused.
            if (c) c->parentAccount.set(a);
        },
        kExpenseGroups);
    account->setObjectName(QStringLiteral("categoryParentAccount"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Parent Account"), account, {.isRequired = true}));

    auto* parentRow = new FormChildWithTitle(QStringLiteral("Parent Category"),
                                             catalogue_kit::ExpenseCategoryDropDownSearch(
                                                 {.controller = &c->parentCategoryController},
                                                 [c](const ProductModel& p) {
                                                     // The picker hands out ProductModel entries, so the
                                                     // pick is turned into an expense category before it
                                                     // is stored.
                                                     if (c) c->parentCategory.set(purchases_kit::expenseCategoryOf(p));
                                                 },
                                                 QStringLiteral("Search Category")));
    parentRow->setObjectName(QStringLiteral("categoryParentCategory"));
    auto* toggle = new CustomToggleButtonV2(
        c->isParent.value(),
        [c](bool on) {
            if (c) c->isParent.set(on);
        },
        {.label = QStringLiteral("Parent")}, body);
    toggle->setObjectName(QStringLiteral("categoryIsParent"));
    column->addWidget(toggle);
    column->addWidget(parentRow);
    // The first state is set by hand, since the subscription below is there for later changes of
    // the switch.
    parentRow->setVisible(c->isParent.value());
    // The callback captures parentRow as a plain pointer, so the subscription must not outlive the
    // row it is given as first argument.
    c->isParent.subscribe(parentRow, [parentRow, c] {
        if (c) parentRow->setVisible(c->isParent.value());
    });
    column->addStretch(1);
    scroll->setWidget(body);

    // The fields check themselves and show their messages under them.
    QPointer<QWidget> form(body);
    // The controller calls this check but the widgets belong to the view. Once the form is gone
    // the pointer is null and the check answers false, so a late save is refused instead of
    // reading deleted fields.
    c->formKey = [form] { return form && validateForm(form); };
    const QString title =
        c->isEdit() ? QStringLiteral("Edit Expense Category") : QStringLiteral("Add Expense Category");
    // "Cancel" closes the side dialog; on the form's own page it leaves as the back key does
    // (typed entries ask first).
    auto* frame = new SideDialogueWrapper(title, scroll,
                                          [c] {
                                              // onSaveHandler() returns a task that a plain
                                              // callback cannot await, so it is handed to fire().
                                              if (c) fire(c->onSaveHandler());
                                          },
                                          {.onCancel = [] {
                                              Navigator* nav = Navigator::instance();
                                              if (!nav) return;
                                              if (nav->isDialogOnTop())
                                                  nav->back();
                                              else
                                                  nav->goBack();
                                          }});
    frame->setObjectName(QStringLiteral("addExpenseCategoryForm"));
    // The frame makes its own Save button, so it is found by type. Should there be none, the guard
    // in onSaveHandler() still refuses a second save.
    if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, c->isSaving);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
}

AddExpenseCategorySmallScreenView::AddExpenseCategorySmallScreenView(bool withBack, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddExpenseCategorySmallScreenView"));
    // Called for its effect alone: the controller gets created although the placeholder binds
    // nothing to it.
    formController();
    purchases_kit::layOutPlaceholder(this, QStringLiteral("AddExpenseCategorySmallScreenView"), withBack,
                                     QStringLiteral("smallPlaceholder"));
}

}  // namespace kemora::add_expense_category
