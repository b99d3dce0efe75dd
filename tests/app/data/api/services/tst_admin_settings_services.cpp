// Administration, settings, business, activity log, template and file upload calls against the
// loopback server: each operation's request and, for every kind of answer, its result and toasts.
#include "app/data/api/services/activity_log_services.h"
#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/business_services.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/data/api/services/media_file_services.h"
#include "app/data/api/services/settings_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_admin_settings_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the administration area, class by class, named by hand.
const QMap<QString, QStringList> kOperations{
    {"AdminServices",
     {"AdminServices.getAllUsers", "AdminServices.postUser", "AdminServices.updateUser",
      "AdminServices.getAllUserRoles", "AdminServices.createUserRole", "AdminServices.updateUserRole",
      "AdminServices.deleteUserRole", "AdminServices.getAllCurrencies"}},
    {"SettingsServices",
     {"SettingsServices.getAllCustomField", "SettingsServices.addCustomField", "SettingsServices.updateCustomField",
      "SettingsServices.deleteCustomField", "SettingsServices.updateBusinessSettings",
      "SettingsServices.getVoucherSeries", "SettingsServices.createVoucherSeries",
      "SettingsServices.updateVoucherSeries", "SettingsServices.applyDefualtVoucherSeries"}},
    {"BuisinessServices",
     {"BuisinessServices.getLocations", "BuisinessServices.updateLocation", "BuisinessServices.registerBusiness",
      "BuisinessServices.updateBusinessData"}},
    {"ActivityLogervices", {"ActivityLogervices.getActiviteis"}},
    {"DesignStudioServices",
     {"DesignStudioServices.getOwnTemplate", "DesignStudioServices.getAllTemplate", "DesignStudioServices.addTemplate",
      "DesignStudioServices.saveTemplate", "DesignStudioServices.importTemplate", "DesignStudioServices.deleteTemplate",
      "DesignStudioServices.applyDefault"}},
    {"MediaFilervices", {"MediaFilervices.imageUpload"}},
};

const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
const QJsonObject kPage{{"totalDocs", 2}, {"totalPages", 1}, {"docs", kTwo}};
const QJsonObject kMedia{{"_id", "m1"}, {"name", "pic.png"}, {"path", "hrm_kyc/pic.png"}};

const QString kUser = R"({"_id":"u1","name":"Asha","email":"asha@example.com"})";
const QString kRole = R"({"_id":"r1","name":"Cashier","permissions":["View Dashboard"]})";
const QString kField = R"({"_id":"f1","label":"Serial","type":"text"})";
const QString kSettings = R"({"repairModuleSettings":{"formFieldLines":{"additional":[],"general":[]}}})";
const QString kSeries = R"({"_id":"s1","name":"Sales","prefix":"INV-"})";
const QString kLocation = R"({"_id":"l1","name":"Main"})";
LocationModel locationRecord() {
    return LocationModel::fromJson(QJsonDocument::fromJson(kLocation.toUtf8()).object());
}
// A location door sends what the location's writer makes of it.
QString locationSent() {
    return QString::fromUtf8(locationModelToJson(locationRecord()));
}
BuisinessServices::Registration registrationRecord() {
    BuisinessServices::Registration r;
    r.business.name = QStringLiteral("Acme");
    r.location.name = QStringLiteral("Main");
    r.user.name = QStringLiteral("Asha");
    r.user.password = QStringLiteral("pw");
    return r;
}
// Three values that are the JSON texts the records' writers make.
QString registrationSent() {
    const BuisinessServices::Registration r = registrationRecord();
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"businessData", QString::fromUtf8(businessModelToJson(r.business))},
                                  {"locationData", QString::fromUtf8(locationModelToJson(r.location))},
                                  {"userData", QString::fromUtf8(userModelToJson(r.user))}})
            .toJson(QJsonDocument::Compact));
}
const QString kTemplate = R"({"_id":"t1","name":"Invoice A4","version":2,"widgetLinesV2":"[]"})";

QJsonObject object(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}
QString userSent() {
    return QString::fromUtf8(userModelToJson(recordOf<UserModel>(kUser)));
}
QString templateSent() {
    return QString::fromUtf8(QJsonDocument(template_model::templateSaveBody(recordOf<TemplateModel>(kTemplate),
                                                                            template_model::DesignerGeneration::Second))
                                 .toJson(QJsonDocument::Compact));
}
constexpr auto kSecond = template_model::DesignerGeneration::Second;

QString sample() {
    static QString path;
    if (path.isEmpty()) {
        static QTemporaryDir dir;
        path = dir.filePath("logo.png");
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write("\x89PNG\r\n");
    }
    return path;
}

