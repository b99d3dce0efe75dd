// The expense purchase return form: items of an expense purchase sent back to the supplier, started
// from that purchase, from scratch, or as an edit of a kept return. Lines are typed through an entry
// row (or added from the search page on small windows); a line's figures live only in its texts
// (`productDependencies`), index for index with `cartItems`, each line holding one batch. No
// payments and no round-off: a return is saved as paid, optionally split over projects.
#pragma once

#include "app/modules/purchases/kit/controllers/purchase_line_form.h"
#include "app/modules/purchases/kit/controllers/purchase_product_search.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>

namespace kemora {

class AddExpensePurchaseReturnController : public PurchaseLineForm {
    Q_OBJECT
public:
    explicit AddExpensePurchaseReturnController(QObject* parent = nullptr);

    // Signalled by every recalculation and removal of a line; the totals redraw on it.
    Rx<int> totalsRefresh{0};
    // Up while a save is on its way: Save is disabled and a second save refused.
    Rx<bool> isSaving{false};
    int decimals = 2;
    // The moment the form was opened: its date, and the time of day every save carries.
    QDateTime openedAt;

    TextController dateController;
    TextController supplierController;
    FocusNode refNoFocusNode, supplierFocusNode, dateFocusNode, discountFocusNode, freightChargesFocusNode;

    RxList<transaction_model::ProjectLine> projectLines;
    // The item lines, index for index with `productDependencies`.
    RxList<purchase_model::ItemLine> cartItems;
    // The search page of small windows (text, category, results, page).
    PurchaseProductSearch productSearch{&isLoading};

    void onInit() override;
    static QStringList getPermissions(bool isEdit);

    // ---- lines ----
    void resetStaticProductLine() override;
    // The entry row takes the product: at once with its only batch, after the batch choice when it is
    // variable or has several. `isMobileMode`: the chosen batch becomes a line at once. Refused (with
    // "This product is not available for sale") when it has no batch.
    QCoro::Task<> selectProductHandler(ProductModel product, bool isMobileMode = false);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& batch);
    // The entry row becomes a line; false (and "Please select a product and batch") without both.
    bool confirmAddProductHandler();
    // The search page's "Add": the product becomes a line once its batch is known.
    QCoro::Task<> addProductHandlerMobile(ProductModel product);
    // Another product on line `index`: its batch goes and is asked for again.
    QCoro::Task<> editLineProduct(ProductModel product, int index);
    void removeProduct(int index);
    void increment(int index);
    void decrement(int index);
    // The batches the choice offers: in stock, at the current location or at none.
    QList<ProductVariationModel> batchesOffered(const ProductModel& product) const;
    // The index of the first line holding this product, or -1.
    int lineOfProduct(const QString& productId) const;

    // ---- look-up ----
    QCoro::Task<> scanBarcodeSku();
    // True when the product of that code became a line.
    QCoro::Task<bool> searchProductWithSku(QString code);

    // ---- totals (read afresh from the texts) ----
    double totalTax() const;
    double grandTotal() const;
    double qtyTotal() const;

    // ---- saving ----
    // The large layout's Save: the supplier, then the split over projects, then the save.
    QCoro::Task<> saveButtonHandler();
    QCoro::Task<> projectWiseSaveButtonHandler();
    // Checks and sends the return (both layouts end here).
    QCoro::Task<> saveSaleHandler();
    // The return a save would send; nothing when a check refuses it (`error` says which).
    std::optional<PurchaseModel> buildReturn(QString* error) const;

    // Set by whoever builds the form (add_expense_purchase_return::newAddExpensePurchaseReturnController);
    // tests set recorders on their instance. The batch choice (nothing when abandoned); the project
    // split over `amount` (the lines saved, or nothing on cancel; unset: the save goes on without
    // one); the scanner (an empty text when nothing was read); closing the form after a save.
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseBatch;
    std::function<QCoro::Task<std::optional<QList<transaction_model::ProjectLine>>>(
        QList<transaction_model::ProjectLine>, double amount)>
        openProjectSplit;
    std::function<QCoro::Task<QString>()> scanCode;
    std::function<void()> closeForm;

private:
    RxList<purchase_model::ItemLine>& lines() override { return cartItems; }
    const RxList<purchase_model::ItemLine>& lines() const override { return cartItems; }
    void bump() override { totalsRefresh.set(totalsRefresh.value() + 1); }
    QString clean(double value) const override;
    void loadDocument();
    // The batch of a product for a line: its only one at once, else the user's choice.
    QCoro::Task<std::optional<ProductVariationModel>> batchFor(ProductModel product);
};

}  // namespace kemora
