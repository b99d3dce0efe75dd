// The bill-of-materials form: a new bill, or one handed over by the list to edit. Header texts go
// into the record at save; lines are added and removed at once (there is no editing a line).
#pragma once

#include "app/data/models/bill_of_material_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

// The row where one line of a list is typed before it is added.
struct BomEntryLine {
    std::optional<ProductModel> product;
    TextController skuController;
    TextController productNameController;
    TextController quantityController;
    TextController unitController;
    FocusNode skuFocusNode;
    FocusNode productFocusNode;
    FocusNode quantityFocusNode;
    FocusNode unitFocusNode;
};

class AddBomController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    static inline const QString rawMaterials = QStringLiteral("rawMaterials");
    static inline const QString byProducts = QStringLiteral("byProducts");

    Rx<bool> isEditMode{false};
    Rx<bool> isLoading{false};  // up while a save runs
    std::function<void()> onCloseCallback;
    Rx<BillOfMaterialModel> bom;
    TextController nameController;
    TextController outQtyController;
    TextController outProductController;
    TextController expensesPerUnitController;
    TextController narrationController;
    FocusNode nameFocusNode, outQtyFocusNode, outProductFocusNode, expensesPerUnitFocusNode, narrationFocusNode;
    BomEntryLine staticRawMaterial;
    BomEntryLine staticByProduct;

    AddBomController();
    void onInit() override;
    void onClose() override;
    // [edit flag, the bill to edit or nothing, the function run when the form closes].
    void setArguments(const QVariant& arguments);

    // The output product: the chosen product reduced to what the server keeps of it, and its unit.
    void selectOutProduct(const ProductModel& product);
    // A product chosen in the entry line of `kind`; a combo is refused there.
    void selectProductHandler(const QString& kind, const ProductModel& product);
    // Appends the entry line of `kind` (quantity "" counts 1) and clears it; nothing without a product
    // or with a quantity that is no number.
    bool confirmAddProductHandler(const QString& kind);
    void resetStaticProductHandler(const QString& kind);
    void removeProductHandler(const QString& kind, int index);
    // Checks in order, sends, closes. One save at a time; a refusal keeps the form as it is.
    QCoro::Task<bool> saveHandler();

    // Whether leaving would lose what was entered.
    bool hasUnsavedEntries() const;
    // The entry line of `kind`, or null for another text.
    BomEntryLine* entryLine(const QString& kind);

private:
    QList<bill_of_material_model::BomProductLine>* linesOf(BillOfMaterialModel& record, const QString& kind);
    QString m_savedTexts;
    int m_savedLines = 0;
    QString headerTexts() const;
};

}  // namespace kemora
