// The product form's state: a new product, or a copy of the one the route hands over (arguments:
// [anything, the product's JSON or nothing]). The form works on its copy; the caller's record changes
// only through a successful save, whose saved product is the page's result. Each save builds what it
// sends afresh from the inputs and the copy, so a retry after a failure sends what is typed now.
#pragma once

#include "app/data/models/category_model.h"
#include "app/data/models/product_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

using ComboLine = product_model::ComboLine;

// The entry row of the combo table.
struct ComboEntryRow {
    FocusNode productFocusNode;
    FocusNode qtyFocusNode;
    FocusNode addFocusNode;
    TextController quantity;
    TextController productName;
    Rx<std::optional<ProductModel>> product;
};

class AddProductController : public Controller {
    Q_OBJECT
public:
    explicit AddProductController(QObject* parent = nullptr);

    // Set by whoever builds the controller (add_product::newAddProductController): a controller
    // opens no widget itself.
    std::function<QCoro::Task<bool>(QString message)> confirm;
    std::function<QCoro::Task<QString>()> scanBarcode;
    std::function<void(AddProductController*)> openOpeningStock;
    // Validates the inputs of the form now shown (messages under the fields); true when all pass.
    std::function<bool()> validateInputs;
    // What an opener that registers the controller itself hands over, read at onInit in place of
    // the route's arguments (the navigator's current ones).
    std::optional<QVariant> openingArguments;

    Rx<bool> isLoading{true};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    Rx<bool> isEdit{false};
    Rx<ProductModel> product;
    std::function<void()> callBack;
    RxList<BrandModel> brands;
    RxList<TaxSchemeModel> taxSchemes;
    const QStringList stockManagementMethods{QStringLiteral("Normal"), QStringLiteral("Batch")};
    RxList<ComboLine> comboLines;
    Rx<VariationModel> selectedVariation;
    Rx<QString> imagePath;

    TextController skuController;
    TextController categoryController;
    TextController name2Controller;
    TextController nameController;
    TextController descriptionController;
    TextController mrpController;
    TextController purchasePriceController;
    TextController salePriceController;
    TextController openingStockController;
    TextController tagController;
    TextController badgeController;
    TextController taxIdController;
    TextController unitController;
    TextController variationController;

    // One focus node per control that the keyboard order names.
    FocusNode nameFocus, skuFocus, scanFocus, unitFocus, categoryFocus, translateFocus, name2Focus;
    FocusNode purchasePriceFocus, mrpFocus, salePriceFocus, taxTypeFocus, descriptionFocus, taxIdFocus;
    FocusNode taxSchemeFocus, vatFocus, brandFocus, manageStockFocus, modeFocus, openingStockFocus,
        openingStockButtonFocus;
    FocusNode digitalMenuFocus, activeFocus, featuredFocus, expenseOnlyFocus, posHiddenFocus;
    FocusNode variationFocus, variationAddFocus;
    ComboEntryRow staticProductLine;

    void onInit() override;
    void onClose() override;
    // Reads the route's arguments: a second item holding a product (its JSON) opens it for editing.
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getInitials();
    QCoro::Task<> getBarndsHandler();
    QCoro::Task<> getTaxScemes();

    // The category list of the product list's controller, read afresh (a reload shows at once).
    QList<CategoryModel> categories() const;
    QList<VariationModel> variationTypes() const;

    // Writes into the product and announces it.
    void updateProduct(const std::function<void(ProductModel&)>& change);
    void setType(const QString& type);
    void setUnit(const UnitModel& unit);
    void setCategory(const CategoryModel& category);
    void setBrand(const QString& brandId);
    void setSalePriceTaxType(const QString& type);
    void setStockManagementMethod(const QString& method);
    void onSelectTaxScheme(const QString& schemeId);
    void onSkuEdited(const QString& text);
    // "Enable Combo": the product becomes a combo, its components entered in the combo table; off,
    // it is none and its components go (a product that is no combo saves none).
    void comboSwitchHandler(bool on);

    void selectVariationItem(const VariationModel& type);
    void addVariationItem();
    void resetVariation();
    void removeVariationLine(int index);

    void selectProductHandler(const ProductModel& component, double quantity);
    void addProductHandler();
    void resetStaticProductLine();
    void removeProduct(int index);

    QCoro::Task<> translate();
    // The text sent for translation: every character but an ASCII letter becomes a blank, then
    // each pair of blanks becomes one, in one pass.
    static QString translationText(const QString& name);
    // Told when the translation ends without a text (the second name stays as it was).
    static QString translationFailedText() { return QStringLiteral("The name could not be translated"); }
    QCoro::Task<> scanBarcodeSku();

    // ---- opening stock, images, tags, badges ----
    void addOpeningStockButtonHandler(bool smallWindow);
    // The location new opening stock is entered for: the session's current one (the product's own
    // when there is no session).
    QString openingStockLocation() const;
    void addOpeningStockLine();
    void removeOpeningStockLine(int index);
    void setOpeningStockLineLocation(int index, const QString& locationId);
    // `field`: "openingStock", "purchasePriceExc", "mrpInc" or "salePriceInc"; a text that is no
    // number leaves the line as it was.
    void setOpeningStockLineValue(int index, const QString& field, const QString& text);
    void openingStockDataSaveHandler();
    QCoro::Task<> pickProductImages();
    QCoro::Task<> imageUploadHandler();
    void productImageRemoveHandler(const QString& address);
    void addTagHandler();
    void removeTagsHandler(int index);
    void addBadgesHandler();
    void removeBadgesHandler(int index);

    // The save's checks in order; the first message, or empty when the product may be sent.
    QString saveError() const;
    // The product as the next save sends it (the checks passed), built from the inputs and the copy.
    ProductModel payload() const;
    // Checks, sends, and on success closes the page with the saved product as its result.
    QCoro::Task<bool> saveHandler();

private:
    void fillInputs(const ProductModel& p);
};

}  // namespace kemora
