// A line discount outside 0…unit price, on every sale-side form that prices lines: the keyboard
// point of sale (entry row and a line edited), the quotation, the sales return (entry row and a line
// edited) and the touch point of sale. The discount is held to the bound and the user told; the
// figures shown and the body sent never go below 0, nor above the price by a discount below 0.
// (The purchase-side forms take a bill discount only, bounded by their own tests.)
#include "app/helpers/shared_pref.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/till_support.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace tst_line_discount_bound {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Both texts are matched as whole messages against what the toasts recorded, so a change of
// wording in a form has to be made here too.
const QString kAbovePrice = QStringLiteral("A discount never exceeds the unit price");
const QString kBelowZero = QStringLiteral("Discount cannot be negative");

// One unit sells at 100 with 18 % inside: 100 / 1.18 = 84.75 before tax, which leaves the 15.25 of
// tax the rows expect. A new model is built on each call, so a form that changes its copy leaves
// the next caller's as it was.
ProductModel product() {
    return ProductModel::fromJson(
        QJsonObject{{"_id", "p-kettle"},
                    {"name", "Kettle"},
                    {"taxId", "8516"},
                    {"taxScheme", QJsonObject{{"_id", "t18"}, {"value", 18}}},
                    {"salePriceTaxType", "Inclusive"},
                    {"variationLines",
                     QJsonArray{QJsonObject{
                         {"_id", "v-kettle"}, {"salePriceInc", 100}, {"mrpInc", 120}, {"purchasePriceExc", 40}}}}});
}

AccountModel customer() {
    AccountModel a;
    a.id = QStringLiteral("ac-ravi");
    a.name = QStringLiteral("Ravi Menon");
    a.phone = QStringLiteral("9847012345");
    return a;
}

}  // namespace

// The keyed rows drive a real controller per form against a local test server and compare three
// things: the message shown, the figures on the form and the JSON body sent. The pricing rows call
// the line arithmetic directly, with no form between.
class TestLineDiscountBound : public QObject {
    Q_OBJECT

    test::TempEnv env;
    // Made anew in init() for every row, so the requests it has recorded belong to the row that is
    // running.
    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;

