// The first sales profit report: the plain sales of a period, returns dropped here, with the cost
// and profit of every line and six totals computed on the client from each line's variation, paged
// here 20 sales at a time.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace kemora {

// The six totals of the listed sales (returns left out), taken in one walk.
struct SalesProfitTotals {
    double taxableValue = 0;  // "Total Sales (exc Tax)"
    double taxValue = 0;      // "Total Tax"
    double grandTotal = 0;    // "Total Sales (inc)"
    double discount = 0;      // "Total Discounts"
    double purchaseCost = 0;  // quantity × cost per unit, every line
    double profit = 0;        // quantity × (price before tax − cost per unit), every line
};

class SalesProfitReportOldController : public Controller {
    Q_OBJECT
public:
    using ItemLine = sale_model::ItemLine;
    static constexpr int pageSize = 20;

    using Controller::Controller;

    Rx<bool> isScrolledToEnd{false};
    Rx<int> dateRangeLabel{0};  // bumped when a period is picked, so the date line redraws
    Rx<bool> isLoading{false};
    TextController fromDateController;  // "dd-MM-yyyy"
    TextController toDateController;
    TextController staffController;
    FocusNode staffFocusNode;
    Rx<UserModel> selectedStaff;
    RxList<SaleModel> salesList;  // the last answer as it came, returns included
    QDateTime currentDate = QDateTime::currentDateTime();
    Rx<int> currentPage{0};
    FocusNode customerFocusNode;
    TextController customerController;
    Rx<AccountModel> selectedCustomer;

    void onInit() override;

    // Loads the sales of the filters as they stand. Only the newest request's answer is kept (and
    // ends the loading); a failed one leaves the list as it was. A new list opens on its first page.
    QCoro::Task<> getReports();
    // Empties both dates, the customer and the staff with their pickers' texts; loads nothing.
    void resetHandler();
    void nextPageHandler();
    void prevPageHandler();
    void setDateRange(const QString& from, const QString& to);
    QString dateRangeText() const;

    // The loaded documents that are not returns, in the order received.
    QList<SaleModel> sales() const;
    // The sales of the page shown: at most 20.
    QList<SaleModel> salesPaginated() const;
    // Pages of the sales: at least one.
    int pageCount() const;
    // The pager shows once anything was loaded, returns included.
    bool showsPager() const { return !salesList().isEmpty(); }

    SalesProfitTotals totals() const { return totalsOf(salesList()); }
    double grandTotalValue() const { return totals().grandTotal; }
    double totalDiscountValue() const { return totals().discount; }
    double totalTaxValue() const { return totals().taxValue; }
    double totalTaxableValue() const { return totals().taxableValue; }
    double totalPurchaseCost() const { return totals().purchaseCost; }
    double totalProfitValue() const { return totals().profit; }

    // The one path of every figure the screens show.
    static SalesProfitTotals totalsOf(const QList<SaleModel>& documents);
    // The variation's purchase price before tax plus its purchase tax; 0 for what is missing.
    static double unitCost(const ItemLine& line);
    // quantity × price before tax − quantity × cost per unit: the line's share of "Total Profit".
    static double lineProfit(const ItemLine& line);

private:
    quint64 m_requestSerial = 0;
};

}  // namespace kemora
