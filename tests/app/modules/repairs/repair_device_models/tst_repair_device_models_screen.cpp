// The repair device models in the program's own window, signed in against the stand-in service (its
// own process): three rows ticked show "Selected : 3" and open the batch panel; a reload clears the
// selection; a load shows its progress indicator in place of the grid.
#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"
#include "tests/app/modules/repairs/kit/repair_master_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_repair_device_models_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::repair_master_window;

class TestRepairDeviceModelsScreen : public test::repair_master_window::RepairMasterWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // Three model rows ticked, the batch panel, and the selection cleared by a reload.
    void deviceModelsSelected() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;
        ListGrid* list = nullptr;

        // ---- three model rows ticked: "Selected : 3", and the batch panel opens for them ----
        fire(nav->pushNamed(QStringLiteral("/repair-device-models")));
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairDeviceModelsLargeViewGrid"))) != nullptr &&
                    list->grid() && list->grid()->shown()->shownCount() == 3);
        for (const GridRow& r : list->grid()->shown()->shownRows()) list->grid()->model()->setChecked(r.id, true);
        QTRY_COMPARE(list->grid()->footerText(QStringLiteral("sn")), QStringLiteral("Selected : 3"));
        auto* models = Registry::instance().find<RepairDeviceModelsController>();
        QCOMPARE(models->selectedIds.size(), 3);
        QTest::mouseClick(shown(window, QStringLiteral("batchUpdateButton")), Qt::LeftButton);
        QTRY_VERIFY(shown(window, QStringLiteral("batchUpdatePanel")));
        save(window, QStringLiteral("batch_panel"));
        QVERIFY(nav->back());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-device-models"));
        // A reload clears the selection: no ticks, "Selected : 0", nothing for a batch update.
        QVERIFY(test::await(models->getModelsHandler(false)));
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairDeviceModelsLargeViewGrid"))) != nullptr &&
                    list->grid() && list->grid()->shown()->shownCount() == 3);
        QTRY_COMPARE(list->grid()->footerText(QStringLiteral("sn")), QStringLiteral("Selected : 0"));
        QVERIFY(list->grid()->model()->checkedIds().isEmpty());
        QVERIFY(models->selectedIds.isEmpty());
        save(window, QStringLiteral("models_reloaded"));
        // While the models load, a centred progress indicator stands in for the grid (no loading card).
        models->isLoading.set(true);
        QTRY_VERIFY(shown(window, QStringLiteral("gridLoadingSpinner")));
        QVERIFY(!shown<ListGrid>(window, QStringLiteral("RepairDeviceModelsLargeViewGrid"))->grid());
        models->isLoading.set(false);
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairDeviceModelsLargeViewGrid"))) != nullptr &&
                    list->grid() && !shown(window, QStringLiteral("gridLoadingSpinner")));
        QVERIFY(nav->back());
    }
};

KEMORA_TEST_MAIN(TestRepairDeviceModelsScreen)
}  // namespace tst_repair_device_models_screen

#include "tst_repair_device_models_screen.moc"