    // Gives an empty object when nothing was sent to the path or the body is no JSON object. The
    // callers check for that first and print the toasts, which tell why a form did not save.
    QJsonObject lastBody(const QString& path) const {
        const auto sent = server->requestsTo(path);
        return sent.isEmpty() ? QJsonObject{} : QJsonDocument::fromJson(sent.last().body).object();
    }

private Q_SLOTS:
    // Runs before each data row. The order matters: preferences are closed before the config
    // folder moves and opened after it, and the server must exist before its address can be set as
    // the API base.
    void init() {
        timing::setScale(0.0);
        SharedPref::close();
        installation::reset();
        installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
        SharedPref::init();
        SharedPref::writeString("defaultPaymentAccount", "ac-cash");
        SharedPref::writeString("defaultBankAccount", "ac-bank");
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        // One answer serves the sale, the return and the quotation, as the tests look at what was
        // sent and not at what came back.
        const QJsonObject taken{{"success", true}, {"data", QJsonObject{{"_id", "x-1"}, {"invoiceNo", "SA-1"}}}};
        server->on("sale", ScriptedAnswer::json(taken), "POST");
        server->on("sale/return", ScriptedAnswer::json(taken), "POST");
        server->on("/quotation/create", ScriptedAnswer::json(taken));
        server->on("/tax", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        session = test::till::openCounter();
        UserModel user;
        user.id = QStringLiteral("u-admin");
        user.admin = true;
        session->user.set(user);
        BusinessModel business;
        business.id = QStringLiteral("b-1");
        session->business.set(business);
        // The settings are copied, changed and set back whole, so whatever else openCounter() left
        // in them stays.
        SettingsModel s = session->settingsModel.value();
        settings_model::Tax tax;
        tax.isGstEnable = true;
        s.tax = tax;
        session->settingsModel.set(s);
    }
    // The server goes first and the outstanding replies are drained while the registry still holds
    // its controllers; resetting the registry earlier could let a late reply reach one already
    // gone.
    void cleanup() {
        server.reset();
        test::repliesDrained();
        Registry::instance().reset();
        installation::reset();
        SharedPref::close();
        timing::setScale(1.0);
    }

    // Price 100 (18 % included), discount 150 keyed: the discount shown and sent is 100, every total 0;
    // discount -50 keyed: the discount shown and sent is 0, the line sells at its price, not at 150.
    void aDiscountOutsidePriceIsHeldToIt_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("keyed");
        QTest::addColumn<double>("held");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("told");
        // The first text names the row in the test output, the second picks the branch in the test
        // body. Both lists of spellings must agree, since an unknown form falls through to the
        // last branch.
        const QList<std::pair<const char*, const char*>> forms{
            {"point of sale, entry row", "pos entry"},    {"point of sale, line edited", "pos line"},
            {"quotation, entry row", "quotation"},        {"sales return, entry row", "return entry"},
            {"sales return, line edited", "return line"}, {"touch point of sale", "pos v2"}};
        for (const auto& [name, form] : forms) {
            QTest::addRow("%s, 150 off 100", name) << form << "150" << 100.0 << 0.0 << 0.0 << kAbovePrice;
            // At -50 the discount becomes 0, so the total stays 100 and the tax is 100 - 100 /
            // 1.18 = 15.25. Without the bound the line would come to 150.
            QTest::addRow("%s, -50 off 100", name) << form << "-50" << 0.0 << 100.0 << 15.25 << kBelowZero;
        }
    }
    // Each branch keys the discount, lets the form work out the line, then fills shownDiscount,
    // shownTotal and body; the checks after the branches are shared.
    void aDiscountOutsidePriceIsHeldToIt() {
        QFETCH(QString, form);
        QFETCH(QString, keyed);
        test::ToastRecorder toasts;
        QString shownDiscount;
        // No row expects -1, so a form that saves but leaves the total unread fails.
        double shownTotal = -1;
        QJsonObject body;
        // "pos v2" begins with "pos " as well and has to be excluded here to reach its own branch.
        if (form.startsWith("pos ") && form != "pos v2") {
            auto* c = Registry::instance().put<PosController>([] {
                auto* made = new PosController;
                // The screen's ways out do nothing here.
                made->closeTopDialog = [] {};
                made->goBack = [] {};
                made->openPrintDialog = [](const SaleModel&) {};
                made->closeScreen = [] {};
                made->openingArguments = QVariant();
                return made;
            });
            c->dateController.setText("16-12-2026 10:45");
            c->taxType.set("LGST");
            c->addProductHandler(product(), product().variationLines->first());
            c->entryLine.set("unitPrice", "100");
            // For the edited line the entry row goes in with discount 0, so the keyed value first
            // meets the bound in the edit below.
            c->entryLine.set("lineDiscountAmount", form == "pos entry" ? keyed : "0");
            // True is expected even for a discount out of bounds: the form corrects the value and
            // carries on, it does not refuse the line.
            QVERIFY(c->subTotalAmountHandler(true, 0));
            QVERIFY(c->confirmAddProductHandler());
            if (form == "pos line") {
                // Setting the text alone is not relied on to reprice the line; the handler is
                // called next with false and index 0, the line just confirmed.
                c->lineFields.text("lineDiscountAmount", 0).setText(keyed);
                QVERIFY(c->subTotalAmountHandler(false, 0));
            }
            shownDiscount = c->lineFields.value("lineDiscountAmount", 0);
            shownTotal = c->grandTotal();
            c->handleCustomerSelecion(customer());
            test::await(c->quickSaveHandler("Cash Sale"));
            body = lastBody("sale");
            QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
            for (const QJsonValue& p : body.value("paymentLines").toArray())
                QVERIFY2(p.toObject().value("amount").toDouble() >= 0, "a payment below 0");
        } else if (form == "quotation") {
            auto* c = Registry::instance().put<AddQuotationController>([] {
                auto* made = new AddQuotationController;
                made->closeScreen = [] {};
                made->showPrintDialogue = [](const SaleModel&) {};
                made->openingArguments = QVariantList{QStringLiteral("/add-quotation"), false};
                return made;
            });
            c->taxType.set("LGST");
            // The product and its tax scheme are put into the entry row directly, where the other
            // forms go through a handler, so the name and quantity have to be set by hand too.
            c->entryProduct = product();
            c->entryTaxScheme = *product().taxScheme;
            c->entryLine.set("productNameController", "Kettle");
            c->entryLine.set("quantity", "1");
            c->entryLine.set("unitPrice", "100");
            c->entryLine.set("lineDiscountAmount", keyed);
            QVERIFY(c->subTotalAmountHandler(true));
            QVERIFY(c->confirmAddProductHandler());
            shownDiscount = c->lineFields.value("lineDiscountAmount", 0);
            shownTotal = c->grandTotal();
            c->selectedCustomer.set(customer());
            test::await(c->saveSaleHandler());
            body = lastBody("/quotation/create");
            QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        } else if (form.startsWith("return")) {
            auto* c = new AddSalesReturnController(this);
            c->openingArguments = QVariant();
            c->onInit();
            c->taxType.set("LGST");
            // Awaited so that the choice of product has finished before the price and discount are
            // keyed over the entry row.
            test::await(c->selectProductHandler(product()));
            c->entryLine.set("unitPrice", "100");
            c->entryLine.set("lineDiscountAmount", form == "return entry" ? keyed : "0");
            QVERIFY(c->subTotalAmountHandler(true));
            QVERIFY(c->confirmAddProductHandler());
            if (form == "return line") {
                c->lineFields.text("lineDiscountAmount", 0).setText(keyed);
                QVERIFY(c->subTotalAmountHandler(false, 0));
            }
            shownDiscount = c->lineFields.value("lineDiscountAmount", 0);
            shownTotal = c->grandTotal();
            c->handleCustomerSelecion(customer());
            test::await(c->saveSaleHandler());
            body = lastBody("sale/return");
            QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        } else {
            auto* c = new PosV2Controller(this);
            PosV2CartLine line;
            line.line.product = product();
            line.inputs.quantity = "1";
            line.inputs.unitPrice = "100";
            line.inputs.lineDiscountType = "fixed";
            line.inputs.lineDiscountInputController = keyed;
            c->cartLines.append(line);
            // The handler takes an index into cartLines, so the line must be appended before the
            // call, and the result is read back from that same entry.
            c->cart.setProductLineDiscountHandler(0);
            shownDiscount = c->cartLines.at(0).inputs.lineDiscountAmount;
        }
        QFETCH(QString, told);
        QVERIFY2(toasts.messages().contains(told), qPrintable(toasts.messages().join(" | ")));
        // Text that is no number reads as 0, which the -50 rows expect; the 150 rows, expecting
        // 100, catch an empty field.
        QTEST(shownDiscount.toDouble(), "held");
        // This branch sends no sale and reads no total, so the message and the held discount are
        // all there is to compare.
        if (form == "pos v2") return;
        QTEST(shownTotal, "total");
        QTEST(body.value("finalTotal").toDouble(), "total");
        // A body without lines gives an empty object whose figures read as 0. No row passes on
        // that: the 150 rows want a discount of 100, the -50 rows a unit price of 100.
        const QJsonObject sent = body.value("itemLines").toArray().at(0).toObject();
        QTEST(sent.value("line_discount_amount").toDouble(), "held");
        // The unit price can be compared with the total because the sale has one line of quantity
        // 1.
        QTEST(sent.value("unit_price_inc_tax").toDouble(), "total");
        QTEST(sent.value("item_tax").toDouble(), "tax");
    }

