// The account ledger on A4 (25 pt margins, no footer), in the format the screen shows: F1 (date,
// id, description, credit, debit, balance; 37 entries a page, every cell ruled) or F2 (date,
// particulars, voucher type and number, credit, debit; 35 a page, rules only around the titles and
// totals). Every page carries the full header; the entries run newest first; each page ends with
// its own credit and debit totals, the last with the period's summary. A period without entries
// prints one page with the header and the summary.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/export/a4_report_frame.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

namespace kemora::ledger {

struct LedgerPrintInput {
    AccountModel account;
    QList<TransactionModel> transactions;  // as the server gave them
    QString fromDate, toDate;              // "dd-MM-yyyy"
    double totalCredit = 0;
    double totalDebit = 0;
    ExportLetterhead letterhead;  // gstin: the location's tax number
};

class PdfPrintLedger {
public:
    static constexpr int rowsF1 = 37;
    static constexpr int rowsF2 = 35;

    explicit PdfPrintLedger(LedgerPrintInput input) : m_in(std::move(input)) {}

    int pageCount(int rowsPerPage) const;
    // The entries of page `page`: newest first, `size` a page.
    QList<TransactionModel> pageEntries(int page, int size) const;
    QString getTotalCredit(int page, int size) const;
    QString getTotalDebit(int page, int size) const;
    QString periodText() const;

    A4Report buildF1() const;
    A4Report buildF2() const;
    // The bytes, or empty when the document cannot be made.
    QCoro::Task<QByteArray> generatePdf() const;
    QCoro::Task<QByteArray> generatePdfF2() const;

private:
    std::optional<bool> side(const TransactionModel& t) const;
    LedgerPrintInput m_in;
};

}  // namespace kemora::ledger
