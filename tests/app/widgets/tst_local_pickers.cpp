// Pickers over lists in memory: the empty-text counts, match fields and limits of each kind, the
// price groups' active rule and clear button, and multi-choice toggling over a screen's list.
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/modules/catalogue/kit/widgets/price_group_picker.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/kit/widgets/table_picker.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/text_controller.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/picker_popup.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_local_pickers {
using kemora::catalogue_kit::ExpenseCategoryDropDownSearch;
using kemora::catalogue_kit::expenseCategoryRow;
using kemora::catalogue_kit::PriceGroupDropdownSearch;
using kemora::catalogue_kit::PriceGroupPickerOptions;
using kemora::point_of_sale_kit::TableDropDownSearch;
using namespace kemora;

namespace {

// Each object goes through T::fromJson and the list order is kept, so record i of the result is
// object i. The tests rely on this when they expect rows by position. An empty input gives an
// empty list.
template <class T>
QList<T> records(const QList<QJsonObject>& objects) {
    QList<T> out;
    for (const QJsonObject& o : objects) out.append(T::fromJson(o));
    return out;
}

// Objects numbered from 0, with the number as "_id" and the stem plus the number as "name":
// named(3) gives "Group 0", "Group 1" and "Group 2". Nothing else is set, so a test that needs a
// phone, a title or an active flag adds it to the objects before they become records.
QList<QJsonObject> named(int n, const QString& stem = QStringLiteral("Group ")) {
    QList<QJsonObject> out;
    for (int i = 0; i < n; ++i)
        out.append(QJsonObject{{"_id", QString::number(i)}, {"name", QString(stem + QString::number(i))}});
    return out;
}

// Everything a picker is bound to, and the window it stands in. The window is declared last, so it
// is destroyed first, and the pickers placed in it go with it while the text and focus node they
// point to still exist. Keep that order when adding members.
struct Host {
    TextController text;
    FocusNode focus;
    QWidget window;
    explicit Host(QSize size = {1366, 768}) {
        window.resize(size);
        // The layout installs itself on the window, which then owns it, so no pointer is kept;
        // later code reaches it through window.layout().
        new QVBoxLayout(&window);
        window.layout()->setAlignment(Qt::AlignTop);
    }
    // The pointers lead into this Host, so it must outlive a picker bound to it. The last one is
    // null: there is no next field for the focus to go to. A test about moving the focus builds
    // its own binding.
    PickerBinding binding() { return {&text, &focus, nullptr}; }
    // Puts the picker in the shown, active window with the focus in its field, which for many
    // kinds is enough to open the popup.
    void place(PickerCore* picker) {
        // The width is capped for wide windows: 420 in a window of 1366, but 420 - 40 = 380 in one
        // of 420.
        picker->setFixedWidth(qMin(420, window.width() - 40));
        window.layout()->addWidget(picker);
        window.show();
        window.activateWindow();
        // Only the active window has keyboard focus, so the focus request below would have no
        // effect before this. A failure here returns from place() alone; the calling test records
        // it and runs on.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        picker->lineEdit()->setFocus();
        // Lets events posted by the focus change be handled before the caller looks at the picker.
        QCoreApplication::processEvents();
    }
    // Replaces the field's whole text by key presses, as a user would, rather than setting it
    // through the controller.
    void type(PickerCore* picker, const QString& t) {
        picker->lineEdit()->selectAll();
        // Typing an empty string would send no key at all, so the selected text is deleted
        // instead. In a field that is already empty this changes nothing, and the picker then
        // shows what it offers on focus alone.
        if (t.isEmpty())
            QTest::keyClick(picker->lineEdit(), Qt::Key_Backspace);
        else
            QTest::keyClicks(picker->lineEdit(), t);
    }
};

// The titles of the rows now offered, in their order on screen. With no options the list is empty,
// which is how the tests see that a picker offers nothing.
QStringList titles(PickerCore* p) {
    QStringList out;
    for (int i = 0; i < p->optionCount(); ++i) out << p->rowAt(i).title;
    return out;
}

}  // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each data row,
// so no row sees the controllers, server or settings of the row before it.
class TestLocalPickers : public QObject {
    Q_OBJECT

    std::unique_ptr<kemora::test::TestServer> server;

private Q_SLOTS:
    // The shared lists come from their controllers, loaded from a real server.
    void init() {
        // The order matters: old controllers go first, then the server and the address it listens
        // on are set up, then its answers are scripted. The controllers come last, since their
        // lists are loaded from that server without any further call in the tests.
        Registry::instance().reset();
        server = std::make_unique<kemora::test::TestServer>();
        installation::reset();
        installation::setApiBaseUrl(server->baseUrl().toString());
        installation::setApiKey(QStringLiteral("k"));
        // Three groups with the inactive one in the middle. The controller is expected to hold all
        // three while the picker offers only "Retail" and "Dealer", so the active rule is seen to
        // be the picker's own.
        server->on(QStringLiteral("/inventory/price-groups/get/all"),
                   kemora::test::ScriptedAnswer::json(
                       QJsonObject{{"data", QJsonArray{QJsonObject{{"title", "Retail"}, {"isActive", true}},
                                                       QJsonObject{{"title", "Wholesale"}, {"isActive", false}},
                                                       QJsonObject{{"title", "Dealer"}, {"isActive", true}}}}}));
        // Twelve tables, two more than the ten the picker offers for an empty text, so that the
        // cut shows.
        QJsonArray tables;
        for (int i = 0; i < 12; ++i)
            tables.append(QJsonObject{{"_id", QString::number(i)}, {"name", QStringLiteral("Table %1").arg(i)}});
        server->on(QStringLiteral("/table"), kemora::test::ScriptedAnswer::json(QJsonObject{{"data", tables}}));
        Registry::instance().putPermanent<PriceGroupsController>();
        Registry::instance().put<TablesController>();
    }
    void cleanup() {
        // The controllers go before the server they load from, and the settings that hold its
        // address are reset last.
        Registry::instance().reset();
        server.reset();
        installation::reset();
    }

    void matchRules_data() {
        QTest::addColumn<int>("count");
        // How many entries an empty text offers, from the start of the list: 0 offers none and -1
        // offers all.
        QTest::addColumn<int>("emptyShows");
        // The most matches a typed text may give; -1 sets no limit. It is separate from the count
        // for an empty text: with 5 and 20, an empty text gives five rows and a typed one up to
        // twenty.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        const auto fields = QStringList{"alpha", "Beta", "gAMma", "delta", "", "ab ab", "Abacus", "x"};
        Q_UNUSED(fields);
        QTest::newRow("empty: first 5") << 8 << 5 << 20 << "" << QList<int>{0, 1, 2, 3, 4};
        // The list is shorter than the count asked for, so the result ends with the list and no
        // index past it is returned.
        QTest::newRow("empty: first 3 of 2") << 2 << 3 << -1 << "" << QList<int>{0, 1};
        QTest::newRow("empty: none") << 8 << 0 << 20 << "" << QList<int>{};
        QTest::newRow("empty: all") << 8 << -1 << -1 << "" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        // Position 5 is "ab ab" and position 6 is "Abacus". The case of neither the typed text nor
        // the field counts, and the matches keep the order of the list.
        QTest::newRow("any case, list order") << 8 << 5 << 20 << "AB" << QList<int>{5, 6};
        // The leading blank is part of what is looked for. Only "ab ab" has a blank before an
        // "ab"; trimmed, the text would have found "Abacus" as well.
        QTest::newRow("not trimmed") << 8 << 5 << 20 << " ab" << QList<int>{5};
        // Position 4 is the empty field and 7 is "x"; the other six contain an "a" in either case,
        // not necessarily at the start, as "Beta" shows.
        QTest::newRow("missing field matches nothing") << 8 << 5 << 20 << "a" << QList<int>{0, 1, 2, 3, 5, 6};
        // The same six matches as in the row above, cut to the first two in list order.
        QTest::newRow("limit") << 8 << 5 << 2 << "a" << QList<int>{0, 1};
    }
    void matchRules() {
        QFETCH(int, count);
        QFETCH(int, emptyShows);
        QFETCH(int, limit);
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        const QStringList fields{"alpha", "Beta", "gAMma", "delta", "", "ab ab", "Abacus", "x"};
        // The rule works on positions alone: it is given a count and a function that returns the
        // fields of entry i, and it returns the positions that match. One rule can so serve every
        // record type. Each entry here has a single field.
        QCOMPARE(localMatches(
                     count, [&](int i) { return QStringList{fields.at(i)}; }, text, LocalRule{emptyShows, limit}),
                 expected);
    }

    // Each row names a picker kind, built by the branch of that name in the test, and the text
    // typed into it. Most kinds get the same 22 records, enough to tell apart limits of 3, 5 and
    // 20 and no limit.
    void kindsOfferTheirShare_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("task groups, focus") << "task"
                                            << "" << QStringList{"Group 0", "Group 1", "Group 2", "Group 3", "Group 4"};
        // All 22 names contain "group" in some case, so the expected list ends at "Group 19"
        // because of the limit and not because the matches ran out.
        QTest::newRow("task groups, at most 20") << "task"
                                                 << "group" << [] {
                                                        QStringList l;
                                                        for (int i = 0; i < 20; ++i)
                                                            l << QStringLiteral("Group %1").arg(i);
                                                        return l;
                                                    }();
        QTest::newRow("variations, first 3") << "variation"
                                             << "" << QStringList{"Group 0", "Group 1", "Group 2"};
        // Twelve of the 22 names contain a "1": 1, 10 to 19 and 21. All are offered, though an
        // empty text shows only three.
        QTest::newRow("variations, no limit")
            << "variation"
            << "1" << QStringList{"Group 1",  "Group 10", "Group 11", "Group 12", "Group 13", "Group 14",
                                  "Group 15", "Group 16", "Group 17", "Group 18", "Group 19", "Group 21"};
        // The test gives the record at position 3 the phone "0995551". No name contains "555", so
        // the row can only come from the phone, and from the middle of it.
        QTest::newRow("users by phone digits") << "user"
                                               << "555" << QStringList{"Group 3"};
        // The last name is a match field of its own and the title joins both names. The second
        // person has no last name and is not offered.
        QTest::newRow("hrm by last name") << "hrm"
                                          << "SMITH" << QStringList{"Ann Smith"};
        QTest::newRow("price groups: active only") << "price"
                                                   << "" << QStringList{"Retail", "Dealer"};
        // Typing the full title of the inactive group still finds nothing: the active rule applies
        // to typed text as well as to the list shown on focus.
        QTest::newRow("price groups: inactive never") << "price"
                                                      << "wholesale" << QStringList{};
        QTest::newRow("price groups: first 20 of 25") << "price25"
                                                      << "" << [] {
                                                             QStringList l;
                                                             for (int i = 0; i < 20; ++i)
                                                                 l << QStringLiteral("Price %1").arg(i);
                                                             return l;
                                                         }();
        // "Price 20" to "Price 24" lie beyond the twenty offered for an empty text, so the search
        // runs over the whole list and not just over the rows first shown.
        QTest::newRow("price groups: by title, any case")
            << "price25"
            << "PRICE 2" << QStringList{"Price 2", "Price 20", "Price 21", "Price 22", "Price 23", "Price 24"};
        QTest::newRow("departments, focus") << "department"
                                            << "" << QStringList{"Group 0", "Group 1", "Group 2", "Group 3", "Group 4"};
        // The typed text spans the end of the word and the blank after it, so the name is matched
        // as one string and not word by word.
        QTest::newRow("shifts, typed") << "shift"
                                       << "p 2" << QStringList{"Group 2", "Group 20", "Group 21"};
        QTest::newRow("stage groups, focus")
            << "stageGroup"
            << "" << QStringList{"Group 0", "Group 1", "Group 2", "Group 3", "Group 4"};
        QTest::newRow("stages, typed") << "stage"
                                       << "21" << QStringList{"Group 21"};
        QTest::newRow("permission: nothing until typed") << "permission"
                                                         << "" << QStringList{};
        QTest::newRow("permission: typed, at most 20") << "permission"
                                                       << "group" << [] {
                                                              QStringList l;
                                                              for (int i = 0; i < 20; ++i)
                                                                  l << QStringLiteral("Group %1").arg(i);
                                                              return l;
                                                          }();
        QTest::newRow("bom mobile, focus") << "bomMobile"
                                           << "" << QStringList{"Group 0", "Group 1", "Group 2", "Group 3", "Group 4"};
        QTest::newRow("user mobile: nothing until typed") << "userMobile"
                                                          << "" << QStringList{};
        QTest::newRow("user mobile: every match")
            << "userMobile"
            << "1" << QStringList{"Group 1",  "Group 10", "Group 11", "Group 12", "Group 13", "Group 14",
                                  "Group 15", "Group 16", "Group 17", "Group 18", "Group 19", "Group 21"};
        QTest::newRow("tables: first 10") << "table"
                                          << "" << [] {
                                                 QStringList l;
                                                 for (int i = 0; i < 10; ++i) l << QStringLiteral("Table %1").arg(i);
                                                 return l;
                                             }();
        QTest::newRow("tables: every match") << "table"
                                             << "table 1" << QStringList{"Table 1", "Table 10", "Table 11"};
        // The twelve tables are loaded here too, so the empty result comes from the read-only flag
        // and not from an empty list.
        QTest::newRow("tables: read-only offers nothing") << "tableReadOnly"
                                                          << "" << QStringList{};
        // The full list in its order, for the location pickers, which cut nothing for an empty
        // text.
        QStringList all22;
        for (int i = 0; i < 22; ++i) all22 << QStringLiteral("Group %1").arg(i);
        QTest::newRow("locations: all") << "location"
                                        << "" << all22;
        QTest::newRow("locations: every match")
            << "location"
            << "1" << QStringList{"Group 1",  "Group 10", "Group 11", "Group 12", "Group 13", "Group 14",
                                  "Group 15", "Group 16", "Group 17", "Group 18", "Group 19", "Group 21"};
        QTest::newRow("locations mobile: all") << "locationMobile"
                                               << "" << all22;
    }
    // Builds the picker for the row's kind, places it, types the text and compares the titles
    // offered. A new kind needs a branch here and its rows in the data function.
    void kindsOfferTheirShare() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        Host host;
        // Stays null when no branch knows the kind, so a misspelt name in the data fails at the
        // check below instead of crashing.
        PickerCore* picker = nullptr;
        const auto many = named(22);
        if (kind == "task")
            picker = TaskGroupDropDownSearch([&] { return records<TaskGroupModel>(many); }, host.binding(), {});
        if (kind == "variation")
            picker =
                VariationDropDownSearch([&] { return records<VariationModel>(many); }, host.binding(), {}, Qt::white);
        if (kind == "user") {
            auto list = many;
            list[3]["phone"] = "0995551";
            // The list is captured by value because it ends with this block, while the picker
            // calls the function later, once it is placed and typed into.
            picker = UserDropDownSearch([list] { return records<UserModel>(list); }, host.binding(), {});
        }
        if (kind == "hrm")
            picker = HrmUserDropDownSearch(
                [] {
                    return records<HrmUserModel>(
                        {{{"firstName", "Ann"}, {"lastName", "Smith"}}, {{"firstName", "Bob"}}});
                },
                host.binding(), {});
        if (kind == "price") {
            auto* groups = Registry::instance().find<PriceGroupsController>();
            // The groups arrive from the server some time after init(), so the picker is built
            // only once they are there. All three are counted, the inactive one included.
            QTRY_COMPARE(groups->priceGroups.size(), 3);
            picker = PriceGroupDropdownSearch(host.binding(), {});
        }
        if (kind == "price25") {
            auto* groups = Registry::instance().find<PriceGroupsController>();
            QList<QJsonObject> many25 = named(25, QStringLiteral("Price "));
            for (QJsonObject& o : many25) {
                // Price groups are shown and matched by "title", which named() does not set, and
                // only active ones are offered. Without these two fields the picker would have no
                // rows to show.
                o["title"] = o["name"];
                o["isActive"] = true;
            }
            groups->priceGroups.assign(records<PriceGroupModel>(many25));
            picker = PriceGroupDropdownSearch(host.binding(), {});
        }
        if (kind == "department")
            picker = HrmDepartmentDropDownSearch([&] { return records<HrmDepartmentModel>(many); }, host.binding(), {});
        // The location pickers take no list: they read the locations of the business in the user
        // state. That state is therefore filled before the picker is made.
        if (kind == "location" || kind == "locationMobile") {
            auto* state = Registry::instance().put<UserstateController>();
            BusinessModel business;
            business.locations = records<LocationModel>(many);
            state->business.set(business);
            picker = kind == "location" ? LocationDropDownSearch(host.binding(), {})
                                        : LocationDropDownSearchMobile(host.binding(), {});
        }
        if (kind == "shift")
            picker = HrmShiftDropDownSearch([&] { return records<HrmShiftModel>(many); }, host.binding(), {});
        if (kind == "stageGroup")
            picker = ProjectStageGroupDropDownSearch([&] { return records<ProjectStageGroupModel>(many); },
                                                     host.binding(), {});
        if (kind == "stage")
            picker = ProjectStageDropDownSearch([&] { return records<ProjectStageModel>(many); }, host.binding(), {});
        if (kind == "permission")
            picker = PermissionDropDownSearch([&] { return records<UserRoleModel>(many); }, host.binding(), {});
        if (kind == "bomMobile")
            picker = BomDropDownSearchMobile([&] { return records<BillOfMaterialModel>(many); }, host.binding(), {});
        if (kind == "userMobile")
            picker = UserDropDownSearchMobile([&] { return records<UserModel>(many); }, host.binding(), {});
        if (kind == "table" || kind == "tableReadOnly") {
            auto* tables = Registry::instance().find<TablesController>();
            // The table picker reads its controller's list, so the test waits for the server's
            // answer first. Otherwise the expected ten rows might not be there yet.
            QTRY_COMPARE(tables->tables.size(), 12);
            picker = TableDropDownSearch(host.binding(), 300, kind == "tableReadOnly", {});
        }
        QVERIFY(picker);
        host.place(picker);
        host.type(picker, text);
        QCOMPARE(titles(picker), expected);
        // The popup is open exactly when there is something to offer; an empty result must not
        // leave an empty popup on screen.
        QCOMPARE(picker->isPopupOpen(), !expected.isEmpty());
    }

    // Types "a", then replaces it with "b&c" while the first search is still unanswered. The rows
    // must come from the second search and stay so after the late answer arrives.
    void expenseCategoryShowsTheLatestSearch() {
        timing::setScale(0.2);  // 250 ms becomes 50 ms
        auto* inventory = Registry::instance().put<InventryController>();
        // The first search answers late, after the second: its products must never show.
        server->on(QStringLiteral("/product/search"), [](const kemora::test::RecordedRequest& r) {
            // The value is decoded fully, so that the escaped "b%26c" of the request compares
            // equal to "b&c" here.
            const QString text = r.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded);
            // The name carries the searched text, so a row's title tells which search it came
            // from: "Rent b&c" for the second, "Rent a" for the one that must be dropped.
            QJsonObject product{
                {"_id", QString(QStringLiteral("p-") + text)},
                {"name", QString(QStringLiteral("Rent ") + text)},
                {"sku", "S1"},
                {"isVariable", text == QLatin1String("b&c")},
                {"variationLines", QJsonArray{QJsonObject{{"salePriceInc", 120}}, QJsonObject{{"salePriceInc", 99}}}},
                {"isStockManaged", true},
                {"inStock", 5},
                {"unit", QJsonObject{{"shortName", "Nos"}}}};
            auto answer = kemora::test::ScriptedAnswer::json(QJsonObject{{"data", QJsonArray{product}}});
            // Holds the first answer back long enough for the second search to be sent and
            // answered before it.
            if (text == QLatin1String("a")) answer.delayMs = 400;
            return answer;
        });
        // The requests for products only, since the server also records the loads of the shared
        // lists. They are copied out, so the result is a snapshot and has to be asked for again to
        // see later requests.
        auto searches = [this] {
            QList<kemora::test::RecordedRequest> out;
            for (const auto& r : server->requests)
                if (r.path == QLatin1String("/product/search")) out.append(r);
            return out;
        };
        Host host;
        int textChanges = 0;
        host.text.text.subscribe(&host.window, [&] { ++textChanges; });
        auto* picker = ExpenseCategoryDropDownSearch(host.binding(), {});
        host.place(picker);
        QVERIFY(!picker->isPopupOpen());  // nothing for an empty text
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("a"));
        // The search for "a" must have reached the server before the text changes. Replaced
        // sooner, it might never be sent, and there would be no late answer to drop.
        QTRY_COMPARE(searches().size(), 1);
        picker->lineEdit()->selectAll();
        // The first key replaces the selected "a", so the field goes through "b", "b&" and "b&c".
        // With the "a" before, that makes the four changes counted at the end.
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("b&c"));
        QVERIFY(inventory->searchedProducts.isEmpty());  // emptied at once
        QVERIFY(!picker->isPopupOpen());
        QTRY_VERIFY(picker->isPopupOpen());
        // The "&" has to be escaped, or the server would read the search as "b" followed by
        // another parameter. The 17 characters compared are "search=" (7), "b%26c" (5) and "&loca"
        // (5), enough to show that the next parameter starts where it should.
        QCOMPARE(searches().last().rawQuery.left(17), QByteArray("search=b%26c&loca"));
        QCOMPARE(titles(picker), QStringList{"Rent b&c"});
        // A variable product shows only its code; stock as plain number and unit.
        QCOMPARE(picker->rowAt(0).subtitle, QStringLiteral("(S1)"));
        QCOMPARE(picker->rowAt(0).trailing, QStringLiteral("5.0 Nos"));
        // Every search made has been answered, the late one for "a" too, and its answer handled
        // (what a finished reply starts runs in the same turn of the event loop): it was dropped.
        const auto searchesOut = [] {
            int out = 0;
            // The network manager is the parent of the replies it creates, so the searches still
            // under way are found among its children by their path. Replies of other requests are
            // not counted.
            for (QNetworkReply* r : MyHttpOverrides::client()->findChildren<QNetworkReply*>())
                out += !r->isFinished() && r->url().path().endsWith(QLatin1String("/product/search")) ? 1 : 0;
            return out;
        };
        // The wait is longer than the default one, as the delayed answer has to come in on a slow
        // machine too.
        QTRY_COMPARE_WITH_TIMEOUT(searchesOut(), 0, 10000);
        // Runs whatever the finished replies have queued. Compared without this, the titles might
        // be right only because the late answer had not been handled yet.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(titles(picker), QStringList{"Rent b&c"});
        // A busy machine may let a pause between two keys start a search of its own; the last one is "b&c".
        QCOMPARE(searches().first().query.queryItemValue(QStringLiteral("search")), QStringLiteral("a"));
        // The answers never wrote the field's text: only the four typed edits changed it.
        QCOMPARE(textChanges, 4);
        QCOMPARE(picker->text(), QStringLiteral("b&c"));
        // The scale is set for the whole process, so the tests that follow get their normal times
        // back.
        timing::setScale(1.0);
    }

    void expenseCategoryRows() {
        // Two variation lines with different prices: the subtitle takes 120 from the first, not
        // the lower 99. No stock is given, so the text at the end of the row stays empty.
        auto row = expenseCategoryRow(ProductModel::fromJson(QJsonObject{
            {"name", "Rent"},
            {"sku", "R1"},
            {"variationLines", QJsonArray{QJsonObject{{"salePriceInc", 120}}, QJsonObject{{"salePriceInc", 99}}}}}));
        QCOMPARE(row.subtitle, QStringLiteral("120.0 (R1)"));  // the first line's price; no session: no symbol
        QCOMPARE(row.trailing, QString());
        // Without variation lines there is no price, and the subtitle is the code alone, with no
        // zero and no leading blank.
        row = expenseCategoryRow(ProductModel::fromJson(QJsonObject{{"name", "Rent"}, {"sku", "R1"}}));
        QCOMPARE(row.subtitle, QStringLiteral("(R1)"));
    }

    // Whether the focus goes on to the next field after a choice differs by kind, so each row
    // states it. "permission" and "userMobile" offer nothing for an empty text and need a letter
    // typed before there is anything to choose.
    void focusAfterChoice_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("moves");
        QTest::newRow("stage: moves") << "stage"
                                      << "" << true;
        QTest::newRow("department: stays") << "department"
                                           << "" << false;
        QTest::newRow("stage group: stays") << "stageGroup"
                                            << "" << false;
        QTest::newRow("permission: moves") << "permission"
                                           << "g" << true;
        QTest::newRow("user mobile: stays") << "userMobile"
                                            << "g" << false;
        QTest::newRow("location mobile: moves") << "locationMobile"
                                                << "" << true;
        QTest::newRow("table: stays") << "table"
                                      << "" << false;
    }
    // Chooses the first row with Return and checks four things: the choice is reported once, its
    // name is in the field, the popup is closed, and the focus is where the kind wants it.
    void focusAfterChoice() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, moves);
        Host host;
        FocusNode next;
        // Unlike Host::binding(), this one names a next node, so a kind that moves the focus has
        // somewhere to send it. All the kinds get it, which shows that those that stay do so by
        // their own rule.
        const PickerBinding binding{&host.text, &host.focus, &next};
        const auto many = named(3);
        QStringList chosen;
        // One generic function takes the records of all these kinds, as each has an optional name.
        // A missing name is noted as an empty string, so the count of choices stays right.
        auto note = [&chosen](const auto& r) { chosen << r.name.value_or(QString()); };
        PickerCore* picker = nullptr;
        if (kind == "stage")
            picker = ProjectStageDropDownSearch([&] { return records<ProjectStageModel>(many); }, binding, note);
        if (kind == "department")
            picker = HrmDepartmentDropDownSearch([&] { return records<HrmDepartmentModel>(many); }, binding, note);
        if (kind == "stageGroup")
            picker =
                ProjectStageGroupDropDownSearch([&] { return records<ProjectStageGroupModel>(many); }, binding, note);
        if (kind == "permission")
            picker = PermissionDropDownSearch([&] { return records<UserRoleModel>(many); }, binding, note);
        if (kind == "userMobile")
            picker = UserDropDownSearchMobile([&] { return records<UserModel>(many); }, binding, note);
        if (kind == "locationMobile") {
            auto* state = Registry::instance().put<UserstateController>();
            BusinessModel business;
            business.locations = records<LocationModel>(many);
            state->business.set(business);
            picker = LocationDropDownSearchMobile(binding, note);
        }
        if (kind == "table") {
            QTRY_COMPARE(Registry::instance().find<TablesController>()->tables.size(), 12);
            picker = TableDropDownSearch(binding, 300, false, note);
        }
        QVERIFY(picker);
        host.place(picker);
        auto* after = new QLineEdit(&host.window);
        host.window.layout()->addWidget(after);
        // The node only announces that focus is wanted; this subscription turns the request into
        // real keyboard focus on the second field.
        next.focusRequests.subscribe(after, [after] { after->setFocus(); });
        picker->lineEdit()->setFocus();
        if (!text.isEmpty()) QTest::keyClicks(picker->lineEdit(), text);
        QTRY_VERIFY(picker->isPopupOpen());
        // No arrow key was pressed, so Return takes the row highlighted when the popup opens, the
        // first one.
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(picker->text(), kind == "table" ? QStringLiteral("Table 0") : QStringLiteral("Group 0"));
        QVERIFY(!picker->isPopupOpen());
        QTRY_COMPARE(after->hasFocus(), moves);
        // The other half of the check: the picker's own field has kept the focus or lost it, so
        // the focus cannot have ended up on some third widget.
        QCOMPARE(picker->lineEdit()->hasFocus(), !moves);
    }

    void smallScreenLooks() {
        Host host(QSize(420, 700));
        auto* bom = BomDropDownSearchMobile([] { return records<BillOfMaterialModel>(named(6, "Assembly ")); },
                                            host.binding(), {});
        host.place(bom);
        auto* label = bom->findChild<QLabel*>(QStringLiteral("floatingLabel"));
        QVERIFY(label);
        // Focused, the label rises above the text; the popup is 95 % of the window wide.
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Select B.O.M"));
        QTRY_VERIFY(bom->isPopupOpen());
        // In a window of 420 the popup is 399 wide, more than the picker's own 380: on a small
        // screen its width follows the window and not the field.
        QCOMPARE(bom->popup()->width(), int(420 * 0.95));
        // Saving an image does not create missing folders, so the folder is made first.
        QVERIFY(QDir().mkpath(kemora::test::screenshotDir()));
        QVERIFY(host.window.grab().toImage().save(kemora::test::screenshotDir() +
                                                  QStringLiteral("/picker_mobile_420x700.png")));
        // Resting and empty, the label stands where the hint would.
        TextController otherText;
        FocusNode otherFocus;
        auto* staff = UserDropDownSearchMobile({}, {&otherText, &otherFocus, nullptr}, {});
        host.window.layout()->addWidget(staff);
        // A widget added to the layout of a shown window becomes visible only in a later turn of
        // the event loop. Without this turn the label would count as hidden for that reason alone,
        // and the check below would prove nothing.
        QCoreApplication::processEvents();
        QVERIFY(!staff->findChild<QLabel*>(QStringLiteral("floatingLabel"))->isVisible());
        QCOMPARE(staff->lineEdit()->placeholderText(), QStringLiteral("Select Staff"));
    }

    // The button leaves the field as it is: it calls onClear and the text stays "Retail", so
    // emptying the field is up to the caller.
    void clearButtonOnlyReports() {
        Host host;
        int cleared = 0;
        auto* picker = PriceGroupDropdownSearch(host.binding(), {}, {.onClear = [&] { ++cleared; }});
        host.place(picker);
        host.text.setText(QStringLiteral("Retail"));
        auto* button = picker->findChild<QToolButton*>(QStringLiteral("pickerClear"));
        QVERIFY(button);
        button->click();
        QCOMPARE(cleared, 1);
        QCOMPARE(host.text.text.value(), QStringLiteral("Retail"));
        // Without an onClear function there is no button at all, rather than one that does
        // nothing.
        auto* plain = PriceGroupDropdownSearch(host.binding(), {});
        QVERIFY(!plain->findChild<QToolButton*>(QStringLiteral("pickerClear")));
        // This picker was never placed in the window, so nothing owns it and it is deleted by
        // hand.
        delete plain;
    }

    // The status picker passes its callback the chosen name as a string, where the other kinds
    // pass the whole record.
    void statusHandsItsName() {
        Host host;
        QStringList got;
        auto* picker = RepairStatusDropDownSearch(
            [] {
                return records<RepairStatusModel>({{{"_id", "s1"}, {"name", "Open"}}});
            },
            host.binding(), [&](const QString& n) { got << n; });
        host.place(picker);
        QTRY_VERIFY(picker->isPopupOpen());
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QCOMPARE(got, QStringList{"Open"});
        QVERIFY(picker->lineEdit()->hasFocus());  // the status picker leaves the focus where it is
    }

    // Choosing a row adds its record to the screen's list, and choosing it again takes it out. The
    // picker works on the caller's list through the pointer, so the test reads the result from
    // there.
    void staffMultiChoiceTwiceLeavesTheList() {
        Host host;
        RxList<UserModel> selected;
        int notified = 0;
        selected.subscribe(&host.window, [&] { ++notified; });
        auto* picker = UserMultiSelectDropdownSearch([] { return records<UserModel>(named(7, "Staff ")); },
                                                     host.binding(), &selected);
        host.place(picker);
        // Five of the seven are offered for an empty text, which the wait lets the picker settle
        // on before any key is sent.
        QTRY_COMPARE(picker->optionCount(), 5);
        // The highlight starts on the first row, so one step down leads to "Staff 1" at position
        // 1.
        QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(*selected.at(0).name, QStringLiteral("Staff 1"));
        // Still focused, the field offers the first five again with the chosen one ticked.
        QVERIFY(picker->isPopupOpen());
        QVERIFY(picker->chosenAt(1));
        // The highlight is still on the row just chosen, so Return without an arrow key acts on
        // the same person and removes it.
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QVERIFY(selected.isEmpty());
        // One notice for the addition and one for the removal; a change announced twice would show
        // here.
        QCOMPARE(notified, 2);
    }

    void screenshots_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("small") << QSize(420, 700);
    }
    void screenshots() {
        QFETCH(QSize, size);
        Host host(size);
        auto* picker = UserDropDownSearch(
            [] {
                QList<QJsonObject> l = named(8, "Staff member ");
                for (int i = 0; i < l.size(); ++i) {
                    // The number is padded with zeros to five digits, so entry 3 gets "9847000003"
                    // and all the phones have the same length. The balances start at 0 and grow,
                    // which puts a zero and several amounts in the picture.
                    l[i]["phone"] = QStringLiteral("98470%1").arg(i, 5, 10, QLatin1Char('0'));
                    l[i]["balance"] = 1250.5 * i;
                }
                return records<UserModel>(l);
            },
            host.binding(), {});
        host.place(picker);
        host.type(picker, QStringLiteral("staff"));
        // Moves the highlight to the second row, the one whose colour is read from the picture at
        // the end.
        QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
        QVERIFY(picker->isPopupOpen());
        // All eight entries match "staff", and the popup must still keep to its greatest height.
        QVERIFY(picker->popup()->height() <= 400);
        // The popup opens below the field's box and does not cover what is being typed.
        QVERIFY(picker->popup()->geometry().top() >= picker->box()->geometry().bottom());
        const QImage shot = host.window.grab().toImage();
        QVERIFY(QDir().mkpath(kemora::test::screenshotDir()));
        // The window size is part of the name, so the two data rows do not overwrite each other's
        // picture.
        const QString file = kemora::test::screenshotDir() +
                             QStringLiteral("/picker_open_%1x%2.png").arg(size.width()).arg(size.height());
        QVERIFY(shot.save(file));
        // The popup's rows were drawn: the highlighted row carries the theme's colour, not white.
        const QRect row = picker->popup()->rowRect(1).translated(picker->popup()->pos());
        // The pixel is read near the row's left edge at half its height. The row's rectangle is
        // relative to the popup and was shifted by the popup's position to fit the picture of the
        // window.
        QVERIFY(shot.pixelColor(row.left() + 6, row.center().y()) != QColor(Qt::white));
    }
};

KEMORA_TEST_MAIN(TestLocalPickers)
}  // namespace tst_local_pickers
#include "tst_local_pickers.moc"
