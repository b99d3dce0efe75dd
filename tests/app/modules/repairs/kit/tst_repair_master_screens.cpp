// The repair masters in the program's own window, signed in against the stand-in service (its own
// process): a check list added on "/repair-check-list" shows in its grid; every master page, and the
// panels and quick-add forms over them, grabbed at 1366 × 768 and 400 × 800.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"
#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/placeholders.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_repair_master_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

// Reads one column of the visible rows as text, top to bottom. A null list, or a list whose grid
// is not there yet, gives an empty result, so the tests can poll this while a page is still
// loading. The column's position is looked up by key on every call, so the tests do not depend on
// the column order.
QStringList shownColumn(ListGrid* list, const QString& key) {
    QStringList out;
    DataGrid* g = list ? list->grid() : nullptr;
    if (!g) return out;
    const int at = columnIndex(g->model()->columns(), key);
    for (const GridRow& r : g->shown()->shownRows()) out << r.cells.value(at).toString();
    return out;
}

}  // namespace

class TestRepairMasterScreens : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // Puts one prefix on every image name, so "check_list" is saved as "repair_master_check_list".
    static void save(QWidget* w, const QString& name) { saveSettled(w, QStringLiteral("repair_master_") + name); }

private Q_SLOTS:
    // QtTest runs this once before the test slots and skips them when it fails, so
    // `m_standin.base()` is read only after a successful start.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    // One signed-in session walks through all the steps. Each section pops the page it pushed, so
    // the next one starts from the same place in the navigator. A failed check made directly in
    // this slot returns at once, and the later sections do not run.
    void mastersInTheWindow() {
        SignedInProgram prog(m_standin.base());
        // A failed check inside the fixture's constructor returns from the constructor only. The
        // failure has to be asked for here, before `prog.window` and `prog.nav` are used.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;

        // ---- a check list added through its panel shows in the grid ----
        fire(nav->pushNamed(QStringLiteral("/repair-check-list")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-check-list"));
        ListGrid* list = nullptr;
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairCheckListLargeViewGrid"))) != nullptr);
        // The list widget can be found before its rows are in, so the rows are polled separately,
        // for up to 10 seconds. The comparison covers order as well as content.
        QTRY_COMPARE_WITH_TIMEOUT(shownColumn(list, QStringLiteral("name")),
                                  (QStringList{"Phone intake", "Laptop intake"}), 10000);
        // A check list's lines appear in one cell, joined by commas without spaces. The check on
        // the added list below relies on the same form.
        QCOMPARE(shownColumn(list, QStringLiteral("list")).first(), QStringLiteral("Screen,Battery,Camera"));
        save(window, QStringLiteral("check_list"));
        {
            // The check list's "Add New" is outlined in the primary colour, its words in it too.
            auto* add = shown<IconButtonV2>(window, QStringLiteral("addNewButton"));
            QVERIFY(add && add->options().showBorder);
            // `titleColor` is an optional, so the expected colour is wrapped to give both sides
            // the same type. A button with no title colour set fails here.
            QCOMPARE(add->options().titleColor, std::optional<QColor>(ThemeHelper::primaryColor()));
        }
        QTest::mouseClick(shown(window, QStringLiteral("addNewButton")), Qt::LeftButton);
        QLineEdit* name = nullptr;
        QTRY_VERIFY((name = shown<QLineEdit>(window, QStringLiteral("checkListName"))) != nullptr);
        QTest::keyClicks(name, QStringLiteral("Tablet intake"));
        QLineEdit* line = shown<QLineEdit>(window, QStringLiteral("checkLineEntry"));
        QVERIFY(line);
        // The test never clears the entry field between the two lines. The form has to empty it
        // after each add, or the second line would be typed onto the first as "GlassPort" and the
        // "Glass,Port" check below would fail.
        for (const char* text : {"Glass", "Port"}) {
            QTest::keyClicks(line, QString::fromLatin1(text));
            QTest::mouseClick(shown(window, QStringLiteral("checkLineEntryAdd")), Qt::LeftButton);
        }
        // Chips are counted by their labels, so two lines must give exactly two. A second QLabel
        // inside a chip would change this count.
        QTRY_COMPARE(shown(window, QStringLiteral("checkChips"))->findChildren<QLabel*>().size(), 2);
        save(window, QStringLiteral("check_list_panel"));
        QWidget* panel = shown(window, QStringLiteral("checkListPanel"));
        QVERIFY(panel);
        QAbstractButton* saveButton = nullptr;
        // The button is found by its visible text within the panel, so a "Save" elsewhere in the
        // window cannot be picked up.
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Save")) saveButton = b;
        QVERIFY(saveButton);
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QTRY_VERIFY(!shown(window, QStringLiteral("checkListPanel")));
        // The list is looked up afresh on each try, since the pointer from before the save may
        // belong to a widget that has been replaced. The `&&` keeps the rows from being read until
        // the list is found.
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairCheckListLargeViewGrid"))) != nullptr &&
                    shownColumn(list, QStringLiteral("name")).contains(QStringLiteral("Tablet intake")));
        QVERIFY(shownColumn(list, QStringLiteral("list")).contains(QStringLiteral("Glass,Port")));
        // The session's list, which the device model screens read, has it too.
        QCOMPARE(Registry::instance().find<RepairCheckListController>()->checkList.size(), 3);
        save(window, QStringLiteral("check_list_added"));
        QVERIFY(nav->back());

        // ---- "Cancel" after typing asks first; "No" keeps the text, "Yes" closes it: nothing sent ----
        fire(nav->pushNamed(QStringLiteral("/repair-complaints")));
        // All three rows must be in before the names are copied. A copy taken during loading would
        // be too short and would fail the comparison after "Yes".
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairComplaintsLargeViewGrid"))) != nullptr &&
                    shownColumn(list, QStringLiteral("name")).size() == 3);
        const QStringList complaints = shownColumn(list, QStringLiteral("name"));
        QTest::mouseClick(shown(window, QStringLiteral("addNewButton")), Qt::LeftButton);
        QLineEdit* field = nullptr;
        QTRY_VERIFY((field = shown<QLineEdit>(window, QStringLiteral("suggestionField"))) != nullptr);
        QTest::keyClicks(field, QStringLiteral("Water damage"));
        // Waits for a visible button with the given text on the topmost widget, checks that the
        // question is displayed there too, and only then clicks. Without the label check, a button
        // that merely had the same words would pass.
        const auto answer = [&](const QString& text) {
            QAbstractButton* button = nullptr;
            // The search sits in a lambda called on the spot, which makes it a single expression
            // that QTRY_VERIFY can evaluate again on every try.
            QTRY_VERIFY((button = [&]() -> QAbstractButton* {
                            for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
                                if (b->isVisible() && b->text() == text) return b;
                            return nullptr;
                        }()) != nullptr);
            bool asked = false;
            for (QLabel* l : nav->currentWidget()->findChildren<QLabel*>())
                asked = asked || (l->isVisible() && l->text() == QLatin1String("All unsaved data will be cleared"));
            QVERIFY2(asked, "the typed complaint went unasked");
            QTest::mouseClick(button, Qt::LeftButton);
        };
        QTest::mouseClick(shown(window, QStringLiteral("cancelButton")), Qt::LeftButton);
        answer(QStringLiteral("No"));
        // Compares the widget itself, not just its text: after "No" the very same field must still
        // be there, so the dialog stayed open and was not rebuilt.
        QTRY_COMPARE(shown<QLineEdit>(window, QStringLiteral("suggestionField")), field);
        QCOMPARE(field->text(), QStringLiteral("Water damage"));
        QTest::mouseClick(shown(window, QStringLiteral("cancelButton")), Qt::LeftButton);
        answer(QStringLiteral("Yes"));
        QTRY_VERIFY(!shown(window, QStringLiteral("suggestionDialog")));
        // "Yes" must take away both the question and the complaint dialog, yet leave the page
        // beneath them in place.
        QVERIFY(!nav->isDialogOnTop());
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-complaints"));
        // Events still in the queue are handled first, so that a grid change they cause would be
        // visible to the comparison below.
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(shownColumn(shown<ListGrid>(window, QStringLiteral("RepairComplaintsLargeViewGrid")),
                             QStringLiteral("name")),
                 complaints);
        QVERIFY(nav->back());

        // ---- three model rows ticked: "Selected : 3", and the batch panel opens for them ----
        fire(nav->pushNamed(QStringLiteral("/repair-device-models")));
        // `list->grid()` is tested before it is used because a list can be on screen without a
        // grid, as the loading check further down shows.
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairDeviceModelsLargeViewGrid"))) != nullptr &&
                    list->grid() && list->grid()->shown()->shownCount() == 3);
        // Rows are ticked through the model by id, not by clicking. The footer and the
        // controller's `selectedIds` must both follow from the model alone.
        for (const GridRow& r : list->grid()->shown()->shownRows()) list->grid()->model()->setChecked(r.id, true);
        // The footer is polled first, which gives the ticks time to spread. The controller's count
        // is then compared once, without waiting.
        QTRY_COMPARE(list->grid()->footerText(QStringLiteral("sn")), QStringLiteral("Selected : 3"));
        auto* models = Registry::instance().find<RepairDeviceModelsController>();
        QCOMPARE(models->selectedIds.size(), 3);
        QTest::mouseClick(shown(window, QStringLiteral("batchUpdateButton")), Qt::LeftButton);
        QTRY_VERIFY(shown(window, QStringLiteral("batchUpdatePanel")));
        save(window, QStringLiteral("batch_panel"));
        QVERIFY(nav->back());
        // Going back from the open batch panel must close only the panel. Had the page been popped
        // as well, the name would differ.
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-device-models"));
        // A reload clears the selection: no ticks, "Selected : 0", nothing for a batch update.
        QVERIFY(test::await(models->getModelsHandler(false)));
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairDeviceModelsLargeViewGrid"))) != nullptr &&
                    list->grid() && list->grid()->shown()->shownCount() == 3);
        QTRY_COMPARE(list->grid()->footerText(QStringLiteral("sn")), QStringLiteral("Selected : 0"));
        // The selection is held in the footer, the grid model and the controller. All three must
        // be empty, or a batch update could still act on rows that no longer look ticked.
        QVERIFY(list->grid()->model()->checkedIds().isEmpty());
        QVERIFY(models->selectedIds.isEmpty());
        save(window, QStringLiteral("models_reloaded"));
        // While the models load, a centred progress indicator stands in for the grid (no loading card).
        models->isLoading.set(true);
        // The flag is set by hand with no request running, so the loading state lasts until the
        // test ends it and cannot pass too quickly to be seen.
        QTRY_VERIFY(shown(window, QStringLiteral("gridLoadingSpinner")));
        // The ListGrid itself stays on screen while loading and only its inner grid is gone, so
        // `grid()` must be checked for null wherever a load may be under way.
        QVERIFY(!shown<ListGrid>(window, QStringLiteral("RepairDeviceModelsLargeViewGrid"))->grid());
        models->isLoading.set(false);
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairDeviceModelsLargeViewGrid"))) != nullptr &&
                    list->grid() && !shown(window, QStringLiteral("gridLoadingSpinner")));
        QVERIFY(nav->back());

        // ---- every master page, both sizes ----
        struct Page {
            // Pushed as the route, compared with the navigator's current name, and used as the
            // failure message when a grid stays empty.
            const char* route;
            const char* shows;  // an object the loaded page shows
            const char* slug;
        };
        // The slug "check_list_page" differs from the "check_list" grabbed earlier, so the two
        // images keep separate names.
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
        // The wide pass comes first, in the program's window. At 400 both `window` and `nav`
        // switch to the narrow host; they must change together, or pages would be pushed in one
        // window and grabbed in the other.
        for (const QSize size : {QSize(1366, 768), QSize(400, 800)}) {
            if (size.width() < 768) {
                QVERIFY(narrow.open({}, size, &AppPages::table()));
                window = narrow.host();
                nav = narrow.nav();
            }
            for (const Page& p : pages) {
                fire(nav->pushNamed(QString::fromLatin1(p.route)));
                QTRY_COMPARE(nav->currentName(), QString::fromLatin1(p.route));
                // The search covers the page on top, not the whole window, so an object of the
                // same name elsewhere in the window cannot satisfy it.
                QTRY_VERIFY_WITH_TIMEOUT(shown(nav->currentWidget(), QString::fromLatin1(p.shows)), 10000);
                // The typed lookup gives null when the named object is not a ListGrid, and the row
                // check is then skipped. For a grid, the image must wait for at least one row.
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
                    // The content has to be back before the grab below, or the image would show
                    // the progress indicator.
                    QTRY_VERIFY(shown(nav->currentWidget(), QString::fromLatin1(p.shows)));
                }
                save(window, QString::fromLatin1(p.slug));
                QVERIFY(nav->back());
            }
        }

        // ---- the panels and forms over their pages ----
        const struct Opening {
            const char* route;
            // The button's name in the wide layout. The narrow pass swaps "addNewButton" for
            // another name.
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
        // `window` and `nav` still point into the narrow host after the loop above. Closing it
        // means handing the navigator role back to the program and resetting both pointers before
        // the wide pass begins.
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
                // Only "addNewButton" has a different name below 768, where it becomes
                // "addNewFab". "importButton" and "filterButton" are looked up under the same name
                // at both sizes.
                const QString buttonName =
                    QString::fromLatin1(o.button) == QLatin1String("addNewButton") && size.width() < 768
                        ? QStringLiteral("addNewFab")
                        : QString::fromLatin1(o.button);
                QTRY_VERIFY((button = shown(nav->currentWidget(), buttonName)) != nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
                // The opener is searched for in the page, but what it opens is searched for in the
                // whole window, because it lies over the page.
                QTRY_VERIFY(shown(window, QString::fromLatin1(o.shows)));
                if (QString::fromLatin1(o.shows) == QLatin1String("suggestionDialog")) {
                    // The centred dialog's header bar holds its title; the narrow sheet has none.
                    auto* header = shown<QLabel>(window, QStringLiteral("suggestionDialogHeader"));
                    // Checks both directions: at 1366 the header must exist, and at 400 it must
                    // not.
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
                // Two steps back are needed, one for the panel and one for the page. Waiting for
                // the page's name in between makes sure the second step does not start until the
                // page is current again.
                QTRY_COMPARE(nav->currentName(), QString::fromLatin1(o.route));
                QVERIFY(nav->back());
            }
        }

        // ---- the narrow complaint sheet closes by a tap above it and by a swipe down ----
        fire(nav->pushNamed(QStringLiteral("/repair-complaints")));
        // This section uses the narrow window and navigator left by the last pass of the loop, so
        // it has to stay before `narrow.close()`.
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-complaints"));
        // Opens the sheet from the floating button and returns it, or null when the button or the
        // sheet does not appear. The caller checks the result.
        const auto openSheet = [&]() -> QWidget* {
            QWidget* fab = nullptr;
            // QTRY_VERIFY leaves its function with a bare `return`, which does not compile in a
            // lambda that returns a pointer. The inner lambda returns nothing, so the macro can be
            // used there, and the null check after it handles a failure.
            [&] { QTRY_VERIFY((fab = shown(nav->currentWidget(), QStringLiteral("addNewFab"))) != nullptr); }();
            if (!fab) return nullptr;
            QTest::mouseClick(fab, Qt::LeftButton);
            QWidget* sheet = nullptr;
            [&] { QTRY_VERIFY((sheet = shown(window, QStringLiteral("suggestionDialog"))) != nullptr); }();
            return sheet;
        };
        QWidget* sheet = openSheet();
        QVERIFY(sheet);
        // The tap below lands at y = 20. With the sheet's top edge more than 40 pixels down, that
        // point is certain to be above the sheet.
        QVERIFY(sheet->mapTo(window, QPoint(0, 0)).y() > 40);  // the scrim shows above it
        // The click goes to the native window, so Qt itself works out which widget lies under the
        // point. In a window 400 wide that point is (200, 20).
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(window->width() / 2, 20));
        QTRY_VERIFY(!shown(window, QStringLiteral("suggestionDialog")));
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-complaints"));
        sheet = openSheet();
        QVERIFY(sheet);
        QWidget* handle = shown(window, QStringLiteral("dragHandle"));
        QVERIFY(handle);
        // The mouse events below go to the window, so the handle's centre is converted to window
        // coordinates.
        const QPoint from = handle->mapTo(window, handle->rect().center());
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
        // The swipe needs movement while the button is held: the pointer passes 60 pixels below
        // the start and is released 150 below it. A press and release alone would include no drag
        // step.
        QTest::mouseMove(window->windowHandle(), from + QPoint(0, 60));
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, from + QPoint(0, 150));
        QTRY_VERIFY(!shown(window, QStringLiteral("suggestionDialog")));
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-complaints"));
        QVERIFY(nav->back());
        narrow.close();
        // `prog` lives until the slot ends, so its navigator is made the current one again before
        // it is torn down.
        Navigator::setInstance(prog.nav);
    }
};

KEMORA_TEST_MAIN(TestRepairMasterScreens)
}  // namespace tst_repair_master_screens
#include "tst_repair_master_screens.moc"
