// The layouts the payables and the receivables share: the view switch ("Account Wise View", "Bill
// Wise View") over one of two grids that show the controller's lists through record models, each
// row with its "Open Ledger" or "View Bill" chip, the summed columns totalled over the rows shown.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/bill_list_report_model.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace kemora::statements_kit {

struct BillReportScreen {
    QString title;
    QPointer<QObject> owner;  // the controller; the layout does nothing once it is gone
    Rx<int>* selectedView = nullptr;
    QStringList viewTypes;
    RxList<AccountModel>* accounts = nullptr;
    RxList<BillListReportModel>* bills = nullptr;
    ListGridState* accountGrid = nullptr;
    ListGridState* billGrid = nullptr;
    std::function<void(int index, bool withLoading)> selectView;
    std::function<void()> refresh;  // none: no refresh button
    std::function<void()> filter;   // none: no filter button
    std::function<void(int)> exportPdf;
    std::function<void(int)> exportCsv;
    std::function<void(const QString&)> openLedger;
    std::function<void(const QString&)> viewBill;
    bool mobileAccountColumns = false;  // the receivables' small-window account columns
};

QWidget* billReportLarge(const BillReportScreen& screen);
QWidget* billReportMobile(const BillReportScreen& screen);

}  // namespace kemora::statements_kit
