// The dashboard layout editor: layouts as rows and inside cells, elements in cells, in the
// controller and in a real window through the route (its dialogs clicked), the placeholder below
// 768, a fresh design at every opening. PNGs at 1366 x 768, 1024 x 700 and 600 x 900.
#include "app/modules/studios/dashboard_design/controllers/dashboard_design_controller.h"
#include "app/modules/studios/dashboard_design/views/dashboard_design_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSet>

namespace tst_dashboard_design {

using namespace kemora;

namespace {

// Reads the shares of the direct children only, in order. It serves a row as well as a cell that
// was split, since both hold their cells as children.
QList<qint64> flexes(const DashboardWidgetModel& row) {
    QList<qint64> out;
    for (const DashboardWidgetModel& cell : row.children) out << cell.flex;
    return out;
}

}  // namespace

// The window is a member, so that tests and helpers share it; it is opened by openPage() and
// closed after each test. The first two tests use the controller alone and never open it.
class TestDashboardDesign : public QObject {
    Q_OBJECT

    test::HostWindow m_window;

    // The size in the name is read from the window at the time of the picture, so "editor" saved
    // before and after the resize gives two files.
    void save(const QString& name) {
        QWidget* w = m_window.host();
        const QString file =
            test::screenshotDir() +
            QStringLiteral("/dashboard_design_%1_%2x%3.png").arg(name).arg(w->width()).arg(w->height());
        QVERIFY2(test::grabSettled(w).save(file), qPrintable(file));
    }
    // Opens the page through its route and returns the controller registered for it. The checks
    // sit in lambdas because QVERIFY and QTRY_COMPARE leave by a plain return, which does not
    // compile in a function that returns a pointer. A failed check therefore ends only its lambda,
    // and the caller goes on.
    DashboardDesignController* openPage(QSize size) {
        [&] { QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table())); }();
        fire(m_window.nav()->pushNamed(QStringLiteral("/dashboard-design")));
        [&] { QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/dashboard-design")); }();
        return Registry::instance().find<DashboardDesignController>();
    }

private Q_SLOTS:
    // The window goes before the registry is emptied, so the views are closed while their
    // controllers still exist.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
    }

    // Each layout's cells and shares: "4" four equal, "7" 1 : 2, "8" 2 : 1; an unknown key adds nothing.
    void layouts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<qint64>>("shares");
        QTest::newRow("1") << "1" << QList<qint64>{1};
        QTest::newRow("4") << "4" << QList<qint64>{1, 1, 1, 1};
        // Round brackets make six cells of share 1; braces would make a list of the two numbers 6
        // and 1.
        QTest::newRow("6") << "6" << QList<qint64>(6, 1);
        QTest::newRow("7") << "7" << QList<qint64>{1, 2};
        QTest::newRow("8") << "8" << QList<qint64>{2, 1};
        // An empty list of shares marks the key that must be refused: layouts() derives both the
        // expected answer and the expected row count from it.
        QTest::newRow("unknown") << "9" << QList<qint64>{};
    }
    void layouts() {
        QFETCH(QString, key);
        QFETCH(QList<qint64>, shares);
        DashboardDesignController c;
        QCOMPARE(c.addLayoutHandler(key, true), !shares.isEmpty());
        QCOMPARE(c.design.value().rows.size(), shares.isEmpty() ? 0 : 1);
        if (shares.isEmpty()) return;
        const DashboardWidgetModel& row = c.design.value().rows.first();
        QCOMPARE(row.type, std::optional<QString>("parentContainer"));
        // The row keeps the key of its layout as its id. Two rows of one layout thus share an id,
        // and cells are reached by position instead.
        QCOMPARE(row.id, std::optional<QString>(key));
        QCOMPARE(flexes(row), shares);
        for (const DashboardWidgetModel& cell : row.children) QVERIFY(DashboardDesignController::isEmptyCell(cell));
    }

    // An element fills a cell; a layout on a cell replaces what it held; two rows of one layout are
    // filled apart.
    void cellContents() {
        // Cells are addressed by a path: the row, the cell in it, then the cell inside that one.
        // {0, 1, 2} is the third inner cell of the second cell of the first row.
        DashboardDesignController c;
        QVERIFY(c.addLayoutHandler("2", true));
        QVERIFY(c.addLayoutHandler("2", true));
        QVERIFY(c.addWidgetHandler("1", {0, 1}));
        QCOMPARE(c.cellAt({0, 1})->children.size(), 1);
        QCOMPARE(c.cellAt({0, 1})->children.first().type, std::optional<QString>("childWidget"));
        // Row 1 has the same layout and so the same id as row 0, yet its cell stayed empty.
        QVERIFY(DashboardDesignController::isEmptyCell(*c.cellAt({1, 1})));
        QVERIFY(c.addLayoutHandler("3", false, {0, 1}));  // the element gives way to three cells
        QCOMPARE(flexes(*c.cellAt({0, 1})), (QList<qint64>{1, 1, 1}));
        QVERIFY(c.addWidgetHandler("2", {0, 1, 2}));
        QCOMPARE(c.cellAt({0, 1, 2})->children.first().id, std::optional<QString>("2"));
        QVERIFY(c.addWidgetHandler("1", {0, 1, 2}));  // replaced, not added
        QCOMPARE(c.cellAt({0, 1, 2})->children.size(), 1);
        QCOMPARE(c.cellAt({0, 1, 2})->children.first().id, std::optional<QString>("1"));
        // Both refusals answer false: "3" is no element, although it is a layout, and {5, 0} names
        // a row that does not exist.
        QVERIFY(!c.addWidgetHandler("3", {0, 0}));
        QVERIFY(!c.addWidgetHandler("1", {5, 0}));
        QVERIFY(!c.cellAt({0, 1, 2, 0}));  // an element is no cell
    }

    // In the window: the add tile's dialog adds a row of layout "7"; a cell's library places an
    // element, its "Layout" tab (kept for the next opening) splits another cell. Reopened: empty.
    void editorInTheWindow() {
        DashboardDesignController* c = openPage({1366, 768});
        QVERIFY(c);
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, QStringLiteral("dashboardDesignLarge")));
        QVERIFY(c->design.value().rows.isEmpty());
        // Left by Escape, the dialog adds nothing.
        QTest::mouseClick(test::shown<QAbstractButton>(host, QStringLiteral("dashboardAddRow")), Qt::LeftButton);
        // The dialog is known to be open when one of its tiles is visible.
        QTRY_VERIFY(test::shown<QAbstractButton>(host, QStringLiteral("layoutTile_7")));
        // Escape goes to the widget with the focus, as from a keyboard; there may be none, and
        // then the host gets it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : host, Qt::Key_Escape);
        QTRY_VERIFY(!m_window.nav()->isDialogOnTop());
        QVERIFY(c->design.value().rows.isEmpty());
        QTest::mouseClick(test::shown<QAbstractButton>(host, QStringLiteral("dashboardAddRow")), Qt::LeftButton);
        QAbstractButton* seven = nullptr;
        QTRY_VERIFY((seven = test::shown<QAbstractButton>(host, QStringLiteral("layoutTile_7"))));
        save(QStringLiteral("add_layout"));
        QTest::mouseClick(seven, Qt::LeftButton);
        QTRY_VERIFY(!m_window.nav()->isDialogOnTop());
        QCOMPARE(flexes(c->design.value().rows.first()), (QList<qint64>{1, 2}));
        QWidget* narrow = nullptr;
        QWidget* wide = nullptr;
        QTRY_VERIFY((narrow = test::shown<QWidget>(host, QStringLiteral("cell_0_0"))) &&
                    (wide = test::shown<QWidget>(host, QStringLiteral("cell_0_1"))));
        // The shares 1 : 2 should make one cell twice as wide as the other. The 12 pixels leave
        // room for what is not shared out, and the wait lets the layout settle.
        QTRY_VERIFY(qAbs(wide->width() - 2 * narrow->width()) <= 12);

        // The cell was looked up as a plain widget to measure it, so it is cast for the click.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(narrow), Qt::LeftButton);
        QAbstractButton* yellow = nullptr;
        QTRY_VERIFY((yellow = test::shown<QAbstractButton>(host, QStringLiteral("elementTile_1"))));
        QTest::mouseClick(yellow, Qt::LeftButton);
        QTRY_VERIFY(!m_window.nav()->isDialogOnTop());
        QVERIFY(!DashboardDesignController::isEmptyCell(*c->cellAt({0, 0})));

        QAbstractButton* second = nullptr;
        // Looked up again rather than reusing the pointer from above, since placing the element
        // may have rebuilt the cells.
        QTRY_VERIFY((second = test::shown<QAbstractButton>(host, QStringLiteral("cell_0_1"))));
        QTest::mouseClick(second, Qt::LeftButton);
        QAbstractButton* layoutTab = nullptr;
        QTRY_VERIFY((layoutTab = test::shown<QAbstractButton>(host, QStringLiteral("libraryTabLayout"))));
        QTest::mouseClick(layoutTab, Qt::LeftButton);
        // 0 is the tab of elements, on which the library first opened, and 1 that of layouts.
        QCOMPARE(c->libraryTab.value(), 1);
        QTRY_VERIFY(test::shown<QAbstractButton>(host, QStringLiteral("layoutTile_2")));
        QVERIFY(!test::shown<QAbstractButton>(host, QStringLiteral("elementTile_1")));
        save(QStringLiteral("library"));
        QTest::mouseClick(test::shown<QAbstractButton>(host, QStringLiteral("layoutTile_2")), Qt::LeftButton);
        QTRY_VERIFY(!m_window.nav()->isDialogOnTop());
        // The split cell now has two cells of its own, and their widgets are named by the longer
        // path, such as "cell_0_1_1".
        QCOMPARE(flexes(*c->cellAt({0, 1})), (QList<qint64>{1, 1}));
        QTRY_VERIFY(test::shown<QWidget>(host, QStringLiteral("cell_0_1_1")));
        // The library opens on the tab last chosen.
        QAbstractButton* sub = nullptr;
        QTRY_VERIFY((sub = test::shown<QAbstractButton>(host, QStringLiteral("cell_0_1_0"))));
        QTest::mouseClick(sub, Qt::LeftButton);
        // The layouts are visible without another click on the tab, so the choice outlived the
        // closed dialog.
        QTRY_VERIFY(test::shown<QAbstractButton>(host, QStringLiteral("layoutTile_4")));
        // Going back closes the dialog without choosing, so the inner cells stay empty for the
        // next step.
        QVERIFY(m_window.nav()->back());
        QTRY_VERIFY(!m_window.nav()->isDialogOnTop());
        save(QStringLiteral("editor"));
        // 1024 is still above the 768 limit, so the same editor must remain and not the
        // placeholder.
        m_window.host()->resize(1024, 700);
        QTRY_COMPARE(m_window.host()->size(), QSize(1024, 700));
        QTRY_VERIFY(test::shown<QWidget>(host, QStringLiteral("dashboardDesignLarge")));
        save(QStringLiteral("editor"));
        // On the narrower window the library's previews wrap onto more lines, all inside the dialog.
        QAbstractButton* empty = nullptr;
        QTRY_VERIFY((empty = test::shown<QAbstractButton>(host, QStringLiteral("cell_0_1_1"))));
        QTest::mouseClick(empty, Qt::LeftButton);
        QTRY_VERIFY(test::shown<QAbstractButton>(host, QStringLiteral("layoutTile_8")));
        // Collects the different heights at which the tiles start; their count is the number of
        // lines. Eight previews at three a line make 3 + 3 + 2, so three lines.
        QSet<int> lines;
        for (int key = 1; key <= 8; ++key) {
            QWidget* tile = test::shown<QAbstractButton>(host, QStringLiteral("layoutTile_%1").arg(key));
            // right() is the last pixel inside the tile, so being less than the parent's width
            // means the tile is not cut off.
            QVERIFY(tile->geometry().right() < tile->parentWidget()->width());
            lines << tile->y();
        }
        QCOMPARE(lines.size(), 3);  // three previews a line at 80 % of 1024
        QVERIFY(m_window.nav()->back());
        QTRY_VERIFY(!m_window.nav()->isDialogOnTop());

        // Left and opened again: an empty design.
        QVERIFY(m_window.nav()->back());
        // The first page has no route name. Waiting for it makes sure the designer has gone before
        // it is opened again.
        QTRY_COMPARE(m_window.nav()->currentName(), QString());
        fire(m_window.nav()->pushNamed(QStringLiteral("/dashboard-design")));
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/dashboard-design"));
        // The controller is fetched anew, because the earlier pointer belongs to the opening that
        // ended. The tab is back at 0 too: it is kept between dialogs, not between openings of the
        // page.
        auto* again = Registry::instance().find<DashboardDesignController>();
        QVERIFY(again);
        QVERIFY(again->design.value().rows.isEmpty());
        QCOMPARE(again->libraryTab.value(), 0);
    }

    // Below 768 only the placeholder page.
    void smallWindowPlaceholder() {
        QVERIFY(openPage({600, 900}));
        QWidget* host = m_window.host();
        QTRY_VERIFY(test::shown<QWidget>(host, QStringLiteral("dashboardDesignSmall")));
        // The placeholder replaces the editor, so the large page must not be visible beside it.
        QVERIFY(!test::shown<QWidget>(host, QStringLiteral("dashboardDesignLarge")));
        bool found = false;
        for (QLabel* l : host->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QLatin1String("DashboardDesignView is working")) found = true;
        QVERIFY(found);
        save(QStringLiteral("small"));
    }
};

KEMORA_TEST_MAIN(TestDashboardDesign)

}  // namespace tst_dashboard_design

#include "tst_dashboard_design.moc"
