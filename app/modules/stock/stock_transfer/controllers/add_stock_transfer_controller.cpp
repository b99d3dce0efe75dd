/*
 * Runs the form for a new or a stored stock transfer. A picked product fills the entry row;
 * confirming it copies the row's texts into lineFields and adds a record to itemLines; saving
 * reads those texts back into a fresh model and sends it. The two lists share one index, so code
 * that adds or removes a line must change both. A stored transfer is loaded through the same entry
 * row, line by line.
 */
#include "app/modules/stock/stock_transfer/controllers/add_stock_transfer_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/helpers/form_helper.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

namespace {

// Used both to write the date field and to parse it in buildTransfer, whose error message spells
// the format out; change them together.
const QString kTransferDateFormat = QStringLiteral("dd-MM-yyyy");

// Two decimals, always: 10 / 3 becomes "3.33". The totals add up these rounded texts, so they
// agree with the lines as shown.
QString transferMoneyText(double v) {
    return QString::number(v, 'f', 2);
}
double transferNumber(const TextController& t) {
    return getDoubleFromInputController(t);
}

}  // namespace

// There is no default case, so a compiler that warns about unhandled enumerators can point to a
// new text left out here. The empty key is for a value outside the enum.
QString transferLineKey(TransferLineText text) {
    switch (text) {
        case TransferLineText::sku:
            return QStringLiteral("sku");
        case TransferLineText::quantity:
            return QStringLiteral("quantity");
        case TransferLineText::unitCostBeforeTax:
            return QStringLiteral("unitCostBeforeTax");
        case TransferLineText::lineTotal:
            return QStringLiteral("lineTotal");
        case TransferLineText::unitMrp:
            return QStringLiteral("unitMrp");
        case TransferLineText::unitPrice:
            return QStringLiteral("unitPrice");
        case TransferLineText::unitPriceIncTax:
            return QStringLiteral("unitPriceIncTax");
        case TransferLineText::productName:
            return QStringLiteral("productName");
        case TransferLineText::itemTax:
            return QStringLiteral("itemTax");
    }
    return {};
}

namespace {

// The figures of a line, each starting at "0" on the entry row.
constexpr TransferLineText kTransferFigures[] = {
    TransferLineText::quantity, TransferLineText::unitCostBeforeTax, TransferLineText::lineTotal,
    TransferLineText::unitMrp,  TransferLineText::unitPrice,         TransferLineText::unitPriceIncTax,
    TransferLineText::itemTax,
};

}  // namespace

// The entry row and the lines are both built from this list, so a new TransferLineText must be
// added here as well as in transferLineKey. The list is made on the first call and then shared.
const QStringList& AddStockTransferController::lineTextKeys() {
    static const QStringList keys = [] {
        QStringList all;
        for (TransferLineText t :
             {TransferLineText::sku, TransferLineText::quantity, TransferLineText::unitCostBeforeTax,
              TransferLineText::lineTotal, TransferLineText::unitMrp, TransferLineText::unitPrice,
              TransferLineText::unitPriceIncTax, TransferLineText::productName, TransferLineText::itemTax})
            all << transferLineKey(t);
        return all;
    }();
    return keys;
}

const QStringList& AddStockTransferController::lineFocusKeys() {
    static const QStringList keys{QStringLiteral("skuFocusNode"),     QStringLiteral("productFocusNode"),
                                  QStringLiteral("qtyFocusNode"),     QStringLiteral("unitCostFocusNode"),
                                  QStringLiteral("unitMrpFocusNode"), QStringLiteral("unitPriceFocusNode")};
    return keys;
}

// Both line objects get the same keys, so that a snapshot of the entry row fits the lines it is
// appended to.
AddStockTransferController::AddStockTransferController(QObject* parent)
    : Controller(parent),
      openedAt(timing::now()),
      entryLine(lineTextKeys(), lineFocusKeys()),
      lineFields(lineTextKeys(), lineFocusKeys()) {
    for (TransferLineText t : kTransferFigures) entryText(t).setText(QStringLiteral("0"));
    // After the loop, which has just put "0" in the quantity too.
    entryText(TransferLineText::quantity).setText(QStringLiteral("1"));
}

