/*
 * Loads a sale or sale return by id, turns its item lines into grid rows, and runs the exports and
 * deletes offered on that record. The route's argument leads to getData, which stores the answer
 * in `sale`, then getTableRows copies its lines into `itemLines`, from which itemRows builds the
 * rows that the exports can write. The free functions that build columns, cell texts and rows need
 * no controller. Server calls are coroutines, so after each wait the code checks that the
 * controller still exists before touching its members.
 */
#include "app/modules/sales/kit/controllers/sale_detail_controller.h"

#include "app/data/api/services/pos_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/settings_helper.h"
#include "app/modules/documents/kit/controllers/detail_export.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

namespace {

// The given width is also the minimum width, and number columns are right-aligned so that their
// digits line up.
GridColumn saleItemColumn(const char* key, const char* title, GridColumnKind kind, const char* format, double width) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromUtf8(title);
    c.kind = kind;
    c.format = QString::fromLatin1(format);
    c.width = {width, true};
    c.minWidth = {width, true};
    if (kind == GridColumnKind::number) c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

// A variation counts as set only when its `id` record is present, because the label is read from
// there; a bare value does not count.
bool variationIsSet(const Box<product_variation_model::Variation>& v) {
    return v && v->id;
}

}  // namespace

// The keys given here must match those saleItemRow fills in, since the cells are named by key.
QList<GridColumn> saleItemColumns(bool mrpDisabled) {
    using K = GridColumnKind;
    GridColumn sn = saleItemColumn("sn", "S/n", K::number, "#,###", 10);
    sn.frozen = GridFrozen::start;
    GridColumn mrp = saleItemColumn("mrp", "MRP", K::number, "#,###.##", 20);
    // The column is hidden rather than left out, so the column list keeps its length and order and
    // rows still carry an "mrp" cell.
    mrp.hidden = mrpDisabled;
    return {sn,
            saleItemColumn("sku", "SKU", K::text, "", 15),
            saleItemColumn("item", "Item", K::text, "", 40),
            saleItemColumn("qty", "Qty", K::number, "#,###.##", 10),
            mrp,
            saleItemColumn("price", "Price", K::number, "#,###.##", 20),
            saleItemColumn("discount", "Discount", K::number, "#,###.##", 20),
            saleItemColumn("tax", "Tax", K::number, "#,###.##", 20),
            saleItemColumn("subTotal", "Subtotal", K::number, "#,###.##", 20)};
}

// For product "Shirt" with Size M, Color Red and the note "gift", the result is "Shirt ", a line
// break, then "Size: M, Color: Red , gift" and two closing spaces. The space before the last comma
// comes from the unset third variation.
QString saleItemText(const sale_model::ItemLine& line) {
    QString text = (line.product ? line.product->name.value_or(QString()) : QString()) + QLatin1Char(' ');
    const ProductVariationModel* v = line.variationId.get();
    const Box<product_variation_model::Variation> none;
    // An empty box stands in for all three variations when the line has no batch, so the loop
    // below needs no null check on `v`.
    const Box<product_variation_model::Variation>* variations[3] = {
        v ? &v->variation1 : &none, v ? &v->variation2 : &none, v ? &v->variation3 : &none};
    if (variationIsSet(*variations[0])) text += QLatin1Char('\n');
    for (int i = 0; i < 3; ++i) {
        const Box<product_variation_model::Variation>& var = *variations[i];
        if (variationIsSet(var)) {
            if (i > 0) text += QStringLiteral(", ");
            text += var->id->name.value_or(QString()) + QLatin1Char(':');
        }
        // This space is added for unset variations too, so a line without variations still gets
        // three of them after the name.
        text += QLatin1Char(' ');
        if (var && var->value) text += *var->value;
    }
    if (line.sellLineNote && !line.sellLineNote->isEmpty()) text += QStringLiteral(", ") + *line.sellLineNote;
    return text + QStringLiteral("  ");
}

GridRow saleItemRow(const QList<GridColumn>& columns, const sale_model::ItemLine& line, qsizetype index) {
    const int position = int(index) + 1;
    // The batch's own SKU in brackets when it has one; an empty pair of brackets says nothing.
    const QString subSku = line.variationId ? line.variationId->subSku.value_or(QString()) : QString();
    QString sku = line.product ? line.product->sku.value_or(QString()) : QString();
    if (!subSku.isEmpty()) sku += QStringLiteral(" (") + subSku + QLatin1Char(')');
    const double qty = line.quantity.value_or(0);
    // The row is identified by the stored line id; a line without one falls back to its position,
    // counted from 1. Missing figures show as 0, and the subtotal is worked out here, not read: 3
    // at 33.33 with tax gives 99.99.
    return makeRow(columns, line.id.value_or(QString::number(position)),
                   {{QStringLiteral("sn"), position},
                    {QStringLiteral("sku"), sku},
                    {QStringLiteral("item"), saleItemText(line)},
                    {QStringLiteral("qty"), qty},
                    {QStringLiteral("mrp"), line.unitMrp.value_or(0)},
                    {QStringLiteral("price"), line.unitPrice.value_or(0)},
                    {QStringLiteral("discount"), line.lineDiscountAmount.value_or(0)},
                    {QStringLiteral("tax"), line.itemTax.value_or(0)},
                    {QStringLiteral("subTotal"), qty * line.unitPriceIncTax.value_or(0)}});
}

