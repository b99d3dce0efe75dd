// The landed cost voucher form without a window: opening (new, loaded, a load that fails), purchases,
// their items, charges, the distribution by quantity, amount and hand, and the save, whose bodies a
// real HTTP server receives and the test reads back as JSON.
#include "app/helpers/shared_pref.h"
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/purchases/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/purchases/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/purchases/kit/purchase_form_support.h"
#include "tests/support/coro.h"
#include "tests/support/sent_record.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <cmath>

namespace tst_add_landed_cost_voucher {

using namespace kemora;
using test::ScriptedAnswer;
using Controller = AddLandedCostVoucherController;
using Item = landed_cost_voucher_model::ItemLine;

namespace {

// The first of the arguments a form is opened with. After it come the edit flag, the voucher's id
// and, optionally, a callback for the closing.
const QString kRoute = QStringLiteral("/add-landed-cost-voucher");

// A purchase of two lines: 1 of A at 10, 3 of B at 20 (before tax).
PurchaseModel purchase(const QString& id = QStringLiteral("pu-1")) {
    // Ids and names derive from the SKU: "A" gives product "p-A", name "Item A" and variation
    // "b-A", so a check can tell which line a value came from.
    auto line = [](const char* sku, double qty, double cost) {
        return QJsonObject{{"product", QJsonObject{{"_id", QString(QString("p-") + sku)},
                                                   {"name", QString(QString("Item ") + sku)},
                                                   {"sku", sku}}},
                           {"qty", qty},
                           {"unit_price_exc_tax", cost},
                           {"variations", QJsonArray{QJsonObject{{"_id", QString(QString("b-") + sku)}}}}};
    };
    // The total of 70 agrees with the lines: 1 × 10 + 3 × 20. The value shares in the tests below
    // rest on the same 10 and 60.
    return PurchaseModel::fromJson({{"_id", id},
                                    {"voucherNo", "PV-0007"},
                                    {"finalTotal", 70},
                                    {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Textiles"}}},
                                    {"itemLines", QJsonArray{line("A", 1, 10), line("B", 3, 20)}}});
}

AccountModel account(const QString& id) {
    AccountModel a;
    a.id = id;
    a.name = QStringLiteral("Account ") + id;
    return a;
}

// What the server answers for lc-7. It has no purchases, items or charges, so a test can add its
// own with fill(). Its location differs from the session's on purpose: editedBody() can then see
// which of the two is sent.
QJsonObject storedVoucher() {
    return {{"_id", "lc-7"},
            {"voucherNo", "LC-0107"},
            {"location", "l-other"},
            {"date", "2024-03-05T08:37:00.000Z"},
            {"narration", "Freight"},
            {"amountDistributionMethod", "Amount"},
            {"totalItems", 2},
            {"totalQty", 4},
            {"addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Demo Admin"}}}};
}

}  // namespace

// Each test opens a form through the fixture, works its handlers directly and looks at three
// things: the voucher the controller holds, the toasts, and the requests the server received.
// QObject has to stay the first base, as moc requires.
class TestAddLandedCostVoucher : public QObject, test::purchase_forms::FormFixture<Controller> {
    Q_OBJECT

public:
    // The fixture is given the path that new vouchers are posted to and the function that builds
    // the controller.
    TestAddLandedCostVoucher()
        : FormFixture("/landed-cost/create", &add_landed_cost_voucher::newAddLandedCostVoucherController) {}

private:
    // How often the form asked to be closed. One test object serves all tests and data rows, so
    // init() sets it back to 0.
    int closed = 0;

