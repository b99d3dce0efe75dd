// What the sale side's two cart forms, the till ("/pos") and the sales return, do alike around the
// line form that prices them: the entry row's checks and reset, a stored line's texts, the refusals a
// save tells first, and the customer's address shown and sent.
#pragma once

#include "app/data/api/services/product_services.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/platform/toasts.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kemora::sales_kit {

// Set by the sales list while it is open: it reads its page again, as a saved return changed the
// dues it shows.
inline std::function<void()> salesListChanged;

// The texts and focus nodes of a cart line and of the entry row (which also has "skuController").
const QStringList& cartLineTextKeys();
const QStringList& cartLineFocusKeys();

// A stored figure as a line's text, with every digit it has: a whole number as "12.0", else up to 15
// significant digits. A shorter form would reprice the line on its next save.
QString plainNumber(double v);

// The texts of a stored line opened again: its quantity, price, discount and MRP as stored, its sub
// total (the unit price with tax times the quantity) and its tax at `decimals` places.
QHash<QString, QString> storedLineTexts(const sale_model::ItemLine& line, int decimals);

// Every figure of the entry row back to "0", its name, note and code to empty.
void clearEntryRow(document_lines::EntryRow& entry);

// How the entry row's MRP, price and discount are checked before the row becomes a line.
struct EntryRowChecks {
    // The return reads a blank as 0, as its row's working-out does; the till refuses a blank.
    bool blankIsZero = false;
    // The till does not check an MRP while its MRP column is hidden: the value is not the cashier's to fix.
    bool withMrp = true;
};
// True when each is a number; else the first that is not is told and takes the cursor.
bool entryRowReady(document_lines::EntryRow& entry, EntryRowChecks checks);

// The refusals a cart's save tells before anything else, in this order: an empty cart, a load still
// running, no customer. True when none applies.
bool cartMaySave(bool cartEmpty, bool loading, bool customerChosen);

// The batches of `product` a sale may take at the location `locationId`: those in stock (all of
// them when the product's stock is not kept), of no location or of this one.
QList<ProductVariationModel> batchesAt(const ProductModel& product, const QString& locationId);

// The customer's address fields of a cart form (its customer…Controller members), shown from a stored
// shipping address and sent as one.
template <class Form>
void showShippingAddress(Form& form, const sale_model::ShippingAddress& a) {
    form.customerAddressController.setText(a.address1.value_or(QString()));
    form.customerAddress2Controller.setText(a.address2.value_or(QString()));
    form.customerCityController.setText(a.city.value_or(QString()));
    form.customerCountryController.setText(a.country.value_or(QString()));
    form.customerStateController.setText(a.state.value_or(QString()));
    form.customerStateCodeController.setText(a.stateCode.value_or(QString()));
    form.customerPinCodeController.setText(a.pincode.value_or(QString()));
}

template <class Form>
sale_model::ShippingAddress shippingAddressOf(const Form& form) {
    sale_model::ShippingAddress ship;
    ship.address1 = form.customerAddressController.text.value();
    ship.address2 = form.customerAddress2Controller.text.value();
    ship.city = form.customerCityController.text.value();
    ship.state = form.customerStateController.text.value();
    ship.country = form.customerCountryController.text.value();
    ship.pincode = form.customerPinCodeController.text.value();
    ship.stateCode = form.customerStateCodeController.text.value();
    return ship;
}

// The products a typed or scanned SKU names, looked up with the form's busy flag up (and down again
// once answered): nothing when none matched (a toast says "Product Not Found") or when the form went
// meanwhile.
template <class Form>
QCoro::Task<std::optional<QList<ProductModel>>> productsOfSku(Form* form, QString sku) {
    QPointer<Form> self(form);
    form->isLoading.set(true);
    auto call = ProductServices::searchProducts(QString(), QString(), sku);
    std::optional<QList<ProductModel>> found = co_await std::move(call);
    if (!self) co_return std::nullopt;
    form->isLoading.set(false);
    if (!found || found->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Product Not Found"));
        co_return std::nullopt;
    }
    co_return found;
}

// The first product of a typed or scanned SKU, handed to the form's `selectProductHandler` (more than
// one match is told first): false when none was taken.
template <class Form>
QCoro::Task<bool> takeProductOfSku(Form* form, QString sku) {
    const std::optional<QList<ProductModel>> found = co_await productsOfSku(form, sku);
    if (!found) co_return false;
    if (found->size() > 1)
        snackbarV2(AlertType::error, QStringLiteral("Contact Support, Multiple Products Found For ") + sku);
    co_await form->selectProductHandler(found->first());
    co_return true;
}

}  // namespace kemora::sales_kit
