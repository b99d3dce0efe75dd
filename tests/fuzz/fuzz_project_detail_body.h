// The body shared by the project detail fuzzer and its corpus replay test. An input is the "data" of
// a project's report answer, read as the detail page reads it; the totals are then worked out for
// every project the entries name (and for one they do not). Beyond not crashing: a list that came is
// there and one that did not is not; no entry or summary is lost or made up; the entries are sorted
// (dated ones first, by date, the rest after); each total is the sum of its entries' shares, counted
// here on its own and wide enough never to overflow; an amount's text reads back to its units.
#pragma once

#include "app/data/models/money.h"
#include "app/modules/projects/project_detail/controllers/project_report_answer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

[[noreturn]] inline void projectFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "project detail: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// The totals summed without a bound: what projectTotals must give.
struct WideTotals {
    __int128 sales = 0, saleReturns = 0, expensePurchases = 0, expensePurchaseReturns = 0, payments = 0, receipts = 0;
};

inline WideTotals wideTotals(const QList<LedgerAioItemModel>& entries, const QString& projectId) {
    WideTotals t;
    for (const LedgerAioItemModel& e : entries) {
        __int128 share = 0;
        for (const auto& line : e.projectLines)
            if (line.projectId && *line.projectId == projectId) share += money::toUnits4(line.amount.value_or(0));
        const QString type = e.type.value_or(QString()).toLower(), ref = e.refType.value_or(QString()).toLower();
        if (type == QLatin1String("sale") && ref == QLatin1String("sales")) t.sales += share;
        if (type == QLatin1String("sale") && ref == QLatin1String("return")) t.saleReturns += share;
        if (type == QLatin1String("purchase") && ref == QLatin1String("purchase")) t.expensePurchases += share;
        if (type == QLatin1String("purchase") && ref == QLatin1String("return")) t.expensePurchaseReturns += share;
        if (ref == QLatin1String("payment")) t.payments += share;
        if (ref == QLatin1String("receipt")) t.receipts += share;
    }
    return t;
}

inline void checkUnitsText(qint64 units) {
    const QString text = project_report_model::unitsText(units);
    bool ok = false;
    const double back = text.toDouble(&ok);
    // Two places of the 1/10,000 units: the text is within half a hundredth of the amount.
    if (!ok || std::fabs(back - project_report_model::unitsToAmount(units)) > 0.005 + 1e-9 * std::fabs(back))
        projectFail("an amount's text that reads back otherwise", text);
}

inline void feedProjectReport(const QByteArray& data) {
    const QJsonDocument document = QJsonDocument::fromJson(data);
    const QJsonObject o = document.object();
    const project_detail::ProjectReportAnswer r =
        project_detail::readProjectReport(document.isObject() ? QJsonValue(o) : QJsonValue());
    const auto given = [&](const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        return document.isObject() && !v.isUndefined() && !v.isNull();
    };
    const auto objects = [&](const char* key) {
        qsizetype n = 0;
        for (const QJsonValue& v : o.value(QLatin1String(key)).toArray()) n += v.isObject();
        return n;
    };
    if (r.entries.has_value() != given("aioData") || r.summaries.has_value() != given("accountWiseSummary"))
        projectFail("a list taken that did not come, or dropped that did");
    if (r.entries && r.entries->size() != objects("aioData"))
        projectFail("an entry lost or made up", QString::number(r.entries->size()));
    if (r.summaries && r.summaries->size() != objects("accountWiseSummary")) projectFail("a summary lost or made up");
    if (!r.entries) return;
    const QList<LedgerAioItemModel>& entries = *r.entries;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const auto& a = entries.at(i - 1).date;
        const auto& b = entries.at(i).date;
        const bool aDated = a && a->isValid(), bDated = b && b->isValid();
        if ((!aDated && bDated) || (aDated && bDated && *b < *a)) projectFail("entries out of date order");
    }
    QSet<QString> projects{QStringLiteral("no-such-project")};
    for (const LedgerAioItemModel& e : entries)
        for (const auto& line : e.projectLines)
            if (line.projectId) projects.insert(*line.projectId);
    for (const QString& id : projects) {
        const project_report_model::ProjectTotals t = project_report_model::projectTotals(entries, id);
        const WideTotals w = wideTotals(entries, id);
        if (t.sales != w.sales || t.saleReturns != w.saleReturns || t.expensePurchases != w.expensePurchases ||
            t.expensePurchaseReturns != w.expensePurchaseReturns || t.payments != w.payments ||
            t.receipts != w.receipts)
            projectFail("a total that is not the sum of its entries", id);
        for (const qint64 units : {t.sales, t.due(), t.grossProfit()}) checkUnitsText(units);
    }
    for (const LedgerAioItemModel& e : entries) {
        const QColor c = project_report_model::entryColor(e);
        if (c != project_report_model::kMoneyGreen && c != project_report_model::kMoneyOrange && c != QColor(Qt::black))
            projectFail("an entry of a colour of its own");
    }
}

}  // namespace kemora::fuzz
