// The demo keeps books like a server: a scripted business day through the stand-in's REST paths
// (every kind of document it keeps, spares for a repair, and a refusal), then the books must hold together: the trial
// balance balances, the balance sheet balances at each location and for both, its profit and loss
// line is the profit and loss report's net profit, every party's balance is its ledger's closing
// balance, and every product's stock agrees across the product list, the stock report, the stock
// summary and the stock movement. The day's figures move by what each document should move. Then
// the program's own screens (the accounts list, the trial balance, the balance sheet, the stock
// report) show the same figures; PNGs of the trial balance and the balance sheet.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"
#include "app/modules/stock/stock_report/controllers/stock_report_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/my_app.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/statement_table.h"
#include "tests/support/json_call.h"
#include "tests/support/report_menu.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>
#include <cmath>

namespace tst_demo_books {

using kemora::accounts_kit::AccountListLarge;
using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;

namespace {

// Money compared to the ten-thousandth, as the statements compare it.
qint64 units(double v) {
    // Rounding to whole units makes the figures safe to compare with ==: 0.1 + 0.2 and 0.3 differ
    // as doubles, but both become 3000 here. Sums of units are integer sums, so they gather no
    // further error.
    return qRound64(v * 10000);
}

// Answers carry a reference either as an object with its own _id or as the bare id string, and
// both give the same id here. A missing value gives an empty string.
QString idOf(const QJsonValue& v) {
    return v.isObject() ? v.toObject().value(QLatin1String("_id")).toString() : v.toString();
}

// The objects below are put whole into the documents as customer, supplier, product or account.
// Their ids are the same ones the balance and stock helpers look up, so an id changed here must
// change in those calls too.
const QJsonObject kAsha{{"_id", "ac-asha"}, {"name", "Asha Traders"}};
const QJsonObject kCochin{{"_id", "ac-cochin"}, {"name", "Cochin Textiles"}};
const QJsonObject kDeepa{{"_id", "ac-deepa"}, {"name", "Deepa Stores"}};
const QJsonObject kCash{{"_id", "a-cash"}, {"name", "Cash"}};
const QJsonObject kBank{{"_id", "a-bank"}, {"name", "Federal Bank"}};
const QJsonObject kPetty{{"_id", "a-petty"}, {"name", "Petty Cash"}};
const QJsonObject kRent{{"_id", "ac-rent"}, {"name", "Shop Rent"}};
const QJsonObject kTea{{"_id", "p-tea"}, {"name", "Masala Tea 250g"}, {"sku", "SKU-1002"}};
const QJsonObject kJam{{"_id", "p-jam"}, {"name", "Mango Jam 500g"}, {"sku", "SKU-1007"}};
// A batch names one of a product's stock lines and where it stands. The purchases reach the same
// tea line by its bare id, "p-tea-line", so the two spellings must stay equal.
const QJsonObject kTeaBatch{{"_id", "p-tea-line"}, {"location", "l-kochi"}};
const QJsonObject kJamBatch{{"_id", "p-jam-line"}, {"location", "l-kochi"}};
const QJsonObject kPaper{{"_id", "p-exp-paper"}, {"name", "Printer Paper A4 Ream"}, {"sku", "EXP-101"}};

}  // namespace

class TestDemoBooks : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    // One network manager serves all the HTTP calls of the class itself. The token and the base
    // address are filled in by initTestCase, so no helper below can be used before it has run.
    QNetworkAccessManager m_net;
    QString m_token;
    QString m_api;

