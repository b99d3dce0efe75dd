// One account's ledger for a period ("/ledger"): the account's details and the entries the server
// books on it, each put on its debit or credit side for this account, shown in two table formats
// (F1: date, id, description, credit, debit, balance; F2: date, Dr/Cr, particulars, voucher type and
// number, debit, credit) on large windows and as pages of 20 cards on small ones. Exports, the A4
// printout and the opening of an entry's source document start here.
//
// Only the latest ledger load is applied, and only it puts the loading mark down: an older answer
// arriving late never replaces a newer one.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/account_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/accounts/kit/controllers/ledger_common.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <functional>
#include <optional>

namespace kemora {

namespace ledger_tables {
// The columns of both formats; F1 puts "Credit" before "Debit", F2 "Debit" before "Credit".
QList<GridColumn> columnsF1(std::function<double()> accountBalance = {});
QList<GridColumn> columnsF2();
// An entry's row (`index`: its place among the entries), put on its side for the account.
GridRow rowF1(const QList<GridColumn>& columns, const TransactionModel& entry, qsizetype index,
              const QString& accountId);
GridRow rowF2(const QList<GridColumn>& columns, const TransactionModel& entry, qsizetype index,
              const QString& accountId);
// The entries (newest first, each with the account's balance after it) led by an "Opening Balance"
// entry: the balance before the oldest, on its side, dated at the period's start (`from`, else the
// oldest's day). None when that balance is nothing or there are no entries. So the rows add up to
// the balance they end with.
QList<TransactionModel> withOpeningBalance(QList<TransactionModel> entries, const QString& accountId,
                                           const QDate& from);
// "-250.50"; no grouping.
QString twoDecimals(double value);
// The F1 balance footer: green from 0 up, orange below.
QColor balanceFooterColor(double balance);
}  // namespace ledger_tables

class LedgerController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Set by the ledger's binding: the print preview page and the PDF export dialog.
    std::function<void(QByteArray pdf, QString documentName)> openPreview;
    std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    static constexpr int mobilePageSize = 20;

    Rx<int> ledgerFormat{0};  // 0: F1, else F2
    Rx<bool> tableLoading{false};
    Rx<bool> panelsExpanded{true};
    // The large view's "Profile" and "Filter" tiles, open or closed together; closed at first.
    Rx<bool> tilesOpen{false};
    Rx<bool> expanded{false};
    Rx<QString> periodSignal;
    TextController fromDateController;
    TextController toDateController;
    RxList<TransactionModel> transactions;
    Rx<AccountModel> accountModel;
    ListGridState grid;    // F1's columns and page size (the rows are `transactions`, through the view's models)
    ListGridState gridF2;  // F2's
    Rx<int> mobilePage{0};

    void onInit() override;
    // Takes the account (tests call it without a route).
    void setAccount(const AccountModel& account);
    QString accountId() const;

    void getData();
    QCoro::Task<> getDetails();
    QCoro::Task<> getTransactions();
    QCoro::Task<> searchHandler(bool reset);
    // The ledger query: from, to, location, expanded.
    QueryParams ledgerQuery() const;

    void getTableHead();
    void getTableHeadF2();
    void setFormat(int format);

    std::optional<bool> sideOf(const TransactionModel& entry) const;
    bool isTypeCredit(const TransactionModel& entry) const;
    bool isTypeDebit(const TransactionModel& entry) const;
    double totalDebititValue() const;
    double totalCreditValue() const;

    QList<TransactionModel> pagintedList() const;
    int allPages() const;
    void nextPageHandler();
    void prevPageHandler();

    QString excelTitle() const;
    QString pdfTitle() const;
    QString previewName() const;
    // The shown format's grid state.
    const ListGridState& shownGrid() const { return ledgerFormat() == 0 ? grid : gridF2; }
    QCoro::Task<> exportToCsv();
    QCoro::Task<> exportToPdf();
    // The printout of the shown format; nothing opens when it cannot be made.
    QCoro::Task<> printHandler();
    // The source document of an F1 row ("refType", "refId"); the route and its arguments, or nothing.
    static std::optional<std::pair<QString, QVariant>> sourceRoute(const QString& refType, const QString& refId);
    void onTapTableRowHandler(const GridRow& row);

private:
    void setLoading(bool on);
    quint64 m_load = 0;
};

}  // namespace kemora
