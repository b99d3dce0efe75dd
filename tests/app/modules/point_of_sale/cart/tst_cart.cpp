// The session cart against a real HTTP server, without a window: quantity steps, line amounts,
// totals and the bill discount, the scan by code, the phone search (only the latest answer counts),
// and the completion with its customer branches and the new account it posts.
#include "app/helpers/haptics.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTest>

namespace tst_cart {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// The other figures follow from the price, so a price of 100 gives an MRP of 120 and a purchase
// price of 50, which steps() checks on the cart line. The location key is left out altogether when
// no location is given, and the scan case relies on that.
QJsonObject cartVariation(const QString& id, double price, const QString& location = {}, double stock = 5) {
    QJsonObject v{{"_id", id},
                  {"salePriceInc", price},
                  {"mrpInc", price + 20},
                  {"purchasePriceExc", price / 2},
                  {"inStock", stock}};
    if (!location.isEmpty()) v.insert("location", location);
    return v;
}

// The product goes through the JSON parser the way server data would, so the cases take their
// variations from the parsed variationLines instead of building them by hand.
ProductModel cartProduct(const QString& id, const QJsonArray& lines, bool variable = false, bool managed = false) {
    return ProductModel::fromJson(QJsonObject{{"_id", id},
                                              {"name", QString("Item " + id)},
                                              {"isVariable", variable},
                                              {"isStockManaged", managed},
                                              {"variationLines", lines}});
}

LocationModel cartPlace(const QString& id) {
    LocationModel l;
    l.id = id;
    l.name = id;
    return l;
}

// Account lists are nested as data.docs. The phone search, the two racing searches and the default
// customer lookup are all answered in this shape.
QJsonObject accountsPage(const QJsonArray& docs) {
    return {{"success", true}, {"data", QJsonObject{{"docs", docs}}}};
}

}  // namespace

class TestCartController : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // The registry holds this object; the pointer is set anew by init() and must not be used after
    // cleanup() has reset the registry.
    UserstateController* session = nullptr;
    // Counted by the hooks that cart() installs, so a case can tell that the payment page would
    // have opened without any page existing.
    int payments = 0;
    int scanCloses = 0;
    QList<std::optional<bool>> answers;  // what the confirmation answers, in turn

    // The first call in a case builds and registers the controller; later calls return the same
    // one. Whatever the controller reads while it is built, such as the server address, has to be
    // set before that first call.
    CartController* cart() {
        Registry& r = Registry::instance();
        if (r.isRegistered<CartController>()) return r.find<CartController>();
        // The cart's pages and question recorded on the one the case builds.
        return r.put<CartController>([this] {
            // The hooks are in place before the controller is handed to the registry, so no case
            // can reach a real page or dialog through them.
            auto* c = new CartController;
            c->openPaymentPage = [this] { ++payments; };
            c->closeScanScreen = [this] { ++scanCloses; };
            c->openCustomerDialog = [](CartController*) {};
            c->askYesNo = [this](QString question) -> QCoro::Task<std::optional<bool>> {
                // The wording of the question is pinned here, so changing the text in the
                // controller trips this assertion in builds that have assertions on.
                Q_ASSERT(question == QStringLiteral("Proceed With This New Customer?"));
                // With no scripted answer left the question counts as closed unanswered, the same
                // as an explicit nullopt. Answers are used up from the front, one for each
                // question.
                co_return answers.isEmpty() ? std::nullopt : answers.takeFirst();
            };
            return c;
        });
    }

