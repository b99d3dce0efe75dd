// The project form, the stage-group form and the project detail in the program's own window, signed
// in against the stand-in service (its own process): a project made from a stage group plus a stage
// with its task lines, saved, found in the list, opened by its name, printed to the PDF preview; a
// stage group made through its form. Pictures at 1366 x 768 and 400 x 800 asked (the shell keeps the
// window at least 568 wide).
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/projects/add_project/controllers/add_project_controller.h"
#include "app/modules/projects/add_project_stage_group/controllers/add_project_stage_group_controller.h"
#include "app/modules/projects/kit/controllers/add_project_task_line_controller.h"
#include "app/modules/projects/kit/controllers/project_stage_groups_controller.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/modules/projects/project_detail/controllers/project_detail_controller.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace tst_project_form_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

void pickFirst(PickerCore* picker, const QString& text) {
    QVERIFY(picker);
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), text);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0, 10000);
    picker->choose(0);
}

void chooseItem(CustomDropDownList* list, const QString& text) {
    QVERIFY(list);
    QComboBox* box = list->comboBox();
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
    Q_EMIT box->activated(i);
}

IconButtonV2* titled(QWidget* root, const QString& title) {
    for (IconButtonV2* b : root->findChildren<IconButtonV2*>())
        if (b->isVisible() && b->options().title == title) return b;
    return nullptr;
}

void click(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

int columnOf(const QList<GridColumn>& columns, const QString& key) {
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).key == key) return i;
    return -1;
}

}  // namespace

class TestProjectFormScreens : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("projects_") + name); }
    static void resize(QWidget* window, QSize size) { test::resizeWindow(window, size); }
    static void bothSizes(QWidget* window, const QString& name, const QString& smallView) {
        resize(window, {400, 800});
        if (!smallView.isEmpty()) QTRY_VERIFY(test::shown<QWidget>(window, smallView));
        save(window, name);
        resize(window, {1366, 768});
    }

