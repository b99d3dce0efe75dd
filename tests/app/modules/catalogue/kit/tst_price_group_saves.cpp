// The price groups without a window, against a loopback server: what a save sends, a second save
// waiting for the first, the name required, and the deletion after which the list reloads.
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "tests/app/modules/catalogue/kit/catalogue_master_fixture.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace tst_price_group_saves {

using namespace kemora;
using namespace kemora::test::catalogue_masters;

// Each save or delete case scripts its answers on the fixture's server, drives a controller
// directly and then compares the recorded requests, the toasts and the controller's flags. Where
// the reload of the list matters, the list controller is put in the registry first, as the add
// controller is given no pointer to it.
class TestPriceGroupSaves : public test::catalogue_masters::CatalogueMasterTest {
    Q_OBJECT

private Q_SLOTS:
    void priceGroupSave_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("add: a new group is active, its id null")
            << false << QByteArray("POST") << "inventory/price-groups/create"
            << QJsonObject{{"_id", QJsonValue::Null},
                           {"title", "Gold"},
                           {"description", "Top buyers"},
                           {"isActive", true}}
            << "Price Group Added";
        // The stored group is inactive, so the false in this body shows that an edit carries the
        // flag over instead of setting it to a new group's true.
        QTest::newRow("edit: the id in the path and in the body")
            << true << QByteArray("PATCH") << "inventory/price-groups/update/pg-4"
            << QJsonObject{{"_id", "pg-4"}, {"title", "Gold"}, {"description", "Top buyers"}, {"isActive", false}}
            << "Price Group Updated";
    }
    void priceGroupSave() {
        QFETCH(bool, edit);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(QString, toast);
        test::ToastRecorder toasts;
        // Scripted before the list controller exists, because its creation already asks for the
        // list.
        server().on(kApi + "inventory/price-groups/get/all", ScriptedAnswer::json(ok(QJsonArray{})));
        server().on(kApi + path, ScriptedAnswer::json(ok(QJsonObject{})), method);
        auto* list = Registry::instance().put<PriceGroupsController>();
        // Lets the first load finish, so that it counts as request one and the reload after the
        // save as request two.
        QVERIFY(test::waitUntil([&] { return !list->isLoading.value(); }));
        AddPriceGroupController c;
        PriceGroupModel stored;
        stored.id = QStringLiteral("pg-4");
        stored.title = QStringLiteral("Silver");
        stored.isActive = false;
        // An edit opens with the stored group, an add with nullopt; the add must then start with
        // an empty title and not with "Silver".
        c.open(edit, edit ? std::optional<PriceGroupModel>(stored) : std::nullopt);
        QCOMPARE(c.titleController.text.value(), edit ? QStringLiteral("Silver") : QString());
        QVERIFY(c.descriptionController.text.value().isEmpty());  // no description: an empty field
        c.titleController.setText("Gold");
        c.descriptionController.setText("Top buyers");
        QVERIFY(test::await(c.addPriceGroupHandler()));
        const auto sent = requestsTo(path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, method);
        // Compared as JSON objects, so key order plays no part here, but a missing or extra key
        // fails.
        QCOMPARE(sent.first().json().toObject(), body);
        QCOMPARE(toasts.messages().last(), toast);
        // The list reloads after a save.
        QVERIFY(test::waitUntil([&] { return requestsTo("inventory/price-groups/get/all").size() == 2; }));
        QVERIFY(!c.isSaving.value());
    }

    // A second Save while the first runs warns and sends nothing; a failed save lets Save work again.
    void priceGroupSecondSaveWaits() {
        test::ToastRecorder toasts;
        // Both saves that reach the server get this refusal, so the case covers the failure path
        // twice.
        server().on(kApi + "inventory/price-groups/create", [](const test::RecordedRequest&) {
            return ScriptedAnswer::json(QJsonObject{{"success", false}}, 500);
        });
        AddPriceGroupController c;
        c.open(false, std::nullopt);
        c.titleController.setText("Gold");
        // Started but not awaited: the task runs until it first suspends, so the flag is already
        // up on the next line while the request is open.
        auto first = c.addPriceGroupHandler();
        QVERIFY(c.isSaving.value());
        QVERIFY(!test::await(c.addPriceGroupHandler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please Wait While Saving"));
        // This false comes from the 500 answer; the one above came from the busy flag, before a
        // request was made.
        QVERIFY(!test::await(std::move(first)));
        QCOMPARE(requestsTo("inventory/price-groups/create").size(), 1);
        QVERIFY(!c.isSaving.value());
        // The retry brings the count to two, which it could not do if the failed save had left the
        // flag up.
        QVERIFY(!test::await(c.addPriceGroupHandler()));
        QCOMPARE(requestsTo("inventory/price-groups/create").size(), 2);
    }

    void priceGroupNameRequired() {
        AddPriceGroupController c;
        // A new controller's title is empty, so the error stands before anything is typed; one
        // character is enough to clear it.
        QCOMPARE(c.titleError(), QStringLiteral("This field can't be empty"));
        c.titleController.setText("A");
        QVERIFY(c.titleError().isEmpty());
    }

    void priceGroupDelete_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("deleted") << 200 << true << "Deleted successfully";
        QTest::newRow("refused") << 500 << false << "Price Group Delete Failed";
    }
    void priceGroupDelete() {
        QFETCH(int, status);
        QFETCH(bool, deleted);
        QFETCH(QString, toast);
        test::ToastRecorder toasts;
        QJsonArray groups{QJsonObject{{"_id", "pg-1"}, {"title", "A"}, {"isActive", true}}};
        // The list is captured by reference and read at request time, so changing it later changes
        // what a reload returns.
        server().on(kApi + "inventory/price-groups/get/all",
                    [&groups](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(groups)); });
        server().on(kApi + "inventory/price-groups/delete/pg-1",
                    ScriptedAnswer::json(QJsonObject{{"success", status == 200}}, status), "DELETE");
        auto* c = Registry::instance().put<PriceGroupsController>();
        QVERIFY(test::waitUntil([&] { return c->priceGroups.size() == 1 && !c->isLoading.value(); }));
        // Emptied after the first load: from here on a reload would show no rows, while a list
        // that was not reloaded keeps its one.
        groups = QJsonArray{};
        QCOMPARE(test::await(c->deleteHandler("pg-1")), deleted);
        QVERIFY(c->isLoading.value());  // held for a moment after the answer
        QVERIFY(toasts.messages().contains(toast));
        QVERIFY(test::waitUntil([&] { return !c->isLoading.value(); }));
        // A refused deletion asks for no reload, so the count stays at the one load made on
        // creation and the old row remains, although the server would now answer with an empty
        // list.
        QCOMPARE(requestsTo("inventory/price-groups/get/all").size(), deleted ? 2 : 1);
        // The flag comes down only with the reloaded rows in place.
        QCOMPARE(c->priceGroups.size(), deleted ? 0 : 1);
    }

    // A reload slower than the pause after a deletion keeps the flag up until it has ended.
    void priceGroupDeleteWaitsForTheReload() {
        // Counts the list requests: the first is answered with one row, later ones get silence,
        // which leaves the reload open for the rest of the test.
        int loads = 0;
        server().on(kApi + "inventory/price-groups/get/all", [&loads](const test::RecordedRequest&) {
            return ++loads == 1 ? ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "pg-1"}, {"title", "A"}}}))
                                : ScriptedAnswer::silence();
        });
        server().on(kApi + "inventory/price-groups/delete/pg-1", ScriptedAnswer::json(QJsonObject{{"success", true}}),
                    "DELETE");
        auto* c = Registry::instance().put<PriceGroupsController>();
        QVERIFY(test::waitUntil([&] { return c->priceGroups.size() == 1 && !c->isLoading.value(); }));
        QVERIFY(test::await(c->deleteHandler("pg-1")));
        // The reload must have reached the server before the marker starts; otherwise the flag
        // could be up merely because the pause was still running.
        QVERIFY(test::waitUntil([&] { return loads == 2; }));
        // A marker twice the pause, started after the answer: the pause has surely ended by then.
        QTimer marker;
        marker.setSingleShot(true);
        // The spy is connected before the timer starts, so the timeout cannot be missed. The long
        // wait below is an upper limit, not the usual duration.
        QSignalSpy passed(&marker, &QTimer::timeout);
        marker.start(timing::scaled(1000));
        QVERIFY(passed.wait(20000));
        // With the pause over, the unanswered reload is the one thing left to hold the flag up.
        QVERIFY(c->isLoading.value());
        QCOMPARE(c->priceGroups.size(), 1);  // the reload has not answered: the rows stay
    }
};

KEMORA_TEST_MAIN(TestPriceGroupSaves)
}  // namespace tst_price_group_saves

#include "tst_price_group_saves.moc"
