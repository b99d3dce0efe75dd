// The CRM contacts list against a loopback server, in a real window: the page requests and the
// paging that follows the answers, the rows ("N/A" for a missing e-mail or phone), ticked rows
// counted under "S/n", the Excel export read back by exceljs and the PDF's title, a row opening the
// contact detail page, the small layout's cards; PNGs at 1366 × 768 and 400 × 800; a page of 1,000
// contacts built within its bound.
#include "app/helpers/export/export_helper.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/shell/kit/controllers/userstate_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/form_fields.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

namespace tst_crm_contacts {

using namespace kemora;
using test::ScriptedAnswer;
using test::click;

namespace {

// The same path prefix that init() appends to the server's base URL. The two must agree, or the
// requests would miss the answers scripted under kApi.
const QString kApi = QStringLiteral("/api/v1/");

QJsonObject ok(const QJsonValue& data) { return {{"success", true}, {"data", data}}; }

// Returns the first visible descendant with this object name, skipping hidden ones that bear it
// too. A null root or no match gives nullptr, so the call can sit in a QTRY_ condition and be
// repeated while a page or dialog is still being built.
template <class T = QWidget>
T* shown(QWidget* root, const QString& name) {
    if (!root) return nullptr;
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) return w;
    return nullptr;
}

QJsonObject contact(int i) {
    QJsonObject c{{"_id", QString("c-%1").arg(i)}, {"firstName", QString("First%1").arg(i)}, {"lastName", QString("Last%1").arg(i)},
                  {"phone", qint64(9847000000) + i}, {"addedBy", QJsonObject{{"_id", "u-1"}, {"name", "Asha"}}}};
    if (i % 2 == 0) c.insert("email", QString("c%1@example.com").arg(i));
    return c;
}

}  // namespace

// QtTest runs init() before and cleanup() after each test function, so every test gets its own
// server, registry and window content. A test first shapes m_page, then calls openList().
class TestCrmContacts : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestServer> m_server;
    test::HostWindow m_window;
    // The handler set in init() reads this member when a request arrives, so a test can change it
    // before opening the list or between two loads without registering a new answer.
    QJsonObject m_page;  // the next answer of "crm/contact/get"

    void open(QSize size) { QVERIFY(m_window.open(QStringLiteral("Home"), size, &AppPages::table())); }
    void shot(const QString& name) { test::saveSettled(m_window.host(), QStringLiteral("crm_") + name); }
    QList<test::RecordedRequest> requests() const { return m_server->requestsTo(kApi + "crm/contact/get"); }
    // Gives null until the page has registered its controller, which is why openList() polls it.
    CrmContactsController* contacts() const { return Registry::instance().findIfRegistered<CrmContactsController>(); }
    QWidget* page() const { return m_window.nav()->currentWidget(); }

    // Opens the window, pushes the list's route and waits until the controller exists and its
    // first load has brought rows. m_page must hold at least one contact, since an empty list
    // would run into the time-out.
    CrmContactsController* openList(QSize size) {
        open(size);
        fire(m_window.nav()->pushNamed(QStringLiteral("/crm-contacts")));
        // QTRY_VERIFY leaves its function with a bare "return;", which a function returning a
        // pointer can't contain, so it runs inside a void lambda. A failure ends the lambda alone:
        // the code goes on, c may be null, and the callers check it with QVERIFY.
        [&] { QTRY_VERIFY(contacts() != nullptr); }();
        CrmContactsController* c = contacts();
        if (c) [&] { QTRY_VERIFY(!c->isLoading.value() && !c->contacts.isEmpty()); }();
        return c;
    }

