// The sale cart of the back-office user, alive for the signed-in session: lines added from the
// product info panel or by a scanned code, quantities stepped, one bill discount, a customer found by
// phone or created on the spot, then the payment page. The cart itself posts no sale.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/form_helper.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace kemora {

// Whether the cart may sell `line` of `product` at `locationId`: at that location or without one,
// and with stock above 0 when the product's stock is managed.
bool cartCanSell(const ProductModel& product, const ProductVariationModel& line, const QString& locationId);

// The working values of one cart line, as the screens edit and show them. Entry i belongs to line i.
struct CartLineInputs {
    TextController productName;
    TextController quantity;  // "1.0", "2.0", "2.5": always with a decimal point
    QString lineDiscountType = QStringLiteral("fixed");
    TextController lineDiscountAmount;  // per unit
    TextController unitPrice;
    TextController unitMrp;
    TextController itemTax;   // of the whole line
    TextController subTotal;  // of the whole line
    TextController sellLineNote;
    DecimalMemo subTotalRead;  // what the totals read of `subTotal`
};

class CartController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};  // a new customer account is being created: scans are dropped
    Rx<bool> isTorchOn{false};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    RxList<sale_model::ItemLine> cartLines;
    SaleModel saleData;
    Rx<AccountModel> customer;
    int decimals = 2;
    Rx<QString> itemPriceTaxType{QStringLiteral("Inclusive")};
    Rx<AccountModel> defaultCustomer;
    // One entry per line, in the order of `cartLines`.
    QList<std::shared_ptr<CartLineInputs>> lineInputs;
    Rx<int> discountType{1};  // 1: an amount, 2: a percentage of the sub total
    TextController discountController;
    Rx<QString> gstType;  // never set by the cart: no tax kind, so no line carries tax
    bool isMrpAsMainPrice = false;
    Rx<int> cartCount{0};       // the number of lines, for the pages that show it
    Rx<int> discountSignal{0};  // bumped whenever a line or the discount changes: amounts are shown anew

    TextController phoneController, nameController, addressController, countryController, stateController,
        stateCodeController, pincodeController;
    FocusNode phoneFocusNode, nameFocusNode, customerTreatmentFocusNode, addressFocusNode, countryFocusNode,
        stateFocusNode, pincodeFocusNode, afterPincodeFocusNode;

    // Set by whoever builds the cart (cart::newCartController) with the cart's views, so the controller
    // opens them without knowing them.
    std::function<void(CartController*)> openCustomerDialog;
    std::function<void()> openPaymentPage;
    std::function<void()> closeScanScreen;
    // "Yes" → true, "No" → false, closed without an answer → nothing.
    std::function<QCoro::Task<std::optional<bool>>(QString)> askYesNo;

    CartController(QObject* parent = nullptr);
    void onInit() override;
    int getCartCount() const { return cartCount.value(); }

    // The texts of one of the twelve input keys, one per line; "unitPriceBeforeDiscount",
    // "unitPriceIncTax" and "unitPriceExcTax" stay empty.
    QStringList lineTexts(const QString& key) const;
    static const QStringList& lineInputKeys();
    QString customerTreatment() const;
    void setCustomerTreatment(const QString& treatment);
    bool isCustomerChosen() const;

    void addProductHandler(const ProductModel& product, const ProductVariationModel& variation);
    void productDependencyAddHandler(const ProductModel& product, double tax, double mrp, double priceIncTax,
                                     double unitPrice);
    void productDependencyRemoveHandler(int index);
    void subTotalAmountHandler(int index);
    void increment(int index);
    void decrement(int index);
    void removeProduct(int index);
    double subTotal() const;
    double totalDiscount() const;
    double grandTotal() const;
    QString amountText(double value) const;
    // The discount dialog's confirm: an emptied field becomes "0.0".
    void confirmDiscount();
    void setDiscountType(int type);
    // A scanner report: dropped while a customer is being created; else the first code is looked up.
    void onDetect(const QStringList& codes);
    QCoro::Task<> searchProductWithSku(QString code);
    void showCustomerDialog();
    QCoro::Task<> handlePhoneNumberSearch();
    QCoro::Task<> saveCartHandler();
    // The preference "defaultCustomer" read as an account, as the point of sale reads it.
    QCoro::Task<> getDefaultCustomerData();

private:
    void changed();
    void applyDefaultCustomerOrRefuse();
    quint64 m_phoneSearch = 0;  // only the latest phone search may set the customer
};

}  // namespace kemora
