// The expense category form's controller against a real HTTP server: the checks of Save in their
// order, the body posted (keys, "isChild", the parent category only while "Parent" is on), Save
// refused while one is on its way, and the close after a taken save.
#include "app/modules/purchases/add_expense_category/controllers/add_expense_category_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTest>

namespace tst_add_expense_category {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

bool drained() {
    return test::repliesDrained();
}

// The same record is set on the form and turned into the expected body, so the comparison follows
// AccountModel's own JSON and does not spell out its keys here.
AccountModel expenseAccount() {
    AccountModel a;
    a.id = QStringLiteral("ac-rent");
    a.name = QStringLiteral("Rent");
    return a;
}

ExpenseCategoryModel category(const char* id, const char* title) {
    ExpenseCategoryModel c;
    c.id = QString::fromLatin1(id);
    c.title = QString::fromLatin1(title);
    return c;
}

}  // namespace

class TestAddExpenseCategory : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Counts the controller's calls of `close`. It belongs to the object, not to one test, so
    // `init` has to set it back to zero before each row.
    int closed = 0;

private Q_SLOTS:
    // Runs before each data row. The address must be set before a controller sends anything; the
    // answer registered here is the default, which a test replaces by registering the same path
    // and method again.
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        server->on("/expenseCategory", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        closed = 0;
    }
    void cleanup() {
        // The server goes first, so that a request still open ends with its connection instead of
        // waiting for an answer. The replies are drained before the registry and the address they
        // may rely on are reset.
        server.reset();
        test::repliesDrained();
        Registry::instance().reset();
        installation::reset();
    }

    // Each stop in its order, and what goes out when every check passes.
    void save_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("account");
        QTest::addColumn<int>("parentSteps");  // 0 off; 1 on without a category; 2 on with one; 3 on with one, then off
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QJsonObject>("body");  // empty: nothing posted
        const QJsonObject account = expenseAccount().toJson();
        // The account is given, so the empty name alone stops the save. The controller says
        // nothing by toast here, unlike the two missing choices below.
        QTest::newRow("empty name") << QString() << true << 0 << QStringList{} << QJsonObject{};
        QTest::newRow("no parent account")
            << "Travel" << false << 0 << QStringList{"Please select parent account"} << QJsonObject{};
        QTest::newRow("parent without a category")
            << "Travel" << true << 1 << QStringList{"Please select parent category"} << QJsonObject{};
        // "isChild" is the reverse of the switch: "Parent" off sends true. Fields without a value
        // are sent as null rather than left out.
        QTest::newRow("parent off") << "Travel" << true << 0 << QStringList{"Expense Category Created Successfully"}
                                    << QJsonObject{{"_id", QJsonValue::Null},  {"title", "Travel"},
                                                   {"description", "Trips"},   {"isChild", true},
                                                   {"parentAccount", account}, {"parentCategory", QJsonValue::Null}};
        QTest::newRow("parent on") << "Travel" << true << 2 << QStringList{"Expense Category Created Successfully"}
                                   << QJsonObject{{"_id", QJsonValue::Null},
                                                  {"title", "Travel"},
                                                  {"description", "Trips"},
                                                  {"isChild", false},
                                                  {"parentAccount", account},
                                                  {"parentCategory", category("cat-1", "Overheads").toJson()}};
        // A category was chosen while the switch was on. Switching it off must keep that choice
        // out of the body, which therefore equals the one of "parent off".
        QTest::newRow("parent on, then off")
            << "Travel" << true << 3 << QStringList{"Expense Category Created Successfully"}
            << QJsonObject{{"_id", QJsonValue::Null}, {"title", "Travel"},        {"description", "Trips"},
                           {"isChild", true},         {"parentAccount", account}, {"parentCategory", QJsonValue::Null}};
    }
    void save() {
        QFETCH(QString, name);
        QFETCH(bool, account);
        QFETCH(int, parentSteps);
        QFETCH(QJsonObject, body);
        AddExpenseCategoryController c;
        c.close = [this] { ++closed; };
        c.nameController.setText(name);
        c.descriptionController.setText(QStringLiteral("Trips"));
        if (account) c.parentAccount.set(expenseAccount());
        c.isParent.set(parentSteps > 0);
        // The category is set after the switch is on, in the order a user would do it; step 3 then
        // turns the switch off with the category already chosen.
        if (parentSteps >= 2) c.parentCategory.set(category("cat-1", "Overheads"));
        if (parentSteps == 3) c.isParent.set(false);
        test::ToastRecorder toasts;
        test::await(c.onSaveHandler());
        QTEST(toasts.messages(), "toasts");
        QVERIFY(drained());
        const auto posts = server->requestsTo("/expenseCategory");
        // An empty expected body stands for "refused", so the counts of posts and of closes must
        // both be 0. The early return below also keeps `posts.first()` from being called on an
        // empty list.
        QCOMPARE(posts.size(), body.isEmpty() ? 0 : 1);
        QCOMPARE(closed, body.isEmpty() ? 0 : 1);
        if (body.isEmpty()) return;
        const QJsonDocument sent = QJsonDocument::fromJson(posts.first().body);
        // Equality of JSON objects ignores the order of keys but fails on an extra or a missing
        // one.
        QCOMPARE(sent.object(), body);
        QVERIFY(!c.hasUnsavedEntries());
    }

    // A second Save while the first is on its way sends nothing; a refused save keeps the form open
    // with its values.
    void oneSaveAtATime() {
        // The answer is held until the test releases it, so the first save is certain to be under
        // way during the second, with no delay to tune.
        server->on("/expenseCategory", ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}})),
                   "POST");
        AddExpenseCategoryController c;
        c.close = [this] { ++closed; };
        c.nameController.setText(QStringLiteral("Fuel"));
        c.descriptionController.setText(QStringLiteral("Generator"));
        c.parentAccount.set(expenseAccount());
        // The task starts running when it is called, up to its first wait, which is why `isSaving`
        // can be checked before any event is handled.
        auto first = c.onSaveHandler();
        QVERIFY(c.isSaving());
        // This finishes although the server is still holding its answer: the second call returns
        // without waiting for a request of its own.
        test::await(c.onSaveHandler());
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        QCOMPARE(server->releaseHeld(), 1);
        test::await(std::move(first));
        QVERIFY(!c.isSaving());
        QCOMPARE(server->requestsTo("/expenseCategory").size(), 1);
        QCOMPARE(closed, 1);

        server->on("/expenseCategory",
                   ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Duplicate"}}, 400), "POST");
        // The values are entered again, so this half does not depend on what a taken save leaves
        // in the fields.
        c.nameController.setText(QStringLiteral("Fuel"));
        c.descriptionController.setText(QStringLiteral("Generator"));
        c.parentAccount.set(expenseAccount());
        test::await(c.onSaveHandler());
        // The count includes the first half's post, so 2 means one new request; `closed` staying
        // at 1 means that the refused save did not close the form.
        QCOMPARE(server->requestsTo("/expenseCategory").size(), 2);
        QCOMPARE(closed, 1);
        QVERIFY(c.hasUnsavedEntries());
        QCOMPARE(c.nameController.text(), QString("Fuel"));
    }
};

KEMORA_TEST_MAIN(TestAddExpenseCategory)
}  // namespace tst_add_expense_category

#include "tst_add_expense_category.moc"
