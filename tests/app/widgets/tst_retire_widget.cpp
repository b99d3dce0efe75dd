// Emptying a list's layout before it fills itself again: every item leaves the layout, its widgets
// hide at once and are deleted back in the event loop, never inside the call.
#include "app/widgets/retire_widget.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_retire_widget {

using namespace kemora;

// What fillLayout put in a layout.
struct Content {
    QList<QPointer<QWidget>> own;     // the layout's own widgets
    QList<QPointer<QWidget>> nested;  // the widgets of its nested layouts
    QList<QPointer<QLayout>> inners;  // the nested layouts
};

// Fills `column` from letters: w a widget, s a spacer (stretch), n a nested layout holding one
// widget; every widget a child of `host`.
Content fillLayout(QWidget* host, QVBoxLayout* column, const QString& content) {
    Content made;
    for (const QChar kind : content) {
        if (kind == u'w') {
            auto* w = new QLabel(QStringLiteral("row"), host);
            column->addWidget(w);
            made.own << w;
        } else if (kind == u's') {
            column->addStretch(1);
        } else {
            auto* inner = new QHBoxLayout;
            column->addLayout(inner);
            auto* w = new QLabel(QStringLiteral("inner"), host);
            inner->addWidget(w);
            made.nested << w;
            made.inners << inner;
        }
    }
    return made;
}

class TestRetireWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The layout's content as fillLayout's letters.
    void retireLayoutRows_data() {
        QTest::addColumn<QString>("content");
        QTest::newRow("empty") << QString();
        QTest::newRow("widgets") << QStringLiteral("www");
        QTest::newRow("widgets and a stretch") << QStringLiteral("wws");
        QTest::newRow("a nested layout among widgets") << QStringLiteral("wnw");
    }
    void retireLayoutRows() {
        QFETCH(QString, content);
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        const Content made = fillLayout(&host, column, content);
        const QList<QPointer<QWidget>>& own = made.own;
        const QList<QPointer<QWidget>>& nested = made.nested;
        host.show();

        kemora::retireLayoutRows(column);
        QCOMPARE(column->count(), 0);
        for (const QPointer<QWidget>& w : own) {
            QVERIFY(w);  // not deleted inside the call
            QVERIFY(w->isHidden());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& w : own) QVERIFY(w.isNull());
        // A nested layout goes without being entered: its widgets stay with the host.
        for (const QPointer<QWidget>& w : nested) {
            QVERIFY(w);
            QCOMPARE(w->parentWidget(), &host);
        }
        // The layout takes new content at once.
        column->addWidget(new QLabel(QStringLiteral("again"), &host));
        QCOMPARE(column->count(), 1);
    }

    // A row that empties its own list from its own click is still there when the click returns.
    void retireFromInsideARowsOwnSignal() {
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        auto* row = new QPushButton(QStringLiteral("Remove all"), &host);
        column->addWidget(row);
        column->addWidget(new QLabel(QStringLiteral("second"), &host));
        QPointer<QPushButton> alive(row);
        bool aliveAfterCall = false;
        QObject::connect(row, &QPushButton::clicked, row, [&] {
            kemora::retireLayoutRows(column);
            aliveAfterCall = !alive.isNull();
        });
        row->click();
        QVERIFY(aliveAfterCall);
        QCOMPARE(column->count(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive.isNull());
    }

    // A holder swapping its content takes the old one out of its layout at once, hidden, and deletes
    // it back in the event loop; its other items stay in their order.
    void retireFromLayout() {
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        auto* above = new QLabel(QStringLiteral("above"), &host);
        auto* shownContent = new QLabel(QStringLiteral("content"), &host);
        auto* below = new QLabel(QStringLiteral("below"), &host);
        column->addWidget(above);
        column->addWidget(shownContent);
        column->addWidget(below);
        host.show();
        QPointer<QWidget> old(shownContent);

        kemora::retireFromLayout(column, nullptr);  // nothing shown yet: nothing happens
        QCOMPARE(column->count(), 3);

        kemora::retireFromLayout(column, old);
        QCOMPARE(column->count(), 2);
        QCOMPARE(column->indexOf(old.data()), -1);
        QCOMPARE(column->itemAt(0)->widget(), above);
        QCOMPARE(column->itemAt(1)->widget(), below);
        QVERIFY(old);  // not deleted inside the call
        QVERIFY(old->isHidden());
        QVERIFY(!above->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        QCOMPARE(column->count(), 2);
    }

    // A scroll area's content swapped: the new one is the area's at once, the old one out of sight at
    // once and deleted back in the event loop.
    void swapScrollContent_data() {
        QTest::addColumn<bool>("hadContent");
        QTest::newRow("an empty area") << false;
        QTest::newRow("an area with content") << true;
    }
    void swapScrollContent() {
        QFETCH(bool, hadContent);
        QScrollArea area;
        area.setWidgetResizable(true);
        QPointer<QWidget> old;
        if (hadContent) {
            old = new QLabel(QStringLiteral("old"));
            area.setWidget(old);
        }
        area.show();

        auto* next = new QLabel(QStringLiteral("new"));
        kemora::swapScrollContent(&area, next);
        QCOMPARE(area.widget(), next);
        QVERIFY(next->isVisible());
        if (hadContent) {
            QVERIFY(old);  // not deleted inside the call
            QVERIFY(!old->isVisible());
            QVERIFY(!area.isAncestorOf(old));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        QCOMPARE(area.widget(), next);
    }

    // A list rebuilt from its data, never from inside a row, deletes its rows inside the call.
    void deleteLayoutRowsNow_data() {
        QTest::addColumn<QString>("content");
        QTest::newRow("widgets") << QStringLiteral("ww");
        QTest::newRow("widgets and a stretch") << QStringLiteral("wsw");
        QTest::newRow("a nested layout among widgets") << QStringLiteral("wnw");
    }
    void deleteLayoutRowsNow() {
        QFETCH(QString, content);
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        const Content made = fillLayout(&host, column, content);
        host.show();

        kemora::deleteLayoutRowsNow(column);
        QCOMPARE(column->count(), 0);
        for (const QPointer<QWidget>& w : made.own) QVERIFY(w.isNull());
        // A nested layout goes without being entered: its widgets stay with the host.
        for (const QPointer<QWidget>& w : made.nested) {
            QVERIFY(w);
            QCOMPARE(w->parentWidget(), &host);
        }
    }

    // Emptying a layout and its nested layouts, the widgets left shown until the event loop deletes
    // them (what a list whose rows keep the focus until then writes).
    void deleteLayoutContentsLater_data() {
        QTest::addColumn<QString>("content");
        QTest::newRow("widgets") << QStringLiteral("ww");
        QTest::newRow("a nested layout among widgets") << QStringLiteral("wnw");
        QTest::newRow("nested layouts and a stretch") << QStringLiteral("nsn");
    }
    void deleteLayoutContentsLater() {
        QFETCH(QString, content);
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        const Content made = fillLayout(&host, column, content);
        const QList<QPointer<QWidget>> all = made.own + made.nested;
        host.show();

        kemora::deleteLayoutContentsLater(column);
        QCOMPARE(column->count(), 0);
        for (const QPointer<QLayout>& inner : made.inners) QVERIFY(inner.isNull());
        for (const QPointer<QWidget>& w : all) {
            QVERIFY(w);  // not deleted inside the call
            QVERIFY(w->isVisible());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The nested layouts' widgets go too.
        for (const QPointer<QWidget>& w : all) QVERIFY(w.isNull());
    }
};

KEMORA_TEST_MAIN(TestRetireWidget)
}  // namespace tst_retire_widget
#include "tst_retire_widget.moc"
