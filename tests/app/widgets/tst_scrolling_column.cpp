// The frameless scrolling column: a borderless scroll area whose body is its widget and follows its
// width, the column laid on that body, the scroll area under the parent given, its horizontal bar
// as asked.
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
        const ScrollingColumn pane = scrollingColumn({.parent = withParent ? &owner : nullptr, .horizontalBar = horizontalBar});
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
};

KEMORA_TEST_MAIN(TestScrollingColumn)

}  // namespace tst_scrolling_column

#include "tst_scrolling_column.moc"
