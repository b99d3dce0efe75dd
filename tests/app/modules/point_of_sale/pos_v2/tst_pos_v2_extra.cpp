// The "Extra" tab of the touch point of sale's payment screen in a real window, wide and small: the
// controls each layout has, and Enter in an emptied "Discount" writing "0.0", refreshing the totals
// and closing the payment screen. The line editor: a dialog in a wide window, a bottom sheet in a
// small one. PNGs at 1366 x 768 and 600 x 900.
#include "app/data/models/user_role_model.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/payment_view_v2.h"
#include "app/modules/point_of_sale/pos_v2/widgets/price_edit_dialogue.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/users_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/search_picker/search_picker.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/till_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace tst_pos_v2_extra {

using kemora::pos_v2::PaymentViewV2;

using namespace kemora;
using test::ScriptedAnswer;

class TestPosV2Extra : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;

    PosV2Controller* pos() {
        Registry& r = Registry::instance();
        r.lazyPut<PosV2Controller>([] {
            auto* c = new PosV2Controller;
            c->openingArguments = QVariantList{};
            return c;
        });
        auto* c = r.find<PosV2Controller>();
        if (!test::waitUntil([c] { return !c->isLoading.value(); }))
            qWarning("the first product search was not answered");
        return c;
    }

private Q_SLOTS:
    void init() {
        server = std::make_unique<test::TestServer>();
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        session->selectedLocation.set(here);
        UserModel admin;
        admin.id = QStringLiteral("u-1");
        admin.admin = true;
        session->user.set(admin);
        SettingsModel s = session->settingsModel.value();
        settings_model::Tax tax;
        tax.isGstEnable = true;
        s.tax = tax;
        session->settingsModel.set(s);
        session->decimal.set(2);
        DayRegisterModel day;
        day.id = QStringLiteral("r-open");
        session->dayRegister.set(day);
    }
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // The line editor opened on a cart line: wide, the 400-wide dialog under its title band; small,
    // the sheet across the window's foot, "Qty", MRP focused, the summary following the typed price,
    // no arrow steps. Both: the dividers before the discount and the note, a click outside ignored;
    // "Done" recomputes the line either way.
    void lineEditorBySize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("1366x768") << QSize(1366, 768) << false;
        QTest::newRow("600x900") << QSize(600, 900) << true;
    }
    void lineEditorBySize() {
        QFETCH(QSize, size);
        QFETCH(bool, sheet);
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Cart"), size));
        host.host()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.host()));
        PosV2Controller* c = pos();
        ProductModel tea = test::till::productAt(QStringLiteral("p-tea"), QStringLiteral("Masala Tea 250g"),
                                                 QStringLiteral("v-tea"), 100);
        tea.variationLines->first().mrpInc = 120;
        c->addProductHandler(tea, tea.variationLines->first());
        QCOMPARE(c->cartLines.size(), qsizetype(1));
        const QString priceBefore = c->cart.lineInput(0, &PosV2LineInputs::unitPrice);

        bool closed = false;
        QCoro::connect(pos_v2::openPriceEditor(c, 0), host.nav(), [&closed] { closed = true; });
        pos_v2::PriceEditDialogue* editor = nullptr;
        QTRY_VERIFY((editor = test::shown<pos_v2::PriceEditDialogue>(host.host(), {})) != nullptr);
        QCOMPARE(editor->objectName(), sheet ? QStringLiteral("priceEditSheet") : QStringLiteral("priceEditDialogue"));
        QCoreApplication::processEvents();
        const QRect onHost(editor->mapTo(host.host(), QPoint(0, 0)), editor->size());
        if (sheet) {
            QCOMPARE(onHost.width(), size.width());
            QCOMPARE(onHost.bottom(), size.height() - 1);
        } else {
            QCOMPARE(onHost.width(), 400);
        }
        QCOMPARE(host.host()->width(), size.width());
        QStringList titles;
        for (QLabel* l : editor->findChildren<QLabel*>()) titles << l->text();
        QVERIFY(titles.contains(sheet ? QStringLiteral("Qty") : QStringLiteral("Quantity")));
        QVERIFY(!titles.contains(sheet ? QStringLiteral("Quantity") : QStringLiteral("Qty")));
        auto* mrp = test::shown<QLineEdit>(editor, QStringLiteral("mrpField"));
        auto* price = test::shown<QLineEdit>(editor, QStringLiteral("salePriceField"));
        QVERIFY(mrp && price);
        QTRY_COMPARE(QApplication::focusWidget(), sheet ? mrp : price);
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() + QStringLiteral("/pos_v2_line_editor_") +
                          QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()) +
                          QStringLiteral(".png")));

        // Arrow Down steps on in the dialog only.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(),
                 sheet ? static_cast<QWidget*>(mrp) : test::shown<QLineEdit>(editor, QStringLiteral("quantityField")));

        // A new price: the sheet's summary follows it at once, the dialog's on the next discount change.
        price->setFocus();
        price->selectAll();
        QTest::keyClicks(price, QStringLiteral("80"));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::unitPrice), QStringLiteral("80"));
        QCOMPARE(test::shown<QLabel>(editor, QStringLiteral("summaryBefore"))->text(),
                 sheet ? QStringLiteral("80") : priceBefore);

        // "Price After :" is a plain number: a whole one keeps ".0".
        QCOMPARE(test::shown<QLabel>(editor, QStringLiteral("summaryAfter"))->text(),
                 sheet ? QStringLiteral("80.0") : QStringLiteral("100.0"));
        for (const char* divider : {"discountDivider", "noteDivider"})
            QVERIFY2(test::shown<QFrame>(editor, divider), divider);
        QCOMPARE(test::shown<QLabel>(editor, QStringLiteral("editorTitle"))->text(), QStringLiteral("Masala Tea 250g"));
        QCOMPARE(test::shown<QLabel>(editor, QStringLiteral("editorTitle"))->styleSheet().contains("background"),
                 !sheet);
        // A click on the veil around leaves the sheet and the dialog open.
        QTest::mouseClick(editor->parentWidget(), Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        QVERIFY(!closed);
        QVERIFY(test::shown<pos_v2::PriceEditDialogue>(host.host(), {}));
        auto* qty = test::shown<QLineEdit>(editor, QStringLiteral("quantityField"));
        qty->selectAll();
        QTest::keyClicks(qty, QStringLiteral("3"));
        QTest::mouseClick(test::shown<QPushButton>(editor, QStringLiteral("doneButton")), Qt::LeftButton);
        QTRY_VERIFY(closed);
        QVERIFY(!test::shown<pos_v2::PriceEditDialogue>(host.host(), {}));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal).toDouble(), 240.0);
        host.close();
    }

    // The payment page opened in a 600-wide window, on each tab, with and without an order being
    // taken (its fourth tab): the window stays 600 wide.
    void smallPaymentPageKeepsTheWindowWidth_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("orderMode");
        QTest::newRow("quick pay") << 0 << false;
        QTest::newRow("multi pay") << 1 << false;
        QTest::newRow("extra") << 2 << false;
        QTest::newRow("order mode, quick pay") << 0 << true;
        QTest::newRow("order mode, order tab") << 3 << true;
    }
    void smallPaymentPageKeepsTheWindowWidth() {
        QFETCH(int, tab);
        QFETCH(bool, orderMode);
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Cart"), QSize(600, 900)));
        PosV2Controller* c = pos();
        c->isOrderMode.set(orderMode);
        c->paymentViewIndex.set(tab);
        host.nav()->push([c] { return new PaymentViewV2(c); });
        PaymentViewV2* page = nullptr;
        QTRY_VERIFY((page = test::shown<PaymentViewV2>(host.host(), {})) != nullptr);
        QCoreApplication::processEvents();
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() + QStringLiteral("/pos_v2_payment_tab%1%2_600x900.png")
                                                      .arg(tab)
                                                      .arg(orderMode ? QStringLiteral("_order") : QString())));
        QVERIFY2(page->minimumSizeHint().width() <= 600, qPrintable(QString::number(page->minimumSizeHint().width())));
        QCOMPARE(host.host()->width(), 600);
        QCOMPARE(page->width(), 600);
        host.close();
    }

    // Quick pay's "Sale Person", wide and small: there only while the sales-person switch is on, it
    // offers the users not blocked ("Select Sale Person"), and a pick puts the user on the sale.
    void quickPaySalePerson_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("on");
        QTest::newRow("wide, on") << QSize(1366, 768) << true;
        QTest::newRow("wide, off") << QSize(1366, 768) << false;
        QTest::newRow("small, on") << QSize(600, 900) << true;
        QTest::newRow("small, off") << QSize(600, 900) << false;
    }
    void quickPaySalePerson() {
        QFETCH(QSize, size);
        QFETCH(bool, on);
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<UsersController>();
        auto* users = r.find<UsersController>();
        // Its own load (answered empty here) first, then the business's users.
        QVERIFY(test::waitUntil([users] { return !users->loading.value(); }));
        auto user = [](const char* id, const char* name, std::optional<bool> blocked) {
            UserModel u;
            u.id = QString::fromLatin1(id);
            u.name = QString::fromLatin1(name);
            u.isBlocked = blocked;
            return u;
        };
        users->users.assign({user("u-1", "Ravi", false), user("u-2", "Blocked Bina", true),
                             user("u-3", "Unflagged Uma", std::nullopt), user("u-4", "Meera", false)});
        const bool was = session->isPOSSalesPersonEnabled.value();
        session->isPOSSalesPersonEnabled.set(on);
        auto restore = qScopeGuard([this, was] { session->isPOSSalesPersonEnabled.set(was); });
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Cart"), size));
        PosV2Controller* c = pos();
        c->paymentViewIndex.set(0);
        host.nav()->push([c] { return new PaymentViewV2(c); });
        QTRY_VERIFY(test::shown<QWidget>(host.host(), QStringLiteral("amountInputSection")));
        auto* picker = host.host()->findChild<SearchPicker<UserModel>*>(QStringLiteral("quickSalePerson"));
        QCOMPARE(picker != nullptr && picker->isVisible(), on);
        if (!on) return;
        QCOMPARE(picker->lineEdit()->placeholderText(), QStringLiteral("Select Sale Person"));
        // Every name holds an "a": only the blocked and the unflagged are left out.
        QTest::mouseClick(picker->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("a"));
        auto offered = [picker] {
            QStringList names;
            for (const UserModel& u : picker->options()) names << u.name.value_or(QString());
            return names;
        };
        QTRY_COMPARE(offered(), (QStringList{"Ravi", "Meera"}));
        picker->choose(1);
        QCOMPARE(c->selectedStaff.value().id, std::optional<QString>(QStringLiteral("u-4")));
    }

    void enterInAnEmptyDiscount_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wide");
        QTest::newRow("1366x768") << QSize(1366, 768) << true;
        QTest::newRow("600x900") << QSize(600, 900) << false;
    }
    void enterInAnEmptyDiscount() {
        QFETCH(QSize, size);
        QFETCH(bool, wide);
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Cart"), size));
        host.host()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.host()));
        PosV2Controller* c = pos();
        c->paymentViewIndex.set(2);
        c->discountController.setText(QStringLiteral("15"));
        host.nav()->push([c] { return new PaymentViewV2(c); });
        QTRY_VERIFY(test::shown<QWidget>(host.host(), QStringLiteral("extraPaymentView")));
        QWidget* extra = test::shown<QWidget>(host.host(), QStringLiteral("extraPaymentView"));

        // What each layout has: the small one leads with the discount, has "Staff" always, and no
        // "Cancel" or e-way bill.
        QCOMPARE(test::shown<QLineEdit>(extra, QStringLiteral("eWayBillField")) != nullptr, wide);
        QCOMPARE(test::shown<QPushButton>(extra, QStringLiteral("cancelButton")) != nullptr, wide);
        QCOMPARE(test::shown<QWidget>(extra, QStringLiteral("extraSalePerson")) != nullptr, !wide);
        QVERIFY(test::shown<QWidget>(extra, QStringLiteral("extraProject")));
        QVERIFY(test::shown<QWidget>(extra, QStringLiteral("extraCustomer")));
        // "GST" follows the treatment however it changes; empty, it shows its hint "Tax Type".
        auto* gst = test::shown<QComboBox>(extra, QStringLiteral("gstType"));
        QVERIFY(gst);
        QCOMPARE(gst->placeholderText(), QStringLiteral("Tax Type"));
        c->gstType.set(QStringLiteral("IGST"));
        QCOMPARE(gst->currentText(), QStringLiteral("IGST"));
        c->gstType.set(QStringLiteral("LGST"));
        QCOMPARE(gst->currentText(), QStringLiteral("LGST"));
        QTest::keyClick(gst, Qt::Key_Down);
        QCOMPARE(c->gstType.value(), QStringLiteral("IGST"));
        QVERIFY(test::shown<QPushButton>(extra, QStringLiteral("saveButton")));
        auto* discount = test::shown<QLineEdit>(extra, QStringLiteral("extraDiscountField"));
        QVERIFY(discount);
        if (!wide) {
            QWidget* box = test::shown<QWidget>(extra, QStringLiteral("extraDiscountBox"));
            QVERIFY(box);
            QVERIFY(box->mapTo(extra, QPoint(0, 0)).y() <
                    test::shown<QWidget>(extra, QStringLiteral("extraProject"))->mapTo(extra, QPoint(0, 0)).y());
            QVERIFY2(host.host()->width() == size.width(), "the small panel keeps the window's width");
        }
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() + QStringLiteral("/pos_v2_extra_") + QString::number(size.width()) +
                          QLatin1Char('x') + QString::number(size.height()) + QStringLiteral(".png")));

        // The field emptied, then Enter: "0.0", the totals read again, the payment screen closed.
        int refreshes = 0;
        QObject counter;
        c->refreshTrigger.subscribe(&counter, [&refreshes] { ++refreshes; });
        discount->setFocus();
        discount->selectAll();
        QTest::keyClick(discount, Qt::Key_Backspace);
        QCOMPARE(c->discountController.text.value(), QString());
        QCOMPARE(refreshes, 0);  // emptying refreshes nothing
        QTest::keyClick(discount, Qt::Key_Return);
        QCOMPARE(c->discountController.text.value(), QStringLiteral("0.0"));
        QCOMPARE(refreshes, 1);
        QTRY_VERIFY(!test::shown<PaymentViewV2>(host.host(), {}));
        host.close();
    }
};

KEMORA_TEST_MAIN(TestPosV2Extra)
}  // namespace tst_pos_v2_extra

#include "tst_pos_v2_extra.moc"