    // The form as its binding builds it, its closing counted.
    Controller* open(const QVariant& arguments = QVariantList{kRoute, false, QVariant()}) {
        Controller* c = opened(arguments);
        // With no window to close, closeForm is replaced by a counter. A save that succeeds must
        // raise it by one, a refused save must leave it alone.
        c->closeForm = [this] { ++closed; };
        return c;
    }
    // A form with the purchase, its items and one charge of `charges` from Cr to Dr.
    static void fill(Controller* c, double charges) {
        // The order matters. A purchase is added from the current selection, the items are made
        // from the purchases added, and a charge needs both accounts and an amount. Afterwards the
        // items still bear no charge: spreading is left to the test.
        c->selectedPurchase.set(purchase());
        c->addPurchaseLineHandler();
        c->generateItemsListHandler();
        c->crAccount.set(account("ac-freight"));
        c->drAccount.set(account("ac-stock"));
        // Fifteen significant digits, because QString::number() would otherwise round a longer
        // amount to six before the form reads it.
        c->amountController.setText(QString::number(charges, 'g', 15));
        c->addExpenseLineHandler();
    }
    // Creations come first and updates after them, whatever the order in which they were sent. An
    // empty list means that no save of either kind reached the server.
    QList<test::RecordedRequest> sent() const {
        QList<test::RecordedRequest> out = server->requestsTo("/landed-cost/create");
        out << server->requestsTo("/landed-cost/update/lc-7");
        return out;
    }

private Q_SLOTS:
    void init() {
        // begin() goes first, as the answers below are set on the fixture's server. If it fails,
        // QtTest does not run the test itself.
        QVERIFY(begin());
        server->on("/landed-cost/update/lc-7",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}));
        server->on("/landed-cost/get/detail/lc-7",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", storedVoucher()}}));
        // The voucher that cannot be loaded: a 404 whose body also says that it did not succeed.
        server->on("/landed-cost/get/detail/lc-gone",
                   ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Not found"}}, 404));
        // The form takes its location from this session, so it must be registered and filled
        // before a test opens a form.
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        session->selectedLocation.set(here);
        UserModel user;
        user.admin = true;
        session->user.set(user);
        closed = 0;
    }
    // QtTest calls this after each test and each data row, also when a check has failed, so the
    // next one begins anew.
    void cleanup() { end(); }

    // ---- opening ----

    void newVoucher() {
        // The series must be in place before the form opens, since a new voucher takes its default
        // series then. Type and default flag are both set here, and the id is looked for below.
        auto* series = Registry::instance().putPermanent<VoucherSeriesController>();
        VoucherSeriesModel own;
        own.id = "vs-landed";
        own.type = "Landed Cost Voucher";
        own.isDefault = true;
        series->voucherSeriesList.assign({own});
        int ran = 0;
        // The fourth argument is run when the form closes. Counting shows that it runs once and
        // not merely that it can.
        auto* c = open(QVariantList{kRoute, false, QVariant(), QVariant::fromValue(RouteCallback([&ran] { ++ran; }))});
        QVERIFY(!c->isEdit.value());
        QCOMPARE(c->voucher.value().amountDistributionMethod, std::optional<QString>("Quantity"));
        QCOMPARE(c->voucher.value().voucherSeries, std::optional<QString>("vs-landed"));
        // The expected text is made from the controller's own opening time. Reading the clock
        // again here could land in the next minute.
        QCOMPARE(c->dateController.text.value(), c->openedAt.toString("dd-MM-yyyy HH:mm"));
        QCOMPARE(c->totalPurchaseAmount(), 0.0);
        QCOMPARE(c->totalItemQty(), 0.0);
        QCOMPARE(c->totalExpenseAmount(), 0.0);
        c->onClose();
        QCOMPARE(ran, 1);
        // Arguments of another route are not this form's.
        Registry::instance().remove<Controller>(true);
        // The first controller is removed above so that a new one is opened. The edit flag is set
        // and lc-7 does exist on the server, so only the route can keep the form from loading it.
        auto* other = open(QVariantList{QStringLiteral("/add-stock-journal"), true, QStringLiteral("lc-7")});
        QVERIFY(!other->isLoading.value());
        QVERIFY(server->requestsTo("/landed-cost/get/detail/lc-7").isEmpty());
    }

    void loadedVoucher() {
        auto* c = open(QVariantList{kRoute, true, QStringLiteral("lc-7")});
        // The form is busy as soon as it is opened, while isEdit turns true only once the voucher
        // has arrived. Waiting for isEdit is therefore waiting for the load.
        QVERIFY(c->isLoading.value());
        QTRY_VERIFY(c->isEdit.value());
        QVERIFY(!c->isLoading.value());
        QCOMPARE(c->narrationController.text.value(), QStringLiteral("Freight"));
        // The server's time is UTC and the field shows local time. Converting the expected value
        // the same way lets the test pass in any time zone.
        QCOMPARE(c->dateController.text.value(),
                 QDateTime(QDate(2024, 3, 5), QTime(8, 37), Qt::UTC).toLocalTime().toString("dd-MM-yyyy HH:mm"));
        QCOMPARE(c->voucher.value().amountDistributionMethod, std::optional<QString>("Amount"));
    }

    // A failed load says so and the form cannot save: saving would make a second voucher.
    void failedLoadRefusesSave() {
        test::ToastRecorder toasts;
        auto* c = open(QVariantList{kRoute, true, QStringLiteral("lc-gone")});
        QTRY_VERIFY(c->loadFailed.value());
        QVERIFY(!c->isEdit.value());
        QVERIFY(toasts.messages().contains("The voucher could not be loaded"));
        // Charges, items and their distribution are all put in order first, so the failed load is
        // the only reason left for refusing the save.
        fill(c, 100);
        c->calculateLandedCostHandler();
        // The toasts so far are dropped so that the comparison below sees what the save itself
        // says: this one message and no other.
        toasts.clear();
        test::await(c->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{"The voucher could not be loaded"});
        QVERIFY(sent().isEmpty());
    }

    // ---- purchases, items and charges ----

    void purchasesAndItems() {
        auto* c = open();
        test::ToastRecorder toasts;
        // With nothing selected and no purchase added, both handlers refuse with a message of
        // their own and the voucher stays empty.
        c->addPurchaseLineHandler();
        c->generateItemsListHandler();
        QCOMPARE(toasts.messages(), (QStringList{"Select Purchase First", "Add Atleast One Purchase First"}));
        // Stands for the text typed in the purchase field. Adding the line must clear it together
        // with the selection.
        c->purchaseController.setText("PV");
        c->selectedPurchase.set(purchase());
        c->addPurchaseLineHandler();
        const auto line = c->voucher.value().voucherLines.at(0);
        QCOMPARE(line.voucherId, std::optional<QString>("pu-1"));
        QCOMPARE(line.voucherNo, std::optional<QString>("PV-0007"));
        QCOMPARE(line.voucherType, std::optional<QString>("Purchase Invoice"));
        QCOMPARE(line.accountId, std::optional<QString>("ac-cochin"));
        // The line's amount is the purchase's final total, and its account is the supplier's id.
        QCOMPARE(line.amount, std::optional<double>(70));
        // Adding uses up the selection, so the next purchase has to be chosen anew, even when it
        // is the same one.
        QVERIFY(!c->selectedPurchase.value().id);
        QVERIFY(c->purchaseController.text.value().isEmpty());
        // The same purchase again is a second line, and its items come twice.
        c->selectedPurchase.set(purchase());
        c->addPurchaseLineHandler();
        c->generateItemsListHandler();
        QCOMPARE(c->voucher.value().itemLines.size(), 4);
        // Twice 70. The quantity below is twice 1 + 3.
        QCOMPARE(c->totalPurchaseAmount(), 140.0);
        QCOMPARE(c->totalItemQty(), 8.0);
        // Index 1 is B of the first purchase: the items follow the purchases and, within each, its
        // lines.
        const Item b = c->voucher.value().itemLines.at(1);
        QCOMPARE(b.quantity, std::optional<double>(3));
        QCOMPARE(b.purchasePriceExc, std::optional<double>(20));
        // Until charges are spread, the landed cost is the price before tax and the added charge
        // is 0.
        QCOMPARE(b.landedCost, std::optional<double>(20));
        QCOMPARE(b.addCharges, std::optional<double>(0));
        QCOMPARE(b.variations, QStringList{"b-B"});
        // Removing a purchase keeps the items made from it until they are made again.
        c->removePurchaseLineHandler(1);
        QCOMPARE(c->voucher.value().itemLines.size(), 4);
        // Making the items replaces the list and does not add to it. The one purchase left gives 2
        // lines; appending to the old 4 would give 6.
        c->generateItemsListHandler();
        QCOMPARE(c->voucher.value().itemLines.size(), 2);
    }

    void charges_data() {
        QTest::addColumn<bool>("accounts");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");  // empty: added
        // This row has a valid amount but no accounts, so the accounts alone cause its message.
        // The refused rows after it have both accounts and an amount that is not above zero.
        QTest::newRow("no accounts") << false << "10"
                                     << "Select Cr and Dr Accounts First";
        QTest::newRow("empty") << true << ""
                               << "Please Enter A Valid Amount First";
        QTest::newRow("zero") << true << "0"
                              << "Please Enter A Valid Amount First";
        QTest::newRow("negative") << true << "-5"
                                  << "Please Enter A Valid Amount First";
        // A lone point can be typed on the way to a number such as ".5". It has to count as no
        // amount.
        QTest::newRow("a lone point") << true << "."
                                      << "Please Enter A Valid Amount First";
        QTest::newRow("an amount") << true << "12.5"
                                   << "";
    }
    void charges() {
        QFETCH(bool, accounts);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        auto* c = open();
        if (accounts) {
            c->crAccount.set(account("ac-freight"));
            c->drAccount.set(account("ac-stock"));
        }
        c->amountController.setText(amount);
        c->lineNarrationController.setText("Lorry");
        test::ToastRecorder toasts;
        c->addExpenseLineHandler();
        // A refusal gives one message and adds no charge. The amount stays in its field for the
        // user to correct.
        if (!message.isEmpty()) {
            QCOMPARE(toasts.messages(), QStringList{message});
            QVERIFY(c->voucher.value().sundryLines.isEmpty());
            QCOMPARE(c->amountController.text.value(), amount);  // the typed line stays
            return;
        }
        const TransactionModel line = c->voucher.value().sundryLines.at(0);
        QCOMPARE(line.amount, std::optional<double>(12.5));
        QCOMPARE(line.from->id, std::optional<QString>("ac-freight"));
        QCOMPARE(line.to->id, std::optional<QString>("ac-stock"));
        QCOMPARE(line.narration, std::optional<QString>("Lorry"));
        // A charge that was added clears its fields and accounts, so the next one cannot take over
        // an account by accident.
        QVERIFY(c->amountController.text.value().isEmpty() && c->crController.text.value().isEmpty());
        QVERIFY(!c->crAccount.value().id);
        c->removeExpenseLineHandler(0);
        QVERIFY(c->voucher.value().sundryLines.isEmpty());
    }

    // ---- the distribution ----

    void distribution_data() {
        QTest::addColumn<QString>("method");
        // Both columns are per unit and not per line: the charge each unit bears, and the cost
        // before tax with that charge added.
        QTest::addColumn<QList<double>>("charge");
        QTest::addColumn<QList<double>>("landed");
        // 100 over 1 + 3 units is 25 each, whatever the price: 10 + 25 = 35 and 20 + 25 = 45.
        QTest::newRow("by quantity") << "Quantity" << QList<double>{25, 25} << QList<double>{35, 45};
        // Shares of 14.2857 and 85.7143 (in the records' four places, adding up to 100).
        QTest::newRow("by amount") << "Amount" << QList<double>{14.2857, 85.7143 / 3}
                                   << QList<double>{10 + 14.2857, 20 + 85.7143 / 3};
    }
    void distribution() {
        QFETCH(QString, method);
        QFETCH(QList<double>, charge);
        QFETCH(QList<double>, landed);
        auto* c = open();
        fill(c, 100);
        c->setDistributionMethod(method);
        // Choosing the method works nothing out.
        QCOMPARE(c->voucher.value().itemLines.at(0).addCharges, std::optional<double>(0));
        // This is the step that spreads the charges. It goes by the method set at this moment, so
        // the method has to be chosen first.
        c->calculateLandedCostHandler();
        const QList<Item> items = c->voucher.value().itemLines;
        double additional = 0;
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(items.at(i).addCharges.value(), charge.at(i));
            QCOMPARE(items.at(i).landedCost.value(), landed.at(i));
            // A charge is per unit, so it counts as often as the line has units. By quantity that
            // is 25 × 1 + 25 × 3 = 100.
            additional += items.at(i).addCharges.value() * items.at(i).quantity.value();
        }
        QCOMPARE(additional, 100.0);
        // An empty refusal means that the voucher's own check finds the items' charges and the
        // expenses in agreement.
        QVERIFY(landed_cost_voucher_model::chargesRefusal(c->voucher.value()).isEmpty());
        if (method == "Amount") {
            // Read as whole ten-thousandths, so the fourth decimal place is compared exactly:
            // 28.571433 becomes 285714.
            QCOMPARE(qRound(items.at(0).addCharges.value() * 10000), 142857);
            QCOMPARE(qRound(items.at(1).addCharges.value() * 10000), 285714);
        }
    }

    void distributionRefusals_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QString>("message");
        // Quantities and prices are in order here. The method alone stops the calculation, because
        // manual charges are typed and not worked out.
        QTest::newRow("manual") << "Manual" << QList<double>{1, 3} << QList<double>{10, 20}
                                << "Manual Distribution Method Selected, Proceed With Manual Entry";
        QTest::newRow("no units") << "Quantity" << QList<double>{0, 0} << QList<double>{10, 20}
                                  << "Total quantity of the items is 0: the charges cannot be spread by Quantity";
        // The total value is 10, so the check of the total does not catch this row. Item B has no
        // units, and a charge per unit cannot be had by dividing by 0.
        QTest::newRow("a line of no units by amount")
            << "Amount" << QList<double>{1, 0} << QList<double>{10, 20}
            << "The quantity of Item B is 0: the charges cannot be spread by Amount";
        // The units are in order but both lines are worth 0, so there is no value to take shares
        // of.
        QTest::newRow("no value") << "Amount" << QList<double>{1, 3} << QList<double>{0, 0}
                                  << "Total value of the items is 0: the charges cannot be spread by Amount";
    }
    void distributionRefusals() {
        QFETCH(QString, method);
        QFETCH(QList<double>, quantities);
        QFETCH(QList<double>, prices);
        auto* c = open();
        test::ToastRecorder toasts;
        // An empty form lacks both charges and items. The message names the charges, so those are
        // checked first.
        c->calculateLandedCostHandler();
        QCOMPARE(toasts.messages(), QStringList{"Applicable Charges / Expenses Not Found"});
        fill(c, 100);
        // Only the items are emptied. The charge stays, which lets the calculation get as far as
        // the check on the items.
        c->voucher.update([&](LandedCostVoucherModel& v) { v.itemLines.clear(); });
        toasts.clear();
        c->calculateLandedCostHandler();
        QCOMPARE(toasts.messages(), QStringList{"Applicable Items Not Found"});
        c->voucher.update([&](LandedCostVoucherModel& v) {
            for (int i = 0; i < quantities.size(); ++i) {
                Item line;
                ProductModel p;
                // The lines need product names because one of the messages names the line at
                // fault.
                p.name = i ? QStringLiteral("Item B") : QStringLiteral("Item A");
                line.product = p;
                line.quantity = quantities.at(i);
                line.purchasePriceExc = prices.at(i);
                // A mark that no spread has touched this line. It is looked for again after the
                // refusal.
                line.addCharges = 1.0;
                v.itemLines << line;
            }
        });
        c->setDistributionMethod(method);
        toasts.clear();
        c->calculateLandedCostHandler();
        QTEST(toasts.messages().value(0), "message");
        // A refusal must leave the lines as they were. In the row where only Item B has no units,
        // A comes first and still keeps its 1.0, so the check is finished before any line is
        // written.
        for (const Item& line : c->voucher.value().itemLines) QCOMPARE(line.addCharges, std::optional<double>(1.0));
    }

    // Every spread: each line's landed cost is its cost + its charge per unit, and the lines' shares
    // (charge per unit × quantity, as each reads at four places) add up to the charges exactly; the
    // body sent carries those figures. Manual charges that fall short are refused at the save.
    void spreadsAddUp_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<double>("charges");
        // Empty for the methods that are worked out. Otherwise it holds one text for each item
        // line.
        QTest::addColumn<QStringList>("typed");     // the charges per unit typed by hand ("Manual")
        QTest::addColumn<QList<double>>("landed");  // per unit, as the lines keep them
        QTest::addColumn<bool>("agrees");
        // Three equal shares of 3.3333 make only 9.9999. The missing 0.0001 goes to the second
        // line, as when the running total is rounded: 3.3333, 6.6667, 10.
        QTest::newRow("quantity: 10 over three single units")
            << "Quantity" << QList<double>{1, 1, 1} << QList<double>{10, 20, 30} << 10.0 << QStringList{}
            << QList<double>{13.3333, 23.3334, 33.3333} << true;
        QTest::newRow("quantity: 100 over 1 and 3 units") << "Quantity" << QList<double>{1, 3} << QList<double>{10, 20}
                                                          << 100.0 << QStringList{} << QList<double>{35, 45} << true;
        // The shares are 77.7778 and 22.2222. It is the share of the whole line that has four
        // places; the charge per unit, 77.7778 / 7, is kept unrounded.
        QTest::newRow("quantity: 100 over 7 and 2 units")
            << "Quantity" << QList<double>{7, 2} << QList<double>{5, 8} << 100.0 << QStringList{}
            << QList<double>{5 + 77.7778 / 7, 8 + 22.2222 / 2} << true;
        QTest::newRow("amount: 100 over 1 × 10 and 3 × 20")
            << "Amount" << QList<double>{1, 3} << QList<double>{10, 20} << 100.0 << QStringList{}
            << QList<double>{10 + 14.2857, 20 + 85.7143 / 3} << true;
        // The running total rounds to 0.0167, 0.0333 and 0.05, so the lines bear 0.0167, 0.0166
        // and 0.0167, together exactly 0.05.
        QTest::newRow("amount: 0.05 over three of 1")
            << "Amount" << QList<double>{1, 1, 1} << QList<double>{1, 1, 1} << 0.05 << QStringList{}
            << QList<double>{1.0167, 1.0166, 1.0167} << true;
        // 10.00001 + 3 × 30 is 100.00001. The excess disappears at four places, so this counts as
        // equal to 100.
        QTest::newRow("manual: 10.00001 and 30 on 1 and 3 units")
            << "Manual" << QList<double>{1, 3} << QList<double>{10, 20} << 100.0 << QStringList{"10.00001", "30"}
            << QList<double>{20.00001, 50} << true;
        QTest::newRow("manual: thirds to four places")
            << "Manual" << QList<double>{1, 1, 1} << QList<double>{10, 20, 30} << 10.0
            << QStringList{"3.3333", "3.3334", "3.3333"} << QList<double>{13.3333, 23.3334, 33.3333} << true;
        // 3 × 3.33 is 9.99, which is 0.01 short and well within four places, so the save must
        // refuse it.
        QTest::newRow("manual: 3.33 each falls short of 10")
            << "Manual" << QList<double>{1, 1, 1} << QList<double>{10, 20, 30} << 10.0
            << QStringList{"3.33", "3.33", "3.33"} << QList<double>{13.33, 23.33, 33.33} << false;
        // The emptied line bears 0 and 3 × 30 covers the 90 alone. Its landed cost returns to the
        // plain price of 10.
        QTest::newRow("manual: a field emptied bears nothing")
            << "Manual" << QList<double>{1, 3} << QList<double>{10, 20} << 90.0 << QStringList{"", "30"}
            << QList<double>{10, 50} << true;
    }
    void spreadsAddUp() {
        QFETCH(QString, method);
        QFETCH(QList<double>, quantities);
        QFETCH(QList<double>, prices);
        QFETCH(double, charges);
        QFETCH(QStringList, typed);
        QFETCH(QList<double>, landed);
        QFETCH(bool, agrees);
        auto* c = open();
        // fill() supplies the purchase and the charge that a save needs. Its two items are then
        // replaced by the row's own lines.
        fill(c, charges);
        c->voucher.update([&](LandedCostVoucherModel& v) {
            v.itemLines.clear();
            for (int i = 0; i < quantities.size(); ++i) {
                Item line;
                line.quantity = quantities.at(i);
                line.purchasePriceExc = prices.at(i);
                line.addCharges = 0.0;
                // The lines begin as freshly made items do, with no charge and a landed cost equal
                // to the price.
                line.landedCost = prices.at(i);
                v.itemLines << line;
            }
        });
        c->setDistributionMethod(method);
        if (method == "Manual") {
            // A figure typed first, then the one the row gives (a field emptied last).
            for (int i = 0; i < typed.size(); ++i) {
                // The 7 must leave no trace. In the row with an emptied field, a form that ignored
                // the empty text would keep 7 as the charge.
                c->setManualCharge(i, QStringLiteral("7"));
                c->setManualCharge(i, typed.at(i));
            }
        } else {
            c->calculateLandedCostHandler();
        }
        const QList<Item> items = c->voucher.value().itemLines;
        // The shares are added up as whole ten-thousandths, so no binary fraction can creep into
        // the comparison with the charges.
        qint64 shares = 0;
        for (int i = 0; i < items.size(); ++i) {
            // A missing charge or landed cost reads as -1, which no row expects, so it fails a
            // check instead of passing for 0.
            const double perUnit = items.at(i).addCharges.value_or(-1);
            QVERIFY2(std::abs(items.at(i).landedCost.value_or(-1) - (prices.at(i) + perUnit)) < 1e-9,
                     qPrintable(QString::number(i)));
            // The check above ties the landed cost to the line's own charge; this one ties it to
            // the row's figure. A wrong charge added up correctly would pass the first alone.
            QVERIFY2(
                std::abs(items.at(i).landedCost.value_or(-1) - landed.at(i)) < 1e-9,
                qPrintable(QStringLiteral("line %1: %2").arg(i).arg(items.at(i).landedCost.value_or(-1), 0, 'f', 10)));
            // Rounded for the whole line and not per unit: 77.7778 / 7 for 7 units gives 777778
            // again, where rounding each unit first would give 777777.
            shares += qRound64(perUnit * quantities.at(i) * 10000);
        }
        // For the short row the sum is 99900 against 100000. The row's `agrees` tells which
        // outcome is right, and the save must then follow it.
        QCOMPARE(shares == qRound64(charges * 10000), agrees);
        test::ToastRecorder toasts;
        test::await(c->saveHandler());
        if (!agrees) {
            QCOMPARE(toasts.messages(), QStringList{"Oops! The Total Additional Cost is not equal to Total Expenses"});
            QVERIFY(sent().isEmpty());
            return;
        }
        QCOMPARE(toasts.messages(), QStringList{"Success"});
        QCOMPARE(sent().size(), 1);
        const QJsonArray body = sent().first().json().toObject().value("itemLines").toArray();
        QCOMPARE(body.size(), items.size());
        for (int i = 0; i < body.size(); ++i) {
            // The body must carry the figures the form holds, line for line and in the same order,
            // and not figures rounded anew for sending.
            QCOMPARE(body.at(i).toObject().value("landedCost").toDouble(), items.at(i).landedCost.value());
            QCOMPARE(body.at(i).toObject().value("addCharges").toDouble(), items.at(i).addCharges.value());
        }
    }

    void manualEntry() {
        auto* c = open();
        fill(c, 100);
        c->setDistributionMethod("Manual");
        // Taken after the method is set, so a redraw caused by that choice is not blamed on the
        // typing that follows.
        const int redraws = c->voucherChanged.value();
        // Both are states a field passes through while being typed in. They count as 0 and raise
        // no error.
        c->setManualCharge(0, "");
        c->setManualCharge(0, ".");
        QCOMPARE(c->voucher.value().itemLines.at(0).addCharges, std::optional<double>(0));
        c->setManualCharge(0, "10.00001");
        c->setManualCharge(1, "30");
        QCOMPARE(c->voucher.value().itemLines.at(0).addCharges, std::optional<double>(10.00001));
        // The landed cost follows, and nothing is drawn again under the typing.
        QCOMPARE(c->voucher.value().itemLines.at(0).landedCost.value_or(-1), 20.00001);
        QCOMPARE(c->voucherChanged.value(), redraws);
        // 1 × 10.00001 + 3 × 30 = 100.00001 against 100: equal at four places.
        test::ToastRecorder toasts;
        // No calculation comes before this save. The manual method has none, and the typed charges
        // are sent as they are.
        test::await(c->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{"Success"});
        QCOMPARE(sent().size(), 1);
    }

    // ---- saving ----

    void saveChecks_data() {
        // Says what is spoiled before the save. The rows run in the order of the checks: charges,
        // items, purchases, date, and last the sum of the spread.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("no charges") << 0 << "Applicable Charges / Expenses Not Found";
        QTest::newRow("no items") << 1 << "Applicable Items Not Found";
        QTest::newRow("no purchases") << 2 << "Applicable Purchases / Vouchers Not Found";
        QTest::newRow("no date") << 3 << "Please Enter Valid Date";
        QTest::newRow("a short date") << 4 << "Please Enter Valid Date";
        QTest::newRow("a date that is none")
            << 5 << "Invalid date: \"31-02-2024 10:00\" does not read as dd-MM-yyyy HH:mm";
        QTest::newRow("charges not spread") << 6 << "Oops! The Total Additional Cost is not equal to Total Expenses";
    }
    void saveChecks() {
        QFETCH(int, step);
        auto* c = open();
        fill(c, 100);
        c->calculateLandedCostHandler();
        // Each step also empties what is checked later: step 0 clears all three lists, step 1 the
        // items and purchases, step 2 the purchases alone. The one message expected therefore
        // proves the order of the checks.
        c->voucher.update([&](LandedCostVoucherModel& v) {
            if (step == 0) v.sundryLines.clear();
            if (step <= 1) v.itemLines.clear();
            if (step <= 2) v.voucherLines.clear();
        });
        if (step == 0) c->voucher.update([](LandedCostVoucherModel& v) { v.itemLines.clear(); });
        // Spaces alone count as no date.
        if (step == 3) c->dateController.setText("   ");
        // One digit short of the 16 characters in dd-MM-yyyy HH:mm.
        if (step == 4) c->dateController.setText("05-03-2024 10:0");
        // The right length and form, but February has no 31st. It passes the check for a short
        // date and is refused with the other message, which quotes the text.
        if (step == 5) c->dateController.setText("31-02-2024 10:00");
        if (step == 6) {
            // A charge added after the distribution leaves the items short of it.
            c->crAccount.set(account("ac-freight"));
            c->drAccount.set(account("ac-stock"));
            // The charges are now 105 while the items still bear 100, because adding a charge does
            // not spread it. Calculating again would be needed first.
            c->amountController.setText("5");
            c->addExpenseLineHandler();
        }
        test::ToastRecorder toasts;
        test::await(c->saveHandler());
        QTEST(toasts.messages().value(0), "message");
        // The save stops at the first thing it finds wrong, so there is one message even when
        // several parts are missing.
        QCOMPARE(toasts.messages().size(), 1);
        QVERIFY(sent().isEmpty());
        // A refused save must not leave the form busy or closed, or the user could not put it
        // right and save again.
        QVERIFY(!c->isLoading.value());
        QCOMPARE(closed, 0);
    }

    void newBody() {
        auto* c = open();
        fill(c, 100);
        c->calculateLandedCostHandler();
        // A fixed date in the field's own format takes the place of the opening time, so the body
        // can be compared with a known moment.
        c->dateController.setText("05-03-2024 14:07");
        c->narrationController.setText("Lorry to Kochi");
        test::ToastRecorder toasts;
        test::await(c->saveHandler());
        QCOMPARE(sent().size(), 1);
        QCOMPARE(sent().first().method, QByteArray("POST"));
        const QJsonObject body = sent().first().json().toObject();
        // The voucher's total is the sum of its charges, 100, and not the 70 of the purchase.
        QCOMPARE(body.value("finalTotal").toDouble(), 100.0);
        QCOMPARE(body.value("location").toString(), QStringLiteral("l-kochi"));
        QCOMPARE(body.value("narration").toString(), QStringLiteral("Lorry to Kochi"));
        QCOMPARE(body.value("amountDistributionMethod").toString(), QStringLiteral("Quantity"));
        // The date travels as ISO text. It is turned back to local time before comparing, so the
        // test holds in any time zone.
        QCOMPARE(QDateTime::fromString(body.value("date").toString(), Qt::ISODateWithMs).toLocalTime(),
                 QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
        QCOMPARE(body.value("voucherLines").toArray().size(), 1);
        // The purchase is sent as an object with its id inside, not as a bare id.
        QCOMPARE(body.value("voucherLines")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("purchaseVoucherId")
                     .toObject()
                     .value("_id")
                     .toString(),
                 QStringLiteral("pu-1"));
        const QJsonArray items = body.value("itemLines").toArray();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(1).toObject().value("addCharges").toDouble(), 25.0);
        // By quantity, 100 over 4 units is 25 each, so B goes from 20 to 45.
        QCOMPARE(items.at(1).toObject().value("landedCost").toDouble(), 45.0);
        QCOMPARE(body.value("sundryLines").toArray().at(0).toObject().value("from").toObject().value("_id").toString(),
                 QStringLiteral("ac-freight"));
        QCOMPARE(toasts.messages(), QStringList{"Success"});
        QCOMPARE(closed, 1);
    }

    // The save hands the voucher the form built to its door as a record, and that record is what
    // reaches the server, all its keys as its writer makes them; read back, it has the figures shown.
    void savedRecordIsTheBuiltOne() {
        // Where newBody() looks at chosen keys, this compares the whole body with the record the
        // form builds, then reads that body back into a record.
        auto* c = open();
        fill(c, 100);
        c->calculateLandedCostHandler();
        c->dateController.setText("05-03-2024 14:07");
        // Malayalam letters and the rupee sign show that text beyond ASCII survives the way into
        // JSON, through the request and back.
        c->narrationController.setText("ലോറി ₹ Kochi");
        QString error;
        // Built before the save from the same fields, and the save changes none of them first, so
        // the two records can be compared. A refusal would give no record and put its reason in
        // `error`.
        const std::optional<LandedCostVoucherModel> built = c->buildVoucher(&error);
        QVERIFY2(built, qPrintable(error));
        test::await(c->saveHandler());
        QCOMPARE(sent().size(), 1);
        // The whole objects are compared, so a key that is missing, added or changed on the way
        // fails here, even one that no other check names.
        QCOMPARE(sent().first().json().toObject(), built->toJson());
        const auto v = test::sentRecord<LandedCostVoucherModel>(sent().first());
        QCOMPARE(v.date, std::optional<QDateTime>(QDateTime(QDate(2024, 3, 5), QTime(14, 7))));
        QCOMPARE(v.narration, std::optional<QString>(QStringLiteral("ലോറി ₹ Kochi")));
        QCOMPARE(v.finalTotal, std::optional<double>(100.0));
        QCOMPARE(v.voucherLines.size(), 1);
        // Checked before the next line reads through it, as an absent purchase would otherwise be
        // dereferenced.
        QVERIFY(v.voucherLines.at(0).purchaseVoucherId);
        QCOMPARE(v.voucherLines.at(0).purchaseVoucherId->id, std::optional<QString>(QStringLiteral("pu-1")));
        QCOMPARE(v.itemLines.size(), 2);
        QCOMPARE(v.itemLines.at(1).variations, QStringList{QStringLiteral("b-B")});
        QCOMPARE(v.itemLines.at(1).addCharges, std::optional<double>(25.0));
        QCOMPARE(v.itemLines.at(1).landedCost, std::optional<double>(45.0));
    }

    void editedBody() {
        auto* c = open(QVariantList{kRoute, true, QStringLiteral("lc-7")});
        // The load has to be over before anything is filled in, so that the lines are added to the
        // loaded voucher. Only then does a save count as an update.
        QTRY_VERIFY(c->isEdit.value());
        fill(c, 60);
        c->calculateLandedCostHandler();
        test::ToastRecorder toasts;
        test::await(c->saveHandler());
        const QList<test::RecordedRequest> patched = server->requestsTo("/landed-cost/update/lc-7");
        QCOMPARE(patched.size(), 1);
        // An existing voucher is sent with PATCH to its own path, a new one with POST to the
        // create path.
        QCOMPARE(patched.first().method, QByteArray("PATCH"));
        const QJsonObject body = patched.first().json().toObject();
        // What the server keeps goes back as it was loaded; the location is the session's.
        QCOMPARE(body.value("_id").toString(), QStringLiteral("lc-7"));
        QCOMPARE(body.value("voucherNo").toString(), QStringLiteral("LC-0107"));
        QCOMPARE(body.value("addedBy").toObject().value("_id").toString(), QStringLiteral("u-admin"));
        QCOMPARE(body.value("totalItems").toDouble(), 2.0);
        QCOMPARE(body.value("totalQty").toDouble(), 4.0);
        // The voucher was stored with "l-other", so this value can only come from the session.
        QCOMPARE(body.value("location").toString(), QStringLiteral("l-kochi"));
        QCOMPARE(body.value("finalTotal").toDouble(), 60.0);
        QCOMPARE(toasts.messages(), QStringList{"Updated Successfully"});
        QCOMPARE(closed, 1);
    }

    void oneSaveAtATimeAndRefused() {
        // The answer is held back until the test releases it. That keeps the first save under way
        // for as long as the second one needs to be tried.
        server->on("/landed-cost/create", ScriptedAnswer::heldBack(ScriptedAnswer::json(
                                              QJsonObject{{"success", false}, {"response", "No"}}, 400)));
        auto* c = open();
        fill(c, 100);
        c->calculateLandedCostHandler();
        test::ToastRecorder toasts;
        // Kept and not awaited, since awaiting an answer that is held back would never end. The
        // request leaves all the same, as the next line sees.
        auto first = c->saveHandler();
        QTRY_COMPARE(sent().size(), 1);
        QVERIFY(c->isLoading.value());
        // This save ends while the first is still waiting, so it did not queue up behind it. It
        // returns without sending anything.
        test::await(c->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{});  // silently: the first one's answer is told once
        server->releaseHeld();
        test::await(std::move(first));
        // Still one request after the first save has ended: the second was dropped and not merely
        // put off.
        QCOMPARE(sent().size(), 1);
        // The busy flag comes down after a refusal as well. If it stayed up, each further save
        // would be ignored like the second one above.
        QVERIFY(!c->isLoading.value());
        // Refused: the form stays as it was.
        QCOMPARE(closed, 0);
        // The items are kept, so the user can try again without entering them anew.
        QCOMPARE(c->voucher.value().itemLines.size(), 2);
        QVERIFY(!toasts.messages().contains("Success"));
    }
};

KEMORA_TEST_MAIN(TestAddLandedCostVoucher)

}  // namespace tst_add_landed_cost_voucher

#include "tst_add_landed_cost_voucher.moc"
