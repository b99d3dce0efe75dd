// The expense purchase list in the program's own window, signed in against the stand-in service
// (started here as its own process): the grid and its footers, the next page, the filter panel's
// "Filter" and "Reset", a row's menu with "View" and "Delete", the cards with their payment lines,
// labels and totals table, the card's delete; pictures at 1366 x 768 and 700 x 900. And a page of
// 1,000 purchases into the grid.
#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/modules/purchases/expense_purchases/controllers/expense_purchases_controller.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/routes/my_app.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/lazy_card_grid.h"
#include "tests/app/modules/purchases/kit/purchase_list_support.h"
#include "tests/support/bench.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

namespace tst_expense_purchase_list_screen {

using kemora::purchases_kit::PurchaseCardMobile;
using kemora::purchases_kit::PurchaseListTable;

using namespace kemora;
using namespace kemora::test;

using purchase_screens::labelText;
using purchase_screens::pickFromRowMenu;
using purchase_screens::shownChild;

class TestExpensePurchaseListScreen : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) {
        purchase_screens::saveScreen(w, QStringLiteral("expense_purchases_"), name);
    }
    static void resize(QWidget* window, QSize size) { test::resizeWindow(window, size); }

private Q_SLOTS:
    void listEndToEnd() {
        // The administrator signs in with the demo code.
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        ToastRecorder& toasts = *program.toasts;
        QWidget* window = app.window();

        // "/expense-purchases" over the shell: the first page of the demo's 30 purchases.
        auto opened = app.navigator()->pushNamed(QStringLiteral("/expense-purchases"));
        Q_UNUSED(opened);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/expense-purchases"));
        auto* c = Registry::instance().find<ExpensePurchasesController>();
        QVERIFY(c);
        auto idle = [c] { return !c->isLoading() && !c->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(c->purchases.size() == 25 && idle(), 10000);
        QCOMPARE(c->totalDocs(), 30);
        // The grid as shown now (a new page may bring a new one).
        auto shownGrid = [window]() -> DataGrid* {
            PurchaseListTable* table = shownChild<PurchaseListTable>(window);
            return table ? table->grid() : nullptr;
        };
        auto gridShows = [&](int rows) { return shownGrid() && shownGrid()->shown()->shownCount() == rows; };
        QTRY_VERIFY(gridShows(25));
        DataGrid* grid = shownGrid();
        QCOMPARE(grid->footerText(QStringLiteral("finalTotal")), QString::number(c->grandTotalValue(), 'f', 2));
        QVERIFY(shownChild<QWidget>(window, QStringLiteral("excelButton")) &&
                shownChild<QWidget>(window, QStringLiteral("pdfButton")));
        QCOMPARE(labelText(window, "listTitle"), QString("Expense Purchases"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("purchasePager")));
        // The picture waits for the pager's content (built again once it knows its width): its page
        // button shown inside the window.
        QTRY_VERIFY([window] {
            QWidget* next = shownChild<QAbstractButton>(window, QStringLiteral("next"));
            return next && !next->visibleRegion().isEmpty() &&
                   next->mapTo(window, QPoint(0, next->height())).y() <= window->height();
        }());
        save(window, QStringLiteral("list"));

        // The pager's next page, then back to the first.
        QAbstractButton* next = nullptr;
        QTRY_VERIFY((next = shownChild<QAbstractButton>(window, QStringLiteral("next"))) != nullptr);
        QTest::mouseClick(next, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(c->pageNo() == 1 && c->purchases.size() == 5 && idle(), 10000);
        QTRY_VERIFY(gridShows(5));
        QCOMPARE(shownGrid()->shown()->shownRow(0).cells.at(1).toInt(), 1);  // "S/n" from 1 on every page
        save(window, QStringLiteral("second_page"));
        // The pager is built again for the new page: wait for its button.
        QAbstractButton* previous = nullptr;
        QTRY_VERIFY((previous = shownChild<QAbstractButton>(window, QStringLiteral("previous"))) != nullptr);
        QTest::mouseClick(previous, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(c->pageNo() == 0 && c->purchases.size() == 25 && idle(), 10000);

        // The filter panel: a voucher search with "Filter", then "Reset" keeps it.
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QWidget* search = nullptr;
        QTRY_VERIFY((search = shownChild<QWidget>(window, QStringLiteral("filterSearch"))) != nullptr);
        auto* searchEdit = search->findChild<QLineEdit*>();
        QVERIFY(searchEdit);
        searchEdit->setFocus();
        QTest::keyClicks(searchEdit, QStringLiteral("EXP-100"));
        save(window, QStringLiteral("filter"));
        QTest::mouseClick(shownChild<FilterButton>(window), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(c->purchases.size() == 9 && idle(), 10000);
        QTRY_VERIFY(!shownChild<QWidget>(window, QStringLiteral("filterSearch")));
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY(shownChild<ResetButton>(window));
        QTest::mouseClick(shownChild<ResetButton>(window), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<QWidget>(window, QStringLiteral("filterSearch")));
        QTRY_VERIFY_WITH_TIMEOUT(c->purchases.size() == 9 && idle(), 10000);
        QCOMPARE(c->searchController.text(), QString("EXP-100"));
        QTRY_VERIFY(gridShows(9));
        grid = shownGrid();

        // A row's menu: "View" opens the detail by route with the purchase's id.
        const QString firstId = grid->shown()->shownRow(0).id;
        QCOMPARE(pickFromRowMenu(window, grid, 0, QStringLiteral("View")),
                 (QStringList{"View", "Edit", "Purchase Return", "Print/Share", "Delete"}));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/expense-purchase-detail"));
        QCOMPARE(app.navigator()->currentArguments().toList(), QVariantList{firstId});
        // The detail shows that very purchase, read from the same service the list pages through.
        ExpensePurchaseDetailController* detail = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (detail = Registry::instance().find<ExpensePurchaseDetailController>()) && detail->shownId() == firstId,
            10000);
        QTRY_VERIFY(!detail->isLoading());
        QCOMPARE(detail->purchase().voucherNo.value_or(QString()), c->recordOf(firstId)->voucherNo.value_or(QString()));
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/expense-purchases"));

        // "Delete" on the first row: the question, "Yes", the same page again without it.
        QTRY_VERIFY(gridShows(9));
        grid = shownGrid();
        pickFromRowMenu(window, grid, 0, QStringLiteral("Delete"));
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shownChild<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        save(window, QStringLiteral("delete_question"));
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            toasts.messages().contains(QStringLiteral("Expense Purchase Has Been Deleted Successfully")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(c->purchases.size() == 8 && idle(), 10000);
        QVERIFY(!c->recordOf(firstId));
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());

        // The small layout: a card per purchase, then the totals of the page.
        c->searchController.clear();
        c->getList();
        QTRY_VERIFY_WITH_TIMEOUT(c->purchases.size() == 25 && idle(), 10000);
        resize(window, {700, 900});
        QTRY_VERIFY(shownChild<PurchaseCardMobile>(window));
        // A card per purchase, built when it comes into view.
        kemora::LazyCardGrid* cards = nullptr;
        QTRY_VERIFY((cards = shownChild<kemora::LazyCardGrid>(window, QStringLiteral("purchaseCards"))) != nullptr);
        QTRY_COMPARE(cards->count(), 25);
        QVERIFY(!shownChild<QWidget>(window, QStringLiteral("excelButton")));
        auto cardOf = [&](const QString& id) -> QWidget* {
            for (qsizetype i = 0; i < c->purchases.size(); ++i) {
                if (c->purchases.at(i).id.value_or(QString()) != id) continue;
                cards->verticalScrollBar()->setValue(int(i) * (PurchaseCardMobile::kHeight + 10));
                QWidget* card = cards->card(int(i));
                return card && card->property("purchaseId").toString() == id ? card : nullptr;
            }
            return nullptr;
        };
        const QString symbol = SessionState::current()->currency().symbol.value_or(QString());
        for (const PurchaseModel& p : c->purchases) {
            QWidget* card = cardOf(p.id.value_or(QString()));
            QVERIFY(card);
            const QString total = symbol + QString::number(p.finalTotal.value_or(0), 'f', 2);
            if (p.isPaid.value_or(false)) {
                QCOMPARE(labelText(card, "cardBalance"), QLatin1Char(' ') + total);
                QCOMPARE(labelText(card, "cardBalanceWord"), QString("Paid"));
            } else {
                QCOMPARE(labelText(card, "cardBalance"), QLatin1Char(' ') + symbol +
                                                             QString::number(p.dueAmount.value_or(0), 'f', 2) +
                                                             QStringLiteral(" of  ") + total);
                QCOMPARE(labelText(card, "cardBalanceWord"), QString("Due"));
            }
            QStringList labels;
            for (QLabel* l : card->findChildren<QLabel*>(QStringLiteral("cardLabel"))) labels << l->text();
            QCOMPARE(labels.contains(QStringLiteral("RETURN")), p.purchaseReturnTotal.value_or(0) > 0);
        }
        QVERIFY(cardOf(QStringLiteral("ep-demo-2")));  // the purchase with a return
        const QList<std::pair<const char*, double>> totals{{"total:Taxable Value", c->totalTaxableValue()},
                                                           {"total:Tax Value", c->totalTaxValue()},
                                                           {"total:Discount", c->totalDiscountValue()},
                                                           {"total:Total Amount", c->grandTotalValue()},
                                                           {"total:Total Due", c->totalDueValue()}};
        for (const auto& [name, value] : totals) QCOMPARE(labelText(window, name), QString::number(value, 'f', 2));
        double pageTotal = 0;
        for (const PurchaseModel& p : c->purchases) pageTotal += p.finalTotal.value_or(0);
        QCOMPARE(labelText(window, "total:Total Amount"), QString::number(pageTotal, 'f', 2));
        save(window, QStringLiteral("cards"));
        // The card's delete asks and removes, as the row's does.
        const int before = int(c->purchases.size());
        QWidget* card = cardOf(QStringLiteral("ep-demo-2"));
        auto* cardDelete = card->findChild<QWidget*>(QStringLiteral("cardDelete"));
        QVERIFY(cardDelete);
        for (QWidget* up = card->parentWidget(); up; up = up->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                scroll->ensureWidgetVisible(cardDelete);
                break;
            }
        QTest::mouseClick(cardDelete, Qt::LeftButton);
        QAbstractButton* sure = nullptr;
        QTRY_VERIFY((sure = shownChild<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        QTest::mouseClick(sure, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            toasts.messages().count(QStringLiteral("Expense Purchase Has Been Deleted Successfully")) == 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!c->recordOf(QStringLiteral("ep-demo-2")) && idle(), 10000);
        QVERIFY(int(c->purchases.size()) <= before);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        resize(window, {1366, 768});
        QTRY_VERIFY(shownChild<PurchaseListTable>(window));
        // Leaving the page ends the list.
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
    }

    // A page of 1,000 expense purchases fills the grid and its footers in one reset.
    void thousandExpensePurchases() {
        auto* c = new ExpensePurchasesController(this);
        const purchase_screens::GridFill fill = purchase_screens::fillListGrid(
            c, test::purchase_lists::purchasePage(1000, QStringLiteral("ep-"), QStringLiteral("EXP-"), true),
            {QStringLiteral("finalTotal"), QStringLiteral("dueAmount")});
        QCOMPARE(fill.footers, (QStringList{"10500.00", "0.00"}));
        QCOMPARE(fill.shown, 1000);
        QCOMPARE(fill.resets, 1);
        KEMORA_BENCH_ROW("expense purchase page of 1,000 into the grid (one reset)", double(fill.ms), 300, "ms");
        delete c;
    }
};

KEMORA_TEST_MAIN(TestExpensePurchaseListScreen)
}  // namespace tst_expense_purchase_list_screen

#include "tst_expense_purchase_list_screen.moc"
