/*
 * Holds the state of the journal form and turns it into the voucher that is sent. onInit reads the
 * route's arguments and either loads a stored journal through getData and editModeHandler or
 * starts a new one. A product goes through batchFor, which settles its batch and price. A line
 * lives twice, as a record in itemLines and as texts in lineFields, and the two lists must stay in
 * step by index. buildJournal joins them for saveButtonHandler, with product and batch from the
 * record and type and figures from the texts.
 */
#include "app/modules/stock/add_stock_journal/controllers/add_stock_journal_controller.h"

#include "app/data/api/services/inventory_services.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

using stock_journal_voucher_model::kConsumed;
using stock_journal_voucher_model::kGenerated;

// Writes the date field and also parses it in buildJournal, so both sides must keep one format: 5
// March 2024 is 05-03-2024.
const QString kJournalDateFormat = QStringLiteral("dd-MM-yyyy");

double journalNumber(const TextController& t) {
    return getDoubleFromInputController(t);
}

bool isConsumed(const QString& type) {
    return type == kConsumed;
}

}  // namespace

QString journalLineKey(JournalLineText text) {
    switch (text) {
        case JournalLineText::type:
            return QStringLiteral("typeDropDownController");
        case JournalLineText::product:
            return QStringLiteral("productInputController");
        case JournalLineText::quantity:
            return QStringLiteral("quantityInputController");
        case JournalLineText::price:
            return QStringLiteral("priceInputController");
        case JournalLineText::subTotal:
            return QStringLiteral("subTotalInputController");
    }
    // The switch has no default, so a compiler can warn about an enum value left out; a value
    // outside the enum gets an empty key.
    return {};
}

// Built once, on the first call. The list sets up both the entry row and the lines, so a new
// JournalLineText value has to be added to the loop here too, or its text will have no field.
const QStringList& AddStockJournalController::lineTextKeys() {
    static const QStringList keys = [] {
        QStringList all;
        for (JournalLineText t : {JournalLineText::type, JournalLineText::product, JournalLineText::quantity,
                                  JournalLineText::price, JournalLineText::subTotal})
            all << journalLineKey(t);
        return all;
    }();
    return keys;
}

// The view asks for focus nodes by these same strings, so a renamed key must be changed there as
// well.
const QStringList& AddStockJournalController::lineFocusKeys() {
    static const QStringList keys{QStringLiteral("typeDropDownFocusNode"), QStringLiteral("productInputFocusNode"),
                                  QStringLiteral("quantityInputFocusNode"), QStringLiteral("priceInputFocusNode"),
                                  QStringLiteral("subTotalInputFocusNode")};
    return keys;
}

AddStockJournalController::AddStockJournalController(QObject* parent)
    : Controller(parent), entryLine(lineTextKeys(), lineFocusKeys()), lineFields(lineTextKeys(), lineFocusKeys()) {
    // Without a session the default of two decimals stays.
    if (const SessionState* s = SessionState::current()) decimals = s->decimal.value();
}

QStringList AddStockJournalController::getPermissions(bool editing) {
    return {editing ? QStringLiteral("Edit Stock Journals") : QStringLiteral("Add Stock Journals")};
}

void AddStockJournalController::onInit() {
    Navigator* nav = Navigator::instance();
    // The page id is kept only when the form is shown on its own route; 0 stays as the mark for no
    // entry, and closeForm tests for it.
    if (nav && nav->currentName() == kRoute) m_formEntry = nav->currentPageId();
    dateController.setText(timing::now().toString(kJournalDateFormat));
    // Arguments set before onInit win over those of the navigator.
    const QVariant arguments = openingArguments ? *openingArguments : (nav ? nav->currentArguments() : QVariant());
    if (!verifyArgumentsHandler(kRoute, arguments)) return;
    // Element 1 is the edit flag and element 2 the id of the journal: a list ending in true and
    // "42" loads journal 42, while a list with fewer than two elements opens a new journal.
    const QVariantList list = arguments.toList();
    isEdit.set(list.size() > 1 && list.at(1).toBool());
    if (isEdit.value()) {
        if (list.size() > 2) fire(getData(list.at(2).toString()));
    } else if (const auto series = documents_kit::getVoucherSeriesHelper(QStringLiteral("Stock Journal Voucher"))) {
        voucherSeries.set(series->id.value_or(QString()));
    }
}

