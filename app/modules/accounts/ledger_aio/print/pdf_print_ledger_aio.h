// The all-in-one ledger on A4 (the shared report frame: 20 pt margins, footer "Kemora" | "Page No:
// n" | time): the business and account header, the period, one block per entry (a sale or purchase
// in pieces of at most 10 item lines that join into one frame, a voucher with its running balance),
// and the period's totals. A page break falls only between pieces. A document without item lines
// still prints its date, title and total.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/helpers/export/a4_report_frame.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

namespace kemora::ledger_aio {

struct LedgerAioPrintInput {
    AccountModel account;
    QList<LedgerAioItemModel> entries;  // every entry of the period, balances filled in
    QString fromDate, toDate;           // "dd-MM-yyyy"
    double totalCredit = 0;
    double totalDebit = 0;
    ExportLetterhead letterhead;
    QDateTime printedAt;
};

class PdfPrintLedgerAio {
public:
    static constexpr int linesPerPiece = 10;
    static constexpr double titleSize = 10, textSize = 9, smallSize = 8;

    explicit PdfPrintLedgerAio(LedgerAioPrintInput input) : m_in(std::move(input)) {}

    // "Date:  " and the period as "2024-04-01 00:00:00.000 -  2025-03-31 00:00:00.000" (empty
    // without both dates).
    QString periodText() const;
    // The blocks of one entry: one part per piece.
    std::vector<pdf::ElementPtr> getWidgetWithType(const LedgerAioItemModel& entry) const;
    A4Report build() const;
    QCoro::Task<QByteArray> generatePdf() const;

private:
    pdf::ElementPtr getSaleWidget(const LedgerAioItemModel& entry, const QList<ledger_aio_item_model::ItemLine>& lines,
                                  int piece, int lastPiece, const QColor& color, const QString& title) const;
    pdf::ElementPtr getTransactionWidget(const LedgerAioItemModel& entry) const;
    LedgerAioPrintInput m_in;
};

}  // namespace kemora::ledger_aio
