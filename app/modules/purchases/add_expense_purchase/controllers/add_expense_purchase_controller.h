// The expense purchase form: header, lines typed through an entry row, discount and freight, a split
// of the amount over projects, payment lines, and the save. A line's amounts live only in its texts
// (`productDependencies`), index for index with `cartItems`; the save builds the lines it sends
// from those texts.
#pragma once

#include "app/modules/purchases/kit/controllers/purchase_line_form.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <functional>

namespace kemora {

using ExpenseItemLine = purchase_model::ItemLine;

class AddExpensePurchaseController : public PurchaseLineForm {
    Q_OBJECT
public:
    explicit AddExpensePurchaseController(QObject* parent = nullptr);

    // Bumped by every recalculation, conversion and removal; totals and line cells redraw on it.
    Rx<int> totalsTrigger{0};
    int decimalPoints = 2;
    QDateTime currentDateTime;
    RouteCallback closeCallback;
    Rx<QString> defaultPaymentAccount;
    Rx<QString> defaultBankAccount;

    // Product search of the small window's panel: every result listed, no paging.
    TextController searchController;
    RxList<ProductModel> products;
    Rx<QString> selectedCategoryId{QStringLiteral("all")};
    // Whether the price details of the result tiles are open; one flag for every tile.
    Rx<bool> isProductExpanded{false};
    // The payment page's tab: 0 "Quick Pay", 1 "Multi Pay", 2 "Extra"; kept between openings.
    Rx<int> paymentViewIndex{0};

    TextController dateController;
    TextController supplierController;
    TextController staffNoteController;
    TextController paymentAmountController;
    FocusNode refNoFocusNode, supplierFocusNode, dateFocusNode, discountFocusNode, freightChargesFocusNode;

    RxList<transaction_model::ProjectLine> projectLines;
    RxList<TransactionModel> paymentLines;
    Rx<TransactionModel> paymentLine;
    FocusNode paymentAccountFocusNode, paymentAmountFocusNode;
    TextController paymentAccountController;

    // The item lines, index for index with `productDependencies`.
    RxList<ExpenseItemLine> cartItems;

    void onInit() override;
    void onClose() override;
    static QStringList getPermissions(bool isEdit);

    // Lines (entry row when `isStaticLine`, else item row `index`).
    void productDependencyRemoveHandler(int index);
    void resetStaticProductLine() override;
    // False when the product is refused (a toast says why; nothing changed).
    bool selectProductHandler(const ProductModel& product);
    void addProductHandler(const ProductModel& product, const ProductVariationModel& variation);
    // True when the entry row became an item row (or the row took its batch).
    bool confirmAddProductHandler(bool isStaticLine, int index);
    void removeProduct(int index);
    void increment(int index);
    void decrement(int index);
    // The grey "25.00 exc" under a line total: quantity × cost before tax, two places.
    QString excText(bool isStaticLine, int index) const;

    // Product search: only the answer to the latest search lands.
    QCoro::Task<> searchProductsHandler(QString categoryId = {}, QString query = {});
    // A scanned or typed code: true when a product became an item line.
    QCoro::Task<bool> searchProductWithSku(QString code);
    QCoro::Task<> scanBarcodeSku();
    // Loads the product into the entry row and opens the confirm sheet (`openConfirmSheet`).
    void getConfirmBottomSheet(const ProductModel& product);
    // Leaving the search panel: no text, every category, and a search of the whole catalogue for
    // the next opening.
    void leaveSearchPanel();
    // The index of the item line of this product, or -1.
    int lineOfProduct(const QString& productId) const;

    // Totals, read afresh from the texts (the discount and freight charges are the base's).
    double totalTax() const;
    double grandTotal() const;
    double getGrandTotal() const { return grandTotal(); }
    double totalPaid() const;
    double qtyTotal() const;
    QString amountText(double value) const;  // `decimalPoints` places

    // Payments.
    double balanceAmount() const;
    void balanceAmountHandler();
    // The "*" of the multi-pay tab: the balance into the amount field.
    void fillBalance();
    // The cash and bank accounts of the current location.
    const RxList<AccountModel>& paymentAccounts() const;
    void choosePaymentAccount(const AccountModel& account);
    // The dialog's amount cell; a lone "." or "0" leaves the line's amount as it was.
    void setPaymentAmountText(const QString& text);
    // True when the line was added.
    bool addPaymentLine();
    void addPaymentLineV2(const QString& accountId, const QString& accountName);
    void removePaymentLine(int index);

    // Saving.
    QCoro::Task<> saveButtonHandler();
    void addPaymentHandler();
    QCoro::Task<> quickSaveButtonHandler(bool cash, bool bank);
    QCoro::Task<> saveSaleHandler();
    // The record a save would send; nothing when a check refuses it (`error` says why).
    std::optional<PurchaseModel> buildPurchase(QString* error) const;

    // Set by whoever builds the form (add_expense_purchase::newAddExpensePurchaseController); tests
    // set recorders on their instance. Whether the window is small; open the project split (true:
    // the sheet of small windows) and finish when it closes, handing the saved lines or nothing on
    // cancel; open the payment dialog or page; close the top dialog or page; close the form; open
    // the confirm sheet of the search panel.
    std::function<bool()> isSmallWindow;
    std::function<QCoro::Task<std::optional<QList<transaction_model::ProjectLine>>>(AddExpensePurchaseController*,
                                                                                    bool small)>
        openProjectSplit;
    std::function<void(AddExpensePurchaseController*)> openPaymentDialog;
    std::function<void(AddExpensePurchaseController*)> openPaymentPage;
    std::function<void()> closeTop;
    std::function<void()> closeForm;
    std::function<void(AddExpensePurchaseController*)> openConfirmSheet;
    // The camera scan; an empty text when nothing was read.
    std::function<QCoro::Task<QString>()> scanCode;

private:
    RxList<ExpenseItemLine>& lines() override { return cartItems; }
    const RxList<ExpenseItemLine>& lines() const override { return cartItems; }
    void bump() override { totalsTrigger.set(totalsTrigger.value() + 1); }
    QString clean(double value) const override;
    void loadPurchase();
    bool m_saving = false;
    quint64 m_searchGeneration = 0;
};

}  // namespace kemora
