// The CRM contacts list against a loopback server, in a real window: the page requests and the
// paging that follows the answers, the rows ("N/A" for a missing e-mail or phone), ticked rows
// counted under "S/n", the Excel export read back by exceljs and the PDF's title, a row opening the
// contact detail page, the small layout's cards; PNGs at 1366 × 768 and 400 × 800; a page of 1,000
// contacts built within its bound.
#include "app/helpers/export/export_helper.h"
#include "app/helpers/link_opener.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_parts.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/form_fields.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/modules/crm/kit/crm_window_fixture.h"
#include "tests/support/bench.h"
#include "tests/support/caught_exports.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/service_answer.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

namespace tst_crm_contacts {

using namespace kemora;
using test::click;
using test::ScriptedAnswer;
using test::shown;

namespace {

// Scripted answers and request lookups both build their paths from this prefix, so they can't
// drift apart.
const QString kApi = QStringLiteral("/api/v1/");

using kemora::test::ok;

// Stands in for the system's link handler: it keeps each link and returns true, so nothing leaves
// the test. It must stay alive while it is installed.
struct LinkRecorder : LinkOpener {
    QList<QUrl> links;
    bool openLink(const QUrl& url) override {
        links << url;
        return true;
    }
};

QJsonObject contact(int i) {
    QJsonObject c{{"_id", QString("c-%1").arg(i)},
                  {"firstName", QString("First%1").arg(i)},
                  {"lastName", QString("Last%1").arg(i)},
                  {"phone", qint64(9847000000) + i},
                  {"addedBy", QJsonObject{{"_id", "u-1"}, {"name", "Asha"}}}};
    if (i % 2 == 0) c.insert("email", QString("c%1@example.com").arg(i));
    return c;
}

}  // namespace

// The tests steer the server through m_page: the handler set in init() reads it on every list
// request, so changing it takes effect at the next load. A test that needs other rows sets it
// before openList(), and a test that needs a different answer later changes it before triggering
// the reload. The window and server come from the fixture, begun and ended around each slot.
class TestCrmContacts : public QObject, test::crm::WindowFixture {
    Q_OBJECT
    QJsonObject m_page;  // the next answer of "crm/contact/get"

    void shot(const QString& name) { test::saveSettled(m_window.host(), QStringLiteral("crm_") + name); }
    QList<test::RecordedRequest> requests() const { return m_server->requestsTo(kApi + "crm/contact/get"); }
    // Null until the contacts page has registered its controller, which is why openList() polls
    // for it.
    CrmContactsController* contacts() const { return Registry::instance().findIfRegistered<CrmContactsController>(); }
    QWidget* page() const { return m_window.nav()->currentWidget(); }

    // Opens the window, pushes the list's route and waits for the first load to end with at least
    // one row, so m_page must hold a contact by then or the wait times out. The QTRY macros leave
    // their function with a bare return, which a function returning a pointer can't have, hence
    // the lambdas. A timeout inside one is recorded as a failure but doesn't stop this function,
    // and the result can be null, so callers check it.
    CrmContactsController* openList(QSize size) {
        open(size);
        fire(m_window.nav()->pushNamed(QStringLiteral("/crm-contacts")));
        [&] { QTRY_VERIFY(contacts() != nullptr); }();
        CrmContactsController* c = contacts();
        if (c) [&] { QTRY_VERIFY(!c->isLoading.value() && !c->contacts.isEmpty()); }();
        return c;
    }

private Q_SLOTS:
    // beginCrm() comes first because the server scripted below belongs to the fixture.
    void init() {
        beginCrm();
        // The counters describe page 1 counted from 0: rows 1 × 25 + 1 = 26 to 50 of 54, in 3
        // pages. Only four contacts are sent with them, so a total of 54 in the controller can
        // only have come from the answer, not from counting rows.
        m_page = QJsonObject{{"docs", QJsonArray{contact(1), contact(2), contact(3), contact(4)}},
                             {"totalDocs", 54},
                             {"pageNo", 1},
                             {"limit", 25},
                             {"from", 26},
                             {"to", 50},
                             {"totalPages", 3}};
        // The handler captures this and builds its answer from m_page at request time, not from a
        // copy taken here.
        m_server->on(
            kApi + "crm/contact/get", [this](const test::RecordedRequest&) { return ScriptedAnswer::json(ok(m_page)); },
            "GET");
        test::adminSession();
    }
    void cleanup() { endCrm(); }

