// The sale side's line form against a real HTTP server, without a window: for the keyboard point of
// sale, the quotation and the sales return (and the touch point of sale's built sale), the body sent
// carries the figures the screen shows whatever the order of tax type, price type and line; the bill
// discount stays within [0, sub total] and says so; a return of a sale takes its share of the bill
// discount and no more than is left to return.
#include "app/data/models/settings_model.h"
#include "app/data/theme/themedata.h"
#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos/views/pos_dialogs.h"
#include "app/modules/point_of_sale/pos/views/pos_view.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/widgets/product_card.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout3/pos_layout3_view.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_view.h"
#include "app/modules/point_of_sale/pos_v2/widgets/cart_lines_view.h"
#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/list_item_tile_cart.h"
#include "tests/support/coro.h"
#include "tests/support/demo_customer.h"
#include "tests/support/paint_counter.h"
#include "tests/support/replies.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/theme_palette.h"
#include "tests/support/toast_recorder.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

namespace tst_sale_line_form {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

const char* const kKeep = "-";  // the tax type is left as it is

ProductModel product18(const QString& priceType) {
    ProductModel p;
    p.id = QStringLiteral("p-18");
    p.name = QStringLiteral("Kettle");
    p.taxId = QStringLiteral("8516");
    TaxSchemeModel scheme;
    scheme.id = QStringLiteral("t-18");
    scheme.value = 18;
    p.taxScheme = scheme;
    p.salePriceTaxType = priceType;
    ProductVariationModel batch;
    batch.id = QStringLiteral("v-18");
    batch.salePriceInc = 100;
    batch.mrpInc = 120;
    p.variationLines = QList<ProductVariationModel>{batch};
    return p;
}

// Product i of a catalogue of kettles priced like product18, each its own product and batch.
ProductModel productNo(int i) {
    ProductModel p = product18("Inclusive");
    p.id = QStringLiteral("p-%1").arg(i);
    p.name = QStringLiteral("Item %1").arg(i);
    ProductVariationModel v = p.variationLines->first();
    v.id = QStringLiteral("v-%1").arg(i);
    p.variationLines = QList<ProductVariationModel>{v};
    return p;
}

AccountModel customer() {
    return test::anilKumar();
}

// What a screen shows and what its save sent.
struct Seen {
    double total = 0, tax = 0, lineSub = 0;
    QJsonObject body;
};

}  // namespace

class TestSaleLineForm : public QObject {
    Q_OBJECT

    test::TempEnv env;
    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;

    void switches(bool gst, bool vat) {
        SettingsModel s = session->settingsModel.value();
        s.tax.emplace().isGstEnable = gst;
        s.tax->isVatEnable = vat;
        session->settingsModel.set(s);
    }
    QJsonObject lastBody(const QString& path) const {
        const auto sent = server->requestsTo(path);
        return sent.isEmpty() ? QJsonObject{} : sent.last().json().toObject();
    }
    static void setTax(Rx<QString>& taxType, const QString& value) {
        if (value != QLatin1String(kKeep)) taxType.set(value);
    }
    // The keyboard counter opened on a new sale (dated `date` when given).
    PosController* newCounter(const QString& date = {}) {
        auto* c = new PosController(this);
        // The screen's ways out do nothing here.
        c->closeScreen = c->openDayRegisterDialog = c->closeTopDialog = c->goBack = [] {};
        c->openPrintDialog = [](const SaleModel&) {};
        c->openingArguments = QVariant();
        c->onInit();
        if (!date.isEmpty()) c->dateController.setText(date);
        return c;
    }
    // `view` shown in a window of 1366 x 768; a failure ends the calling test function.
    static void showWide(QWidget& view) {
        view.resize(1366, 768);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // The touch till with `lines` lines, of the numbered products from `first` on.
    PosV2Controller* touchCartOf(int lines, int first = 0) {
        auto* c = new PosV2Controller(this);
        for (int i = first; i < first + lines; ++i)
            c->addProductHandler(productNo(i), productNo(i).variationLines->first());
        return c;
    }
    // A keyboard sale (GST on) of 200 lines of the same product, on show in a large window (none if
    // the lines were not all taken or the window did not show).
    std::unique_ptr<pos::PosLargeScreenView> keyboardSaleOf200Lines(PosController*& c) {
        switches(true, false);
        c = newCounter();
        const ProductModel p = product18("Inclusive");
        for (int i = 0; i < 200; ++i) {
            c->addProductHandler(p, p.variationLines->first());
            c->confirmAddProductHandler();
        }
        auto view = std::make_unique<pos::PosLargeScreenView>(c);
        view->resize(1366, 768);
        view->show();
        if (c->itemLines.value().size() != 200 || !QTest::qWaitForWindowExposed(view.get())) view.reset();
        return view;
    }

    // A keyboard form: tax type `before`, the line at 100 (price type `mode`) finished as the form's
    // entry row does (`finish`), tax type `after`, the customer; what it shows (`totalTax` reads the
    // form's tax) and the body its save sent to `path`.
    template <class Form, class Finish, class TotalTax>
    Seen lineAndSave(Form* c, const QString& before, const QString& after, const QString& mode, Finish finish,
                     TotalTax totalTax, const QString& path) {
        c->itemPriceTaxType.set(mode);
        setTax(c->taxType, before);
        const ProductModel p = product18(mode);
        c->addProductHandler(p, p.variationLines->first());
        finish();
        setTax(c->taxType, after);
        c->selectedCustomer.set(customer());
        Seen seen{c->grandTotal(), totalTax(), c->lineFields.value("subTotal", 0).toDouble(), {}};
        test::await(c->saveSaleHandler());
        seen.body = lastBody(path);
        return seen;
    }
    // Each form: tax type before the line, the line at 100 (price type `mode`), tax type after, save.
    Seen keyboardSale(const QString& before, const QString& after, const QString& mode) {
        auto* c = newCounter(QStringLiteral("16-12-2026 10:45"));
        return lineAndSave(
            c, before, after, mode,
            [c] {
                QVERIFY(c->subTotalAmountHandler(true, -1));
                QVERIFY(c->confirmAddProductHandler());
            },
            [c] { return c->totalTax(); }, QStringLiteral("sale"));
    }
    Seen quotation(const QString& before, const QString& after, const QString& mode) {
        auto* c = new AddQuotationController(this);
        c->closeScreen = [] {};
        c->showPrintDialogue = [](const SaleModel&) {};
        c->openingArguments = QVariant(QVariantList{QStringLiteral("/add-quotation"), false});
        c->onInit();
        const auto finish = [c] {
            c->entryLine.set("quantity", "1");
            QVERIFY(c->subTotalAmountHandler(true));
            QVERIFY(c->confirmAddProductHandler());
        };
        return lineAndSave(
            c, before, after, mode, finish, [c] { return c->lineForm.totalTax(); },
            QStringLiteral("/quotation/create"));
    }
    Seen salesReturn(const QString& before, const QString& after, const QString& mode) {
        auto* c = new AddSalesReturnController(this);
        c->openingArguments = QVariant();
        c->onInit();
        return lineAndSave(
            c, before, after, mode,
            [c] {
                QVERIFY(c->subTotalAmountHandler(true));
                QVERIFY(c->confirmAddProductHandler());
            },
            [c] { return c->totalTax(); }, QStringLiteral("sale/return"));
    }
    // The touch point of sale sends what `buildSale` builds.
    Seen touchSale(const QString& before, const QString& after, const QString& mode) {
        auto* c = new PosV2Controller(this);
        c->itemTaxType.set(mode);
        setTax(c->gstType, before);
        const ProductModel p = product18(mode);
        c->addProductHandler(p, p.variationLines->first());
        setTax(c->gstType, after);
        Seen seen{c->grandTotal(), c->cart.totalTax(), c->cart.lineInput(0, &PosV2LineInputs::subTotal).toDouble(), {}};
        seen.body = c->buildSale(false).toJson();
        return seen;
    }

private Q_SLOTS:
    void init() {
        timing::setScale(0.0);
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        auto echo = [](const test::RecordedRequest& r) {
            QJsonObject saved = r.json().toObject();
            saved.insert("_id", "s-new");
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", saved}});
        };
        server->on("sale", echo, "POST");
        server->on("sale/return", echo, "POST");
        server->on("/quotation/create", echo);
        server->on("/tax", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        session = Registry::instance().putPermanent<UserstateController>();
        UserModel admin;
        admin.id = QStringLiteral("u-1");
        admin.admin = true;
        session->user.set(admin);
        LocationModel here;
        here.id = QStringLiteral("L1");
        session->selectedLocation.set(here);
        BusinessModel business;
        business.id = QStringLiteral("b-1");
        session->business.set(business);
        session->decimal.set(2);
        DayRegisterModel day;
        day.id = QStringLiteral("r-open");
        session->dayRegister.set(day);
    }
    void cleanup() {
        server.reset();
        test::repliesDrained();
        for (QObject* child : children()) delete child;
        Registry::instance().reset();
        installation::reset();
        timing::setScale(1.0);
    }

    // Every text the line form reads by name is a text of each form's lines and of its entry row:
    // a form that drops one, or a key renamed on one side only, is caught here.
    void lineFormTextsAreEveryFormsTexts_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("point of sale") << "pos";
        QTest::newRow("quotation") << "quotation";
        QTest::newRow("sales return") << "return";
    }
    void lineFormTextsAreEveryFormsTexts() {
        QFETCH(QString, form);
        const SaleLineForm* lines = nullptr;
        const document_lines::EntryRow* entry = nullptr;
        if (form == "pos") {
            auto* c = new PosController(this);
            lines = &c->lineForm;
            entry = &c->entryLine;
        } else if (form == "quotation") {
            auto* c = new AddQuotationController(this);
            lines = &c->lineForm;
            entry = &c->entryLine;
        } else {
            auto* c = new AddSalesReturnController(this);
            lines = &c->lineForm;
            entry = &c->entryLine;
        }
        for (SaleLineText t : {SaleLineText::quantity, SaleLineText::unitPrice, SaleLineText::lineDiscountAmount,
                               SaleLineText::lineDiscountType, SaleLineText::itemTax, SaleLineText::subTotal,
                               SaleLineText::sellLineNote}) {
            QVERIFY2(lines->fields.hasText(saleLineKey(t)), qPrintable(saleLineKey(t)));
            if (t != SaleLineText::lineDiscountType && t != SaleLineText::sellLineNote)
                QVERIFY2(entry->textKeys().contains(saleLineKey(t)), qPrintable(saleLineKey(t)));
        }
        // And the named texts each form's own code reads from its lines.
        QList<SaleLineText> own{SaleLineText::unitMrp};
        if (form == "quotation") own << SaleLineText::productNameController;
        if (form == "return") own << SaleLineText::productName;
        for (SaleLineText t : own) QVERIFY2(lines->fields.hasText(saleLineKey(t)), qPrintable(saleLineKey(t)));
    }

    // One line at 100 of an 18 % product: whatever the order of tax type and line, the body sent
    // carries the line total, the tax and the total the screen shows.
    void bodySentIsWhatIsShown_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("tax");
        for (const char* form : {"pos", "quotation", "return", "pos-v2"}) {
            auto row = [form](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", form, name) << QString(form);
            };
            row("LGST chosen after the line, Exclusive")
                << true << false << QString("") << QString("LGST") << QString("Exclusive") << 118.0 << 18.0;
            row("LGST chosen before the line, Exclusive")
                << true << false << QString("LGST") << QString(kKeep) << QString("Exclusive") << 118.0 << 18.0;
            row("LGST cleared after the line, Exclusive")
                << true << false << QString("LGST") << QString("") << QString("Exclusive") << 100.0 << 0.0;
            row("LGST chosen after the line, Inclusive")
                << true << false << QString("") << QString("LGST") << QString("Inclusive") << 100.0 << 15.25;
            row("Domestic under both switches, Exclusive")
                << true << true << QString("Domestic") << QString(kKeep) << QString("Exclusive") << 100.0 << 0.0;
            row("Domestic under VAT alone, Inclusive")
                << false << true << QString("") << QString("Domestic") << QString("Inclusive") << 100.0 << 15.25;
        }
    }
    void bodySentIsWhatIsShown() {
        QFETCH(QString, form);
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, mode);
        switches(gst, vat);
        test::ToastRecorder toasts;
        const Seen seen = form == "pos"         ? keyboardSale(before, after, mode)
                          : form == "quotation" ? quotation(before, after, mode)
                          : form == "return"    ? salesReturn(before, after, mode)
                                                : touchSale(before, after, mode);
        QVERIFY2(!seen.body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        QTEST(seen.total, "total");
        QTEST(seen.tax, "tax");
        const QJsonObject& body = seen.body;
        QCOMPARE(body.value("finalTotal").toDouble(), seen.total);
        QCOMPARE(body.value("taxValue").toDouble(), seen.tax);
        QCOMPARE(body.value("taxableValue").toDouble(), seen.total - seen.tax);
        const QJsonObject line = body.value("itemLines").toArray().at(0).toObject();
        QCOMPARE(line.value("item_tax").toDouble(), seen.tax);
        QCOMPARE(line.value("unit_price_inc_tax").toDouble() * line.value("quantity").toDouble(), seen.lineSub);
        QCOMPARE(body.value("taxData").toObject().value("totalTaxAmount").toDouble(), seen.tax);
        // The points of sale send the sub total the receipt prints.
        if (form.startsWith("pos")) QCOMPARE(body.value("subTotal").toDouble(), seen.lineSub);
    }

