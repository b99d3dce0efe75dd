/*
 * Loads one purchase into observable fields, derives the item grid's records from it, and runs the
 * exports and deletes. onInit passes the route's arguments to setArguments, which starts getData;
 * its answer fills purchaseData, may start getOgData for a return's source, and ends in
 * getTableRows. Two request counters let a newer load overrule an older one. Both delete handlers
 * end in deleteNow, which raises isDeleted.
 */
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"

#include "app/data/api/services/purchase_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/settings_helper.h"
#include "app/modules/documents/kit/controllers/detail_export.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <QTimer>

namespace kemora {

namespace {

// The two flags are set to false so the blank record reads as an unpaid purchase. It gets no id
// here, and runDetailAction in the view relies on that to refuse actions before a load.
PurchaseModel emptyPurchase() {
    PurchaseModel p;
    p.isPurchaseReturn = false;
    p.isPaid = false;
    return p;
}

}  // namespace

PurchaseDetailController::PurchaseDetailController(QObject* parent) : Controller(parent) {
    // Read once here; without a session the default of 2 stays.
    if (const SessionState* s = SessionState::current()) decimals = s->decimal.value();
    purchaseData.set(emptyPurchase());
    ogPurchaseData.set(emptyPurchase());
}

void PurchaseDetailController::onInit() {
    // Without a navigator (a tool, a test) there are no route arguments to read.
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
    // The load is already under way at this point. Should its answer come first, getTableRows
    // finds no columns and calls this itself.
    getTableHead();
}

void PurchaseDetailController::setArguments(const QVariant& arguments) {
    const std::optional<QString> id = detailIdArgument(arguments);
    // Without an id no request is made and the blank record stays.
    if (!id) return;
    // A QCoro task starts at once and runs on when its handle is dropped, so the load need not be
    // awaited here.
    auto task = getData(*id);
    Q_UNUSED(task);
}

QCoro::Task<> PurchaseDetailController::getData(QString id) {
    QPointer<PurchaseDetailController> self(this);
    // Two quick loads get numbers 1 and 2. When the answer to 1 arrives, m_request is 2, so it is
    // dropped and leaves isLoading alone for load 2 to clear. The guard is tested first, because
    // after the wait the controller may be gone and its members with it.
    const quint64 number = ++m_request;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("id"), id);
    auto call = PurchaseServices::getPurchaseData(query);
    std::optional<PurchaseModel> answer = co_await std::move(call);
    if (!self || number != m_request) co_return;
    // A purchase the server does not give is said so, never drawn from the blank record the
    // screen starts with; the server's reason has been toasted.
    loadFailure.set(answer ? QString() : QStringLiteral("Purchase not found"));
    if (answer) {
        purchaseData.set(std::move(*answer));
        purchaseData.refresh();
        const PurchaseModel& p = purchaseData.value();
        // A return without its source purchase's id asks for nothing more.
        if (p.isPurchaseReturn.value_or(false) && p.ogPurchaseId && !p.ogPurchaseId->isEmpty()) {
            // Not awaited: the return is shown without waiting for its source. The id is passed by
            // value, so the coroutine owns its copy while suspended.
            auto og = getOgData(*p.ogPurchaseId);
            Q_UNUSED(og);
        }
    }
    getTableRows();
    isLoading.set(false);
}

QCoro::Task<> PurchaseDetailController::getOgData(QString id) {
    QPointer<PurchaseDetailController> self(this);
    // Has a counter of its own; sharing m_request would make the source's load cancel the
    // return's. A failed answer keeps the previous source record and does not touch loadFailure.
    const quint64 number = ++m_ogRequest;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("id"), id);
    auto call = PurchaseServices::getPurchaseData(query);
    std::optional<PurchaseModel> answer = co_await std::move(call);
    if (!self || number != m_ogRequest) co_return;
    if (answer) ogPurchaseData.set(std::move(*answer));
    isLoading.set(false);
}

void PurchaseDetailController::getTableHead() {
    stateManager.tableColumns = purchaseItemColumns(SettingsHelper::isMrpDisabled());
}

void PurchaseDetailController::getTableRows() {
    if (stateManager.tableColumns.isEmpty()) getTableHead();
    items.assign(purchaseItemEntries(purchaseData.value(), showVariationsInfo.value()));
}

