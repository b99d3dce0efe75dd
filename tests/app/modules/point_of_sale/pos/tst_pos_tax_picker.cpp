// The keyboard point of sale's tax pickers (the header's and the Quick Sale's) under every pair of
// tax switches: they offer what the quotation form offers and show the treatment the sale carries
// (the "Tax First" default included), so what is picked is what is saved.
#include "app/helpers/shared_pref.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos/views/pos_dialogs.h"
#include "app/modules/point_of_sale/pos/views/pos_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/settled_grab.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/till_support.h"

#include <QComboBox>
#include <QTest>

namespace tst_pos_tax_picker {

using namespace kemora;

namespace {

QStringList itemsOf(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

}  // namespace

class TestPosTaxPicker : public QObject {
    Q_OBJECT

    test::TempEnv env;
    UserstateController* session = nullptr;

    void switches(bool gst, bool vat, bool taxFirst) { test::till::setTaxSwitches(session, gst, vat, taxFirst); }

private Q_SLOTS:
    void init() {
        timing::setScale(0.0);
        SharedPref::close();
        installation::reset();
        installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
        SharedPref::init();
        session = test::till::openCounter();
        UserModel user;
        user.admin = true;
        session->user.set(user);
    }
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        SharedPref::close();
        timing::setScale(1.0);
    }

    void pickersShowTheTreatmentCarried_data() {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<bool>("taxFirst");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("carried");
        const QStringList gst{"", "LGST", "IGST"};
        const QStringList vat{"Domestic", "Intra GCC", "Outside GCC"};
        QTest::newRow("GST and VAT, Tax First") << true << true << true << gst + vat << "Domestic";
        QTest::newRow("GST and VAT") << true << true << false << gst + vat << "";
        QTest::newRow("GST, Tax First") << true << false << true << gst << "LGST";
        QTest::newRow("VAT, Tax First") << false << true << true << vat << "Domestic";
    }
    void pickersShowTheTreatmentCarried() {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(bool, taxFirst);
        QFETCH(QStringList, offered);
        QFETCH(QString, carried);
        switches(gst, vat, taxFirst);
        auto* c = new PosController(this);
        c->closeScreen = [] {};
        c->openingArguments = QVariant();
        c->onInit();
        QCOMPARE(c->taxType.value(), carried);

        pos::PosLargeScreenView screen(c);
        screen.resize(1366, 768);
        // The header has a "Tax" picker while GST is on and a "VAT" picker while VAT is on; the one
        // whose items hold the treatment shows it, the other its hint.
        const QStringList gstItems{"", "LGST", "IGST"};
        const QStringList vatItems{"Domestic", "Intra GCC", "Outside GCC"};
        auto* gstHeader = screen.findChild<QComboBox*>("taxType");
        auto* vatHeader = screen.findChild<QComboBox*>("vatType");
        QCOMPARE(gstHeader != nullptr, gst);
        QCOMPARE(vatHeader != nullptr, vat);
        if (gstHeader) {
            QCOMPARE(itemsOf(gstHeader), gstItems);
            QCOMPARE(gstHeader->placeholderText(), QStringLiteral("Tax Type"));
        }
        if (vatHeader) {
            QCOMPARE(itemsOf(vatHeader), vatItems);
            QCOMPARE(vatHeader->placeholderText(), QStringLiteral("Vat Type"));
        }
        const auto headerShows = [&](const QString& treatment) {
            if (gstHeader && gstHeader->currentIndex() != int(gstItems.indexOf(treatment))) return false;
            if (vatHeader && vatHeader->currentIndex() != int(vatItems.indexOf(treatment))) return false;
            return true;
        };
        QVERIFY(headerShows(carried));

        pos::PosPaymentView quick(c);
        auto* picker = quick.findChild<QComboBox*>("quickSaleGst");
        QVERIFY(picker);
        QCOMPARE(itemsOf(picker), offered);
        QCOMPARE(picker->currentIndex(), int(offered.indexOf(carried)));

        // A choice in one is the sale's, and the header follows it.
        const QString other = offered.value(offered.indexOf(carried) == 1 ? 2 : 1);
        picker->setCurrentIndex(int(offered.indexOf(other)));
        Q_EMIT picker->textActivated(other);
        QCOMPARE(c->taxType.value(), other);
        QVERIFY(headerShows(other));
        // A choice in the header's VAT picker is the sale's too.
        if (vatHeader) {
            vatHeader->setCurrentIndex(2);
            Q_EMIT vatHeader->textActivated(vatItems.at(2));
            QCOMPARE(c->taxType.value(), vatItems.at(2));
            QVERIFY(headerShows(vatItems.at(2)));
        }
        if (gst && vat && taxFirst) {
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            c->taxType.set(carried);
            test::saveSettled(&screen, QStringLiteral("pos_tax_picker_gst_vat"));
            screen.resize(800, 600);
            test::saveSettled(&screen, QStringLiteral("pos_tax_picker_gst_vat"));
        }
    }
};

KEMORA_TEST_MAIN(TestPosTaxPicker)
}  // namespace tst_pos_tax_picker
#include "tst_pos_tax_picker.moc"
