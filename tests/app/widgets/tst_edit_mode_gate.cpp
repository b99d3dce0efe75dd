// A screen whose permissions follow its edit mode (the till, the sales return): the gate asks for
// the adding right, and once the mode flips for the editing one, in front of a screen made anew.
#include "app/platform/registry.h"
#include "app/platform/rx.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/permission_checker_view.h"
#include "tests/support/session_at.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_edit_mode_gate {

using namespace kemora;

class TestEditModeGate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Registry::instance().reset(); }

    void followsTheEditMode() {
        auto* state = Registry::instance().put<UserstateController>();
        state->user.set(test::userWith({QStringLiteral("Add Sale")}));
        QWidget page;
        page.resize(800, 600);
        Rx<bool> editing{false};
        QList<bool> asked;
        int made = 0;
        gateByEditMode(
            &page, editing,
            [&asked](bool edit) {
                asked << edit;
                return QStringList{edit ? QStringLiteral("Edit Sale") : QStringLiteral("Add Sale")};
            },
            [&made] {
                auto* screen = new QLabel(QStringLiteral("screen %1").arg(++made));
                screen->setObjectName(QStringLiteral("screen"));
                return screen;
            });
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QPointer<PermissionCheckerView> adding = page.findChild<PermissionCheckerView*>();
        QVERIFY(adding);
        QCOMPARE(asked, QList<bool>{false});
        QVERIFY(adding->isGranted());
        QTRY_VERIFY(adding->child()->isVisible());
        QCOMPARE(qobject_cast<QLabel*>(adding->child())->text(), QStringLiteral("screen 1"));

        editing.set(true);
        QCOMPARE(asked, (QList<bool>{false, true}));
        QCOMPARE(made, 2);
        QCOMPARE(page.layout()->count(), 1);
        QTRY_VERIFY(!adding);  // the old gate goes in the event loop
        auto* editingGate = page.findChild<PermissionCheckerView*>();
        QVERIFY(editingGate);
        QVERIFY(!editingGate->isGranted());
        QTRY_VERIFY(editingGate->deniedPage()->isVisible());
        QCOMPARE(qobject_cast<QLabel*>(editingGate->child())->text(), QStringLiteral("screen 2"));

        // The right given, the same gate lets the screen through.
        state->user.set(test::userWith({QStringLiteral("Edit Sale")}));
        QTRY_VERIFY(editingGate->child()->isVisible());
        QCOMPARE(made, 2);
    }
};

KEMORA_TEST_MAIN(TestEditModeGate)
}  // namespace tst_edit_mode_gate
#include "tst_edit_mode_gate.moc"
