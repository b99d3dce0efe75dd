/*
 * Holds the state of the product form, for a new product or an edited copy, and turns it into the
 * record that is saved. onInit sets a blank product, setArguments may replace it with the record
 * passed in, and getInitials then loads the SKU, brands and tax schemes. Choices go straight into
 * the observable product, while most typed texts stay in their text controllers until payload lays
 * them over a copy. saveHandler runs saveError, payload and the request in that order. Each
 * coroutine keeps a QPointer to the controller and checks it after a wait, since the form may be
 * closed meanwhile.
 */
#include "app/modules/catalogue/add_product/controllers/add_product_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/data/api/services/tax_services.h"
#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/form_helper.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/controllers/variations_controller.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/translator.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"

#include <QJsonObject>
#include <QLocale>
#include <QPointer>

namespace kemora {

namespace {

// A number as the form shows it: a whole value keeps one decimal ("3.0"), others their shortest text.
QString formNumberText(double v) {
    // 3 becomes "3.0" and 2.5 goes on to the line below as "2.5". The 1e15 bound keeps very large
    // whole numbers from being written out digit by digit.
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return QString::number(v, 'f', 1);
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// A missing value gives an empty text, which keeps it apart from a real zero, shown as "0.0".
QString formNumberText(const std::optional<double>& v) {
    return v ? formNumberText(*v) : QString();
}

// An absent id and an empty one both count as none. For variation lines this is the test that
// tells a line already on the server from one added in the form.
bool hasId(const std::optional<QString>& id) {
    return id && !id->isEmpty();
}

// Null when there is no session or when it is of another type, so callers have to check the
// result.
UserstateController* sessionController() {
    return dynamic_cast<UserstateController*>(SessionState::current());
}

QString notANumber(const QString& field) {
    return field + QStringLiteral(" must be a number");
}

}  // namespace

// The zeros let an untouched new form pass the "required" check on prices in saveError, and the
// quantity starts as one unit for the first combo component.
AddProductController::AddProductController(QObject* parent) : Controller(parent) {
    mrpController.setText(QStringLiteral("0"));
    purchasePriceController.setText(QStringLiteral("0"));
    salePriceController.setText(QStringLiteral("0"));
    openingStockController.setText(QStringLiteral("0"));
    staticProductLine.quantity.setText(QStringLiteral("1"));
}

void AddProductController::onInit() {
    QString business, location;
    QStringList locations;
    if (const SessionState* s = SessionState::current()) {
        // The business named on the user wins; the session's own business fills in when that is
        // missing or empty.
        business = s->user.value().business.value_or(QString());
        if (business.isEmpty()) business = s->business.value().id.value_or(QString());
        location = s->selectedLocation.value().id.value_or(QString());
        for (const LocationModel& l : s->allLocations.value())
            if (hasId(l.id)) locations << *l.id;
    }
    // The blank product comes first because setArguments replaces it only when it finds a record
    // to edit. Without a session it is built with empty ids.
    product.set(product_model::newProductModel(business, location, locations));
    // Arguments handed to the controller directly take precedence over those of the current route,
    // which serves pages pushed without one.
    if (openingArguments)
        setArguments(*openingArguments);
    else
        setArguments(Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant());
}

// Expects a list whose second entry is the product record. Anything else, such as a shorter list,
// an empty record or a value of another type, leaves the form in its new-product state.
void AddProductController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    QJsonObject record;
    if (list.size() >= 2) {
        const QVariant& given = list.at(1);
        if (given.metaType().id() == QMetaType::QJsonObject)
            record = given.toJsonObject();
        else if (given.metaType().id() == QMetaType::QVariantMap)
            record = QJsonObject::fromVariantMap(given.toMap());
    }
    if (!record.isEmpty()) {
        // A copy: what the form changes reaches the caller only through a successful save.
        const ProductModel editing = ProductModel::fromJson(record);
        // Has to be set before getInitials runs, which reads it to decide whether to ask for a
        // fresh SKU.
        isEdit.set(true);
        product.set(editing);
        fillInputs(editing);
        // Saved components stay as they came, including one whose product has no lines now.
        comboLines.assign(editing.comboLines);
    }
    fire(getInitials());
}

// Copies a product into the text inputs. The three prices come from the first variation line; a
// product without lines leaves those inputs as they are.
void AddProductController::fillInputs(const ProductModel& p) {
    // A missing opening stock is shown as "0.0" rather than left blank, because saveError wants a
    // readable number here for edits as well.
    openingStockController.setText(formNumberText(p.openingStock.value_or(0.0)));
    categoryController.setText(p.category ? p.category->name.value_or(QString()) : QString());
    nameController.setText(p.name.value_or(QString()));
    name2Controller.setText(p.name2.value_or(QString()));
    skuController.setText(p.sku.value_or(QString()));
    descriptionController.setText(p.description.value_or(QString()));
    if (p.variationLines && !p.variationLines->isEmpty()) {
        const ProductVariationModel& first = p.variationLines->first();
        mrpController.setText(formNumberText(first.mrpInc));
        purchasePriceController.setText(formNumberText(first.purchasePriceExc));
        salePriceController.setText(formNumberText(first.salePriceInc));
    }
    taxIdController.setText(p.taxId.value_or(QString()));
    unitController.setText(p.unit ? p.unit->name.value_or(QString()) : QString());
}

void AddProductController::onClose() {
    if (callBack) callBack();
}

// Only a new product asks for a SKU; an edited one keeps its own. The two lists are started
// afterwards and side by side, neither waiting for the other.
QCoro::Task<> AddProductController::getInitials() {
    QPointer<AddProductController> self(this);
    if (!isEdit()) {
        const QString location = SessionAccess::currentLocationId();
        const std::optional<QJsonValue> sku = co_await ProductServices::getSku(location);
        if (!self) co_return;
        // The SKU may arrive as a number or as a string. Going through an integer keeps all its
        // digits: 1234567 stays "1234567", where the default format for a double would give
        // "1.23457e+06".
        if (sku && sku->isDouble()) skuController.setText(QString::number(static_cast<qint64>(sku->toDouble())));
        if (sku && sku->isString() && !sku->toString().isEmpty()) skuController.setText(sku->toString());
    }
    isLoading.set(false);
    product.refresh();
    fire(getBarndsHandler());
    fire(getTaxScemes());
}

QCoro::Task<> AddProductController::getBarndsHandler() {
    QPointer<AddProductController> self(this);
    isLoading.set(true);
    const auto list = co_await ProductServices::getBrands();
    if (!self) co_return;
    // A failed request leaves the brands already held; an empty list that did arrive replaces
    // them.
    if (list) brands.assign(*list);
    isLoading.set(false);
}

QCoro::Task<> AddProductController::getTaxScemes() {
    QPointer<AddProductController> self(this);
    const auto list = co_await TaxServices::getTaxSchemes();
    if (!self) co_return;
    if (list) taxSchemes.assign(*list);
    isLoading.set(false);
}

// Reads the inventory controller's list at each call instead of keeping a copy. When that
// controller is not registered the form simply has no categories to offer.
QList<CategoryModel> AddProductController::categories() const {
    const InventryController* inventory = Registry::instance().isRegistered<InventryController>()
                                              ? Registry::instance().find<InventryController>()
                                              : nullptr;
    return inventory ? inventory->categories.value() : QList<CategoryModel>{};
}

QList<VariationModel> AddProductController::variationTypes() const {
    const VariationsController* v = Registry::instance().isRegistered<VariationsController>()
                                        ? Registry::instance().find<VariationsController>()
                                        : nullptr;
    return v ? v->variations.value() : QList<VariationModel>{};
}

// The common way to change the product so that the form redraws. The few places that write without
// it do so on purpose while the user is typing.
void AddProductController::updateProduct(const std::function<void(ProductModel&)>& change) {
    product.update([&](ProductModel& p) { change(p); });
}

void AddProductController::setType(const QString& type) {
    updateProduct([&](ProductModel& p) { p.type = type; });
}

void AddProductController::setUnit(const UnitModel& unit) {
    updateProduct([&](ProductModel& p) { p.unit = unit; });
}

void AddProductController::setCategory(const CategoryModel& category) {
    updateProduct([&](ProductModel& p) { p.category = category; });
}

// Only the id is known here, so the other brand fields stay at their defaults and any earlier
// brand is replaced whole.
void AddProductController::setBrand(const QString& brandId) {
    BrandModel b;
    b.id = brandId;
    updateProduct([&](ProductModel& p) { p.brand = b; });
}

void AddProductController::setSalePriceTaxType(const QString& type) {
    updateProduct([&](ProductModel& p) { p.salePriceTaxType = type; });
}

void AddProductController::setStockManagementMethod(const QString& method) {
    updateProduct([&](ProductModel& p) { p.stockManagementMethod = method; });
}

// Stores the whole scheme, looked up by id in the loaded list. An id that is not in the list
// changes nothing, so the previous scheme stays.
void AddProductController::onSelectTaxScheme(const QString& schemeId) {
    for (const TaxSchemeModel& s : taxSchemes.value()) {
        if (s.id.value_or(QString()) != schemeId) continue;
        updateProduct([&](ProductModel& p) { p.taxScheme = s; });
        return;
    }
}

void AddProductController::onSkuEdited(const QString& text) {
    // An emptied field leaves the last SKU in the product; the save reads the field anyway.
    if (text.isEmpty()) return;
    // Written without announcing: nothing on screen reads it, and each key would redraw the form.
    const_cast<ProductModel&>(product.value()).sku = text;
}

void AddProductController::comboSwitchHandler(bool on) {
    // payload copies comboLines whatever the switch says, so turning it off has to empty them or
    // the old components would go along with a plain product.
    if (!on) comboLines.clear();
    updateProduct([on](ProductModel& p) { p.isCombo = on; });
}

// ---- variation types -----------------------------------------------------------------------------

void AddProductController::selectVariationItem(const VariationModel& type) {
    selectedVariation.set(type);
}

// Appends the chosen type if it has an id and clears the choice in either case. The optional list
// may be absent, in which case it starts empty.
void AddProductController::addVariationItem() {
    if (hasId(selectedVariation().id)) {
        const VariationModel chosen = selectedVariation();
        updateProduct([&](ProductModel& p) {
            QList<VariationModel> list = p.variations.value_or(QList<VariationModel>{});
            list.append(chosen);
            p.variations = list;
        });
    }
    resetVariation();
}

void AddProductController::resetVariation() {
    selectedVariation.set(VariationModel{});
    variationController.setText(QString());
}

void AddProductController::removeVariationLine(int index) {
    if (!product().variations || index < 0 || index >= product().variations->size()) return;
    updateProduct([&](ProductModel& p) { p.variations->removeAt(index); });
}

// ---- combo components ----------------------------------------------------------------------------

void AddProductController::selectProductHandler(const ProductModel& component, double quantity) {
    // addProductHandler takes the first variation line without checking for one, so a component
    // without lines has to be turned away here.
    if (!component.variationLines || component.variationLines->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available"));
        return;
    }
    // A variable product needs one definite variation, and this path would silently take the
    // first. The message ends with the number of variations to choose from.
    if (component.isVariable.value_or(false)) {
        snackbarV2(AlertType::info, QStringLiteral("Please Select a variation for ") +
                                        component.name.value_or(QString()) + QStringLiteral(" ") +
                                        QString::number(component.variationLines->size()));
        return;
    }
    staticProductLine.productName.setText(component.name.value_or(QString()));
    staticProductLine.product.set(component);
    staticProductLine.quantity.setText(formNumberText(quantity));
}

// Turns the component being entered into a combo line. Its prices are copied from the first
// variation line at this moment, so a later change to that product does not alter the line.
void AddProductController::addProductHandler() {
    const std::optional<ProductModel>& chosen = staticProductLine.product();
    if (!chosen) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a product"));
        return;
    }
    const std::optional<double> quantity = readDecimalText(staticProductLine.quantity.text());
    if (!quantity) {
        snackbarV2(AlertType::error, notANumber(QStringLiteral("Qty")));
        return;
    }
    const ProductVariationModel& first = chosen->variationLines->first();
    ComboLine line;
    line.product = *chosen;
    line.variationId = first;
    line.quantity = *quantity;
    line.unitMrp = first.mrpInc;
    line.unitPrice = first.salePriceInc;
    line.purchasePriceExc = first.purchasePriceExc;
    // The tax is worked out from the purchase price before tax and the component's own scheme, not
    // the scheme of the product being edited. A missing price counts as 0.
    line.itemTax = product_model::comboItemTax(first.purchasePriceExc.value_or(0.0), chosen->taxScheme.get());
    line.productName = chosen->name.value_or(QString());
    comboLines.append(line);
    // Comes last because the line is filled from the chosen product, which this empties.
    resetStaticProductLine();
}

