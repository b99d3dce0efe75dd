/*
 * Builds the HSN sales report rows from sale documents. A filter picks the sales that take part,
 * each of their item lines becomes a row with its amounts and tax split, and the summary then
 * merges those rows by code and tax rate. Both reports share the same line rows, so a change to a
 * line's figures shows in both. Amounts are rounded to 4 places per line before they are added,
 * which keeps the summary equal to the sum of the lines.
 */
#include "app/data/models/hsn_summary_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

#include <QHash>

namespace kemora::hsn_summary_model {

namespace {

// Makes a field for a member that is a plain double instead of an optional. The reading step
// accepts any value and leaves the record untouched; the writing step fetches the number through
// the member pointer. That pointer is captured by value, so it remains usable after this function
// has returned.
template <class T>
Field<T> plainNumber(const char* key, double T::*member) {
    return customField<T>(
        key, [](T&, const QJsonValue&, const FieldSpec&, const ReadContext&) { return true; },
        [member](const T& r, const FieldSpec&, const WriteContext& c) { return records::writeNumber(r.*member, c); },
        [](const T&) { return false; });
}

// Integrated tax has no key of its own here, but it is still contained in the total tax amount.
// For such a sale the two half-tax keys are written as 0.
const FieldList<HsnSummaryModel>& rowFields() {
    using M = HsnSummaryModel;
    // clang-format off
    static const FieldList<M> list{
        field("hsn", &M::hsn).writeOnly(),
        field("type", &M::type).writeOnly(),
        plainNumber("totalQuantity", &M::totalQuantity).writeOnly(),
        plainNumber("totalTaxableAmount", &M::totalTaxableAmount).writeOnly(),
        plainNumber("taxRate", &M::taxRate).writeOnly(),
        plainNumber("totalCGST", &M::totalCGST).writeOnly(),
        plainNumber("totalSGST", &M::totalSGST).writeOnly(),
        plainNumber("totalTaxAmount", &M::totalTaxAmount).writeOnly(),
        plainNumber("finalAmount", &M::finalAmount).writeOnly(),
    };
    // clang-format on
    return list;
}

// Adds in whole 1/10,000 units so that long sums don't drift: 0.1 + 0.2 becomes 1000 + 2000 units
// and gives 0.3.
double sum4(double a, double b) {
    return static_cast<double>(money::toUnits4(a) + money::toUnits4(b)) / 10000.0;
}

// Turns an unset text into an empty one, so a single isEmpty test covers both cases in the code
// below.
QString text(const std::optional<QString>& v) {
    return v.value_or(QString());
}

// Takes the amounts from the line, the code and rate from its product, and the rest from the sale.
// A quantity of 3 at 100 before tax and a rate of 18 gives a taxable 300 and a tax of 54, split as
// 27 and 27 for "LGST".
HsnSummaryModel lineRow(const SaleModel& sale, const sale_model::ItemLine& line) {
    HsnSummaryModel row;
    const ProductModel* product = line.product.get();
    const QString code = product ? text(product->taxId) : QString();
    const QString type = product ? text(product->type) : QString();
    row.hsn = code.isEmpty() ? QStringLiteral("Missing") : code;
    row.type = type.isEmpty() ? QStringLiteral("N/A") : type;
    const double q = money::finiteOrZero(line.quantity.value_or(0.0));
    // A line without a product or tax scheme gets rate 0, and so no tax; the summary then groups
    // it under that rate.
    const double r =
        (product && product->taxScheme) ? money::finiteOrZero(product->taxScheme->value.value_or(0.0)) : 0.0;
    const double t = money::round4(line.unitPriceExcTax.value_or(0.0) * q);
    const double x = money::round4(t * r / 100.0);
    row.totalQuantity = q;
    row.totalTaxableAmount = t;
    row.taxRate = r;
    row.totalTaxAmount = x;
    // Comes from the price including tax, not from taxable amount plus tax, so the two can differ
    // slightly through rounding.
    row.finalAmount = money::round4(line.unitPriceIncTax.value_or(0.0) * q);
    const QString gstType = text(sale.gstType);
    if (gstType == QLatin1String("LGST")) {
        row.totalCGST = money::round4(x / 2.0);
        // Taking the remainder matters when the tax is an odd number of units: 0.0003 can't be
        // halved at 4 places, and rounding both halves alike would miss the total.
        row.totalSGST = money::round4(x - row.totalCGST);  // the halves add up to the whole tax
    } else if (gstType == QLatin1String("IGST")) {
        row.totalIGST = x;
    }
    row.voucherNo = text(sale.invoiceNo);
    row.date = sale.saleDate;
    if (sale.customer) {
        row.partyName = text(sale.customer->name);
        row.partyGstin = text(sale.customer->gstin);
        const account_model::Address* a = sale.customer->address.get();
        row.stateOfSupply = (a ? text(a->state) : QString()) + QStringLiteral(" (") +
                            (a ? text(a->stateCode) : QString()) + QStringLiteral(")");
    } else {
        // Same text as for a customer without an address, so the column has one form for an
        // unknown state.
        row.stateOfSupply = QStringLiteral(" ()");
    }
    QStringList names;
    if (sale.paymentLines) {
        for (const TransactionModel& p : *sale.paymentLines) names << text(p.name);
    }
    row.payments = names.join(QStringLiteral(", "));
    return row;
}

}  // namespace

KEMORA_RECORD_IMPL(HsnSummaryModel, rowFields)

bool takesPartInHsnReport(const SaleModel& sale) {
    if (!sale.taxData) return false;
    const QString treatment = text(sale.taxData->taxTreatment);
    // Decided before the tax mode is looked at, so the mode matters only for "LGST" sales.
    if (treatment == QLatin1String("IGST")) return true;
    return text(sale.taxData->taxMode) == QLatin1String("GST") && treatment == QLatin1String("LGST");
}

QList<HsnSummaryModel> hsnLineRows(const QList<SaleModel>& sales) {
    QList<HsnSummaryModel> rows;
    for (const SaleModel& sale : sales) {
        // The test for item lines must come before the loop below, which dereferences them.
        if (!takesPartInHsnReport(sale) || !sale.itemLines) continue;
        for (const sale_model::ItemLine& line : *sale.itemLines) rows.append(lineRow(sale, line));
    }
    return rows;
}

QList<HsnSummaryModel> hsnSummaryRows(const QList<SaleModel>& sales) {
    QList<HsnSummaryModel> rows;
    // Holds row positions rather than pointers, because appending to the list may move its rows in
    // memory.
    QHash<QPair<QString, qint64>, qsizetype> index;  // (code, rate in 1/10,000) → row
    for (const HsnSummaryModel& line : hsnLineRows(sales)) {
        // The code can be dereferenced because lineRow always sets one. The rate is turned into
        // whole units so that equal rates with tiny floating-point differences share a row.
        const QPair<QString, qint64> key{*line.hsn, money::toUnits4(line.taxRate)};
        const auto found = index.constFind(key);
        if (found == index.constEnd()) {
            // Only the key, the type and the summed figures are copied. Voucher, party, date and
            // payments stay empty, as a row can cover many sales. The type is that of the first
            // line; later lines don't change it.
            HsnSummaryModel row;
            row.hsn = line.hsn;
            row.type = line.type;
            row.taxRate = line.taxRate;
            row.totalQuantity = line.totalQuantity;
            row.totalTaxableAmount = line.totalTaxableAmount;
            row.totalCGST = line.totalCGST;
            row.totalSGST = line.totalSGST;
            row.totalIGST = line.totalIGST;
            row.totalTaxAmount = line.totalTaxAmount;
            row.finalAmount = line.finalAmount;
            // Must run before the append: the current size is the position the new row is about to
            // take.
            index.insert(key, rows.size());
            rows.append(row);
            continue;
        }
        HsnSummaryModel& row = rows[*found];
        row.totalQuantity = sum4(row.totalQuantity, line.totalQuantity);
        row.totalTaxableAmount = sum4(row.totalTaxableAmount, line.totalTaxableAmount);
        row.totalCGST = sum4(row.totalCGST, line.totalCGST);
        row.totalSGST = sum4(row.totalSGST, line.totalSGST);
        row.totalIGST = sum4(row.totalIGST, line.totalIGST);
        row.totalTaxAmount = sum4(row.totalTaxAmount, line.totalTaxAmount);
        row.finalAmount = sum4(row.finalAmount, line.finalAmount);
    }
    return rows;
}

}  // namespace kemora::hsn_summary_model