    // The first request asks for page 0 of 25; the next follows the answer (page 1); the pager's
    // third page at 50 rows asks for page 2 of 50; an answer without "limit" falls back to 25.
    void paging() {
        // The first request goes out before any answer is known, so it shows the controller's
        // starting values; the answer then moves pageNo to 1, and the refresh below asks for that
        // page.
        CrmContactsController* c = openList({1366, 768});
        QVERIFY(c);
        QCOMPARE(requests().first().query.queryItemValue("pageNo"), QString("0"));
        QCOMPARE(requests().first().query.queryItemValue("limit"), QString("25"));
        QCOMPARE(c->pageNo.value(), 1);
        QCOMPARE(c->totalDocs.value(), 54);
        click(shown(page(), "refreshContacts"));
        QTRY_COMPARE(requests().size(), 2);
        QCOMPARE(requests().last().query.queryItemValue("pageNo"), QString("1"));
        QCOMPARE(requests().last().query.queryItemValue("limit"), QString("25"));
        // Removed before the request, so that the answer to it is the first one without a limit.
        m_page.remove("limit");
        c->getData(2, 50);
        QTRY_COMPARE(requests().size(), 3);
        QCOMPARE(requests().last().query.queryItemValue("pageNo"), QString("2"));
        QCOMPARE(requests().last().query.queryItemValue("limit"), QString("50"));
        // The server records a request before the controller has handled its answer, so the count
        // alone doesn't show that the new limit is in place.
        QTRY_VERIFY(!c->isLoading.value());
        // 50 was asked for and the controller still ends at 25, so the limit is taken from the
        // answer or its fallback, not from the last request.
        QCOMPARE(c->limit.value(), 25);
        // A failed load keeps the rows and counters.
        m_server->on(kApi + "crm/contact/get", ScriptedAnswer::json(QJsonObject{{"success", false}}), "GET");
        const qsizetype before = c->contacts.size();
        test::await(c->getAllContact());
        QCOMPARE(c->contacts.size(), before);
        QCOMPARE(c->totalDocs.value(), 54);
    }

