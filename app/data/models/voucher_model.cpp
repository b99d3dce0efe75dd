/*
 * Maps vouchers, bill-by-bill settlements and numbering series to JSON and holds the computations
 * of their forms. Amounts are summed in whole units of 1/10,000, which keeps totals and the
 * balance test free of binary fractions. The refusal functions share one convention: an empty text
 * means accepted, anything else is the message to show. They change nothing, so a caller has to
 * ask before it sends a record.
 */
#include "app/data/models/voucher_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

namespace kemora::voucher_model {

namespace {

// Only date is marked localTime(); createdAt and updatedAt are not, so the three are not
// interchangeable.
const FieldList<VoucherModel>& voucherFields() {
    using M = VoucherModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("voucherNo", &M::voucherNo),
        field("description", &M::description),
        field("type", &M::type),
        field("date", &M::date).localTime(),
        field("finalTotal", &M::finalTotal),
        field("gstType", &M::gstType),
        field("addedBy", &M::addedBy),
        field("transactionLines", &M::transactionLines),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("voucherSeries", &M::voucherSeries),
    };
    // clang-format on
    return list;
}

// These are the lines of a settlement. A voucher's own transactionLines are TransactionModel
// records with a different mapping.
const FieldList<VoucherLine>& lineFields() {
    using M = VoucherLine;
    // clang-format off
    static const FieldList<M> list{
        field("voucherType", &M::voucherType).writeOnly(),
        field("voucherId", &M::voucherId).writeOnly(),
        field("voucherNo", &M::voucherNo).writeOnly(),
        field("amount", &M::amount).writeOnly(),
    };
    // clang-format on
    return list;
}

const FieldList<BbmSettlementModel>& settlementFields() {
    using M = BbmSettlementModel;
    // clang-format off
    static const FieldList<M> list{
        field("business", &M::business).writeOnly(),
        field("location", &M::location).writeOnly(),
        field("addedBy", &M::addedBy).writeOnly(),
        field("narration", &M::narration).writeOnly(),
        field("account", &M::account).writeOnly(),
        field("voucherNo", &M::voucherNo).writeOnly(),
        field("voucherLines", &M::voucherLines).writeOnly(),
    };
    // clang-format on
    return list;
}

const FieldList<VoucherSeriesModel>& seriesFields() {
    using M = VoucherSeriesModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("name", &M::name),
        field("type", &M::type),
        field("renumberingFrequency", &M::renumberingFrequency),
        field("prefix", &M::prefix),
        field("suffix", &M::suffix),
        field("startingNumber", &M::startingNumber),
        field("currentNumber", &M::currentNumber),
        field("padding", &M::padding),
        field("isEmbedDateEnabled", &M::isEmbedDateEnabled),
        field("embedDatePlacement", &M::embedDatePlacement),
        field("embedDateFormat", &M::embedDateFormat),
        field("separator", &M::separator),
        field("isDefault", &M::isDefault),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(VoucherModel, voucherFields)
KEMORA_RECORD_IMPL(VoucherLine, lineFields)
KEMORA_RECORD_IMPL(BbmSettlementModel, settlementFields)
KEMORA_RECORD_IMPL(VoucherSeriesModel, seriesFields)

QList<VoucherModel> voucherModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<VoucherModel>(text, context);
}
QByteArray voucherModelToJson(const VoucherModel& voucher) {
    return recordToJsonText(voucher);
}

QList<VoucherSeriesModel> voucherSeriesModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<VoucherSeriesModel>(text, context);
}

double lineAmount(double entered) {
    return money::round4(entered);
}

JournalTotals journalTotals(const QList<TransactionModel>& lines) {
    JournalTotals totals;
    for (const TransactionModel& line : lines) {
        // Rounding each line before adding means the total matches the amounts as shown: two lines
        // of 0.00004 give 0 units, not 0.0001.
        const qint64 units = money::toUnits4(line.amount.value_or(0.0));
        const QString type = line.type.value_or(QString());
        // A line of another type, or with none, adds to neither side.
        if (type == QLatin1String("journalDebit"))
            totals.debitUnits += units;
        else if (type == QLatin1String("journalCredit"))
            totals.creditUnits += units;
    }
    return totals;
}

QString journalRefusal(const QList<TransactionModel>& lines) {
    // An empty list totals 0 on both sides and so is not refused here.
    if (journalTotals(lines).balanced()) return {};
    return QStringLiteral("Total Credit and Debit amounts should be equal");
}

double voucherFinalTotal(const QString& type, const QList<TransactionModel>& lines) {
    qint64 sum = 0;
    // Line types are not looked at: every amount is added, and an unset one counts as zero.
    for (const TransactionModel& line : lines) sum += money::toUnits4(line.amount.value_or(0.0));
    const double total = static_cast<double>(sum) / 10000.0;
    // A journal carries each amount twice, once as debit and once as credit. A debit of 150
    // against credits of 100 and 50 sums to 300, and half of that gives 150. Halving an odd number
    // of units leaves a fifth decimal place, hence the second rounding.
    return type == QLatin1String("journal") ? money::round4(total / 2.0) : total;
}

// Unset members of the document stay unset in the line, and the amount is taken over without
// rounding.
VoucherLine settlementLineFor(const LedgerAioItemModel& document) {
    VoucherLine line;
    line.voucherType = document.type;
    line.voucherId = document.id;
    line.voucherNo = document.voucherNo;
    line.amount = document.amount;
    return line;
}

QString settlementRefusal(const BbmSettlementModel& settlement) {
    return settlement.voucherLines.isEmpty() ? QStringLiteral("No vouchers selected") : QString();
}

const QStringList& voucherSeriesKinds() {
    // The order matters beyond display: newVoucherSeries takes the first entry as its default
    // kind.
    static const QStringList kinds{
        QStringLiteral("Sale Voucher"),
        QStringLiteral("Sale Return Voucher"),
        QStringLiteral("Purchase Voucher"),
        QStringLiteral("Purchase Return Voucher"),
        QStringLiteral("Payment Voucher"),
        QStringLiteral("Receipt Voucher"),
        QStringLiteral("Journal Voucher"),
        QStringLiteral("Quotation"),
        QStringLiteral("Job Sheet"),
        QStringLiteral("Physical Stock Voucher"),
        QStringLiteral("Stock Journal Voucher"),
        QStringLiteral("Landed Cost Voucher"),
        QStringLiteral("Master Account"),
    };
    return kinds;
}

VoucherSeriesModel newVoucherSeries() {
    // Everything not set here stays unset, including the embedded date, which voucherSeriesRefusal
    // reads as switched off; a new series therefore passes that check.
    VoucherSeriesModel series;
    series.type = voucherSeriesKinds().first();
    series.isDefault = true;
    return series;
}

QString voucherSeriesRefusal(const VoucherSeriesModel& series) {
    // With the date switched off or unset, placement and format are not examined, so leftover
    // values do no harm.
    if (!series.isEmbedDateEnabled.value_or(false)) return {};
    const bool placement = !series.embedDatePlacement.value_or(QString()).isEmpty();
    const bool format = !series.embedDateFormat.value_or(QString()).isEmpty();
    // Both are needed: a placement of "prefix" with an empty format is refused. Only presence is
    // tested, not whether the texts are valid.
    if (placement && format) return {};
    return QStringLiteral("Placement and Date Format required To Enable Inline Date");
}

}  // namespace kemora::voucher_model
