// The touch point of sale in a real window on the stand-in: signing in, opening "/pos-v2", a product
// by SKU and one from the searched grid, the purchase cost by Page Down, the grid's columns by width,
// the line editor, the payment screen and "Cash Sale"; the saved sale heads "/sales" and its receipt
// goes to the printers. PNGs at 1366 x 768, 1000 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/customer_dialog.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout3/pos_layout3_view.h"
#include "app/modules/point_of_sale/pos_v2/views/order_options_view.h"
#include "app/modules/point_of_sale/pos_v2/views/payment_view_v2.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_view.h"
#include "app/modules/point_of_sale/pos_v2/views/posv2_search_product_view.h"
#include "app/modules/point_of_sale/pos_v2/widgets/cart_lines_view.h"
#include "app/modules/point_of_sale/pos_v2/widgets/price_edit_dialogue.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/search_picker/picker_core.h"
#include "app/widgets/search_picker/search_picker.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/cut_texts.h"
#include "tests/support/demo_customer.h"
#include "tests/support/picker_choice.h"
#include "tests/support/scripted_scan_source.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_sign_in.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/till_support.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QToolButton>

namespace tst_pos_v2_screen {

using namespace kemora;
using namespace kemora::test;

namespace {

QWidget* tableTile(QWidget* root, const QString& id) {
    for (QWidget* b : root->findChildren<QWidget*>(QStringLiteral("posTable")))
        if (b->isVisible() && b->property("tableId").toString() == id) return b;
    return nullptr;
}

// The caption a button shows: "&&" draws one "&"; a lone "&" would be a shortcut mark, not drawn.
QString shownCaption(QAbstractButton* b) {
    return QKeySequence::mnemonic(b->text()).isEmpty()
               ? QString(b->text()).replace(QStringLiteral("&&"), QStringLiteral("&"))
               : QString();
}

int visibleCount(QWidget* root, const QString& name) {
    int n = 0;
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (w->isVisible()) ++n;
    return n;
}

// Layout 1's small screen: "Search product.." opens the product page; `text` typed there, the entry
// of `productId` is added with its "Add", and the page is left by its back arrow.
void addOnTheSmallPage(QWidget* window, const QString& text, const QString& productId) {
    QTest::mouseClick(test::shown<QPushButton>(window, "searchBar"), Qt::LeftButton);
    pos_v2::Posv2SearchProductView* page = nullptr;
    QTRY_VERIFY((page = test::shown<pos_v2::Posv2SearchProductView>(window)) != nullptr);
    auto* search = test::shown<QLineEdit>(page, "pageSearch");
    QVERIFY(search);
    QTRY_COMPARE(QApplication::focusWidget(), search);
    QTest::keyClicks(search, text);
    QWidget* entry = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            entry = nullptr;
            for (QWidget* e : page->findChildren<QWidget*>(QStringLiteral("productEntry")))
                if (e->isVisible() && e->property("productId").toString() == productId) entry = e;
            return entry != nullptr;
        }(),
        10000);
    auto* add = entry->findChild<QAbstractButton*>(QStringLiteral("addButton"));
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_VERIFY(test::shown<QWidget>(page, "quantityStepper"));
    QTest::mouseClick(test::shown<QAbstractButton>(page, "backButton"), Qt::LeftButton);
    QTRY_VERIFY(!test::shown<pos_v2::Posv2SearchProductView>(window));
}

// Line `row` of the wide cart's drawn lines is laid out and at least partly on show.
bool drawnLineOnShow(pos_v2::V2CartLinesView* cart, int row) {
    if (!cart || !cart->isVisible() || row >= cart->lines()->rowCount()) return false;
    return cart->viewport()->rect().intersects(cart->visualRect(cart->lines()->index(row)));
}

}  // namespace

