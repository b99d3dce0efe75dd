// The landed cost voucher form: purchases chosen, their items listed, the charges booked as Cr/Dr
// pairs and spread over the items' units (by quantity, by amount or by hand), then saved. Opened
// with ["/add-landed-cost-voucher", edit flag, voucher id, closing action].
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>

namespace kemora {

class AddLandedCostVoucherController : public Controller {
    Q_OBJECT
public:
    explicit AddLandedCostVoucherController(QObject* parent = nullptr);

    Rx<bool> isEdit{false};
    // Up while a voucher loads and while a save is on its way; a save is refused meanwhile.
    Rx<bool> isLoading{false};
    // A stored voucher that could not be loaded: the form cannot save over it.
    Rx<bool> loadFailed{false};
    RouteCallback callBackFunction;
    Rx<LandedCostVoucherModel> voucher;
    // Signalled when the voucher changed in a way the screens redraw for (not a charge typed by hand).
    Rx<int> voucherChanged{0};
    const QStringList distributionMethods{"Quantity", "Amount", "Manual"};
    QDateTime openedAt;

    TextController dateController;
    TextController narrationController;
    Rx<AccountModel> supplier;
    TextController supplierController;
    Rx<PurchaseModel> selectedPurchase;
    TextController purchaseController;
    Rx<AccountModel> crAccount, drAccount;
    TextController crController, drController;
    TextController amountController;
    TextController lineNarrationController;
    FocusNode dateFocusNode, seriesFocusNode, narrationFocusNode, supplierFocusNode, purchaseFocusNode,
        addPurchaseFocusNode;
    FocusNode crFocusNode, drFocusNode, amountFocusNode, lineNarrationFocusNode;

    // [route, edit flag, id, closing action]; read from the navigator at onInit unless set before.
    std::optional<QVariant> openingArguments;

    void onInit() override;
    void onClose() override;
    QCoro::Task<> getData(QString id);

    void addPurchaseLineHandler();
    void removePurchaseLineHandler(int index);
    void generateItemsListHandler();
    void addExpenseLineHandler();
    void removeExpenseLineHandler(int index);
    void calculateLandedCostHandler();
    // The method of the drop-down; nothing is worked out again.
    void setDistributionMethod(const QString& method);
    // A per-unit charge typed by hand ("Manual"): stored as it reads (an empty text as 0; one that is
    // no number changes nothing), the line's landed cost = its cost + the charge.
    void setManualCharge(int index, const QString& text);

    double totalPurchaseAmount() const;
    double totalItemQty() const;
    double totalExpenseAmount() const;

    QCoro::Task<> saveHandler();
    // The voucher a save would send; nothing when a check refuses it (`error` says which).
    std::optional<LandedCostVoucherModel> buildVoucher(QString* error) const;

    // Set by the binding; tests set a recorder on their instance. Closes the form after a save.
    std::function<void()> closeForm;

private:
    void changeVoucher(const std::function<void(LandedCostVoucherModel&)>& change);
};

}  // namespace kemora
