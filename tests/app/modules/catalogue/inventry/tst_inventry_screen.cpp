// The product list in the program's own window, signed in against the stand-in service (started
// here as its own process): the grid shows the demo products, the filter panel narrows them to a
// category, a row's delete button asks and the list reloads without the product; the small layout
// pages its cards. PNGs at 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/catalogue/add_category/controllers/add_category_controller.h"
#include "app/modules/catalogue/inventry/views/category_view.h"
#include "app/modules/catalogue/inventry/views/inventry_view.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/modules/catalogue/product_detail/views/product_detail_view.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTableView>

namespace tst_inventry_screen {

using kemora::inventry::CategoryLargeScreenView;
using kemora::inventry::CategoryMobileScreenView;
using kemora::inventry::InventryCard;
using kemora::inventry::InventryLargescreenView;
using kemora::inventry::InventryMobileView;
using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;

namespace {

QStringList shownNames(DataGrid* grid) {
    return test::gridCells(grid, QStringLiteral("name"));
}

}  // namespace

class TestInventryScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("inventry_") + name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void filterByCategoryDeleteAndReload() {
        // The administrator signs in with the demo code; the toasts recorded in place of the window's
        // overlay, whose cards close within the scaled time.
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;
        auto* shell = window->findChild<LayoutView*>();
        auto* inventory = Registry::instance().find<InventryController>();
        QVERIFY(inventory);
        QTRY_COMPARE(inventory->categories.size(), 4);  // the demo categories, loaded at sign-in

        shell->navigator()->push(QStringLiteral("/inventry"));
        InventryLargescreenView* large = nullptr;
        QTRY_VERIFY((large = test::shown<InventryLargescreenView>(window)) != nullptr);
        // The seven the shop sells and the five its bills of materials make and use.
        QTRY_VERIFY(large->grid() && large->grid()->shown()->shownCount() == 12 && !inventory->isLoading());
        QVERIFY(shownNames(large->grid()).contains(QStringLiteral("Masala Tea 250g")));
        // The columns fit the pane: "Sale Price" and the row actions are on screen without scrolling.
        const auto onScreen = [&](const QString& key) {
            DataGrid* g = large->grid();
            const int col = columnIndex(g->shown()->columns(), key);
            for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
                QTableView* v = g->view(pane);
                if (!v || v->isColumnHidden(col) || v->columnWidth(col) <= 0) continue;
                const QRect cell = v->visualRect(g->shown()->index(0, col));
                return cell.isValid() && v->viewport()->rect().contains(cell) &&
                       large->rect().contains(QRect(v->viewport()->mapTo(large, cell.topLeft()), cell.size()));
            }
            return false;
        };
        QTRY_VERIFY2(large->width() > 1000, "the list fills the shell's pane");
        // The grid fits its columns when its pane has its final width: a loaded machine lays out late.
        QTRY_VERIFY2_WITH_TIMEOUT(onScreen(QStringLiteral("unitSalePrice")), "Sale Price is on screen", 15000);
        QTRY_VERIFY2_WITH_TIMEOUT(onScreen(QStringLiteral("action")), "the row actions are on screen", 15000);
        save(window, QStringLiteral("list_1366x768"));

