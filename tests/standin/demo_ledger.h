// What a saved document moves besides itself, as the server books it: its journal lines on the
// account balances and its stock per product, location and batch, each by the books' one rule for its
// kind (demo_books.h); its dues; and the dashboard's figures, computed from what the store holds.
#pragma once

#include "demo_accounts.h"
#include "demo_books.h"
#include "demo_catalogue.h"
#include "demo_dashboard.h"
#include "demo_expense_purchase.h"
#include "demo_stock.h"
#include "demo_vouchers.h"
#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace standin {

class DemoLedger {
public:
    DemoLedger(DocumentStore& store, DemoCatalogue& catalogue, DemoAccounts& accounts, DemoBooks& books)
        : m_store(store), m_catalogue(catalogue), m_accounts(accounts), m_books(books) {
        // A payment line names its accounts, as the server fills them in.
        store.onKeep([this](const QString& kind, QJsonObject& d) {
            // A return tied to its document: its reference and its refund (demo_books.h).
            if ((kind == "sale" || kind == "purchase" || kind == "expensePurchase") && DemoBooks::isReturn(kind, d))
                m_books.completeReturn(kind, d);
            QJsonArray payments = d.value("paymentLines").toArray();
            for (qsizetype i = 0; i < payments.size(); ++i) {
                QJsonObject p = payments.at(i).toObject();
                for (const char* side : {"from", "to"}) {
                    const QJsonObject named = m_accounts.account(idOf(p.value(side)));
                    if (!named.isEmpty())
                        p.insert(side, QJsonObject{{"_id", named.value("_id")},
                                                   {"name", named.value("name")},
                                                   {"type", named.value("type")}});
                }
                if (!p.contains("date")) p.insert("date", d.value("createdAt"));
                payments.replace(i, p);
            }
            if (!payments.isEmpty()) d.insert("paymentLines", payments);
            // A purchase is not a return unless it says so; its lines name their products whole, as
            // the server fills in a product named by its id or SKU.
            if (kind == "purchase" || kind == "expensePurchase") {
                if (!d.contains("isPurchaseReturn")) d.insert("isPurchaseReturn", false);
                QJsonArray lines = d.value("itemLines").toArray();
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    QJsonObject line = lines.at(i).toObject();
                    const QJsonObject named = line.value("product").toObject();
                    QJsonObject whole = productNamed(named.value("_id").toString(), named.value("sku").toString(),
                                                     kind == "expensePurchase");
                    if (whole.isEmpty()) continue;
                    for (auto it = named.begin(); it != named.end(); ++it) whole.insert(it.key(), it.value());
                    line.insert("product", whole);
                    lines.replace(i, line);
                }
                if (!lines.isEmpty()) d.insert("itemLines", lines);
            }
            // What it still owes, from what was paid with it, what settlements and its returns took off.
            if (kind == "sale" || kind == "purchase" || kind == "expensePurchase") m_books.completeDues(kind, d);
            // A purchased batch without an id is a new batch of its product: it gets one, so it can
            // be chosen from then on.
            if ((kind != "purchase" && kind != "expensePurchase") || !d.value("itemLines").isArray()) return;
            QJsonArray lines = d.value("itemLines").toArray();
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QJsonObject line = lines.at(i).toObject();
                if (!line.value("variations").isArray()) continue;
                QJsonArray batches = line.value("variations").toArray();
                for (qsizetype b = 0; b < batches.size(); ++b) {
                    QJsonObject batch = batches.at(b).toObject();
                    if (!batch.value("_id").toString().isEmpty()) continue;
                    batch.insert("_id",
                                 QStringLiteral("%1-b%2-%3").arg(d.value("_id").toString()).arg(i + 1).arg(b + 1));
                    batches.replace(b, batch);
                }
                line.insert("variations", batches);
                lines.replace(i, line);
            }
            d.insert("itemLines", lines);
        });
        store.onChange([this](const QString& kind, const QJsonObject* before, const QJsonObject* after) {
            if (before) book(kind, *before, -1);
            if (after) book(kind, *after, +1);
            // A return saved, edited or deleted changes what its document owes: kept again, it
            // completes its due and its returns.
            if (kind != "sale" && kind != "purchase" && kind != "expensePurchase") return;
            QStringList documents;
            for (const QJsonObject* d : {before, after})
                if (d && !DemoBooks::ogOf(kind, *d).isEmpty() && !documents.contains(DemoBooks::ogOf(kind, *d)))
                    documents << DemoBooks::ogOf(kind, *d);
            for (const QString& og : documents)
                if (const std::optional<QJsonObject> d = m_store.find(kind, og)) m_store.replace(kind, og, *d);
        });
    }

    // The seeded sales, purchases and expense purchases with their dues and returns completed by the
    // same rules as a saved one (their entries stay as they are, so nothing is booked again).
    void completeSeeds() {
        for (const char* kind : {"sale", "purchase", "expensePurchase"}) {
            if (!m_store.has(kind)) continue;
            for (const QJsonObject& d : QList<QJsonObject>(m_store.all(kind))) {
                QJsonObject done = d;
                m_books.completeDues(kind, done);
                if (done != d) m_store.amendSeed(kind, d.value("_id").toString(), done);
            }
        }
    }

    // The stock of a product at a location (all locations when none is given).
    double stockOf(const QString& product, const QString& location = {}) const {
        if (!location.isEmpty()) return m_moved.value(product + QLatin1Char('@') + location);
        double sum = 0;
        for (auto it = m_moved.cbegin(); it != m_moved.cend(); ++it)
            if (it.key().startsWith(product + QLatin1Char('@'))) sum += it.value();
        return sum;
    }

    // The dashboard's report of a location for the seven days ending on `today`, every figure worked
    // out from what the store holds: the day's sales and purchases with their dues, the week's sales,
    // top customers and products, what was paid into and out of cash and bank that day, the dues still
    // owed either way, the day's expenses (its expense purchases, by item) and its profit.
    QJsonObject dashboard(const QString& location, const QDate& today) const {
        QJsonObject report = demoDashboardReport(location, today);
        const auto dayOf = [](const QJsonObject& d, const char* field) {
            return QDateTime::fromString(d.value(field).toString(), Qt::ISODate).toLocalTime().date();
        };
        double sales = 0, salesDue = 0, purchases = 0, purchasesDue = 0;
        QMap<QDate, double> week;
        QHash<QString, QJsonObject> customers, products;
        for (const QJsonObject& s : m_store.all("sale")) {
            if (idOf(s.value("location")) != location || s.value("isSaleReturn").toBool()) continue;
            const QDate day = dayOf(s, "saleDate");
            if (day > today || day <= today.addDays(-7)) continue;
            const double total = s.value("finalTotal").toDouble();
            week[day] += total;
            if (day == today) {
                sales += total;
                salesDue += s.value("dueAmount").toDouble();
            }
            const QJsonObject c = s.value("customer").toObject();
            if (!idOf(c).isEmpty()) {
                QJsonObject& top = customers[idOf(c)];
                top = {{"_id", idOf(c)},
                       {"name", c.value("name")},
                       {"phone", c.value("phone").toVariant().toLongLong()},
                       {"totalAmount", top.value("totalAmount").toDouble() + total}};
            }
            for (const QJsonValue& l : s.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                const QJsonObject p = line.value("product").toObject();
                QJsonObject& top = products[idOf(line.value("product"))];
                const double qty = line.value("quantity").toDouble();
                top = {{"_id", idOf(line.value("product"))},
                       {"productName", p.value("name")},
                       {"sku", p.value("sku")},
                       {"quantity", top.value("quantity").toDouble() + qty},
                       {"totalAmount",
                        top.value("totalAmount").toDouble() + qty * line.value("unit_price_inc_tax").toDouble()}};
            }
        }
        for (const QJsonObject& p : m_store.all("purchase")) {
            if (idOf(p.value("location")) != location || p.value("isPurchaseReturn").toBool() ||
                dayOf(p, "purchaseDate") != today)
                continue;
            purchases += p.value("finalTotal").toDouble();
            purchasesDue += p.value("dueAmount").toDouble();
        }
        QJsonArray days;
        for (int i = 6; i >= 0; --i)
            days.append(QJsonObject{{"date", today.addDays(-i).toString("yyyy-MM-dd")},
                                    {"sales", week.value(today.addDays(-i))}});
        report["totalSales"] = QJsonObject{{"sales", sales}, {"dues", QString::number(salesDue)}};
        report["totalPurchases"] = QJsonObject{{"purchases", purchases}, {"dues", purchasesDue}};
        report["sevenDaysSalesReport"] = days;
        QJsonObject flow = report.value("revenueFlow").toObject();
        flow["currentCashBalance"] = m_accounts.balanceOf(location, "Cash-in-hand");
        flow["currentBankBalance"] = m_accounts.balanceOf(location, "Bank Accounts");
        const Flow day = flowOf(location, today);
        flow["totalCashDr"] = day.cashIn;
        flow["totalBankDr"] = day.bankIn;
        flow["totalCashCr"] = day.cashOut;
        flow["totalBankCr"] = day.bankOut;
        flow["totalReceivableAmount"] = day.receivable;
        flow["totalPayableAmount"] = day.payable;
        // The profits are the profit and loss statement's (main.cpp asks DemoStatements for them).
        QJsonArray expenseLines;
        for (auto it = day.expenseByItem.cbegin(); it != day.expenseByItem.cend(); ++it) {
            const double paid = it.value().second;
            expenseLines.append(
                QJsonObject{{"toAccount", it.key()},
                            {"toAccountName", it.value().first},
                            {"totalPayments", paid},
                            {"percentage", day.expenses > 0 ? std::round(paid / day.expenses * 10000) / 100 : 0.0}});
        }
        flow["expenseLines"] = expenseLines;
        report["revenueFlow"] = flow;
        report["sevenDaysTopData"] =
            QJsonObject{{"topCustomers", topThree(customers)}, {"topProducts", topThree(products)}};
        return report;
    }

