// The account screens in the program's own window, signed in against the stand-in service (started
// here as its own process): the chart of accounts, a supplier created in the account dialog, found
// under "Cr", marked a favourite and deleted; the payment accounts, the editor and the account
// groups. PNGs at 1366 x 768 and 400 x 800.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/accounts/account_groups/views/account_groups_view.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/controllers/customers_suppliers_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/accounts/kit/widgets/account_card.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "tests/support/grid_cell.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>

namespace tst_account_screens {

using kemora::accounts_kit::AccountCard;
using kemora::accounts_kit::AccountListLarge;
using kemora::accounts_kit::AccountListMobile;
using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;

namespace {

// Walks the account screens in one signed-in window, page after page, and saves a picture of each
// in the wide and the small layout. The service runs as its own process from initTestCase() to
// cleanupTestCase(), and the one long slot shares the window, the navigators and the supplier it
// creates, so its stages depend on their order. Pages are opened through the shell's own navigator
// or by route name; each step then polls for the widget that proves the page is there. The width a
// stage leaves behind decides which layout the next one opens in.
QStringList shownNames(DataGrid* grid) {
    return test::gridCells(grid, QStringLiteral("name"));
}

using test::account_screens::cellOf;

}  // namespace

class TestAccountScreens : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // Puts "accounts_" before the picture's name: "list_400x800" becomes "accounts_list_400x800".
    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("accounts_") + name); }

