// The lead and contact dialogs against a loopback server, in a real window: the lead's data lines
// (defaults, stored values, stale and unshown fields, a lead-source choice), its create and edit
// from the board's own buttons, a refused save that keeps every input, the contact dialog's checks
// and its record handed back to the lead dialog, the contact form's field editor and the field
// previews; PNGs at 1366 × 768 and 400 × 800.
#include "app/modules/crm/crm_landing/bindings/crm_landing_binding.h"
#include "app/modules/crm/kit/bindings/add_contact_binding.h"
#include "app/modules/crm/kit/bindings/pipeline_field_editor_binding.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/modules/crm/kit/controllers/add_stage_item_controller.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/customize_field_controller.h"
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"
#include "app/modules/crm/kit/widgets/custom_field_helper.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/users_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/board/board_kit.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "tests/app/modules/crm/kit/crm_home_probe.h"
#include "tests/app/modules/crm/kit/crm_window_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>

namespace tst_crm_leads {

using namespace kemora;
using test::click;
using test::ScriptedAnswer;
using test::shown;
using test::shownAll;

namespace {

// Prefix of the API paths here: the server's answers are set under it and bodiesTo() adds it back,
// so a path given to bodiesTo() starts after "v1/".
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Selecting all first makes the typed text replace what the field held. keyClicks() with an empty
// text presses no key at all, so clearing needs its own Backspace: a field with "Old" and the text
// "" ends up empty. The keys go through the line edit as a user's would, so its validators and
// change signals take part.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Null when no such field is shown under the root. The callers pass the result straight on, so
// they first wait for the dialog that holds the field.
QLineEdit* editOf(QWidget* root, const QString& name) {
    auto* field = shown<CustomInputFormField>(root, name);
    return field ? field->lineEdit() : nullptr;
}

// A field's definition in the server's JSON form. The title comes from the id ("f-city" gives
// "Field f-city"), and each definition has the same sortIndex, so that value tells no two of them
// apart.
QJsonObject field(const QString& id, const QString& type, const QJsonValue& defaultValue = QJsonValue::Undefined,
                  const QString& tmpl = QString()) {
    QJsonObject f{{"_id", id}, {"title", QString("Field " + id)}, {"type", type}, {"sortIndex", 1}};
    // Undefined stands for "no default" and leaves the key out. A JSON null would still be
    // written, as a default that is null.
    if (!defaultValue.isUndefined()) f.insert("defaultValue", defaultValue);
    if (!tmpl.isEmpty()) f.insert("template", tmpl);
    return f;
}

// A stored answer to a field: customFieldId has to equal the "_id" given to field() for the two to
// belong together. An id that matches no definition makes a stale line, which one row of
// leadDataLines_data() uses.
QJsonObject line(const QString& fieldId, const QString& type, const QJsonValue& value,
                 const QString& group = "general") {
    return {{"customFieldId", fieldId},
            {"customFieldType", type},
            {"key", QString("Field " + fieldId)},
            {"value", value},
            {"group", group}};
}

}  // namespace

// Tests of the lead and contact dialogs, mostly run as a user would: a button is clicked or a
// handler called, then the requests the loopback server recorded, the toasts and the shown widgets
// are compared. QtTest calls init() and cleanup() around each test function and each data row, so
// the JSON, the answers and the controllers are set up anew each time. QObject has to stay the
// first base class, as moc requires.
class TestCrmLeads : public QObject, test::crm::WindowFixture {
    Q_OBJECT
    QJsonArray m_stages;
    // The pipeline and stages handlers read these two members when a request comes in, not when
    // they are set, so a change made during a test would show in the next reload.
    QJsonObject m_pipeline;

    void shot(const QString& name) { test::saveSettled(m_window.host(), QStringLiteral("crm_") + name); }
    // Returns the recorded requests themselves, oldest first, not just their bodies. Each call
    // asks the server again, so a QTRY macro around it sees requests that arrive while it waits.
    QList<test::RecordedRequest> bodiesTo(const QString& path) const { return m_server->requestsTo(kApi + path); }
    CrmLandingController* landing() const { return Registry::instance().findIfRegistered<CrmLandingController>(); }
    // The board's buttons are looked up under the current page, the dialogs under host(). The page
    // is asked for on each call, so it follows the navigator.
    QWidget* page() const { return m_window.nav()->currentWidget(); }
    QWidget* host() const { return m_window.host(); }

