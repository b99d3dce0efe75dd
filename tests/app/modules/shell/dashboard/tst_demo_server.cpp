// The stand-in server (tests/standin) as its own process, asked over loopback what the dashboard
// reads: its README's dozen sales come back as readable sale records per location, and the
// report's cash and bank balances agree with the accounts it lists. Then the dashboard shows those
// sales under "Recent Sales". Every kind of document it keeps is saved, listed, read back, edited
// and deleted, and what a save moves (stock, cash, the dashboard) moves.
#include "app/data/models/account_model.h"
#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/booking_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/production_voucher_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/spare_part_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/data/models/task_model.h"
#include "app/data/models/template_model.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/shell/dashboard/bindings/dashboard_binding.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/dashboard/views/dashboard_view.h"
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/session/ui/userstate_controller.h"
#include "app/templates/invoice_pos_helper.h"
#include "tests/app/templates/pos_receipt_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/json_call.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QtNumeric>
#include <utility>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_demo_server {

using kemora::dashboard::DashboardView;
using kemora::dashboard::RecentListTile;

using namespace kemora;

class TestDemoServer : public QObject {
    Q_OBJECT

    QProcess m_standin;
    QString m_base;
    // The administrator's token from initTestCase, passed along with each call.
    // registrationCreatesTheBusiness puts another user's token here for a while and restores it on
    // leaving; the checks after it count on being the administrator again.
    QString m_token;
    // Shared by the JSON helpers and by the few requests built by hand (a multipart form, and
    // bodies that are JSON arrays), which the helpers' object-shaped body cannot express.
    QNetworkAccessManager m_net;
    QDateTime m_started = QDateTime::currentDateTimeUtc();

    // One call; the answer's body as JSON (an empty object when none came).
    QJsonObject call(const QString& path, const QJsonObject* body = nullptr) {
        // `body` is a pointer so that a call without a body can be told from one with an empty
        // object. m_token is read at the time of the call, so changing it changes who the
        // following calls are made as. The HTTP status is dropped here; use send() where it
        // matters.
        return test::jsonCall(m_net, m_base, m_token, path, body);
    }

    // Unwraps an answer whose "data" is an object, such as a page with "docs" or a single
    // document. Where "data" is a bare array (the products, the users, the task stages),
    // toObject() would give an empty object, so those paths are read with call() or send(). A
    // refused call reads as empty too, so refusals are checked by their status through send().
    QJsonObject data(const QString& path) { return call(path).value(QLatin1String("data")).toObject(); }

    // Whether `kept` holds what was `sent`: the same value, or an object with at least the keys sent
    // (each held), or an array of as many entries, each held.
    static bool holds(const QJsonValue& sent, const QJsonValue& kept) {
        // The comparison is one-sided: extra keys in `kept` are ignored. A product sent as {"_id":
        // "p-tea"} is held by the whole product the server fills in, but not the other way round.
        // A key that is missing from `kept` reads as undefined, which equals no value that was
        // sent, not even null, so a dropped field is found.
        if (sent.isObject() && kept.isObject()) {
            const QJsonObject s = sent.toObject(), k = kept.toObject();
            for (auto it = s.begin(); it != s.end(); ++it)
                if (!holds(it.value(), k.value(it.key()))) return false;
            return true;
        }
        // Arrays are matched by position and must be of equal length: ["Mint", "Lemon"] is not
        // held by ["Lemon", "Mint"], nor by a list with a third entry. Only objects may grow on
        // the server.
        if (sent.isArray() && kept.isArray()) {
            const QJsonArray s = sent.toArray(), k = kept.toArray();
            if (s.size() != k.size()) return false;
            for (qsizetype i = 0; i < s.size(); ++i)
                if (!holds(s.at(i), k.at(i))) return false;
            return true;
        }
        // Plain values must match exactly, and so must the kind: a reference sent as a bare id
        // string is not held by an object filled in for it. Dates are compared as text, so a date
        // rewritten in another format counts as a change.
        return sent == kept;
    }

    // One call with any verb; the HTTP status and the answer's body.
    std::pair<int, QJsonObject> send(const QByteArray& verb, const QString& path, const QJsonObject& body = {}) {
        // Used where the verb, the status or a top-level key of the answer matters: refusals (400,
        // 404), and the "business" and "businessSettings" keys, which do not sit under "data".
        return test::jsonSend(m_net, m_base, m_token, verb, path, body);
    }

    // The product's stock as the product list shows it.
    double stockOf(const QString& product) {
        // Scans the first page of up to 100 products, so a product that is looked up here has to
        // be on that page. It is asked anew each time, which lets a check call it before and after
        // a save.
        for (const QJsonValue& p :
             data(QStringLiteral("product/search/v2?pageNo=0&limit=100")).value(QLatin1String("docs")).toArray())
            if (p.toObject().value(QLatin1String("_id")).toString() == product)
                return p.toObject().value(QLatin1String("inStock")).toDouble();
        // Not-a-number rather than 0, so that a product missing from the list is not taken for one
        // that is sold out.
        return qQNaN();
    }
    // Adds up the cash accounts as the account list shows them for one location. The same account
    // can carry a different balance at each location, so the location belongs in the query; a
    // location without a cash account sums to 0.
    double cashBalance(const QString& location) {
        double sum = 0;
        for (const QJsonValue& a :
             data(QStringLiteral("accounts/search/v2?location=") + location).value(QLatin1String("docs")).toArray())
            if (a.toObject().value(QLatin1String("type")).toString() == QLatin1String("Cash-in-hand"))
                sum += a.toObject().value(QLatin1String("balance")).toDouble();
        return sum;
    }

private Q_SLOTS:
    void initTestCase() {
        // The program is looked for beside the test's own binary, so the working directory does
        // not matter. No fixed port is given: the address actually in use is read from the output
        // below, which lets several runs share a machine.
        m_standin.start(QCoreApplication::applicationDirPath() + QStringLiteral("/standin/kemora_standin"),
                        {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY(m_standin.waitForReadyRead(10000));
        // trimmed() takes off the line ending. Left in, it would become part of m_base and spoil
        // each URL made from it.
        const QString line = QString::fromUtf8(m_standin.readLine()).trimmed();
        // Section -1 is the last of the space-separated words, so the line may begin with any
        // wording as long as the address comes last.
        m_base = line.section(QLatin1Char(' '), -1);
        // Guards the parsing above: if the line is something else, such as an error text, it is
        // shown in the failure instead of turning into calls to a meaningless address.
        QVERIFY2(m_base.startsWith(QLatin1String("http://127.0.0.1:")), qPrintable(line));
        // The administrator signs in with the demo code.
        call(QStringLiteral("auth/otp/get/919000000001"));
        // The same path is asked twice: first without a body, to ask for the code, then with the
        // code as the body. The token is taken from the second answer.
        const QJsonObject code{{"password", "123456"}};
        m_token = call(QStringLiteral("auth/otp/get/919000000001"), &code).value(QLatin1String("token")).toString();
        QVERIFY(!m_token.isEmpty());
    }
    // Runs after the last check, whether or not the checks passed. The wait after kill() lets the
    // process end before the QProcess member is destroyed, since destroying one that still runs
    // gives a warning.
    void cleanupTestCase() {
        m_standin.kill();
        m_standin.waitForFinished(5000);
    }
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
    }

    // Comes first because it counts the seeded sales themselves; any sale left over from another
    // check would change 8, 6 and 14.
    void salesListPerLocation() {
        QSet<QString> seen;
        // Six per location, and at the main store the two sales that invoice the seeded job sheets.
        for (const auto& [location, count] :
             {std::pair{QStringLiteral("l-kochi"), 8}, std::pair{QStringLiteral("l-calicut"), 6}}) {
            // The limit of 25 is above either count, so the number of documents on the page and
            // "totalDocs" have to agree. A mismatch would mean that the paging counts something
            // other than what it lists.
            const QJsonObject page = data(QStringLiteral("sale?type=Sales&pageNo=0&limit=25&location=") + location);
            const QJsonArray docs = page.value(QLatin1String("docs")).toArray();
            QCOMPARE(docs.size(), count);
            QCOMPARE(page.value(QLatin1String("totalDocs")).toInt(), count);
            // Declared inside the location loop, so it starts invalid for each list: the order is
            // checked within one location and not across the two.
            QDateTime previous;
            for (const QJsonValue& doc : docs) {
                // fromJson reports missing or wrong values through `issues` while it still returns
                // a record, so the list has to be checked separately. value(0) gives an empty
                // entry when there are no issues, so the message can be built either way.
                QList<RecordIssue> issues;
                const SaleModel sale = SaleModel::fromJson(doc.toObject(), &issues);
                QVERIFY2(issues.isEmpty(),
                         qPrintable(issues.value(0).path + QLatin1Char(' ') + issues.value(0).problem));
                QCOMPARE(sale.location.value_or(QString()), location);
                QVERIFY(sale.customer && !sale.customer->name.value_or(QString()).isEmpty());
                // QVERIFY returns from the function when it fails, so the date is known to be
                // there when it is dereferenced in the next lines. Keep this check ahead of them.
                QVERIFY(sale.saleDate && sale.finalTotal.value_or(0) > 0);
                // The comparison is strict, so two sales of one location with the same moment
                // would fail as well.
                if (previous.isValid()) QVERIFY(*sale.saleDate < previous);  // newest first
                previous = *sale.saleDate;
                // Ids from both locations go into one set. Since 8 + 6 = 14, the size checked
                // after the loop also shows that no sale is listed at both places; a shared one
                // would make it 13.
                seen.insert(sale.id.value_or(QString()));
            }
        }
        QCOMPARE(seen.size(), 14);  // the README's dozen and the two repair bills
        // Each seeded job sheet's invoice is one of them.
        for (const QJsonValue& v :
             data(QStringLiteral("repair/jobsheet?pageNo=0&limit=50")).value(QLatin1String("docs")).toArray()) {
            // Empty for a job sheet that has no invoice, since the missing object and key read as
            // an empty string. The two checks below are separate for that reason: a sheet flagged
            // as invoiced must point at a listed sale, and a sheet with an invoice must be named
            // by that sale in turn.
            const QString invoice =
                v.toObject().value(QLatin1String("invoice")).toObject().value(QLatin1String("_id")).toString();
            if (v.toObject().value(QLatin1String("isInvoiced")).toBool())
                QVERIFY2(seen.contains(invoice), qPrintable(invoice));
            if (!invoice.isEmpty())
                QCOMPARE(data(QStringLiteral("sale/detail?id=") + invoice).value(QLatin1String("jobSheetId")),
                         v.toObject().value("_id"));
        }
        // Paging, from page 0: the second page of five.
        const QJsonObject second = data(QStringLiteral("sale?type=Sales&pageNo=1&limit=5&location=l-kochi"));
        // Eight sales at five a page: page 1 holds the remaining 3, and 8 / 5 rounded up makes 2
        // pages. An implementation that counts pages from 1 would answer five here.
        QCOMPARE(second.value(QLatin1String("docs")).toArray().size(), 3);
        QCOMPARE(second.value(QLatin1String("totalPages")).toInt(), 2);
    }

    // The projects: paged from 0, narrowed by status, priority and a search in the name; a deletion
    // takes one out; a child group holds its parent whole.
    void projectsNarrowedAndDeleted() {
        // Returns the names in the server's order, and the comparisons below are of whole lists,
        // so an extra project, a missing one or another order fails alike. `query` is appended as
        // it stands and has to begin with "&".
        auto names = [this](const QString& query) {
            QStringList out;
            for (const QJsonValue& d :
                 data(QStringLiteral("project?limit=25&pageNo=0") + query).value(QLatin1String("docs")).toArray())
                out << d.toObject().value(QLatin1String("name")).toString();
            return out;
        };
        QCOMPARE(names("&status=Processing"), QStringList({"Showroom Renovation", "Signage Refresh"}));
        QCOMPARE(names("&status=Pending&priority=Normal"), QStringList({"Online Store Launch"}));
        QCOMPARE(names("&search=store"), QStringList({"Online Store Launch"}));
        // The list is read before and after the deletion, and the second deletion of the same id
        // gives 404. Together they show that the project is really gone and that deleting an
        // unknown id is not passed off as a success.
        QCOMPARE(send("DELETE", QStringLiteral("project/delete/pr-signage")).first, 200);
        QCOMPARE(names("&status=Processing"), QStringList({"Showroom Renovation"}));
        QCOMPARE(send("DELETE", QStringLiteral("project/delete/pr-signage")).first, 404);
        // The null "_id" is sent along as for a new group, and the parent goes as a bare id. The
        // answer has to carry the parent as an object with its name, which is what the check below
        // reads. The key is spelled "parant" both ways; another spelling would not be found.
        const QJsonObject added =
            send("POST", QStringLiteral("project/group"),
                 QJsonObject{{"_id", QJsonValue()}, {"name", "Kiosk Sub"}, {"isChild", true}, {"parant", "pg-1"}})
                .second.value(QLatin1String("data"))
                .toObject();
        QCOMPARE(added.value(QLatin1String("parant")).toObject().value(QLatin1String("name")).toString(),
                 QStringLiteral("Interiors"));
    }

    // A project's report: the expense purchases that split an amount over it and, for the first
    // project, a sale, a receipt and a payment, with the account-wise totals of those entries.
    void projectReport() {
        // Rests on a project that projectsNarrowedAndDeleted leaves alone; that check deletes
        // "pr-signage" for good.
        const QJsonObject report = data(QStringLiteral("project/report/pr-showroom"));
        QStringList kinds;
        for (const QJsonValue& e : report.value(QLatin1String("aioData")).toArray()) {
            const QJsonObject entry = e.toObject();
            kinds << entry.value(QLatin1String("refType")).toString();
            // Each entry in the report must belong to the project asked for, judged by its first
            // project line. An entry with no lines fails too: first() of an empty array is
            // undefined, which reads as an empty id.
            QCOMPARE(entry.value(QLatin1String("projectLines"))
                         .toArray()
                         .first()
                         .toObject()
                         .value(QLatin1String("projectId"))
                         .toString(),
                     QStringLiteral("pr-showroom"));
        }
        // The kinds are the report's own "refType" values. A sale is "sales" here but "sale" in
        // the day book's "type", so the two cannot be swapped.
        QVERIFY2(kinds.contains("purchase") && kinds.contains("sales") && kinds.contains("receipt") &&
                     kinds.contains("payment"),
                 qPrintable(kinds.join(',')));
        QVERIFY(!report.value(QLatin1String("accountWiseSummary")).toArray().isEmpty());
        // A project nobody has booked to gives an empty list of entries. The next two lines hold
        // the refusals: an unknown id is 404 and a project with an empty name is 400.
        QVERIFY(data(QStringLiteral("project/report/pr-fitout")).value(QLatin1String("aioData")).toArray().isEmpty());
        QCOMPARE(send("GET", QStringLiteral("project/detail/nothing")).first, 404);
        QCOMPARE(send("POST", QStringLiteral("project"), QJsonObject{{"name", ""}}).first, 400);
    }

    // The task board: stages with their tasks in order, read as the board reads them; the two live
    // events move a task within and across stages; a created task is last in its stage and first of
    // the task pages.
    void taskBoardPaths() {
        // Returns the ids of the tasks in the stage at that position, in board order. It reads the
        // board again on each call, so a comparison after an event shows what the server kept. A
        // position past the last stage gives an empty list.
        auto stageTitles = [this](int stage) {
            const QJsonArray stages = call(QStringLiteral("task/stage/get/all")).value(QLatin1String("data")).toArray();
            QStringList out;
            for (const QJsonValue& t : stages.at(stage).toObject().value(QLatin1String("taskLines")).toArray())
                out << t.toObject().value(QLatin1String("_id")).toString();
            return out;
        };
        const QJsonArray stages = call(QStringLiteral("task/stage/get/all")).value(QLatin1String("data")).toArray();
        QCOMPARE(stages.size(), 4);
        for (const QJsonValue& v : stages) {
            QList<RecordIssue> issues;
            // Parsed for its issues alone; the record itself is not used.
            TaskStageModel::fromJson(v.toObject(), &issues);
            QVERIFY2(issues.isEmpty(), qPrintable(issues.value(0).path + QLatin1Char(' ') + issues.value(0).problem));
        }
        QCOMPARE(stageTitles(0), (QStringList{"tk-1", "tk-2", "tk-3"}));
        // The event is posted straight to the path under "live/" to which the socket server
        // forwards, so no socket is needed here. Taking "tk-3" from index 2 and putting it at 0
        // turns tk-1, tk-2, tk-3 into tk-3, tk-1, tk-2.
        QCOMPARE(send("POST", QStringLiteral("live/onTaskStageItemIndexUpdated"),
                      QJsonObject{{"parentStageId", "ts-todo"}, {"itemId", "tk-3"}, {"oldIndex", 2}, {"newIndex", 0}})
                     .first,
                 200);
        QCOMPARE(stageTitles(0), (QStringList{"tk-3", "tk-1", "tk-2"}));
        // This event carries no position, so the task is expected at the end of the stage it moves
        // to. The old stage closes up: tk-1, tk-2.
        QVERIFY(send("POST", QStringLiteral("live/onTaskStageItemParentUpdated"),
                     QJsonObject{{"itemId", "tk-3"}, {"oldStageId", "ts-todo"}, {"newStageId", "ts-done"}})
                    .second.value("data")
                    .toBool());
        QCOMPARE(stageTitles(0), (QStringList{"tk-1", "tk-2"}));
        QCOMPARE(stageTitles(3).last(), QStringLiteral("tk-3"));
        // The stage is given as an object with its id alone. The new task is then looked for in
        // three places: last in its stage, first on the first page of all tasks, and by its own
        // id.
        const QJsonObject made =
            send("POST", QStringLiteral("task/create"),
                 QJsonObject{{"title", "Count the till"}, {"parentStage", QJsonObject{{"_id", "ts-review"}}}})
                .second.value(QLatin1String("data"))
                .toObject();
        const QString id = made.value(QLatin1String("_id")).toString();
        QVERIFY(!id.isEmpty());
        QCOMPARE(stageTitles(2).last(), id);
        QCOMPARE(data(QStringLiteral("task/get/all?pageNo=0&limit=25"))
                     .value(QLatin1String("docs"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("_id")
                     .toString(),
                 id);
        QCOMPARE(data(QStringLiteral("task/get/") + id).value(QLatin1String("title")).toString(),
                 QStringLiteral("Count the till"));
        // A task with an empty title is refused, as a project with an empty name is.
        QCOMPARE(send("POST", QStringLiteral("task/create"), QJsonObject{{"title", ""}}).first, 400);
    }

    // The live channel as the demo runs it (the real socket.io server forwarding to the stand-in):
    // a lead reordered inside its stage through the channel stays so, and an order saved by REST is
    // announced to the clients on the channel as the service announces it.
    void liveChannelCarriesLeadsAndOrders() {
        test::PeerServer peer({QStringLiteral("--forward=%1/live/").arg(m_base)});
        if (!peer.start()) QFAIL(qPrintable(peer.error()));
        socketio::SocketIoOptions options;
        options.url = peer.url();
        // The token travels in the handshake's query, with the "Bearer " prefix in its value, and
        // not in a header as in the REST calls.
        options.query = {{QStringLiteral("token"), QStringLiteral("Bearer ") + m_token}};
        socketio::SocketIoClient client(options);
        QList<QJsonObject> announced;
        // Connected before connectToServer(), so no announcement can arrive unheard. Just the
        // first argument of "onDocumentUpdated" is kept; it holds the collection, the type and the
        // document.
        connect(&client, &socketio::SocketIoClient::eventReceived, this,
                [&](const QString& event, const QJsonArray& args, qint64) {
                    if (event == QLatin1String("onDocumentUpdated")) announced << args.at(0).toObject();
                });
        // Connecting is asynchronous. The QTRY macros here keep the event loop running while they
        // wait, and without that neither the connection nor any event would be processed.
        client.connectToServer();
        QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 10000);

        // A stage of the first pipeline with at least three leads: its last one moved to the front.
        const QString pipeline = call(QStringLiteral("crm/pipeline/get"))
                                     .value(QLatin1String("data"))
                                     .toArray()
                                     .at(0)
                                     .toObject()
                                     .value("_id")
                                     .toString();
        // The leads of one stage in board order, read again over REST. The expected order is
        // worked out in this function and compared with what is read, so an acknowledgement alone
        // does not pass for a change.
        const auto leads = [&](const QString& stage) {
            QStringList out;
            for (const QJsonValue& v : call(QStringLiteral("crm/pipeline/stages/get?parent=") + pipeline)
                                           .value(QLatin1String("data"))
                                           .toArray())
                if (v.toObject().value("_id").toString() == stage)
                    for (const QJsonValue& l : v.toObject().value(QLatin1String("stageItemLines")).toArray())
                        out << l.toObject().value("_id").toString();
            return out;
        };
        // Takes the first stage with two or more leads; the isEmpty() test keeps later ones from
        // replacing it. Two are enough for the moves below: [a, b] becomes [b, a] and then [a, b]
        // again.
        QString stage;
        for (const QJsonValue& v :
             call(QStringLiteral("crm/pipeline/stages/get?parent=") + pipeline).value(QLatin1String("data")).toArray())
            if (stage.isEmpty() && v.toObject().value(QLatin1String("stageItemLines")).toArray().size() >= 2)
                stage = v.toObject().value("_id").toString();
        QVERIFY2(!stage.isEmpty(), "no stage with two leads");
        const QStringList before = leads(stage);
        // An optional tells "no answer yet" from an answer, even an empty or a false one. It has
        // to be reset before each emit, or the wait would be satisfied by the answer to the move
        // before.
        std::optional<QJsonArray> ack;
        // The last lead goes to the front, so "oldIndex" is the size less one: with three leads 2
        // becomes 0. The expected list does the same by taking the last entry and prepending it.
        client.emitWithAck(QStringLiteral("onStageItemIndexUpdated"),
                           {QJsonObject{{"id", before.last()}, {"oldIndex", int(before.size()) - 1}, {"newIndex", 0}}},
                           [&](const QJsonArray& args) { ack = args; });
        QTRY_VERIFY_WITH_TIMEOUT(ack.has_value(), 10000);
        QCOMPARE(ack->at(0).toBool(), true);
        QStringList after = before;
        after.prepend(after.takeLast());
        QCOMPARE(leads(stage), after);
        // One place down (the gap after the next lead), and a lead that is not where the move says: refused.
        ack.reset();
        // "newIndex" counts gaps in the list as it is before the lead is taken out. Moving the
        // first lead below the second is therefore 2, and once the lead is out, gap 2 becomes
        // position 1. The expected list shows this as a swap of the first two.
        client.emitWithAck(QStringLiteral("onStageItemIndexUpdated"),
                           {QJsonObject{{"id", after.at(0)}, {"oldIndex", 0}, {"newIndex", 2}}},
                           [&](const QJsonArray& args) { ack = args; });
        QTRY_VERIFY_WITH_TIMEOUT(ack.has_value(), 10000);
        after.swapItemsAt(0, 1);
        QCOMPARE(leads(stage), after);
        ack.reset();
        // The lead is at 0 but the move says 1, as when a client works from an old picture of the
        // board. The answer comes all the same, with false in it, and the order stays as it was.
        client.emitWithAck(QStringLiteral("onStageItemIndexUpdated"),
                           {QJsonObject{{"id", after.at(0)}, {"oldIndex", 1}, {"newIndex", 0}}},
                           [&](const QJsonArray& args) { ack = args; });
        QTRY_VERIFY_WITH_TIMEOUT(ack.has_value(), 10000);
        QCOMPARE(ack->at(0).toBool(), false);
        QCOMPARE(leads(stage), after);

        // An order saved, then changed: announced "new", then "update", with the order kept.
        const auto [status, saved] = send("POST", QStringLiteral("order"),
                                          QJsonObject{{"orderType", "Take Away"},
                                                      {"status", "Pending With Kitchen"},
                                                      {"finalTotal", 240},
                                                      {"itemLines", QJsonArray{}}});
        QCOMPARE(status, 200);
        // The order as the server kept it, with its id and number. It is changed and sent back
        // whole below, so the edit names the order by the "_id" it already carries.
        QJsonObject order = saved.value(QLatin1String("data")).toObject();
        // The REST answer and the announcement travel separately, so the announcement has to be
        // waited for. A count of exactly 1 also shows that the moves of leads above were not
        // announced as documents.
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 10000);
        QCOMPARE(announced.at(0).value("collection").toString(), QStringLiteral("orders"));
        QCOMPARE(announced.at(0).value("type").toString(), QStringLiteral("new"));
        QCOMPARE(announced.at(0).value("doc").toObject().value("_id"), order.value("_id"));
        QList<RecordIssue> issues;
        // The announced document has to read as an order record with the same number, which shows
        // that the whole order is sent along and not just its id.
        QCOMPARE(OrderModel::fromJson(announced.at(0).value("doc").toObject(), &issues).orderNo,
                 order.value("orderNo").toString());
        order.insert("status", "Preparing");
        QCOMPARE(send("PATCH", QStringLiteral("order"), order).first, 200);
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 2, 10000);
        // The second announcement is of type "update" and carries the new status, so a client can
        // redraw from it without asking again.
        QCOMPARE(announced.at(1).value("type").toString(), QStringLiteral("update"));
        QCOMPARE(announced.at(1).value("doc").toObject().value("status").toString(), QStringLiteral("Preparing"));
        client.close();
    }