QStringList AddStockTransferController::getPermissions(bool editing) {
    return {editing ? QStringLiteral("Edit Stock Transfer") : QStringLiteral("Add Stock Transfer")};
}

void AddStockTransferController::onInit() {
    dateController.setText(openedAt.toString(kTransferDateFormat));
    // Arguments set on the controller itself win over nextOpening. The static is cleared either
    // way, or the next form opened would start with this one's transfer.
    if (!openingArguments) openingArguments = nextOpening;
    nextOpening.reset();
    const QVariantList args = openingArguments ? openingArguments->toList() : QVariantList();
    // Without a leading true and a second element the form stays a new transfer: the opening day
    // as its date and no lines.
    if (args.size() < 2 || !args.at(0).toBool()) return;
    isEdit.set(true);
    const StockTransferModel stored = args.at(1).value<StockTransferModel>();
    transfer.set(stored);
    // Converted to local time because the field shows a day. Midnight at UTC+5:30 is 18:30 UTC of
    // the day before, so a UTC value shown as it stands would give the wrong day.
    if (stored.date) dateController.setText(stored.date->toLocalTime().toString(kTransferDateFormat));
    voucherNoController.setText(stored.voucherNo.value_or(QString()));
    narrationController.setText(stored.staffNote.value_or(QString()));
    fromLocationController.setText(stored.location ? stored.location->name.value_or(QString()) : QString());
    toLocationController.setText(stored.toLocation ? stored.toLocation->name.value_or(QString()) : QString());
    for (qsizetype i = 0; i < stored.itemLines.size(); ++i) {
        const ItemLine& line = stored.itemLines.at(i);
        addProductHandlerForEdit(line.product ? *line.product : ProductModel{},
                                 line.variationId ? *line.variationId : ProductVariationModel{},
                                 line.quantity.value_or(0), line.unitMrp.value_or(0), line.unitPrice.value_or(0),
                                 line.unitPriceExcTax.value_or(0));
        // Every stored line comes back, with its receiving batch, even one whose records are missing.
        entryProduct = line.product ? *line.product : ProductModel{};
        entryVariation = line.variationId ? *line.variationId : ProductVariationModel{};
        confirmAddProductHandler(line.toVariationId.value_or(QString()));
        // The total and tax copied from the entry row are for one unit; this multiplies them by
        // the quantity. Index i is the line just added, as the list starts empty and each pass
        // appends one.
        subTotalAmountHandler(false, int(i));
    }
}

// A percentage, such as 18 for 18 %; a product without a tax scheme or value counts as 0.
double AddStockTransferController::taxRate(const ProductModel& product) {
    return product.taxScheme ? product.taxScheme->value.value_or(0) : 0;
}

// The field gets the name and the transfer gets the record. buildTransfer reads the record, so
// changing the text alone does not change the location that is sent.
void AddStockTransferController::setFrom(const LocationModel& location) {
    fromLocationController.setText(location.name.value_or(QString()));
    transfer.update([&](StockTransferModel& t) { t.location = location; });
}

void AddStockTransferController::setTo(const LocationModel& location) {
    toLocationController.setText(location.name.value_or(QString()));
    transfer.update([&](StockTransferModel& t) { t.toLocation = location; });
}

void AddStockTransferController::selectProductHandler(const ProductModel& product) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>());
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available for sale"));
        return;
    }
    // A plain product with a single batch goes straight to the entry row. A variable product is
    // put to the batch chooser even when it has one batch.
    if (!product.isVariable.value_or(false) && lines.size() == 1) {
        addProductHandler(product, lines.first());
        return;
    }
    fire(selectVariationHandler(product));
}