    // Rows, ticks, exports and the row's door to the detail page.
    void gridExportsAndDetail() {
        test::TempEnv env;
        test::ExcelJsPeer excel;
        // Without exceljs the test fails rather than skips, so a machine lacking it can't pass
        // with the export unchecked.
        if (!excel.available()) QFAIL(qPrintable(excel.error));
        // The fourth contact has only an id and a first name, which puts the fallback for each
        // missing field in one row.
        m_page.insert(
            "docs", QJsonArray{contact(1), contact(2), contact(3), QJsonObject{{"_id", "c-9"}, {"firstName", "Solo"}}});
        CrmContactsController* c = openList({1366, 768});
        QVERIFY(c);
        ListGrid* list = nullptr;
        // The list widget can be there before its grid, and the grid before its rows, so all three
        // are polled in that order; && stops at the first that is missing.
        QTRY_VERIFY((list = shown<ListGrid>(page(), "ContactTable")) != nullptr && list->grid() &&
                    list->grid()->shown()->rowCount() == 4);
        QAbstractItemModel* rows = list->grid()->shown();
        const QList<GridColumn>& cols = c->grid.tableColumns;
        // Looks the column up by key, so the checks don't depend on column order, and reads the
        // model anew at each call, so it can be used again after a reload.
        auto cell = [&](int r, const char* key) {
            return rows->data(rows->index(r, columnIndex(cols, QString::fromLatin1(key)))).toString();
        };
        QCOMPARE(cell(0, "name"), QString("First1 Last1"));
        QCOMPARE(cell(0, "email"), QString("N/A"));
        QCOMPARE(cell(1, "email"), QString("c2@example.com"));
        QCOMPARE(cell(1, "phone"), QString("9847000002"));
        // The name is first name, blank, last name, and the blank stays when the last name is
        // missing.
        QCOMPARE(cell(3, "name"), QString("Solo "));
        QCOMPARE(cell(3, "phone"), QString("N/A"));
        // A missing adder gives an empty cell, unlike the phone and e-mail, which show "N/A".
        QCOMPARE(cell(3, "addedBy"), QString());
        QCOMPARE(cell(3, "sn"), QString("4"));
        // A sort reloads the page.
        const int loads = int(requests().size());
        list->grid()->setSort(QStringLiteral("name"), SortDirection::descending);
        QTRY_COMPARE(requests().size(), loads + 1);
        QTRY_VERIFY(!c->isLoading.value() && list->grid() && list->grid()->shown()->rowCount() == 4);
        // Back to ascending, so the rows stand as First1, First2, First3, Solo. The sheet check
        // and the clicks further down address rows by position and rely on this order.
        list->grid()->setSort(QStringLiteral("name"), SortDirection::ascending);
        QTRY_COMPARE(requests().size(), loads + 2);
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(cell(0, "name"), QString("First1 Last1"));
        // Ticks c-1 to c-3 by id and leaves c-9 free for the click on the tick box further down.
        for (int i = 0; i < 3; ++i) list->grid()->model()->setChecked(QString("c-%1").arg(i + 1), true);
        QTRY_COMPARE(list->grid()->footerText(QStringLiteral("sn")), QStringLiteral("Selected : 3"));
        shot("contacts");
        QStringList opened;
        // The export's file path lands in opened instead of the file being opened. The returned
        // value is held to the end of the slot so that the catch stays in force.
        const auto restore = test::catchExports(opened);
        click(shown(page(), "exportExcel"));
        QTRY_COMPARE(opened.size(), 1);
        // Only the end of the name is fixed here; what stands before "-Reports-" is left open.
        QVERIFY(QFileInfo(opened.first()).fileName().endsWith(QStringLiteral("-Reports-CRM Contacts.xlsx")));
        const QJsonArray sheet = excel.firstSheetRows(opened.first());
        QStringList titles;
        for (const QJsonValue& v : sheet.at(0).toArray()) titles << v.toObject().value("value").toString();
        QCOMPARE(titles, (QStringList{"S/n", "Name", "Phone", "Email", "Added By"}));
        // Row 0 of the sheet holds the titles, so row 2 is the second contact, and column 3 is
        // "Email".
        QCOMPARE(sheet.at(2).toArray().at(3).toObject().value("value").toString(), QString("c2@example.com"));
        QString pdfTitle;
        // The hook is replaced by a coroutine that only keeps the title, so this part checks what
        // the button passes on and writes no PDF.
        const auto restorePdf = test::swapHook(c->exportPdf, [&](QString title, GridSnapshot) -> QCoro::Task<> {
            pdfTitle = title;
            co_return;
        });
        click(shown(page(), "exportPdf"));
        QTRY_COMPARE(pdfTitle, QString("CRM Contacts"));
        // A row's tick box ticks it and opens nothing.
        const int tickColumn = list->grid()->model()->checkColumn();
        // The grid is made of three table views side by side. The tick column may be hidden or
        // have no width in a given pane, so the click needs the pane that really shows it.
        QTableView* tickView = nullptr;
        for (DataGrid::Pane pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* v = list->grid()->view(pane);
                v && v->isVisible() && !v->isColumnHidden(tickColumn) && v->columnWidth(tickColumn) > 0)
                tickView = v;
        QVERIFY(tickView);
        // visualRect() answers in viewport coordinates, so the click is sent to the viewport and
        // not to the view. checkRect() narrows the cell to the box itself, using the same padding
        // the grid draws with; a click elsewhere in the cell would not prove that the box was hit.
        const QRect fourth = tickView->visualRect(tickView->model()->index(3, tickColumn));
        QTest::mouseClick(tickView->viewport(), Qt::LeftButton, {},
                          GridDelegate::checkRect(fourth, list->grid()->style().cellPadding).center());
        // The three rows ticked through the model and this one make four, so ticks made either way
        // end up in the same selection.
        QTRY_COMPARE(c->selectedIds.value().size(), 4);
        QVERIFY(c->selectedIds.value().contains(QStringLiteral("c-9")));
        QCOMPARE(m_window.nav()->currentName(), QString("/crm-contacts"));
        // A row opens the detail page.
        QTableView* view = list->grid()->view(DataGrid::middlePane);
        QVERIFY(view);
        // Row 1 is clicked in its phone cell, well away from the tick box, so the click counts as
        // one on the row.
        const QRect second = view->visualRect(view->model()->index(1, columnIndex(cols, "phone")));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
        QTRY_COMPARE(m_window.nav()->currentName(), QString("/crm-contact-details"));
        bool working = false;
        for (auto* label : page()->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == "CrmContactDetailsLargeView is working") working = true;
        QVERIFY(working);
    }