    // One call with any verb: the HTTP status and the answer.
    std::pair<int, QJsonObject> send(const QByteArray& verb, const QString& path, const QJsonObject& body = {}) {
        // A refusal is returned to the caller as a status and an answer, not turned into a test
        // failure here. The unequal journal further down depends on that.
        return test::jsonSend(m_net, m_api, m_token, verb, path, body);
    }
    QJsonValue data(const QString& path) { return send("GET", path).second.value(QLatin1String("data")); }
    // A document saved: what the stand-in kept (its answer's "data").
    QJsonObject saved(const QString& path, const QJsonObject& body, const QByteArray& verb = "POST") {
        const auto [status, answer] = send(verb, path, body);
        // Both the status and the answer's own flag must agree: 201 / 100 is 2 and passes, 400 /
        // 100 is 4 and does not. A 2xx answer with "success" false or missing also counts as
        // refused.
        if (status / 100 != 2 || !answer.value(QLatin1String("success")).toBool()) {
            qWarning("%s refused: %d %s", qPrintable(path), status,
                     QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
            // An empty object is the sign of refusal that callers test with isEmpty(). A path used
            // through this helper must therefore answer a successful save with a non-empty "data"
            // object.
            return {};
        }
        return answer.value(QLatin1String("data")).toObject();
    }

    // Report queries take their dates in this day-month-year form, while the documents themselves
    // carry the ISO date and time from now().
    static QString today() { return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")); }
    static QString now() { return QDateTime::currentDateTime().toString(Qt::ISODate); }

    // The debit and credit totals of a statement's groups.
    static std::pair<qint64, qint64> totals(const QJsonArray& groups) {
        // Each group is converted before it is added, so the two sides are exact integer sums and
        // can be compared without a tolerance. A group lacking one of the columns adds 0 to that
        // side.
        qint64 debit = 0, credit = 0;
        for (const QJsonValue& g : groups) {
            debit += units(g[QLatin1String("debitBalance")].toDouble());
            credit += units(g[QLatin1String("creditBalance")].toDouble());
        }
        return {debit, credit};
    }
    // The balance sheet's "Profit & Loss A/c" as a profit (a credit) or a loss (negative).
    static double profitLine(const QJsonArray& groups) {
        // Credit less debit gives the sign: 500 in the credit column is a profit of 500, and 500
        // in the debit column is -500. This matches the sign of the report's net profit, with
        // which checkTheBooks compares it.
        for (const QJsonValue& g : groups)
            if (g[QLatin1String("groupName")].toString() == QLatin1String("Profit & Loss A/c"))
                return g[QLatin1String("creditBalance")].toDouble() - g[QLatin1String("debitBalance")].toDouble();
        return qQNaN();
    }
    double netProfit(const QString& locations) {
        // The locations go into the query just as they are given, so a caller with a list must
        // percent-encode it first, as checkTheBooks does.
        return data(QStringLiteral("reports/pl?from=01-04-2026&to=31-03-2027&location=") + locations)
            .toObject()
            .value(QLatin1String("netProfit"))
            .toDouble();
    }
    double balanceOf(const QString& account) {
        // The balance is signed: debits raise it and credits lower it. A customer who buys goes
        // up, and a supplier who is owed goes down, which is why a purchase is subtracted in the
        // day's sums. No location is sent here, unlike in cashAt.
        return data(QStringLiteral("accounts/detail?id=") + account)
            .toObject()
            .value(QLatin1String("balance"))
            .toDouble();
    }
    double cashAt(const QString& account, const QString& location) {
        // The balance is taken from the account list asked for one location, because the cash and
        // bank checks are about l-kochi's own money. The account is found by id, not by name or
        // position.
        for (const QJsonValue& a : data(QStringLiteral("accounts/search/v2?location=") + location)
                                       .toObject()
                                       .value(QLatin1String("docs"))
                                       .toArray())
            if (idOf(a) == account) return a[QLatin1String("balance")].toDouble();
        return qQNaN();
    }
    // A product's stock at a location, as the stock report reads it (its lines standing there).
    double stockAt(const QString& product, const QString& location) {
        // A product may have several lines at one location, and all of them are added: lines of 4
        // and 3 give 7. A product that is not found, or has no line there, gives 0.
        double sum = 0;
        for (const QJsonValue& p : data(QStringLiteral("product")).toArray())
            if (idOf(p) == product)
                for (const QJsonValue& l : p[QLatin1String("variationLines")].toArray())
                    if (l[QLatin1String("location")].toString() == location)
                        sum += l[QLatin1String("inStock")].toDouble();
        return sum;
    }

    // What a location's stock is worth at purchase cost, as the stock report values it.
    double stockValueAt(const QString& location) {
        // Each line is valued at its own purchase price before tax, so 5 pieces at 120 add 600. A
        // line that names no location is counted under l-kochi. The day's profit check uses the
        // difference between two of these readings.
        double value = 0;
        for (const QJsonValue& p : data(QStringLiteral("product")).toArray())
            for (const QJsonValue& l : p[QLatin1String("variationLines")].toArray())
                if (l[QLatin1String("location")].toString(QStringLiteral("l-kochi")) == location)
                    value += l[QLatin1String("inStock")].toDouble() * l[QLatin1String("purchasePriceExc")].toDouble();
        return value;
    }

    // The books hold together (see the file's header). On failure, says which check.
    void checkTheBooks() {
        // A failed QCOMPARE or QVERIFY returns only from this helper, not from the test that
        // called it. A caller with more steps to run must look at QTest::currentTestFailed()
        // afterwards.
        const auto [debit, credit] = totals(data(QStringLiteral("reports/v2/trial-balance")).toArray());
        QCOMPARE(debit, credit);
        // Each location is tested alone as well as together, because an error in a document
        // between two locations could cancel out in the joint sheet and show only in the single
        // ones.
        for (const QString& at :
             {QStringLiteral("l-kochi"), QStringLiteral("l-calicut"), QStringLiteral("l-kochi,l-calicut")}) {
            // Encoding turns the comma of the joint list into %2C, so both locations travel as one
            // query value. The single ids pass through unchanged.
            const QJsonArray sheet = data(QStringLiteral("reports/v2/balance-sheet?location=") +
                                          QString::fromLatin1(QUrl::toPercentEncoding(at)))
                                         .toArray();
            // On the balance sheet the debit column holds the assets and the credit column the
            // liabilities, so the same helper serves both statements.
            const auto [assets, liabilities] = totals(sheet);
            QVERIFY2(assets == liabilities, qPrintable(at));
            QVERIFY2(units(profitLine(sheet)) == units(netProfit(QString::fromLatin1(QUrl::toPercentEncoding(at)))),
                     qPrintable(at));
        }
        // Every party's balance is its ledger's closing balance (its opening when it has no entry).
        for (const QJsonValue& v : data(QStringLiteral("accounts/search/v2?pageNo=0&limit=100"))
                                       .toObject()
                                       .value(QLatin1String("docs"))
                                       .toArray()) {
            const QJsonObject a = v.toObject();
            const QString type = a.value(QLatin1String("type")).toString();
            // Only customers and suppliers are compared with their ledgers. Cash, bank, expense
            // and other accounts are passed over here.
            if (type != QLatin1String("sundry-debtors") && type != QLatin1String("sundry-creditors")) continue;
            const QJsonArray entries =
                data(QStringLiteral("ledger/") + idOf(a)).toObject().value(QLatin1String("docs")).toArray();
            // The ledger is read as newest first, so the first entry's running balance is the
            // closing one. With no entries there is nothing to run on, and the opening balance has
            // to equal the current balance.
            const double closing = entries.isEmpty() ? a.value(QLatin1String("openingBalance")).toDouble()
                                                     : entries.first()[QLatin1String("balance")].toDouble();
            QVERIFY2(units(closing) == units(a.value(QLatin1String("balance")).toDouble()),
                     qPrintable(a.value(QLatin1String("name")).toString()));
        }
        // Every product's stock agrees across the four stock screens, at each location and in all.
        QHash<QString, double> listed;
        for (const QJsonValue& p : data(QStringLiteral("product/search/v2?pageNo=0&limit=100"))
                                       .toObject()
                                       .value(QLatin1String("docs"))
                                       .toArray())
            listed.insert(idOf(p), p[QLatin1String("inStock")].toDouble());
        // This gathers each product's closing stock over both locations, to be held against the
        // product list, which is asked for without a location.
        QHash<QString, double> closingAll;
        for (const QString& at : {QStringLiteral("l-kochi"), QStringLiteral("l-calicut")}) {
            // The movements start empty for each location; carried over, the first location's
            // quantities would be added to the second's opening stock. Several movement rows of
            // one product add up, with debit as stock in and credit as stock out.
            QHash<QString, double> moved;
            for (const QJsonValue& m :
                 data(QStringLiteral("reports/v2/product/stock-movement?location=") + at).toArray())
                moved[m[QLatin1String("productId")].toString()] +=
                    m[QLatin1String("debitQuantity")].toDouble() - m[QLatin1String("creditQuantity")].toDouble();
            for (const QJsonValue& s : data(QStringLiteral("reports/stock-summary?location=") + at).toArray()) {
                const QString id = idOf(s);
                const double closing = s[QLatin1String("closingStock")].toDouble();
                // Quantities are compared directly and not through units(), since the day's
                // documents move whole pieces, which doubles hold and add exactly. The label on
                // failure reads like p-tea@l-kochi.
                QVERIFY2(closing == stockAt(id, at), qPrintable(id + QLatin1Char('@') + at));
                // An opening stock of 10 with 6 in and 2 out must close at 14. A product with no
                // movement row gets 0 from value(), so its closing stock must equal its opening
                // stock.
                QVERIFY2(closing == s[QLatin1String("openingStock")].toDouble() + moved.value(id),
                         qPrintable(id + QLatin1Char('@') + at));
                closingAll[id] += closing;
            }
        }
        // If the summaries came back empty, the loops above would pass without comparing anything.
        // This makes sure at least one product was really checked.
        QVERIFY(!closingAll.isEmpty());
        // The walk goes from the summaries to the list: a product that is in a summary but not on
        // the fetched list page reads as 0 and fails unless its stock is 0. The seeded products
        // should therefore fit the page of 100 asked for above.
        for (auto it = closingAll.cbegin(); it != closingAll.cend(); ++it)
            QVERIFY2(listed.value(it.key()) == it.value(), qPrintable(it.key()));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_standin.start());
        m_api = m_standin.base();
        const QJsonObject code{{"password", "123456"}};
        // This first call is made with an empty token, since signing in is what yields one.
        m_token = jsonCall(m_net, m_api, {}, QStringLiteral("auth/otp/get/919000000001"), &code)
                      .value(QLatin1String("token"))
                      .toString();
        // An empty token would let the later calls go out unsigned and fail far from the cause, so
        // the run stops here.
        QVERIFY(!m_token.isEmpty());
    }
    // Qt Test calls this even when initTestCase or a test has failed, so the child process is
    // stopped in those cases too.
    void cleanupTestCase() { m_standin.stop(); }

    void aBusinessDayKeepsTheBooks() {
        // The seeded books hold together before anything is saved.
        checkTheBooks();
        // A failure inside checkTheBooks only left that helper. Without this line the day would go
        // on upon books already known to disagree, and its later failures would mislead.
        if (QTest::currentTestFailed()) return;
        // The starting figures are read, not written down, so the checks at the end are about
        // movement alone. The seeded balances can change without any of the day's sums having to
        // change.
        const double asha = balanceOf("ac-asha"), cochin = balanceOf("ac-cochin"), deepa = balanceOf("ac-deepa"),
                     rent = balanceOf("ac-rent");
        const double cash = cashAt("a-cash", "l-kochi"), bank = cashAt("a-bank", "l-kochi");
        const double teaKochi = stockAt("p-tea", "l-kochi"), teaCalicut = stockAt("p-tea", "l-calicut"),
                     jam = stockAt("p-jam", "l-kochi");
        const double profit = profitLine(data(QStringLiteral("reports/v2/balance-sheet?location=l-kochi")).toArray());
        // The stock's value has to be taken before the first document, because the profit check at
        // the end counts its growth over the day as part of the result.
        const double stockValue = stockValueAt(QStringLiteral("l-kochi"));
        const auto tb = totals(data(QStringLiteral("reports/v2/trial-balance")).toArray());

        // A sale of two teas at 150, 200 paid in cash; one comes back.
        const QJsonObject sale = saved(
            "sale",
            {{"location", "l-kochi"},
             {"saleType", "Sales"},
             {"saleDate", now()},
             {"customer", kAsha},
             {"itemLines", QJsonArray{QJsonObject{
                               {"product", kTea}, {"variation_id", kTeaBatch}, {"quantity", 2}, {"unit_price", 150}}}},
             {"finalTotal", 300},
             {"amoundPaid", 200},
             {"paymentLines", QJsonArray{QJsonObject{{"amount", 200}, {"to", kCash}, {"from", kAsha}}}}});
        // 300 sold less 200 paid leaves 100 due on this bill. The return that follows is a
        // document of its own and comes after this reading.
        QCOMPARE(sale.value(QLatin1String("dueAmount")).toDouble(), 100.0);
        // The return has no payment line, so its 150 comes off what Asha owes and no cash moves.
        // With the sale, the part payment and the later receipt, her balance changes by 300 - 200
        // - 150 - 100, which is -150.
        QVERIFY(!saved("sale/return",
                       {{"location", "l-kochi"},
                        {"saleDate", now()},
                        {"customer", kAsha},
                        {"isSaleReturn", true},
                        {"saleType", "Return"},
                        {"ogSaleId", QJsonObject{{"_id", sale.value(QLatin1String("_id"))}}},
                        {"itemLines",
                         QJsonArray{QJsonObject{
                             {"product", kTea}, {"variation_id", kTeaBatch}, {"quantity", 1}, {"unit_price", 150}}}},
                        {"finalTotal", 150}})
                     .isEmpty());
        // A quotation books nothing.
        QVERIFY(
            !saved("quotation/create", {{"location", "l-kochi"},
                                        {"customer", kAsha},
                                        {"finalTotal", 5000},
                                        {"itemLines", QJsonArray{QJsonObject{{"product", kTea}, {"quantity", 40}}}}})
                 .isEmpty());
        // A purchase of six teas for 720, 500 paid: 220 due; one tea goes back to the supplier.
        const QJsonObject purchase = saved(
            "purchase",
            {{"location", "l-kochi"},
             {"purchaseDate", now()},
             {"supplier", kCochin},
             {"finalTotal", 720},
             {"itemLines", QJsonArray{QJsonObject{
                               {"product", kTea},
                               {"qty", 6},
                               {"unit_price_exc_tax", 120},
                               {"variations", QJsonArray{QJsonObject{{"_id", "p-tea-line"}, {"purchaseQty", 6}}}}}}},
             {"paymentLines", QJsonArray{QJsonObject{{"amount", 500}, {"from", kCash}, {"to", kCochin}}}}});
        QCOMPARE(purchase.value(QLatin1String("dueAmount")).toDouble(), 220.0);
        // The id is kept because the due lists, the bill settlement and the freight below all
        // refer to this one purchase.
        const QString purchaseId = idOf(purchase);
        // This return names the supplier but not the purchase. It lowers what is owed to the
        // supplier by 120, yet the purchase's own due must still read 220 in the lists checked
        // next.
        QVERIFY(!saved("purchase/return",
                       {{"location", "l-kochi"},
                        {"purchaseDate", now()},
                        {"supplier", kCochin},
                        {"finalTotal", 120},
                        {"itemLines",
                         QJsonArray{QJsonObject{
                             {"product", kTea},
                             {"qty", 1},
                             {"unit_price_exc_tax", 120},
                             {"variations", QJsonArray{QJsonObject{{"_id", "p-tea-line"}, {"purchaseQty", 1}}}}}}}})
                     .isEmpty());
        // The purchase's due shows where a user looks for it: Bill Wise, a payment's "Get List", DSEP.
        const auto listsPurchase = [&](const QJsonArray& list, const char* dueKey) {
            // The key is a parameter because the lists name the due differently: "dueAmount" in
            // two of them and "byDue" in the voucher list. A purchase that is not listed gives 0,
            // the same as one listed with nothing due; the check after the settlement accepts
            // either.
            for (const QJsonValue& v : list)
                if (idOf(v) == purchaseId) return v[QLatin1String(dueKey)].toDouble();
            return 0.0;
        };
        QCOMPARE(listsPurchase(data(QStringLiteral("reports/payable")).toArray(), "dueAmount"), 220.0);
        QCOMPARE(listsPurchase(data(QStringLiteral("accounts/bbm/get-vouchers/ac-cochin?type=Purchases")).toArray(),
                               "byDue"),
                 220.0);
        QCOMPARE(listsPurchase(data(QStringLiteral("purchase?due=1&supplier=ac-cochin&location=l-kochi"))
                                   .toObject()
                                   .value(QLatin1String("docs"))
                                   .toArray(),
                               "dueAmount"),
                 220.0);
        // The one argument fills both places of %1, so the range begins and ends today.
        const QString day = QStringLiteral("from=%1&to=%1&location=l-kochi").arg(today());
        const QJsonObject dsep = data(QStringLiteral("reports/v2/dsep?") + day).toObject();
        for (const QJsonValue& row : dsep.value(QLatin1String("primaryTable")).toArray())
            if (row[QLatin1String("name")].toString() == QLatin1String("Purchases")) {
                // These are the day's whole totals, not increases over a starting figure. They
                // hold only while the purchase above is the sole one dated today at l-kochi, so
                // another purchase added before this point must be added to these numbers. The
                // return of 120 is not taken off the row.
                QCOMPARE(row[QLatin1String("totalAmount")].toDouble(), 720.0);
                QCOMPARE(row[QLatin1String("dueAmount")].toDouble(), 220.0);
                QCOMPARE(row[QLatin1String("cashCredit")].toDouble(), 500.0);
            }
        // DSEP's cash opens the day at what the cash account held before it.
        for (const QJsonValue& row : dsep.value(QLatin1String("paymentAccounts")).toArray())
            if (row[QLatin1String("name")].toString() == QLatin1String("Cash")) {
                // The cash is read again instead of using the figure from the start, because the
                // sale and the purchase have already moved it.
                QCOMPARE(units(row[QLatin1String("closingBalance")].toDouble()), units(cashAt("a-cash", "l-kochi")));
                // The row has to add up by itself: an opening of 1,000 with 200 in and 500 out
                // closes at 700. An opening that already contained today's documents would count
                // them twice and fail here.
                QCOMPARE(
                    units(row[QLatin1String("openingBalance")].toDouble() +
                          row[QLatin1String("totalDebit")].toDouble() - row[QLatin1String("totalCredit")].toDouble()),
                    units(row[QLatin1String("closingBalance")].toDouble()));
            }
        // An expense purchase of 295 paid in full is "Paid" and leaves the supplier as it was; its
        // return, refunded, too.
        const QJsonObject expense =
            saved("expense-purchase",
                  {{"location", "l-kochi"},
                   {"purchaseDate", now()},
                   {"supplier", kDeepa},
                   {"finalTotal", 295},
                   {"itemLines", QJsonArray{QJsonObject{{"product", kPaper}, {"qty", 1}, {"unit_price_inc_tax", 295}}}},
                   {"paymentLines", QJsonArray{QJsonObject{{"amount", 295}, {"from", kCash}, {"to", kDeepa}}}}});
        QCOMPARE(expense.value(QLatin1String("paymentStatus")).toString(), QStringLiteral("paid"));
        QCOMPARE(expense.value(QLatin1String("dueAmount")).toDouble(), 0.0);
        // The bill credits the supplier with 295 and the payment debits the same 295, so the
        // balance must be back at its starting figure before the return is made.
        QCOMPARE(balanceOf("ac-deepa"), deepa);
        // The refund line runs the other way, from Deepa to the cash. Without it the supplier
        // would be left owing 295, and the cash would end the day 295 lower than the sum below
        // expects.
        QVERIFY(!saved("expense-purchase/return",
                       {{"location", "l-kochi"},
                        {"purchaseDate", now()},
                        {"supplier", kDeepa},
                        {"finalTotal", 295},
                        {"itemLines",
                         QJsonArray{QJsonObject{{"product", kPaper}, {"qty", 1}, {"unit_price_inc_tax", 295}}}},
                        {"paymentLines", QJsonArray{QJsonObject{{"amount", 295}, {"from", kDeepa}, {"to", kCash}}}}})
                     .isEmpty());
        // Vouchers: the rent paid, money from Asha into the bank, rent moved out of the petty cash.
        QVERIFY(!saved("payment", {{"location", "l-kochi"},
                                   {"date", now()},
                                   {"finalTotal", 1000},
                                   {"transactionLines",
                                    QJsonArray{QJsonObject{{"from", kCash}, {"to", kRent}, {"amount", 1000}}}}})
                     .isEmpty());
        // This money goes to the bank, not the cash, so its 100 appears in the bank's check and is
        // absent from the cash's.
        QVERIFY(!saved("receipt",
                       {{"location", "l-kochi"},
                        {"date", now()},
                        {"finalTotal", 100},
                        {"transactionLines", QJsonArray{QJsonObject{{"from", kAsha}, {"to", kBank}, {"amount", 100}}}}})
                     .isEmpty());
        // Both journal lines name their account under "to"; only the type tells the debit from the
        // credit. The rent goes up by 200 and the petty cash down by 200, while the main cash is
        // not touched.
        QVERIFY(
            !saved("journal", {{"location", "l-kochi"},
                               {"date", now()},
                               {"finalTotal", 200},
                               {"transactionLines",
                                QJsonArray{QJsonObject{{"to", kRent}, {"amount", 200}, {"type", "journalDebit"}},
                                           QJsonObject{{"to", kPetty}, {"amount", 200}, {"type", "journalCredit"}}}}})
                 .isEmpty());
        // A journal whose sides differ is refused, and books nothing.
        const auto before = totals(data(QStringLiteral("reports/v2/trial-balance")).toArray());
        // send() is used here and not saved(), because the refusal itself is the expected result
        // and saved() would reduce it to an empty object and lose the status. The sides are 900
        // and 90.
        const auto [refusedStatus, refusal] = send(
            "POST", "journal",
            {{"location", "l-kochi"},
             {"date", now()},
             {"transactionLines", QJsonArray{QJsonObject{{"to", kRent}, {"amount", 900}, {"type", "journalDebit"}},
                                             QJsonObject{{"to", kPetty}, {"amount", 90}, {"type", "journalCredit"}}}}});
        QCOMPARE(refusedStatus, 400);
        // The default of true means that an answer lacking "success" fails the check too; the
        // refusal has to be stated outright.
        QCOMPARE(refusal.value(QLatin1String("success")).toBool(true), false);
        // Both totals are compared with the reading taken just before the call, so a single side
        // posted before the refusal would show.
        QCOMPARE(totals(data(QStringLiteral("reports/v2/trial-balance")).toArray()), before);
        // The purchase settled bill by bill: nothing due any more, and no money moved.
        QVERIFY(
            !saved("accounts/bbm/create-voucher",
                   {{"location", "l-kochi"},
                    {"account", kCochin},
                    {"voucherLines",
                     QJsonArray{QJsonObject{{"voucherType", "purchase"}, {"voucherId", purchaseId}, {"amount", 720}}}}})
                 .isEmpty());
        // The settlement only matches the bill with what was paid and owed. It therefore has no
        // term in the supplier's or the cash's sums at the end of the day.
        QCOMPARE(listsPurchase(data(QStringLiteral("reports/payable")).toArray(), "dueAmount"), 0.0);
        // Freight of 60 owed to the supplier, spread over the purchase.
        QVERIFY(!saved("landed-cost/create",
                       {{"location", "l-kochi"},
                        {"date", now()},
                        {"finalTotal", 60},
                        {"voucherLines", QJsonArray{QJsonObject{{"voucherId", purchaseId}, {"amount", 720}}}},
                        {"itemLines", QJsonArray{QJsonObject{{"product", kTea}, {"quantity", 6}, {"addCharges", 10}}}},
                        {"sundryLines", QJsonArray{QJsonObject{{"to", kCochin}, {"amount", 60}}}}})
                     .isEmpty());
        // Stock vouchers: two teas into a jam, a count one short, three teas to the branch, and a
        // production run of four teas into two jams.
        QVERIFY(
            !saved("inventory/stock-journal/create", {{"consumedLocation", "l-kochi"},
                                                      {"generatedLocation", "l-kochi"},
                                                      {"date", now()},
                                                      {"itemLines", QJsonArray{QJsonObject{{"actionType", "Consumed"},
                                                                                           {"product", kTea},
                                                                                           {"variation", kTeaBatch},
                                                                                           {"quantity", 2}},
                                                                               QJsonObject{{"actionType", "Generated"},
                                                                                           {"product", kJam},
                                                                                           {"variation", kJamBatch},
                                                                                           {"quantity", 1}}}}})
                 .isEmpty());
        // The line sends the difference and not the number counted: -1 means one tea fewer on the
        // shelf than in the books.
        QVERIFY(!saved("inventory/physical-stock-voucher/create",
                       {{"location", "l-kochi"},
                        {"date", now()},
                        {"adjustmentLines",
                         QJsonArray{QJsonObject{{"product", kTea}, {"variation", kTeaBatch}, {"diffQuantity", -1}}}}})
                     .isEmpty());
        // The batch named is the one the tea leaves from, at l-kochi. The three teas must arrive
        // as stock of l-calicut, which is checked on its own at the end.
        QVERIFY(!saved("stockTransfer",
                       {{"location", QJsonObject{{"_id", "l-kochi"}}},
                        {"toLocation", QJsonObject{{"_id", "l-calicut"}}},
                        {"date", now()},
                        {"itemLines",
                         QJsonArray{QJsonObject{{"product", kTea}, {"variation_id", kTeaBatch}, {"quantity", 3}}}}})
                     .isEmpty());
        // The four teas are stated twice, on the consumed line and on its batch, and the two have
        // to be kept equal when the number is changed.
        QVERIFY(!saved("manufacturing/voucher/create",
                       {{"sourceLocation", QJsonObject{{"_id", "l-kochi"}}},
                        {"targetLocation", QJsonObject{{"_id", "l-kochi"}}},
                        {"startDate", now()},
                        {"endDate", now()},
                        {"status", "Completed"},
                        {"consumedLines",
                         QJsonArray{QJsonObject{
                             {"item", kTea},
                             {"quantity", 4},
                             {"variations", QJsonArray{QJsonObject{{"variation", kTeaBatch}, {"quantity", 4}}}}}}},
                        {"generatedLines",
                         QJsonArray{QJsonObject{{"item", kJam}, {"quantity", 2}, {"variation", kJamBatch}}}}})
                     .isEmpty());
        // Spares for a repair: two teas allotted and used, one allotted and given back.
        {
            // This path takes a bare JSON array as its body, while send() can pass only an object.
            // So the request is built by hand, with the content type and the token set here.
            QNetworkRequest request(QUrl(m_api + QStringLiteral("/repair/jobsheet/spares/request/js-1")));
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
            const QJsonArray lines{
                QJsonObject{{"item", kTea}, {"qty", 2}, {"cost", 84}, {"currentStatus", "Requested"}},
                QJsonObject{{"item", kTea}, {"qty", 1}, {"cost", 84}, {"currentStatus", "Requested"}}};
            QNetworkReply* reply = m_net.post(request, QJsonDocument(lines).toJson());
            QSignalSpy finished(reply, &QNetworkReply::finished);
            // The first half covers a reply that has already finished, for which the spy would
            // wait in vain. Otherwise the event loop runs for up to ten seconds until the signal
            // comes.
            QVERIFY(reply->isFinished() || finished.wait(10000));
            reply->deleteLater();
        }
        // The spares' ids are needed for the approvals, so the job sheet is read back. This also
        // shows that the request was taken, as the reply above is not inspected.
        const QJsonArray spares = data(QStringLiteral("repair/jobsheet/detail?_id=js-1"))
                                      .toObject()
                                      .value(QLatin1String("sparesUsed"))
                                      .toArray();
        // The size is checked first because the next line indexes from the end, and at() with a
        // negative index is not allowed.
        QVERIFY(spares.size() >= 2);
        // The job sheet may have held spares before, so the two new ones are taken from the end,
        // in the order they were sent: of five, indexes 3 and 4. The one with quantity 2 is used
        // and the one with quantity 1 goes back.
        const QString used = idOf(spares.at(spares.size() - 2)), back = idOf(spares.last());
        // A fresh reading is needed because the vouchers above have already changed the tea's
        // stock at this location.
        const double beforeSpares = stockAt("p-tea", "l-kochi");
        const auto move = [&](const QString& spare, const char* status) {
            return send("POST", "repair/jobsheet/spares/approve/js-1", {{"_id", spare}, {"currentStatus", status}})
                .first;
        };
        QCOMPARE(move(used, "Allotted"), 200);
        QCOMPARE(move(back, "Allotted"), 200);
        // Allotting is what takes the stock: 2 and 1 leave the shelf, although nothing has been
        // used yet.
        QCOMPARE(stockAt("p-tea", "l-kochi"), beforeSpares - 3);
        QCOMPARE(move(used, "Used"), 200);
        QCOMPARE(move(back, "Returned By Technician"), 200);
        QCOMPARE(move(back, "Return Received"), 200);
        // Using the two allotted teas must not take them a second time, and the one given back is
        // on the shelf again, so 3 less 1 leaves a fall of 2.
        QCOMPARE(stockAt("p-tea", "l-kochi"), beforeSpares - 2);
        // The day's register opened with a float: a count, not a posting.
        QVERIFY(!saved("dayRegister/open", {{"location", "l-kochi"}, {"openingBalance", 500}}).isEmpty());

        // Each account moved by what the day's documents post to it.
        QCOMPARE(balanceOf("ac-asha"), asha + 300 - 200 - 150 - 100);
        // The purchase of 720 and the freight of 60, which is 6 teas at 10 each, are owed to the
        // supplier and lower the balance; the 500 paid and the 120 returned raise it. The net
        // change is -160.
        QCOMPARE(balanceOf("ac-cochin"), cochin - 720 + 500 + 120 - 60);
        QCOMPARE(balanceOf("ac-deepa"), deepa);
        // 1,000 comes from the payment and 200 from the journal. The refused journal's 900 must
        // not be in here.
        QCOMPARE(balanceOf("ac-rent"), rent + 1000 + 200);
        // Only documents with a line to or from this account count: the sale's 200, the purchase's
        // 500, the expense and its refund, and the rent. The register's opening float of 500 has
        // no term, as it posts nothing.
        QCOMPARE(cashAt("a-cash", "l-kochi"), cash + 200 - 500 - 295 + 295 - 1000);
        QCOMPARE(cashAt("a-bank", "l-kochi"), bank + 100);
        // The day's result: sales 300 less the return 150, purchases 720 less 120 and the freight 60,
        // the rent 1,200 (the expense purchase and its return cancel out), and what the stock held
        // grew by at purchase cost (goods still on the shelf are no cost yet).
        QCOMPARE(
            units(profitLine(data(QStringLiteral("reports/v2/balance-sheet?location=l-kochi")).toArray())),
            units(profit + 300 - 150 - 720 + 120 - 60 - 1200 + stockValueAt(QStringLiteral("l-kochi")) - stockValue));
        // This only shows that the day reached the trial balance at all, since one differing side
        // is enough. That the two sides are still equal is left to checkTheBooks below.
        QVERIFY(totals(data(QStringLiteral("reports/v2/trial-balance")).toArray()) != tb);
        // Stock: -2 +1 sold and returned, +6 -1 bought and returned, -2 journal, -1 count, -3 sent,
        // -4 produced from, -2 spares used; the jam +1 journal, +2 produced; the branch got three.
        QCOMPARE(stockAt("p-tea", "l-kochi"), teaKochi - 2 + 1 + 6 - 1 - 2 - 1 - 3 - 4 - 2);
        // The transfer takes three from one location and adds three at the other. Over both, the
        // tea falls by 5: the terms above come to -8 at l-kochi, and 3 are added here.
        QCOMPARE(stockAt("p-tea", "l-calicut"), teaCalicut + 3);
        QCOMPARE(stockAt("p-jam", "l-kochi"), jam + 1 + 2);

        // The same checks run again, now over returns, a transfer, production and spares, so a
        // document that moved one report but not another is caught here. It is the last step, so a
        // failure inside needs no test after it.
        checkTheBooks();
    }

    // The program's screens show the books' figures: the accounts list, the trial balance, the
    // balance sheet and the stock report.
    void theScreensShowTheBooks() {
        SignedInProgram prog(m_standin.base());
        // A constructor cannot hand a failure back to its caller, so it is looked for here, before
        // the window and the navigator are used.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        const QString location = prog.f.state->selectedLocation.value().id.value_or(QString());
        QCOMPARE(location, QStringLiteral("l-kochi"));
        auto* shell = window->findChild<LayoutView*>();
        // Two navigators are at work: the shell's own, which opens the accounts list inside the
        // layout, and this outer one, whose current name changes to a report's route and back to
        // /layout.
        Navigator* nav = prog.nav;

        // The accounts list: each party's balance is the stand-in's.
        shell->navigator()->push(QStringLiteral("/accounts"));
        AccountListLarge* accounts = nullptr;
        // The pointer is assigned inside the condition, so each retry searches the window again
        // until the list exists and has its grid.
        QTRY_VERIFY((accounts = test::shown<AccountListLarge>(window)) != nullptr && accounts->grid());
        // The list is built again when its page arrives: it is looked up at every reading.
        const auto shownBalance = [&](const QString& name) {
            auto* list = test::shown<AccountListLarge>(window);
            if (!list || !list->grid()) return qQNaN();
            const auto* rows = list->grid()->shown();
            // The columns are found by their ids and not by position, so moving a column in the
            // list does not break the reading.
            const int nameAt = columnIndex(rows->columns(), QStringLiteral("name")),
                      balanceAt = columnIndex(rows->columns(), QStringLiteral("balance"));
            for (int i = 0; i < rows->shownCount(); ++i)
                if (rows->shownRow(i).cells.value(nameAt).toString() == name)
                    return rows->shownRow(i).cells.value(balanceAt).toDouble();
            // NaN stands for "not on the screen yet", which a real balance of 0 could not be told
            // from. The wait below polls for exactly this.
            return qQNaN();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(shownBalance(QStringLiteral("Cochin Textiles"))), 10000);
        // The list is of the session's location: its balances are that location's.
        for (const auto& [id, name] : {std::pair{"ac-cochin", "Cochin Textiles"}, std::pair{"ac-asha", "Asha Traders"},
                                       std::pair{"a-cash", "Cash"}})
            QCOMPARE(
                units(shownBalance(QString::fromLatin1(name))),
                units(data(QStringLiteral("accounts/detail?id=%1&location=%2").arg(QString::fromLatin1(id), location))
                          .toObject()
                          .value(QLatin1String("balance"))
                          .toDouble()));

        // The trial balance: its totals are the stand-in's, and they balance.
        test::openReportTile(window, QStringLiteral("Accounts"), QStringLiteral("/trial-balance"));
        // The route is waited for before the controller is looked up, since the lookup below is
        // done only once and is not repeated by the wait that follows it.
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/trial-balance"));
        auto* trial = Registry::instance().find<TrialBalanceController>();
        // Both conditions are needed: a controller that has not begun to load is not loading
        // either, so the groups must have arrived as well.
        QTRY_VERIFY(trial && !trial->isLoading.value() && !trial->trialBalanceGroups.isEmpty());
        StatementTable* table = nullptr;
        QTRY_VERIFY((table = test::shown<StatementTable>(window, QStringLiteral("trialBalanceTable"))) != nullptr);
        const auto [debit, credit] = totals(data(QStringLiteral("reports/v2/trial-balance")).toArray());
        QCOMPARE(debit, credit);
        // The totals stand in the table's last row, with the label in cell 1, the debit in cell 2
        // and the credit in cell 3.
        const QStringList shownTotals = table->rowTexts(table->rows().size() - 1);
        QCOMPARE(shownTotals.value(1), QStringLiteral("Total"));
        // The integer units are turned back into money, 12345000 to 1234.5, and written by the
        // formatter named for statement amounts, so the comparison is between texts and not
        // between rounded numbers.
        QCOMPARE(shownTotals.value(2), statementAmount(double(debit) / 10000, false));
        QCOMPARE(shownTotals.value(3), statementAmount(double(credit) / 10000, false));
        // save() returns false when the image cannot be written, so a screenshot directory that
        // does not exist fails the test here.
        QVERIFY2(grabSettled(window).save(screenshotDir() + QStringLiteral("/demo_books_trial_balance_1366x768.png")),
                 "saved");
        // The next report is opened from a tile of the shell, so the test has to be back on the
        // layout before it goes on.
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/layout"));

        // The balance sheet of the location: both sides the same, the stand-in's.
        test::openReportTile(window, QStringLiteral("Accounts"), QStringLiteral("/balance-sheet"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/balance-sheet"));
        auto* sheet = Registry::instance().find<BalanceSheetController>();
        QTRY_VERIFY(sheet && !sheet->isLoading.value() && !sheet->balanceSheetGroups.isEmpty());
        const auto [assets, liabilities] =
            totals(data(QStringLiteral("reports/v2/balance-sheet?location=") + location).toArray());
        QCOMPARE(units(sheet->totalDebitValue()), assets);
        QCOMPARE(units(sheet->totalCreditValue()), liabilities);
        QCOMPARE(assets, liabilities);
        StatementTable* assetsTable = nullptr;
        // The controller can have its groups before the table is on the screen, and the picture
        // taken next must show the table.
        QTRY_VERIFY((assetsTable = test::shown<StatementTable>(window, QStringLiteral("AssetsTable"))) != nullptr);
        QVERIFY2(grabSettled(window).save(screenshotDir() + QStringLiteral("/demo_books_balance_sheet_1366x768.png")),
                 "saved");
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/layout"));

        // The stock report: the tea's stock at the location is the stand-in's.
        test::openReportTile(window, QStringLiteral("Stock Reports"), QStringLiteral("/stock-report"));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/stock-report"));
        auto* stock = Registry::instance().find<StockReportController>();
        QTRY_VERIFY_WITH_TIMEOUT(stock && !stock->grid.tableLoading() && !stock->entries.isEmpty(), 10000);
        const QList<GridColumn>& columns = stock->grid.tableColumns;
        QString teaStock;
        for (const StockReportEntry& e : stock->entries) {
            // The row is built from the report's own columns and products, so the quantity is read
            // from the cell the grid would be given and not from the entry's raw fields.
            const GridRow r = stockReportRow(columns, stock->filteredProducts.value(), e);
            if (r.cells.value(columnIndex(columns, QStringLiteral("id"))).toString() == QLatin1String("p-tea"))
                teaStock = r.cells.value(columnIndex(columns, QStringLiteral("qty"))).toString();
        }
        // QString::number writes a whole double without decimals, so 12.0 becomes "12", which is
        // how the cell must read. If no row was the tea, the text is still empty and equals no
        // number.
        QCOMPARE(teaStock, QString::number(stockAt(QStringLiteral("p-tea"), location)));
    }
};

// The class with Q_OBJECT stands in this .cpp and not in a header, so its generated moc code has
// to be included at the end, after the class is fully declared.
KEMORA_TEST_MAIN(TestDemoBooks)
}  // namespace tst_demo_books
#include "tst_demo_books.moc"