        // The filter panel: category "Groceries", then "Filter".
        QTest::mouseClick(test::shown<QWidget>(large, QStringLiteral("filterButton")), Qt::LeftButton);
        CustomDropDownList* category = nullptr;
        QTRY_VERIFY((category = test::shown<CustomDropDownList>(window, QStringLiteral("filterCategory"))) != nullptr);
        // Chosen by keyboard, as a user would step through the list.
        QComboBox* combo = category->comboBox();
        combo->setFocus();
        for (int i = 0; i < combo->count() && combo->currentText() != QLatin1String("Groceries"); ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(inventory->categoryFilter(), QStringLiteral("cat-groceries"));
        save(window, QStringLiteral("filter_1366x768"));
        QTest::mouseClick(test::shown<FilterButton>(window), Qt::LeftButton);
        QTRY_COMPARE(shownNames(large->grid()),
                     (QStringList{QStringLiteral("Masala Tea 250g"), QStringLiteral("Basmati Rice 5kg"),
                                  QStringLiteral("Mango Jam 500g")}));
        QTRY_VERIFY(!test::shown<CustomDropDownList>(window, QStringLiteral("filterCategory")));

        // The delete button of "Masala Tea 250g" (the third of its action cell), then "Yes".
        DataGrid* grid = large->grid();
        const int row = shownNames(grid).indexOf(QStringLiteral("Masala Tea 250g"));
        const int actionColumn = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* view = nullptr;
        QRect cell;
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
            QTableView* v = grid->view(pane);
            if (!v || v->isColumnHidden(actionColumn) || v->columnWidth(actionColumn) == 0) continue;
            view = v;
        }
        QVERIFY(view);
        view->scrollTo(grid->shown()->index(row, actionColumn));
        QTRY_VERIFY((cell = view->visualRect(grid->shown()->index(row, actionColumn))).isValid() &&
                    view->viewport()->rect().contains(cell.center()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + cell.width() * 5 / 6, cell.center().y()));
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        save(window, QStringLiteral("delete_question_1366x768"));
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            shownNames(grid) == (QStringList{QStringLiteral("Basmati Rice 5kg"), QStringLiteral("Mango Jam 500g")}),
            10000);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Product Has Been Deleted Successfully")));
        QVERIFY(!test::shown<QAbstractButton>(window, QStringLiteral("yes")));
        save(window, QStringLiteral("after_delete_1366x768"));

        // The small layout: cards of the filtered page, "1 / 1".
        window->resize(700, 900);
        QTRY_COMPARE(window->size(), QSize(700, 900));
        InventryMobileView* small = nullptr;
        QTRY_VERIFY((small = test::shown<InventryMobileView>(window)) != nullptr);
        auto shownCards = [small] {
            int n = 0;
            for (auto* card : small->findChildren<InventryCard*>()) n += card->isVisible() ? 1 : 0;
            return n;
        };
        QTRY_COMPARE(shownCards(), 2);
        QTRY_COMPARE(test::shownText<QLabel>(small, QStringLiteral("pageText")), QStringLiteral("1 / 1"));
        // "New Product" floats at the bottom right under the cards, not in the bar with the others.
        {
            auto* add = test::shown<QWidget>(small, QStringLiteral("newProductButton"));
            QVERIFY(add);
            const QRect at(add->mapTo(small, QPoint(0, 0)), add->size());
            const auto* filter = test::shown<QWidget>(small, QStringLiteral("filterButton"));
            QVERIFY(at.top() > filter->mapTo(small, QPoint(0, filter->height())).y() + 200);
            QVERIFY(at.right() > small->width() - 40);
        }
        save(window, QStringLiteral("list_700x900"));

        // A card opens its product on a click, never on a release alone (the release of a click on a
        // dialog's "No" that closed over it): a release on the first card, then a click on the second,
        // opens the second product's page alone.
        {
            QList<InventryCard*> cards;
            for (auto* card : small->findChildren<InventryCard*>())
                if (card->isVisible()) cards << card;
            QCOMPARE(cards.size(), 2);
            Navigator* nav = Navigator::instance();
            QVERIFY(nav);
            const int depth = nav->depth();
            QWidget* listPage = nav->currentWidget();
            const QPointF middle = QRectF(cards.at(0)->rect()).center();
            QMouseEvent release(QEvent::MouseButtonRelease, middle, cards.at(0)->mapToGlobal(middle), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(cards.at(0), &release);
            QTest::mouseClick(cards.at(1), Qt::LeftButton);
            QTRY_VERIFY(nav->currentWidget() != listPage && test::shown<product_detail::ProductDetailView>(window));
            QCOMPARE(nav->depth(), depth + 1);
            auto* detail = Registry::instance().find<ProductDetailController>();
            QVERIFY(detail);
            QCOMPARE(detail->productId, cards.at(1)->productId());
            QVERIFY(nav->goBack());
            QTRY_COMPARE(nav->currentWidget(), listPage);
        }

        // The category page from the small list's button: tiles with their codes.
        QTest::mouseClick(test::shown<QWidget>(small, QStringLiteral("categoriesButton")), Qt::LeftButton);
        CategoryMobileScreenView* tiles = nullptr;
        QTRY_VERIFY((tiles = test::shown<CategoryMobileScreenView>(window)) != nullptr);
        QTRY_COMPARE(tiles->findChildren<QWidget*>(QStringLiteral("categoryTile")).size(), 4);
        // "New Category" floats at the bottom right, not in the bar.
        {
            auto* add = test::shown<QWidget>(tiles, QStringLiteral("newCategoryButton"));
            QVERIFY(add);
            QVERIFY(add->mapTo(tiles, QPoint(0, 0)).y() > tiles->height() / 2);
            QVERIFY(add->mapTo(tiles, QPoint(add->width(), 0)).x() > tiles->width() - 40);
        }
        save(window, QStringLiteral("categories_700x900"));

        // Wide: the grid, "Delete" on "Footwear", "Yes"; the list reloads without it.
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
        CategoryLargeScreenView* cats = nullptr;
        QTRY_VERIFY((cats = test::shown<CategoryLargeScreenView>(window)) != nullptr);
        QTRY_VERIFY(cats->grid() && cats->grid()->isVisible() && cats->grid()->shown()->shownCount() == 4);
        save(window, QStringLiteral("categories_1366x768"));
        DataGrid* catGrid = cats->grid();
        {
            // The grid pages the controller's categories through its model: a renamed category is
            // its row's update, with no new page laid out.
            auto* holder = Registry::instance().find<InventryController>();
            const int nameColumn = columnIndex(catGrid->shown()->columns(), QStringLiteral("name"));
            QSignalSpy resets(catGrid->shown(), &QAbstractItemModel::modelReset);
            CategoryModel renamed = holder->categories.at(0);
            const auto before = renamed.name;
            renamed.name = QStringLiteral("Renamed category");
            holder->categories.replace(0, renamed);
            QCOMPARE(catGrid->shown()->shownRow(0).cells[nameColumn].toString(), QStringLiteral("Renamed category"));
            QCOMPARE(resets.size(), 0);
            renamed.name = before;
            holder->categories.replace(0, renamed);
        }
        const int footwear = shownNames(catGrid).indexOf(QStringLiteral("Footwear"));
        QVERIFY(footwear >= 0);
        const int catAction = columnIndex(catGrid->shown()->columns(), QStringLiteral("action"));
        QTableView* catView = nullptr;
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
            QTableView* v = catGrid->view(pane);
            if (v && !v->isColumnHidden(catAction) && v->columnWidth(catAction) > 0) catView = v;
        }
        QVERIFY(catView);
        catView->scrollTo(catGrid->shown()->index(footwear, catAction));
        QRect catCell;
        QTRY_VERIFY((catCell = catView->visualRect(catGrid->shown()->index(footwear, catAction))).isValid() &&
                    catView->viewport()->rect().contains(catCell.center()));
        QTest::mouseClick(catView->viewport(), Qt::LeftButton, {},
                          QPoint(catCell.left() + catCell.width() * 3 / 4, catCell.center().y()));
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Deleted Successfully")));
        QTRY_VERIFY(cats->grid() && cats->grid()->isVisible() && cats->grid()->shown()->shownCount() == 3);
        QVERIFY(!shownNames(cats->grid()).contains(QStringLiteral("Footwear")));
        QCOMPARE(inventory->categories.size(), 3);

        // "New Category": the form, a name, "Save"; back on the page, the list has it.
        QTest::mouseClick(test::shown<QWidget>(cats, QStringLiteral("newCategoryButton")), Qt::LeftButton);
        QWidget* name = nullptr;
        QTRY_VERIFY((name = test::shown<QWidget>(window, QStringLiteral("nameField"))) != nullptr);
        QCOMPARE(prog.nav->currentName(), QStringLiteral("/add-category"));
        auto* nameEdit = name->findChild<QLineEdit*>();
        nameEdit->setFocus();
        QTest::keyClicks(nameEdit, QStringLiteral("Snacks"));
        save(window, QStringLiteral("category_form_1366x768"));
        window->resize(700, 900);
        QTRY_COMPARE(window->size(), QSize(700, 900));
        // The small layout: one input per line (the code under the name, the typed name kept), the
        // two switches side by side, "Cancel" and "Save" in the bar at the foot.
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("formFootBar")));
        {
            QWidget* smallName = nullptr;
            QWidget* smallCode = nullptr;
            QTRY_VERIFY((smallName = test::shown<QWidget>(window, QStringLiteral("nameField"))) &&
                        (smallCode = test::shown<QWidget>(window, QStringLiteral("codeField"))));
            QCOMPARE(smallName->findChild<QLineEdit*>()->text(), QStringLiteral("Snacks"));
            QVERIFY(smallCode->mapTo(window, QPoint()).y() >
                    smallName->mapTo(window, QPoint(0, smallName->height())).y());
            QWidget* child = test::shown<QWidget>(window, QStringLiteral("isChildSwitch"));
            QWidget* menu = test::shown<QWidget>(window, QStringLiteral("digitalMenuSwitch"));
            QCOMPARE(child->mapTo(window, QPoint()).y(), menu->mapTo(window, QPoint()).y());
            QWidget* foot = test::shown<QWidget>(window, QStringLiteral("formFootBar"));
            QVERIFY(foot->isAncestorOf(test::shown<QWidget>(window, QStringLiteral("saveButton"))));
            QVERIFY(foot->mapTo(window, QPoint(0, foot->height())).y() >= window->height() - 30);
        }
        save(window, QStringLiteral("category_form_700x900"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("saveButton")), Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Category Updated successfully")));
        QTRY_COMPARE(inventory->categories.size(), 4);
        QVERIFY(test::shown<CategoryMobileScreenView>(window));
        // The form's state went with its page: the next opening starts from its own arguments.
        QVERIFY(!Registry::instance().isRegistered<AddCategoryController>());

        // Wide again: "Edit" on "Clothing" opens the form with its code, read-only; a new name saved
        // shows in the reloaded grid.
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
        QTRY_VERIFY((cats = test::shown<CategoryLargeScreenView>(window)) != nullptr);
        QTRY_VERIFY(cats->grid() && cats->grid()->isVisible() && cats->grid()->shown()->shownCount() == 4);
        catGrid = cats->grid();
        const int clothing = shownNames(catGrid).indexOf(QStringLiteral("Clothing"));
        catView = nullptr;
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
            QTableView* v = catGrid->view(pane);
            if (v && !v->isColumnHidden(catAction) && v->columnWidth(catAction) > 0) catView = v;
        }
        QVERIFY(catView);
        catView->scrollTo(catGrid->shown()->index(clothing, catAction));
        QTRY_VERIFY((catCell = catView->visualRect(catGrid->shown()->index(clothing, catAction))).isValid() &&
                    catView->viewport()->rect().contains(catCell.center()));
        QTest::mouseClick(catView->viewport(), Qt::LeftButton, {},
                          QPoint(catCell.left() + catCell.width() / 4, catCell.center().y()));
        QWidget* code = nullptr;
        QTRY_VERIFY((code = test::shown<QWidget>(window, QStringLiteral("codeField"))) != nullptr &&
                    code->findChild<QLineEdit*>()->text() == QLatin1String("CAT-001"));
        QVERIFY(code->findChild<QLineEdit*>()->isReadOnly());
        nameEdit = test::shown<QWidget>(window, QStringLiteral("nameField"))->findChild<QLineEdit*>();
        nameEdit->setFocus();
        nameEdit->selectAll();
        QTest::keyClicks(nameEdit, QStringLiteral("Apparel"));
        save(window, QStringLiteral("category_edit_1366x768"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("saveButton")), Qt::LeftButton);
        QTRY_VERIFY((cats = test::shown<CategoryLargeScreenView>(window)) != nullptr && cats->grid() &&
                    cats->grid()->isVisible() && shownNames(cats->grid()).contains(QStringLiteral("Apparel")));
        QVERIFY(!shownNames(cats->grid()).contains(QStringLiteral("Clothing")));
    }
};

KEMORA_TEST_MAIN(TestInventryScreen)
}  // namespace tst_inventry_screen

#include "tst_inventry_screen.moc"
