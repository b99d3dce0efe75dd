// The keyboard point of sale: the sale being rung up, its entry row and cart lines, the Enter
// chain and the totals. Two descriptions of this screen name the same state differently; the
// names here are those of the classic screen: isEditMode (isEdit), taxType (taxTreatment),
// lineFields (productLines), entryLine (staticProductLine), selectedPriceGroup (priceGroup),
// selectedCustomer (customer), selectedLocation (location), decimalPlaces (decimals),
// refreshSignal (refreshTrigger), isPurchaseCostVisible (showPurchaseCost), voucherSeriesId
// (voucherSeries), dateController (saleDateController).
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

using ItemLine = sale_model::ItemLine;
using PaymentLine = TransactionModel;

class PosController : public Controller {
    Q_OBJECT
public:
    explicit PosController(QObject* parent = nullptr);

    Rx<bool> isPurchaseCostVisible{false};
    Rx<bool> isEditMode{false};
    Rx<bool> isLoading{false};
    int decimalPlaces = 2;
    Rx<QString> taxType;
    Rx<QString> itemPriceTaxType{QStringLiteral("Inclusive")};
    Rx<int> refreshSignal{0};  // bumped so that the totals redraw
    Rx<QString> voucherSeriesId;
    Rx<PriceGroupModel> selectedPriceGroup;
    Rx<LocationModel> selectedLocation;
    Rx<AccountModel> selectedCustomer;
    TextController dateController;
    TextController customerNameController;
    TextController discountController;
    TextController freightController;
    Rx<QString> discountType{QStringLiteral("fixed")};
    FocusNode dateFocusNode;
    FocusNode voucherSeriesFocusNode;
    FocusNode customerFocusNode;
    FocusNode taxTypeFocusNode;
    QString draftId;
    SaleModel saleModel;

    // The cart: element i of `itemLines` and of every list of `lineFields` is line i.
    RxList<ItemLine> itemLines;
    static const QStringList& lineTextKeys();
    static const QStringList& lineFocusKeys();
    document_lines::LineFields lineFields;
    // The row where the next line is typed, and what it has chosen.
    document_lines::EntryRow entryLine;
    std::optional<ProductModel> entryProduct;
    std::optional<ProductVariationModel> entryVariation;

    // Rights of the signed-in user.
    bool isItemSalePriceAlterationAllowed() const;
    bool isDiscountAlterationAllowed() const;
    bool isDateAlterationAllowed() const;
    bool isPriceGroupAllowed() const;
    bool isMrpDisabled() const;

    // The batch chooser; the view fills it with its dialog, tests with a stub. Nothing chosen:
    // nullopt.
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)> chooseBatch;
    // The batches the chooser offers: with stock when the product is stock-managed, at the
    // sale's location or without one.
    QList<ProductVariationModel> batchesFor(const ProductModel& product) const;

    // Steps when the screen opens: the date, the location, the route's arguments ([ "/pos", edit
    // flag, sale ]), then for a new sale the default treatment and the open register.
    void onInit() override;
    // The route's arguments; read at onInit from the navigator unless set before.
    std::optional<QVariant> openingArguments;
    // Filled by the module's routes: leave the screen, and open the register dialogs.
    static inline std::function<void()> closeScreen;
    static inline std::function<void()> openDayRegisterDialog;
    static inline std::function<void()> closeDayRegisterDialog;
    // The "Close" button: leaves the screen and asks for the closing balance. With lines in the
    // cart it first asks, and `confirmClear` answers (the view fills it with its question).
    static inline std::function<QCoro::Task<bool>(QString)> confirmClear;
    QCoro::Task<> closeRegisterHandler();
    QList<PaymentLine> paymentLines;

    QCoro::Task<> selectProductHandler(ProductModel product);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& batch);
    // Entry row (flag true) or cart line `index`; false when refused (nothing changed).
    bool subTotalAmountHandler(bool isEntryLine, int index);
    // Adds the entry row as a cart line; false when refused (a toast says why).
    bool confirmAddProductHandler();
    void resetStaticProductLine();
    void addProductHandlerForEdit(const ItemLine& line);
    void removeProduct(int index);
    void handleHideProduct(int index);
    void handleItemPriceTaxTypeChange(const QString& type);
    void enablePurchaseCost() { isPurchaseCostVisible.set(!isPurchaseCostVisible.value()); }
    QCoro::Task<bool> searchProductWithSku(QString sku);

    // The focus chain: the node after `field` of the entry row or of cart line `index`.
    FocusNode* getNextFocusNodeHandler(bool isEntryLine, int index, const QString& field);
    // Enter in a value field: recompute, then move, add, or defer the focus by 200 ms.
    void handleInputSummitHandler(bool isEntryLine, int index, const QString& field);

    double totalTax() const;
    double subTotal() const;
    double totalDiscount() const;
    double grandTotal() const;
    // "₹ 1250.00/-"
    QString grandTotalText() const;

private:
    void writeLineValues(bool isEntryLine, int index, double subTotal, double tax);
    void moveFocus(FocusNode* next, bool deferred);
    void loadSale();
    QString fixed(double v) const { return QString::number(v, 'f', decimalPlaces); }
};

}  // namespace kemora