private Q_SLOTS:
    // The server comes up first because its address must be known before a cart is built. The
    // session then gets location l1, two decimals and an admin user, which is why amounts read
    // "100.00", requests carry location l1 and the permission check passes unless a case replaces
    // the user.
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        session->selectedLocation.set(cartPlace("l1"));
        session->decimal.set(2);
        UserModel user;
        user.admin = true;
        session->user.set(user);
        payments = scanCloses = 0;
        answers.clear();
    }
    // Undoes the process-wide state that init() and the cases leave behind. The registry is
    // emptied while the server still exists, and the server goes before the installation settings
    // that point to it.
    void cleanup() {
        // The recorder set in scannedCodes() holds a reference to a local counter. Clearing it
        // here also covers a case that returned early on a failed check.
        Haptics::setRecorder({});
        Registry::instance().reset();
        server.reset();
        installation::reset();
    }

    // Steps as a table: what was done, then the lines left, the first line's quantity and sub total,
    // and the toasts.
    void steps_data() {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QStringList>("ops");  // "add", "plus", "minus"
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("subTotal");
        QTest::addColumn<QStringList>("toasts");
        // Adding a variation that is already in the cart raises its line instead of opening a
        // second one: one line, quantity 2.0, 2 x 100 = 200.00.
        QTest::newRow("same variation again") << false << QStringList{"add", "add"} << 1 << "2.0"
                                              << "200.00" << QStringList{};
        // The plus step is refused for a variable product, so the quantity stays at 1.0 and the
        // toast is the sole effect. The next row shows that the refusal belongs to the step and
        // not to adding.
        QTest::newRow("plus on a variable product") << true << QStringList{"add", "plus"} << 1 << "1.0"
                                                    << "100.00" << QStringList{"We can't do that"};
        QTest::newRow("variable: adding again still counts") << true << QStringList{"add", "add"} << 1 << "2.0"
                                                             << "200.00" << QStringList{};
        // Stepping down from 1.0 takes the line out instead of leaving it at zero. The two empty
        // texts are not compared, since no line is left to read them from.
        QTest::newRow("minus on 1.0 removes") << false << QStringList{"add", "minus"} << 0 << ""
                                              << "" << QStringList{};
        // The quantity runs 1, 2, 3 and back to 2, so the sub total ends at 200.00.
        QTest::newRow("minus on 3.0") << false << QStringList{"add", "plus", "plus", "minus"} << 1 << "2.0"
                                      << "200.00" << QStringList{};
        QTest::newRow("Inclusive 100 x 2, no tax") << false << QStringList{"add", "plus"} << 1 << "2.0"
                                                   << "200.00" << QStringList{};
    }
    void steps() {
        QFETCH(bool, variable);
        QFETCH(QStringList, ops);
        QFETCH(int, lines);
        QFETCH(QString, quantity);
        QFETCH(QString, subTotal);
        QFETCH(QStringList, toasts);
        CartController* c = cart();
        // The amounts in the table hold for this starting tax type, where the inclusive sale price
        // of 100 is used as the unit price.
        QCOMPARE(c->itemPriceTaxType.value(), QStringLiteral("Inclusive"));
        const ProductModel p = cartProduct("p1", {cartVariation("v1", 100)}, variable);
        test::ToastRecorder recorder;
        for (const QString& op : ops) {
            if (op == "add")
                c->addProductHandler(p, p.variationLines->first());
            else if (op == "plus")
                c->increment(0);
            else
                c->decrement(0);
        }
        QCOMPARE(int(c->cartLines.size()), lines);
        // The count is of lines, not units: two pieces of the same variation still give 1.
        QCOMPARE(c->getCartCount(), lines);
        // Every per-line list keeps one entry per line; the three price keys stay empty.
        for (const QString& key : CartController::lineInputKeys()) {
            const bool empty = key == "unitPriceBeforeDiscount" || key == "unitPriceIncTax" || key == "unitPriceExcTax";
            QCOMPARE(int(c->lineTexts(key).size()), empty ? 0 : lines);
        }
        // With an empty cart the lists have no first entry, so reading them has to wait behind
        // this check.
        if (lines) {
            QCOMPARE(c->lineTexts("quantity").first(), quantity);
            QCOMPARE(c->lineTexts("subTotal").first(), subTotal);
            QCOMPARE(c->lineTexts("productName").first(), QStringLiteral("Item p1"));
            QCOMPARE(c->lineTexts("unitPrice").first(), QStringLiteral("100.00"));
            QCOMPARE(c->lineTexts("lineDiscountAmount").first(), QStringLiteral("0.0"));
            const sale_model::ItemLine& line = c->cartLines.at(0);
            QCOMPARE(line.quantity.value_or(0), 1.0);  // the record keeps what it was added with
            // The fallback of -1 makes a missing purchase price fail the comparison instead of
            // passing for a real figure.
            QCOMPARE(line.unitPurchasePrice.value_or(-1), 50.0);
            QCOMPARE(line.unitMrp.value_or(0), 120.0);
        }
        QCOMPARE(recorder.messages(), toasts);
    }

    // Removing a middle line takes its entries with it: the others keep theirs.
    void removeKeepsEntriesInStep() {
        // The visible texts live in lists beside the cart lines and are matched by index. The last
        // line is raised to 2 before the middle one goes, so an entry removed at the wrong index
        // would show up as a wrong price or quantity.
        CartController* c = cart();
        const ProductModel p =
            cartProduct("p1", {cartVariation("a", 10), cartVariation("b", 20), cartVariation("c", 30)});
        for (const ProductVariationModel& v : *p.variationLines) c->addProductHandler(p, v);
        c->increment(2);
        c->removeProduct(1);
        QCOMPARE(c->lineTexts("unitPrice"), (QStringList{"10.00", "30.00"}));
        QCOMPARE(c->lineTexts("quantity"), (QStringList{"1.0", "2.0"}));
        // The lines left are 10 x 1 and 30 x 2, which makes 70.
        QCOMPARE(c->subTotal(), 70.0);
        test::ToastRecorder recorder;
        // A variation with nothing filled in is turned away with a toast, and the check of the
        // line count below shows that no half-made line was added.
        c->addProductHandler(p, ProductVariationModel{});
        QCOMPARE(recorder.messages(), QStringList{"Something went wrong"});
        QCOMPARE(c->cartLines.size(), 2);
        // A quantity typed as no number is refused and leaves the line's texts as they were.
        c->lineInputs.at(0)->quantity.setText(QStringLiteral("x"));
        c->subTotalAmountHandler(0);
        QCOMPARE(recorder.messages().last(), QStringLiteral("Some Error Occured"));
        QCOMPARE(c->lineTexts("subTotal").first(), QStringLiteral("10.00"));
    }

    // Type 1 is a fixed amount and type 2 a percentage, both taken from a sub total of 200.
    void totals_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("total");
        QTest::newRow("fixed 15") << 1 << "15" << 15.0 << 185.0;
        QTest::newRow("10 %") << 2 << "10" << 20.0 << 180.0;
        QTest::newRow("empty") << 1 << "" << 0.0 << 200.0;
        // Nothing caps the discount: 150 % of 200 is 300, and the grand total goes down to -100.
        QTest::newRow("150 %") << 2 << "150" << 300.0 << -100.0;
        // Text that is not a number counts as a discount of zero and leaves the total at 200.
        QTest::newRow("a lone decimal point") << 1 << "." << 0.0 << 200.0;
    }
    void totals() {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(double, discount);
        QFETCH(double, total);
        CartController* c = cart();
        const ProductModel p = cartProduct("p1", {cartVariation("v1", 100)});
        c->addProductHandler(p, p.variationLines->first());
        // Raises the single line to two pieces, which gives the 200 that the rows calculate from.
        c->increment(0);
        QCOMPARE(c->subTotal(), 200.0);
        c->setDiscountType(type);
        c->discountController.setText(text);
        // Both totals are read before confirmDiscount() is called, so they follow the text as it
        // stands and do not wait for confirmation.
        QCOMPARE(c->totalDiscount(), discount);
        QCOMPARE(c->grandTotal(), total);
        c->confirmDiscount();
        // Confirming fills in "0.0" for an empty text and leaves other input as typed, even the
        // lone "." that counts as zero.
        QCOMPARE(c->discountController.text.value(), text.isEmpty() ? QStringLiteral("0.0") : text);
    }

    // The scan by code against the server: what the first product's lines allow.
    void scan_data() {
        QTest::addColumn<QJsonArray>("products");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("closes");
        // An empty answer from the server adds nothing and shows no toast, unlike a product that
        // was found but has no usable line.
        QTest::newRow("no product") << QJsonArray{} << 0 << QStringList{} << 0;
        // Each line fails for its own reason in a session at l1: v1 is at the right place but has
        // no stock, and v2 has stock but belongs to l2.
        const QJsonObject none{
            {"_id", "p1"},
            {"name", "Tea"},
            {"isStockManaged", true},
            {"variationLines", QJsonArray{cartVariation("v1", 10, "l1", 0), cartVariation("v2", 10, "l2", 4)}}};
        QTest::newRow("only unusable lines") << QJsonArray{none} << 0 << QStringList{"No Matching Product Found"} << 0;
        // The first line belongs to l2 and is passed over. The second names no location at all and
        // has stock, so it is taken; a line without a location is not tied to any other place.
        const QJsonObject one{
            {"_id", "p1"},
            {"name", "Tea"},
            {"isStockManaged", true},
            {"variationLines", QJsonArray{cartVariation("v1", 10, "l2", 4), cartVariation("v2", 10, QString(), 3)}}};
        QTest::newRow("one usable line") << QJsonArray{one} << 1 << QStringList{} << 1;
    }
    void scan() {
        QFETCH(QJsonArray, products);
        QFETCH(int, lines);
        QFETCH(QStringList, toasts);
        QFETCH(int, closes);
        server->on("/product/search", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", products}}), "GET");
        CartController* c = cart();
        test::ToastRecorder recorder;
        test::await(c->searchProductWithSku(QStringLiteral("890123")));
        QCOMPARE(int(c->cartLines.size()), lines);
        QCOMPARE(recorder.messages(), toasts);
        // The scan screen is closed after a line went into the cart. When nothing was added it
        // stays open, so the count remains 0.
        QCOMPARE(scanCloses, closes);
        // Checks which line was picked, since a count of 1 would also be met by wrongly taking v1
        // from the other location.
        if (lines) QCOMPARE(c->cartLines.at(0).variationId->id.value_or(QString()), QStringLiteral("v2"));
    }

    // A scanned code is one value of "sku": one holding "&location=…" adds no key. A code read while a
    // customer is being created is dropped, without a pulse.
    void scannedCodes() {
        QList<QString> seen;
        server->on("/product/search", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}),
                   "GET");
        int pulses = 0;
        Haptics::setRecorder([&pulses] { ++pulses; });
        CartController* c = cart();
        // The loading flag stands in for a customer being created; onDetect() looks at it when the
        // code arrives.
        c->isLoading.set(true);
        c->onDetect({QStringLiteral("DROPPED")});
        c->isLoading.set(false);
        c->onDetect({QStringLiteral("A1&location=l2&sku=B2")});
        // onDetect() gives nothing to await, so the case waits until its request has reached the
        // server.
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/product/search").size() == 1; }));
        const test::RecordedRequest r = server->requestsTo("/product/search").first();
        // All values under the key are compared, not just the first. If the code were pasted into
        // the query unescaped, "sku" would have two values and "location" would have both l1 and
        // l2.
        QCOMPARE(r.query.allQueryItemValues("sku"), QStringList{"A1&location=l2&sku=B2"});
        QCOMPARE(r.query.allQueryItemValues("location"), QStringList{"l1"});
        // One pulse for two codes: the accepted one is felt, the dropped one is not.
        QCOMPARE(pulses, 1);
        // A further search, awaited to its end, gives a dropped code that was merely delayed time
        // to show itself. The two requests counted next are the accepted code and this marker.
        test::await(c->searchProductWithSku(QStringLiteral("MARK")));
        QCOMPARE(server->requestsTo("/product/search").size(), 2);  // the dropped code never went out
    }

    void phoneSearch_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("focus");  // "treatment", "name" or ""
        QTest::addColumn<int>("requests");
        // A phone of nothing but spaces counts as empty and is refused before any request is made.
        QTest::newRow("empty") << "  " << QJsonArray{} << QStringList{"Please enter customer phone first"} << "B2C"
                               << "" << 0;
        // Sixteen digits are refused on the client side, again with no request.
        QTest::newRow("over-long") << "1234567890123456" << QJsonArray{}
                                   << QStringList{"Please enter a valid Phone Number"} << "B2C"
                                   << "" << 0;
        // The pin code is a JSON number here, while the form shows it as the text "682001".
        const QJsonObject gst{
            {"_id", "ac1"},
            {"name", "Asha"},
            {"gstin", "32ABCDE1234F1Z5"},
            {"address",
             QJsonObject{{"address", "MG Road"}, {"country", "India"}, {"state", "Kerala"}, {"pinCode", 682001}}}};
        // An account with a GSTIN switches the treatment to B2B; one without stays at B2C. Either
        // way the focus moves on to the treatment field, since the name is already known.
        QTest::newRow("found with a GSTIN") << "9846012345" << QJsonArray{gst} << QStringList{} << "B2B"
                                            << "treatment" << 1;
        QTest::newRow("found without") << "9846012345" << QJsonArray{QJsonObject{{"_id", "ac2"}, {"name", "Biju"}}}
                                       << QStringList{} << "B2C"
                                       << "treatment" << 1;
        // An unknown phone sends the focus to the name field, where a new customer would be
        // entered.
        QTest::newRow("none") << "9846012345" << QJsonArray{} << QStringList{} << "B2C"
                              << "name" << 1;
    }
    void phoneSearch() {
        QFETCH(QString, phone);
        QFETCH(QJsonArray, docs);
        QFETCH(QStringList, toasts);
        QFETCH(QString, treatment);
        QFETCH(QString, focus);
        QFETCH(int, requests);
        // The route answers in every row, so a row expecting no request proves that the controller
        // held it back.
        server->on("/accounts/search/v2", ScriptedAnswer::json(accountsPage(docs)), "GET");
        CartController* c = cart();
        // The text planted here tells three outcomes apart: a refused search leaves it, a search
        // without a match clears it, and a match replaces it with the account's name.
        c->nameController.setText(QStringLiteral("typed before"));
        c->phoneController.setText(phone);
        test::ToastRecorder recorder;
        test::await(c->handlePhoneNumberSearch());
        QCOMPARE(recorder.messages(), toasts);
        QCOMPARE(server->requestsTo("/accounts/search/v2").size(), requests);
        QCOMPARE(c->customerTreatment(), treatment);
        // The focus nodes count the requests made to them, which allows a check of the focus
        // without any widget on screen.
        QCOMPARE(c->customerTreatmentFocusNode.focusRequests.value(), focus == "treatment" ? 1 : 0);
        QCOMPARE(c->nameFocusNode.focusRequests.value(), focus == "name" ? 1 : 0);
        if (!requests) {
            QCOMPARE(c->nameController.text.value(), QStringLiteral("typed before"));
            return;
        }
        const test::RecordedRequest r = server->requestsTo("/accounts/search/v2").first();
        QCOMPARE(r.query.queryItemValue("search"), phone);
        // Read fully decoded, so the comma between the two types compares the same whether it
        // travelled as a plain character or as an escape.
        QCOMPARE(r.query.queryItemValue("type", QUrl::FullyDecoded), QStringLiteral("sundry-debtors,sundry-creditors"));
        QCOMPARE(r.query.queryItemValue("location"), QStringLiteral("l1"));
        if (docs.isEmpty()) {
            QVERIFY(!c->isCustomerChosen());
            QCOMPARE(c->nameController.text.value(), QString());
        } else {
            QCOMPARE(c->customer.value().id, docs.first().toObject().value("_id").toString());
            QCOMPARE(c->nameController.text.value(), docs.first().toObject().value("name").toString());
        }
        if (QTest::currentDataTag() == QByteArray("found with a GSTIN")) {
            QCOMPARE(c->addressController.text.value(), QStringLiteral("MG Road"));
            QCOMPARE(c->stateController.text.value(), QStringLiteral("Kerala"));
            QCOMPARE(c->pincodeController.text.value(), QStringLiteral("682001"));
        }
    }

    // Two searches whose answers come in the other order: the older answer cannot replace the
    // customer the newer search found.
    void onlyTheLatestPhoneSearchCounts() {
        // The sockets are kept open unanswered, in order of arrival, so the case decides which
        // search finishes first. QPointer turns null should a socket be deleted meanwhile.
        QList<QPointer<QTcpSocket>> waiting;
        test::RawHttpServer raw(
            [&waiting](QTcpSocket* socket, const QByteArray&, const QByteArray&) { waiting << socket; });
        // Replaces the address from init(), and has to do so before the cart is built.
        installation::setApiBaseUrl(raw.origin());
        CartController* c = cart();
        c->phoneController.setText(QStringLiteral("111"));
        // The task is started but not awaited: it runs up to its network call and stays there
        // until an answer is written.
        QCoro::Task<> older = c->handlePhoneNumberSearch();
        // The older request must have arrived before the newer search starts, otherwise index 0
        // and index 1 could not be told apart.
        QVERIFY(test::waitUntil([&] { return waiting.size() == 1; }));
        c->phoneController.setText(QStringLiteral("222"));
        QCoro::Task<> newer = c->handlePhoneNumberSearch();
        QVERIFY(test::waitUntil([&] { return waiting.size() == 2; }));
        auto reply = [](const char* id, const char* name) {
            return test::RawHttpServer::answer(
                200, QJsonDocument(accountsPage({QJsonObject{{"_id", id}, {"name", name}}})).toJson());
        };
        // The newer search is answered first and awaited to its end, so the customer is already
        // set when the older answer comes in.
        waiting.at(1)->write(reply("new", "Newer"));
        test::await(std::move(newer));
        QCOMPARE(c->customer.value().id, QStringLiteral("new"));
        waiting.at(0)->write(reply("old", "Older"));
        // The older task is still awaited: it must finish normally, and only after it has dealt
        // with its answer do the checks below mean anything.
        test::await(std::move(older));
        QCOMPARE(c->customer.value().id, QStringLiteral("new"));
        QCOMPARE(c->nameController.text.value(), QStringLiteral("Newer"));
    }

    // Completion: the permission, then the customer chosen, the default one, or a new one.
    void completion_data() {
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("replies");  // "yes", "no", "none" (closed unanswered), "" (not asked)
        QTest::addColumn<int>("createStatus");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("payments");
        QTest::addColumn<int>("posts");
        // A customer is already chosen here, yet payment does not open, so the missing permission
        // stops the sale by itself.
        QTest::newRow("no Add Sale") << false << true << false << ""
                                     << ""
                                     << "" << 200 << QStringList{"You Are Not Authorized For This"} << 0 << 0;
        QTest::newRow("chosen") << true << true << false << ""
                                << ""
                                << "" << 200 << QStringList{} << 1 << 0;
        // A phone without a name is not enough for a new customer, so no question is asked and the
        // default one is used.
        QTest::newRow("default") << true << false << true << "98460"
                                 << ""
                                 << "" << 200 << QStringList{"Default Customer Applied"} << 1 << 0;
        QTest::newRow("no default") << true << false << false << ""
                                    << ""
                                    << "" << 200 << QStringList{"Please select a customer"} << 0 << 0;
        QTest::newRow("new: Yes") << true << false << false << "9846012345"
                                  << "Ravi"
                                  << "yes" << 200 << QStringList{"Customer added successfully"} << 1 << 1;
        QTest::newRow("new: No, no default") << true << false << false << "9846012345"
                                             << "Ravi"
                                             << "no" << 200 << QStringList{"Please select a customer"} << 0 << 0;
        // Answering No continues as if nothing had been typed: the default customer is applied,
        // or, as in the row before, the user is asked to select one.
        QTest::newRow("new: No, default") << true << false << true << "9846012345"
                                          << "Ravi"
                                          << "no" << 200 << QStringList{"Default Customer Applied"} << 1 << 0;
        // Closing the question is not the same as No. The completion stops silently, even though a
        // default customer is there to fall back on.
        QTest::newRow("new: closed unanswered") << true << false << true << "9846012345"
                                                << "Ravi"
                                                << "none" << 200 << QStringList{} << 0 << 0;
        // The request does go out, hence one post, but the failed answer keeps the payment page
        // closed.
        QTest::newRow("new: creation failed") << true << false << false << "9846012345"
                                              << "Ravi"
                                              << "yes" << 500 << QStringList{"Customer creation failed"} << 0 << 1;
        // Seventeen digits are caught after the Yes and before the request, so nothing is posted.
        QTest::newRow("new: phone too long")
            << true << false << false << "98460123451234567"
            << "Ravi"
            << "yes" << 200 << QStringList{"Please enter a valid Phone Number"} << 0 << 0;
        QTest::newRow("new: pin code not digits")
            << true << false << false << "9846012345"
            << "Ravi"
            << "yes" << 200 << QStringList{"Please enter a valid Pincode"} << 0 << 0;
    }
    void completion() {
        QFETCH(bool, permitted);
        QFETCH(bool, chosen);
        QFETCH(bool, withDefault);
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(QString, replies);
        QFETCH(int, createStatus);
        QFETCH(QStringList, toasts);
        QFETCH(int, payments);
        QFETCH(int, posts);
        // The admin user from init() is replaced by one with nothing granted, before the cart is
        // built.
        if (!permitted) session->user.set(UserModel{});
        server->on("/accounts",
                   createStatus == 200
                       ? ScriptedAnswer::json(
                             QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "ac-new"}, {"name", "Ravi"}}}})
                       : ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "refused"}}, createStatus),
                   "POST");
        CartController* c = cart();
        if (replies == "yes")
            answers = {true};
        else if (replies == "no")
            answers = {false};
        else if (replies == "none")
            answers = {std::nullopt};
        if (chosen) {
            AccountModel a;
            a.id = QStringLiteral("ac1");
            c->customer.set(a);
        }
        if (withDefault) {
            AccountModel d;
            d.id = QStringLiteral("ac-default");
            d.name = QStringLiteral("Walk-in");
            c->defaultCustomer.set(d);
        }
        c->phoneController.setText(phone);
        c->nameController.setText(name);
        c->addressController.setText(QStringLiteral("MG Road"));
        c->stateController.setText(QStringLiteral("Kerala"));
        c->stateCodeController.setText(QStringLiteral("32"));
        // Every other row leaves the pin code empty, which is what makes the posted body carry a
        // null for it further down.
        c->pincodeController.setText(
            QTest::currentDataTag() == QByteArray("new: pin code not digits") ? QStringLiteral("68x") : QString());
        test::ToastRecorder recorder;
        test::await(c->saveCartHandler());
        // The lookahead keeps the messages that do not contain "refused", so the server's own text
        // from the 500 answer may be shown as well without being part of the expectation.
        QCOMPARE(recorder.messages().filter(QRegularExpression("^(?!.*refused)")), toasts);
        // The fetched column hides the member of the same name, so the counter has to be reached
        // through this.
        QCOMPARE(this->payments, payments);
        QCOMPARE(int(server->requestsTo("/accounts").size()), posts);
        // The flag has to be down again on every way out, refusals and failures included, because
        // scanned codes are dropped while it is up.
        QVERIFY(!c->isLoading.value());
        if (toasts == QStringList{"Default Customer Applied"}) {
            QCOMPARE(c->customer.value().id, QStringLiteral("ac-default"));
            QCOMPARE(c->nameController.text.value(), QStringLiteral("Walk-in"));
        }
        if (!posts) return;
        const QJsonObject body = server->requestsTo("/accounts").first().json().toObject();
        QCOMPARE(body.value("type").toString(), QStringLiteral("sundry-debtors"));
        QCOMPARE(body.value("locations").toArray(), QJsonArray{"l1"});
        QCOMPARE(body.value("name").toString(), QStringLiteral("Ravi"));
        QCOMPARE(body.value("phone").toDouble(), 9846012345.0);
        const QJsonObject address = body.value("address").toObject();
        QCOMPARE(address.value("stateCode").toString(), QStringLiteral("32"));
        // An empty pin code or GSTIN is sent as an explicit null, so the key has to be there and
        // not merely be missing.
        QVERIFY(address.contains("pinCode") && address.value("pinCode").isNull());
        QVERIFY(body.contains("gstin") && body.value("gstin").isNull());
        if (createStatus == 200)
            QCOMPARE(c->customer.value().id, QStringLiteral("ac-new"));
        else
            QVERIFY(!c->isCustomerChosen());
    }

    // The default customer is the account the preference "defaultCustomer" names, as at the point of
    // sale; without the preference nothing is asked.
    void defaultCustomerFromThePreference() {
        test::TempEnv env;
        // The preferences are closed before the config folder changes, so that init() opens them
        // in the temporary folder.
        SharedPref::close();
        installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
        QVERIFY(SharedPref::init());
        // Declared after the temporary folder and therefore run before it is removed, also when a
        // check fails and returns early.
        auto closePrefs = qScopeGuard([] { SharedPref::close(); });
        installation::setApiBaseUrl(server->baseUrl().toString());
        server->on("/accounts/search/v2",
                   ScriptedAnswer::json(accountsPage({QJsonObject{{"_id", "ac-walkin"}, {"name", "Walk-in"}}})), "GET");
        cart();
        QVERIFY(server->requestsTo("/accounts/search/v2").isEmpty());
        // The preference is looked up when a controller is built, so the first one has to go
        // before the value is written and a new one made.
        Registry::instance().remove<CartController>(true);
        QVERIFY(SharedPref::writeString(QStringLiteral("defaultCustomer"), QStringLiteral("ac-walkin")));
        QCOMPARE(SharedPref::readString(QStringLiteral("defaultCustomer")).value_or(QString()),
                 QStringLiteral("ac-walkin"));
        QVERIFY(!Registry::instance().isRegistered<CartController>());
        // Built without the hooks of cart(), which this case does not need because it opens no
        // page and asks no question.
        CartController* c = Registry::instance().put<CartController>();
        // Building the controller starts the lookup without anything to await, so these checks
        // keep the event loop running until the request and then the customer arrive.
        QTRY_COMPARE(server->requestsTo("/accounts/search/v2").size(), 1);
        QTRY_COMPARE(c->defaultCustomer.value().id.value_or(QString()), QStringLiteral("ac-walkin"));
        const test::RecordedRequest r = server->requestsTo("/accounts/search/v2").first();
        // The account is asked for by its id, not through the "search" text that the phone search
        // uses.
        QCOMPARE(r.query.queryItemValue("id"), QStringLiteral("ac-walkin"));
        QCOMPARE(r.query.queryItemValue("location"), QStringLiteral("l1"));
    }

    // A cart of 500 lines recomputes its totals after a step within a frame.
    void fiveHundredLines() {
        CartController* c = cart();
        QJsonArray lines;
        for (int i = 0; i < 500; ++i) lines.append(cartVariation(QStringLiteral("v%1").arg(i), 10 + i));
        const ProductModel p = cartProduct("p1", lines);
        for (const ProductVariationModel& v : *p.variationLines) c->addProductHandler(p, v);
        // Timing starts once the cart is filled, so adding the 500 lines does not count towards
        // the figure.
        QElapsedTimer timer;
        timer.start();
        c->increment(250);
        const double total = c->grandTotal();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QCOMPARE(total, 500 * 10 + 499 * 500 / 2.0 + 260);
        KEMORA_BENCH_ROW("cart_500_lines_step_and_totals", ms, 16.0, "ms");
    }
};