// The id is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
QCoro::Task<> AddStockJournalController::getData(QString id) {
    QPointer<AddStockJournalController> self(this);
    isLoading.set(true);
    const std::optional<StockJournalVoucherModel> stored = co_await InventoryServices::getStockJournalVoucherById(id);
    // The form may be closed during the request, so the pointer is tested before a member is
    // touched.
    if (!self) co_return;
    isLoading.set(false);
    if (!stored) co_return;
    // buildJournal copies this id into the voucher, and saveButtonHandler names the journal to
    // patch by it.
    voucher.id = stored->id;
    editModeHandler(*stored);
}

void AddStockJournalController::editModeHandler(const StockJournalVoucherModel& stored) {
    consumedLocation.set(stored.consumedLocation.value_or(QString()));
    generatedLocation.set(stored.generatedLocation.value_or(QString()));
    if (stored.date) dateController.setText(stored.date->toLocalTime().toString(kJournalDateFormat));
    voucherNoController.setText(stored.voucherNo.value_or(QString()));
    narrationController.setText(stored.narration.value_or(QString()));
    if (stored.voucherSeries) voucherSeries.set(*stored.voucherSeries);
    // Every stored line comes back, also one without its product or batch: leaving it out would take
    // it out of the journal at the next save; the save names it instead. Each sub total is worked
    // out again from the quantity and price as shown.
    for (const ItemLine& line : stored.itemLines) {
        const QString type = line.actionType.value_or(QString());
        // Going through the text rounds the figures to the decimals in use: at two decimals a
        // stored quantity of 1.239 becomes 1.24, and at a price of 10 the sub total is 12.40.
        appendLine(type, line.product, line.variation, fixed(line.quantity.value_or(0)).toDouble(),
                   fixed(line.unitPrice.value_or(0)).toDouble());
        // After the loop the entry row has the type of the last stored line that has one.
        if (!type.isEmpty()) entryType.set(type);
    }
}

QString AddStockJournalController::locationName(const QString& id) {
    if (const SessionState* s = SessionState::current())
        for (const LocationModel& l : s->allLocations)
            if (l.id.value_or(QString()) == id) return l.name.value_or(QString());
    return {};
}

