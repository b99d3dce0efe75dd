// What the business is owed ("/total-receivable"): the payables' two grids (their columns and
// rows are shared), with a filter: the chosen locations narrow the accounts; the account, account
// group, period and categories narrow the bills. Opens on today and all the user's locations;
// reloads from the refresh button and the filter panel.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/account_model.h"
#include "app/data/models/bill_list_report_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class TotalReceivableController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding that makes this controller: the PDF export dialog and the filter panel.
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;
    std::function<void(TotalReceivableController*)> openFilterPanel;

    Rx<bool> isLoading{false};
    Rx<QString> dateLabel;
    RxList<AccountModel> accountList;
    Rx<int> selectedView{0};
    ListGridState accountGrid;
    ListGridState billGrid;
    RxList<BillListReportModel> billList;
    const QStringList viewTypes{QStringLiteral("Account Wise View"), QStringLiteral("Bill Wise View")};
    TextController accountGroupController;
    FocusNode customerFocusNode;
    TextController customerController;
    Rx<AccountModel> selectedCustomer;
    TextController fromDateController;
    TextController toDateController;
    RxList<MultiSelectItem> selectedCategories;
    RxList<MultiSelectItem> selectedLocations;

    void onInit() override;
    QCoro::Task<> getData();
    QueryParams accountQuery() const;
    QueryParams billQuery() const;
    void getTableHead();
    void selectView(int index, bool withLoading);
    void openFilterMenuHandler();
    // Empties the account group only, then loads.
    QCoro::Task<> resetFilter();
    QCoro::Task<> exportToPdf(int viewIndex);
    QString exportToCsv(int viewIndex);
    void openLedger(const QString& accountId);
    void viewBill(const QString& billId);

private:
    void setLoading(bool on);
    quint64 m_load = 0;
};

}  // namespace kemora
