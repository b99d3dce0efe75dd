#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/modules/statements/balance_sheet/print/balance_sheet_a4.h"
#include "app/modules/statements/kit/controllers/statement_actions.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_letterhead.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

QList<BalanceSheetLine> balanceSheetSide(const QList<TrialBalanceModel>& groups, bool liabilities, bool expanded) {
    const QString none = QStringLiteral("N/A");
    QList<BalanceSheetLine> out;
    for (const TrialBalanceModel& g : groups) {
        const double debit = g.debitBalance.value_or(0), credit = g.creditBalance.value_or(0);
        if ((liabilities ? debit : credit) != 0.0) continue;
        out.append({g.groupName.value_or(none), statementAmount(liabilities ? credit : debit, false), true});
        if (!expanded) continue;
        for (const auto& a : g.subItems)
            out.append({a.name.value_or(none),
                        statementAmount(liabilities ? a.creditBalance.value_or(0) : a.debitBalance.value_or(0), true),
                        false});
    }
    return out;
}

QList<StatementCell> balanceSheetWorkbook(const QList<TrialBalanceModel>& groups, bool expanded) {
    QList<StatementCell> cells;
    const QStringList titles{QStringLiteral("Liabilities"), QStringLiteral("Total"), QStringLiteral("Assets"),
                             QStringLiteral("Total")};
    for (int c = 0; c < titles.size(); ++c) cells.append({1, c + 1, titles.at(c), true});
    const trial_balance_model::TrialBalanceTotals totals = trial_balance_model::trialBalanceTotals(groups);
    for (const bool liabilities : {true, false}) {
        const int column = liabilities ? 1 : 3;
        int row = 2;
        for (const BalanceSheetLine& line : balanceSheetSide(groups, liabilities, expanded)) {
            cells.append({row, column, line.name, line.group});
            cells.append({row, column + 1, line.amount, line.group, true});
            ++row;
        }
        cells.append({row, column, QStringLiteral("Total"), true});
        cells.append({row, column + 1, statementAmount(liabilities ? totals.credit : totals.debit, false), true, true});
    }
    return cells;
}

void BalanceSheetController::onInit() {
    setDefaultLocation();
    fire(getData());
}

void BalanceSheetController::setDefaultLocation() {
    QList<MultiSelectItem> here;
    if (const SessionState* s = SessionState::current()) {
        const LocationModel& l = s->selectedLocation.value();
        here.append(MultiSelectItem{.key = l.name.value_or(QString()), .value = l.id.value_or(QString())});
    }
    selectedLocations.assign(std::move(here));
}

QueryParams BalanceSheetController::reportQuery() const {
    QueryParams q;
    q.add(QStringLiteral("location"), statements_kit::joinedIds(selectedLocations.value()));
    return q;
}

QCoro::Task<> BalanceSheetController::getData() {
    QPointer<BalanceSheetController> self(this);
    const quint64 load = ++m_load;
    isLoading.set(true);
    std::optional<QList<TrialBalanceModel>> groups = co_await ReportsServices::getBalanceSheet(reportQuery());
    // Only the latest load is applied, and only it puts the loading mark down.
    if (!self || load != m_load) co_return;
    if (groups) balanceSheetGroups.assign(std::move(*groups));
    isLoading.set(false);
}

double BalanceSheetController::totalDebitValue() const {
    return trial_balance_model::trialBalanceTotals(balanceSheetGroups.value()).debit;
}
double BalanceSheetController::totalCreditValue() const {
    return trial_balance_model::trialBalanceTotals(balanceSheetGroups.value()).credit;
}

void BalanceSheetController::openFilterMenuHandler() {
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

QCoro::Task<QString> BalanceSheetController::exportExcel() {
    co_return co_await statements_kit::exportStatement(
        temporaryFolder, QStringLiteral("-Balance Sheet.xlsx"),
        balanceSheetWorkbook(balanceSheetGroups.value(), isExpandedView.value()));
}

QCoro::Task<> BalanceSheetController::printPdf() {
    co_await statements_kit::printStatement(
        this, m_printing,
        [this] {
            const balance_sheet::BalanceSheetA4View print({.groups = balanceSheetGroups.value(),
                                                           .expanded = isExpandedView.value(),
                                                           .letterhead = sessionLetterhead(),
                                                           .printedAt = timing::now()});
            return print.generatePdf();
        },
        openPreview, QStringLiteral("Balance Sheet"));
}

}  // namespace kemora
