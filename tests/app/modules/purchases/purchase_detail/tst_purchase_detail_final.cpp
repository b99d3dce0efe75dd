// The purchase detail's figures add up: "Product Total" is the lines' own sum, and the "Final"
// block shows the freight its grand total holds (taxable + tax - discount + freight), in both
// layouts; against a real HTTP server on loopback.
#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/platform/registry.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/purchases/kit/purchase_list_support.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace tst_purchase_detail_final {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Two lines of two rates (5 000 at 12 %, 5 250 at 18 %: 10 250 taxable, 1 545 tax), a bill
// discount of 55 and freight of 100: 11 840 in all.
QJsonObject purchaseDoc() {
    // Makes one line and derives its price with tax from the rate: 1250 at 12 % gives 1400, 525 at
    // 18 % gives 619.50. These are the prices that the "Product Total" checked below is built on.
    auto line = [](const QString& id, const QString& name, double qty, double exc, double rate) {
        return QJsonObject{{"_id", id},
                           {"qty", qty},
                           {"unit_price_exc_tax", exc},
                           {"unit_price_inc_tax", exc * (1 + rate / 100)},
                           {"product", QJsonObject{{"name", name}, {"sku", id.toUpper()}}}};
    };
    // The document's totals are written out and not computed from the lines, so the page is tested
    // on figures that agree: 10250 + 1545 - 55 + 100 = 11840.
    return {{"_id", "pu-1"},
            {"voucherNo", "PU-0042"},
            {"isPurchaseReturn", false},
            {"isPaid", false},
            {"paymentStatus", "due"},
            {"type", "Purchase"},
            {"purchaseDate", "2026-12-10T05:30:00Z"},
            {"supplier", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Wholesale"}}},
            {"taxableValue", 10250},
            {"taxValue", 1545},
            {"discount", 55},
            {"freightCharges", 100},
            {"finalTotal", 11840},
            {"dueAmount", 11840},
            {"itemLines",
             QJsonArray{line("l-1", "Basmati Rice 25 kg", 4, 1250, 12), line("l-2", "Steel Tiffin", 10, 525, 18)}}};
}

}  // namespace

class TestPurchaseDetailFinal : public QObject, test::purchase_lists::ListFixture {
    Q_OBJECT

public:
    TestPurchaseDetailFinal() : ListFixture("/purchase/single") {}

private Q_SLOTS:
    // Two decimals are set after begin() because the amounts are compared as texts such as
    // "100.00".
    void init() {
        begin();
        session->decimal.set(2);
    }
    void cleanup() { end(); }

    void finalBlockAddsUp_data() {
        // The two widths lie on either side of the 768 at which the test expects the large layout
        // to begin.
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(420, 800);
    }
    void finalBlockAddsUp() {
        QFETCH(QSize, size);
        const QJsonObject doc = purchaseDoc();
        server->on("/purchase/single", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", doc}}));
        test::HostWindow window;
        // The program's own route table is used, so the real detail page is built and registers
        // its controller.
        QVERIFY(window.open(QStringLiteral("detail"), size, &AppPages::table()));
        auto task = window.nav()->pushNamed(QStringLiteral("/purchase-detail"), QVariantList{QStringLiteral("pu-1")});
        Q_UNUSED(task);
        PurchaseDetailController* c = nullptr;
        // The controller exists once the page has been built, so the null check has to come before
        // its data is read. Waiting for the id as well keeps an idle controller without data from
        // passing.
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<PurchaseDetailController>()) != nullptr &&
                    c->purchaseData().id.value_or(QString()) == QLatin1String("pu-1") && !c->isLoading());
        QWidget* root = window.host();
        if (size.width() >= 768) {
            QTRY_VERIFY(test::shown<QWidget>(root, "table:Final"));
            QWidget* final = test::shown<QWidget>(root, "table:Final");
            auto* freight = test::shown<QLabel>(final, "finalFreight");
            QVERIFY(freight);
            QCOMPARE(freight->text(), QStringLiteral("100.00"));
            // 4 x 1400 + 10 x 619.50 = 11795: the lines with their tax, before the discount of 55
            // and the freight of 100 turn it into 11840.
            QCOMPARE(test::shown<QLabel>(root, "productTotalAmount")->text(), QStringLiteral("11795.00"));
            // The label has other text in front of the amount, so the part after the last space is
            // compared.
            QCOMPARE(test::shown<QLabel>(root, "grandTotal")->text().section(QLatin1Char(' '), -1),
                     QStringLiteral("11840.00"));
        } else {
            // The small layout has no "Final" table; the same figures stand in lines found by
            // their names.
            QTRY_VERIFY(test::shown<documents_kit::LineDataWidget>(root, "line:Freight"));
            QCOMPARE(test::shown<documents_kit::LineDataWidget>(root, "line:Freight")->value(),
                     QStringLiteral("100.00"));
            QCOMPARE(test::shown<documents_kit::LineDataWidget>(root, "line:Grand Total")->value(),
                     QStringLiteral("11840.00"));
        }
        // The width is part of the picture's name, so the two layouts do not overwrite each other.
        test::saveSettled(root, QStringLiteral("purchase_detail_final_%1").arg(size.width()));
    }
};

KEMORA_TEST_MAIN(TestPurchaseDetailFinal)
}  // namespace tst_purchase_detail_final

#include "tst_purchase_detail_final.moc"
