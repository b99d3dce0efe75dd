// The ledgers and account reports in the program's own window, signed in against the stand-in
// service: a sale saved in the demo shows in its customer's ledger, opened from the accounts row
// menu; F2, the source document of a row and the printout's preview; the all-in-one ledger, the day
// book, the payables and the receivables. PNGs of each at 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/services_common.h"
#include "app/modules/accounts/ledger/controllers/ledger_controller.h"
#include "app/modules/accounts/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/my_app.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/pdf_preview_common.h"
#include "tests/support/coro.h"
#include "tests/support/grid_cell.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QTableView>

namespace tst_ledger_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

// A sale put straight into the demo as written here (not through a form's record), as the server
// keeps it.
std::optional<SaleModel> seededSale(const QJsonObject& sale) {
    // Blocks until the service has answered. The result may be empty, so the caller checks both
    // the optional and the id inside it before using the sale.
    const ApiAnswer answer = test::await(ApiReq::post("sale", QJsonDocument(sale).toJson()));
    return services::modelFromData<SaleModel>(answer);
}

using test::account_screens::cellOf;

// Index among the rows now shown of the first one whose cell under the key reads exactly this
// text, or -1. Cells are compared as text, so numbers have to be given as they would print. The
// index holds only until the table changes, which is why callers search again instead of keeping
// it.
int rowWith(DataGrid* grid, const QString& key, const QString& text) {
    const int c = columnIndex(grid->shown()->columns(), key);
    for (int i = 0; i < grid->shown()->shownCount(); ++i)
        if (grid->shown()->shownRow(i).cells.value(c).toString() == text) return i;
    return -1;
}

}  // namespace

// One service process serves the whole class, and one long slot walks through the pages. The steps
// depend on each other: the sale saved first is looked up again in the ledger and the day book,
// and each section brings the window back to 1366 x 768 and leaves its page before the next one
// starts.
class TestLedgerScreens : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // The prefix keeps these pictures apart from those of other tests.
    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("ledgers_") + name); }