void AddProductController::resetStaticProductLine() {
    staticProductLine.product.set(std::nullopt);
    // A number rather than a blank: saveError reads this field for every combo product, even when
    // no further component is being entered.
    staticProductLine.quantity.setText(QStringLiteral("0"));
    staticProductLine.productName.setText(QString());
}

void AddProductController::removeProduct(int index) {
    if (index < 0 || index >= comboLines.value().size()) return;
    comboLines.removeAt(index);
}

// ---- translation and scan ------------------------------------------------------------------------

QString AddProductController::translationText(const QString& name) {
    // Keeps plain A-Z letters and turns every other character into a blank, then shortens each
    // pair of blanks to one. "Milk-2L" becomes "Milk  L" and then "Milk L". Longer runs are
    // halved, not reduced to one: "Tea 500g" has four blanks after the first step and two in the
    // result.
    QString letters = name;
    for (QChar& ch : letters)
        if (!((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))))
            ch = QLatin1Char(' ');
    QString out;
    out.reserve(letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters.at(i) == QLatin1Char(' ') && i + 1 < letters.size() && letters.at(i + 1) == QLatin1Char(' ')) {
            out += QLatin1Char(' ');
            ++i;  // the pair became one blank; the scan goes on after it
            continue;
        }
        out += letters.at(i);
    }
    return out;
}

