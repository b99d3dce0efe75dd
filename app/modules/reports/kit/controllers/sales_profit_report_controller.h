// The sales profit report: the server's profit figures of a period, bill by bill with each bill's
// items and the period's totals, filtered by customer, staff, added-by user, dates and categories,
// and paged here 20 bills at a time. The client computes no amount: it pages and formats.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/sales_profit_model.h"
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

class SalesProfitReportController : public Controller {
    Q_OBJECT
public:
    using BillWise = sales_profit_model::BillWise;
    static constexpr int pageSize = 20;

    using Controller::Controller;

    Rx<bool> isScrolledToEnd{false};  // the page's scroll sits at its end: the scroll button points up
    Rx<bool> isLoading{false};
    TextController fromDateController;  // "dd-MM-yyyy"
    TextController toDateController;
    QDateTime currentDate = QDateTime::currentDateTime();
    Rx<int> currentPage{0};  // from 0; the label shows it plus one
    Rx<UserModel> selectedStaff;
    Rx<UserModel> selectedAddedBy;
    TextController staffController;
    FocusNode staffFocusNode;
    TextController addedByController;
    FocusNode addedByFocusNode;
    Rx<SalesProfitModel> salesProfitReport;
    Rx<int> dateRangeLabel{0};                   // bumped when a period is picked, so the panel's date line redraws
    RxList<MultiSelectItem> selectedCategories;  // key the category's name, value its id, as picked
    FocusNode customerFocusNode;
    TextController customerController;
    Rx<AccountModel> selectedCustomer;

    // Set by the binding that makes this controller: the side panel of filters.
    std::function<void(SalesProfitReportController*)> openFilterMenu;

    void onInit() override;

    // Loads the report of the filters as they stand. Only the newest request's answer is shown (and
    // ends the loading); an earlier one arriving later is dropped. A failed or unreadable answer
    // leaves the report on screen. A new report opens on its first page.
    QCoro::Task<> getReports();

    // The bills of the page shown: at most 20.
    QList<BillWise> salesPaginated() const;
    // Pages of the report: at least one (an empty report has one empty page).
    int pageCount() const;
    // Neither moves while loading, nor past the first or the last page.
    void nextPageHandler();
    void prevPageHandler();

    void openFilterMenuHandler();
    // Empties customer, staff, added-by and categories with their pickers' texts; keeps the dates;
    // loads nothing.
    void resetHandler();
    // The period picked in the panel.
    void setDateRange(const QString& from, const QString& to);
    // "(01-12-2026 to 16-12-2026)" when both dates are set, else empty.
    QString dateRangeText() const;

    // An amount as the report writes it: two decimals, a point, no grouping; absent: "0.00".
    static QString amountText(std::optional<double> value);

private:
    quint64 m_requestSerial = 0;
};

}  // namespace kemora
