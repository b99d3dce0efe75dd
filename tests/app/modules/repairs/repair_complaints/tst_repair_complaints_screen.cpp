// The repair complaints in the program's own window, signed in against the stand-in service (its own
// process): "Cancel" after typing asks first, "No" keeps the text, "Yes" closes it and sends nothing;
// the narrow sheet closes by a tap above it and by a swipe down.
#include "tests/app/modules/repairs/kit/repair_master_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_repair_complaints_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::repair_master_window;

class TestRepairComplaintsScreen : public test::repair_master_window::RepairMasterWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // "Cancel" after typing asks first; the narrow sheet closes by a tap above it and by a swipe down.
    void complaintQuestionsAndSheet() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;
        ListGrid* list = nullptr;

        // ---- "Cancel" after typing asks first; "No" keeps the text, "Yes" closes it: nothing sent ----
        fire(nav->pushNamed(QStringLiteral("/repair-complaints")));
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairComplaintsLargeViewGrid"))) != nullptr &&
                    shownColumn(list, QStringLiteral("name")).size() == 3);
        const QStringList complaints = shownColumn(list, QStringLiteral("name"));
        QTest::mouseClick(shown(window, QStringLiteral("addNewButton")), Qt::LeftButton);
        QLineEdit* field = nullptr;
        QTRY_VERIFY((field = shown<QLineEdit>(window, QStringLiteral("suggestionField"))) != nullptr);
        QTest::keyClicks(field, QStringLiteral("Water damage"));
        const auto answer = [&](const QString& text) {
            QAbstractButton* button = nullptr;
            QTRY_VERIFY((button = [&]() -> QAbstractButton* {
                            for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
                                if (b->isVisible() && b->text() == text) return b;
                            return nullptr;
                        }()) != nullptr);
            bool asked = false;
            for (QLabel* l : nav->currentWidget()->findChildren<QLabel*>())
                asked = asked || (l->isVisible() && l->text() == QLatin1String("All unsaved data will be cleared"));
            QVERIFY2(asked, "the typed complaint went unasked");
            QTest::mouseClick(button, Qt::LeftButton);
        };
        QTest::mouseClick(shown(window, QStringLiteral("cancelButton")), Qt::LeftButton);
        answer(QStringLiteral("No"));
        QTRY_COMPARE(shown<QLineEdit>(window, QStringLiteral("suggestionField")), field);
        QCOMPARE(field->text(), QStringLiteral("Water damage"));
        QTest::mouseClick(shown(window, QStringLiteral("cancelButton")), Qt::LeftButton);
        answer(QStringLiteral("Yes"));
        QTRY_VERIFY(!shown(window, QStringLiteral("suggestionDialog")));
        QVERIFY(!nav->isDialogOnTop());
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-complaints"));
        QVERIFY(test::queuedEventsHandled());
        QCOMPARE(shownColumn(shown<ListGrid>(window, QStringLiteral("RepairComplaintsLargeViewGrid")),
                             QStringLiteral("name")),
                 complaints);
        QVERIFY(nav->back());

        // The shell holds the program's window wider than 400, so the narrow page stands in a window
        // of its own on the same session (the program's navigator gives way to its own meanwhile).
        HostWindow narrow;
        QVERIFY(narrow.open({}, QSize(400, 800), &AppPages::table()));
        window = narrow.host();
        nav = narrow.nav();
        // ---- the narrow complaint sheet closes by a tap above it and by a swipe down ----
        fire(nav->pushNamed(QStringLiteral("/repair-complaints")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-complaints"));
        const auto openSheet = [&]() -> QWidget* {
            QWidget* fab = nullptr;
            [&] { QTRY_VERIFY((fab = shown(nav->currentWidget(), QStringLiteral("addNewFab"))) != nullptr); }();
            if (!fab) return nullptr;
            QTest::mouseClick(fab, Qt::LeftButton);
            QWidget* sheet = nullptr;
            [&] { QTRY_VERIFY((sheet = shown(window, QStringLiteral("suggestionDialog"))) != nullptr); }();
            return sheet;
        };
        QWidget* sheet = openSheet();
        QVERIFY(sheet);
        QVERIFY(sheet->mapTo(window, QPoint(0, 0)).y() > 40);  // the scrim shows above it
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(window->width() / 2, 20));
        QTRY_VERIFY(!shown(window, QStringLiteral("suggestionDialog")));
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-complaints"));
        sheet = openSheet();
        QVERIFY(sheet);
        QWidget* handle = shown(window, QStringLiteral("dragHandle"));
        QVERIFY(handle);
        const QPoint from = handle->mapTo(window, handle->rect().center());
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(window->windowHandle(), from + QPoint(0, 60));
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, from + QPoint(0, 150));
        QTRY_VERIFY(!shown(window, QStringLiteral("suggestionDialog")));
        QCOMPARE(nav->currentName(), QStringLiteral("/repair-complaints"));
        QVERIFY(nav->back());
        narrow.close();
        Navigator::setInstance(prog.nav);
    }
};

KEMORA_TEST_MAIN(TestRepairComplaintsScreen)
}  // namespace tst_repair_complaints_screen

#include "tst_repair_complaints_screen.moc"