QCoro::Task<> AddProductController::translate() {
    QPointer<AddProductController> self(this);
    Translator& translator = Translator::instance();
    if (!translator.isAvailable()) co_return;
    const QString text = translationText(nameController.text());
    // Guarded separately from the form, since either of them can go away during the request.
    QPointer<UserstateController> session(sessionController());
    if (session) session->showLoading();
    const std::optional<QString> translated =
        co_await translator.translate(text, QStringLiteral("en"), QStringLiteral("ar"));
    // Comes before the check on the form, so the loading display is taken down even if the form
    // was closed during the request.
    if (session) session->hideLoading();
    if (!self) co_return;
    if (translated)
        name2Controller.setText(*translated);
    else
        snackbarV2(AlertType::error, translationFailedText());
}

// Depends on the scanBarcode hook being set: a debug build stops at the assert, a release build
// just returns. A scan that gives no code leaves the SKU field untouched.
QCoro::Task<> AddProductController::scanBarcodeSku() {
    QPointer<AddProductController> self(this);
    Q_ASSERT(scanBarcode);
    if (!scanBarcode) co_return;
    const std::optional<QString> code = scannedCode(co_await scanBarcode());
    if (!self || !code) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Success"), {.duration = 1});
    skuController.setText(*code);
}

// ---- opening stock -------------------------------------------------------------------------------

