// The business switch controller without a window: it fetches the signed-in user's businesses from a
// real HTTP server and hands itself to the chooser hook, which here records the call instead of
// opening the module's dialog. No widget is made on the way.
#include "app/data/models/business_model.h"
#include "app/modules/shell/auth/bindings/business_switch_binding.h"
#include "app/platform/installation_settings.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_business_switch_controller {
using namespace kemora;
using namespace kemora::test;

class TestBusinessSwitchController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { installation::reset(); }

    void fetchesThenOpensTheChooserThroughItsHook_data() {
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("toasts");
        const QJsonObject two{{"success", true},
                              {"data", QJsonArray{QJsonObject{{"_id", "b1"}, {"name", "Demo Traders"}},
                                                  QJsonObject{{"_id", "b2"}, {"name", "Second Shop"}}}}};
        QTest::newRow("two businesses, bottom sheet")
            << true << 200 << two << QStringList{"Demo Traders", "Second Shop"} << QStringList();
        QTest::newRow("two businesses, dialog")
            << false << 200 << two << QStringList{"Demo Traders", "Second Shop"} << QStringList();
        // Without a list the chooser still opens (empty); the REST client's toast, then the operation's.
        QTest::newRow("server down") << false << 500 << QJsonObject{{"success", false}} << QStringList()
                                     << QStringList{"Something is wrong", "Business Fetching Failed"};
    }
    void fetchesThenOpensTheChooserThroughItsHook() {
        QFETCH(bool, narrow);
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, names);
        QFETCH(QStringList, toasts);
        {
            // The binding that makes the session's controller hands it the program's chooser.
            std::unique_ptr<Controller> made(BusinessSwitchBinding::build());
            QVERIFY2(static_cast<BusinessSwitchController*>(made.get())->openChooser, "no chooser from the binding");
        }

        TestServer server;
        server.on(QStringLiteral("api/v1/business/app/all"), ScriptedAnswer::json(answer, status), "GET");
        installation::reset();
        installation::setApiBaseUrl(server.baseUrl().toString() + QStringLiteral("/api/v1"));
        installation::setApiKey(QStringLiteral("k"));
        ToastRecorder recorded;

        struct Opening {
            QPointer<BusinessSwitchController> controller;
            bool narrow = false;
            QStringList names;
            bool loading = true;
        };
        QList<Opening> openings;
        BusinessSwitchController controller;
        controller.openChooser = [&openings](BusinessSwitchController* c, bool n) {
            Opening o{c, n, {}, c->isLoading.value()};
            for (const BusinessModel& b : c->businesses.value()) o.names << b.name.value_or(QString());
            openings.append(o);
        };
        await(controller.switchToBusinessDialog(narrow));

        QCOMPARE(openings.size(), 1);
        QCOMPARE(openings.first().controller.data(), &controller);
        QCOMPARE(openings.first().narrow, narrow);
        QCOMPARE(openings.first().names, names);
        QVERIFY(!openings.first().loading);
        QCOMPARE(server.requests.size(), 1);
        QVERIFY2(recorded.messages() == toasts, qPrintable(recorded.messages().join(QLatin1String(" | "))));
        // The whole flow ran without a window.
        QVERIFY2(QApplication::allWidgets().isEmpty(), "a widget was made");
    }
};

KEMORA_TEST_MAIN(TestBusinessSwitchController)
}  // namespace tst_business_switch_controller
#include "tst_business_switch_controller.moc"
