// What the sale side's two cart forms, the till ("/pos") and the sales return, do alike around the
// line form that prices them: the entry row's checks and reset, a stored line's texts, the refusals a
// save tells first, and the customer's address shown and sent.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/helpers/document_lines/document_lines.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kemora::sales_kit {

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

}  // namespace kemora::sales_kit
