// The manufacturing area's start against a real HTTP server: it loads both lists.
#include "app/modules/manufacturing/manufacturing_model/controllers/manufacturing_model_controller.h"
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

namespace tst_manufacturing_model_lists {

using namespace kemora;
using namespace kemora::test::manufacturing;

class TestManufacturingModelLists : public test::manufacturing::ManufacturingTest {
    Q_OBJECT

private Q_SLOTS:
    // Opening the area loads both lists at once, whichever tab shows; a fresh opening is on the vouchers.
    void areaLoadsBothLists() {
        Registry& r = Registry::instance();
        {
            Registry::BindingScope page(5);
            r.lazyPut<ManufacturingModelController>();
            r.lazyPut<ProductionVouchersController>();
            r.lazyPut<BomController>();
        }
        auto* area = r.find<ManufacturingModelController>();
        QCOMPARE(area->tabIndex.value(), int(ManufacturingModelController::vouchers));
        QTRY_COMPARE(server->requestsTo("/manufacturing/voucher/get/all").size(), 1);
        QTRY_COMPARE(server->requestsTo("/manufacturing/bom/get/all").size(), 1);
        // Leaving the area releases all three.
        r.releaseOwner(5);
        QVERIFY(!r.isRegistered<BomController>() && !r.isRegistered<ProductionVouchersController>());
    }
};

KEMORA_TEST_MAIN(TestManufacturingModelLists)
}  // namespace tst_manufacturing_model_lists

#include "tst_manufacturing_model_lists.moc"