// The discount dialog over a cart of 250: the summary while typing, and what "Confirm" keeps.
class TestCartDiscountDialog : public QObject {
    Q_OBJECT

    test::HostWindow window;
    CartController* c = nullptr;

    // A missing label gives an empty text, so a comparison fails with a readable message instead
    // of crashing on a null pointer.
    QString figure(const char* name) {
        auto* l = window.host()->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QString();
    }
    // Looked up afresh on each call because the dialog comes and goes. The result is null while no
    // dialog is open, which is why init() waits for the field before any case uses it.
    QLineEdit* field() {
        QWidget* w = window.host()->findChild<QWidget*>(QStringLiteral("discountField"));
        return w ? w->findChild<QLineEdit*>() : nullptr;
    }

private Q_SLOTS:
    void init() {
        QVERIFY(window.open(QStringLiteral("cart"), {1366, 768}));
        c = Registry::instance().put<CartController>();
        // The decimals are set on the controller itself here, since this class does not prepare a
        // session as the other one does; the summary texts depend on them.
        c->decimals = 2;
        const ProductModel p = cartProduct("p1", {cartVariation("v1", 250)});
        c->addProductHandler(p, p.variationLines->first());
        cart::showDiscountDialogue(c);
        QTRY_VERIFY(field() && field()->isVisible());
    }
    // The window goes first, so that no dialog widget outlives the controller it shows.
    void cleanup() {
        window.close();
        Registry::instance().reset();
    }

