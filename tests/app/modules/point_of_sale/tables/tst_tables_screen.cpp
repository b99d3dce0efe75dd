// The restaurant floor. The table drawing alone: its geometry by chairs, chair colours by running
// orders in both themes read back from the painted pixels, and what a tap on the icon bar does (the
// orders of a busy table, the point of sale on a new order for a free one, the top does nothing).
// Then end to end in the program's window on the stand-in with the socket.io peer: signing in,
// "/tables" with the demo groups, the group bar, a busy table's orders dialog, a live order that
// colours a chair, and the small layout's group strip. PNGs at 1366 x 768, 1000 x 700 and 600 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/helpers/socket_service.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/kit/controllers/add_table_controller.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/kit/widgets/table_drawing.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/table_management/controllers/table_management_controller.h"
#include "app/modules/point_of_sale/tables/views/tables_view.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/registry.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/timing.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "tests/support/bench.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_sign_in.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QScopeGuard>

namespace tst_tables_screen {

using namespace kemora;
using namespace kemora::test;
using kemora::point_of_sale_kit::TableDrawing;

namespace {

// A table with the given number of running orders, with ids "o-0", "o-1" and so on. The chair
// count may be absent, which is a case of its own for the geometry.
TableModel tableOf(std::optional<qint64> chairs, int orders = 0, const QString& id = QStringLiteral("t-x")) {
    TableModel t;
    t.id = id;
    t.name = QStringLiteral("T9");
    t.chairs = chairs;
    for (int i = 0; i < orders; ++i) {
        OrderModel o;
        o.id = QStringLiteral("o-%1").arg(i);
        t.orders.append(o);
    }
    return t;
}

// grab() paints the widget anew on every call, also while it is hidden, so a change of palette or
// style shows at once. The point is in widget coordinates, which match the image's pixels at a
// device pixel ratio of 1.
QColor pixelAt(TableDrawing& d, QPoint p) {
    return d.grab().toImage().pixelColor(p);
}

// Drawings that exist but are hidden, such as those on a page that is not shown, are left out, so
// the size of the list is what a user would count.
QList<TableDrawing*> shownTables(QWidget* root) {
    QList<TableDrawing*> out;
    // The drawing has no meta-object of its own: find it by name, check its type by hand.
    for (QWidget* w : root->findChildren<QWidget*>(QStringLiteral("floorTable")))
        if (auto* d = dynamic_cast<TableDrawing*>(w); d && d->isVisible()) out << d;
    return out;
}

// Null while the table is not on show. The floor may rebuild its drawings after a reload or a live
// order, so the tests look a table up again instead of keeping the pointer across such a step.
TableDrawing* shownTable(QWidget* root, const QString& id) {
    for (TableDrawing* d : shownTables(root))
        if (d->table().id == id) return d;
    return nullptr;
}

// The three channel differences are added up, leaving room for rounding while blending: 4 + 4 + 3
// = 11 still matches, 4 + 4 + 4 = 12 does not. Alpha is not compared.
bool sameRgb(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 12;
}

}  // namespace

class TestTablesScreen : public QObject {
    Q_OBJECT

    sale_screens::StandinWithLiveChannel m_live;

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("tables_") + name); }

