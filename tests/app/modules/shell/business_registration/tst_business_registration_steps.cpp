// The business registration without a window, against a loopback server: the personal step's rules,
// the request body (three members, each a JSON text of its record), a retry after a refusal, and
// currencies that cannot be loaded.
#include "app/modules/shell/business_registration/controllers/business_registration_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/service_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace tst_business_registration_steps {

using namespace kemora;
using kemora::test::ok;
using test::ScriptedAnswer;

namespace {

// Ends in a slash because route names are appended to it. It has to agree with the base address
// set in `init()`, which is the same path without the slash: a call to `currency/all` then reaches
// the server as `/api/v1/currency/all`, the path the tests script and look up.
const QString kApi = QStringLiteral("/api/v1/");

}  // namespace

// Every data row gets its own server, user state and controller through `init()` and `cleanup()`.
// A test scripts its routes first and puts the controller in the registry afterwards, because the
// currencies are loaded without the test asking for them. Recorders are created before the
// controller too, so that messages from this load are caught.
class TestBusinessRegistrationSteps : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> m_server;

    // Usable between `init()` and `cleanup()`; outside them the pointer is null.
    test::TestServer& server() { return *m_server; }
    QList<test::RecordedRequest> requestsTo(const QString& path, const QByteArray& method = {}) const {
        return m_server->requestsTo(kApi + path, method);
    }

