// The keyboard point of sale in a real window on the stand-in: signing in, opening "/pos", the
// keyboard walk from the date to the discount that adds a line and returns to the SKU, the totals
// bar, a new opening that starts empty, and the register dialogs; PNGs at two sizes.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/helpers/shared_pref.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/point_of_sale/day_register/controllers/add_day_register_controller.h"
#include "app/modules/point_of_sale/day_register/views/add_day_register_view.h"
#include "app/modules/point_of_sale/day_register/views/day_register_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/modules/point_of_sale/kit/controllers/day_register_controller.h"
#include "app/modules/point_of_sale/kit/views/day_register_dialogs.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos/views/pos_dialogs.h"
#include "app/modules/point_of_sale/pos/views/pos_view.h"
#include "app/modules/point_of_sale/pos/widgets/pos_totals_bar.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "tests/support/cut_texts.h"
#include "tests/support/keyboard_entry.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_sign_in.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace tst_pos_screen {

using namespace kemora;
using namespace kemora::test;

namespace {

// The rows of a test run in a wide window and in a small one.
void wideAndSmallWindows() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("600x900") << QSize(600, 900);
}

}  // namespace

class TestPosScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name, Settle settle = Settle::Still) {
        test::saveSettled(w, QStringLiteral("pos_") + name, settle);
    }
    static void saveBoth(QWidget* window, const QString& name, QSize small = {800, 700}) {
        for (const QSize size : {QSize(1366, 768), small}) {
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
            save(window, name);
        }
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
    }

    // The program made once the stand-in's address is set (it takes the address as it is made), the
    // demo cashier signed in through its window; check `QTest::currentTestFailed()` after.
    struct SignedIn {
        AuthFixture f;
        const bool addressed;
        MyApp app;

        explicit SignedIn(const QString& base) : addressed(address(f, base)) { signIn(f, app); }
        static bool address(AuthFixture& f, const QString& base) {
            f.nav.reset();
            installation::setApiBaseUrl(base);
            return true;
        }
    };

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    // Signs the demo cashier in on the stand-in and waits for the session and its open register.
    static void signIn(AuthFixture& f, MyApp& app) { sale_screens::signInForTheDay(app, f); }

    // Opens "/pos" (in a window of `size`, when one is given) and waits for its controller's first load.
    static void openPos(MyApp& app, PosController*& c, QSize size = {}) {
        if (size.isValid()) {
            app.window()->resize(size);
            QTRY_COMPARE(app.window()->size(), size);
        }
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos"));
        Q_UNUSED(open);
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<PosController>()) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), 10000);
    }

    // Opens "/pos" in a window of `size`, then "Quick Sale" over it; check `QTest::currentTestFailed()` after.
    static void openPosAndQuickSale(MyApp& app, QSize size, PosController*& c, pos::PosPaymentView*& quick) {
        openPos(app, c, size);
        if (QTest::currentTestFailed()) return;
        openQuickSale(app.window(), c, quick);
    }

    // Opens "Quick Sale" over the point of sale and waits until it shows.
    static void openQuickSale(QWidget* window, PosController* c, pos::PosPaymentView*& quick) {
        pos::openPaymentView(c);
        QTRY_VERIFY((quick = test::shown<pos::PosPaymentView>(window)) != nullptr);
    }

    // SKU, then Enter through Qty, MRP, Price and Discount: the line is added.
    static void ringUp(QWidget* window, PosController* c, const QString& sku) {
        const qsizetype before = c->itemLines.value().size();
        QTRY_VERIFY(test::shown<QLineEdit>(window, "entry_skuController") &&
                    QApplication::focusWidget() == test::shown<QLineEdit>(window, "entry_skuController"));
        QWidget* field = test::shown<QLineEdit>(window, "entry_skuController");
        QTest::keyClicks(field, sku);
        QTest::keyClick(field, Qt::Key_Return);
        for (const char* next : {"entry_quantity", "entry_unitMrp", "entry_unitPrice", "entry_lineDiscountAmount"}) {
            QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, next));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTRY_COMPARE(c->itemLines.value().size(), before + 1);
    }

    void keyboardWalkAddsALine() {
        SignedIn program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();

        auto task = app.navigator()->pushNamed(QStringLiteral("/pos"));
        Q_UNUSED(task);
        pos::PosLargeScreenView* screen = nullptr;
        QTRY_VERIFY((screen = test::shown<pos::PosLargeScreenView>(window)) != nullptr);
        auto* c = Registry::instance().find<PosController>();
        QVERIFY(c);
        auto* date = test::shown<QLineEdit>(window, "saleDate");
        QTRY_COMPARE(QApplication::focusWidget(), date);
        // Date → Series → Customer → Tax → SKU, all by Enter.
        QTest::keyClick(date, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QComboBox>(window, "voucherSeries"));
        // The series offered are the location's sale series, the one chosen for the sale shown.
        auto* series = test::shown<QComboBox>(window, "voucherSeries");
        QTRY_COMPARE(series->currentData().toString(), QStringLiteral("vs-sale"));
        QCOMPARE(c->voucherSeriesId.value(), QStringLiteral("vs-sale"));
        QCOMPARE(series->currentText(), QStringLiteral("Sales"));
        QStringList offered;
        for (int i = 0; i < series->count(); ++i)
            if (!series->itemData(i).toString().isEmpty()) offered << series->itemData(i).toString();
        QCOMPARE(offered, QStringList{QStringLiteral("vs-sale")});
        // Date and Customer carry the required mark; without a logo of its own the bar shows the built-in one.
        int marked = 0;
        for (QLabel* l : screen->findChildren<QLabel*>())
            if (l->property("required").toBool()) {
                QVERIFY2(l->text().startsWith(QLatin1String("Date")) || l->text().startsWith(QLatin1String("Customer")),
                         qPrintable(l->text()));
                ++marked;
            }
        QCOMPARE(marked, 2);
        QVERIFY(!test::shown<QLabel>(window, "businessLogo")->pixmap().isNull());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The customer is found on the server and chosen by Enter.
        auto* customer = test::shown<PickerCore>(window, "customer");
        QVERIFY(customer);
        QTRY_COMPARE(QApplication::focusWidget(), customer->lineEdit());
        QTest::keyClicks(customer->lineEdit(), QStringLiteral("Asha"));
        QTRY_VERIFY(customer->isPopupOpen() && customer->optionCount() > 0 && customer->highlighted() >= 0);
        QTest::keyClick(customer->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(c->selectedCustomer.value().id.value_or(QString()), QStringLiteral("ac-asha"));
        QCOMPARE(c->customerNameController.text.value(), QStringLiteral("Asha Traders"));
        auto* tax = test::shown<QComboBox>(window, "taxType");
        QWidget* sku = test::shown<QLineEdit>(window, "entry_skuController");
        QTRY_VERIFY(QApplication::focusWidget() == tax || QApplication::focusWidget() == sku);
        if (QApplication::focusWidget() == tax) QTest::keyClick(tax, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), sku);
        // SKU → Qty → MRP → Price → Discount: the line is added and the cursor returns to SKU.
        QTest::keyClicks(sku, QStringLiteral("SKU-1002"));
        QTest::keyClick(sku, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "entry_quantity"));
        QCOMPARE(c->entryLine.value("productName"), QStringLiteral("Masala Tea 250g"));
        test::keyboard_entry::keyQuantityThenConfirm(window, QStringLiteral("2"));
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(c->itemLines.value().size(), qsizetype(1));
        QTRY_VERIFY(test::shown<QLineEdit>(window, "entry_skuController") &&
                    QApplication::focusWidget() == test::shown<QLineEdit>(window, "entry_skuController"));
        QTRY_VERIFY(test::shown<PickerCore>(window, "0_productName"));
        QCOMPARE(test::shown<PickerCore>(window, "0_productName")->text(), QStringLiteral("Masala Tea 250g"));
        QCOMPARE(test::shown<QLineEdit>(window, "0_subTotal")->text(), QStringLiteral("240.00"));
        QCOMPARE(test::shown<pos::BottomTotalArea>(window)->grandTotalText(), QStringLiteral("₹ 240.00/-"));
        saveBoth(window, QStringLiteral("screen"));

        // The line's Item Name picker replaces its product: quantity 1 again, the cursor on its Qty.
        auto* itemName = test::shown<PickerCore>(window, "0_productName");
        itemName->lineEdit()->setFocus();
        itemName->lineEdit()->selectAll();
        QTest::keyClicks(itemName->lineEdit(), QStringLiteral("Basmati"));
        QTRY_VERIFY(itemName->isPopupOpen() && itemName->optionCount() > 0 && itemName->highlighted() >= 0);
        QTest::keyClick(itemName->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(c->lineFields.value("productName", 0), QStringLiteral("Basmati Rice 5kg"));
        QCOMPARE(c->itemLines.value()[0].product->id.value_or(QString()), QStringLiteral("p-rice"));
        QCOMPARE(c->lineFields.value("quantity", 0), QStringLiteral("1"));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "0_quantity"));
        QCOMPARE(c->itemLines.value().size(), qsizetype(1));

        // Leaving and opening again starts an empty sale with a new controller.
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
        // With price groups switched on, the top bar offers the active groups.
        SettingsModel withGroups = program.f.state->settingsModel.value();
        withGroups.isPriceGroupActive = true;
        program.f.state->settingsModel.set(withGroups);
        auto again = app.navigator()->pushNamed(QStringLiteral("/pos"));
        Q_UNUSED(again);
        QTRY_VERIFY(test::shown<pos::PosLargeScreenView>(window));
        auto* fresh = Registry::instance().find<PosController>();
        QCOMPARE(fresh->itemLines.value().size(), qsizetype(0));
        auto* groups = test::shown<PickerCore>(window, "priceGroupPicker");
        QVERIFY(groups);
        groups->lineEdit()->setFocus();
        QTest::keyClicks(groups->lineEdit(), QStringLiteral("e"));
        QTRY_VERIFY(groups->isPopupOpen() && groups->optionCount() == 2);
        saveBoth(window, QStringLiteral("price_group"));
        QCOMPARE(groups->optionCount(), 2);
        for (int i = 0; i < groups->optionCount(); ++i)
            if (groups->rowAt(i).title == QStringLiteral("Wholesale")) groups->choose(i);
        QTRY_COMPARE(fresh->selectedPriceGroup.value().id.value_or(QString()), QStringLiteral("pg-wholesale"));
        withGroups.isPriceGroupActive = false;
        program.f.state->settingsModel.set(withGroups);
        // The "+" beside the customer opens the new-account form for a customer of this location.
        QTest::mouseClick(test::shown<QWidget>(window, "addCustomerButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<accounts_kit::AddNewAccountForm>(window));
        save(window, QStringLiteral("add_customer"));
        QVERIFY(app.navigator()->back());
        QTRY_VERIFY(!test::shown<accounts_kit::AddNewAccountForm>(window));
        QVERIFY(!fresh->hasCustomer());
        // Enter in an empty Customer field passes on (the default customer is applied at the save).
        auto* noCustomer = test::shown<PickerCore>(window, "customer");
        noCustomer->lineEdit()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), noCustomer->lineEdit());
        QVERIFY(!noCustomer->isPopupOpen());
        QTest::keyClick(noCustomer->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == test::shown<QComboBox>(window, "taxType") ||
                    QApplication::focusWidget() == test::shown<QLineEdit>(window, "entry_skuController"));

        // The register dialogs.
        point_of_sale_kit::openDayRegisterDialog(false);
        QTRY_VERIFY(test::shown<point_of_sale_kit::CloseDayRegisterView>(window));
        saveBoth(window, QStringLiteral("close_register"));
        auto* balance =
            test::shown<QLineEdit>(test::shown<point_of_sale_kit::CloseDayRegisterView>(window), "balanceField");
        balance->selectAll();
        QTest::keyClicks(balance, QStringLiteral("4500.50"));
        QTest::keyClick(balance, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!program.f.state->dayRegister.value().id.has_value(), 10000);
        point_of_sale_kit::openDayRegisterDialog(true);
        QTRY_VERIFY(test::shown<point_of_sale_kit::OpenDayRegisterView>(window));
        saveBoth(window, QStringLiteral("open_register"));
        QTest::keyClick(
            test::shown<QLineEdit>(test::shown<point_of_sale_kit::OpenDayRegisterView>(window), "balanceField"),
            Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(program.f.state->dayRegister.value().id.has_value(), 10000);

        // The list of registers, with the one just closed.
        QVERIFY(app.navigator()->back());
        auto list = app.navigator()->pushNamed(QStringLiteral("/day-register"));
        Q_UNUSED(list);
        auto* registers = Registry::instance().find<DayRegisterController>();
        QVERIFY(registers);
        QTRY_VERIFY_WITH_TIMEOUT(registers->registers.value().size() >= 31 && !registers->isLoading.value(), 10000);
        QTRY_VERIFY(test::shown<QWidget>(window, "dayRegisterTable"));
        // The grid's footer (paging and "Show:") keeps the page wider than 800.
        saveBoth(window, QStringLiteral("register_list"), {1000, 700});
        // The correction form of the first register, opened as its edit button does.
        const QString firstId = registers->registers.value().first().id.value_or(QString());
        day_register::openRegisterForm(registers, firstId);
        QTRY_VERIFY(test::shown<day_register::AddDayRegisterView>(window));
        auto* form = Registry::instance().find<AddDayRegisterController>();
        QVERIFY(form->isEdit.value());
        QCOMPARE(form->startDateController.text.value(),
                 registers->registers.value().first().startDate->toString("dd-MM-yyyy"));
        saveBoth(window, QStringLiteral("register_edit"));
        // Back at full width the form is laid out anew: wait until only the large layout is on show.
        auto onShow = [window](const char* name) {
            int n = 0;
            for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name))) n += w->isVisible() ? 1 : 0;
            return n;
        };
        QTRY_VERIFY(onShow("saveRegisterButton") == 1 && onShow("openingBalanceField") == 1);
        auto* opening = test::shown<QWidget>(window, "openingBalanceField")->findChild<QLineEdit*>();
        opening->setFocus();
        opening->selectAll();
        QTest::keyClicks(opening, QStringLiteral("1250.5"));
        QCOMPARE(form->openingBalanceController.text.value(), QStringLiteral("1250.5"));
        QTest::mouseClick(test::shown<QWidget>(window, "saveRegisterButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!test::shown<day_register::AddDayRegisterView>(window), 10000);
        QVERIFY(!Registry::instance().isRegistered<AddDayRegisterController>());
        QTRY_VERIFY(test::shown<QWidget>(window, "dayRegisterTable"));

        // The filter panel: "Today" narrows the list to the registers started today (the one just
        // opened among them); "Reset" brings every register back.
        QTRY_VERIFY(!registers->isLoading.value());
        const int everyRegister = static_cast<int>(registers->registers.value().size());
        QTest::mouseClick(test::shown<QWidget>(window, "dayRegisterFilter"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<FilterSideDialogueWrapper>(window));
        auto* dates = test::shown<DateFilterDropDown>(window, "filterDates");
        QVERIFY(dates);
        dates->choose(dates->itemData(dates->findText(QStringLiteral("Today"))).toInt());
        const QString today = QDate::currentDate().toString("dd-MM-yyyy");
        QTRY_COMPARE(test::shownText<QLabel>(window, "filterDateRange"), QStringLiteral("(%1 to %1)").arg(today));
        save(window, QStringLiteral("register_filter"));
        QTest::mouseClick(test::shown<FilterSideDialogueWrapper>(window)->findChild<FilterButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<FilterSideDialogueWrapper>(window));
        QTRY_VERIFY_WITH_TIMEOUT(!registers->isLoading.value() && registers->registers.value().size() < everyRegister,
                                 10000);
        QVERIFY(!registers->registers.value().isEmpty());
        for (const DayRegisterModel& r : registers->registers.value())
            QCOMPARE(r.startDate->toLocalTime().date(), QDate::currentDate());
        QTest::mouseClick(test::shown<QWidget>(window, "dayRegisterFilter"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<FilterSideDialogueWrapper>(window));
        QTest::mouseClick(test::shown<FilterSideDialogueWrapper>(window)->findChild<ResetButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!registers->isLoading.value() && registers->registers.value().size() == everyRegister,
                                 10000);
        QCOMPARE(registers->dateRangeText(), QString());
    }

    // The top bar: the business logo, the location picker (a choice moves the sale), the sale-price
    // type, "Close" and "Sales" (captions on a wide window, their icons alone on a narrow one), the
    // add-product button and the account menu; each pressed in the window.
    void topBarServesTheCashier_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wide");
        QTest::newRow("1366x768") << QSize(1366, 768) << true;
        QTest::newRow("800x700") << QSize(800, 700) << false;
    }
    void topBarServesTheCashier() {
        QFETCH(QSize, size);
        QFETCH(bool, wide);
        SignedIn program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        QTemporaryDir dir;
        const QString logoFile = dir.filePath(QStringLiteral("logo.png"));
        QImage picture(160, 80, QImage::Format_RGB32);
        picture.fill(QColor(0xC0, 0x30, 0x30));
        QVERIFY(picture.save(logoFile));
        SettingsModel withLogo = program.f.state->settingsModel.value();
        withLogo.logoPath = logoFile;
        program.f.state->settingsModel.set(withLogo);
        PosController* c = nullptr;
        openPos(app, c, size);
        if (QTest::currentTestFailed()) return;

        auto* logo = test::shown<QLabel>(window, "businessLogo");
        QVERIFY(logo);
        QVERIFY(!logo->pixmap().isNull());
        QCOMPARE(logo->pixmap().height(), 40);
        QTRY_COMPARE(logo->size(), QSize(80, 40));  // the whole picture on show
        QCOMPARE(logo->pixmap().toImage().pixelColor(10, 10), QColor(0xC0, 0x30, 0x30));
        // Every item at the right of the logo, in the bar's order (once the bar is laid out for the
        // window's width).
        const QList<const char*> order{"posLocation",
                                       "salePriceType",
                                       wide ? "closeRegisterButton" : "closeRegisterButtonIcon",
                                       wide ? "salesButton" : "salesButtonIcon",
                                       "addProductButton",
                                       "accountButton"};
        for (const char* name : order) QVERIFY2(test::shown<QWidget>(window, name), name);
        auto inOrder = [&] {
            int x = logo->mapTo(window, QPoint()).x() + logo->width();
            for (const char* name : order) {
                QWidget* w = test::shown<QWidget>(window, name);
                if (!w || w->mapTo(window, QPoint()).x() < x) return false;
                x = w->mapTo(window, QPoint()).x() + w->width();
            }
            return x <= window->width();
        };
        QTRY_VERIFY(inOrder());
        QVERIFY(!test::shown<QWidget>(window, wide ? "closeRegisterButtonIcon" : "closeRegisterButton"));
        QVERIFY(!test::shown<QWidget>(window, wide ? "salesButtonIcon" : "salesButton"));
        if (wide) {
            QCOMPARE(test::shown<QAbstractButton>(window, "closeRegisterButton")->text(), QStringLiteral("Close"));
            QCOMPARE(test::shown<QAbstractButton>(window, "salesButton")->text(), QStringLiteral("Sales"));
        }
        save(window, QStringLiteral("top_bar"));

        // The location picker shows the sale's location; another choice becomes the sale's.
        auto* location = test::shown<CustomDropDownList>(window, "posLocation");
        QCOMPARE(location->comboBox()->currentText(), c->selectedLocation.value().name.value_or(QString()));
        const int calicut = location->comboBox()->findText(QStringLiteral("Calicut Branch"));
        QVERIFY(calicut >= 0);
        location->comboBox()->setCurrentIndex(calicut);
        Q_EMIT location->comboBox()->activated(calicut);
        QTRY_COMPARE(c->selectedLocation.value().id.value_or(QString()), QStringLiteral("l-calicut"));

        // "Sales" opens the sales list; the add-product button the product form.
        QTest::mouseClick(test::shown<QWidget>(window, wide ? "salesButton" : "salesButtonIcon"), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->names().last(), QStringLiteral("/sales"));
        QVERIFY(app.navigator()->back());
        QTRY_VERIFY(test::shown<pos::PosLargeScreenView>(window));
        QTest::mouseClick(test::shown<QWidget>(window, "addProductButton"), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->names().last(), QStringLiteral("/add-product"));
        QVERIFY(app.navigator()->back());
        QTRY_VERIFY(test::shown<pos::PosLargeScreenView>(window));

        // The account menu opens under its button.
        QTest::mouseClick(test::shown<QWidget>(window, "accountButton"), Qt::LeftButton);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QStringList entries;
        for (QAction* a : menu->actions()) entries << a->text();
        QVERIFY2(entries.contains(QStringLiteral("Logout")), qPrintable(entries.join(QLatin1Char(','))));
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());

        // "Close" leaves the sale and asks for the closing balance.
        QTest::mouseClick(test::shown<QWidget>(window, wide ? "closeRegisterButton" : "closeRegisterButtonIcon"),
                          Qt::LeftButton);
        QTRY_VERIFY(test::shown<point_of_sale_kit::CloseDayRegisterView>(window));
        QTRY_VERIFY(!test::shown<pos::PosLargeScreenView>(window));
    }

    // Two lines, Alt+Enter (the default customer is applied), Alt+C: the sale is posted and tops the
    // sales list; then the "Bill To" dialog (found by phone, "Delhi" gives "07", Escape keeps the
    // typing) and the "Payments Entry" view; PNGs of the three dialogs and of the small sheet.
    // Every form that holds unsaved entries asks before it goes, whichever back gesture is used:
    // "No" keeps it, "Yes" leaves it. Rows by gesture; each walks every guarded form.
    void backGesturesAskFirst_data() {
        QTest::addColumn<QString>("gesture");
        for (const char* g : {"Escape", "Alt+Left", "mouse back button", "back arrow"})
            QTest::newRow(g) << QString::fromLatin1(g);
    }
    void backGesturesAskFirst() {
        QFETCH(QString, gesture);
        SignedIn program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        Navigator* nav = app.navigator();
        const QStringList home = nav->names();
        auto question = [&]() -> QWidget* {
            if (!nav->isDialogOnTop()) return nullptr;
            for (QLabel* l : nav->currentWidget()->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == QLatin1String("All unsaved data will be cleared"))
                    return nav->currentWidget();
            return nullptr;
        };
        auto answer = [&](const char* text) {
            for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String(text)) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return true;
                }
            return false;
        };
        auto goBack = [&](QWidget* page) {
            if (gesture == QLatin1String("Escape"))
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
            else if (gesture == QLatin1String("Alt+Left"))
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Left,
                                Qt::AltModifier);
            else if (gesture == QLatin1String("mouse back button"))
                QTest::mouseClick(page, Qt::BackButton, {}, QPoint(page->width() / 2, page->height() / 2));
            else {
                QWidget* arrow = nullptr;
                for (QWidget* w : page->findChildren<QWidget*>())
                    if (w->isVisible() &&
                        (w->objectName() == QLatin1String("backButton") || w->objectName() == QLatin1String("back"))) {
                        arrow = w;
                        break;
                    }
                QVERIFY2(arrow, "no back arrow");
                QTest::mouseClick(arrow, Qt::LeftButton, {}, QPoint(arrow->width() / 2, arrow->height() / 2));
            }
        };
        struct Form {
            QString route;
            int posLayout;  // the touch point of sale's layout; 0 for the other forms
        };
        const QList<Form> forms{{"/pos", 0},
                                {"/pos-v2", 1},
                                {"/pos-v2", 2},
                                {"/pos-v2", 3},
                                {"/add-quotation", 0},
                                {"/add-sales-return", 0},
                                {"/add-purchase", 0},
                                {"/add-purchase-return", 0},
                                {"/add-expense-purchase", 0},
                                {"/add-product", 0},
                                {"/add-day-register", 0},
                                {"/cart", 0}};
        for (const Form& form : forms) {
            const QString label =
                form.route + (form.posLayout ? QStringLiteral(" layout %1").arg(form.posLayout) : QString());
            if (form.posLayout) {
                SettingsModel settings = program.f.state->settingsModel.value();
                if (!settings.posSettings) settings.posSettings.emplace();
                settings.posSettings->posLayout = form.posLayout;
                program.f.state->settingsModel.set(settings);
            }
            auto open = nav->pushNamed(form.route);
            Q_UNUSED(open);
            QTRY_VERIFY2(nav->names().size() == home.size() + 1 && nav->names().last() == form.route &&
                             nav->currentWidget() && nav->currentWidget()->isVisible(),
                         qPrintable(label));
            QWidget* page = nav->currentWidget();
            if (form.route == QLatin1String("/cart")) {
                // An empty cart has nothing to lose: it leaves at once. With a line it asks.
                auto* cart = Registry::instance().find<CartController>();
                QVERIFY(cart);
                while (!cart->cartLines.isEmpty()) cart->removeProduct(0);
                goBack(page);
                QTRY_COMPARE(nav->names(), home);
                QVERIFY(!question());
                auto again = nav->pushNamed(form.route);
                Q_UNUSED(again);
                QTRY_VERIFY(nav->names().last() == form.route && nav->currentWidget() &&
                            nav->currentWidget()->isVisible());
                page = nav->currentWidget();
                ProductModel kettle;
                kettle.id = QStringLiteral("p-kettle");
                kettle.name = QStringLiteral("Kettle");
                ProductVariationModel batch;
                batch.id = QStringLiteral("v-kettle");
                batch.salePriceInc = 100;
                cart->addProductHandler(kettle, batch);
                QCOMPARE(cart->cartLines.size(), 1);
            }
            // "No": the form stays, with its question gone.
            goBack(page);
            QTRY_VERIFY2(question(), qPrintable(label + QStringLiteral(": no question")));
            QVERIFY(answer("No"));
            QTRY_VERIFY2(!nav->isDialogOnTop() && nav->names().last() == form.route, qPrintable(label));
            // "Yes": the form goes.
            goBack(page);
            QTRY_VERIFY2(question(), qPrintable(label + QStringLiteral(": no question the second time")));
            QVERIFY(answer("Yes"));
            QTRY_COMPARE(nav->names(), home);
        }
    }

    // The classic sale opened in a 600-wide window from the start: "Quick Sale" keeps the window 600 wide.
    // A sale of 205 lines: the cashier rings up one more by the keys, and the entry row, where the
    // cursor waits for the next, stays on screen (the grid scrolls to it).
    void entryRowStaysInViewOfALongSale() {
        SignedIn program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        PosController* c = nullptr;
        openPos(app, c);
        if (QTest::currentTestFailed()) return;
        for (int i = 0; i < 205; ++i) {
            ProductModel p;
            p.id = QStringLiteral("p-long-%1").arg(i);
            p.name = QStringLiteral("Item %1").arg(i);
            ProductVariationModel batch;
            batch.id = QStringLiteral("v-long-%1").arg(i);
            batch.salePriceInc = 100 + i;
            batch.mrpInc = 120 + i;
            p.variationLines = QList<ProductVariationModel>{batch};
            c->addProductHandler(p, batch);
            QVERIFY(c->confirmAddProductHandler());
        }
        QCOMPARE(c->itemLines.value().size(), qsizetype(205));
        auto* lines = test::shown<QWidget>(window, "posLines");
        QVERIFY(lines);
        auto* scroll = qobject_cast<QScrollArea*>(lines->parentWidget()->parentWidget());
        QVERIFY(scroll);
        auto inView = [scroll](QWidget* w) {
            return w && w->isVisible() &&
                   scroll->viewport()->rect().contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size()));
        };
        // The cursor where the last add leaves it, then one more line by the keys.
        c->entryLine.focus("skuFocusNode").requestFocus();
        ringUp(window, c, QStringLiteral("SKU-1002"));
        QCOMPARE(c->itemLines.value().size(), qsizetype(206));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "entry_skuController"));
        QWidget* entryRow = test::shown<QLineEdit>(window, "entry_skuController")->parentWidget();
        QTRY_VERIFY(inView(entryRow));
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        saveBoth(window, QStringLiteral("long_sale"));
        QTRY_VERIFY(test::readShown<QLineEdit>(
            window, "entry_skuController", [&](QLineEdit* e) { return inView(e->parentWidget()); }, false));
    }

    // "Quick Sale" read by a user: every caption, the buttons' included, is on screen whole, in a wide
    // window and at 600 px (the window keeps its width); the last button says what it does beside its
    // key.
    void quickSaleReadsWhole_data() { wideAndSmallWindows(); }
    void quickSaleReadsWhole() {
        QFETCH(QSize, size);
        SignedIn program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        PosController* c = nullptr;
        pos::PosPaymentView* quick = nullptr;
        openPosAndQuickSale(app, size, c, quick);
        if (QTest::currentTestFailed()) return;
        QCoreApplication::processEvents();
        save(window, QStringLiteral("quick_sale_whole"));
        const QStringList cut = cutTexts(quick);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        auto* lines = test::shown<QAbstractButton>(quick, "paymentLinesButton");
        QVERIFY(lines);
        QVERIFY2(!lines->icon().isNull(), "the payment-lines button shows no mark of what it does");
        QCOMPARE(lines->text(), QStringLiteral("(Alt+Enter)"));
        QCOMPARE(window->width(), size.width());
    }

    // While a request runs, "Quick Sale" and the screen under it are covered by the veil with the
    // program's icon, which takes the clicks; it goes when the request ends.
    void loadingCoversQuickSale_data() { wideAndSmallWindows(); }
    void loadingCoversQuickSale() {
        QFETCH(QSize, size);
        SignedIn program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        PosController* c = nullptr;
        openPos(app, c, size);
        if (QTest::currentTestFailed()) return;
        auto* screen = test::shown<pos::PosLargeScreenView>(window);
        QVERIFY(screen);
        pos::PosPaymentView* quick = nullptr;
        openQuickSale(window, c, quick);
        if (QTest::currentTestFailed()) return;
        auto veilOf = [](QWidget* page) {
            for (QWidget* w :
                 page->findChildren<QWidget*>(QStringLiteral("saleLoadingOverlay"), Qt::FindDirectChildrenOnly))
                return w;
            return static_cast<QWidget*>(nullptr);
        };
        QWidget* veil = veilOf(quick);
        QVERIFY(veil);
        QVERIFY(veilOf(screen));
        QVERIFY(!veil->isVisible() && !veilOf(screen)->isVisible());

        c->isLoading.set(true);
        QTRY_VERIFY(veil->isVisible());
        QVERIFY(veilOf(screen)->isVisible());
        QCOMPARE(veil->geometry(), quick->rect());
        // What a click on "Cash Sale" reaches is the veil, not the button.
        auto* cash = test::shown<QAbstractButton>(quick, "cashSaleButton");
        QVERIFY(cash);
        const QPoint onCash = cash->mapTo(quick, cash->rect().center());
        QWidget* hit = quick->childAt(onCash);
        QVERIFY2(hit == veil || veil->isAncestorOf(hit),
                 qPrintable(hit ? hit->objectName() : QStringLiteral("nothing")));
        // The veil's spinner turns for as long as the load is held open.
        save(window, QStringLiteral("quick_sale_loading"), Settle::AroundSpinners);

        c->isLoading.set(false);
        QTRY_VERIFY(!veil->isVisible());
        QVERIFY(!veilOf(screen)->isVisible());
        QCOMPARE(quick->childAt(onCash), cash);
    }

    void quickCashSaleTopsTheList() {
        ProgramAuthFixture f;
        test::TempEnv env;
        SharedPref::close();
        installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
        QVERIFY(SharedPref::init());
        auto closePrefs = qScopeGuard([] { SharedPref::close(); });
        installation::setApiBaseUrl(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        signIn(f, app);
        if (QTest::currentTestFailed()) return;
        QVERIFY(SharedPref::writeString(QStringLiteral("defaultCustomer"), QStringLiteral("ac-walkin")));
        QVERIFY(SharedPref::writeString(QStringLiteral("defaultPaymentAccount"), QStringLiteral("a-cash")));
        auto* sales = Registry::instance().findIfRegistered<SalesController>();
        if (!sales) sales = Registry::instance().put<SalesController>(Scope::Session);
        const qsizetype listed = sales->sales.size();
        // The print dialog's own window is tested with the printing screens; here the sale handed to it.
        QStringList printed;

        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos"));
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<pos::PosLargeScreenView>(window));
        auto* c = Registry::instance().find<PosController>();
        c->openPrintDialog = [&printed](const SaleModel& sale) { printed << sale.id.value_or(QString()); };
        QTRY_COMPARE(c->defaultCustomer.value().id.value_or(QString()), QStringLiteral("ac-walkin"));
        c->entryLine.focus("skuFocusNode").requestFocus();
        ringUp(window, c, QStringLiteral("SKU-1002"));
        ringUp(window, c, QStringLiteral("SKU-1007"));
        const double total = c->grandTotal();
        QVERIFY(total > 0);

        // Alt+Enter: no customer chosen, no dialog asked for: the default customer, then "Quick Sale".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
        pos::PosPaymentView* quick = nullptr;
        QTRY_VERIFY((quick = test::shown<pos::PosPaymentView>(window)) != nullptr);
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), QStringLiteral("ac-walkin"));
        QTRY_VERIFY(quick->isAncestorOf(QApplication::focusWidget()));
        save(window, QStringLiteral("quick_sale"));
        // Freight typed in the dialog enters its total at once, as it enters the sale saved.
        auto* freight = test::shown<QLineEdit>(quick, "freight");
        auto* summary = test::shown<QLabel>(quick, "quickSaleSummary");
        QVERIFY(freight && summary);
        freight->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), freight);
        freight->selectAll();
        QTest::keyClicks(freight, QStringLiteral("50"));
        const int places = c->decimalPlaces;
        const QString withFreight = QString::number(total + 50, 'f', places);
        QTRY_COMPARE(summary->text().section(QLatin1Char('\n'), 2), QStringLiteral("Total : ") + withFreight);

        // Alt+C: one cash line of the grand total, posted; the sale tops the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(sales->sales.size() == listed + 1, 10000);
        const SaleModel top = sales->sales.value().first();
        QCOMPARE(top.customer->id.value_or(QString()), QStringLiteral("ac-walkin"));
        QCOMPARE(top.itemLines->size(), qsizetype(2));
        QCOMPARE(QString::number(top.finalTotal.value_or(0), 'f', places), withFreight);
        QCOMPARE(top.paymentLines->first().to->id.value_or(QString()), QStringLiteral("a-cash"));
        QCOMPARE(top.dayRegister->id, f.state->dayRegister.value().id);
        // The screen is gone, the first page stays, and the sale went to the print dialog.
        QTRY_VERIFY(!test::shown<pos::PosLargeScreenView>(window));
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
        QCOMPARE(printed, QStringList{top.id.value_or(QString())});

        // "Bill To" over a new sale: found by phone (a GSTIN: "B2B"), "Delhi" gives "07".
        SettingsModel withGst = f.state->settingsModel.value();
        settings_model::Tax gst = withGst.tax ? *withGst.tax : settings_model::Tax{};
        gst.isGstEnable = true;
        withGst.tax = gst;
        f.state->settingsModel.set(withGst);
        auto again = app.navigator()->pushNamed(QStringLiteral("/pos"));
        Q_UNUSED(again);
        QTRY_VERIFY(test::shown<pos::PosLargeScreenView>(window));
        c = Registry::instance().find<PosController>();
        QCOMPARE(c->itemLines.value().size(), qsizetype(0));
        // With tax on, the screen keeps the keyboard: no part of it opens as a window of its own.
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "saleDate"));
        QCOMPARE(QApplication::activeWindow(), window);
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(top == window || !top->isVisible(), top->metaObject()->className());
        pos::openCustomerDialog(c);
        pos::CustomerDialog* bill = nullptr;
        QTRY_VERIFY((bill = test::shown<pos::CustomerDialog>(window)) != nullptr);
        auto* phone = test::shown<QLineEdit>(bill, "customerPhone");
        QTRY_COMPARE(QApplication::focusWidget(), phone);
        QTest::keyClicks(phone, QStringLiteral("9847000001"));
        QTest::keyClick(phone, Qt::Key_Return);
        QTRY_COMPARE(c->selectedCustomer.value().id.value_or(QString()), QStringLiteral("ac-deepa-traders"));
        QCOMPARE(c->customerTreatment(), QStringLiteral("B2B"));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QComboBox>(bill, "customerTreatment"));
        QCOMPARE(test::shown<QComboBox>(bill, "customerTreatment")->currentText(), QStringLiteral("B2B"));
        // While a search runs the treatment gives way to a spinner.
        c->isLoading.set(true);
        QTRY_VERIFY(test::shown<QWidget>(bill, "customerTreatmentSpinner") &&
                    !test::shown<QComboBox>(bill, "customerTreatment"));
        c->isLoading.set(false);
        QTRY_VERIFY(!test::shown<QWidget>(bill, "customerTreatmentSpinner") &&
                    test::shown<QComboBox>(bill, "customerTreatment"));
        // The country picker offers the countries as typed and moves on to the state picker, whose
        // pick writes the state's code and moves on to Save.
        auto* country = test::shown<accounts_kit::DropDownSearchField>(bill, "customerCountry");
        QVERIFY(country);
        country->completer()->setCompletionPrefix(QStringLiteral("indi"));
        QAbstractItemModel* offered = country->completer()->completionModel();
        QStringList names;
        for (int i = 0; i < offered->rowCount(); ++i) names << offered->index(i, 0).data().toString();
        QVERIFY2(names.contains(QStringLiteral("India")), qPrintable(names.join(QLatin1Char(','))));
        country->take(QStringLiteral("India"));
        QTRY_COMPARE(c->customerCountryController.text.value(), QStringLiteral("India"));
        auto* state = test::shown<accounts_kit::DropDownSearchField>(bill, "customerState");
        QVERIFY(state);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(state->lineEdit()));
        state->take(QStringLiteral("Delhi"));
        QCOMPARE(test::shown<QLineEdit>(bill, "customerStateCode")->text(), QStringLiteral("07"));
        // A divider above the buttons.
        QWidget* divider = test::shown<QWidget>(bill, "billToDivider");
        QVERIFY(divider);
        QVERIFY(divider->mapTo(bill, QPoint()).y() <
                test::shown<QWidget>(bill, "customerSaveButton")->mapTo(bill, QPoint()).y());
        QVERIFY(divider->mapTo(bill, QPoint()).y() > state->mapTo(bill, QPoint()).y());
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QAbstractButton>(bill, "customerSaveButton"));
        save(window, QStringLiteral("bill_to"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!test::shown<pos::CustomerDialog>(window));
        QCOMPARE(c->customerStateController.text.value(), QStringLiteral("Delhi"));
        QCOMPARE(c->customerPhoneController.text.value(), QStringLiteral("9847000001"));

        // "Payments Entry": the customer offered first.
        pos::openPaymentLines(c);
        QTRY_VERIFY(test::shown<pos::SalePaymentLinesView>(window));
        save(window, QStringLiteral("payments_entry"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape, Qt::ShiftModifier);
        QTRY_VERIFY(!test::shown<pos::SalePaymentLinesView>(window));

        // The small window's sheet.
        window->resize(700, 900);
        QTRY_COMPARE(window->size(), QSize(700, 900));
        pos::openCustomerDialog(c);
        QTRY_VERIFY(window->findChild<QWidget*>("customerDialogSmall") &&
                    window->findChild<QWidget*>("customerDialogSmall")->isVisible());
        save(window, QStringLiteral("bill_to_sheet"));
        QVERIFY(app.navigator()->back());
        window->resize(1366, 768);
    }
};

KEMORA_TEST_MAIN(TestPosScreen)
}  // namespace tst_pos_screen
#include "tst_pos_screen.moc"
