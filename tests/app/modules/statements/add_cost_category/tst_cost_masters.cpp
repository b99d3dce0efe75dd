// The cost category and cost centre lists and forms against a real HTTP server: the query, a filter
// from page 0, the answer's figures, the latest answer only, the form's checks and body, and a list
// record that changes only once the server has taken the save.
#include "app/modules/statements/add_cost_category/controllers/add_cost_category_controller.h"
#include "app/modules/statements/add_cost_centre/controllers/add_cost_centre_controller.h"
#include "app/modules/statements/cost_centre_list/controllers/cost_centre_list_controller.h"
#include "app/modules/statements/kit/controllers/cost_categories_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/late_pages.h"
#include "tests/support/sent_record.h"
#include "tests/support/session_at.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace tst_cost_masters {

using namespace kemora;
using test::ScriptedAnswer;
using Items = QList<QPair<QString, QString>>;

namespace {

const QString kCategories = QStringLiteral("/cost-centre/category/get/all");
const QString kCentres = QStringLiteral("/cost-centre/get/all");

// Wraps the records in the success envelope the list controllers read, with the counts taken from
// docs: two records give totalDocs 2, totalPages 1, from 1 and to 2. No pageNo or limit goes in
// unless extra brings it, so a test can see what a controller does when the answer lacks them.
ScriptedAnswer page(const QJsonArray& docs, QJsonObject extra = {}) {
    QJsonObject data{{"docs", docs}, {"totalDocs", docs.size()}, {"totalPages", 1}, {"from", 1}, {"to", docs.size()}};
    // Extras go in last, so a key given by the test replaces the default of the same name.
    for (auto it = extra.begin(); it != extra.end(); ++it) data[it.key()] = it.value();
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
}

// Keeps the items in the order they have in the query and decodes them fully, so comparing with a
// literal list checks order, count and values at once; one extra parameter fails the comparison.
Items items(const test::RecordedRequest& r) {
    return r.query.queryItems(QUrl::FullyDecoded);
}

}  // namespace

// The tests script the server's answers, put a controller in the registry, wait until its requests
// have settled, then compare what the server received with what the controller holds. Qt Test runs
// init and cleanup around each test function and each data row, so no controller or answer carries
// over.
class TestCostMasters : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Records handed to a form's close callback, in order. One test object serves all the tests,
    // so init clears the list; if it is empty after a save, the form stayed open.
    QList<QJsonObject> closed;

