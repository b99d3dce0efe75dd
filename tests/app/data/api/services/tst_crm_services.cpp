// CRM calls against the loopback server: each operation's request and, for every kind of answer,
// its result and the toasts in order.
#include "app/data/api/services/crm_services.h"
#include "tests/app/data/api/services/services_table.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_crm_services {
using namespace kemora;
using namespace kemora::test::services_table;

namespace {

// Every operation of the CRM area, named by hand.
const QMap<QString, QStringList> kOperations{
    {"pipelines, stages and leads",
     {"CrmServices.getAllPipelines", "CrmServices.addPipeLine", "CrmServices.updatePipeLine", "CrmServices.getStages",
      "CrmServices.addStages", "CrmServices.updateFormField", "CrmServices.addLEAD", "CrmServices.updateLEAD",
      "CrmServices.getStageItemData", "CrmServices.createCrmLeadNote", "CrmServices.upateCrmLeadNote",
      "CrmServices.createFollowUpLog", "CrmServices.updateFollowUpLog"}},
    {"contacts, meetings and reminders",
     {"CrmServices.getCrmContacts", "CrmServices.createContact", "CrmServices.updateContact", "CrmServices.addMeeting",
      "CrmServices.updateMeeting", "CrmServices.getAllReminders", "CrmServices.addReminder",
      "CrmServices.updateReminder", "CrmServices.deleteReminder"}},
    {"settings, dashboard and roles",
     {"CrmServices.getCrmSettingsData", "CrmServices.updateSettingsFormField", "CrmServices.getAllCrmLeadSources",
      "CrmServices.getCrmDashboardData", "CrmServices.getAllUserRoles"}},
};

// Two records for the rows that expect a list. With more than one record, a result cut to the
// first or put in another order can be told apart.
const QJsonArray kTwo{QJsonObject{{"_id", "a"}, {"name", "A"}}, QJsonObject{{"_id", "b"}, {"name", "B"}}};
const QJsonObject kOne{{"_id", "r1"}, {"name", "One"}};
// The same two records as the documents of a page, with a "totalDocs" that agrees with their
// number. Keep the two in step when `kTwo` changes.
const QJsonObject kPage{{"totalDocs", 2}, {"totalPages", 1}, {"docs", kTwo}};
// Records without an id or a name of their own.
const QJsonObject kSettings{{"contactFormFields", QJsonArray{}}, {"leadSources", QJsonArray{}}};
const QJsonObject kDashboard{{"totalContacts", 4}, {"recentLeads", QJsonArray{}}};

// The texts from here to `kSource` are read into records by `rec`. The call under test and the
// expected body start from the same text, so a changed value changes both.
const QString kPipeline = R"({"_id":"pl1","name":"Sales","isActive":true,"stageLines":[]})";
// The second stage has no "_id", as one not saved yet. `kStagesSent` shows what becomes of it: the
// key is sent as null and not left out.
const QString kStages = R"([{"_id":"s1","name":"New","index":0},{"name":"Won","index":1}])";
// The body expected when updateFormField is given nothing but a pipeline id: the id goes out as
// "parentId", and both line lists are sent as empty lists although the call sets neither.
const QString kFields = R"({"parentId":"pl1","generalFormLines":[],"additionalFormLines":[]})";
const QString kLead = R"({"_id":"ld1","parent":"s2"})";
const QString kNote = R"({"note":"called back","refId":"ld1"})";
const QString kLog =
    R"({"refType":"CRMStageItem","refId":"ld1","type":"call","location":"l1","customer":"c1","date":"2024-05-01T10:00:00.000Z","outcome":"Reached","direction":"Outgoing","description":""})";
const QString kContact = R"({"_id":"ct1","name":"Asha","phone":"98470"})";
const QString kMeeting = R"({"title":"Demo","date":"2024-05-02T09:00:00.000Z"})";
const QString kReminder = R"({"title":"Call","date":"2024-05-03T09:00:00.000Z"})";
const QString kSource = R"({"name":"Walk-in"})";

// Text that does not parse gives an empty object and no error. A slip in one of the constants
// above would therefore show up as a record of defaults, not as a failure here.
QJsonObject object(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}
// Reads a new record from the text at each use, so no row can alter the input of another.
template <class T>
T rec(const QString& text) {
    return T::fromJson(object(text));
}
// What a record door sends for the record read from `text` (every key its writer knows).
template <class T>
QString sent(const QString& text) {
    // The expected body comes from the model's own writer. The table thus proves that the service
    // sends the whole record unchanged, while a mistake in toJson itself would be on both sides
    // and stay unnoticed here.
    return QString::fromUtf8(QJsonDocument(QJsonObject(rec<T>(text).toJson())).toJson(QJsonDocument::Compact));
}
QList<crm_pipeline_model::StageModel> stages() {
    QList<crm_pipeline_model::StageModel> out;
    // array() returns its own array by value and the loop keeps that one alive, so the temporary
    // document may go before the first stage is read. The stages keep the order of the text, which
    // the expected body relies on.
    for (const QJsonValue& v : QJsonDocument::fromJson(kStages.toUtf8()).array())
        out << crm_pipeline_model::StageModel::fromJson(v.toObject());
    return out;
}
// Every stage under the pipeline, every key present, no leads; a key the record does not know
// ("index") is kept as it came.
const QString kStagesSent =
    R"([{"_id":"s1","name":"New","index":0,"parent":"pl1","type":null,"color":null,"sortIndex":null,"stageItemLines":[]},)"
    R"({"_id":null,"name":"Won","index":1,"parent":"pl1","type":null,"color":null,"sortIndex":null,"stageItemLines":[]}])";
// Leads go out through leadBody and not through the plain toJson that `sent` uses. Adding and
// updating a lead share this expected body.
QString leadSent() {
    return QString::fromUtf8(
        QJsonDocument(crm_pipeline_model::leadBody(rec<StageItemModel>(kLead))).toJson(QJsonDocument::Compact));
}
// The settings call takes a bare list of sources, and the service has to wrap it: "type" names the
// field being updated, and the list stands under a key of that same name.
QString sourcesSent() {
    return R"({"type":"leadSources","leadSources":[)" + sent<LeadSourceModel>(kSource) + "]}";
}

// Builds the table anew on every call. The tests pass rows around by index, so two calls must give
// the same rows in the same order; nothing in here may depend on state that changes between them.
QList<Op> operations() {
    using C = CrmServices;
    // Means that the operation has no failure text of its own, which is not the same as silence:
    // createFollowUpLog has `none` and still tells the general text when "success" is missing.
    const FailText none = FailText::none();
    // For operations that tell their own text even when the server did answer: an answer without
    // "success" makes addStages tell "STAGES Adding Failed" and not the general text.
    auto always = [](const char* t) { return FailText::always(t); };
    // Each row gives, in order, the name, the call, the HTTP method, the path, the query, the body
    // sent, the kind of result, the failure text and the "data" of a good answer, which is {} for
    // the writes. The kinds differ on a missing "success": flagNotRefused takes it as done,
    // flagSuccess does not. Queries are written as they travel, so the id "pl 1" is expected as
    // pl%201.
    return {
        {"CrmServices.getAllPipelines", [] { return text(C::getAllPipelines(true)); }, "GET", "crm/pipeline/get",
         "isActive=true", "", Result::list, always("PipeLine Fetching Failed"), kTwo},
        {"CrmServices.addPipeLine",
         [] { return text(C::addPipeLine(rec<PipeLineModel>(kPipeline))); },
         "POST",
         "crm/pipeline/create",
         "",
         sent<PipeLineModel>(kPipeline),
         Result::flagNotRefused,
         always("PipeLine Adding Failed"),
         {}},
        {"CrmServices.updatePipeLine",
         [] { return text(C::updatePipeLine(rec<PipeLineModel>(kPipeline))); },
         "PATCH",
         "crm/pipeline/update",
         "",
         sent<PipeLineModel>(kPipeline),
         Result::flagNotRefused,
         always("PipeLine Update Failed"),
         {}},
        {"CrmServices.getStages", [] { return text(C::getStages("pl 1")); }, "GET", "crm/pipeline/stages/get",
         "parent=pl%201", "", Result::list, always("Stages Fetching Failed"), kTwo},
        {"CrmServices.addStages",
         [] { return text(C::addStages("pl1", stages())); },
         "POST",
         "crm/pipeline/stages/create",
         "",
         kStagesSent,
         Result::flagSuccess,
         always("STAGES Adding Failed"),
         {}},
        {"CrmServices.updateFormField",
         [] { return text(C::updateFormField({.pipelineId = "pl1"})); },
         "PATCH",
         "crm/pipeline/field/update",
         "",
         kFields,
         Result::flagNotRefused,
         always("PipeLine Field Update Failed"),
         {}},
        {"CrmServices.addLEAD",
         [] { return text(C::addLEAD(rec<StageItemModel>(kLead))); },
         "POST",
         "crm/lead/create",
         "",
         leadSent(),
         Result::flagNotRefused,
         always("Lead Adding Failed"),
         {}},
        {"CrmServices.updateLEAD",
         [] { return text(C::updateLEAD(rec<StageItemModel>(kLead))); },
         "PATCH",
         "crm/lead/update",
         "",
         leadSent(),
         Result::flagNotRefused,
         always("Lead Update Failed"),
         {}},
        {"CrmServices.getStageItemData", [] { return text(C::getStageItemData("ld1")); }, "GET", "crm/lead/details/ld1",
         "", "", Result::model, none, kOne},
        {"CrmServices.createCrmLeadNote",
         [] { return text(C::createCrmLeadNote(rec<CrmNoteModel>(kNote))); },
         "POST",
         "crm/lead/notes/create",
         "",
         sent<CrmNoteModel>(kNote),
         Result::flagSuccess,
         none,
         {}},
        {"CrmServices.upateCrmLeadNote",
         [] { return text(C::upateCrmLeadNote(rec<CrmNoteModel>(kNote), "n1")); },
         "PATCH",
         "crm/lead/notes/update/n1",
         "",
         sent<CrmNoteModel>(kNote),
         Result::flagSuccess,
         none,
         {}},
        {"CrmServices.createFollowUpLog",
         [] { return text(C::createFollowUpLog(rec<CrmFollowUpLogModel>(kLog))); },
         "POST",
         "crm/followups/logs/create",
         "",
         sent<CrmFollowUpLogModel>(kLog),
         Result::flagSuccess,
         none,
         {}},
        {"CrmServices.updateFollowUpLog",
         [] { return text(C::updateFollowUpLog(rec<CrmFollowUpLogModel>(kLog), "lg1")); },
         "PATCH",
         "crm/followups/logs/update/lg1",
         "",
         sent<CrmFollowUpLogModel>(kLog),
         Result::flagSuccess,
         none,
         {}},

        {"CrmServices.getCrmContacts",
         [] { return text(C::getCrmContacts(QueryParams().add("pageNo", "1").add("limit", "20"))); }, "GET",
         "crm/contact/get", "pageNo=1&limit=20", "", Result::page, always("Contacts Fetching Failed"), kPage},
        {"CrmServices.createContact",
         [] { return text(C::createContact(rec<CrmContactModel>(kContact))); },
         "POST",
         "crm/contact/create",
         "",
         sent<CrmContactModel>(kContact),
         Result::flagNotRefused,
         always("Contact Create Failed"),
         {}},
        {"CrmServices.updateContact",
         [] { return text(C::updateContact(rec<CrmContactModel>(kContact))); },
         "PATCH",
         "crm/contact/update",
         "",
         sent<CrmContactModel>(kContact),
         Result::flagNotRefused,
         always("Contact Update Failed"),
         {}},
        {"CrmServices.addMeeting",
         [] { return text(C::addMeeting(rec<MeetingModel>(kMeeting))); },
         "POST",
         "crm/meeting/create",
         "",
         sent<MeetingModel>(kMeeting),
         Result::flagAnswer,
         none,
         {}},
        {"CrmServices.updateMeeting",
         [] { return text(C::updateMeeting("mt1", rec<MeetingModel>(kMeeting))); },
         "PATCH",
         "crm/meeting/update/mt1",
         "",
         sent<MeetingModel>(kMeeting),
         Result::flagAnswer,
         none,
         {}},
        {"CrmServices.getAllReminders", [] { return text(C::getAllReminders()); }, "GET", "crm/reminder/get/all", "",
         "", Result::page, always("Reminders Fetching Failed"), kPage},
        {"CrmServices.addReminder",
         [] { return text(C::addReminder(rec<ReminderModel>(kReminder))); },
         "POST",
         "crm/reminder/create",
         "",
         sent<ReminderModel>(kReminder),
         Result::flagAnswer,
         none,
         {}},
        {"CrmServices.updateReminder",
         [] { return text(C::updateReminder("rm1", rec<ReminderModel>(kReminder))); },
         "PATCH",
         "crm/reminder/update/rm1",
         "",
         sent<ReminderModel>(kReminder),
         Result::flagAnswer,
         none,
         {}},
        {"CrmServices.deleteReminder",
         [] { return text(C::deleteReminder("rm1")); },
         "DELETE",
         "crm/reminder/delete/rm1",
         "",
         "",
         Result::flagAnswer,
         none,
         {}},

        // {"success":false} carries no "data": nothing, silently.
        {"CrmServices.getCrmSettingsData", [] { return text(C::getCrmSettingsData()); }, "GET", "crm/settings/get", "",
         "", Result::model, none, kSettings},
        {"CrmServices.updateSettingsFormField",
         [] { return text(C::updateSettingsFormField(QList<LeadSourceModel>{rec<LeadSourceModel>(kSource)})); },
         "PATCH",
         "crm/settings/update",
         "",
         sourcesSent(),
         Result::flagNotRefused,
         always("Settings Field Update Failed"),
         {}},
        {"CrmServices.getAllCrmLeadSources", [] { return text(C::getAllCrmLeadSources()); }, "GET",
         "crm/settings/lead-sources", "", "", Result::list, none, kTwo},
        {"CrmServices.getCrmDashboardData", [] { return text(C::getCrmDashboardData()); }, "GET", "crm/dashboard/get",
         "", "", Result::model, none, kDashboard},
        {"CrmServices.getAllUserRoles", [] { return text(C::getAllUserRoles()); }, "GET", "user-role/all", "", "",
         Result::list, always("User Role Get Failed"), kTwo},
    };
}

// Operations that put an id in the path or query, called with an empty one. The last text is the
// expected result: "-" where the call would return data and "false" where it reports a flag.
QList<EmptyIdCase> emptyIds() {
    using C = CrmServices;
    // Where a record goes along it is the same valid one as in the table, so the empty id is the
    // only reason for the call to do nothing.
    return {
        {"getStages", [] { return text(C::getStages("")); }, "-"},
        {"getStageItemData", [] { return text(C::getStageItemData("")); }, "-"},
        {"upateCrmLeadNote", [] { return text(C::upateCrmLeadNote(rec<CrmNoteModel>(kNote), "")); }, "false"},
        {"updateFollowUpLog", [] { return text(C::updateFollowUpLog(rec<CrmFollowUpLogModel>(kLog), "")); }, "false"},
        {"updateMeeting", [] { return text(C::updateMeeting("", rec<MeetingModel>(kMeeting))); }, "false"},
        {"updateReminder", [] { return text(C::updateReminder("", rec<ReminderModel>(kReminder))); }, "false"},
        {"deleteReminder", [] { return text(C::deleteReminder("")); }, "false"},
    };
}

}  // namespace

class TestCrmServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Holds the names in `kOperations` against the rows of the table and expects no gaps. A new
    // operation needs both its name there and a row in operations().
    void everyOperationHasARow() { QCOMPARE(coverageGaps(kOperations, operations()), QStringList{}); }

    // Must supply the integer columns "op" and "answer", which table() fetches by name; each data
    // row pairs one operation with one kind of answer.
    void table_data() { addRows(operations()); }
    void table() {
        QFETCH(int, op);
        QFETCH(int, answer);
        // A new fixture for each data row, so the requests and toasts of one case are not counted
        // in the next.
        Fixture fx;
        // "answer" travels as a plain int and is turned back into the enum here. `op` indexes a
        // freshly built table, which is why the order of the rows must not vary.
        check(fx, operations().at(op), Answer(answer));
    }

    void emptyIdSendsNothing_data() {
        QTest::addColumn<int>("row");
        // The data row carries only the index, and the test finds the case again in its own copy
        // of the list. The name goes in through "%s" because addRow takes a printf format.
        for (int i = 0; i < emptyIds().size(); ++i) QTest::addRow("%s", qPrintable(emptyIds()[i].name)) << i;
    }
    void emptyIdSendsNothing() {
        QFETCH(int, row);
        Fixture fx;
        // The case is looked up with at(), so an index that no longer fits the list stops a debug
        // build instead of reading past the end.
        checkEmptyId(fx, emptyIds().at(row));
    }

    // Answers without "success": the lead is added, the stages are not (told), the log is not
    // saved (told); "data" null gives no settings, silently (there are none yet); every pipeline when
    // not only active ones.
    void answersWithoutSuccess() {
        Fixture fx;
        // The body is {"data":null}: the answer arrives and parses, but has neither "success" nor
        // a reason. All the calls below get it.
        fx.server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"data", QJsonValue()}}));
        // A missing "success" is no refusal for this operation, so the call gives true, and the
        // next line checks that it is also silent.
        QVERIFY(test::await(CrmServices::addLEAD(rec<StageItemModel>(kLead))));
        QCOMPARE(toastTexts(fx.toasts), QStringList{});
        QVERIFY(!test::await(CrmServices::addStages("pl1", stages())));
        // The recorder is not cleared in this test, so each check lists all the toasts so far. A
        // late toast from addLEAD would show up here as an extra entry.
        QCOMPARE(toastTexts(fx.toasts), QStringList{err("STAGES Adding Failed")});
        QVERIFY(!test::await(CrmServices::createFollowUpLog(rec<CrmFollowUpLogModel>(kLog))));
        // Its silence is proved by the next check: the list holds the toast of the stages and that
        // of the log, with nothing after them.
        QVERIFY(!test::await(CrmServices::getCrmSettingsData()).has_value());
        QCOMPARE(toastTexts(fx.toasts), (QStringList{err("STAGES Adding Failed"), err(kSomethingWrong)}));
        (void)test::await(CrmServices::getAllPipelines());
        // The recorded path has the /api/v1/ prefix that the paths in the table leave out.
        QCOMPARE(fx.server.requests.last().path, QString("/api/v1/crm/pipeline/get"));
        // Called without an argument, getAllPipelines sends no query at all. The table's row
        // passes true and expects isActive=true, so the filter is left out rather than sent as
        // false.
        QCOMPARE(fx.server.requests.last().rawQuery, QByteArray());
    }
};

KEMORA_TEST_MAIN(TestCrmServices)
}  // namespace tst_crm_services
#include "tst_crm_services.moc"
