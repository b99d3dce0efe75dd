// The bytes the people and projects doors send (staff, departments, shifts, attendance, projects,
// stages, tasks, manufacturing, users and roles, settings, templates), against those their callers
// sent when they wrote the JSON text themselves: the same keys in the same order, numbers, nulls
// and non-ASCII text alike. The expected bytes are fixtures of what the old path sent.
#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/data/api/services/hrm_services.h"
#include "app/data/api/services/manufacturing_services.h"
#include "app/data/api/services/project_services.h"
#include "app/data/api/services/settings_services.h"
#include "app/data/api/services/task_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

namespace tst_typed_bodies_people_projects {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Takes a text whose top level is an object. kTaskStages is an array and would come back empty
// from here, so taskStages() parses it by itself.
QJsonObject object(const QByteArray& text) {
    return QJsonDocument::fromJson(text).object();
}
// The cases call this inside their lambdas, so each call gets a fresh record and two rows that use
// the same text cannot affect each other.
template <class T>
T rec(const QByteArray& text) {
    return T::fromJson(object(text));
}

// A staff member with a Malayalam name, a long phone number and a fraction of a rupee.
const QByteArray kStaff = R"({"_id":"u1","firstName":"മീര","phone":9847012345,"salary":1250.5,"salaryType":"Monthly"})";
// Whole minutes and hours that the shift's writer keeps as 15.0, a fraction, a tariff of two rates.
const QByteArray kShift =
    R"({"_id":"s1","name":"Day ☀","inTime":"9:0","outTime":"18:30","lateMinutesAllowed":15,"breakMinutesAllowed":30.5,)"
    R"("minWorkingHours":8,"xValue":2,"yValue":0.5,"isOvertimeAllowed":true,"isDeductLateFee":true,)"
    R"("overTimeTariff":{"cycle":30,"rates":[100,150.25]}})";
// Mixes whole and fractional amounts: 1000 must stay 1000 and 10.5 must stay 10.5. With "isAbsent"
// missing, the expected body has false there, while the equally missing "isCompleted" is null.
const QByteArray kAttendance = R"({"_id":"at1","lateMinutes":5,"bonusAmount":10.5,"totalSalary":1000})";
// Leaves out "isActive", which is expected as false and not null, and "stages", which is expected
// as an empty list.
const QByteArray kProject = R"({"_id":"pj1","name":"Website ₹","agreedFee":1500.75})";
const QByteArray kStageGroup = R"({"_id":"sg1","name":"Default","isPrivate":true})";
// Sets one of the list fields, "tags", so the body shows a filled list next to the empty ones.
const QByteArray kTask = R"({"_id":"tk1","title":"Call ₹","percentage":12.5,"tags":["urgent"]})";
// The first stage has an id and no colour, the second a colour and no id. Each gap must be written
// as null, so both entries end up with the same six keys.
const QByteArray kTaskStages =
    R"([{"_id":"ts1","name":"To do","sortIndex":0},{"name":"Done","color":"0xFF7c5ee9","sortIndex":1}])";
// 2 and 10.5 stand side by side to check that the whole quantity gains no decimal point while the
// fraction keeps its own.
const QByteArray kBom = R"({"_id":"b1","name":"Chair","outQty":2,"expensesPerUnit":10.5})";
// 99.99 has no exact binary form, so this checks that the number is written with its shortest
// digits and not as a long tail of decimals.
const QByteArray kVoucher = R"({"_id":"pv1","narration":"ബാച്ച്","totalCost":99.99})";
// Has no "_id", and the expected body leaves the key out. That differs from most records here,
// where a missing id is sent as null.
const QByteArray kRoleNew = R"({"name":"Cashier","description":"Front desk"})";
// The saved role: it has an id but no description, so "_id" appears and "description" is null.
const QByteArray kRole = R"({"_id":"r1","name":"Cashier"})";
const QByteArray kField = R"({"_id":"f1","title":"Serial","type":"text"})";
// "startingNumber" is set and "currentNumber" is not, so a body that mixed up the two would not
// match.
const QByteArray kSeries = R"({"_id":"vs1","name":"Sales","prefix":"INV-","startingNumber":1})";
// One template feeds both designer generations and the gallery import. It carries version 2, yet
// the first generation's body must not mention a version. Its "_id" is sent as "id" in all three
// body shapes.
const QByteArray kTemplate = R"({"_id":"t1","title":"Invoice A4","version":2,"type":"Invoice","isDefault":false})";

// Reads the stages in the order of the array. That order is what addStages must send, so the list
// is neither sorted nor keyed by "sortIndex".
QList<TaskStageModel> taskStages() {
    QList<TaskStageModel> out;
    // The array is returned by value and lives as long as the loop, so it does not matter that the
    // temporary document is gone before the first pass.
    for (const QJsonValue& v : QJsonDocument::fromJson(kTaskStages).array())
        out << TaskStageModel::fromJson(v.toObject());
    return out;
}

// Filled by hand instead of through fromJson. Fields not set here, such as "locations", are
// expected as null, though "permissions" is expected as an empty list.
UserModel adminUser() {
    UserModel user;
    user.name = QStringLiteral("ആശ");
    // Text in the model, a number in the body.
    user.phone = QStringLiteral("9847012345");
    // The inner quotes must come out escaped in the JSON. The expected text for this part is an
    // ordinary literal, not a raw one, so its backslashes are doubled there.
    user.userHashKey = QStringLiteral("pw \"1\"");
    user.isLoginAllowed = true;
    return user;
}

using Case = BodyCase;

// What the old callers sent for those fixtures: each record's writer, compact (keys sorted, every
// key it knows, unset ones null).
const QByteArray kStaffSent =
    R"({"_id":"u1","attachments":[],"business":null,"currentAddress":null,"department":null,"dob":null,"education":null,)"
    R"("firstName":"മീര","image":null,"isActive":null,"isDeleted":null,"isVerified":null,"lastName":null,"locations":[],)"
    R"("mailId":null,"maritalStatus":null,"nationality":null,"permanentAddress":null,"phone":9847012345,"phone2":null,)"
    R"("salary":1250.5,"salaryAccount":null,"salaryType":"Monthly","sex":null,"shift":null,"team":null,"uId":null})";
// The shift editor wrote its floating figures with a decimal point; "cycle" is whole minutes.
const QByteArray kShiftSent =
    R"({"_id":"s1","breakMinutesAllowed":30.5,"inTime":"9:0","isDeductLateFee":true,"isOvertimeAllowed":true,)"
    R"("lateMinutesAllowed":15.0,"locations":[],"minWorkingHours":8.0,"name":"Day ☀","outTime":"18:30",)"
    R"("overTimeTariff":{"cycle":30,"ignoreAfterOut":null,"ignoreBeforeIn":null,"rates":[100.0,150.25]},)"
    R"("xValue":2.0,"yValue":0.5})";
// Shared by the manual entry and the update. The three lists "projectLines", "punchLines" and
// "workForceLines" go as [], and "isAbsent" is the one unset flag written as false.
const QByteArray kAttendanceSent =
    R"({"_id":"at1","addedBy":null,"baseSalary":null,"bonusAmount":10.5,"breakMinutesAllowed":null,)"
    R"("breakMinutesTaken":null,"business":null,"date":null,"deductionAmount":null,"earlyOutMinutes":null,)"
    R"("isAbsent":false,"isCompleted":null,"lateMinutes":5,"location":null,"noOfShifts":null,"overTimeMinutes":null,)"
    R"("projectLines":[],"punchInTime":null,"punchLines":[],"punchOutTime":null,"salaryPerMinute":null,)"
    R"("salaryType":null,"salaryXvalue":null,"shift":null,"totalSalary":1000,"totalWorkMinutes":null,"user":null,)"
    R"("workForceLines":[]})";
// The keys are sorted with "_id" first, since an underscore sorts before small letters. Create and
// update must both give this text.
const QByteArray kProjectSent =
    R"({"_id":"pj1","agreedFee":1500.75,"assignedStaff":null,"business":null,"customer":null,"description":null,)"
    R"("endDate":null,"group":null,"isActive":false,"location":null,"name":"Website ₹","priority":null,)"
    R"("projectId":null,"stages":[],"startDate":null,"status":null})";
// "stageLines" was not in the record and is still sent, as an empty list.
const QByteArray kStageGroupSent = R"({"_id":"sg1","business":null,"isPrivate":true,"name":"Default","stageLines":[]})";
// The task form sent every key the board reads, null where unset, the lists present.
const QByteArray kTaskSent =
    R"({"_id":"tk1","addedBy":null,"assignedStaffs":[],"assignedTeam":null,"business":null,"checkLists":[],)"
    R"("comments":[],"createdAt":null,"deadline":null,"description":null,"history":[],"isChild":null,)"
    R"("isCompleted":null,"lead":null,"location":null,"parentStage":null,"parentTask":null,"percentage":12.5,)"
    R"("priority":null,"project":null,"tags":["urgent"],"taskGroup":null,"title":"Call ₹","updatedAt":null})";
// The board's stage list, as one array in the board's order.
const QByteArray kTaskStagesSent =
    R"([{"_id":"ts1","color":null,"name":"To do","sortIndex":0,"taskLines":[],"type":null},)"
    R"({"_id":null,"color":"0xFF7c5ee9","name":"Done","sortIndex":1,"taskLines":[],"type":null}])";
// "byproducts" and "rawMaterials" go as [], while "outProduct" and "outUnit", being single values,
// go as null.
const QByteArray kBomSent =
    R"({"_id":"b1","business":null,"byproducts":[],"expensesPerUnit":10.5,"name":"Chair","narration":null,)"
    R"("outProduct":null,"outQty":2,"outUnit":null,"rawMaterials":[],"totalCost":null,"uId":null})";
// The id appears in the body for both create and update. On update "pv1" is also passed as a
// separate argument, which leaves no extra mark on the body.
const QByteArray kVoucherSent =
    R"({"_id":"pv1","addExpenses":null,"addedBy":null,"bom":null,"business":null,"consumedLines":[],)"
    R"("costPerUnit":null,"endDate":null,"expensesPerUnit":null,"generatedLines":[],"isCompleted":null,)"
    R"("narration":"ബാച്ച്","sourceLocation":null,"staff":null,"startDate":null,"status":null,"targetLocation":null,)"
    R"("totalCost":99.99,"totalProductionValue":null,"totalQuantityConsumed":null,"totalQuantityProduced":null,)"
    R"("voucherNo":null})";
// The users form sent the user's own writer's text: the phone as a number.
const QByteArray kUserSent =
    R"({"_id":null,"admin":null,"balance":null,"business":null,"createdAt":null,"dpImage":null,"isBlocked":null,)"
    R"("isLoginAllowed":true,"isProfileCompleted":null,"isServiceAdvisor":null,"isServiceStaff":null,"level":null,)"
    R"("locations":null,"mailId":null,"name":"ആശ","password":null,"permissions":[],"phone":9847012345,"role":null,)"
    "\"salary\":null,\"shift\":null,\"updatedAt\":null,\"userHashKey\":\"pw \\\"1\\\"\",\"userName\":null}";
// A new role went without "_id"; a kept one with it.
const QByteArray kRoleNewSent =
    R"({"description":"Front desk","inventoryAccessLocations":[],"name":"Cashier","permissions":[],"voucherSeries":[]})";
// Has one key more than kRoleNewSent, the "_id". The other keys are the same in both, so the pair
// pins down that the id alone decides the difference.
const QByteArray kRoleSent =
    R"({"_id":"r1","description":null,"inventoryAccessLocations":[],"name":"Cashier","permissions":[],"voucherSeries":[]})";
// The "jobSheet" argument of addCustomField does not show up here, so create and update can share
// this text.
const QByteArray kFieldSent =
    R"({"_id":"f1","defaultValue":null,"fixedLength":null,"isEncrypted":false,"isRequired":false,"isUnique":false,)"
    R"("options":[],"ref":null,"sortIndex":null,"subType":null,"template":null,"title":"Serial","type":"text"})";
// "startingNumber" is written as 1, while "isDefault" is null when unset; in the template bodies a
// key of the same name holds false.
const QByteArray kSeriesSent =
    R"({"_id":"vs1","business":null,"currentNumber":null,"embedDateFormat":null,"embedDatePlacement":null,)"
    R"("isDefault":null,"isEmbedDateEnabled":null,"location":null,"name":"Sales","padding":null,"prefix":"INV-",)"
    R"("renumberingFrequency":null,"separator":null,"startingNumber":1,"suffix":null,"type":null})";
// The designers' save bodies: the first generation's node list under "widgetLines", the second's
// under "widgetLinesV2" with the version.
const QByteArray kTemplateFirstSent =
    R"({"aspectRatio":null,"business":null,"height":null,"horizontalPadding":null,"hsnLinePerPage":0,"id":"t1",)"
    R"("isDefault":false,"isHeightInfinity":false,"isHsnSummary":false,"isPrivate":false,"itemLinePerPage":null,)"
    R"("location":null,"locations":[],"margin":null,"noOfItemPerPage":null,"noOfItemPerRow":null,"pageFormat":null,)"
    R"("pageHeight":null,"pageWidth":null,"subType":null,"thumbnail":null,"title":"Invoice A4","type":"Invoice",)"
    R"("verticalPadding":null,"widgetLines":"[]","width":null})";
// Differs from the first generation's body in two places: "version":2 is added, and the node list
// sits under "widgetLinesV2". The list is the string "[]", JSON text inside JSON, and not an
// array. Both new keys stand in their sorted places, "version" before "verticalPadding".
const QByteArray kTemplateSecondSent =
    R"({"aspectRatio":null,"business":null,"height":null,"horizontalPadding":null,"hsnLinePerPage":0,"id":"t1",)"
    R"("isDefault":false,"isHeightInfinity":false,"isHsnSummary":false,"isPrivate":false,"itemLinePerPage":null,)"
    R"("location":null,"locations":[],"margin":null,"noOfItemPerPage":null,"noOfItemPerRow":null,"pageFormat":null,)"
    R"("pageHeight":null,"pageWidth":null,"subType":null,"thumbnail":null,"title":"Invoice A4","type":"Invoice",)"
    R"("version":2,"verticalPadding":null,"widgetLinesV2":"[]","width":null})";
// The gallery's import body keeps its own key order (not sorted).
const QByteArray kTemplateImportSent =
    R"({"id":"t1","title":"Invoice A4","version":2,"pageFormat":null,"business":null,"location":null,"type":"Invoice",)"
    R"("isDefault":false,"margin":null,"itemLinePerPage":null,"height":null,"width":null,"horizontalMargin":null,)"
    R"("verticalMargin":null,"hsnLinePerPage":0,"noOfItemPerPage":null,"noOfItemPerRow":null,"isHsnSummary":false,)"
    R"("horizontalPadding":null,"verticalPadding":null,"thumbnail":null,"pageHeight":null,"pageWidth":null,)"
    R"("aspectRatio":null,"isHeightInfinity":false,"widgetLines":null,"widgetLinesV2":"[]"})";

// Some inputs are locals of this function, and the lambdas run after it has returned. They
// therefore capture department, stage, settings and the two groups by value; a capture by
// reference would dangle. Other rows build their record inside the lambda and capture nothing.
QList<Case> cases() {
    using H = HrmServices;
    using P = ProjectServices;
    using D = DesignStudioServices;
    using template_model::DesignerGeneration;
    // The department editor's object, keys sorted as a JSON object writes them.
    const HrmDepartmentSave department{
        .name = QStringLiteral("സർവീസ്"), .description = QStringLiteral("a \"b\""), .icon = QStringLiteral("dev")};
    // The quotes in the description are escaped, and the Malayalam name is left as plain UTF-8.
    // Create and update share the text, and the id "d1" given to the update stays out of it.
    const QByteArray departmentSent = "{\"description\":\"a \\\"b\\\"\",\"icon\":\"dev\",\"name\":\"സർവീസ്\"}";
    // The group form wrote its keys in its own order, "_id" null for a new group.
    const ProjectGroupSave newGroup{.name = "Web", .description = "", .isChild = true, .parentId = "g0"};
    // Unlike newGroup it has an id, so "_id" is "g1" and not null. Its empty parentId is sent as
    // "parant":"" and does not turn into null.
    const ProjectGroupSave keptGroup{.id = "g1", .name = "Web ₹", .description = "d", .isChild = false, .parentId = ""};
    // The description is a null QString on purpose: it must be sent as "", the same as empty text.
    const ProjectStageSave stage{.name = QStringLiteral("ഡിസൈൻ \"1\""), .description = QString()};
    // "name" comes before "description", so this body is not sorted, whereas departmentSent is.
    // The two small forms must not be moved to one shared writer without checking the order.
    const QByteArray stageSent = "{\"name\":\"ഡിസൈൻ \\\"1\\\"\",\"description\":\"\"}";
    // The repair desk's form settings: only the changed section.
    const QJsonObject settings =
        object(R"({"repairModuleSettings":{"labels":{"repair":"Service"},"defaultStatus":"Ready"}})");
    // Rows for create and update often point at the same expected text, so a change to one
    // constant moves both. The settings row has its keys in a different order from its input:
    // QJsonObject sorts them, which puts "defaultStatus" before "labels".
    return {
        {"HrmServices.createUser", "POST", [] { return done(H::createUser(rec<HrmUserModel>(kStaff))); }, kStaffSent},
        {"HrmServices.updateUser", "PATCH", [] { return done(H::updateUser(rec<HrmUserModel>(kStaff), "u1")); },
         kStaffSent},
        {"HrmServices.createDepartrment", "POST", [department] { return done(H::createDepartrment(department)); },
         departmentSent},
        {"HrmServices.updateDepartrment", "PATCH",
         [department] { return done(H::updateDepartrment(department, "d1")); }, departmentSent},
        {"HrmServices.createShift", "POST", [] { return done(H::createShift(rec<HrmShiftModel>(kShift))); },
         kShiftSent},
        {"HrmServices.upateShift", "PATCH", [] { return done(H::upateShift(rec<HrmShiftModel>(kShift), "s1")); },
         kShiftSent},
        {"HrmServices.addMannualAttendence", "POST",
         [] { return done(H::addMannualAttendence(rec<HrmAttendanceModel>(kAttendance))); }, kAttendanceSent},
        {"HrmServices.updateAttendence", "PATCH",
         [] { return done(H::updateAttendence(rec<HrmAttendanceModel>(kAttendance), "at1")); }, kAttendanceSent},

        {"ProjectServices.createProject", "POST", [] { return done(P::createProject(rec<ProjectModel>(kProject))); },
         kProjectSent},
        {"ProjectServices.updateProjects", "PATCH", [] { return done(P::updateProjects(rec<ProjectModel>(kProject))); },
         kProjectSent},
        {"ProjectServices.createProjectGroups", "POST", [newGroup] { return done(P::createProjectGroups(newGroup)); },
         R"({"_id":null,"name":"Web","description":"","isChild":true,"parant":"g0"})"},
        {"ProjectServices.editProjectGroups", "PATCH", [keptGroup] { return done(P::editProjectGroups(keptGroup)); },
         R"({"_id":"g1","name":"Web ₹","description":"d","isChild":false,"parant":""})"},
        {"ProjectServices.createStage", "POST", [stage] { return done(P::createStage(stage)); }, stageSent},
        {"ProjectServices.updateStage", "PATCH", [stage] { return done(P::updateStage("st1", stage)); }, stageSent},
        {"ProjectServices.createStageGroup", "POST",
         [] { return done(P::createStageGroup(rec<ProjectStageGroupModel>(kStageGroup))); }, kStageGroupSent},
        {"ProjectServices.updateStageGroup", "PATCH",
         [] { return done(P::updateStageGroup("sg1", rec<ProjectStageGroupModel>(kStageGroup))); }, kStageGroupSent},

        {"TaskServices.addTask", "POST", [] { return done(TaskServices::addTask(rec<TaskModel>(kTask))); }, kTaskSent},
        {"TaskServices.updateTask", "PATCH", [] { return done(TaskServices::updateTask(rec<TaskModel>(kTask))); },
         kTaskSent},
        {"TaskServices.addStages", "PATCH", [] { return done(TaskServices::addStages(taskStages())); },
         kTaskStagesSent},

        {"ManufacturingServices.createBom", "POST",
         [] { return done(ManufacturingServices::createBom(rec<BillOfMaterialModel>(kBom))); }, kBomSent},
        {"ManufacturingServices.updateBom", "PATCH",
         [] { return done(ManufacturingServices::updateBom(rec<BillOfMaterialModel>(kBom), "b1")); }, kBomSent},
        {"ManufacturingServices.createVoucher", "POST",
         [] { return done(ManufacturingServices::createVoucher(rec<ProductionVoucherModel>(kVoucher))); },
         kVoucherSent},
        {"ManufacturingServices.updateVoucher", "PATCH",
         [] { return done(ManufacturingServices::updateVoucher(rec<ProductionVoucherModel>(kVoucher), "pv1")); },
         kVoucherSent},

        {"AdminServices.postUser", "POST", [] { return done(AdminServices::postUser(adminUser())); }, kUserSent},
        {"AdminServices.updateUser", "PATCH", [] { return done(AdminServices::updateUser(adminUser())); }, kUserSent},
        {"AdminServices.createUserRole", "POST",
         [] { return done(AdminServices::createUserRole(rec<UserRoleModel>(kRoleNew))); }, kRoleNewSent},
        {"AdminServices.updateUserRole", "PATCH",
         [] { return done(AdminServices::updateUserRole(rec<UserRoleModel>(kRole))); }, kRoleSent},

        {"SettingsServices.addCustomField", "POST",
         [] { return done(SettingsServices::addCustomField("jobSheet", rec<CustomFieldWidgetModel>(kField))); },
         kFieldSent},
        {"SettingsServices.updateCustomField", "PATCH",
         [] { return done(SettingsServices::updateCustomField("f1", rec<CustomFieldWidgetModel>(kField))); },
         kFieldSent},
        {"SettingsServices.updateBusinessSettings", "PATCH",
         [settings] { return done(SettingsServices::updateBusinessSettings(settings)); },
         R"({"repairModuleSettings":{"defaultStatus":"Ready","labels":{"repair":"Service"}}})"},
        {"SettingsServices.createVoucherSeries", "POST",
         [] { return done(SettingsServices::createVoucherSeries(rec<VoucherSeriesModel>(kSeries))); }, kSeriesSent},
        {"SettingsServices.updateVoucherSeries", "PATCH",
         [] { return done(SettingsServices::updateVoucherSeries(rec<VoucherSeriesModel>(kSeries), "vs1")); },
         kSeriesSent},

        {"DesignStudioServices.addTemplate first", "POST",
         [] { return done(D::addTemplate(rec<TemplateModel>(kTemplate), DesignerGeneration::First)); },
         kTemplateFirstSent},
        {"DesignStudioServices.addTemplate second", "POST",
         [] { return done(D::addTemplate(rec<TemplateModel>(kTemplate), DesignerGeneration::Second)); },
         kTemplateSecondSent},
        {"DesignStudioServices.saveTemplate first", "PATCH",
         [] { return done(D::saveTemplate(rec<TemplateModel>(kTemplate), DesignerGeneration::First)); },
         kTemplateFirstSent},
        {"DesignStudioServices.saveTemplate second", "PATCH",
         [] { return done(D::saveTemplate(rec<TemplateModel>(kTemplate), DesignerGeneration::Second)); },
         kTemplateSecondSent},
        {"DesignStudioServices.importTemplate", "POST",
         [] { return done(D::importTemplate(rec<TemplateModel>(kTemplate))); }, kTemplateImportSent},
        // The gallery wrote {"_id":…} by hand.
        {"DesignStudioServices.applyDefault", "POST", [] { return done(D::applyDefault(QStringLiteral("t/1 ₹"))); },
         R"({"_id":"t/1 ₹"})"},
    };
}

}  // namespace

// Has no state of its own; the rows come from cases() and the comparing is left to checkBody.
class TestTypedBodiesPeopleProjects : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Registers the rows before the test runs. It sends no request, since the calls in the table
    // are not made here.
    void bodiesAsBefore_data() { addBodyRows(cases()); }
    // The slot is called once per row, and a failed row does not stop the next.
    void bodiesAsBefore() {
        // Fetches the one column this test needs, and the name must match the column that
        // addBodyRows declares.
        QFETCH(QString, name);
        // Builds the table anew and hands over the row's name, so the name has to be unique within
        // cases() for the right call to be checked.
        checkBody(cases(), name);
    }
};

KEMORA_TEST_MAIN(TestTypedBodiesPeopleProjects)
}  // namespace tst_typed_bodies_people_projects
#include "tst_typed_bodies_people_projects.moc"
