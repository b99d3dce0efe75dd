#include "app/modules/repairs/kit/controllers/add_spares_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/data/models/spare_part_model.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <cmath>

namespace kemora {

namespace {

void refuseSpareLine(const char* message) {
    snackbarV2(AlertType::error, QString::fromUtf8(message));
}

LocationModel sparesLocation() {
    if (const SessionState* s = SessionState::current()) return s->selectedLocation.value();
    return {};
}

bool batchAtLocation(const ProductVariationModel& batch, const QString& here) {
    return !batch.location || batch.location->isEmpty() || *batch.location == here;
}

}  // namespace

AddSparesController::AddSparesController(QObject* parent) : Controller(parent) {
    resetStaticProductLine();
}

void AddSparesController::onInit() {
    if (const SessionState* s = SessionState::current()) {
        const BusinessSettings settings = s->businessSettings.value();
        if (settings.repairModuleSettings) repairModuleSettings = *settings.repairModuleSettings;
    }
}

void AddSparesController::setDataOnInit(const JobSheetModel& sheet) {
    jobSheet.set(job_sheet_model::privateCopy(sheet));
}

QCoro::Task<> AddSparesController::selectProductHandler(ProductModel chosen) {
    const QList<ProductVariationModel> batches = chosen.variationLines.value_or(QList<ProductVariationModel>{});
    if (batches.isEmpty()) {
        refuseSpareLine("This Product is't available");
        co_return;
    }
    if (!chosen.isVariable.value_or(false) && batches.size() == 1) {
        const LocationModel here = sparesLocation();
        if (batchAtLocation(batches.first(), here.id.value_or(QString())))
            addProductHandler(chosen, batches.first());
        else
            snackbarV2(AlertType::error,
                       QStringLiteral("This product is not available at ") + here.name.value_or(QString()));
        co_return;
    }
    co_await selectVariationHandler(std::move(chosen));
}

QCoro::Task<> AddSparesController::selectVariationHandler(ProductModel chosen) {
    const QString here = sparesLocation().id.value_or(QString());
    QList<ProductVariationModel> offered;
    for (const ProductVariationModel& v : chosen.variationLines.value_or(QList<ProductVariationModel>{}))
        if (v.inStock.value_or(0) > 0 && batchAtLocation(v, here)) offered << v;
    Q_ASSERT(chooseBatch);
    if (!chooseBatch) co_return;
    QPointer<AddSparesController> self(this);
    const std::optional<ProductVariationModel> batch = co_await chooseBatch(chosen, offered);
    if (self && batch) addProductHandler(chosen, *batch);
}

void AddSparesController::addProductHandler(const ProductModel& chosen, const ProductVariationModel& batch) {
    product = chosen;
    variation = batch;
    quantity.setText(QStringLiteral("1"));
    purchasePrice.setText(QString::number(batch.purchasePriceExc.value_or(0), 'f', 2));
    salePrice.setText(QString::number(batch.salePriceInc.value_or(0), 'f', 2));
    productName.setText(chosen.name.value_or(QString()));
    entryRevision.set(entryRevision.value() + 1);
}

QCoro::Task<bool> AddSparesController::confirmAddProductHandler() {
    if (!product || !variation) {
        refuseSpareLine("Please select a product and batch");
        co_return false;
    }
    const QString qtyText = quantity.text.value().trimmed();
    bool qtyRead = true;
    const double qty = qtyText.isEmpty() ? 0 : qtyText.toDouble(&qtyRead);
    if (qtyRead && qty <= 0) {
        refuseSpareLine("Please Enter A Valid Quantity");
        co_return false;
    }
    // The line's figures are read before any question, so that an unreadable row adds nothing.
    bool costRead = false, priceRead = false;
    const double cost = purchasePrice.text.value().trimmed().toDouble(&costRead);
    const double price = salePrice.text.value().trimmed().toDouble(&priceRead);
    if (!qtyRead || qty != std::floor(qty) || !costRead || !priceRead || !product->inStock) {
        refuseSpareLine("Something isn't right");
        co_return false;
    }
    if (qty > *product->inStock) {
        QPointer<AddSparesController> self(this);
        Q_ASSERT(confirmOutOfStock);
        const bool yes = confirmOutOfStock
                             ? co_await confirmOutOfStock(QStringLiteral(
                                   "This Spare Is Out Of Stock In This Location, Do You Want To Continue?"))
                             : false;
        if (!self) co_return false;
        if (!yes) {
            resetStaticProductLine();
            co_return false;
        }
    }
    SparesUsedModel line;
    line.item = *product;
    line.variation = *variation;
    line.qty = qty;
    line.cost = cost;
    line.salePrice = price;
    line.isHidden = isHidden.value();
    line.currentStatus = spare_part_model::initialSpareStatus(
        repairModuleSettings.spareParts ? &*repairModuleSettings.spareParts : nullptr);
    itemLines.append(line);
    resetStaticProductLine();
    co_return true;
}

void AddSparesController::resetStaticProductLine() {
    product.reset();
    variation.reset();
    quantity.setText(QStringLiteral("0"));
    purchasePrice.setText(QStringLiteral("0"));
    salePrice.setText(QStringLiteral("0"));
    productName.setText(QString());
    isHidden.set(false);
    entryRevision.set(entryRevision.value() + 1);
}

void AddSparesController::setHidden(bool on, bool clearsPrice) {
    isHidden.set(on);
    if (on && clearsPrice) salePrice.setText(QStringLiteral("0.0"));
}

void AddSparesController::qtyIncrement(int index) {
    if (index < 0 || index >= itemLines.size()) return;
    SparesUsedModel line = itemLines.value().at(index);
    line.qty = line.qty.value_or(0) + 1;
    itemLines.replace(index, line);
}

void AddSparesController::qtyDecrement(int index) {
    if (index < 0 || index >= itemLines.size()) return;
    SparesUsedModel line = itemLines.value().at(index);
    if (line.qty.value_or(0) <= 1) {
        itemLines.removeAt(index);
        return;
    }
    line.qty = *line.qty - 1;
    itemLines.replace(index, line);
}

void AddSparesController::removeItemLineHandler(int index) {
    if (index >= 0 && index < itemLines.size()) itemLines.removeAt(index);
}

void AddSparesController::updateLineNoteHandler(int index, const QString& note) {
    if (index < 0 || index >= itemLines.size()) return;
    SparesUsedModel line = itemLines.value().at(index);
    line.lineNote = note;
    itemLines.replace(index, line);
}

void AddSparesController::resetHandler() {
    itemLines.assign({});
    isLoading.set(false);
    resetStaticProductLine();
}

QCoro::Task<bool> AddSparesController::saveHandler() {
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return false;
    QPointer<AddSparesController> self(this);
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok =
        co_await RepairServices::requestSparesParts(jobSheet.value().id.value_or(QString()), itemLines.value());
    if (!ok) co_return false;  // the service has told why
    if (self && page.stillShown() && closeSaved) closeSaved();
    // Told also when the form has been left meanwhile.
    snackbarV2(AlertType::success, QStringLiteral("Spares Requested Successfully"));
    co_return true;
}

double AddSparesController::totalQty() const {
    double sum = 0;
    for (const SparesUsedModel& l : itemLines.value()) sum += l.qty.value_or(0);
    return sum;
}

double AddSparesController::totalCost() const {
    double sum = 0;
    for (const SparesUsedModel& l : itemLines.value()) sum += l.cost.value_or(0);
    return sum;
}

double AddSparesController::totalSalePrice() const {
    double sum = 0;
    for (const SparesUsedModel& l : itemLines.value()) sum += l.salePrice.value_or(0);
    return sum;
}

}  // namespace kemora