QList<Op> operations() {
    using A = AdminServices;
    using S = SettingsServices;
    using B = BuisinessServices;
    using D = DesignStudioServices;
    const FailText none = FailText::none();
    QueryParams kind;
    kind.add("type", "Invoice").add("version", "2");
    return {
        {"AdminServices.getAllUsers", [] { return text(A::getAllUsers()); }, "GET", "user", "", "", Result::list, none,
         kTwo},
        {"AdminServices.postUser",
         [] { return text(A::postUser(recordOf<UserModel>(kUser))); },
         "POST",
         "user",
         "",
         userSent(),
         Result::flagAnswer,
         FailText::always("User Adding Failed"),
         {}},
        {"AdminServices.updateUser",
         [] { return text(A::updateUser(recordOf<UserModel>(kUser))); },
         "PATCH",
         "user",
         "",
         userSent(),
         Result::flagAnswer,
         FailText::always("User Update Failed"),
         {}},
        {"AdminServices.getAllUserRoles", [] { return text(A::getAllUserRoles()); }, "GET", "user-role/all", "", "",
         Result::list, none, kTwo},
        {"AdminServices.createUserRole",
         [] { return text(A::createUserRole(recordOf<UserRoleModel>(kRole))); },
         "POST",
         "user-role/create",
         "",
         sentOf<UserRoleModel>(kRole),
         Result::flagSuccess,
         FailText::onNoAnswer("User Role Creation Failed"),
         {}},
        {"AdminServices.updateUserRole",
         [] { return text(A::updateUserRole(recordOf<UserRoleModel>(kRole))); },
         "PATCH",
         "user-role/update",
         "",
         sentOf<UserRoleModel>(kRole),
         Result::flagSuccess,
         FailText::onNoAnswer("User Role Update Failed"),
         {}},
        {"AdminServices.deleteUserRole",
         [] { return text(A::deleteUserRole("r1")); },
         "DELETE",
         "user-role/delete/r1",
         "",
         "",
         Result::flagSuccess,
         none,
         {}},
        {"AdminServices.getAllCurrencies", [] { return text(A::getAllCurrencies()); }, "GET", "currency/all", "", "",
         Result::list, none, kTwo},

        {"SettingsServices.getAllCustomField", [] { return text(S::getAllCustomField("jobSheet")); }, "GET",
         "settings/custom-field/get", "ref=jobSheet", "", Result::list, none, kTwo},
        {"SettingsServices.addCustomField",
         [] { return text(S::addCustomField("crmPipeline", recordOf<CustomFieldWidgetModel>(kField))); },
         "POST",
         "settings/custom-field/create/crmPipeline",
         "",
         sentOf<CustomFieldWidgetModel>(kField),
         Result::flagSuccess,
         FailText::always("Custom Field Adding Failed"),
         {}},
        {"SettingsServices.updateCustomField",
         [] { return text(S::updateCustomField("f1", recordOf<CustomFieldWidgetModel>(kField))); },
         "PATCH",
         "settings/custom-field/update/f1",
         "",
         sentOf<CustomFieldWidgetModel>(kField),
         Result::flagSuccess,
         FailText::always("Custom Field Updating Failed"),
         {}},
        {"SettingsServices.deleteCustomField",
         [] { return text(S::deleteCustomField("f1")); },
         "DELETE",
         "settings/custom-field/delete/f1",
         "",
         "{}",
         Result::flagSuccess,
         FailText::always("Custom Field Deleting Failed"),
         {}},
        // A refused or empty answer leaves the settings silently; only a lost request has the text.
        {"SettingsServices.updateBusinessSettings", [] { return text(S::updateBusinessSettings(object(kSettings))); },
         "PATCH", "settings/business-settings/update", "", kSettings, Result::model,
         FailText::onNoAnswer("Business Settings Update Failed"), QJsonDocument::fromJson(kSettings.toUtf8()).object()},
        {"SettingsServices.getVoucherSeries", [] { return text(S::getVoucherSeries()); }, "GET",
         "settings/voucherSeries/get/all", "location=loc%201", "", Result::list, none, kTwo},
        // The series tell the server's verdict: its words as a success only when it succeeded.
        Op{"SettingsServices.createVoucherSeries",
           [] { return text(S::createVoucherSeries(recordOf<VoucherSeriesModel>(kSeries))); },
           "POST",
           "settings/voucherSeries/create",
           "",
           sentOf<VoucherSeriesModel>(kSeries),
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}})
            .on(Answer::ok, {"true", {ok("Voucher Series Creating Successful")}}),
        Op{"SettingsServices.updateVoucherSeries",
           [] { return text(S::updateVoucherSeries(recordOf<VoucherSeriesModel>(kSeries), "s1")); },
           "PATCH",
           "settings/voucherSeries/update/s1",
           "",
           sentOf<VoucherSeriesModel>(kSeries),
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}})
            .on(Answer::ok, {"true", {ok("Voucher Series Updating Successful")}}),
        Op{"SettingsServices.applyDefualtVoucherSeries",
           [] { return text(S::applyDefualtVoucherSeries("s1")); },
           "POST",
           "settings/voucherSeries/default/s1",
           "",
           "",
           Result::flagSuccess,
           none,
           {}}
            .on(Answer::failed, {"false", {err(kNotDone)}})
            .on(Answer::ok, {"true", {ok("Voucher Series Updating Successful")}}),

        {"BuisinessServices.getLocations", [] { return text(B::getLocations()); }, "GET", "location", "", "",
         Result::list, none, kTwo},
        {"BuisinessServices.updateLocation",
         [] { return text(B::updateLocation(locationRecord())); },
         "PATCH",
         "location",
         "",
         locationSent(),
         Result::flagAnswer,
         FailText::always("Location Update Failed"),
         {}},
        {"BuisinessServices.registerBusiness",
         [] { return text(B::registerBusiness(registrationRecord())); },
         "POST",
         "app/register",
         "",
         registrationSent(),
         Result::flagAnswer,
         FailText::always("Registration Failed"),
         {}},
        Op{"BuisinessServices.updateBusinessData",
           [] { return text(B::updateBusinessData({.name = "Acme"}, sample())); },
           "PATCH",
           "business/self-update",
           "",
           "",
           Result::flagNotRefused,
           FailText::always("Update Failed"),
           {}}
            .uploads("theFile", R"({"name":"Acme","folder":"logos"})")
            .on(Answer::none, {"false", {err(kClientFailed)}})
            .on(Answer::refused, {"false", {err(kServerRefused)}}),

        {"ActivityLogervices.getActiviteis", [] { return text(ActivityLogervices::getActiviteis("3", "20")); }, "GET",
         "activitylog", "pageNo=3&limit=20", "", Result::page, FailText::always("Activity Logs Fetching Failed"),
         kPage},

        {"DesignStudioServices.getOwnTemplate", [kind] { return text(D::getOwnTemplate(kind)); }, "GET",
         "design-studio/template/designs", "private=1&location=loc%201&type=Invoice&version=2", "", Result::list, none,
         kTwo},
        {"DesignStudioServices.getAllTemplate", [kind] { return text(D::getAllTemplate(kind)); }, "GET",
         "design-studio/template/designs", "private=0&location=loc%201&type=Invoice&version=2", "", Result::list, none,
         kTwo},
        {"DesignStudioServices.addTemplate",
         [] { return text(D::addTemplate(recordOf<TemplateModel>(kTemplate), kSecond)); },
         "POST",
         "design-studio/template/create",
         "",
         templateSent(),
         Result::flagSuccess,
         none,
         {}},
        {"DesignStudioServices.saveTemplate",
         [] { return text(D::saveTemplate(recordOf<TemplateModel>(kTemplate), kSecond)); },
         "PATCH",
         "design-studio/template/update",
         "",
         templateSent(),
         Result::flagSuccess,
         none,
         {}},
        {"DesignStudioServices.importTemplate",
         [] { return text(D::importTemplate(recordOf<TemplateModel>(kTemplate))); },
         "POST",
         "design-studio/template/create",
         "",
         QString::fromUtf8(template_model::templateImportBody(recordOf<TemplateModel>(kTemplate))),
         Result::flagSuccess,
         none,
         {}},
        {"DesignStudioServices.deleteTemplate",
         [] { return text(D::deleteTemplate("t 1", "Invoice")); },
         "DELETE",
         "design-studio/template/t%201",
         "",
         R"({"type":"Invoice"})",
         Result::flagSuccess,
         none,
         {}},
        {"DesignStudioServices.applyDefault",
         [] { return text(D::applyDefault("t1")); },
         "POST",
         "design-studio/template/default",
         "",
         R"({"_id":"t1"})",
         Result::flagSuccess,
         none,
         {}},

        Op{"MediaFilervices.imageUpload",
           [] { return text(MediaFilervices::imageUpload(R"({"folder":"hrm_kyc"})", sample())); }, "POST", "files", "",
           "", Result::model, FailText::always("Update Failed"), kMedia}
            .uploads("theFile", R"({"folder":"hrm_kyc"})"),
    };
}

