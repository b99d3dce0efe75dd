// The purchase form: header, lines typed through an entry row, discount, freight and round-off,
// payment lines, and the save. A line's amounts live only in its texts (`productDependencies`),
// index for index with `productLines`; the save builds the lines that are sent from those texts.
#pragma once

#include "app/data/models/price_group_model.h"
#include "app/modules/purchases/kit/controllers/purchase_batch_entry.h"
#include "app/modules/purchases/kit/controllers/purchase_line_form.h"
#include "app/modules/purchases/kit/controllers/purchase_product_search.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>

namespace kemora {

struct ExcelJson;

using PurchaseLine = purchase_model::ItemLine;

class AddPurchaseController : public PurchaseLineForm {
    Q_OBJECT
public:
    explicit AddPurchaseController(QObject* parent = nullptr);

    // Bumped by every line handler; the totals and line cells redraw on it.
    Rx<int> refreshTick{0};
    int decimals = 2;
    QDateTime openedAt;
    RouteCallback onCloseCallback;
    Rx<QString> selectedVoucherSeries;
    QList<PriceGroupModel> priceGroups;
    Rx<QString> defaultPaymentAccountId;
    Rx<QString> defaultBankAccountId;

    TextController purchaseDateController;
    TextController refDateController;
    TextController supplierNameController;
    TextController purchaseNoteController;
    TextController multiPayAmountController;
    TextController roundOffController;
    FocusNode refNoFocusNode, refDateFocusNode, supplierFocusNode, purchaseDateFocusNode, discountFocusNode,
        freightChargesFocusNode, roundOffFocusNode, taxTypeFocusNode;

    RxList<TransactionModel> paymentLines;
    Rx<TransactionModel> newPaymentLine;
    FocusNode paymentAccountFocusNode, paymentAmountFocusNode;
    TextController paymentAccountSearchController;
    // The tab of the small-window payment page; kept between its openings.
    Rx<int> paymentTabIndex{0};
    Rx<double> purchaseReturnTotal{0.0};

    // The purchase lines, index for index with `productDependencies`.
    RxList<PurchaseLine> productLines;

    void onInit() override;
    void onClose() override;
    static QStringList getPermissions(bool isEdit);

    // Lines (entry row when `isStaticLine`, else purchase line `index`).
    // A blank quantity is carried over as "1".
    void productDependencyAddHandler() override;
    void resetStaticProductLine() override;
    // False when the product is refused (a toast says why; nothing changed).
    bool selectProductHandler(const ProductModel& product);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& variation);
    void increment(int index);
    void decrement(int index);
    void removeProduct(int index);
    // Turns the entry row into a purchase line (`isStaticLine`), or gives line `index` its batches.
    QCoro::Task<> confirmAddProductHandler(bool isStaticLine, int index);
    // The batch-wise entry: the product, its batches so far, whether the entry row is meant and the
    // price-group lines to start from; nothing or an empty list when cancelled. Unset: no entry.
    std::function<QCoro::Task<std::optional<QList<ProductVariationModel>>>(
        ProductModel, QList<ProductVariationModel>, bool, QList<product_variation_model::PriceGroupLines>)>
        selectVariationHandler;
    // The state of that entry, which its views bind to.
    PurchaseBatchEntry batchEntry;
    // The search page's state; its busy flag is the form's.
    PurchaseProductSearch productSearch{&isLoading};
    // The first purchase line holding this product, or -1.
    int lineOfProduct(const QString& productId) const;
    // A code from the camera into the entry row (`searchProductWithSku`); a closed scanner does nothing.
    QCoro::Task<> scanBarcodeSku();
    // Puts the first product with this SKU into the entry row; false when none (a toast says why).
    QCoro::Task<bool> searchProductWithSku(QString code);
    bool priceGroupsInUse() const;
    bool isMrpDisabled() const;

    // Purchase lines from a picked spreadsheet: the first sheet's rows, one product search per SKU,
    // one after another; found rows are appended after the lines already there.
    QCoro::Task<> importExcelHandler();
    // The one product with this SKU, or nothing (a toast says why).
    QCoro::Task<std::optional<ProductModel>> getProductBySku(QString sku);

    // Totals, read afresh from the texts (the discount and freight charges are the base's).
    double roundOffAmount() const;
    double linesTotal() const;
    double grandTotal() const;     // with the round-off
    double getGrandTotal() const;  // without it: what a quick cash or bank save shows
    double totalTax() const;
    double qtyTotal() const;
    QString amountText(double value) const;  // `decimals` places

    // Payments.
    double totalPaid() const;
    double balanceAmount() const;
    const RxList<AccountModel>& paymentAccounts() const;
    void choosePaymentAccount(const AccountModel& account);
    // The sheet's amount cell: false when the text is refused (a toast says why).
    bool setPaymentAmountText(const QString& text);
    void addPaymentLine();
    void addPaymentLineV2(const QString& accountId, const QString& accountName);
    void removePaymentLine(int index);
    void balanceAmountHandler();
    // The "*" of the multi-pay page: the balance into the amount field.
    void fillBalance();

    // Saving.
    void saveButtonHandler();
    QCoro::Task<> quickSaveButtonHandler(bool cash, bool bank);
    QCoro::Task<> saveSaleHandler();
    // The document a save would send; nothing when a check refuses it (`error` says which).
    std::optional<PurchaseModel> buildPurchase(QString* error) const;

    // Set by whoever builds the form (add_purchase::newAddPurchaseController); tests set recorders on
    // their instance. Whether the window is of the small class, open the payment sheet or page, close
    // the top sheet or page, close the form.
    std::function<bool()> isSmallWindow;
    std::function<void(AddPurchaseController*)> openPaymentSheet;
    std::function<void(AddPurchaseController*)> openPaymentPage;
    std::function<void()> closeTop;
    std::function<void()> closeForm;
    // Picks a spreadsheet and reads it (nothing when no file was picked).
    std::function<QCoro::Task<std::optional<ExcelJson>>()> pickSpreadsheet;

private:
    RxList<PurchaseLine>& lines() override { return productLines; }
    const RxList<PurchaseLine>& lines() const override { return productLines; }
    void bump() override { refreshTick.set(refreshTick.value() + 1); }
    QString clean(double value) const override;
    void loadPurchase();
};

}  // namespace kemora
