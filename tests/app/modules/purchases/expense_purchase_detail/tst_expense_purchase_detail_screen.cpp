// The expense purchase detail in the program's own window, signed in against the stand-in service:
// an expense purchase saved through the service, its detail opened as the lists open it, "Edit" opening
// the form on it, the way back reloading the detail with what the server now holds, and the small
// layout's cards and grid. PNGs at 1366 x 768 and 700 x 900.
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/base_api.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/standin/demo_expense_purchase.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace tst_expense_purchase_detail_screen {

using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;

namespace {

// Looks up the shown widget for the label and reads the text of its child named "value". An empty
// string comes back when either widget is missing, so a comparison with the expected text fails,
// or keeps polling under QTRY_COMPARE, without touching a null pointer.
QString shownField(QWidget* root, const QString& label) {
    QWidget* field = test::shown<QWidget>(root, QStringLiteral("field:") + label);
    auto* value = field ? field->findChild<QLabel*>(QStringLiteral("value")) : nullptr;
    return value ? value->text() : QString();
}

// Two lines of the demo's expense items, split over both projects, with one payment.
QJsonObject expensePurchaseToSave(const QString& refNo) {
    const QJsonArray products = standin::DemoExpensePurchase::products();
    // Builds one item line around a product of the demo. It captures the product list by
    // reference, so it must not outlive this function. The product's own variation lines are
    // copied into the line.
    auto line = [&](int product, double qty, double exc, double inc) {
        const QJsonObject p = products.at(product).toObject();
        return QJsonObject{{"product", p},
                           {"qty", qty},
                           {"unit_price_exc_tax", exc},
                           {"unit_price_inc_tax", inc},
                           {"unitMrp", 0},
                           {"variations", p.value("variationLines")}};
    };
    const QJsonArray projects = standin::DemoExpensePurchase::projects();
    // The money must stay consistent when a figure changes: 1245 in total less the 500 already
    // paid leaves 745 due, and the two project amounts, 745 and 500, add up to the total again.
    return {{"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Stationers"}, {"phone", "9847012345"}}},
            {"purchaseDate", "2026-12-12T04:30:00Z"},
            {"type", "Purchase"},
            {"isPurchaseReturn", false},
            {"isPaid", false},
            {"paymentStatus", "due"},
            {"refNo", refNo},
            {"gstType", "LGST"},
            {"discount", 0},
            {"taxValue", 45},
            {"finalTotal", 1245.0},
            {"dueAmount", 745.0},
            {"itemLines", QJsonArray{line(0, 2, 250, 295), line(1, 6.5, 100, 100)}},
            {"paymentLines", QJsonArray{QJsonObject{{"date", "2026-12-12T04:30:00Z"},
                                                    {"transactionNo", "PAY-1"},
                                                    {"amount", 500},
                                                    {"from", QJsonObject{{"name", "Federal Bank"}}},
                                                    {"to", QJsonObject{{"name", "Cochin Stationers"}}}}}},
            {"projectLines", QJsonArray{QJsonObject{{"project", projects.at(0)}, {"amount", 745}},
                                        QJsonObject{{"project", projects.at(1)}, {"amount", 500}}}}};
}

}  // namespace

class TestExpensePurchaseDetailScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    // Adds the screen's prefix, so "large" is saved as "expense_purchase_detail_large".
    static void save(QWidget* w, const QString& name) {
        test::saveSettled(w, QStringLiteral("expense_purchase_detail_") + name);
    }
    static void resize(QWidget* window, QSize size) { test::resizeWindow(window, size); }

