// The brands without a window, against a loopback server: what a save sends (method, path, body) and
// what the list does afterwards, a refused save keeping the dialog, one save at a time, the add page.
#include "app/modules/catalogue/add_new_brand/controllers/add_new_brand_controller.h"
#include "app/modules/catalogue/kit/controllers/brands_controller.h"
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

namespace tst_brand_saves {

using namespace kemora;
using namespace kemora::test::catalogue_masters;

class TestBrandSaves : public test::catalogue_masters::CatalogueMasterTest {
    Q_OBJECT

private Q_SLOTS:
    void brandSave_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("add") << false << "Acme"
                             << "" << QByteArray("POST") << QJsonObject{{"name", "Acme"}};
        QTest::newRow("add, empty name goes as typed") << false << ""
                                                       << "" << QByteArray("POST") << QJsonObject{{"name", ""}};
        QTest::newRow("rename: the id in the body")
            << true << "Acme Ltd"
            << "b-7" << QByteArray("PATCH") << QJsonObject{{"name", "Acme Ltd"}, {"id", "b-7"}};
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
        server().on(kApi + "brand", ScriptedAnswer::json(ok(QJsonObject{{"_id", "b-9"}, {"name", name}})), method);
        auto* c = Registry::instance().put<BrandsController>();
        QVERIFY(test::waitUntil([&] { return c->brands.size() == 1; }));
        c->isEdit.set(edit);
        c->brandId = id;
        c->nameController.setText(name);
        QVERIFY(test::await(c->brandAddHandler()));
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
        c->openDialog = [&opened](BrandsController*, const QString& title) { opened = title; };
        QVERIFY(test::waitUntil([&] { return c->brands.size() == 1; }));
        c->editButtonHandler(0);
        QCOMPARE(opened, QStringLiteral("Edit Brand"));
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->brandId, QStringLiteral("b-1"));
        QCOMPARE(c->nameController.text.value(), QStringLiteral("A"));
        c->nameController.setText("B");
        QVERIFY(!test::await(c->brandAddHandler()));
        QVERIFY(toasts.messages().contains("Brand Update Failed"));
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->brandId, QStringLiteral("b-1"));
        QCOMPARE(c->nameController.text.value(), QStringLiteral("B"));
        QVERIFY(!c->isSaving.value());
    }

    // While a save runs a second one sends nothing.
    void brandSaveOnceWhileRunning() {
        server().on(kApi + "brand", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        server().on(kApi + "brand", ScriptedAnswer::silence(), "POST");
        auto* c = Registry::instance().put<BrandsController>();
        c->nameController.setText("Acme");
        auto first = c->brandAddHandler();
        QVERIFY(c->isSaving.value());
        QVERIFY(test::waitUntil([&] { return requestsTo("brand").count() >= 2; }));
        QVERIFY(!test::await(c->brandAddHandler()));
        // The GET of the start, the one POST, and a later GET as a marker that the queue has moved on.
        auto marker = c->getBarndsHandler();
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
        c->descriptionController.setText("not a key of a brand");
        QVERIFY(test::await(c->saveHandler()));
        QCOMPARE(requestsTo("brand").last().json().toObject(), (QJsonObject{{"name", "Zen"}}));
        QVERIFY(test::waitUntil([&] { return brands->brands.size() == 1; }));
        QCOMPARE(brands->brands.at(0).name.value_or(QString()), QStringLiteral("Zen"));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Successfully added"));
    }

    // A brand added while the list's load is still under way stays listed when that load answers
    // without it (the load left before the brand was made). The load's answer is held back by hand.
    void brandAddedDuringALoadStays() {
        QPointer<QTcpSocket> held;
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray& line, const QByteArray&) {
            if (line.startsWith("GET ")) {
                held = socket;  // answered below, once the brand has been added
                return;
            }
            socket->write(test::RawHttpServer::answer(
                200, QJsonDocument(ok(QJsonObject{{"_id", "b-2"}, {"name", "Zen"}})).toJson()));
        });
        installation::setApiBaseUrl(raw.origin() + "/api/v1");
        auto* brands = Registry::instance().put<BrandsController>();
        QVERIFY(test::waitUntil([&] { return !held.isNull(); }));
        auto* c = Registry::instance().put<AddNewBrandController>();
        c->nameController.setText("Zen");
        QVERIFY(test::await(c->saveHandler()));
        QCOMPARE(brands->brands.size(), 1);
        held->write(test::RawHttpServer::answer(
            200, QJsonDocument(ok(QJsonArray{QJsonObject{{"_id", "b-1"}, {"name", "Acme"}}})).toJson()));
        QVERIFY(test::waitUntil([&] { return brands->brands.size() == 2; }));
        QCOMPARE(brands->brands.at(0).name.value_or(QString()), QStringLiteral("Acme"));
        QCOMPARE(brands->brands.at(1).name.value_or(QString()), QStringLiteral("Zen"));
    }
};

KEMORA_TEST_MAIN(TestBrandSaves)
}  // namespace tst_brand_saves

#include "tst_brand_saves.moc"
