// An area page's tabs: a bar along the foot of small windows or a menu down the side, a button per
// title that tells its index when clicked, and the chosen tab's look.
#include "app/helpers/theme_helper.h"
#include "app/widgets/area_tabs.h"
#include "tests/support/test_main.h"

#include <QBoxLayout>
#include <QFrame>
#include <QTest>
#include <QToolButton>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_area_tabs {

using namespace kemora;

// Checks areaTabs() through the frame and buttons it returns, and markAreaTab() on a lone tool
// button. The callbacks passed in record the clicked indexes and the icon's colour, so the tests
// see what the code under test handed to them. No window is shown, since click(), the layout and
// the style sheet can all be used on hidden widgets.
class TestAreaTabs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barOrMenu_data() {
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("frameName");
        QTest::addColumn<int>("direction");
        QTest::newRow("small: the bar") << true << "areaBottomBar" << int(QBoxLayout::LeftToRight);
        QTest::newRow("large: the side menu") << false << "areaSideMenu" << int(QBoxLayout::TopToBottom);
    }
    void barOrMenu() {
        QFETCH(bool, small);
        QFETCH(QString, frameName);
        QFETCH(int, direction);
        QWidget page;
        QList<int> clicked;
        // Both rows pass the same options, with the names and sizes of both forms; the small flag
        // alone decides which of them take effect.
        const AreaTabs tabs = areaTabs(&page, small, {"One", "Two", "Three"},
                                       {.bottomBarName = "areaBottomBar",
                                        .sideMenuName = "areaSideMenu",
                                        .sideMenuWidth = 190,
                                        .buttonMinWidth = 170,
                                        .buttonName = [](int i) { return QStringLiteral("areaTab%1").arg(i); },
                                        .clicked = [&clicked](int i) { clicked << i; }});
        // As a child of the page, the frame is deleted with it, so the test does not delete it.
        QCOMPARE(tabs.frame->parentWidget(), &page);
        QCOMPARE(tabs.frame->objectName(), frameName);
        auto* layout = qobject_cast<QBoxLayout*>(tabs.frame->layout());
        QVERIFY(layout);
        QCOMPARE(int(layout->direction()), direction);
        QCOMPARE(tabs.buttons.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tabs.buttons.at(i)->objectName(), QStringLiteral("areaTab%1").arg(i));
            QVERIFY(tabs.buttons.at(i)->isCheckable());
        }
        QCOMPARE(tabs.buttons.at(1)->text(), QStringLiteral("Two"));
        if (small) {
            QCOMPARE(tabs.buttons.at(0)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QCOMPARE(layout->count(), 3);  // the buttons share the bar
        } else {
            // Equal minimum and maximum fix the menu's width at 190, which leaves 20 pixels beside
            // a button of the minimum 170.
            QCOMPARE(tabs.frame->minimumWidth(), 190);
            QCOMPARE(tabs.frame->maximumWidth(), 190);
            QCOMPARE(tabs.buttons.at(0)->minimumWidth(), 170);
            // The rule selects by object name, so the name given for the side menu has to reach
            // the sheet as well, or the border would match nothing.
            QVERIFY(tabs.frame->styleSheet().startsWith(QStringLiteral("#areaSideMenu{border-right:")));
            QCOMPARE(layout->count(), 4);  // the room left below the buttons
        }
        // Clicked out of order and not starting at the first, so that a fixed index, or a running
        // count of clicks, would not give 2, 0.
        tabs.buttons.at(2)->click();
        tabs.buttons.at(0)->click();
        QCOMPARE(clicked, (QList<int>{2, 0}));
    }

    void theChosenTabsLook_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("chosen") << true;
        QTest::newRow("not chosen") << false;
    }
    void theChosenTabsLook() {
        QFETCH(bool, on);
        QToolButton b;
        b.setCheckable(true);
        // Starts in the opposite state, so the check below passes only if markAreaTab() sets it.
        b.setChecked(!on);
        // Invalid until the icon callback runs, so the colour comparison also shows that the
        // callback was called.
        QColor drawnIn;
        markAreaTab(&b, on, [&drawnIn](const QColor& ink) {
            drawnIn = ink;
            return QIcon();
        });
        QCOMPARE(b.isChecked(), on);
        const QColor ink = on ? ThemeHelper::getSelectedTitleColor() : ThemeHelper::getUnSelectedTitleColor();
        QCOMPARE(drawnIn, ink);
        // name() writes the colour as #rrggbb, so the sheet must spell it that way, with the
        // semicolon directly after it.
        QVERIFY(b.styleSheet().contains(QStringLiteral("color:") + ink.name() + QLatin1Char(';')));
        // Tests both directions: the transparent background must be there for a tab not chosen and
        // absent for the chosen one.
        QCOMPARE(b.styleSheet().contains(QStringLiteral("background:transparent")), !on);
    }
};

KEMORA_TEST_MAIN(TestAreaTabs)
}  // namespace tst_area_tabs

#include "tst_area_tabs.moc"
