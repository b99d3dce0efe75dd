/*
 * Builds the expense form inside its side frame, and the simple placeholder pages. The form keeps
 * no values of its own: its fields are tied to the text controllers and focus nodes of an
 * AddExpenseController, and the pickers write their choice into it. The table of project shares
 * works the same way, and redraws its rows when the controller's projectLines change. Callbacks
 * hold the controller through a QPointer and do nothing once it is gone.
 */
#include "app/modules/purchases/kit/views/add_expense_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/modules/purchases/kit/bindings/add_expense_binding.h"
#include "app/modules/purchases/kit/views/expense_category_choice.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::purchases_kit {

namespace {

// The binding runs before the lookup, so that the registry is asked for the controller after its
// dependencies have been set up.
AddExpenseController* formController() {
    AddExpenseBinding::dependencies();
    return Registry::instance().find<AddExpenseController>();
}

// Digits with at most one decimal point.
QString decimalOnly(const QString& before, const QString& after) {
    // The pattern covers the whole text, so one bad character rejects the edit and the earlier
    // text is kept: "12.5" followed by "x" stays "12.5". Unfinished input such as "12.", "." or an
    // empty field has to pass, or the user could not type a fraction or clear the field. A minus
    // sign is refused.
    static const QRegularExpression rule(QStringLiteral("^\\d*\\.?\\d*$"));
    return rule.match(after).hasMatch() ? after : before;
}

// The split table: its lines, then the entry row (left empty below 768).
QWidget* projectTable(AddExpenseController* controller) {
    // The lambdas below outlive this call, so they capture the guarded pointer and not the raw
    // one.
    QPointer<AddExpenseController> c(controller);
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("projectTable"));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    // The same 1:4:2:1 stretches are set again on the grid of each drawn line. The grids are
    // separate, so both places must change together to keep the cells under their heads.
    for (int col = 0; col < 4; ++col) grid->setColumnStretch(col, QList<int>{1, 4, 2, 1}.at(col));
    const QStringList heads{QStringLiteral("S/n"), QStringLiteral("Project"), QStringLiteral("Amount")};
    for (int col = 0; col < heads.size(); ++col)
        grid->addWidget(new CustomText(heads.at(col), {.weight = 500}), 0, col);
    // The row buttons' column is headed by an icon.
    auto* actionHead = new QLabel;
    actionHead->setObjectName(QStringLiteral("projectActionHead"));
    actionHead->setPixmap(iconPixmap(IconKind::more, inkColor(), 18, actionHead->devicePixelRatioF()));
    grid->addWidget(actionHead, 0, 3, Qt::AlignCenter);
    // The lines have a widget of their own across all four columns, so a redraw can empty it
    // without touching the heads above or the entry row below.
    auto* lines = new QWidget;
    auto* linesColumn = new QVBoxLayout(lines);
    linesColumn->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lines, 1, 0, 1, 4);
    auto redraw = [c, linesColumn] {
        // A redraw can start from the remove button of one of these rows, so the old rows are
        // deleted later and not while their button is still handling its click. Clearing comes
        // before the check on the controller, so no old rows stay when it is gone.
        deleteLayoutRowsLater(linesColumn);
        if (!c) return;
        for (int i = 0; i < c->projectLines.size(); ++i) {
            const transaction_model::ProjectLine& line = c->projectLines.at(i);
            auto* row = new QWidget;
            row->setObjectName(QStringLiteral("projectLine"));
            auto* cells = new QGridLayout(row);
            cells->setContentsMargins(0, 0, 0, 0);
            for (int col = 0; col < 4; ++col) cells->setColumnStretch(col, QList<int>{1, 4, 2, 1}.at(col));
            cells->addWidget(new CustomText(QString::number(i + 1)), 0, 0);
            // A line without a project, or whose project has no name, shows an empty cell. A
            // missing amount shows as "0.00", and 12.5 as "12.50".
            cells->addWidget(new CustomText(line.project ? line.project->name.value_or(QString()) : QString()), 0, 1);
            auto* amount = new CustomText(QString::number(line.amount.value_or(0), 'f', 2));
            amount->setObjectName(QStringLiteral("projectLineAmount"));
            cells->addWidget(amount, 0, 2);
            // The button keeps the index its row was drawn with. Removing a line shifts the ones
            // after it, so the rows must be redrawn on each change of the list for the indexes to
            // stay right.
            auto* remove = new IconButtonV2({.bgColor = Qt::transparent,
                                             .iconColor = QColor(0xEB, 0x63, 0x63),
                                             .onTap =
                                                 [c, i] {
                                                     if (c) c->removeProjectHandler(i);
                                                 },
                                             .icon = IconKind::remove});
            remove->setObjectName(QStringLiteral("removeProjectLine"));
            cells->addWidget(remove, 0, 3);
            linesColumn->addWidget(row);
        }
    };
    c->projectLines.subscribe(table, redraw);
    // Draws the lines the controller already holds when the table is built; later changes come
    // through the subscription.
    redraw();
    grid->addWidget(new CustomText(QStringLiteral("#")), 2, 0);
    // The project is stored before projectAmountHandler() runs, so the handler finds the new
    // choice in place.
    auto* project = ProjectDropDownSearch({.controller = &c->projectController,
                                           .focusNode = &c->projectFocusNode,
                                           .nextFocusNode = &c->projectAmountFocusNode},
                                          [c](const ProjectModel& p) {
                                              if (!c) return;
                                              c->selectedProject = p;
                                              c->projectAmountHandler();
                                          });
    project->setObjectName(QStringLiteral("projectPicker"));
    grid->addWidget(project, 2, 1);
    // Focus goes from the amount back to the project picker, and from the picker to the amount, so
    // several lines can be entered in a row from the keyboard.
    auto* share = new CustomInputFormField({.controller = &c->projectAmountController,
                                            .hintText = QStringLiteral("1"),
                                            .focusNode = &c->projectAmountFocusNode,
                                            .nextfocusNode = &c->projectFocusNode,
                                            .required = false,
                                            .keyboardType = InputKind::decimal,
                                            .inputformatter = {&decimalOnly}});
    share->setObjectName(QStringLiteral("projectAmount"));
    grid->addWidget(share, 2, 2);
    // The handler takes no arguments: the picked project and the typed amount are already in the
    // controller. The new row appears through the subscription to projectLines.
    auto* done = new IconButtonV2({.bgColor = Qt::transparent,
                                   .onTap =
                                       [c] {
                                           if (c) c->addProjectWiseLineHandler();
                                       },
                                   .icon = IconKind::check});
    done->setObjectName(QStringLiteral("addProjectLine"));
    grid->addWidget(done, 2, 3);
    return table;
}

}  // namespace

