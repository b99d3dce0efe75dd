// Every repair master page in the program's own window, signed in against the stand-in service (its
// own process), and the panels and quick-add forms over them, grabbed at 1366 × 768 and 400 × 800.
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "tests/app/modules/repairs/kit/repair_master_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_repair_master_pages {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::repair_master_window;

class TestRepairMasterPages : public test::repair_master_window::RepairMasterWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // Every master page, and the panels and forms over them, at both sizes.
    void everyMasterPage() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;

        // ---- every master page, both sizes ----
        struct Page {
            const char* route;
            const char* shows;  // an object the loaded page shows
            const char* slug;
        };
        const Page pages[] = {{"/repair-complaints", "RepairComplaintsLargeViewGrid", "complaints"},
                              {"/repair-conditions", "RepairConditionsLargeViewGrid", "conditions"},
                              {"/repair-check-list", "RepairCheckListLargeViewGrid", "check_list_page"},
                              {"/repair-status", "statusColourDot", "status"},
                              {"/repair-accessories", "RepairAccessoriesLargeViewGrid", "accessories"},
                              {"/repair-devices", "deviceCard", "devices"},
                              {"/repair-device-models", "RepairDeviceModelsLargeViewGrid", "device_models"}};
        // The shell holds the program's window wider than 400, so the narrow pages stand in a window
        // of their own on the same session (the program's navigator gives way to its own meanwhile).
        HostWindow narrow;
        for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            if (size.width() < 768) {
                QVERIFY(narrow.open({}, size, &AppPages::table()));
                window = narrow.host();
                nav = narrow.nav();
            }
            for (const Page& p : pages) {
                fire(nav->pushNamed(QString::fromLatin1(p.route)));
                QTRY_COMPARE(nav->currentName(), QString::fromLatin1(p.route));
                QTRY_VERIFY_WITH_TIMEOUT(shown(nav->currentWidget(), QString::fromLatin1(p.shows)), 10000);
                if (auto* g = shown<ListGrid>(nav->currentWidget(), QString::fromLatin1(p.shows)))
                    QTRY_VERIFY2_WITH_TIMEOUT(g->grid() && g->grid()->shown()->shownCount() > 0, p.route, 10000);
                if (size.width() >= 768 && QLatin1String(p.route) == QLatin1String("/repair-status")) {
                    auto* head = shown<QLabel>(nav->currentWidget(), QStringLiteral("actionsHead"));
                    QVERIFY(head && head->text().isEmpty() && !head->pixmap().isNull());  // an icon heads it
                }
                if (QLatin1String(p.route) == QLatin1String("/repair-status")) {
                    // While the statuses load, a progress indicator stands in for the table or cards.
                    auto* st = Registry::instance().find<RepairStatusController>();
                    st->isLoading.set(true);
                    QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("statusLoading")));
                    QVERIFY(!shown<CustomLoading>(nav->currentWidget()));
                    st->isLoading.set(false);
                    QTRY_VERIFY(shown(nav->currentWidget(), QString::fromLatin1(p.shows)));
                }
                save(window, QString::fromLatin1(p.slug));
                QVERIFY(nav->back());
            }
        }

        // ---- the panels and forms over their pages ----
        const struct Opening {
            const char* route;
            const char* button;
            const char* shows;
            const char* slug;
        } openings[] = {{"/repair-status", "addNewButton", "statusPanel", "status_panel"},
                        {"/repair-complaints", "addNewButton", "suggestionDialog", "complaint_dialog"},
                        {"/repair-accessories", "addNewButton", "accessoriesPanel", "accessories_panel"},
                        {"/repair-devices", "addNewButton", "addDeviceForm", "device_form"},
                        {"/repair-device-models", "addNewButton", "addModelForm", "model_form"},
                        {"/repair-device-models", "importButton", "importPanel", "import_panel"},
                        {"/repair-device-models", "filterButton", "modelFilterPanel", "filter_panel"}};
        narrow.close();
        Navigator::setInstance(prog.nav);
        window = prog.window;
        nav = prog.nav;
        for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            if (size.width() < 768) {
                QVERIFY(narrow.open({}, size, &AppPages::table()));
                window = narrow.host();
                nav = narrow.nav();
            }
            for (const Opening& o : openings) {
                fire(nav->pushNamed(QString::fromLatin1(o.route)));
                QTRY_COMPARE(nav->currentName(), QString::fromLatin1(o.route));
                QWidget* button = nullptr;
                const QString buttonName =
                    QString::fromLatin1(o.button) == QLatin1String("addNewButton") && size.width() < 768
                        ? QStringLiteral("addNewFab")
                        : QString::fromLatin1(o.button);
                QTRY_VERIFY((button = shown(nav->currentWidget(), buttonName)) != nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
                QTRY_VERIFY(shown(window, QString::fromLatin1(o.shows)));
                if (QString::fromLatin1(o.shows) == QLatin1String("suggestionDialog")) {
                    // The centred dialog's header bar holds its title; the narrow sheet has none.
                    auto* header = shown<QLabel>(window, QStringLiteral("suggestionDialogHeader"));
                    QCOMPARE(header != nullptr, size.width() >= 768);
                    if (header) QCOMPARE(header->text(), QStringLiteral("Add Complaint"));
                }
                if (QString::fromLatin1(o.shows) == QLatin1String("accessoriesPanel")) {
                    // "SN Required" is a switch row; "Enable" only when editing.
                    QVERIFY(shown<CustomSwitch>(window, QStringLiteral("snRequired")));
                    QVERIFY(!shown(window, QStringLiteral("accessoryEnable")));
                }
                if (QString::fromLatin1(o.shows) == QLatin1String("importPanel"))  // no file yet: icon and button
                    QVERIFY(shown(window, QStringLiteral("importFileIcon")) &&
                            shown(window, QStringLiteral("selectImportFile")));
                save(window, QString::fromLatin1(o.slug));
                QVERIFY(nav->back());  // the dialog
                QTRY_COMPARE(nav->currentName(), QString::fromLatin1(o.route));
                QVERIFY(nav->back());
            }
        }
        narrow.close();
        Navigator::setInstance(prog.nav);
    }
};

KEMORA_TEST_MAIN(TestRepairMasterPages)
}  // namespace tst_repair_master_pages

#include "tst_repair_master_pages.moc"
