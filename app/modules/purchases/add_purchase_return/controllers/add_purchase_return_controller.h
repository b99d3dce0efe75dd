// The purchase-return form: goods sent back to a supplier, empty, from a purchase or as an edit.
// Lines are typed through an entry row like the purchase form's; a line's figures live only in its
// texts (`productDependencies`), index for index with `cartItems`. No payments and no round-off: a
// return is saved as paid against the purchase it returns.
#pragma once

#include "app/modules/purchases/kit/controllers/purchase_batch_entry.h"
#include "app/modules/purchases/kit/controllers/purchase_line_form.h"
#include "app/modules/purchases/kit/controllers/purchase_product_search.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>

namespace kemora {

class AddPurchaseReturnController : public PurchaseLineForm {
    Q_OBJECT
public:
    explicit AddPurchaseReturnController(QObject* parent = nullptr);

    // Bumped by every line handler; the totals redraw on it.
    Rx<int> totalsTrigger{0};
    int decimalPoints = 2;
    QDateTime currentDateTime;
    RouteCallback closeCallback;
    Rx<QString> voucherSeries;

    TextController dateController;
    TextController supplierController;
    FocusNode refNoFocusNode, supplierFocusNode, dateFocusNode, discountFocusNode, freightChargesFocusNode,
        taxTypeFocusNode;

    // The lines, index for index with `productDependencies`.
    RxList<purchase_model::ItemLine> cartItems;

    // The batch-wise entry; its `variationLines` are this form's batch lines (`variationItems`).
    PurchaseBatchEntry batchEntry;
    // The search page's state (`pageIndex`, `products`, `allProducts`, ... live there).
    PurchaseProductSearch productSearch{&isLoading};

    void onInit() override;
    void onClose() override;
    static QStringList getPermissions(bool isEdit);

    // Lines (the entry row when `isNew`, else line `index`).
    void productDependencyRemoveHandler(int index);
    void resetStaticProductLine() override;
    void selectProductHandler(const ProductModel& product);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& batch);
    void increment(int index);
    void decrement(int index);
    void removeProduct(int index);
    // Turns the entry row into a line (`isNew`), or gives line `index` its batches.
    QCoro::Task<> confirmAddProductHandler(bool isNew, int index);
    // Opens the batch-wise entry over `batchEntry` for the product and the batches it starts with
    // (`isNew`: the entry row's); nothing or an empty list when cancelled. Unset: no entry.
    std::function<QCoro::Task<std::optional<QList<ProductVariationModel>>>(ProductModel, QList<ProductVariationModel>,
                                                                           bool)>
        selectVariationHandler;

    // A code from the camera, or typed: the product with this SKU becomes a line as "Add" makes it.
    QCoro::Task<> scanBarcodeSku();
    QCoro::Task<bool> searchProductWithSku(QString code);
    bool isMrpDisabled() const;

    // Totals, read afresh from the texts (an empty text counts 0; discount and freight are the base's).
    double grandTotal() const;
    double totalTax() const;
    double qtyTotal() const;
    QString amountText(double value) const;  // `decimalPoints` places

    // Saving.
    void saveButtonHandler();
    QCoro::Task<> saveSaleHandler();
    // The return a save would send; nothing when a check refuses it (`error` says which).
    std::optional<PurchaseModel> buildReturn(QString* error) const;

    // Set by whoever builds the form (add_purchase_return::newAddPurchaseReturnController); tests set
    // recorders on their instance. Close the top sheet or page, close the form.
    std::function<void()> closeTop;
    std::function<void()> closeForm;

private:
    RxList<purchase_model::ItemLine>& lines() override { return cartItems; }
    const RxList<purchase_model::ItemLine>& lines() const override { return cartItems; }
    void bump() override { totalsTrigger.set(totalsTrigger.value() + 1); }
    QString clean(double value) const override;
    void loadDocument();
};

}  // namespace kemora