private Q_SLOTS:
    void init() {
        // Shortens the app's scaled waits for the test; cleanup() sets the scale back to 1.0, as
        // it is shared by the whole process.
        timing::setScale(0.05);
        m_server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
        // Page numbers count from 0: 54 contacts at 25 a page make 3 pages, and page 1 is the
        // second, rows 26 to 50. Four contacts are enough, because the counters are taken from
        // these fields and not from the length of "docs".
        m_page = QJsonObject{{"docs", QJsonArray{contact(1), contact(2), contact(3), contact(4)}},
                             {"totalDocs", 54}, {"pageNo", 1}, {"limit", 25}, {"from", 26}, {"to", 50}, {"totalPages", 3}};
        m_server->on(kApi + "crm/contact/get", [this](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(m_page)); }, "GET");
        // The user state is registered here, before a test opens its window, so the pages find an
        // admin user already in place.
        auto* state = Registry::instance().put<UserstateController>();
        UserModel u;
        u.admin = true;
        state->user.set(u);
    }
    // Takes things down from the user inwards: the window with its widgets first, then the
    // registry with the controllers, and the server last, so that nothing still alive points at
    // something already gone. QtTest calls this after a failed test too.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        installation::reset();
        timing::setScale(1.0);
        m_server.reset();
    }

    // The first request asks for page 0 of 25; the next follows the answer (page 1); the pager's
    // third page at 50 rows asks for page 2 of 50; an answer without "limit" falls back to 25.
    void paging() {
        CrmContactsController* c = openList({1366, 768});
        QVERIFY(c);
        QCOMPARE(requests().first().query.queryItemValue("pageNo"), QString("0"));
        QCOMPARE(requests().first().query.queryItemValue("limit"), QString("25"));
        // The controller asked for page 0 but takes over the number in the answer, 1. The refresh
        // below therefore asks for page 1.
        QCOMPARE(c->pageNo.value(), 1);
        QCOMPARE(c->totalDocs.value(), 54);
        // Refresh repeats the load with the stored page and limit, here 1 and 25.
        click(shown(page(), "refreshContacts"));
        QTRY_COMPARE(requests().size(), 2);
        QCOMPARE(requests().last().query.queryItemValue("pageNo"), QString("1"));
        QCOMPARE(requests().last().query.queryItemValue("limit"), QString("25"));
        // From here the answers carry no "limit", so the 50 asked for below can't come back from
        // the server.
        m_page.remove("limit");
        c->getData(2, 50);
        QTRY_COMPARE(requests().size(), 3);
        QCOMPARE(requests().last().query.queryItemValue("pageNo"), QString("2"));
        QCOMPARE(requests().last().query.queryItemValue("limit"), QString("50"));
        // The server records a request before the controller has handled its answer, so the
        // counters are read after loading has ended.
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(c->limit.value(), 25);
        // A failed load keeps the rows and counters.
        m_server->on(kApi + "crm/contact/get", ScriptedAnswer::json(QJsonObject{{"success", false}}), "GET");
        const qsizetype before = c->contacts.size();
        // Awaited to its end, so the rows and the total can be compared at once without polling.
        test::await(c->getAllContact());
        QCOMPARE(c->contacts.size(), before);
        QCOMPARE(c->totalDocs.value(), 54);
    }

    // Rows, ticks, exports and the row's door to the detail page.
    void gridExportsAndDetail() {
        test::TempEnv env;
        test::ExcelJsPeer excel;
        // A missing exceljs peer fails the test instead of skipping it, so the export can't go
        // unchecked unnoticed.
        if (!excel.available()) QFAIL(qPrintable(excel.error));
        // The fourth contact has an id and a first name and nothing else, to show what each column
        // makes of missing fields.
        m_page.insert("docs", QJsonArray{contact(1), contact(2), contact(3), QJsonObject{{"_id", "c-9"}, {"firstName", "Solo"}}});
        CrmContactsController* c = openList({1366, 768});
        QVERIFY(c);
        ListGrid* list = nullptr;
        // The table is looked up anew on every try, because it may not exist yet. The grid can
        // also be null at first, so it is tested before its rows are counted.
        QTRY_VERIFY((list = shown<ListGrid>(page(), "ContactTable")) != nullptr && list->grid() && list->grid()->shown()->rowCount() == 4);
        QAbstractItemModel* rows = list->grid()->shown();
        const QList<GridColumn>& cols = c->grid.tableColumns;
        // Finds the column by its key, so the checks don't depend on the order of the columns.
        auto cell = [&](int r, const char* key) { return rows->data(rows->index(r, columnIndex(cols, QString::fromLatin1(key)))).toString(); };
        QCOMPARE(cell(0, "name"), QString("First1 Last1"));
        QCOMPARE(cell(0, "email"), QString("N/A"));
        QCOMPARE(cell(1, "email"), QString("c2@example.com"));
        QCOMPARE(cell(1, "phone"), QString("9847000002"));
        // First and last name are joined by a space even when the last name is missing, so the
        // trailing space is expected.
        QCOMPARE(cell(3, "name"), QString("Solo "));
        QCOMPARE(cell(3, "phone"), QString("N/A"));
        // A missing "addedBy" stays empty, unlike the e-mail and the phone, which turn into "N/A".
        QCOMPARE(cell(3, "addedBy"), QString());
        // The serial number counts from 1: row index 3 shows 4.
        QCOMPARE(cell(3, "sn"), QString("4"));
        // A sort reloads the page.
        const int loads = int(requests().size());
        // The requests are compared with the count taken just before, so each change of sort has
        // to cause exactly one more load.
        list->grid()->setSort(QStringLiteral("name"), SortDirection::descending);
        QTRY_COMPARE(requests().size(), loads + 1);
        // The second sort waits until this load has ended and the four rows are back.
        QTRY_VERIFY(!c->isLoading.value() && list->grid() && list->grid()->shown()->rowCount() == 4);
        list->grid()->setSort(QStringLiteral("name"), SortDirection::ascending);
        QTRY_COMPARE(requests().size(), loads + 2);
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(cell(0, "name"), QString("First1 Last1"));
        // Ticks go by contact id, not by row. c-1 to c-3 are ticked and c-9 is left out, hence 3
        // in the footer.
        for (int i = 0; i < 3; ++i) list->grid()->model()->setChecked(QString("c-%1").arg(i + 1), true);
        QTRY_COMPARE(list->grid()->footerText(QStringLiteral("sn")), QStringLiteral("Selected : 3"));
        shot("contacts");
        QStringList opened;
        // Catches the path of the finished file in place of opening it, and returns true to report
        // success.
        setExportFileOpener([&](const QUrl& u) {
            opened << u.toLocalFile();
            return true;
        });
        // The opener refers to the local list "opened", so it must be taken out again on every way
        // out of the test, including a failed check.
        const auto restore = qScopeGuard([] { setExportFileOpener(nullptr); });
        click(shown(page(), "exportExcel"));
        QTRY_COMPARE(opened.size(), 1);
        QVERIFY(QFileInfo(opened.first()).fileName().endsWith(QStringLiteral("-Reports-CRM Contacts.xlsx")));
        const QJsonArray sheet = excel.read(opened.first()).at(0).toObject().value("rows").toArray();
        QStringList titles;
        for (const QJsonValue& v : sheet.at(0).toArray()) titles << v.toObject().value("value").toString();
        QCOMPARE(titles, (QStringList{"S/n", "Name", "Phone", "Email", "Added By"}));
        // Row 0 of the sheet holds the titles, so row 2 is the second contact; cell 3 is "Email",
        // after "S/n", "Name" and "Phone".
        QCOMPARE(sheet.at(2).toArray().at(3).toObject().value("value").toString(), QString("c2@example.com"));
        QString pdfTitle;
        const auto previous = CrmContactsController::exportPdf;
        // exportPdf is a static member shared by later tests, and its replacement refers to the
        // local pdfTitle. The guard holds the previous value by copy and puts it back however the
        // test ends.
        const auto restorePdf = qScopeGuard([previous] { CrmContactsController::exportPdf = previous; });
        CrmContactsController::exportPdf = [&](QString title, GridSnapshot) -> QCoro::Task<> {
            pdfTitle = title;
            co_return;
        };
        click(shown(page(), "exportPdf"));
        QTRY_COMPARE(pdfTitle, QString("CRM Contacts"));
        // A row opens the detail page.
        QTableView* view = list->grid()->view(DataGrid::middlePane);
        QVERIFY(view);
        // visualRect() gives viewport coordinates, so the click goes to the viewport and not to
        // the view itself.
        const QRect second = view->visualRect(view->model()->index(1, columnIndex(cols, "phone")));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/crm-contact-details"));
        bool working = false;
        // page() now gives the detail page. Looking for a visible label with the large view's name
        // shows which layout was chosen at this width.
        for (auto* label : page()->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == "CrmContactDetailsLargeView is working") working = true;
        QVERIFY(working);
    }

    // At 400 pixels wide the list shows one card per contact in place of the table.
    void smallCards() {
        m_page.insert("docs", QJsonArray{contact(1), contact(2)});
        CrmContactsController* c = openList({400, 800});
        QVERIFY(c);
        QTRY_COMPARE(page()->findChildren<QWidget*>("contactCard").size(), 2);
        shot("contacts");
        // A card's edit button: "Edit Contact" over a copy of the card's contact; a save patches it
        // (keeping what the dialog does not show) and reloads the page.
        m_server->on(kApi + "crm/contact/update", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        // The first visible edit button is that of the first card, contact c-1; the "_id" in the
        // saved body confirms it.
        click(shown(page(), "editContact"));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(m_window.host(), "contactDialog")) != nullptr);
        auto* last = shown<CustomInputFormField>(dialog, "contactLastName");
        QVERIFY(last);
        QCOMPARE(last->lineEdit()->text(), QString("Last1"));
        last->lineEdit()->setFocus();
        // Selecting the old text makes the typing replace it; otherwise "Menon" would be added to
        // "Last1".
        last->lineEdit()->selectAll();
        QTest::keyClicks(last->lineEdit(), "Menon");
        // This contact has no e-mail, which the dialog requires: refused until one is typed.
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        // The dialog is still open after the refused save, with the error at the e-mail field.
        QVERIFY(shown(dialog, "contactEmail"));
        QCOMPARE(shown<CustomInputFormField>(dialog, "contactEmail")->errorText(), QString("This field can't be empty"));
        QTest::keyClicks(shown<CustomInputFormField>(dialog, "contactEmail")->lineEdit(), "c1@example.com");
        // Counted before the save, so that the last check can tell the reload from the loads that
        // came earlier.
        const int loads = int(requests().size());
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        QTRY_COMPARE(m_server->requestsTo(kApi + "crm/contact/update").size(), 1);
        const QJsonObject body = m_server->requestsTo(kApi + "crm/contact/update").first().json().toObject();
        QCOMPARE(body.value("_id").toString(), QString("c-1"));
        QCOMPARE(body.value("lastName").toString(), QString("Menon"));
        QCOMPARE(body.value("email").toString(), QString("c1@example.com"));
        // The dialog has no field for "addedBy", so its presence shows that the patch was built
        // from the whole contact and not from the visible fields.
        QCOMPARE(body.value("addedBy").toObject().value("name").toString(), QString("Asha"));
        QTRY_VERIFY(!shown(m_window.host(), "contactDialog"));
        QTRY_VERIFY(requests().size() > loads);
    }

    // A page of 1,000 contacts with data lines: read, and its rows built, within the bound.
    void thousandRowsBuildQuickly() {
        QJsonArray docs;
        for (int i = 0; i < 1000; ++i) {
            QJsonObject c = contact(i);
            QJsonArray lines;
            // Five lines for each contact, 5,000 in the page: j = 0, 2 and 4 go to "general", 1
            // and 3 to "additional".
            for (int j = 0; j < 5; ++j)
                lines.append(QJsonObject{{"customFieldId", QString("f-%1").arg(j)}, {"key", QString("Field %1").arg(j)},
                                         {"value", QString("v%1").arg(i)}, {"group", j % 2 ? "additional" : "general"}});
            c.insert("dataLines", lines);
            docs.append(c);
        }
        m_page = QJsonObject{{"docs", docs}, {"totalDocs", 1000}, {"pageNo", 0}, {"limit", 1000}, {"totalPages", 1}};
        CrmContactsController* c = openList({1366, 768});
        QVERIFY(c);
        QTRY_COMPARE(c->contacts.size(), 1000);
        // The clock starts after the page has loaded, so network and widgets are not measured. It
        // covers turning the documents into JSON text, reading the models from it and making the
        // grid rows.
        QElapsedTimer t;
        t.start();
        const QList<CrmContactModel> read = crmContactModelFromJson(QJsonDocument(docs).toJson());
        QList<GridRow> rows;
        // The second argument is the serial number, counted from 1, so the last row must carry
        // 1000.
        for (int i = 0; i < read.size(); ++i) rows << c->contactRow(read.at(i), i + 1);
        const qint64 ms = t.elapsed();
        QCOMPARE(rows.size(), 1000);
        QCOMPARE(rows.last().cells.at(columnIndex(c->grid.tableColumns, "sn")).toInt(), 1000);
        KEMORA_BENCH_ROW("crm contacts page of 1000 with data lines read and rows built", double(ms), 200.0, "ms");
    }
};

KEMORA_TEST_MAIN(TestCrmContacts)
}  // namespace tst_crm_contacts
#include "tst_crm_contacts.moc"
