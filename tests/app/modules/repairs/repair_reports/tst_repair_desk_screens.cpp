// The repair desk ("/repairs") in the program's own window, signed in against the stand-in service
// (its own process): the job sheet cards of a tab, another tab, a job sheet kept on "No" and deleted
// on "Yes" from its card (gone from the desk and from the service), and the settings menu opening a
// master page; grabbed at 1366 × 768 and 400 × 800.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/repair_reports/controllers/repair_reports_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/placeholders.h"
#include "tests/support/host_window.h"
#include "tests/support/picker_choice.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <functional>

namespace tst_repair_desk_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

// The shown grid of job sheet cards (it builds only the cards in view).
LazyCardGrid* shownGrid(QWidget* root) {
    for (auto* grid : root->findChildren<LazyCardGrid*>(QStringLiteral("jobSheetCards")))
        if (grid->isVisible()) return grid;
    return nullptr;
}

// Every card of the page, reached by scrolling the grid from its top: `visit` sees each built card
// until it returns true (the grid left where that card is in view).
void walkCards(QWidget* root, const std::function<bool(QWidget*)>& visit) {
    LazyCardGrid* grid = shownGrid(root);
    if (!grid) return;
    QScrollBar* bar = grid->verticalScrollBar();
    bar->setValue(0);
    for (;;) {
        for (int i : grid->builtIndexes())
            if (visit(grid->card(i))) return;
        if (bar->value() >= bar->maximum()) return;
        bar->setValue(bar->value() + std::max(1, grid->viewport()->height()));
    }
}

QStringList shownNumbers(QWidget* root) {
    QSet<QString> seen;
    walkCards(root, [&seen](QWidget* card) {
        if (auto* l = card->findChild<QLabel*>(QStringLiteral("jobSheetNo"))) seen.insert(l->text().trimmed());
        return false;
    });
    QStringList out = seen.values();
    out.sort();
    return out;
}

QWidget* cardOf(QWidget* root, const QString& id) {
    QWidget* found = nullptr;
    walkCards(root, [&found, &id](QWidget* card) {
        if (card->property("jobSheetId").toString() == id) found = card;
        return found != nullptr;
    });
    return found;
}

QAbstractButton* shownButton(QWidget* root, const QString& objectName, const QString& text = {}) {
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>(objectName))
        if (b->isVisible() && (text.isEmpty() || b->text() == text)) return b;
    return nullptr;
}

}  // namespace

class TestRepairDeskScreens : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) { saveSettled(w, QStringLiteral("repair_desk_") + name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void deskInTheWindow() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;

        // ---- the top bar's door, the first tab ("In Progress": the demo's five such job sheets) ----
        QAbstractButton* repair = nullptr;
        QTRY_VERIFY((repair = shownButton(window, QStringLiteral("repairButton"))) != nullptr);
        QTest::mouseClick(repair, Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));
        auto* c = Registry::instance().find<RepairsController>();
        QVERIFY(c);