void AddProductController::addOpeningStockButtonHandler(bool smallWindow) {
    if (smallWindow) return;
    Q_ASSERT(openOpeningStock);
    if (openOpeningStock) openOpeningStock(this);
}

// The session's current location wins and the product's own is the fallback. The result can be
// empty, so callers test it before use.
QString AddProductController::openingStockLocation() const {
    const QString here = SessionAccess::currentLocationId();
    return here.isEmpty() ? product().location.value_or(QString()) : here;
}

void AddProductController::addOpeningStockLine() {
    // The line gets no id, which marks it as new: it may still be removed or moved to another
    // location, and it is dropped when the panel is saved unfinished.
    ProductVariationModel line;
    // Entered for the current location until another is chosen on the line.
    if (const QString here = openingStockLocation(); !here.isEmpty()) line.location = here;
    line.inStock = 0.0;
    line.openingStock = 0.0;
    // The prices start from what the main form shows now, with unreadable text taken as 0. Later
    // changes to those inputs do not reach this line.
    line.purchasePriceExc = readDecimalText(purchasePriceController.text()).value_or(0.0);
    line.mrpInc = readDecimalText(mrpController.text()).value_or(0.0);
    line.salePriceInc = readDecimalText(salePriceController.text()).value_or(0.0);
    updateProduct([&](ProductModel& p) {
        QList<ProductVariationModel> lines = p.variationLines.value_or(QList<ProductVariationModel>{});
        lines.append(line);
        p.variationLines = lines;
    });
}

