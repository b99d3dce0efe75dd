// The quotations in a real window on the stand-in: signing in, the list of the demo quotations (a
// typed item among them), a new quotation of a catalogue product found by SKU and a typed item,
// saved: it tops the list and the print dialog opens. PNGs of the list and the form.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/sales/add_quotation/views/add_quotation_view.h"
#include "app/modules/sales/kit/controllers/quotations_controller.h"
#include "app/modules/sales/quotations/views/quotations_view.h"
#include "app/modules/sales/quotations/widgets/quotation_card.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/permission_checker_view.h"
#include "tests/support/demo_customer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_sign_in.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_quotations_screen {

using namespace kemora;
using namespace kemora::test;

namespace {

// Counts a label only when it is visible and its whole text matches. A page or dialog that is
// built but hidden under the root is therefore not taken for one on screen, and a longer text that
// merely contains the words does not match.
bool labelShown(QWidget* root, const QString& text) {
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == text) return true;
    return false;
}

}  // namespace

// One long test whose steps build on each other: the form is opened from the list, and the three
// quotations found at the start must be four after the save. A step moved or left out changes what
// the later checks find.
class TestQuotationScreen : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("quotations_") + name); }
    // The size is waited for before the picture is taken, so the image never shows the layout of
    // the previous size.
    static void saveAt(QWidget* window, const QString& name, QSize size) {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        save(window, name);
    }

