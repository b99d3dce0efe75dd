/*
 * Defines the columns of the expenses grid and the controller's small handlers. The handlers open
 * nothing themselves: they pass the request on to hooks that must be set beforehand, and getData
 * just records the pager's choice.
 */
#include "app/modules/purchases/expenses/controllers/expenses_controller.h"

namespace kemora {

QList<GridColumn> expensesColumns() {
    auto column = [](const char* key, const char* title, GridColumnKind kind, double percent) {
        GridColumn c{.key = QString::fromLatin1(key), .title = QString::fromUtf8(title)};
        c.kind = kind;
        // Width and least width get the same percentage, so a column starts out at its minimum.
        c.width = c.minWidth = {percent, true};
        return c;
    };
    using K = GridColumnKind;
    GridColumn id = column("id", "ID", K::text, 0);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = column("sn", "S/n", K::number, 5);
    sn.format = QStringLiteral("#,###");
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    sn.frozen = GridFrozen::start;
    GridColumn date = column("date", "Date", K::text, 10);
    date.alignment = date.titleAlignment = Qt::AlignCenter;
    date.frozen = GridFrozen::start;
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    GridColumn note = column("narration", "Note", K::text, 15);
    note.titleAlignment = Qt::AlignCenter;
    GridColumn account = column("account", "Account", K::text, 25);
    account.titleAlignment = Qt::AlignCenter;
    GridColumn amount = column("amount", "Amount", K::number, 10);
    amount.format = QStringLiteral("#,###.##");
    amount.alignment = amount.titleAlignment = Qt::AlignCenter;
    GridColumn action = column("action", "•••", K::number, 15);
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    // This column holds icons drawn by the view, not values, so sorting, the menu and the filter
    // are turned off.
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    QList<GridColumn> columns{id, sn, date, column("title", "Title", K::text, 10), note, account, amount, action};
    // The percentages above add up to 90 (5 + 10 + 10 + 15 + 25 + 10 + 15, with the hidden ID at
    // 0), and the fit is asked for 92.
    fitPercentWidths(columns, 92);
    return columns;
}

// Choosing page 2 with 25 rows leaves pageNo at 2 and limit at 25; the rows do not change.
void ExpensesController::getData(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
}

void ExpensesController::addNewExpenseHandler() {
    // The assert reports a missing hook in a debug build; otherwise the test below turns the call
    // into a no-op.
    Q_ASSERT(openExpenseForm);
    if (openExpenseForm) openExpenseForm();
}

void ExpensesController::addExpenseCategoryHandler() {
    Q_ASSERT(openCategoryForm);
    if (openCategoryForm) openCategoryForm();
}

void ExpensesController::openFilterMenuHandler() {
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

}  // namespace kemora
