// Ending a keyboard sale without a window, against real HTTP servers: the save's checks in order, the
// sale sent for cash, bank, due and split payments, the due rule in whole currency units, what follows a
// saved or refused sale, the customer's save steps and phone search (latest answer only), the payment
// lines, the Quick Sale's fields and the cash drawer over a recording printer transport.
#include "app/data/models/user_role_model.h"
#include "app/helpers/link_opener.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/kit/controllers/till_sale_builder.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/installation_settings.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/sales/kit/printed_invoice.h"
#include "tests/app/modules/sales/kit/sale_round_trip.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/late_answer.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/till_support.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

namespace tst_pos_sale {

using namespace kemora;
using namespace kemora::printing;
using test::ScriptedAnswer;

namespace {

// Builds the JSON of a product with a single variation. For "p1", "h1" and 18 it yields the name
// "Item p1", tax scheme "t18" with value 18 and variation "v-p1". The purchase figures stay 40 and
// 7.2 whatever the rate, so cases that vary the rate must not read a purchase tax from here.
QJsonObject saleProduct(const QString& id, const QString& taxId, double rate) {
    return QJsonObject{
        {"_id", id},
        {"name", QString("Item %1").arg(id)},
        {"taxId", taxId},
        {"taxScheme", QJsonObject{{"_id", QString("t%1").arg(rate)}, {"value", rate}}},
        {"variationLines", QJsonArray{QJsonObject{
                               {"_id", QString("v-%1").arg(id)}, {"purchasePriceExc", 40}, {"purchasePriceTax", 7.2}}}},
        {"salePriceTaxType", "Inclusive"}};
}

// Stands in for the desktop's link handling: it keeps the URLs in order and answers true, so the
// caller goes on as if the link had opened. It is installed by plain pointer, so whoever installs
// it has to uninstall it before it goes out of scope.
struct LinkRecorder : LinkOpener {
    QList<QUrl> links;
    bool openLink(const QUrl& url) override {
        links << url;
        return true;
    }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, calls init and cleanup around
// each data row, and takes a case's rows from the slot with the same name plus "_data". The class
// is defined in a .cpp, which is why the generated .moc is included at the end.
class TestPosSale : public QObject {
    Q_OBJECT

    test::TempEnv env;
    std::unique_ptr<test::TestServer> server;
    // Not owned here: the Registry holds the session, so the pointer is stale between cleanup and
    // the next init.
    UserstateController* session = nullptr;
    // Cases compare the whole list, so a hook run twice, left out or run in another order fails
    // them. closeScreen is replaced too but not recorded, so it never shows up in these lists.
    QStringList calls;                                      // the hooks run, in order
    // Read once, while recorded() wires a new controller. A case has to set it before it calls
    // pos(); setting it later changes nothing for the controller already built.
    std::function<QCoro::Task<bool>(QString)> answerYesNo;  // the new-customer question, where a case answers it
    QList<SaleModel> printed;

    // Signs in "u-cashier" with the listed permissions. Cases call it again to narrow what init
    // granted: the due rule needs "Add Due Sale" gone, and the Quick Sale case swaps its rights
    // while a controller is alive. The user id is the one expected as addedBy on quick payments.
    void rights(const QStringList& permissions) {
        test::till::grant(session, permissions, false, QStringLiteral("u-cashier"));
    }
    // Copies the settings, replaces the tax block as a whole and sets the copy back. Changing the
    // copy alone would not reach the session, so the other cases that alter settings follow the
    // same read, change, set pattern.
    void tax(bool gst) {
        SettingsModel s = session->settingsModel.value();
        settings_model::Tax t;
        t.isGstEnable = gst;
        s.tax = t;
        session->settingsModel.set(s);
    }
    // The screen's dialogs and steps recorded on the controller a case builds.
    PosController* recorded(PosController* made) {
        made->closeTopDialog = [this] { calls << "close dialog"; };
        made->goBack = [this] { calls << "back"; };
        made->openPrintDialog = [this](const SaleModel& s) {
            calls << "print";
            printed << s;
        };
        made->showCustomerDialog = [this] { calls << "customer dialog"; };
        made->showCustomerDialogue = [this] { calls << "payment view"; };
        made->closeScreen = [] {};
        // A case that sets no answer gets "No".
        made->askYesNo = answerYesNo ? answerYesNo : [](QString) -> QCoro::Task<bool> { co_return false; };
        return made;
    }
    // Puts a controller for a new sale. The opening arguments are set inside the factory, so the
    // controller has them before the Registry receives it; an empty QVariant means no sale to
    // reopen. The date is typed in afterwards because a save without a full 16-character date is
    // refused.
    PosController* pos() {
        auto* c = Registry::instance().put<PosController>([this] {
            auto* made = recorded(new PosController);
            made->openingArguments = QVariant();
            return made;
        });
        c->dateController.setText("16-12-2026 10:45");
        return c;
    }
    // A cart line as the grid holds it: price, discount and quantity typed, the rest computed.
    static void addLine(PosController* c, const QJsonObject& product, double price, double qty = 1, double discount = 0,
                        const QString& mrp = "0") {
        ItemLine line;
        line.product = ProductModel::fromJson(product);
        // The variation comes from the parsed product, so a product without variation lines would
        // break here; saleProduct supplies one.
        line.variationId = line.product->variationLines->first();
        line.unitPurchasePrice = 40;
        c->lineFields.append({{"quantity", QString::number(qty)},
                              {"unitPrice", QString::number(price)},
                              {"lineDiscountAmount", QString::number(discount)},
                              {"unitMrp", mrp},
                              {"lineDiscountType", "fixed"},
                              {"productName", product.value("name").toString()}});
        c->itemLines.append(line);
        QVERIFY(c->subTotalAmountHandler(false, int(c->itemLines.size()) - 1));
    }
    // An account without an address, so choosing it leaves the state and PIN fields blank. The
    // GSTIN decides the treatment the cases expect: none gives "B2C", a filled one gives "B2B".
    static AccountModel customer(const QString& id = "ac-ravi", const QString& gstin = {}) {
        AccountModel a;
        a.id = id;
        a.name = QStringLiteral("Ravi Menon");
        a.phone = QStringLiteral("9847012345");
        if (!gstin.isEmpty()) a.gstin = gstin;
        return a;
    }
    // The payer is deliberately the wrong account, "someone-else". A sent line that names
    // "ac-ravi" therefore proves that the sale put its own customer in, not that the line happened
    // to hold it already. No addedBy is set, so lines made here go without one.
    static PaymentLine payment(const QString& name, double amount, const QString& to) {
        PaymentLine p;
        p.name = name;
        p.type = QStringLiteral("sale");
        p.amount = amount;
        AccountModel from;
        from.id = QStringLiteral("someone-else");
        p.from = from;
        AccountModel account;
        account.id = to;
        p.to = account;
        return p;
    }
    // Searches backwards so a case that sends more than one sale gets the last one with that
    // method. With no match it returns an empty object, whose values all read as 0 or empty text;
    // cases that compare against such values should first check that something was sent.
    QJsonObject sentSale(const char* method = "POST") const {
        const auto sent = server->requestsTo("sale");
        for (qsizetype i = sent.size() - 1; i >= 0; --i)
            if (sent[i].method == method) return sent[i].json().toObject();
        return {};
    }
    // The server's reply to a save. The total of 236 is two units at 118, the cart of the
    // after-save cases, so the list entry made from this reply can be told from the stale total of
    // 10 those cases start with.
    static QJsonObject savedAnswer(const QString& id) {
        return QJsonObject{
            {"data", QJsonObject{{"_id", id},
                                 {"invoiceNo", "SA-0108"},
                                 {"finalTotal", 236},
                                 {"customer",
                                  QJsonObject{{"_id", "ac-ravi"}, {"name", "Ravi Menon"}, {"phone", "9847012345"}}}}}};
    }

private Q_SLOTS:
    // The order counts. The config folder is set before SharedPref::init, so preferences go to the
    // temporary folder, and the server is started before its address becomes the API base, which
    // happens before any controller exists. The session comes next, because rights() and tax()
    // work on it.
    void init() {
        SharedPref::close();
        installation::reset();
        installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
        SharedPref::init();
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        here.name = QStringLiteral("Kochi Main Store");
        location_model::Address address;
        address.country = QStringLiteral("India");
        address.state = QStringLiteral("Kerala");
        address.stateCode = QStringLiteral("32");
        here.address = address;
        session->selectedLocation.set(here);
        BusinessModel business;
        business.id = QStringLiteral("b-1");
        session->business.set(business);
        session->decimal.set(2);
        // The widest set the cases need by default. "Add Due Sale" lets a sale go out with no
        // payment at all, as the due row and the screen-field case do; the due rule's own cases
        // take it away.
        rights({"Add Sale", "Add Due Sale", "Sales Backward Entry", "Sales Discount Alteration"});
        tax(true);
        DayRegisterModel day;
        day.id = QStringLiteral("r-open");
        session->dayRegister.set(day);
        // One test object serves all rows, so what an earlier row recorded or set has to be
        // cleared by hand.
        calls.clear();
        printed.clear();
        answerYesNo = nullptr;
        // New sales and edits get different ids, "s-new" and "s-7", so a case can tell which route
        // the save took. A case that needs a refusal or a held answer registers its own reply for
        // POST after this.
        server->on("sale", ScriptedAnswer::json(savedAnswer("s-new")), "POST");
        server->on("sale", ScriptedAnswer::json(savedAnswer("s-7")), "PATCH");
    }
    // The controllers go first, while the server, the settings and the hooks they refer to still
    // exist. The preferences are closed last.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
        SharedPref::close();
    }

