// The purchase side's line form against a real HTTP server, without a window: on the purchase, the
// purchase return and the expense purchase, whatever the order of tax type, tax switches and line,
// and whether the cost was keyed before or with tax, the body sent carries the figures the screen
// shows; a quantity confirmed by Enter, Tab or the ✓ prices the line alike on all four forms; the
// purchase form's bar shows the figures its body sends; and a purchase goes round: the figures on its
// screen, its body, its detail read back and its 80 mm voucher read by poppler agree.
#include "app/data/models/settings_model.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/modules/purchases/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/purchases/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/modules/purchases/kit/widgets/print_purchase_pdf80.h"
#include "app/modules/purchases/kit/widgets/purchase_bottom_total_area.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/purchases/kit/purchase_form_support.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace tst_purchase_line_form {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

const char* const kKeep = "-";  // the tax type is left as it is

// An 18 % product with one batch at this location, bought at 100 before tax.
ProductModel product18() {
    return ProductModel::fromJson(QJsonObject{{"_id", "p-18"},
                                              {"name", "Kettle"},
                                              {"sku", "K18"},
                                              {"isStockManaged", true},
                                              {"taxId", "8516"},
                                              {"taxScheme", QJsonObject{{"_id", "t-18"}, {"value", 18}}},
                                              {"variationLines", QJsonArray{QJsonObject{{"_id", "b-18"},
                                                                                        {"product", "p-18"},
                                                                                        {"location", "l-kochi"},
                                                                                        {"purchasePriceExc", 100},
                                                                                        {"mrpInc", 150},
                                                                                        {"salePriceInc", 140}}}}});
}

// A product taxed at `rate` % (none when negative), bought at `cost` before tax.
ProductModel productAt(const QString& id, double rate, double cost) {
    QJsonObject p{{"_id", id},
                  {"name", QString("Item " + id)},
                  {"sku", QString("S-" + id)},
                  {"isStockManaged", true},
                  {"taxId", QString("T" + id)},
                  {"variationLines", QJsonArray{QJsonObject{{"_id", QString("b-" + id)},
                                                            {"product", id},
                                                            {"location", "l-kochi"},
                                                            {"inStock", 50},
                                                            {"purchasePriceExc", cost},
                                                            {"mrpInc", 0},
                                                            {"salePriceInc", 0}}}}};
    if (rate >= 0) p.insert("taxScheme", QJsonObject{{"_id", QString("t-" + id)}, {"value", rate}});
    return ProductModel::fromJson(p);
}

// The bold figure of a bar label ("Taxable Value: <b>600.00</b>").
QString boldFigure(const QString& label) {
    const qsizetype from = label.indexOf("<b>") + 3;
    return label.mid(from, label.indexOf("</b>") - from);
}

AccountModel supplier() {
    return test::purchase_forms::account(QStringLiteral("ac-cochin"), QStringLiteral("Cochin Textiles"));
}

// A sent figure to two places, as the bar shows it.
QString twoPlaces(const QJsonValue& v) {
    return QString::number(v.toDouble(), 'f', 2);
}

// What a form shows once its line is in, and what its save sent.
struct Seen {
    double total = 0, tax = 0, lineTotal = 0, lineTax = 0, unitCostIncTax = 0;
    QJsonObject body;
};

}  // namespace