// A consumed line must take a batch that has stock at the consumed location. A generated line
// either adds to a batch at the generated location or describes a new one. The arguments are
// values because the coroutine can wait on the picker for a long time. The result is empty after a
// refusal, which shows a toast, or when the controller is gone, which shows none.
QCoro::Task<std::optional<AddStockJournalController::Batch>> AddStockJournalController::batchFor(QString type,
                                                                                                 ProductModel product) {
    QPointer<AddStockJournalController> self(this);
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>());
    // The tax is an amount and not a rate: 100 with a tax of 18 gives 118, and a missing figure
    // counts as 0.
    auto priceWithTax = [](const ProductVariationModel& v) {
        return v.purchasePriceExc.value_or(0) + v.purchasePriceTax.value_or(0);
    };
    if (isConsumed(type)) {
        if (lines.isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("This product does not have any variations"));
            co_return std::nullopt;
        }
        // With 5 in stock here, 0 in a second batch here and 8 in a third elsewhere, only the
        // first batch is a candidate, and it is then taken without asking.
        QList<ProductVariationModel> candidates;
        for (const ProductVariationModel& v : lines)
            if (v.location.value_or(QString()) == consumedLocation.value() && v.inStock.value_or(0) > 0)
                candidates << v;
        if (candidates.isEmpty()) {
            snackbarV2(AlertType::error,
                       QStringLiteral("This product is not available at ") + locationName(consumedLocation.value()));
            co_return std::nullopt;
        }
        std::optional<ProductVariationModel> chosen;
        if (candidates.size() == 1)
            chosen = candidates.first();
        else if (chooseBatch)
            chosen = co_await chooseBatch(product, candidates);
        if (!self) co_return std::nullopt;
        if (!chosen) {
            snackbarV2(AlertType::error, QStringLiteral("please select a variation"));
            co_return std::nullopt;
        }
        co_return Batch{*chosen, priceWithTax(*chosen)};
    }
    // A stored line can come back with an empty type, so a type that is not consumed need not be
    // generated.
    if (type != kGenerated) {
        snackbarV2(AlertType::error, QStringLiteral("Please select Type of Line"));
        co_return std::nullopt;
    }
    QList<ProductVariationModel> here;
    for (const ProductVariationModel& v : lines)
        if (v.location.value_or(QString()) == generatedLocation.value()) here << v;
    // A missing stock method counts as Normal and a missing variable flag as not variable, so a
    // product with neither is plain.
    const bool plain = product.stockManagementMethod.value_or(QStringLiteral("Normal")) != QLatin1String("Batch") &&
                       !product.isVariable.value_or(false);
    // A plain product adds to its batch at the location; a batch-managed or variable one makes a new
    // batch there, which the server creates with the journal.
    if (!here.isEmpty() && plain) co_return Batch{here.last(), here.last().purchasePriceExc.value_or(0)};
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product does not have any variations"));
        co_return std::nullopt;
    }
    std::optional<ProductVariationModel> picked;
    // All batches of the product are offered, wherever they are, since the choice only serves as a
    // pattern for the new batch. With nothing picked, the new batch has just its location and a
    // price of 0.
    if (chooseBatch) picked = co_await chooseBatch(product, lines);
    if (!self) co_return std::nullopt;
    ProductVariationModel fresh;
    // Only the variation values and prices are copied. The stock and location of the picked batch
    // belong to that batch and must not pass to the new one.
    if (picked) {
        fresh.variation1 = picked->variation1;
        fresh.variation2 = picked->variation2;
        fresh.variation3 = picked->variation3;
        fresh.purchasePriceExc = picked->purchasePriceExc;
        fresh.purchasePriceTax = picked->purchasePriceTax;
        fresh.mrpInc = picked->mrpInc;
        fresh.salePriceInc = picked->salePriceInc;
    }
    fresh.location = generatedLocation.value();
    co_return Batch{fresh, priceWithTax(fresh)};
}

QCoro::Task<> AddStockJournalController::selectProductHandler(ProductModel product) {
    QPointer<AddStockJournalController> self(this);
    // Both locations come first because batchFor compares batches with them.
    if (consumedLocation.value().isEmpty() || generatedLocation.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select Consumed and Generated Location"));
        co_return;
    }
    entryProduct = product;
    // The earlier batch is dropped before the wait. If the new choice is refused,
    // addNewLinetHandler then finds no batch and stops, instead of joining the new product to the
    // old batch.
    entryVariation.reset();
    const std::optional<Batch> batch = co_await batchFor(entryType.value(), product);
    if (!self || !batch) co_return;
    entryText(JournalLineText::price).setText(fixed(batch->price));
    entryVariation = batch->variation;
}

void AddStockJournalController::subTotalHandler(bool isEntryRow, int index) {
    if (isEntryRow) {
        entryText(JournalLineText::subTotal)
            .setText(fixed(journalNumber(entryText(JournalLineText::quantity)) *
                           journalNumber(entryText(JournalLineText::price))));
        return;
    }
    if (index < 0 || index >= itemLines.size()) return;
    const double q = journalNumber(lineText(JournalLineText::quantity, index));
    const double p = journalNumber(lineText(JournalLineText::price, index));
    // Only the text is rounded. At two decimals, 1.25 at 2.15 shows 2.69, while the record holds
    // 2.6875, which the totals add.
    lineText(JournalLineText::subTotal, index).setText(fixed(q * p));
    ItemLine line = itemLines.at(index);
    line.quantity = q;
    line.unitPrice = p;
    line.subTotal = q * p;
    // Replacing the record keeps the number of lines, so the view refreshes its figures without
    // building the table again.
    itemLines.replace(index, line);
}

