// The stand-in keeps books a bookkeeper would sign, asked over loopback HTTP as the program asks:
// the seeded documents add up (taxable value + tax - discount + freight + round-off = total), every
// open bill is covered by its party's balance and nothing seeded is dated after the demo started; a
// return is set against the document it takes back and refunded from the account that document was
// paid with when it says it is paid (the cash book, the customer's ledger, the day book and the
// document's due follow); GST stands in its own accounts and the stock in Stock-in-hand at the stock
// report's value, a count's loss in its own account, and the dashboard's cash follows the day's
// documents. A whole business day (new products with opening stock, an inter-state sale, a split
// cash and bank sale with discount and freight, credit sales settled by a receipt allocated bill by
// bill, a partial return, a two-rate purchase and its return, an expense purchase, a payment, a
// journal and a count) moves the trial balance, the profit and loss, the balance sheet, GSTR-1 and
// the bill-wise dues by what a bookkeeper works out by hand.
#include "app/data/models/hsn_summary_model.h"
#include "app/data/models/sale_model.h"
#include "app/modules/reports/gstr1_report/controllers/gstr1_report_controller.h"
#include "tests/support/json_call.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>
#include <QUrl>
#include <array>
#include <cmath>

namespace tst_standin_books {

using namespace kemora;

namespace {

// Money compared to the paisa.
qint64 paise(double v) {
    return qRound64(v * 100);
}

QString idOf(const QJsonValue& v) {
    return v.isObject() ? v.toObject().value(QLatin1String("_id")).toString() : v.toString();
}
QString today() {
    return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
}
QString now() {
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

const QJsonObject kWalkIn{{"_id", "ac-walkin"}, {"name", "Walk-in Customer"}};
const QJsonObject kCochin{{"_id", "ac-cochin"}, {"name", "Cochin Textiles"}};
const QJsonObject kAsha{{"_id", "ac-asha"}, {"name", "Asha Traders"}};
const QJsonObject kCash{{"_id", "a-cash"}, {"name", "Cash"}};
const QJsonObject kBank{{"_id", "a-bank"}, {"name", "Federal Bank"}};
const QJsonObject kRent{{"_id", "ac-rent"}, {"name", "Shop Rent"}};
const QJsonObject kTea{{"_id", "p-tea"}, {"name", "Masala Tea 250g"}, {"sku", "SKU-1002"}};
const QJsonObject kTeaBatch{{"_id", "p-tea-line"}, {"location", "l-kochi"}};

}  // namespace

class TestStandinBooks : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    QNetworkAccessManager m_net;
    QString m_api, m_token;
    QDateTime m_started;

