// Screen-size classes and the layout switch.
#include "app/platform/text_controller.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/text_binding.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

// Lets ScreenClass be the type of a test data column. The macro specialises a Qt template, so it
// has to stand outside the namespace below.
Q_DECLARE_METATYPE(kemora::ScreenClass)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_responsive_widget {
using namespace kemora;

namespace {

// Builds a new view with a new line edit each time, bound to a text and a focus node that the
// caller owns. Since both outlive the view, the next view built can take up what was typed in the
// last. The view is returned without a parent.
QWidget* viewWithField(const QString& name, TextController* text, FocusNode* focus) {
    auto* w = new QWidget;
    w->setObjectName(name);
    auto* l = new QVBoxLayout(w);
    auto* edit = new QLineEdit(w);
    edit->setObjectName(QStringLiteral("field"));
    bindLineEdit(edit, text, focus);
    l->addWidget(edit);
    return w;
}

}  // namespace

// Two rules are tested here: classOf() sorts a width into four classes, while layoutFor() picks
// one of three views, so extra large has no view of its own. The widget tests then check that the
// switch applies the second rule to its own width as it changes.
class TestResponsiveWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows lie on both sides of 768, 1366 and 1950. Each limit belongs to the class above it:
    // 767.9 is small and 768 is medium.
    void classOfWidth_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<ScreenClass>("expected");
        QTest::newRow("767.9") << 767.9 << ScreenClass::small;
        QTest::newRow("768") << 768.0 << ScreenClass::medium;
        QTest::newRow("1365.9") << 1365.9 << ScreenClass::medium;
        QTest::newRow("1366") << 1366.0 << ScreenClass::large;
        QTest::newRow("1949.9") << 1949.9 << ScreenClass::large;
        QTest::newRow("1950") << 1950.0 << ScreenClass::extraLarge;
        QTest::newRow("0") << 0.0 << ScreenClass::small;
    }
    void classOfWidth() {
        QFETCH(double, width);
        QTEST(ResponsiveWidget::classOf(width), "expected");
        // Exactly one of the four window tests claims the width.
        QWidget window;
        window.resize(int(width), 400);
        // 767.9 would become a window of 767 and test another width. The check below therefore
        // runs for 0, 768, 1366 and 1950 only.
        if (double(int(width)) != width) return;  // widgets have whole-pixel widths
        const int claims =
            int(ResponsiveWidget::isSmallScreen(&window)) + int(ResponsiveWidget::isMediumScreen(&window)) +
            int(ResponsiveWidget::isLargeScreen(&window)) + int(ResponsiveWidget::isExtraLargeScreen(&window));
        // A sum of 0 would mean a gap between the classes, 2 an overlap.
        QCOMPARE(claims, 1);
    }

    void layoutFor_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("hasMedium");
        QTest::addColumn<ScreenClass>("shown");
        QTest::newRow("767 with medium") << 767 << true << ScreenClass::small;
        QTest::newRow("768 with medium") << 768 << true << ScreenClass::medium;
        // Without a medium view the large one takes over its range, so 768 gives large. Only
        // widths below 768 give small.
        QTest::newRow("768 without medium") << 768 << false << ScreenClass::large;
        QTest::newRow("1365 without medium") << 1365 << false << ScreenClass::large;
        QTest::newRow("1366 with medium") << 1366 << true << ScreenClass::large;
        // 2400 is extra large by classOf(), yet the view shown is the large one.
        QTest::newRow("2400 with medium") << 2400 << true << ScreenClass::large;
    }
    void layoutFor() {
        QFETCH(int, width);
        QFETCH(bool, hasMedium);
        // The rule is checked as a plain function first, then below through a real widget of the
        // same width.
        QTEST(ResponsiveWidget::layoutFor(width, hasMedium), "shown");
        QWidget window;
        window.resize(width, 500);
        auto* l = new QHBoxLayout(&window);
        // With the default margins the switch would be narrower than the window, and a window of
        // 768 would show the small view.
        l->setContentsMargins(0, 0, 0, 0);
        // Gives back a factory that the switch can call later. It holds only the pointer to a
        // string literal, which stays valid for the whole run.
        auto make = [](const char* n) {
            return [n] {
                auto* w = new QLabel(QLatin1String(n));
                w->setObjectName(QLatin1String(n));
                return w;
            };
        };
        // A null factory is how the switch learns that there is no medium view. The cast is needed
        // because a lambda and nullptr have no common type in a conditional expression.
        auto* sw = new ResponsiveWidget(make("large"), hasMedium ? ResponsiveWidget::Factory(make("medium")) : nullptr,
                                        make("small"));
        l->addWidget(sw);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(sw->width(), width);
        QTEST(sw->shownLayout(), "shown");
    }

    // One layout is built per opening, the one of the laid-out width: never the small one first
    // from the width a widget has before it is laid out. Shown with its window, and added to a
    // window already shown (as a page pushed on the navigator is).
    void buildsOnlyTheLayoutOfItsWidth_data() {
        // Each width is tried both ways, as the switch gets its first size along a different path
        // in each.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("addedToShownWindow");
        QTest::addColumn<QString>("built");
        QTest::newRow("1400, shown with the window") << 1400 << false << QStringLiteral("large");
        QTest::newRow("1400, added to a shown window") << 1400 << true << QStringLiteral("large");
        QTest::newRow("1000, shown with the window") << 1000 << false << QStringLiteral("medium");
        QTest::newRow("1000, added to a shown window") << 1000 << true << QStringLiteral("medium");
        QTest::newRow("600, shown with the window") << 600 << false << QStringLiteral("small");
        QTest::newRow("600, added to a shown window") << 600 << true << QStringLiteral("small");
    }
    void buildsOnlyTheLayoutOfItsWidth() {
        QFETCH(int, width);
        QFETCH(bool, addedToShownWindow);
        QFETCH(QString, built);
        // Records the factories in the order they are called. It is declared before the window, so
        // it outlives the switch whose factories write to it.
        QStringList calls;
        auto make = [&calls](const char* n) {
            return [&calls, n] {
                calls << QLatin1String(n);
                return new QLabel(QLatin1String(n));
            };
        };
        QWidget window;
        window.resize(width, 500);
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        auto* sw = new ResponsiveWidget(make("large"), make("medium"), make("small"));
        QCOMPARE(calls, QStringList());  // nothing is built before the switch is laid out and shown
        if (addedToShownWindow) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            l->addWidget(sw);
            // Qt does not show a child at once when it joins a window already visible, so it is
            // shown explicitly.
            sw->show();
        } else {
            l->addWidget(sw);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QTRY_COMPARE(sw->width(), width);
        // The whole list is compared, so a small view built first and then replaced, {small,
        // large}, fails even though the right one ends up shown.
        QCOMPARE(calls, QStringList{built});
        // The first build counts as one.
        QCOMPARE(sw->rebuildCount(), 1);
    }

    void followsParentWidthNotWindow() {
        QWidget window;
        // The window is 1600 wide and the panel inside it 1000, so the two fall into different
        // classes. The stretch takes up the other 600.
        window.resize(1600, 600);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* panel = new QWidget;
        panel->setFixedWidth(1000);
        auto* pl = new QVBoxLayout(panel);
        pl->setContentsMargins(0, 0, 0, 0);
        auto* sw = new ResponsiveWidget([] { return new QLabel("L"); }, [] { return new QLabel("M"); },
                                        [] { return new QLabel("S"); });
        pl->addWidget(sw);
        row->addWidget(panel);
        row->addStretch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(sw->width(), 1000);
        QCOMPARE(sw->shownLayout(), ScreenClass::medium);
        // The same widget gives two answers: its view follows its own width of 1000 (medium),
        // while isLargeScreen() goes by the window's 1600, which lies between 1366 and 1950.
        QVERIFY(ResponsiveWidget::isLargeScreen(sw));
    }

    void rebuildsOnlyAcrossThreshold() {
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        auto* sw = new ResponsiveWidget([] { return new QLabel("L"); }, nullptr, [] { return new QLabel("S"); });
        l->addWidget(sw);
        window.resize(1400, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(sw->width(), 1400);
        // Later counts are compared with this one, so the test does not depend on how many builds
        // the opening took.
        const int before = sw->rebuildCount();
        window.resize(900, 500);
        // Each width is waited for before the next is set, so that the switch really passes
        // through it.
        QTRY_COMPARE(sw->width(), 900);
        window.resize(1200, 500);
        QTRY_COMPARE(sw->width(), 1200);
        QCOMPARE(sw->rebuildCount(), before);  // large serves all of 768 and up without a medium view
        window.resize(700, 500);
        QTRY_COMPARE(sw->width(), 700);
        // 1200 to 700 crosses 768, the one limit that matters without a medium view, and costs
        // exactly one build.
        QCOMPARE(sw->rebuildCount(), before + 1);
        QCOMPARE(sw->shownLayout(), ScreenClass::small);
    }

    // The old layout leaves before the new one is shown: were both laid out together for a moment,
    // their minimum heights would add up and the window would be held taller than it was asked.
    void switchingKeepsTheWindowAtItsSize() {
        const auto tall = [](int minHeight) {
            auto* w = new QWidget;
            w->setMinimumHeight(minHeight);
            return w;
        };
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        // The heights are chosen to give a mix away: each fits the window's 600 alone, but
        // together they need 900.
        auto* sw = new ResponsiveWidget([&] { return tall(400); }, nullptr, [&] { return tall(500); });
        l->addWidget(sw);
        window.resize(700, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(sw->shownLayout(), ScreenClass::small);
        window.resize(1400, 600);
        // Compared without waiting: the switch has to happen within the resize itself.
        QCOMPARE(sw->shownLayout(), ScreenClass::large);
        QCoreApplication::sendPostedEvents();
        // The first call may post new layout requests while it delivers events. This one delivers
        // them too, so that any growth of the window would have happened before the size is
        // compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(window.size(), QSize(1400, 600));
        // The window's layout sets its minimum from the view shown: 400 for the large one, and 500
        // after the way back to the small one. 900 would mean that both were counted.
        QCOMPARE(window.minimumHeight(), 400);
        window.resize(700, 600);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(sw->shownLayout(), ScreenClass::small);
        QCOMPARE(window.size(), QSize(700, 600));
        QCOMPARE(window.minimumHeight(), 500);
    }

    // The layout left behind is freed in a turn of its own, not in the pass of queued events that
    // follows the switch (where the next screen's navigation would pay for it).
    void oldLayoutIsFreedInATurnOfItsOwn() {
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        auto* sw = new ResponsiveWidget([] { return new QLabel("L"); }, nullptr, [] { return new QLabel("S"); });
        l->addWidget(sw);
        window.resize(1400, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(sw->shownLayout(), ScreenClass::large);
        // A QPointer turns null when its object is destroyed, which lets the test see when the old
        // view goes.
        QPointer<QWidget> old = sw->currentView();
        window.resize(700, 500);
        QCOMPARE(sw->shownLayout(), ScreenClass::small);
        // The old view is hidden at once but still exists.
        QVERIFY(!old->isVisible());
        // Delivers the deletions queued so far. Had the switch simply called deleteLater() on the
        // old view, it would be gone after this line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old);
        // Running the event loop does free it, so the old view is delayed and not leaked.
        QTRY_VERIFY(!old);
        QCOMPARE(qobject_cast<QLabel*>(sw->currentView())->text(), QStringLiteral("S"));
    }

    void crossing768KeepsTypedTextAndFocus() {
        // Both are declared before the window and so outlive the views bound to them.
        TextController text;
        FocusNode focus;
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        auto* sw = new ResponsiveWidget([&] { return viewWithField("large", &text, &focus); }, nullptr,
                                        [&] { return viewWithField("small", &text, &focus); });
        l->addWidget(sw);
        window.resize(1000, 500);
        window.show();
        // Only a field in the active window gets the keyboard focus that this test follows.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(sw->currentView() && sw->currentView()->objectName() == QLatin1String("large"));
        auto* field = sw->currentView()->findChild<QLineEdit*>(QStringLiteral("field"));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Ravi 98"));
        // The typed text has reached the controller, from which the next view will take it.
        QCOMPARE(text.text(), QStringLiteral("Ravi 98"));
        window.resize(700, 500);
        QTRY_COMPARE(sw->currentView()->objectName(), QStringLiteral("small"));
        auto* rebuilt = sw->currentView()->findChild<QLineEdit*>(QStringLiteral("field"));
        // After the switch the old field may already be freed. Its pointer is only compared here
        // and must not be used to reach the field.
        QVERIFY(rebuilt != field);
        QCOMPARE(rebuilt->text(), QStringLiteral("Ravi 98"));
        // The focus may arrive a little after the new view does, hence the wait.
        QVERIFY(test::waitUntil([&] { return rebuilt->hasFocus(); }, 1000));
        // The node must now report the focus of the new field, not lose it along with the old one.
        QVERIFY(focus.hasFocus());
    }
};

KEMORA_TEST_MAIN(TestResponsiveWidget)
}  // namespace tst_responsive_widget
#include "tst_responsive_widget.moc"