    // Opens the window before the board, since the navigator belongs to it. From a width of 768 on
    // it also waits for a column's "+"; a narrower window, such as 400, skips that wait. On a
    // timeout there the test is marked failed but the controller is still returned.
    CrmLandingController* openBoard(QSize size = {1366, 768}) {
        open(size);
        CrmLandingController* c = test::openCrmBoard(m_window.nav(), 2);
        // QTRY_VERIFY leaves its function with a plain return, which a function returning a
        // pointer can't compile. The lambda takes that return instead.
        if (c && size.width() >= 768) [&] { QTRY_VERIFY(shown(page(), "addLead") != nullptr); }();
        return c;
    }

private Q_SLOTS:
    // The order matters: the fixture begins first, then the answers are set, and the controllers
    // that ask for data come last, so that their first requests find an answer.
    void init() {
        beginCrm();
        // Two general fields and one additional field, so a new lead sends three data lines.
        // "f-city" has a default, "f-src" takes its choices from the CRM settings and "f-size" has
        // neither, which gives each test a field of the kind it needs.
        m_pipeline = QJsonObject{
            {"_id", "p-1"},
            {"name", "Sales"},
            {"pluralName", "Deals"},
            {"singularName", "Deal"},
            {"icon", "coins"},
            {"isActive", true},
            {"generalFormLines", QJsonArray{field("f-city", "text", "Kochi"),
                                            field("f-src", "select", QJsonValue::Undefined, "Lead Sources")}},
            {"additionalFormLines", QJsonArray{field("f-size", "number")}}};
        // The lead of the first stage has the staff "u-1", not the signed-in "u-2", so the edit
        // test can tell a kept staff from one filled in anew. Its city "Thrissur" likewise differs
        // from the default "Kochi". The second stage has no stageItemLines key at all.
        m_stages = QJsonArray{
            QJsonObject{{"_id", "s-1"},
                        {"parent", "p-1"},
                        {"name", "New"},
                        {"type", "Open"},
                        {"color", "0xFF7c5ee9"},
                        {"stageItemLines",
                         QJsonArray{QJsonObject{
                             {"_id", "l-1"},
                             {"name", "Bakery POS"},
                             {"parent", "s-1"},
                             {"staff", QJsonObject{{"_id", "u-1"}, {"name", "Asha"}}},
                             {"contact", QJsonObject{{"_id", "c-1"}, {"firstName", "Meera"}, {"lastName", "Nair"}}},
                             {"dataLines", QJsonArray{line("f-city", "text", "Thrissur")}}}}}},
            QJsonObject{
                {"_id", "s-2"}, {"parent", "p-1"}, {"name", "Won"}, {"type", "Closed Won"}, {"color", "0xFF3BCF88"}}};
        m_server->on(kApi + "crm/dashboard/get", ScriptedAnswer::json(ok(QJsonObject{{"totalLeads", 1}})), "GET");
        // The contact listed here is the one that lead "l-1" carries. The phone is written as
        // qint64 because 9847000001 is above 2147483647, the largest 32-bit int.
        m_server->on(
            kApi + "crm/contact/get",
            ScriptedAnswer::json(ok(QJsonObject{
                {"docs",
                 QJsonArray{QJsonObject{
                     {"_id", "c-1"}, {"firstName", "Meera"}, {"lastName", "Nair"}, {"phone", qint64(9847000001)}}}},
                {"totalDocs", 1},
                {"pageNo", 0},
                {"limit", 25}})),
            "GET");
        m_server->on(kApi + "user-role/all", ScriptedAnswer::json(ok(QJsonArray())), "GET");
        // The lead sources pair an id with a title: the title is what the user sees, the id is
        // what a lead stores. The contact form has a text field and a textarea field, so the
        // contact dialog can be checked for showing the one and not the other.
        m_server->on(kApi + "crm/settings/get",
                     ScriptedAnswer::json(ok(QJsonObject{
                         {"_id", "set-1"},
                         {"leadSources", QJsonArray{QJsonObject{{"_id", "ls-1"}, {"title", "Walk-in"}},
                                                    QJsonObject{{"_id", "ls-2"}, {"title", "Website"}}}},
                         {"contactFormLines", QJsonObject{{"general", QJsonArray{field("cf-1", "text")}},
                                                          {"additional", QJsonArray{field("cf-2", "textarea")}}}}})),
                     "GET");
        // A function instead of a fixed answer, so the JSON is built from the member at each
        // request.
        m_server->on(
            kApi + "crm/pipeline/get",
            [this](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(QJsonArray{m_pipeline})); }, "GET");
        m_server->on(
            kApi + "crm/pipeline/stages/get",
            [this](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(m_stages)); }, "GET");
        // The signed-in user is in place before any dialog opens, because a new lead takes its
        // staff from here.
        auto* state = Registry::instance().put<UserstateController>();
        UserModel me;
        me.id = QStringLiteral("u-2");
        me.name = QStringLiteral("Manu");
        me.admin = true;
        state->user.set(me);
        // The list holds "u-2" under another name than the signed-in user has, so the two agree by
        // id and not by name.
        m_server->on(kApi + "user",
                     ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "u-1"}, {"name", "Asha"}},
                                                        QJsonObject{{"_id", "u-2"}, {"name", "Manu (Manager)"}}})),
                     "GET");
        // Creating the controller is enough to load the list. The wait makes sure both users are
        // there before a test starts, so no test races with that request.
        auto* users = Registry::instance().put<UsersController>();
        QTRY_COMPARE(users->users.size(), 2);
    }
    void cleanup() { endCrm(); }

    // ---- the lead's data lines --------------------------------------------------------------------

    void leadDataLines_data() {
        // The column names and types here must match the QFETCH lines of leadDataLines().
        QTest::addColumn<QJsonArray>("general");
        QTest::addColumn<QJsonArray>("additional");
        QTest::addColumn<QJsonArray>("stored");  // the edited lead's lines; empty: a new lead
        QTest::addColumn<QStringList>("shown");  // what each text input starts with, in form order
        QTest::addColumn<QStringList>("sent");   // "fieldId=value" of each line sent, in order ("<null>": null)

        const QJsonArray twoAndOne{field("g1", "text", "Kochi"), field("g2", "text")};
        // "g1" takes its default, while "g2" and "a1" have none and go out as null, not as an
        // empty text, though all three have an input and the last two look empty.
        QTest::newRow("new: general first, a default, then nulls")
            << twoAndOne << QJsonArray{field("a1", "text")} << QJsonArray() << QStringList{"Kochi", "", ""}
            << QStringList{"g1=Kochi", "g2=<null>", "a1=<null>"};
        QTest::newRow("a stored value wins over the default")
            << QJsonArray{field("g1", "text", "Kochi")} << QJsonArray() << QJsonArray{line("g1", "text", "Thrissur")}
            << QStringList{"Thrissur"} << QStringList{"g1=Thrissur"};
        // An empty stored value counts as no value, both on the form and in the body.
        QTest::newRow("an empty value shows and sends the default")
            << QJsonArray{field("g1", "text", "Kochi")} << QJsonArray() << QJsonArray{line("g1", "text", "")}
            << QStringList{"Kochi"} << QStringList{"g1=Kochi"};
        // The form trims before it decides and the body does not: three blanks look empty to the
        // input, which shows "Kochi", but they are a value to the body, which sends them as they
        // are.
        QTest::newRow("blanks are shown as the default, sent unchanged")
            << QJsonArray{field("g1", "text", "Kochi")} << QJsonArray() << QJsonArray{line("g1", "text", "   ")}
            << QStringList{"Kochi"} << QStringList{"g1=   "};
        // The body follows the order of the stored lines, with lines for new fields added after
        // them. So "gone" comes before "g1" although the pipeline no longer has such a field.
        QTest::newRow("a stale field's line is kept, a new field gets one")
            << QJsonArray{field("g1", "text")} << QJsonArray() << QJsonArray{line("gone", "text", "old")}
            << QStringList{""} << QStringList{"gone=old", "g1=<null>"};
        // A textarea field makes no CustomInputFormField, so the list of shown texts is empty,
        // while its stored line still goes into the body and is not lost by an edit.
        QTest::newRow("another kind shows no input but is sent")
            << QJsonArray{field("g1", "textarea")} << QJsonArray() << QJsonArray{line("g1", "textarea", "notes")}
            << QStringList{} << QStringList{"g1=notes"};
    }
    // Works on the controller and on a form built here, without opening the board, so each row's
    // fields replace those of m_pipeline.
    void leadDataLines() {
        QFETCH(QJsonArray, general);
        QFETCH(QJsonArray, additional);
        QFETCH(QJsonArray, stored);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, sent);
        PipeLineModel p;
        p.id = QStringLiteral("p-1");
        p.singularName = QStringLiteral("Deal");
        // The parser takes JSON text, so the array is written out first and the fields go through
        // the same reading as a server's answer would.
        p.generalFormLines = customFieldWidgetModelsFromJson(QJsonDocument(general).toJson());
        p.additionalFormLines = customFieldWidgetModelsFromJson(QJsonDocument(additional).toJson());
        AddStageItemController* c = AddStageItemController::fresh(&CrmLandingBinding::leadDialog);
        // Stays empty for a new lead. Its has_value() is also passed on as the edit flag, so the
        // flag and the lead can't disagree.
        std::optional<StageItemModel> lead;
        if (!stored.isEmpty())
            lead = StageItemModel::fromJson(QJsonObject{{"_id", "l-9"}, {"parent", "s-1"}, {"dataLines", stored}});
        // This fills c->dataLines from the fields and the stored lines. It has to run before the
        // form is built, because the widgets below get a pointer to that list and start from its
        // values.
        c->createStageItemDialog(lead.has_value(), lead, p, std::nullopt);
        QWidget form;
        auto* column = new QVBoxLayout(&form);
        // General fields first, then the additional ones: the "shown" column lists its texts in
        // this order.
        for (const CustomFieldWidgetModel& f : p.generalFormLines)
            column->addWidget(crm_kit::getCustomFieldWidgetForm(f, &c->dataLines, &form));
        for (const CustomFieldWidgetModel& f : p.additionalFormLines)
            column->addWidget(crm_kit::getCustomFieldWidgetForm(f, &c->dataLines, &form));
        QStringList texts;
        // Fields without a text input add nothing to the list, so it can be shorter than the list
        // of fields.
        for (auto* input : form.findChildren<CustomInputFormField*>()) texts << input->lineEdit()->text();
        QCOMPARE(texts, shown);
        // Builds the body a save would send without sending it. The defaults come in at this step:
        // with "" stored for "g1" the body has "Kochi", while c->dataLines still holds "".
        QJsonArray lines = crm_pipeline_model::leadBody(c->leadRecord()).value("dataLines").toArray();
        QStringList got;
        for (const QJsonValue& l : lines) {
            // toString() gives an empty text for null as well. The "<null>" mark keeps a null line
            // apart from one that holds "".
            const QJsonValue v = l.toObject().value("value");
            got << l.toObject().value("customFieldId").toString() + "=" +
                       (v.isNull() ? QString("<null>") : v.toString());
        }
        QCOMPARE(got, sent);
        // What is shown stays as it was: the defaults go into the body only.
        if (!stored.isEmpty())
            QCOMPARE(
                c->dataLines.at(0).value,
                StageItemModel::fromJson(QJsonObject{{"parent", "s-1"}, {"dataLines", stored}}).dataLines.at(0).value);
    }

    // A "Lead Sources" select offers the CRM settings' sources by title and stores the chosen id; a
    // cleared text stores "" (never its old value).
    void leadSourceChoiceAndClearedText() {
        CrmLandingController* board = openBoard();
        QVERIFY(board);
        // The sources arrive with the CRM settings, in a request of their own. Opening the dialog
        // before they are there could leave the list without them.
        QTRY_COMPARE(board->leadSources().size(), 2);
        click(shown(page(), "addLead"));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(host(), "leadDialog")) != nullptr);
        AddStageItemController* c = Registry::instance().findIfRegistered<AddStageItemController>();
        QVERIFY(c);
        // "f-src" is the one select among the pipeline's fields, and its list comes after the
        // dialog's other drop-downs. Another select added behind it to m_pipeline would make
        // last() pick the wrong one.
        auto* select = dialog->findChildren<CustomDropDownList*>().last();
        QComboBox* combo = select->comboBox();
        QStringList titles;
        for (int i = 0; i < combo->count(); ++i) titles << combo->itemText(i);
        QVERIFY2(titles.contains("Website") && titles.contains("Walk-in"), qPrintable(titles.join(',')));
        const int website = combo->findText("Website");
        combo->setCurrentIndex(website);
        // setCurrentIndex() changes the combo box without emitting activated(), which Qt keeps for
        // a choice made by the user. The signal is therefore sent by hand, or the choice would not
        // reach the data line.
        Q_EMIT combo->activated(website);  // the user's choice
        // "Website" is the title of "ls-2", so the id is stored and not the text in the list.
        QTRY_COMPARE(c->lineOf(QStringLiteral("f-src"))->value.value_or(QString()), QString("ls-2"));
        QList<CustomInputFormField*> inputs;
        // The city input is found by the default it shows, "Kochi". The size check below makes
        // sure that exactly one input matches before it is changed.
        for (auto* input : dialog->findChildren<CustomInputFormField*>())
            if (input->objectName() != "leadName" && input->lineEdit()->text() == "Kochi") inputs << input;
        QCOMPARE(inputs.size(), 1);
        inputs.first()->lineEdit()->selectAll();
        inputs.first()->lineEdit()->setFocus();
        QTest::keyClick(inputs.first()->lineEdit(), Qt::Key_Backspace);
        // The expected value is an optional that holds an empty text. A line without a value would
        // not be equal to it, so this tells "cleared" from "never filled in".
        QCOMPARE(c->lineOf(QStringLiteral("f-city"))->value, std::optional<QString>(QString()));
    }

    // ---- saving a lead ----------------------------------------------------------------------------

    void leadCreateEditAndRefusal() {
        test::ToastRecorder toasts;
        m_server->on(kApi + "crm/lead/create", ScriptedAnswer::json(ok(QJsonObject{{"_id", "l-new"}})), "POST");
        m_server->on(kApi + "crm/lead/update", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        CrmLandingController* board = openBoard();
        QVERIFY(board);
        // Create, through the "+" of the second stage.
        const int stageLoads = bodiesTo("crm/pipeline/stages/get").size();
        // Each column has its own "+", in stage order, so index 1 belongs to "s-2". The parent
        // checked below shows that the button passed on its own stage and not the first one.
        click(shownAll(page(), "addLead").at(1));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(host(), "leadDialog")) != nullptr);
        QVERIFY(shown<QWidget>(dialog, "leadAdditionalHeading"));
        shot("lead_dialog");
        typeInto(editOf(dialog, "leadName"), "Green Mart");
        click(dialog->findChild<SaveButton*>());
        QTRY_COMPARE(bodiesTo("crm/lead/create").size(), 1);
        const QJsonObject created = bodiesTo("crm/lead/create").first().json().toObject();
        QCOMPARE(created.value("name").toString(), QString("Green Mart"));
        QCOMPARE(created.value("parent").toString(), QString("s-2"));
        QCOMPARE(created.value("staff").toObject().value("_id").toString(), QString("u-2"));  // the signed-in user
        // One line for each of the pipeline's fields ("f-city", "f-src", "f-size"), including
        // those the user left alone.
        QCOMPARE(created.value("dataLines").toArray().size(), 3);
        QTRY_VERIFY(toasts.messages().contains("Success"));
        QTRY_VERIFY(!shown(host(), "leadDialog"));
        // The count was taken before the click, so a higher one means the save itself made the
        // board reload.
        QTRY_VERIFY(bodiesTo("crm/pipeline/stages/get").size() > stageLoads);
        // The controller goes away with its dialog, so the next lead starts from a new one.
        QVERIFY(!Registry::instance().isRegistered<AddStageItemController>());

        // Edit, through the card's edit icon: the contact reads first name, two blanks, last name.
        [&] { QTRY_VERIFY(!shownAll<BoardColumn>(page(), "boardColumn").isEmpty()); }();
        BoardColumn* first = shownAll<BoardColumn>(page(), "boardColumn").first();
        // The stages the server answers with don't change with the create, so after the reload the
        // first column again holds its one lead.
        QTRY_VERIFY(first->model()->rowCount() == 1);
        auto* delegate = static_cast<BoardCardDelegate*>(first->delegate());
        Q_UNUSED(delegate);
        // Given a lead and its stage, openLead() opens the dialog for editing. The ids "l-1" and
        // "s-1" come from here and have to turn up again in the body of the update.
        board->openLead(board->stages.at(0).stageItemLines.at(0), board->stages.at(0));
        QTRY_VERIFY((dialog = shown(host(), "leadDialog")) != nullptr);
        AddStageItemController* c = Registry::instance().findIfRegistered<AddStageItemController>();
        QVERIFY(c && c->isEdit.value());
        QCOMPARE(c->contactController.text.value(), QString("Meera  Nair"));
        QCOMPARE(editOf(dialog, "leadName")->text(), QString("Bakery POS"));
        // Refused: every input stays, nothing is reset.
        m_server->on(kApi + "crm/lead/update", ScriptedAnswer::json(QJsonObject{{"success", false}}), "PATCH");
        typeInto(editOf(dialog, "leadName"), "Bakery POS 2");
        // The handler is called directly so that its result can be awaited. It gives false for an
        // answer with "success" false, though the request itself went through.
        QVERIFY(!test::await(c->saveStageItemHandler()));
        QVERIFY(shown(host(), "leadDialog"));
        QCOMPARE(editOf(dialog, "leadName")->text(), QString("Bakery POS 2"));
        // Typing writes into the record at once, not when the save succeeds, so the new name is
        // there after the refusal too.
        QCOMPARE(c->stageItem.value().name.value_or(QString()), QString("Bakery POS 2"));
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->contactController.text.value(), QString("Meera  Nair"));
        QVERIFY(toasts.messages().contains("Lead Update Failed"));
        // Accepted: "Update Success", the lead keeps its id and stage.
        m_server->on(kApi + "crm/lead/update", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        // The same dialog and controller are used again. This works because a refused save also
        // ends the state in which a second save is turned away.
        QVERIFY(test::await(c->saveStageItemHandler()));
        // The refused save was recorded as well, so the accepted one is the last request, not the
        // first.
        const QJsonObject edited = bodiesTo("crm/lead/update").last().json().toObject();
        QCOMPARE(edited.value("_id").toString(), QString("l-1"));
        QCOMPARE(edited.value("parent").toString(), QString("s-1"));
        QCOMPARE(edited.value("name").toString(), QString("Bakery POS 2"));
        QCOMPARE(edited.value("staff").toObject().value("_id").toString(), QString("u-1"));  // an edit keeps its staff
        QVERIFY(toasts.messages().contains("Update Success"));
        QTRY_VERIFY(!shown(host(), "leadDialog"));
    }

    // "Customize Fields" from the lead dialog: a kept arrangement closes the lead dialog beneath (it
    // showed the old fields) and reloads the pipelines; a cancelled one leaves it open.
    void customizeFieldsFromTheLeadDialog() {
        m_server->on(kApi + "settings/custom-field/get", ScriptedAnswer::json(ok(QJsonArray{field("f-new", "text")})),
                     "GET");
        // The pipeline's own update answers with success, so the second pass through the editor
        // below counts as a kept arrangement.
        m_server->on(kApi + "crm/pipeline/field/update", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        openBoard();
        click(shown(page(), "addLead"));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(host(), "leadDialog")) != nullptr);
        click(shown(dialog, "leadCustomizeFields"));
        QTRY_VERIFY(shown(host(), "pipelineFieldEditor"));
        auto* editor = Registry::instance().findIfRegistered<PipelineCustomizeFieldController>();
        QVERIFY(editor);
        // Cancel comes first on purpose: the lead dialog has to survive it, and its button is used
        // again to open the editor for the save.
        editor->cancel();
        QTRY_VERIFY(!shown(host(), "pipelineFieldEditor"));
        QVERIFY(shown(host(), "leadDialog"));
        click(shown(dialog, "leadCustomizeFields"));
        // The controller is looked up again for the second opening, as the pointer from the
        // cancelled one must not be relied on.
        QTRY_VERIFY((editor = Registry::instance().findIfRegistered<PipelineCustomizeFieldController>()) != nullptr &&
                    shown(host(), "pipelineFieldEditor"));
        // Counted once the editor is open, so that the pipeline loads made before the save don't
        // pass for the reload.
        const int loads = int(bodiesTo("crm/pipeline/get").size());
        QVERIFY(test::await(editor->saveHandler()));
        QTRY_VERIFY(!shown(host(), "pipelineFieldEditor") && !shown(host(), "leadDialog"));
        QVERIFY(!Registry::instance().isRegistered<AddStageItemController>());
        QTRY_VERIFY(bodiesTo("crm/pipeline/get").size() > loads);
    }

    // A second save while one is on its way is refused; the first is the only request.
    void leadSaveOneAtATime() {
        test::ToastRecorder toasts;
        m_server->on(kApi + "crm/lead/create", ScriptedAnswer::json(ok(QJsonObject{{"_id", "l-new"}})), "POST");
        openBoard();
        AddStageItemController* c = AddStageItemController::fresh(&CrmLandingBinding::leadDialog);
        PipeLineModel p = PipeLineModel::fromJson(m_pipeline);
        // The board has to be open for this: with no stage given, the parent is the first of the
        // stages it has loaded.
        c->createStageItemDialog(false, std::nullopt, p, std::nullopt);
        QCOMPARE(c->stageItem.value().parent.value_or(QString()), QString("s-1"));  // no stage given: the first
        // Started but not awaited, so this save is still on its way when the next line asks for
        // another. Awaiting it here would let both through, one after the other.
        auto first = c->saveStageItemHandler();
        QVERIFY(!test::await(c->saveStageItemHandler()));
        QVERIFY(toasts.messages().contains("Please Wait While We Save Changes"));
        // The running save is moved into await(), which takes it over; "first" is not to be used
        // after this.
        QVERIFY(test::await(std::move(first)));
        QCOMPARE(bodiesTo("crm/lead/create").size(), 1);
    }

    // ---- the contact dialog -----------------------------------------------------------------------

    void contactChecks_data() {
        // "sent" tells whether a create request must arrive. "message" is the toast to wait for,
        // and an empty one means that the row checks none.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("phone");  // typed
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("message");
        QTest::newRow("all filled") << "Anu"
                                    << "Raj"
                                    << "9847000003"
                                    << "anu@example.com" << true << "Create Contact Success";
        QTest::newRow("first name may stay empty") << ""
                                                   << "Raj"
                                                   << "9847000003"
                                                   << "anu@example.com" << true << "Create Contact Success";
        QTest::newRow("last name required") << "Anu"
                                            << ""
                                            << "9847000003"
                                            << "anu@example.com" << false << "";
        QTest::newRow("phone required") << "Anu"
                                        << "Raj"
                                        << ""
                                        << "anu@example.com" << false << "";
        QTest::newRow("email required") << "Anu"
                                        << "Raj"
                                        << "9847000003"
                                        << "" << false << "";
        // The letter and the dash are dropped while typing, so "98a47-00" is saved as 984700.
        QTest::newRow("letters do not enter the phone") << "Anu"
                                                        << "Raj"
                                                        << "98a47-00"
                                                        << "anu@example.com" << true << "Create Contact Success";
        // One digit over the limit of 15. The field accepts all 16; the refusal comes with the
        // save, as a toast.
        QTest::newRow("16 digits are refused")
            << "Anu"
            << "Raj"
            << "1234567890123456"
            << "anu@example.com" << false << "Phone number can't have more than 15 digits";
    }
    void contactChecks() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(bool, sent);
        QFETCH(QString, message);
        test::ToastRecorder toasts;
        // Sends back the posted contact with an "_id" added, as a server that has stored it would.
        m_server->on(
            kApi + "crm/contact/create",
            [](const test::RecordedRequest& r) {
                QJsonObject c = r.json().toObject();
                c.insert("_id", "c-new");
                return ScriptedAnswer::json(ok(c));
            },
            "POST");
        open({1366, 768});
        AddContactBinding::openContactForm(false, std::nullopt);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(host(), "contactDialog")) != nullptr);
        // The field is filled once before the row's text goes in, so an empty first name is one
        // that was cleared and not one never touched.
        typeInto(editOf(dialog, "contactFirstName"), "Old");
        typeInto(editOf(dialog, "contactFirstName"), first);  // cleared: saved as ""
        typeInto(editOf(dialog, "contactLastName"), last);
        typeInto(editOf(dialog, "contactPhone"), phone);
        typeInto(editOf(dialog, "contactEmail"), email);
        click(dialog->findChild<SaveButton*>());
        if (sent) {
            QTRY_COMPARE(bodiesTo("crm/contact/create").size(), 1);
            const QJsonObject body = bodiesTo("crm/contact/create").first().json().toObject();
            // toString("missing") gives "missing" when the key is absent or null, so a first name
            // left out of the body can't pass for an empty one.
            QCOMPARE(body.value("firstName").toString("missing"), first);
            QCOMPARE(body.value("lastName").toString(), last);
            QString digits;
            // The digits expected are worked out from the typed text, so the same check serves the
            // plain numbers and the row with a letter.
            for (QChar ch : phone)
                if (ch.isDigit()) digits += ch;
            // The phone may be a JSON number, for which QJsonValue::toString() gives an empty
            // text. Going through QVariant yields the digits for a number and a text alike.
            QCOMPARE(body.value("phone").toVariant().toString(), digits);
            QCOMPARE(body.value("email").toString(), email);
            QTRY_VERIFY(toasts.messages().contains(message));
            QTRY_VERIFY(!shown(host(), "contactDialog"));
        } else {
            if (!message.isEmpty()) QTRY_VERIFY(toasts.messages().contains(message));
            // That no request is sent can't be waited for. Handling what is queued first gives a
            // late request the chance to show up before the count is taken.
            QVERIFY(test::queuedEventsHandled());
            QCOMPARE(bodiesTo("crm/contact/create").size(), 0);
            QVERIFY(shown(host(), "contactDialog"));
        }
    }

    // "Create Contact" inside the lead dialog: the record the server stored (with its "_id") becomes
    // the lead's contact; an answer without one links nothing and asks the user to pick it.
    void contactFromTheLeadDialog_data() {
        QTest::addColumn<bool>("answerHasId");
        QTest::newRow("the stored record") << true;
        QTest::newRow("an answer without id") << false;
    }
    void contactFromTheLeadDialog() {
        QFETCH(bool, answerHasId);
        test::ToastRecorder toasts;
        // Both answers report success. The second carries an empty object, so the contact counts
        // as saved but there is no id to link it by.
        m_server->on(
            kApi + "crm/contact/create",
            [answerHasId](const test::RecordedRequest& r) {
                QJsonObject c = r.json().toObject();
                if (answerHasId) c.insert("_id", "c-new");
                return ScriptedAnswer::json(ok(answerHasId ? QJsonValue(c) : QJsonValue(QJsonObject())));
            },
            "POST");
        CrmLandingController* board = openBoard();
        QVERIFY(board);
        // The contact dialog builds its custom fields from these settings, so they must have
        // arrived before it is opened.
        QTRY_VERIFY(board->crmSettings.value().contactFormLines.has_value());
        click(shown(page(), "addLead"));
        QWidget* leadDialog = nullptr;
        QTRY_VERIFY((leadDialog = shown(host(), "leadDialog")) != nullptr);
        click(shown(leadDialog, "leadCreateContact"));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(host(), "contactDialog")) != nullptr);
        // The CRM settings' contact fields: a text one shown, a textarea one not.
        QCOMPARE(shownAll(dialog, "contactCustomField").size(), 1);
        shot("contact_dialog");
        typeInto(editOf(dialog, "contactFirstName"), "Anu");
        typeInto(editOf(dialog, "contactLastName"), "Raj");
        typeInto(editOf(dialog, "contactPhone"), "9847000003");
        typeInto(editOf(dialog, "contactEmail"), "anu@example.com");
        typeInto(shown<CustomInputFormField>(dialog, "contactCustomField")->lineEdit(), "Ernakulam");
        click(dialog->findChild<SaveButton*>());
        QTRY_COMPARE(bodiesTo("crm/contact/create").size(), 1);
        const QJsonArray lines = bodiesTo("crm/contact/create").first().json().toObject().value("dataLines").toArray();
        // One line per contact field, although the textarea one has no input in the dialog.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).toObject().value("value").toString(), QString("Ernakulam"));
        // The unshown field goes out as "", unlike an unset field of a lead, which goes out as
        // null. A null here would read "missing" and fail.
        QCOMPARE(lines.at(1).toObject().value("value").toString("missing"), QString(""));
        QTRY_VERIFY(toasts.messages().contains("Create Contact Success"));
        QTRY_VERIFY(!shown(host(), "contactDialog"));
        QVERIFY(shown(host(), "leadDialog"));
        AddStageItemController* c = Registry::instance().findIfRegistered<AddStageItemController>();
        QVERIFY(c);
        if (answerHasId) {
            QTRY_VERIFY(c->stageItem.value().contact.has_value());
            QCOMPARE(c->stageItem.value().contact->id.value_or(QString()), QString("c-new"));
            QCOMPARE(c->contactController.text.value(), QString("Anu  Raj"));
        } else {
            // The contact's own dialog has closed with its success toast by now, so the missing
            // link is the lead dialog's doing and not a failed save.
            QVERIFY(!c->stageItem.value().contact.has_value());
            QTRY_VERIFY(toasts.messages().contains("Contact saved: please pick it in \"Contact\""));
        }
    }

    // The contact form's field editor: five fixed rows first, never saved; "type" "crmContact".
    void contactFieldEditor() {
        test::ToastRecorder toasts;
        // The server knows three contact fields. Those not handed to the editor as general or
        // additional become the unused ones, so giving it "cf-1" leaves "cf-2" and "cf-3".
        m_server->on(kApi + "settings/custom-field/get",
                     ScriptedAnswer::json(
                         ok(QJsonArray{field("cf-1", "text"), field("cf-2", "textarea"), field("cf-3", "number")})),
                     "GET");
        m_server->on(kApi + "crm/settings/update", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        open({1366, 768});
        CustomizeFieldController* c = CustomizeFieldController::shared(&PipelineFieldEditorBinding::contactFields);
        // The first list is the general group, the second the additional one. The second opening
        // further down passes them the other way round.
        test::await(c->customizeFieldsHandler(
            customFieldWidgetModelsFromJson(QJsonDocument(QJsonArray{field("cf-1", "text")}).toJson()), {}));
        QCOMPARE(m_server->requestsTo(kApi + "settings/custom-field/get").first().query.queryItemValue("ref"),
                 QString("crmContact"));
        QWidget* editor = nullptr;
        QTRY_VERIFY((editor = shown(host(), "contactFieldEditor")) != nullptr);
        auto* general = shown<BoardColumn>(editor, "fieldColumn0");
        QVERIFY(general);
        QCOMPARE(general->model()->rowCount(), 6);  // five fixed rows and the field
        QCOMPARE(c->unusedFields.size(), 2);
        shot("contact_field_editor");
        // Rows count the fixed ones too: 0 to 4 are fixed and 5 is "cf-1", the first that can
        // move.
        c->moveField(true, 5, 0);  // a drop among the fixed rows is ignored
        QCOMPARE(c->generalFormLines.size(), 1);
        // The index is that of the unused list, here "cf-2" and "cf-3", so 1 means "cf-3". It
        // lands in row 6, behind "cf-1", and the next line takes it from there to row 5.
        c->dropField(1, true);     // "cf-3" to the general group's end
        c->moveField(true, 6, 5);  // ... and first of the fields
        QCOMPARE(c->generalFormLines.at(0).id.value_or(QString()), QString("cf-3"));
        QVERIFY(test::await(c->saveHandler()));
        const QJsonObject body = m_server->requestsTo(kApi + "crm/settings/update").first().json().toObject();
        QCOMPARE(body.value("type").toString(), QString("crmContact"));
        QJsonArray ids;
        for (const QJsonValue& f : body.value("generalFormLines").toArray()) ids.append(f.toObject().value("_id"));
        // The new order is saved, and the five fixed rows are not among the ids.
        QCOMPARE(ids, (QJsonArray{"cf-3", "cf-1"}));
        QCOMPARE(body.value("additionalFormLines").toArray().size(), 0);
        QVERIFY(toasts.messages().contains("Success"));
        QTRY_VERIFY(!shown(host(), "contactFieldEditor"));
        // The save leaves the editor registered; the next opening reuses it with the lists it is
        // given and the fields loaded again.
        QCOMPARE(Registry::instance().findIfRegistered<CustomizeFieldController>(), c);
        QCOMPARE(CustomizeFieldController::shared(&PipelineFieldEditorBinding::contactFields), c);
        // Both lists replace what the editor held from before. Otherwise "cf-3" and "cf-1" would
        // still be in the general group, which has to be empty now.
        test::await(c->customizeFieldsHandler(
            {}, customFieldWidgetModelsFromJson(QJsonDocument(QJsonArray{field("cf-2", "textarea")}).toJson())));
        QCOMPARE(m_server->requestsTo(kApi + "settings/custom-field/get").size(), 2);
        QCOMPARE(c->generalFormLines.size(), 0);
        QCOMPARE(c->additionalFormLines.size(), 1);
        QTRY_VERIFY(shown(host(), "contactFieldEditor"));
        // "Cancel" ends it.
        QWidget* reopened = shown(host(), "contactFieldEditor");
        QTest::mouseClick(reopened->findChild<CancelButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!shown(host(), "contactFieldEditor"));
        // Cancelling takes the controller out of the registry, while the save above left it there
        // for the next opening.
        QTRY_VERIFY(!Registry::instance().isRegistered<CustomizeFieldController>());
    }

    // ---- the field previews -----------------------------------------------------------------------

    void fieldPreview_data() {
        QTest::addColumn<QJsonObject>("definition");
        QTest::addColumn<QString>("kind");  // "input", "select" or "empty"
        QTest::addColumn<QString>("hint");
        QTest::newRow("text") << field("t", "text") << "input"
                              << "Field t";
        // A required field shows its title with " *" behind it, as the hint in the row below
        // expects.
        QJsonObject required = field("r", "number");
        required.insert("isRequired", true);
        QTest::newRow("required number") << required << "input"
                                         << "Field r *";
        QTest::newRow("select") << field("s", "select") << "select"
                                << "Field s";
        QTest::newRow("textarea") << field("a", "textarea") << "empty"
                                  << "";
        // The type has to match exactly: "number" gives an input, "numerical" falls through to the
        // empty preview.
        QTest::newRow("numerical") << field("n", "numerical") << "empty"
                                   << "";
    }
    void fieldPreview() {
        QFETCH(QJsonObject, definition);
        QFETCH(QString, kind);
        QFETCH(QString, hint);
        QWidget parent;
        // The parent owns the preview, whichever kind it turns out to be, and deletes it when the
        // test ends.
        QWidget* w = crm_kit::getCustomWidgetEdit(CustomFieldWidgetModel::fromJson(definition), &parent);
        if (kind == "input") {
            auto* input = qobject_cast<CustomInputFormField*>(w);
            QVERIFY(input);
            // The preview only pictures the field, so nothing can be typed into it.
            QVERIFY(!input->lineEdit()->isEnabled());
            QCOMPARE(input->lineEdit()->placeholderText(), hint);
        } else if (kind == "select") {
            auto* list = qobject_cast<CustomDropDownList*>(w);
            QVERIFY(list);
            QCOMPARE(list->comboBox()->count(), 0);
        } else {
            // An unknown kind still gives a widget, marked by this name, and never null, so a
            // caller can add the result to a layout unchecked.
            QCOMPARE(w->objectName(), QString("customFieldPreviewEmpty"));
        }
    }

    // Both dialogs on a small window.
    void smallDialogs() {
        // At a width of 400, openBoard() doesn't wait for a column's "+", so both dialogs are
        // opened from code instead of through the board's buttons.
        CrmLandingController* board = openBoard({400, 800});
        QVERIFY(board);
        AddStageItemController::fresh(&CrmLandingBinding::leadDialog)
            ->createStageItemDialog(false, std::nullopt, board->selectedPipeline(), std::nullopt);
        QTRY_VERIFY(shown(host(), "leadDialog"));
        shot("lead_dialog");
        // Opened while the lead dialog is still up, so the contact dialog is pictured on top of
        // it.
        AddContactBinding::openContactForm(false, std::nullopt);
        QTRY_VERIFY(shown(host(), "contactDialog"));
        shot("contact_dialog");
    }
};

// The Q_OBJECT class stands in a .cpp file, so moc's output is included at the very end, where the
// class is already complete.
KEMORA_TEST_MAIN(TestCrmLeads)
}  // namespace tst_crm_leads
#include "tst_crm_leads.moc"