void AddStockJournalController::appendLine(const QString& type, const Box<ProductModel>& product,
                                           const Box<ProductVariationModel>& variation, double quantity, double price) {
    ItemLine line;
    line.actionType = type;
    line.product = product;
    line.variation = variation;
    line.quantity = quantity;
    line.unitPrice = price;
    line.subTotal = quantity * price;
    // The texts go in before the record. The view builds its table again when itemLines grows and
    // reads lineFields at each index, so in the other order it could ask for texts that are not
    // there yet.
    lineFields.append(
        {{journalLineKey(JournalLineText::type), type},
         {journalLineKey(JournalLineText::product), product ? product->name.value_or(QString()) : QString()},
         {journalLineKey(JournalLineText::quantity), fixed(quantity)},
         {journalLineKey(JournalLineText::price), fixed(price)},
         {journalLineKey(JournalLineText::subTotal), fixed(quantity * price)}});
    itemLines.append(line);
}

// On false the entry row is left as it was, so the user can complete it; the view moves the focus
// on only after true.
bool AddStockJournalController::addNewLinetHandler() {
    if (!entryProduct) {
        snackbarV2(AlertType::error, QStringLiteral("Please select product"));
        return false;
    }
    if (!entryVariation) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a batch item"));
        return false;
    }
    // The line holds its figures as shown, so its totals and what is saved agree with the screen.
    const double q = fixed(journalNumber(entryText(JournalLineText::quantity))).toDouble();
    const double p = fixed(journalNumber(entryText(JournalLineText::price))).toDouble();
    appendLine(entryType.value(), *entryProduct, *entryVariation, q, p);
    resetStaticLineHandler();
    return true;
}

// The type is kept, so several lines of one type can be entered in a row.
void AddStockJournalController::resetStaticLineHandler() {
    entryProduct.reset();
    entryVariation.reset();
    for (JournalLineText t :
         {JournalLineText::product, JournalLineText::quantity, JournalLineText::price, JournalLineText::subTotal})
        entryText(t).clear();
}

// The type is written to both places because the totals read it from the record and buildJournal
// reads it from the text.
void AddStockJournalController::changeLineType(int index, const QString& type) {
    if (index < 0 || index >= itemLines.size()) return;
    lineText(JournalLineText::type, index).setText(type);
    ItemLine line = itemLines.at(index);
    line.actionType = type;
    itemLines.replace(index, line);
}

QCoro::Task<> AddStockJournalController::changeProductHandler(int index, ProductModel product) {
    QPointer<AddStockJournalController> self(this);
    if (index < 0 || index >= itemLines.size()) co_return;
    ItemLine line = itemLines.at(index);
    line.product = product;
    // With the old batch gone before the wait, a refused choice leaves the line without one, and
    // buildJournal then stops the save and names the line.
    line.variation = std::nullopt;
    line.quantity = 0;
    line.unitPrice = 0;
    line.subTotal = 0;
    itemLines.replace(index, line);
    const std::optional<Batch> batch = co_await batchFor(lineValue(JournalLineText::type, index), product);
    // Lines may have been removed during the wait, so the index is tested again.
    if (!self || !batch || index >= itemLines.size()) co_return;
    lineText(JournalLineText::price, index).setText(fixed(batch->variation.purchasePriceExc.value_or(0)));
    // The record is read afresh, so that a change made to it during the wait is not overwritten by
    // the older copy.
    line = itemLines.at(index);
    line.variation = batch->variation;
    itemLines.replace(index, line);
    // The quantity text was not cleared above, so this brings the record back from zero to the
    // figures in the fields.
    subTotalHandler(false, index);
}

void AddStockJournalController::removeLineHandler(int index) {
    if (index < 0 || index >= itemLines.size()) return;
    // The texts go first, so that a rebuild caused by the shorter itemLines finds both lists
    // aligned. Otherwise the next line's record would stand beside the removed line's texts.
    lineFields.removeAt(index);
    itemLines.removeAt(index);
}

namespace {

// Adds one figure over the lines of one type: quantities of 2 consumed, 5 generated and 3 consumed
// give 5 for consumed. A line with neither type counts in neither total, and an empty list gives
// 0.
template <class F>
double journalSum(const RxList<stock_journal_voucher_model::ItemLine>& lines, QLatin1StringView type, F figure) {
    double sum = 0;
    for (const auto& line : lines)
        if (line.actionType.value_or(QString()) == type) sum += figure(line);
    return sum;
}

}  // namespace