        // ---- the dashboard it opens on: the demo's four statuses, their shares, the servicers ----
        QTRY_COMPARE_WITH_TIMEOUT(window->findChildren<QWidget*>(QStringLiteral("repairStatusCard")).size(), 4, 10000);
        QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("repairPieChart")));
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("repairLineChart")));
        QStringList servicers;
        for (QLabel* l : window->findChildren<QLabel*>(QStringLiteral("servicerName"))) servicers << l->text();
        QCOMPARE(servicers, QStringList{"Ravi Kumar"});
        // The pie's title: the business's word for a status, then " Wise".
        QLabel* pieTitle = nullptr;
        QTRY_VERIFY((pieTitle = test::shown<QLabel>(window, QStringLiteral("pieTitle"))) != nullptr);
        QVERIFY(!c->getStatusLabel().isEmpty());
        QCOMPARE(pieTitle->text(), c->getStatusLabel() + QStringLiteral(" Wise"));
        save(window, QStringLiteral("dashboard"));
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuJobSheets")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(window),
                                  (QStringList{"Job No: JS-101", "Job No: JS-104", "Job No: JS-106", "Job No: JS-107",
                                               "Job No: JS-110", "Job No: JS-112"}),
                                  10000);
        QCOMPARE(c->totalDocs.value(), 6);
        save(window, QStringLiteral("in_progress"));

        // ---- another tab: "Completed" is the demo's "Ready" job sheets ----
        QTest::mouseClick(shownButton(window, QStringLiteral("jobSheetTab"), QStringLiteral("Completed")),
                          Qt::LeftButton);
        QTRY_COMPARE(shownNumbers(window), (QStringList{"Job No: JS-103", "Job No: JS-109"}));
        QCOMPARE(c->quickTabIndex.value(), 2);
        save(window, QStringLiteral("completed"));

        // ---- the settings beside the desk, and back to the job sheets ----
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuSettings")), Qt::LeftButton);
        QTRY_VERIFY(shownButton(window, QStringLiteral("repairSettingsTile"), QStringLiteral("Custom Fields")));
        QCOMPARE(c->landingTabIndex.value(), 4);
        save(window, QStringLiteral("settings"));
        // The list tabs editor: "All" removed, then "Cancel" leaves the desk's tabs as they were.
        const QStringList tabsBefore = c->jobsheetsQuickAccessTabsList;
        QTest::mouseClick(shownButton(window, QStringLiteral("repairSettingsTile"), QStringLiteral("List Tabs")),
                          Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop() && nav->currentWidget()->findChild<QWidget*>(QStringLiteral("tabsEditor")));
        QWidget* editor = nav->currentWidget();
        QList<QAbstractButton*> removes = editor->findChildren<QAbstractButton*>(QStringLiteral("removeTab"));
        QCOMPARE(removes.size(), tabsBefore.size());
        for (QAbstractButton* b : removes)
            if (b->accessibleName() == QLatin1String("Remove All")) b->click();
        QTRY_COMPARE(editor->findChildren<QAbstractButton*>(QStringLiteral("removeTab")).size(), tabsBefore.size() - 1);
        save(window, QStringLiteral("tabs_editor"));
        QAbstractButton* cancel = nullptr;
        for (QAbstractButton* b : editor->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Cancel")) cancel = b;
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QCOMPARE(c->jobsheetsQuickAccessTabsList, tabsBefore);
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuJobSheets")), Qt::LeftButton);
        QTRY_VERIFY(!shownButton(window, QStringLiteral("repairSettingsTile")));

        // ---- the desk's "Reports": the report of every job sheet of the service, back to the desk ----
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuReports")), Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-reports"));
        QCOMPARE(c->landingTabIndex.value(), 1);
        auto* report = Registry::instance().find<RepairReportsController>();
        QVERIFY(report);
        QTRY_COMPARE_WITH_TIMEOUT(report->jobSheetsList.size(), 12, 10000);
        QTRY_VERIFY(!report->isLoading.value());
        QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("repairReportPager")));
        // While a page loads the wide layout shows a progress indicator in place of the grid and the pager.
        report->isLoading.set(true);
        report->stateManager.tableLoading.set(true);
        QTRY_VERIFY(shown(window, QStringLiteral("gridLoadingSpinner")));
        QVERIFY(!shown(window, QStringLiteral("repairReportPager")));
        QVERIFY(!shown<CustomLoading>(window));
        report->isLoading.set(false);
        report->stateManager.tableLoading.set(false);
        QTRY_VERIFY(shown(window, QStringLiteral("repairReportPager")) &&
                    shown(window, QStringLiteral("repairReportGrid")));
        QVERIFY(!shown(window, QStringLiteral("gridLoadingSpinner")));
        QCOMPARE(nav->currentWidget()->findChild<QLabel*>(QStringLiteral("pageTitle"))->text(),
                 QStringLiteral("Repair Reports"));
        // The invoiced demo job sheet shows its invoice and its lines.
        const GridSnapshot shownGrid = report->exportSnapshot();
        const int invoiceNo = columnIndex(report->stateManager.tableColumns, QStringLiteral("invoiceNo"));
        const int items = columnIndex(report->stateManager.tableColumns, QStringLiteral("invoiceItems"));
        QStringList invoices;
        for (const GridRow& r : shownGrid.rows)
            if (r.cells.value(invoiceNo).toString() != QLatin1String("N/A"))
                invoices << r.cells.value(invoiceNo).toString() + QLatin1Char(' ') + r.cells.value(items).toString();
        QCOMPARE(invoices, (QStringList{"INV-R5 Display panel * 1.0 => 2500.0 || Adhesive * 2.0 => 250.0",
                                        "INV-R11 Display panel * 1.0 => 4000.0 || Adhesive * 2.0 => 250.0"}));
        save(window, QStringLiteral("report"));
        // The filter panel: a job sheet number, then "Filter" narrows the grid to it; "Reset" loads all.
        QTest::mouseClick(shownButton(nav->currentWidget(), QStringLiteral("filterButton")), Qt::LeftButton);
        QLineEdit* reportNumber = nullptr;
        QTRY_VERIFY([&] {
            for (QLineEdit* e : window->findChildren<QLineEdit*>())
                if (e->isVisible() && e->placeholderText() == QLatin1String("Search (No)")) reportNumber = e;
            return reportNumber != nullptr;
        }());
        QTest::keyClicks(reportNumber, QStringLiteral("JS-105"));
        save(window, QStringLiteral("report_filter"));
        QAbstractButton* applyReport = nullptr;
        for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Filter") &&
                b->objectName() != QLatin1String("filterButton"))
                applyReport = b;
        QVERIFY(applyReport);
        QTest::mouseClick(applyReport, Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-reports"));
        QTRY_VERIFY(!report->isLoading.value() && report->jobSheetsList.size() == 1);
        QCOMPARE(report->jobSheetsList.at(0).jobSheetNo.value_or(QString()), QStringLiteral("JS-105"));
        QTest::mouseClick(shownButton(nav->currentWidget(), QStringLiteral("filterButton")), Qt::LeftButton);
        QAbstractButton* resetReport = nullptr;
        QTRY_VERIFY([&] {
            for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String("Reset")) resetReport = b;
            return resetReport != nullptr;
        }());
        QTest::mouseClick(resetReport, Qt::LeftButton);
        QTRY_VERIFY(!report->isLoading.value() && report->jobSheetsList.size() == 12);
        QVERIFY(report->searchController.text.value().isEmpty());
        QVERIFY(nav->back());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));

        // ---- "All", narrow: delete from a card, answered "Yes"; gone here and from the service. The
        // shell holds the program's window wider than 400, so the narrow desk stands in a window of its
        // own on the same session; the tab the desk showed stays. ----
        QVERIFY(nav->back());
        HostWindow narrow;
        QVERIFY(narrow.open({}, QSize(400, 800), &AppPages::table()));
        window = narrow.host();
        nav = narrow.nav();
        fire(nav->pushNamed(QStringLiteral("/repairs")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));
        QTRY_COMPARE(shownNumbers(window), (QStringList{"Job No: JS-103", "Job No: JS-109"}));
        save(window, QStringLiteral("completed"));
        // Billing from the small list's card opens the touch point of sale with the job sheet's sale.
        QWidget* ready = cardOf(window, QStringLiteral("js-3"));
        QVERIFY(ready);
        QAbstractButton* bill = shownButton(ready, QStringLiteral("makeInvoiceAction"));
        QVERIFY(bill);
        bill->click();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/pos-v2"));
        QVERIFY(nav->back());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));
        QTRY_VERIFY(shownButton(window, QStringLiteral("jobSheetTab"), QStringLiteral("All")));
        QTest::mouseClick(shownButton(window, QStringLiteral("jobSheetTab"), QStringLiteral("All")), Qt::LeftButton);
        QTRY_COMPARE(c->totalDocs.value(), 12);
        QTRY_VERIFY(shownNumbers(window).size() == 12);
        save(window, QStringLiteral("all"));
        QWidget* first = cardOf(window, QStringLiteral("js-2"));
        QVERIFY(first);
        QAbstractButton* remove = shownButton(first, QStringLiteral("deleteAction"));
        QVERIFY(remove);
        // "No" closes the question and keeps the job sheet.
        remove->click();
        QTRY_VERIFY(nav->isDialogOnTop());
        QAbstractButton* no = nullptr;
        QTRY_VERIFY([&] {
            for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String("No")) no = b;
            return no != nullptr;
        }());
        QTest::mouseClick(no, Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QCOMPARE(nav->currentName(), QStringLiteral("/repairs"));
        QVERIFY(!c->isLoading.value());
        QCOMPARE(c->totalDocs.value(), 12);
        QCOMPARE(shownNumbers(window).size(), 12);
        // Scrolling built the cards again: the kept job sheet's card, found anew.
        first = cardOf(window, QStringLiteral("js-2"));
        QVERIFY(first);
        remove = shownButton(first, QStringLiteral("deleteAction"));
        QVERIFY(remove && remove->isVisible());
        // "Yes" deletes it.
        remove->click();
        QTRY_VERIFY(nav->isDialogOnTop());
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shownButton(nav->currentWidget(), QString(), QStringLiteral("Yes"))) != nullptr || [&] {
            for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String("Yes")) yes = b;
            return yes != nullptr;
        }());
        save(window, QStringLiteral("delete_question"));
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_COMPARE(c->totalDocs.value(), 11);
        QTRY_VERIFY(!shownNumbers(window).contains(QStringLiteral("Job No: JS-102")));
        QTRY_COMPARE(shownNumbers(window).size(), 11);
        // What the service keeps: a fresh load of the tab has it no more.
        fire(c->getJobsheetsHandler());
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(c->totalDocs.value(), 11);

        // ---- a card's Edit opens the intake form for that job sheet; the report from the bottom bar ----
        QWidget* second = nullptr;
        QTRY_VERIFY([&] {
            second = cardOf(window, QStringLiteral("js-4"));
            return second != nullptr;
        }());
        QVERIFY(!shownButton(second, QStringLiteral("previewAction")));
        shownButton(second, QStringLiteral("editAction"))->click();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-job-sheet"));
        QCOMPARE(nav->currentArguments().toList(),
                 (QVariantList{QStringLiteral("/add-job-sheet"), true, QStringLiteral("js-4")}));
        QVERIFY(nav->back());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuReports")), Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-reports"));
        QTRY_VERIFY(nav->currentWidget()->findChild<QWidget*>(QStringLiteral("repairReportsSmall")));
        report = Registry::instance().find<RepairReportsController>();
        QTRY_COMPARE_WITH_TIMEOUT(report->jobSheetsList.size(), 11, 10000);
        QTRY_VERIFY(!report->isLoading.value());
        save(window, QStringLiteral("report"));
        // The narrow layout's loading card, the pager gone with the grid.
        report->isLoading.set(true);
        report->stateManager.tableLoading.set(true);
        QTRY_VERIFY(shown<CustomLoading>(window));
        QVERIFY(!shown(window, QStringLiteral("repairReportPager")));
        report->isLoading.set(false);
        report->stateManager.tableLoading.set(false);
        QTRY_VERIFY(shown(window, QStringLiteral("repairReportPager")));
        QVERIFY(nav->back());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));

        // ---- the settings menu ("Other" on a narrow window) opens a master page ----
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuSettings")), Qt::LeftButton);
        QAbstractButton* tile = nullptr;
        QTRY_VERIFY((tile = shownButton(window, QStringLiteral("repairSettingsTile"), QStringLiteral("Status"))) !=
                    nullptr);
        QTRY_VERIFY(shownButton(window, QStringLiteral("repairSettingsTile"), QStringLiteral("Custom Fields")));
        save(window, QStringLiteral("settings"));
        QTest::mouseClick(tile, Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-status"));
        QVERIFY(nav->back());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));
        QVERIFY(shownButton(window, QStringLiteral("repairSettingsTile"), QStringLiteral("Status")));

        // ---- the narrow dashboard: the deleted job sheet no longer counted ----
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuDashboard")), Qt::LeftButton);
        QTRY_VERIFY(shownNumbers(window).isEmpty() && window->findChild<QWidget*>(QStringLiteral("repairPieChart")));
        int counted = 0;
        QTRY_VERIFY([&] {
            counted = 0;
            for (QLabel* l : window->findChildren<QLabel*>(QStringLiteral("statusCount")))
                if (l->isVisible()) counted += l->text().toInt();
            return counted == 11;
        }());
        save(window, QStringLiteral("dashboard"));

        // ---- the filter: a job sheet number, on the "All" tab; Reset loads the tab unfiltered ----
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuJobSheets")), Qt::LeftButton);
        QTRY_VERIFY(shownButton(window, QStringLiteral("jobSheetFilter")));
        QTest::mouseClick(shownButton(window, QStringLiteral("jobSheetFilter")), Qt::LeftButton);
        QLineEdit* number = nullptr;
        QTRY_VERIFY([&] {
            for (QLineEdit* e : window->findChildren<QLineEdit*>())
                if (e->isVisible() && e->parentWidget() && e->placeholderText() == QLatin1String("Search (No)"))
                    number = e;
            return number != nullptr;
        }());
        QTest::keyClicks(number, QStringLiteral("JS-105"));
        save(window, QStringLiteral("filter"));
        QAbstractButton* apply = nullptr;
        for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Filter")) apply = b;
        QVERIFY(apply);
        QTest::mouseClick(apply, Qt::LeftButton);
        QTRY_COMPARE(shownNumbers(window), QStringList{"Job No: JS-105"});
        QCOMPARE(c->jobsheetsQuickAccessTabsList.value(c->quickTabIndex.value()), QStringLiteral("All"));
        QTest::mouseClick(shownButton(window, QStringLiteral("jobSheetFilter")), Qt::LeftButton);
        QAbstractButton* reset = nullptr;
        QTRY_VERIFY([&] {
            for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String("Reset")) reset = b;
            return reset != nullptr;
        }());
        QTest::mouseClick(reset, Qt::LeftButton);
        QTRY_COMPARE(shownNumbers(window).size(), 11);
        QCOMPARE(c->jobSheetNoController.text.value(), QString());

        // ---- the filter's servicer and device: the desk narrowed to Ravi Kumar's laptops ----
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(shownButton(window, QStringLiteral("jobSheetFilter")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(nav->currentWidget(), QStringLiteral("filterServicer")));
        for (const char* name : {"filterDevice", "filterModel", "filterServicer", "filterAddedBy", "filterAdvisor"})
            QVERIFY2(nav->currentWidget()->findChild<QWidget*>(QString::fromLatin1(name)), name);
        test::pickFirstShown(nav->currentWidget(), QStringLiteral("filterDevice"), QStringLiteral("Lap"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->deviceIdController.text.value().isEmpty());
        test::pickFirstShown(nav->currentWidget(), QStringLiteral("filterServicer"), QStringLiteral("Ravi"));
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(c->servicerIdController.text.value(), QStringLiteral("u-ravi"));
        QCOMPARE(c->getPayload(true).value(QStringLiteral("servicer")), QStringLiteral("u-ravi"));
        QCOMPARE(c->getPayload(true).value(QStringLiteral("device")), c->deviceIdController.text.value());
        save(window, QStringLiteral("filter_staff"));
        apply = nullptr;
        for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Filter")) apply = b;
        QVERIFY(apply);
        QTest::mouseClick(apply, Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop() && !c->isLoading.value());
        QTRY_VERIFY(c->totalDocs.value() > 0 && c->totalDocs.value() < 11);
        QSet<QString> matching, others;
        QTRY_VERIFY([&] {
            matching.clear();
            others.clear();
            walkCards(window, [&](QWidget* card) {
                auto* servicer = card->findChild<QLabel*>(QStringLiteral("fact Servicer:"));
                auto* device = card->findChild<QLabel*>(QStringLiteral("fact Device:"));
                const QString id = card->property("jobSheetId").toString();
                if (servicer && device && servicer->text() == QLatin1String("Ravi Kumar") &&
                    device->text() == QLatin1String("Laptop"))
                    matching.insert(id);
                else
                    others.insert(id);
                return false;
            });
            return matching.size() == c->totalDocs.value();
        }());
        QVERIFY(others.isEmpty());
        // Reopened, the model picker searches the models of the chosen device only.
        QTest::mouseClick(shownButton(window, QStringLiteral("jobSheetFilter")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(nav->currentWidget(), QStringLiteral("filterModel")));
        test::pickFirstShown(nav->currentWidget(), QStringLiteral("filterModel"), QStringLiteral("XPS"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->deviceModelIdController.text.value().isEmpty());
    }
};

KEMORA_TEST_MAIN(TestRepairDeskScreens)
}  // namespace tst_repair_desk_screens
#include "tst_repair_desk_screens.moc"