    void smallCards() {
        // The first card is contact(1), which has no e-mail; the refused save below depends on
        // that.
        m_page.insert("docs", QJsonArray{contact(1), contact(2)});
        CrmContactsController* c = openList({400, 800});
        QVERIFY(c);
        QTRY_COMPARE(page()->findChildren<QWidget*>("contactCard").size(), 2);
        shot("contacts");
        // A card's edit button: "Edit Contact" over a copy of the card's contact; a save patches it
        // (keeping what the dialog does not show) and reloads the page.
        m_server->on(kApi + "crm/contact/update", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        click(shown(page(), "editContact"));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = shown(m_window.host(), "contactDialog")) != nullptr);
        auto* last = shown<CustomInputFormField>(dialog, "contactLastName");
        QVERIFY(last);
        QCOMPARE(last->lineEdit()->text(), QString("Last1"));
        // Selecting the old text first makes the typed name replace "Last1" instead of being added
        // to it.
        last->lineEdit()->setFocus();
        last->lineEdit()->selectAll();
        QTest::keyClicks(last->lineEdit(), "Menon");
        // This contact has no e-mail, which the dialog requires: refused until one is typed.
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        QVERIFY(shown(dialog, "contactEmail"));
        QCOMPARE(shown<CustomInputFormField>(dialog, "contactEmail")->errorText(),
                 QString("This field can't be empty"));
        // The field is empty for this contact, so nothing has to be selected before typing.
        QTest::keyClicks(shown<CustomInputFormField>(dialog, "contactEmail")->lineEdit(), "c1@example.com");
        const int loads = int(requests().size());
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        // Exactly one update after two clicks on save: the refused click sent nothing.
        QTRY_COMPARE(m_server->requestsTo(kApi + "crm/contact/update").size(), 1);
        const QJsonObject body = m_server->requestsTo(kApi + "crm/contact/update").first().json().toObject();
        QCOMPARE(body.value("_id").toString(), QString("c-1"));
        QCOMPARE(body.value("lastName").toString(), QString("Menon"));
        QCOMPARE(body.value("email").toString(), QString("c1@example.com"));
        // The dialog was never given a value for the adder, so finding it in the body shows that
        // the record was patched as a whole and not rebuilt from the inputs.
        QCOMPARE(body.value("addedBy").toObject().value("name").toString(), QString("Asha"));
        QTRY_VERIFY(!shown(m_window.host(), "contactDialog"));
        QTRY_VERIFY(requests().size() > loads);
    }

