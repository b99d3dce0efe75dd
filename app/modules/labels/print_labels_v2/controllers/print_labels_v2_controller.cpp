/*
 * Fills the sheet's settings with defaults, lays the stored preferences over them, and hands plain
 * copies of the settings and the session to the sheet builder. Edits travel the other way: a
 * changed field or flag is written to the preferences at once, under the same key that is read
 * when the next controller starts. The two directions name their keys separately, so a key changed
 * in one place must be changed in the other. Building is a coroutine that the controller may not
 * outlive.
 */
#include "app/modules/labels/print_labels_v2/controllers/print_labels_v2_controller.h"

#include "app/helpers/shared_pref.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

// When the preferences give no value the flag is left alone, so it keeps the true set by its
// initialiser.
void readFlag(Rx<bool>& flag, const char* key) {
    if (const std::optional<bool> v = SharedPref::readBool(QString::fromLatin1(key))) flag.set(*v);
}

}  // namespace

// The defaults go in first because readSettings overwrites only the fields that have a stored
// value; in the other order they would wipe out the preferences.
void PrintLabelsV2Controller::onInit() {
    fontSizeField.setText(QStringLiteral("7"));
    maxLinesField.setText(QStringLiteral("1"));
    labelHeightField.setText(QStringLiteral("25"));
    labelWidthField.setText(QStringLiteral("38"));
    barcodeHeightField.setText(QStringLiteral("15"));
    itemPerPageField.setText(QStringLiteral("65"));
    itemPerRowField.setText(QStringLiteral("5"));
    horizontalPaddingField.setText(QStringLiteral("5"));
    verticalPaddingField.setText(QStringLiteral("10"));
    readPrinter();
    readSettings();
    if (Navigator* nav = Navigator::instance()) takePurchaseArgument(nav->currentArguments());
}

// Writes straight to the fields and flags, not through settingEdited or the setters, so loading
// does not store anything again. The text size has no entry here and starts at 7 in each new
// controller.
void PrintLabelsV2Controller::readSettings() {
    const auto read = [](TextController& field, const char* key) {
        if (const std::optional<QString> v = SharedPref::readString(QString::fromLatin1(key))) field.setText(*v);
    };
    read(barcodeHeightField, "invoiceBarcodeHeightV2");
    read(labelHeightField, "labelHeightV2");
    read(labelWidthField, "labelWidthV2");
    read(maxLinesField, "labelMaxLinesV2");
    readFlag(showMrp, "labelShowMrpV2");
    readFlag(showPriceTitle, "labelShowTitleV2");
    readFlag(showSalePrice, "labelShowSalePriceV2");
    read(itemPerPageField, "itemPerPage");
    read(itemPerRowField, "itemPerRow");
    read(horizontalPaddingField, "horizontalPadding");
    read(verticalPaddingField, "verticalPadding");
}

// Matches by address, not by content, so the argument has to be one of this controller's own
// fields; a copy with the same text would get an empty key.
QString PrintLabelsV2Controller::keyOf(const TextController& field) const {
    if (&field == &maxLinesField) return QStringLiteral("labelMaxLinesV2");
    if (&field == &labelHeightField) return QStringLiteral("labelHeightV2");
    if (&field == &labelWidthField) return QStringLiteral("labelWidthV2");
    if (&field == &barcodeHeightField) return QStringLiteral("invoiceBarcodeHeightV2");
    if (&field == &itemPerPageField) return QStringLiteral("itemPerPage");
    if (&field == &itemPerRowField) return QStringLiteral("itemPerRow");
    if (&field == &horizontalPaddingField) return QStringLiteral("horizontalPadding");
    if (&field == &verticalPaddingField) return QStringLiteral("verticalPadding");
    return {};
}

void PrintLabelsV2Controller::settingEdited(TextController& field, const QString& text) {
    // An edit may already have reached the field through its binding; the comparison avoids
    // setting the same text twice.
    if (field.text.value() != text) field.setText(text);
    const QString key = keyOf(field);
    // The text size has no key and stops here. Other text is stored unparsed, so half-typed or
    // empty entries are kept too.
    if (!key.isEmpty()) SharedPref::writeString(key, text);
}

void PrintLabelsV2Controller::setShowMrp(bool on) {
    showMrp.set(on);
    SharedPref::writeBool(QStringLiteral("labelShowMrpV2"), on);
}