class TestPosV2Screen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    test::StandinProcess m_catalogue;  // 12,000 more products, started by the first test that needs them

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("pos_v2_") + name); }

    // Signs in on the stand-in and waits for the day register.
    void signIn(MyApp& app, AuthFixture& f) { sale_screens::signInForTheDayOn(app, f, m_standin.base()); }

    // The till on POS layout `layout` (with its product pictures shown or not, when given), as the
    // settings store it.
    static void useLayout(AuthFixture& f, int layout, std::optional<bool> showImages = std::nullopt) {
        SettingsModel settings = f.state->settingsModel.value();
        settings_model::PosSettings pos = settings.posSettings ? *settings.posSettings : settings_model::PosSettings{};
        pos.posLayout = layout;
        settings.posSettings = pos;
        if (showImages) settings.showPosImage = *showImages;
        f.state->settingsModel.set(settings);
    }
    // "Cash Sale" pays into the demo's cash account, as the settings store it.
    static void payCashIntoKochi() {
        QVERIFY(SharedPref::init());
        QVERIFY(SharedPref::writeString(QStringLiteral("defaultPaymentAccount"), QStringLiteral("acc-cash-kochi")));
    }
    // Signed in for the day with "Cash Sale" paying into the demo's cash account.
    void signInPayingCash(MyApp& app, AuthFixture& f) {
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        payCashIntoKochi();
    }
    // "Cash Sale" on the payment screen: the sale is saved, the payment screen closes and the till
    // stays, its cart empty.
    static void cashSale(MyApp& app, pos_v2::PaymentViewV2* payment, PosV2Controller* c) {
        test::ToastRecorder toasts;
        QTest::mouseClick(test::shown<QPushButton>(payment, "cashSaleButton"), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Sale has been saved successfully")),
                                  qPrintable(toasts.messages().join(QLatin1Char('|'))), 10000);
        QTRY_VERIFY(!test::shown<pos_v2::PaymentViewV2>(app.window()));
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/pos-v2"));
        QCOMPARE(c->cartLines.size(), qsizetype(0));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() {
        m_standin.stop();
        m_catalogue.stop();
    }

    // A catalogue of 12,007 products on each layout's wide screen: the first page alone is read, the
    // grid builds only the cards on screen (and half a screen either side), and scrolling to the end
    // reads the pages one by one until the last product shows, and can be added to the cart.
    void bigCatalogueShowsWhatIsOnScreen_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("layout 1") << 1;
        QTest::newRow("layout 2") << 2;
        QTest::newRow("layout 3") << 3;
    }
    void bigCatalogueShowsWhatIsOnScreen() {
        QFETCH(int, layout);
        if (m_catalogue.base().isEmpty())
            QVERIFY(m_catalogue.start({QStringLiteral("--products"), QStringLiteral("12000")}));
        ProgramAuthFixture f;
        MyApp app;
        sale_screens::signInForTheDayOn(app, f, m_catalogue.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        useLayout(f, layout);
        test::resizeTo(window, {1366, 768});
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        QPointer<PosV2Controller> c;
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<PosV2Controller>()) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(
            visibleCount(window, "productCard") > 0 && !c->isLoading.value() && !c->isCategoryLoading.value(), 20000);
        QScrollArea* scroll = test::shown<QScrollArea>(window, layout == 1 ? "productGrid" : "productScroll");
        QVERIFY(scroll);
        save(window, QStringLiteral("big_catalogue_layout%1").arg(layout));

        // A screenful built: the rows of the view and half a view either side (the columns and the
        // cards' height read off the cards), and one page of products read.
        auto cardsBuilt = [window] {
            return int(window->findChildren<QWidget*>(QStringLiteral("productCard")).size());
        };
        QSet<int> columns;
        int tileHeight = 0;
        for (QWidget* card : window->findChildren<QWidget*>(QStringLiteral("productCard"))) {
            columns.insert(card->x());
            tileHeight = std::max(tileHeight, card->height());
        }
        QVERIFY(tileHeight > 0);
        const int bound = int(columns.size()) * (2 * scroll->viewport()->height() / tileHeight + 3);
        QVERIFY2(cardsBuilt() > 0 && cardsBuilt() <= bound,
                 qPrintable(QStringLiteral("%1 cards, bound %2").arg(cardsBuilt()).arg(bound)));
        QVERIFY2(window->findChildren<QWidget*>().size() < 3000,
                 qPrintable(QString::number(window->findChildren<QWidget*>().size())));
        QCOMPARE(c->products.size(), qsizetype(PosV2ProductPanel::kProductPageSize));
        QVERIFY(c->productPanel.hasMoreProducts());

        // Scrolling to the end reads the next pages; the cards built stay a screenful.
        QScrollBar* bar = scroll->verticalScrollBar();
        for (int round = 0; c->productPanel.hasMoreProducts() && round < 200; ++round) {
            const qsizetype held = c->products.size();
            // The user keeps scrolling to the end, which moves as the grid takes its new height. Woken
            // by the program's own events, not a poll: 120 pages a layout.
            QVERIFY(test::waitUntil(
                [&] {
                    bar->setValue(bar->maximum());
                    return c->products.size() > held || !c->productPanel.hasMoreProducts();
                },
                20000));
            QVERIFY(test::waitUntil([&] { return cardsBuilt() <= bound; }));
        }
        QVERIFY(!c->productPanel.hasMoreProducts());
        // The 12,000 added to the demo catalogue's own twelve (tests/standin/demo_catalogue.h).
        constexpr qsizetype kWholeCatalogue = 12000 + 12;
        QCOMPARE(c->products.size(), kWholeCatalogue);
        QSet<QString> ids;
        for (const ProductModel& p : c->products) ids.insert(p.id.value_or(QString()));
        QCOMPARE(ids.size(), kWholeCatalogue);
        QCOMPARE(c->products.value().last().id, std::optional<QString>(QStringLiteral("p-bulk-11999")));
        QWidget* last = nullptr;
        // The scroll range follows the grid's height once the window has laid it out.
        QTRY_VERIFY([&] {
            bar->setValue(bar->maximum());
            last = nullptr;
            for (QWidget* card : window->findChildren<QWidget*>(QStringLiteral("productCard")))
                if (card->isVisible() && card->property("productId") == QStringLiteral("p-bulk-11999")) last = card;
            return last && scroll->viewport()->rect().contains(
                               QRect(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size()));
        }());
        QTRY_VERIFY2(cardsBuilt() <= bound,
                     qPrintable(QStringLiteral("%1 cards, bound %2").arg(cardsBuilt()).arg(bound)));
        save(window, QStringLiteral("big_catalogue_end_layout%1").arg(layout));
        QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(last->width() / 2, last->height() / 2));
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        QVERIFY(c->cartLines.at(0).line.product);
        QCOMPARE(c->cartLines.at(0).line.product->id, std::optional<QString>(QStringLiteral("p-bulk-11999")));
    }

    // Checkout with "Bill To" on: the camera adds a product, Pay opens the dialog, the phone finds the
    // customer on the stand-in, the state picker writes its code, Save leads to the payment screen;
    // "Multi Pay" keys a payment line, "Extra" shows its pickers and takes a picked date.
    void billToAndPaymentTabs() {
        ProgramAuthFixture f;
        MyApp app;
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        SettingsModel settings = f.state->settingsModel.value();
        settings_model::PosSettings pos;
        pos.isCustomerDataDialogueActive = true;
        settings.posSettings = pos;
        settings_model::Tax tax = settings.tax ? *settings.tax : settings_model::Tax{};
        tax.isGstEnable = true;
        settings.tax = tax;
        f.state->settingsModel.set(settings);
        test::resizeTo(window, {1366, 768});
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1LargeView>(window));
        auto* c = Registry::instance().find<PosV2Controller>();
        int scans = 0;
        c->scanCode = [&scans]() -> QCoro::Task<QString> {
            ++scans;
            co_return QStringLiteral("SKU-1002");
        };
        c->pickDateTime = []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("05-01-2026 14:30"); };
        QTRY_VERIFY_WITH_TIMEOUT(visibleCount(window, "productCard") > 0, 10000);

        // The camera button: the code read is looked up as a typed SKU.
        QTest::mouseClick(test::shown<QPushButton>(window, "scanButton"), Qt::LeftButton);
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        QCOMPARE(scans, 1);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::productName), QStringLiteral("Masala Tea 250g"));

        // Pay: "Bill To" first.
        QTest::mouseClick(test::shown<QPushButton>(window, "payButton"), Qt::LeftButton);
        pos_v2::CustomerDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = test::shown<pos_v2::CustomerDialog>(window)) != nullptr);
        QVERIFY(!test::shown<pos_v2::PaymentViewV2>(window));
        auto* phone = test::shown<QLineEdit>(dialog, "customerPhone");
        QTRY_COMPARE(QApplication::focusWidget(), phone);
        auto* type = test::shown<QComboBox>(dialog, "customerTreatment");
        QVERIFY(type);
        // A number nobody has: the keys go to "Name", for a new customer.
        QTest::keyClicks(phone, QStringLiteral("9000000001"));
        QTest::keyClick(phone, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), test::shown<QLineEdit>(dialog, "customerName"), 10000);
        QVERIFY(c->selectedCustomer.value().id.value_or(QString()).isEmpty());
        phone->clear();
        QTest::keyClicks(phone, QStringLiteral("98470a00002"));
        QCOMPARE(phone->text(), QStringLiteral("9847000002"));
        QTest::keyClick(phone, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(c->selectedCustomer.value().id == std::optional<QString>(QStringLiteral("ac-anil")),
                                 10000);
        QTRY_COMPARE(test::shownText<QLineEdit>(dialog, "customerName"), QStringLiteral("Anil Kumar"));
        // Found: the keys go to "B2C/B2B"; a pick there sends them to "Address".
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(type));
        type->setCurrentText(QStringLiteral("B2B"));
        Q_EMIT type->textActivated(QStringLiteral("B2B"));
        QCOMPARE(c->customerTreatment(), QStringLiteral("B2B"));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(dialog, "customerAddress"));
        // "Country" picked: on to "State"; "State" picked: its code, and on to "Pincode".
        auto* country = dialog->findChild<accounts_kit::DropDownSearchField*>(QStringLiteral("customerCountry"));
        auto* state = dialog->findChild<accounts_kit::DropDownSearchField*>(QStringLiteral("customerState"));
        QVERIFY(country && state);
        country->take(QStringLiteral("India"));
        QTRY_COMPARE(QApplication::focusWidget(), state->lineEdit());
        state->take(QStringLiteral("Kerala"));
        QCOMPARE(c->stateCodeController.text.value(), QStringLiteral("32"));
        QTRY_COMPARE(test::shownText<QLineEdit>(dialog, "customerStateCode"), QStringLiteral("32"));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(dialog, "customerPincode"));
        save(window, QStringLiteral("bill_to"));
        QTest::mouseClick(test::shown<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
        pos_v2::PaymentViewV2* payment = nullptr;
        QTRY_VERIFY((payment = test::shown<pos_v2::PaymentViewV2>(window)) != nullptr);
        QTRY_VERIFY(!test::shown<pos_v2::CustomerDialog>(window));

        // A wide window offers "Quick Pay" and "Extra" alone; the body shows any view the index names.
        QVERIFY(test::shown<QPushButton>(payment, "quickPayTab"));
        QVERIFY(test::shown<QPushButton>(payment, "extraTab"));
        QVERIFY(!test::shown<QPushButton>(payment, "multiPayTab"));
        QVERIFY(!test::shown<QPushButton>(payment, "orderModeTab"));
        // "Multi Pay": 50 keyed, then an account takes it.
        c->paymentViewIndex.set(1);
        QWidget* multi = nullptr;
        QTRY_VERIFY((multi = test::shown<QWidget>(payment, "multiPayView")) != nullptr);
        QTest::mouseClick(test::shown<QPushButton>(multi, "key_5"), Qt::LeftButton);
        QTest::mouseClick(test::shown<QPushButton>(multi, "key_0"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QPushButton>(multi, "paymentChoice"));
        QPushButton* account = nullptr;
        for (QPushButton* b : multi->findChildren<QPushButton*>(QStringLiteral("paymentChoice")))
            if (b->isVisible() && b->property("accountName").toString() != QLatin1String("Advance Balance"))
                account = b;
        QVERIFY(account);
        QTest::mouseClick(account, Qt::LeftButton);
        QTRY_COMPARE(c->paymentLines.size(), qsizetype(1));
        QCOMPARE(c->paymentLines.at(0).amount, std::optional<double>(50));
        QTRY_COMPARE(visibleCount(multi, "paymentLine_0"), 1);
        save(window, QStringLiteral("multi_pay"));

        // "Extra": its pickers show the chosen customer; the date comes from the picker.
        QTest::mouseClick(test::shown<QPushButton>(payment, "extraTab"), Qt::LeftButton);
        QWidget* extra = nullptr;
        QTRY_VERIFY((extra = test::shown<QWidget>(payment, "extraPaymentView")) != nullptr);
        QVERIFY(test::shown<QWidget>(extra, "extraProject"));
        QTRY_COMPARE(test::shownText<QLineEdit>(test::shown<QWidget>(extra, "extraCustomer"), {}),
                     QStringLiteral("Anil Kumar"));
        QTest::mouseClick(test::shown<QPushButton>(extra, "saleDateField"), Qt::LeftButton);
        QTRY_COMPARE(c->saleDateController.text.value(), QStringLiteral("05-01-2026 14:30"));
        QTRY_COMPARE(test::shownText<QPushButton>(extra, "saleDateField"), QStringLiteral("05-01-2026 14:30"));
        save(window, QStringLiteral("extra"));
        app.navigator()->back();
        QTRY_VERIFY(!test::shown<pos_v2::PaymentViewV2>(window));

        // The small window: "Bill To" as a sheet; Cancel changes nothing.
        test::resizeTo(window, {700, 900});
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1MobileView>(window));
        int direct = 0;
        c->showCustomerDialog([&direct] { ++direct; }, true);
        QTRY_VERIFY((dialog = test::shown<pos_v2::CustomerDialog>(window)) != nullptr);
        // The program's sheet: its drag handle above "Bill To", a rule under it.
        QVERIFY(test::shown<QWidget>(app.navigator()->currentWidget(), "dragHandle"));
        QVERIFY(test::shown<QFrame>(dialog, "billToDivider"));
        save(window, QStringLiteral("bill_to"));
        QTest::mouseClick(test::shown<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<pos_v2::CustomerDialog>(window));
        QCOMPARE(direct, 0);
        c->showCustomerDialog([&direct] { ++direct; }, true);
        QTRY_VERIFY((dialog = test::shown<pos_v2::CustomerDialog>(window)) != nullptr);
        QTest::mouseClick(test::shown<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
        QTRY_COMPARE(direct, 1);
        QVERIFY(!test::shown<pos_v2::PaymentViewV2>(window));
    }

    // The touch sale opened in a 600-wide window from the start: Pay pushes the payment page, on each
    // tab, and the window stays 600 wide.
    void smallPaymentPageInASmallWindow() {
        ProgramAuthFixture f;
        MyApp app;
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        test::resizeTo(window, {600, 900});
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1MobileView>(window));
        auto* c = Registry::instance().find<PosV2Controller>();
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), 10000);
        const ProductModel tea = test::till::productAt(QStringLiteral("p-tea"), QStringLiteral("Masala Tea 250g"),
                                                       QStringLiteral("v-tea"), 100);
        c->addProductHandler(tea, tea.variationLines->first());
        QTest::mouseClick(test::shown<QPushButton>(window, "payButton"), Qt::LeftButton);
        pos_v2::PaymentViewV2* payment = nullptr;
        QTRY_VERIFY((payment = test::shown<pos_v2::PaymentViewV2>(window)) != nullptr);
        for (const char* tab : {"quickPayTab", "multiPayTab", "extraTab"}) {
            QTest::mouseClick(test::shown<QPushButton>(payment, tab), Qt::LeftButton);
            QCoreApplication::processEvents();
            save(window, QStringLiteral("payment_") + QString::fromLatin1(tab));
            QVERIFY2(window->width() == 600,
                     qPrintable(QStringLiteral("%1: %2 wide").arg(QString::fromLatin1(tab)).arg(window->width())));
        }
    }

    // "Multi Pay" read by a user: every account choice and every other text of the tab is on screen
    // whole, in a wide window and at 600 px.
    void multiPayReadsWhole_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("600x900") << QSize(600, 900);
    }
    void multiPayReadsWhole() {
        QFETCH(QSize, size);
        ProgramAuthFixture f;
        MyApp app;
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        test::resizeTo(window, size);
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        auto* c = Registry::instance().find<PosV2Controller>();
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), 10000);
        c->paymentViewIndex.set(1);
        c->openPaymentScreen();
        QWidget* multi = nullptr;
        QTRY_VERIFY((multi = test::shown<QWidget>(window, "multiPayView")) != nullptr);
        // The accounts of the location, "Advance Balance" first.
        QTRY_VERIFY(visibleCount(multi, "paymentChoice") >= 4);
        QCoreApplication::processEvents();
        save(window, QStringLiteral("multi_pay_whole"));
        const QStringList cut = cutTexts(multi);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        QCOMPARE(window->width(), size.width());
    }

    // An order taken at the counter: "Order Mode" on, a table from layout 1's picker, the save-order
    // dialog's staff field; the payment screen's order tab opens its options on "Table". On a small
    // window the switch opens the payment screen on that tab: a group tile opens (the other closes), a
    // tap adds a second table, "Staff" and "Customer" fill the order, "KOT" saves it on the stand-in
    // with both tables and prints its ticket.
    void orderOptionsEndToEnd() {
        ProgramAuthFixture f;
        MyApp app;
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        test::resizeTo(window, {1366, 768});
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1LargeView>(window));
        auto* c = Registry::instance().find<PosV2Controller>();
        QList<OrderModel> kots;
        c->printKotOf = [&kots](const OrderModel& o) { kots << o; };
        QVERIFY(!test::shown<QWidget>(window, "tablePicker"));
        QCOMPARE(test::shown<QLabel>(window, "cartTitle")->text(), QStringLiteral("Invoice Items"));
        QTest::mouseClick(test::shown<CustomToggleButton>(window, "orderModeSwitch")->switchControl(), Qt::LeftButton);
        QTRY_VERIFY(c->isOrderMode.value());
        PickerCore* picker = nullptr;
        QTRY_VERIFY((picker = test::shown<PickerCore>(window, "tablePicker")) != nullptr);
        QTRY_COMPARE(test::shownText<QLabel>(window, "cartTitle"), QStringLiteral("Order Items"));
        auto* tables = Registry::instance().find<TablesController>();
        QTRY_VERIFY_WITH_TIMEOUT(tables->tables.size() == 6, 10000);
        QVERIFY(test::pickFirstOffer(picker, QStringLiteral("T1")));
        QTRY_COMPARE(c->tableController.text.value(), QStringLiteral("T1"));
        QTRY_COMPARE(picker->lineEdit()->text(), QStringLiteral("T1"));
        QCOMPARE(c->order.table->size(), 1);
        // The customer picker beside it searches the accounts.
        auto* customerPicker = test::shown<PickerCore>(window, "cartCustomer");
        QVERIFY(customerPicker);
        customerPicker->lineEdit()->setFocus();
        QTest::keyClicks(customerPicker->lineEdit(), QStringLiteral("Biju"));
        QTRY_VERIFY_WITH_TIMEOUT(customerPicker->optionCount() >= 1, 10000);
        customerPicker->choose(0);
        QTRY_COMPARE(c->selectedCustomer.value().id, std::optional<QString>(QStringLiteral("ac-biju")));
        QCOMPARE(customerPicker->lineEdit()->text(), QStringLiteral("Biju Menon"));
        auto* sku = test::shown<QLineEdit>(window, "skuField");
        QTest::mouseClick(sku, Qt::LeftButton);
        QTest::keyClicks(sku, QStringLiteral("SKU-1002"));
        QTest::keyClick(sku, Qt::Key_Return);
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        save(window, QStringLiteral("order_table_picker"));

        // The save-order dialog names the service staff.
        QTest::mouseClick(test::shown<QPushButton>(window, "orderButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<pos_v2::SaveOrderDialogueView>(window));
        QVERIFY(test::shown<PickerCore>(window, "serviceStaffPicker"));
        QCOMPARE(shownCaption(test::shown<QPushButton>(window, "orderBill")), QStringLiteral("Save & Print Bill"));
        QCOMPARE(shownCaption(test::shown<QPushButton>(window, "orderKotBill")), QStringLiteral("KOT & Print Bill"));
        {
            // The chosen order type and the four options stand on the primary colour; another type on
            // its pale tint. A press on "Delivery" moves the fill there.
            auto ground = [](QWidget* w) { return w->grab().toImage().pixelColor(6, w->height() / 2); };
            const QColor primary = ThemeHelper::primaryColor();
            auto near = [](const QColor& a, const QColor& b) {
                return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) +
                           qAbs(a.alpha() - b.alpha()) <
                       30;
            };
            QList<QPushButton*> types;
            for (QPushButton* b : window->findChildren<QPushButton*>(QStringLiteral("dialogOrderType")))
                if (b->isVisible()) types << b;
            QCOMPARE(types.size(), 3);
            QVERIFY(near(ground(types.at(0)), primary));  // "Dine In", the order's type
            QVERIFY(!near(ground(types.at(1)), primary));
            QVERIFY(near(ground(test::shown<QPushButton>(window, "orderKot")), primary));
            QTest::mouseClick(types.at(1), Qt::LeftButton);
            QTRY_COMPARE(c->orderType.value(), QStringLiteral("Delivery"));
            QTRY_VERIFY(near(ground(types.at(1)), primary) && !near(ground(types.at(0)), primary));
            types.at(0)->click();
            QTRY_COMPARE(c->orderType.value(), QStringLiteral("Dine In"));
        }
        save(window, QStringLiteral("save_order"));
        app.navigator()->back();
        QTRY_VERIFY(!test::shown<pos_v2::SaveOrderDialogueView>(window));

        // Checkout in order mode: the payment screen has the order tab; the options open on "Table".
        QTest::mouseClick(test::shown<QPushButton>(window, "payButton"), Qt::LeftButton);
        pos_v2::PaymentViewV2* payment = nullptr;
        QTRY_VERIFY((payment = test::shown<pos_v2::PaymentViewV2>(window)) != nullptr);
        c->paymentViewIndex.set(3);
        pos_v2::OrderOptionsView* options = nullptr;
        QTRY_VERIFY((options = test::shown<pos_v2::OrderOptionsView>(payment)) != nullptr);
        QCOMPARE(options->selectedTab(), 0);
        QVERIFY(test::shown<pos_v2::TableView>(options));
        QTRY_COMPARE(visibleCount(options, "tableGroup_0") + visibleCount(options, "tableGroup_1") +
                         visibleCount(options, "tableGroup_2"),
                     2);
        save(window, QStringLiteral("order_options"));
        app.navigator()->back();
        QTRY_VERIFY(!test::shown<pos_v2::PaymentViewV2>(window));

        // The small window: the switch sets the payment screen's tab with the mode.
        test::resizeTo(window, {700, 900});
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1MobileView>(window));
        QTest::mouseClick(test::shown<CustomToggleButtonV2>(window, "orderModeSwitch")->switchControl(),
                          Qt::LeftButton);
        QTRY_VERIFY(!c->isOrderMode.value());
        QCOMPARE(c->paymentViewIndex.value(), 0);
        QTRY_VERIFY(test::shown<CustomToggleButtonV2>(window, "orderModeSwitch"));
        QTest::mouseClick(test::shown<CustomToggleButtonV2>(window, "orderModeSwitch")->switchControl(),
                          Qt::LeftButton);
        QTRY_VERIFY(c->isOrderMode.value());
        QCOMPARE(c->paymentViewIndex.value(), 3);
        QTRY_VERIFY(test::shown<QPushButton>(window, "payButton"));
        QTest::mouseClick(test::shown<QPushButton>(window, "payButton"), Qt::LeftButton);
        QTRY_VERIFY((options = test::shown<pos_v2::OrderOptionsView>(window)) != nullptr);
        QCOMPARE(options->selectedTab(), 0);
        QVERIFY(test::shown<QWidget>(window, "orderModeView"));
        QCOMPARE(shownCaption(test::shown<QPushButton>(window, "orderBill")), QStringLiteral("Save & Bill"));
        QCOMPARE(shownCaption(test::shown<QPushButton>(window, "orderKotBill")), QStringLiteral("KOT & Bill"));

        // Opening a group closes the other; a tap on a table adds it and the panel redraws it filled.
        auto* hall = test::shown<CustomExpansionTile>(options, "tableGroup_0");
        auto* patio = test::shown<CustomExpansionTile>(options, "tableGroup_1");
        QVERIFY(hall && patio && !hall->isExpanded() && !patio->isExpanded());
        QCOMPARE(test::shown<QLabel>(hall->header(), {})->text(), QStringLiteral("Hall"));
        QVERIFY(test::shown<QLabel>(hall->header(), {})->font().weight() >= QFont::DemiBold);  // the group's name
        QTest::mouseClick(patio->header(), Qt::LeftButton);
        QTRY_VERIFY(patio->isExpanded());
        QTRY_VERIFY(tableTile(options, "t-3"));
        QTest::mouseClick(hall->header(), Qt::LeftButton);
        QTRY_VERIFY(hall->isExpanded() && !patio->isExpanded());
        QCOMPARE(c->tableGroupTileControllers.value(), (QList<bool>{true, false}));
        QTRY_VERIFY(tableTile(options, "t-1") && tableTile(options, "t-1")->property("selected").toBool());
        QVERIFY(!tableTile(options, "t-2")->property("selected").toBool());
        QTest::mouseClick(tableTile(options, "t-2"), Qt::LeftButton);
        QTRY_VERIFY(tableTile(options, "t-2") && tableTile(options, "t-2")->property("selected").toBool());
        QVERIFY(test::shown<CustomExpansionTile>(options, "tableGroup_0")->isExpanded());
        QCOMPARE(c->tableController.text.value(), QStringLiteral("T1"));
        save(window, QStringLiteral("order_options"));

        // "Staff": a user of the business.
        QTest::mouseClick(test::shown<QPushButton>(options, "staffTab"), Qt::LeftButton);
        QCOMPARE(options->selectedTab(), 2);
        PickerCore* staff = nullptr;
        QTRY_VERIFY((staff = test::shown<PickerCore>(options, "staffPicker")) != nullptr);
        auto* users = Registry::instance().find<UsersController>();
        QTRY_VERIFY_WITH_TIMEOUT(users->users.size() >= 4, 10000);
        QVERIFY(test::pickFirstOffer(staff, QStringLiteral("Ravi")));
        QTRY_COMPARE(c->selectedStaff.value().id, std::optional<QString>(QStringLiteral("u-ravi")));
        save(window, QStringLiteral("order_staff"));

        // "Customer": found by phone on the stand-in.
        QTest::mouseClick(test::shown<QPushButton>(options, "customerTab"), Qt::LeftButton);
        QLineEdit* phone = nullptr;
        QTRY_VERIFY((phone = test::shown<QLineEdit>(options, "customerPhone")) != nullptr);
        // It shows the phone of the customer chosen at the counter; another number replaces it.
        QCOMPARE(phone->text(), QStringLiteral("9447011122"));
        QTest::mouseClick(phone, Qt::LeftButton);
        phone->selectAll();
        QTest::keyClicks(phone, QStringLiteral("98470a00002"));
        QCOMPARE(phone->text(), QStringLiteral("9847000002"));
        QTest::keyClick(phone, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(c->selectedCustomer.value().id == std::optional<QString>(QStringLiteral("ac-anil")),
                                 10000);
        QTRY_COMPARE(test::shownText<QLineEdit>(options, "customerName"), QStringLiteral("Anil Kumar"));
        save(window, QStringLiteral("order_customer"));

        // "KOT": the order is saved with both tables and the staff member, and its ticket printed.
        test::ToastRecorder toasts;
        QTest::mouseClick(test::shown<QPushButton>(window, "orderKot"), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Order has been saved successfully")),
                                  qPrintable(toasts.messages().join(QLatin1Char('|'))), 10000);
        QTRY_COMPARE(kots.size(), 1);
        QVERIFY(kots.first().id.value_or(QString()).startsWith(QStringLiteral("o-pos-")));
        QStringList ids;
        for (const TableModel& t : kots.first().table.value_or(QList<TableModel>{})) ids << t.id.value_or(QString());
        QCOMPARE(ids, (QStringList{"t-1", "t-2"}));
        QVERIFY(kots.first().staff && kots.first().customer);
        QCOMPARE(kots.first().staff->id, std::optional<QString>(QStringLiteral("u-ravi")));
        QCOMPARE(kots.first().customer->id, std::optional<QString>(QStringLiteral("ac-anil")));
        QTRY_COMPARE(c->cartLines.size(), qsizetype(0));

        // The dark theme: the screen opened again is drawn in its colours.
        app.navigator()->back();
        QTRY_VERIFY(!test::shown<pos_v2::PaymentViewV2>(window));
        if (getThemeStatus()) f.state->toggleDarkMode();
        auto light = qScopeGuard([&f] {
            if (!getThemeStatus()) f.state->toggleDarkMode();
        });
        QTRY_VERIFY(test::shown<QPushButton>(window, "searchBar"));
        addOnTheSmallPage(window, QStringLiteral("Masala"), QStringLiteral("p-tea"));
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        QTest::mouseClick(test::shown<QPushButton>(window, "payButton"), Qt::LeftButton);
        QTRY_VERIFY((options = test::shown<pos_v2::OrderOptionsView>(window)) != nullptr);
        QCOMPARE(options->selectedTab(), 0);
        QTRY_VERIFY(test::shown<CustomExpansionTile>(options, "tableGroup_0"));
        QTest::mouseClick(test::shown<CustomExpansionTile>(options, "tableGroup_0")->header(), Qt::LeftButton);
        QTRY_VERIFY(tableTile(options, "t-1"));
        save(window, QStringLiteral("order_options_dark"));
    }

    // Layout 1 as a cashier meets it: the wide screen's logo, "Categories", product tiles, "Drafts",
    // account menu, cart header and totals, "Save Bill"; the keypad's back-space pressed on the screen
    // and the payment lines' "Clear All"; then the small screen's "Add Sale", its search bar and plus
    // opening the product page, with its category, details and stepper.
    void layoutOneElements() {
        ProgramAuthFixture f;
        MyApp app;
        signInPayingCash(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        auto forget = qScopeGuard([] { SharedPref::remove(QStringLiteral("defaultPaymentAccount")); });
        test::resizeTo(window, {1366, 768});
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1LargeView>(window));
        auto* c = Registry::instance().find<PosV2Controller>();
        QTRY_VERIFY_WITH_TIMEOUT(visibleCount(window, "productCard") > 0 && !c->isCategoryLoading.value() &&
                                     visibleCount(window, "categoryRow") > 0,
                                 10000);
        QVERIFY(test::shown<QWidget>(window, "businessLogo"));
        QCOMPARE(test::shownText<QLabel>(window, "categoriesHeading"), QStringLiteral("Categories"));
        QVERIFY(test::shown<QWidget>(window, "accountButton"));
        QVERIFY(test::shown<QWidget>(window, "productListItemTile"));
        QCOMPARE(test::shownText<QLabel>(window, "cartCaption"), QStringLiteral("Check Out"));
        QCOMPARE(test::shownText<QLabel>(window, "discountTitle"), QStringLiteral("Discount:"));
        QCOMPARE(test::shownText<QLabel>(window, "totalTitle"), QStringLiteral("Total:"));
        QCOMPARE(test::shownText<QPushButton>(window, "payButton"), QStringLiteral("Save Bill"));
        QVERIFY(!test::shown<QPushButton>(window, "scanButton")->icon().isNull());
        // A tap on a product's tile puts it in the cart; the picker's text stays. The cells are square.
        QWidget* card = test::shown<QWidget>(window, "productCard");
        QTRY_VERIFY2(qAbs(card->width() - card->height()) <= 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(card->width()).arg(card->height())));
        const QString cardProduct = card->property("productId").toString();
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, card->height() / 2));
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        QCOMPARE(c->cartLines.at(0).line.product->id.value_or(QString()), cardProduct);
        QTRY_COMPARE(test::shownText<QLabel>(window, "grandTotalValue"),
                     QStringLiteral("₹") + QString::number(c->grandTotal(), 'g', 15) +
                         (QString::number(c->grandTotal(), 'g', 15).contains('.') ? QString() : QStringLiteral(".0")));
        save(window, QStringLiteral("layout1_wide"));
        // The medium window: "Total:" with the amount beside it and the green discount chip, which opens
        // the discount dialog.
        test::resizeTo(window, {1000, 768});
        QPushButton* chip = nullptr;
        QTRY_VERIFY((chip = test::shown<QPushButton>(window, "discountChip")) != nullptr);
        QVERIFY(!test::shown<QLabel>(window, "discountTitle"));
        QCOMPARE(chip->text(), QStringLiteral("0.0"));
        QVERIFY(!chip->icon().isNull());
        QCOMPARE(test::shownText<QLabel>(window, "grandTotalValue"),
                 test::shownText<QLabel>(window, "grandTotalValue").left(1) + QString::number(c->grandTotal(), 'f', 1));
        QTest::mouseClick(chip, Qt::LeftButton);
        QTRY_VERIFY(app.navigator()->isDialogOnTop());
        {
            // "Apply Discount": the kinds, the titled "Discount" field, 500 wide.
            QWidget* dialogue = nullptr;
            QTRY_VERIFY((dialogue = test::shown<QWidget>(window, "discountDialogue")) != nullptr);
            QCOMPARE(dialogue->width(), 500);
            QStringList titles;
            for (const QLabel* l : dialogue->findChildren<QLabel*>()) titles << l->text();
            QVERIFY(titles.contains(QStringLiteral("Apply Discount")) && titles.contains(QStringLiteral("Discount")));
        }
        save(window, QStringLiteral("layout1_medium_discount"));
        app.navigator()->back();
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        test::resizeTo(window, {1366, 768});
        QTRY_VERIFY(!test::shown<QPushButton>(window, "discountChip"));
        QVERIFY(test::shown<QLabel>(window, "discountTitle"));
        // Another category: its products are asked for.
        QList<QPushButton*> rows;
        for (QPushButton* b : window->findChildren<QPushButton*>(QStringLiteral("categoryRow")))
            if (b->isVisible()) rows << b;
        QVERIFY(rows.size() > 1);
        QTest::mouseClick(rows.at(1), Qt::LeftButton);
        QTRY_COMPARE(c->selectedCategoryIndex.value(), 1);
        // The chosen entry ends 55 high on the primary colour, the one before it back at 45.
        auto rowAt = [window](int index) -> QPushButton* {
            for (QPushButton* b : window->findChildren<QPushButton*>(QStringLiteral("categoryRow")))
                if (b->isVisible() && b->property("categoryIndex").toInt() == index) return b;
            return nullptr;
        };
        QTRY_VERIFY(rowAt(1) && rowAt(1)->height() == 55 && rowAt(0) && rowAt(0)->height() == 45);
        QTRY_VERIFY(rowAt(1)->styleSheet().contains(QStringLiteral("#1565c0")) &&
                    !rowAt(0)->styleSheet().contains(QStringLiteral("#1565c0")));
        // "Drafts" opens the drafts list over the till.
        QTest::mouseClick(test::shown<QPushButton>(window, "draftsButton"), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/draft-sales"));
        app.navigator()->back();
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/pos-v2"));

        // The payment screen: back-space pressed on the screen, tapped and held.
        c->handleCustomerSelecion(test::anilKumar());
        QTest::mouseClick(test::shown<QPushButton>(window, "payButton"), Qt::LeftButton);
        pos_v2::PaymentViewV2* payment = nullptr;
        QTRY_VERIFY((payment = test::shown<pos_v2::PaymentViewV2>(window)) != nullptr);
        QVERIFY(test::shown<QWidget>(payment, "addCustomerButton"));
        QVERIFY(!test::shown<QPushButton>(payment, "multiPayTab"));
        // "Amount Received" takes the keys as the screen opens.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(test::shown<QLineEdit>(payment, "amountField")));
        // A press on the tab's ground, outside any field, takes the focus away.
        QWidget* quick = test::shown<QWidget>(payment, "quickPayLargeView");
        QVERIFY(quick && quick->childAt(4, 4) == nullptr);
        QTest::mouseClick(quick, Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY(QApplication::focusWidget() != test::shown<QLineEdit>(payment, "amountField"));
        QPushButton* back = test::shown<QPushButton>(payment, "key_back");
        QVERIFY(back && !back->icon().isNull() && back->text().isEmpty());
        QVERIFY(back->styleSheet().contains(QStringLiteral("#ef6c00")));
        for (const char* key : {"key_1", "key_2", "key_3"})
            QTest::mouseClick(test::shown<QPushButton>(payment, key), Qt::LeftButton);
        QCOMPARE(c->amountController.text.value(), QStringLiteral("123"));
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(c->amountController.text.value(), QStringLiteral("12"));
        QElapsedTimer held;
        held.start();
        QTest::mousePress(back, Qt::LeftButton);
        QTRY_VERIFY(held.elapsed() >= 650);
        QTest::mouseRelease(back, Qt::LeftButton);
        QCOMPARE(c->amountController.text.value(), QStringLiteral("0"));
        // Two lines paid, then "Clear All" takes both off.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(test::shown<QPushButton>(payment, "key_5"), Qt::LeftButton);
            QPushButton* account = nullptr;
            for (QPushButton* b : payment->findChildren<QPushButton*>(QStringLiteral("paymentChoice")))
                if (b->isVisible() && b->property("accountName").toString() != QLatin1String("Advance Balance"))
                    account = b;
            QVERIFY(account && !account->icon().isNull());
            QTest::mouseClick(account, Qt::LeftButton);
        }
        QTRY_COMPARE(c->paymentLines.size(), qsizetype(2));
        save(window, QStringLiteral("layout1_payment"));
        QTest::mouseClick(test::shown<QAbstractButton>(payment, "clearPaymentLines"), Qt::LeftButton);
        QTRY_COMPARE(c->paymentLines.size(), qsizetype(0));
        app.navigator()->back();
        QTRY_VERIFY(!test::shown<pos_v2::PaymentViewV2>(window));

        // The small screen.
        test::resizeTo(window, {700, 900});
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1MobileView>(window));
        QCOMPARE(test::shownText<QLabel>(window, "screenTitle"), QStringLiteral("Add Sale"));
        QCOMPARE(test::shownText<QPushButton>(window, "searchBar"), QStringLiteral("Search product.."));
        QCOMPARE(test::shownText<QPushButton>(window, "payButton"), QStringLiteral("Save"));
        QCOMPARE(test::shownText<QLabel>(window, "cartTotals"),
                 QStringLiteral("₹") + QString::number(c->grandTotal(), 'f', 2));
        QTRY_COMPARE(visibleCount(window, "cartLine_0"), 1);
        save(window, QStringLiteral("layout1_small"));
        QTest::mouseClick(test::shown<QPushButton>(window, "addProductFab"), Qt::LeftButton);
        pos_v2::Posv2SearchProductView* page = nullptr;
        QTRY_VERIFY((page = test::shown<pos_v2::Posv2SearchProductView>(window)) != nullptr);
        auto* category = test::shown<QComboBox>(page, "categoryDropDown");
        QVERIFY(category && category->count() > 1);
        QVERIFY(test::shown<QWidget>(page, "createNewItem"));
        QVERIFY(test::shown<QWidget>(page, "pageBottomBar"));
        QTest::keyClicks(test::shown<QLineEdit>(page, "pageSearch"), QStringLiteral("Mug"));
        QWidget* entry = nullptr;
        auto mugEntry = [page] {
            for (QWidget* e : page->findChildren<QWidget*>(QStringLiteral("productEntry")))
                if (e->isVisible() && e->property("productId").toString() == QStringLiteral("p-mug")) return e;
            return static_cast<QWidget*>(nullptr);
        };
        QTRY_VERIFY_WITH_TIMEOUT((entry = mugEntry()) != nullptr, 10000);
        QVERIFY(test::shownText<QLabel>(entry, "productEntrySku").startsWith(QStringLiteral("SKU : ")));
        QVERIFY(test::shownText<QLabel>(entry, "productEntryStock").startsWith(QStringLiteral("Stock: ")));
        QVERIFY(test::shownText<QPushButton>(entry, "productDetailHead").startsWith(QStringLiteral("₹ ")));
        QVERIFY(!test::shown<QWidget>(page, "productDetails"));
        QTest::mouseClick(test::shown<QPushButton>(entry, "productDetailHead"), Qt::LeftButton);
        QTRY_VERIFY(c->isProductDetailExpanded.value());
        QTRY_VERIFY(test::shown<QWidget>(page, "productDetails"));
        QTRY_VERIFY((entry = mugEntry()) != nullptr);
        QTest::mouseClick(entry->findChild<QAbstractButton*>(QStringLiteral("addButton")), Qt::LeftButton);
        QTRY_COMPARE(c->cartLines.size(), qsizetype(2));
        QLineEdit* qty = nullptr;
        QTRY_VERIFY((qty = test::shown<QLineEdit>(page, "stepperQuantity")) != nullptr);
        QCOMPARE(qty->text(), QStringLiteral("1.0"));
        QTest::mouseClick(test::shown<QAbstractButton>(page, "plusButton"), Qt::LeftButton);
        QTRY_COMPARE(c->cart.lineInput(1, &PosV2LineInputs::quantity), QStringLiteral("2.0"));
        // The bottom bar: the quantity at the left, the total at the right.
        QTRY_COMPARE(test::shownText<QLabel>(page, "pageBottomQty"),
                     QString::number(c->cart.qtyTotal(), 'f', 2) + QStringLiteral(" Qty"));
        QLabel* barTotal = test::shown<QLabel>(page, "pageBottomTotal");
        QVERIFY(barTotal && barTotal->text().endsWith(QString::number(c->grandTotal(), 'f', 2)));
        QVERIFY(barTotal->mapTo(page, QPoint(0, 0)).x() >
                test::shown<QLabel>(page, "pageBottomQty")->mapTo(page, QPoint(0, 0)).x());
        save(window, QStringLiteral("layout1_product_page"));
        // The category drop-down loads that category and empties the search.
        const int other = category->currentIndex() == 0 ? 1 : 0;
        category->setCurrentIndex(other);
        Q_EMIT category->activated(other);
        QTRY_COMPARE(c->selectedCategoryIndex.value(), other);
        QCOMPARE(c->productSearchController.text.value(), QString());
        test::resizeTo(window, {1366, 768});
        QTRY_VERIFY(test::shown<pos_v2::Posv2SearchProductView>(window));
        save(window, QStringLiteral("layout1_product_page_wide"));
        app.navigator()->back();
        QTRY_VERIFY(!test::shown<pos_v2::Posv2SearchProductView>(window));
    }

    void cashSaleEndToEnd() {
        ProgramAuthFixture f;
        MyApp app;
        signInPayingCash(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        auto forget = qScopeGuard([] { SharedPref::remove(QStringLiteral("defaultPaymentAccount")); });

        // The receipt of the saved sale goes to the printers (the program's own hook, watched).
        test::resizeTo(window, {1366, 768});
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        pos_v2::PosLayout1LargeView* screen = nullptr;
        QTRY_VERIFY((screen = test::shown<pos_v2::PosLayout1LargeView>(window)) != nullptr);
        auto* c = Registry::instance().find<PosV2Controller>();
        QVERIFY(c);
        QList<SaleModel> printed;
        c->printSale = [&printed, print = c->printSale](const SaleModel& s) {
            printed << s;
            if (print) print(s);
        };
        QTRY_VERIFY_WITH_TIMEOUT(visibleCount(window, "productCard") > 0, 10000);

        // A product by SKU.
        auto* sku = test::shown<QLineEdit>(window, "skuField");
        QTest::mouseClick(sku, Qt::LeftButton);
        QTest::keyClicks(sku, QStringLiteral("SKU-1002"));
        QTest::keyClick(sku, Qt::Key_Return);
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::productName), QStringLiteral("Masala Tea 250g"));
        QTRY_VERIFY(sku->text().isEmpty());
        // A product from "Search Product", the product picker: the chosen match goes into the cart.
        auto* picker = dynamic_cast<SearchPicker<ProductModel>*>(test::shown<QWidget>(window, "productSearch"));
        QVERIFY(picker);
        QLineEdit* search = picker->lineEdit();
        QTest::mouseClick(search, Qt::LeftButton);
        QTest::keyClicks(search, QStringLiteral("Rice"));
        QTRY_VERIFY_WITH_TIMEOUT(
            picker->isPopupOpen() && !picker->options().isEmpty() &&
                picker->options().first().name.value_or(QString()).contains(QStringLiteral("Rice")),
            10000);
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_COMPARE(c->cartLines.size(), qsizetype(2));
        QVERIFY(c->cart.lineInput(1, &PosV2LineInputs::productName).contains(QStringLiteral("Rice")));
        QTRY_VERIFY(search->text().isEmpty());
        pos_v2::V2CartLinesView* cart = screen->cartView();
        QTRY_VERIFY(drawnLineOnShow(cart, 1));
        // The grid keeps 4 columns at 1366.
        QCOMPARE(pos_v2::productGridColumns(window->width()), 4);

        // Page Down shows the purchase cost on the lines, and hides it again.
        screen->setFocus();
        const int plainHeight = cart->visualRect(cart->lines()->index(0)).height();
        auto costShown = [cart, plainHeight] {
            const QModelIndex first = cart->lines()->index(0);
            return !first.data(pos_v2::V2CartLinesModel::PurchaseCostRole).toString().isEmpty() &&
                   cart->visualRect(first).height() > plainHeight;
        };
        QTest::keyClick(screen, Qt::Key_PageDown);
        QTRY_VERIFY(costShown());
        save(window, QStringLiteral("cart"));
        QTest::keyClick(screen, Qt::Key_PageDown);
        QTRY_VERIFY(cart->lines()->index(0).data(pos_v2::V2CartLinesModel::PurchaseCostRole).toString().isEmpty() &&
                    cart->visualRect(cart->lines()->index(0)).height() == plainHeight);

        // A long cart shows its end.
        for (int i = 0; i < 14; ++i) {
            const ProductModel extra =
                test::till::productAt(QStringLiteral("p-extra-%1").arg(i), QStringLiteral("Extra %1").arg(i),
                                      QStringLiteral("v-extra-%1").arg(i), 10);
            c->addProductHandler(extra, extra.variationLines->first());
        }
        QTRY_VERIFY(drawnLineOnShow(cart, 15));
        QTRY_VERIFY(cart->verticalScrollBar()->maximum() > 0 &&
                    cart->verticalScrollBar()->value() == cart->verticalScrollBar()->maximum());
        save(window, QStringLiteral("long_cart"));
        for (int i = 0; i < 14; ++i) c->cart.removeProduct(2);
        QTRY_COMPARE(cart->lines()->rowCount(), 2);
        QTRY_VERIFY(!drawnLineOnShow(cart, 2) && drawnLineOnShow(cart, 0));

        // The line editor: the quantity of the tea becomes 2; closing it recomputes the line.
        QTest::mouseClick(cart->viewport(), Qt::LeftButton, {},
                          cart->visualRect(cart->lines()->index(0)).topLeft() + QPoint(60, 10));
        pos_v2::PriceEditDialogue* editor = nullptr;
        QTRY_VERIFY((editor = test::shown<pos_v2::PriceEditDialogue>(window)) != nullptr);
        save(window, QStringLiteral("line_editor"));
        auto* qty = test::shown<QLineEdit>(editor, "quantityField");
        qty->selectAll();
        QTest::keyClicks(qty, QStringLiteral("2"));
        QTest::mouseClick(test::shown<QPushButton>(editor, "doneButton"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<pos_v2::PriceEditDialogue>(window));
        QTRY_COMPARE(c->cart.lineInput(0, &PosV2LineInputs::quantity), QStringLiteral("2"));
        const double lineTotal = c->cart.lineInput(0, &PosV2LineInputs::unitPrice).toDouble() * 2;
        QTRY_COMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal).toDouble(), lineTotal);

        // Smaller windows: three columns from 768, the small layout below.
        test::resizeTo(window, {1000, 768});
        QCOMPARE(pos_v2::productGridColumns(window->width()), 3);
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1LargeView>(window));
        save(window, QStringLiteral("cart"));
        test::resizeTo(window, {700, 900});
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1MobileView>(window));
        QTRY_COMPARE(visibleCount(window, "cartLine_1"), 1);
        save(window, QStringLiteral("cart"));
        // The small product page: what the search found, added by its "Add".
        addOnTheSmallPage(window, QStringLiteral("Mug"), QStringLiteral("p-mug"));
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(c->cartLines.size(), qsizetype(3));
        QVERIFY(c->cart.lineInput(2, &PosV2LineInputs::productName).contains(QStringLiteral("Mug")));
        // The search text goes with the page.
        QCOMPARE(c->productSearchController.text.value(), QString());
        c->cart.removeProduct(2);
        test::resizeTo(window, {1366, 768});
        QTRY_VERIFY(test::shown<pos_v2::PosLayout1LargeView>(window));

        // The customer, then checkout.
        c->handleCustomerSelecion(test::anilKumar());
        const double total = c->grandTotal();
        QTest::mouseClick(test::shown<QPushButton>(window, "payButton"), Qt::LeftButton);
        pos_v2::PaymentViewV2* payment = nullptr;
        QTRY_VERIFY((payment = test::shown<pos_v2::PaymentViewV2>(window)) != nullptr);
        QTRY_VERIFY(test::shown<QLabel>(payment, "grandTotal"));
        QCOMPARE(test::shown<QLabel>(payment, "grandTotal")->text(), QString::number(total, 'f', 2));
        save(window, QStringLiteral("payment"));
        // The save closes the payment screen only.
        cashSale(app, payment, c);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().id.has_value());
        QCOMPARE(printed.first().finalTotal, std::optional<double>(total));
        const QString invoice = printed.first().invoiceNo.value_or(QString());
        QVERIFY(!invoice.isEmpty());

        // The sale heads the sales list.
        auto sales = app.navigator()->pushNamed(QStringLiteral("/sales"));
        Q_UNUSED(sales);
        SalesController* list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((list = Registry::instance().findIfRegistered<SalesController>()) &&
                                     !list->isLoading.value() && !list->sales.isEmpty() &&
                                     list->sales.at(0).invoiceNo == std::optional<QString>(invoice),
                                 10000);
    }

    // Layout 2 on a wide window: a card adds its product, order mode's proceed opens the order step,
    // and "Save & Bill" sends the order and the sale while the screen stays, its controller alive.
    // PNGs of the cart, the order step, the medium and small views and the product page.
    void layoutTwoOrderStep() {
        ProgramAuthFixture f;
        MyApp app;
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        useLayout(f, 2);
        test::resizeTo(window, {1366, 768});
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        pos_v2::PosLayout2LargeScreenView* screen = nullptr;
        QTRY_VERIFY((screen = test::shown<pos_v2::PosLayout2LargeScreenView>(window)) != nullptr);
        QCOMPARE(screen->productGridColumns(), 4);
        QPointer<PosV2Controller> c = Registry::instance().find<PosV2Controller>();
        QTRY_VERIFY_WITH_TIMEOUT(visibleCount(window, "productCard") > 0 && !c->isLoading.value(), 10000);
        QTRY_VERIFY(visibleCount(window, "categoryRow") > 0);
        QWidget* card = test::shown<pos_v2::ProductCard>(window);
        QTest::mouseClick(card, Qt::LeftButton);
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        QTRY_VERIFY(test::shown<pos_v2::CartItemTile>(window));
        save(window, QStringLiteral("layout2_cart"));
        // A category chosen: its entry ends 55 high on the primary colour, the one before it back at 45;
        // then the first again.
        auto rowAt = [window](int index) -> QPushButton* {
            for (QPushButton* b : window->findChildren<QPushButton*>(QStringLiteral("categoryRow")))
                if (b->isVisible() && b->property("categoryIndex").toInt() == index) return b;
            return nullptr;
        };
        QTRY_VERIFY(rowAt(0) && rowAt(1));
        QTest::mouseClick(rowAt(1), Qt::LeftButton);
        QTRY_VERIFY(rowAt(1) && rowAt(1)->height() == 55 && rowAt(0) && rowAt(0)->height() == 45);
        QTRY_VERIFY(rowAt(1)->styleSheet().contains(QStringLiteral("#1565c0")));
        QTRY_VERIFY_WITH_TIMEOUT(!c->isCategoryLoading.value(), 10000);
        QTest::mouseClick(rowAt(0), Qt::LeftButton);
        QTRY_VERIFY(rowAt(0) && rowAt(0)->height() == 55 && rowAt(1) && rowAt(1)->height() == 45);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isCategoryLoading.value() && visibleCount(window, "productCard") > 0, 10000);

        c->handleCustomerSelecion(test::anilKumar());
        c->isOrderMode.set(true);
        QTest::mouseClick(test::shown<QPushButton>(window, "proceedButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, "orderStep"));
        QCOMPARE(visibleCount(window, "orderTypeButton"), 3);
        save(window, QStringLiteral("layout2_order_step"));
        test::ToastRecorder toasts;
        QTest::mouseClick(test::shown<QPushButton>(window, "orderSaveBill"), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Sale has been saved successfully")),
                                  qPrintable(toasts.messages().join(QLatin1Char('|'))), 10000);
        QVERIFY(toasts.messages().contains(QStringLiteral("Order has been saved successfully")));
        // Billed, the cart reset, the screen and its controller still there.
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/pos-v2"));
        QVERIFY(c);
        QCOMPARE(Registry::instance().findIfRegistered<PosV2Controller>(), c.data());
        QCOMPARE(c->cartLines.size(), qsizetype(0));
        QVERIFY(test::shown<pos_v2::PosLayout2LargeScreenView>(window));

        test::resizeTo(window, {1000, 768});
        QTRY_VERIFY((screen = test::shown<pos_v2::PosLayout2LargeScreenView>(window)) &&
                    screen->productGridColumns() == 3);
        // The bar's product picker keeps to the height of the buttons beside it.
        QVERIFY(test::shown<QWidget>(screen, "productSearch") && test::shown<QPushButton>(screen, "scanButton"));
        QVERIFY(test::shown<QWidget>(screen, "productSearch")->height() <=
                test::shown<QPushButton>(screen, "scanButton")->height());
        save(window, QStringLiteral("layout2_medium"));
        test::resizeTo(window, {700, 900});
        QTRY_VERIFY(test::shown<pos_v2::PosLayout2SmallScreenView>(window));
        c->isOrderMode.set(false);
        QTest::mouseClick(test::shown<QPushButton>(window, "searchBar"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<pos_v2::Posv2SearchProductViewL2>(window));
        QTRY_VERIFY(test::shown<QWidget>(window, "productRow"));
        QTest::mouseClick(test::shown<QPushButton>(test::shown<QWidget>(window, "productRow"), "addButton"),
                          Qt::LeftButton);
        QTRY_VERIFY(test::shown<QPushButton>(window, "pageBottomBar"));
        save(window, QStringLiteral("layout2_search_page"));
        test::resizeTo(window, {1366, 768});
        save(window, QStringLiteral("layout2_search_page"));
        QTest::mouseClick(test::shown<QPushButton>(window, "pageBottomBar"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<pos_v2::Posv2SearchProductViewL2>(window));
        QCOMPARE(c->cartLines.size(), qsizetype(1));
        test::resizeTo(window, {700, 900});
        QTRY_VERIFY(test::shown<pos_v2::PosLayout2SmallScreenView>(window));
        QTRY_VERIFY(test::shown<QWidget>(window, "cartLine_0"));
        save(window, QStringLiteral("layout2_small"));
    }

    // Layout 3 on a narrow window: add from stock, a customer typed in "Bill To" becomes a new
    // account, "Collect Payment", "Cash Sale". The camera page over the "Add more" sheet keeps the
    // sheet; "Add from stock" closes it first. PNGs of the bill page, the pages and the camera page.
    void layoutThreeEndToEnd() {
        ProgramAuthFixture f;
        MyApp app;
        signInPayingCash(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        auto forget = qScopeGuard([] {
            SharedPref::remove(QStringLiteral("defaultPaymentAccount"));
            setBarcodeScanSourceFactory({});
        });
        setBarcodeScanSourceFactory([] { return std::unique_ptr<BarcodeScanSource>(new test::ScriptedScanSource); });
        useLayout(f, 3, true);

        test::resizeTo(window, {1366, 768});
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        QTRY_VERIFY(test::shown<pos_v2::PosLayout3LargeScreenView>(window));
        auto* c = Registry::instance().find<PosV2Controller>();
        QTRY_VERIFY_WITH_TIMEOUT(visibleCount(window, "productCard") > 0 && visibleCount(window, "categoryRow") > 0,
                                 10000);
        save(window, QStringLiteral("layout3_large"));

        test::resizeTo(window, {700, 900});
        QTRY_VERIFY(test::shown<pos_v2::PosLayout3SmallScreenView>(window));
        QTRY_VERIFY(test::shown<QWidget>(window, "addFromStock"));
        // Each tile: its icon over its text.
        for (const char* name : {"scanToAdd", "addFromStock"}) {
            QWidget* tile = test::shown<QWidget>(window, name);
            QLabel* picture = test::shown<QLabel>(tile, "tileIcon");
            QLabel* caption = test::shown<QLabel>(tile, "tileText");
            QVERIFY2(picture && caption && !picture->pixmap().isNull(), name);
            QVERIFY2(picture->geometry().bottom() <= caption->geometry().top(), name);
        }
        save(window, QStringLiteral("layout3_bill_empty"));
        QTest::mouseClick(test::shown<QPushButton>(window, "addFromStock"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<pos_v2::Posv2ProductCategoryViewL3>(window));
        QTRY_VERIFY(visibleCount(window, "categoryRow") > 1);
        for (QPushButton* b : window->findChildren<QPushButton*>(QStringLiteral("categoryRow")))
            if (b->isVisible() && b->property("categoryIndex").toInt() == 1) QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE(c->selectedCategoryIndex.value(), 1);
        QTRY_VERIFY(!c->isCategoryLoading.value() && test::shown<QWidget>(window, "productRow"));
        QTest::mouseClick(test::shown<QPushButton>(test::shown<QWidget>(window, "productRow"), "addButton"),
                          Qt::LeftButton);
        QTRY_COMPARE(c->cartLines.size(), qsizetype(1));
        QTRY_VERIFY(test::shown<QWidget>(window, "quantityStepper"));
        save(window, QStringLiteral("layout3_category_page"));
        // The disabled field's clear icon opens the search page as the rest of the box does.
        QPushButton* box = test::shown<QPushButton>(window, "searchBox");
        QLabel* boxClear = test::shown<QLabel>(box, "searchBoxClear");
        QVERIFY(boxClear && !boxClear->pixmap().isNull());
        QTest::mouseClick(box, Qt::LeftButton, {}, boxClear->geometry().center());
        QTRY_VERIFY(test::shown<pos_v2::Posv2SearchProductViewL3>(window));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "pageSearch"));
        QVERIFY(!test::shown<QLineEdit>(window, "pageSearch")->actions().isEmpty());  // its search icon
        QTRY_VERIFY(test::shown<QWidget>(window, "productRow"));
        save(window, QStringLiteral("layout3_search_page"));
        QTest::mouseClick(test::shown<QPushButton>(test::shown<pos_v2::Posv2SearchProductViewL3>(window), "backButton"),
                          Qt::LeftButton);
        QTRY_VERIFY(!test::shown<pos_v2::Posv2SearchProductViewL3>(window));
        QTest::mouseClick(test::shown<QPushButton>(window, "continueButton"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<pos_v2::Posv2ProductCategoryViewL3>(window));
        QTRY_COMPARE(test::shownText<QLabel>(window, "productsCount"), QStringLiteral("(1)"));
        QVERIFY(c->productSearchController.text.value().isEmpty());

        // "Add more": the camera over the sheet keeps it; "Add from stock" closes it first.
        QTest::mouseClick(test::shown<QPushButton>(window, "addMoreButton"), Qt::LeftButton);
        QTRY_VERIFY(app.navigator()->isDialogOnTop() &&
                    test::shown<QPushButton>(app.navigator()->currentWidget(), "scanToAdd"));
        QWidget* sheet = app.navigator()->currentWidget();
        QTest::mouseClick(test::shown<QPushButton>(sheet, "scanToAdd"), Qt::LeftButton);
        pos_v2::ScanView* scan = nullptr;
        QTRY_VERIFY((scan = test::shown<pos_v2::ScanView>(window)) != nullptr);
        auto* source = static_cast<test::ScriptedScanSource*>(scan->source());
        QVERIFY(source);
        // A code read while a lookup or search of the screen still runs is dropped, as on the device:
        // the code is shown to the camera once the screen is idle.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value(), 15000);
        source->scan(QStringLiteral("SKU-1003"));
        // The scanned code is looked up on the stand-in: a loaded machine may take a while.
        QTRY_COMPARE_WITH_TIMEOUT(c->cartLines.size(), qsizetype(2), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && test::shown<QWidget>(scan, "cartLine_1"), 15000);
        save(window, QStringLiteral("layout3_scan"));
        test::resizeTo(window, {1366, 768});
        save(window, QStringLiteral("layout3_scan"));
        test::resizeTo(window, {700, 900});
        QTest::mouseClick(test::shown<QPushButton>(scan, "backButton"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<pos_v2::ScanView>(window));
        QTRY_VERIFY(app.navigator()->isDialogOnTop() &&
                    test::shown<QPushButton>(app.navigator()->currentWidget(), "addFromStock"));
        const int depth = app.navigator()->depth();
        QTest::mouseClick(test::shown<QPushButton>(app.navigator()->currentWidget(), "addFromStock"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<pos_v2::Posv2ProductCategoryViewL3>(window));
        QCOMPARE(app.navigator()->depth(), depth);
        QVERIFY(!app.navigator()->isDialogOnTop());
        test::resizeTo(window, {1366, 768});
        save(window, QStringLiteral("layout3_category_page"));
        test::resizeTo(window, {700, 900});
        QTest::mouseClick(test::shown<QPushButton>(window, "continueButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<pos_v2::PosLayout3SmallScreenView>(window) &&
                    !test::shown<pos_v2::Posv2ProductCategoryViewL3>(window));

        // The customer: typed in "Bill To", made an account on Save.
        QTest::mouseClick(test::shown<QPushButton>(window, "addCustomerBox"), Qt::LeftButton);
        pos_v2::CustomerDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = test::shown<pos_v2::CustomerDialog>(window)) != nullptr);
        QTest::keyClicks(test::shown<QLineEdit>(dialog, "customerPhone"), QStringLiteral("9812345678"));
        QTest::keyClicks(test::shown<QLineEdit>(dialog, "customerName"), QStringLiteral("Lekha Menon"));
        save(window, QStringLiteral("layout3_bill_to"));
        test::ToastRecorder said;
        QTest::mouseClick(test::shown<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(!c->selectedCustomer.value().id.value_or(QString()).isEmpty(),
                                  qPrintable(said.messages().join(QLatin1Char('|'))), 10000);
        QCOMPARE(c->selectedCustomer.value().name.value_or(QString()), QStringLiteral("Lekha Menon"));
        QTRY_COMPARE(test::shownText<QLabel>(window, "customerName"), QStringLiteral("Lekha Menon"));
        QVERIFY(!c->isLoading.value());
        save(window, QStringLiteral("layout3_bill"));

        // "Collect Payment", then "Cash Sale".
        const double total = c->grandTotal();
        QTest::mouseClick(test::shown<QPushButton>(window, "collectPayment"), Qt::LeftButton);
        pos_v2::PaymentViewV2* payment = nullptr;
        QTRY_VERIFY((payment = test::shown<pos_v2::PaymentViewV2>(window)) != nullptr);
        cashSale(app, payment, c);
        if (QTest::currentTestFailed()) return;
        QVERIFY(total > 0);
        QTRY_COMPARE(test::shownText<QLabel>(window, "paymentCount"), QStringLiteral("Total(0)"));
    }
};

KEMORA_TEST_MAIN(TestPosV2Screen)
}  // namespace tst_pos_v2_screen
#include "tst_pos_v2_screen.moc"