AddExpenseLargeScreenView::AddExpenseLargeScreenView(bool isEdit, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddExpenseLargeScreenView"));
    // The constructor uses the controller directly, so it must exist while the form is built. The
    // callbacks run later and test it each time.
    QPointer<AddExpenseController> c(formController());
    // The form's edit argument arrives a moment after it is built.
    QTimer::singleShot(100, this, [c, isEdit] {
        // With the form as the timer's context, the call is dropped if the form is destroyed
        // within the 100 ms; the check covers a controller that went first.
        if (c) c->setDataOnInit(isEdit);
    });
    const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);

    auto* first = new QHBoxLayout;
    auto* title = new CustomInputFormField({.controller = &c->titleController,
                                            .hintText = QStringLiteral("Title"),
                                            .focusNode = &c->titleFocusNode,
                                            .nextfocusNode = &c->dateFocusNode,
                                            .autofocus = true,
                                            .required = false});
    title->setObjectName(QStringLiteral("expenseTitle"));
    first->addWidget(new FormChildWithTitle(QStringLiteral("Title"), title), 3);
    auto* date = new CustomInputDateFormField(
        {.controller = &c->dateController, .focusNode = &c->dateFocusNode, .required = false});
    date->setObjectName(QStringLiteral("expenseDate"));
    first->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date), 2);
    column->addLayout(first);

    auto* second = new QHBoxLayout;
    auto* amount = new CustomInputFormField({.controller = &c->amountController,
                                             .hintText = QStringLiteral("Amount"),
                                             .focusNode = &c->amountFocusNode,
                                             .nextfocusNode = &c->categoryFocusNode,
                                             .required = false,
                                             .keyboardType = InputKind::decimal,
                                             .inputformatter = {&decimalOnly}});
    amount->setObjectName(QStringLiteral("expenseAmount"));
    second->addWidget(new FormChildWithTitle(QStringLiteral("Amount"), amount), 1);
    // The picker hands over a ProductModel, which expenseCategoryOf() turns into the category the
    // controller keeps.
    auto* category = catalogue_kit::ExpenseCategoryDropDownSearch(
        {.focusNode = &c->categoryFocusNode, .nextFocusNode = &c->noteFocusNode}, [c](const ProductModel& p) {
            if (c) c->selectedCategory.set(expenseCategoryOf(p));
        });
    category->setObjectName(QStringLiteral("expenseCategory"));
    second->addWidget(new FormChildWithTitle(QStringLiteral("Category"), category), 1);
    auto* addCategory = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                          .onTap =
                                              [] {
                                                  // The function is looked up at the click and not
                                                  // when the form is built, so it may be filled in
                                                  // later. The check is needed because calling an
                                                  // empty std::function throws.
                                                  if (addExpenseCategory) addExpenseCategory();
                                              },
                                          .icon = IconKind::add});
    addCategory->setObjectName(QStringLiteral("addCategoryButton"));
    // A stretch of 0 keeps the button at its own width while the amount and the category share the
    // rest equally.
    second->addWidget(addCategory, 0, Qt::AlignBottom);
    column->addLayout(second);

    // The two names at the end are handed to the picker to narrow its accounts to cash and bank.
    // Like the category, this field passes focus on to the note.
    auto* account = CustomerDropDownSearch({.controller = &c->paymentAccountController,
                                            .focusNode = &c->paymentAccountFocusNode,
                                            .nextFocusNode = &c->noteFocusNode},
                                           [c](const AccountModel& a) {
                                               if (c) c->paymentAccount.set(a);
                                           },
                                           {QStringLiteral("Cash-in-hand"), QStringLiteral("Bank Accounts")});
    account->setObjectName(QStringLiteral("expensePaymentAccount"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Payment Account"), account));
    auto* note = new CustomInputFormField({.controller = &c->noteController,
                                           .hintText = QStringLiteral("Note"),
                                           .focusNode = &c->noteFocusNode,
                                           .required = false,
                                           .verticalPadding = 28});
    note->setObjectName(QStringLiteral("expenseNote"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Note"), note));
    auto* split = new CustomExpansionTile(QStringLiteral("Project Wise"), {projectTable(c)},
                                          {.subtitle = QStringLiteral("Tag Expense To Multiple Projects")});
    split->setObjectName(QStringLiteral("projectWise"));
    column->addWidget(split);
    // Takes up the spare height, so the fields stay together at the top of a tall window.
    column->addStretch(1);
    // The body goes into the scroll area once its layout is filled; the scroll area then owns it.
    scroll->setWidget(body);

    // No service stores an expense yet: a "Save" here would store nothing, so only "Cancel" is offered.
    auto* frame = new SideDialogueWrapper(c->isEdit() ? QStringLiteral("Edit Expense") : QStringLiteral("Add Expense"),
                                          scroll, [] {}, {.hideSave = true});
    frame->setObjectName(QStringLiteral("addExpenseForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
}

// The name serves both as the object name and as the visible title, so changing one changes the
// other.
QWidget* placeholderPage(const QString& name, bool withBack) {
    auto* page = new QWidget;
    page->setObjectName(name);
    layOutPlaceholder(page, name, withBack, QStringLiteral("placeholderText"));
    return page;
}

void layOutPlaceholder(QWidget* page, const QString& name, bool withBack, const QString& textName) {
    // Installs the layout on `page`, which must not have one yet: Qt does not replace an existing
    // layout.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 8);
    if (withBack) bar->addWidget(backControl());
    bar->addWidget(new CustomText(name, {.size = 16, .weight = 500}));
    bar->addStretch(1);
    column->addLayout(bar);
    // The name is put into the sentence as it stands: "Expenses" gives "Expenses is working".
    auto* text = new QLabel(name + QStringLiteral(" is working"));
    text->setObjectName(textName);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // The label's font is copied, changed and set again, so the family and weight stay and only
    // the size differs.
    QFont f = text->font();
    f.setPixelSize(20);
    text->setFont(f);
    column->addWidget(text, 1);
}

}  // namespace kemora::purchases_kit
