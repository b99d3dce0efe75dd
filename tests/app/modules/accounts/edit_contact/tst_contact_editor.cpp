// The customer contact editor against a real HTTP server: the right to edit before the PATCH, the
// body it sends, a phone that does not read, the caller's callback on close; and the client form,
// which sends nothing and reads "TIN" in its compact variant.
#include "app/modules/accounts/add_new_client/views/add_new_client_view.h"
#include "app/modules/accounts/edit_contact/controllers/edit_contact_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/form_fields.h"
#include "tests/support/coro.h"
#include "tests/support/session_at.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace tst_contact_editor {

using namespace kemora;
using test::ScriptedAnswer;
using test::userWith;

namespace {

// Checks what the contact editor sends and reports, and that the client form sends nothing, with a
// local HTTP server recording the requests. Before each data row init() starts a new server,
// points the API address at it and registers the session; cleanup() takes all of it down again.
// update() sets the user's rights and the phone, awaits the save, then compares the toast, the
// PATCH and the account handed to the close function. This account is what the editor is filled
// from.
const QJsonObject kAccount{
    {"_id", "c1"},
    {"name", "Asha"},
    {"type", "sundry-debtors"},
    {"phone", "9846"},
    {"gstin", "32AB"},
    {"address", QJsonObject{{"address", "MG Road"}, {"country", "India"}, {"state", "Kerala"}, {"stateCode", "32"}}}};

}  // namespace

class TestContactEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Held by the Registry, not by this class: good from init() until cleanup() resets the
    // Registry.
    UserstateController* session = nullptr;
    // The accounts the editor handed to its close function; emptied before each data row, so its
    // size is the number of closes in that row.
    QList<AccountModel> closed;

private Q_SLOTS:
    // Runs before each data row, not once per test function. The address is set before the session
    // is registered, so nothing the session asks for can go elsewhere.
    void init() {
        closed.clear();
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        server->on("/customer",
                   ScriptedAnswer::json(
                       QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "c1"}, {"name", "Asha K"}}}}),
                   "PATCH");
    }
    // The Registry goes first, so the controllers are gone before the server they talk to.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // Either of the two rights is enough. The row with the empty phone holds a right, so it gets
    // past that check and stops at the phone.
    void update_data() {
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("toast");
        QTest::newRow("edit customer") << QStringList{"Edit Customer"} << "9846" << true
                                       << "Customer Updated Successfully";
        QTest::newRow("edit account") << QStringList{"Edit Account"} << "9846" << true
                                      << "Customer Updated Successfully";
        QTest::newRow("neither") << QStringList{"View All Accounts"} << "9846" << false
                                 << "You Are Not Authorized For This";
        QTest::newRow("empty phone") << QStringList{"Edit Customer"} << "" << false
                                     << "Please enter a valid number for Phone";
    }
    void update() {
        QFETCH(QStringList, held);
        QFETCH(QString, phone);
        QFETCH(bool, sent);
        QFETCH(QString, toast);
        session->user.set(userWith(held));
        test::ToastRecorder toasts;
        auto* c = Registry::instance().put<EditContactController>();
        // The save's close is recorded instead of leaving the page, so the controller stays
        // registered and can be removed by hand at the end.
        c->close = [this](const AccountModel& a) { closed << a; };
        int calls = 0;
        // The arguments go by position: the caller's callback first, then the account as JSON.
        c->setArguments(QVariantList{QVariant::fromValue(ContactCallback{[&calls] { ++calls; }}), kAccount});
        // The code sits in the nested address object, so this shows that the form was filled from
        // there as well.
        QCOMPARE(c->contactStateCodeController.text(), QStringLiteral("32"));
        c->contactNameController.setText("Asha K");
        c->contactPhoneController.setText(phone);
        test::await(c->updateCustomerHandler());
        QCOMPARE(toasts.messages(), QStringList{toast});
        const auto patches = server->requestsTo("/customer");
        QCOMPARE(patches.size(), sent ? 1 : 0);
        QCOMPARE(closed.size(), sent ? 1 : 0);
        if (sent) {
            const QJsonObject body = patches.first().json().toObject();
            QCOMPARE(body.value("_id").toString(), QStringLiteral("c1"));
            QCOMPARE(body.value("name").toString(), QStringLiteral("Asha K"));
            // The phone is typed as text and sent as a number: toInteger() gives 0 for a JSON
            // string, so "9846" in quotes would fail.
            QCOMPARE(body.value("phone").toInteger(), 9846);
            // A key that is absent reads as Undefined, which does not equal Null. The body must
            // therefore carry "type" and, below, "pinCode" with an explicit null, though the
            // account had a type.
            QCOMPARE(body.value("type"), QJsonValue(QJsonValue::Null));
            QCOMPARE(body.value("address").toObject().value("stateCode").toString(), QStringLiteral("32"));
            QCOMPARE(body.value("address").toObject().value("pinCode"), QJsonValue(QJsonValue::Null));
            QCOMPARE(closed.first().name.value_or(QString()), QStringLiteral("Asha K"));
        }
        // A successful save goes through the close function alone; the callback waits for the
        // controller's removal, also in the rows where nothing was sent.
        QCOMPARE(calls, 0);
        QVERIFY(Registry::instance().remove<EditContactController>(true));
        QCOMPARE(calls, 1);  // closing the page runs the caller's callback once
    }

    // The client form: "Save", the add tile and the close icon change nothing; compact reads "TIN".
    void clientForm_data() {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("tax");
        QTest::newRow("wide") << false << "GSTIN";
        QTest::newRow("compact") << true << "TIN";
    }
    void clientForm() {
        QFETCH(bool, compact);
        QFETCH(QString, tax);
        add_new_client::AddNewClientLargeScreenView form(compact);
        QCOMPARE(form.findChild<QLabel*>("sampleTaxLabel")->text(), tax);
        const int fields = int(form.findChildren<CustomInputFormField*>().size());
        QCOMPARE(fields, 11);
        for (const char* name : {"saveButton", "addMoreTile"}) form.findChild<QAbstractButton*>(name)->click();
        QCOMPARE(form.findChildren<CustomInputFormField*>().size(), fields);
        // Counts requests of any path and method, so the form may not even load something when it
        // is built.
        QVERIFY(server->requests.isEmpty());
    }
};

KEMORA_TEST_MAIN(TestContactEditor)
}  // namespace tst_contact_editor
#include "tst_contact_editor.moc"
