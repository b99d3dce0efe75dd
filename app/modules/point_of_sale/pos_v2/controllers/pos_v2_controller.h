// The touch point of sale at "/pos-v2": the screen state and the sale being rung up (bill discount,
// tax treatment, order, staff), composed of its parts: the cart lines (`cart`), the payment
// (`payments`), the customer and shipping form (`customerForm`) and the product panel
// (`productPanel`). Every view of the screen reads this controller (and its parts) and calls their
// handlers; what needs several parts at once (adding a product, saving) is done here.
#pragma once

#include "app/data/api/services/master_services.h"
#include "app/data/models/account_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/form_helper.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_cart_lines.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_customer_form.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_payments.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_product_panel.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

class PosV2Controller : public Controller {
    Q_OBJECT
public:
    explicit PosV2Controller(QObject* parent = nullptr);

    // The sale being built.
    SaleModel sale;
    Rx<bool> isEditingSale{false};
    std::optional<QString> draftId;
    Rx<QString> voucherSeriesId;
    Rx<QString> gstType;
    Rx<QString> itemTaxType{QStringLiteral("Inclusive")};
    Rx<int> discountType{1};  // 1 an amount, 2 a percentage
    TextController discountController;
    TextController saleDateController;
    TextController invoiceNoController;
    TextController staffNoteController;
    TextController eWayBillController;
    Rx<bool> showPurchaseCost{false};

    // The customer and shipping form; its fields under the names the views bind.
    PosV2CustomerForm customerForm;
    Rx<AccountModel>& selectedCustomer = customerForm.selectedCustomer;
    Rx<AccountModel>& defaultCustomer = customerForm.defaultCustomer;
    TextController& customerNameController = customerForm.customerNameController;
    FocusNode& customerFocusNode = customerForm.customerFocusNode;
    FocusNode& paymentCustomerFocusNode = customerForm.paymentCustomerFocusNode;
    TextController& phoneController = customerForm.phoneController;
    TextController& emailController = customerForm.emailController;
    TextController& address1Controller = customerForm.address1Controller;
    TextController& address2Controller = customerForm.address2Controller;
    TextController& cityController = customerForm.cityController;
    TextController& stateController = customerForm.stateController;
    TextController& stateCodeController = customerForm.stateCodeController;
    TextController& countryController = customerForm.countryController;
    TextController& pincodeController = customerForm.pincodeController;

    // Staff and project.
    Rx<UserModel> selectedStaff;
    TextController staffController;
    Rx<ProjectModel> selectedProject;
    TextController projectController;

    // Restaurant order.
    Rx<bool> isOrderMode{false};
    Rx<bool> isEditingOrder{false};
    OrderModel order;  // the order taken or edited: its tables, and its id once saved for editing
    Rx<QString> orderType{QStringLiteral("Dine In")};
    TextController tableController;  // the chosen tables' names joined with ", "
    FocusNode tableFocusNode;
    FocusNode staffFocusNode;
    // One expansion flag per group tile of the table panel: at most one group is open at a time.
    RxList<bool> tableGroupTileControllers;

    // Screen state and copies of settings.
    int decimalPlaces = 2;
    bool isMrpAsMainPrice = false;
    Rx<int> posLayout{1};
    Rx<QString> defaultPaymentAccountId;
    Rx<QString> defaultBankAccountId;
    QDateTime openedAt;
    Rx<bool> isLoading{false};
    // The one guard against a second save: sales and drafts wait for each other. Apart from `isLoading`,
    // which product searches also set and clear.
    Rx<bool> isSaving{false};
    Rx<int> paymentViewIndex{0};
    Rx<QString> refreshTrigger;        // re-announced after changes the views show but do not observe
    Rx<double> cartRefreshTrigger{0};  // re-announced after every cart change

    // The product panel; its fields under the names the views bind.
    PosV2ProductPanel productPanel{isLoading, this};
    RxList<ProductModel>& products = productPanel.products;
    TextController& productSearchController = productPanel.productSearchController;
    TextController& skuController = productPanel.skuController;
    FocusNode& productSearchFocusNode = productPanel.productSearchFocusNode;
    FocusNode& skuFocusNode = productPanel.skuFocusNode;
    Rx<QString>& productRefreshTrigger = productPanel.productRefreshTrigger;
    Rx<bool>& isCategoryLoading = productPanel.isCategoryLoading;
    Rx<int>& selectedCategoryIndex = productPanel.selectedCategoryIndex;
    Rx<bool>& isSearchActive = productPanel.isSearchActive;

    // The cart lines, worked out under the sale's tax type and price type.
    PosV2CartLines cart{gstType, itemTaxType, decimalPlaces, [this] { announceCart(); }, refreshTrigger};
    RxList<PosV2CartLine>& cartLines = cart.cartLines;

    // The payment; its fields under the names the views bind.
    PosV2Payments payments{decimalPlaces, [this] { return grandTotal(); }, refreshTrigger};
    RxList<TransactionModel>& paymentLines = payments.paymentLines;
    Rx<double>& saleReturnTotal = payments.saleReturnTotal;
    TextController& amountController = payments.amountController;

    // The route's arguments; read at onInit from the navigator unless set before.
    std::optional<QVariant> openingArguments;

