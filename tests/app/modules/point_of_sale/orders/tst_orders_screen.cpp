// The restaurant orders screen in a real window on the stand-in, with the socket.io peer beside it
// for live orders: signing in, the dine-in orders as cards, a new dine-in order pushed by the peer
// first on the list, "Complete" taking it off the tab, the tickets with their tabs and search, the
// layouts by width (grid columns, no search and no "POS" under 768), the permission gates and the
// card filter, and a page of 1,000 orders that builds only the cards in view. PNGs of each layout.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/helpers/socket_service.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/orders/views/orders_view.h"
#include "app/modules/point_of_sale/orders/widgets/order_cards.h"
#include "app/platform/registry.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/routes/my_app.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "tests/support/bench.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_sign_in.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace tst_orders_screen {

using namespace kemora;
using namespace kemora::test;

namespace {

// Gives the ids of the cards built so far, not of the whole list, so an absent id can also belong
// to an order scrolled out of view. A hidden or missing grid gives an empty list, the same as a
// grid with no cards yet.
QStringList shownOrderIds(QWidget* root) {
    auto* grid = test::shown<kemora::LazyCardGrid>(root, QStringLiteral("orderCards"));
    QStringList out;
    if (!grid) return out;
    for (int i : grid->builtIndexes())
        if (QWidget* card = grid->card(i)) out << card->property("orderId").toString();
    return out;
}

// Card 0 is the top of the list. With no grid shown or card 0 not built the result is an empty
// string rather than a crash, so a waiting macro can call this again and again while the grid is
// rebuilt.
QString firstCardId(QWidget* root) {
    auto* grid = test::shown<kemora::LazyCardGrid>(root, QStringLiteral("orderCards"));
    QWidget* card = grid ? grid->card(0) : nullptr;
    return card ? card->property("orderId").toString() : QString();
}

// The id is set apart from the permissions because "View Own Orders" depends on whose orders they
// are.
UserModel orderStaff(const QString& id, const QStringList& permissions) {
    UserModel u = test::userWith(permissions);
    u.id = id;
    return u;
}

}  // namespace

// Qt Test runs the slots in the order declared, on one instance, so m_live is shared by the whole
// run. Only the end-to-end test talks to it; the 1,000-order test fills the controller by hand.
class TestOrdersScreen : public QObject {
    Q_OBJECT

    sale_screens::StandinWithLiveChannel m_live;

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("orders_") + name); }