    std::pair<int, QJsonObject> send(const QByteArray& verb, const QString& path, const QJsonObject& body = {}) {
        return test::jsonSend(m_net, m_api, m_token, verb, path, body);
    }
    QJsonValue data(const QString& path) { return send("GET", path).second.value(QLatin1String("data")); }
    QJsonArray docs(const QString& path) { return data(path).toObject().value(QLatin1String("docs")).toArray(); }
    // A document saved: what the stand-in kept; empty (with a warning) when refused.
    QJsonObject saved(const QString& path, const QJsonObject& body) {
        const auto [status, answer] = send("POST", path, body);
        if (status / 100 != 2 || !answer.value(QLatin1String("success")).toBool()) {
            qWarning("%s refused: %d %s", qPrintable(path), status,
                     QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
            return {};
        }
        return answer.value(QLatin1String("data")).toObject();
    }
    double balanceOf(const QString& account) {
        return data(QStringLiteral("accounts/detail?id=") + account)
            .toObject()
            .value(QLatin1String("balance"))
            .toDouble();
    }
    double cashAt(const QString& account) {
        for (const QJsonValue& a : docs(QStringLiteral("accounts/search/v2?location=l-kochi")))
            if (idOf(a) == account) return a[QLatin1String("balance")].toDouble();
        return qQNaN();
    }
    // An account's balance on a statement (debit positive), by its name; NaN when it is not there.
    static double onStatement(const QJsonArray& groups, const QString& name) {
        for (const QJsonValue& g : groups)
            for (const QJsonValue& a : g[QLatin1String("subItems")].toArray())
                if (a[QLatin1String("name")].toString() == name)
                    return a[QLatin1String("debitBalance")].toDouble() - a[QLatin1String("creditBalance")].toDouble();
        return qQNaN();
    }
    QJsonArray trialBalance() { return data(QStringLiteral("reports/v2/trial-balance")).toArray(); }
    QJsonArray balanceSheet() { return data(QStringLiteral("reports/v2/balance-sheet?location=l-kochi")).toArray(); }
    QJsonObject profitLoss() {
        return data(QStringLiteral("reports/pl?from=01-04-2026&to=31-03-2027&location=l-kochi")).toObject();
    }
    // What the stock at the main store is worth, as the stock report values it (each line's stock
    // at its purchase price before tax).
    double stockValue() {
        double value = 0;
        for (const QJsonValue& p : data(QStringLiteral("product")).toArray())
            for (const QJsonValue& l : p[QLatin1String("variationLines")].toArray())
                if (l[QLatin1String("location")].toString(QStringLiteral("l-kochi")) == QLatin1String("l-kochi"))
                    value += l[QLatin1String("inStock")].toDouble() * l[QLatin1String("purchasePriceExc")].toDouble();
        return value;
    }
    double teaCost() {
        for (const QJsonValue& p : data(QStringLiteral("product")).toArray())
            for (const QJsonValue& l : p[QLatin1String("variationLines")].toArray())
                if (idOf(l) == QLatin1String("p-tea-line")) return l[QLatin1String("purchasePriceExc")].toDouble();
        return qQNaN();
    }
    // The statements agree: the trial balance and the main store's balance sheet balance, and the
    // sheet's result is the profit and loss report's net profit.
    void checkStatements() {
        double debit = 0, credit = 0;
        for (const QJsonValue& g : trialBalance()) {
            debit += g[QLatin1String("debitBalance")].toDouble();
            credit += g[QLatin1String("creditBalance")].toDouble();
        }
        QCOMPARE(paise(debit), paise(credit));
        double assets = 0, liabilities = 0, result = qQNaN();
        for (const QJsonValue& g : balanceSheet()) {
            assets += g[QLatin1String("debitBalance")].toDouble();
            liabilities += g[QLatin1String("creditBalance")].toDouble();
            if (g[QLatin1String("groupName")].toString() == QLatin1String("Profit & Loss A/c"))
                result = g[QLatin1String("creditBalance")].toDouble() - g[QLatin1String("debitBalance")].toDouble();
        }
        QCOMPARE(paise(assets), paise(liabilities));
        QCOMPARE(paise(result), paise(profitLoss().value(QLatin1String("netProfit")).toDouble()));
    }
    // An account's balance on the trial balance (debit positive), 0 when it is not there yet.
    double onTrialBalance(const QString& name) {
        const double v = onStatement(trialBalance(), name);
        return std::isnan(v) ? 0.0 : v;
    }
    // What is still due on one bill, by the bill-wise list (0 when it is no longer listed).
    double billDue(bool receivable, const QString& id) {
        for (const QJsonValue& bill :
             data(receivable ? QStringLiteral("reports/receivable") : QStringLiteral("reports/payable")).toArray())
            if (idOf(bill) == id) return bill[QLatin1String("dueAmount")].toDouble();
        return 0;
    }
    QJsonObject dayProfitLoss() {
        return data(QStringLiteral("reports/pl?from=%1&to=%1&location=l-kochi").arg(today())).toObject();
    }
    QJsonObject cashFlow() {
        return data(QStringLiteral("app/dashboard/report?location=l-kochi&to=") + today())
            .toObject()
            .value(QLatin1String("revenueFlow"))
            .toObject();
    }

private Q_SLOTS:
    void initTestCase() {
        // The moment the demo starts: nothing it seeds may be dated after it.
        m_started = QDateTime::currentDateTime();
        QVERIFY2(m_standin.start(), qPrintable(m_standin.error()));
        m_api = m_standin.base();
        const QJsonObject code{{"password", "123456"}};
        m_token = test::jsonCall(m_net, m_api, {}, QStringLiteral("auth/otp/get/919000000001"), &code)
                      .value(QLatin1String("token"))
                      .toString();
        QVERIFY(!m_token.isEmpty());
    }
    void cleanupTestCase() { m_standin.stop(); }

    // Runs first, before anything is saved.
    void seededDocumentsAddUp_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("dateField");
        QTest::newRow("sales and returns") << QStringLiteral("sale?pageNo=0&limit=500") << QStringLiteral("saleDate");
        QTest::newRow("purchases and returns")
            << QStringLiteral("purchase/search?pageNo=0&limit=500") << QStringLiteral("purchaseDate");
        QTest::newRow("expense purchases")
            << QStringLiteral("expense-purchase/search?pageNo=0&limit=500") << QStringLiteral("purchaseDate");
        QTest::newRow("vouchers") << QStringLiteral("payment/search?pageNo=0&limit=500") << QStringLiteral("date");
    }
    void seededDocumentsAddUp() {
        QFETCH(QString, list);
        QFETCH(QString, dateField);
        const QJsonArray all = docs(list);
        QVERIFY(!all.isEmpty());
        for (const QJsonValue& v : all) {
            const QJsonObject d = v.toObject();
            const QString number = d.value(d.contains(QLatin1String("invoiceNo")) ? QLatin1String("invoiceNo")
                                                                                  : QLatin1String("voucherNo"))
                                       .toString();
            const QDateTime at = QDateTime::fromString(d.value(dateField).toString(), Qt::ISODate);
            QVERIFY2(at.isValid() && at <= m_started,
                     qPrintable(number + QLatin1String(" dated ") + d.value(dateField).toString()));
            if (!d.contains(QLatin1String("taxableValue"))) continue;  // a voucher has no tax block
            const double sum =
                d.value(QLatin1String("taxableValue")).toDouble() + d.value(QLatin1String("taxValue")).toDouble() -
                d.value(QLatin1String("discount")).toDouble() + d.value(QLatin1String("freightCharges")).toDouble() +
                d.value(QLatin1String("roundOffAmount")).toDouble();
            QVERIFY2(paise(sum) == paise(d.value(QLatin1String("finalTotal")).toDouble()),
                     qPrintable(QStringLiteral("%1: %2 against a total of %3")
                                    .arg(number)
                                    .arg(sum)
                                    .arg(d.value(QLatin1String("finalTotal")).toDouble())));
        }
    }

    void seededBooksHoldTogether() {
        // Every posting of the demo (the day book of all time) is dated before it started.
        const QJsonArray book = data(QStringLiteral("reports/v2/day-book")).toArray();
        QVERIFY(book.size() > 50);
        for (const QJsonValue& row : book)
            QVERIFY2(QDateTime::fromString(row[QLatin1String("date")].toString(), Qt::ISODate) <= m_started,
                     qPrintable(row[QLatin1String("voucherNo")].toString() + QLatin1String(" dated ") +
                                row[QLatin1String("date")].toString()));
        // Every open bill is covered by its party's balance: a supplier's credit, a customer's debit.
        for (const bool receivable : {false, true}) {
            QHash<QString, double> open;
            for (const QJsonValue& bill :
                 data(receivable ? QStringLiteral("reports/receivable") : QStringLiteral("reports/payable")).toArray())
                open[bill[QLatin1String("customerId")].toString()] += bill[QLatin1String("dueAmount")].toDouble();
            QVERIFY(!open.isEmpty());
            for (auto it = open.cbegin(); it != open.cend(); ++it) {
                const double owed = receivable ? balanceOf(it.key()) : -balanceOf(it.key());
                QVERIFY2(paise(owed) >= paise(it.value()),
                         qPrintable(QStringLiteral("%1 owes %2 on its bills, its balance says %3")
                                        .arg(it.key())
                                        .arg(it.value())
                                        .arg(owed)));
            }
        }
        // The tax charged and paid stands in its own accounts; the stock at what the stock report says.
        const QJsonArray tb = trialBalance();
        QVERIFY(onStatement(tb, QStringLiteral("Output GST")) < 0);
        QVERIFY(onStatement(tb, QStringLiteral("Input GST")) > 0);
        QCOMPARE(paise(onStatement(balanceSheet(), QStringLiteral("Stock-in-hand"))), paise(stockValue()));
        // The walk-in customer is an account of the chart.
        bool listed = false;
        for (const QJsonValue& a : docs(QStringLiteral("accounts/search/v2?pageNo=0&limit=200&type=sundry-debtors")))
            listed = listed || idOf(a) == QLatin1String("ac-walkin");
        QVERIFY(listed);
        checkStatements();
    }

