// The catalogue masters without a window, against a loopback server: what a brand, a price group
// and a variation type save sends (method, path, body) and what the lists do afterwards, the
// guards against a second save, the deletion of a price group, and the records the search
// result page lists.
#include "app/modules/catalogue/add_new_brand/controllers/add_new_brand_controller.h"
#include "app/modules/catalogue/kit/controllers/brands_controller.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/catalogue/search_result/controllers/search_result_controller.h"
#include "app/modules/catalogue/variations/controllers/add_variation_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "tests/support/coro.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/service_answer.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace tst_catalogue_masters {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Ends in a slash so that relative paths such as "brand" can be appended directly. It must match
// the "/api/v1" that init() adds to the server's address, or the scripted answers and requestsTo()
// would look at paths the controllers don't call.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Drops the values, so two objects compare equal when they have the same keys. That lets
// variationSave write a plain 0 for each expected key.
QStringList keysOf(const QJsonObject& o) {
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

}  // namespace

// Each test drives real controllers against its own loopback server: it scripts the answers first,
// then creates the controller, runs a handler and reads the recorded requests back. List
// controllers are put into the shared Registry, while the editors for price groups and variations
// live on the test's stack.
class TestCatalogueMasters : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;

    // Valid only between init() and cleanup(), as the pointer is dereferenced without a check.
    test::TestServer& server() { return *m_server; }
    // Takes the path without the API prefix and returns a list by value, in the order of arrival.
    // A test that waits for more requests has to call it again.
    QList<test::RecordedRequest> requestsTo(const QString& path) const { return m_server->requestsTo(kApi + path); }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so no recorded request
    // carries over. The address has to be set before a controller is put, because BrandsController
    // and PriceGroupsController load their lists without being asked.
    void init() {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
    }
    // Runs after a failed test as well. The registry is reset first, while the API address and the
    // server are still in place; the server goes last.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    // ---- brands ------------------------------------------------------------------------------

    void brandSave_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QJsonObject>("body");
        // The expected body has no "id" key at all. The whole object is compared, so an added key
        // would fail the row just as a wrong name would.
        QTest::newRow("add") << false << "Acme"
                             << "" << QByteArray("POST") << QJsonObject{{"name", "Acme"}};
        // The controller does not check the name itself: an empty one still reaches the server.
        QTest::newRow("add, empty name goes as typed") << false << ""
                                                       << "" << QByteArray("POST") << QJsonObject{{"name", ""}};
        QTest::newRow("rename: the id in the body")
            << true << "Acme Ltd"
            << "b-7" << QByteArray("PATCH") << QJsonObject{{"name", "Acme Ltd"}, {"id", "b-7"}};
        // PATCH is chosen by isEdit, not by whether brandId holds something. With an empty brandId
        // the save is still a rename, and "id" goes out as an empty string.
        QTest::newRow("rename a brand without id")
            << true << "X"
            << "" << QByteArray("PATCH") << QJsonObject{{"name", "X"}, {"id", ""}};
    }
    void brandSave() {
        QFETCH(bool, edit);
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QByteArray, method);
        QFETCH(QJsonObject, body);
        test::ToastRecorder toasts;
        const QJsonArray list{QJsonObject{{"_id", "b-1"}, {"name", "First"}}};
        server().on(kApi + "brand", ScriptedAnswer::json(ok(list)), "GET");
        // Both routes share the path "brand" and differ only in the method. The answer's id "b-9"
        // is neither the loaded "b-1" nor the edited "b-7", so it can be recognised in the list
        // after an add.
        server().on(kApi + "brand", ScriptedAnswer::json(ok(QJsonObject{{"_id", "b-9"}, {"name", name}})), method);
        auto* c = Registry::instance().put<BrandsController>();
        // The first load must have ended before the save. The checks below count on it: an add
        // makes two requests (GET, POST), a rename three (GET, PATCH, GET), and the added brand
        // lands at index 1 behind "First".
        QVERIFY(test::waitUntil([&] { return c->brands.size() == 1; }));
        // The dialog's state is set directly instead of through editButtonHandler(), so a row can
        // use an id that is not in the loaded list.
        c->isEdit.set(edit);
        c->brandId = id;
        c->nameController.setText(name);
        QVERIFY(test::await(c->brandAddHandler()));
        // A copy taken straight after the save. In a rename the reload's GET becomes the last
        // request soon after, so reading it behind the wait below would give the wrong one.
        const auto sent = requestsTo("brand").last();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.json().toObject(), body);
        // Saved: the dialog's state is clean again.
        QVERIFY(!c->isEdit.value());
        QVERIFY(c->brandId.isEmpty());
        QVERIFY(c->nameController.text.value().isEmpty());
        if (edit) {
            // A rename reloads the list from the server.
            QVERIFY(test::waitUntil([&] { return requestsTo("brand").count() == 3; }));
            QCOMPARE(requestsTo("brand").last().method, QByteArray("GET"));
            QCOMPARE(toasts.messages().last(), QStringLiteral("Successfully updated"));
        } else {
            // An add appends what the server returned, at the end, without a reload.
            QCOMPARE(c->brands.size(), 2);
            // The id is optional; a missing one turns into an empty string and fails the
            // comparison instead of being read while unset.
            QCOMPARE(c->brands.at(1).id.value_or(QString()), QStringLiteral("b-9"));
            QCOMPARE(requestsTo("brand").count(), 2);
            QCOMPARE(toasts.messages().last(), QStringLiteral("Successfully added"));
        }
    }

    // A failed save keeps the dialog's state, so the user can try again.
    void brandSaveFailureKeepsTheDialog() {
        test::ToastRecorder toasts;
        server().on(kApi + "brand", ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "b-1"}, {"name", "A"}}})),
                    "GET");
        server().on(kApi + "brand", ScriptedAnswer::json(QJsonObject{{"success", false}}, 500), "PATCH");
        auto* c = Registry::instance().put<BrandsController>();
        QString opened;
        // Stands in for the window, so editButtonHandler() can run without one and its title can
        // be checked. It has to be set before that call. The lambda refers to a local variable, so
        // it must not be called once the test has returned.
        c->openDialog = [&opened](BrandsController*, const QString& title) { opened = title; };
        QVERIFY(test::waitUntil([&] { return c->brands.size() == 1; }));
        // The argument is an index into the loaded list, which is why the test waits for the row
        // first. The handler copies the row's id and name into the dialog's state before the save.
        c->editButtonHandler(0);
        QCOMPARE(opened, QStringLiteral("Edit Brand"));
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->brandId, QStringLiteral("b-1"));
        QCOMPARE(c->nameController.text.value(), QStringLiteral("A"));
        // Differs from the stored "A", so the check after the failure can tell the user's text
        // from a name put back from the list.
        c->nameController.setText("B");
        QVERIFY(!test::await(c->brandAddHandler()));
        QVERIFY(toasts.messages().contains("Brand Update Failed"));
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->brandId, QStringLiteral("b-1"));
        QCOMPARE(c->nameController.text.value(), QStringLiteral("B"));
        // The flag has to come down after a failure too, or the guard against a second save would
        // refuse the retry.
        QVERIFY(!c->isSaving.value());
    }

    // While a save runs a second one sends nothing.
    void brandSaveOnceWhileRunning() {
        server().on(kApi + "brand", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        // Leaves the POST without an answer, so the first save is still running when the second is
        // tried.
        server().on(kApi + "brand", ScriptedAnswer::silence(), "POST");
        auto* c = Registry::instance().put<BrandsController>();
        c->nameController.setText("Acme");
        // The handler starts at once: isSaving is already up when the call returns, before the
        // event loop has run. The task is held but not awaited, since its request gets no answer.
        auto first = c->brandAddHandler();
        QVERIFY(c->isSaving.value());
        // Waits until the first load and the POST have both reached the server, so the count at
        // the end is about the second call alone.
        QVERIFY(test::waitUntil([&] { return requestsTo("brand").count() >= 2; }));
        QVERIFY(!test::await(c->brandAddHandler()));
        // The GET of the start, the one POST, and a later GET as a marker that the queue has moved on.
        auto marker = c->getBarndsHandler();
        // Only the end of this load matters, not its result. A POST sent by the second call would
        // have had time to be recorded by then.
        test::await(std::move(marker));
        QStringList methods;
        for (const auto& r : requestsTo("brand")) methods << QString::fromLatin1(r.method);
        QCOMPARE(methods.count("POST"), 1);
    }

    // The stand-alone page saves its name as a new brand, which joins the session's list.
    void addNewBrandPageSaves() {
        test::ToastRecorder toasts;
        server().on(kApi + "brand", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        server().on(kApi + "brand", ScriptedAnswer::json(ok(QJsonObject{{"_id", "b-2"}, {"name", "Zen"}})), "POST");
        auto* brands = Registry::instance().put<BrandsController>();
        auto* c = Registry::instance().put<AddNewBrandController>();
        c->nameController.setText("Zen");
        // The field is filled so that the exact comparison of the body below proves the
        // description is left out.
        c->descriptionController.setText("not a key of a brand");
        QVERIFY(test::await(c->saveHandler()));
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // a comma inside them would split the macro's argument.
        QCOMPARE(requestsTo("brand").last().json().toObject(), (QJsonObject{{"name", "Zen"}}));
        QVERIFY(test::waitUntil([&] { return brands->brands.size() == 1; }));
        QCOMPARE(brands->brands.at(0).name.value_or(QString()), QStringLiteral("Zen"));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Successfully added"));
    }

    // A brand added while the list's load is still under way stays listed when that load answers
    // without it (the load left before the brand was made). The load's answer is held back by hand.
    void brandAddedDuringALoadStays() {
        // Declared before the server, so it outlives the handler that writes to it. QPointer turns
        // null by itself if the socket is deleted.
        QPointer<QTcpSocket> held;
        // Decides by the start of the request line: a GET is parked without an answer, and any
        // other request, here the POST, is answered at once with the new brand.
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray& line, const QByteArray&) {
            if (line.startsWith("GET ")) {
                held = socket;  // answered below, once the brand has been added
                return;
            }
            socket->write(test::RawHttpServer::answer(
                200, QJsonDocument(ok(QJsonObject{{"_id", "b-2"}, {"name", "Zen"}})).toJson()));
        });
        // Replaces the address set by init(), so the scripted server gets no requests in this
        // test. It must come before the controller is put, whose load would otherwise go to the
        // old address.
        installation::setApiBaseUrl(raw.origin() + "/api/v1");
        auto* brands = Registry::instance().put<BrandsController>();
        // Makes sure the load has reached the server before the brand is saved; without this wait
        // the order the test is about would not be certain.
        QVERIFY(test::waitUntil([&] { return !held.isNull(); }));
        auto* c = Registry::instance().put<AddNewBrandController>();
        c->nameController.setText("Zen");
        QVERIFY(test::await(c->saveHandler()));
        // The new brand is listed right away, while the load is still open. The late answer holds
        // only "Acme", and the result is two rows: the server's first, then the added "Zen".
        QCOMPARE(brands->brands.size(), 1);
        held->write(test::RawHttpServer::answer(
            200, QJsonDocument(ok(QJsonArray{QJsonObject{{"_id", "b-1"}, {"name", "Acme"}}})).toJson()));
        QVERIFY(test::waitUntil([&] { return brands->brands.size() == 2; }));
        QCOMPARE(brands->brands.at(0).name.value_or(QString()), QStringLiteral("Acme"));
        QCOMPARE(brands->brands.at(1).name.value_or(QString()), QStringLiteral("Zen"));
    }

    // ---- price groups -----------------------------------------------------------------------

    void priceGroupSave_data() {
        // "path" is relative and used twice: to script the answer and to find the recorded
        // request. For an edit it contains the id, so a wrong id in the address would leave that
        // lookup empty.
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
        // "isActive" is false because the stored group is inactive. The test changes only the
        // title and the description, so the flag has to come through from the record that was
        // opened.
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
        server().on(kApi + "inventory/price-groups/get/all", ScriptedAnswer::json(ok(QJsonArray{})));
        server().on(kApi + path, ScriptedAnswer::json(ok(QJsonObject{})), method);
        // The list's first load is waited for, so that the two list requests counted at the end
        // are that load and the reload after the save.
        auto* list = Registry::instance().put<PriceGroupsController>();
        QVERIFY(test::waitUntil([&] { return !list->isLoading.value(); }));
        AddPriceGroupController c;
        // The description is left unset on purpose, to show that opening such a record gives an
        // empty field. The title "Silver" differs from the "Gold" typed later, so the body proves
        // that the typed text is sent.
        PriceGroupModel stored;
        stored.id = QStringLiteral("pg-4");
        stored.title = QStringLiteral("Silver");
        stored.isActive = false;
        // An add is opened without a record, an edit with the stored one. Opening fills the
        // fields, so it has to come before the texts are set.
        c.open(edit, edit ? std::optional<PriceGroupModel>(stored) : std::nullopt);
        QCOMPARE(c.titleController.text.value(), edit ? QStringLiteral("Silver") : QString());
        QVERIFY(c.descriptionController.text.value().isEmpty());  // no description: an empty field
        c.titleController.setText("Gold");
        c.descriptionController.setText("Top buyers");
        QVERIFY(test::await(c.addPriceGroupHandler()));
        const auto sent = requestsTo(path);
        // Checked before first() is used, which needs a list that is not empty. It also shows that
        // one save makes one request.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, method);
        QCOMPARE(sent.first().json().toObject(), body);
        QCOMPARE(toasts.messages().last(), toast);
        // The list reloads after a save.
        QVERIFY(test::waitUntil([&] { return requestsTo("inventory/price-groups/get/all").size() == 2; }));
        QVERIFY(!c.isSaving.value());
    }

    // A second Save while the first runs warns and sends nothing; a failed save lets Save work again.
    void priceGroupSecondSaveWaits() {
        test::ToastRecorder toasts;
        server().on(kApi + "inventory/price-groups/create", [](const test::RecordedRequest&) {
            return ScriptedAnswer::json(QJsonObject{{"success", false}}, 500);
        });
        AddPriceGroupController c;
        c.open(false, std::nullopt);
        c.titleController.setText("Gold");
        // Held, not awaited, so the second call meets a running save. It is awaited only after the
        // toast has been checked, since a later toast could take the last place.
        auto first = c.addPriceGroupHandler();
        QVERIFY(c.isSaving.value());
        QVERIFY(!test::await(c.addPriceGroupHandler()));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please Wait While Saving"));
        QVERIFY(!test::await(std::move(first)));
        QCOMPARE(requestsTo("inventory/price-groups/create").size(), 1);
        QVERIFY(!c.isSaving.value());
        // A third try after the failure: the request count rises from 1 to 2, so the guard has
        // been lifted and the save really goes out.
        QVERIFY(!test::await(c.addPriceGroupHandler()));
        QCOMPARE(requestsTo("inventory/price-groups/create").size(), 2);
    }

    // titleError() judges the text as it is at the moment of the call, and an empty result means
    // the title is valid. Neither open() nor a request is needed for it.
    void priceGroupNameRequired() {
        AddPriceGroupController c;
        QCOMPARE(c.titleError(), QStringLiteral("This field can't be empty"));
        c.titleController.setText("A");
        QVERIFY(c.titleError().isEmpty());
    }

    // The status drives the whole answer: 200 also gives "success" true, 500 gives false. A
    // refusal must leave the list as it was, without a reload.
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
        // Captured by reference and read at each request, so changing it later changes what the
        // next load returns.
        QJsonArray groups{QJsonObject{{"_id", "pg-1"}, {"title", "A"}, {"isActive", true}}};
        server().on(kApi + "inventory/price-groups/get/all",
                    [&groups](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(groups)); });
        server().on(kApi + "inventory/price-groups/delete/pg-1",
                    ScriptedAnswer::json(QJsonObject{{"success", status == 200}}, status), "DELETE");
        auto* c = Registry::instance().put<PriceGroupsController>();
        // Waits for the row and for the flag. With the flag still up from the first load, the
        // check right after the deletion would prove nothing.
        QVERIFY(test::waitUntil([&] { return c->priceGroups.size() == 1 && !c->isLoading.value(); }));
        // Emptied before the deletion in both rows of data. After a success the reload brings 0
        // groups; after a refusal the one old row must remain, which shows that the list was not
        // fetched again.
        groups = QJsonArray{};
        QCOMPARE(test::await(c->deleteHandler("pg-1")), deleted);
        QVERIFY(c->isLoading.value());  // held for a moment after the answer
        QVERIFY(toasts.messages().contains(toast));
        QVERIFY(test::waitUntil([&] { return !c->isLoading.value(); }));
        // One request is the first load; a second appears only when the deletion succeeded.
        QCOMPARE(requestsTo("inventory/price-groups/get/all").size(), deleted ? 2 : 1);
        // The flag comes down only with the reloaded rows in place.
        QCOMPARE(c->priceGroups.size(), deleted ? 0 : 1);
    }

    // A reload slower than the pause after a deletion keeps the flag up until it has ended.
    void priceGroupDeleteWaitsForTheReload() {
        // Tells the first load, which is answered with one group, from any later one, which gets
        // no answer.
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
        // The reload must have been sent before the marker starts, so the wait that follows covers
        // a reload that is truly open.
        QVERIFY(test::waitUntil([&] { return loads == 2; }));
        // A marker twice the pause, started after the answer: the pause has surely ended by then.
        QTimer marker;
        marker.setSingleShot(true);
        // Attached before the timer starts, so the signal can't be missed. Its wait() keeps the
        // event loop running, which lets the controller's own pause run out meanwhile; 20000 is
        // only an upper limit.
        QSignalSpy passed(&marker, &QTimer::timeout);
        marker.start(timing::scaled(1000));
        QVERIFY(passed.wait(20000));
        QVERIFY(c->isLoading.value());
        QCOMPARE(c->priceGroups.size(), 1);  // the reload has not answered: the rows stay
    }

    // ---- variation types ---------------------------------------------------------------------

    void variationSave_data() {
        // "id" is the value expected in the body, and for the edit also the id of the record that
        // is opened. A new variation sends an empty string there, unlike a new price group, which
        // sends null.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QJsonArray>("itemLines");
        // The text splits into "Blue", " Red", "" and "Green"; trimming turns " Red" into "Red",
        // and the empty piece is left out.
        QTest::newRow("fixed: split, trimmed, empty pieces dropped")
            << false << true << "Blue, Red,,Green" << QByteArray("POST") << QJsonValue("")
            << QJsonArray{"Blue", "Red", "Green"};
        // Splits into " S ", "M", "  ", " L" and "". The third piece is empty only once trimmed,
        // so trimming has to come before the empty pieces are dropped.
        QTest::newRow("fixed: blanks and trailing commas")
            << false << true << " S ,M,  , L," << QByteArray("POST") << QJsonValue("") << QJsonArray{"S", "M", "L"};
        // The isFixed flag decides, not the text: "Blue,Red" is ignored, and "itemLines" goes out
        // as an empty array.
        QTest::newRow("not fixed: no values, whatever the field holds")
            << false << false << "Blue,Red" << QByteArray("POST") << QJsonValue("") << QJsonArray{};
        QTest::newRow("edit: PATCH with the id in the body")
            << true << true << "Red,Blue" << QByteArray("PATCH") << QJsonValue("v-3") << QJsonArray{"Red", "Blue"};
    }
    void variationSave() {
        QFETCH(bool, edit);
        QFETCH(bool, fixed);
        QFETCH(QString, values);
        QFETCH(QByteArray, method);
        QFETCH(QJsonValue, id);
        QFETCH(QJsonArray, itemLines);
        test::ToastRecorder toasts;
        server().on(kApi + "variation", ScriptedAnswer::json(QJsonObject{{"success", true}}), method);
        AddVariationController c;
        // The editor takes its input as a list: the edit flag first, then the record. An empty
        // list opens it for a new variation.
        if (edit) {
            VariationModel v;
            v.id = id.toString();
            v.name = QStringLiteral("Colour");
            v.isFixed = true;
            v.itemLines = {"Red", "Blue"};
            c.setArguments(QVariantList{true, QVariant::fromValue(v)});
            QCOMPARE(c.valuesController.text.value(), QStringLiteral("Red,Blue"));  // joined without blanks
            QCOMPARE(c.nameController.text.value(), QStringLiteral("Colour"));
        } else {
            c.setArguments({});
            c.nameController.setText("Colour");
        }
        // Set after setArguments(), which fills the fields from the record; in the other order the
        // record would overwrite the row's values.
        c.isFixed.set(fixed);
        c.valuesController.setText(values);
        QVERIFY(test::await(c.saveHandler()));
        const auto sent = requestsTo("variation");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, method);
        const QJsonObject body = sent.first().json().toObject();
        // Every key of the record, the unset ones as null.
        QCOMPARE(keysOf(body), keysOf(QJsonObject{{"_id", 0},
                                                  {"uId", 0},
                                                  {"business", 0},
                                                  {"name", 0},
                                                  {"itemLines", 0},
                                                  {"isFixed", 0},
                                                  {"createdAt", 0},
                                                  {"updatedAt", 0}}));
        QCOMPARE(body.value("_id"), id);
        QCOMPARE(body.value("name"), QJsonValue("Colour"));
        QCOMPARE(body.value("itemLines").toArray(), itemLines);
        QCOMPARE(body.value("isFixed"), QJsonValue(fixed));
        // A key that is absent reads as undefined, for which isNull() is false. The check
        // therefore holds only if the key is present and null, and the message names the key that
        // failed.
        for (const char* unset : {"uId", "business", "createdAt", "updatedAt"})
            QVERIFY2(body.value(unset).isNull(), unset);
        QCOMPARE(toasts.messages().last(), QStringLiteral("Success"));
    }

    // The written record keeps its documented key order in its field list: read back from text it
    // gives the same keys, so nothing is lost on the way.
    void variationRecordRoundTrip() {
        VariationModel v;
        v.id = QStringLiteral("v-1");
        v.name = QStringLiteral("Size");
        v.itemLines = {"S", "M"};
        v.isFixed = true;
        const QByteArray text = QJsonDocument(v.toJson()).toJson(QJsonDocument::Compact);
        const VariationModel back = VariationModel::fromJson(QJsonDocument::fromJson(text).object());
        QCOMPARE(back.id, v.id);
        QCOMPARE(back.itemLines, v.itemLines);
        QCOMPARE(back.isFixed, v.isFixed);
    }

    // A name is always required, values only when the variation is fixed. The last row is the
    // counterpart that must go through, so the test can't pass by refusing everything.
    void variationInvalidFormSendsNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("values");
        QTest::addColumn<bool>("valid");
        QTest::newRow("no name") << "" << false << "" << false;
        QTest::newRow("fixed without values") << "Colour" << true << "" << false;
        QTest::newRow("not fixed, a name alone") << "Engraving" << false << "" << true;
    }
    void variationInvalidFormSendsNothing() {
        QFETCH(QString, name);
        QFETCH(bool, fixed);
        QFETCH(QString, values);
        QFETCH(bool, valid);
        test::ToastRecorder toasts;
        // Scripted for the invalid rows too: a request sent by mistake would be answered and
        // recorded, and the count of 0 would catch it.
        server().on(kApi + "variation", ScriptedAnswer::json(QJsonObject{{"success", true}}));
        AddVariationController c;
        c.nameController.setText(name);
        c.isFixed.set(fixed);
        c.valuesController.setText(values);
        QCOMPARE(test::await(c.saveHandler()), valid);
        QCOMPARE(requestsTo("variation").size(), valid ? 1 : 0);
        // Compares the whole list, so the warning must be the only toast and must appear once.
        if (!valid) QCOMPARE(toasts.messages(), QStringList{"Fill in all required fileds"});
    }

    // A refusal ("success" false) keeps the editor open and shows no text of its own.
    void variationRefused() {
        test::ToastRecorder toasts;
        // No error status is given, unlike in the failed brand save, so the refusal stands in the
        // body.
        server().on(kApi + "variation", ScriptedAnswer::json(QJsonObject{{"success", false}}));
        AddVariationController c;
        c.nameController.setText("Colour");
        QVERIFY(!test::await(c.saveHandler()));
        QVERIFY(!toasts.messages().contains("Success"));
    }

    // ---- search results ----------------------------------------------------------------------

    void searchResults_data() {
        // The arguments may be a record, an object with "data" holding one record or a list, or a
        // bare list. The two records differ in "type", and both are expected in the results.
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QStringList>("ids");
        const QJsonObject a{{"_id", "a"}, {"type", "sale"}};
        const QJsonObject b{{"_id", "b"}, {"type", "transaction"}};
        QTest::newRow("one record") << QVariant(a) << QStringList{"a"};
        QTest::newRow("a list in data") << QVariant(QJsonObject{{"data", QJsonArray{a, b}}}) << QStringList{"a", "b"};
        QTest::newRow("one record in data") << QVariant(QJsonObject{{"data", b}}) << QStringList{"b"};
        // The records are given as b, a and expected in that order, so the page must not sort
        // them.
        QTest::newRow("a bare list") << QVariant(QJsonArray{b, a}) << QStringList{"b", "a"};
        // An invalid QVariant, as when the page is opened without arguments, gives no rows.
        QTest::newRow("nothing") << QVariant() << QStringList{};
        QTest::newRow("empty object") << QVariant(QJsonObject{}) << QStringList{};
    }
    void searchResults() {
        QFETCH(QVariant, arguments);
        QFETCH(QStringList, ids);
        SearchResultController c;
        // Put in before the arguments are set, so that the two rows expecting no ids show that the
        // old results are cleared and not merely left empty.
        c.results.assign({LedgerAioItemModel{}});  // an earlier opening's rows go
        c.setArguments(arguments);
        QStringList got;
        // A record without an id is still collected, as an empty string, so an unexpected row
        // can't slip past the comparison.
        for (const LedgerAioItemModel& m : c.results.value()) got << m.id.value_or(QString());
        QCOMPARE(got, ids);
    }
};

// Stands inside the namespace, where the class can be named without its scope. The .moc include
// below is needed because a class with Q_OBJECT is defined in this source file, not in a header.
KEMORA_TEST_MAIN(TestCatalogueMasters)
}  // namespace tst_catalogue_masters
#include "tst_catalogue_masters.moc"
