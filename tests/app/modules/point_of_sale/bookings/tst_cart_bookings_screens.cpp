// The cart and the bookings in a real window on the stand-in. The cart: a product scanned in by the
// camera, the steppers, the discount dialog, the "Bill To" dialog finding the customer by phone and
// the payment page. The bookings: the list, a new booking typed into the form and saved, then its
// "Invoice" opening the touch point of sale with its lines. PNGs at 1366 x 768 and a small size.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/helpers/barcode_scan_source.h"
#include "app/modules/point_of_sale/add_bookings/controllers/add_bookings_controller.h"
#include "app/modules/point_of_sale/add_bookings/views/add_bookings_view.h"
#include "app/modules/point_of_sale/bookings/controllers/bookings_controller.h"
#include "app/modules/point_of_sale/bookings/views/bookings_view.h"
#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/scripted_scan_source.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_sign_in.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>

namespace tst_cart_bookings_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

// A label that is not shown gives an empty text instead of a crash, so QTRY_COMPARE can poll for a
// label that is still to appear. An empty result therefore does not tell an absent label from an
// empty one.
QString shownLabel(QWidget* root, const char* name) {
    auto* l = test::shown<QLabel>(root, QString::fromLatin1(name));
    return l ? l->text() : QString();
}

// The name may belong to the line edit itself or to a field built around one, so both are tried,
// the widget first and then its children.
void typeInto(QWidget* root, const char* field, const QString& text) {
    QWidget* w = test::shown<QWidget>(root, QString::fromLatin1(field));
    QVERIFY2(w, field);
    auto* edit = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : w->findChild<QLineEdit*>();
    QVERIFY2(edit, field);
    edit->setFocus();
    // With the old text selected, the first key replaces it; without this the typed text would be
    // added to what the field already holds. The focus stays in the field afterwards, which
    // bookingToSale() uses to send Return.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace

class TestCartBookingsScreens : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, name); }
    // The resize is asked for again at each try, then the size is compared, so a window that takes
    // its new size late still passes. A page whose minimum is wider than the asked size would
    // never match and would run into the timeout.
    static void resizeTo(QWidget* window, QSize size) { QTRY_VERIFY((window->resize(size), window->size() == size)); }

    void signIn(MyApp& app, AuthFixture& f) { sale_screens::signInForTheDayOn(app, f, m_standin.base()); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }
    // The factory set by the cart test captures a local variable of that test by reference, so it
    // must be taken away before another test could call it.
    void cleanup() { setBarcodeScanSourceFactory({}); }

    void cartScanDiscountCustomerAndPayment() {
        // The fixture is declared before the application, so it is destroyed after it and its
        // state outlives the windows that use it.
        ProgramAuthFixture f;
        MyApp app;
        signIn(app, f);
        // A failed check inside signIn() returns from that helper alone. Without this line the
        // test would go on against a window that is not signed in.
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        SettingsModel settings = f.state->settingsModel.value();
        // Any tax settings already present are kept and just the GST switch is changed. The whole
        // settings object is then set back, before the cart opens; the customer dialog's treatment
        // field is looked for later in this run.
        settings_model::Tax tax = settings.tax ? *settings.tax : settings_model::Tax{};
        tax.isGstEnable = true;
        settings.tax = tax;
        f.state->settingsModel.set(settings);
        // The screen owns the source through the unique_ptr the factory returns; the test merely
        // watches it. A QPointer turns null when the source is deleted with its screen, so the
        // conditions below can test it.
        QPointer<ScriptedScanSource> source;
        setBarcodeScanSourceFactory([&source] {
            auto s = std::make_unique<ScriptedScanSource>();
            // The pointer is taken before the unique_ptr is moved out, since s is empty after
            // that.
            source = s.get();
            return std::unique_ptr<BarcodeScanSource>(std::move(s));
        });

        // The cart alone on the stack: the shell's dashboard is wider than a 400 wide window.
        auto open = app.navigator()->clearToNamed(QStringLiteral("/cart"));
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<cart::CartView>(window));
        // Done after the cart is shown, because a page still open with a larger minimum width
        // would keep the window from reaching 400.
        resizeTo(window, {400, 800});
        auto* c = Registry::instance().find<CartController>();
        QVERIFY(c);
        // Without a discount the badge reads "Apply"; once there is one it shows the amount.
        QCOMPARE(shownLabel(window, "discountBadge"), QStringLiteral("Apply"));

        // The camera: the scan screen opens, a code adds the product and the screen closes.
        QTest::mouseClick(test::shown<QWidget>(window, "cartScanButton"), Qt::LeftButton);
        // The source is made by the screen, so it is tested for null before its counter is read.
        // Waiting for one start makes sure the scanner is running before a code is sent.
        QTRY_VERIFY(test::shown<cart::ScanProductCartView>(window) && source && source->starts == 1);
        save(window, QStringLiteral("cart_scan"));
        source->scan(QStringLiteral("SKU-1002"));
        // The line, the closing of the scan screen and the card come one after another and not at
        // once, so each is waited for.
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        QTRY_VERIFY(!test::shown<cart::ScanProductCartView>(window) && test::shown<cart::CartView>(window));
        QTRY_VERIFY(test::shown<QWidget>(window, "cartCard"));
        QCOMPARE(shownLabel(window, "cartQuantity"), QStringLiteral("1.0"));
        QTest::mouseClick(test::shown<QWidget>(window, "cartPlusButton"), Qt::LeftButton);
        QTRY_COMPARE(shownLabel(window, "cartQuantity"), QStringLiteral("2.0"));
        // Two units come to 240.00, so one costs 120.00. With no discount yet, the sub total and
        // the grand total are equal.
        QCOMPARE(shownLabel(window, "cartSubTotal"), QStringLiteral("240.00"));
        QCOMPARE(shownLabel(window, "cartGrandTotal"), QStringLiteral("₹240.00"));
        QCOMPARE(shownLabel(window, "discountBadge"), QStringLiteral("Apply"));
        save(window, QStringLiteral("cart"));

        // The discount: 10 % of 240, shown while typing, kept after "Confirm".
        QTest::mouseClick(test::shown<QWidget>(window, "discountRow"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::DiscountDialogue>(window));
        // The dialog starts on a fixed amount. The percentage must be chosen before typing, so
        // that the 10 is read as a share of the total.
        QCOMPARE(test::shown<QRadioButton>(window, "amountRadio")->isChecked(), true);
        QCOMPARE(shownLabel(window, "summaryDiscount"), QStringLiteral("0.00"));
        QTest::mouseClick(test::shown<QRadioButton>(window, "percentageRadio"), Qt::LeftButton);
        typeInto(window, "discountField", QStringLiteral("10"));
        // 10 % of 240.00 is 24.00, which leaves 216.00. The summary follows the typing, before
        // "Confirm" is pressed.
        QTRY_COMPARE(shownLabel(window, "summaryDiscount"), QStringLiteral("24.00"));
        QCOMPARE(shownLabel(window, "summaryTotal"), QStringLiteral("216.00"));
        {
            // On the narrow window the dialog stays inside it (500 wide does not fit).
            auto* dialog = test::shown<cart::DiscountDialogue>(window);
            // The dialog's corner is turned into window coordinates, then the whole rectangle must
            // lie within the window. On failure the message gives its position and size.
            const QRect inWindow(dialog->mapTo(window, QPoint()), dialog->size());
            QVERIFY2(window->rect().contains(inWindow), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(inWindow.x())
                                                                       .arg(inWindow.y())
                                                                       .arg(inWindow.width())
                                                                       .arg(inWindow.height())));
        }
        save(window, QStringLiteral("cart_discount"));
        QTest::mouseClick(test::shown<QWidget>(window, "confirmButton"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<cart::DiscountDialogue>(window));
        // After confirming, the badge shows the amount taken off and not the percentage, and the
        // cart's own total falls to 240.00 - 24.00 = 216.00.
        QTRY_COMPARE(shownLabel(window, "discountBadge"), QStringLiteral("24.00"));
        QCOMPARE(shownLabel(window, "cartGrandTotal"), QStringLiteral("₹216.00"));

        // "Bill To" as a sheet on the small window: the phone finds the demo customer; "Save" reaches
        // the payment page and leaves the cart as it was.
        QTest::mouseClick(test::shown<QWidget>(window, "continueButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::CustomerDialog>(window));
        // The field is looked up inside the dialog and not from the window, so a field of the same
        // name on the page below cannot be hit. The save and back buttons are found in the same
        // way.
        typeInto(test::shown<cart::CustomerDialog>(window), "phoneField", QStringLiteral("9847000001"));
        // What is typed reaches the controller's text at once; the search button is pressed after
        // that.
        QCOMPARE(c->phoneController.text.value(), QStringLiteral("9847000001"));
        QTest::mouseClick(test::shown<QWidget>(window, "phoneSearchButton"), Qt::LeftButton);
        // The customer arrives after the search, so the id is waited for. The name can then be
        // compared directly.
        QTRY_COMPARE(c->customer.value().id.value_or(QString()), QStringLiteral("ac-deepa-traders"));
        QCOMPARE(c->nameController.text.value(), QStringLiteral("Deepa Traders"));
        QVERIFY(test::shown<QWidget>(window, "treatmentField"));
        QCOMPARE(c->customerTreatment(), QStringLiteral("B2B"));  // the account has a GSTIN
        save(window, QStringLiteral("cart_customer"));
        QTest::mouseClick(test::shown<QWidget>(test::shown<cart::CustomerDialog>(window), "saveButton"),
                          Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::QrCodePageView>(window));
        // Going to the payment page does not empty the cart: the scanned line is still there.
        QCOMPARE(c->cartLines.size(), qsizetype(1));
        save(window, QStringLiteral("cart_payment"));
        QTest::mouseClick(test::shown<QWidget>(test::shown<cart::QrCodePageView>(window), "backButton"),
                          Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::CartView>(window));

        // Wide: the cart, the dialog (Escape closes it and keeps the form), the payment page.
        resizeTo(window, {1366, 768});
        // The card has to be shown again in the wide layout before the picture is taken and the
        // buttons are used.
        QTRY_VERIFY(test::shown<QWidget>(window, "cartCard"));
        save(window, QStringLiteral("cart"));
        QTest::mouseClick(test::shown<QWidget>(window, "continueButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::CustomerDialog>(window));
        // The dialog was closed and opened anew, yet the phone is still filled in, so the entry
        // outlives the dialog's widgets.
        QCOMPARE(test::shown<QWidget>(test::shown<cart::CustomerDialog>(window), "phoneField")
                     ->findChild<QLineEdit*>()
                     ->text(),
                 QStringLiteral("9847000001"));
        save(window, QStringLiteral("cart_customer"));
        QTest::keyClick(test::shown<cart::CustomerDialog>(window), Qt::Key_Escape);
        QTRY_VERIFY(!test::shown<cart::CustomerDialog>(window));
        QTest::mouseClick(test::shown<QWidget>(window, "discountRow"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::DiscountDialogue>(window));
        save(window, QStringLiteral("cart_discount"));
        // Confirmed without typing anything; this round is there for the wide picture and for
        // opening and closing the dialog at this size.
        QTest::mouseClick(test::shown<QWidget>(window, "confirmButton"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<cart::DiscountDialogue>(window));
        QTest::mouseClick(test::shown<QWidget>(window, "continueButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::CustomerDialog>(window));
        // Nothing is typed this time: the customer found on the small window is enough for "Save"
        // to reach the payment page again.
        QTest::mouseClick(test::shown<QWidget>(test::shown<cart::CustomerDialog>(window), "saveButton"),
                          Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::QrCodePageView>(window));
        save(window, QStringLiteral("cart_payment"));
        QTest::mouseClick(test::shown<QWidget>(test::shown<cart::QrCodePageView>(window), "backButton"),
                          Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::CartView>(window));
        QTest::mouseClick(test::shown<QWidget>(window, "cartScanButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<cart::ScanProductCartView>(window));
        save(window, QStringLiteral("cart_scan"));
        // The scan screen is left without a code, by going back, and the cart is shown again.
        app.navigator()->back();
        QTRY_VERIFY(test::shown<cart::CartView>(window));
        // The minus step on the last unit removes the card and its amount.
        c->decrement(0);
        // The cart held two units since the plus step. decrement(0) took the line at position 0
        // down to one, so this click takes the last one. The line goes away altogether instead of
        // staying with quantity 0, and the sub total returns to 0.00.
        QTest::mouseClick(test::shown<QWidget>(window, "cartMinusButton"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(window, "cartCard"));
        QCOMPARE(shownLabel(window, "cartSubTotal"), QStringLiteral("0.00"));
    }

    void bookingToSale() {
        ProgramAuthFixture f;
        MyApp app;
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        // The small layouts first, the list alone on the stack (the shell's dashboard is wider than a
        // 400 wide window): the pager and "+" on the list, the notice on the form.
        auto openSmall = app.navigator()->clearToNamed(QStringLiteral("/bookings"));
        Q_UNUSED(openSmall);
        QTRY_VERIFY(test::shown<bookings::BookingsView>(window));
        resizeTo(window, {400, 800});
        QTRY_VERIFY(test::shown<bookings::BookingsSmallScreenView>(window) &&
                    test::shown<QWidget>(window, "bookingsPager"));
        QTRY_VERIFY_WITH_TIMEOUT(!Registry::instance().find<BookingsController>()->isLoading.value(), 10000);
        save(window, QStringLiteral("bookings"));
        QTest::mouseClick(test::shown<QWidget>(window, "newBookingButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<add_bookings::AddBookingsSmallScreenView>(window));
        save(window, QStringLiteral("booking_form"));
        // The form is left without saving, so no booking is added before the count is taken below.
        app.navigator()->back();
        QTRY_VERIFY(test::shown<bookings::BookingsSmallScreenView>(window));
        // The same list changes from its small to its large layout when the window grows; the page
        // is not opened again.
        resizeTo(window, {1366, 768});
        QTRY_VERIFY(test::shown<bookings::BookingsLargeScreenView>(window));
        auto* list = Registry::instance().find<BookingsController>();
        // Waits for the end of the load as well as for the bookings, so the count taken next does
        // not change by itself.
        QTRY_VERIFY_WITH_TIMEOUT(list->bookings.size() >= 2 && !list->isLoading.value(), 10000);
        // The number of bookings before the new one; the list must later hold exactly one more.
        const qsizetype before = list->bookings.size();
        QTRY_VERIFY(test::shown<QWidget>(window, "bookingsPager"));
        save(window, QStringLiteral("bookings"));

        // A new booking: the customer and product pickers, a typed quantity, "Save".
        QTest::mouseClick(test::shown<QWidget>(window, "newBookingButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<add_bookings::AddBookingsLargeScreenView>(window));
        auto* form = Registry::instance().find<AddBookingsController>();
        QCOMPARE(form->dateController.text.value(), QDate::currentDate().toString("dd-MM-yyyy"));
        auto* customer = test::shown<PickerCore>(window, "customerField");
        customer->lineEdit()->setFocus();
        QTest::keyClicks(customer->lineEdit(), QStringLiteral("Biju"));
        // The options come in after typing. Choosing before the load has ended and an option is
        // there would have nothing to pick.
        QTRY_VERIFY_WITH_TIMEOUT(!customer->isLoading() && customer->optionCount() > 0, 10000);
        customer->choose(0);
        // The customer is optional in the booking and is still empty while the choice is on its
        // way, so it is tested before its id is read.
        QTRY_COMPARE(
            form->booking.value().customer ? form->booking.value().customer->id.value_or(QString()) : QString(),
            QStringLiteral("ac-biju"));
        auto* product = test::shown<PickerCore>(window, "productField");
        product->lineEdit()->setFocus();
        QTest::keyClicks(product->lineEdit(), QStringLiteral("Shirt"));
        QTRY_VERIFY_WITH_TIMEOUT(!product->isLoading() && product->optionCount() > 0, 10000);
        product->choose(0);
        // The product must be on the entry line before Return is pressed; without one the form
        // warns and adds nothing.
        QTRY_VERIFY(form->staticLine.item);
        typeInto(window, "qtyField", QStringLiteral("3"));
        // typeInto() left the focus in the quantity field, so Return goes there and confirms the
        // entry line.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(form->booking.value().itemLines.size(), qsizetype(1));
        // Quantities are shown with one decimal, so the typed 3 reads "3.0". With one line the
        // total is the same.
        QTRY_COMPARE(shownLabel(window, "lineQuantity"), QStringLiteral("3.0"));
        QCOMPARE(shownLabel(window, "bookingTotalQuantity"), QStringLiteral("3.0"));
        // The actions column is headed by a picture, not a glyph.
        auto* actionsHead = test::shown<QLabel>(window, "bookingActionsHead");
        // An empty pixmap or a leftover text both fail, so the head must be a picture and nothing
        // else.
        QVERIFY(actionsHead && !actionsHead->pixmap().isNull() && actionsHead->text().isEmpty());
        save(window, QStringLiteral("booking_form"));
        QTest::mouseClick(test::shown<QWidget>(window, "saveButton"), Qt::LeftButton);
        // Both conditions are needed: the list must be back and the form must be gone.
        QTRY_VERIFY(test::shown<bookings::BookingsLargeScreenView>(window) &&
                    !test::shown<add_bookings::AddBookingsLargeScreenView>(window));
        // The list loads itself again when the form closes; the test asks for nothing.
        QTRY_VERIFY_WITH_TIMEOUT(list->bookings.size() == before + 1 && !list->isLoading.value(), 10000);
        // The new booking is expected at the end of the list. Its customer's full name shows that
        // the choice made by typing "Biju" was stored.
        const BookingModel made = list->bookings.value().last();
        QCOMPARE(made.customer->name.value_or(QString()), QStringLiteral("Biju Menon"));

        // "Invoice" on the new row: the touch point of sale opens as a new sale with its line.
        QTRY_VERIFY(test::shown<DataGrid>(window));
        DataGrid* grid = test::shown<DataGrid>(window);
        const QString id = made.id.value_or(QString());
        // The row is searched by id in the order the grid shows, which need not be that of the
        // bookings list. It stays -1 when the booking is not on the page shown, and the check
        // below then stops the test.
        int row = -1;
        for (int r = 0; r < grid->shown()->rowCount(); ++r)
            if (grid->shown()->shownRow(r).id == id) row = r;
        QVERIFY(row >= 0);
        // The position counts the hidden id column as well, as the grid's columns do.
        const int actionColumn = columnIndex(list->grid.tableColumns, QStringLiteral("action"));
        QTableView* view = nullptr;
        QModelIndex index;
        // The grid is made of three table views, and the action column is hidden in those that do
        // not show it. The view to click is the visible one where that column is not hidden, and
        // the index must come from that view's own model.
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
            QTableView* v = grid->view(pane);
            if (v && !v->isColumnHidden(actionColumn) && v->isVisible()) {
                view = v;
                index = v->model()->index(row, actionColumn);
            }
        }
        QVERIFY(view);
        // The cell is scrolled into view first; otherwise its rectangle could lie outside the
        // viewport and the click would miss it.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        // The menu opens as a popup after the click, so it is waited for and fetched from the
        // application, not from the window.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Invoice"));
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Edit"));
        // trigger() runs the action without closing the menu, so the menu is closed by hand; an
        // open popup would keep taking the input.
        menu->actions().at(0)->trigger();
        menu->close();
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/pos-v2"));
        // The arguments go by position: the route's own name, a false flag for a new sale, and the
        // sale as JSON.
        const QVariantList arguments = app.navigator()->currentArguments().toList();
        QCOMPARE(arguments.value(0).toString(), QStringLiteral("/pos-v2"));
        QCOMPARE(arguments.value(1).toBool(), false);
        const QJsonObject sale = arguments.value(2).toJsonObject();
        QCOMPARE(sale.value("status").toString(), QStringLiteral("final"));
        QCOMPARE(sale.value("customer").toObject().value("_id").toString(), QStringLiteral("ac-biju"));
        QCOMPARE(sale.value("itemLines").toArray().size(), 1);
        // The quantity typed into the booking form has come through the save, the reload and the
        // change into a sale unaltered.
        QCOMPARE(sale.value("itemLines").toArray().first().toObject().value("quantity").toDouble(), 3.0);
        auto* pos = Registry::instance().find<PosV2Controller>();
        // Beyond the handed-over JSON, the point of sale must have taken it in: the line is in its
        // cart and the customer is selected.
        QTRY_COMPARE(pos->cartLines.size(), qsizetype(1));
        QCOMPARE(pos->selectedCustomer.value().id.value_or(QString()), QStringLiteral("ac-biju"));
        app.navigator()->back();
        QTRY_VERIFY(test::shown<bookings::BookingsLargeScreenView>(window));

        // "Edit" opens the booking in the form, titled so.
        list->openBookingForm(true, id);
        QTRY_VERIFY(test::shown<add_bookings::AddBookingsLargeScreenView>(window));
        QCOMPARE(shownLabel(window, "bookingFormTitle"), QStringLiteral("Edit Booking"));
        // The controller is looked up again here, since the one used for the new booking belonged
        // to a form that has closed. The customer's name is filled in from the stored booking.
        QCOMPARE(Registry::instance().find<AddBookingsController>()->customerController.text.value(),
                 QStringLiteral("Biju Menon"));
        save(window, QStringLiteral("booking_edit"));
    }
};

// Stands inside the namespace, so the class can be named without it.
KEMORA_TEST_MAIN(TestCartBookingsScreens)
}  // namespace tst_cart_bookings_screens

#include "tst_cart_bookings_screens.moc"