    // A sale of 108 to the walk-in customer, then its return: the money moves as the return says.
    void aReturnIsSetAgainstItsSaleOrRefunded_data() {
        QTest::addColumn<bool>("salePaid");
        QTest::addColumn<QJsonObject>("paidInto");
        QTest::addColumn<bool>("returnSaysPaid");
        QTest::addColumn<double>("refunded");       // out of the account the sale was paid into
        QTest::addColumn<double>("customerMoves");  // the customer's balance, over the sale and return
        QTest::addColumn<double>("returnDue");      // what the business still owes for the return
        QTest::newRow("cash sale, return paid: refunded in cash") << true << kCash << true << 108.0 << 0.0 << 0.0;
        QTest::newRow("bank sale, return paid: refunded to the bank") << true << kBank << true << 108.0 << 0.0 << 0.0;
        QTest::newRow("cash sale, return not paid: the customer is owed")
            << true << kCash << false << 0.0 << -108.0 << 108.0;
        QTest::newRow("credit sale, return paid: its due taken off") << false << kCash << true << 0.0 << 0.0 << 0.0;
    }
    void aReturnIsSetAgainstItsSaleOrRefunded() {
        QFETCH(bool, salePaid);
        QFETCH(QJsonObject, paidInto);
        QFETCH(bool, returnSaysPaid);
        QFETCH(double, refunded);
        QFETCH(double, customerMoves);
        QFETCH(double, returnDue);
        const QString money = idOf(paidInto);
        const double customer = balanceOf(QStringLiteral("ac-walkin")), account = cashAt(money);
        const QJsonArray lines{
            QJsonObject{{"product", kTea}, {"variation_id", kTeaBatch}, {"quantity", 1}, {"unit_price", 108}}};
        QJsonArray payments;
        if (salePaid) payments.append(QJsonObject{{"amount", 108}, {"to", paidInto}, {"from", kWalkIn}});
        const QJsonObject sale = saved(QStringLiteral("sale"), {{"location", "l-kochi"},
                                                                {"saleType", "Sales"},
                                                                {"saleDate", now()},
                                                                {"customer", kWalkIn},
                                                                {"itemLines", lines},
                                                                {"taxableValue", 91.53},
                                                                {"taxValue", 16.47},
                                                                {"finalTotal", 108},
                                                                {"paymentLines", payments}});
        QVERIFY(!sale.isEmpty());
        QCOMPARE(sale.value(QLatin1String("dueAmount")).toDouble(), salePaid ? 0.0 : 108.0);
        // The return as the form sends it: "paid" (or not) and no payment lines.
        const QJsonObject ret =
            saved(QStringLiteral("sale/return"), {{"location", "l-kochi"},
                                                  {"saleDate", now()},
                                                  {"customer", kWalkIn},
                                                  {"isSaleReturn", true},
                                                  {"saleType", "Return"},
                                                  {"status", "final"},
                                                  {"isPaid", returnSaysPaid},
                                                  {"paymentStatus", returnSaysPaid ? "paid" : "due"},
                                                  {"ogSaleId", QJsonObject{{"_id", idOf(sale)}}},
                                                  {"refNo", sale.value(QLatin1String("invoiceNo"))},
                                                  {"itemLines", lines},
                                                  {"taxableValue", 91.53},
                                                  {"taxValue", 16.47},
                                                  {"finalTotal", 108},
                                                  {"paymentLines", QJsonArray()}});
        QVERIFY(!ret.isEmpty());
        const QString number = ret.value(QLatin1String("invoiceNo")).toString();
        QCOMPARE(ret.value(QLatin1String("dueAmount")).toDouble(), returnDue);
        QCOMPARE(ret.value(QLatin1String("paymentStatus")).toString(),
                 returnDue > 0 ? QStringLiteral("due") : QStringLiteral("paid"));

        // The cash (or bank) book: the refund, out of the account the sale was paid into.
        QCOMPARE(paise(cashAt(money)), paise(account + (salePaid ? 108 : 0) - refunded));
        double inBook = 0;
        for (const QJsonValue& e : data(QStringLiteral("ledger/%1?location=l-kochi").arg(money))
                                       .toObject()
                                       .value(QLatin1String("docs"))
                                       .toArray())
            if (e[QLatin1String("transactionNo")].toString() == number) inBook += e[QLatin1String("amount")].toDouble();
        QCOMPARE(inBook, refunded);
        double inDayBook = 0;
        for (const QJsonValue& row :
             data(QStringLiteral("reports/v2/day-book?location=l-kochi&from=%1&to=%1").arg(today())).toArray())
            if (row[QLatin1String("voucherNo")].toString() == number &&
                row[QLatin1String("type")].toString() == QLatin1String("payment"))
                inDayBook += row[QLatin1String("amount")].toDouble();
        QCOMPARE(inDayBook, refunded);
        // The customer's ledger closes at its balance, moved by the sale, the return and the money.
        QCOMPARE(paise(balanceOf(QStringLiteral("ac-walkin"))), paise(customer + customerMoves));
        const QJsonArray ledger =
            data(QStringLiteral("ledger/ac-walkin")).toObject().value(QLatin1String("docs")).toArray();
        QVERIFY(!ledger.isEmpty());
        QCOMPARE(paise(ledger.first()[QLatin1String("balance")].toDouble()), paise(customer + customerMoves));
        // The sale shows what was returned against it, and owes nothing.
        const QJsonObject after = data(QStringLiteral("sale/detail?id=") + idOf(sale)).toObject();
        QCOMPARE(after.value(QLatin1String("saleReturnTotal")).toDouble(), 108.0);
        const QJsonArray returned = after.value(QLatin1String("saleReturnLines")).toArray();
        QCOMPARE(returned.size(), 1);
        QCOMPARE(returned.first()[QLatin1String("voucherNo")].toString(), number);
        QCOMPARE(after.value(QLatin1String("dueAmount")).toDouble(), 0.0);
        QCOMPARE(after.value(QLatin1String("paymentStatus")).toString(), QStringLiteral("paid"));
        // Deleted, the return gives the sale its due back and the money its balance.
        QCOMPARE(send("DELETE", QStringLiteral("sale/return"), {{"_id", idOf(ret)}}).first, 200);
        QCOMPARE(data(QStringLiteral("sale/detail?id=") + idOf(sale))
                     .toObject()
                     .value(QLatin1String("dueAmount"))
                     .toDouble(),
                 salePaid ? 0.0 : 108.0);
        QCOMPARE(data(QStringLiteral("sale/detail?id=") + idOf(sale))
                     .toObject()
                     .value(QLatin1String("saleReturnTotal"))
                     .toDouble(),
                 0.0);
        QCOMPARE(paise(cashAt(money)), paise(account + (salePaid ? 108 : 0)));
        checkStatements();
    }