private Q_SLOTS:
    void projectFromStageGroup() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        auto* list = Registry::instance().findIfRegistered<ProjectsViewController>();
        auto* groups = Registry::instance().findIfRegistered<ProjectStageGroupsController>();
        QVERIFY(list && groups);
        QTRY_COMPARE(groups->stageGroups.size(), 2);

        // The list's "New": the empty form.
        auto open = prog.nav->pushNamed(QStringLiteral("/projects-view"));
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("newProjectButton")));
        click(test::shown<QWidget>(window, QStringLiteral("newProjectButton")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-project"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddProjectLargeScreenView")));
        auto* form = Registry::instance().find<AddProjectController>();
        QTest::keyClicks(test::shown<CustomInputFormField>(window, QStringLiteral("projectName"))->lineEdit(),
                         QStringLiteral("Glass Front"));
        pickFirst(test::shown<PickerCore>(window, QStringLiteral("projectClient")), QStringLiteral("A"));
        QTRY_VERIFY(form->project.value().customer &&
                    !form->project.value().customer->id.value_or(QString()).isEmpty());
        chooseItem(test::shown<CustomDropDownList>(window, QStringLiteral("projectGroup")),
                   QStringLiteral("Interiors"));
        QTest::keyClicks(test::shown<QPlainTextEdit>(window, QStringLiteral("projectDescription")),
                         QStringLiteral("New glass front and door"));
        chooseItem(test::shown<CustomDropDownList>(window, QStringLiteral("projectStatus")), QStringLiteral("Pending"));
        chooseItem(test::shown<CustomDropDownList>(window, QStringLiteral("projectPriority")), QStringLiteral("High"));
        // The amount as typed, its decimals kept (a point used to be dropped: "500.75" became 50075).
        QTest::keyClicks(test::shown<CustomInputFormField>(window, QStringLiteral("projectAgreedFee"))->lineEdit(),
                         QStringLiteral("25x000.7.5"));
        QCOMPARE(form->agreedAmountText.text.value(), QStringLiteral("25000.75"));  // digits and one point
        form->startDateText.setText(QStringLiteral("01-01-2027"));
        form->endDateText.setText(QStringLiteral("31-03-2027"));

        // A stage group: its three stages with their shares and tasks.
        pickFirst(test::shown<PickerCore>(window, QStringLiteral("stageGroupPicker")), QStringLiteral("Standard"));
        QTRY_COMPARE(form->project.value().stages.size(), 3);
        QTRY_COMPARE(
            test::readShown<QWidget>(
                window, QStringLiteral("projectStages"),
                [](QWidget* w) { return w->findChildren<QWidget*>(QStringLiteral("stageRow")).size(); }, qsizetype(-1)),
            3);

        // One more stage from the entry row, with a task made on the task-line page.
        QTRY_VERIFY(
            test::shown<PickerCore>(window, QStringLiteral("entryStage")));  // the row moves to the table drawn anew
        pickFirst(test::shown<PickerCore>(window, QStringLiteral("entryStage")), QStringLiteral("Surv"));
        QTest::keyClicks(test::shown<CustomInputFormField>(window, QStringLiteral("entryPercentage"))->lineEdit(),
                         QStringLiteral("5"));
        click(test::shown<QWidget>(window, QStringLiteral("entryTasksButton")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddTaskLineViewLargeScreen")));
        click(test::shown<QWidget>(window, QStringLiteral("addTaskLineButton")));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = test::shown<QWidget>(window, QStringLiteral("taskDialog"))) != nullptr);
        QTest::keyClicks(test::shown<CustomInputFormField>(dialog, QStringLiteral("taskName"))->lineEdit(),
                         QStringLiteral("Measure the site"));
        QTest::keyClicks(test::shown<CustomInputFormField>(dialog, QStringLiteral("taskCompletion"))->lineEdit(),
                         QStringLiteral("0"));
        chooseItem(test::shown<CustomDropDownList>(dialog, QStringLiteral("taskPriority")), QStringLiteral("Normal"));
        QTest::keyClicks(test::shown<CustomInputFormField>(dialog, QStringLiteral("newCheckListText"))->lineEdit(),
                         QStringLiteral("Tape"));
        click(test::shown<QWidget>(dialog, QStringLiteral("addCheckListButton")));
        save(window, "task_dialog");
        click(titled(dialog, QStringLiteral("Save")));
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("taskDialog")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("projectTaskCard")));
        bothSizes(window, "task_line_page", QStringLiteral("AddTaskLineViewSmallScreen"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("taskLinesSave")));
        click(test::shown<QWidget>(window, QStringLiteral("taskLinesSave")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-project"));
        QTRY_COMPARE(form->entryTasks.value().size(), 1);
        click(test::shown<QWidget>(window, QStringLiteral("addStageButton")));
        QTRY_COMPARE(form->project.value().stages.size(), 4);
        QCOMPARE(form->project.value().stages.last().tasks->first().title, std::optional<QString>("Measure the site"));
        save(window, "form");
        bothSizes(window, "form", QStringLiteral("AddProjectMobileView"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddProjectLargeScreenView")));

        // A start after the end is refused with a message, the form kept.
        form->startDateText.setText(QStringLiteral("01-04-2027"));
        click(test::shown<QWidget>(window, QStringLiteral("saveButton")));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("The start date is after the end date")));
        QCOMPARE(prog.nav->currentName(), QStringLiteral("/add-project"));
        QVERIFY(!toasts.messages().contains(QStringLiteral("Project Created successfully")));
        form->startDateText.setText(QStringLiteral("01-01-2027"));
        click(test::shown<QWidget>(window, QStringLiteral("saveButton")));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Project Created successfully")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/projects-view"));

        // In the list (newest first) after a refresh; its name opens the detail.
        click(test::shown<QWidget>(window, QStringLiteral("refreshButton")));
        QTRY_VERIFY(!list->projects.value().isEmpty() &&
                    list->projects.value().first().name == std::optional<QString>("Glass Front"));
        DataGrid* grid = nullptr;
        QTRY_VERIFY(
            (grid = test::shown<DataGrid>(window)) != nullptr && grid->shown()->rowCount() > 0 &&
            grid->shown()->index(0, columnOf(grid->shown()->columns(), QStringLiteral("name"))).data().toString() ==
                QLatin1String("Glass Front"));
        const int name = columnOf(grid->shown()->columns(), QStringLiteral("name"));
        QTableView* pane = nullptr;
        for (auto p : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* v = grid->view(p);
                v && v->isVisible() && !v->isColumnHidden(name) && v->columnWidth(name) > 0)
                pane = v;
        QVERIFY(pane);
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {},
                          pane->visualRect(grid->shown()->index(0, name)).center());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/project-detail"));
        auto* detail = Registry::instance().find<ProjectDetailController>();
        QTRY_COMPARE(detail->project.value().name, std::optional<QString>("Glass Front"));
        QTRY_VERIFY(!detail->isLoading.value());
        QCOMPARE(detail->project.value().stages.size(), 4);
        QCOMPARE(detail->project.value().group->name, std::optional<QString>("Interiors"));
        QCOMPARE(detail->project.value().agreedFee.value_or(0), 25000.75);  // what was typed is what was kept
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("ProjectDetailLargeScreenV3View")));
        QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("stageEntry")).size() >= 4, true);
        save(window, "detail_new");
        // Its report, to the preview named after the number the service gave it.
        click(test::shown<QWidget>(window, QStringLiteral("printProjectButton")));
        PdfPreviewCommon* newReport = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((newReport = test::shown<PdfPreviewCommon>(window)) != nullptr, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(newReport->pageCount() >= 1 && !newReport->isLoading(), 15000);
        QCOMPARE(newReport->documentName(), QLatin1Char('#') + detail->project.value().projectId.value_or(QString()));
        QVERIFY(newReport->documentName().startsWith(QStringLiteral("#PRJ-")));
        prog.nav->back();
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/project-detail"));

        // The demo's first project: its report's entries and totals, both layouts, then the print.
        prog.nav->back();
        auto showroom =
            prog.nav->pushNamed(QStringLiteral("/project-detail"), QVariantList{QStringLiteral("pr-showroom")});
        Q_UNUSED(showroom);
        QTRY_VERIFY((detail = Registry::instance().findIfRegistered<ProjectDetailController>()) != nullptr);
        QTRY_VERIFY(detail->ledgerEntries.size() >= 3 && !detail->isLoading.value());
        QCOMPARE(detail->totalSalesValue(), 45000.0);
        QCOMPARE(detail->totalReceiptsValue(), 20000.0);
        QCOMPARE(detail->totalPaymentsValue(), 5000.0);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("ProjectDetailLargeScreenV3View")));
        save(window, "detail");
        QList<QWidget*> tabs;
        for (QWidget* tab : window->findChildren<QWidget*>(QStringLiteral("projectDetailTab")))
            if (tab->isVisible()) tabs << tab;
        QCOMPARE(tabs.size(), 5);
        click(tabs.at(1));
        QTRY_COMPARE(detail->selectedTab.value(), 1);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("relatedEntries")));
        save(window, "detail_entries");
        detail->selectedTab.set(0);
        bothSizes(window, "detail", QStringLiteral("ProjectDetailMobileViewV2"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("printProjectButton")));
        click(test::shown<QWidget>(window, QStringLiteral("printProjectButton")));
        PdfPreviewCommon* preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((preview = test::shown<PdfPreviewCommon>(window)) != nullptr, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(preview->pageCount() >= 1 && !preview->isLoading(), 15000);
        QCOMPARE(preview->documentName(), QStringLiteral("#PRJ-101"));
        save(window, "report_preview");
        prog.nav->back();
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/project-detail"));
        QVERIFY(!toasts.messages().contains(QStringLiteral("The project report could not be made")));
    }

    // A stage group through its form: a line needs a chosen stage; the saved group is listed.
    void stageGroupThroughItsForm() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        auto* groups = Registry::instance().findIfRegistered<ProjectStageGroupsController>();
        QVERIFY(groups);
        QTRY_COMPARE(groups->stageGroups.size(), 2);
        auto open = prog.nav->pushNamed(QStringLiteral("/project-stage-groups"));
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("newButton")));
        click(test::shown<QWidget>(window, QStringLiteral("newButton")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-project-stage-group"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddProjectStageGroupLargeScreenView")));
        QTest::keyClicks(test::shown<CustomInputFormField>(window, QStringLiteral("stageGroupName"))->lineEdit(),
                         QStringLiteral("Two Step"));
        // Typed text alone is refused.
        QTest::keyClicks(test::shown<PickerCore>(window, QStringLiteral("entryStage"))->lineEdit(),
                         QStringLiteral("Nothing"));
        QTest::keyClicks(test::shown<CustomInputFormField>(window, QStringLiteral("entryPercentage"))->lineEdit(),
                         QStringLiteral("150"));
        QCOMPARE(test::shown<CustomInputFormField>(window, QStringLiteral("entryPercentage"))->lineEdit()->text(),
                 QStringLiteral("100"));
        click(test::shown<QWidget>(window, QStringLiteral("addStageLine")));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Please project select stage")));
        QCOMPARE(prog.nav->currentName(), QStringLiteral("/add-project-stage-group"));
        test::shown<PickerCore>(window, QStringLiteral("entryStage"))->lineEdit()->clear();
        pickFirst(test::shown<PickerCore>(window, QStringLiteral("entryStage")), QStringLiteral("Desi"));
        QLineEdit* share = test::shown<CustomInputFormField>(window, QStringLiteral("entryPercentage"))->lineEdit();
        share->clear();
        QTest::keyClicks(share, QStringLiteral("40"));
        click(test::shown<QWidget>(window, QStringLiteral("addStageLine")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddTaskLineViewLargeScreen")));
        // An empty list is left by the back arrow on large windows: the line is not added.
        QVERIFY(!test::shown<QWidget>(window, QStringLiteral("taskLinesSave")));
        QVERIFY(prog.nav->goBack());
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddProjectStageGroupLargeScreenView")));
        auto* form = Registry::instance().find<AddProjectStageGroupController>();
        QTRY_COMPARE(form->entryPercentageText.text.value(), QStringLiteral("40"));
        QCOMPARE(form->stageGroup.value().stageLines.size(), 0);
        // Again, with a task this time.
        click(test::shown<QWidget>(window, QStringLiteral("addStageLine")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddTaskLineViewLargeScreen")));
        click(test::shown<QWidget>(window, QStringLiteral("addTaskLineButton")));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = test::shown<QWidget>(window, QStringLiteral("taskDialog"))) != nullptr);
        QTest::keyClicks(test::shown<CustomInputFormField>(dialog, QStringLiteral("taskName"))->lineEdit(),
                         QStringLiteral("Sketch"));
        QTest::keyClicks(test::shown<CustomInputFormField>(dialog, QStringLiteral("taskCompletion"))->lineEdit(),
                         QStringLiteral("50"));
        chooseItem(test::shown<CustomDropDownList>(dialog, QStringLiteral("taskPriority")), QStringLiteral("Low"));
        click(titled(dialog, QStringLiteral("Save")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("taskLinesSave")));
        click(test::shown<QWidget>(window, QStringLiteral("taskLinesSave")));
        QTRY_COMPARE(form->stageGroup.value().stageLines.size(), 1);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("stageRow")));
        // The removal column is headed by an icon, not a glyph of text.
        auto* actionsTitle = test::shown<QLabel>(window, QStringLiteral("stageTableActionsTitle"));
        QVERIFY(actionsTitle && !actionsTitle->pixmap().isNull() && actionsTitle->text().isEmpty());
        save(window, "stage_group_form");
        bothSizes(window, "stage_group_form", QStringLiteral("AddProjectStageGroupSmallScreenView"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddProjectStageGroupLargeScreenView")));
        click(test::shown<QWidget>(window, QStringLiteral("saveButton")));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Project Stage Group Added Successfully")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/project-stage-groups"));
        QTRY_COMPARE(groups->stageGroups.size(), 3);
        QCOMPARE(groups->stageGroups.value().last().stageLines.first().tasks.first().title,
                 std::optional<QString>("Sketch"));
    }
};

KEMORA_TEST_MAIN(TestProjectFormScreens)

}  // namespace tst_project_form_screens

#include "tst_project_form_screens.moc"
