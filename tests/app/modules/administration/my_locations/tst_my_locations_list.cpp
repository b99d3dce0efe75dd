// The locations list without a window, against a loopback server: its card texts, and a reload that
// keeps the working location.
#include "app/modules/administration/my_locations/controllers/my_locations_controller.h"
#include "tests/app/modules/administration/kit/users_admin_fixture.h"
#include "tests/support/test_main.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace tst_my_locations_list {

using namespace kemora;
using namespace kemora::test::users_admin;

// Takes the server, the signed-in administrator and the user state from the fixture. The text test
// calls static functions on a parsed record and needs no request; the reload test lets a newly put
// controller load the list and then reads the shared user state.
class TestMyLocationsList : public test::users_admin::UsersAdminTest {
    Q_OBJECT

private Q_SLOTS:
    // Missing parts keep their separators; the small layout breaks the address into lines.
    void locationTexts_data() {
        QTest::addColumn<QJsonObject>("location");
        QTest::addColumn<QString>("large");
        QTest::addColumn<QString>("small");
        QTest::addColumn<QString>("currency");
        QTest::newRow("whole") << QJsonObject{{"address", QJsonObject{{"buildingNo", "12A"},
                                                                      {"address1", "MG Road"},
                                                                      {"address2", "Ernakulam"},
                                                                      {"landmark", "Near Metro"},
                                                                      {"pincode", 682016}}},
                                              {"currency", QJsonObject{{"name", "Rupee"}, {"symbol", "₹"}}}}
                               << "12A, MG Road, Ernakulam, Near Metro - 682016"
                               << "12A, MG Road,\n Ernakulam,\n Near Metro - 682016"
                               << "Rupee ( ₹ )";
        // Every separator is written even when the parts are empty: three ", " and one " - " give
        // ", , ,  - ". The small form uses ", ", ",\n ", ",\n " and " - " in the same places.
        QTest::newRow("no address, no currency") << QJsonObject{} << ", , ,  - "
                                                 << ", ,\n ,\n  - "
                                                 << " (  )";
        // Only the second address part and the pin code are filled, which shows that a value stays
        // in its own position and does not move up into an empty one.
        QTest::newRow("some parts") << QJsonObject{{"address",
                                                    QJsonObject{{"address1", "MG Road"}, {"pincode", 682016}}},
                                                   {"currency", QJsonObject{{"symbol", "$"}}}}
                                    << ", MG Road, ,  - 682016"
                                    << ", MG Road,\n ,\n  - 682016"
                                    << " ( $ )";
    }
    void locationTexts() {
        QFETCH(QJsonObject, location);
        QFETCH(QString, large);
        QFETCH(QString, small);
        QFETCH(QString, currency);
        const LocationModel l = LocationModel::fromJson(location);
        QCOMPARE(MyLocationsController::addressText(l, false), large);
        QCOMPARE(MyLocationsController::addressText(l, true), small);
        QCOMPARE(MyLocationsController::currencyText(l), currency);
    }

    // A reload keeps the working location when it is still listed (as the server now has it),
    // else the first becomes the working one; a failed reload changes nothing.
    void locationsReload_data() {
        QTest::addColumn<QString>("working");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("afterName");
        // The working location starts with the name "Old X", so the new name proves that the whole
        // record was taken from the list and not just its id kept.
        QTest::newRow("B still listed") << "l-b" << 200 << "l-b"
                                        << "Branch B (renamed)";
        QTest::newRow("B gone") << "l-x" << 200 << "l-a"
                                << "Branch A";
        QTest::newRow("none chosen") << "" << 200 << "l-a"
                                     << "Branch A";
        // The id "l-x" is not in the list, yet it stays, because a refused load must not lead to
        // the choice of a first location.
        QTest::newRow("failed") << "l-x" << 500 << "l-x"
                                << "Old X";
    }
    void locationsReload() {
        QFETCH(QString, working);
        QFETCH(int, status);
        QFETCH(QString, after);
        QFETCH(QString, afterName);
        test::ToastRecorder toasts;
        LocationModel current;
        // For "none chosen" the id and name stay unset, which is the state before a location was
        // ever picked.
        if (!working.isEmpty()) {
            current.id = working;
            current.name = QStringLiteral("Old X");
        }
        // Set before the controller is put: its first load starts there and compares the list with
        // this location.
        m_state->selectedLocation.set(current);
        const QJsonArray list{QJsonObject{{"_id", "l-a"}, {"name", "Branch A"}},
                              QJsonObject{{"_id", "l-b"}, {"name", "Branch B (renamed)"}}};
        // The status picks the body as well: 200 sends the two branches, 500 an empty object.
        server().on(kApi + "location", ScriptedAnswer::json(status == 200 ? ok(list) : QJsonObject{}, status), "GET");
        auto* c = Registry::instance().put<MyLocationsController>();
        QVERIFY(test::waitUntil([c] { return !c->loading.value(); }));
        // An unset id reads as an empty text, so a lost choice fails as a plain difference.
        QCOMPARE(m_state->selectedLocation.value().id.value_or(QString()), after);
        QCOMPARE(m_state->selectedLocation.value().name.value_or(QString()), afterName);
        // A successful load also fills the business's locations and the shared list. They are read
        // in this case only, since `locations` is dereferenced and a failed load does not fill it.
        if (status == 200) {
            QCOMPARE(m_state->business.value().locations->size(), 2);
            QCOMPARE(m_state->allLocations.size(), 2);
        }
    }
};

KEMORA_TEST_MAIN(TestMyLocationsList)
}  // namespace tst_my_locations_list

#include "tst_my_locations_list.moc"
