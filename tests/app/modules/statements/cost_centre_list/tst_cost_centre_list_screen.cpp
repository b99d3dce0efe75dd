// The cost centres and cost categories in the program's own window, signed in against the stand-in
// service (its own process): both lists by width, the new and the edit form of a category from the
// floating button and a card's sheet. PNGs at 1366 x 768 and 400 x 800.
#include "tests/app/modules/accounts/kit/account_window_fixture.h"
#include "tests/support/test_main.h"

namespace tst_cost_centre_list_screen {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::account_window;

// Drives one signed-in program window by mouse through the cost centre list, the category list and
// the category form, and saves a picture at the stops. The single test is one long path: a step
// starts on the page and at the window size the step before it left, so steps can't be moved or
// run alone. Pages and their data may arrive after a click, so the QTRY checks poll until the
// route name, widget or row count is there. Widget pointers are fetched again after a page change,
// because the old ones belong to the page that was left.
class TestCostCentreListScreen : public test::account_window::AccountWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void costMasters() {
        SignedInProgram prog(m_standin.base());
        // A failed check returns only from the function it stands in, so a sign-in that failed
        // inside the constructor would otherwise run on into the lines below.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;

        // The cost masters.
        fire(prog.nav->pushNamed(QStringLiteral("/cost-centre-list")));
        DataGrid* costs = nullptr;
        // The assignment is repeated at each poll, and the null test comes before shown() is
        // called. Waiting for 3 rows, not just for the grid, keeps the picture from being taken
        // before the data is in.
        QTRY_VERIFY((costs = test::shown<DataGrid>(window)) != nullptr && costs->shown()->shownCount() == 3);
        QVERIFY(shownNames(costs).contains(QStringLiteral("Kochi Store")));
        save(window, QStringLiteral("cost_centres_1366x768"));
        window->resize(400, 800);
        // The narrow width swaps the grid for cards; the wait holds the picture back until that
        // has happened.
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("costCard")));
        save(window, QStringLiteral("cost_centres_400x800"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("categoriesButton")), Qt::LeftButton);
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
            // The line edit is a child of the named field. The first half of the && guards the
            // second while the form is not up yet.
            QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("nameField")) &&
                        (typed = test::shown<QWidget>(window, QStringLiteral("nameField"))->findChild<QLineEdit*>()) !=
                            nullptr);
            QVERIFY(typed->text().isEmpty());
            prog.nav->back();
            QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/cost-categories"));
            QWidget* card = nullptr;
            QTRY_VERIFY((card = test::shown<QWidget>(window, QStringLiteral("costCard"))) != nullptr);
            // Kept as a string, since the card may be gone when the form's text is compared with
            // it.
            const QString cardName = card->findChildren<QLabel*>().value(0)->text();
            QVERIFY(!cardName.isEmpty());
            QTest::mouseClick(card->findChild<QWidget*>(QStringLiteral("costCardMore")), Qt::LeftButton);
            QList<QAbstractButton*> entries;
            // The lambda runs once per poll, so it clears the list first; otherwise entries of
            // earlier polls would add up and the count of 1 could be missed.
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
            // Polls because the field can be visible before the category's name is filled in.
            QTRY_COMPARE(typed->text(), cardName);
            prog.nav->back();
            QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/cost-categories"));
        }
        window->resize(1366, 768);
        // The category grid has 2 rows and the centre grid had 3, so the count also tells the two
        // apart.
        QTRY_VERIFY((costs = test::shown<DataGrid>(window)) != nullptr && costs->shown()->shownCount() == 2);
        save(window, QStringLiteral("cost_categories_1366x768"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("newButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("nameField")));
        save(window, QStringLiteral("cost_category_form_1366x768"));
        // Undoes the three pushes in turn: form, category list, centre list.
        prog.nav->back();
        prog.nav->back();
        prog.nav->back();
    }
};

KEMORA_TEST_MAIN(TestCostCentreListScreen)
}  // namespace tst_cost_centre_list_screen
#include "tst_cost_centre_list_screen.moc"
