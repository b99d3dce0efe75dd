/*
 * Fetches the profit and loss statement for the dates and locations held in the filter fields, and
 * shapes it for the screen and for print. onInit fills those fields and then starts getReports,
 * which reads them through reportQuery; resetFilters loads the same way after clearing the dates.
 * The answer is stored in profitLossData, which the profit getters and printPdf read, while
 * profitLossRows works on whatever statement it is passed. The counter m_load ties an answer to
 * its request.
 */
#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/data/models/account_model.h"
#include "app/helpers/date_range_helper.h"
#include "app/helpers/export/statement_export.h"
#include "app/modules/statements/kit/controllers/statement_actions.h"
#include "app/modules/statements/profit_loss_2/print/print_profit_loss_v2_a4.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_letterhead.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

QString plAmount(std::optional<double> value) {
    return statementAmount(value.value_or(0), false);
}

QColor plProfitColour(double value) {
    return value > 0 ? pl_colours::green : pl_colours::orange;
}

// A null block still gives its fixed rows, with "0.00" as the amount; only the account lines vary
// in number. Expenses without payments give two rows, with three payments five. There is no
// default branch, so a PlSection without a case here would return an empty list.
QList<PlRow> profitLossRows(const ProfitLossModel& s, PlSection section) {
    using namespace pl_colours;
    // Fixed rows carry both colours. The account rows below are built without this helper and
    // leave the colours unset.
    auto row = [](const QString& name, std::optional<double> amount, QColor nameColour, QColor amountColour) {
        return PlRow{.name = name, .amount = plAmount(amount), .nameColor = nameColour, .amountColor = amountColour};
    };
    const QString none = QStringLiteral("N/A");
    QList<PlRow> out;
    switch (section) {
        case PlSection::purchases: {
            // A missing block and a missing figure both reach plAmount as nullopt, so they look
            // the same on the screen.
            const auto* p = s.purchases.get();
            out << row(QStringLiteral("Total Purchases"), p ? p->totalPurchases : std::nullopt, green, green)
                << row(QStringLiteral("Purchases Cost Against Sales"), p ? p->totalPurchaseCostFromSales : std::nullopt,
                       green, green)
                << row(QStringLiteral("Total Purchase Return"), p ? p->totalPurchaseReturn : std::nullopt, orange,
                       orange);
            break;
        }
        case PlSection::sales: {
            const auto* p = s.sales.get();
            out << row(QStringLiteral("Total Sales"), p ? p->totalSales : std::nullopt, green, green)
                << row(QStringLiteral("Total Sale Return"), p ? p->totalSellReturn : std::nullopt, orange, orange);
            break;
        }
        case PlSection::expenses: {
            const auto* e = s.expenses.get();
            out << row(QStringLiteral("Total Expenses"), e ? e->total : std::nullopt, orange, orange);
            // The shown name falls back to "N/A", but accountName keeps the optional as it came,
            // so openLedger passes on a missing name as missing and not as that text.
            if (e && e->payments)
                for (const auto& d : e->payments->data)
                    out << PlRow{.name = d.toAccountName.value_or(none),
                                 .amount = plAmount(d.totalPayments),
                                 .isAccount = true,
                                 .accountId = d.toAccount.value_or(QString()),
                                 .accountName = d.toAccountName};
            out << row(QStringLiteral("Expense Purchases"),
                       e && e->expensePurchases ? e->expensePurchases->totalExpensePurchases : std::nullopt, orange,
                       orange);
            break;
        }
        case PlSection::income: {
            const auto* i = s.income.get();
            out << row(QStringLiteral("Total Income Received"), i ? i->totalReceived : std::nullopt, green, green);
            // The list sits in the income block itself, so one null test is enough; expenses need
            // a second one for payments.
            if (i)
                for (const auto& d : i->data)
                    out << PlRow{.name = d.toAccountName.value_or(none),
                                 .amount = plAmount(d.totalReceipts),
                                 .isAccount = true,
                                 .accountId = d.toAccount.value_or(QString()),
                                 .accountName = d.toAccountName};
            break;
        }
        // These figures belong to the statement itself, so there is no block to test for null.
        case PlSection::inventory:
            out << row(QStringLiteral("Opening Stock"), s.openingStockValue, orange, green)
                << row(QStringLiteral("Closing Stock"), s.closingStockValue, orange, green)
                << row(QStringLiteral("COGS"), s.cogs, green, green);
            break;
    }
    return out;
}

