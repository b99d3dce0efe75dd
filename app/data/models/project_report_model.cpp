/*
 * Works out a project's money totals from its ledger rows and supplies the order, text and colours
 * for showing them. Amounts become whole units of 1/10,000 before they are added, so projectTotals
 * sums integers, and unitsText or unitsToAmount turns a sum back for display. Totals and colours
 * both match the kinds of an entry through lowered, so letter case makes no difference to either.
 */
#include "app/data/models/project_report_model.h"

#include "app/data/models/money.h"
#include "app/data/models/record_fields.h"

#include <algorithm>
#include <cmath>

namespace kemora::project_report_model {

namespace {

const FieldList<AccountWiseSummaryModel>& accountSummaryFields() {
    using M = AccountWiseSummaryModel;
    static const FieldList<M> list{
        field("accountId", &M::accountId),
        field("accountName", &M::accountName),
        field("totalCreditAmount", &M::totalCreditAmount),
        field("totalDebitAmount", &M::totalDebitAmount),
        field("accountType", &M::accountType),
    };
    return list;
}

// An absent text becomes an empty one, which equals none of the kinds compared below.
QString lowered(const std::optional<QString>& text) {
    return text.value_or(QString()).toLower();
}

}  // namespace

KEMORA_RECORD_IMPL(AccountWiseSummaryModel, accountSummaryFields)

QList<AccountWiseSummaryModel> accountWiseSummaryModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<AccountWiseSummaryModel>(text, context);
}

qint64 projectShareUnits(const QList<ledger_aio_item_model::ProjectLine>& lines, const QString& projectId) {
    qint64 total = 0;
    // Each amount is converted before it is added: lines of 10.25 and 5 for the project give
    // 102500 + 50000 = 152500. A line without a project id matches nothing.
    for (const auto& line : lines)
        if (line.projectId && *line.projectId == projectId) total += money::toUnits4(line.amount.value_or(0));
    return total;
}

std::optional<double> firstProjectLineAmount(const QList<ledger_aio_item_model::ProjectLine>& lines,
                                             const QString& projectId) {
    // The first match ends the search, so later lines of the same project are not added, unlike in
    // projectShareUnits. A result of 0 can mean a line without an amount; nothing means no line
    // matched.
    for (const auto& line : lines)
        if (line.projectId && *line.projectId == projectId) return line.amount.value_or(0);
    return std::nullopt;
}

ProjectTotals projectTotals(const QList<LedgerAioItemModel>& entries, const QString& projectId) {
    ProjectTotals t;
    for (const LedgerAioItemModel& e : entries) {
        const QString type = lowered(e.type), refType = lowered(e.refType);
        const qint64 share = projectShareUnits(e.projectLines, projectId);
        // The six tests exclude one another, so an entry adds its share to at most one total.
        if (type == QLatin1String("sale") && refType == QLatin1String("sales")) t.sales += share;
        if (type == QLatin1String("sale") && refType == QLatin1String("return")) t.saleReturns += share;
        if (type == QLatin1String("purchase") && refType == QLatin1String("purchase")) t.expensePurchases += share;
        if (type == QLatin1String("purchase") && refType == QLatin1String("return")) t.expensePurchaseReturns += share;
        if (refType == QLatin1String("payment")) t.payments += share;
        if (refType == QLatin1String("receipt")) t.receipts += share;
    }
    return t;
}

double unitsToAmount(qint64 units) {
    return double(units) / 10000.0;
}

QString unitsText(qint64 units) {
    // Half away from zero at the hundredths, on the whole units: no binary noise can reach the text.
    const qint64 magnitude = units < 0 ? -units : units;
    // For -123450 units, (123450 + 50) / 100 gives 1235 cents and "-12.35"; -49 units give 0
    // cents, so the sign is left off.
    const qint64 cents = (magnitude + 50) / 100;
    const QString digits = QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    return units < 0 && cents != 0 ? QLatin1Char('-') + digits : digits;
}

QString plainDecimalText(double value) {
    // The bound keeps the cast to qint64 in range; larger whole numbers take the general format
    // below, which may use an exponent.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value)) + QStringLiteral(".0");
    return QString::number(value, 'g', 15);
}

void sortByDate(QList<LedgerAioItemModel>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const LedgerAioItemModel& a, const LedgerAioItemModel& b) {
        const bool aDated = a.date && a.date->isValid(), bDated = b.date && b.date->isValid();
        // Two undated entries compare as equal, which keeps the ordering strict and leaves them in
        // their given order.
        if (aDated != bDated) return aDated;
        return aDated && *a.date < *b.date;
    });
}

QColor entryColor(const LedgerAioItemModel& entry) {
    const QString refType = lowered(entry.refType);
    if (refType == QLatin1String("payment")) return kMoneyOrange;
    if (refType == QLatin1String("return")) return kMoneyGreen;
    if (refType == QLatin1String("purchase")) return kMoneyOrange;
    if (refType == QLatin1String("receipt")) return kMoneyGreen;
    return Qt::black;
}

}  // namespace kemora::project_report_model
