// scripts/check-layers on small trees of its own: an include that points up the layer order, a
// controller that includes a view, a family that includes another family (off the list of borrowings),
// areas that include each other's kits in a circle, module folders that include each other in a circle,
// or a module file outside its module's namespace fails the check with the file and line; a tree whose
// includes all point down and whose module files sit in their module's namespace passes.
#include "tests/support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_layer_check {

namespace {

QString layerScript() {
    return qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/scripts/check-layers");
}

// Writes `text` to `path` below `root`, making its folders.
bool writeTreeFile(const QString& root, const QString& path, const QByteArray& text) {
    const QString full = root + QLatin1Char('/') + path;
    if (!QDir().mkpath(QFileInfo(full).absolutePath())) return false;
    QFile f(full);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

}  // namespace

using TreeFiles = QList<QPair<QString, QByteArray>>;

class TestLayerCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportsIncludesAgainstTheOrder_data() {
        QTest::addColumn<TreeFiles>("files");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("reported");

        // Every arrow points down (or stays in its layer): platform <- data <- widgets <- modules.
        QTest::newRow("clean tree")
            << TreeFiles{{QStringLiteral("app/platform/rx.h"), "#pragma once\n"},
                         {QStringLiteral("app/data/models/user_model.h"),
                          "#pragma once\n#include \"app/platform/rx.h\"\n"},
                         {QStringLiteral("app/session/session_state.h"), "#include \"app/data/models/user_model.h\"\n"},
                         {QStringLiteral("app/widgets/buttons.cpp"), "#include \"app/session/session_state.h\"\n"},
                         {QStringLiteral("app/modules/sales/sales/controllers/sales_controller.cpp"),
                          "#include \"app/modules/accounts/kit/controllers/contacts_controller.h\"\n"
                          "#include \"app/platform/ui/navigator.h\"\n"},
                         {QStringLiteral("app/modules/sales/sales/views/sales_view.cpp"),
                          "#include \"app/widgets/buttons.h\"\n"
                          "#include \"app/modules/sales/sales/controllers/sales_controller.h\"\n"}}
            << 0 << QStringList();
        // A record that includes a widget: data lies below the widgets.
        QTest::newRow("data includes a widget")
            << TreeFiles{{QStringLiteral("app/platform/rx.h"), "#pragma once\n"},
                         {QStringLiteral("app/data/models/sale_model.cpp"),
                          "#include \"app/platform/rx.h\"\n\n#include \"app/widgets/buttons.h\"\n"},
                         {QStringLiteral("app/widgets/buttons.h"), "#pragma once\n"}}
            << 1
            << QStringList{QStringLiteral("app/data/models/sale_model.cpp:3: includes app/widgets/buttons.h (layer "
                                          "widgets above layer data)")};
        // A shared widget reaching into a module, and a core helper into a widget.
        QTest::newRow("helpers and widgets include upwards")
            << TreeFiles{{QStringLiteral("app/widgets/print_dialog.cpp"),
                          "#include \"app/modules/shell/user_state/controllers/userstate_controller.h\"\n"},
                         {QStringLiteral("app/helpers/voucher_helper.cpp"),
                          "  #  include \"app/widgets/dialogue.h\"\n"}}
            << 1
            << QStringList{QStringLiteral("app/helpers/voucher_helper.cpp:1: includes app/widgets/dialogue.h (layer "
                                          "widgets above layer helpers and template engines)"),
                           QStringLiteral(
                               "app/widgets/print_dialog.cpp:1: includes "
                               "app/modules/shell/user_state/controllers/userstate_controller.h (layer modules above "
                               "layer widgets)")};
        // Widgets of the helpers belong in app/widgets: a ui folder under the helpers is in no layer.
        QTest::newRow("a ui folder under the helpers")
            << TreeFiles{{QStringLiteral("app/helpers/export/ui/export_dialog.cpp"), "#pragma once\n"}} << 1
            << QStringList{QStringLiteral("app/helpers/export/ui/export_dialog.cpp:1: lies in no layer (add its folder "
                                          "to scripts/check-layers)")};
        // Same layer, but a controller must not open its view by including it.
        QTest::newRow("controller includes a view")
            << TreeFiles{{QStringLiteral("app/modules/shell/auth/controllers/auth_controller.cpp"),
                          "#include \"app/modules/shell/auth/controllers/auth_controller.h\"\n"
                          "#include \"app/modules/shell/auth/views/auth_pages.h\"\n"
                          "#include \"app/widgets/top_bars.h\"\n"}}
            << 1
            << QStringList{QStringLiteral("app/modules/shell/auth/controllers/auth_controller.cpp:2: includes "
                                          "app/modules/shell/auth/views/auth_pages.h (a controller includes a view)"),
                           QStringLiteral("app/modules/shell/auth/controllers/auth_controller.cpp:3: includes "
                                          "app/widgets/top_bars.h (a controller includes a view)")};
        // Modules include each other one way only: a list and its editor that include each other, and a
        // circle through three folders, are each reported once with the include of every step; the
        // folder that only includes into the circle is not part of it.
        QTest::newRow("module folders in a circle")
            << TreeFiles{{QStringLiteral("app/modules/accounts/accounts/views/accounts_view.cpp"),
                          "#pragma once\n#include \"app/modules/accounts/add_new_account/views/editor.h\"\n"},
                         {QStringLiteral("app/modules/accounts/add_new_account/add_new_account_routes.cpp"),
                          "#include \"app/modules/accounts/accounts/views/list.h\"\n"},
                         {QStringLiteral("app/modules/accounts/add_new_account/views/editor.h"), "#pragma once\n"},
                         {QStringLiteral("app/modules/point_of_sale/pos/controllers/pos_controller.cpp"),
                          "#include \"app/modules/point_of_sale/cart/controllers/cart_controller.h\"\n"},
                         {QStringLiteral("app/modules/point_of_sale/cart/controllers/cart_controller.cpp"),
                          "#include \"app/modules/point_of_sale/tables/controllers/tables_controller.h\"\n"},
                         {QStringLiteral("app/modules/point_of_sale/tables/controllers/tables_controller.cpp"),
                          "#include \"app/modules/point_of_sale/pos/controllers/pos_controller.h\"\n"},
                         {QStringLiteral("app/modules/sales/sales/controllers/sales_controller.cpp"),
                          "#include \"app/modules/point_of_sale/pos/controllers/pos_controller.h\"\n"},
                         {QStringLiteral("scripts/layer-borrowings.txt"),
                          "# still to share\n\n"
                          "app/modules/accounts/accounts/views/accounts_view.cpp -> "
                          "app/modules/accounts/add_new_account/views/editor.h\n"
                          "app/modules/accounts/add_new_account/add_new_account_routes.cpp -> "
                          "app/modules/accounts/accounts/views/list.h\n"
                          "app/modules/point_of_sale/pos/controllers/pos_controller.cpp -> "
                          "app/modules/point_of_sale/cart/controllers/cart_controller.h\n"
                          "app/modules/point_of_sale/cart/controllers/cart_controller.cpp -> "
                          "app/modules/point_of_sale/tables/controllers/tables_controller.h\n"
                          "app/modules/point_of_sale/tables/controllers/tables_controller.cpp -> "
                          "app/modules/point_of_sale/pos/controllers/pos_controller.h\n"
                          "app/modules/sales/sales/controllers/sales_controller.cpp -> "
                          "app/modules/point_of_sale/pos/controllers/pos_controller.h\n"}}
            << 1
            << QStringList{
                   QStringLiteral(
                       "  app/modules/accounts/accounts/views/accounts_view.cpp:2: accounts includes add_new_account"),
                   QStringLiteral("  app/modules/accounts/add_new_account/add_new_account_routes.cpp:1: "
                                  "add_new_account includes accounts"),
                   QStringLiteral(
                       "  app/modules/point_of_sale/cart/controllers/cart_controller.cpp:1: cart includes tables"),
                   QStringLiteral(
                       "  app/modules/point_of_sale/pos/controllers/pos_controller.cpp:1: pos includes cart"),
                   QStringLiteral(
                       "  app/modules/point_of_sale/tables/controllers/tables_controller.cpp:1: tables includes pos"),
                   QStringLiteral("modules accounts -> add_new_account -> accounts include each other in a circle"),
                   QStringLiteral("modules cart -> tables -> pos -> cart include each other in a circle")};
        // A family reaches another family only through routes and hooks: each include into another
        // family's folder is refused with the file, the line and the two families, in the same area
        // or across areas, a view or a controller alike.
        QTest::newRow("a family includes another family")
            << TreeFiles{{QStringLiteral("app/modules/purchases/purchase_detail/views/purchase_detail_view.cpp"),
                          "#include \"app/modules/purchases/purchase_detail/views/purchase_detail_view.h\"\n"
                          "#include \"app/modules/purchases/add_purchase/views/purchase_form_parts.h\"\n"},
                         {QStringLiteral("app/modules/repairs/repairs/controllers/repairs_controller.cpp"),
                          "#include \"app/platform/rx.h\"\n"
                          "#include \"app/modules/sales/sales/controllers/sale_actions.h\"\n"}}
            << 1
            << QStringList{
                   QStringLiteral("app/modules/purchases/purchase_detail/views/purchase_detail_view.cpp:2: includes "
                                  "app/modules/purchases/add_purchase/views/purchase_form_parts.h (family "
                                  "purchase_detail includes family add_purchase: share it through a kit or a hook)"),
                   QStringLiteral("app/modules/repairs/repairs/controllers/repairs_controller.cpp:2: includes "
                                  "app/modules/sales/sales/controllers/sale_actions.h (family repairs includes "
                                  "family sales: share it through a kit or a hook)")};
        // A family may use its area's kit and another area's kit, a kit its own and another area's, and
        // each may use the template engines (app/templates). Kit files define in kemora::<area>_kit; their controllers
        // stay in kemora.
        QTest::newRow("families and kits include kits")
            << TreeFiles{{QStringLiteral("app/modules/purchases/purchase_detail/views/purchase_detail_view.cpp"),
                          "#include \"app/modules/purchases/kit/views/purchase_form_parts.h\"\n"
                          "#include \"app/modules/sales/kit/controllers/sale_actions.h\"\n"
                          "#include \"app/templates/engine.h\"\n"
                          "namespace kemora::purchase_detail {\nint rows();\n}  // namespace "
                          "kemora::purchase_detail\n"},
                         {QStringLiteral("app/modules/purchases/kit/views/purchase_form_parts.h"),
                          "#pragma once\n#include \"app/modules/purchases/kit/controllers/payment_state.h\"\n"
                          "#include \"app/modules/sales/kit/widgets/line_form.h\"\n"
                          "namespace kemora::purchases_kit {\nint formWidth();\n}  // namespace "
                          "kemora::purchases_kit\n"},
                         {QStringLiteral("app/modules/purchases/kit/controllers/payment_state.h"),
                          "#pragma once\nnamespace kemora {\nclass PaymentState {};\n}  // namespace kemora\n"},
                         {QStringLiteral("app/modules/sales/kit/controllers/sale_actions.h"),
                          "#pragma once\nnamespace kemora {\nclass SaleActions {};\n}  // namespace kemora\n"},
                         {QStringLiteral("app/modules/sales/kit/widgets/line_form.h"),
                          "#pragma once\n#include \"app/widgets/buttons.h\"\n"
                          "namespace kemora::sales_kit {\nint lineHeight();\n}  // namespace kemora::sales_kit\n"},
                         {QStringLiteral("app/widgets/buttons.h"), "#pragma once\n"},
                         {QStringLiteral("app/templates/engine.h"), "#pragma once\n"}}
            << 0 << QStringList();
        // A kit serves families and never reaches into one; a kit controller keeps to controllers; a kit
        // file outside kemora::<area>_kit is misplaced.
        QTest::newRow("a kit includes a family")
            << TreeFiles{{QStringLiteral("app/modules/sales/kit/controllers/sale_actions.cpp"),
                          "#include \"app/modules/sales/kit/controllers/sale_actions.h\"\n"
                          "#include \"app/modules/sales/sales/controllers/sales_controller.h\"\n"
                          "#include \"app/modules/sales/kit/views/sale_lines.h\"\n"},
                         {QStringLiteral("app/modules/vouchers/kit/widgets/voucher_form_parts.h"),
                          "#pragma once\n#include "
                          "\"app/modules/accounts/add_new_account/views/add_new_account_view.h\"\n"
                          "namespace kemora::vouchers {\nint width();\n}  // namespace kemora::vouchers\n"}}
            << 1
            << QStringList{
                   QStringLiteral(
                       "app/modules/sales/kit/controllers/sale_actions.cpp:2: includes "
                       "app/modules/sales/sales/controllers/sales_controller.h (layer modules above layer kits)"),
                   QStringLiteral("app/modules/sales/kit/controllers/sale_actions.cpp:3: includes "
                                  "app/modules/sales/kit/views/sale_lines.h (a controller includes a view)"),
                   QStringLiteral("app/modules/vouchers/kit/widgets/voucher_form_parts.h:2: includes "
                                  "app/modules/accounts/add_new_account/views/add_new_account_view.h (layer modules "
                                  "above layer kits)"),
                   QStringLiteral(
                       "app/modules/vouchers/kit/widgets/voucher_form_parts.h:3: namespace kemora::vouchers, "
                       "expected kemora::vouchers_kit (module files live in their module's namespace)")};
        // Areas use each other's kits one way only: repairs -> sales -> vouchers -> repairs is reported
        // once with the include of each step, whether a family or a kit makes the step; stock, which only
        // uses the circle's kits, is not part of it, and a kit used inside its own area makes no step.
        QTest::newRow("areas in a circle")
            << TreeFiles{{QStringLiteral("app/modules/repairs/repair_details/views/repair_details_view.cpp"),
                          "#include \"app/modules/sales/kit/controllers/sale_actions.h\"\n"},
                         {QStringLiteral("app/modules/sales/kit/controllers/sale_actions.cpp"),
                          "#include \"app/modules/sales/kit/controllers/sale_actions.h\"\n"
                          "#include \"app/modules/vouchers/kit/controllers/voucher_session.h\"\n"},
                         {QStringLiteral("app/modules/vouchers/add_receipt_voucher/views/receipt_view.cpp"),
                          "#include \"app/modules/vouchers/kit/controllers/voucher_session.h\"\n"
                          "#include \"app/modules/repairs/kit/controllers/job_sheet_state.h\"\n"},
                         {QStringLiteral("app/modules/stock/stock_transfer/views/stock_transfer_view.cpp"),
                          "#include \"app/modules/sales/kit/controllers/sale_actions.h\"\n"
                          "#include \"app/modules/repairs/kit/controllers/job_sheet_state.h\"\n"}}
            << 1
            << QStringList{
                   QStringLiteral("  app/modules/repairs/repair_details/views/repair_details_view.cpp:1: repairs "
                                  "includes the kit of sales"),
                   QStringLiteral("  app/modules/sales/kit/controllers/sale_actions.cpp:2: sales includes the kit of "
                                  "vouchers"),
                   QStringLiteral("  app/modules/vouchers/add_receipt_voucher/views/receipt_view.cpp:2: vouchers "
                                  "includes the kit of repairs"),
                   QStringLiteral(
                       "areas repairs -> sales -> vouchers -> repairs include each other's kits in a circle")};
        // The borrowings still listed are accepted, and the list only shrinks: an include that is on it
        // passes, one that is not is refused, and a line whose include is gone is refused with its line.
        QTest::newRow("listed borrowings")
            << TreeFiles{{QStringLiteral("app/modules/sales/sale_detail/views/sale_detail_view.cpp"),
                          "#include \"app/modules/sales/sales/views/sales_view.h\"\n"
                          "#include \"app/modules/sales/print_invoice/views/pdf_helper.h\"\n"},
                         {QStringLiteral("scripts/layer-borrowings.txt"),
                          "# still to share\n\n"
                          "app/modules/sales/sale_detail/views/sale_detail_view.cpp -> "
                          "app/modules/sales/sales/views/sales_view.h\n"
                          "app/modules/sales/sale_detail/views/sale_detail_view.cpp -> "
                          "app/modules/sales/sales/controllers/sale_actions.h  # moved to the kit\n"}}
            << 1
            << QStringList{
                   QStringLiteral("app/modules/sales/sale_detail/views/sale_detail_view.cpp:2: includes "
                                  "app/modules/sales/print_invoice/views/pdf_helper.h (family sale_detail includes "
                                  "family print_invoice: share it through a kit or a hook)"),
                   QStringLiteral(
                       "scripts/layer-borrowings.txt:4: app/modules/sales/sale_detail/views/sale_detail_view.cpp "
                       "-> app/modules/sales/sales/controllers/sale_actions.h no longer occurs (remove the line)")};
        // Module files define in kemora::<module>; a kemora block of forward declarations ahead of it,
        // file-local names and a module's own nested namespaces are fine. Controllers, bindings and the
        // document engine stay in kemora.
        QTest::newRow("module files in their namespace")
            << TreeFiles{{QStringLiteral("app/modules/sales/sales/views/sales_view.h"),
                          "#pragma once\nclass QWidget;\n\nnamespace kemora {\nclass SalesController;\ntemplate <class "
                          "T>\n"
                          "class Rx;\nenum class IconKind;\n}  // namespace kemora\n\nnamespace kemora::sales {\n\n"
                          "QWidget* salesView(SalesController* c);\n\n}  // namespace kemora::sales\n"},
                         {QStringLiteral("app/modules/sales/sales/views/sales_view.cpp"),
                          "namespace kemora::sales {\nnamespace {\nint gap() { return 4; }\n}  // namespace\n"
                          "QWidget* salesView(SalesController*) { return nullptr; }\n}  // namespace kemora::sales\n"},
                         {QStringLiteral("app/modules/sales/sales/helpers/sale_helpers.h"),
                          "namespace kemora::sales::PosHelpers {\nint round();\n}  // namespace "
                          "kemora::sales::PosHelpers\n"},
                         {QStringLiteral("app/modules/sales/sales/widgets/sale_row.h"),
                          "namespace kemora {\nnamespace sales {\nint rowHeight();\n}  // namespace sales\n}  // "
                          "namespace kemora\n"},
                         {QStringLiteral("app/modules/sales/sales/controllers/sales_controller.h"),
                          "namespace kemora {\n\nclass SalesController {};\n\n}  // namespace kemora\n"},
                         {QStringLiteral("app/modules/sales/sales/bindings/sales_binding.h"),
                          "namespace kemora {\nstruct SalesBinding {};\n}  // namespace kemora\n"},
                         {QStringLiteral("app/templates/engine.h"),
                          "namespace kemora::templates::first_generation {\nint version();\n}  // namespace "
                          "kemora::TemplateHelper\n"}}
            << 0 << QStringList();
        // A view that defines in kemora; a picker with a forward block whose definitions still sit in
        // kemora; a helper in another module's namespace; a kemora block that defines ahead of the
        // module's namespace.
        QTest::newRow("module files in kemora")
            << TreeFiles{{QStringLiteral("app/modules/sales/sales/views/sales_view.h"),
                          "#pragma once\nclass QWidget;\n\nnamespace kemora {\n\nQWidget* salesView();\n\n}  // "
                          "namespace kemora\n"},
                         {QStringLiteral("app/modules/point_of_sale/tables/widgets/table_picker.cpp"),
                          "namespace kemora {\nclass TablesController;\n}  // namespace kemora\n\nint picker();\n"},
                         {QStringLiteral("app/modules/repairs/repairs/helpers/whatsapp_sender.h"),
                          "namespace kemora::PosHelpers {\nvoid send();\n}  // namespace kemora::PosHelpers\n"},
                         {QStringLiteral("app/modules/point_of_sale/orders/stream_handlers/handler.h"),
                          "namespace kemora {\nclass OrderModel;\nvoid onOrder();\n}  // namespace kemora\n\n"
                          "namespace kemora::orders {\nvoid onTable();\n}  // namespace kemora::orders\n"}}
            << 1
            << QStringList{
                   QStringLiteral(
                       "app/modules/point_of_sale/orders/stream_handlers/handler.h:1: namespace kemora, expected "
                       "kemora::orders (module files live in their module's namespace)"),
                   QStringLiteral(
                       "app/modules/point_of_sale/tables/widgets/table_picker.cpp:1: namespace kemora, expected "
                       "kemora::tables (module files live in their module's namespace)"),
                   QStringLiteral(
                       "app/modules/repairs/repairs/helpers/whatsapp_sender.h:1: namespace kemora::PosHelpers, "
                       "expected kemora::repairs (module files live in their module's namespace)"),
                   QStringLiteral("app/modules/sales/sales/views/sales_view.h:4: namespace kemora, expected "
                                  "kemora::sales (module files live in their module's namespace)")};
    }
    void reportsIncludesAgainstTheOrder() {
        QFETCH(TreeFiles, files);
        QFETCH(int, exitCode);
        QFETCH(QStringList, reported);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        for (const auto& [path, text] : files) QVERIFY(writeTreeFile(tree.path(), path, text));

        QProcess check;
        check.start(QStringLiteral("python3"), {layerScript(), tree.path()});
        QVERIFY(check.waitForFinished(60000));
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        const QString err = QString::fromUtf8(check.readAllStandardError());
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QVERIFY2(check.exitCode() == exitCode, qPrintable(out + err));
        if (exitCode == 0) {
            // One summary line, no fault.
            QCOMPARE(out.trimmed().count(QLatin1Char('\n')), 0);
            QVERIFY2(out.contains(QLatin1String("every include points down")), qPrintable(out));
        } else {
            QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            lines.sort();
            QCOMPARE(lines, reported);
        }
    }
};

KEMORA_TEST_MAIN(TestLayerCheck)
}  // namespace tst_layer_check
#include "tst_layer_check.moc"
