// The repair check list in the program's own window, signed in against the stand-in service (its own
// process): a check list added on "/repair-check-list" shows in its grid and in the session's list.
#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"
#include "tests/app/modules/repairs/kit/repair_master_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_repair_check_list_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::repair_master_window;

class TestRepairCheckListScreen : public test::repair_master_window::RepairMasterWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // A check list added through its panel shows in the grid and in the session's list.
    void aCheckListAdded() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;

        // ---- a check list added through its panel shows in the grid ----
        fire(nav->pushNamed(QStringLiteral("/repair-check-list")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-check-list"));
        ListGrid* list = nullptr;
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairCheckListLargeViewGrid"))) != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(shownColumn(list, QStringLiteral("name")),
                                  (QStringList{"Phone intake", "Laptop intake"}), 10000);
        QCOMPARE(shownColumn(list, QStringLiteral("list")).first(), QStringLiteral("Screen,Battery,Camera"));
        save(window, QStringLiteral("check_list"));
        {
            // The check list's "Add New" is outlined in the primary colour, its words in it too.
            auto* add = shown<IconButtonV2>(window, QStringLiteral("addNewButton"));
            QVERIFY(add && add->options().showBorder);
            QCOMPARE(add->options().titleColor, std::optional<QColor>(ThemeHelper::primaryColor()));
        }
        QTest::mouseClick(shown(window, QStringLiteral("addNewButton")), Qt::LeftButton);
        QLineEdit* name = nullptr;
        QTRY_VERIFY((name = shown<QLineEdit>(window, QStringLiteral("checkListName"))) != nullptr);
        QTest::keyClicks(name, QStringLiteral("Tablet intake"));
        QLineEdit* line = shown<QLineEdit>(window, QStringLiteral("checkLineEntry"));
        QVERIFY(line);
        for (const char* text : {"Glass", "Port"}) {
            QTest::keyClicks(line, QString::fromLatin1(text));
            QTest::mouseClick(shown(window, QStringLiteral("checkLineEntryAdd")), Qt::LeftButton);
        }
        QTRY_COMPARE(shown(window, QStringLiteral("checkChips"))->findChildren<QLabel*>().size(), 2);
        save(window, QStringLiteral("check_list_panel"));
        QWidget* panel = shown(window, QStringLiteral("checkListPanel"));
        QVERIFY(panel);
        QAbstractButton* saveButton = nullptr;
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == QLatin1String("Save")) saveButton = b;
        QVERIFY(saveButton);
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QTRY_VERIFY(!shown(window, QStringLiteral("checkListPanel")));
        QTRY_VERIFY((list = shown<ListGrid>(window, QStringLiteral("RepairCheckListLargeViewGrid"))) != nullptr &&
                    shownColumn(list, QStringLiteral("name")).contains(QStringLiteral("Tablet intake")));
        QVERIFY(shownColumn(list, QStringLiteral("list")).contains(QStringLiteral("Glass,Port")));
        // The session's list, which the device model screens read, has it too.
        QCOMPARE(Registry::instance().find<RepairCheckListController>()->checkList.size(), 3);
        save(window, QStringLiteral("check_list_added"));
        QVERIFY(nav->back());
    }
};

KEMORA_TEST_MAIN(TestRepairCheckListScreen)
}  // namespace tst_repair_check_list_screen

#include "tst_repair_check_list_screen.moc"