double AddStockJournalController::totalConsumedQuantity() const {
    return journalSum(itemLines, kConsumed, [](const ItemLine& l) { return l.quantity.value_or(0); });
}
double AddStockJournalController::totalGeneratedQuantity() const {
    return journalSum(itemLines, kGenerated, [](const ItemLine& l) { return l.quantity.value_or(0); });
}
double AddStockJournalController::totalConsumedValue() const {
    return journalSum(itemLines, kConsumed, [](const ItemLine& l) { return l.subTotal.value_or(0); });
}
double AddStockJournalController::totalGeneratedValue() const {
    return journalSum(itemLines, kGenerated, [](const ItemLine& l) { return l.subTotal.value_or(0); });
}

// Changes nothing in the form. The checks run in order and the first that fails gives the message,
// with no journal beside it.
AddStockJournalController::Built AddStockJournalController::buildJournal() const {
    if (consumedLocation.value().isEmpty() || generatedLocation.value().isEmpty())
        return {std::nullopt, QStringLiteral("Please select Consumed and Generated Location")};
    if (itemLines.isEmpty()) return {std::nullopt, QStringLiteral("Please add atleast one item")};
    const QDate day = QDate::fromString(dateController.text().trimmed(), kJournalDateFormat);
    // A day that does not exist, such as 31-02-2024, fails to parse and ends here.
    if (!day.isValid()) return {std::nullopt, QStringLiteral("Something went wrong")};
    const QTime now = timing::now().time();
    StockJournalVoucherModel j;
    j.id = voucher.id;
    j.voucherNo = voucherNoController.text();
    j.consumedLocation = consumedLocation.value();
    j.generatedLocation = generatedLocation.value();
    // The field holds only a day, so the present hour and minute are added: a save at 14:35:20 is
    // dated 14:35:00 on the chosen day.
    j.date = QDateTime(day, QTime(now.hour(), now.minute()));
    j.narration = narrationController.text();
    j.voucherSeries = voucherSeries.value();
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        const ItemLine& stored = itemLines.at(i);
        // An incomplete line ends the save: a journal without it would move the wrong stock.
        if (!stored.product || !stored.variation)
            return {std::nullopt, QStringLiteral("Please add product and variation for line %1").arg(i)};
        ItemLine line;
        line.actionType = lineValue(JournalLineText::type, int(i));
        line.product = stored.product;
        line.variation = stored.variation;
        // A text that cannot be read as a number is sent as 0.
        line.quantity = readDecimalText(lineValue(JournalLineText::quantity, int(i))).value_or(0);
        line.unitPrice = readDecimalText(lineValue(JournalLineText::price, int(i))).value_or(0);
        j.itemLines << line;
    }
    // Each line's sub total and the four totals from the figures sent.
    stock_journal_voucher_model::computeJournalTotals(j);
    return {j, {}};
}

QCoro::Task<> AddStockJournalController::saveButtonHandler() {
    QPointer<AddStockJournalController> self(this);
    // The guard stays in scope until the coroutine ends, so every early return releases it too.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;  // a save of this form is on its way
    // The journal is a copy made before the wait, so typing during the request does not change
    // what is sent.
    const Built built = buildJournal();
    if (!built.journal) {
        snackbarV2(AlertType::error, built.error);
        co_return;
    }
    isLoading.set(true);
    // Read now because the toast at the end needs it, and by then the controller may be gone.
    const bool editing = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok =
        editing ? co_await InventoryServices::patchStockJournalVoucher(*built.journal, voucher.id.value_or(QString()))
                : co_await InventoryServices::postStockJournalVoucher(*built.journal);
    if (self) isLoading.set(false);
    // After a failed request the form stays open with its lines, ready for another try.
    if (!ok) co_return;
    // The result is told even when the form has gone with its page meanwhile.
    if (self && page.stillShown()) closeForm();
    snackbarV2(AlertType::success, editing ? QStringLiteral("Stock Journal Voucher Updated Successfully")
                                           : QStringLiteral("Stock Journal Voucher Saved Successfully"));
}

void AddStockJournalController::closeForm() {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // Closing by id removes this form's own entry; going back is left for a form opened without
    // its route, where no id was kept.
    if (m_formEntry)
        nav->closeEntry(m_formEntry);
    else
        nav->back();
}

}  // namespace kemora