class TestPurchaseLineForm : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempEnv> env;
    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;

    void switches(bool gst, bool vat) {
        SettingsModel s = session->settingsModel.value();
        settings_model::Tax tax;
        tax.isGstEnable = gst;
        tax.isVatEnable = vat;
        s.tax = tax;
        session->settingsModel.set(s);
    }
    static void setTax(Rx<QString>& taxType, const QString& value) {
        if (value != QLatin1String(kKeep)) taxType.set(value);
    }
    QJsonObject lastBody(const QString& path) const {
        const auto sent = server->requestsTo(path);
        return sent.isEmpty() ? QJsonObject{} : sent.last().json().toObject();
    }
    // The entry row as a user keys it: the cost before tax ("Exclusive") or with tax ("Inclusive").
    template <typename Form>
    static void keyCost(Form* c, const QString& mode) {
        if (mode == "Inclusive") {
            c->staticProductLine.set("unitCostIncTax", "118");
            c->convertIncExcAmountHandler(true, -1);
        } else {
            c->staticProductLine.set("unitCostBeforeTax", "100");
        }
        c->subTotalAmountHandler(true, -1);
    }
    // The form's controller made by its factory (as its binding does) and opened as a new document;
    // the purchase and its return wait for their first catalogue search.
    template <typename Form>
    static Form* openedForm(bool waitForSearch, Form* (*make)()) {
        auto* c = Registry::instance().put<Form>(make);
        c->openingArguments = QVariant();
        c->onInit();
        if constexpr (requires { c->productSearch; })
            if (waitForSearch) test::waitUntil([c] { return !c->productSearch.isSearching.value(); });
        return c;
    }
    // Saved; the body the server got at `path`.
    template <typename Form>
    QJsonObject savedBody(Form* c, const QString& path) const {
        test::await(c->saveSaleHandler());
        return lastBody(path);
    }
    // The body sent carries the figures shown, to two places.
    static void sentAsShown(const QJsonObject& body, const QString& taxable, const QString& tax, const QString& total) {
        QCOMPARE(twoPlaces(body.value("taxableValue")), taxable);
        QCOMPARE(twoPlaces(body.value("taxValue")), tax);
        QCOMPARE(twoPlaces(body.value("finalTotal")), total);
    }
    // The line is in: tax type after it, the later step, the supplier, the figures shown, the save.
    template <typename Form>
    Seen savedAfterLine(Form* c, const QString& after, const std::function<void()>& later, const QString& path) {
        setTax(c->gstType, after);
        later();
        c->selectedSupplier.set(supplier());
        Seen seen = shown(c);
        seen.body = savedBody(c, path);
        return seen;
    }
    template <typename Form>
    static Seen shown(Form* c) {
        const auto figure = [c](const char* key) { return c->productDependencies.value(key, 0).toDouble(); };
        return {c->grandTotal(), c->totalTax(), figure("lineTotal"), figure("itemTax"), figure("unitCostIncTax"), {}};
    }

    // Each form: tax type before the line, the line (cost keyed as `mode`), tax type and switches after.
    Seen purchase(const QString& before, const QString& after, const QString& mode,
                  const std::function<void()>& later) {
        auto* c = openedForm(true, &add_purchase::newAddPurchaseController);
        setTax(c->gstType, before);
        [&] { QVERIFY(c->selectProductHandler(product18())); }();
        keyCost(c, mode);
        test::await(c->confirmAddProductHandler(true, -1));
        return savedAfterLine(c, after, later, "/purchase");
    }
    Seen purchaseReturn(const QString& before, const QString& after, const QString& mode,
                        const std::function<void()>& later) {
        auto* c = openedForm(true, &add_purchase_return::newAddPurchaseReturnController);
        setTax(c->gstType, before);
        c->selectProductHandler(product18());
        keyCost(c, mode);
        test::await(c->confirmAddProductHandler(true, -1));
        return savedAfterLine(c, after, later, "/purchase/return");
    }
    Seen expensePurchase(const QString& before, const QString& after, const QString& mode,
                         const std::function<void()>& later) {
        auto* c = openedForm(false, &add_expense_purchase::newAddExpensePurchaseController);
        setTax(c->gstType, before);
        [&] { QVERIFY(c->selectProductHandler(product18())); }();
        keyCost(c, mode);
        [&] { QVERIFY(c->confirmAddProductHandler(true, -1)); }();
        return savedAfterLine(c, after, later, "/expense-purchase");
    }