private Q_SLOTS:
    // A failure here keeps Qt Test from running the test function, which could do nothing without
    // the service's address.
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void openEditBackAndReload() {
        purchase_screens::SignedInProgram program(m_standin.base());
        // A failed check inside the constructor returns only from the function it stands in, so
        // the test has to ask for the failure itself before it uses the window.
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();

        // One expense purchase as the form saves it; the server gives it its id and voucher number.
        const QByteArray json =
            QJsonDocument(expensePurchaseToSave(QStringLiteral("REF-1"))).toJson(QJsonDocument::Compact);
        const ApiAnswer saved = test::await(ApiReq::post("expense-purchase", json));
        QVERIFY(saved.has_value());
        // The server's copy is kept, not the document that was sent, because it carries the "_id".
        // The same object is changed and sent back later to patch this very purchase.
        QJsonObject kept = saved->toObject().value("data").toObject();
        const QString id = kept.value("_id").toString();
        QVERIFY(!id.isEmpty());

        // The route takes a list holding just the id. The push's result is held until the test
        // ends but not awaited; the polling below tells when the page is ready.
        auto open = app.navigator()->pushNamed(QStringLiteral("/expense-purchase-detail"), QVariantList{id});
        Q_UNUSED(open);
        QPointer<ExpensePurchaseDetailController> c;
        // The pointer is assigned afresh on each poll, and the order of the conditions matters:
        // until the controller is registered the pointer is null and the rest is not evaluated.
        // Checking the id as well as the loading flag ties the wait to this purchase.
        QTRY_VERIFY_WITH_TIMEOUT((c = Registry::instance().findIfRegistered<ExpensePurchaseDetailController>()) &&
                                     c->shownId() == id && !c->isLoading(),
                                 10000);
        // The grid is waited for first because the next line dereferences the lookup directly. Its
        // two rows are the two item lines that were saved.
        QTRY_VERIFY(test::shown<DataGrid>(window, QStringLiteral("itemGrid")));
        QCOMPARE(test::shown<DataGrid>(window, QStringLiteral("itemGrid"))->shown()->shownCount(), 2);
        // The comparison is exact, including the space at the end of the title.
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("detailTitle"))->text(), QString("Expense Purchase "));
        QCOMPARE(shownField(window, QStringLiteral("Reference No")), QString("REF-1"));
        QCOMPARE(shownField(window, QStringLiteral("GST Type")), QString("LGST"));
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("paymentTable")));
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("projectTable")));
        save(window, QStringLiteral("large"));

        // "Edit": the form on this purchase, in edit mode, with the action it runs when it closes.
        CustomPopMenuButton* menu = test::shown<CustomPopMenuButton>(window, QStringLiteral("actionMenu"));
        QVERIFY(menu);
        // The action is triggered directly, without opening the menu. If no action reads "Edit",
        // nothing happens here and the wait for the form's route times out.
        for (QAction* a : menu->menu()->actions())
            if (a->text() == QLatin1String("Edit")) a->trigger();
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-expense-purchase"));
        const QVariantList arguments = app.navigator()->currentArguments().toList();
        // The size is checked before the entries are read, since a failed comparison leaves the
        // test and keeps the at() calls in range. The four are the route's name, the edit flag,
        // the purchase as JSON and the callback.
        QCOMPARE(arguments.size(), 4);
        QCOMPARE(arguments.at(0).toString(), QStringLiteral("/add-expense-purchase"));
        QCOMPARE(arguments.at(1).toBool(), true);
        QCOMPARE(arguments.at(2).toJsonObject().value("_id").toString(), id);
        // A variant holding another type would give a default, empty callback, which fails this
        // check just as a missing one does.
        QVERIFY(arguments.at(3).value<RouteCallback>());
        QPointer<AddExpensePurchaseController> form;
        QTRY_VERIFY((form = Registry::instance().findIfRegistered<AddExpensePurchaseController>()) != nullptr);
        QTRY_VERIFY(form->isEdit());
        // A missing id becomes an empty string, which cannot match because the saved id was
        // checked to be non-empty.
        QCOMPARE(form->purchaseData.id.value_or(QString()), id);
        save(window, QStringLiteral("edit_form"));

        // Meanwhile the purchase changes on the server; leaving the form reloads the detail with it.
        kept.insert("refNo", "REF-2");
        // The patch goes out while the form is still open, behind the back of both pages. The
        // detail last loaded "REF-1", so "REF-2" can reach it only through a fresh load.
        const ApiAnswer patched =
            test::await(ApiReq::patch("expense-purchase", QJsonDocument(kept).toJson(QJsonDocument::Compact)));
        QVERIFY(patched.has_value());
        QVERIFY(app.navigator()->goBack());
        // Leaving may go straight to the detail or first put a dialog on top. Both are accepted,
        // and the dialog is answered "Yes" below.
        QTRY_VERIFY(app.navigator()->currentName() == QLatin1String("/expense-purchase-detail") ||
                    app.navigator()->isDialogOnTop());
        if (app.navigator()->isDialogOnTop()) {
            QAbstractButton* yes = nullptr;
            // Only visible buttons inside the dialog's own widget count, so a "Yes" elsewhere in
            // the window is not clicked.
            for (QAbstractButton* b : app.navigator()->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String("Yes")) yes = b;
            QVERIFY(yes);
            QTest::mouseClick(yes, Qt::LeftButton);
        }
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/expense-purchase-detail"));
        // The pointer clears itself if the controller is destroyed, so this also requires the
        // original controller to have survived under the form. The label is polled separately
        // afterwards, as it may follow the data a little later.
        QTRY_VERIFY_WITH_TIMEOUT(c && c->purchase().refNo == std::optional<QString>("REF-2") && !c->isLoading(), 10000);
        QTRY_COMPARE(shownField(window, QStringLiteral("Reference No")), QString("REF-2"));

        // The small layout: the item cards first, the grid on its button.
        resize(window, {700, 900});
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("itemCard")));
        save(window, QStringLiteral("cards"));
        // The click comes after the cards have appeared, so the grid found next is the one the
        // button brought up.
        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("gridViewButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<DataGrid>(window, QStringLiteral("itemGrid")));
        save(window, QStringLiteral("grid"));
        // Widening the window again checks that the layout also switches back on the same open
        // page.
        resize(window, {1366, 768});
        QTRY_VERIFY(test::shown<CustomPopMenuButton>(window, QStringLiteral("actionMenu")));
    }
};

KEMORA_TEST_MAIN(TestExpensePurchaseDetailScreen)
}  // namespace tst_expense_purchase_detail_screen
#include "tst_expense_purchase_detail_screen.moc"
