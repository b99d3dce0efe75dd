/*
 * Supplies the expense purchase list's own behaviour on top of the shared purchase list: filled-in
 * grid cells, the filter reset, the actions and the delete. Menu labels reach runAction as text,
 * which opens a route or starts the delete. Work that finishes later, a closing form or a delete
 * reply, holds the controller through a QPointer and reloads with getList() only if it still
 * exists.
 */
#include "app/modules/purchases/expense_purchases/controllers/expense_purchases_controller.h"

#include "app/data/api/services/expense_purchase_services.h"
#include "app/helpers/haptics.h"
#include "app/helpers/list_reload.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

namespace {

const QString kExpenseFormRoute = QStringLiteral("/add-expense-purchase");

// The expense purchase form takes its route name first, then the edit flag, the purchase and the
// callback it runs when it closes.
QVariantList expenseFormArguments(bool isEdit, const QVariant& purchase, RouteCallback onClose) {
    // The order is fixed by position: a new purchase gives the route, false, an empty QVariant and
    // the callback, so the purchase slot stays filled and the callback stays fourth.
    return {kExpenseFormRoute, isEdit, purchase, QVariant::fromValue(std::move(onClose))};
}

// The form can outlive the list, so the callback holds a guarded pointer and does nothing once the
// controller is destroyed.
RouteCallback expenseListReload(ExpensePurchasesController* c) {
    QPointer<ExpensePurchasesController> guard(c);
    return [guard] {
        if (guard) guard->getList();
    };
}

}  // namespace

// Its server reads the filter kinds as the grid titles them ("Search" for contains).
ExpensePurchasesController::ExpensePurchasesController(QObject* parent)
    : PurchaseListController(QStringLiteral("Purchase"), &ExpensePurchaseServices::getPurchasesV2, &filterTypeTitle,
                             parent) {}

GridRow ExpensePurchasesController::rowOf(const PurchaseModel& p, int position) const {
    const QList<GridColumn>& columns = stateManager.tableColumns;
    GridRow row = purchaseListRow(columns, p, position);
    for (const char* key : {"taxableValue", "taxValue", "discount", "dueAmount", "finalTotal"}) {
        const int i = columnIndex(columns, QString::fromLatin1(key));
        // The index is tested first because a column may be absent from the current set. Only an
        // invalid cell is replaced: a stored 12.5 stays, a missing amount becomes 0.0.
        if (i >= 0 && !row.cells.at(i).isValid()) row.cells[i] = 0.0;
    }
    const int supplier = columnIndex(columns, QStringLiteral("supplier"));
    // An invalid cell also converts to an empty string, so a missing name and a blank one both end
    // as "N/A".
    if (supplier >= 0 && row.cells.at(supplier).toString().isEmpty()) row.cells[supplier] = QStringLiteral("N/A");
    return row;
}

void ExpensePurchasesController::resetHandler() {
    fromDateController.clear();
    toDateController.clear();
    supplierSearchController.clear();
    selectedSupplier.set(AccountModel{});
    selectedSupplier.refresh();
    dateFilterLabel.refresh();
    // Comes last so that the list is asked for with the filters already cleared.
    getList();
}

QStringList ExpensePurchasesController::rowMenuLabels() const {
    return {QStringLiteral("View"), QStringLiteral("Edit"), QStringLiteral("Purchase Return"),
            QStringLiteral("Print/Share"), QStringLiteral("Delete")};
}

QStringList ExpensePurchasesController::sheetLabels(const PurchaseModel&) const {
    return {QStringLiteral("View"), QStringLiteral("Edit"), QStringLiteral("Purchase Return"),
            QStringLiteral("Print/Share")};
}

bool ExpensePurchasesController::runAction(const PurchaseModel& p, const QString& label, bool fromCard) {
    const QString id = p.id.value_or(QString());
    if (label == QLatin1String("View")) {
        documents_kit::document_actions::openRoute(detailRoute(), QVariantList{id});
    } else if (label == QLatin1String("Edit")) {
        // A row's edit reloads the list when the form closes; a card's does not.
        documents_kit::document_actions::openRoute(
            kExpenseFormRoute, expenseFormArguments(true, QVariant(p.toJson()),
                                                    fromCard ? RouteCallback([] {}) : expenseListReload(this)));
    } else if (label == QLatin1String("Purchase Return")) {
        // Here false means a new return, with the purchase passed as its source rather than as the
        // record to edit.
        documents_kit::document_actions::openRoute(QStringLiteral("/add-expense-purchase-return"),
                                                   QVariantList{false, QVariant(p.toJson())});
    } else if (label == QLatin1String("Delete")) {
        // The card's delete button deletes as the row's does (permission, question, removal): a
        // delete that only said "contact support" would leave the purchase with no way to remove it.
        if (fromCard) Haptics::vibrate();
        deletePurchase(id);
    } else {
        // "Print/Share" is offered in the menus but has no branch above, so it is reported as not
        // handled.
        return false;
    }
    return true;
}

bool ExpensePurchasesController::openNewForm() {
    documents_kit::document_actions::openRoute(kExpenseFormRoute,
                                               expenseFormArguments(false, QVariant(), expenseListReload(this)));
    return true;
}

void ExpensePurchasesController::deletePurchase(const QString& id) {
    if (id.isEmpty()) return;
    // Permission is checked before anything is asked, and without a confirm handler nothing is
    // deleted, since the question could not be put.
    if (!documents_kit::document_actions::permitted(QStringLiteral("Delete Expense Purchase")) ||
        !documents_kit::document_actions::confirm)
        return;
    documents_kit::document_actions::askToRemove(
        this, QStringLiteral("Are you sure want to delete?"), [this, id] { return deleteNow(id); }, true);
}

// Takes the id by value: the coroutine keeps its own copy while suspended, where a reference could
// outlive the caller's string.
QCoro::Task<bool> ExpensePurchasesController::deleteNow(QString id) {
    QPointer<ExpensePurchasesController> self(this);
    if (self) self->isLoading.set(true);
    const bool deleted = co_await ExpensePurchaseServices::deletePurchase(id);
    // The controller may be destroyed during the wait; the result is still returned, but no member
    // may be touched from here on.
    if (!self) co_return deleted;
    // Takes over the list's own loading state instead of plain false, so a list load still running
    // when the delete ends keeps the page marked as loading.
    self->isLoading.set(self->list->isLoading.value());
    // A failed delete skips both the reload and the message, and the caller learns of it through
    // the returned false.
    if (deleted) {
        self->getList();
        snackbarV2(AlertType::success, QStringLiteral("Expense Purchase Has Been Deleted Successfully"));
    }
    co_return deleted;
}

}  // namespace kemora
