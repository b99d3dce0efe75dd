// The numbering series against a real HTTP server: the store (a location switch reloads it, the
// default series is preselected, make-default then a reload) and the editor (the body of a new
// series, digits read as integers, the inline date's check, an edit's PATCH keeping the server's
// fields, a refused answer keeping the editor open); the list and the editor at 1366 x 768 and 400.
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/modules/vouchers/add_voucher_series/controllers/add_voucher_series_controller.h"
#include "app/modules/vouchers/add_voucher_series/views/add_voucher_series_view.h"
#include "app/modules/vouchers/voucher_series/views/voucher_series_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "tests/support/coro.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace tst_voucher_series {

using namespace kemora;
using test::grabSettled;
using test::screenshotDir;
using test::ScriptedAnswer;

namespace {

// A stored series as the server sends it. The fixed values are checked by other tests: 12 is what
// the "sequence" column shows, and "business" and "renumberingFrequency" must come back unchanged
// in an edit. The name is built from the id, so "p1" reads "Series p1".
QJsonObject series(const QString& id, const QString& type, bool isDefault, const QString& location = "loc1") {
    return QJsonObject{{"_id", id},
                       {"name", QString("Series " + id)},
                       {"type", type},
                       {"isDefault", isDefault},
                       {"location", location},
                       {"currentNumber", 12},
                       {"business", "b1"},
                       {"renumberingFrequency", "yearly"}};
}

// The envelope of a successful answer, used both as a fixed answer and as the return value of the
// list handler in init().
ScriptedAnswer ok(const QJsonValue& data) {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
}

// The list shown in a window, once loaded.
struct ShownList {
    // Owns the view through the Qt parent link, so destroying the struct destroys the list with
    // it; grid only points into that tree.
    QWidget host;
    DataGrid* grid = nullptr;
    explicit ShownList(VoucherSeriesController* store) {
        host.resize(1366, 768);
        QWidget* list = voucher_series::voucherSeriesView(store);
        // Parented before the host is shown, so that host.show() shows the list as well. The host
        // has no layout, so the size is handed over by hand.
        list->setParent(&host);
        list->resize(host.size());
        host.show();
    }
    // Looks the grid up afresh on each call, because it may not be there or visible yet. The tests
    // poll this first; until it has returned true, grid may still be null.
    bool ready() {
        grid = host.findChild<DataGrid*>("seriesTable");
        return grid && grid->isVisible();
    }
};

}  // namespace

// Each test runs against its own server and an emptied registry: init() starts in "loc1" with
// three series on offer, and cleanup() takes everything down again. Tests add only the routes they
// need, then check what the server recorded and what the controller or the widgets show.
class TestVoucherSeries : public QObject {
    Q_OBJECT

    // The editor, its closing counted.
    AddVoucherSeriesController* recorded(AddVoucherSeriesController* c) {
        // Stands in for whatever would close the editor; a test then compares the count, 1 after a
        // save that went through and 0 after a refused one.
        c->closeEditor = [this] { ++closed; };
        return c;
    }

    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;
    // One test object serves all test functions and data rows, so init() has to set this back to
    // zero.
    int closed = 0;