private Q_SLOTS:
    // If the service does not start, Qt Test skips the test slots, so none of them runs without
    // it.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void ledgerFromTheAccountsList() {
        SignedInProgram prog(m_standin.base());
        // A failed check inside the SignedInProgram constructor only leaves that constructor.
        // Without this test the slot would go on with a window that may not be there.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;

        // A sale to Asha Traders saved in the demo.
        const QString location = prog.f.state->selectedLocation.value().id.value_or(QString());
        // Two at 750 make the 1500 of finalTotal, and nothing is paid, so the whole sum is owed.
        // Today's date puts the sale in the ledger's current month and in today's day book, where
        // the later steps look for it.
        const QJsonObject sale{
            {"customer", QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}}},
            {"location", location},
            {"finalTotal", 1500},
            {"amoundPaid", 0},
            {"isSaleReturn", false},
            {"saleDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
            {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-tea"}, {"name", "Masala Tea"}}},
                                                 {"quantity", 2},
                                                 {"unit_price_inc_tax", 750}}}}};
        const auto saved = seededSale(sale);
        QVERIFY(saved && saved->id);
        const QString saleId = *saved->id;

        // "Ledger" from the chart of accounts' row menu.
        Registry::instance().find<NavigationController>()->navigateTo(QStringLiteral("/accounts"));
        DataGrid* accounts = nullptr;
        // The accounts arrive after the page is shown, so the wait covers both the grid and the
        // row. The grid is looked up afresh at each try, and the pointer kept is the one that
        // passed.
        QTRY_VERIFY((accounts = shownListGrid(window, QString())) != nullptr &&
                    rowWith(accounts, "name", "Asha Traders") >= 0);
        auto [view, action] = cellOf(accounts, rowWith(accounts, "name", "Asha Traders"), QStringLiteral("action"));
        QVERIFY(view);
        // The cell's rectangle is in the viewport's coordinates, so the click goes to the
        // viewport. The menu button is hit three quarters of the way across: in a cell 80 wide
        // starting at 1000, that is x = 1060.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(action.left() + action.width() * 3 / 4, action.center().y()));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = window->findChild<QMenu*>(QStringLiteral("accountRowMenu"))) != nullptr);
        // A menu without a "Ledger" entry is not reported here; it shows as the wait for the
        // /ledger route running out.
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String("Ledger")) a->trigger();
        // Triggering an action from code does not close its popup as a click would, and an open
        // popup would take the next mouse clicks.
        menu->close();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/ledger"));
        auto* c = Registry::instance().find<LedgerController>();
        QVERIFY(c);
        // Both conditions are needed: the loading flag alone could also be off before the load has
        // begun.
        QTRY_VERIFY(!c->tableLoading() && !c->transactions.isEmpty());
        QCOMPARE(c->accountModel.value().name, QStringLiteral("Asha Traders"));
        DataGrid* f1 = nullptr;
        QTRY_VERIFY((f1 = shownListGrid(window, QStringLiteral("LedgerTable"))) != nullptr &&
                    rowWith(f1, "refId", saleId) >= 0);
        // The cell is read as a number by column key, so the check does not depend on the order of
        // the columns.
        QCOMPARE(f1->shown()
                     ->shownRow(rowWith(f1, "refId", saleId))
                     .cells.value(columnIndex(f1->shown()->columns(), "debit"))
                     .toDouble(),
                 1500.0);
        // The period field is looked for only after this click on the panel's header.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("profilePanelHeader")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("ledgerPeriod")));
        // The profile's account and phone marks are icons; the phone follows " : ".
        for (const char* name : {"profileIcon", "profilePhoneIcon"})
            QVERIFY2(!test::shown<QLabel>(window, QString::fromLatin1(name))->pixmap().isNull(), name);
        QCOMPARE(test::shownText<QLabel>(window, QStringLiteral("profilePhone")), QStringLiteral(" : 9846012345"));
        save(window, QStringLiteral("ledger_f1_1366x768"));

        // F2: the same entries, the sale on the debit side.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("formatF2")), Qt::LeftButton);
        DataGrid* f2 = nullptr;
        // Comparing with the controller's full list also shows that no entry was left out of F2.
        QTRY_VERIFY((f2 = shownListGrid(window, QStringLiteral("LedgerTableF2"))) != nullptr &&
                    f2->shown()->shownCount() == c->transactions.size());
        QVERIFY(rowWith(f2, "typeF2", "Dr") >= 0);
        save(window, QStringLiteral("ledger_f2_1366x768"));
        {
            // The table follows the controller's entries through its one model: a changed entry is
            // redrawn in its row; put back, the row reads as before.
            GridModel* model = f2->model();
            // A copy is taken first, since replace overwrites the entry and the same values have
            // to go back in below.
            const TransactionModel kept = c->transactions.at(0);
            TransactionModel changed = kept;
            changed.description = QStringLiteral("Corrected entry");
            c->transactions.replace(0, changed);
            // There is no wait here on purpose: the row has to carry the new text as soon as
            // replace returns.
            QVERIFY(rowWith(f2, "descriptionF2", "Corrected entry") >= 0);
            c->transactions.replace(0, kept);
            QCOMPARE(rowWith(f2, "descriptionF2", "Corrected entry"), -1);
            // The same model object must still be there; a table rebuilt for the change would also
            // show the right text and pass the checks above.
            QCOMPARE(f2->model(), model);
        }

        // Back to F1: a tap on the sale's row opens the sale.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("formatF1")), Qt::LeftButton);
        // The grid is searched for again, as the pointer from before the switch to F2 may no
        // longer be the one on screen.
        QTRY_VERIFY((f1 = shownListGrid(window, QStringLiteral("LedgerTable"))) != nullptr &&
                    rowWith(f1, "refId", saleId) >= 0);
        // Despite its name, date holds the rectangle of the description cell; that is where the
        // tap lands.
        auto [rows, date] = cellOf(f1, rowWith(f1, "refId", saleId), QStringLiteral("description"));
        QVERIFY(rows);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, date.center());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/sale-detail"));
        // The sale's page gets a list with just the id, the same form
        // LedgerController::sourceRoute gives.
        QCOMPARE(nav->currentArguments(), QVariant(QVariantList{saleId}));
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/ledger"));

        // Print: the preview shows the page.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("printButton")), Qt::LeftButton);
        PdfPreviewCommon* preview = nullptr;
        QTRY_VERIFY((preview = test::shown<PdfPreviewCommon>(window)) != nullptr);
        // The number of pages and the pages drawn are counted apart. Waiting for both keeps the
        // picture from being taken before the page is drawn.
        QTRY_VERIFY(preview->pageCount() == 1 && preview->renderedPages() == 1);
        QCOMPARE(preview->documentName(), QStringLiteral("#Asha Traders"));
        save(window, QStringLiteral("ledger_print_1366x768"));
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/ledger"));

        // The small layout: the entry cards, the totals and the pages.
        window->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("LedgerMobileView")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("ledgerEntryCard")));
        // The totals box: three rows of two equal cells, lines between them.
        QWidget* totals = test::shown<QWidget>(window, QStringLiteral("ledgerTotals"));
        // The cells come back in the order they were added: 0 and 1 are the first row, and 2
        // starts the second.
        const QList<QWidget*> cells = totals->findChildren<QWidget*>(QStringLiteral("ledgerTotalsCell"));
        QCOMPARE(cells.size(), 6);
        // One pixel of difference is allowed because an odd width cannot be halved: 601 splits
        // into 300 and 301.
        QVERIFY2(qAbs(cells.at(0)->width() - cells.at(1)->width()) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(cells.at(0)->width()).arg(cells.at(1)->width())));
        // In Qt right() is the last pixel inside the rectangle, so a cell at x = 1 and 300 wide
        // ends at 300, and its neighbour has to start at 301 or later. The same holds for
        // bottom().
        QVERIFY(cells.at(1)->x() > cells.at(0)->geometry().right() &&
                cells.at(2)->y() > cells.at(0)->geometry().bottom());
        save(window, QStringLiteral("ledger_700x900"));
        window->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("LedgerLargescreenView")));
        nav->back();

        // The all-in-one ledger of the same account.
        auto aio = nav->pushNamed(QStringLiteral("/ledger-aio"),
                                  QVariantList{QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}}});
        Q_UNUSED(aio);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/ledger-aio"));
        auto* ac = Registry::instance().find<LedgerAioController>();
        QTRY_VERIFY(ac && !ac->isLoading() && !ac->entries.isEmpty());
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("saleCard")));
        {
            // The sale's items in their box: columns 1 : 2 : 7 : 2 : 2 : 2 : 2, the head row marked.
            QWidget* table = test::shown<QWidget>(window, QStringLiteral("itemTable"));
            auto* grid = qobject_cast<QGridLayout*>(table->layout());
            QVERIFY(grid);
            // The stretches add up to 18, so the item's name takes 7 of every 18 pixels of spare
            // width.
            QList<int> ratio;
            for (int c = 0; c < grid->columnCount(); ++c) ratio << grid->columnStretch(c);
            QCOMPARE(ratio, (QList<int>{1, 2, 7, 2, 2, 2, 2}));
            // Column 2 is the wide one; row 0 must carry the head mark and row 1, the first item,
            // must not.
            QVERIFY(grid->itemAtPosition(0, 2)->widget()->property("head").toBool());
            QVERIFY(!grid->itemAtPosition(1, 2)->widget()->property("head").toBool());
        }
        save(window, QStringLiteral("ledger_aio_1366x768"));
        window->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("saleCardMobile")));
        save(window, QStringLiteral("ledger_aio_700x900"));
        window->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("LedgerAioLargeScreenView")));
        nav->back();

        // The reports: the day book holds today's sale; the receivables list Asha Traders.
        for (const QString& route :
             {QStringLiteral("/day-book"), QStringLiteral("/total-payable"), QStringLiteral("/total-receivable")}) {
            auto open = nav->pushNamed(route);
            Q_UNUSED(open);
            QTRY_COMPARE(nav->currentName(), route);
            // The payables and receivables share one grid name, so the name alone does not tell
            // which report is open; the route was checked just above for that.
            const QString list =
                route == u"/day-book" ? QStringLiteral("DayBookGrid") : QStringLiteral("AccountWiseTable");
            DataGrid* grid = nullptr;
            // This pointer serves the wait only. The later steps look the grid up each time, since
            // leaving and returning or resizing may put another one in its place.
            QTRY_VERIFY((grid = shownListGrid(window, list)) != nullptr);
            if (route == u"/day-book") {
                // The sale's voucher number opens the sale.
                QTRY_VERIFY(rowWith(shownListGrid(window, list), "id", saleId) >= 0);
                auto [numberView, number] =
                    cellOf(shownListGrid(window, list), rowWith(shownListGrid(window, list), "id", saleId),
                           QStringLiteral("voucherNo"));
                QVERIFY(numberView);
                QTest::mouseClick(numberView->viewport(), Qt::LeftButton, {}, number.center());
                QTRY_COMPARE(nav->currentName(), QStringLiteral("/sale-detail"));
                QCOMPARE(nav->currentArguments(), QVariant(QVariantList{saleId}));
                nav->back();
                QTRY_COMPARE(nav->currentName(), route);
            }
            if (route == u"/total-receivable")
                QTRY_VERIFY(rowWith(shownListGrid(window, list), "name", "Asha Traders") >= 0);
            if (route == u"/total-payable") {
                // The row's "Open Ledger" chip opens that account's ledger.
                QTRY_VERIFY(rowWith(shownListGrid(window, list), "name", "Cochin Textiles") >= 0);
                auto [chipView, chip] =
                    cellOf(shownListGrid(window, list), rowWith(shownListGrid(window, list), "name", "Cochin Textiles"),
                           QStringLiteral("actions"));
                QVERIFY(chipView);
                QTest::mouseClick(chipView->viewport(), Qt::LeftButton, {}, chip.center());
                QTRY_COMPARE(nav->currentName(), QStringLiteral("/ledger"));
                // The controller and its account are read afresh at each try, because the route's
                // name can change before the new account is in place.
                QTRY_COMPARE(Registry::instance().find<LedgerController>()->accountModel.value().name,
                             QStringLiteral("Cochin Textiles"));
                nav->back();
                QTRY_COMPARE(nav->currentName(), route);
            }
            // Without its leading slash "/day-book" becomes "day-book", which can be part of a
            // file name: ledgers_day-book_1366x768.
            const QString slug = route.mid(1);
            save(window, slug + QStringLiteral("_1366x768"));
            if (route != u"/total-payable") {
                // The filter side panel, closed again without a change.
                const int depth = nav->depth();
                QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
                QTRY_VERIFY(nav->depth() == depth + 1 &&
                            test::shown<QWidget>(window, QStringLiteral("locationsButton")));
                // "Locations:" over its button, the chosen locations as chips under it.
                QVERIFY([&] {
                    // Labels are found whether shown or hidden, so the visibility test keeps one
                    // on a covered page from passing the check.
                    for (const QLabel* label : window->findChildren<QLabel*>(QStringLiteral("formTitle")))
                        if (label->isVisible() && label->text() == QStringLiteral("Locations:")) return true;
                    return false;
                }());
                // The panel opens with the session's current location already chosen, and that
                // name is the chip to expect.
                const QString here = prog.f.state->selectedLocation.value().name.value_or(QString());
                QTRY_VERIFY([&] {
                    for (const QLabel* chip : window->findChildren<QLabel*>(QStringLiteral("locationChipsChip")))
                        if (chip->isVisible() && chip->text() == here) return true;
                    return false;
                }());
                save(window, slug + QStringLiteral("_filter_1366x768"));
                nav->back();
                QTRY_COMPARE(nav->depth(), depth);
            }
            window->resize(700, 900);
            // A width below 700 proves the grid has been laid out in the small window; otherwise
            // the picture could catch it at its old size.
            QTRY_VERIFY(shownListGrid(window, list) && shownListGrid(window, list)->width() < 700);
            save(window, slug + QStringLiteral("_700x900"));
            window->resize(1366, 768);
            QTRY_VERIFY(shownListGrid(window, list) && shownListGrid(window, list)->width() > 700);
            nav->back();
        }
    }
};

KEMORA_TEST_MAIN(TestLedgerScreens)
}  // namespace tst_ledger_screens
#include "tst_ledger_screens.moc"