// Takes the product by value: the coroutine goes on after the caller has returned, when a
// reference could be dangling.
QCoro::Task<> AddStockTransferController::selectVariationHandler(ProductModel product) {
    QPointer<AddStockTransferController> self(this);
    // The session's current location decides which batches are offered, not the From location.
    const SessionState* s = SessionState::current();
    const QString here = s ? s->selectedLocation.value().id.value_or(QString()) : QString();
    QList<ProductVariationModel> candidates;
    // A batch is offered when it has stock and its location is unset, empty or the current one.
    // With 5 in stock and no location it is kept; with 5 at another location, or 0 here, it is
    // dropped.
    for (const ProductVariationModel& v : product.variationLines.value_or(QList<ProductVariationModel>()))
        if (v.inStock.value_or(0) > 0 && (!v.location || v.location->isEmpty() || *v.location == here)) candidates << v;
    Q_ASSERT(chooseBatch);
    if (!chooseBatch) co_return;
    const std::optional<ProductVariationModel> chosen = co_await chooseBatch(product, candidates);
    // The form may have closed while the chooser was open. No choice leaves the entry row as it
    // was.
    if (self && chosen) addProductHandler(product, *chosen);
}

// Fills the entry row for one unit at the batch's prices, so the line total is simply cost plus
// tax: a cost of 200 at 5 % gives a tax of 10.00 and a total of 210.00. A later change of quantity
// or cost needs subTotalAmountHandler.
void AddStockTransferController::addProductHandler(const ProductModel& product, const ProductVariationModel& batch) {
    entryProduct = product;
    entryVariation = batch;
    entryText(TransferLineText::productName).setText(product.name.value_or(QString()));
    entryText(TransferLineText::sku).setText(product.sku.value_or(QString()));
    entryText(TransferLineText::quantity).setText(QStringLiteral("1"));
    entryText(TransferLineText::unitMrp).setText(transferMoneyText(batch.mrpInc.value_or(0)));
    entryText(TransferLineText::unitPrice).setText(transferMoneyText(batch.salePriceInc.value_or(0)));
    const double cost = batch.purchasePriceExc.value_or(0);
    entryText(TransferLineText::unitCostBeforeTax).setText(transferMoneyText(cost));
    const double tax = cost * taxRate(product) / 100;
    entryText(TransferLineText::itemTax).setText(transferMoneyText(tax));
    entryText(TransferLineText::lineTotal).setText(transferMoneyText(cost + tax));
}

// Like addProductHandler, but with the figures the transfer was stored with instead of the batch's
// present prices. The tax and total written here are for one unit whatever the quantity, so
// subTotalAmountHandler has to follow.
void AddStockTransferController::addProductHandlerForEdit(const ProductModel& product,
                                                          const ProductVariationModel& batch, double quantity,
                                                          double unitMrp, double unitPrice, double cost) {
    entryProduct = product;
    entryVariation = batch;
    entryText(TransferLineText::productName).setText(product.name.value_or(QString()));
    entryText(TransferLineText::sku).setText(product.sku.value_or(QString()));
    entryText(TransferLineText::quantity).setText(pointNumberText(quantity));
    entryText(TransferLineText::unitMrp).setText(transferMoneyText(unitMrp));
    entryText(TransferLineText::unitPrice).setText(transferMoneyText(unitPrice));
    entryText(TransferLineText::unitCostBeforeTax).setText(transferMoneyText(cost));
    const double tax = cost * taxRate(product) / 100;
    entryText(TransferLineText::itemTax).setText(transferMoneyText(tax));
    entryText(TransferLineText::lineTotal).setText(transferMoneyText(cost + tax));
}

