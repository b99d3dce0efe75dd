// The sale import in the program's own window, signed in against the stand-in service (started here
// as its own process): a workbook written by libxlsxwriter, three good rows and two bad ones, is
// picked through the settings' "Import Sales" tile, mapped, generated and saved; the bad rows are
// named, the saved sales head the session's list. PNGs at 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/sales/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/file_picker.h"
#include "app/routes/my_app.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/answer_yes.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <xlsxwriter.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace tst_sale_import_screen {

using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;

namespace {

// Sheet rows 2-6: three good rows (C-001 × 1, C-002 × 2, C-003 × 3) and two bad ones, a customer the
// service does not know (row 4) and a quantity that is no number (row 6). False when not written.
bool writeWorkbook(const QString& file) {
    const QByteArray path = file.toLocal8Bit();
    lxw_workbook* book = workbook_new(path.constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sales");
    worksheet_write_string(sheet, 0, 0, "Customer Id", nullptr);
    worksheet_write_string(sheet, 0, 1, "Quantity", nullptr);
    const char* ids[] = {"C-001", "C-002", "C-404", "C-003", "C-002"};
    const double quantities[] = {1, 2, 4, 3, -1};
    for (int i = 0; i < 5; ++i) {
        worksheet_write_string(sheet, i + 1, 0, ids[i], nullptr);
        if (quantities[i] < 0)
            worksheet_write_string(sheet, i + 1, 1, "two", nullptr);
        else
            worksheet_write_number(sheet, i + 1, 1, quantities[i], nullptr);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

// The system's file dialog, answered with one file.
class PickedFile : public FilePicker {
public:
    explicit PickedFile(QString path) : m_path(std::move(path)) {}
    QCoro::Task<std::optional<QString>> pickFile(QStringList extensions) override {
        asked = extensions;
        co_return m_path;
    }
    QStringList asked;

private:
    QString m_path;
};

}  // namespace

class TestSaleImportScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("sale_import_") + name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void importThroughSettings() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        showAndSignIn(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;
        auto* series = Registry::instance().find<VoucherSeriesController>();
        QTRY_VERIFY_WITH_TIMEOUT(!series->voucherSeriesList.isEmpty(), 10000);
        QTRY_VERIFY(f.state->dayRegister.value().id.has_value());
        auto* list = Registry::instance().find<SalesController>();

        // Settings -> Import -> "Import Sales": the picked workbook opens the import screen.
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/sales.xlsx");
        QVERIFY(writeWorkbook(path));
        PickedFile picker(path);
        FilePicker::install(&picker);
        const auto uninstall = qScopeGuard([] { FilePicker::install(nullptr); });
        Registry::instance().find<NavigationController>()->navigateTo(QStringLiteral("/settings"));
        QListWidget* menu = nullptr;
        QTRY_VERIFY((menu = test::shown<QListWidget>(window, QStringLiteral("settingsMenu"))) != nullptr);
        for (int i = 0; i < menu->count(); ++i)
            if (menu->item(i)->text().startsWith(QLatin1String("Import")))
                QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(i)).center());
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("importSales")));
        QWidget* tile = test::shown<QWidget>(window, QStringLiteral("importSales"));
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() / 2));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/import-sales-from-excel"));
        QCOMPARE(picker.asked, (QStringList{QStringLiteral("csv"), QStringLiteral("xlsx")}));
        auto* c = Registry::instance().find<ImportSalesFromExcelController>();
        QVERIFY(c);
        c->postPauseMs = [] { return 0; };
        QTRY_COMPARE(c->columnLetters.value(), (QList<QString>{"A", "B"}));
        // The date has the keyboard first; Enter goes on to the voucher series.
        auto* date = test::shown<QLineEdit>(window, QStringLiteral("importDate"));
        QVERIFY(date);
        QTRY_COMPARE(QApplication::focusWidget(), date);
        QTest::keyClick(date, Qt::Key_Return);
        QWidget* seriesField = test::shown<QWidget>(window, QStringLiteral("importSeries"));
        QVERIFY(seriesField);
        const auto seriesHasFocus = [seriesField] {
            QWidget* f = QApplication::focusWidget();
            return f && (f == seriesField || seriesField->isAncestorOf(f));
        };
        QTRY_VERIFY(seriesHasFocus());
        QCOMPARE(c->voucherSeriesId(), QStringLiteral("vs-sale"));

        // The product as the product search hands it over; the columns chosen in their lists.
        c->selectProductHandler(ProductModel::fromJson(
            QJsonObject{{"_id", "p-tea"},
                        {"name", "Masala Tea 250g"},
                        {"taxId", "0902"},
                        {"salePriceTaxType", "Inclusive"},
                        {"taxScheme", QJsonObject{{"value", 5}}},
                        {"variationLines", QJsonArray{QJsonObject{{"_id", "v-tea"}, {"salePriceInc", 120}}}}}));
        QCOMPARE(c->selectedVariation().id.value_or(QString()), QStringLiteral("v-tea"));
        auto* customer = test::shown<QComboBox>(window, QStringLiteral("importCustomerColumn"));
        auto* quantity = test::shown<QComboBox>(window, QStringLiteral("importQuantityColumn"));
        QVERIFY(customer && quantity);
        QTRY_COMPARE(customer->count(), 2);
        customer->setCurrentIndex(0);
        Q_EMIT customer->textActivated(customer->currentText());
        quantity->setCurrentIndex(1);
        Q_EMIT quantity->textActivated(quantity->currentText());
        QCOMPARE(c->customerColumn(), QStringLiteral("A"));
        QCOMPARE(c->quantityColumn(), QStringLiteral("B"));

        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("importGenerate")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(c->pendingSales.size() == 3 && !c->isLoading(), 10000);
        QCOMPARE(c->errorMessages.value(),
                 (QList<QString>{QStringLiteral("4:> Customer Not Found"), QStringLiteral("6:> Missing Quantity")}));
        auto* table = test::shown<DataGrid>(window, QStringLiteral("importSalesTable"));
        QVERIFY(table);
        QTRY_COMPARE(table->shown()->shownCount(), 3);
        QCOMPARE(table->shown()->data(table->shown()->index(0, 2)).toString(), QStringLiteral("Anand Stores"));
        QCOMPARE(table->shown()->data(table->shown()->index(2, 0)).toString(), QStringLiteral("3"));
        // The totals row counts the sales in its first cell.
        QCOMPARE(table->footerText(QStringLiteral("sn")), QStringLiteral("3"));
        // Each problem line carries its warning icon; Generate its refresh icon.
        QCOMPARE(test::shown<IconButtonV2>(window, QStringLiteral("importGenerate"))->options().icon,
                 IconKind::refresh);
        QCOMPARE(window->findChildren<QLabel*>(QStringLiteral("importMessageIcon")).size(), 2);
        QVERIFY(!window->findChild<QLabel*>(QStringLiteral("importMessageIcon"))->pixmap().isNull());
        // The floating button points down, and up once the page is at its end (a low window scrolls).
        test::resizeTo(window, {1000, 480});
        QScrollBar* scrollBar = test::shown<QScrollArea>(window, QStringLiteral("importScroll"))->verticalScrollBar();
        QTRY_VERIFY(scrollBar->maximum() > 0);
        auto* jump = test::shown<RoundedIconButton>(window, QStringLiteral("importJump"));
        QVERIFY(jump);
        QCOMPARE(jump->iconKind(), IconKind::arrowDown);
        QTest::mouseClick(jump, Qt::LeftButton);
        QTRY_COMPARE(jump->iconKind(), IconKind::arrowUp);
        QTest::mouseClick(jump, Qt::LeftButton);
        QTRY_COMPARE(jump->iconKind(), IconKind::arrowDown);
        test::resizeTo(window, {1366, 768});
        save(window, QStringLiteral("generated"));
        test::resizeTo(window, {700, 900});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("switchToDesktop")) ||
                    !test::shown<DataGrid>(window, QStringLiteral("importSalesTable")));
        save(window, QStringLiteral("generated"));
        test::resizeTo(window, {1366, 768});
        QTRY_VERIFY(test::shown<QAbstractButton>(window, QStringLiteral("importSave")));

        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("importSave")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(c->pendingSales.isEmpty() && !c->isSaving(), 15000);
        // The rows that could not become sales stay named after the good ones were saved.
        QCOMPARE(c->errorMessages.size(), 2);
        QVERIFY(list->sales.size() >= 3);
        QCOMPARE(list->sales.at(0).customer->customId.value_or(QString()), QStringLiteral("C-003"));
        QVERIFY(list->sales.at(0).invoiceNo.value_or(QString()).startsWith(QLatin1String("SA-")));
        QTRY_COMPARE(
            test::readShown<DataGrid>(
                window, QStringLiteral("importSalesTable"), [](DataGrid* g) { return g->shown()->shownCount(); }, -1),
            0);
        QCOMPARE(test::shown<DataGrid>(window, QStringLiteral("importSalesTable"))->footerText(QStringLiteral("sn")),
                 QStringLiteral("0"));
        save(window, QStringLiteral("saved"));
        QVERIFY(toasts.messages().contains(QStringLiteral("3:> Sale has been saved successfully")));

        // Cancel leaves the screen.
        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("importCancel")), Qt::LeftButton);
        // The form asks before it goes; "Yes" leaves.
        test::answerYes(app.navigator());
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
    }
};

KEMORA_TEST_MAIN(TestSaleImportScreen)

}  // namespace tst_sale_import_screen

#include "tst_sale_import_screen.moc"
