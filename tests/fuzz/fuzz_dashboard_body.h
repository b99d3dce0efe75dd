// The body shared by the dashboard fuzzer and its corpus replay test. An input is the "data" of
// today's report answer, read whole as the dashboard reads it, with the week's sales graph made from
// it; the same bytes are also read as the lists of best products, best customers and expense lines.
// Beyond not crashing: every figure is a finite number; no record of a list is lost or made up; a
// best product or customer written and read back is the same; the graph's scale is at least 1000 and
// above every day; its curve has its fixed number of points, each finite, never below 0, moving
// left to right; a day label is empty or "dd-MM".
#pragma once

#include "app/modules/shell/dashboard/controllers/dashboard_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

[[noreturn]] inline void dashboardFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "dashboard: %s %s\n", what, qPrintable(detail));
    std::abort();
}

inline qsizetype objectsIn(const QJsonValue& list) {
    qsizetype n = 0;
    for (const QJsonValue& v : list.toArray()) n += v.isObject();
    return n;
}

inline void checkGraph(const QList<QJsonObject>& days) {
    const double top = sales_graph::axisTop(days);
    const QList<QPointF> spots = sales_graph::spots(days);
    if (!std::isfinite(top) || top < 1000) dashboardFail("a scale under 1000", QString::number(top));
    if (spots.size() != days.size()) dashboardFail("a point lost or made up");
    for (qsizetype i = 0; i < spots.size(); ++i) {
        if (spots.at(i).x() != double(i + 1)) dashboardFail("a day out of its place");
        if (!std::isfinite(spots.at(i).y()) || spots.at(i).y() > top) dashboardFail("a day above the scale");
    }
    const QList<QPointF> curve = sales_graph::curve(spots);
    const qsizetype expected = spots.size() < 3 ? spots.size() : 16 * (spots.size() - 1) + 1;
    if (curve.size() != expected) dashboardFail("a curve of another length", QString::number(curve.size()));
    for (qsizetype i = 0; i < curve.size(); ++i) {
        const QPointF p = curve.at(i);
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) dashboardFail("a curve point that is no number");
        if (spots.size() >= 3 && p.y() < 0) dashboardFail("a curve below 0", QString::number(p.y()));
        if (i > 0 && p.x() < curve.at(i - 1).x()) dashboardFail("a curve going back");
    }
    for (int v = -1; v <= int(days.size()) + 1; ++v) {
        const QString label = sales_graph::dayLabel(days, v);
        if (label.isEmpty()) continue;
        if (label.size() != 5 || label.at(2) != u'-' || !label.at(0).isDigit() || !label.at(4).isDigit())
            dashboardFail("a day label that is no date", label);
    }
}

inline void feedDashboardReport(const QByteArray& data) {
    const QJsonDocument document = QJsonDocument::fromJson(data);
    const QJsonObject o = document.object();
    const DashboardReport r = DashboardReport::fromJson(o);
    for (const double figure : {r.salesAmount, r.salesDues, r.purchasesAmount, r.purchasesDues, r.totalCashDr,
                                r.totalBankDr, r.totalCashCr, r.totalBankCr, r.currentCashBalance, r.currentBankBalance,
                                r.totalPayableAmount, r.totalReceivableAmount, r.grossProfit, r.netProfit})
        if (!std::isfinite(figure)) dashboardFail("a figure that is no number");
    const QJsonObject flow = o.value(QLatin1String("revenueFlow")).toObject();
    const QJsonObject top = o.value(QLatin1String("sevenDaysTopData")).toObject();
    if (r.expenseLines.size() != objectsIn(flow.value(QLatin1String("expenseLines"))) ||
        r.topCustomers.size() != objectsIn(top.value(QLatin1String("topCustomers"))) ||
        r.topProducts.size() != objectsIn(top.value(QLatin1String("topProducts"))) ||
        r.sevenDaysSalesReport.size() != objectsIn(o.value(QLatin1String("sevenDaysSalesReport"))))
        dashboardFail("a record of a list lost or made up");
    for (const TopProduct& p : r.topProducts) {
        const TopProduct back = TopProduct::fromJson(p.toJson());
        if (back.id != p.id || back.productName != p.productName || back.sku != p.sku || back.quantity != p.quantity ||
            back.totalAmount != p.totalAmount || back.image != p.image)
            dashboardFail("a best product read back otherwise", p.productName.value_or(QString()));
    }
    for (const TopCustomer& c : r.topCustomers) {
        const TopCustomer back = TopCustomer::fromJson(c.toJson());
        if (back.id != c.id || back.name != c.name || back.phone != c.phone || back.totalAmount != c.totalAmount)
            dashboardFail("a best customer read back otherwise", c.name.value_or(QString()));
    }
    checkGraph(r.sevenDaysSalesReport);

    // The lists read from their own texts (a list kept as text).
    const qsizetype objects = objectsIn(document.array());
    if (topProductFromJson(data).size() != objects || topCustomerFromJson(data).size() != objects ||
        expenseLinesFromJson(data).size() != objects)
        dashboardFail("a list text read with records lost or made up");
}

}  // namespace kemora::fuzz