    // Switches the session to a location known by its id alone. A store that is already alive
    // answers this with a new load, which storeFollowsTheLocation() relies on.
    void moveTo(const QString& id) {
        LocationModel here;
        here.id = id;
        session->selectedLocation.set(here);
    }

private Q_SLOTS:
    // Runs before each test function and each data row. The server's address is set before the
    // session and any store are created, so that their requests go to this server.
    void init() {
        closed = 0;
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        moveTo("loc1");
        // Answers by the "location" in the query, so a store asking for the wrong location gets
        // the wrong number of series: three for "loc1", one for "loc2", none for anything else.
        server->on("/settings/voucherSeries/get/all", [](const test::RecordedRequest& r) {
            const QString at = r.query.queryItemValue("location");
            QJsonArray list;
            // Two Payment Vouchers with the second one as default, so a lookup that just took the
            // first of a kind would return "p1" and fail.
            if (at == "loc1")
                list = {series("p1", "Payment Voucher", false), series("p2", "Payment Voucher", true),
                        series("s1", "Sale Voucher", true)};
            if (at == "loc2") list = {series("q1", "Payment Voucher", true, "loc2")};
            return ok(list);
        });
    }
    void cleanup() {
        // The registry is emptied while the server is still there, so that no registered
        // controller outlives the server it talks to.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // The store: the default of a kind is preselected; a location switch loads the new location's.
    void storeFollowsTheLocation() {
        auto* store = Registry::instance().putPermanent<VoucherSeriesController>();
        // Waits for the rows and for the end of loading, so the next step does not start in the
        // middle of a load.
        QVERIFY(test::waitUntil([&] { return store->voucherSeriesList.size() == 3 && !store->isLoading(); }));
        QCOMPARE(documents_kit::getVoucherSeriesHelper("Payment Voucher")->id, std::optional<QString>("p2"));
        moveTo("loc2");
        // The old list has three rows and the new one a single row, so this wait cannot be met by
        // what "loc1" left behind.
        QVERIFY(test::waitUntil([&] { return store->voucherSeriesList.size() == 1 && !store->isLoading(); }));
        QCOMPARE(documents_kit::getVoucherSeriesHelper("Payment Voucher")->id, std::optional<QString>("q1"));
        // Make-default, then the list again (also for the default one).
        server->on("/settings/voucherSeries/default/q1", ok(QJsonObject{}), "POST");
        // Counted just before the action, because the loads at the start and after the switch are
        // already recorded. With two so far, exactly three are expected afterwards.
        const int loads = int(server->requestsTo("/settings/voucherSeries/get/all").size());
        test::await(store->applyDefault("q1"));
        QCOMPARE(server->requestsTo("/settings/voucherSeries/default/q1").size(), 1);
        // Checked without polling: the task returned by applyDefault() must finish only after the
        // reload's request has been made.
        QCOMPARE(int(server->requestsTo("/settings/voucherSeries/get/all").size()), loads + 1);
    }

    // A new series with only the required fields.
    void newSeriesBody() {
        server->on("/settings/voucherSeries/create", ok(QJsonObject{}), "POST");
        auto* c = recorded(Registry::instance().put<AddVoucherSeriesController>());
        c->nameController.setText("Main");
        // Leading zeros here and the blanks around the 4 below must both be gone in the body,
        // which carries the integers 1 and 4.
        c->startingNumberController.setText("0001");
        c->minimumLengthController.setText(" 4 ");
        c->separatorController.setText("-");
        c->dateFormatController.setText("YYYY");  // inline dates are off: not taken
        test::await(c->saveVoucherSeriesHandler());
        QCOMPARE(server->requestsTo("/settings/voucherSeries/create").size(), 1);
        const QJsonObject body = server->requestsTo("/settings/voucherSeries/create").first().json().toObject();
        // Pins the number of keys, so an extra or a dropped one fails here even if no line below
        // names it. Null fields count too.
        QCOMPARE(body.size(), 16);
        // Neither the type nor the default flag was set above, so these are the controller's
        // starting values; the location comes from the session, set to "loc1" in init().
        QCOMPARE(body.value("type").toString(), QStringLiteral("Sale Voucher"));
        QCOMPARE(body.value("isDefault").toBool(), true);
        QCOMPARE(body.value("location").toString(), QStringLiteral("loc1"));
        // The type is tested as well as the text, since toString() on a null also gives an empty
        // string. Prefix and suffix must be sent as empty strings, not as null.
        QVERIFY(body.value("prefix").isString() && body.value("prefix").toString().isEmpty());
        QVERIFY(body.value("suffix").isString() && body.value("suffix").toString().isEmpty());
        // toInteger() does not parse strings: "0001" sent as text would give 0 and fail, so this
        // also proves that a JSON number was sent.
        QCOMPARE(body.value("startingNumber").toInteger(), 1);
        QCOMPARE(body.value("padding").toInteger(), 4);
        // isNull() is false for a missing key, so each of these has to be present with an explicit
        // null.
        for (const char* key : {"_id", "business", "currentNumber", "renumberingFrequency", "isEmbedDateEnabled",
                                "embedDatePlacement", "embedDateFormat"})
            QVERIFY2(body.value(key).isNull(), key);
        QCOMPARE(closed, 1);
    }

    // Refusals before anything is sent.
    void refusals_data() {
        // The toast column also decides whether a request is expected. The last row is the
        // accepted counterpart of the two before it: the same input with both placement and format
        // given.
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("inlineDate");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("toast");
        QTest::newRow("required field empty") << false << false << ""
                                              << ""
                                              << "Please fill all required fields";
        QTest::newRow("inline date without a format") << true << true << "suffix"
                                                      << ""
                                                      << "Placement and Date Format required To Enable Inline Date";
        QTest::newRow("inline date without a placement") << true << true << ""
                                                         << "YYYY"
                                                         << "Placement and Date Format required To Enable Inline Date";
        QTest::newRow("inline date complete") << true << true << "suffix"
                                              << "YYYY"
                                              << "Voucher Series Creating Successful";
    }
    void refusals() {
        QFETCH(bool, named);
        QFETCH(bool, inlineDate);
        QFETCH(QString, placement);
        QFETCH(QString, format);
        QFETCH(QString, toast);
        // Registered for the refused rows too, so a request that slipped through would be answered
        // and recorded, and the count below would show it.
        server->on("/settings/voucherSeries/create", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        auto* c = recorded(Registry::instance().put<AddVoucherSeriesController>());
        if (named) c->nameController.setText("Main");
        c->startingNumberController.setText("1");
        c->minimumLengthController.setText("4");
        c->separatorController.setText("/");
        c->setInlineDate(inlineDate);
        // An empty placement means the setter is not called at all, which leaves the placement as
        // the controller starts with it.
        if (!placement.isEmpty()) c->setPlacement(placement);
        c->dateFormatController.setText(format);
        // Created before the save so that it catches the toast raised during it. The whole list is
        // compared, so a second toast would fail the test as well.
        test::ToastRecorder toasts;
        test::await(c->saveVoucherSeriesHandler());
        QCOMPARE(toasts.messages(), QStringList{toast});
        // Only the success text starts this way; the refusals begin with "Please fill" or
        // "Placement and". The expected request count, 1 or 0, follows from it.
        const bool sent = toast.startsWith("Voucher Series");
        QCOMPARE(server->requestsTo("/settings/voucherSeries/create").size(), sent ? 1 : 0);
        // With the inline date on, the format reaches the body as typed, whereas newSeriesBody()
        // expects null for it with the inline date off.
        if (sent)
            QCOMPARE(server->requestsTo("/settings/voucherSeries/create")
                         .first()
                         .json()
                         .toObject()
                         .value("embedDateFormat")
                         .toString(),
                     format);
    }

    // An edit: PATCH to its own id with the server's fields kept; "success" false keeps the editor.
    void editKeepsTheServersFields_data() {
        QTest::addColumn<bool>("success");
        QTest::newRow("saved") << true;
        QTest::newRow("refused") << false;
    }
    void editKeepsTheServersFields() {
        QFETCH(bool, success);
        // Both rows get the same answer apart from "success", so the closing of the editor can
        // depend only on that flag.
        server->on("/settings/voucherSeries/update/p1",
                   ScriptedAnswer::json(QJsonObject{{"success", success}, {"response", "Name taken"}}), "PATCH");
        auto* c = recorded(Registry::instance().put<AddVoucherSeriesController>());
        QJsonObject stored = series("p1", "Payment Voucher", false);
        stored["startingNumber"] = 5;
        stored["padding"] = 3;
        stored["separator"] = "-";
        // The stored series goes in as the third argument. Afterwards the controller is in edit
        // mode and its text fields are filled, the number 5 arriving as the text "5".
        c->setArguments(QVariantList{QStringLiteral("/add-voucher-series"), true, stored});
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->startingNumberController.text(), QStringLiteral("5"));
        c->nameController.setText("Payments 2026");
        test::await(c->saveVoucherSeriesHandler());
        // The id from the stored series must end up in the path as well as in the body.
        QCOMPARE(server->requestsTo("/settings/voucherSeries/update/p1").size(), 1);
        const QJsonObject body = server->requestsTo("/settings/voucherSeries/update/p1").first().json().toObject();
        QCOMPARE(body.value("_id").toString(), QStringLiteral("p1"));
        // The test types none of these three into the editor; they reach the body only if the
        // controller carries them over from the stored series.
        QCOMPARE(body.value("business").toString(), QStringLiteral("b1"));
        QCOMPARE(body.value("currentNumber").toInteger(), 12);
        QCOMPARE(body.value("renumberingFrequency").toString(), QStringLiteral("yearly"));
        QCOMPARE(body.value("name").toString(), QStringLiteral("Payments 2026"));
        QCOMPARE(closed, success ? 1 : 0);
        // The typed name survives in both rows, so after a refusal the user can correct it and try
        // again.
        QCOMPARE(c->nameController.text(), QStringLiteral("Payments 2026"));
    }

    // The grid follows the store's list row by row: a renamed, an added and a removed series, each
    // renumbered; the view's model stays the same.
    void gridFollowsTheList() {
        auto* store = Registry::instance().putPermanent<VoucherSeriesController>();
        QVERIFY(test::waitUntil([&] { return store->voucherSeriesList.size() == 3 && !store->isLoading(); }));
        ShownList shown(store);
        QTRY_VERIFY(shown.ready());
        // Kept to be compared at the end: changes to the list must update this model in place, not
        // swap in a new one.
        GridModel* model = shown.grid->model();
        // A copy, so the grid sees nothing until replace() puts it back into the list.
        VoucherSeriesModel renamed = store->voucherSeriesList.at(0);
        renamed.name = QStringLiteral("Payments 2027");
        store->voucherSeriesList.replace(0, renamed);
        // Read at once, without polling: the grid must have taken the change by the time replace()
        // returns.
        QCOMPARE(test::gridTexts(shown.grid, "name"),
                 (QStringList{"Payments 2027", "Series p2  ✓ Default", "Series s1  ✓ Default"}));
        VoucherSeriesModel added = renamed;
        // The copy still carries the id "p1", so it needs its own before it joins the list.
        added.id = QStringLiteral("j1");
        added.name = QStringLiteral("Journals");
        added.type = QStringLiteral("Journal Voucher");
        added.isDefault = false;
        store->voucherSeriesList.insert(0, added);
        QCOMPARE(test::gridTexts(shown.grid, "name").first(), QStringLiteral("Journals"));
        // Inserting at the top shifts the old rows down, so their serial numbers must be redone
        // too, not only the new row's.
        QCOMPARE(test::gridTexts(shown.grid, "sn"), (QStringList{"1", "2", "3", "4"}));
        // The list now holds j1, p1, p2, s1, so index 2 is "p2". The row after it moves up and its
        // number changes from 4 to 3.
        store->voucherSeriesList.removeAt(2);
        QCOMPARE(test::gridTexts(shown.grid, "name"),
                 (QStringList{"Journals", "Payments 2027", "Series s1  ✓ Default"}));
        QCOMPARE(test::gridTexts(shown.grid, "type"),
                 (QStringList{"Journal Voucher", "Payment Voucher", "Sale Voucher"}));
        QCOMPARE(test::gridTexts(shown.grid, "sn"), (QStringList{"1", "2", "3"}));
        QCOMPARE(shown.grid->model(), model);
    }

    // The check icon of a row makes that series the default, then the list is read again.
    void makeDefaultFromTheGrid() {
        server->on("/settings/voucherSeries/default/p1", ok(QJsonObject{}), "POST");
        auto* store = Registry::instance().putPermanent<VoucherSeriesController>();
        QVERIFY(test::waitUntil([&] { return store->voucherSeriesList.size() == 3 && !store->isLoading(); }));
        ShownList shown(store);
        QTRY_VERIFY(shown.ready());
        const int loads = int(server->requestsTo("/settings/voucherSeries/get/all").size());
        QTableView* view = shown.grid->view(DataGrid::middlePane);
        // Row 0 is "p1", a series that is not the default. The column is looked up by its key, so
        // the test does not depend on the order of the columns.
        const QRect cell =
            view->visualRect(shown.grid->shown()->index(0, columnIndex(shown.grid->shown()->columns(), "more")));
        QVERIFY(cell.isValid());
        // The second icon of the cell: 4 + 6 + 28 px in, 16 px wide.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 4 + 6 + 28 + 8, cell.center().y()));
        // The click only starts the work, so both requests are polled for, unlike in
        // storeFollowsTheLocation(), where the task is awaited.
        QTRY_COMPARE(server->requestsTo("/settings/voucherSeries/default/p1").size(), 1);
        QTRY_COMPARE(int(server->requestsTo("/settings/voucherSeries/get/all").size()), loads + 1);
    }

    // The list and the editor, wide and narrow.
    // The editor in a window: a refused save shows each required field's message under it; Up and
    // Down step through the fields; choosing a Type moves on to Prefix, a Placement to Date Format.
    void editorMessagesAndFocus() {
        QWidget host;
        host.resize(1366, 768);
        auto* c = recorded(Registry::instance().put<AddVoucherSeriesController>());
        auto* editor = add_voucher_series::addVoucherSeriesView(c);
        editor->setParent(&host);
        editor->resize(host.size());
        host.show();
        // Qt gives keyboard focus only within the active window, so the hasFocus() checks below
        // would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // Picks the visible widget among those sharing the object name, and returns null when
        // there is none. It searches again on each call, so no pointer is kept across a change of
        // layout.
        const auto field = [&host](const char* name) -> CustomInputFormField* {
            for (auto* f : host.findChildren<CustomInputFormField*>(QString::fromLatin1(name)))
                if (f->isVisible()) return f;
            return nullptr;
        };
        const auto list = [&host](const char* name) -> CustomDropDownList* {
            for (auto* f : host.findChildren<CustomDropDownList*>(QString::fromLatin1(name)))
                if (f->isVisible()) return f;
            return nullptr;
        };
        QTRY_VERIFY(field("seriesName") && list("seriesType") && list("seriesPlacement"));
        test::ToastRecorder toasts;
        // Started without waiting for it to finish; the toast polled for on the next line tells
        // that the check has run.
        fire(c->saveVoucherSeriesHandler());
        QTRY_COMPARE(toasts.messages(), QStringList{"Please fill all required fields"});
        // Each required field left empty must carry the message itself, while the optional ones
        // below stay without any.
        for (const char* required : {"seriesName", "seriesStart", "seriesPadding", "seriesSeparator"})
            QVERIFY2(field(required)->errorText() == emptyFieldText(), required);
        for (const char* optional : {"seriesPrefix", "seriesSuffix", "seriesDateFormat"})
            QVERIFY2(field(optional)->errorText().isEmpty(), optional);
        QVERIFY(list("seriesType")->errorText().isEmpty());  // "Sale Voucher" stands chosen
        QVERIFY(server->requestsTo("/settings/voucherSeries/create").isEmpty());

        // Up and Down.
        QLineEdit* name = field("seriesName")->lineEdit();
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClick(name, Qt::Key_Down);
        // Focus lands on a widget inside the drop-down, not on the drop-down itself. Hence the
        // ancestor test, and hence the Up key goes to whichever widget has the focus.
        QTRY_VERIFY(list("seriesType")->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTRY_VERIFY(name->hasFocus());

        // A chosen Type, then a chosen Placement, move the focus on.
        QComboBox* type = list("seriesType")->comboBox();
        type->setFocus();
        // Emitted by hand because activated() stands for a choice by the user; setting the index
        // from code does not emit it. The check after it confirms that the choice reached the
        // controller's series.
        Q_EMIT type->activated(type->findText(QStringLiteral("Payment Voucher")));
        QCOMPARE(c->series.value().type.value_or(QString()), QStringLiteral("Payment Voucher"));
        QTRY_VERIFY(field("seriesPrefix")->lineEdit()->hasFocus());
        QComboBox* placement = list("seriesPlacement")->comboBox();
        placement->setFocus();
        Q_EMIT placement->activated(placement->findText(QStringLiteral("suffix")));
        QCOMPARE(c->series.value().embedDatePlacement.value_or(QString()), QStringLiteral("suffix"));
        QTRY_VERIFY(field("seriesDateFormat")->lineEdit()->hasFocus());
    }

    void screens() {
        auto* store = Registry::instance().putPermanent<VoucherSeriesController>();
        QVERIFY(test::waitUntil([&] { return store->voucherSeriesList.size() == 3 && !store->isLoading(); }));
        // On the heap so that the list window can be destroyed before the editor's window is
        // opened.
        auto shown = std::make_unique<ShownList>(store);
        QTRY_VERIFY(shown->ready());
        const QStringList names = test::gridTexts(shown->grid, "name");
        QCOMPARE(names.size(), 3);
        // Rows keep the server's order, so index 1 is "p2", the default Payment Voucher, and index
        // 0 is "p1".
        QVERIFY(names[1].contains("Default"));
        QVERIFY(!names[0].contains("Default"));
        QCOMPARE(test::gridTexts(shown->grid, "sn"), (QStringList{"1", "2", "3"}));
        QCOMPARE(test::gridTexts(shown->grid, "sequence"), (QStringList{"12", "12", "12"}));
        // Checks only that the picture could be written; its content is not compared with
        // anything.
        QVERIFY(grabSettled(&shown->host).save(screenshotDir() + QStringLiteral("/vouchers_series_1366x768.png")));
        shown->host.resize(400, 800);
        // Without a layout in the host, the view does not follow the window and has to be resized
        // too. The wait after it lets the grid shrink before the picture is taken.
        shown->host.findChild<QWidget*>("voucherSeries")->resize(400, 800);
        QTRY_VERIFY(shown->grid->width() < 400);
        QVERIFY(grabSettled(&shown->host).save(screenshotDir() + QStringLiteral("/vouchers_series_400x800.png")));
        shown.reset();
        QWidget host;
        host.resize(1366, 768);
        host.show();
        auto* c = recorded(Registry::instance().put<AddVoucherSeriesController>());
        auto* editor = add_voucher_series::addVoucherSeriesView(c);
        editor->setParent(&host);
        editor->resize(host.size());
        // The host is already visible here, and Qt does not show a child added to a visible parent
        // by itself, so the editor needs its own show().
        editor->show();
        QTRY_VERIFY(host.findChild<QWidget*>("seriesName") && host.findChild<QWidget*>("seriesName")->isVisible());
        // Two rows: the name and the type; then the five number fields side by side.
        {
            auto top = [&host](const char* name) {
                QWidget* w = host.findChild<QWidget*>(QString::fromLatin1(name));
                // Mapped to the host, since fields may sit in different parents and their own y
                // values could not be compared.
                return w->mapTo(&host, QPoint(0, 0)).y();
            };
            // Polled because the layout may settle late; once the second row lies below the first,
            // its fields are compared directly.
            QTRY_VERIFY(top("seriesPrefix") > top("seriesName"));
            for (const char* name : {"seriesSuffix", "seriesStart", "seriesPadding", "seriesSeparator"})
                QVERIFY2(top(name) == top("seriesPrefix"), name);
        }
        QVERIFY(grabSettled(&host).save(screenshotDir() + QStringLiteral("/vouchers_add_series_1366x768.png")));
        host.resize(400, 800);
        editor->resize(host.size());
        // The lambda runs again on each poll. At 400 px the name must be wider than 200 px, which
        // shows that the narrow layout has taken over; any visible widget of that name will do.
        QTRY_VERIFY([&] {
            for (QWidget* w : host.findChildren<QWidget*>("seriesName"))
                if (w->isVisible() && w->width() > host.width() / 2) return true;
            return false;
        }());
        QVERIFY(grabSettled(&host).save(screenshotDir() + QStringLiteral("/vouchers_add_series_400x800.png")));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class definition.
KEMORA_TEST_MAIN(TestVoucherSeries)
}  // namespace tst_voucher_series
#include "tst_voucher_series.moc"
