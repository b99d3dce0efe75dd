/*
 * Fills the info panel's state from a lookup by code and works out the figures shown for the
 * product found. onInit presets the locations and hands the route's arguments to setArguments,
 * which starts getProductData; that sets the images, then the product, then the price texts
 * derived from it. The text functions keep no state and read the product passed to them, while the
 * stock lines and cart calls use the controller's current product. Selling checks and adding go
 * through CartHooks.
 */
#include "app/modules/catalogue/product_info/controllers/product_info_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/modules/catalogue/kit/controllers/cart_hooks.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace kemora {

namespace {

std::optional<QString> infoTwoDecimals(const std::optional<double>& v) {
    if (!v) return std::nullopt;
    return QString::number(*v, 'f', 2);
}

QString sessionLocationId() {
    const SessionState* s = SessionState::current();
    return s ? s->selectedLocation.value().id.value_or(QString()) : QString();
}

}  // namespace

ProductInfo productInfoTexts(const ProductModel& product) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>());
    // Decided before the empty check, so a variable product goes to productPriceTexts even when it
    // has no lines.
    if (product.isVariable.value_or(false)) return productPriceTexts(product, {});
    if (lines.isEmpty()) return {};
    const ProductVariationModel& l = lines.first();
    return {infoTwoDecimals(l.salePriceInc), infoTwoDecimals(l.purchasePriceExc), infoTwoDecimals(l.mrpInc)};
}

QString maxMrpText(const ProductModel& product) {
    double highest = 0;
    for (const ProductVariationModel& l : product.variationLines.value_or(QList<ProductVariationModel>()))
        highest = std::max(highest, l.mrpInc.value_or(0));
    return QString::number(highest, 'f', 2);
}

QString maxDiscountPercentageText(const ProductModel& product) {
    double highest = 0;
    for (const ProductVariationModel& l : product.variationLines.value_or(QList<ProductVariationModel>())) {
        // Skipping an MRP of zero or less also keeps the next line from dividing by zero.
        if (!l.mrpInc || !l.salePriceInc || *l.mrpInc <= 0) continue;
        // An MRP of 200 sold at 150 gives 50 / 200 * 100 = 25. A sale price above the MRP gives a
        // negative figure, which loses to the starting 0.
        highest = std::max(highest, (*l.mrpInc - *l.salePriceInc) / *l.mrpInc * 100);
    }
    // Halves up; a hair under the half from the division must not round down.
    return QString::number(static_cast<long long>(std::floor(highest + 0.5 + 1e-9)));
}

ProductInfoController::ProductInfoController(QObject* parent) : Controller(parent) {
    // Until a lookup succeeds the panel shows this product, whose flags are present and false
    // rather than absent.
    ProductModel blank;
    blank.isStockManaged = false;
    blank.isEnabled = false;
    blank.isVariable = false;
    blank.isPriceFixed = false;
    blank.stockManagementMethod = QStringLiteral("Normal");
    product.set(blank);
}

void ProductInfoController::onInit() {
    QList<MultiSelectItem> chosen;
    if (const SessionState* s = SessionState::current())
        for (const LocationModel& l : s->user.value().locations.value_or(QList<LocationModel>()))
            chosen << MultiSelectItem{QJsonValue(l.name.value_or(QString())), QJsonValue(l.id.value_or(QString()))};
    selectedLocations.assign(chosen);
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void ProductInfoController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    if (list.isEmpty()) return;
    code = list.first().toString();
    auto task = getProductData(code);
    Q_UNUSED(task);
}

QCoro::Task<> ProductInfoController::getProductData(QString sku) {
    // The controller can be destroyed while the search is awaited, so this guard is checked after
    // co_await before a member is touched.
    QPointer<ProductInfoController> self(this);
    // If a second lookup starts while the first waits, m_request is 2 and the first, holding 1,
    // stops without changing anything.
    const quint64 number = ++m_request;
    isLoading.set(true);
    std::optional<QList<ProductModel>> found = co_await ProductServices::searchProducts(QString(), QString(), sku);
    // Only the latest lookup may show its product or end the loading state.
    if (!self || number != m_request) co_return;
    if (!found || found->isEmpty()) {
        // The product shown before stays in place; after the message only the loading state ends.
        snackbarV2(AlertType::error, QStringLiteral("No Matching Product Found"));
    } else {
        ProductModel first = found->first();
        if (!first.images.isEmpty()) {
            // Images a, b, c become c, b, a and the index becomes 2, so the product's first image
            // is the one selected. The copy has to be made before first is moved from below.
            QStringList reversed(first.images.crbegin(), first.images.crend());
            productImages.set(reversed);
            currentImageIndex.set(int(reversed.size()) - 1);
        }
        product.set(std::move(first));
        // Reads product, so it must follow the set above.
        getProductInfo();
    }
    isLoading.set(false);
}

QString ProductInfoController::getLocationName(const QString& locationId) const {
    if (const SessionState* s = SessionState::current())
        for (const LocationModel& l : s->allLocations)
            if (!locationId.isEmpty() && l.id.value_or(QString()) == locationId)
                return l.name && !l.name->isEmpty() ? *l.name : QStringLiteral("N/A");
    return QStringLiteral("N/A");
}

QList<ProductVariationModel> ProductInfoController::shownLines() const {
    const QList<ProductVariationModel> all = product.value().variationLines.value_or(QList<ProductVariationModel>());
    if (selectedLocations.isEmpty()) return all;
    QStringList chosen;
    // An item's value is the location id, as onInit fills it, and that is what a line's location
    // is compared with.
    for (const MultiSelectItem& item : selectedLocations) chosen << item.value.toString();
    QList<ProductVariationModel> out;
    for (const ProductVariationModel& l : all) {
        const QString at = l.location.value_or(QString());
        if (at.isEmpty() || chosen.contains(at)) out << l;
    }
    return out;
}

bool ProductInfoController::canAddToCart(const ProductVariationModel& line) const {
    // An unset hook counts as not sellable, so every line is refused until one is installed.
    return CartHooks::installed.canSell && CartHooks::installed.canSell(product.value(), line, sessionLocationId());
}

bool ProductInfoController::addToCart(const ProductVariationModel& line) {
    // Asked again at the moment of adding, since the answer a button was built with may be out of
    // date.
    if (!canAddToCart(line) || !CartHooks::installed.add) return false;
    return CartHooks::installed.add(product.value(), line);
}

}  // namespace kemora
