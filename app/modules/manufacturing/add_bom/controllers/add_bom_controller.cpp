/*
 * Holds the state of the bill form: header texts in text controllers, lines in the bill record,
 * and one entry line per list for what is being typed. Line changes copy the record, alter the
 * copy and set it back, so that whoever subscribes to the bill sees each change. The header texts
 * reach the record only in saveHandler, after its checks. A snapshot of the texts and the line
 * count, taken at the start, after loading and after a save, is what hasUnsavedEntries compares
 * with.
 */
#include "app/modules/manufacturing/add_bom/controllers/add_bom_controller.h"

#include "app/data/api/services/manufacturing_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>
#include <cmath>

namespace kemora {

namespace {

// A typed figure: empty gives `empty`, anything that is not a plain number gives nothing.
std::optional<double> figure(const QString& text, std::optional<double> empty) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return empty;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

AddBomController::AddBomController() {
    outQtyController.setText(QStringLiteral("1"));
    expensesPerUnitController.setText(QStringLiteral("0"));
    // Taken after the default texts are set; otherwise an untouched new form would already count
    // as changed.
    m_savedTexts = headerTexts();
}

void AddBomController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

// Runs on every close, whether or not the form was saved.
void AddBomController::onClose() {
    if (onCloseCallback) onCloseCallback();
}

void AddBomController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    // A variant that holds no list also ends here, and the form stays a new bill with its
    // defaults.
    if (list.isEmpty()) return;
    isEditMode.set(list.value(0).toBool());
    if (list.size() < 3) return;
    if (list.value(2).canConvert<RouteCallback>()) onCloseCallback = list.value(2).value<RouteCallback>();
    // The bill is taken over only in edit mode; a bill passed without the flag is ignored.
    if (isEditMode.value() && list.value(1).canConvert<BillOfMaterialModel>()) {
        const BillOfMaterialModel b = list.value(1).value<BillOfMaterialModel>();
        bom.set(b);
        nameController.setText(b.name.value_or(QString()));
        outQtyController.setText(plainQuantity(b.outQty));
        outProductController.setText(b.outProduct ? b.outProduct->name.value_or(QString()) : QString());
        expensesPerUnitController.setText(plainQuantity(b.expensesPerUnit));
        narrationController.setText(b.narration.value_or(QString()));
    }
    // The snapshot must follow the filling of the fields, so that a freshly loaded bill has
    // nothing unsaved.
    m_savedTexts = headerTexts();
    m_savedLines = int(bom.value().rawMaterials.size() + bom.value().byproducts.size());
}

QString AddBomController::headerTexts() const {
    // The parts are joined with a control character that is not normally typed, so moving text
    // between fields still counts as a change: "ab" and "c" would otherwise join to the same text
    // as "a" and "bc".
    return QStringList{nameController.text(), outQtyController.text(), outProductController.text(),
                       expensesPerUnitController.text(), narrationController.text()}
        .join(QChar(0x1f));
}

bool AddBomController::hasUnsavedEntries() const {
    return headerTexts() != m_savedTexts ||
           int(bom.value().rawMaterials.size() + bom.value().byproducts.size()) != m_savedLines ||
           staticRawMaterial.product || staticByProduct.product;
}

BomEntryLine* AddBomController::entryLine(const QString& kind) {
    if (kind == rawMaterials) return &staticRawMaterial;
    if (kind == byProducts) return &staticByProduct;
    return nullptr;
}

QList<bill_of_material_model::BomProductLine>* AddBomController::linesOf(BillOfMaterialModel& record,
                                                                         const QString& kind) {
    // The pointer leads into the record passed in. Callers pass a local copy and must set it back
    // on the bill for the change to take effect.
    if (kind == rawMaterials) return &record.rawMaterials;
    if (kind == byProducts) return &record.byproducts;
    return nullptr;
}

void AddBomController::selectOutProduct(const ProductModel& product) {
    BillOfMaterialModel b = bom.value();
    // What the server keeps of the output product; name, SKU and the rest stay empty.
    ProductModel reduced;
    reduced.id = product.id;
    reduced.isStockManaged = product.isStockManaged;
    reduced.isEnabled = product.isEnabled;
    reduced.isVariable = product.isVariable;
    reduced.isPriceFixed = product.isPriceFixed;
    reduced.stockManagementMethod = product.stockManagementMethod;
    b.outProduct = Box<ProductModel>(reduced);
    b.outUnit = product.unit;
    bom.set(b);
    // The name lives only in this text field, since the reduced product above does not carry it.
    outProductController.setText(product.name.value_or(QString()));
}

void AddBomController::selectProductHandler(const QString& kind, const ProductModel& product) {
    BomEntryLine* line = entryLine(kind);
    if (!line) return;
    // Refused before anything is written, so a product picked earlier stays in the entry line.
    if (product.isCombo.value_or(false)) {
        snackbarV2(AlertType::info, QStringLiteral("Combo Item Are Not Allowed For This"));
        return;
    }
    line->product = product;
    line->skuController.setText(product.sku.value_or(QString()));
    line->productNameController.setText(product.name.value_or(QString()));
    line->quantityController.setText(QStringLiteral("1"));
    line->unitController.setText(product.unit ? product.unit->name.value_or(QString()) : QString());
}

bool AddBomController::confirmAddProductHandler(const QString& kind) {
    BomEntryLine* line = entryLine(kind);
    if (!line || !line->product) return false;
    // Empty text counts as 1, while "abc" gives nothing and leaves the line as typed for
    // correction.
    const std::optional<double> quantity = figure(line->quantityController.text(), 1.0);
    if (!quantity) return false;
    BillOfMaterialModel b = bom.value();
    bill_of_material_model::BomProductLine added;
    added.item = Box<ProductModel>(*line->product);
    added.quantity = *quantity;
    // Not null here: linesOf knows the same two kinds as entryLine, which was checked above.
    linesOf(b, kind)->append(added);
    bom.set(b);
    // Clearing the product makes a second confirm do nothing until another one is picked.
    resetStaticProductHandler(kind);
    return true;
}

void AddBomController::resetStaticProductHandler(const QString& kind) {
    BomEntryLine* line = entryLine(kind);
    if (!line) return;
    line->product.reset();
    line->skuController.clear();
    line->productNameController.clear();
    line->quantityController.clear();
    line->unitController.clear();
}

void AddBomController::removeProductHandler(const QString& kind, int index) {
    BillOfMaterialModel b = bom.value();
    QList<bill_of_material_model::BomProductLine>* lines = linesOf(b, kind);
    // The index comes from a widget drawn for an earlier state of the list, so it is checked
    // against the current one.
    if (!lines || index < 0 || index >= lines->size()) return;
    lines->removeAt(index);
    bom.set(b);
}

QCoro::Task<bool> AddBomController::saveHandler() {
    // Held until the coroutine ends; a second call while a save runs returns false without
    // sending.
    SaveInFlight saving(this, isLoading);
    if (!saving) co_return false;
    auto refuse = [](const QString& message) { snackbarV2(AlertType::info, message); };
    const QString required = QStringLiteral("Please Fill All Required Fileds Marked With *");
    // Tested before parsing, so an empty quantity gets the message about required fields. A
    // quantity of blanks passes here and is refused below as not a number.
    if (nameController.text().isEmpty() || outQtyController.text().isEmpty()) {
        refuse(required);
        co_return false;
    }
    // A bill of no output would divide every production by zero; a figure that is no number is
    // never sent.
    const std::optional<double> outQty = figure(outQtyController.text(), std::nullopt);
    if (!outQty) {
        refuse(QStringLiteral("Quantity must be a number"));
        co_return false;
    }
    if (*outQty <= 0) {
        refuse(QStringLiteral("Quantity must be more than 0"));
        co_return false;
    }
    // Unlike the quantity, empty expenses are allowed and count as 0.
    const std::optional<double> expenses = figure(expensesPerUnitController.text(), 0.0);
    if (!expenses) {
        refuse(QStringLiteral("Expenses/Unit must be a number"));
        co_return false;
    }
    // The texts go into a copy, so a refused or failed save leaves the shown bill as it was.
    BillOfMaterialModel record = bom.value();
    if (record.rawMaterials.isEmpty()) {
        refuse(QStringLiteral("A minimum of 1 raw material should be added to continue"));
        co_return false;
    }
    // The id decides, not the text in the field: typing a name without picking a product is
    // refused.
    if (!record.outProduct || record.outProduct->id.value_or(QString()).isEmpty()) {
        refuse(QStringLiteral("Please Select Out Product"));
        co_return false;
    }
    record.name = nameController.text();
    record.narration = narrationController.text();
    record.outQty = *outQty;
    record.expensesPerUnit = *expenses;
    const bool edit = isEditMode.value();
    const PageWatch page;
    // The form can be closed while the request runs, which may destroy the controller, so members
    // are touched after the await only through this pointer.
    QPointer<AddBomController> self(this);
    const bool saved = edit ? co_await ManufacturingServices::updateBom(record, record.id.value_or(QString()))
                            : co_await ManufacturingServices::createBom(record);
    if (!saved) co_return false;
    if (self) {
        // The snapshot moves before the page goes back, so the entries just saved no longer count
        // as unsaved.
        bom.set(record);
        m_savedTexts = headerTexts();
        m_savedLines = int(record.rawMaterials.size() + record.byproducts.size());
    }
    // Closes only the form it was started on; a form already left only tells the result.
    if (page.stillShown())
        if (Navigator* nav = Navigator::instance()) nav->back();
    snackbarV2(AlertType::success, edit ? QStringLiteral("Update Success") : QStringLiteral("Success"));
    co_return true;
}

}  // namespace kemora