void AddProductController::removeOpeningStockLine(int index) {
    const auto& lines = product().variationLines;
    // Lines that already have an id stay; only lines added in this form can be taken out. An
    // absent list or a stale index does nothing.
    if (!lines || index < 0 || index >= lines->size() || hasId(lines->at(index).id)) return;
    updateProduct([&](ProductModel& p) { p.variationLines->removeAt(index); });
}

void AddProductController::setOpeningStockLineLocation(int index, const QString& locationId) {
    const auto& lines = product().variationLines;
    // The place of a line with an id is fixed, so a change of location applies to new lines alone.
    if (!lines || index < 0 || index >= lines->size() || hasId(lines->at(index).id)) return;
    updateProduct([&](ProductModel& p) { (*p.variationLines)[index].location = locationId; });
}

// Unlike the location, the values can be changed on lines with an id too. Text that does not read
// as a number leaves the last good value in place, and an unknown field name is ignored.
void AddProductController::setOpeningStockLineValue(int index, const QString& field, const QString& text) {
    const auto& lines = product().variationLines;
    if (!lines || index < 0 || index >= lines->size()) return;
    const std::optional<double> v = readDecimalText(text);
    if (!v) return;
    // Written without announcing: the panel's inputs keep their text while typing.
    ProductModel& p = const_cast<ProductModel&>(product.value());
    ProductVariationModel& line = (*p.variationLines)[index];
    if (field == QLatin1String("openingStock"))
        line.openingStock = *v;
    else if (field == QLatin1String("purchasePriceExc"))
        line.purchasePriceExc = *v;
    else if (field == QLatin1String("mrpInc"))
        line.mrpInc = *v;
    else if (field == QLatin1String("salePriceInc"))
        line.salePriceInc = *v;
}

// Closes the panel's work by dropping unfinished new lines and summing the rest. With a server
// line of 5 and new lines of 3 and 0, the last one goes and the field shows "8.0".
void AddProductController::openingStockDataSaveHandler() {
    QList<ProductVariationModel> kept;
    double total = 0;
    for (const ProductVariationModel& line : product().variationLines.value_or(QList<ProductVariationModel>{})) {
        // A line from the server stays whatever its stock; only an unfinished new line goes.
        const bool finished =
            line.purchasePriceExc && line.salePriceInc && line.mrpInc && line.openingStock && *line.openingStock > 0;
        if (!hasId(line.id) && !finished) continue;
        kept.append(line);
        total += line.openingStock.value_or(0.0);
    }
    // For a stock-managed product without variations, payload reads the opening stock back from
    // this field, so the total has to be written here.
    openingStockController.setText(formNumberText(total));
    updateProduct([&](ProductModel& p) { p.variationLines = kept; });
}

// ---- images, tags, badges ------------------------------------------------------------------------

