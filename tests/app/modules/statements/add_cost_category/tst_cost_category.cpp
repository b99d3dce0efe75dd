// The cost categories' list and form against a real HTTP server: the query, a filter from page 0,
// the answer's figures, the form's checks and body, and a list record that changes only once the
// server has taken the save.
#include "app/modules/statements/add_cost_category/controllers/add_cost_category_controller.h"
#include "app/modules/statements/kit/controllers/cost_categories_controller.h"
#include "tests/app/modules/statements/kit/cost_master_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace tst_cost_category {

using namespace kemora;
using namespace kemora::test::cost_masters;
using test::ScriptedAnswer;

// Each step is told by the requests the server has received. The controllers are put into the
// registry as the pages do it, and the checks read both sides: what was asked, and what the
// controller made of the answer.
class TestCostCategory : public test::cost_masters::CostMasterTest {
    Q_OBJECT

private Q_SLOTS:
    // The first page; a sort keeps the page; a filter goes to page 0; clearing it loads once more.
    void categoryQueries() {
        // The answer names page 3 although page 0 is asked for, so the two can be told apart
        // below. It stays the same for all five loads.
        server->on(kCategories, page({QJsonObject{{"_id", "k1"}, {"name", "Rent"}}}, {{"pageNo", 3}}));
        auto* c = Registry::instance().put<CostCategoriesController>();
        // Both conditions are needed: the count shows that the new request has arrived, and
        // isLoading that its answer has been taken in.
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 1 && !c->isLoading(); }));
        // The whole list is compared, so a stray sort or filter in the first query would fail.
        QCOMPARE(items(server->requestsTo(kCategories).first()),
                 (Items{{"pageNo", "0"}, {"limit", "25"}, {"location", "loc1"}}));
        QCOMPARE(c->pageNo(), 3);  // the categories take the answer's page
        QCOMPARE(c->limit(), 25);  // absent: 25
        QVERIFY(!c->isSortOrFilterApplied());
        QCOMPARE(c->rows().size(), 1);
        c->setGridSort(GridSort{"name", SortDirection::ascending});
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 2 && !c->isLoading(); }));
        QCOMPARE(server->requestsTo(kCategories).last().query.queryItemValue("sort", QUrl::FullyDecoded),
                 QStringLiteral("name:ascending"));
        // The 3 comes from the answer before: sorting asks for the page the list is on.
        QCOMPARE(server->requestsTo(kCategories).last().query.queryItemValue("pageNo"), QStringLiteral("3"));
        QVERIFY(c->isSortOrFilterApplied());
        // Taking the sort away is a change too and loads again.
        c->setGridSort(std::nullopt);
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 3 && !c->isLoading(); }));
        c->setGridFilters({{"name", GridFilterType::contains, "rent"}});
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 4 && !c->isLoading(); }));
        // The answers keep saying page 3, so this 0 is the filter's doing: the filtered list may
        // have fewer pages.
        QCOMPARE(server->requestsTo(kCategories).last().query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(server->requestsTo(kCategories).last().query.queryItemValue("filter", QUrl::FullyDecoded),
                 QStringLiteral("name:Contains:rent"));
        c->setGridFilters({});
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 5 && !c->isLoading(); }));
        // Without filters the item is left out altogether, not sent empty.
        QVERIFY(!server->requestsTo(kCategories).last().query.hasQueryItem("filter"));
        QVERIFY(!c->isSortOrFilterApplied());
    }

    // The form: an empty name stops it; a new category goes with nulls for what it lacks.
    void categoryForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty name") << ""
                                    << "Please Enter Name Of Cost Category";
        // Two spaces are not an empty name: the form does not trim, and the body carries them as
        // typed.
        QTest::newRow("spaces pass") << "  "
                                     << "Cost Category Added";
    }
    void categoryForm() {
        QFETCH(QString, name);
        QFETCH(QString, toast);
        server->on("/cost-centre/category/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        test::ToastRecorder toasts;
        auto* f = Registry::instance().put<AddCostCategoryController>();
        // Takes the place of closing the page and keeps the record the form hands back.
        f->close = [this](const QJsonObject& o) { closed << o; };
        f->nameController.setText(name);
        test::await(f->saveButtonHandler());
        QCOMPARE(toasts.messages(), QStringList{toast});
        const auto sent = server->requestsTo("/cost-centre/category/create");
        // The empty name must be stopped before the request, not just answered with a toast.
        QCOMPARE(sent.size(), name.isEmpty() ? 0 : 1);
        if (name.isEmpty()) return;
        const QJsonObject body = sent.first().json().toObject();
        // QJsonValue() is a JSON null. The keys without a value are sent as null and not left out,
        // while the untouched description is an empty string.
        QCOMPARE(body, (QJsonObject{{"business", QJsonValue()},
                                    {"_id", QJsonValue()},
                                    {"name", "  "},
                                    {"description", ""},
                                    {"isActive", QJsonValue()}}));
    }

    // An edit works on a copy: the list keeps its record until the server takes the save.
    void editingACopy() {
        server->on(kCategories, page({QJsonObject{{"_id", "k1"}, {"name", "Rent"}, {"description", "Shop"}}}));
        // The request itself succeeds, but the server refuses the save.
        server->on("/cost-centre/category/update", ScriptedAnswer::json(QJsonObject{{"success", false}}), "PATCH");
        auto* list = Registry::instance().put<CostCategoriesController>();
        QVERIFY(test::waitUntil([&] { return list->costCategories.size() == 1 && !list->isLoading(); }));
        auto* f = Registry::instance().put<AddCostCategoryController>();
        f->close = [this](const QJsonObject& o) { closed << o; };
        // The arguments are the route, the edit flag and the record as JSON. Through the JSON the
        // form gets values of its own, so typing cannot reach the list's record.
        f->setArguments(QVariantList{"/add-cost-category", true, list->costCategories.at(0).toJson()});
        QVERIFY(f->isEdit());
        QCOMPARE(f->nameController.text(), QStringLiteral("Rent"));
        f->nameController.setText("Rent and rates");
        test::await(f->saveButtonHandler());
        // A refused save keeps the form open with what was typed, which is why the second save
        // below needs no new input.
        QVERIFY(closed.isEmpty());
        QCOMPARE(list->costCategories.at(0).name.value_or(QString()), QStringLiteral("Rent"));
        // Replaces the refusal for the same path.
        server->on("/cost-centre/category/update", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        test::await(f->saveButtonHandler());
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().value("_id").toString(), QStringLiteral("k1"));
        // The list takes the new name from the record handed to close, matched by its _id "k1".
        list->replaceRecord(CostCategoryModel::fromJson(closed.first()));
        QCOMPARE(list->costCategories.at(0).name.value_or(QString()), QStringLiteral("Rent and rates"));
        // The grid's row must change along with the record. The cell is found by the column's
        // name, so the order of the columns does not matter.
        QCOMPARE(list->rows().at(0).cells.at(columnIndex(list->grid.tableColumns, "name")).toString(),
                 QStringLiteral("Rent and rates"));
    }
};

KEMORA_TEST_MAIN(TestCostCategory)
}  // namespace tst_cost_category

#include "tst_cost_category.moc"
