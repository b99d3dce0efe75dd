// The layouts the payables and the receivables share: the view switch ("Account Wise View", "Bill
// Wise View") over one of two grids that show the controller's lists through record models, each
// row with its "Open Ledger" or "View Bill" chip, the summed columns totalled over the rows shown.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/bill_list_report_model.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/ui/screen_routes.h"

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

// The screen over a controller of the two reports (its lists, grids, view switch, exports and
// row actions); the caller adds its own buttons.
template <class Controller>
BillReportScreen billReportScreenOf(Controller* c, const QString& title) {
    QPointer<Controller> self(c);
    BillReportScreen s;
    s.title = title;
    s.owner = c;
    s.selectedView = &c->selectedView;
    s.viewTypes = c->viewTypes;
    s.accounts = &c->accountList;
    s.bills = &c->billList;
    s.accountGrid = &c->accountGrid;
    s.billGrid = &c->billGrid;
    s.selectView = [self](int i, bool loading) {
        if (self) self->selectView(i, loading);
    };
    s.exportPdf = [self](int i) {
        if (self) fire(self->exportToPdf(i));
    };
    s.exportCsv = [self](int i) {
        if (self) self->exportToCsv(i);
    };
    s.openLedger = [self](const QString& id) {
        if (self) self->openLedger(id);
    };
    s.viewBill = [self](const QString& id) {
        if (self) self->viewBill(id);
    };
    return s;
}

QWidget* billReportLarge(const BillReportScreen& screen);
QWidget* billReportMobile(const BillReportScreen& screen);

}  // namespace kemora::statements_kit
