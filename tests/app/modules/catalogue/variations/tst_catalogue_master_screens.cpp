// The catalogue masters in a real window on the route table: the brand list and its dialog (Save
// held while a save runs), the price groups grid and its dialog, the variation types and their
// editor, the search results' cards, the placeholder "/masters"; "/brands" opened twice shows the
// session's one list; PNGs of each screen at 1366 × 768 and 700 × 900.
#include "app/modules/accounts/kit/widgets/ledger_cards.h"
#include "app/modules/catalogue/kit/controllers/brands_controller.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/catalogue/kit/controllers/variations_controller.h"
#include "app/modules/catalogue/price_groups/views/price_groups_view.h"
#include "app/modules/catalogue/variations/controllers/add_variation_controller.h"
#include "app/modules/catalogue/variations/views/variations_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/permission_checker_view.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tst_catalogue_master_screens {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Put before each scripted path, and before each path counted by requestsTo(); it matches the base
// address set in init() plus a slash.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// An admin passes the permission gate with no role set, which keeps permissions out of every test
// except gatedByInventoryManagement().
UserModel admin() {
    UserModel u;
    u.admin = true;
    return u;
}

// Collects whole label texts. A contains() on the result therefore matches a complete label and
// not a part of one: "soon" must be a label of its own.
QStringList labelTexts(QWidget* w) {
    QStringList out;
    for (auto* l : w->findChildren<QLabel*>())
        if (l->isVisible()) out << l->text();
    return out;
}

// The shown one of the named children (a layout switch may leave the other layout for later deletion).
template <class T>
T* shown(QWidget* root, const char* name) {
    for (T* w : root->findChildren<T*>(QLatin1String(name)))
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

// Each test gets a new server with three brands, two variations and two price groups, and a
// signed-in admin. Most tests run once per window size and check the layout that belongs to it.
class TestCatalogueMasterScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    // Shared by all tests; opened by open() at the size of the data row and closed in cleanup().
    test::HostWindow m_window;

    // Uses the app's own route table, so pushNamed() builds the same screens here as in the
    // program.
    void open(QSize size) { QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table())); }
    // The prefix keeps these pictures together and apart from those of other tests.
    void shot(const QString& name) { test::saveSettled(m_window.host(), QStringLiteral("masters_") + name); }
    // Adds kApi itself, so callers pass the short path, as in requestsTo("brand", "POST"). Naming
    // the method keeps the list requests on the same path out of the count.
    int requestsTo(const QString& path, const QByteArray& method = {}) const {
        return int(m_server->requestsTo(kApi + path, method).size());
    }

