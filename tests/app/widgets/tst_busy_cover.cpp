// A busy form's cover: hidden until the form is busy, then over the whole form and above what the
// form shows, keeping to the form's size as it changes, and gone again when the form is done; the
// program's icon turns in a ring in its middle.
#include "app/platform/rx.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/widget_style.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_busy_cover {

using namespace kemora;

class TestBusyCover : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coversTheFormWhileBusy() {
        QWidget form;
        form.resize(400, 300);
        Rx<bool> busy{false};
        QWidget* cover = busyCover(&form, QStringLiteral("formBusy"), busy);
        // Widgets the form makes after its cover stack above it until the cover is raised.
        auto* save = new QPushButton(QStringLiteral("Save"), &form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("formBusy")), cover);
        QVERIFY(!cover->isVisible());

        busy.set(true);
        QTRY_VERIFY(cover->isVisible());
        QCOMPARE(cover->geometry(), form.rect());
        QCOMPARE(form.childAt(save->geometry().center()), cover);

        form.resize(520, 360);
        QTRY_COMPARE(cover->geometry(), QRect(0, 0, 520, 360));

        busy.set(false);
        QTRY_VERIFY(!cover->isVisible());
        QCOMPARE(form.childAt(save->geometry().center()), save);
    }

    // The program's icon inside a turning ring, both in the middle of the cover.
    void showsTheProgramsIconInARing() {
        QWidget form;
        form.resize(400, 300);
        Rx<bool> busy{false};
        QWidget* cover = busyCover(&form, QStringLiteral("formBusy"), busy);
        auto* icon = cover->findChild<QLabel*>(QStringLiteral("formBusyIcon"));
        QVERIFY(icon);
        QVERIFY(!icon->pixmap().isNull());
        QCOMPARE(icon->pixmap().size(), QSize(50, 50));
        auto* ring = cover->findChild<Spinner*>(QStringLiteral("formBusyRing"));
        QVERIFY(ring);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        busy.set(true);
        QTRY_VERIFY(ring->isVisible() && icon->isVisible());
        QTRY_COMPARE(ring->geometry().center(), cover->rect().center());
        QVERIFY(ring->width() > icon->pixmap().width());  // the ring goes round the icon
        QVERIFY(ring->geometry().contains(icon->geometry().center()));
    }
};

KEMORA_TEST_MAIN(TestBusyCover)
}  // namespace tst_busy_cover
#include "tst_busy_cover.moc"
