// Accounting vouchers (payment, receipt, journal), bill-by-bill settlements and numbering series.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/record.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QStringList>

namespace kemora::voucher_model {

struct VoucherModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> voucherNo;
    std::optional<QString> description;
    std::optional<QString> type;  // "payment", "receipt" or "journal"
    std::optional<QDateTime> date;
    std::optional<double> finalTotal;
    std::optional<QString> gstType;
    Box<UserModel> addedBy;
    std::optional<QList<TransactionModel>> transactionLines;  // absent stays absent
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> voucherSeries;

    KEMORA_RECORD(VoucherModel);
};

QList<VoucherModel> voucherModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray voucherModelToJson(const VoucherModel& voucher);

// One settled document of a bill-by-bill settlement; only written.
struct VoucherLine {
    std::optional<QString> voucherType;
    std::optional<QString> voucherId;
    std::optional<QString> voucherNo;
    std::optional<double> amount;

    KEMORA_RECORD(VoucherLine);
};

// The body of a bill-by-bill settlement; only written.
struct BbmSettlementModel {
    QJsonValue business;  // left null by the form
    std::optional<QString> location;
    QJsonValue addedBy;  // left null by the form
    std::optional<QString> narration;
    Box<AccountModel> account;
    QJsonValue voucherNo;  // left null by the form
    QList<VoucherLine> voucherLines;

    KEMORA_RECORD(BbmSettlementModel);
};

struct VoucherSeriesModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> name;
    std::optional<QString> type;  // one of voucherSeriesKinds()
    std::optional<QString> renumberingFrequency;
    std::optional<QString> prefix;
    std::optional<QString> suffix;
    std::optional<qint64> startingNumber;
    std::optional<qint64> currentNumber;  // the server's; never advanced here
    std::optional<qint64> padding;
    std::optional<bool> isEmbedDateEnabled;
    std::optional<QString> embedDatePlacement;  // "prefix" or "suffix"
    std::optional<QString> embedDateFormat;
    std::optional<QString> separator;
    std::optional<bool> isDefault;

    KEMORA_RECORD(VoucherSeriesModel);
};

QList<VoucherSeriesModel> voucherSeriesModelFromJson(const QByteArray& text, ReadContext context = {});

// ---- computations of the voucher forms ---------------------------------------------------------------

// A line amount as the forms keep it: rounded to 4 places.
double lineAmount(double entered);

struct JournalTotals {
    qint64 debitUnits = 0;   // in 1/10,000
    qint64 creditUnits = 0;  // in 1/10,000
    bool balanced() const { return debitUnits == creditUnits; }
};
// Debit and credit totals of journal lines (type "journalDebit" / "journalCredit"), each line rounded
// to 4 places first.
JournalTotals journalTotals(const QList<TransactionModel>& lines);
// The refusal of an unbalanced journal: "Total Credit and Debit amounts should be equal"; empty when
// the totals agree.
QString journalRefusal(const QList<TransactionModel>& lines);

// "finalTotal": the sum of the line amounts for a payment or receipt voucher, half that sum for a
// journal; each line rounded to 4 places.
double voucherFinalTotal(const QString& type, const QList<TransactionModel>& lines);

// A settlement line for a document offered by the all-in-one ledger (its kind, id, number, amount).
VoucherLine settlementLineFor(const LedgerAioItemModel& document);
// "No vouchers selected" for a settlement without lines; empty otherwise.
QString settlementRefusal(const BbmSettlementModel& settlement);

// The thirteen kinds a series numbers, in the order the series form offers them.
const QStringList& voucherSeriesKinds();
// A new series: "Sale Voucher", the default of its kind.
VoucherSeriesModel newVoucherSeries();
// "Placement and Date Format required To Enable Inline Date" when a date is embedded without its
// placement or format; empty otherwise.
QString voucherSeriesRefusal(const VoucherSeriesModel& series);

}  // namespace kemora::voucher_model

namespace kemora {
using voucher_model::BbmSettlementModel;
using voucher_model::VoucherModel;
using voucher_model::voucherModelsFromJson;
using voucher_model::voucherModelToJson;
using voucher_model::VoucherSeriesModel;
using voucher_model::voucherSeriesModelFromJson;
}  // namespace kemora