    // A purchase of 720 from Cochin Textiles and a return of 141.60 made from it.
    void aPurchaseReturnIsTiedToItsPurchase_data() {
        QTest::addColumn<bool>("paidFromBank");
        QTest::addColumn<double>("purchaseDue");  // after the return
        QTest::addColumn<double>("refunded");     // into the bank
        QTest::newRow("unpaid purchase: its due drops") << false << 578.40 << 0.0;
        QTest::newRow("paid from the bank: refunded to the bank") << true << 0.0 << 141.60;
    }
    void aPurchaseReturnIsTiedToItsPurchase() {
        QFETCH(bool, paidFromBank);
        QFETCH(double, purchaseDue);
        QFETCH(double, refunded);
        const double supplier = balanceOf(QStringLiteral("ac-cochin")), bank = cashAt(QStringLiteral("a-bank"));
        const auto line = [](double qty) {
            return QJsonArray{
                QJsonObject{{"product", kTea},
                            {"qty", qty},
                            {"unit_price_exc_tax", 120},
                            {"unit_price_inc_tax", 141.6},
                            {"variations", QJsonArray{QJsonObject{{"_id", "p-tea-line"}, {"purchaseQty", qty}}}}}};
        };
        QJsonArray payments;
        if (paidFromBank) payments.append(QJsonObject{{"amount", 720}, {"from", kBank}, {"to", kCochin}});
        const QJsonObject purchase = saved(QStringLiteral("purchase"), {{"location", "l-kochi"},
                                                                        {"purchaseDate", now()},
                                                                        {"supplier", kCochin},
                                                                        {"refNo", "CT-4471"},
                                                                        {"itemLines", line(5)},
                                                                        {"taxableValue", 610.17},
                                                                        {"taxValue", 109.83},
                                                                        {"finalTotal", 720},
                                                                        {"paymentLines", payments}});
        QVERIFY(!purchase.isEmpty());
        const QString id = idOf(purchase);
        // As the form sends a return made from the purchase's Action menu.
        const QJsonObject ret = saved(QStringLiteral("purchase/return"), {{"location", "l-kochi"},
                                                                          {"purchaseDate", now()},
                                                                          {"supplier", kCochin},
                                                                          {"isPurchaseReturn", true},
                                                                          {"type", "Return"},
                                                                          {"status", "final"},
                                                                          {"paymentStatus", "paid"},
                                                                          {"isPaid", true},
                                                                          {"dueAmount", 0},
                                                                          {"itemLines", line(1)},
                                                                          {"taxableValue", 120},
                                                                          {"taxValue", 21.6},
                                                                          {"finalTotal", 141.6},
                                                                          {"paymentLines", QJsonArray()},
                                                                          {"ogPurchaseId", id}});
        QVERIFY(!ret.isEmpty());
        // The return names the supplier's bill it takes goods back from (not our own voucher number)
        // and owes nothing: the supplier's debt to us is set off.
        QCOMPARE(ret.value(QLatin1String("refNo")).toString(), QStringLiteral("CT-4471"));
        QCOMPARE(ret.value(QLatin1String("paymentStatus")).toString(), QStringLiteral("paid"));
        QCOMPARE(ret.value(QLatin1String("dueAmount")).toDouble(), 0.0);
        // The purchase shows it, owes less, and Bill Wise says so.
        const QJsonObject after = data(QStringLiteral("purchase/single?id=") + id).toObject();
        QCOMPARE(paise(after.value(QLatin1String("purchaseReturnTotal")).toDouble()), paise(141.6));
        QCOMPARE(paise(after.value(QLatin1String("dueAmount")).toDouble()), paise(purchaseDue));
        double billWise = 0;
        for (const QJsonValue& bill : data(QStringLiteral("reports/payable")).toArray())
            if (idOf(bill) == id) billWise = bill[QLatin1String("dueAmount")].toDouble();
        QCOMPARE(paise(billWise), paise(purchaseDue));
        QCOMPARE(paise(-balanceOf(QStringLiteral("ac-cochin"))), paise(-supplier + purchaseDue));
        QCOMPARE(paise(cashAt(QStringLiteral("a-bank"))), paise(bank - (paidFromBank ? 720 : 0) + refunded));
        // Deleted, the return gives the purchase its due back.
        QCOMPARE(send("DELETE", QStringLiteral("purchase/return"), {{"_id", idOf(ret)}}).first, 200);
        QCOMPARE(paise(data(QStringLiteral("purchase/single?id=") + id)
                           .toObject()
                           .value(QLatin1String("dueAmount"))
                           .toDouble()),
                 paise(paidFromBank ? 0 : 720));
        checkStatements();
    }