    // ---- the save --------------------------------------------------------------------------

    void saveChecksInOrder_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");  // empty: sent
        QTest::newRow("empty cart, nothing else either") << 0 << true << false << ""
                                                         << "Can't continue with empty cart";
        QTest::newRow("loading") << 1 << true << false << ""
                                 << "Please wait while loading";
        QTest::newRow("no customer") << 1 << false << false << ""
                                     << "Please select a customer";
        QTest::newRow("no date") << 1 << false << true << ""
                                 << "Please enter a date and time";
        // One character short of "dd-mm-yyyy hh:mm", which is 10 + 1 + 5 = 16. The next row has
        // the full length but is no calendar date, so both the length and the value have to be
        // checked to get these results.
        QTest::newRow("15 characters") << 1 << false << true << "16-12-2026 10:4"
                                       << "Please enter a date and time";
        QTest::newRow("16 characters, no date") << 1 << false << true << "99-99-2026 10:45"
                                                << "Please enter a date and time";
        QTest::newRow("16 characters") << 1 << false << true << "16-12-2026 10:45"
                                       << "";
    }
    void saveChecksInOrder() {
        QFETCH(int, lines);
        QFETCH(bool, loading);
        QFETCH(bool, chosen);
        QFETCH(QString, date);
        QFETCH(QString, message);
        auto* c = pos();
        for (int i = 0; i < lines; ++i) addLine(c, saleProduct("p1", "h1", 18), 118);
        c->isLoading.set(loading);
        if (chosen) c->handleCustomerSelecion(customer());
        c->dateController.setText(date);
        test::ToastRecorder toasts;
        test::await(c->saveSaleHandler());
        // A sale that is sent is expected to raise no toast here. The success message belongs to
        // the case where the user has left the screen before the answer came.
        QCOMPARE(toasts.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(server->requestsTo("sale").size(), message.isEmpty() ? 1 : 0);
        // A refusal before sending leaves the dialog open.
        QCOMPARE(calls.contains("close dialog"), message.isEmpty());
        // A refusal leaves the flag as it found it: still true in the two rows that began while
        // loading, since another task owns it, and false elsewhere. After a completed save it is
        // false again.
        QCOMPARE(c->isLoading.value(), loading && !message.isEmpty());
    }

    void lineThatIsNoNumberStopsTheSave_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("quantity") << "quantity"
                                  << ""
                                  << "Enter a valid Quantity on line 2";
        QTest::newRow("quantity text") << "quantity"
                                       << "2x"
                                       << "Enter a valid Quantity on line 2";
        QTest::newRow("mrp") << "unitMrp"
                             << "."
                             << "Enter a valid MRP on line 2";
    }
    void lineThatIsNoNumberStopsTheSave() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto* c = pos();
        addLine(c, saleProduct("p1", "h1", 18), 118);
        addLine(c, saleProduct("p2", "h1", 18), 50);
        c->handleCustomerSelecion(customer());
        // The text is changed without running the line's handler, so the computed amounts still
        // belong to the old, valid quantity. The save must read the field itself to notice;
        // relying on the computed line would let it through.
        c->lineFields.text(key, 1).setText(text);
        test::ToastRecorder toasts;
        test::await(c->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(server->requestsTo("sale").size(), 0);
        // The refusal has to leave the form usable: a flag left true would make the next attempt
        // stop at "Please wait while loading".
        QVERIFY(!c->isLoading.value());
    }

    // No default account is stored in any row, so the rows also fix the order of the checks:
    // existing payments are reported first, then the missing customer, then the missing defaults.
    // Both kinds of quick sale share the same message for a missing default.
    void quickPayRefusals_data() {
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("payments") << true << true << "Cash Sale"
                                  << "Payments are not empty";
        QTest::newRow("no customer") << false << false << "Cash Sale"
                                     << "Please select a customer";
        QTest::newRow("no cash default") << false << true << "Cash Sale"
                                         << "Defaults are not configured yet";
        QTest::newRow("no bank default") << false << true << "Bank Sale"
                                         << "Defaults are not configured yet";
    }
    void quickPayRefusals() {
        QFETCH(bool, paid);
        QFETCH(bool, chosen);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        auto* c = pos();
        addLine(c, saleProduct("p1", "h1", 18), 118);
        if (paid) c->paymentLines.append(payment("Cash", 10, "ac-cash"));
        if (chosen) c->handleCustomerSelecion(customer());
        test::ToastRecorder toasts;
        test::await(c->quickSaveHandler(kind));
        QCOMPARE(toasts.messages(), QStringList{message});
        // A refused quick sale must not leave its own payment line behind. The one line that was
        // there stays, and an empty list stays empty; otherwise the next try would stop at
        // "Payments are not empty".
        QCOMPARE(c->paymentLines.size(), paid ? 1 : 0);
        QCOMPARE(server->requestsTo("sale").size(), 0);
    }