    // A bill discount outside [0, sub total] is told and taken at its bound, never sent as it was.
    void billDiscountWithinTheSubTotal_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("keyed");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<double>("discount");
        QTest::addColumn<bool>("told");
        QTest::newRow("pos: amount above") << "pos"
                                           << "150" << false << 100.0 << true;
        QTest::newRow("pos: percent above") << "pos"
                                            << "150" << true << 100.0 << true;
        QTest::newRow("pos: amount below 0") << "pos"
                                             << "-20" << false << 0.0 << true;
        QTest::newRow("pos: amount within") << "pos"
                                            << "40" << false << 40.0 << false;
        QTest::newRow("pos: percent within") << "pos"
                                             << "10" << true << 10.0 << false;
        QTest::newRow("quotation: amount above") << "quotation"
                                                 << "150" << false << 100.0 << true;
        QTest::newRow("quotation: amount within") << "quotation"
                                                  << "40" << false << 40.0 << false;
        QTest::newRow("return: amount above") << "return"
                                              << "150" << false << 100.0 << true;
        QTest::newRow("return: amount within") << "return"
                                               << "40" << false << 40.0 << false;
    }
    void billDiscountWithinTheSubTotal() {
        QFETCH(QString, form);
        QFETCH(QString, keyed);
        QFETCH(bool, percent);
        QFETCH(double, discount);
        QFETCH(bool, told);
        switches(true, false);
        test::ToastRecorder toasts;
        auto key = [&](TextController& field) {
            toasts.clear();
            field.setText(keyed);
            QCOMPARE(toasts.messages().contains(SaleLineForm::discountRefusal()), told);
        };
        QJsonObject body;
        if (form == "pos") {
            auto* c = newCounter(QStringLiteral("16-12-2026 10:45"));
            const ProductModel p = product18("Inclusive");
            c->addProductHandler(p, p.variationLines->first());
            QVERIFY(c->confirmAddProductHandler());
            if (percent) c->discountType.set("percentage");
            key(c->discountController);
            QCOMPARE(c->totalDiscount(), discount);
            c->selectedCustomer.set(customer());
            test::await(c->saveSaleHandler());
            body = lastBody("sale");
        } else if (form == "quotation") {
            auto* c = new AddQuotationController(this);
            c->closeScreen = [] {};
            c->showPrintDialogue = [](const SaleModel&) {};
            c->openingArguments = QVariant(QVariantList{QStringLiteral("/add-quotation"), false});
            c->onInit();
            c->entryLine.set("productNameController", "Fitting");
            c->entryLine.set("quantity", "1");
            c->entryLine.set("unitPrice", "100");
            QVERIFY(c->subTotalAmountHandler(true));
            QVERIFY(c->confirmAddProductHandler());
            key(c->discountController);
            c->selectedCustomer.set(customer());
            test::await(c->saveSaleHandler());
            body = lastBody("/quotation/create");
        } else {
            auto* c = new AddSalesReturnController(this);
            c->openingArguments = QVariant();
            c->onInit();
            const ProductModel p = product18("Inclusive");
            c->addProductHandler(p, p.variationLines->first());
            QVERIFY(c->confirmAddProductHandler());
            key(c->discountController);
            c->selectedCustomer.set(customer());
            test::await(c->saveSaleHandler());
            body = lastBody("sale/return");
        }
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        QCOMPARE(body.value("discount").toDouble(), discount);
        QCOMPARE(body.value("finalTotal").toDouble(), 100.0 - discount);
    }

    // A return of a sale (two lines worth 300, bill discount 30): the lines returned take their share
    // of the discount by value; a line returns at most what was sold less what earlier returns took.
    void returnOfASale_data() {
        QTest::addColumn<bool>("earlierReturn");  // one unit of the kettle returned before
        QTest::addColumn<QString>("kettles");     // kettles returned now
        QTest::addColumn<bool>("withCups");       // the cups' line kept
        QTest::addColumn<QString>("refusal");     // empty: saved
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("total");
        QTest::newRow("the whole sale") << false << "2" << true << "" << 30.0 << 270.0;
        QTest::newRow("the kettles alone: 200 of 300") << false << "2" << false << "" << 20.0 << 180.0;
        QTest::newRow("one kettle alone") << false << "1" << false << "" << 10.0 << 90.0;
        QTest::newRow("five kettles of two sold")
            << false << "5" << false << "Only 2.0 of Kettle can be returned" << 0.0 << 0.0;
        QTest::newRow("two kettles, one returned before")
            << true << "2" << false << "Only 1.0 of Kettle can be returned" << 0.0 << 0.0;
        QTest::newRow("one kettle, one returned before") << true << "1" << false << "" << 10.0 << 90.0;
    }
    void returnOfASale() {
        QFETCH(bool, earlierReturn);
        QFETCH(QString, kettles);
        QFETCH(bool, withCups);
        QFETCH(QString, refusal);
        switches(false, false);
        auto line = [](const QString& product, const QString& variation, double quantity, double price) {
            return QJsonObject{
                {"product", QJsonObject{{"_id", product}, {"name", product == "p-k" ? "Kettle" : "Cups"}}},
                {"variation_id", QJsonObject{{"_id", variation}, {"salePriceInc", price}}},
                {"quantity", quantity},
                {"unit_price_before_discount", price},
                {"unit_price_inc_tax", price},
                {"unitMrp", price},
                {"item_tax", 0},
                {"line_discount_amount", 0}};
        };
        QJsonObject sale{{"_id", "s-1"},
                         {"invoiceNo", "INV-1"},
                         {"discount", 30},
                         {"customer", QJsonObject{{"_id", "c-1"}, {"name", "Anil Kumar"}}},
                         {"itemLines", QJsonArray{line("p-k", "v-k", 2, 100), line("p-c", "v-c", 1, 100)}}};
        if (earlierReturn) {
            sale.insert("saleReturnLines", QJsonArray{QJsonObject{{"id", "r-1"}, {"amount", 90}}});
            server->on(
                "sale/detail",
                ScriptedAnswer::json(QJsonObject{
                    {"success", true},
                    {"data", QJsonObject{{"_id", "r-1"}, {"itemLines", QJsonArray{line("p-k", "v-k", 1, 100)}}}}}));
        }
        auto* c = new AddSalesReturnController(this);
        c->openingArguments = QVariant(QVariantList{QStringLiteral("/add-sales-return"), false, sale});
        c->onInit();
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(c->discountController.text(), QStringLiteral("30.00"));
        if (!withCups) c->removeProduct(1);
        c->lineFields.text("quantity", 0).setText(kettles);
        QVERIFY(c->subTotalAmountHandler(false, 0));
        test::ToastRecorder toasts;
        test::await(c->saveSaleHandler());
        const QJsonObject body = lastBody("sale/return");
        if (!refusal.isEmpty()) {
            QVERIFY(body.isEmpty());
            QCOMPARE(toasts.messages(), QStringList{refusal});
            return;
        }
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        QTEST(body.value("discount").toDouble(), "discount");
        QTEST(body.value("finalTotal").toDouble(), "total");
    }

    // A split payment over the total: the payment lines show the change, and the sale sent carries the
    // payments, from which the receipt prints it.
    void changeOfASplitPayment() {
        switches(true, false);
        auto* c = newCounter(QStringLiteral("16-12-2026 10:45"));
        const ProductModel p = product18("Inclusive");
        c->addProductHandler(p, p.variationLines->first());
        QVERIFY(c->confirmAddProductHandler());
        c->selectedCustomer.set(customer());
        pos::SalePaymentLinesView view(c);
        view.resize(1000, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* change = view.findChild<QLabel*>("changeReturn");
        QVERIFY(change);
        QVERIFY(!change->isVisible());
        for (double amount : {150.0, 41.0}) {
            PaymentLine line;
            line.name = QStringLiteral("Cash");
            line.from = customer();
            AccountModel to;
            to.id = QStringLiteral("ac-cash");
            line.to = to;
            line.amount = amount;
            c->paymentLines.append(line);
        }
        QCOMPARE(c->changeReturn(), 91.0);
        QTRY_VERIFY(change->isVisible());
        QCOMPARE(change->text(), QStringLiteral("Change: 91.00"));
        // The rows are shown once the window has handled the rebuild.
        QTRY_VERIFY(view.findChild<QLabel*>("paymentAmount_1") &&
                    view.findChild<QLabel*>("paymentAmount_1")->isVisible());
        view.grab().save(test::screenshotDir() + "/pos_split_payment_change.png");
        test::await(c->saveSaleHandler());
        const QJsonObject body = lastBody("sale");
        QCOMPARE(body.value("finalTotal").toDouble(), 100.0);
        QCOMPARE(body.value("amoundPaid").toDouble(), 191.0);
    }

    // The touch point of sale books the last part of a split payment at the rest; what it held beyond
    // the total shows as change.
    void touchChangeOfASplitPayment() {
        switches(true, false);
        auto* c = new PosV2Controller(this);
        const ProductModel p = product18("Inclusive");
        c->addProductHandler(p, p.variationLines->first());
        c->selectedCustomer.set(customer());
        c->amountController.setText("60");
        c->addPaymentLineHandler("acc-cash", "Cash");
        QCOMPARE(c->payments.changeReturn(), 0.0);
        c->amountController.setText("71");
        QCOMPARE(c->payments.changeReturn(), 31.0);  // while it is keyed
        c->addPaymentLineHandler("acc-bank", "Bank");
        QCOMPARE(c->paymentLines.size(), 2);
        QCOMPARE(c->paymentLines.at(1).amount.value_or(0), 40.0);
        QCOMPARE(c->payments.changeReturn(), 31.0);  // once it is added
        c->payments.removePaymentLineHandler(1);
        QCOMPARE(c->payments.changeReturn(), 0.0);
    }

    // The sub total reads a line's text again only when it changed: after every kind of change it is
    // the sum of the line texts on show, read here by a reader of its own, on each point of sale and
    // the cart.
    void totalsFollowEveryLineChange_data() {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"keyboard", "touch", "cart"}) QTest::newRow(screen) << QString(screen);
    }
    void totalsFollowEveryLineChange() {
        QFETCH(QString, screen);
        switches(true, false);
        std::function<void(int)> add;
        std::function<void(int, QString)> setQuantity;  // as the cashier keys it, then the line worked out
        std::function<void(int)> remove;
        std::function<double()> total;
        std::function<QStringList()> shown;  // every line's sub total text
        if (screen == "keyboard") {
            auto* c = newCounter();
            add = [c](int i) {
                c->addProductHandler(productNo(i), productNo(i).variationLines->first());
                QVERIFY(c->confirmAddProductHandler());
            };
            setQuantity = [c](int i, QString q) {
                c->lineFields.text("quantity", i).setText(q);
                QVERIFY(c->subTotalAmountHandler(false, i));
            };
            remove = [c](int i) { c->removeProduct(i); };
            total = [c] { return c->subTotal(); };
            shown = [c] {
                QStringList out;
                for (int i = 0; i < c->lineFields.size(); ++i) out << c->lineFields.value("subTotal", i);
                return out;
            };
        } else if (screen == "touch") {
            auto* c = new PosV2Controller(this);
            add = [c](int i) { c->addProductHandler(productNo(i), productNo(i).variationLines->first()); };
            setQuantity = [c](int i, QString q) {
                c->cart.setLineInput(i, &PosV2LineInputs::quantity, q);
                QVERIFY(c->cart.subTotalAmountHandler(i));
            };
            remove = [c](int i) { c->cart.removeProduct(i); };
            total = [c] { return c->cart.subTotal(); };
            shown = [c] {
                QStringList out;
                for (const PosV2CartLine& l : c->cartLines) out << l.inputs.subTotal;
                return out;
            };
        } else {
            auto* c = Registry::instance().put<CartController>([] { return new CartController; });
            add = [c](int i) { c->addProductHandler(productNo(i), productNo(i).variationLines->first()); };
            setQuantity = [c](int i, QString q) {
                c->lineInputs.at(i)->quantity.setText(q);
                c->subTotalAmountHandler(i);
            };
            remove = [c](int i) { c->removeProduct(i); };
            total = [c] { return c->subTotal(); };
            shown = [c] {
                QStringList out;
                for (const auto& in : c->lineInputs) out << in->subTotal.text.value();
                return out;
            };
        }
        auto sumShown = [&] {
            double sum = 0;
            for (const QString& t : shown()) sum += t.toDouble();
            return sum;
        };
        for (int i = 0; i < 3; ++i) add(i);
        QCOMPARE(total(), 300.0);
        QCOMPARE(total(), sumShown());
        setQuantity(1, QStringLiteral("3"));
        QCOMPARE(shown().value(1), QStringLiteral("300.00"));
        QCOMPARE(total(), 500.0);
        remove(0);  // every later line stands a place higher
        QCOMPARE(shown().size(), 2);
        QCOMPARE(total(), 400.0);
        QCOMPARE(total(), sumShown());
        add(3);
        setQuantity(0, QStringLiteral("1"));
        QCOMPARE(total(), 300.0);
        QCOMPARE(total(), sumShown());
    }

    // The keyboard point of sale with 200 lines: adding line 201 builds the widgets of that line only;
    // the rows above and the entry row keep their widgets.
    void addingALineBuildsThatLineOnly() {
        PosController* c = nullptr;
        const std::unique_ptr<pos::PosLargeScreenView> shown = keyboardSaleOf200Lines(c);
        QVERIFY(shown);
        pos::PosLargeScreenView& view = *shown;
        const ProductModel p = product18("Inclusive");
        QCOMPARE(view.gridBuilds(), 1);
        auto* firstLine = view.findChild<QLineEdit*>("0_quantity");
        auto* entryRow = view.findChild<QLineEdit*>("entry_quantity");
        QVERIFY(firstLine && entryRow);
        const qsizetype widgetsBefore = view.findChildren<QWidget*>().size();
        c->addProductHandler(p, p.variationLines->first());
        QVERIFY(c->confirmAddProductHandler());
        QCOMPARE(view.gridBuilds(), 1);
        QCOMPARE(view.rowsBuilt(), 1);
        QCOMPARE(view.findChild<QLineEdit*>("0_quantity"), firstLine);
        QCOMPARE(view.findChild<QLineEdit*>("entry_quantity"), entryRow);
        QVERIFY(view.findChild<QLineEdit*>("200_quantity"));
        // One row's widgets more, no more: the picker, the cells, the buttons of one line.
        const qsizetype added = view.findChildren<QWidget*>().size() - widgetsBefore;
        QVERIFY2(added > 0 && added < 60, qPrintable(QString::number(added)));
        // The new line stands above the entry row.
        QVERIFY(view.findChild<QLineEdit*>("200_quantity")->mapTo(&view, QPoint()).y() <
                entryRow->mapTo(&view, QPoint()).y());
        view.grab().save(test::screenshotDir() + "/pos_line_201_large.png");
        view.resize(800, 600);
        view.grab().save(test::screenshotDir() + "/pos_line_201_small.png");
        // A changed line keeps its row and its widgets: the hide mark follows the line.
        auto* eye = view.findChild<QToolButton*>("hide_3");
        QVERIFY(eye);
        QVERIFY(!eye->property("hiddenLine").toBool());
        const QImage shownMark = eye->icon().pixmap(16).toImage();
        auto* lineQty = view.findChild<QLineEdit*>("3_quantity");
        QTest::mouseClick(eye, Qt::LeftButton);
        QTRY_VERIFY(c->itemLines.value()[3].isHidden.value_or(false));
        QCOMPARE(view.findChild<QToolButton*>("hide_3"), eye);
        QCOMPARE(view.findChild<QLineEdit*>("3_quantity"), lineQty);
        QVERIFY(eye->property("hiddenLine").toBool());
        QVERIFY(eye->icon().pixmap(16).toImage() != shownMark);
        QCOMPARE(view.gridBuilds(), 1);
        QCOMPARE(view.rowsUpdated(), 1);
        QTest::mouseClick(eye, Qt::LeftButton);
        QTRY_VERIFY(!eye->property("hiddenLine").toBool());
        QCOMPARE(eye->icon().pixmap(16).toImage(), shownMark);
        // A removal draws the grid again, in step with the lines.
        c->removeProduct(0);
        QCOMPARE(view.gridBuilds(), 2);
        QVERIFY(view.findChild<QLineEdit*>("199_quantity"));
        // The old rows wait for the loop to delete them, out of sight: only the new grid's rows show.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        int rowsOnShow = 0;
        for (QWidget* w : view.findChildren<QWidget*>())
            rowsOnShow += w->objectName().startsWith("posLine_") && w->isVisibleTo(&view);
        QCOMPARE(rowsOnShow, 200);
    }

    // The keyboard grid places an added row below the last line and above the entry row, moves only
    // the entry row, paints none of the rows on show, and the new row's fields take the cursor and
    // walk along the row as any line's; a narrower window places every row again at its width.
    void addingALinePlacesThatRowOnly() {
        PosController* c = nullptr;
        const std::unique_ptr<pos::PosLargeScreenView> shown = keyboardSaleOf200Lines(c);
        QVERIFY(shown);
        pos::PosLargeScreenView& view = *shown;
        const ProductModel p = product18("Inclusive");
        auto* column = view.findChild<QWidget*>("posLines");
        auto* scroll = view.findChild<QScrollArea*>();
        QVERIFY(column && scroll && scroll->widget() == column);
        auto rowOf = [&](const QString& name) { return view.findChild<QWidget*>(name); };
        QWidget* last = rowOf("posLine_199");
        QWidget* entry = rowOf("posEntryRow");
        QVERIFY(last && entry);
        QTRY_VERIFY(column->height() >= entry->geometry().bottom());
        const int gap = entry->y() - last->geometry().bottom() - 1;
        QVERIFY(gap >= 0);
        const int heightBefore = column->height();
        // The cashier's view: the grid at its end, the entry row on screen (an add keeps it there).
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QTRY_VERIFY(
            scroll->viewport()->rect().contains(QRect(entry->mapTo(scroll->viewport(), QPoint()), entry->size())));
        // The line rows on show, painted once more from here on if anything asks (the entry row moves
        // down by a row, and is painted there).
        test::PaintCounter onShow;
        int watched = 0;
        for (QWidget* row : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (row != entry && row->isVisible() &&
                scroll->viewport()->rect().intersects(QRect(row->mapTo(scroll->viewport(), QPoint()), row->size()))) {
                for (QWidget* w : row->findChildren<QWidget*>()) onShow.watch(w);
                onShow.watch(row);
                ++watched;
            }
        QVERIFY(watched >= 5);  // the rows between the top bar, with its 40-high logo, and the entry row
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        view.repaint();  // nothing left over from the show
        onShow.paints = 0;

        c->addProductHandler(p, p.variationLines->first());
        QVERIFY(c->confirmAddProductHandler());
        QWidget* added = rowOf("posLine_200");
        QVERIFY(added);
        QTRY_VERIFY(added->isVisible());
        QCOMPARE(added->x(), last->x());
        QCOMPARE(added->width(), last->width());
        QCOMPARE(added->height(), last->height());
        QCOMPARE(added->y(), last->geometry().bottom() + 1 + gap);
        QCOMPARE(entry->y(), added->geometry().bottom() + 1 + gap);
        QTRY_COMPARE(column->height(), heightBefore + added->height() + gap);
        view.repaint();
        QCOMPARE(onShow.paints, 0);
        // A row on show that asks is painted, and counted.
        rowOf("posLine_199")->findChild<QLineEdit*>("199_quantity")->update();
        QTRY_VERIFY(onShow.paints > 0);

        // The new line's fields: the cursor goes where it is asked and Tab walks the row.
        auto* qty = view.findChild<QLineEdit*>("200_quantity");
        QVERIFY(qty);
        c->lineFields.focus("qtyFocusNode", 200).requestFocus();
        QTRY_COMPARE(QApplication::focusWidget(), qty);
        QTest::keyClick(qty, Qt::Key_Tab);
        QTRY_VERIFY(QApplication::focusWidget() != qty);
        QVERIFY2(added->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));

        // A narrower window: every row takes the column's new width.
        const int wideRow = added->width();
        view.resize(900, 600);
        QTRY_VERIFY(rowOf("posLine_0")->width() < wideRow);
        QCOMPARE(added->width(), rowOf("posLine_0")->width());
        QCOMPARE(entry->width(), rowOf("posLine_0")->width());
        QCOMPARE(added->y(), last->geometry().bottom() + 1 + gap);
    }

    // The cashier's Enter at the end of a long sale, the grid where the adds before left it (the entry
    // row at the foot of the view): the grid scrolls by the new row, the rows on show keep their
    // pixels, moved, and are not painted again; the window then shows, pixel for pixel, the grid as
    // painted afresh (the new row and the entry row at their places).
    void enterAtTheEndPaintsNoRowOnShow() {
        PosController* c = nullptr;
        const std::unique_ptr<pos::PosLargeScreenView> shown = keyboardSaleOf200Lines(c);
        QVERIFY(shown);
        pos::PosLargeScreenView& view = *shown;
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // The cursor's blink would make two pictures of the same screen differ.
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto keepFlash = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        auto* column = view.findChild<QWidget*>("posLines");
        auto* scroll = view.findChild<QScrollArea*>();
        QVERIFY(column && scroll && scroll->widget() == column);
        QScrollBar* bar = scroll->verticalScrollBar();
        auto settle = [] {
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
        };
        // The product picked, the cursor in the entry row's discount, then Enter there.
        auto enter = [&](int i) {
            c->addProductHandler(productNo(i), productNo(i).variationLines->first());
            auto* discount = view.findChild<QLineEdit*>("entry_lineDiscountAmount");
            QVERIFY(discount);
            discount->setFocus();
            settle();
            QTest::keyClick(discount, Qt::Key_Return);
            settle();
        };
        auto inView = [scroll](QWidget* w) {
            return scroll->viewport()->rect().intersects(QRect(w->mapTo(scroll->viewport(), QPoint()), w->size()));
        };
        enter(200);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(c->itemLines.value().size(), qsizetype(201));
        QWidget* entry = view.findChild<QWidget*>("posEntryRow");
        QVERIFY(entry);
        QTRY_VERIFY(
            scroll->viewport()->rect().contains(QRect(entry->mapTo(scroll->viewport(), QPoint()), entry->size())));
        QVERIFY(bar->value() > 0);

        test::PaintCounter onShow;
        int watched = 0;
        for (QWidget* row : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (row != entry && row->isVisible() && inView(row)) {
                for (QWidget* w : row->findChildren<QWidget*>()) onShow.watch(w);
                onShow.watch(row);
                ++watched;
            }
        for (const char* n :
             {"posLocation", "salePriceType", "closeRegisterButton", "salesButton", "addProductButton", "accountButton",
              "backButton", "businessLogo", "saleDate", "customer", "addCustomerButton", "posLine_199"})
            if (QWidget* w = view.findChild<QWidget*>(n)) qWarning() << "DBG" << n << w->geometry() << w->isVisible();
        QVERIFY2(
            watched > 5,
            qPrintable(QStringLiteral("%1 %2 %3").arg(watched).arg(scroll->viewport()->height()).arg(entry->height())));
        const int before = bar->value();
        const int gap = entry->y() - view.findChild<QWidget*>("posLine_200")->geometry().bottom() - 1;
        enter(201);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(c->itemLines.value().size(), qsizetype(202));
        QWidget* added = view.findChild<QWidget*>("posLine_201");
        QVERIFY(added && added->isVisible() && inView(added));
        QVERIFY(scroll->viewport()->rect().contains(QRect(entry->mapTo(scroll->viewport(), QPoint()), entry->size())));
        QCOMPARE(bar->value(), before + added->height() + gap);
        QCOMPARE(onShow.paints, 0);

        QBackingStore* store = view.backingStore();
        QVERIFY(store && store->paintDevice() && store->paintDevice()->devType() == QInternal::Image);
        const QImage onScreen = static_cast<QImage*>(store->paintDevice())->convertToFormat(QImage::Format_RGB32);
        const QImage afresh = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        onScreen.save(test::screenshotDir() + "/pos_line_202_shown.png");
        afresh.save(test::screenshotDir() + "/pos_line_202_afresh.png");
        const QRect grid(scroll->viewport()->mapTo(&view, QPoint()), scroll->viewport()->size());
        QCOMPARE(onScreen.copy(grid), afresh.copy(grid));
    }

    // A removal leaves the keyboard grid's rows in the sale's order at their places: the last line's
    // takes its own row away (the rows above keep their widgets), any other builds the grid again.
    // A line added then stands above the entry row, and the grid on show is, pixel for pixel, a grid
    // built afresh for that sale at the same scroll.
    void removingALineKeepsTheGridInOrder_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("gridBuilds");
        QTest::newRow("the last") << 199 << 1;
        QTest::newRow("one in the middle") << 100 << 2;
        QTest::newRow("the first") << 0 << 2;
    }
    void removingALineKeepsTheGridInOrder() {
        QFETCH(int, index);
        QFETCH(int, gridBuilds);
        switches(true, false);
        auto* c = newCounter();
        auto add = [c](int i) {
            c->addProductHandler(productNo(i), productNo(i).variationLines->first());
            QVERIFY(c->confirmAddProductHandler());
        };
        for (int i = 0; i < 200; ++i) add(i);
        auto settle = [] {
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
        };
        auto show = [](QWidget& view) {
            view.resize(1366, 768);
            view.show();
            return QTest::qWaitForWindowExposed(&view) && QTest::qWaitForWindowActive(&view);
        };
        auto scrollOf = [](QWidget& view) {
            QWidget* lines = view.findChild<QWidget*>(QStringLiteral("posLines"));
            return lines && lines->parentWidget() ? qobject_cast<QScrollArea*>(lines->parentWidget()->parentWidget())
                                                  : nullptr;
        };
        auto view = std::make_unique<pos::PosLargeScreenView>(c);
        QVERIFY(show(*view));
        QScrollArea* scroll = scrollOf(*view);
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        settle();
        QWidget* above = view->findChild<QWidget*>(QStringLiteral("posLine_198"));
        QVERIFY(above);

        c->removeProduct(index);
        QCOMPARE(view->gridBuilds(), gridBuilds);
        if (gridBuilds == 1) QCOMPARE(view->findChild<QWidget*>(QStringLiteral("posLine_198")), above);
        add(500);
        settle();
        QCOMPARE(c->itemLines.value().size(), qsizetype(200));

        // Every row on show, top to bottom: the heading, the sale's lines in its order, the entry row.
        QWidget* column = view->findChild<QWidget*>(QStringLiteral("posLines"));
        QList<QWidget*> rows;
        for (QWidget* row : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (row->isVisibleTo(column)) rows << row;
        std::sort(rows.begin(), rows.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        QCOMPARE(rows.size(), 202);
        QCOMPARE(rows.last()->objectName(), QStringLiteral("posEntryRow"));
        const int gap = rows[2]->y() - rows[1]->geometry().bottom() - 1;
        QVERIFY(gap >= 0);
        QStringList names;
        for (int i = 0; i < 200; ++i)
            if (i != index) names << QStringLiteral("Item %1").arg(i);
        names << QStringLiteral("Item 500");
        for (int i = 0; i < 200; ++i) {
            QWidget* row = rows[1 + i];
            QCOMPARE(row->objectName(), QStringLiteral("posLine_%1").arg(i));
            QStringList texts;
            for (QLineEdit* field : row->findChildren<QLineEdit*>()) texts << field->text();
            QVERIFY2(texts.contains(names[i]),
                     qPrintable(row->objectName() + QLatin1String(": ") + texts.join(QLatin1Char('|'))));
            QCOMPARE(row->y(), rows[i]->geometry().bottom() + 1 + gap);
        }
        QCOMPARE(rows.last()->y(), rows[200]->geometry().bottom() + 1 + gap);
        // The entry row is on screen after the add.
        QWidget* entry = rows.last();
        QTRY_VERIFY(
            scroll->viewport()->rect().contains(QRect(entry->mapTo(scroll->viewport(), QPoint()), entry->size())));
        settle();
        const int value = scroll->verticalScrollBar()->value();
        const int maximum = scroll->verticalScrollBar()->maximum();
        const QImage seen = scroll->grab().toImage();
        seen.save(test::screenshotDir() + QStringLiteral("/pos_grid_after_removal_%1.png").arg(index));
        view.reset();

        pos::PosLargeScreenView fresh(c);
        QVERIFY(show(fresh));
        QScrollArea* freshScroll = scrollOf(fresh);
        QVERIFY(freshScroll);
        QTRY_COMPARE(freshScroll->verticalScrollBar()->maximum(), maximum);
        freshScroll->verticalScrollBar()->setValue(value);
        settle();
        QCOMPARE(fresh.gridBuilds(), 1);
        const QImage built = freshScroll->grab().toImage();
        QCOMPARE(seen.size(), built.size());
        QVERIFY(seen == built);
    }

    // Touch layout 1's cart in both themes, wide and small: three lines (a name that wraps, one of
    // two), with and without the purchase cost. The lines lie on the window's ground of the theme.
    void touchCartPictures_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cost");
        for (bool dark : {false, true}) {
            const char* theme = dark ? "dark" : "light";
            QTest::addRow("%s 1366", theme) << dark << QSize(1366, 768) << false;
            QTest::addRow("%s 1366 cost", theme) << dark << QSize(1366, 768) << true;
            QTest::addRow("%s 400", theme) << dark << QSize(400, 800) << false;
        }
    }
    void touchCartPictures() {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QFETCH(bool, cost);
        const test::ThemePalette theme(dark);
        switches(true, false);
        auto* c = new PosV2Controller(this);
        ProductModel wrapped = productNo(2);
        wrapped.name = QStringLiteral(
            "Stainless steel electric kettle with a wide mouth and a keep-warm plate, 1.8 litres, brushed finish");
        for (const ProductModel& p : {productNo(1), wrapped, productNo(3)})
            c->addProductHandler(p, p.variationLines->first());
        c->cart.increment(2);
        if (cost) c->enablePurchaseCost();
        pos_v2::PosLayout1View view(c);
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(c->cartLines.size(), qsizetype(3));
        QTRY_COMPARE(c->cart.lineInput(2, &PosV2LineInputs::quantity).toDouble(), 2.0);
        QAbstractScrollArea* list = nullptr;
        QTRY_VERIFY((list = view.findChild<QAbstractScrollArea*>(QStringLiteral("cartList"))) && list->isVisible());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QImage shot = view.grab().toImage();
        QVERIFY(shot.save(test::screenshotDir() + QStringLiteral("/touch_cart_%1_%2%3.png")
                                                      .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                                      .arg(size.width())
                                                      .arg(cost ? QStringLiteral("_cost") : QString())));
        // Below the last line, the cart shows the window's ground of the theme.
        const QPoint ground = list->viewport()->mapTo(&view, QPoint(4, list->viewport()->height() - 4));
        const QColor seen = shot.pixelColor(ground * shot.devicePixelRatio());
        const QColor window = QApplication::palette().color(QPalette::Window);
        QVERIFY2(std::abs(seen.lightness() - window.lightness()) < 8,
                 qPrintable(seen.name() + QStringLiteral(" / ") + window.name()));
        QVERIFY2(dark ? seen.lightness() < 100 : seen.lightness() > 200, qPrintable(seen.name()));
    }

    // Touch layout 1 on a large screen takes the newest line into view: the scroll moves the lines on
    // show with their pixels, so the add paints none of those that stay whole in view.
    void addingALineScrollsTheLinesOnShowWithoutPaintingThem() {
        switches(true, false);
        auto* c = touchCartOf(200);
        pos_v2::PosLayout1LargeView view(c);
        showWide(view);
        if (QTest::currentTestFailed()) return;
        // An item view paints itself whole as its window turns active: that is part of the show.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        pos_v2::V2CartLinesView* cart = view.cartView();
        QVERIFY(cart);
        QScrollBar* bar = cart->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        view.repaint();  // nothing left over from the show
        QWidget* viewport = cart->viewport();
        auto wholeInView = [&](int row) {
            return viewport->rect().contains(cart->visualRect(cart->lines()->index(row)));
        };
        QList<int> before;
        for (int row = 0; row < 200; ++row)
            if (wholeInView(row)) before << row;
        QVERIFY(before.size() > 3);
        const int valueBefore = bar->value();
        test::PaintRegions painted;
        painted.watch(viewport);
        c->addProductHandler(productNo(500), productNo(500).variationLines->first());
        QTRY_VERIFY(bar->value() > valueBefore && cart->lines()->rowCount() == 201 && wholeInView(200));
        QCOMPARE(bar->value(), bar->maximum());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The lines still whole in view were moved with the pixels, not painted; the new one was.
        QStringList repainted;
        for (int row : before)
            if (wholeInView(row) && painted.region.intersects(cart->visualRect(cart->lines()->index(row))))
                repainted << QString::number(row);
        QVERIFY2(repainted.isEmpty(), qPrintable(repainted.join(QLatin1Char(','))));
        QVERIFY(painted.region.intersects(cart->visualRect(cart->lines()->index(200))));
        // A line that changes is painted again.
        painted.region = {};
        c->cart.increment(before.last());
        QTRY_VERIFY(painted.region.intersects(cart->visualRect(cart->lines()->index(before.last()))));
    }

    // A long cart's scroll bar (the small touch cart, the keyboard grid), repainted at every line
    // added, is drawn on nothing of 96 rows or more: the raster engine would hand such fills to its
    // pool threads, whose waking cost more than the bar's pixels.
    void aLongCartDrawsItsBarInBands_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("touch, layout 2, small") << false;
        QTest::newRow("keyboard") << true;
    }
    void aLongCartDrawsItsBarInBands() {
        QFETCH(bool, keyboard);
        switches(true, false);
        struct Recorder : QProxyStyle {
            Recorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
            void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const override {
                if (control == CC_ScrollBar) rows << painter->device()->height();
                QProxyStyle::drawComplexControl(control, option, painter, widget);
            }
            mutable QList<int> rows;
        } style;
        std::unique_ptr<QWidget> view;
        QScrollArea* area = nullptr;
        std::function<void()> addOne;
        if (keyboard) {
            PosController* c = nullptr;
            view = keyboardSaleOf200Lines(c);
            QVERIFY(view);
            QWidget* lines = view->findChild<QWidget*>(QStringLiteral("posLines"));
            area = lines && lines->parentWidget() ? qobject_cast<QScrollArea*>(lines->parentWidget()->parentWidget())
                                                  : nullptr;
            addOne = [c] {
                c->addProductHandler(productNo(500), productNo(500).variationLines->first());
                QVERIFY(c->confirmAddProductHandler());
            };
        } else {
            auto* c = touchCartOf(200);
            view = std::make_unique<pos_v2::PosLayout2SmallScreenView>(c);
            view->resize(400, 800);
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view.get()));
            area = view->findChild<QScrollArea*>(QStringLiteral("cartList"));
            addOne = [c] { c->addProductHandler(productNo(500), productNo(500).variationLines->first()); };
        }
        QVERIFY(area);
        QScrollBar* bar = area->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible() && bar->maximum() > 0);
        QVERIFY(bar->height() >= 96);
        bar->setStyle(&style);
        style.rows.clear();
        addOne();
        QTRY_VERIFY(!style.rows.isEmpty());
        style.rows.clear();
        bar->repaint();
        QVERIFY(style.rows.size() > 1);
        for (int rows : std::as_const(style.rows)) QVERIFY2(rows < 96, qPrintable(QString::number(rows)));
        // The bar of 201 lines, as a plain bar of the same range shows it.
        QScrollBar same(Qt::Vertical);
        same.setStyle(&style);
        same.setRange(bar->minimum(), bar->maximum());
        same.setPageStep(bar->pageStep());
        same.setValue(bar->value());
        same.resize(bar->size());
        const auto pixels = [](QWidget* w) {
            return w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QCOMPARE(pixels(bar), pixels(&same));
        bar->setStyle(nullptr);
    }

    // The wide cart's drawn lines take taps as the tiles' buttons did: a press and a release on the
    // same part of the same line is a tap of that part; a press carried off to another part or line
    // is nothing. The cart shows what the controller holds after each.
    void drawnCartTaps_data() {
        QTest::addColumn<QString>("pressOn");
        QTest::addColumn<QString>("releaseOn");
        QTest::addColumn<int>("releaseRow");
        QTest::addColumn<QStringList>("after");  // name and quantity of each line
        const QStringList untouched{"Item 1 1.0", "Item 2 2.0", "Item 3 1.0"};
        QTest::newRow("plus") << "plus"
                              << "plus" << 1 << QStringList{"Item 1 1.0", "Item 2 3.0", "Item 3 1.0"};
        QTest::newRow("minus") << "minus"
                               << "minus" << 1 << QStringList{"Item 1 1.0", "Item 2 1.0", "Item 3 1.0"};
        QTest::newRow("remove") << "remove"
                                << "remove" << 1 << QStringList{"Item 1 1.0", "Item 3 1.0"};
        QTest::newRow("press on plus, release on minus") << "plus"
                                                         << "minus" << 1 << untouched;
        QTest::newRow("press on remove, release on the next line") << "remove"
                                                                   << "remove" << 2 << untouched;
    }
    void drawnCartTaps() {
        QFETCH(QString, pressOn);
        QFETCH(QString, releaseOn);
        QFETCH(int, releaseRow);
        QFETCH(QStringList, after);
        switches(true, false);
        auto* c = touchCartOf(3, 1);
        c->cart.increment(1);
        pos_v2::PosLayout1LargeView view(c);
        showWide(view);
        if (QTest::currentTestFailed()) return;
        pos_v2::V2CartLinesView* cart = view.cartView();
        auto part = [](const QString& name) {
            return name == "plus"    ? pos_v2::V2CartLinePart::plus
                   : name == "minus" ? pos_v2::V2CartLinePart::minus
                                     : pos_v2::V2CartLinePart::remove;
        };
        auto shown = [cart] {
            QStringList out;
            for (int row = 0; row < cart->lines()->rowCount(); ++row) {
                const QModelIndex i = cart->lines()->index(row);
                out << i.data(pos_v2::V2CartLinesModel::NameRole).toString() + " " +
                           i.data(pos_v2::V2CartLinesModel::QuantityRole).toString();
            }
            return out;
        };
        QTRY_COMPARE(shown(), (QStringList{"Item 1 1.0", "Item 2 2.0", "Item 3 1.0"}));
        const QRect pressed = cart->partRect(1, part(pressOn));
        const QRect released = cart->partRect(releaseRow, part(releaseOn));
        QVERIFY(!pressed.isEmpty() && !released.isEmpty());
        QTest::mousePress(cart->viewport(), Qt::LeftButton, {}, pressed.center());
        QTest::mouseRelease(cart->viewport(), Qt::LeftButton, {}, released.center());
        QTRY_COMPARE(shown(), after);
        QCOMPARE(c->cartLines.size(), qsizetype(after.size()));
        for (int row = 0; row < after.size(); ++row) {
            QCOMPARE(c->cart.lineInput(row, &PosV2LineInputs::productName) + " " +
                         c->cart.lineInput(row, &PosV2LineInputs::quantity),
                     after[row]);
            // Each line's total is its price times its quantity, on the screen as in the cart.
            const QString total = cart->lines()->index(row).data(pos_v2::V2CartLinesModel::SubTotalRole).toString();
            QCOMPARE(total, c->cart.lineInput(row, &PosV2LineInputs::subTotal));
            QCOMPARE(total.toDouble(), c->cart.lineInput(row, &PosV2LineInputs::unitPrice).toDouble() *
                                           c->cart.lineInput(row, &PosV2LineInputs::quantity).toDouble());
        }
    }

    // The wide cart's line as a card: its price and its cost (Page Down shows it) carry the currency,
    // the cost being the first variation's cost before tax plus its tax (0 without them); a tap on the
    // quantity opens its field, 65 wide, where every typed change that leaves text works the line out.
    void drawnCartQuantityAndCost_data() {
        QTest::addColumn<bool>("costed");
        QTest::addColumn<QString>("cost");
        QTest::newRow("cost 100 and tax 18") << true << "118.0";
        QTest::newRow("no purchase prices") << false << "0.0";
    }
    void drawnCartQuantityAndCost() {
        QFETCH(bool, costed);
        QFETCH(QString, cost);
        switches(true, false);
        ProductModel p = productNo(1);
        ProductVariationModel v = p.variationLines->first();
        v.purchasePriceExc = costed ? std::optional<double>(100) : std::nullopt;
        v.purchasePriceTax = costed ? std::optional<double>(18) : std::nullopt;
        p.variationLines = QList<ProductVariationModel>{v};
        auto* c = new PosV2Controller(this);
        c->addProductHandler(p, v);
        pos_v2::PosLayout1LargeView view(c);
        showWide(view);
        if (QTest::currentTestFailed()) return;
        pos_v2::V2CartLinesView* cart = view.cartView();
        const QString symbol = session->currency().symbol.value_or(QString());
        QVERIFY(!symbol.isEmpty());
        auto line = [cart](int role) { return cart->lines()->index(0).data(role).toString(); };
        QTRY_COMPARE(line(pos_v2::V2CartLinesModel::PriceTextRole),
                     symbol + c->cart.lineInput(0, &PosV2LineInputs::unitPrice));
        QVERIFY(line(pos_v2::V2CartLinesModel::PurchaseCostRole).isEmpty());
        QTest::keyClick(&view, Qt::Key_PageDown);
        QTRY_COMPARE(line(pos_v2::V2CartLinesModel::PurchaseCostRole), symbol + cost);
        QTest::keyClick(&view, Qt::Key_PageDown);
        QTRY_VERIFY(line(pos_v2::V2CartLinesModel::PurchaseCostRole).isEmpty());

        const QRect quantity = cart->partRect(0, pos_v2::V2CartLinePart::quantity);
        QCOMPARE(quantity.width(), 65);
        QTest::mouseClick(cart->viewport(), Qt::LeftButton, {}, quantity.center());
        QLineEdit* field = cart->quantityField();
        QTRY_VERIFY(field->isVisible());
        QCOMPARE(field->geometry(), quantity);
        QCOMPARE(field->text(), c->cart.lineInput(0, &PosV2LineInputs::quantity));
        const double price = c->cart.lineInput(0, &PosV2LineInputs::unitPrice).toDouble();
        QTest::keyClicks(field, QStringLiteral("3"));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::quantity).toDouble(), 3.0);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal).toDouble(), price * 3);
        // Emptied, the line keeps what it had; a new figure works it out again.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::quantity).toDouble(), 3.0);
        QTest::keyClicks(field, QStringLiteral("2.5"));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal).toDouble(), price * 2.5);
        QTRY_COMPARE(line(pos_v2::V2CartLinesModel::QuantityRole).toDouble(), 2.5);
        // The total under the cart follows the typed quantity.
        auto* total = view.findChild<QLabel*>(QStringLiteral("grandTotalValue"));
        QVERIFY(total);
        QTRY_COMPARE(total->text().mid(symbol.size()).toDouble(), c->grandTotal());
        QVERIFY(total->text().startsWith(symbol));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!field->isVisible());
    }

    // A cart read again (a new sale, a longer list of lines) and a line added in the same turn: the
    // drawn lines are the cart's, one under another, the newest at the end and on show.
    void drawnCartReadAgainThenAdded_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("readAgain");  // lines in the list read again
        QTest::newRow("a new sale after 200 lines") << 200 << 0;
        QTest::newRow("30 lines read over 3") << 3 << 30;
        QTest::newRow("3 lines read over 200") << 200 << 3;
    }
    void drawnCartReadAgainThenAdded() {
        QFETCH(int, before);
        QFETCH(int, readAgain);
        switches(true, false);
        auto* other = touchCartOf(readAgain, 300);
        auto* c = touchCartOf(before);
        pos_v2::PosLayout1LargeView view(c);
        showWide(view);
        if (QTest::currentTestFailed()) return;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        pos_v2::V2CartLinesView* cart = view.cartView();
        QCOMPARE(cart->lines()->rowCount(), before);
        if (readAgain == 0)
            c->resetHandler();
        else
            c->cartLines.assign(other->cartLines.value());
        c->addProductHandler(productNo(999), productNo(999).variationLines->first());
        const int rows = readAgain + 1;
        QCOMPARE(cart->lines()->rowCount(), rows);
        QCOMPARE(c->cartLines.size(), qsizetype(rows));
        auto placed = [cart, rows] {
            for (int row = 0; row < rows; ++row) {
                const QRect r = cart->visualRect(cart->lines()->index(row));
                if (r.isEmpty()) return false;
                if (row > 0 && r.top() != cart->visualRect(cart->lines()->index(row - 1)).bottom() + 1) return false;
            }
            return true;
        };
        QVERIFY(placed());
        QCOMPARE(cart->lines()->index(rows - 1).data(pos_v2::V2CartLinesModel::NameRole).toString(),
                 QStringLiteral("Item 999"));
        if (rows > 1)
            QCOMPARE(cart->lines()->index(0).data(pos_v2::V2CartLinesModel::NameRole).toString(),
                     QStringLiteral("Item 300"));
        // The newest line is on show once the turn is over.
        QTRY_VERIFY(placed() && cart->viewport()->rect().contains(cart->visualRect(cart->lines()->index(rows - 1))));
        QCOMPARE(cart->verticalScrollBar()->maximum() > 0, rows > 12);
    }

    // The wide cart of touch layout 1 with 200 lines draws its lines: adding line 201 measures that
    // line alone, whatever the cart holds; scrolled to either end, the cart shows the lines there.
    void addingALineToTheDrawnCartMeasuresOneLine() {
        switches(true, false);
        auto* c = touchCartOf(200);
        pos_v2::PosLayout1LargeView view(c);
        showWide(view);
        if (QTest::currentTestFailed()) return;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        pos_v2::V2CartLinesView* cart = view.cartView();
        QCOMPARE(cart->lines()->rowCount(), 200);
        const int measured = cart->lineDelegate()->linesMeasured();
        QVERIFY2(measured >= 200, qPrintable(QString::number(measured)));
        c->addProductHandler(productNo(200), productNo(200).variationLines->first());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(cart->lines()->rowCount(), 201);
        QVERIFY2(cart->lineDelegate()->linesMeasured() - measured == 1,
                 qPrintable(QString::number(cart->lineDelegate()->linesMeasured() - measured)));
        view.grab().save(test::screenshotDir() + QStringLiteral("/cart_line_201_layout_1_large.png"));

        // What the row at a point of the viewport shows.
        auto shownAt = [cart](int y) {
            const QModelIndex at = cart->indexAt(QPoint(cart->viewport()->width() / 2, y));
            return at.isValid() ? at.data(pos_v2::V2CartLinesModel::NameRole).toString() : QString();
        };
        QScrollBar* bar = cart->verticalScrollBar();
        bar->setValue(0);
        QTRY_COMPARE(shownAt(2), QStringLiteral("Item 0"));
        QTRY_VERIFY2(
            (bar->setValue(bar->maximum()), shownAt(cart->viewport()->height() - 3) == QStringLiteral("Item 200")),
            "the last line is not on show at the end");
    }

    // Every touch layout and the mobile cart with 200 lines: only the tiles in view exist; adding line
    // 201 builds one tile at most, and the tiles on show stay the same widgets; scrolling to either end
    // shows the lines there.
    void addingALineToATouchCartBuildsOneTile_data() {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"layout 1 small", "layout 2 large", "layout 2 small", "layout 3 bill", "cart"})
            QTest::newRow(screen) << QString(screen);
    }
    void addingALineToATouchCartBuildsOneTile() {
        QFETCH(QString, screen);
        switches(true, false);
        std::function<void(int)> add;
        QWidget* view = nullptr;
        std::function<QList<QWidget*>()> tiles;
        std::function<int()> built;
        if (screen == "cart") {
            auto* cart = Registry::instance().put<CartController>([] { return new CartController; });
            add = [cart](int i) { cart->addProductHandler(productNo(i), productNo(i).variationLines->first()); };
            for (int i = 0; i < 200; ++i) add(i);
            auto* cartView = new cart::CartView;
            view = cartView;
            built = [cartView] { return cartView->cardsBuilt(); };
            tiles = [view] {
                QList<QWidget*> out;
                for (QWidget* w : view->findChildren<QWidget*>("cartCard")) out << w;
                return out;
            };
        } else {
            auto* c = new PosV2Controller(this);
            add = [c](int i) { c->addProductHandler(productNo(i), productNo(i).variationLines->first()); };
            for (int i = 0; i < 200; ++i) add(i);
            auto all = [](QWidget* v, auto* sample) {
                QList<QWidget*> out;
                for (auto* w : v->findChildren<std::remove_pointer_t<decltype(sample)>*>()) out << w;
                return out;
            };
            if (screen == "layout 1 small") {
                auto* shown = new pos_v2::PosLayout1MobileView(c);
                view = shown;
                built = [shown] { return shown->cartTilesBuilt(); };
                tiles = [view, all] { return all(view, static_cast<kemora::CartListItemTile*>(nullptr)); };
            } else if (screen == "layout 2 large") {
                auto* shown = new pos_v2::PosLayout2LargeScreenView(c, 4);
                view = shown;
                built = [shown] { return shown->cartTilesBuilt(); };
                tiles = [view, all] { return all(view, static_cast<pos_v2::CartItemTile*>(nullptr)); };
            } else if (screen == "layout 2 small") {
                auto* shown = new pos_v2::PosLayout2SmallScreenView(c);
                view = shown;
                built = [shown] { return shown->cartTilesBuilt(); };
                tiles = [view, all] { return all(view, static_cast<pos_v2::CartListItemTileL2*>(nullptr)); };
            } else {
                auto* shown = new pos_v2::PosLayout3SmallScreenView(c);
                view = shown;
                built = [shown] { return shown->cartTilesBuilt(); };
                tiles = [view, all] { return all(view, static_cast<pos_v2::CartListItemTileL3*>(nullptr)); };
            }
        }
        std::unique_ptr<QWidget> owner(view);
        view->resize(screen.contains("large") ? QSize(1366, 768) : QSize(400, 800));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // A screenful of tiles, not one per line.
        const QList<QWidget*> before = tiles();
        QVERIFY2(!before.isEmpty() && before.size() <= 40, qPrintable(QString::number(before.size())));
        QVERIFY2(built() <= 60, qPrintable(QString::number(built())));
        QList<QPointer<QWidget>> kept;
        for (QWidget* w : before) kept << w;
        const int builtBefore = built();
        add(200);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QList<QWidget*> after = tiles();
        QVERIFY2(built() - builtBefore <= 1, qPrintable(QString::number(built() - builtBefore)));
        QVERIFY2(after.size() <= 41, qPrintable(QString::number(after.size())));
        for (const QPointer<QWidget>& w : kept)
            QVERIFY2(!w || after.contains(w.data()), "a tile of an earlier line was built again");
        view->grab().save(test::screenshotDir() +
                          QStringLiteral("/cart_line_201_%1.png").arg(QString(screen).replace(' ', '_')));

        // Either end of the cart, scrolled to, shows its own lines.
        QScrollArea* area = nullptr;
        for (QWidget* w = after.first(); w && !area; w = w->parentWidget()) area = qobject_cast<QScrollArea*>(w);
        QVERIFY(area);
        auto showsLine = [&](const QString& name) {
            for (QWidget* tile : tiles()) {
                if (!tile->isVisible()) continue;
                const QRect onScreen(tile->mapTo(area->viewport(), QPoint(0, 0)), tile->size());
                if (!area->viewport()->rect().intersects(onScreen)) continue;
                for (QLabel* label : tile->findChildren<QLabel*>())
                    if (label->text().contains(name)) return true;
                for (QLineEdit* field : tile->findChildren<QLineEdit*>())
                    if (field->text().contains(name)) return true;
            }
            return false;
        };
        area->verticalScrollBar()->setValue(0);
        QTRY_VERIFY2(showsLine(QStringLiteral("Item 0")), "the first line is not on show at the top");
        QVERIFY(tiles().size() <= 41);
        // Dragged to the end as a user would, again while the range still grows (tiles measured as
        // they come into view may differ from the height their spacers stood for).
        QScrollBar* bar = area->verticalScrollBar();
        QTRY_VERIFY2((bar->setValue(bar->maximum()), showsLine(QStringLiteral("Item 200"))),
                     "the last line is not on show at the end");
        QVERIFY(tiles().size() <= 41);
    }
};

KEMORA_TEST_MAIN(TestSaleLineForm)

}  // namespace tst_sale_line_form

#include "tst_sale_line_form.moc"
