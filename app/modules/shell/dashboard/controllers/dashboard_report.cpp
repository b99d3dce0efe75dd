/*
 * Turns the dashboard's JSON answer into plain structs, writes the records back to JSON, and
 * derives the sales chart's points, scale and labels. DashboardReport::fromJson walks the sections
 * of the answer, reads single figures through dashboardNumber and lists through listOf, which
 * calls each record's own fromJson. The records use key tables shared by reading and writing.
 * Parsing never reports failure: an absent section reads as an empty object, which gives zeros and
 * empty lists. The sales_graph functions work on the day objects just as the report keeps them.
 */
#include "app/modules/shell/dashboard/controllers/dashboard_report.h"

#include <QDate>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kemora {

namespace {

// Empty when the key is missing, null or of another kind; an empty string still counts as a value.
std::optional<QString> text(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}
// Stricter than dashboardNumber: the text "12" gives no value here, but 12 there.
std::optional<double> number(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}
// A whole number; a fraction or a text is not one.
std::optional<qint64> whole(const QJsonObject& o, const char* key) {
    const std::optional<double> d = number(o, key);
    // The range is checked before the cast, since converting a double too large for qint64 is
    // undefined. The limit also stays below 2^53 (about 9.007e15), up to which a double holds
    // every whole number exactly. So 12.0 gives 12, while 12.5 gives nothing.
    if (!d || std::trunc(*d) != *d || std::abs(*d) > 9.0e15) return std::nullopt;
    return qint64(*d);
}
// The caller names T, the type handed to JSON: whole numbers go out as double, which is exact for
// any value that whole() accepted.
template <class T, class V>
void put(QJsonObject& o, const char* key, const std::optional<V>& v) {
    if (v) o.insert(QLatin1String(key), T(*v));
}
// A record's keys, each named once for both ways: a text, a whole number (written as a JSON number)
// or a number. A key read as the wrong kind leaves its member empty; an empty member is not written.
template <class R>
struct RecordKeys {
    // The keys are bare pointers, so they must be string literals or otherwise outlive the table.
    std::vector<std::pair<const char*, std::optional<QString> R::*>> texts;
    std::vector<std::pair<const char*, std::optional<qint64> R::*>> wholes;
    std::vector<std::pair<const char*, std::optional<double> R::*>> numbers;

    // Assigns every listed member, so a key missing from the JSON also clears a value the record
    // held before.
    void read(R& r, const QJsonObject& json) const {
        for (const auto& [key, member] : texts) r.*member = text(json, key);
        for (const auto& [key, member] : wholes) r.*member = whole(json, key);
        for (const auto& [key, member] : numbers) r.*member = number(json, key);
    }
    void write(const R& r, QJsonObject& o) const {
        for (const auto& [key, member] : texts) put<QString>(o, key, r.*member);
        for (const auto& [key, member] : wholes) put<double>(o, key, r.*member);
        for (const auto& [key, member] : numbers) put<double>(o, key, r.*member);
    }
};

// These tables are filled during static initialisation, so no static initialiser in another source
// file may parse or write a record. A key added here takes effect in both directions.
const RecordKeys<TopProduct> kTopProductKeys{
    .texts = {{"_id", &TopProduct::id}, {"productName", &TopProduct::productName}, {"sku", &TopProduct::sku}},
    .wholes = {{"quantity", &TopProduct::quantity}, {"totalAmount", &TopProduct::totalAmount}}};
const RecordKeys<TopCustomer> kTopCustomerKeys{.texts = {{"_id", &TopCustomer::id}, {"name", &TopCustomer::name}},
                                               .wholes = {{"phone", &TopCustomer::phone}},
                                               .numbers = {{"totalAmount", &TopCustomer::totalAmount}}};
// The line's colour has no key on purpose of comparison: the controller compares lines by toJson,
// and a fresh line has not been given its colour yet, so listing it would make unchanged lines
// look different.
const RecordKeys<ExpenseLine> kExpenseLineKeys{
    .texts = {{"toAccount", &ExpenseLine::toAccount}, {"toAccountName", &ExpenseLine::toAccountName}},
    .numbers = {{"totalPayments", &ExpenseLine::totalPayments}, {"percentage", &ExpenseLine::percentage}}};

// A value that is not an array gives an empty list. Items that are not objects are skipped, so the
// result can be shorter than the array, in the same order.
template <class R>
QList<R> listOf(const QJsonValue& value) {
    QList<R> out;
    for (const QJsonValue& item : value.toArray())
        if (item.isObject()) out.append(R::fromJson(item.toObject()));
    return out;
}
template <class R>
QList<R> listFromText(const QByteArray& text) {
    // Invalid JSON and a top-level object both end as an empty list, which the caller cannot tell
    // from an empty array.
    return listOf<R>(QJsonDocument::fromJson(text).array());
}

}  // namespace