    void summary_data() {
        QTest::addColumn<bool>("percentage");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("kept");
        // 10 % of 250 is 25, which leaves 225.
        QTest::newRow("10 % of 250") << true << "10"
                                     << "25.00"
                                     << "225.00"
                                     << "10";
        // An amount above the sub total is accepted as it is: 250 - 300 gives -50.00.
        QTest::newRow("300 as an amount") << false << "300"
                                          << "300.00"
                                          << "-50.00"
                                          << "300";
        // The summary shows an empty field as 0.00, while confirming stores the text "0.0".
        QTest::newRow("emptied, then confirmed") << false << ""
                                                 << "0.00"
                                                 << "250.00"
                                                 << "0.0";
        // The field rejects the minus key and takes the 5, so the discount is 5.00 and not a
        // surcharge.
        QTest::newRow("a minus sign cannot be typed") << false << "-5"
                                                      << "5.00"
                                                      << "245.00"
                                                      << "5";
    }
    void summary() {
        QFETCH(bool, percentage);
        QFETCH(QString, typed);
        QFETCH(QString, discount);
        QFETCH(QString, total);
        QFETCH(QString, kept);
        QCOMPARE(window.host()->findChild<QRadioButton*>(QStringLiteral("amountRadio"))->isChecked(), true);
        // The dialog opens in amount mode with "0" already in the field, which has to be cleared
        // before typing.
        QCOMPARE(field()->text(), QStringLiteral("0"));
        QCOMPARE(figure("summaryDiscount"), QStringLiteral("0.00"));
        QCOMPARE(figure("summarySubTotal"), QStringLiteral("250.00"));
        if (percentage)
            QTest::mouseClick(window.host()->findChild<QRadioButton*>(QStringLiteral("percentageRadio")),
                              Qt::LeftButton);
        QTRY_COMPARE(c->discountType.value(), percentage ? 2 : 1);
        field()->setFocus();
        field()->selectAll();
        // Removes the initial "0" so that typed digits do not join it. In the emptied row no keys
        // follow, so this keystroke is the whole input.
        QTest::keyClick(field(), Qt::Key_Backspace);
        QTest::keyClicks(field(), typed);
        // The summary may update a moment after the typing, so the first figure is polled; the
        // total can then be compared at once.
        QTRY_COMPARE(figure("summaryDiscount"), discount);
        QCOMPARE(figure("summaryTotal"), total);
        QTest::keyClick(field(), Qt::Key_Return);  // Enter confirms as the button does
        // Waits until the dialog is gone, so the text read next is what confirming kept and not
        // what was being typed.
        QTRY_VERIFY(!window.host()->findChild<QWidget*>(QStringLiteral("discountField")));
        QCOMPARE(c->discountController.text.value(), kept);
    }
};

KEMORA_TEST_MAIN(TestCartController)
KEMORA_TEST_MAIN(TestCartDiscountDialog)
}  // namespace tst_cart

#include "tst_cart.moc"
