// The customers and suppliers in the program's own window, signed in against the stand-in service (its
// own process): a supplier created in the account dialog, found under "Cr", the tab's CSV, marked a
// favourite and deleted. PNGs at 1366 x 768 and 400 x 800.
#include "tests/app/modules/accounts/kit/account_window_fixture.h"
#include "tests/support/test_main.h"

namespace tst_customers_suppliers_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::account_window;

// Takes one supplier through its whole life in a signed-in window: made in the account dialog,
// found in the parties list, exported, marked as a favourite and deleted. It is a single slot
// because each stage works on the row the stage before left behind, so the stages keep their
// order. Input goes through the widgets; the controller from the Registry is read to learn when a
// load has ended and what it holds. Recorded toasts tell when a save, a mark or a delete has been
// answered.
class TestCustomersSuppliersScreen : public test::account_window::AccountWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void createFindFavouriteDelete() {
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        // A check that fails inside the constructor returns from the constructor, not from this
        // slot, so the failure is asked for here before the window is used.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        auto* shell = window->findChild<LayoutView*>();

        // The account dialog opens over the chart of accounts, as other forms open it there.
        shell->navigator()->push(QStringLiteral("/accounts"));
        QTRY_VERIFY(test::shown<AccountListLarge>(window) != nullptr);
        // A supplier from the account dialog, as other forms open it.
        accounts_kit::addAccountDialog(QStringLiteral("sundry-creditors"));
        QWidget* name = nullptr;
        QTRY_VERIFY((name = test::shown<QWidget>(window, QStringLiteral("nameField"))) != nullptr);
        QTest::keyClicks(name->findChild<QLineEdit*>(), QStringLiteral("Zed Supplies"));
        auto* phone = test::shown<QWidget>(window, QStringLiteral("phoneField"))->findChild<QLineEdit*>();
        QTest::keyClicks(phone, QStringLiteral("9400011122"));
        save(window, QStringLiteral("editor_dialog_1366x768"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("saveButton")), Qt::LeftButton);
        // The toast tells that the account was saved; the phone field going away tells that the
        // dialog closed. Both are awaited so the next page is not pushed while the dialog is still
        // up.
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Account created successfully")));
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("phoneField")));

        // Found under "Cr".
        shell->navigator()->push(QStringLiteral("/customers-suppliers"));
        AccountListLarge* parties = nullptr;
        // The chart of accounts is an AccountListLarge too, so the type alone could match the page
        // being left; the object name tells them apart.
        QTRY_VERIFY((parties = test::shown<AccountListLarge>(window)) != nullptr &&
                    parties->objectName() == QLatin1String("CustomersSuppliersLargeScreenView"));
        auto* segments = test::shown<SegmentedControlWithActions>(parties);
        QVERIFY(segments);
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(1).center());
        auto* c = Registry::instance().find<CustomersSuppliersController>();
        // The tab index can change before the rows do, so the wait also asks for both busy flags
        // to be down and the new name to be in the grid. It gets 10 seconds, twice the macro's
        // default.
        QTRY_VERIFY_WITH_TIMEOUT(c->tabIndex() == 1 && !c->isLoading() && !c->isWaiting() &&
                                     shownNames(parties->grid()).contains(QStringLiteral("Zed Supplies")),
                                 10000);
        QVERIFY(!shownNames(parties->grid()).contains(QStringLiteral("Asha Traders")));
        save(window, QStringLiteral("suppliers_1366x768"));

        // The CSV of the shown page, under the tab's name.
        QString opened;
        // The opener stores the path in a local by reference, so it is taken out again as soon as
        // the path has arrived.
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
        // One line for the header and one for each shown row: 4 rows give 5 lines. Trimming drops
        // the final line break, which would otherwise count as one more, empty line.
        QCOMPARE(text.trimmed().split(QLatin1Char('\n')).size(), parties->grid()->shown()->shownCount() + 1);

        // The favourite mark: the left half of the row's action cell.
        int row = shownNames(parties->grid()).indexOf(QStringLiteral("Zed Supplies"));
        auto [view, cell] = cellOf(parties->grid(), row, QStringLiteral("action"));
        QVERIFY(view);
        // A quarter of the width is the middle of the left half: in a cell 80 wide that starts at
        // 1000, x is 1020. The menu click further down uses three quarters, 1060.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + cell.width() / 4, cell.center().y()));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Sucess")));
        const AccountModel* zed = nullptr;
        for (const AccountModel& a : c->accounts.value())
            if (a.name == QStringLiteral("Zed Supplies")) zed = &a;
        QVERIFY(zed);
        // Compared as an optional, so a mark that is missing fails just as one that is false.
        QCOMPARE(zed->isFavourite, std::optional<bool>(true));

        // "Delete" from the row's menu, then "Yes": gone after the reload.
        toasts.clear();
        // The row and its cell are looked up afresh, as the mark may have moved the row or rebuilt
        // the grid.
        row = shownNames(parties->grid()).indexOf(QStringLiteral("Zed Supplies"));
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
        QCOMPARE(entries, (QStringList{"Ledger", "Ledger (AIO)", "Edit", "Delete"}));
        // Triggering the action from code does not close the popup, so the menu is closed by hand
        // before the question is answered. The comparison above has already shown that "Delete"
        // was found.
        remove->trigger();
        menu->close();
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Sucess")));
        // A grid that is being reloaded might lack the name for a moment, so its absence counts
        // only with both busy flags down.
        QTRY_VERIFY_WITH_TIMEOUT(
            !c->isWaiting() && !c->isLoading() && !shownNames(parties->grid()).contains(QStringLiteral("Zed Supplies")),
            10000);
        window->resize(400, 800);
        QTRY_VERIFY(test::shown<AccountCard>(window));
        save(window, QStringLiteral("suppliers_400x800"));
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
    }
};

KEMORA_TEST_MAIN(TestCustomersSuppliersScreen)
}  // namespace tst_customers_suppliers_screen
#include "tst_customers_suppliers_screen.moc"