    // The sale sent, as parsed JSON against the expected record, for each way of paying.
    void saleSentPerPayment_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("expected");  // the golden projection of the sent sale
        QTest::newRow("cash")
            << "cash"
            << R"({"amoundPaid":236,"paymentLines":[{"name":"Cash Sale","amount":236,"from":"ac-ravi","to":"ac-cash","addedBy":"u-cashier"}]})";
        QTest::newRow("bank")
            << "bank"
            << R"({"amoundPaid":236,"paymentLines":[{"name":"Bank Sale","amount":236,"from":"ac-ravi","to":"ac-bank","addedBy":"u-cashier"}]})";
        QTest::newRow("due") << "due"
                             << R"({"amoundPaid":0,"paymentLines":[]})";
        QTest::newRow("split")
            << "split"
            << R"({"amoundPaid":236,"paymentLines":[{"name":"Cash","amount":100,"from":"ac-ravi","to":"ac-cash","addedBy":null},{"name":"Federal Bank","amount":136,"from":"ac-ravi","to":"ac-bank","addedBy":null}]})";
    }
    void saleSentPerPayment() {
        QFETCH(QString, way);
        QFETCH(QString, expected);
        // A quick sale finds its receiving account in these two preferences, cash in the first and
        // bank in the second. The ids are what the "to" of the sent lines is checked against.
        SharedPref::writeString("defaultPaymentAccount", "ac-cash");
        SharedPref::writeString("defaultBankAccount", "ac-bank");
        auto* c = pos();
        c->taxType.set("LGST");
        addLine(c, saleProduct("p1", "h1", 18), 118, 2);
        c->handleCustomerSelecion(customer());
        // Typed after the customer is chosen on purpose: choosing a customer without an address
        // blanks the state fields, so the reverse order would send an empty place of supply.
        c->customerStateController.setText("Kerala");
        c->customerStateCodeController.setText("32");
        if (way == "cash")
            test::await(c->quickSaveHandler("Cash Sale"));
        else if (way == "bank")
            test::await(c->quickSaveHandler("Bank Sale"));
        else {
            if (way == "split") {
                c->paymentLines.append(payment("Cash", 100, "ac-cash"));
                c->paymentLines.append(payment("Federal Bank", 136, "ac-bank"));
            }
            // Both the due and the split way use the ordinary save, which adds no payment of its
            // own. The split is 100 + 136 = 236, the full total.
            test::await(c->saveSaleHandler());
        }
        const QJsonObject sent = sentSale();
        QVERIFY(!sent.isEmpty());
        // The parts every way shares.
        const QJsonObject shared = QJsonDocument::fromJson(R"({
            "status":"final","saleType":"Sales","paymentStatus":"due","isPaid":false,"isQuotation":false,
            "isSaleReturn":false,"gstType":"LGST","business":"b-1","location":"l-kochi","discount":0,
            "freightCharges":0,"subTotal":236,"finalTotal":236,"taxValue":36,"taxableValue":200,"dueAmount":0,"roundOffAmount":0,
            "voucherSeries":"","dayRegister":"r-open",
            "taxData":{"customerTreatment":"B2C","placeOfSupply":"Kerala","stateCode":"32","taxMode":"GST",
                       "taxTreatment":"LGST","totalTaxAmount":36,"totalTaxableAmount":200,
                       "taxLines":[{"title":"SGST","amount":18,"percentage":9},{"title":"CGST","amount":18,"percentage":9}]}})")
                                       .object();
        for (auto it = shared.begin(); it != shared.end(); ++it) {
            // The register travels as an object, while the expected record names just its id, so
            // the id is taken out before comparing.
            const QJsonValue got =
                it.key() == "dayRegister" ? sent.value("dayRegister").toObject().value("_id") : sent.value(it.key());
            if (it.value().isObject()) {
                const QJsonObject want = it.value().toObject();
                // Only the keys listed above are compared inside an object, so the sent tax block
                // may hold more, such as its summary per tax code. A listed key that is missing
                // reads as undefined and fails.
                for (auto k = want.begin(); k != want.end(); ++k)
                    QVERIFY2(got.toObject().value(k.key()) == k.value(), qPrintable(it.key() + "." + k.key()));
            } else {
                QVERIFY2(got == it.value(),
                         qPrintable(it.key() + ": " +
                                    QJsonDocument(QJsonObject{{"v", got}}).toJson(QJsonDocument::Compact)));
            }
        }
        const QJsonObject want = QJsonDocument::fromJson(expected.toUtf8()).object();
        // QCOMPARE on doubles allows a tiny relative difference, about one part in 10^12, so these
        // checks hold for sums that carry the usual binary rounding.
        QCOMPARE(sent.value("amoundPaid").toDouble(), want.value("amoundPaid").toDouble());
        const QJsonArray lines = sent.value("paymentLines").toArray();
        const QJsonArray wantLines = want.value("paymentLines").toArray();
        QCOMPARE(lines.size(), wantLines.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QJsonObject got = lines[i].toObject(), w = wantLines[i].toObject();
            QCOMPARE(got.value("name"), w.value("name"));
            QCOMPARE(got.value("amount").toDouble(), w.value("amount").toDouble());
            // Every payment is made by the sale's customer.
            QCOMPARE(got.value("from").toObject().value("_id"), w.value("from"));
            QCOMPARE(got.value("to").toObject().value("_id"), w.value("to"));
            // A missing or null addedBy reads as empty text on both sides, which is how the split
            // lines match the null in their expected record.
            QCOMPARE(got.value("addedBy").toObject().value("_id").toString(), w.value("addedBy").toString());
        }
        // The line rebuilt from the grid.
        const QJsonObject line = sent.value("itemLines").toArray().first().toObject();
        // Unit prices are per piece and item_tax is for the whole line: 118 holds 18 of tax,
        // leaving 100 per unit, and two units make a tax of 36. With no discount, the price before
        // discount and the price including tax are the same 118.
        QCOMPARE(line.value("quantity").toDouble(), 2.0);
        QCOMPARE(line.value("unit_price_before_discount").toDouble(), 118.0);
        QCOMPARE(line.value("unit_price_inc_tax").toDouble(), 118.0);
        QCOMPARE(line.value("unit_price_exc_tax").toDouble(), 100.0);
        QCOMPARE(line.value("item_tax").toDouble(), 36.0);
        QCOMPARE(line.value("unit_purchase_price").toDouble(), 40.0);
        // Keys the server completes go as null.
        for (const char* key : {"addedBy", "uId", "refNo", "saleReturnTotal", "createdAt", "ogSaleId"})
            QVERIFY2(!sent.contains(key) || sent.value(key).isNull(), key);
        // The project record holds only its id and the active mark.
        QCOMPARE(sent.value("projectId").toObject().value("isActive"), QJsonValue(true));
    }

    // Follows each field of the form into the sent sale. No tax treatment is set, so the sums are
    // plain: 2 x 100 = 200, less 10% is 180, plus 50 freight is 230.
    void saleFieldsFromTheScreen() {
        auto* c = pos();
        addLine(c, saleProduct("p1", "h1", 18), 100, 2);
        c->handleCustomerSelecion(customer());
        c->discountType.set("percentage");
        c->discountController.setText("10");
        c->freightController.setText("50");
        c->invoiceNoController.setText("INV-77");
        c->voucherSeriesId.set("vs-sale");
        c->draftId = QStringLiteral("d-2");
        ProjectModel project;
        project.id = QStringLiteral("pr-9");
        project.name = QStringLiteral("Kitchen fit-out");
        c->project.set(project);
        test::await(c->saveSaleHandler());
        const QJsonObject sent = sentSale();
        // The discount is sent as an amount of money, 20, not as the 10 that was typed as a
        // percentage.
        QCOMPARE(sent.value("discount").toDouble(), 20.0);
        QCOMPARE(sent.value("finalTotal").toDouble(), 230.0);
        QCOMPARE(sent.value("freightCharges").toDouble(), 50.0);
        QCOMPARE(sent.value("invoiceNo").toString(), QString("INV-77"));
        // A typed invoice number wins over the voucher series: the series is set on the form but
        // must not be sent, because the number is no longer to be drawn from it.
        QVERIFY(!sent.contains("voucherSeries") || sent.value("voucherSeries").isNull());
        QCOMPARE(sent.value("draftId").toString(), QString("d-2"));
        QCOMPARE(sent.value("projectId").toObject().value("_id").toString(), QString("pr-9"));
        QVERIFY(!sent.value("projectId").toObject().contains("name") ||
                sent.value("projectId").toObject().value("name").isNull());
        // The sent date is turned into local time before comparing, so the case holds in any time
        // zone the tests run in; what was typed on the form is local time.
        QCOMPARE(QDateTime::fromString(sent.value("saleDate").toString(), Qt::ISODate).toLocalTime(),
                 QDateTime(QDate(2026, 12, 16), QTime(10, 45)));
        // An untaxed treatment: no tax on the lines, the lines total as the taxable total.
        QCOMPARE(sent.value("taxData").toObject().value("totalTaxAmount").toDouble(), 0.0);
        // The bill discount and the freight do not touch the taxable total: it stays at the 200 of
        // the lines although the sale ends at 230.
        QCOMPARE(sent.value("taxData").toObject().value("totalTaxableAmount").toDouble(), 200.0);
        QCOMPARE(sent.value("itemLines").toArray().first().toObject().value("item_tax").toDouble(), 0.0);
    }

    // The cart has two codes at 18% and one of those codes again at 5%. Tax lines are grouped by
    // rate, so both 18% lines share an entry, while the summary is kept per code and rate: h1 at
    // 18, h2 at 18 and h1 at 5 make 3. "Domestic" gives neither, and the mode "VAT", although GST
    // is switched on.
    void taxBlockPerTreatment_data() {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("taxLines");  // title:amount:percentage, in order
        QTest::addColumn<int>("summaries");
        QTest::addColumn<QString>("mode");
        QTest::newRow("LGST, two codes at 18") << "LGST"
                                               << "SGST:9:9 CGST:9:9 SGST:1.2:2.5 CGST:1.2:2.5" << 3 << "GST";
        QTest::newRow("IGST, 18 then 5") << "IGST"
                                         << "IGST:18:18 IGST:2.4:5" << 3 << "GST";
        QTest::newRow("Domestic") << "Domestic"
                                  << "" << 0 << "VAT";
    }
    void taxBlockPerTreatment() {
        QFETCH(QString, treatment);
        QFETCH(QString, taxLines);
        QFETCH(int, summaries);
        QFETCH(QString, mode);
        auto* c = pos();
        c->taxType.set(treatment);
        // Each 59 holds 50 + 9 tax and 50.4 holds 48 + 2.4. At 18% the tax adds up to 18, which
        // LGST halves into 9 and 9, and at 5% to 2.4, halved into 1.2 and 1.2. IGST keeps 18 and
        // 2.4 whole.
        addLine(c, saleProduct("p1", "h1", 18), 59);
        addLine(c, saleProduct("p2", "h2", 18), 59);
        addLine(c, saleProduct("p3", "h1", 5), 50.4);
        c->handleCustomerSelecion(customer("ac-ravi", "32AAAAA0000A1Z5"));
        test::await(c->saveSaleHandler());
        const QJsonObject block = sentSale().value("taxData").toObject();
        QStringList got;
        for (const QJsonValue& v : block.value("taxLines").toArray()) {
            const QJsonObject l = v.toObject();
            // Rounded to two decimals because the text comparison below would otherwise trip over
            // binary remainders in the halves.
            got << QStringLiteral("%1:%2:%3")
                       .arg(l.value("title").toString())
                       .arg(std::round(l.value("amount").toDouble() * 100) / 100)
                       .arg(l.value("percentage").toDouble());
        }
        QCOMPARE(got.join(' '), taxLines);
        QCOMPARE(block.value("taxIdSummary").toArray().size(), qsizetype(summaries));
        QCOMPARE(block.value("taxMode").toString(), mode);
        QCOMPARE(block.value("customerTreatment").toString(), QString("B2B"));
    }

    // ---- the due rule ---------------------------------------------------------------------------

    void dueRule_data() {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("freight");
        QTest::addColumn<double>("returned");
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("saved");
        QTest::newRow("discounted cash sale") << "18"
                                              << "0" << 0.0 << 100.0 << true;
        QTest::newRow("underpaid with freight") << "0"
                                                << "50" << 0.0 << 118.0 << false;
        QTest::newRow("paid with freight") << "0"
                                           << "50" << 0.0 << 168.0 << true;
        QTest::newRow("return counts as paid") << "0"
                                               << "0" << 100.0 << 18.0 << true;
        QTest::newRow("a cent short") << "0"
                                      << "0" << 0.0 << 117.99 << false;
        QTest::newRow("sums that are not exact doubles") << "0"
                                                         << "0" << 0.0 << -1.0 << true;
    }
    void dueRule() {
        QFETCH(QString, discount);
        QFETCH(QString, freight);
        QFETCH(double, returned);
        QFETCH(double, paid);
        QFETCH(bool, saved);
        // Leaves out "Add Due Sale"; with that right an underpaid sale would be allowed and the
        // rule could not be seen. It comes before pos() so the controller starts out with the
        // narrowed rights.
        rights({"Add Sale"});
        auto* c = pos();
        addLine(c, saleProduct("p1", "h1", 18), 118);
        c->handleCustomerSelecion(customer());
        c->discountController.setText(discount);
        c->freightController.setText(freight);
        c->saleReturnTotal.set(returned);
        if (paid < 0) {
            // 118 paid as 0.1 + 117.9: a double sum that is not exactly 118.
            c->paymentLines.append(payment("Cash", 0.1, "ac-cash"));
            c->paymentLines.append(payment("Bank", 117.9, "ac-bank"));
        } else {
            c->paymentLines.append(payment("Cash", paid, "ac-cash"));
        }
        test::ToastRecorder toasts;
        test::await(c->saveSaleHandler());
        QCOMPARE(server->requestsTo("sale").size(), saved ? 1 : 0);
        QCOMPARE(toasts.messages().contains("You can't save with paid amount less than total amount"), !saved);
        QVERIFY(!c->isLoading.value());
        // The return is part of the amount sent as paid: 18 in cash and 100 returned go out as
        // 118.
        if (saved && returned > 0) QCOMPARE(sentSale().value("amoundPaid").toDouble(), paid + returned);
    }

    // ---- after the answer ------------------------------------------------------------------------

    void afterSave_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("refused");
        QTest::newRow("new") << false << false;
        QTest::newRow("edit") << true << false;
        QTest::newRow("refused") << false << true;
    }
    void afterSave() {
        QFETCH(bool, edit);
        QFETCH(bool, refused);
        // Replaces the reply that init registered for POST, so the server refuses this save with a
        // 400.
        if (refused)
            server->on("sale", ScriptedAnswer::json(QJsonObject{{"response", "Invoice number taken"}}, 400), "POST");
        SettingsModel settings = session->settingsModel.value();
        // Turns on the WhatsApp message, which makes a link open after a new sale. Without it the
        // two checks for no link would pass for the wrong reason. emplace starts a fresh
        // notification block, dropping whatever was there.
        settings.notification.emplace().whatsApp.emplace().isLocalActive = true;
        session->settingsModel.set(settings);
        LinkRecorder links;
        LinkOpener::install(&links);
        // The recorder lives on this function's stack, and a failed QCOMPARE returns at once, so
        // the guard is what makes sure the pointer is withdrawn on every way out.
        auto uninstall = qScopeGuard([&] { LinkOpener::uninstall(&links); });
        auto* sales = Registry::instance().put<SalesController>();
        SaleModel older, listed;
        older.id = QStringLiteral("s-1");
        listed.id = QStringLiteral("s-7");
        listed.finalTotal = 10;
        sales->sales.assign({older, listed});
        auto* c = pos();
        if (edit) {
            // Edit mode and the id are set directly instead of through opening arguments, as the
            // save needs just these two to send a PATCH. The id matches the second sale in the
            // list, so the case can see which entry is replaced.
            c->isEditMode.set(true);
            c->saleModel.id = QStringLiteral("s-7");
        }
        addLine(c, saleProduct("p1", "h1", 18), 118, 2);
        c->handleCustomerSelecion(customer());
        c->paymentLines.append(payment("Cash", 236, "ac-cash"));
        test::await(c->saveSaleHandler());
        QCOMPARE(server->requestsTo("sale").first().method, QByteArray(edit ? "PATCH" : "POST"));
        if (refused) {
            // The dialog closes before the outcome is known, so a refusal still records that one
            // step, but none of the steps that follow a saved sale. The cart, customer and
            // payments stay for another try.
            QCOMPARE(calls, QStringList{"close dialog"});
            QCOMPARE(c->itemLines.size(), 1);
            QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), QString("ac-ravi"));
            QCOMPARE(c->paymentLines.size(), 1);
            QCOMPARE(sales->sales.size(), 2);
            QVERIFY(links.links.isEmpty());
            return;
        }
        QCOMPARE(calls, (QStringList{"close dialog", "back", "back", "print"}));
        QCOMPARE(printed.size(), 1);
        if (edit) {
            // An edit replaces its entry where it stands: the list keeps its length, and index 1
            // changes from a total of 10 to 236. No message goes out for an edit. A new sale is
            // put at the front instead.
            QCOMPARE(sales->sales.size(), 2);
            QCOMPARE(sales->sales.at(1).finalTotal.value_or(0), 236.0);
            QVERIFY(links.links.isEmpty());
        } else {
            QCOMPARE(sales->sales.size(), 3);
            QCOMPARE(sales->sales.at(0).id.value_or(QString()), QString("s-new"));
            // Waits for the link instead of checking at once, since it may open after the save
            // itself has finished.
            QTRY_COMPARE(links.links.size(), 1);
            QCOMPARE(links.links.first().scheme(), QString("whatsapp"));
            QVERIFY(links.links.first().toString().contains("9847012345"));
        }
    }

    // A sale confirmed and then left while the server waits: the late answer only tells its result
    // (no steps back, no print dialog over the page the user went to); still on the screen, it
    // steps back and prints as before.
    void lateAnswerActsOnlyOnItsScreen_data() { test::late_answer::addMeanwhileRows("screen"); }
    void lateAnswerActsOnlyOnItsScreen() {
        QFETCH(QString, meanwhile);
        // The rows come from a shared helper. Every row other than "stayed" counts as having left,
        // whether the page was closed or another one was opened over it.
        const bool left = meanwhile != QLatin1String("stayed");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Home")));
        // The list outlives the screen; the screen's own controller goes with it.
        auto* sales = Registry::instance().put<SalesController>();
        auto pushed = host.nav()->push([] { return new QLabel(QStringLiteral("Point of Sale")); });
        QTRY_COMPARE(host.nav()->depth(), 2);
        // The reply is held at the server until releaseHeld, which gives the case a fixed moment,
        // with the sale sent and unanswered, in which to move to another page.
        server->on("sale", ScriptedAnswer::heldBack(ScriptedAnswer::json(savedAnswer("s-late"))), "POST");
        // Built once the sale's page is on top, whereas the list's controller was put while Home
        // was. That order ties this one to the page, so closing the page takes it along and leaves
        // the list.
        auto* c = pos();
        addLine(c, saleProduct("p1", "h1", 18), 118, 2);
        c->handleCustomerSelecion(customer());
        c->paymentLines.append(payment("Cash", 236, "ac-cash"));
        test::ToastRecorder toasts;
        // Started but not awaited, so the save is suspended at the network while the user moves
        // on. Waiting until the request has arrived makes sure the sale really was sent before the
        // page changes.
        auto save = c->saveSaleHandler();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("sale").size() == 1; }));
        if (meanwhile == QLatin1String("left")) QVERIFY(host.nav()->back());
        if (left) test::late_answer::openAnotherPage(host);
        // The helper's checks return from the helper alone, so the case has to look for their
        // failure itself before it goes on.
        if (QTest::currentTestFailed()) return;
        const OwnerId shown = host.nav()->topId();
        QCOMPARE(server->releaseHeld(), 1);
        // The controller may be gone by now, so nothing below reads it: the checks use the sales
        // list, the recorded calls, the toasts and the host window.
        test::await(std::move(save));
        QCOMPARE(sales->sales.size(), 1);  // the list learns of the sale either way
        if (left) {
            QCOMPARE(calls, QStringList{"close dialog"});
            QVERIFY(printed.isEmpty());
            QCOMPARE(host.nav()->topId(), shown);
            // With the page gone there are no steps or print dialog to show the outcome, so the
            // message is what tells the user that the sale went through.
            QCOMPARE(toasts.messages(), QStringList{"Sale has been saved successfully"});
        } else {
            QCOMPARE(calls, (QStringList{"close dialog", "back", "back", "print"}));
            QCOMPARE(printed.size(), 1);
        }
    }

    // What the sale sends is what the sale's detail and the edit form read back: every figure of
    // every line, and the totals.
    void aSavedSaleReadsBack_data() {
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("mode");
        QTest::newRow("LGST, Exclusive") << "LGST"
                                         << "Exclusive";
        QTest::newRow("LGST, Inclusive") << "LGST"
                                         << "Inclusive";
        QTest::newRow("IGST, Exclusive") << "IGST"
                                         << "Exclusive";
        QTest::newRow("untaxed") << ""
                                 << "Inclusive";
    }
    // Takes one sale through four readings: the form, the detail's grid, the printed invoice and
    // the edit form. The JSON the till sent is handed back as the server's stored sale, so a
    // figure lost or renamed on the way shows up as a difference from what the form first
    // displayed.
    void aSavedSaleReadsBack() {
        QFETCH(QString, gst);
        QFETCH(QString, mode);
        SettingsModel settings = session->settingsModel.value();
        // The mode is set both as the shop's default and on this form. The controller that reopens
        // the sale further down is a new one and does not see the first form's field.
        settings.posSettings.emplace().defaultProductTaxTreatment = mode;
        session->settingsModel.set(settings);
        SharedPref::writeString("defaultPaymentAccount", "ac-cash");
        auto* c = pos();
        c->taxType.set(gst);
        c->itemPriceTaxType.set(mode);
        // A fractional quantity, a line discount and a price with decimals are used because whole
        // numbers would hide rounding differences between the readings.
        addLine(c, saleProduct("p1", "h1", 18), 100, 2.5, 10);
        addLine(c, saleProduct("p2", "h2", 5), 45.5, 3);
        c->handleCustomerSelecion(customer());
        c->customerStateController.setText("Kerala");
        c->customerStateCodeController.setText("32");
        // The figures are taken before the save, while the form still shows this sale; they are
        // the reference for all readings that follow.
        const QList<QList<double>> shown = test::round_trip::shownLines(c, 2);
        const double total = c->grandTotal();
        const double tax = c->totalTax();
        test::await(c->quickSaveHandler("Cash Sale"));
        QJsonObject stored = sentSale();
        QVERIFY(!stored.isEmpty());
        QCOMPARE(stored.value("finalTotal").toDouble(), total);
        // The server would assign these two; the rest of the stored sale is exactly what was sent.
        stored.insert("_id", "s-5");
        stored.insert("invoiceNo", "SA-5");
        server->on("sale/detail", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}}));

        // The detail's grid.
        test::round_trip::checkDetailGrid("s-5", total, tax, shown);
        if (QTest::currentTestFailed()) return;

        // The print, read back from the PDF: each line's total, the tax and the total shown.
        const QStringList printed = test::printed::invoiceLines(SaleModel::fromJson(stored));
        const QString all = printed.join(QStringLiteral(" / "));
        for (int i = 0; i < 2; ++i)
            QVERIFY2(test::printed::hasRow(printed, QStringLiteral("Item p%1").arg(i + 1), shown.at(i).at(4)),
                     qPrintable(all));
        QVERIFY2(printed.contains(QStringLiteral("Tax: ") + QString::number(tax, 'f', 2)), qPrintable(all));
        QVERIFY2(printed.contains(QStringLiteral("Total: ") + QString::number(total, 'f', 2)), qPrintable(all));

        // The edit form.
        Registry::instance().remove<PosController>(true);
        auto* edit = Registry::instance().put<PosController>([this, stored] {
            auto* made = recorded(new PosController);
            // Opens the form for editing: the page's name, the edit flag and the stored sale, in
            // that order.
            made->openingArguments = QVariant(QVariantList{QStringLiteral("/pos"), true, QVariant(stored)});
            return made;
        });
        test::round_trip::checkReopened(edit, total, tax, shown);
    }

    // A sale opened for editing shows its stored figures to the last digit, and the save sends them
    // back unchanged: a figure of many digits is not cut to a few on the way into the form.
    void aSaleOpenedForEditKeepsEveryDigit_data() { test::round_trip::storedDigitRows(); }
    // Builds the stored sale directly instead of through addLine, whose QString::number keeps six
    // significant digits and would cut the long figures before the form ever saw them.
    void aSaleOpenedForEditKeepsEveryDigit() {
        const auto [price, quantity, discount, priceText, quantityText, discountText] =
            test::round_trip::storedDigitRow();
        QJsonObject product = saleProduct("p1", "h1", 0);
        // Without a tax scheme, and with an empty treatment below, the price including tax equals
        // the price without it, so one net figure serves all three unit prices. The discount is
        // taken off per unit.
        product.remove("taxScheme");
        const double net = price - discount;
        ItemLine line;
        line.product = ProductModel::fromJson(product);
        line.variationId = line.product->variationLines->first();
        line.quantity = quantity;
        line.unitPriceBeforeDiscount = price;
        line.lineDiscountAmount = discount;
        line.lineDiscountType = QStringLiteral("fixed");
        line.unitPrice = net;
        line.unitPriceIncTax = net;
        line.unitPriceExcTax = net;
        line.itemTax = 0.0;
        line.unitMrp = 0.0;
        line.sellLineNote = QString();
        SaleModel sale;
        sale.id = QStringLiteral("s-9");
        sale.status = QStringLiteral("final");
        sale.gstType = QString();
        sale.itemLines = QList<ItemLine>{line};
        const QJsonObject stored = sale.toJson();
        auto* edit = Registry::instance().put<PosController>([this, stored] {
            auto* made = recorded(new PosController);
            made->openingArguments = QVariant(QVariantList{QStringLiteral("/pos"), true, QVariant(stored)});
            return made;
        });
        QCOMPARE(edit->lineFields.value("unitPrice", 0), priceText);
        QCOMPARE(edit->lineFields.value("quantity", 0), quantityText);
        QCOMPARE(edit->lineFields.value("lineDiscountAmount", 0), discountText);
        // Builds the sale without sending it, so the model's doubles are compared before any
        // conversion to JSON. The result is optional, and its single line has to be checked for
        // before it is read.
        const std::optional<SaleModel> sent = edit->buildSale();
        QVERIFY(sent && sent->itemLines && sent->itemLines->size() == 1);
        const ItemLine& back = sent->itemLines->first();
        // The fallback of -1 makes a missing figure fail, where 0 could pass for a stored zero.
        QCOMPARE(back.unitPriceBeforeDiscount.value_or(-1), price);
        QCOMPARE(back.quantity.value_or(-1), quantity);
        QCOMPARE(back.lineDiscountAmount.value_or(-1), discount);
    }

    // ---- the customer ---------------------------------------------------------------------------

    void saveSteps_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");  // 1 yes, 0 no, -1 not asked
        QTest::addColumn<bool>("createFails");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<QStringList>("hooks");
        QTest::newRow("chosen") << true << false << false << ""
                                << "" << -1 << false << QStringList{} << "ac-ravi" << QStringList{"payment view"};
        QTest::newRow("default, no dialog") << false << true << false << ""
                                            << "" << -1 << false << QStringList{"Default Customer Applied"}
                                            << "ac-walkin" << QStringList{"payment view"};
        QTest::newRow("dialog opens first")
            << false << true << true << ""
            << "" << -1 << false << QStringList{} << "" << QStringList{"customer dialog"};
        QTest::newRow("nothing, dialog off") << false << false << false << ""
                                             << "" << -1 << false << QStringList{} << "" << QStringList{"payment view"};
        QTest::newRow("new customer, yes") << false << false << false << "9000000009"
                                           << "Anu" << 1 << false << QStringList{"Customer added successfully"}
                                           << "ac-created" << QStringList{"payment view"};
        QTest::newRow("new customer, no, default") << false << true << false << "9000000009"
                                                   << "Anu" << 0 << false << QStringList{"Default Customer Applied"}
                                                   << "ac-walkin" << QStringList{"payment view"};
        QTest::newRow("new customer, no, no default")
            << false << false << false << "9000000009"
            << "Anu" << 0 << false << QStringList{"Please select a customer"} << "" << QStringList{};
        QTest::newRow("creation failed") << false << false << false << "9000000009"
                                         << "Anu" << 1 << true
                                         << QStringList{"Phone exists", "Customer creation failed"} << ""
                                         << QStringList{};
    }
    void saveSteps() {
        QFETCH(bool, chosen);
        QFETCH(bool, withDefault);
        QFETCH(bool, dialog);
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(bool, createFails);
        QFETCH(QStringList, toasts);
        QFETCH(QString, customerId);
        QFETCH(QStringList, hooks);
        SettingsModel settings = session->settingsModel.value();
        settings.posSettings.emplace().isCustomerDataDialogueActive = dialog;
        session->settingsModel.set(settings);
        if (createFails)
            server->on("accounts", ScriptedAnswer::json(QJsonObject{{"response", "Phone exists"}}, 400), "POST");
        else
            server->on("accounts",
                       ScriptedAnswer::json(QJsonObject{{"data", QJsonObject{{"_id", "ac-created"}, {"name", "Anu"}}}}),
                       "POST");
        QStringList asked;
        // The closure refers to the local list and is also kept in a member after the case ends;
        // init clears that member before the next row. It is set before pos() because the
        // controller takes its copy when it is built.
        answerYesNo = [&asked, answer](QString q) -> QCoro::Task<bool> {
            asked << q;
            co_return answer == 1;
        };
        auto* c = pos();
        if (withDefault) {
            AccountModel walkin;
            walkin.id = QStringLiteral("ac-walkin");
            walkin.name = QStringLiteral("Walk-in Customer");
            c->defaultCustomer.set(walkin);
        }
        if (chosen) c->handleCustomerSelecion(customer());
        if (!phone.isEmpty()) c->customerPhoneController.setText(phone);
        if (!name.isEmpty()) c->customerNameController.setText(name);
        // Typed in every row, including those where no question is expected, so a PIN code alone
        // must not count as a new customer.
        c->customerPinCodeController.setText("682001");
        test::ToastRecorder recorder;
        test::await(c->saveStep1Handler());
        QCOMPARE(recorder.messages(), toasts);
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), customerId);
        QCOMPARE(calls, hooks);
        // Checks that the question is asked exactly once, or not at all in the rows marked -1.
        QCOMPARE(asked.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) QCOMPARE(asked.first(), QString("Proceed With This New Customer?"));
        QVERIFY(!c->isLoading.value());
        if (answer == 1) {
            const QJsonObject made = server->requestsTo("accounts").first().json().toObject();
            QCOMPARE(made.value("type").toString(), QString("sundry-debtors"));
            QCOMPARE(made.value("locations").toArray(), QJsonArray{"l-kochi"});
            QCOMPARE(made.value("name").toString(), QString("Anu"));
            // The PIN is typed as text and has to be sent as a number.
            QCOMPARE(made.value("address").toObject().value("pinCode").toDouble(), 682001.0);
        }
        // After a failed creation the typed name stays, so the cashier can correct the phone
        // without entering everything again.
        if (createFails) QCOMPARE(c->customerNameController.text.value(), QString("Anu"));
    }

    // With no customer chosen the treatment picks the source: LGST takes the default customer's
    // address, here Delhi, and IGST the location's, here Kerala. With a customer chosen the
    // default customer no longer counts, even under LGST. In the Karnataka row the country stays
    // empty, as nothing is filled in beside a state that is already there.
    void stepOnePrefillsCountryAndState_data() {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QStringList>("expected");  // country, state, state code
        QTest::addColumn<QString>("chosenState");   // "-": no customer chosen; else the chosen one's state
        QTest::newRow("LGST: the default customer's") << "LGST" << QStringList{"India", "Delhi", "07"} << "-";
        QTest::newRow("IGST: the location's") << "IGST" << QStringList{"India", "Kerala", "32"} << "-";
        // A chosen customer's own state stays; one without a state is supplied at the location.
        QTest::newRow("chosen customer's state") << "IGST" << QStringList{"", "Karnataka", "29"} << "Karnataka";
        QTest::newRow("chosen customer without a state: the location's")
            << "LGST" << QStringList{"India", "Kerala", "32"} << "";
    }
    void stepOnePrefillsCountryAndState() {
        QFETCH(QString, treatment);
        QFETCH(QStringList, expected);
        QFETCH(QString, chosenState);
        auto* c = pos();
        if (chosenState != QLatin1String("-")) {
            AccountModel chosen = customer("ac-asha");
            if (!chosenState.isEmpty()) {
                account_model::Address own;
                own.state = chosenState;
                own.stateCode = QStringLiteral("29");
                chosen.address = own;
            }
            c->handleCustomerSelecion(chosen);
            c->selectedCustomer.set(chosen);
        }
        AccountModel walkin;
        walkin.id = QStringLiteral("ac-walkin");
        account_model::Address a;
        a.country = QStringLiteral("India");
        a.state = QStringLiteral("Delhi");
        a.stateCode = QStringLiteral("07");
        walkin.address = a;
        c->defaultCustomer.set(walkin);
        c->taxType.set(treatment);
        // Runs the whole first save step, since the address is filled in as part of it. The
        // expected texts are compared as one list, so a state paired with the wrong code fails
        // too.
        test::await(c->saveStep1Handler());
        QCOMPARE(QStringList({c->customerCountryController.text.value(), c->customerStateController.text.value(),
                              c->customerStateCodeController.text.value()}),
                 expected);
    }

    void choosingACustomer() {
        auto* c = pos();
        AccountModel withPin = customer("ac-1", "32AAAAA0000A1Z5");
        account_model::Address a;
        a.pinCode = 682001;
        a.state = QStringLiteral("Kerala");
        withPin.address = a;
        c->handleCustomerSelecion(withPin);
        QCOMPARE(c->customerTreatment(), QString("B2B"));
        QCOMPARE(c->customerPinCodeController.text.value(), QString("682001"));
        QCOMPARE(c->customerPhoneController.text.value(), QString("9847012345"));
        // The second customer has neither GSTIN nor address. Its choice must blank the PIN and
        // state and turn the treatment back to "B2C"; left as they were, the first customer's
        // details would go out with the second one's sale.
        c->handleCustomerSelecion(customer("ac-2"));
        QCOMPARE(c->customerTreatment(), QString("B2C"));
        QCOMPARE(c->customerPinCodeController.text.value(), QString());
        QCOMPARE(c->customerStateController.text.value(), QString());
    }

    void phoneSearch_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QJsonArray>("found");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("focus");  // "treatment", "name" or ""
        // Both accounts share a phone number. In the first row both are found, and the first one
        // in the server's order is expected to be taken.
        const QJsonObject b2b{
            {"_id", "ac-b2b"}, {"name", "Deepa Traders"}, {"gstin", "32AAAAA0000A1Z5"}, {"phone", "9847000001"}};
        const QJsonObject plain{{"_id", "ac-plain"}, {"name", "Anil"}, {"phone", "9847000001"}};
        QTest::newRow("found with a GSTIN") << "9847000001" << QJsonArray{b2b, plain} << ""
                                            << "ac-b2b"
                                            << "B2B"
                                            << "treatment";
        QTest::newRow("found without") << "9847000001" << QJsonArray{plain} << ""
                                       << "ac-plain"
                                       << "B2C"
                                       << "treatment";
        QTest::newRow("none") << "9847000009" << QJsonArray{} << ""
                              << ""
                              << "B2C"
                              << "name";
        QTest::newRow("empty phone") << "   " << QJsonArray{} << "Please enter customer phone first"
                                     << "ac-kept"
                                     << "B2C"
                                     << "";
    }
    // A search has three outcomes: found, where the customer is taken and the focus moves to the
    // treatment; none, where the previous customer and the typed name are cleared and the focus
    // moves to the name; and no phone, where a message appears and nothing else changes.
    void phoneSearch() {
        QFETCH(QString, phone);
        QFETCH(QJsonArray, found);
        QFETCH(QString, message);
        QFETCH(QString, customerId);
        QFETCH(QString, treatment);
        QFETCH(QString, focus);
        server->on(
            "accounts/search/v2",
            ScriptedAnswer::json(QJsonObject{{"data", QJsonObject{{"docs", found}, {"totalDocs", found.size()}}}}));
        auto* c = pos();
        // A customer is in place beforehand, which makes the outcomes distinct: "none" must remove
        // it and a blank phone must keep it.
        c->selectedCustomer.set(customer("ac-kept"));
        c->customerNameController.setText("typed");
        c->customerPhoneController.setText(phone);
        int treatmentFocus = 0, nameFocus = 0;
        c->customerTreatmentFocusNode.focusRequests.subscribe(this, [&] { ++treatmentFocus; });
        c->customerNameFocusNode.focusRequests.subscribe(this, [&] { ++nameFocus; });
        test::ToastRecorder toasts;
        test::await(c->handlePhoneNumberSearch());
        QCOMPARE(toasts.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), customerId);
        QCOMPARE(c->customerTreatment(), treatment);
        QCOMPARE(treatmentFocus, focus == "treatment" ? 1 : 0);
        QCOMPARE(nameFocus, focus == "name" ? 1 : 0);
        if (focus == "name") QCOMPARE(c->customerNameController.text.value(), QString());
        // The typed phone survives all outcomes, so after "none" it is ready to be used for the
        // new customer.
        QCOMPARE(c->customerPhoneController.text.value(), phone);
        QVERIFY(!c->isLoading.value());
        if (!message.isEmpty()) return;
        const QUrlQuery query = server->requestsTo("accounts/search/v2").first().query;
        QCOMPARE(query.queryItemValue("location"), QString("l-kochi"));
        QCOMPARE(query.queryItemValue("search"), phone);
        // Fully decoded because the comma between the two types may be percent-encoded in the URL,
        // which the default decoding could leave as it is.
        QCOMPARE(query.queryItemValue("type", QUrl::FullyDecoded), QString("sundry-debtors,sundry-creditors"));
    }

    // Two searches in flight: the older answer, arriving last, does not replace the newer one's customer.
    void phoneSearchKeepsTheLatestAnswer() {
        QList<QPointer<QTcpSocket>> waiting;
        // Parks the requests without answering, so the case decides the order of the replies. The
        // sockets are held by QPointer, which turns null if one is deleted meanwhile.
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) { waiting << socket; });
        installation::setApiBaseUrl(raw.origin());
        auto* c = pos();
        c->customerPhoneController.setText("98470");
        auto first = c->handlePhoneNumberSearch();
        // The first request has to arrive before the second is started; that is what makes
        // waiting[0] the older search and waiting[1] the newer.
        QTRY_COMPARE(waiting.size(), 1);
        c->customerPhoneController.setText("9847000001");
        auto second = c->handlePhoneNumberSearch();
        QTRY_COMPARE(waiting.size(), 2);
        auto page = [](const char* id) {
            return QJsonDocument(
                       QJsonObject{{"data", QJsonObject{{"docs", QJsonArray{QJsonObject{{"_id", id}, {"name", id}}}}}}})
                .toJson(QJsonDocument::Compact);
        };
        waiting[1]->write(test::RawHttpServer::answer(200, page("ac-newer")));
        test::await(std::move(second));
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), QString("ac-newer"));
        waiting[0]->write(test::RawHttpServer::answer(200, page("ac-older")));
        // The older search still has to finish normally: its result is dropped, but it must
        // neither hang nor leave the loading flag set.
        test::await(std::move(first));
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), QString("ac-newer"));
        QCOMPARE(c->customerNameController.text.value(), QString("ac-newer"));
        QVERIFY(!c->isLoading.value());
    }

    // ---- payments ------------------------------------------------------------------------------

    void paymentEntry() {
        auto* c = pos();
        addLine(c, saleProduct("p1", "h1", 18), 118);
        c->handleCustomerSelecion(customer());
        auto* accounts = Registry::instance().put<AccountsController>();
        AccountModel cash;
        cash.id = QStringLiteral("ac-cash");
        cash.name = QStringLiteral("Cash");
        accounts->paymentAccounts.assign({cash});
        // The customer is offered first.
        const QList<AccountModel> offered = c->paymentAccountChoices();
        // The customer comes ahead of the one payment account, which makes two choices.
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.first().id.value_or(QString()), QString("ac-ravi"));
        test::ToastRecorder toasts;
        // No account picked.
        c->setPaymentAmountText("50");
        QVERIFY(!c->addPaymentLine());
        // Typed before the pick: kept.
        c->selectPaymentAccount(cash);
        QCOMPARE(c->paymentLine.value().amount.value_or(-1), 50.0);
        // "0" is told and not taken; "05" is 5.
        c->setPaymentAmountText("0");
        c->setPaymentAmountText("05");
        QCOMPARE(c->paymentLine.value().amount.value_or(-1), 5.0);
        QVERIFY(c->addPaymentLine());
        QCOMPARE(c->paymentLines.size(), 1);
        QCOMPARE(c->paymentLines.at(0).amount.value_or(0), 5.0);
        QCOMPARE(c->paymentLines.at(0).type.value_or(QString()), QString("sale"));
        QCOMPARE(c->paymentLines.at(0).from->id.value_or(QString()), QString("ac-ravi"));
        QCOMPARE(c->paymentAmountController.text.value(), QString());
        // A cleared field is no amount: the add is refused instead of taking the last number typed.
        c->selectPaymentAccount(cash);
        c->setPaymentAmountText("40");
        // Cleared through the field and not through the typed-text handler, so the amount of 40
        // could still be held from before; the refusal shows that the field's own text is what
        // counts.
        c->paymentAmountController.clear();
        QVERIFY(!c->addPaymentLine());
        QCOMPARE(toasts.messages(), (QStringList{"Select Payment Account and Enter Amount First", "Enter amount first",
                                                 "Select Payment Account and Enter Amount First"}));
        // Lines beyond the total are all taken; a bill-by-bill line stays.
        c->setPaymentAmountText("500");
        QVERIFY(c->addPaymentLine());
        PaymentLine bbm = payment("BBM", 10, "ac-cash");
        bbm.isChild = true;
        c->paymentLines.append(bbm);
        toasts.clear();
        // Index 2 is the child line just appended, after 5 and 500. Its removal is refused with a
        // message, while removing index 0 works and leaves 500 and 10.
        c->removePaymentLine(2);
        QCOMPARE(toasts.messages(), QStringList{"Removing BBM Voucher Payments are not allowed"});
        c->removePaymentLine(0);
        QCOMPARE(c->paymentLines.size(), 2);
        // "Amount Used" counts the returns.
        c->saleReturnTotal.set(100);
        // 500 + 10 in payment lines and 100 returned make 610.
        QCOMPARE(c->totalPaid(), 610.0);
    }

    // Covers the date right and the discount field. The cart is 2 x 100 = 200, so a discount of 10
    // means 20 as a percentage, leaving 180, and 10 as a fixed amount; switching the type
    // recomputes it from the same typed text.
    void quickSaleFields() {
        rights({"Add Sale", "Sales Discount Alteration"});
        auto* c = pos();
        addLine(c, saleProduct("p1", "h1", 18), 100, 2);
        test::ToastRecorder toasts;
        QVERIFY(!c->mayChangeDate());
        QCOMPARE(toasts.messages(), QStringList{"You Are Not Authorized For This"});
        c->setDiscountText("");
        // An emptied discount is written back as "0.0", so the field holds a number again.
        QCOMPARE(c->discountController.text.value(), QString("0.0"));
        c->setDiscountText("10");
        c->discountType.set("percentage");
        QCOMPARE(c->totalDiscount(), 20.0);
        QCOMPARE(c->grandTotal(), 180.0);
        c->discountType.set("fixed");
        QCOMPARE(c->totalDiscount(), 10.0);
        rights({"Sales Backward Entry"});
        // The right is looked up at the time of asking: the same controller, refused above, is
        // allowed as soon as the session's permissions change.
        QVERIFY(c->mayChangeDate());
    }

    // ---- the drawer --------------------------------------------------------------------------------

    void cashDrawer_data() {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("invoice printer") << true;
        QTest::newRow("none reachable") << false;
    }
    void cashDrawer() {
        QFETCH(bool, reachable);
        QList<QByteArray> jobs;
        ThermalPrinterManager& manager = ThermalPrinterManager::instance();
        // The manager is a single shared object, so connections left from earlier cases are
        // dropped before the recording factory is set.
        manager.reset();
        manager.setTransportFactory([&jobs, reachable](const PrinterEndpoint&) -> std::shared_ptr<ThermalTransport> {
            return std::make_shared<test::RecordingTransport>(&jobs, reachable);
        });
        // The factory refers to this function's job list, so the manager must not keep it after
        // the case. The guard is declared after the list and so runs before the list is destroyed,
        // also when a check fails.
        auto restore = qScopeGuard(&test::restorePrinterManager);
        session->printers.assign({test::printer("Desk", "usb", "I", 1), test::printer("Kitchen", "usb", "K", 1)});
        SettingsModel settings = session->settingsModel.value();
        settings.printer.emplace().isPosPrinterActive = true;
        // Uses the block that emplace has just made; a second emplace would start a fresh one and
        // lose the flag set on the line before.
        settings.printer->isPdfPrinterActive = true;
        session->settingsModel.set(settings);
        auto* c = pos();
        test::ToastRecorder toasts;
        test::await(c->cashDrawerOpenHandler());
        if (reachable) {
            // Exactly one job is expected although both printers can be reached, so the kitchen
            // printer must not get the command as well.
            QCOMPARE(jobs, QList<QByteArray>{QByteArray::fromHex("1b70303330")});
            QCOMPARE(toasts.messages(), QStringList{"CashDrawer Open"});
        } else {
            QVERIFY(jobs.isEmpty());
            QVERIFY(!toasts.messages().contains("CashDrawer Open"));
            // The text of the failure is left open: some message has to appear, just not the one
            // saying that the drawer opened.
            QVERIFY(!toasts.messages().isEmpty());
        }
    }

    // The one builder both tills fill: what a final sale, a draft and an edit send of the header, and
    // the totals made from the lines handed in.
    void tillSaleBuilderHeader_data() {
        QTest::addColumn<bool>("draft");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("invoiceNo");
        QTest::addColumn<QString>("expected");  // the keys below as sent; absent ones as null
        QTest::newRow("final, numbered by the series")
            << false << false << ""
            << R"({"_id":null,"status":"final","invoiceNo":null,"voucherSeries":"vs-1","draftId":"d-7","dayRegister":"r-open","amoundPaid":180,"paid":1})";
        QTest::newRow("final, typed number")
            << false << false << "INV-9"
            << R"({"_id":null,"status":"final","invoiceNo":"INV-9","voucherSeries":null,"draftId":"d-7","dayRegister":"r-open","amoundPaid":180,"paid":1})";
        QTest::newRow("edit sends the id")
            << false << true << "INV-9"
            << R"({"_id":"s-1","status":"final","invoiceNo":"INV-9","voucherSeries":null,"draftId":"d-7","dayRegister":"r-open","amoundPaid":180,"paid":1})";
        QTest::newRow("draft: no number, register, payments or id")
            << true << true << "INV-9"
            << R"({"_id":null,"status":"draft","invoiceNo":null,"voucherSeries":null,"draftId":null,"dayRegister":null,"amoundPaid":0,"paid":0})";
    }
    void tillSaleBuilderHeader() {
        QFETCH(bool, draft);
        QFETCH(bool, editing);
        QFETCH(QString, invoiceNo);
        QFETCH(QString, expected);
        SaleModel opened;
        opened.id = QStringLiteral("s-1");
        DayRegisterModel day;
        day.id = QStringLiteral("r-open");
        opened.dayRegister = day;
        sales_kit::TillSaleBuilder builder(2);
        sale_model::ItemLine line;
        line.quantity = 1;
        // The whole-line figures are the tax code, the rate, the total with tax and the tax in it.
        // 118 with 18 and 59 with 9 give 177 in total, 27 tax and 150 taxable.
        builder.addLine(line, sales_kit::TillSaleBuilder::wholeLine(QStringLiteral("h1"), 18, 118, 18));
        builder.addLine(line, sales_kit::TillSaleBuilder::wholeLine(QStringLiteral("h1"), 18, 59, 9));
        sales_kit::TillSaleInputs in;
        // Passed by pointer and not owned, so the opened sale has to live until build() returns.
        // It is given in every row; with editing off its id is not sent.
        in.opened = &opened;
        in.editing = editing;
        in.isDraft = draft;
        in.treatment = QStringLiteral("LGST");
        in.customer = customer();
        in.invoiceNo = invoiceNo;
        in.voucherSeries = QStringLiteral("vs-1");
        in.draftId = QStringLiteral("d-7");
        in.discount = 7;
        in.freightCharges = 10;
        in.amountPaid = 180;
        TransactionModel cash = payment("Cash", 180, "ac-cash");
        cash.from = AccountModel{};  // whoever it names, the sale's customer pays
        in.payments = {cash};
        const QJsonObject sent = builder.build(in).toJson();
        const QJsonObject want = QJsonDocument::fromJson(expected.toUtf8()).object();
        // An absent key and a null both read as empty text, so the nulls in the expected record
        // stand for "not sent" as well.
        for (const QString key : {"_id", "status", "invoiceNo", "voucherSeries", "draftId"})
            QVERIFY2(sent.value(key).toString() == want.value(key).toString(), qPrintable(key));
        QCOMPARE(sent.value("dayRegister").toObject().value("_id").toString(), want.value("dayRegister").toString());
        QCOMPARE(sent.value("amoundPaid").toDouble(), want.value("amoundPaid").toDouble());
        const QJsonArray payments = sent.value("paymentLines").toArray();
        QCOMPARE(payments.size(), want.value("paid").toInt());
        if (!payments.isEmpty())
            QCOMPARE(payments.first().toObject().value("from").toObject().value("_id").toString(),
                     customer().id.value_or(QString()));
        // The totals of the lines handed in, after the bill discount and the freight.
        QCOMPARE(sent.value("subTotal").toDouble(), 177.0);
        // 177 less the discount of 7 plus the freight of 10 is 180. The tax and taxable figures
        // below stay at 27 and 150, the plain sums of the lines, untouched by discount and
        // freight. These totals hold for the draft too.
        QCOMPARE(sent.value("finalTotal").toDouble(), 180.0);
        QCOMPARE(sent.value("taxValue").toDouble(), 27.0);
        QCOMPARE(sent.value("taxableValue").toDouble(), 150.0);
        QCOMPARE(sent.value("taxData").toObject().value("totalTaxAmount").toDouble(), 27.0);
        QCOMPARE(sent.value("itemLines").toArray().size(), 2);
    }

    // Where no tax applies, each till keeps (or leaves out) the place of supply as it always sent it.
    void tillSaleBuilderUntaxedSupply_data() {
        QTest::addColumn<bool>("kept");
        QTest::newRow("keyboard till keeps it") << true;
        QTest::newRow("touch till leaves it out") << false;
    }
    void tillSaleBuilderUntaxedSupply() {
        QFETCH(bool, kept);
        sales_kit::TillSaleBuilder builder(2);
        // A line without a tax code, rate or tax: its total of 100 is also its taxable amount. The
        // remaining inputs are left at their defaults, which is enough for a sale to be built.
        builder.addLine(sale_model::ItemLine{}, sales_kit::TillSaleBuilder::wholeLine(std::nullopt, 0, 100, 0));
        sales_kit::TillSaleInputs in;
        in.treatment = QString();
        in.placeOfSupply = QStringLiteral("Kerala");
        in.stateCode = QStringLiteral("32");
        in.supplyPlaceWhenUntaxed = kept;
        const SaleModel sale = builder.build(in);
        // The tax block is made even when no tax applies, with the lines' 100 as its taxable
        // total. The flag decides only whether the place and the state code are in it, and both
        // follow it together.
        QVERIFY(sale.taxData);
        QCOMPARE(sale.taxData->placeOfSupply.has_value(), kept);
        QCOMPARE(sale.taxData->stateCode.has_value(), kept);
        QCOMPARE(sale.taxData->totalTaxableAmount.value_or(-1), 100.0);
        QCOMPARE(sale.finalTotal.value_or(-1), 100.0);
    }
};

KEMORA_TEST_MAIN(TestPosSale)
}  // namespace tst_pos_sale
#include "tst_pos_sale.moc"