    // A business day: tax goes to its accounts, the stock follows the stock report, a count's loss
    // is a loss, and the dashboard's cash follows the day's documents.
    void aBusinessDayKeepsTaxAndStockApart() {
        const QJsonArray tb = trialBalance();
        const double output = onStatement(tb, QStringLiteral("Output GST")),
                     input = onStatement(tb, QStringLiteral("Input GST"));
        const double shortage = onStatement(tb, QStringLiteral("Stock Shortage & Excess"));
        const double sales = profitLoss()[QLatin1String("sales")][QLatin1String("totalSales")].toDouble();
        const QJsonObject flow = cashFlow();
        const double cashIn = flow.value(QLatin1String("totalCashDr")).toDouble(),
                     cashOut = flow.value(QLatin1String("totalCashCr")).toDouble();
        const double cost = teaCost();
        QVERIFY(cost > 0);

        // A cash sale of 344 (52.47 of it GST) and a credit sale of 118 (18 GST).
        const QJsonArray two{
            QJsonObject{{"product", kTea}, {"variation_id", kTeaBatch}, {"quantity", 2}, {"unit_price", 145.77}}};
        QVERIFY(!saved(QStringLiteral("sale"),
                       {{"location", "l-kochi"},
                        {"saleType", "Sales"},
                        {"saleDate", now()},
                        {"customer", kWalkIn},
                        {"itemLines", two},
                        {"taxableValue", 291.53},
                        {"taxValue", 52.47},
                        {"finalTotal", 344},
                        {"paymentLines", QJsonArray{QJsonObject{{"amount", 344}, {"to", kCash}, {"from", kWalkIn}}}}})
                     .isEmpty());
        const QJsonArray one{
            QJsonObject{{"product", kTea}, {"variation_id", kTeaBatch}, {"quantity", 1}, {"unit_price", 100}}};
        QVERIFY(!saved(QStringLiteral("sale"), {{"location", "l-kochi"},
                                                {"saleType", "Sales"},
                                                {"saleDate", now()},
                                                {"customer", kAsha},
                                                {"itemLines", one},
                                                {"taxableValue", 100},
                                                {"taxValue", 18},
                                                {"finalTotal", 118}})
                     .isEmpty());
        // A purchase of 590 (90 GST), 300 paid in cash.
        QVERIFY(!saved(QStringLiteral("purchase"),
                       {{"location", "l-kochi"},
                        {"purchaseDate", now()},
                        {"supplier", kCochin},
                        {"taxableValue", 500},
                        {"taxValue", 90},
                        {"finalTotal", 590},
                        {"itemLines",
                         QJsonArray{QJsonObject{
                             {"product", kTea},
                             {"qty", 5},
                             {"unit_price_exc_tax", 100},
                             {"variations", QJsonArray{QJsonObject{{"_id", "p-tea-line"}, {"purchaseQty", 5}}}}}}},
                        {"paymentLines", QJsonArray{QJsonObject{{"amount", 300}, {"from", kCash}, {"to", kCochin}}}}})
                     .isEmpty());
        // A receipt of 200 from Asha into cash, the rent paid in cash (1,000), a journal of 500 out of cash.
        QVERIFY(!saved(QStringLiteral("receipt"),
                       {{"location", "l-kochi"},
                        {"date", now()},
                        {"finalTotal", 200},
                        {"transactionLines", QJsonArray{QJsonObject{{"from", kAsha}, {"to", kCash}, {"amount", 200}}}}})
                     .isEmpty());
        QVERIFY(
            !saved(QStringLiteral("payment"),
                   {{"location", "l-kochi"},
                    {"date", now()},
                    {"finalTotal", 1000},
                    {"transactionLines", QJsonArray{QJsonObject{{"from", kCash}, {"to", kRent}, {"amount", 1000}}}}})
                 .isEmpty());
        QVERIFY(!saved(QStringLiteral("journal"),
                       {{"location", "l-kochi"},
                        {"date", now()},
                        {"finalTotal", 500},
                        {"transactionLines",
                         QJsonArray{QJsonObject{{"to", kRent}, {"amount", 500}, {"type", "journalDebit"}},
                                    QJsonObject{{"to", kCash}, {"amount", 500}, {"type", "journalCredit"}}}}})
                     .isEmpty());
        // A count two teas short.
        QVERIFY(!saved(QStringLiteral("inventory/physical-stock-voucher/create"),
                       {{"location", "l-kochi"},
                        {"date", now()},
                        {"adjustmentLines", QJsonArray{QJsonObject{{"product", kTea},
                                                                   {"variation", kTeaBatch},
                                                                   {"diffQuantity", -2},
                                                                   {"unitPurchaseCostExc", cost}}}}})
                     .isEmpty());

        const QJsonArray after = trialBalance();
        QCOMPARE(paise(onStatement(after, QStringLiteral("Output GST"))), paise(output - 52.47 - 18));
        QCOMPARE(paise(onStatement(after, QStringLiteral("Input GST"))), paise(input + 90));
        QCOMPARE(paise(onStatement(after, QStringLiteral("Stock Shortage & Excess"))), paise(shortage + 2 * cost));
        QCOMPARE(paise(profitLoss()[QLatin1String("sales")][QLatin1String("totalSales")].toDouble()),
                 paise(sales + 291.53 + 100));
        QCOMPARE(paise(onStatement(balanceSheet(), QStringLiteral("Stock-in-hand"))), paise(stockValue()));
        const QJsonObject day = cashFlow();
        QCOMPARE(paise(day.value(QLatin1String("totalCashDr")).toDouble()), paise(cashIn + 344 + 200));
        QCOMPARE(paise(day.value(QLatin1String("totalCashCr")).toDouble()), paise(cashOut + 300 + 1000 + 500));
        checkStatements();
    }

