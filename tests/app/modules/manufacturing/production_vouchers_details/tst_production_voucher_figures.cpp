// A production voucher's figures from the form to its details without a window, against a real HTTP
// server: the tables' figures, and the output's rate following its cost.
#include "app/modules/manufacturing/production_vouchers_details/controllers/production_vouchers_details_controller.h"
#include "tests/app/modules/manufacturing/kit/manufacturing_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <cmath>

namespace tst_production_voucher_figures {

using namespace kemora;
using namespace kemora::test::manufacturing;

class TestProductionVoucherFigures : public test::manufacturing::ManufacturingTest {
    Q_OBJECT

private Q_SLOTS:
    // The tables' figures: the consumed summary, the produced totals and the details' display.
    void voucherTableFigures() {
        AddProductionVoucherController c;
        QCOMPARE(c.consumedSummary().at(0).quantity, QStringLiteral("0.00"));
        ProductionVoucherModel v;
        for (const auto& [q, r] : {std::pair{2.0, 10.0}, std::pair{3.0, 20.0}}) {
            EdLine line;
            line.quantity = q;
            line.rate = r;
            v.consumedLines.append(line);
        }
        EdLine out;
        out.rate = 12.5;
        out.quantity = 2;
        v.generatedLines = {out, EdLine{}};
        v.expensesPerUnit = 1.5;
        c.voucher.update([&](ProductionVoucherModel& record) { record = v; });
        c.outQtyController.setText(QStringLiteral("2"));
        c.addExpensesController.setText(QStringLiteral("4"));
        const QList<SummaryRow> s = c.consumedSummary();
        QCOMPARE((QStringList{s[0].label, s[0].quantity, s[0].rate, s[0].amount}),
                 (QStringList{"Sub Total", "5.00", "30.00", "80.00"}));
        QCOMPARE((QStringList{s[1].label, s[1].quantity, s[1].rate, s[1].amount}),
                 (QStringList{"Expenses / Unit", "", "1.5", "3.00"}));
        QCOMPARE((QStringList{s[2].label, s[2].rate, s[2].amount}), (QStringList{"Add.Expenses", "4.0", "4.00"}));
        QCOMPARE((QStringList{s[3].label, s[3].rate, s[3].amount}), (QStringList{"Final", "35.50", "87.00"}));
        const SummaryRow produced = c.producedTotals();
        QCOMPARE((QStringList{produced.quantity, produced.rate, produced.amount}),
                 (QStringList{"2.00", "12.50", "25.00"}));
        // Nothing produced: the final rate is a dash, never a division by 0.
        c.outQtyController.setText(QStringLiteral("0"));
        QCOMPARE(c.consumedSummary().at(3).rate, QStringLiteral("–"));
        // A line without product: " - " and "-"; its amount 0.
        QCOMPARE(voucherLineItem(EdLine{}), QStringLiteral(" - "));
        QCOMPARE(voucherLineUnit(EdLine{}), QStringLiteral("-"));
        QCOMPARE(voucherLineAmount(EdLine{}), 0.0);
        // The details' display table: plain totals, the raw materials' cost as the total rate.
        test::HostWindow window;
        QVERIFY(window.open());
        auto* details = Registry::instance().put<ProductionVouchersDetailsController>();
        details->setArguments(QVariantList{QVariant::fromValue(v)});
        QCOMPARE(details->totalRawMaterialsCost(), 80.0);
        std::unique_ptr<QWidget> page(production_vouchers_details::productionVouchersDetailsView());
        page->setParent(window.host());
        page->resize(1366, 768);
        page->show();
        QTRY_VERIFY(page->findChild<QWidget*>(QStringLiteral("ItemsConsumedTable")));
        auto total = [&page](const char* table, const char* key) {
            for (QLabel* l : page->findChild<QWidget*>(QString::fromLatin1(table))->findChildren<QLabel*>())
                if (l->property("figure").toString() == QLatin1String(key)) return l->text();
            return QStringLiteral("<none>");
        };
        QCOMPARE(total("ItemsConsumedTable", "totalQty"), QStringLiteral("5.0"));
        QCOMPARE(total("ItemsConsumedTable", "totalAmount"), QStringLiteral("80.0"));
        QCOMPARE(total("ItemsConsumedTable", "totalRate"), QStringLiteral("80.00"));
        QCOMPARE(total("ItemsProducedTable", "totalRate"), QStringLiteral("12.50"));
        QCOMPARE(total("ItemsProducedTable", "totalAmount"), QStringLiteral("25.0"));
    }