QCoro::Task<> AddProductController::pickProductImages() {
    QPointer<AddProductController> self(this);
    const PictureResult picked =
        co_await PicturePicker::instance().pick({.source = PictureSource::gallery, .quality = 70});
    if (!self) co_return;
    tellPickFailure(picked);
    if (!picked.picked() || picked.pictures.isEmpty()) co_return;
    // Set before the question is asked, since imageUploadHandler takes the file from here.
    // Declining leaves the path set but starts no upload.
    imagePath.set(picked.pictures.first().path);
    Q_ASSERT(confirm);
    // Without a confirm hook the answer counts as no, so nothing is uploaded unasked.
    const bool yes = confirm ? co_await confirm(QStringLiteral("Are you sure want this\n   image uploaded ?")) : false;
    if (!self || !yes) co_return;
    fire(imageUploadHandler());
}

QCoro::Task<> AddProductController::imageUploadHandler() {
    QPointer<AddProductController> self(this);
    if (imagePath().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Image First"));
        co_return;
    }
    // The product stores the path returned by the upload, not the local file. If the upload gives
    // no result, the image list stays as it was.
    const std::optional<MediaModel> media = co_await ProductServices::productImageUpload(imagePath());
    if (!self || !media) co_return;
    const QString path = media->path.value_or(QString());
    updateProduct([&](ProductModel& p) { p.images.append(path); });
}

void AddProductController::productImageRemoveHandler(const QString& address) {
    // Finds the first match, so of two equal addresses one remains.
    const qsizetype at = product().images.indexOf(address);
    if (at < 0) return;
    updateProduct([&](ProductModel& p) { p.images.removeAt(at); });
}

void AddProductController::addTagHandler() {
    // Read before the field is cleared on the next line.
    const QString tag = tagController.text().trimmed();
    tagController.clear();
    updateProduct([&](ProductModel& p) { p.tags.append(tag); });
}

void AddProductController::removeTagsHandler(int index) {
    if (index < 0 || index >= product().tags.size()) return;
    updateProduct([&](ProductModel& p) { p.tags.removeAt(index); });
}

void AddProductController::addBadgesHandler() {
    const QString badge = badgeController.text().trimmed();
    badgeController.clear();
    updateProduct([&](ProductModel& p) { p.badges.append(badge); });
}

void AddProductController::removeBadgesHandler(int index) {
    if (index < 0 || index >= product().badges.size()) return;
    updateProduct([&](ProductModel& p) { p.badges.removeAt(index); });
}

// ---- saving --------------------------------------------------------------------------------------

QString AddProductController::saveError() const {
    // Returns the first problem found, or an empty text when the form can be saved. The order of
    // the checks therefore decides which message the user sees.
    const ProductModel& p = product();
    if (nameController.text().isEmpty() || skuController.text().isEmpty())
        return QStringLiteral("Name and SKU are required");
    // Prices are changed per line in the product detail once a product exists: the edit shows
    // them read-only and neither needs nor reads them.
    if (!isEdit()) {
        // Empty prices are caught before unreadable ones so that they get the "required" message
        // instead of "must be a number".
        if (purchasePriceController.text().isEmpty() || salePriceController.text().isEmpty() ||
            mrpController.text().isEmpty())
            return QStringLiteral("Purchase Price,Sale Price and MRP are required");
        const QList<std::pair<const TextController*, QString>> prices{
            {&purchasePriceController, QStringLiteral("Purchase Price (Exc)")},
            {&mrpController, QStringLiteral("MRP (Inc)")},
            {&salePriceController, QStringLiteral("Sale Price")}};
        for (const auto& [input, label] : prices)
            if (!readDecimalText(input->text())) return notANumber(label);
    }
    if (!readDecimalText(openingStockController.text())) return notANumber(QStringLiteral("Opening Stock"));
    if (p.isCombo.value_or(false) && !readDecimalText(staticProductLine.quantity.text()))
        return notANumber(QStringLiteral("Qty"));
    // The validateInputs hook is optional and runs only once the checks above have passed. A unit
    // must carry an id; its typed name alone is not enough.
    if ((validateInputs && !validateInputs()) || !p.unit || !hasId(p.unit->id))
        return QStringLiteral("Please fill in all the required fields");
    if (!p.category || !hasId(p.category->id)) return QStringLiteral("Category is required");
    QString country = SessionAccess::currentBusinessCountry().trimmed();
    // An unknown country is treated as India, so the tax rule below applies to it as well.
    if (country.isEmpty()) country = QStringLiteral("India");
    if (country == QLatin1String("India")) {
        const bool hasCode = !taxIdController.text().isEmpty();
        const bool hasScheme = p.taxScheme && hasId(p.taxScheme->id);
        // Both or neither is accepted: a code without a scheme gives true and false here and is
        // refused, as is a scheme without a code.
        if (hasCode != hasScheme)
            return QStringLiteral(
                "Enter Both HSN/SAC Code and Tax Scheme To Enable Tax or Leave Both Empty To Disable Tax");
    }
    return {};
}