    // The business day of a bookkeeper, every figure worked by hand below, compared with what the
    // stand-in's statements, GSTR-1 (as its screen reads the sales) and the bill-wise lists give.
    void aWholeBusinessDayAddsUp() {
        static const QStringList accounts{"Sales",
                                          "Sales Returns",
                                          "Purchases",
                                          "Purchase Returns",
                                          "Expense Purchases",
                                          "Shop Rent",
                                          "Stock Shortage & Excess",
                                          "Change in Stock",
                                          "Output GST",
                                          "Input GST",
                                          "Cash",
                                          "Federal Bank",
                                          "Stock-in-hand",
                                          "Capital Account",
                                          "Asha Traders",
                                          "Anil Kumar",
                                          "Walk-in Customer",
                                          "Cochin Textiles"};
        QHash<QString, double> before;
        for (const QString& a : accounts) before.insert(a, onTrialBalance(a));
        const QJsonObject plBefore = profitLoss();
        const double dashboardBefore = cashFlow().value(QLatin1String("netProfit")).toDouble();

        // Two new products with opening stock at the main store: 100 rice at 250 and 60 oil at 200
        // (37,000 of stock brought in by the owner).
        auto product = [&](const QString& name, const QString& sku, double rate, double opening, double cost) {
            return saved(QStringLiteral("product"),
                         {{"name", name},
                          {"sku", sku},
                          {"type", "Goods"},
                          {"taxId", rate == 5 ? "1006" : "1515"},
                          {"taxScheme", QJsonObject{{"_id", QStringLiteral("tax-%1").arg(rate)},
                                                    {"name", QStringLiteral("GST %1%").arg(rate)},
                                                    {"value", rate}}},
                          {"variationLines",
                           QJsonArray{QJsonObject{
                               {"openingStock", opening}, {"purchasePriceExc", cost}, {"location", "l-kochi"}}}}});
        };
        const QJsonObject rice = product(QStringLiteral("Day Rice 5kg"), QStringLiteral("DAY-RICE"), 5, 100, 250);
        const QJsonObject oil = product(QStringLiteral("Day Oil 1l"), QStringLiteral("DAY-OIL"), 18, 60, 200);
        QVERIFY(!rice.isEmpty() && !oil.isEmpty());
        const QJsonObject riceRef{{"_id", idOf(rice)},        {"name", rice.value("name")},
                                  {"sku", rice.value("sku")}, {"taxId", "1006"},
                                  {"type", "Goods"},          {"taxScheme", QJsonObject{{"value", 5}}}};
        const QJsonObject oilRef{{"_id", idOf(oil)},        {"name", oil.value("name")},
                                 {"sku", oil.value("sku")}, {"taxId", "1515"},
                                 {"type", "Goods"},         {"taxScheme", QJsonObject{{"value", 18}}}};
        const QJsonObject riceBatch{{"_id", idOf(rice["variationLines"].toArray().first())}, {"location", "l-kochi"}};
        const QJsonObject oilBatch{{"_id", idOf(oil["variationLines"].toArray().first())}, {"location", "l-kochi"}};
        auto saleLine = [](const QJsonObject& p, const QJsonObject& batch, double qty, double exc, double rate) {
            return QJsonObject{{"product", p},
                               {"variation_id", batch},
                               {"quantity", qty},
                               {"unit_price", exc * (1 + rate / 100)},
                               {"unit_price_exc_tax", exc},
                               {"unit_price_inc_tax", exc * (1 + rate / 100)}};
        };
        auto taxLine = [](const char* title, double amount) {
            return QJsonObject{{"title", title}, {"amount", amount}};
        };
        auto sale = [&](const QJsonObject& customer, const QJsonArray& lines, const QString& gstType, double taxable,
                        double tax, double total, const QJsonArray& taxLines, const QJsonArray& payments,
                        const QJsonObject& extra = {}) {
            QJsonObject body{{"location", "l-kochi"},
                             {"saleType", "Sales"},
                             {"saleDate", now()},
                             {"customer", customer},
                             {"itemLines", lines},
                             {"gstType", gstType},
                             {"taxableValue", taxable},
                             {"taxValue", tax},
                             {"finalTotal", total},
                             {"paymentLines", payments},
                             {"taxData", QJsonObject{{"taxTreatment", gstType},
                                                     {"taxMode", "GST"},
                                                     {"totalTaxableAmount", taxable},
                                                     {"totalTaxAmount", tax},
                                                     {"taxLines", taxLines}}}};
            for (auto it = extra.begin(); it != extra.end(); ++it) body.insert(it.key(), it.value());
            return saved(QStringLiteral("sale"), body);
        };
        const QJsonObject anil{{"_id", "c-1"}, {"name", "Anil Kumar"}};

        // 1. Inter-state, on credit: 10 rice at 300 + IGST 5 % = 3,150.
        const QJsonObject away =
            sale(anil, {saleLine(riceRef, riceBatch, 10, 300, 5)}, "IGST", 3000, 150, 3150, {taxLine("IGST", 150)}, {});
        // 2. Walk-in, two rates, 18 off and 100 freight, paid 1,000 in cash and 1,600 by bank:
        //    4 oil at 400 (288 GST) + 2 rice at 300 (30 GST) = 2,200 + 318 - 18 + 100 = 2,600.
        const QJsonObject split = sale(
            kWalkIn, {saleLine(oilRef, oilBatch, 4, 400, 18), saleLine(riceRef, riceBatch, 2, 300, 5)}, "LGST", 2200,
            318, 2600, {taxLine("CGST", 144), taxLine("SGST", 144), taxLine("CGST", 15), taxLine("SGST", 15)},
            {QJsonObject{{"amount", 1000}, {"to", kCash}, {"from", kWalkIn}},
             QJsonObject{{"amount", 1600}, {"to", kBank}, {"from", kWalkIn}}},
            {{"discount", 18}, {"freightCharges", 100}});
        // 3. Two credit sales to Asha: 2 rice at 300 (630) and 5 oil at 400 (2,360).
        const QJsonObject billA = sale(kAsha, {saleLine(riceRef, riceBatch, 2, 300, 5)}, "LGST", 600, 30, 630,
                                       {taxLine("CGST", 15), taxLine("SGST", 15)}, {});
        const QJsonObject billB = sale(kAsha, {saleLine(oilRef, oilBatch, 5, 400, 18)}, "LGST", 2000, 360, 2360,
                                       {taxLine("CGST", 180), taxLine("SGST", 180)}, {});
        QVERIFY(!away.isEmpty() && !split.isEmpty() && !billA.isEmpty() && !billB.isEmpty());
        // 4. Asha pays 2,000 into the bank, allocated 630 to the first bill and 1,370 to the second.
        auto allocation = [](const QJsonObject& bill, double due, double paid) {
            return QJsonObject{{"voucher_Id", idOf(bill)},
                               {"voucher_No", bill.value("invoiceNo")},
                               {"amountDue", due},
                               {"amountPaid", paid},
                               {"voucherType", "sale"}};
        };
        QVERIFY(!saved(QStringLiteral("receipt"),
                       {{"location", "l-kochi"},
                        {"date", now()},
                        {"finalTotal", 2000},
                        {"transactionLines",
                         QJsonArray{QJsonObject{
                             {"from", kAsha},
                             {"to", kBank},
                             {"amount", 2000},
                             {"isBbbmEnabled", true},
                             {"bbbmLines", QJsonArray{allocation(billA, 630, 630), allocation(billB, 2360, 1370)}}}}}})
                     .isEmpty());
        // 5. Anil returns 2 rice of the inter-state sale (630), set against its due.
        QVERIFY(
            !saved(QStringLiteral("sale/return"), {{"location", "l-kochi"},
                                                   {"saleDate", now()},
                                                   {"customer", anil},
                                                   {"isSaleReturn", true},
                                                   {"saleType", "Return"},
                                                   {"status", "final"},
                                                   {"isPaid", false},
                                                   {"paymentStatus", "due"},
                                                   {"ogSaleId", QJsonObject{{"_id", idOf(away)}}},
                                                   {"gstType", "IGST"},
                                                   {"itemLines", QJsonArray{saleLine(riceRef, riceBatch, 2, 300, 5)}},
                                                   {"taxableValue", 600},
                                                   {"taxValue", 30},
                                                   {"finalTotal", 630},
                                                   {"paymentLines", QJsonArray()}})
                 .isEmpty());
        // 6. A two-rate purchase from Cochin Textiles paid by bank: 20 rice at 250 (250 GST) and 10
        //    oil at 200 (360 GST) = 7,610; then 2 oil go back (472), refunded to the bank.
        auto purchaseLine = [](const QJsonObject& p, const QJsonObject& batch, double qty, double exc, double rate) {
            return QJsonObject{
                {"product", p},
                {"qty", qty},
                {"unit_price_exc_tax", exc},
                {"unit_price_inc_tax", exc * (1 + rate / 100)},
                {"variations", QJsonArray{QJsonObject{{"_id", batch.value("_id")}, {"purchaseQty", qty}}}}};
        };
        const QJsonObject bought = saved(
            QStringLiteral("purchase"),
            {{"location", "l-kochi"},
             {"purchaseDate", now()},
             {"supplier", kCochin},
             {"gstType", "LGST"},
             {"itemLines",
              QJsonArray{purchaseLine(riceRef, riceBatch, 20, 250, 5), purchaseLine(oilRef, oilBatch, 10, 200, 18)}},
             {"taxableValue", 7000},
             {"taxValue", 610},
             {"finalTotal", 7610},
             {"paymentLines", QJsonArray{QJsonObject{{"amount", 7610}, {"from", kBank}, {"to", kCochin}}}}});
        QVERIFY(!bought.isEmpty());
        QVERIFY(!saved(QStringLiteral("purchase/return"),
                       {{"location", "l-kochi"},
                        {"purchaseDate", now()},
                        {"supplier", kCochin},
                        {"isPurchaseReturn", true},
                        {"type", "Return"},
                        {"status", "final"},
                        {"paymentStatus", "paid"},
                        {"isPaid", true},
                        {"dueAmount", 0},
                        {"itemLines", QJsonArray{purchaseLine(oilRef, oilBatch, 2, 200, 18)}},
                        {"taxableValue", 400},
                        {"taxValue", 72},
                        {"finalTotal", 472},
                        {"paymentLines", QJsonArray()},
                        {"ogPurchaseId", idOf(bought)}})
                     .isEmpty());
        // 7. An expense purchase paid in cash: 4 reams of paper at 250 + 18 % = 1,180.
        QVERIFY(
            !saved(QStringLiteral("expense-purchase"),
                   {{"location", "l-kochi"},
                    {"purchaseDate", now()},
                    {"supplier", kCochin},
                    {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-exp-paper"},
                                                                                 {"name", "Printer Paper A4 Ream"}}},
                                                         {"qty", 4},
                                                         {"unit_price_exc_tax", 250},
                                                         {"unit_price_inc_tax", 295}}}},
                    {"taxableValue", 1000},
                    {"taxValue", 180},
                    {"finalTotal", 1180},
                    {"paymentLines", QJsonArray{QJsonObject{{"amount", 1180}, {"from", kCash}, {"to", kCochin}}}}})
                 .isEmpty());
        // 8. The rent, 1,000 paid in cash; 9. a journal of 500 more rent out of cash.
        QVERIFY(
            !saved(QStringLiteral("payment"),
                   {{"location", "l-kochi"},
                    {"date", now()},
                    {"finalTotal", 1000},
                    {"transactionLines", QJsonArray{QJsonObject{{"from", kCash}, {"to", kRent}, {"amount", 1000}}}}})
                 .isEmpty());
        QVERIFY(!saved(QStringLiteral("journal"),
                       {{"location", "l-kochi"},
                        {"date", now()},
                        {"finalTotal", 500},
                        {"transactionLines",
                         QJsonArray{QJsonObject{{"to", kRent}, {"amount", 500}, {"type", "journalDebit"}},
                                    QJsonObject{{"to", kCash}, {"amount", 500}, {"type", "journalCredit"}}}}})
                     .isEmpty());
        // 10. The count finds one oil short (200 at cost).
        QVERIFY(!saved(QStringLiteral("inventory/physical-stock-voucher/create"),
                       {{"location", "l-kochi"},
                        {"date", now()},
                        {"adjustmentLines", QJsonArray{QJsonObject{{"product", oilRef},
                                                                   {"variation", oilBatch},
                                                                   {"diffQuantity", -1},
                                                                   {"unitPurchaseCostExc", 200}}}}})
                     .isEmpty());

        // By hand. Sold at cost: rice 10 + 2 + 2 - 2 = 12 at 250, oil 4 + 5 = 9 at 200: 4,800.
        // Stock of the two: rice 100 - 12 + 20 = 108 (27,000), oil 60 - 9 + 10 - 2 - 1 = 58
        // (11,600): 38,600, of which 37,000 came in as opening stock against the capital.
        const double sales = 3000 + 2282 + 600 + 2000;  // each sale's total less its tax (freight and discount in)
        const double cogs =
            7000 - 400 - (38600 - 37000 + 200);  // the purchases less what stayed in stock (the count's loss apart)
        const double gross = sales - 600 - cogs;
        const double expenses = 1000 + 1500 + 200;  // the expense purchase before tax, the rent, the shortage
        const QHash<QString, double> moved{{"Sales", -sales},
                                           {"Sales Returns", 600},
                                           {"Purchases", 7000},
                                           {"Purchase Returns", -400},
                                           {"Expense Purchases", 1000},
                                           {"Shop Rent", 1500},
                                           {"Stock Shortage & Excess", 200},
                                           {"Change in Stock", -(38600 - 37000 + 200)},
                                           {"Output GST", -(150 + 318 + 30 + 360) + 30},
                                           {"Input GST", 610 - 72 + 180},
                                           {"Cash", 1000 - 1180 - 1000 - 500},
                                           {"Federal Bank", 1600 + 2000 - 7610 + 472},
                                           {"Stock-in-hand", 38600},
                                           {"Capital Account", -37000},
                                           {"Asha Traders", 630 + 2360 - 2000},
                                           {"Anil Kumar", 3150 - 630},
                                           {"Walk-in Customer", 0},
                                           {"Cochin Textiles", 0}};
        double sum = 0;
        for (const QString& a : accounts) {
            sum += moved.value(a);
            QVERIFY2(paise(onTrialBalance(a) - before.value(a)) == paise(moved.value(a)),
                     qPrintable(QStringLiteral("%1 moved %2, by hand %3")
                                    .arg(a)
                                    .arg(onTrialBalance(a) - before.value(a))
                                    .arg(moved.value(a))));
        }
        QCOMPARE(paise(sum), 0LL);  // the day's own postings balance

        // The profit and loss of the year moves by the same figures.
        const QJsonObject pl = profitLoss();
        auto plMoved = [&](const QJsonObject& now, const QStringList& path) {
            QJsonValue a = now, b = plBefore;
            for (const QString& k : path) {
                a = a[k];
                b = b[k];
            }
            return a.toDouble() - b.toDouble();
        };
        QCOMPARE(paise(plMoved(pl, {"sales", "totalSales"})), paise(sales));
        QCOMPARE(paise(plMoved(pl, {"sales", "totalSellReturn"})), paise(600));
        QCOMPARE(paise(plMoved(pl, {"purchases", "totalPurchases"})), paise(7000));
        QCOMPARE(paise(plMoved(pl, {"purchases", "totalPurchaseReturn"})), paise(400));
        QCOMPARE(paise(plMoved(pl, {"cogs"})), paise(cogs));
        QCOMPARE(paise(plMoved(pl, {"grossProfit"})), paise(gross));
        QCOMPARE(paise(plMoved(pl, {"expenses", "total"})), paise(expenses));
        QCOMPARE(paise(plMoved(pl, {"netProfit"})), paise(gross - expenses));
        // The dashboard's net profit is the day's profit and loss, and moves with it.
        QCOMPARE(paise(cashFlow().value(QLatin1String("netProfit")).toDouble()),
                 paise(dayProfitLoss().value(QLatin1String("netProfit")).toDouble()));
        QCOMPARE(paise(cashFlow().value(QLatin1String("netProfit")).toDouble() - dashboardBefore),
                 paise(gross - expenses));

        // Bill-wise dues: the first bill settled, the second owes 990, the inter-state sale 2,520;
        // the purchase and the expense purchase were paid.
        QCOMPARE(paise(data(QStringLiteral("sale/detail?id=") + idOf(billA))
                           .toObject()
                           .value(QLatin1String("dueAmount"))
                           .toDouble()),
                 0LL);
        QCOMPARE(paise(billDue(true, idOf(billA))), 0LL);
        QCOMPARE(paise(billDue(true, idOf(billB))), paise(990));
        QCOMPARE(paise(billDue(true, idOf(away))), paise(2520));
        QCOMPARE(paise(billDue(true, idOf(split))), 0LL);
        QCOMPARE(paise(billDue(false, idOf(bought))), 0LL);

        // GSTR-1, as its screen reads the day's sales: each head the sum of its lines, equal to the
        // HSN summary's of the same invoices.
        const QJsonArray report =
            data(QStringLiteral("reports/sales?from=%1&to=%1&location=l-kochi&type=Sales").arg(today())).toArray();
        const QHash<QString, std::array<double, 3>> heads{{idOf(away), {0, 0, 150}},
                                                          {idOf(split), {159, 159, 0}},
                                                          {idOf(billA), {15, 15, 0}},
                                                          {idOf(billB), {180, 180, 0}}};
        const QList<GridColumn> columns = Gstr1ReportController::columns();
        auto cell = [&](const GridRow& row, const char* key) {
            for (qsizetype i = 0; i < columns.size(); ++i)
                if (columns.at(i).key == QLatin1String(key)) return row.cells.value(i).toDouble();
            return qQNaN();
        };
        int found = 0;
        for (const QJsonValue& v : report) {
            if (!heads.contains(idOf(v))) continue;
            ++found;
            const SaleModel model = SaleModel::fromJson(v.toObject());
            const GridRow row = Gstr1ReportController::rowOf(model, 0);
            const std::array<double, 3> want = heads.value(idOf(v));
            QCOMPARE(paise(cell(row, "cgst")), paise(want[0]));
            QCOMPARE(paise(cell(row, "sgst")), paise(want[1]));
            QCOMPARE(paise(cell(row, "igst")), paise(want[2]));
            double cgst = 0, sgst = 0, igst = 0;
            for (const HsnSummaryModel& h : hsn_summary_model::hsnSummaryRows({model})) {
                cgst += h.totalCGST;
                sgst += h.totalSGST;
                igst += h.totalIGST;
            }
            QCOMPARE(paise(cgst), paise(want[0]));
            QCOMPARE(paise(sgst), paise(want[1]));
            QCOMPARE(paise(igst), paise(want[2]));
        }
        QCOMPARE(found, 4);
        // The balance sheet's stock is the stock report's, and the statements still agree.
        QCOMPARE(paise(onStatement(balanceSheet(), QStringLiteral("Stock-in-hand"))), paise(stockValue()));
        checkStatements();
    }
};

KEMORA_TEST_MAIN(TestStandinBooks)
}  // namespace tst_standin_books
#include "tst_standin_books.moc"