void PrintLabelsV2Controller::setShowPriceTitle(bool on) {
    showPriceTitle.set(on);
    SharedPref::writeBool(QStringLiteral("labelShowTitleV2"), on);
}

void PrintLabelsV2Controller::setShowSalePrice(bool on) {
    showSalePrice.set(on);
    SharedPref::writeBool(QStringLiteral("labelShowSalePriceV2"), on);
}

void PrintLabelsV2Controller::selectProductHandler(const ProductModel& product) {
    std::optional<BarcodeItemModel> item = label_lines::secondScreenLine(product);
    if (!item) {
        // Leaving here keeps the lines, the totals and the typed search text as they were.
        snackbarV2(AlertType::error, QStringLiteral("Product price details not found"));
        return;
    }
    appendLine(std::move(*item));
    labelItems.refresh();
    // Counts up by one for each pick, so the value differs from the last one every time.
    tableScroll.set(tableScroll.value() + 1);
    totalsTrigger.refresh();
    searchField.clear();
}

// Blank text gives 65 and " 40 " gives 40. Text that is not a whole number gives 0, as toInt does,
// so check the result before dividing by it.
int PrintLabelsV2Controller::numberOfItemPerPage() const {
    const QString t = itemPerPageField.text.value().trimmed();
    return t.isEmpty() ? 65 : t.toInt();
}

// Reads like numberOfItemPerPage, with 5 for a blank field and 0 for text such as "2.5".
int PrintLabelsV2Controller::numberOfItemPerRow() const {
    const QString t = itemPerRowField.text.value().trimmed();
    return t.isEmpty() ? 5 : t.toInt();
}

print_labels_v2::SheetSettings PrintLabelsV2Controller::sheetSettings() const {
    // Designated initialisers must follow the order in which SheetSettings declares its members.
    // Empty texts are passed on as they are, and the sheet builder puts in its defaults.
    return {.fontSize = fontSizeField.text.value(),
            .maxLines = maxLinesField.text.value(),
            .labelHeight = labelHeightField.text.value(),
            .labelWidth = labelWidthField.text.value(),
            .barcodeHeight = barcodeHeightField.text.value(),
            .itemPerPage = itemPerPageField.text.value(),
            .itemPerRow = itemPerRowField.text.value(),
            .horizontalPadding = horizontalPaddingField.text.value(),
            .verticalPadding = verticalPaddingField.text.value(),
            .showMrp = showMrp.value(),
            .showPriceTitle = showPriceTitle.value(),
            .showSalePrice = showSalePrice.value()};
}

// Without a session the struct's own defaults stand: no business name, INR, Arabic off and no
// price-code word. A currency that has no short name also becomes INR.
print_labels_v2::SheetSession PrintLabelsV2Controller::sheetSession() const {
    print_labels_v2::SheetSession out;
    if (const SessionState* s = SessionState::current()) {
        out.businessName = s->business.value().name.value_or(QString());
        out.currency = s->currency().shortName.value_or(QStringLiteral("INR"));
        out.arabic = s->isArabicEnabled.value();
        out.priceCodeWord = s->barcodeEecryptedCode.value();
    }
    return out;
}

QCoro::Task<print_labels_v2::SheetResult> PrintLabelsV2Controller::generatePdf() {
    // The controller can be destroyed while the build is awaited. The lines, settings and session
    // are read before the wait, and afterwards no member is touched; the result lives in the
    // coroutine and is returned even when self is null.
    QPointer<PrintLabelsV2Controller> self(this);
    print_labels_v2::SheetResult r =
        co_await print_labels_v2::generatePdf(labelItems.value(), sheetSettings(), sheetSession());
    if (self && !r.warning.isEmpty()) snackbarV2(AlertType::warning, r.warning);
    co_return r;
}

void PrintLabelsV2Controller::afterShare() {
    if (Navigator* nav = Navigator::instance()) {
        // The task is not awaited, so this returns without waiting for the route's outcome.
        auto task = nav->replaceNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(task);
    }
}

QCoro::Task<LabelDocument> PrintLabelsV2Controller::buildDocument() {
    const print_labels_v2::SheetResult r = co_await generatePdf();
    // Cuts the result down to its LabelDocument part. The warning and the counts are dropped, but
    // generatePdf has already shown the warning.
    co_return static_cast<const LabelDocument&>(r);
}

}  // namespace kemora
