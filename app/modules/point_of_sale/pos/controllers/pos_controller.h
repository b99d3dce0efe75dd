// The keyboard point of sale: the sale being rung up, its entry row and cart lines, the Enter
// chain and the totals. Two descriptions of this screen name the same state differently; the
// names here are those of the classic screen: isEditMode (isEdit), taxType (taxTreatment),
// lineFields (productLines), entryLine (staticProductLine), selectedPriceGroup (priceGroup),
// selectedCustomer (customer), selectedLocation (location), decimalPlaces (decimals),
// refreshSignal (refreshTrigger), isPurchaseCostVisible (showPurchaseCost), voucherSeriesId
// (voucherSeries), dateController (saleDateController), saleModel (sale).
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/document_lines/document_lines.h"
#include "app/modules/sales/kit/controllers/sale_line_form.h"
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

    // The cart's texts, tax type and price type, and the one rule that prices them (screen and save).
    SaleLineForm lineForm;

    Rx<bool> isPurchaseCostVisible{false};
    Rx<bool> isEditMode{false};
    Rx<bool> isLoading{false};
    int decimalPlaces = 2;
    Rx<QString>& taxType = lineForm.taxType;
    Rx<QString>& itemPriceTaxType = lineForm.priceType;
    Rx<int> refreshSignal{0};  // bumped so that the totals redraw
    Rx<QString> voucherSeriesId;
    Rx<PriceGroupModel> selectedPriceGroup;
    TextController priceGroupSearchController;  // the top bar's price-group picker
    // The picker's clear: no group, an empty picker. Lines already priced keep their prices.
    void clearPriceGroup();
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
    FocusNode salePriceTypeFocusNode;
    QString draftId;
    SaleModel saleModel;

    // The cart: element i of `itemLines` and of every list of `lineFields` is line i.
    RxList<ItemLine> itemLines;
    static const QStringList& lineTextKeys();
    static const QStringList& lineFocusKeys();
    // The tax treatments a picker offers under the session's switches, as the quotation form offers
    // them: GST's "", "LGST", "IGST", then VAT's "Domestic", "Intra GCC", "Outside GCC" (both when both
    // switches are on). The treatment the sale carries is offered too when the switches have no such
    // choice, so the picker always shows it.
    QStringList taxTypeChoices() const;
    // The picker's caption: "VAT" with VAT alone on, else `gstTitle`.
    static QString taxTypeTitle(const QString& gstTitle);
    document_lines::LineFields& lineFields = lineForm.fields;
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
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseBatch;
    // The batches the chooser offers: with stock when the product is stock-managed, at the
    // sale's location or without one.
    QList<ProductVariationModel> batchesFor(const ProductModel& product) const;

    // Steps when the screen opens: the date, the location, the route's arguments ([ "/pos", edit
    // flag, sale ]), then for a new sale the default treatment and the open register.
    void onInit() override;
    // The route's arguments; read at onInit from the navigator unless set before.
    std::optional<QVariant> openingArguments;
    // Set by the binding that makes this controller: leave the screen, and open the register dialogs.
    std::function<void()> closeScreen;
    std::function<void()> openDayRegisterDialog;
    std::function<void()> closeDayRegisterDialog;
    // The "Close" button: leaves the screen and asks for the closing balance. With lines in the
    // cart it first asks, and `confirmClear` answers (the binding sets the shared question).
    std::function<QCoro::Task<bool>(QString)> confirmClear;
    QCoro::Task<> closeRegisterHandler();

    // ---- the customer ------------------------------------------------------------------------
    Rx<AccountModel> defaultCustomer;
    TextController customerPhoneController, customerAddressController, customerAddress2Controller,
        customerCityController, customerCountryController, customerStateController, customerStateCodeController,
        customerPinCodeController;
    FocusNode customerPhoneFocusNode, customerNameFocusNode, customerTreatmentFocusNode, customerAddressFocusNode,
        customerAddress2FocusNode, customerCityFocusNode, customerPinCodeFocusNode, customerCountryFocusNode,
        customerStateFocusNode, customerSaveFocusNode;
    bool hasCustomer() const { return !selectedCustomer.value().id.value_or(QString()).isEmpty(); }
    // The preference "defaultCustomer" looked up at the current location.
    QCoro::Task<> getDefaultCustomerData();
    // The details, the treatment ("B2B" with a GSTIN), then the customer itself.
    void handleCustomerSelecion(const AccountModel& account);
    // The sale's customer treatment ("B2C" or "B2B"); empty when the sale has no tax data.
    QString customerTreatment() const;
    void setCustomerTreatment(const QString& treatment);
    // The customer dialog's search: the first account whose phone matches. Only the latest search
    // decides: an older answer that arrives late is set aside.
    QCoro::Task<> handlePhoneNumberSearch();

    // ---- the save steps ------------------------------------------------------------------------
    // Alt+Enter and the totals bar: pre-fills country and state, then the customer dialog or step 2.
    QCoro::Task<> saveStep1Handler();
    // Settles the customer (chosen, default or created) and opens the payment view.
    QCoro::Task<> saveStep2Handler();
    bool isCustomerDataDialogueActive() const;
    // Set by the binding with the module's views; tests set recorders on their instance.
    std::function<void()> showCustomerDialog;            // the "Bill To" dialog
    std::function<void()> showCustomerDialogue;          // the "Quick Sale" payment view
    std::function<void()> showPaymentDialogue;           // the payment-lines view
    std::function<void()> closeTopDialog;                // closes the dialog on top
    std::function<void()> goBack;                        // one page back (nothing on the first)
    std::function<QCoro::Task<bool>(QString)> askYesNo;  // "Yes" → true
    std::function<void(const SaleModel&)> openPrintDialog;

    // ---- the "Quick Sale" details -----------------------------------------------------------------
    TextController projectController, salesPersonController, eWayBillController, invoiceNoController,
        poNumberController, poDateController, deliveryNoteController, deliveryNoteDateController, saleNoteController;
    Rx<ProjectModel> project;
    Rx<UserModel> salesPerson;
    FocusNode projectFocusNode, salesPersonFocusNode, priceGroupFocusNode;
    // "You Are Not Authorized For This" without "Sales Backward Entry"; else true.
    bool mayChangeDate() const;
    // An emptied discount becomes "0.0".
    void setDiscountText(const QString& text);

    // ---- payments ----------------------------------------------------------------------------
    RxList<PaymentLine> paymentLines;
    Rx<PaymentLine> paymentLine;  // the entry row's line
    TextController paymentAccountSearchController;
    // The entry row's amount as its field shows it; an empty field is no amount.
    TextController paymentAmountController;
    FocusNode paymentAccountFocusNode, paymentAmountFocusNode;
    Rx<double> saleReturnTotal{0};
    // The customer first, then the cash and bank accounts of the location.
    QList<AccountModel> paymentAccountChoices() const;
    // A picked account keeps the amount already typed.
    void selectPaymentAccount(const AccountModel& account);
    // Each text the amount field passes on: "0" is told and not taken.
    void setPaymentAmountText(const QString& text);
    bool addPaymentLine();
    void removePaymentLine(int index);
    bool isDueSaleAllowed() const;
    // "Cash Sale" or "Bank Sale": one payment line of the grand total, then the save.
    QCoro::Task<> quickSaveHandler(QString kind);
    // Checks, rebuilds lines and tax block, sends; see the module's guide for the order.
    QCoro::Task<> saveSaleHandler();
    // The sale as it would be sent (null when a line's quantity or MRP is no number; `error` says
    // which). Public for tests.
    std::optional<SaleModel> buildSale(QString* error = nullptr) const;
    // Page Up: the pulse to the invoice printers; "CashDrawer Open" only when one took it (else the
    // dispatch's own warning).
    QCoro::Task<> cashDrawerOpenHandler();

    QCoro::Task<> selectProductHandler(ProductModel product);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& batch);
    // A product chosen in line `index`'s Item Name: the same product changes nothing; a refused one
    // leaves the line as it was; else the line takes it with quantity 1, discount 0, no note.
    QCoro::Task<> editProduct(ProductModel product, int index);
    void editProductConfirmHandler(const ProductModel& product, int index, const ProductVariationModel& batch);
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
    // "Cost: ₹100.0": the purchase price and purchase tax of the first batch of line `index`'s product.
    QString purchaseCostText(int index) const;
    QCoro::Task<bool> searchProductWithSku(QString sku);

    // The focus chain: the node after `field` of the entry row or of cart line `index` (`field`: the key
    // of the quantity, MRP or price text, `saleLineKey`, or "discount", "customer", …).
    FocusNode* getNextFocusNodeHandler(bool isEntryLine, int index, const QString& field);
    // Enter in a value field: recompute, then move, add, or defer the focus by 200 ms.
    void handleInputSummitHandler(bool isEntryLine, int index, const QString& field);

    double totalTax() const;
    double subTotal() const;
    // The bill discount as an amount, within [0, sub total].
    double totalDiscount() const;
    double totalFreightCharges() const;
    double grandTotal() const;
    double totalPaid() const;
    // What is paid beyond the grand total (a split payment over it gives change); 0 when not over.
    double changeReturn() const;
    // "₹ 1250.00/-"
    QString grandTotalText() const;

private:
    struct UnitFigures {
        double subTotal = 0, unit = 0, tax = 0;
    };
    // One unit's subtotal, shown price and tax, with the price group's price where one applies.
    UnitFigures unitFigures(const ProductModel& product, const ProductVariationModel& batch) const;
    QCoro::Task<std::optional<ProductVariationModel>> takeBatch(ProductModel product);
    void moveFocus(FocusNode* next, bool deferred);
    void loadSale();
    QString fixed(double v) const { return QString::number(v, 'f', decimalPlaces); }
    quint64 m_phoneSearch = 0;
    bool m_saveRunning = false;  // up while a save runs (`SaveInFlight`)
};

}  // namespace kemora