    // Hooks filled by the binding that builds the controller with the routes file's views (tests put
    // recorders in them). One unset does nothing.
    std::function<void()> closeScreen;                  // leave "/pos-v2"
    std::function<void()> openDayRegisterDialog;        // the "Open Day Register" dialog
    std::function<void()> openCloseDayRegisterDialog;   // the closing of the register
    std::function<void()> openPaymentScreen;            // the payment screen (page or dialog)
    std::function<void()> closeTopRoute;                // one step back: the payment screen
    std::function<QCoro::Task<bool>(QString)> confirm;  // a yes/no question
    // "Proceed With This New Customer?": yes, no, or none when the box is closed without an answer
    // (unset: `confirm` asks it).
    std::function<QCoro::Task<std::optional<bool>>(QString)> askNewCustomer;
    // The variation picker: nothing chosen gives nullopt.
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseVariation;
    // The camera scanner: the code read, or nothing.
    std::function<QCoro::Task<QString>()> scanCode;
    // The date and time picker: "dd-MM-yyyy HH:mm", or nothing when either step is cancelled.
    std::function<QCoro::Task<std::optional<QString>>()> pickDateTime;
    // The "Bill To" dialog (see `showCustomerDialog`).
    std::function<void(std::function<void()> callBack, bool isDirect)> openCustomerDialog;
    // The receipt of a saved sale and the kitchen ticket of a saved order (both started, not waited for).
    std::function<void(const SaleModel&)> printSale;
    std::function<void(const OrderModel&)> printKotOf;

    void onInit() override;
    void onReady() override;

    // The one permission the screen needs in its mode.
    static QString getPermissions(bool isEditingSale, bool isOrderMode, bool isEditingOrder);
    bool isItemSalePriceAlterationAllowed() const;
    bool isDiscountAlterationAllowed() const;
    bool isDateAlterationAllowed() const;
    bool isDueSaleAllowed() const;

    // Start.
    QCoro::Task<> getDefaultCustomerData();
    void resetHandler();
    // "Close" of the register: with lines in the cart it first asks "All unsaved data will be cleared".
    QCoro::Task<> closeRegisterHandler();

    // The cart.
    QCoro::Task<> scanBarcodeSku();
    QCoro::Task<bool> searchProductWithSku(QString code);
    void selectProductHandler(const ProductModel& product, bool clearSearch = false);
    QCoro::Task<> selectVariationHandler(ProductModel product);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& variation);
    void addProductHandlerForEdit(const sale_model::ItemLine& line);
    void enablePurchaseCost() { showPurchaseCost.set(!showPurchaseCost.value()); }

    // Totals.
    double totalDiscount() const;
    double grandTotal() const;

    // Checkout and saving.
    QCoro::Task<> saveStep1Handler();
    QCoro::Task<> saveStep2Handler();
    QCoro::Task<> saveSaleHandler(bool isPrintRequired = true);
    QCoro::Task<> draftHandler();
    // The sale record of the current state (`isDraft`: the draft form); `error` set when a line text is not a number.
    SaleModel buildSale(bool isDraft, QString* error = nullptr) const;

    // Payments.
    void addPaymentLineHandler(const QString& accountId, const QString& name, bool isPrintRequired = true);

    // Orders. `printKot`: the kitchen ticket of the saved order; `printBill`: the saved order billed at once.
    QCoro::Task<> saveOrderHandler(bool printKot, bool printBill);
    // "Already Invoiced" (an error toast) and true while a sale is edited: an order is never taken then.
    bool refuseOrderOfInvoicedSale() const;
    void selectTableHandler(const TableModel& table);
    bool isTableSelected(const TableModel& table) const;
    // A tap on a table of the table panel: in or out of the order's tables; the panel redraws
    // (`refreshTrigger`), the picker's text stays.
    void tableSelectHandler(const TableModel& table);
    // The group tiles of the table panel: `count` closed tiles; then only tile `index` open.
    void generateExpantionKeys(int count);
    void collapseOtherTiles(int index);

    // Customers.
    void handleCustomerSelecion(const AccountModel& account);
    // The "Bill To" dialog: Save runs `callBack` when `isDirect`, else goes on with step 2 of saving.
    void showCustomerDialog(std::function<void()> callBack = {}, bool isDirect = false);
    // "B2C" or "B2B" of the sale's tax block; setting it creates the block when the sale has none.
    QString customerTreatment() const;
    void setCustomerTreatment(const QString& treatment);
    // The "Date" field of "Extra": with "Sales Backward Entry", the picked moment replaces the text.
    QCoro::Task<> selectDateAndTime();
    // `moveFocus` hears what the lookup found (true: a customer put on the sale; false: nobody), so
    // the calling view moves the keys on; it is not called when the lookup is refused or fails.
    QCoro::Task<> handlePhoneNumberSearch(QString phone, std::function<void(bool found)> moveFocus = {});

    // Page Up: the cash drawer. The toast follows the printers' answer.
    QCoro::Task<> cashDrawerOpenHandler();

    // "dd-MM-yyyy HH:mm"
    static QString dateText(const QDateTime& at);
    QString fixed(double v) const { return QString::number(v, 'f', decimalPlaces); }

    // ---- the touch layouts (2 and 3) ----
    Rx<bool> showOrderActions{false};         // the large cart panel's order step (with `isOrderMode`)
    Rx<bool> isProductDetailExpanded{false};  // the price details of layout 1's product page are unfolded
    // After the customer dialog's Save on the layout-3 bill page: the chosen customer stays; else a
    // typed name and phone make a new "sundry-debtors" account; else the default customer.
    // `fromAddBox`: the add box covers the page while it waits; the change button says so when the
    // default is applied.
    QCoro::Task<> completeCustomer(bool fromAddBox);

private:
    // What a sale and a draft both pass before either is built: a cart, no save running, a customer
    // (each refusal but the running save toasted).
    bool maySave();
    void loadSale(const QVariantList& arguments);
    void applyDefaultTaxTreatment();
    void announceCart();
    // The place of supply picks the GST kind (within the state or across states).
    void applySupplyTaxKind();
    QString m_pricedTreatment;  // the treatment the lines' prices were last worked out under
};

}  // namespace kemora