QList<GridRow> PurchaseDetailController::itemRows() const {
    QList<GridRow> rows;
    rows.reserve(items.size());
    for (const PurchaseItemEntry& entry : items) rows.append(rowOf(entry));
    return rows;
}

void PurchaseDetailController::setShowVariations(bool on) {
    isLoading.set(true);
    // Set before getTableRows, which reads it to decide whether batches are listed. The loaded
    // purchase is reused, so no request is made.
    showVariationsInfo.set(on);
    getTableRows();
    QPointer<PurchaseDetailController> self(this);
    QTimer::singleShot(timing::scaled(kSwitchDelayMs), this, [self] {
        if (self) self->isLoading.set(false);
    });
}

GridSnapshot PurchaseDetailController::exportSnapshot() const {
    return detailExportSnapshot(stateManager, [this] { return itemRows(); });
}

QString PurchaseDetailController::exportTitle() const {
    return QStringLiteral("Purchases #") + purchaseData.value().voucherNo.value_or(QString());
}

QCoro::Task<> PurchaseDetailController::exportToCsv() {
    co_await exportDetailToExcel(exportTitle(), exportSnapshot());
}

QCoro::Task<> PurchaseDetailController::exportToPdf() {
    // A debug build stops here when the binding has set no exporter; a release build drops the
    // assertion and the test below skips the export.
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(exportTitle(), exportSnapshot());
}

void PurchaseDetailController::deleteHandler(const QString& id) {
    // With no confirm hook set nothing is deleted, since the question could not be asked.
    if (id.isEmpty() || !documents_kit::document_actions::confirm) return;
    documents_kit::document_actions::askToRemove(
        this, QStringLiteral("Are you sure want to delete?"), [this, id] { return deleteNow(id, false); }, false);
}

void PurchaseDetailController::deleteReturnVoucherHandler(const QString& id) {
    if (id.isEmpty()) return;
    // Permission is tested here for a return; without it neither the passcode nor the question
    // appears.
    if (!documents_kit::document_actions::permitted(QStringLiteral("Delete Purchase Return"))) return;
    documents_kit::document_actions::guardAndAskToRemove(
        this, [this, id] { return deleteNow(id, true); }, false);
}

QCoro::Task<bool> PurchaseDetailController::deleteNow(QString id, bool isReturn) {
    QPointer<PurchaseDetailController> self(this);
    const bool deleted =
        isReturn ? co_await PurchaseServices::deletePurchaseReturn(id) : co_await PurchaseServices::deletePurchase(id);
    if (deleted) {
        if (!isReturn) snackbarV2(AlertType::success, QStringLiteral("Purchase Has Been Deleted Successfully"));
        // A deleted document does not stay on screen with its actions.
        if (self) self->isDeleted.set(true);
    }
    co_return deleted;
}

// runDetailAction compares these texts exactly, so a label changed here must change there too, or
// its entry does nothing.
QStringList PurchaseDetailController::actionLabels() const {
    if (purchaseData.value().isPurchaseReturn.value_or(false))
        return {QStringLiteral("Edit"), QStringLiteral("Delete"), QStringLiteral("Print/Share"),
                QStringLiteral("Print/Share (80MM)")};
    return {QStringLiteral("Edit"),        QStringLiteral("Delete"),
            QStringLiteral("Print Label"), QStringLiteral("Purchase Return"),
            QStringLiteral("Print/Share"), QStringLiteral("Print/Share (80MM)")};
}

// Adds the two exports, which the large layout has as buttons of its own: 8 labels for a purchase,
// 6 for a return.
QStringList PurchaseDetailController::sheetLabels() const {
    QStringList labels{QStringLiteral("Export to PDF"), QStringLiteral("Export to Excel"), QStringLiteral("Edit"),
                       QStringLiteral("Delete")};
    if (!purchaseData.value().isPurchaseReturn.value_or(false))
        labels << QStringLiteral("Print Label") << QStringLiteral("Purchase Return");
    labels << QStringLiteral("Print/Share") << QStringLiteral("Print/Share (80MM)");
    return labels;
}

}  // namespace kemora
