// What the role editor's, the location editor's and the activity log's window tests share: the
// program's route table in a host window on a loopback server under "/api/v1" for each test, a save
// left unanswered, pictures named for the editors, the two sizes they are drawn at, a stored
// location, a stored role and the log's entries.
#pragma once

#include "app/helpers/route_arguments_helper.h"
#include "app/modules/accounts/kit/widgets/county_dropdown_search.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/record_cards.h"
#include "tests/app/modules/administration/kit/admin_screen_user.h"
#include "tests/app/modules/administration/kit/unanswered_saves.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace kemora::test::admin_editor_screens {

using kemora::test::ok;
using test::ScriptedAnswer;
using test::shown;
using test::shownAll;
using test::admin_screens::userWith;

// Runs the program's own route table in a host window against a loopback server, with a signed-in
// administrator and a business of two locations already in place. setUp starts the server, points
// the API base URL at it and scripts its answers before it registers the user state; a test then
// calls open and reaches the current screen through page. The free functions supply the stored
// location and the log entries and read the texts of shown labels. The parts depend on each other,
// so tearDown takes them down from the window inwards.
inline const QString kApi = QStringLiteral("/api/v1/");

inline QStringList shownTexts(QWidget* root, const QString& name) {
    QStringList out;
    for (QLabel* l : shownAll<QLabel>(root, name)) out << l->text();
    return out;
}

// setUp gives this same document to the server's location answer and to the business, so both
// sources agree on "l-a". Keys such as website and currency are left out, so a screen also meets a
// location with gaps.
inline QJsonObject kochi() {
    return {{"_id", "l-a"},
            {"name", "Kochi Main Store"},
            {"contactNo", 9847000001LL},
            {"mailId", "kochi@shop.in"},
            {"taxNo", "32AAACK1234F1Z5"},
            {"address", QJsonObject{{"buildingNo", "12A"},
                                    {"address1", "MG Road"},
                                    {"address2", "Ernakulam"},
                                    {"landmark", "Near Metro"},
                                    {"State", "Tamil Nadu"},
                                    {"Country", "India"},
                                    {"pincode", 682016},
                                    {"stateCode", "33"}}},
            {"invoiceNoSeq", 11},
            {"skuSeq", 12},
            {"rInvoiceNoSeq", 13},
            {"purchaseNoSeq", 14},
            {"rPurchaseNoSeq", 15},
            {"transactionNoSeq", 16},
            {"paymentNoSeq", 17},
            {"receiptNoSeq", 18},
            {"journalNoSeq", 19},
            {"jobSheetSeq", 20},
            {"financialYear", QJsonObject{{"endDate", "2025-03-31"}, {"startDate", "2024-04-01"}}}};
}

// Entries of two days and one without a date (left out).
inline QJsonArray fourEntries() {
    // The times are UTC, so the local day depends on the zone: at UTC+5:30 they fall at 10:00 and
    // 15:45 on the 5th and 17:30 on the 6th, still two days. The undated entry stands between
    // dated ones, and addedBy is missing from the second and third.
    return {QJsonObject{{"date", "2026-03-05T04:30:00.000Z"},
                        {"description", "Sale INV-12 edited"},
                        {"oldAmount", 1500},
                        {"newAmount", 1750.5},
                        {"addedBy", QJsonObject{{"name", "Asha Admin"}}}},
            QJsonObject{{"date", "2026-03-05T10:15:00.000Z"},
                        {"description", "Receipt RCP-3 updated"},
                        {"oldAmount", 200},
                        {"newAmount", 250}},
            QJsonObject{{"description", "Undated entry"}, {"oldAmount", 1}, {"newAmount", 2}},
            QJsonObject{{"date", "2026-03-06T12:00:00.000Z"},
                        {"description", "Payment PAY-9 corrected"},
                        {"oldAmount", 900},
                        {"newAmount", 850},
                        {"addedBy", QJsonObject{{"name", "Manu"}}}}};
}

class AdminEditorScreenTest : public test::EachTestFixture {
protected:
    std::unique_ptr<test::TestServer> m_server;
    test::HostWindow m_window;
    // Obtained from the registry in setUp and not deleted here; it is not to be used once tearDown
    // has reset the registry.
    UserstateController* m_state = nullptr;
    test::admin_screens::UnansweredSaves m_unanswered;

    // A failing QVERIFY returns from this helper, not from the test that called it.
    void open(QSize size) { QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table())); }
    void shot(const QString& name) { test::saveSettled(m_window.host(), QStringLiteral("admin_editor_") + name); }
    QList<test::RecordedRequest> requestsTo(const QString& path, const QByteArray& method = {}) const {
        return m_server->requestsTo(kApi + path, method);
    }
    QWidget* page() const { return m_window.nav()->currentWidget(); }
    static UserRoleModel cashier() {
        UserRoleModel role;
        role.id = QStringLiteral("r-1");
        role.name = QStringLiteral("Cashier");
        role.description = QStringLiteral("Takes payments at the counter");
        role.permissions = {"Add Sale", "View All Sales"};
        // "l-b" is the second location of the business set in setUp, so one location is granted
        // and "l-a" is not.
        role.inventoryAccessLocations = {"l-b"};
        return role;
    }
    // The switch of permission `name` on the shown form.
    QAbstractButton* switchOf(const QString& name) const {
        // Cards are matched by their "permission" property, not by the text they show. The result
        // is null when no shown card has that name, and also when the matching card holds no
        // SwitchControl.
        for (auto* card : shownAll<administration_kit::TooggleSwichCardV2>(page()))
            if (card->property("permission").toString() == name) return card->findChild<SwitchControl*>();
        return nullptr;
    }

    // Meant to be called from a test's own data function, which then runs once per size with
    // QFETCH(QSize, size).
    static void sizes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("700x900") << QSize(700, 900);
    }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        // Both answers are bound to GET, so a save sent to the same path with another method needs
        // its own answer. The role list starts empty.
        m_server->on(kApi + "user-role/all", ScriptedAnswer::json(ok(QJsonArray{})), "GET");
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonArray{kochi()})), "GET");
        m_state = Registry::instance().put<UserstateController>();
        // An administrator with no listed permissions: a test about a single permission has to set
        // another user, such as userWith(false, {...}).
        m_state->user.set(userWith(true, {}));
        BusinessModel business;
        // The parser takes JSON text, so the array is serialised first. The second location has an
        // id and a name only, and the server's own location list does not contain it.
        business.locations = locationModelsFromJson(
            QJsonDocument(QJsonArray{kochi(), QJsonObject{{"_id", "l-b"}, {"name", "Calicut Branch"}}}).toJson());
        m_state->business.set(business);
    }
    void tearDown() override {
        // The window closes first, so its screens are gone before the registry drops the
        // controllers they work with.
        m_window.close();
        Registry::instance().reset();
        m_unanswered.endServer(m_server);
        installation::reset();
    }
};

}  // namespace kemora::test::admin_editor_screens