private Q_SLOTS:
    // Started once for the whole class, not for each test; only the end-to-end test signs in on
    // it.
    void initTestCase() { m_live.start(); }
    void cleanupTestCase() { m_live.stop(); }
    void cleanup() {
        // iconBarTap changes the scale, and a check that fails there leaves the test early, so it
        // is put back here, where it runs either way.
        timing::setScale(1.0);
        Registry::instance().reset();
    }

    void geometryByChairs_data() {
        QTest::addColumn<QVariant>("chairs");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("top");
        QTest::addColumn<int>("bar");
        // The table top is 15 pixels smaller than the box both ways: 150 - 15 = 135, and for six
        // chairs 320 - 15 = 305. The bar is as wide as the box for two to four chairs but 10
        // pixels narrower for six.
        QTest::newRow("2") << QVariant(2) << QSize(150, 150) << QSize(135, 135) << 150;
        QTest::newRow("3") << QVariant(3) << QSize(150, 150) << QSize(135, 135) << 150;
        QTest::newRow("4") << QVariant(4) << QSize(150, 150) << QSize(135, 135) << 150;
        QTest::newRow("6") << QVariant(6) << QSize(320, 150) << QSize(305, 135) << 310;
        // From here on the counts have no drawing. QSize() is the invalid size -1 x -1, not 0 x 0,
        // so the geometry has to leave its sizes at their defaults to match.
        QTest::newRow("1") << QVariant(1) << QSize() << QSize() << 0;
        QTest::newRow("5") << QVariant(5) << QSize() << QSize() << 0;
        QTest::newRow("7") << QVariant(7) << QSize() << QSize() << 0;
        QTest::newRow("0") << QVariant(0) << QSize() << QSize() << 0;
        QTest::newRow("absent") << QVariant() << QSize() << QSize() << 0;
    }
    void geometryByChairs() {
        QFETCH(QVariant, chairs);
        QFETCH(QSize, box);
        const std::optional<qint64> count =
            chairs.isValid() ? std::optional<qint64>(chairs.toLongLong()) : std::nullopt;
        const point_of_sale_kit::TableGeometry g = point_of_sale_kit::tableGeometry(count);
        QCOMPARE(g.box, box);
        QTEST(g.top, "top");
        QTEST(g.barWidth, "bar");
        int taps = 0;
        TableDrawing d(tableOf(count), [&] { ++taps; });
        // The geometry's sizes are invalid here, yet the widget itself must be 0 x 0: it takes up
        // no room in the layout and leaves no icon bar to hit.
        if (!g.drawn()) {
            // Nothing drawn, nothing to tap.
            QCOMPARE(d.size(), QSize(0, 0));
            QVERIFY(d.iconBarRect().isEmpty());
            return;
        }
        QCOMPARE(d.width(), box.width());
        QCOMPARE(d.topRect().size(), g.top);
        QCOMPARE(d.iconBarRect().width(), g.barWidth);
        // The bar starts at least 20 pixels below the box, so at 170 or lower for a box 150 high.
        QVERIFY(d.iconBarRect().top() >= box.height() + 20);
        // Chairs are numbered from 1, and each one up to the count must lie wholly within the box.
        for (int chair = 1; chair <= count.value(); ++chair) QVERIFY(QRect(QPoint(), box).contains(d.chairRect(chair)));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(&d, Qt::LeftButton, {}, d.topRect().center());
        QCOMPARE(taps, 0);  // the top does not react
        QTest::mouseClick(&d, Qt::LeftButton, {}, d.iconBarRect().center());
        QCOMPARE(taps, 1);
    }

    // Chairs 1 to 3 of a four-chair table with three orders are taken, chair 4 faded; in the dark
    // theme a free bar turns grey while a free label stays the faded primary.
    void chairColours() {
        const QColor primary = ThemeHelper::primaryColor();
        // The arguments are the chair, the number of running orders, whether the bar or the label
        // is coloured, and whether the theme is dark. With three orders chairs 1 to 3 are taken,
        // as a chair is taken when its number is not above the number of orders.
        for (int chair = 1; chair <= 3; ++chair)
            QCOMPARE(point_of_sale_kit::chairColour(chair, 3, true, false), primary);
        QCOMPARE(point_of_sale_kit::chairColour(4, 3, true, false), withOpacity(primary, 0.2));
        QCOMPARE(point_of_sale_kit::chairColour(4, 3, true, true), QColor(0xFF989898));
        QCOMPARE(point_of_sale_kit::chairColour(4, 3, false, true), withOpacity(primary, 0.2));
        QCOMPARE(point_of_sale_kit::chairColour(2, 5, false, true), primary);  // more orders than chairs: all taken

        QWidget host;
        // The drawing is declared after its parent so that it is destroyed first and leaves the
        // parent's children. The other way round the parent would delete an object that lives on
        // the stack.
        TableDrawing d(tableOf(4, 3), {}, &host);
        // The free chair is painted half transparent, so the colour read back depends on what lies
        // behind it. A fixed white makes the expected value computable.
        host.setStyleSheet(QStringLiteral("background: white;"));
        const QPoint centre1 = d.chairRect(1).center();
        const QPoint centre3 = d.chairRect(3).center();
        const QPoint centre4 = d.chairRect(4).center();
        QVERIFY2(sameRgb(pixelAt(d, centre1), primary), qPrintable(pixelAt(d, centre1).name()));
        QVERIFY2(sameRgb(pixelAt(d, centre3), primary), qPrintable(pixelAt(d, centre3).name()));
        // A free chair: the primary at 20 % over the white behind it.
        const QColor free4 = pixelAt(d, centre4);
        // For each channel, a fifth of the primary plus four fifths of white. A channel of 100
        // would give 20 + 204 = 224.
        const QColor faded(qRound(primary.red() * 0.2 + 255 * 0.8), qRound(primary.green() * 0.2 + 255 * 0.8),
                           qRound(primary.blue() * 0.2 + 255 * 0.8));
        QVERIFY2(sameRgb(free4, faded), qPrintable(free4.name(QColor::HexArgb) + QLatin1Char(' ') + faded.name()));

        const QPalette light = QApplication::palette();
        QPalette dark = light;
        // Only the window colour is darkened, which is enough for the drawing to take its dark
        // colours.
        dark.setColor(QPalette::Window, QColor(0xFF101820));
        QApplication::setPalette(dark);
        const QColor darkFree = pixelAt(d, centre4);
        // The light palette goes back before the check below. A failed check returns from the test
        // at once and would leave the dark palette on for the tests that follow.
        QApplication::setPalette(light);
        // The grey must be opaque, unlike the faded primary of the light theme, which lets the
        // background through.
        QVERIFY2(sameRgb(darkFree, QColor(0xFF989898)) && darkFree.alpha() == 255,
                 qPrintable(darkFree.name(QColor::HexArgb)));
    }

    // A free table: a point of sale still registered is gone at once; "/pos-v2" opens a moment later
    // on a new restaurant order holding the table. A busy one shows its orders and goes nowhere.
    void iconBarTap() {
        timing::setScale(0.5);
        QList<QPair<QString, QVariant>> opened;
        TablesController floor;  // never loads: the drawings are handed their tables
        floor.openRoute = [&](const QString& route, const QVariant& arguments) { opened.append({route, arguments}); };
        QList<QList<OrderModel>> dialogs;
        QList<std::pair<bool, bool>> classes;
        // Collects the orders meant for the dialog together with the two layout flags, so that the
        // busy table further down can be checked without a window around it.
        floor.dialogHook = [&](const QList<OrderModel>& orders, bool small, bool medium) {
            dialogs.append(orders);
            classes.append({small, medium});
        };
        // Something has to be registered for the tap to remove; otherwise the check right after
        // the click would hold even if the tap did nothing.
        Registry::instance().lazyPut<PosV2Controller>();

        std::unique_ptr<QWidget> free(
            point_of_sale_kit::getTableWidget(tableOf(4, 0, QStringLiteral("t-free")), false, true, &floor));
        auto* freeDrawing = static_cast<TableDrawing*>(free.get());
        free->show();
        QVERIFY(QTest::qWaitForWindowExposed(free.get()));
        QElapsedTimer clock;
        // Started before the click, so the time measured includes the whole delay and cannot come
        // out shorter than it.
        clock.start();
        QTest::mouseClick(free.get(), Qt::LeftButton, {}, freeDrawing->iconBarRect().center());
        // Read straight after the click, without running the event loop: the old point of sale
        // goes within the tap itself, while the route must not have opened yet.
        QVERIFY(!Registry::instance().isRegistered<PosV2Controller>());
        QVERIFY(opened.isEmpty());
        QTRY_COMPARE(opened.size(), 1);
        // The 5 milliseconds leave room for Qt's coarse timers, which may fire slightly early.
        QVERIFY(clock.elapsed() >= timing::scaled(200) - 5);
        QCOMPARE(opened.at(0).first, QStringLiteral("/pos-v2"));
        const QVariantList args = opened.at(0).second.toList();
        QCOMPARE(args.size(), 6);
        QCOMPARE(args.at(0).toString(), QStringLiteral("/pos-v2"));
        QCOMPARE(args.at(1).toBool(), false);
        // A free table has no sale to hand over, so this argument is an invalid QVariant, and the
        // editing flag below is false because the order is new.
        QVERIFY(!args.at(2).isValid());
        QCOMPARE(args.at(3).toBool(), true);
        QCOMPARE(args.at(4).toBool(), false);
        const QJsonObject order = args.at(5).toJsonObject();
        QCOMPARE(order.value("table").toArray().size(), 1);
        QCOMPARE(order.value("table").toArray().at(0).toObject().value("_id").toString(), QStringLiteral("t-free"));
        QVERIFY(dialogs.isEmpty());

        // Five orders on two chairs: the chairs are all taken, but the dialog must get all five
        // orders and not just as many as there are chairs. The flags are swapped from the first
        // drawing, so passing them in the wrong order would show.
        std::unique_ptr<QWidget> busy(
            point_of_sale_kit::getTableWidget(tableOf(2, 5, QStringLiteral("t-busy")), true, false, &floor));
        busy->show();
        QVERIFY(QTest::qWaitForWindowExposed(busy.get()));
        QTest::mouseClick(busy.get(), Qt::LeftButton, {},
                          static_cast<TableDrawing*>(busy.get())->iconBarRect().center());
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).size(), 5);
        QCOMPARE(classes.at(0), std::make_pair(true, false));
        // The one entry is from the free table's tap. The wait is longer than the delay measured
        // above, so a late route from the busy table would be caught.
        QVERIFY(!test::waitUntil([&] { return opened.size() > 1; }, timing::scaled(600)));
        QCOMPARE(tables::ordersDialogInset(true, false), 20);
        QCOMPARE(tables::ordersDialogInset(false, true), 50);
        // With neither flag set the layout is the large one, which has the widest inset.
        QCOMPARE(tables::ordersDialogInset(false, false), 400);
    }

    // The picker's drawing: the floor's table without its icon bar; anywhere on the box taps and hands
    // back the very table drawn, busy or not.
    void pickerTaps_data() {
        // All points lie in the 150 x 150 box of a four-chair table, but the third and the last
        // hit neither a chair nor the top. They show that the whole box takes the tap and not just
        // the painted shapes.
        QTest::addColumn<QPoint>("at");
        QTest::newRow("the top") << QPoint(75, 75);
        QTest::newRow("the left chair") << QPoint(3, 75);
        QTest::newRow("between the left chair and the top") << QPoint(7, 30);
        QTest::newRow("the upper chair") << QPoint(75, 3);
        QTest::newRow("a corner of the box") << QPoint(1, 148);
    }
    void pickerTaps() {
        QFETCH(QPoint, at);
        QList<TableModel> tapped;
        std::unique_ptr<QWidget> w(point_of_sale_kit::getTableWidgetPOSView(
            tableOf(4, 3, QStringLiteral("t-pick")), [&](const TableModel& t) { tapped << t; }, false));
        auto* d = static_cast<TableDrawing*>(w.get());
        QCOMPARE(d->size(), QSize(150, 150));  // no icon bar below
        QVERIFY(d->iconBarRect().isEmpty());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, at);
        // Exactly one call for one click, wherever it landed.
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(tapped.first().id, std::optional<QString>(QStringLiteral("t-pick")));
        // The running orders travel with the table handed back, so the receiver does not have to
        // look them up again.
        QCOMPARE(tapped.first().orders.size(), 3);
    }

    // Selected: the top takes the table-header tint; chairs keep the floor's colours; 5 chairs: nothing.
    void pickerLook() {
        const QColor primary = ThemeHelper::primaryColor();
        const QColor faded(qRound(primary.red() * 0.2 + 255 * 0.8), qRound(primary.green() * 0.2 + 255 * 0.8),
                           qRound(primary.blue() * 0.2 + 255 * 0.8));
        QWidget host;
        host.setStyleSheet(QStringLiteral("background: white;"));
        // The host is passed as the parent and deletes these drawings. The five-chair one further
        // down has no parent and is held by a unique_ptr instead.
        auto* selected =
            static_cast<TableDrawing*>(point_of_sale_kit::getTableWidgetPOSView(tableOf(4, 3), {}, true, &host));
        auto* plain =
            static_cast<TableDrawing*>(point_of_sale_kit::getTableWidgetPOSView(tableOf(4, 3), {}, false, &host));
        const QPoint inTop = selected->topRect().topLeft() + QPoint(8, 8);  // clear of labels and name
        // The tint of a selected top is the primary at 20 % over white, the same colour as a free
        // chair. An unselected top lets the white of the host through.
        QVERIFY2(sameRgb(pixelAt(*selected, inTop), faded), qPrintable(pixelAt(*selected, inTop).name()));
        QVERIFY2(sameRgb(pixelAt(*plain, inTop), QColor(Qt::white)), qPrintable(pixelAt(*plain, inTop).name()));
        for (TableDrawing* d : {selected, plain}) {
            // Three orders on four chairs: chair 3 is the last one taken and chair 4 the free one,
            // whether the table is selected or not.
            QVERIFY(sameRgb(pixelAt(*d, d->chairRect(3).center()), primary));
            QVERIFY(sameRgb(pixelAt(*d, d->chairRect(4).center()), faded));
        }
        auto* six = static_cast<TableDrawing*>(point_of_sale_kit::getTableWidgetPOSView(tableOf(6), {}, false, &host));
        QCOMPARE(six->size(), QSize(320, 150));

        int taps = 0;
        // Given both a tap handler and the selected state, so that nothing but the chair count can
        // be the reason why it stays empty.
        std::unique_ptr<QWidget> five(point_of_sale_kit::getTableWidgetPOSView(
            tableOf(5), [&](const TableModel&) { ++taps; }, true));
        QCOMPARE(five->size(), QSize(0, 0));
        QVERIFY(static_cast<TableDrawing*>(five.get())->boxRect().isEmpty());
        // A release handed to it straight away still finds nothing to tap.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // sendEvent delivers directly and returns after the handler has run. The widget therefore
        // gets the release although no pointer could hit its 0 x 0 area, and the count can be read
        // on the next line.
        QCoreApplication::sendEvent(five.get(), &release);
        QCOMPARE(taps, 0);
    }

    // 300 tables in one group on the floor: a live order on one of them is shown (the view told and
    // painted again) within one frame.
    void threeHundredTables() {
        AuthFixture f;
        UserModel admin;
        admin.id = QStringLiteral("u-admin");
        admin.admin = true;
        f.state->user.set(admin);
        QJsonArray list;
        const QJsonObject group{{"_id", "g-big"}, {"name", "Banquet"}};
        // The chairs go round with i % 3: table 1 has 4, table 2 has 6, table 3 has 2. Table 150,
        // which gets the live orders, has 150 % 3 = 0 and so 2 chairs.
        for (int i = 1; i <= 300; ++i)
            list.append(QJsonObject{{"_id", QStringLiteral("t-%1").arg(i)},
                                    {"name", QStringLiteral("B%1").arg(i)},
                                    {"chairs", QJsonArray{2, 4, 6}.at(i % 3)},
                                    {"parentGroup", group}});
        f.server.on("/api/v1/table", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", list}}));
        tables::TablesView view;
        view.resize(1366, 768);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* c = Registry::instance().find<TablesController>();
        QVERIFY(c);
        // The controller has its list before the view has built its drawings, so the two are
        // waited for one after the other.
        QTRY_VERIFY(!c->isLoading() && c->tables.size() == 300);
        QTRY_COMPARE(shownTables(&view).size(), 300);
        // Paints the whole floor once before the clock starts, so the first full painting is not
        // part of the first round.
        view.repaint();
        double best = 1e9;
        // The best round counts, since other work on the machine can only make a round slower.
        // Each round uses a new order id; a repeated one would replace the earlier order and the
        // count would not grow.
        for (int round = 0; round < benchRounds(9); ++round) {
            const QJsonObject pushed{{"_id", QStringLiteral("o-live-%1").arg(round)},
                                     {"orderNo", "ORD"},
                                     {"table", QJsonArray{QJsonObject{{"_id", "t-150"}, {"parentGroup", group}}}}};
            // Parsed before the clock starts: only placing the order and painting it are measured.
            const OrderModel order = orderModelsFromJson(QJsonDocument(QJsonArray{pushed}).toJson()).first();
            QElapsedTimer clock;
            clock.start();
            c->setTableOrder(order);  // what the live channel's order handler does for the floor
            // repaint() paints before it returns, whereas update() would only ask for a later
            // paint that falls outside the measured time.
            view.repaint();
            best = std::min(best, clock.nsecsElapsed() / 1e6);
            // The count follows the orders and not the chairs: from the third round on it is
            // higher than the two chairs of this table.
            QCOMPARE(shownTable(&view, "t-150")->runningCount(), round + 1);
        }
        QCOMPARE(shownTables(&view).size(), 300);
        KEMORA_BENCH_ROW("300 tables in one group: a live order shown and painted", best, 16.0, "ms");
    }

    void floorEndToEnd() {
        AuthFixture f;
        m_live.address(f);
        MyApp app;
        m_live.signInLive(app, f);
        // A check that fails inside the helper returns only from the helper, so the test has to
        // ask for the failure itself and stop before it uses a window that is not signed in.
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        auto* shell = window->findChild<layout::LayoutView*>();
        test::resizeTo(window, {1366, 768});

        // The hall first: T1 (4 chairs), T2 (2) and T3 (6); the counter table has no group.
        shell->navigator()->push(QStringLiteral("/tables"));
        QTRY_VERIFY(test::shown(window, "TablesLargeScreenView"));
        auto* c = Registry::instance().find<TablesController>();
        auto* orders = Registry::instance().find<OrdersController>();
        QVERIFY(c && orders);
        // Chairs are coloured from the tables and the orders together, so both loads must have
        // ended. The longer limit allows for a server in a process of its own.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && !orders->isLoading() && c->tablesByGroup.size() == 2, 10000);
        QCOMPARE(c->getTableGroups(), (QStringList{"Hall", "Patio"}));
        QTRY_COMPARE(shownTables(window).size(), 3);
        QTRY_VERIFY(shownTable(window, "t-1") && shownTable(window, "t-1")->runningCount() > 0);
        // The ids do not run along with the names: t-4 is the hall's six-chair table, hence the
        // width of 320, while t-3 shows up on the patio further down.
        QCOMPARE(shownTable(window, "t-4")->width(), 320);
        save(window, QStringLiteral("floor"));

        // A busy table's icon bar: its orders in the dialog, one card each; nothing navigates.
        TableDrawing* t1 = shownTable(window, "t-1");
        // The card count and the depth of the navigator are noted before the click, so the checks
        // below compare with the floor as it was.
        const int t1Orders = t1->runningCount();
        const int pages = app.navigator()->depth();
        QTest::mouseClick(t1, Qt::LeftButton, {}, t1->iconBarRect().center());
        QTRY_VERIFY(test::shown(window, "tableOrdersDialog"));
        QCOMPARE(
            test::shown(window, "tableOrdersDialog")->findChildren<QWidget*>(QStringLiteral("tableOrderCard")).size(),
            t1Orders);
        save(window, QStringLiteral("orders_dialog"));
        QVERIFY(Navigator::instance()->goBack());
        QTRY_VERIFY(!test::shown(window, "tableOrdersDialog"));
        QCOMPARE(app.navigator()->depth(), pages);

        // "View" on the first card closes the dialog, drops a point of sale still registered, and a
        // moment later opens that very order in it (the signed-in owner may open every order).
        QList<QPair<QString, QVariant>> opened;
        auto* floor = Registry::instance().find<TablesController>();
        // Kept so that the program's own route can be put back after this step. While the recorder
        // is in place nothing really opens, which is why the depth is unchanged at the end.
        const auto programRoute = floor->openRoute;
        floor->openRoute = [&](const QString& route, const QVariant& arguments) { opened.append({route, arguments}); };
        Registry::instance().lazyPut<PosV2Controller>();
        // Copied before the dialog opens, to compare with the order that the first card hands
        // over; the cards follow the order of the table's list.
        const OrderModel firstOrder = t1->table().orders.first();
        QTest::mouseClick(t1, Qt::LeftButton, {}, t1->iconBarRect().center());
        QTRY_VERIFY(test::shown(window, "tableOrdersDialog"));
        QWidget* firstCard =
            test::shown(window, "tableOrdersDialog")->findChildren<QWidget*>(QStringLiteral("tableOrderCard")).first();
        QTest::mouseClick(firstCard->findChild<QWidget*>(QStringLiteral("viewTableOrder")), Qt::LeftButton);
        QTRY_VERIFY(!test::shown(window, "tableOrdersDialog"));
        QVERIFY(!Registry::instance().isRegistered<PosV2Controller>());
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).first, QStringLiteral("/pos-v2"));
        const QVariantList viewArgs = opened.at(0).second.toList();
        QCOMPARE(viewArgs.size(), 6);
        QCOMPARE(viewArgs.at(3).toBool(), true);
        QCOMPARE(viewArgs.at(5).toJsonObject().value("_id").toString(), firstOrder.id.value());
        // There is a sale only if the order has an invoice and that invoice has an id, so both
        // optionals are checked.
        QCOMPARE(viewArgs.at(1).toBool(), bool(firstOrder.invoiceId && firstOrder.invoiceId->id));
        QCOMPARE(viewArgs.at(4).toBool(), true);
        QCOMPARE(app.navigator()->depth(), pages);
        floor->openRoute = programRoute;

        // A live order on T2 takes one more of its chairs, without a reload.
        const int t2Before = shownTable(window, "t-2")->runningCount();
        const QJsonObject pushed{{"_id", "o-live-t2"},
                                 {"orderNo", "ORD-T2"},
                                 {"orderType", "Dine In"},
                                 {"isCanceled", false},
                                 {"date", QDateTime::currentDateTime().toString(Qt::ISODate)},
                                 {"table", QJsonArray{QJsonObject{{"_id", "t-2"}, {"name", "T2"}}}},
                                 {"finalTotal", 99}};
        // The event goes out over the socket and comes back from the peer as "onDocumentUpdated",
        // so the order reaches the floor through the live channel and not by a direct call to the
        // controller.
        SocketService::client()->emitEvent(QStringLiteral("serverEmit"),
                                           {QStringLiteral("onDocumentUpdated"),
                                            QJsonObject{{"collection", "orders"}, {"type", "new"}, {"doc", pushed}}});
        QTRY_VERIFY_WITH_TIMEOUT(shownTable(window, "t-2") && shownTable(window, "t-2")->runningCount() == t2Before + 1,
                                 10000);
        // T2 has two chairs. With one order before, the new one takes chair 2, whose colour is
        // then read. With two before, it would be a third order without a chair to look at.
        if (t2Before + 1 <= 2) {
            TableDrawing* t2 = shownTable(window, "t-2");
            QTRY_VERIFY(sameRgb(t2->grab().toImage().pixelColor(t2->chairRect(t2Before + 1).center()),
                                ThemeHelper::primaryColor()));
        }

        // The patio by its segment: no request, the other tables at once.
        // The live order may rebuild the floor and its group bar: wait for the bar that is shown.
        SegmentedControlWithActions* bar = nullptr;
        QTRY_VERIFY((bar = test::shown<SegmentedControlWithActions>(window, "tableGroups")) != nullptr);
        // Segments count from 0 in the order of the groups: 0 is the hall, 1 the patio.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->segmentRect(1).center());
        QCOMPARE(c->selectedGroupIndex(), 1);
        QTRY_VERIFY(shownTable(window, "t-3") && shownTable(window, "t-6") && shownTables(window).size() == 2);
        QVERIFY(!c->isLoading());

        // Medium, then small with its group strip.
        test::resizeTo(window, {1000, 700});
        QTRY_VERIFY(test::shown(window, "TablesLargeScreenView") &&
                    test::shown(window, "TablesLargeScreenView")->property("isMedium").toBool());
        // Still the patio's two tables: the selected group is kept in the controller, so it
        // outlasts the change of layout.
        QTRY_COMPARE(shownTables(window).size(), 2);
        save(window, QStringLiteral("floor"));
        test::resizeTo(window, {600, 900});
        QTRY_VERIFY(test::shown(window, "TableMobileView"));
        QTRY_COMPARE(shownTables(window).size(), 2);
        QList<QAbstractButton*> chips;
        QTRY_VERIFY((chips = test::shown(window, "tableGroupStrip")
                                 ->findChildren<QAbstractButton*>(QStringLiteral("tableGroupChip")))
                        .size() == 2);
        // The strip sets the same index as the group bar did, so the hall's three tables are back
        // without a load.
        QTest::mouseClick(chips.at(0), Qt::LeftButton);
        QCOMPARE(c->selectedGroupIndex(), 0);
        QTRY_COMPARE(shownTables(window).size(), 3);
        save(window, QStringLiteral("floor"));
        test::resizeTo(window, {1366, 768});

        // An administrator adds a group and a four-chair table in it; the floor shows the table, and a
        // live order on it takes its first chair.
        QTRY_VERIFY(test::shown(window, "TablesLargeScreenView") && test::shown(window, "tablesSettings"));
        QTest::mouseClick(test::shown(window, "tablesSettings"), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/table-management"));
        auto* manage = Registry::instance().find<TableManagementController>();
        QVERIFY(manage);
        // Gives -1 while no list or grid is on show, which keeps "not there yet" apart from a grid
        // with 0 rows in the waits below.
        auto managedRows = [window](const char* name) {
            auto* list = test::shown<ListGrid>(window, QString::fromLatin1(name));
            return list && list->grid() ? list->grid()->shown()->rowCount() : -1;
        };
        // Six rows: three tables in the hall, two on the patio and the counter table, which is in
        // no group and so appears here but not on the floor.
        QTRY_VERIFY_WITH_TIMEOUT(!manage->isLoading() && managedRows("DineTablesTable") == 6, 10000);
        save(window, QStringLiteral("management"));
        QTRY_VERIFY(test::shown(window, "addTableGroup"));
        QTest::mouseClick(test::shown(window, "addTableGroup"), Qt::LeftButton);
        QTRY_VERIFY(test::shown(window, "tableGroupForm"));
        CustomInputFormField* groupName = nullptr;
        // The form can be there before its input is visible, so the typing waits for the input
        // itself.
        QTRY_VERIFY((groupName = test::shown<CustomInputFormField>(window, "tableGroupName")) &&
                    groupName->lineEdit()->isVisible());
        groupName->lineEdit()->setFocus();
        QTest::keyClicks(groupName->lineEdit(), QStringLiteral("Terrace"));
        save(window, QStringLiteral("group_form"));
        QTRY_VERIFY(test::shown(window, "saveTableGroup"));
        QTest::mouseClick(test::shown(window, "saveTableGroup"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown(window, "tableGroupForm"));
        QTRY_VERIFY(test::shown(window, "tableManagementRefresh"));
        QTest::mouseClick(test::shown(window, "tableManagementRefresh"), Qt::LeftButton);
        // Hall, Patio and the new Terrace. The group is taken from a fresh load because its id is
        // given by the server.
        QTRY_VERIFY_WITH_TIMEOUT(!manage->isLoading() && manage->groups.size() == 3, 10000);
        // The new group is expected last in the list. Its id is compared with the form's choice
        // below and goes into the live order at the end.
        const QString terraceId = manage->groups.value().last().id.value_or(QString());
        QVERIFY(!terraceId.isEmpty());

        QTRY_VERIFY(test::shown(window, "addTable"));
        QTest::mouseClick(test::shown(window, "addTable"), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-table"));
        auto* form = Registry::instance().find<AddTableController>();
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->tableGroups.size() == 3, 10000);
        CustomInputFormField* tableName = nullptr;
        QTRY_VERIFY((tableName = test::shown<CustomInputFormField>(window, "tableNameField")) &&
                    tableName->lineEdit()->isVisible());
        tableName->lineEdit()->setFocus();
        QTest::keyClicks(tableName->lineEdit(), QStringLiteral("R1"));
        QComboBox* groupBox = nullptr;
        // The drop-down is made again as the groups arrive: wait for the one that lists them.
        QTRY_VERIFY([&] {
            auto* groupField = test::shown<CustomDropDownList>(window, "tableGroupField");
            // The combo box is assigned only once its field is found, and a box that does not list
            // all three groups yet is tried again.
            return groupField && (groupBox = groupField->comboBox())->count() == 3;
        }());
        groupBox->setCurrentIndex(2);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice made
        // by the user, so the signal is sent by hand to let the form take the group over.
        Q_EMIT groupBox->activated(2);
        QCOMPARE(form->selectedGroupId(), terraceId);
        CustomInputFormField* chairs = nullptr;
        QTRY_VERIFY((chairs = test::shown<CustomInputFormField>(window, "tableChairsField")) != nullptr);
        chairs->lineEdit()->setFocus();
        QTest::keyClicks(chairs->lineEdit(), QStringLiteral("4a"));  // digits only
        QCOMPARE(form->chairsController.text(), QStringLiteral("4"));
        save(window, QStringLiteral("table_form"));
        QTRY_VERIFY(test::shown(window, "saveTable"));
        QTest::mouseClick(test::shown(window, "saveTable"), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/table-management"));
        // The controller and the grid are both waited for, as the rows may follow the loaded list
        // a moment later: 6 tables and the new one make 7.
        QTRY_VERIFY_WITH_TIMEOUT(
            !manage->isLoading() && manage->tables.size() == 7 && managedRows("DineTablesTable") == 7, 10000);
        const QString r1Id = manage->tables.value().last().id.value_or(QString());

        // Back on the floor: the table form reloaded its tables; the new group's segment shows R1.
        QVERIFY(Navigator::instance()->goBack());
        // Only the layout is left: the table form closed itself on saving, and going back closed
        // the management page.
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && c->getTableGroups().contains(QStringLiteral("Terrace")), 10000);
        // Looked for again on every try: the floor is rebuilt after the reload.
        QTRY_VERIFY((bar = test::shown<SegmentedControlWithActions>(window, "tableGroups")) && bar->isVisible());
        // The segment is looked up by the group's name, so the check does not depend on where the
        // new group lands in the bar.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->segmentRect(int(c->getTableGroups().indexOf(QStringLiteral("Terrace")))).center());
        QTRY_VERIFY(shownTables(window).size() == 1 && shownTable(window, r1Id));
        // 150 is the width of a table with four chairs, so the "4" typed into the form has come
        // all the way through the server to the floor.
        QCOMPARE(shownTable(window, r1Id)->width(), 150);
        QCOMPARE(shownTable(window, r1Id)->runningCount(), 0);
        const QJsonObject onR1{
            {"_id", "o-live-r1"},
            {"orderNo", "ORD-R1"},
            {"orderType", "Dine In"},
            {"isCanceled", false},
            {"date", QDateTime::currentDateTime().toString(Qt::ISODate)},
            {"table",
             QJsonArray{QJsonObject{{"_id", r1Id}, {"name", "R1"}, {"parentGroup", QJsonObject{{"_id", terraceId}}}}}}};
        SocketService::client()->emitEvent(QStringLiteral("serverEmit"),
                                           {QStringLiteral("onDocumentUpdated"),
                                            QJsonObject{{"collection", "orders"}, {"type", "new"}, {"doc", onR1}}});
        QTRY_VERIFY_WITH_TIMEOUT(shownTable(window, r1Id) && shownTable(window, r1Id)->runningCount() == 1, 10000);
        TableDrawing* r1 = shownTable(window, r1Id);
        // One order takes one chair. The first is waited for until it is painted; the second must
        // still be free, which shows that the table is not coloured as a whole.
        QTRY_VERIFY(sameRgb(r1->grab().toImage().pixelColor(r1->chairRect(1).center()), ThemeHelper::primaryColor()));
        QVERIFY(!sameRgb(r1->grab().toImage().pixelColor(r1->chairRect(2).center()), ThemeHelper::primaryColor()));
        save(window, QStringLiteral("floor_new_table"));
    }
};

KEMORA_TEST_MAIN(TestTablesScreen)
}  // namespace tst_tables_screen
#include "tst_tables_screen.moc"
