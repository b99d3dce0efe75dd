// The administration screens in a real window on the route table, against a loopback server: the
// users list (search on both layouts, the gate, the user form), the roles (administrators only, the
// editor opened and the reload after it), the locations, the custom field settings (owner kind from
// the arguments, delete, the editor, the pick-a-field panel), the business registration (both
// layouts, a retry, the way back to "/auth") and the user-group page; PNGs at 1366 × 768 and 700 × 900.
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/administration/kit/bindings/custom_field_settings_binding.h"
#include "app/modules/administration/kit/controllers/create_custom_field_controller.h"
#include "app/modules/shell/business_registration/controllers/business_registration_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/picture_picker.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/users_controller.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/permission_checker_view.h"
#include "tests/app/modules/administration/kit/admin_screen_user.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/one_picture.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace tst_users_screens {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Each scripted route and counted path is this prefix plus a relative path, so it needs the slash
// at both ends: kApi + "user" is "/api/v1/user". It has to agree with the base URL that init()
// builds from the server address and "/api/v1"; if one changes alone, the program's requests miss
// the scripted routes.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

using test::shown;
using test::shownAll;
using test::admin_screens::userWith;

// Collects the text of the visible labels at any depth below w, one entry per label. Calling
// contains() on the list matches a whole label ("N/A"), while the callers that join it with '|'
// look for a piece of text inside a label. Hidden labels are left out, so a text on a page that is
// built but not shown does not count.
QStringList labelTexts(QWidget* w) {
    QStringList out;
    for (auto* l : w->findChildren<QLabel*>())
        if (l->isVisible()) out << l->text();
    return out;
}

}  // namespace