    // Every kind of document the program saves: kept with an id and number, found in its list by a
    // column filter and in the order asked, read back, edited and deleted. "{id}" and "{number}"
    // stand for what the save answered; a kind with no read of its own is read through its list. A
    // kind the program never creates (locations, kitchen tickets: the server makes them) has no save
    // path: the row's document is the demo's own, named by its "_id".
    void documentKinds_data() {
        // An empty column switches a step off in documentKinds: no save path means the row's own
        // document is used, no number field means no number is expected, no read path means
        // reading through the list, and an empty verb skips the edit or the deletion.
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<QJsonObject>("saved");
        // The key under which this kind keeps its number; it differs by kind, such as "invoiceNo",
        // "voucherNo", "uId" or "projectId".
        QTest::addColumn<QString>("numberField");
        QTest::addColumn<QString>("listPath");  // narrowed to the saved one by a filter, sorted
        QTest::addColumn<QString>("readPath");
        // The verb and the path go together. Some kinds have the id in the path through "{id}";
        // others have a bare path and find the document by the "_id" in the body.
        QTest::addColumn<QByteArray>("editVerb");
        QTest::addColumn<QString>("editPath");
        QTest::addColumn<QByteArray>("deleteVerb");
        QTest::addColumn<QString>("deletePath");
        // Two packs at 120 make the 240 that the sales rows give as "finalTotal". The line is
        // shared by the sale, return, draft, order and quotation rows, so changing it means
        // changing their totals too.
        const QJsonArray saleLines{QJsonObject{{"product", QJsonObject{{"_id", "p-tea"}, {"name", "Masala Tea 250g"}}},
                                               {"quantity", 2},
                                               {"unit_price_inc_tax", 120}}};
        const QJsonObject customer{{"_id", "c-1"}, {"name", "Anil Kumar"}};
        const QJsonObject supplier{{"_id", "sup-1"}, {"name", "Malabar Traders"}};
        // Five at 480 make the 2400 of the purchase rows. A purchase line counts in "qty" where a
        // sale line has "quantity".
        const QJsonArray purchaseLines{
            QJsonObject{{"product", QJsonObject{{"_id", "p-rice"}, {"name", "Basmati Rice 5kg"}}},
                        {"qty", 5},
                        {"unit_price_inc_tax", 480}}};
        // The list is narrowed to the number the save answered and is sorted by "totalAmount", a
        // sort key that differs from the "finalTotal" the document is sent with. Deletion has a
        // bare path, so the "_id" in the body picks the sale. It must really go, as later checks
        // count the sales of this location.
        QTest::newRow("sale")
            << "sale" << QJsonObject{{"location", "l-kochi"},  {"saleType", "Sales"}, {"customer", customer},
                                     {"itemLines", saleLines}, {"finalTotal", 240},   {"amoundPaid", 240}}
            << "invoiceNo"
            << "sale?type=Sales&location=l-kochi&filter=invoiceNo:Equals:{number}&sort=totalAmount:descending"
            << "sale/detail?id={id}" << QByteArray("PATCH") << "sale" << QByteArray("DELETE") << "sale";
        // The filter text is in lower case while the customer's name is not, so the filter has to
        // ignore case. It is not narrowed by number, so other returns may be listed as well. The
        // original sale is sent as a part and comes back whole.
        QTest::newRow("sale return")
            << "sale/return" << QJsonObject{{"location", "l-kochi"},
                                            {"saleType", "Return"},
                                            {"isSaleReturn", true},
                                            {"ogSaleId", QJsonObject{{"_id", "s-12"}, {"invoiceNo", "INV-1012"}}},
                                            {"customer", customer},
                                            {"itemLines", saleLines},
                                            {"finalTotal", 240}}
            << "invoiceNo"
            << "sale?type=Return&filter=customer:Contains:anil&sort=invoiceNo:ascending"
            << "sale/detail?id={id}" << QByteArray("PATCH") << "sale/return" << QByteArray("DELETE") << "sale/return";
        // Found through "search" and not through a column filter. Drafts have no edit here, so the
        // row goes from reading straight to deletion.
        QTest::newRow("draft") << "draft/sale"
                               << QJsonObject{{"location", "l-kochi"},
                                              {"customer", customer},
                                              {"itemLines", saleLines},
                                              {"finalTotal", 240}}
                               << "invoiceNo"
                               << "draft/sale?location=l-kochi&search={number}&sort=finalTotal:ascending"
                               << "" << QByteArray() << "" << QByteArray("DELETE") << "draft/sale";
        // No number, no read of its own and no deletion: the pipeline is found and checked through
        // the list of active ones, and it stays on the server after the row.
        QTest::newRow("crm pipeline")
            << "crm/pipeline/create"
            << QJsonObject{{"name", "Rentals"}, {"singularName", "Rental"}, {"icon", "coins"}, {"isActive", true}} << ""
            << "crm/pipeline/get?isActive=true"
            << "" << QByteArray("PATCH") << "crm/pipeline/update" << QByteArray() << "";
        // Uses the "Starts with" kind of filter, whose name contains a space. The edit goes by the
        // id in the body, the deletion by the id in the path.
        QTest::newRow("purchase") << "purchase"
                                  << QJsonObject{{"location", "l-kochi"},
                                                 {"supplier", supplier},
                                                 {"itemLines", purchaseLines},
                                                 {"finalTotal", 2400},
                                                 {"purchaseDate", "2026-12-18T10:00:00.000Z"}}
                                  << "voucherNo"
                                  << "purchase/search?type=Purchase&pageNo=0&limit=25&filter=voucherNo:Starts "
                                     "with:{number}&sort=date:descending"
                                  << "purchase/single?id={id}" << QByteArray("PATCH") << "purchase"
                                  << QByteArray("DELETE") << "purchase/{id}";
        // "ogPurchaseId" is a bare id and has to come back as one, since holds() compares plain
        // values exactly. The sale return above sends its original as an object instead.
        QTest::newRow("purchase return")
            << "purchase/return"
            << QJsonObject{{"location", "l-kochi"},
                           {"supplier", supplier},
                           {"itemLines", purchaseLines},
                           {"finalTotal", 2400},
                           {"ogPurchaseId", "pl-1"}}
            << "voucherNo"
            << "purchase/"
               "search?type=Return&pageNo=0&limit=25&filter=voucherNo:Equals:{number}&sort=totalAmount:ascending"
            << "purchase/single?id={id}" << QByteArray("PATCH") << "purchase/return" << QByteArray("DELETE")
            << "purchase/return";
        // The product is sent by its id alone, and the check accepts the whole product in its
        // place. The supplier is narrowed with the "Search" kind, again in lower case.
        QTest::newRow("expense purchase")
            << "expense-purchase"
            << QJsonObject{{"location", "l-kochi"},
                           {"supplier", QJsonObject{{"_id", "ac-deepa"}, {"name", "Deepa Stores"}}},
                           {"itemLines",
                            QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-exp-paper"}}}, {"qty", 2}}}},
                           {"finalTotal", 590},
                           {"purchaseDate", "2026-12-18T08:00:00.000Z"}}
            << "voucherNo"
            << "expense-purchase/"
               "search?type=Purchase&pageNo=0&limit=25&filter=supplier:Search:deepa&sort=date:descending"
            << "expense-purchase/single?id={id}" << QByteArray("PATCH") << "expense-purchase" << QByteArray("DELETE")
            << "expense-purchase/{id}";
        // Stays on the server, as the row has no deletion. The list of groups is a plain one
        // without paging or narrowing.
        QTest::newRow("project group") << "project/group"
                                       << QJsonObject{{"name", "Kiosks"},
                                                      {"description", "Mall kiosks"},
                                                      {"isChild", true}}
                                       << ""
                                       << "project/group"
                                       << "" << QByteArray("PATCH") << "project/group" << QByteArray() << "";
        // Numbered under "projectId", which is separate from "_id". The search text is just the
        // first word of the name.
        QTest::newRow("project") << "project"
                                 << QJsonObject{{"name", "Kiosk Front"},
                                                {"status", "Pending"},
                                                {"priority", "Low"},
                                                {"agreedFee", 5000}}
                                 << "projectId"
                                 << "project?limit=25&pageNo=0&search=Kiosk"
                                 << "project/detail/{id}" << QByteArray("PATCH") << "project" << QByteArray("DELETE")
                                 << "project/delete/{id}";
        QTest::newRow("project stage") << "project/stage/create"
                                       << QJsonObject{{"name", "Snagging"}, {"description", "Last fixes"}} << ""
                                       << "project/stage/get/all"
                                       << "" << QByteArray("PATCH") << "project/stage/update/{id}" << QByteArray()
                                       << "";
        // The deepest document of the table: an array of objects that hold a reference, a number
        // and an empty array. Each level is compared, so a stage line that lost its percentage or
        // its "tasks" would be found.
        QTest::newRow("project stage group")
            << "project/stage-group/create"
            << QJsonObject{{"name", "Kiosk Job"},
                           {"stageLines",
                            QJsonArray{QJsonObject{{"stage", QJsonObject{{"_id", "ps-build"}, {"name", "Build"}}},
                                                   {"percentage", 100},
                                                   {"tasks", QJsonArray{}}}}}}
            << ""
            << "project/stage-group/get/all"
            << "" << QByteArray("PATCH") << "project/stage-group/update/{id}" << QByteArray() << "";
        // The list asks for orders that are neither paid nor completed, though the saved order has
        // neither key. A missing flag therefore has to count as false on the server. The row has
        // no deletion, so the order remains.
        QTest::newRow("order") << "order"
                               << QJsonObject{{"orderType", "Take Away"},
                                              {"customer", customer},
                                              {"itemLines", saleLines},
                                              {"finalTotal", 240}}
                               << "orderNo"
                               << "order?type=Take "
                                  "Away&isPaid=false&isCompleted=false&pageNo=0&limit=50&filter=orderNo:Equals:{number}"
                                  "&sort=date:descending"
                               << "" << QByteArray("PATCH") << "order" << QByteArray() << "";
        // The date is sent without a zone and has to come back as the same text; a server that
        // turned it into UTC would fail here.
        QTest::newRow("quotation")
            << "quotation/create"
            << QJsonObject{{"location", "l-kochi"},
                           {"customer", customer},
                           {"itemLines", saleLines},
                           {"finalTotal", 240},
                           {"date", "2026-12-18T09:00:00"}}
            << "voucherNo"
            << "quotation/get/"
               "all?location=l-kochi&pageNo=0&limit=25&filter=voucherNo:Equals:{number}&sort=totalAmount:descending"
            << "" << QByteArray("PATCH") << "quotation/update/{id}" << QByteArray("DELETE") << "quotation/delete/{id}";
        // The filter looks inside the customer object: "customer" is compared by the name it
        // contains.
        QTest::newRow("booking") << "booking/create"
                                 << QJsonObject{{"location", "l-kochi"},
                                                {"customer", customer},
                                                {"status", "Requested"},
                                                {"itemLines",
                                                 QJsonArray{QJsonObject{{"item", QJsonObject{{"_id", "p-tea"}}},
                                                                        {"quantity", 1}}}},
                                                {"bookingDate", "2026-12-24T10:00:00.000"}}
                                 << "bookingId"
                                 << "booking/get/all?filter=customer:Contains:anil&sort=bookingDate:descending"
                                 << "" << QByteArray("PATCH") << "booking/update/{id}" << QByteArray() << "";
        // Saved and edited at "payment" but deleted at "receipt", with the id in the body. The row
        // thus shows that this deletion finds a voucher by its id, whichever of the two kinds it
        // is.
        QTest::newRow("payment voucher")
            << "payment"
            << QJsonObject{{"location", "l-kochi"},
                           {"date", "2026-12-18T04:30:00.000Z"},
                           {"description", "Rent"},
                           {"finalTotal", 500},
                           {"transactionLines",
                            QJsonArray{QJsonObject{{"type", "payment"},
                                                   {"amount", 500},
                                                   {"name", "Cash"},
                                                   {"from", QJsonObject{{"_id", "a-cash"}, {"name", "Cash"}}},
                                                   {"to", QJsonObject{{"_id", "ac-rent"}, {"name", "Shop Rent"}}}}}}}
            << "voucherNo"
            << "payment/"
               "search?voucherType=payment&location=l-kochi&filter=voucherNo:Equals:{number}&sort=date:descending"
            << "payment/detail/{id}" << QByteArray("PATCH") << "payment" << QByteArray("DELETE") << "receipt";
        QTest::newRow("category") << "category"
                                  << QJsonObject{{"name", "Snacks"}, {"description", "Chips and biscuits"}} << "uId"
                                  << "category"
                                  << "category/{id}" << QByteArray("PATCH") << "category" << QByteArray("DELETE")
                                  << "category";
        // The check lines are plain strings in a set order, and the order has to survive.
        QTest::newRow("repair check list") << "repair/checklist/create"
                                           << QJsonObject{{"name", "Tablet intake"},
                                                          {"checkLines", QJsonArray{"Glass", "Port"}},
                                                          {"qualityCheckLines", QJsonArray{"Boots"}}}
                                           << ""
                                           << "repair/checklist/get/all"
                                           << "" << QByteArray("PATCH") << "repair/checklist/update/{id}"
                                           << QByteArray("DELETE") << "repair/checklist/delete/{id}";
        QTest::newRow("repair complaint")
            << "repair/suggestion/create" << QJsonObject{{"type", "complaints"}, {"title", "Cracked back"}} << ""
            << "repair/suggestion/get/all?type=complaints"
            << "" << QByteArray("PATCH") << "repair/suggestion/update/{id}" << QByteArray("DELETE")
            << "repair/suggestion/delete/{id}";
        // The template text begins with a space and must keep it, since strings are compared
        // exactly; a server that trimmed its input would fail this row.
        QTest::newRow("repair status") << "repair/status/create"
                                       << QJsonObject{{"name", "Waiting for parts"},
                                                      {"color", "f01cff"},
                                                      {"sortOrder", 5},
                                                      {"type", "On Hold"},
                                                      {"isCompleted", false},
                                                      {"whatsappTemplateLocal", " $customerName"}}
                                       << ""
                                       << "repair/status/get/all"
                                       << "" << QByteArray("PATCH") << "repair/status/update/{id}"
                                       << QByteArray("DELETE") << "repair/status/delete/{id}";
        // The list is asked for one device, so the accessory is found only if the server looks
        // through the "devices" references of each one.
        QTest::newRow("repair accessory")
            << "repair/accessories/create"
            << QJsonObject{{"name", "Stylus"},
                           {"isSnRequired", true},
                           {"isActive", true},
                           {"devices", QJsonArray{QJsonObject{{"_id", "rd-1"}, {"name", "Smartphone"}}}}}
            << ""
            << "repair/accessories/get/all?device=rd-1"
            << "" << QByteArray("PATCH") << "repair/accessories/update/{id}" << QByteArray("DELETE")
            << "repair/accessories/delete/{id}";
        QTest::newRow("price group") << "inventory/price-groups/create"
                                     << QJsonObject{{"title", "Festival"}, {"isActive", true}} << ""
                                     << "inventory/price-groups/get/all"
                                     << "" << QByteArray("PATCH") << "inventory/price-groups/update/{id}"
                                     << QByteArray("DELETE") << "inventory/price-groups/delete/{id}";
        // The filter compares a number: the 750 in the query is text, and the kept balance is
        // numeric. The register stays open at the branch after the row, as there is no deletion.
        QTest::newRow("day register")
            << "dayRegister/open" << QJsonObject{{"location", "l-calicut"}, {"openingBalance", 750}} << ""
            << "dayRegister?location=l-calicut&filter=openingBalance:Equals:750&sort=startDate:descending"
            << "" << QByteArray("PATCH") << "dayRegister" << QByteArray() << "";
        // "Equals" ignores case as well: the filter text is in lower case and contains a space.
        // The type goes by the same key in the query as in the document.
        QTest::newRow("account")
            << "accounts" << QJsonObject{{"name", "Kerala Spices"}, {"type", "sundry-debtors"}, {"openingBalance", 150}}
            << ""
            << "accounts/search/v2?pageNo=0&limit=25&type=sundry-debtors&filter=name:Equals:kerala "
               "spices&sort=name:ascending"
            << "" << QByteArray("PATCH") << "accounts" << QByteArray("DELETE") << "accounts";
        QTest::newRow("account group") << "accounts/group"
                                       << QJsonObject{{"name", "Fixed Assets"}, {"description", "Land and fittings"}}
                                       << ""
                                       << "accounts/group?search=fixed&sort=name:ascending"
                                       << "" << QByteArray("PATCH") << "accounts/group" << QByteArray() << "";
        QTest::newRow("cost category")
            << "cost-centre/category/create" << QJsonObject{{"name", "Marketing"}, {"isActive", true}} << ""
            << "cost-centre/category/get/all?pageNo=0&limit=10&filter=name:Starts with:mark&sort=name:descending"
            << "" << QByteArray("PATCH") << "cost-centre/category/update" << QByteArray() << "";
        // Narrowed by two things at once, the id of the parent category and a search in the name.
        // The parent is sent as an object, while the query gives just its id.
        QTest::newRow("cost centre")
            << "cost-centre/create"
            << QJsonObject{{"name", "Godown"}, {"parentCategory", QJsonObject{{"_id", "k-rent"}, {"name", "Rent"}}}}
            << ""
            << "cost-centre/get/all?pageNo=0&limit=10&parentCategory=k-rent&search=godown&sort=name:ascending"
            << "" << QByteArray("PATCH") << "cost-centre/update" << QByteArray() << "";
        // Sorted by the number of chairs, a numeric column, and narrowed to the location, so the
        // table must have kept the location it was sent with.
        QTest::newRow("table")
            << "table" << QJsonObject{{"name", "R9"}, {"chairs", 3}, {"shape", "Circle"}, {"location", "l-kochi"}} << ""
            << "table?location=l-kochi&filter=name:Equals:r9&sort=chairs:descending"
            << "" << QByteArray("PATCH") << "table" << QByteArray() << "";
        QTest::newRow("table group") << "table/group" << QJsonObject{{"name", "Rooftop"}, {"location", "l-kochi"}} << ""
                                     << "table/group?search=roof&sort=name:ascending"
                                     << "" << QByteArray("PATCH") << "table/group" << QByteArray() << "";
        // This user remains on the server. It is sent without "isServiceStaff", which keeps it out
        // of the servicers that repairsKeepTheirWorkflow compares with an exact list.
        QTest::newRow("user") << "user"
                              << QJsonObject{{"name", "Neha Varghese"},
                                             {"mailId", "neha@demotraders.in"},
                                             {"isLoginAllowed", true}}
                              << ""
                              << "user?search=neha&isLoginAllowed=true&sort=name:ascending"
                              << "" << QByteArray("PATCH") << "user" << QByteArray() << "";
        // "permissions" is an array of names and has to be kept as sent, entry by entry.
        QTest::newRow("role") << "user-role/create"
                              << QJsonObject{{"name", "Storekeeper"}, {"permissions", QJsonArray{"View Stock"}}} << ""
                              << "user-role/all?filter=name:Starts with:store&sort=name:descending"
                              << "" << QByteArray("PATCH") << "user-role/update" << QByteArray("DELETE")
                              << "user-role/delete/{id}";
        // The record the field belongs to is part of the save path, and the list asks for it with
        // "ref". The filter value contains a space; everything after the second colon is the
        // value.
        QTest::newRow("custom field")
            << "settings/custom-field/create/jobSheet" << QJsonObject{{"title", "Serial No"}, {"type", "text"}} << ""
            << "settings/custom-field/get?ref=jobSheet&filter=title:Equals:serial no&sort=title:ascending"
            << "" << QByteArray("PATCH") << "settings/custom-field/update/{id}" << QByteArray("DELETE")
            << "settings/custom-field/delete/{id}";
        // The deletion matters to templatesOfEveryKind, which wants nodes in each Invoice template
        // it is given, whereas this one is sent without any.
        QTest::newRow("template")
            << "design-studio/template/create"
            << QJsonObject{{"title", "Festive Bill"}, {"type", "Invoice"}, {"version", 1}, {"pageFormat", "A4"}} << ""
            << "design-studio/template/designs?private=1&type=Invoice&version=1&search=festive&sort=title:ascending"
            << "" << QByteArray("PATCH") << "design-studio/template/update" << QByteArray("DELETE")
            << "design-studio/template/{id}";
        // Found by its stock number in lower case, through the general search and within its
        // category. The category is sent as an object and queried by its id.
        QTest::newRow("product")
            << "product"
            << QJsonObject{{"name", "Cardamom 100g"},
                           {"sku", "SKU-3001"},
                           {"isStockManaged", true},
                           {"category", QJsonObject{{"_id", "cat-groceries"}, {"name", "Groceries"}}}}
            << ""
            << "product/search/v2?pageNo=0&limit=25&category=cat-groceries&search=sku-3001&sort=name:ascending"
            << "" << QByteArray("PATCH") << "product/{id}" << QByteArray("DELETE") << "product/{id}";
        // The product and batch used by the two stock rows that follow. The batch names its
        // location, since a product keeps separate batches at each place.
        const QJsonObject tea{{"_id", "p-tea"}, {"name", "Masala Tea 250g"}};
        const QJsonObject teaBatch{{"_id", "p-tea-line"}, {"location", "l-kochi"}};
        // One less on the shelf than in the books: 129 - 130 = -1, and -1 x 88.2 gives the -88.2
        // of the total. The negative total has to come back as sent.
        QTest::newRow("physical stock voucher")
            << "inventory/physical-stock-voucher/create"
            << QJsonObject{{"location", "l-kochi"},
                           {"narration", "Shelf count"},
                           {"finalTotal", -88.2},
                           {"adjustmentLines", QJsonArray{QJsonObject{{"product", tea},
                                                                      {"variation", teaBatch},
                                                                      {"physicalQuantity", 129},
                                                                      {"bookQuantity", 130},
                                                                      {"diffQuantity", -1},
                                                                      {"unitPurchaseCostExc", 88.2}}}}}
            << "voucherNo"
            << "inventory/physical-stock-voucher/get/"
               "all?pageNo=0&limit=25&location=l-kochi&filter=voucherNo:Equals:{number}&sort=date:descending"
            << "inventory/physical-stock-voucher/get/{id}" << QByteArray("PATCH")
            << "inventory/physical-stock-voucher/update/{id}" << QByteArray("DELETE")
            << "inventory/physical-stock-voucher/delete/{id}";
        // Two at 88.2 make 176.4. The voucher is looked for at "l-calicut", the generated
        // location, though its one line consumes at "l-kochi", so the list has to match a journal
        // by its other place as well.
        QTest::newRow("stock journal")
            << "inventory/stock-journal/create"
            << QJsonObject{{"consumedLocation", "l-kochi"},
                           {"generatedLocation", "l-calicut"},
                           {"narration", "Repack"},
                           {"itemLines", QJsonArray{QJsonObject{{"actionType", "Consumed"},
                                                                {"product", tea},
                                                                {"variation", teaBatch},
                                                                {"quantity", 2},
                                                                {"unitPrice", 88.2},
                                                                {"subTotal", 176.4}}}}}
            << "voucherNo"
            << "inventory/stock-journal/get/"
               "all?pageNo=0&limit=25&location=l-calicut&filter=voucherNo:Equals:{number}&sort=date:descending"
            << "inventory/stock-journal/get/{id}" << QByteArray("PATCH") << "inventory/stock-journal/update/{id}"
            << QByteArray("DELETE") << "inventory/stock-journal/delete/{id}";
        // One pair of socks goes to the branch. stockMovesWithTheVouchers later starts from fixed
        // stocks of 50 and 25 for these two batches, so this row's deletion must also have given
        // the pair back.
        QTest::newRow("stock transfer")
            << "stockTransfer"
            << QJsonObject{{"location", QJsonObject{{"_id", "l-kochi"}, {"name", "Kochi Main Store"}}},
                           {"toLocation", QJsonObject{{"_id", "l-calicut"}, {"name", "Calicut Branch"}}},
                           {"finalTotal", 88.2},
                           {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-socks"}}},
                                                                {"variation_id", QJsonObject{{"_id", "p-socks-line"}}},
                                                                {"toVariation_id", "p-socks-b2"},
                                                                {"quantity", 1}}}}}
            << "voucherNo"
            << "stockTransfer"
            << "" << QByteArray("PATCH") << "stockTransfer" << QByteArray("DELETE") << "stockTransfer";
        // The type contains a space and is a query value here, not a filter. The row leaves its
        // series at "l-kochi".
        QTest::newRow("voucher series")
            << "settings/voucherSeries/create"
            << QJsonObject{{"name", "Festival Sales"},
                           {"type", "Sale Voucher"},
                           {"prefix", "FS-"},
                           {"location", "l-kochi"}}
            << ""
            << "settings/voucherSeries/get/all?location=l-kochi&type=Sale Voucher&search=festival&sort=name:ascending"
            << "" << QByteArray("PATCH") << "settings/voucherSeries/update/{id}" << QByteArray() << "";
        // The masters the program lists whole, narrowed and ordered here as a grid would ask.
        QTest::newRow("brand") << "brand" << QJsonObject{{"name", "Zephyr Teas"}} << ""
                               << "brand?filter=name:Starts with:zeph&sort=name:ascending"
                               << "" << QByteArray("PATCH") << "brand" << QByteArray() << "";
        // Filtered by the number the server gave under "uId". "itemLines" is a list of plain names
        // here, not of objects as in the vouchers.
        QTest::newRow("variation type") << "variation"
                                        << QJsonObject{{"name", "Flavour"},
                                                       {"itemLines", QJsonArray{"Mint", "Lemon"}},
                                                       {"isFixed", true}}
                                        << "uId"
                                        << "variation?filter=uId:Equals:{number}&sort=name:descending"
                                        << "" << QByteArray("PATCH") << "variation" << QByteArray() << "";
        // Neither edited nor deleted: the row checks that the demo's ticket is listed as a current
        // one and holds these values. It uses ticket 12, so the change of ticket 13 in
        // kitchenTicketStatusIsKept cannot disturb it.
        QTest::newRow("kitchen ticket")
            << "" << QJsonObject{{"_id", "k-12"}, {"kotNo", "12"}} << ""
            << "order/kot?type=onGoing&pageNo=0&limit=50&filter=kotNo:Equals:12&sort=date:descending"
            << "" << QByteArray() << "" << QByteArray() << "";
        // The edit leaves a "staffNote" on the demo's own branch, which stays for the rest of the
        // run; id and name are kept.
        QTest::newRow("location") << "" << QJsonObject{{"_id", "l-calicut"}, {"name", "Calicut Branch"}} << ""
                                  << "location?filter=name:Contains:calicut&sort=name:ascending"
                                  << "" << QByteArray("PATCH") << "location" << QByteArray() << "";
    }
    // The steps build on each other: save, number, list, read, compare, edit, delete. Each read
    // asks the server again, so it is what was kept that is judged and not what the save or the
    // edit answered.
    void documentKinds() {
        QFETCH(QString, savePath);
        QFETCH(QJsonObject, saved);
        QFETCH(QString, numberField);
        QFETCH(QString, listPath);
        QFETCH(QString, readPath);
        QFETCH(QByteArray, editVerb);
        QFETCH(QString, editPath);
        QFETCH(QByteArray, deleteVerb);
        QFETCH(QString, deletePath);
        // For a row without a save path this stays the row's own document, whose "_id" then names
        // a seeded one.
        QJsonObject kept = saved;
        if (!savePath.isEmpty()) {
            const auto [status, answer] = send("POST", savePath, saved);
            // Any 2xx will do, as the kinds differ: elsewhere in these checks a purchase answers
            // 201 and a sale 200. The body is put into the message, since it holds the server's
            // reason.
            QVERIFY2(status / 100 == 2, qPrintable(QString::number(status) + QJsonDocument(answer).toJson()));
            kept = answer.value(QLatin1String("data")).toObject();
        }
        const QString id = kept.value(QLatin1String("_id")).toString();
        // Has to come before any path is filled in: with an empty id, "purchase/{id}" would become
        // "purchase/" and address something else.
        QVERIFY(!id.isEmpty());
        const QString number = numberField.isEmpty() ? QString() : kept.value(numberField).toString();
        if (!numberField.isEmpty()) QVERIFY2(!number.isEmpty(), "a saved document is numbered");
        // Takes the path by value, because replace() changes the string it is called on; the row's
        // pattern stays intact for the next use. A path without placeholders comes back as it was.
        const auto fill = [&](QString path) {
            return path.replace(QLatin1String("{id}"), id).replace(QLatin1String("{number}"), number);
        };
        // Listed: found by the filter, and the list is in the order asked.
        const auto listed = [&] {
            const QJsonObject list = send("GET", fill(listPath)).second;
            // Some lists answer a bare array and others a page with "docs", so both shapes are
            // accepted here and the row need not say which it is.
            const QJsonValue d = list.value(QLatin1String("data"));
            const QJsonArray docs = d.isArray() ? d.toArray() : d.toObject().value(QLatin1String("docs")).toArray();
            // Gives the document itself and all the rows it was found among; an empty object means
            // not found. Both returns build the same pair type, which a lambda with a deduced
            // return type requires.
            for (const QJsonValue& doc : docs)
                if (doc.toObject().value(QLatin1String("_id")).toString() == id)
                    return std::make_pair(doc.toObject(), docs);
            return std::make_pair(QJsonObject(), docs);
        };
        auto [found, docs] = listed();
        QVERIFY2(!found.isEmpty(), qPrintable(QString::fromUtf8(QJsonDocument(docs).toJson())));
        // A list narrowed by the number holds that document only.
        if (listPath.contains(QLatin1String("{number}")))
            for (const QJsonValue& doc : docs) QVERIFY(doc.toObject().value(numberField).toString().startsWith(number));
        // Read back, as saved.
        const auto read = [&] {
            // A kind without its own read is taken from the list, so for it the list has to hold
            // whole documents and not just the columns a grid shows.
            return readPath.isEmpty() ? listed().first
                                      : send("GET", fill(readPath)).second.value(QLatin1String("data")).toObject();
        };
        // Kept as the base of the edit below, so the edit sends back what the server itself
        // answered, references filled in.
        QJsonObject back = read();
        // What was sent comes back, references filled in as the server fills them (a return's sale,
        // a line's product, whole).
        for (auto it = saved.begin(); it != saved.end(); ++it)
            QVERIFY2(holds(it.value(), back.value(it.key())),
                     qPrintable(it.key() + QStringLiteral(": ") + QString::fromUtf8(QJsonDocument(back).toJson())));
        // Edited: the change is kept, the id and number stay.
        if (!editVerb.isEmpty()) {
            // The whole document goes back with one key added, as a form would send it.
            // "staffNote" is not among the fields of any row, so finding it later can only come
            // from this edit.
            QJsonObject edited = back;
            edited.insert(QStringLiteral("staffNote"), QStringLiteral("checked twice"));
            const auto [editStatus, editAnswer] = send(editVerb, fill(editPath), edited);
            QVERIFY2(editStatus / 100 == 2, qPrintable(QString::fromUtf8(QJsonDocument(editAnswer).toJson())));
            // Read again after the edit. Besides the new note, the id and number must be the old
            // ones: a server that stored the edit as a second document or numbered it afresh would
            // fail.
            back = read();
            QCOMPARE(back.value(QLatin1String("staffNote")).toString(), QStringLiteral("checked twice"));
            QCOMPARE(back.value(QLatin1String("_id")).toString(), id);
            if (!numberField.isEmpty()) QCOMPARE(back.value(numberField).toString(), number);
        }
        // Deleted: gone from the list and from its read.
        if (!deleteVerb.isEmpty()) {
            // The id is sent in the body for each kind, and in the path as well where the pattern
            // has "{id}", so one call serves both ways of deleting.
            const auto [deleteStatus, deleteAnswer] = send(deleteVerb, fill(deletePath), QJsonObject{{"_id", id}});
            QVERIFY2(deleteStatus / 100 == 2, qPrintable(QString::fromUtf8(QJsonDocument(deleteAnswer).toJson())));
            // Checked in the list first and then in the read, which has to answer 404 and not an
            // empty document with 200.
            QVERIFY(listed().first.isEmpty());
            if (!readPath.isEmpty()) QCOMPARE(send("GET", fill(readPath)).first, 404);
        }
    }

    // A kitchen ticket is edited by its status, as the orders screen sends it: marked done, it leaves
    // the current tickets for the past ones, still numbered; a ticket the demo does not know is refused.
    void kitchenTicketStatusIsKept() {
        // The ids of ticket 13 among the tickets of one type. `type` goes at the end of the query,
        // so it can simply be appended. Asking both types before and after shows a move, not just
        // an appearance.
        const auto ids = [this](const QString& type) {
            QStringList out;
            for (const QJsonValue& d :
                 data(QStringLiteral("order/kot?pageNo=0&limit=50&filter=kotNo:Equals:13&type=") + type)
                     .value(QLatin1String("docs"))
                     .toArray())
                out << d.toObject().value(QLatin1String("_id")).toString();
            return out;
        };
        QCOMPARE(ids(QStringLiteral("onGoing")), QStringList{"k-13"});
        QCOMPARE(ids(QStringLiteral("past")), QStringList());
        // The payload carries both flags and the number along with the id. The "past" list is
        // filtered by that number, so a ticket that lost it on the way would not be found below.
        const QJsonObject done{{"isCancelled", false}, {"isCompleted", true}, {"kotNo", "13"}, {"_id", "k-13"}};
        QCOMPARE(send("POST", QStringLiteral("order/kot/status"), done).first, 200);
        QCOMPARE(ids(QStringLiteral("onGoing")), QStringList());
        QCOMPARE(ids(QStringLiteral("past")), QStringList{"k-13"});
        QCOMPARE(send("POST", QStringLiteral("order/kot/status"), QJsonObject{{"_id", "k-none"}, {"isCompleted", true}})
                     .first,
                 404);
    }

    // Stock moves with the stock vouchers, batch by batch: a count by its difference, a journal out of
    // the consumed batch and into a new batch at the generated place, a transfer from one place's
    // batch into the other's; a deleted voucher gives the stock back.
    void stockMovesWithTheVouchers() {
        // Stock by batch id for one product at one location. The numbers come from the product's
        // lines and not from its total, since two movements that cancel out would be invisible in
        // the total.
        const auto batchStock = [&](const QString& product, const QString& location) {
            QJsonArray products = call(QStringLiteral("product")).value(QLatin1String("data")).toArray();
            QHash<QString, double> out;
            for (const QJsonValue& p : products) {
                if (p.toObject().value(QLatin1String("_id")).toString() != product) continue;
                for (const QJsonValue& l : p.toObject().value(QLatin1String("variationLines")).toArray())
                    if (l.toObject().value(QLatin1String("location")).toString() == location)
                        out.insert(l.toObject().value(QLatin1String("_id")).toString(),
                                   l.toObject().value(QLatin1String("inStock")).toDouble());
            }
            return out;
        };
        const QHash<QString, double> socksKochi = batchStock("p-socks", "l-kochi");
        const QHash<QString, double> socksCalicut = batchStock("p-socks", "l-calicut");
        // Fixed starting numbers, on which the sums below rest. They hold only if the checks
        // before this one left these two batches as they were.
        QCOMPARE(socksKochi.value("p-socks-line"), 50.0);
        QCOMPARE(socksCalicut.value("p-socks-b2"), 25.0);
        const QJsonObject socks{{"_id", "p-socks"}, {"name", "Sports Socks"}};
        const QJsonObject kochiBatch{{"_id", "p-socks-line"}, {"location", "l-kochi"}};
        // Four pairs short: 46 - 50 = -4, so the batch goes from 50 to 46. `saved` is used again
        // for the next two vouchers, so the id needed for deletion is taken out before it is
        // overwritten.
        auto saved = send("POST", "inventory/physical-stock-voucher/create",
                          {{"location", "l-kochi"},
                           {"adjustmentLines", QJsonArray{QJsonObject{{"product", socks},
                                                                      {"variation", kochiBatch},
                                                                      {"physicalQuantity", 46},
                                                                      {"bookQuantity", 50},
                                                                      {"diffQuantity", -4},
                                                                      {"unitPurchaseCostExc", 63}}}}});
        QCOMPARE(saved.first / 100, 2);
        QCOMPARE(batchStock("p-socks", "l-kochi").value("p-socks-line"), 46.0);
        const QString count =
            saved.second.value(QLatin1String("data")).toObject().value(QLatin1String("_id")).toString();
        // Six pairs are taken from the batch at the main store, 46 - 6 = 40, and five are made at
        // the branch. The generated line's variation has no id, which marks it as a new batch; the
        // server has to give it one.
        saved =
            send("POST", "inventory/stock-journal/create",
                 {{"consumedLocation", "l-kochi"},
                  {"generatedLocation", "l-calicut"},
                  {"itemLines",
                   QJsonArray{
                       QJsonObject{
                           {"actionType", "Consumed"}, {"product", socks}, {"variation", kochiBatch}, {"quantity", 6}},
                       QJsonObject{{"actionType", "Generated"},
                                   {"product", socks},
                                   {"variation", QJsonObject{{"purchasePriceExc", 60}, {"location", "l-calicut"}}},
                                   {"quantity", 5}}}}});
        QCOMPARE(saved.first / 100, 2);
        const QJsonObject journal = saved.second.value(QLatin1String("data")).toObject();
        const QString generated = journal.value(QLatin1String("itemLines"))
                                      .toArray()
                                      .at(1)
                                      .toObject()
                                      .value(QLatin1String("variation"))
                                      .toObject()
                                      .value(QLatin1String("_id"))
                                      .toString();
        QVERIFY(!generated.isEmpty());
        QCOMPARE(batchStock("p-socks", "l-kochi").value("p-socks-line"), 40.0);
        QCOMPARE(batchStock("p-socks", "l-calicut").value(generated), 5.0);
        // Ten pairs move between two existing batches: 40 - 10 = 30 at the main store and 25 + 10
        // = 35 at the branch. The target batch is given by its bare id.
        saved = send("POST", "stockTransfer",
                     {{"location", QJsonObject{{"_id", "l-kochi"}}},
                      {"toLocation", QJsonObject{{"_id", "l-calicut"}}},
                      {"itemLines", QJsonArray{QJsonObject{{"product", socks},
                                                           {"variation_id", kochiBatch},
                                                           {"toVariation_id", "p-socks-b2"},
                                                           {"quantity", 10}}}}});
        QCOMPARE(saved.first / 100, 2);
        QCOMPARE(batchStock("p-socks", "l-kochi").value("p-socks-line"), 30.0);
        QCOMPARE(batchStock("p-socks", "l-calicut").value("p-socks-b2"), 35.0);
        // A transfer from a place to itself is refused. The answer is not put into `saved`, which
        // still holds the real transfer whose id is read next.
        QCOMPARE(send("POST", "stockTransfer",
                      {{"location", QJsonObject{{"_id", "l-kochi"}}}, {"toLocation", QJsonObject{{"_id", "l-kochi"}}}})
                     .first,
                 400);
        const QString transfer =
            saved.second.value(QLatin1String("data")).toObject().value(QLatin1String("_id")).toString();
        // Undone in the reverse order of saving. The main store's batch goes 30 + 10 = 40, then +
        // 6 = 46, then + 4 = 50, so a deletion that gave nothing back, or gave it back twice,
        // shows in the final sum.
        QCOMPARE(send("DELETE", "stockTransfer", {{"_id", transfer}}).first / 100, 2);
        QCOMPARE(
            send("DELETE", "inventory/stock-journal/delete/" + journal.value(QLatin1String("_id")).toString()).first /
                100,
            2);
        QCOMPARE(send("DELETE", "inventory/physical-stock-voucher/delete/" + count).first / 100, 2);
        QCOMPARE(batchStock("p-socks", "l-kochi").value("p-socks-line"), 50.0);
        QCOMPARE(batchStock("p-socks", "l-calicut").value("p-socks-b2"), 25.0);
        // Reads 0 whether the generated batch is kept with no stock or is removed, since value()
        // gives 0 for a key that is not there.
        QCOMPARE(batchStock("p-socks", "l-calicut").value(generated), 0.0);
    }

    // A voucher is an entry of the ledgers and the day book: the demo's own payment "VO-0001" and a
    // journal saved here, each line in the ledgers of the accounts it names (on its side), in their
    // all-in-one ledgers and in its day's day book; the saved one leaves them all when deleted.
    void vouchersInTheLedgers_data() {
        // Also decides how the check goes: with an empty object nothing is saved and nothing is
        // deleted at the end.
        QTest::addColumn<QJsonObject>("saved");  // empty: the demo's own payment
        QTest::addColumn<QString>("kind");
        // The texts are built the same way from the server's answer and compared whole, so the
        // account, the type and the amount are checked in one go.
        QTest::addColumn<QStringList>("entries");  // "<account>:<entry type>:<amount>"
        QTest::addColumn<QStringList>("dayBook");  // its day book rows: "<from> => <to>:<value>"
        // A payment's line has the same type in both ledgers; a journal's lines carry one of their
        // own, debit or credit.
        QTest::newRow("demo payment") << QJsonObject() << "payment"
                                      << QStringList{"ac-rent:payment:1500", "a-cash:payment:1500"}
                                      << QStringList{"Cash => Shop Rent:1500"};
        const QJsonObject rent{{"_id", "ac-rent"}, {"name", "Shop Rent"}}, cash{{"_id", "a-cash"}, {"name", "Cash"}};
        // Two lines that each name just a "to" account. The day book must pair them into one row,
        // from the credited cash to the debited rent, which is why two entries go with a single
        // day book row.
        QTest::newRow("saved journal")
            << QJsonObject{{"location", "l-kochi"},
                           {"date", "2026-12-17T06:00:00.000Z"},
                           {"description", "Rent moved"},
                           {"finalTotal", 200},
                           {"transactionLines",
                            QJsonArray{QJsonObject{{"to", rent}, {"amount", 200}, {"type", "journalDebit"}},
                                       QJsonObject{{"to", cash}, {"amount", 200}, {"type", "journalCredit"}}}}}
            << "journal" << QStringList{"ac-rent:journalDebit:200", "a-cash:journalCredit:200"}
            << QStringList{"Cash => Shop Rent:200"};
        // Sent as the receipt form sends it, its line without a type.
        QTest::newRow("saved receipt")
            << QJsonObject{{"location", "l-kochi"},
                           {"date", "2026-12-17T07:00:00.000Z"},
                           {"finalTotal", 300},
                           {"transactionLines",
                            QJsonArray{QJsonObject{{"from", QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}}},
                                                   {"to", cash},
                                                   {"amount", 300},
                                                   {"name", "Cash"}}}}}
            << "receipt" << QStringList{"ac-asha:receipt:300", "a-cash:receipt:300"}
            << QStringList{"Asha Traders => Cash:300"};
    }
    // `kind` does several jobs: it is the path to save and delete at, the voucher's type, and the
    // "refType" in the all-in-one ledger. A new row needs a kind for which these agree.
    void vouchersInTheLedgers() {
        QFETCH(QJsonObject, saved);
        QFETCH(QString, kind);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, dayBook);
        QString id = QStringLiteral("vo-1");
        // The comparison of voucher numbers inside is one of text. That works because the numbers
        // are padded to the same width: "VO-0002" sorts after "VO-0001".
        if (!saved.isEmpty()) {
            const auto [status, answer] = send("POST", kind, saved);
            QCOMPARE(status, 201);
            id = answer.value(QLatin1String("data")).toObject().value(QLatin1String("_id")).toString();
            // Numbered after the demo's own.
            QVERIFY(answer.value(QLatin1String("data")).toObject().value(QLatin1String("voucherNo")).toString() >
                    QStringLiteral("VO-0001"));
        }
        // The detail path starts with "payment" for each of the kinds; the type it answers tells
        // them apart.
        const QJsonObject voucher = data(QStringLiteral("payment/detail/") + id);
        QCOMPARE(voucher.value(QLatin1String("type")).toString(), kind);
        // A payment's or receipt's lines are kept of its kind (the details read each line's side by it).
        if (kind != QLatin1String("journal"))
            for (const QJsonValue& line : voucher.value(QLatin1String("transactionLines")).toArray())
                QCOMPARE(line.toObject().value(QLatin1String("type")).toString(), kind);
        // The voucher's list holds it at its location.
        QStringList listed;
        // The list is asked for this kind at the main store, so a voucher that lost its type or
        // its location would be missing from it.
        for (const QJsonValue& d : data(QStringLiteral("payment/search?voucherType=") + kind +
                                        QStringLiteral("&location=l-kochi&pageNo=0&limit=25"))
                                       .value(QLatin1String("docs"))
                                       .toArray())
            listed << d.toObject().value(QLatin1String("_id")).toString();
        QVERIFY2(listed.contains(id), qPrintable(listed.join(',')));
        // The day book is asked by local day, while the voucher's date may be in UTC, so the
        // conversion has to come before the date is cut out. 06:00 UTC on the 17th is still the
        // 17th at UTC+5:30, but 22:00 on the 16th at UTC-8.
        const QString day = QDateTime::fromString(voucher.value(QLatin1String("date")).toString(), Qt::ISODate)
                                .toLocalTime()
                                .date()
                                .toString(QStringLiteral("dd-MM-yyyy"));
        // Builds the "account:type:amount" texts for the entries of this voucher alone. An
        // account's ledger marks them with the refType "voucher" and has the voucher's id in
        // "refId"; other entries of the account are passed over.
        const auto ledgerEntries = [&](const QString& account) {
            QStringList out;
            for (const QJsonValue& v :
                 data(QStringLiteral("ledger/") + account).value(QLatin1String("docs")).toArray()) {
                const QJsonObject e = v.toObject();
                if (e.value(QLatin1String("refType")).toString() == QLatin1String("voucher") &&
                    e.value(QLatin1String("refId")).toString() == id)
                    out << account + QLatin1Char(':') + e.value(QLatin1String("type")).toString() + QLatin1Char(':') +
                               QString::number(e.value(QLatin1String("amount")).toDouble());
            }
            return out;
        };
        // The all-in-one ledger is keyed differently from the ledger above: the row's own "_id" is
        // the voucher's, and "refType" holds its kind instead of the word "voucher".
        const auto inAio = [&](const QString& account) {
            for (const QJsonValue& v :
                 call(QStringLiteral("ledger/aio/") + account).value(QLatin1String("data")).toArray())
                if (v.toObject().value(QLatin1String("_id")).toString() == id &&
                    v.toObject().value(QLatin1String("refType")).toString() == kind)
                    return true;
            return false;
        };
        // One text per day book row of this voucher, such as "payment/VO-0001". The number of
        // texts matters as much as their content, since it shows how many rows the voucher takes.
        const auto dayBookTypes = [&] {
            QStringList out;
            for (const QJsonValue& v : call(QStringLiteral("reports/v2/day-book?from=") + day + QStringLiteral("&to=") +
                                            day + QStringLiteral("&location=l-kochi"))
                                           .value(QLatin1String("data"))
                                           .toArray())
                if (v.toObject().value(QLatin1String("_id")).toString() == id)
                    out << v.toObject().value(QLatin1String("type")).toString() + QLatin1Char('/') +
                               v.toObject().value(QLatin1String("voucherNo")).toString();
            return out;
        };
        // What the day book's Accounts column shows ("from => to": from the credited, to the debited)
        // and the row's value.
        const auto dayBookAccounts = [&] {
            QStringList out;
            for (const QJsonValue& v : call(QStringLiteral("reports/v2/day-book?from=") + day + QStringLiteral("&to=") +
                                            day + QStringLiteral("&location=l-kochi"))
                                           .value(QLatin1String("data"))
                                           .toArray()) {
                const QJsonObject row = v.toObject();
                // The day may hold other documents as well, so rows are matched by id before
                // anything is compared.
                if (row.value(QLatin1String("_id")).toString() != id) continue;
                out << row.value(QLatin1String("from")).toObject().value(QLatin1String("name")).toString() +
                           QStringLiteral(" => ") +
                           row.value(QLatin1String("to")).toObject().value(QLatin1String("name")).toString() +
                           QLatin1Char(':') + QString::number(row.value(QLatin1String("voucherValue")).toDouble());
            }
            return out;
        };
        // Each ledger must hold exactly this one entry for the voucher; a doubled booking makes
        // the list longer and fails just as a missing one does.
        for (const QString& entry : entries) {
            const QString account = entry.section(QLatin1Char(':'), 0, 0);
            QCOMPARE(ledgerEntries(account), QStringList{entry});
            QVERIFY2(inAio(account), qPrintable(account));
        }
        // The expected list repeats "kind/number" once for each row in `dayBook`. It is built with
        // parentheses on purpose: they select the constructor that takes a size and a value.
        const QString number = voucher.value(QLatin1String("voucherNo")).toString();
        // A payment or receipt is a row a line; a journal one row, from what it credits to what it debits.
        QCOMPARE(dayBookTypes(), QStringList(QList<QString>(dayBook.size(), kind + QLatin1Char('/') + number)));
        QCOMPARE(dayBookAccounts(), dayBook);
        // A payment is paid out of the cash, a receipt into it: the day book's "By Cash".
        if (kind != QLatin1String("journal"))
            for (const QJsonValue& v : call(QStringLiteral("reports/v2/day-book?from=") + day + QStringLiteral("&to=") +
                                            day + QStringLiteral("&location=l-kochi"))
                                           .value(QLatin1String("data"))
                                           .toArray())
                if (v.toObject().value(QLatin1String("_id")).toString() == id)
                    QCOMPARE(v.toObject().value(QLatin1String("byCash")).toDouble(),
                             entries.first().section(QLatin1Char(':'), 2).toDouble());
        // The demo's own payment is only read. Deleting it would take a seeded document from the
        // checks that follow.
        if (saved.isEmpty()) return;
        // After the deletion the same three places are asked again, so a voucher that goes from
        // its list but stays in a ledger or in the day book is found.
        QCOMPARE(send("DELETE", kind, QJsonObject{{"_id", id}}).first, 200);
        for (const QString& entry : entries) {
            const QString account = entry.section(QLatin1Char(':'), 0, 0);
            QVERIFY(ledgerEntries(account).isEmpty());
            QVERIFY(!inAio(account));
        }
        QVERIFY(dayBookTypes().isEmpty());
    }

    // The day book's documents move goods the way they go: a sale and a purchase return from the
    // business to the party, outward; a purchase and a sales return from the party to the business,
    // inward (the demo's seeded documents of each kind).
    void documentsInTheDayBook_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("outward");
        QTest::newRow("sale") << "sale" << true;
        QTest::newRow("sales return") << "saleReturn" << false;
        QTest::newRow("purchase") << "purchase" << false;
        QTest::newRow("purchase return") << "purchaseReturn" << true;
    }
    // Each row of the kind is judged by its two sides and by the column its value stands in.
    // `outward` swaps which side has to be the business.
    void documentsInTheDayBook() {
        QFETCH(QString, kind);
        QFETCH(bool, outward);
        // Counts the rows that were checked. Without it, a day book holding none of this kind
        // would pass, since the loop would have nothing to compare.
        int seen = 0;
        // The span is wide enough to take in the seeded documents whatever their dates; other
        // kinds are skipped inside the loop.
        for (const QJsonValue& v :
             call(QStringLiteral("reports/v2/day-book?from=01-01-2000&to=31-12-2100&location=l-kochi"))
                 .value(QLatin1String("data"))
                 .toArray()) {
            const QJsonObject row = v.toObject();
            if (row.value(QLatin1String("type")).toString() != kind) continue;
            ++seen;
            const QString number = row.value(QLatin1String("voucherNo")).toString();
            // The business is the giver of outward goods and the receiver of inward ones: "from"
            // for a sale, "to" for a purchase. The party is read from the opposite side.
            const QString business = (outward ? row.value(QLatin1String("from")) : row.value(QLatin1String("to")))
                                         .toObject()
                                         .value(QLatin1String("name"))
                                         .toString();
            const QString party = (outward ? row.value(QLatin1String("to")) : row.value(QLatin1String("from")))
                                      .toObject()
                                      .value(QLatin1String("name"))
                                      .toString();
            // Compares with the business name the demo starts with, so this has to run before
            // companyProfileIsKept, which changes that name for the rest of the run.
            QVERIFY2(business == QLatin1String("Demo Traders"), qPrintable(number + ": " + business));
            QVERIFY2(!party.isEmpty() && party != QLatin1String("Demo Traders"), qPrintable(number + ": " + party));
            const double value = row.value(QLatin1String("voucherValue")).toDouble();
            QVERIFY(value > 0);
            // The value stands in the column of its direction, and the other column's key must be
            // absent altogether; a 0 there would fail the next check.
            QCOMPARE(row.value(outward ? QLatin1String("outward") : QLatin1String("inward")).toDouble(), value);
            QVERIFY2(!row.contains(outward ? QLatin1String("inward") : QLatin1String("outward")), qPrintable(number));
        }
        QVERIFY2(seen > 0, qPrintable(kind));
    }

    // The open documents a settlement voucher offers for an account, by kind: those still due, of
    // that kind only.
    void settlementOffersOpenDocuments_data() {
        // `due` and `settled` are samples, not the full answer: the first must be among the
        // numbers offered and the second must not. The other offered documents are checked by
        // their type, party and open amount.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("due");      // among those offered
        QTest::addColumn<QStringList>("settled");  // not offered
        QTest::newRow("expense purchases") << "Expense Purchases"
                                           << "expensePurchase" << QStringList{"EXP-1003"} << QStringList{"EXP-1001"};
        // A kind the server does not know is answered with an empty list and not with documents of
        // some other kind. The empty `type` marks this case in the check.
        QTest::newRow("unknown kind") << "Bookings"
                                      << "" << QStringList() << QStringList();
    }
    void settlementOffersOpenDocuments() {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QStringList, due);
        QFETCH(QStringList, settled);
        // The kinds contain spaces, so the query is built and encoded by QUrlQuery and not put
        // together by hand.
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("type"), kind);
        const QJsonArray offered =
            call(QStringLiteral("accounts/bbm/get-vouchers/ac-cochin?") + query.toString(QUrl::FullyEncoded))
                .value(QLatin1String("data"))
                .toArray();
        QStringList numbers;
        for (const QJsonValue& v : offered) {
            const QJsonObject d = v.toObject();
            // Each offered document has to be of the type that goes with the kind asked for, name
            // this account as its party, and still have something due.
            QCOMPARE(d.value(QLatin1String("type")).toString(), type);
            QCOMPARE(d.value(QLatin1String("to")).toObject().value(QLatin1String("_id")).toString(),
                     QStringLiteral("ac-cochin"));
            QVERIFY(d.value(QLatin1String("byDue")).toDouble() > 0);
            numbers << d.value(QLatin1String("voucherNo")).toString();
        }
        // Needed for the unknown kind, where both sample lists are empty and the two loops below
        // would check nothing.
        if (type.isEmpty()) QVERIFY(numbers.isEmpty());
        for (const QString& number : due) QVERIFY2(numbers.contains(number), qPrintable(numbers.join(',')));
        for (const QString& number : settled) QVERIFY2(!numbers.contains(number), qPrintable(numbers.join(',')));
    }

    // The list's order is the one asked, and the narrowing kinds the program's grids send hold.
    void listsFilterAndSort_data() {
        // Expected numbers are given in order and compared as a whole list. They are seeded sales,
        // so these rows rely on earlier checks having deleted theirs, and on running before
        // dashboardFollowsTheMoney, which leaves a sale behind.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("numbers");
        // The highest three totals of the main store. With a limit of 3, sorting only the page
        // after cutting it would give other sales, so the sort has to come first.
        QTest::newRow("total, descending") << "type=Sales&location=l-kochi&sort=totalAmount:descending&limit=3"
                                           << QStringList{"INV-1010", "INV-R11", "INV-R5"};
        QTest::newRow("number, ascending") << "type=Sales&location=l-calicut&sort=invoiceNo:ascending&limit=3"
                                           << QStringList{"INV-1001", "INV-1003", "INV-1005"};
        // No location is given, so sales of both places are mixed in one order. Several numbers
        // share the prefix, and the limit cuts them to three.
        QTest::newRow("starts with")
            << "type=Sales&filter=invoiceNo:Starts with:INV-100&sort=invoiceNo:ascending&limit=3"
            << QStringList{"INV-1001", "INV-1002", "INV-1003"};
        // The total is compared as a number. Numbers sort as text: "INV-R11" stands before
        // "INV-R5" because "1" comes before "5".
        QTest::newRow("greater than")
            << "type=Sales&location=l-kochi&filter=finalTotal:Greater than:2000&sort=invoiceNo:ascending"
            << QStringList{"INV-1004", "INV-1010", "INV-R11", "INV-R5"};
        // No limit is given, so the list must hold the customer's sales and nothing more. The name
        // is matched without regard to case.
        QTest::newRow("customer contains") << "type=Sales&filter=customer:Contains:beena&sort=invoiceNo:ascending"
                                           << QStringList{"INV-1003", "INV-1007", "INV-1011"};
        // Eight sales at four a page, counted from 0, so page 1 holds the fifth to the eighth in
        // the order asked.
        QTest::newRow("second page") << "type=Sales&location=l-kochi&sort=invoiceNo:ascending&limit=4&pageNo=1"
                                     << QStringList{"INV-1010", "INV-1012", "INV-R11", "INV-R5"};
    }
    void listsFilterAndSort() {
        QFETCH(QString, query);
        QFETCH(QStringList, numbers);
        QStringList got;
        for (const QJsonValue& d : data(QStringLiteral("sale?") + query).value(QLatin1String("docs")).toArray())
            got << d.toObject().value(QLatin1String("invoiceNo")).toString();
        QCOMPARE(got, numbers);
    }

    // What a saved document moves: the product's stock, the cash in hand, the dashboard's day.
    void savesMoveStockBalancesAndTheDashboard() {
        // The local day, in the format the report takes. The sale below is stamped with the local
        // time too, so both speak of the same day.
        const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
        // The branch's sales total for today, read from the dashboard's report again on each call.
        const auto salesToday = [&] {
            return data(QStringLiteral("app/dashboard/report?from=%1&to=%1&location=l-calicut").arg(today))
                .value(QLatin1String("totalSales"))
                .toObject()
                .value(QLatin1String("sales"))
                .toDouble();
        };
        // The starting figures are read and not assumed, so what earlier checks left in stock or
        // cash does not matter; only the differences are compared.
        const double tea = stockOf(QStringLiteral("p-tea"));
        const double cash = cashBalance(QStringLiteral("l-calicut"));
        const double kochiCash = cashBalance(QStringLiteral("l-kochi"));
        const double sold = salesToday();
        // Three packs at 120 make 360, paid in full. The payment line names the cash account as
        // its target, which is what moves the cash; "amoundPaid" is the key the sale keeps the
        // paid sum under.
        const QJsonObject sale{{"location", "l-calicut"},
                               {"saleType", "Sales"},
                               {"saleDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
                               {"customer", QJsonObject{{"_id", "c-2"}, {"name", "Beena Joseph"}}},
                               {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-tea"}}},
                                                                    {"quantity", 3},
                                                                    {"unit_price_inc_tax", 120}}}},
                               {"finalTotal", 360},
                               {"amoundPaid", 360},
                               {"paymentLines", QJsonArray{QJsonObject{{"amount", 360},
                                                                       {"to", QJsonObject{{"_id", "a-cash"}}},
                                                                       {"from", QJsonObject{{"_id", "c-2"}}}}}}};
        const QString saleId = send("POST", QStringLiteral("sale"), sale)
                                   .second.value(QLatin1String("data"))
                                   .toObject()
                                   .value(QLatin1String("_id"))
                                   .toString();
        // Stock, cash and the day's sales must each move by this sale's amounts: 3 fewer packs,
        // 360 more in cash and 360 more sold.
        QCOMPARE(stockOf(QStringLiteral("p-tea")), tea - 3);
        QCOMPARE(cashBalance(QStringLiteral("l-calicut")), cash + 360);
        QCOMPARE(salesToday(), sold + 360);
        QCOMPARE(cashBalance(QStringLiteral("l-kochi")), kochiCash);  // the other location's cash is its own
        // A purchase raises the stock; deleting the sale puts its stock and cash back.
        const QJsonObject purchase{
            {"location", "l-calicut"},
            {"supplier", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Traders"}}},
            {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-tea"}}}, {"qty", 10}}}},
            {"finalTotal", 900}};
        QCOMPARE(send("POST", QStringLiteral("purchase"), purchase).first, 201);
        // -3 from the sale and +10 from the purchase make +7. The purchase has no payment line, so
        // it leaves the cash alone, which lets the cash be compared with its first value further
        // down.
        QCOMPARE(stockOf(QStringLiteral("p-tea")), tea + 7);
        QCOMPARE(send("DELETE", QStringLiteral("sale"), QJsonObject{{"_id", saleId}}).first, 200);
        // With the sale gone just the purchase counts, hence +10. The purchase itself is not
        // deleted; the ten packs stay in stock, and later checks on this product have to work with
        // differences.
        QCOMPARE(stockOf(QStringLiteral("p-tea")), tea + 10);
        QCOMPARE(cashBalance(QStringLiteral("l-calicut")), cash);
        QCOMPARE(salesToday(), sold);
    }

    // An account's ledger agrees with the account: the balance after its newest entry is the balance
    // the account reports, and that is its opening balance plus what its entries moved.
    void ledgerBalanceIsOpeningPlusEntries() {
        // Reads the account anew on each call, so the sale's effect shows without any local
        // reckoning.
        const auto account = [&] { return data(QStringLiteral("accounts/detail?id=ac-asha")); };
        const double before = account().value(QLatin1String("balance")).toDouble();
        // This needs an account without entries, so the receipt that vouchersInTheLedgers books to
        // the same account must have gone with its deletion.
        QCOMPARE(account().value(QLatin1String("openingBalance")).toDouble(), before);  // nothing booked to it yet
        // Five at 300 make 1500. There is no payment line, so the whole amount is owed and the
        // customer's balance should rise by all of it.
        const QJsonObject sale{{"location", "l-kochi"},
                               {"saleType", "Sales"},
                               {"saleDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
                               {"customer", QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}}},
                               {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-tea"}}},
                                                                    {"quantity", 5},
                                                                    {"unit_price_inc_tax", 300}}}},
                               {"finalTotal", 1500}};
        const auto [status, answer] = send("POST", QStringLiteral("sale"), sale);
        QVERIFY2(status == 200 || status == 201, qPrintable(QString::number(status)));
        const QJsonObject after = account();
        // The newest entry comes first, so first() carries the balance after everything booked so
        // far.
        const QJsonArray entries = data(QStringLiteral("ledger/ac-asha")).value(QLatin1String("docs")).toArray();
        QVERIFY(!entries.isEmpty());
        // Three figures are tied together: the account's balance has risen by 1500, the ledger's
        // newest entry shows that same balance, and the opening balance has not moved. Booking the
        // sale into the opening balance would fail the last.
        QCOMPARE(after.value(QLatin1String("balance")).toDouble(), before + 1500);
        QCOMPARE(entries.first().toObject().value(QLatin1String("balance")).toDouble(),
                 after.value(QLatin1String("balance")).toDouble());
        QCOMPARE(after.value(QLatin1String("openingBalance")).toDouble(), before);
        // Takes the sale out of the main store's list again, where dashboardShowsTheRecentSales
        // counts the rows.
        send("DELETE", QStringLiteral("sale"),
             QJsonObject{{"_id", answer.value(QLatin1String("data")).toObject().value(QLatin1String("_id"))}});
    }

    // The dashboard's money of the day follows the kept documents: what came into and went out of
    // cash and bank, the dues owed either way, the expenses by item, and the profit.
    void dashboardFollowsTheMoney() {
        const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
        const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
        // The branch's money figures for today. They are compared by difference, as
        // savesMoveStockBalancesAndTheDashboard has already left a purchase there on this day.
        const auto flow = [&] {
            return data(QStringLiteral("app/dashboard/report?from=%1&to=%1&location=l-calicut").arg(today))
                .value(QLatin1String("revenueFlow"))
                .toObject();
        };
        // A key that is missing reads as 0, so a figure the report leaves out counts as no money.
        const auto figure = [](const QJsonObject& f, const char* key) {
            return f.value(QLatin1String(key)).toDouble();
        };
        // Start as not-a-number so that a product missing from the list fails the check after the
        // loop: a comparison of NaN with 0 is false.
        double teaCost = qQNaN(), riceCost = qQNaN();
        for (const QJsonValue& p :
             data(QStringLiteral("product/search/v2?pageNo=0&limit=100")).value(QLatin1String("docs")).toArray()) {
            const double cost = p.toObject()
                                    .value(QLatin1String("variationLines"))
                                    .toArray()
                                    .first()
                                    .toObject()
                                    .value(QLatin1String("purchasePriceExc"))
                                    .toDouble();
            if (p.toObject().value(QLatin1String("_id")).toString() == QLatin1String("p-tea")) teaCost = cost;
            if (p.toObject().value(QLatin1String("_id")).toString() == QLatin1String("p-rice")) riceCost = cost;
        }
        QVERIFY(teaCost > 0 && riceCost > 0);
        // Taken after the costs and before the first save; the three documents below are the only
        // ones between this and `after`.
        const QJsonObject before = flow();

        // A sale of two teas at 200 each, 300 paid in cash and 100 still owed.
        const QJsonObject sale{{"location", "l-calicut"},
                               {"saleType", "Sales"},
                               {"saleDate", now},
                               {"customer", QJsonObject{{"_id", "c-2"}, {"name", "Beena Joseph"}}},
                               {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-tea"}}},
                                                                    {"quantity", 2},
                                                                    {"unit_price_exc_tax", 200},
                                                                    {"unit_price_inc_tax", 200}}}},
                               {"finalTotal", 400},
                               {"amoundPaid", 300},
                               {"dueAmount", 100},
                               // The point of sale sends a payment line's own date as null: paid on the sale's day.
                               {"paymentLines", QJsonArray{QJsonObject{{"amount", 300},
                                                                       {"date", QJsonValue::Null},
                                                                       {"to", QJsonObject{{"_id", "a-cash"}}},
                                                                       {"from", QJsonObject{{"_id", "c-2"}}}}}}};
        // From this sale the cash should gain 300 and the dues to the business 100, out of a total
        // of 400.
        QCOMPARE(send("POST", QStringLiteral("sale"), sale).first / 100, 2);
        // A purchase paid 100 from cash, 400 owed to the supplier.
        const QJsonObject purchase{
            {"location", "l-calicut"},
            {"purchaseDate", now},
            {"supplier", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Traders"}}},
            {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-rice"}}}, {"qty", 1}}}},
            {"finalTotal", 500},
            {"dueAmount", 400},
            {"paymentLines",
             QJsonArray{QJsonObject{
                 {"amount", 100}, {"from", QJsonObject{{"_id", "a-cash"}}}, {"to", QJsonObject{{"_id", "sup-1"}}}}}}};
        // The purchase takes 100 out of the cash and leaves 400 owed to the supplier, out of 500.
        // It carries no tax or unit price, so its total is what the rice cost.
        QCOMPARE(send("POST", QStringLiteral("purchase"), purchase).first / 100, 2);
        // An expense: two reams of paper and a litre of diesel, paid from the bank.
        const QJsonObject expense{
            {"location", "l-calicut"},
            {"purchaseDate", now},
            {"supplier", QJsonObject{{"_id", "ac-deepa"}, {"name", "Deepa Stores"}}},
            {"itemLines",
             QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-exp-paper"}, {"name", "Printer Paper A4 Ream"}}},
                                    {"qty", 2},
                                    {"unit_price_inc_tax", 295}},
                        QJsonObject{{"product", QJsonObject{{"_id", "p-exp-diesel"}, {"name", "Diesel for Generator"}}},
                                    {"qty", 1},
                                    {"unit_price_inc_tax", 110}}}},
            {"finalTotal", 700},
            {"dueAmount", 0},
            {"paymentLines", QJsonArray{QJsonObject{{"amount", 700},
                                                    {"from", QJsonObject{{"_id", "a-bank"}}},
                                                    {"to", QJsonObject{{"_id", "ac-deepa"}}}}}}};
        // Two reams at 295 and the diesel at 110: 590 + 110 = 700, all paid from the bank.
        QCOMPARE(send("POST", QStringLiteral("expense-purchase"), expense).first / 100, 2);

        const QJsonObject after = flow();
        // Money in and money out are separate figures, so the 300 and the 100 must not be netted
        // to 200. The bank's incoming figure has to stay as it was, since nothing here is paid
        // into it.
        QCOMPARE(figure(after, "totalCashDr"), figure(before, "totalCashDr") + 300);
        QCOMPARE(figure(after, "totalCashCr"), figure(before, "totalCashCr") + 100);
        QCOMPARE(figure(after, "totalBankCr"), figure(before, "totalBankCr") + 700);
        QCOMPARE(figure(after, "totalBankDr"), figure(before, "totalBankDr"));
        QCOMPARE(figure(after, "totalReceivableAmount"), figure(before, "totalReceivableAmount") + 100);
        QCOMPARE(figure(after, "totalPayableAmount"), figure(before, "totalPayableAmount") + 400);
        // The profits are the P&L's: the teas' margin, less what the rice cost over the value its stock
        // is carried at; the net less the day's expenses.
        const double margin = 2 * (200 - teaCost) - (500 - riceCost);
        // Worked through with made-up costs of 90 for the tea and 450 for the rice: 2 x (200 - 90)
        // - (500 - 450) = 220 - 50 = 170 more gross profit, and 170 - 700 = -530 for the net.
        QCOMPARE(figure(after, "grossProfit"), figure(before, "grossProfit") + margin);
        QCOMPARE(figure(after, "netProfit"), figure(before, "netProfit") + margin - 700);
        // The same day and location asked from the profit and loss report itself, so that the two
        // reports cannot drift apart even if both moved by the right difference.
        const QJsonObject dayPl = data(QStringLiteral("reports/pl?from=%1&to=%1&location=l-calicut").arg(today));
        QCOMPARE(figure(after, "netProfit"), figure(dayPl, "netProfit"));
        // The expenses by item, with their shares of the day's expenses.
        QHash<QString, double> paid, share;
        double total = 0;
        // One line per expense item. The total is added up here from the lines, so the shares are
        // checked against what the report itself lists.
        for (const QJsonValue& v : after.value(QLatin1String("expenseLines")).toArray()) {
            paid[v[QLatin1String("toAccountName")].toString()] = v[QLatin1String("totalPayments")].toDouble();
            share[v[QLatin1String("toAccountName")].toString()] = v[QLatin1String("percentage")].toDouble();
            total += v[QLatin1String("totalPayments")].toDouble();
        }
        // At least the amounts saved above, as the day may hold other expenses of the same item.
        QVERIFY(paid.value(QStringLiteral("Printer Paper A4 Ream")) >= 590);
        QVERIFY(paid.value(QStringLiteral("Diesel for Generator")) >= 110);
        // A share is a percentage rounded to two decimals: multiplying by 10000, rounding and
        // dividing by 100 does that. With 590 out of 700 it is 84.2857..., so 84.29.
        QCOMPARE(share.value(QStringLiteral("Printer Paper A4 Ream")),
                 std::round(paid.value(QStringLiteral("Printer Paper A4 Ream")) / total * 10000) / 100);
    }

    // A new product keeps its opening stock and gets an id for its line (its batch), so a sale of
    // that batch takes from both the product and the line; a purchased new batch becomes a line.
    void newProductStockAndBatch() {
        // The opening stock stands on the product, and its one line has neither an id nor a stock.
        // The server has to give the line both.
        const QJsonObject product{{"name", "Ginger Biscuits"},
                                  {"sku", "SKU-2001"},
                                  {"isStockManaged", true},
                                  {"openingStock", 12},
                                  {"variationLines", QJsonArray{QJsonObject{{"salePriceInc", 50}, {"mrpInc", 55}}}}};
        const auto [status, answer] = send("POST", QStringLiteral("product"), product);
        QCOMPARE(status, 200);
        const QString id = answer.value(QLatin1String("data")).toObject().value(QLatin1String("_id")).toString();
        // Finds the product by its id among the search's hits, as the name alone need not be
        // unique. An empty object means that it is not listed.
        const auto listed = [&] {
            for (const QJsonValue& p : data(QStringLiteral("product/search/v2?search=Ginger&pageNo=0&limit=25"))
                                           .value(QLatin1String("docs"))
                                           .toArray())
                if (p.toObject().value(QLatin1String("_id")).toString() == id) return p.toObject();
            return QJsonObject();
        };
        QJsonObject kept = listed();
        QCOMPARE(kept.value(QLatin1String("inStock")).toDouble(), 12.0);
        const QJsonObject line = kept.value(QLatin1String("variationLines")).toArray().first().toObject();
        const QString lineId = line.value(QLatin1String("_id")).toString();
        QVERIFY(!lineId.isEmpty());
        // The one line holds the whole opening stock, so the product's total and the sum of its
        // batches agree from the start.
        QCOMPARE(line.value(QLatin1String("inStock")).toDouble(), 12.0);
        // Five of the twelve are sold out of the batch named by "variation_id". Both the product
        // and the line must fall to 7; lowering just one would leave the total and the batches
        // apart.
        const QJsonObject sale{{"location", "l-kochi"},
                               {"saleType", "Sales"},
                               {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", id}}},
                                                                    {"variation_id", QJsonObject{{"_id", lineId}}},
                                                                    {"quantity", 5},
                                                                    {"unit_price_inc_tax", 50}}}},
                               {"finalTotal", 250}};
        const auto [saleStatus, saleAnswer] = send("POST", QStringLiteral("sale"), sale);
        QCOMPARE(saleStatus, 200);
        kept = listed();
        QCOMPARE(kept.value(QLatin1String("inStock")).toDouble(), 7.0);
        // Still the first line, as the sale must not add one.
        QCOMPARE(kept.value(QLatin1String("variationLines"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QLatin1String("inStock"))
                     .toDouble(),
                 7.0);
        // The sale deleted, the stock is back (and the location's sales list as the demo began).
        QCOMPARE(
            send("DELETE", QStringLiteral("sale"),
                 QJsonObject{{"_id", saleAnswer.value(QLatin1String("data")).toObject().value(QLatin1String("_id"))}})
                .first,
            200);
        QCOMPARE(listed().value(QLatin1String("inStock")).toDouble(), 12.0);
        // A purchase of a new batch (no id yet) adds it to the product, with its own stock.
        const QJsonObject purchase{
            {"location", "l-kochi"},
            {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Textiles"}}},
            {"itemLines", QJsonArray{QJsonObject{
                              {"product", QJsonObject{{"_id", id}}},
                              {"qty", 4},
                              {"variations", QJsonArray{QJsonObject{{"purchaseQty", 4}, {"salePriceInc", 52}}}}}}},
            {"finalTotal", 160}};
        // The batch in "variations" has no id, so it becomes a second line with its own price and
        // a stock of 4. The product's total is then 12 + 4 = 16.
        QCOMPARE(send("POST", QStringLiteral("purchase"), purchase).first, 201);
        kept = listed();
        QCOMPARE(kept.value(QLatin1String("inStock")).toDouble(), 16.0);
        const QJsonArray lines = kept.value(QLatin1String("variationLines")).toArray();
        // The new batch is expected after the first one and with an id of its own, so that it can
        // be sold by that id like the opening batch.
        QCOMPARE(lines.size(), 2);
        QVERIFY(!lines.at(1).toObject().value(QLatin1String("_id")).toString().isEmpty());
        QCOMPARE(lines.at(1).toObject().value(QLatin1String("salePriceInc")).toDouble(), 52.0);
        QCOMPARE(lines.at(1).toObject().value(QLatin1String("inStock")).toDouble(), 4.0);
    }

    // Every document kind has its own templates in both generations, one of them the default,
    // each with nodes that read as the program reads them.
    void templatesOfEveryKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("version");
        // Nine kinds in two generations give eighteen rows, named like "Invoice v1". addRow()
        // formats the name, which newRow() does not do.
        for (const char* kind : {"Invoice", "InvoicePos", "KOT", "KotPos", "JobSheet", "JobSheetLabel", "Barcode",
                                 "PurchaseVoucher", "Voucher"})
            for (int version : {1, 2}) QTest::addRow("%s v%d", kind, version) << QString::fromLatin1(kind) << version;
    }
    void templatesOfEveryKind() {
        QFETCH(QString, kind);
        QFETCH(int, version);
        // send() is used because "data" is a bare array here. The template that the documentKinds
        // row made must be gone by now.
        const QJsonArray own =
            send("GET", QStringLiteral("design-studio/template/designs?private=1&location=l-kochi&type=%1&version=%2")
                            .arg(kind)
                            .arg(version))
                .second.value(QLatin1String("data"))
                .toArray();
        QList<RecordIssue> issues;
        // The templates are read through the program's own reader, and an issue in any of them
        // fails the row with its path and problem.
        const QList<TemplateModel> templates = template_model::templateModelsFromServerJson(own, &issues);
        QVERIFY2(issues.isEmpty(), qPrintable(issues.value(0).path + QLatin1Char(' ') + issues.value(0).problem));
        QVERIFY(!templates.isEmpty());
        // The count must come to exactly 1: with none the program would have no template to start
        // from, and with two the choice would be open.
        int defaults = 0;
        for (const TemplateModel& t : templates) {
            defaults += t.isDefault.value_or(false) ? 1 : 0;
            // Each generation keeps its nodes in a field of its own, so the version decides which
            // of the two must not be empty.
            QVERIFY(version == 2 ? !t.widgetLinesV2.isEmpty() : !t.widgetLines.isEmpty());
        }
        QCOMPARE(defaults, 1);
    }

    // The default receipt of each generation prints a sale the demo keeps: its number, its item
    // and its total, on the thermal printer's bytes read back.
    void receiptPrintsTheSale_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("first generation") << 1;
        QTest::newRow("second generation") << 2;
    }
    void receiptPrintsTheSale() {
        QFETCH(int, version);
        // Asks for the receipt templates of one generation at the main store, in the same way
        // templatesOfEveryKind does.
        const QJsonArray own =
            send("GET",
                 QStringLiteral("design-studio/template/designs?private=1&location=l-kochi&type=InvoicePos&version=%1")
                     .arg(version))
                .second.value(QLatin1String("data"))
                .toArray();
        std::optional<TemplateModel> receipt;
        for (const TemplateModel& t : template_model::templateModelsFromServerJson(own))
            if (t.isDefault.value_or(false)) receipt = t;
        // Checked before the optional is dereferenced below. If no template is marked as the
        // default, the row ends here.
        QVERIFY(receipt);
        // A fixed seeded sale, so its number, item and total can be written out in the checks. It
        // is read by its detail path, as the server fills it in.
        const SaleModel sale = SaleModel::fromJson(data(QStringLiteral("sale/detail?id=s-12")));
        templates::pos_receipt::ReceiptContext context;
        context.session = test::fixtureSession();
        const escpos::EscPosResult printed =
            templates::invoice_pos_helper::getInvoicePosTemplate(*receipt, &sale, context);
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        // The printer bytes are decoded back into a page, and any error from the decoder fails the
        // row. Looking for text in the raw bytes would not show whether the commands between it
        // are well formed.
        const escpos_test::Printout paper = escpos_test::decode(printed.bytes);
        QVERIFY2(paper.errors.isEmpty(), qPrintable(paper.errors.join(QLatin1Char('\n'))));
        // The placed lines are joined into one text, so the check is about what is on the paper
        // and not about where it stands.
        const QString text = test::placedLines(paper).join(QLatin1Char('\n'));
        for (const QString& expected :
             {QStringLiteral("INV-1012"), QStringLiteral("Cotton Shirt"), QStringLiteral("942.82")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    }

    // A saved company profile is what the next sign-in reads (until the stand-in stops).
    void companyProfileIsKept() {
        // The profile is read through the sign-in, which is where the program gets it, and not
        // from the answer to the update.
        const QString before = send("POST", QStringLiteral("app/verifyLogin"))
                                   .second.value(QLatin1String("business"))
                                   .toObject()
                                   .value(QLatin1String("name"))
                                   .toString();
        QCOMPARE(before, QStringLiteral("Demo Traders"));
        // Built by hand because this path takes a multipart form, while the helpers send a JSON
        // object. The token header therefore has to be set here as well.
        QNetworkRequest request(QUrl(m_base + QStringLiteral("/business/self-update")));
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart fields;
        // The profile travels as JSON text inside the one form field named "data".
        fields.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"data\""));
        fields.setBody(
            QJsonDocument(QJsonObject{{"name", "Demo Traders & Sons"}, {"mailId", "accounts@demo-traders.invalid"}})
                .toJson());
        form->append(fields);
        // QNetworkAccessManager has no method of its own for PATCH, so the verb is given by name.
        QNetworkReply* reply = m_net.sendCustomRequest(request, "PATCH", form);
        // The form must live until the request has been sent, so it is handed to the reply and
        // deleted along with it. Parenting it to something shorter-lived would take the data away
        // in mid-send.
        form->setParent(reply);
        // The reply finishes through the event loop, which does not run between the send and this
        // line, so the spy cannot miss the signal. isFinished() in the next check covers a reply
        // that is already done, where wait() would run out its ten seconds.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(10000));
        QVERIFY(QJsonDocument::fromJson(reply->readAll()).object().value(QLatin1String("success")).toBool());
        reply->deleteLater();
        const QJsonObject business =
            send("POST", QStringLiteral("app/verifyLogin")).second.value(QLatin1String("business")).toObject();
        QCOMPARE(business.value(QLatin1String("name")).toString(), QStringLiteral("Demo Traders & Sons"));
        QCOMPARE(business.value(QLatin1String("mailId")).toString(), QStringLiteral("accounts@demo-traders.invalid"));
        QCOMPARE(business.value(QLatin1String("gstin")).toString(),
                 QStringLiteral("32ABCDE1234F1Z5"));  // what was not sent stays
    }

    // Saved module settings are what the next sign-in reads; the sections not sent stay. Making a
    // voucher series the default takes the mark from the other of its kind at that location.
    void businessSettingsAndSeriesAreKept() {
        // Signs in again on each call, so what it gives is what the server kept.
        const auto settings = [&] {
            return send("POST", QStringLiteral("app/verifyLogin"))
                .second.value(QLatin1String("businessSettings"))
                .toObject();
        };
        const QJsonObject before = settings();
        // Makes sure the section exists. Otherwise the later comparison of the section before and
        // after would be between two missing values and would pass.
        QVERIFY(before.contains(QLatin1String("repairModuleSettings")));
        // Starts from the section as it is and changes one key, so the whole of it is sent. The
        // further update below sends just a part.
        QJsonObject crm = before.value(QLatin1String("crmModuleSettings")).toObject();
        crm.insert(QStringLiteral("leadSources"), QJsonArray{"Walk-in", "Exhibition"});
        const auto [status, answer] =
            send("PATCH", QStringLiteral("settings/business-settings/update"), QJsonObject{{"crmModuleSettings", crm}});
        QCOMPARE(status, 200);
        // Checked twice, in the update's own answer and, further down, in the next sign-in, since
        // a server could answer with the change without keeping it.
        QCOMPARE(answer.value(QLatin1String("data")).toObject().value(QLatin1String("crmModuleSettings")).toObject(),
                 crm);
        const QJsonObject after = settings();
        QCOMPARE(after.value(QLatin1String("crmModuleSettings")).toObject(), crm);
        QCOMPARE(after.value(QLatin1String("repairModuleSettings")),
                 before.value(QLatin1String("repairModuleSettings")));
        // A part of a section: the keys sent replace theirs, the section's others stay.
        const QJsonObject lines{
            {"additional", QJsonArray{}},
            {"general", QJsonArray{QJsonObject{{"_id", "cf-notes"}, {"title", "Technician Notes"}}}}};
        // Only "formFieldLines" is sent. The merge therefore works at the level of the section's
        // keys: this one is replaced whole, and "features" and "defaultStatus" must be as before.
        QCOMPARE(send("PATCH", QStringLiteral("settings/business-settings/update"),
                      QJsonObject{{"repairModuleSettings", QJsonObject{{"formFieldLines", lines}}}})
                     .first,
                 200);
        const QJsonObject repair = settings().value(QLatin1String("repairModuleSettings")).toObject();
        QCOMPARE(repair.value(QLatin1String("formFieldLines")).toObject(), lines);
        QCOMPARE(repair.value(QLatin1String("features")),
                 before.value(QLatin1String("repairModuleSettings")).toObject().value(QLatin1String("features")));
        // repairsKeepTheirWorkflow relies on this value later, when it looks the default status up
        // among the status names.
        QCOMPARE(repair.value(QLatin1String("defaultStatus")).toString(), QStringLiteral("New"));

        const QJsonObject made =
            send("POST", QStringLiteral("settings/voucherSeries/create"),
                 QJsonObject{
                     {"name", "Counter Two"}, {"type", "Sale Voucher"}, {"prefix", "C2-"}, {"location", "l-calicut"}})
                .second.value(QLatin1String("data"))
                .toObject();
        const QString id = made.value(QLatin1String("_id")).toString();
        QVERIFY(!id.isEmpty());
        // Marking the new series has to unmark "vs-sale-calicut", the one of the same kind at the
        // same location.
        QCOMPARE(send("POST", QStringLiteral("settings/voucherSeries/default/") + id).first, 200);
        // Gathers the marks by series id for the branch. The list must not contain the main
        // store's series at all, which the last check on it shows.
        QHash<QString, bool> isDefault;
        for (const QJsonValue& v : send("GET", QStringLiteral("settings/voucherSeries/get/all?location=l-calicut"))
                                       .second.value(QLatin1String("data"))
                                       .toArray())
            isDefault.insert(v[QLatin1String("_id")].toString(), v[QLatin1String("isDefault")].toBool());
        QCOMPARE(isDefault.value(id), true);
        QCOMPARE(isDefault.value(QStringLiteral("vs-sale-calicut")), false);
        QVERIFY(!isDefault.contains(QStringLiteral("vs-sale")));  // the other location's series is its own
        // Starts as false and is set only when the series is found, so a series missing from the
        // main store's list fails like one that lost its mark.
        bool kochiDefault = false;
        for (const QJsonValue& v : send("GET", QStringLiteral("settings/voucherSeries/get/all?location=l-kochi"))
                                       .second.value(QLatin1String("data"))
                                       .toArray())
            if (v[QLatin1String("_id")].toString() == QLatin1String("vs-sale"))
                kochiDefault = v[QLatin1String("isDefault")].toBool();
        QVERIFY(kochiDefault);
    }

    // Registration makes the business: its user, signed in before, now lands in it with a location
    // that reads without a warning; a body that is not three JSON texts is refused.
    void registrationCreatesTheBusiness() {
        const QString admin = m_token;
        // Restores the administrator's token on any way out, including the early return of a
        // failed check. Without it the checks that follow would run as the new user.
        auto restore = qScopeGuard([&] { m_token = admin; });
        const QJsonObject code{{"password", "123456"}};
        // A second user signs in with a number of its own and the same demo code. It has no
        // business yet, so the registration below has something to create.
        m_token = call(QStringLiteral("auth/otp/get/919000000050"), &code).value(QLatin1String("token")).toString();
        QVERIFY(!m_token.isEmpty());
        QCOMPARE(send("POST", QStringLiteral("app/register"), QJsonObject{{"businessData", "{}"}}).first, 400);
        // Each of the three values is a JSON document written as text inside the JSON body, so it
        // is encoded twice. The phone number is written with LL because 9000000050 does not fit
        // into 32 bits.
        const QJsonObject body{
            {"businessData",
             QString::fromUtf8(
                 QJsonDocument(QJsonObject{{"name", "Nila Bakes"}, {"gstin", "32NILAB1234F1Z5"}}).toJson())},
            {"locationData",
             QString::fromUtf8(
                 QJsonDocument(QJsonObject{{"name", "Nila Bakes Thrissur"}, {"contactNo", 9000000050LL}}).toJson())},
            {"userData",
             QString::fromUtf8(QJsonDocument(QJsonObject{{"name", "Nila"}, {"mailId", "nila@example.com"}}).toJson())}};
        QCOMPARE(send("POST", QStringLiteral("app/register"), body).first, 200);
        // The token is the one from before the registration, so the business must be found through
        // the user and without signing in afresh.
        const QJsonObject signedIn = send("POST", QStringLiteral("app/verifyLogin")).second;
        QCOMPARE(signedIn.value(QLatin1String("business")).toObject().value(QLatin1String("name")).toString(),
                 QStringLiteral("Nila Bakes"));
        QVERIFY(signedIn.value(QLatin1String("user")).toObject().value(QLatin1String("isProfileCompleted")).toBool());
        const QJsonArray locations = signedIn.value(QLatin1String("allLocations")).toArray();
        // The new business sees just its own location and none of the demo's.
        QCOMPARE(locations.size(), 1);
        QList<RecordIssue> issues;
        const LocationModel location = LocationModel::fromJson(locations.first().toObject(), &issues);
        QVERIFY2(issues.isEmpty(), qPrintable(issues.value(0).path + QLatin1Char(' ') + issues.value(0).problem));
        QCOMPARE(location.name.value_or(QString()), QStringLiteral("Nila Bakes Thrissur"));
        // Registered once: a second registration is refused.
        QCOMPARE(send("POST", QStringLiteral("app/register"), body).first, 400);
    }

    // The report's "as on" balances are the sums of the accounts' balances, per location.
    void balancesAgreeWithTheAccounts_data() {
        QTest::addColumn<QString>("location");
        QTest::newRow("main store") << "l-kochi";
        QTest::newRow("branch") << "l-calicut";
    }
    void balancesAgreeWithTheAccounts() {
        QFETCH(QString, location);
        // The dates are fixed while the accounts are read as they are now. That works because the
        // two balances compared are current ones and not sums over the days asked for.
        const QJsonObject flow =
            data(QStringLiteral("app/dashboard/report?from=17-12-2026&to=17-12-2026&location=") + location)
                .value(QLatin1String("revenueFlow"))
                .toObject();
        double cash = 0, bank = 0;
        // Two types are asked for in one query, separated by a comma, and are told apart again by
        // each account's own type. A balance of any other type would be left out of both sums.
        for (const QJsonValue& doc : data(QStringLiteral("accounts/search/v2?location=") + location +
                                          QStringLiteral("&type=Cash-in-hand,Bank Accounts"))
                                         .value(QLatin1String("docs"))
                                         .toArray()) {
            const QJsonObject account = doc.toObject();
            const double balance = account.value(QLatin1String("balance")).toDouble();
            if (account.value(QLatin1String("type")).toString() == QLatin1String("Cash-in-hand"))
                cash += balance;
            else if (account.value(QLatin1String("type")).toString() == QLatin1String("Bank Accounts"))
                bank += balance;
        }
        // Two sums of 0 would agree with a report that gives nothing, so both have to be above 0
        // before they are compared.
        QVERIFY(cash > 0 && bank > 0);
        QCOMPARE(flow.value(QLatin1String("currentCashBalance")).toDouble(), cash);
        QCOMPARE(flow.value(QLatin1String("currentBankBalance")).toDouble(), bank);
    }

    // Every record a demo user's screens read from the demo is whole: no required value missing,
    // nothing of the wrong kind (the job sheets with their invoices, the bills of materials with
    // their units, the production vouchers, the documents, the chart of accounts).
    void demoRecordsAreWhole_data() {
        // The path is asked as it stands and may answer a page or a bare array. The record column
        // names the model that reads it in demoRecordsAreWhole.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("record");
        QTest::newRow("job sheets") << "repair/jobsheet?pageNo=0&limit=100"
                                    << "jobSheet";
        QTest::newRow("bills of materials") << "manufacturing/bom/get/all?pageNo=0&limit=50"
                                            << "bom";
        QTest::newRow("production vouchers") << "manufacturing/voucher/get/all?pageNo=0&limit=50"
                                             << "production";
        QTest::newRow("sales") << "sale?pageNo=0&limit=100"
                               << "sale";
        QTest::newRow("purchases") << "purchase/search?pageNo=0&limit=100"
                                   << "purchase";
        // Expense purchases are read with the same model as the purchases, hence the shared record
        // name.
        QTest::newRow("expense purchases") << "expense-purchase/search?pageNo=0&limit=100"
                                           << "purchase";
        QTest::newRow("accounts") << "accounts/search/v2?pageNo=0&limit=100"
                                  << "account";
        QTest::newRow("bookings") << "booking/get/all?pageNo=0&limit=50"
                                  << "booking";
        QTest::newRow("orders") << "order?pageNo=0&limit=50"
                                << "order";
        QTest::newRow("kitchen tickets") << "order/kot?pageNo=0&limit=50"
                                         << "kot";
        QTest::newRow("stock transfers") << "stockTransfer"
                                         << "transfer";
        QTest::newRow("stock journals") << "inventory/stock-journal/get/all?pageNo=0&limit=50"
                                        << "journal";
        QTest::newRow("physical stock") << "inventory/physical-stock-voucher/get/all?pageNo=0&limit=50"
                                        << "count";
        QTest::newRow("landed costs") << "landed-cost/get?pageNo=0&limit=50"
                                      << "landed";
        QTest::newRow("quotations") << "quotation/get/all?pageNo=0&limit=50"
                                    << "quotation";
    }
    void demoRecordsAreWhole() {
        QFETCH(QString, path);
        QFETCH(QString, record);
        // call() is used instead of data(), because some of these lists answer a bare array, and
        // data() would turn that into an empty object.
        const QJsonValue d = call(path).value(QLatin1String("data"));
        const QJsonArray docs = d.isArray() ? d.toArray() : d.toObject().value(QLatin1String("docs")).toArray();
        QVERIFY(!docs.isEmpty());
        for (const QJsonValue& doc : docs) {
            // A new list for each document, so the message names the record that is at fault and
            // not an earlier one.
            QList<RecordIssue> issues;
            const QJsonObject o = doc.toObject();
            // The demo's own, not what the other checks here saved.
            if (QDateTime::fromString(o.value(QLatin1String("updatedAt")).toString(), Qt::ISODate) >= m_started)
                continue;
            // Picks the reader by the row's record name; the returned record is dropped and just
            // the issues count. A name without a branch falls through to the account reader at the
            // end, so a new kind of row needs its own branch here.
            if (record == QLatin1String("jobSheet"))
                JobSheetModel::fromJson(o, &issues);
            else if (record == QLatin1String("bom"))
                BillOfMaterialModel::fromJson(o, &issues);
            else if (record == QLatin1String("production"))
                ProductionVoucherModel::fromJson(o, &issues);
            else if (record == QLatin1String("sale"))
                SaleModel::fromJson(o, &issues);
            else if (record == QLatin1String("purchase"))
                PurchaseModel::fromJson(o, &issues);
            else if (record == QLatin1String("booking"))
                BookingModel::fromJson(o, &issues);
            else if (record == QLatin1String("order"))
                OrderModel::fromJson(o, &issues);
            else if (record == QLatin1String("kot"))
                KotModel::fromJson(o, &issues);
            else if (record == QLatin1String("transfer"))
                StockTransferModel::fromJson(o, &issues);
            else if (record == QLatin1String("journal"))
                StockJournalVoucherModel::fromJson(o, &issues);
            else if (record == QLatin1String("count"))
                PhysicalStockVoucher::fromJson(o, &issues);
            else if (record == QLatin1String("landed"))
                landed_cost_voucher_model::LandedCostVoucherModel::fromJson(o, &issues);
            else if (record == QLatin1String("quotation"))
                QuotationModel::fromJson(o, &issues);
            else
                AccountModel::fromJson(o, &issues);
            // The document's id is put in front of the path and the problem, as a list can hold a
            // hundred of them.
            QVERIFY2(issues.isEmpty(), qPrintable(o.value(QLatin1String("_id")).toString() + QLatin1Char(' ') +
                                                  issues.value(0).path + QLatin1Char(' ') + issues.value(0).problem));
        }
    }

    // A client search finds the clients the other screens show: the customers and suppliers of the
    // seeded sales and purchases, by name or by phone; the staff form finds a salary account.
    void clientSearchesFindTheClients_data() {
        // `type` may list several account types separated by commas, as a client search asks for
        // customers and suppliers at once.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("found");
        QTest::newRow("sale's customer by name") << "Beena"
                                                 << "sundry-debtors,sundry-creditors"
                                                 << "c-2";
        // The whole phone number as the search text; the same parameter serves for names and
        // numbers.
        QTest::newRow("sale's customer by phone") << "9847000013"
                                                  << "sundry-debtors,sundry-creditors"
                                                  << "c-4";
        QTest::newRow("purchase's supplier") << "Malabar"
                                             << "sundry-creditors"
                                             << "sup-1";
        QTest::newRow("chart customer by phone") << "9846012345"
                                                 << "sundry-debtors"
                                                 << "ac-asha";
        // The type names contain slashes, dots and brackets, so this row also shows that the list
        // is split at the commas alone and that the encoding holds. The search text is only the
        // start of the name.
        QTest::newRow("salary account")
            << "Salar"
            << "Expenses (Direct/Mfg.),Expenses (Indirect/Admin.),Indirect Expenses,Direct Expenses,Misc. Expenses"
            << "acc-salaries";
    }
    void clientSearchesFindTheClients() {
        QFETCH(QString, search);
        QFETCH(QString, type);
        QFETCH(QString, found);
        // Encoded through QUrlQuery because the types contain spaces and other characters that
        // cannot stand in a URL as they are.
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("search"), search);
        query.addQueryItem(QStringLiteral("type"), type);
        QStringList ids;
        for (const QJsonValue& a : data(QStringLiteral("accounts/search/v2?") + query.toString(QUrl::FullyEncoded))
                                       .value(QLatin1String("docs"))
                                       .toArray())
            ids << a.toObject().value(QLatin1String("_id")).toString();
        // The search may find others as well; the one account expected must be among them.
        QVERIFY2(ids.contains(found), qPrintable(ids.join(QLatin1Char(','))));
    }

    // The repairs keep their workflow: a status change is logged with its day, a new spare starts
    // at "Requested", a job sheet's call log is the job sheet's (not the CRM's), and a sale made of a
    // job sheet invoices it until the sale goes.
    void repairsKeepTheirWorkflow() {
        // Someone the job sheets' "Change Servicer" lists.
        QStringList servicers;
        for (const QJsonValue& u : call(QStringLiteral("user")).value(QLatin1String("data")).toArray())
            if (u.toObject().value(QLatin1String("isServiceStaff")).toBool())
                servicers << u.toObject().value(QLatin1String("name")).toString();
        // An exact list, so no other check may leave a user behind that is marked as service
        // staff.
        QCOMPARE(servicers, QStringList{QStringLiteral("Ravi Kumar")});
        // A new job sheet's status is one of the status master's; every feature the screens read can
        // be switched on.
        const QJsonObject repair = send("POST", QStringLiteral("app/verifyLogin"))
                                       .second.value(QLatin1String("businessSettings"))
                                       .toObject()
                                       .value(QLatin1String("repairModuleSettings"))
                                       .toObject();
        QStringList statuses;
        for (const QJsonValue& v : call(QStringLiteral("repair/status/get/all")).value(QLatin1String("data")).toArray())
            statuses << v.toObject().value(QLatin1String("name")).toString();
        // The default is a name and not an id, so it is looked up among the names of the status
        // list. A default missing there could not be chosen on a new job sheet.
        QVERIFY2(statuses.contains(repair.value(QLatin1String("defaultStatus")).toString()),
                 qPrintable(statuses.join(',')));
        QCOMPARE(repair.value(QLatin1String("spareParts")).toObject().value(QLatin1String("defaultStatus")).toString(),
                 QStringLiteral("Requested"));
        // Only the presence of each key is checked, not whether it is on: a missing key is what
        // would leave a feature without a switch.
        for (const char* key : {"conditionOfTheProduct", "advice", "technician", "advisor", "commentByTechnician",
                                "remarks", "preRepairCheckList", "postRepairCheckList", "attachments", "qualityCheck",
                                "password", "estimatedCost", "expectedDeliveryDate"})
            QVERIFY2(repair.value(QLatin1String("features")).toObject().contains(QLatin1String(key)), key);
        // Reads the job sheet anew each time. The steps below change it through different paths,
        // and each is checked by what this gives back.
        const auto sheet = [&] { return data(QStringLiteral("repair/jobsheet/detail?_id=js-2")); };
        QCOMPARE(send("PATCH", QStringLiteral("repair/jobsheet/status/update/js-2"),
                      {{"status", "In Progress"}, {"comment", "Started"}})
                     .first,
                 200);
        // The newest log entry is the last one, so the status just set is looked for there.
        const QJsonArray logs = sheet().value(QLatin1String("logs")).toArray();
        QVERIFY(!logs.isEmpty());
        const QJsonObject last = logs.last().toObject();
        QCOMPARE(last.value(QLatin1String("status")).toString(), QStringLiteral("In Progress"));
        // The log's moment is turned into local time before the day is taken, as near midnight the
        // UTC day differs from the local one.
        QCOMPARE(QDateTime::fromString(last.value(QLatin1String("date")).toString(), Qt::ISODate).toLocalTime().date(),
                 QDate::currentDate());

        // A spare asked for as the form sends it (an array of lines, its status still "Pending").
        QNetworkRequest request(QUrl(m_base + QStringLiteral("/repair/jobsheet/spares/request/js-2")));
        // Built by hand because the body is a bare array of lines, while send() takes an object.
        // Content type and token therefore have to be set here.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        const QJsonArray spares{QJsonObject{{"item", QJsonObject{{"_id", "p-tea"}, {"name", "Masala Tea 250g"}}},
                                            {"qty", 1},
                                            {"currentStatus", "Pending"}}};
        QNetworkReply* reply = m_net.post(request, QJsonDocument(spares).toJson());
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(10000));
        reply->deleteLater();
        // Read back from the job sheet and not from the reply. The new line is the last one, and
        // its "Pending" must have become "Requested", the state the workflow starts from.
        const QJsonArray kept = sheet().value(QLatin1String("sparesUsed")).toArray();
        QVERIFY(!kept.isEmpty());
        QCOMPARE(kept.last().toObject().value(QLatin1String("currentStatus")).toString(), QStringLiteral("Requested"));

        // The call log, kept on the job sheet.
        const QJsonObject call{
            {"type", "call"}, {"refType", "JobSheet"}, {"refId", "js-2"}, {"description", "Told the customer"}};
        // The local `call` is the log entry to send; from its declaration on it hides the member
        // function of that name, so the rest of this slot reads through data() and send(). The
        // entry is saved at a CRM path, and "refType" and "refId" tie it to the job sheet.
        const auto [logged, log] = send("POST", QStringLiteral("crm/followups/logs/create"), call);
        QCOMPARE(logged, 200);
        QStringList calls;
        for (const QJsonValue& v : sheet().value(QLatin1String("followUpLogs")).toArray())
            calls << v.toObject().value(QLatin1String("description")).toString();
        QVERIFY2(calls.contains(QStringLiteral("Told the customer")), qPrintable(calls.join(',')));

        // Invoiced by a sale made of it, and no more once the sale is deleted.
        QVERIFY(!sheet().value(QLatin1String("isInvoiced")).toBool());
        // "jobSheetId" is what ties the sale to the job sheet. The same object is used again for
        // the refused second sale and, with an id added, for the edit.
        const QJsonObject sale{
            {"location", "l-kochi"},
            {"saleType", "Sales"},
            {"customer", QJsonObject{{"_id", "c-1"}, {"name", "Anil Kumar"}}},
            {"jobSheetId", "js-2"},
            {"finalTotal", 500},
            {"itemLines", QJsonArray{QJsonObject{
                              {"product", QJsonObject{{"_id", "p-tea"}}}, {"quantity", 1}, {"unit_price", 500}}}}};
        const QString saleId = send("POST", QStringLiteral("sale"), sale)
                                   .second.value(QLatin1String("data"))
                                   .toObject()
                                   .value(QLatin1String("_id"))
                                   .toString();
        QVERIFY(!saleId.isEmpty());
        QVERIFY(sheet().value(QLatin1String("isInvoiced")).toBool());
        // The link is kept on the job sheet too, with the id of this sale. It is compared again
        // after the refusal, to show that the second attempt did not replace it.
        QCOMPARE(sheet().value(QLatin1String("invoice")).toObject().value(QLatin1String("_id")).toString(), saleId);
        // A job sheet is billed once: a second sale of it is refused with the reason, and nothing
        // is kept; the sale that invoiced it may still be edited.
        const int salesBefore =
            data(QStringLiteral("sale?pageNo=0&limit=500")).value(QLatin1String("totalDocs")).toInt();
        // The very same body again. The total number of sales is compared before and after, so a
        // server that refuses but has already stored the sale would be found.
        const auto [again, refusal] = send("POST", QStringLiteral("sale"), sale);
        QCOMPARE(again, 400);
        QCOMPARE(refusal.value(QLatin1String("success")), QJsonValue(false));
        QCOMPARE(refusal.value(QLatin1String("response")).toString(),
                 QStringLiteral("Job sheet JS-102 is already invoiced"));
        QCOMPARE(data(QStringLiteral("sale?pageNo=0&limit=500")).value(QLatin1String("totalDocs")).toInt(),
                 salesBefore);
        QCOMPARE(sheet().value(QLatin1String("invoice")).toObject().value(QLatin1String("_id")).toString(), saleId);
        // The edit still carries "jobSheetId", so the rule against billing twice must make an
        // exception for the sale that is already the sheet's invoice.
        QJsonObject edited = sale;
        edited.insert("_id", saleId);
        edited.insert("finalTotal", 550);
        QCOMPARE(send("PATCH", QStringLiteral("sale"), edited).first, 200);
        QVERIFY(sheet().value(QLatin1String("isInvoiced")).toBool());
        // A seeded invoiced job sheet is refused as well.
        const QJsonObject seededInvoiced = data(QStringLiteral("repair/jobsheet/detail?_id=js-5"));
        // Confirms that the seeded sheet is invoiced, since otherwise the refusal checked next
        // would have no reason.
        QVERIFY(seededInvoiced.value(QLatin1String("isInvoiced")).toBool());
        QJsonObject other = sale;
        other.insert("jobSheetId", "js-5");
        QCOMPARE(send("POST", QStringLiteral("sale"), other).second.value(QLatin1String("response")).toString(),
                 QStringLiteral("Job sheet JS-105 is already invoiced"));
        // Frees the job sheet and also takes the sale out of the main store's list, which the last
        // check counts.
        QCOMPARE(send("DELETE", QStringLiteral("sale"), QJsonObject{{"_id", saleId}}).first, 200);
        QVERIFY(!sheet().value(QLatin1String("isInvoiced")).toBool());
    }

    // Two spares of one job sheet through the whole workflow, each step one the program offers its
    // actor (the approver, then the job sheet's servicer): one used, one returned and received back.
    // The store gives the spare out at its allotment; the used one stays out, the returned one comes
    // back; only the used one is billed with the job sheet.
    void sparesWorkflowToUsedAndReturned() {
        using namespace spare_part_model;
        // The stock of the product both spares ask for, from the whole product list. Not-a-number
        // if the product is missing.
        const auto stock = [&] {
            for (const QJsonValue& p : call(QStringLiteral("product")).value(QLatin1String("data")).toArray())
                if (p.toObject().value("_id").toString() == QLatin1String("p-jam"))
                    return p.toObject().value("inStock").toDouble();
            return qQNaN();
        };
        const auto sheet = [&] { return data(QStringLiteral("repair/jobsheet/detail?_id=js-8")); };
        // The stock before anything is asked for; each check below is a difference from it.
        const double opened = stock();
        QNetworkRequest request(QUrl(m_base + QStringLiteral("/repair/jobsheet/spares/request/js-8")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        const QJsonObject jam{{"_id", "p-jam"}, {"name", "Mango Jam 500g"}};
        // The same product twice with different quantities, 1 and 2, so the stock tells which of
        // the two lines has moved.
        const QJsonArray asked{
            QJsonObject{{"item", jam}, {"qty", 1}, {"currentStatus", "Pending"}, {"salePrice", 160}},
            QJsonObject{{"item", jam}, {"qty", 2}, {"currentStatus", "Pending"}, {"salePrice", 160}}};
        QNetworkReply* reply = m_net.post(request, QJsonDocument(asked).toJson());
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(10000));
        reply->deleteLater();
        QJsonArray lines = sheet().value(QLatin1String("sparesUsed")).toArray();
        QVERIFY(lines.size() >= 2);
        // The sheet may already hold other spares, so the two new ones are taken from the end, in
        // the order they were sent: first the one to be used, then the one to be returned.
        const QString used = lines.at(lines.size() - 2).toObject().value("_id").toString();
        const QString back = lines.last().toObject().value("_id").toString();
        // The current status of one line, read from the server. Empty when the line is not on the
        // sheet, which then fails the comparison or the test for a permitted move.
        const auto statusOf = [&](const QString& id) {
            for (const QJsonValue& v : sheet().value(QLatin1String("sparesUsed")).toArray())
                if (v.toObject().value("_id").toString() == id) return v.toObject().value("currentStatus").toString();
            return QString();
        };
        // The two roles are kept apart, so a step that needs the approver is not let through by
        // the servicer's rights, or the reverse.
        const SpareActor approver{.canApprove = true, .isServicer = false};
        const SpareActor servicer{.canApprove = false, .isServicer = true};
        // Ties the program's rules to the server: canMoveSpare() must offer the step to this actor
        // before it is sent, and afterwards the server must have kept it. It returns nothing,
        // because the assertion macros leave by a plain return.
        const auto move = [&](const QString& id, const QString& to, const SpareActor& who) {
            QVERIFY2(canMoveSpare(statusOf(id), to, who), qPrintable(statusOf(id) + QStringLiteral(" -> ") + to));
            const auto [status, answer] = send("POST", QStringLiteral("repair/jobsheet/spares/approve/js-8"),
                                               QJsonObject{{"_id", id}, {"currentStatus", to}, {"comments", to}});
            QCOMPARE(status, 200);
            QCOMPARE(statusOf(id), to);
        };
        // Both lines go the same way up to the technician: the first two steps are the approver's,
        // the third is the servicer's.
        for (const QString& id : {used, back}) {
            QCOMPARE(statusOf(id), QStringLiteral("Requested"));
            move(id, QStringLiteral("Approved"), approver);
            move(id, QStringLiteral("Allotted"), approver);
            move(id, QStringLiteral("Received By Technician"), servicer);
        }
        // 1 + 2 = 3 are out. The stock must have fallen once for each line, at the allotment and
        // not again when the technician receives it.
        QCOMPARE(stock(), opened - 3);
        move(used, QStringLiteral("Used"), servicer);
        move(back, QStringLiteral("Returned By Technician"), servicer);
        // Neither step moves the stock: the used spare is out already, and the returned one is on
        // its way but not yet back in the store.
        QCOMPARE(stock(), opened - 3);
        move(back, QStringLiteral("Return Received"), approver);
        // The two returned pieces count again once the store has received them: opened - 3 + 2 =
        // opened - 1.
        QCOMPARE(stock(), opened - 1);
        // Both ends of the workflow: nothing further for either actor; each step logged.
        QVERIFY(allowedSpareMoves(statusOf(used), approver).isEmpty() &&
                allowedSpareMoves(statusOf(used), servicer).isEmpty());
        // Neither actor has a step left for the returned line, just as for the used one above, so
        // both states are final in the program's rules.
        QVERIFY(allowedSpareMoves(statusOf(back), approver).isEmpty() &&
                allowedSpareMoves(statusOf(back), servicer).isEmpty());
        QStringList billed;
        QList<RecordIssue> issues;
        // From here the program's own model is used, since what is billed is decided in the
        // program and not on the server.
        const JobSheetModel model = JobSheetModel::fromJson(sheet(), &issues);
        for (const SparesUsedModel& l : billableSpares(model.sparesUsed.value_or(QList<SparesUsedModel>())))
            if (l.item && l.item->id == QStringLiteral("p-jam")) billed << l.id.value_or(QString());
        // Narrowed to the product used here, as the sheet may hold other billable spares. The
        // returned line must not be among them.
        QCOMPARE(billed, QStringList{used});
        for (const QJsonValue& v : sheet().value(QLatin1String("sparesUsed")).toArray())
            if (v.toObject().value("_id").toString() == back) {
                // One log entry for each step, in order: the request and the five moves after it
                // make six. An entry written twice or left out would change the list.
                QStringList actions;
                for (const QJsonValue& l : v.toObject().value(QLatin1String("logs")).toArray())
                    actions << l.toObject().value("action").toString();
                QCOMPARE(actions, (QStringList{"Requested", "Approved", "Allotted", "Received By Technician",
                                               "Returned By Technician", "Return Received"}));
            }
    }

    // The sales list, once loaded, fills the dashboard's "Recent Sales" with the stand-in's rows.
    void dashboardShowsTheRecentSales() {
        installation::setApiBaseUrl(m_base);
        // The signed-in state is filled in by hand in place of a sign-in screen. User, location
        // and token are set before the dashboard's controllers are made and the sales are asked
        // for, so the request finds them in place.
        auto* state = Registry::instance().putPermanent<UserstateController>();
        UserModel user;
        user.admin = true;
        state->user.set(user);
        LocationModel location;
        location.id = QStringLiteral("l-kochi");
        state->selectedLocation.set(location);
        state->token.set(m_token);
        DashboardBinding::dependencies();
        // The sales are loaded before the view exists, so the rows below come from the
        // controller's list and not from a load started by the view.
        auto* sales = Registry::instance().putPermanent<SalesController>();
        test::await(sales->getSales());
        // Holds only while the earlier checks have deleted each sale they saved at the main store.
        // A failure here may therefore have its cause in another slot.
        QCOMPARE(sales->sales.size(), 8);  // the main store's six and its two repair bills
        QWidget window;
        window.resize(1366, 768);
        // Owned by the window and destroyed with it when the slot returns, which is before
        // cleanup() takes the controllers away.
        auto* view = new DashboardView(&window);
        view->resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The rows may be built after the window is shown, so their number is waited for and not
        // read once. One tile stands for each loaded sale.
        QTRY_COMPARE(view->findChildren<RecentListTile*>().size(), 8);
        QStringList names;
        // Gathers the text of each label in each row, so the check finds the customer's name
        // without knowing which label shows it.
        for (const RecentListTile* row : view->findChildren<RecentListTile*>())
            for (const QLabel* label : row->findChildren<QLabel*>()) names << label->text();
        QVERIFY2(names.contains(QStringLiteral("Anil Kumar")), qPrintable(names.join(QLatin1String(", "))));
        // Saves a picture of the first row for looking at; the check fails if the file cannot be
        // written, not if the picture looks different.
        QVERIFY(view->findChildren<RecentListTile*>().first()->grab().save(
            QDir(test::screenshotDir()).filePath(QStringLiteral("dashboard_recent_sale_row.png"))));
    }
};

KEMORA_TEST_MAIN(TestDemoServer)
}  // namespace tst_demo_server
#include "tst_demo_server.moc"