private Q_SLOTS:
    void initTestCase() { m_live.start(); }
    void cleanupTestCase() { m_live.stop(); }

    // One long scenario in which each step starts from the state the last one left: the chosen
    // tab, the search text, the order and ticket counts. A step moved or removed changes the
    // numbers expected further down.
    void ordersEndToEnd() {
        AuthFixture f;
        m_live.address(f);
        MyApp app;
        m_live.signInLive(app, f);
        // A failed check inside a helper returns only from that helper, so the test has to stop
        // itself here before it uses a window that may not be signed in.
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();

        // The dine-in orders of the demo restaurant, as cards.
        test::resizeTo(window, {1366, 768});
        auto open = app.navigator()->pushNamed(QStringLiteral("/orders"));
        // The result of the push is not waited for; the wait for the large view below tells when
        // the page has opened.
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<orders::OrderLargeScreenView>(window));
        auto* c = Registry::instance().find<OrdersController>();
        QVERIFY(c);
        // The loading flag may be false before a load has begun, so the counts are waited for too.
        // These 5 orders are the base of the later totals: 6 after the push, 5 again after
        // "Complete".
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && c->orders.size() == 5 && c->kots.size() > 0, 10000);
        QTRY_VERIFY(test::shown<orders::OrderDetailsCard>(window));
        QCOMPARE(test::shown<QLabel>(window, "totalOrders")->text(), QStringLiteral("Total Orders: 5"));
        QVERIFY(test::shown<QWidget>(window, "posButton"));
        save(window, QStringLiteral("dine_in"));

        // The peer pushes a new dine-in order, billed already: it comes first.
        const QJsonObject pushed{
            {"_id", "o-live-1"},
            {"orderNo", "ORD-900"},
            {"orderType", "Dine In"},
            {"status", "Pending With Kitchen"},
            {"isCanceled", false},
            {"isPaid", false},
            {"date", QDateTime::currentDateTime().toString(Qt::ISODate)},
            {"table", QJsonArray{QJsonObject{{"_id", "t-9"}, {"name", "T9"}}}},
            {"kotNos", QJsonArray{"90"}},
            {"invoiceId", QJsonObject{{"_id", "s-live"}, {"invoiceNo", "INV-900"}}},
            {"addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}}},
            {"finalTotal", 420},
            {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"name", "Idli"}}}, {"quantity", 3}}}}};
        // The arguments are the name of the event to be sent back and its payload, so the order
        // reaches the screen through the app's own socket handling and not by a call on the
        // controller.
        SocketService::client()->emitEvent(QStringLiteral("serverEmit"),
                                           {QStringLiteral("onDocumentUpdated"),
                                            QJsonObject{{"collection", "orders"}, {"type", "new"}, {"doc", pushed}}});
        QTRY_COMPARE_WITH_TIMEOUT(firstCardId(window), QStringLiteral("o-live-1"), 10000);
        QCOMPARE(test::shown<QLabel>(window, "totalOrders")->text(), QStringLiteral("Total Orders: 6"));
        auto* grid = test::shown<kemora::LazyCardGrid>(window, QStringLiteral("orderCards"));
        // This pointer is used only up to the click on "Complete". The reload that follows drops
        // the order, so nothing after it may touch the card.
        QWidget* card = grid->card(0);
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("orderType"))->text(), QStringLiteral("Dine In - T9"));
        // A whole quantity is shown with one decimal: 3 in the pushed line reads "3.0".
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("lineQuantity"))->text(), QStringLiteral("3.0"));
        save(window, QStringLiteral("live_order"));

        // "Complete": the stand-in marks it completed and the reloaded tab no longer holds it.
        QAbstractButton* complete = nullptr;
        // The action buttons of a card share one object name, so the "title" property tells them
        // apart. With no match the pointer stays null and the check after the loop stops the test
        // before the click.
        for (QAbstractButton* b : card->findChildren<QAbstractButton*>(QStringLiteral("orderAction")))
            if (b->property("title") == QStringLiteral("Complete")) complete = b;
        QVERIFY(complete);
        QTest::mouseClick(complete, Qt::LeftButton);
        // The list still holds 6 when the button is clicked, so a count of 5 can't be met by the
        // state before the reload.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && c->orders.size() == 5, 10000);
        // Cards have to be back first: with none built, the check that the order is gone would
        // pass without proving anything.
        QTRY_VERIFY(!shownOrderIds(window).isEmpty());
        QVERIFY(!shownOrderIds(window).contains(QStringLiteral("o-live-1")));

        // The tickets: ongoing, then past, then a search on past; the box keeps its text on a tab change.
        QTest::mouseClick(test::shown<QWidget>(window, "kotTab"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<orders::KotLargeScreenView>(window));
        QTRY_VERIFY(test::shown<orders::KotDetailsCard>(window));
        QCOMPARE(test::shown<kemora::LazyCardGrid>(window, "kotCards")->columns(), 4);
        save(window, QStringLiteral("tickets"));
        QTest::mouseClick(test::shown<QWidget>(window, "kotPastTab"), Qt::LeftButton);
        QTRY_VERIFY(!c->isLoading() && c->selectedKotTab() == 1 && c->kots.size() == 2);
        // The line edit sits inside the named search widget. The pointer is kept to read the same
        // box again after the tab change.
        auto* search = test::shown<QWidget>(window, "kotSearch")->findChild<QLineEdit*>();
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("14"));
        QTest::mouseClick(test::shown<QWidget>(window, "kotSearchButton"), Qt::LeftButton);
        // On failure the message prints the controller's search text, the ticket count and the
        // box's text, which shows whether the typing reached the controller.
        QTRY_VERIFY2(!c->isLoading() && c->kots.size() == 1,
                     qPrintable(c->kotSearchController.text() + QLatin1Char(' ') + QString::number(c->kots.size()) +
                                QLatin1Char(' ') + search->text()));
        // The ticket number is optional; a missing one becomes an empty string and fails the
        // comparison instead of being read from an empty optional.
        QCOMPARE(c->kots.at(0).kotNo.value_or(QString()), QStringLiteral("14"));
        QTest::mouseClick(test::shown<QWidget>(window, "kotOngoingTab"), Qt::LeftButton);
        // More than one ticket is needed here, because the next step takes one away and the
        // narrower layouts below still need ticket cards to show.
        QTRY_VERIFY(!c->isLoading() && c->selectedKotTab() == 0 && c->kots.size() > 1);
        QCOMPARE(search->text(), QStringLiteral("14"));
        // "Food is ready" on the first ongoing ticket: it moves to the past tab.
        const int ongoing = int(c->kots.size());
        QTRY_VERIFY(test::shown<QAbstractButton>(window, "kotReady"));
        QTest::mouseClick(test::shown<QAbstractButton>(window, "kotReady"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && c->kots.size() == ongoing - 1, 10000);

        // Medium: tickets in 2 columns, orders still in 3.
        test::resizeTo(window, {1000, 700});
        // The "Kot" tab stays selected through the resize, so the ticket grid is the one to
        // expect.
        QTRY_VERIFY(test::shown<QWidget>(window, "ordersMedium"));
        QTRY_VERIFY(test::shown<kemora::LazyCardGrid>(window, "kotCards"));
        QCOMPARE(test::shown<kemora::LazyCardGrid>(window, "kotCards")->columns(), 2);
        QVERIFY(test::shown<QWidget>(window, "kotSearch"));
        save(window, QStringLiteral("tickets"));
        QTest::mouseClick(test::shown<QWidget>(window, "ordersTab"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<kemora::LazyCardGrid>(window, "orderCards"));
        QCOMPARE(test::shown<kemora::LazyCardGrid>(window, "orderCards")->columns(), 3);
        QTRY_VERIFY(test::shown<orders::OrderDetailsCard>(window));
        save(window, QStringLiteral("dine_in"));

        // Small: one column, no search, no "POS".
        test::resizeTo(window, {600, 900});
        QTRY_VERIFY(test::shown<orders::OrdersSmallScreenView>(window));
        QTRY_VERIFY(test::shown<orders::OrderDetailsCardSmall>(window));
        QCOMPARE(test::shown<kemora::LazyCardGrid>(window, "orderCards")->columns(), 1);
        // Absence is checked only after the small view and its cards have appeared; earlier, the
        // button of the wider layout could still be there.
        QVERIFY(!test::shown<QWidget>(window, "posButton"));
        save(window, QStringLiteral("dine_in_small"));
        QTest::mouseClick(test::shown<QWidget>(window, "kotTab"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<orders::KotDetailsCardSmall>(window));
        QVERIFY(!test::shown<QWidget>(window, "kotSearch"));
        save(window, QStringLiteral("tickets_small"));
        // Leaves the orders tab selected, so the widened window below opens on the orders and not
        // on the tickets.
        QTest::mouseClick(test::shown<QWidget>(window, "ordersTab"), Qt::LeftButton);

        // "View Own Orders": cards only for the user's orders, the count for the whole page.
        test::resizeTo(window, {1366, 768});
        QTRY_VERIFY(test::shown<orders::OrderLargeScreenView>(window));
        c->filterHandle(3);
        // Under the signed-in user this filter gives 14 orders, the figure the restricted view is
        // compared with.
        QTRY_VERIFY2(!c->isLoading() && c->orders.size() == 14, qPrintable(QString::number(c->orders.size())));
        f.state->user.set(
            orderStaff(QStringLiteral("u-admin"),
                       {QStringLiteral("View Orders"), QStringLiteral("View Own Orders"), QStringLiteral("View Kot")}));
        // The same filter is applied again so that the page is loaded under the narrowed user.
        c->filterHandle(3);
        QTRY_VERIFY(!c->isLoading());
        // The -1 stands in while no grid is shown, so the wait never reads through a null pointer.
        // 9 of the 14 orders get a card.
        QTRY_COMPARE(test::readShown<kemora::LazyCardGrid>(window, "orderCards", &kemora::LazyCardGrid::count, -1), 9);
        // The label still counts the controller's page, including the 5 orders without a card.
        QCOMPARE(test::shown<QLabel>(window, "totalOrders")->text(), QStringLiteral("Total Orders: 14"));
        save(window, QStringLiteral("own_orders"));

        // "View Kot" without "View Orders": "Access Denied" under "Orders", the tickets under "Kot".
        f.state->user.set(orderStaff(QStringLiteral("u-admin"), {QStringLiteral("View Kot")}));
        auto* orderGate = test::shown<PermissionCheckerView>(window, "orderPageGate");
        QVERIFY(orderGate);
        // The gate reacts to the changed user while the page stays open, so both its state and its
        // denied page are waited for.
        QTRY_VERIFY(!orderGate->isGranted() && orderGate->deniedPage()->isVisible());
        QTest::mouseClick(test::shown<QWidget>(window, "kotTab"), Qt::LeftButton);
        auto* kotGate = test::shown<PermissionCheckerView>(window, "kotPageGate");
        QVERIFY(kotGate && kotGate->isGranted());
        QTRY_VERIFY(test::shown<orders::KotDetailsCard>(window));
        save(window, QStringLiteral("kot_only"));

        // The way back.
        QTest::mouseClick(test::shown<QWidget>(window, "backButton"), Qt::LeftButton);
        // The whole route stack is compared, so a leftover "/orders" entry would fail as well.
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
    }

    // A page of 1,000 orders shows and scrolls building only the cards in view.
    void thousandOrders() {
        AuthFixture f;
        UserModel admin;
        admin.id = QStringLiteral("u-admin");
        admin.admin = true;
        f.state->user.set(admin);
        auto* c = Registry::instance().put<OrdersController>();  // its first loads fail: no server here
        // The failing loads must end first; one still running could change the list after the page
        // is assigned.
        QTRY_VERIFY(!c->isLoading());
        QList<OrderModel> page;
        for (int i = 0; i < 1000; ++i) {
            OrderModel o;
            o.id = QStringLiteral("o-%1").arg(i);
            o.orderNo = QStringLiteral("ORD-%1").arg(i);
            o.orderType = QStringLiteral("Take Away");
            o.isCanceled = false;
            sale_model::ItemLine line;
            // Quantities run 1, 2, 3, 4 and start over: order 3 has 4, order 4 has 1 again.
            line.quantity = 1 + i % 4;
            o.itemLines = {line, line};
            page << o;
        }
        QWidget host;
        host.resize(1366, 768);
        auto* screen = new orders::OrderPageLargeView(false, false, &host);
        screen->resize(1366, 768);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QElapsedTimer clock;
        clock.start();
        // Assigned only once the window is exposed, so the clock covers the list update and the
        // building of cards, not the creation of the window.
        c->orders.assign(page);
        QApplication::processEvents();
        const double showMs = double(clock.nsecsElapsed()) / 1e6;
        auto* grid = screen->cards();
        QCOMPARE(grid->count(), 1000);
        const int built = int(grid->builtIndexes().size());
        // The lower bound matters too: a grid that built nothing would otherwise meet the limit.
        QVERIFY2(built > 0 && built <= 15, qPrintable(QString::number(built)));
        KEMORA_BENCH_ROW("orders: 1,000 orders, cards built at first show", double(built), 15, "cards");
        KEMORA_BENCH_ROW("orders: 1,000 orders, first show", showMs, 500, "ms");
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        // 999 is the last index of 1,000. The jump skips the rows between, and the cards at the
        // end may be built a little later, hence the wait.
        QTRY_VERIFY(grid->builtIndexes().contains(999));
        QVERIFY(grid->builtIndexes().size() <= 15);
        // Card 0 must have been dropped, which shows that cards scrolled out of view don't pile
        // up.
        QVERIFY(!grid->builtIndexes().contains(0));
    }
};

KEMORA_TEST_MAIN(TestOrdersScreen)
}  // namespace tst_orders_screen
#include "tst_orders_screen.moc"
