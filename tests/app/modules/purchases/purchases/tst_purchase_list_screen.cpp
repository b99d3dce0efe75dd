// The purchase list in the program's own window, signed in against the stand-in service (started
// here as its own process): the purchase grid, a row's "View", the detail with its menu, Alt+R and
// its decimals, "Print/Share (80MM)" and the voucher's preview, and the card list; each at 1366 x 768
// and 400 x 800. The list opening in turns, a column filter typed on the grid staying in its box
// through every reload that sends it, and a page of 1,000 purchases.
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "tests/app/modules/purchases/kit/purchase_list_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

namespace tst_purchase_list_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::purchase_list_window;

class TestPurchaseListScreen : public test::purchase_list_window::PurchaseListWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void listDetailAndVoucher() {
        // The administrator signs in with the demo code.
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        ToastRecorder& toasts = *program.toasts;
        QWidget* window = app.window();
        auto* shell = window->findChild<LayoutView*>();

        // "/purchases" in the shell: the grid of the current location's purchases.
        shell->navigator()->push(QStringLiteral("/purchases"));
        auto* list = Registry::instance().find<PurchasesController>();
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->purchases.size() == 5 && !list->isLoading() && !list->isWaiting(), 10000);
        QTRY_VERIFY(test::shown<purchases_kit::PurchaseListTable>(window));
        QTRY_VERIFY(test::readShown<purchases_kit::PurchaseListTable>(
            window, {}, &purchases_kit::PurchaseListTable::grid, nullptr));
        DataGrid* grid = test::shown<purchases_kit::PurchaseListTable>(window)->grid();
        QTRY_COMPARE(grid->shown()->shownCount(), 5);
        QCOMPARE(grid->footerText(QStringLiteral("finalTotal")), QString::number(list->grandTotalValue(), 'f', 2));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("purchasePager")));
        QTRY_VERIFY(test::readShown<QWidget>(window, QStringLiteral("purchasePager"), &QWidget::height, 0) > 0);
        saveAtEverySize(window, QStringLiteral("list"), [&] {
            return !list->isLoading() && !list->isWaiting() &&
                   (test::shown<purchases_kit::PurchaseListTable>(window) || test::shown<PurchaseCardMobile>(window));
        });
        saveAlone(new purchases::PurchasesView, QStringLiteral("list"),
                  [&] { return !list->isWaiting() && !list->isLoading(); });
        // The small layout's cards and totals.
        resize(window, {400, 800});
        QTRY_VERIFY(test::shown<PurchaseCardMobile>(window));
        QTRY_VERIFY(!list->isWaiting() && !list->isLoading());
        QTRY_VERIFY(test::shown<QLabel>(window, QStringLiteral("total:Total Amount")));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("total:Total Amount"))->text(),
                 QString::number(list->grandTotalValue(), 'f', 2));
        {
            // A card's "more" sheet: its six tiles in order; the 80 mm tile pulses and opens the voucher.
            int pulses = 0;
            Haptics::setRecorder([&pulses] { ++pulses; });
            const auto noPulses = qScopeGuard([] { Haptics::setRecorder({}); });
            PurchaseCardMobile* card = test::shown<PurchaseCardMobile>(window);
            QTest::mouseClick(test::shown<QAbstractButton>(card, QStringLiteral("cardMore")), Qt::LeftButton);
            QTRY_VERIFY(test::shown<QAbstractButton>(window, QStringLiteral("sheetEntry")));
            QStringList titles;
            QAbstractButton* roll = nullptr;
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>(QStringLiteral("sheetEntry"))) {
                if (!b->isVisible()) continue;
                titles << b->text();
                if (b->text() == QLatin1String("Print/Share (80MM)")) roll = b;
            }
            QCOMPARE(titles, (QStringList{"View", "Edit", "Print Label", "Purchase Return", "Print/Share",
                                          "Print/Share (80MM)"}));
            QTest::mouseClick(roll, Qt::LeftButton);
            PrintPurchasePdf80* rollPage = nullptr;
            QTRY_VERIFY((rollPage = test::shown<PrintPurchasePdf80>(window)) != nullptr);
            QCOMPARE(pulses, 1);
            QTRY_VERIFY_WITH_TIMEOUT(rollPage->isReady(), 10000);
            app.navigator()->back();
            QTRY_VERIFY(!test::shown<PrintPurchasePdf80>(window));
        }
        resize(window, {1366, 768});

        // A row's "Action" menu, "View": the detail of that purchase (the grid, built in turns, whole).
        QTRY_VERIFY(test::shown<purchases_kit::PurchaseListTable>(window) &&
                    !test::shown<purchases_kit::PurchaseListTable>(window)->list()->isBuilding());
        QTRY_VERIFY((grid = test::shown<purchases_kit::PurchaseListTable>(window)
                                ? test::shown<purchases_kit::PurchaseListTable>(window)->grid()
                                : nullptr) != nullptr);
        QTRY_COMPARE(grid->shown()->shownCount(), 5);
        const int actionColumn = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* view = nullptr;
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
            QTableView* v = grid->view(pane);
            if (!v || v->isColumnHidden(actionColumn) || v->columnWidth(actionColumn) == 0) continue;
            view = v;
        }
        QVERIFY(view);
        view->scrollTo(grid->shown()->index(0, actionColumn));
        QRect cell;
        QTRY_VERIFY((cell = view->visualRect(grid->shown()->index(0, actionColumn))).isValid() &&
                    view->viewport()->rect().contains(cell.center()));
        const QString firstId = grid->shown()->shownRow(0).id;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QMenu* rowMenu = nullptr;
        QTRY_VERIFY((rowMenu = test::shown<QMenu>(window, QStringLiteral("rowMenu"))) != nullptr);
        QStringList entries;
        for (QAction* a : rowMenu->actions()) entries << a->text();
        QCOMPARE(entries, (QStringList{"View", "Edit", "Delete", "Print Label", "Purchase Return", "Print/Share"}));
        trigger(rowMenu, QStringLiteral("View"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/purchase-detail"));
        auto* detail = Registry::instance().find<PurchaseDetailController>();
        QVERIFY(detail);
        QTRY_VERIFY_WITH_TIMEOUT(detail->purchaseData().id.value_or(QString()) == firstId && !detail->isLoading(),
                                 10000);
        QTRY_VERIFY(test::shown<DataGrid>(window, QStringLiteral("itemGrid")));
        QStringList numbers;
        for (const GridRow& r : test::shown<DataGrid>(window, QStringLiteral("itemGrid"))->shown()->shownRows())
            numbers << r.cells.at(1).toString();
        QCOMPARE(numbers, (QStringList{"1", "1.1", "1.2", "2"}));
        {
            // The grid shows the controller's records: a changed record is that row's update.
            DataGrid* items = test::shown<DataGrid>(window, QStringLiteral("itemGrid"));
            const int item = columnIndex(items->shown()->columns(), QStringLiteral("item"));
            QSignalSpy resets(items->shown(), &QAbstractItemModel::modelReset);
            QSignalSpy updates(items->shown(), &QAbstractItemModel::dataChanged);
            PurchaseItemEntry renamed = detail->items.at(0);
            const QString name = renamed.line.product->name.value_or(QString());
            renamed.line.product->name = QStringLiteral("Renamed line");
            detail->items.replace(0, renamed);
            QCOMPARE(items->shown()->shownRow(0).cells.at(item).toString(), QStringLiteral("Renamed line"));
            QCOMPARE(resets.count(), 0);
            QCOMPARE(updates.count(), 1);
            renamed.line.product->name = name;
            detail->items.replace(0, renamed);
            // The variations switch takes the batch rows out of the grid on screen and puts them back.
            const QList<QStringList> expected{{"1", "2"}, {"1", "1.1", "1.2", "2"}};
            for (const QStringList& want : expected) {
                auto* toggle = test::shown<CustomToggleButtonV2>(window, QStringLiteral("variationsSwitch"));
                QVERIFY(toggle);
                QTest::mouseClick(toggle->switchControl(), Qt::LeftButton);
                QTRY_VERIFY_WITH_TIMEOUT(
                    !detail->isLoading() && test::shown<DataGrid>(window, QStringLiteral("itemGrid")), 10000);
                QStringList shownNumbers;
                for (const GridRow& r : test::shown<DataGrid>(window, QStringLiteral("itemGrid"))->shown()->shownRows())
                    shownNumbers << r.cells.at(1).toString();
                QCOMPARE(shownNumbers, want);
                QCOMPARE(detail->itemRows().size(), want.size());
            }
        }
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("detailTitle"))->text(), QString("Purchase "));
        QCOMPARE(test::shown<CustomPopMenuButton>(window, QStringLiteral("actionMenu"))->menu()->actions().size(), 6);
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("table:Final")) &&
                test::shown<QWidget>(window, QStringLiteral("table:Payments")));
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("taxSummary")));
        const double total = detail->purchaseData().finalTotal.value_or(0);
        QVERIFY(showsText(window, QString::number(total, 'f', 2)));
        saveAtEverySize(window, QStringLiteral("detail"), [&] {
            return !detail->isLoading() && test::shown<QWidget>(window, QStringLiteral("detailTitle"));
        });
        saveAlone(new purchase_detail::PurchaseDetailView, QStringLiteral("detail"),
                  [&] { return !detail->isLoading(); });

        // Alt+R loads the document again; the decimals of the session shape every amount.
        int loads = 0;
        detail->isLoading.subscribe(this, [&loads, detail] { loads += detail->isLoading() ? 1 : 0; });
        for (int decimals : {0, 3}) {
            detail->decimals = decimals;
            loads = 0;
            auto* large = test::shown<PurchaseDetailLargeView>(window);
            QVERIFY(large);
            large->activateWindow();
            large->setFocus();
            QTRY_VERIFY(large->hasFocus() || large->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
            QTRY_VERIFY_WITH_TIMEOUT(loads >= 1 && !detail->isLoading(), 15000);
            QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("table:Final")));
            QVERIFY2(showsText(window, QString::number(total, 'f', decimals)),
                     qPrintable(QString::number(total, 'f', decimals)));
            if (decimals == 3) save(window, QStringLiteral("detail_three_decimals"));
        }
        // The small layout with three places: the basic card's total keeps two, the items as cards.
        resize(window, {400, 800});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("line:Voucher No :")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("itemCard")));
        // The action sheet opens from the horizontal three dots.
        QCOMPARE(test::shown<IconButtonV2>(window, QStringLiteral("actionSheetButton"))->options().icon,
                 IconKind::moreHorizontal);
        // "Basic Info", "Additional Info" and "Final", each behind the info mark.
        QCOMPARE(test::shownAll<QWidget>(window, QStringLiteral("infoHeading")).size(), 3);
        for (QWidget* h : test::shownAll<QWidget>(window, QStringLiteral("infoHeading"))) {
            auto* mark = h->findChild<QLabel*>(QStringLiteral("infoMark"));
            QVERIFY(mark && !mark->pixmap().isNull());
        }
        QCOMPARE(test::shown<documents_kit::LineDataWidget>(window, QStringLiteral("line:Total Amount"))->value(),
                 QString::number(total, 'f', 2));
        detail->decimals = 2;
        resize(window, {1366, 768});
        QTRY_VERIFY(test::shown<CustomPopMenuButton>(window, QStringLiteral("actionMenu")));

        // "Print/Share (80MM)": the roll voucher's preview over the detail.
        trigger(test::shown<CustomPopMenuButton>(window, QStringLiteral("actionMenu"))->menu(),
                QStringLiteral("Print/Share (80MM)"));
        PrintPurchasePdf80* voucher = nullptr;
        QTRY_VERIFY((voucher = test::shown<PrintPurchasePdf80>(window)) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(voucher->isReady(), 10000);
        auto* preview = voucher->findChild<PdfPreviewCommon*>();
        QVERIFY(preview);
        QTRY_VERIFY_WITH_TIMEOUT(!preview->isLoading() && preview->renderedPages() == 1, 10000);
        QCOMPARE(preview->findChild<QLabel*>(QStringLiteral("title"))->text(),
                 QStringLiteral("Voucher #") + detail->purchaseData().voucherNo.value_or(QString()));
        QCOMPARE(preview->documentName(),
                 QStringLiteral("Voucher #") + detail->purchaseData().voucherNo.value_or(QString()));
        // The paper choice changes nothing: the roll prints on its own page.
        const QPageLayout before = preview->printLayout();
        auto* format = preview->findChild<QComboBox*>(QStringLiteral("format"));
        QVERIFY(format);
        format->setCurrentIndex(1);
        format->setCurrentIndex(0);
        QVERIFY(preview->printLayout().isEquivalentTo(before));
        QCOMPARE(qRound(before.pageSize().size(QPageSize::Millimeter).width()), 80);
        saveAtEverySize(window, QStringLiteral("voucher"),
                        [&] { return voucher->isVisible() && !preview->isLoading() && preview->renderedPages() == 1; });
        {
            auto* alone = new PrintPurchasePdf80(detail->purchaseData());
            saveAlone(alone, QStringLiteral("voucher"), [alone] {
                auto* p = alone->findChild<PdfPreviewCommon*>();
                return alone->isReady() && p && !p->isLoading() && p->renderedPages() == 1;
            });
        }
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/purchase-detail"));
        // Escape closes the detail.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* large = test::shown<PurchaseDetailLargeView>(window);
        QTRY_VERIFY((large = test::shown<PurchaseDetailLargeView>(window)) != nullptr);
        large->setFocus();
        QTRY_VERIFY(large->hasFocus() || large->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});

        QCOMPARE(toasts.messages(),
                 (QStringList{"OTP Has been sent via WhatsApp", "OTP Has been verified"}));  // the sign-in's only
    }

    // The list opens in turns: the page with a stand-in for its grid, then the grid, then its filter
    // boxes a few a turn. What the user does before the last turn is kept, and leaving meanwhile
    // touches no deleted page.
    void opensInTurns_data() {
        QTest::addColumn<bool>("atFilterRow");  // else while the stand-in holds the grid's place
        QTest::addColumn<QString>("action");
        QTest::newRow("typing into a filter box") << true << "type";
        QTest::newRow("50 a page on the pager before the grid") << false << "50";
        QTest::newRow("All on the pager before the filter boxes") << true << "All";
        QTest::newRow("leaving before the grid") << false << "leave";
        QTest::newRow("leaving before the filter boxes") << true << "leave";
    }
    void opensInTurns() {
        QFETCH(bool, atFilterRow);
        QFETCH(QString, action);
        purchase_screens::SignedInProgram program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        auto* shell = window->findChild<LayoutView*>();
        QPointer<ListGrid> frame;
        bool acted = false;
        bool midBuild = false;  // the action came with part of the screen still to be built
        int typedColumn = -1;
        const auto act = [&] {
            acted = true;
            if (!frame) return;
            midBuild = frame->isBuilding() &&
                       (atFilterRow ? frame->grid() && frame->grid()->isFilterRowBuilding() : !frame->grid());
            if (action == QLatin1String("type")) {
                QLineEdit* box = nullptr;
                for (auto* b : frame->findChildren<QLineEdit*>(QStringLiteral("gridFilter")))
                    if (b->isVisible()) box = b;
                QVERIFY(box);
                typedColumn = box->property("filterColumn").toInt();
                box->setFocus();
                QTest::keyClicks(box, QStringLiteral("PV-10"));
            } else if (action != QLatin1String("leave")) {
                PaginationWidgetV2* pager = test::shown<PaginationWidgetV2>(window);
                QVERIFY(pager);
                pager->choosePageSize(action);
            } else {
                QVERIFY(shell->navigator()->back());
            }
        };
        // The list asks the server at once, not after its few milliseconds' wait: a load that came in the
        // middle of the turns would build the grid again, and the action would meet the new one.
        const double scale = timing::scale();
        timing::setScale(0);
        const auto restoreScale = qScopeGuard([scale] { timing::setScale(scale); });
        PurchasesController* shownList = nullptr;  // the list's controller, once the page is there
        // The first paint of the grid's title row while boxes are still to come, or of the stand-in.
        OnFirstPaint hook(
            [&](QWidget* w) {
                if (!frame || !frame->isAncestorOf(w)) return false;
                if (!atFilterRow) return w->objectName() == QLatin1String("gridStandIn");
                // A title row whose own boxes are still to come (its next ones come after this paint, so the
                // action, on a timer started first, comes between), of a grid no load will replace: the
                // list's first load waits a few milliseconds, and a grid built before it is built again.
                auto* titles = dynamic_cast<GridHeader*>(w->parentWidget());
                return frame->grid() && titles && titles->editorsPending() && shownList && !shownList->isLoading() &&
                       !shownList->isWaiting();
            },
            act);
        shell->navigator()->push(QStringLiteral("/purchases"));
        frame = window->findChild<ListGrid*>(QStringLiteral("purchaseGrid"));
        QVERIFY(frame);
        QVERIFY(frame->isBuilding());
        QVERIFY(!frame->grid());
        auto* list = Registry::instance().find<PurchasesController>();
        QVERIFY(list);
        shownList = list;
        const auto settled = [&] { return !list->isLoading() && !list->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(hook.fired(), 10000);
        // The action comes on its own timer after the paint: waited for, not assumed run by the time
        // the queued events are (on a slow machine the timer's turn comes after them).
        QTRY_VERIFY_WITH_TIMEOUT(acted, 10000);
        if (QTest::currentTestFailed()) return;
        QVERIFY(midBuild);
        if (action == QLatin1String("leave")) {
            // The page goes with its pending turns; the shell goes on.
            QTRY_VERIFY(!frame);
            QVERIFY(test::queuedEventsHandled());
            QTRY_VERIFY(!test::shown<ListGrid>(window));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(settled() && frame && frame->grid() && !frame->isBuilding(), 10000);
        DataGrid* grid = frame->grid();
        QTRY_COMPARE(grid->shown()->shownCount(), int(list->purchases.size()));
        QVERIFY(!grid->isFilterRowBuilding());
        if (action == QLatin1String("type")) {
            // What was typed is sent, and stays in its box with the focus, through the reload and the
            // boxes made after it.
            const auto sent = [&] {
                for (const auto& map : list->appliedFilters)
                    for (auto it = map.cbegin(); it != map.cend(); ++it)
                        if (it.value().join('|').contains(QStringLiteral("PV-10"))) return true;
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(settled() && sent(), 10000);
            QLineEdit* box = grid->filterBox(typedColumn);
            QTRY_COMPARE(box->text(), QStringLiteral("PV-10"));
            QTRY_VERIFY(box->hasFocus());
        } else {
            // The page size asked for and shown; the pager set in place shows the choice.
            QTRY_COMPARE(list->limit(), action == QLatin1String("All") ? list->totalDocs() : action.toInt());
            auto* choice = test::shown<CustomDropDownList>(window, QStringLiteral("pageSize"));
            QVERIFY(choice);
            QTRY_COMPARE(choice->value(), action);
        }
    }

    // A column filter typed on the purchases grid: the box keeps showing (and keeps the focus for)
    // what every reload sends, the list narrowed by it; emptied, the whole list comes back.
    void columnFilterBoxShowsWhatIsSent() {
        purchase_screens::SignedInProgram program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        auto* shell = window->findChild<LayoutView*>();
        shell->navigator()->push(QStringLiteral("/purchases"));
        auto* list = Registry::instance().find<PurchasesController>();
        QVERIFY(list);
        const auto settled = [&] { return !list->isLoading() && !list->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(list->purchases.size() == 5 && settled(), 10000);
        // The grid shown now (a layout change may build it anew).
        const auto shownRows = [&] {
            auto* table = test::shown<purchases_kit::PurchaseListTable>(window);
            return table && table->grid() ? table->grid()->shown()->shownCount() : -1;
        };
        QTRY_COMPARE(shownRows(), 5);
        const int voucherColumn =
            columnIndex(test::shown<purchases_kit::PurchaseListTable>(window)->grid()->shown()->columns(),
                        QStringLiteral("voucherNo"));
        QVERIFY(voucherColumn >= 0);
        const auto voucherBox = [&]() -> QLineEdit* {
            for (auto* box : window->findChildren<QLineEdit*>(QStringLiteral("gridFilter")))
                if (box->isVisible() && box->property("filterColumn").toInt() == voucherColumn) return box;
            return nullptr;
        };
        QTRY_VERIFY(voucherBox());
        const auto sent = [&] {
            QStringList out;
            for (const auto& map : list->appliedFilters)
                for (auto it = map.cbegin(); it != map.cend(); ++it)
                    out << it.key() + QLatin1Char('=') + it.value().join('|');
            return out.join(',');
        };
        voucherBox()->setFocus();
        QTest::keyClicks(voucherBox(), QStringLiteral("PV-10"));
        QTRY_VERIFY_WITH_TIMEOUT(settled() && sent().contains(QStringLiteral("PV-10")), 10000);
        QTRY_VERIFY(voucherBox() && voucherBox()->text() == QStringLiteral("PV-10"));
        QTRY_VERIFY(voucherBox()->hasFocus());
        // Typing on goes into the same box; the next reload sends it all and narrows the list to one.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(settled() && list->purchases.size() == 1 && sent().contains(QStringLiteral("PV-102")),
                                 10000);
        QCOMPARE(list->purchases.at(0).voucherNo.value_or(QString()), QStringLiteral("PV-102"));
        QTRY_VERIFY(voucherBox() && voucherBox()->text() == QStringLiteral("PV-102"));
        QTRY_COMPARE(shownRows(), 1);
        save(window, QStringLiteral("column_filter"));
        // A reload of its own keeps the box and what is sent in step.
        list->getList();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
        QCOMPARE(list->purchases.size(), qsizetype(1));
        QTRY_VERIFY(voucherBox() && voucherBox()->text() == QStringLiteral("PV-102"));
        // Emptied: nothing narrows the list any more.
        voucherBox()->setFocus();
        voucherBox()->clear();
        QTRY_VERIFY_WITH_TIMEOUT(settled() && list->purchases.size() == 5, 10000);
        QTRY_VERIFY(voucherBox() && voucherBox()->text().isEmpty());
        QTRY_COMPARE(shownRows(), 5);
    }

    // A page of 1,000 purchases fills the grid and its footers in one reset.
    void thousandPurchases() {
        auto* c = new PurchasesController(this);
        const purchase_screens::GridFill fill = purchase_screens::fillListGrid(
            c, test::purchase_lists::purchasePage(1000, QStringLiteral("p-"), QStringLiteral("PV-"), false),
            {QStringLiteral("finalTotal")});
        QCOMPARE(fill.footers, QStringList{"10500.00"});
        QCOMPARE(fill.shown, 1000);
        QCOMPARE(fill.resets, 1);
        KEMORA_BENCH_ROW("purchase page of 1,000 into the grid (one reset)", double(fill.ms), 300, "ms");
        delete c;
    }
};

KEMORA_TEST_MAIN(TestPurchaseListScreen)
}  // namespace tst_purchase_list_screen

#include "tst_purchase_list_screen.moc"