private Q_SLOTS:
    // The server must exist before its base URL can be taken, and the URL must be set before a
    // test puts in a list controller, which sends its first request without being asked.
    void init() {
        closed.clear();
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        test::sessionAtMainLocation();
    }
    // The registry is emptied first, while the address and the server its controllers work with
    // still exist; the server goes last.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // The first page; a sort keeps the page; a filter goes to page 0; clearing it loads once more.
    void categoryQueries() {
        server->on(kCategories, page({QJsonObject{{"_id", "k1"}, {"name", "Rent"}}}, {{"pageNo", 3}}));
        auto* c = Registry::instance().put<CostCategoriesController>();
        // Both conditions are needed: the server counts a request as soon as it has it, before the
        // answer is applied, and isLoading alone doesn't say which load has ended.
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 1 && !c->isLoading(); }));
        QCOMPARE(items(server->requestsTo(kCategories).first()),
                 (Items{{"pageNo", "0"}, {"limit", "25"}, {"location", "loc1"}}));
        QCOMPARE(c->pageNo(), 3);  // the categories take the answer's page
        QCOMPARE(c->limit(), 25);  // absent: 25
        QVERIFY(!c->isSortOrFilterApplied());
        QCOMPARE(c->rows().size(), 1);
        // The controller now stands on page 3, taken from the answer to a request for page 0. That
        // makes the next check telling: a sort that went back to the first page would send 0.
        c->setGridSort(GridSort{"name", SortDirection::ascending});
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 2 && !c->isLoading(); }));
        QCOMPARE(server->requestsTo(kCategories).last().query.queryItemValue("sort", QUrl::FullyDecoded),
                 QStringLiteral("name:ascending"));
        QCOMPARE(server->requestsTo(kCategories).last().query.queryItemValue("pageNo"), QStringLiteral("3"));
        QVERIFY(c->isSortOrFilterApplied());
        // Removing the sort loads again, as request 3, so the filter that follows is tested with
        // no sort in force.
        c->setGridSort(std::nullopt);
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 3 && !c->isLoading(); }));
        // The scripted answer says page 3 each time, so the 0 in the fourth request can come only
        // from the filter having reset the page.
        c->setGridFilters({{"name", GridFilterType::contains, "rent"}});
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 4 && !c->isLoading(); }));
        QCOMPARE(server->requestsTo(kCategories).last().query.queryItemValue("pageNo"), QStringLiteral("0"));
        QCOMPARE(server->requestsTo(kCategories).last().query.queryItemValue("filter", QUrl::FullyDecoded),
                 QStringLiteral("name:Contains:rent"));
        c->setGridFilters({});
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kCategories).size() == 5 && !c->isLoading(); }));
        // An empty filter list leaves the parameter out of the query rather than sending it empty.
        QVERIFY(!server->requestsTo(kCategories).last().query.hasQueryItem("filter"));
        QVERIFY(!c->isSortOrFilterApplied());
    }

    // Two requests under way: the older answer, arriving last, is set aside.
    void latestAnswerOnly() {
        // The answer is built from the page asked for, so an id tells which request it belongs to:
        // page 2 gives c2. The fixed pageNo 7 matches no page requested here, so a controller that
        // took its page from the answer would show 7.
        server->on(kCentres, test::olderPageLate([](const QString& pageNo) {
                       return page({QJsonObject{{"_id", QString("c" + pageNo)}, {"name", QString("Centre " + pageNo)}}},
                                   {{"pageNo", 7}});
                   }));
        auto* c = Registry::instance().put<CostCentreListController>();
        QVERIFY(test::waitUntil([&] { return !c->isLoading() && c->costCentres.size() == 1; }));
        QCOMPARE(c->pageNo(), 0);  // the centres keep the page asked for
        QStringList applied;
        // Subscribed after the first load has settled, so c0 isn't recorded. A change of the list
        // adds the id of its first record, which keeps a wrong change visible even when a later
        // one covers it.
        c->costCentres.subscribe(this, [&] { applied << c->costCentres.at(0).id.value_or(QString()); });
        // Neither call is waited for, so both requests are under way together and the second is
        // the one whose answer counts.
        c->getData(1, 25);
        c->getData(2, 25);
        QVERIFY(test::waitUntil([&] { return applied.contains("c2"); }));
        QVERIFY(!c->isLoading());
        QCOMPARE(c->pageNo(), 2);
        // One more load gives the recorded ids a definite end: exactly c2, c3. A c1 among them
        // would mean that the older answer had replaced page 2.
        c->getData(3, 25);
        QVERIFY(test::waitUntil([&] { return applied.contains("c3") && !c->isLoading(); }));
        QCOMPARE(applied, (QStringList{"c2", "c3"}));
        // The column is looked up by its key, so reordering the columns doesn't break the test.
        // The records carry no category, hence N/A.
        const int categoryAt = columnIndex(c->grid.tableColumns, "category");
        QCOMPARE(c->rows().at(0).cells.at(categoryAt).toString(), QStringLiteral("N/A"));
    }

    // The form: an empty name stops it; a new category goes with nulls for what it lacks.
    void categoryForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty name") << ""
                                    << "Please Enter Name Of Cost Category";
        // Two spaces count as a name: the check refuses an empty text but doesn't trim.
        QTest::newRow("spaces pass") << "  "
                                     << "Cost Category Added";
    }
    void categoryForm() {
        QFETCH(QString, name);
        QFETCH(QString, toast);
        // The server would accept either row, so the absence of a request for the empty name shows
        // that the form itself stopped the save.
        server->on("/cost-centre/category/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        test::ToastRecorder toasts;
        auto* f = Registry::instance().put<AddCostCategoryController>();
        f->close = [this](const QJsonObject& o) { closed << o; };
        f->nameController.setText(name);
        test::await(f->saveButtonHandler());
        QCOMPARE(toasts.messages(), QStringList{toast});
        const auto sent = server->requestsTo("/cost-centre/category/create");
        QCOMPARE(sent.size(), name.isEmpty() ? 0 : 1);
        // Nothing was sent for the empty name, so there is no first request to read.
        if (name.isEmpty()) return;
        const QJsonObject body = sent.first().json().toObject();
        // The whole object is compared, so a missing or extra key fails. The fields a new category
        // lacks are present as null, while the untouched description goes as an empty string.
        QCOMPARE(body, (QJsonObject{{"business", QJsonValue()},
                                    {"_id", QJsonValue()},
                                    {"name", "  "},
                                    {"description", ""},
                                    {"isActive", QJsonValue()}}));
    }

    // An edit works on a copy: the list keeps its record until the server takes the save.
    void editingACopy() {
        server->on(kCategories, page({QJsonObject{{"_id", "k1"}, {"name", "Rent"}, {"description", "Shop"}}}));
        // The first save is refused through the body's success flag. Scripting the same path again
        // further down replaces this answer for the second save.
        server->on("/cost-centre/category/update", ScriptedAnswer::json(QJsonObject{{"success", false}}), "PATCH");
        auto* list = Registry::instance().put<CostCategoriesController>();
        QVERIFY(test::waitUntil([&] { return list->costCategories.size() == 1 && !list->isLoading(); }));
        auto* f = Registry::instance().put<AddCostCategoryController>();
        f->close = [this](const QJsonObject& o) { closed << o; };
        // Arguments go by position: route, edit flag, record. The record is passed as JSON, so the
        // form builds its own and typing into it can't reach the one in the list.
        f->setArguments(QVariantList{"/add-cost-category", true, list->costCategories.at(0).toJson()});
        QVERIFY(f->isEdit());
        QCOMPARE(f->nameController.text(), QStringLiteral("Rent"));
        f->nameController.setText("Rent and rates");
        test::await(f->saveButtonHandler());
        // After the refusal the form still holds the typed name, so the same handler runs again
        // without the fields being filled in anew.
        QVERIFY(closed.isEmpty());
        QCOMPARE(list->costCategories.at(0).name.value_or(QString()), QStringLiteral("Rent"));
        server->on("/cost-centre/category/update", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        test::await(f->saveButtonHandler());
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().value("_id").toString(), QStringLiteral("k1"));
        // Putting the saved record into the list is the caller's step, played here by the test.
        // Afterwards both the stored record and the grid cell must show the new name.
        list->replaceRecord(CostCategoryModel::fromJson(closed.first()));
        QCOMPARE(list->costCategories.at(0).name.value_or(QString()), QStringLiteral("Rent and rates"));
        QCOMPARE(list->rows().at(0).cells.at(columnIndex(list->grid.tableColumns, "name")).toString(),
                 QStringLiteral("Rent and rates"));
    }

    // A centre without a parent goes with "parentCategory" null; a chosen one goes whole.
    void centreForm() {
        // Three saves make two requests: the first stops at the empty name, the second goes
        // without a parent and the third with one.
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
        // An absent key would read as undefined, which isn't equal to null, so this also checks
        // that parentCategory is present in the body.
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
        // The test never types the business, the state or the parent, so they can reach the server
        // only from this record. A false isActive also tells a kept value from a lost one.
        const QJsonObject stored{{"_id", "c7"},       {"business", "biz-1"},
                                 {"name", "Kochi"},   {"description", "Store"},
                                 {"isActive", false}, {"parentCategory", QJsonObject{{"_id", "k1"}, {"name", "Rent"}}}};
        auto* f = Registry::instance().put<AddCostCentreController>();
        f->close = [this](const QJsonObject& o) { closed << o; };
        f->setArguments(QVariantList{"/add-cost-centre", true, stored});
        QCOMPARE(f->categoryController.text(), QStringLiteral("Rent"));
        f->nameController.setText(QStringLiteral("കൊച്ചി ₹"));
        // A cleared description must arrive as an empty string: the optional compared below holds
        // a value, so one without a value wouldn't match.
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

KEMORA_TEST_MAIN(TestCostMasters)
}  // namespace tst_cost_masters
#include "tst_cost_masters.moc"
