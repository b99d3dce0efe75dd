// The trial balance ("/trial-balance"): the account groups with the debit and credit balances the
// server works out, their totals, and on request the accounts of each group. The same rows feed the
// screen, the workbook and the A4 print. Only the latest load is applied.
#pragma once

#include "app/data/models/media_model.h"
#include "app/data/models/trial_balance_model.h"
#include "app/helpers/export/statement_export.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// One row of the statement: a group, or (expanded) one of its accounts.
struct TrialBalanceLine {
    QString number;  // "2", and "2 - 1" (or "2.1" in print) for the first account of group 2
    QString name;    // "N/A" when the server gave none
    QString debit;   // "" for exactly 0
    QString credit;
    bool group = true;
};

// The rows in list order; the accounts follow their group only when `expanded`. `separator` joins a
// group's number and the account's (" - " on the screen and in the workbook, "." in the print).
QList<TrialBalanceLine> trialBalanceLines(const QList<TrialBalanceModel>& groups, bool expanded,
                                          const QString& separator);
// The workbook: titles in row 1, the rows, then the total row; groups, titles and totals bold.
QList<StatementCell> trialBalanceWorkbook(const QList<TrialBalanceModel>& groups, bool expanded);

class TrialBalanceController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding that makes this controller: the filter panel, the print preview, the temporary folder.
    std::function<void(TrialBalanceController*)> openFilterPanel;
    std::function<void(QByteArray pdf, QString name)> openPreview;
    std::function<QString()> temporaryFolder;

    Rx<bool> isLoading{false};
    RxList<TrialBalanceModel> trialBalanceGroups;
    Rx<bool> isExpandedView{false};
    // The locations ticked in the filter panel (key the name, value the id); they go with the next load.
    RxList<MultiSelectItem> selectedLocations;

    void onInit() override;
    QCoro::Task<> getData();
    double totalDebitValue() const;
    double totalCreditValue() const;
    void openFilterMenuHandler();
    void resetHandler() {}
    // Writes "<business>-Trial Balance.xlsx" in the temporary folder and opens it; its path, or empty
    // after an error toast.
    QCoro::Task<QString> exportExcel();
    // Builds the A4 print of what the screen shows and opens the preview.
    QCoro::Task<> printPdf();

private:
    quint64 m_load = 0;
    bool m_printing = false;
};

}  // namespace kemora
