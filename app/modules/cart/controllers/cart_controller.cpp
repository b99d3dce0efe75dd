/*
 * Fills and prices the sale cart. A code search takes the first product found, keeps the variation
 * lines cartCanSell allows, and either passes the single one to addProductHandler or leaves the
 * choice to "/product-info". addProductHandler raises a matching line or appends a new one, and in
 * both cases reprice must run before the line is stored and refreshTotals after it, because
 * totalAmount only sums the stored lineTotal values.
 */
#include "app/modules/cart/controllers/cart_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <cmath>

namespace kemora {

bool cartCanSell(const ProductModel& product, const ProductVariationModel& line, const QString& locationId) {
    const QString at = line.location.value_or(QString());
    if (!at.isEmpty() && at != locationId) return false;
    // A missing stock figure counts as 0, so a stock-managed product without one cannot be sold,
    // while an unmanaged product skips the test.
    return !product.isStockManaged.value_or(false) || line.inStock.value_or(0) > 0;
}

void CartController::onInit() {
    if (const SessionState* s = SessionState::current()) isMrpAsMainPrice = s->isMrpAsMainPrice.value();
}

void CartController::reprice(CartLine& l) const {
    const double rate = l.product.taxScheme ? l.product.taxScheme->value.value_or(0) : 0;
    // Both conditions must hold before tax goes on top: with the cart's default taxType even an
    // "Exclusive" product is priced as already holding its tax.
    const bool exclusive = l.product.salePriceTaxType.value_or(QStringLiteral("Inclusive")) == QLatin1String("Exclusive")
                           && taxType != QLatin1String("Inclusive");
    // The discount comes off the whole line, before tax: 2 at 100 less 10 gives 190. At a rate of
    // 10 the exclusive branch adds 19 for 209; in the other branch a gross of 110 holds 10 of tax.
    const double gross = l.unitPrice * l.quantity - l.discount;
    if (exclusive) {
        l.tax = gross * rate / 100;
        l.lineTotal = gross + l.tax;
    } else {
        // The price already holds the tax: take its part out.
        l.tax = rate > 0 ? gross - gross / (1 + rate / 100) : 0;
        l.lineTotal = gross;
    }
}

void CartController::refreshTotals() { cartCount.set(int(lines.size())); }

double CartController::totalAmount() const {
    double sum = 0;
    for (const CartLine& l : lines) sum += l.lineTotal;
    return sum;
}

void CartController::addProductHandler(const ProductModel& product, const ProductVariationModel& line) {
    const QString productId = product.id.value_or(QString());
    const QString lineId = line.id.value_or(QString());
    if (productId.isEmpty() || lineId.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Something went wrong"));
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        CartLine l = lines.at(i);
        if (l.product.id.value_or(QString()) != productId || l.line.id.value_or(QString()) != lineId) continue;
        // Works on a copy; the list changes only through replace below.
        l.quantity += 1;
        reprice(l);
        lines.replace(i, l);
        refreshTotals();
        return;
    }
    CartLine l;
    l.product = product;
    l.line = line;
    l.quantity = 1;
    l.unitPrice = isMrpAsMainPrice ? line.mrpInc.value_or(0) : line.salePriceInc.value_or(0);
    reprice(l);
    lines.append(l);
    refreshTotals();
}

QCoro::Task<> CartController::searchProductWithSku(QString code) {
    QPointer<CartController> self(this);
    const auto found = co_await ProductServices::searchProducts(QString(), QString(), code);
    // The controller may have been destroyed during the search, so self is tested before any
    // member is used.
    if (!self || !found || found->isEmpty()) co_return;
    const ProductModel& product = found->first();
    const SessionState* s = SessionState::current();
    const QString here = s ? s->selectedLocation.value().id.value_or(QString()) : QString();
    QList<ProductVariationModel> sellable;
    for (const ProductVariationModel& l : product.variationLines.value_or(QList<ProductVariationModel>()))
        if (cartCanSell(product, l, here)) sellable << l;
    if (sellable.isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("No Matching Product Found"));
        co_return;
    }
    Navigator* nav = Navigator::instance();
    if (sellable.size() == 1) {
        addProductHandler(product, sellable.first());
        if (nav) nav->back();
        co_return;
    }
    if (nav) {
        auto opened = nav->replaceNamed(QStringLiteral("/product-info"), QVariantList{code});
        Q_UNUSED(opened);
    }
}

}  // namespace kemora