private Q_SLOTS:
    // Runs once before the test slot; if the service does not start, Qt Test runs no test function
    // at all.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void createFindFavouriteDelete() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        // A failed check in the constructor cannot end this slot, so it is asked for before the
        // window is touched.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        // The shell's navigator opens pages inside the layout; later stages push by route name on
        // the program's navigator instead. What was pushed on one is taken back on that same one.
        auto* shell = window->findChild<LayoutView*>();

        // The chart of accounts: the demo accounts on one page, in both widths.
        shell->navigator()->push(QStringLiteral("/accounts"));
        AccountListLarge* accounts = nullptr;
        QTRY_VERIFY((accounts = test::shown<AccountListLarge>(window)) != nullptr);
        // The grid can be missing when the page first appears, so it is tested before its names
        // are read, at every poll.
        QTRY_VERIFY(accounts->grid() && shownNames(accounts->grid()).contains(QStringLiteral("Asha Traders")));
        save(window, QStringLiteral("list_1366x768"));
        // Both sides of the breakpoint: 767 has to give the mobile list and 768 the large one.
        // Each wait also asks that the other list is gone.
        window->resize(767, 800);
        QTRY_VERIFY(test::shown<AccountListMobile>(window) && !test::shown<AccountListLarge>(window));
        window->resize(768, 800);
        QTRY_VERIFY(test::shown<AccountListLarge>(window) && !test::shown<AccountListMobile>(window));
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<AccountListMobile>(window));
        QTRY_VERIFY(test::shown<AccountCard>(window));
        save(window, QStringLiteral("list_400x800"));
        window->resize(1366, 768);
        // A resize may take effect later, so the size is awaited: what follows relies on the wide
        // layout.
        QTRY_COMPARE(window->size(), QSize(1366, 768));

        // A supplier from the account dialog, as other forms open it.
        accounts_kit::addAccountDialog(QStringLiteral("sundry-creditors"));
        QWidget* name = nullptr;
        // The dialog appears some time after the call. The assignment inside the condition keeps
        // the widget that the last poll found.
        QTRY_VERIFY((name = test::shown<QWidget>(window, QStringLiteral("nameField"))) != nullptr);
        QTest::keyClicks(name->findChild<QLineEdit*>(), QStringLiteral("Zed Supplies"));
        auto* phone = test::shown<QWidget>(window, QStringLiteral("phoneField"))->findChild<QLineEdit*>();
        QTest::keyClicks(phone, QStringLiteral("9400011122"));
        save(window, QStringLiteral("editor_dialog_1366x768"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("saveButton")), Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Account created successfully")));
        // The dialog has closed when its phone field is no longer shown; the next page is pushed
        // only then.
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("phoneField")));

        // Found under "Cr".
        shell->navigator()->push(QStringLiteral("/customers-suppliers"));
        AccountListLarge* parties = nullptr;
        // The page being left holds a list of the same type, so the object name is needed to know
        // that the new one has arrived.
        QTRY_VERIFY((parties = test::shown<AccountListLarge>(window)) != nullptr &&
                    parties->objectName() == QLatin1String("CustomersSuppliersLargeScreenView"));
        auto* segments = test::shown<SegmentedControlWithActions>(parties);
        QVERIFY(segments);
        // Segments count from 0, so this is the second one; its centre is in the control's own
        // coordinates, as mouseClick expects.
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(1).center());
        auto* c = Registry::instance().find<CustomersSuppliersController>();
        // Three things have to agree: the tab, no load under way, and the new supplier in the
        // grid. Waiting for the tab alone could leave the rows of the former tab on show.
        QTRY_VERIFY_WITH_TIMEOUT(c->tabIndex() == 1 && !c->isLoading() && !c->isWaiting() &&
                                     shownNames(parties->grid()).contains(QStringLiteral("Zed Supplies")),
                                 10000);
        // Asha Traders was in the chart of accounts, so its absence shows that the tab narrows the
        // list.
        QVERIFY(!shownNames(parties->grid()).contains(QStringLiteral("Asha Traders")));
        save(window, QStringLiteral("suppliers_1366x768"));

        // The CSV of the shown page, under the tab's name.
        QString opened;
        // Catches the path in place of opening the file, and returns true to report it as opened.
        // It refers to a local variable and is therefore taken out right after use.
        setExportFileOpener([&opened](const QUrl& file) {
            opened = file.toLocalFile();
            return true;
        });
        QTest::mouseClick(test::shown<QWidget>(parties, QStringLiteral("excelButton")), Qt::LeftButton);
        QTRY_VERIFY(!opened.isEmpty());
        setExportFileOpener(nullptr);
        QVERIFY2(opened.endsWith(QLatin1String("Suppliers.csv")), qPrintable(opened));
        QFile csv(opened);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(csv.readAll());
        for (const QString& shown : shownNames(parties->grid())) QVERIFY2(text.contains(shown), qPrintable(shown));
        QVERIFY(!text.contains(QLatin1String("Asha Traders")));
        // The header adds one to the shown rows, so 4 rows make 5 lines; trimmed() removes the
        // last line break, which split() would turn into an empty entry.
        QCOMPARE(text.trimmed().split(QLatin1Char('\n')).size(), parties->grid()->shown()->shownCount() + 1);

        // The favourite mark: the left half of the row's action cell.
        int row = shownNames(parties->grid()).indexOf(QStringLiteral("Zed Supplies"));
        auto [view, cell] = cellOf(parties->grid(), row, QStringLiteral("action"));
        QVERIFY(view);
        // The cell is one item with two halves, so the place of the click decides: a quarter of
        // the width hits the mark, three quarters the menu button. For a cell 80 wide these are 20
        // and 60 from its left edge.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + cell.width() / 4, cell.center().y()));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Sucess")));
        const AccountModel* zed = nullptr;
        // Looks at the controller's data, not the picture in the cell, to see that the mark was
        // taken over.
        for (const AccountModel& a : c->accounts.value())
            if (a.name == QStringLiteral("Zed Supplies")) zed = &a;
        QVERIFY(zed);
        QCOMPARE(zed->isFavourite, std::optional<bool>(true));

        // "Delete" from the row's menu, then "Yes": gone after the reload.
        toasts.clear();
        row = shownNames(parties->grid()).indexOf(QStringLiteral("Zed Supplies"));
        // Taken anew, since the row may stand elsewhere after the mark.
        std::tie(view, cell) = cellOf(parties->grid(), row, QStringLiteral("action"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + cell.width() * 3 / 4, cell.center().y()));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = window->findChild<QMenu*>(QStringLiteral("accountRowMenu"))) != nullptr);
        QStringList entries;
        QAction* remove = nullptr;
        for (QAction* a : menu->actions()) {
            entries << a->text();
            if (a->text() == QLatin1String("Delete")) remove = a;
        }
        // Checks the entries and their order; it also proves that "Delete" was found, so the
        // pointer can be used below.
        QCOMPARE(entries, (QStringList{"Ledger", "Ledger (AIO)", "Edit", "Delete"}));
        remove->trigger();
        // trigger() runs the action but leaves the popup open, and an open popup would take the
        // click meant for "Yes".
        menu->close();
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Sucess")));
        // The toast can come before the reload ends, so the name has to be gone with nothing
        // loading any more.
        QTRY_VERIFY_WITH_TIMEOUT(
            !c->isWaiting() && !c->isLoading() && !shownNames(parties->grid()).contains(QStringLiteral("Zed Supplies")),
            10000);
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<AccountCard>(window));
        save(window, QStringLiteral("suppliers_400x800"));
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));

        // The payment accounts.
        shell->navigator()->push(QStringLiteral("/payment-accounts"));
        AccountListLarge* payment = nullptr;
        // Three pages in this slot use AccountListLarge; the object name again makes sure of the
        // right one.
        QTRY_VERIFY((payment = test::shown<AccountListLarge>(window)) != nullptr &&
                    payment->objectName() == QLatin1String("PaymentAccountsLargeView"));
        // One row is enough here: which payment accounts exist is not tested, but the picture must
        // not be of an empty grid.
        QTRY_VERIFY(payment->grid() && payment->grid()->shown()->shownCount() > 0);
        save(window, QStringLiteral("payment_1366x768"));
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<AccountCard>(window));
        save(window, QStringLiteral("payment_400x800"));
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));

        // The editor page and the account groups, in both widths.
        fire(prog.nav->pushNamed(QStringLiteral("/add-new-account")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("nameField")));
        save(window, QStringLiteral("editor_1366x768"));
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AddNewAccountMobileView")));
        save(window, QStringLiteral("editor_400x800"));
        // The window stays at 400 wide, so the groups page opens in its mobile layout and is
        // widened later.
        prog.nav->back();
        fire(prog.nav->pushNamed(QStringLiteral("/account-groups")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("AccountsGroupsMobileScreenView")));
        {
            // "Add Group" floats at the bottom right of the page, below the cards.
            QWidget* page = test::shown<QWidget>(window, QStringLiteral("AccountsGroupsMobileScreenView"));
            QWidget* add = test::shown<QWidget>(window, QStringLiteral("addGroupButton"));
            QCOMPARE(add->toolTip(), QStringLiteral("Add Group"));
            // The button's place is carried over into the page's coordinates, as it need not be a
            // direct child of the page.
            const QRect at(add->mapTo(page, QPoint(0, 0)), add->size());
            // Its lower right corner has to lie within 80 pixels of the page's edges: on a page
            // 400 wide the right edge must be past 320.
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
            // The first page holds at most 25 groups: 8 groups give 8 rows, 40 give 25. The wait
            // lets the list fill before changes to it are watched.
            QTRY_COMPARE(shown->rowCount(), int(std::min<qsizetype>(25, groups->accountGroups.size())));
            const int name = columnIndex(shown->columns(), QStringLiteral("name"));
            // Attached after the rows are in, so the reset of the first load is not counted.
            QSignalSpy resets(shown, &QAbstractItemModel::modelReset);
            // A copy is changed and put back in the same place. The old name is kept, to restore
            // the list for the steps that follow.
            AccountGroupModel renamed = groups->accountGroups.at(0);
            const std::optional<QString> before = renamed.name;
            renamed.name = QStringLiteral("Renamed group");
            groups->accountGroups.replace(0, renamed);
            // Compared at once and not polled: the change has to reach the shown row during
            // replace() itself.
            QCOMPARE(shown->shownRow(0).cells[name].toString(), QStringLiteral("Renamed group"));
            QCOMPARE(resets.size(), 0);
            renamed.name = before;
            groups->accountGroups.replace(0, renamed);
        }
        // An empty id opens the form for a new group; the call further down passes an id and gets
        // the form filled.
        account_groups::openGroupForm({});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("groupNameField")));
        save(window, QStringLiteral("group_form_1366x768"));
        prog.nav->back();
        // An edit: the form fills once; typing survives a resize that rebuilds the layout.
        account_groups::openGroupForm(QStringLiteral("g-current"));
        QWidget* groupName = nullptr;
        QTRY_VERIFY((groupName = test::shown<QWidget>(window, QStringLiteral("groupNameField"))) != nullptr);
        QCOMPARE(groupName->findChild<QLineEdit*>()->text(), QStringLiteral("Current Assets"));
        // Selects the filled name so that the typing replaces it and is not added to it.
        groupName->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(groupName->findChild<QLineEdit*>(), QStringLiteral("Working capital"));
        window->resize(400, 800);
        // The old field is still shown until the resize takes hold, so the width is part of the
        // condition. The pointer is fetched again because the rebuilt layout has a new field. On
        // failure the message gives the width and whether a field was found.
        QTRY_VERIFY2_WITH_TIMEOUT(
            (groupName = test::shown<QWidget>(window, QStringLiteral("groupNameField"))) != nullptr &&
                window->width() < 768,
            qPrintable(QStringLiteral("%1 wide, field %2").arg(window->width()).arg(groupName != nullptr)), 5000);
        save(window, QStringLiteral("group_form_small"));
        window->resize(1366, 768);
        QTRY_VERIFY((groupName = test::shown<QWidget>(window, QStringLiteral("groupNameField"))) != nullptr &&
                    window->width() == 1366);
        // "Current Assets" here would mean that the rebuild had filled the form from the group a
        // second time.
        QCOMPARE(groupName->findChild<QLineEdit*>()->text(), QStringLiteral("Working capital"));
        // Two steps back: out of the form, then out of the groups page.
        prog.nav->back();
        prog.nav->back();

        // The cost masters, the contact editor and the client form.
        fire(prog.nav->pushNamed(QStringLiteral("/cost-centre-list")));
        DataGrid* costs = nullptr;
        // The demo data has three cost centres; the categories, shown in the same kind of grid
        // later, are two.
        QTRY_VERIFY((costs = test::shown<DataGrid>(window)) != nullptr && costs->shown()->shownCount() == 3);
        QVERIFY(shownNames(costs).contains(QStringLiteral("Kochi Store")));
        save(window, QStringLiteral("cost_centres_1366x768"));
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("costCard")));
        save(window, QStringLiteral("cost_centres_400x800"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("categoriesButton")), Qt::LeftButton);
        // Both cost lists name their cards "costCard", so the route is awaited first; otherwise a
        // card of the page being left could pass.
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/cost-categories"));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("costCard")));
        save(window, QStringLiteral("cost_categories_400x800"));
        // The floating "+" opens an empty form; a card's three-dot button opens the sheet whose
        // "Edit" opens that card's category.
        {
            QWidget* fab = nullptr;
            QTRY_VERIFY((fab = test::shown<QWidget>(window, QStringLiteral("newButton"))) != nullptr);
            QTest::mouseClick(fab, Qt::LeftButton);
            QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-cost-category"));
            QLineEdit* typed = nullptr;
            // The field is looked for first and asked for its line edit after, so a poll that
            // comes too early fails without using a null pointer.
            QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("nameField")) &&
                        (typed = test::shown<QWidget>(window, QStringLiteral("nameField"))->findChild<QLineEdit*>()) !=
                            nullptr);
            QVERIFY(typed->text().isEmpty());
            prog.nav->back();
            QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/cost-categories"));
            QWidget* card = nullptr;
            QTRY_VERIFY((card = test::shown<QWidget>(window, QStringLiteral("costCard"))) != nullptr);
            // The card's first label is taken as the category's name. It must not be empty, or the
            // comparison with the form below would prove nothing.
            const QString cardName = card->findChildren<QLabel*>().value(0)->text();
            QVERIFY(!cardName.isEmpty());
            QTest::mouseClick(card->findChild<QWidget*>(QStringLiteral("costCardMore")), Qt::LeftButton);
            QList<QAbstractButton*> entries;
            // The lambda runs anew at each poll, so it clears its list first. Hidden entries are
            // left out, and the sheet has to show exactly one.
            QTRY_VERIFY([&] {
                entries.clear();
                for (QAbstractButton* b : window->findChildren<QAbstractButton*>(QStringLiteral("sheetEntry")))
                    if (b->isVisible()) entries << b;
                return entries.size() == 1;
            }());
            QCOMPARE(entries.first()->text(), QStringLiteral("Edit"));
            save(window, QStringLiteral("cost_category_sheet_400x800"));
            QTest::mouseClick(entries.first(), Qt::LeftButton);
            QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-cost-category"));
            QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("nameField")) &&
                        (typed = test::shown<QWidget>(window, QStringLiteral("nameField"))->findChild<QLineEdit*>()) !=
                            nullptr);
            // Polled, as the field can be shown before the category's name is filled in.
            QTRY_COMPARE(typed->text(), cardName);
            prog.nav->back();
            QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/cost-categories"));
        }
        window->resize(1366, 768);
        // Two rows, where the cost centres had three, so the count also tells which list is on
        // show.
        QTRY_VERIFY((costs = test::shown<DataGrid>(window)) != nullptr && costs->shown()->shownCount() == 2);
        save(window, QStringLiteral("cost_categories_1366x768"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("newButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("nameField")));
        save(window, QStringLiteral("cost_category_form_1366x768"));
        // Three steps back: the form, the categories and the cost centres.
        prog.nav->back();
        prog.nav->back();
        prog.nav->back();
        // The arguments go by position: the first is left empty and the second is the contact to
        // edit, as JSON.
        fire(prog.nav->pushNamed(
            QStringLiteral("/edit-contact"),
            QVariantList{QVariant(),
                         QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}, {"phone", "9846012345"}}}));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("EditContactLargescreenView")));
        save(window, QStringLiteral("edit_contact_1366x768"));
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("EditContactMobileView")));
        save(window, QStringLiteral("edit_contact_400x800"));
        prog.nav->back();
        // Opened while the window is still 400 wide, so the compact form comes first and the
        // resize has to swap it for the wide one.
        fire(prog.nav->pushNamed(QStringLiteral("/add-new-client")));
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("addNewClientCompact")));
        save(window, QStringLiteral("client_400x800"));
        window->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("addNewClientWide")));
        save(window, QStringLiteral("client_1366x768"));
    }
};

KEMORA_TEST_MAIN(TestAccountScreens)
}  // namespace tst_account_screens
#include "tst_account_screens.moc"
