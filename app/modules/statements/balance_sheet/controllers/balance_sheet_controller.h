// The balance sheet ("/balance-sheet"): the account groups of the chosen locations on two sides, a
// group with no debit balance on the Liabilities side, one with no credit balance on the Assets side
// (both when both are 0, neither when neither is); the totals run over every group. The same sides
// feed the screen, the workbook and the A4 print. Only the latest load is applied.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/media_model.h"
#include "app/data/models/trial_balance_model.h"
#include "app/helpers/export/statement_export.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

struct BalanceSheetLine {
    QString name;    // "N/A" when the server gave none
    QString amount;  // a group's always; an account's "" for exactly 0
    bool group = true;
};

// The rows of one side, in the server's order, with the accounts under their group when `expanded`.
QList<BalanceSheetLine> balanceSheetSide(const QList<TrialBalanceModel>& groups, bool liabilities, bool expanded);
// The workbook: "Liabilities", "Total", "Assets", "Total" in row 1, each side down its own two
// columns with its total in the row after its last; groups, titles and totals bold.
QList<StatementCell> balanceSheetWorkbook(const QList<TrialBalanceModel>& groups, bool expanded);

class BalanceSheetController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the binding that makes this controller: the filter panel, the print preview, the temporary folder.
    std::function<void(BalanceSheetController*)> openFilterPanel;
    std::function<void(QByteArray pdf, QString name)> openPreview;
    std::function<QString()> temporaryFolder;

    Rx<bool> isLoading{false};
    RxList<TrialBalanceModel> balanceSheetGroups;
    RxList<MultiSelectItem> selectedLocations;
    Rx<bool> isExpandedView{false};

    void onInit() override;
    void setDefaultLocation();
    QueryParams reportQuery() const;
    QCoro::Task<> getData();
    double totalDebitValue() const;   // the Assets total
    double totalCreditValue() const;  // the Liabilities total
    void openFilterMenuHandler();
    void resetHandler() {}
    // Writes "<business>-Balance Sheet.xlsx" in the temporary folder and opens it; its path, or
    // empty after an error toast.
    QCoro::Task<QString> exportExcel();
    QCoro::Task<> printPdf();

private:
    quint64 m_load = 0;
    bool m_printing = false;
};

}  // namespace kemora