// Each test function, and each data row of it, runs between its own init() and cleanup(), so
// request counts start from zero and no controller is carried over. A test opens the window,
// pushes a route by name, then waits with the QTRY macros, because pages and answers arrive
// through the event loop.
class TestUsersScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    test::HostWindow m_window;
    UserstateController* m_state = nullptr;

    // The window starts on "Home" with the program's own route table, so the names the tests push
    // lead to the real pages. init() must have run first: the pages find their user state and
    // server address already in place.
    void open(QSize size) { QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table())); }
    void shot(const QString& name) { test::saveSettled(m_window.host(), QStringLiteral("admin_") + name); }
    // Takes the path without kApi. The count runs from the start of the test, since init() makes a
    // new server, so tests compare it either with a fixed total or with a count they took just
    // before the step in question.
    int requestsTo(const QString& path, const QByteArray& method = {}) const {
        return int(m_server->requestsTo(kApi + path, method).size());
    }
    // Asks the navigator anew on each call, because a push or a back changes the current widget;
    // keeping the pointer across a navigation would search the wrong page. Dialogs and sheets are
    // looked up under m_window.host() instead.
    QWidget* page() const { return m_window.nav()->currentWidget(); }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. The server comes first
    // because its address goes into the installation settings, and both must stand before a page
    // is pushed and its controllers begin to load.
    void init() {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        // The three users differ in what they leave out: login allowed, not stated, and refused,
        // and only the first has a mail address. Their numbers go beyond a 32-bit int, hence the
        // LL. The second number has no "98" in it, which the search test relies on.
        m_server->on(
            kApi + "user",
            ScriptedAnswer::json(ok(QJsonArray{
                QJsonObject{{"_id", "u-1"},
                            {"name", "Ravi Kumar"},
                            {"phone", 9847012345LL},
                            {"mailId", "ravi@shop.in"},
                            {"isLoginAllowed", true}},
                QJsonObject{{"_id", "u-2"}, {"name", "Meera"}, {"phone", 7012345678LL}},
                QJsonObject{{"_id", "u-3"}, {"name", "Anu"}, {"phone", 9898989898LL}, {"isLoginAllowed", false}}})),
            "GET");
        // The middle role has no name on purpose: the roles page and the role choice in the user
        // form must both show it as "N/A" and keep its place between "Manager" and "Cashier".
        m_server->on(kApi + "user-role/all",
                     ScriptedAnswer::json(ok(
                         QJsonArray{QJsonObject{{"_id", "r-1"}, {"name", "Manager"}, {"description", "Runs a branch"}},
                                    QJsonObject{{"_id", "r-2"}, {"description", "No name"}},
                                    QJsonObject{{"_id", "r-3"}, {"name", "Cashier"}}})),
                     "GET");
        // One location has every part of the address and a currency, the other only a name, so the
        // cards are tried with full and with absent data. The array is kept in a local because it
        // serves twice: as the server's answer and as the business put into the user state below.
        const QJsonArray locations{QJsonObject{{"_id", "l-a"},
                                               {"name", "Kochi Main Store"},
                                               {"contactNo", 9000000001LL},
                                               {"mailId", "kochi@shop.in"},
                                               {"address", QJsonObject{{"buildingNo", "12A"},
                                                                       {"address1", "MG Road"},
                                                                       {"address2", "Ernakulam"},
                                                                       {"landmark", "Near Metro"},
                                                                       {"pincode", 682016}}},
                                               {"currency", QJsonObject{{"name", "Rupee"}, {"symbol", "₹"}}}},
                                   QJsonObject{{"_id", "l-b"}, {"name", "Calicut Branch"}}};
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(locations)), "GET");
        // The answer depends on the "ref" in the query: "jobSheet" gives two fields, any other
        // kind gives one. A change of kind therefore shows as a list going from 2 entries to 1.
        // The first field has no "template", which the grid test expects to read as "N/A".
        m_server->on(
            kApi + "settings/custom-field/get",
            [](const test::RecordedRequest& r) {
                const QString ref = r.query.queryItemValue("ref");
                QJsonArray list;
                if (ref == "jobSheet")
                    list = {
                        QJsonObject{{"_id", "f-1"}, {"title", "Technician Notes"}, {"type", "textarea"}, {"ref", ref}},
                        QJsonObject{{"_id", "f-2"},
                                    {"title", "Warranty"},
                                    {"type", "select"},
                                    {"template", "Custom"},
                                    {"ref", ref}}};
                else
                    list = {QJsonObject{{"_id", "f-9"}, {"title", "Budget"}, {"type", "number"}, {"ref", ref}}};
                return ScriptedAnswer::json(ok(list));
            },
            "GET");
        m_server->on(kApi + "currency/all",
                     ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "cur-inr"}, {"name", "Rupee"}}})), "GET");
        // The state is put anew for each test, since cleanup() resets the registry. It starts with
        // an administrator without listed permissions, which opens the gated pages; the gate tests
        // replace this user with their own.
        m_state = Registry::instance().put<UserstateController>();
        m_state->user.set(userWith(true, {}));
        BusinessModel business;
        // Runs the same JSON through the model parser, so the business already holds both
        // locations before the locations page has asked the server for them.
        business.locations = locationModelsFromJson(QJsonDocument(locations).toJson());
        m_state->business.set(business);
    }
    // The order matters: the window goes first, while the controllers its pages use are still
    // registered, then the registry and the address setting, and the server last, so that nothing
    // on screen outlives what it talks to. Qt Test calls this after a failed test as well.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    // Shared by the "_data" functions of the tests that run on both layouts. Qt Test does not run
    // a slot whose name ends in "_data" as a test of its own. The tests take widths under 768 as
    // small, so 1366 gives the large layout and 700 the small one.
    void sizes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("700x900") << QSize(700, 900);
    }

    // ---- users --------------------------------------------------------------------------------

    void usersSearch_data() { sizes_data(); }
    // The search narrows the table and the cards alike; the user form opens over the list.
    void usersSearch() {
        QFETCH(QSize, size);
        open(size);
        const bool small = size.width() < 768;
        const QString item = small ? QStringLiteral("userCard") : QStringLiteral("userRow");
        auto t = m_window.nav()->pushNamed("/users");
        QTRY_COMPARE(shownAll(page(), item).size(), 3);
        auto* c = Registry::instance().find<UsersController>();
        QTRY_VERIFY(!c->loading.value());
        // The large bar's search box is half as wide as the window and 50 high.
        if (!small) QTRY_COMPARE(shown(page(), "userSearchBox")->size(), QSize(size.width() / 2, 50));
        shot("users");
        // On the small layout the search box sits in a sheet outside the page, so it is looked up
        // under the host, and the test presses the apply button before it counts. On the large
        // layout the box is part of the page and typing alone narrows the list.
        if (small) {
            QTest::mouseClick(shown(page(), "userFilter"), Qt::LeftButton);
            QLineEdit* search = nullptr;
            QTRY_VERIFY((search = shown<QLineEdit>(m_window.host(), "userSearch")) != nullptr);
            QTest::keyClicks(search, "98");
            shot("users_search_sheet");
            QTest::mouseClick(shown(m_window.host(), "applyUserSearch"), Qt::LeftButton);
        } else {
            QTest::keyClicks(shown<QLineEdit>(page(), "userSearch"), "98");
        }
        // "98" is found in 9847012345 and in 9898989898 but not in 7012345678, which leaves two of
        // the three. Setting the controller's text to "ravi" then replaces that search instead of
        // adding to it and leaves one, and clearing it brings back all three.
        QTRY_COMPARE(shownAll(page(), item).size(), 2);
        c->searchController.setText("ravi");
        QTRY_COMPARE(shownAll(page(), item).size(), 1);
        QVERIFY(labelTexts(page()).join('|').contains("Ravi Kumar"));
        c->searchController.clear();
        QTRY_COMPARE(shownAll(page(), item).size(), 3);
        // "New User" (the floating button on small windows) opens the empty form.
        QTest::mouseClick(shown(page(), small ? "addUserFab" : "newUser"), Qt::LeftButton);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(m_window.host(), "addUserDialog")) != nullptr);
        QVERIFY(labelTexts(dialog).contains("Add User"));
        // The role choice is the roles page's list, loaded when the first form opened.
        const auto roleTexts = [&] {
            // The drop-down is looked up on each call, and an absent one gives an empty list, so
            // the wait below can poll this while the form is still being built or its choices
            // reloaded.
            QStringList texts;
            if (auto* role = shown<CustomDropDownList>(dialog, "userRole"))
                for (int i = 0; i < role->comboBox()->count(); ++i) texts << role->comboBox()->itemText(i);
            return texts;
        };
        QTRY_VERIFY(roleTexts().size() >= 3);
        // Only the last three entries are compared, so an entry ahead of the roles does not
        // matter: with 4 entries, mid(1) skips the first. The order must be that of the server's
        // list.
        QCOMPARE(roleTexts().mid(roleTexts().size() - 3), (QStringList{"Manager", "N/A", "Cashier"}));
        shot("add_user");
    }

    // The rows keep the two ways in apart: the administrator flag is enough with an empty
    // permission list, a user without the flag needs exactly "Manage All Users", and holding some
    // other right does not help.
    void usersGate_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        QTest::newRow("administrator without the right") << true << QStringList{} << true;
        QTest::newRow("Manage All Users") << false << QStringList{"Manage All Users"} << true;
        QTest::newRow("another right") << false << QStringList{"View Sales"} << false;
    }
    void usersGate() {
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        open({1366, 768});
        // Replaces the administrator from init() before the route is pushed, so the gate is built
        // for the user of this row.
        m_state->user.set(userWith(admin, permissions));
        auto t = m_window.nav()->pushNamed("/users");
        auto* gate = page()->findChild<PermissionCheckerView*>();
        QVERIFY(gate);
        // Only the first check waits. Once the child has its final visibility, the denied page
        // must already show the opposite, so the two are never both shown or both hidden at that
        // point.
        QTRY_COMPARE(gate->child()->isVisible(), granted);
        QCOMPARE(gate->deniedPage()->isVisible(), !granted);
    }

    // Editing from a row: the form titled "Edit User", filled; "Cancel" empties it again.
    void usersEditFromRow() {
        open({1366, 768});
        auto t = m_window.nav()->pushNamed("/users");
        QTRY_COMPARE(shownAll(page(), "userRow").size(), 3);
        // The first edit button belongs to the first row, the user "u-1", which the name check
        // below confirms. The phone arrives as a JSON number and must stand in the field as its
        // plain ten digits.
        QTest::mouseClick(shownAll(page(), "editUser").first(), Qt::LeftButton);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(m_window.host(), "addUserDialog")) != nullptr);
        QVERIFY(labelTexts(dialog).contains("Edit User"));
        auto* c = Registry::instance().find<UsersController>();
        QCOMPARE(c->nameController.text.value(), QStringLiteral("Ravi Kumar"));
        QTRY_COMPARE(shown<QWidget>(dialog, "userPhone")->findChild<QLineEdit*>()->text(),
                     QStringLiteral("9847012345"));
        shot("edit_user");
        // The test does the two steps itself: back() closes the dialog and resetForm() drops the
        // edited user. It then waits until the dialog is gone before opening the next, since
        // otherwise the lookup could still find the old one with its "Edit User" title.
        m_window.nav()->back();
        c->resetForm();
        QTRY_VERIFY(!shown(m_window.host(), "addUserDialog"));
        c->addUserDialog();
        QTRY_VERIFY((dialog = shown(m_window.host(), "addUserDialog")) != nullptr);
        QVERIFY(labelTexts(dialog).contains("Add User"));
    }

    // The photo box: pick → a round local preview with "Upload" → the server's picture with "Clear" →
    // back to "Select a file to upload".
    void userPhotoBox_data() { sizes_data(); }
    void userPhotoBox() {
        QFETCH(QSize, size);
        open(size);
        // The directory and the file in it are deleted when this object goes out of scope, so it
        // has to live until the picture has been picked and uploaded. The picture is a real PNG,
        // as the form must be able to preview it.
        QTemporaryDir dir;
        const QString picture = dir.filePath("face.png");
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(picture));
        // Stands in for the file dialog and hands over this one picture. The picker is installed
        // for the whole process, so the guard below takes it out again, also when a failed check
        // returns early from the test.
        PicturePicker::install(
            std::make_unique<test::OnePicture>(picture, QStringLiteral("face.png"), QStringLiteral("image/png")));
        const auto cleanup = qScopeGuard([] { PicturePicker::install(nullptr); });
        m_server->on(kApi + "files",
                     ScriptedAnswer::json(ok(
                         QJsonObject{{"_id", "m-1"}, {"path", QString(m_server->baseUrl().toString() + "/face.png")}})),
                     "POST");
        auto t = m_window.nav()->pushNamed("/users");
        QTRY_VERIFY(Registry::instance().isRegistered<UsersController>());
        auto* c = Registry::instance().find<UsersController>();
        c->addUserDialog();
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(m_window.host(), "addUserDialog")) != nullptr);
        // One button name serves all the states and its title tells which one is current. It is
        // looked up on each use because a change of state may replace the widget. The three clicks
        // below therefore do different things: pick, upload, clear.
        const auto photoButton = [&]() -> IconButtonV2* { return shown<IconButtonV2>(dialog, "photoButton"); };
        QTRY_VERIFY(photoButton() && photoButton()->options().title == QLatin1String("Select a file to upload"));
        QTest::mouseClick(photoButton(), Qt::LeftButton);
        QTRY_VERIFY(photoButton() && photoButton()->options().title == QLatin1String("Upload"));
        QVERIFY(shown(dialog, "pickedPhoto"));
        shot("user_photo_picked");
        QTest::mouseClick(photoButton(), Qt::LeftButton);
        QTRY_VERIFY(photoButton() && photoButton()->options().title == QLatin1String("Clear"));
        // Exactly one POST after two clicks: picking the file only previews it, and the second
        // click is the one that sends it.
        QCOMPARE(requestsTo("files", "POST"), 1);
        QVERIFY(c->hasPhoto());
        shot("user_photo_uploaded");
        QTest::mouseClick(photoButton(), Qt::LeftButton);
        QTRY_VERIFY(photoButton() && photoButton()->options().title == QLatin1String("Select a file to upload"));
        QVERIFY(!c->hasPhoto());
        m_window.nav()->back();
        c->resetForm();
    }

    // ---- roles --------------------------------------------------------------------------------

    // Administrators only; a tile opens the editor with [true, role, callback]; closing it reloads.
    void roles_data() { sizes_data(); }
    void roles() {
        QFETCH(QSize, size);
        open(size);
        // This user holds the right that opens the users page and is still refused here. The user
        // is then changed while the page stays open, so the gate must follow the state and not
        // only read it when it is built.
        m_state->user.set(userWith(false, {"Manage All Users", "View Sales"}));
        auto t = m_window.nav()->pushNamed("/user-roles");
        auto* gate = page()->findChild<PermissionCheckerView*>();
        QTRY_VERIFY(gate->deniedPage()->isVisible());
        m_state->user.set(userWith(true, {}));
        QTRY_VERIFY(gate->child()->isVisible());
        QTRY_COMPARE(shownAll(page(), "roleTile").size(), 3);
        QVERIFY(labelTexts(page()).contains("N/A"));
        shot("roles");
        // Counted here because the page has already loaded the roles by now. The check after
        // back() asks for exactly one more, which is the reload that closing the editor sets off.
        const int loads = requestsTo("user-role/all");
        QTest::mouseClick(shownAll(page(), "roleTile").at(0), Qt::LeftButton);
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/add-new-role"));
        // The arguments go by position: the edit flag, the role, the callback. The role must
        // travel as a UserRoleModel inside the QVariant, not as a bare id, since
        // value<UserRoleModel>() would otherwise give an empty model.
        const QVariantList args = m_window.nav()->currentArguments().toList();
        QCOMPARE(args.size(), 3);
        QCOMPARE(args.at(0).toBool(), true);
        QCOMPARE(args.at(1).value<UserRoleModel>().id.value_or(QString()), QStringLiteral("r-1"));
        QVERIFY(args.at(2).canConvert<RouteCallback>());
        m_window.nav()->back();
        QTRY_COMPARE(requestsTo("user-role/all"), loads + 1);
        // "New Role": [false, none, callback].
        QTest::mouseClick(shown(page(), "newRole"), Qt::LeftButton);
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/add-new-role"));
        QCOMPARE(m_window.nav()->currentArguments().toList().at(0).toBool(), false);
        // For a new role the second place is kept but holds an invalid QVariant, so the callback
        // stays at index 2 in both cases.
        QVERIFY(!m_window.nav()->currentArguments().toList().at(1).isValid());
    }

    // ---- locations ----------------------------------------------------------------------------

    void locations_data() { sizes_data(); }
    void locations() {
        QFETCH(QSize, size);
        open(size);
        const bool small = size.width() < 768;
        auto t = m_window.nav()->pushNamed("/my-locations");
        QTRY_COMPARE(shownAll(page(), "locationCard").size(), 2);
        // Two cards alone prove little, because init() has already put the same two locations into
        // the business. The request count of 1 shows that the page has also asked the server.
        QTRY_VERIFY(!m_state->business.value().locations->isEmpty() && requestsTo("location") == 1);
        // The reload rebuilds the cards; the new ones show on a later turn of the event loop.
        const QString address =
            small ? "12A, MG Road,\n Ernakulam,\n Near Metro - 682016" : "12A, MG Road, Ernakulam, Near Metro - 682016";
        // Checks text and cards in one condition, so both must hold in the same turn; during the
        // rebuild one can be true without the other. On a timeout the message lists the labels
        // that were there.
        QTRY_VERIFY2(labelTexts(page()).join('|').contains(address) && shownAll(page(), "locationCard").size() == 2,
                     qPrintable(labelTexts(page()).join('|')));
        const QString texts = labelTexts(page()).join('|');
        QVERIFY(texts.contains("Rupee ( ₹ )"));
        QVERIFY(texts.contains(" (  )"));  // the branch without a currency
        // The large card's view button is an eye; the small card has only its edit button.
        const QList<QWidget*> views = shownAll(page(), "viewLocation");
        QCOMPARE(views.size(), small ? 0 : 2);
        for (QWidget* v : views) QCOMPARE(qobject_cast<RoundedIconButton*>(v)->iconKind(), IconKind::eye);
        shot("locations");
        // Index 1 is the branch "l-b", so the check on the arguments shows that the button passes
        // its own card's location and not simply the first one.
        QTest::mouseClick(shownAll(page(), "editLocation").at(1), Qt::LeftButton);
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/add-location"));
        const QVariantList args = m_window.nav()->currentArguments().toList();
        QCOMPARE(args.at(1).value<LocationModel>().id.value_or(QString()), QStringLiteral("l-b"));
        m_window.nav()->back();
        // The first request is the page's own load and the second the reload after the editor
        // closes.
        QTRY_COMPARE(requestsTo("location"), 2);
    }

    // ---- custom fields ------------------------------------------------------------------------

    void customFields_data() { sizes_data(); }
    // Opened on the job-sheet kind; the grid's cells or the cards; the editor over them.
    void customFields() {
        QFETCH(QSize, size);
        open(size);
        const bool small = size.width() < 768;
        auto t =
            m_window.nav()->pushNamed("/custom-field-settings", QVariantList{"/custom-field-settings", "jobSheet"});
        auto* c = Registry::instance().find<CustomFieldSettingsController>();
        QTRY_COMPARE(c->customFieldList.size(), 2);
        QCOMPARE(c->selectedRef(), QStringLiteral("jobSheet"));
        // The chips mark the chosen kind in a "selected" property. The scan looks at them all and
        // the text is checked afterwards, so the test does not depend on where the chip stands in
        // the row.
        QAbstractButton* selected = nullptr;
        for (auto* chip : shownAll<QAbstractButton>(page(), "kindChip"))
            if (chip->property("selected").toBool()) selected = chip;
        QVERIFY(selected);
        QCOMPARE(selected->text(), QStringLiteral("Job Sheet"));
        if (small) {
            QTRY_COMPARE(shownAll(page(), "customFieldCard").size(), 2);
            QVERIFY(labelTexts(page()).contains("Textarea"));
        } else {
            auto* grid = shown<DataGrid>(page(), "customFieldTable");
            QTRY_COMPARE(grid->shown()->shownCount(), 2);
            // Columns are found by key and not by a fixed number, so moving or adding a column
            // does not make the test read the wrong cell.
            const int type = columnIndex(grid->shown()->columns(), "type");
            const int templ = columnIndex(grid->shown()->columns(), "template");
            QCOMPARE(grid->shown()->shownRow(0).cells.value(type).toString(), QStringLiteral("Textarea"));
            QCOMPARE(grid->shown()->shownRow(0).cells.value(templ).toString(), QStringLiteral("N/A"));
            // The grid's model follows the controller's list: a changed field is its row's update.
            const int title = columnIndex(grid->shown()->columns(), "title");
            // The spy must exist before the change. The cell is compared without waiting, so the
            // model has to take the new title over during replace() itself. No modelReset may come
            // with it: a reset makes a view drop its selection and current cell.
            QSignalSpy resets(grid->shown(), &QAbstractItemModel::modelReset);
            CustomFieldWidgetModel renamed = c->customFieldList.at(1);
            const auto before = renamed.title;
            renamed.title = QStringLiteral("Renamed field");
            c->customFieldList.replace(1, renamed);
            QCOMPARE(grid->shown()->shownRow(1).cells.value(title).toString(), QStringLiteral("Renamed field"));
            QCOMPARE(resets.size(), 0);
            // Puts the old title back, so the screenshot shows the server's data.
            renamed.title = before;
            c->customFieldList.replace(1, renamed);
        }
        shot("custom_fields");
        // Another kind: the chip moves and the list follows.
        QTest::mouseClick(shownAll<QAbstractButton>(page(), "kindChip").at(1), Qt::LeftButton);
        QTRY_COMPARE(c->customFieldList.size(), 1);
        QCOMPARE(c->selectedRef(), QStringLiteral("crmContact"));
        // Create: the editor for a new field of the selected kind.
        QTest::mouseClick(shown(page(), small ? "createCustomFieldFab" : "createCustomField"), Qt::LeftButton);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(m_window.host(), "createCustomFieldDialog")) != nullptr);
        auto* editor = Registry::instance().find<CreateCustomFieldController>();
        QCOMPARE(editor->customField.value().ref.value_or(QString()), QStringLiteral("crmContact"));
        QVERIFY(labelTexts(dialog).contains("Create Custom Field"));
        // The option inputs belong to the "select" type, so the test waits for the add button
        // before using it. Title and value are set through the controllers, and the click must
        // turn the pair into exactly one chip.
        editor->setType("select");
        QTRY_VERIFY(shown(dialog, "addOption") != nullptr);
        editor->optionTitleController.setText("Gold");
        editor->optionValueController.setText("gold");
        QTest::mouseClick(shown(dialog, "addOption"), Qt::LeftButton);
        QTRY_COMPARE(shownAll(dialog, "optionChip").size(), 1);
        shot("custom_field_editor");
        QTest::mouseClick(shown(dialog, "cancelCustomField"), Qt::LeftButton);
        QTRY_VERIFY(!shown(m_window.host(), "createCustomFieldDialog"));
    }

    // "Delete" in a row's menu asks first; "Yes" sends the DELETE and the list reloads.
    void customFieldDeleteAsks() {
        open({1366, 768});
        m_server->on(kApi + "settings/custom-field/delete/f-1", ScriptedAnswer::json(ok(QJsonObject{})), "DELETE");
        auto t =
            m_window.nav()->pushNamed("/custom-field-settings", QVariantList{"/custom-field-settings", "jobSheet"});
        auto* grid = shown<DataGrid>(page(), "customFieldTable");
        QTRY_VERIFY(grid && grid->shown()->shownCount() == 2);
        const int action = columnIndex(grid->shown()->columns(), "action");
        QTableView* view = nullptr;
        // The grid spreads its columns over three panes, each with its own table view. The one
        // wanted is where the action column is neither hidden nor of zero width; in the others a
        // click would land on nothing.
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* v = grid->view(pane); v && !v->isColumnHidden(action) && v->columnWidth(action) > 0)
                view = v;
        QVERIFY(view);
        QRect cell;
        // The rectangle is valid only once the row is laid out, hence the wait. visualRect() gives
        // viewport coordinates, so the click goes to the viewport and not to the view, whose
        // origin also takes in the headers.
        QTRY_VERIFY((cell = view->visualRect(grid->shown()->index(0, action))).isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = view->findChild<QMenu*>("fieldActionMenu")) != nullptr && menu->isVisible());
        menu->actions().at(1)->trigger();
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shown<QAbstractButton>(m_window.host(), "yes")) != nullptr);
        // Checked while the question is still open: choosing "Delete" alone must not have sent
        // anything.
        QCOMPARE(requestsTo("settings/custom-field/delete/f-1"), 0);
        shot("custom_field_delete");
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_COMPARE(requestsTo("settings/custom-field/delete/f-1", "DELETE"), 1);
        // One request from opening the page and one from the reload after the delete.
        QTRY_COMPARE(requestsTo("settings/custom-field/get"), 2);
    }

    // The pick-a-field panel gives the tapped field, or nothing when dismissed.
    void pickAField_data() {
        QTest::addColumn<bool>("tap");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a card tapped") << true << QSize(1366, 768);
        QTest::newRow("dismissed") << false << QSize(1366, 768);
        QTest::newRow("a card tapped, small window") << true << QSize(700, 900);
    }
    void pickAField() {
        QFETCH(bool, tap);
        QFETCH(QSize, size);
        open(size);
        // The controller is put without its page, as only the panel is tested. The factory sets
        // the arguments before it returns the controller, so the first load already asks for
        // "jobSheet"; the wait for two fields depends on it.
        auto* c = Registry::instance().put<CustomFieldSettingsController>([] {
            auto* c = static_cast<CustomFieldSettingsController*>(CustomFieldSettingsBinding::build());
            c->arguments = QVariantList{"/custom-field-settings", "jobSheet"};
            return c;
        });
        QTRY_COMPARE(c->customFieldList.size(), 2);
        // The two levels tell different things apart. The outer optional is empty while the panel
        // is still open; the inner one is empty when the panel closed without a choice. After a
        // dismissal picked has a value, and that value is nullopt.
        std::optional<std::optional<CustomFieldWidgetModel>> picked;
        // A coroutine lambda keeps its captures in the lambda object and not in the coroutine
        // frame. So run and picked must both outlive the task, which is why run is a named local
        // and not called on the spot; the controller is passed as a parameter and is copied into
        // the frame.
        auto run = [&picked](CustomFieldSettingsController* c) -> QCoro::Task<> {
            picked = co_await c->showSelectCustomFieldDialog();
        };
        auto task = run(c);
        QWidget* panel = nullptr;
        QTRY_VERIFY((panel = shown(m_window.host(), "selectCustomFieldDialog")) != nullptr);
        QTRY_COMPARE(shownAll(panel, "pickFieldCard").size(), 2);
        shot("pick_field");
        if (tap)
            QTest::mouseClick(shownAll(panel, "pickFieldCard").at(1), Qt::LeftButton);
        else
            QVERIFY(m_window.nav()->dismissTopDialog());
        QTRY_VERIFY(picked.has_value());
        QCOMPARE(picked->has_value(), tap);
        // The second card was tapped, so the answer must be the second field of the job-sheet
        // list.
        if (tap) QCOMPARE((*picked)->id.value_or(QString()), QStringLiteral("f-2"));
    }

    // ---- business registration ----------------------------------------------------------------

    void registration_data() { sizes_data(); }
    // Both steps on both layouts; a refused registration leaves "Submit", which sends again; success
    // leaves only "/auth".
    void registration() {
        QFETCH(QSize, size);
        open(size);
        test::ToastRecorder toasts;
        const bool small = size.width() < 768;
        int calls = 0;
        // The first call is refused with status 400 and each later one succeeds, so the same
        // button press is seen failing and then working. The counter also shows how many times the
        // form was really sent.
        m_server->on(
            kApi + "app/register",
            [&calls](const test::RecordedRequest&) {
                return ++calls == 1 ? ScriptedAnswer::json(QJsonObject{{"response", "Mail taken"}}, 400)
                                    : ScriptedAnswer::json(ok(QJsonObject{}));
            },
            "POST");
        // The button of the page shown now (a step change rebuilds the page).
        const auto clickNext = [this] {
            QAbstractButton* next = nullptr;
            QTRY_VERIFY((next = shown<QAbstractButton>(page(), "registrationNext")) != nullptr);
            QTest::mouseClick(next, Qt::LeftButton);
        };
        auto t = m_window.nav()->pushNamed("/business-registration");
        QTRY_VERIFY(shown(page(), "AddPersonalDataView") != nullptr);
        QCOMPARE(shown(page(), "registrationBack") == nullptr, true);  // no "Back" on the first step
        if (small) {
            // The band 200 high with its 50 × 50 picture, under the sheet that rises to 80 % of the height.
            QWidget* band = shown(page(), "registrationBand");
            // Band and sheet must share one parent, because their geometries are compared
            // directly. With a parent 900 high the sheet is 720 high and starts at 180, while the
            // band's last row is 199, so the sheet covers the band's lower edge.
            QWidget* sheet = shown(page(), "registrationSheet");
            QVERIFY(band && sheet);
            QCOMPARE(band->height(), 200);
            QCOMPARE(band->geometry().top(), 0);
            QCOMPARE(band->parentWidget(), sheet->parentWidget());
            QWidget* picture = shown(page(), "registrationBandPicture");
            QVERIFY(picture && band->isAncestorOf(picture));
            QCOMPARE(picture->size(), QSize(50, 50));
            QWidget* holder = sheet->parentWidget();
            QCOMPARE(sheet->height(), holder->height() * 8 / 10);
            QCOMPARE(sheet->geometry().bottom(), holder->rect().bottom());
            QVERIFY(sheet->geometry().top() < band->geometry().bottom());
            QVERIFY(sheet->isAncestorOf(shown(page(), "AddPersonalDataView")));
        }
        shot("registration_personal");
        auto* c = Registry::instance().find<BusinessRegistrationController>();
        // The first step is filled through the controllers, with both password fields alike. The
        // currency can be chosen only after its list has come, hence the wait before the id is
        // set.
        c->emailController.setText("owner@shop.in");
        c->fullNameController.setText("Asha");
        c->passwordController.setText("S3cret!");
        c->confirmPasswordController.setText("S3cret!");
        QTRY_COMPARE(c->currencies.size(), 1);
        // Chosen before the step shows, so the business form opens on them.
        c->currencyController.setText("cur-inr");
        c->chooseState("32");
        clickNext();
        QTRY_VERIFY(shown(page(), "AddBusinessDataView") != nullptr);
        QCOMPARE(shown(page(), "registrationBack") != nullptr, !small);
        // Types into the first line edit of the business step; the check below shows that it is
        // the one tied to the business name.
        QTest::keyClicks(shown<QWidget>(page(), "AddBusinessDataView")->findChild<QLineEdit*>(), "Asha Stores");
        QCOMPARE(c->businessNameController.text.value(), QStringLiteral("Asha Stores"));
        shot("registration_business");
        clickNext();
        // Both parts are needed: the counter goes up when the server gets the request, which is
        // before the program has handled the refusal. Only when loading has ended can the toast be
        // checked without a wait.
        QTRY_VERIFY(calls == 1 && !c->isLoading.value());
        QVERIFY(toasts.messages().contains("Registration Failed"));
        QTRY_VERIFY(shown(page(), "AddBusinessDataView") != nullptr);
        clickNext();
        // Compares the whole stack of route names and not just the top one, so after a successful
        // registration there is no form left to go back to.
        QTRY_COMPARE(m_window.nav()->names(), QStringList{"/auth"});
        QCOMPARE(calls, 2);
    }

    // The large layout's help button opens the help and support page; back returns to the form.
    void registrationHelp() {
        open(QSize(1366, 768));
        auto t = m_window.nav()->pushNamed("/business-registration");
        QAbstractButton* help = nullptr;
        QTRY_VERIFY((help = shown<QAbstractButton>(page(), "registrationHelp")) != nullptr);
        QTest::mouseClick(help, Qt::LeftButton);
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/help-support"));
        // goBack() must report that it really went back; the name check then shows that help was
        // pushed on top of the form and did not replace it.
        QVERIFY(m_window.nav()->goBack());
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/business-registration"));
    }

    // ---- the user-group page ------------------------------------------------------------------

    void userGroup_data() { sizes_data(); }
    void userGroup() {
        QFETCH(QSize, size);
        open(size);
        auto t = m_window.nav()->pushNamed("/add-new-user-group");
        QAbstractButton* save = nullptr;
        QTRY_VERIFY((save = shown<QAbstractButton>(page(), "saveUserGroup")) != nullptr);
        // The list holds whole labels, so the title and its "*" must be separate labels. The
        // checks below also rule out the joined form "Title:*:" and a doubled colon.
        const QStringList labels = labelTexts(page());
        QVERIFY(labels.contains("Add New User Group"));
        // "Title:" with its required mark, and "Description:", each with one colon.
        QVERIFY(labels.contains("Title:") && labels.contains("*") && labels.contains("Description:"));
        QVERIFY(!labels.contains("Title:*:") && !labels.contains("Description::"));
        shot("user_group");
        // Taken just before the click, since opening the page may itself have sent requests.
        // Pressing the button must leave the same page on top and the count unchanged when the
        // click returns.
        const qsizetype before = m_server->requests.size();
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(m_window.nav()->currentName(), QStringLiteral("/add-new-user-group"));
        QCOMPARE(m_server->requests.size(), before);
    }
};

// The test class with its Q_OBJECT is defined in this .cpp, so the generated .moc has to be
// included after it, at the end; without that include the class's meta-object is undefined and the
// program does not link.
KEMORA_TEST_MAIN(TestUsersScreens)
}  // namespace tst_users_screens
#include "tst_users_screens.moc"
