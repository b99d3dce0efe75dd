// scripts/check-test-places on small trees of its own: a module test in the folder of the family it
// drives (by its includes and the routes it opens) passes; one elsewhere, one that includes no module,
// and one that drives two families alike (to be split) fail, saying where it belongs or why.
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_test_places {

namespace {

QString placesScript() {
    return qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/scripts/check-test-places");
}

bool writeTreeFile(const QString& root, const QString& path, const QByteArray& text) {
    const QString full = root + QLatin1Char('/') + path;
    if (!QDir().mkpath(QFileInfo(full).absolutePath())) return false;
    QFile f(full);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

const QByteArray purchaseFormTest =
    "#include \"app/modules/purchases/add_purchase/controllers/add_purchase_controller.h\"\n"
    "#include \"app/modules/purchases/add_purchase/views/add_purchase_view.h\"\n"
    "#include \"app/modules/purchases/kit/controllers/payment_state.h\"\n"
    "#include \"app/modules/catalogue/kit/widgets/inventory_pickers.h\"\n"
    "#include \"app/modules/shell/layout/views/layout_view.h\"\n";

using TreeFiles = QList<QPair<QString, QByteArray>>;

// The routes the families of the small trees register, as their *_routes.cpp do.
const TreeFiles routeFiles = {
    {QStringLiteral("app/modules/purchases/purchases/purchases_routes.cpp"),
     "routes.add(QStringLiteral(\"/purchases\"), [] { return new PurchasesView; });\n"},
    {QStringLiteral("app/modules/purchases/purchase_returns/purchase_returns_routes.cpp"),
     "routes.add(QStringLiteral(\"/purchase-returns\"), [] { return new PurchaseReturnsView; });\n"},
    {QStringLiteral("app/modules/sales/all_sales/all_sales_routes.cpp"),
     "routes.add(QStringLiteral(\"/all-sales\"), [] { return new AllSalesView; });\n"},
    {QStringLiteral("app/modules/stock/stock_journal/stock_journal_routes.cpp"),
     "routes.add(QStringLiteral(\"/stock-journal\"), [] { return new StockJournalView; });\n"},
    {QStringLiteral("app/modules/administration/settings/settings_routes.cpp"),
     "routes.add(QStringLiteral(\"/settings\"), [] { return new SettingsView; });\n"},
    {QStringLiteral("app/modules/purchases/kit/controllers/purchase_line_form.h"), "class PurchaseLineForm;\n"},
    {QStringLiteral("app/modules/repairs/add_job_sheet/views/add_job_sheet_view.h"), "class AddJobSheetView;\n"},
    {QStringLiteral("app/modules/repairs/repair_status/repair_status_routes.cpp"),
     "routes.addPage(QStringLiteral(\"/repair-status\"), {});\n"},
    {QStringLiteral("app/modules/repairs/repair_devices/repair_devices_routes.cpp"),
     "routes.addPage(QStringLiteral(\"/repair-devices\"), {});\n"},
    {QStringLiteral("app/modules/shell/dashboard/dashboard_routes.cpp"),
     "routes.add(QStringLiteral(\"/dashboard\"), [] { return new DashboardView; });\n"},
};

}  // namespace

class TestTestPlaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesEachTestBesideWhatItTests_data() {
        QTest::addColumn<TreeFiles>("files");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reported");

        QTest::newRow("in place") << TreeFiles{{QStringLiteral(
                                                    "tests/app/modules/purchases/add_purchase/tst_add_purchase.cpp"),
                                                purchaseFormTest}}
                                  << 0 << QStringLiteral("1 in place, 0 to move, 0 to split");
        // The old grouping: a purchase test among the sales tests.
        QTest::newRow("in another area's folder")
            << TreeFiles{{QStringLiteral("tests/app/modules/sales/tst_purchase_totals.cpp"), purchaseFormTest}} << 1
            << QStringLiteral(
                   "tests/app/modules/sales/tst_purchase_totals.cpp: drives purchases/add_purchase most: "
                   "belongs in tests/app/modules/purchases/add_purchase/");
        // The window every test through the program opens is not what it tests.
        QTest::newRow("in the shell's folder")
            << TreeFiles{{QStringLiteral("tests/app/modules/shell/layout/tst_add_purchase.cpp"), purchaseFormTest}} << 1
            << QStringLiteral("belongs in tests/app/modules/purchases/add_purchase/");
        // What a support header drives counts too, at half weight: here it outweighs nothing else.
        QTest::newRow("through its support header")
            << TreeFiles{{QStringLiteral("tests/app/modules/purchases/add_purchase/tst_purchase_totals.cpp"),
                          "#include \"tests/app/modules/purchases/kit/purchase_support.h\"\n"},
                         {QStringLiteral("tests/app/modules/purchases/kit/purchase_support.h"),
                          "#include \"app/modules/purchases/add_purchase/controllers/add_purchase_controller.h\"\n"}}
            << 0 << QString();
        // A route given to the navigator drives the family that registers it; reached from the shell's
        // dashboard, the purchases list is what the test drives.
        QTest::newRow("a route it opens")
            << TreeFiles{{QStringLiteral("tests/app/modules/shell/dashboard/tst_list_totals.cpp"),
                          "#include \"app/modules/shell/dashboard/controllers/dashboard_controller.h\"\n"
                          "void open() { nav->pushNamed(QStringLiteral(\"/dashboard\")); "
                          "nav->pushNamed(QStringLiteral(\"/purchases\")); }\n"}}
            << 1
            << QStringLiteral(
                   "tst_list_totals.cpp: drives purchases/purchases most: "
                   "belongs in tests/app/modules/purchases/purchases/");
        // A route that is only a string in a table, or in a comment, opens nothing: the includes place it.
        QTest::newRow("a route only named")
            << TreeFiles{{QStringLiteral("tests/app/modules/purchases/kit/tst_route_names.cpp"),
                          "#include \"app/modules/purchases/kit/controllers/payment_state.h\"\n"
                          "// pushNamed(QStringLiteral(\"/purchases\")) opens the list\n"
                          "void rows() { QTest::newRow(\"list\") << QStringLiteral(\"/purchases\"); }\n"}}
            << 0 << QStringLiteral("1 in place");
        // A route given to the test's own opener, a fixture's helper that hands it to the navigator.
        QTest::newRow("a route given to its fixture's opener")
            << TreeFiles{{QStringLiteral("tests/app/modules/purchases/kit/tst_list_window.cpp"),
                          "#include \"tests/app/modules/purchases/kit/window_fixture.h\"\n"
                          "void run(MyApp& app) { openRoute(app, QStringLiteral(\"/purchases\")); }\n"},
                         {QStringLiteral("tests/app/modules/purchases/kit/window_fixture.h"),
                          "#include \"tests/support/auth_fixture.h\"\n"
                          "static void openRoute(MyApp& app, const QString& route) {\n"
                          "    auto opened = app.navigator()->pushNamed(route);\n"
                          "    QTRY_COMPARE(app.navigator()->currentName(), route);\n}\n"}}
            << 1
            << QStringLiteral(
                   "tst_list_window.cpp: drives purchases/purchases most: "
                   "belongs in tests/app/modules/purchases/purchases/");
        // The rows of a table of pages that an opener reads are opened, one family each.
        QTest::newRow("a table of pages it opens")
            << TreeFiles{{QStringLiteral("tests/app/modules/purchases/kit/tst_list_pages.cpp"),
                          "const Page pages[] = {{\"/purchases\", \"list\"}, {\"/purchase-returns\", \"returns\"}};\n"
                          "void run() { for (const Page& p : pages) "
                          "fire(nav->pushNamed(QString::fromLatin1(p.route))); }\n"}}
            << 1 << QStringLiteral("drives purchases/purchase_returns, purchases/purchases equally: split the file");
        // The same table over the repair masters is the kit's: its rows are the families over the
        // masters' page frame.
        QTest::newRow("a table over a kit's part")
            << TreeFiles{{QStringLiteral("tests/app/modules/repairs/kit/tst_repair_master_pages.cpp"),
                          "const Page pages[] = {{\"/repair-status\", \"dot\"}, {\"/repair-devices\", \"card\"}};\n"
                          "void run() { for (const Page& p : pages) "
                          "fire(nav->pushNamed(QString::fromLatin1(p.route))); }\n"}}
            << 0 << QStringLiteral("1 in place");
        // One walk through two families whose last checks stand on its first steps sits with either.
        QTest::newRow("a walk through two families")
            << TreeFiles{{QStringLiteral("tests/app/modules/repairs/repair_devices/tst_repair_desk_screens.cpp"),
                          "void walk() { nav->pushNamed(QStringLiteral(\"/repair-status\")); "
                          "nav->pushNamed(QStringLiteral(\"/repair-devices\")); }\n"}}
            << 0 << QStringLiteral("1 in place");
        // Two families driven alike, neither named by the file: it must be split.
        QTest::newRow("a tie")
            << TreeFiles{{QStringLiteral("tests/app/modules/purchases/purchases/tst_purchase_list_screens.cpp"),
                          "void open() { nav->push(QStringLiteral(\"/purchases\")); "
                          "nav->push(QStringLiteral(\"/purchase-returns\")); }\n"}}
            << 1
            << QStringLiteral(
                   "tst_purchase_list_screens.cpp: drives purchases/purchase_returns, purchases/purchases "
                   "equally: split the file\ncheck-test-places: 1 module tests: 0 in place, 0 to move, "
                   "1 to split");
        // ... unless the file is named after one of them.
        QTest::newRow("a tie the name breaks")
            << TreeFiles{{QStringLiteral("tests/app/modules/purchases/purchase_returns/tst_purchase_returns.cpp"),
                          "void open() { nav->push(QStringLiteral(\"/purchases\")); "
                          "nav->push(QStringLiteral(\"/purchase-returns\")); }\n"}}
            << 0 << QString();
        // The same flow through three areas is the whole program's: it sits in the shell.
        QTest::newRow("the whole program")
            << TreeFiles{{QStringLiteral("tests/app/modules/purchases/purchases/tst_day_end_to_end.cpp"),
                          "void open() { tapSideMenu(QStringLiteral(\"/purchases\")); "
                          "tapSideMenu(QStringLiteral(\"/all-sales\")); "
                          "tapSideMenu(QStringLiteral(\"/stock-journal\")); }\n"}}
            << 1 << QStringLiteral("a whole-program test: belongs in tests/app/modules/shell/kit/");
        // Named after a family whose controller its area's kit keeps, the file sits with that family.
        QTest::newRow("named after a family its kit's controller serves")
            << TreeFiles{{QStringLiteral("tests/app/modules/repairs/jobcard_wizard/tst_add_job_sheet.cpp"),
                          "#include \"app/modules/repairs/kit/controllers/add_job_sheet_controller.h\"\n"
                          "#include \"app/modules/repairs/jobcard_wizard/controllers/jobcard_wizard_controller.h\"\n"
                          "#include \"app/modules/repairs/repair_form_settings/controllers/a_controller.h\"\n"
                          "#include \"app/modules/repairs/repair_form_settings/controllers/b_controller.h\"\n"}}
            << 1
            << QStringLiteral(
                   "drives repairs/add_job_sheet, which it is named after: "
                   "belongs in tests/app/modules/repairs/add_job_sheet/");
        // A part of the kit tried on every form that stands on it sits in the kit.
        QTest::newRow("named after a kit's part")
            << TreeFiles{{QStringLiteral("tests/app/modules/purchases/kit/tst_purchase_line_form.cpp"),
                          "#include \"app/modules/purchases/add_purchase/controllers/add_purchase_controller.h\"\n"
                          "#include \"app/modules/purchases/add_purchase_return/controllers/return_controller.h\"\n"}}
            << 0 << QString();
        // The settings page opened only as the door to the import: the import is what it drives.
        QTest::newRow("another area's page as its door")
            << TreeFiles{{QStringLiteral("tests/app/modules/shell/kit/tst_import_screen.cpp"),
                          "#include \"app/modules/sales/import_sales_from_excel/controllers/import_controller.h\"\n"
                          "void open() { nav->navigateTo(QStringLiteral(\"/settings\")); }\n"}}
            << 1
            << QStringLiteral(
                   "drives sales/import_sales_from_excel most: "
                   "belongs in tests/app/modules/sales/import_sales_from_excel/");
        QTest::newRow("includes no module")
            << TreeFiles{{QStringLiteral("tests/app/modules/sales/tst_buttons.cpp"),
                          "#include \"app/widgets/buttons.h\"\n"}}
            << 1 << QStringLiteral("tests/app/modules/sales/tst_buttons.cpp: includes no module");
    }

    void placesEachTestBesideWhatItTests() {
        QFETCH(TreeFiles, files);
        QFETCH(int, exitCode);
        QFETCH(QString, reported);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        for (const auto& [path, text] : files + routeFiles) QVERIFY(writeTreeFile(tree.path(), path, text));
        QProcess check;
        check.start(QStringLiteral("python3"), {placesScript(), tree.path()});
        QVERIFY(check.waitForFinished(60000));
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QVERIFY2(check.exitCode() == exitCode, qPrintable(out));
        if (!reported.isEmpty()) QVERIFY2(out.contains(reported), qPrintable(out));
    }
};

KEMORA_TEST_MAIN(TestTestPlaces)
}  // namespace tst_test_places
#include "tst_test_places.moc"
