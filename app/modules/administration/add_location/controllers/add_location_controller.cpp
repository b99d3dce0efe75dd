/*
 * Loads a location into text fields, checks what was typed and sends the result to the server.
 * onInit hands the route's arguments to setArguments, which fills the form through fillForm;
 * saveHandler builds a record with checkedRecord, awaits updateLocation and steps back if the page
 * is still shown. Two static tables tie this together: one gives each Field its title, hint and
 * key, the other pairs each counter with its LocationModel member. isSaving is shared with the
 * view and keeps a second save from starting while one runs.
 */
#include "app/modules/administration/add_location/controllers/add_location_controller.h"

#include "app/data/api/services/business_services.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QPointer>
#include <array>

namespace kemora {

namespace {

using LocationEditor = AddLocationController;

// Rows are found by position, so they must stand in the order of the Field enum: phone is 5 and
// gets the sixth row, whose key is contactNo. A row too many fails to compile, but a missing one
// leaves the last entry with empty strings.
const std::array<LocationEditor::FieldInfo, LocationEditor::fieldCount>& locationFieldTable() {
    static const std::array<LocationEditor::FieldInfo, LocationEditor::fieldCount> table{{
        {QStringLiteral("Name"), QStringLiteral("Name"), QStringLiteral("name"), false},
        {QStringLiteral("Building No"), QStringLiteral("Building No"), QStringLiteral("buildingNo"), true},
        {QStringLiteral("Address1"), QStringLiteral("Address"), QStringLiteral("address1"), true},
        {QStringLiteral("Address2"), QStringLiteral("Address2"), QStringLiteral("address2"), true},
        {QStringLiteral("Landmark"), QStringLiteral("Landmark"), QStringLiteral("landmark"), true},
        {QStringLiteral("Phone"), QStringLiteral("Phone"), QStringLiteral("contactNo"), false},
        {QStringLiteral("Mail Id"), QStringLiteral("Mail Id"), QStringLiteral("mailId"), false},
        {QStringLiteral("Tax No"), QStringLiteral("Tax Number"), QStringLiteral("taxNo"), false},
        {QStringLiteral("Country"), QString(), QStringLiteral("Country"), true},
        {QStringLiteral("State"), QString(), QStringLiteral("State"), true},
        {QStringLiteral("State code"), QString(), QStringLiteral("stateCode"), true},
        {QStringLiteral("Zip Code/Pin Code"), QString(), QStringLiteral("pincode"), true},
        {QStringLiteral("SKU No Seq"), QStringLiteral("Sequence"), QStringLiteral("skuSeq"), false},
        {QStringLiteral("Invoice No Seq"), QStringLiteral("Sequence"), QStringLiteral("invoiceNoSeq"), false},
        {QStringLiteral("R-Invoice No Seq"), QStringLiteral("Sequence"), QStringLiteral("rInvoiceNoSeq"), false},
        {QStringLiteral("Purchase No Seq"), QStringLiteral("Sequence"), QStringLiteral("purchaseNoSeq"), false},
        {QStringLiteral("R-Purchase No Seq"), QStringLiteral("Sequence"), QStringLiteral("rPurchaseNoSeq"), false},
        {QStringLiteral("Transaction No Seq"), QStringLiteral("Sequence"), QStringLiteral("transactionNoSeq"), false},
        {QStringLiteral("Payments No Seq"), QStringLiteral("Sequence"), QStringLiteral("paymentNoSeq"), false},
        {QStringLiteral("Receipt No Seq"), QStringLiteral("Sequence"), QStringLiteral("receiptNoSeq"), false},
        {QStringLiteral("Journal No Seq"), QStringLiteral("Sequence"), QStringLiteral("journalNoSeq"), false},
        {QStringLiteral("Jobsheet No Seq"), QStringLiteral("Sequence"), QStringLiteral("jobSheetSeq"), false},
    }};
    return table;
}

// The ten counters, each with its member of the record.
struct CounterField {
    LocationEditor::Field field;
    std::optional<qint64> LocationModel::*member;
};
// fillForm and checkedRecord both loop over this list, so a counter shown from the record is also
// written back to it. A new counter needs a row here, a larger array size, and its own Field with
// a row in the table above.
const std::array<CounterField, 10>& counterFields() {
    static const std::array<CounterField, 10> list{{
        {LocationEditor::skuSeq, &LocationModel::skuSeq},
        {LocationEditor::invoiceNoSeq, &LocationModel::invoiceNoSeq},
        {LocationEditor::rInvoiceNoSeq, &LocationModel::rInvoiceNoSeq},
        {LocationEditor::purchaseNoSeq, &LocationModel::purchaseNoSeq},
        {LocationEditor::rPurchaseNoSeq, &LocationModel::rPurchaseNoSeq},
        {LocationEditor::transactionNoSeq, &LocationModel::transactionNoSeq},
        {LocationEditor::paymentNoSeq, &LocationModel::paymentNoSeq},
        {LocationEditor::receiptNoSeq, &LocationModel::receiptNoSeq},
        {LocationEditor::journalNoSeq, &LocationModel::journalNoSeq},
        {LocationEditor::jobSheetSeq, &LocationModel::jobSheetSeq},
    }};
    return list;
}

QString numberText(const std::optional<qint64>& n) {
    return n ? QString::number(*n) : QString();
}

// Gives nullopt for blank text, for anything that isn't a whole number and for values beyond
// qint64: " 12 " gives 12, while "1.5" and "" give nullopt.
std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// A phone is digits only and at most 15 of them, the longest number a telephone plan gives.
bool isPhoneText(const QString& text) {
    if (text.isEmpty() || text.size() > 15) return false;
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

// The bound is checked by at(): passing fieldCount, one past the last row, throws
// std::out_of_range instead of reading beyond the table.
const AddLocationController::FieldInfo& AddLocationController::fieldInfo(Field field) {
    return locationFieldTable().at(field);
}

void AddLocationController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

// Runs the opener's callback without looking at whether a save happened, so a cancelled edit
// triggers it too. It stays empty unless setArguments found one.
void AddLocationController::onClose() {
    if (callBack) callBack();
}

void AddLocationController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    // Edit mode needs a real bool that is true; a string "true" or a number 1 leaves the form
    // blank. The location and the callback after it are each optional and are skipped when their
    // type doesn't fit.
    if (list.isEmpty() || list.at(0).typeId() != QMetaType::Bool || !list.at(0).toBool()) return;
    isEdit.set(true);
    if (list.size() > 1 && list.at(1).canConvert<LocationModel>()) location.set(list.at(1).value<LocationModel>());
    if (list.size() > 2 && list.at(2).canConvert<RouteCallback>()) callBack = list.at(2).value<RouteCallback>();
    fillForm(location.value());
}

void AddLocationController::fillForm(const LocationModel& r) {
    text(name).setText(r.name.value_or(QString()));
    const location_model::Address* a = r.address.get();
    // Reads one address member by pointer and gives an empty string both when the member is unset
    // and when the location has no address at all.
    const auto addressText = [a](std::optional<QString> location_model::Address::*member) {
        return a ? (a->*member).value_or(QString()) : QString();
    };
    text(buildingNo).setText(addressText(&location_model::Address::buildingNo));
    text(address1).setText(addressText(&location_model::Address::address1));
    text(address2).setText(addressText(&location_model::Address::address2));
    text(landmark).setText(addressText(&location_model::Address::landmark));
    text(phone).setText(r.contactNo.value_or(QString()));
    text(mailId).setText(r.mailId.value_or(QString()));
    text(taxNo).setText(r.taxNo.value_or(QString()));
    text(country).setText(addressText(&location_model::Address::country));
    text(state).setText(addressText(&location_model::Address::state));
    text(stateCode).setText(addressText(&location_model::Address::stateCode));
    text(pincode).setText(a ? numberText(a->pincode) : QString());
    for (const CounterField& c : counterFields()) text(c.field).setText(numberText(r.*(c.member)));
    // Has to come after the country text is set, since it reads that text back. The match is
    // exact: "india" leaves the India rows hidden.
    isIndiaFlag.set(text(country).text.value() == QLatin1String("India"));
}

void AddLocationController::chooseCountry(const QString& chosen) {
    isIndiaFlag.set(chosen == QLatin1String("India"));
}

AddLocationController::Checked AddLocationController::checkedRecord() const {
    const auto value = [this](Field f) { return fields[f].text.value(); };
    const QString wrong = QStringLiteral("Some fields are missing/wrong value");
    if (value(name).isEmpty()) return {std::nullopt, QStringLiteral("This field can't be empty")};
    // Starting from a copy of the loaded location keeps the members this form doesn't edit, and
    // leaves the original untouched when a later check returns early.
    LocationModel r = location.value();
    std::optional<qint64> pin;
    // A blank pincode is allowed and is stored as no value; only text that isn't a whole number
    // stops the save.
    if (!value(pincode).isEmpty()) {
        pin = wholeNumber(value(pincode));
        if (!pin) return {std::nullopt, wrong};
    }
    std::optional<QString> contact;
    if (!value(phone).isEmpty()) {
        if (!isPhoneText(value(phone).trimmed())) return {std::nullopt, wrong};
        // The dereference holds because isPhoneText let through only 1 to 15 digits, and 15 digits
        // always fit in a qint64.
        contact = QString::number(*wholeNumber(value(phone)));
    }
    // Unlike pincode and phone, a counter can't be blank: "" gives nullopt and stops the save,
    // while "0" passes.
    for (const CounterField& c : counterFields()) {
        const std::optional<qint64> n = wholeNumber(value(c.field));
        if (!n) return {std::nullopt, wrong};
        r.*(c.member) = *n;
    }
    r.name = value(name);
    // A location without an address gets one: what was typed into the address rows is kept.
    location_model::Address& a = r.address ? *r.address : r.address.emplace();
    a.address1 = value(address1);
    a.address2 = value(address2);
    a.buildingNo = value(buildingNo);
    a.landmark = value(landmark);
    a.pincode = pin;
    a.country = value(country);
    a.stateCode = value(stateCode);
    a.state = value(state);
    r.contactNo = contact;
    r.taxNo = value(taxNo);
    r.mailId = value(mailId);
    return {r, QString()};
}

QCoro::Task<bool> AddLocationController::saveHandler() {
    if (isSaving.value()) co_return false;
    const Checked checked = checkedRecord();
    if (!checked.record) {
        snackbarV2(AlertType::error, checked.error);
        co_return false;
    }
    // The controller may be destroyed while the request is on its way, so members are touched
    // after the co_await only through this pointer. The checked record is a local of the coroutine
    // and outlives that.
    QPointer<AddLocationController> self(this);
    isSaving.set(true);
    const PageWatch page;  // the form closes only while it is still the page shown
    const bool saved = co_await BuisinessServices::updateLocation(*checked.record);
    if (self) isSaving.set(false);
    if (!saved) co_return false;
    if (self) location.set(*checked.record);
    if (self && page.stillShown())
        if (Navigator* nav = Navigator::instance()) nav->back();
    snackbarV2(AlertType::success, QStringLiteral("Updated succesfully"));
    co_return true;
}

}  // namespace kemora
