// The purchase form: header, lines typed through an entry row, discount, freight and round-off,
// payment lines, and the save. A line's amounts live only in its texts (`productDependencies`),
// index for index with `productLines`; the save builds the lines that are sent from those texts.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/add_purchase/controllers/purchase_batch_entry.h"
#include "app/modules/add_purchase/controllers/purchase_product_search.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

struct ExcelJson;

using PurchaseLine = purchase_model::ItemLine;

class AddPurchaseController : public Controller {
    Q_OBJECT
public:
    explicit AddPurchaseController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    // Bumped by every line handler; the totals and line cells redraw on it.
    Rx<int> refreshTick{0};
    int decimals = 2;
    Rx<QString> gstType;
    QDateTime openedAt;
    Rx<AccountModel> selectedSupplier;
    PurchaseModel purchaseData;
    Rx<bool> isEdit{false};
    RouteCallback onCloseCallback;
    Rx<QString> selectedVoucherSeries;
    Rx<LocationModel> selectedLocation;
    QList<PriceGroupModel> priceGroups;
    Rx<QString> defaultPaymentAccountId;
    Rx<QString> defaultBankAccountId;

    TextController purchaseDateController;
    TextController refNoController;
    TextController refDateController;
    TextController supplierNameController;
    TextController purchaseNoteController;
    TextController freightChargesController;
    TextController discountController;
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

    // The entry row, its chosen product and batch; the purchase lines and their texts.
    static const QStringList& lineTextKeys();
    static const QStringList& lineFocusKeys();
    document_lines::EntryRow staticProductLine;
    std::optional<ProductModel> staticProduct;
    std::optional<ProductVariationModel> staticVariation;
    document_lines::LineFields productDependencies;
    RxList<PurchaseLine> productLines;

    // The route's arguments ([ "/add-purchase", edit flag, purchase, closing action ]); read from the
    // navigator at onInit unless set before.
    std::optional<QVariant> openingArguments;

    void onInit() override;
    void onClose() override;
    static QStringList getPermissions(bool isEdit);

    // Lines (entry row when `isStaticLine`, else purchase line `index`).
    void addProductHandlerForEdit(const ProductModel& product, const QList<ProductVariationModel>& variations, double unitMrp,
                                  double unitPrice, double unitCostBeforeTax, double quantity, double unitTax);
    void productDependencyAddHandler();
    void resetStaticProductLine();
    // False when the product is refused (a toast says why; nothing changed).
    bool selectProductHandler(const ProductModel& product);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& variation);
    void subTotalAmountHandler(bool isStaticLine, int index);
    void convertIncExcAmountHandler(bool isStaticLine, int index);
    void increment(int index);
    void decrement(int index);
    void removeProduct(int index);
    void editProduct(const ProductModel& product, int index);
    // Turns the entry row into a purchase line (`isStaticLine`), or gives line `index` its batches.
    QCoro::Task<> confirmAddProductHandler(bool isStaticLine, int index);
    // The batch-wise entry: the product, its batches so far, whether the entry row is meant and the
    // price-group lines to start from; nothing or an empty list when cancelled. Unset: no entry.
    std::function<QCoro::Task<std::optional<QList<ProductVariationModel>>>(ProductModel, QList<ProductVariationModel>, bool,
                                                                           QList<product_variation_model::PriceGroupLines>)>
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

    // Totals, read afresh from the texts.
    double totalDiscount() const;
    double totalFreightCharges() const;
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

    // Filled by the module's routes; tests set recorders. Whether the window is of the small class,
    // open the payment sheet or page, close the top sheet or page, close the form.
    static inline std::function<bool()> isSmallWindow;
    static inline std::function<void(AddPurchaseController*)> openPaymentSheet;
    static inline std::function<void(AddPurchaseController*)> openPaymentPage;
    static inline std::function<void()> closeTop;
    static inline std::function<void()> closeForm;
    // Picks a spreadsheet and reads it (nothing when no file was picked).
    static inline std::function<QCoro::Task<std::optional<ExcelJson>>()> pickSpreadsheet;

private:
    TextController& lineText(bool isStaticLine, int index, const QString& key);
    const ProductModel* lineProduct(bool isStaticLine, int index) const;
    void bump() { refreshTick.set(refreshTick.value() + 1); }
    QString clean(double value) const;
    void loadPurchase();
};

}  // namespace kemora