ProductModel AddProductController::payload() const {
    // Works on a copy, so the product on screen stays unchanged until the save has succeeded.
    ProductModel p = product();
    p.name = nameController.text();
    p.sku = skuController.text();
    p.name2 = name2Controller.text();
    p.description = descriptionController.text();
    p.comboLines = comboLines.value();
    p.taxId = taxIdController.text();
    // The field counts just for a stock-managed product without variations; otherwise the copy
    // keeps the opening stock it already had.
    if (!openingStockController.text().isEmpty() && !p.isVariable.value_or(false) && p.isStockManaged.value_or(false))
        p.openingStock = readDecimalText(openingStockController.text()).value_or(0.0);
    product_model::prepareProductForSave(p);
    // Opening stock is stock at a place: a new line without a location chosen is the current one's.
    const QString here = openingStockLocation();
    if (p.variationLines && !here.isEmpty())
        for (ProductVariationModel& line : *p.variationLines)
            if (!hasId(line.id) && line.location.value_or(QString()).isEmpty()) line.location = here;
    // A new product needs at least one line to carry its prices. Inputs of 80, 100 and 90 for
    // purchase, MRP and sale give a single line with those values. An edited product without lines
    // gets none, since its price inputs are not read. The line is added after
    // prepareProductForSave and so does not pass through it.
    if (!isEdit() && (!p.variationLines || p.variationLines->isEmpty())) {
        ProductVariationModel line;
        if (!here.isEmpty()) line.location = here;
        line.openingStock = p.openingStock;
        line.purchasePriceExc = readDecimalText(purchasePriceController.text()).value_or(0.0);
        line.mrpInc = readDecimalText(mrpController.text()).value_or(0.0);
        line.salePriceInc = readDecimalText(salePriceController.text()).value_or(0.0);
        p.variationLines = QList<ProductVariationModel>{line};
    }
    return p;
}

QCoro::Task<bool> AddProductController::saveHandler() {
    // Stays in the coroutine's frame until the save ends, so a second tap meanwhile gets false and
    // sends nothing.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    QPointer<AddProductController> self(this);
    // Must come before payload, which quietly turns an unreadable price into 0.
    const QString problem = saveError();
    if (!problem.isEmpty()) {
        snackbarV2(AlertType::error, problem);
        co_return false;
    }
    // Built afresh for every attempt: a failed attempt leaves the copy as it was.
    const ProductModel sending = payload();
    // Kept in a local because the closing message needs it after the wait, when the controller may
    // no longer exist.
    const bool edit = isEdit();
    isLoading.set(true);
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool saved = edit ? co_await ProductServices::patchProduct(sending, sending.id.value_or(QString()))
                            : co_await ProductServices::postNewProduct(sending);
    if (self) isLoading.set(false);
    // A failed save leaves the form open with its product and inputs as they were, ready for
    // another attempt.
    if (!saved) co_return false;
    if (self) product.set(sending);
    // The saved record goes back to the page that opened the form. If the user has already moved
    // on, going back would close some other page, so it is skipped.
    if (self && page.stillShown())
        if (Navigator* nav = Navigator::instance()) nav->back(QVariant(sending.toJson()));
    // Shown even when the form is gone, because the product was saved all the same.
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Product Updated successfully") : QStringLiteral("Product saved successfully"));
    co_return true;
}

}  // namespace kemora