private:
    // One day's money at a location, from the kept documents.
    struct Flow {
        double cashIn = 0, bankIn = 0, cashOut = 0, bankOut = 0;
        double receivable = 0, payable = 0;  // every due still open, whatever its day
        double expenses = 0;
        QMap<QString, std::pair<QString, double>> expenseByItem;  // item id → its name, what it cost
    };

    Flow flowOf(const QString& location, const QDate& today) const {
        Flow f;
        const auto dayOf = [](const QJsonValue& when) {
            return QDateTime::fromString(when.toString(), Qt::ISODate).toLocalTime().date();
        };
        // The money of the day: every line the books posted that day to a cash or bank account of the
        // location (the documents' payments and refunds, payment, receipt and journal vouchers, the
        // expense vouchers), so the figures follow the day book.
        for (const JournalEntry& e : m_books.entries()) {
            if (e.location != location || e.date.toLocalTime().date() != today) continue;
            for (const JournalLine& l : e.lines) {
                const QString type = m_accounts.account(l.account).value("type").toString();
                if (type == "Cash-in-hand") {
                    f.cashIn += l.debit;
                    f.cashOut += l.credit;
                } else if (type == "Bank Accounts") {
                    f.bankIn += l.debit;
                    f.bankOut += l.credit;
                }
            }
        }
        for (const QJsonObject& s : m_store.all("sale")) {
            if (idOf(s.value("location")) != location) continue;
            const bool isReturn = s.value("isSaleReturn").toBool();
            if (!isReturn) f.receivable += s.value("dueAmount").toDouble();
        }
        for (const char* kind : {"purchase", "expensePurchase"})
            for (const QJsonObject& p : m_store.all(kind)) {
                if (idOf(p.value("location")) != location) continue;
                if (p.value("isPurchaseReturn").toBool()) continue;
                f.payable += p.value("dueAmount").toDouble();
                if (QLatin1String(kind) != QLatin1String("expensePurchase") || dayOf(p.value("purchaseDate")) != today)
                    continue;
                for (const QJsonValue& l : p.value("itemLines").toArray()) {
                    const QJsonObject line = l.toObject();
                    const QJsonObject item = line.value("product").toObject();
                    const double cost = quantityOf(line) * line.value("unit_price_inc_tax").toDouble();
                    auto& [name, paid] = f.expenseByItem[idOf(line.value("product"))];
                    name = item.value("name").toString();
                    paid += cost;
                    f.expenses += cost;
                }
            }
        return f;
    }

    // A product of the catalogue (or an expense item) by its id, else by its SKU; empty when none.
    QJsonObject productNamed(const QString& id, const QString& sku, bool expense) const {
        if (id.isEmpty() && sku.isEmpty()) return {};
        const QJsonArray all = expense ? DemoExpensePurchase::products() : m_catalogue.products();
        for (const QJsonValue& v : all) {
            const QJsonObject p = v.toObject();
            if ((!id.isEmpty() && p.value("_id").toString() == id) ||
                (id.isEmpty() && p.value("sku").toString() == sku)) {
                QJsonObject whole = p;
                whole.remove("variationLines");  // a line names its batches itself
                return whole;
            }
        }
        return {};
    }

    static QString idOf(const QJsonValue& v) {
        return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
    }

    static QJsonArray topThree(const QHash<QString, QJsonObject>& all) {
        QList<QJsonObject> list = all.values();
        std::sort(list.begin(), list.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value("totalAmount").toDouble() > b.value("totalAmount").toDouble();
        });
        QJsonArray out;
        for (qsizetype i = 0; i < list.size() && i < 3; ++i) out.append(list.at(i));
        return out;
    }

    // Books a document in (`sign` +1) or out (-1, when it is edited or deleted): its journal lines
    // and its stock moves, by the books' one rule for its kind (demo_books.h).
    void book(const QString& kind, const QJsonObject& d, int sign) {
        for (const JournalEntry& e : m_books.entriesOf(kind, d))
            for (const JournalLine& l : e.lines) moveAccount(l.account, e.location, sign * l.net());
        for (const StockMove& m : DemoBooks::stockMovesOf(kind, d))
            moveStock(m.product, m.batch, m.location, sign * m.quantity);
    }

    static double quantityOf(const QJsonObject& line) {
        return line.contains("qty") ? line.value("qty").toDouble() : line.value("quantity").toDouble();
    }

    void moveAccount(const QString& id, const QString& location, double amount) {
        if (!id.isEmpty() && amount != 0) m_accounts.move(id, location, amount);
    }

    // The product's stock and its line's (the batch) at the location: the batch named when it stands
    // there, else the product's first line there. A batch the product does not have yet becomes a
    // line of it (with the batch's prices); a location without a line of the product gets one (with
    // the prices of the batch named, or of the product's first line), so the lines always sum to the
    // product's stock.
    void moveStock(const QString& product, const QJsonObject& batch, const QString& location, double amount) {
        if (product.isEmpty() || amount == 0) return;
        m_moved[product + QLatin1Char('@') + location] += amount;
        const QString batchId = batch.value("_id").toString();
        const auto at = [](const QJsonObject& line) {
            return line.value("location").toString(QStringLiteral("l-kochi"));
        };
        for (const QJsonValue& v : m_catalogue.products()) {
            QJsonObject p = v.toObject();
            if (p.value("_id").toString() != product) continue;
            p["inStock"] = p.value("inStock").toDouble() + amount;
            QJsonArray lines = p.value("variationLines").toArray();
            qsizetype index = -1, named = -1;
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (!batchId.isEmpty() && lines.at(i).toObject().value("_id").toString() == batchId) named = i;
            if (named >= 0 && at(lines.at(named).toObject()) == location) index = named;
            for (qsizetype i = 0; i < lines.size() && index < 0; ++i)
                if (at(lines.at(i).toObject()) == location && (batchId.isEmpty() || named >= 0)) index = i;
            if (index >= 0) {
                QJsonObject line = lines.at(index).toObject();
                line["inStock"] = line.value("inStock").toDouble() + amount;
                lines.replace(index, line);
            } else {
                QJsonObject line = named >= 0                              ? lines.at(named).toObject()
                                   : !batchId.isEmpty() || lines.isEmpty() ? batch
                                                                           : lines.first().toObject();
                line.remove("purchaseQty");
                if (named >= 0 || batchId.isEmpty())
                    line["_id"] = QStringLiteral("%1@%2").arg(line.value("_id").toString(product), location);
                line["location"] = location;
                line["inStock"] = amount;
                lines.append(line);
            }
            p["variationLines"] = lines;
            m_catalogue.replaceProduct(product, p);
            return;
        }
    }

    DocumentStore& m_store;
    DemoCatalogue& m_catalogue;
    DemoAccounts& m_accounts;
    DemoBooks& m_books;
    QHash<QString, double> m_moved;  // "<product>@<location>" → stock moved this run
};

}  // namespace standin