    // The card's three round buttons call, mail and WhatsApp the contact through the system's link
    // handler; a contact without a phone or an e-mail has that button off.
    void cardButtonsReachTheContact_data() {
        // The card is an index from 0 into the three contacts served: 0 is contact(1) without an
        // e-mail, 1 is contact(2) with both, and 2 is "Solo" with neither. Row "call" thus expects
        // 9847000000 + 2.
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("link");  // empty: the button is off
        QTest::newRow("call") << 1 << "callContact"
                              << "tel:9847000002";
        QTest::newRow("mail") << 1 << "mailContact"
                              << "mailto:c2@example.com";
        QTest::newRow("whatsapp") << 1 << "whatsappContact"
                                  << "https://wa.me/9847000002?text=";
        QTest::newRow("no e-mail: mail off") << 0 << "mailContact"
                                             << "";
        QTest::newRow("no phone: call off") << 2 << "callContact"
                                            << "";
        QTest::newRow("no phone: whatsapp off") << 2 << "whatsappContact"
                                                << "";
    }
    void cardButtonsReachTheContact() {
        QFETCH(int, card);
        QFETCH(QString, button);
        QFETCH(QString, link);
        m_page.insert("docs", QJsonArray{contact(1), contact(2), QJsonObject{{"_id", "c-9"}, {"firstName", "Solo"}}});
        LinkRecorder links;
        LinkOpener::install(&links);
        // Declared after the recorder, so it runs before the recorder is destroyed, on every way
        // out of the slot including a failed check.
        const auto restore = qScopeGuard([&links] { LinkOpener::uninstall(&links); });
        CrmContactsController* c = openList({400, 800});
        QVERIFY(c);
        QList<QWidget*> cards;
        // The count is settled before at(card) below, which needs the index to be in range.
        QTRY_COMPARE((cards = page()->findChildren<QWidget*>("contactCard")).size(), 3);
        auto* b = cards.at(card)->findChild<RoundedIconButton*>(button);
        QVERIFY(b);
        QCOMPARE(b->isEnabled(), !link.isEmpty());
        click(b);
        if (link.isEmpty()) {
            // Gives a queued call the chance to run before the list is checked, since there is no
            // event to wait for when nothing should happen.
            QCoreApplication::processEvents();
            QVERIFY(links.links.isEmpty());
            return;
        }
        QTRY_COMPARE(links.links.size(), 1);
        QCOMPARE(links.links.first().toString(), link);
    }