private Q_SLOTS:
    // The one registering is signed in with a phone, which the business and its location take.
    void init() {
        // The server comes first, as the base address is read from it.
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        auto* state = Registry::instance().put<UserstateController>();
        UserModel admin;
        admin.admin = true;
        admin.phone = QStringLiteral("9000000050");
        state->user.set(admin);
    }
    // Qt Test runs this after a failed check as well, so the registry, which is one per process,
    // and the installation settings do not carry over into the next row. The server goes last,
    // after the registry has been reset.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    void registrationPersonalStep_data() {
        QTest::addColumn<QStringList>("fields");  // email, name, password, confirm
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("toasts");
        // The two passwords differ in one letter's case, which must count as different and give
        // the message.
        QTest::newRow("passwords differ in case")
            << QStringList{"a@b.in", "Asha", "Secret1", "secret1"} << 0 << QStringList{"Both Passwords should be same"};
        // Equal but empty passwords are held back without a message: the mismatch text belongs to
        // a difference, not to a missing entry.
        QTest::newRow("empty, equal passwords") << QStringList{"", "", "", ""} << 0 << QStringList{};
        QTest::newRow("one field empty") << QStringList{"a@b.in", "", "Secret1", "Secret1"} << 0 << QStringList{};
        QTest::newRow("complete") << QStringList{"a@b.in", "Asha", "Secret1", "Secret1"} << 1 << QStringList{};
    }
    void registrationPersonalStep() {
        QFETCH(QStringList, fields);
        QFETCH(int, step);
        QFETCH(QStringList, toasts);
        test::ToastRecorder recorder;
        server().on(kApi + "currency/all", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        auto* c = Registry::instance().put<BusinessRegistrationController>();
        c->emailController.setText(fields.at(0));
        c->fullNameController.setText(fields.at(1));
        c->passwordController.setText(fields.at(2));
        c->confirmPasswordController.setText(fields.at(3));
        c->nextHandler();
        // Read straight after the press without waiting, so the personal step must be decided
        // before `nextHandler()` returns.
        QCOMPARE(c->currentStep.value(), step);
        QCOMPARE(recorder.messages(), toasts);
        QVERIFY(requestsTo("app/register").isEmpty());
    }

    // The body: three members, each a JSON text of its record.
    void registrationBody_data() {
        QTest::addColumn<QString>("pincode");
        QTest::addColumn<QJsonValue>("sentPincode");
        // The field holds text, the body a JSON number: "682016" is sent as 682016. An empty field
        // is sent as null, neither 0 nor an empty text.
        QTest::newRow("pin code") << "682016" << QJsonValue(682016);
        QTest::newRow("no pin code") << "" << QJsonValue(QJsonValue::Null);
    }
    void registrationBody() {
        QFETCH(QString, pincode);
        QFETCH(QJsonValue, sentPincode);
        test::ToastRecorder toasts;
        server().on(kApi + "currency/all",
                    ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "cur-inr"}, {"name", "Rupee"}}})), "GET");
        server().on(kApi + "app/register", ScriptedAnswer::json(ok(QJsonObject{})), "POST");
        auto* c = Registry::instance().put<BusinessRegistrationController>();
        // Waits for the list, since the body carries the currency as an object with its `_id`
        // while the field below holds just the id.
        QVERIFY(test::waitUntil([c] { return c->currencies.size() == 1; }));
        c->emailController.setText("owner@shop.in");
        c->fullNameController.setText("Asha");
        c->passwordController.setText("S3cret!");
        c->confirmPasswordController.setText("S3cret!");
        c->nextHandler();
        QCOMPARE(c->currentStep.value(), 1);
        c->businessNameController.setText("Asha Stores");
        c->gstController.setText("32ABCDE1234F1Z5");
        c->currencyController.setText("cur-inr");
        c->addressController.setText("MG Road");
        c->landmarkController.setText("Metro");
        c->countryController.setText("India");
        c->chooseState("32");
        c->pincodeController.setText(pincode);
        c->nextHandler();
        // The request is recorded before its answer has been handled. Waiting for step 2 as well
        // keeps the message and loading checks at the end from running too early.
        QVERIFY(test::waitUntil([&] { return !requestsTo("app/register").isEmpty() && c->currentStep.value() == 2; }));
        const QJsonObject body = requestsTo("app/register").first().json().toObject();
        // `keys()` returns the names sorted, hence this order; an additional member would fail the
        // comparison.
        QCOMPARE(body.keys(), (QStringList{"businessData", "locationData", "userData"}));
        for (const QJsonValue& member : body) QVERIFY(member.isString());
        // Parsed a second time because the member is text. Text that is not JSON would give an
        // empty object, and the comparisons below would fail.
        const QJsonObject business = QJsonDocument::fromJson(body.value("businessData").toString().toUtf8()).object();
        const QJsonObject location = QJsonDocument::fromJson(body.value("locationData").toString().toUtf8()).object();
        const QJsonObject user = QJsonDocument::fromJson(body.value("userData").toString().toUtf8()).object();
        QCOMPARE(business.value("name").toString(), QStringLiteral("Asha Stores"));
        QCOMPARE(business.value("mailId").toString(), QStringLiteral("owner@shop.in"));
        QCOMPARE(business.value("gstin").toString(), QStringLiteral("32ABCDE1234F1Z5"));
        // Going through a variant accepts the phone as a JSON number or as a text of digits.
        QCOMPARE(business.value("contactNo").toVariant().toLongLong(), 9000000050LL);
        QCOMPARE(location.value("contactNo").toVariant().toLongLong(), 9000000050LL);
        QCOMPARE(location.value("taxNo").toString(), QStringLiteral("32ABCDE1234F1Z5"));
        QCOMPARE(location.value("currency").toObject().value("_id").toString(), QStringLiteral("cur-inr"));
        const QJsonObject address = location.value("address").toObject();
        QCOMPARE(address.value("address1").toString(), QStringLiteral("MG Road"));
        // Compared as a JSON value, because `toString()` would give an empty text for a missing
        // member too.
        QCOMPARE(address.value("address2"), QJsonValue(""));
        // `isNull()` is false for a missing member, so `buildingNo` must be present and null.
        QVERIFY(address.value("buildingNo").isNull());
        QCOMPARE(address.value("landmark").toString(), QStringLiteral("Metro"));
        QCOMPARE(address.value("State").toString(), QStringLiteral("Kerala"));
        QCOMPARE(address.value("stateCode").toString(), QStringLiteral("32"));
        QCOMPARE(address.value("Country").toString(), QStringLiteral("India"));
        QCOMPARE(address.value("pincode"), sentPincode);
        QCOMPARE(user.value("name").toString(), QStringLiteral("Asha"));
        QCOMPARE(user.value("password").toString(), QStringLiteral("S3cret!"));
        QVERIFY(user.value("phone").isNull());
        QCOMPARE(user.value("permissions"), QJsonValue(QJsonArray{}));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Your Registration Has Been Approved"));
        QVERIFY(!c->isLoading.value());
    }

    // After a refusal the step stays on the business form and "Submit" sends again.
    void registrationRetry() {
        test::ToastRecorder toasts;
        server().on(kApi + "currency/all", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        int calls = 0;
        server().on(
            kApi + "app/register",
            [&calls](const test::RecordedRequest&) {
                // The count rises as the request is answered: the first call gets the 400, later
                // ones succeed.
                return ++calls == 1 ? ScriptedAnswer::json(QJsonObject{{"response", "Mail taken"}}, 400)
                                    : ScriptedAnswer::json(ok(QJsonObject{}));
            },
            "POST");
        auto* c = Registry::instance().put<BusinessRegistrationController>();
        // Skips the personal step, whose fields stay empty here. A business name and a currency
        // are enough for the business form to be sent.
        c->currentStep.set(1);
        c->businessNameController.setText("Asha Stores");
        c->currencyController.setText("cur-inr");
        c->nextHandler();
        // `calls` reaches 1 before the controller has dealt with the refusal. Pressing again while
        // `isLoading` is still set would only bring the request to wait.
        QVERIFY(test::waitUntil([&] { return calls == 1 && !c->isLoading.value(); }));
        QVERIFY(toasts.messages().contains("Registration Failed"));
        QCOMPARE(c->currentStep.value(), 1);
        c->nextHandler();
        QVERIFY(test::waitUntil([&] { return calls == 2 && c->currentStep.value() == 2; }));
        // While one runs, another press only asks to wait.
        c->isLoading.set(true);
        // The flag is set by hand, so no request needs to be kept open. The handler must then
        // return false and leave `calls` at 2.
        QVERIFY(!test::await(c->registerHandler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please wait!"));
        QCOMPARE(calls, 2);
    }

    // Currencies that cannot be loaded: the support text, and the business step cannot pass.
    void registrationWithoutCurrencies() {
        test::ToastRecorder toasts;
        server().on(kApi + "currency/all", ScriptedAnswer::json(QJsonObject{}, 500), "GET");
        auto* c = Registry::instance().put<BusinessRegistrationController>();
        // The number in the text is not the status received: the route answers 500.
        QVERIFY(test::waitUntil([&] { return toasts.messages().contains("ERCRLF:400, Please contact support"); }));
        c->currentStep.set(1);
        c->businessNameController.setText("Asha Stores");
        // The name is filled in and the currency is not. `registrationRetry()` passes this step
        // with just those two, so the empty currency is what holds it back.
        QVERIFY(!c->validationHandler(1));
        QVERIFY(requestsTo("app/register").isEmpty());
    }
};

KEMORA_TEST_MAIN(TestBusinessRegistrationSteps)
}  // namespace tst_business_registration_steps

#include "tst_business_registration_steps.moc"