// A sale without a line list gives no rows, the same as one whose list is empty.
QList<GridRow> saleItemRows(const QList<GridColumn>& columns, const SaleModel& sale) {
    QList<GridRow> rows;
    if (!sale.itemLines) return rows;
    for (qsizetype i = 0; i < sale.itemLines->size(); ++i) rows.append(saleItemRow(columns, sale.itemLines->at(i), i));
    return rows;
}

// Without a session `decimals` keeps its default of 2. The columns have to be in place before rows
// are built, as rowOf reads them from `stateManager`.
SaleDetailController::SaleDetailController(QObject* parent) : Controller(parent) {
    if (const SessionState* s = SessionState::current()) decimals = s->decimal.value();
    stateManager.tableColumns = saleItemColumns(SettingsHelper::isMrpDisabled());
    // A blank unpaid sale dated now gives the screen definite values to read until the first
    // answer arrives.
    SaleModel blank;
    blank.isPaid = false;
    blank.isQuotation = false;
    blank.isSaleReturn = false;
    blank.paymentStatus = QStringLiteral("due");
    blank.saleDate = QDateTime::currentDateTime();
    sale.set(blank);
}

void SaleDetailController::onInit() {
    // Without a navigator (a tool, a test) there are no route arguments to read.
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void SaleDetailController::setArguments(const QVariant& arguments) {
    // An empty id still asks: the server answers for it.
    const std::optional<QString> id = detailIdArgument(arguments, true);
    if (!id) return;
    auto task = getData(*id);
    // Dropping the handle does not stop the load: a QCoro task starts at once and runs on by
    // itself, and getData guards against the controller going away meanwhile.
    Q_UNUSED(task);
}

// `id` is taken by value because the coroutine outlives the caller's string.
QCoro::Task<> SaleDetailController::getData(QString id) {
    QPointer<SaleDetailController> self(this);
    // Each load takes the next number. If load 1 answers after load 2 has started, 1 no longer
    // equals `m_request` and its answer is dropped.
    const quint64 number = ++m_request;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("id"), id);
    auto call = PosServices::getSaleData(query);
    std::optional<SaleModel> answer = co_await std::move(call);
    // `self` must be tested first, since `m_request` is a member. A superseded load leaves
    // `isLoading` set, because the newer load is still running and will clear it.
    if (!self || number != m_request) co_return;
    // A sale the server does not give (gone, never made, refused) is said so, never drawn from the
    // blank record the screen starts with; the server's reason has been toasted.
    loadFailure.set(answer ? QString() : QStringLiteral("Sale not found"));
    if (answer) sale.set(std::move(*answer));
    // This has to follow the update of `sale`, from which the lines are copied, and it comes
    // before loading ends so the lines are ready by then. After a failed load `sale` keeps its
    // earlier record.
    getTableRows();
    isLoading.set(false);
}

// A sale without lines assigns an empty list, which clears the lines of the record shown before.
void SaleDetailController::getTableRows() {
    itemLines.assign(sale.value().itemLines.value_or(QList<sale_model::ItemLine>{}));
}

QList<GridRow> SaleDetailController::itemRows() const {
    QList<GridRow> rows;
    rows.reserve(itemLines.size());
    for (qsizetype i = 0; i < itemLines.size(); ++i) rows.append(rowOf(itemLines.at(i), i));
    return rows;
}

GridSnapshot SaleDetailController::exportSnapshot() const {
    return detailExportSnapshot(stateManager, [this] { return itemRows(); });
}

QString SaleDetailController::exportTitle() const {
    return QStringLiteral("Sales #") + sale.value().invoiceNo.value_or(QString());
}

QCoro::Task<> SaleDetailController::exportToCsv() {
    co_await exportDetailToExcel(exportTitle(), exportSnapshot());
}

// `exportPdf` must be set before this runs: a debug build stops at the assertion, a release build
// finishes without exporting.
QCoro::Task<> SaleDetailController::exportToPdf() {
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(exportTitle(), exportSnapshot());
}

void SaleDetailController::deleteSaleHandler(const SaleModel& record) {
    // The id is copied out so that the callback, which may run after this method returns, holds no
    // reference to `record`.
    const QString id = record.id.value_or(QString());
    documents_kit::document_actions::guardAndAskToRemove(
        this, [this, id] { return deleteNow(id, false); }, false);
}

void SaleDetailController::deleteSaleReturnHandler(const SaleModel& saleReturn) {
    // The permission is checked before anything is asked; without it the method ends here and no
    // delete can start.
    if (!documents_kit::document_actions::permitted(QStringLiteral("Delete Sales Return"))) return;
    const QString id = saleReturn.id.value_or(QString());
    documents_kit::document_actions::guardAndAskToRemove(
        this, [this, id] { return deleteNow(id, true); }, true);
}

// Both deletes end here, with `isReturn` choosing the server call. A failed delete returns false
// and leaves the list and `isDeleted` untouched.
QCoro::Task<bool> SaleDetailController::deleteNow(QString id, bool isReturn) {
    QPointer<SaleDetailController> self(this);
    const bool deleted = isReturn ? co_await PosServices::deleteSaleReturn(id) : co_await PosServices::deleteSale(id);
    if (deleted) {
        // The session's list must not keep offering a sale that no longer exists.
        Registry& r = Registry::instance();
        // The list is updated even if this controller went away during the call, so it is reached
        // through the registry and not through `self`. The isBuilt test keeps a delete from
        // creating a list controller that nobody has opened.
        if (r.isBuilt<SalesController>()) r.find<SalesController>()->forgetSale(id);
        if (self) self->isDeleted.set(true);
    }
    co_return deleted;
}

}  // namespace kemora
