/*
 * Loads one document by id and keeps it in purchase, from which the item lines, the title, the
 * labels and the arguments of the opened pages are derived. A load starts from the route's
 * arguments, from reload or after the edit form closes, and passes through getData, which fills
 * items before it ends the loading state. Deleting runs through a permission and a question to
 * deleteNow, whose success raises isDeleted for the page to act on. Coroutines and callbacks hold
 * the controller through a QPointer, because it may be gone when they resume.
 */
#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"

#include "app/data/api/services/expense_purchase_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/documents/kit/controllers/detail_export.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QLocale>
#include <QPointer>

namespace kemora {

namespace {

// The record held until a load succeeds. It carries no id, so shownId() gives "" and deleteHandler
// refuses to act on it.
PurchaseModel emptyExpensePurchase() {
    PurchaseModel p;
    p.isPurchaseReturn = false;
    p.isPaid = false;
    return p;
}

}  // namespace

// 2 prints as "2" and becomes "2.0", while 2.5 already has its point and stays. Very large values
// such as 1e+20 come out in exponent form, and the check for "e" keeps ".0" from being added
// behind the exponent.
QString expenseQuantityText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

QList<GridColumn> expensePurchaseItemColumns() {
    QList<GridColumn> columns = purchaseItemColumns(false);
    for (GridColumn& c : columns) {
        if (c.key != QLatin1String("qty")) continue;
        // The quantity reads as its decimal text ("2.0"), not through the amount format.
        c.kind = GridColumnKind::text;
        c.format.clear();
        c.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
    return columns;
}

// Starts from the shared row and replaces just the quantity cell. Batch entries, and column sets
// without "qty", come back unchanged.
GridRow expensePurchaseItemRow(const QList<GridColumn>& columns, const PurchaseItemEntry& entry) {
    GridRow row = purchaseItemRow(columns, entry);
    const int qty = columnIndex(columns, QStringLiteral("qty"));
    if (qty < 0 || entry.batch) return row;
    const std::optional<double>& q = entry.line.qty;
    // A line without a quantity shows an empty cell, which keeps it apart from a real zero, shown
    // as "0.0".
    row.cells[qty] = q ? QVariant(expenseQuantityText(*q)) : QVariant(QString());
    return row;
}

QList<GridRow> expensePurchaseItemRows(const QList<GridColumn>& columns, const PurchaseModel& purchase) {
    QList<GridRow> rows;
    for (const PurchaseItemEntry& entry : purchaseItemEntries(purchase, false))
        rows.append(expensePurchaseItemRow(columns, entry));
    return rows;
}

ExpensePurchaseDetailController::ExpensePurchaseDetailController(QObject* parent) : Controller(parent) {
    // Without a session decimalPoints keeps its default of 2. The value is read once, so a later
    // change of the setting does not reach an open document.
    if (const SessionState* s = SessionState::current()) decimalPoints = s->decimal.value();
    purchase.set(emptyExpensePurchase());
}

void ExpensePurchaseDetailController::onInit() {
    // Without a navigator (a tool, a test) there are no route arguments to read.
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
    // getData gives up control at its request, so the columns are normally set before the lines
    // arrive; getTableRows sets them itself if they are still missing.
    getTableHead();
}

void ExpensePurchaseDetailController::setArguments(const QVariant& arguments) {
    const std::optional<QString> id = detailIdArgument(arguments);
    // Arguments without a usable id start no load, so the blank record and the previous request
    // number stay as they are.
    if (!id) return;
    auto task = getData(*id);
    Q_UNUSED(task);
}

QCoro::Task<> ExpensePurchaseDetailController::getData(QString id) {
    // The controller can be destroyed while the request is under way, so after the co_await this
    // pointer is tested before any member is touched, m_request included.
    QPointer<ExpensePurchaseDetailController> self(this);
    // Only the newest load lands: an older answer arriving late is set aside and leaves the loading
    // state to the newer one.
    const quint64 number = ++m_request;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("id"), id);
    auto call = ExpensePurchaseServices::getPurchaseData(query);
    std::optional<PurchaseModel> answer = co_await std::move(call);
    // If loads 1 and 2 overlap, m_request is 2: the answer to load 1 finds 1 != 2 and leaves here,
    // while load 2 goes on and ends the loading state.
    if (!self || number != m_request) co_return;
    // An expense purchase the server does not give is said so, never drawn from the blank record.
    loadFailure.set(answer ? QString() : QStringLiteral("Expense purchase not found"));
    // A failed load leaves the former record in purchase; loadFailure, set just above, is what
    // tells the screen not to show it.
    if (answer) {
        purchase.set(std::move(*answer));
        purchase.refresh();
    }
    // The lines go into items before isLoading falls, so whoever reacts to the end of loading
    // finds lines that match the document.
    getTableRows();
    isLoading.set(false);
}

void ExpensePurchaseDetailController::getTableHead() {
    gridStateManager.tableColumns = expensePurchaseItemColumns();
}

void ExpensePurchaseDetailController::getTableRows() {
    if (gridStateManager.tableColumns.isEmpty()) getTableHead();
    items.assign(purchaseItemEntries(purchase.value(), false));
}

// Builds the rows from items through rowOf, the same way as a single record's row, so exported
// rows and displayed rows agree.
QList<GridRow> ExpensePurchaseDetailController::itemRows() const {
    QList<GridRow> rows;
    rows.reserve(items.size());
    for (const PurchaseItemEntry& entry : items) rows.append(rowOf(entry));
    return rows;
}

QString ExpensePurchaseDetailController::shownId() const {
    return purchase.value().id.value_or(QString());
}

bool ExpensePurchaseDetailController::isReturn() const {
    return purchase.value().isPurchaseReturn.value_or(false);
}

GridSnapshot ExpensePurchaseDetailController::exportSnapshot() const {
    return detailExportSnapshot(gridStateManager, [this] { return itemRows(); });
}

QString ExpensePurchaseDetailController::exportTitle() const {
    return QStringLiteral("Expense Purchases #") + purchase.value().voucherNo.value_or(QString());
}

// Hands the grid to the Excel export, despite the name; the "Export to Excel" action ends here.
QCoro::Task<> ExpensePurchaseDetailController::exportToCsv() {
    co_await exportDetailToExcel(exportTitle(), exportSnapshot());
}

QCoro::Task<> ExpensePurchaseDetailController::exportToPdf() {
    // The binding has to set exportPdf. A debug build stops here if it did not, while a release
    // build does nothing.
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(exportTitle(), exportSnapshot());
}

void ExpensePurchaseDetailController::deleteHandler(const QString& id) {
    // Without a loaded document (no id given, or its load failed) there is nothing to delete.
    if (id.isEmpty() || shownId().isEmpty()) return;
    // The kind is read once, so the permission asked for and the delete call refer to the same
    // kind even if another document loads while the question is open.
    const bool asReturn = isReturn();
    if (!documents_kit::document_actions::permitted(asReturn ? QStringLiteral("Delete Expense Purchase Return")
                                                             : QStringLiteral("Delete Expense Purchase")))
        return;
    // confirm is a hook that may be unset; without it nobody can be asked, so nothing is deleted.
    if (!documents_kit::document_actions::confirm) return;
    // The question closes whatever the outcome; after a success the page closes too.
    documents_kit::document_actions::askToRemove(
        this, QStringLiteral("Are you sure want to delete?"), [this, id, asReturn] { return deleteNow(id, asReturn); },
        true);
}

// Takes id and asReturn by value because the coroutine needs them after its caller has returned.
// Its result tells the question how the deletion went.
QCoro::Task<bool> ExpensePurchaseDetailController::deleteNow(QString id, bool asReturn) {
    QPointer<ExpensePurchaseDetailController> self(this);
    isLoading.set(true);
    const bool deleted = co_await ExpensePurchaseServices::deletePurchase(id, asReturn);
    // With the controller gone the result is still handed back, but the loading state, the message
    // and isDeleted are left alone.
    if (!self) co_return deleted;
    isLoading.set(false);
    if (deleted) {
        snackbarV2(AlertType::success, QStringLiteral("Expense Purchase Has Been Deleted Successfully"));
        // The page subscribes to this flag and closes itself, so it is set after a successful
        // delete and not after a failed one.
        isDeleted.set(true);
    }
    co_return deleted;
}

// These texts are also the keys that runExpenseDetailAction compares, so a label changed here has
// to change there too, or its entry does nothing.
QStringList ExpensePurchaseDetailController::actionLabels() const {
    if (isReturn()) return {QStringLiteral("Edit"), QStringLiteral("Delete"), QStringLiteral("Print/Share")};
    return {QStringLiteral("Edit"), QStringLiteral("Delete"), QStringLiteral("Purchase Return"),
            QStringLiteral("Print/Share")};
}

QStringList ExpensePurchaseDetailController::sheetLabels() const {
    QStringList labels{QStringLiteral("Export to PDF"), QStringLiteral("Export to Excel"), QStringLiteral("Edit"),
                       QStringLiteral("Delete")};
    // A return cannot be returned again, so its sheet has five entries and that of a purchase has
    // six.
    if (!isReturn()) labels << QStringLiteral("Purchase Return");
    labels << QStringLiteral("Print/Share");
    return labels;
}

void ExpensePurchaseDetailController::editHandler() {
    QPointer<ExpensePurchaseDetailController> self(this);
    const QString id = shownId();
    // The form runs this when it closes, saved or not: the page shows the document as it now stands.
    const RouteCallback reloadAfter = [self, id] {
        // The form may outlive this page; then there is nothing left to reload.
        if (!self) return;
        auto task = self->getData(id);
        Q_UNUSED(task);
    };
    const QString route = QStringLiteral("/add-expense-purchase");
    // The form receives a list read by position: route, the flag true, the document as JSON and
    // the callback. purchaseReturnHandler passes false and no callback, so this page does not
    // reload after a return.
    documents_kit::document_actions::openRoute(
        route, QVariantList{route, true, QVariant(purchase.value().toJson()), QVariant::fromValue(reloadAfter)});
}

void ExpensePurchaseDetailController::purchaseReturnHandler() {
    // The labels already leave this action out for a return; the check also covers a direct call.
    if (isReturn()) return;
    const QString route = QStringLiteral("/add-expense-purchase-return");
    documents_kit::document_actions::openRoute(route, QVariantList{route, false, QVariant(purchase.value().toJson())});
}

void ExpensePurchaseDetailController::printLineLabels(const QString& lineId) {
    // If no purchase can be made for lineId, no page opens. Otherwise the label page gets a
    // document reduced to that one line.
    if (const std::optional<PurchaseModel> one = purchaseOfOneLine(purchase.value(), lineId))
        documents_kit::document_actions::openRoute(QStringLiteral("/print-labels"), QVariant(one->toJson()));
}

void ExpensePurchaseDetailController::reload() {
    auto task = getData(shownId());
    Q_UNUSED(task);
}

}  // namespace kemora