// Locations and dates must be in place before getReports starts, because it builds its query from
// them at once.
void ProfitLoss2Controller::onInit() {
    setDefaultLocation();
    const SessionState* s = SessionState::current();
    std::optional<DateRange> year = s ? calculateFinancialYear(&s->selectedLocation.value()) : std::nullopt;
    if (!year) {
        // Without a financial year that can be read the statement still opens, on this month.
        const QDate today = timing::now().date();
        // On 14 February 2024 this gives 1 to 29 February 2024.
        year =
            DateRange{QDate(today.year(), today.month(), 1), QDate(today.year(), today.month(), today.daysInMonth())};
        snackbarV2(AlertType::warning, QStringLiteral("The location has no financial year: showing this month"));
    }
    // The dates are kept as text, which the query, the period line and the print all read: 1 April
    // 2024 becomes "01-04-2024".
    fromDateController.setText(year->start.toString(QStringLiteral("dd-MM-yyyy")));
    toDateController.setText(year->end.toString(QStringLiteral("dd-MM-yyyy")));
    fire(getReports());
}

// Replaces the whole selection with the session's location, or with an empty list when there is no
// session. The item's key holds the name and its value the id.
void ProfitLoss2Controller::setDefaultLocation() {
    QList<MultiSelectItem> here;
    if (const SessionState* s = SessionState::current()) {
        const LocationModel& l = s->selectedLocation.value();
        here.append(MultiSelectItem{.key = l.name.value_or(QString()), .value = l.id.value_or(QString())});
    }
    selectedLocations.assign(std::move(here));
}

QueryParams ProfitLoss2Controller::reportQuery() const {
    return statements_kit::periodQuery(fromDateController.text.value(), toDateController.text.value(),
                                       selectedLocations.value());
}

QCoro::Task<> ProfitLoss2Controller::getReports() {
    // The controller may be destroyed during the wait. This pointer is tested first afterwards,
    // because m_load is itself read through the controller.
    QPointer<ProfitLoss2Controller> self(this);
    // If load 1 answers after load 2 has started, 1 no longer equals m_load and its answer is
    // dropped, leaving the loading mark to load 2.
    const quint64 load = ++m_load;
    isLoading.set(true);
    // The query is made before the wait, so later edits to the filter fields do not change this
    // request.
    std::optional<ProfitLossModel> statement = co_await ReportsServices::getProfiitAndLoss(reportQuery());
    // Only the latest load is applied, and only it puts the loading mark down.
    if (!self || load != m_load) co_return;
    // Without a statement in the answer the previous one stays on show, and the loading mark still
    // comes down.
    if (statement) profitLossData.set(std::move(*statement));
    isLoading.set(false);
}

double ProfitLoss2Controller::grossProfit() const {
    return profitLossData.value().grossProfit.value_or(0);
}
double ProfitLoss2Controller::netProfit() const {
    return profitLossData.value().netProfit.value_or(0);
}

void ProfitLoss2Controller::openFilterMenuHandler() {
    // Stops a debug build when the binding has not set the function; in a release build the test
    // below makes the call do nothing.
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

// Clears the period and loads again; the selected locations are not touched here.
QCoro::Task<> ProfitLoss2Controller::resetFilters() {
    fromDateController.clear();
    toDateController.clear();
    // The period line listens to dateLabel and not to the date fields, so without this it would
    // keep showing the old dates.
    dateLabel.refresh();
    co_await getReports();
}

// Builds an account from what the row knows and passes it as JSON, with both balances set to zero.
// Rows that are not account lines, such as the totals, do nothing.
void ProfitLoss2Controller::openLedger(const PlRow& row) {
    if (!row.isAccount) return;
    AccountModel account;
    account.id = row.accountId;
    account.name = row.accountName;
    account.balance = 0.0;
    account.openingBalance = 0.0;
    if (Navigator* nav = Navigator::instance())
        fire(nav->pushNamed(QStringLiteral("/ledger"), QVariantList{account.toJson()}));
}

QCoro::Task<> ProfitLoss2Controller::printPdf() {
    co_await statements_kit::printStatement(
        this, m_printing,
        [this] {
            // The statement, dates and time are read when this function runs, so the sheet shows
            // the values of that moment.
            const profit_loss_2::PrintProfitLossV2A4View print({.statement = profitLossData.value(),
                                                                .from = fromDateController.text.value(),
                                                                .to = toDateController.text.value(),
                                                                .letterhead = sessionLetterhead(),
                                                                .printedAt = timing::now()});
            return print.generatePdf();
        },
        openPreview, QStringLiteral("Profit and Loss V2"));
}

}  // namespace kemora
