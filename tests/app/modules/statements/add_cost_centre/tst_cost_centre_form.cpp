// The cost centre form against a real HTTP server: its check, a parent category sent whole or as
// null, and an edit that sends back the record it was opened with.
#include "app/modules/statements/add_cost_centre/controllers/add_cost_centre_controller.h"
#include "tests/app/modules/statements/kit/cost_master_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/sent_record.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace tst_cost_centre_form {

using namespace kemora;
using namespace kemora::test::cost_masters;
using test::ScriptedAnswer;

class TestCostCentreForm : public test::cost_masters::CostMasterTest {
    Q_OBJECT

private Q_SLOTS:
    // A centre without a parent goes with "parentCategory" null; a chosen one goes whole.
    void centreForm() {
        server->on("/cost-centre/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        test::ToastRecorder toasts;
        auto* f = Registry::instance().put<AddCostCentreController>();
        f->close = [this](const QJsonObject& o) { closed << o; };
        test::await(f->saveButtonHandler());
        QCOMPARE(toasts.messages(), QStringList{"Please Enter Name Of Cost Centre"});
        f->nameController.setText("Kochi");
        test::await(f->saveButtonHandler());
        CostCategoryModel rent;
        rent.id = QStringLiteral("k1");
        rent.name = QStringLiteral("Rent");
        f->chooseCategory(rent);
        QCOMPARE(f->categoryController.text(), QStringLiteral("Rent"));
        test::await(f->saveButtonHandler());
        const auto sent = server->requestsTo("/cost-centre/create");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).json().toObject().value("parentCategory"), QJsonValue(QJsonValue::Null));
        QCOMPARE(sent.at(1).json().toObject().value("parentCategory").toObject().value("_id").toString(),
                 QStringLiteral("k1"));
        QCOMPARE(toasts.messages().last(), QStringLiteral("Cost Centre Added"));
    }

    // An edited centre goes to its door as the record it was opened with, the typed name and
    // description put in: what the server keeps (business, state, parent) goes back as it came, and
    // the form closes with the very record it sent.
    void editedCentreRecord() {
        server->on("/cost-centre/update", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        const QJsonObject stored{{"_id", "c7"},       {"business", "biz-1"},
                                 {"name", "Kochi"},   {"description", "Store"},
                                 {"isActive", false}, {"parentCategory", QJsonObject{{"_id", "k1"}, {"name", "Rent"}}}};
        auto* f = Registry::instance().put<AddCostCentreController>();
        f->close = [this](const QJsonObject& o) { closed << o; };
        f->setArguments(QVariantList{"/add-cost-centre", true, stored});
        QCOMPARE(f->categoryController.text(), QStringLiteral("Rent"));
        f->nameController.setText(QStringLiteral("കൊച്ചി ₹"));
        f->descriptionController.setText(QString());
        test::await(f->saveButtonHandler());
        const auto sent = server->requestsTo("/cost-centre/update");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PATCH"));
        const auto c = test::sentRecord<CostCentreModel>(sent.first());
        QCOMPARE(c.id, std::optional<QString>(QStringLiteral("c7")));
        QCOMPARE(c.business, std::optional<QString>(QStringLiteral("biz-1")));
        QCOMPARE(c.name, std::optional<QString>(QStringLiteral("കൊച്ചി ₹")));
        QCOMPARE(c.description, std::optional<QString>(QString()));
        QCOMPARE(c.isActive, std::optional<bool>(false));
        QVERIFY(c.parentCategory);
        QCOMPARE(c.parentCategory->id, std::optional<QString>(QStringLiteral("k1")));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first(), c.toJson());
    }
};

KEMORA_TEST_MAIN(TestCostCentreForm)
}  // namespace tst_cost_centre_form

#include "tst_cost_centre_form.moc"