    // The output is valued at the whole cost per unit: 6 made of 12 raw at 444 with 30 added and 5 a
    // unit of the bill's expenses is 5,388, 898 a unit; the rate follows each change of a consumed
    // line, an expense or the quantity, its field shows it, the body carries it and the details'
    // produced total agrees with the form's.
    void outputRateFollowsCost() {
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("form")));
        server->on(
            "/product/variation/search",
            ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{batchJson("bt1", 40, 444)}}}),
            "GET");
        server->on("/manufacturing/voucher/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        AddProductionVoucherController c;
        c.openBatchDialog = [](BomVariationController* d) -> QCoro::Task<std::optional<QList<Variation>>> {
            test::waitUntil([d] { return d->variations.size() == 1; });
            d->setQuantity(0, QStringLiteral("12"));
            co_return d->saveHandler();
        };
        prepare(c, bill(1, {rawLine("r1", 2)}, 5), QStringLiteral("6"));
        c.addExpensesController.setText(QStringLiteral("30"));
        QVERIFY(c.generateButtonHandler());
        auto outputRate = [&c] { return c.voucher.value().generatedLines.at(0).rate.value_or(-1); };
        QCOMPARE(outputRate(), 10.0);  // nothing consumed has a rate yet
        std::unique_ptr<QWidget> table(add_production_voucher::itemsProducedTable(&c));
        auto rateField = [&table] {
            const QList<CustomInputFormField*> fields =
                table->findChildren<CustomInputFormField*>(QStringLiteral("producedRate"));
            return fields.isEmpty() ? QStringLiteral("<none>") : fields.first()->text();
        };
        QCOMPARE(rateField(), QStringLiteral("10.00"));

        test::await(c.selectVariationsConsumedHandler(0));
        QCOMPARE(c.voucher.value().consumedLines.at(0).rate.value_or(-1), 444.0);
        QCOMPARE(c.totalCost(), 5388.0);
        QCOMPARE(outputRate(), 898.0);
        QCOMPARE(rateField(), QStringLiteral("898.00"));

        // An expense typed: (5,328 + 36 + 30) ÷ 6.
        c.addExpensesController.setText(QStringLiteral("36"));
        c.handleCostInputChange();
        QCOMPARE(outputRate(), 899.0);
        // A rate typed over it holds until the next change of a consumed line.
        c.handleOutProductPriceChange(0, QStringLiteral("950"));
        QCOMPARE(outputRate(), 950.0);
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(QStringLiteral("1.5"));
        c.handleConsumedProductQtyChange(0);  // 13.5 × 444 + 36 + 30 = 6,060 for 6
        QCOMPARE(outputRate(), 1010.0);
        QCOMPARE(rateField(), QStringLiteral("1010.00"));
        c.consumedLineInputs.wastageQtyControllers.at(0)->setText(QStringLiteral("0"));
        c.handleConsumedProductQtyChange(0);
        // The main line's quantity: 5,328 + 36 + 5 × 8 over 8.
        c.handleOutProductQtyChange(0, QStringLiteral("8"));
        QCOMPARE(outputRate(), 675.5);
        c.handleOutProductQtyChange(0, QStringLiteral("6"));
        QCOMPARE(outputRate(), 899.0);
        const SummaryRow formTotals = c.producedTotals();
        // 6 × 899 and the by-product's 6 × 7.5.
        QCOMPARE((QStringList{formTotals.quantity, formTotals.rate, formTotals.amount}),
                 (QStringList{"12.00", "906.50", "5439.00"}));

        c.startDateController.setText(QStringLiteral("01-12-2026"));
        c.endDateController.setText(QStringLiteral("01-12-2026"));
        QVERIFY(test::await(c.saveHandler()));
        const QJsonObject sent = server->requestsTo("/manufacturing/voucher/create").at(0).json().toObject();
        QCOMPARE(sent.value("totalCost").toDouble(), 5394.0);
        QCOMPARE(sent.value("costPerUnit").toDouble(), 899.0);
        QCOMPARE(sent.value("generatedLines").toArray().at(0).toObject().value("rate").toDouble(), 899.0);

        // The details of what was sent: the produced table totals as the form did.
        auto* details = Registry::instance().put<ProductionVouchersDetailsController>();
        details->setArguments(QVariantList{QVariant::fromValue(ProductionVoucherModel::fromJson(sent))});
        std::unique_ptr<QWidget> page(production_vouchers_details::productionVouchersDetailsView());
        page->setParent(window.host());
        page->resize(1366, 768);
        page->show();
        QTRY_VERIFY(page->findChild<QWidget*>(QStringLiteral("ItemsProducedTable")));
        auto total = [&page](const char* key) {
            for (QLabel* l : page->findChild<QWidget*>(QStringLiteral("ItemsProducedTable"))->findChildren<QLabel*>())
                if (l->property("figure").toString() == QLatin1String(key)) return l->text();
            return QStringLiteral("<none>");
        };
        QCOMPARE(total("totalRate"), formTotals.rate);
        QCOMPARE(total("totalAmount").toDouble(), formTotals.amount.toDouble());
        QCOMPARE(total("totalQty").toDouble(), formTotals.quantity.toDouble());
    }
};

KEMORA_TEST_MAIN(TestProductionVoucherFigures)
}  // namespace tst_production_voucher_figures

#include "tst_production_voucher_figures.moc"
