// The production vouchers in the program's own window, signed in against the stand-in service:
// "Production" in the side menu opens them, a voucher made from a bill through the form, its costs
// and its save, found in the list. Pictures at 1366 x 768 and at the narrowest the window takes.
#include "tests/app/modules/manufacturing/kit/manufacturing_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace tst_production_voucher_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::manufacturing_window;

class TestProductionVoucherScreen : public test::manufacturing_window::ManufacturingWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // A production run: "New Voucher", dates typed, the tea bill picked, 20 to make, "Generate", the
    // batches of both raw materials picked in the dialog, saved, found in the list; its details on
    // both sizes, with the link to its bill; the form's layouts at 768 and 767 wide.
    void productionVoucherEndToEnd() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        QVERIFY(test::tapSideMenu(QStringLiteral("/manufacturing-model")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));
        auto* vouchers = Registry::instance().findIfRegistered<ProductionVouchersController>();
        QVERIFY(vouchers);
        QTRY_VERIFY(!vouchers->isLoading.value() && vouchers->vouchers.size() >= 1);
        const qsizetype before = vouchers->vouchers.size();

        pressMiddle(test::shown<QWidget>(window, QStringLiteral("newButton")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-production-voucher"));
        auto* form = Registry::instance().find<AddProductionVoucherController>();
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddProductionVoucherLargeScreenView")));
        // Eight digits are shaped as a day; letters are refused.
        QLineEdit* start = nullptr;
        QTRY_VERIFY((start = test::shown<QLineEdit>(test::shown<QWidget>(window, QStringLiteral("startDate")))));
        start->setFocus();
        start->selectAll();
        QTest::keyClick(start, Qt::Key_Backspace);
        QTest::keyClicks(start, QStringLiteral("01122026"));
        QCOMPARE(form->startDateController.text(), QStringLiteral("01-12-2026"));
        QTest::keyClicks(start, QStringLiteral("ab"));
        QCOMPARE(form->startDateController.text(), QStringLiteral("01-12-2026"));
        // The area's list holds the bills the picker offers.
        pick(test::shown<PickerCore>(window, QStringLiteral("bomPicker")), QStringLiteral("Masala"));
        QTRY_COMPARE(form->bomNameController.text(), QStringLiteral("Masala Tea Packing"));
        form->outQtyController.setText(QStringLiteral("20"));
        form->addExpensesController.setText(QStringLiteral("50"));
        save(window, "voucher_form");
        pressMiddle(test::shown<QWidget>(window, QStringLiteral("generateButton")));
        QTRY_COMPARE(form->voucher.value().consumedLines.size(), 2);
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("batchesButton")).size() >= 2, true);
        save(window, "voucher_form_generated");
        // Saved now, the raw materials would go out at no cost (the voucher at its expenses
        // alone) and take from no batch: refused, nothing reaches the service.
        pressMiddle(test::shown<QWidget>(window, QStringLiteral("saveButton")));
        QTRY_VERIFY(
            toasts.messages().contains(QStringLiteral("Select The Batches Of Loose Tea Leaves - SKU-2001 (Line 1)")));
        QCOMPARE(prog.nav->currentName(), QStringLiteral("/add-production-voucher"));
        QVERIFY(!toasts.messages().contains(QStringLiteral("Success")));

        // Each raw material's batches: loose tea 3 + 2 of its two batches, pouches 20 of one.
        auto batchesOf = [&](int line, const QList<QString>& typed) {
            QList<QWidget*> buttons;
            QTRY_VERIFY([&] {
                buttons.clear();
                for (QWidget* b : window->findChildren<QWidget*>(QStringLiteral("batchesButton")))
                    if (b->isVisible()) buttons << b;
                return buttons.size() == 2;
            }());
            // A button made anew stands last among the children: take them top to bottom.
            std::sort(buttons.begin(), buttons.end(), [window](QWidget* a, QWidget* b) {
                return a->mapTo(window, QPoint()).y() < b->mapTo(window, QPoint()).y();
            });
            pressMiddle(buttons.at(line));
            QTableView* table = nullptr;
            QTRY_VERIFY((table = test::shown<QTableView>(window, QStringLiteral("batchTable"))) &&
                        table->model()->rowCount() == typed.size());
            for (int r = 0; r < typed.size(); ++r) {
                const QModelIndex cell = table->model()->index(r, 5);
                QLineEdit* editor = nullptr;
                // The editor of this row's cell (the one before may still be going).
                QTRY_VERIFY([&] {
                    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    if (editor && editor->parentWidget() == table->viewport() &&
                        table->indexAt(editor->geometry().center()) == cell)
                        return true;
                    table->setCurrentIndex(cell);
                    table->edit(cell);
                    return false;
                }());
                editor->selectAll();
                QTest::keyClicks(editor, typed.at(r));
                QTest::keyClick(editor, Qt::Key_Return);
            }
            if (line == 0) save(window, "voucher_batches");
            pressMiddle(test::shown<QWidget>(window, QStringLiteral("batchSave")));
            QTRY_VERIFY(!test::shown<QTableView>(window, QStringLiteral("batchTable")));
        };
        batchesOf(0, {QStringLiteral("3"), QStringLiteral("2")});
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!form->voucher.value().consumedLines.at(0).batchesPending);
        QCOMPARE(form->voucher.value().consumedLines.at(0).rate.value_or(0), 316.0);  // (3 × 300 + 2 × 340) ÷ 5
        batchesOf(1, {QStringLiteral("20")});
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!form->voucher.value().consumedLines.at(1).batchesPending);
        QTRY_VERIFY([window] {
            for (QWidget* b : window->findChildren<QWidget*>(QStringLiteral("batchesButton")))
                if (b->isVisible() && b->property("pending").toBool()) return false;
            return true;
        }());
        // 5 × 316 + 20 × 3, 50 added, 3 a unit for 20.
        QLabel* total = test::shown<QLabel>(window, QStringLiteral("totalProductionCost"));
        QVERIFY(total);
        QTRY_COMPARE(total->text(), QStringLiteral("Total Production Cost: 1750.00"));
        // The output at the cost per unit, and again after an expense typed: 1,770 for 20.
        auto shownText = [window](const QString& name) {
            if (auto* f = test::shown<CustomInputFormField>(window, name)) return f->text();
            if (auto* l = test::shown<QLabel>(window, name)) return l->text();
            return QStringLiteral("<none>");
        };
        QTRY_COMPARE(shownText(QStringLiteral("producedRate")), QStringLiteral("87.50"));
        QLineEdit* expenses = test::shown<QLineEdit>(test::shown<QWidget>(window, QStringLiteral("addExpenses")));
        QVERIFY(expenses);
        expenses->setFocus();
        expenses->selectAll();
        QTest::keyClicks(expenses, QStringLiteral("70"));
        QTRY_COMPARE(total->text(), QStringLiteral("Total Production Cost: 1770.00"));
        QTRY_COMPARE(shownText(QStringLiteral("productionCostPerUnit")), QStringLiteral("Production Cost/Unit: 88.50"));
        QTRY_COMPARE(shownText(QStringLiteral("producedRate")), QStringLiteral("88.50"));
        const QString producedRate = shownText(QStringLiteral("producedTotalRate"));
        const QString producedAmount = shownText(QStringLiteral("producedTotalAmount"));
        QVERIFY(producedAmount.toDouble() >= 1770.0);
        save(window, "voucher_form_batches");
        if (auto* scroll = test::shown<QWidget>(window, QStringLiteral("AddProductionVoucherLargeScreenView"))
                               ->findChild<QScrollArea*>()) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            save(window, "voucher_form_consumed");
        }
        pressMiddle(test::shown<QWidget>(window, QStringLiteral("saveButton")));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Success")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));
        QTRY_COMPARE(vouchers->vouchers.size(), before + 1);
        const ProductionVoucherModel saved = vouchers->vouchers.value().at(0);
        QCOMPARE(saved.totalCost.value_or(0), 1770.0);
        QCOMPARE(saved.costPerUnit.value_or(0), 88.5);
        QCOMPARE(saved.generatedLines.at(0).rate.value_or(0), 88.5);
        QCOMPARE(saved.consumedLines.at(0).variations.size(), 2);

        // The row opens the details; the bill's name opens the bill.
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = shownGrid(window)) && grid->shown()->rowCount() == int(before + 1));
        QTableView* rows = grid->view(DataGrid::middlePane);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualRect(rows->model()->index(
                                               0, columnIndex(grid->shown()->columns(), QStringLiteral("narration"))))
                              .center());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/production-vouchers-details"));
        auto figure = [window](const QString& label) {
            for (QWidget* w : window->findChildren<QWidget*>())
                if (w->isVisible() && w->property("figure").toString() == label)
                    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
            return QStringLiteral("<none>");
        };
        QTRY_COMPARE(figure(QStringLiteral("Total Amount:")), QStringLiteral("1770.00"));
        // The produced total as the form showed it.
        auto producedFigure = [window](const char* key) {
            if (QWidget* table = test::shown<QWidget>(window, QStringLiteral("ItemsProducedTable")))
                for (QLabel* l : table->findChildren<QLabel*>())
                    if (l->property("figure").toString() == QLatin1String(key)) return l->text();
            return QStringLiteral("<none>");
        };
        QCOMPARE(producedFigure("totalRate"), producedRate);
        QCOMPARE(producedFigure("totalAmount").toDouble(), producedAmount.toDouble());
        QCOMPARE(figure(QStringLiteral("Start Date:")), QStringLiteral("01-12-2026"));
        QCOMPARE(figure(QStringLiteral("Quantity Produced:")), QStringLiteral("20.00"));
        save(window, "voucher_details");
        pressMiddle(test::shown<QWidget>(window, QStringLiteral("bomLink")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/bom-details"));
        QVERIFY(prog.nav->back());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/production-vouchers-details"));

        // Small: the dates as dd/MM/yyyy.
        window->resize(400, 800);
        QTRY_VERIFY(window->width() < 768);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("ProductionVouchersDetailsSmallScreenView")));
        QTRY_COMPARE(figure(QStringLiteral("Start Date:")), QStringLiteral("01/12/2026"));
        save(window, "voucher_details");
        QVERIFY(prog.nav->back());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));

        // The form at 767 is the small one, and the edit keeps saying "Add"; at 768 the large one.
        window->resize(767, 800);
        QTRY_COMPARE(window->width(), 767);
        manufacturing_kit::openVoucherForm(vouchers, saved.id.value_or(QString()));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-production-voucher"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddProductionVoucherSmallScreenView")));
        QLabel* title = test::shown<QLabel>(window, QStringLiteral("pageTitle"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Add Production Voucher"));
        save(window, "voucher_form_small");
        window->resize(768, 800);
        QTRY_COMPARE(window->width(), 768);
        QTRY_VERIFY2(test::shown<QWidget>(window, QStringLiteral("AddProductionVoucherLargeScreenView")),
                     qPrintable(QString::number(test::shown<ResponsiveWidget>(window)->width())));
        QTRY_COMPARE(title->text(), QStringLiteral("Edit Production Voucher"));
        // Opened again, the saved voucher shows the figures it was saved with.
        QTRY_COMPARE(shownText(QStringLiteral("totalProductionCost")),
                     QStringLiteral("Total Production Cost: 1770.00"));
        QCOMPARE(shownText(QStringLiteral("productionCostPerUnit")), QStringLiteral("Production Cost/Unit: 88.50"));
        QCOMPARE(shownText(QStringLiteral("producedRate")), QStringLiteral("88.50"));
        QCOMPARE(shownText(QStringLiteral("producedTotalRate")), producedRate);
        QVERIFY(prog.nav->back());
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/manufacturing-model"));
    }
};

KEMORA_TEST_MAIN(TestProductionVoucherScreen)
}  // namespace tst_production_voucher_screen

#include "tst_production_voucher_screen.moc"