void AddStockTransferController::subTotalAmountHandler(bool isEntryRow, int index) {
    TextController* quantity = nullptr;
    TextController* cost = nullptr;
    TextController* total = nullptr;
    TextController* tax = nullptr;
    std::optional<ProductModel> product;
    if (isEntryRow) {
        quantity = &entryText(TransferLineText::quantity);
        cost = &entryText(TransferLineText::unitCostBeforeTax);
        total = &entryText(TransferLineText::lineTotal);
        tax = &entryText(TransferLineText::itemTax);
        product = entryProduct;
    } else {
        // An index outside the list changes nothing.
        if (index < 0 || index >= itemLines.size()) return;
        quantity = &lineText(TransferLineText::quantity, index);
        cost = &lineText(TransferLineText::unitCostBeforeTax, index);
        total = &lineText(TransferLineText::lineTotal, index);
        tax = &lineText(TransferLineText::itemTax, index);
        if (itemLines.at(index).product) product = *itemLines.at(index).product;
    }
    const double q = transferNumber(*quantity);
    const double c = transferNumber(*cost);
    const double r = product ? taxRate(*product) : 0;
    // Quantity 3, cost 100 and a rate of 18 give a total of (100 + 18) * 3 = 354.00 and a tax of
    // 54.00. The tax text thus covers the whole line, not one unit.
    total->setText(transferMoneyText((c + c * r / 100) * q));
    tax->setText(transferMoneyText(c * r / 100 * q));
    // The entry row is not part of the totals, so it does not signal. Counting up makes each
    // signal a new value.
    if (!isEntryRow) totalsSignal.set(totalsSignal.value() + 1);
}

// Turns the entry row into a line. Without both a product and a batch it shows an error, returns
// false and leaves the row and the lines alone.
bool AddStockTransferController::confirmAddProductHandler(const QString& toVariationId) {
    if (!entryProduct || !entryVariation) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a product and batch"));
        return false;
    }
    // The texts go in before the record, so whatever reacts to itemLines finds the new line's
    // texts already at its index. It must also come before the reset below, which wipes the row
    // being copied.
    productDependencyAddHandler();
    ItemLine line;
    line.product = *entryProduct;
    line.variationId = *entryVariation;
    if (!toVariationId.isEmpty()) line.toVariationId = toVariationId;
    // The record's prices are placeholders: the figures are in the line's texts, and buildTransfer
    // reads them from there.
    line.unitMrp = 0;
    line.unitPrice = 0;
    line.unitPriceIncTax = 0;
    line.unitPriceExcTax = 0;
    line.itemTax = 0;
    itemLines.append(line);
    resetStaticProductLine();
    return true;
}

void AddStockTransferController::productDependencyAddHandler() {
    lineFields.append(entryLine.snapshot());
}

// Dropping the product and batch makes a second confirm fail instead of adding the line twice. The
// quantity returns to "0" here; addProductHandler sets it to "1" with the next product.
void AddStockTransferController::resetStaticProductLine() {
    entryProduct.reset();
    entryVariation.reset();
    entryText(TransferLineText::sku).clear();
    entryText(TransferLineText::productName).clear();
    for (TransferLineText t : kTransferFigures) entryText(t).setText(QStringLiteral("0"));
}

void AddStockTransferController::editProduct(int index, const ProductModel& product) {
    if (index < 0 || index >= itemLines.size()) return;
    ItemLine line = itemLines.at(index);
    // Only the product in the record changes. The batch and the texts stay, so a different tax
    // rate shows once subTotalAmountHandler runs for this line.
    line.product = product;
    itemLines.replace(index, line);
}

void AddStockTransferController::removeProduct(int index) {
    if (index < 0 || index >= itemLines.size()) return;
    // Texts first, then the record, as when adding: by the time itemLines changes, the later
    // lines' texts have already moved to their new indexes.
    productDependencyRemoveHandler(index);
    itemLines.removeAt(index);
}

void AddStockTransferController::productDependencyRemoveHandler(int index) {
    lineFields.removeAt(index);
}

// Adds the lines' tax texts; one that is blank or cannot be read counts as 0.
double AddStockTransferController::totalTax() const {
    double sum = 0;
    for (int i = 0; i < lineFields.size(); ++i)
        sum += readDecimalText(lineValue(TransferLineText::itemTax, i)).value_or(0);
    return sum;
}

