// The "Extra" tab of the touch point of sale's payment screen in a real window, wide and small: the
// controls each layout has, and Enter in an emptied "Discount" writing "0.0", refreshing the totals
// and closing the payment screen. PNGs at 1366 x 768 and 600 x 900.
#include "app/data/models/user_role_model.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/payment_view_v2.h"
#include "app/modules/user_state/controllers/userstate_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_pos_v2_extra {

using kemora::pos_v2::PaymentViewV2;

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Returns the first visible descendant of that name, or null. The layout checks below rely on the
// null: a control that is hidden counts the same as one that was not built.
template <class T>
T* shown(QWidget* root, const QString& name) {
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

// The test runs once per data row, and init and cleanup run around each row, so the wide and the
// small run share no server, session or controller.
class TestPosV2Extra : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // The registry holds this object. After cleanup has reset the registry the pointer is not to
    // be used until the next init sets it again.
    UserstateController* session = nullptr;

    // The controller is created on the first find, with empty opening arguments set before the
    // registry receives it. A first search that does not end gives only a warning, and the
    // controller is returned all the same.
    PosV2Controller* pos() {
        Registry& r = Registry::instance();
        r.lazyPut<PosV2Controller>([] {
            auto* c = new PosV2Controller;
            c->openingArguments = QVariantList{};
            return c;
        });
        auto* c = r.find<PosV2Controller>();
        if (!test::waitUntil([c] { return !c->isLoading.value(); })) qWarning("the first product search was not answered");
        return c;
    }

private Q_SLOTS:
    void init() {
        server = std::make_unique<test::TestServer>();
        // Requests without an answer of their own get a successful empty list, so the product
        // search that pos() waits for can finish with no products.
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        installation::setApiBaseUrl(server->baseUrl().toString());
        // The session is registered and filled here, before pos() creates the point of sale
        // controller.
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        session->selectedLocation.set(here);
        UserModel admin;
        admin.id = QStringLiteral("u-1");
        admin.admin = true;
        session->user.set(admin);
        // The settings are copied, changed and set back as a whole, so the other values stay as
        // they were.
        SettingsModel s = session->settingsModel.value();
        settings_model::Tax tax;
        tax.isGstEnable = true;
        s.tax = tax;
        session->settingsModel.set(s);
        // Two decimals are in force, yet the emptied discount is expected as "0.0" and not "0.00".
        session->decimal.set(2);
        DayRegisterModel day;
        day.id = QStringLiteral("r-open");
        session->dayRegister.set(day);
    }
    void cleanup() {
        // The registry goes first, while the server still exists, so controllers are not left with
        // a server that has gone.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // `wide` is the expected layout for the size; the checks below compare against it instead of
    // working it out from the width.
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
        // The tab index is set before the view is pushed, so the payment screen opens on "Extra"
        // without a click.
        c->paymentViewIndex.set(2);
        // A discount has to be there for the emptying step to have something to delete.
        c->discountController.setText(QStringLiteral("15"));
        host.nav()->push([c] { return new PaymentViewV2(c); });
        QTRY_VERIFY(shown<QWidget>(host.host(), QStringLiteral("extraPaymentView")));
        QWidget* extra = shown<QWidget>(host.host(), QStringLiteral("extraPaymentView"));

        // What each layout has: the small one leads with the discount, has "Staff" always, and no
        // "Cancel" or e-way bill.
        QCOMPARE(shown<QLineEdit>(extra, QStringLiteral("eWayBillField")) != nullptr, wide);
        QCOMPARE(shown<QPushButton>(extra, QStringLiteral("cancelButton")) != nullptr, wide);
        QCOMPARE(shown<QWidget>(extra, QStringLiteral("extraSalePerson")) != nullptr, !wide);
        QVERIFY(shown<QWidget>(extra, QStringLiteral("extraProject")));
        QVERIFY(shown<QWidget>(extra, QStringLiteral("extraCustomer")));
        QVERIFY(shown<QWidget>(extra, QStringLiteral("gstType")));
        QVERIFY(shown<QPushButton>(extra, QStringLiteral("saveButton")));
        auto* discount = shown<QLineEdit>(extra, QStringLiteral("extraDiscountField"));
        QVERIFY(discount);
        if (!wide) {
            QWidget* box = shown<QWidget>(extra, QStringLiteral("extraDiscountBox"));
            QVERIFY(box);
            // Each y() is relative to the widget's own parent, so both corners are mapped into the
            // panel before they are compared.
            QVERIFY(box->mapTo(extra, QPoint(0, 0)).y() < shown<QWidget>(extra, QStringLiteral("extraProject"))->mapTo(extra, QPoint(0, 0)).y());
            // Content with a larger minimum width would push the window wider than the 600 asked
            // for.
            QVERIFY2(host.host()->width() == size.width(), "the small panel keeps the window's width");
        }
        QVERIFY(test::grabSettled(host.host()).save(test::screenshotDir() + QStringLiteral("/pos_v2_extra_") +
                                                    QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()) +
                                                    QStringLiteral(".png")));

        // The field emptied, then Enter: "0.0", the totals read again, the payment screen closed.
        int refreshes = 0;
        // The subscription is made for this object. Declared after `refreshes`, it is destroyed
        // before the number the callback writes to.
        QObject counter;
        c->refreshTrigger.subscribe(&counter, [&refreshes] { ++refreshes; });
        discount->setFocus();
        discount->selectAll();
        QTest::keyClick(discount, Qt::Key_Backspace);
        QCOMPARE(c->discountController.text.value(), QString());
        QCOMPARE(refreshes, 0);  // emptying refreshes nothing
        QTest::keyClick(discount, Qt::Key_Return);
        // Text and count are compared without polling, so Enter must write "0.0" and refresh
        // exactly once before keyClick returns. Only the closing of the screen is waited for.
        QCOMPARE(c->discountController.text.value(), QStringLiteral("0.0"));
        QCOMPARE(refreshes, 1);
        // The empty name matches a PaymentViewV2 of whatever name.
        QTRY_VERIFY(!shown<PaymentViewV2>(host.host(), {}));
        host.close();
    }
};

KEMORA_TEST_MAIN(TestPosV2Extra)
}  // namespace tst_pos_v2_extra

#include "tst_pos_v2_extra.moc"
