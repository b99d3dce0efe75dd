// The location editor in a window, on the program's route table and a loopback server: the form in
// both sizes (PNGs under screenshots/admin_editor_*), one request per Save, the close followed by the
// locations list's reload, and the country and state fields.
#include "app/modules/administration/add_location/controllers/add_location_controller.h"
#include "app/modules/administration/my_locations/controllers/my_locations_controller.h"
#include "tests/app/modules/administration/kit/admin_editor_screen_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace tst_location_editor_screen {

using namespace kemora;
using namespace kemora::test::admin_editor_screens;

// Drives the location form with simulated clicks and keystrokes and compares what the controller
// holds, what the window shows and what the server receives. Both tests script the server before
// the page opens, one through the locations list and one straight by route. The page and the
// requests come asynchronously, so a waiting check (QTRY_*) precedes the plain checks that depend
// on it. One test answers the PATCH and follows the close; the other holds the answer back so that
// the saving state lasts long enough to be examined.
class TestLocationEditorScreen : public test::admin_editor_screens::AdminEditorScreenTest {
    Q_OBJECT

private Q_SLOTS:
    void locationEditor_data() { sizes_data(); }
    // Opened from the locations list: the India rows show; picking "Kerala" fills its code; a new
    // phone is saved; the page closes, then "Updated succesfully", then the list reloads.
    void locationEditor() {
        QFETCH(QSize, size);
        open(size);
        test::ToastRecorder toasts;
        QStringList toastsAtReload;
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        m_server->on(
            kApi + "location",
            [&](const test::RecordedRequest&) {
                // Every GET overwrites this snapshot, so after the second one it tells which
                // toasts had already been shown when the reload reached the server.
                toastsAtReload = toasts.messages();
                return ScriptedAnswer::json(ok(QJsonArray{kochi()}));
            },
            "GET");
        auto* list = Registry::instance().put<MyLocationsController>();
        // The list's own first load is waited for here, which makes 1 the baseline; the reload
        // after the save is then recognisable as request number 2.
        QTRY_COMPARE(requestsTo("location", "GET").size(), 1);
        auto t = list->openLocationEditor(locationModelsFromJson(QJsonDocument(QJsonArray{kochi()}).toJson()).first());
        QTRY_VERIFY(shown(page(), "nameField"));
        auto* c = Registry::instance().find<AddLocationController>();
        QCOMPARE(shown<QLabel>(page(), "formTitle")->text(), QStringLiteral("Edit location"));
        QVERIFY(shown(page(), "indiaRows"));
        QCOMPARE(shown(page(), "paymentNoSeqField")->findChild<QLineEdit*>()->text(), QStringLiteral("17"));
        auto* state = shown<accounts_kit::DropDownSearchField>(page(), "StateField");
        QVERIFY(state);
        state->take(QStringLiteral("Kerala"));
        // Taking one entry must set two controller texts, the name and its code "32", both
        // readable at once without waiting.
        QCOMPARE(c->text(AddLocationController::state).text.value(), QStringLiteral("Kerala"));
        QCOMPARE(c->text(AddLocationController::stateCode).text.value(), QStringLiteral("32"));
        QLineEdit* phone = shown(page(), "contactNoField")->findChild<QLineEdit*>();
        // Selecting everything first makes the typed digits replace the stored number instead of
        // being added to it.
        phone->selectAll();
        QTest::keyClicks(phone, QStringLiteral("98470x00077"));  // the letter is refused
        QCOMPARE(c->text(AddLocationController::phone).text.value(), QStringLiteral("9847000077"));
        shot("location");
        QTest::mouseClick(shown(page(), "saveButton"), Qt::LeftButton);
        QTRY_COMPARE(toasts.messages(), QStringList{"Updated succesfully"});
        // A plain comparison is enough after the awaited toast, and it proves the order: only the
        // root route, whose name is empty, may be left once the message is out.
        QCOMPARE(m_window.nav()->names(), QStringList{QString()});
        QTRY_COMPARE(requestsTo("location", "GET").size(), 2);
        QCOMPARE(toastsAtReload, QStringList{"Updated succesfully"});
        const QJsonObject body = requestsTo("location", "PATCH").first().json().toObject();
        // The phone travels as a JSON number, not as text. 9847000077 is above 2147483647, the
        // 32-bit limit, hence the LL suffix.
        QCOMPARE(body.value("contactNo"), QJsonValue(9847000077LL));
        QCOMPARE(body.value("address").toObject().value("stateCode").toString(), QStringLiteral("32"));
        QCOMPARE(body.value("address").toObject().value("State").toString(), QStringLiteral("Kerala"));
    }

    void locationCountry_data() { sizes_data(); }
    // Another country hides the India rows at once; their texts still go into the body. A wrong
    // counter keeps the page and sends nothing.
    void locationCountry() {
        QFETCH(QSize, size);
        open(size);
        test::ToastRecorder toasts;
        // The PATCH never gets its answer, so the page stays open and the save stays under way for
        // the checks at the end.
        m_unanswered.hold(*m_server, kApi + "location", "PATCH");
        // The arguments are the edit flag, the location and the callback for the opener; no list
        // is behind this page, so the callback does nothing.
        auto t = m_window.nav()->pushNamed("/add-location",
                                           QVariantList{true, QVariant::fromValue(LocationModel::fromJson(kochi())),
                                                        QVariant::fromValue(RouteCallback([] {}))});
        QTRY_VERIFY(shown(page(), "indiaRows"));
        shown<accounts_kit::DropDownSearchField>(page(), "CountryField")->take(QStringLiteral("Oman"));
        QTRY_VERIFY(!shown(page(), "indiaRows"));
        shot("location_oman");
        QLineEdit* counter = shown(page(), "journalNoSeqField")->findChild<QLineEdit*>();
        counter->selectAll();
        QTest::keyClicks(counter, QStringLiteral("x"));
        QTest::mouseClick(shown(page(), "saveButton"), Qt::LeftButton);
        QTRY_COMPARE(toasts.messages().join(" | "), QStringLiteral("Some fields are missing/wrong value"));
        // The awaited warning shows that the save attempt has been judged, so an empty request
        // list here means it was stopped before sending.
        QVERIFY(requestsTo("location", "PATCH").isEmpty());
        QVERIFY(shown(page(), "nameField"));
        counter->selectAll();
        QTest::keyClicks(counter, QStringLiteral("21"));
        auto* save = shown<QAbstractButton>(page(), "saveButton");
        QTest::mouseClick(save, Qt::LeftButton);
        // Waiting for the request to arrive makes sure the save is really running before the
        // button's state and the second click are tested.
        QTRY_COMPARE(requestsTo("location", "PATCH").size(), 1);
        QVERIFY(!save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(requestsTo("location", "PATCH").size(), 1);
        const QJsonObject address =
            requestsTo("location", "PATCH").first().json().toObject().value("address").toObject();
        QCOMPARE(address.value("Country").toString(), QStringLiteral("Oman"));
        // The state was never touched in this test: "Tamil Nadu" comes from the opened location
        // and must survive the hiding of its row.
        QCOMPARE(address.value("State").toString(), QStringLiteral("Tamil Nadu"));
        QCOMPARE(address.value("pincode"), QJsonValue(682016));
    }
};

KEMORA_TEST_MAIN(TestLocationEditorScreen)
}  // namespace tst_location_editor_screen

#include "tst_location_editor_screen.moc"
