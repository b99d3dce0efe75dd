/*
 * Loads the trial balance and turns its groups into the text rows and workbook cells that the
 * screen, the export and the print use. getData() fills trialBalanceGroups, and the rest works
 * from that list without asking the server again: trialBalanceLines() numbers the rows,
 * trialBalanceWorkbook() places them in cells, and exportExcel() and printPdf() hand the result to
 * the statements kit. Both read the list and the expanded flag as they stand, so a load must have
 * been applied before there are rows to give.
 */
#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/modules/statements/kit/controllers/statement_actions.h"
#include "app/modules/statements/trial_balance/print/trial_balance_sheet_a4.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_letterhead.h"

#include <QPointer>

namespace kemora {

QList<TrialBalanceLine> trialBalanceLines(const QList<TrialBalanceModel>& groups, bool expanded,
                                          const QString& separator) {
    const QString none = QStringLiteral("N/A");
    QList<TrialBalanceLine> out;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const TrialBalanceModel& group = groups.at(g);
        const QString number = QString::number(g + 1);
        // Passing true is what leaves an exact 0 blank; the totals pass false. A missing balance
        // counts as 0 and so is blank too.
        out.append({number, group.groupName.value_or(none), statementAmount(group.debitBalance.value_or(0), true),
                    statementAmount(group.creditBalance.value_or(0), true), true});
        if (!expanded) continue;
        for (qsizetype a = 0; a < group.subItems.size(); ++a) {
            const auto& account = group.subItems.at(a);
            // Account numbers start again in each group: with "." as separator the second account
            // of the third group becomes "3.2".
            out.append({number + separator + QString::number(a + 1), account.name.value_or(none),
                        statementAmount(account.debitBalance.value_or(0), true),
                        statementAmount(account.creditBalance.value_or(0), true), false});
        }
    }
    return out;
}

QList<StatementCell> trialBalanceWorkbook(const QList<TrialBalanceModel>& groups, bool expanded) {
    QList<StatementCell> cells;
    // Debit and Credit (the third and fourth columns) are amounts below the titles.
    auto row = [&cells](int r, const QStringList& texts, bool bold) {
        // Columns count from 1, so index 2 lands in column 3. The amount mark also needs r > 1, or
        // the titles "Debit" and "Credit" would be marked as amounts.
        for (int c = 0; c < texts.size(); ++c) cells.append({r, c + 1, texts.at(c), bold, r > 1 && c >= 2});
    };
    row(1, {QStringLiteral("S.No"), QStringLiteral("Item"), QStringLiteral("Debit"), QStringLiteral("Credit")}, true);
    int r = 2;
    for (const TrialBalanceLine& line : trialBalanceLines(groups, expanded, QStringLiteral(" - ")))
        row(r++, {line.number, line.name, line.debit, line.credit}, line.group);
    // By now r stands one past the last line: two collapsed groups fill rows 2 and 3 and the total
    // goes to row 4; with no groups it goes to row 2.
    const trial_balance_model::TrialBalanceTotals totals = trial_balance_model::trialBalanceTotals(groups);
    row(r,
        {QString(), QStringLiteral("Total"), statementAmount(totals.debit, false),
         statementAmount(totals.credit, false)},
        true);
    return cells;
}

void TrialBalanceController::onInit() {
    fire(getData());
}

QCoro::Task<> TrialBalanceController::getData() {
    QPointer<TrialBalanceController> self(this);
    // The number is compared again after the wait: if load 2 starts while load 1 is out, load 1's
    // answer finds m_load at 2 and is dropped.
    const quint64 load = ++m_load;
    isLoading.set(true);
    // The locations ticked in the panel narrow the statement; none ticked asks for it whole.
    QueryParams query;
    if (!selectedLocations.isEmpty())
        query.add(QStringLiteral("location"), statements_kit::joinedIds(selectedLocations.value()));
    std::optional<QList<TrialBalanceModel>> groups = co_await ReportsServices::getTrialBalance(query);
    // Only the latest load is applied, and only it puts the loading mark down.
    if (!self || load != m_load) co_return;
    // A failed load brings no list, and the groups from before stay in place.
    if (groups) trialBalanceGroups.assign(std::move(*groups));
    isLoading.set(false);
}

double TrialBalanceController::totalDebitValue() const {
    return trial_balance_model::trialBalanceTotals(trialBalanceGroups.value()).debit;
}
double TrialBalanceController::totalCreditValue() const {
    return trial_balance_model::trialBalanceTotals(trialBalanceGroups.value()).credit;
}

void TrialBalanceController::openFilterMenuHandler() {
    // An unset panel stops a debug build here; a release build skips the call, since calling an
    // empty std::function throws.
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

QCoro::Task<QString> TrialBalanceController::exportExcel() {
    co_return co_await statements_kit::exportStatement(
        temporaryFolder, QStringLiteral("-Trial Balance.xlsx"),
        trialBalanceWorkbook(trialBalanceGroups.value(), isExpandedView.value()));
}

QCoro::Task<> TrialBalanceController::printPdf() {
    co_await statements_kit::printStatement(
        this, m_printing,
        [this] {
            const trial_balance::TrialBalanceSheetA4View print({.groups = trialBalanceGroups.value(),
                                                                .expanded = isExpandedView.value(),
                                                                .letterhead = sessionLetterhead(),
                                                                .printedAt = timing::now()});
            return print.generatePdf();
        },
        openPreview, QStringLiteral("Trial Balance"));
}

}  // namespace kemora