private Q_SLOTS:
    void init() {
        env = std::make_unique<test::TempEnv>();
        QVERIFY(SharedPref::init());
        server = test::purchase_forms::startServer();
        const auto ok = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}});
        server->on("/purchase", ok);
        server->on("/purchase/return", ok);
        server->on("/expense-purchase", ok);
        server->on("/expense-purchase/return", ok);
        server->on("/product/search", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        session = test::purchase_forms::signInAdmin(2);
    }
    void cleanup() { test::purchase_forms::endSession(server, env); }

    // One line of an 18 % product at 100 before tax (or 118 with tax): whatever the order of tax
    // type, switches and line, the body sent carries the line, the tax and the total the screen shows.
    void bodySentIsWhatIsShown_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("gstOnAfter");  // GST is switched on once the line is in
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("tax");
        for (const char* form : {"purchase", "purchase return", "expense purchase"}) {
            auto row = [form](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", form, name) << QString(form);
            };
            const QString none, keep(kKeep), lgst("LGST"), igst("IGST"), domestic("Domestic");
            const QString exc("Exclusive"), inc("Inclusive");
            row("LGST chosen after the line, Exclusive")
                << true << false << none << lgst << exc << false << 118.0 << 18.0;
            row("LGST chosen before the line, Exclusive")
                << true << false << lgst << keep << exc << false << 118.0 << 18.0;
            row("LGST cleared after the line, Exclusive")
                << true << false << lgst << none << exc << false << 100.0 << 0.0;
            row("LGST chosen before the line, Inclusive")
                << true << false << lgst << keep << inc << false << 118.0 << 18.0;
            // The cost before tax is what a purchase line keeps: clearing the tax leaves it.
            row("LGST cleared after the line, Inclusive")
                << true << false << lgst << none << inc << false << 100.0 << 0.0;
            row("IGST chosen after the line, Inclusive")
                << true << false << none << igst << inc << false << 139.24 << 21.24;
            row("Domestic under both switches, Exclusive")
                << true << true << domestic << keep << exc << false << 100.0 << 0.0;
            row("Domestic under VAT alone, chosen after")
                << false << true << none << domestic << exc << false << 118.0 << 18.0;
            row("LGST with both switches off") << false << false << lgst << keep << exc << false << 100.0 << 0.0;
            row("GST switched on after an LGST line") << false << false << lgst << keep << exc << true << 118.0 << 18.0;
        }
    }
    void bodySentIsWhatIsShown() {
        QFETCH(QString, form);
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, mode);
        QFETCH(bool, gstOnAfter);
        switches(gst, vat);
        const auto later = [&] {
            if (gstOnAfter) switches(true, vat);
        };
        test::ToastRecorder toasts;
        const Seen seen = form == "purchase"          ? purchase(before, after, mode, later)
                          : form == "purchase return" ? purchaseReturn(before, after, mode, later)
                                                      : expensePurchase(before, after, mode, later);
        QVERIFY2(!seen.body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        QTEST(seen.total, "total");
        QTEST(seen.tax, "tax");
        QCOMPARE(seen.lineTotal, seen.total);
        QCOMPARE(seen.lineTax, seen.tax);
        const QJsonObject& body = seen.body;
        QCOMPARE(body.value("finalTotal").toDouble(), seen.total);
        QCOMPARE(body.value("taxValue").toDouble(), seen.tax);
        QCOMPARE(body.value("taxableValue").toDouble(), seen.total - seen.tax);
        const QJsonObject line = body.value("itemLines").toArray().at(0).toObject();
        const double qty = line.value("qty").toDouble();
        QCOMPARE(qty, 1.0);
        QCOMPARE(line.value("item_tax").toDouble() * qty, seen.lineTax);
        QCOMPARE(line.value("unit_price_inc_tax").toDouble(), seen.unitCostIncTax);
        QCOMPARE(line.value("unit_price_inc_tax").toDouble() * qty, seen.lineTotal);
        // The batch carries the same tax of one unit.
        const QJsonObject batch = line.value("variations").toArray().at(0).toObject();
        QCOMPARE(batch.value("purchasePriceTax").toDouble(), seen.lineTax / qty);
        QCOMPARE(body.value("taxData").toObject().value("totalTaxAmount").toDouble(), seen.tax);
    }
    // A line of 4 × 295 at 18 % LGST, its quantity confirmed by Enter (the line worked out first), by
    // Tab and the ✓ (no working out), or changed on the line after it was added and left by Tab: every
    // form shows and sends 4 units (1,180 + 212.40 tax), never the figures of one.
    void quantityConfirmedByAnyKey_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("way");
        for (const char* form : {"purchase", "purchase return", "expense purchase", "expense purchase return"})
            for (const char* way : {"Enter", "Tab then ✓", "line changed after"})
                QTest::addRow("%s: %s", form, way) << QString(form) << QString::fromUtf8(way);
    }
    void quantityConfirmedByAnyKey() {
        QFETCH(QString, form);
        QFETCH(QString, way);
        switches(true, false);
        test::ToastRecorder toasts;
        const ProductModel product = productAt("p-295", 18, 295);
        const bool later = way == "line changed after";
        // The entry row as the user leaves it: the quantity typed, worked out only by Enter.
        auto key = [&](auto* c) {
            c->gstType.set("LGST");
            c->staticProductLine.set("quantity", later ? "1" : "4");
            if (way == "Enter") c->subTotalAmountHandler(true, -1);
        };
        auto change = [&](auto* c) {
            if (later) c->productDependencies.text("quantity", 0).setText("4");
        };
        double shownTotal = 0, shownTax = 0;
        QString lineCell;
        QJsonObject body;
        if (form == "purchase") {
            auto* c = openedForm(true, &add_purchase::newAddPurchaseController);
            QVERIFY(c->selectProductHandler(product));
            key(c);
            test::await(c->confirmAddProductHandler(true, -1));
            change(c);
            c->selectedSupplier.set(supplier());
            shownTotal = c->grandTotal(), shownTax = c->totalTax(),
            lineCell = c->productDependencies.value("lineTotal", 0);
            body = savedBody(c, "/purchase");
        } else if (form == "purchase return") {
            auto* c = openedForm(true, &add_purchase_return::newAddPurchaseReturnController);
            c->selectProductHandler(product);
            key(c);
            test::await(c->confirmAddProductHandler(true, -1));
            change(c);
            c->selectedSupplier.set(supplier());
            shownTotal = c->grandTotal(), shownTax = c->totalTax(),
            lineCell = c->productDependencies.value("lineTotal", 0);
            body = savedBody(c, "/purchase/return");
        } else if (form == "expense purchase") {
            auto* c = openedForm(false, &add_expense_purchase::newAddExpensePurchaseController);
            QVERIFY(c->selectProductHandler(product));
            key(c);
            QVERIFY(c->confirmAddProductHandler(true, -1));
            change(c);
            c->selectedSupplier.set(supplier());
            shownTotal = c->grandTotal(), shownTax = c->totalTax(),
            lineCell = c->productDependencies.value("lineTotal", 0);
            body = savedBody(c, "/expense-purchase");
        } else {
            auto* c = openedForm(false, &add_expense_purchase_return::newAddExpensePurchaseReturnController);
            test::await(c->selectProductHandler(product));
            key(c);
            QVERIFY(c->confirmAddProductHandler());
            change(c);
            c->selectedSupplier.set(supplier());
            shownTotal = c->grandTotal(), shownTax = c->totalTax(),
            lineCell = c->productDependencies.value("lineTotal", 0);
            body = savedBody(c, "/expense-purchase/return");
        }
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        QCOMPARE(shownTotal, 1392.4);
        QCOMPARE(shownTax, 212.4);
        // A line changed after it was added redraws its cell on the change itself (the views' part).
        if (!later) QCOMPARE(lineCell.toDouble(), 1392.4);
        QCOMPARE(body.value("finalTotal").toDouble(), 1392.4);
        QCOMPARE(body.value("taxValue").toDouble(), 212.4);
        // Every form's taxable value is its lines before tax (what a print's "Sub Total (Exc. Tax)" reads).
        QCOMPARE(body.value("taxableValue").toDouble(), 1180.0);
        const QJsonObject line = body.value("itemLines").toArray().at(0).toObject();
        QCOMPARE(line.value("qty").toDouble(), 4.0);
        QCOMPARE(line.value("item_tax").toDouble(), 53.1);
        QCOMPARE(line.value("unit_price_inc_tax").toDouble(), 348.1);
        QCOMPARE(line.value("variations").toArray().at(0).toObject().value("purchasePriceTax").toDouble(), 53.1);
    }

    // The purchase form's figures, as the sale side's pricing table: lines "rate@qty*cost" (rate -1:
    // no tax scheme), treatment, discount, freight and round-off, worked out by hand. The bar shows
    // and the body sends the same tax, taxable value (the lines before tax) and total.
    void purchaseFiguresShownAreSent_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("freight");
        QTest::addColumn<QString>("roundOff");
        QTest::addColumn<QString>("taxable");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        QTest::newRow("10 x 60 at 18 %, -8, +20") << "18@10*60"
                                                  << "LGST"
                                                  << "8"
                                                  << "20"
                                                  << "0"
                                                  << "600.00"
                                                  << "108.00"
                                                  << "720.00";
        QTest::newRow("two rates, IGST") << "5@3*33.33 12@2*10"
                                         << "IGST"
                                         << "0"
                                         << "0"
                                         << "0"
                                         << "119.99"
                                         << "7.40"
                                         << "127.39";
        QTest::newRow("thirds at 18 %, round-off") << "18@3*33.333"
                                                   << "LGST"
                                                   << "0"
                                                   << "0"
                                                   << "0.0"
                                                   << "100.00"
                                                   << "18.00"
                                                   << "118.00";
        QTest::newRow("round-off down") << "18@7*12.5"
                                        << "LGST"
                                        << "2.5"
                                        << "0"
                                        << "-0.25"
                                        << "87.50"
                                        << "15.75"
                                        << "100.50";
        QTest::newRow("no tax treatment") << "18@10*60"
                                          << ""
                                          << "8"
                                          << "20"
                                          << "0"
                                          << "600.00"
                                          << "0.00"
                                          << "612.00";
        QTest::newRow("product without a scheme") << "-1@4*25 18@1*100"
                                                  << "LGST"
                                                  << "0"
                                                  << "5"
                                                  << "0"
                                                  << "200.00"
                                                  << "18.00"
                                                  << "223.00";
        QTest::newRow("quantity none counts one") << "18@0*100"
                                                  << "LGST"
                                                  << "0"
                                                  << "0"
                                                  << "0"
                                                  << "100.00"
                                                  << "18.00"
                                                  << "118.00";
    }
    void purchaseFiguresShownAreSent() {
        QFETCH(QString, lines);
        QFETCH(QString, treatment);
        QFETCH(QString, discount);
        QFETCH(QString, freight);
        QFETCH(QString, roundOff);
        switches(true, false);
        test::ToastRecorder toasts;
        auto* c = openedForm(true, &add_purchase::newAddPurchaseController);
        c->gstType.set(treatment);
        int n = 0;
        for (const QString& item : lines.split(' ', Qt::SkipEmptyParts)) {
            const double rate = item.section('@', 0, 0).toDouble();
            const QString qty = item.section('@', 1).section('*', 0, 0);
            const QString cost = item.section('*', 1);
            QVERIFY(c->selectProductHandler(productAt(QStringLiteral("p%1").arg(n++), rate, cost.toDouble())));
            // Keyed as the user keys them (the row shows a product's cost at the form's decimals).
            c->staticProductLine.set("quantity", qty);
            c->staticProductLine.set("unitCostBeforeTax", cost);
            c->subTotalAmountHandler(true, -1);
            test::await(c->confirmAddProductHandler(true, -1));
        }
        c->discountController.setText(discount);
        c->freightChargesController.setText(freight);
        c->roundOffController.setText(roundOff);
        c->selectedSupplier.set(supplier());
        purchases_kit::PurchaseBottomTotalArea bar(add_purchase::purchaseTotalFigures(c), {});
        const QString shownTaxable = boldFigure(bar.taxableText());
        const QString shownTax = boldFigure(bar.taxText());
        const QString shownTotal = bar.grandTotalText().section(' ', -1).remove("/-");
        QTEST(shownTaxable, "taxable");
        QTEST(shownTax, "tax");
        QTEST(shownTotal, "total");
        const QJsonObject body = savedBody(c, "/purchase");
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        sentAsShown(body, shownTaxable, shownTax, shownTotal);
        if (!treatment.isEmpty()) {
            const QJsonObject block = body.value("taxData").toObject();
            QCOMPARE(twoPlaces(block.value("totalTaxableAmount")), shownTaxable);
            QCOMPARE(twoPlaces(block.value("totalTaxAmount")), shownTax);
        }
        // The lines sent add up to the figures: cost × quantity, and their tax.
        double taxable = 0, tax = 0;
        for (const QJsonValue& v : body.value("itemLines").toArray()) {
            const QJsonObject line = v.toObject();
            taxable += line.value("unit_price_exc_tax").toDouble() * line.value("qty").toDouble();
            tax += line.value("item_tax").toDouble() * line.value("qty").toDouble();
        }
        QCOMPARE(QString::number(taxable, 'f', 2), shownTaxable);
        QCOMPARE(QString::number(tax, 'f', 2), shownTax);
    }
    // A purchase-side document printed on an A4 voucher whose table shows the tax (poppler): the
    // sub-total before tax, each tax row, freight, discount and the total.
    void printedOnA4(const PurchaseModel& kept, const QString& taxable, const QString& total) {
        test::v2::Node amount = test::v2::node(QStringLiteral("tbHead"), QStringLiteral("amount"));
        amount.value = QStringLiteral("$totalAmount");
        amount.width = 1;
        test::v2::Node name = test::v2::node(QStringLiteral("tbHead"), QStringLiteral("name"));
        name.value = QStringLiteral("$itemName");
        name.width = 3;
        test::v2::Node table = test::v2::node(QStringLiteral("table"));
        table.children = QList<test::v2::Node>{name, amount};
        table.showTax = true;
        const auto printed =
            test::v2::print(test::v2::templ(QStringLiteral("PurchaseVoucher"), QStringLiteral("A4"), {table}), kept);
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        test::pdfprobe::Probe probe;
        const QString text = test::pdfprobe::Probe::text(probe.write(printed.bytes), {"-layout"});
        QVERIFY2(
            text.contains(QRegularExpression("Sub Total \\(Exc\\. Tax\\)\\s+" + QRegularExpression::escape(taxable))),
            qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("SGST @9\\.0%\\s+9\\.00")) &&
                     text.contains(QRegularExpression("CGST @9\\.0%\\s+9\\.00")),
                 qPrintable(text));
        QVERIFY2(text.contains("SGST @2.5%") && text.contains("CGST @2.5%"), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Freight Charges\\s+20\\.00")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Discount\\s+8\\.00")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Total\\s+" + QRegularExpression::escape(total))), qPrintable(text));
    }
    // The body kept by the server, read back by the detail and printed from it on the 80 mm voucher
    // and an A4 one: the same figures, the 80 mm voucher's lines (118.00 and 26.25) adding up to them.
    void readBackAndPrinted(QJsonObject body, const QString& taxable, const QString& tax, const QString& total,
                            const QString& roundOff, const QString& title) {
        body.insert("_id", "pu-round");
        body.insert("voucherNo", "PV-77");
        server->on("/purchase/single", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", body}}));
        PurchaseDetailController detail;
        test::await(detail.getData(QStringLiteral("pu-round")));
        const PurchaseModel kept = detail.purchaseData.value();
        const auto fixed = [](std::optional<double> v) { return QString::number(v.value_or(-1), 'f', 2); };
        QCOMPARE(fixed(kept.taxableValue), taxable);
        QCOMPARE(fixed(kept.taxValue), tax);
        QCOMPARE(fixed(kept.finalTotal), total);
        QCOMPARE(fixed(kept.discount), QStringLiteral("8.00"));
        QCOMPARE(fixed(kept.freightCharges), QStringLiteral("20.00"));
        QCOMPARE(fixed(kept.roundOffAmount), roundOff);
        QCOMPARE(purchaseTotalQuantity(kept), 5.0);
        purchases_kit::Voucher80Session session;
        session.businessName = QStringLiteral("Demo Traders");
        test::pdfprobe::Probe probe;
        const QString path = probe.write(purchases_kit::buildPurchaseVoucher80(kept, session));
        const QString text = test::pdfprobe::Probe::text(path, {"-layout"});
        QVERIFY2(text.contains(title), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Item r0\\s+3\\.0\\s+0\\.00\\s+39\\.33\\s+118\\.00")),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Item r1\\s+2\\.0\\s+0\\.00\\s+13\\.1\\d\\s+26\\.25")),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("SubTotal:\\s+144\\.25")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Freight Charges:\\s+20\\.00")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Discount:\\s+8\\.00")), qPrintable(text));
        // (poppler reads the font's "ff" ligature as nothing)
        QVERIFY2(text.contains(QRegularExpression("Round o.{0,3}:\\s+" + QRegularExpression::escape(roundOff))),
                 qPrintable(text));
        QVERIFY2(text.contains("Grand Total INR:" + total), qPrintable(text));
        printedOnA4(kept, taxable, total);
    }
    // The same lines returned (no round-off on a return): 156.24882 shown, sent, read back and printed.
    void purchaseReturnRoundTrip() {
        switches(true, false);
        test::ToastRecorder toasts;
        auto* c = openedForm(true, &add_purchase_return::newAddPurchaseReturnController);
        c->gstType.set("LGST");
        const QList<std::tuple<double, QString, QString>> typed{{18, "3", "33.333"}, {5, "2", "12.5"}};
        int n = 0;
        for (const auto& [rate, qty, cost] : typed) {
            c->selectProductHandler(productAt(QStringLiteral("r%1").arg(n++), rate, cost.toDouble()));
            c->staticProductLine.set("quantity", qty);
            c->staticProductLine.set("unitCostBeforeTax", cost);
            test::await(c->confirmAddProductHandler(true, -1));
        }
        c->discountController.setText("8");
        c->freightChargesController.setText("20");
        c->selectedSupplier.set(supplier());
        const QString taxable = QString::number(c->taxableValue(), 'f', 2),
                      tax = QString::number(c->totalTax(), 'f', 2);
        const QString total = QString::number(c->grandTotal(), 'f', 2);
        QCOMPARE(taxable, QStringLiteral("125.00"));
        QCOMPARE(tax, QStringLiteral("19.25"));
        QCOMPARE(total, QStringLiteral("156.25"));
        const QJsonObject body = savedBody(c, "/purchase/return");
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        sentAsShown(body, taxable, tax, total);
        readBackAndPrinted(body, taxable, tax, total, "0.00", "PURCHASE RETURN VOUCHER");
    }
    // A purchase with a discount, freight, two rates and a round-off to the rupee goes round: the
    // bar's figures, the body sent, the detail that reads it back and the 80 mm voucher printed from
    // the detail (read by poppler) show one set of figures, and the voucher's lines add up to them.
    void purchaseRoundTrip() {
        switches(true, false);
        test::ToastRecorder toasts;
        auto* c = openedForm(true, &add_purchase::newAddPurchaseController);
        c->gstType.set("LGST");
        const QList<std::tuple<double, QString, QString>> typed{{18, "3", "33.333"}, {5, "2", "12.5"}};
        int n = 0;
        for (const auto& [rate, qty, cost] : typed) {
            QVERIFY(c->selectProductHandler(productAt(QStringLiteral("r%1").arg(n++), rate, cost.toDouble())));
            c->staticProductLine.set("quantity", qty);
            c->staticProductLine.set("unitCostBeforeTax", cost);
            test::await(c->confirmAddProductHandler(true, -1));
        }
        c->discountController.setText("8");
        c->freightChargesController.setText("20");
        c->roundOffController.setText("-0.25");
        c->selectedSupplier.set(supplier());
        // On screen: 124.999 before tax, 19.24982 of tax, 156.24882 − 0.25.
        purchases_kit::PurchaseBottomTotalArea bar(add_purchase::purchaseTotalFigures(c), {});
        const QString taxable = boldFigure(bar.taxableText()), tax = boldFigure(bar.taxText());
        const QString total = bar.grandTotalText().section(' ', -1).remove("/-");
        QCOMPARE(taxable, QStringLiteral("125.00"));
        QCOMPARE(tax, QStringLiteral("19.25"));
        QCOMPARE(total, QStringLiteral("156.00"));

        QJsonObject body = savedBody(c, "/purchase");
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        sentAsShown(body, taxable, tax, total);

        readBackAndPrinted(body, taxable, tax, total, "-0.25", "PURCHASE VOUCHER");
    }
    // The expense purchase and its return go round with the same lines, discount and freight: the
    // figures shown (the expense form's own bar), the body sent, the detail that reads it back and
    // an A4 voucher printed from it (poppler) agree: its sub-total, tax rows, freight and discount.
    void expenseRoundTrip_data() {
        QTest::addColumn<bool>("isReturn");
        QTest::newRow("expense purchase") << false;
        QTest::newRow("expense purchase return") << true;
    }
    void expenseRoundTrip() {
        QFETCH(bool, isReturn);
        switches(true, false);
        test::ToastRecorder toasts;
        const QList<std::tuple<double, QString, QString>> typed{{18, "3", "33.333"}, {5, "2", "12.5"}};
        QString taxable, tax, total;
        QJsonObject body;
        auto fill = [&](auto* c, auto confirm) {
            c->gstType.set("LGST");
            int n = 0;
            for (const auto& [rate, qty, cost] : typed) {
                const ProductModel product = productAt(QStringLiteral("e%1").arg(n++), rate, cost.toDouble());
                if constexpr (std::is_same_v<std::decay_t<decltype(*c)>, AddExpensePurchaseController>)
                    c->selectProductHandler(product);
                else
                    test::await(c->selectProductHandler(product));
                c->staticProductLine.set("quantity", qty);
                c->staticProductLine.set("unitCostBeforeTax", cost);
                confirm();
            }
            c->discountController.setText("8");
            c->freightChargesController.setText("20");
            c->selectedSupplier.set(supplier());
        };
        if (!isReturn) {
            auto* c = openedForm(false, &add_expense_purchase::newAddExpensePurchaseController);
            fill(c, [c] { c->confirmAddProductHandler(true, -1); });
            add_expense_purchase::ExpensePurchaseTotalBar bar(c);
            const auto bold = [&bar](const char* name) {
                return boldFigure(bar.findChild<QLabel*>(QString::fromLatin1(name))->text());
            };
            taxable = bold("taxableValue"), tax = bold("totalTax");
            total = bar.grandTotalText().section(' ', -1).remove("/-");
            body = savedBody(c, "/expense-purchase");
        } else {
            auto* c = openedForm(false, &add_expense_purchase_return::newAddExpensePurchaseReturnController);
            fill(c, [c] { c->confirmAddProductHandler(); });
            taxable = QString::number(c->taxableValue(), 'f', 2), tax = QString::number(c->totalTax(), 'f', 2);
            total = QString::number(c->grandTotal(), 'f', 2);
            body = savedBody(c, "/expense-purchase/return");
        }
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        // 124.999 before tax, 19.24982 of tax, + 20 − 8.
        QCOMPARE(taxable, QStringLiteral("125.00"));
        QCOMPARE(tax, QStringLiteral("19.25"));
        QCOMPARE(total, QStringLiteral("156.25"));
        sentAsShown(body, taxable, tax, total);

        body.insert("_id", "ep-round");
        body.insert("voucherNo", "EP-9");
        server->on("/expense-purchase/single", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", body}}));
        ExpensePurchaseDetailController detail;
        test::await(detail.getData(QStringLiteral("ep-round")));
        const PurchaseModel kept = detail.purchase.value();
        const auto fixed = [](std::optional<double> v) { return QString::number(v.value_or(-1), 'f', 2); };
        QCOMPARE(kept.isPurchaseReturn.value_or(false), isReturn);
        QCOMPARE(fixed(kept.taxableValue), taxable);
        QCOMPARE(fixed(kept.taxValue), tax);
        QCOMPARE(fixed(kept.finalTotal), total);
        double lines = 0, before = 0;
        for (const purchase_model::ItemLine& l : kept.itemLines.value_or(QList<purchase_model::ItemLine>{})) {
            lines += l.unitPriceIncTax.value_or(0) * l.qty.value_or(0);
            before += l.unitPriceExcTax.value_or(0) * l.qty.value_or(0);
        }
        QCOMPARE(QString::number(before, 'f', 2), taxable);
        QCOMPARE(QString::number(lines + kept.freightCharges.value_or(0) - kept.discount.value_or(0), 'f', 2), total);

        printedOnA4(kept, taxable, total);
    }
};

KEMORA_TEST_MAIN(TestPurchaseLineForm)
}  // namespace tst_purchase_line_form

#include "tst_purchase_line_form.moc"
