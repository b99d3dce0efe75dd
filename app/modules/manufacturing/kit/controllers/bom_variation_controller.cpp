/*
 * Merges a line's earlier batch picks with the batches a product search finds, and turns typed or
 * automatically filled quantities into the rows handed back. setDataOnInit shows the earlier
 * picks, waits for the search and then adds to them; setQuantity and fillInOrder change the
 * quantities in between or afterwards. A start counter ties each search to its opening: saving,
 * cancelling or closing raises it, and an answer holding an older number is dropped.
 */
#include "app/modules/manufacturing/kit/controllers/bom_variation_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/data/models/money.h"
#include "app/platform/toasts.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace kemora {

QCoro::Task<> BomVariationController::setDataOnInit(QList<Variation> existing, ProductModel product) {
    // The number is taken before the wait and compared after it; two quick starts get 1 and 2, and
    // the answer for 1 then changes nothing.
    const quint64 start = ++m_start;
    variations.assign(existing);
    initialVariations = existing;
    QPointer<BomVariationController> self(this);
    const std::optional<QList<ProductVariationModel>> batches =
        co_await getProductDataById(product.id.value_or(QString()));
    if (!self || start != m_start) co_return;
    // A failed search and an empty one end alike: the earlier rows stay, and batchesLoaded is
    // still emitted so that its listeners are not left waiting.
    if (!batches || batches->isEmpty()) {
        snackbarV2(AlertType::error,
                   QStringLiteral("No Batches Available For This Product (%1)").arg(product.sku.value_or(QString())));
        Q_EMIT batchesLoaded();
        co_return;
    }
    // Read after the wait, not before it, so quantities typed while the search ran are kept.
    QList<Variation> rows = variations.value();
    for (const ProductVariationModel& batch : *batches) {
        const QString id = batch.id.value_or(QString());
        bool known = false;
        for (Variation& row : rows) {
            // Batches without an id never match and get a row each. Appended rows are searched
            // too, so an id repeated in the answer updates its first row.
            if (row.variation && !id.isEmpty() && row.variation->id.value_or(QString()) == id) {
                row.inStock = batch.inStock.value_or(0.0);
                known = true;
                break;
            }
        }
        if (known) continue;
        Variation row;
        row.variation = batch;
        row.quantity = 0.0;
        row.inStock = batch.inStock.value_or(0.0);
        rows.append(row);
    }
    variations.assign(rows);
    Q_EMIT batchesLoaded();
}

// The id is taken by value because the coroutine outlives the caller's expression while it is
// suspended.
QCoro::Task<std::optional<QList<ProductVariationModel>>> BomVariationController::getProductDataById(QString productId) {
    isLoading.set(true);
    QPointer<BomVariationController> self(this);
    auto batches = co_await ProductServices::searchProductVariations(productId);
    if (self) isLoading.set(false);
    co_return batches;
}

void BomVariationController::setQuantity(int row, const QString& text) {
    if (row < 0 || row >= variations.size()) return;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return;
    Variation v = variations.at(row);
    v.quantity = value;
    variations.replace(row, v);
}

// With 5 needed and batches holding 3 (older) and 4 (newer), "fifo" gives 3 and 2, "lifo" gives 1
// and 4. Any text other than "lifo" counts as oldest first. Quantities typed before are
// overwritten.
void BomVariationController::fillInOrder(const QString& order) {
    QList<Variation> rows = variations.value();
    const bool newestFirst = order == QLatin1String("lifo");
    const auto dated = [&rows](int i) {
        return rows.at(i).variation ? rows.at(i).variation->createdAt : std::optional<QDateTime>();
    };
    // Row indexes are sorted instead of the rows, so the dialog's order of rows does not change.
    QList<int> turn;
    for (int i = 0; i < rows.size(); ++i) turn << i;
    std::stable_sort(turn.begin(), turn.end(), [&](int a, int b) {
        const std::optional<QDateTime> x = dated(a), y = dated(b);
        const bool xs = x && x->isValid(), ys = y && y->isValid();
        // Dated rows come first in both directions; only the order among equals or undated rows
        // turns round with "lifo".
        if (xs != ys) return xs;
        if (xs && *x != *y) return newestFirst ? *x > *y : *x < *y;
        return newestFirst ? a > b : a < b;
    });
    // Counted in the records' units, so the picks add up to the line exactly.
    qint64 left = std::max<qint64>(0, money::toUnits4(needed));
    for (int i : turn) {
        Variation& row = rows[i];
        // A row without a batch id cannot be drawn from, so it gets 0 and leaves the remainder to
        // the others.
        const bool usable = row.variation && !row.variation->id.value_or(QString()).isEmpty();
        const qint64 take = usable ? std::min(left, std::max<qint64>(0, money::toUnits4(row.inStock))) : 0;
        row.quantity = double(take) / 10000.0;
        left -= take;
    }
    variations.assign(rows);
}

QList<BomVariationController::Variation> BomVariationController::saveHandler() {
    // Raised first, so a search still running cannot put dropped rows back.
    ++m_start;
    QList<Variation> kept;
    for (const Variation& v : variations.value())
        if (v.quantity.value_or(0.0) > 0) kept.append(v);
    variations.assign(kept);
    return kept;
}

QList<BomVariationController::Variation> BomVariationController::cancelButtonHandler() {
    ++m_start;
    return initialVariations;
}

}  // namespace kemora