    // Batch update against the loopback server: the check box ticks the page, "Batch Update" opens
    // its dialog over the contact form's text and number fields, and the save sends one contact
    // update per ticked contact: the whole record, with a line for every field and the typed value
    // in its field's line (a field left empty keeps the contact's own value). A refusal stops the
    // run, keeps the dialog and reloads the page.
    void batchUpdate_data() {
        // Three rows end before any update is sent: no tick and no field stop before the dialog
        // opens, while an empty value is refused with the dialog open. The slot returns early for
        // each of them, so the checks on sent bodies run only for rows with ids in "sent".
        QTest::addColumn<QString>("tick");  // "none", "page" (the check box) or "c-2" (one row)
        QTest::addColumn<bool>("fields");   // the contact form has fields to set
        QTest::addColumn<QString>("company");
        QTest::addColumn<int>("refuseAt");  // the update refused (1 = the first); 0: none
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("toast");
        QTest::newRow("nothing ticked") << "none" << true << "Acme" << 0 << QStringList{} << "Please Select Contacts";
        QTest::newRow("no field to set") << "page" << false << "Acme" << 0 << QStringList{}
                                         << "No Contact Fields To Update";
        QTest::newRow("nothing typed") << "page" << true << "" << 0 << QStringList{}
                                       << "Please Enter A Value To Update";
        QTest::newRow("the whole page") << "page" << true << "Acme" << 0 << QStringList{"c-1", "c-2", "c-3", "c-4"}
                                        << "Batch Update Success";
        QTest::newRow("one row") << "c-2" << true << "Acme" << 0 << QStringList{"c-2"} << "Batch Update Success";
        // c-1 is accepted and c-2 is refused, so two updates are sent but one counts as done: "1
        // of 4". c-3 and c-4 are not sent at all.
        QTest::newRow("second refused") << "page" << true << "Acme" << 2 << QStringList{"c-1", "c-2"}
                                        << "1 of 4 contacts updated";
    }
    void batchUpdate() {
        QFETCH(QString, tick);
        QFETCH(bool, fields);
        QFETCH(QString, company);
        QFETCH(int, refuseAt);
        QFETCH(QStringList, sent);
        QFETCH(QString, toast);
        test::ToastRecorder toasts;
        // Gives c-1 a stored Seats value. Seats is left empty in the dialog, so "12" must come
        // back in that contact's update.
        QJsonObject first = contact(1);
        first.insert("dataLines", QJsonArray{QJsonObject{{"customFieldId", "f-seats"},
                                                         {"customFieldType", "number"},
                                                         {"key", "Seats"},
                                                         {"value", "12"},
                                                         {"group", "additional"}}});
        m_page.insert("docs", QJsonArray{first, contact(2), contact(3), contact(4)});
        // Stays empty when the row has no fields, which is what leads to the "No Contact Fields To
        // Update" toast.
        custom_field_widget_model::FormLines lines;
        if (fields) {
            CustomFieldWidgetModel companyField;
            companyField.id = "f-company";
            companyField.title = "Company";
            companyField.type = "text";
            CustomFieldWidgetModel seats;
            seats.id = "f-seats";
            seats.title = "Seats";
            seats.type = "number";
            CustomFieldWidgetModel kind;  // a choice list: the batch has no input for it
            kind.id = "f-kind";
            kind.title = "Kind";
            kind.type = "select";
            lines.general = {companyField, kind};
            lines.additional = {seats};
        }
        // The handler below captures this and refuseAt by reference; both outlive the requests
        // made in this slot.
        int updates = 0;
        m_server->on(
            kApi + "crm/contact/update",
            [&](const test::RecordedRequest&) {
                ++updates;
                // The counter is raised before the comparison, so the first update is 1 and a
                // refuseAt of 0 never matches.
                if (updates == refuseAt)
                    return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Contact is locked"}});
                return ScriptedAnswer::json(ok(QJsonObject()));
            },
            "PATCH");
        CrmContactsController* c = openList({1366, 768});
        QVERIFY(c);
        // Set only now because the controller doesn't exist before openList(), and before the
        // button is clicked, since the dialog is built from these lines. The lambda keeps its own
        // copy.
        c->contactFormLines = [lines] { return lines; };
        ListGrid* list = nullptr;
        QTRY_VERIFY((list = shown<ListGrid>(page(), "ContactTable")) != nullptr && list->grid() &&
                    list->grid()->shown()->rowCount() == 4);
        auto* selectAll = shown<QCheckBox>(page(), "batchSelect");
        QVERIFY(selectAll);
        QVERIFY(!selectAll->isChecked());
        if (tick == QLatin1String("page")) {
            click(selectAll);
            // The check box has to reach both the controller's selection and the grid's own ticks;
            // they are compared with each other as well as with the ids.
            QCOMPARE(c->selectedIds.value(), (QStringList{"c-1", "c-2", "c-3", "c-4"}));
            QCOMPARE(list->grid()->model()->checkedIds(), c->selectedIds.value());
            QTRY_COMPARE(list->grid()->footerText(QStringLiteral("sn")), QStringLiteral("Selected : 4"));
            QVERIFY(selectAll->isChecked());
        } else if (tick != QLatin1String("none")) {
            // The other direction: a tick made in the grid reaches the controller, and one row out
            // of four leaves the page's check box off.
            list->grid()->model()->setChecked(tick, true);
            QCOMPARE(c->selectedIds.value(), QStringList{tick});
            QVERIFY(!selectAll->isChecked());
        }
        const int loads = int(requests().size());
        click(shown(page(), "batchUpdate"));
        QWidget* dialog = nullptr;
        if (tick == QLatin1String("none") || !fields) {
            // value(0) gives an empty string while there is no toast yet, so it can be polled;
            // first() on an empty list could not.
            QTRY_COMPARE(toasts.messages().value(0), toast);
            QVERIFY(!shown(m_window.host(), "batchUpdateDialog"));
            return;
        }
        QTRY_VERIFY((dialog = shown(m_window.host(), "batchUpdateDialog")) != nullptr);
        const QList<CustomInputFormField*> inputs = test::shownAll<CustomInputFormField>(dialog, "batchField");
        QCOMPARE(inputs.size(), 2);  // Company and Seats; the choice list has none
        QCOMPARE(shown<QLabel>(dialog, "batchCount")->text(),
                 QStringLiteral("Selected : %1").arg(c->selectedIds.value().size()));
        if (tick == QLatin1String("page")) shot("contacts_batch_dialog");
        // Only the first input, Company, is typed into. Seats keeps its empty input in every row.
        inputs.first()->lineEdit()->setFocus();
        QTest::keyClicks(inputs.first()->lineEdit(), company);
        QTest::mouseClick(dialog->findChild<SaveButton*>(), Qt::LeftButton);
        if (sent.isEmpty()) {
            QTRY_COMPARE(toasts.messages().value(0), toast);
            QVERIFY(shown(m_window.host(), "batchUpdateDialog"));
            QCOMPARE(updates, 0);
            return;
        }
        // Looks through all toasts, because a refused run also shows the server's own text.
        QTRY_VERIFY(toasts.messages().contains(toast));
        // The closing toast doesn't prove that the run has ended, so the flag is awaited before
        // the requests are read.
        QTRY_VERIFY(!c->isBatchSaving.value());
        QStringList ids;
        for (const test::RecordedRequest& r : m_server->requestsTo(kApi + "crm/contact/update")) {
            const QJsonObject body = r.json().toObject();
            ids << body.value("_id").toString();
            QCOMPARE(body.value("addedBy").toObject().value("name").toString(), QString("Asha"));  // the whole record
            // Keyed by field id, so the order of the lines in the record doesn't matter.
            QHash<QString, QString> values;
            for (const QJsonValue& l : body.value("dataLines").toArray())
                values.insert(l.toObject().value("customFieldId").toString(), l.toObject().value("value").toString());
            QCOMPARE(values.value("f-company"), company);
            // c-1 keeps its stored "12"; the others had no Seats line and send one with an empty
            // value.
            QCOMPARE(values.value("f-seats"), body.value("_id").toString() == "c-1" ? QString("12") : QString());
            // value() would give an empty string for a missing line too, so contains() is needed
            // to show that the choice list, which has no input, still gets its line.
            QVERIFY(values.contains("f-kind"));
        }
        QCOMPARE(ids, sent);
        QTRY_VERIFY(requests().size() > loads);  // reloaded: the page shows what was kept
        QTRY_VERIFY(!c->isLoading.value());
        if (refuseAt) {
            QVERIFY(toasts.messages().contains("Contact is locked"));
            QVERIFY(shown(m_window.host(), "batchUpdateDialog"));
            // All four stay ticked, c-1 included, although its update was already accepted.
            QCOMPARE(c->selectedIds.value().size(), 4);  // the ticks stay for another try
        } else {
            QTRY_VERIFY(!shown(m_window.host(), "batchUpdateDialog"));
            QVERIFY(c->selectedIds.value().isEmpty());
            // The controller clears its selection and the grid follows after the reload, so the
            // grid's ticks are polled.
            QTRY_VERIFY(list->grid() && list->grid()->model()->checkedIds().isEmpty());
            QVERIFY(!selectAll->isChecked());
        }
    }