private Q_SLOTS:
    void init() {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        // The third brand has no name on purpose: brandEditDialog() opens it to see the empty
        // field, and the list must still show a tile for it.
        m_server->on(kApi + "brand",
                     ScriptedAnswer::json(ok(QJsonArray{QJsonObject{{"_id", "b-1"}, {"name", "Acme"}},
                                                        QJsonObject{{"_id", "b-2"}, {"name", "Bright Foods"}},
                                                        QJsonObject{{"_id", "b-3"}}})),
                     "GET");
        // The second variation has neither "uId" nor "itemLines" and is not fixed, so the list has
        // to show its fallback texts beside a complete first row.
        m_server->on(kApi + "variation",
                     ScriptedAnswer::json(
                         ok(QJsonArray{QJsonObject{{"_id", "v-1"},
                                                   {"uId", "VR-1"},
                                                   {"name", "Colour"},
                                                   {"itemLines", QJsonArray{"Blue", "Red"}},
                                                   {"isFixed", true}},
                                       QJsonObject{{"_id", "v-2"}, {"name", "Engraving"}, {"isFixed", false}}})),
                     "GET");
        // One active and one inactive group, the second without a description, so the "Enable"
        // switch can be checked on a group where it starts off.
        m_server->on(
            kApi + "inventory/price-groups/get/all",
            ScriptedAnswer::json(ok(QJsonArray{
                QJsonObject{
                    {"_id", "pg-1"}, {"title", "Wholesale"}, {"description", "Bulk buyers"}, {"isActive", true}},
                QJsonObject{{"_id", "pg-2"}, {"title", "Staff"}, {"isActive", false}}})));
        Registry& r = Registry::instance();
        // Must be in place before a screen is opened, since the permission gate reads the user
        // from this controller.
        r.put<UserstateController>()->user.set(admin());
    }
    // The window goes first, because its views still use the controllers; then the Registry, the
    // settings and at last the server.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        installation::reset();
        m_server.reset();
    }

    // The session's brand list is the one every opening of "/brands" shows; leaving keeps it.
    void brandsTwiceOneController() {
        open({1366, 768});
        // Registered for the session and not for a page, so that leaving "/brands" does not remove
        // it.
        auto* c = Registry::instance().put<BrandsController>(Scope::Session);
        QVERIFY(test::waitUntil([&] { return c->brands.size() == 3; }));
        Navigator* nav = m_window.nav();
        // Two rounds are needed: the first shows that the page takes the controller already there,
        // the second that leaving the page did not destroy or replace it.
        for (int round = 0; round < 2; ++round) {
            auto t = nav->pushNamed("/brands");
            QCOMPARE(nav->currentName(), QStringLiteral("/brands"));
            // Compares pointers, so an equal but newly made controller would fail.
            QCOMPARE(Registry::instance().find<BrandsController>(), c);
            QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>("brandTile").size(), 3);
            QVERIFY(nav->back());
            QVERIFY(Registry::instance().isRegistered<BrandsController>());
        }
        QCOMPARE(Registry::instance().find<BrandsController>(), c);
    }

    // The three masters need "Inventory Management"; without it the access-denied page shows and the
    // session's lists stay for the screens that read them.
    void gatedByInventoryManagement_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        // Makes six rows, each screen once with the needed right and once with another right. The
        // second kind has a permission too, which proves that the gate asks for this one and not
        // just for any.
        for (const char* screen : {"brands", "variations", "price groups"}) {
            QTest::addRow("%s, granted", screen) << screen << QStringList{"Inventory Management"} << true;
            QTest::addRow("%s, other right", screen) << screen << QStringList{"Add Sale"} << false;
        }
    }
    void gatedByInventoryManagement() {
        QFETCH(QString, screen);
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        open({1366, 768});
        UserModel user;
        // The flag must be off, because an admin would pass the gate whatever the role holds.
        user.admin = false;
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
        Registry::instance().find<UserstateController>()->user.set(user);
        // Put for all three screens and not only for the brands, so the last check can ask about a
        // session list whichever page was refused.
        auto* brands = Registry::instance().put<BrandsController>(Scope::Session);
        if (screen == "brands") {
            auto t = m_window.nav()->pushNamed("/brands");
        } else if (screen == "variations") {
            auto t = m_window.nav()->pushNamed("/variations");
        } else {
            // Opened through a builder function and not by a route name, as in
            // priceGroupScreens().
            m_window.nav()->push([] { return static_cast<QWidget*>(new price_groups::PriceGroupsView); });
        }
        auto* gate = m_window.nav()->currentWidget()->findChild<PermissionCheckerView*>();
        QVERIFY(gate);
        // Child and denied page are checked as a pair: exactly one of them may be visible, and
        // which one depends on the right.
        QTRY_COMPARE(gate->child()->isVisible(), granted);
        QCOMPARE(gate->deniedPage()->isVisible(), !granted);
        // The list has to fill even when access was refused, since other screens read the same
        // session list.
        QVERIFY(test::waitUntil([&] { return brands->brands.size() == 3; }));
    }

    // "/masters" shows its placeholder and asks the server nothing.
    void mastersPlaceholder_data() { brandScreens_data(); }
    void mastersPlaceholder() {
        QFETCH(QSize, size);
        open(size);
        // Counted after the window is open, so requests sent on opening do not disturb the
        // comparison at the end.
        const qsizetype before = m_server->requests.size();
        auto t = m_window.nav()->pushNamed("/masters");
        QWidget* page = m_window.nav()->currentWidget();
        QTRY_VERIFY(labelTexts(page).contains("soon"));
        QVERIFY(labelTexts(page).contains("Masters View"));
        QCOMPARE(m_server->requests.size(), before);
        shot("masters");
    }

    // Shared by the other tests that run per size. The widths lie on both sides of 768, the limit
    // the tests use: 700 gives the small layout and 1366 the wide one.
    void brandScreens_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("700x900") << QSize(700, 900);
    }
    // The list, the add dialog with Save held while the save runs, and the list after it.
    void brandScreens() {
        QFETCH(QSize, size);
        open(size);
        test::ToastRecorder toasts;
        // The server takes the POST and never answers it, so the save stays unfinished for the
        // rest of the test. The list request still gets its normal answer, as only the POST is
        // scripted here.
        m_server->on(kApi + "brand", ScriptedAnswer::silence(), "POST");
        auto t = m_window.nav()->pushNamed("/brands");
        QWidget* page = m_window.nav()->currentWidget();
        QTRY_COMPARE(page->findChildren<QWidget*>("brandTile").size(), 3);
        // A width of 700 is small and 1366 is not. The two checks below use this flag in opposite
        // senses, so each layout must have its own button and must not have the other's.
        const bool small = size.width() < 768;
        // Small windows: the floating add button; wide ones: "New Brand" in the bar.
        QCOMPARE(page->findChild<QWidget*>("addBrandFab") != nullptr, small);
        QCOMPARE(page->findChild<QWidget*>("newBrand") != nullptr, !small);
        shot("brands");
        // The two buttons have different names, so the widget is looked up by name first and cast
        // to a button afterwards.
        auto* add = qobject_cast<QAbstractButton*>(page->findChild<QWidget*>(small ? "addBrandFab" : "newBrand"));
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(m_window.nav()->isDialogOnTop());
        QWidget* dialog = m_window.nav()->currentWidget();
        QCOMPARE(dialog->findChild<QLabel*>("brandDialogTitle")->text(), QStringLiteral("Add New Brand"));
        auto* name = dialog->findChild<QLineEdit*>("brandName");
        QTest::keyClicks(name, "Coastline");
        shot("brand_dialog");
        auto* save = qobject_cast<QAbstractButton*>(dialog->findChild<QWidget*>("saveBrand"));
        QTest::mouseClick(save, Qt::LeftButton);
        // Checked at once and without a retry: the button must be held before the click returns,
        // or a fast second click could send the brand twice.
        QVERIFY(!save->isEnabled());
        // Waits for the POST to reach the server, so that the second click surely falls into the
        // running save.
        QTRY_COMPARE(requestsTo("brand", "POST"), 1);
        QTest::mouseClick(save, Qt::LeftButton);  // held: nothing more is sent
        QVERIFY(m_window.nav()->isDialogOnTop());
        auto* c = Registry::instance().find<BrandsController>();
        QVERIFY(c->isSaving.value());
        // A later request on the same server is the marker that a second POST would have arrived.
        auto reload = c->getBarndsHandler();
        test::await(std::move(reload));
        // The reload has been answered by now. Had the second click sent a POST, the server would
        // have it on record and the count would be 2.
        QCOMPARE(requestsTo("brand", "POST"), 1);
    }

    // The brand edit opens the dialog with the brand's name; a brand without a name shows an empty one.
    void brandEditDialog() {
        open({1366, 768});
        auto t = m_window.nav()->pushNamed("/brands");
        QWidget* page = m_window.nav()->currentWidget();
        QTRY_COMPARE(page->findChildren<QWidget*>("editBrand").size(), 3);
        // Index 2 is brand "b-3", the one without a name.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(page->findChildren<QWidget*>("editBrand").at(2)),
                          Qt::LeftButton);
        QTRY_VERIFY(m_window.nav()->isDialogOnTop());
        QWidget* dialog = m_window.nav()->currentWidget();
        QCOMPARE(dialog->findChild<QLabel*>("brandDialogTitle")->text(), QStringLiteral("Edit Brand"));
        QVERIFY(dialog->findChild<QLineEdit*>("brandName")->text().isEmpty());
        // The controller remembers which brand the dialog is for; without this id a save could not
        // tell an edit from a new brand.
        QCOMPARE(Registry::instance().find<BrandsController>()->brandId, QStringLiteral("b-3"));
    }

    void addNewBrandPage_data() { brandScreens_data(); }
    void addNewBrandPage() {
        QFETCH(QSize, size);
        open(size);
        // This POST is answered, unlike the one in brandScreens(), so the save can finish and the
        // page can close.
        m_server->on(kApi + "brand", ScriptedAnswer::json(ok(QJsonObject{{"_id", "b-9"}, {"name", "Zen"}})), "POST");
        auto t = m_window.nav()->pushNamed("/add-new-brand");
        QWidget* page = m_window.nav()->currentWidget();
        // The page may briefly hold widgets of both layouts, so the helper picks the visible one.
        // A plain findChild() could return the hidden twin.
        QTRY_VERIFY(shown<QLineEdit>(page, "brandName"));
        auto* name = shown<QLineEdit>(page, "brandName");
        // The two layouts have different hints, and the small one has two blanks before
        // "Description"; the comparison is exact, so the spacing counts.
        QCOMPARE(shown<QLineEdit>(page, "brandDescription")->placeholderText(),
                 size.width() < 768 ? QStringLiteral("Enter The  Description") : QStringLiteral("Description"));
        QTest::keyClicks(name, "Zen");
        shot("add_new_brand");
        QTest::mouseClick(shown<QAbstractButton>(page, "saveBrand"), Qt::LeftButton);
        // The page closes only after the answer has come back, hence the retry.
        QTRY_COMPARE(m_window.nav()->currentName(), QString());  // closed: back on the first screen
        QCOMPARE(requestsTo("brand", "POST"), 1);
    }

    void priceGroupScreens_data() { brandScreens_data(); }
    void priceGroupScreens() {
        QFETCH(QSize, size);
        open(size);
        auto* c = Registry::instance().put<PriceGroupsController>(Scope::Session);
        // Both conditions are needed, since the rows can be there while the controller still
        // counts as loading.
        QVERIFY(test::waitUntil([&] { return c->priceGroups.size() == 2 && !c->isLoading.value(); }));
        m_window.nav()->push([] { return static_cast<QWidget*>(new price_groups::PriceGroupsView); });
        QWidget* page = m_window.nav()->currentWidget();
        QTRY_VERIFY(page->findChild<QWidget*>("priceGroupTable") &&
                    page->findChild<QWidget*>("priceGroupTable")->isVisible());
        // The grid shows the controller's groups, numbered, and follows every change of the list.
        auto* grid = page->findChild<DataGrid*>("priceGroupTable");
        QVERIFY(grid);
        // Reads one column from the grid's model as text, found by its key and not by its
        // position, so moving a column does not break the test. Only the rows the grid currently
        // shows are read.
        const auto cells = [grid](const char* key) {
            QStringList out;
            const int column = columnIndex(grid->shown()->columns(), QString::fromLatin1(key));
            for (int r = 0; r < grid->shown()->shownCount(); ++r)
                out << grid->shown()->index(r, column).data().toString();
            return out;
        };
        QCOMPARE(cells("sn"), (QStringList{"1", "2"}));
        QCOMPARE(cells("name").at(1), QStringLiteral("Staff"));
        // A copy is changed and put back with replace(), which is the step that tells the grid; a
        // change to the copy alone would reach nobody.
        PriceGroupModel renamed = c->priceGroups.at(1);
        renamed.title = QStringLiteral("Staff rate");
        c->priceGroups.replace(1, renamed);
        // Compared without a retry, so the grid has to follow the list at once and not on a later
        // turn of the event loop.
        QCOMPARE(cells("name").at(1), QStringLiteral("Staff rate"));
        PriceGroupModel added;
        added.id = QStringLiteral("pg-new");
        added.title = QStringLiteral("Festival");
        c->priceGroups.append(added);
        // The numbers are made from the row positions: the appended group gets "3", and after the
        // removal below the column is "1", "2" again.
        QCOMPARE(cells("sn"), (QStringList{"1", "2", "3"}));
        QCOMPARE(cells("name").at(2), QStringLiteral("Festival"));
        // Undoes both changes, so the screenshot and the dialog below work with the groups as the
        // server sent them.
        c->priceGroups.removeAt(2);
        renamed.title = QStringLiteral("Staff");
        c->priceGroups.replace(1, renamed);
        QCOMPARE(cells("sn"), (QStringList{"1", "2"}));
        shot("price_groups");
        // With true the dialog edits the given group: index 1 is "Staff", which is not active.
        price_groups::showAddPriceGroupDialog(true, c->priceGroups.at(1));
        QTRY_VERIFY(m_window.nav()->isDialogOnTop());
        QWidget* dialog = m_window.nav()->currentWidget();
        QCOMPARE(dialog->findChild<QLabel*>("priceGroupDialogTitle")->text(), QStringLiteral("Edit Price Group"));
        QCOMPARE(dialog->findChild<QLineEdit*>("priceGroupName")->text(), QStringLiteral("Staff"));
        // "Enable" is a switch, on for an active group; flipping it sets the flag to be sent.
        auto* enable = dialog->findChild<CustomToggleButton*>("priceGroupEnable");
        QVERIFY(enable);
        // "Staff" is inactive, so the switch has to start off; a group without the flag would
        // count as off as well.
        QCOMPARE(enable->switchControl()->isChecked(), c->priceGroups.at(1).isActive.value_or(false));
        shot("price_group_dialog");
        QTest::mouseClick(enable->switchControl(), Qt::LeftButton);
        // The dialog's own controller is found among the dialog's children and holds the copy
        // being edited.
        auto* form = dialog->findChild<AddPriceGroupController*>();
        QVERIFY(form);
        // The flag in the form is now the opposite of the one in the list: true against false. The
        // list keeps its value because nothing has been saved yet.
        QCOMPARE(form->priceGroup.isActive.value_or(false), !c->priceGroups.at(1).isActive.value_or(false));
        // The edit dialog has to be closed first, or the check for a dialog on top would already
        // be met by the old one.
        QVERIFY(m_window.nav()->back());
        // A new group has no "Enable" switch.
        price_groups::showAddPriceGroupDialog(false);
        QTRY_VERIFY(m_window.nav()->isDialogOnTop());
        // findChild() gives null when no such child exists, so the switch must be absent here and
        // not merely hidden.
        QCOMPARE(m_window.nav()->currentWidget()->findChild<CustomToggleButton*>("priceGroupEnable"), nullptr);
    }

    void variationScreens_data() { brandScreens_data(); }
    void variationScreens() {
        QFETCH(QSize, size);
        open(size);
        auto* c = Registry::instance().put<VariationsController>(Scope::Session);
        QVERIFY(test::waitUntil([&] { return c->variations.size() == 2 && !c->isLoading.value(); }));
        auto t = m_window.nav()->pushNamed("/variations");
        QWidget* page = m_window.nav()->currentWidget();
        const bool small = size.width() < 768;
        QTRY_VERIFY(!page->findChildren<QWidget*>("editVariation").isEmpty());
        QStringList texts = labelTexts(page);
        // The small layout shows cards with a caption in each label and "True" or "False" with a
        // capital letter; the wide table shows the bare values in lower case. "ID: N/A" comes from
        // the second variation, which has no "uId".
        if (small) {
            QVERIFY(texts.contains("Item Lines: Blue,Red"));
            QVERIFY(texts.contains("ID: N/A"));
            QVERIFY(texts.contains("True") && texts.contains("False"));
        } else {
            QVERIFY(texts.contains("Blue,Red"));
            QVERIFY(texts.contains("true") && texts.contains("false"));
        }
        shot("variations");
        // The first edit button belongs to "Colour", the first variation in the answer, as the
        // name checked below confirms.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(page->findChildren<QWidget*>("editVariation").first()),
                          Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<variations::AddVariationView*>(m_window.nav()->currentWidget()));
        auto* editor = qobject_cast<variations::AddVariationView*>(m_window.nav()->currentWidget());
        QCOMPARE(editor->findChild<QLineEdit*>("variationName")->text(), QStringLiteral("Colour"));
        // The values are joined with a comma and no blank, the same form in which the list shows
        // them.
        QCOMPARE(editor->findChild<QLineEdit*>("variationValues")->text(), QStringLiteral("Blue,Red"));
        QVERIFY(editor->controller()->isEdit.value());
        // Small windows hold "Cancel" and "Save" in the bar at the foot; wider ones under the card.
        auto* foot = editor->findChild<QWidget*>("variationFootBar");
        QCOMPARE(foot != nullptr, small);
        QWidget* saveButton = nullptr;
        // More than one save button may exist, so the one visible within the editor is taken.
        // isVisibleTo() asks about the editor as parent and not about the whole window.
        for (QWidget* w : editor->findChildren<QWidget*>("saveVariation"))
            if (w->isVisibleTo(editor)) saveButton = w;
        QVERIFY(saveButton);
        // On a small window the visible button must lie inside the bar at the foot, not just exist
        // beside it.
        if (small) QVERIFY(foot->isAncestorOf(saveButton));
        shot("add_variation");
        // Switching "Fixed" off hides the values.
        auto* fixed = editor->findChild<CustomToggleButton*>("fixed");
        // "Colour" is fixed, so the switch must start on; otherwise the click below would switch
        // it on and the next check would mean nothing.
        QVERIFY(fixed && fixed->switchControl()->isChecked());
        QTest::mouseClick(fixed->switchControl(), Qt::LeftButton);
        QVERIFY(!editor->controller()->isFixed.value());
        QTRY_VERIFY(!editor->findChild<QLineEdit*>("variationValues")->isVisible());
    }

    void searchScreens_data() { brandScreens_data(); }
    // Six cards, eight categories in the drop-down; a category chosen there and a query with blanks
    // around it are posted, and the found record opens the result page.
    void searchScreens() {
        QFETCH(QSize, size);
        open(size);
        // The answer is a single record and not a list, so the test also covers the way one found
        // record travels to the result page.
        m_server->on(kApi + "search",
                     ScriptedAnswer::json(ok(QJsonObject{{"_id", "l-1"}, {"type", "sale"}, {"voucherNo", "SA-9"}})));
        auto t = m_window.nav()->pushNamed("/search");
        QWidget* page = m_window.nav()->currentWidget();
        QTRY_VERIFY(shown<QComboBox>(page, "searchCategory"));
        int tiles = 0;
        // Adds 1 for each visible tile, so tiles left from another layout are not counted.
        for (QWidget* w : page->findChildren<QWidget*>("searchTile")) tiles += w->isVisible();
        QCOMPARE(tiles, 6);
        auto* type = shown<QComboBox>(page, "searchCategory");
        QCOMPARE(type->count(), 8);
        QCOMPARE(type->placeholderText(), QStringLiteral("Select Category"));
        shot("search");
        // Setting the index from code does not emit activated(), which Qt sends only for a choice
        // by the user. The signal is therefore emitted by hand after it.
        type->setCurrentIndex(7);
        Q_EMIT type->activated(7);  // "Leads": chosen in the drop-down though no card shows it
        auto* query = shown<QLineEdit>(page, "searchQuery");
        // Choosing a category has to move the focus to the query field; waiting for it also makes
        // sure that the keys below arrive there.
        QTRY_VERIFY(query->hasFocus());
        // Blanks before, after and inside: "  INV 1 " has to be posted as "INV 1", with the outer
        // ones removed and the inner one kept.
        QTest::keyClicks(query, "  INV 1 ");
        QTest::keyClick(query, Qt::Key_Return);
        QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/search-result"));
        QCOMPARE(requestsTo("search"), 1);
        // The whole body is compared, so an additional or a missing key fails as well as a wrong
        // value.
        QCOMPARE(m_server->requests.last().json().toObject(), (QJsonObject{{"type", "Leads"}, {"query", "INV 1"}}));
        // The heading is made of the type and the voucher number: "sale" and "SA-9" give "SALE
        // #SA-9".
        QTRY_VERIFY(labelTexts(m_window.nav()->currentWidget()).contains("SALE #SA-9"));
    }

    void searchResultScreens_data() { brandScreens_data(); }
    void searchResultScreens() {
        QFETCH(QSize, size);
        open(size);
        // One item line used by both documents: 2 pieces at 450 make the amount of 900 given with
        // the records.
        const QJsonArray items{
            QJsonObject{{"sku", "SKU-1"}, {"name", "Rice"}, {"quantity", 2}, {"price", 450}, {"tax", 22.5}}};
        // Three records for three kinds of card. The first is a sale whose "refType" is
        // "salesreturn", which must change its heading from "SALE" to "SALE RETURN"; the
        // transaction has no item lines and shows as a voucher.
        const QJsonObject data{{"data", QJsonArray{QJsonObject{{"_id", "s-1"},
                                                               {"type", "sale"},
                                                               {"voucherNo", "SA-7"},
                                                               {"refType", "salesreturn"},
                                                               {"to", QJsonObject{{"name", "Asha"}}},
                                                               {"itemLines", items},
                                                               {"amount", 900}},
                                                   QJsonObject{{"_id", "p-1"},
                                                               {"type", "purchase"},
                                                               {"voucherNo", "PU-2"},
                                                               {"itemLines", items},
                                                               {"amount", 900}},
                                                   QJsonObject{{"_id", "t-1"},
                                                               {"type", "transaction"},
                                                               {"voucherNo", "RV-3"},
                                                               {"amount", 500},
                                                               {"balance", 1200},
                                                               {"from", QJsonObject{{"name", "Cash"}}}}}}};
        // The records go in as the route's arguments, the same way in which the search page passes
        // on what it found.
        auto t = m_window.nav()->pushNamed("/search-result", QVariant(data));
        QWidget* page = m_window.nav()->currentWidget();
        QTRY_VERIFY(labelTexts(page).contains("Search Results"));
        const QStringList texts = labelTexts(page);
        // When this fails, the message lists every visible label, which shows what the heading was
        // instead.
        QVERIFY2(texts.contains("SALE RETURN #SA-7"), qPrintable(texts.join('|')));
        QVERIFY(texts.contains("PURCHASE #PU-2"));
        QVERIFY(texts.contains("VOUCHER #RV-3"));
        // The total comes from the amount of 900 and is printed with two decimals.
        QVERIFY(texts.contains("Total: 900.00"));
        shot("search_result");
        if (size.width() >= 768) {
            // A large document card opens its detail page with [id].
            auto* card = page->findChildren<accounts_kit::SaleWidget*>().at(1);
            // Index 1 is the purchase. The click is placed near the card's corner, since a click
            // without a point would land in the centre, where other widgets of the card may lie.
            QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(5, 5));
            QTRY_COMPARE(m_window.nav()->currentName(), QStringLiteral("/purchase-detail"));
            // The detail page gets a list with the record's id as its only entry.
            QCOMPARE(m_window.nav()->currentArguments().toList(), (QVariantList{QStringLiteral("p-1")}));
        }
    }
};

KEMORA_TEST_MAIN(TestCatalogueMasterScreens)
}  // namespace tst_catalogue_master_screens
#include "tst_catalogue_master_screens.moc"