    // The rule itself, for every caller of the line arithmetic (spare parts, imports): the discount
    // taken is at most the price.
    void thePricingNeverGoesBelowNothing_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("taken");
        QTest::addColumn<double>("net");
        QTest::newRow("150 off 100") << 100.0 << 150.0 << 100.0 << 0.0;
        // The bound includes the price itself: a discount of exactly 100 is taken whole and leaves
        // 0.
        QTest::newRow("100 off 100") << 100.0 << 100.0 << 100.0 << 0.0;
        QTest::newRow("10 off 100") << 100.0 << 10.0 << 10.0 << 90.0;
        QTest::newRow("-50 off 100") << 100.0 << -50.0 << 0.0 << 100.0;
        QTest::newRow("-0.01 off 100") << 100.0 << -0.01 << 0.0 << 100.0;
    }
    void thePricingNeverGoesBelowNothing() {
        QFETCH(double, price);
        QFETCH(double, discount);
        // The same taken and net figures are expected in both modes, as the discount comes off the
        // price as entered: 10 off 100 gives 90 whether or not tax is inside. The price with tax
        // differs by mode, so it is merely held to 0 or more.
        for (const auto mode : {sale_pricing::PriceMode::Inclusive, sale_pricing::PriceMode::Exclusive}) {
            const sale_pricing::LinePrice p =
                sale_pricing::priceLine(price, discount, 18, mode, QStringLiteral("LGST"), 2);
            QTEST(p.discount, "taken");
            QTEST(p.netPrice, "net");
            QVERIFY(p.unitPriceIncTax >= 0 && p.itemTax >= 0);
        }
    }
};

KEMORA_TEST_MAIN(TestLineDiscountBound)
}  // namespace tst_line_discount_bound
#include "tst_line_discount_bound.moc"
