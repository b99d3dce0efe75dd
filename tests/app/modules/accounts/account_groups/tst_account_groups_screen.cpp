// The account groups in the program's own window, signed in against the stand-in service (its own
// process): the page by width, a renamed group as its row's update, the new and the edit form (typing
// kept through a resize). PNGs at 1366 x 768 and 400 x 800.
#include "tests/app/modules/accounts/kit/account_window_fixture.h"
#include "tests/support/test_main.h"

namespace tst_account_groups_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::account_window;

class TestAccountGroupsScreen : public test::account_window::AccountWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void groupsAndTheirForm() {
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;

        // The groups page, first on a small window once it is shown.
        fire(prog.nav->pushNamed(QStringLiteral("/account-groups")));
        // The wide page holds the window wider than 400 until the small layout takes over: then
        // the window narrows to the size asked.
        test::resizeWindow(window, QSize(400, 800));
        window->resize(400, 800);
        QTRY_COMPARE(window->width(), 400);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AccountsGroupsMobileScreenView")));
        {
            // "Add Group" floats at the bottom right of the page, below the cards.
            QWidget* page = test::shown<QWidget>(window, QStringLiteral("AccountsGroupsMobileScreenView"));
            QWidget* add = test::shown<QWidget>(window, QStringLiteral("addGroupButton"));
            QCOMPARE(add->toolTip(), QStringLiteral("Add Group"));
            const QRect at(add->mapTo(page, QPoint(0, 0)), add->size());
            QVERIFY(at.bottom() > page->height() - 80 && at.right() > page->width() - 80);
        }
        save(window, QStringLiteral("groups_400x800"));
        window->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AccountsGroupsLargeScreenView")));
        save(window, QStringLiteral("groups_1366x768"));
        {
            // The list pages the controller's groups through its model: a renamed group is that
            // row's update, with no new page laid out.
            auto* groups = Registry::instance().find<AccountGroupsController>();
            ListGrid* list = nullptr;
            QTRY_VERIFY((list = test::shown<ListGrid>(window, QStringLiteral("AccountGroupTable"))) != nullptr &&
                        list->grid());
            GridProxyModel* shown = list->grid()->shown();
            QTRY_COMPARE(shown->rowCount(), int(std::min<qsizetype>(25, groups->accountGroups.size())));
            const int name = columnIndex(shown->columns(), QStringLiteral("name"));
            QSignalSpy resets(shown, &QAbstractItemModel::modelReset);
            AccountGroupModel renamed = groups->accountGroups.at(0);
            const std::optional<QString> before = renamed.name;
            renamed.name = QStringLiteral("Renamed group");
            groups->accountGroups.replace(0, renamed);
            QCOMPARE(shown->shownRow(0).cells[name].toString(), QStringLiteral("Renamed group"));
            QCOMPARE(resets.size(), 0);
            renamed.name = before;
            groups->accountGroups.replace(0, renamed);
        }
        account_groups::openGroupForm({});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("groupNameField")));
        save(window, QStringLiteral("group_form_1366x768"));
        prog.nav->back();
        // An edit: the form fills once; typing survives a resize that rebuilds the layout.
        account_groups::openGroupForm(QStringLiteral("g-current"));
        QWidget* groupName = nullptr;
        QTRY_VERIFY((groupName = test::shown<QWidget>(window, QStringLiteral("groupNameField"))) != nullptr);
        QCOMPARE(groupName->findChild<QLineEdit*>()->text(), QStringLiteral("Current Assets"));
        groupName->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(groupName->findChild<QLineEdit*>(), QStringLiteral("Working capital"));
        window->resize(400, 800);
        QTRY_VERIFY2_WITH_TIMEOUT(
            (groupName = test::shown<QWidget>(window, QStringLiteral("groupNameField"))) != nullptr &&
                window->width() < 768,
            qPrintable(QStringLiteral("%1 wide, field %2").arg(window->width()).arg(groupName != nullptr)), 5000);
        save(window, QStringLiteral("group_form_small"));
        window->resize(1366, 768);
        QTRY_VERIFY((groupName = test::shown<QWidget>(window, QStringLiteral("groupNameField"))) != nullptr &&
                    window->width() == 1366);
        QCOMPARE(groupName->findChild<QLineEdit*>()->text(), QStringLiteral("Working capital"));
        prog.nav->back();
        prog.nav->back();
    }
};

KEMORA_TEST_MAIN(TestAccountGroupsScreen)
}  // namespace tst_account_groups_screen
#include "tst_account_groups_screen.moc"
