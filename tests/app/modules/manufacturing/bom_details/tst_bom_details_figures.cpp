// The bill of materials details without a window: its figures.
#include "app/modules/manufacturing/bom_details/controllers/bom_details_controller.h"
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

namespace tst_bom_details_figures {

using namespace kemora;
using namespace kemora::test::manufacturing;

class TestBomDetailsFigures : public test::manufacturing::ManufacturingTest {
    Q_OBJECT

private Q_SLOTS:
    // The details show the record as handed over.
    void detailsFigures() {
        BillOfMaterialModel b;
        b.outQty = 2.5;
        bill_of_material_model::BomProductLine line;
        line.quantity = 3.0;
        b.rawMaterials = {line};
        BomDetailsController c;
        // The record is the one entry of the argument list, wrapped in a QVariant. It is read back
        // on the next line, so the controller has to take it before setArguments returns.
        c.setArguments(QVariantList{QVariant::fromValue(b)});
        QCOMPARE(QString::number(*c.bom.value().outQty, 'f', 2), QStringLiteral("2.50"));
        QCOMPARE(plainQuantity(c.bom.value().rawMaterials.at(0).quantity), QStringLiteral("3.0"));
        // byproducts was left empty: the total of no lines is 0, still written with one decimal.
        QCOMPARE(plainQuantity(totalQuantity(c.bom.value().byproducts)), QStringLiteral("0.0"));
        QCOMPARE(plainQuantity(0.5), QStringLiteral("0.5"));
        // A quantity that is absent gives empty text, so it can be told from a quantity of 0,
        // which reads 0.0.
        QCOMPARE(plainQuantity(std::nullopt), QString());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc file has to be included after the namespace
// closes.
KEMORA_TEST_MAIN(TestBomDetailsFigures)
}  // namespace tst_bom_details_figures

#include "tst_bom_details_figures.moc"