TopProduct TopProduct::fromJson(const QJsonObject& json) {
    TopProduct p;
    kTopProductKeys.read(p, json);
    for (const QJsonValue& v : json.value(QLatin1String("image")).toArray())
        if (v.isString()) p.image.append(v.toString());
    return p;
}

QJsonObject TopProduct::toJson() const {
    QJsonObject o;
    kTopProductKeys.write(*this, o);
    // Written even when empty, unlike the table's members, so a record read without images goes
    // out with an empty array.
    o.insert(QLatin1String("image"), QJsonArray::fromStringList(image));
    return o;
}

TopCustomer TopCustomer::fromJson(const QJsonObject& json) {
    TopCustomer c;
    kTopCustomerKeys.read(c, json);
    return c;
}

QJsonObject TopCustomer::toJson() const {
    QJsonObject o;
    kTopCustomerKeys.write(*this, o);
    return o;
}

ExpenseLine ExpenseLine::fromJson(const QJsonObject& json) {
    ExpenseLine e;
    kExpenseLineKeys.read(e, json);
    return e;
}

QJsonObject ExpenseLine::toJson() const {
    QJsonObject o;
    kExpenseLineKeys.write(*this, o);
    return o;
}

QList<TopProduct> topProductFromJson(const QByteArray& text) {
    return listFromText<TopProduct>(text);
}
QList<TopCustomer> topCustomerFromJson(const QByteArray& text) {
    return listFromText<TopCustomer>(text);
}
QList<ExpenseLine> expenseLinesFromJson(const QByteArray& text) {
    return listFromText<ExpenseLine>(text);
}

DashboardReport DashboardReport::fromJson(const QJsonObject& data) {
    auto figure = [](const QJsonObject& o, const char* key) { return dashboardNumber(o.value(QLatin1String(key))); };
    DashboardReport r;
    const QJsonObject sales = data.value(QLatin1String("totalSales")).toObject();
    const QJsonObject purchases = data.value(QLatin1String("totalPurchases")).toObject();
    r.salesAmount = figure(sales, "sales");
    r.salesDues = figure(sales, "dues");
    r.purchasesAmount = figure(purchases, "purchases");
    r.purchasesDues = figure(purchases, "dues");
    // The days stay raw objects because the chart functions later read "date" and "sales" from
    // them.
    for (const QJsonValue& day : data.value(QLatin1String("sevenDaysSalesReport")).toArray())
        if (day.isObject()) r.sevenDaysSalesReport.append(day.toObject());
    const QJsonObject flow = data.value(QLatin1String("revenueFlow")).toObject();
    r.totalCashDr = figure(flow, "totalCashDr");
    r.totalBankDr = figure(flow, "totalBankDr");
    r.totalCashCr = figure(flow, "totalCashCr");
    r.totalBankCr = figure(flow, "totalBankCr");
    r.currentCashBalance = figure(flow, "currentCashBalance");
    r.currentBankBalance = figure(flow, "currentBankBalance");
    r.totalPayableAmount = figure(flow, "totalPayableAmount");
    r.totalReceivableAmount = figure(flow, "totalReceivableAmount");
    r.grossProfit = figure(flow, "grossProfit");
    r.netProfit = figure(flow, "netProfit");
    r.expenseLines = listOf<ExpenseLine>(flow.value(QLatin1String("expenseLines")));
    const QJsonObject top = data.value(QLatin1String("sevenDaysTopData")).toObject();
    r.topCustomers = listOf<TopCustomer>(top.value(QLatin1String("topCustomers")));
    r.topProducts = listOf<TopProduct>(top.value(QLatin1String("topProducts")));
    return r;
}