    // Another page keeps the ticks of the rows it still shows, and only those: the check box is
    // off unless the whole new page is ticked.
    void ticksFollowThePage() {
        CrmContactsController* c = openList({1366, 768});
        QVERIFY(c);
        ListGrid* list = nullptr;
        QTRY_VERIFY((list = shown<ListGrid>(page(), "ContactTable")) != nullptr && list->grid() &&
                    list->grid()->shown()->rowCount() == 4);
        auto* selectAll = shown<QCheckBox>(page(), "batchSelect");
        QVERIFY(selectAll);
        click(selectAll);
        QCOMPARE(c->selectedIds.value().size(), 4);
        // Before the reload c-1 to c-4 are ticked, and the new page holds c-3 and c-5. Only c-3 is
        // in both, so one row of two stays ticked and the check box goes off.
        m_page.insert("docs", QJsonArray{contact(3), contact(5)});
        c->getData(2, 25);
        QTRY_VERIFY(!c->isLoading.value() && c->contacts.size() == 2);
        QTRY_COMPARE(c->selectedIds.value(), QStringList{"c-3"});
        QVERIFY(!selectAll->isChecked());
        QTRY_VERIFY(list->grid() && list->grid()->model()->checkedIds() == QStringList{"c-3"});
    }

    // One batch update at a time: a second save while the first runs is refused.
    void batchUpdateOneAtATime() {
        test::ToastRecorder toasts;
        CustomFieldWidgetModel companyField;
        companyField.id = "f-company";
        companyField.title = "Company";
        companyField.type = "text";
        m_server->on(kApi + "crm/contact/update", ScriptedAnswer::json(ok(QJsonObject())), "PATCH");
        CrmContactsController* c = openList({1366, 768});
        QVERIFY(c);
        c->contactFormLines = [companyField] { return custom_field_widget_model::FormLines{{companyField}, {}}; };
        // Drives the controller directly, without the dialog, because two runs must overlap. This
        // ticks the four contacts of the page.
        c->batchSelectHandler(true);
        c->setBatchValue("f-company", "Acme");
        // The call runs up to its first wait before it returns, so the saving flag is already set
        // on the next line. The task is held and not awaited yet, which keeps the first run under
        // way while the second is tried.
        auto firstRun = c->batchUpdateHandler();
        QVERIFY(c->isBatchSaving.value());
        QVERIFY(!test::await(c->batchUpdateHandler()));
        QCOMPARE(toasts.messages().value(0), QString("Please Wait While We Save Changes"));
        // Moved because a task can't be copied. The refused second call must not have disturbed
        // the first, which still ends in success.
        QVERIFY(test::await(std::move(firstRun)));
        // Four contacts, one update each; had the second run gone through as well there would be
        // more.
        QCOMPARE(m_server->requestsTo(kApi + "crm/contact/update").size(), 4);
    }