private Q_SLOTS:
    void aNewQuotationIsSavedListedAndPrinted() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        sale_screens::signInWide(app, f);
        // A failed check inside a called function leaves only that function. The test must ask for
        // the failure here, or it would go on with a window that is not signed in.
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();

        // The list: the demo quotations of the store, newest first.
        auto list = app.navigator()->pushNamed(QStringLiteral("/quotations"));
        Q_UNUSED(list);
        QTRY_VERIFY(test::shown<quotations::QuotationsLargeScreenView>(window));
        // The pointer is used again after the save, so the list's controller has to stay
        // registered while the form lies over it.
        auto* quotes = Registry::instance().find<QuotationsController>();
        QVERIFY(quotes);
        // Both conditions are needed: the count shows that the answer was taken in, the flag that
        // the load has ended.
        QTRY_VERIFY_WITH_TIMEOUT(quotes->quotations.size() == 3 && !quotes->isLoading.value(), 10000);
        QTRY_VERIFY(test::shown<quotations::QuotationCard>(window) && test::shown<QWidget>(window, "quotationsPager"));
        saveAt(window, QStringLiteral("list"), {1366, 768});
        saveAt(window, QStringLiteral("list"), {700, 900});
        QTRY_VERIFY(test::shown<quotations::QuotationsSmallScreenView>(window));
        QTRY_VERIFY(test::shown<quotations::QuotationCard>(window) && test::shown<QWidget>(window, "quotationsPager"));
        save(window, QStringLiteral("list_small"));
        // The small card's View shows the quotation through its print dialog; the large card, which
        // has its own print button, offers no View.
        QTest::mouseClick(test::shown<QWidget>(window, "viewButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(labelShown(window, QStringLiteral("Print Receipt?")), 10000);
        // The dialog is closed and seen to be gone before the resize, since the check for the next
        // "Print Receipt?" after the save would otherwise find this one.
        QVERIFY(app.navigator()->back());
        QTRY_VERIFY(!labelShown(window, QStringLiteral("Print Receipt?")));
        window->resize(1366, 768);
        QTRY_VERIFY(test::shown<quotations::QuotationsLargeScreenView>(window));
        QTRY_VERIFY(test::shown<QWidget>(window, "printButton"));
        // An absence cannot be waited for. It is checked only once the large card's print button
        // is visible, when the small cards have made way.
        QVERIFY(!test::shown<QWidget>(window, "viewButton"));

        // A new quotation: a catalogue product by SKU, then a typed item.
        QTRY_VERIFY(test::shown<QWidget>(window, "newQuotationButton"));
        QTest::mouseClick(test::shown<QWidget>(window, "newQuotationButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<add_quotation::AddQuotationLargeScreenView>(window));
        auto* c = Registry::instance().find<AddQuotationController>();
        QVERIFY(c);
        QVERIFY(labelShown(window, QStringLiteral("Add Quotation")));
        auto* sku = test::shown<QLineEdit>(window, "entrySku");
        sku->setFocus();
        QTest::keyClicks(sku, QStringLiteral("SKU-1002"));
        QTest::keyClick(sku, Qt::Key_Return);
        // The focus reaches the name field when the SKU has been looked up, so this wait stands
        // for the lookup and the product's name can be compared directly on the next line.
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "entryProductName"));
        QCOMPARE(c->entryLine.value("productNameController"), QStringLiteral("Masala Tea 250g"));
        auto* qty = test::shown<QLineEdit>(window, "entryQuantity");
        qty->setFocus();
        QTest::keyClicks(qty, QStringLiteral("2"));
        QTest::keyClick(qty, Qt::Key_Return);
        auto* discount = test::shown<QLineEdit>(window, "entryDiscount");
        discount->setFocus();
        // Return in the empty discount field is what adds the line. The quantity 2 gives a
        // subtotal of 240, that is 120 for each piece.
        QTest::keyClick(discount, Qt::Key_Return);
        QTRY_COMPARE(c->itemLines.size(), qsizetype(1));
        // The entry row is ready for the next item only when the focus is back in the SKU field;
        // typing before that could land in a row still being cleared.
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "entrySku"));
        QCOMPARE(c->lineFields.value("subTotal", 0), QStringLiteral("240"));

        auto* name = test::shown<QLineEdit>(window, "entryProductName");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Site visit"));
        auto* note = test::shown<QLineEdit>(window, "entryLineNote");
        note->setFocus();
        QTest::keyClicks(note, QStringLiteral("Measuring the shop floor"));
        QTest::keyClick(note, Qt::Key_Return);
        // No quantity is typed for this item. The total further down grows by just the price of
        // 500, so the line counts as one piece.
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "entryQuantity"));
        auto* price = test::shown<QLineEdit>(window, "entryPrice");
        price->setFocus();
        QTest::keyClicks(price, QStringLiteral("500"));
        // The second line is added with the button, the first one with Return, so both ways are
        // covered.
        QTest::mouseClick(test::shown<QWidget>(window, "addProductButton"), Qt::LeftButton);
        QTRY_COMPARE(c->itemLines.size(), qsizetype(2));
        // A typed item has no product behind it; this is what tells it from the catalogue line at
        // index 0.
        QVERIFY(!c->itemLines.at(1).product);
        QTRY_VERIFY(test::shown<QLabel>(window, "line1_name") &&
                    test::shown<QLabel>(window, "line1_name")->text() == "Site visit");
        // 240 for the two packs of tea and 500 for the visit make 740.
        QTRY_COMPARE(test::shownText<QLabel>(window, "totalsText"), QStringLiteral("Total Volue: 740 From 2 Items"));
        // The remove buttons' column is headed by a picture, not a glyph.
        auto* removeHead = test::shown<QLabel>(window, "removeHead");
        QVERIFY(removeHead && !removeHead->pixmap().isNull() && removeHead->text().isEmpty());
        // Each line's remove button is round.
        for (const char* name : {"removeLine0", "removeLine1"})
            QVERIFY2(qobject_cast<RoundedIconButton*>(test::shown<QWidget>(window, name)), name);

        // The customer as the picker hands it over.
        c->handleCustomerSelecion(test::anilKumar());
        saveAt(window, QStringLiteral("form"), {1366, 768});
        // At a width of 700 the form gives way to another view. The saved quotation is later
        // checked for both lines, so the entered data has to outlive the change of views and back.
        window->resize(700, 900);
        QTRY_VERIFY(test::shown<SwitchToDesktopModView>(window));
        save(window, QStringLiteral("form_small"));
        window->resize(1366, 768);
        QTRY_VERIFY(test::shown<add_quotation::AddQuotationLargeScreenView>(window));

        QTest::mouseClick(test::shown<QWidget>(window, "saveButton"), Qt::LeftButton);
        // The longer limit covers the whole way from the click through the server's answer to the
        // dialog.
        QTRY_VERIFY_WITH_TIMEOUT(labelShown(window, QStringLiteral("Print Receipt?")), 10000);
        QVERIFY(app.navigator()->isDialogOnTop());
        // The form has left the stack by the time the dialog is up, so closing the dialog leads to
        // the list and not back to a quotation already saved.
        QVERIFY(!app.navigator()->names().contains(QStringLiteral("/add-quotation")));
        // Three demo quotations and the new one. It stands at index 0 because the newest comes
        // first, and its lines keep the order in which they were entered, with the typed item at
        // index 1.
        QCOMPARE(quotes->quotations.size(), qsizetype(4));
        QCOMPARE(quotes->quotations.at(0).itemLines->size(), 2);
        QCOMPARE(*quotes->quotations.at(0).itemLines->at(1).productName, QStringLiteral("Site visit"));
        QCOMPARE(*quotes->quotations.at(0).finalTotal, 740.0);
        save(window, QStringLiteral("print_dialog"));
    }
};

KEMORA_TEST_MAIN(TestQuotationScreen)
}  // namespace tst_quotations_screen
#include "tst_quotations_screen.moc"