QList<EmptyIdCase> emptyIds() {
    return {
        {"deleteUserRole", [] { return text(AdminServices::deleteUserRole("")); }, "false"},
        {"addCustomField",
         [] { return text(SettingsServices::addCustomField("", recordOf<CustomFieldWidgetModel>(kField))); }, "false"},
        {"updateCustomField",
         [] { return text(SettingsServices::updateCustomField("", recordOf<CustomFieldWidgetModel>(kField))); },
         "false"},
        {"deleteCustomField", [] { return text(SettingsServices::deleteCustomField("")); }, "false"},
        {"updateVoucherSeries",
         [] { return text(SettingsServices::updateVoucherSeries(recordOf<VoucherSeriesModel>(kSeries), "")); },
         "false"},
        {"applyDefualtVoucherSeries", [] { return text(SettingsServices::applyDefualtVoucherSeries("")); }, "false"},
        {"deleteTemplate", [] { return text(DesignStudioServices::deleteTemplate("", "Invoice")); }, "false"},
    };
}

}  // namespace

class TestAdminSettingsServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    void table_data() { addRows(operations()); }
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        Fixture fx;
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        checkEmptyId(fx, emptyIds().at(row));
    }

    void businessSettingsNeedThePermission() {
        Fixture fx;
        fx.session.grantAll = false;
        fx.session.permissions = {"View Dashboard"};
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}));
        QVERIFY(!test::await(SettingsServices::updateBusinessSettings(object(kSettings))).has_value());
        QCOMPARE(fx.server.requests.size(), 0);
        QCOMPARE(toastTexts(fx.toasts), QStringList{err("You Are Not Authorized For This")});

        fx.toasts.clear();
        fx.session.permissions << "Modify Settings";
        const auto settings = test::await(SettingsServices::updateBusinessSettings(object(kSettings)));
        QVERIFY(settings.has_value());
        QCOMPARE(fx.server.requests.size(), 1);
        // "data" null is nothing, and told.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonValue()}}));
        QVERIFY(!test::await(SettingsServices::updateBusinessSettings(object(kSettings))).has_value());
        QCOMPARE(toastTexts(fx.toasts), QStringList{err(kSomethingWrong)});
    }

    // A refusal without words is still an error, and "success" missing is no success.
    void seriesVerdicts_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("server's words on success")
            << QJsonObject{{"success", true}, {"response", "Series saved"}} << true << QStringList{ok("Series saved")};
        QTest::newRow("refused without words")
            << QJsonObject{{"success", false}} << false << QStringList{err("Something is wrong")};
        QTest::newRow("success missing") << QJsonObject{{"response", "Hm"}} << false << QStringList{err("Hm")};
    }
    void seriesVerdicts() {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, result);
        QFETCH(QStringList, toasts);
        Fixture fx;
        fx.server.setFallback(test::ScriptedAnswer::json(answer));
        QCOMPARE(test::await(SettingsServices::createVoucherSeries(recordOf<VoucherSeriesModel>(kSeries))), result);
        QCOMPARE(toastTexts(fx.toasts), toasts);
    }

    // Node trees arrive as JSON text and are decoded by the element's generation.
    void templateNodeTreesAreDecoded() {
        Fixture fx;
        const QJsonArray data{
            QJsonObject{{"_id", "t2"}, {"version", 2}, {"widgetLinesV2", "[{},{}]"}},
            QJsonObject{{"_id", "t1"}, {"version", 1}, {"widgetLines", "[{}]"}},
            QJsonObject{{"_id", "t0"}, {"widgetLines", "[{},{},{}]"}},
        };
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}}));
        const auto list = test::await(DesignStudioServices::getAllTemplate({}));
        QVERIFY(list.has_value());
        QCOMPARE(list->size(), 3);
        QCOMPARE(list->at(0).widgetLinesV2.size(), 2);
        QCOMPARE(list->at(1).widgetLines.size(), 1);
        QCOMPARE(list->at(2).widgetLines.size(), 3);  // no version: the first generation
        QCOMPARE(fx.server.requests.first().rawQuery, QByteArray("private=0&location=loc%201"));
    }

    void roleDeleteWithoutSuccessIsFalse() {
        Fixture fx;
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", QJsonObject{}}}));
        QVERIFY(!test::await(AdminServices::deleteUserRole("r1")));
        QCOMPARE(toastTexts(fx.toasts), QStringList{err(kSomethingWrong)});
    }

    // Only a name and no logo: "data" holds the name and the folder, and there is no file part.
    void businessProfileWithoutLogo() {
        Fixture fx;
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}}));
        QVERIFY(test::await(BuisinessServices::updateBusinessData({.name = "Acme"}, QString())));
        const test::RecordedRequest& req = fx.server.requests.first();
        QCOMPARE(req.method, QByteArray("PATCH"));
        const QList<FormPart> parts = parseMultipart(req);
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().name, QByteArray("data"));
        QCOMPARE(QJsonDocument::fromJson(parts.first().content).object(),
                 (QJsonObject{{"name", "Acme"}, {"folder", "logos"}}));
    }
};

KEMORA_TEST_MAIN(TestAdminSettingsServices)
}  // namespace tst_admin_settings_services
#include "tst_admin_settings_services.moc"
