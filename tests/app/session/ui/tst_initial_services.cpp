// The stored settings, decimals and template lists that the initial services load after sign-in,
// and the module controllers a back-office sign-in registers.
#include "app/data/models/settings_model.h"
#include "app/helpers/shared_pref.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using TemplateIds = QList<std::pair<QString, bool>>;

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_initial_services {

using namespace kemora;

// Each test stores its values first, then calls one loader on the controller and compares the
// controller's fields, so a write placed after the load would have no effect. QtTest runs init()
// and cleanup() around each data row, so every row starts with a new controller and a new
// preferences folder.
class TestInitialServices : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempEnv> env;
    // Borrowed from the registry, which cleanup() resets; use it only between init() and
    // cleanup().
    UserstateController* state = nullptr;

    // Builds the stored text of a template list, with the id doubling as the title: {{"p1",
    // false}} gives [{"_id":"p1","isDefault":false,"title":"p1"}].
    static QString templates(const QList<std::pair<QString, bool>>& ids) {
        QJsonArray list;
        for (const auto& [id, isDefault] : ids)
            list.append(QJsonObject{{"_id", id}, {"isDefault", isDefault}, {"title", id}});
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
    }
    // An entry without an id becomes an empty string instead of being dropped, so the result keeps
    // the list's length and order.
    static QStringList ids(const QList<TemplateModel>& list) {
        QStringList out;
        for (const auto& t : list) out << t.id.value_or(QString());
        return out;
    }

private Q_SLOTS:
    // The order matters: the preferences are closed before the folder changes, so that
    // SharedPref::init() runs with this test's own folder set.
    void init() {
        env = std::make_unique<test::TempEnv>();
        SharedPref::close();
        installation::setConfigFolder(env->filePath("prefs"));
        QVERIFY(SharedPref::init());
        SecureStore::install(std::make_unique<MemorySecureStore>());
        Registry::instance().reset();
        // Created last, once the preferences are open and the in-memory store is installed, so the
        // controller never starts on state left by an earlier test.
        state = Registry::instance().putPermanent<UserstateController>();
    }
    // Undoes init() with the controller first, while the stores are still there, and the temporary
    // folder last, after the preferences are closed.
    void cleanup() {
        Registry::instance().reset();
        SecureStore::install(nullptr);
        SharedPref::close();
        installation::reset();
        env.reset();
    }

    void decimals_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<int>("expected");
        // The optional holds an empty string, so it counts as present and gets written; that is
        // what sets this row apart from the absent one below.
        QTest::newRow("empty text means three") << std::optional<QString>(QString()) << 3;
        QTest::newRow("absent keeps two") << std::optional<QString>() << 2;
        QTest::newRow("four") << std::optional<QString>(QStringLiteral("4")) << 4;
        // Text that doesn't parse leaves the decimal at 2, as an absent key does, and not at the 3
        // that empty text gives.
        QTest::newRow("not a number is skipped") << std::optional<QString>(QStringLiteral("x")) << 2;
    }
    void decimals() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(int, expected);
        if (stored) QVERIFY(SharedPref::writeString(QStringLiteral("decimal"), *stored));
        state->getDefaultDecimal();
        QCOMPARE(state->decimal.value(), expected);
    }

    void invoiceDefault_data() {
        QTest::addColumn<TemplateIds>("stored");
        QTest::addColumn<QString>("defaultId");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("none marked: the first, order kept")
            << QList<std::pair<QString, bool>>{{"a", false}, {"b", false}, {"c", false}} << "a"
            << QStringList{"a", "b", "c"};
        // The marked entry moves and the others keep their order: a, b, c becomes c, a, b, where a
        // plain swap of first and last would give c, b, a.
        QTest::newRow("third marked: moved to the front")
            << QList<std::pair<QString, bool>>{{"a", false}, {"b", false}, {"c", true}} << "c"
            << QStringList{"c", "a", "b"};
    }
    void invoiceDefault() {
        // The alias is needed here: the comma inside std::pair<QString, bool> would split the
        // macro's arguments.
        QFETCH(TemplateIds, stored);
        QFETCH(QString, defaultId);
        QFETCH(QStringList, order);
        QVERIFY(SharedPref::writeString(QStringLiteral("invoiceTemplateList"), templates(stored)));
        state->getSavedTemplate();
        QCOMPARE(state->defaultInvoiceTemplateId.value(), defaultId);
        QCOMPARE(ids(state->invoiceTemplateList.value()), order);
    }

    void otherKindsAndUnreadableLists() {
        QVERIFY(
            SharedPref::writeString(QStringLiteral("purchaseTemplateList"), templates({{"p1", false}, {"p2", false}})));
        QVERIFY(
            SharedPref::writeString(QStringLiteral("barcodeTemplateList"), templates({{"b1", false}, {"b2", true}})));
        QVERIFY(SharedPref::writeString(QStringLiteral("jobsheetLabelTemplateList"), templates({{"l1", true}})));
        // One broken list is skipped; the lists after it still load.
        QVERIFY(SharedPref::writeString(QStringLiteral("kotTemplateList"), QStringLiteral("{not json")));
        // A value set beforehand shows that a skipped list leaves the earlier default alone; with
        // an empty start, a reset would go unnoticed.
        state->defaultKotTemplateId.set(QStringLiteral("kept"));
        // Must come before the load. QtTest fails the test if the expected warning never arrives,
        // so this also checks that the broken list is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kotTemplateList"));
        state->getSavedTemplate();
        QCOMPARE(state->defaultPurchaseTemplateId.value(), QStringLiteral("p1"));
        // The barcode default is held as a whole template, so its id is read out of the model; the
        // other kinds checked here hold only the id.
        QCOMPARE(state->defaultBarcodeTemplate.value().id.value_or(QString()), QStringLiteral("b2"));
        QCOMPARE(ids(state->jobsheetLabelTemplateList.value()), QStringList{"l1"});
        QCOMPARE(state->defaultKotTemplateId.value(), QStringLiteral("kept"));
        // No jobsheet list was stored, so there is no first entry to fall back on and the default
        // stays empty.
        QVERIFY(state->defaultJobsheetTemplateId.value().isEmpty());
    }

    void settingsApplyBothWaysAndSkipABadKey() {
        // Switches on from an earlier load: stored false turns them off at once.
        state->isMrpAsMainPrice.set(true);
        state->isArabicEnabled.set(true);
        state->isPOSSalesPersonEnabled.set(true);
        // These three start out true, so a loader that only applied stored true values would fail
        // here.
        QVERIFY(SharedPref::writeBool(QStringLiteral("isMrpAsMainPrice"), false));
        QVERIFY(SharedPref::writeBool(QStringLiteral("isArabicEnabled"), false));
        QVERIFY(SharedPref::writeBool(QStringLiteral("isPOSSalesPersonEnabled"), false));
        QVERIFY(SharedPref::writeBool(QStringLiteral("billByBillManagement"), true));
        QVERIFY(SharedPref::writeString(QStringLiteral("invoiceDesign"), QStringLiteral("two")));  // bad
        QVERIFY(SharedPref::writeString(QStringLiteral("printers"), QStringLiteral("[oops")));     // bad
        QVERIFY(SharedPref::writeBool(QStringLiteral("isPrivateModeEnabled"), true));
        QVERIFY(SharedPref::writeString(QStringLiteral("localWhatsappTemplate"), QStringLiteral("Hi $name")));
        QVERIFY(SharedPref::writeString(QStringLiteral("barcodeEecryptedCode"), QStringLiteral("ABCDEFGHIJ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"printers\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"invoiceDesign\""));
        test::await(state->loadSettings());
        QCOMPARE(state->isMrpAsMainPrice.value(), false);
        QCOMPARE(state->isArabicEnabled.value(), false);
        QCOMPARE(state->isPOSSalesPersonEnabled.value(), false);
        QCOMPARE(state->billByBillManagement.value(), true);
        // The text "two" is no number, so the design stays at 0.
        QCOMPARE(state->invoiceDesign.value(), 0);
        QVERIFY(state->printers.value().isEmpty());
        // The keys after the bad ones still load.
        QCOMPARE(state->isPrivateModeEnabled.value(), true);
        // The placeholder is kept as stored; loading does not fill in $name.
        QCOMPARE(state->localWhatsappTemplate, QStringLiteral("Hi $name"));
        QCOMPARE(state->barcodeEecryptedCode.value(), QStringLiteral("ABCDEFGHIJ"));
    }

    void moduleControllers_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("cloudBot");
        QTest::addColumn<QStringList>("registered");
        // The projects area's start registers the session's four project lists.
        const QStringList modules{"ProjectLandingController",     "ProjectGroupsController",
                                  "ProjectsViewController",       "ProjectStagesController",
                                  "ProjectStageGroupsController", "HrmDepartmentsController",
                                  "HrmTeamsController",           "RepairsController",
                                  "HrmLandingController"};
        QTest::newRow("back office") << "kemora_user" << false << modules;
        QTest::newRow("back office, cloud bot on")
            << "kemora_user" << true << modules + QStringList{"WhatsappBotController"};
        // The bot flag is on here too, yet nothing is expected: the user type rules out the bot
        // controller as well as the modules.
        QTest::newRow("HRM portal, cloud bot on") << "kemora_hrm_user" << true << QStringList{};
    }
    void moduleControllers() {
        QFETCH(QString, type);
        QFETCH(bool, cloudBot);
        QFETCH(QStringList, registered);
        // The module controllers' own loads find no server here; only the registrations count.
        installation::setApiBaseUrl(QStringLiteral("http://127.0.0.1:9/api/v1"));
        state->userType.set(type);
        // The flag goes through the real settings parser, nested as
        // notification.whatsApp.isBotActive, and must be in place before the controllers are
        // handled.
        state->settingsModel.set(settingsModelFromJson(
            QJsonDocument(
                QJsonObject{{"notification", QJsonObject{{"whatsApp", QJsonObject{{"isBotActive", cloudBot}}}}}})
                .toJson()));
        // The argument picks the direction: false registers the controllers, true removes them.
        state->handleModuleControllers(false);
        // Goes through all ten names, expected or not, so a surplus registration fails like a
        // missing one; the name is printed on failure.
        for (const char* name :
             {"ProjectLandingController", "ProjectGroupsController", "ProjectsViewController",
              "ProjectStagesController", "ProjectStageGroupsController", "HrmDepartmentsController",
              "HrmTeamsController", "RepairsController", "HrmLandingController", "WhatsappBotController"})
            QVERIFY2(Registry::instance().isRegistered(QByteArray(name)) == registered.contains(QLatin1String(name)),
                     name);
        // A sign-out removes every one of them, the bot and the repair masters with the rest; the
        // session state stays.
        state->handleModuleControllers(true);
        // Comparing the whole list also catches leftovers outside the ten names above, such as the
        // project lists.
        QCOMPARE(Registry::instance().registeredTypes(), QList<QByteArray>{"UserstateController"});
        test::AuthFixture::drain();  // the refused loads end before the next test
    }
};

// Stands inside the namespace so the class can be named without a qualifier.
KEMORA_TEST_MAIN(TestInitialServices)
}  // namespace tst_initial_services
#include "tst_initial_services.moc"
