/*
 * Holds the stateless helpers of a sale cart: the text and focus keys of a line, the texts that
 * show a stored line, the clearing and checking of the entry row, the choice of batches and the
 * last check before saving. Stored numbers become field texts here, and entryRowReady tests typed
 * texts before they are used as numbers. The two checks report a failure to the user themselves,
 * so a caller only has to stop on false.
 */
#include "app/modules/sales/kit/controllers/sale_cart_parts.h"

#include "app/helpers/form_helper.h"
#include "app/modules/sales/kit/controllers/sale_line_form.h"
#include "app/platform/toasts.h"

#include <QLatin1String>
#include <cmath>

namespace kemora::sales_kit {

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// while the program runs.
const QStringList& cartLineTextKeys() {
    static const QStringList keys =
        saleLineKeys({SaleLineText::productName, SaleLineText::quantity, SaleLineText::unitPrice,
                      SaleLineText::lineDiscountAmount, SaleLineText::lineDiscountType, SaleLineText::unitMrp,
                      SaleLineText::itemTax, SaleLineText::subTotal, SaleLineText::sellLineNote});
    return keys;
}

const QStringList& cartLineFocusKeys() {
    static const QStringList keys{"skuFocusNode",     "productFocusNode", "qtyFocusNode",
                                  "unitMrpFocusNode", "priceFocusNode",   "discountFocusNode"};
    return keys;
}

// Whole values below 1e15 in size get one decimal, the rest up to 15 significant digits: 5 gives
// "5.0", 2.5 gives "2.5", and 0.1 + 0.2 gives "0.3" because the binary remainder falls outside the
// 15 digits.
QString plainNumber(double v) {
    return v == std::floor(v) && std::abs(v) < 1e15 ? QString::number(v, 'f', 1) : QString::number(v, 'g', 15);
}

// Values missing from the line become zero or an empty text, so each key inserted here has a text.
// Only the subtotal and the tax are rounded to the given decimals; the editable numbers go through
// plainNumber and keep their precision.
QHash<QString, QString> storedLineTexts(const sale_model::ItemLine& line, int decimals) {
    const auto fixed = [decimals](double v) { return QString::number(v, 'f', decimals); };
    const double quantity = line.quantity.value_or(0);
    QHash<QString, QString> texts;
    texts.insert(saleLineKey(SaleLineText::quantity), plainNumber(quantity));
    texts.insert(saleLineKey(SaleLineText::lineDiscountAmount), plainNumber(line.lineDiscountAmount.value_or(0)));
    texts.insert(saleLineKey(SaleLineText::unitMrp), plainNumber(line.unitMrp.value_or(0)));
    texts.insert(saleLineKey(SaleLineText::unitPrice), plainNumber(line.unitPriceBeforeDiscount.value_or(0)));
    texts.insert(saleLineKey(SaleLineText::sellLineNote), line.sellLineNote.value_or(QString()));
    // Rounded after multiplying, so that unit rounding does not add up: 3 at 10.504 with two
    // decimals gives "31.51", where rounding first would give "31.50".
    texts.insert(saleLineKey(SaleLineText::subTotal), fixed(line.unitPriceIncTax.value_or(0) * quantity));
    texts.insert(saleLineKey(SaleLineText::itemTax), fixed(line.itemTax.value_or(0)));
    texts.insert(saleLineKey(SaleLineText::productName),
                 line.product ? line.product->name.value_or(QString()) : QString());
    texts.insert(saleLineKey(SaleLineText::lineDiscountType), "fixed");
    return texts;
}

// Number fields go back to "0" and not to blank, so an untouched row still reads as numbers in
// entryRowReady. The discount type is left as it was.
void clearEntryRow(document_lines::EntryRow& entry) {
    for (SaleLineText t : {SaleLineText::quantity, SaleLineText::unitMrp, SaleLineText::unitPrice,
                           SaleLineText::itemTax, SaleLineText::lineDiscountAmount, SaleLineText::subTotal})
        saleEntryText(entry, t).setText("0");
    for (SaleLineText t : {SaleLineText::productName, SaleLineText::sellLineNote, SaleLineText::sku})
        saleEntryText(entry, t).setText(QString());
}

// Stops at the first field that does not read as a number, so the user gets one message and the
// focus lands on that field. The order of the table is the order of checking.
bool entryRowReady(document_lines::EntryRow& entry, EntryRowChecks checks) {
    const struct {
        SaleLineText text;
        const char* focus;
        const char* name;
    } fields[] = {{SaleLineText::unitMrp, "unitMrpFocusNode", "MRP"},
                  {SaleLineText::unitPrice, "priceFocusNode", "Price"},
                  {SaleLineText::lineDiscountAmount, "discountFocusNode", "Discount"}};
    for (const auto& f : fields) {
        if (f.text == SaleLineText::unitMrp && !checks.withMrp) continue;
        const QString text = saleEntryValue(entry, f.text);
        // Only whether the text can be read matters here; the number itself is not kept.
        const bool number =
            checks.blankIsZero ? readDecimalText(text).has_value() : readRequiredDecimalText(text).has_value();
        if (!number) {
            snackbarV2(AlertType::error, QStringLiteral("Enter a valid %1").arg(QLatin1String(f.name)));
            entry.focus(QLatin1String(f.focus)).requestFocus();
            return false;
        }
    }
    return true;
}

QList<ProductVariationModel> batchesAt(const ProductModel& product, const QString& locationId) {
    QList<ProductVariationModel> out;
    for (const ProductVariationModel& v : product.variationLines.value_or(QList<ProductVariationModel>{})) {
        // For a stock-managed product a missing stock figure counts as 0 and drops the batch;
        // other products keep their batches whatever the figure.
        if (product.isStockManaged.value_or(false) && !(v.inStock.value_or(0) > 0)) continue;
        // A batch with no location, or an empty one, is offered at every location.
        if (v.location && !v.location->isEmpty() && *v.location != locationId) continue;
        out << v;
    }
    return out;
}

// The first failing condition alone is reported: an empty cart that is also loading gives the
// empty cart message.
bool cartMaySave(bool cartEmpty, bool loading, bool customerChosen) {
    if (cartEmpty) {
        snackbarV2(AlertType::error, QStringLiteral("Can't continue with empty cart"));
        return false;
    }
    if (loading) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while loading"));
        return false;
    }
    if (!customerChosen) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a customer"));
        return false;
    }
    return true;
}

}  // namespace kemora::sales_kit