// The line totals already contain their tax, so totalTax is a part of this sum and must not be
// added to it: a single line of 354.00 with 54.00 tax gives 354.
double AddStockTransferController::grandTotal() const {
    double sum = 0;
    for (int i = 0; i < lineFields.size(); ++i)
        sum += readDecimalText(lineValue(TransferLineText::lineTotal, i)).value_or(0);
    return sum;
}

// Returns either a transfer or an error text to show, and changes nothing in the form. The model
// is filled afresh, not copied from the stored transfer, so a field that has to survive an edit
// must be assigned here.
AddStockTransferController::Built AddStockTransferController::buildTransfer() const {
    const QDate day = QDate::fromString(dateController.text().trimmed(), kTransferDateFormat);
    // Refuses impossible days as well, such as the 31st of February.
    if (!day.isValid()) return {std::nullopt, QStringLiteral("Enter the date as dd-MM-yyyy")};
    const StockTransferModel& chosen = transfer.value();
    const SessionState* s = SessionState::current();
    StockTransferModel t;
    if (isEdit.value()) t.id = chosen.id;
    if (s) {
        t.business = s->business.value().id;
        if (s->business.value().financialYear) t.financialYear = s->business.value().financialYear->id;
    }
    t.location = chosen.location;
    t.toLocation = chosen.toLocation;
    // Midnight in local time, the counterpart of the local day that onInit shows, so an unchanged
    // date keeps its day.
    t.date = QDateTime(day, QTime(0, 0));
    t.staffNote = narrationController.text();
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        // Reads the line's text, not its record; blank or unreadable text becomes 0. Inside the
        // lambda, t is the text asked for and hides the transfer t.
        auto number = [&](TransferLineText t) { return readDecimalText(lineValue(t, int(i))).value_or(0); };
        const double q = number(TransferLineText::quantity);
        const ItemLine& stored = itemLines.at(i);
        // A line of no quantity has no tax per unit (its tax divides by it): it is refused by name.
        if (q == 0) {
            const QString name = stored.product ? stored.product->name.value_or(QString()) : QString();
            return {std::nullopt,
                    QStringLiteral("Line %1 (%2) has no quantity: enter one or remove the line").arg(i + 1).arg(name)};
        }
        ItemLine line;
        line.product = stored.product;
        line.variationId = stored.variationId;
        line.toVariationId = stored.toVariationId;
        line.quantity = q;
        line.unitMrp = number(TransferLineText::unitMrp);
        line.unitPrice = number(TransferLineText::unitPrice);
        // The quantity must be set on the line before this call. The cost passed is for one unit
        // but the tax is for the whole line, so 54 on a quantity of 3 comes to 18 a unit.
        stock_transfer_model::fillTransferLinePrices(line, number(TransferLineText::unitCostBeforeTax),
                                                     number(TransferLineText::itemTax));
        t.itemLines << line;
    }
    stock_transfer_model::applyTransferTotals(t, grandTotal(), totalTax());
    return {t, {}};
}

// Checks, sends, then closes the form. When the server call does not succeed the form stays open
// with its lines, so the user can try again.
QCoro::Task<> AddStockTransferController::saveHandler() {
    QPointer<AddStockTransferController> self(this);
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;  // a save of this form is on its way
    const Built built = buildTransfer();
    if (!built.transfer) {
        snackbarV2(AlertType::error, built.error);
        co_return;
    }
    // Read before the wait, so the success message matches the request that was sent.
    const bool editing = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok = editing ? co_await MasterServices::updateStockTransfer(*built.transfer)
                            : co_await MasterServices::newStockTransfer(*built.transfer);
    // The controller may be gone after the wait; nothing of it is touched before this check.
    if (!self || !ok) co_return;
    // If the user has moved to another page meanwhile, that page is left open and just the message
    // appears.
    if (page.stillShown() && closeForm) closeForm();
    snackbarV2(AlertType::success, editing ? QStringLiteral("Stock Transfer Updated successfully")
                                           : QStringLiteral("Stock Transfer Added successfully"));
}

}  // namespace kemora
