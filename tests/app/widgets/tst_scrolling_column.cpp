// The frameless scrolling column: a borderless scroll area whose body is its widget and follows its
// width, the column laid on that body, the scroll area under the parent given, its horizontal bar
// as asked. Its form to fill first keeps the body out of the area (on its own, or the area's child
// where asked) until the caller hands it over, then behaves the same.
#include "app/widgets/scrolling_column.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace tst_scrolling_column {

using namespace kemora;

class TestScrollingColumn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void partsAndOptions_data() {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<Qt::ScrollBarPolicy>("horizontalBar");
        QTest::newRow("defaults") << false << Qt::ScrollBarAsNeeded;
        QTest::newRow("parent") << true << Qt::ScrollBarAsNeeded;
        QTest::newRow("down only") << false << Qt::ScrollBarAlwaysOff;
    }
    void partsAndOptions() {
        QFETCH(bool, withParent);
        QFETCH(Qt::ScrollBarPolicy, horizontalBar);
        QWidget owner;
        const ScrollingColumn pane =
            scrollingColumn({.parent = withParent ? &owner : nullptr, .horizontalBar = horizontalBar});
        QVERIFY(pane.scroll && pane.body && pane.column);
        QCOMPARE(pane.scroll->parentWidget(), withParent ? &owner : nullptr);
        QCOMPARE(pane.scroll->frameShape(), QFrame::NoFrame);
        QVERIFY(pane.scroll->widgetResizable());
        QCOMPARE(pane.scroll->widget(), pane.body);
        QCOMPARE(pane.body->parentWidget(), pane.scroll->viewport());
        QCOMPARE(pane.body->layout(), static_cast<QLayout*>(pane.column));
        QCOMPARE(pane.scroll->horizontalScrollBarPolicy(), horizontalBar);
        QCOMPARE(pane.scroll->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        if (!withParent) delete pane.scroll;
    }

    // The body takes the viewport's width as the area is resized; a column taller than the area
    // scrolls down, never across.
    void bodyFollowsWidthAndScrollsDown() {
        const ScrollingColumn pane = scrollingColumn();
        QScopedPointer<QScrollArea> owner(pane.scroll);
        for (int i = 0; i < 40; ++i) pane.column->addWidget(new QLabel(QStringLiteral("Row %1").arg(i)));
        pane.scroll->resize(300, 200);
        pane.scroll->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.scroll));
        QTRY_COMPARE(pane.body->width(), pane.scroll->viewport()->width());
        QVERIFY(pane.scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(pane.scroll->horizontalScrollBar()->maximum(), 0);
        pane.scroll->resize(420, 200);
        QTRY_COMPARE(pane.body->width(), pane.scroll->viewport()->width());
        QVERIFY(pane.body->width() > 300);
    }

    void toFillPartsAndOptions_data() {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<Qt::ScrollBarPolicy>("horizontalBar");
        QTest::addColumn<bool>("bodyUnderScroll");
        QTest::newRow("defaults") << false << Qt::ScrollBarAsNeeded << false;
        QTest::newRow("parent") << true << Qt::ScrollBarAsNeeded << false;
        QTest::newRow("down only") << false << Qt::ScrollBarAlwaysOff << false;
        QTest::newRow("body under the area") << true << Qt::ScrollBarAsNeeded << true;
    }
    void toFillPartsAndOptions() {
        QFETCH(bool, withParent);
        QFETCH(Qt::ScrollBarPolicy, horizontalBar);
        QFETCH(bool, bodyUnderScroll);
        QWidget owner;
        const ScrollingColumn pane = scrollingColumnToFill({.parent = withParent ? &owner : nullptr,
                                                            .horizontalBar = horizontalBar,
                                                            .bodyUnderScroll = bodyUnderScroll});
        QVERIFY(pane.scroll && pane.body && pane.column);
        QScopedPointer<QScrollArea> unowned(withParent ? nullptr : pane.scroll);
        QCOMPARE(pane.scroll->parentWidget(), withParent ? &owner : nullptr);
        QCOMPARE(pane.scroll->frameShape(), QFrame::NoFrame);
        QVERIFY(pane.scroll->widgetResizable());
        QCOMPARE(pane.scroll->horizontalScrollBarPolicy(), horizontalBar);
        QCOMPARE(pane.scroll->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(pane.body->layout(), static_cast<QLayout*>(pane.column));
        // Not yet the area's widget: on its own, or the area's child only where asked.
        QCOMPARE(pane.scroll->widget(), nullptr);
        QCOMPARE(pane.body->parentWidget(), bodyUnderScroll ? static_cast<QWidget*>(pane.scroll) : nullptr);
        pane.scroll->setWidget(pane.body);
        QCOMPARE(pane.scroll->widget(), pane.body);
        QCOMPARE(pane.body->parentWidget(), pane.scroll->viewport());
    }

    // While it is filled the body keeps its own size, not the shown area's width; handed over,
    // it takes the viewport's width and scrolls down, never across.
    void toFillBodyEntersTheAreaWhenHandedOver() {
        const ScrollingColumn pane = scrollingColumnToFill();
        QScopedPointer<QScrollArea> owner(pane.scroll);
        pane.scroll->resize(300, 200);
        pane.scroll->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.scroll));
        const QWidget standalone;
        QCOMPARE(pane.body->size(), standalone.size());
        QVERIFY(pane.body->width() != pane.scroll->viewport()->width());
        for (int i = 0; i < 40; ++i) pane.column->addWidget(new QLabel(QStringLiteral("Row %1").arg(i)));
        QVERIFY(!pane.body->isVisible());
        pane.scroll->setWidget(pane.body);
        QTRY_COMPARE(pane.body->width(), pane.scroll->viewport()->width());
        QVERIFY(pane.body->isVisible());
        QVERIFY(pane.scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(pane.scroll->horizontalScrollBar()->maximum(), 0);
    }
};

KEMORA_TEST_MAIN(TestScrollingColumn)

}  // namespace tst_scrolling_column

#include "tst_scrolling_column.moc"