    // A page of 1,000 contacts with data lines: read, and its rows built, within the bound.
    void thousandRowsBuildQuickly() {
        QJsonArray docs;
        for (int i = 0; i < 1000; ++i) {
            QJsonObject c = contact(i);
            QJsonArray lines;
            // Five lines per contact make 5,000 in all, with 0, 2 and 4 in "general" and 1 and 3
            // in "additional", so both groups are read.
            for (int j = 0; j < 5; ++j)
                lines.append(QJsonObject{{"customFieldId", QString("f-%1").arg(j)},
                                         {"key", QString("Field %1").arg(j)},
                                         {"value", QString("v%1").arg(i)},
                                         {"group", j % 2 ? "additional" : "general"}});
            c.insert("dataLines", lines);
            docs.append(c);
        }
        // The limit is raised to 1,000 with the rows, so that the answer describes a single full
        // page.
        m_page = QJsonObject{{"docs", docs}, {"totalDocs", 1000}, {"pageNo", 0}, {"limit", 1000}, {"totalPages", 1}};
        CrmContactsController* c = openList({1366, 768});
        QVERIFY(c);
        QTRY_COMPARE(c->contacts.size(), 1000);
        // Started after the page has loaded, so opening the window and the request are left out.
        // Measured are writing the array to text, parsing it into models and building one grid row
        // per contact.
        QElapsedTimer t;
        t.start();
        const QList<CrmContactModel> read = crmContactModelFromJson(QJsonDocument(docs).toJson());
        QList<GridRow> rows;
        // The second argument is the serial number counted from 1, so the last row's "sn" cell
        // must read 1000.
        for (int i = 0; i < read.size(); ++i) rows << c->contactRow(read.at(i), i + 1);
        const qint64 ms = t.elapsed();
        QCOMPARE(rows.size(), 1000);
        QCOMPARE(rows.last().cells.at(columnIndex(c->grid.tableColumns, "sn")).toInt(), 1000);
        // The bound is 200 ms for all 1,000 contacts together, not for each row.
        KEMORA_BENCH_ROW("crm contacts page of 1000 with data lines read and rows built", double(ms), 200.0, "ms");
    }
};

KEMORA_TEST_MAIN(TestCrmContacts)
}  // namespace tst_crm_contacts
#include "tst_crm_contacts.moc"