// Accepts numbers and numeric text: " 12.5 " gives 12.5. Text such as "1,200" does not parse, so
// it is logged and gives 0. Null, a missing key or a boolean gives 0 without a log line.
double dashboardNumber(const QJsonValue& value) {
    if (value.isDouble()) return std::isfinite(value.toDouble()) ? value.toDouble() : 0.0;
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok && std::isfinite(d)) return d;
        // The value itself is a figure of the business, not a secret; it says what came.
        qInfo().noquote() << "Error parsing double value: " + value.toString().left(40);
    }
    return 0.0;
}

namespace sales_graph {

double axisTop(const QList<QJsonObject>& days) {
    // Starting at 1000 keeps the axis from collapsing when there are no sales: an empty week gives
    // 1000, days of 200 and 1500 give 1500.
    double top = 1000;
    for (const QJsonObject& day : days) top = std::max(top, dashboardNumber(day.value(QLatin1String("sales"))));
    return top;
}

// Positions count from 1, which dayLabel undoes: sales of 40, 0 and 75 become (1, 40), (2, 0) and
// (3, 75).
QList<QPointF> spots(const QList<QJsonObject>& days) {
    QList<QPointF> out;
    for (qsizetype i = 0; i < days.size(); ++i)
        out.append(QPointF(double(i + 1), dashboardNumber(days.at(i).value(QLatin1String("sales")))));
    return out;
}

// Smooths the line with a Catmull-Rom spline, which passes through every given point. Each segment
// yields 16 samples starting at its left point, and the last point is added after the loop, so 7
// points give 6 * 16 + 1 = 97. Fewer than three points come back unchanged.
QList<QPointF> curve(const QList<QPointF>& p) {
    if (p.size() < 3) return p;
    QList<QPointF> out;
    for (qsizetype i = 0; i + 1 < p.size(); ++i) {
        // The first and last segments lack an outer neighbour, so the end point itself stands in
        // for it.
        const QPointF p0 = p.at(std::max<qsizetype>(0, i - 1)), p1 = p.at(i), p2 = p.at(i + 1),
                      p3 = p.at(std::min<qsizetype>(p.size() - 1, i + 2));
        for (int step = 0; step < 16; ++step) {
            const double t = step / 16.0, t2 = t * t, t3 = t2 * t;
            const QPointF q = 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                                     (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
            // The spline can swing below zero between valid points: for 0, 0, 100 the middle of
            // the first segment comes to -6.25 and is raised to 0.
            out.append(QPointF(q.x(), std::max(0.0, q.y())));
        }
    }
    out.append(p.last());
    return out;
}

QString dayLabel(const QList<QJsonObject>& days, int v) {
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound.
    if (days.isEmpty()) return {};
    // Positions outside the week take the nearest day: with 7 days, 0 gives the first and 9 the
    // last.
    const int i = std::clamp(v - 1, 0, int(days.size()) - 1);
    const QDate d = QDate::fromString(days.at(i).value(QLatin1String("date")).toString(), QStringLiteral("yyyy-MM-dd"));
    // A missing date or one in another format gives an empty label.
    return d.isValid() ? d.toString(QStringLiteral("dd-MM")) : QString();
}

}  // namespace sales_graph

}  // namespace kemora
