// One landed cost voucher as the server keeps it: loaded by the id its list row was opened with,
// read only, with the sums its screen shows; its Edit opens the voucher's form and reloads after.
// Only the latest load is applied.
#pragma once

#include "app/data/models/landed_cost_voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QVariant>

namespace kemora {

// An item line's part of the charges: its charge per unit × its quantity, to 1/10,000 (as the form
// checks the spread), and what the line stands at with it.
double landedCostChargeShare(const landed_cost_voucher_model::ItemLine& line);
double landedCostLineCost(const landed_cost_voucher_model::ItemLine& line);    // quantity × unit cost
double landedCostLineLanded(const landed_cost_voucher_model::ItemLine& line);  // cost + charge share

class LandedCostVoucherDetailController : public Controller {
    Q_OBJECT
public:
    explicit LandedCostVoucherDetailController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<LandedCostVoucherModel> voucher;
    // Set when the voucher could not be loaded: the screen says so and shows no voucher.
    Rx<QString> loadFailure;
    int decimals = 2;

    // The route's first argument, a text, is the voucher's id.
    void onInit() override;
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getData(QString id);
    void reload();

    // The voucher's form in edit mode; this page loads the voucher again when the form closes.
    void editHandler();

    double totalPurchaseAmount() const;
    double totalQuantity() const;
    double totalCost() const;
    double totalChargeShare() const;    // the charges as spread over the items
    double totalExpenseAmount() const;  // the charges as booked
    double totalLanded() const;
    // The numbers of the purchases it loads, in order, as "PV-1, PV-2".
    QString purchaseNumbers() const;

private:
    quint64 m_request = 0;
};

}  // namespace kemora
